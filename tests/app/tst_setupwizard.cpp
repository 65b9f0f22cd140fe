/*
 * Drives the first-start wizard against a freshly built Firebird database and a fake sound card,
 * then checks what it leaves in the user tables, the settings and the ini file. The sound systems
 * are replaced once for the whole run, while the database, session and settings are rebuilt before
 * each test and dropped after it. Tests find the wizard's widgets by object name, step through its
 * pages, accept, and compare with rows read straight from the database. Message boxes don't block:
 * a hook answers Ok and records each text for the test to check.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "app/programsound.h"
#include "app/setupwizard.h"
#include "app/startup.h"
#include "database/dbconnections.h"
#include "resources/resources.h"
#include "session/appsession.h"
#include "settings/pages/soundpages.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/wave/wavedevices.h"
#include "sound/wave/wavefake.h"
#include "sound/wave/wavepump.h"
#include "tests/support/firebirdfixture.h"
#include "widgets/combobox.h"
#include "widgets/forms.h"

namespace {
// Ends the quit a fatal box asked for, so the next test runs on.
void drainQuit()
{
    // The timer is queued before the loop starts, so exec returns even when no quit is pending.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}
}

class TestSetupWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cloudShowsOnlySound();
    void soundPageTestsTheChosenDevice();
    void existingUsersRemoveTheUserPage();
    void differingPasswordsKeepThePage();
    void validUserBecomesSystemAdministrator();
    void failedCreationLeavesRunOnceFalse();
    void unwritableSettingsFile();

private:
    void typeUser(TSetupWizard &wizard, const QString &password2);
    int userCount() const;
    std::unique_ptr<TFirebirdFixture> fixture;
    std::unique_ptr<TAppSession> session;
    QStringList boxes;
    // The wave factory passes this member's address to each TPumpWaveSystem it builds, so it must
    // outlive initTestCase. The sound page test also reads back from it what was opened and
    // played.
    TFakeWaveDeviceProvider wave;
};

void TestSetupWizard::initTestCase()
{
    // Sends QStandardPaths to test locations instead of the user's own folders, before the
    // resources and settings are set up.
    QStandardPaths::setTestModeEnabled(true);
    initProgramResources();
    programSettings()->setAppNum(1);
    programSettings()->programName = QStringLiteral("Selvane");
    // a sound card of two outputs, no MIDI
    wave.outputs = {TFakeWaveDeviceProvider::device(QStringLiteral("Speakers")),
                    TFakeWaveDeviceProvider::device(QStringLiteral("Headphones"))};
    wave.inputs = {TFakeWaveDeviceProvider::device(QStringLiteral("Microphone"))};
    // Existing instances are released before the factories are set, so the systems the tests use
    // are built by the factories, over the fake card.
    TAudioSystem::releaseInstance();
    TWaveSystem::release();
    TMidiSystem::release();
    TWaveSystem::setFactory([this] { return new TPumpWaveSystem(&wave); });
    TMidiSystem::setFactory([] { return new TMidiSystemFake({}, {}); });
    // The empty hook takes the place of the audio system's sleeps, so the tests don't wait in real
    // time.
    TAudioSystem::instance()->setSleepHook([](int) {});
    // the program's own sound start-up, as main installs it
    static TProgramSound sound;
    // The sound object is static because its address is handed over here, while the wizards that
    // need it run after this method has returned.
    setStartupSound(&sound);
}

void TestSetupWizard::init()
{
    boxes.clear();
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r.text;
        return QMessageBox::Ok;
    });
    fixture.reset(new TFirebirdFixture);
    QVERIFY2(fixture->createFromProjectScripts(), qPrintable(fixture->lastError()));
    // An empty G_USER is what gives the wizard its user page; the test with an existing user adds
    // its own row.
    QVERIFY(fixture->database().exec(QStringLiteral("DELETE FROM G_USER")).lastError().type() == QSqlError::NoError);
    session.reset(new TAppSession(false));
    // QSqlDatabase is a handle to a shared connection, so the wizard writes through the same
    // connection the tests query.
    session->mainDatabase() = fixture->database();
    TTaskResult r;
    QVERIFY2(programSettings()->loadFromDatabase(r, fixture->database()), qPrintable(r.text()));
    // Set after loadFromDatabase, so that values read from the database can't replace them.
    // SECURITY_LEVEL starts at 0 so that the 2 found after a finished wizard must come from the
    // wizard.
    programSettings()->programRunOnce = false;
    programSettings()->databaseCloud = false;
    programSettings()->SECURITY_LEVEL = 0;
    programSettings()->modified = false;
    // A file left by an earlier test would spoil the check that a failed run writes none.
    QFile::remove(programSettings()->iniFileAbsolutePath());
}

void TestSetupWizard::cleanup()
{
    setMessageBoxHook({});
    programSettings()->databaseCloud = false;
    // The session holds a handle to the fixture's connection, so it goes before the fixture.
    session.reset();
    fixture.reset();
}

int TestSetupWizard::userCount() const
{
    return queryRows(fixture->database(), QStringLiteral("SELECT COUNT(*) FROM G_USER")).value(0).toInt();
}

// The first password is fixed at "secret12", so passing the same text as password2 gives a
// matching pair and anything else a mismatch. The lookups aren't checked for null: call this only
// on a wizard that has its user page.
void TestSetupWizard::typeUser(TSetupWizard &wizard, const QString &password2)
{
    wizard.findChild<QLineEdit *>("leLoginName")->setText(QStringLiteral("ADMIN"));
    wizard.findChild<QLineEdit *>("leFirstName")->setText(QStringLiteral("ADA"));
    wizard.findChild<QLineEdit *>("leLastName")->setText(QStringLiteral("LOVE"));
    wizard.findChild<QLineEdit *>("lePassword")->setText(QStringLiteral("secret12"));
    wizard.findChild<QLineEdit *>("lePassword2")->setText(password2);
    wizard.findChild<QRadioButton *>("rbAlto")->setChecked(true);
}

void TestSetupWizard::cloudShowsOnlySound()
{
    // Must be set before the wizard is constructed, since its page list is already settled when
    // the constructor returns.
    programSettings()->databaseCloud = true;
    TSetupWizard wizard(session.get());
    QCOMPARE(wizard.pageIds().size(), 1);
    QCOMPARE(wizard.page(wizard.pageIds().first())->objectName(), QStringLiteral("wizardPageSound"));
    wizard.show();
    wizard.accept();
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QVERIFY(programSettings()->programRunOnce);
    QCOMPARE(userCount(), 0);
    // The picture is saved beside the test executable; a failed save fails the test.
    QVERIFY(wizard.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/setupwizard-sound.png")));
}

// The sound page is the sound settings' own: the card's outputs, the stored
// one found whatever its letter case, the devices opened, and Test Speakers
// playing on the chosen output.
void TestSetupWizard::soundPageTestsTheChosenDevice()
{
    programSettings()->databaseCloud = true;
    programSettings()->wave_output_device = QStringLiteral("headphones");
    TSetupWizard wizard(session.get());
    auto *options = wizard.findChild<TSettingsWaveOptions *>(QStringLiteral("settingsWaveOptions"));
    QVERIFY(options);
    QCOMPARE(options->deviceList()->count(), 2);
    QCOMPARE(options->deviceList()->currentText(), QStringLiteral("Headphones"));
    // Building the page also rewrites the setting in the card's spelling: "headphones" becomes
    // "Headphones".
    QCOMPARE(programSettings()->wave_output_device, QStringLiteral("Headphones"));
    // The wizard hasn't been shown yet, so isVisible would be false for every widget on it;
    // isHidden tells whether the page itself hid one.
    QVERIFY(!options->testButton()->isHidden());
    QVERIFY(!options->slider()->isHidden());
    QVERIFY(options->autoSwitchBox()->isHidden());
    QVERIFY(TAudioSystem::instance()->devicesInUse());
    // A larger count after the click proves that the click opened a new backend; the last one must
    // then have received sound data.
    const int backends = wave.outputBackends.size();
    options->testButton()->click();
    TWaveOutput *playing = TAudioSystem::instance()->currentWaveOutput();
    QVERIFY(playing);
    QCOMPARE(playing->name(), QStringLiteral("Headphones"));
    QVERIFY(wave.outputBackends.size() > backends);
    QVERIFY(!wave.outputBackends.last()->written.isEmpty());
    TAudioSystem::instance()->stopAll();
    // another device chosen on the page
    options->deviceList()->setCurrentIndex(0);
    // The setting follows the combo box at once, before the wizard is accepted.
    QCOMPARE(programSettings()->wave_output_device, QStringLiteral("Speakers"));
    options->testButton()->click();
    QCOMPARE(TAudioSystem::instance()->currentWaveOutput()->name(), QStringLiteral("Speakers"));
    TAudioSystem::instance()->stopAll();
    wizard.show();
    QVERIFY(wizard.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/setupwizard-soundpage.png")));
    wizard.accept();
    // init doesn't reset this field itself, so the chosen device is cleared here for the tests
    // that follow.
    programSettings()->wave_output_device.clear();
}

void TestSetupWizard::existingUsersRemoveTheUserPage()
{
    TUser existing;
    existing.LOGIN_NAME = QStringLiteral("T");
    TTaskResult r;
    // The user has to exist before the wizard is built, as the user page is left out during
    // construction.
    QVERIFY(existing.createNew(r, fixture->database()));
    TSetupWizard wizard(session.get());
    QVERIFY(!wizard.hasUserPage());
    QVERIFY(wizard.hasLanguagePage());
    wizard.show();
    QVERIFY(wizard.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/setupwizard-language.png")));
    wizard.accept();
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QCOMPARE(queryRows(fixture->database(), "SELECT SECURITY_LEVEL FROM G_SETTINGS").value(0), QStringLiteral("2"));
    QCOMPARE(userCount(), 1);
}

void TestSetupWizard::differingPasswordsKeepThePage()
{
    TSetupWizard wizard(session.get());
    QVERIFY(wizard.hasUserPage());
    wizard.show();
    wizard.next();
    wizard.next();
    // Two steps lead from the first page to the user page; the other tests that type a user rely
    // on the same count.
    QCOMPARE(wizard.currentPage()->objectName(), QStringLiteral("wizardPageUser"));
    typeUser(wizard, QStringLiteral("other"));
    // "secret12" against "other" is refused: one box, the wizard still open, no row in G_USER and
    // programRunOnce still false.
    wizard.accept();
    QVERIFY(wizard.isVisible());
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(userCount(), 0);
    QVERIFY(!programSettings()->programRunOnce);
    QVERIFY(wizard.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/setupwizard-user.png")));

    // a language change re-applies the user form's texts; what was typed stays
    auto *label = wizard.findChild<QLabel *>(QStringLiteral("lblLoginName"));
    QVERIFY(label);
    label->setText(QStringLiteral("old language"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event before it returns, so the label can be checked on the next
    // line.
    QCoreApplication::sendEvent(&wizard, &change);
    QCOMPARE(label->text(), QStringLiteral("User Name:"));
    QCOMPARE(wizard.findChild<QLineEdit *>("leLoginName")->text(), QStringLiteral("ADMIN"));
    QVERIFY(wizard.findChild<QRadioButton *>("rbAlto")->isChecked());
}

void TestSetupWizard::validUserBecomesSystemAdministrator()
{
    TSetupWizard wizard(session.get());
    wizard.show();
    wizard.next();
    wizard.next();
    typeUser(wizard, QStringLiteral("secret12"));
    wizard.accept();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('|')));
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    // The left join keeps a user without a secret in the result, so a missing password shows up as
    // a failed prefix check rather than as no row. Columns come back joined by "|", as in
    // "ADMIN|3|pbkdf2-sha256$...".
    const QStringList rows = queryRows(fixture->database(), "SELECT u.LOGIN_NAME, u.USER_ACCESS, s.PASS_WORD FROM G_USER u LEFT JOIN G_USER_SECRET s ON s.USER_NUM = u.USER_NUM");
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows.first().startsWith(QStringLiteral("ADMIN|3|pbkdf2-sha256$")), qPrintable(rows.first()));
    QVERIFY(!rows.first().contains(QStringLiteral("secret12")));
    QVERIFY(wizard.createdUserNum() > 0);
    // the school's system administrator: enabled for the programs, in the default class
    const QString num = QString::number(wizard.createdUserNum());
    // Sorted by APP_NUM, so the comparison with the fixed list doesn't depend on the order of
    // insertion.
    QCOMPARE(queryRows(fixture->database(), "SELECT APP_NUM FROM G_USER_APP WHERE USER_NUM = " + num + " ORDER BY 1"),
             QStringList({"1", "2"}));
    QCOMPARE(queryRows(fixture->database(), "SELECT CLASS_NUM FROM G_USER_CLASS WHERE USER_NUM = " + num),
             QStringList({"1"}));
    QVERIFY(programSettings()->programRunOnce);
    QCOMPARE(queryRows(fixture->database(), "SELECT SECURITY_LEVEL FROM G_SETTINGS").value(0), QStringLiteral("2"));
}

void TestSetupWizard::failedCreationLeavesRunOnceFalse()
{
    TSetupWizard wizard(session.get());
    wizard.show();
    wizard.next();
    wizard.next();
    typeUser(wizard, QStringLiteral("secret12"));
    // the connection goes away under the wizard
    session->mainDatabase() = QSqlDatabase();
    // The typed user is valid, so the wizard gets past its own checks and fails only when it
    // saves.
    fixture->database().close();
    wizard.accept();
    // The database failure ends in a fatal box that asks the program to quit; that is used up
    // here, before the next test.
    drainQuit();
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
    QVERIFY(!boxes.isEmpty());
    QVERIFY2(boxes.first().startsWith(QStringLiteral("Sorry.  We couldn't save your user details due to a database problem.")),
             qPrintable(boxes.first()));
    QVERIFY(!programSettings()->programRunOnce);
    QVERIFY(!QFile::exists(programSettings()->iniFileAbsolutePath()));
}

void TestSetupWizard::unwritableSettingsFile()
{
    programSettings()->databaseCloud = true;
    // A folder at the ini file's path can't be opened as a file for writing, whatever rights the
    // test runs with. Cloud mode leaves only the sound page, so no user has to be typed to reach
    // the write.
    QDir().mkpath(programSettings()->iniFileAbsolutePath());
    TSetupWizard wizard(session.get());
    wizard.show();
    wizard.accept();
    drainQuit();
    // Removed before the checks, because a failing check returns at once and would leave the
    // folder for later tests, and init's QFile::remove doesn't delete folders.
    QDir().rmdir(programSettings()->iniFileAbsolutePath());
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QStringLiteral(
                 "Sorry.  We couldn't save your settings due to a problem writing to your ini file.\nNote that you need "
                 "to be logged into your computer as an Administrator when you run Selvane for the first time.")),
             qPrintable(boxes.first()));
    QVERIFY(!programSettings()->programRunOnce);
}

QTEST_MAIN(TestSetupWizard)
#include "tst_setupwizard.moc"
