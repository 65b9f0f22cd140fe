#pragma once
// A busy machine made by the test itself: processes that spin at normal
// priority, so many per core, until the object goes (or the test dies).

#include <QThread>
#include <QVector>

#include <csignal>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

class TBusyLoad
{
public:
    explicit TBusyLoad(int perCore)
    {
        const int count = perCore * QThread::idealThreadCount();
        for (int i = 0; i < count; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                setpriority(PRIO_PROCESS, 0, 0);
                for (volatile unsigned long n = 0;; n = n + 1) {
                }
            }
            if (pid > 0)
                m_pids.append(pid);
        }
    }
    ~TBusyLoad()
    {
        for (pid_t pid : qAsConst(m_pids))
            ::kill(pid, SIGKILL);
        for (pid_t pid : qAsConst(m_pids))
            waitpid(pid, nullptr, 0);
    }
    TBusyLoad(const TBusyLoad &) = delete;
    TBusyLoad &operator=(const TBusyLoad &) = delete;

    int count() const { return m_pids.size(); }

private:
    QVector<pid_t> m_pids;
};
