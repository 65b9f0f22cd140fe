#include "core/inputhold.h"

#include <QCoreApplication>
#include <QThread>
#include <QVector>

namespace {
// the event loop level each open hold stands at, innermost last
thread_local QVector<int> t_levels;
}

TUserInputHold::TUserInputHold(bool hold) : TUserInputHold(hold, QThread::currentThread()->loopLevel())
{
}

TUserInputHold::TUserInputHold(bool hold, int loopLevel) : m_hold(hold)
{
    if (m_hold)
        t_levels.append(loopLevel);
}

TUserInputHold::~TUserInputHold()
{
    if (m_hold)
        t_levels.removeLast();
}

bool TUserInputHold::held()
{
    return !t_levels.isEmpty() && t_levels.last() == QThread::currentThread()->loopLevel();
}

void TUserInputHold::processEvents(QEventLoop::ProcessEventsFlags flags, int maxMs)
{
    const TUserInputHold hold(flags.testFlag(QEventLoop::ExcludeUserInputEvents));
    if (maxMs < 0)
        QCoreApplication::processEvents(flags);
    else
        QCoreApplication::processEvents(flags, maxMs);
}

int TUserInputHold::exec(QEventLoop &loop, QEventLoop::ProcessEventsFlags flags)
{
    const TUserInputHold hold(flags.testFlag(QEventLoop::ExcludeUserInputEvents),
                              QThread::currentThread()->loopLevel() + 1);
    return loop.exec(flags);
}
