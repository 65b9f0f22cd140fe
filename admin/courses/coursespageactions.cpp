// The actions of the courses page: creating, copying, deleting and
// previewing courses, their editors, exchange files, clearing results and
// the classes' availability.

#include "admin/courses/coursespage.h"
#include "admin/courses/coursespageparts.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSqlError>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

#include "admin/adminregistry.h"
#include "core/utilities.h"
#include "courses/editors/coursesyllabusoptions.h"
#include "courses/editors/coursetimelimiteditor.h"
#include "courses/editors/coursetimesloteditor.h"
#include "courses/schoolclass.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "widgets/checkboxlist.h"
#include "widgets/lineedit.h"
#include "widgets/progress.h"
#include "widgets/treewidget.h"

namespace {
// One statement serves courses and tests alike: a task may hold the item's number in either
// column, so the same number is bound to both. "first 1" suffices because the check needs to know
// that a task exists, not how many there are.
const char *const LTI_CHECK = "select first 1 LTI_RESOURCE_LINK_ID from G_LTI_TASK where COURSE_NUM = :num1 or TEST_NUM = :num2";

// The task check for one course: false on failure, found when a task uses it.
bool runLtiCheck(TSqlQuery &query, int courseNum, bool &found, TTaskResult &result)
{
    // The caller prepares the statement once and this function binds and runs it again for each
    // course, so a deletion of ten courses prepares it once and executes it ten times.
    query.bindValue(QStringLiteral(":num1"), courseNum);
    query.bindValue(QStringLiteral(":num2"), courseNum);
    if (!query.exec()) {
        result.setDatabaseError(query.lastError().text());
        return false;
    }
    // The flag is written only after the statement has run, so a caller must look at the return
    // value before it reads the flag.
    found = query.next();
    return true;
}
} // namespace

// The kind comes from the filter boxes, not from the selected course, and the school's right is
// tested here as well as in applySchoolSwitches. Leaving early creates nothing.
void TAdminCoursesPage::on_btnInsertCourse_clicked()
{
    const int kind = newCourseKind();
    if (!schoolAllowsKind(kind) || !canLeave())
        return;
    // Pending edits are written before the new record is made, so that they do not depend on what
    // the later reload does with the list.
    saveCourses();
    QString name = tr(" < NEW COURSE > ");
    QString caption = tr("Creating new course");
    if (kind == TCourse::ckTest) {
        name = tr(" < NEW TEST > ");
        caption = tr("Creating new test");
    } else if (kind == TCourse::ckLesson) {
        name = tr(" < NEW LESSON > ");
        caption = tr("Creating new lesson");
    }
    // This stays 0 until createCourse fills it in; reloadAndSelect then needs it to put the
    // selection on the new record.
    int courseNum = 0;
    {
        // The progress display lives only inside this block, so it is gone before the name field
        // takes the focus.
        TLongRunningTask task(session()->isCloudDatabase(), this, caption);
        if (!session()->createCourse(kind, name, courseNum)) {
            showError(tr("Unable to create new item."), session()->lastError());
            return;
        }
        reloadAndSelect(courseNum);
    }
    courseName->setFocus();
    // The placeholder name is selected as a whole, so the first key typed replaces it.
    courseName->selectAll();
}

// A copy has the kind of its source, so the school's right is tested for the current course's type
// and not for the filter's kind. applySchoolSwitches uses the same rule when it enables the
// button.
void TAdminCoursesPage::on_btnCopyCourse_clicked()
{
    if (!currentCourse() || !schoolAllowsKind(currentCourse()->COURSE_TYPE) || !canLeave())
        return;
    saveCourses();
    const QString question =
        isTestPage() ? tr("Are you sure you wish to make a copy of this test?  Copying may take some time, depending on "
                          "your system performance and how complex the test is.")
                     : tr("Are you sure you wish to make a copy of this course?  Copying may take some time, depending "
                          "on your system performance and how complex the course is.");
    if (!askYesNo(messageTitle(), question, QMessageBox::Yes))
        return;
    TLongRunningTask task(true, this, isTestPage() ? tr("Copying test") : tr("Copying course"));
    TTaskResult result;
    const int copy = copyCourse(result, currentNum, session()->mainDatabase());
    // copyCourse answers with the number of the copy; anything below 1 means failure, with the
    // reason in the result.
    if (copy < 1) {
        showError(isTestPage() ? tr("Unable to copy test.") : tr("Unable to copy course."), result);
        return;
    }
    reloadAndSelect(copy);
}

