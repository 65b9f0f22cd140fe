/*
 * Checks passwords against the school's rules and checks names and logins against the database.
 * The strength check works on the text alone and returns its findings as lines to show. The login
 * checks report database trouble through the result argument, so a caller has to look there before
 * it takes a negative answer as final.
 */
#include "users/passwordrules.h"

#include <QCoreApplication>
#include <QStringList>

#include "database/cloudpassword.h"
#include "database/passwordcheck.h"
#include "database/sqlquery.h"
#include "settings/programsettings.h"

namespace {
// Gives the free functions below a tr() that looks texts up in the TUser translation context.
struct TUserTexts
{
    Q_DECLARE_TR_FUNCTIONS(TUser)
};
}

// Problems add up rather than stopping at the first: with PWS_LENGTH 8, "ab c" gives both the
// length line and the spaces line.
QString passwordStrengthProblems(const QString &p, const TProgramSettings &s)
{
    QString out;
    if (p.length() < s.PWS_LENGTH)
        out += TUserTexts::tr("- must be at least %1 characters\n").arg(s.PWS_LENGTH);
    if (p.contains(QLatin1Char(' ')))
        out += TUserTexts::tr("- must not contain spaces\n");
    // With none of the three character rules switched on, the scan below is skipped, and with it
    // the check for non-printable characters.
    if (!s.PWS_NUMBERS && !s.PWS_UPPERLOWER && !s.PWS_PUNCTUATION)
        return out;
    bool nonPrintable = false, digit = false, upper = false, lower = false, other = false;
    for (const QChar c : p) {
        // The flags are not a full split of the characters: a letter without case sets none of
        // them, and a space counts as other.
        if (!c.isPrint())
            nonPrintable = true;
        else if (c.isLetterOrNumber()) {
            digit |= c.isDigit();
            upper |= c.isUpper();
            lower |= c.isLower();
        } else
            other = true;
    }
    if (nonPrintable)
        out += TUserTexts::tr("- contains non-printable characters\n");
    if (s.PWS_NUMBERS && !digit)
        out += TUserTexts::tr("- must contain at least one digit\n");
    if (s.PWS_UPPERLOWER && !upper && !lower)
        out += TUserTexts::tr("- must contain both uppercase and lowercase characters\n");
    if (s.PWS_PUNCTUATION && !other)
        out += TUserTexts::tr("- must contain at least one non-alpanumeric character\n");
    return out;
}

QString passwordForStorage(const QString &typed, const TProgramSettings &settings)
{
    return settings.PWS_CASESENSITIVE ? typed : typed.toUpper();
}

// The user's own row is left out, so user 12 may change "Anna" to "ANNA". A failed query also
// returns false, with the error in result.
bool loginNameInUse(TTaskResult &result, QSqlDatabase db, const QString &loginName, int userNum)
{
    TSqlQuery q(db);
    if (!q.prepare(result, QStringLiteral("select count(*) from G_USER where upper(LOGIN_NAME) = "
                                          "upper(:name) and USER_NUM != :num")))
        return false;
    q.bindString(QStringLiteral(":name"), loginName);
    q.bindInt(QStringLiteral(":num"), userNum);
    if (!q.exec(result) || !q.next())
        return false;
    return q.valueInt(0) > 0;
}

bool checkUserNumberLogin(TTaskResult &result, QSqlDatabase db, int userNum, const QString &password)
{
    bool matches = false;
    return TDatabase::checkUserPassword(result, db, userNum, password, matches) && matches;
}

int checkUserNameLogin(TTaskResult &result, QSqlDatabase db, const QString &loginName,
                       const QString &password)
{
    // The typed password is first turned into a check value with the help of USER_PASSWORD_SALT
    // for this name; that value, not the typed text, goes to USER_CHECK_NAME.
    QString checked;
    if (!TDatabase::passwordCheckValue(result, db, QStringLiteral("select * from USER_PASSWORD_SALT(:name)"),
                                       QStringLiteral(":name"), loginName, password, checked))
        return -2;
    TSqlQuery q(db);
    if (!q.prepare(result, QStringLiteral("select * from USER_CHECK_NAME(:name, :password)")))
        return -2;
    q.bindString(QStringLiteral(":name"), loginName);
    q.bindString(QStringLiteral(":password"), checked);
    if (!q.exec(result))
        return -2;
    if (!q.next()) {
        // The statement itself succeeded here, so the error has to be set by hand for -2 to come
        // with a reason.
        result.setDatabaseError(TUserTexts::tr("No results returned from USER_CHECK_NAME"));
        return -2;
    }
    return q.valueInt(0);
}
