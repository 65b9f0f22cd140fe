/*
 * Loads, edits and saves school classes together with their syllabus links, minimum levels and
 * topic settings. TClassList::load reads the classes with one query and the levels and topics with
 * a second, repairs a missing default syllabus in the database and sorts by name. The setters
 * change rows in memory and flag them as new, modified or deleted; TClass::save then writes the
 * class row first and its dependent rows after it. Class 1 is special: it is stored under a fixed
 * English name and shown under a translated one. The free functions near the end run stored
 * procedures that copy a class or clear its results.
 */
#include "courses/schoolclass.h"

#include "core/localetext.h"

#include "widgets/instruments/answerdevices.h"

#include <QSqlError>
#include <QSqlRecord>

#include <algorithm>

#include "core/utilities.h"
#include "database/dbtransaction.h"
#include "database/savesnapshot.h"
#include "database/sqlquery.h"
#include "theory/countries.h"

namespace {

// Given by load to a class whose own SYLLABUS_NUM is below 1.
const int DEFAULT_SYLLABUS = 15;

QString defaultClassName()
{
    return QStringLiteral("Default Class");
}

bool classNameLess(const TClass *a, const TClass *b)
{
    return TLocaleText::lessThan(a->CLASS_NAME, b->CLASS_NAME);
}

// The list 3, 8 becomes "3,8" for an SQL "in" condition. An empty list gives empty text, which
// would make "in ()" invalid, so load leaves the condition out in that case.
QString numberList(const QList<int> &numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return texts.join(QLatin1Char(','));
}

// Runs a procedure with its class numbers bound, never written into the text.
bool runProcedure(TTaskResult &result, QSqlDatabase db, const QString &sql, const QList<QPair<QString, int>> &numbers)
{
    // Stops at a failed prepare, before any value is bound. The names in numbers must match the
    // placeholders in sql, colon included.
    TSqlQuery q(db);
    if (!q.prepare(result, sql))
        return false;
    for (const auto &n : numbers)
        q.bindInt(n.first, n.second);
    return q.exec(result);
}

} // namespace

// ---- TClassLevel

QString TClassLevel::keyText() const
{
    // Class 5, topic 12 and syllabus 3 give "5,12,3"; the syllabus comes last, although find also
    // takes it last and the load query selects it before the topic.
    return QStringLiteral("%1,%2,%3").arg(CLASS_NUM).arg(TOPIC_NUM).arg(SYLLABUS_NUM);
}

QString TClassLevel::tableName() const
{
    return QStringLiteral("G_CLASSLEVELS");
}

void TClassLevel::bindValues(TSqlQuery &q, bool keyOnly)
{
    q.bindInt(QStringLiteral(":CLASS_NUM"), CLASS_NUM);
    q.bindInt(QStringLiteral(":TOPIC_NUM"), TOPIC_NUM);
    q.bindInt(QStringLiteral(":SYLLABUS_NUM"), SYLLABUS_NUM);
    // LEVEL_DEF_NUM is the one value outside the key, so a statement that names just the key
    // columns must not receive it.
    if (!keyOnly)
        q.bindInt(QStringLiteral(":LEVEL_DEF_NUM"), LEVEL_DEF_NUM);
}

// ---- TClassTopic

QString TClassTopic::keyText() const
{
    return QStringLiteral("%1,%2").arg(CLASS_NUM).arg(TOPIC_NUM);
}

QString TClassTopic::tableName() const
{
    return QStringLiteral("G_CLASSTOPIC");
}

void TClassTopic::bindValues(TSqlQuery &q, bool keyOnly)
{
    q.bindInt(QStringLiteral(":CLASS_NUM"), CLASS_NUM);
    q.bindInt(QStringLiteral(":TOPIC_NUM"), TOPIC_NUM);
    if (keyOnly)
        return;
    q.bindInt(QStringLiteral(":PERC_UP"), PERC_UP);
    q.bindInt(QStringLiteral(":PERC_DOWN"), PERC_DOWN);
    q.bindInt(QStringLiteral(":MIN_ATTEMPTED"), MIN_ATTEMPTED);
    q.bindBool(QStringLiteral(":TOPIC_ACTIVE"), TOPIC_ACTIVE);
    q.bindInt(QStringLiteral(":TIME_ALLOWED"), TIME_ALLOWED);
    q.bindInt(QStringLiteral(":NUMRETRIES"), NUMRETRIES);
}

