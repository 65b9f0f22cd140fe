/*
 * Runs the school message admin page against a Firebird database built from the project scripts,
 * and checks both what the widgets show and which rows reach the tables. initTestCase() creates
 * the database once, fixes the program clock and installs a hook that records and answers message
 * boxes; init() then clears old messages and test users and fills a new session. A typical test
 * stores messages with storeMessage(), builds the page, drives its child widgets by object name
 * and calls canLeave(), which saves pending edits or refuses with a box. The page works on a raw
 * session pointer, so it must be destroyed before the session.
 */
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTimeEdit>
#include <QToolButton>

#include "admin/adminregistry.h"
#include "admin/messagepage.h"
#include "core/clock.h"
#include "courses/schoolclass.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/refusal.h"
#include "users/schoolmessage.h"
#include "widgets/forms.h"
#include "widgets/listwidget.h"
#include "widgets/tablewidget.h"
#include "widgets/textedit.h"

namespace {
// Stored times hang on this instant: messages are created at it, and a recipient who has viewed a
// message did so 3600 seconds earlier, at 11:00 UTC.
const QDateTime kNow(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);

// Replaces the session's own database by a handle the test assigns, so the page reads and writes
// over whichever connection the test has chosen. The handle must be set before a page is built on
// the session.
class TFixtureSession : public TAppSession
{
public:
    QSqlDatabase db;
    QSqlDatabase &database() override { return db; }
};
} // namespace

class TestMessagePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newMessageCannotBeLeft();
    void displayPeriod();
    void lookingWritesNothing();
    void namesDifferingInCase();
    void classFilterAndSelectAll();
    void screenshot();
    void deletingTheOnlyMessage();
    void typingRenamesTheRow();
    void failedDeleteKeepsTheMessage();
    void recipientNames_data();
    void recipientNames();
    void refusedLeaveClearsHover();
    // The rows come from the connection fixture, so the test runs once for each kind of connection
    // it lists.
    void refusedSaveIsSavedLater_data() { TConnectionFixture::addRows(); }
    void refusedSaveIsSavedLater();

private:
    // Returns null unless a child has both this object name and this type, so the names in the
    // page's form are part of what the tests rely on. The page must have been built.
    template <typename T> T *child(const char *name) { return page->findChild<T *>(QLatin1String(name)); }
    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Item views receive mouse events on their viewport, and visualItemRect() is in viewport
    // coordinates, so the click has to go there and not to the list itself. The row must exist.
    void clickRow(TListWidget *list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
    }
    // The name is typed key by key, as a user would do it, after selectAll() so that it replaces
    // whatever the new message starts with. Nothing is saved here; the caller decides when to
    // leave the message.
    void fillNew(const QString &name, const QString &text, bool selvane)
    {
        click(child<QToolButton>("btnNewMessage"));
        QLineEdit *edit = child<QLineEdit>("messageName");
        edit->selectAll();
        QTest::keyClicks(edit, name);
        child<TTextEdit>("messageText")->setPlainText(text);
        child<QCheckBox>("showSelvane")->setChecked(selvane);
    }
    // Holds the text of every box since init(), questions included, so last() is the newest box of
    // either kind.
    QStringList warnings() const
    {
        QStringList out;
        for (const TMessageBoxRecord &r : boxes)
            out << r.text;
        return out;
    }
    int storeMessage(const QString &name, const QList<int> &users, const QList<int> &viewed = {});

    TFirebirdFixture fx;
    TConnectionFixture connections;
    // Declared before the page, so the page is destroyed first even if cleanup() has not run.
    std::unique_ptr<TFixtureSession> session;
    std::unique_ptr<TAdminMessagePage> page;
    QList<TMessageBoxRecord> boxes;
    // Given to boxes that offer a Yes button; the others get Ok. init() sets it back to Yes, so a
    // delete question is confirmed unless a test changes this.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};