// Deletion goes in fixed stages: collect the numbers, test every course found, ask twice, flag the
// records, save, reload. No record is flagged until all tests and both questions are passed, so
// one refused course leaves the whole selection untouched.
void TAdminCoursesPage::on_btnDeleteCourse_clicked()
{
    refreshSelectedNums();
    QList<int> nums;
    // Values of 0 or less do not name a course. A selection of -3, 0 and 12 leaves only 12, and so
    // takes the path for a single course.
    for (int n : qAsConst(selectedNums))
        if (n > 0)
            nums << n;
    const int n = nums.size();
    if (n == 0)
        return;
    const bool t = isTestPage();
    // The neighbour has to be asked for now, while the doomed rows are still in the list; it
    // becomes the selection after the reload.
    const int neighbour = courseList->valueAfterRemoval();
    TSqlQuery check(session()->mainDatabase());
    // Preparing before the loop lets a broken statement stop the deletion before the teacher is
    // asked anything.
    if (!check.prepare(QLatin1String(LTI_CHECK))) {
        TTaskResult result;
        result.setDatabaseError(check.lastError().text());
        showError(tr("We couldn't prepare lti check."), result);
        return;
    }
    const QString lms = programSettings()->ltiLaunch.lmsName();
    QString caption;
    if (n == 1) {
        TCourse *c = findCourse(nums.last());
        if (!c)
            return;
        const QString name = c->COURSE_NAME;
        // editAll overrides the record's own CAN_DELETE. This test needs no database, so it comes
        // before the two that do.
        if (!(editAll || c->CAN_DELETE)) {
            showWarning(t ? tr("You are not allowed to delete the test '%1'").arg(name)
                          : tr("You are not allowed to delete the course '%1'").arg(name));
            return;
        }
        TTaskResult result;
        bool found = false;
        if (!runLtiCheck(check, c->COURSE_NUM, found, result)) {
            showError(tr("We couldn't execute lti check."), result);
            return;
        }
        if (found) {
            showWarning(tr("You are not allowed to delete '%1', as it is attached to another %2 task or assessment.")
                            .arg(name, lms));
            return;
        }
        // The flag starts as true, the cautious answer: a course counts as having results unless
        // hasResults says otherwise.
        bool exist = true;
        if (!c->hasResults(result, session()->mainDatabase(), exist, true)) {
            showError(tr("An error occurred while checking for results."), result);
            return;
        }
        if (exist) {
            showWarning(tr("You are not allowed to delete '%1', as it has results.").arg(name) + QLatin1Char('\n')
                        + tr("You can clear the results and try again."));
            return;
        }
        if (!askYesNo(t ? tr("Are you sure you wish to delete this test?\n\n%1").arg(name)
                        : tr("Are you sure you wish to delete this course?\n\n%1").arg(name)))
            return;
        // Both questions must be answered with yes; declining either one returns while the records
        // are still unflagged.
        if (!askYesNo(t ? tr("Deleting test '%1' will mean that ALL the test entries will also be deleted!\n\nAre you "
                             "REALLY SURE that you wish to delete this test?")
                              .arg(name)
                        : tr("Deleting course '%1' will mean that ALL the course entries will also be deleted!\n\nAre "
                             "you REALLY SURE that you wish to delete this course?")
                              .arg(name)))
            return;
        caption = t ? tr("Deleting test '%1'").arg(name) : tr("Deleting course '%1'").arg(name);
    } else {
        const QString title = t ? tr("Delete multiple tests") : tr("Delete multiple courses");
        const QString deselect = t ? tr("You can deselect that test, and try again.")
                                   : tr("You can deselect that course, and try again.");
        // The first course that fails a test ends the whole deletion, and the message names it so
        // that the teacher can deselect it and try again. A number without a record in the list is
        // passed over.
        for (int num : qAsConst(nums)) {
            TCourse *c = findCourse(num);
            if (!c)
                continue;
            const QString name = c->COURSE_NAME;
            if (!(editAll || c->CAN_DELETE)) {
                showWarning(title, (t ? tr("You have selected multiple tests to delete, but you may not delete test '%1'.")
                                      : tr("You have selected multiple courses to delete, but you may not delete "
                                           "course '%1'."))
                                           .arg(name)
                                       + QLatin1Char('\n') + deselect);
                return;
            }
            // Each course gets its own result, so an error shown here belongs to the course being
            // tested.
            TTaskResult result;
            bool found = false;
            if (!runLtiCheck(check, num, found, result)) {
                showError(title, tr("We couldn't execute lti check."), result);
                return;
            }
            if (found) {
                showWarning(title, (t ? tr("You have selected multiple tests to delete, but you may not delete test "
                                           "'%1' as it is attached to another %2 task or assessment.")
                                      : tr("You have selected multiple courses to delete, but you may not delete "
                                           "course '%1' as it is attached to another %2 task or assessment."))
                                           .arg(name, lms)
                                       + QLatin1Char('\n') + deselect);
                return;
            }
            bool exist = true;
            if (!c->hasResults(result, session()->mainDatabase(), exist, true)) {
                showError(title, tr("An error occurred while checking for results."), result);
                return;
            }
            if (exist) {
                showWarning(title, (t ? tr("You have selected multiple tests to delete, but you may not delete test "
                                           "'%1' as it has results.")
                                      : tr("You have selected multiple courses to delete, but you may not delete "
                                           "course '%1' as it has results."))
                                           .arg(name)
                                       + QLatin1Char('\n') + tr("You can clear the results and try again."));
                return;
            }
        }
        const QString entries = t ? tr("All entries for these tests will be deleted as well!")
                                  : tr("All entries for these courses will be deleted as well!");
        if (!askYesNo(title, (t ? tr("Are you sure you wish to delete %1 tests?") : tr("Are you sure you wish to delete %1 courses?")).arg(n)
                                 + QLatin1Char('\n') + entries))
            return;
        if (!askYesNo(title, tr("Are you REALLY sure you wish to delete them?") + QLatin1Char('\n') + entries))
            return;
        caption = t ? tr("Deleting %1 tests").arg(n) : tr("Deleting %1 courses").arg(n);
    }
    // This is declared at method level, so the progress display covers both the save and the
    // reload.
    TLongRunningTask task(true, this, caption);
    // Nothing is deleted in this loop. The records are only flagged, and the list's save inside
    // saveCourses carries the deletion out in the same transaction as other pending edits.
    for (int num : qAsConst(nums))
        if (TCourse *c = findCourse(num))
            c->deleted = true;
    // saveCourses has already shown its error by now, so this branch only takes the flags back;
    // otherwise the next save would try the deletion again.
    if (!saveCourses()) {
        // the flagged records come back from the database
        for (int num : qAsConst(nums))
            if (TCourse *c = findCourse(num))
                c->deleted = false;
    }
    reselectNum = neighbour;
    // With currentNum at 0, storeDetails returns at once, so the widgets, which still show the old
    // course, cannot be written into a record during the reload.
    currentNum = 0;
    // The reload runs after a failed save too, so that the list again shows what the database
    // holds.
    if (!session()->reloadCourses(true))
        showError(tr("We couldn't read course details."), session()->lastError());
}

