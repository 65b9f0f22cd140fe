/*
 * Provides both ends of a cloud test: a Firebird database with known rows and two users, a server
 * configuration that points at it, and a user interface object that answers from a prepared list.
 * create() has to succeed first, since config() takes its path from the fixture filled there.
 * grantTestTables() comes after a server has set up the roles it names. The test then hands the
 * interface object to a driver and reads from its public lists what the driver asked or showed.
 */
#pragma once

// A school for the cloud tests: the project's database with test tables and
// users, served by the stand-in cloud service.

#include "database/cloudui.h"
#include "core/taskresult.h"
#include "tests/support/firebirdfixture.h"
#include "service/cloudserver.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSslCertificate>
#include <QStringList>

class TCloudTestSchool
{
public:
    // Fixed numbers, so that the launch token in config() leads to the same user that create()
    // adds.
    static constexpr int annaNum = 1000100;
    static constexpr int bertNum = 1000101;

    static QString certDir() { return QStringLiteral(SELVANE_BINARY_DIR "/service/certs"); }
    static QSslCertificate testCa()
    {
        QFile f(certDir() + QStringLiteral("/ca.crt"));
        f.open(QIODevice::ReadOnly);
        return QSslCertificate(&f, QSsl::Pem);
    }

    // Returns false at the first step that fails. Only a failed addUser() puts text into error; a
    // failure of the scripts leaves it as it was.
    bool create()
    {
        // Some rows go in against key order, (7, 2) before (7, 1) and 9 before 7, so a sorted
        // result does not follow from the order of insertion. Level 11 has no row in S_TESTX, and
        // S_TESTEMPTY stays empty. RATIO uses all 18 digits of its type, more than a double can
        // hold exactly.
        const QString ddl = QStringLiteral(
            "CREATE TABLE T_CLOUD_TEST (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(50), "
            "AMOUNT DOUBLE PRECISION, DAY_ON DATE, STAMP TIMESTAMP, DATA BLOB SUB_TYPE 0, BIG BIGINT);\n"
            "CREATE TABLE L_TESTCHORD (LEVEL_DEF_NUM INTEGER NOT NULL, ITEM_NUM INTEGER NOT NULL, "
            "NAME VARCHAR(20), PRIMARY KEY (LEVEL_DEF_NUM, ITEM_NUM));\n"
            "CREATE TABLE S_TESTX (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY, OPTION_TEXT VARCHAR(20));\n"
            "CREATE TABLE S_TESTEMPTY (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY, V INTEGER);\n"
            "CREATE TABLE T_CLOUD_NUMBERS (ID INTEGER NOT NULL PRIMARY KEY, SHORT_N NUMERIC(4,1), "
            "PRICE NUMERIC(9,2), RATIO DECIMAL(18,6), CODE CHAR(3));\n"
            "INSERT INTO T_CLOUD_NUMBERS VALUES (1, -12.5, 1234567.89, -123456789012.345678, 'Zo\u00eb');\n"
            "INSERT INTO T_CLOUD_NUMBERS VALUES (2, NULL, 0.01, 0, NULL);\n"
            "INSERT INTO L_TESTCHORD VALUES (7, 2, 'minor');\n"
            "INSERT INTO L_TESTCHORD VALUES (7, 1, 'major');\n"
            "INSERT INTO L_TESTCHORD VALUES (9, 1, 'diminished');\n"
            "INSERT INTO L_TESTCHORD VALUES (11, 1, 'augmented');\n"
            "INSERT INTO S_TESTX VALUES (9, 'nine');\n"
            "INSERT INTO S_TESTX VALUES (7, 'seven');\n");
        if (!fx.createFromProjectScripts(ddl))
            return false;
        TTaskResult r;
        if (!TCloudServer::addUser(r, fx.database(), annaNum, QStringLiteral("anna"), QStringLiteral("Secret1!"),
                                   1, QStringLiteral("Anna"), QStringLiteral("Berg"), {1})
            || !TCloudServer::addUser(r, fx.database(), bertNum, QStringLiteral("bert"),
                                      QStringLiteral("Other2?"), 0, QStringLiteral("Bert"),
                                      QStringLiteral("Cole"), {2})) {
            error = r.text();
            return false;
        }
        return true;
    }

