#pragma once

#include <QList>
#include <QString>

#include "drills/drill.h"
#include "theory/key.h"
#include "theory/timesig.h"

class TNotationScore;
class TSMF;

// Base of the cadence drill: the cadence filter, the meters and groupings
// of the question and the answer, and the preparation of a recorded cadence
// in a key.
class TDrillCadence : public TDrill
{
    Q_OBJECT
public:
    TDrillCadence(TRegisteredTopic *topic, QObject *parent = nullptr);

    void resetCadence();
    // A random cadence recording matching the filter, read into score in
    // the key and turned into smf; empty on success, else the reason.
    QString prepareCadence(TSMF &smf, TNotationScore &score, QString &fileName, const TKey &key);
    // Lays out a cadence score for showing and builds its recording.
    static void prepareCadenceScore(TNotationScore &score, TSMF &smf, bool isPiano);

    TCadenceFilter cadenceFilter;
    int questionTimeSig = TTimeSigClass::tsNone;
    QString questionGrouping, questionBeaming;
    int answerTimeSig = TTimeSigClass::tsNone;
    QString answerGrouping, answerBeaming;
    QList<int> groupings;
};

// A key of the tonality (1 major, 2 minor) with a uniform signature from
// maxAccidentals flats to maxAccidentals sharps.
TKey setRandomKeySignature(bool major, int maxAccidentals);
// The beam and beat texts of the time signature's grouping in the list of
// one grouping per time signature; the default beaming when it has none.
TGroupingPair groupingTextsFor(int timeSig, const QList<int> &groupings);
