/*
 * Follows school messages from storage to the message grid on a Firebird database, with some tests
 * repeated for each connection that TConnectionFixture::addRows() supplies. initTestCase() builds
 * the database and fixes the program clock at kNow; init() then removes the messages and recreates
 * the two test users before each test. storeMessage() writes a message with its applications and
 * recipients through the same list class that the tests examine. The tests load lists or fill a
 * TSchoolMessageWidget, then compare the tables through queryRows(). A test that moves the clock
 * has to put it back, while init() itself switches refusals off.
 */
#include <QtTest>

#include <QSqlError>
#include <QSqlQuery>

#include "core/clock.h"
#include "core/taskresult.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/refusal.h"
#include "users/schoolmessage.h"

namespace {
// The fixed current time in UTC. Delivery windows and creation times are offsets from it, and
// stored view times must equal it.
const QDateTime kNow(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
}

class TestSchoolMessages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void validation_data();
    void validation();
    void newNumbersAreCustom();
    void deliveryFollowsTypeAndWindow();
    void applicationFilter();
    void headersFollowTheLanguage();
    void popupText();
    void popupIsViewedOnce();
    void plainMessageBoldUntilSelected();
    void changedApplicationsAloneAreSaved_data() { TConnectionFixture::addRows(); }
    void changedApplicationsAloneAreSaved();
    void deletesTakeLinkRows_data() { TConnectionFixture::addRows(); }
    void deletesTakeLinkRows();
    void loadReadsEverything_data() { TConnectionFixture::addRows(); }
    void loadReadsEverything();
    void refusedViewTimesAreSavedLater_data() { TConnectionFixture::addRows(); }
    void refusedViewTimesAreSavedLater();

private:
    // By default a message has delivery type 0, which ignores the window, and goes to applications
    // 1 and 2 and to user 1000001. Returns the new message number, or -1 after logging the error
    // if the save or commit fails.
    int storeMessage(const QString &name, const QString &title, const QString &text, bool popup,
                     int deliverType = 0, const QList<int> &apps = {1, 2},
                     const QDateTime &start = QDateTime(), const QDateTime &finish = QDateTime(),
                     const QList<int> &users = {1000001});
    bool isBold(const TSchoolMessageWidget &w, int row) const
    {
        // On the font weight scale used here normal is 50 and bold is 75. The cell must exist,
        // since the item pointer is not checked.
        return w.item(row, 0)->font().weight() > 50;
    }
    // Declared before connections, which is started on it, and therefore destroyed after it.
    TFirebirdFixture fx;
    TConnectionFixture connections;
    // the connection of the test: the embedded one unless a row names the cloud
    QSqlDatabase db;
    // Counts the messages stored in the current test and spaces their creation times a day apart:
    // the first is dated 100 days before kNow, the second 99, so storing order decides which one
    // is newer.
    int created = 0;
};

void TestSchoolMessages::initTestCase()
{
    // The extra DDL for G_USER_MESSAGE goes in while the database is created; setRefusal() relies
    // on it to make writes to that table fail on demand.
    QVERIFY2(fx.createFromProjectScripts(refusalDdl({QStringLiteral("G_USER_MESSAGE")})), qPrintable(fx.lastError()));
    // Needs the finished database, so it comes after the creation above.
    QVERIFY2(connections.start(fx), qPrintable(connections.lastError()));
    db = fx.database();
    setProgramClock([] { return kNow; });
}

void TestSchoolMessages::cleanupTestCase()
{
    // An empty function takes the fixed clock out again once the tests are done.
    setProgramClock(TClockFunction());
}

