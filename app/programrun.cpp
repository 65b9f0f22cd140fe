#include "app/programrun.h"

#include "app/mainwindow.h"
#include "app/programsound.h"
#include "app/programwiring.h"
#include "app/startupprofile.h"
#include "library/contentfilestore.h"
#include "platform/shutdownsignals.h"
#include "resources/resources.h"

#include <QApplication>

void TProgramRun::prepareApplication(QApplication &application)
{
    watchLoginFirstPaint(application);
    QCoreApplication::setApplicationName(QStringLiteral("Selvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SELVANE_VERSION));
    // the desktop matches the windows to selvane.desktop and its icon
    QGuiApplication::setDesktopFileName(QStringLiteral("selvane"));
    initProgramResources();
}

TProgramRun::TProgramRun(int appNum) : m_sound(new TProgramSound), m_signals(new TShutdownSignals)
{
    setStartupSound(m_sound.get());
    // a logout, a shutdown or Ctrl+C closes the window as a confirmed close
    m_signals->install();
    // before the window: its session's topic manager takes the topics registered by then
    registerProgramParts();
    m_window.reset(new TKorvunMain(appNum));
    // the embedded engine puts its own handlers in on first use
    QObject::connect(m_window.get(), &TKorvunMain::startupFinished, m_signals.get(), &TShutdownSignals::install);
    QObject::connect(m_signals.get(), &TShutdownSignals::shutdownRequested, m_window.get(),
                     &TKorvunMain::closeWithoutAsking);
}

TProgramRun::~TProgramRun()
{
    deleteWindow();
    setStartupSound(nullptr);
}

void TProgramRun::deleteWindow()
{
    m_window.reset();
    // Objects left for the loop to delete, and the media store, hold copies of
    // the session's connections: they go now, while the application stands,
    // not in its destructor, where a detach met an engine already stopping.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete contentFileStore();
}

int TProgramRun::signalReceived() const
{
    return m_signals->received();
}
