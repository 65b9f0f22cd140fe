/*
 * Drives TMainPages through its tool bar, page stack and settings menu, with fixture pages made by
 * global factories. Each test builds its own TMainPages on the shared session, most often sets a
 * user state and calls rebuildForUser(), then switches pages and checks buttons, current page and
 * signals. Help requests and message boxes go to process-wide hooks installed by initTestCase(),
 * which collect them in g_help and m_warnings; init() empties both before each test function and
 * data row.
 */
#include <QtTest>

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "admin/adminaccess.h"
#include "admin/adminpage.h"
#include "admin/adminregistry.h"
#include "session/appsession.h"
#include "app/mainpages.h"
#include "app/mainpagesettingsmenu.h"
#include "resources/resources.h"

#include <QFile>
#include <QLabel>

namespace {

QStringList g_help;

class TFixturePage : public TAdminPage
{
    Q_OBJECT
public:
    TFixturePage(int id, TAppSession *session, QWidget *parent) : TAdminPage(id, session, parent)
    {
        new QVBoxLayout(this);
    }
    void retranslate() override {}
    bool canLeave() override { return leave; }
    QString helpPath() const override { return QStringLiteral("/page/%1.html").arg(pageId()); }
    // Set to false once the page is shown, to play a page that refuses to be left.
    bool leave = true;
};

// Builds fixture pages and can be told to misbehave: reports gives the page another id than the
// factory's, and null makes create() return nothing. With reports left at 0 the page takes the
// factory's own id, so g_home creates page 60, while g_mismatch, known as 58, creates a page that
// calls itself 57.
class TFixtureFactory : public TAdminPageFactory
{
public:
    TFixtureFactory(int id, const char *name, int reports = 0, bool expandable = true, bool null = false)
        : TAdminPageFactory(id, QString::fromLatin1(name), name), m_reports(reports ? reports : id),
          m_expandable(expandable), m_null(null) {}
    TAdminPage *create(TAppSession *session, QWidget *parent) override
    {
        if (m_null)
            return nullptr;
        auto *page = new TFixturePage(m_reports, session, parent);
        page->setExpandable(m_expandable);
        return page;
    }

private:
    int m_reports;
    bool m_expandable;
    bool m_null;
};

// Constructed before main(), so the constructors must not touch widgets or the application object.
// No test hands these objects over; that they exist is what makes their ids known to showPage().
TFixtureFactory g_home(60, "student");
TFixtureFactory g_practise(61, "practise");
TFixtureFactory g_people(26, "people");
TFixtureFactory g_messages(44, "message");
TFixtureFactory g_small(59, "small", 0, false);
TFixtureFactory g_mismatch(58, "mismatch", 57);
TFixtureFactory g_nothing(56, "nothing", 0, true, true);

// Security level 2: the access level of the user decides.
TMainPages::TUserState userState(bool student, QStringList switchesOff = {})
{
    TMainPages::TUserState state;
    // A student gets level 0 and a teacher level 1, so mayUse() admits a student just to ids whose
    // rule asks for level 0 or below.
    const int level = student ? 0 : 1;
    state.loggedIn = [] { return true; };
    state.student = [student] { return student; };
    state.teacher = [student] { return !student; };
    state.cloudMode = [] { return false; };
    state.mayUse = [level](int id, qulonglong page) { return adminAccessRule(id, page).level <= level; };
    state.pageSwitchOn = [switchesOff](const char *name) { return !switchesOff.contains(QLatin1String(name)); };
    return state;
}

QStringList buttonNames(TMainPages &pages)
{
    QStringList names;
    for (QAction *action : pages.normalToolBar()->actions()) {
        // Actions without a widget are passed over, and so are separators, whose widget would
        // otherwise add a name to the list.
        if (QWidget *widget = pages.normalToolBar()->widgetForAction(action)) {
            if (!action->isSeparator())
                names << widget->objectName();
        }
    }
    return names;
}

} // namespace

class TestMainPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void buttonsFollowUserAndSwitches();
    void reshowingPageEmitsCopyright();
    void refusingPageKeepsItsButton();
    void buttonsLeftForAMenuOrBoxLookIdle();
    void creationFailures_data();
    void creationFailures();
    void nonExpandableHeight_data();
    void nonExpandableHeight();
    void helpGoesToCurrentPage();
    void iconsAndLogoFollowTheProgram_data();
    void iconsAndLogoFollowTheProgram();

private:
    TAppSession m_session;
    QStringList m_warnings;
};

void TestMainPages::initTestCase()
{
    initProgramResources();
    TAdminServices::setHelpFunction([](const QString &path, const QString &) { g_help << path; });
    // Answers Ok without opening a box, so a warning cannot block the run, and keeps the text for
    // creationFailures(). The lambda captures this, so the test object must outlive later boxes.
    setMessageBoxHook([this](const TMessageBoxRecord &box) {
        m_warnings << box.text;
        return QMessageBox::Ok;
    });
}

