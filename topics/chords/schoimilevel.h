#pragma once

#include "drills/levels/levelchord.h"
#include "drills/topiclevel.h"
#include "theory/key.h"

// One level of chord imitation (topics 220 and 240): how the chords are
// played, the directions harmonic chords are sung back in, whether the
// name is shown, and a starting note from the range or keys and contexts.
class TSChoImiLevel : public TTopicLevel
{
    Q_OBJECT
public:
    explicit TSChoImiLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override;

    bool chooseMelodic() const;
    bool chooseDirection(bool melodic) const;
    void prepareRangeCheck();

    bool asMelodyUp = false;
    bool asMelodyDown = false;
    bool asChord = false;
    bool displayName = false;
    bool startKeys = false;
    TLevelChord chords;
    TKeyList keys;
};
