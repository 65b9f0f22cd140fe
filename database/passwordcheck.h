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
}