// ---- Lists of child rows

int TClassLevelList::indexOf(int classNum, int topicNum, int syllabusNum) const
{
    // Rows marked deleted are found too. setMinimumLevel relies on this to bring such a row back
    // instead of adding a second one with the same key.
    for (int i = 0; i < items.size(); ++i) {
        const TClassLevel *l = items.at(i);
        if (l->CLASS_NUM == classNum && l->TOPIC_NUM == topicNum && l->SYLLABUS_NUM == syllabusNum)
            return i;
    }
    return -1;
}

TClassLevel *TClassLevelList::find(int classNum, int topicNum, int syllabusNum) const
{
    const int i = indexOf(classNum, topicNum, syllabusNum);
    return i < 0 ? nullptr : items.at(i);
}

int TClassTopicList::indexOf(int classNum, int topicNum) const
{
    for (int i = 0; i < items.size(); ++i) {
        const TClassTopic *t = items.at(i);
        if (t->CLASS_NUM == classNum && t->TOPIC_NUM == topicNum)
            return i;
    }
    return -1;
}

TClassTopic *TClassTopicList::find(int classNum, int topicNum) const
{
    const int i = indexOf(classNum, topicNum);
    return i < 0 ? nullptr : items.at(i);
}

// ---- TClass

TClass::TClass() = default;

TClass::~TClass() = default;

bool TClass::isModified() const
{
    // The links have a flag of their own so that a repaired link list can be saved without
    // treating the class row as changed.
    return TDataRecord::isModified() || syllabusLinksModified || levels.isModified() || topics.isModified();
}

bool TClass::save(TTaskResult &result, TSqlQuery &query)
{
    // These three are read before the base save, so the later steps follow the state at the start
    // even if that call resets the flags.
    const bool wasDeleted = deleted;
    const bool insertCourseLinks = isNew && !deleted;
    // The modified flag must count here, because setSyllabusNums sets that one and not
    // syllabusLinksModified.
    const bool rewriteSyllabi = (isNew && !deleted) || modified || syllabusLinksModified;
    if (!TDataRecord::save(result, query))
        return false;
    // The child rows of a deleted class go with its row (cascading keys).
    if (wasDeleted)
        return true;

    if (insertCourseLinks) {
        // A separate query on the same connection leaves the caller's query free for the steps
        // that follow.
        TSqlQuery links(query.connection());
        // Links a new class to each course of type 0 or 1 that either has no country rows or has
        // one for the system's country. A course listed for two other countries is left out.
        const QString sql = QStringLiteral(
            "insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) select c.COURSE_NUM, :CLASS_NUM from G_COURSE c "
            "where c.COURSE_TYPE in (0, 1) and (not exists (select 1 from G_COURSE_COUNTRY cc where "
            "cc.COURSE_NUM = c.COURSE_NUM) or exists (select 1 from G_COURSE_COUNTRY cc where cc.COURSE_NUM = "
            "c.COURSE_NUM and cc.COUNTRY = :COUNTRY))");
        links.prepare(sql);
        links.bindInt(QStringLiteral(":CLASS_NUM"), CLASS_NUM);
        links.bindString(QStringLiteral(":COUNTRY"), systemCountryCode());
        if (!links.exec()) {
            result.setDatabaseError(QStringLiteral("insert into g_course_class  ") + links.lastError().text());
            return false;
        }
    }
    // Replaces the links with the whole of syllabusNums, so that list must be complete before a
    // save.
    if (rewriteSyllabi
        && !query.replaceLinks(result, QStringLiteral("G_CLASS_SYLLABUS"), QStringLiteral("CLASS_NUM"), CLASS_NUM,
                               QStringLiteral("SYLLABUS_NUM"), syllabusNums))
        return false;
    // Reached when the links were written or needed no writing; an earlier return leaves the flag
    // set for another try.
    syllabusLinksModified = false;
    // Topics are not written if saving the levels fails.
    return levels.save(result, query) && topics.save(result, query);
}

