// Start-up timing: with SELVANE_STARTUP_PROFILE=1 in the environment, each
// splash step and the login dialog's first paint are written to standard
// error as "startup-profile: <ms since the process started> <what>".
#pragma once

#include <QString>

class QApplication;

bool startupProfileEnabled();
// Milliseconds since the process was started (from /proc, else since the first call).
double startupProfileElapsedMs();
void startupProfileMark(const QString &what);
// Marks the first paint of the login dialog ("login dialog first paint").
void watchLoginFirstPaint(QApplication &application);
