/*
 * Drives TProgramSettings through real ini files and folders and compares what it loads, saves and
 * derives. Qt Test calls init() before a test function or data row and cleanup() after it, so the
 * code under test starts with a new settings object, a HOME named after the test function and no
 * system file. Load tests write the user's or the system's ini, call loadFromIni() and compare
 * fields; save tests read the result back with a second TProgramSettings or a plain QSettings. The
 * environment, the administrator login and the cloud singleton belong to the whole process, so
 * tests that change them set them again or restore them.
 */
#include "database/cloudsettings.h"
#include "database/dbconnections.h"
#include "settings/makeraddresses.h"
#include "settings/programsettings.h"

#include "core/utilities.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Local settings file and folders, in test-mode locations under a temporary home.
class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the private slots by name: these three are hooks, and a slot ending in _data
    // fills the table for the slot of the same name without that ending.
    void initTestCase();
    void init();
    void cleanup();
    void paths();
    void fallbackFolderForUnencodablePath();
    void userFileWithoutRunOnceUsesSystemFile();
    void missingFilesGiveDefaults();
    void midiVolumeLimit_data();
    void midiVolumeLimit();
    void proxyType_data();
    void proxyType();
    void deviceArrays();
    void saveWithoutNetworkDatabase();
    void saveRoundTrip();
    void savedFileIsPrivate();
    void secretKeysFromSystemFile();
    void adminLoginFromTheDatabaseGroup();
    void cloudLayerFromSystemFile_data();
    void cloudLayerFromSystemFile();
    void builtInKeysReadOlderFiles();
    void cloudSettings();
    void reducedEmphasisAfterFile();
    void unwritableFile();
    void readOnlyFolder();

private:
    void writeIni(const QString &path, const QMap<QString, QVariant> &values);
    // Both paths come from the current settings object, so they can be asked only between init()
    // and cleanup().
    QString userIni() const { return m_settings->iniFileAbsolutePath(); }
    QString systemIni() const { return m_settings->systemIniFilePath(); }

    // Deletes the whole tree, with the homes and the system folder in it, when the test object
    // goes.
    QTemporaryDir m_dir;
    QString m_home;
    std::unique_ptr<TProgramSettings> m_settings;
};

void TestSettingsFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // On Unix, test mode moves the standard locations to a separate tree below HOME, which keeps
    // the tests away from the real settings.
    QStandardPaths::setTestModeEnabled(true);
    // setPath() does not affect QSettings objects that already exist, so it has to come before the
    // first settings object in init().
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, m_dir.filePath(QStringLiteral("system")));
    // The fallback database file is named after this variable, so it needs a known value for the
    // expected digest.
    qputenv("USERNAME", "student");
}

void TestSettingsFile::init()
{
    // The name holds the function and not the data row: rows of one test share a home, and a later
    // row finds the ini file of the row before.
    m_home = m_dir.filePath(QStringLiteral("home%1").arg(QTest::currentTestFunction()));
    QDir().mkpath(m_home);
    // HOME has to change before the settings object is built and asked for paths, or it could
    // still see the previous test's home.
    qputenv("HOME", QFile::encodeName(m_home));
    // The folder must exist because paths() compares with canonicalPath(), which is empty for a
    // missing folder.
    QDir().mkpath(m_dir.filePath(QStringLiteral("system/Korvun Software")));
    m_settings.reset(new TProgramSettings);
    m_settings->setAppNum(1);
    programSettings()->setAppNum(1);
}

void TestSettingsFile::cleanup()
{
    m_settings.reset();
    destroyProgramSettings();
    // The system folder is common to all tests. A file left there would supply values to a later
    // test that counts on defaults.
    QFile::remove(m_dir.filePath(QStringLiteral("system/Korvun Software/selvane5cloud.ini")));
}

