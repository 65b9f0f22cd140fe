/*
 * Saves, checks, copies and converts course entries, and keeps in step the drill part that drill
 * kinds own and that part's list of library questions. Saving runs from the entry row to the drill
 * row to the question rows, and each level writes only when its own data changed. A drill part
 * that a kind change makes superfluous is first flagged deleted and loses its rows at the next
 * save. The entry list adds totals and result marks. The free functions at the end work on stored
 * rows through database procedures, look up column lengths, and tell page names from plain display
 * text.
 */
#include "courses/courseentry.h"

#include "core/utilities.h"
#include "database/savesnapshot.h"
#include "database/sqlquery.h"
#include "widgets/buttonimages.h"

#include <QDir>
#include <QRegularExpression>

namespace {
// A borrowed pointer that is not deleted here: whoever installs the check must keep it alive or
// install null before destroying it.
ICourseQuestionCheck *g_questionCheck = nullptr;

QString keyOf(int courseNum, int entryNum)
{
    // Course 3, entry 12 gives "3,12".
    return QStringLiteral("%1,%2").arg(courseNum).arg(entryNum);
}
} // namespace

void setCourseQuestionCheck(ICourseQuestionCheck *check)
{
    g_questionCheck = check;
}

ICourseQuestionCheck *courseQuestionCheck()
{
    return g_questionCheck;
}

QList<QPair<int, QString>> timerAlertTypes()
{
    // The list is built anew on each call, so the texts follow the translator installed at that
    // moment. The numbers are the values TIMER_ALERT_TYPE holds.
    return {{0, QCoreApplication::translate("TCourse", "None")},
            {1, QCoreApplication::translate("TCourse", "Highlight timer")},
            {2, QCoreApplication::translate("TCourse", "Show popup alert")},
            {3, QCoreApplication::translate("TCourse", "Highlight and popup")}};
}

// ---------------------------------------------------------------------------

bool TCourseEntryDrill::isModified() const
{
    // The questions live in rows of their own, so a changed list has to count even when the drill
    // row itself is untouched.
    return TDataRecord::isModified() || questionsChanged();
}

QString TCourseEntryDrill::keyText() const
{
    return keyOf(COURSE_NUM, ENTRY_NUM);
}

QString TCourseEntryDrill::tableName() const
{
    return QStringLiteral("G_COURSE_ENTRY_DRILL");
}

void TCourseEntryDrill::bindValues(TSqlQuery &q, bool keyOnly)
{
    q.bindInt(QStringLiteral(":COURSE_NUM"), COURSE_NUM);
    q.bindInt(QStringLiteral(":ENTRY_NUM"), ENTRY_NUM);
    if (keyOnly)
        return;
    q.bindInt(QStringLiteral(":PLAYS"), PLAYS);
    q.bindInt(QStringLiteral(":PLAYS_2"), PLAYS_2);
    q.bindInt(QStringLiteral(":QUESTIONS"), QUESTIONS);
    q.bindInt(QStringLiteral(":LEVEL_DEF_NUM"), LEVEL_DEF_NUM, true, 0);
    q.bindInt(QStringLiteral(":MARKS_PER_QUESTION"), MARKS_PER_QUESTION);
    q.bindBool(QStringLiteral(":CONTENT_QUESTIONS_RANDOM"), CONTENT_QUESTIONS_RANDOM);
    q.bindBool(QStringLiteral(":USE_ASSESSMENT_PERCENTAGES"), USE_ASSESSMENT_PERCENTAGES);
    q.bindInt(QStringLiteral(":PERC_FORWARD"), PERC_FORWARD);
    q.bindInt(QStringLiteral(":PERC_BACKWARD"), PERC_BACKWARD);
    q.bindBool(QStringLiteral(":PERC_RESET_QUESTIONS"), PERC_RESET_QUESTIONS);
    q.bindBool(QStringLiteral(":PERC_F_REPEAT"), PERC_F_REPEAT);
    q.bindBool(QStringLiteral(":PERC_F_LESSONS"), PERC_F_LESSONS);
    q.bindBool(QStringLiteral(":PERC_F_CONTINUE"), PERC_F_CONTINUE);
    q.bindBool(QStringLiteral(":PERC_B_REPEAT"), PERC_B_REPEAT);
    q.bindBool(QStringLiteral(":PERC_B_LESSONS"), PERC_B_LESSONS);
    q.bindBool(QStringLiteral(":PERC_B_CONTINUE"), PERC_B_CONTINUE);
    q.bindBool(QStringLiteral(":PERC_S_REPEAT"), PERC_S_REPEAT);
    q.bindBool(QStringLiteral(":PERC_S_LESSONS"), PERC_S_LESSONS);
    q.bindBool(QStringLiteral(":PERC_S_CONTINUE"), PERC_S_CONTINUE);
}