void TestMessagePage::initTestCase()
{
    // The trigger refuses to delete a message while the connection's FAIL_DELETE variable is '1',
    // so one test can make just the delete fail. SET TERM changes the statement terminator,
    // because the trigger body contains semicolons of its own.
    const QString extra = QStringLiteral(
        "CREATE EXCEPTION E_TEST_DELETE 'message delete refused';\n"
        "SET TERM ^ ;\n"
        "CREATE TRIGGER T_TEST_MESSAGE_DELETE FOR G_SCHOOL_MESSAGE BEFORE DELETE AS BEGIN\n"
        "  IF (RDB$GET_CONTEXT('USER_SESSION', 'FAIL_DELETE') = '1') THEN EXCEPTION E_TEST_DELETE;\n"
        "END^\n"
        "SET TERM ; ^\n");
    // A second, broader way to fail, covering the message, its applications and its recipients.
    // setRefusal() switches it on and off.
    const QString refusal =
        refusalDdl({QStringLiteral("G_SCHOOL_MESSAGE"), QStringLiteral("G_SCHOOL_MESSAGE_APP"),
                    QStringLiteral("G_USER_MESSAGE")});
    QVERIFY2(fx.createFromProjectScripts(extra + refusal), qPrintable(fx.lastError()));
    QVERIFY2(connections.start(fx), qPrintable(connections.lastError()));
    connections.use(TConnectionFixture::Embedded);
    setProgramClock([] { return kNow; });
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes.append(r);
        return r.buttons & QMessageBox::Yes ? answer : QMessageBox::Ok;
    });
}

// Brings the tables and the session back to the same start for each test. User numbers below
// 1000000 are left alone, so the test users must stay at or above that number to be removed again.
void TestMessagePage::init()
{
    boxes.clear();
    answer = QMessageBox::Yes;
    QSqlQuery q(fx.database());
    QVERIFY(q.exec(QStringLiteral("delete from G_SCHOOL_MESSAGE")));
    QVERIFY(q.exec(QStringLiteral("delete from G_USER where USER_NUM >= 1000000")));
    session.reset(new TFixtureSession);
    session->db = fx.database();
    for (int c : {2, 3}) {
        auto *cls = new TClass;
        cls->CLASS_NUM = c;
        cls->CLASS_NAME = QStringLiteral("Class %1").arg(c);
        session->classes()->add(cls);
    }
    // Pairs of user number and class: 1000001 and 1000003 are in class 2, 1000002 is in class 3. A
    // filter on class 2 thus shows two users and hides one.
    const QList<QPair<int, int>> users{{1000001, 2}, {1000002, 3}, {1000003, 2}};
    for (const auto &u : users) {
        QVERIFY(q.exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, FIRST_NAME, LAST_NAME) values "
                                      "(%1, 'U%1', 'First', 'User %1')").arg(u.first)));
        // Each user exists twice, as a G_USER row and as an object in the session. Number and
        // names are matched by hand, so a change to the insert above has to be made here too.
        auto *user = new TUser;
        user->USER_NUM = u.first;
        user->LOGIN_NAME = QStringLiteral("U%1").arg(u.first);
        user->FIRST_NAME = QStringLiteral("First");
        user->LAST_NAME = QStringLiteral("User %1").arg(u.first);
        user->classes = {u.second};
        session->users().add(user);
    }
}

// Runs after a failed test as well, so a refusal left on or a connection left switched can't spoil
// the deletes in the next init().
void TestMessagePage::cleanup()
{
    page.reset();
    session.reset();
    setRefusal(fx.database(), false);
    connections.use(TConnectionFixture::Embedded);
}

// Writes a message with its recipients directly through the list classes, without a page, and
// returns its number, or -1 if the save or the commit fails. Numbers in viewed count only if they
// are also in users; with users {1, 2} and viewed {2, 3}, user 2 is marked as viewed and 3 is
// ignored.
int TestMessagePage::storeMessage(const QString &name, const QList<int> &users, const QList<int> &viewed)
{
    TTaskResult result;
    TSchoolMessageList list;
    auto *m = new TSchoolMessage;
    m->isNew = true;
    m->MESSAGE_NUM = newSchoolMessageNum(result, fx.database());
    m->MESSAGE_NAME = name;
    m->MESSAGE_TEXT = QStringLiteral("Text of ") + name;
    m->MESSAGE_CREATED_UTC = kNow;
    // Application 1 is the one that the showSelvane box stands for: ticking that box stores the
    // same APP_NUM.
    m->apps = {1};
    for (int u : users) {
        auto *r = new TUserMessage;
        r->isNew = true;
        r->USER_NUM = u;
        r->MESSAGE_NUM = m->MESSAGE_NUM;
        if (viewed.contains(u))
            r->MESSAGE_VIEWED_UTC = kNow.addSecs(-3600);
        m->recipients.add(r);
    }
    list.add(m);
    TDbTransaction t(fx.database());
    TSqlQuery q(fx.database());
    // The commit is tried only after a successful save, because the condition stops at the first
    // failure.
    if (!list.save(result, q) || !t.commit(result))
        return -1;
    return m->MESSAGE_NUM;
}

