/*
 * Reports start-up moments on standard error, timed from the start of the process and not from
 * main(). The start comes from the kernel's record and is subtracted from a clock that also counts
 * from boot; the result means something only because both share that origin. If the start cannot
 * be read, times count from the first request instead. Marks and the paint watch do nothing unless
 * the environment switch is set.
 */
#include "app/startupprofile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QWidget>

#include <cstdio>
#include <time.h>
#include <unistd.h>

namespace {

// Process start in seconds since boot, from field 22 of /proc/self/stat.
double processStartSinceBoot()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // the command name may hold spaces: fields count from after its ')'
    const int close = line.lastIndexOf(')');
    if (close < 0)
        return -1;
    // close + 2 skips the ')' and the space after it, so index n holds field n + 3 and field 22
    // sits at index 19.
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // fields[0] is field 3 (state); start time is field 22
    if (fields.size() < 20)
        return -1;
    bool ok = false;
    const double ticks = fields.at(19).toDouble(&ok);
    const long hz = sysconf(_SC_CLK_TCK);
    return ok && hz > 0 ? ticks / double(hz) : -1;
}

double nowSinceBoot()
{
    // CLOCK_BOOTTIME goes on counting while the machine sleeps, which CLOCK_MONOTONIC does not.
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

class TFirstPaintWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && watched->inherits("TfrmLogin")) {
            startupProfileMark(QStringLiteral("login dialog first paint"));
            // The filter is still running here, so its deletion waits for the event loop; removing
            // it now keeps later paints from being marked.
            deleteLater();
            qApp->removeEventFilter(this);
        }
        return false;
    }
};

} // namespace

bool startupProfileEnabled()
{
    static const bool enabled = qEnvironmentVariable("SELVANE_STARTUP_PROFILE") == QLatin1String("1");
    return enabled;
}

double startupProfileElapsedMs()
{
    static const double start = processStartSinceBoot();
    static QElapsedTimer fallback;
    if (start >= 0)
        return (nowSinceBoot() - start) * 1000.0;
    if (!fallback.isValid())
        fallback.start();
    return double(fallback.nsecsElapsed()) / 1e6;
}

void startupProfileMark(const QString &what)
{
    if (!startupProfileEnabled())
        return;
    std::fprintf(stderr, "startup-profile: %.1f %s\n", startupProfileElapsedMs(), what.toUtf8().constData());
    std::fflush(stderr);
}

void watchLoginFirstPaint(QApplication &application)
{
    if (startupProfileEnabled())
        application.installEventFilter(new TFirstPaintWatch(&application));
}
