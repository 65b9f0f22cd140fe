#pragma once
// A PulseAudio daemon with one null sink "test", started by a test in a
// runtime folder of its own (XDG_RUNTIME_DIR and HOME point there while it
// lives), and what its monitor hears through parec.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <csignal>

class TNullSinkServer
{
public:
    // how long a pactl call may take on a busy machine
    static constexpr int kPactlMsecs = 15000;

    TNullSinkServer() = default;
    TNullSinkServer(const TNullSinkServer &) = delete;
    TNullSinkServer &operator=(const TNullSinkServer &) = delete;

    // False, with the reason, where PulseAudio cannot start. With keepHome
    // the server and its clients share the present HOME (for a test whose
    // home is set up already).
    bool start(QString *why, bool keepHome = false)
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (daemon.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()) {
            *why = QStringLiteral("pulseaudio or parec is not installed");
            return false;
        }
        if (!m_dir.isValid()) {
            *why = QStringLiteral("no temporary folder");
            return false;
        }
        const QString run = m_dir.path() + QStringLiteral("/run");
        QDir().mkpath(run);
        QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        for (const char *name : {"XDG_RUNTIME_DIR", "HOME", "PULSE_SERVER"})
            m_saved.insert(name, qgetenv(name));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(run));
        if (!keepHome)
            qputenv("HOME", QFile::encodeName(m_dir.path()));
        qunsetenv("PULSE_SERVER");
        m_started = true;
        QProcess p;
        p.start(daemon, {QStringLiteral("-n"), QStringLiteral("--load=module-null-sink sink_name=test"),
                         QStringLiteral("--load=module-native-protocol-unix"), QStringLiteral("--exit-idle-time=-1"),
                         QStringLiteral("--use-pid-file=yes"), QStringLiteral("--daemonize")});
        if (!p.waitForFinished(15000) || p.exitCode() != 0) {
            *why = QStringLiteral("pulseaudio did not start: ") + QString::fromLocal8Bit(p.readAllStandardError());
            return false;
        }
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(socket()) && clock.elapsed() < 5000)
            QThread::msleep(50);
        if (!QFile::exists(socket())) {
            *why = QStringLiteral("pulseaudio made no socket");
            return false;
        }
        return true;
    }

    ~TNullSinkServer()
    {
        if (!m_started)
            return;
        QFile pidFile(m_dir.path() + QStringLiteral("/run/pulse/pid"));
        if (pidFile.open(QIODevice::ReadOnly)) {
            const int pid = pidFile.readAll().trimmed().toInt();
            if (pid > 0) {
                ::kill(pid, SIGCONT);
                ::kill(pid, SIGTERM);
            }
        }
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
            if (it.value().isNull())
                qunsetenv(it.key());
            else
                qputenv(it.key(), it.value());
        }
    }

    // The server vanishes at once, as when it is killed.
    void killServer()
    {
        QFile pidFile(m_dir.path() + QStringLiteral("/run/pulse/pid"));
        if (pidFile.open(QIODevice::ReadOnly)) {
            const int pid = pidFile.readAll().trimmed().toInt();
            if (pid > 0)
                ::kill(pid, SIGKILL);
        }
    }

    // Loads one more module ("module-remap-source master=... source_name=..."); false when pactl fails.
    bool loadModule(const QString &arguments) { return loadModuleIndex(arguments) >= 0; }

    // Loads a module and returns its index; -1 when pactl fails.
    int loadModuleIndex(const QString &arguments)
    {
        QProcess p;
        p.start(QStringLiteral("pactl"), QStringList{QStringLiteral("load-module")}
                                             + arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        if (!p.waitForFinished(kPactlMsecs) || p.exitCode() != 0)
            return -1;
        bool ok = false;
        const int index = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed().toInt(&ok);
        return ok ? index : -1;
    }

    bool unloadModule(int index)
    {
        QProcess p;
        p.start(QStringLiteral("pactl"), {QStringLiteral("unload-module"), QString::number(index)});
        return p.waitForFinished(kPactlMsecs) && p.exitCode() == 0;
    }

    // Runs pactl with the arguments; false when it fails.
    bool pactl(const QStringList &arguments)
    {
        QProcess p;
        p.start(QStringLiteral("pactl"), arguments);
        return p.waitForFinished(kPactlMsecs) && p.exitCode() == 0;
    }

    // A source "mic" (described as "Singer") that records whatever plays
    // into the null sink "voice".
    bool addSingerSource()
    {
        return loadModule(QStringLiteral("module-null-sink sink_name=voice sink_properties=device.description=Voice"))
               && plugSinger();
    }

    // The source "mic" comes (again) or goes, as a microphone plugged in or
    // pulled out; the sink "voice" stays.
    bool plugSinger()
    {
        m_singerModule = loadModuleIndex(QStringLiteral("module-remap-source master=voice.monitor source_name=mic "
                                                        "source_properties=device.description=Singer"));
        return m_singerModule >= 0;
    }
    bool unplugSinger()
    {
        const bool done = m_singerModule >= 0 && unloadModule(m_singerModule);
        if (done)
            m_singerModule = -1;
        return done;
    }

    // The server stops answering (SIGSTOP) or goes on again (SIGCONT).
    void freezeServer(bool frozen)
    {
        const int pid = serverPid();
        if (pid > 0)
            ::kill(pid, frozen ? SIGSTOP : SIGCONT);
    }

    int serverPid() const
    {
        QFile pidFile(m_dir.path() + QStringLiteral("/run/pulse/pid"));
        return pidFile.open(QIODevice::ReadOnly) ? pidFile.readAll().trimmed().toInt() : 0;
    }

    // What parec said on its error channel.
    QString captureErrors() const { return m_captureErrors; }

    QString socket() const { return m_dir.path() + QStringLiteral("/run/pulse/native"); }

    // Records the sink's monitor, mono 16-bit at rate, until stopCapture.
    bool startCapture(int rate)
    {
        m_capture.start(QStringLiteral("parec"),
                        {QStringLiteral("--device=test.monitor"), QStringLiteral("--format=s16le"),
                         QStringLiteral("--rate=%1").arg(rate), QStringLiteral("--channels=1"),
                         QStringLiteral("--latency-msec=20")});
        if (!m_capture.waitForStarted(5000))
            return false;
        // the monitor gives out nothing for its first second and a half or
        // so, longer on a busy machine: what plays once it flows is heard
        // from its start
        QElapsedTimer waited;
        waited.start();
        while (m_capture.bytesAvailable() == 0 && m_capture.state() == QProcess::Running && waited.elapsed() < 30000)
            m_capture.waitForReadyRead(100);
        return m_capture.bytesAvailable() > 0;
    }

    // paplay plays a file on the default sink (with options such as
    // "--latency-msec=52"); false when it fails or is not installed.
    static bool paplay(const QString &file, const QStringList &options = {}, int timeoutMs = 120000)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral("paplay"), options + QStringList{file});
        if (!p.waitForStarted(5000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (p.state() != QProcess::NotRunning && clock.elapsed() < timeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            p.waitForFinished(20);
        }
        return p.state() == QProcess::NotRunning && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // Bytes the capture has given out so far (read once the event loop ran).
    qint64 capturedBytes() const { return m_capture.bytesAvailable(); }

    QByteArray stopCapture()
    {
        m_capture.terminate();
        m_capture.waitForFinished(5000);
        m_captureErrors = QString::fromLocal8Bit(m_capture.readAllStandardError());
        return m_capture.readAllStandardOutput();
    }

private:
    QTemporaryDir m_dir;
    QMap<const char *, QByteArray> m_saved;
    QProcess m_capture;
    QString m_captureErrors;
    bool m_started = false;
    int m_singerModule = -1;
};

// The loudest stretch of the given length in a mono 16-bit capture.
inline QByteArray loudestStretch(const QByteArray &pcm, int frames, double *rms = nullptr)
{
    const int bytes = frames * 2;
    QByteArray best;
    double bestEnergy = -1;
    for (int at = 0; at + bytes <= pcm.size(); at += bytes / 4) {
        const auto *s = reinterpret_cast<const qint16 *>(pcm.constData() + at);
        double energy = 0;
        for (int i = 0; i < frames; ++i)
            energy += double(s[i]) * s[i];
        if (energy > bestEnergy) {
            bestEnergy = energy;
            best = pcm.mid(at, bytes);
        }
    }
    if (rms)
        *rms = bestEnergy > 0 ? std::sqrt(bestEnergy / frames) : 0;
    return best;
}

// The fundamental of a mono 16-bit stretch by autocorrelation, between 80
// and 2000 Hz; 0 for silence.
inline double pitchOf(const QByteArray &pcm, int rate)
{
    const auto *s = reinterpret_cast<const qint16 *>(pcm.constData());
    const int n = pcm.size() / 2;
    const int minLag = rate / 2000, maxLag = rate / 80;
    if (n < maxLag * 2)
        return 0;
    auto correlation = [&](int lag) {
        double sum = 0;
        for (int i = 0; i + lag < n; ++i)
            sum += double(s[i]) * s[i + lag];
        return sum;
    };
    const double zero = correlation(0);
    if (zero <= 0)
        return 0;
    // the first lag whose correlation comes near the best one
    QVector<double> c(maxLag + 1);
    double best = 0;
    for (int lag = minLag; lag <= maxLag; ++lag) {
        c[lag] = correlation(lag);
        best = qMax(best, c[lag]);
    }
    for (int lag = minLag + 1; lag < maxLag; ++lag)
        if (c[lag] >= 0.9 * best && c[lag] >= c[lag - 1] && c[lag] >= c[lag + 1])
            return double(rate) / lag;
    return 0;
}
