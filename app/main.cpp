#include "app/mainwindow.h"
#include "resources/resources.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    int result = 0;
    {
        QApplication application(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Selvane"));
        QCoreApplication::setApplicationVersion(QStringLiteral(SELVANE_VERSION));
        initProgramResources();
        {
            TKorvunMain window(1);
            result = application.exec();
        }
    }
    return result;
}
