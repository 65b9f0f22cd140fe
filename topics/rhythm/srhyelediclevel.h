#pragma once

#include <QList>

#include "drills/topiclevel.h"
#include "theory/rhythmelements.h"

class TSqlQuery;

// One level of rhythm element dictation: the elements, bars, tempos and
// time signatures of its questions.
class TSRhyEleDicLevel : public TTopicLevel
{
    Q_OBJECT
public:
    explicit TSRhyEleDicLevel(QObject *parent = nullptr);

    // The seven time signatures the editor offers.
    static QList<int> offeredTimeSigs();

    QString check() override;
    void bindValues(TSqlQuery &query) override;
    void readValues(const TSqlQuery &query) override;
    bool readSubLevels(TTaskResult &result, TTopicLevelBatch &batch) override;
    bool writeSubLevels(TTaskResult &result, const QSqlDatabase &db) override;

    bool allowsKind(bool simple) const;
    // The level's time signatures whose kind has elements.
    QList<int> usableTimeSigs() const;

    bool elements[RHYTHM_ELEMENT_COUNT];
    int numberBar = 1;
    int simpTempo = 60;
    int compTempo = 40;
    QList<int> timeSigs;
};
