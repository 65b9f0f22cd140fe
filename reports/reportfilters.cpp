/*
 * Forwards the report filters to the course list's own filter functions, after reducing the
 * country to two upper-case ASCII letters or nothing.
 */
#include "reports/reportfilters.h"

#include "courses/courselist.h"

#include <QLocale>

QString safeCountryCode(const QString &code)
{
    if (code.size() != 2)
        return QString();
    for (QChar c : code) {
        // isLetter() also accepts letters such as é, hence the separate ASCII limit: "gb" gives
        // "GB", "g1" gives empty.
        if (c.unicode() > 127 || !c.isLetter())
            return QString();
    }
    return code.toUpper();
}

// The reports restrict their courses and tests exactly as the course lists do.
QString reportCourseFilterSql(const QString &alias, const QString &countryCode, int appNum, int userNum)
{
    return courseFilterSql(alias, safeCountryCode(countryCode), appNum, userNum);
}

QString reportTestFilterSql(const QString &alias, const QString &countryCode, int appNum, int userNum)
{
    return testFilterSql(alias, safeCountryCode(countryCode), appNum, userNum);
}

