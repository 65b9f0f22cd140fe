#include "app/programrun.h"

#include "app/mainwindow.h"
#include "app/programsound.h"
#include "app/programwiring.h"
#include "app/startupprofile.h"
#include "library/contentfilestore.h"
#include "platform/shutdownsignals.h"
#include "resources/resources.h"
#include "sound/sources/ffmpegsource.h"

#include "platform/firebird/fbclient.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

namespace {

// Set while the program runs its loop: an exit() then comes from a library.
bool g_programRunning = false;

// Whether the X display can no longer be reached (libxcb is there with the
// toolkit's X platform).
bool displayLost()
{
    void *library = ::dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return false;
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    using Disconnect = void (*)(void *);
    const auto connect = reinterpret_cast<Connect>(::dlsym(library, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(::dlsym(library, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(::dlsym(library, "xcb_disconnect"));
    bool lost = false;
    if (connect && hasError && disconnect) {
        void *connection = connect(nullptr, nullptr);
        lost = !connection || hasError(connection) != 0;
        if (connection)
            disconnect(connection);
    }
    ::dlclose(library);
    return lost;
}

// The toolkit ends the process with exit(1) when its X connection breaks,
// from wherever its loop stands. The program then ends at once and cleanly:
// the database engine ends its attachments, and no destructor of a window
// that has no display left runs.
void endAfterDisplayLoss()
{
    if (!g_programRunning || !displayLost())
        return;
    fb::shutdownEngine(3000);
    ::_exit(0);
}

} // namespace

void TProgramRun::prepareEnvironment()
{
    // The windows are painted without OpenGL: the toolkit's GL integration
    // would load the GL driver and its shader compiler at the first window.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    // With no session bus to reach (no address, no bus socket and no
    // dbus-launch to start one) the accessibility bridge would still fork
    // to start one at every start; an address of no transport fails at once.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")
        && (runtime.isEmpty() || !QFileInfo::exists(QFile::decodeName(runtime) + QStringLiteral("/bus")))
        && QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void TProgramRun::prepareApplication(QApplication &application)
{
    watchLoginFirstPaint(application);
    // the start-up's first step asks for the media decoders: they load meanwhile
    TFfmpegSource::preload();
    QCoreApplication::setApplicationName(QStringLiteral("Selvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SELVANE_VERSION));
    // the desktop matches the windows to selvane.desktop and its icon
    QGuiApplication::setDesktopFileName(QStringLiteral("selvane"));
    initProgramResources();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        static bool watched = false;
        if (!watched)
            std::atexit(endAfterDisplayLoss);
        watched = true;
    }
}

TProgramRun::TProgramRun(int appNum) : m_sound(new TProgramSound), m_signals(new TShutdownSignals)
{
    g_programRunning = true;
    setStartupSound(m_sound.get());
    // a logout, a shutdown or Ctrl+C closes the window as a confirmed close
    m_signals->install();
    // before the window: its session's topic manager takes the topics registered by then
    registerProgramParts();
    m_window.reset(new TKorvunMain(appNum));
    startupProfileMark(QStringLiteral("main window made"));
    // the embedded engine puts its own handlers in on first use
    QObject::connect(m_window.get(), &TKorvunMain::startupFinished, m_signals.get(), &TShutdownSignals::install);
    QObject::connect(m_signals.get(), &TShutdownSignals::shutdownRequested, m_window.get(),
                     &TKorvunMain::closeWithoutAsking);
}

TProgramRun::~TProgramRun()
{
    g_programRunning = false;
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