// Follows one message through each reason for refusal in turn: no name or text, then no
// application, then accepted. Each refusal has to keep the message current and write nothing.
void TestMessagePage::newMessageCannotBeLeft()
{
    page.reset(new TAdminMessagePage(44, session.get()));
    page->show();
    QSignalSpy changed(session.get(), &TAppSession::messagesChanged);
    TListWidget *list = child<TListWidget>("messages");
    QCOMPARE(list->count(), 0);
    QVERIFY(!child<QWidget>("groupMessageDetails")->isEnabled());
    click(child<QToolButton>("btnNewMessage"));
    QCOMPARE(list->count(), 1);
    QVERIFY(child<QWidget>("groupMessageDetails")->isEnabled());
    QVERIFY(!child<QCheckBox>("showSelvane")->isChecked());

    // The first message is still empty, so asking for another is a way of leaving it: the page
    // warns and the list stays at one row.
    click(child<QToolButton>("btnNewMessage"));
    QCOMPARE(warnings().last(), QStringLiteral("Each message must have a name and some text!"));
    QCOMPARE(list->count(), 1);
    QTest::keyClicks(child<QLineEdit>("messageName"), QStringLiteral("Concert"));
    child<TTextEdit>("messageText")->setPlainText(QStringLiteral("Friday at seven"));
    QVERIFY(!page->canLeave());
    QCOMPARE(warnings().last(), QStringLiteral("The message must be enabled for at least one application."));
    // Neither refusal may announce a change; the signal comes once, with the save that succeeds.
    QCOMPARE(changed.count(), 0);
    child<QCheckBox>("showSelvane")->setChecked(true);
    QVERIFY(page->canLeave());
    QCOMPARE(changed.count(), 1);
    // queryRows() gives one string per row, with the columns joined by a bar.
    QCOMPARE(queryRows(fx.database(), QStringLiteral("select MESSAGE_NAME, MESSAGE_TEXT from G_SCHOOL_MESSAGE")),
             QStringList() << QStringLiteral("Concert|Friday at seven"));
    QCOMPARE(queryRows(fx.database(), QStringLiteral("select APP_NUM from G_SCHOOL_MESSAGE_APP")), QStringList() << "1");

    // A second new message refuses the selection of the first until it is complete.
    click(child<QToolButton>("btnNewMessage"));
    QCOMPARE(list->count(), 2);
    const int fresh = page->currentMessage();
    clickRow(list, 1);
    // The selection may be put back only after the click has returned, so these checks poll while
    // events are processed. The page and the list are checked apart, because the list could show
    // one message while the page edits another.
    QTRY_COMPARE(page->currentMessage(), fresh);
    QTRY_COMPARE(list->currentValue(0), fresh);
    QCOMPARE(warnings().last(), QStringLiteral("Each message must have a name and some text!"));
}

void TestMessagePage::recipientNames_data()
{
    // Covers the four combinations of the two settings. The platform setting wins: with both on,
    // the full name appears and not the login.
    QTest::addColumn<bool>("onlyLogin");
    QTest::addColumn<bool>("platform");
    QTest::addColumn<QString>("name");
    QTest::newRow("full name and login") << false << false << "User 1000001, First (U1000001)";
    QTest::newRow("login only") << true << false << "U1000001";
    // Launched from a learning platform its names are shown, without the login suffix.
    QTest::newRow("platform") << false << true << "User 1000001, First";
    QTest::newRow("platform, login setting ignored") << true << true << "User 1000001, First";
}

