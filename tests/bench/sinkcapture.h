/*
 * A child parec writes mono 16-bit samples into a pipe, and a thread of this process reads them
 * and looks for the first loud one. After start(), a caller uses arm() before the event it times,
 * then waitHeard(), then loudAt(). The flag m_armed is the hand-over between the threads: arm()
 * sets it, and the reader clears it once the time is stored.
 */
#pragma once
// Reads a sound server's monitor through parec and notes when sound above
// -40 dBFS starts; the benchmarks time from an input event to that sample.

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using TBenchClock = std::chrono::steady_clock;

inline double benchMsSince(TBenchClock::time_point start, TBenchClock::time_point t)
{
    return std::chrono::duration<double, std::milli>(t - start).count();
}

class TSinkCapture
{
public:
    ~TSinkCapture() { stop(); }

    bool start(const QString &source)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        const QByteArray device = "--device=" + source.toUtf8();
        m_pid = fork();
        if (m_pid == 0) {
            dup2(fds[1], 1);
            close(fds[0]);
            close(fds[1]);
            execlp("parec", "parec", device.constData(), "--latency-msec=2", "--format=s16le", "--rate=44100",
                   "--channels=1", "--raw", static_cast<char *>(nullptr));
            _exit(127);
        }
        // With the parent's copy of the write end left open, the reader would never see end of
        // file after parec ends, and stop() would hang in join().
        close(fds[1]);
        if (m_pid < 0) {
            close(fds[0]);
            return false;
        }
        m_pipe = fdopen(fds[0], "r");
        if (!m_pipe)
            return false;
        m_thread = std::thread([this] { run(); });
        return true;
    }
    // Ending parec closes the pipe, which wakes the reader from its blocking fread; only after the
    // join is the stream closed. A second call, as from the destructor, finds nothing left to do.
    void stop()
    {
        m_quit = true;
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            if (m_thread.joinable())
                m_thread.join();
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
        if (m_pipe) {
            fclose(m_pipe);
            m_pipe = nullptr;
        }
    }
    void arm()
    {
        m_loudAt = TBenchClock::time_point();
        m_armed = true;
    }
    // Also true before the first arm(), so it has a meaning only after one.
    bool heard() const { return !m_armed; }
    TBenchClock::time_point loudAt() const { return m_loudAt; }
    bool receiving() const { return m_bytes > 0; }
    bool waitHeard(int ms) const
    {
        const auto until = TBenchClock::now() + std::chrono::milliseconds(ms);
        while (!heard() && TBenchClock::now() < until)
            QThread::msleep(1);
        return heard();
    }

private:
    void run()
    {
        short buffer[256];
        // Cut to 327, so 328 is the first value that counts as loud.
        const int threshold = int(32768 * 0.01); // -40 dBFS
        while (!m_quit) {
            const size_t n = fread(buffer, sizeof(short), 256, m_pipe);
            const TBenchClock::time_point now = TBenchClock::now();
            if (n == 0)
                break;
            m_bytes += qint64(n);
            // Samples are read and dropped while not armed, which keeps old sound from piling up
            // in the pipe.
            if (!m_armed)
                continue;
            // With n = 256 and i = 100, 156 samples remain, so the time is set back by 3537
            // microseconds.
            for (size_t i = 0; i < n; ++i) {
                if (std::abs(int(buffer[i])) > threshold) {
                    // the sample came (n - i) samples before the end of the read
                    m_loudAt = now - std::chrono::microseconds(qint64((n - i) * 1e6 / 44100));
                    // Cleared only after m_loudAt is written, so a caller that sees heard() reads
                    // the finished time.
                    m_armed = false;
                    break;
                }
            }
        }
    }

    pid_t m_pid = -1;
    FILE *m_pipe = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_quit{false};
    std::atomic<bool> m_armed{false};
    std::atomic<qint64> m_bytes{0};
    TBenchClock::time_point m_loudAt;
};
