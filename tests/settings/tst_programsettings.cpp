/*
 * Checks the rules inside TProgramSettings: sound files and switches, paper names, password
 * visibility, cloud addresses, browser content, login sessions and the proxy. Most tests work on a
 * local object; constructionForcesCloudMode() uses the shared one, which cleanup() destroys. The
 * answer-sound folder is static and applies to all objects, so init() points it at a new empty
 * folder before a test runs, and setAppNum() has to follow any change of files for the counts to
 * be renewed.
 */
#include "settings/programsettings.h"

#include "core/random.h"
#include "core/taskresult.h"

#include <QFile>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestProgramSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void constructionForcesCloudMode();
    void programNames();
    void answerSoundCounts();
    void soundData();
    void paperNames();
    void passwordVisibility_data();
    void passwordVisibility();
    void cloudHostForms_data();
    void cloudHostForms();
    void browserContent_data();
    void browserContent();
    void browserContentObject();
    void studentSoundSwitches();
    void schoolSoundSwitches();
    void cloudSession();
    void proxy();
    void languageQueries();

private:
    // Held by pointer so that init() can replace the folder; m_sounds() may be used only after
    // that.
    std::unique_ptr<QTemporaryDir> m_soundDir;
    QTemporaryDir &m_sounds() { return *m_soundDir; }
    void writeSound(const QString &name, const QByteArray &bytes = QByteArray("ogg"));
};

// Qt Test runs this before each test function and each data row. Replacing the folder deletes the
// previous one with its files, and the fixed seed makes the random choice of answer sounds
// repeatable.
void TestProgramSettings::init()
{
    m_soundDir.reset(new QTemporaryDir);
    TProgramSettings::setAnswerSoundFolder(m_sounds().path());
    seedRandom(7);
}

