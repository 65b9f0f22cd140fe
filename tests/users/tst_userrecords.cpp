/*
 * Stores, loads, changes and deletes users through TUser and TUserList and checks the result in
 * Firebird. Many tests run twice, on the embedded connection and through the cloud service: their
 * data functions add a row for each kind and useFetched() then sets db to the row's connection.
 * Setup and inspection often go through fx.database(), the direct connection to the same data.
 * init() puts db back to the embedded connection and empties G_USER, so a test that wants the
 * row's connection must call useFetched() before it uses db.
 */
#include <QtTest>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlField>
#include <QSqlRecord>

#include "database/cloudpassword.h"
#include "database/dbconnections.h"
#include "database/sqlquery.h"
#include "core/taskresult.h"
#include "core/utilities.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"
#include "service/cloudserver.h"
#include "settings/programsettings.h"
#include "theory/notename.h"
#include "users/passwordrules.h"
#include "users/userlist.h"

namespace {
// Lets a test make link inserts fail on demand. While the session variable FAIL_LINKS is unset it
// is NULL, the comparison is not true and inserts pass. SET TERM changes the terminator so that
// the semicolons inside the trigger do not end the statement.
const char *const kExtraDdl =
    "CREATE EXCEPTION E_TEST_LINKS 'link write refused';\n"
    "SET TERM ^ ;\n"
    "CREATE TRIGGER T_TEST_USER_CLASS FOR G_USER_CLASS BEFORE INSERT AS BEGIN\n"
    "  IF (RDB$GET_CONTEXT('USER_SESSION', 'FAIL_LINKS') = '1') THEN EXCEPTION E_TEST_LINKS;\n"
    "END^\n"
    "SET TERM ; ^\n";
}

// A data function that calls addRows() supplies nothing but the choice of connection. Tests with
// values of their own use addColumn() and newRow() to combine that choice with their columns.
class TestUserRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void saveAndReloadKeepsEveryColumn_data() { TConnectionFixture::addRows(); }
    void saveAndReloadKeepsEveryColumn();
    void newAndDeletedWritesNothing();
    void linksAreRewritten_data() { TConnectionFixture::addRows(); }
    void linksAreRewritten();
    void failedLinkRewriteIsRetried_data() { TConnectionFixture::addRows(); }
    void failedLinkRewriteIsRetried();
    void passwordIsHashedAndCheckedInDatabase();
    void storedPasswordAsItsSalt_data();
    void storedPasswordAsItsSalt();
    void secretsOnlyThroughTheirProcedures_data();
    void secretsOnlyThroughTheirProcedures();
    void saveWritesOnlyChangedColumns_data();
    void saveWritesOnlyChangedColumns();
    void listSaveKeepsWhatItDidNotRead_data() { TConnectionFixture::addRows(); }
    void listSaveKeepsWhatItDidNotRead();
    void classesAndStaffRead_data() { TConnectionFixture::addRows(); }
    void classesAndStaffRead();
    void classesAndStaffReadThroughIndexes();
    void linkListIsTextOfNumbers_data() { TConnectionFixture::addRows(); }
    void linkListIsTextOfNumbers();
    void longLinkListIsWholeOrAnError_data() { TConnectionFixture::addRows(); }
    void longLinkListIsWholeOrAnError();
    void loginNameInUseIgnoresOwnRow();
    void listLookups();
    void removeClassFallsBackToDefault();
    void exportWritesStudents();
    void columnLengths();
    void badRowValues_data();
    void badRowValues();

private:
    // Returns a new record that the caller owns; the tests hold it in a QScopedPointer.
    TUser *storeUser(const QString &login, int access = 0, const QString &password = QStringLiteral("pw"));
    // Declared before connections, which is started on it, so it is destroyed after them.
    TFirebirdFixture fx;
    TConnectionFixture connections;
    // the connection of the test: the embedded one unless a row names the cloud
    QSqlDatabase db;
};

void TestUserRecords::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(QString::fromLatin1(kExtraDdl)), qPrintable(fx.lastError()));
    // The database has to exist before the connections to it are started.
    QVERIFY2(connections.start(fx), qPrintable(connections.lastError()));
    db = fx.database();
}

void TestUserRecords::init()
{
    // A test without a connection column stays on this one. It also undoes the switch made by the
    // previous row.
    db = connections.use(TConnectionFixture::Embedded);
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("delete from G_USER")));
    programSettings()->PWS_CASESENSITIVE = false;
}

TUser *TestUserRecords::storeUser(const QString &login, int access, const QString &password)
{
    auto *u = new TUser;
    u->LOGIN_NAME = login;
    u->USER_ACCESS = access;
    // Whether the text is upper-cased depends on PWS_CASESENSITIVE, which init() has set to false.
    // With the default password, "PW" is therefore what logs in.
    u->setPassword(password);
    TTaskResult r;
    // A failure is just logged and the record is still returned, so it surfaces in the checks of
    // the calling test.
    if (!u->createNew(r, db))
        qWarning() << r.text();
    return u;
}

