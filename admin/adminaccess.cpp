#include "admin/adminaccess.h"

TAdminAccessRule adminAccessRule(int adminId, qulonglong showPage)
{
    TAdminAccessRule rule;
    switch (adminId) {
    case 28: case 43: case 60: case 61: case 70:
    case 72: case 73: case 74: case 75: case 77:
        rule.level = 0;
        break;
    case 21: case 78:
        rule.level = 2;
        rule.everyoneInCloud = true;
        break;
    case 10:
        rule.level = showPage == 1 ? 2 : 1;
        break;
    case 11: case 12: case 14: case 16:
        rule.level = 2;
        break;
    default:
        rule.level = 1;
        break;
    }
    return rule;
}
