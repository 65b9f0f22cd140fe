// The platform of tests (desktop, or desktop and browser) and the
// attachment of a course or test to the launching learning platform's task.

#include "admin/courses/coursespage.h"
#include "admin/courses/coursespageparts.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSqlError>
#include <QToolButton>

#include "admin/adminregistry.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "drills/topicmanager.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "users/ltitask.h"
#include "widgets/buttongroup.h"
#include "widgets/checkboxlist.h"
#include "widgets/combobox.h"

// Builds the texts of the attachment controls in code. The combo list is replaced here, so calling
// this again after a language change must not lose the user's choice.
void TAdminCoursesPage::setLtiTexts()
{
    attachedSuffix = QStringLiteral(" (") + tr("ATTACHED") + QLatin1Char(')');
    // Read before setList replaces the items, then passed back in, so the chosen attempt type
    // survives the rebuild. The numbers are stored values, not positions: 4 is the second item and
    // 2 the last.
    const int current = comboLtiResultAttemptType->currentValue(0);
    const TValueNameList types = {{0, tr("Last completed attempt")},
                                  {4, tr("Best completed attempt")},
                                  {5, tr("Worst completed attempt")},
                                  {2, tr("Combined completed attempts")}};
    comboLtiResultAttemptType->setList(types, current, 0);
    const QString lms = programSettings()->ltiLaunch.lmsName();
    // Without a name from the launching platform the label falls back to the translated word
    // "Link".
    labelLtiResultAttemptType->setText(tr("%1 result comes from").arg(lms.isEmpty() ? tr("Link") : lms));
}

// Reacts to the choice between desktop and browser. Going to desktop only redraws the course.
// Going to browser may cost entries and time limits, so it needs two confirmations and then stores
// everything in one transaction.
void TAdminCoursesPage::platformTopicsClicked()
{
    // platformGuard is set while backToDesktop changes the radio button, which would otherwise run
    // this handler a second time.
    if (loading || platformGuard)
        return;
    if (platformDesktop->isChecked()) {
        if (canLeave())
            showSelectedCourse();
        return;
    }
    TCourse *c = currentCourse();
    // Only a test numbered 1000000 or higher can be converted. A course, or a test numbered
    // 999999, ends here with nothing changed.
    if (!c || c->COURSE_TYPE != TCourse::ckTest || c->COURSE_NUM < 1000000)
        return;
    QList<int> entryNums;
    bool timeLimits = false;
    {
        TTaskResult result;
        // Collects in entryNums the entries the browser can't run and sets timeLimits when entries
        // have limits of their own. Both steer the questions and the deletions below.
        if (!c->unsupportedEntries(result, session()->mainDatabase(), entryNums, timeLimits, browserLibraryAllowed,
                                   browserTopics)) {
            showError(tr("Cannot check for platform specific topics."), result);
            return;
        }
    }
    // The limit of the test itself is checked apart from those of its entries. With no unsupported
    // entry but a TIME_LIMIT of 600, the user is still asked, because the conversion sets that
    // value to 0.
    if (entryNums.isEmpty() && !timeLimits && c->TIME_LIMIT == 0) {
        if (canLeave())
            showSelectedCourse();
        return;
    }
    // Puts the choice back on desktop without re-entering this handler; both refusals below use
    // it.
    auto backToDesktop = [this] {
        platformGuard = true;
        platformDesktop->setChecked(true);
        platformGuard = false;
    };
    const QString program = programSettings()->programName;
    if (!askYesNo(tr("The browser version of %1 currently has a limited selection of topics, and does not support "
                     "test or entry time limits.")
                          .arg(program)
                  + QStringLiteral("\n\n")
                  + tr("To make this browser compatible, we will remove all unsupported content and time limits from "
                       "your test to ensure that it functions correctly!")
                  + QStringLiteral("\n\n") + tr("Do you wish to continue?"))) {
        backToDesktop();
        return;
    }
    if (!askYesNo(tr("Are you really sure?  You will not be able to get the entries or limits back again!")
                  + QStringLiteral("\n\n") + tr("Do you wish to continue?"))) {
        backToDesktop();
        return;
    }
    // Even after both confirmations the choice returns to desktop first, so if canLeave refuses,
    // the page shows the platform the test still has.
    backToDesktop();
    if (!canLeave())
        return;
    // The deletion, the cleared limits and the saved course belong together: a failure in any of
    // them returns before the commit.
    TDbTransaction transaction(session()->mainDatabase());
    TSqlQuery query(session()->mainDatabase());
    TTaskResult result;
    if (!entryNums.isEmpty() && !deleteCourseEntry(result, c->COURSE_NUM, entryNums, query)) {
        showError(tr("Unable to delete entries."), result);
        return;
    }
    if (timeLimits) {
        // Clears the limit on all remaining entries of the test, including those whose topics the
        // browser supports.
        TSqlQuery clear(session()->mainDatabase());
        if (!clear.exec(QStringLiteral("update G_COURSE_ENTRY set TIME_LIMIT_SECS = 0 where COURSE_NUM = %1")
                            .arg(c->COURSE_NUM))) {
            result.setDatabaseError(clear.lastError().text());
            showError(tr("Unable to clear entry time limits."), result);
            return;
        }
    }
    // Kept because the course object is changed before the database accepts it. If the save or the
    // commit fails, these values go back, so that memory doesn't claim a browser test that was
    // never stored.
    const int oldPlatform = c->TARGET_PLATFORM;
    const int oldLimit = c->TIME_LIMIT;
    c->TARGET_PLATFORM = 1;
    c->TIME_LIMIT = 0;
    c->modified = true;
    if (!c->save(result, query)) {
        c->TARGET_PLATFORM = oldPlatform;
        c->TIME_LIMIT = oldLimit;
        showError(tr("Unable to update setting."), result);
        return;
    }
    if (!transaction.commit(result)) {
        c->TARGET_PLATFORM = oldPlatform;
        c->TIME_LIMIT = oldLimit;
        // The save succeeded but the commit did not, so the course is marked as still having
        // something to store.
        c->modified = true;
        showError(tr("Unable to commit delete entry."), result);
        return;
    }
    c->modified = false;
    reselectNum = c->COURSE_NUM;
    // The cached entries may include deleted ones or old limits. Emptying the list and clearing
    // its loaded flag keeps them from passing as current.
    c->entries.clear();
    c->entries.loaded = false;
    // Runs after the commit, so a failure here is only reported and the conversion stands.
    if (!session()->reloadEntryCounts())
        showError(tr("Unable to reload entry counts."), session()->lastError());
}

