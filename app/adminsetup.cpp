/*
 * Gives the administration framework its help, help-option and stop-sound callbacks, and sets them
 * before the manager loads so that they are in place from the start.
 */
#include "app/adminsetup.h"

#include <QSqlDatabase>

#include "admin/adminmanager.h"
#include "admin/adminpage.h"
#include "widgets/helpsystem.h"
#include "core/taskresult.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"

void installAdminServices()
{
    TAdminServices::setHelpFunction([](const QString &path, const QString &anchor) {
        // The anchor is dropped, so help opens by its path alone.
        Q_UNUSED(anchor)
        THelpSystem::instance()->showHelp(path);
    });
    TAdminServices::setHelpOptionFunction([] { return programSettings()->helpAvailable(); });
    TAdminServices::setStopSoundFunction([] { TAudioSystem::instance()->stopAll(); });
}

bool loadAdminManagerStep(const QSqlDatabase &database, int appNum, TTaskResult &result)
{
    installAdminServices();
    return TAdminManager::instance()->load(result, database, appNum);
}
