#include "app/programrun.h"
#include "app/startupprofile.h"
#include "platform/firebird/fbclient.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    int result = 0;
    int signalTaken = 0;
    {
        QApplication application(argc, argv);
        startupProfileMark(QStringLiteral("application created"));
        TProgramRun::prepareApplication(application);
        {
            TProgramRun program;
            result = application.exec();
            program.deleteWindow();
            signalTaken = program.signalReceived();
        }
    }
    // then the engine's own shutdown, which its handlers would have run
    if (signalTaken != 0)
        fb::shutdownEngine(3000);
    return result;
}