// Joins up to two parts, the available topics and the note on library questions. With no topic
// restriction and the library allowed, the text stays empty and no message appears.
void TAdminCoursesPage::on_btnInfoPlatform_clicked()
{
    QString text;
    const QString program = programSettings()->programName;
    if (!browserTopics.isEmpty()) {
        text = tr("Only the following %1 topics are available in the Browser interface:").arg(program);
        if (const QSharedPointer<TTopicManager> manager = session()->topicManager()) {
            QList<int> nums = browserTopics.values();
            for (const auto &t : manager->topicNames(manager->allTopics, nums))
                text += QStringLiteral("\n    ") + t.second;
        }
        text += QStringLiteral("\n\n");
    }
    if (!browserLibraryAllowed)
        text += tr("The library questions have not been implemented in the Browser interface.");
    if (!text.isEmpty())
        showInformation(text);
}

// Finds the task belonging to the current launch and the course or test it points to. Both fields
// are reset first, so each early return leaves "nothing attached" instead of the previous answer.
void TAdminCoursesPage::refreshAttachedCourse()
{
    attachedCourseNum = 0;
    ltiTask = nullptr;
    const TLtiLaunch &launch = programSettings()->ltiLaunch;
    if (launch.resourceLinkId().isEmpty() || launch.isGlobal())
        return;
    ltiTask = TLtiTaskList::instance().findByResourceLink(launch.resourceLinkId());
    if (!ltiTask)
        return;
    // A task of another kind stays in ltiTask while attachedCourseNum remains 0.
    switch (ltiTask->kind()) {
    case TLtiTask::ltkCourse:
        attachedCourseNum = ltiTask->COURSE_NUM;
        break;
    case TLtiTask::ltkTest:
        attachedCourseNum = ltiTask->TEST_NUM;
        break;
    default:
        break;
    }
}

