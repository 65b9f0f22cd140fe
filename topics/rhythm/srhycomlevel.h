#pragma once

#include "drills/levels/levelrhythm.h"
#include "drills/topiclevel.h"

class TSqlQuery;

// One level of rhythm comparison: the question types it may ask, how many
// bars of the second rhythm change, and the rhythm block.
class TSRhyComLevel : public TTopicLevel
{
    Q_OBJECT
public:
    enum QuestionType { QTypeHighlight = 0, QTypeSameOrDiff = 1, QTypeNotate = 2, QTypeCount = 3 };

    explicit TSRhyComLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override
    {
        return rhythm.readSubLevels(result, batch, levelNum);
    }
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override
    {
        return rhythm.writeSubLevels(result, db, levelNum);
    }

    bool questionTypes[QTypeCount] = {false, false, false};
    bool displayNumberAlterations = true;
    int numAlterations = 1;
    TLevelRhythm rhythm;
};