void TestMessagePage::recipientNames()
{
    QFETCH(bool, onlyLogin);
    QFETCH(bool, platform);
    QFETCH(QString, name);
    TProgramSettings *settings = programSettings();
    // The old values are put back straight after the page is built and before the first check,
    // since a failing check returns at once and would leave the settings changed for later tests.
    // This also means that the page must take its names while it is being constructed.
    const bool wasOnlyLogin = settings->FORMS_ONLY_LOGIN_NAME, wasLaunched = settings->ltiLaunched;
    settings->FORMS_ONLY_LOGIN_NAME = onlyLogin;
    settings->ltiLaunched = platform;
    page.reset(new TAdminMessagePage(44, session.get()));
    settings->FORMS_ONLY_LOGIN_NAME = wasOnlyLogin;
    settings->ltiLaunched = wasLaunched;
    TTableWidget *users = child<TTableWidget>("users");
    // The row is found by the user number stored in the cell, so neither sorting nor the displayed
    // name matters.
    QCOMPARE(users->item(users->rowOfValue(1000001, 0), 0)->text(), name);
}

namespace {
// Counts the hover-leave events that reach the watched widget. Returning false lets each event go
// on to the widget, so watching does not change its behaviour.
struct THoverLeaves : QObject
{
    int count = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::HoverLeave)
            ++count;
        return false;
    }
};
} // namespace

void TestMessagePage::refusedLeaveClearsHover()
{
    const int stored = storeMessage(QStringLiteral("Concert"), {1000001});
    page.reset(new TAdminMessagePage(44, session.get()));
    page->show();
    TListWidget *list = child<TListWidget>("messages");
    click(child<QToolButton>("btnNewMessage"));
    const int fresh = page->currentMessage();
    THoverLeaves leaves;
    // Installed after the new message was added, so only events from the refused click onward
    // count. The filter object ends with this test while the page lives until cleanup(); Qt
    // removes a destroyed filter by itself.
    list->viewport()->installEventFilter(&leaves);
    // The refused row the mouse went to is not left looking hovered.
    clickRow(list, list->rowOfValue(stored));
    QTRY_COMPARE(list->currentValue(0), fresh);
    QTRY_VERIFY(leaves.count > 0);
}

// Checks the limit of the display period on one day. From 9:00, a finish at 8:59 is refused and a
// finish at 9:00 is accepted, so equal times are allowed.
void TestMessagePage::displayPeriod()
{
    page.reset(new TAdminMessagePage(44, session.get()));
    page->show();
    fillNew(QStringLiteral("Exam week"), QStringLiteral("Good luck"), true);
    child<QCheckBox>("timeRange")->setChecked(true);
    QVERIFY(child<QDateEdit>("dateTo")->isEnabled());
    child<QDateEdit>("dateFrom")->setDate(QDate(2026, 3, 12));
    child<QTimeEdit>("timeFrom")->setTime(QTime(9, 0));
    child<QDateEdit>("dateTo")->setDate(QDate(2026, 3, 12));
    child<QTimeEdit>("timeTo")->setTime(QTime(8, 59));
    QVERIFY(!page->canLeave());
    QCOMPARE(warnings().last(), QStringLiteral("The display finish time must be after the start time."));
    child<QTimeEdit>("timeTo")->setTime(QTime(9, 0));
    QVERIFY(page->canLeave());
    // DELIVER_TYPE 1 marks a message that has a display period.
    QCOMPARE(queryRows(fx.database(), QStringLiteral("select DELIVER_TYPE from G_SCHOOL_MESSAGE")), QStringList() << "1");
}