void TClass::keepPending(TSaveSnapshot &snapshot)
{
    // The child lists go into the same snapshot as the class, since save writes them all in one
    // go.
    TDataRecord::keepPending(snapshot);
    snapshot.keep(levels);
    snapshot.keep(topics);
}

QString TClass::keyText() const
{
    return QStringLiteral("%1").arg(CLASS_NUM);
}

QString TClass::tableName() const
{
    return QStringLiteral("G_CLASS");
}

void TClass::bindValues(TSqlQuery &q, bool keyOnly)
{
    q.bindInt(QStringLiteral(":CLASS_NUM"), CLASS_NUM);
    if (keyOnly)
        return;
    // For class 1, CLASS_NAME holds a translation after loading. Binding the fixed name keeps the
    // user's language out of the database.
    q.bindString(QStringLiteral(":CLASS_NAME"), CLASS_NUM == 1 ? defaultClassName() : CLASS_NAME);
    q.bindString(QStringLiteral(":EXTERNAL_ID"), EXTERNAL_ID);
    q.bindInt(QStringLiteral(":USER_NUM"), USER_NUM);
    q.bindBool(QStringLiteral(":RETRYWRONG"), RETRYWRONG);
    q.bindInt(QStringLiteral(":PERC_UP"), PERC_UP);
    q.bindInt(QStringLiteral(":PERC_DOWN"), PERC_DOWN);
    q.bindInt(QStringLiteral(":MIN_ATTEMPTED"), MIN_ATTEMPTED);
    q.bindBool(QStringLiteral(":USE_PROFESSOR"), USE_PROFESSOR);
    q.bindBool(QStringLiteral(":USE_GENERAL"), USE_GENERAL);
    q.bindBool(QStringLiteral(":IGNORE_PROFESSOR"), IGNORE_PROFESSOR);
    q.bindInt(QStringLiteral(":SYLLABUS_NUM"), SYLLABUS_NUM, true, 0);
    q.bindBool(QStringLiteral(":SYLLABUS_CHANGE"), SYLLABUS_CHANGE);
    q.bindBool(QStringLiteral(":USE_KEYBOARD"), USE_KEYBOARD);
    q.bindBool(QStringLiteral(":USE_MIDI_KEYBOARD"), USE_MIDI_KEYBOARD);
    q.bindBool(QStringLiteral(":USE_GUITAR"), USE_GUITAR);
    q.bindBool(QStringLiteral(":USE_SOLFEGE"), USE_SOLFEGE);
    q.bindBool(QStringLiteral(":USE_METRO"), USE_METRO);
    q.bindBool(QStringLiteral(":USER_CHG_METRO"), USER_CHG_METRO);
    q.bindBool(QStringLiteral(":CAN_DELETE"), CAN_DELETE);
    q.bindBool(QStringLiteral(":HIDDEN"), HIDDEN);
}

QString TClass::validationError() const
{
    // The first problem found is returned, and empty text means valid. A name made of spaces
    // counts as missing.
    if (CLASS_NAME.trimmed().isEmpty())
        return tr("Each class must have a name!");
    if (SYLLABUS_NUM == 0 || syllabusNums.isEmpty())
        return tr("Each class must use at least one syllabus.");
    return QString();
}

bool TClass::flag(int index) const
{
    return index == 0 && HIDDEN;
}

bool TClass::setFlag(int index, bool value)
{
    // False covers both an unknown index and a value that is already set, so true tells the caller
    // that the class now needs saving.
    if (index != 0 || HIDDEN == value)
        return false;
    HIDDEN = value;
    modified = true;
    return true;
}

void TClass::setSyllabusNums(QList<int> nums, int defaultNum)
{
    // Sorting makes order irrelevant: 7, 3 against a stored 3, 7 is no change. This depends on
    // syllabusNums being kept sorted, as load does.
    std::sort(nums.begin(), nums.end());
    if (nums == syllabusNums && defaultNum == SYLLABUS_NUM)
        return;
    syllabusNums = nums;
    SYLLABUS_NUM = defaultNum;
    modified = true;
}