void TestProgramSettings::cleanup()
{
    destroyProgramSettings();
    // The application proxy belongs to the whole process, so what proxy() sets would otherwise
    // stay in force for later tests.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

// The file is closed on return, so a caller can count or read it at once. The default bytes are no
// real audio, which is enough because these tests never decode a sound.
void TestProgramSettings::writeSound(const QString &name, const QByteArray &bytes)
{
    QFile file(m_sounds().filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void TestProgramSettings::constructionForcesCloudMode()
{
    TProgramSettings *s = programSettings();
    QCOMPARE(programSettings(), s);
    QVERIFY(s->databaseCloud);
    QVERIFY(!s->databaseRemote);
    QCOMPARE(s->SECURITY_LEVEL, 2);
    QVERIFY(!s->USER_LOGIN_FRIENDLY);
    QCOMPARE(s->soundSwitches.size(), 6);
    QVERIFY(s->soundSwitches.testBit(ssStartup) && !s->soundSwitches.testBit(ssClosing));
    QCOMPARE(s->studentSoundSwitches, s->soundSwitches);
    QVERIFY(s->helpAvailable());

    // The defaults are a separate object: a change to the shared settings must not show up there.
    s->midi_volume = 7;
    QCOMPARE(defaultProgramSettings()->midi_volume, 100);
    TProgramSettings copy = *s;
    copy.midi_volume = 9;
    // Assigns into the existing shared object instead of replacing it, so pointers such as s,
    // taken earlier, stay valid.
    setProgramSettings(copy);
    QCOMPARE(programSettings()->midi_volume, 9);
    QCOMPARE(programSettings(), s);
}

void TestProgramSettings::programNames()
{
    // Numbers without a program, on either side of the range, give an empty name.
    QCOMPARE(TProgramSettings::programNameForApp(5), QString());
    QCOMPARE(TProgramSettings::programNameForApp(-1), QString());
    QCOMPARE(TProgramSettings::programNameForApp(2), QStringLiteral("Vellomir"));

    TProgramSettings s;
    // Number 0 has a program name but counts as no application, and its start sound comes from the
    // selvane folder instead of one named after the program.
    s.setAppNum(0);
    QCOMPARE(s.programName, QStringLiteral("KorvunAdmin"));
    QVERIFY(s.noApplication());
    QCOMPARE(s.soundFilePath(true, -1), QStringLiteral(":/wave/selvane/program_start.ogg"));
    s.setAppNum(2);
    QCOMPARE(s.programNameLower, QStringLiteral("vellomir"));
    QCOMPARE(s.cloudRights.programNum, 2);
    // The second argument picks the kind of sound: -1 is the start, -2 the finish, and a positive
    // number an answer sound, where the first argument chooses right or wrong. The last path is
    // built although no such file exists.
    QCOMPARE(s.soundFilePath(false, -2), QStringLiteral(":/wave/vellomir/program_finish.ogg"));
    QCOMPARE(s.soundFilePath(false, 3), m_sounds().path() + QStringLiteral("/wrong3.ogg"));
}

void TestProgramSettings::answerSoundCounts()
{
    // Files are counted upward from 1 until a number is missing. With 1 to 23 present the count is
    // 23; once right5.ogg is gone it is 4, although 6 to 23 are still there.
    for (int i = 1; i <= 23; ++i)
        writeSound(QStringLiteral("right%1.ogg").arg(i));
    writeSound(QStringLiteral("wrong1.ogg"));
    TProgramSettings s;
    s.setAppNum(1);
    QCOMPARE(s.rightSoundCount, 23);
    QCOMPARE(s.wrongSoundCount, 1);

    QVERIFY(QFile::remove(m_sounds().filePath(QStringLiteral("right5.ogg"))));
    // The count is taken in setAppNum(), so the same number is set again to make it look at the
    // folder anew.
    s.setAppNum(1);
    QCOMPARE(s.rightSoundCount, 4);

    TProgramSettings::setAnswerSoundFolder(m_sounds().filePath(QStringLiteral("none")));
    s.setAppNum(1);
    QCOMPARE(s.rightSoundCount, 0);
    QVERIFY(s.testRightSoundData().isEmpty());
}

void TestProgramSettings::soundData()
{
    writeSound(QStringLiteral("right1.ogg"), "R1");
    writeSound(QStringLiteral("right2.ogg"), "R2");
    TProgramSettings s;
    s.setAppNum(1);
    QCOMPARE(s.rightSoundCount, 2);
    QCOMPARE(s.wrongSoundCount, 0);
    // The choice is random, so either file is accepted; what must not come back in ten draws is
    // empty or foreign data.
    for (int i = 0; i < 10; ++i) {
        const QByteArray data = s.answerSoundData(true);
        QVERIFY2(data == "R1" || data == "R2", data.constData());
    }
    QVERIFY(s.answerSoundData(false).isEmpty());
    // The switch silences answers in use, while testRightSoundData() ignores it, so the sound can
    // still be tried out when it is switched off.
    s.setSoundEnabled(ssCorrect, false);
    QVERIFY(s.answerSoundData(true).isEmpty());
    QVERIFY(!s.testRightSoundData().isEmpty());
    // The start-up sound resource does not exist yet.
    QVERIFY(s.startSoundData().isEmpty());
    QVERIFY(s.finishSoundData().isEmpty());
}

// REPORT_PAPER holds two facts in one string: the paper name and a trailing "~" for endless pages.
// Each setter must keep the other's part, so "A4~" with the new name Letter becomes "Letter~", and
// paperName() and paperSize() look past the mark.
void TestProgramSettings::paperNames()
{
    TProgramSettings s;
    s.REPORT_PAPER = QStringLiteral("A4");
    QCOMPARE(s.paperSize(), 0);
    s.setEndlessPage(true);
    QCOMPARE(s.REPORT_PAPER, QStringLiteral("A4~"));
    QVERIFY(s.modified);
    QCOMPARE(s.paperName(), QStringLiteral("A4"));
    QCOMPARE(s.paperSize(), 0);
    s.setPaperName(QStringLiteral("Letter"));
    QCOMPARE(s.REPORT_PAPER, QStringLiteral("Letter~"));
    QCOMPARE(s.paperSize(), 2);

    // Cleared to show that setting the values already in force does not count as a change.
    s.modified = false;
    s.setPaperName(QStringLiteral("Letter"));
    s.setEndlessPage(true);
    QVERIFY(!s.modified);
    s.setEndlessPage(false);
    QCOMPARE(s.REPORT_PAPER, QStringLiteral("Letter"));
    QVERIFY(s.modified);
}

void TestProgramSettings::passwordVisibility_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("access");
    QTest::addColumn<bool>("showTeacher");
    QTest::addColumn<bool>("expected");
    // The teacher flag matters only at level 2 and only for access 1. At that level a student (0)
    // sees no passwords even with the flag on, and an administrator (2) sees them even with it
    // off.
    QTest::newRow("level 0 teacher hidden flag") << 0 << 1 << false << true;
    QTest::newRow("level 3 teacher hidden flag") << 3 << 1 << false << true;
    QTest::newRow("level 2 teacher hidden flag") << 2 << 1 << false << false;
    QTest::newRow("level 2 teacher shown flag") << 2 << 1 << true << true;
    QTest::newRow("level 2 student") << 2 << 0 << true << false;
    QTest::newRow("level 2 administrator") << 2 << 2 << false << true;
}

void TestProgramSettings::passwordVisibility()
{
    QFETCH(int, level);
    QFETCH(int, access);
    QFETCH(bool, showTeacher);
    QFETCH(bool, expected);
    TProgramSettings s;
    // Set after construction, because the constructor puts the level at 2.
    s.SECURITY_LEVEL = level;
    s.PW_SHOW_TEACHER = showTeacher;
    QCOMPARE(s.passwordVisibleTo(access), expected);
}

void TestProgramSettings::cloudHostForms_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("shortForm");
    QTest::newRow("bare host") << "cloud.example.org" << "https://cloud.example.org/httpibase/"
                               << "cloud.example.org";
    // The file keeps the plain-HTTP scheme so that it survives a reload.
    QTest::newRow("http host") << "http://127.0.0.1:8080" << "http://127.0.0.1:8080/httpibase/"
                               << "http://127.0.0.1:8080";
    QTest::newRow("already long") << "https://h.org/httpibase/" << "https://h.org/httpibase/" << "h.org";
    // An upper-case scheme is recognised, so no second one is put in front, but the short form
    // does not strip it.
    QTest::newRow("upper-case scheme") << "HTTPS://h.org" << "HTTPS://h.org/httpibase/" << "HTTPS://h.org";
    QTest::newRow("empty") << "" << "" << "";
}

void TestProgramSettings::cloudHostForms()
{
    QFETCH(QString, host);
    QFETCH(QString, url);
    QFETCH(QString, shortForm);
    QCOMPARE(cloudHostToUrl(host), url);
    QCOMPARE(cloudHostFromUrl(url), shortForm);
    // Shortening must lose nothing: the short form has to lead back to the same address.
    QCOMPARE(cloudHostToUrl(cloudHostFromUrl(url)), url);
}

void TestProgramSettings::browserContent_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("hasDetails");
    QTest::newRow("array") << QByteArray("[1,2]") << "Browser content is not an object." << false;
    // The text breaks off after its 14 bytes, so the error offset is the end of the input. Only a
    // parse error carries details; valid JSON of the wrong kind does not.
    QTest::newRow("not json") << QByteArray("{\"topics\": [1,") << "Error loading browser content at offset 14."
                              << true;
}

