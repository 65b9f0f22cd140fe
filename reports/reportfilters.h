#pragma once

// The course and test conditions of the report statements (over the report
// views, whose tests carry TEST_NUM). Each condition text begins with
// " and "; the country is used only as two ASCII letters.

#include <QString>

QString reportCourseFilterSql(const QString &alias, const QString &countryCode, int appNum, int userNum);
QString reportTestFilterSql(const QString &alias, const QString &countryCode, int appNum, int userNum);
// The country code when it is two ASCII letters, else empty.
QString safeCountryCode(const QString &code);