void TestSchoolMessages::init()
{
    // The previous test may have left db on another connection, so each test starts from the
    // embedded one.
    db = connections.use(TConnectionFixture::Embedded);
    // Comes before the deletes, because a test that failed halfway may have left the refusal
    // switched on.
    QVERIFY(setRefusal(db, false));
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("delete from G_SCHOOL_MESSAGE")));
    // Numbers from 1000000 up belong to the test users; users below that are left alone.
    QVERIFY(q.exec(QStringLiteral("delete from G_USER where USER_NUM >= 1000000")));
    // Both %1 marks are filled with the same number, so user 1000001 gets the login name U1000001.
    for (int n : {1000001, 1000002}) {
        QVERIFY2(q.exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (%1, 'U%1')").arg(n)),
                 qPrintable(q.lastError().text()));
    }
    created = 0;
}

int TestSchoolMessages::storeMessage(const QString &name, const QString &title, const QString &text, bool popup,
                                     int deliverType, const QList<int> &apps, const QDateTime &start,
                                     const QDateTime &finish, const QList<int> &users)
{
    TTaskResult result;
    TSchoolMessageList list;
    auto *m = new TSchoolMessage;
    m->isNew = true;
    // The number is drawn before saving because each recipient row below has to carry it.
    m->MESSAGE_NUM = newSchoolMessageNum(result, db);
    m->MESSAGE_NAME = name;
    m->MESSAGE_TITLE = title;
    m->MESSAGE_TEXT = text;
    m->SHOW_POPUP = popup;
    m->DELIVER_TYPE = deliverType;
    m->DELIVER_START_UTC = start;
    m->DELIVER_FINISH_UTC = finish;
    // Later messages are newer.
    m->MESSAGE_CREATED_UTC = kNow.addDays(-100 + created++);
    m->apps = apps;
    for (int u : users) {
        auto *r = new TUserMessage;
        r->isNew = true;
        r->USER_NUM = u;
        r->MESSAGE_NUM = m->MESSAGE_NUM;
        m->recipients.add(r);
    }
    list.add(m);
    TDbTransaction t(db);
    TSqlQuery q(db);
    // The commit is tried only after a successful save, and both report into the same result, so
    // the warning shows whichever failed.
    if (!list.save(result, q) || !t.commit(result)) {
        qWarning() << result.text();
        return -1;
    }
    return m->MESSAGE_NUM;
}

void TestSchoolMessages::validation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("finishMinutes");
    QTest::addColumn<bool>("withApps");
    QTest::addColumn<QString>("error");
    const QString noName = QStringLiteral("Each message must have a name and some text!");
    const QString times = QStringLiteral("The display finish time must be after the start time.");
    const QString apps = QStringLiteral("The message must be enabled for at least one application.");
    // The fourth value is the finish time in minutes after the start, so 60 means an hour later
    // and -1 a minute earlier.
    QTest::newRow("valid") << "Rehearsal" << "Bring your scores." << 1 << 60 << true << QString();
    QTest::newRow("blank name") << "   " << "Text" << 0 << 0 << true << noName;
    QTest::newRow("blank text") << "Name" << " \n " << 0 << 0 << true << noName;
    // A finish equal to the start is accepted; the time check rejects only one that lies before
    // it.
    QTest::newRow("finish equals start") << "Name" << "Text" << 1 << 0 << true << QString();
    QTest::newRow("finish a minute early") << "Name" << "Text" << 1 << -1 << true << times;
    // Type 0 ignores the window, so the early finish that fails for type 1 passes here.
    QTest::newRow("early finish, always shown") << "Name" << "Text" << 0 << -1 << true << QString();
    QTest::newRow("no program") << "Name" << "Text" << 0 << 0 << false << apps;
    // Name, times and applications are all wrong here, but only the name error comes back, because
    // the first failing check decides the message.
    QTest::newRow("name before times") << "" << "Text" << 1 << -1 << false << noName;
}

void TestSchoolMessages::validation()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, type);
    QFETCH(int, finishMinutes);
    QFETCH(bool, withApps);
    QFETCH(QString, error);
    TSchoolMessage m;
    m.MESSAGE_NAME = name;
    m.MESSAGE_TEXT = text;
    m.DELIVER_TYPE = type;
    m.DELIVER_START_UTC = kNow;
    m.DELIVER_FINISH_UTC = kNow.addSecs(60 * finishMinutes);
    // A new message starts out enabled for applications 1 and 2, so the case without any has to
    // clear the list.
    if (!withApps)
        m.apps.clear();
    QCOMPARE(m.validationError(), error);
}