// Adds the values to whatever the file already holds, with keys in the form "group/name". Keys not
// in the map keep their earlier value, which several tests use when they write a second time.
void TestSettingsFile::writeIni(const QString &path, const QMap<QString, QVariant> &values)
{
    ensureFileFolder(path);
    QSettings ini(path, QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        ini.setValue(it.key(), it.value());
    // sync() writes the file now, so status() tells about the write itself and the loader finds
    // the values on disk.
    ini.sync();
    // A failing QCOMPARE here returns from this helper only; the test is marked as failed but the
    // caller goes on.
    QCOMPARE(ini.status(), QSettings::NoError);
}

void TestSettingsFile::paths()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Guards the rest of the test: a path outside the temporary home would mean that the real data
    // folder is in use.
    QVERIFY(data.startsWith(m_home));
    QCOMPARE(TProgramSettings::dataFolder(), data + QStringLiteral("/Korvun Software"));
    QCOMPARE(userIni(), data + QStringLiteral("/Korvun Software/selvane5cloud.ini"));
    QCOMPARE(TProgramSettings::cacheFolder(), data + QStringLiteral("/Korvun Software/cache"));
    // The temporary folder may be reached through a symbolic link, so the expected path is
    // resolved before it is compared.
    QCOMPARE(m_settings->systemDataFolder,
             QDir(m_dir.filePath(QStringLiteral("system/Korvun Software"))).canonicalPath());
    QCOMPARE(systemIni(), m_settings->systemDataFolder + QStringLiteral("/selvane5cloud.ini"));
    QCOMPARE(m_settings->iniBaseName(false), QStringLiteral("selvane5cloud"));

    // Starts as true, so that the false checked below has to come from the call.
    bool fallback = true;
    QCOMPARE(m_settings->localDatabasePath(&fallback, "windows-1252"),
             data + QStringLiteral("/Korvun Software/data5cloud/korvun5.fdb"));
    QVERIFY(!fallback);
}

void TestSettingsFile::fallbackFolderForUnencodablePath()
{
    // The two bytes are UTF-8 for U+03A9, the Greek capital omega, a letter that windows-1252
    // lacks.
    const QString home = m_dir.filePath(QString::fromUtf8("home\xce\xa9"));
    QDir().mkpath(home);
    qputenv("HOME", QFile::encodeName(home));
    // Shows that the letter survived the way through HOME; otherwise the fallback below would not
    // be tested.
    QVERIFY(TProgramSettings::dataFolder().contains(QChar(0x03A9)));

    bool fallback = false;
    QCOMPARE(m_settings->cloudDataFolder(&fallback, "windows-1252"), m_settings->systemDataFolder);
    QVERIFY(fallback);
    fallback = false;
    // In the system folder the file name starts with the MD5 digest of the user name in
    // hexadecimal, so different users get different database files in the same folder.
    const QByteArray digest = QCryptographicHash::hash("student", QCryptographicHash::Md5).toHex();
    QCOMPARE(m_settings->localDatabasePath(&fallback, "windows-1252"),
             m_settings->systemDataFolder + QLatin1Char('/') + QString::fromLatin1(digest)
                 + QStringLiteral(".korvun5.fdb"));
    QVERIFY(fallback);

    // Without USERNAME the user's login name names the file.
    const QByteArray saved = qgetenv("USERNAME");
    // The variable is process-wide. It is saved above and put back below because later tests
    // expect it.
    qunsetenv("USERNAME");
    const QByteArray user = qgetenv("USER");
    // Passing nullptr shows that the caller may leave out the fallback flag.
    QVERIFY(m_settings->localDatabasePath(nullptr, "windows-1252")
                .endsWith(QString::fromLatin1(QCryptographicHash::hash(user, QCryptographicHash::Md5).toHex())
                          + QStringLiteral(".korvun5.fdb")));
    qputenv("USERNAME", saved);

    // UTF-8 can hold the name: no fallback.
    QVERIFY(m_settings->localDatabasePath(&fallback, "UTF-8").endsWith(QStringLiteral("data5cloud/korvun5.fdb")));
    // The flag was still true from the windows-1252 call, so this also shows that the function
    // clears it.
    QVERIFY(!fallback);
}