void TAdminCoursesPage::on_btnRunCourse_clicked()
{
    const TCourse *c = currentCourse();
    if (!c || !canLeave())
        return;
    saveCourses();
    // A course opens page 79 and a test page 80. A lesson matches neither branch, so for a lesson
    // the pending edits are saved but no page is opened.
    if (c->COURSE_TYPE == TCourse::ckCourse)
        emit showAdmin(79, 0, c->COURSE_NUM);
    else if (c->COURSE_TYPE == TCourse::ckTest)
        emit showAdmin(80, 0, c->COURSE_NUM);
}

void TAdminCoursesPage::on_btnEditEntries_clicked()
{
    // The number is tested first, so canLeave is not called at all when no course is selected.
    if (currentNum > 0 && canLeave())
        emit showAdmin(pageId(), 1, currentNum);
}

// Accepted options go into the course object and are not saved here; they wait there for the next
// saveCourses.
void TAdminCoursesPage::on_btnSettingsCourse_clicked()
{
    if (!canLeave())
        return;
    // The record is looked up after canLeave, so the pointer is not held across whatever that call
    // does to the list.
    TCourse *c = currentCourse();
    if (!c)
        return;
    // the complete syllabus gives the chord symbols of options without any
    if (!session()->reloadSyllabi(false)) {
        showError(tr("We couldn't read syllabus details."), session()->lastError());
        return;
    }
    auto *dialog = new TCourseSyllabusOptions(this);
    dialog->setCourse(*c, session()->syllabi().data());
    // A cancelled dialog leaves the record as it was, because its values are read back only on
    // acceptance.
    if (runDialog(dialog) == QDialog::Accepted)
        dialog->getCourse(*c);
    // The page is the dialog's parent and would keep it until the page itself goes, so each
    // opening has to release its own dialog.
    dialog->deleteLater();
}

