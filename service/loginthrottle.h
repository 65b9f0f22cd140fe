#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QString>

// Slows failed password checks (logins and any other check of a password)
// at three levels:
// - a name from one address: a few free failures, then each attempt waits
//   for a growing delay after the last failure; an attempt that comes
//   sooner is refused unchecked and told how long to wait;
// - a name from every address: beyond a few failures of many addresses, the
//   name is checked once a turn, each turn a growing delay after the one
//   before and at most nameCeilingMs: an attempt whose turn lies further
//   off than that is refused and told when to come back, so that addresses
//   without number guess no faster than one a turn, and no attempt waits
//   longer than the ceiling for its turn. One address counts only its free
//   failures here, so a user whose name one other address keeps failing
//   goes on at once;
// - an address for every name: a school behind one address has many users,
//   so only many failures slow it, in turns within maxDelayMs.
// An address the name gave its right password from is the user's own: it
// waits for neither of the last two levels.
// A name is taken as the database compares it: in any case, its trailing
// blanks left out. Attempts let through are booked until their outcome is
// known, so that guesses sent at once wait as well: a few at once within
// the free failures, one at a time beyond them. The memory is bounded: keys
// forgotten after a quiet period, the oldest dropped when full.
struct TLoginLimits
{
    int freeFailuresPerPair = 3;        // a name from one address
    int freeFailuresPerName = 10;       // a name from every address
    int freeFailuresPerAddress = 50;
    int checkedAtOncePerPair = 16;      // within the free failures (a class may share a login)
    int baseDelayMs = 1000;             // doubled with each failure beyond the free ones
    int maxDelayMs = 60000;
    int nameCeilingMs = 3000;           // the longest a name's failures elsewhere hold an attempt
    int forgetAfterMs = 15 * 60 * 1000;
    int ownAddressForMs = 7 * 24 * 3600 * 1000;   // an address the name logged in from
    int maxKeys = 10000;                // of each level
};

class TLoginThrottle
{
public:
    using Limits = TLoginLimits;

    struct Verdict
    {
        int refuseMs = 0;   // above 0: refuse unchecked; the name may try again from the address after this
        int delayMs = 0;    // else: check now, answer after this
    };

    explicit TLoginThrottle(const Limits &limits = Limits()) : m_limits(limits) {}

    // The verdict on an attempt; one let through is booked until failed(),
    // succeeded() or released() tells its outcome.
    Verdict admit(const QString &loginName, const QString &address);
    void failed(const QString &loginName, const QString &address);
    // A right password clears the failures of its name from that address
    // (none of other addresses'; without an address, of its name from every
    // address) and makes the address the name's own.
    void succeeded(const QString &loginName, const QString &address = QString());
    // An attempt let through that neither failed nor succeeded (a refusal
    // after the right password, a database error).
    void released(const QString &loginName, const QString &address);

    // The name as the throttle counts it: upper case, without trailing blanks, at most 128 characters.
    static QString key(const QString &loginName);
    int keyCount() const;

private:
    struct Entry
    {
        int failures = 0;
        int pending = 0;                // attempts let through, outcome not known yet
        qint64 pendingSince = 0;
        qint64 lastFailure = 0;         // ms on the throttle's clock
        qint64 notBefore = 0;           // the next attempt beyond the free ones
        qint64 nextSlot = 0;            // the next turn of attempts taken in turns
        qint64 lastUsed = 0;
    };
    using Map = QHash<QString, Entry>;

    Entry *find(Map &map, const QString &key, qint64 now, qint64 keepMs = -1);
    Entry &entry(Map &map, const QString &key, qint64 now);
    void prune(Map &map, qint64 now);
    int delayFor(int overFree) const;
    int pairRefusal(const Entry *pair, qint64 now) const;
    // The turn of an attempt on a level: the wait for it, or -1 when it lies
    // beyond the ceiling, with refuseMs the time until it does not.
    qint64 turn(const Entry *e, int freeFailures, int ceilingMs, qint64 now, int &refuseMs) const;
    void book(Entry *e, int freeFailures, int ceilingMs, qint64 slot);
    Verdict admitLocked(const QString &name, const QString &address, qint64 now);
    void settle(Entry *pair);
    static QString pairKey(const QString &name, const QString &address);
    qint64 now() const;

    Limits m_limits;
    mutable QMutex m_mutex;
    Map m_pairs;
    Map m_names;
    Map m_addresses;
    Map m_own;                          // pairs of the right password
    mutable QElapsedTimer m_clock;
};
