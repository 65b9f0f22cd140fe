// Practice writes: 100 answers stored through the practice statistics on
// embedded Firebird, one transaction each, beside the floor of one bare
// single-row statement and commit per answer on the same database.
#include "tests/bench/benchreport.h"

#include "core/taskresult.h"
#include "runners/practicestats.h"
#include "tests/support/firebirdfixture.h"
#include "users/user.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cstdio>

namespace {
const int kUser = 1000100;
const int kAnswers = 100;

// Builds the answer from i alone, so each run stores the same 100 answers in the same order. The
// tally keeps correct plus incorrect equal to the one answer expected.
TPracticeStats oneAnswer(const QDateTime &now, int i)
{
    TPracticeStats s;
    s.levelDefNum = 5001;
    s.topicNum = 201;
    s.syllabusNum = 15;
    s.levelStart = now.addMSecs(-2000);
    s.tally.questionsAnswered = 1;
    // Each third answer is wrong: i = 0, 3, up to 99 give 34 wrong and 66 right.
    s.tally.questionsCorrect = i % 3 ? 1 : 0;
    s.tally.answersExpected = 1;
    s.tally.answersCorrect = s.tally.questionsCorrect;
    s.tally.answersIncorrect = 1 - s.tally.questionsCorrect;
    // Question numbers cycle from 1 to 10: i = 9 gives 10, i = 10 gives 1 again.
    s.askedQuestions = {i % 10 + 1};
    return s;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString figure = QStringLiteral("Practice writes, ms an answer (100 answers)");
    TFirebirdFixture fx;
    if (!fx.createFromProjectScripts()) {
        printBenchSkipped(figure, QStringLiteral("no test database: ") + fx.lastError());
        return 0;
    }
    QSqlDatabase db = fx.database();
    QSqlQuery setup(db);
    // The user whose USER_NUM both loops write under.
    if (!setup.exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (%1, 'student')").arg(kUser))) {
        printBenchSkipped(figure, setup.lastError().text());
        return 0;
    }
    const QDateTime now = QDateTime::currentDateTime();
    // The clock stands still at the instant the answers are counted from, so the start of a level
    // stays two seconds back however long the runs take.
    setPracticeClock([now] { return now; });

    TBenchFigure ours, peer;
    for (int run = 0; run < 5; ++run) {
        TUser user;
        user.USER_NUM = kUser;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kAnswers; ++i) {
            TTaskResult result;
            if (!writePracticeStats(result, db, user, oneAnswer(now, i))) {
                printBenchSkipped(figure, result.text());
                return 0;
            }
        }
        // Nanoseconds of the whole loop to milliseconds an answer: 250,000,000 ns over 100 answers
        // is 2.5 ms.
        ours.add(double(timer.nsecsElapsed()) / 1e6 / kAnswers);

        timer.restart();
        for (int i = 0; i < kAnswers; ++i) {
            // Transaction, prepare, execution and commit are all inside the timing and repeated
            // for each answer.
            db.transaction();
            QSqlQuery q(db);
            q.prepare(QStringLiteral("update or insert into G_PROGRESS (USER_NUM, TOPIC_NUM, SYLLABUS_NUM, "
                                     "LEVEL_DEF_NUM) values (?, 201, 15, ?) matching (USER_NUM, TOPIC_NUM, "
                                     "SYLLABUS_NUM)"));
            q.addBindValue(kUser);
            // Alternates 5001 and 5002, so consecutive statements write a different value to the
            // same row.
            q.addBindValue(5001 + i % 2);
            if (!q.exec()) {
                db.rollback();
                printBenchSkipped(figure, q.lastError().text());
                return 0;
            }
            db.commit();
        }
        peer.add(double(timer.nsecsElapsed()) / 1e6 / kAnswers);
    }
    setPracticeClock(nullptr);
    printBenchRow(figure + QStringLiteral(" [peer: one bare statement and commit]"), ours, peer, "ms",
                  QStringLiteral("< 5 ms"), 2);
    return 0;
}
