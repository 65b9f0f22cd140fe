/*
 * Keeps the topics and topic groups of a program in memory, in step with their database tables,
 * and makes drills, level editors and level settings for a topic by its number. load fills the
 * lists from the topic, group, course and link table rows; lookups, name lists and edits then work
 * on what it loaded. Topic objects are shared between registeredTopics, allTopics and the groups,
 * so a change to one shows in all of them. Within a group, topics and links run in parallel: the
 * same position means the same topic. Adding and removing change memory first and restore it from
 * a snapshot on failure, while moving and swapping change memory after the commit.
 */
#include "drills/topicmanager.h"

#include "core/localetext.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlRecord>
#include <algorithm>

#include "database/contenttext.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "drills/drill.h"
#include "drills/topiclevel.h"

namespace {
// Gives the free functions of this file a tr() in the TTopicManager context, so their texts are
// looked up beside those of the class.
struct TTopicManagerTexts
{
    Q_DECLARE_TR_FUNCTIONS(TTopicManager)
};

bool groupMissing(TTaskResult &result, int appNum, int groupNum)
{
    return result.set(TTopicManagerTexts::tr("Cannot find group %1 for application %2.").arg(groupNum).arg(appNum),
                      TTaskResult::etGeneralError);
}

// What a failed edit puts back: the manager's topic lists and one group's
// flags, topics and links.
class TGroupSnapshot
{
public:
    // Has to be made before the first change of the edit. Copying the lists copies pointers, not
    // topics, so the topics' flags are saved separately; the pointers also keep alive a topic that
    // the edit removes.
    TGroupSnapshot(TTopicManager &manager, TTopicGroup &group)
        : m_manager(manager), m_group(group), m_registered(manager.registeredTopics),
          m_all(manager.allTopics), m_flags(group.flags()), m_topics(group.topics)
    {
        for (const TTopicPtr &t : m_topics)
            m_topicFlags.append(t->flags());
        for (const TTopicGroupLink *link : group.links)
            m_links.append({link->appNum, link->groupNum, link->topicNum, link->topicIndex, link->flags()});
    }

    // The links are made anew from the saved values, so a link pointer taken before the edit must
    // not be used after this.
    void restore()
    {
        m_manager.registeredTopics = m_registered;
        m_manager.allTopics = m_all;
        m_group.setFlags(m_flags);
        m_group.topics = m_topics;
        // m_topics holds the topics the group had before the edit, in the order in which
        // m_topicFlags was filled, so the positions match.
        for (int i = 0; i < m_topics.size(); ++i)
            m_topics.at(i)->setFlags(m_topicFlags.at(i));
        m_group.links.clear();
        for (const LinkValues &v : qAsConst(m_links)) {
            auto *link = new TTopicGroupLink;
            link->appNum = v.appNum;
            link->groupNum = v.groupNum;
            link->topicNum = v.topicNum;
            link->topicIndex = v.topicIndex;
            link->setFlags(v.flags);
            m_group.links.add(link);
        }
    }

private:
    struct LinkValues {
        int appNum, groupNum, topicNum, topicIndex;
        TDataRecord::Flags flags;
    };
    // References, not copies: the manager and the group must outlive the snapshot.
    TTopicManager &m_manager;
    TTopicGroup &m_group;
    TTopicPtrList m_registered;
    TTopicPtrList m_all;
    TDataRecord::Flags m_flags;
    TTopicPtrList m_topics;
    QList<TDataRecord::Flags> m_topicFlags;
    QList<LinkValues> m_links;
};

// Writes an edited group in its transaction and commits; a failure puts the
// loaded state back and names the step that failed.
bool writeGroupEdit(TTaskResult &result, const QSqlDatabase &db, TDbTransaction &transaction, TTopicGroup &group,
                    TGroupSnapshot &before, const QString &writeFailed, const QString &commitFailed)
{
    TSqlQuery query(db);
    // written also chooses the message below: false means the save failed, true with a failed
    // commit means the commit did.
    const bool written = group.save(result, query);
    if (written && transaction.commit(result))
        return true;
    before.restore();
    result.addContext(written ? commitFailed : writeFailed);
    return false;
}

// Takes the higher position first, so that the lower one is still right. With positions 1 and 3 of
// A B C D, D and then B are taken, leaving A C; D goes in at 1 and B at 3, giving A D C B.
template <typename List>
void swapEntries(List &list, int a, int b)
{
    const int low = qMin(a, b);
    const int high = qMax(a, b);
    auto *second = list.takeAt(high);
    auto *first = list.takeAt(low);
    list.insert(low, second);
    list.insert(high, first);
}

// Runs backwards, so a removal does not shift the entries still to be looked at. It goes on after
// a match and so removes duplicates too.
void removeTopicNumber(TTopicPtrList &topics, int topicNum)
{
    for (int i = topics.size() - 1; i >= 0; --i)
        if (topics.at(i) && topics.at(i)->topicNum == topicNum)
            topics.removeAt(i);
}
}