void TestProgramSettings::browserContent()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(bool, hasDetails);
    TProgramSettings s;
    // Values from an earlier load, which a failed parse must leave as they are.
    s.browserTopics = {4};
    s.browserLibrary = true;
    TTaskResult result;
    QVERIFY(!s.parseBrowserContent(result, bytes));
    QCOMPARE(result.message(), message);
    QCOMPARE(result.errorType(), TTaskResult::etGeneralError);
    QCOMPARE(!result.details().isEmpty(), hasDetails);
    QCOMPARE(s.browserTopics, QSet<int>{4});
    QVERIFY(s.browserLibrary);
}

void TestProgramSettings::browserContentObject()
{
    TProgramSettings s;
    s.browserTopics = {4};
    TTaskResult result;
    // The new topics replace the old set instead of joining it: 4 is gone afterwards.
    QVERIFY(s.parseBrowserContent(result, "{\"library\": true, \"topics\": [12, 1000001]}"));
    QVERIFY(result.isOk());
    QVERIFY(s.browserLibrary);
    QCOMPARE(s.browserTopics, (QSet<int>{12, 1000001}));

    s.cloudSessionActive = true;
    QVERIFY(s.hasCloudSessionData());
    QVERIFY(s.cloudSessionWithoutFlag());
    QVERIFY(s.cloudFlag());
    QCOMPARE(s.cloudSessionValues(), s.browserTopics);
    // The values are handed out only while the session is active.
    s.cloudSessionActive = false;
    QVERIFY(s.cloudSessionValues().isEmpty());
}

// A student's change goes to a copy of their own: the school's soundSwitches keep their bit, and
// modified stays false, so there is nothing to save.
void TestProgramSettings::studentSoundSwitches()
{
    TProgramSettings s;
    s.studentSession = true;
    QVERIFY(s.studentCanChangeSounds());
    QVERIFY(!s.studentSoundsLocal);
    QVERIFY(s.soundEnabled(ssCorrect));
    s.setSoundEnabled(ssCorrect, false);
    QVERIFY(!s.soundEnabled(ssCorrect));
    QVERIFY(s.soundEnabled(ssStartup));
    QVERIFY(!s.modified);
    QVERIFY(s.soundSwitches.testBit(ssCorrect));

    // Once the permission is withdrawn the school's switch counts again, so the sound the student
    // turned off is back on.
    s.CLOUD_CAN_CHANGE_SOUNDS = false;
    QVERIFY(s.soundEnabled(ssCorrect));
}

