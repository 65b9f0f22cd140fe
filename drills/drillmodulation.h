#pragma once

#include <QStringList>

#include "drills/drill.h"
#include "sound/midi/smf.h"
#include "theory/key.h"
#include "theory/playnote.h"
#include "theory/timesig.h"

class TLevelModulation;
class TModulation;

// The question engine of modulation recognition: a recorded passage that
// modulates, in a random start key; the student names the kind of
// modulation or the key it reaches. The review page lives above this
// library: the topic's drill builds it.
class TDrillModulation : public TDrill
{
    Q_OBJECT
public:
    TDrillModulation(TRegisteredTopic *topic, QObject *parent = nullptr);

    QString generateQuestion() override;
    QString questionInformation() override;
    QString isAnswerCorrect() override;

    void resetModulation();
    TLevelModulation *modulationLevel() const;

    int questionType = 0;
    TKey fromKey;
    TKey toKey;
    const TModulation *modulation = nullptr;
    int startFifths = 0;
    int exampleNumber = 0;
    TSMF questionSMF;
    TMidiPlayNoteList upperNotes;
    TMidiPlayNoteList lowerNotes;
    int timeSig = TTimeSigClass::tsNone;
    QString grouping;
    QString beaming;
    QStringList answers;
    int correctAnswer = -1;
    int chosenAnswer = -1;
};
