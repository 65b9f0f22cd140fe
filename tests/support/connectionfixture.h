#pragma once

// The two connections the program saves records on: the embedded Firebird
// database, and the cloud driver talking to the stand-in cloud service that
// serves the same database file over HTTP. A record-save test takes the
// connection from a "connection" column, one row per connection, so that a
// save that works on one and not on the other fails.

#include <QSqlDatabase>
#include <QTest>
#include <QString>
#include <QStringList>
#include <memory>

class TCloudServerThread;
class TFirebirdFixture;

class TConnectionFixture
{
public:
    enum Kind { Embedded, Cloud };

    TConnectionFixture();
    ~TConnectionFixture();
    TConnectionFixture(const TConnectionFixture &) = delete;
    TConnectionFixture &operator=(const TConnectionFixture &) = delete;

    // Serves the fixture's database (made from the project's scripts) and
    // opens a cloud session on it. The login row it needs is gone again
    // afterwards, so the database holds what it held before.
    bool start(TFirebirdFixture &fx);
    QString lastError() const { return m_error; }

    // The connection of the kind; the program settings follow it (cloud mode
    // and the cloud session for Cloud, the embedded database for Embedded).
    QSqlDatabase use(Kind kind);
    // The connection of the current test row's "connection" column.
    QSqlDatabase useFetched();
    QSqlDatabase embedded() const;
    QSqlDatabase cloud() const { return m_cloud; }
    TCloudServerThread *server() const { return m_server.get(); }
    QString cloudConnectionName() const { return m_cloudName; }

    static const char *name(Kind kind);
    static QList<Kind> kinds();
    // Adds the "connection" column and a row for each connection.
    static void addRows();
    // Adds the "connection" column only: rows name their kind with newRow.
    static void addColumn();
    // A row "<tag>/<connection>" with its connection filled in; the caller
    // streams the row's further columns.
    static QTestData &newRow(const QString &tag, Kind kind);

private:
    TFirebirdFixture *m_fx = nullptr;
    std::unique_ptr<TCloudServerThread> m_server;
    QSqlDatabase m_cloud;
    QString m_cloudName;
    QString m_error;
};
