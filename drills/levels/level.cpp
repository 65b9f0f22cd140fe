/*
 * Loads, checks, copies and reorders the levels of G_LEVEL and searches lists of them. A read
 * finds the column positions once per query and passes them to readRecord for each row, which
 * keeps the source texts beside the displayed ones, so a translated level of a supplied syllabus
 * can be bound without writing the translation back. Copies and moves are done by stored
 * procedures in the database and do not touch loaded lists. TLevelList changes its levels in
 * memory, and saving them is left to the caller.
 */
#include "drills/levels/level.h"

#include <QCoreApplication>
#include <QSqlRecord>

#include "database/contenttext.h"
#include "database/sqlquery.h"
#include "drills/topic.h"

// A column the query lacks gets -1, which readRecord turns into a default value instead of an
// error. The positions hold just for records of the same query.
void TLevelFieldIndexes::locate(const QSqlRecord &r)
{
    levelDefNum = r.indexOf(QStringLiteral("LEVEL_DEF_NUM"));
    syllabusNum = r.indexOf(QStringLiteral("SYLLABUS_NUM"));
    userNum = r.indexOf(QStringLiteral("USER_NUM"));
    topicNum = r.indexOf(QStringLiteral("TOPIC_NUM"));
    levelSeqNum = r.indexOf(QStringLiteral("LEVEL_SEQ_NUM"));
    levelName = r.indexOf(QStringLiteral("LEVEL_NAME"));
    levelDesc = r.indexOf(QStringLiteral("LEVEL_DESC"));
    testOnly = r.indexOf(QStringLiteral("TEST_ONLY"));
    useContentPercentage = r.indexOf(QStringLiteral("USE_CONTENT_PERCENTAGE"));
    isDeprecated = r.indexOf(QStringLiteral("IS_DEPRECATED"));
}

QString TLevel::keyText() const
{
    return QStringLiteral("%1").arg(levelDefNum);
}

QString TLevel::tableName() const
{
    return QStringLiteral("G_LEVEL");
}

void TLevel::bindValues(TSqlQuery &query, bool keyOnly)
{
    // The key is bound in both cases; with keyOnly the statement needs no other placeholder
    // filled.
    query.bindInt(QStringLiteral(":LEVEL_DEF_NUM"), levelDefNum);
    if (keyOnly)
        return;
    query.bindInt(QStringLiteral(":SYLLABUS_NUM"), syllabusNum, true, 0);
    query.bindInt(QStringLiteral(":USER_NUM"), userNum, true, 0);
    query.bindInt(QStringLiteral(":TOPIC_NUM"), topicNum);
    query.bindInt(QStringLiteral(":LEVEL_SEQ_NUM"), levelSeqNum);
    query.bindBool(QStringLiteral(":TEST_ONLY"), testOnly);
    query.bindInt(QStringLiteral(":USE_CONTENT_PERCENTAGE"), useContentPercentage);
    query.bindBool(QStringLiteral(":IS_DEPRECATED"), isDeprecated);
    const bool supplied = syllabusNum < 1000000; // a supplied syllabus keeps its source texts
    // At 999999 the source text is bound and a changed levelName is not; from 1000000 on levelName
    // itself is bound.
    query.bindString(QStringLiteral(":LEVEL_NAME"), supplied ? storedLevelName : levelName);
    query.bindString(QStringLiteral(":LEVEL_DESC"), supplied ? storedLevelDesc : levelDesc);
}

