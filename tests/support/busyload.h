#pragma once
// A busy machine made by the test itself: processes that spin at normal
// priority, so many per core the process may run on (a run pinned to a few
// cores loads those), until the object goes (or the test dies).

#include <QThread>
#include <QVector>

#include <csignal>

#include <sched.h>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

class TBusyLoad
{
public:
    explicit TBusyLoad(int perCore)
    {
        const int count = perCore * cores();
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
    // The cores this process may run on (the toolkit counts the machine's).
    static int cores()
    {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) > 0)
            return CPU_COUNT(&set);
        return QThread::idealThreadCount();
    }

private:
    QVector<pid_t> m_pids;
};