// Both lists start with the same topic objects. They part in load, where allTopics also takes in
// topics that cannot be run here.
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

// Topics with code stay in either mode. Of the others, allUncoded drops every one; without it just
// the school-defined ones go, meaning those marked custom or numbered 1000000 and up.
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

// 0, 3 and 4 all become 0 in load, which leaves out the APP_NUM conditions and lets listed()
// accept every topic.
static bool isAllApps(int appNum)
{
    return appNum == 0 || appNum == 3 || appNum == 4;
}

// Topics are read first, because the group, course and link table rows are matched to them by
// number. With customOnly just the custom topic rows are read again, but the groups are rebuilt in
// full. It stops at the first query that fails and keeps what was read up to then, so after false
// the lists may be incomplete.
bool TTopicManager::load(TTaskResult &result, const QSqlDatabase &db, int app, bool customOnly)
{
    appNum = isAllApps(app) ? 0 : app;
    groups.clear();
    // A reload of school-defined topics keeps the sibling program's rows.
    removeUnregisteredTopics(!customOnly);
    // built-in topics registered after this manager was made
    for (const TTopicPtr &t : qAsConst(registeredTopicList())) {
        // Both lists are checked separately, as a topic may be in one of them already; a second
        // entry would make it appear twice in the name lists.
        if (indexOfTopicNumber(registeredTopics, t->topicNum) < 0)
            registeredTopics.append(t);
        if (indexOfTopicNumber(allTopics, t->topicNum) < 0)
            allTopics.append(t);
    }

    TSqlQuery query(db);
    QString sql = QStringLiteral("select * from G_TOPICS %1 order by TOPIC_NUM")
                      .arg(customOnly ? QStringLiteral("WHERE CUSTOM_TOPIC = 1") : QString());
    if (!query.exec(result, sql))
        return false;
    // The numbers read in this run. The later steps leave other topics alone: with customOnly a
    // built-in topic keeps its linkTables, and adding to them again would double the entries.
    QSet<int> loaded;
    TTopicFieldIndexes fields;
    fields.locate(query.record());
    while (query.next()) {
        const int number = query.valueInt(fields.topicNum);
        loaded.insert(number);
        TTopicPtr topic = topicByNumber(allTopics, number);
        if (!topic) {
            // The column index is negative when the result has no such column; the number alone
            // then decides.
            const bool custom = fields.customTopic >= 0 && query.valueBool(fields.customTopic);
            // A school-defined topic goes into both lists and so can be found by findTopic. An
            // uncoded supplied topic goes into allTopics alone: it can be named and grouped, but
            // no drill or editor is made for it.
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
        // Cleared here and set again from the group rows below, so a school-defined topic that is
        // no longer in a group does not keep its old application.
        topic->appNum = 0;
        // Emptied because the steps below append; otherwise a reload would add the same tables
        // again.
        topic->linkTables.clear();
    }

    // The left join keeps groups without topics, which would be lost with an inner join.
    sql = QStringLiteral("select G.*, TG.TOPIC_NUM, TG.TOPIC_INDEX from G_GROUPS G left join "
                         "G_TOPIC_GROUPS TG   on TG.APP_NUM = G.APP_NUM   and TG.GROUP_NUM = "
                         "G.GROUP_NUM");
    if (appNum != 0)
        sql += QStringLiteral(" where G.APP_NUM = %1").arg(appNum);
    // The rows of a group must follow one another, as the loop starts a new group whenever the
    // application or group number changes. Sorting by GROUP_NUM after GROUP_INDEX keeps two groups
    // with the same index apart.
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
        // The link is skipped along with the topic. Adding a link without its topic would shift
        // the two lists against each other.
        if (!topic)
            continue;
        // If the topic is linked in several applications, the last row read decides.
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

    // Added ahead of the rows read next, so it stands first in the linkTables of each topic
    // loaded. The number takes the place that db_version_from has in the other entries.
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

    translateNames(&loaded);
    return true;
}

// Needs no database: the names are made again from the stored ones, for all topics and not just
// those of the last load.
void TTopicManager::retranslate()
{
    translateNames(nullptr);
}

// Translates from the stored names and never from the shown ones, so it can run again after a
// change of language. A null only means all topics.
void TTopicManager::translateNames(const QSet<int> *only)
{
    static const int nameColumn = contentColumnOfContext("g_topics.topic_name");
    static const int formattedColumn = contentColumnOfContext("g_topics.topic_name_formatted");
    static const int groupColumn = contentColumnOfContext("g_groups.group_name");
    static const int groupFormattedColumn = contentColumnOfContext("g_groups.group_name_formatted");
    for (const TTopicPtr &topic : qAsConst(allTopics)) {
        if (only && !only->contains(topic->topicNum))
            continue;
        topic->topicName = translateContentText(nameColumn, topic->storedTopicName);
        topic->topicNameFormatted = translateContentText(formattedColumn, topic->storedTopicNameFormatted);
    }
    // Has to follow the translation, since the order is that of the translated names.
    sortTopics();
    for (TTopicGroup *g : groups) {
        // Custom groups keep the name they have.
        if (g->customGroup)
            continue;
        g->groupName = translateContentText(groupColumn, g->storedGroupName);
        g->groupNameFormatted = translateContentText(groupFormattedColumn, g->storedGroupNameFormatted);
    }
}

// Searches allTopics, so it also finds topics without code, which findTopic does not return.
TTopicPtr TTopicManager::topicNumberOrNull(int number) const
{
    return topicByNumber(allTopics, number);
}

// Changes positions in both lists, so an index into them must not be kept across a load or
// retranslate.
void TTopicManager::sortTopics()
{
    auto byName = [](const TTopicPtr &a, const TTopicPtr &b) {
        return TLocaleText::lessThan(a->topicName, b->topicName);
    };
    std::sort(registeredTopics.begin(), registeredTopics.end(), byName);
    std::sort(allTopics.begin(), allTopics.end(), byName);
}

TTopicPtr TTopicManager::topicByNumber(const TTopicPtrList &topics, int number)
{
    const int i = indexOfTopicNumber(topics, number);
    return i < 0 ? TTopicPtr() : topics.at(i);
}

// Empty both for an unknown number and for a topic that is in the list but is not a
// TRegisteredTopic.
TRegisteredTopicPtr TTopicManager::findTopic(int number) const
{
    return topicByNumber(registeredTopics, number).dynamicCast<TRegisteredTopic>();
}

// The pointer is to the manager's own entry. Do not keep it across load, which clears the groups.
TTopicGroup *TTopicManager::group(int app, int groupNum) const
{
    const int i = groups.indexOf(app, groupNum);
    return i < 0 ? nullptr : groups.at(i);
}

TDrill *TTopicManager::createDrill(int topicNum, QObject *parent) const
{
    TRegisteredTopicPtr topic = findTopic(topicNum);
    // Null when the topic is not registered, or when the topic itself makes no drill.
    TDrill *drill = topic ? topic->createDrill(parent) : nullptr;
    // the drill makes its levels through this manager
    if (drill)
        drill->topicManager = const_cast<TTopicManager *>(this);
    return drill;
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
    // The level keeps a plain pointer to its topic, not a shared one, so it must not be used after
    // the topic is gone.
    if (level)
        level->setTopic(topic.data());
    return level;
}

// Works like createTopicLevel, but starts from the level that the topic's customLevel() returns.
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

// Built-in and other supplied topics are listed for every application, school-defined ones just
// for their own. With appNum 1, topic 1000005 of application 2 is left out, and so is one in no
// group, whose appNum is 0 after load.
bool TTopicManager::listed(const TTopic &topic) const
{
    if (appNum == 0)
        return true;
    const bool schoolDefined = topic.customTopic || topic.topicNum >= 1000000;
    return !schoolDefined || topic.appNum == appNum;
}

static QString listedName(const TTopic &topic, bool prefix)
{
    // The prefix is the first two characters of databaseName; without a databaseName the plain
    // topic name is used.
    if (prefix && !topic.databaseName.isEmpty())
        return topic.databaseName.left(2) + topic.topicName;
    return topic.topicName;
}

// The names come in the order of topics, not of numbers, and a number that is not found is passed
// over.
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
        // The formatted names write an ampersand doubled, so "Chords && Scales" is listed as
        // "Chords & Scales".
        text.replace(QStringLiteral("&&"), QStringLiteral("&"));
        names.append(qMakePair(g->groupNum, text));
    }
    return names;
}

