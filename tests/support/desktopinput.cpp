/*
 * Drives the real X pointer and keyboard through the XTest extension, and asks for window closing
 * and moving with client messages. The X functions are looked up at run time on first use and
 * kept, with one display connection, in a single shared object; each public call returns false
 * when that display is missing. Pointer and key events enter at the X server, so they reach
 * whichever window is under the pointer or has the focus. A true result means the input was sent,
 * and the program's event loop still has to run to handle it.
 */
#include "tests/support/desktopinput.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <dlfcn.h>

#include <X11/Xlib.h>

namespace {

struct TX11
{
    // Parameters that Xlib declares as Bool are written as int, the type behind that macro.
    Display *(*openDisplay)(const char *) = nullptr;
    int (*flush)(Display *) = nullptr;
    int (*sync)(Display *, int) = nullptr;
    Atom (*internAtom)(Display *, const char *, int) = nullptr;
    int (*sendEvent)(Display *, Window, int, long, XEvent *) = nullptr;
    int (*fakeMotion)(Display *, int, int, int, unsigned long) = nullptr;
    int (*fakeButton)(Display *, unsigned int, int, unsigned long) = nullptr;
    int (*fakeKey)(Display *, unsigned int, int, unsigned long) = nullptr;
    KeySym (*stringToKeysym)(const char *) = nullptr;
    KeyCode (*keysymToKeycode)(Display *, KeySym) = nullptr;
    KeySym (*keycodeToKeysym)(Display *, KeyCode, int) = nullptr;
    Window (*rootWindow)(Display *) = nullptr;
    // Set only after each function above was found, so a non-null display also means the pointers
    // can be called.
    Display *display = nullptr;
    QString problem;

    // Stops at the first obstacle, leaving the display null and the reason in problem. A platform
    // other than xcb passes the first check as long as DISPLAY is set.
    TX11()
    {
        // keys need only the display; the pointer's places are the toolkit's on xcb
        if (QGuiApplication::platformName() != QLatin1String("xcb") && qEnvironmentVariableIsEmpty("DISPLAY")) {
            problem = QStringLiteral("not on an X display");
            return;
        }
        // The handles are not closed, because the function pointers lead into these libraries for
        // the rest of the run.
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
        fakeKey = reinterpret_cast<decltype(fakeKey)>(dlsym(xtst, "XTestFakeKeyEvent"));
        stringToKeysym = reinterpret_cast<decltype(stringToKeysym)>(dlsym(x11, "XStringToKeysym"));
        keysymToKeycode = reinterpret_cast<decltype(keysymToKeycode)>(dlsym(x11, "XKeysymToKeycode"));
        keycodeToKeysym = reinterpret_cast<decltype(keycodeToKeysym)>(dlsym(x11, "XKeycodeToKeysym"));
        rootWindow = reinterpret_cast<decltype(rootWindow)>(dlsym(x11, "XDefaultRootWindow"));
        if (!openDisplay || !flush || !sync || !internAtom || !sendEvent || !fakeMotion || !fakeButton || !fakeKey
            || !stringToKeysym || !keysymToKeycode || !keycodeToKeysym || !rootWindow) {
            problem = QStringLiteral("the X test functions are missing");
            return;
        }
        // A null name takes the display from the DISPLAY variable. This connection is separate
        // from the toolkit's own.
        display = openDisplay(nullptr);
        if (!display)
            problem = QStringLiteral("the display cannot be opened");
    }
};

TX11 &x11()
{
    // Built on the first call and kept, so a failed set-up is not tried again in the same process.
    static TX11 x;
    return x;
}

} // namespace

bool TDesktopInput::available(QString *reason)
{
    // The reason is written on success too, where it becomes empty.
    if (reason)
        *reason = x11().problem;
    return x11().display;
}

bool TDesktopInput::moveTo(const QPoint &global)
{
    TX11 &x = x11();
    if (!x.display)
        return false;
    // Screen -1 means the screen the pointer is already on. XSync sends the buffered request and
    // waits until the server has processed it; the 0 keeps events already queued.
    x.fakeMotion(x.display, -1, global.x(), global.y(), 0);
    x.sync(x.display, 0);
    return true;
}

bool TDesktopInput::click(QWidget *widget, const QPoint &at)
{
    TX11 &x = x11();
    if (!x.display || !widget || !widget->isVisible())
        return false;
    // A negative x chooses the middle, whatever y is: a widget of 101 by 21 is clicked at (50,
    // 10).
    const QPoint point = at.x() < 0 ? widget->rect().center() : at;
    if (!moveTo(widget->mapToGlobal(point)))
        return false;
    // Button 1 is the left one in X's default mapping. The last argument is a delay in
    // milliseconds, so the release follows the press after 20.
    x.fakeButton(x.display, 1, True, 0);
    x.fakeButton(x.display, 1, False, 20);
    x.sync(x.display, 0);
    return true;
}

