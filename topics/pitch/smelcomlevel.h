#pragma once

#include "drills/levels/levelmelody.h"
#include "drills/topiclevel.h"

class TSqlQuery;

// One melody comparison level: which question types may be asked, how many
// pitches the second melody alters and how far, and the melody block.
class TSMelComLevel : public TTopicLevel
{
    Q_OBJECT
public:
    enum QuestionType { Highlight = 0, SameOrDiff = 1, Notate = 2, QuestionTypeCount = 3 };
    static constexpr int TopicNum = 247;

    explicit TSMelComLevel(QObject *parent = nullptr);

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override;

    bool questionTypes[QuestionTypeCount] = {false, false, false};
    bool displayNumberAlterations = true;
    int numAlterations = 1;
    int maxInterval = 7;
    TLevelMelodyRhythm melody;
};
