// Login and user change of the main window: who the user is by the security
// level, the cloud connection check with retry, the data load and the checks
// after login.

#include "app/mainwindow.h"

#include "widgets/progress.h"
#include "core/utilities.h"
#include "app/i18n.h"
#include "app/logindialog.h"
#include "app/mainpages.h"
#include "app/startupprofile.h"
#include "database/dbconnections.h"
#include "database/dbtransaction.h"
#include "settings/programsettings.h"
#include "users/licenceviewer.h"
#include "users/loginnew.h"
#include "users/mustchangepassword.h"
#include "users/passwordrules.h"
#include "users/user.h"

#include <QApplication>
#include <QDateTime>
#include <QThread>

// Pause in milliseconds that login() makes once after a cloud login, before it first looks at the
// main connection. Zero or a negative value skips the pause.
int TKorvunMain::cloudWaitMs = 500;

namespace {
// While a login may put another connection in place of the main one, the
// session holds no copy of its connections (a connection removed while a
// copy is held stops working for that copy); it takes them again by name.
class TSessionConnectionsReleased
{
public:
    // The names are read in the initialiser list because the body then overwrites both handles,
    // and a blank handle has no name left to read. The session is held by reference and has to
    // outlive this object.
    explicit TSessionConnectionsReleased(TAppSession &session)
        : m_session(session), m_mainName(session.database().connectionName()),
          m_localName(session.localDatabase().connectionName())
    {
        session.database() = QSqlDatabase();
        session.localDatabase() = QSqlDatabase();
    }
    // Runs on any way out of the enclosing block, a cancelled or failed login included. The lookup
    // by name gives the session whatever connection stands under that name by then, the old one or
    // its replacement.
    ~TSessionConnectionsReleased()
    {
        m_session.database() = byName(m_mainName);
        m_session.localDatabase() = byName(m_localName);
    }

private:
    static QSqlDatabase byName(const QString &name)
    {
        // The false argument keeps database() from opening a closed connection. An empty name, or
        // one removed in the meantime, gives an invalid handle, which login() recognises with
        // isValid().
        return !name.isEmpty() && QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                               : QSqlDatabase();
    }
    TAppSession &m_session;
    QString m_mainName;
    QString m_localName;
};
}

// Adds one snapshot of the connections to m_connectionInfo, which login() shows as the details of
// its retry box. The session id itself stays out of the text: it appears just as "none" or "set".
void TKorvunMain::appendConnectionInfo(const QString &step)
{
    const QStringList names = QSqlDatabase::connectionNames();
    m_connectionInfo << QStringLiteral("%1 %2 database info count %3 session %4")
                            .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")), step)
                            .arg(names.size())
                            .arg(programSettings()->cloudSessionId.isEmpty() ? QStringLiteral("none")
                                                                             : QStringLiteral("set"));
    int i = 0;
    for (const QString &name : names) {
        // connections of other threads are listed but not touched
        const QSqlDatabase db = TDatabase::connectionOfThisThread(name);
        // The single arg() fills %1 with the running number, then the call with five arguments
        // fills %2 to %6 in one pass, so a percent sign in a connection or user name is not taken
        // for a place marker.
        m_connectionInfo << QStringLiteral("%1: %2 %3 %4 %5 %6")
                                .arg(++i)
                                .arg(name, db.isValid() ? QStringLiteral("valid") : QStringLiteral("invalid"),
                                     db.driverName(), db.userName(),
                                     db.isOpen() ? QStringLiteral("isopen") : QStringLiteral("closed"));
    }
    // The empty entry becomes a blank line between two snapshots when login() joins the list.
    m_connectionInfo << QString();
}

