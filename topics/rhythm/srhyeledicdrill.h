#pragma once

#include <QList>

#include "drills/drill.h"
#include "sound/midi/smf.h"
#include "theory/playnote.h"
#include "theory/timesig.h"

class TSRhyEleDicLevel;

// Rhythm element dictation: bars of one rhythm element per beat play with a
// metronome, and the student writes them beat by beat.
class TSRhyEleDicDrill : public TDrill
{
    Q_OBJECT
public:
    TSRhyEleDicDrill(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString isAnswerCorrect() override;
    TResultForm *createResultWidget(QWidget *parent) override;

    void resetQuestion();
    TSRhyEleDicLevel *rhyEleDicLevel() const;
    // The elements (-1: a one-beat rest) as notes and as a recording with a
    // bar of count-in and a click on every first beat; the notes keep note
    // number 60 for the one-line staff.
    void buildSequence(const QList<int> &list, TSMF &smf, TMidiPlayNoteList &notes) const;

    QList<int> questionElements;
    TMidiPlayNoteList playNotes;
    int timeSignature = TTimeSigClass::tsNone;
    QString beamingText;
    QString groupingText;
    bool simpleTime = false;
    int beatsPerBar = 0;
    int beatCount = 0;
    int barCount = 0;
    TSMF questionSmf;
    QList<int> answerElements;
    TMidiPlayNoteList answerNotes;
    TSMF answerSmf;
};
