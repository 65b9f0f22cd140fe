// The details of the courses page: showing one or several courses, which
// widgets apply to which kind, storing the edits and saving the list.

#include "admin/courses/coursespage.h"
#include "admin/courses/coursespageparts.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>

#include "admin/adminregistry.h"
#include "database/dbtransaction.h"
#include "database/savesnapshot.h"
#include "database/sqlquery.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "users/ltitask.h"
#include "widgets/buttongroup.h"
#include "widgets/checkboxlist.h"
#include "widgets/combobox.h"
#include "widgets/lineedit.h"
#include "widgets/textedit.h"
#include "widgets/treewidget.h"
#include "widgets/widgetutilities.h"

// Fills every detail widget from the current course, or from blankCourse when there is none. With
// several courses selected the current one supplies the values, and fields in which the others
// differ get a mixed display instead.
void TAdminCoursesPage::showSelectedCourse()
{
    refreshSelectedNums();
    currentNum = courseList->currentItem() ? courseList->itemValue(courseList->currentItem()) : 0;
    // Setting widgets fires their change signals. While this flag is set the change handlers and
    // storeDetails return at once, so half-filled widgets are not taken for the teacher's edits.
    loading = true;
    TCourse *course = currentCourse();
    // updateControls overwrites this with its own answer, and the attempts minimum below depends
    // on it, so that call has to come first.
    bool hasResults = true;
    updateControls(course, hasResults);
    const TCourse *shown = course ? course : &blankCourse;
    // Once results exist, the attempts may not drop below the loaded value: with results and a
    // loaded value of 3 the minimum is 3, without results it is 1. qMax lifts a loaded 0 to 1.
    int minimum = course && hasResults ? qMax(1, course->loadedRetake) : 1;
    bool optionDiffers[6] = {false, false, false, false, false, false};
    bool retakeDiffers = false;
    bool scoreDiffers = false;
    if (course && selectedNums.size() > 1) {
        for (int num : qAsConst(selectedNums)) {
            TCourse *other = findCourse(num);
            if (!other || other == course)
                continue;
            for (int i = 0; i < 6; ++i)
                if (other->option(i) != course->option(i))
                    optionDiffers[i] = true;
            retakeDiffers = retakeDiffers || other->RETAKE != course->RETAKE;
            scoreDiffers = scoreDiffers || other->SCORE_DISPLAY != course->SCORE_DISPLAY;
            TTaskResult result;
            // True is the cautious start: unless the lookup clears it, the course's loaded
            // attempts still count towards the minimum.
            bool exist = true;
            if (!other->hasResults(result, session()->mainDatabase(), exist, false))
                showError(tr("An error occurred while checking for results."), result);
            if (exist)
                minimum = qMax(minimum, other->loadedRetake);
        }
    }
    if (courseName->text() != shown->COURSE_NAME)
        courseName->setText(shown->COURSE_NAME);
    if (groupName->text() != shown->GROUP_NAME)
        groupName->setText(shown->GROUP_NAME);
    // refreshed while the teacher types: rewriting the same text would move the cursor
    if (courseDesc->toPlainText() != shown->COURSE_DESC)
        courseDesc->setPlainText(shown->COURSE_DESC);
    if (QAbstractButton *b = courseTypeGroup->button(shown->COURSE_TYPE))
        b->setChecked(true);
    // A box's position in optionBoxes is also its option index in the record, so both orders must
    // stay in step.
    for (int i = 0; i < optionBoxes.size(); ++i) {
        QCheckBox *box = optionBoxes.at(i);
        // The third state is allowed only where the courses differ. checkbox_stateChanged takes it
        // away again once the teacher picks a definite value.
        box->setTristate(optionDiffers[i]);
        box->setCheckState(optionDiffers[i] ? Qt::PartiallyChecked : shown->option(i) ? Qt::Checked : Qt::Unchecked);
        box->update();
    }
    lockWhenImported->setChecked(shown->LOCK_WHEN_IMPORTED);
    comboLtiResultAttemptType->setCurrentValueOrFirst(shown->LTI_RESULT_ATTEMPT_TYPE);
    labelAttemptsHelp->setVisible(minimum > 1);
    // One step below the real minimum stands for "the courses differ", and the spin box shows its
    // special text there. With a minimum of 3 the range starts at 2, displayed as "-".
    if (retakeDiffers) {
        courseNumAttempts->setMinimum(minimum - 1);
        courseNumAttempts->setSpecialValueText(QStringLiteral("-"));
        courseNumAttempts->setValue(minimum - 1);
    } else {
        courseNumAttempts->setSpecialValueText(QString());
        // The minimum goes in before the value because the spin box clamps: a stored 1 with a
        // minimum of 3 is displayed as 3.
        courseNumAttempts->setMinimum(minimum);
        courseNumAttempts->setValue(shown->RETAKE);
    }
    const QList<QRadioButton *> scores = {rbScoreDisplayQuestionDetailedFull, rbScoreDisplayQuestionQtyDetailedFull,
                                          rbScoreDisplayNone};
    // a value without a button (0) checks none, rather than keeping the last course's
    if (!scoreDiffers && shown->SCORE_DISPLAY >= 1 && shown->SCORE_DISPLAY <= 3) {
        // Values 1 to 3 map to positions 0 to 2 of the list above.
        scores.at(shown->SCORE_DISPLAY - 1)->setChecked(true);
    } else {
        for (QRadioButton *rb : scores) {
            // An auto-exclusive group does not let its checked button be unchecked, so exclusivity
            // is lifted for the moment and then restored.
            rb->setAutoExclusive(false);
            rb->setChecked(false);
            rb->setAutoExclusive(true);
        }
    }
    // Any platform other than 0 is shown as the second choice, and storeDetails writes that choice
    // back as 1.
    platformGroup->setCheckedId(shown->TARGET_PLATFORM != 0 ? 1 : 0);
    updateTimeslotStatus();
    updateTimeLimitInfo();
    updateEntriesStatus();
    courseCopyright->setPlainText(shown->COPYRIGHT_MESSAGE);
    setCopyright(shown->COPYRIGHT_MESSAGE);
    comboApplication->setCurrentValueOrFirst(shown->APP_NUM);
    comboLessonTopic->setCurrentValueOrFirst(shown->LESSON_TOPIC_NUM);
    checkCourseClasses();
    // Cleared only after the last widget is filled, the class boxes included.
    loading = false;
}

