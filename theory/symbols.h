#pragma once

// Music symbols (C_SYMBOL): a picture of a notation sign with its name and
// eight candidate meanings rated 1 (correct) to 4. Never written.

#include "database/datarecord.h"
#include "theory/concepts.h"

#include <QByteArray>
#include <QPixmap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class TTaskResult;

// Pictures larger than this on either side are refused before decoding.
const int MAX_REFERENCE_PICTURE_SIDE = 4096;

// A PNG of a supplied row decoded, or a null image when it does not decode
// or is larger than MAX_REFERENCE_PICTURE_SIDE.
QImage decodeReferencePicture(const QByteArray &png);

struct TSymbol
{
    TSymbol();

    QString questionText;
    QString storedQuestionText;
    int number = 0;
    int category = 0;
    bool editable = false;
    QString answers[CONCEPT_ANSWER_COUNT];
    QString storedAnswers[CONCEPT_ANSWER_COUNT];
    int ratings[CONCEPT_ANSWER_COUNT];
    // PNG drawn at four times the sign's logical size.
    QByteArray picture;

    QString correctAnswerText() const;
    // Scaled by scale / 4 and given the device pixel ratio; null when the picture does not decode.
    QPixmap pixmap(qreal scale, qreal devicePixelRatio) const;
};

class TSymbolList : public TOwnedPointerList<TSymbol>
{
public:
    static TSymbolList &instance();

    bool load(TTaskResult &result, const QSqlDatabase &db);
    void translateAndSort();
    TSymbol *symbolByNum(int number) const;
    // "Time and Tempo", "Dynamics", "Style", "Pitch", "Notes", "Flow of the Music", "Other".
    static QStringList categoryNames();
};
