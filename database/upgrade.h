#pragma once

// Schema and content upgrade of a Firebird database from versioned folders of
// a registered resource bundle: task lists of SQL scripts, blob loads and the
// interval migration, one transaction per step, on a client-library
// connection of its own.

#include <QDomDocument>
#include <QDomElement>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <memory>

namespace fb {
class Database;
class Transaction;
class Statement;
}

class TDBUpgrade : public QObject
{
    Q_OBJECT
public:
    explicit TDBUpgrade(QObject *parent = nullptr);
    ~TDBUpgrade() override;

    // Both return an error text, empty on success, and never throw. The
    // connection is closed during the run and reopened afterwards.
    QString upgradeDatabase(QSqlDatabase &connection, int fromVersion, int toVersion, int contentVersion,
                            int contentLimit);
    QString applyContentUpdate(QSqlDatabase &connection, int contentVersion);

    // The interval migration takes the default interval of each size (0 to
    // 23) from this function; the program sets it from the music theory
    // library at start-up.
    using IntervalForSize = int (*)(int size);
    static void setDefaultIntervalLookup(IntervalForSize lookup);

signals:
    void upgradeProgress(qlonglong processed, qlonglong total);

private:
    QString run(QSqlDatabase &connection, bool content);
    QString guardedWork(bool content);
    QString versionLoop();
    QString contentLoop(int highest);
    QString schemaStep(int version);
    QString contentStep(int content);
    QString runTaskList();
    QString runScript();
    bool filterStatement();
    bool objectExists(const QString &sql);
    QString runBlobTask();
    QString runIntervalMigration();
    void commitAndRestart();
    void reconnect();
    void releaseLibrary();

    QSqlDatabase m_connection;
    QString m_scriptFolder;
    QString m_blobFolder;
    QString m_statementText;
    QString m_scriptPath;
    int m_statementLine = 0;
    int m_fromVersion = 0;
    int m_toVersion = 0;
    int m_contentVersion = 0;
    int m_contentLimit = 0;
    bool m_insertAsUpsert = true;

    std::unique_ptr<fb::Database> m_database;
    std::unique_ptr<fb::Transaction> m_transaction;
    std::unique_ptr<fb::Statement> m_statement;
    QDomDocument m_taskDocument;
    QDomElement m_task;

    static IntervalForSize s_intervalForSize;
};
