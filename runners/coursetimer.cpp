/*
 * Counts down two time limits from one shared one-second QTimer. start() gives a level a deadline
 * on the monotonic clock, and each timeout runs timerTick(), which refreshes both levels through
 * count() before it emits anything and then reports an expiry or a due warning. The whole-second
 * `remaining` feeds the text, while remainingMsecs() reads the deadline itself. Level 1 takes
 * precedence: its expiry stops the timer for both levels.
 */
#include "runners/coursetimer.h"

#include <QDeadlineTimer>
#include <QTime>

namespace {
// One hook serves all timer objects; as a function-local static it is constructed on first use,
// however early that is.
TCourseTimer::TMonotonicClock &clockHook()
{
    static TCourseTimer::TMonotonicClock hook;
    return hook;
}

QString redText(const QString &text)
{
    return QStringLiteral("<font color=\"red\"><b>") + text + QStringLiteral("</b></font>");
}
} // namespace

TCourseTimer::TCourseTimer(QObject *parent) : QObject(parent)
{
    timer.setInterval(1000);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &TCourseTimer::timerTick);
}

void TCourseTimer::setMonotonicClock(TMonotonicClock clock)
{
    clockHook() = std::move(clock);
}

qint64 TCourseTimer::monotonicMsecs()
{
    if (clockHook())
        return clockHook()();
    return QDeadlineTimer::current(Qt::PreciseTimer).deadline();
}

void TCourseTimer::start(int levelNum, int seconds, int warningSeconds, int alertType)
{
    Level &l = level(levelNum);
    l.running = true;
    l.expired = false;
    l.remaining = seconds;
    l.warningSeconds = warningSeconds;
    l.alertType = alertType;
    // A warning limit that covers the whole time, such as 60 of 60 seconds, counts as already
    // given; otherwise the first tick would warn at once.
    l.warned = warningSeconds >= seconds;
    l.deadline = monotonicMsecs() + qint64(seconds) * 1000;
    // This also shifts the tick of the other level, which loses no time by it because its deadline
    // is untouched.
    timer.start();
}

void TCourseTimer::stopEntryCountdown()
{
    const bool wasRunning = levels[0].running;
    levels[0].running = false;
    levels[0].expired = false;
    if (wasRunning && !levels[1].running)
        timer.stop();
}

void TCourseTimer::stop()
{
    timer.stop();
    levels[0].running = false;
    levels[1].running = false;
}

const TCourseTimer::Level *TCourseTimer::levelOf(int n) const
{
    if (n == 1)
        return &levels[1];
    if (n == 0)
        return &levels[0];
    return nullptr;
}

bool TCourseTimer::isRunning(int n) const
{
    const Level *l = levelOf(n);
    return l && l->running;
}

bool TCourseTimer::isExpired(int n) const
{
    const Level *l = levelOf(n);
    return l && l->expired;
}

int TCourseTimer::remainingSeconds(int n) const
{
    const Level *l = levelOf(n);
    return l ? l->remaining : 0;
}

qint64 TCourseTimer::remainingMsecs(int n) const
{
    const Level *l = levelOf(n);
    if (!l || !l->running)
        return 0;
    return qMax<qint64>(0, l->deadline - monotonicMsecs());
}

QString TCourseTimer::remainingText(int n) const
{
    const Level *l = levelOf(n);
    if (!l || !l->running)
        return QString();
    if (l->remaining > 0) {
        const QString text = QTime(0, 0, 0, 0).addSecs(l->remaining).toString(QStringLiteral("hh:mm:ss"));
        // The comparison is strict: with a limit of 60 the text is plain at 60 and red from 59,
        // while warnDue() already fires at 60.
        const bool alert = (l->alertType == 1 || l->alertType == 3) && l->warningSeconds > 0
                           && l->remaining < l->warningSeconds;
        return alert ? redText(text) : text;
    }
    if (l->expired)
        return redText(tr("Expired!"));
    return QString();
}

QString TCourseTimer::minutesText(int seconds, const QString &underAMinute, const QString &oneMinute,
                                  const QString &minutes)
{
    if (seconds < 60)
        return underAMinute;
    if (seconds < 120)
        return oneMinute;
    return minutes.arg(seconds / 60);
}

bool TCourseTimer::count(Level &l)
{
    if (!l.running || l.remaining < 0)
        return false;
    if (l.remaining > 0) {
        // Whole seconds left on the deadline, never more than before.
        const qint64 left = l.deadline - monotonicMsecs();
        // Rounds to the nearest second, so a tick 30 ms late with 8970 ms left still gives 9,
        // where plain division would skip to 8.
        const int seconds = left <= 0 ? 0 : int((left + 500) / 1000);
        l.remaining = qMin(l.remaining, seconds);
        // `running` stays set on expiry, since remainingText() shows its expired text only for a
        // running level.
        if (l.remaining == 0)
            l.expired = true;
    } else {
        l.expired = true;
    }
    return true;
}

bool TCourseTimer::warnDue(Level &l)
{
    if (l.remaining <= l.warningSeconds && !l.warned) {
        l.warned = true;
        return true;
    }
    return false;
}

void TCourseTimer::timerTick()
{
    const bool counted0 = count(levels[0]);
    const bool counted1 = count(levels[1]);
    emit ticking();
    if (counted1) {
        // If both levels run out on the same tick, only level 1 is reported.
        if (levels[1].expired) {
            timer.stop();
            emit expired(1);
            return;
        }
        if (warnDue(levels[1]))
            emit showWarning(1);
    }
    if (counted0) {
        if (levels[0].expired) {
            if (!counted1)
                timer.stop();
            emit expired(0);
        } else if (warnDue(levels[0])) {
            emit showWarning(0);
        }
    }
}
