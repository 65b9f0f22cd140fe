/*
 * Takes TKorvunMain from start-up to closing, with login, welcome page, sound and message boxes
 * replaced through global hooks. Windows built with the single argument 1 run the whole start-up,
 * so those tests poll until the login function has logged in, while a timer closes the first-run
 * wizard. Windows built with false as second argument wait for the test to call the steps it
 * needs. Hooks outlive a test, so they are put back by cleanup(), destructors or scope guards,
 * which also run when a failed check leaves the test early.
 */
#include "admin/adminpage.h"
#include "admin/adminregistry.h"
#include "users/user.h"
#include "widgets/forms.h"
#include "core/resources.h"
#include "app/welcomepage.h"
#include "lessons/lessonviewer.h"
#include "lessons/lessonwidget.h"
#include "app/i18n.h"
#include "app/mainwindow.h"
#include "app/mainpages.h"
#include "app/mainpagepractise.h"
#include "app/stylesheet.h"
#include "database/cloudrights.h"
#include "resources/resources.h"
#include "settings/programsettings.h"
#include "widgets/instruments/toolwindow.h"
#include "shelltestenv.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QScopeGuard>
#include <QToolBar>
#include <QTimer>
#include <QWizard>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

// Records message boxes and answers them without showing them. The hook points to this object and
// the destructor replaces it with an empty one, so a recorder must not be copied, and two must not
// overlap: the first to go would unhook the other. The answer is read when a box comes up, so it
// can be set after construction.
struct BoxRecorder
{
    QVector<TMessageBoxRecord> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    BoxRecorder()
    {
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return answer;
        });
    }
    ~BoxRecorder() { setMessageBoxHook(TMessageBoxHook()); }
};

// Counts the calls and plays nothing. The 300 ms reported as length is what
// closingSoundDelaysTheQuit() measures the delay against.
class FakeSound : public IStartupSound
{
public:
    void openAllDevices(QWidget *) override { ++opened; }
    QString playSoundData(const QByteArray &, qint64 *lengthMs) override
    {
        ++played;
        if (lengthMs)
            *lengthMs = length;
        return QString();
    }
    bool loadSoundFonts(TTaskResult &) override { return true; }
    int opened = 0;
    int played = 0;
    qint64 length = 300;
};

class SoundWindow : public TKorvunMain
{
public:
    using TKorvunMain::TKorvunMain;
    QByteArray sound;

protected:
    QByteArray closingSoundData() const override { return sound; }
};

// A page that may refuse to be left, as the People page does with a typed
// field it cannot save.
class LeavingPage : public TAdminPage
{
public:
    using TAdminPage::TAdminPage;
    void retranslate() override {}
    bool canLeave() override
    {
        // Counted before answering, so a test can tell that the page was asked exactly once,
        // whether it agreed or refused.
        ++asked;
        return leave;
    }
    bool leave = true;
    int asked = 0;
};

constexpr int kLeavingPage = 9301;
class LeavingPageFactory : public TAdminPageFactory
{
public:
    LeavingPageFactory() : TAdminPageFactory(kLeavingPage, QStringLiteral("leaving"), "leaving") {}
    TAdminPage *create(TAppSession *session, QWidget *parent) override
    {
        return new LeavingPage(kLeavingPage, session, parent);
    }
} g_leavingPage;

