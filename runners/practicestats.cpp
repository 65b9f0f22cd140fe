/*
 * Adds one level run to the user's statistics for the day and records the level as progress.
 * writePracticeStats reads the day's row, adds the tally, writes the row back, inserts the asked
 * questions, sets the progress and commits. A guard object holds the user fields as they were and
 * puts them back on each return before the commit. Time comes from practiceNow, which uses the
 * clock given to setPracticeClock if there is one.
 */
#include "runners/practicestats.h"

#include <QCoreApplication>

#include <limits>

#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "users/user.h"

namespace {

// The clock is built on first use, so it can be set at any point of program start. An empty
// function stands for the system clock.
std::function<QDateTime()> &clockFunction()
{
    static std::function<QDateTime()> clock;
    return clock;
}

// Puts back what the write changed in the user record unless it is committed.
class TUserRestore
{
public:
    TUserRestore(TUser &user, int syllabusNum, int topicNum)
        : m_user(user), m_firstResult(user.FIRST_RESULT_TIME), m_syllabusNum(syllabusNum), m_topicNum(topicNum)
    {
        const auto syllabus = user.progress.constFind(syllabusNum);
        // Whether an entry existed is kept apart from its value, because restoring a missing entry
        // means removing it, not writing 0.
        m_hadProgress = syllabus != user.progress.constEnd() && syllabus->contains(topicNum);
        if (m_hadProgress)
            m_progress = syllabus->value(topicNum);
    }
    ~TUserRestore()
    {
        if (m_kept)
            return;
        m_user.FIRST_RESULT_TIME = m_firstResult;
        // An old value is written back. If the write added topic 5 to a syllabus the user had no
        // progress in, topic 5 is removed and then the empty syllabus too, so the map ends as it
        // began.
        if (m_hadProgress) {
            m_user.progress[m_syllabusNum][m_topicNum] = m_progress;
        } else if (m_user.progress.contains(m_syllabusNum)) {
            m_user.progress[m_syllabusNum].remove(m_topicNum);
            if (m_user.progress.value(m_syllabusNum).isEmpty())
                m_user.progress.remove(m_syllabusNum);
        }
    }
    void keep() { m_kept = true; }

private:
    TUser &m_user;
    QDateTime m_firstResult;
    int m_syllabusNum;
    int m_topicNum;
    bool m_hadProgress = false;
    int m_progress = 0;
    bool m_kept = false;
};

} // namespace

void setPracticeClock(std::function<QDateTime()> clock)
{
    clockFunction() = std::move(clock);
}

QDateTime practiceNow()
{
    return clockFunction() ? clockFunction()() : QDateTime::currentDateTime();
}