void TCourseEntryDrill::keepPending(TSaveSnapshot &snapshot)
{
    TDataRecord::keepPending(snapshot);
    // save() overwrites loadedQuestions before the outcome of the whole save is known, so the old
    // list has to be kept along with the base record's state.
    snapshot.keepValue(loadedQuestions);
}

bool TCourseEntryDrill::save(TTaskResult &result, TSqlQuery &query)
{
    // All three are read before the base save, so that the later steps judge the state in which
    // the record came in.
    const bool rowChanged = TDataRecord::isModified();
    const bool wasDeleted = deleted;
    const bool wasNew = isNew;
    if (rowChanged && !TDataRecord::save(result, query))
        return false;
    if (wasDeleted) {
        // a drill part dropped by a kind change takes its questions with it,
        // so they cannot come back with a later library drill
        if (!wasNew && !query.exec(result, QStringLiteral("delete from G_COURSE_ENTRY_QUESTION where course_num = %1 "
                                                          "and entry_num = %2")
                                               .arg(COURSE_NUM)
                                               .arg(ENTRY_NUM)))
            return false;
        // With its question rows gone, the part must no longer claim that any are stored.
        loadedQuestions.clear();
        return true;
    }
    if (!questionsChanged())
        return true;
    // The old count has to be taken before loadedQuestions is overwritten, because saveQuestions()
    // needs it to find surplus rows.
    const int oldCount = loadedQuestions.size();
    loadedQuestions = questions;
    return saveQuestions(result, query, oldCount);
}

bool TCourseEntryDrill::saveQuestions(TTaskResult &result, TSqlQuery &query, int oldCount)
{
    // The list position becomes QUESTION_SEQ_NUM, counted from 1, so a changed order is stored by
    // writing the whole list again. An empty list skips straight to the delete.
    if (!questions.isEmpty()) {
        if (!query.prepareInsert(result, QStringLiteral("G_COURSE_ENTRY_QUESTION"), true))
            return false;
        for (int i = 0; i < questions.size(); ++i) {
            query.bindInt(QStringLiteral(":COURSE_NUM"), COURSE_NUM);
            query.bindInt(QStringLiteral(":ENTRY_NUM"), ENTRY_NUM);
            query.bindInt(QStringLiteral(":QUESTION_SEQ_NUM"), i + 1);
            query.bindInt(QStringLiteral(":QUESTION_NUM"), questions.at(i));
            if (!query.exec(result))
                return false;
        }
    }
    // Removes the tail left by a longer earlier list. With 5 questions before and 3 now, rows 1 to
    // 3 were just written and "> 3" removes 4 and 5; with none now, "> 0" removes all of them.
    if (oldCount > questions.size()) {
        const QString sql = QStringLiteral("delete from G_COURSE_ENTRY_QUESTION where course_num = %1 and entry_num "
                                           "= %2 and question_seq_num > %3")
                                .arg(COURSE_NUM)
                                .arg(ENTRY_NUM)
                                .arg(questions.size());
        if (!query.exec(result, sql))
            return false;
    }
    return true;
}

QString TCourseEntryDrill::validationError(int kind, bool strict) const
{
    // The first failed check supplies the message, and an empty text means valid. Syllabus and
    // topic are tested before the level, so the user is told of the outermost missing choice
    // first.
    if (kind == TCourseEntry::ekLevelDrill) {
        if (syllabusNum <= 0)
            return tr("You must select a syllabus for each drill entry!");
        if (topicNum <= 0)
            return tr("You must select a topic for each drill entry!");
        // a level drill without a level cannot run
        if (LEVEL_DEF_NUM < 1)
            return tr("You must select a level for each drill entry!");
    }
    // An empty question list is an error only in strict mode, so a caller can accept an unfinished
    // library drill by passing false.
    if (kind == TCourseEntry::ekLibraryDrill && strict && questions.isEmpty())
        return tr("You must select one or more library questions!");
    if (QUESTIONS < 1)
        return tr("The number of questions must be 1 or greater");
    // The thresholds and actions are checked only while they are in use, so stale values behind a
    // switched-off option do not block the entry.
    if (USE_ASSESSMENT_PERCENTAGES)
        return percentageError();
    return QString();
}

