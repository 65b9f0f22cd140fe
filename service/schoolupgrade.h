#pragma once

#include <QString>

#include <functional>

// Brings the school database the service serves up to the schema and
// content of this build with the program's own upgrade steps, taken from the
// database bundle (the one the program upgrades its local database from).
namespace TSchoolUpgrade
{
// Receives one line a step for the service's console.
using Progress = std::function<void(const QString &line)>;

struct Versions
{
    int schema = 0;
    int content = 0;
};

// The versions a school is brought to: the program's schema and the highest
// content of it in the bundle's versions document.
bool targetVersions(const QString &bundlePath, Versions &target, QString &error);

// Runs the steps the school lacks, each in a transaction of its own, so that
// a run cut short goes on from where it stopped at the next start. A school
// newer than the bundle is refused and left as it is. The database must not
// be open elsewhere.
bool run(const QString &databasePath, const QString &bundlePath, const Progress &progress, QString &error);
}
