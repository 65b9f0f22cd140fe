#pragma once

// Installs the widgets' message boxes and progress windows as what the
// layers below ask of the user interface (core/userinterface.h) and as the
// cloud driver's windows (database/cloudui.h). The program calls it once at
// start-up; tests that look at those boxes call it too.
void installWidgetInterfaces();