void TestMainPages::init()
{
    m_warnings.clear();
    g_help.clear();
}

void TestMainPages::buttonsFollowUserAndSwitches()
{
    TMainPages pages(&m_session);
    pages.setUserState(userState(true));
    pages.rebuildForUser(0, true);
    // the settings menu always offers the microphone, the own details and the about box
    QCOMPARE(buttonNames(pages),
             QStringList({"toolbtn_student", "toolbtn_practise", "toolbtn_settings", "toolbtn_help"}));
    QVERIFY(pages.pageAction(60)->isChecked());
    QCOMPARE(pages.pageAction(61)->iconText(), QStringLiteral("PRACTISE"));

    TMainPages teacher(&m_session);
    teacher.setUserState(userState(false, {"show_messages", "show_help"}));
    teacher.rebuildForUser(0, true);
    QCOMPARE(buttonNames(teacher), QStringList({"toolbtn_student", "toolbtn_practise", "toolbtn_people", "toolbtn_settings"}));
    QCOMPARE(teacher.currentPage()->pageId(), 61);

    // Same access level as the teacher above. The differences are that no switch is off, which
    // brings the message button, and the 2 passed to rebuildForUser(), which leads to page 26
    // instead of 61.
    TMainPages admin(&m_session);
    admin.setUserState(userState(false));
    admin.rebuildForUser(2, true);
    QVERIFY(buttonNames(admin).contains("toolbtn_message"));
    QCOMPARE(admin.currentPage()->pageId(), 26);
    QVERIFY(admin.pageStack()->isEnabled());
}

void TestMainPages::reshowingPageEmitsCopyright()
{
    TMainPages pages(&m_session);
    pages.setUserState(userState(true));
    pages.rebuildForUser(1, true);
    TAdminPage *shown = pages.currentPage();
    QCOMPARE(shown->pageId(), 61);
    // Attached after rebuildForUser(), so it counts just the signal sent by showing the page that
    // is already current.
    QSignalSpy copyright(&pages, &TMainPages::showCopyright);
    QVERIFY(pages.showPage(61));
    QCOMPARE(copyright.count(), 1);
    QCOMPARE(pages.currentPage(), shown);
    QVERIFY(pages.showPage(60));
    QVERIFY(pages.showPage(61));
    QCOMPARE(pages.currentPage(), shown);
}

void TestMainPages::refusingPageKeepsItsButton()
{
    TMainPages pages(&m_session);
    pages.setUserState(userState(true));
    pages.rebuildForUser(1, true);
    static_cast<TFixturePage *>(pages.currentPage())->leave = false;
    // Triggering a checkable action changes its check mark before the page is asked, so after the
    // refusal the mark has to go back from 60 to 61.
    pages.pageAction(60)->trigger();
    QCOMPARE(pages.currentPage()->pageId(), 61);
    QVERIFY(pages.pageAction(61)->isChecked());
    QVERIFY(!pages.pageAction(60)->isChecked());
    QVERIFY(!pages.canLeavePage());
}

// A button is left for the settings menu or for the box of a page that may
// not be left: it gets no leave event, so it would keep its hover look, and
// the Settings button is never checked like a page's.
void TestMainPages::buttonsLeftForAMenuOrBoxLookIdle()
{
    TMainPages pages(&m_session);
    pages.setUserState(userState(true));
    pages.rebuildForUser(1, true);
    pages.resize(900, 600);
    pages.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pages));
    // Parks the real pointer 20 pixels from the bottom right corner, away from the buttons, so
    // that it cannot bring the hover state back. The tests below set that state by hand.
    QCursor::setPos(pages.mapToGlobal(QPoint(880, 580)));
    auto *settings = pages.findChild<QToolButton *>(QStringLiteral("toolbtn_settings"));
    auto *home = pages.findChild<QToolButton *>(QStringLiteral("toolbtn_student"));
    QVERIFY(settings && home);

    settings->setAttribute(Qt::WA_UnderMouse, true);
    pages.pageAction(43)->trigger();
    QVERIFY(!pages.pageAction(43)->isChecked());
    pages.settingsMenu()->popup(settings->mapToGlobal(QPoint(0, settings->height())));
    QVERIFY(QTest::qWaitForWindowExposed(pages.settingsMenu()));
    pages.settingsMenu()->hide();
    // The hover state may be cleared some events after the menu is hidden, so it is polled here.
    // For the refusing page below it must be gone as soon as trigger() returns.
    QTRY_VERIFY(!settings->underMouse());
    QCOMPARE(pages.currentPage()->pageId(), 61);

    static_cast<TFixturePage *>(pages.currentPage())->leave = false;
    home->setAttribute(Qt::WA_UnderMouse, true);
    pages.pageAction(60)->trigger();
    QVERIFY(!home->underMouse());
    QVERIFY(!home->isChecked());
    QVERIFY(pages.findChild<QToolButton *>(QStringLiteral("toolbtn_practise"))->isChecked());
}

