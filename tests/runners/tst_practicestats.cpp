/*
 * Runs writePracticeStats against a Firebird database built from the project scripts and checks
 * both the rows it leaves and the TUser it updates. The database and its one user are made once;
 * before each test the statistics, asked questions, progress and first result time are emptied and
 * a clock that reads the member now is installed. A test builds its input with stats(), writes it,
 * then compares text from rows(), where columns are joined by '|'. Since levelStart is counted
 * back from now, a test that wants another time must set now before it calls stats().
 */
#include <QtTest>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "core/taskresult.h"
#include "runners/practicestats.h"
#include "tests/support/firebirdfixture.h"
#include "users/user.h"

namespace {
// Statements on G_STATS fail while the session variable FAIL_STATS is set.
const char *const kFailingStats =
    "CREATE EXCEPTION E_TEST_STATS 'statistics refused';\n"
    "SET TERM ^ ;\n"
    "CREATE TRIGGER T_TEST_STATS FOR G_STATS BEFORE INSERT OR UPDATE AS BEGIN\n"
    "  IF (RDB$GET_CONTEXT('USER_SESSION', 'FAIL_STATS') = '1') THEN EXCEPTION E_TEST_STATS;\n"
    "END^\n"
    "SET TERM ; ^\n";

const int kUser = 1000100;
}

class TestPracticeStats : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sameDayAddsToTheRow();
    void runWithoutAnswersWritesOnlyProgress();
    void questionAskedTwiceIsOneRow();
    void failingInsertKeepsNothing();
    void clockSetBackCountsNoTime();
    void practiceAcrossMidnightIsDatedAtWriting();

private:
    QStringList rows(const QString &sql);
    // QVERIFY2 returns from this helper only, so after a failed statement the test is marked
    // failed but the caller's next lines still run.
    void exec(const QString &sql)
    {
        QSqlQuery q(db);
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + QLatin1Char(' ') + sql));
    }
    TPracticeStats stats(int attempts, int correct, qint64 msecs);

    TFirebirdFixture fx;
    QSqlDatabase db;
    TUser user;
    // The clock lambda reads this at each call, so assigning it moves the time writePracticeStats
    // sees.
    QDateTime now;
};

void TestPracticeStats::initTestCase()
{
    // The trigger is created along with the schema but stays idle until a test sets FAIL_STATS to
    // '1'.
    QVERIFY2(fx.createFromProjectScripts(QString::fromLatin1(kFailingStats)), qPrintable(fx.lastError()));
    db = fx.database();
    exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (%1, 'student')").arg(kUser));
}

void TestPracticeStats::init()
{
    exec(QStringLiteral("delete from G_STATS"));
    exec(QStringLiteral("delete from G_STATS_QUESTION"));
    exec(QStringLiteral("delete from G_PROGRESS"));
    exec(QStringLiteral("update G_USER set FIRST_RESULT_TIME = NULL where USER_NUM = %1").arg(kUser));
    // A new object drops the first result time and progress kept in memory, which must match the
    // emptied tables.
    user = TUser();
    user.USER_NUM = kUser;
    now = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
    setPracticeClock([this] { return now; });
}

void TestPracticeStats::cleanup()
{
    // Drops the lambda, which holds this.
    setPracticeClock(nullptr);
}

QStringList TestPracticeStats::rows(const QString &sql)
{
    return queryRows(db, sql);
}

// Places the start of the level msecs before now: 60000 at 10:00 gives 09:59:00, and the write
// then stores 60000. Questions and expected answers share one number, and the incorrect ones are
// the difference, so 3 and 2 give 1.
TPracticeStats TestPracticeStats::stats(int attempts, int correct, qint64 msecs)
{
    TPracticeStats s;
    s.levelDefNum = 5001;
    s.topicNum = 201;
    s.syllabusNum = 15;
    s.levelStart = now.addMSecs(-msecs);
    s.tally.questionsAnswered = attempts;
    s.tally.questionsCorrect = correct;
    s.tally.answersExpected = attempts;
    s.tally.answersCorrect = correct;
    s.tally.answersIncorrect = attempts - correct;
    return s;
}

// The second write adds to the row of the day: 3+5 attempts, 2+5 correct, 1+0 incorrect and
// 60000+1000 ms give 8|7|1|61000.
void TestPracticeStats::sameDayAddsToTheRow()
{
    TTaskResult r;
    bool written = false;
    QVERIFY2(writePracticeStats(r, db, user, stats(3, 2, 60000), &written), qPrintable(r.text()));
    QVERIFY(written);
    QCOMPARE(rows("select STATS_DATE, PRAC_ATTEMPTED, PRAC_CORRECT, COMPLEX_EXPECTED, COMPLEX_CORRECT, "
                  "COMPLEX_INCORRECT, TIME_SPENT_MSECS from G_STATS"),
             QStringList{"2026-03-02|3|2|3|2|1|60000"});
    QCOMPARE(user.FIRST_RESULT_TIME, now);
    const QDateTime first = now;
    // Still the same date, but another hour, so an overwritten first result time would show as 11
    // instead of 10.
    now = now.addSecs(3600);
    QVERIFY2(writePracticeStats(r, db, user, stats(5, 5, 1000), &written), qPrintable(r.text()));
    QCOMPARE(rows("select PRAC_ATTEMPTED, PRAC_CORRECT, COMPLEX_INCORRECT, TIME_SPENT_MSECS from G_STATS"),
             QStringList{"8|7|1|61000"});
    QCOMPARE(user.FIRST_RESULT_TIME, first);
    QCOMPARE(rows(QStringLiteral("select extract(hour from FIRST_RESULT_TIME) from G_USER where USER_NUM = %1").arg(kUser)),
             QStringList{"10"});
    QCOMPARE(rows("select USER_NUM, TOPIC_NUM, SYLLABUS_NUM, LEVEL_DEF_NUM from G_PROGRESS"),
             QStringList{QString::number(kUser) + "|201|15|5001"});
    QCOMPARE(user.progressLevel(15, 201), 5001);
}