// Adapts the page to a launch from a learning platform and leaves it untouched otherwise. It
// relies on ltiTask as refreshAttachedCourse last set it. A null course counts as "not a test",
// which hides the results controls.
void TAdminCoursesPage::updateLti(const TCourse *course)
{
    TProgramSettings *settings = programSettings();
    if (!settings->ltiLaunched)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{labelTimeslots, groupTimeslots, classListHeading, classList,
                                                       courseResultsUserView, courseResultsShowEnd})
        w->hide();
    for (QAction *a : {actionSelectAllClasses, actionSelectNoClasses, actionDisableClassCourses, actionResClearCourseAll})
        a->setVisible(false);
    courseAllowResume->setEnabled(false);
    const bool test = course && course->COURSE_TYPE == TCourse::ckTest;
    labelResults->setVisible(test);
    groupResults->setVisible(test);
    const TLtiLaunch &launch = settings->ltiLaunch;
    btnAttachLti->setVisible(!launch.isGlobal());
    groupLtiResultAttemptType->setVisible(!launch.isGlobal());
    if (launch.isGlobal())
        return;
    // Attaching needs exactly one selected row and a current course. Once the attached task has
    // results, the button and the attempt type are locked, since those results belong to the
    // present target.
    bool enabled = currentNum > 0 && selectedNums.size() == 1;
    if (enabled && ltiTask) {
        TTaskResult result;
        bool found = false;
        if (!ltiTask->hasResults(result, session()->mainDatabase(), found))
            showError(tr("An error occurred while checking for results."), result);
        else
            enabled = !found;
    }
    btnAttachLti->setEnabled(enabled);
    groupLtiResultAttemptType->setEnabled(enabled);
    comboLtiResultAttemptType->setEnabled(enabled);
}

// Points the launch's task at the course shown, creating the task if there is none yet. Results
// are checked again here, as some may have arrived since updateLti enabled the button.
void TAdminCoursesPage::on_btnAttachLti_clicked()
{
    if (selectedNums.size() > 1)
        return;
    TCourse *c = currentCourse();
    const TLtiLaunch &launch = programSettings()->ltiLaunch;
    if (!c || launch.resourceLinkId().isEmpty() || launch.isGlobal())
        return;
    // the kind follows the course shown, so that a test on page 22 is attached as a test
    const bool test = isTestPage() || c->COURSE_TYPE == TCourse::ckTest;
    const QString title = tr("Attaching task");
    const QString question =
        test ? tr("You are about to attach the '%1' test to your task '%2'.\n\nUntil there are results recorded for "
                  "this task you can choose a different test to attach.\n\nAre you sure you wish to attach this test?")
             : tr("You are about to attach the '%1' course to your task '%2'.\n\nUntil there are results recorded for "
                  "this task you can choose a different course to attach.\n\nAre you sure you wish to attach this "
                  "course?");
    // Both values go into one arg call, so a course name that itself contains "%2" is not filled
    // with the task title.
    if (!askYesNo(title, question.arg(c->COURSE_NAME, launch.resourceLinkTitle())))
        return;
    TLtiTaskList &tasks = TLtiTaskList::instance();
    // Looked up again after the question is answered, so the decision below rests on the task list
    // as it is now.
    refreshAttachedCourse();
    if (!ltiTask) {
        auto *task = new TLtiTask;
        task->isNew = true;
        task->modified = true;
        task->LTI_RESOURCE_LINK_ID = launch.resourceLinkId();
        tasks.add(task);
        ltiTask = task;
    } else {
        TTaskResult result;
        bool found = false;
        // A failed check stops the attachment, because existing results can't be ruled out.
        if (!ltiTask->hasResults(result, session()->mainDatabase(), found)) {
            showError(tr("An error occurred while checking for results."), result);
            return;
        }
        if (found) {
            showWarning(tr("Task cannot be reassigned"),
                        (test ? tr("You cannot change the test associated with your task '%1' because the task has "
                                   "already been attempted.")
                              : tr("You cannot change the course associated with your task '%1' because the task has "
                                   "already been attempted."))
                            .arg(launch.resourceLinkTitle()));
            btnAttachLti->setEnabled(false);
            return;
        }
        ltiTask->modified = true;
    }
    ltiTask->setTarget(test ? TLtiTask::ltkTest : TLtiTask::ltkCourse, c->COURSE_NUM);
    attachedCourseNum = c->COURSE_NUM;
    // The task's new target is set before saving, and reselectNum before the refresh, so the
    // rebuilt list can work from the new state.
    saveCourses();
    reselectNum = c->COURSE_NUM;
    refreshCourseList();
}
