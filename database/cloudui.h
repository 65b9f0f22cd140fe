#pragma once

#include <QString>

class QObject;

// The boxes and progress window the cloud driver shows. The program installs
// nothing and gets the shell's windows; tests install their own answers.
class ICloudUi
{
public:
    virtual ~ICloudUi();

    // The retry box: true when the user answers Retry.
    virtual bool askRetry(const QString &title, const QString &text, const QString &details) = 0;
    // The fatal "Cloud session timeout" box; the program ends after it.
    virtual void showSessionTimeout(const QString &title, const QString &message) = 0;
    // Whether a long-running task's progress window exists.
    virtual bool longTaskActive() = 0;
    // The long-running task's progress window when it offers a cancel button
    // (an object with a cancelled() signal), else null.
    virtual QObject *cancelSource() = 0;
    // The driver's own "Accessing server" window: armed per request, shown
    // after a second, hidden when the request ends.
    virtual void armProgress(const QString &text) = 0;
    virtual void showProgress() = 0;
    virtual void hideProgress() = 0;

    // The interface in use (the shell's unless one was installed).
    static ICloudUi *current();
    // Installs an interface (null: back to the shell's); not owned.
    static void install(ICloudUi *ui);
};
