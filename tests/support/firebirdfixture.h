#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A real embedded Firebird database in a temporary folder.
// The first fixture of a process points FIREBIRD_LOCK and FIREBIRD_TMP at
// temporary folders before any Firebird call is made.
class TFirebirdFixture
{
public:
    TFirebirdFixture();
    ~TFirebirdFixture();
    TFirebirdFixture(const TFirebirdFixture &) = delete;
    TFirebirdFixture &operator=(const TFirebirdFixture &) = delete;

    // Creates the database file (UTF8, dialect 3), runs the DDL text through
    // isql-fb, then opens a "QIBASE" connection under a unique name.
    bool create(const QString &ddl = QString());
    // Same, running the given script files in order (paths absolute or
    // relative to the source root).
    bool createFromScripts(const QStringList &scripts);
    // The program's own database: every script of database/sql/schema,
    // database/sql/procedures and database/sql/content, each folder in
    // file-name order, then the extra DDL text (test-only objects).
    bool createFromProjectScripts(const QString &extraDdl = QString());
    static QStringList projectScripts();
    // A database file built from projectScripts(), shared by the process.
    static QString projectTemplate();

    QSqlDatabase database() const;
    QString connectionName() const { return m_connectionName; }
    QString databasePath() const { return m_path; }
    QString folder() const { return m_dir.path(); }
    QString lastError() const { return m_error; }

    // A further connection to the same file, removed with the fixture.
    QSqlDatabase openConnection(const QString &suffix);
    // Runs SQL through isql-fb on the database file (the connections should be idle).
    bool runScript(const QString &sql, QString *output = nullptr);

    // A "QIBASE" connection to a database file as SYSDBA in UTF8; when it
    // cannot open, the connection is returned closed and *error says why.
    static QSqlDatabase openFile(const QString &connectionName, const QString &path, QString *error = nullptr);

    static void prepareEnvironment();
    // This process's embedded engine in a mode that shares database files
    // with a served engine using the same FIREBIRD_LOCK; before its first attachment.
    static void shareWithServedEngines(const QString &root);
    static QString isqlPath();

private:
    bool createFile();
    bool runIsql(const QStringList &args, const QByteArray &input, QString *output);
    bool openMain();

    QTemporaryDir m_dir;
    QString m_path;
    QString m_connectionName;
    QStringList m_extraConnections;
    QString m_error;
};

// The rows a query returns, each as its values joined by "|" ("NULL" for a
// null value); a failing query gives the one row "ERROR <message>".
QStringList queryRows(const QSqlDatabase &db, const QString &sql);