void TLevel::readRecord(const TSqlQuery &q, const TLevelFieldIndexes &f, bool translate)
{
    // A missing column reads as 0, except for the key below, which becomes -1 so that it cannot
    // pass for a real number.
    auto intAt = [&q](int i) { return i < 0 ? 0 : q.valueInt(i); };
    levelDefNum = f.levelDefNum < 0 ? -1 : q.valueInt(f.levelDefNum);
    syllabusNum = intAt(f.syllabusNum);
    userNum = intAt(f.userNum);
    topicNum = intAt(f.topicNum);
    levelSeqNum = intAt(f.levelSeqNum);
    // Both copies start out equal, so without translate the displayed name is the source text.
    storedLevelName = levelName = f.levelName < 0 ? QString() : q.valueString(f.levelName);
    storedLevelDesc = levelDesc = f.levelDesc < 0 ? QString() : q.valueString(f.levelDesc);
    testOnly = f.testOnly >= 0 && q.valueBool(f.testOnly);
    useContentPercentage = intAt(f.useContentPercentage);
    isDeprecated = f.isDeprecated >= 0 && q.valueBool(f.isDeprecated);
    if (translate)
        translateTexts();
}

void TLevel::translateTexts()
{
    // Static, so the context is looked up on the first call and the result serves all levels.
    static const int nameColumn = contentColumnOfContext("g_level.level_name");
    static const int descColumn = contentColumnOfContext("g_level.level_desc");
    // Starts from the stored text, so calling this again does not translate a translation.
    levelName = translateContentText(nameColumn, storedLevelName);
    levelDesc = translateContentText(descColumn, storedLevelDesc);
}

bool TLevel::read(TTaskResult &result, const QSqlDatabase &db, int levelNum, bool translate)
{
    TSqlQuery q(db);
    if (!q.prepare(result, QStringLiteral("select * from G_LEVEL where LEVEL_DEF_NUM = :LEVEL_DEF_NUM")))
        return false;
    q.bindInt(QStringLiteral(":LEVEL_DEF_NUM"), levelNum);
    if (!q.exec(result))
        return false;
    // A missing level is an error, and the fields of this object then keep their old values.
    if (!q.next())
        return result.set(QCoreApplication::translate("TLevel", "Level %1 not on file").arg(levelNum),
                          TTaskResult::etGeneralError);
    TLevelFieldIndexes f;
    f.locate(q.record());
    readRecord(q, f, translate);
    return true;
}

QString TLevel::validationError(const QSqlDatabase &db) const
{
    if (levelName.trimmed().isEmpty())
        return QCoreApplication::translate("TLevel", "Each level must have a name!");
    // A limit of 0 or less switches the length check off. With a limit of 200, a description of
    // 212 characters is reported as 12 too many.
    const int maxChars = descriptionMaxChars(db);
    if (maxChars > 0 && levelDesc.size() > maxChars)
        return QCoreApplication::translate(
                   "TLevel", "Your level description is too long - you have %1 characters too many.")
            .arg(levelDesc.size() - maxChars);
    return QString();
}

int TLevel::nameMaxChars(const QSqlDatabase &db)
{
    // Zero means not looked up yet, so a lookup that gives 0 is repeated on the next call. Any
    // other result is kept for the whole run, whichever database is passed later.
    static int kept = 0;
    if (kept == 0)
        kept = TSqlQuery::fieldMaxChars(db, QStringLiteral("G_LEVEL"), QStringLiteral("LEVEL_NAME"));
    return kept;
}

int TLevel::descriptionMaxChars(const QSqlDatabase &db)
{
    static int kept = 0;
    if (kept == 0)
        kept = TSqlQuery::fieldMaxChars(db, QStringLiteral("G_LEVEL"), QStringLiteral("LEVEL_DESC"));
    return kept;
}

int TLevel::newLevelNum(TTaskResult &result, const QSqlDatabase &db)
{
    TSqlQuery q(db);
    const int key = q.getTableKey(result, QStringLiteral("G_LEVEL"));
    // Folds every key below 1 into -1, which the copy functions hand straight back as their own
    // failure value.
    return key < 1 ? -1 : key;
}