// Decides first what is visible, by kind of course, then what is enabled, by rights, lock, results
// and size of selection. It relies on selectedNums being current and returns the results state
// through the reference.
void TAdminCoursesPage::updateControls(const TCourse *course, bool &hasResults)
{
    // Without a course all three flags are false, so the widgets tied to one kind disappear
    // together.
    const bool courseOrTest = course && course->COURSE_TYPE != TCourse::ckLesson;
    const bool test = course && course->COURSE_TYPE == TCourse::ckTest;
    const bool lesson = course && course->COURSE_TYPE == TCourse::ckLesson;
    for (QWidget *w : std::initializer_list<QWidget *>{labelGroup, groupName, courseAllowResume, courseResultsShowEnd,
                                                       courseResultsUserView, entriesUserView, courseNumAttempts,
                                                       labelAttempts, classListHeading, classList, groupResults,
                                                       labelTimeslots, groupTimeslots})
        w->setVisible(courseOrTest);
    // a lesson (or no course) has no attempts and none of the options: their rows go with them
    for (QWidget *w : std::initializer_list<QWidget *>{groupAttempts, labelOptions, groupOptions_2})
        w->setVisible(courseOrTest);
    for (QAction *a : {actionSelectAllClasses, actionSelectNoClasses, actionDisableClassCourses})
        a->setVisible(courseOrTest);
    for (QWidget *w : std::initializer_list<QWidget *>{courseFeedback, testAllowTempoChange, lockWhenImported,
                                                       rbScoreDisplayQuestionDetailedFull,
                                                       rbScoreDisplayQuestionQtyDetailedFull, rbScoreDisplayNone,
                                                       labelTimeLimit, groupTimeLimit})
        w->setVisible(test);
    // the score display is all a course's results row could hold
    labelResults->setVisible(test);
    const bool platformShown = test && programSettings()->cloudSessionWithoutFlag();
    labelPlatform->setVisible(platformShown);
    groupPlatform->setVisible(platformShown);
    labelLessonTopic->setVisible(lesson);
    comboLessonTopic->setVisible(lesson);
    // the application row holds the topic of a lesson too
    const bool appShown = pageId() == ADMIN_COURSE_FULL;
    labelApplication->setVisible(appShown || lesson);
    comboApplication->setVisible(appShown);
    groupApplication->setVisible(appShown || lesson);
    const bool several = selectedNums.size() > 1;
    const bool testTexts = isTestPage() || test;
    courseAllowResume->setText(testTexts ? TCoursesFormTexts::tr("Allow test to be resumed later")
                                         : TCoursesFormTexts::tr("Allow course to be resumed later"));
    btnDeleteCourse->setToolTip(
        testTexts ? (several ? TCoursesFormTexts::tr("Delete Tests") : TCoursesFormTexts::tr("Delete Test"))
                  : (several ? TCoursesFormTexts::tr("Delete Courses") : TCoursesFormTexts::tr("Delete Course")));
    // editAll overrides the lock of an imported course. Without a course and without editAll
    // nothing is editable.
    const bool editable = editAll || (course && !course->isLockedImport());
    const bool deletable = editAll || (course && course->CAN_DELETE);
    const bool hasEntries = course && course->entryCount() > 0;
    // The results state starts as true and is handed out that way when there is no course.
    hasResults = true;
    if (course) {
        TTaskResult result;
        bool exist = true;
        // hasResults is not a const method, while this function takes the course as const; hence
        // the cast.
        if (!const_cast<TCourse *>(course)->hasResults(result, session()->mainDatabase(), exist, false))
            showError(tr("An error occurred while checking for results."), result);
        hasResults = exist;
    }
    const bool level2 = session()->hasAccessLevel(2);
    courseDetails->setEnabled(course != nullptr);
    btnSettingsCourse->setEnabled(course != nullptr);
    actionResClearCourseAll->setEnabled(course && level2);
    // With several courses selected the button does not depend on the current one's rights, since
    // the delete action tests each course itself.
    btnDeleteCourse->setEnabled((several || deletable) && level2);
    for (QWidget *w : std::initializer_list<QWidget *>{btnEditEntries, btnTimeslots, labelTimeslotStatus})
        w->setEnabled(editable && !several);
    actionExportCourse->setEnabled(editable && !several);
    for (QWidget *w : std::initializer_list<QWidget *>{courseName, courseCopyright, courseDesc, groupName, lockWhenImported})
        w->setEnabled(deletable && editable && !several);
    // The options and the number of attempts stay usable for a multiple selection, because their
    // handlers apply a change to each selected course that is not locked.
    for (QCheckBox *b : qAsConst(optionBoxes))
        b->setEnabled(editable);
    courseNumAttempts->setEnabled(editable);
    // Existing results freeze the platform, on top of the conditions that hold for the texts.
    groupPlatform->setEnabled(deletable && editable && !several && !hasResults);
    // The time limit can be edited only for platform 0; having no course counts as that platform
    // here.
    const bool desktop = !course || course->TARGET_PLATFORM == 0;
    btnTimeLimit->setEnabled(editable && !several && desktop);
    labelTimeLimitInfo->setEnabled(editable && !several && desktop);
    // The kind is fixed as soon as the course has entries, even for users with editAll.
    groupCourseType->setEnabled(!hasEntries && !several);
    applySchoolSwitches();
    for (QWidget *w : std::initializer_list<QWidget *>{comboApplication, comboLessonTopic, classList})
        w->setEnabled(!several);
    for (QAction *a : {actionSelectAllClasses, actionSelectNoClasses, actionDisableClassCourses})
        a->setEnabled(!several);
    updateLti(course);
}

