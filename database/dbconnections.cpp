/*
 * Sets up, replaces and removes named Qt SQL connections, and runs the local file, version, login
 * and upgrade work on them. A connection added or cloned here is entered by name with its thread
 * in a table behind a mutex, and later calls consult that table before they reuse, close or hand
 * out a connection. Firebird and cloud connections share the query code and part at isCloud, which
 * decides whether a password is hashed here. Failures go into a TTaskResult, except in the two
 * upgrade entry points, which return a text.
 */
#include "database/dbconnections.h"
#include "database/passwordcheck.h"

#include "core/resources.h"
#include "core/utilities.h"
#include "core/versions.h"
#include "database/cloudconnections.h"
#include "database/clouddriver.h"
#include "database/cloudpassword.h"
#include "database/sqlquery.h"
#include "database/upgrade.h"
#include "core/taskresult.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QThread>
#include <QSaveFile>
#include <QSqlDriver>
#include <QSqlRecord>

namespace {
// The macro expands to class members, so the free functions need a struct to carry tr(). The
// string is the translation context: changing it would lose the translations filed under it.
struct TDatabaseTexts
{
    Q_DECLARE_TR_FUNCTIONS(TDatabase)
};

// The member initialisers are the defaults. setAdminLogin builds a fresh object to read them back,
// so a default is changed here alone.
struct AdminLogin
{
    QString userName = QStringLiteral("SYSDBA");
    QString password = QStringLiteral("plorvanek");
};

AdminLogin &adminLogin()
{
    // One object for the process, built on the first call. setAdminLogin writes through the
    // returned reference and the two getters read from it.
    static AdminLogin login;
    return login;
}

// The thread each connection made through this layer belongs to.
struct ConnectionOwners
{
    // Guards threads. It is not recursive, so it must not be held while calling recordOwner,
    // ownership or removeConnection, which lock it themselves.
    QMutex mutex;
    QHash<QString, QThread *> threads;
};

ConnectionOwners &connectionOwners()
{
    static ConnectionOwners owners;
    return owners;
}

// Has to run in the thread that has just created the connection, because the current thread is
// what gets stored. An older entry of the same name is overwritten.
void recordOwner(const QString &name)
{
    ConnectionOwners &owners = connectionOwners();
    QMutexLocker lock(&owners.mutex);
    owners.threads.insert(name, QThread::currentThread());
}

// 1 made here, -1 made by another thread, 0 not made through this layer.
int ownership(const QString &name)
{
    ConnectionOwners &owners = connectionOwners();
    QMutexLocker lock(&owners.mutex);
    const auto it = owners.threads.constFind(name);
    if (it == owners.threads.constEnd())
        return 0;
    // The stored pointer is only compared, never followed.
    return it.value() == QThread::currentThread() ? 1 : -1;
}

// Only stores settings, which Qt uses at the next open. An open connection therefore has to be
// closed before this and opened again afterwards.
void configure(QSqlDatabase &db, const QString &host, const QString &databaseName, const QString &userName,
               const QString &password, int port, const QString &driverName)
{
    db.setDatabaseName(databaseName);
    db.setUserName(userName);
    db.setPassword(password);
    if (driverName == TDatabase::firebirdDriver()) {
        // A Firebird port other than the default travels inside the host name: "srv" with port
        // 3051 becomes "srv/3051", while port 0 or 3050 leaves "srv". A host that already contains
        // a slash is taken as it is, and the port argument is then ignored.
        if (port != 0 && port != TDatabase::defaultFirebirdPort && !host.contains(QLatin1Char('/')))
            db.setHostName(host + QLatin1Char('/') + QString::number(port));
        else
            db.setHostName(host);
        // -1 is Qt's value for no port, as the host already carries it where one is needed.
        db.setPort(-1);
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    } else {
        db.setHostName(host);
        db.setPort(port);
        db.setConnectOptions(QString());
    }
}

// The cloud driver finds its schema under its connection's name.
void nameCloudDriver(QSqlDatabase &db, const QString &name)
{
    // The cast gives null for any other driver, so this can be called on every new connection.
    if (auto *cloud = qobject_cast<THttpIBase::Driver *>(db.driver()))
        cloud->setConnectionName(name);
}

void connectProgress(TDBUpgrade &upgrade, const TUpgradeProgress &progress)
{
    // Calling an empty std::function throws, and an empty one is the default argument of both
    // upgrade functions, so nothing is connected then.
    if (!progress)
        return;
    // The lambda keeps its own copy of progress, and the connection ends when upgrade is
    // destroyed. The counts are narrowed from 64 bits, so they must fit an int.
    QObject::connect(&upgrade, &TDBUpgrade::upgradeProgress,
                     [progress](qlonglong value, qlonglong maximum) { progress(int(value), int(maximum)); });
}
}