// A user file without program/programRunOnce does not supply the program values: midi_volume is 70
// from the system file and not 50. The cloud and student sound values still come from the user's
// file, so cloudSchool is SCHOOL1 and not SYSTEMSCHOOL.
void TestSettingsFile::userFileWithoutRunOnceUsesSystemFile()
{
    writeIni(userIni(), {{"program/midi_volume", 50},
                         {"database/cloudHost", "cloud.example.org"},
                         {"database/cloudSchool", "SCHOOL1"},
                         {"program/sound_startup", false}});
    writeIni(systemIni(), {{"program/programRunOnce", true},
                           {"program/midi_volume", 70},
                           {"program/delay_before_play_msecs", 400},
                           {"database/cloudSchool", "SYSTEMSCHOOL"}});
    m_settings->loadFromIni();
    QVERIFY(m_settings->programRunOnce);
    QCOMPARE(m_settings->midi_volume, 70);
    QCOMPARE(m_settings->delay_before_play_msecs, 400);
    // The file holds the bare host name; loading adds the scheme and the path.
    QCOMPARE(m_settings->cloudHost, QStringLiteral("https://cloud.example.org/httpibase/"));
    QCOMPARE(m_settings->cloudSchool, QStringLiteral("SCHOOL1"));
    QVERIFY(m_settings->studentSoundsLocal);
    QVERIFY(!m_settings->studentSoundSwitches.testBit(ssStartup));
    // This switch has no key in either file and stays on.
    QVERIFY(m_settings->studentSoundSwitches.testBit(ssCorrect));
    QVERIFY(m_settings->databaseCloud);

    // With the key present the user's file is read.
    writeIni(userIni(), {{"program/programRunOnce", false}});
    // The presence of the key decides, not its value, which is false here. The volume of 50 is
    // still in the file from the first write, because writeIni() keeps other keys.
    m_settings->loadFromIni();
    QVERIFY(!m_settings->programRunOnce);
    QCOMPARE(m_settings->midi_volume, 50);
}

void TestSettingsFile::missingFilesGiveDefaults()
{
    // Values that differ from the defaults show that loading without files resets the fields and
    // empties the device list instead of leaving them alone.
    m_settings->midi_volume = 5;
    m_settings->microphone.insert(QStringLiteral("x"), 1);
    m_settings->loadFromIni();
    QCOMPARE(m_settings->midi_volume, 100);
    QCOMPARE(m_settings->delay_after_stop_msecs, 200);
    QVERIFY(m_settings->fluidsynth_load_fonts);
    QCOMPARE(m_settings->databasePort, 0);
    QVERIFY(m_settings->microphone.isEmpty());
    QVERIFY(!m_settings->studentSoundsLocal);
    QVERIFY(m_settings->databaseCloud);
    QCOMPARE(m_settings->SECURITY_LEVEL, 2);
}

// Only the upper end is limited: 150 becomes 120, while -5 stays -5. Text that is not a number
// gives 0 and not the default of 100, which applies when the key is missing.
void TestSettingsFile::midiVolumeLimit_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("above limit") << QVariant(150) << 120;
    QTest::newRow("negative") << QVariant(-5) << -5;
    QTest::newRow("at limit") << QVariant(120) << 120;
    QTest::newRow("not a number") << QVariant("loud") << 0;
}

void TestSettingsFile::midiVolumeLimit()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    // programRunOnce has to be there, or the volume would not be taken from the user's file.
    writeIni(userIni(), {{"program/programRunOnce", true}, {"program/midi_volume", stored}});
    m_settings->loadFromIni();
    QCOMPARE(m_settings->midi_volume, expected);
}

// The name is compared without regard to case: "socks5" and "SOCKS5" both give 1. The other two
// names give 0.
void TestSettingsFile::proxyType_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("socks5 lower case") << "socks5" << 1;
    QTest::newRow("SOCKS5") << "SOCKS5" << 1;
    QTest::newRow("FTP") << "FTP" << 0;
    QTest::newRow("HTTP") << "HTTP" << 0;
}

void TestSettingsFile::proxyType()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    writeIni(userIni(), {{"program/programRunOnce", true}, {"database/proxyType", stored}});
    m_settings->loadFromIni();
    QCOMPARE(m_settings->proxy.proxyType, expected);
}