// Runs the whole login: choose the user, drop the old pages, get a working main connection, then
// load through loadClasses(). True means that the load went through; with false the caller has no
// user to go on with, and on_actionLogout_triggered() closes the window.
bool TKorvunMain::login(QWidget *parent, bool atStartup)
{
    const QString title = tr("Login");
    TProgramSettings *settings = programSettings();
    // The cloud credentials of the previous user go before anything else, so a login that fails or
    // needs none cannot leave them for reconnectCloud() or for the password checks in
    // afterLogin().
    settings->cloudLoginName.clear();
    settings->cloudPassword.clear();
    settings->cloudSessionId.clear();
    if (!chooseUser(parent, atStartup))
        return false;

    m_connectionInfo.clear();
    appendConnectionInfo(QStringLiteral("b4clear"));
    // The old user's pages go before the connections are renewed; afterLogin() builds them again
    // for the new user. There may be no pages container yet, hence the test.
    if (TMainPages *pages = mainPages())
        pages->discardPages();
    appendConnectionInfo(QStringLiteral("b4setdb"));

    // Read after chooseUser(), because a launch link can switch databaseCloud on during the login.
    // The cloud path does not reconnect the session here, as showLoginDialog() has done that
    // already.
    if (!settings->databaseCloud) {
        m_session.reconnect();
        return loadClasses(parent, atStartup, title);
    }
    if (cloudWaitMs > 0)
        QThread::msleep(cloudWaitMs);
    // There is no upper limit of tries: the loop ends with an open connection, with Close, or with
    // a failed reconnect. Example: the first closed connection makes tries 1 and logs "b4chord1";
    // after Retry and a reconnect that still leaves it closed, the box shows "Try #2".
    for (int tries = 0;;) {
        if (m_session.database().isValid() && m_session.database().isOpen())
            return loadClasses(parent, atStartup, title);
        ++tries;
        appendConnectionInfo(QStringLiteral("b4chord%1").arg(tries));
        TMessageBox box(QMessageBox::Warning, tr("Cloud connection"),
                        tr("We're having problems connecting to your Cloud service, during the step 'preload'.")
                            + QStringLiteral("\n\n")
                            + tr("These problems are usually temporary, we recommend that you try again."),
                        QMessageBox::Retry | QMessageBox::Close, this);
        box.setDefaultButton(QMessageBox::Retry);
        box.setDetailedText(tr("Try #%1").arg(tries) + QLatin1Char('\n')
                            + m_connectionInfo.join(QStringLiteral("\r\n")));
        // The text to copy is put together at this call, so the box's text and details have to be
        // set before it.
        new TMessageBoxCopyButton(box.text() + QLatin1Char('\n') + box.detailedText(),
                                  QCoreApplication::translate("IMessageRoutines", "Copy Details to Clipboard..."),
                                  &box);
        // Pushes an arrow over any wait cursor in force while the box is open; the restore takes
        // away just this one entry of the cursor stack.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        const int answer = box.exec();
        QApplication::restoreOverrideCursor();
        // Closing the box with Escape counts as Close. quit() only asks the event loop to end and
        // then returns, so the false result is still needed to stop the login.
        if (answer != QMessageBox::Retry) {
            QCoreApplication::quit();
            return false;
        }
        if (!reconnectCloud(parent))
            return false;
    }
}

// Connects again under the main connection's name with the credentials that the cloud login left
// in the settings. That is why login() clears them at its start and not between two tries.
bool TKorvunMain::reconnectCloud(QWidget *parent)
{
    const TProgramSettings *settings = programSettings();
    return connectCloudDatabase(m_session.database(), parent, QString::fromLatin1(SESSION_MAIN_CONNECTION),
                                settings->cloudSchool, settings->cloudLoginName, settings->cloudPassword);
}

// Decides by the security level who the user is: levels 0 and 1 go on without a login, 2 asks with
// the dialog, 3 logs in one configured user. A cloud database counts as level 2 whatever the
// settings say.
bool TKorvunMain::chooseUser(QWidget *parent, bool atStartup)
{
    const QString title = tr("Login");
    // The old user is dropped before the new one is known, so a cancelled login leaves nobody
    // logged in and not the previous user.
    m_loggedIn = false;
    m_session.setCurrentUser(TUser(), false);
    TProgramSettings *settings = programSettings();
    const int level = settings->databaseCloud ? 2 : settings->SECURITY_LEVEL;
    if (level > 3 || level < 0) {
        showErrorBox(parent, title, tr("Internal error - unhandled security level."), true);
        return false;
    }
    if (level <= 1)
        return true;
    TTaskResult result;
    if (level == 2)
        return showLoginDialog(result, parent, atStartup);

    // automatic login of one configured user
    QString message;
    if (userExistNumber(result, m_session.database(), settings->USER_AUTO_NUM)) {
        // the form kept a copy of the user's hash: a changed password ends the automatic login
        bool matches = false;
        // A failed query and a hash that does not match end alike: matches starts as false, the
        // message is set, and the person gets the login dialog in place of the automatic login.
        if (!settings->autoLoginHashMatches(result, m_session.database(), matches) || !matches)
            message = tr("You have previously setup the software to automatically login a specified user.  "
                         "Unfortunately, the password you specified is no longer valid.  Please contact your "
                         "teacher or administrator for further assistance.");
    } else {
        message = tr("You have previously setup the software to automatically login a specified user.  "
                     "Unfortunately, we can't find the user you specified in our database.  This is probably as a "
                     "result of somebody deleting the user from the database.  Please contact your teacher or "
                     "administrator for further assistance.");
    }
    if (message.isEmpty()) {
        TUser user;
        user.USER_NUM = settings->USER_AUTO_NUM;
        m_session.setCurrentUser(user, false);
        return true;
    }
    // The settings row is left as it is: the person logs in by name instead.
    showWarningBox(parent, title, message);
    return showLoginDialog(result, parent, atStartup);
}