// Sets values that mostly differ from the defaults, stores them, loads them into a second record
// and compares. A column left out of either direction shows as a difference.
void TestUserRecords::saveAndReloadKeepsEveryColumn()
{
    db = connections.useFetched();
    // A column added to or removed from the list fails here, a reminder that the assignments and
    // comparisons below must follow.
    QCOMPARE(TUser::columnNames().size(), 36);
    // The password is not among the columns read with a user; a record learns just whether there
    // is one.
    QVERIFY(!TUser::columnNames().contains(QStringLiteral("PASS_WORD")));
    TUser u;
    u.LOGIN_NAME = QStringLiteral("ZOË");
    u.EXTERNAL_ID = QStringLiteral("ext-1");
    u.setPassword(QStringLiteral("secret"));
    u.USER_ACCESS = 1;
    u.VOICETYPE = 2;
    u.RANGE_CUSTOM = true;
    u.RANGE_START = QStringLiteral("C4");
    u.RANGE_FINISH = QStringLiteral("A5");
    u.SHOW_CORRECT_FEEDBACK = false;
    u.SHOW_WELCOME_SCREEN = false;
    u.SHOW_FIRST_LOGIN_SCREEN = false;
    u.CLASS_NUM = 7;
    u.DRILL_OPTIONS_NUM = 12;
    u.FIRST_NAME = QStringLiteral("Zoë");
    u.LAST_NAME = QStringLiteral("Åberg");
    u.ADDRESS1 = QStringLiteral("a1");
    u.ADDRESS2 = QStringLiteral("a2");
    u.TOWN = QStringLiteral("t");
    u.POSTCODE = QStringLiteral("p");
    u.STATE = QStringLiteral("s");
    u.COUNTRY = QStringLiteral("c");
    u.PHONE = QStringLiteral("ph");
    u.FAX = QStringLiteral("fx");
    u.EMAIL = QStringLiteral("z@example.org");
    u.BIRTHDATE = QDate(2001, 2, 3);
    u.INSTRUMENT1 = 4;
    u.INSTRUMENT2 = 5;
    u.MUST_CHANGE_PASSWORD = true;
    u.CRM_ENTITY_ID = 77;
    u.SHOW_LICENSE = false;
    u.LICENSE_TIMESTAMP = QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5));
    u.LICENSE_IP_ADDRESS = QStringLiteral("1.2.3.4");
    u.FIRST_RESULT_TIME = QDateTime(QDate(2021, 6, 7), QTime(8, 9, 10));
    u.DISABLE_LOGIN = true;
    u.DISABLE_LOGIN_CRM = true;
    u.USE_INSTRUMENT_FOR_DRILLS = true;
    u.instrumentKeyRangeNum = 5;
    // Given out of order on purpose: the load returns the classes sorted, as 3, 7, 9. Class 7 is
    // the user's main class.
    u.setClasses({9, 7, 3}, 7);
    u.applications = {1};
    // The list is assigned directly, so the flag that makes the save write it must be set by hand.
    // setClasses() takes care of its own flag.
    u.applicationsChanged = true;
    TTaskResult r;
    QVERIFY2(u.createNew(r, db), qPrintable(r.text()));
    // Numbers for new users start at 1000000, above the small ones that other tests insert by
    // hand.
    QVERIFY(u.USER_NUM >= 1000000);
    QVERIFY(!u.isModified());
    // The typed text must not stay in memory with the record once it is stored.
    QVERIFY(u.typedPassword.isEmpty());

    TUser back;
    back.USER_NUM = u.USER_NUM;
    const bool cloud = db.connectionName() == connections.cloudConnectionName();
    // Clears the log so that the count below covers the load alone and not the statements that
    // stored the user.
    if (cloud)
        connections.server()->server()->clearStatements();
    QVERIFY2(loadUser(&back, TUserList::lpAll, r, db), qPrintable(r.text()));
    // the row and its links in one round trip
    if (cloud)
        QCOMPARE(connections.server()->server()->statements().size(), 1);
    QCOMPARE(back.LOGIN_NAME, u.LOGIN_NAME);
    QCOMPARE(back.EXTERNAL_ID, u.EXTERNAL_ID);
    // the hash is not read back: only that there is one, and it checks
    QVERIFY(back.PASS_WORD.isEmpty() && back.hasPassword());
    // The check takes the text as it is, so the test passes the upper-cased form that a
    // case-insensitive school stores.
    QVERIFY(checkUserNumberLogin(r, db, u.USER_NUM, QStringLiteral("SECRET")));
    QCOMPARE(back.USER_ACCESS, 1);
    QCOMPARE(back.VOICETYPE, 2);
    QVERIFY(back.RANGE_CUSTOM);
    QCOMPARE(back.RANGE_START, u.RANGE_START);
    QCOMPARE(back.RANGE_FINISH, u.RANGE_FINISH);
    QVERIFY(!back.SHOW_CORRECT_FEEDBACK && !back.SHOW_WELCOME_SCREEN && !back.SHOW_FIRST_LOGIN_SCREEN);
    QCOMPARE(back.CLASS_NUM, 7);
    QCOMPARE(back.DRILL_OPTIONS_NUM, 12);
    QCOMPARE(back.FIRST_NAME, u.FIRST_NAME);
    QCOMPARE(back.LAST_NAME, u.LAST_NAME);
    QCOMPARE(QStringList({back.ADDRESS1, back.ADDRESS2, back.TOWN, back.POSTCODE, back.STATE, back.COUNTRY,
                          back.PHONE, back.FAX, back.EMAIL}),
             QStringList({u.ADDRESS1, u.ADDRESS2, u.TOWN, u.POSTCODE, u.STATE, u.COUNTRY, u.PHONE, u.FAX,
                          u.EMAIL}));
    QCOMPARE(back.BIRTHDATE, u.BIRTHDATE);
    QCOMPARE(back.INSTRUMENT1, 4);
    QCOMPARE(back.INSTRUMENT2, 5);
    QVERIFY(back.MUST_CHANGE_PASSWORD);
    QCOMPARE(back.CRM_ENTITY_ID, 77);
    QVERIFY(!back.SHOW_LICENSE);
    QCOMPARE(back.LICENSE_TIMESTAMP, u.LICENSE_TIMESTAMP);
    QCOMPARE(back.LICENSE_IP_ADDRESS, u.LICENSE_IP_ADDRESS);
    QCOMPARE(back.FIRST_RESULT_TIME, u.FIRST_RESULT_TIME);
    QVERIFY(back.DISABLE_LOGIN && back.DISABLE_LOGIN_CRM && back.USE_INSTRUMENT_FOR_DRILLS);
    QCOMPARE(back.classes, QList<int>({3, 7, 9}));
    QCOMPARE(back.applications, QList<int>({1}));
    QCOMPARE(back.instrumentKeyRangeNum, 5);
    // The loaded class and access are also kept as the saved values, against which later edits can
    // be compared.
    QCOMPARE(back.savedClassNum, 7);
    QCOMPARE(back.savedAccess, 1);
    // Filling the fields from the database must not count as an edit.
    QVERIFY(!back.isModified());
}

