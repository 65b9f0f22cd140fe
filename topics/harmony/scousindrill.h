#pragma once

#include "drills/drill.h"
#include "theory/playnote.h"

class TSCouSinLevel;

// The question engine of outer-voice singing: a generated two-part
// progression is played and its top or bottom line is sung.
class TSCouSinDrill : public TDrill
{
    Q_OBJECT
public:
    explicit TSCouSinDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;

    void resetQuestion();
    TSCouSinLevel *couSinLevel() const;
    // The four voice ranges of the generator for a singer's range.
    static std::array<TPitchRange, 4> voiceRanges(const TPitchRange &range);

    TMidiPlayNoteList playedNotes;  // per chord the top note (sounding with the next) then the bottom
    int clef = 4;
    QString instruction;
    int lineAsked = 0;              // 0 top line, 1 bottom line
    bool sharps = false;
    int expectedCount = 0;
    TMidiPlayNoteList expectedNotes;
    TMidiPlayNoteList answerNotes;
};
