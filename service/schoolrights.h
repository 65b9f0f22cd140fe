#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The rights script (service/sql/rights.sql): the roles of the sessions,
// what each role may read, write and call, and the triggers that tie rows
// of a user to the session's user. Applied on the owner's attachment to the
// school the service serves, after the school's upgrade steps; again only
// when the script or the school's objects changed since it last was.
namespace TSchoolRights
{
// False with the engine's message when a statement of the script failed.
bool apply(QSqlDatabase &owner, QString *error = nullptr, bool *applied = nullptr);

// The script's statements, in order.
QStringList statements();
// What the school's rights were made from: the script and its objects.
QByteArray fingerprint(QSqlDatabase &owner, QString *error = nullptr);
}
