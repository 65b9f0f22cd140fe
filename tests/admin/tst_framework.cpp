/*
 * Tests how admin forms and pages are registered by number, how TAdminManager reads help paths and
 * the menu from the database, and how the generic form behaves around a page. The fixture
 * registrations are static objects, so they exist before main() starts. Fixture pages and service
 * callbacks count their calls in g_calls, which init() clears for each test. Tests that need help
 * or menu data call load() themselves on the shared database. The tests that load other data or
 * replace the manager run last.
 */
#include <QtTest>

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include "admin/adminformgeneric.h"
#include "admin/adminmanager.h"
#include "admin/adminregistry.h"
#include "session/appsession.h"
#include "core/taskresult.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/testtranslator.h"

namespace {

// Default values mean that nothing has been called yet, so assigning a fresh TCalls resets
// everything at once.
struct TCalls {
    QStringList help;
    int stopAll = 0;
    int canLeave = 0;
    int retranslate = 0;
};
// Global because the service callbacks, and pages built by the factories, have no link to the test
// object.
TCalls g_calls;

class TFixturePage : public TAdminPage
{
    Q_OBJECT
public:
    TFixturePage(int id, TAppSession *session, QWidget *parent = nullptr) : TAdminPage(id, session, parent)
    {
        new QVBoxLayout(this);
        setWindowTitle(QStringLiteral("Fixture page"));
    }
    void retranslate() override { ++g_calls.retranslate; }
    bool canLeave() override
    {
        // Counted before answering, so refused attempts to leave are counted too.
        ++g_calls.canLeave;
        return leave;
    }
    // Empty unless a test sets ownPath; the path stored for the page's number is used then.
    QString helpPath() const override { return ownPath; }
    bool leave = true;
    QString ownPath;
};

// The tag tells which registration built the form, which the number cannot do when two
// registrations share it.
class TFixtureForm : public TAdminForm
{
    Q_OBJECT
public:
    TFixtureForm(int id, const QString &tag, TAppSession *session, QWidget *parent)
        : TAdminForm(id, session, parent), tag(tag) {}
    void retranslateUi() override {}
    QString tag;
};

template <int Id>
class TFixtureFormRegistration : public TRegisteredAdmin
{
public:
    // Keeps only the pointer, so the tag must outlive the registration; the string literals used
    // below do.
    explicit TFixtureFormRegistration(const char *tag) : TRegisteredAdmin(Id), m_tag(tag) {}
    TAdminForm *create(int, TAppSession *session, QWidget *parent, int) override
    {
        return new TFixtureForm(Id, QString::fromLatin1(m_tag), session, parent);
    }

private:
    const char *m_tag;
};

class TFixturePageFactory : public TAdminPageFactory
{
public:
    TFixturePageFactory(int id, const char *name) : TAdminPageFactory(id, QString::fromLatin1(name), "Fixture") {}
    TAdminPage *create(TAppSession *session, QWidget *parent) override
    {
        return new TFixturePage(pageId(), session, parent);
    }
};

// Objects in one source file are constructed from top to bottom, and the tests depend on it: for
// form 900 the first registration wins, for page 901 the last one does.
TFixtureFormRegistration<900> g_formFirst("first");
TFixtureFormRegistration<900> g_formSecond("second");
// Number 38 is used for a form here and for a page below, and 10 for a page only. That shows the
// two registries are separate and do not stand in for each other.
TFixtureFormRegistration<38> g_topicForm("topic form");
TFixturePageFactory g_pageFirst(901, "first");
TFixturePageFactory g_pageLast(901, "last");
TFixturePageFactory g_usersPage(10, "user");
TFixturePageFactory g_topicPage(38, "topic");

// Translates "A" to "B" and "B" to "C" in the menu caption context.
class TChainTranslator : public QTranslator
{
public:
    // The chain makes repeated translation visible: a caption translated from its shown text would
    // go from A to B and then to C. A null string means no translation, and Qt then keeps the
    // source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "g_admin_menu.caption") != 0)
            return QString();
        if (qstrcmp(source, "A") == 0)
            return QStringLiteral("B");
        if (qstrcmp(source, "B") == 0)
            return QStringLiteral("C");
        return QString();
    }
    // QTranslator counts as empty while no file is loaded, and this one answers from code without
    // a file.
    bool isEmpty() const override { return false; }
};

