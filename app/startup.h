#pragma once

// Start-up of the program: environment, splash, the step list, database
// connections, the cloud session and the data load after each login.

#include <QElapsedTimer>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QStringList>

#include <functional>

#include "core/diskspace.h"
#include "core/taskresult.h"

class QSplashScreen;
class QUrl;
class QWidget;
class TAppSession;
class TProgressForm;

// Load switches of the table groups loaded after login (1-based).
enum TLoadSwitch {
    lsCadences = 1, lsChords, lsChordScaleRelations, lsComposers, lsConcepts, lsContentFiles, lsContentOptions,
    lsContentCategories, lsDateRanges, lsDrumSticking, lsDrumStyles, lsGuitarSymbols, lsHarmony, lsInstruments,
    lsJazzHarmony, lsLessons, lsLtiTasks, lsOrnaments, lsMelody, lsMelodyIntervals, lsPolyRhythms, lsReports,
    lsRhythmFragments, lsRhythmStyles, lsScales, lsScaleHomeKeys, lsSolfege, lsSongForms, lsSyllabi, lsSymbols,
    lsTerms, lsTimeSignatures, lsTimeZones, lsTopicManager,
    LoadSwitchCount = 34
};

// What a loader reads from.
struct TStartupLoadContext
{
    TAppSession *session = nullptr;
    QSqlDatabase database;
};

// One table step of the data load. Owners of the lists plug their loaders in;
// a step without a loader succeeds without reading (its text still shows).
struct TStartupLoader
{
    enum Kind {
        Plain,       // load fills the result and returns false on failure
        ErrorLines,  // lines: a non-empty list is reported under prefix, loading goes on
        ErrorText    // text: a non-empty text is reported after prefix, loading goes on
    };
    int phase = 1;
    int loadSwitch = 0;      // 0: always loaded
    const char *stepText = "";
    bool stopOnFailure = false;
    Kind kind = Plain;
    std::function<bool(TTaskResult &, const TStartupLoadContext &)> load;
    std::function<QStringList(const TStartupLoadContext &)> lines;
    std::function<QString(const TStartupLoadContext &)> text;
};

// The table of both phases, in load order.
QVector<TStartupLoader> &startupLoaders();
// Plugs a loader into the step with this text; false when no step has it.
bool setStartupLoader(const char *stepText, std::function<bool(TTaskResult &, const TStartupLoadContext &)> load);
bool setStartupLineLoader(const char *stepText, std::function<QStringList(const TStartupLoadContext &)> lines);

// Sound work the start-up and the main window ask of the audio layer.
class IStartupSound
{
public:
    virtual ~IStartupSound() = default;
    virtual void openAllDevices(QWidget *window) = 0;
    // Plays the bytes; the error text is empty on success. lengthMs gets the
    // sound's length when asked for.
    virtual QString playSoundData(const QByteArray &data, qint64 *lengthMs) = 0;
    // Loads the synthesizer's sound fonts (runs on a pool thread).
    virtual bool loadSoundFonts(TTaskResult &result) = 0;
    // Deletes the sound systems at the end of the run.
    virtual void releaseAll() {}
};
void setStartupSound(IStartupSound *sound);
IStartupSound *startupSound();

class TProgramStartupBase : public QObject
{
    Q_OBJECT
public:
    TProgramStartupBase();
    ~TProgramStartupBase() override;

    QString stepName;
    QElapsedTimer stepTimer;
    bool topicsLoaded = false;
    bool launchedFromLink = false;
    QString launchToken;
    QString launchUrl;

    bool loadSwitch(int n) const { return n >= 1 && n <= LoadSwitchCount && m_switches[n]; }
    void setLoadSwitch(int n, bool on)
    {
        if (n >= 1 && n <= LoadSwitchCount)
            m_switches[n] = on;
    }

    virtual void stepMessage(const QString &text) = 0;
    virtual void stepProblem(const TTaskResult &result) = 0;
    virtual bool connectDatabases(QSqlDatabase &mainDb, QSqlDatabase &localDb) = 0;
    virtual bool loadFonts(TTaskResult &result) = 0;
    virtual bool platformCheck(QWidget *parent, TTaskResult &result);
    virtual bool loadLanguageSupport(const QSqlDatabase &database, TTaskResult &result);
    virtual bool loadAdminManager(const QSqlDatabase &database, TTaskResult &result);
    virtual bool startSoundLoading(TTaskResult &result);
    virtual bool waitSoundLoading(TTaskResult &result);
    virtual void readCommandLine();
    virtual void setLanguage();
    virtual bool connectLocalDatabase(TTaskResult &result, const QString &connectionName, QSqlDatabase &localDb) = 0;
    virtual bool run() = 0;
    virtual bool loadSessionData(TAppSession *session, QWidget *parent) = 0;

private:
    bool m_switches[LoadSwitchCount + 1];
};