QString TCourseEntryDrill::percentageError() const
{
    // Equal values are refused too: 50 and 50 fails, while the defaults 80 and 50 pass and leave a
    // range between them.
    if (PERC_BACKWARD >= PERC_FORWARD)
        return tr("Your backwards percentage must be smaller than your forward pecentage!");
    // Each of the three outcomes needs repeat or continue. The matching LESSONS flag alone does
    // not satisfy the check.
    if (!PERC_B_REPEAT && !PERC_B_CONTINUE)
        return tr("You have not enabled any backward actions!");
    if (!PERC_S_REPEAT && !PERC_S_CONTINUE)
        return tr("You have not enabled any stationary actions!");
    if (!PERC_F_REPEAT && !PERC_F_CONTINUE)
        return tr("You have not enabled any forward actions!");
    return QString();
}

// Copies the two thresholds, the reset option and the nine action flags. The key,
// USE_ASSESSMENT_PERCENTAGES and the modified flag stay as they are, so marking the target as
// changed is up to the caller.
void TCourseEntryDrill::copyActions(const TCourseEntryDrill &o)
{
    PERC_FORWARD = o.PERC_FORWARD;
    PERC_BACKWARD = o.PERC_BACKWARD;
    PERC_RESET_QUESTIONS = o.PERC_RESET_QUESTIONS;
    PERC_B_REPEAT = o.PERC_B_REPEAT;
    PERC_B_LESSONS = o.PERC_B_LESSONS;
    PERC_B_CONTINUE = o.PERC_B_CONTINUE;
    PERC_S_REPEAT = o.PERC_S_REPEAT;
    PERC_S_LESSONS = o.PERC_S_LESSONS;
    PERC_S_CONTINUE = o.PERC_S_CONTINUE;
    PERC_F_REPEAT = o.PERC_F_REPEAT;
    PERC_F_LESSONS = o.PERC_F_LESSONS;
    PERC_F_CONTINUE = o.PERC_F_CONTINUE;
}

// ---------------------------------------------------------------------------

TCourseEntry::TCourseEntry(const TCourseEntry &o)
    : TDataRecord(o), ENTRY_TYPE(o.ENTRY_TYPE), COURSE_NUM(o.COURSE_NUM), ENTRY_NUM(o.ENTRY_NUM), title(o.title),
      storedTitle(o.storedTitle), ENTRY_TITLE_IS_AUTO(o.ENTRY_TITLE_IS_AUTO), ENTRY_INDENT(o.ENTRY_INDENT),
      TIME_LIMIT_SECS(o.TIME_LIMIT_SECS), WARNING_TIME_SECS(o.WARNING_TIME_SECS),
      TIMER_ALERT_TYPE(o.TIMER_ALERT_TYPE), LESSON_NUM(o.LESSON_NUM), LESSON_PLAYBACK_AUTO(o.LESSON_PLAYBACK_AUTO),
      TEST_NUM(o.TEST_NUM), TEST_PASS_REQUIRED(o.TEST_PASS_REQUIRED), TEST_PASS_PERCENTAGE(o.TEST_PASS_PERCENTAGE),
      TEST_USE_MAX_ATTEMPTS(o.TEST_USE_MAX_ATTEMPTS), TEST_MAX_ATTEMPTS(o.TEST_MAX_ATTEMPTS),
      DISPLAY_DESC(o.DISPLAY_DESC), hasResults(o.hasResults),
      drillPart(o.drillPart ? new TCourseEntryDrill(*o.drillPart) : nullptr)
{
}

TCourseEntry::~TCourseEntry()
{
    // The entry owns both the current part and the dropped ones. save() sets drillPart to null
    // when it moves a part to the list, so no part is deleted twice.
    delete drillPart;
    qDeleteAll(droppedDrills);
}

