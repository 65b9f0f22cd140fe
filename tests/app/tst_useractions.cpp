/*
 * Drives the user actions of the main window and the enrolment dialog against one Firebird
 * database, then checks the message boxes, the session and the stored rows. Nothing waits for a
 * person: a hook answers message boxes, polling timers operate dialogs that block, and replaceable
 * functions stand in for the login and other forms. Settings and dialog factories are shared by
 * the whole process, so init() puts many of them back before a test runs. A test that sets the
 * login function clears it again itself, and a test that provokes a fatal box drains the pending
 * quit before the next one starts.
 */
#include "session/appsession.h"
#include "app/welcomepage.h"
#include "app/courserunners.h"
#include "admin/adminpage.h"
#include "app/dispatch.h"
#include "widgets/forms.h"
#include "app/logindialog.h"
#include "app/mainwindow.h"
#include "app/useractions.h"
#include "settings/programsettings.h"
#include "shelltestenv.h"
#include "tests/support/firebirdfixture.h"
#include "users/loginnew.h"
#include "users/ltitask.h"
#include "users/passwordrules.h"
#include "users/user.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTimer>

#include <functional>

namespace {

// Answers message boxes with Ok and keeps them for as long as it lives. The hook holds this
// object's address, so it must not be copied or moved. Use one at a time: the destructor installs
// an empty hook and does not bring back an earlier one.
struct BoxRecorder
{
    QVector<TMessageBoxRecord> boxes;
    BoxRecorder()
    {
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return QMessageBox::Ok;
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
    // The zero timer can fire only once exec() is running its loop, so exec() returns even when no
    // other quit is waiting.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

// Polls every 20 ms for a visible top-level widget of type T and runs the action on it once. Call
// it before the code that opens the dialog, since that code blocks in its own event loop, where
// the timer still fires. The timer lives until a match is shown, so arm it only for a window that
// will appear.
template <typename T>
void whenShown(std::function<void(T *)> action)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (T *t = qobject_cast<T *>(w)) {
                if (t->isVisible()) {
                    // The timer stops before the action runs, because the action may open another
                    // dialog with its own event loop. A running timer would fire there, find the
                    // first dialog still visible and run the action again.
                    timer->stop();
                    // The timer is sending the signal being handled, so it cannot be deleted
                    // directly. Deferred deletion waits for the event loop that was active at this
                    // call, which keeps the captured action alive through a nested loop.
                    timer->deleteLater();
                    action(t);
                    return;
                }
            }
        }
    });
    timer->start(20);
}

// The name must be the object name of a line edit inside the form, as the result of findChild is
// used without a null check.
void type(QWidget *form, const char *name, const QString &text)
{
    form->findChild<QLineEdit *>(QLatin1String(name))->setText(text);
}

// Fills both password fields alike, so a mismatch never comes into play. With voice false no voice
// type is clicked, which leaves that one detail missing.
void fillEnrolment(QWidget *dialog, const QString &login, const QString &password, bool voice)
{
    type(dialog, "leLoginName", login);
    type(dialog, "leFirstName", QStringLiteral("Zoë"));
    type(dialog, "leLastName", QStringLiteral("Hart"));
    type(dialog, "lePassword", password);
    type(dialog, "lePassword2", password);
    if (voice)
        dialog->findChild<QRadioButton *>(QStringLiteral("rbAlto"))->click();
}

// A dialog that closes itself as soon as it runs.
QDialog *closingDialog(QWidget *parent, std::function<void()> onRun = {})
{
    auto *dialog = new QDialog(parent);
    // The timer fires once an event loop runs, so the caller has time to show the dialog first.
    // onRun finishes before accept(), so its effects are in place when the caller goes on. With
    // the dialog as context, the call is dropped if the dialog is destroyed earlier.
    QTimer::singleShot(0, dialog, [dialog, onRun] {
        if (onRun)
            onRun();
        dialog->accept();
    });
    return dialog;
}

