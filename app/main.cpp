#include "app/mainwindow.h"
#include "app/programsound.h"
#include "app/startupprofile.h"
#include "platform/firebird/fbclient.h"
#include "platform/shutdownsignals.h"
#include "resources/resources.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    int result = 0;
    int signalTaken = 0;
    {
        QApplication application(argc, argv);
        startupProfileMark(QStringLiteral("application created"));
        watchLoginFirstPaint(application);
        QCoreApplication::setApplicationName(QStringLiteral("Selvane"));
        QCoreApplication::setApplicationVersion(QStringLiteral(SELVANE_VERSION));
        // the desktop matches the windows to selvane.desktop and its icon
        QGuiApplication::setDesktopFileName(QStringLiteral("selvane"));
        initProgramResources();
        TProgramSound sound;
        setStartupSound(&sound);
        // a logout, a shutdown or Ctrl+C closes the window as a confirmed close
        TShutdownSignals shutdownSignals;
        shutdownSignals.install();
        {
            TKorvunMain window(1);
            // the embedded engine puts its own handlers in on first use
            QObject::connect(&window, &TKorvunMain::startupFinished, &shutdownSignals, &TShutdownSignals::install);
            QObject::connect(&shutdownSignals, &TShutdownSignals::shutdownRequested, &window,
                             &TKorvunMain::closeWithoutAsking);
            result = application.exec();
        }
        setStartupSound(nullptr);
        signalTaken = shutdownSignals.received();
    }
    // then the engine's own shutdown, which its handlers would have run
    if (signalTaken != 0)
        fb::shutdownEngine(3000);
    return result;
}