void TCourseEntry::keepPending(TSaveSnapshot &snapshot)
{
    TDataRecord::keepPending(snapshot);
    // Pointer and list are kept together because save() can move the part from one to the other.
    // Restoring only one of them would leave the part with two owners or none.
    snapshot.keepValue(drillPart);
    snapshot.keepValue(droppedDrills);
    if (drillPart)
        drillPart->keepPending(snapshot);
}

QString TCourseEntry::newEntryTitle()
{
    return tr("< NEW ENTRY >");
}

QIcon TCourseEntry::kindIcon(int kind)
{
    // Filled on the first call and indexed by Kind, so the order of the names must follow the
    // enum. "btnDrill" stands at 0 and again at 4 because level and library drills share an icon.
    static QList<QIcon> icons;
    if (icons.isEmpty()) {
        for (const char *name : {"btnDrill", "btnLesson", "btnTest", "btnDisplay", "btnDrill"})
            icons.append(TButtonImages::instance()->icon(QLatin1String(name)));
    }
    if (kind < 0 || kind >= icons.size())
        return QIcon();
    return icons.at(kind);
}

QColor TCourseEntry::kindColour(int kind)
{
    switch (kind) {
    case ekLevelDrill:
    case ekLibraryDrill:
        return namedColour(QStringLiteral("Course_Entry_Drill"));
    case ekLesson:
        return namedColour(QStringLiteral("Course_Entry_Lesson"));
    case ekTest:
        return namedColour(QStringLiteral("Course_Entry_Test"));
    case ekDisplay:
        return namedColour(QStringLiteral("Course_Entry_Display"));
    // An unknown kind gets an invalid QColor, which callers can detect with isValid().
    default:
        return QColor();
    }
}

TCourseEntry *TCourseEntry::cloneAs(int entryNum) const
{
    // The copy constructor duplicates the drill part too, so the clone never shares one with its
    // source. Dropped parts are not copied and stay with the source. The caller owns the returned
    // entry.
    auto *e = new TCourseEntry(*this);
    e->ENTRY_NUM = entryNum;
    // Results belong to the entry number, and the new number has none yet.
    e->hasResults = false;
    e->clearFlags();
    e->isNew = true;
    // The part needs the same new number and its own new flag, or it would be saved under the
    // source's key.
    if (kindHasDrill(ENTRY_TYPE) && e->drillPart) {
        e->drillPart->ENTRY_NUM = entryNum;
        e->drillPart->clearFlags();
        e->drillPart->isNew = true;
        // Nothing is stored under the new number yet. Emptying the loaded list makes any copied
        // questions count as changed, so save() writes them.
        e->drillPart->loadedQuestions.clear();
    } else {
        // For a kind without a drill, the source may still hold a part flagged deleted. The clone
        // has no rows to remove for it, so the copied part is discarded.
        delete e->drillPart;
        e->drillPart = nullptr;
    }
    return e;
}

TCourseEntryDrill *TCourseEntry::ensureDrill()
{
    // An existing part is returned as it is, even when flagged deleted; clearing that flag is left
    // to setEntryType(). A new part takes the entry's key and is marked new.
    if (!drillPart) {
        drillPart = new TCourseEntryDrill;
        drillPart->COURSE_NUM = COURSE_NUM;
        drillPart->ENTRY_NUM = ENTRY_NUM;
        drillPart->isNew = true;
    }
    return drillPart;
}

void TCourseEntry::setEntryType(int kind)
{
    if (kind == ENTRY_TYPE)
        return;
    // The part is only flagged, not destroyed, so its settings survive until a save. From level
    // drill to lesson, the flag stays and the next save removes the rows. Going back to a drill
    // before that save clears the flag and brings the same settings back. From level to library
    // drill, the flag is set and cleared within this call, so the part carries over.
    if (kindHasDrill(ENTRY_TYPE) && drillPart)
        drillPart->deleted = true;
    ENTRY_TYPE = kind;
    if (kindHasDrill(kind)) {
        if (drillPart)
            drillPart->deleted = false;
        else
            ensureDrill();
    }
    // isModified() looks at the drill part only for drill kinds, so this flag is what makes a
    // change to another kind reach save().
    modified = true;
}

bool TCourseEntry::usesLibraryContent() const
{
    if (ENTRY_TYPE == ekLibraryDrill)
        return true;
    // A level drill counts only when its level draws a share of its questions from the library; a
    // percentage of 0 or a missing part means no.
    return ENTRY_TYPE == ekLevelDrill && drillPart && drillPart->levelContentPercentage > 0;
}

