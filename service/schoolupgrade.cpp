/*
 * Works out the target version from the bundle's versions document, opens the school's database on
 * a connection of its own and moves it forward: first the schema, then one content step after
 * another. The versions are read back from the database after the schema upgrade and after each
 * content step, and what is read decides how to go on. The first failure ends the run with its
 * text in error. The bundle has to be registered before the target is loaded, and it stays
 * registered while the steps run, since their files are looked up under resource paths.
 */
#include "service/schoolupgrade.h"

#include "core/resources.h"
#include "core/taskresult.h"
#include "core/utilities.h"
#include "core/versions.h"
#include "database/dbconnections.h"
#include "database/upgrade.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>

namespace {
const char kConnection[] = "schoolupgrade";

// Called before the first step and after each one, so that decisions rest on what the database
// says and not on what a step was meant to do.
bool readSchool(const QSqlDatabase &db, TSchoolUpgrade::Versions &versions, QString &error)
{
    TTaskResult result;
    if (TDatabase::readVersions(result, db, versions.schema, versions.content))
        return true;
    error = QStringLiteral("Cannot read the school's database version: %1").arg(result.text());
    return false;
}

// The document has to be loaded before the range is asked for. The range looked up is that of the
// program's own schema version.
bool loadTarget(TSchoolUpgrade::Versions &target, QString &error)
{
    if (!loadVersionsDocument(readFileBytes(QStringLiteral(":/database/versions.xml")))) {
        error = QStringLiteral("The database bundle has no versions document.");
        return false;
    }
    int lowest = 0, highest = 0;
    if (!readVersionsXmlDbVersion(TDatabase::programDatabaseVersion, lowest, highest)) {
        error = QStringLiteral("The database bundle has no content range of version %1.")
                    .arg(TDatabase::programDatabaseVersion);
        return false;
    }
    target.schema = TDatabase::programDatabaseVersion;
    // The larger of the two, whichever way round the document gives them: 3 and 7 give 7.
    target.content = qMax(lowest, highest);
    return true;
}

bool registerBundle(TResourceRegistration &registration, const QString &bundlePath, QString &error)
{
    if (registration.isRegistered())
        return true;
    error = QStringLiteral("Cannot read the database bundle %1.").arg(bundlePath);
    return false;
}

// The number goes in at both places: 12 gives ":/content_12/upgrade_content/12/tasks.xml".
QString contentTasks(int content)
{
    return QStringLiteral(":/content_%1/upgrade_content/%1/tasks.xml").arg(content);
}

bool upgrade(QSqlDatabase &db, const TSchoolUpgrade::Versions &target, const TSchoolUpgrade::Progress &progress,
             QString &error)
{
    TSchoolUpgrade::Versions school;
    if (!readSchool(db, school, error))
        return false;
    // Schema counts before content: a school at schema 5, content 40 is not newer than a target of
    // schema 6, content 10, and goes on to the schema upgrade. This check stands before the first
    // step, so a refused school is left unchanged.
    if (school.schema > target.schema || (school.schema == target.schema && school.content > target.content)) {
        error = QStringLiteral("The school's database is of version %1, content %2: newer than this service "
                               "(version %3, content %4). It is not served; start the service of the school's "
                               "version.")
                    .arg(school.schema)
                    .arg(school.content)
                    .arg(target.schema)
                    .arg(target.content);
        return false;
    }
    if (school.schema < target.schema) {
        progress(QStringLiteral("Upgrading the school's database from version %1 to %2")
                     .arg(school.schema)
                     .arg(target.schema));
        TDBUpgrade steps;
        // An empty text means success, here and for the content steps below.
        const QString failed = steps.upgradeDatabase(db, school.schema, target.schema, school.content, 0);
        if (!failed.isEmpty()) {
            error = failed;
            return false;
        }
        // The schema upgrade may have changed the content too, and the list of steps below starts
        // from the content read here.
        if (!readSchool(db, school, error))
            return false;
    }
    // the supplied content steps, each as a content update applies it
    QList<int> steps;
    // Numbers without a tasks file are passed over: from content 4 to 8 with files for 5 and 8,
    // the steps are 5 and 8, shown as 1 of 2 and 2 of 2.
    for (int content = school.content + 1; content <= target.content; ++content)
        if (QFile::exists(contentTasks(content)))
            steps << content;
    for (int i = 0; i < steps.size(); ++i) {
        const int content = steps.at(i);
        progress(QStringLiteral("Bringing the school up to date: content %1 (step %2 of %3)")
                     .arg(content)
                     .arg(i + 1)
                     .arg(steps.size()));
        TDBUpgrade step;
        const QString failed = step.applyContentUpdate(db, content);
        if (!failed.isEmpty()) {
            error = failed;
            return false;
        }
        if (!readSchool(db, school, error))
            return false;
        // The next step builds on this one, so a step that reports success but leaves another
        // content number stops the run.
        if (school.content != content) {
            error = QStringLiteral("Content step %1 left the school's database at content %2.")
                        .arg(content)
                        .arg(school.content);
            return false;
        }
    }
    return true;
}
} // namespace

namespace TSchoolUpgrade
{
bool targetVersions(const QString &bundlePath, Versions &target, QString &error)
{
    // The registration lives as long as this call; the target holds plain numbers and outlives it.
    TResourceRegistration registration(bundlePath);
    return registerBundle(registration, bundlePath, error) && loadTarget(target, error);
}

bool run(const QString &databasePath, const QString &bundlePath, const Progress &progress, QString &error)
{
    // Declared at the top so that it outlasts the whole upgrade, not just the reading of the
    // target.
    TResourceRegistration registration(bundlePath);
    Versions target;
    if (!registerBundle(registration, bundlePath, error) || !loadTarget(target, error))
        return false;
    const QString name = QLatin1String(kConnection);
    // The block below ends the life of db before removeDatabase is called; Qt warns of a
    // connection still in use when a copy of it is left.
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(TDatabase::firebirdDriver(), name);
        db.setDatabaseName(databasePath);
        db.setUserName(QStringLiteral("SYSDBA"));
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (!db.open())
            error = QStringLiteral("Cannot open the school's database: %1").arg(db.lastError().text());
        else
            ok = upgrade(db, target, progress ? progress : Progress([](const QString &) {}), error);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}
}