// Gets a user number from the launch link, the login dialog or the enrolment form and makes it the
// session's user. Outcome 1 means logged in, 2 goes on to enrolment, and any other value ends with
// false. For a cloud database it then renews the connections and reads the school's settings.
bool TKorvunMain::showLoginDialog(TTaskResult &result, QWidget *parent, bool atStartup)
{
    TProgramSettings *settings = programSettings();
    int outcome = 0;
    int userNum = 0;
    // Cleared first, so that afterLogin() cannot check a password typed for an earlier login.
    m_loginPassword.clear();
    if (m_startup.launchedFromLink) {
        // The copy has to be made before the session lets go of its connections, since afterwards
        // its main handle is blank.
        TDatabase::cloneConnection(m_session.database(), QString::fromLatin1(SESSION_TEST_CONNECTION));
        TSessionConnectionsReleased released(m_session);
        // Declared after the guard and therefore destroyed before it: this handle is gone when the
        // guard looks the connections up again.
        QSqlDatabase main;
        if (connectCloudDatabaseWithToken(main, this, QString::fromLatin1(SESSION_MAIN_CONNECTION),
                                          m_startup.launchUrl, m_startup.launchToken)) {
            userNum = settings->cloudUserNum;
            if (userNum > 0) {
                outcome = 1;
                settings->databaseCloud = true;
            } else {
                // The connection was made but brought no usable user number. The outcome stays 0,
                // so the method returns false further down.
                showError(tr("Sorry.  Internal error during login."), true);
            }
        }
        m_launchLogin = true;
    } else {
        m_launchLogin = false;
        TfrmLogin *dialog = new TfrmLogin(parent == this && settings->cloudUserCanChangeSettings,
                                          !m_session.isCloudDatabase(), m_session.database(),
                                          m_session.localDatabase(), parent);
        if (parent != this)
            dialog->maxAttempts = 1;
        // Comes after the dialog's constructor, which is still handed the session's live
        // connections, and before exec(), during which the main connection may be replaced.
        TSessionConnectionsReleased released(m_session);
        startupProfileMark(QStringLiteral("login dialog made"));
        dialog->exec();
        outcome = dialog->loginResult;
        userNum = dialog->loggedInUserNum;
        m_loginPassword = dialog->typedPassword();
        dialog->deleteLater();
    }
    // Stands outside the block above, so the guard has already given the session its connections
    // back and the enrolment form gets a working one.
    if (outcome == 2) {
        auto *enrol = new TfrmLoginNew(m_session.database(), parent);
        enrol->exec();
        outcome = enrol->enrolResult;
        userNum = enrol->enrolledUserNum;
        m_loginPassword = enrol->typedPassword();
        enrol->deleteLater();
    }
    if (outcome != 1)
        return false;
    TUser user;
    user.USER_NUM = userNum;
    m_session.setCurrentUser(user, false);
    if (!settings->databaseCloud)
        return true;

    const QString cloudTitle = tr("Cloud Login");
    // The cloud settings are read from the main connection just below, so the session reconnects
    // here; for a local database login() does it later.
    m_session.reconnect();
    if (!m_startup.connectLocalDatabase(result, QString::fromLatin1(SESSION_LOCAL_CONNECTION),
                                        m_session.localDatabase())) {
        showErrorBox(parent, cloudTitle, tr("Reconnecting to local."), result, atStartup);
        return false;
    }
    if (!settings->loadFromDatabase(result, m_session.database())) {
        showErrorBox(parent, cloudTitle, tr("Reading cloud program settings."), result, atStartup);
        return false;
    }
    // Set after the load, so that a level read from the school's settings does not stand in its
    // place.
    settings->SECURITY_LEVEL = 2;
    Ti18nSystem::instance()->setLanguage(settings->LANG_CURRENT, false, settings->programName);
    // A failed save of the language does not stop the login: its return value is not looked at,
    // and the clear() below keeps its error from the caller.
    settings->saveLanguageAndStartupSound(result, m_session.localDatabase());
    result.clear();
    return true;
}

// Last part of both login paths, local and cloud. The steps stop at the first failure, and
// afterLogin() runs only once the session data, the classes and the user's information are loaded.
bool TKorvunMain::loadClasses(QWidget *parent, bool atStartup, const QString &title)
{
    if (!m_startup.loadSessionData(&m_session, parent))
        return false;
    if (!m_session.reloadClasses(true)) {
        showErrorBox(parent, title, tr("Unable to load classes"), m_session.lastResult(), atStartup);
        return false;
    }
    if (!loadInformation(10, parent, atStartup, true))
        return false;
    afterLogin(parent, title);
    return true;
}

