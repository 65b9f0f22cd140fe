#include "service/engineusers.h"

#include "service/sessionattachments.h"

#include "platform/firebird/fbclient.h"

#include <QRandomGenerator>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>

namespace {
QString randomPassword()
{
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString out;
    for (int i = 0; i < 32; ++i)
        out += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet)) - 1)]);
    return out;
}

bool run(QSqlDatabase &db, const QString &sql, QString &error)
{
    // A change of the engine's system tables may meet another's at its
    // commit, and is tried again. Past the driver: its commit of a statement
    // forgets a failure, and leaves the transaction open on the attachment.
    const unsigned int attachment = TSessionAttachments::handleOf(db);
    if (attachment == 0) {
        error = QStringLiteral("The owner's attachment is not open");
        return false;
    }
    constexpr int kAttempts = 5;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        try {
            fb::executeAlone(attachment, sql);
            return true;
        } catch (const fb::SqlException &e) {
            error = e.message();
            if (!fb::isConflict(e))
                return false;
        } catch (const fb::Exception &e) {
            error = e.message();
            return false;
        }
        if (attempt + 1 < kAttempts)
            QThread::msleep(5 + QRandomGenerator::global()->bounded(20 * (attempt + 1)));
    }
    return false;
}
} // namespace

QString TEngineUsers::userName(int userNum, int appNum)
{
    return QStringLiteral("SELVANE_U%1_P%2").arg(userNum).arg(appNum);
}

QString TEngineUsers::roleName(int access)
{
    switch (access) {
    case 3:
        return QStringLiteral("SELVANE_SYSADMIN");
    case 2:
        return QStringLiteral("SELVANE_ADMIN");
    case 1:
        return QStringLiteral("SELVANE_TEACHER");
    default:
        // a level outside 0..3 has no rights beyond a student's
        return QStringLiteral("SELVANE_STUDENT");
    }
}

QStringList TEngineUsers::roleNames()
{
    return {roleName(0), roleName(1), roleName(2), roleName(3)};
}

bool TEngineUsers::ensure(QSqlDatabase &owner, int userNum, int appNum, int access, Login &login, QString &error)
{
    if (userNum <= 0 || appNum < 0) {
        error = QStringLiteral("No engine user for user %1").arg(userNum);
        return false;
    }
    const QString name = userName(userNum, appNum);
    const QString role = roleName(access);
    // The first logins of one user wait for each other, so that they make one
    // password; those of other users go on meanwhile.
    std::shared_ptr<QMutex> making;
    Login made;
    made.user = name;
    made.role = role;
    bool existed = false;
    auto lookUp = [&] {
        const auto known = m_known.constFind(name);
        if (known == m_known.constEnd())
            return false;
        if (known->role == role) {
            login = *known;
            return true;
        }
        existed = true;
        made.password = known->password;
        return false;
    };
    {
        QMutexLocker lock(&m_mutex);
        if (lookUp())
            return true;
        std::shared_ptr<QMutex> &slot = m_making[name];
        if (!slot)
            slot = std::make_shared<QMutex>();
        making = slot;
    }
    QMutexLocker own(making.get());
    {
        QMutexLocker lock(&m_mutex);
        if (lookUp())
            return true;
    }
    if (!existed) {
        made.password = randomPassword();
        // names and passwords are of letters, digits and underscores only
        if (!run(owner, QStringLiteral("CREATE OR ALTER USER %1 PASSWORD '%2' USING PLUGIN Srp").arg(name, made.password),
                 error))
            return false;
    }
    bool has = false;
    QStringList others;
    {
        QSqlQuery granted(owner);
        granted.prepare(QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$USER_PRIVILEGES where RDB$USER = :U "
                                       "and RDB$PRIVILEGE = 'M' and RDB$USER_TYPE = 8"));
        granted.bindValue(QStringLiteral(":U"), name);
        if (!granted.exec()) {
            error = granted.lastError().text();
            return false;
        }
        while (granted.next()) {
            const QString r = granted.value(0).toString();
            if (r == role)
                has = true;
            else
                others << r;
        }
    }
    if (!has || !others.isEmpty()) {
        // grants of roles made side by side deadlock at their commits
        QMutexLocker grants(&m_grantMutex);
        for (const QString &other : qAsConst(others)) {
            if (!run(owner, QStringLiteral("REVOKE %1 FROM USER %2").arg(other, name), error))
                return false;
        }
        if (!has && !run(owner, QStringLiteral("GRANT %1 TO USER %2").arg(role, name), error))
            return false;
    }
    {
        QMutexLocker lock(&m_mutex);
        m_known.insert(name, made);
    }
    login = made;
    return true;
}

bool TEngineUsers::grantAhead(QSqlDatabase &owner, int &granted, QString &error)
{
    granted = 0;
    QStringList grants;
    {
        // an engine user with a grant of any role is left to its next login
        QSet<QString> hasRole;
        QSqlQuery roles(owner);
        roles.setForwardOnly(true);
        if (!roles.exec(QStringLiteral("select trim(RDB$USER) from RDB$USER_PRIVILEGES where RDB$PRIVILEGE = 'M' and "
                                       "RDB$USER_TYPE = 8"))) {
            error = roles.lastError().text();
            return false;
        }
        while (roles.next())
            hasRole.insert(roles.value(0).toString());
        QSqlQuery users(owner);
        users.setForwardOnly(true);
        if (!users.exec(QStringLiteral("select a.USER_NUM, a.APP_NUM, u.USER_ACCESS from G_USER_APP a join G_USER u on "
                                       "u.USER_NUM = a.USER_NUM where u.DISABLE_LOGIN = 0"))) {
            error = users.lastError().text();
            return false;
        }
        while (users.next()) {
            const int userNum = users.value(0).toInt(), appNum = users.value(1).toInt();
            const QString name = userName(userNum, appNum);
            if (userNum > 0 && appNum >= 0 && !hasRole.contains(name))
                grants << QStringLiteral("GRANT %1 TO USER %2").arg(roleName(users.value(2).toInt()), name);
        }
    }
    QMutexLocker lock(&m_grantMutex);
    // a few hundred a transaction: a statement's text is at most 64 KB
    constexpr int kPerBlock = 400;
    bool ok = true;
    for (int from = 0; from < grants.size(); from += kPerBlock) {
        QString block = QStringLiteral("EXECUTE BLOCK AS BEGIN\n");
        for (const QString &grant : grants.mid(from, kPerBlock))
            block += QStringLiteral("EXECUTE STATEMENT '%1';\n").arg(grant);
        block += QStringLiteral("END");
        // the users of a block refused get theirs at their logins; the next goes on
        QString why;
        if (run(owner, block, why))
            granted += qMin(kPerBlock, grants.size() - from);
        else if (ok) {
            ok = false;
            error = why;
        }
    }
    return ok;
}

void TEngineUsers::clear()
{
    QMutexLocker lock(&m_mutex);
    m_known.clear();
}
