/*
 * Reads, checks and writes the settings a level has for its topic: a row in the topic's level
 * table, sub-level tables and the library questions in L_CONTENT_QUESTION. Derived classes supply
 * the topic's own part through check, readValues, bindValues and the sub-level hooks, which read
 * and write call in a fixed order. Reading draws on a TTopicLevelBatch, while writing is steered
 * by the modified flags and by comparing the library questions with the copy last read. Free
 * functions create settings for new levels and for levels without a row, and help with sub-level
 * tables.
 */
#include "drills/topiclevel.h"

#include <QSqlIndex>
#include <QSet>
#include <QSqlRecord>

#include <memory>

#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "core/taskresult.h"
#include "drills/levels/level.h"
#include "drills/registeredtopic.h"
#include "drills/topic.h"
#include "drills/topiclevelbatch.h"
#include "settings/programsettings.h"
#include "theory/notename.h"

TTopicLevel::TTopicLevel(QObject *parent) : QObject(parent) {}

TTopicLevel::~TTopicLevel() = default;

QString TTopicLevel::check()
{
    // Being an error text, this keeps a class without its own check from passing as valid, except
    // at 100 percent library content, where validationText does not call check.
    return tr("TopicLevel.check has not been overridden");
}

void TTopicLevel::bindValues(TSqlQuery &) {}

void TTopicLevel::setDefaults() {}

void TTopicLevel::readValues(const TSqlQuery &) {}

bool TTopicLevel::readSubLevels(TTaskResult &, TTopicLevelBatch &)
{
    // Success with nothing read, so that a topic without sub-level tables does not make read fail.
    return true;
}

bool TTopicLevel::writeSubLevels(TTaskResult &, const QSqlDatabase &)
{
    return true;
}

void TTopicLevel::setFromLevel(const TLevel &level)
{
    levelNum = level.levelDefNum;
    levelName = level.levelName;
    libraryPercentage = level.useContentPercentage;
}

void TTopicLevel::setTopic(const TTopic *topic)
{
    // The pointer is kept without ownership, so the topic must outlive this level. Call this
    // before read, whose setVoiceRange step looks at the range kind copied below. A null topic
    // gives number 0 and leaves the range as it was.
    m_topic = topic;
    topicNum = topic ? topic->topicNum : 0;
    if (topic) {
        startNoteRange.range.low = topic->defaultRange.low;
        startNoteRange.range.high = topic->defaultRange.high;
        startNoteRange.range.rangeKind = topic->defaultRange.rangeKind;
    }
}

void TTopicLevel::setVoiceRange(const TPitchRange &range)
{
    // Only kind 2 takes its notes from the range passed in; other kinds keep the notes they have.
    if (startNoteRange.range.rangeKind != 2)
        return;
    startNoteRange.range.low = range.low;
    startNoteRange.range.high = range.high;
}

bool TTopicLevel::read(TTaskResult &result, TTopicLevelBatch &batch, const QString &levelTable,
                       const TPitchRange &vocalRange)
{
    // An empty table name means the topic has no level row; its library questions and sub-levels
    // are still read.
    if (!levelTable.isEmpty()) {
        TSqlQuery q;
        if (!batch.query(result, q, levelNum, levelTable))
            return false;
        if (!q.next())
            return result.set(tr("Topic level record missing for key %1").arg(levelNum),
                              TTaskResult::etGeneralError);
        readValues(q);
    }
    if (!subLevelRead(result, batch, levelNum, QStringLiteral("L_CONTENT_QUESTION"),
                      QStringLiteral("QUESTION_NUM"), libraryQuestions))
        return false;
    // The copy is what isModified and write compare against, so it is taken straight after
    // reading.
    libraryQuestionsRead = libraryQuestions;
    if (!readSubLevels(result, batch))
        return false;
    setVoiceRange(vocalRange);
    // Comes last because it judges everything read above. An invalid level still counts as read;
    // the problem is only kept as a message.
    validationMessage = validationText(true);
    return true;
}

