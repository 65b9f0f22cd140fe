/*
 * Moves topics between rows of G_TOPICS and TTopic objects, and searches lists of topics.
 * TTopicFieldIndexes holds the column positions of a query result, and readRecord uses them to
 * turn a row into a topic, with defaults for absent columns. In the other direction save wraps the
 * base record's save and also keeps the topic's G_TOPIC_LINK rows, while bindValues supplies the
 * parameters. Names are held twice, as stored and as shown, and customTopic decides which of the
 * two is written.
 */
#include "drills/topic.h"

#include <QCoreApplication>
#include <QSqlRecord>

#include "database/contenttext.h"
#include "database/sqlquery.h"

// A column the query did not select gets -1, which textAt, intAt and boolAt turn into a default,
// so a result lacking some of these columns can still be read. The positions fit only results with
// the same column order as r.
void TTopicFieldIndexes::locate(const QSqlRecord &r)
{
    topicNum = r.indexOf(QStringLiteral("TOPIC_NUM"));
    topicName = r.indexOf(QStringLiteral("TOPIC_NAME"));
    topicNameFormatted = r.indexOf(QStringLiteral("TOPIC_NAME_FORMATTED"));
    drumNeeded = r.indexOf(QStringLiteral("DRUM_NEEDED"));
    metronomeNeeded = r.indexOf(QStringLiteral("METRONOME_NEEDED"));
    defaultTempoComp = r.indexOf(QStringLiteral("DEFAULT_TEMPO_COMP"));
    defaultTempoSimp = r.indexOf(QStringLiteral("DEFAULT_TEMPO_SIMP"));
    databaseName = r.indexOf(QStringLiteral("DATABASE_NAME"));
    replays = r.indexOf(QStringLiteral("REPLAYS"));
    replays2 = r.indexOf(QStringLiteral("REPLAYS_2"));
    expandDrillForm = r.indexOf(QStringLiteral("EXPAND_DRILL_FORM"));
    expandResultForm = r.indexOf(QStringLiteral("EXPAND_RESULT_FORM"));
    usesComplexScoring = r.indexOf(QStringLiteral("USES_COMPLEX_SCORING"));
    customTopic = r.indexOf(QStringLiteral("CUSTOM_TOPIC"));
    singing = r.indexOf(QStringLiteral("SINGING"));
    defaultMarks = r.indexOf(QStringLiteral("DEFAULT_MARKS"));
    rangeType = r.indexOf(QStringLiteral("DEFAULT_RANGE_TYPE"));
    rangeStart = r.indexOf(QStringLiteral("DEFAULT_RANGE_START"));
    rangeFinish = r.indexOf(QStringLiteral("DEFAULT_RANGE_FINISH"));
}

TTopic::TTopic(int number) : topicNum(number) {}

TTopic::~TTopic() = default;

QString TTopic::keyText() const
{
    return QStringLiteral("%1").arg(topicNum);
}

QString TTopic::tableName() const
{
    return QStringLiteral("G_TOPICS");
}

