/*
 * Calls the slots behind the buttons and menu actions of the courses page and checks the messages,
 * the database rows and the courses held by the session. File dialogs, other dialogs, export and
 * import are replaced by static hooks of TAdminCoursesPage, so no window waits for a user and no
 * course file is read or written. A test makes a page, selects courses, lays out the answers for
 * the coming questions and then calls the slot by name. The hooks belong to the class and not to a
 * page: they stay from one test to the next, so a test that sets its own dialog runner puts the
 * rejecting one back.
 */
#include <QtTest>
#include <QAction>
#include <QLabel>
#include <QSpinBox>
#include <QSignalSpy>
#include <QStandardPaths>

#include "tests/admin/courses/coursesfixture.h"
#include "widgets/checkboxlist.h"
#include "widgets/combobox.h"

// Page, session, database, prepared answers and recorded boxes live in the fixture f. The members
// here record what the replaced file dialog and the replaced exporter were asked to do.
class TestCourseActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // chosenFile is not cleared here, so a test that gets as far as the file dialog sets it first.
    // databaseCloud is a setting of the whole program and would otherwise carry over from a test
    // that turned it on.
    void init() { f.reset(); dialogs.clear(); exported.clear(); programSettings()->databaseCloud = false; }
    void cleanup() { f.finish(); }
    void copyAsksYesFirst();
    void exportRefusals_data();
    void exportRefusals();
    void exportOffersSafeName();
    void clearFourCourses();
    void disableClassCoursesOnlyCourses();
    void failedImportReloads();
    void failedClassDeleteKeepsLinks();
    void resultsLimitAttempts();
    void courseWithResultsNotDeleted();
    void settingsCopiedOnlyWhenAccepted();
    void timeLimitsCopiedOnClose();

private:
    TCoursesPageFixture f;
    // One "title|start path" for each file dialog asked for; empty proves that an action stopped
    // before it.
    QStringList dialogs;
    QString chosenFile;
    // One "number file" for each call of the exporter.
    QStringList exported;
};

void TestCourseActions::initTestCase()
{
    programSettings()->setAppNum(1);
    QVERIFY2(f.create(), qPrintable(f.db.lastError()));
    // Rejects at once, as if the user had cancelled. Tests that need to act inside a dialog
    // replace this runner for a while.
    TAdminCoursesPage::setDialogRunner([](QDialog *) { return int(QDialog::Rejected); });
    TAdminCoursesPage::setFileDialog([this](QWidget *, const QString &title, const QString &start, const QString &, bool) {
        dialogs << title + QLatin1Char('|') + start;
        return chosenFile;
    });
    // Writes no file, just notes the course and the path. The same function stands in the first
    // two places of setExchangeFunctions().
    auto exporter = [this](const QSqlDatabase &, int num, const QString &file, const QSharedPointer<TTopicManager> &,
                           QWidget *) {
        exported << QStringLiteral("%1 %2").arg(num).arg(file);
        return QString();
    };
    // The import fails each time and hands back a text; failedImportReloads() expects that very
    // text in the error box.
    TAdminCoursesPage::setExchangeFunctions(exporter, exporter,
                                            [](const QString &, const QSqlDatabase &, int &newNum, QWidget *) {
                                                newNum = 0;
                                                return QStringLiteral("The file is not a course file.");
                                            },
                                            {});
}

// Copying destroys nothing, so Yes is the default button here, whereas clearing results has No.
void TestCourseActions::copyAsksYesFirst()
{
    f.makePage(ADMIN_COURSE_COURSE);
    f.select({1000002});
    f.answers = {QMessageBox::Yes};
    QMetaObject::invokeMethod(f.page.get(), "on_btnCopyCourse_clicked");
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes.first().defaultButton, QMessageBox::Yes);
    // The copy becomes the current course, and that is how the test learns its number. It must
    // differ from the source and lie at 1000000 or above, as the custom courses do.
    const int copy = f.page->currentCourseNum();
    QVERIFY(copy >= 1000000 && copy != 1000002);
    QCOMPARE(f.rows(QStringLiteral("SELECT COURSE_NAME FROM G_COURSE WHERE COURSE_NUM = %1").arg(copy)).size(), 1);
}