bool TTopicLevel::isModified() const
{
    // Library questions need no flag: they are compared with the copy last read or written, so an
    // edit that is taken back counts as no change, while a new order does count.
    return subLevelsModified || rowModified || modifiedMarker3 || modifiedMarker4
        || libraryQuestions != libraryQuestionsRead;
}

// Opens no transaction, so a caller that needs all parts or none must hold one. Each part clears
// its own flag once written, before any commit, which is why save keeps the old values.
bool TTopicLevel::write(TTaskResult &result, const QSqlDatabase &db, const QString &levelTable)
{
    // A level table name comes from a G_TOPICS row: it must be a plain name
    // of a table of the schema before it goes into a statement.
    if (rowModified && !levelTable.isEmpty() && !TTopicLevelBatch::isKnownTable(db, levelTable))
        return result.set(tr("Invalid level table name %1").arg(levelTable), TTaskResult::etInvalidRequest);
    TSqlQuery q(db);
    if (rowModified) {
        if (!levelTable.isEmpty()) {
            // update or insert: a level whose row is missing gets it, where an
            // update alone would write nothing
            if (!q.prepareInsert(result, levelTable, true)) {
                result.addContext(tr("Unable to prepare update on %1 key %2.").arg(levelTable).arg(levelNum));
                return false;
            }
            q.bindInt(QStringLiteral("LEVEL_DEF_NUM"), levelNum);
            // a table of the key alone has nothing more to bind
            if (db.record(levelTable).count() > db.primaryIndex(levelTable).count())
                bindValues(q);
            if (!q.exec(result)) {
                result.addContext(tr("Unable to execute update on %1 key %2.").arg(levelTable).arg(levelNum));
                return false;
            }
        }
        rowModified = false;
    }
    if (subLevelsModified) {
        if (!writeSubLevels(result, db))
            return false;
        subLevelsModified = false;
    }
    if (libraryQuestions != libraryQuestionsRead) {
        if (!writeLibraryQuestions(result, q, levelNum, libraryQuestionsRead.size(), libraryQuestions))
            return false;
        libraryQuestionsRead = libraryQuestions;
    }
    return true;
}

bool TTopicLevel::save(TTaskResult &result, const QSqlDatabase &db, const QString &levelTable)
{
    if (!isModified())
        return true;
    // what is still to be written when the save fails
    const bool row = rowModified;
    const bool subLevels = subLevelsModified;
    const QList<int> questionsRead = libraryQuestionsRead;
    // By the time the commit can fail, write has already cleared the flags. Without putting them
    // back, a second save would find nothing modified and the edits would never be stored.
    auto failed = [&]() {
        rowModified = row;
        subLevelsModified = subLevels;
        libraryQuestionsRead = questionsRead;
        return false;
    };
    TDbTransaction transaction(db);
    if (!write(result, db, levelTable))
        return failed();
    if (!transaction.commit(result)) {
        result.addContext(tr("Unable to commit update on %1 key %2.").arg(levelTable).arg(levelNum));
        return failed();
    }
    modifiedMarker3 = false;
    modifiedMarker4 = false;
    return true;
}

