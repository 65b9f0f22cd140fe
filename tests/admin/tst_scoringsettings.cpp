/*
 * Tests the scoring settings page against a Firebird database built once from the project scripts.
 * The tests change the shared settings object or the page's buttons, call canLeave(), which saves
 * pending changes, then compare the settings object, the stored row and the captured message
 * boxes. The settings object and the database live on from one test to the next, so tests that
 * depend on a starting value set it before they build the page.
 */
#include <QtTest>
#include <QWindow>
#include <QCheckBox>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>

#include "admin/adminformgeneric.h"
#include "admin/scoringsettings.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "widgets/forms.h"

class TestScoringSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void unchangedWritesNothing();
    void displayChangeSavesTheRow();
    void noCheckedButtonKeepsTheDisplay();
    void failingSaveKeepsThePage();
    void formIsADialogOverItsOwner();
    void picture();

private:
    QString storedRow() const;
    TFirebirdFixture fixture;
    TAppSession session{false};
    QStringList boxes;
};

void TestScoringSettings::initTestCase()
{
    // A failure here or in the settings load makes Qt Test skip the test functions, since none can
    // work without the database.
    QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
    session.mainDatabase() = fixture.database();
    TTaskResult r;
    QVERIFY2(programSettings()->loadFromDatabase(r, fixture.database()), qPrintable(r.text()));
}

void TestScoringSettings::init()
{
    boxes.clear();
    // The hook answers Ok at once, so no modal box blocks the run, and keeps the text for the
    // tests to check.
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r.text;
        return QMessageBox::Ok;
    });
    // failingSaveKeepsThePage empties this connection, and a failed check there returns before its
    // own restore, so it is set again before each test.
    session.mainDatabase() = fixture.database();
}

void TestScoringSettings::cleanup() { setMessageBoxHook({}); }

QString TestScoringSettings::storedRow() const
{
    // SCORE_DISPLAY comes first so that tests can check it with startsWith; the bar after the
    // number keeps 7 from matching 70.
    return queryRows(fixture.database(),
                     QStringLiteral("SELECT SCORE_DISPLAY, SCORE_RETRY_WRONG, SCORE_CONTENT_PER_NOTE FROM G_SETTINGS"))
        .join(QLatin1Char(';'));
}

void TestScoringSettings::unchangedWritesNothing()
{
    // a stored value the settings object does not hold shows whether the row was written
    QVERIFY(fixture.database().exec(QStringLiteral("UPDATE G_SETTINGS SET SCORE_DISPLAY = 7")).lastError().type()
            == QSqlError::NoError);
    TScoringSystemSettings page(14, &session);
    QVERIFY(page.canLeave());
    QVERIFY2(storedRow().startsWith(QStringLiteral("7|")), qPrintable(storedRow()));
    QVERIFY(boxes.isEmpty());
}

void TestScoringSettings::displayChangeSavesTheRow()
{
    programSettings()->SCORE_DISPLAY = 2;
    TScoringSystemSettings page(14, &session);
    page.show();
    auto *first = page.findChild<QRadioButton *>(QStringLiteral("rbScoreDisplayQuestion"));
    QVERIFY(first && !first->isChecked());
    // The click lands near the left edge because a button can be wider than its text, and its
    // centre may then miss the clickable part.
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(5, first->height() / 2));
    QVERIFY(first->isChecked());
    QVERIFY(page.canLeave());
    QCOMPARE(programSettings()->SCORE_DISPLAY, 0);
    QVERIFY2(storedRow().startsWith(QStringLiteral("0|")), qPrintable(storedRow()));
    // the boxes alone save too
    auto *retry = page.findChild<QCheckBox *>(QStringLiteral("score_retry_wrong"));
    // Read after the first save, so the second canLeave() has only this box to write.
    const bool before = retry->isChecked();
    QTest::mouseClick(retry, Qt::LeftButton, {}, QPoint(5, retry->height() / 2));
    QVERIFY(page.canLeave());
    QCOMPARE(programSettings()->SCORE_RETRY_WRONG, !before);
    QVERIFY(boxes.isEmpty());
}

void TestScoringSettings::noCheckedButtonKeepsTheDisplay()
{
    // No button stands for 5, so the page opens with none checked and leaving must not replace the
    // value.
    programSettings()->SCORE_DISPLAY = 5;
    TScoringSystemSettings page(14, &session);
    for (QRadioButton *b : page.findChildren<QRadioButton *>())
        QVERIFY(!b->isChecked());
    QVERIFY(page.canLeave());
    QCOMPARE(programSettings()->SCORE_DISPLAY, 5);
    programSettings()->SCORE_DISPLAY = 2;
}

void TestScoringSettings::failingSaveKeepsThePage()
{
    programSettings()->SCORE_DISPLAY = 2;
    TScoringSystemSettings page(14, &session);
    page.findChild<QRadioButton *>(QStringLiteral("rbScoreDisplayQuestionDetailedFull"))->setChecked(true);
    // A default-constructed QSqlDatabase is invalid, so the save fails, while the fixture keeps
    // its own connection for storedRow().
    session.mainDatabase() = QSqlDatabase();
    QVERIFY(!page.canLeave());
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QStringLiteral("We couldn't save options details.")), qPrintable(boxes.first()));
    // The settings object already holds 1 although the write failed, so comparing the page with it
    // would no longer show a change.
    QCOMPARE(programSettings()->SCORE_DISPLAY, 1);
    // the value the settings took is still to be written: the next try writes it
    session.mainDatabase() = fixture.database();
    QVERIFY(page.canLeave());
    QVERIFY2(storedRow().startsWith(QStringLiteral("1|")), qPrintable(storedRow()));
    // Still one box: the successful second try adds no message.
    QCOMPARE(boxes.size(), 1);
}

void TestScoringSettings::formIsADialogOverItsOwner()
{
    // the program gives its main window as the owner: the form stands over it
    // as a window of its own, with a title bar and its close button
    QWidget owner;
    owner.resize(800, 600);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    TAdminForm *form = showScoringSystemSettings(14, &session, &owner);
    QCOMPARE(form->parentWidget(), &owner);
    QVERIFY(form->isWindow());
    QCOMPARE(form->windowType(), Qt::Dialog);
    QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Window handles exist only once the native windows are created, so both widgets are shown
    // before this check.
    QCOMPARE(form->windowHandle()->transientParent(), owner.windowHandle());
    QVERIFY(form->close());
    // Deleting the child takes it off the owner's list, so the owner does not delete it again at
    // the end of the scope.
    delete form;
}

void TestScoringSettings::picture()
{
    // Without an owner nothing else frees the form, so the test deletes it.
    TAdminForm *form = showScoringSystemSettings(14, &session, nullptr);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Only the saving is checked; the image lands beside the test program and is not compared with
    // another.
    QVERIFY(form->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/scoringsettings.png")));
    delete form;
}

QTEST_MAIN(TestScoringSettings)
#include "tst_scoringsettings.moc"
