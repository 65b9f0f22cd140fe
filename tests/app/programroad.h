#pragma once

// The road through the program as a person takes it. TProgramRoad starts the
// stand-in demo school on 127.0.0.1, starts the program exactly as main()
// does (TProgramRun: the same wiring, nothing registered or installed by the
// test), logs in as the demo student or teacher through the real login
// dialog, and offers helpers that reach pages and forms with real mouse
// clicks, wait for windows and message boxes and keep screenshots.
//
// A road test:
//
//     class tst_MyRoad : public QObject {
//         Q_OBJECT
//         TProgramRoad m_road;
//     private slots:
//         void initTestCase() { QString e; QVERIFY2(m_road.startSchool(e), qPrintable(e)); }
//         void road() {
//             QString e;
//             QVERIFY2(m_road.startProgram(m_road.student(), e), qPrintable(e));
//             QWidget *choose = m_road.openLevelChoice(201);
//             ...
//         }
//     };
//     SELVANE_ROAD_TEST_MAIN(tst_MyRoad)
//     #include "tst_myroad.moc"
//
// and in tests/app: selvane_road_test(app_myroad SOURCES tst_myroad.cpp [LIBS ...] [TIMEOUT s] [SCREENSHOTS]),
// which links this harness and places the database and lesson bundles beside the test; SCREENSHOTS adds
// app_myroad_screenshots, the same test on a virtual X display with SELVANE_SCREENSHOTS=build/screenshots.
//
// Everything runs on the GUI thread; waits turn the event loop.

#include "service/demoschool.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <memory>

class QAbstractButton;
class QComboBox;
class QMessageBox;
class QToolButton;
class QWidget;
class TCloudServer;
class TCloudServerThread;
class TDrillForm;
class TKorvunMain;
class TLabelWidget;
class TMainPagePractise;
class TProgramRun;

// Answers modal windows as they appear: every 50 ms the active modal window
// is offered to the handlers in the order added; the first that returns true
// has handled it, and that window is not offered again. Every message box met
// is recorded ("title: text") in boxes and in TProgramRoad::allBoxes().
class TModalDriver : public QObject
{
public:
    using Handler = std::function<bool(QWidget *modal)>;

    TModalDriver();
    ~TModalDriver() override;

    void add(const Handler &handler);
    // Every message box left to the end is answered with its default button.
    void pressDefaultOfBoxes();
    // The retry question and the teacher's advice of a practice are declined.
    void declineRetryAndAdvice();
    // Message boxes are answered with their default button; those whose
    // "title: text" does not start with expectedPrefix go to unexpected.
    void answerBoxes(QStringList *unexpected, const QString &expectedPrefix);

    QStringList boxes;

private:
    void tick();

    QTimer m_timer;
    QList<Handler> m_handlers;
    QList<QPointer<QWidget>> m_done;
    QList<QPointer<QWidget>> m_boxSeen;
    // ticks the modal window's buttons have not been usable
    QPointer<QWidget> m_unsettled;
    int m_unsettledTicks = 0;
};

// One day's statistics of a user and topic in the served school database.
struct TRoadStats
{
    int rows = 0;
    int attempted = 0;
    int correct = 0;
    int complexExpected = 0;
    qint64 timeSpent = 0;
};

class TProgramRoad
{
public:
    TProgramRoad();
    ~TProgramRoad();

    // Copies the demo school (made once per build tree from the supplied
    // school database, see schooltemplate.h) into the test's home, gives the
    // demo users new passwords and starts the stand-in on a free port; writes
    // the program's settings for it (and "program/delay_before_play_msecs" of
    // delayMs, the pause before a question plays).
    bool startSchool(QString &error, int delayMs = 50);
    // Before startSchool(): the stand-in without its text check of
    // statements, so that the engine's rights alone decide.
    void leaveOutStatementCheck() { m_statementCheck = false; }
    TDemoLogin student() const;
    TDemoLogin teacher() const;
    // the school's administrator: Settings, Language and the school's settings
    TDemoLogin administrator() const;
    // The school database the stand-in serves.
    QString servedDatabase() const { return m_served; }
    QString runFolder() const { return m_run; }
    // The stand-in's port on 127.0.0.1, 0 before startSchool().
    quint16 serverPort() const;

    // Starts the program as main() does and logs in through the login dialog
    // (clicking its Login button); the set-up wizard of a first run is
    // finished with its choices. Message boxes met on the way are answered
    // with their default button and kept in startupBoxes(). A first handler,
    // when given, is offered every modal window before the road's own (to
    // look at them, or to answer one itself). True once the window is logged
    // in and shown.
    bool startProgram(const TDemoLogin &login, QString &error, const TModalDriver::Handler &first = {});
    // Closes the window as a confirmed close, lets the application's loop
    // end with it and deletes the window, as the end of main() does.
    void stopProgram();
    TProgramRun *program() const { return m_program.get(); }
    TKorvunMain *window() const;
    const QStringList &startupBoxes() const { return m_startupBoxes; }
    // Whether a start so far met the set-up wizard.
    bool wizardShown() const { return m_wizardShown; }

    // Types the name and password into the login dialog and clicks its Login
    // button where it is shown; false when the dialog is not as expected.
    static bool fillLogin(QWidget *loginDialog, const QString &name, const QString &password);

