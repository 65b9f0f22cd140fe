#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QString>

// Slows failed logins per login name and per client address. Each key has a
// few free failures; after them every attempt waits for a slot that moves on
// by a growing delay, so guesses sent at once queue up as well. The memory is
// bounded: keys forgotten after a quiet period, the oldest dropped when full.
struct TLoginLimits
{
    int freeFailuresPerName = 3;
    int freeFailuresPerAddress = 50;       // a school behind one address has many users
    int baseDelayMs = 500;          // doubled with each failure beyond the free ones
    int maxDelayMs = 15000;
    int forgetAfterMs = 15 * 60 * 1000;
    int maxKeys = 10000;
};

class TLoginThrottle
{
public:
    using Limits = TLoginLimits;

    explicit TLoginThrottle(const Limits &limits = Limits()) : m_limits(limits) {}

    // How long an attempt must wait before it is answered (0: at once); the
    // wait is booked, so the next attempt of the name or address waits longer.
    int reserve(const QString &loginName, const QString &address);
    void failed(const QString &loginName, const QString &address);
    // A right password clears its name's failures (not its address's).
    void succeeded(const QString &loginName);

    int keyCount() const;

private:
    struct Entry
    {
        int failures = 0;
        qint64 lastFailure = 0;     // ms on the throttle's clock
        qint64 nextSlot = 0;
    };
    int reserveKey(QHash<QString, Entry> &map, const QString &key, int freeFailures, qint64 now);
    void addFailure(QHash<QString, Entry> &map, const QString &key, qint64 now);
    void prune(QHash<QString, Entry> &map, qint64 now);
    qint64 now() const;

    Limits m_limits;
    mutable QMutex m_mutex;
    QHash<QString, Entry> m_names;
    QHash<QString, Entry> m_addresses;
    mutable QElapsedTimer m_clock;
};