QString TDatabase::adminUserName()
{
    return adminLogin().userName;
}

QString TDatabase::adminPassword()
{
    return adminLogin().password;
}

void TDatabase::setAdminLogin(const QString &userName, const QString &password)
{
    // Each value falls back by itself: an empty name with a given password yields the default name
    // with that password. Two empty strings bring back both defaults, whatever was set before.
    const AdminLogin defaults;
    adminLogin().userName = userName.isEmpty() ? defaults.userName : userName;
    adminLogin().password = password.isEmpty() ? defaults.password : password;
}

QSqlDatabase TDatabase::addConnection(const QString &name, const QString &host, const QString &databaseName,
                                      const QString &userName, const QString &password, int port,
                                      const QString &driverName)
{
    if (QSqlDatabase::contains(name) && ownership(name) == 1) {
        // The false argument keeps Qt from opening the connection during the lookup.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isValid() && db.driverName() == driverName) {
            db.close();
            configure(db, host, databaseName, userName, password, port, driverName);
            return db;
        }
    }
    // Reached for a new name, for a connection of another thread or from outside this layer, and
    // for a change of driver. The name must be free before addDatabase; for a new name this call
    // does nothing.
    removeConnection(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(driverName, name);
    recordOwner(name);
    nameCloudDriver(db, name);
    configure(db, host, databaseName, userName, password, port, driverName);
    return db;
}

QSqlDatabase TDatabase::cloneConnection(const QSqlDatabase &source, const QString &name)
{
    // Without this return, removeConnection would take away the source itself before it could be
    // cloned.
    if (source.connectionName() == name)
        return source;
    removeConnection(name);
    QSqlDatabase db = QSqlDatabase::cloneDatabase(source, name);
    recordOwner(name);
    // A clone gets a driver object of its own, which has to be told the new name.
    nameCloudDriver(db, name);
    return db;
}

void TDatabase::removeConnection(const QString &name)
{
    if (!QSqlDatabase::contains(name))
        return;
    // Only the owning thread may touch the connection itself.
    if (ownership(name) >= 0) {
        // This handle has to be gone before removeDatabase, which otherwise warns that the
        // connection is still in use; hence the inner block.
        QSqlDatabase old = QSqlDatabase::database(name, false);
        if (old.isOpen())
            old.close();
    }
    QSqlDatabase::removeDatabase(name);
    // Locked only now, because ownership above takes the same mutex and would deadlock.
    ConnectionOwners &owners = connectionOwners();
    QMutexLocker lock(&owners.mutex);
    owners.threads.remove(name);
}

void TDatabase::removeAllConnections()
{
    // connectionNames returns a separate list, so removing connections does not disturb the loop.
    for (const QString &name : QSqlDatabase::connectionNames()) {
        if (ownership(name) >= 0) {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            // a detach with a transaction still open is refused by the engine
            if (db.isOpen())
                db.rollback();
        }
        removeConnection(name);
    }
}

QSqlDatabase TDatabase::connectionOfThisThread(const QString &name)
{
    // Stricter than removeConnection: a connection not made through this layer is refused too,
    // since its thread is unknown.
    if (!QSqlDatabase::contains(name) || ownership(name) != 1)
        return QSqlDatabase();
    return QSqlDatabase::database(name, false);
}

QSqlDatabase TDatabase::addFirebirdConnection(const QString &name, const QString &host,
                                              const QString &databaseName, const QString &userName,
                                              const QString &password)
{
    return addConnection(name, host, databaseName, userName, password, defaultFirebirdPort, firebirdDriver());
}

