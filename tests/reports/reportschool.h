#pragma once

// The seeded school of the report tests on the project database, reachable
// as the connection "korvun5" that report runs use, with the report types
// loaded into reportTypes.

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>

#include "reports/reportparams.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"

class TReportSchool
{
public:
    bool setUp(const QString &extraSql = QString())
    {
        QFile seed(QStringLiteral(SELVANE_SOURCE_DIR "/tests/reports/data/school.sql"));
        if (!seed.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("no seed file");
            return false;
        }
        if (!fx.createFromProjectScripts(QString::fromUtf8(seed.readAll()) + extraSql)) {
            error = fx.lastError();
            return false;
        }
        if (QSqlDatabase::contains(QStringLiteral("korvun5")))
            QSqlDatabase::removeDatabase(QStringLiteral("korvun5"));
        db = QSqlDatabase::cloneDatabase(fx.database(), QStringLiteral("korvun5"));
        if (!db.open()) {
            error = db.lastError().text();
            return false;
        }
        programSettings()->appNum = 1;
        TTaskResult r;
        if (!reportTypes.load(r, db)) {
            error = r.message();
            return false;
        }
        return true;
    }

    TFirebirdFixture fx;
    QSqlDatabase db;
    QString error;
};