    // The test tables' rights on the served school, once a server has
    // applied the school's own: every session reads them, staff write them.
    bool grantTestTables()
    {
        for (const char *table : {"T_CLOUD_TEST", "L_TESTCHORD", "S_TESTX", "S_TESTEMPTY", "T_CLOUD_NUMBERS"}) {
            QSqlQuery q(fx.database());
            const QString name = QLatin1String(table);
            // A placeholder cannot stand for a table name, so the name is put into the text. The
            // second GRANT runs only if the first worked, so lastError() belongs to the one that
            // failed.
            if (!q.exec(QStringLiteral("GRANT SELECT ON %1 TO ROLE SELVANE_STUDENT, ROLE SELVANE_TEACHER, ROLE "
                                       "SELVANE_ADMIN, ROLE SELVANE_SYSADMIN").arg(name))
                || !q.exec(QStringLiteral("GRANT INSERT, UPDATE, DELETE ON %1 TO ROLE SELVANE_TEACHER, ROLE "
                                          "SELVANE_ADMIN, ROLE SELVANE_SYSADMIN").arg(name))) {
                error = q.lastError().text();
                return false;
            }
        }
        return true;
    }

    TCloudServerConfig config(bool ssl) const
    {
        TCloudServerConfig c;
        c.databasePath = fx.databasePath();
        c.schoolCode = QStringLiteral("DEMO");
        // "No" reads as off, while a right that is not named reads as on, so a test can tell a
        // right that was sent from a default.
        c.programs.append({{QStringLiteral("programid"), QStringLiteral("1")},
                           {QStringLiteral("show_reports"), QStringLiteral("No")}});
        c.launchTokens.insert(QStringLiteral("tok-anna"), annaNum);
        // the tests read the requests received
        c.keepRequests = true;
        if (ssl) {
            c.certificateFile = certDir() + QStringLiteral("/server.crt");
            c.keyFile = certDir() + QStringLiteral("/server.key");
        }
        return c;
    }

    TFirebirdFixture fx;
    QString error;
};

// Answers the driver's boxes and records them.
class TTestCloudUi : public ICloudUi
{
public:
    // Answers are used up from the front, and an empty list means no. With {true, false} the first
    // box retries and the second gives up. Titles and details grow together, so the same index in
    // both belongs to one box.
    bool askRetry(const QString &title, const QString &, const QString &details) override
    {
        retryTitles << title;
        retryDetails << details;
        return retryAnswers.isEmpty() ? false : retryAnswers.takeFirst();
    }
    void showSessionTimeout(const QString &title, const QString &message) override
    {
        timeouts << title + QStringLiteral(": ") + message;
    }
    bool longTaskActive() override { return longTask; }
    QObject *cancelSource() override { return cancel; }
    void armProgress(const QString &text) override
    {
        ++armed;
        armedTexts << text;
    }
    void showProgress() override { ++shown; }
    void hideProgress() override {}

    // Drops the prepared answers too, so set retryAnswers after this call. The cancel object is
    // only let go, not deleted; it belongs to the test.
    void clear()
    {
        retryTitles.clear();
        retryDetails.clear();
        retryAnswers.clear();
        timeouts.clear();
        armed = shown = 0;
        armedTexts.clear();
        longTask = false;
        cancel = nullptr;
    }

    QStringList retryTitles;
    QStringList retryDetails;
    QList<bool> retryAnswers;
    QStringList timeouts;
    int armed = 0;
    int shown = 0;
    QStringList armedTexts;
    bool longTask = false;
    QObject *cancel = nullptr; // an object with a cancelled() signal
};
