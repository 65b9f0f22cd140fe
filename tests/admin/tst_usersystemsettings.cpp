/*
 * Runs the user options page against a Firebird database built from the project's scripts, working
 * its boxes as a person would and then reading G_SETTINGS back. The database is made once. Before
 * each test the session gets it again, a fresh login at level 3 and an empty list of message
 * boxes. The page is filled from the settings object of the whole process, which outlives a test,
 * so a test that changes a value other tests lean on puts it back. Ticks and numbers are mostly
 * saved by canLeave(), so a test reads the table after that call.
 */
#include <QtTest>
#include <QWindow>
#include <QCheckBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>

#include "admin/adminformgeneric.h"
#include "admin/usersystemsettings.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "users/user.h"
#include "widgets/forms.h"

class TestUserSystemSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void disallowingChangesLocksThreeBoxes();
    void lengthShownAndOnlyRaised();
    void passwordGroupsBySystemAdministrator_data();
    void passwordGroupsBySystemAdministrator();
    void unchangedSavesNothing();
    void loginNameBoxSavesAtOnce();
    void failingSaveKeepsThePage();
    void formIsADialogOverItsOwner();
    void picture();

private:
    void logIn(int access);
    TFirebirdFixture fixture;
    TAppSession session{false};
    // Texts the message box hook has caught since init(), so a test can demand one box or none.
    QStringList boxes;
};

void TestUserSystemSettings::initTestCase()
{
    // Qt Test runs no test function when initTestCase() fails, so a missing database shows up as
    // one failure here and not as one per test.
    QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
    TTaskResult r;
    QVERIFY2(programSettings()->loadFromDatabase(r, fixture.database()), qPrintable(r.text()));
}

void TestUserSystemSettings::init()
{
    boxes.clear();
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r.text;
        return QMessageBox::Ok;
    });
    // failingSaveKeepsThePage() swaps this handle for an invalid one. Setting it before each test
    // keeps a test that stopped halfway from spoiling the next.
    session.mainDatabase() = fixture.database();
    logIn(3);
}

// The hook holds a pointer to this test object, so it is dropped after each test.
void TestUserSystemSettings::cleanup() { setMessageBoxHook({}); }

void TestUserSystemSettings::logIn(int access)
{
    TUser user;
    user.USER_NUM = 1000001;
    user.USER_ACCESS = access;
    session.setCurrentUser(user, false);
}

void TestUserSystemSettings::disallowingChangesLocksThreeBoxes()
{
    TProgramSettings *s = programSettings();
    // The page shows what this object holds, so the boxes are ticked here and not in the table.
    s->USER_CHANGE_DETAILS = s->USER_CHANGE_DETAILS_CLASS = s->USER_CAN_CHANGE_NAME = true;
    s->USER_CAN_CHANGE_EMAIL = s->USER_CAN_CHANGE_INSTRUMENT = true;
    TUserSystemSettings page(10, &session);
    page.show();
    auto *allow = page.findChild<QCheckBox *>("allowUserChanges");
    // The click lands near the left edge, on the box's mark. A check box ignores clicks to the
    // right of its text, where the middle of a wide one may lie.
    QTest::mouseClick(allow, Qt::LeftButton, {}, QPoint(5, allow->height() / 2));
    QVERIFY(!allow->isChecked());
    for (const char *name : {"allowUserChangesClass", "user_can_change_name", "user_can_change_email"}) {
        auto *b = page.findChild<QCheckBox *>(name);
        QVERIFY2(!b->isChecked() && !b->isEnabled(), name);
    }
    // The instrument box is the counterpart: it must keep both its tick and its use when the
    // others are locked.
    auto *instrument = page.findChild<QCheckBox *>("user_can_change_instrument");
    QVERIFY(instrument->isChecked() && instrument->isEnabled());
    QVERIFY(page.canLeave());
    QVERIFY(!s->USER_CHANGE_DETAILS && !s->USER_CAN_CHANGE_NAME && s->USER_CAN_CHANGE_INSTRUMENT);
    // queryRows() joins a row's columns with a bar, so two cleared flags read "0|0".
    QCOMPARE(queryRows(fixture.database(), "SELECT USER_CHANGE_DETAILS, USER_CAN_CHANGE_NAME FROM G_SETTINGS").value(0),
             QStringLiteral("0|0"));
    s->USER_CHANGE_DETAILS = s->USER_CHANGE_DETAILS_CLASS = s->USER_CAN_CHANGE_NAME = s->USER_CAN_CHANGE_EMAIL = true;
}

void TestUserSystemSettings::lengthShownAndOnlyRaised()
{
    programSettings()->PWS_LENGTH = 6;
    TUserSystemSettings page(10, &session);
    page.show();
    auto *length = page.findChild<QSpinBox *>("sbPasswordLength");
    QCOMPARE(length->value(), 6);
    QCOMPARE(length->minimum(), 6);
    // stepping down stops at the current minimum
    length->setFocus();
    QTest::keyClick(length, Qt::Key_Down);
    QCOMPARE(length->value(), 6);
    // Two steps up from 6 give 8, which is then expected in the settings, in the table and as the
    // minimum of a new page.
    QTest::keyClick(length, Qt::Key_Up);
    QTest::keyClick(length, Qt::Key_Up);
    QCOMPARE(length->value(), 8);
    QVERIFY(page.canLeave());
    QCOMPARE(programSettings()->PWS_LENGTH, 8);
    QCOMPARE(queryRows(fixture.database(), "SELECT PWS_LENGTH FROM G_SETTINGS").value(0), QStringLiteral("8"));
    // the page opened again starts at the raised rule
    TUserSystemSettings again(10, &session);
    QCOMPARE(again.findChild<QSpinBox *>("sbPasswordLength")->minimum(), 8);
    // Back to 6 in memory, where later pages read it; the table keeps 8.
    programSettings()->PWS_LENGTH = 6;
}