// newTopicNum is set before the group is looked up and the topic written, so it counts only when
// true is returned.
bool TTopicManager::addTopic(TTaskResult &result, const QSqlDatabase &db, int app, int groupNum,
                             int &newTopicNum)
{
    newTopicNum = TTopic::newTopicNum(result, db);
    if (newTopicNum < 1) {
        result.addContext(TTopicManagerTexts::tr("Unable to get new topic number."));
        return false;
    }
    TTopicGroup *target = group(app, groupNum);
    if (!target)
        return groupMissing(result, app, groupNum);

    TDbTransaction transaction(db);
    if (!transaction.started())
        return transaction.commit(result);
    // Taken before the first list is touched; a later snapshot would restore part of the new
    // topic.
    TGroupSnapshot before(*this, *target);
    TTopicPtr topic(new TGenericTopic(newTopicNum));
    topic->topicName = topic->storedTopicName = TTopicManagerTexts::tr("< New Topic >");
    topic->replays = app == 1;
    topic->customTopic = true;
    topic->isNew = true;
    topic->appNum = app;
    topic->linkTables.append({QStringLiteral("L_CONTROLLER"), 100});
    // The same object goes into the manager's lists and the group, and the link joins the group's
    // links, so that topics and links stay parallel.
    registeredTopics.append(topic);
    allTopics.append(topic);
    target->topics.append(topic);
    auto *link = new TTopicGroupLink;
    link->appNum = app;
    link->groupNum = groupNum;
    link->topicNum = newTopicNum;
    // Puts the topic last in its group: with a highest index of 30 it gets 40. Computed before the
    // link is added, so the new link does not count.
    link->topicIndex = target->maxTopicIndex() + 10;
    link->isNew = true;
    target->links.add(link);

    return writeGroupEdit(result, db, transaction, *target, before, TTopicManagerTexts::tr("Unable to write new topic"),
                          TTopicManagerTexts::tr("Unable to commit new topic"));
}