// Finds an existing level of the topic whose settings can serve as the start for a new one: the
// first of up to three, in syllabus and sequence order, that reads and validates. Deprecated
// levels and those using library content are left out. Null means no such level or a failure;
// writeNewLevelSettings takes null as a request for defaults.
std::unique_ptr<TTopicLevel> readNewLevelStart(TTaskResult &result, const QSqlDatabase &db,
                                               TRegisteredTopic &topic)
{
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = %1 and "
                                       "LEVEL_DEF_NUM < 1000000 and IS_DEPRECATED = 0 and "
                                       "USE_CONTENT_PERCENTAGE = 0 order by SYLLABUS_NUM, LEVEL_SEQ_NUM")
                            .arg(topic.topicNum)))
        return nullptr;
    QList<int> numbers;
    while (q.next() && numbers.size() < 3)
        numbers << q.valueInt(0);
    q.finish();
    if (numbers.isEmpty())
        return nullptr;
    TTopicLevelBatch batch(db);
    std::vector<std::unique_ptr<TTopicLevel>> candidates;
    for (int number : qAsConst(numbers)) {
        std::unique_ptr<TTopicLevel> candidate(topic.createLevel());
        if (!candidate)
            return nullptr;
        candidate->setTopic(&topic);
        candidate->levelNum = number;
        batch.addLevel(number, topic.topicNum, topic.databaseName);
        candidates.push_back(std::move(candidate));
    }
    // All candidates are added before this single fetch, since read below takes its rows from the
    // batch.
    if (!batch.fetch(result, programSettings()->cloudUsesLocalContent()))
        return nullptr;
    // Validation leaves out the test for library questions, as these are removed from the chosen
    // level anyway.
    for (auto &candidate : candidates)
        if (candidate->read(result, batch, topic.databaseName, TPitchRange())
            && candidate->validationText(false).isEmpty()) {
            // the level's own library questions stay with it
            candidate->libraryQuestions.clear();
            // Emptied along with the list itself, so that the two do not differ and the level does
            // not look modified.
            candidate->libraryQuestionsRead.clear();
            candidate->questionSequence.clear();
            // The loop variable refers to an element of the vector, so it has to be moved out
            // explicitly; the other candidates go with the vector.
            return std::move(candidate);
        }
    return nullptr;
}

bool writeNewLevelSettings(TTaskResult &result, const QSqlDatabase &db, TRegisteredTopic &topic,
                           const TLevel &level, bool withSubLevels, std::unique_ptr<TTopicLevel> start)
{
    std::unique_ptr<TTopicLevel> settings = std::move(start);
    if (settings) {
        // The start still carries the number of the level it was read from; without this the write
        // would go to that level's row instead of the new one.
        settings->setFromLevel(level);
    } else {
        settings.reset(topic.createLevel());
        // A topic that creates no level object has no settings to store, which counts as success.
        if (!settings)
            return true;
        settings->setTopic(&topic);
        settings->setFromLevel(level);
        // Runs after the topic and level are set, so defaults can build on them and are not
        // overwritten by them.
        settings->setDefaults();
    }
    // Nothing was edited, so the flag is set by hand; write would otherwise skip the row.
    settings->rowModified = true;
    settings->subLevelsModified = withSubLevels;
    // Equal lists make write pass over L_CONTENT_QUESTION, so no library questions are stored for
    // the new level.
    settings->libraryQuestionsRead = settings->libraryQuestions;
    return settings->write(result, db, topic.databaseName);
}

bool writeMissingLevelSettings(TTaskResult &result, const QSqlDatabase &db, TRegisteredTopic &topic,
                               const QList<TLevel *> &levels)
{
    const QString table = topic.databaseName;
    // An empty list has to stop here, because "in ()" is not valid in standard SQL.
    if (table.isEmpty() || levels.isEmpty())
        return true;
    // The name goes straight into the select below, so it is checked before that and not only in
    // write.
    if (!TTopicLevelBatch::isKnownTable(db, table))
        return result.set(TTopicLevel::tr("Invalid level table name %1").arg(table), TTaskResult::etInvalidRequest);
    QStringList numbers;
    for (const TLevel *level : levels)
        numbers << QString::number(level->levelDefNum);
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("select LEVEL_DEF_NUM from %1 where LEVEL_DEF_NUM in (%2)")
                            .arg(table, numbers.join(QLatin1Char(',')))))
        return false;
    QSet<int> present;
    while (q.next())
        present.insert(q.valueInt(0));
    q.finish();
    QList<const TLevel *> missing;
    for (const TLevel *level : levels)
        if (!present.contains(level->levelDefNum))
            missing << level;
    if (missing.isEmpty())
        return true;
    // The commit follows the last row, so a failure on one level leaves the rows before it
    // uncommitted.
    TDbTransaction transaction(db);
    // the row alone: sub-table rows the level has are kept
    for (const TLevel *level : qAsConst(missing))
        if (!writeNewLevelSettings(result, db, topic, *level, false))
            return false;
    return transaction.commit(result);
}