void TestSettingsFile::deviceArrays()
{
    ensureFileFolder(userIni());
    QFile file(userIni());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written as raw text to get entries that a normal save might not produce: the device of entry
    // 2 repeats that of entry 1, and entry 3 has no device.
    file.write("[program]\nprogramRunOnce=true\n\n"
               "[microphone]\nsize=3\n1\\device=USB Mic\n1\\volume=10\n2\\device=USB Mic\n2\\volume=20\n"
               "3\\volume=5\n");
    file.close();
    m_settings->loadFromIni();
    // The later entry wins for a repeated device, so the volume is 20 and not 10.
    QCOMPARE(m_settings->microphone.value(QStringLiteral("USB Mic")), 20);
    // An entry without a device is kept under the empty name. The default of -1 would show that it
    // is missing.
    QCOMPARE(m_settings->microphone.value(QString(), -1), 5);
    // Three entries in the file give two in the map, because two share a name.
    QCOMPARE(m_settings->microphone.size(), 2);
    QVERIFY(m_settings->hasMicrophoneSettings(QStringLiteral("USB Mic")));
}

void TestSettingsFile::saveWithoutNetworkDatabase()
{
    // With this flag off, the connection values set below must not reach the file, although the
    // object holds them.
    m_settings->databaseRemote = false;
    m_settings->databaseName = QStringLiteral("school.fdb");
    m_settings->databaseServer = QStringLiteral("server");
    m_settings->databaseLoginName = QStringLiteral("SYSDBA");
    m_settings->databasePassword = QStringLiteral("pw");
    QVERIFY(m_settings->saveToIni());

    QSettings ini(userIni(), QSettings::IniFormat);
    for (const char *key : {"database/databaseName", "database/databaseServer", "database/databaseLoginName",
                            "database/databasePassword", "database/databasePort"}) {
        // A missing key would also read as an empty string, so contains() is what proves that the
        // key was written empty.
        QVERIFY2(ini.contains(QLatin1String(key)), key);
        QCOMPARE(ini.value(QLatin1String(key)).toString(), QString());
    }
    // A second object shows what the file holds; the first still has its values in memory.
    TProgramSettings reloaded;
    reloaded.setAppNum(1);
    reloaded.loadFromIni();
    QCOMPARE(reloaded.databaseName, QString());
    QCOMPARE(reloaded.databaseLoginName, QString());
    // The port is stored as an empty text and reads back as 0.
    QCOMPARE(reloaded.databasePort, 0);
}

void TestSettingsFile::saveRoundTrip()
{
    TProgramSettings &s = *m_settings;
    s.programRunOnce = true;
    s.midi_output_device = QString::fromUtf8("Synth \xc3\xa9");
    s.delay_before_play_msecs = 750;
    // Set through this field, but checked after loading as the ssFadeUpStart bit of soundSwitches.
    s.wave_play_fadeup_start = true;
    s.cloudSchool = QStringLiteral("SCH");
    s.proxy.proxyEnabled = true;
    s.proxy.proxyHost = QStringLiteral("proxy");
    s.proxy.proxyPort = 3128;
    s.proxy.proxyType = 1;
    s.proxy.proxyUsername = QString::fromUtf8("Zo\xc3\xab");
    s.proxy.proxyPassword = QStringLiteral("proxy-secret");
    // Given with b first; the check on the file text below expects a before b.
    s.soundoutputdevices = {{QStringLiteral("b"), 2}, {QStringLiteral("a"), 1}};
    s.cloudPassword = QStringLiteral("cloud-secret");
    QVERIFY(s.saveToIni());

    TProgramSettings r;
    r.setAppNum(1);
    r.loadFromIni();
    QVERIFY(r.programRunOnce);
    QCOMPARE(r.midi_output_device, s.midi_output_device);
    QCOMPARE(r.delay_before_play_msecs, 750);
    QVERIFY(r.soundSwitches.testBit(ssFadeUpStart));
    QCOMPARE(r.cloudSchool, QStringLiteral("SCH"));
    // Compares the whole proxy record, including the user name with a letter outside ASCII and the
    // password, so both must survive being scrambled and read back.
    QVERIFY(r.proxy == s.proxy);
    QCOMPARE(r.soundoutputdevices, s.soundoutputdevices);

    // Looks at the raw bytes, since reading through the settings would unscramble the passwords
    // and hide a plain one.
    const QByteArray text = readFileBytes(userIni());
    QVERIFY(!text.contains("proxy-secret"));
    QVERIFY(!text.contains("cloud-secret"));
    QVERIFY(text.indexOf("device=a") < text.indexOf("device=b"));
}