class TBigWidget : public QWidget
{
public:
    using QWidget::QWidget;
    // Asks for more than the 800 by 600 area of the test, while the tiny minimum size lets the
    // form shrink to fit.
    QSize sizeHint() const override { return QSize(1500, 1200); }
    QSize minimumSizeHint() const override { return QSize(10, 10); }
};

class TOversizedForm : public TAdminForm
{
    Q_OBJECT
public:
    explicit TOversizedForm(TAppSession *session) : TAdminForm(902, session)
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new TBigWidget(this));
    }
    void retranslateUi() override {}
    QRect area{100, 50, 800, 600};

protected:
    // Stands in for the real screen, so the expected positions do not depend on the machine. The
    // test assigns area to try a second size.
    QRect availableArea() const override { return area; }
};

QString schemaScript()
{
    // The macro must expand to a string literal, because it is joined to the rest of the path at
    // compile time.
    QFile file(QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/schema/320_admin.sql"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestAdminFramework : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void registries();
    void loadsHelpAndMenu();
    void helpUrl_data();
    void helpUrl();
    void pageHelp();
    void genericFormKeepsRefusingPage();
    void genericFormCaptionRow();
    void genericFormHiddenHelp();
    void genericFormFollowsTheLanguage();
    void closedFormNoLongerHearsSession();
    void repositionKeepsInsideArea();
    // These two replace the loaded help list: keep them last.
    void suppliedMenuIsTwoLevels();
    void failingQueryFailsLoad();

private:
    TFirebirdFixture m_fx;
    // Shared by all the tests, so a form that stayed connected after closing would go on receiving
    // signals sent by later ones.
    TAppSession m_session;
};

void TestAdminFramework::initTestCase()
{
    // Set once for the whole run. Only the path is recorded; the second argument is ignored.
    TAdminServices::setHelpFunction([](const QString &path, const QString &) { g_calls.help << path; });
    TAdminServices::setStopSoundFunction([] { ++g_calls.stopAll; });
    // Each row serves a case: 5 has two help rows, 7 and 8 hold paths that helpUrl() must turn
    // down, item 12 is inserted before 11 but expected after it, 99 names a parent that does not
    // exist, and the last menu row belongs to program 2.
    const QString rows = QStringLiteral(
        "INSERT INTO G_ADMIN VALUES (5, 1, '/a/page%1.html');\n"
        "INSERT INTO G_ADMIN VALUES (5, 2, '/b.html');\n"
        "INSERT INTO G_ADMIN VALUES (6, 1, '/plain.html');\n"
        "INSERT INTO G_ADMIN VALUES (7, 1, 'http://x/a.html');\n"
        "INSERT INTO G_ADMIN VALUES (8, 1, '/a.html;register b');\n"
        "INSERT INTO G_ADMIN_MENU VALUES (1, 1, 0, 'A', 900, 0);\n"
        "INSERT INTO G_ADMIN_MENU VALUES (1, 2, 0, 'Top two', 0, 0);\n"
        "INSERT INTO G_ADMIN_MENU VALUES (1, 12, 1, 'Second child', 10, 2);\n"
        "INSERT INTO G_ADMIN_MENU VALUES (1, 11, 1, 'B', 38, 1);\n"
        "INSERT INTO G_ADMIN_MENU VALUES (1, 111, 11, 'Grandchild', 0, 0);\n"
        "INSERT INTO G_ADMIN_MENU VALUES (1, 99, 50, 'Orphan', 0, 0);\n"
        "INSERT INTO G_ADMIN_MENU VALUES (2, 3, 0, 'Other program', 0, 0);\n"
        "COMMIT;\n");
    QVERIFY2(m_fx.create(schemaScript() + rows), qPrintable(m_fx.lastError()));
}

void TestAdminFramework::init()
{
    g_calls = TCalls();
    // genericFormHiddenHelp() installs a function that hides the help button; left in place, it
    // would affect the tests that follow.
    TAdminServices::setHelpOptionFunction(nullptr);
}

void TestAdminFramework::registries()
{
    TAdminManager *manager = TAdminManager::instance();
    // Creating twice shows that the first registration wins each time. The forms have no parent,
    // so the unique_ptr owns them.
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<TAdminForm> form(manager->createForm(900, 0, 0, &m_session, nullptr));
        QVERIFY(form);
        QCOMPARE(static_cast<TFixtureForm *>(form.get())->tag, QStringLiteral("first"));
        QCOMPARE(form->formId(), 900);
    }
    QCOMPARE(TAdminPageFactory::find(901), &g_pageLast);
    QVERIFY(!TAdminPageFactory::find(903));
    // Number 10 has a page but no form, so the result is null; a caller has to check for that.
    QVERIFY(!manager->createForm(10, 0, 0, &m_session, nullptr));
    QCOMPARE(TAdminPageFactory::find(38), &g_topicPage);
    QCOMPARE(manager->findRegistration(38), &g_topicForm);
    std::unique_ptr<TAdminPage> page(TAdminPageFactory::find(38)->create(&m_session, nullptr));
    QCOMPARE(page->pageId(), 38);
}