// A course runner that records how it was started.
class RecordingCourseRunner : public ICourseRunner
{
public:
    TTaskResult taskResult() const override { return TTaskResult(); }
    // The int belongs to the test and must be valid whenever start() or courseNum() is called. The
    // dispatcher owns the runner, so the test reads the result through this int instead of through
    // the runner.
    explicit RecordingCourseRunner(int *startedOut) : startedOut(startedOut) {}
    void start(int number, int, QSharedPointer<TTopicManager>, QSharedPointer<TSyllabusList>, bool) override
    {
        *startedOut = number;
    }
    int courseNum() const override { return *startedOut; }
    bool closeAfterTask() const override { return false; }
    int *startedOut;
};

// An administration form that only closes.
class ClosingAdminForm : public TAdminForm
{
public:
    using TAdminForm::TAdminForm;
    void retranslateUi() override {}
};

// A window whose user choice records when it ran, against which database and
// for which current user.
class RecordingLoginWindow : public TKorvunMain
{
public:
    RecordingLoginWindow() : TKorvunMain(1, false) {}
    // Takes the place of the login dialog: it notes one line per call, such as "change school user
    // 77", and answers with acceptLogin. The line is built from the settings and session at that
    // moment, so it shows what had already been switched when the login was asked for.
    bool chooseUser(QWidget *, bool atStartup) override
    {
        const TProgramSettings *s = programSettings();
        calls << QStringLiteral("%1 %2 user %3")
                     .arg(atStartup ? QStringLiteral("startup") : QStringLiteral("change"),
                          s->databaseRemote ? databaseLabels.value(s->databaseName) : QStringLiteral("local"))
                     .arg(session().currentUser()->USER_NUM);
        return acceptLogin;
    }
    // Maps a database name to a short label, so the expected calls need not contain file paths
    // that differ between runs.
    QMap<QString, QString> databaseLabels;
    QStringList calls;
    bool acceptLogin = false;
};

} // namespace

