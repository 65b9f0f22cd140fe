#pragma once

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QString>

#include "database/datarecord.h"
#include "theory/notename.h"

class QSqlRecord;
class TSqlQuery;

// A level link table of a topic and the first database version that has it.
struct TTopicLinkTable {
    QString tableName;
    int dbVersionFrom = 0;
};

// Positions of the G_TOPICS columns in a query result (-1 when absent).
struct TTopicFieldIndexes {
    int topicNum = -1, topicName = -1, topicNameFormatted = -1, drumNeeded = -1,
        metronomeNeeded = -1, defaultTempoComp = -1, defaultTempoSimp = -1, databaseName = -1,
        replays = -1, replays2 = -1, expandDrillForm = -1, expandResultForm = -1,
        usesComplexScoring = -1, customTopic = -1, singing = -1, defaultMarks = -1,
        rangeType = -1, rangeStart = -1, rangeFinish = -1;
    void locate(const QSqlRecord &record);
};

// One row of G_TOPICS.
class TTopic : public TDataRecord
{
public:
    explicit TTopic(int number = 0);
    ~TTopic() override;

    bool save(TTaskResult &result, TSqlQuery &query) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;

    void readRecord(const TSqlQuery &query, const TTopicFieldIndexes &fields);
    QString validationError() const;
    QString menuText() const;
    bool hasCode() const { return !topicCode.isEmpty(); }

    static int newTopicNum(TTaskResult &result, const QSqlDatabase &db);
    static int nameMaxChars(const QSqlDatabase &db);

    int topicNum = 0;
    QString topicName;
    QString storedTopicName;
    QString topicNameFormatted;
    QString storedTopicNameFormatted;
    bool drumNeeded = false;
    bool metronomeNeeded = false;
    int defaultTempoSimp = 0;
    int defaultTempoComp = 0;
    QString databaseName;
    TPitchRange defaultRange;
    bool replays = false;
    bool replays2 = false;
    bool expandDrillForm = false;
    bool expandResultForm = false;
    bool usesComplexScoring = false;
    bool customTopic = false;
    bool singing = false;
    int defaultMarks = 5;
    QString topicCode;
    int lessonCourseNum = 0;
    QList<TTopicLinkTable> linkTables;
    int appNum = 0;
};

typedef QSharedPointer<TTopic> TTopicPtr;
typedef QList<TTopicPtr> TTopicPtrList;

int indexOfOtherTopicName(const TTopicPtrList &topics, int topicNum, const QString &name);
int indexOfTopicNumber(const TTopicPtrList &topics, int topicNum);
// (topic number, display formatted name) of every topic.
QList<QPair<int, QString>> topicNumberNames(const TTopicPtrList &topics);

// Reads a stored range type and its notes; unknown types and "C" give type 0.
void readTopicRange(TPitchRange &range, const QString &type, const QString &start,
                    const QString &finish);
// The content-translation column of a "table.column" context, -1 when unknown.
int contentColumnOfContext(const char *context);