// Works in two passes: the first checks every number and changes nothing, the second marks the
// topics. One number that may not be removed therefore stops the whole call before a transaction
// starts.
bool TTopicManager::removeTopics(TTaskResult &result, const QSqlDatabase &db, int app, int groupNum,
                                 const QList<int> &topicNums, const TTopicUse &syllabusUsing)
{
    TTopicGroup *target = group(app, groupNum);
    if (!target)
        return groupMissing(result, app, groupNum);
    for (int number : topicNums) {
        const int position = indexOfTopicNumber(target->topics, number);
        const int linkPosition = target->indexOfTopic(number);
        if (position < 0 && linkPosition < 0)
            return result.set(TTopicManagerTexts::tr("Cannot find topic %1 in group %2.").arg(number).arg(groupNum),
                              TTaskResult::etGeneralError);
        // The second pass uses the link's position for the topic as well. If the topic were at 2
        // and its link at 3, it would mark the wrong topic, so this is refused.
        if (position != linkPosition)
            return result.set(
                TTopicManagerTexts::tr("Internal error: Group topics and links not in parallel for topic number %1.")
                    .arg(number),
                TTaskResult::etGeneralError);
        const TTopicPtr &topic = target->topics.at(position);
        // Supplied topics, built in or the sibling program's, are never removed.
        if (topic->hasCode() || (!topic->customTopic && topic->topicNum < 1000000))
            return result.set(
                TTopicManagerTexts::tr("Internal error: Attempt to delete static topic number %1.").arg(number),
                TTaskResult::etGeneralError);
        // syllabusUsing may be an empty function, in which case use by a syllabus is not checked.
        // An empty name means that no syllabus uses the topic.
        const QString syllabusName = syllabusUsing ? syllabusUsing(number) : QString();
        if (!syllabusName.isEmpty())
            return result.set(
                TTopicManagerTexts::tr("Internal error: Attempt to delete topic '%1' used by syllabus '%2'.")
                    .arg(topic->topicName, syllabusName),
                TTaskResult::etGeneralError);
    }

    TDbTransaction transaction(db);
    if (!transaction.started())
        return transaction.commit(result);
    TGroupSnapshot before(*this, *target);
    for (int number : topicNums) {
        const int position = target->indexOfTopic(number);
        // Marks the entries and does not take them out, so positions hold while the loop runs and
        // save still sees them.
        target->topics.at(position)->deleted = true;
        target->links.at(position)->deleted = true;
        // The group and the snapshot still hold the topic, so it outlives its removal from these
        // lists.
        removeTopicNumber(registeredTopics, number);
        removeTopicNumber(allTopics, number);
    }
    return writeGroupEdit(result, db, transaction, *target, before, TTopicManagerTexts::tr("Unable to remove topics."),
                          TTopicManagerTexts::tr("Unable to commit removing topics."));
}