void TestAdminFramework::loadsHelpAndMenu()
{
    TChainTranslator translator;
    QCoreApplication::installTranslator(&translator);
    TAdminManager *manager = TAdminManager::instance();
    TTaskResult result;
    QVERIFY(manager->load(result, m_fx.database(), 1));
    // The second load must replace the data and not add to it: doubled entries would give 10 help
    // rows and 4 top items.
    QVERIFY(manager->load(result, m_fx.database(), 1));
    // Counts rows, not numbers: both rows of 5 are in it, and so are 7 and 8, whose paths are
    // turned down only when asked for.
    QCOMPARE(manager->helpEntryCount(), 5);

    const QList<TAdminMenuItem *> &menu = manager->menuItems();
    // Neither the item with the missing parent 50 nor the one of program 2 may show up at the top
    // level.
    QCOMPARE(menu.size(), 2);
    QCOMPARE(menu[0]->menuId, 1);
    QCOMPARE(menu[0]->registration, manager->findRegistration(900));
    QCOMPARE(menu[1]->children.size(), 0);
    QCOMPARE(menu[0]->children.size(), 2);
    QCOMPARE(menu[0]->children[0]->menuId, 11);
    QCOMPARE(menu[0]->children[0]->tabIndex, 1);
    QCOMPARE(menu[0]->children[0]->registration, &g_topicForm);
    QCOMPARE(menu[0]->children[1]->menuId, 12);
    // Form 10 is not registered, yet the item stays in the menu with a null registration, so code
    // that opens an item must test for it.
    QVERIFY(!menu[0]->children[1]->registration);

    QCOMPARE(menu[0]->caption, QStringLiteral("B"));
    QCOMPARE(menu[0]->children[0]->caption, QStringLiteral("C"));
    // Two passes must change nothing. Each one starts from storedCaption; starting from the shown
    // B, the top item would become C.
    manager->retranslateMenu();
    manager->retranslateMenu();
    QCOMPARE(menu[0]->caption, QStringLiteral("B"));
    QCOMPARE(menu[0]->children[0]->caption, QStringLiteral("C"));
    QCOMPARE(menu[0]->storedCaption, QStringLiteral("A"));
    QCoreApplication::removeTranslator(&translator);
    // Without the translator the caption falls back to the stored text, which shows that the
    // translation did not overwrite it.
    manager->retranslateMenu();
    QCOMPARE(menu[0]->caption, QStringLiteral("A"));
}

void TestAdminFramework::helpUrl_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("argument");
    QTest::addColumn<QString>("expected");
    // Of the two rows for 5 the one numbered 1 is used, and the argument 3 takes the place of %1:
    // /a/page%1.html becomes /a/page3.html.
    QTest::newRow("first row wins, marker replaced") << 5 << 3 << "/a/page3.html";
    QTest::newRow("no marker unchanged") << 6 << 3 << "/plain.html";
    QTest::newRow("unknown id") << 4 << 0 << "";
    // A path with a scheme or a semicolon gives an empty result, the same as an unknown number, so
    // callers have one failure case to handle.
    QTest::newRow("address with scheme") << 7 << 0 << "";
    QTest::newRow("command separator") << 8 << 0 << "";
}

void TestAdminFramework::helpUrl()
{
    QFETCH(int, id);
    QFETCH(int, argument);
    QFETCH(QString, expected);
    TTaskResult result;
    // Loads again for every row, so the result does not depend on which tests ran before.
    QVERIFY(TAdminManager::instance()->load(result, m_fx.database(), 1));
    QCOMPARE(TAdminManager::instance()->helpUrl(id, argument), expected);
}

