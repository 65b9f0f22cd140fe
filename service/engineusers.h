#pragma once

#include <QHash>
#include <QMutex>
#include <QSqlDatabase>
#include <QString>

#include <memory>

// The engine users sessions run as: one per school user and program, named
// from the user's and the program's numbers, with the role of the user's
// access level and a random password set on its first login of each start
// of the service and held in memory only. Thread-safe.
class TEngineUsers
{
public:
    struct Login
    {
        QString user;
        QString password;
        QString role;
        bool isValid() const { return !user.isEmpty(); }
    };

    static QString userName(int userNum, int appNum);
    // SELVANE_STUDENT, SELVANE_TEACHER, SELVANE_ADMIN or SELVANE_SYSADMIN.
    static QString roleName(int access);
    static QStringList roleNames();

    // The engine user of a school user, made or given its role on the
    // owner's attachment when this start has not done so yet.
    bool ensure(QSqlDatabase &owner, int userNum, int appNum, int access, Login &login, QString &error);
    // Grants the role of its level to the engine user of each school user
    // who may log in to a program and whose engine user has no role yet, so
    // that its first login has none to wait for. granted: how many.
    bool grantAhead(QSqlDatabase &owner, int &granted, QString &error);
    // Known logins are forgotten (a new engine security database).
    void clear();

private:
    QMutex m_mutex;
    QMutex m_grantMutex;
    QHash<QString, Login> m_known;
    // a lock for each engine user made or being made, kept while the object lives
    QHash<QString, std::shared_ptr<QMutex>> m_making;
};