// Changes the row first and memory after the commit, so a failure needs no snapshot: the groups
// are still as loaded.
bool TTopicManager::moveTopic(TTaskResult &result, const QSqlDatabase &db, int topicNum, int app,
                              int fromGroupNum, int toGroupNum)
{
    if (fromGroupNum == toGroupNum)
        return true;
    TTopicGroup *source = group(app, fromGroupNum);
    TTopicGroup *target = source ? group(app, toGroupNum) : nullptr;
    // The message names the group that is missing: toGroupNum if the source was found, else
    // fromGroupNum.
    if (!source || !target)
        return result.set(TTopicManagerTexts::tr("MoveTopic: Cannot find from group %1 for application %2.")
                              .arg(source ? toGroupNum : fromGroupNum)
                              .arg(app),
                          TTaskResult::etGeneralError);
    const int position = source->indexOfTopic(topicNum);
    // The position comes from the links but is used for topics too, hence the check against the
    // size of topics.
    if (position < 0 || position >= source->topics.size())
        return result.set(TTopicManagerTexts::tr("Cannot find topic %1 in group %2.").arg(topicNum).arg(fromGroupNum),
                          TTaskResult::etGeneralError);
    const int toIndex = target->maxTopicIndex() + 10;

    {
        // The block ends the transaction and its query before the lists are changed.
        TDbTransaction transaction(db);
        if (!transaction.started())
            return transaction.commit(result);
        TSqlQuery query(db);
        if (!query.prepare(result, QStringLiteral("update G_TOPIC_GROUPS set  GROUP_NUM = :toGroupNum ,TOPIC_INDEX "
                                                  "= :toIndex where GROUP_NUM = :fromGroupNum and APP_NUM = :appNum "
                                                  "and TOPIC_NUM = :topicNum")))
            return false;
        query.bindInt(QStringLiteral(":appNum"), app);
        query.bindInt(QStringLiteral(":fromGroupNum"), fromGroupNum);
        query.bindInt(QStringLiteral(":toGroupNum"), toGroupNum);
        query.bindInt(QStringLiteral(":topicNum"), topicNum);
        query.bindInt(QStringLiteral(":toIndex"), toIndex);
        if (!query.exec(result) || !transaction.commit(result))
            return false;
    }

    // Link and topic are taken from the same position and both go to the end of the target, which
    // keeps each group's lists parallel. The link's new values are those just written to its row.
    TTopicGroupLink *link = source->links.takeAt(position);
    TTopicPtr topic = source->topics.takeAt(position);
    link->groupNum = toGroupNum;
    link->topicIndex = toIndex;
    target->links.add(link);
    target->topics.append(topic);
    return true;
}