QSqlDatabase TDatabase::addFirebirdConnectionPort(const QString &name, const QString &host,
                                                  const QString &databaseName, const QString &userName,
                                                  const QString &password, int port)
{
    return addConnection(name, host, databaseName, userName, password, port, firebirdDriver());
}

QSqlDatabase TDatabase::addCloudConnection(const QString &name, const QString &databaseName,
                                           const QString &userName, const QString &password, int appNum,
                                           bool useSsl, const QString &host)
{
    return TCloudConnections::addCloudConnection(name, databaseName, userName, password, appNum, useSsl, host);
}

QSqlDatabase TDatabase::addCloudTokenConnection(const QString &name, const QString &host, const QString &token,
                                                int appNum, bool useSsl)
{
    return TCloudConnections::addCloudTokenConnection(name, host, token, appNum, useSsl);
}

bool TDatabase::isCloud(const QSqlDatabase &connection)
{
    return connection.driverName().compare(cloudDriver(), Qt::CaseInsensitive) == 0;
}

bool TDatabase::passwordCheckValue(TTaskResult &result, const QSqlDatabase &connection, const QString &saltSql,
                                   const QString &keyName, const QVariant &key, const QString &typed, QString &value)
{
    // Cleared first, so a failure leaves no value of an earlier call behind.
    value.clear();
    if (isCloud(connection)) {
        value = typed;
        return true;
    }
    TSqlQuery salt(connection);
    if (!salt.prepare(result, saltSql))
        return false;
    salt.bindValue(keyName, key);
    if (!salt.exec(result))
        return false;
    // A select without a row is no error here: the hash is made with an empty salt, and the
    // verdict is left to the check procedure that receives it.
    value = TPasswordHash::hashWithPrefix(typed, salt.next() ? salt.valueString(0) : QString());
    return true;
}

namespace {
bool runUserCheckNumber(TTaskResult &result, const QSqlDatabase &connection, int userNum, const QString &value,
                        bool &matches)
{
    // The return value tells only whether the check ran. A wrong password gives true with matches
    // false, and so does a procedure that returns no row.
    matches = false;
    TSqlQuery q(connection);
    if (!q.prepare(result, QStringLiteral("select * from USER_CHECK_NUMBER(:number, :password)")))
        return false;
    q.bindInt(QStringLiteral(":number"), userNum);
    q.bindString(QStringLiteral(":password"), value);
    if (!q.exec(result))
        return false;
    matches = q.next() && q.valueBool(0);
    return true;
}
}

bool TDatabase::checkUserPassword(TTaskResult &result, const QSqlDatabase &connection, int userNum,
                                  const QString &typed, bool &matches, QString *storedHash)
{
    matches = false;
    if (storedHash)
        storedHash->clear();
    QString checked;
    if (!passwordCheckValue(result, connection, QStringLiteral("select * from USER_NUMBER_PASSWORD_SALT(:num)"),
                            QStringLiteral(":num"), userNum, typed, checked))
        return false;
    if (!runUserCheckNumber(result, connection, userNum, checked, matches))
        return false;
    if (matches && storedHash && !isCloud(connection))
        *storedHash = checked;
    return true;
}

QString TDatabase::localServerHost()
{
    // Only the presence of the variable counts: USE_FBSERVER=0 selects the server as well.
    return qEnvironmentVariableIsSet("USE_FBSERVER") ? QStringLiteral("localhost") : QString();
}

bool TDatabase::isLocal(const QSqlDatabase &connection)
{
    const QString host = connection.hostName();
    // With USE_FBSERVER set, "LOCALHOST" counts as local too. Without it localServerHost is empty,
    // so only an empty host does.
    return host.isEmpty() || host.compare(localServerHost(), Qt::CaseInsensitive) == 0;
}

