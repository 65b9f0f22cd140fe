#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// Two notes of a melody that form an interval: scale degrees and octaves in
// C major or C minor (degree 7 raised in minor), from C_INTREC_MEL_INTERVALS.
struct TMelodyInterval
{
    int semitones = 0;
    int interval = -1;
    int direction = 0;      // 0 up, 1 down
    bool atStart = true;    // the notes open the melody, else they close it
    int tonality = 1;       // 1 major, 2 minor
    int note1Degree = 1;
    int note1Octave = 5;
    int note2Degree = 1;
    int note2Octave = 5;
};

typedef QList<TMelodyInterval> TMelodyIntervalList;

// The program-wide table, filled at start-up.
TMelodyIntervalList &melodyIntervals();

// Fills the list from the database and checks every row against its
// interval; returns the query's error or one line per row that disagrees
// (empty when all agree). count is the number of rows read.
QString loadMelodyIntervals(const QSqlDatabase &db, TMelodyIntervalList &list, int &count);

// The interval the two notes of a row form, as the check names it (6
// semitones count as the tritone); -1 when they form none.
int melodyIntervalOfNotes(const TMelodyInterval &row);

// A random row of the program-wide table with these values, or null.
const TMelodyInterval *findMelodyInterval(int interval, int direction, bool atStart, int tonality);
const TMelodyInterval *findMelodyInterval(const TMelodyIntervalList &list, int interval, int direction,
                                          bool atStart, int tonality);