// Only courses and tests depend on a right. A lesson skips the first test and satisfies kind !=
// ckCourse, so it is allowed whatever the school's rights say.
bool TAdminCoursesPage::schoolAllowsKind(int kind)
{
    const TCloudProgramRights &rights = programSettings()->cloudRights;
    if (kind == TCourse::ckTest)
        return rights.custom_tests;
    return kind != TCourse::ckCourse || rights.custom_courses;
}

namespace {
QString refusedKindText(int kind)
{
    return kind == TCourse::ckTest ? TCoursesFormTexts::tr("Your school does not allow new tests.")
                                   : TCoursesFormTexts::tr("Your school does not allow new courses.");
}
} // namespace

int TAdminCoursesPage::newCourseKind() const
{
    // The test filter is asked first and so wins; with neither box checked, a new item is a
    // course.
    if (cbFilterTest->isChecked())
        return TCourse::ckTest;
    return cbFilterLessons->isChecked() ? int(TCourse::ckLesson) : int(TCourse::ckCourse);
}

// The state of the page and the right of the school are passed to setSwitchedEnabled as separate
// conditions, together with a normal tip and a refusal text. The flags are worked out afresh, so
// this can be called apart from updateControls.
void TAdminCoursesPage::applySchoolSwitches()
{
    const TCourse *course = currentCourse();
    const bool several = selectedNums.size() > 1;
    const bool editable = editAll || (course && !course->isLockedImport());
    const bool t = isTestPage();
    const int kind = newCourseKind();
    setSwitchedEnabled(btnInsertCourse, !several, schoolAllowsKind(kind),
                       t ? TCoursesFormTexts::tr("New Test") : TCoursesFormTexts::tr("New Course"),
                       refusedKindText(kind));
    // A copy is judged by the type of the course it is taken from; only without a course does the
    // filter's kind stand in.
    const int copied = course ? course->COURSE_TYPE : kind;
    setSwitchedEnabled(btnCopyCourse, editable && !several, schoolAllowsKind(copied),
                       t ? TCoursesFormTexts::tr("Copy Test") : TCoursesFormTexts::tr("Copy Course"),
                       refusedKindText(copied));
    const int imported = t ? TCourse::ckTest : TCourse::ckCourse;
    setSwitchedEnabled(actionImportCourse, !several, schoolAllowsKind(imported), QString(), refusedKindText(imported));
    // a course turned into a test is a new test, and the other way round
    const int own = course ? course->COURSE_TYPE : -1;
    for (QRadioButton *rb : {rbTypeCourse, rbTypeTest}) {
        // The course's own type stays selectable even where the school forbids new items of that
        // kind. Without a course own is -1, which matches no type, so only the rights count.
        const int type = rb == rbTypeTest ? TCourse::ckTest : TCourse::ckCourse;
        setSwitchedEnabled(rb, true, type == own || schoolAllowsKind(type), QString(), refusedKindText(type));
    }
}

