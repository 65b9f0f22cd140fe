/*
 * Sets up a demo school and what a program needs to run against it locally. TDemoSchool::prepare
 * copies the source database when none is being served, upgrades it, then in one transaction
 * either creates the demo users and their data or gives the demo users it finds new passwords; the
 * logins it returns hold those passwords in plain text. The other functions build the content
 * files for a server, the settings files, the program's local database and its environment. These
 * share one layout under a run folder, so the path functions and the environment variables must
 * change together.
 */
#include "service/demoschool.h"

#include "service/cloudserver.h"
#include "database/cloudpassword.h"
#include "core/diskspace.h"
#include "core/taskresult.h"
#include "core/versioninfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

// Stands outside every namespace because Q_INIT_RESOURCE declares an external function and Qt does
// not allow the macro inside one.
static void initDemoResources()
{
    Q_INIT_RESOURCE(demo);
}

namespace {
// Where the program keeps its settings: "<organisation>/<program><major>cloud.ini".
const char kOrganisation[] = "Korvun Software";
const char kIniName[] = "selvane5cloud.ini";

// Registers the resources before each read, so callers need no set-up of their own. A file that
// cannot be opened gives an empty array, which callers take as missing.
QByteArray resourceBytes(const QString &path)
{
    initDemoResources();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Splits a script at semicolons that end a line, not at every semicolon, so a statement must end
// its line. Lines are trimmed and joined by one space: "insert into A" and "values (1);" become
// "insert into A values (1)". Only whole-line comments are dropped; a "--" after code would, once
// joined, comment out the rest of its statement.
QStringList scriptStatements(const QByteArray &script)
{
    QStringList statements;
    QString current;
    for (const QString &raw : QString::fromUtf8(script).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("--")))
            continue;
        current += (current.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        if (current.endsWith(QLatin1Char(';'))) {
            // The engine takes one statement at a time, without the terminator.
            current.chop(1);
            statements << current;
            current.clear();
        }
    }
    // The last statement may lack its semicolon.
    if (!current.trimmed().isEmpty())
        statements << current;
    return statements;
}

// Whose the number of a demo login is in the school.
enum DemoUser { duFree, duDemo, duOther };

// Tells a demo user from a school's own user who happens to have the same number, by comparing the
// stored login name without regard to case or surrounding spaces. state is set only when the query
// succeeds.
bool demoUserState(QSqlDatabase &db, const TDemoLogin &login, DemoUser &state, QString &error)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select LOGIN_NAME from G_USER where USER_NUM = :n"));
    q.bindValue(QStringLiteral(":n"), login.userNum);
    if (!q.exec()) {
        error = q.lastError().text();
        return false;
    }
    if (!q.next())
        state = duFree;
    else
        state = q.value(0).toString().trimmed().compare(login.loginName, Qt::CaseInsensitive) == 0 ? duDemo : duOther;
    return true;
}

// Creates the user through the server's own addUser, so the password is stored the way logins
// expect it. The list at the end gives the numbers of the programs the user may use.
bool addDemoUser(QSqlDatabase &db, const TDemoLogin &login, QString &error)
{
    TTaskResult result;
    // "Robin Ashby" has its space at 5: left(5) is "Robin" and mid(6) is "Ashby". A display name
    // therefore needs a space between first and last name.
    const int space = login.displayName.indexOf(QLatin1Char(' '));
    if (TCloudServer::addUser(result, db, login.userNum, login.loginName, login.password, login.access,
                              login.displayName.left(space), login.displayName.mid(space + 1), {1, 2}))
        return true;
    error = result.text();
    return false;
}

// Only the hash reaches the database; the plain password stays in login for the caller to show. An
// update that matches no row also counts as success, so the caller must know that the user exists.
bool setPassword(QSqlDatabase &db, const TDemoLogin &login, QString &error)
{
    QSqlQuery u(db);
    u.prepare(QStringLiteral("update G_USER set PASS_WORD = :p where USER_NUM = :n"));
    u.bindValue(QStringLiteral(":p"), TPasswordHash::hash(login.password));
    u.bindValue(QStringLiteral(":n"), login.userNum);
    if (!u.exec()) {
        error = u.lastError().text();
        return false;
    }
    return true;
}

bool runDemoScript(QSqlDatabase &db, QString &error)
{
    const QByteArray script = resourceBytes(QStringLiteral(":/demo/demo_school.sql"));
    if (script.isEmpty()) {
        error = QStringLiteral("The demo script is missing.");
        return false;
    }
    // Stops at the first statement that fails. What ran before it is undone by the caller's
    // rollback, so this must run inside a transaction.
    for (const QString &statement : scriptStatements(script)) {
        QSqlQuery q(db);
        if (!q.exec(statement)) {
            error = q.lastError().text();
            return false;
        }
    }
    return true;
}

