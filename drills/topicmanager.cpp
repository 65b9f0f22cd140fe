#include "drills/topicmanager.h"

#include <QSet>
#include <QSqlRecord>
#include <algorithm>

#include "database/contenttext.h"
#include "database/sqlquery.h"
#include "drills/topiclevel.h"

TTopicManager::TTopicManager()
{
    registeredTopics = registeredTopicList();
    allTopics = registeredTopicList();
}

TTopicManager::~TTopicManager()
{
    removeUnregisteredTopics();
    groups.clear();
}

void TTopicManager::removeUnregisteredTopics(bool allUncoded)
{
    auto drop = [allUncoded](TTopicPtrList &list) {
        for (int i = list.size() - 1; i >= 0; --i) {
            const TTopicPtr &t = list.at(i);
            if (t->hasCode())
                continue;
            if (allUncoded || t->customTopic || t->topicNum >= 1000000)
                list.removeAt(i);
        }
    };
    drop(registeredTopics);
    drop(allTopics);
}

static bool isAllApps(int appNum)
{
    return appNum == 0 || appNum == 3 || appNum == 4;
}

bool TTopicManager::load(TTaskResult &result, const QSqlDatabase &db, int app, bool customOnly)
{
    appNum = isAllApps(app) ? 0 : app;
    groups.clear();
    // A reload of school-defined topics keeps the sibling program's rows.
    removeUnregisteredTopics(!customOnly);

    TSqlQuery query(db);
    QString sql = QStringLiteral("select * from G_TOPICS %1 order by TOPIC_NUM")
                      .arg(customOnly ? QStringLiteral("WHERE CUSTOM_TOPIC = 1") : QString());
    if (!query.exec(result, sql))
        return false;
    QSet<int> loaded;
    TTopicFieldIndexes fields;
    fields.locate(query.record());
    while (query.next()) {
        const int number = query.valueInt(fields.topicNum);
        loaded.insert(number);
        TTopicPtr topic = topicByNumber(allTopics, number);
        if (!topic) {
            const bool custom = fields.customTopic >= 0 && query.valueBool(fields.customTopic);
            if (number >= 1000000 || custom) {
                topic = TTopicPtr(new TGenericTopic(number));
                allTopics.append(topic);
                if (indexOfTopicNumber(registeredTopics, number) < 0)
                    registeredTopics.append(topic);
            } else {
                topic = TTopicPtr(new TTopic(number));
                allTopics.append(topic);
            }
        }
        topic->readRecord(query, fields);
        topic->appNum = 0;
        topic->linkTables.clear();
    }

    sql = QStringLiteral("select G.*, TG.TOPIC_NUM, TG.TOPIC_INDEX from G_GROUPS G left join "
                         "G_TOPIC_GROUPS TG   on TG.APP_NUM = G.APP_NUM   and TG.GROUP_NUM = "
                         "G.GROUP_NUM");
    if (appNum != 0)
        sql += QStringLiteral(" where G.APP_NUM = %1").arg(appNum);
    sql += QStringLiteral(" order by G.APP_NUM, G.GROUP_INDEX, G.GROUP_NUM, TG.TOPIC_INDEX, TG.TOPIC_NUM");
    if (!query.exec(result, sql))
        return false;
    TTopicGroupLinkFieldIndexes linkFields;
    linkFields.locate(query.record());
    TTopicGroup *current = nullptr;
    while (query.next()) {
        const int rowApp = query.valueInt(linkFields.appNum);
        const int rowGroup = query.valueInt(linkFields.groupNum);
        if (!current || current->appNum != rowApp || current->groupNum != rowGroup) {
            current = new TTopicGroup;
            current->readRecord(query);
            groups.add(current);
        }
        const int topicNum = query.valueInt(linkFields.topicNum);
        TTopicPtr topic = topicNumberOrNull(topicNum);
        if (!topic)
            continue;
        if (topic->customTopic || topic->topicNum >= 1000000)
            topic->appNum = rowApp;
        current->topics.append(topic);
        auto *link = new TTopicGroupLink;
        link->appNum = rowApp;
        link->groupNum = rowGroup;
        link->topicNum = topicNum;
        link->topicIndex = query.valueInt(linkFields.topicIndex);
        current->links.add(link);
    }

    sql = QStringLiteral("select C.COURSE_NUM, C.LESSON_TOPIC_NUM from G_COURSE C where C.COURSE_TYPE = %1").arg(2);
    if (appNum != 0)
        sql += QStringLiteral(" and C.APP_NUM = %1").arg(appNum);
    if (!query.exec(result, sql))
        return false;
    while (query.next()) {
        const int topicNum = query.valueInt(1);
        if (!loaded.contains(topicNum))
            continue;
        if (TTopicPtr topic = topicByNumber(allTopics, topicNum))
            topic->lessonCourseNum = query.valueInt(0);
    }

    for (const TTopicPtr &topic : qAsConst(allTopics))
        if (loaded.contains(topic->topicNum))
            topic->linkTables.append({QStringLiteral("L_CONTENT_QUESTION"), 68});

    sql = QStringLiteral("SELECT link.topic_num, link_table.link_table_name, link_table.db_version_from "
                         "FROM g_topic_link link,  g_topic_link_table link_table WHERE "
                         "link_table.link_table_name = link.link_table_name ORDER BY link.topic_num, "
                         "link_table.link_sequence, link.link_table_name");
    if (!query.exec(result, sql))
        return false;
    while (query.next()) {
        const int topicNum = query.valueInt(0);
        if (!loaded.contains(topicNum))
            continue;
        if (TTopicPtr topic = topicByNumber(allTopics, topicNum))
            topic->linkTables.append({query.valueString(1).trimmed(), query.valueInt(2)});
    }

    static const int nameColumn = contentColumnOfContext("g_topics.topic_name");
    static const int formattedColumn = contentColumnOfContext("g_topics.topic_name_formatted");
    static const int groupColumn = contentColumnOfContext("g_groups.group_name");
    static const int groupFormattedColumn = contentColumnOfContext("g_groups.group_name_formatted");
    for (const TTopicPtr &topic : qAsConst(allTopics)) {
        if (!loaded.contains(topic->topicNum))
            continue;
        topic->topicName = translateContentText(nameColumn, topic->storedTopicName);
        topic->topicNameFormatted = translateContentText(formattedColumn, topic->storedTopicNameFormatted);
    }
    sortTopics();
    for (TTopicGroup *g : groups) {
        if (g->customGroup)
            continue;
        g->groupName = translateContentText(groupColumn, g->storedGroupName);
        g->groupNameFormatted = translateContentText(groupFormattedColumn, g->storedGroupNameFormatted);
    }
    return true;
}

