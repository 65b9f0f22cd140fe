#pragma once

// The dispatch's guard: the lowest access level for each administration id
// and show-page. The settings page and menu show their entries by their own
// rules; the levels here refuse nothing those rules offer.

#include <QtGlobal>

struct TAdminAccessRule {
    int level = 1;
    // Everyone may use the id in cloud mode, whatever its level.
    bool everyoneInCloud = false;
};

TAdminAccessRule adminAccessRule(int adminId, qulonglong showPage = 0);