// Two kinds of data are edited here with different lifetimes. The course's own values go back into
// the shared record and wait for saveCourses, while the entries are a local list that must be
// saved before this method ends or their changes are lost.
void TAdminCoursesPage::on_btnTimeLimit_clicked()
{
    if (!canLeave())
        return;
    TCourse *c = currentCourse();
    if (!c)
        return;
    TCourseEntryList entries;
    {
        // The inner block ends the query before the editor opens, so no statement stays open while
        // the teacher works.
        TTaskResult result;
        TSqlQuery query(session()->mainDatabase());
        if (!TCourse::loadEntries(entries, result, query, c->COURSE_NUM, c->isTranslatable())) {
            showError(tr("We couldn't read entry details."), result);
            return;
        }
    }
    auto *editor = new TCourseTimeLimitEditor(session(), this);
    editor->setCourse(c, &entries);
    runDialog(editor);
    // The values are read back however the editor was closed, unlike the syllabus options, which
    // need an accepted dialog.
    editor->getCourse(c);
    editor->deleteLater();
    // Entries that were not touched cost no transaction. When they were, save and commit must both
    // succeed; each failure returns with its own message.
    if (entries.isModified()) {
        TDbTransaction transaction(session()->mainDatabase());
        TSqlQuery query(session()->mainDatabase());
        TTaskResult result;
        if (!entries.save(result, query)) {
            showError(tr("We couldn't save entry details."), result);
            return;
        }
        if (!transaction.commit(result)) {
            showError(tr("We couldn't commit entry details."), result);
            return;
        }
    }
    // The label is built from the record, so it can be refreshed only after getCourse has filled
    // the record.
    updateTimeLimitInfo();
}

void TAdminCoursesPage::on_btnTimeslots_clicked()
{
    if (!canLeave())
        return;
    // Earlier edits are saved before the editor opens; the times chosen in it reach the record
    // afterwards and stay pending until a later save.
    saveCourses();
    TCourse *c = currentCourse();
    if (!c)
        return;
    auto *editor = new TCourseTimeslotEditor(this);
    editor->setCourse(c);
    runDialog(editor);
    editor->getTimeslots(c);
    // The status text depends on whether the record's timeslots are empty, so this has to follow
    // getTimeslots.
    updateTimeslotStatus();
    editor->deleteLater();
}

// ---------------------------------------------------------------------------
// exchange files, results and class availability

void TAdminCoursesPage::on_actionExportCourse_triggered()
{
    const TCourse *c = currentCourse();
    if (!c)
        return;
    const bool test = c->COURSE_TYPE == TCourse::ckTest;
    TProgramSettings *settings = programSettings();
    // A cloud database is refused before canLeave, so the attempt neither stores nor saves
    // anything.
    if (settings->databaseCloud) {
        showInformation(tr("Export"), tr("Unfortunately you cannot currently export %1 from %2.  This feature will be "
                                         "enabled in a future update.")
                                          .arg(test ? tr("Tests") : tr("Courses"),
                                               TProgramSettings::programNameForApp(settings->appNum)));
        return;
    }
    if (!canLeave())
        return;
    // The exporter receives the database and a course number, not the record, so edits still in
    // memory have to be saved first to get into the file.
    saveCourses();
    const QString title = test ? tr("Export test") : tr("Export course");
    // Numbers below 1000000 belong to supplied material: 999999 is refused and 1000000 may be
    // exported.
    if (c->COURSE_NUM < 1000000) {
        showWarning(title, test ? tr("You cannot export any of the tests that are provided with the software, or by "
                                     "Korvun Software via an update.")
                                : tr("You cannot export any of the courses that are provided with the software, or by "
                                     "Korvun Software via an update."));
        return;
    }
    // With English texts, a test called Scales is proposed as test_Scales.xml, as long as
    // fileNameSafeText leaves the name alone.
    const QString proposed = documentsFilePath((test ? tr("test") : tr("course")) + QLatin1Char('_')
                                               + fileNameSafeText(c->COURSE_NAME) + QStringLiteral(".xml"));
    const QString file = chooseFile(title, proposed, true);
    if (file.isEmpty())
        return;
    // The exporters are hooks that are filled in elsewhere. An unset one ends the action quietly
    // instead of calling an empty function.
    const ExportFunction &exporter = test ? coursesPageHooks().exportTest : coursesPageHooks().exportCourse;
    if (!exporter)
        return;
    // An empty message means success; any other text is the error to show.
    const QString message = exporter(session()->mainDatabase(), c->COURSE_NUM, file, session()->topicManager(), this);
    if (!message.isEmpty())
        showError(title, message, false);
}

