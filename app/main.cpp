#include "app/mainwindow.h"
#include "app/programsound.h"
#include "app/startupprofile.h"
#include "resources/resources.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    int result = 0;
    {
        QApplication application(argc, argv);
        startupProfileMark(QStringLiteral("application created"));
        watchLoginFirstPaint(application);
        QCoreApplication::setApplicationName(QStringLiteral("Selvane"));
        QCoreApplication::setApplicationVersion(QStringLiteral(SELVANE_VERSION));
        initProgramResources();
        TProgramSound sound;
        setStartupSound(&sound);
        {
            TKorvunMain window(1);
            result = application.exec();
        }
        setStartupSound(nullptr);
    }
    return result;
}
