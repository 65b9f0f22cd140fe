/*
 * Drives the program's start-up and session load from the outside and checks which steps are
 * announced, which message boxes appear and whether the run goes on or ends. A startup subclass
 * records the step texts and injects failures, a hook answers message boxes without a user, and
 * one Firebird fixture stands in for both the main and the local database. The tests share
 * process-wide state, namely the program settings, the settings file, the sound pointer and the
 * catalogue singletons, so each must set what it relies on and undo what would change a later one.
 */
#include "library/contentfilestore.h"
#include "theory/cadencefiles.h"
#include "theory/drumlists.h"
#include "theory/guitarsymbols.h"
#include "theory/instruments.h"
#include "theory/ornaments.h"
#include "theory/polyrhythms.h"
#include "theory/solfege.h"
#include "theory/songforms.h"
#include "theory/symbols.h"
#include "theory/timezones.h"
#include "session/appsession.h"
#include "widgets/forms.h"
#include "widgets/progress.h"
#include "core/resources.h"
#include "app/startup.h"
#include "database/cloudsettings.h"
#include "database/dbconnections.h"
#include "database/schemacache.h"
#include "database/sqlquery.h"
#include "app/i18n.h"
#include "resources/resources.h"
#include "settings/programsettings.h"
#include "settings/settingsnotice.h"
#include "shelltestenv.h"
#include "tests/support/firebirdfixture.h"
#include "sound/sources/midiinstruments.h"
#include "sound/wave/wavedevices.h"
#include "theory/countries.h"
#include "theory/instruments.h"
#include "users/edituser.h"
#include "widgets/combobox.h"
#include "app/programrun.h"
#include "app/programwiring.h"
#include "theory/harmonydata.h"
#include "theory/melodydata.h"
#include "theory/rhythmfragment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <stdexcept>

namespace {

// Takes the place of the user while it lives: boxes are stored in order and answered with the
// current value of answer. The hook captures this, so the object must stay where it was built. Its
// destructor clears the hook altogether rather than restoring an earlier one, so two recorders
// must not overlap.
struct BoxRecorder
{
    QVector<TMessageBoxRecord> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    BoxRecorder()
    {
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return answer;
        });
    }
    ~BoxRecorder() { setMessageBoxHook(TMessageBoxHook()); }
};

// A fatal box ends the application's loops; the application's own loop resets that.
void resetQuit()
{
    // The timer is queued before exec() because exec() blocks. The quit is delivered as soon as
    // the loop runs, so the loop starts, clears the quit state and returns at once. Without this,
    // later code that runs an event loop could find it ending immediately.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

// The real start-up with its outside dependencies made switchable: decoder check, font loading,
// database connection and free disk space. Where a switch is left at its default, the call goes
// through to the base class, so a test changes just the one condition it is about.
class RecordingStartup : public TProgramStartup
{
public:
    QStringList steps;
    bool decoder = true;
    bool throwInFonts = false;
    // While this is invalid, connectDatabases() runs the real connection code. Once it is set,
    // extraction, version check and connecting are bypassed.
    QSqlDatabase fixtureDb;

    void stepMessage(const QString &text) override
    {
        // Recorded before the base call, so a step that fails afterwards is still the last entry
        // of the list.
        steps << text;
        TProgramStartup::stepMessage(text);
    }
    bool mediaDecoderAvailable() const override { return decoder; }
    bool loadFonts(TTaskResult &result) override
    {
        if (throwInFonts)
            throw std::runtime_error("broken");
        return TProgramStartup::loadFonts(result);
    }
    bool connectDatabases(QSqlDatabase &mainDb, QSqlDatabase &localDb) override
    {
        // With a fixture both handles name the same open connection and no connection step is
        // announced. That is why the list expected in stepList() holds no "Extracting database" or
        // "Connecting to local database".
        if (!fixtureDb.isValid())
            return TProgramStartup::connectDatabases(mainDb, localDb);
        localDb = fixtureDb;
        mainDb = fixtureDb;
        return true;
    }
    bool runStepsForTest() { return runSteps(); }
    qint64 freeBytes = -2;   // below -1: the disk's own
    qint64 freeDiskBytes(const QString &folder) const override
    {
        // Values below -1 select the real disk; -1 and above are handed out as they stand, so a
        // test can also pass -1 through as a result.
        return freeBytes < -1 ? TProgramStartup::freeDiskBytes(folder) : freeBytes;
    }
};

// A sound back end that opens nothing and plays nothing. It counts the requests to load sound
// fonts, which lets a test tell a load that ran once from one that was skipped or repeated.
class FakeSound : public IStartupSound
{
public:
    void openAllDevices(QWidget *) override {}
    QString playSoundData(const QByteArray &, qint64 *) override { return QString(); }
    bool loadSoundFonts(TTaskResult &) override
    {
        ++loads;
        return true;
    }
    // Atomic because loading may run outside the test's thread; read it once the startup has
    // waited for the loading to end.
    std::atomic<int> loads{0};
};

// Keeps the loader of a step and puts it back when the test is done with it.
class LoaderScope
{
public:
    // Looks the step up by the content of its text, not by the pointer, so an equal literal from
    // another place matches. An unknown text leaves m_loader null, and then both constructor and
    // destructor do nothing.
    explicit LoaderScope(const char *stepText)
    {
        for (TStartupLoader &l : startupLoaders())
            if (qstrcmp(l.stepText, stepText) == 0)
                m_loader = &l;
        if (m_loader)
            m_saved = *m_loader;
    }
    ~LoaderScope()
    {
        if (m_loader)
            *m_loader = m_saved;
    }

private:
    // Points into the list of loaders itself, so that list must keep its elements in place until
    // the destructor has written m_saved back.
    TStartupLoader *m_loader = nullptr;
    TStartupLoader m_saved;
};

void writeIniValue(const QString &key, const QVariant &value)
{
    // The QSettings object is local on purpose: its destructor writes the change to disk, so a
    // startup that reads the file after this call finds the new value.
    QSettings ini(programSettings()->iniFileAbsolutePath(), QSettings::IniFormat);
    ini.setValue(key, value);
}

} // namespace

