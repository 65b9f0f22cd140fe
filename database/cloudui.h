#pragma once

#include <QString>

class QObject;

// The boxes and progress window the cloud driver shows. The program installs
// the widgets' windows at start-up (installWidgetInterfaces); tests install
// their own answers. Until one is installed nothing is shown and nothing retried.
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

    // The interface in use (a silent one unless one was installed).
    static ICloudUi *current();
    // Installs an interface (null: back to the silent one); not owned.
    static void install(ICloudUi *ui);
};
