// The main window's user actions (own details, about, microphone, set-up
// wizard, content update, help sites), the learning-platform task of a
// launch, and the change of database settings.

#include "app/mainwindow.h"

#include "widgets/forms.h"
#include "app/dispatch.h"
#include "app/i18n.h"
#include "app/mainpages.h"
#include "settings/makeraddresses.h"
#include "app/useractions.h"
#include "settings/programsettings.h"
#include "sound/soundstartup.h"
#include "theory/notename.h"
#include "users/ltitask.h"
#include "users/user.h"

#include <QDesktopServices>
#include <QDialog>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace {
// Runs a dialog modally and releases it afterwards.
void runDialog(QDialog *dialog)
{
    // The window's destructor deletes its children, and dialog->exec() runs an event loop in which
    // that can happen. The guarded pointer is null then, so deleteLater is not called on a dialog
    // already gone.
    QPointer<QDialog> guard(dialog);
    dialog->exec();
    if (guard)
        guard->deleteLater();
}
}

// Looks up the task by the launch's resource link and hands a course or test to m_dispatch. A
// launch whose task is not found, or is of an unrecognised kind, ends with a message and a request
// to close the window.
void TKorvunMain::startPendingLtiTask()
{
    // Cleared first, so that the early return for an invalid or global launch leaves no task of an
    // earlier call behind.
    m_pendingTask = nullptr;
    const TProgramSettings *settings = programSettings();
    const TLtiLaunch &launch = settings->ltiLaunch;
    if (!launch.isValid() || launch.isGlobal())
        return;
    // Stored in the member before anything starts, because a course or test runner reads it
    // through pendingTask().
    m_pendingTask = TLtiTaskList::instance().findByResourceLink(launch.resourceLinkId());
    if (!m_pendingTask) {
        showInformation(tr("Your task %1 has not been set by your teacher yet.  %2 will now close.")
                            .arg(launch.resourceLinkTitle(), settings->programName));
        close();
        return;
    }
    const int kind = m_pendingTask->kind();
    if (kind == TLtiTask::ltkCourse || kind == TLtiTask::ltkTest) {
        const bool course = kind == TLtiTask::ltkCourse;
        // The task's kind decides which number counts: a test task with TEST_NUM 12 leads to
        // testStart(12, 0, false), and its COURSE_NUM is not looked at.
        const int number = course ? m_pendingTask->COURSE_NUM : m_pendingTask->TEST_NUM;
        if (m_dispatch) {
            if (course)
                m_dispatch->courseStart(number, 0, false);
            else
                m_dispatch->testStart(number, 0, false);
        }
        return;
    }
    if (kind <= TLtiTask::ltkLesson) {
        showInformation(tr("Your task %1 has been set by your teacher, but the type is not recognised.  %2 will now "
                           "close.")
                            .arg(launch.resourceLinkTitle(), settings->programName));
        // canClose() can still refuse the close, so the task is dropped first and pendingTask()
        // gives null if the window stays.
        m_pendingTask = nullptr;
        close();
    }
}

// Returns true only when connecting, loading the settings, logging in and writing the ini file all
// succeed. A failed connection or load brings back the old settings; a refused login or failed ini
// write returns false with the new ones still in force. A current user must exist, since it is
// copied without a null check.
bool TKorvunMain::applyDatabaseSettings(const TProgramSettings &newSettings, QWidget *parent)
{
    m_session.closeDatabases();
    // Kept by value, as programSettings() gives the new settings once setProgramSettings has run.
    const TProgramSettings kept = *programSettings();
    const TUser keptUser = *m_session.currentUser();
    setProgramSettings(newSettings);

    TProgramSettings *settings = programSettings();
    TTaskResult result;
    if (m_startup.connectWithSettings(m_session.database(), m_session.localDatabase(), parent)) {
        // The settings stored in the database come before the login, so the language is already
        // the right one when the login shows its texts.
        if (settings->loadFromDatabase(result, m_session.database())) {
            Ti18nSystem::instance()->setLanguage(settings->LANG_CURRENT, false, settings->programName);
            const bool ok = login(parent, false);
            if (ok)
                storeSoundSettings(*settings); // the sound layer's own copy of devices and volumes
            // Written only after a successful login: a refused one does not reach the ini file.
            if (ok && !settings->saveToIni()) {
                showErrorBox(parent, tr("%1 can't save your changes").arg(settings->programName),
                             tr("Please ensure that you can write to the ini file, shown below.  (This generally "
                                "means having Administrator access on your local machine, but only when making "
                                "changes to settings.)\n\n%1")
                                 .arg(settings->iniFileAbsolutePath()),
                             true);
                return false;
            }
            return ok;
        }
        showErrorBox(parent, tr("Database Error"), tr("Error reading program settings"), result, false);
    }

    // back to the connection that worked before
    setProgramSettings(kept);
    settings = programSettings();
    // The failed attempt may have left a database open, so both are closed before the old
    // connection is tried.
    m_session.closeDatabases();
    m_session.setCurrentUser(keptUser, false);
    if (m_startup.reconnectDatabases(m_session.database(), m_session.localDatabase(), parent)) {
        // Drops the error of the failed load, so that a box after this second load reports only
        // its own.
        result.clear();
        if (settings->loadFromDatabase(result, m_session.database())) {
            Ti18nSystem::instance()->setLanguage(settings->LANG_CURRENT, false, settings->programName);
            login(parent, true);
        } else {
            showErrorBox(parent, tr("Database Error"), tr("Error rereading program settings"), result, true);
        }
    }
    // False even when the old connection is back, because the settings asked for were not taken.
    return false;
}

