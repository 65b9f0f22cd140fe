#pragma once

// The one access rule of pages, the settings menu and the dispatch: the
// lowest access level for each administration id and show-page.

#include <QtGlobal>

struct TAdminAccessRule {
    int level = 1;
    // Everyone may use the id in cloud mode, whatever its level.
    bool everyoneInCloud = false;
};

TAdminAccessRule adminAccessRule(int adminId, qulonglong showPage = 0);