// The library share decides what is checked: at 0 only check counts, at 100 only the library
// questions, and at 50 both, with the text from check first. An empty result means valid.
QString TTopicLevel::validationText(bool requireLibrary)
{
    QString text;
    if (libraryPercentage < 100)
        text = check();
    if (requireLibrary && text.isEmpty() && libraryPercentage > 0 && libraryQuestions.isEmpty())
        text = tr("You must specify at least one library question.");
    return text;
}

QString TTopicLevel::messageText() const
{
    // A problem met while reading the note range takes precedence over the validation text.
    return startNoteRange.readMessage.isEmpty() ? validationMessage : startNoteRange.readMessage;
}

int indexOfTopicLevel(const QList<TTopicLevel *> &levels, int levelNum)
{
    for (int i = 0; i < levels.size(); ++i)
        if (levels.at(i) && levels.at(i)->levelNum == levelNum)
            return i;
    return -1;
}

bool subLevelRead(TTaskResult &result, TTopicLevelBatch &batch, int levelNum, const QString &table,
                  const QString &column, QList<int> &values)
{
    values.clear();
    TSqlQuery q;
    if (!batch.query(result, q, levelNum, table))
        return false;
    const int index = q.record().indexOf(column);
    // An unknown column is reported as an error, since an empty list would look like a level
    // without entries.
    if (index < 0) {
        result.setDatabaseError(QCoreApplication::translate("TTopicLevel", "subLevelRead: Unknown field %1 in table %2.")
                                    .arg(column, table),
                                QString());
        return false;
    }
    while (q.next())
        values.append(q.valueInt(index));
    return true;
}

bool subLevelWrite(TTaskResult &result, const QSqlDatabase &db, int levelNum, const QString &table,
                   const QString &column, const QList<int> &values)
{
    TSqlQuery q(db);
    return q.replaceLinks(result, table, QStringLiteral("LEVEL_DEF_NUM"), levelNum, column, values);
}

bool subLevelDelete(TTaskResult &result, const QSqlDatabase &db, int levelNum, const QString &table)
{
    TSqlQuery q(db);
    return q.deleteWhere(result, table, QStringLiteral("LEVEL_DEF_NUM"), levelNum);
}

bool readLibraryQuestions(TTaskResult &result, const QSqlDatabase &db, int levelNum,
                          QList<int> &questions)
{
    questions.clear();
    TSqlQuery q(db);
    // The order by sequence number makes list positions agree with the numbering in
    // writeLibraryQuestions.
    if (!q.exec(result, QStringLiteral("select QUESTION_NUM from L_CONTENT_QUESTION where level_def_num = %1 "
                                       "order by level_def_num, question_seq_num")
                            .arg(levelNum)))
        return false;
    while (q.next())
        questions.append(q.valueInt(0));
    return true;
}

// Overwrites or adds rows 1 to n, then deletes the surplus. Going from 5 questions to 3 writes
// rows 1 to 3 and deletes those above 3; going from 3 to 5 deletes nothing; an empty list writes
// nothing and deletes every row above 0. previousCount must cover the rows already in the table,
// or old ones can stay behind the new list.
bool writeLibraryQuestions(TTaskResult &result, TSqlQuery &query, int levelNum, int previousCount,
                           const QList<int> &questions)
{
    if (!questions.isEmpty()) {
        if (!query.prepareInsert(result, QStringLiteral("L_CONTENT_QUESTION"), true))
            return false;
        query.bindInt(QStringLiteral("LEVEL_DEF_NUM"), levelNum);
        for (int i = 0; i < questions.size(); ++i) {
            query.bindInt(QStringLiteral("QUESTION_SEQ_NUM"), i + 1);
            query.bindInt(QStringLiteral("QUESTION_NUM"), questions.at(i));
            if (!query.exec(result))
                return false;
        }
    }
    if (questions.size() < previousCount) {
        if (!query.exec(result, QStringLiteral("delete from L_CONTENT_QUESTION where LEVEL_DEF_NUM = %1 "
                                               "and QUESTION_SEQ_NUM > %2")
                                    .arg(levelNum)
                                    .arg(questions.size())))
            return false;
    }
    return true;
}
