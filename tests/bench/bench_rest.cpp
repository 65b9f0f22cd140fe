// Cost at rest: the CPU the program and the sound server take while the
// program, started as main() starts it on a private PulseAudio server with a
// null sink, sits on the home page: right after the login, before any sound
// but the start-up's own, and after a question of interval comparison has
// played. The peer is the same server alone, the program closed. Wake-ups
// are the program's threads' context switches a second.
#include "tests/app/programroad.h"
#include "tests/bench/benchreport.h"
#include "tests/support/nullsink.h"

#include "app/mainpages.h"
#include "app/mainwindow.h"
#include "drills/drillform.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace {

// User and system time of a process in seconds.
double cpuSeconds(int pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = f.readAll();
    // the fields after the command's closing parenthesis, utime and stime 14th and 15th of the line
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

struct TThreadUse
{
    qint64 switches = 0;
    double cpu = 0;     // seconds
};

// Context switches and CPU time of each thread of a process, by thread id and name.
QMap<QString, TThreadUse> threadUse(int pid)
{
    QMap<QString, TThreadUse> all;
    const QString root = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &task : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(root + QLatin1Char('/') + task + QStringLiteral("/status"));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QString name;
        TThreadUse use;
        for (const QByteArray &line : f.readAll().split('\n')) {
            if (line.startsWith("Name:"))
                name = QString::fromLatin1(line.mid(5).trimmed());
            if (line.startsWith("voluntary_ctxt_switches") || line.startsWith("nonvoluntary_ctxt_switches"))
                use.switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        QFile stat(root + QLatin1Char('/') + task + QStringLiteral("/stat"));
        if (stat.open(QIODevice::ReadOnly)) {
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 12)
                use.cpu = (fields.at(11).toDouble() + fields.at(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
        }
        all.insert(task + QLatin1Char(' ') + name, use);
    }
    return all;
}

// The threads that took the most since before, over seconds.
QString busiest(const QMap<QString, TThreadUse> &before, const QMap<QString, TThreadUse> &after, int seconds,
                double *wakeups)
{
    QList<QPair<double, QString>> took;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const TThreadUse was = before.value(it.key());
        const qint64 n = it.value().switches - was.switches;
        const double cpu = it.value().cpu - was.cpu;
        if (wakeups)
            *wakeups += double(n) / seconds;
        if (n > 0 || cpu > 0)
            took << qMakePair(cpu * 1000 + n * 1e-6,
                              QStringLiteral("%1 (%2 %, %3/s)")
                                  .arg(it.key())
                                  .arg(100 * cpu / seconds, 0, 'f', 2)
                                  .arg(double(n) / seconds, 0, 'f', 1));
    }
    std::sort(took.begin(), took.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList top;
    for (int i = 0; i < qMin(4, took.size()); ++i)
        top << took.at(i).second;
    return top.join(QStringLiteral(", "));
}

struct TRest
{
    double program = 0;     // percent of a core
    double server = 0;
    double wakeups = 0;     // a second
};

// Lets the event loop run for seconds, the process otherwise at rest; the
// threads that took the most are printed.
TRest measure(int serverPid, int seconds, bool withProgram)
{
    const double p0 = cpuSeconds(int(getpid())), s0 = cpuSeconds(serverPid);
    const QMap<QString, TThreadUse> ours = threadUse(int(getpid())), theirs = threadUse(serverPid);
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    TRest r;
    r.server = 100.0 * (cpuSeconds(serverPid) - s0) / seconds;
    std::printf("server, most: %s\n", qPrintable(busiest(theirs, threadUse(serverPid), seconds, nullptr)));
    if (withProgram) {
        r.program = 100.0 * (cpuSeconds(int(getpid())) - p0) / seconds;
        std::printf("program, most: %s\n",
                    qPrintable(busiest(ours, threadUse(int(getpid())), seconds, &r.wakeups)));
    }
    return r;
}

// What the server has of the program at rest: its streams and whether each is corked.
void printServerStreams()
{
    for (const char *kind : {"sinks", "sink-inputs", "source-outputs"}) {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QLatin1String(kind)});
        pactl.waitForFinished(5000);
        QStringList lines;
        for (const QByteArray &line : pactl.readAllStandardOutput().split('\n')) {
            const QByteArray t = line.trimmed();
            if (t.startsWith("Corked") || t.startsWith("media.name") || t.startsWith("application.name")
                || t.startsWith("Sink Input #") || t.startsWith("Source Output #") || t.startsWith("Client #")
                || t.startsWith("State") || t.startsWith("Latency") || t.startsWith("Sink #"))
                lines << QString::fromUtf8(t);
        }
        std::printf("%s: %s\n", kind, qPrintable(lines.join(QStringLiteral("; "))));
    }
}