void TTopic::bindValues(TSqlQuery &query, bool keyOnly)
{
    query.bindInt(QStringLiteral(":TOPIC_NUM"), topicNum);
    if (keyOnly)
        return;
    // A topic that is not custom writes back the names it was read with, so a changed topicName
    // reaches the database only when customTopic is set.
    query.bindString(QStringLiteral(":TOPIC_NAME"), customTopic ? topicName : storedTopicName);
    query.bindString(QStringLiteral(":TOPIC_NAME_FORMATTED"),
                     customTopic ? topicNameFormatted : storedTopicNameFormatted);
    query.bindBool(QStringLiteral(":DRUM_NEEDED"), drumNeeded);
    query.bindBool(QStringLiteral(":METRONOME_NEEDED"), metronomeNeeded);
    query.bindInt(QStringLiteral(":DEFAULT_TEMPO_COMP"), defaultTempoComp);
    query.bindInt(QStringLiteral(":DEFAULT_TEMPO_SIMP"), defaultTempoSimp);
    query.bindString(QStringLiteral(":DATABASE_NAME"), databaseName);
    query.bindBool(QStringLiteral(":REPLAYS"), replays);
    query.bindBool(QStringLiteral(":REPLAYS_2"), replays2);
    query.bindBool(QStringLiteral(":EXPAND_DRILL_FORM"), expandDrillForm);
    query.bindBool(QStringLiteral(":EXPAND_RESULT_FORM"), expandResultForm);
    query.bindBool(QStringLiteral(":USES_COMPLEX_SCORING"), usesComplexScoring);
    query.bindBool(QStringLiteral(":CUSTOM_TOPIC"), customTopic);
    query.bindBool(QStringLiteral(":SINGING"), singing);
    query.bindInt(QStringLiteral(":DEFAULT_MARKS"), defaultMarks);
    query.bindString(QStringLiteral(":DEFAULT_RANGE_TYPE"), defaultRange.voiceRangeName());
    // Only kind 1 carries notes of its own, written as N and the MIDI number: a low note of 60
    // becomes "N60". Other kinds bind empty texts, so that notes of an earlier range do not stay
    // in the row.
    if (defaultRange.rangeKind == 1) {
        query.bindString(QStringLiteral(":DEFAULT_RANGE_START"),
                         defaultRange.low.isNone() ? QString()
                                                   : QStringLiteral("N%1").arg(defaultRange.low.midiNote()));
        query.bindString(QStringLiteral(":DEFAULT_RANGE_FINISH"),
                         defaultRange.high.isNone() ? QString()
                                                    : QStringLiteral("N%1").arg(defaultRange.high.midiNote()));
    } else {
        query.bindString(QStringLiteral(":DEFAULT_RANGE_START"), QString());
        query.bindString(QStringLiteral(":DEFAULT_RANGE_FINISH"), QString());
    }
}

// Works in up to three steps on one query: drop the links of a deleted topic, let the base class
// write the row, insert the links of a new topic. It stops at the first failure and undoes nothing
// itself, so the caller has to roll back.
bool TTopic::save(TTaskResult &result, TSqlQuery &query)
{
    // Worked out before the base save, so that the choice rests on the state the topic came in
    // with, whatever that save does to the flags.
    const bool inserting = isNew && !deleted;
    // A deleted topic takes its level-table links with it, in the caller's transaction.
    if (deleted && !isNew) {
        if (!query.prepare(result, QStringLiteral("delete from G_TOPIC_LINK where TOPIC_NUM = :TOPIC_NUM")))
            return false;
        query.bindInt(QStringLiteral(":TOPIC_NUM"), topicNum);
        if (!query.exec(result))
            return false;
    }
    if (!TDataRecord::save(result, query))
        return false;
    // Links are written for a new topic only; a changed linkTables of an existing topic is not
    // stored here.
    if (!inserting || linkTables.isEmpty())
        return true;
    if (!query.prepareInsert(result, QStringLiteral("G_TOPIC_LINK"), true))
        return false;
    // The number is bound once for the whole loop, which relies on bound values staying in place
    // from one exec to the next.
    query.bindInt(QStringLiteral(":TOPIC_NUM"), topicNum);
    for (const TTopicLinkTable &link : qAsConst(linkTables)) {
        query.bindString(QStringLiteral(":LINK_TABLE_NAME"), link.tableName);
        if (!query.exec(result))
            return false;
    }
    return true;
}

static QString textAt(const TSqlQuery &query, int index)
{
    return index < 0 ? QString() : query.valueString(index);
}

// The fallback stands for an absent column only; a null in a column that is present gives whatever
// valueInt makes of it.
static int intAt(const TSqlQuery &query, int index, int fallback = 0)
{
    return index < 0 ? fallback : query.valueInt(index);
}

static bool boolAt(const TSqlQuery &query, int index)
{
    return index >= 0 && query.valueBool(index);
}

void readTopicRange(TPitchRange &range, const QString &type, const QString &start,
                    const QString &finish)
{
    // Starts from kind 0 without notes, so nothing of the range passed in survives an unknown type
    // or an empty note.
    range.low = TPitch();
    range.high = TPitch();
    range.rangeKind = 0;
    // The lookup sets rangeKind through the range besides telling whether it knew the name, so the
    // kind can only be tested after the call.
    if (!range.voiceRangeIndexOfName(type.trimmed()) || range.rangeKind == 3)
        range.rangeKind = 0;
    // Notes beside any other kind are ignored, which matches bindValues writing them for kind 1
    // alone.
    if (range.rangeKind == 1) {
        if (!start.trimmed().isEmpty())
            range.low = TPitch::fromText(start.trimmed());
        if (!finish.trimmed().isEmpty())
            range.high = TPitch::fromText(finish.trimmed());
    }
}

