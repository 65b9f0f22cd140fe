#pragma once

#include <QFrame>

class TWindowFlagsHelper;

// Frame of the floating instrument windows; remembers whether its owner
// wants it shown so the main window can restore it after minimising.
class TToolWindow : public QFrame
{
    Q_OBJECT
public:
    TToolWindow(QWidget *parent, Qt::WindowFlags flags);
    void setToolVisible(bool visible);
    bool stateFlag() const { return m_stateFlag; }

private:
    TWindowFlagsHelper *m_flagsHelper;
    bool m_stateFlag = false;
};

// Centres a tool window at the bottom of its parent's screen.
void placeToolWindow(QWidget *window);