TClassLevel *TClass::findLevel(int topicNum, int syllabusNum) const
{
    return levels.find(CLASS_NUM, topicNum, syllabusNum);
}

int TClass::minimumLevel(int topicNum, int syllabusNum) const
{
    const TClassLevel *l = findLevel(topicNum, syllabusNum);
    // Zero stands for no minimum. A row waiting to be deleted also reads as zero, because
    // setMinimumLevel clears its level.
    return l ? l->LEVEL_DEF_NUM : 0;
}

// A positive level creates, updates or revives the row, and zero or less marks it deleted. For
// example, a row at level 4 set to 0 becomes deleted with level 0; setting 4 again lifts the mark,
// finds 0 unequal to 4 and flags the row as modified.
void TClass::setMinimumLevel(int topicNum, int syllabusNum, int levelDefNum)
{
    TClassLevel *l = findLevel(topicNum, syllabusNum);
    if (levelDefNum > 0) {
        if (l) {
            l->deleted = false;
            if (l->LEVEL_DEF_NUM != levelDefNum) {
                l->LEVEL_DEF_NUM = levelDefNum;
                l->modified = true;
            }
            return;
        }
        l = new TClassLevel;
        l->CLASS_NUM = CLASS_NUM;
        l->TOPIC_NUM = topicNum;
        l->SYLLABUS_NUM = syllabusNum;
        l->LEVEL_DEF_NUM = levelDefNum;
        l->isNew = true;
        levels.add(l);
    } else if (l) {
        l->deleted = true;
        l->LEVEL_DEF_NUM = 0;
    }
}

TClassTopic *TClass::findTopic(int topicNum) const
{
    return topics.find(CLASS_NUM, topicNum);
}

namespace {

// The row is already in the list when it is returned, so callers fill in its fields and must not
// add it again.
TClassTopic *newTopicRow(TClassTopicList &topics, int classNum, int topicNum)
{
    auto *t = new TClassTopic;
    t->CLASS_NUM = classNum;
    t->TOPIC_NUM = topicNum;
    t->isNew = true;
    topics.add(t);
    return t;
}

// Flags the record on a real change, so setting equal values causes no write. Field and value must
// have exactly the same type for T to be deduced.
template <typename T>
void assign(TDataRecord *record, T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    record->modified = true;
}

} // namespace

void TClass::setTopicThresholds(int topicNum, int percUp, int percDown, int minAttempted)
{
    TClassTopic *t = findTopic(topicNum);
    if (!t) {
        // For these three values a missing row is left missing. 85, 30 and 15 would create one.
        if (percUp == 80 && percDown == 30 && minAttempted == 15)
            return;
        t = newTopicRow(topics, CLASS_NUM, topicNum);
        t->PERC_UP = percUp;
        t->PERC_DOWN = percDown;
        t->MIN_ATTEMPTED = minAttempted;
        return;
    }
    assign(t, t->PERC_UP, percUp);
    assign(t, t->PERC_DOWN, percDown);
    assign(t, t->MIN_ATTEMPTED, minAttempted);
}

void TClass::setTopicActive(int topicNum, bool active)
{
    TClassTopic *t = findTopic(topicNum);
    if (!t) {
        // A topic without a row counts as active, so a row is needed here just to switch it off.
        if (!active)
            newTopicRow(topics, CLASS_NUM, topicNum)->TOPIC_ACTIVE = false;
        return;
    }
    assign(t, t->TOPIC_ACTIVE, active);
}

void TClass::setTopicActiveAndRetries(int topicNum, bool active, int numRetries)
{
    TClassTopic *t = findTopic(topicNum);
    if (!t) {
        // Active with one retry is what a missing row already means; allowedRetries returns 1 in
        // that case.
        if (active && numRetries == 1)
            return;
        t = newTopicRow(topics, CLASS_NUM, topicNum);
        t->TOPIC_ACTIVE = active;
        t->NUMRETRIES = numRetries;
        return;
    }
    assign(t, t->NUMRETRIES, numRetries);
    assign(t, t->TOPIC_ACTIVE, active);
}