// Moves the widgets into the current record. True also means there was nothing to store; false
// comes only from a failed validation or save, so with validate false the answer is always true.
bool TAdminCoursesPage::storeDetails(bool validate)
{
    // With several courses selected the widgets may show mixed values, so they are not stored as a
    // whole; the single change handlers write those edits.
    if (currentNum <= 0 || selectedNums.size() != 1 || loading)
        return true;
    TCourse *c = currentCourse();
    if (!c)
        return true;
    // A field is written, and the record marked, only when the value differs. Storing an untouched
    // form therefore gives saveCourses nothing to do.
    auto store = [c](auto &field, const auto &value) {
        if (field != value) {
            field = value;
            c->modified = true;
        }
    };
    const QString name = courseName->text();
    if (name != c->COURSE_NAME) {
        c->COURSE_NAME = name;
        // The sort key follows the name only for courses that may be deleted; the others keep
        // their place in the order when renamed.
        if (c->CAN_DELETE)
            c->SORT_KEY = name;
        c->modified = true;
    }
    store(c->GROUP_NAME, groupName->text());
    store(c->COURSE_DESC, courseDesc->toPlainText());
    // checkedId gives -1 when no button is checked, which becomes type 0.
    store(c->COURSE_TYPE, qMax(0, courseTypeGroup->checkedId()));
    store(c->RESUME, courseAllowResume->checkState() == Qt::Checked);
    store(c->ENTRIES_USER_VIEW, entriesUserView->checkState() == Qt::Checked);
    store(c->RESULTS_SHOW_END, courseResultsShowEnd->checkState() == Qt::Checked);
    store(c->RESULTS_USER_VIEW, courseResultsUserView->checkState() == Qt::Checked);
    // Buttons map to 1, 2 and 3, and no checked button counts as 2. A record with 0 is shown
    // without a checked button, so storing it turns the 0 into 2.
    if (rbScoreDisplayQuestionDetailedFull->isChecked())
        store(c->SCORE_DISPLAY, 1);
    else if (rbScoreDisplayQuestionQtyDetailedFull->isChecked())
        store(c->SCORE_DISPLAY, 2);
    else if (rbScoreDisplayNone->isChecked())
        store(c->SCORE_DISPLAY, 3);
    else
        store(c->SCORE_DISPLAY, 2);
    store(c->TEST_TELLANSWER, courseFeedback->checkState() == Qt::Checked);
    // A disabled box may show a value that does not apply, so the record keeps its own number
    // then.
    if (comboLtiResultAttemptType->isEnabled())
        store(c->LTI_RESULT_ATTEMPT_TYPE, comboLtiResultAttemptType->currentValue(0));
    store(c->LOCK_WHEN_IMPORTED, lockWhenImported->isChecked());
    store(c->TEST_TEMPO_CHANGE, testAllowTempoChange->checkState() == Qt::Checked);
    store(c->RETAKE, courseNumAttempts->value());
    store(c->TARGET_PLATFORM, platformBrowser->isChecked() ? 1 : 0);
    // only lessons show a topic; courses and tests keep the number they have
    if (c->COURSE_TYPE == TCourse::ckLesson)
        store(c->LESSON_TOPIC_NUM, comboLessonTopic->currentValue(-1));
    store(c->COPYRIGHT_MESSAGE, courseCopyright->toPlainText());
    // only page 22 shows the application; elsewhere the stored number stays
    if (comboApplication->count() > 0 && pageId() == ADMIN_COURSE_FULL)
        store(c->APP_NUM, comboApplication->currentValue(0));
    if (c->COURSE_TYPE != TCourse::ckLesson) {
        // Both lists are compared as sorted copies, so 5, 2 and 2, 5 count as equal. A real
        // difference sets classesChanged, a flag separate from modified.
        QList<int> checked = classList->checkedValues();
        std::sort(checked.begin(), checked.end());
        QList<int> current = c->classes;
        std::sort(current.begin(), current.end());
        if (checked != current) {
            c->classes = checked;
            c->classesChanged = true;
        }
    }
    // Without validation the edits stop here, in memory, and wait for a later save.
    if (!validate)
        return true;
    // The record's own check goes first, and the search for a duplicate name runs only if that
    // finds nothing; a negative index means no other course has the name.
    QString error = c->validationError(session()->mainDatabase());
    if (error.isEmpty() && session()->courses()->indexOfOtherWithName(*c) >= 0)
        error = c->COURSE_TYPE == TCourse::ckTest     ? tr("You cannot have two tests with the same name.")
                : c->COURSE_TYPE == TCourse::ckLesson ? tr("You cannot have two lessons with the same name.")
                                                      : tr("You cannot have two courses with the same name.");
    if (!error.isEmpty()) {
        showWarning(error);
        courseName->setFocus(Qt::OtherFocusReason);
        // The edits stay in the record after a refusal; only the save is withheld.
        return false;
    }
    return saveCourses();
}

