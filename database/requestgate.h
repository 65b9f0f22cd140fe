#pragma once

// Whether a server request is under way on this thread, and calls put off
// until none is. A request waits for its reply in a nested event loop, where
// timers and queued signals still run: code they start that reads or writes
// records asks busy() first and, while a request is under way, goes through
// whenFree instead of sending its own request inside the waiting one.

#include <QObject>

#include <functional>

class TRequestGate
{
public:
    // Held for each request from its sending until its reply is read
    // (and by the cloud driver while a transaction is open).
    class Hold
    {
    public:
        Hold();
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;
    };

    static bool busy();
    // Runs call from the event loop once no request is under way (on the
    // next turn of the loop when none is now). One call is kept per context:
    // a later one replaces it. Dropped when the context goes.
    static void whenFree(QObject *context, std::function<void()> call);
    // Runs call after ms, or as soon after as no request is under way.
    static void later(int ms, QObject *context, std::function<void()> call);
    // Whether a call of the context waits.
    static bool waiting(const QObject *context);
};
