#include "tests/support/desktopinput.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <dlfcn.h>

#include <X11/Xlib.h>

namespace {

struct TX11
{
    Display *(*openDisplay)(const char *) = nullptr;
    int (*flush)(Display *) = nullptr;
    int (*sync)(Display *, int) = nullptr;
    Atom (*internAtom)(Display *, const char *, int) = nullptr;
    int (*sendEvent)(Display *, Window, int, long, XEvent *) = nullptr;
    int (*fakeMotion)(Display *, int, int, int, unsigned long) = nullptr;
    int (*fakeButton)(Display *, unsigned int, int, unsigned long) = nullptr;
    Display *display = nullptr;
    QString problem;

    TX11()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            problem = QStringLiteral("not on an X display");
            return;
        }
        void *x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
        void *xtst = dlopen("libXtst.so.6", RTLD_NOW | RTLD_GLOBAL);
        if (!x11 || !xtst) {
            problem = QStringLiteral("libX11 or libXtst is missing");
            return;
        }
        openDisplay = reinterpret_cast<decltype(openDisplay)>(dlsym(x11, "XOpenDisplay"));
        flush = reinterpret_cast<decltype(flush)>(dlsym(x11, "XFlush"));
        sync = reinterpret_cast<decltype(sync)>(dlsym(x11, "XSync"));
        internAtom = reinterpret_cast<decltype(internAtom)>(dlsym(x11, "XInternAtom"));
        sendEvent = reinterpret_cast<decltype(sendEvent)>(dlsym(x11, "XSendEvent"));
        fakeMotion = reinterpret_cast<decltype(fakeMotion)>(dlsym(xtst, "XTestFakeMotionEvent"));
        fakeButton = reinterpret_cast<decltype(fakeButton)>(dlsym(xtst, "XTestFakeButtonEvent"));
        if (!openDisplay || !flush || !sync || !internAtom || !sendEvent || !fakeMotion || !fakeButton) {
            problem = QStringLiteral("the X test functions are missing");
            return;
        }
        display = openDisplay(nullptr);
        if (!display)
            problem = QStringLiteral("the display cannot be opened");
    }
};

TX11 &x11()
{
    static TX11 x;
    return x;
}

} // namespace

bool TDesktopInput::available(QString *reason)
{
    if (reason)
        *reason = x11().problem;
    return x11().display;
}

bool TDesktopInput::moveTo(const QPoint &global)
{
    TX11 &x = x11();
    if (!x.display)
        return false;
    x.fakeMotion(x.display, -1, global.x(), global.y(), 0);
    x.sync(x.display, 0);
    return true;
}

bool TDesktopInput::click(QWidget *widget, const QPoint &at)
{
    TX11 &x = x11();
    if (!x.display || !widget || !widget->isVisible())
        return false;
    const QPoint point = at.x() < 0 ? widget->rect().center() : at;
    if (!moveTo(widget->mapToGlobal(point)))
        return false;
    x.fakeButton(x.display, 1, True, 0);
    x.fakeButton(x.display, 1, False, 20);
    x.sync(x.display, 0);
    return true;
}

bool TDesktopInput::closeWindow(QWidget *widget)
{
    TX11 &x = x11();
    if (!x.display || !widget || !widget->window()->windowHandle())
        return false;
    const Window window = Window(widget->window()->winId());
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = x.internAtom(x.display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(x.internAtom(x.display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    x.sendEvent(x.display, window, False, NoEventMask, &event);
    x.sync(x.display, 0);
    return true;
}