void TestSchoolMessages::newNumbersAreCustom()
{
    TTaskResult result;
    const int a = newSchoolMessageNum(result, db);
    const int b = newSchoolMessageNum(result, db);
    QVERIFY2(a >= 1000000, qPrintable(result.text()));
    // Neither number is saved, yet the second must be larger: numbers are handed out, not derived
    // from the rows already stored.
    QVERIFY(b > a);
    QCOMPARE(messageNameMaxChars(db), 100);
    QCOMPARE(messageTitleMaxChars(db), 200);
    TSchoolMessage fresh;
    QCOMPARE(fresh.apps, QList<int>({1, 2}));
    // A new message counts its applications as changed. storeMessage() relies on this, since it
    // fills apps without setting the flag.
    QVERIFY(fresh.appsChanged);
}

void TestSchoolMessages::deliveryFollowsTypeAndWindow()
{
    const QDateTime past = kNow.addDays(-10);
    // This window closed nine days before kNow, but type 0 is delivered all the same.
    storeMessage("always", "", "t", false, 0, {1}, past, past.addDays(1));
    storeMessage("inside", "", "t", false, 1, {1}, kNow.addSecs(-60), kNow.addSecs(60));
    storeMessage("ended", "", "t", false, 1, {1}, past, past.addDays(1));
    // Start and finish both equal the current time, and the message still counts, so both ends of
    // the window are inclusive.
    storeMessage("edge", "", "t", false, 1, {1}, kNow, kNow);
    storeMessage("other user", "", "t", false, 0, {1}, QDateTime(), QDateTime(), {1000002});
    TTaskResult result;
    TSchoolMessageList list;
    QVERIFY2(list.loadForUser(result, db, 1000001, 1), qPrintable(result.text()));
    QStringList texts;
    for (TSchoolMessage *m : list)
        texts << QString::number(m->MESSAGE_NUM);
    // Leaves "always", "inside" and "edge"; "ended" is over, and the last message belongs to the
    // other user.
    QCOMPARE(list.count(), 3);

    // Later, the window has closed.
    setProgramClock([] { return kNow.addSecs(120); });
    QVERIFY(list.loadForUser(result, db, 1000001, 1));
    // Put back before the count is compared, because a failed comparison leaves the test at once
    // and later tests need the fixed time.
    setProgramClock([] { return kNow; });
    // At 120 seconds past kNow the window that ended after 60 seconds and the one that ended at
    // kNow are both over, so only the type 0 message is left.
    QCOMPARE(list.count(), 1);
}

void TestSchoolMessages::applicationFilter()
{
    const int both = storeMessage("both", "T", "t", false, 0, {1, 2});
    storeMessage("second", "T", "t", false, 0, {2});
    TTaskResult result;
    TSchoolMessageList list;
    QVERIFY(list.loadForUser(result, db, 1000001, 1));
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.first()->MESSAGE_NUM, both);
    // Loading for application 1 also narrows the apps list to that application, although the
    // message is stored for 1 and 2. A filtered list therefore does not show the full set.
    QCOMPARE(list.first()->apps, QList<int>({1}));
    // An application number of -1 switches the filter off.
    QVERIFY(list.loadForUser(result, db, 1000001, -1));
    QCOMPARE(list.count(), 2);
    QVERIFY(list.findNum(both));
    QCOMPARE(list.findNum(both)->apps, QList<int>({1, 2}));

    TSchoolMessageWidget w;
    QString popup;
    QVERIFY(w.showMessages(result, db, 1000001, -1, popup));
    QCOMPARE(w.rowCount(), 2);
}