void TestSettingsFile::savedFileIsPrivate()
{
    QVERIFY(m_settings->saveToIni());
    const QFile::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Masks for the bits that matter here; execute bits are left out of the comparison.
    const QFile::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                      | QFileDevice::WriteOther;
    QFile::Permissions p = QFile::permissions(userIni());
    QCOMPARE(p & owner, owner);
    QCOMPARE(p & others, QFile::Permissions());

    // Opens an existing file to other users, so that the next save has to narrow the permissions
    // again and not just set them on a new file.
    QFile::setPermissions(userIni(), owner | QFileDevice::ReadOther);
    QVERIFY(m_settings->saveCloudSettings(true));
    p = QFile::permissions(userIni());
    QCOMPARE(p & others, QFile::Permissions());
}

void TestSettingsFile::secretKeysFromSystemFile()
{
    m_settings->proxy.proxyUsername = QStringLiteral("user1");
    QVERIFY(m_settings->saveToIni());
    // The stored form under the built-in key, kept to show that the same name is stored
    // differently once the installation has its own key.
    const QString builtIn = QSettings(userIni(), QSettings::IniFormat).value("database/proxyUsername").toString();

    // Two different keys, so that decoding with the first one below proves which of them serves
    // the proxy values.
    writeIni(systemIni(), {{"security/proxy_key", "installation key"},
                           {"security/database_values_key", "other key"}});
    // The same settings object sees the new key without another load of the ini file.
    QCOMPARE(m_settings->proxyKey(), QByteArray("installation key"));
    QVERIFY(m_settings->saveToIni());
    const QString own = QSettings(userIni(), QSettings::IniFormat).value("database/proxyUsername").toString();
    QVERIFY(own != builtIn);
    QCOMPARE(decodeStoredSecret(own, "installation key"), QStringLiteral("user1"));

    // A new object has to find the key in the system file by itself before it can read the user
    // name.
    TProgramSettings r;
    r.setAppNum(1);
    r.loadFromIni();
    QCOMPARE(r.proxy.proxyUsername, QStringLiteral("user1"));
}

// The local database's administrator login comes from the file, scrambled like the other
// database values; without it the defaults stay.
void TestSettingsFile::adminLoginFromTheDatabaseGroup()
{
    // Neither file exists here, so this load gives the default login to compare with. Loading
    // passes the login on to TDatabase, whose values are static.
    m_settings->loadFromIni();
    QCOMPARE(TDatabase::adminUserName(), QStringLiteral("SYSDBA"));
    QCOMPARE(TDatabase::adminPassword(), QStringLiteral("plorvanek"));
    // The values in the file must be scrambled with the key the loader will use, so the test asks
    // the settings for it.
    const QByteArray key = m_settings->databaseValuesKey();
    writeIni(userIni(), {{"program/programRunOnce", true},
                         {"database/adminLoginName", encodeStoredSecret(QStringLiteral("SCHOOLDBA"), key)},
                         {"database/adminPassword", encodeStoredSecret(QStringLiteral("s3cret key"), key)}});
    m_settings->loadFromIni();
    QCOMPARE(TDatabase::adminUserName(), QStringLiteral("SCHOOLDBA"));
    QCOMPARE(TDatabase::adminPassword(), QStringLiteral("s3cret key"));
    // Empty texts count as not set and bring the defaults back. This also leaves the process-wide
    // login as the other tests expect it.
    writeIni(userIni(), {{"program/programRunOnce", true}, {"database/adminLoginName", QString()},
                         {"database/adminPassword", QString()}});
    m_settings->loadFromIni();
    QCOMPARE(TDatabase::adminUserName(), QStringLiteral("SYSDBA"));
    QCOMPARE(TDatabase::adminPassword(), QStringLiteral("plorvanek"));
}