// The tests share the database in fx for the whole run. The two tests that enrol a user
// successfully delete that user at the end, which keeps the login names free.
class TestUserActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // a first login answers the welcome page at once
        setWelcomePageRunner([](QDialog *) { return 1; });
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        // Several tests rely on this user: its name makes "max" a name in use, and its number is
        // set as the current user in the details and microphone tests.
        exec("insert into G_USER (USER_NUM, LOGIN_NAME, FIRST_NAME, CLASS_NUM) values (1000100, 'MAX', 'MAX', 1)");
        // One link carries a course and the other only a topic. The course can be started as a
        // task, while the topic leads to the "not recognised" message in pendingTask().
        exec("insert into G_LTI_TASK (LTI_RESOURCE_LINK_ID, COURSE_NUM) values ('course-link', 12)");
        exec("insert into G_LTI_TASK (LTI_RESOURCE_LINK_ID, TOPIC_NUM) values ('topic-link', 201)");
        TTaskResult result;
        // The shared list is loaded after the inserts, as it reads the links from the database.
        QVERIFY(TLtiTaskList::instance().load(result, fx.database(), QString()));
    }

    void init()
    {
        // Qt Test calls init() before each test function and again before each data row, so
        // changes made to these settings by one row do not reach the next.
        TProgramSettings *s = programSettings();
        s->setAppNum(1);
        s->databaseCloud = false;
        s->SECURITY_LEVEL = 2;
        s->USER_AUTO_ENROL = true;
        s->USER_CHANGE_DETAILS = true;
        s->PWS_CASESENSITIVE = false;
        s->PWS_LENGTH = 4;
        s->ltiLaunched = false;
        s->ltiLaunch = TLtiLaunch();
        // An empty set of factories means no dialog is available. The "missing" rows of
        // unavailableActions() depend on this, and it also drops lambdas that captured locals of a
        // finished test.
        userActionDialogs() = TUserActionDialogs();
    }

    void enrolmentCreatesAStudent()
    {
        TfrmLoginNew dialog(fx.database());
        fillEnrolment(&dialog, QStringLiteral("zoe"), QStringLiteral("pass1"), true);
        BoxRecorder recorder;
        dialog.on_btnStart_clicked();
        QVERIFY2(recorder.boxes.isEmpty(), qPrintable(recorder.texts().join('|')));
        QCOMPARE(dialog.enrolResult, 1);
        QVERIFY(dialog.enrolledUserNum >= 1000000);
        // PWS_CASESENSITIVE is false, so the typed "pass1" comes back as "PASS1". The login check
        // further down uses that form too.
        QCOMPARE(dialog.typedPassword(), QStringLiteral("PASS1"));

        QSqlQuery q(fx.database());
        // The left join returns the user even without a row in G_USER_SECRET, so a missing
        // password shows up in the PASS_WORD check and not as a missing user.
        QVERIFY(q.exec(QStringLiteral("select u.USER_ACCESS, u.CLASS_NUM, u.FIRST_NAME, s.PASS_WORD, u.VOICETYPE from G_USER u "
                                      "left join G_USER_SECRET s on s.USER_NUM = u.USER_NUM where u.USER_NUM = %1")
                           .arg(dialog.enrolledUserNum)));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        QCOMPARE(q.value(1).toInt(), 1);
        QCOMPARE(q.value(2).toString(), QStringLiteral("ZOË"));
        // Only the prefix is compared: it shows that a PBKDF2 hash was stored and not the typed
        // password.
        QVERIFY(q.value(3).toString().startsWith(QLatin1String("pbkdf2-sha256$")));
        QCOMPARE(q.value(4).toInt(), 2);
        // Class membership is kept twice, as CLASS_NUM in G_USER and as a row in G_USER_CLASS.
        // Enrolment must write both.
        QVERIFY(q.exec(QStringLiteral("select count(*) from G_USER_CLASS where USER_NUM = %1 and CLASS_NUM = 1")
                           .arg(dialog.enrolledUserNum)));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        TTaskResult r;
        QVERIFY(checkUserNameLogin(r, fx.database(), QStringLiteral("ZOE"), QStringLiteral("PASS1")) > 0);
        exec(QStringLiteral("delete from G_USER where USER_NUM = %1").arg(dialog.enrolledUserNum).toLatin1());
    }

    // Each row spoils one detail and leaves the others valid, so the message can be traced to that
    // detail. "max" collides with the stored "MAX", which shows that case does not make a name
    // different.
    void enrolmentRefusesIncompleteDetails_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("voice");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "" << "pass1" << true << "You must enter a user name!";
        QTest::newRow("name in use") << "max" << "pass1" << true
                                     << "Please enter a different user name.\n\nThe user name that you have "
                                        "entered is already in use.";
        QTest::newRow("no password") << "zed" << "" << true
                                     << "You have not entered a password!  Remember to enter it in BOTH password "
                                        "fields.";
        QTest::newRow("no voice type") << "zed" << "pass1" << false << "You must specify your voice type!";
    }
    void enrolmentRefusesIncompleteDetails()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(bool, voice);
        QFETCH(QString, message);
        TfrmLoginNew dialog(fx.database());
        fillEnrolment(&dialog, login, password, voice);
        BoxRecorder recorder;
        dialog.on_btnStart_clicked();
        // The whole list is compared, so a second box after the first refusal would fail the test
        // as well.
        QCOMPARE(recorder.texts(), QStringList{message});
        QCOMPARE(dialog.enrolResult, 0);
    }

    void failedEnrolmentIsFatal()
    {
        // This test closes its connection, so it opens one of its own; closing the fixture's
        // connection would take it away from the tests that follow.
        QSqlDatabase db = fx.openConnection(QStringLiteral("enrol"));
        TfrmLoginNew dialog(db);
        fillEnrolment(&dialog, QStringLiteral("ida"), QStringLiteral("pass1"), true);
        // Copies of a QSqlDatabase share one connection, so closing it here cuts off the dialog
        // too. It happens after the fields are filled, so that the details are valid and only the
        // database work can fail.
        db.close();
        BoxRecorder recorder;
        dialog.on_btnStart_clicked();
        QCOMPARE(recorder.boxes.size(), 1);
        QVERIFY(recorder.boxes.first().text.startsWith(
            QLatin1String("Sorry.  We couldn't enrol you due to database problem.")));
        QCOMPARE(dialog.enrolResult, 0);
        QCOMPARE(dialog.enrolledUserNum, 0);
        drainQuit();
    }

    void registerEnrolsAndLogsIn()
    {
        TKorvunMain window(1, false);
        // database() gives a reference, so this assignment hands the window the fixture's open
        // connection without running the normal startup.
        window.session().database() = fx.database();
        // Both helpers are armed before showLoginDialog(), which does not return until the login
        // is decided. The first asks for enrolment from the login dialog, the second fills in and
        // submits the enrolment dialog that then opens.
        whenShown<TfrmLogin>([](TfrmLogin *d) {
            QVERIFY(!d->findChild<QPushButton *>(QStringLiteral("btnUserAdd"))->isVisible());
            // The slot is called directly, as the button is not visible in this setup.
            d->on_btnUserAdd_clicked();
        });
        whenShown<TfrmLoginNew>([](TfrmLoginNew *d) {
            fillEnrolment(d, QStringLiteral("lea"), QStringLiteral("pass1"), true);
            d->findChild<QPushButton *>(QStringLiteral("btnStart"))->click();
        });
        TTaskResult result;
        QVERIFY(window.showLoginDialog(result, &window, true));
        // The new user is already the current one here, so enrolling also logs in and no name or
        // password has to be typed again.
        const int userNum = window.session().currentUser()->USER_NUM;
        QVERIFY(userNum >= 1000000);
        QSqlQuery q(fx.database());
        QVERIFY(q.exec(QStringLiteral("select LOGIN_NAME from G_USER where USER_NUM = %1").arg(userNum)));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("LEA"));
        exec(QStringLiteral("delete from G_USER where USER_NUM = %1").arg(userNum).toLatin1());
    }

    // Nothing in this test closes the login dialog itself, so showLoginDialog() can return only if
    // giving up the enrolment ends the login as well.
    void closingTheEnrolmentEndsTheLogin()
    {
        TKorvunMain window(1, false);
        window.session().database() = fx.database();
        whenShown<TfrmLogin>([](TfrmLogin *d) { d->on_btnUserAdd_clicked(); });
        whenShown<TfrmLoginNew>([](TfrmLoginNew *d) { d->close(); });
        TTaskResult result;
        QVERIFY(!window.showLoginDialog(result, &window, true));
    }

    // A kind of -1 means that no task is pending afterwards, and an empty message means that no
    // box may appear.
    void pendingTask_data()
    {
        QTest::addColumn<QString>("launch");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        // This launch lacks custom_resource_global='0', so it counts as global: no task is set
        // although the link exists in G_LTI_TASK.
        QTest::newRow("global link") << "<lti resource_link_id='course-link'/>" << "" << -1;
        // Differs from the "course" row only in the upper-case element name. XML names are
        // case-sensitive, so the launch is not accepted and no task results.
        QTest::newRow("invalid launch") << "<LTI resource_link_id='course-link' custom_resource_global='0'/>" << ""
                                        << -1;
        QTest::newRow("course") << "<lti resource_link_id='course-link' custom_resource_global='0'/>" << ""
                                << int(TLtiTask::ltkCourse);
        QTest::newRow("no task") << "<lti resource_link_id='other' resource_link_title='Week 3' "
                                    "custom_resource_global='0'/>"
                                 << QStringLiteral("Your task Week 3 has not been set by your teacher yet.  "
                                                   "%1 will now close.")
                                 << -1;
        // topic-link was stored with a TOPIC_NUM and no COURSE_NUM, so the link is found but gives
        // no pending task. The %1 in the message is filled with the program name in the test body.
        QTest::newRow("topic") << "<lti resource_link_id='topic-link' resource_link_title='Scales' "
                                  "custom_resource_global='0'/>"
                               << QStringLiteral("Your task Scales has been set by your teacher, but the type is "
                                                 "not recognised.  %1 will now close.")
                               << -1;
    }
    void pendingTask()
    {
        QFETCH(QString, launch);
        QFETCH(QString, message);
        QFETCH(int, kind);
        programSettings()->ltiLaunch.read(launch);
        TKorvunMain window(1, false);
        BoxRecorder recorder;
        window.startPendingLtiTask();
        QCOMPARE(recorder.texts(),
                 message.isEmpty() ? QStringList() : QStringList{message.arg(programSettings()->programName)});
        QCOMPARE(window.pendingTask() ? window.pendingTask()->kind() : -1, kind);
    }

    // After a student's login the course of the launch's task runs with that task; a
    // teacher's launch starts no task and leaves the program open.
    void courseTaskStartsAfterLogin_data()
    {
        QTest::addColumn<int>("access");
        QTest::newRow("student") << 0;
        QTest::newRow("teacher") << 3;
    }
    void courseTaskStartsAfterLogin()
    {
        QFETCH(int, access);
        programSettings()->programRunOnce = true;
        programSettings()->ltiLaunched = true;
        programSettings()->ltiLaunch.read(
            QStringLiteral("<lti resource_link_id='course-link' custom_resource_global='0'/>"));
        // The stored function takes the place of the login dialog and makes the chosen user
        // current. It is static and outlives this scope, so access is captured by value.
        TKorvunMain::setLoginFunction([access](TKorvunMain *window, bool) {
            TUser user;
            user.USER_NUM = 1000010;
            user.USER_ACCESS = access;
            user.LOGIN_NAME = QStringLiteral("PAT");
            window->session().setCurrentUser(user, false);
            return true;
        });
        TKorvunMain window(1, false);
        window.initialiseMain();
        int started = 0;
        QString taskLink;
        // The factory must be in place before delayedStartup(), which performs the login and
        // starts the course.
        window.dispatch()->setCourseRunnerFactory(
            [&](const TActivityRunnerContext &, TLtiTask *task) -> std::unique_ptr<ICourseRunner> {
                taskLink = task ? task->LTI_RESOURCE_LINK_ID : QString();
                return std::make_unique<RecordingCourseRunner>(&started);
            });
        BoxRecorder recorder;
        window.show();
        window.delayedStartup();
        // The login function and the launch flag are shared by later tests. They are put back
        // before the checks, because a failing check returns from the test at once.
        TKorvunMain::setLoginFunction({});
        programSettings()->ltiLaunched = false;
        QVERIFY(recorder.boxes.isEmpty());
        if (access == 0) {
            // 12 is the COURSE_NUM stored for course-link in initTestCase(), so the number has
            // travelled from the launch through the task list to the runner.
            QCOMPARE(started, 12);
            QCOMPARE(taskLink, QStringLiteral("course-link"));
            QVERIFY(window.dispatch()->courseRunner());
        } else {
            QCOMPARE(started, 0);
            QVERIFY(!window.pendingTask());
            QVERIFY(window.isVisible());
        }
    }

    // The first two rows are refused because of the settings: level 0 gives the "logged in"
    // message although changing details is allowed, and level 3 with the switch off gives the
    // "unavailable" one. The other three pass the settings but find no dialog factory.
    void unavailableActions_data()
    {
        QTest::addColumn<int>("securityLevel");
        QTest::addColumn<bool>("changeDetails");
        QTest::addColumn<int>("formId");
        QTest::addColumn<QString>("message");
        const QString missing = userActionUnavailableText();
        QTest::newRow("details without login")
            << 0 << true << 70 << "This function is only available when you have logged in with your name and password!";
        QTest::newRow("details switched off")
            << 3 << false << 70 << "This function is currently unavailable - check with your administrator";
        QTest::newRow("details form missing") << 2 << true << 70 << missing;
        QTest::newRow("microphone dialog missing") << 2 << true << 75 << missing;
        QTest::newRow("content update missing") << 2 << true << 78 << missing;
    }
    void unavailableActions()
    {
        QFETCH(int, securityLevel);
        QFETCH(bool, changeDetails);
        QFETCH(int, formId);
        QFETCH(QString, message);
        programSettings()->SECURITY_LEVEL = securityLevel;
        programSettings()->USER_CHANGE_DETAILS = changeDetails;
        TKorvunMain window(1, false);
        BoxRecorder recorder;
        window.handleOwnFormId(formId);
        QCOMPARE(recorder.texts(), QStringList{message});
    }

    // The form saves the record; the window then reads the user again.
    void changeDetailsRereadsTheUser()
    {
        TKorvunMain window(1, false);
        window.session().database() = fx.database();
        // Only the user number is set, so the first name in the session starts out empty. The name
        // checked at the end can therefore come only from reading the database again.
        TUser user;
        user.USER_NUM = 1000100;
        window.session().setCurrentUser(user, false);
        int shownFor = 0;
        // The update runs while the dialog is open, just as a real form would save before it
        // closes.
        userActionDialogs().changeDetails = [this, &shownFor](int userNum, QWidget *parent) {
            shownFor = userNum;
            return closingDialog(parent, [this] {
                exec("update G_USER set FIRST_NAME = 'MAXIMILIAN' where USER_NUM = 1000100");
            });
        };
        BoxRecorder recorder;
        window.on_actionChangeUserDetails_triggered();
        QVERIFY2(recorder.boxes.isEmpty(), qPrintable(recorder.texts().join('|')));
        QCOMPARE(shownFor, 1000100);
        QCOMPARE(window.session().currentUser()->FIRST_NAME, QStringLiteral("MAXIMILIAN"));
    }

    // A closed form has the window read the user again; when the user can no
    // longer be read the program ends, as it cannot go on without one.
    void failedReadAfterAFormIsFatal()
    {
        programSettings()->programRunOnce = true;
        TKorvunMain::setLoginFunction([](TKorvunMain *, bool) { return true; });
        TKorvunMain window(1, false);
        // The window is initialised with a working session first; the connection is then replaced
        // by an invalid one, so that the failure belongs to the read after the form closes.
        window.initialiseMain();
        // the connection is gone
        window.session().database() = QSqlDatabase();
        TUser gone;
        gone.USER_NUM = 1000100;
        gone.SHOW_FIRST_LOGIN_SCREEN = false;
        window.session().setCurrentUser(gone, false);
        // The form has the window as parent but lives on the stack. Being declared later, it is
        // destroyed first and detaches itself, so the window does not try to delete it.
        ClosingAdminForm form(10, &window.session(), &window);
        // The form is shown through the dispatcher so that closing it is reported back to the
        // window, which then reads the user again.
        window.dispatch()->adminFormShowForm(&form, true);
        // Recording starts just before the form closes, so the single box counted below comes from
        // that step.
        BoxRecorder recorder;
        form.reject();
        TKorvunMain::setLoginFunction({});
        QCOMPARE(recorder.boxes.size(), 1);
        const TMessageBoxRecord &box = recorder.boxes.first();
        QCOMPARE(box.title, QStringLiteral("Load information"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY2(box.text.endsWith(QStringLiteral("%1 will now close.").arg(programSettings()->programName)),
                 qPrintable(box.text));
        drainQuit();
    }

    void microphoneGetsTheUsersRange()
    {
        TKorvunMain window(1, false);
        window.session().database() = fx.database();
        TUser user;
        user.USER_NUM = 1000100;
        window.session().setCurrentUser(user, false);
        // The user was set by number alone, so the record is loaded here to give the session the
        // voice type that micSetup() passes on.
        QVERIFY(window.session().loadInformation(10, false));
        // The start value -1 shows whether the factory was called at all.
        int voice = -1;
        userActionDialogs().micSetup = [&voice](const TPitchRange &, int voiceType, QWidget *parent) {
            voice = voiceType;
            return closingDialog(parent);
        };
        window.micSetup();
        QCOMPARE(voice, window.session().currentUser()->VOICETYPE);
    }

    void failedContentUpdateIsFatal()
    {
        TKorvunMain window(1, false);
        // Unlike the other factories this one returns a result and no dialog. A result with an
        // error must lead to one fatal box.
        userActionDialogs().contentUpdate = [](QWidget *, const QSqlDatabase &) {
            return TTaskResult(QStringLiteral("No route to host"), TTaskResult::etNetworkError);
        };
        BoxRecorder recorder;
        window.updateContent();
        QCOMPARE(recorder.boxes.size(), 1);
        QVERIFY(recorder.boxes.first().text.startsWith(QLatin1String("An error has occurred while updating content.")));
        drainQuit();
    }

    void setupWizardRunsAgain()
    {
        programSettings()->programRunOnce = true;
        TKorvunMain window(1, false);
        bool ran = false;
        userActionDialogs().setupWizard = [&ran](TAppSession *, QWidget *parent) {
            // The flag was set to true above, so ran becomes true only if the window clears it
            // before asking for the wizard. The check sits in the factory because that is the
            // moment the wizard would read it.
            ran = !programSettings()->programRunOnce;
            return closingDialog(parent);
        };
        window.on_actionTestSetupWizard_triggered();
        QVERIFY(ran);
    }

    // New database settings: the login runs on the new connection; when the
    // new database cannot be used, the kept settings, user and connection come back.
    void applyDatabaseSettings_data()
    {
        // target is the database in the new settings and kept the one in use before. accept is the
        // answer of the login, result the expected return value, and boxes hold the beginnings of
        // "title: text".
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("new database")
            << "school" << "local" << true << true << QStringList{"change school user 77"} << QStringList();
        // A refused login gives false, yet the new settings stay, since the school database itself
        // could be read.
        QTest::newRow("login refused on the new database")
            << "school" << "local" << false << false << QStringList{"change school user 77"} << QStringList();
        // The failed connection brings back the kept settings and connection, and only then is the
        // login asked for. That is why the call reads "startup local" and not "change missing".
        QTest::newRow("unreachable database")
            << "missing" << "local" << true << false << QStringList{"startup local user 77"}
            << QStringList{"Network Database Error: We couldn't connect to the network database using the "
                           "information specified.  Please check your settings."};
        QTest::newRow("no settings row")
            << "bare" << "local" << true << false << QStringList{"startup local user 77"}
            << QStringList{"Database Error: Error reading program settings"};
        // Here the kept database cannot be read either, so there is nothing to log in to: no call
        // is expected, and the second box is the fatal one.
        QTest::newRow("kept database unreadable too")
            << "bare" << "bare" << true << false << QStringList()
            << QStringList{"Database Error: Error reading program settings",
                           "Database Error: Error rereading program settings"};
    }

    void applyDatabaseSettings()
    {
        QFETCH(QString, target);
        QFETCH(QString, kept);
        QFETCH(bool, accept);
        QFETCH(bool, result);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, boxes);
        TProgramSettings *s = programSettings();
        s->SECURITY_LEVEL = 0;
        const QString localPath = s->localDatabasePath();
        if (!QFileInfo::exists(localPath)) {
            QVERIFY(QDir().mkpath(QFileInfo(localPath).absolutePath()));
            QVERIFY(QFile::copy(TFirebirdFixture::projectTemplate(), localPath));
            // QFile::copy also copies the permissions of the template, which may be read-only,
            // while the database must be writable.
            QFile(localPath).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        // Both databases are made for the first row and kept in members, so the remaining rows
        // reuse them.
        if (!m_school) {
            // a school database and one without a settings table, reached as network databases
            m_school.reset(new TFirebirdFixture);
            QVERIFY2(m_school->createFromProjectScripts(), qPrintable(m_school->lastError()));
            m_bare.reset(new TFirebirdFixture);
            // With only G_VERSION present, a connection can be opened but reading the program
            // settings fails, which is a different path from the unreachable file.
            QVERIFY2(m_bare->create(QStringLiteral("CREATE TABLE G_VERSION (VERSION_NUM INTEGER, CONTENT_VERSION_NUM "
                                                   "INTEGER);\nINSERT INTO G_VERSION VALUES (113, 11300);\nCOMMIT;\n")),
                     qPrintable(m_bare->lastError()));
        }
        const QMap<QString, QString> paths{{QStringLiteral("school"), m_school->databasePath()},
                                           {QStringLiteral("bare"), m_bare->databasePath()},
                                           {QStringLiteral("missing"), QStringLiteral("/nonexistent/missing.fdb")}};
        // "local" has no entry in paths, so it gets an empty name and databaseRemote false. The
        // other names become remote databases with an empty server and the file path as name.
        auto pointAt = [&paths](TProgramSettings &settings, const QString &which) {
            settings.databaseCloud = false;
            settings.databaseRemote = which != QLatin1String("local");
            settings.databaseServer.clear();
            settings.databasePort = 3050;
            settings.databaseName = paths.value(which);
        };
        pointAt(*s, kept);
        // next is copied after s points at the kept database, so the two differ only in the
        // database fields.
        TProgramSettings next = *s;
        pointAt(next, target);

        RecordingLoginWindow window;
        for (auto it = paths.begin(); it != paths.end(); ++it)
            window.databaseLabels.insert(it.value(), it.key());
        // A local start needs a real open connection for the window to return to. The "bare" start
        // skips this, since its settings cannot be read.
        if (kept == QLatin1String("local"))
            QVERIFY(window.startup().reconnectDatabases(window.session().database(), window.session().localDatabase(),
                                                        &window));
        TUser user;
        user.USER_NUM = 77;
        window.session().setCurrentUser(user, false);
        window.acceptLogin = accept;
        BoxRecorder recorder;
        const bool ok = window.applyDatabaseSettings(next, &window);
        QStringList shown;
        for (const auto &b : recorder.boxes)
            shown << b.title + QStringLiteral(": ") + b.text;
        // More than one expected box marks the row that ends in a fatal box. The quit is drained
        // before the checks, as a failing check would return and leave it for the next test.
        if (boxes.size() > 1)
            drainQuit();   // the last box was fatal

        QCOMPARE(ok, result);
        QCOMPARE(window.calls, calls);
        QCOMPARE(shown.size(), boxes.size());
        // Only the beginnings are compared, because the messages may go on with details from the
        // database driver.
        for (int i = 0; i < boxes.size(); ++i)
            QVERIFY2(shown.at(i).startsWith(boxes.at(i)), qPrintable(shown.at(i)));
        // The new settings stay once their database could be read; else the kept ones come back.
        const bool restored = target != QLatin1String("school");
        // Only "school" can be read, so the other targets must give back the kept name. The
        // refused login still counts as not restored.
        QCOMPARE(s->databaseName, restored ? paths.value(kept) : next.databaseName);
        if (restored)
            QCOMPARE(s->databaseRemote, kept != QLatin1String("local"));
        if (restored && kept == QLatin1String("local"))
            QCOMPARE(window.session().database().databaseName(), QDir::toNativeSeparators(localPath));
        if (!restored) {
            QCOMPARE(window.session().database().databaseName(), next.databaseName);
            QVERIFY(window.session().database().isOpen());
        }
        // Accepted settings must also have been written to the ini file, otherwise they would be
        // lost at the next start.
        if (ok)
            QVERIFY2(QFileInfo::exists(s->iniFileAbsolutePath()), qPrintable(s->iniFileAbsolutePath()));
        // init() resets only databaseCloud among these fields, so the shared settings are pointed
        // back at the local database here.
        pointAt(*s, QStringLiteral("local"));
    }

private:
    // Runs one statement on the fixture's connection and reports the SQL text if it fails. The
    // check returns only from this helper: the test is marked as failed, but its next lines still
    // run.
    void exec(const QByteArray &sql)
    {
        QSqlQuery q(fx.database());
        QVERIFY2(q.exec(QString::fromUtf8(sql)), sql.constData());
    }
    TFirebirdFixture fx;
    // Empty until the first row of applyDatabaseSettings() needs them; the files must then stay
    // for the later rows.
    std::unique_ptr<TFirebirdFixture> m_school;
    std::unique_ptr<TFirebirdFixture> m_bare;
};

// The moc file is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its generated code in the same translation unit.
SELVANE_SHELL_TEST_MAIN(TestUserActions)
#include "tst_useractions.moc"
