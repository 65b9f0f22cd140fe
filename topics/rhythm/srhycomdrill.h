#pragma once

#include <memory>

#include "drills/drill.h"
#include "notation/symbols/part.h"
#include "sound/midi/smf.h"
#include "theory/rhythmgenerator.h"
#include "topics/rhythm/rhythmcommon.h"

class TSRhyComLevel;

// Rhythm comparison: a rhythm and a copy that may have some bars changed;
// the student says same or different, highlights the changed notes, or
// corrects a copy of the first rhythm.
class TSRhyComDrill : public TDrill
{
    Q_OBJECT
public:
    TSRhyComDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;

    void clearQuestion();
    TSRhyComLevel *rhyComLevel() const;

    TRhythmGenerator generator;
    TRhythmQuestion question;       // time signature, grouping, tempo, clef and key of rhythm 1
    int questionType = 0;
    bool differs = false;
    TMidiPlayNoteList notes1, displayNotes1, notes2, displayNotes2;
    std::unique_ptr<TNotationPart> part1, part2, answerPart;
    TSMF recording1, recording2, answerRecording;
    int sameDiffAnswer = -1;
    QString explanation;

private:
    QString makeQuestion(const TSRhyComLevel &level);
};
