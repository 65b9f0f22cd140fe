#pragma once

class QWidget;
class TToolWindow;

// What the screen answer devices need of the window hosting their tool
// windows (the drill window implements it). The host places the windows it
// is given and re-places them when the set changes.
class IToolWindowHost
{
public:
    virtual ~IToolWindowHost() = default;
    // The host's own widget: guarded, activated after a device change.
    virtual QWidget *hostWidget() = 0;
    // The keyboard window (piano or guitar) below the host; dropSide also
    // removes the side window.
    virtual void setKeyboardToolWindow(TToolWindow *window, bool dropSide) = 0;
    // The side window (solfege ladder); removes the keyboard window.
    virtual void setSideToolWindow(TToolWindow *window) = 0;
    virtual void dropToolWindows() = 0;
};