// Topics without a row are active and so do not appear in the result.
QList<int> TClass::inactiveTopicNums() const
{
    QList<int> numbers;
    for (const TClassTopic *t : topics)
        if (!t->TOPIC_ACTIVE)
            numbers.append(t->TOPIC_NUM);
    return numbers;
}

int TClass::allowedRetries(int topicNum) const
{
    const TClassTopic *t = findTopic(topicNum);
    return t ? t->NUMRETRIES : 1;
}

bool TClass::reload(TTaskResult &result, QSqlDatabase db, int classNum)
{
    // The temporary list serves to run the query. Since this object is passed as target, load
    // fills it in place and does not add it to the list.
    TClassList list;
    return list.load(result, db, true, QList<int>{classNum}, this);
}

// ---- TClassList

bool TClassList::load(TTaskResult &result, QSqlDatabase db, bool withDetails, const QList<int> &classNums,
                      TClass *target)
{
    // The list is emptied before the query runs, so after a failure the earlier contents are gone.
    clear();
    // Class numbers 2 and 5 give "where class_num in (2,5)"; no numbers means all classes. The
    // same text is used again in the details query, so the column has no table prefix.
    const QString condition =
        classNums.isEmpty() ? QString() : QStringLiteral("where class_num in (%1)").arg(numberList(classNums));
    TSqlQuery q(db);
    // with the details, each class's syllabuses as a list in its row
    const QString syllabuses = withDetails
        ? QStringLiteral(", (select %1 from G_CLASS_SYLLABUS s where s.CLASS_NUM = c.CLASS_NUM) as LINK_SYLLABUSES")
              .arg(TSqlQuery::numberListSql(QStringLiteral("s.SYLLABUS_NUM")))
        : QString();
    if (!q.exec(result, QStringLiteral("select c.*%1 from G_CLASS c ").arg(syllabuses) + condition
                            + QStringLiteral(" order by upper(CLASS_NAME)")))
        return false;
    {
        // Positions are looked up once by name because "c.*" promises no column order. A column
        // that is not in the result gives -1, as LINK_SYLLABUSES does without the details.
        const QSqlRecord r = q.record();
        const int cNum = r.indexOf(QStringLiteral("CLASS_NUM")), cExt = r.indexOf(QStringLiteral("EXTERNAL_ID")),
                  cName = r.indexOf(QStringLiteral("CLASS_NAME")), cUser = r.indexOf(QStringLiteral("USER_NUM")),
                  cRetry = r.indexOf(QStringLiteral("RETRYWRONG")), cUp = r.indexOf(QStringLiteral("PERC_UP")),
                  cDown = r.indexOf(QStringLiteral("PERC_DOWN")), cMin = r.indexOf(QStringLiteral("MIN_ATTEMPTED")),
                  cProf = r.indexOf(QStringLiteral("USE_PROFESSOR")), cGen = r.indexOf(QStringLiteral("USE_GENERAL")),
                  cIgn = r.indexOf(QStringLiteral("IGNORE_PROFESSOR")), cSyl = r.indexOf(QStringLiteral("SYLLABUS_NUM")),
                  cSylChg = r.indexOf(QStringLiteral("SYLLABUS_CHANGE")), cKbd = r.indexOf(QStringLiteral("USE_KEYBOARD")),
                  cMidi = r.indexOf(QStringLiteral("USE_MIDI_KEYBOARD")), cGtr = r.indexOf(QStringLiteral("USE_GUITAR")),
                  cSol = r.indexOf(QStringLiteral("USE_SOLFEGE")), cMet = r.indexOf(QStringLiteral("USE_METRO")),
                  cChg = r.indexOf(QStringLiteral("USER_CHG_METRO")), cDel = r.indexOf(QStringLiteral("CAN_DELETE")),
                  cHid = r.indexOf(QStringLiteral("HIDDEN")), cSyls = r.indexOf(QStringLiteral("LINK_SYLLABUSES"));
        while (q.next()) {
            // With a target, each row read overwrites the same object, so a caller passing one
            // should ask for a single class. Its children and flags are cleared first to keep old
            // rows from mixing with the loaded ones.
            TClass *c = target;
            if (c) {
                c->levels.clear();
                c->syllabusNums.clear();
                c->topics.clear();
                c->clearFlags();
                c->syllabusLinksModified = false;
            } else {
                c = new TClass;
                add(c);
            }
            c->CLASS_NUM = q.valueInt(cNum);
            c->EXTERNAL_ID = q.valueString(cExt);
            c->CLASS_NAME = q.valueString(cName);
            c->USER_NUM = q.valueInt(cUser);
            c->RETRYWRONG = q.valueBool(cRetry);
            c->PERC_UP = q.valueInt(cUp);
            c->PERC_DOWN = q.valueInt(cDown);
            c->MIN_ATTEMPTED = q.valueInt(cMin);
            c->USE_PROFESSOR = q.valueBool(cProf);
            c->USE_GENERAL = q.valueBool(cGen);
            c->IGNORE_PROFESSOR = q.valueBool(cIgn);
            c->SYLLABUS_NUM = q.valueInt(cSyl);
            c->SYLLABUS_CHANGE = q.valueBool(cSylChg);
            c->USE_KEYBOARD = q.valueBool(cKbd);
            c->USE_MIDI_KEYBOARD = q.valueBool(cMidi);
            c->USE_GUITAR = q.valueBool(cGtr);
            c->USE_SOLFEGE = q.valueBool(cSol);
            c->USE_METRO = q.valueBool(cMet);
            c->USER_CHG_METRO = q.valueBool(cChg);
            c->CAN_DELETE = q.valueBool(cDel);
            c->HIDDEN = q.valueBool(cHid);
            // Without the details syllabusNums stays empty. Since save writes that list for a
            // modified class, classes meant for editing must be loaded with details.
            if (cSyls >= 0) {
                QVector<int> numbers = parseIntVector(q.valueString(cSyls));
                // setSyllabusNums compares against this list in sorted order.
                std::sort(numbers.begin(), numbers.end());
                c->syllabusNums = numbers.toList();
            }
            if (c->CLASS_NUM == 1)
                c->CLASS_NAME = QCoreApplication::translate("g_class.class_name", "Default Class");
        }
        // A loop over next() can also end on an error, so this is asked before the rows are relied
        // on.
        if (!q.fetchedAll(result))
            return false;
    }
    // Classes loaded this way skip the repair below as well, as it needs the link list.
    if (!withDetails) {
        sortByName();
        return true;
    }

    // The levels and topics in one statement (a round trip each to a cloud
    // school), tagged by table; rows of classes not loaded are skipped,
    // consecutive rows reuse the last match.
    enum { dLevel = 1, dTopic = 3 };
    // Zeros fill the columns a table lacks, since both halves of a union need the same eleven
    // columns. A single arg call replaces both %1 marks. Sorting by tag and then class puts the
    // rows of one class next to each other within each tag.
    const QString details =
        QStringLiteral("select 1, CLASS_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_DEF_NUM, 0, 0, 0, 0, 0, 0 from "
                       "G_CLASSLEVELS %1 union all select 3, CLASS_NUM, 0, TOPIC_NUM, 0, PERC_UP, PERC_DOWN, "
                       "MIN_ATTEMPTED, TOPIC_ACTIVE, TIME_ALLOWED, NUMRETRIES from G_CLASSTOPIC %1 "
                       "order by 1, 2, 3, 5, 4")
            .arg(condition);
    if (!q.exec(result, details))
        return false;
    {
        TClass *last = nullptr;
        int lastNum = 0;
        while (q.next()) {
            const int num = q.valueInt(1);
            // Rows for classes 2, 2 and 5 cause two lookups. A class that was not found is looked
            // up again for each of its rows, as last is then null.
            if (!last || num != lastNum) {
                last = (target && target->CLASS_NUM == num) ? target : (target ? nullptr : findByNum(num));
                lastNum = num;
            }
            if (!last)
                continue;
            switch (q.valueInt(0)) {
            case dLevel: {
                auto *l = new TClassLevel;
                l->CLASS_NUM = num;
                l->SYLLABUS_NUM = q.valueInt(2);
                l->TOPIC_NUM = q.valueInt(3);
                l->LEVEL_DEF_NUM = q.valueInt(4);
                last->levels.add(l);
                break;
            }
            case dTopic: {
                auto *t = new TClassTopic;
                t->CLASS_NUM = num;
                t->TOPIC_NUM = q.valueInt(3);
                t->PERC_UP = q.valueInt(5);
                t->PERC_DOWN = q.valueInt(6);
                t->MIN_ATTEMPTED = q.valueInt(7);
                t->TOPIC_ACTIVE = q.valueBool(8);
                t->TIME_ALLOWED = q.valueInt(9);
                t->NUMRETRIES = q.valueInt(10);
                last->topics.add(t);
                break;
            }
            default:
                break;
            }
        }
        if (!q.fetchedAll(result))
            return false;
    }

    // With a target the item list is empty, so the repair gets the target itself.
    QList<TClass *> all = items;
    if (target)
        all = {target};
    bool repaired = false;
    for (TClass *c : all) {
        // A class with syllabus 0 and links 3, 20 gets 15 here; the next test then finds 15
        // missing and makes the links 3, 15, 20.
        if (c->SYLLABUS_NUM < 1) {
            c->SYLLABUS_NUM = DEFAULT_SYLLABUS;
            c->modified = true;
            repaired = true;
        }
        if (!c->syllabusNums.contains(c->SYLLABUS_NUM)) {
            // only the link is missing: the class's row stays as it is
            c->syllabusNums.append(c->SYLLABUS_NUM);
            std::sort(c->syllabusNums.begin(), c->syllabusNums.end());
            c->syllabusLinksModified = true;
            repaired = true;
        }
    }
    // Loading with details can therefore write to the database. The commit is reached only if the
    // save succeeded, and a failure of either makes the load fail.
    if (repaired) {
        TDbTransaction transaction(db);
        TSqlQuery saveQuery(db);
        const bool saved = target ? target->save(result, saveQuery) : save(result, saveQuery);
        if (!saved || !transaction.commit(result))
            return false;
    }

    sortByName();
    return true;
}