int TLevel::copyLevel(TTaskResult &result, int sourceNum, int newSeqNum, const QSqlDatabase &db)
{
    // The new number is fetched before the copy and passed to the procedure, so it can be returned
    // without reading anything back.
    const int newNum = newLevelNum(result, db);
    if (newNum < 1)
        return newNum;
    TSqlQuery q(db);
    if (!q.prepare(result, QStringLiteral("execute procedure PROC_LEVEL_COPY(:LEVEL_DEF_NUM,:NEW_SEQ_NUM,:NEW_DEF_NUM)")))
        return -1;
    q.bindInt(QStringLiteral(":LEVEL_DEF_NUM"), sourceNum);
    q.bindInt(QStringLiteral(":NEW_SEQ_NUM"), newSeqNum);
    q.bindInt(QStringLiteral(":NEW_DEF_NUM"), newNum);
    return q.exec(result) ? newNum : -1;
}

int TLevel::copyLevelToSyllabus(TTaskResult &result, int sourceNum, int newSeqNum, int syllabusNum,
                                const QString &name, const QSqlDatabase &db)
{
    const int newNum = newLevelNum(result, db);
    if (newNum < 1)
        return newNum;
    // Works like copyLevel but also gives the procedure the target syllabus and the name of the
    // copy; -1 again stands for failure, with the reason in result.
    TSqlQuery q(db);
    if (!q.prepare(result, QStringLiteral("execute procedure PROC_LEVEL_COPY_TO_SYLLABUS(:LEVEL_DEF_NUM,"
                                          ":NEW_SEQ_NUM,:NEW_DEF_NUM,:NEW_SYLLABUS_NUM,:NEW_LEVEL_NAME)")))
        return -1;
    q.bindInt(QStringLiteral(":LEVEL_DEF_NUM"), sourceNum);
    q.bindInt(QStringLiteral(":NEW_SEQ_NUM"), newSeqNum);
    q.bindInt(QStringLiteral(":NEW_DEF_NUM"), newNum);
    q.bindInt(QStringLiteral(":NEW_SYLLABUS_NUM"), syllabusNum);
    q.bindString(QStringLiteral(":NEW_LEVEL_NAME"), name);
    return q.exec(result) ? newNum : -1;
}

static bool runMove(TTaskResult &result, const char *procedure, int syllabusNum, int topicNum,
                    int seqNum, const QSqlDatabase &db)
{
    // A procedure name cannot be a bound parameter, so it is put into the statement text. Keep
    // passing literals here, as both callers do; the numbers are bound.
    TSqlQuery q(db);
    if (!q.prepare(result, QStringLiteral("execute procedure %1(:SYLLABUS_NUM,:TOPIC_NUM,:LEVEL_SEQ_NUM)")
                               .arg(QLatin1String(procedure))))
        return false;
    q.bindInt(QStringLiteral(":SYLLABUS_NUM"), syllabusNum);
    q.bindInt(QStringLiteral(":TOPIC_NUM"), topicNum);
    q.bindInt(QStringLiteral(":LEVEL_SEQ_NUM"), seqNum);
    return q.exec(result);
}

// Changes the order in the database only. A list loaded earlier keeps its old levelSeqNum values
// until it is read again.
bool TLevel::moveLevelDown(TTaskResult &result, int syllabusNum, int topicNum, int seqNum,
                           const QSqlDatabase &db)
{
    return runMove(result, "LEVEL_MOVEDOWN", syllabusNum, topicNum, seqNum, db);
}

bool TLevel::moveLevelUp(TTaskResult &result, int syllabusNum, int topicNum, int seqNum,
                         const QSqlDatabase &db)
{
    return runMove(result, "LEVEL_MOVEUP", syllabusNum, topicNum, seqNum, db);
}

TLevel *TLevelList::findNum(int levelNum) const
{
    return findByNum(levelNum);
}

QList<QPair<int, QString>> TLevelList::nameList() const
{
    QList<QPair<int, QString>> names;
    for (const TLevel *l : *this)
        names.append(qMakePair(int(l->levelDefNum), l->levelName));
    return names;
}