// Courses and tasks are saved in one transaction, so either both reach the database or neither
// does.
bool TAdminCoursesPage::saveCourses()
{
    const QSharedPointer<TCourseList> list = session()->courses();
    TLtiTaskList &tasks = TLtiTaskList::instance();
    // A missing list counts as unmodified, so the save below never touches a null pointer while
    // tasks can still be saved.
    const bool coursesModified = list && list->isModified();
    const bool tasksModified = tasks.isModified();
    // Returning here also skips the signal, so listeners hear only of real saves.
    if (!coursesModified && !tasksModified)
        return true;
    {
        // a rolled-back save leaves every edit pending
        TSaveSnapshot kept;
        if (list)
            kept.keep(*list);
        // The tasks are kept even when only courses are modified, since any later failure restores
        // the whole snapshot.
        kept.keep(tasks);
        TDbTransaction transaction(session()->mainDatabase());
        TSqlQuery query(session()->mainDatabase());
        TTaskResult result;
        // On each failure the snapshot is restored before the message, so the edits are pending
        // again while the teacher reads it.
        if (coursesModified && !list->save(result, query)) {
            kept.restore();
            showError(isTestPage() ? tr("We couldn't save test details.") : tr("We couldn't save course details."),
                      result);
            return false;
        }
        if (tasksModified && !tasks.save(result, query)) {
            kept.restore();
            showError(tr("We couldn't alter your task."), result);
            return false;
        }
        if (!transaction.commit(result)) {
            kept.restore();
            showError(isTestPage() ? tr("We couldn't commit test or task details.")
                                   : tr("We couldn't commit course or task details."),
                      result);
            return false;
        }
    }
    // The signal follows the block, so the transaction has ended before any listener runs.
    emit session()->courseDetailsChanged();
    return true;
}

