#pragma once

#include <functional>

class QDialog;
class QWidget;

// Shows the welcome page of the program's application for a user of that
// access level in a modal lesson viewer ("Welcome!", "&Start"); an
// application without one shows nothing. Returns whether a page was shown.
bool showWelcomePage(QWidget *mainWindow, int userAccess);

// Runs the welcome viewer in place of its exec() (tests); an empty runner
// restores exec().
using TWelcomePageRunner = std::function<int(QDialog *)>;
void setWelcomePageRunner(TWelcomePageRunner runner);
