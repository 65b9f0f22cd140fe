/*
 * Drives the administration forms for security, language, network and sound as a user would, by
 * finding their controls by object name, changing them and closing the form. Closing is where a
 * form validates, asks its questions and saves, so the tests check three places afterwards: the
 * message boxes shown, the program settings in memory and the row in a Firebird database. Sound
 * cards, MIDI devices and message boxes are replaced by fakes before the first form opens. The
 * settings, the database and the audio system are shared by all tests, so whatever init() doesn't
 * reset has to be put back by the test that changed it.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>

#include "admin/adminlanguage.h"
#include "admin/adminnetwork.h"
#include "admin/adminsoundpic.h"
#include "settings/pages/soundpages.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midihub.h"
#include "sound/midi/smf.h"
#include "sound/wave/wavefake.h"
#include "sound/wave/wavepump.h"
#include "widgets/combobox.h"
#include "theory/melodydata.h"
#include "theory/rhythmfragment.h"
#include "theory/playnote.h"
#include <QGroupBox>
#include <QSlider>
#include "admin/adminsecurity.h"
#include "settings/pages/languagepages.h"
#include "database/cloudpassword.h"
#include "database/passwordcheck.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/refusal.h"
#include "tests/support/unfinishedtexts.h"
#include "users/passwordrules.h"
#include "users/user.h"
#include "widgets/dialogs/adminpassworddialog.h"
#include "widgets/forms.h"

// Qt Test runs the private slots in the order they are declared, with init() before and cleanup()
// after each one. A slot whose name ends in _data supplies the rows for the test of the same name,
// and init() and cleanup() run again for each row.
class TestSystemForms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loginsNeedASystemAdministrator();
    void fullSecurityKeptWithoutASystemAdministrator();
    void automaticLoginPassword_data();
    void automaticLoginPassword();
    void otherLevelsClearTheAutomaticLogin();
    void failedSaveKeepsTheSettings();
    void automaticLoginFollowsTheStoredHash();
    void administrationPrompt_data();
    void administrationPrompt();
    void languageChangeAsksNothing();
    void refusedLanguageSaveIsSavedLater_data() { TConnectionFixture::addRows(); }
    void refusedLanguageSaveIsSavedLater();
    void terminologyChangeOffersSyllabi_data();
    void terminologyChangeOffersSyllabi();
    void networkUntouchedKeepsTheConnection_data();
    void networkUntouchedKeepsTheConnection();
    void networkPortReset();
    void networkChangeAsksAndHandsOver();
    void soundFormOnInputReopensOnce();
    void soundFormWithoutMidiInputs();
    void soundSliders();
    void soundStudentInCloud();
    void soundSaveFailureKeepsTheForm();
    void libraryCacheClearsOnlyItsFiles();
    void soundTestsPlay();
    void soundDeviceChanges();
    void soundPagesClicked();
    void soundCloseStoresTheSoundLayer();
    void pictures();

private:
    // Inserts a user of application 1. The password is given as typed and is hashed under the
    // settings in force at the time of the call.
    void addUser(int num, const QString &login, int access, const QString &password);
    // The stored secrets, read as the owner: only the database's procedures read them.
    QString secretsRow(const char *columns);
    // Asks the database whether the typed text is the administration password. The hash itself
    // stays on the database side.
    bool administrationPasswordIs(const QString &typed);
    // Reads columns of this application's G_SETTINGS row as one text, with "|" between the values,
    // such as "3|1000001". An empty column leaves nothing between the separators.
    QString settingsRow(const char *columns);
    // Declared before the connections that are started on it, so it is destroyed after them.
    TFirebirdFixture fixture;
    TConnectionFixture connections;
    // The sound cards that the wave system sees. The factory set in initTestCase() keeps a pointer
    // to this member.
    TFakeWaveDeviceProvider wave;
    TAppSession session{true};
    // The texts of the message boxes shown since init() or since the test last cleared the list,
    // in order.
    QStringList boxes;
    // Buttons to press in the next message boxes, taken from the front. When the list is empty,
    // the box's default button is pressed.
    QList<QMessageBox::StandardButton> answers;
};

namespace {
// Counted up by the device hooks below. They run on across tests, so a test sets the one it needs
// to zero just before the step it measures.
int reopenings = 0, outputReopenings = 0, inputReopenings = 0;
bool openOutputs = false; // the output hook opens the fake device for real
QList<bool> played; // the metronome flag of each test file played
// The input names that the next enumeration will report. Changing the list does nothing to inputs
// already enumerated, so tests set it before they create the form.
QStringList fakeMidiInputs;

// The built-in synthesizer (no volume, reduced emphasis) and an interface.
class TDeviceLike : public TMidiOutputRecorder
{
public:
    // The one flag decides every difference between the two devices: long messages, latency and
    // whether it counts as the software synthesizer.
    TDeviceLike(const QString &name, bool softSynth) : TMidiOutputRecorder(name), m_soft(softSynth) {}
    // The sound form hides its volume slider for the synthesizer and shows it for the interface,
    // which the tests check.
    bool supportsLongMessages() const override { return !m_soft; }
    int latencyMsecs() const override { return m_soft ? 80 : 5; }
    bool isSoftSynth() const override { return m_soft; }

private:
    bool m_soft;
};

// A MIDI system whose devices come from memory. Its outputs are fixed, the synthesizer at index 0
// and the interface at index 1, and tests select them by these positions. Its inputs follow
// fakeMidiInputs.
class TFakeMidi : public TMidiSystem
{
public:
    void enumerateInputs() override
    {
        // The old list goes first. Without this, a second enumeration would add the same names
        // again.
        deleteInputs();
        for (const QString &n : fakeMidiInputs)
            m_inputs.append(new TMidiInputFake(n));
    }
    void enumerateOutputs() override
    {
        deleteOutputs();
        m_outputs.append(new TDeviceLike(QStringLiteral("Built-in Synthesizer"), true));
        m_outputs.append(new TDeviceLike(QStringLiteral("USB MIDI Interface"), false));
    }
    // Reports success without loading a thing, so the tests need no sound font on disk.
    bool loadSoundFonts(TTaskResult &) override { return true; }
};

// Puts the fake MIDI system and recording hooks in place of the real devices. The hooks belong to
// the form class, not to one form, so this is done once for all tests.
void installFakeDevices()
{
    TMidiSystem::setFactory([] { return new TFakeMidi; });
    TfrmAdminSoundPic::TDevices d;
    d.reopenAll = [](QWidget *) { ++reopenings; };
    d.reopenMidiOutput = [](QWidget *parent) {
        // Counted whether or not the device is then opened, so the counter means requests to
        // reopen.
        ++outputReopenings;
        if (!openOutputs)
            return;
        // The audio system has settings of its own. The output choice is copied there from the
        // program settings first, because openMidiOutput() is called with no device name and has
        // to find it in the audio system.
        TAudioSettings &a = TAudioSystem::instance()->settings();
        a.MIDI_OUTPUT = programSettings()->MIDI_OUTPUT;
        a.midi_output_device = programSettings()->midi_output_device;
        // A failure here leaves only the lambda: the test is marked as failed, but the form that
        // called the hook carries on.
        QVERIFY(TAudioSystem::instance()->openMidiOutput(parent));
    };
    d.reopenMidiInput = [](QWidget *) { ++inputReopenings; };
    d.stopAll = [] {};
    // No sound is made. Only the metronome flag is kept, which is enough to tell the rhythm test
    // from the other two.
    d.playFile = [](const TSMF &, bool, bool metronome) { played << metronome; };
    TfrmAdminSoundPic::setDevices(d);
}

// These three helpers find a settings block by its object name. They return null if the form has
// no such block, and the tests use the result without checking it.
TSettingsMIDIIn *midiIn(QWidget *form) { return form->findChild<TSettingsMIDIIn *>("settingsMIDIIn"); }
TSettingsMIDIOut *midiOut(QWidget *form) { return form->findChild<TSettingsMIDIOut *>("settingsMIDIOut"); }
TSettingsWaveOptions *waveOptions(QWidget *form)
{
    return form->findChild<TSettingsWaveOptions *>("settingsWaveOptions");
}
} // namespace

// Order matters here: the fakes are installed before a form can ask for a device, and the database
// exists before the connections and the settings that use it.
void TestSystemForms::initTestCase()
{
    // Sends QStandardPaths to its test locations, so the user's own settings and cache folders are
    // left alone.
    QStandardPaths::setTestModeEnabled(true);
    installFakeDevices();
    wave.outputs = {TFakeWaveDeviceProvider::device(QStringLiteral("Speakers")),
                    TFakeWaveDeviceProvider::device(QStringLiteral("Headphones"))};
    TWaveSystem::setFactory([this] { return new TPumpWaveSystem(&wave); });
    // Lets go of a wave system that may exist already, so that the next use creates one through
    // the factory just set.
    TWaveSystem::release();
    // Waits in the audio system return at once instead of slowing the tests.
    TAudioSystem::instance()->setSleepHook([](int) {});
    // The extra DDL lets setRefusal() make the database refuse writes to G_SETTINGS later on.
    // Creating it changes nothing by itself until a test switches it on.
    QVERIFY2(fixture.createFromProjectScripts(refusalDdl({QStringLiteral("G_SETTINGS")})),
             qPrintable(fixture.lastError()));
    QVERIFY2(connections.start(fixture), qPrintable(connections.lastError()));
    connections.use(TConnectionFixture::Embedded);
    // Matches the APP_NUM = 1 that the row helpers and addUser() use. It is set before loading, so
    // that this application's row is the one read.
    programSettings()->setAppNum(1);
    TTaskResult r;
    QVERIFY2(programSettings()->loadFromDatabase(r, fixture.database()), qPrintable(r.text()));
}

// Brings each test, and each data row, back to the same start: no security, passwords in any case,
// the administration password "Secret" and one ordinary user, AMY. Sound, language and network
// settings are not reset here.
void TestSystemForms::init()
{
    boxes.clear();
    answers.clear();
    // Keeps message boxes from blocking the run: each text is recorded and a button is returned at
    // once.
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r.text;
        if (!answers.isEmpty())
            return answers.takeFirst();
        // A box without a default button gets Ok. A test that queues no answer therefore sees what
        // happens when the user just presses Enter.
        return r.defaultButton == QMessageBox::NoButton ? QMessageBox::Ok : r.defaultButton;
    });
    // Also repairs the session's connection after a test that replaced it or failed while it was
    // replaced.
    session.mainDatabase() = fixture.database();
    QSqlQuery q(fixture.database());
    QVERIFY(q.exec("DELETE FROM G_USER"));
    TProgramSettings *s = programSettings();
    s->SECURITY_LEVEL = 0;
    s->USER_AUTO_NUM = 0;
    s->USER_AUTO_PASSWORD_ENC.clear();
    s->PWS_CASESENSITIVE = false;
    s->setAdministrationPassword(QStringLiteral("Secret"));
    TTaskResult r;
    // Saved at once, so that the settings in memory and the row agree before the test starts.
    QVERIFY(s->saveToDatabase(r, fixture.database()));
    addUser(1000001, "AMY", 0, "Melody1");
}

// Runs after failed tests too, so a refusal left on or a cloud connection in use can't spoil the
// next test.
void TestSystemForms::cleanup()
{
    setMessageBoxHook({});
    setRefusal(fixture.database(), false);
    connections.use(TConnectionFixture::Embedded);
}

void TestSystemForms::addUser(int num, const QString &login, int access, const QString &password)
{
    QSqlQuery q(fixture.database());
    QVERIFY(q.prepare("INSERT INTO G_USER (USER_NUM, LOGIN_NAME, PASS_WORD, USER_ACCESS) VALUES (?, ?, ?, ?)"));
    q.addBindValue(num);
    q.addBindValue(login);
    // The text passes through passwordForStorage() first, which looks at the settings. A test that
    // changes PWS_CASESENSITIVE has to do so before it adds the user, or the hash won't fit the
    // new rule.
    q.addBindValue(TPasswordHash::hash(passwordForStorage(password, *programSettings()), 1000));
    q.addBindValue(access);
    QVERIFY(q.exec());
    // The user also needs a row that links it to application 1, the one these tests run as.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO G_USER_APP (USER_NUM, APP_NUM) VALUES (%1, 1)").arg(num)));
}

// Takes the first row found. With no row the result is an empty string, the same as for a single
// empty column.
QString TestSystemForms::settingsRow(const char *columns)
{
    return queryRows(fixture.database(), QStringLiteral("SELECT %1 FROM G_SETTINGS WHERE APP_NUM = 1")
                                             .arg(QLatin1String(columns)))
        .value(0);
}

QString TestSystemForms::secretsRow(const char *columns)
{
    return queryRows(fixture.database(), QStringLiteral("SELECT %1 FROM G_SETTINGS_SECRET WHERE APP_NUM = 1")
                                             .arg(QLatin1String(columns)))
        .value(0);
}

// Returns false both for a wrong password and for a check that could not be carried out; the
// second case also writes a warning, so that the log tells them apart.
bool TestSystemForms::administrationPasswordIs(const QString &typed)
{
    TTaskResult r;
    bool matches = false;
    if (!programSettings()->administrationPasswordMatches(r, fixture.database(), typed, matches))
        qWarning() << r.text();
    return matches;
}

// Full security without a System Administrator would leave nobody able to administer the program.
// The form has to refuse it, return to no security and leave both the settings and the row at
// level 0.
void TestSystemForms::loginsNeedASystemAdministrator()
{
    TfrmAdminGeneral form(11, &session);
    form.show();
    form.findChild<QRadioButton *>("secLogins")->click();
    QVERIFY(!form.close());
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().startsWith("You must create a System Administrator user"));
    QVERIFY(form.findChild<QRadioButton *>("secNone")->isChecked());
    QVERIFY(!form.findChild<QComboBox *>("userLookupBox")->isEnabled());
    QCOMPARE(settingsRow("SECURITY_LEVEL"), QStringLiteral("0"));
    QCOMPARE(programSettings()->SECURITY_LEVEL, 0);
    // now with one: the question, then level 2
    addUser(1000002, "ROOT", 3, "x");
    // A new form is made after ROOT was added, and it starts again from the stored level 0.
    TfrmAdminGeneral again(11, &session);
    again.show();
    again.findChild<QRadioButton *>("secLogins")->click();
    boxes.clear();
    // No answer is queued, so the default button of the question lets the form close.
    QVERIFY(again.close());
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().startsWith("You have selected to use full security."));
    QCOMPARE(settingsRow("SECURITY_LEVEL"), QStringLiteral("2"));
    // Going to full security means that the current session has to log in again.
    QVERIFY(again.logInAgain());
    // none of it touched the administration password
    QVERIFY(administrationPasswordIs(QStringLiteral("secret")));
}

// A school on full security with no System Administrator among its users:
// the form closed as it opened keeps full security, closed twice as well.
void TestSystemForms::fullSecurityKeptWithoutASystemAdministrator()
{
    TProgramSettings *s = programSettings();
    s->SECURITY_LEVEL = 2;
    TTaskResult r;
    QVERIFY(s->saveToDatabase(r, fixture.database()));
    for (int i = 0; i < 2; ++i) {
        TfrmAdminGeneral form(11, &session);
        form.show();
        QVERIFY(form.findChild<QRadioButton *>("secLogins")->isChecked());
        QVERIFY(form.close());
    }
    // An unchanged level brings up neither the demand for a System Administrator nor the question
    // about full security, although no user here could meet the demand.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
    QCOMPARE(settingsRow("SECURITY_LEVEL"), QStringLiteral("2"));
    QCOMPARE(programSettings()->SECURITY_LEVEL, 2);
}

// The stored password is "Melody1" in every row. Blanks around the entry never matter, while
// letter case matters only with the case-sensitive setting.
void TestSystemForms::automaticLoginPassword_data()
{
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("any case with blanks") << false << "  melody1 " << true;
    QTest::newRow("wrong") << false << "melody2" << false;
    QTest::newRow("case-sensitive, as typed") << true << " Melody1 " << true;
    QTest::newRow("case-sensitive, other case") << true << "MELODY1" << false;
}

void TestSystemForms::automaticLoginPassword()
{
    QFETCH(bool, caseSensitive);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    // AMY was stored by init() under the case-insensitive rule, so she is deleted and added again
    // once the setting has changed. Otherwise "Melody1" would be compared with a hash made by the
    // other rule.
    programSettings()->PWS_CASESENSITIVE = caseSensitive;
    QSqlQuery q(fixture.database());
    QVERIFY(q.exec("DELETE FROM G_USER"));
    addUser(1000001, "AMY", 0, "Melody1");
    TfrmAdminGeneral form(11, &session);
    form.show();
    auto *password = form.findChild<QLineEdit *>("userPassword");
    // The password field starts empty even when an automatic login is set up; a stored hash can't
    // be turned back into text to fill it.
    QVERIFY(password->text().isEmpty());
    form.findChild<QRadioButton *>("secAutoLogon")->click();
    auto *user = form.findChild<QComboBox *>("userLookupBox");
    // The combo box carries the user number as item data, so the choice doesn't depend on how the
    // names are sorted or shown.
    user->setCurrentIndex(user->findData(1000001));
    password->setText(typed);
    QCOMPARE(form.close(), accepted);
    if (accepted) {
        // Level 3 is the automatic login, saved together with the number of the user it logs in.
        QCOMPARE(settingsRow("SECURITY_LEVEL, USER_AUTO_NUM"), QStringLiteral("3|1000001"));
        // The hash is read from G_USER_SECRET, although addUser() inserted it through G_USER. The
        // automatic login must keep exactly this hash, not a new one made from the typed text.
        const QString hash = queryRows(fixture.database(), "SELECT PASS_WORD FROM G_USER_SECRET WHERE USER_NUM = 1000001").value(0);
        // kept where only the database's procedures read it
        QCOMPARE(secretsRow("USER_AUTO_PASSWORD_ENC"), hash);
        // The column of the same name in G_SETTINGS stays empty, and the copy in memory is cleared
        // after the save, so the hash remains in one place only.
        QCOMPARE(settingsRow("USER_AUTO_PASSWORD_ENC"), QString());
        QVERIFY(programSettings()->USER_AUTO_PASSWORD_ENC.isEmpty());
        QCOMPARE(programSettings()->USER_AUTO_NUM, 1000001);
    } else {
        QCOMPARE(boxes, QStringList{"Your user password is incorrect!"});
        // A wrong password must change nothing: the level stays at 0 in memory and in the row.
        QCOMPARE(programSettings()->SECURITY_LEVEL, 0);
        QCOMPARE(settingsRow("SECURITY_LEVEL"), QStringLiteral("0"));
    }
    // reopened and closed unchanged: no new login
    if (accepted) {
        TfrmAdminGeneral same(11, &session);
        same.show();
        QVERIFY(same.findChild<QLineEdit *>("userPassword")->text().isEmpty());
        // The user has to type the password again for the close to succeed, but the same user at
        // the same level is no change of login.
        same.findChild<QLineEdit *>("userPassword")->setText(typed);
        QVERIFY(same.close());
        QVERIFY(!same.logInAgain());
    }
}

// Leaving the automatic login has to remove the user number and the stored hash as well as change
// the level, or a login would remain that no setting points to.
void TestSystemForms::otherLevelsClearTheAutomaticLogin()
{
    TProgramSettings *s = programSettings();
    s->SECURITY_LEVEL = 3;
    s->USER_AUTO_NUM = 1000001;
    s->USER_AUTO_PASSWORD_ENC = queryRows(fixture.database(), "SELECT PASS_WORD FROM G_USER_SECRET").value(0);
    TTaskResult r;
    QVERIFY(s->saveToDatabase(r, fixture.database()));
    TfrmAdminGeneral form(11, &session);
    form.show();
    QVERIFY(form.findChild<QRadioButton *>("secAutoLogon")->isChecked());
    form.findChild<QRadioButton *>("secNone")->click();
    QVERIFY(form.close());
    // The third value is empty, which is why the text ends with a separator.
    QCOMPARE(settingsRow("SECURITY_LEVEL, USER_AUTO_NUM, USER_AUTO_PASSWORD_ENC"), QStringLiteral("0|0|"));
    QVERIFY(s->USER_AUTO_PASSWORD_ENC.isEmpty());
    QCOMPARE(secretsRow("USER_AUTO_PASSWORD_ENC"), QString());
    // The administration password lies in the same row as the automatic login's hash. Clearing the
    // one must not disturb the other.
    QVERIFY(TPasswordHash::isHash(secretsRow("ADMIN_PASSWORD_ENC")));
    QVERIFY(administrationPasswordIs(QStringLiteral("secret")));
}

// The settings in memory may change only if the save succeeds; otherwise the program would run
// with values that are gone after a restart.
void TestSystemForms::failedSaveKeepsTheSettings()
{
    TfrmAdminGeneral form(11, &session);
    form.show();
    form.findChild<QCheckBox *>("singleUserShowCorrect")->setChecked(!programSettings()->USER_SINGLE_SHOW_CORRECT);
    // Read after the box was changed: the control holds the new value, while the settings keep the
    // old one until the form closes.
    const bool before = programSettings()->USER_SINGLE_SHOW_CORRECT;
    // A default-constructed QSqlDatabase is not valid, so every statement on it fails and the save
    // with it.
    session.mainDatabase() = QSqlDatabase();
    QVERIFY(!form.close());
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().startsWith("We couldn't save security details."));
    QCOMPARE(programSettings()->USER_SINGLE_SHOW_CORRECT, before);
    session.mainDatabase() = fixture.database();
    // The form kept the user's change through the failure, so closing it again with the connection
    // back saves it without another click.
    QVERIFY(form.close());
    QCOMPARE(programSettings()->USER_SINGLE_SHOW_CORRECT, !before);
}

// The automatic login works from a copy of the user's hash. It is good only while that copy equals
// the hash the user has now, so a changed password ends it without anyone touching the settings.
void TestSystemForms::automaticLoginFollowsTheStoredHash()
{
    TTaskResult r;
    QString hash;
    bool matches = false;
    // The entry in capitals fits the "Melody1" stored by init(), as letter case is off. The call
    // hands back the stored hash too, which becomes the copy.
    QVERIFY(TDatabase::checkUserPassword(r, fixture.database(), 1000001, QStringLiteral("MELODY1"), matches, &hash));
    QVERIFY(matches);
    QVERIFY(TPasswordHash::isHash(hash));
    TProgramSettings *s = programSettings();
    s->SECURITY_LEVEL = 3;
    s->USER_AUTO_NUM = 1000001;
    s->USER_AUTO_PASSWORD_ENC = hash;
    QVERIFY(s->saveToDatabase(r, fixture.database()));
    // The return value says whether the comparison could be made; the answer itself comes back in
    // matches.
    QVERIFY(s->autoLoginHashMatches(r, fixture.database(), matches));
    QVERIFY(matches);
    // the user chose a new password: the copy no longer matches
    QSqlQuery q(fixture.database());
    // Changes the user only. The settings still hold the hash made from "Melody1".
    QVERIFY(q.exec("UPDATE G_USER SET PASS_WORD = '" + TPasswordHash::hash("OTHER", 1000) + "' WHERE USER_NUM = 1000001"));
    QVERIFY(s->autoLoginHashMatches(r, fixture.database(), matches));
    QVERIFY(!matches);
    // the automatic login ended: no copy is left
    QVERIFY(q.exec("UPDATE G_USER SET PASS_WORD = '" + hash + "' WHERE USER_NUM = 1000001"));
    // The old hash is back in place, so the two would be equal again. Only the saved level 0,
    // which drops the copy, can make the comparison fail now.
    s->SECURITY_LEVEL = 0;
    QVERIFY(s->saveToDatabase(r, fixture.database()));
    QVERIFY(s->autoLoginHashMatches(r, fixture.database(), matches));
    QVERIFY(!matches);
    QCOMPARE(secretsRow("USER_AUTO_PASSWORD_ENC"), QString());
}

// Three states of the stored password are covered: set, none set and malformed.
void TestSystemForms::administrationPrompt_data()
{
    QTest::addColumn<QString>("stored"); // "=" then plain text to set, else the raw setting
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("set, any case and blanks") << "=Secret" << " secret " << true;
    QTest::newRow("set, wrong") << "=Secret" << "secrets" << false;
    QTest::newRow("set, empty entry") << "=Secret" << "" << false;
    // With no password set, an empty entry is the right one and blanks count as empty, but text is
    // still refused.
    QTest::newRow("none set, empty") << "=" << "" << true;
    QTest::newRow("none set, blanks") << "=" << "   " << true;
    QTest::newRow("none set, text") << "=" << "secret" << false;
    // A malformed value accepts nothing, not even an empty entry. If it counted as "none set", a
    // damaged row would open the administration to everyone.
    QTest::newRow("malformed, text") << "scrambled-old-value" << " secret " << false;
    QTest::newRow("malformed, empty") << "scrambled-old-value" << "" << false;
}

void TestSystemForms::administrationPrompt()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    TProgramSettings *s = programSettings();
    // "=Secret" sets the password "Secret" and "=" alone sets an empty one. Without the sign the
    // text goes into the setting as it is, past the hashing.
    if (stored.startsWith('='))
        s->setAdministrationPassword(stored.mid(1));
    else
        s->ADMIN_PASSWORD_ENC = stored;
    // Looks for "ecret" in any case, so the password would be found whether or not its first
    // letter was changed. The malformed text doesn't contain it.
    QVERIFY(!s->ADMIN_PASSWORD_ENC.contains("ecret", Qt::CaseInsensitive));
    TTaskResult r;
    QVERIFY2(s->saveToDatabase(r, fixture.database()), qPrintable(r.text()));
    QVERIFY(!secretsRow("ADMIN_PASSWORD_ENC").contains("ecret", Qt::CaseInsensitive));
    // as the program installs it: checked by the database of the main connection
    setAdministrationPasswordCheck([this](const QString &t) { return administrationPasswordIs(t); });
    TfrmAdminPassword dialog(false);
    // The dialog is never shown or run. Clicking its Ok button does the check directly, and
    // result() stays at Rejected, its starting value, if the entry is refused.
    dialog.findChild<QLineEdit *>("password")->setText(typed);
    dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    // A refused entry is told to the user in a message box, an accepted one brings none.
    QCOMPARE(boxes.isEmpty(), accepted);
    // The installed check refers to this test object, so it is removed again when the dialog has
    // been used.
    setAdministrationPasswordCheck(nullptr);
    s->setAdministrationPassword(QStringLiteral("Secret"));
}

// Choosing German must also switch on the German notation, yet ask nothing and announce no new
// language options when the rhythm names stay as they are.
void TestSystemForms::languageChangeAsksNothing()
{
    // Replaces the language system for this test: the first function fills the combo box with two
    // languages, the second accepts any choice. No translation files are needed.
    TSettingsLanguage::setLanguageSystem({[](QComboBox *combo) {
                                              combo->addItem(QStringLiteral("English"), QStringLiteral("en_US"));
                                              combo->addItem(QStringLiteral("Deutsch"), QStringLiteral("de_DE"));
                                          },
                                          [](const QString &) { return true; }});
    TProgramSettings *s = programSettings();
    s->LANG_CURRENT = QStringLiteral("en_US");
    s->LANG_GERMAN_NOTATION = false;
    // German always uses the American rhythm names: with them already, only the language changes
    s->LANG_RHYTHM = 1;
    s->modified = false;
    QSignalSpy options(&session, &TAppSession::languageOptionsChanged);
    TfrmAdminLanguage form(16, &session);
    form.show();
    auto *combo = form.findChild<QComboBox *>("comboLanguage");
    QVERIFY(combo);
    combo->setCurrentIndex(combo->findData(QStringLiteral("de_DE")));
    // The choice reaches the settings as soon as the combo box changes, and the flag tells the
    // form that there is something to save when it closes.
    QVERIFY(s->modified);
    QVERIFY(form.close());
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join("|")));
    QCOMPARE(options.count(), 0);
    QCOMPARE(settingsRow("LANG_CURRENT, LANG_GERMAN_NOTATION"), QStringLiteral("de_DE|1"));
    // init() leaves the language settings alone, so they are put back here, in memory and in the
    // row.
    s->LANG_CURRENT = QStringLiteral("en_US");
    s->LANG_GERMAN_NOTATION = false;
    TTaskResult r;
    QVERIFY(s->saveToDatabase(r, fixture.database()));
    TSettingsLanguage::setLanguageSystem({});
}

void TestSystemForms::refusedLanguageSaveIsSavedLater()
{
    // A settings row the database refused (on the cloud at the commit) is
    // still to be saved: the form stays open until a close writes it.
    TSettingsLanguage::setLanguageSystem({[](QComboBox *combo) {
                                              combo->addItem(QStringLiteral("English"), QStringLiteral("en_US"));
                                              combo->addItem(QStringLiteral("Deutsch"), QStringLiteral("de_DE"));
                                          },
                                          [](const QString &) { return true; }});
    TProgramSettings *s = programSettings();
    s->LANG_CURRENT = QStringLiteral("en_US");
    s->LANG_GERMAN_NOTATION = false;
    s->LANG_RHYTHM = 1;
    s->modified = false;
    // The form saves through this connection, while the refusal is switched and the row is read
    // through the fixture's own. cleanup() returns to the embedded one.
    session.mainDatabase() = connections.useFetched();
    TfrmAdminLanguage form(16, &session);
    form.show();
    auto *combo = form.findChild<QComboBox *>("comboLanguage");
    combo->setCurrentIndex(combo->findData(QStringLiteral("de_DE")));
    QVERIFY(setRefusal(fixture.database(), true));
    QVERIFY(!form.close());
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QLatin1String("We couldn't")), qPrintable(boxes.first()));
    // The second attempt matters. If the first failure had cleared the modified flag, this close
    // would find nothing to save and succeed, and the change would be lost without a word.
    QVERIFY(!form.close());
    QCOMPARE(boxes.size(), 2);
    // Nothing of the refused change may have reached the row, although the settings in memory
    // already hold it.
    QCOMPARE(settingsRow("LANG_CURRENT"), QStringLiteral("en_US"));
    QVERIFY(setRefusal(fixture.database(), false));
    QVERIFY(form.close());
    QCOMPARE(settingsRow("LANG_CURRENT, LANG_GERMAN_NOTATION"), QStringLiteral("de_DE|1"));
    s->LANG_CURRENT = QStringLiteral("en_US");
    s->LANG_GERMAN_NOTATION = false;
    TTaskResult r;
    QVERIFY(s->saveToDatabase(r, fixture.database()));
    TSettingsLanguage::setLanguageSystem({});
}

void TestSystemForms::terminologyChangeOffersSyllabi_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// Changing from American to British rhythm names offers to change the syllabi too. The setting
// itself is saved with either answer; only the drill options depend on it.
void TestSystemForms::terminologyChangeOffersSyllabi()
{
    QFETCH(bool, yes);
    TProgramSettings *s = programSettings();
    s->LANG_RHYTHM = 1;
    s->modified = false;
    TTaskResult r;
    QVERIFY(s->saveToDatabase(r, fixture.database()));
    QSqlQuery q(fixture.database());
    // Every drill option starts with American names, so any British one counted afterwards was
    // changed by the form.
    QVERIFY(q.exec("UPDATE G_DRILL_OPTIONS SET RHYTHM_US = 1, RHYTHM_UK = 0"));
    // Counts the options with British names among the syllabi that allow the change. The query
    // after it counts all options of those syllabi, so after "yes" both must give the same number.
    const QString changeable = "SELECT COUNT(*) FROM G_DRILL_OPTIONS d WHERE d.RHYTHM_UK = 1 AND d.DRILL_OPTIONS_NUM IN "
                               "(SELECT s.DRILL_OPTIONS_NUM FROM G_SYLLABUS s WHERE s.ALLOW_TERMINOLOGY_CHANGE = 1)";
    const QString all = "SELECT COUNT(*) FROM G_DRILL_OPTIONS d WHERE d.DRILL_OPTIONS_NUM IN "
                        "(SELECT s.DRILL_OPTIONS_NUM FROM G_SYLLABUS s WHERE s.ALLOW_TERMINOLOGY_CHANGE = 1)";
    QSignalSpy options(&session, &TAppSession::languageOptionsChanged);
    TfrmAdminLanguage form(16, &session);
    form.show();
    form.findChild<QRadioButton *>("rhythm_uk")->click();
    QCOMPARE(s->LANG_RHYTHM, 0);
    // Queued before the close, because the question is asked while close() runs.
    answers << (yes ? QMessageBox::Yes : QMessageBox::No);
    QVERIFY(form.close());
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().contains("can automatically modify the terminology choices of all appropriate syllabi"));
    // The session is told once with either answer, as the rhythm names of the program have changed
    // in both cases.
    QCOMPARE(options.count(), 1);
    QCOMPARE(settingsRow("LANG_RHYTHM"), QStringLiteral("0"));
    const QString changed = queryRows(fixture.database(), changeable).value(0);
    QCOMPARE(changed, yes ? queryRows(fixture.database(), all).value(0) : QStringLiteral("0"));
    // Keeps the comparison from passing as 0 = 0, which would happen if no syllabus allowed the
    // change.
    if (yes)
        QVERIFY(changed.toInt() > 0);
}

void TestSystemForms::networkUntouchedKeepsTheConnection_data()
{
    QTest::addColumn<bool>("usersMayChange");
    QTest::newRow("users may change cloud settings") << true;
    QTest::newRow("they may not") << false;
}

// Opening the form and closing it again must not count as a change of connection, or the user
// would be asked to log in for nothing. Both values of the flag are tried, and the flag itself has
// to survive the close.
void TestSystemForms::networkUntouchedKeepsTheConnection()
{
    QFETCH(bool, usersMayChange);
    TProgramSettings *s = programSettings();
    s->cloudUserCanChangeSettings = usersMayChange;
    s->cloudSchool = QStringLiteral("DEMO");
    s->databaseCloud = true;
    int changes = 0;
    // Takes the place of the change that the main window would make. Here it only counts how often
    // the form calls it.
    TfrmAdminNetwork::setSettingsChange([&changes](const TProgramSettings &, QWidget *) {
        ++changes;
        return true;
    });
    TfrmAdminNetwork form(12, &session);
    form.show();
    QVERIFY(form.close());
    QCOMPARE(changes, 0);
    QVERIFY(boxes.isEmpty());
    QCOMPARE(s->cloudUserCanChangeSettings, usersMayChange);
    TfrmAdminNetwork::setSettingsChange({});
}

// From port 4000 the reset returns to 3050, Firebird's usual port, ticks the default box and
// disables both the field and the button.
void TestSystemForms::networkPortReset()
{
    TfrmAdminNetwork form(12, &session);
    auto *port = form.findChild<QLineEdit *>("databasePort");
    port->setText("4000");
    // the shared-database tab is hidden in this edition: its slot still resets
    QVERIFY(QMetaObject::invokeMethod(&form, "on_btnPortReset_clicked"));
    QCOMPARE(port->text(), QStringLiteral("3050"));
    QVERIFY(form.findChild<QCheckBox *>("cbDefaultPort")->isChecked());
    // The page around the field is hidden, so isEnabledTo() is asked about the field and its
    // direct parent only. States further up can't change the answer.
    QVERIFY(!port->isEnabledTo(port->parentWidget()));
    auto *reset = form.findChild<QPushButton *>("btnPortReset");
    QVERIFY(!reset->isEnabledTo(reset->parentWidget()));
    QVERIFY(form.findChild<QRadioButton *>("useCloudDatabase")->isChecked());
    QVERIFY(!form.findChild<QRadioButton *>("useLocalDatabase")->isEnabled());
}

// Follows a changed school code through each outcome: blank, declined, accepted, and no one there
// to carry it out.
void TestSystemForms::networkChangeAsksAndHandsOver()
{
    TProgramSettings *s = programSettings();
    s->cloudUserCanChangeSettings = false;
    s->cloudSchool = QStringLiteral("DEMO");
    s->databaseCloud = true;
    QString handed;
    // The form passes a candidate, not the program's settings. Those must stay as they are until
    // the change is carried out.
    TfrmAdminNetwork::setSettingsChange([&handed](const TProgramSettings &candidate, QWidget *) {
        handed = candidate.cloudSchool;
        return true;
    });
    TfrmAdminNetwork form(12, &session);
    form.show();
    auto *code = form.findChild<QLineEdit *>("cloudSchoolCode");
    // Blanks alone count as no code, so the form stays open before it asks anything.
    code->setText("   ");
    QVERIFY(!form.close());
    QCOMPARE(boxes, QStringList{"You must specify a school code for your cloud service!"});
    // The blanks around the code are removed on the way: the hook receives "NORTH".
    code->setText(" NORTH ");
    boxes.clear();
    answers << QMessageBox::No;
    QVERIFY(!form.close());
    QCOMPARE(boxes, QStringList{"You have chosen a cloud database and will be asked to login.\n\nAre you ready to "
                                "continue?"});
    // After No, nothing was handed over and the school in the settings is still "DEMO".
    QVERIFY(handed.isEmpty());
    QCOMPARE(s->cloudSchool, QStringLiteral("DEMO"));
    answers << QMessageBox::Yes;
    QVERIFY(form.close());
    QCOMPARE(handed, QStringLiteral("NORTH"));
    // without the main window's change the form says so and stays open
    TfrmAdminNetwork::setSettingsChange({});
    TfrmAdminNetwork other(12, &session);
    other.show();
    other.findChild<QLineEdit *>("cloudSchoolCode")->setText("SOUTH");
    boxes.clear();
    QVERIFY(!other.close());
    // This is the only box, so the form notices the missing hook before it asks whether the user
    // is ready to log in.
    QCOMPARE(boxes, QStringList{"Internal error.  Unable to get main screen."});
}

// The second constructor argument is the page to open with. Devices are reopened when the input
// page comes up, exactly once, whether the form starts there or the user goes there later.
void TestSystemForms::soundFormOnInputReopensOnce()
{
    fakeMidiInputs = QStringList{QStringLiteral("Keys")};
    reopenings = 0;
    TfrmAdminSoundPic form(21, 1, &session);
    QCOMPARE(reopenings, 1);
    QCOMPARE(form.findChild<QTabWidget *>("adminPage")->currentWidget()->objectName(), QStringLiteral("Input"));
    reopenings = 0;
    TfrmAdminSoundPic playback(21, 0, &session);
    // Starting on the playback page leaves the devices alone.
    QCOMPARE(reopenings, 0);
    playback.findChild<QTabWidget *>("adminPage")->setCurrentIndex(1);
    QCOMPARE(reopenings, 1);
}

// With no input to choose from, creating the form is enough to switch MIDI_INPUT off and disable
// its controls.
void TestSystemForms::soundFormWithoutMidiInputs()
{
    fakeMidiInputs.clear();
    programSettings()->MIDI_INPUT = true;
    TfrmAdminSoundPic form(21, 0, &session);
    QVERIFY(!programSettings()->MIDI_INPUT);
    QCheckBox *use = midiIn(&form)->useInputBox();
    QVERIFY(!use->isEnabled() && !use->isChecked());
    QVERIFY(!midiIn(&form)->deviceList()->isEnabled());
    // Switched off, MIDI output disables its whole block on the form.
    programSettings()->MIDI_OUTPUT = false;
    TfrmAdminSoundPic off(21, 0, &session);
    QVERIFY(!midiOut(&off)->isEnabled());
    // init() doesn't touch these settings or the list of inputs, so they are restored for the
    // tests that follow.
    programSettings()->MIDI_OUTPUT = true;
    programSettings()->MIDI_INPUT = true;
    fakeMidiInputs = QStringList{QStringLiteral("Keys")};
}

// The three emphasis sliders run from 0 to 44 and the chord slider from -32 to 32. A value beyond
// the end is held at the limit, so 60 becomes 44.
void TestSystemForms::soundSliders()
{
    TProgramSettings *s = programSettings();
    TfrmAdminSoundPic form(21, 2, &session);
    for (const char *name : {"melodyScale", "metronomeScale", "rhythmScale"}) {
        auto *slider = form.findChild<QSlider *>(name);
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 44);
        slider->setValue(60);
        QCOMPARE(slider->value(), 44);
    }
    QCOMPARE(s->midi_emph_mel, 44);
    QCOMPARE(s->midi_emph_rhy, 44);
    auto *bass = form.findChild<QSlider *>("chordScale");
    QCOMPARE(bass->minimum(), -32);
    QCOMPARE(bass->maximum(), 32);
    // A moved slider writes to the settings at once, negative values included.
    bass->setValue(-12);
    QCOMPARE(s->midi_emph_cho, -12);
    s->midi_emph_mel = 30;
    s->midi_emph_rhy = 40;
    s->midi_emph_met = 32;
    s->midi_emph_cho = 0;
}

// What the sound form shows depends on the user's access and on whether the database is in the
// cloud. The cases here are a student and a teacher in the cloud, then the teacher on a local
// database.
void TestSystemForms::soundStudentInCloud()
{
    TProgramSettings *s = programSettings();
    s->databaseCloud = true;
    TUser student;
    student.USER_NUM = 1000001;
    student.USER_ACCESS = 0;
    session.setCurrentUser(student, false);
    {
        TfrmAdminSoundPic form(21, 1, &session);
        form.show();
        QVERIFY(!midiIn(&form)->throughBox()->isVisible());
        QVERIFY(!form.findChild<QGroupBox *>("groupMIDIQuestionOptions")->isVisible());
        // the school decides whether students follow new devices
        QCOMPARE(!waveOptions(&form)->autoSwitchBox()->isHidden(), s->CLOUD_CAN_CHANGE_SOUNDS);
        QVERIFY(waveOptions(&form)->cloudBox()->isHidden());
        // The library cache group is on the playback page, so it can be visible only after
        // changing to it.
        form.findChild<QTabWidget *>("adminPage")->setCurrentIndex(0);
        QVERIFY(form.findChild<QGroupBox *>("groupLibraryCache")->isVisible());
    }
    {
        const bool may = s->CLOUD_CAN_CHANGE_SOUNDS;
        // Turns the school's setting round, so that the student's box is checked in both states
        // whichever value the settings started with.
        s->CLOUD_CAN_CHANGE_SOUNDS = !may;
        TfrmAdminSoundPic form(21, 0, &session);
        QCOMPARE(!waveOptions(&form)->autoSwitchBox()->isHidden(), !may);
        s->CLOUD_CAN_CHANGE_SOUNDS = may;
    }
    TUser teacher;
    teacher.USER_NUM = 1000002;
    teacher.USER_ACCESS = 1;
    session.setCurrentUser(teacher, false);
    {
        TfrmAdminSoundPic form(21, 1, &session);
        form.show();
        QVERIFY(midiIn(&form)->throughBox()->isVisible());
        QVERIFY(form.findChild<QGroupBox *>("groupMIDIQuestionOptions")->isVisible());
        QVERIFY(!waveOptions(&form)->autoSwitchBox()->isHidden());
        QVERIFY(!waveOptions(&form)->cloudBox()->isHidden());
    }
    s->databaseCloud = false;
    TfrmAdminSoundPic local(21, 0, &session);
    local.show();
    // There is no library cache to clear without a cloud database.
    QVERIFY(!local.findChild<QGroupBox *>("groupLibraryCache")->isVisible());
    QVERIFY(waveOptions(&local)->autoSwitchBox()->isVisible());
    QVERIFY(waveOptions(&local)->cloudBox()->isHidden());
    session.setCurrentUser(TUser(), false);
}

void TestSystemForms::soundSaveFailureKeepsTheForm()
{
    TfrmAdminSoundPic form(21, 0, &session);
    form.show();
    form.findChild<QCheckBox *>("useMicInput")->click();
    // Read after the click, so this is the new value. The last line of the test puts the opposite
    // back.
    const bool mic = programSettings()->mic_input;
    session.mainDatabase() = QSqlDatabase();
    QVERIFY(!form.close());
    // Looks for the text among the boxes instead of expecting it alone.
    QVERIFY2(boxes.contains("Unable to save sound details."), qPrintable(boxes.join("|")));
    session.mainDatabase() = fixture.database();
    QVERIFY(form.close());
    QCOMPARE(settingsRow("USER_SINGLE_VOICE").isEmpty(), false);
    programSettings()->mic_input = !mic;
}

// Clearing removes only files of the cache's own kinds that lie directly in the folder. Of the
// five entries that makes two, a.waveenv and b.item: keep.txt has another ending, deep.item is in
// a subfolder, and link.item leads to a file outside.
void TestSystemForms::libraryCacheClearsOnlyItsFiles()
{
    QTemporaryDir cache;
    QTemporaryDir outside;
    auto touch = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
    };
    QVERIFY(touch(cache.filePath("a.waveenv")));
    QVERIFY(touch(cache.filePath("b.item")));
    QVERIFY(touch(cache.filePath("keep.txt")));
    QVERIFY(QDir(cache.path()).mkdir("sub"));
    QVERIFY(touch(cache.filePath("sub/deep.item")));
    QVERIFY(touch(outside.filePath("precious.item")));
    QVERIFY(QFile::link(outside.filePath("precious.item"), cache.filePath("link.item")));
    QCOMPARE(TfrmAdminSoundPic::clearLibraryCache({cache.path()}, {cache.path()}), 2);
    QVERIFY(!QFile::exists(cache.filePath("a.waveenv")) && !QFile::exists(cache.filePath("b.item")));
    QVERIFY(QFile::exists(cache.filePath("keep.txt")));
    QVERIFY(QFile::exists(cache.filePath("sub/deep.item")));
    QVERIFY(QFile::exists(outside.filePath("precious.item")));
    // answering No keeps everything
    programSettings()->databaseCloud = true;
    TfrmAdminSoundPic form(21, 0, &session);
    // No answer is queued, so the hook presses the default button of the question.
    form.findChild<QPushButton *>("btnClearLibraryCache")->click();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().startsWith("Are you sure you wish to clear your library cache?"));
    programSettings()->databaseCloud = false;
}

// Checks the three test pieces by their notes and then the buttons that play them. The melody and
// rhythm tables have to be loaded from the database first.
void TestSystemForms::soundTestsPlay()
{
    int rows = 0;
    QVERIFY(melodyData().load(fixture.database(), rows).isEmpty());
    TTaskResult loaded;
    QVERIFY2(rhythmFragments().load(loaded, fixture.database()), qPrintable(loaded.text()));
    // The length and the range must hold for each of ten melodies, not just for one.
    for (int i = 0; i < 10; ++i) {
        TSMF file;
        TMidiPlayNoteList notes;
        QCOMPARE(TfrmAdminSoundPic::makeTestMelody(file, 30, &notes), QString());
        // The bounds start at the opposite ends of the MIDI note range, so the first sounding note
        // replaces both. Rests count for the length but not for the range.
        int ticks = 0, low = 127, high = 0;
        for (const TMidiPlayNote &n : notes) {
            ticks += n.actualTicks();
            if (!n.rest) {
                low = qMin(low, n.noteNum);
                high = qMax(high, n.noteNum);
            }
        }
        // The melody fills exactly two whole notes, and its highest and lowest notes are at most
        // 12 semitones, an octave, apart.
        QCOMPARE(ticks, 2 * TICKS_PER_WHOLE);
        QVERIFY2(high - low <= 12, qPrintable(QStringLiteral("%1 to %2").arg(low).arg(high)));
    }
    // the rhythm test: the metronome's clicks follow their slider, the drum its own
    for (int metronome : {0, 44}) {
        TSMF rhythm;
        QCOMPARE(TfrmAdminSoundPic::makeTestRhythm(rhythm, 40, metronome), QString());
        QSet<int> clicks;
        int drum = 0;
        // A note-on with velocity 0 is MIDI's other way to write a note-off, so only those above 0
        // count as notes.
        for (const TMidiEvent &e : rhythm.events)
            if (e.type == metNoteOn && e.data2() > 0) {
                if (e.trackNumber == 10)
                    clicks << e.data2();
                else if (e.data1() == 38 && e.data2() == 120)
                    ++drum;
            }
        // The set keeps each velocity once, so a single member proves that all clicks are equally
        // loud.
        QCOMPARE(clicks, QSet<int>{80 + metronome});
        QVERIFY(drum >= 1);
    }
    played.clear();
    TfrmAdminSoundPic form(21, 2, &session);
    form.findChild<QPushButton *>("btnPlayTestRhythm")->click();
    form.findChild<QPushButton *>("btnPlayTestMelody")->click();
    form.findChild<QPushButton *>("btnPlayTestChord")->click();
    // In the order of the clicks: only the rhythm is played with the metronome.
    QCOMPARE(played, (QList<bool>{true, false, false}));
    // the chord test: A minor, its bass line on channel 3 follows the slider
    TSMF chords;
    QCOMPARE(TfrmAdminSoundPic::makeTestChords(chords, 20), QString());
    QList<int> bass, upper;
    for (const TMidiEvent &e : chords.events)
        if (e.type == metNoteOn && e.data2() > 0)
            (e.channel() == 3 ? bass : upper) << e.data1() * 1000 + e.data2();
    QCOMPARE(bass, (QList<int>{45110, 50110, 40110, 45110}));
    QCOMPARE(upper.size(), 12);
    QCOMPARE(upper.first(), 57080);
    QVERIFY(boxes.isEmpty());
}

void TestSystemForms::soundDeviceChanges()
{
    fakeMidiInputs = QStringList{QStringLiteral("Keys")};
    programSettings()->MIDI_INPUT = true;
    // Written in small letters on purpose: the saved name finds "Headphones" whatever its case.
    programSettings()->wave_output_device = QStringLiteral("headphones");
    TfrmAdminSoundPic form(21, 1, &session);
    QComboBox *list = waveOptions(&form)->deviceList();
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentText(), QStringLiteral("Headphones"));
    // The flag is true here and the output list ignores the new name. The same call with false
    // renames the entry.
    form.waveDeviceNameChanged(true, QStringLiteral("Headphones"), QStringLiteral("USB"));
    QCOMPARE(list->currentText(), QStringLiteral("Headphones"));
    form.waveDeviceNameChanged(false, QStringLiteral("Headphones"), QStringLiteral("USB Headphones"));
    QCOMPARE(list->currentText(), QStringLiteral("USB Headphones"));
    // a device plugged in: the list comes again from the sound card
    emit TWaveSystem::instance()->waveOutDeviceChanged(QStringLiteral("Speakers"), true);
    // The fake card still reports its own names, so the entry renamed above is "Headphones" again
    // and the list hasn't grown.
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentText(), QStringLiteral("Headphones"));
    QCOMPARE(programSettings()->activeWaveOutputDevice, QStringLiteral("Headphones"));

    // the keyboard lights the input page's indicator while the hub listens:
    // the devices taken as the start-up takes them, the input page shown again
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    hub->setActive(true);
    hub->setMidiInput(TMidiSystem::instance()->input(0));
    hub->setMidiInputOpen(true);
    auto *pages = form.findChild<QTabWidget *>("adminPage");
    // Leaving the page and coming back makes the form start listening, now that the hub is active
    // and has an input.
    pages->setCurrentIndex(0);
    pages->setCurrentIndex(1);
    QVERIFY(hub->isActive());
    QLabel *indicator = midiIn(&form)->indicator();
    emit hub->noteOn(TNoteNameClass::nnC, 4, 0);
    // The style sheet colours the indicator while a note is held and is emptied when the note
    // ends.
    QVERIFY(indicator->styleSheet().contains("#92c83e"));
    emit hub->noteOff(TNoteNameClass::nnC, 4, 10);
    QVERIFY(indicator->styleSheet().isEmpty());
    // on another page the form no longer listens; the devices stay taken
    QVERIFY(hub->midiInputWantedStarted());
    pages->setCurrentIndex(0);
    QVERIFY(!hub->midiInputWantedStarted());
    QVERIFY(hub->isActive());
    emit hub->noteOn(TNoteNameClass::nnC, 4, 20);
    QVERIFY(indicator->styleSheet().isEmpty());
    // The input belongs to the MIDI system, which replaces its inputs at the next enumeration, so
    // the hub must not go on pointing to it.
    hub->setMidiInput(nullptr);
}

// Works through the pages with real mouse clicks and follows each change to the settings, to the
// reopened devices and, after the close, to the saved row.
void TestSystemForms::soundPagesClicked()
{
    TProgramSettings *s = programSettings();
    fakeMidiInputs = QStringList{QStringLiteral("Keys"), QStringLiteral("Pads")};
    s->MIDI_OUTPUT = true;
    s->MIDI_INPUT = false;
    // Both device names differ from the real ones in letter case only. The form has to find the
    // devices, and for the output it also writes the proper spelling back to the settings.
    s->midi_output_device = QStringLiteral("usb midi interface");
    s->midi_input_device = QStringLiteral("PADS");
    // Starts from full emphasis, so that the change made by the synthesizer can show.
    s->setReducedEmphasis(false);
    TfrmAdminSoundPic form(21, 0, &session);
    form.show();
    // Mouse clicks need a window that is really on the screen with its layout done.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TSettingsMIDIOut *out = midiOut(&form);
    QCOMPARE(out->deviceList()->currentText(), QStringLiteral("USB MIDI Interface"));
    QCOMPARE(s->midi_output_device, QStringLiteral("USB MIDI Interface"));
    QCOMPARE(midiIn(&form)->deviceList()->currentText(), QStringLiteral("Pads"));

    // choosing the built-in synthesizer reopens the output and the sliders
    // show the reduced emphasis it brings
    outputReopenings = 0;
    out->deviceList()->setCurrentIndex(0);
    QCOMPARE(outputReopenings, 1);
    QVERIFY(out->volumeSlider()->isHidden());
    auto *metronome = form.findChild<QSlider *>("metronomeScale");
    QCOMPARE(metronome->value(), s->midi_emph_met);
    QCOMPARE(form.findChild<QSlider *>("chordScale")->value(), s->midi_emph_cho);
    // a sound effect switched on the playback page reaches the saved row
    QCheckBox *closing = waveOptions(&form)->soundBox(ssClosing);
    const bool closingWas = closing->isChecked();
    // Clicks 6 pixels from the left edge, on the box itself. The middle of a wide check box can
    // lie beyond its text, where a click does nothing.
    QTest::mouseClick(closing, Qt::LeftButton, {}, QPoint(6, closing->height() / 2));
    QCOMPARE(s->soundEnabled(ssClosing), !closingWas);

    // the input page: enabling MIDI input reopens the input, and so does a device
    auto *tabs = form.findChild<QTabWidget *>("adminPage");
    tabs->setCurrentIndex(1);
    TSettingsMIDIIn *in = midiIn(&form);
    // Set to zero after the change of page, so only the two steps below are counted: enabling the
    // input and choosing another device.
    inputReopenings = 0;
    // Gives the page just shown time to settle before the click.
    QTRY_VERIFY(in->useInputBox()->isVisible() && in->useInputBox()->isEnabled());
    QVERIFY2(!in->useInputBox()->isChecked(), "starts off");
    QTest::mouseClick(in->useInputBox(), Qt::LeftButton, {}, QPoint(6, in->useInputBox()->height() / 2));
    QVERIFY(s->MIDI_INPUT);
    QVERIFY(in->deviceList()->isEnabled());
    QCOMPARE(inputReopenings, 1);
    in->deviceList()->setCurrentIndex(0);
    QCOMPARE(s->midi_input_device, QStringLiteral("Keys"));
    QCOMPARE(inputReopenings, 2);
    QTest::mouseClick(form.findChild<QCheckBox *>("stopMIDIuponInput"), Qt::LeftButton);
    QCOMPARE(s->MIDI_STOP_UPON_INPUT, form.findChild<QCheckBox *>("stopMIDIuponInput")->isChecked());

    // a running tapping test stops when the page is left
    auto *tapping = form.findChild<TSettingsTappingDelay *>("settingsTappingDelay");
    QVERIFY(tapping->isVisible());
    QTest::mouseClick(tapping->startStopButton(), Qt::LeftButton);
    QVERIFY(tapping->isRunning());
    tabs->setCurrentIndex(2);
    QVERIFY(!tapping->isRunning());

    // the pictures page is kept off the tabs
    QCOMPARE(tabs->count(), 3);
    QVERIFY(!form.findChild<QWidget *>("settingsPictures")->isVisible());
    QVERIFY(form.close());
    // Both values reached the row only through the close.
    QCOMPARE(settingsRow("MIDI_STOP_UPON_INPUT"), s->MIDI_STOP_UPON_INPUT ? "1" : "0");
    QCOMPARE(settingsRow("SOUND_CLOSING"), closingWas ? "0" : "1");
    // Restores what init() doesn't reset, and the single input that other tests expect.
    s->setSoundEnabled(ssClosing, closingWas);
    s->MIDI_STOP_UPON_INPUT = false;
    s->MIDI_INPUT = true;
    s->setReducedEmphasis(false);
    fakeMidiInputs = QStringList{QStringLiteral("Keys")};
}

void TestSystemForms::soundCloseStoresTheSoundLayer()
{
    // the volume set on the device reaches the settings before they are saved
    TProgramSettings *s = programSettings();
    // Both maps are emptied, in the settings and in the audio layer, so the 70 found at the end
    // can only have come from the slider.
    s->midimastervolumes.clear();
    TAudioSystem::instance()->settings().midimastervolumes.clear();
    s->midi_output_device = QStringLiteral("USB MIDI Interface");
    // Needed only while the form is created, as that is when it reopens the output. The interface
    // is then open for real and takes a volume, so its slider is shown.
    openOutputs = true;
    TfrmAdminSoundPic form(21, 0, &session);
    openOutputs = false;
    form.show();
    QSlider *volume = midiOut(&form)->volumeSlider();
    QVERIFY(volume->isVisible());
    volume->setValue(70);
    QVERIFY(form.close());
    // Volumes are kept by device name, so each output has its own.
    QCOMPARE(s->midimastervolumes.value(QStringLiteral("USB MIDI Interface")), 70);
}

// Saves a picture of each form next to the test program and checks that none of them shows an
// unfinished text.
void TestSystemForms::pictures()
{
    {
        // a teacher in a cloud session sees every control of the form
        TUser teacher;
        teacher.USER_NUM = 1000002;
        teacher.USER_ACCESS = 1;
        session.setCurrentUser(teacher, false);
        programSettings()->databaseCloud = true;
        TfrmAdminSoundPic sound(21, 0, &session);
        sound.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sound));
        auto *tabs = sound.findChild<QTabWidget *>("adminPage");
        // One name for each tab, in tab order. Another tab would need another name here, since
        // at() must stay within the list.
        const QStringList files{"/soundform.png", "/soundform_input.png", "/soundform_emphasis.png"};
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QVERIFY(sound.grab().save(QCoreApplication::applicationDirPath() + files.at(i)));
            QCOMPARE(unfinishedTexts(&sound), QStringList());
        }
        // Asked with isHidden(), because the last tab is showing now and the input page's controls
        // aren't visible.
        QVERIFY(!midiIn(&sound)->throughBox()->isHidden());
        QVERIFY(!sound.findChild<QGroupBox *>("groupMIDIQuestionOptions")->isHidden());
        sound.close();
        session.setCurrentUser(TUser(), false);
        programSettings()->databaseCloud = false;
    }
    {
        TfrmAdminNetwork network(12, &session);
        network.show();
        QVERIFY(QTest::qWaitForWindowExposed(&network));
        QVERIFY(network.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/networkform.png")));
        QCOMPARE(unfinishedTexts(&network), QStringList());
        // In place for the close: should the form find something to hand over, the change is
        // accepted and nothing is really reconnected.
        TfrmAdminNetwork::setSettingsChange([](const TProgramSettings &, QWidget *) { return true; });
        network.close();
        TfrmAdminNetwork::setSettingsChange({});
    }
    TfrmAdminLanguage language(16, &session);
    language.show();
    QVERIFY(QTest::qWaitForWindowExposed(&language));
    QVERIFY(language.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/languageform.png")));
    QCOMPARE(unfinishedTexts(&language), QStringList());
    language.close();

    TfrmAdminGeneral form(11, &session);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/securityform.png")));
    QCOMPARE(unfinishedTexts(&form), QStringList());
    form.findChild<QRadioButton *>("secNone")->click();
}

// Makes the main function with a QApplication, which the widgets need. The .moc file is included
// after it because a class with Q_OBJECT in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestSystemForms)
#include "tst_systemforms.moc"