// A user added and deleted before the first save was never in the database, so there is nothing to
// insert and nothing to delete.
void TestUserRecords::newAndDeletedWritesNothing()
{
    TUser u;
    u.USER_NUM = 1000500;
    u.LOGIN_NAME = QStringLiteral("GHOST");
    u.isNew = true;
    u.deleted = true;
    u.classes = {1};
    // The pending class link must be dropped together with the user; otherwise a link without its
    // user would be written.
    u.classesChanged = true;
    TTaskResult r;
    TSqlQuery q(db);
    QVERIFY(u.save(r, q));
    QCOMPARE(countUsers(r, db), 0);
    QVERIFY(q.exec(QStringLiteral("select count(*) from G_USER_CLASS")) && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

void TestUserRecords::linksAreRewritten()
{
    db = connections.useFetched();
    QScopedPointer<TUser> u(storeUser(QStringLiteral("KEYS")));
    TTaskResult r;
    TSqlQuery q(db);
    // Range 5 is stored first so that setting 0 further down has a row to remove. 0 stands for no
    // range.
    u->instrumentKeyRangeNum = 5;
    u->setClasses({3, 7}, 3);
    QVERIFY(u->save(r, q));
    // unchanged classes in another order mark nothing
    u->setClasses({7, 3}, 3);
    QVERIFY(!u->classesChanged && !u->isModified());
    u->instrumentKeyRangeNum = 0;
    QVERIFY(u->isModified());
    // Saving range 0 deletes the link row rather than storing a 0, as the count shows.
    QVERIFY(u->save(r, q));
    QVERIFY(q.exec(QStringLiteral("select count(*) from G_USER_INSTRUMENT_KEY_RANGE")) && q.next());
    QCOMPARE(q.value(0).toInt(), 0);

    // the lowest of several key ranges wins
    QVERIFY(q.exec(QStringLiteral("insert into G_USER_INSTRUMENT_KEY_RANGE values (%1, 12)").arg(u->USER_NUM)));
    QVERIFY(q.exec(QStringLiteral("insert into G_USER_INSTRUMENT_KEY_RANGE values (%1, 5)").arg(u->USER_NUM)));
    TUserList list;
    QVERIFY(list.load(r, db));
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.at(0)->instrumentKeyRangeNum, 5);
    // The classes survive the save that changed just the key range.
    QCOMPARE(list.at(0)->classes, QList<int>({3, 7}));
}

// A save that fails on the links must leave the record marked as changed, or the next save would
// take them for stored and lose them.
void TestUserRecords::failedLinkRewriteIsRetried()
{
    // the context variable is the connection's: on the cloud the service's own
    db = connections.useFetched();
    QScopedPointer<TUser> u(storeUser(QStringLiteral("RETRY")));
    TTaskResult r;
    TSqlQuery q(db);
    u->setClasses({4, 2}, 2);
    // From here on every insert into G_USER_CLASS on this session raises the exception of the test
    // trigger.
    QVERIFY(q.exec(QStringLiteral("select rdb$set_context('USER_SESSION', 'FAIL_LINKS', '1') from rdb$database")) && q.next());
    QVERIFY(!u->save(r, q));
    QVERIFY(!r.isOk());
    // The flag may be cleared only after the links are written.
    QVERIFY(u->classesChanged);
    // The variable lives as long as the session, so it has to be switched off for the retry and
    // for the tests that follow.
    QVERIFY(q.exec(QStringLiteral("select rdb$set_context('USER_SESSION', 'FAIL_LINKS', '0') from rdb$database")) && q.next());
    // A fresh result is used because r still holds the error of the first attempt.
    TTaskResult r2;
    QVERIFY2(u->save(r2, q), qPrintable(r2.text()));
    TUser back;
    back.USER_NUM = u->USER_NUM;
    QVERIFY(loadUser(&back, TUserList::lpAll, r2, db));
    QCOMPARE(back.classes, QList<int>({2, 4}));
    // CLASS_NUM lies in the user's own row and not in the links. It too must be stored after the
    // failed attempt.
    QCOMPARE(back.CLASS_NUM, 2);
}

void TestUserRecords::passwordIsHashedAndCheckedInDatabase()
{
    QScopedPointer<TUser> u(storeUser(QStringLiteral("anna"), 0, QStringLiteral("abc")));
    // Read from G_USER_SECRET, where the hash is kept; the column in G_USER itself reads as empty.
    const QString stored = queryRows(fx.database(), QStringLiteral("select PASS_WORD from G_USER_SECRET where USER_NUM = %1")
                                                        .arg(u->USER_NUM)).value(0);
    QVERIFY(stored.startsWith(QLatin1String("pbkdf2-sha256$")));
    QVERIFY(!stored.contains(QLatin1String("ABC")));
    // the saved record keeps no hash
    QVERIFY(u->PASS_WORD.isEmpty() && u->hasPassword());
    TTaskResult r;
    // case-insensitive school: the typed text is upper-cased before hashing
    QCOMPARE(checkUserNameLogin(r, db, QStringLiteral("ANNA"), QStringLiteral("ABC")), u->USER_NUM);
    // Three outcomes are told apart: the user's number for a match, 0 for a wrong password and a
    // negative number for an unknown login. None of them is an error, so r stays good.
    QCOMPARE(checkUserNameLogin(r, db, QStringLiteral("anna"), QStringLiteral("abd")), 0);
    QVERIFY(checkUserNameLogin(r, db, QStringLiteral("nobody"), QStringLiteral("ABC")) < 0);
    QVERIFY(r.isOk());
    QVERIFY(checkUserNumberLogin(r, db, u->USER_NUM, QStringLiteral("ABC")));
    // The check does not change case: lower-case "abc" fails although it is what was typed when
    // the user was stored. Callers must convert the text first.
    QVERIFY(!checkUserNumberLogin(r, db, u->USER_NUM, QStringLiteral("abc")));
    QVERIFY(!checkUserNumberLogin(r, db, 424242, QStringLiteral("ABC")));

    // the connection layer's check hashes with the stored salt too
    int num = 0, access = -1;
    QString first, last;
    // The return value says that the check ran, and num carries the outcome, with the same three
    // meanings as above.
    QVERIFY(TDatabase::checkLogin(r, db, QStringLiteral("ANNA"), QStringLiteral("ABC"), num, access, first, last));
    QCOMPARE(num, u->USER_NUM);
    QCOMPARE(access, 0);
    QVERIFY(TDatabase::checkLogin(r, db, QStringLiteral("ANNA"), stored, num, access, first, last));
    QCOMPARE(num, 0);   // the stored text itself is no password
    QVERIFY(TDatabase::checkLogin(r, db, QStringLiteral("NOBODY"), QStringLiteral("ABC"), num, access, first, last));
    QVERIFY(num < 0);

    // a password not in hash form never matches, not even itself
    TSqlQuery q(db);
    // Written without hashing. There is no separator in it and so no salt, and the check has
    // nothing to hash with.
    QVERIFY(q.exec(QStringLiteral("update G_USER set PASS_WORD = 'ABC' where USER_NUM = %1").arg(u->USER_NUM)));
    QCOMPARE(checkUserNameLogin(r, db, QStringLiteral("anna"), QStringLiteral("ABC")), 0);
    QVERIFY(!checkUserNumberLogin(r, db, u->USER_NUM, QStringLiteral("ABC")));
}

// Whether a user has a password, as read with a list or one user's row, is
// whether the password check finds a salt in what is stored.
void TestUserRecords::storedPasswordAsItsSalt_data()
{
    TConnectionFixture::addColumn();
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("hasPassword");
    // The salt is what stands before the last separator, and a password counts as set when the
    // salt is not empty. "a$" gives "a" and "$a$" gives "$a", both set, while "$abc" gives
    // nothing. SQL ignores trailing blanks when comparing, so the blank before the separator in "
    // $abc" equals empty text, but a tab does not. The longest values have 127 characters plus the
    // separator, which fills the 128 of the column.
    const QList<std::tuple<const char *, QString, bool>> rows{
        {"a hash", QStringLiteral("pbkdf2-sha256$60000$c2FsdA==$a2V5"), true},
        {"nothing", QStringLiteral(""), false},
        {"no separator", QStringLiteral("ABC"), false},
        {"a separator first only", QStringLiteral("$abc"), false},
        {"a separator last", QStringLiteral("a$"), true},
        {"separators first and last", QStringLiteral("$a$"), true},
        {"a blank before a separator", QStringLiteral(" $abc"), false},
        {"blanks and a separator", QStringLiteral("  $"), false},
        {"a blank and a name before a separator", QStringLiteral(" a$"), true},
        {"a tab before a separator", QStringLiteral("\t$"), true},
        {"the longest, a separator last", QString(127, QLatin1Char('a')) + QLatin1Char('$'), true},
        {"the longest, a separator first", QLatin1Char('$') + QString(127, QLatin1Char('a')), false},
        {"null where the column allows it", QString(), false}};
    for (const auto kind : {TConnectionFixture::Embedded, TConnectionFixture::Cloud})
        for (const auto &row : rows)
            TConnectionFixture::newRow(QLatin1String(std::get<0>(row)), kind) << std::get<1>(row) << std::get<2>(row);
}

void TestUserRecords::storedPasswordAsItsSalt()
{
    QFETCH(QString, stored);
    QFETCH(bool, hasPassword);
    QSqlQuery setup(fx.database());
    // an older school's column may hold NULL
    const auto notNull = qScopeGuard([&setup, &stored] {
        if (stored.isNull() && setup.exec(QStringLiteral("delete from G_USER where USER_NUM = 6100")))
            setup.exec(QStringLiteral("alter table G_USER alter PASS_WORD set not null"));
    });
    if (stored.isNull())
        QVERIFY2(setup.exec(QStringLiteral("alter table G_USER alter PASS_WORD drop not null")),
                 qPrintable(setup.lastError().text()));
    QVERIFY(setup.prepare(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, PASS_WORD) values (6100, 'PW', ?)")));
    // A null QString is bound as a typed null and an empty one as empty text, which keeps the rows
    // "nothing" and "null" apart.
    setup.addBindValue(stored.isNull() ? QVariant(QVariant::String) : QVariant(stored));
    QVERIFY2(setup.exec(), qPrintable(setup.lastError().text()));
    // The procedure's answer sets the standard that both loads below must meet. A NULL salt would
    // make the comparison unknown and give 1, so the null row also needs the procedure to return
    // empty text.
    QCOMPARE(queryRows(fx.database(), QStringLiteral("select iif(SALT = '', 0, 1) from USER_NUMBER_PASSWORD_SALT(6100)")),
             QStringList{hasPassword ? QStringLiteral("1") : QStringLiteral("0")});
    db = connections.useFetched();
    TTaskResult r;
    // A single user and a list are loaded by separate calls, so both must agree with the
    // procedure.
    TUser one;
    one.USER_NUM = 6100;
    QVERIFY2(loadUser(&one, TUserList::lpAll, r, db), qPrintable(r.text()));
    QCOMPARE(one.hasPassword(), hasPassword);
    TUserList list;
    QVERIFY2(list.load(r, db), qPrintable(r.text()));
    QVERIFY(list.findNum(6100));
    QCOMPARE(list.findNum(6100)->hasPassword(), hasPassword);
}

// A user of the database who is not its owner, granted what the build
// grants, reaches the hashes and the settings' secrets only through the
// procedures, the view and the triggers granted them.
void TestUserRecords::secretsOnlyThroughTheirProcedures_data()
{
    QTest::addColumn<QString>("statement");   // %1: the hash of "ABC" with the stored salt
    QTest::addColumn<QString>("expected");    // the rows, or "refused"
    // Reading, counting, changing and deleting in the secret tables are refused alike, even when
    // no hash would be returned.
    QTest::newRow("hashes") << "select PASS_WORD from G_USER_SECRET" << "refused";
    QTest::newRow("hashes counted") << "select count(*) from G_USER_SECRET" << "refused";
    QTest::newRow("hash written") << "update G_USER_SECRET set PASS_WORD = '' where USER_NUM = 6200" << "refused";
    QTest::newRow("hashes dropped") << "delete from G_USER_SECRET" << "refused";
    QTest::newRow("settings' secrets") << "select * from G_SETTINGS_SECRET" << "refused";
    // The row itself may be read, but its password column is empty, so just the bar follows the
    // login.
    QTest::newRow("the user's row") << "select LOGIN_NAME, PASS_WORD from G_USER where USER_NUM = 6200" << "PUPIL|";
    QTest::newRow("the settings' row") << "select ADMIN_PASSWORD_ENC, USER_AUTO_PASSWORD_ENC from G_SETTINGS" << "|";
    QTest::newRow("whether it has one")
        << "select HAS_PASSWORD from VIEW_USER_PASSWORD_SET where USER_NUM = 6200" << "1";
    // The salt may be read because a client needs it to hash the typed password. The part after
    // it, which is the hash proper, is not returned.
    QTest::newRow("the salt") << "select iif(SALT starting with 'pbkdf2-sha256$1000$', 1, 0) from "
                                 "USER_NUMBER_PASSWORD_SALT(6200)" << "1";
    // The client sends a finished hash, and the procedure answers yes or no without showing the
    // stored one.
    QTest::newRow("checked by number") << "select OK from USER_CHECK_NUMBER(6200, '%1')" << "1";
    QTest::newRow("checked by name") << "select USER_NUM from USER_CHECK_NAME('pupil', '%1')" << "6200";
    QTest::newRow("the automatic login") << "select OK from SETTINGS_AUTO_LOGIN_VALID(1)" << "1";
    QTest::newRow("the administration password") << "select OK from SETTINGS_CHECK_ADMIN_PASSWORD(1, '')" << "0";
    // A write to G_USER is allowed although the secret table is closed: a trigger moves the value
    // over. An empty expectation means that the statement succeeds and returns no rows.
    QTest::newRow("a new password written")
        << "update G_USER set PASS_WORD = 'pbkdf2-sha256$1$c2FsdA==$new' where USER_NUM = 6200" << "";
    QTest::newRow("a new user") << "insert into G_USER (USER_NUM, LOGIN_NAME, PASS_WORD) values (6201, 'NEW', "
                                   "'pbkdf2-sha256$1$c2FsdA==$new')" << "";
    QTest::newRow("a user deleted") << "delete from G_USER where USER_NUM = 6200" << "";
    QTest::newRow("a secret of the settings written")
        << "update G_SETTINGS set ADMIN_PASSWORD_ENC = 'pbkdf2-sha256$1$c2FsdA==$new'" << "";
}

// Builds a database for each row, because several statements change or delete what the others
// expect to find.
void TestUserRecords::secretsOnlyThroughTheirProcedures()
{
    QFETCH(QString, statement);
    QFETCH(QString, expected);
    // The same grants script that a build applies is run here, so a permission added there is
    // tested as well.
    QFile grants(QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/tools/grant_public.sql"));
    QVERIFY(grants.open(QIODevice::ReadOnly));
    TFirebirdFixture school;
    QVERIFY2(school.createFromProjectScripts(QString::fromUtf8(grants.readAll())), qPrintable(school.lastError()));
    const QString hash = TPasswordHash::hash(QStringLiteral("ABC"), 1000);
    // A second, different hash keeps the administration's secret and the automatic login's apart;
    // if they were swapped, the final comparison would fail.
    const QString other = TPasswordHash::hash(QStringLiteral("XYZ"), 1000);
    QSqlQuery owner(school.database());
    QVERIFY(owner.exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, PASS_WORD) values (6200, 'PUPIL', '%1')")
                           .arg(hash)));
    // The automatic login names user 6200 and holds that user's own hash, which is why its row
    // expects 1.
    QVERIFY(owner.exec(QStringLiteral("insert into G_SETTINGS (APP_NUM, SECURITY_LEVEL, USER_AUTO_NUM, "
                                      "ADMIN_PASSWORD_ENC, USER_AUTO_PASSWORD_ENC) values (1, 3, 6200, '%1', '%2')")
                           .arg(other, hash)));
    // Everything before the last separator is the prefix with the stored salt. Hashing "ABC" with
    // it gives what a client would send to the check procedures.
    const QString checked = TPasswordHash::hashWithPrefix(QStringLiteral("ABC"), hash.left(hash.lastIndexOf('$')));
    const QString name = QStringLiteral("pupil_%1").arg(QTest::currentDataTag());
    QStringList rows;
    QString refusal;
    {
        QSqlDatabase pupil = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        pupil.setDatabaseName(school.databasePath());
        // Not the owner of the tables, so this user has just the rights that the script grants.
        pupil.setUserName(QStringLiteral("PUPIL"));
        pupil.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        QVERIFY2(pupil.open(), qPrintable(pupil.lastError().text()));
        QSqlQuery q(pupil);
        // The hash is filled in for the two statements that have a place for it; arg() would warn
        // about the others.
        if (q.exec(statement.contains(QLatin1String("%1")) ? statement.arg(checked) : statement)) {
            // queryRows() executes the statement a second time, so it is called for selects alone.
            // A write runs once.
            rows = q.isSelect() ? queryRows(pupil, q.lastQuery()) : QStringList();
        } else {
            // The refusal is kept as text and judged after the connection is gone, so that the
            // connection is closed on either outcome.
            refusal = q.lastError().text();
        }
        pupil.close();
    }
    // The connection and its query went out of scope with the block. Removing a connection while a
    // copy is alive leaves that copy unusable and draws a warning.
    QSqlDatabase::removeDatabase(name);
    if (expected == QLatin1String("refused")) {
        // An error for another reason, such as a misspelled column, would not contain this text
        // and fails the row.
        QVERIFY2(refusal.contains(QLatin1String("no permission"), Qt::CaseInsensitive), qPrintable(refusal));
    } else {
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
        QCOMPARE(rows.join(QLatin1Char('\n')), expected);
    }
    // as the owner reads them: the triggers kept the written secrets in their tables
    const QStringList secrets = queryRows(school.database(), QStringLiteral(
        "select USER_NUM || '|' || PASS_WORD from G_USER_SECRET union all select 'settings|' || ADMIN_PASSWORD_ENC "
        "|| '|' || USER_AUTO_PASSWORD_ENC from G_SETTINGS_SECRET order by 1"));
    // The secrets before the statement, in the order of the query: "6200|" sorts before
    // "settings|", and a new 6201 comes between them. Rows that just read or were refused must
    // leave this list as it is.
    QStringList kept{"6200|" + hash, "settings|" + other + "|" + hash};
    const QString written = QStringLiteral("pbkdf2-sha256$1$c2FsdA==$new");
    if (QTest::currentDataTag() == QLatin1String("a new password written"))
        kept[0] = "6200|" + written;
    else if (QTest::currentDataTag() == QLatin1String("a new user"))
        kept.insert(1, "6201|" + written);
    else if (QTest::currentDataTag() == QLatin1String("a user deleted"))
        kept.removeFirst();
    else if (QTest::currentDataTag() == QLatin1String("a secret of the settings written"))
        kept[1] = "settings|" + written + "|" + hash;
    QCOMPARE(secrets, kept);
    // Whatever the statement wrote, G_USER itself must not hold a hash.
    QCOMPARE(queryRows(school.database(), QStringLiteral("select count(*) from G_USER where PASS_WORD <> ''")),
             QStringList{"0"});
}

// A save names only the columns that differ from the row as read or last
// written: what another writer changed meanwhile stays, and a save with
// nothing changed sends no update at all.
void TestUserRecords::saveWritesOnlyChangedColumns_data()
{
    TConnectionFixture::addColumn();
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("written");
    // The columns that the save should name for each change. "first name and back" expects none,
    // because values are compared at the time of the save and not counted as they are assigned.
    const QList<std::pair<const char *, QStringList>> rows{
        {"nothing", {}},
        {"first name", {QStringLiteral("FIRST_NAME")}},
        {"first name and back", {}},
        {"new password", {QStringLiteral("PASS_WORD"), QStringLiteral("MUST_CHANGE_PASSWORD")}},
        {"birth date cleared", {QStringLiteral("BIRTHDATE")}},
        {"time stamp set", {QStringLiteral("LICENSE_TIMESTAMP")}}};
    for (const auto kind : {TConnectionFixture::Embedded, TConnectionFixture::Cloud})
        for (const auto &row : rows)
            TConnectionFixture::newRow(QLatin1String(row.first), kind) << QString::fromLatin1(row.first)
                                                                        << row.second;
}

void TestUserRecords::saveWritesOnlyChangedColumns()
{
    QFETCH(QString, change);
    QFETCH(QStringList, written);
    db = connections.useFetched();
    const bool cloud = db.connectionName() == connections.cloudConnectionName();
    // a login of each row's own: the service's throttle counts the wrong
    // passwords the rows check
    static int row = 0;
    // A new login for every row and connection, since the counter keeps its value between calls.
    QScopedPointer<TUser> stored(storeUser(QStringLiteral("NARROW%1").arg(++row), 0, QStringLiteral("first1")));
    TSqlQuery q(db);
    // Known starting values, written past the record. They are why the test loads a second record,
    // u, instead of going on with stored.
    QVERIFY(q.exec(QStringLiteral("update G_USER set FIRST_NAME = 'ANN', MUST_CHANGE_PASSWORD = 1, "
                                  "BIRTHDATE = DATE '2001-02-03' where USER_NUM = %1")
                       .arg(stored->USER_NUM)));
    TTaskResult r;
    TUser u;
    u.USER_NUM = stored->USER_NUM;
    // These values are what the save compares with. The other writer's update comes after them, so
    // u still has the old address and last name.
    QVERIFY2(loadUser(&u, TUserList::lpAll, r, db), qPrintable(r.text()));
    // another writer, after the read
    QVERIFY(q.exec(QStringLiteral("update G_USER set ADDRESS1 = 'OTHER', LAST_NAME = 'WRITER' where USER_NUM = %1")
                       .arg(u.USER_NUM)));

    if (change == QLatin1String("first name")) {
        u.FIRST_NAME = QStringLiteral("BO");
    } else if (change == QLatin1String("first name and back")) {
        u.FIRST_NAME = QStringLiteral("BO");
        // ANN is the value as loaded, so nothing differs in the end.
        u.FIRST_NAME = QStringLiteral("ANN");
    } else if (change == QLatin1String("new password")) {
        u.setPassword(QStringLiteral("second2"));
        u.MUST_CHANGE_PASSWORD = false;
    } else if (change == QLatin1String("birth date cleared")) {
        u.BIRTHDATE = QDate();
    } else if (change == QLatin1String("time stamp set")) {
        u.LICENSE_TIMESTAMP = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
    }
    // Assigning a field does not set the flag, and without it the save might never reach the
    // comparison. It is also set for "nothing", to show that the flag alone writes no column.
    u.modified = true;
    // The blank after the table name keeps out updates of tables whose names merely begin with
    // G_USER.
    auto updates = [this] {
        QStringList out;
        for (const QString &sql : connections.server()->server()->statements())
            if (sql.startsWith(QLatin1String("update G_USER "), Qt::CaseInsensitive))
                out << sql;
        return out;
    };
    if (cloud)
        connections.server()->server()->clearStatements();
    QVERIFY2(u.save(r, q), qPrintable(r.text()));
    if (cloud) {
        QStringList expected;
        if (!written.isEmpty()) {
            QStringList set;
            for (const QString &column : written)
                set << QStringLiteral("%1 = :%1").arg(column);
            // The text is compared exactly, including the two blanks after "where" and the order
            // of the columns.
            expected << QStringLiteral("update G_USER set %1 where  USER_NUM = :USER_NUM").arg(set.join(", "));
        }
        QCOMPARE(updates(), expected);
    }
    // OTHER and WRITER came from the other writer. A save of the whole row would have put the old
    // empty values back.
    QCOMPARE(queryRows(db, QStringLiteral("select ADDRESS1, LAST_NAME, FIRST_NAME, BIRTHDATE, MUST_CHANGE_PASSWORD "
                                          "from G_USER where USER_NUM = %1")
                               .arg(u.USER_NUM)),
             QStringList{QStringLiteral("OTHER|WRITER|%1|%2|%3")
                             .arg(change == QLatin1String("first name") ? "BO" : "ANN",
                                  change == QLatin1String("birth date cleared") ? "NULL" : "2001-02-03",
                                  change == QLatin1String("new password") ? "0" : "1")});
    // In the other rows this is a wrong password, which shows that the stored hash was left alone.
    QCOMPARE(checkUserNumberLogin(r, db, u.USER_NUM, QStringLiteral("SECOND2")), change == QLatin1String("new password"));

    // what the save wrote is remembered: the same record again sends nothing
    QVERIFY(q.exec(QStringLiteral("update G_USER set FIRST_NAME = 'LATER' where USER_NUM = %1").arg(u.USER_NUM)));
    u.modified = true;
    if (cloud)
        connections.server()->server()->clearStatements();
    QVERIFY2(u.save(r, q), qPrintable(r.text()));
    if (cloud)
        QCOMPARE(updates(), QStringList());
    QCOMPARE(queryRows(db, QStringLiteral("select FIRST_NAME from G_USER where USER_NUM = %1").arg(u.USER_NUM)),
             QStringList{QStringLiteral("LATER")});
}

void TestUserRecords::listSaveKeepsWhatItDidNotRead()
{
    db = connections.useFetched();
    TTaskResult r;
    QScopedPointer<TUser> stored(storeUser(QStringLiteral("LISTED"), 0, QStringLiteral("first1")));
    TSqlQuery q(db);
    // ADDRESS1, PHONE and LAST_LOGIN_TIME are not loaded with a list, so a save that wrote them
    // would destroy these values.
    QVERIFY(q.exec(QStringLiteral("update G_USER set ADDRESS1 = 'kept', PHONE = '123', LAST_LOGIN_TIME = "
                                  "TIMESTAMP '2025-01-02 03:04:05' where USER_NUM = %1")
                       .arg(stored->USER_NUM)));
    // A user with no password, to check that a list can tell this apart from a password that was
    // simply not read.
    QVERIFY(q.exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (1000900, 'NOPASS')")));

    TUserList list;
    QVERIFY2(list.load(r, db), qPrintable(r.text()));
    TUser *listed = list.findNum(stored->USER_NUM);
    TUser *bare = list.findNum(1000900);
    QVERIFY(listed && bare);
    // ADDRESS1 is empty in the record although "kept" is stored: the list did not read it. The
    // same holds for the hash, whose presence alone is known.
    QVERIFY(listed->hasPassword() && listed->PASS_WORD.isEmpty() && listed->ADDRESS1.isEmpty());
    QVERIFY(!bare->hasPassword());
    // Validation relies on the presence flag. If it looked at PASS_WORD, every listed user would
    // fail here.
    QCOMPARE(bare->validationError(), QStringLiteral("Each user must have a password!"));

    // a change to a listed user writes the listed columns only: the rest and
    // the password stay as stored
    listed->FIRST_NAME = QStringLiteral("Lee");
    listed->modified = true;
    QVERIFY2(list.save(r, q), qPrintable(r.text()));
    TUser back;
    back.USER_NUM = stored->USER_NUM;
    QVERIFY(loadUser(&back, TUserList::lpAll, r, db));
    QCOMPARE(back.FIRST_NAME, QStringLiteral("Lee"));
    QCOMPARE(back.ADDRESS1 + back.PHONE, QStringLiteral("kept123"));
    QVERIFY(checkUserNumberLogin(r, db, stored->USER_NUM, QStringLiteral("FIRST1")));

    // a new password is written, and the record keeps no hash of it
    listed->setPassword(QStringLiteral("second2"));
    QVERIFY(list.save(r, q));
    QVERIFY(listed->PASS_WORD.isEmpty() && listed->hasPassword());
    QVERIFY(checkUserNumberLogin(r, db, stored->USER_NUM, QStringLiteral("SECOND2")));
    // The old password must stop working, not just the new one start.
    QVERIFY(!checkUserNumberLogin(r, db, stored->USER_NUM, QStringLiteral("FIRST1")));
    // nor the latest login, which no record holds
    QCOMPARE(queryRows(fx.database(), QStringLiteral("select ADDRESS1, extract(year from LAST_LOGIN_TIME) from G_USER "
                                                     "where USER_NUM = %1")
                                          .arg(stored->USER_NUM)),
             QStringList{QStringLiteral("kept|2025")});
}

void TestUserRecords::classesAndStaffRead()
{
    QSqlQuery setup(fx.database());
    // In each pair the first text is the start of the user's row, as number, login, access and
    // class, and the second lists the class links. The logins mix upper and lower case to test the
    // sort order.
    const QList<QPair<QString, QString>> users{{"5001, 'TEACH', 1, 9", "9"},   // staff of another class
                                               {"5002, 'own', 0, 2", "2"},     // the class asked for is its own
                                               {"5003, 'LINKED', 0, 3", "2, 3"},
                                               {"5004, 'both', 0, 3", "4, 2"}, // linked to both classes asked for
                                               {"5005, 'OTHER', 0, 3", "3"}};
    for (const auto &u : users) {
        QVERIFY(setup.exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS, CLASS_NUM) "
                                          "values (%1)").arg(u.first)));
        // The user's number is the first four characters of the text.
        const QString num = u.first.left(4);
        QVERIFY(setup.exec(QStringLiteral("insert into G_USER_APP (USER_NUM, APP_NUM) values (%1, 1)").arg(num)));
        for (const QString &c : u.second.split(QStringLiteral(", ")))
            QVERIFY(setup.exec(QStringLiteral("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (%1, %2)")
                                   .arg(num, c)));
    }
    QVERIFY(setup.exec(QStringLiteral("insert into G_USER_INSTRUMENT_KEY_RANGE (USER_NUM, INSTRUMENT_KEY_RANGE_NUM) "
                                      "values (5001, 7)")));
    db = connections.useFetched();
    TTaskResult r;
    TUserList list;
    const bool cloud = db.connectionName() == connections.cloudConnectionName();
    if (cloud)
        connections.server()->server()->clearStatements();
    // Classes 2 and 4 are asked for. TEACH comes in through access 1 although its class is 9; own,
    // LINKED and both are members. OTHER is a student of class 3 and stays out.
    QVERIFY2(list.loadClassesAndStaff(r, db, {2, 4}), qPrintable(r.text()));
    // the users with their links in one round trip
    if (cloud)
        QCOMPARE(connections.server()->server()->statements().size(), 1);
    QStringList logins;
    for (const TUser *u : list)
        logins << u->LOGIN_NAME;
    // Sorted by login without regard to case. "both" is linked to both classes asked for and must
    // still appear once.
    QCOMPARE(logins, QStringList({"both", "LINKED", "own", "TEACH"}));
    const TUser *teacher = list.findNum(5001);
    QCOMPARE(teacher->applications, QList<int>{1});
    QCOMPARE(teacher->classes, QList<int>{9});
    QCOMPARE(teacher->instrumentKeyRangeNum, 7);
    // Class 3 was not asked for but is listed: a user found through one class comes with all
    // links. Otherwise a later save could drop the others.
    QCOMPARE(list.findNum(5003)->classes, QList<int>({2, 3}));
    QCOMPARE(list.findNum(5004)->classes, QList<int>({2, 4}));
    QVERIFY(!list.isModified());
    // no class: the staff alone
    QVERIFY2(list.loadClassesAndStaff(r, db, {}), qPrintable(r.text()));
    // One user is left, which also shows that a second load replaces the earlier content instead
    // of adding to it.
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.at(0)->USER_NUM, 5001);
}