// offset is the distance in the list: -1 changes places with the group before, 1 with the one
// after.
bool TTopicManager::swapGroups(TTaskResult &result, const QSqlDatabase &db, int app, int groupNum, int offset)
{
    const int first = groups.indexOf(app, groupNum);
    if (first < 0)
        return groupMissing(result, app, groupNum);
    const int second = first + offset;
    // The list can hold the groups of several applications one after another, so the neighbour
    // must also belong to app.
    if (offset == 0 || second < 0 || second >= groups.size() || groups.at(second)->appNum != app)
        return result.set(TTopicManagerTexts::tr("Group %1 has no neighbour to change places with.").arg(groupNum),
                          TTaskResult::etGeneralError);
    TTopicGroup *a = groups.at(first);
    TTopicGroup *b = groups.at(second);

    {
        TDbTransaction transaction(db);
        if (!transaction.started())
            return transaction.commit(result);
        TSqlQuery query(db);
        // One statement gives each group the other's index: with group 5 at 20 and group 8 at 30,
        // 5 gets 30 and 8 gets 20. The first group's number stands twice in it and is bound under
        // two names.
        if (!query.prepare(result, QStringLiteral("update G_GROUPS set GROUP_INDEX = case when GROUP_NUM = :num1a  "
                                                  "then cast(:index2 as integer)  else cast(:index1 as integer) end "
                                                  "where GROUP_NUM in (:num1b, :num2) and APP_NUM = :appNum")))
            return false;
        query.bindInt(QStringLiteral(":appNum"), app);
        query.bindInt(QStringLiteral(":num1a"), a->groupNum);
        query.bindInt(QStringLiteral(":num1b"), a->groupNum);
        query.bindInt(QStringLiteral(":num2"), b->groupNum);
        query.bindInt(QStringLiteral(":index1"), a->groupIndex);
        query.bindInt(QStringLiteral(":index2"), b->groupIndex);
        if (!query.exec(result) || !transaction.commit(result))
            return false;
    }

    // The indexes change hands as well as the places. Without this a second swap would write the
    // old values again.
    std::swap(a->groupIndex, b->groupIndex);
    swapEntries(groups, first, second);
    return true;
}

// Does for two topics of a group what swapGroups does for groups; here the links carry the index,
// and the topics have to follow them.
bool TTopicManager::swapTopics(TTaskResult &result, const QSqlDatabase &db, int app, int groupNum, int topicNum,
                               int offset)
{
    TTopicGroup *target = group(app, groupNum);
    if (!target)
        return groupMissing(result, app, groupNum);
    const int first = target->indexOfTopic(topicNum);
    if (first < 0)
        return result.set(TTopicManagerTexts::tr("Cannot find topic %1 in group %2.").arg(topicNum).arg(groupNum),
                          TTaskResult::etGeneralError);
    const int second = first + offset;
    // Lists of different length are refused too, because the swap below uses the same positions in
    // both.
    if (offset == 0 || second < 0 || second >= target->links.size()
        || target->links.size() != target->topics.size())
        return result.set(TTopicManagerTexts::tr("Topic %1 has no neighbour in group %2 to change places with.")
                              .arg(topicNum)
                              .arg(groupNum),
                          TTaskResult::etGeneralError);
    TTopicGroupLink *a = target->links.at(first);
    TTopicGroupLink *b = target->links.at(second);

    {
        TDbTransaction transaction(db);
        if (!transaction.started())
            return transaction.commit(result);
        TSqlQuery query(db);
        if (!query.prepare(result, QStringLiteral("update G_TOPIC_GROUPS set TOPIC_INDEX = case when TOPIC_NUM = "
                                                  ":num1a  then cast(:index2 as integer)  else cast(:index1 as "
                                                  "integer) end where TOPIC_NUM in (:num1b, :num2) and APP_NUM = "
                                                  ":appNum and GROUP_NUM = :groupNum")))
            return false;
        query.bindInt(QStringLiteral(":appNum"), a->appNum);
        query.bindInt(QStringLiteral(":groupNum"), a->groupNum);
        query.bindInt(QStringLiteral(":num1a"), a->topicNum);
        query.bindInt(QStringLiteral(":num1b"), a->topicNum);
        query.bindInt(QStringLiteral(":num2"), b->topicNum);
        query.bindInt(QStringLiteral(":index1"), a->topicIndex);
        query.bindInt(QStringLiteral(":index2"), b->topicIndex);
        if (!query.exec(result) || !transaction.commit(result))
            return false;
    }

    std::swap(a->topicIndex, b->topicIndex);
    swapEntries(target->links, first, second);
    // Must go with the swap of the links, or each of the two positions would pair a link with the
    // other topic.
    target->topics.swapItemsAt(first, second);
    return true;
}
