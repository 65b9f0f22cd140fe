#pragma once

#include "service/schoolupgrade.h"

#include <QList>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>

// One login of the demo school, with the password made at this start.
struct TDemoLogin
{
    int userNum = 0;
    QString loginName;
    QString password;
    QString displayName;
    int access = 0;
};

// The demo school the stand-in serves to a program run on this machine.
// Its database is a copy of the supplied school database plus the demo
// script's rows; it is kept between runs so that what the school does stays.
namespace TDemoSchool
{
constexpr int StudentNum = 1000000;
constexpr int TeacherNum = 1000001;
// the school's administrator: may change the school's language and settings
constexpr int AdminNum = 1000002;

// A password from the system's random source that passes the school's
// default rules: three groups of four upper-case letters and digits.
QString makePassword();

// Copies sourceDb to servedDb when it is missing (or when fresh), brings it
// up to date from the database bundle (empty: "database.rcc" beside
// sourceDb), and gives the demo users new passwords (only salted hashes are
// stored). A school none of whose users has a demo user's number is new: the
// demo users and the demo script's rows are made then and never again, so
// that what the school changes stays. A user under a demo number with
// another login name is the school's own and is left as it is (progress
// says so). logins: the demo users the school has. FIREBIRD_LOCK and
// FIREBIRD_TMP must be set before the first database call of the process.
bool prepare(const QString &sourceDb, const QString &servedDb, bool fresh, QList<TDemoLogin> &logins,
             QString &error, const QString &bundlePath = QString(),
             const TSchoolUpgrade::Progress &progress = TSchoolUpgrade::Progress());

// The line the terminal shows for a login: role, name, login name, password.
QString loginLine(const TDemoLogin &login);

// Files the stand-in answers under "/content/": browser_content.json, versions.xml.
QMap<QString, QByteArray> contentFiles();

// Writes the settings of a program run against http://127.0.0.1:port into
// runFolder, replacing the address of an earlier run.
bool writeProgramSettings(const QString &runFolder, const QString &schoolCode, quint16 port, QString &error);

// Where the program keeps its local database inside runFolder.
QString localDatabasePath(const QString &runFolder);
// Puts a copy of sourceDb there unless the program's own copy is there
// already: a set-up installation has its local database, and the program
// takes one it extracts itself for a new installation and asks for its set-up.
bool placeLocalDatabase(const QString &runFolder, const QString &sourceDb, QString &error);

// The environment that points the program at runFolder's settings and data.
QProcessEnvironment programEnvironment(const QString &runFolder);

// The program's own ini file inside runFolder (user and system-wide copies).
QString userIniPath(const QString &runFolder);
QString systemIniPath(const QString &runFolder);
}
