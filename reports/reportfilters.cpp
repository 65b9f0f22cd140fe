#include "reports/reportfilters.h"

#include <QLocale>

QString safeCountryCode(const QString &code)
{
    if (code.size() != 2)
        return QString();
    for (QChar c : code) {
        if (c.unicode() > 127 || !c.isLetter())
            return QString();
    }
    return code.toUpper();
}

static QString listFilter(const QString &alias, const QString &numColumn, bool tests,
                          const QString &countryCode, int appNum, int userNum)
{
    const QString col = alias + QLatin1Char('.') + numColumn;
    QString s;
    if (tests)
        s += QStringLiteral(" and (%1 < 900000 or %1 > 999999)").arg(col);
    else
        s += QStringLiteral(" and (%1 > 0)").arg(col);
    if (appNum != 0)
        s += QStringLiteral(" and (%1.APP_NUM = %2)").arg(alias).arg(appNum);
    s += QStringLiteral(" and (%1.hidden = 0 or %2 >= 1000000)").arg(alias, col);
    const QString country = safeCountryCode(countryCode);
    s += QStringLiteral(" and (not exists (select 1 from G_COURSE_COUNTRY cx where cx.COURSE_NUM = %1)")
             .arg(col);
    if (!country.isEmpty())
        s += QStringLiteral(" or exists (select 1 from G_COURSE_COUNTRY cy where cy.COURSE_NUM = %1 "
                            "and cy.COUNTRY = '%2')")
                 .arg(col, country);
    s += QLatin1Char(')');
    if (userNum > 0)
        s += QStringLiteral(" and (%1 in (select cc.COURSE_NUM from G_COURSE_CLASS cc join G_USER_CLASS uc "
                            "on uc.CLASS_NUM = cc.CLASS_NUM where uc.USER_NUM = %2))")
                 .arg(col)
                 .arg(userNum);
    return s;
}

QString reportCourseFilterSql(const QString &alias, const QString &countryCode, int appNum, int userNum)
{
    return listFilter(alias, QStringLiteral("course_num"), false, countryCode, appNum, userNum);
}

QString reportTestFilterSql(const QString &alias, const QString &countryCode, int appNum, int userNum)
{
    return listFilter(alias, QStringLiteral("test_num"), true, countryCode, appNum, userNum);
}

QString reportShortDateFormat()
{
    QString f = QLocale().dateFormat(QLocale::ShortFormat);
    if (!f.contains(QLatin1String("ddd")))
        f = QStringLiteral("ddd ") + f;
    return f;
}

QString reportShortTimeFormat()
{
    QString f = QLocale().timeFormat(QLocale::ShortFormat);
    f.remove(QStringLiteral(":ss"));
    return f;
}
