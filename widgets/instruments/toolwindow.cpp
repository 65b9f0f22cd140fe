/*
 * Sets up the frameless base of the instrument windows and places such a window on screen.
 */
#include "widgets/instruments/toolwindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "widgets/forms.h"

TToolWindow::TToolWindow(QWidget *parent, Qt::WindowFlags flags)
    : QFrame(parent, flags), m_flagsHelper(new TWindowFlagsHelper(this, flags))
{
    setFrameShape(QFrame::NoFrame);
}

void TToolWindow::setToolVisible(bool visible)
{
    m_stateFlag = visible;
    setVisible(visible);
}

void placeToolWindow(QWidget *window)
{
    // An embedded widget is positioned by its parent, so it is left alone.
    if (!window->isWindow())
        return;
    QWidget *parent = window->parentWidget();
    QScreen *screen = parent && parent->window()->windowHandle() ? parent->window()->windowHandle()->screen()
                                                                 : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    // Leaves about 20 pixels below: in a 1920 by 1040 area at 0, 0 a 400 by 200 frame goes to 760,
    // 819.
    window->move(area.left() + (area.width() - frame.width()) / 2, area.bottom() - (frame.height() + 20));
}
