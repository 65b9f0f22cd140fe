#pragma once

// What the layers below the widgets ask of the user interface: warning and
// error boxes and the shared progress window of long operations. The widgets
// library has the real one (installWidgetInterfaces in widgets/widgetinterface.h),
// which the program installs at start-up; until then boxes go to the log and
// long operations show nothing.

#include <QString>

#include <memory>

class QWidget;

// A long operation in progress: a busy cursor and, when asked, the shared
// progress window. It ends when the object is deleted.
class ILongTask
{
public:
    virtual ~ILongTask();
    virtual void setProgressMessage(const QString &message) = 0;
    virtual void setProgressPercent(int percent) = 0;
    virtual void setProgressValueMaximum(int value, int maximum) = 0;
};

class IUserInterface
{
public:
    virtual ~IUserInterface();

    virtual void showWarning(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual void showError(QWidget *parent, const QString &title, const QString &text) = 0;
    // show: the shared window appears after showDelayMs; else only the cursor changes.
    virtual std::unique_ptr<ILongTask> beginLongTask(bool show, QWidget *parent, const QString &caption,
                                                     int showDelayMs) = 0;

    // The installed interface, or one that only logs; never null.
    static IUserInterface *current();
    // Installs an interface (null: back to logging only); not owned.
    static void install(IUserInterface *ui);
};

// Shorthands for the installed interface's boxes.
void showUserWarning(QWidget *parent, const QString &title, const QString &text);
void showUserError(QWidget *parent, const QString &title, const QString &text);
