/*
 * Gathers the level numbers of a set of levels and the tables they read, fetches all their rows in
 * one request and then hands out the rows of one level and table at a time. Calls go in the order
 * addLevel, fetch, query: addLevel builds the comma-separated numbers and the table lists, fetch
 * turns them into a request and stores the answer in reply, and query decodes from reply without a
 * further request. The request runs on the local content database, through the cloud driver or on
 * the batch's own connection. Table names are checked against the connection's schema before they
 * are sent.
 */
#include "drills/topiclevelbatch.h"

#include <QRegularExpression>
#include <QSqlDriver>

#include "database/clouddriver.h"
#include "database/cloudresult.h"
#include "database/schemacache.h"
#include "database/sqlquery.h"

namespace {

// The tables go in together or not at all, so the first name can stand for the whole group when
// looking for duplicates.
struct TSubTableGroup {
    QList<int> topics;
    QStringList tables;
};

// Both ends are included: span(112, 115) gives 112, 113, 114, 115.
QList<int> span(int from, int to)
{
    QList<int> list;
    for (int i = from; i <= to; ++i)
        list << i;
    return list;
}

const QList<TSubTableGroup> &subTableGroups()
{
    // A topic may stand in several groups and gets the tables of each, in this order: 124 gets
    // L_CHORD and L_CHORD_CONTEXT, then L_CONTROLLER, then L_KEY.
    static const QList<TSubTableGroup> groups = {
        {{137, 218}, {"L_CAD_NAME", "L_CAD_NUMBER"}},
        {{124, 127, 134, 211, 212, 215, 216, 220, 240}, {"L_CHORD", "L_CHORD_CONTEXT"}},
        {{133}, {"L_CONCEPT"}},
        {span(112, 115) + QList<int>{124, 127} + span(202, 207) + QList<int>{211, 212, 215, 216, 244, 245},
         {"L_CONTROLLER"}},
        {{121, 129}, {"L_DURATION"}},
        {{146}, {"L_DRUSTI_PATTERN"}},
        {{128, 157, 158, 213, 219, 248, 249},
         {"L_HARMONY_CHORD", "L_HARMONY_APPCHORD", "L_HARMONY_CAD_INTERNAL", "L_HARMONY_CAD_FINAL",
          "L_HARMONY_VOCAB"}},
        {{147}, {"L_GUITAR_SYMBOL"}},
        {span(142, 145) + QList<int>{151}, {"L_INSTRUMENT"}},
        {QList<int>{114} + span(201, 203) + QList<int>{208}, {"L_INTERVAL"}},
        {QList<int>{111, 113, 114} + span(123, 125) + QList<int>{127, 134, 211, 212, 215, 216, 220, 240},
         {"L_KEY"}},
        {{217}, {"L_JAZHARMONY_PROG"}},
        {{130, 234, 244, 245, 247}, {"L_MELODY_TONALITY", "L_MELODY_SCADEG", "L_MELODY_NOTESET"}},
        {QList<int>{122, 126, 155} + span(221, 223) + QList<int>{226, 243, 246},
         {"L_RHYTHM_TIME", "L_RHYTHM_NOTE", "L_RHYTHM_FRAGMENT"}},
        {{152}, {"L_ORNAMENT"}},
        {{156}, {"L_POLRHY_PATTERN"}},
        {QList<int>{112, 115} + span(204, 207), {"L_SCALE"}},
        {{131}, {"L_SYMBOL"}},
        {{132}, {"L_TERM"}},
        {{116}, {"V_CHOSCAREL_RELATION"}},
        {{117}, {"V_SCAHOMKEY_L"}},
    };
    return groups;
}

} // namespace

// Appends to a list shared by the topics of a batch, so a table that an earlier topic brought in
// is not added again.
void addTopicSubTables(int topicNum, QStringList &tables)
{
    if (!tables.contains(QStringLiteral("L_CONTENT_QUESTION")))
        tables.append(QStringLiteral("L_CONTENT_QUESTION"));
    for (const TSubTableGroup &g : subTableGroups()) {
        const bool isControllerGroup = g.tables.first() == QLatin1String("L_CONTROLLER");
        // School topics and the supplied library topic 250 are generic topics,
        // whose levels keep their answer devices in L_CONTROLLER.
        const bool generic = topicNum >= 1000000 || topicNum == 250;
        if (!g.topics.contains(topicNum) && !(isControllerGroup && generic))
            continue;
        if (tables.contains(g.tables.first()))
            continue;
        tables.append(g.tables);
    }
}