void TestCourseActions::exportRefusals_data()
{
    // The first two rows take numbers below 1000000, which belong to supplied material. The cloud
    // row takes the custom course 1000002, so the cloud setting is the one reason left for a
    // refusal.
    QTest::addColumn<int>("pageId");
    QTest::addColumn<int>("courseNum");
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QString>("text");
    QTest::newRow("built-in test") << int(ADMIN_COURSE_TEST) << 800002 << false
                                   << "You cannot export any of the tests that are provided with the software, or by Korvun Software via an update.";
    QTest::newRow("built-in course") << int(ADMIN_COURSE_COURSE) << 800001 << false
                                     << "You cannot export any of the courses that are provided with the software, or by Korvun Software via an update.";
    QTest::newRow("cloud") << int(ADMIN_COURSE_COURSE) << 1000002 << true
                           << "Unfortunately you cannot currently export Courses from Selvane.  This feature will be enabled in a future update.";
}

void TestCourseActions::exportRefusals()
{
    QFETCH(int, pageId);
    QFETCH(int, courseNum);
    QFETCH(bool, cloud);
    QFETCH(QString, text);
    f.makePage(pageId);
    f.select({courseNum});
    // Turned on after the page is made and the course selected, so both still work on the local
    // database and just the export sees a cloud school. It is turned off again before the
    // comparisons, since a failing one leaves the method at once.
    programSettings()->databaseCloud = cloud;
    QMetaObject::invokeMethod(f.page.get(), "on_actionExportCourse_triggered");
    programSettings()->databaseCloud = false;
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes.first().text, text);
    // The refusal must come before a file is asked for, not after the user has chosen one.
    QVERIFY(dialogs.isEmpty());
    QVERIFY(exported.isEmpty());
}

void TestCourseActions::exportOffersSafeName()
{
    f.makePage(ADMIN_COURSE_COURSE);
    f.select({1000001});
    chosenFile = QStringLiteral("/tmp/out.xml");
    QMetaObject::invokeMethod(f.page.get(), "on_actionExportCourse_triggered");
    QCOMPARE(dialogs.size(), 1);
    // The record is the dialog's title, a bar and the proposed path. Its two ends are checked and
    // the folder between them is left open. The export then has to go to the file the dialog
    // returned, not to the proposed name.
    QVERIFY2(dialogs.first().startsWith(QStringLiteral("Export course|")), qPrintable(dialogs.first()));
    QVERIFY2(dialogs.first().endsWith(QStringLiteral("/course_Scales majorminor.xml")), qPrintable(dialogs.first()));
    QCOMPARE(exported, QStringList("1000001 /tmp/out.xml"));
}

void TestCourseActions::clearFourCourses()
{
    f.makePage(ADMIN_COURSE_COURSE);
    f.select({1000001, 1000002, 1000003, 1000004});
    // The signal stands for the clearing itself: none may come while the question is unconfirmed,
    // and after a Yes there must be a single one for the four courses, not one for each.
    QSignalSpy cleared(f.session.get(), &TAppSession::someResultsCleared);
    QMetaObject::invokeMethod(f.page.get(), "on_actionResClearCourseAll_triggered");
    QCOMPARE(f.boxes.size(), 1);
    QVERIFY(f.boxes.first().text.startsWith(QStringLiteral("Are you sure you wish to clear all the results for these 4 courses?")));
    QCOMPARE(f.boxes.first().defaultButton, QMessageBox::No);
    QCOMPARE(cleared.size(), 0);
    f.answers = {QMessageBox::Yes};
    QMetaObject::invokeMethod(f.page.get(), "on_actionResClearCourseAll_triggered");
    QCOMPARE(cleared.size(), 1);
}

void TestCourseActions::disableClassCoursesOnlyCourses()
{
    // Class 1 gets a link to a course and a link to the test 1000010. The full page lists both
    // kinds, yet the action may remove the course's link alone.
    f.exec(QStringLiteral("INSERT INTO G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) VALUES (1000002, 1)"));
    f.exec(QStringLiteral("INSERT INTO G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) VALUES (1000010, 1)"));
    f.makePage(ADMIN_COURSE_FULL);
    f.select({1000002});
    auto *classes = f.child<TCheckBoxList>("classList");
    QVERIFY(classes->isValueChecked(1));
    // The action takes its class from the current row of the list, not from the ticked rows, so
    // the row has to be made current first.
    classes->setCurrentRow(classes->rowOfValue(1));
    f.answers = {QMessageBox::Yes};
    QMetaObject::invokeMethod(f.page.get(), "on_actionDisableClassCourses_triggered");
    QCOMPARE(f.boxes.size(), 1);
    // Links of courses numbered below 1000000 are kept out of the comparison.
    QCOMPARE(f.rows(QStringLiteral("SELECT COURSE_NUM FROM G_COURSE_CLASS WHERE CLASS_NUM = 1 AND COURSE_NUM >= 1000000")),
             QStringList("1000010"));
    // The tick box and the courses in memory have to agree with the database after the action,
    // without a new page being made.
    QVERIFY(!classes->isValueChecked(1));
    QVERIFY(f.session->courses()->findNum(1000010)->classes.contains(1));
}