// Selecting messages and leaving the page must not rewrite them. The check compares the stored
// periods before and after, and also expects no change signal.
void TestMessagePage::lookingWritesNothing()
{
    // One message without a period on file, one whose period has seconds.
    const int bare = storeMessage(QStringLiteral("Welcome"), {1000001});
    const int timed = storeMessage(QStringLiteral("Concert"), {});
    QSqlQuery q(fx.database());
    // The seconds 17 and 42 are there on purpose: a page that wrote its fields back rounded to the
    // minute would change these values and be noticed.
    QVERIFY(q.exec(QStringLiteral("update G_SCHOOL_MESSAGE set DELIVER_START_UTC = '2026-03-01 08:30:17', "
                                  "DELIVER_FINISH_UTC = '2026-03-20 18:00:42' where MESSAGE_NUM = %1")
                       .arg(timed)));
    // In SQL, joining null to a string gives null, so coalesce() puts '-' for a missing time and
    // keeps the message number visible in the row.
    const QString sql = QStringLiteral("select MESSAGE_NUM || ':' || coalesce(cast(DELIVER_START_UTC as varchar(30)), "
                                       "'-') || ':' || coalesce(cast(DELIVER_FINISH_UTC as varchar(30)), '-') from "
                                       "G_SCHOOL_MESSAGE order by MESSAGE_NUM");
    const QStringList before = queryRows(fx.database(), sql);
    page.reset(new TAdminMessagePage(44, session.get()));
    page->show();
    QSignalSpy changed(session.get(), &TAppSession::messagesChanged);
    TListWidget *list = child<TListWidget>("messages");
    clickRow(list, list->rowOfValue(bare));
    QTRY_COMPARE(page->currentMessage(), bare);
    clickRow(list, list->rowOfValue(timed));
    QTRY_COMPARE(page->currentMessage(), timed);
    QVERIFY(page->canLeave());
    QCOMPARE(queryRows(fx.database(), sql), before);
    QCOMPARE(changed.count(), 0);
    // a period switched on is stored as shown
    clickRow(list, list->rowOfValue(bare));
    QTRY_COMPARE(page->currentMessage(), bare);
    child<QCheckBox>("timeRange")->setChecked(true);
    QVERIFY(page->canLeave());
    QCOMPARE(queryRows(fx.database(), QStringLiteral("select count(*) from G_SCHOOL_MESSAGE where MESSAGE_NUM = %1 "
                                                     "and DELIVER_START_UTC is not null and DELIVER_TYPE = 1")
                                          .arg(bare)),
             QStringList{QStringLiteral("1")});
}

// Names are compared without regard to case, so "CONCERT" is refused while "Concert" is stored.
void TestMessagePage::namesDifferingInCase()
{
    storeMessage(QStringLiteral("Concert"), {});
    page.reset(new TAdminMessagePage(44, session.get()));
    page->show();
    fillNew(QStringLiteral("CONCERT"), QStringLiteral("Another"), true);
    QVERIFY(!page->canLeave());
    QCOMPARE(warnings().last(), QStringLiteral("You cannot have two messages with the same Name"));
}

// Shows that select all and select none act on the visible rows only, and that a recipient who has
// already viewed the message can be removed by neither.
void TestMessagePage::classFilterAndSelectAll()
{
    const int num = storeMessage(QStringLiteral("Recital"), {1000003}, {1000003});
    page.reset(new TAdminMessagePage(44, session.get()));
    page->show();
    // The page selects a message on opening, so no click is needed before the recipients are
    // checked.
    QCOMPARE(page->currentMessage(), num);
    TTableWidget *users = child<TTableWidget>("users");
    // The class filter hides rows and does not remove them, so these row numbers hold for the
    // whole test.
    const int rowA = users->rowOfValue(1000001, 0), rowB = users->rowOfValue(1000002, 0),
              rowC = users->rowOfValue(1000003, 0);
    // Column 1 shows a text for a user who has viewed the message, and that user's check cell is
    // disabled.
    QVERIFY(users->item(rowC, 1)->text().size() > 0);
    QVERIFY(!(users->item(rowC, 0)->flags() & Qt::ItemIsEnabled));
    clickRow(child<TListWidget>("classes"), 1);   // Class 2
    QVERIFY(users->isRowHidden(rowB));
    QVERIFY(!users->isRowHidden(rowA));
    child<QAction>("actionSelectAll")->trigger();
    QCOMPARE(users->cellCheckState(rowA, 0), Qt::Checked);
    child<QAction>("actionSelectNone")->trigger();
    QCOMPARE(users->cellCheckState(rowA, 0), Qt::Unchecked);
    QCOMPARE(users->cellCheckState(rowC, 0), Qt::Checked);   // viewed: kept
    child<QAction>("actionSelectAll")->trigger();
    clickRow(child<TListWidget>("classes"), 0);   // All users
    QVERIFY(!users->isRowHidden(rowB));
    // User 1000002 was hidden when select all ran, so showing the row again must find it
    // unchecked.
    QCOMPARE(users->cellCheckState(rowB, 0), Qt::Unchecked);
    QCOMPARE(users->cellCheckState(rowA, 0), Qt::Checked);
    // canLeave() has not been called, so the steps above have already written the new recipient.
    // The unticked user 1000002 has no row.
    QCOMPARE(queryRows(fx.database(), QStringLiteral("select USER_NUM from G_USER_MESSAGE order by USER_NUM")),
             QStringList({"1000001", "1000003"}));
}