// Sets the name of class 1 again in the current language and re-sorts, without a query and without
// marking the class modified.
void TClassList::localiseAndSort()
{
    for (TClass *c : items)
        if (c->CLASS_NUM == 1)
            c->CLASS_NAME = QCoreApplication::translate("g_class.class_name", "Default Class");
    sortByName();
}

void TClassList::sortByName()
{
    // Replaces the database's order with the locale's; equal names keep the order they had.
    std::stable_sort(items.begin(), items.end(), classNameLess);
}

TValueNameList TClassList::nameList(bool includeHidden) const
{
    TValueNameList list;
    for (const TClass *c : items)
        if (includeHidden || !c->HIDDEN)
            list.append(TValueName(c->CLASS_NUM, c->CLASS_NAME));
    return list;
}

int TClassList::indexOfOtherWithName(int classNum, const QString &name) const
{
    return indexOfName(classNum, name);
}

QSet<int> TClassList::syllabusNumsOfClasses(const QList<int> &classNums) const
{
    // Numbers that match no loaded class are skipped, and a shared syllabus appears once: classes
    // with 1, 2 and 2, 3 give 1, 2, 3.
    QSet<int> numbers;
    for (int n : classNums)
        if (const TClass *c = findByNum(n))
            for (int s : c->syllabusNums)
                numbers.insert(s);
    return numbers;
}

