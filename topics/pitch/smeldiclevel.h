/*
 * Declares a level whose whole content is one melody block, held by value so that it lives as long
 * as the level.
 */
#pragma once

#include "drills/levels/levelmelody.h"
#include "drills/topiclevel.h"

class TMel_Melody;
class TSqlQuery;

// One melody dictation level: the melody block alone.
class TSMelDicLevel : public TTopicLevel
{
    Q_OBJECT
public:
    // The topic class holds the same number in its own constant, so change both together.
    static constexpr int TopicNum = 234;

    explicit TSMelDicLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override;

    void setGeneratorOptions(TMel_Melody &generator) const { melody.setGeneratorOptions(generator); }

    TLevelMelodyRhythm melody;
};