bool TCourseEntry::isModified() const
{
    return TDataRecord::isModified() || (kindHasDrill(ENTRY_TYPE) && drillPart && drillPart->isModified());
}

QString TCourseEntry::keyText() const
{
    return keyOf(COURSE_NUM, ENTRY_NUM);
}

QString TCourseEntry::tableName() const
{
    return QStringLiteral("G_COURSE_ENTRY");
}

void TCourseEntry::bindValues(TSqlQuery &q, bool keyOnly)
{
    q.bindInt(QStringLiteral(":COURSE_NUM"), COURSE_NUM);
    q.bindInt(QStringLiteral(":ENTRY_NUM"), ENTRY_NUM);
    if (keyOnly)
        return;
    q.bindInt(QStringLiteral(":ENTRY_TYPE"), ENTRY_TYPE);
    q.bindString(QStringLiteral(":ENTRY_TITLE"), title);
    q.bindBool(QStringLiteral(":ENTRY_TITLE_IS_AUTO"), ENTRY_TITLE_IS_AUTO);
    q.bindInt(QStringLiteral(":ENTRY_INDENT"), ENTRY_INDENT);
    q.bindInt(QStringLiteral(":TIME_LIMIT_SECS"), TIME_LIMIT_SECS);
    q.bindInt(QStringLiteral(":WARNING_TIME_SECS"), WARNING_TIME_SECS);
    q.bindInt(QStringLiteral(":TIMER_ALERT_TYPE"), TIMER_ALERT_TYPE);
    // A lesson number left in memory from an earlier kind is written as null, so the row refers to
    // a lesson only while the entry is one. The field itself keeps its number.
    if (ENTRY_TYPE == ekLesson)
        q.bindInt(QStringLiteral(":LESSON_NUM"), LESSON_NUM);
    else
        q.bindValue(QStringLiteral(":LESSON_NUM"), QVariant(QVariant::Int));
    q.bindBool(QStringLiteral(":LESSON_PLAYBACK_AUTO"), LESSON_PLAYBACK_AUTO);
    q.bindInt(QStringLiteral(":TEST_NUM"), TEST_NUM, true, 0);
    q.bindBool(QStringLiteral(":TEST_PASS_REQUIRED"), TEST_PASS_REQUIRED);
    q.bindInt(QStringLiteral(":TEST_PASS_PERCENTAGE"), TEST_PASS_PERCENTAGE);
    q.bindBool(QStringLiteral(":TEST_USE_MAX_ATTEMPTS"), TEST_USE_MAX_ATTEMPTS);
    q.bindInt(QStringLiteral(":TEST_MAX_ATTEMPTS"), TEST_MAX_ATTEMPTS);
    q.bindString(QStringLiteral(":DISPLAY_DESC"), DISPLAY_DESC);
}

bool TCourseEntry::save(TTaskResult &result, TSqlQuery &query)
{
    const bool wasDeleted = deleted;
    // Asks the base class rather than the override, so a change in the drill part alone does not
    // rewrite the entry row.
    if (TDataRecord::isModified() && !TDataRecord::save(result, query))
        return false;
    if (wasDeleted) // the drill and question rows go with the entry row
        return true;
    if (kindHasDrill(ENTRY_TYPE) && drillPart) {
        // The entry may have been renumbered or moved to another course since the part was made.
        // The part takes over the key and is marked modified, so that its row is written under it.
        if (drillPart->COURSE_NUM != COURSE_NUM || drillPart->ENTRY_NUM != ENTRY_NUM) {
            drillPart->COURSE_NUM = COURSE_NUM;
            drillPart->ENTRY_NUM = ENTRY_NUM;
            drillPart->modified = true;
        }
        // A level drill has no chosen questions of its own. After a change from a library drill
        // with 3 stored questions, the empty list differs from the loaded one and the part's save
        // deletes all 3 rows.
        if (ENTRY_TYPE == ekLevelDrill)
            drillPart->questions.clear();
        return drillPart->save(result, query);
    }
    // Reached after a change to a kind without a drill. Saving the flagged part deletes its rows;
    // the object then moves to droppedDrills instead of being destroyed, because a kept snapshot
    // may still point to it.
    if (drillPart && drillPart->deleted) {
        if (!drillPart->save(result, query))
            return false;
        droppedDrills.append(drillPart);
        drillPart = nullptr;
    }
    return true;
}

