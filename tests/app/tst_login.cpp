/*
 * Drives the login dialog and the main window's login steps against a demo school's Firebird
 * database, served by a cloud service running in a thread of the test process. Settings are global
 * and changed by many tests, so init sets the login settings again before each test and data row;
 * the school's rows are not put back, so a later test sees what an earlier one stored. Message
 * boxes are recorded and answered by a hook, and modal dialogs are handled by timers that must be
 * started before the blocking call that opens them.
 */
#include "session/appsession.h"
#include "widgets/forms.h"
#include "app/logindialog.h"
#include "app/mainwindow.h"
#include "database/dbconnections.h"
#include "settings/programsettings.h"
#include "shelltestenv.h"
#include "tests/database/tst_cloudfixture.h"
#include "users/licenceviewer.h"
#include "users/passwordrules.h"
#include "users/user.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// User number of CARL, whom initTestCase adds with the password ABC1; the password tests change
// that password later on.
const int carlNum = 1000200;

// Records message boxes and answers them for as long as it lives. The hook is global and the
// destructor clears it without bringing back an earlier one, so only one recorder should live at a
// time.
struct BoxRecorder
{
    QVector<TMessageBoxRecord> boxes;
    // Chooses the button for a box; while it is empty, each box is answered with Ok. It is called
    // after the box has been recorded.
    std::function<QMessageBox::StandardButton(const TMessageBoxRecord &)> answer;
    BoxRecorder()
    {
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return answer ? answer(r) : QMessageBox::Ok;
        });
    }
    ~BoxRecorder() { setMessageBoxHook(TMessageBoxHook()); }
    QStringList texts() const
    {
        QStringList out;
        for (const auto &b : boxes)
            out << b.text;
        return out;
    }
};

// Ends the quit a fatal box asked for, so the next test runs on.
void drainQuit()
{
    // The queued quit makes exec() return even if no quit was pending, so the call cannot hang.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

// Finds the fields by object name; findChild gives null for an unknown name, so a field renamed in
// the dialog must be renamed here too.
void fill(TfrmLogin &dialog, const QString &name, const QString &password, const QString &school)
{
    dialog.findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(name);
    dialog.findChild<QLineEdit *>(QStringLiteral("passwordEdit"))->setText(password);
    dialog.findChild<QLineEdit *>(QStringLiteral("schoolCodeEdit"))->setText(school);
}

// Runs action on the first top-level widget of type T once it shows.
template <typename T>
void whenShown(std::function<void(T *)> action)
{
    // The timer also ticks inside the event loop of a modal dialog, which is how a test reaches a
    // dialog while the call that opened it is still blocking. It polls until a visible T turns up,
    // so use it only where one will.
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (T *t = qobject_cast<T *>(w)) {
                if (t->isVisible()) {
                    // Stopped before the action, which may run an event loop of its own and would
                    // otherwise be entered again. The timer is inside its own signal here, hence
                    // deleteLater instead of delete.
                    timer->stop();
                    timer->deleteLater();
                    action(t);
                    return;
                }
            }
        }
    });
    timer->start(20);
}

// A window whose cloud connection never comes back open.
class UnreachableWindow : public TKorvunMain
{
public:
    UnreachableWindow() : TKorvunMain(1, false) {}
    // Reports a chosen user without showing a dialog, so login() goes straight on to the cloud
    // connection.
    bool chooseUser(QWidget *, bool) override { return true; }
    bool reconnectCloud(QWidget *) override
    {
        // Claims success but opens nothing, so login() finds the connection still closed and asks
        // again.
        ++reconnects;
        return true;
    }
    int reconnects = 0;
};

} // namespace