// A copy of source at target, put in place only when whole; its disk keeps
// the room the engine's lock files need beside it.
bool copyWhole(const QString &source, const QString &target, QString &error)
{
    const QString folder = QFileInfo(target).absolutePath();
    const qint64 needed = QFileInfo(source).size() + TDiskSpace::minimumFreeBytes;
    const qint64 free = TDiskSpace::freeBytes(folder);
    // A missing source or a negative free size skips this check; with a missing source, the copy
    // below then reports the failure.
    if (QFileInfo::exists(source) && free >= 0 && free < needed) {
        error = QStringLiteral("Disk Full: ")
                + TDiskSpace::fullText(folder, free, QCoreApplication::applicationName(), needed);
        return false;
    }
    // The part file lies in the target's folder, so the rename stays on one disk and a broken copy
    // never appears under the final name. A leftover part is removed first because QFile::copy
    // does not overwrite. QFile::rename does not either, so target must not exist yet.
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(source, part) || !QFile::rename(part, target)) {
        QFile::remove(part);
        error = QStringLiteral("Cannot copy %1 to %2").arg(source, target);
        return false;
    }
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

// The demo users carry fixed numbers: the sequence the program draws new
// users from must start above every stored user.
bool moveUserSequencePastUsers(QSqlDatabase &db, QString &error)
{
    // gen_id with a step of 0 reads the sequence without moving it, and coalesce makes an empty
    // table count as 0.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("select coalesce(max(USER_NUM), 0), gen_id(SEQ_G_USER, 0) from G_USER"))
        || !q.next()) {
        error = q.lastError().text();
        return false;
    }
    // With a highest user of 9003 and the sequence at 12, the step is 8991, which puts the
    // sequence at 9003, so the next number drawn is 9004. A sequence already at or past the
    // highest user is left alone, as a negative step would move it back. Firebird sequences ignore
    // transactions: a later rollback does not undo the move.
    const qint64 step = q.value(0).toLongLong() - q.value(1).toLongLong();
    if (step <= 0)
        return true;
    QSqlQuery move(db);
    // the value is drawn when the row is fetched
    if (!move.exec(QStringLiteral("select gen_id(SEQ_G_USER, %1) from RDB$DATABASE").arg(step)) || !move.next()) {
        error = move.lastError().text();
        return false;
    }
    return true;
}
}