QString TCourseEntry::validationError(QSqlDatabase db, bool strict) const
{
    if (kindHasDrill(ENTRY_TYPE) && drillPart)
        return drillPart->validationError(ENTRY_TYPE, strict);
    if (ENTRY_TYPE == ekDisplay) {
        // A length of 0 or less means the column size is not known, and the check is skipped. With
        // a limit of 200, a text of 205 characters reports 5 too many.
        const int max = displayDescMaxChars(db);
        const int over = DISPLAY_DESC.size() - max;
        if (max > 0 && over > 0)
            return tr("Entry number %1 display text is too long - you have %2 characters too many.")
                .arg(ENTRY_NUM)
                .arg(over);
    }
    return QString();
}

// ---------------------------------------------------------------------------

void TCourseEntryList::clear()
{
    TDataRecordList<TCourseEntry>::clear();
    anyResults = false;
}

bool TCourseEntryList::markResults(TTaskResult &result, TSqlQuery &query, int courseNum, int courseType)
{
    // For this course type the marks are left exactly as they were, and no query runs.
    if (courseType == 2)
        return true;
    // Cleared before the query, so marks from an earlier call do not survive when the query fails.
    // For course type 1, courseNum is compared with test_num; for the other types it is compared
    // with course_num, leaving out rows that belong to a test.
    for (TCourseEntry *e : *this)
        e->hasResults = false;
    anyResults = false;
    // the course's rows first, then their results by key ("+ 0": never the whole results table first)
    const QString sql =
        courseType == 1
            ? QStringLiteral("select distinct(r.entry_num) from g_course_user cu join g_course_result r on "
                             "r.course_user_num = cu.course_user_num + 0 where cu.test_num = :COURSE_NUM")
            : QStringLiteral("select distinct(r.entry_num) from g_course_user cu join g_course_result r on "
                             "r.course_user_num = cu.course_user_num + 0 where cu.course_num = :COURSE_NUM and "
                             "cu.test_num is null");
    if (!query.prepare(result, sql))
        return false;
    query.bindInt(QStringLiteral(":COURSE_NUM"), courseNum);
    if (!query.exec(result))
        return false;
    while (query.next()) {
        // Results can name an entry that is not in this list; such rows are skipped.
        const int i = indexOfEntryNum(query.valueInt(0));
        if (i < 0)
            continue;
        TCourseEntry *e = at(i);
        // Lessons and display texts stay unmarked even when result rows exist for them.
        if (e->ENTRY_TYPE == TCourseEntry::ekLevelDrill || e->ENTRY_TYPE == TCourseEntry::ekTest
            || e->ENTRY_TYPE == TCourseEntry::ekLibraryDrill) {
            e->hasResults = true;
            anyResults = true;
        }
    }
    return true;
}

int TCourseEntryList::totalMarks() const
{
    int sum = 0;
    // drill() is null for the other kinds, so a part waiting for deletion adds nothing. Two drills
    // of 10 questions at 2 marks and 5 questions at 1 mark give 25.
    for (const TCourseEntry *e : *this)
        if (const TCourseEntryDrill *d = e->drill())
            sum += d->QUESTIONS * d->MARKS_PER_QUESTION;
    return sum;
}

int TCourseEntryList::totalTimeLimit() const
{
    int sum = 0;
    // An entry without a limit adds nothing: limits of 300, 0 and 120 seconds give 420.
    for (const TCourseEntry *e : *this)
        if (e->TIME_LIMIT_SECS > 0)
            sum += e->TIME_LIMIT_SECS;
    return sum;
}

bool TCourseEntryList::hasLibraryQuestions() const
{
    // Asks drill() rather than heldDrill(), so questions left over from an earlier drill kind are
    // not counted.
    for (const TCourseEntry *e : *this)
        if (const TCourseEntryDrill *d = e->drill())
            if (!d->questions.isEmpty())
                return true;
    return false;
}

int TCourseEntryList::indexOfEntryNum(int entryNum) const
{
    // Returns a list position, not an entry number, and -1 when there is none, so callers must
    // test it before using at().
    for (int i = 0; i < size(); ++i)
        if (at(i)->ENTRY_NUM == entryNum)
            return i;
    return -1;
}