// Qt Test runs the slots in the order they are declared, with init() ahead of each data row. A
// slot named like another with _data added supplies that test's rows. The fixture database is
// created once and not reset between tests, so rows a test inserts have to be deleted by that
// test.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initProgramResources();
        registerSearchPaths();
        // setSearchPaths() replaces the list held for the prefix, so from here "database:" names
        // resolve in the build's directory alone. It comes after registerSearchPaths() so that
        // this list is the one in force.
        QDir::setSearchPaths(QStringLiteral("database"), {QStringLiteral(SELVANE_BINARY_DIR "/database")});
        programSettings()->setAppNum(1);
        // When this check fails in initTestCase(), Qt Test runs none of the test functions, so
        // they may take a working fixture for granted.
        QVERIFY2(m_fx.createFromProjectScripts(), qPrintable(m_fx.lastError()));
    }

    // The common starting point is cloud mode, no network database and no sound object. Tests that
    // need local or network mode change the flags themselves and can rely on the next test finding
    // them reset.
    void init()
    {
        programSettings()->databaseCloud = true;
        programSettings()->databaseRemote = false;
        setStartupSound(nullptr);
    }

    void launchLinks_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("url");
        QTest::newRow("listed host") << QStringList{"prog", "selvane://school.example?token=t"} << true << "t"
                                     << "https://school.example";
        // Begins with the same letters as the real scheme, so it would pass if the check compared
        // just the start of the argument.
        QTest::newRow("longer scheme") << QStringList{"selvanex://school.example?token=t"} << false << "" << "";
        QTest::newRow("foreign host") << QStringList{"selvane://evil.example?token=t"} << false << "" << "";
        QTest::newRow("no token") << QStringList{"selvane://school.example?x=1"} << false << "" << "";
        // Ordinary options, text with broken percent escapes and a bare scheme must all be passed
        // over without an error.
        QTest::newRow("not a link") << QStringList{"--style", "%%zz", "selvane:"} << false << "" << "";
        // The first link has a foreign host, the second is good, the third is good but too late.
        // The result is token "b" with the path "/p" kept, which shows that the search goes past a
        // refused link and stops at the first accepted one.
        QTest::newRow("first accepted counts")
            << QStringList{"selvane://evil.example?token=a", "selvane://school.example/p?token=b",
                           "selvane://school.example?token=c"}
            << true << "b" << "https://school.example/p";
    }

    void launchLinks()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, accepted);
        QFETCH(QString, token);
        QFETCH(QString, url);
        // The configured entry has no scheme but carries a path, while the links carry the bare
        // host. A row is accepted although the two strings differ, so it is the host that has to
        // match.
        TCloudSettings::instance().serviceHosts = QStringList{QStringLiteral("//school.example/httpibase/")};
        // Starts as false, the opposite of what init() sets, so that the last comparison shows
        // whether an accepted link switched cloud mode on and a refused one left it alone.
        programSettings()->databaseCloud = false;
        TProgramStartup startup;
        startup.setArguments(arguments);
        startup.readCommandLine();
        QCOMPARE(startup.launchedFromLink, accepted);
        QCOMPARE(startup.launchToken, token);
        QCOMPARE(startup.launchUrl, url);
        QCOMPARE(programSettings()->databaseCloud, accepted);
        TCloudSettings::instance().serviceHosts.clear();
    }

    // What the toolkit reads from the environment: GL off and, where no
    // session bus can be reached or started, a bus address that fails at
    // once; a value already set is kept.
    void environmentBeforeTheApplication_data()
    {
        // An empty value means "not set", both in the starting environment and in the expected
        // result. An empty expectedBus therefore says that the bus address was left alone because
        // a socket or a launcher was found.
        QTest::addColumn<QByteArray>("gl");
        QTest::addColumn<QByteArray>("bus");
        QTest::addColumn<bool>("busSocket");
        QTest::addColumn<bool>("launcher");
        QTest::addColumn<QByteArray>("expectedGl");
        QTest::addColumn<QByteArray>("expectedBus");
        QTest::newRow("nothing set, no bus") << QByteArray() << QByteArray() << false << false << QByteArray("none")
                                             << QByteArray("disabled:");
        QTest::newRow("own GL kept") << QByteArray("glx") << QByteArray() << false << false << QByteArray("glx")
                                     << QByteArray("disabled:");
        QTest::newRow("own bus kept") << QByteArray() << QByteArray("unix:path=/x") << false << false
                                      << QByteArray("none") << QByteArray("unix:path=/x");
        QTest::newRow("bus socket") << QByteArray() << QByteArray() << true << false << QByteArray("none")
                                    << QByteArray();
        QTest::newRow("bus launcher") << QByteArray() << QByteArray() << false << true << QByteArray("none")
                                      << QByteArray();
    }

    void environmentBeforeTheApplication()
    {
        QFETCH(QByteArray, gl);
        QFETCH(QByteArray, bus);
        QFETCH(bool, busSocket);
        QFETCH(bool, launcher);
        QFETCH(QByteArray, expectedGl);
        QFETCH(QByteArray, expectedBus);
        const char *names[] = {"QT_XCB_GL_INTEGRATION", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "PATH"};
        // The flag is kept next to the value because qgetenv() returns an empty array both for an
        // unset variable and for one set to nothing, and the two must be put back differently.
        QList<QPair<bool, QByteArray>> saved;
        for (const char *name : names)
            saved.append({qEnvironmentVariableIsSet(name), qgetenv(name)});
        // Two empty folders replace the runtime folder and the whole PATH, so a session bus or
        // launcher of the machine running the test cannot influence the outcome.
        QTemporaryDir runtime, bin;
        auto touch = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write("#!/bin/sh\n") > 0;
        };
        // A plain file with the name "bus" stands in for the socket, which is enough for the row
        // to expect that no bus address is set.
        if (busSocket)
            QVERIFY(touch(runtime.filePath(QStringLiteral("bus"))));
        if (launcher) {
            const QString path = bin.filePath(QStringLiteral("dbus-launch"));
            QVERIFY(touch(path));
            // The launcher must be executable by its owner to count as a program on the PATH; a
            // file that was merely written would not be.
            QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner));
        }
        auto set = [](const char *name, const QByteArray &value) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        };
        set(names[0], gl);
        set(names[1], bus);
        set(names[2], QFile::encodeName(runtime.path()));
        set(names[3], QFile::encodeName(bin.path()));
        TProgramRun::prepareEnvironment();
        // The results are copied and the environment is restored before anything is compared. A
        // failing QCOMPARE leaves the function at once, and the changed PATH would then stay in
        // force for the tests that follow.
        const QByteArray gotGl = qgetenv(names[0]), gotBus = qgetenv(names[1]);
        for (int i = 0; i < 4; ++i)
            if (saved.at(i).first)
                qputenv(names[i], saved.at(i).second);
            else
                qunsetenv(names[i]);
        QCOMPARE(gotGl, expectedGl);
        QCOMPARE(gotBus, expectedBus);
    }

    // Without a decoder, run() must return false after a single critical box. The checks on the
    // temporary folder sit here because this run ends early, so they show that the folder is
    // prepared even when start-up gets no further.
    void decoderCheckEndsStartUp()
    {
        BoxRecorder recorder;
        RecordingStartup startup;
        startup.decoder = false;
        QVERIFY(!startup.run());
        resetQuit();
        QCOMPARE(recorder.boxes.size(), 1);
        const TMessageBoxRecord &box = recorder.boxes.first();
        QCOMPARE(box.title, QStringLiteral("Media decoder not available"));
        QVERIFY2(box.text.startsWith(QStringLiteral("The media decoding libraries must be installed in order to "
                                                    "use Selvane.<br><br>Please visit <a href=\"")),
                 qPrintable(box.text));
        QCOMPARE(box.icon, QMessageBox::Critical);
        // the engine's temporary folder is set before anything else, owner-only
        const QString folder = TProgramStartup::firebirdTempFolder();
        QCOMPARE(qgetenv("FIREBIRD_TMP"), QFile::encodeName(folder));
        QCOMPARE(qgetenv("FIREBIRD_LOCK"), QFile::encodeName(folder));
        // The mask drops the separate owner bits (0x7000), which Qt reports besides the user bits
        // (0x0700). A folder open to its owner alone reads 0x7700, and 0x7700 & 0x0777 is 0x0700,
        // the expected value. A group or other bit would survive the mask and fail the comparison.
        QCOMPARE(QFile::permissions(folder) & 0x0777,
                 QFileDevice::Permissions(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser)
                     & 0x0777);
    }

    void missingFontEndsStartUp()
    {
        BoxRecorder recorder;
        RecordingStartup startup;
        // A folder that does not exist, so the first font asked for already fails. The details
        // must name the full path, prefix included, of exactly that font.
        const QString prefix = QDir::tempPath() + QStringLiteral("/no-fonts-here/");
        startup.setFontPrefix(prefix);
        QVERIFY(!startup.run());
        resetQuit();
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().title, QStringLiteral("Loading Fonts"));
        QVERIFY(recorder.boxes.first().text.startsWith(
            QStringLiteral("A problem has occurred during step 'Loading Fonts'.")));
        QCOMPARE(recorder.boxes.first().details,
                 QStringLiteral("Unable to load font ") + prefix + QStringLiteral("OpenSans-Regular.ttf"));
    }

    void exceptionInAStep()
    {
        BoxRecorder recorder;
        RecordingStartup startup;
        // The exception is thrown inside a step and must not leave run(). It is turned into a box
        // with a title of its own, while the text still names the step that was running.
        startup.throwInFonts = true;
        QVERIFY(!startup.run());
        resetQuit();
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().title, QStringLiteral("Data load exception"));
        QVERIFY(recorder.boxes.first().text.startsWith(
            QStringLiteral("An exception has occurred during step 'Loading Fonts'.")));
    }

    void stepList_data()
    {
        QTest::addColumn<bool>("loadFonts");
        QTest::newRow("sound fonts on") << true;
        QTest::newRow("sound fonts off") << false;
    }

    // A machine's first start (no settings row yet) opens in the system's
    // language and keeps it for the next start; run under a French system
    // (app_startup_french).
    void firstStartInTheSystemLanguage()
    {
        // The system language is fixed before the process starts, so it cannot be arranged here;
        // under another language the test is skipped, not failed.
        if (QLocale::system().language() != QLocale::French)
            QSKIP("a French system only");
        QDir::setSearchPaths(QStringLiteral("i18n"), {QStringLiteral(SELVANE_BINARY_DIR "/app/i18n")});
        writeIniValue(QStringLiteral("program/programRunOnce"), true);
        writeIniValue(QStringLiteral("program/fluidsynth_load_fonts"), false);
        // Without its row in G_SETTINGS the machine counts as one that has never been started.
        QSqlQuery(m_fx.database()).exec(QStringLiteral("delete from G_SETTINGS"));
        // Preset to another language, so that the "fr_FR" found after run() can only have come
        // from the start-up itself.
        programSettings()->LANG_CURRENT = QStringLiteral("en_US");
        BoxRecorder recorder;
        {
            RecordingStartup startup;
            startup.fixtureDb = m_fx.database();
            QVERIFY(startup.run());
            QCOMPARE(Ti18nSystem::instance()->currentLanguage(), QStringLiteral("fr_FR"));
            QCOMPARE(programSettings()->LANG_CURRENT, QStringLiteral("fr_FR"));
            QCOMPARE(QCoreApplication::translate("TProgramStartupBase", "Loading Fonts"),
                     QStringLiteral("Chargement des polices"));
        }
        // Asks the database and not the settings object, since it is the stored row that carries
        // the language over to the next start.
        QSqlQuery row(m_fx.database());
        QVERIFY(row.exec(QStringLiteral("select LANG_CURRENT from G_SETTINGS where APP_NUM = 1")) && row.next());
        QCOMPARE(row.value(0).toString(), QStringLiteral("fr_FR"));
        // Installed translations outlast this test, and the tests after it compare English titles
        // and texts.
        Ti18nSystem::instance()->setLanguage(QStringLiteral("en_US"), true, QStringLiteral("Selvane"));
    }

    void stepList()
    {
        QFETCH(bool, loadFonts);
        // the user's file counts once it holds the run-once flag
        writeIniValue(QStringLiteral("program/programRunOnce"), true);
        writeIniValue(QStringLiteral("program/fluidsynth_load_fonts"), loadFonts);
        // Declared ahead of the startup so that it is destroyed after it; the loading that the
        // startup waits for uses this object.
        FakeSound sound;
        setStartupSound(&sound);
        BoxRecorder recorder;
        // Emptied first, so the 249 countries counted below were loaded by this run and are not
        // left over from an earlier row.
        TCountryList::instance().clear();
        {
            RecordingStartup startup;
            startup.fixtureDb = m_fx.database();
            QVERIFY(startup.run());
            QCOMPARE(recorder.boxes.size(), 0);
            QStringList expected{"Loading Fonts", "Loading Settings", "Reading Database Settings", "Set Language",
                                 "Loading Countries"};
            if (loadFonts)
                expected << "Loading Sounds";
            expected << "Loading Language Support";
            QCOMPARE(startup.steps, expected);
            // the sound devices are listed once the login dialog is up, not before
            QVERIFY(!TWaveSystem::existing());
        }   // the destructor waits for the sound loading
        QCOMPARE(sound.loads.load(), loadFonts ? 1 : 0);
        QCOMPARE(QApplication::font().family(), QStringLiteral("Open Sans"));
        // the supplied countries
        TCountryList &countries = TCountryList::instance();
        QCOMPARE(countries.count(), 249);
        QVERIFY(countries.indexOfCode(QStringLiteral("AU")) >= 0);
        // Looking up a code is case-sensitive: "AU" is found, "au" gives -1.
        QCOMPARE(countries.indexOfCode(QStringLiteral("au")), -1);
        QCOMPARE(countries.countryForCode(QStringLiteral("NZ"))->ISO3, QStringLiteral("NZL"));
        QCOMPARE(countries.countryForCode(QStringLiteral("NZ"))->NUMCODE, 554);
        setStartupSound(nullptr);
    }

    void localOnlyExtractsAndConnects()
    {
        TProgramSettings *settings = programSettings();
        settings->databaseCloud = false;
        settings->programRunOnce = true;
        // With the local file gone, start-up has to unpack a fresh one, which is what makes
        // "Extracting database" the first step.
        QFile::remove(settings->localDatabasePath());
        // An empty cache forces the schema to be read again, so the schema found after closing
        // comes from this connection.
        TSchemaCache::instance().clear();
        RecordingStartup startup;
        QSqlDatabase mainDb, localDb;
        QVERIFY(startup.connectDatabases(mainDb, localDb));
        QCOMPARE(startup.steps, (QStringList{"Extracting database", "Connecting to local database",
                                             "Loading Database Schema"}));
        QCOMPARE(localDb.connectionName(), QStringLiteral("korvun5"));
        QCOMPARE(mainDb.connectionName(), QStringLiteral("korvun5"));
        QVERIFY(localDb.isOpen());
        // The flag was set to true above; a successful local connection clears it.
        QVERIFY(!settings->programRunOnce);
        QCOMPARE(settings->localDatabaseVersion, 113);
        // Both handles name the same connection here, yet this is false. It becomes true when the
        // local database takes over from a network database that could not be reached, as
        // unreachableNetworkDatabase() shows.
        QVERIFY(!startup.localIsMain());
        localDb.close();
        // the schema step read the local schema: a closed connection (or a
        // cloud one of that name later) finds it without a statement
        const TConnectionSchema *schema = TSqlQuery::schemaOf(mainDb);
        QVERIFY(schema);
        QVERIFY(schema->table(QStringLiteral("G_USER")));
    }

    // In cloud mode the local database is a copy the program makes: one that
    // cannot be used is offered to be made again, and Yes makes it.
    void unusableLocalCopy_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("rebuild");
        QTest::newRow("garbage") << "garbage" << true;
        QTest::newRow("cut short") << "cut" << true;
        QTest::newRow("read-only") << "readonly" << true;
        QTest::newRow("garbage, kept") << "garbage" << false;
    }
    // Works in two rounds: the first startup makes a good local file, which is then damaged on
    // disk, and the second startup has to notice and ask. Yes gives a new writable database and
    // keeps the old file under ".broken"; No leaves the file where it is and ends the program.
    void unusableLocalCopy()
    {
        QFETCH(QString, damage);
        QFETCH(bool, rebuild);
        TProgramSettings *settings = programSettings();
        settings->programRunOnce = false;
        const QString path = settings->localDatabasePath();
        QFile::remove(path);
        QFile::remove(path + QStringLiteral(".broken"));
        {
            RecordingStartup startup;
            QSqlDatabase mainDb, localDb;
            QVERIFY(startup.connectDatabases(mainDb, localDb));
            localDb.close();
        }
        // The handles are already gone with the block above, which Qt requires before a connection
        // is removed. Removing it makes the second startup open the file afresh instead of picking
        // up the earlier connection.
        TDatabase::removeConnection(QStringLiteral("korvun5"));
        if (damage == QLatin1String("readonly")) {
            QProcess gfix;
            gfix.start(QStringLiteral("gfix"), {QStringLiteral("-mode"), QStringLiteral("read_only"),
                                                QStringLiteral("-user"), QStringLiteral("SYSDBA"), path});
            QVERIFY(gfix.waitForFinished(30000));
            QVERIFY2(gfix.exitCode() == 0, gfix.readAllStandardError().constData());
        } else {
            QFile file(path);
            // ReadWrite opens without truncating, so the "cut" row can shorten the existing
            // content to a third. WriteOnly alone would have emptied the file first.
            QVERIFY(file.open(QIODevice::ReadWrite));
            if (damage == QLatin1String("cut")) {
                QVERIFY(file.resize(file.size() / 3));
            } else {
                QByteArray noise(64 * 1024, Qt::Uninitialized);
                for (int i = 0; i < noise.size(); ++i)
                    noise[i] = char((i * 7919 + 13) % 251);
                QVERIFY(file.resize(0));
                file.write(noise);
            }
        }
        BoxRecorder recorder;
        recorder.answer = rebuild ? QMessageBox::Yes : QMessageBox::No;
        RecordingStartup startup;
        QSqlDatabase mainDb, localDb;
        const bool connected = startup.connectDatabases(mainDb, localDb);
        // Only the refusal ends the program, so only then is there a quit state to clear.
        if (!rebuild)
            resetQuit();
        QVERIFY(!recorder.boxes.isEmpty());
        QCOMPARE(recorder.boxes.first().title, QStringLiteral("Local Database Error"));
        QVERIFY2(recorder.boxes.first().text.contains(QStringLiteral("Do you wish to rebuild it now?")),
                 qPrintable(recorder.boxes.first().text));
        QCOMPARE(recorder.boxes.first().buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(connected, rebuild);
        if (rebuild) {
            QCOMPARE(recorder.boxes.size(), 1);
            QVERIFY(localDb.isOpen());
            QSqlQuery q(localDb);
            // Sets the column to its own value, so nothing changes, but the statement needs write
            // access. This is what shows, for the read-only row, that the database in use is a new
            // one and not the old file opened again.
            QVERIFY(q.exec(QStringLiteral("update G_VERSION set VERSION_NUM = VERSION_NUM")));
            QVERIFY(QFile::exists(path + QStringLiteral(".broken")));
            localDb.close();
        } else {
            QCOMPARE(recorder.boxes.size(), 2);   // the error box after No, and the program ends
            QVERIFY(QFile::exists(path));
        }
        // Assigning empty handles drops the last references held here, so that the connection can
        // be removed and the files deleted without disturbing the next row.
        mainDb = localDb = QSqlDatabase();
        TDatabase::removeConnection(QStringLiteral("korvun5"));
        QFile::remove(path);
        QFile::remove(path + QStringLiteral(".broken"));
    }

    // A settings file that is not one gives way to the defaults, and the user is told.
    void unreadableSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("replaced");
        // Two runs through the byte values 0 to 255, including zero bytes and control characters
        // that a text file would not hold.
        QByteArray binary(512, Qt::Uninitialized);
        for (int i = 0; i < binary.size(); ++i)
            binary[i] = char(i % 256);
        QTest::newRow("binary") << binary << true;
        QTest::newRow("text, not settings") << QByteArray("<html><body>saved page</body></html>\n") << true;
        // The section header lacks its closing bracket. Although the line after it is a
        // well-formed entry, the file as a whole is given up.
        QTest::newRow("cut section") << QByteArray("[program\nmidi_volume=80\n") << true;
        // A comment, blank lines and a proper section are all legitimate, so this file must be
        // kept and its volume of 80 used.
        QTest::newRow("settings") << QByteArray("; kept\n[program]\nprogramRunOnce=true\nmidi_volume=80\n\n") << false;
    }
    void unreadableSettingsFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, replaced);
        TProgramSettings *settings = programSettings();
        const QString path = settings->iniFileAbsolutePath();
        // Removed beforehand, so that a ".bad" file found later was made by this load.
        QFile::remove(path + QStringLiteral(".bad"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
        }
        // A starting value that differs from the 80 in the good file, so a load that read nothing
        // would not pass as a success.
        settings->midi_volume = 1;
        settings->loadFromIni();
        QCOMPARE(!settingsFileNotice().isEmpty(), replaced);
        QCOMPARE(QFile::exists(path + QStringLiteral(".bad")), replaced);
        QCOMPARE(settings->midi_volume, replaced ? defaultProgramSettings()->midi_volume : 80);
        if (replaced) {
            QVERIFY(settingsFileNotice().contains(QDir::toNativeSeparators(path)));
            // the start-up says so in a box of its own and goes on
            BoxRecorder recorder;
            QFile file(path);
            // The first load has already moved the bad file aside, so the same content is written
            // once more for the full start-up to come across.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
            // Closed by hand because the object stays in scope during run(); until then the bytes
            // might still sit in its buffer and the startup would read an incomplete file.
            file.close();
            FakeSound sound;
            setStartupSound(&sound);
            {
                RecordingStartup startup;
                startup.fixtureDb = m_fx.database();
                QVERIFY(startup.run());
            }
            setStartupSound(nullptr);
            // Exactly one box: the notice is shown once and the rest of the start-up, on the
            // fixture and the fake sound, has nothing to report.
            QCOMPARE(recorder.boxes.size(), 1);
            QCOMPARE(recorder.boxes.first().title, QStringLiteral("Settings File"));
            QCOMPARE(recorder.boxes.first().text, settingsFileNotice());
        }
        QFile::remove(path);
        QFile::remove(path + QStringLiteral(".bad"));
    }

    // The login fills the local copy: on a full disk it says so and goes no further.
    void loginOnAFullDisk()
    {
        BoxRecorder recorder;
        RecordingStartup startup;
        // 3 * 1024 * 1024 is 3145728 bytes, which the message must state as "3 MB".
        startup.freeBytes = 3 * 1024 * 1024;
        TAppSession session;
        session.mainDatabase() = m_fx.database();
        session.localDatabase() = m_fx.database();
        QVERIFY(!startup.loadSessionData(&session, nullptr));
        resetQuit();
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().title, QStringLiteral("Disk Full"));
        QVERIFY2(recorder.boxes.first().text.contains(QStringLiteral("3 MB are free")), qPrintable(recorder.boxes.first().text));
        // No step was announced, so the space is checked before any loading begins.
        QVERIFY(startup.steps.isEmpty());
    }

    // The program's own local version is 113, as localOnlyExtractsAndConnects() checks. Raising
    // the stored number to 114 makes the file look as if a newer program had written it; such a
    // file must be refused with a message and not opened.
    void laterLocalVersionFails()
    {
        TProgramSettings *settings = programSettings();
        settings->databaseCloud = false;
        {
            RecordingStartup startup;
            QSqlDatabase mainDb, localDb;
            QVERIFY(startup.connectDatabases(mainDb, localDb));
            QSqlQuery q(localDb);
            QVERIFY(q.exec(QStringLiteral("UPDATE G_VERSION SET VERSION_NUM = 114")));
            localDb.commit();
            localDb.close();
        }
        BoxRecorder recorder;
        RecordingStartup startup;
        QSqlDatabase mainDb, localDb;
        QVERIFY(!startup.connectDatabases(mainDb, localDb));
        resetQuit();
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().title, QStringLiteral("Local Database Error"));
        QVERIFY2(recorder.boxes.first().text.startsWith(QStringLiteral(
                     "Your local database is a later version than this version of the software supports.")),
                 qPrintable(recorder.boxes.first().text));
        localDb.close();
        // The file still carries version 114. Deleting it makes the next local start unpack a
        // fresh copy.
        QFile::remove(settings->localDatabasePath());
    }

    void unreachableNetworkDatabase_data()
    {
        QTest::addColumn<bool>("useLocal");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }

    // When the network database fails, the user is asked whether to work locally. Yes lets
    // connectDatabases() succeed with both handles on the local connection; No makes it fail
    // without a second box. The No button is the default, so a hasty Enter does not switch
    // databases.
    void unreachableNetworkDatabase()
    {
        QFETCH(bool, useLocal);
        TProgramSettings *settings = programSettings();
        settings->databaseCloud = false;
        settings->databaseRemote = true;
        settings->databaseServer = QStringLiteral("127.0.0.1");
        settings->databasePort = 9;   // nothing listens there
        settings->databaseName = QStringLiteral("/nowhere/school.fdb");
        BoxRecorder recorder;
        recorder.answer = useLocal ? QMessageBox::Yes : QMessageBox::No;
        RecordingStartup startup;
        QSqlDatabase mainDb, localDb;
        QCOMPARE(startup.connectDatabases(mainDb, localDb), useLocal);
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().title, QStringLiteral("Network Database Error"));
        QCOMPARE(recorder.boxes.first().defaultButton, QMessageBox::No);
        QCOMPARE(recorder.boxes.first().icon, QMessageBox::Critical);
        QVERIFY(!recorder.boxes.first().details.isEmpty());
        // The network is tried first; steps for the local database can follow only after the
        // answer.
        QCOMPARE(startup.steps.first(), QStringLiteral("Connecting to network database"));
        if (useLocal) {
            QVERIFY(startup.localIsMain());
            QCOMPARE(localDb.connectionName(), QStringLiteral("korvun5"));
            QCOMPARE(mainDb.connectionName(), QStringLiteral("korvun5"));
            QVERIFY(localDb.isOpen());
            localDb.close();
        }
        settings->databaseRemote = false;
    }

    void dataLoadShowsBothPhasesInOrder()
    {
        BoxRecorder recorder;
        LoaderScope keep(QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Melody"));
        // Replaces the melody loader by one that returns two complaints. Lines returned this way
        // are shown in a box under the step's title but do not stop the load, unlike the failing
        // loader in stopStepEndsTheLoad().
        setStartupLineLoader(QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Melody"),
                             [](const TStartupLoadContext &) {
                                 return QStringList{"row 7: no notes", "row 9: bad key"};
                             });
        RecordingStartup startup;
        programSettings()->ltiLaunched = false;
        programSettings()->fluidsynth_load_fonts = false;
        startup.setLoadSwitch(lsTopicManager, false);
        startup.setLoadSwitch(lsSyllabi, false);   // the session's syllabi need the syllabus tables
        TAppSession session;
        session.mainDatabase() = m_fx.database();
        session.localDatabase() = m_fx.database();
        QVERIFY(startup.loadSessionData(&session, nullptr));
        setStartupLineLoader(QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Melody"), nullptr);
        resetQuit();

        QCOMPARE(startup.steps.first(), QStringLiteral("Loading Admin Manager"));
        const int melody = startup.steps.indexOf(QStringLiteral("Loading Melody"));
        // indexOf() gives -1 for a step that was never announced, so this also guards the
        // at(melody + 1) below.
        QVERIFY(melody > 0);
        QCOMPARE(startup.steps.at(melody + 1), QStringLiteral("Loading Melody Interval"));   // goes on
        QVERIFY(startup.steps.indexOf(QStringLiteral("Loading Lessons"))
                < startup.steps.indexOf(QStringLiteral("Loading Chords")));
        QVERIFY(startup.steps.contains(QStringLiteral("Loading Topic Manager")));   // shown though switched off
        QVERIFY(!startup.steps.contains(QStringLiteral("Loading Sounds")));
        for (const QString &step : startup.steps)
            QVERIFY2(!step.endsWith(QLatin1String("Tasks")), qPrintable(step));
        QCOMPARE(startup.steps.last(), QStringLiteral("Loading Content Categories and Questions"));

        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().title, QStringLiteral("Loading Melody"));
        // The returned lines are joined with line breaks beneath a heading for the kind of data,
        // one complaint to a line.
        QCOMPARE(recorder.boxes.first().details, QStringLiteral("Melody data error:\nrow 7: no notes\nrow 9: bad key"));
    }

    // Every table switched off: phase one still reads the registry and the MIDI
    // lists, phase two names the topic manager, makes a new content store on the
    // main connection and waits for the sounds.
    void everySwitchOff()
    {
        BoxRecorder recorder;
        FakeSound sound;
        setStartupSound(&sound);
        RecordingStartup startup;
        // The switches are numbered from 1 up to and including LoadSwitchCount, so the loop must
        // not start at 0 or stop one short.
        for (int s = 1; s <= LoadSwitchCount; ++s)
            startup.setLoadSwitch(s, false);
        programSettings()->ltiLaunched = false;
        programSettings()->fluidsynth_load_fonts = true;
        TTaskResult started;
        // Sound loading is started by hand because this test skips run(). The session load then
        // has something to wait for, and it announces "Loading Sounds" as its last step.
        QVERIFY(startup.startSoundLoading(started));
        // Drops what was announced while the sounds were started, so the list below belongs to
        // loadSessionData() alone.
        startup.steps.clear();
        setContentFileStore(new TLocalHybridContentFileStore(m_fx.database()));
        // A QPointer turns null when its object is deleted. A plain pointer could make a new store
        // at the same address look like the old one.
        const QPointer<TContentFileStore> before = contentFileStore();
        TAppSession session;
        session.mainDatabase() = m_fx.database();
        session.localDatabase() = m_fx.database();
        // The outcome is kept and the global settings are put back before it is checked, because a
        // failing QVERIFY returns at once and would leave the sound pointer aimed at a local
        // object.
        const bool loaded = startup.loadSessionData(&session, nullptr);
        programSettings()->fluidsynth_load_fonts = false;
        setStartupSound(nullptr);
        QVERIFY(loaded);
        QCOMPARE(startup.steps, (QStringList{QStringLiteral("Loading Admin Manager"), QStringLiteral("Loading MIDI Drums"),
                                             QStringLiteral("Loading MIDI Instruments"),
                                             QStringLiteral("Loading Topic Manager"), QStringLiteral("Loading Sounds")}));
        QVERIFY(contentFileStore());
        QVERIFY(contentFileStore() != before.data());
        QVERIFY(qobject_cast<TCloudContentFileStore *>(contentFileStore()));   // the cloud configuration
        // Still one load after the session load: it waited for the loading already started and did
        // not start another.
        QCOMPARE(sound.loads.load(), 1);
        QVERIFY(recorder.boxes.isEmpty());
    }

    void stopStepEndsTheLoad()
    {
        BoxRecorder recorder;
        LoaderScope keep(QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Chords"));
        // This loader reports an error through the result object and returns what set() gives
        // back. For such a step the load ends there: one box under the step's title, and no later
        // step is announced.
        setStartupLoader(QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Chords"),
                         [](TTaskResult &result, const TStartupLoadContext &) {
                             return result.set(QStringLiteral("no chords"), TTaskResult::etDatabaseError);
                         });
        RecordingStartup startup;
        startup.setLoadSwitch(lsSyllabi, false);
        TAppSession session;
        session.mainDatabase() = m_fx.database();
        session.localDatabase() = m_fx.database();
        QVERIFY(!startup.loadSessionData(&session, nullptr));
        setStartupLoader(QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Chords"), nullptr);
        resetQuit();
        QCOMPARE(startup.steps.last(), QStringLiteral("Loading Chords"));
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().title, QStringLiteral("Loading Chords"));
    }

    // Compares what each list holds in memory with the number of rows in its table, on the same
    // fixture. Most tables are first checked to hold rows, since 0 equal to 0 would prove nothing
    // about the loader.
    void referenceTablesLoaded()
    {
        BoxRecorder recorder;
        RecordingStartup startup;
        QVERIFY(loadReferenceTables(startup));
        QCOMPARE(recorder.boxes.size(), 0);

        QVERIFY(count("G_MIDIDRUM") > 0);
        QCOMPARE(midiDrums().size(), count("G_MIDIDRUM"));
        QVERIFY(count("G_MIDI") > 0);
        QCOMPARE(midiInstruments().size(), count("G_MIDI"));
        QVERIFY(count("C_RHYTHM_FRAGMENT") > 0);
        // Rows the loader could not use are counted in skipped, so the two numbers together must
        // account for the whole table and none may vanish unnoticed. The rhythm styles below
        // follow the same rule with ignoredRows.
        QCOMPARE(TRhythmFragmentList::instance().count() + TRhythmFragmentList::instance().skipped.size(),
                 count("C_RHYTHM_FRAGMENT"));
        QVERIFY(count("C_RHYTHMSTYLE") > 0);
        QCOMPARE(TRhythmStyleData::instance().count() + TRhythmStyleData::instance().ignoredRows,
                 count("C_RHYTHMSTYLE"));
        QVERIFY(count("C_MELODY_NOTESET") > 0);
        QCOMPARE(TMel_Data::instance().noteSets.count(), count("C_MELODY_NOTESET"));
        QCOMPARE(TMel_Data::instance().rhythms.count(), count("C_MELODY_RHYTHM"));

        // the user editor lists the catalogue's instruments in their keys
        registerProgramParts();
        TEditUser editor;
        editor.loadLookups(m_fx.database());
        auto *instruments = editor.findChild<TComboBox *>(QStringLiteral("comboInstrument"));
        QVERIFY(instruments);
        QVERIFY(TInstrumentData::instance().count() > 0);
        // One more than the catalogue's items because of the "Not selected" entry at index 0. For
        // the same reason a real instrument must be found at an index above 0; -1 would mean it is
        // missing.
        QCOMPARE(instruments->count(), 1 + TInstrumentData::instance().instrumentKeyItems().size());
        QCOMPARE(instruments->itemText(0), QStringLiteral("Not selected"));
        QVERIFY(instruments->findText(QStringLiteral("Violin")) > 0);
        // The reference lists of the first phase, each with its supplied rows.
        QVERIFY(count("C_INSTRUMENT") > 0);
        QCOMPARE(TInstrumentData::instance().instruments().count(), count("C_INSTRUMENT"));
        QVERIFY(count("C_SYMBOL") > 0);
        QCOMPARE(TSymbolList::instance().count(), count("C_SYMBOL"));
        QVERIFY(count("C_POLRHY_PATTERN") > 0);
        QCOMPARE(TPolRhyPatternList::instance().count(), count("C_POLRHY_PATTERN"));
        QVERIFY(count("C_SOLFEGE") > 0);
        QCOMPARE(TSolfegeList::instance().count(), count("C_SOLFEGE"));
        QVERIFY(count("C_DRUMMING") > 0);
        QCOMPARE(TDrumStyleData::instance().count(), count("C_DRUMMING"));
        QVERIFY(count("C_GUITAR_SYMBOL") > 0);
        QCOMPARE(TGuitarSymbolList::instance().count(), count("C_GUITAR_SYMBOL"));
        QVERIFY(count("C_DRUSTI_PATTERN") > 0);
        QCOMPARE(TDrumStickingList::instance().count(), count("C_DRUSTI_PATTERN"));
        QVERIFY(count("G_TIME_ZONE") > 0);
        QCOMPARE(TTimeZoneList::instance().count(), count("G_TIME_ZONE"));
        // For these last three lists only equality is asked, so an empty table matched by an empty
        // list passes too.
        QCOMPARE(TOrnamentList::instance().count(), count("C_ORNAMENT"));
        QCOMPARE(TSongFormData::instance().count, count("C_SONG_FORM_MIDI"));
        QCOMPARE(TCadenceMidiFileList::instance().count(), count("C_CADENCE_MIDI_FILES"));
    }

    void badMelodyRowIsReportedAndLoadingGoesOn()
    {
        QSqlQuery q(m_fx.database());
        // A note set with no scale degrees belonging to it. The insert itself is accepted by the
        // database, so the problem first shows when the melody data is loaded, and the number
        // 999001 is easy to find again in the message.
        QVERIFY2(q.exec(QStringLiteral("insert into C_MELODY_NOTESET (NOTESET_NUM, TONALITY_NUM) values (999001, 1)")),
                 qPrintable(q.lastError().text()));
        BoxRecorder recorder;
        RecordingStartup startup;
        const bool loaded = loadReferenceTables(startup);
        // The row is deleted before the first check on the load. The fixture is shared, and a
        // check that failed earlier would leave the row behind to raise a box in later tests.
        QVERIFY(q.exec(QStringLiteral("delete from C_MELODY_NOTESET where NOTESET_NUM = 999001")));
        QVERIFY(loaded);
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().title, QStringLiteral("Loading Melody"));
        QCOMPARE(recorder.boxes.first().details,
                 QStringLiteral("Melody data error:\nThe following note sets do not have any scale degrees:  999001"));
        // Reaching the usual last step shows that the bad row was reported without cutting the
        // load short.
        QCOMPARE(startup.steps.last(), QStringLiteral("Loading Content Categories and Questions"));
    }

    void badHarmonyRowIsReported()
    {
        QSqlQuery q(m_fx.database());
        // The text '4x' cannot be read as a voice leading. It also serves as the key for deleting
        // the row again below.
        QVERIFY2(q.exec(QStringLiteral("insert into C_CHOPRO_SEQ_VOICE (SEQUENCE_NUM, VL_POSITION, VOICE, VOICELEADING) "
                                       "values (1, 0, 2, '4x')")),
                 qPrintable(q.lastError().text()));
        BoxRecorder recorder;
        RecordingStartup startup;
        const bool loaded = loadReferenceTables(startup);
        QVERIFY(q.exec(QStringLiteral("delete from C_CHOPRO_SEQ_VOICE where VOICELEADING = '4x'")));
        QVERIFY(loaded);
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().title, QStringLiteral("Loading Harmony"));
        QCOMPARE(recorder.boxes.first().details,
                 QStringLiteral("Harmony data error:\nUnable to parse voice leading string '4x'"));
        // The chords are there in spite of the bad voice, so one unreadable row does not cost the
        // rest of the harmony data.
        QVERIFY(THarData::instance().chords.size() > 100);
    }