// A teacher's first view among many students, each in several classes: the
// staff and the members of the class asked for are found by index, the other
// students are not read.
void TestUserRecords::classesAndStaffReadThroughIndexes()
{
    // On the connection that also does the load, because the counters below are those of the
    // current connection.
    QSqlQuery setup(db);
    // 300 students in class 3, each with five links: class 3 and classes 10 to 13. Three more
    // users are the ones to find or near them: HEAD by access, own by its class without a link,
    // linked by a link alone.
    QVERIFY(setup.exec(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE K INTEGER; BEGIN\n"
        "  WHILE (I < 300) DO BEGIN\n"
        "    INSERT INTO G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS, CLASS_NUM) VALUES (7000 + :I, 'S' || :I, 0, 3);\n"
        "    INSERT INTO G_USER_CLASS (USER_NUM, CLASS_NUM) VALUES (7000 + :I, 3);\n"
        "    K = 10;\n"
        "    WHILE (K < 14) DO BEGIN\n"
        "      INSERT INTO G_USER_CLASS (USER_NUM, CLASS_NUM) VALUES (7000 + :I, :K);\n"
        "      K = K + 1;\n"
        "    END\n"
        "    I = I + 1;\n"
        "  END\n"
        "  INSERT INTO G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS, CLASS_NUM) VALUES (6901, 'HEAD', 3, 3);\n"
        "  INSERT INTO G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS, CLASS_NUM) VALUES (6902, 'own', 0, 2);\n"
        "  INSERT INTO G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS, CLASS_NUM) VALUES (6903, 'linked', 0, 3);\n"
        "  INSERT INTO G_USER_CLASS (USER_NUM, CLASS_NUM) VALUES (6903, 2);\n"
        "END")));
    // The number of G_USER rows that this connection has read in table order, without an index. A
    // failed query gives -1, which the check of the first value catches; on the second call it
    // gives a negative difference instead of 0.
    auto userScans = [&setup]() {
        if (!setup.exec(QStringLiteral(
                "SELECT COALESCE(SUM(s.MON$RECORD_SEQ_READS), 0) FROM MON$TABLE_STATS t "
                "JOIN MON$RECORD_STATS s ON s.MON$STAT_ID = t.MON$RECORD_STAT_ID "
                "JOIN MON$ATTACHMENTS a ON a.MON$STAT_ID = t.MON$STAT_ID "
                "WHERE a.MON$ATTACHMENT_ID = CURRENT_CONNECTION AND t.MON$TABLE_NAME = 'G_USER'"))
            || !setup.next())
            return qint64(-1);
        return setup.value(0).toLongLong();
    };
    const qint64 before = userScans();
    QVERIFY(before >= 0);
    TTaskResult r;
    TUserList list;
    QVERIFY2(list.loadClassesAndStaff(r, db, {2}), qPrintable(r.text()));
    QStringList logins;
    for (const TUser *u : list)
        logins << u->LOGIN_NAME;
    QCOMPARE(logins, QStringList({"HEAD", "linked", "own"}));
    // Reading the table in order would add its 303 rows. The difference is taken because the setup
    // itself may have caused reads.
    QCOMPARE(userScans() - before, qint64(0));
}

