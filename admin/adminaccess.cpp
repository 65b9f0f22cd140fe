/*
 * Looks the level up by administration id alone, the show-page being ignored; an id without its
 * own case, such as 5, gets level 1 and no cloud exception.
 */
#include "admin/adminaccess.h"

TAdminAccessRule adminAccessRule(int adminId, qulonglong)
{
    TAdminAccessRule rule;
    switch (adminId) {
    case 28: case 43: case 60: case 61: case 70:
    case 72: case 73: case 74: case 75: case 77:
        rule.level = 0;
        break;
    case 16: case 21: case 78:
        // teachers on the settings page, everyone in the cloud
        rule.level = 1;
        rule.everyoneInCloud = true;
        break;
    case 14:
        rule.level = 2;
        break;
    default:
        rule.level = 1;
        break;
    }
    return rule;
}