// ---------------------------------------------------------------------------

namespace {
// The caller supplies the query and thereby decides on which connection the procedure runs.
bool runEntryProcedure(TTaskResult &result, const QString &sql, int courseNum, int entryNum, TSqlQuery &q)
{
    if (!q.prepare(result, sql))
        return false;
    q.bindInt(QStringLiteral(":COURSE_NUM"), courseNum);
    q.bindInt(QStringLiteral(":ENTRY_NUM"), entryNum);
    return q.exec(result);
}
} // namespace

// Only the stored rows are touched. Entry objects already in memory keep their ENTRY_NUM, so the
// caller has to reload or renumber them.
bool moveCourseEntryUp(TTaskResult &result, int courseNum, int entryNum, QSqlDatabase db)
{
    TSqlQuery q(db);
    return runEntryProcedure(result, QStringLiteral("execute procedure COURSE_ENTRY_MOVEUP(:COURSE_NUM,:ENTRY_NUM)"),
                             courseNum, entryNum, q);
}

bool moveCourseEntryDown(TTaskResult &result, int courseNum, int entryNum, QSqlDatabase db)
{
    TSqlQuery q(db);
    return runEntryProcedure(result,
                             QStringLiteral("execute procedure COURSE_ENTRY_MOVEDOWN(:COURSE_NUM,:ENTRY_NUM)"),
                             courseNum, entryNum, q);
}

bool deleteCourseEntry(TTaskResult &result, int courseNum, const QList<int> &entryNums, TSqlQuery &q)
{
    if (!q.prepare(result, QStringLiteral("execute procedure COURSE_ENTRY_DELETE(:COURSE_NUM,:ENTRY_NUM)")))
        return false;
    // Prepared once and bound anew for each entry. With the numbers ascending, say 2, 5, 7, the
    // calls go 7, 5, 2, so a number still to be deleted never lies behind one already gone. The
    // first failure ends the loop after earlier deletes have run, so undoing those is up to the
    // caller's transaction.
    for (int i = entryNums.size() - 1; i >= 0; --i) {
        q.bindInt(QStringLiteral(":COURSE_NUM"), courseNum);
        q.bindInt(QStringLiteral(":ENTRY_NUM"), entryNums.at(i));
        if (!q.exec(result)) {
            result.addContext(QCoreApplication::translate("TCourse", "Unable to delete entry number %1")
                                  .arg(entryNums.at(i)));
            return false;
        }
    }
    return true;
}

int displayDescMaxChars(QSqlDatabase db)
{
    // Remembered for the whole process once known, whatever connection is passed later. While the
    // value is 0, each call asks the database again.
    static int chars = 0;
    if (chars == 0)
        chars = TSqlQuery::fieldMaxChars(db, QStringLiteral("G_COURSE_ENTRY"), QStringLiteral("DISPLAY_DESC"));
    return chars;
}

int entryTitleMaxChars(QSqlDatabase db)
{
    // Cached in the same way as the display text length, with 0 meaning not yet known.
    static int chars = 0;
    if (chars == 0)
        chars = TSqlQuery::fieldMaxChars(db, QStringLiteral("G_COURSE_ENTRY"), QStringLiteral("ENTRY_TITLE"));
    return chars;
}

bool isPageFileName(const QString &text)
{
    static const QRegularExpression page(QStringLiteral("^[A-Za-z0-9_.-]+\\.html?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    // "intro.html" and "Intro.HTM" match, while "a/b.html" fails because a slash is not in the
    // set. "..a.html" fits the pattern but is refused for its leading dots.
    return page.match(text).hasMatch() && !text.startsWith(QLatin1String(".."));
}

QString displayPagePath(const QString &displayDesc)
{
    // Outer blanks are ignored, so " intro.html " gives "html-display/intro.html". The result is a
    // relative path, and the caller has to supply the base folder.
    const QString text = displayDesc.trimmed();
    if (!isPageFileName(text))
        return QString();
    const QString path = QDir::cleanPath(QStringLiteral("html-display/") + text);
    // Tests the finished path again, more strictly than the name: "a..b.html" passes
    // isPageFileName() but is refused here, so the entry is treated as plain text.
    if (!path.startsWith(QLatin1String("html-display/")) || path.contains(QLatin1String("..")))
        return QString();
    return path;
}