// A user's links read as the text of their numbers on either connection,
// NULL for none: text of the service's reply, not bytes.
void TestUserRecords::linkListIsTextOfNumbers()
{
    QSqlQuery setup(fx.database());
    QVERIFY(setup.exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (6201, 'TWO')")));
    // No links at all, so the inner select has nothing to join.
    QVERIFY(setup.exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (6202, 'NONE')")));
    QVERIFY(setup.exec(QStringLiteral("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (6201, 1000012)")));
    QVERIFY(setup.exec(QStringLiteral("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (6201, 3)")));
    db = connections.useFetched();
    TTaskResult r;
    TSqlQuery q(db);
    QVERIFY2(q.exec(r, QStringLiteral("select u.USER_NUM, (select %1 from G_USER_CLASS c where c.USER_NUM = u.USER_NUM) "
                                      "as LINKS from G_USER u where u.USER_NUM in (6201, 6202) order by 1")
                           .arg(TSqlQuery::numberListSql(QStringLiteral("c.CLASS_NUM")))),
             qPrintable(r.text()));
    // The column type is checked before the first row is fetched, and the value's type after it,
    // because code that reads the links relies on text in both.
    QCOMPARE(q.record().field(1).type(), QVariant::String);
    QVERIFY(q.next());
    QCOMPARE(q.value(1).type(), QVariant::String);
    QVector<int> links = parseIntVector(q.valueString(1));
    // The list of numbers comes in no promised order, so it is sorted before the comparison.
    std::sort(links.begin(), links.end());
    QCOMPARE(links, QVector<int>({3, 1000012}));
    QVERIFY(q.next());
    // No links give NULL and not empty text.
    QVERIFY(q.isNull(1));
    QVERIFY(!q.next());
    // next() returning false does not tell the end of the rows from a failed fetch, so this is
    // asked separately.
    QVERIFY2(q.fetchedAll(r), qPrintable(r.text()));
}

// A member of more classes than a list column holds: the load gives every
// class or fails with a database error, never a list cut short.
void TestUserRecords::longLinkListIsWholeOrAnError()
{
    QSqlQuery setup(fx.database());
    QVERIFY(setup.exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS, CLASS_NUM) "
                                      "values (6001, 'MANY', 1, 1)")));
    // 1,200 numbers of seven digits: over 9,000 characters as a list
    QVERIFY(setup.prepare(QStringLiteral("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (6001, ?)")));
    // 1,200 numbers of 7 digits make 8,400 characters, and 1,199 separators bring the list to at
    // least 9,599.
    for (int n = 1000001; n <= 1001200; ++n) {
        setup.addBindValue(n);
        QVERIFY2(setup.exec(), qPrintable(setup.lastError().text()));
    }
    db = connections.useFetched();
    // Accepts either outcome but nothing in between. A failure must carry an error text. A success
    // must have 1,200 classes with the right first and last number, so a list cut at the end is
    // caught. The record may be missing from a list, hence the test for null.
    auto wholeOrError = [](bool loaded, const TTaskResult &r, const TUser *u) {
        if (!loaded)
            return !r.isOk() && !r.text().isEmpty();
        return r.isOk() && u && u->classes.size() == 1200 && u->classes.first() == 1000001
               && u->classes.last() == 1001200;
    };
    TTaskResult r;
    TUser one;
    one.USER_NUM = 6001;
    const bool loaded = loadUser(&one, TUserList::lpAll, r, db);
    QVERIFY2(wholeOrError(loaded, r, &one), qPrintable(QStringLiteral("%1 classes: %2").arg(one.classes.size()).arg(r.text())));
    TTaskResult listed;
    TUserList list;
    // The user would be found twice over, as staff and as a member of the class asked for.
    const bool listLoaded = list.loadClassesAndStaff(listed, db, {1000001});
    QVERIFY2(wholeOrError(listLoaded, listed, list.findNum(6001)),
             qPrintable(QStringLiteral("%1 users: %2").arg(list.count()).arg(listed.text())));
}

