#pragma once

// The statistics a practised level leaves: the day's G_STATS row, the library
// questions asked (G_STATS_QUESTION) and the level last practised (G_PROGRESS),
// written together in one transaction.

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>

#include <functional>

#include "theory/scoretally.h"

class TTaskResult;
class TUser;

struct TPracticeStats {
    int levelDefNum = 0;
    int topicNum = 0;
    int syllabusNum = 0;
    QDateTime levelStart;
    TScoreTally tally;
    QList<int> askedQuestions;
};

// The clock statistics are dated by; tests replace it. Null restores the
// system clock.
void setPracticeClock(std::function<QDateTime()> clock);
QDateTime practiceNow();

// Writes the statistics of one level run for the user. On success
// *statsWritten tells whether a G_STATS row was written. On failure nothing of
// the write is kept, in the database or in the user record.
bool writePracticeStats(TTaskResult &result, QSqlDatabase db, TUser &user, const TPracticeStats &stats,
                        bool *statsWritten = nullptr);