void TestCourseActions::failedImportReloads()
{
    f.makePage(ADMIN_COURSE_COURSE);
    f.select({1000003});
    chosenFile = QStringLiteral("/tmp/in.xml");
    f.answers = {QMessageBox::Yes};
    QMetaObject::invokeMethod(f.page.get(), "on_actionImportCourse_triggered");
    // First the question whether to import, then the error with the importer's own text. After the
    // failure the course selected before must be current again.
    QCOMPARE(f.boxes.size(), 2);
    QCOMPARE(f.boxes.first().defaultButton, QMessageBox::Yes);
    QCOMPARE(f.boxes.last().title, QStringLiteral("Import course"));
    QCOMPARE(f.boxes.last().text, QStringLiteral("The file is not a course file."));
    QCOMPARE(f.page->currentCourseNum(), 1000003);
}

void TestCourseActions::failedClassDeleteKeepsLinks()
{
    f.exec(QStringLiteral("INSERT INTO G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) VALUES (1000002, 1)"));
    f.exec(QStringLiteral("CREATE EXCEPTION E_TEST_LINKS_LOCKED 'Class links are locked'"));
    // Makes the database refuse each deletion of a class link, so the action fails after the user
    // has said Yes.
    f.exec(QStringLiteral("CREATE TRIGGER T_TEST_LINKS_LOCKED FOR G_COURSE_CLASS BEFORE DELETE AS BEGIN "
                          "EXCEPTION E_TEST_LINKS_LOCKED; END"));
    f.makePage(ADMIN_COURSE_COURSE);
    f.select({1000002});
    auto *classes = f.child<TCheckBoxList>("classList");
    classes->setCurrentRow(classes->rowOfValue(1));
    f.answers = {QMessageBox::Yes};
    QMetaObject::invokeMethod(f.page.get(), "on_actionDisableClassCourses_triggered");
    // Dropped before the first comparison: a failing one would end the test and leave the links
    // locked in the database for the tests that follow.
    f.exec(QStringLiteral("DROP TRIGGER T_TEST_LINKS_LOCKED"));
    f.exec(QStringLiteral("DROP EXCEPTION E_TEST_LINKS_LOCKED"));
    QCOMPARE(f.boxes.size(), 2);
    QCOMPARE(f.boxes.last().text, QStringLiteral("Unable to make the courses unavailable to the class."));
    // The reason given by the database may stand in the message or in its details, so both are
    // searched.
    QVERIFY2((f.boxes.last().text + f.boxes.last().details).contains(QStringLiteral("Class links are locked")),
             qPrintable(f.boxes.last().text + f.boxes.last().details));
    // A failed deletion must leave the link in memory and the tick on the page, or the page would
    // show something the database does not hold.
    QVERIFY(f.session->courses()->findNum(1000002)->classes.contains(1));
    QVERIFY(classes->isValueChecked(1));
}

void TestCourseActions::resultsLimitAttempts()
{
    // Three results mean three attempts already used, so the limit may not be set below 3. Course
    // 1000002 has none and gets the usual minimum of 1 back, which shows that the limit follows
    // the selection.
    f.addResults(1000003, 3);
    f.makePage(ADMIN_COURSE_COURSE);
    f.select({1000003});
    auto *attempts = f.child<QSpinBox>("courseNumAttempts");
    auto *help = f.child<QLabel>("labelAttemptsHelp");
    QCOMPARE(attempts->minimum(), 3);
    QCOMPARE(attempts->value(), 3);
    QVERIFY(help->isVisible());
    QCOMPARE(help->text(), QStringLiteral("(minimum is limited due to existing results)"));
    f.select({1000002});
    QCOMPARE(attempts->minimum(), 1);
    QVERIFY(!help->isVisible());
    // two selected, one with results: the spin box cannot go below its 3 attempts
    f.select({1000002, 1000003});
    QCOMPARE(attempts->text(), QStringLiteral("-"));
    // A spin box shows its special text at its minimum, so "-" takes the place one below the
    // lowest real value: 3 - 1 = 2. One step up gives 3, and that is stored for both courses, also
    // for the one without results.
    QCOMPARE(attempts->minimum(), 2);
    attempts->stepUp();
    QCOMPARE(f.rows(QStringLiteral("SELECT RETAKE FROM G_COURSE WHERE COURSE_NUM IN (1000002, 1000003)")),
             QStringList({"3", "3"}));
}