void TAdminCoursesPage::on_actionImportCourse_triggered()
{
    // The right is tested for the kind this page imports, course or test, whatever kind the
    // selected record has.
    if (!schoolAllowsKind(isTestPage() ? TCourse::ckTest : TCourse::ckCourse) || !canLeave())
        return;
    saveCourses();
    int newNumber = 0;
    const QString title = isTestPage() ? tr("Import test") : tr("Import course");
    const QString file = chooseFile(title, session()->lastFolder(), false);
    if (file.isEmpty())
        return;
    // The folder is remembered before the question, so the next file dialog starts there even when
    // this import is declined.
    session()->setLastFolder(QFileInfo(file).absolutePath());
    const QString path = QDir::toNativeSeparators(file);
    if (!askYesNo(title, tr("Are you sure you wish to import this file?\n\n%1").arg(path), QMessageBox::Yes))
        return;
    const ImportFunction &importer = isTestPage() ? coursesPageHooks().importTest : coursesPageHooks().importCourse;
    // Without a hook the message is empty and the new number stays 0, so what follows is just a
    // reload.
    const QString message = importer ? importer(path, session()->mainDatabase(), newNumber, this) : QString();
    if (!message.isEmpty())
        showError(title, message, false);
    // The list is reread even after an error. A number above 0 selects the imported item; 0 means
    // none was reported, and the current course stays selected.
    reloadAndSelect(newNumber > 0 ? newNumber : currentNum);
}

// All that is needed from the current course is that there is one. The courses to clear come from
// selectedNums, where, as in deletion, values of 0 or less are dropped.
void TAdminCoursesPage::on_actionResClearCourseAll_triggered()
{
    const TCourse *c = currentCourse();
    if (!c || !canLeave())
        return;
    QList<int> nums;
    for (int num : qAsConst(selectedNums))
        if (num > 0)
            nums << num;
    const int n = nums.size();
    if (n == 0)
        return;
    const bool t = isTestPage();
    const QString title = t ? tr("Clearing test results") : tr("Clearing course results");
    QString question;
    if (n == 1) {
        const TCourse *one = findCourse(nums.first());
        const QString name = one ? one->COURSE_NAME : QString();
        question = t ? tr("Are you sure you wish to clear all the results for this test?\n\n%1\n\nBy clearing the "
                          "results, students will be able to retake the test, but all historical results will be "
                          "lost!\n\nIf you simply wish your students to be able to retake a test, increase the "
                          "'Maximum attempts' setting.  You will then be able to compare different sets of results "
                          "from the one test.")
                           .arg(name)
                     : tr("Are you sure you wish to clear all the results for this course?\n\n%1\n\nBy clearing the "
                          "results, students will be able to retake the course, but all historical results will be "
                          "lost!\n\nIf you simply wish your students to be able to retake a course, increase the "
                          "'Maximum attempts' setting.  You will then be able to compare different sets of results "
                          "from the one course.")
                           .arg(name);
    } else {
        question = t ? tr("Are you sure you wish to clear all the results for these %1 tests?\n\nBy clearing the "
                          "results, students will be able to retake the tests, but all historical results will be "
                          "lost!\n\nIf you simply wish your students to be able to retake a test, increase the "
                          "'Maximum attempts' setting.  You will then be able to compare different sets of results "
                          "from the one test.")
                           .arg(n)
                     : tr("Are you sure you wish to clear all the results for these %1 courses?\n\nBy clearing the "
                          "results, students will be able to retake the courses, but all historical results will be "
                          "lost!\n\nIf you simply wish your students to be able to retake a course, increase the "
                          "'Maximum attempts' setting.  You will then be able to compare different sets of results "
                          "from the one course.")
                           .arg(n);
    }
    if (!askYesNo(title, question))
        return;
    {
        // The progress display is held by pointer so that the error branch can take it down before
        // the message appears, while normal completion ends it with the block.
        auto task = std::make_unique<TLongRunningTask>(true, this, title);
        for (int num : qAsConst(nums)) {
            // A number without a record is still cleared in the database; it merely has an empty
            // name in the messages.
            TCourse *one = findCourse(num);
            const QString name = one ? one->COURSE_NAME : QString();
            task->setProgressMessage(t ? tr("Clearing results for test '%1'.").arg(name)
                              : tr("Clearing results for course '%1'.").arg(name));
            TTaskResult result;
            // Courses are cleared one after the other, and the first failure stops the loop. This
            // method does not undo the courses already handled.
            if (!clearCourseResults(result, num, session()->mainDatabase())) {
                task.reset();
                showError(title, t ? tr("Unable to clear results for test '%1'.").arg(name)
                                   : tr("Unable to clear results for course '%1'.").arg(name),
                          result);
                return;
            }
            // The record notes that it was checked and has no results, so it agrees with the
            // database without another lookup.
            if (one) {
                one->resultsChecked = true;
                one->resultsExist = false;
            }
        }
    }
    // One signal covers the whole selection, sent after the block has removed the progress
    // display.
    emit session()->someResultsCleared();
}