// The home page refills the grid after a language change; its headers come
// back from the change event itself.
void TestSchoolMessages::headersFollowTheLanguage()
{
    storeMessage("plain", "Plain", "not a pop-up", false);
    TSchoolMessageWidget w;
    // Sets labels that are plainly out of date, so the expected headers can appear only if the
    // widget replaces them. sendEvent() delivers at once, before the grid is filled.
    w.setHorizontalHeaderLabels({QStringLiteral("old language"), QStringLiteral("old language")});
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&w, &change);
    TTaskResult result;
    QString popup;
    QVERIFY(w.showMessages(result, db, 1000001, 1, popup));
    QCOMPARE(w.horizontalHeaderItem(0)->text(), QStringLiteral("Title"));
    QCOMPARE(w.horizontalHeaderItem(1)->text(), QStringLiteral("Message"));
}

void TestSchoolMessages::popupText()
{
    // An empty title gives no heading in the pop-up. Titles and texts are escaped, a newline
    // becomes a line break, a further break separates the two messages, and the message not marked
    // as a pop-up is left out.
    storeMessage("first", "", "a<b", true);
    storeMessage("second", "Concert & exam", "Line one\nline two", true);
    storeMessage("plain", "Plain", "not a pop-up", false);
    TTaskResult result;
    TSchoolMessageWidget w;
    QString popup;
    QVERIFY(w.showMessages(result, db, 1000001, 1, popup));
    // Newest first.
    QCOMPARE(popup, QStringLiteral("<h2>Concert &amp; exam</h2><p>Line one<br/>line two</p><br/><p>a&lt;b</p>"));
}

void TestSchoolMessages::popupIsViewedOnce()
{
    const int num = storeMessage("pop", "Title", "Text", true);
    TTaskResult result;
    TSchoolMessageWidget w;
    QString popup;
    QVERIFY(w.showMessages(result, db, 1000001, 1, popup));
    QVERIFY(!popup.isEmpty());
    // A pop-up message is not bold in the grid even before its view time has been saved.
    QVERIFY(!isBold(w, 0));
    QVERIFY2(w.markShownMessagesViewed(result), qPrintable(result.text()));
    // The message has one recipient, so one row comes back, holding the fixed clock time.
    QCOMPARE(queryRows(db, QStringLiteral("select MESSAGE_VIEWED_UTC from G_USER_MESSAGE where MESSAGE_NUM = %1")
                               .arg(num)),
             QStringList() << QStringLiteral("2026-03-10T12:00:00.000"));

    // On the second showing the message keeps its row in the grid but adds nothing to the pop-up
    // text, because its view time is now stored.
    QVERIFY(w.showMessages(result, db, 1000001, 1, popup));
    QVERIFY(popup.isEmpty());
    QVERIFY(!isBold(w, 0));
}