void TestUserSystemSettings::passwordGroupsBySystemAdministrator_data()
{
    QTest::addColumn<int>("access");
    QTest::newRow("teacher") << 1;
    QTest::newRow("administrator") << 2;
    QTest::newRow("system administrator") << 3;
}

void TestUserSystemSettings::passwordGroupsBySystemAdministrator()
{
    QFETCH(int, access);
    // Replaces the level 3 login made by init(). It comes before the page is built, so the page
    // sees the row's level from its start.
    logIn(access);
    TUserSystemSettings page(10, &session);
    QCOMPARE(page.findChild<QGroupBox *>("grpPasswords")->isEnabled(), access == 3);
    QCOMPARE(page.findChild<QGroupBox *>("grpPasswordStrength")->isEnabled(), access == 3);
    // This box stays locked at level 3 too, unlike the groups.
    QVERIFY(!page.findChild<QCheckBox *>("cbPasswordSysAdmin")->isEnabled());
}

void TestUserSystemSettings::unchangedSavesNothing()
{
    // The row is changed behind the settings object's back. Had canLeave() written the object's
    // own length, the 17 would be gone.
    QVERIFY(fixture.database().exec("UPDATE G_SETTINGS SET PWS_LENGTH = 17").isActive());
    TUserSystemSettings page(10, &session);
    QVERIFY(page.canLeave());
    QCOMPARE(queryRows(fixture.database(), "SELECT PWS_LENGTH FROM G_SETTINGS").value(0), QStringLiteral("17"));
    QVERIFY(boxes.isEmpty());
}

void TestUserSystemSettings::loginNameBoxSavesAtOnce()
{
    programSettings()->FORMS_ONLY_LOGIN_NAME = false;
    TUserSystemSettings page(10, &session);
    page.show();
    // The spy has to exist before the click, because the signal comes during it. No canLeave()
    // follows: the click alone must write the row.
    QSignalSpy reloaded(&session, &TAppSession::usersReloaded);
    auto *only = page.findChild<QCheckBox *>("onlyLoginName");
    QTest::mouseClick(only, Qt::LeftButton, {}, QPoint(5, only->height() / 2));
    QCOMPARE(reloaded.count(), 1);
    QCOMPARE(reloaded.at(0).at(0).toInt(), 0);
    QVERIFY(programSettings()->FORMS_ONLY_LOGIN_NAME);
    QCOMPARE(queryRows(fixture.database(), "SELECT FORMS_ONLY_LOGIN_NAME FROM G_SETTINGS").value(0), QStringLiteral("1"));
}

void TestUserSystemSettings::failingSaveKeepsThePage()
{
    TUserSystemSettings page(10, &session);
    auto *numbers = page.findChild<QCheckBox *>("cbPasswordNumbers");
    // Turned from whatever it was, so there is surely something to save.
    numbers->setChecked(!numbers->isChecked());
    // A default QSqlDatabase is invalid, so the write fails.
    session.mainDatabase() = QSqlDatabase();
    QVERIFY(!page.canLeave());
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().startsWith(QStringLiteral("We couldn't save options details.")));
    // the value the settings took is still to be written: the next try writes it
    session.mainDatabase() = fixture.database();
    QVERIFY(page.canLeave());
    QCOMPARE(queryRows(fixture.database(), "SELECT PWS_NUMBERS FROM G_SETTINGS").value(0),
             QString::number(int(numbers->isChecked())));
    // Still the one box from the first try: the second save succeeded without a word.
    QCOMPARE(boxes.size(), 1);
}

void TestUserSystemSettings::formIsADialogOverItsOwner()
{
    // the program gives its main window as the owner: the form stands over it
    // as a window of its own, with a title bar and its close button
    QWidget owner;
    owner.resize(800, 600);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    TAdminForm *form = showUserSystemSettings(10, &session, &owner);
    QCOMPARE(form->parentWidget(), &owner);
    QVERIFY(form->isWindow());
    QCOMPARE(form->windowType(), Qt::Dialog);
    QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // The native window handles exist once the windows have been shown, so this is asked last.
    QCOMPARE(form->windowHandle()->transientParent(), owner.windowHandle());
    QVERIFY(form->close());
    // The form must survive its own close(), since it is deleted here.
    delete form;
}

void TestUserSystemSettings::picture()
{
    TAdminForm *form = showUserSystemSettings(10, &session, nullptr);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QVERIFY(form->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/usersystemsettings.png")));
    delete form;
}

QTEST_MAIN(TestUserSystemSettings)
#include "tst_usersystemsettings.moc"
