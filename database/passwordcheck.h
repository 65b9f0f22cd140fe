#pragma once

#include <QString>
#include <QVariant>

class QSqlDatabase;
class TTaskResult;

namespace TDatabase
{
// The password text USER_CHECK_NAME and USER_CHECK_NUMBER compare: on a cloud
// connection the typed password itself, which the service checks where the
// hash is stored; elsewhere its hash with the stored salt, read with saltSql
// (a select of USER_PASSWORD_SALT or USER_NUMBER_PASSWORD_SALT binding key
// to keyName). False with the result set when the salt cannot be read.
bool passwordCheckValue(TTaskResult &result, const QSqlDatabase &connection, const QString &saltSql,
                        const QString &keyName, const QVariant &key, const QString &typed, QString &value);

// Whether typed is the password of the user, checked by USER_CHECK_NUMBER
// where the hash is stored. Outside the cloud, storedHash (when given) takes
// the stored hash it matched, derived from the typed password and the stored
// salt, never read; on a cloud connection it stays empty. False with the
// result set when the check cannot run.
bool checkUserPassword(TTaskResult &result, const QSqlDatabase &connection, int userNum, const QString &typed,
                       bool &matches, QString *storedHash = nullptr);
}