void TestSchoolMessages::plainMessageBoldUntilSelected()
{
    // Stored first and therefore older, so it lands in row 1 below the newer message.
    const int older = storeMessage("older", "Old", "Text", false);
    storeMessage("newer", "New", "Text", false);
    TTaskResult result;
    TSchoolMessageWidget w;
    // The grid needs a real size and must be shown, so that the cell rectangle used for the click
    // below lies in a visible area.
    w.resize(600, 300);
    w.show();
    QString popup;
    QVERIFY(w.showMessages(result, db, 1000001, 1, popup));
    QVERIFY(popup.isEmpty());
    QVERIFY(isBold(w, 0));
    QVERIFY(isBold(w, 1));
    // Nothing is stored until saved.
    QVERIFY(w.saveViewed(result));
    // Filling the grid does not count as viewing: a save with no message selected must leave the
    // view times NULL.
    QCOMPARE(queryRows(db, QStringLiteral("select count(*) from G_USER_MESSAGE where MESSAGE_VIEWED_UTC is not null")),
             QStringList() << "0");

    const QRect cell = w.visualItemRect(w.item(1, 0));
    // The click goes to the viewport because visualItemRect() gives coordinates relative to it.
    QTest::mouseClick(w.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QVERIFY(isBold(w, 0));
    QVERIFY(!isBold(w, 1));
    QVERIFY(w.saveViewed(result));
    // Only the message that was clicked gets a view time; the other stays unread in the table as
    // well as in the grid.
    QCOMPARE(queryRows(db, QStringLiteral("select MESSAGE_NUM from G_USER_MESSAGE where MESSAGE_VIEWED_UTC is not null")),
             QStringList() << QString::number(older));
}

void TestSchoolMessages::changedApplicationsAloneAreSaved()
{
    // Switches to the connection named by the current data row. It must come before
    // storeMessage(), which writes through db.
    db = connections.useFetched();
    const int num = storeMessage("m", "T", "t", false, 0, {1, 2});
    TTaskResult result;
    TSchoolMessageList list;
    QVERIFY(list.load(result, db));
    TSchoolMessage *m = list.findNum(num);
    QVERIFY(m);
    QVERIFY(!list.isModified());
    m->apps = {2};
    // apps is a plain field, so assigning to it leaves no trace; the flag tells the list that the
    // application rows need saving even when nothing else in the message changed.
    m->appsChanged = true;
    QVERIFY(list.isModified());
    TSqlQuery q(db);
    QVERIFY2(list.save(result, q), qPrintable(result.text()));
    // The row for application 1 must be gone, so saving replaces the stored set and does not
    // merely add to it.
    QCOMPARE(queryRows(db, QStringLiteral("select APP_NUM from G_SCHOOL_MESSAGE_APP where MESSAGE_NUM = %1").arg(num)),
             QStringList() << "2");
    // A successful save also clears the flag, so the list no longer counts as modified.
    QVERIFY(!list.isModified());
}

void TestSchoolMessages::deletesTakeLinkRows()
{
    db = connections.useFetched();
    // Both messages go to both users, so the checks can tell rows removed with a message from rows
    // removed with a user.
    const int gone = storeMessage("gone", "T", "t", false, 0, {1, 2}, QDateTime(), QDateTime(), {1000001, 1000002});
    const int kept = storeMessage("kept", "T", "t", false, 0, {1}, QDateTime(), QDateTime(), {1000001, 1000002});
    TTaskResult result;
    TSchoolMessageList list;
    QVERIFY(list.load(result, db));
    // Only marks the message; the save below deletes it from the database and drops it from the
    // list.
    list.findNum(gone)->deleted = true;
    TSqlQuery q(db);
    QVERIFY2(list.save(result, q), qPrintable(result.text()));
    QCOMPARE(list.count(), 1);
    QCOMPARE(queryRows(db, QStringLiteral("select count(*) from G_SCHOOL_MESSAGE_APP where MESSAGE_NUM = %1").arg(gone)),
             QStringList() << "0");
    QCOMPARE(queryRows(db, QStringLiteral("select count(*) from G_USER_MESSAGE where MESSAGE_NUM = %1").arg(gone)),
             QStringList() << "0");

    // A user's recipient rows go with the user.
    QSqlQuery d(db);
    QVERIFY(d.exec(QStringLiteral("delete from G_USER where USER_NUM = 1000002")));
    QCOMPARE(queryRows(db, QStringLiteral("select USER_NUM from G_USER_MESSAGE where MESSAGE_NUM = %1").arg(kept)),
             QStringList() << "1000001");
}

void TestSchoolMessages::loadReadsEverything()
{
    db = connections.useFetched();
    const QDateTime start = kNow.addDays(-1);
    const int a = storeMessage("Alpha", "Title A", "Text A", true, 1, {1, 2}, start, kNow.addDays(1),
                               {1000001, 1000002});
    const int b = storeMessage("Beta", "", "Text B", false);
    TTaskResult result;
    TSchoolMessageList list;
    QVERIFY(list.load(result, db));
    QCOMPARE(list.count(), 2);
    // The list runs from newest to oldest, so Beta is at 0 and Alpha at 1, the position that the
    // name checks below expect.
    QCOMPARE(list.at(0)->MESSAGE_NUM, b);
    const TSchoolMessage *m = list.findNum(a);
    QCOMPARE(m->MESSAGE_NAME, QStringLiteral("Alpha"));
    QCOMPARE(m->MESSAGE_TITLE, QStringLiteral("Title A"));
    QVERIFY(m->SHOW_POPUP);
    QCOMPARE(m->DELIVER_TYPE, 1);
    QCOMPARE(m->DELIVER_START_UTC, start);
    // Comparing two QDateTime values compares the instants, so a local time could pass the line
    // above; the UTC specification needs its own check.
    QCOMPARE(m->DELIVER_START_UTC.timeSpec(), Qt::UTC);
    QCOMPARE(m->apps, QList<int>({1, 2}));
    QCOMPARE(m->recipients.count(), 2);
    QVERIFY(m->recipients.find(a, 1000002));
    // Loading fills apps without marking it as changed, otherwise a freshly loaded list would
    // already count as modified.
    QVERIFY(!m->appsChanged);
    QVERIFY(!list.isModified());
    // The message whose number is given is left out of the search: Beta finds Alpha at index 1,
    // while Alpha does not find itself. The comparison is case-sensitive.
    QCOMPARE(list.indexOfOtherWithName(b, QStringLiteral("Alpha")), 1);
    QCOMPARE(list.indexOfOtherWithName(a, QStringLiteral("Alpha")), -1);
    QCOMPARE(list.indexOfOtherWithName(b, QStringLiteral("ALPHA")), -1);
    QCOMPARE(list.nameList().at(1), qMakePair(a, QStringLiteral("Alpha")));
}

void TestSchoolMessages::refusedViewTimesAreSavedLater()
{
    // View times the database refused (on the cloud at the commit) stay to be
    // saved: no later save reports success without writing them.
    db = connections.useFetched();
    const int popup = storeMessage("pop", "Title", "Text", true);
    const int plain = storeMessage("plain", "Plain", "Text", false);
    TTaskResult result;
    TSchoolMessageWidget w;
    w.resize(600, 300);
    w.show();
    QString html;
    QVERIFY(w.showMessages(result, db, 1000001, 1, html));
    // The refusal is set on the fixture's own connection whichever one the test uses, and only
    // after the messages have been stored and shown.
    QVERIFY(setRefusal(fx.database(), true));
    QVERIFY(!w.markShownMessagesViewed(result));
    QVERIFY2(result.text().contains(QLatin1String("save refused")), qPrintable(result.text()));
    // The row is looked up by message number, so the click does not depend on the sort order.
    const int row = w.rowOfValue(plain, 0);
    QTest::mouseClick(w.viewport(), Qt::LeftButton, Qt::NoModifier, w.visualItemRect(w.item(row, 0)).center());
    // Removes the error of the first attempt, so that the result holds only what the next call
    // reports.
    result.clear();
    // Two view times are now waiting, the refused one of the pop-up and the one from the click,
    // and the save has to fail again.
    QVERIFY(!w.saveViewed(result));
    QCOMPARE(queryRows(fx.database(), QStringLiteral("select count(*) from G_USER_MESSAGE where MESSAGE_VIEWED_UTC "
                                                     "is not null")),
             QStringList() << "0");
    QVERIFY(setRefusal(fx.database(), false));
    result.clear();
    QVERIFY2(w.saveViewed(result), qPrintable(result.text()));
    // Both times arrive in one save once the refusal is lifted. Ordering by number matches the
    // expected list because the pop-up was stored first and later numbers are larger.
    QCOMPARE(queryRows(fx.database(), QStringLiteral("select MESSAGE_NUM from G_USER_MESSAGE where MESSAGE_VIEWED_UTC "
                                                     "is not null order by MESSAGE_NUM")),
             (QStringList{QString::number(popup), QString::number(plain)}));
}

// The message grid is a widget, so this test needs the full application object and not the guiless
// one.
QTEST_MAIN(TestSchoolMessages)
#include "tst_schoolmessages.moc"