class TProgramStartup : public TProgramStartupBase
{
    Q_OBJECT
public:
    TProgramStartup();
    ~TProgramStartup() override;
    // Waits for the sound loading and releases the sound (once), writing back
    // what the sound layer changed into the program settings, which must
    // still be there.
    void releaseSound();

    bool run() override;
    void beginStep(const QString &text);
    void stepMessage(const QString &text) override;
    void stepProblem(const TTaskResult &result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool acceptLaunchUrl(const QUrl &url);
    void readCommandLine() override;
    void setLanguage() override;

    bool loadFonts(TTaskResult &result) override;
    bool platformCheck(QWidget *parent, TTaskResult &result) override;
    bool loadLanguageSupport(const QSqlDatabase &database, TTaskResult &result) override;
    bool loadAdminManager(const QSqlDatabase &database, TTaskResult &result) override;
    bool startSoundLoading(TTaskResult &result) override;
    bool waitSoundLoading(TTaskResult &result) override;

    bool connectDatabases(QSqlDatabase &mainDb, QSqlDatabase &localDb) override;
    bool connectLocalDatabase(TTaskResult &result, const QString &connectionName, QSqlDatabase &localDb) override;
    bool connectNetworkDatabase(TTaskResult &result, const QString &connectionName, QSqlDatabase &db);
    virtual bool askUseLocalDatabase(const TTaskResult &result);
    // Space the program needs free where it writes (the embedded database's
    // lock and temporary files, the data folder) at start-up and at login.
    static constexpr qint64 minimumFreeDiskBytes = TDiskSpace::minimumFreeBytes;
    // A fatal "Disk Full" box and false when one of them has less.
    bool checkDiskSpace(QWidget *parent);
    // Free bytes on the folder's disk, -1 when unknown (tests give their own).
    virtual qint64 freeDiskBytes(const QString &folder) const;
    // A local database that cannot be opened or written; in cloud mode it is
    // offered to be made again from the program's own copy.
    bool localDatabaseWritable(TTaskResult &result, QSqlDatabase localDb);
    virtual bool askRebuildLocalDatabase(const TTaskResult &result);
    bool rebuildLocalDatabase(TTaskResult &result, const QString &connectionName, QSqlDatabase &localDb);
    bool connectWithSettings(QSqlDatabase &mainDb, QSqlDatabase &localDb, QWidget *parent);
    bool reconnectDatabases(QSqlDatabase &mainDb, QSqlDatabase &localDb, QWidget *parent);

    bool loadSessionData(TAppSession *session, QWidget *parent) override;
    bool loadReferenceData(const QSqlDatabase &database);
    bool loadContentData(TAppSession *session, const QSqlDatabase &mainDatabase);
    void releaseStartupData(TAppSession *session);

    bool localIsMain() const { return m_localIsMain; }
    QSplashScreen *splash() const { return m_splash; }

    // The media decoders the program plays lessons and recordings with.
    virtual bool mediaDecoderAvailable() const;
    // Tests give their own command line and font folder.
    void setArguments(const QStringList &arguments) { m_arguments = arguments; m_argumentsSet = true; }
    void setFontPrefix(const QString &prefix) { m_fontPrefix = prefix; }
    // The folder FIREBIRD_TMP and FIREBIRD_LOCK name (made owner-only).
    static QString firebirdTempFolder();

protected:
    // The step list of run, without the catch-all.
    virtual bool runSteps();

private:
    bool connectLocalOrNetwork(QSqlDatabase &mainDb, QSqlDatabase &localDb, QWidget *parent, bool reconnect);
    bool runTableStep(const TStartupLoader &loader, const TStartupLoadContext &context, TTaskResult &result);

    QPointer<TProgressForm> m_progressForm;
    QSplashScreen *m_splash = nullptr;
    QFuture<bool> m_soundLoading;
    TTaskResult *m_soundResult = nullptr;
    bool m_soundReleased = false;
    bool m_localIsMain = false;
    bool m_localUnreadable = false;
    QStringList m_arguments;
    bool m_argumentsSet = false;
    QString m_fontPrefix = QStringLiteral("fonts:");
};

// Cloud connection at login.
// The store is the local database that content updates go to; when it is not
// a usable local connection, the local database file is opened for them.
bool connectCloudDatabase(QSqlDatabase &db, QWidget *parent, const QString &connectionName, const QString &school,
                          const QString &login, const QString &password, const QSqlDatabase &store = QSqlDatabase());
bool connectCloudDatabaseWithToken(QSqlDatabase &db, QWidget *parent, const QString &connectionName,
                                   const QString &url, const QString &token, const QSqlDatabase &store = QSqlDatabase());
bool openCloudSession(QSqlDatabase &db, QWidget *parent, const QSqlDatabase &store = QSqlDatabase());
// The box for a failed cloud connection, chosen by the error type; a login
// refused for too many attempts says how long to wait.
void showCloudSessionError(QWidget *parent, TTaskResult result, int retryAfterSecs = 0);