void TestCourseActions::courseWithResultsNotDeleted()
{
    f.addResults(1000003, 1);
    f.makePage(ADMIN_COURSE_COURSE);
    f.select({1000003});
    QMetaObject::invokeMethod(f.page.get(), "on_btnDeleteCourse_clicked");
    // A single box: the refusal comes at once, with no question whether to delete before it.
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes.first().text, QStringLiteral("You are not allowed to delete 'Rhythm basics', as it has results.\n"
                                                  "You can clear the results and try again."));
    // several: the first refused course stops the whole deletion
    f.boxes.clear();
    f.select({1000002, 1000003});
    QMetaObject::invokeMethod(f.page.get(), "on_btnDeleteCourse_clicked");
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes.first().title, QStringLiteral("Delete multiple courses"));
    // Course 1000002 has no results and could have been deleted by itself, so a count of 2 shows
    // that nothing was removed before the check failed.
    QCOMPARE(f.rows(QStringLiteral("SELECT COUNT(*) FROM G_COURSE WHERE COURSE_NUM IN (1000002, 1000003)")),
             QStringList("2"));
}

void TestCourseActions::settingsCopiedOnlyWhenAccepted()
{
    f.makePage(ADMIN_COURSE_COURSE);
    f.select({1000002});
    TCourse *course = f.session->courses()->findNum(1000002);
    int shown = 0;
    // Counts the calls, which proves that the dialog was really opened and that the unchanged
    // course is not due to a slot that did nothing.
    TAdminCoursesPage::setDialogRunner([&shown](QDialog *) {
        ++shown;
        return int(QDialog::Rejected);
    });
    // Cleared first, so a modified course afterwards could only come from the rejected dialog.
    course->drillOptions.optionsModified = false;
    QMetaObject::invokeMethod(f.page.get(), "on_btnSettingsCourse_clicked");
    QCOMPARE(shown, 1);
    QVERIFY(!course->isModified());
    // The runner above refers to the local variable shown, so it has to be replaced before the
    // method ends.
    TAdminCoursesPage::setDialogRunner([](QDialog *) { return int(QDialog::Rejected); });
}

// Unlike the settings dialog, this one hands over its values even though the runner reports
// Rejected: closing it is enough.
void TestCourseActions::timeLimitsCopiedOnClose()
{
    f.makePage(ADMIN_COURSE_TEST);
    f.select({1000010});
    QVERIFY(f.child<QWidget>("btnTimeLimit")->isEnabled());
    TAdminCoursesPage::setDialogRunner([](QDialog *dialog) {
        auto *whole = dialog->findChild<TComboBox *>(QStringLiteral("timeLimitWhole"));
        // A dialog without this box leaves the limit alone, and the comparison below then fails
        // instead of the test crashing.
        if (whole)
            whole->setCurrentValue(10);
        return int(QDialog::Rejected);
    });
    QMetaObject::invokeMethod(f.page.get(), "on_btnTimeLimit_clicked");
    TAdminCoursesPage::setDialogRunner([](QDialog *) { return int(QDialog::Rejected); });
    // The box counts minutes and the course keeps seconds: 10 * 60 = 600. The value is in the
    // session's course first, and canLeave() then saves it to the database.
    QCOMPARE(f.session->courses()->findNum(1000010)->TIME_LIMIT, 600);
    QVERIFY(f.page->canLeave());
    QCOMPARE(f.rows(QStringLiteral("SELECT TIME_LIMIT FROM G_COURSE WHERE COURSE_NUM = 1000010")), QStringList("600"));
    QVERIFY(f.boxes.isEmpty());
}

QTEST_MAIN(TestCourseActions)
#include "tst_courseactions.moc"