void TKorvunMain::on_actionChangeUserDetails_triggered()
{
    const QString title = tr("Change own details");
    const TProgramSettings *settings = programSettings();
    // Only levels 2 and 3 go on; the other levels get the warning about logging in with name and
    // password.
    if (settings->SECURITY_LEVEL != 2 && settings->SECURITY_LEVEL != 3) {
        showWarning(title, tr("This function is only available when you have logged in with your name and "
                              "password!"));
        return;
    }
    if (!settings->USER_CHANGE_DETAILS) {
        showWarning(title, tr("This function is currently unavailable - check with your administrator"));
        return;
    }
    // The page may hold typed details not yet stored. If it refuses to be left, the action ends
    // here without a further message.
    if (TMainPages *pages = mainPages())
        if (!pages->canLeavePage())
            return;
    const auto &factory = userActionDialogs().changeDetails;
    if (!factory) {
        showInformation(title, userActionUnavailableText());
        return;
    }
    runDialog(factory(m_session.currentUser()->USER_NUM, this));
    // runDialog does not tell how the dialog ended, so the user data is read again after a cancel
    // too.
    loadInformation(10, this, true, false);
}

void TKorvunMain::micSetup()
{
    const auto &factory = userActionDialogs().micSetup;
    if (!factory) {
        showInformation(tr("Microphone setup"), userActionUnavailableText());
        return;
    }
    // Used without a null check: a user must be logged in before this runs.
    const QSharedPointer<TUser> user = m_session.currentUser();
    runDialog(factory(user->voiceRange(), user->VOICETYPE, this));
    loadInformation(10, this, true, false);
}

void TKorvunMain::on_actionAbout_triggered()
{
    const auto &factory = userActionDialogs().about;
    if (!factory) {
        showInformation(tr("About"), userActionUnavailableText());
        return;
    }
    runDialog(factory(*m_session.currentUser(), this));
}

void TKorvunMain::on_actionTestSetupWizard_triggered()
{
    const auto &factory = userActionDialogs().setupWizard;
    if (!factory) {
        showInformation(tr("Setup wizard"), userActionUnavailableText());
        return;
    }
    // delayedStartup offers the wizard only while this is false, so the wizard opens here under
    // the same condition as on a first run.
    programSettings()->programRunOnce = false;
    runDialog(factory(&m_session, this));
}

void TKorvunMain::updateContent()
{
    const QString title = tr("Update content");
    const auto &update = userActionDialogs().contentUpdate;
    if (!update) {
        showInformation(title, userActionUnavailableText());
        return;
    }
    const QSqlDatabase &local = m_session.localDatabase();
    // The local database is updated when it is open, otherwise the main one.
    const TTaskResult result = update(this, local.isOpen() ? local : m_session.mainDatabase());
    // A cancelled update counts as no error: the classes are loaded again just as after a finished
    // one, and no box appears.
    if (result.isOkOrCancelled())
        loadClasses(this, true, title);
    else
        showErrorBox(this, title, tr("An error has occurred while updating content."), result, true);
}

void TKorvunMain::on_actionDocumentation_triggered()
{
    // No separator is added between the parts: with programNameLower "abc" the address is webSite
    // followed directly by "abc4/fixes/", so webSite has to bring its own closing slash.
    QDesktopServices::openUrl(QUrl(TMakerAddresses::instance().webSite + programSettings()->programNameLower
                                   + QStringLiteral("4/fixes/")));
}

void TKorvunMain::on_actionFAQ_triggered()
{
    QDesktopServices::openUrl(QUrl(TMakerAddresses::instance().webSite + programSettings()->programNameLower
                                   + QStringLiteral("4/faq/")));
}

void TKorvunMain::handleOwnFormId(int formId)
{
    // An id without a case is ignored without a message. The numbers must stay equal to those the
    // pages send.
    switch (formId) {
    case 70:
        on_actionChangeUserDetails_triggered();
        break;
    case 72:
        on_actionLogout_triggered();
        break;
    case 75:
        micSetup();
        break;
    case 78:
        updateContent();
        break;
    default:
        break;
    }
}