QSet<int> TClassList::syllabusNumsInUse() const
{
    QSet<int> numbers;
    for (const TClass *c : items) {
        if (c->deleted)
            continue;
        for (int s : c->syllabusNums)
            numbers.insert(s);
        // Added separately because the link list may lack it, for instance after a load without
        // details.
        if (c->SYLLABUS_NUM > 0)
            numbers.insert(c->SYLLABUS_NUM);
    }
    return numbers;
}

void TClassList::clearMarks()
{
    for (TClass *c : items)
        c->marked = false;
}

void TClassList::markNumbers(const QList<int> &classNums)
{
    // Adds to the marks already set; call clearMarks first to mark exactly these classes.
    for (int n : classNums)
        if (TClass *c = findByNum(n))
            c->marked = true;
}

// ---- Database operations

int newClassNum(TTaskResult &result, QSqlDatabase db)
{
    TSqlQuery q(db);
    return q.getTableKey(result, QStringLiteral("G_CLASS"));
}

int copyClass(TTaskResult &result, int classNum, QSqlDatabase db)
{
    // The number is reserved before the copy runs. A result below 1 means failure: either the
    // key's own value is passed on or -1 is returned when the procedure fails.
    const int newNum = newClassNum(result, db);
    if (newNum < 1)
        return newNum;
    if (!runProcedure(result, db, QStringLiteral("execute procedure PROC_CLASS_COPY(:SOURCE_NUM, :NEW_NUM)"),
                      {{QStringLiteral(":SOURCE_NUM"), classNum}, {QStringLiteral(":NEW_NUM"), newNum}}))
        return -1;
    return newNum;
}