void TestAdminFramework::failingQueryFailsLoad()
{
    TFirebirdFixture empty;
    // A working database without the admin tables, so it is the query that fails and not the
    // connection.
    QVERIFY(empty.create(QStringLiteral("CREATE TABLE G_OTHER (X INTEGER);\nCOMMIT;\n")));
    // A new manager starts without entries, so the zero count below cannot come from an earlier
    // load, and a failed load must add none.
    TAdminManager::deleteInstance();
    TTaskResult result;
    QVERIFY(!TAdminManager::instance()->load(result, empty.database(), 1));
    QVERIFY(!result.isOk());
    QCOMPARE(TAdminManager::instance()->helpEntryCount(), 0);
    // The registrations outlive a new manager only through static
    // initialisation; put the fixture ones back for the other tests.
    TAdminManager::instance()->registerForm(&g_formFirst);
    TAdminManager::instance()->registerForm(&g_topicForm);
}

void TestAdminFramework::suppliedMenuIsTwoLevels()
{
    TFirebirdFixture supplied;
    QFile content(QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/content/320_admin.sql"));
    QVERIFY(content.open(QIODevice::ReadOnly));
    QVERIFY2(supplied.create(schemaScript() + QString::fromUtf8(content.readAll())), qPrintable(supplied.lastError()));
    TTaskResult result;
    TAdminManager *manager = TAdminManager::instance();
    QVERIFY(manager->load(result, supplied.database(), 1));
    // The number of top level items in the content script for program 1; it has to change together
    // with that script.
    QCOMPARE(manager->menuItems().size(), 6);
    for (const TAdminMenuItem *item : manager->menuItems()) {
        // Every top item must have children and every child a form number, so no second level
        // entry is a mere heading.
        QVERIFY2(!item->children.isEmpty(), qPrintable(item->caption));
        for (const TAdminMenuItem *child : item->children)
            QVERIFY(child->formId > 0);
    }
    // Program 2 has no menu rows in the supplied content. That is a successful load, and it must
    // clear the items of program 1.
    QVERIFY(manager->load(result, supplied.database(), 2));
    QVERIFY(manager->menuItems().isEmpty());
}

void TestAdminFramework::pageHelp()
{
    TTaskResult result;
    QVERIFY(TAdminManager::instance()->load(result, m_fx.database(), 1));
    // Nothing is stored for 4, but the help function is still called, with an empty path.
    TFixturePage unknown(4, &m_session);
    unknown.helpRequested();
    TFixturePage stored(6, &m_session);
    stored.helpRequested();
    // Number 6 has a stored path as well; the page's own path takes precedence over it.
    TFixturePage own(6, &m_session);
    own.ownPath = QStringLiteral("/main/courses.html");
    own.helpRequested();
    QCOMPARE(g_calls.help, QStringList({QString(), QStringLiteral("/plain.html"), QStringLiteral("/main/courses.html")}));
}

void TestAdminFramework::genericFormKeepsRefusingPage()
{
    auto *page = new TFixturePage(901, &m_session);
    page->leave = false;
    TAdminFormGeneric form(page);
    QSignalSpy finished(&form, &TAdminForm::finished);
    form.show();
    // Each attempt asks the page again and stops the sound, even though closing is refused; an
    // earlier refusal is not remembered.
    for (int i = 0; i < 3; ++i)
        form.close();
    QVERIFY(form.isVisible());
    QCOMPARE(g_calls.stopAll, 3);
    QCOMPARE(g_calls.canLeave, 3);
    QCOMPARE(finished.count(), 0);

    page->leave = true;
    form.close();
    QVERIFY(!form.isVisible());
    // The signal comes once, for the close that succeeded, and carries 1 as its first argument.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), 1);
}

void TestAdminFramework::genericFormCaptionRow()
{
    auto *page = new TFixturePage(901, &m_session);
    TAdminFormGeneric form(page);
    QCOMPARE(form.formId(), 901);
    QCOMPARE(form.captionLabel()->text(), QStringLiteral("Fixture page"));
    emit page->setFormTitle(QStringLiteral("Class 4B"));
    QCOMPARE(form.captionLabel()->text(), QStringLiteral("Class 4B"));
    // The title appears in the caption label; the window title stays a single space even after the
    // page has sent a new one.
    QCOMPARE(form.windowTitle(), QStringLiteral(" "));

    auto *first = new QToolButton;
    auto *second = new QToolButton;
    form.addTitleWidget(first);
    form.addTitleWidget(second);
    auto *row = form.findChild<QHBoxLayout *>(QStringLiteral("horizontalLayoutTop"));
    QVERIFY(row);
    // Added widgets go directly before the help button in the order they were added. Counting back
    // from it there are the second, the first and then the spacer.
    const int help = row->indexOf(form.helpButton());
    QCOMPARE(row->indexOf(first), help - 2);
    QCOMPARE(row->indexOf(second), help - 1);
    QVERIFY(row->itemAt(help - 3)->spacerItem());

    page->setCopyright(QStringLiteral("(c) School"));
    QCOMPARE(form.copyright(), QStringLiteral("(c) School"));
    form.show();
    form.helpButton()->click();
    // Asking for help also stops the sound. This is checked before the form closes, since closing
    // stops it too and would raise the count.
    QCOMPARE(g_calls.stopAll, 1);
    QCOMPARE(g_calls.help.size(), 1);
    page->deleteLater();
    QTest::qWait(1);
    QCOMPARE(form.copyright(), QString());
    form.close();
    QVERIFY(!form.isVisible());
}

void TestAdminFramework::genericFormHiddenHelp()
{
    TAdminServices::setHelpOptionFunction([] { return false; });
    TAdminFormGeneric form(new TFixturePage(901, &m_session));
    form.show();
    QVERIFY(!form.helpButton()->isVisible());
    QVERIFY(form.captionLabel()->isVisible());
}

void TestAdminFramework::genericFormFollowsTheLanguage()
{
    TAdminFormGeneric form(new TFixturePage(901, &m_session));
    QCOMPARE(form.helpButton()->toolTip(), QStringLiteral("Help"));
    TTestTranslator french;
    // Translations are looked up under the context frmAdminGeneric, which differs from the class
    // name TAdminFormGeneric.
    french.add("frmAdminGeneric", "Help", QStringLiteral("Aide"));
    // Compared with a count taken here, because the page may already have been retranslated while
    // the form was built. One language change must reach it exactly once.
    const int before = g_calls.retranslate;
    TTestTranslator::languageChanged(&form);
    QCOMPARE(form.helpButton()->toolTip(), QStringLiteral("Aide"));
    QCOMPARE(g_calls.retranslate, before + 1);
}

void TestAdminFramework::closedFormNoLongerHearsSession()
{
    TAdminFormGeneric form(new TFixturePage(901, &m_session));
    int heard = 0;
    // The form is the receiver of this connection, so cutting the form off from the session cuts
    // this one too.
    connect(&m_session, &TAppSession::currentClassChanged, &form, [&heard] { ++heard; });
    emit m_session.currentClassChanged();
    form.show();
    form.close();
    // The form object still exists here, so it is the closing and not the destruction that ended
    // the connection. Only the signal sent before it was heard.
    emit m_session.currentClassChanged();
    QCOMPARE(heard, 1);
}

void TestAdminFramework::repositionKeepsInsideArea()
{
    TOversizedForm form(&m_session);
    form.show();
    form.repositionAdmin();
    const QRect frame = form.frameGeometry();
    // A margin of 20 on each side of the 800 by 600 area leaves 800 - 40 = 760 by 600 - 40 = 560
    // for the frame.
    QVERIFY2(frame.width() <= 760 && frame.height() <= 560,
             qPrintable(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())));
    QVERIFY(frame.left() >= 100 && frame.top() >= 50);
    // The area starts at 100, so with the margin the left edge is 120, less one pixel of
    // tolerance, and the right edge is at most 880.
    QVERIFY(frame.left() >= 120 - 1 && frame.right() <= 100 + 800 - 20);

    // Now 1500 by 1200 fits, so the form is centred: half of 2000 by 1600 is 1000 and 800, give or
    // take a pixel of rounding.
    form.area = QRect(0, 0, 2000, 1600);
    form.repositionAdmin();
    QVERIFY(qAbs(form.geometry().center().x() - 1000) <= 1);
    QVERIFY(qAbs(form.geometry().center().y() - 800) <= 1);
}

QTEST_MAIN(TestAdminFramework)
#include "tst_framework.moc"