void TestPracticeStats::runWithoutAnswersWritesOnlyProgress()
{
    TTaskResult r;
    // Starts as true so that the check below proves the call itself sets it to false.
    bool written = true;
    TPracticeStats s = stats(0, 0, 5000);
    // A question that was asked but not answered must leave no row either.
    s.askedQuestions = {77};
    QVERIFY2(writePracticeStats(r, db, user, s, &written), qPrintable(r.text()));
    QVERIFY(!written);
    QCOMPARE(rows("select count(*) from G_STATS"), QStringList{"0"});
    QCOMPARE(rows("select count(*) from G_STATS_QUESTION"), QStringList{"0"});
    QCOMPARE(rows("select LEVEL_DEF_NUM from G_PROGRESS"), QStringList{"5001"});
    QVERIFY(user.FIRST_RESULT_TIME.isNull());
}

void TestPracticeStats::questionAskedTwiceIsOneRow()
{
    TTaskResult r;
    TPracticeStats s = stats(2, 1, 10);
    // Question 41 repeats inside the list, and the whole list is written twice, so duplicates are
    // met both within one write and against stored rows.
    s.askedQuestions = {41, 42, 41};
    QVERIFY2(writePracticeStats(r, db, user, s), qPrintable(r.text()));
    QVERIFY2(writePracticeStats(r, db, user, s), qPrintable(r.text()));
    QCOMPARE(rows("select QUESTION_NUM from G_STATS_QUESTION order by 1"), (QStringList{"41", "42"}));
}

void TestPracticeStats::failingInsertKeepsNothing()
{
    // Memory and table both start at 4000, while stats() carries level 5001; any part of the
    // failed write that survived would show as 5001.
    user.progress[15][201] = 4000;
    exec(QStringLiteral("insert into G_PROGRESS values (%1, 201, 15, 4000)").arg(kUser));
    QSqlQuery q(db);
    // The variable belongs to the connection, so it is set through the same db the write uses. The
    // function runs as the row is fetched, which is why next() is part of the step.
    QVERIFY(q.exec(QStringLiteral("select rdb$set_context('USER_SESSION', 'FAIL_STATS', '1') from rdb$database")) && q.next());
    TTaskResult r;
    TPracticeStats s = stats(4, 4, 10);
    s.askedQuestions = {41};
    QVERIFY(!writePracticeStats(r, db, user, s));
    // Cleared before the checks, since later writes on this connection would otherwise be refused
    // too.
    QVERIFY(q.exec(QStringLiteral("select rdb$set_context('USER_SESSION', 'FAIL_STATS', null) from rdb$database")) && q.next());
    QVERIFY(r.text().contains(QStringLiteral("statistics refused")));
    QCOMPARE(rows("select count(*) from G_STATS"), QStringList{"0"});
    QCOMPARE(rows("select count(*) from G_STATS_QUESTION"), QStringList{"0"});
    QCOMPARE(rows("select LEVEL_DEF_NUM from G_PROGRESS"), QStringList{"4000"});
    QCOMPARE(rows(QStringLiteral("select FIRST_RESULT_TIME from G_USER where USER_NUM = %1").arg(kUser)),
             QStringList{"NULL"});
    // Memory agrees with the database, so the next write records the time.
    QVERIFY(user.FIRST_RESULT_TIME.isNull());
    QCOMPARE(user.progressLevel(15, 201), 4000);
    r.clear();
    QVERIFY2(writePracticeStats(r, db, user, s), qPrintable(r.text()));
    QCOMPARE(user.FIRST_RESULT_TIME, now);
    QCOMPARE(rows("select count(*) from G_STATS"), QStringList{"1"});
}

void TestPracticeStats::clockSetBackCountsNoTime()
{
    TTaskResult r;
    TPracticeStats s = stats(1, 1, 0);
    // Start minus now would give -120000 ms; the stored time must be 0, not negative.
    s.levelStart = now.addSecs(120);  // the clock was put back during practice
    QVERIFY2(writePracticeStats(r, db, user, s), qPrintable(r.text()));
    QCOMPARE(rows("select TIME_SPENT_MSECS from G_STATS"), QStringList{"0"});
}

void TestPracticeStats::practiceAcrossMidnightIsDatedAtWriting()
{
    TTaskResult r;
    // Twenty minutes back from 00:05 is 23:45 on 2 March. The row takes the date of the write and
    // the whole 1200000 ms; nothing is split between the two days.
    now = QDateTime(QDate(2026, 3, 3), QTime(0, 5));
    QVERIFY2(writePracticeStats(r, db, user, stats(2, 2, 20 * 60 * 1000)), qPrintable(r.text()));
    QCOMPARE(rows("select STATS_DATE, TIME_SPENT_MSECS from G_STATS"), QStringList{"2026-03-03|1200000"});
}

QTEST_GUILESS_MAIN(TestPracticeStats)
#include "tst_practicestats.moc"