void TestMessagePage::screenshot()
{
    storeMessage(QStringLiteral("Concert reminder"), {1000001, 1000003}, {1000003});
    storeMessage(QStringLiteral("Exam week"), {1000002});
    page.reset(new TAdminMessagePage(44, session.get()));
    page->resize(1151, 614);
    page->show();
    // Gives the event loop a moment to lay out and paint before the picture is taken. The image is
    // saved to be looked at; its content is not compared.
    QTest::qWait(20);
    const QString dir = QStringLiteral(SELVANE_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    QVERIFY(page->grab().save(dir + QStringLiteral("/messages-page.png")));
}

// With no message left there is nothing to edit, so the details, the delete button and the
// recipients must all be disabled, as they are on an empty page. The recipient rows have to go
// together with the message.
void TestMessagePage::deletingTheOnlyMessage()
{
    const int num = storeMessage(QStringLiteral("Only"), {1000001});
    page.reset(new TAdminMessagePage(44, session.get()));
    page->show();
    QCOMPARE(page->currentMessage(), num);
    QVERIFY(child<QToolButton>("btnDeleteMessage")->isEnabled());
    click(child<QToolButton>("btnDeleteMessage"));
    QCOMPARE(boxes.last().text, QStringLiteral("Are you sure you wish to delete message \"Only\"?"));
    QCOMPARE(child<TListWidget>("messages")->count(), 0);
    QVERIFY(!child<QWidget>("groupMessageDetails")->isEnabled());
    QVERIFY(!child<QToolButton>("btnDeleteMessage")->isEnabled());
    QVERIFY(!child<QWidget>("users")->isEnabled());
    QCOMPARE(queryRows(fx.database(), QStringLiteral("select count(*) from G_USER_MESSAGE")), QStringList() << "0");
}

// The list row follows the typing at once, while the table keeps "Old" until a save, so the two
// differ on purpose here.
void TestMessagePage::typingRenamesTheRow()
{
    storeMessage(QStringLiteral("Old"), {});
    page.reset(new TAdminMessagePage(44, session.get()));
    page->show();
    QLineEdit *name = child<QLineEdit>("messageName");
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("New name"));
    QCOMPARE(child<TListWidget>("messages")->item(0)->text(), QStringLiteral("New name"));
    QCOMPARE(queryRows(fx.database(), QStringLiteral("select MESSAGE_NAME from G_SCHOOL_MESSAGE")), QStringList() << "Old");
}

// A delete that the database refuses has to be undone in memory too. If the deleted mark stayed
// set, the next save of anything else would carry out the delete after all.
void TestMessagePage::failedDeleteKeepsTheMessage()
{
    const int keep = storeMessage(QStringLiteral("Keep me"), {});
    storeMessage(QStringLiteral("Other"), {});
    page.reset(new TAdminMessagePage(44, session.get()));
    page->show();
    TListWidget *list = child<TListWidget>("messages");
    clickRow(list, list->rowOfValue(keep));
    QCOMPARE(page->currentMessage(), keep);
    QSqlQuery q(fx.database());
    // The variable belongs to one connection, so it has to be set on the connection that the page
    // itself uses; init() gave the session this same database.
    QVERIFY(q.exec(QStringLiteral("select rdb$set_context('USER_SESSION', 'FAIL_DELETE', '1') from rdb$database")));
    // The select evaluates the function when its row is fetched, so the variable is not sure to be
    // set until next() has run.
    QVERIFY(q.next());
    click(child<QToolButton>("btnDeleteMessage"));
    QCOMPARE(boxes.last().text, QStringLiteral("We couldn't save message details."));
    QVERIFY(q.exec(QStringLiteral("select rdb$set_context('USER_SESSION', 'FAIL_DELETE', '0') from rdb$database")));
    QVERIFY(q.next());
    QVERIFY(page->messageList().findNum(keep));
    QVERIFY(!page->messageList().findNum(keep)->deleted);
    // The next, unrelated save leaves it in place.
    child<QLineEdit>("messageTitle")->setText(QStringLiteral("Still here"));
    QVERIFY(page->canLeave());
    QCOMPARE(queryRows(fx.database(), QStringLiteral("select MESSAGE_TITLE from G_SCHOOL_MESSAGE where MESSAGE_NUM = %1").arg(keep)),
             QStringList() << "Still here");
}

