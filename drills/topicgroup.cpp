/*
 * Stores topic groups together with the links that place topics in them, and answers searches
 * within a group and over a list of groups. A group gathers its own row, its topics and its links;
 * save writes all of them through one query and puts flags and topic list back when a step fails.
 * Topics and links are separate lists: the first holds the topic records, the second the topic
 * numbers and their places.
 */
#include "drills/topicgroup.h"

#include <QCoreApplication>
#include <QSqlRecord>

#include "database/sqlquery.h"

QString TTopicGroupLink::keyText() const
{
    // topicIndex is not part of the key, so moving a topic within its group changes its row but
    // not the row's identity.
    return QStringLiteral("%1,%2,%3").arg(appNum).arg(groupNum).arg(topicNum);
}

QString TTopicGroupLink::tableName() const
{
    return QStringLiteral("G_TOPIC_GROUPS");
}

void TTopicGroupLink::bindValues(TSqlQuery &query, bool keyOnly)
{
    query.bindInt(QStringLiteral(":APP_NUM"), appNum);
    query.bindInt(QStringLiteral(":GROUP_NUM"), groupNum);
    query.bindInt(QStringLiteral(":TOPIC_NUM"), topicNum);
    if (!keyOnly)
        query.bindInt(QStringLiteral(":TOPIC_INDEX"), topicIndex);
}

void TTopicGroupLinkFieldIndexes::locate(const QSqlRecord &r)
{
    appNum = r.indexOf(QStringLiteral("APP_NUM"));
    groupNum = r.indexOf(QStringLiteral("GROUP_NUM"));
    topicNum = r.indexOf(QStringLiteral("TOPIC_NUM"));
    topicIndex = r.indexOf(QStringLiteral("TOPIC_INDEX"));
}

TTopicGroup::~TTopicGroup() = default;

bool TTopicGroup::isModified() const
{
    // An edited topic or link makes the group count as modified even when its own row is
    // untouched, because save writes all three.
    if (TDataRecord::isModified() || links.isModified())
        return true;
    for (const TTopicPtr &t : topics)
        if (t && t->isModified())
            return true;
    return false;
}

bool TTopicGroup::save(TTaskResult &result, TSqlQuery &query)
{
    // Copying the list copies shared pointers, not topics, so the flags of each topic have to be
    // kept separately, in list order.
    const Flags ownFlags = flags();
    const TTopicPtrList topicsBefore = topics;
    QList<Flags> topicFlags;
    for (const TTopicPtr &t : topicsBefore)
        topicFlags.append(t->flags());
    // Flags go back by index, so the list is restored first. If C was removed from A, B, C and
    // saving B then fails, the list is A, B, C again before flags 0 to 2 are applied. Only the
    // objects are put back; statements already run are left to the caller's transaction. It
    // returns false so that a failing step can return it directly.
    auto restore = [&]() {
        setFlags(ownFlags);
        topics = topicsBefore;
        for (int i = 0; i < topics.size(); ++i)
            topics.at(i)->setFlags(topicFlags.at(i));
        return false;
    };

    if (!TDataRecord::save(result, query))
        return restore();
    // Goes backwards because removeAt shifts the later entries; going forwards, the topic after a
    // removed one would be skipped.
    for (int i = topics.size() - 1; i >= 0; --i) {
        if (!topics.at(i)->deleted)
            continue;
        if (!topics.at(i)->save(result, query))
            return restore();
        topics.removeAt(i);
    }
    for (const TTopicPtr &t : qAsConst(topics))
        if (!t->save(result, query))
            return restore();
    // The links come last, when the rows of the group and the topics they name have been written.
    if (!links.save(result, query))
        return restore();
    return true;
}

QString TTopicGroup::keyText() const
{
    return QStringLiteral("%1,%2").arg(appNum).arg(groupNum);
}

QString TTopicGroup::tableName() const
{
    return QStringLiteral("G_GROUPS");
}

