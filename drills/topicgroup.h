#pragma once

#include <QColor>
#include <QSqlDatabase>

#include "drills/topic.h"

class QSqlRecord;

// One row of G_TOPIC_GROUPS: a topic's place in a group.
class TTopicGroupLink : public TDataRecord
{
public:
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;

    int appNum = 0;
    int groupNum = 0;
    int topicNum = 0;
    int topicIndex = 0;
};

struct TTopicGroupLinkFieldIndexes {
    int appNum = -1, groupNum = -1, topicNum = -1, topicIndex = -1;
    void locate(const QSqlRecord &record);
};

typedef TDataRecordList<TTopicGroupLink> TTopicGroupLinkList;

// One row of G_GROUPS with its topics, in TOPIC_INDEX order.
class TTopicGroup : public TDataRecord
{
public:
    ~TTopicGroup() override;

    bool isModified() const override;
    // The group row, then its deleted topics (taken out of the topic list),
    // the other topics and the links. On failure the group, its topics and
    // its links keep the flags and the topic list they had before.
    bool save(TTaskResult &result, TSqlQuery &query) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;

    void readRecord(const TSqlQuery &query);
    QString validationError() const;
    QString menuText() const;
    QColor colour() const;
    int indexOfTopic(int topicNum) const;
    int maxTopicIndex() const;
    static int nameMaxChars(const QSqlDatabase &db);

    int appNum = 0;
    int groupNum = 0;
    QString groupName;
    QString storedGroupName;
    QString groupNameFormatted;
    QString storedGroupNameFormatted;
    QString resourcePrefix;
    bool customGroup = false;
    int groupIndex = 0;
    TTopicGroupLinkList links;
    TTopicPtrList topics;
};

class TTopicGroupList : public TOwnedPointerList<TTopicGroup>
{
public:
    int indexOf(int appNum, int groupNum) const;
    int indexOfOtherName(int appNum, int groupNum, const QString &name) const;
};