// A key that is missing, too short or not ASCII gives way to the built-in one. The row with the
// accented letter has 15 characters, as many as the accepted key, so its last letter and not its
// length rules it out.
void TestSettingsFile::cloudLayerFromSystemFile_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("used");
    const QByteArray builtIn = TCloudSettings::defaultScrambleKey();
    QTest::newRow("school key") << QStringLiteral("Ab3$ef7&ij1*mn5") << QByteArray("Ab3$ef7&ij1*mn5");
    QTest::newRow("none") << QString() << builtIn;
    QTest::newRow("too short") << QStringLiteral("short") << builtIn;
    QTest::newRow("not ASCII") << QStringLiteral("Ab3$ef7&ij1*mn\u00e9") << builtIn;
}

void TestSettingsFile::cloudLayerFromSystemFile()
{
    // the scramble key and the plain-HTTP hosts of the connection layer are
    // system-wide settings with the built-in values as defaults
    QFETCH(QString, key);
    QFETCH(QByteArray, used);
    TCloudSettings &cloud = TCloudSettings::instance();
    // The object is shared by the process, so both values are reset first; otherwise a row could
    // pass on what an earlier one loaded.
    cloud.scrambleKey = TCloudSettings::defaultScrambleKey();
    cloud.plainHttpHosts.clear();
    // The host list is written in each row, also where the key is unusable: a rejected key must
    // not stop the hosts from loading.
    QMap<QString, QVariant> values{{"cloud/plain_http_hosts", QStringList{"school.example.org", "10.0.0.5"}}};
    if (!key.isEmpty())
        values.insert(QStringLiteral("cloud/scramble_key"), key);
    // cleanup() removed the system file after the previous row, so in the row "none" the file has
    // no key at all, although writeIni() would keep an old one.
    writeIni(systemIni(), values);
    // This call carries the cloud group of the system file over to TCloudSettings.
    TMakerAddresses::instance().load();
    QCOMPARE(cloud.scrambleKey, used);
    QCOMPARE(cloud.plainHttpHosts, (QStringList{"school.example.org", "10.0.0.5"}));
    // The host was stored in lower case, so this match shows that case does not count.
    QVERIFY(cloud.allowsPlainHttp(QStringLiteral("School.Example.org")));
    QVERIFY(!cloud.allowsPlainHttp(QStringLiteral("other.example.org")));
    cloud.scrambleKey = TCloudSettings::defaultScrambleKey();
    cloud.plainHttpHosts.clear();
}

// The stored texts are fixed literals and not made with encodeStoredSecret(): a change to the
// built-in keys or to the encoding would fail here even if writing and reading still agreed with
// each other. Two hexadecimal digits stand for one byte of UTF-8, so the four bytes of "Zoë" take
// eight digits.
void TestSettingsFile::builtInKeysReadOlderFiles()
{
    // Written by an earlier run with the built-in keys: must stay readable.
    writeIni(userIni(), {{"program/programRunOnce", true},
                         {"database/databaseRemote", true},
                         {"database/databaseName", "38155d4c0b0e58070817"},
                         {"database/databasePort", "78460012"},
                         {"database/proxyUsername", "1119f688"},
                         {"database/proxyPassword", "3bcb8dbec9430f9303af"}});
    m_settings->loadFromIni();
    QCOMPARE(m_settings->databaseName, QStringLiteral("school.fdb"));
    QCOMPARE(m_settings->databasePort, 3051);
    QCOMPARE(m_settings->proxy.proxyUsername, QString::fromUtf8("Zo\xc3\xab"));
    QCOMPARE(m_settings->proxy.proxyPassword, QString::fromUtf8("p@ss w\xc3\xb6rd"));
    // The network database is never used: loading forces cloud mode.
    QVERIFY(!m_settings->databaseRemote);

    // Stored text that is not hexadecimal gives whatever it decodes to.
    writeIni(userIni(), {{"database/proxyUsername", "not hex at all"}, {"database/databasePort", "zz"}});
    // programRunOnce is still in the file from the first write, so the user's file is read again.
    // A port that cannot be decoded ends as 0.
    m_settings->loadFromIni();
    QCOMPARE(m_settings->databasePort, 0);
}

