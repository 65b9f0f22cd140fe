/*
 * Turns the first of three termination signals into a Qt signal through a non-blocking pipe. The
 * handler writes one byte, the notifier then wakes the event loop, and readPipe emits from
 * ordinary code, where Qt may be used. The write end sits in a file-wide variable because a
 * handler is given no object, so the constructor must run before install.
 */
#include "platform/shutdownsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const int kSignals[3] = {SIGTERM, SIGINT, SIGHUP};
volatile sig_atomic_t g_writeEnd = -1;

void onSignal(int signal)
{
    // write may change errno, and the interrupted code may be about to read its own value.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    if (g_writeEnd >= 0) {
        ssize_t rc = ::write(g_writeEnd, &byte, 1);
        (void)rc;
    }
    errno = saved;
}

} // namespace

TShutdownSignals::TShutdownSignals(QObject *parent) : QObject(parent)
{
    std::memset(m_previous, 0, sizeof m_previous);
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_pipe[0] = m_pipe[1] = -1;
        return;
    }
    g_writeEnd = m_pipe[1];
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TShutdownSignals::readPipe);
}

TShutdownSignals::~TShutdownSignals()
{
    if (m_installed)
        for (int i = 0; i < 3; ++i) {
            struct sigaction current;
            // A handler that someone else has put there since is left in place.
            if (sigaction(kSignals[i], nullptr, &current) == 0 && current.sa_handler == onSignal)
                sigaction(kSignals[i], &m_previous[i], nullptr);
        }
    g_writeEnd = -1;
    for (int fd : m_pipe)
        if (fd >= 0)
            ::close(fd);
}

bool TShutdownSignals::install()
{
    if (m_pipe[1] < 0)
        return false;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i) {
        struct sigaction current;
        if (sigaction(kSignals[i], nullptr, &current) != 0)
            return false;
        // Taking our own handler as the previous one would make the destructor put back onSignal.
        if (current.sa_handler == onSignal && !(current.sa_flags & SA_SIGINFO))
            continue;
        if (sigaction(kSignals[i], &action, &m_previous[i]) != 0)
            return false;
    }
    m_installed = true;
    return true;
}

void TShutdownSignals::readPipe()
{
    unsigned char bytes[16];
    const ssize_t n = ::read(m_pipe[0], bytes, sizeof bytes);
    if (n <= 0)
        return;
    // the first signal decides; more while closing change nothing
    if (m_received != 0)
        return;
    m_received = bytes[0];
    emit shutdownRequested(m_received);
}