TTopicLevelBatch::TTopicLevelBatch(const QSqlDatabase &db, QObject *parent)
    : QObject(parent), database(db)
{
}

TTopicLevelBatch::~TTopicLevelBatch() = default;

void TTopicLevelBatch::addLevel(int levelNum, int topicNum, const QString &levelTable)
{
    // A single level numbered 1000000 or above keeps the whole batch off the local content
    // database in fetch.
    if (levelNum >= 1000000)
        allSupplied = false;
    if (!levelNums.isEmpty())
        levelNums += QLatin1Char(',');
    levelNums += QString::number(levelNum);
    // The level table is recorded in both lists: tables is what gets requested, while levelTables
    // marks the names whose absence is an error and not just a table to leave out.
    if (!levelTable.isEmpty() && !tables.contains(levelTable)) {
        tables.append(levelTable);
        levelTables.append(levelTable);
    }
    addTopicSubTables(topicNum, tables);
}

// The pattern has no lower-case letters, so callers pass the name in upper case. A connection
// without a schema knows no tables.
bool TTopicLevelBatch::isKnownTable(const QSqlDatabase &db, const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        return false;
    TConnectionSchema *schema = TSqlQuery::schemaOf(db);
    return schema && schema->table(name);
}

bool TTopicLevelBatch::runRequest(TTaskResult &result, const QSqlDatabase &db)
{
    // Only plain names of known tables go into the statements. A link table
    // this database does not have yet is left out; its reads then fail.
    QStringList requested;
    for (const QString &table : qAsConst(tables)) {
        if (isKnownTable(db, table.toUpper()))
            requested.append(table);
        else if (levelTables.contains(table))
            return result.set(tr("Invalid level table name %1").arg(table), TTaskResult::etInvalidRequest);
    }
    QDomDocument request;
    QDomElement element = request.createElement(QStringLiteral("request"));
    element.setAttribute(QStringLiteral("level_nums"), levelNums);
    element.setAttribute(QStringLiteral("topic_tables"), requested.join(QLatin1Char(',')));
    request.appendChild(element);
    reply = QDomDocument();
    // QDomElement is a handle into its document, so what the driver adds to response ends up in
    // reply.
    QDomElement response = reply.createElement(QStringLiteral("response"));
    reply.appendChild(response);
    result = THttpIBase::Driver::topicLevelsRequest(element, response, db);
    return result.isOk();
}

bool TTopicLevelBatch::fetch(TTaskResult &result, bool useLocalContent)
{
    // Drops the rows of an earlier fetch, so that query cannot serve them if this one fails.
    reply = QDomDocument();
    auto *cloud = qobject_cast<THttpIBase::Driver *>(database.driver());
    // Tested before the cloud driver: supplied levels are read locally even on a cloud connection.
    if (useLocalContent && allSupplied) {
        QSqlDatabase local = QSqlDatabase::database(QStringLiteral("korvun5local"), true);
        return runRequest(result, local);
    }
    if (cloud) {
        // The cloud path checks just the level tables here and sends the link tables unfiltered,
        // unlike runRequest.
        for (const QString &table : qAsConst(levelTables)) {
            if (!isKnownTable(database, table.toUpper()))
                return result.set(tr("Invalid level table name %1").arg(table),
                                  TTaskResult::etInvalidRequest);
        }
        result = cloud->topicLevels(*this);
        return result.isOk();
    }
    return runRequest(result, database);
}

bool TTopicLevelBatch::query(TTaskResult &result, TSqlQuery &out, int levelNum, const QString &table)
{
    const QDomElement element = reply.documentElement().firstChildElement(table);
    if (element.isNull())
        return result.set(tr("Table name %1 not found in results").arg(table),
                          TTaskResult::etInvalidServerResponse);
    // Decoded rows need a driver object; they are served from memory.
    static THttpIBase::Driver *rowDriver = new THttpIBase::Driver;
    auto *set = new THttpIBase::Result(rowDriver);
    set->setSelect(true);
    // When decoding fails no query has taken the result set over yet, so it is freed here and out
    // stays as it was.
    if (!THttpIBase::Driver::decodeSelect(result, set, element, 0, QVariant(levelNum))) {
        delete set;
        return false;
    }
    set->setActive(true);
    out = TSqlQuery(set);
    return true;
}
