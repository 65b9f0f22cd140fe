// One full reload pass of the student home page for a student with 100
// courses and 20 tests of 5 attempts each with 6000 entry result rows, on
// an embedded Firebird database; prints the milliseconds of each load step.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>

#include "app/homedata.h"
#include "app/mainpagestudenthome.h"
#include "database/sqlquery.h"
#include "reports/reportparams.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/bench/benchreport.h"
#include "tests/support/firebirdfixture.h"
#include "widgets/forms.h"

namespace {

const int kUser = 1000001;

// Step name to its timings, filled by the overrides of TTimedSource and printed by main. It lives
// outside the source because the factory hands that object to the page, which is gone when the
// rows are printed.
QMap<QString, TBenchFigure> g_steps;

// Each override forwards to the base method by its qualified name; an unqualified call would
// dispatch back to the override and recurse without end.
class TTimedSource : public THomeDatabaseSource
{
public:
    using THomeDatabaseSource::THomeDatabaseSource;
    QSqlDatabase db;

    // Runs f once and passes its result on unchanged, so the page sees the same success or failure
    // as without timing. The time is recorded for a failed step too.
    template <typename F> bool timed(const QString &step, F f)
    {
        QElapsedTimer t;
        t.start();
        const bool ok = f();
        g_steps[step].add(t.nsecsElapsed() / 1e6);
        return ok;
    }
    bool loadCourses(TTaskResult &r, int u, int type, int number, TCourseList &into) override
    {
        // Type 0 stands for courses and any other value for tests, matching the COURSE_TYPE that
        // fill() writes. The two kinds are timed as separate steps.
        return timed(type ? QStringLiteral("tests") : QStringLiteral("courses"),
                     [&] { return THomeDatabaseSource::loadCourses(r, u, type, number, into); });
    }
    bool readEntries(TTaskResult &r, int u, int type, int number, ICourseSummaryTarget &target) override
    {
        return timed(type ? QStringLiteral("test entries") : QStringLiteral("course entries"),
                     [&] { return THomeDatabaseSource::readEntries(r, u, type, number, target); });
    }
    bool readResults(TTaskResult &r, int u, int type, ICourseSummaryTarget &target, ICourseMissingHandler *h) override
    {
        return timed(type ? QStringLiteral("test results") : QStringLiteral("course results"),
                     [&] { return THomeDatabaseSource::readResults(r, u, type, target, h); });
    }
    bool readActivity(TTaskResult &r, int u, int count, QList<THomeActivityEntry> &rows) override
    {
        return timed(QStringLiteral("activity"), [&] { return THomeDatabaseSource::readActivity(r, u, count, rows); });
    }
    bool readPracticeTopics(TTaskResult &r, const THomePracticeFilter &f, QList<THomePracticeRow> &rows) override
    {
        return timed(QStringLiteral("practice topics"), [&] { return THomeDatabaseSource::readPracticeTopics(r, f, rows); });
    }
    bool readPracticeLevels(TTaskResult &r, const THomePracticeFilter &f, QList<THomePracticeRow> &rows) override
    {
        return timed(QStringLiteral("practice levels"), [&] { return THomeDatabaseSource::readPracticeLevels(r, f, rows); });
    }
};

// Gives the page the fixture's connection through database(); db has to be assigned before a page
// is built on the session.
class TFixtureSession : public TAppSession
{
public:
    QSqlDatabase db;
    QSqlDatabase &database() override { return db; }
};

// Reports a failing statement on stderr and returns false, so the && chains and loop conditions in
// fill() stop at the first error.
bool run(QSqlQuery &q, const QString &sql)
{
    if (q.exec(sql))
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
}

// Writes all rows in one transaction. Once ok turns false no further statement runs, and the
// commit is not reached.
bool fill(QSqlDatabase db)
{
    QSqlQuery q(db);
    db.transaction();
    bool ok = run(q, QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (%1, 'BENCH')").arg(kUser))
              && run(q, QStringLiteral("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (%1, 1)").arg(kUser))
              // Only the bench's own courses: the supplied ones leave the class.
              && run(q, QStringLiteral("delete from G_COURSE_CLASS where COURSE_NUM < 1000000"));
    // Numbers 1000000 to 1000099 become courses and 1000100 to 1000119 tests. With 5 attempts of
    // 10 entries each, the 120 together give the 6000 result rows.
    for (int i = 0; ok && i < 120; ++i) {
        const int num = 1000000 + i;
        const bool test = i >= 100;
        // Every third course has an empty group name and the others share one per ten: i = 25
        // gives Group 2, i = 27 none.
        ok = run(q, QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, GROUP_NAME, RETAKE) "
                                   "values (%1, %2, 1, 'Course %1', '%3', 6)")
                        .arg(num).arg(test ? 1 : 0).arg(i % 3 ? QStringLiteral("Group %1").arg(i / 10) : QString()))
             && run(q, QStringLiteral("insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (%1, 1)").arg(num));
        // A quarter of the courses get a time slot, with the day kept within 1 to 7: i = 8 gives
        // day 2.
        if (ok && i % 4 == 0)
            ok = run(q, QStringLiteral("insert into G_COURSE_TIMESLOT (COURSE_NUM, TIMESLOT_SEQ, TIMESLOT_TYPE, DAY_OF_WEEK) "
                                       "values (%1, 1, 2, %2)").arg(num).arg(i % 7 + 1));
        for (int e = 1; ok && e <= 10; ++e)
            ok = run(q, QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, TIME_LIMIT_SECS) values (%1, %2, 60)")
                            .arg(num).arg(e));
        // The column name is filled in first, then num serves both as COURSE_USER_NUM and as the
        // course or test number. The attempt and result rows below can therefore use num as their
        // key.
        if (ok)
            ok = run(q, QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, %1, LAST_ATTEMPT_NUM) "
                                       "values (%2, %3, %2, 5)")
                            .arg(test ? QStringLiteral("TEST_NUM") : QStringLiteral("COURSE_NUM"))
                            .arg(num)
                            .arg(kUser));
        for (int a = 1; ok && a <= 5; ++a) {
            // The attempt number doubles as the day of the month behind a fixed 0, which holds
            // only while attempts stay below 10. The 600000 ms equal ten entries of 60000 ms.
            ok = run(q, QStringLiteral("insert into G_COURSE_ATTEMPT_TIME (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, "
                                       "ATTEMPT_STARTED, TIME_SPENT_MSECS) values (%1, %2, '2026-03-0%2 10:00', 600000)")
                            .arg(num).arg(a));
            // The last entry of attempts 1 to 4 gets ENTRY_ACTION 4; all other rows, including the
            // whole fifth attempt, get 0.
            for (int e = 1; ok && e <= 10; ++e)
                ok = run(q, QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, "
                                           "ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED, DRILL_CORRECT, COMPLEX_EXPECTED, "
                                           "COMPLEX_CORRECT, TIME_SPENT_MSECS, ENTRY_ACTION) values (%1, %2, %3, 1, 5, 4, "
                                           "10, 8, 60000, %4)")
                                .arg(num).arg(a).arg(e).arg(e == 10 && a < 5 ? 4 : 0));
        }
    }
    return ok && db.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TFirebirdFixture fx;
    if (!fx.createFromProjectScripts() || !fill(fx.database())) {
        printBenchSkipped(QStringLiteral("home reload"), QStringLiteral("fixture: ") + fx.lastError());
        return 0;
    }
    // Matches the APP_NUM of the courses inserted by fill().
    programSettings()->setAppNum(1);
    TTaskResult loaded;
    if (!reportTypes.load(loaded, fx.database())) {
        printBenchSkipped(QStringLiteral("home reload"), QStringLiteral("report types: ") + loaded.text());
        return 0;
    }
    // Nobody is there to press a button, so message boxes go to stderr and are answered with Ok.
    setMessageBoxHook([](const TMessageBoxRecord &r) {
        std::fprintf(stderr, "box: %s %s\n", qPrintable(r.text), qPrintable(r.details));
        return QMessageBox::Ok;
    });
    TFixtureSession session;
    session.db = fx.database();
    TUser user;
    user.USER_NUM = kUser;
    session.setCurrentUser(user, false);
    // Has to be set before the page is constructed, or its first load would not go through the
    // timed source.
    TMainPageStudentHome::setDataSourceFactory([&fx](TAppSession *s) {
        auto *source = new TTimedSource(fx.database(), 1, s->countryCode());
        source->db = fx.database();
        return source;
    });

    TBenchFigure pass;
    const int runs = 5;
    {
        // The constructor counts as the first pass, so that sample includes building the widgets.
        // The inner scope destroys the page before the results are printed.
        QElapsedTimer t;
        t.start();
        TMainPageStudentHome page(60, &session);
        pass.add(t.nsecsElapsed() / 1e6);
        // Wrong counts end with exit code 1, unlike the fixture problems above, which count as
        // skipped and return 0.
        if (page.courseList().count() != 100 || page.testList().count() != 20) {
            printBenchSkipped(QStringLiteral("home reload"), QStringLiteral("fixture courses not loaded: %1 courses, %2 tests").arg(page.courseList().count()).arg(page.testList().count()));
            return 1;
        }
        // Starts at 1 because construction was pass 0. The time is taken as soon as trigger()
        // returns, so only work done within that call is counted.
        for (int i = 1; i < runs; ++i) {
            t.restart();
            page.refreshAction()->trigger();
            pass.add(t.nsecsElapsed() / 1e6);
        }
    }
    for (auto it = g_steps.constBegin(); it != g_steps.constEnd(); ++it)
        printBenchRow(QStringLiteral("home reload: ") + it.key(), it.value(), TBenchFigure(), "ms", QString(), 2);
    printBenchRow(QStringLiteral("home reload: whole pass (100 courses, 20 tests, 5 attempts, 6000 rows)"), pass,
                  TBenchFigure(), "ms", QStringLiteral("< 1000 ms"), 1);
    // The median of five passes keeps one slow pass, such as the first, from deciding the exit
    // code.
    return pass.median() < 1000 ? 0 : 1;
}
