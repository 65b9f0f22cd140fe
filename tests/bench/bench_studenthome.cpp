// One full reload pass of the student home page for a student with 100
// courses and 20 tests of 5 attempts each and 5000 course result rows, on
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
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/bench/benchreport.h"
#include "tests/support/firebirdfixture.h"
#include "widgets/forms.h"

namespace {

const int kUser = 1000001;

const char *const kDdl =
    "CREATE TABLE T_BENCH_COURSE_RESULTS (COURSE_NUM INTEGER, COURSE_ATTEMPT_NUM INTEGER, ATTEMPT_COMPLETED SMALLINT, "
    "COURSE_ENTRY_NUM INTEGER, COMPLEX_CORRECT INTEGER, COMPLEX_TOTAL INTEGER, CORRECT INTEGER, ATTEMPTED INTEGER, "
    "ENTRY_COMPLETED SMALLINT);\n"
    "CREATE TABLE T_BENCH_TEST_RESULTS (TEST_NUM INTEGER, ATTEMPT_NUM INTEGER, ATTEMPT_RESULT INTEGER, ENTRY_NUM INTEGER, "
    "COMPLEX_CORRECT INTEGER, COMPLEX_TOTAL INTEGER, COMPLEX_MARKS INTEGER, CORRECT INTEGER, ATTEMPTED INTEGER, "
    "CORRECT_MARKS INTEGER, ENTRY_TIME_SPENT_SECONDS INTEGER, ENTRY_COMPLETED SMALLINT);\n";

QMap<QString, TBenchFigure> g_steps;

class TTimedSource : public THomeDatabaseSource
{
public:
    using THomeDatabaseSource::THomeDatabaseSource;
    QSqlDatabase db;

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
        return timed(type ? QStringLiteral("tests") : QStringLiteral("courses"),
                     [&] { return THomeDatabaseSource::loadCourses(r, u, type, number, into); });
    }
    bool readEntries(TTaskResult &r, int u, int type, ICourseSummaryTarget &target) override
    {
        return timed(type ? QStringLiteral("test entries") : QStringLiteral("course entries"),
                     [&] { return THomeDatabaseSource::readEntries(r, u, type, target); });
    }
    bool readResults(TTaskResult &r, int, int type, ICourseSummaryTarget &target, ICourseMissingHandler *h) override
    {
        return timed(type ? QStringLiteral("test results") : QStringLiteral("course results"), [&] {
            TSqlQuery q(db);
            if (!q.exec(r, type ? QStringLiteral("select * from T_BENCH_TEST_RESULTS")
                                : QStringLiteral("select * from T_BENCH_COURSE_RESULTS")))
                return false;
            return type ? readTestResults(r, q, target, h) : readCourseResults(r, q, target, h);
        });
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

class TFixtureSession : public TAppSession
{
public:
    QSqlDatabase db;
    QSqlDatabase &database() override { return db; }
};

bool run(QSqlQuery &q, const QString &sql)
{
    if (q.exec(sql))
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
}

bool fill(QSqlDatabase db)
{
    QSqlQuery q(db);
    db.transaction();
    bool ok = run(q, QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (%1, 'BENCH')").arg(kUser))
              && run(q, QStringLiteral("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (%1, 1)").arg(kUser));
    for (int i = 0; ok && i < 120; ++i) {
        const int num = 1000000 + i;
        const bool test = i >= 100;
        ok = run(q, QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, GROUP_NAME, RETAKE) "
                                   "values (%1, %2, 1, 'Course %1', '%3', 6)")
                        .arg(num).arg(test ? 1 : 0).arg(i % 3 ? QStringLiteral("Group %1").arg(i / 10) : QString()))
             && run(q, QStringLiteral("insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (%1, 1)").arg(num));
        if (ok && i % 4 == 0)
            ok = run(q, QStringLiteral("insert into G_COURSE_TIMESLOT (COURSE_NUM, TIMESLOT_SEQ, TIMESLOT_TYPE, DAY_OF_WEEK) "
                                       "values (%1, 1, 2, %2)").arg(num).arg(i % 7 + 1));
        for (int e = 1; ok && e <= 10; ++e)
            ok = run(q, QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, TIME_LIMIT_SECS) values (%1, %2, 60)")
                            .arg(num).arg(e));
        for (int a = 1; ok && a <= 5; ++a) {
            for (int e = 1; ok && e <= 10; ++e) {
                ok = test ? run(q, QStringLiteral("insert into T_BENCH_TEST_RESULTS values (%1, %2, 1, %3, 3, 4, 5, 6, 7, 8, 9, 1)")
                                       .arg(num).arg(a).arg(e))
                          : run(q, QStringLiteral("insert into T_BENCH_COURSE_RESULTS values (%1, %2, 1, %3, 3, 4, 5, 6, 1)")
                                       .arg(num).arg(a).arg(e));
            }
        }
    }
    return ok && db.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TFirebirdFixture fx;
    if (!fx.createFromProjectScripts(QString::fromLatin1(kDdl)) || !fill(fx.database())) {
        printBenchSkipped(QStringLiteral("home reload"), QStringLiteral("fixture: ") + fx.lastError());
        return 0;
    }
    programSettings()->setAppNum(1);
    setMessageBoxHook([](const TMessageBoxRecord &r) {
        std::fprintf(stderr, "box: %s %s\n", qPrintable(r.text), qPrintable(r.details));
        return QMessageBox::Ok;
    });
    TFixtureSession session;
    session.db = fx.database();
    TUser user;
    user.USER_NUM = kUser;
    session.setCurrentUser(user, false);
    TMainPageStudentHome::setDataSourceFactory([&fx](TAppSession *s) {
        auto *source = new TTimedSource(fx.database(), 1, s->countryCode());
        source->db = fx.database();
        return source;
    });

    TBenchFigure pass;
    const int runs = 5;
    {
        QElapsedTimer t;
        t.start();
        TMainPageStudentHome page(60, &session);
        pass.add(t.nsecsElapsed() / 1e6);
        if (page.courseList().count() != 100 || page.testList().count() != 20) {
            printBenchSkipped(QStringLiteral("home reload"), QStringLiteral("fixture courses not loaded"));
            return 1;
        }
        for (int i = 1; i < runs; ++i) {
            t.restart();
            page.refreshAction()->trigger();
            pass.add(t.nsecsElapsed() / 1e6);
        }
    }
    for (auto it = g_steps.constBegin(); it != g_steps.constEnd(); ++it)
        printBenchRow(QStringLiteral("home reload: ") + it.key(), it.value(), TBenchFigure(), "ms", QString(), 2);
    printBenchRow(QStringLiteral("home reload: whole pass (100 courses, 20 tests, 5 attempts, 5000 rows)"), pass,
                  TBenchFigure(), "ms", QStringLiteral("< 1000 ms"), 1);
    return pass.median() < 1000 ? 0 : 1;
}
