#pragma once

#include <QPair>
#include <QSet>
#include <QSqlDatabase>

#include <functional>

#include "drills/registeredtopic.h"
#include "drills/topicgroup.h"

// The name of a syllabus that uses the topic, empty when none does.
using TTopicUse = std::function<QString(int topicNum)>;
class TTopicLevel;

typedef QList<QPair<int, QString>> TTopicNameList;

// Loads G_TOPICS and the topic groups, holds the topic lists and makes each
// topic's drills, levels and editors.
class TTopicManager
{
public:
    TTopicManager();
    virtual ~TTopicManager();

    bool load(TTaskResult &result, const QSqlDatabase &db, int appNum, bool customOnly);
    // Drops school-defined topics; with allUncoded also the plain rows of the
    // sibling program.
    void removeUnregisteredTopics(bool allUncoded = true);
    void sortTopics();
    // The names of the loaded topics and groups again in the installed
    // language, the lists sorted by the new names.
    void retranslate();

    static TTopicPtr topicByNumber(const TTopicPtrList &topics, int number);
    TRegisteredTopicPtr findTopic(int number) const;
    TTopicGroup *group(int appNum, int groupNum) const;

    TDrill *createDrill(int topicNum, QObject *parent) const;
    QWidget *createLevelEditor(int topicNum, QWidget *parent) const;
    TTopicLevel *createTopicLevel(int topicNum) const;
    TTopicLevel *customLevel(int topicNum) const;

    TTopicNameList topicNames(const TTopicPtrList &topics, const QList<int> &numbers,
                              bool prefix = false) const;
    TTopicNameList allTopicNames(const TTopicPtrList &topics, bool prefix = false) const;
    TTopicNameList groupNames() const;

    // Group edits. Each writes in one transaction and changes the loaded
    // groups only when that is committed; on failure the result holds why.
    bool addTopic(TTaskResult &result, const QSqlDatabase &db, int appNum, int groupNum, int &newTopicNum);
    bool removeTopics(TTaskResult &result, const QSqlDatabase &db, int appNum, int groupNum,
                      const QList<int> &topicNums, const TTopicUse &syllabusUsing);
    bool moveTopic(TTaskResult &result, const QSqlDatabase &db, int topicNum, int appNum, int fromGroupNum,
                   int toGroupNum);
    // Exchange places with the group or topic offset places away.
    bool swapGroups(TTaskResult &result, const QSqlDatabase &db, int appNum, int groupNum, int offset);
    bool swapTopics(TTaskResult &result, const QSqlDatabase &db, int appNum, int groupNum, int topicNum,
                    int offset);

    TTopicGroupList groups;
    TTopicPtrList registeredTopics;
    TTopicPtrList allTopics;
    // The application number of the last load (0 for every application).
    int appNum = 0;

private:
    bool listed(const TTopic &topic) const;
    void translateNames(const QSet<int> *only);
    TTopicPtr topicNumberOrNull(int number) const;
};
