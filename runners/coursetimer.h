#pragma once

// The countdown of a course or test attempt: level 1 the whole attempt,
// level 0 the current entry. Each level keeps a monotonic deadline, so a
// busy GUI thread delays a tick but never lengthens the time allowed.

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class TCourseTimer : public QObject
{
    Q_OBJECT
public:
    // Milliseconds of a clock that never goes back.
    using TMonotonicClock = std::function<qint64()>;

    explicit TCourseTimer(QObject *parent = nullptr);

    // Installs a clock for tests (an empty function restores the steady clock).
    static void setMonotonicClock(TMonotonicClock clock);
    static qint64 monotonicMsecs();

    void start(int level, int seconds, int warningSeconds, int alertType);
    void stopEntryCountdown();
    void stop();

    QString remainingText(int level) const;
    int remainingSeconds(int level) const;
    // Milliseconds left on the level's deadline (0 when not running).
    qint64 remainingMsecs(int level) const;
    bool isRunning(int level) const;
    bool isExpired(int level) const;
    bool isTicking() const { return timer.isActive(); }

    // One of three warning texts by the whole minutes left: below one
    // minute, one minute, or several ("%1" the minutes).
    static QString minutesText(int seconds, const QString &underAMinute, const QString &oneMinute,
                               const QString &minutes);

signals:
    void ticking();
    void showWarning(int level);
    void expired(int level);

public slots:
    void timerTick();

private:
    struct Level {
        bool running = false;
        bool expired = false;
        int remaining = 0;
        bool warned = false;
        int warningSeconds = 0;
        int alertType = 0;
        qint64 deadline = 0;
    };
    Level &level(int n) { return n == 1 ? levels[1] : levels[0]; }
    const Level *levelOf(int n) const;
    bool count(Level &l);
    bool warnDue(Level &l);

    Level levels[2];
    QTimer timer;
};