void TestUserRecords::loginNameInUseIgnoresOwnRow()
{
    QScopedPointer<TUser> u(storeUser(QStringLiteral("BOB")));
    TTaskResult r;
    // The user's own number is passed so that saving a record under its present login is no
    // conflict. 0 is the number of no user, so in the next line nobody is excluded. Both calls
    // find BOB by "bob".
    QVERIFY(!loginNameInUse(r, db, QStringLiteral("bob"), u->USER_NUM));
    QVERIFY(loginNameInUse(r, db, QStringLiteral("bob"), 0));
    QVERIFY(r.isOk());
    QVERIFY(userExistNumber(r, db, u->USER_NUM));
    // One user is stored, so the following number is free.
    QVERIFY(!userExistNumber(r, db, u->USER_NUM + 1));
}

// Works on records in memory alone, without the database. The three logins differ just in case,
// and c is deleted from the start.
void TestUserRecords::listLookups()
{
    TUserList list;
    auto *a = new TUser;
    a->USER_NUM = 1;
    a->LOGIN_NAME = QStringLiteral("Kim");
    a->USER_ACCESS = 3;
    a->applications = {1};
    auto *b = new TUser;
    b->USER_NUM = 2;
    b->LOGIN_NAME = QStringLiteral("KIM");
    b->applications = {2};
    auto *c = new TUser;
    c->USER_NUM = 3;
    c->LOGIN_NAME = QStringLiteral("kim");
    c->deleted = true;
    list.add(a);
    list.add(b);
    list.add(c);
    // The argument is the user number of a and the result is the position of b in the list, where
    // both happen to be 1. With b deleted as well, no other user has the login and the result is
    // -1.
    QCOMPARE(list.indexOfOtherWithLogin(1), 1);
    b->deleted = true;
    QCOMPARE(list.indexOfOtherWithLogin(1), -1);
    b->deleted = false;
    // Both conditions have to hold: access 3 and the application asked for. The second call finds
    // nobody, since b has application 2 but no such access.
    QCOMPARE(list.findSystemAdministrator(1), a);
    QCOMPARE(list.findSystemAdministrator(2), nullptr);
    // The positions are the access levels 0 to 3, and -1 counts users of any application. b is the
    // one at level 0 and a the one at level 3; c is deleted and not counted. For application 2
    // just b remains.
    QCOMPARE(list.countByAccess(-1), QVector<int>({1, 0, 0, 1}));
    QCOMPARE(list.countByAccess(2), QVector<int>({1, 0, 0, 0}));
    QVERIFY(list.hasStudentFor(2));
    // a has application 1 but is not a student.
    QVERIFY(!list.hasStudentFor(1));

    // Without a first or last name the login stands alone, so that the name is never empty. With
    // names, the second argument leaves out the login in brackets and the first asks for the login
    // by itself.
    QCOMPARE(a->displayName(false, false), QStringLiteral("Kim"));
    a->FIRST_NAME = QStringLiteral("Ann");
    a->LAST_NAME = QStringLiteral("Lee");
    QCOMPARE(a->displayName(false, false), QStringLiteral("Lee, Ann (Kim)"));
    QCOMPARE(a->displayName(false, true), QStringLiteral("Lee, Ann"));
    QCOMPARE(a->displayName(true, false), QStringLiteral("Kim"));
}