void TestMessagePage::refusedSaveIsSavedLater()
{
    // A refused save (on the cloud it arrives with the commit) keeps the
    // edits, the new recipient and a deletion pending; the next save writes them.
    session->db = connections.useFetched();
    const int edited = storeMessage(QStringLiteral("Concert"), {1000001});
    const int gone = storeMessage(QStringLiteral("Old news"), {1000002});
    page.reset(new TAdminMessagePage(44, session.get()));
    page->show();
    TListWidget *list = child<TListWidget>("messages");
    clickRow(list, list->rowOfValue(edited));
    QCOMPARE(page->currentMessage(), edited);
    // Switched on only after the page has loaded and the message is selected, so just the
    // following saves are refused.
    QVERIFY(setRefusal(fx.database(), true));
    child<QLineEdit>("messageTitle")->setText(QStringLiteral("Friday"));
    TTableWidget *users = child<TTableWidget>("users");
    // Adds a second recipient, so the pending save contains a new row as well as the changed
    // title.
    users->setCellChecked(users->rowOfValue(1000003, 0), 0, true);
    QVERIFY(!page->canLeave());
    QVERIFY2(warnings().last().startsWith(QLatin1String("We couldn't")), qPrintable(warnings().last()));
    // Only the recipient stored at the start is there; a count of 2 would mean that part of the
    // refused save had remained.
    QCOMPARE(queryRows(fx.database(), QStringLiteral("select count(*) from G_USER_MESSAGE where MESSAGE_NUM = %1")
                                          .arg(edited)),
             QStringList() << "1");
    // A second attempt must fail again, with exactly one more box. If the first failure had
    // dropped the edits, the page would find nothing to save and would let the user leave without
    // a box.
    const int shown = boxes.size();
    QVERIFY(!page->canLeave());
    QCOMPARE(boxes.size(), shown + 1);

    QVERIFY(setRefusal(fx.database(), false));
    QVERIFY(page->canLeave());
    QCOMPARE(queryRows(fx.database(), QStringLiteral("select MESSAGE_TITLE from G_SCHOOL_MESSAGE where MESSAGE_NUM = %1")
                                          .arg(edited)),
             QStringList() << "Friday");
    QCOMPARE(queryRows(fx.database(), QStringLiteral("select USER_NUM from G_USER_MESSAGE where MESSAGE_NUM = %1 "
                                                     "order by USER_NUM").arg(edited)),
             (QStringList{"1000001", "1000003"}));

    // a refused delete leaves the message, as it was, in the list
    clickRow(list, list->rowOfValue(gone));
    QCOMPARE(page->currentMessage(), gone);
    QVERIFY(setRefusal(fx.database(), true));
    click(child<QToolButton>("btnDeleteMessage"));
    QVERIFY2(warnings().last().startsWith(QLatin1String("We couldn't")), qPrintable(warnings().last()));
    QVERIFY(page->messageList().findNum(gone));
    QVERIFY(!page->messageList().findNum(gone)->deleted);
    QVERIFY(setRefusal(fx.database(), false));
    // The same button works once the refusal is off, which shows that the failed attempt left the
    // message fit to be deleted again.
    click(child<QToolButton>("btnDeleteMessage"));
    QVERIFY(!page->messageList().findNum(gone));
    QCOMPARE(queryRows(fx.database(), QStringLiteral("select MESSAGE_NUM from G_SCHOOL_MESSAGE")),
             QStringList() << QString::number(edited));
}

QTEST_MAIN(TestMessagePage)
#include "tst_messagepage.moc"