void TAdminCoursesPage::on_actionDisableClassCourses_triggered()
{
    // Column 0 holds the class number. No current row gives 0, which the next test turns into a
    // request to select a class.
    const int classNum = classList->currentRow() >= 0 ? classList->valueAt(classList->currentRow(), 0) : 0;
    if (classNum < 1) {
        showWarning(tr("You need to select a class first."));
        return;
    }
    // The name serves only the question; if the class is not found it stays empty and the number
    // alone drives the deletion.
    QString name;
    if (const QSharedPointer<TClassList> classes = session()->classes())
        if (const TClass *k = classes->findNum(classNum))
            name = k->CLASS_NAME;
    const bool t = isTestPage();
    if (!askYesNo(t ? tr("If you continue, there will be no tests available for the '%1' class - you will have to "
                         "enable them all again.\n\nAre you sure?")
                          .arg(name)
                    : tr("If you continue, there will be no courses available for the '%1' class - you will have to "
                         "enable them all again.\n\nAre you sure?")
                          .arg(name)))
        return;
    // Tests are stored as type 1 and courses as 0. Lessons are matched by neither, so their class
    // links are left alone.
    const int type = t ? 1 : 0;
    const int app = programSettings()->appNum;
    TSqlQuery query(session()->mainDatabase());
    // The link table is matched by class and course number only, so type and application come from
    // the course table through the subquery. Tests of a class thus survive when its courses are
    // disabled, and the other way round.
    const QString sql = QStringLiteral("DELETE FROM G_COURSE_CLASS c WHERE c.CLASS_NUM = :CLASS_NUM and c.course_num "
                                       "in (select g.course_num\tfrom g_course g\twhere g.course_type = :COURSE_TYPE\tand "
                                       "g.app_num = :APP_NUM\t)");
    TTaskResult result;
    // Prepare and execute share one flag, so both failures reach the same message.
    bool ok = query.prepare(sql);
    if (ok) {
        query.bindValue(QStringLiteral(":CLASS_NUM"), classNum);
        query.bindValue(QStringLiteral(":COURSE_TYPE"), type);
        query.bindValue(QStringLiteral(":APP_NUM"), app);
        ok = query.exec();
    }
    if (!ok) {
        result.setDatabaseError(query.lastError().text());
        showError(tr("Unable to make the courses unavailable to the class."), result);
        return;
    }
    // The loaded records get the same change under the same type and application filter, which
    // spares a reload. classesChanged is not set, because the database already has this state.
    if (const QSharedPointer<TCourseList> list = session()->courses())
        for (TCourse *c : *list)
            if (c->COURSE_TYPE == type && c->APP_NUM == app)
                c->classes.removeAll(classNum);
    // The class boxes are brought up to date last, once the records have lost the class.
    checkCourseClasses();
}