bool TDatabase::extractResourceDatabase(TTaskResult &result, const QString &localPath, const QString &fileName)
{
    const QString fileDetails = TDatabaseTexts::tr("Database file: %1").arg(localPath);
    // Must stay in scope while source reads below ":/database/". Being declared first, it is
    // destroyed after source.
    TResourceRegistration registration(databaseResourceFile());
    if (!registration.isRegistered())
        return result.setDatabaseError(TDatabaseTexts::tr("Error registering database resource file."),
                                       TDatabaseTexts::tr("Resource file: %1").arg(databaseResourceFile()));
    QFile source(QStringLiteral(":/database/") + fileName);
    if (!source.open(QIODevice::ReadOnly))
        return result.setDatabaseError(TDatabaseTexts::tr("Error opening database in resource file."),
                                       TDatabaseTexts::tr("Resource file: %1").arg(databaseResourceFile()));
    // Noted before the write, because it later picks the message for a failed rename. The folder
    // is created only when the file is missing, as an existing file already has one.
    const bool existed = QFileInfo::exists(localPath);
    if (!existed && !ensureFileFolder(localPath))
        return result.setDatabaseError(TDatabaseTexts::tr("Error creating path to local database file."), fileDetails);

    // Written under a temporary name beside the target and put in its place
    // only when complete, so no later start opens a partly written file.
    QSaveFile target(localPath);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return result.setDatabaseError(
            TDatabaseTexts::tr("Error creating and opening local database file for writing."), fileDetails);
    const qint64 chunkSize = 16 * 1024 * 1024;
    qint64 copied = 0;
    // Copies in pieces to bound the memory used: a 40 MiB file goes as 16, 16 and 8. An empty
    // chunk means the end or a read error alike, so the total is compared with the source size
    // afterwards.
    for (;;) {
        const QByteArray chunk = source.read(chunkSize);
        if (chunk.isEmpty())
            break;
        // Catches a short write as well as the -1 of a failed one.
        if (target.write(chunk) < chunk.size()) {
            target.cancelWriting();
            return result.setDatabaseError(TDatabaseTexts::tr("Error writing local database file."), fileDetails);
        }
        copied += chunk.size();
    }
    const qint64 expected = source.size();
    source.close();
    if (copied != expected) {
        target.cancelWriting();
        return result.setDatabaseError(TDatabaseTexts::tr("Error writing local database file."), fileDetails);
    }
    if (!target.commit()) {
        if (existed && target.error() == QFileDevice::RenameError)
            return result.setDatabaseError(TDatabaseTexts::tr("Error removing existing local database file."),
                                           fileDetails);
        return result.setDatabaseError(TDatabaseTexts::tr("Error writing local database file."), fileDetails);
    }
    return true;
}

int TDatabase::databaseVersion(TTaskResult &result, const QSqlDatabase &connection)
{
    TSqlQuery query(connection);
    if (!query.exec(result, QStringLiteral("SELECT version_num FROM g_version")))
        return -1;
    if (!query.next()) {
        result.setDatabaseError(TDatabaseTexts::tr("Version table is empty"));
        return -1;
    }
    const int version = query.valueInt(0);
    // Zero and negative numbers count as failures, so a caller needs to test only for a positive
    // result.
    if (version > 0)
        return version;
    result.setDatabaseError(TDatabaseTexts::tr("Unexpected database version %1").arg(version));
    return -1;
}

bool TDatabase::readVersions(TTaskResult &result, const QSqlDatabase &connection, int &dbVersion,
                             int &contentVersion)
{
    dbVersion = -1;
    contentVersion = -1;
    TSqlQuery query(connection);
    // Selects every column because content_version_num may not exist; naming it would make the
    // statement fail on such a database.
    if (!query.exec(result, QStringLiteral("SELECT * FROM g_version")))
        return false;
    if (!query.next())
        return result.setDatabaseError(TDatabaseTexts::tr("Version table is empty"));
    dbVersion = query.valueInt(QStringLiteral("version_num"));
    if (dbVersion <= 0)
        return result.setDatabaseError(TDatabaseTexts::tr("Unexpected database version %1").arg(dbVersion));
    if (query.record().indexOf(QStringLiteral("content_version_num")) < 0) {
        // Without the column the content version is derived: schema 100 gives 10000, another
        // schema such as 101 gives 0. That 0 is a success, whereas a stored 0 is reported as an
        // error below.
        contentVersion = dbVersion == 100 ? 10000 : 0;
        return true;
    }
    contentVersion = query.valueInt(QStringLiteral("content_version_num"));
    if (contentVersion > 0)
        return true;
    return result.setDatabaseError(TDatabaseTexts::tr("Unexpected content version %1").arg(contentVersion));
}

