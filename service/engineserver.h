#pragma once

#include <QAtomicInt>
#include <QMutex>
#include <QObject>
#include <QString>

class TEngineProcess;

// The database engine of the service: the Firebird server, run as a child of
// the service in a folder of its own (its configuration, security database
// and lock files), listening on 127.0.0.1 only and checking every
// attachment's password. The owner's (SYSDBA) password is made anew at each
// start and held in memory only. The engine is started again when it dies.
class TEngineServer : public QObject
{
    Q_OBJECT
public:
    struct Settings
    {
        QString folder;             // made when missing; kept between starts
        QString databasePath;       // the school, attached by the name alias()
        // The calling process opens the database file with its embedded
        // engine as well: both then share it through the same lock folder.
        bool shareWithProcess = false;
        QString binary;             // empty: the engine the system package installs
    };

    explicit TEngineServer(QObject *parent = nullptr);
    ~TEngineServer() override;

    bool start(const Settings &settings, QString *error = nullptr);
    void stop();

    // Thread-safe.
    static QString host() { return QStringLiteral("127.0.0.1"); }
    int port() const;
    static QString alias() { return QStringLiteral("school"); }
    // Its folder (set by start).
    QString folder() const { return m_settings.folder; }
    QString ownerPassword() const;
    // Counts the starts: an attachment opened under an older one is gone.
    int generation() const { return m_generation.loadAcquire(); }
    qint64 processId() const;
    bool isRunning() const;

    // The folder of the engine's plugins, character sets and messages.
    static QString installRoot();
    // Ends an engine a service that died left running on folder (it holds
    // the school's files); true when none runs there any more.
    static bool stopStale(const QString &folder);

signals:
    // Started again after it died.
    void restarted();

private:
    bool prepareFolder(QString *error);
    bool setOwnerPassword(QString *error);
    bool writeConfig(int port, QString *error);
    bool launch(QString *error);
    void died();
    QString lockFolder() const;

    Settings m_settings;
    TEngineProcess *m_process = nullptr;
    mutable QMutex m_mutex;
    int m_port = 0;
    QString m_password;
    qint64 m_pid = 0;
    bool m_stopping = false;
    QAtomicInt m_generation;
};