TTopicPtr TTopicManager::topicNumberOrNull(int number) const
{
    return topicByNumber(allTopics, number);
}

void TTopicManager::sortTopics()
{
    auto byName = [](const TTopicPtr &a, const TTopicPtr &b) {
        return a->topicName.compare(b->topicName, Qt::CaseInsensitive) < 0;
    };
    std::sort(registeredTopics.begin(), registeredTopics.end(), byName);
    std::sort(allTopics.begin(), allTopics.end(), byName);
}

TTopicPtr TTopicManager::topicByNumber(const TTopicPtrList &topics, int number)
{
    const int i = indexOfTopicNumber(topics, number);
    return i < 0 ? TTopicPtr() : topics.at(i);
}

TRegisteredTopicPtr TTopicManager::findTopic(int number) const
{
    return topicByNumber(registeredTopics, number).dynamicCast<TRegisteredTopic>();
}

TTopicGroup *TTopicManager::group(int app, int groupNum) const
{
    const int i = groups.indexOf(app, groupNum);
    return i < 0 ? nullptr : groups.at(i);
}

TDrill *TTopicManager::createDrill(int topicNum, QObject *parent) const
{
    TRegisteredTopicPtr topic = findTopic(topicNum);
    return topic ? topic->createDrill(parent) : nullptr;
}

QWidget *TTopicManager::createLevelEditor(int topicNum, QWidget *parent) const
{
    TRegisteredTopicPtr topic = findTopic(topicNum);
    return topic ? topic->createLevelEditor(parent) : nullptr;
}

TTopicLevel *TTopicManager::createTopicLevel(int topicNum) const
{
    TRegisteredTopicPtr topic = findTopic(topicNum);
    if (!topic)
        return nullptr;
    TTopicLevel *level = topic->createLevel();
    if (level)
        level->setTopic(topic.data());
    return level;
}

TTopicLevel *TTopicManager::customLevel(int topicNum) const
{
    TRegisteredTopicPtr topic = findTopic(topicNum);
    if (!topic)
        return nullptr;
    TTopicLevel *level = topic->customLevel();
    if (level)
        level->setTopic(topic.data());
    return level;
}

bool TTopicManager::listed(const TTopic &topic) const
{
    if (appNum == 0)
        return true;
    const bool schoolDefined = topic.customTopic || topic.topicNum >= 1000000;
    return !schoolDefined || topic.appNum == appNum;
}

static QString listedName(const TTopic &topic, bool prefix)
{
    if (prefix && !topic.databaseName.isEmpty())
        return topic.databaseName.left(2) + topic.topicName;
    return topic.topicName;
}

TTopicNameList TTopicManager::topicNames(const TTopicPtrList &topics, const QList<int> &numbers,
                                         bool prefix) const
{
    TTopicNameList names;
    for (const TTopicPtr &t : topics)
        if (numbers.contains(t->topicNum) && listed(*t))
            names.append(qMakePair(t->topicNum, listedName(*t, prefix)));
    return names;
}

TTopicNameList TTopicManager::allTopicNames(const TTopicPtrList &topics, bool prefix) const
{
    TTopicNameList names;
    for (const TTopicPtr &t : topics)
        if (listed(*t))
            names.append(qMakePair(t->topicNum, listedName(*t, prefix)));
    return names;
}

TTopicNameList TTopicManager::groupNames() const
{
    TTopicNameList names;
    for (const TTopicGroup *g : groups) {
        QString text = g->groupNameFormatted;
        text.replace(QStringLiteral("&&"), QStringLiteral("&"));
        names.append(qMakePair(g->groupNum, text));
    }
    return names;
}