void TTopicGroup::bindValues(TSqlQuery &query, bool keyOnly)
{
    query.bindInt(QStringLiteral(":APP_NUM"), appNum);
    query.bindInt(QStringLiteral(":GROUP_NUM"), groupNum);
    if (keyOnly)
        return;
    // a supplied group keeps its stored names; the shown ones may be translations
    query.bindString(QStringLiteral(":GROUP_NAME"), customGroup ? groupName : storedGroupName);
    query.bindString(QStringLiteral(":GROUP_NAME_FORMATTED"), customGroup ? groupNameFormatted : storedGroupNameFormatted);
    query.bindString(QStringLiteral(":RESOURCE_PREFIX"), resourcePrefix);
    query.bindBool(QStringLiteral(":CUSTOM_GROUP"), customGroup);
    query.bindInt(QStringLiteral(":GROUP_INDEX"), groupIndex);
}

void TTopicGroup::readRecord(const TSqlQuery &query)
{
    appNum = query.valueInt(QStringLiteral("APP_NUM"));
    groupNum = query.valueInt(QStringLiteral("GROUP_NUM"));
    // Both copies start out equal; the shown name may be replaced afterwards, while the stored one
    // stays for bindValues.
    storedGroupName = groupName = query.valueString(QStringLiteral("GROUP_NAME"));
    storedGroupNameFormatted = groupNameFormatted =
        query.valueString(QStringLiteral("GROUP_NAME_FORMATTED"));
    resourcePrefix = query.valueString(QStringLiteral("RESOURCE_PREFIX"));
    customGroup = query.valueBool(QStringLiteral("CUSTOM_GROUP"));
    groupIndex = query.valueInt(QStringLiteral("GROUP_INDEX"));
}

QString TTopicGroup::validationError() const
{
    if (groupName.trimmed().isEmpty())
        return QCoreApplication::translate("TTopicGroup", "Each group must have a name!");
    return QString();
}

QString TTopicGroup::menuText() const
{
    QString text = groupNameFormatted.toUpper();
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    text.replace(QLatin1Char('^'), QLatin1Char(' '));
    return text;
}

QColor TTopicGroup::colour() const
{
    static const char *const colours[8] = {"#66cc00", "#019775", "#3399ff", "#08b89d",
                                           "#f05a67", "#e24830", "#f7941e", "#edc050"};
    // groupIndex counts from 1, so 1 takes the first colour and 8 the last. The initial 0 and
    // anything outside 1 to 8 give grey.
    if (groupIndex >= 1 && groupIndex <= 8)
        return QColor(QLatin1String(colours[groupIndex - 1]));
    return QColor(QStringLiteral("#d0d0d0"));
}

// Searches the links, so the result is a position in links and must not be used as an index into
// topics.
int TTopicGroup::indexOfTopic(int topicNum) const
{
    for (int i = 0; i < links.size(); ++i)
        if (links.at(i)->topicNum == topicNum)
            return i;
    return -1;
}

int TTopicGroup::maxTopicIndex() const
{
    // A group without links gives 0, so one more than the result is a free place in either case.
    int result = 0;
    for (const TTopicGroupLink *link : links)
        result = qMax(result, link->topicIndex);
    return result;
}

int TTopicGroup::nameMaxChars(const QSqlDatabase &db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("G_GROUPS"), QStringLiteral("GROUP_NAME"));
}

int TTopicGroupList::indexOf(int appNum, int groupNum) const
{
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i)->appNum == appNum && items.at(i)->groupNum == groupNum)
            return i;
    return -1;
}

int TTopicGroupList::indexOfOtherName(int appNum, int groupNum, const QString &name) const
{
    for (int i = 0; i < items.size(); ++i) {
        const TTopicGroup *g = items.at(i);
        // A group is another one as soon as either part of the key differs: 1,2 and 2,2 share a
        // group number but are two groups. Deleted groups do not hold their names.
        if ((g->appNum != appNum || g->groupNum != groupNum) && !g->deleted
            && g->groupName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