bool TDatabase::checkLogin(TTaskResult &result, const QSqlDatabase &connection, const QString &name,
                           const QString &password, int &userNum, int &access, QString &firstName,
                           QString &lastName)
{
    // Keeps -2 when a step fails before the procedure returns a row.
    userNum = -2;
    access = 0;
    firstName.clear();
    lastName.clear();
    // the comparison itself runs where the hash is stored
    QString checked;
    if (!passwordCheckValue(result, connection, QStringLiteral("select * from USER_PASSWORD_SALT(:name)"),
                            QStringLiteral(":name"), name, password, checked))
        return false;

    TSqlQuery query(connection);
    if (!query.prepare(result, QStringLiteral("select user_num from USER_CHECK_NAME(:name, :password)")))
        return false;
    query.bindString(QStringLiteral(":name"), name);
    query.bindString(QStringLiteral(":password"), checked);
    if (!query.exec(result))
        return false;
    if (!query.next())
        return result.setDatabaseError(TDatabaseTexts::tr("No results returned from USER_CHECK_NAME"));
    userNum = query.valueInt(0);
    // A true result means only that the check ran. The caller must also see a userNum above zero
    // before treating the login as accepted.
    if (userNum <= 0)
        return true;

    TSqlQuery details(connection);
    if (!details.prepare(result, QStringLiteral("select user_access, first_name, last_name from G_USER "
                                                "where USER_NUM = :num")))
        return false;
    details.bindInt(QStringLiteral(":num"), userNum);
    if (!details.exec(result))
        return false;
    // If no G_USER row is found, the call still succeeds, with access 0 and empty names.
    if (details.next()) {
        access = details.valueInt(0);
        firstName = details.valueString(1);
        lastName = details.valueString(2);
    }
    return true;
}

bool TDatabase::returnLtiResults(TTaskResult &result, const QSqlDatabase &connection, const QString &resultData)
{
    return TCloudConnections::returnLtiResults(result, connection, resultData);
}

QString TDatabase::upgradeDatabase(QSqlDatabase &connection, int fromVersion, int toVersion, int contentVersion,
                                   int contentLimit, const TUpgradeProgress &progress)
{
    // Kept in scope until the upgrade has returned, so the resource file stays registered while it
    // runs.
    TResourceRegistration registration(databaseResourceFile());
    if (!registration.isRegistered())
        return TDatabaseTexts::tr("Error registering database resource file.") + QStringLiteral("\n\n")
               + TDatabaseTexts::tr("Resource file: %1").arg(databaseResourceFile());
    TDBUpgrade upgrade;
    connectProgress(upgrade, progress);
    return upgrade.upgradeDatabase(connection, fromVersion, toVersion, contentVersion, contentLimit);
}

QString TDatabase::applyContentUpdate(QSqlDatabase &connection, int contentVersion, const QByteArray &resourceData,
                                      const TUpgradeProgress &progress)
{
    // Only a bundle that matches the published digest is run.
    const QString expected = contentUpdateSha256(contentVersion);
    const QString actual =
        QString::fromLatin1(QCryptographicHash::hash(resourceData, QCryptographicHash::Sha256).toHex());
    // A version without a digest is refused too. The comparison is case-sensitive and toHex writes
    // lower case, so the expected digest must be lower case as well.
    if (expected.isEmpty() || expected != actual)
        return TDatabaseTexts::tr("Content update %1 failed verification.").arg(contentVersion);

    // Comes after the digest check, so data that fails it is never registered, and stays in scope
    // while the update runs.
    TResourceDataRegistration registration(resourceData);
    if (!registration.isRegistered())
        return TDatabaseTexts::tr("Error registering content update %1 resource data with length %2.")
            .arg(contentVersion)
            .arg(resourceData.size());
    TDBUpgrade upgrade;
    connectProgress(upgrade, progress);
    return upgrade.applyContentUpdate(connection, contentVersion);
}