namespace TDemoSchool
{
// Gives twelve random symbols in three groups, such as the form XXXX-XXXX-XXXX, with at least one
// digit and one letter.
QString makePassword()
{
    // I, O, 0 and 1 are left out, as they are easily misread when a password is typed from the
    // screen.
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    // Leaves out the terminating zero: 24 letters and 8 digits make 32 symbols, so bounded gives
    // an index from 0 to 31.
    const int size = int(sizeof(alphabet)) - 1;
    for (;;) {
        QString password;
        bool digit = false;
        bool letter = false;
        for (int i = 0; i < 12; ++i) {
            if (i > 0 && i % 4 == 0)
                password += QLatin1Char('-');
            const char c = alphabet[QRandomGenerator::system()->bounded(size)];
            digit |= c >= '0' && c <= '9';
            letter |= c >= 'A' && c <= 'Z';
            password += QLatin1Char(c);
        }
        // Draws the whole password again instead of patching it, so the symbols stay evenly
        // random. About 3 in 100 draws have no digit (0.75 to the power of 12).
        if (digit && letter)
            return password;
    }
}

// With fresh set, the served file is deleted and copied anew; otherwise an existing one is kept
// with its data. logins is emptied first and filled only on success, so after a failure it is
// empty. It can also be empty on success, when the school has users but none of the demo ones.
bool prepare(const QString &sourceDb, const QString &servedDb, bool fresh, QList<TDemoLogin> &logins,
             QString &error, const QString &bundlePath, const TSchoolUpgrade::Progress &progress)
{
    logins.clear();
    QDir().mkpath(QFileInfo(servedDb).absolutePath());
    if (fresh)
        QFile::remove(servedDb);
    if (!QFile::exists(servedDb) && !copyWhole(sourceDb, servedDb, error))
        return false;
    const QString bundle = bundlePath.isEmpty()
                               ? QFileInfo(sourceDb).absoluteDir().filePath(QStringLiteral("database.rcc"))
                               : bundlePath;
    // Runs on new copies and kept schools alike, before the demo rows are looked at, so the
    // statements below meet the upgraded database.
    if (!TSchoolUpgrade::run(servedDb, bundle, progress, error))
        return false;

    QList<TDemoLogin> demo;
    TDemoLogin student;
    student.userNum = StudentNum;
    student.loginName = QStringLiteral("student");
    student.displayName = QStringLiteral("Robin Ashby");
    student.access = 0;
    TDemoLogin teacher;
    teacher.userNum = TeacherNum;
    teacher.loginName = QStringLiteral("teacher");
    teacher.displayName = QStringLiteral("Morgan Ellery");
    teacher.access = 1;
    TDemoLogin admin;
    admin.userNum = AdminNum;
    admin.loginName = QStringLiteral("admin");
    admin.displayName = QStringLiteral("Jordan Vallis");
    admin.access = 2;
    demo << admin << teacher << student;
    // Every call makes new passwords, so those of an earlier run stop working once this one
    // commits.
    for (TDemoLogin &login : demo)
        login.password = makePassword();

    const QString name = QStringLiteral("demoschool_setup");
    bool ok = true;
    // The demo users found in a kept school. One deleted there is not made again: if only teacher
    // and student are found, only these two get new passwords and are returned.
    QList<TDemoLogin> kept;
    {
        // The inner block ends the life of db before removeDatabase below; Qt warns of a
        // connection still in use if a QSqlDatabase copy outlives it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        db.setDatabaseName(servedDb);
        db.setUserName(QStringLiteral("SYSDBA"));
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (!db.open()) {
            error = db.lastError().text();
            ok = false;
        } else {
            ok = db.transaction();
            // the demo rows are made with the school, in one transaction: a
            // school with none of the demo users' numbers taken is new; a
            // user of the school's own under one of them is left as it is
            bool fresh = true;
            for (const TDemoLogin &login : qAsConst(demo)) {
                DemoUser state = duFree;
                if (!ok || !(ok = demoUserState(db, login, state, error)))
                    break;
                if (state == duDemo)
                    kept << login;
                else if (state == duOther && progress)
                    progress(QStringLiteral("The school's user %1 is its own: no demo login %2.")
                                 .arg(login.userNum)
                                 .arg(login.loginName));
                // One number in use, by a demo user or by another, is enough to make the school a
                // kept one, so the demo script never runs twice over the same data.
                fresh = fresh && state == duFree;
            }
            if (ok && fresh) {
                for (const TDemoLogin &login : qAsConst(demo))
                    if (!(ok = addDemoUser(db, login, error)))
                        break;
                // The sequence is moved last so that it also counts users the script may have
                // added; the same transaction sees them before the commit.
                ok = ok && runDemoScript(db, error) && moveUserSequencePastUsers(db, error);
                kept = demo;
            } else {
                // a kept school: new passwords and nothing else
                for (const TDemoLogin &login : qAsConst(kept))
                    if (!ok || !(ok = setPassword(db, login, error)))
                        break;
            }
            if (ok && !db.commit()) {
                error = db.lastError().text();
                ok = false;
            }
            // The error text is already saved by now, so the rollback cannot replace it.
            if (!ok)
                db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    // Handed over only after the commit, so the caller never shows a password the database did not
    // keep.
    if (ok)
        logins = kept;
    return ok;
}

// An access level of 2 or more reads as administrator, 1 as teacher and anything else as student.
// The texts go through one arg call, so a "%1" inside a name is not replaced in turn.
QString loginLine(const TDemoLogin &login)
{
    const char *role = login.access >= 2 ? "Administrator" : login.access == 1 ? "Teacher" : "Student";
    return QStringLiteral("%1 (%2): login name \"%3\", password %4")
        .arg(QLatin1String(role), login.displayName, login.loginName, login.password);
}

QByteArray versionsDocument()
{
    // the supplied database's versions, and this build as the current program
    // of both applications: an update check finds the running program up to date
    QDomDocument doc;
    // A missing or malformed resource gives an empty document instead of a partial one.
    if (!doc.setContent(resourceBytes(QStringLiteral(":/demo/versions.xml"))))
        return QByteArray();
    const TProgramVersionInfo *info = TProgramVersionInfo::instance();
    const QString version =
        QStringLiteral("%1.%2.%3.%4").arg(info->major()).arg(info->minor()).arg(info->patch()).arg(info->build());
    QDomElement root = doc.documentElement();
    for (const char *app : {"1", "2"}) {
        QDomElement program = doc.createElement(QStringLiteral("program"));
        program.setAttribute(QStringLiteral("id"), QLatin1String(app));
        const QList<QPair<QString, QString>> children{
            {QStringLiteral("current_version"), version},
            {QStringLiteral("release_date"), QStringLiteral("2026-01-05")},
            {QStringLiteral("url_download"), QStringLiteral("https://download.example/selvane")},
            {QStringLiteral("whats_new_url"), QStringLiteral("https://download.example/selvane/news")}};
        for (const auto &child : children) {
            QDomElement e = doc.createElement(child.first);
            e.appendChild(doc.createTextNode(child.second));
            program.appendChild(e);
        }
        // Each program goes in front of the elements already there, so "2" ends up before "1", and
        // both before those of the resource.
        root.insertBefore(program, root.firstChildElement());
    }
    return doc.toByteArray(2);
}

// The keys are the names a server gives these files under its content path; they fit the
// contentFiles field of the server's configuration.
QMap<QString, QByteArray> contentFiles()
{
    QMap<QString, QByteArray> files;
    files.insert(QStringLiteral("browser_content.json"), resourceBytes(QStringLiteral(":/demo/browser_content.json")));
    files.insert(QStringLiteral("versions.xml"), versionsDocument());
    return files;
}

// Lies under the folder that programEnvironment sets as XDG_DATA_HOME.
QString userIniPath(const QString &runFolder)
{
    return runFolder + QStringLiteral("/data/") + QLatin1String(kOrganisation) + QLatin1Char('/')
           + QLatin1String(kIniName);
}

// Lies under the folder that programEnvironment sets as XDG_CONFIG_DIRS.
QString systemIniPath(const QString &runFolder)
{
    return runFolder + QStringLiteral("/sysconfig/") + QLatin1String(kOrganisation) + QLatin1Char('/')
           + QLatin1String(kIniName);
}

// Writes the same connection settings to the system and the user file, so that neither points the
// program elsewhere. Other keys already in a file stay. The port must be the one the server really
// listens on, so call this once it is known.
bool writeProgramSettings(const QString &runFolder, const QString &schoolCode, quint16 port, QString &error)
{
    const QString address = QStringLiteral("127.0.0.1:%1").arg(port);
    const QString host = QStringLiteral("http://") + address;
    const QString systemIni = systemIniPath(runFolder);
    for (const QString &path : {systemIni, userIniPath(runFolder)}) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSettings ini(path, QSettings::IniFormat);
        // the demo school is a set-up installation: no first-run wizard
        ini.setValue(QStringLiteral("program/programRunOnce"), true);
        ini.setValue(QStringLiteral("database/databaseCloud"), true);
        ini.setValue(QStringLiteral("database/cloudSchool"), schoolCode);
        ini.setValue(QStringLiteral("database/cloudHost"), host);
        ini.setValue(QStringLiteral("database/cloudV2UseSSL"), false);
        // The service hosts and the content address go to the system file alone.
        if (path == systemIni) {
            ini.setValue(QStringLiteral("cloud/service_hosts"), QStringList{QStringLiteral("//%1/httpibase/").arg(address)});
            ini.setValue(QStringLiteral("maker/content_url"), host + QStringLiteral("/content/"));
        }
        // QSettings writes lazily; sync forces the write now, so that status shows a failure and
        // the file exists when its permissions are set.
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            error = QStringLiteral("Cannot write %1").arg(path);
            return false;
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
}

// Follows the data folder of programEnvironment; a change to either must be made in both.
QString localDatabasePath(const QString &runFolder)
{
    return runFolder + QStringLiteral("/data/") + QLatin1String(kOrganisation) + QStringLiteral("/data5cloud/korvun5.fdb");
}

bool placeLocalDatabase(const QString &runFolder, const QString &sourceDb, QString &error)
{
    const QString path = localDatabasePath(runFolder);
    // An existing local database is kept, with whatever the program stored in it; sourceDb is then
    // not even looked at.
    if (QFileInfo::exists(path))
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!QFile::copy(sourceDb, path)) {
        error = QStringLiteral("Cannot copy %1 to %2").arg(sourceDb, path);
        return false;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

// Starts from the environment of this process and overrides only the folders, so that the program
// and its Firebird engine keep their data, settings, cache, lock and temporary files under
// runFolder, apart from the user's own.
QProcessEnvironment programEnvironment(const QString &runFolder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), runFolder + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), runFolder + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), runFolder + QStringLiteral("/sysconfig"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), runFolder + QStringLiteral("/cache"));
    env.insert(QStringLiteral("FIREBIRD_LOCK"), runFolder + QStringLiteral("/firebird/lock"));
    env.insert(QStringLiteral("FIREBIRD_TMP"), runFolder + QStringLiteral("/firebird/tmp"));
    // Creates the folders the variables above name, so they are there before a process is started
    // with them; mkpath also succeeds for one that exists.
    for (const char *sub : {"/data", "/config", "/sysconfig", "/cache", "/firebird/lock", "/firebird/tmp"})
        QDir().mkpath(runFolder + QLatin1String(sub));
    return env;
}
}
