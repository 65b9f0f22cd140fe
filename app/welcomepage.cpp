/*
 * Picks the page for the application and access level, wraps its address in a modal viewer and
 * runs that, through the installed runner if there is one.
 */
#include "app/welcomepage.h"

#include "app/i18n.h"
#include "lessons/lessonviewer.h"
#include "settings/programsettings.h"

#include <QCoreApplication>

namespace {
TWelcomePageRunner &welcomeRunner()
{
    static TWelcomePageRunner runner;
    return runner;
}
} // namespace

void setWelcomePageRunner(TWelcomePageRunner runner)
{
    welcomeRunner() = std::move(runner);
}

bool showWelcomePage(QWidget *mainWindow, int userAccess)
{
    // Without settings the application number falls back to 0. An empty page name ends the call
    // before a viewer is created.
    const TProgramSettings *settings = programSettings();
    const QString page = welcomePageName(settings ? settings->appNum : 0, userAccess);
    if (page.isEmpty())
        return false;
    const QString address = Ti18nSystem::instance()->lessonUrlRoot() + QStringLiteral("html-display/") + page;
    auto *viewer = new TLessonViewerModal(address, QCoreApplication::translate("TLessonViewerModal", "Welcome!"),
                                          QCoreApplication::translate("TLessonViewerModal", "&Start"), mainWindow);
    if (welcomeRunner())
        welcomeRunner()(viewer);
    else
        viewer->exec();
    // The viewer is released here after either way of running it, so a runner must not delete it.
    viewer->deleteLater();
    return true;
}
