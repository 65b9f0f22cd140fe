/*
 * Holds one process-wide interface pointer and falls back to a silent object that only logs and
 * declines when none is installed. Installing never deletes the previous object, so whoever
 * installs one must keep it alive until it is replaced.
 */
#include "database/cloudui.h"

#include <QtGlobal>

namespace {
// Before the shell installs its windows: no boxes, no retries.
class TSilentCloudUi : public ICloudUi
{
public:
    bool askRetry(const QString &title, const QString &text, const QString &) override
    {
        qWarning("%s: %s", qPrintable(title), qPrintable(text));
        return false;
    }
    void showSessionTimeout(const QString &title, const QString &message) override
    {
        qCritical("%s: %s", qPrintable(title), qPrintable(message));
    }
    bool longTaskActive() override { return false; }
    QObject *cancelSource() override { return nullptr; }
    void armProgress(const QString &) override {}
    void showProgress() override {}
    void hideProgress() override {}
};

ICloudUi *&installed()
{
    // Starting null on first use makes this independent of static initialisation order.
    static ICloudUi *ui = nullptr;
    return ui;
}
}

ICloudUi::~ICloudUi() = default;

ICloudUi *ICloudUi::current()
{
    if (installed())
        return installed();
    static TSilentCloudUi silent;
    return &silent;
}

void ICloudUi::install(ICloudUi *ui)
{
    installed() = ui;
}
