#include <QtTest>
#include <QPushButton>
#include <QSignalSpy>

#include "app/mainpagesettings.h"
#include "app/mainpagesettingsmenu.h"
#include "app/useractions.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "users/user.h"
#include "widgets/forms.h"

class TestSettingsPage : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void visibility_data();
    void visibility();
    void requests();
    void updateCheck();
    void picture();

private:
    void logIn(TAppSession &session, int security, int access, bool cloud);
};

void TestSettingsPage::cleanup()
{
    programSettings()->SECURITY_LEVEL = 0;
    programSettings()->databaseCloud = false;
    userActionDialogs().checkUpdate = nullptr;
    setMessageBoxHook({});
}

void TestSettingsPage::logIn(TAppSession &session, int security, int access, bool cloud)
{
    programSettings()->SECURITY_LEVEL = security;
    programSettings()->databaseCloud = cloud;
    TUser user;
    user.USER_NUM = 1000001;
    user.USER_ACCESS = access;
    session.setCurrentUser(user, false);
}

void TestSettingsPage::visibility_data()
{
    QTest::addColumn<int>("security");
    QTest::addColumn<int>("access");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("entries");
    const QStringList allButtons{"btnNetwork", "btnSecurity", "btnUserSettings", "btnSound", "btnMicSetup",
                                 "btnLanguage", "btnAbout", "btnCheckUpdate", "btnChangeDetails"};
    QTest::newRow("no security, student") << 0 << 0 << false << allButtons
        << QStringList{"Security", "Users and Passwords", "Scoring", "Sound", "Microphone", "Language",
                       "Check for update", "Change your details", "About"};
    QTest::newRow("student, local") << 2 << 0 << false << QStringList{"btnAbout", "btnChangeDetails"}
        << QStringList{"Microphone", "Change your details", "About"};
    QTest::newRow("student, cloud") << 2 << 0 << true
        << QStringList{"btnSound", "btnMicSetup", "btnLanguage", "btnAbout", "btnCheckUpdate", "btnChangeDetails"}
        << QStringList{"Sound", "Microphone", "Check for update", "Change your details", "About"};
    // the page's rule concerns students only; the menu keeps the school's forms for administrators
    QTest::newRow("teacher, local") << 2 << 1 << false << allButtons
        << QStringList{"Microphone", "Change your details", "About"};
    QTest::newRow("teacher, cloud") << 2 << 1 << true << allButtons
        << QStringList{"Sound", "Microphone", "Check for update", "Change your details", "About"};
    // one user logged in automatically, whoever it is, keeps the way to the school's forms
    QTest::newRow("automatic student, local") << 3 << 0 << false << allButtons
        << QStringList{"Security", "Users and Passwords", "Scoring", "Sound", "Microphone", "Language",
                       "Check for update", "Change your details", "About"};
    QTest::newRow("automatic teacher, local") << 3 << 1 << false << allButtons
        << QStringList{"Security", "Users and Passwords", "Scoring", "Sound", "Microphone", "Language",
                       "Check for update", "Change your details", "About"};
    QTest::newRow("administrator, local") << 2 << 2 << false << allButtons
        << QStringList{"Security", "Users and Passwords", "Scoring", "Sound", "Microphone", "Language",
                       "Check for update", "Change your details", "About"};
}

void TestSettingsPage::visibility()
{
    QFETCH(int, security);
    QFETCH(int, access);
    QFETCH(bool, cloud);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, entries);
    TAppSession session(false);
    logIn(session, security, access, cloud);
    QWidget host;
    TMainPageSettings page(43, &session, &host);
    host.show();
    QStringList shown;
    for (QPushButton *b : page.findChildren<QPushButton *>())
        if (b->isVisible())
            shown << b->objectName();
    QCOMPARE(shown, buttons);

    TMainPageSettingsMenu menu(&session, &host);
    menu.updateVisibility();
    QStringList visible;
    for (QAction *a : menu.actions())
        if (!a->isSeparator() && a->isVisible())
            visible << a->text();
    QCOMPARE(visible, entries);
    QVERIFY(menu.hasEntries());
}

