#pragma once

// Stretches where the program turns its event loop without the user's input
// (the wait for a server's reply, a long conversion): the window system keeps
// mouse and keys back until the stretch ends. held() tells whether one is
// open on the calling thread; a loop run within it (a dialog's exec) or a
// stretch that takes input takes it again until it returns.

#include <QEventLoop>

class TUserInputHold
{
public:
    // With hold false, a stretch that takes input as it comes (within a hold too).
    explicit TUserInputHold(bool hold = true);
    ~TUserInputHold();
    TUserInputHold(const TUserInputHold &) = delete;
    TUserInputHold &operator=(const TUserInputHold &) = delete;

    static bool held();
    // QCoreApplication::processEvents, held when flags exclude user input.
    static void processEvents(QEventLoop::ProcessEventsFlags flags, int maxMs = -1);
    // loop.exec(flags), the loop itself held when flags exclude user input.
    static int exec(QEventLoop &loop, QEventLoop::ProcessEventsFlags flags);

private:
    TUserInputHold(bool hold, int loopLevel);
};
