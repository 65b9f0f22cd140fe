/*
 * Passes warnings, errors and progress from the lower layers to whichever interface is installed.
 * The two free functions ask current() at each call, so a newly installed interface takes effect
 * at once, and the logging one answers while the pointer is null.
 */
#include "core/userinterface.h"

#include <QtGlobal>

namespace {

class TSilentLongTask : public ILongTask
{
public:
    void setProgressMessage(const QString &) override {}
    void setProgressPercent(int) override {}
    void setProgressValueMaximum(int, int) override {}
};

// Before the widgets install theirs: boxes become log lines.
class TLogUserInterface : public IUserInterface
{
public:
    void showWarning(QWidget *, const QString &title, const QString &text) override
    {
        qWarning("%s: %s", qPrintable(title), qPrintable(text));
    }
    void showError(QWidget *, const QString &title, const QString &text) override
    {
        qCritical("%s: %s", qPrintable(title), qPrintable(text));
    }
    std::unique_ptr<ILongTask> beginLongTask(bool, QWidget *, const QString &, int) override
    {
        // A real object with empty methods, so callers can report progress without testing for
        // null.
        return std::make_unique<TSilentLongTask>();
    }
};

// Returns a reference, so install() writes the very pointer that current() reads.
IUserInterface *&installed()
{
    static IUserInterface *ui = nullptr;
    return ui;
}

}

ILongTask::~ILongTask() = default;
IUserInterface::~IUserInterface() = default;

IUserInterface *IUserInterface::current()
{
    if (installed())
        return installed();
    // Built on first need and kept until the program ends; callers must not delete it.
    static TLogUserInterface log;
    return &log;
}

void IUserInterface::install(IUserInterface *ui)
{
    installed() = ui;
}

void showUserWarning(QWidget *parent, const QString &title, const QString &text)
{
    IUserInterface::current()->showWarning(parent, title, text);
}

void showUserError(QWidget *parent, const QString &title, const QString &text)
{
    IUserInterface::current()->showError(parent, title, text);
}