// The indexes must have been located on this query's record, or values land in the wrong members.
void TTopic::readRecord(const TSqlQuery &query, const TTopicFieldIndexes &f)
{
    topicNum = intAt(query, f.topicNum);
    storedTopicName = textAt(query, f.topicName);
    storedTopicNameFormatted = textAt(query, f.topicNameFormatted);
    topicName = storedTopicName;
    topicNameFormatted = storedTopicNameFormatted;
    drumNeeded = boolAt(query, f.drumNeeded);
    metronomeNeeded = boolAt(query, f.metronomeNeeded);
    defaultTempoComp = intAt(query, f.defaultTempoComp);
    defaultTempoSimp = intAt(query, f.defaultTempoSimp);
    // This names the topic's level table. The trimmed upper-case form is also what a later save
    // writes back.
    databaseName = textAt(query, f.databaseName).trimmed().toUpper();
    replays = boolAt(query, f.replays);
    replays2 = boolAt(query, f.replays2);
    expandDrillForm = boolAt(query, f.expandDrillForm);
    expandResultForm = boolAt(query, f.expandResultForm);
    usesComplexScoring = boolAt(query, f.usesComplexScoring);
    customTopic = boolAt(query, f.customTopic);
    singing = boolAt(query, f.singing);
    // The fallback equals the member's initial value, so a result without this column gives the
    // same marks as a fresh topic.
    defaultMarks = intAt(query, f.defaultMarks, 5);
    readTopicRange(defaultRange, textAt(query, f.rangeType), textAt(query, f.rangeStart),
                   textAt(query, f.rangeFinish));
}

QString TTopic::validationError() const
{
    if (topicName.trimmed().isEmpty())
        return QCoreApplication::translate("TTopic", "Each topic must have a name!");
    return QString();
}

QString TTopic::menuText() const
{
    // Makes plain text of the formatted name: "A&&B^C" becomes "A&B C".
    QString text = topicNameFormatted;
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    text.replace(QLatin1Char('^'), QLatin1Char(' '));
    return text;
}

int TTopic::newTopicNum(TTaskResult &result, const QSqlDatabase &db)
{
    TSqlQuery query(db);
    return query.getTableKey(result, QStringLiteral("G_TOPICS"));
}

int TTopic::nameMaxChars(const QSqlDatabase &db)
{
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("G_TOPICS"), QStringLiteral("TOPIC_NAME"));
}

// Serves as a test for duplicate names: the topic's own number is skipped, so it cannot clash with
// itself, and a deleted topic no longer holds its name. Case is ignored, but the name is compared
// untrimmed. -1 means the name is free.
int indexOfOtherTopicName(const TTopicPtrList &topics, int topicNum, const QString &name)
{
    for (int i = 0; i < topics.size(); ++i) {
        const TTopicPtr &t = topics.at(i);
        if (t && t->topicNum != topicNum && !t->deleted
            && t->topicName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Unlike indexOfOtherTopicName, this also finds topics marked as deleted.
int indexOfTopicNumber(const TTopicPtrList &topics, int topicNum)
{
    for (int i = 0; i < topics.size(); ++i)
        if (topics.at(i) && topics.at(i)->topicNum == topicNum)
            return i;
    return -1;
}

QList<QPair<int, QString>> topicNumberNames(const TTopicPtrList &topics)
{
    // The list must hold no null pointers here, whereas the two searches above skip them.
    QList<QPair<int, QString>> names;
    for (const TTopicPtr &t : topics)
        names.append(qMakePair(t->topicNum, t->topicNameFormatted));
    return names;
}

int contentColumnOfContext(const char *context)
{
    // The match is exact, including case, and the result is an index for contentColumnContext.
    for (int i = 0; i < CONTENT_COLUMN_COUNT; ++i)
        if (qstrcmp(contentColumnContext(i), context) == 0)
            return i;
    return -1;
}