void TAdminCoursesPage::updateEntriesStatus()
{
    const TCourse *c = currentCourse();
    if (!c) {
        labelEntriesStatus->clear();
        return;
    }
    const int n = c->entryCount();
    // None, one and many have texts of their own: 0 gives "No entries yet", 1 the singular, and 5
    // "Contains 5 entries".
    labelEntriesStatus->setText(n == 0 ? tr("No entries yet")
                                       : n == 1 ? tr("Contains 1 entry") : tr("Contains %1 entries").arg(n));
}

void TAdminCoursesPage::updateTimeslotStatus()
{
    const TCourse *c = currentCourse();
    if (!c) {
        labelTimeslotStatus->clear();
        return;
    }
    // An empty list of timeslots means no restriction, not that the course is closed.
    labelTimeslotStatus->setText(c->timeslots.isEmpty() ? tr("Available at any time") : tr("Times are restricted"));
}

void TAdminCoursesPage::updateTimeLimitInfo()
{
    const TCourse *c = currentCourse();
    labelTimeLimitInfo->setText(c ? c->timeLimitText() : QString());
}

// Rebuilding the list can lead back into this method through the widgets, so the guard turns a
// nested call away until the first one has finished.
void TAdminCoursesPage::nameGroupEditingTimeout()
{
    if (nameGroupGuard)
        return;
    nameGroupGuard = true;
    // Validation is left out because the teacher may still be typing, and a half-finished name
    // should not raise a warning. The list is sorted again since a new name can change the sort
    // key.
    if (currentNum > 0 && storeDetails(false)) {
        session()->courses()->sort();
        refreshCourseList();
        emit session()->courseNameGroupChanged();
    }
    nameGroupGuard = false;
}

