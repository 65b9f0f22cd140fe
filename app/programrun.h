#pragma once

// The program as main() starts it: the application's names and resources,
// the sound, the shutdown signals, the program's parts and topics, then the
// main window. Tests that start the program go through the same object, so
// they run with the same wiring as the program.

#include <memory>

class QApplication;
class TKorvunMain;
class TProgramSound;
class TShutdownSignals;

class TProgramRun
{
public:
    // Sets what the toolkit reads from the environment; before the
    // application object is made.
    static void prepareEnvironment();
    // Names the application and loads the compiled-in resources; once, right
    // after the application object is made.
    static void prepareApplication(QApplication &application);

    // Installs the sound and the shutdown signals, registers the program's
    // parts and every built-in topic, and only then makes the main window
    // (its session's topic manager copies the registered topics); the
    // window's start-up runs when the event loop turns.
    explicit TProgramRun(int appNum = 1);
    // Deletes the window (if still there), then releases the sound and the
    // signal handlers.
    ~TProgramRun();

    TKorvunMain *window() const { return m_window.get(); }
    // Deletes the main window, as leaving main's loop does.
    void deleteWindow();
    // The shutdown signal taken (SIGTERM, SIGINT, SIGHUP), 0 for none.
    int signalReceived() const;

private:
    std::unique_ptr<TProgramSound> m_sound;
    std::unique_ptr<TShutdownSignals> m_signals;
    std::unique_ptr<TKorvunMain> m_window;
};