int TLevelList::maxSeqNum() const
{
    // An empty list gives 0, so adding 1 to the result yields a usable place there too.
    int result = 0;
    for (const TLevel *l : *this)
        result = qMax(result, int(l->levelSeqNum));
    return result;
}

int TLevelList::indexOfOtherName(int index) const
{
    // An index outside the list gives the same -1 as a name that is unique.
    if (index < 0 || index >= size())
        return -1;
    const QString name = at(index)->levelName;
    // Rows marked deleted stay in the list with their names, so they are skipped to free the name
    // for another level. Case is ignored: "Scales" and "scales" collide.
    for (int i = 0; i < size(); ++i)
        if (i != index && !at(i)->deleted && at(i)->levelName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TLevelList::indexOfName(const QString &name) const
{
    for (int i = 0; i < size(); ++i)
        if (!at(i)->deleted && at(i)->levelName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TLevelList::levelNumOfName(int topic, const QString &name) const
{
    // Looks within one topic, as the same name may occur in several, and returns the levelDefNum,
    // not a position in the list.
    for (const TLevel *l : *this)
        if (l->topicNum == topic && l->levelName.compare(name, Qt::CaseInsensitive) == 0)
            return l->levelDefNum;
    return -1;
}

int TLevelList::levelsFrom(TLevelList &output, int startLevelNum, int currentLevelNum) const
{
    // The output only borrows the levels, so it must not be used once they are deleted. It must
    // also be another list than this one, which the clear would empty.
    output.setOwnsItems(false);
    output.clear();
    const TLevel *start = findNum(startLevelNum);
    // An unknown start level falls back to sequence number 1.
    const int startSeq = start ? start->levelSeqNum : 1;
    int current = 0;
    for (TLevel *l : *this) {
        if (l->levelSeqNum < startSeq || l->testOnly)
            continue;
        // Taken before the add, so the size is the index the level is about to get. With sequence
        // numbers 1 to 5, a start at 3 and a test-only level 4, the output holds 3 and 5, and a
        // current level 5 gives 1. A current level that was filtered out gives 0, as does an empty
        // output.
        if (l->levelDefNum == currentLevelNum)
            current = output.size();
        output.add(l);
    }
    return current;
}

// Expects the levels of one topic in sequence order, because the later rows are shifted without a
// look at their topic. Marking index 1 of 1, 2, 3, 4 leaves 1, 2, 2, 3, where the marked row keeps
// its 2. Call it once per row, as a second call would shift the others again.
void TLevelList::markDeleted(int index)
{
    if (index < 0 || index >= size())
        return;
    at(index)->deleted = true;
    // The later rows move up one place; they are saved so the database has no gap.
    for (int i = index + 1; i < size(); ++i) {
        at(i)->levelSeqNum -= 1;
        at(i)->modified = true;
    }
}

void TLevelList::translateTexts()
{
    for (TLevel *l : *this)
        l->translateTexts();
}

bool TLevelList::readSyllabusLevels(TTaskResult &result, const QSqlDatabase &db, int syllabus,
                                    bool translate)
{
    // The levels are created with new below, so the list has to own them.
    setOwnsItems(true);
    clear();
    TSqlQuery q(db);
    // Students' own levels are not part of the syllabus.
    if (!q.prepare(result, QStringLiteral("select * from G_LEVEL where SYLLABUS_NUM = :SYLLABUS_NUM"
                                          " and USER_NUM is null order by TOPIC_NUM, LEVEL_SEQ_NUM")))
        return false;
    q.bindInt(QStringLiteral(":SYLLABUS_NUM"), syllabus);
    if (!q.exec(result))
        return false;
    TLevelFieldIndexes f;
    f.locate(q.record());
    // A syllabus without levels is no error: the loop does not run and the list stays empty.
    while (q.next()) {
        auto *level = new TLevel;
        level->readRecord(q, f, translate);
        add(level);
    }
    return true;
}
