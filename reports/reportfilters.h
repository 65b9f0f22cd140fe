#pragma once

// The course and test conditions of the report statements (over the report
// views, whose tests carry TEST_NUM) and the short
// date and time forms of course columns. Each condition text begins with
// " and "; the country is used only as two ASCII letters.

#include <QString>

QString reportCourseFilterSql(const QString &alias, const QString &countryCode, int appNum, int userNum);
QString reportTestFilterSql(const QString &alias, const QString &countryCode, int appNum, int userNum);
// The locale's short date with the day name, and its short time without seconds.
QString reportShortDateFormat();
QString reportShortTimeFormat();
// The country code when it is two ASCII letters, else empty.
QString safeCountryCode(const QString &code);