bool stubLogin(TKorvunMain *window, bool)
{
    window->setLoggedIn(true);
    return true;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // a first login answers the welcome page at once
        setWelcomePageRunner([](QDialog *) { return 1; });
        initProgramResources();
        registerSearchPaths();
        // Replaces whatever the database prefix pointed to before, so it has to follow
        // registerSearchPaths().
        QDir::setSearchPaths(QStringLiteral("database"), {QStringLiteral(SELVANE_BINARY_DIR "/database")});
        TKorvunMain::setLoginFunction(stubLogin);
    }

    void init() { setStartupSound(&m_sound); m_sound.played = 0; m_sound.opened = 0; }
    void cleanup() { setStartupSound(nullptr); }

    void startsAndShowsItsWindow()
    {
        BoxRecorder recorder;
        // a fresh installation opens the first-run wizard: leave it at once
        QTimer wizardCloser;
        bool wizardShown = false;
        connect(&wizardCloser, &QTimer::timeout, [&wizardShown] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *wizard = qobject_cast<QWizard *>(w))
                    if (wizard->isVisible()) {
                        wizardShown = true;
                        // QWizard makes done() protected while QDialog has it public, so the call
                        // goes through the base class; being virtual, it still runs the wizard's
                        // own version.
                        static_cast<QDialog *>(wizard)->done(QDialog::Accepted);
                    }
        });
        // Started before the window exists, because the wizard may come up at any point of the
        // start-up. If no wizard appears, wizardShown stays false and one opening of the devices
        // less is expected.
        wizardCloser.start(50);
        TKorvunMain window(1);
        QTRY_VERIFY_WITH_TIMEOUT(window.isLoggedIn(), 20000);
        wizardCloser.stop();
        QVERIFY2(recorder.boxes.isEmpty(), recorder.boxes.isEmpty() ? "" : qPrintable(recorder.boxes.first().text));
        QVERIFY(window.isVisible());
        QVERIFY(window.pages());
        QCOMPARE(window.centralWidget(), window.pages());
        QCOMPARE(window.objectName(), QStringLiteral("korvunMain"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Selvane"));
        // the first-run sound page opens the devices for Test Speakers, then the start-up
        QCOMPARE(m_sound.opened, wizardShown ? 2 : 1);
        QVERIFY(!qApp->styleSheet().isEmpty());
        // Logging out first lets close() succeed at once, as in closingBeforeLoginIsImmediate().
        window.setLoggedIn(false);
        QVERIFY(window.close());
    }

    // The sound devices open, and the start-up sound plays, over the login
    // dialog once it is up: the dialog does not wait for them.
    void soundStartsOverTheLoginDialog()
    {
        // Stays -1 if the login function is not called, which then fails the comparison with 0 or
        // 1 below.
        int openedBefore = -1;
        bool openedWhileShown = false;
        TKorvunMain::setLoginFunction([&](TKorvunMain *window, bool) {
            openedBefore = m_sound.opened;
            QDialog dialog(window);
            QTimer poll;
            connect(&poll, &QTimer::timeout, &dialog, [&] {
                // Polled every 10 ms from the dialog's own event loop. The first rise of the count
                // notes whether the dialog was visible and closes it.
                if (m_sound.opened > openedBefore) {
                    openedWhileShown = dialog.isVisible();
                    dialog.accept();
                }
            });
            poll.start(10);
            // Ends the dialog after 5 seconds if the devices do not open, so the test fails on
            // openedWhileShown instead of hanging.
            QTimer::singleShot(5000, &dialog, &QDialog::reject);
            dialog.exec();
            window->setLoggedIn(true);
            return true;
        });
        // The login function refers to local variables, so it must not stay installed after this
        // test. Declared before the window, the guard runs after the window is gone.
        auto restore = qScopeGuard([] { TKorvunMain::setLoginFunction(stubLogin); });
        bool wizardShown = false;
        QTimer wizardCloser;
        connect(&wizardCloser, &QTimer::timeout, [&wizardShown] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *wizard = qobject_cast<QWizard *>(w))
                    if (wizard->isVisible()) {
                        wizardShown = true;
                        static_cast<QDialog *>(wizard)->done(QDialog::Accepted);
                    }
        });
        wizardCloser.start(50);
        TKorvunMain window(1);
        QTRY_VERIFY_WITH_TIMEOUT(window.isLoggedIn(), 20000);
        wizardCloser.stop();
        // only the first-run wizard's sound page opened them before
        QCOMPARE(openedBefore, wizardShown ? 1 : 0);
        QVERIFY(openedWhileShown);
        // With the wizard the count goes from 1 to 2 during the login, without it from 0 to 1.
        QCOMPARE(m_sound.opened, openedBefore + 1);
        window.setLoggedIn(false);
        QVERIFY(window.close());
    }

    // A first login shows the welcome page of the user's kind, once.
    void firstLoginWelcomesByAccess_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<QString>("heading");
        QTest::newRow("student") << 0 << "Welcome to your ear-training studio";
        QTest::newRow("teacher") << 2 << "Welcome to your school's ear-training studio";
        QTest::newRow("administrator") << 3 << "Welcome to your school's ear-training studio";
    }
    void firstLoginWelcomesByAccess()
    {
        QFETCH(int, access);
        QFETCH(QString, heading);
        TKorvunMain::setLoginFunction([access](TKorvunMain *window, bool) {
            TUser user;
            user.USER_NUM = 1000001;
            user.USER_ACCESS = access;
            user.SHOW_FIRST_LOGIN_SCREEN = true;
            // The user is set before setLoggedIn(), so the session already holds the first-login
            // mark when the window goes on.
            window->session().setCurrentUser(user, false);
            window->setLoggedIn(true);
            return true;
        });
        QStringList shown;
        setWelcomePageRunner([&shown](QDialog *d) {
            auto *viewer = qobject_cast<TLessonViewerModal *>(d);
            // Records the first line of the page's text. A dialog of another type adds an empty
            // entry, so the count is right but the heading comparison fails.
            shown << (viewer ? viewer->lesson->browser()->toPlainText().section(QLatin1Char('\n'), 0, 0) : QString());
            return 1;
        });
        auto restore = qScopeGuard([] {
            TKorvunMain::setLoginFunction(stubLogin);
            setWelcomePageRunner([](QDialog *) { return 1; });
        });
        QTimer wizardCloser;
        connect(&wizardCloser, &QTimer::timeout, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *wizard = qobject_cast<QWizard *>(w))
                    if (wizard->isVisible())
                        static_cast<QDialog *>(wizard)->done(QDialog::Accepted);
        });
        wizardCloser.start(50);
        TKorvunMain window(1);
        QTRY_VERIFY_WITH_TIMEOUT(window.isLoggedIn(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, 5000);
        wizardCloser.stop();
        QCOMPARE(shown.first().trimmed(), heading);
        // The mark must be cleared in the session's user, or that user would still count as
        // logging in for the first time.
        QVERIFY(!window.session().currentUser()->SHOW_FIRST_LOGIN_SCREEN);
        window.setLoggedIn(false);
        QVERIFY(window.close());
    }

    void closingBeforeLoginIsImmediate()
    {
        SoundWindow window(1, false);
        // A sound is set, so a count of 0 shows that being logged out, and not a lack of sound
        // data, keeps the window silent.
        window.sound = "sound";
        window.show();
        QVERIFY(window.close());
        QCOMPARE(m_sound.played, 0);
    }

    void disabledPagesAsk_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No keeps the window") << false;
        QTest::newRow("Yes closes") << true;
    }

    void disabledPagesAsk()
    {
        QFETCH(bool, yes);
        BoxRecorder recorder;
        recorder.answer = yes ? QMessageBox::Yes : QMessageBox::No;
        TKorvunMain window(1, false);
        window.initialiseMain();
        window.setLoggedIn(true);
        // Disabled pages make the logged-in window ask before it closes; close() then returns true
        // for Yes and false for No.
        window.pages()->setEnabled(false);
        QCOMPARE(window.close(), yes);
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().title, QStringLiteral("Close"));
        QCOMPARE(recorder.boxes.first().text, QStringLiteral("Are you sure that you want to close the application?"));
        QCOMPARE(recorder.boxes.first().defaultButton, QMessageBox::No);
    }

    void closingSoundDelaysTheQuit()
    {
        SoundWindow window(1, false);
        window.sound = "sound";
        window.setLoggedIn(true);
        window.show();
        bool refused = false;
        // The close has to happen inside exec(), which is not running yet here. It is refused
        // while the sound plays, and the program ends by itself afterwards.
        QTimer::singleShot(0, [&] { refused = !window.close(); });
        QTimer guard;
        guard.setSingleShot(true);
        // Exit code 7 differs from the 0 expected below, so a program that has not ended after 5
        // seconds fails instead of hanging.
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        guard.start(5000);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(refused);
        // The fake sound lasts 300 ms; the limit of 250 leaves 50 ms for timer inaccuracy.
        QVERIFY(clock.elapsed() >= 250);
        QCOMPARE(m_sound.played, 1);
    }

    // The current page is asked before the window goes, by its close and by
    // a signal's alike, and may keep it.
    void theCurrentPageIsAsked_data()
    {
        QTest::addColumn<bool>("bySignal");
        QTest::addColumn<bool>("leave");
        QTest::newRow("close, page keeps the window") << false << false;
        QTest::newRow("close, page lets it go") << false << true;
        QTest::newRow("signal, page lets it go") << true << true;
    }

    void theCurrentPageIsAsked()
    {
        QFETCH(bool, bySignal);
        QFETCH(bool, leave);
        BoxRecorder recorder;
        recorder.answer = QMessageBox::Yes;
        TKorvunMain window(1, false);
        window.initialiseMain();
        window.setLoggedIn(true);
        QVERIFY(window.mainPages()->showPage(kLeavingPage));
        // LeavingPage has no Q_OBJECT, so qobject_cast cannot identify it; dynamic_cast can.
        auto *page = dynamic_cast<LeavingPage *>(window.mainPages()->currentPage());
        QVERIFY(page);
        page->leave = leave;
        if (bySignal) {
            window.closeWithoutAsking();
            // The request may be handled later from the event loop, so the count is polled,
            // whereas close() has asked by the time it returns.
            QTRY_COMPARE(page->asked, 1);
        } else {
            QCOMPARE(window.close(), leave);
            QCOMPARE(page->asked, 1);
        }
        window.setLoggedIn(false);
    }

    // A drill or course window still open keeps no program running once
    // its main window is closed.
    void closingTheWindowEndsTheProgram()
    {
        TKorvunMain window(1, false);
        window.setLoggedIn(true);
        window.show();
        // A visible window without a parent keeps Qt from quitting on the last closed window, so
        // an exit code of 0 means that the main window ended the loop itself.
        QWidget drill;
        drill.show();
        QTimer::singleShot(0, [&] { window.close(); });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        guard.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!window.isVisible());
        window.setLoggedIn(false);
    }

    // The school's cloud rights hide their pages in the running program, and
    // the pages give the session their content frame.
    void cloudRightsHideTheirPages()
    {
        BoxRecorder recorder;
        TKorvunMain window(1, false);
        window.initialiseMain();
        auto *pages = qobject_cast<TMainPages *>(window.pages());
        QVERIFY(pages);
        QVERIFY(window.session().contentFrame());
        QVERIFY(pages->isAncestorOf(window.session().contentFrame()));
        TProgramSettings *settings = programSettings();
        // The settings are shared by the tests, so the rights and the cloud flag are copied here
        // and put back even when a check fails.
        const TCloudProgramRights kept = settings->cloudRights;
        const bool keptCloud = settings->databaseCloud;
        auto restore = qScopeGuard([&] {
            settings->cloudRights = kept;
            settings->databaseCloud = keptCloud;
        });
        settings->databaseCloud = true;
        settings->cloudRights.show_reports = false;
        settings->cloudRights.show_library = false;
        settings->cloudRights.show_messages = false;
        settings->cloudRights.show_help = false;
        TUser teacher;
        teacher.USER_NUM = 1000001;
        teacher.USER_ACCESS = 3;
        window.session().setCurrentUser(teacher, false);
        window.setLoggedIn(true);
        auto shownIds = [pages] {
            QList<int> ids;
            for (QAction *a : pages->normalToolBar()->actions())
                if (!a->isSeparator())
                    ids << a->data().toInt();
            return ids;
        };
        // The changed rights are expected to show in the buttons after a rebuild, so each change
        // of the settings is followed by this call.
        pages->rebuildForUser(0, false);
        QList<int> ids = shownIds();
        for (int hidden : {17, 30, 44, 28})
            QVERIFY2(!ids.contains(hidden), qPrintable(QString::number(hidden)));
        for (int shown : {26, 24, 23})
            QVERIFY2(ids.contains(shown), qPrintable(QString::number(shown)));
        // With the former rights the same user gets the four buttons back, which shows that the
        // rights and not the access level hid them.
        settings->cloudRights = kept;
        pages->rebuildForUser(0, false);
        ids = shownIds();
        for (int shown : {17, 30, 44, 28})
            QVERIFY2(ids.contains(shown), qPrintable(QString::number(shown)));
        window.setLoggedIn(false);
    }

    // The on-screen instruments go with the window and come back as their owners wanted them.
    void toolWindowsFollowTheWindow()
    {
        TKorvunMain window(1, false);
        window.show();
        // Both are children of the window but live on the stack, so they must be declared after
        // it: they are then destroyed first, and the window does not try to delete them.
        TToolWindow piano(&window, Qt::Tool);
        TToolWindow dropped(&window, Qt::Tool);
        piano.setToolVisible(true);
        dropped.setToolVisible(false);
        window.setWindowState(Qt::WindowMinimized);
        // Checked without running the event loop, so the tool windows have to follow within the
        // state change itself. After restoring, piano returns because it was wanted visible, while
        // dropped stays hidden.
        QVERIFY(!piano.isVisible());
        QVERIFY(!dropped.isVisible());
        window.setWindowState(Qt::WindowNoState);
        QVERIFY(piano.isVisible());
        QVERIFY(!dropped.isVisible());
    }

    void screenHeightSetsVsquash()
    {
        TKorvunMain window(1, false);
        // The property changes exactly at 1000: a height of 999 sets it and 1000 clears it.
        window.applyScreenHeight(999);
        QCOMPARE(window.property("vsquash").toBool(), true);
        window.applyScreenHeight(1000);
        QCOMPARE(window.property("vsquash").toBool(), false);
    }

    // A screen of another height restyles the practice page's widgets with
    // the program's compact rules, and back.
    void screenHeightRestylesThePracticePage()
    {
        TKorvunMain window(1, false);
        window.initialiseMain();
        // the program's own sheet, which the window does not load here
        TStylesheetLoader sheet(1);
        sheet.setFileName(QStringLiteral(":/styles/common_main.css"));
        QVERIFY(!qApp->styleSheet().isEmpty());
        // Declared last, so it clears the application's style sheet first, while the window and
        // the loader still exist, and the sheet does not carry over to later tests.
        auto unstyled = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        window.applyScreenHeight(1200);
        QVERIFY(window.mainPages()->showPage(61));
        auto *page = window.findChild<TMainPagePractise *>();
        QVERIFY(page && page->syllabusButton());
        window.show();
        // Style rules reach a widget at the latest when it is shown, so the font is read after the
        // window is up.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int tall = page->syllabusButton()->font().pointSize();
        window.applyScreenHeight(900);
        QCOMPARE(page->syllabusButton()->font().pointSize(), 11);
        // If the size were 11 on the tall screen too, the comparison above would prove nothing.
        QVERIFY(tall != 11);
        window.applyScreenHeight(1200);
        QCOMPARE(page->syllabusButton()->font().pointSize(), tall);
    }

    void styleSheetSelection_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("file");
        // No option gives the built-in sheet, a plain path is kept, and a file URL is turned into
        // its path. The test creates neither file, so the choice must not depend on their
        // existence.
        QTest::newRow("none") << "" << ":/styles/common_main.css";
        QTest::newRow("path") << "/tmp/mine.css" << "/tmp/mine.css";
        QTest::newRow("file url") << "file:///tmp/other.css" << "/tmp/other.css";
    }

    void styleSheetSelection()
    {
        QFETCH(QString, option);
        QFETCH(QString, file);
        QCOMPARE(TKorvunMain::styleSheetFileName(option), file);
    }

    void statusBarNamesTheConnection()
    {
        TKorvunMain window(1, false);
        TProgramSettings *settings = programSettings();
        settings->databaseCloud = true;
        settings->ltiLaunched = false;
        settings->cloudSchool = QStringLiteral("DEMO");
        TUser anna;
        // A login name alone is shown as ANNA; with first and last name it becomes Berg, Anna
        // (ANNA), and an empty user reads (None). Without a school the bracket shrinks to (Cloud).
        anna.LOGIN_NAME = QStringLiteral("ANNA");
        window.session().setCurrentUser(anna, false);
        window.updateStatusBar();
        QCOMPARE(window.statusLabel()->text(), QStringLiteral(" User: ANNA (Cloud school DEMO) "));
        anna.FIRST_NAME = QStringLiteral("Anna");
        anna.LAST_NAME = QStringLiteral("Berg");
        window.session().setCurrentUser(anna, false);
        window.updateStatusBar();
        QCOMPARE(window.statusLabel()->text(), QStringLiteral(" User: Berg, Anna (ANNA) (Cloud school DEMO) "));
        settings->cloudSchool.clear();
        window.session().setCurrentUser(TUser(), false);
        window.updateStatusBar();
        QCOMPARE(window.statusLabel()->text(), QStringLiteral(" User: (None) (Cloud) "));
        // a learning-platform launch names its assessment or task
        settings->ltiLaunched = true;
        window.session().setCurrentUser(anna, false);
        settings->ltiLaunch.read(QStringLiteral("<lti resource_link_id='r1' resource_link_title='Week 3' "
                                                "custom_resource_global='0' custom_resource_assessment='1'/>"));
        window.updateStatusBar();
        QCOMPARE(window.statusLabel()->text(), QStringLiteral(" User: Berg, Anna (Cloud LTI) -  (Assessment: Week 3) "));
        settings->ltiLaunch.read(QStringLiteral("<lti resource_link_id='r1' resource_link_title='Week 3' "
                                                "custom_resource_global='0' custom_resource_assessment='0' "
                                                "custom_resource_task='1'/>"));
        window.updateStatusBar();
        QCOMPARE(window.statusLabel()->text(), QStringLiteral(" User: Berg, Anna (Cloud LTI) -  (Task: Week 3) "));
        // The settings outlive the test, so the launch is switched off and its task mark read in
        // as 0 for the tests that follow.
        settings->ltiLaunched = false;
        settings->ltiLaunch.read(QStringLiteral("<lti custom_resource_task='0'/>"));
    }

    // The status bar shows who is logged in in the language chosen last.
    void statusBarFollowsTheLanguage()
    {
        TKorvunMain window(1, false);
        TProgramSettings *settings = programSettings();
        settings->databaseCloud = true;
        settings->ltiLaunched = false;
        settings->cloudSchool = QStringLiteral("DEMO");
        TUser anna;
        anna.LOGIN_NAME = QStringLiteral("ANNA");
        window.session().setCurrentUser(anna, false);
        window.updateStatusBar();
        TMockTranslator swapped;
        // Installing a translator triggers a language change, and processEvents() lets it reach
        // the window. updateStatusBar() is not called again, since the window has to refresh the
        // label itself.
        QCoreApplication::installTranslator(&swapped);
        QCoreApplication::processEvents();
        // Copied so that the translator and the school can be put back before the first
        // comparison, because a failing QCOMPARE leaves the function at once.
        const QString shown = window.statusLabel()->text();
        QCoreApplication::removeTranslator(&swapped);
        QCoreApplication::processEvents();
        // The label was already written during processEvents(), so clearing the school does not
        // change it and the last comparison still expects DEMO.
        settings->cloudSchool.clear();
        // The mock swaps the case of the translated words; ANNA and DEMO are inserted values and
        // stay as they are.
        QCOMPARE(shown, QStringLiteral(" uSER: ANNA (cLOUD SCHOOL DEMO) "));
        QCOMPARE(window.statusLabel()->text(), QStringLiteral(" User: ANNA (Cloud school DEMO) "));
    }

private:
    // A member, so it outlives the windows of each test; init() registers its address and
    // cleanup() withdraws it.
    FakeSound m_sound;
};

SELVANE_SHELL_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
