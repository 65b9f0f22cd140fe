#pragma once

#include <QString>

#include "drills/levels/startnoterange.h"

class TSqlQuery;

// The note range and starting-note setting of one level, stored in the
// columns RANGE, RANGE_START, RANGE_FINISH, START_FIXED and STARTING_NOTE of
// the topic's level table. Reading never fails: a bad stored value leaves
// its message in readMessage.
class TLevelStartNoteRange : public TStartNoteRange
{
public:
    TLevelStartNoteRange();

    QString readMessage;

    void bindRange(TSqlQuery &query) const;
    void bindStartNote(TSqlQuery &query) const;
    void bind(TSqlQuery &query) const;
    void readRange(const TSqlQuery &query);
    void readStartNote(const TSqlQuery &query);
    void read(const TSqlQuery &query);

    QString rangeMessage(const TSqlQuery &query);
    QString startNoteMessage(const TSqlQuery &query);

    // The fixed starting note when one is set, else a random note of the
    // range leaving room for the width; no note when none fits.
    TPitch startingNote(int width, bool upward, bool sharp) const;

private:
    // A note read is written back in the form it was stored in while it is
    // unchanged ("N48" stays "N48", not "O4C").
    struct TStoredNote
    {
        TPitch pitch;
        QString text;
        void keep(const TPitch &read, const QString &stored);
        QString textFor(const TPitch &note) const;
    };
    TStoredNote m_storedLow;
    TStoredNote m_storedHigh;
    TStoredNote m_storedStart;
};

// The starting-pitch option (column STARTING_PITCH) of progression and
// melody levels. With the exchange flag 0 and 1 swap on the way to the column.
class TLevelStartingPitch
{
public:
    qint32 value = 0;

    void bindValue(TSqlQuery &query, bool exchange) const;
    void readValue(const TSqlQuery &query, bool exchange);
};
