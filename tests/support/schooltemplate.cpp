/*
 * Builds ready-made demo school databases once and hands out their paths, so that later callers
 * only copy a finished file. path() hashes the inputs into a file name, and a file of that name is
 * reused as it stands. Otherwise it takes a lock shared through the build tree, makes the plain
 * template and, when rights are wanted, derives the served one from a copy of it. prepare() calls
 * path() first and then makes the caller's own database from the result.
 */
#include "tests/support/schooltemplate.h"

#include "service/schoolrights.h"
#include "tests/support/firebirdfixture.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlDatabase>

#include <functional>

// Stays outside the namespaces because Q_INIT_RESOURCE cannot be used inside one. It has to run
// before the ":/demo" and ":/service" paths are opened.
static void initSchoolScripts()
{
    Q_INIT_RESOURCE(demo);
    Q_INIT_RESOURCE(servicesql);
}

namespace {
const char kSupplied[] = SELVANE_BINARY_DIR "/database/korvun5.fdb";
const char kBundle[] = SELVANE_BINARY_DIR "/database/database.rcc";
const char kFolder[] = SELVANE_BINARY_DIR "/tests/school-template";
// the code that makes the school: upgrade steps, demo users, rights
const char *const kLibraries[] = {SELVANE_SERVICE_LIBRARY, SELVANE_DATABASE_LIBRARY, SELVANE_CORE_LIBRARY};

bool addFile(QCryptographicHash &hash, const QString &path, QString &error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        error = QStringLiteral("%1 is missing").arg(path);
        return false;
    }
    // Size and modification time stand in for the contents, so a rebuilt file gives a new name
    // even when its bytes are the same.
    hash.addData(QStringLiteral("%1 %2 %3\n")
                     .arg(path)
                     .arg(info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch())
                     .toUtf8());
    return true;
}

bool addResource(QCryptographicHash &hash, const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 is missing").arg(path);
        return false;
    }
    // Resources are hashed by content, unlike the files on disk.
    hash.addData(file.readAll());
    return true;
}

// The template's file name: what it is made from, hashed. No row of the
// demo script or of the upgrade steps depends on the day it is made.
QString templateName(bool rights, QString &error)
{
    initSchoolScripts();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString &file : {QString::fromUtf8(kSupplied), QString::fromUtf8(kBundle)})
        if (!addFile(hash, file, error))
            return QString();
    for (const char *library : kLibraries)
        if (!addFile(hash, QString::fromUtf8(library), error))
            return QString();
    // The rights script enters only the served name, since the plain template is made without it.
    if (!addResource(hash, QStringLiteral(":/demo/demo_school.sql"), error)
        || (rights && !addResource(hash, QStringLiteral(":/service/rights.sql"), error)))
        return QString();
    // 16 of the 40 hex digits are kept, giving "school-" or "served-", 16 digits and ".fdb".
    return QStringLiteral("%1-%2.fdb")
        .arg(rights ? QStringLiteral("served") : QStringLiteral("school"),
             QString::fromLatin1(hash.result().toHex().left(16)));
}

bool applyRights(const QString &path, QString &error)
{
    const QString name = QStringLiteral("schooltemplate_rights");
    bool ok = false;
    {
        // The inner block ends the life of db before removeDatabase, which needs every handle on
        // the connection gone.
        QSqlDatabase db = TFirebirdFixture::openFile(name, path, &error);
        if (db.isOpen()) {
            bool applied = false;
            ok = TSchoolRights::apply(db, &error, &applied);
            // Rights already present mean the copy did not come from a plain template, so this
            // counts as a failure.
            if (ok && !applied) {
                error = QStringLiteral("the rights of %1 were applied already").arg(path);
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Makes target with make, which writes the file it is given, under another
// name: target appears only when whole.
bool makeWhole(const QString &target, const std::function<bool(const QString &)> &make, QString &error)
{
    // The suffix follows the template's name, so a leftover such as "school-….fdb.making4242"
    // still matches the clean-up patterns in path(). QFile::rename does not overwrite, so target
    // must not exist yet.
    const QString making = target + QStringLiteral(".making%1").arg(QCoreApplication::applicationPid());
    if (make(making) && QFile::rename(making, target))
        return true;
    if (error.isEmpty())
        error = QStringLiteral("cannot make %1").arg(target);
    QFile::remove(making);
    return false;
}
} // namespace

namespace TSchoolTemplate
{
QString path(bool rights, QString &error)
{
    const QDir folder(QString::fromUtf8(kFolder));
    // Both names are needed whatever rights says, because the clean-up below must spare both
    // templates.
    const QString plainName = templateName(false, error);
    const QString servedName = templateName(true, error);
    if (plainName.isEmpty() || servedName.isEmpty())
        return QString();
    const QString plain = folder.filePath(plainName);
    const QString wanted = rights ? folder.filePath(servedName) : plain;
    // No lock is needed here: a file under its final name is already whole.
    if (QFileInfo::exists(wanted))
        return wanted;

    if (!folder.mkpath(QStringLiteral("."))) {
        error = QStringLiteral("cannot make %1").arg(folder.path());
        return QString();
    }
    const QString lockPath = folder.filePath(QStringLiteral("making.lock"));
    QLockFile lock(lockPath);
    // only a holder that is gone leaves it: making takes long on a busy machine
    lock.setStaleLockTime(0);
    if (!lock.lock()) {
        error = QStringLiteral("cannot lock %1").arg(lockPath);
        return QString();
    }
    // Another process may have made it while this one waited for the lock, which is held until
    // return.
    if (QFileInfo::exists(wanted))
        return wanted;
    // what this lock's holders left unfinished, and templates of other inputs
    for (const QString &old : folder.entryList({QStringLiteral("school-*"), QStringLiteral("served-*")}, QDir::Files))
        if (old != plainName && old != servedName)
            QFile::remove(folder.filePath(old));

    if (!QFileInfo::exists(plain)
        && !makeWhole(plain,
                      [&error](const QString &making) {
                          // These logins are dropped; prepare() fills the caller's list when it
                          // works from the template.
                          QList<TDemoLogin> logins;
                          return TDemoSchool::prepare(QString::fromUtf8(kSupplied), making, true, logins, error,
                                                      QString::fromUtf8(kBundle));
                      },
                      error))
        return QString();
    if (rights
        && !makeWhole(wanted,
                      [&](const QString &making) {
                          if (!QFile::copy(plain, making)) {
                              error = QStringLiteral("cannot copy %1").arg(plain);
                              return false;
                          }
                          // The copy takes over the source's permissions, and applying the rights
                          // needs write access.
                          QFile::setPermissions(making, QFile::ReadOwner | QFile::WriteOwner);
                          return applyRights(making, error);
                      },
                      error))
        return QString();
    return wanted;
}

bool prepare(const QString &servedDb, bool rights, QList<TDemoLogin> &logins, QString &error)
{
    const QString source = path(rights, error);
    return !source.isEmpty()
           && TDemoSchool::prepare(source, servedDb, true, logins, error, QString::fromUtf8(kBundle));
}
}
