#include "app/programrun.h"
#include "app/startupprofile.h"
#include "database/dbconnections.h"
#include "platform/firebird/fbclient.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    startupProfileMark(QStringLiteral("main"));
    int result = 0;
    {
        TProgramRun::prepareEnvironment();
        QApplication application(argc, argv);
        startupProfileMark(QStringLiteral("application created"));
        TProgramRun::prepareApplication(application);
        {
            TProgramRun program;
            result = application.exec();
            program.deleteWindow();
        }
        // While the application stands: Qt would otherwise detach the
        // connections left in its list from ~QApplication, on an engine
        // whose own signal handling may already be stopping it. The engine
        // ends the attachments first: after a signal a detach of its own
        // could spin in the engine's shared memory instead of ending.
        fb::shutdownEngine(3000);
        TDatabase::removeAllConnections();
    }
    return result;
}