void TestMainPages::creationFailures_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("warning");
    // Three ways to get no page: 55 has no factory, g_nothing answers 56 with null, and g_mismatch
    // answers 58 with a page that reports 57.
    QTest::newRow("unregistered") << 55 << "Page id 55 has not been registered.";
    QTest::newRow("creates nothing") << 56 << "Page id 56 has not been created.";
    QTest::newRow("other id") << 58 << "Button id 58 does not match page id 57.";
}

void TestMainPages::creationFailures()
{
    QFETCH(int, id);
    QFETCH(QString, warning);
    TMainPages pages(&m_session);
    pages.setUserState(userState(true));
    pages.rebuildForUser(1, true);
    TAdminPage *shown = pages.currentPage();
    QVERIFY(!pages.showPage(id));
    QCOMPARE(m_warnings, QStringList({warning}));
    QCOMPARE(pages.currentPage(), shown);
    // Just page 61 is in the stack, so a page with the wrong id must not be left behind in it.
    QCOMPARE(pages.pageStack()->count(), 1);
}

void TestMainPages::nonExpandableHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("minimum");
    // Page 59 comes from g_small, which makes it non-expandable. The width is the same in both
    // rows, so the height alone decides between a minimum of 600 and of 540.
    QTest::newRow("tall") << 1000 << 600;
    QTest::newRow("short") << 800 << 540;
}

void TestMainPages::nonExpandableHeight()
{
    QFETCH(int, height);
    QFETCH(int, minimum);
    TMainPages pages(&m_session);
    pages.resize(1200, height);
    QVERIFY(pages.showPage(59));
    QCOMPARE(pages.currentPage()->minimumHeight(), minimum);
}

void TestMainPages::helpGoesToCurrentPage()
{
    TMainPages pages(&m_session);
    // No page is current yet, so asking for 28 succeeds without a help request. Once page 61 has
    // been shown, the same call passes on that page's helpPath().
    QVERIFY(pages.showPage(28));
    QVERIFY(g_help.isEmpty());
    QVERIFY(pages.showPage(61));
    QVERIFY(pages.showPage(28));
    QCOMPARE(g_help, QStringList({"/page/61.html"}));
}

void TestMainPages::iconsAndLogoFollowTheProgram_data()
{
    QTest::addColumn<int>("appNum");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QSize>("logoSize");
    QTest::newRow("own program") << 1 << 1.0 << "selvane" << QSize(160, 48);
    QTest::newRow("own program, double resolution") << 1 << 2.0 << "selvane" << QSize(320, 96);
    // The scale is not rounded up: 1.9 still gets the single-size logo, 2.0 the double one. At 2.5
    // the logo stays at 320 by 96, so it does not grow further with the scale.
    QTest::newRow("just below double") << 1 << 1.9 << "selvane" << QSize(160, 48);
    QTest::newRow("sibling program") << 2 << 2.5 << "vellomir" << QSize(320, 96);
}

void TestMainPages::iconsAndLogoFollowTheProgram()
{
    QFETCH(int, appNum);
    QFETCH(double, scale);
    QFETCH(QString, folder);
    QFETCH(QSize, logoSize);
    TMainPages pages(&m_session, nullptr, appNum);
    pages.setScreenScale(scale);
    pages.setUserState(userState(false));
    pages.rebuildForUser(0, true);
    const QLabel *logo = pages.findChild<QLabel *>(QStringLiteral("mainPagesToolBarLogo"));
    QVERIFY(logo);
    QCOMPARE(logo->pixmap(Qt::ReturnByValue).size(), logoSize);
    QVERIFY(!pages.pageAction(61)->icon().pixmap(QSize(36, 32)).isNull());

    // Every page key in every state and size is compiled in.
    const QString suffix = scale >= 2 ? QStringLiteral("@2x") : QString();
    // Twelve keys in four states make 48 files per data row, in the folder and size of that row.
    for (const char *key : {"student", "practise", "people", "message", "syllabus", "tests", "courses", "reports",
                            "library", "notation", "settings", "help"})
        for (const char *state : {"normal", "selected", "over", "disabled"}) {
            const QString name =
                QStringLiteral(":/images/pageicons/%1/%2_%3%4.png").arg(folder, key, state, suffix);
            QVERIFY2(QFile::exists(name), qPrintable(name));
        }
}

QTEST_MAIN(TestMainPages)
#include "tst_mainpages.moc"
