#pragma once

// Input as a person gives it on an X desktop: the pointer moved and its
// button pressed through the X server's test extension, so that the window
// system, the window manager and the program see real pointer events, and
// a window closed by the window manager's close request (WM_DELETE_WINDOW),
// keys typed through the same extension.
// Only on the xcb platform with the extension at hand (available()).

#include <QPoint>
#include <QString>
#include <QStringList>

class QWidget;

namespace TDesktopInput {
// Whether real input can be given here; why not in reason.
bool available(QString *reason = nullptr);
// Moves the pointer to the point of the screen.
bool moveTo(const QPoint &global);
// Moves the pointer onto the widget (its centre by default) and clicks the left button.
bool click(QWidget *widget, const QPoint &at = QPoint(-1, -1));
// Asks the window of the widget to close, as a window manager's close button does.
bool closeWindow(QWidget *widget);
// Asks the window manager to put the frame of the widget's window with its
// top-left corner at the point, as a person dragging its title bar does.
bool moveWindow(QWidget *widget, const QPoint &frameAt);
// Types the text (letters, digits, space and the usual punctuation) with
// real key presses: it goes wherever the X keyboard focus is.
bool typeText(const QString &text);
// Presses a key by its X name ("Return", "Escape", "F4", "Tab") with the
// given modifier keys held ("Alt_L", "Shift_L", "Control_L").
bool pressKey(const char *key, const QStringList &modifiers = QStringList());
}