bool writePracticeStats(TTaskResult &result, QSqlDatabase db, TUser &user, const TPracticeStats &stats,
                        bool *statsWritten)
{
    if (statsWritten)
        *statsWritten = false;
    // Declared before the transaction and the query, so it is destroyed after them and the user
    // record is put back last.
    TUserRestore restore(user, stats.syllabusNum, stats.topicNum);
    TDbTransaction transaction(db);
    TSqlQuery q(db);
    // One reading of the clock serves both the date and the duration. A run from 23:50 to 00:10
    // therefore counts in full, 20 minutes, on the later day.
    const QDateTime now = practiceNow();
    const QDate day = now.date();
    qint64 elapsed = stats.levelStart.isValid() ? stats.levelStart.msecsTo(now) : 0;
    // A clock that was set back during the run would give a negative time; it counts as 0.
    if (elapsed <= 0)
        elapsed = 0;
    // The cap is 2147483647 ms, a little under 25 days, so the cast to int cannot overflow.
    const int elapsedMsecs = int(qMin<qint64>(elapsed, std::numeric_limits<qint32>::max()));
    const TScoreTally &t = stats.tally;
    bool wroteStats = false;

    // Binds the three key values again for each statement, since the same query object is prepared
    // anew for select, write and question inserts.
    auto bindKey = [&]() {
        q.bindInt(QStringLiteral(":LEVEL_DEF_NUM"), stats.levelDefNum);
        q.bindInt(QStringLiteral(":USER_NUM"), user.USER_NUM);
        q.bindDate(QStringLiteral(":STATS_DATE"), day);
    };

    // Without answers no statistics row or question is written, yet the progress below still is.
    if (t.questionsAnswered > 0) {
        if (!user.recordFirstResultTime(result, q, now))
            return false;
        if (!q.prepare(result, QStringLiteral("select PRAC_ATTEMPTED, PRAC_CORRECT,    COMPLEX_EXPECTED, "
                                              "COMPLEX_CORRECT, COMPLEX_INCORRECT, TIME_SPENT_MSECS from G_STATS "
                                              "where LEVEL_DEF_NUM = :LEVEL_DEF_NUM and USER_NUM = :USER_NUM and "
                                              "STATS_DATE = :STATS_DATE")))
            return false;
        bindKey();
        if (!q.exec(result))
            return false;
        // The indexes follow the column order of the select. Sums are made in 64 bits, so they
        // cannot overflow before clamp cuts them to the int range: 2147483000 + 1000 is stored as
        // 2147483647.
        qint64 values[6] = {0, 0, 0, 0, 0, 0};
        const bool found = q.next();
        if (found)
            for (int i = 0; i < 6; ++i)
                values[i] = q.valueInt(i);
        // Ends the select so that the query can be prepared for the write.
        q.finish();
        if (!(found ? q.prepareUpdate(result, QStringLiteral("G_STATS"))
                    : q.prepareInsert(result, QStringLiteral("G_STATS"))))
            return false;
        values[0] += t.questionsAnswered;
        values[1] += t.questionsCorrect;
        values[2] += t.answersExpected;
        values[3] += t.answersCorrect;
        values[4] += t.answersIncorrect;
        values[5] += elapsedMsecs;
        auto clamp = [](qint64 v) { return int(qBound<qint64>(0, v, std::numeric_limits<qint32>::max())); };
        bindKey();
        q.bindInt(QStringLiteral(":PRAC_ATTEMPTED"), clamp(values[0]));
        q.bindInt(QStringLiteral(":PRAC_CORRECT"), clamp(values[1]));
        q.bindInt(QStringLiteral(":COMPLEX_EXPECTED"), clamp(values[2]));
        q.bindInt(QStringLiteral(":COMPLEX_CORRECT"), clamp(values[3]));
        q.bindInt(QStringLiteral(":COMPLEX_INCORRECT"), clamp(values[4]));
        q.bindInt(QStringLiteral(":TIME_SPENT_MSECS"), clamp(values[5]));
        if (!q.exec(result))
            return false;
        wroteStats = true;

        if (!stats.askedQuestions.isEmpty()) {
            if (!q.prepareInsert(result, QStringLiteral("G_STATS_QUESTION"), true))
                return false;
            QList<int> written;
            for (int question : stats.askedQuestions) {
                // A question asked twice in the run gets one row: 4, 7, 4 inserts 4 and 7.
                if (written.contains(question))
                    continue;
                written.append(question);
                bindKey();
                q.bindInt(QStringLiteral(":QUESTION_NUM"), question);
                if (!q.exec(result))
                    return false;
            }
        }
    }

    if (!user.setProgressLevel(result, q, stats.syllabusNum, stats.topicNum, stats.levelDefNum))
        return false;
    if (!transaction.commit(result)) {
        result.addContext(QCoreApplication::translate("TPractiseRunner",
                                                      "Unable to commit changes to stats and progress"));
        return false;
    }
    // Must follow the successful commit; before it, a failure would leave the user record ahead of
    // the database.
    restore.keep();
    if (statsWritten)
        *statsWritten = wroteStats;
    return true;
}