void TestSettingsFile::cloudSettings()
{
    TProgramSettings &s = *m_settings;
    s.cloudHost = QStringLiteral("https://cloud.example.org/httpibase/");
    s.cloudSchool = QStringLiteral("S1");
    // One switch on and one off, so that the comparison after loading does not rest on a uniform
    // set.
    s.studentSoundSwitches.setBit(ssClosing, true);
    s.studentSoundSwitches.setBit(ssIncorrect, false);
    QVERIFY(s.saveCloudSettings(true));
    // Saving with the sounds marks them as kept locally, on the object itself and, through the
    // file, on the next one that loads.
    QVERIFY(s.studentSoundsLocal);
    QSettings ini(userIni(), QSettings::IniFormat);
    // The scheme and the path are taken off for the file and added again on loading, so cloudHost
    // is the same in both objects.
    QCOMPARE(ini.value("database/cloudHost").toString(), QStringLiteral("cloud.example.org"));
    // Without this key loadFromIni() goes on taking the program values from the system file:
    // saving only the cloud settings must not change that.
    QVERIFY(!ini.contains("program/programRunOnce"));

    TProgramSettings r;
    r.setAppNum(1);
    r.loadCloudSettings();
    QCOMPARE(r.cloudHost, s.cloudHost);
    QCOMPARE(r.cloudSchool, QStringLiteral("S1"));
    QVERIFY(r.studentSoundsLocal);
    QCOMPARE(r.studentSoundSwitches, s.studentSoundSwitches);

    // Without the right to change sounds nothing of them is written.
    QFile::remove(userIni());
    // The file is removed first because the sound keys of the save above would otherwise still be
    // in it.
    s.CLOUD_CAN_CHANGE_SOUNDS = false;
    QVERIFY(s.saveCloudSettings(true));
    QVERIFY(!QSettings(userIni(), QSettings::IniFormat).contains("program/sound_startup"));
}

// setReducedEmphasis() puts in fixed values and does not restore what was loaded: 12 and 7 become
// 0 and -32 when it is on, then 32 and 0 when it is off. A value from the file lasts only until
// the next call.
void TestSettingsFile::reducedEmphasisAfterFile()
{
    writeIni(userIni(), {{"program/programRunOnce", true},
                         {"program/midi_emph_met", 12},
                         {"program/midi_emph_cho", 7}});
    m_settings->loadFromIni();
    QCOMPARE(m_settings->midi_emph_met, 12);
    m_settings->setReducedEmphasis(true);
    QCOMPARE(m_settings->midi_emph_met, 0);
    QCOMPARE(m_settings->midi_emph_cho, -32);
    m_settings->setReducedEmphasis(false);
    QCOMPARE(m_settings->midi_emph_met, 32);
    QCOMPARE(m_settings->midi_emph_cho, 0);
}

void TestSettingsFile::unwritableFile()
{
    // The file's place is taken by a folder: nothing can be written.
    QDir().mkpath(userIni());
    // A failed save must leave the values in memory alone, which the check on 77 shows.
    m_settings->midi_volume = 77;
    QVERIFY(!m_settings->saveToIni());
    QVERIFY(!m_settings->saveCloudSettings(true));
    QCOMPARE(m_settings->midi_volume, 77);
    // The flag is set only by a save that worked; compare cloudSettings().
    QVERIFY(!m_settings->studentSoundsLocal);
    QDir().rmdir(userIni());
}

void TestSettingsFile::readOnlyFolder()
{
    // Permissions do not bind the superuser: then there is nothing to show.
    const QString folder = TProgramSettings::dataFolder();
    QDir().mkpath(folder);
    // Without the write bit no file can be created in the folder, whatever the permissions of the
    // ini file would be.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(folder + QStringLiteral("/probe"));
    // Tries the folder instead of asking for the user's identity, so the result fits any user who
    // is not bound by permissions.
    const bool writable = probe.open(QIODevice::WriteOnly);
    if (!writable)
        QVERIFY(!m_settings->saveToIni());
    probe.remove();
    // Restored before QSKIP, which leaves the function at once. The temporary folder can be
    // deleted only when this one is writable again.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (writable)
        QSKIP("the folder stays writable for this user");
}

// Supplies main(). The moc file is included below because a Q_OBJECT class declared in a .cpp file
// needs its meta-object code in the same translation unit.
QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