// Makes the checks that need a loaded user and sets m_loggedIn at its very end. A refused licence
// or password change returns earlier, so m_loggedIn, not a return value, tells whether the checks
// were passed. currentUserChanged() runs it too.
void TKorvunMain::afterLogin(QWidget *parent, const QString &title)
{
    Q_UNUSED(title)
    TProgramSettings *settings = programSettings();
    m_session.refreshChordMap();
    // The shared pointer keeps this user object alive to the end of the method, even if rereading
    // the users gives the session another one.
    const QSharedPointer<TUser> user = m_session.currentUser();

    if (settings->databaseCloud && user->SHOW_LICENSE && user->USER_NUM > 0) {
        if (!showLicenceAgreement(parent)) {
            m_loggedIn = false;
            QCoreApplication::quit();
            return;
        }
        TTaskResult result;
        // The flag is cleared only after the database has taken the acceptance; when the write
        // fails, it stays set on the user.
        if (recordAgreementAcceptance(result, m_session.database(), user->USER_NUM, false, QString())) {
            user->SHOW_LICENSE = false;
            user->rememberStored({QStringLiteral("SHOW_LICENSE")});
        }
    }

    if (TMainPages *pages = mainPages())
        pages->rebuildForUser(0, m_startup.localIsMain());

    if (!settings->ltiLaunched) {
        QString problems;
        if (user->USER_NUM > 0) {
            // the password typed for this login; a launch link brings none, and the
            // automatic login keeps only a hash, so neither is checked for strength
            QString typed;
            if (!m_launchLogin && (settings->databaseCloud || settings->SECURITY_LEVEL != 3)) {
                if (settings->databaseCloud)
                    typed = settings->cloudPassword;
                else
                    typed = m_loginPassword;
            }
            // An empty password is not measured, so a login that brought none does not end in a
            // strength warning.
            if (!typed.isEmpty())
                problems = passwordStrengthProblems(typed, *settings);
            if (!problems.isEmpty())
                showWarningBox(this, tr("Password strength"),
                               tr("Your password is not strong enough and must be changed.\n\n") + problems);
        }
        // Either reason is enough. A user without the flag whose typed password is too weak first
        // sees the warning and then the same change form as a flagged user.
        if (user->MUST_CHANGE_PASSWORD || !problems.isEmpty()) {
            const QString typed = settings->databaseCloud ? settings->cloudPassword : m_loginPassword;
            if (!showMustChangePassword(m_session.database(), user.data(), typed, parent))
                return;
            m_session.rereadUsers(-1);
        }
    }
    m_loginPassword.clear();
    m_loggedIn = true;
    settings->adviseContactInstructor = m_session.isStudentLogin();
}

// Loads one kind of session data behind a progress display and refreshes the status bar and the
// practise page on success. The fatal flag just goes on to the error box; what follows a false
// result is up to the caller.
bool TKorvunMain::loadInformation(int what, QWidget *parent, bool fatal, bool emitSignals)
{
    bool ok;
    {
        // The inner block ends the progress task before the pages are refreshed or an error box
        // opens.
        TLongRunningTask task(programSettings()->databaseCloud, parent, tr("Loading information"), true,
                              TProgressForm::animCloud, 50);
        ok = m_session.loadInformation(what, emitSignals);
    }
    if (ok) {
        updateStatusBar();
        if (TMainPages *pages = mainPages())
            pages->refreshPractisePage();
        return true;
    }
    showErrorBox(parent, tr("Load information"), m_session.lastResult().message(), m_session.lastResult(), fatal);
    return false;
}

// The load comes first and guards the rest: after a failure afterLogin() does not run on stale
// data. activeWindow() is null while another program has the focus, and the main window then
// serves as parent.
void TKorvunMain::currentUserChanged(bool needAfterLogin)
{
    QWidget *active = QApplication::activeWindow() ? QApplication::activeWindow() : this;
    if (loadInformation(10, active, false, false) && needAfterLogin)
        afterLogin(active, tr("Login"));
}

void TKorvunMain::currentClassChanged()
{
    QWidget *active = QApplication::activeWindow() ? QApplication::activeWindow() : this;
    loadInformation(13, active, false, false);
}

// If page 61 cannot be shown, the logout stops and the user stays. Past that point login() drops
// the user at once, so a login that fails or is cancelled closes the window.
void TKorvunMain::on_actionLogout_triggered()
{
    if (TMainPages *pages = mainPages())
        if (!pages->showPage(61))
            return;
    if (!login(this, true))
        close();
}