// The first user has no class but the removed one, the second has another to fall back on.
void TestUserRecords::removeClassFallsBackToDefault()
{
    TUserList list;
    auto *u = new TUser;
    u->classes = {4};
    u->CLASS_NUM = 4;
    auto *v = new TUser;
    v->classes = {2, 4};
    v->CLASS_NUM = 4;
    list.add(u);
    list.add(v);
    list.removeClass(4);
    // A user must not be left without a class, so class 1 takes the place of the last one removed.
    QCOMPARE(u->classes, QList<int>({1}));
    QCOMPARE(u->CLASS_NUM, 1);
    // Both flags are needed for the next save: one for the row with CLASS_NUM, the other for the
    // links.
    QVERIFY(u->modified && u->classesChanged);
    QCOMPARE(v->classes, QList<int>({2}));
    // Class 2 is still there, so it becomes the main class rather than the default.
    QCOMPARE(v->CLASS_NUM, 2);
}

void TestUserRecords::exportWritesStudents()
{
    QScopedPointer<TUser> z(storeUser(QStringLiteral("ZOË")));
    // Set after the user was stored and saved separately, which makes the export read it from the
    // database.
    z->FIRST_NAME = QStringLiteral("Zoë");
    z->modified = true;
    TTaskResult r;
    TSqlQuery q(db);
    QVERIFY(z->save(r, q));
    QScopedPointer<TUser> t(storeUser(QStringLiteral("TEACH"), 1));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("students.csv"));
    TUserList list;
    // The result is the number of users written. The teacher has access 1 and is left out.
    QCOMPARE(list.exportText(r, db, path, 1, true), 1);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file starts directly with the header, without a byte order mark.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), QStringLiteral("LOGIN_NAME,CLASS_NAME,FIRST_NAME,LAST_NAME,EMAIL,VOICE_NAME,EXTERNAL_ID"));
    QVERIFY2(lines.value(1).startsWith(QStringLiteral("ZOË,")), qPrintable(lines.value(1)));
    QVERIFY(lines.value(1).contains(QStringLiteral("Zoë")));
    // An empty value is written as a pair of quotes, which csvRecords() reads back as an empty
    // field.
    QVERIFY(lines.value(1).contains(QStringLiteral(",\"\",")));
    QVERIFY(!QString::fromUtf8(bytes).contains(QLatin1String("pbkdf2")));

    TTaskResult bad;
    // The folders do not exist, so opening fails. The failure is -1, which keeps it apart from 0,
    // an export with no students.
    QCOMPARE(list.exportText(bad, db, dir.filePath(QStringLiteral("no/such/dir/x.csv")), 1, false), -1);
    QVERIFY(bad.text().contains(QLatin1String("Unable to open file")));
}