bool clearClassCourseResults(TTaskResult &result, int classNum, QSqlDatabase db)
{
    // The three clearing functions differ just in the procedure they run; the class number is
    // bound as a parameter.
    return runProcedure(result, db, QStringLiteral("execute procedure CLEARRES_COURSE_CLASS(:CLASS_NUM)"),
                        {{QStringLiteral(":CLASS_NUM"), classNum}});
}

bool clearClassPractiseResults(TTaskResult &result, int classNum, QSqlDatabase db)
{
    return runProcedure(result, db, QStringLiteral("execute procedure CLEARRES_PRAC_CLASS(:CLASS_NUM)"),
                        {{QStringLiteral(":CLASS_NUM"), classNum}});
}

bool clearClassTestResults(TTaskResult &result, int classNum, QSqlDatabase db)
{
    return runProcedure(result, db, QStringLiteral("execute procedure CLEARRES_TEST_CLASS(:CLASS_NUM)"),
                        {{QStringLiteral(":CLASS_NUM"), classNum}});
}

int classNameMaxChars(QSqlDatabase db)
{
    // Read from the database column, so the limit follows the schema and not a constant here.
    return TSqlQuery::fieldMaxChars(db, QStringLiteral("G_CLASS"), QStringLiteral("CLASS_NAME"));
}

void TClass::applyDrillThresholds(TDrillThresholds &thresholds, bool forTopic, int topicNum) const
{
    // The class values go in first and are what remains when no topic is asked for or the topic
    // has no row. Retries, active state and time allowed then stay as the caller passed them.
    thresholds.PERC_UP = PERC_UP;
    thresholds.PERC_DOWN = PERC_DOWN;
    thresholds.MIN_ATTEMPTED = MIN_ATTEMPTED;
    if (!forTopic)
        return;
    const TClassTopic *row = topics.find(CLASS_NUM, topicNum);
    if (!row)
        return;
    thresholds.NUMRETRIES = row->NUMRETRIES;
    thresholds.TOPIC_ACTIVE = row->TOPIC_ACTIVE;
    thresholds.TIME_ALLOWED = row->TIME_ALLOWED;
    // The topic's own percentages apply when USE_PROFESSOR is on and USE_GENERAL is off. With 80
    // for the class and 90 for the topic, PERC_UP becomes 90 in that case and stays 80 otherwise.
    if (USE_PROFESSOR && !USE_GENERAL) {
        thresholds.PERC_UP = row->PERC_UP;
        thresholds.PERC_DOWN = row->PERC_DOWN;
        thresholds.MIN_ATTEMPTED = row->MIN_ATTEMPTED;
    }
}

bool TClass::allowsAnswerDevice(int device) const
{
    switch (device) {
    case TAnswerDevices::Piano: return USE_KEYBOARD;
    case TAnswerDevices::Guitar: return USE_GUITAR;
    case TAnswerDevices::Solfege: return USE_SOLFEGE;
    case TAnswerDevices::MidiIn: return USE_MIDI_KEYBOARD;
    // A device without a switch in the class is refused.
    default: return false;
    }
}