void TestSettingsPage::requests()
{
    TAppSession session(false);
    logIn(session, 0, 0, false);
    TMainPageSettings page(43, &session);
    page.show();
    QSignalSpy pageSpy(&page, &TAdminPage::showAdmin);
    QTest::mouseClick(page.findChild<QPushButton *>("btnUserSettings"), Qt::LeftButton);
    QTest::mouseClick(page.findChild<QPushButton *>("btnChangeDetails"), Qt::LeftButton);
    QTest::mouseClick(page.findChild<QPushButton *>("btnMicSetup"), Qt::LeftButton);
    QCOMPARE(pageSpy.count(), 3);
    QCOMPARE(pageSpy.at(0), (QList<QVariant>{10, qulonglong(1), 0}));
    QCOMPARE(pageSpy.at(1), (QList<QVariant>{70, qulonglong(0), 0}));
    QCOMPARE(pageSpy.at(2), (QList<QVariant>{75, qulonglong(0), 0}));

    QWidget host;
    TMainPageSettingsMenu menu(&session, &host);
    QSignalSpy menuSpy(&menu, &TMainPageSettingsMenu::showAdmin);
    menu.actionTriggered(menu.entry("Scoring"));
    menu.actionTriggered(menu.entry("Users and Passwords"));
    menu.actionTriggered(nullptr);
    QAction stranger(QStringLiteral("Scoring"));
    menu.actionTriggered(&stranger);
    QCOMPARE(menuSpy.count(), 2);
    QCOMPARE(menuSpy.at(0), (QList<QVariant>{14, qulonglong(1), 0}));
    QCOMPARE(menuSpy.at(1), (QList<QVariant>{10, qulonglong(1), 0}));
}

void TestSettingsPage::updateCheck()
{
    TAppSession session(false);
    logIn(session, 0, 0, false);
    QStringList boxes;
    setMessageBoxHook([&boxes](const TMessageBoxRecord &r) {
        boxes << r.text;
        return QMessageBox::Ok;
    });
    TMainPageSettings page(43, &session);
    QWidget host;
    TMainPageSettingsMenu menu(&session, &host);
    QSignalSpy pageSpy(&page, &TAdminPage::showAdmin);
    QSignalSpy menuSpy(&menu, &TMainPageSettingsMenu::showAdmin);

    // without an update check the program says so
    page.findChild<QPushButton *>("btnCheckUpdate")->click();
    QCOMPARE(boxes, QStringList{userActionUnavailableText()});

    // a cancelled fetch or a closed dialog asks for nothing; choosing the update asks for form 78
    bool choose = false;
    int checks = 0;
    userActionDialogs().checkUpdate = [&](QWidget *) { ++checks; return choose; };
    page.findChild<QPushButton *>("btnCheckUpdate")->click();
    menu.actionTriggered(menu.entry("Check for update"));
    QCOMPARE(checks, 2);
    QCOMPARE(pageSpy.count(), 0);
    QCOMPARE(menuSpy.count(), 0);
    choose = true;
    page.findChild<QPushButton *>("btnCheckUpdate")->click();
    menu.actionTriggered(menu.entry("Check for update"));
    QCOMPARE(pageSpy.count(), 1);
    QCOMPARE(pageSpy.at(0), (QList<QVariant>{78, qulonglong(0), 0}));
    QCOMPARE(menuSpy.count(), 1);
    QCOMPARE(menuSpy.at(0), (QList<QVariant>{78, qulonglong(0), 0}));
    QCOMPARE(boxes.size(), 1);
}

void TestSettingsPage::picture()
{
    TAppSession session(false);
    logIn(session, 0, 0, false);
    TMainPageSettings page(43, &session);
    page.resize(500, 320);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(page.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/settingspage.png")));
}

QTEST_MAIN(TestSettingsPage)
#include "tst_settingspage.moc"
