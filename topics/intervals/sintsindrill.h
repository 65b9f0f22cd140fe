#pragma once

#include "drills/drill.h"
#include "theory/playnote.h"

class TSIntSinLevel;

// Interval singing: the student hears one note and sings the note a named
// interval above or below it.
class TSIntSinDrill : public TDrill
{
    Q_OBJECT
public:
    explicit TSIntSinDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;

    void resetQuestion();
    TSIntSinLevel *level() const;

    QString questionCaption;
    int direction = 0;
    int interval = -1;
    QString intervalText;
    QString instruction;
    TMidiPlayNote givenNote;
    int questionNoteCount = 0;
    TMidiPlayNoteList questionNotes;
    int answerNoteCount = 0;
    int sungInterval = -1;
    QString sungIntervalName;
    TMidiPlayNoteList answerNotes;
    QString answerCaption;
    bool showSolfege = false;
};