private:
    // The session data load on the fixture without the topic manager, the
    // syllabuses, tasks and sound fonts.
    bool loadReferenceTables(RecordingStartup &startup)
    {
        programSettings()->ltiLaunched = false;
        programSettings()->fluidsynth_load_fonts = false;
        startup.setLoadSwitch(lsTopicManager, false);
        startup.setLoadSwitch(lsSyllabi, false);
        TAppSession session;
        session.mainDatabase() = m_fx.database();
        session.localDatabase() = m_fx.database();
        const bool loaded = startup.loadSessionData(&session, nullptr);
        // Called whatever the outcome, with the result saved first, so that callers can go on to
        // check without any quit state left from the load.
        resetQuit();
        return loaded;
    }

    // Returns -1 when the query fails, for instance for a misspelt table. That fails the "> 0"
    // checks and can never equal the size of a list, so a broken query does not pass as an empty
    // table.
    int count(const char *table)
    {
        QSqlQuery q(m_fx.database());
        if (!q.exec(QStringLiteral("select count(*) from ") + QLatin1String(table)) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

    // One database for the whole class. Handles taken from it are assigned to startups and
    // sessions, so it has to outlive them, which it does as a member of the test object.
    TFirebirdFixture m_fx;
};

// The test class with Q_OBJECT is defined in a source file and not in a header, so its moc output
// has to be included at the end, after the class is complete.
SELVANE_SHELL_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