QString percent(double value)
{
    return QStringLiteral("%1 % of a core").arg(value, 0, 'f', 2);
}

int bench(int, char **)
{
    const QString figure = QStringLiteral("CPU at rest on the home page");
    TNullSinkServer server;
    QString why;
    if (!server.start(&why, true)) {
        printBenchSkipped(figure, why);
        return 0;
    }
    const int serverPid = server.serverPid();
    qunsetenv("SELVANE_TESTING");
    TProgramRoad road;
    QString error;
    if (!road.startSchool(error) || !road.startProgram(road.student(), error)) {
        printBenchSkipped(figure, QStringLiteral("the program did not start: ") + error);
        return 0;
    }
    // the start-up sound has played out and its stream has let go
    QTest::qWait(4000);
    const TRest afterLogin = measure(serverPid, 15, true);

    {
        TModalDriver driver;
        driver.declineRetryAndAdvice();
        driver.pressDefaultOfBoxes();
        TMidiPlay *player = TAudioSystem::instance()->midiPlay();
        TDrillForm *form = road.practicePage() ? road.startLevel(road.openLevelChoice(201)) : nullptr;
        const bool played = form && TProgramRoad::waitFor([player] { return player->isPlaying(); }, 20000)
                            && TProgramRoad::waitFor([player] { return !player->isPlaying(); }, 30000);
        if (form)
            form->close();
        TProgramRoad::waitFor([&road] { return road.window()->mainPages()->navigationEnabled(); }, 20000);
        if (!played || !road.clickPageButton(QStringLiteral("toolbtn_student"))) {
            road.stopProgram();
            printBenchSkipped(figure, QStringLiteral("the question did not play"));
            return 0;
        }
    }
    // the last tone has died away and the streams have come to rest
    QTest::qWait(4000);
    printServerStreams();
    const TRest afterQuestion = measure(serverPid, 30, true);
    road.stopProgram();
    QTest::qWait(2000);
    const TRest alone = measure(serverPid, 30, false);

    const QString goal = QStringLiteral("< 1 % of a core above the server alone");
    const QString peer = QStringLiteral(" [peer: the sound server alone, the program closed]");
    auto rows = [&](const QString &when, const TRest &r) {
        printBenchRow(figure + when + QStringLiteral(": the sound server") + peer, percent(r.server),
                      percent(alone.server), QStringLiteral("%1%2").arg(r.server >= alone.server ? "+" : "").arg(r.server - alone.server, 0, 'f', 2), goal);
        printBenchRow(figure + when + QStringLiteral(": the program") + peer,
                      percent(r.program) + QStringLiteral(", %1 wake-ups a second").arg(r.wakeups, 0, 'f', 0),
                      percent(alone.server), QStringLiteral("%1%2").arg(r.program >= alone.server ? "+" : "").arg(r.program - alone.server, 0, 'f', 2), goal);
    };
    rows(QStringLiteral(", right after the login (15 s)"), afterLogin);
    rows(QStringLiteral(", after a question (30 s)"), afterQuestion);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return runRoadTest(argc, argv, bench);
}
