#pragma once

// The content update: brings a database's supplied content up to a target
// content version one version at a time, each bundle downloaded, checked
// against its published SHA-256 and applied by the database upgrader.

#include "core/taskresult.h"
#include "database/dbconnections.h"
#include "widgets/progress.h"

#include <QSqlDatabase>

class TContentUpdate : public TLongRunningTask
{
    Q_OBJECT
public:
    // The schema version whose content range the program works with.
    static constexpr int programDatabaseVersion = TDatabase::programDatabaseVersion;
    // Downloads "versions.xml" from the update server's support folder into the shared versions document.
    static bool fetchVersions(TTaskResult &result, QWidget *parent, const QString &caption);

    TContentUpdate(QWidget *parent, const QSqlDatabase &database);
    ~TContentUpdate() override;

    // toVersion 0 or below: as far as the versions document allows.
    TTaskResult run(int toVersion);

public slots:
    void update_cancelled();

private:
    bool applyUpdate(const QByteArray &bundle);

    int m_current = 0;
    QSqlDatabase m_database;
    QWidget *m_parent;
    TTaskResult m_result;
    int m_target = 0;
};