void TestProgramSettings::schoolSoundSwitches()
{
    TProgramSettings s;
    // This switch is on by default, so setting it is no change and leaves modified alone.
    s.setSoundEnabled(ssCorrect, true);
    QVERIFY(!s.modified);
    s.setSoundEnabled(ssClosing, true);
    QVERIFY(s.modified);
    QVERIFY(s.soundEnabled(ssClosing));
    // This switch and ssAdjustStartZero are kept in plain fields of their own; soundEnabled() and
    // setSoundEnabled() reach them by the same kind of id as the others.
    s.setSoundEnabled(ssFadeUpStart, true);
    QVERIFY(s.wave_play_fadeup_start);
    QVERIFY(s.soundEnabled(ssFadeUpStart));
    s.wave_extract_adjust_start_zero = true;
    QVERIFY(s.soundEnabled(ssAdjustStartZero));
}

void TestProgramSettings::cloudSession()
{
    TProgramSettings s;
    // Comes before the login, because setCloudSession() picks the rights entry whose programNum
    // equals the current application number.
    s.setAppNum(1);
    TCloudLoginData login;
    login.serverUrl = QStringLiteral("https://h/httpibase/");
    login.loginName = QStringLiteral("ANNA");
    login.userNum = 17;
    login.sessionId = QStringLiteral("s1");
    login.downloadUrls = QStringList{QStringLiteral("https://media")};
    login.mediaItemSizeLimit = 500;
    login.hasLtiData = true;
    login.ltiData = QStringLiteral("<lti resource_link_id=\"r7\" custom_resource_global=\"0\"/>");
    login.browserEnabled = true;
    TCloudProgramRights other;
    other.programNum = 2;
    TCloudProgramRights mine;
    mine.programNum = 1;
    mine.show_help = false;
    // The matching entry stands second, so merely taking the first would fail the checks on
    // programNum and help.
    login.programs = {other, mine};

    s.setCloudSession(login);
    QCOMPARE(s.cloudUserNum, 17);
    QCOMPARE(s.cloudHost, login.serverUrl);
    QCOMPARE(s.mediaServers, login.downloadUrls);
    QCOMPARE(s.mediaItemSizeLimit(), 500);
    QVERIFY(s.ltiLaunched);
    QVERIFY(s.ltiLaunch.isValid());
    QVERIFY(!s.ltiLaunch.isGlobal());
    QCOMPARE(s.cloudRights.programNum, 1);
    QVERIFY(!s.helpAvailable());
    QVERIFY(!s.passwordsRestricted());

    // No entry fits application 1 now, so programNum becomes -1.
    login.programs = {other};
    s.setCloudSession(login);
    QCOMPARE(s.cloudRights.programNum, -1);
    // an earlier login's switches do not stay: the defaults have everything on
    QVERIFY(s.cloudRights.show_help);
    QVERIFY(s.helpAvailable());
}

void TestProgramSettings::proxy()
{
    TProgramSettings s;
    s.proxy.proxyEnabled = true;
    // Type 1 is SOCKS5; type 2 has no name.
    s.proxy.proxyType = 1;
    s.proxy.proxyHost = QStringLiteral("proxy.local");
    s.proxy.proxyPort = 1080;
    s.proxy.proxyUsername = QStringLiteral("u");
    s.applyProxy();
    QNetworkProxy p = QNetworkProxy::applicationProxy();
    QCOMPARE(p.type(), QNetworkProxy::Socks5Proxy);
    QCOMPARE(p.port(), quint16(1080));
    // Setting a user name is not enough by itself to pass it on: "u" is stored, yet the applied
    // proxy has none.
    QVERIFY(p.user().isEmpty());
    s.proxy.proxyEnabled = false;
    s.applyProxy();
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    QCOMPARE(TProgramSettings::proxyTypeName(1), QStringLiteral("SOCKS5"));
    QCOMPARE(TProgramSettings::proxyTypeName(2), QString());

    TProgramSettings t = s;
    QVERIFY(t.sameConnectionSettings(s));
    // The user name takes part in the comparison even while the proxy is switched off.
    t.proxy.proxyUsername = QStringLiteral("v");
    QVERIFY(!t.sameConnectionSettings(s));
}

void TestProgramSettings::languageQueries()
{
    TProgramSettings s;
    QVERIFY(s.isDefaultLanguage());
    QCOMPARE(s.chordProgressionStyle(), (THar_LabelStyle{0, 0, true, false}));
    // Turning this on clears the third field of the style and leaves the others as they were.
    s.LANG_CHOPRO = true;
    QCOMPARE(s.chordProgressionStyle(), (THar_LabelStyle{0, 0, false, false}));
    s.LANG_CURRENT = QStringLiteral("de_DE");
    QVERIFY(s.isGermanNotation());
    QVERIFY(!s.isDefaultLanguage());
    // The full code decides, not the language part: de_DE counts as German, de_AT does not.
    QVERIFY(!isGermanLanguageCode(QStringLiteral("de_AT")));
}

QTEST_MAIN(TestProgramSettings)
#include "tst_programsettings.moc"
