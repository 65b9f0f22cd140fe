#pragma once
// SIGTERM, SIGINT and SIGHUP as a Qt signal: the handler only writes the
// signal's number to a pipe, which a socket notifier reads on the thread
// that made the object. One object a process.

#include <QObject>

#include <csignal>

class QSocketNotifier;

class TShutdownSignals : public QObject
{
    Q_OBJECT
public:
    explicit TShutdownSignals(QObject *parent = nullptr);
    // Puts back the handlers found by the last install.
    ~TShutdownSignals() override;

    // Installs the handlers again over whatever a library put there since
    // (an embedded database engine installs its own on first use).
    bool install();
    // The signal taken, 0 before any.
    int received() const { return m_received; }

signals:
    void shutdownRequested(int signal);

private:
    void readPipe();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
    int m_received = 0;
    struct sigaction m_previous[3];
    bool m_installed = false;
};