// The lengths that longer input is measured against. If a column changes its size in the scripts,
// the figure here has to follow.
void TestUserRecords::columnLengths()
{
    QCOMPARE(maxLoginNameChars(db), 40);
    QCOMPARE(maxFirstNameChars(db), 40);
    QCOMPARE(maxEmailChars(db), 100);
    QCOMPARE(maxExternalIdChars(db), 60);
    QCOMPARE(maxPasswordChars(db), 128);
}

// Stored values outside what the program knows read as defaults.
void TestUserRecords::badRowValues_data()
{
    QTest::addColumn<int>("access");
    QTest::addColumn<int>("voice");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("finish");
    QTest::addColumn<int>("readAccess");
    QTest::addColumn<int>("readVoice");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    // Ranges that setVoiceRange() gives for voice types 1 and 3. They are what a user without a
    // usable range of their own should get, so the rows compare with them and not with fixed
    // notes.
    const TPitchRange alto = [] {
        TPitchRange r;
        r.setVoiceRange(1);
        return r;
    }();
    const TPitchRange soprano = [] {
        TPitchRange r;
        r.setVoiceRange(3);
        return r;
    }();
    const int c4 = TPitch::fromText(QStringLiteral("C4")).midiNote();
    const int a5 = TPitch::fromText(QStringLiteral("A5")).midiNote();
    QTest::newRow("valid custom range") << 1 << 1 << "C4" << "A5" << 1 << 1 << c4 << a5;
    // The known access levels are 0 to 3. Anything outside reads as 0, the level of a student, so
    // that a damaged value cannot grant more rights.
    QTest::newRow("access above 3") << 7 << 1 << "C4" << "A5" << 0 << 1 << c4 << a5;
    QTest::newRow("negative access") << -1 << 1 << "C4" << "A5" << 0 << 1 << c4 << a5;
    // Voice 9 is unknown and reads as 3. The custom range is empty, so the range follows from the
    // replaced voice, not from the stored one.
    QTest::newRow("unknown voice") << 2 << 9 << "" << "" << 2 << 3 << soprano.low.midiNote()
                                   << soprano.high.midiNote();
    // Neither text is a note, so the range of voice 1 is used although the row says it has a
    // custom one.
    QTest::newRow("unparsable range") << 0 << 1 << "H#9" << "zz" << 0 << 1 << alto.low.midiNote()
                                      << alto.high.midiNote();
    // Both notes are valid, but A5 lies above C4, and a range whose low end is the higher note is
    // dropped as a whole rather than turned round.
    QTest::newRow("reversed range") << 0 << 1 << "A5" << "C4" << 0 << 1 << alto.low.midiNote()
                                    << alto.high.midiNote();
}

void TestUserRecords::badRowValues()
{
    QFETCH(int, access);
    QFETCH(int, voice);
    QFETCH(QString, start);
    QFETCH(QString, finish);
    QFETCH(int, readAccess);
    QFETCH(int, readVoice);
    QFETCH(int, low);
    QFETCH(int, high);
    QSqlQuery q(db);
    // RANGE_CUSTOM is 1 in every row, so a fallback to the voice's range comes from the values and
    // not from the flag. The direct insert gets past the checks of the record class.
    QVERIFY2(q.exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM, USER_ACCESS, VOICETYPE, "
                                   "RANGE_CUSTOM, RANGE_START, RANGE_FINISH) values (1000900, 'ODD', 1, %1, %2, 1, "
                                   "'%3', '%4')")
                        .arg(access)
                        .arg(voice)
                        .arg(start, finish)),
             qPrintable(q.lastError().text()));
    TUserList list;
    TTaskResult r;
    QVERIFY2(list.load(r, db), qPrintable(r.text()));
    QCOMPARE(list.count(), 1);
    const TUser *u = list.at(0);
    QCOMPARE(u->USER_ACCESS, readAccess);
    QCOMPARE(u->VOICETYPE, readVoice);
    // Compared as note numbers, which does not depend on how the notes are spelled.
    QCOMPARE(u->voiceRange().low.midiNote(), low);
    QCOMPARE(u->voiceRange().high.midiNote(), high);
}

// No widgets are used, so the test runs without a GUI application and needs no display.
QTEST_GUILESS_MAIN(TestUserRecords)
#include "tst_userrecords.moc"
