/*
 * Keeps a stack per thread of open stretches, each with its event loop level. Constructors push
 * and destructors pop, and the innermost entry alone decides whether input is held.
 */
#include "core/inputhold.h"

#include <QCoreApplication>
#include <QThread>
#include <QVector>

namespace {
struct Stretch
{
    int level;  // of the event loop it stands at
    bool held;
};
// innermost last
thread_local QVector<Stretch> t_stretches;
}

TUserInputHold::TUserInputHold(bool hold) : TUserInputHold(hold, QThread::currentThread()->loopLevel())
{
}

TUserInputHold::TUserInputHold(bool hold, int loopLevel)
{
    t_stretches.append({loopLevel, hold});
}

TUserInputHold::~TUserInputHold()
{
    t_stretches.removeLast();
}

// The level must match too: a hold opened at level 1 does not count inside a dialog whose loop
// runs at level 2.
bool TUserInputHold::held()
{
    return !t_stretches.isEmpty() && t_stretches.last().held
           && t_stretches.last().level == QThread::currentThread()->loopLevel();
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
    // The loop has not started yet, so its level will be one above the current one.
    const TUserInputHold hold(flags.testFlag(QEventLoop::ExcludeUserInputEvents),
                              QThread::currentThread()->loopLevel() + 1);
    return loop.exec(flags);
}