// One slot serves all option boxes and finds the option through the sender's position. A partly
// checked state is only the sign of differing courses, so it is never written.
void TAdminCoursesPage::checkbox_stateChanged(int value)
{
    auto *box = qobject_cast<QCheckBox *>(sender());
    const int index = optionBoxes.indexOf(box);
    if (index < 0 || loading || value == Qt::PartiallyChecked)
        return;
    // After the first definite choice the box has two states again, so further clicks cannot bring
    // the mixed one back.
    box->setTristate(false);
    // For a single course the change stays in the widget until storeDetails picks it up.
    if (selectedNums.size() <= 1)
        return;
    int skipped = 0;
    for (int num : qAsConst(selectedNums)) {
        TCourse *c = findCourse(num);
        if (!c)
            continue;
        // Locked imports are left out and counted, and one message after the save reports how many
        // there were.
        if (!editAll && c->isLockedImport()) {
            ++skipped;
            continue;
        }
        c->setOption(index, value == Qt::Checked);
    }
    saveCourses();
    if (skipped > 0)
        showWarning(tr("%1 of the selected courses are read-only and were not changed.").arg(skipped));
}

void TAdminCoursesPage::scoreDisplayClicked()
{
    if (loading || selectedNums.size() <= 1)
        return;
    // Full details give 1 and no display gives 3; every other case falls to 2, the same fallback
    // as in storeDetails.
    int value = 2;
    if (rbScoreDisplayQuestionDetailedFull->isChecked())
        value = 1;
    else if (!rbScoreDisplayQuestionQtyDetailedFull->isChecked() && rbScoreDisplayNone->isChecked())
        value = 3;
    int skipped = 0;
    for (int num : qAsConst(selectedNums)) {
        TCourse *c = findCourse(num);
        if (!c)
            continue;
        if (!editAll && c->isLockedImport()) {
            ++skipped;
            continue;
        }
        // Only courses whose value changes are marked, so the save leaves the others alone.
        if (c->SCORE_DISPLAY != value) {
            c->SCORE_DISPLAY = value;
            c->modified = true;
        }
    }
    saveCourses();
    if (skipped > 0)
        showWarning(tr("%1 of the selected courses are read-only and were not changed.").arg(skipped));
}

void TAdminCoursesPage::on_courseNumAttempts_valueChanged(int value)
{
    if (loading || selectedNums.size() <= 1)
        return;
    // A special text is set only while the courses differ, so it doubles as the sign of that mixed
    // state.
    if (!courseNumAttempts->specialValueText().isEmpty()) {
        // The minimum then means "-", not a number, so nothing has been chosen yet.
        if (value == courseNumAttempts->minimum())
            return;
        const bool was = loading;
        // Raising the minimum can fire valueChanged again, so the handler is muted meanwhile.
        // Leaving "-" at 2 for 3 removes the special text and makes 3 the lowest value, which is
        // the real minimum from showSelectedCourse.
        loading = true;
        courseNumAttempts->setSpecialValueText(QString());
        courseNumAttempts->setMinimum(courseNumAttempts->minimum() + 1);
        loading = was;
    }
    int skipped = 0;
    for (int num : qAsConst(selectedNums)) {
        TCourse *c = findCourse(num);
        if (!c)
            continue;
        if (!editAll && c->isLockedImport()) {
            ++skipped;
            continue;
        }
        // The spin box kept the value at or above the highest floor of the selection, so no course
        // with results falls below its loaded attempts.
        c->RETAKE = value;
        c->modified = true;
    }
    saveCourses();
    if (skipped > 0)
        showWarning(tr("%1 of the selected courses are read-only and were not changed.").arg(skipped));
}

// The controls are refreshed whatever canLeave answers, so they fit the type the record has at
// that point. The results state has to be received but is not used here.
void TAdminCoursesPage::courseTypeClicked()
{
    if (loading)
        return;
    canLeave();
    bool hasResults = true;
    updateControls(currentCourse(), hasResults);
}