// QtTest runs the tests in the order they are declared, and the password tests need that order:
// weakPasswordMustBeChanged leaves carl with LONGER7, which
// mustChangeRefusesTheLoginPasswordInOtherCase takes as his current password.
class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_school.create(), qPrintable(m_school.fx.lastError() + m_school.error));
        TTaskResult r;
        // Stored in upper case, the form a typed password takes while PWS_CASESENSITIVE is off.
        QVERIFY(TCloudServer::addUser(r, m_school.fx.database(), carlNum, QStringLiteral("CARL"),
                                      QStringLiteral("ABC1"), 0, QStringLiteral("Carl"), QStringLiteral("Dunn"), {1}));
        m_server.reset(new TCloudServerThread(m_school.config(false)));
        QString error;
        QVERIFY2(m_server->start(&error), qPrintable(error));
        // A static of the window class, so setting it once covers the windows of the tests that
        // follow.
        TKorvunMain::cloudWaitMs = 0;
        QSqlQuery q(m_school.fx.database());
        QVERIFY(q.exec(QStringLiteral("SELECT CONTENT_VERSION_NUM FROM G_VERSION")) && q.next());
        // Kept for init, which gives the program the same content version as the school's
        // database.
        m_contentVersion = q.value(0).toInt();
    }

    void cleanupTestCase() { m_server.reset(); }

    // Other settings, such as the proxy, USER_AUTO_NUM and cloudPassword, are not set here; a test
    // that changes or depends on them has to see to them itself.
    void init()
    {
        TProgramSettings *s = programSettings();
        s->setAppNum(1);
        s->cloudV2UseSSL = false;
        s->databaseCloud = true;
        // Needed before each test, as a failed login forgets the host.
        s->cloudHost = m_server->url();
        s->cloudSchool = QStringLiteral("DEMO");
        s->cloudUserCanChangeSettings = true;
        s->localContentVersion = m_contentVersion;
        s->PWS_CASESENSITIVE = false;
        // Lets the four characters of ABC1 pass; weakPasswordMustBeChanged raises it to 6 to make
        // the same password too short.
        s->PWS_LENGTH = 4;
        s->USER_AUTO_ENROL = true;
        s->SECURITY_LEVEL = 2;
    }

    void emptyFieldsAreRefusedUncounted_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("school");
        QTest::addColumn<QString>("message");
        // Three blanks count as no name, so the name is not merely tested for being empty.
        QTest::newRow("blank name") << "   " << "x" << "DEMO" << "You must enter a name!";
        QTest::newRow("no password") << "carl" << "" << "DEMO" << "You must enter a password!";
        QTest::newRow("no school") << "carl" << "abc1" << "" << "You must enter a cloud school code!";
    }

    void emptyFieldsAreRefusedUncounted()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, school);
        QFETCH(QString, message);
        BoxRecorder recorder;
        TfrmLogin dialog(false, true, QSqlDatabase(), QSqlDatabase());
        fill(dialog, name, password, school);
        dialog.on_btnStart_clicked();
        QCOMPARE(recorder.texts(), QStringList{message});
        // A refused form is no login attempt, so it must not use up one of the tries allowed.
        QCOMPARE(dialog.attempts, 0);
        QCOMPARE(dialog.loginResult, 0);
    }

    void changedSchoolCodeIsKept()
    {
        BoxRecorder recorder;
        TfrmLogin dialog(false, true, QSqlDatabase(), QSqlDatabase());
        // The missing password stops the login, yet the school code is already kept by then,
        // turned from "other" into "OTHER".
        fill(dialog, QStringLiteral("carl"), QString(), QStringLiteral("other"));
        dialog.on_btnStart_clicked();
        QCOMPARE(programSettings()->cloudSchool, QStringLiteral("OTHER"));
    }

    // A proxy that fails its check is not kept; once it passes, it is.
    void proxyKeptOnlyOnceValid()
    {
        BoxRecorder recorder;
        // Used twice: to show that the refused proxy changed nothing, and to put the settings back
        // at the end.
        const TProxySettings before = programSettings()->proxy;
        TfrmLogin dialog(false, true, QSqlDatabase(), QSqlDatabase());
        fill(dialog, QStringLiteral("carl"), QStringLiteral("pw"), QStringLiteral("school"));
        dialog.findChild<QCheckBox *>("useCloud")->setChecked(true);
        dialog.findChild<QCheckBox *>("useProxy")->setChecked(true);
        auto *host = dialog.findChild<QLineEdit *>("proxyHost");
        auto *port = dialog.findChild<QLineEdit *>("proxyPort");
        QVERIFY(host && port);
        host->setText(QStringLiteral("127.0.0.1"));
        // Above 65535, the highest port number, so the check refuses it.
        port->setText(QStringLiteral("99999"));
        dialog.on_btnStart_clicked();
        QCOMPARE(dialog.attempts, 0);
        QVERIFY(programSettings()->proxy == before);
        // The school code is kept even though the proxy was refused.
        QCOMPARE(programSettings()->cloudSchool, QStringLiteral("SCHOOL"));
        QVERIFY(!recorder.boxes.isEmpty());
        QCOMPARE(recorder.boxes.last().text, QStringLiteral("Invalid or missing port number."));
        // The lowest valid port. Only the keeping of the proxy is checked from here on, not
        // whether the login gets through.
        port->setText(QStringLiteral("1"));
        dialog.on_btnStart_clicked();
        QVERIFY(programSettings()->proxy.proxyEnabled);
        QCOMPARE(programSettings()->proxy.proxyHost, QStringLiteral("127.0.0.1"));
        QCOMPARE(int(programSettings()->proxy.proxyPort), 1);
        // init does not reset the proxy; left as it is, the later tests would keep the one set
        // here.
        programSettings()->proxy = before;
        programSettings()->applyProxy();
    }

    void passwordCaseFollowsTheRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("lower case") << "abc1";
        QTest::newRow("upper case") << "ABC1";
    }

    void passwordCaseFollowsTheRule()
    {
        QFETCH(QString, typed);
        BoxRecorder recorder;
        TfrmLogin dialog(false, true, QSqlDatabase(), QSqlDatabase());
        fill(dialog, QStringLiteral("carl"), typed, QStringLiteral("demo"));
        dialog.on_btnStart_clicked();
        QVERIFY2(recorder.boxes.isEmpty(), qPrintable(recorder.texts().join('|')));
        QCOMPARE(dialog.loginResult, 1);
        QCOMPARE(dialog.loggedInUserNum, carlNum);
        // A successful login counts as an attempt too.
        QCOMPARE(dialog.attempts, 1);
        // The dialog was given two invalid databases, so the open one it returns is the connection
        // it made itself.
        QVERIFY(dialog.database().isOpen());
        // Both "abc1" and "ABC1" end up as ABC1, since case does not count under the settings from
        // init.
        QCOMPARE(programSettings()->cloudPassword, QStringLiteral("ABC1"));
        dialog.database().close();
    }

    void tooManyAttemptsIsFatal()
    {
        BoxRecorder recorder;
        TfrmLogin dialog(false, true, QSqlDatabase(), QSqlDatabase());
        for (int i = 0; i < 3; ++i) {
            fill(dialog, QStringLiteral("carl"), QStringLiteral("wrong"), QStringLiteral("DEMO"));
            dialog.on_btnStart_clicked();
        }
        // The third failure is fatal and asks the program to quit. It is drained before the
        // checks, because a failing check returns at once and would leave the quit to the next
        // test.
        drainQuit();
        QCOMPARE(dialog.attempts, 3);
        QCOMPARE(dialog.loginResult, 0);
        QVERIFY(recorder.boxes.last().text.startsWith(QLatin1String("Too many login attempts.")));
        QCOMPARE(recorder.boxes.last().icon, QMessageBox::Critical);
    }

    // A login refused for too many attempts says how long to wait, as the
    // service told it.
    void throttledLoginSaysHowLongToWait()
    {
        TCloudServerConfig c = m_school.config(false);
        // One failure is free; after it this service refuses the same pair for 30000 ms, the 30
        // seconds in the expected message. A service of its own keeps the strict limits away from
        // the other tests.
        c.loginLimits.freeFailuresPerPair = 1;
        c.loginLimits.baseDelayMs = 30000;
        TCloudServerThread strict(c);
        QString error;
        QVERIFY2(strict.start(&error), qPrintable(error));
        BoxRecorder recorder;
        TfrmLogin dialog(false, true, QSqlDatabase(), QSqlDatabase());
        // Higher than the two tries made, so that the dialog's own limit does not step in before
        // the service's.
        dialog.maxAttempts = 5;
        // The second password is the right one and is refused all the same, which shows that the
        // wait holds whatever is typed.
        for (const char *password : {"wrong", "ABC1"}) {
            programSettings()->cloudHost = strict.url();   // a failed login forgets it
            fill(dialog, QStringLiteral("carl"), QLatin1String(password), QStringLiteral("DEMO"));
            dialog.on_btnStart_clicked();
        }
        QCOMPARE(dialog.loginResult, 0);
        QCOMPARE(recorder.texts(), (QStringList{QStringLiteral("Your school code, user name or password are incorrect!"),
                                                QStringLiteral("Too many attempts; try again in 30 seconds.")}));
    }

    void limitOfOneClosesSilently()
    {
        BoxRecorder recorder;
        TfrmLogin dialog(false, true, QSqlDatabase(), QSqlDatabase());
        dialog.maxAttempts = 1;
        fill(dialog, QStringLiteral("carl"), QStringLiteral("wrong"), QStringLiteral("DEMO"));
        // Shown first, because a dialog never shown would pass the check for being closed.
        dialog.show();
        dialog.on_btnStart_clicked();
        QCOMPARE(dialog.loginResult, 0);
        QVERIFY(!dialog.isVisible());
        for (const QString &t : recorder.texts())
            QVERIFY(!t.contains(QLatin1String("Too many login attempts.")));
    }

    void registerNeverShowsInCloudMode()
    {
        // Enrolment is on, so the button is hidden because of the cloud login and not because of
        // this setting.
        programSettings()->USER_AUTO_ENROL = true;
        TfrmLogin dialog(false, true, QSqlDatabase(), QSqlDatabase());
        // isHidden() and not !isVisible(): the dialog is never shown, so each of its children is
        // invisible anyway, while isHidden() tells that the button itself was hidden.
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("btnUserAdd"))->isHidden());
        QVERIFY(dialog.findChild<QLineEdit *>(QStringLiteral("nameEdit"))->text().isEmpty());
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("nameEdit"))->maxLength(), 40);
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("passwordEdit"))->maxLength(), 20);
    }

    void unhandledSecurityLevelEndsStartup()
    {
        programSettings()->databaseCloud = false;
        // A level that login() has no case for: it must fail with one critical box instead of
        // letting the user in.
        programSettings()->SECURITY_LEVEL = 4;
        BoxRecorder recorder;
        TKorvunMain window(1, false);
        QVERIFY(!window.login(&window, true));
        drainQuit();
        QCOMPARE(recorder.boxes.size(), 1);
        QVERIFY(recorder.boxes.first().text.startsWith(QLatin1String("Internal error - unhandled security level.")));
        QCOMPARE(recorder.boxes.first().icon, QMessageBox::Critical);
    }

    void cloudConnectionRetryDetails()
    {
        programSettings()->cloudSessionId = QStringLiteral("secret-session");
        BoxRecorder recorder;
        int asked = 0;
        recorder.answer = [&asked](const TMessageBoxRecord &r) {
            if (r.title != QLatin1String("Cloud connection"))
                return QMessageBox::Ok;
            // The first box gets Retry and the second Close, so asked ends at 2 with one reconnect
            // in between. Boxes with another title are not counted.
            return ++asked < 2 ? QMessageBox::Retry : QMessageBox::Close;
        };
        UnreachableWindow window;
        QVERIFY(!window.login(&window, true));
        drainQuit();
        QCOMPARE(asked, 2);
        QCOMPARE(window.reconnects, 1);
        const TMessageBoxRecord &last = recorder.boxes.last();
        QVERIFY(last.text.startsWith(
            QLatin1String("We're having problems connecting to your Cloud service, during the step 'preload'.")));
        // The details belong to the second box, after one retry, and list the steps passed so far
        // by name.
        QVERIFY(last.details.startsWith(QLatin1String("Try #2\n")));
        for (const char *step : {" b4clear ", " b4setdb ", " b4chord1 ", " b4chord2 "})
            QVERIFY2(last.details.contains(QLatin1String(step)), step);
        // The session id set at the start must not show up in details a user may copy and send on.
        QVERIFY(!last.details.contains(QLatin1String("secret-session")));
        QVERIFY(last.buttonTexts.size() >= 3);   // Retry, Close and the copy button
    }

    void level3FailureKeepsRowAndAsksForLogin()
    {
        TProgramSettings *s = programSettings();
        s->databaseCloud = false;
        s->SECURITY_LEVEL = 3;
        s->USER_AUTO_NUM = 4711;   // no such user
        BoxRecorder recorder;
        TKorvunMain window(1, false);
        // Not a cloud login, so the window is given the school's database directly in place of a
        // connection of its own.
        window.session().database() = m_school.fx.database();
        bool dialogShown = false;
        // Set up before chooseUser, which blocks in the dialog; closing the dialog is what makes
        // chooseUser return false.
        whenShown<TfrmLogin>([&dialogShown](TfrmLogin *d) {
            dialogShown = true;
            d->close();
        });
        QVERIFY(!window.chooseUser(&window, true));
        QVERIFY(dialogShown);
        QCOMPARE(recorder.boxes.size(), 1);
        QVERIFY(recorder.boxes.first().text.contains(QLatin1String("we can't find the user you specified")));
        QVERIFY(!recorder.boxes.first().text.contains(QLatin1String("No Security")));
        QCOMPARE(s->SECURITY_LEVEL, 3);
        QCOMPARE(s->USER_AUTO_NUM, 4711);
        // init does not reset this number, so it would reach the tests that follow.
        s->USER_AUTO_NUM = 0;
    }

    // Runs the checks after login for carl, typing the passwords into the
    // must-change dialog one after the other.
    QStringList afterLoginTyping(const QStringList &passwords, bool *loggedIn)
    {
        // Although declared among the slots, this is not run as a test: QtTest leaves out slots
        // that take arguments.
        BoxRecorder recorder;
        TKorvunMain window(1, false);
        window.session().database() = m_school.fx.database();
        TUser user;
        user.USER_NUM = carlNum;
        // Only the number is filled in; loadInformation reads the rest of the user from the
        // database.
        window.session().setCurrentUser(user, false);
        if (!window.session().loadInformation(10, false))
            return {QStringLiteral("load failed")};
        // Index of the next password to type. It moves on before the button is clicked, so a tick
        // during the click cannot type the same password again.
        int stage = 0;
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                // Once the passwords are used up the dialog is left alone, so the list must end
                // with one that is accepted, or afterLogin will not return.
                if (w->objectName() != QLatin1String("frmMustChangePassword") || !w->isVisible()
                    || stage >= passwords.size())
                    continue;
                const QString text = passwords.at(stage++);
                w->findChild<QLineEdit *>(QStringLiteral("lePassword"))->setText(text);
                w->findChild<QLineEdit *>(QStringLiteral("lePassword2"))->setText(text);
                w->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
                return;
            }
        });
        timer->start(30);
        window.afterLogin(&window, QStringLiteral("Login"));
        // The lambda refers to local variables, so the timer must be gone before this method
        // returns.
        delete timer;
        *loggedIn = window.isLoggedIn();
        QStringList out;
        for (const auto &b : recorder.boxes)
            out << b.title + QStringLiteral(": ") + b.text;
        return out;
    }

    void weakPasswordMustBeChanged()
    {
        TProgramSettings *s = programSettings();
        s->PWS_LENGTH = 6;
        // ABC1 has 4 characters against the 6 now required, which brings the first box. Typing
        // abc1 again brings the second, and longer7 with its 7 characters is accepted.
        s->cloudPassword = QStringLiteral("ABC1");   // typed at this login, now too short
        QSqlQuery q(m_school.fx.database());
        // Keeps the licence viewer from opening, which the timer would not answer.
        QVERIFY(q.exec(QStringLiteral("update G_USER set SHOW_LICENSE = 0 where USER_NUM = %1").arg(carlNum)));
        bool loggedIn = false;
        const QStringList boxes = afterLoginTyping({QStringLiteral("abc1"), QStringLiteral("longer7")}, &loggedIn);
        QVERIFY2(boxes.size() >= 2, qPrintable(boxes.join('|')));
        QVERIFY(boxes.first().startsWith(
            QLatin1String("Password strength: Your password is not strong enough and must be changed.\n\n")));
        QVERIFY(boxes.at(1).contains(QLatin1String("Your password is not strong enough:\n\n")));
        QVERIFY(loggedIn);
        TTaskResult r;
        // The new password is found in upper case; the next test starts from it.
        QVERIFY(checkUserNameLogin(r, m_school.fx.database(), QStringLiteral("CARL"), QStringLiteral("LONGER7")) > 0);
    }

    void mustChangeRefusesTheLoginPasswordInOtherCase()
    {
        TProgramSettings *s = programSettings();
        // The password carl has since the test before. Typing longer7 gives the same password when
        // case does not count, so it is refused, and fresh88 is taken.
        s->cloudPassword = QStringLiteral("LONGER7");
        QSqlQuery q(m_school.fx.database());
        QVERIFY(q.exec(QStringLiteral("update G_USER set MUST_CHANGE_PASSWORD = 1, SHOW_LICENSE = 0 where USER_NUM = %1")
                           .arg(carlNum)));
        bool loggedIn = false;
        const QStringList boxes = afterLoginTyping({QStringLiteral("longer7"), QStringLiteral("fresh88")}, &loggedIn);
        // One box only: init has set the length back to 4, so neither password is refused as too
        // weak.
        QVERIFY2(boxes.size() == 1, qPrintable(boxes.join('|')));
        QVERIFY(boxes.first().endsWith(QLatin1String("You must change the password to a different one!")));
        QVERIFY(loggedIn);
        QVERIFY(q.exec(QStringLiteral("select MUST_CHANGE_PASSWORD from G_USER where USER_NUM = %1").arg(carlNum)));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }

    void acceptedLicenceIsRecorded()
    {
        QSqlQuery q(m_school.fx.database());
        // The empty timestamp lets the check at the end prove that accepting the licence wrote
        // one.
        QVERIFY(q.exec(QStringLiteral("update G_USER set SHOW_LICENSE = 1, LICENSE_TIMESTAMP = NULL where USER_NUM = %1")
                           .arg(TCloudTestSchool::annaNum)));
        // The tests before leave a password here, and init does not clear it.
        programSettings()->cloudPassword.clear();
        BoxRecorder recorder;
        TKorvunMain window(1, false);
        window.session().database() = m_school.fx.database();
        TUser user;
        user.USER_NUM = TCloudTestSchool::annaNum;
        window.session().setCurrentUser(user, false);
        QVERIFY(window.session().loadInformation(10, false));
        QVERIFY(window.session().currentUser()->SHOW_LICENSE);
        whenShown<TLicenseViewer>([](TLicenseViewer *d) {
            // The box is ticked first, as a person would do it, and then the dialog is accepted.
            if (QCheckBox *accept = d->findChild<QCheckBox *>())
                accept->setChecked(true);
            d->accept();
        });
        window.afterLogin(&window, QStringLiteral("Login"));
        QVERIFY(q.exec(QStringLiteral("select SHOW_LICENSE, LICENSE_TIMESTAMP from G_USER where USER_NUM = %1")
                           .arg(TCloudTestSchool::annaNum)));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        QVERIFY(!q.value(1).isNull());
        QVERIFY(window.isLoggedIn());
    }

    // A cloud login takes the place of the local main connection: a wrong
    // password first, then the right one, then a second login (as after
    // logging out). No connection is removed while copies are held and none
    // is touched from a thread it does not belong to (the stand-in service
    // runs its own connections in its thread).
    void cloudLoginKeepsConnectionsWorking()
    {
        TProgramSettings *s = programSettings();
        const QString localPath = s->localDatabasePath();
        QVERIFY(QDir().mkpath(QFileInfo(localPath).absolutePath()));
        // QFile::copy does not overwrite an existing file, so one left from an earlier run has to
        // go first.
        QFile::remove(localPath);
        QVERIFY(QFile::copy(TFirebirdFixture::projectTemplate(), localPath));
        // A copy takes over the permissions of its source; the database must be writable even
        // where the template is not.
        QFile(localPath).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        {
            // The block ends the life of this copy, while the connection stays registered and open
            // under its name, ready for the session. A copy still alive would set off the very
            // warning this test looks for.
            QSqlDatabase local = TDatabase::addFirebirdConnection(QString::fromLatin1(SESSION_MAIN_CONNECTION),
                                                                  TDatabase::localServerHost(), localPath,
                                                                  QString(), QString());
            QVERIFY(local.open());
        }
        TTaskResult r;
        QVERIFY(TCloudServer::addUser(r, m_school.fx.database(), 1000300, QStringLiteral("DORA"), QStringLiteral("DORA1"),
                                      0, QStringLiteral("Dora"), QStringLiteral("Lind"), {1}));
        QStringList warnings;
        // The message handler is a plain function and cannot capture, so it reaches the list
        // through this static pointer.
        static QStringList *collected = nullptr;
        collected = &warnings;
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &,
                                                                    const QString &text) {
            // Qt's warnings about a connection removed while in use, or used from the wrong
            // thread, begin with this class name.
            if (collected && text.startsWith(QLatin1String("QSqlDatabase")))
                *collected << text;
        });

        BoxRecorder recorder;
        TKorvunMain window(1, false);
        window.session().reconnect();
        auto loginAs = [&](const QStringList &passwords) {
            whenShown<TfrmLogin>([this, passwords](TfrmLogin *d) {
                for (const QString &password : passwords) {
                    // Set before each try, since the wrong password makes the dialog forget the
                    // host.
                    programSettings()->cloudHost = m_server->url();
                    fill(*d, QStringLiteral("dora"), password, QStringLiteral("DEMO"));
                    d->on_btnStart_clicked();
                }
                // A dialog left open after a failed login would keep chooseUser waiting for ever.
                if (d->isVisible())
                    d->close();
            });
            return window.chooseUser(&window, true);
        };
        const bool first = loginAs({QStringLiteral("wrong"), QStringLiteral("dora1")});
        // a copy held by a page across the next login keeps working
        const QSqlDatabase heldCloud = window.session().database();
        // The second login runs while heldCloud still holds the first one's connection, so
        // replacing it by removal would bring a warning.
        const bool second = first && loginAs({QStringLiteral("dora1")});
        const QSqlDatabase main = window.session().database();
        QSqlDatabase local = window.session().localDatabase();
        QSqlQuery localQuery(local);
        const bool localWorks = localQuery.exec(QStringLiteral("select count(*) from G_VERSION")) && localQuery.next();
        // Put back before the checks: a failing one returns at once and would leave the handler
        // pointing at a list that no longer exists.
        qInstallMessageHandler(previous);
        collected = nullptr;

        QVERIFY2(first && second, qPrintable(recorder.texts().join('|')));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('|')));
        QVERIFY(TDatabase::isCloud(main));
        QVERIFY(main.isOpen());
        // The local database has to move to a connection name of its own once the cloud takes the
        // main one, and must still answer queries there.
        QCOMPARE(local.connectionName(), QString::fromLatin1(SESSION_LOCAL_CONNECTION));
        QVERIFY(localWorks);
        QVERIFY(heldCloud.isOpen());
        QVERIFY(TDatabase::isCloud(heldCloud));
        s->databaseCloud = true;
    }

private:
    // Declared before the server that is set up from it, so it outlives the server;
    // cleanupTestCase also stops the server before either is destroyed.
    TCloudTestSchool m_school;
    std::unique_ptr<TCloudServerThread> m_server;
    int m_contentVersion = 0;
};

SELVANE_SHELL_TEST_MAIN(TestLogin)
#include "tst_login.moc"
