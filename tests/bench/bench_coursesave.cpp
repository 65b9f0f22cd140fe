// Course answer saves: every scored answer of a course or test rewrites its
// entry row, question slots, attempt time and course row in one transaction.
// 200 saves on embedded Firebird; the median and the 95th percentile of one.
#include "tests/bench/benchreport.h"

#include "core/clock.h"
#include "core/taskresult.h"
#include "courses/courseentry.h"
#include "courses/courselist.h"
#include "runners/courserunnerstate.h"
#include "tests/support/firebirdfixture.h"
#include "users/user.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// These numbers tie the inserted rows to the objects built in main(), so both sides must use them.
const int kUser = 1000100;
const int kCourse = 950001;
// At ten questions an attempt this makes 20 attempts, with saves of one to ten questions equally
// frequent.
const int kSaves = 200;
// Questions of an entry: each attempt writes up to this many slots.
const int kQuestions = 10;
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString figure = QStringLiteral("Course answer save, ms (200 saves of 10-question entries, median / 95th percentile)");
    TFirebirdFixture fx;
    if (!fx.createFromProjectScripts()) {
        printBenchSkipped(figure, QStringLiteral("no test database: ") + fx.lastError());
        return 0;
    }
    QSqlDatabase db = fx.database();
    QSqlQuery setup(db);
    if (!setup.exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (%1, 'student')").arg(kUser))
        || !setup.exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, COURSE_NAME, TIME_LIMIT) "
                                      "values (%1, 1, 'Bench', 600)")
                           .arg(kCourse))) {
        printBenchSkipped(figure, setup.lastError().text());
        return 0;
    }
    auto *course = new TCourse;
    course->COURSE_NUM = kCourse;
    course->COURSE_TYPE = 1;
    course->TIME_LIMIT = 600;
    auto *entry = new TCourseEntry;
    entry->COURSE_NUM = kCourse;
    entry->ENTRY_NUM = 1;
    entry->setEntryType(TCourseEntry::ekLibraryDrill);
    entry->ensureDrill()->QUESTIONS = kQuestions;
    course->entries.add(entry);
    QSharedPointer<TUser> user(new TUser);
    user->USER_NUM = kUser;
    TCourseRunnerState state(nullptr, nullptr);
    // The connection, user and course are set before loadUserRestart(), and currentEntry is used
    // only after that has succeeded.
    state.setConnection(db, user);
    state.setCourse(course);
    if (!state.loadUserRestart()) {
        printBenchSkipped(figure, state.taskResult.text());
        return 0;
    }
    state.attemptNum = 1;
    // The attempt number is held by both the state and the entry; they are kept equal here and at
    // each new attempt.
    state.entryAttemptNum = state.currentEntry->entryAttemptNum = 1;
    state.stampStartTimes();
    TBenchFigure saves;
    QElapsedTimer timer;
    for (int i = 0; i < kSaves; ++i) {
        // Save 0 belongs to the attempt set up above; i = 10 opens attempt 2 and i = 190 attempt
        // 20. Tally and question list start empty again, so neither grows past ten questions.
        if (i % kQuestions == 0 && i > 0) {
            // The next attempt of the entry.
            state.entryAttemptNum = ++state.currentEntry->entryAttemptNum;
            state.currentEntry->resetTally();
            state.currentEntry->contentQuestions.clear();
        }
        // One more question, answered correctly with its single expected answer, so the five
        // counters rise together.
        TScoreTally &t = state.currentEntry->tally;
        ++t.questionsAsked;
        ++t.questionsAnswered;
        ++t.questionsCorrect;
        ++t.answersExpected;
        ++t.answersCorrect;
        // Numbers 5000 to 5199, no two alike.
        state.currentEntry->contentQuestions.append(5000 + i);
        // Started after the bookkeeping, so only saveResults() is timed.
        timer.start();
        if (!state.saveResults(0)) {
            printBenchSkipped(figure, state.taskResult.text());
            return 0;
        }
        // Nanoseconds to milliseconds: 12,500,000 becomes 12.5.
        saves.add(double(timer.nsecsElapsed()) / 1e6);
    }
    const QString ours = QStringLiteral("%1 / %2 ms")
                             .arg(saves.median(), 0, 'f', 2)
                             .arg(saves.percentile(0.95), 0, 'f', 2);
    printBenchRow(figure + QStringLiteral(" [embedded]"), ours, QStringLiteral("-"), QStringLiteral("-"),
                  QStringLiteral("< 50 ms"));
    printBenchSkipped(figure + QStringLiteral(" [stand-in cloud service]"),
                      QStringLiteral("not measured yet"));
    // The 95th percentile decides, not the median: exactly 50 ms already fails.
    return saves.percentile(0.95) < 50 ? 0 : 1;
}