    // Clicks the main tool bar's page button ("toolbtn_practise", "toolbtn_home", ...) and waits for its page.
    bool clickPageButton(const QString &objectName);
    // The practice page, reached with a click on its button when not shown.
    TMainPagePractise *practicePage();
    // The practice page's label of a topic, or null.
    TLabelWidget *topicLabel(int topicNum);
    // Clicks the topic on the practice page and waits for the level choice form (null when none came).
    QWidget *openLevelChoice(int topicNum, int ms = 30000);
    // Picks the row on the level choice form, clicks Start and waits for the drill window (null when none came).
    TDrillForm *startLevel(QWidget *levelChoice, int row = 0, int ms = 30000);
    // Selects a course or test among the home page's tasks (the item type names the list: 4 and 6 the
    // priority courses and tests, 17 and 20 the other ones) and clicks its Start.
    bool startHomeTask(int courseNum, int type);

    // Waits, turning the event loop, until condition holds (true) or ms pass (false).
    static bool waitFor(const std::function<bool()> &condition, int ms);
    // A left click at the point (the centre by default) where a person would
    // click: false unless the widget is visible, enabled and not covered there.
    static bool click(QWidget *widget, const QPoint &at = QPoint(-1, -1));
    // After delayMs, the same click once it can be made: a window just shown
    // may not have laid its buttons out. Tried for 30 s while the widget
    // stays in the window it had, then told as a warning.
    static void clickSoon(QWidget *widget, int delayMs = 0);
    // Opens a tool button's menu with a click and clicks its visible entry
    // (mnemonics ignored); shown gets the visible entries.
    static bool clickMenuEntry(QToolButton *button, const QString &text, QString *shown = nullptr);
    // The same for an entry of one of the menu's submenus.
    static bool clickSubmenuEntry(QToolButton *button, const QString &submenu, const QString &text,
                                  QString *shown = nullptr);
    // Opens the combo's list with a click and clicks the item with the data.
    static bool chooseInCombo(QComboBox *combo, const QVariant &data);
    // The visible widget whose class inherits className, or null.
    static QWidget *findVisible(const char *className);
    // Presses a message box's default button (its first one without a default).
    static void clickDefault(QMessageBox *box);
    // Waits until the widget's window keeps its size for 300 ms (at most 3 s).
    static void waitForSteadySize(QWidget *widget);

    // With SELVANE_SCREENSHOTS set, keeps the widget's window as <name>.png there.
    // Checks the window's push buttons as well (see buttonProblems()).
    static void screenshot(QWidget *widget, const QString &name);
    // The whole screen, with the windows standing over the main window.
    static void screenshotScreen(const QString &name);
    static QString screenshotFolder();
    // Push buttons of the windows seen by screenshot() and TModalDriver that a
    // person could not use: outside their window, covered, or drawn in one colour.
    static QStringList buttonProblems();
    // Message boxes met by a TModalDriver that were not wholly on their screen,
    // or not over their window while it showed.
    static QStringList placementProblems();
    // Class names of the windows checked so far.
    static QStringList windowsChecked();
    // Every message box any driver met, "title: text".
    static QStringList allBoxes();
    // Visible texts a user must never see (placeholders, designer names).
    static QStringList visibleProblems(QWidget *root);
    // Under the visible scores of root that name their notes, the events whose
    // label does not name every note, top note first, the names apart
    // ("Do# - La"); counted gets the events checked that have at least
    // minNotes notes and a sharp among them.
    static QStringList noteNameProblems(QWidget *root, int minNotes = 0, int *counted = nullptr);

    // Today's G_STATS rows of the user and topic in the served database.
    TRoadStats readStats(int userNum, int topicNum) const;
    // The rows of a query on the served database, columns joined by '|'.
    QStringList queryServed(const QString &sql) const;
    // The stand-in itself (its media switches and request counts).
    TCloudServer *server() const;
    // The statements the program sent that read a password hash (none should).
    QStringList passwordReads() const;

private:
    QString m_run;
    QString m_served;
    bool m_statementCheck = true;
    std::unique_ptr<TCloudServerThread> m_server;
    QList<TDemoLogin> m_logins;
    std::unique_ptr<TProgramRun> m_program;
    QStringList m_startupBoxes;
    bool m_wizardShown = false;
    // The application's style-sheet option as main() starts with it: the
    // window compiles the sheet into it, so a second start is given it back.
    QString m_styleOption;
    bool m_styleKept = false;
};

// main() of a road test: a temporary home with the demo run's environment
// (HOME, XDG folders, TMPDIR), the application made and named as main()
// makes it, then the test object; leaves without the embedded database
// engine's exit handlers, whose lock folder was in the home.
int runRoadTest(int argc, char *argv[], const std::function<int(int, char **)> &runTests);

#define SELVANE_ROAD_TEST_MAIN(TestObject)                                                         \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        return runRoadTest(argc, argv, [](int c, char **v) {                                       \
            TestObject tc;                                                                         \
            QTEST_SET_MAIN_SOURCE_PATH                                                             \
            return QTest::qExec(&tc, c, v);                                                        \
        });                                                                                        \
    }