bool TDesktopInput::closeWindow(QWidget *widget)
{
    // The window handle is checked first because winId() would otherwise create a native window
    // just by being asked.
    TX11 &x = x11();
    if (!x.display || !widget || !widget->window()->windowHandle())
        return false;
    const Window window = Window(widget->window()->winId());
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    // This is the message a window manager sends for its close button, so the program goes through
    // its normal close handling and may still refuse.
    event.xclient.message_type = x.internAtom(x.display, "WM_PROTOCOLS", False);
    // Format 32 makes X read the data as the long values in l.
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(x.internAtom(x.display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window.
    x.sendEvent(x.display, window, False, NoEventMask, &event);
    x.sync(x.display, 0);
    return true;
}

bool TDesktopInput::moveWindow(QWidget *widget, const QPoint &frameAt)
{
    TX11 &x = x11();
    if (!x.display || !widget || !widget->window()->windowHandle())
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(widget->window()->winId());
    event.xclient.message_type = x.internAtom(x.display, "_NET_MOVERESIZE_WINDOW", False);
    event.xclient.format = 32;
    // north-west gravity (the frame's corner), x and y given, asked for by the user's own tool
    event.xclient.data.l[0] = 1 | (1 << 8) | (1 << 9) | (2 << 12);
    // The flags above add up to 1 + 256 + 512 + 8192 = 8961. Bits 10 and 11, for width and height,
    // are off, so the window keeps its size and l[3] and l[4] can stay zero.
    event.xclient.data.l[1] = frameAt.x();
    event.xclient.data.l[2] = frameAt.y();
    // Sent to the root window with the substructure masks so that the window manager receives it;
    // the move itself is left to the window manager.
    x.sendEvent(x.display, x.rootWindow(x.display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    x.sync(x.display, 0);
    return true;
}

namespace {

// The X name of the key that types c, empty when none here.
QByteArray keyName(QChar c)
{
    // ASCII letters and digits are their own X names. The limit of 128 keeps out letters such as
    // é, which end up with an empty name.
    if (c.isLetterOrNumber() && c.unicode() < 128)
        return QByteArray(1, char(c.unicode()));
    switch (c.unicode()) {
    case ' ': return "space";
    case '.': return "period";
    case ',': return "comma";
    case '-': return "minus";
    case '_': return "underscore";
    case '!': return "exclam";
    case '@': return "at";
    case '#': return "numbersign";
    case '<': return "less";
    case '>': return "greater";
    case '\n': return "Return";
    default: return QByteArray();
    }
}

// Presses and releases one key with the held ones around it. On a US layout "A" sits on the second
// level of the "a" key, so Shift is added; "a" is on the first level and needs none.
bool press(TX11 &x, KeySym sym, const QList<KeySym> &held)
{
    const KeyCode code = x.keysymToKeycode(x.display, sym);
    // Code 0 means that no key of the current layout gives this symbol.
    if (!code)
        return false;
    QList<KeyCode> modifiers;
    for (KeySym m : held)
        if (const KeyCode k = x.keysymToKeycode(x.display, m))
            modifiers << k;
    // a symbol on the key's second level needs Shift
    if (x.keycodeToKeysym(x.display, code, 0) != sym && x.keycodeToKeysym(x.display, code, 1) == sym)
        if (const KeyCode shift = x.keysymToKeycode(x.display, x.stringToKeysym("Shift_L")))
            modifiers << shift;
    for (KeyCode m : modifiers)
        x.fakeKey(x.display, m, True, 0);
    x.fakeKey(x.display, code, True, 0);
    x.fakeKey(x.display, code, False, 10);
    // Released after the main key so that it is typed with them; left down, they would change all
    // later input on the display.
    for (KeyCode m : modifiers)
        x.fakeKey(x.display, m, False, 0);
    x.sync(x.display, 0);
    return true;
}

} // namespace

bool TDesktopInput::typeText(const QString &text)
{
    TX11 &x = x11();
    if (!x.display)
        return false;
    // Stops at the first character that cannot be typed; those before it have already been sent.
    for (QChar c : text) {
        const QByteArray name = keyName(c);
        const KeySym sym = name.isEmpty() ? NoSymbol : x.stringToKeysym(name.constData());
        if (sym == NoSymbol || !press(x, sym, {}))
            return false;
    }
    return true;
}

bool TDesktopInput::pressKey(const char *key, const QStringList &modifiers)
{
    TX11 &x = x11();
    if (!x.display)
        return false;
    QList<KeySym> held;
    // Names are X key names such as "Control_L". All are resolved before anything is pressed, so
    // an unknown one returns false with no key sent.
    for (const QString &m : modifiers) {
        const KeySym sym = x.stringToKeysym(m.toLatin1().constData());
        if (sym == NoSymbol)
            return false;
        held << sym;
    }
    const KeySym sym = x.stringToKeysym(key);
    return sym != NoSymbol && press(x, sym, held);
}
