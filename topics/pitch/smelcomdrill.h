#pragma once

#include <memory>

#include "drills/drill.h"
#include "sound/midi/smf.h"
#include "theory/melody.h"
#include "theory/playnote.h"
#include "theory/timesig.h"

class TNotationPart;
class TSMelComLevel;

// The question engine of melody comparison: generates a melody and a second
// one that is a copy or has pitches altered, and marks a same-or-different
// choice, highlighted pitches or a corrected melody.
class TSMelComDrill : public TDrill
{
    Q_OBJECT
public:
    enum Answer { AnswerNone = -1, AnswerSame = 0, AnswerDifferent = 1 };
    static constexpr int MaxAttempts = 20;

    TSMelComDrill(TRegisteredTopic *topic, QObject *parent = nullptr);
    ~TSMelComDrill() override;

    QString generateQuestion() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;

    TSMelComLevel *melComLevel() const;
    // One attempt at both melodies; an error text, empty on success.
    QString createMelodies(const TSMelComLevel &level);
    void clearQuestion();
    int numAlterations() const;
    // The notation part of the current time signature, clef and key from notes.
    void fillPart(TNotationPart &part, const TMidiPlayNoteList &notes) const;

    TMel_Melody generator;
    int startTime = 0;
    TMidiPlayNoteList notes1;
    std::unique_ptr<TNotationPart> part1;
    TSMF recording1;
    int tempo = 90;
    int questionType = 0;
    QString groupingText;
    QString beamingText;
    bool differs = false;
    TMidiPlayNoteList notes2;
    std::unique_ptr<TNotationPart> part2;
    TSMF recording2;
    int sameDiffAnswer = AnswerSame;
    std::unique_ptr<TNotationPart> answerPart;
    TSMF answerRecording;
    QString explanation;
    // The bars the second melody altered (-1 where unaltered).
    QList<int> alteredBars;

private:
    void writeRecording(TSMF &smf, const TMidiPlayNoteList &notes);
    int clefCode() const;
};
