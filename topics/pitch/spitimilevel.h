#pragma once

#include "drills/levels/levelpitchset.h"
#include "drills/topiclevel.h"

class TSqlQuery;

// One level of pitch imitation: the pitch classes that may be played, what
// the window shows, whether another octave counts and the instrument.
class TSPitImiLevel : public TTopicLevel
{
    Q_OBJECT
public:
    explicit TSPitImiLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;

    TLevelPitchSet notes;
    bool displayNote = false;
    bool octaves = false;
    bool displayStaff = false;
    bool vocalRange = false;
    int instrument = 0;   // MIDI program; 0 = the drill's own
};
