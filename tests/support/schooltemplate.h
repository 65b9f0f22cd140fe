#pragma once

#include "service/demoschool.h"

#include <QList>
#include <QString>

// The demo school as TDemoSchool::prepare makes it from the build's
// korvun5.fdb and database.rcc: brought up to date, with the demo users and
// the demo script's rows. Made once per build tree and kept in
// tests/school-template/ under a name made from what it is made from (those
// two files, the service and database libraries, the demo and rights
// scripts), so that a changed input makes a new one. Tests side by side make
// it once: under a lock file, written under another name and renamed into
// place when whole. FIREBIRD_LOCK and FIREBIRD_TMP must be set first.
namespace TSchoolTemplate
{
// The template, made when missing; with rights, the service's rights
// applied to it as well, as TCloudServer applies them at its start (which
// then finds them applied). Empty with error set when it cannot be made.
QString path(bool rights, QString &error);

// TDemoSchool::prepare of a fresh servedDb from the template: a copy with
// nothing to upgrade whose demo users get new passwords.
bool prepare(const QString &servedDb, bool rights, QList<TDemoLogin> &logins, QString &error);
}
