/*
 * Runs the change-details dialog on a Firebird database that initTestCase builds from the
 * project's scripts, with one user created in it. Each test opens its own dialog for that user's
 * number, closes it in some way, and then reads the stored row to see whether anything was
 * written. Message boxes are taken by a hook and collected as text, so a test can check how many
 * came up. The tests share the database and run in declaration order, so a changed name stays for
 * the tests after it.
 */
#include <QtTest>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlDatabase>

#include "app/changedetails.h"
#include "database/dbconnections.h"
#include "resources/resources.h"
#include "settings/programsettings.h"
#include "tests/support/clippedtexts.h"
#include "tests/support/firebirdfixture.h"
#include "users/edituser.h"
#include "users/user.h"
#include "users/userlist.h"
#include "widgets/forms.h"

class TestChangeDetails : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void unchangedCloseSavesNothing();
    void changedNameIsSaved();
    void invalidInputKeepsTheDialog();
    void failedReadClosesWithoutValidation();
    void fitsTheScreen();

private:
    QString userRow() const;
    TFirebirdFixture fixture;
    int userNum = 0;
    QStringList boxes;
};

void TestChangeDetails::initTestCase()
{
    initProgramResources();
    QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
    QSqlDatabase db = TFirebirdFixture::openFile(TDatabase::mainConnectionName(), fixture.databasePath());
    QVERIFY(db.isOpen());
    TUser u;
    u.LOGIN_NAME = QStringLiteral("ANNA");
    u.FIRST_NAME = QStringLiteral("ANNA");
    u.LAST_NAME = QStringLiteral("BERG");
    u.USER_ACCESS = 1;
    u.setPassword(QStringLiteral("secret1"));
    TTaskResult r;
    QVERIFY2(u.createNew(r, db), qPrintable(r.text()));
    // The number exists only once createNew has stored the user. The dialogs and userRow() look
    // the user up by it.
    userNum = u.USER_NUM;
    programSettings()->USER_CHANGE_DETAILS = true;
    programSettings()->USER_CAN_CHANGE_NAME = true;
}

void TestChangeDetails::init()
{
    boxes.clear();
    // The hook answers Ok itself, so a message box cannot stop the run waiting for a click.
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r.text;
        return QMessageBox::Ok;
    });
}

// The hook holds a pointer to this object, so an empty one replaces it after each test.
void TestChangeDetails::cleanup() { setMessageBoxHook({}); }

QString TestChangeDetails::userRow() const
{
    // The left join keeps the user's row even when no secret is stored. The columns come back as
    // one text parted by "|", as in ANNE|BERG|pbkdf2-sha256$...
    const QStringList rows = queryRows(QSqlDatabase::database(TDatabase::mainConnectionName()),
                                       QStringLiteral("SELECT u.FIRST_NAME, u.LAST_NAME, s.PASS_WORD FROM G_USER u "
                                                      "LEFT JOIN G_USER_SECRET s ON s.USER_NUM = u.USER_NUM WHERE u.USER_NUM = %1")
                                           .arg(userNum));
    // value(0) gives an empty string when the user is not found, where first() would fail on an
    // empty list.
    return rows.value(0);
}

void TestChangeDetails::unchangedCloseSavesNothing()
{
    const QString before = userRow();
    TfrmChangeDetails dialog(userNum);
    QVERIFY(dialog.userLoaded());
    dialog.show();
    QVERIFY(dialog.close());
    QCOMPARE(userRow(), before);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('|')));
}

void TestChangeDetails::changedNameIsSaved()
{
    TfrmChangeDetails dialog(userNum);
    dialog.show();
    auto *first = dialog.findChild<QLineEdit *>(QStringLiteral("leFirstName"));
    QVERIFY(first && first->isEnabled());
    first->setText(QStringLiteral("Anne"));
    QVERIFY(dialog.close());
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('|')));
    // "Anne" was typed and ANNE is expected, so the name is stored in capitals. The third column
    // must still be a password hash after the save.
    QVERIFY2(userRow().startsWith(QStringLiteral("ANNE|BERG|pbkdf2-sha256$")), qPrintable(userRow()));
    QVERIFY(!userRow().contains(QStringLiteral("secret1")));
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/changedetails.png");
    dialog.show();
    QVERIFY(dialog.grab().save(path));
    dialog.hide();
}

void TestChangeDetails::invalidInputKeepsTheDialog()
{
    TfrmChangeDetails dialog(userNum);
    dialog.show();
    auto *login = dialog.findChild<QLineEdit *>(QStringLiteral("leLoginName"));
    QVERIFY(login);
    const QString before = userRow();
    login->setText(QString());
    QVERIFY(!dialog.close());
    QVERIFY(dialog.isVisible());
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(userRow(), before);
}

void TestChangeDetails::failedReadClosesWithoutValidation()
{
    // No user has this number, so the box comes from the constructor, before the dialog is shown.
    TfrmChangeDetails dialog(987654);
    QVERIFY(!dialog.userLoaded());
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.first().startsWith(QStringLiteral("We couldn't read your user details.")));
    dialog.show();
    // Escape and close() are separate ways out. The count of boxes staying at 1 shows that neither
    // of them validates the empty form.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(boxes.size(), 1);
    dialog.show();
    QVERIFY(dialog.close());
    QCOMPARE(boxes.size(), 1);
}

void TestChangeDetails::fitsTheScreen()
{
    TfrmChangeDetails dialog(userNum);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect available = dialog.screen()->availableGeometry();
    // The minimum size wins over a small screen: with 700 available and a minimum of 760, a height
    // up to 760 passes.
    QVERIFY(dialog.width() <= qMax(available.width(), dialog.minimumWidth()));
    QVERIFY(dialog.height() <= qMax(available.height(), dialog.minimumHeight()));
    // The exact height is checked only where the screen has room for it and the minimum does not
    // exceed it.
    if (available.height() >= 830 && dialog.minimumHeight() <= 830)
        QCOMPARE(dialog.height(), 830);
    // the editor scrolls down only; nothing is cut off at the right
    auto *scroll = dialog.findChild<QScrollArea *>(QStringLiteral("editUserScroll"));
    QVERIFY(scroll);
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    const QStringList clipped = clippedTexts(&dialog);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    dialog.hide();
}

QTEST_MAIN(TestChangeDetails)
#include "tst_changedetails.moc"
