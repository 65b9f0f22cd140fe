/*
 * Puts off calls while requests are held on the current thread. Hold objects raise and lower a
 * count, whenFree queues one call per context, and once the count is zero a zero-delay timer runs
 * flush from the event loop. The state is per thread, so it needs no lock.
 */
#include "database/requestgate.h"

#include <QList>
#include <QPointer>
#include <QTimer>

namespace {

// A call waiting for the requests to end; a child of its context, so it goes with it.
class TPendingCall : public QObject
{
public:
    explicit TPendingCall(QObject *context) : QObject(context) {}
    std::function<void()> call;
};

struct TGateState
{
    int held = 0;
    bool flushPosted = false;
    QList<QPointer<TPendingCall>> pending;
};

TGateState &state()
{
    thread_local TGateState s;
    return s;
}

void flush();

void postFlush()
{
    TGateState &s = state();
    if (s.flushPosted)
        return;
    s.flushPosted = true;
    QTimer::singleShot(0, flush);
}

void flush()
{
    TGateState &s = state();
    s.flushPosted = false;
    if (s.held > 0)
        return;
    // Taken out of the shared list first, because a call may use whenFree and append to it during
    // the loop.
    const QList<QPointer<TPendingCall>> due = std::move(s.pending);
    s.pending.clear();
    for (const QPointer<TPendingCall> &p : due) {
        if (!p)
            continue;
        // a call before left a transaction open
        if (s.held > 0) {
            s.pending.append(p);
            continue;
        }
        // Moved out and its holder deleted before the call, which may destroy the context or queue
        // a new call for it.
        const std::function<void()> call = std::move(p->call);
        delete p.data();
        if (call)
            call();
    }
}

TPendingCall *pendingOf(const QObject *context)
{
    for (const QPointer<TPendingCall> &p : qAsConst(state().pending))
        if (p && p->parent() == context)
            return p.data();
    return nullptr;
}

} // namespace

TRequestGate::Hold::Hold()
{
    ++state().held;
}

TRequestGate::Hold::~Hold()
{
    TGateState &s = state();
    if (--s.held == 0 && !s.pending.isEmpty())
        postFlush();
}

bool TRequestGate::busy()
{
    return state().held > 0;
}

void TRequestGate::whenFree(QObject *context, std::function<void()> call)
{
    if (!context)
        return;
    TPendingCall *p = pendingOf(context);
    if (!p) {
        p = new TPendingCall(context);
        state().pending.append(p);
    }
    // A second call for the same context replaces the first and keeps its place in the queue.
    p->call = std::move(call);
    if (!busy())
        postFlush();
}

void TRequestGate::later(int ms, QObject *context, std::function<void()> call)
{
    QTimer::singleShot(ms, context, [context, call] {
        // Tested when the timer fires, not when it is set.
        if (busy())
            whenFree(context, call);
        else
            call();
    });
}

bool TRequestGate::waiting(const QObject *context)
{
    return pendingOf(context) != nullptr;
}
