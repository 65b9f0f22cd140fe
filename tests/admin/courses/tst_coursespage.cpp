/*
 * Checks what the courses page shows and stores in its three forms: the full editor, the courses
 * and the tests. The database is created once; before each test init() puts the sample courses
 * back and makes a new session, and the test then makes its page with makePage(). Selecting
 * another course through select() also leaves the one before it, so it is the usual way here to
 * make the page save or refuse an edit. Results are read from the widgets and, separately, from
 * the database. Message boxes are recorded in boxes and questions are answered from the front of
 * answers.
 */
#include <QtTest>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTextEdit>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>
#include <QTranslator>

#include "admin/adminregistry.h"
#include "admin/courses/coursespage.h"
#include "courses/courselist.h"
#include "drills/topicmanager.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/schoolswitches.h"
#include "widgets/combobox.h"
#include "widgets/forms.h"
#include "widgets/lineedit.h"
#include "widgets/treewidget.h"

namespace {

// Custom courses 1000001 to 1000004 (two of group "Aural" around "Ear"), a
// locked imported course, a custom test and a built-in course.
const char *const courseData = R"(
INSERT INTO G_COURSE (COURSE_DESC, COURSE_NUM, COURSE_NAME, GROUP_NAME, SORT_KEY, COURSE_TYPE, APP_NUM, RESUME, RETAKE) VALUES ('About it', 1000001, 'Aural - One', 'Aural', 'a', 0, 1, 1, 1);
INSERT INTO G_COURSE (COURSE_DESC, COURSE_NUM, COURSE_NAME, GROUP_NAME, SORT_KEY, COURSE_TYPE, APP_NUM, RESUME, RETAKE) VALUES ('About it', 1000002, 'Ear: Two', 'Ear', 'b', 0, 1, 0, 2);
INSERT INTO G_COURSE (COURSE_DESC, COURSE_NUM, COURSE_NAME, GROUP_NAME, SORT_KEY, COURSE_TYPE, APP_NUM, RESUME, RETAKE) VALUES ('About it', 1000003, 'Rhythm basics', '', 'c', 0, 1, 1, 1);
INSERT INTO G_COURSE (COURSE_DESC, COURSE_NUM, COURSE_NAME, GROUP_NAME, SORT_KEY, COURSE_TYPE, APP_NUM, RESUME, RETAKE, IMPORTED, LOCK_WHEN_IMPORTED) VALUES ('About it', 1000004, 'Locked', '', 'd', 0, 1, 0, 1, 1, 1);
INSERT INTO G_COURSE (COURSE_DESC, COURSE_NUM, COURSE_NAME, GROUP_NAME, SORT_KEY, COURSE_TYPE, APP_NUM, RESUME, RETAKE) VALUES ('About it', 1000010, 'Term test', '', 'e', 1, 1, 1, 1);
INSERT INTO G_COURSE (COURSE_DESC, COURSE_NUM, COURSE_NAME, GROUP_NAME, SORT_KEY, COURSE_TYPE, APP_NUM, RESUME, RETAKE, CAN_DELETE) VALUES ('About it', 800001, 'Supplied course', '', 'f', 0, 1, 1, 1, 0);
)";

} // namespace

// The fixture's database lasts for the whole run, while session and page last for one test. The
// page works with a plain pointer to the session, so the session has to be there before it and go
// after it.
class TestCoursesPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void testPageTexts();
    void windowTitles_data();
    void windowTitles();
    void scoreDisplayWithoutButton();
    void fullPageListsEveryKind();
    void groupsSplitBySortOrder();
    void customOnlyKeepsOneKind();
    void duplicateNameRefused();
    void descriptionTypedWhileTheNameSettles();
    void severalSelectedOptions();
    void newTestNameSelected();
    void builtInNotDeleted();
    void deleteSelectsNeighbourBelow();
    void previewIds_data();
    void previewIds();
    void coursePageHidesKindAndApplication();
    void lessonTopicKeptForCourses();
    void lessonTopicsOfThisProgramOnly();
    void lessonTopicsFollowTheLanguage();
    void entriesLockType();
    void schoolSwitches_data();
    void schoolSwitches();
    void switchedOffMakesNothing();
    void picture();

private:
    void exec(const QString &sql);
    TAdminCoursesPage *makePage(int pageId);
    void select(const QList<int> &nums);
    // Null when the course is not in the list, which the tests use to check the filters. A null
    // result must not be passed on as an item.
    QTreeWidgetItem *item(int num) const { return list()->findItem(num, 0); }
    TTreeWidget *list() const { return page->findChild<TTreeWidget *>(QStringLiteral("courseList")); }
    // Finds a widget or action by its object name and gives null for an unknown name or another
    // type. Most callers use the result unchecked, so a renamed widget ends the run instead of
    // failing one check.
    template <typename T> T *child(const char *name) { return page->findChild<T *>(QLatin1String(name)); }
    QStringList rows(const QString &sql) const { return queryRows(fixture.database(), sql); }

    TFirebirdFixture fixture;
    std::unique_ptr<TAppSession> session;
    std::unique_ptr<TAdminCoursesPage> page;
    QList<TMessageBoxRecord> boxes;
    // Taken from the front, one for each question that offers Yes. Once the list is empty the
    // answer is No, so an unexpected question does not confirm anything.
    QList<QMessageBox::StandardButton> answers;
};

void TestCoursesPage::initTestCase()
{
    programSettings()->databaseCloud = false;
    programSettings()->setAppNum(1);
    QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
    TAdminCoursesPage::setDialogRunner([](QDialog *) { return int(QDialog::Rejected); });
}

// QVERIFY2 ends this helper alone. A test goes on after a failed statement, though it is already
// marked as failed.
void TestCoursesPage::exec(const QString &sql)
{
    QSqlQuery q(fixture.database());
    QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + QLatin1Char('\n') + sql));
}

void TestCoursesPage::init()
{
    boxes.clear();
    answers.clear();
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r;
        // A plain message is answered with Ok and uses up no prepared answer, so answers has to
        // list the replies to questions only.
        if (!r.buttons.testFlag(QMessageBox::Yes))
            return QMessageBox::Ok;
        return answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
    });
    // Entries and class links go before the courses they belong to. Numbers from 1000000 are
    // custom courses, and 800001 to 800009 covers the supplied ones these tests add; other
    // supplied courses stay in the database.
    exec(QStringLiteral("DELETE FROM G_COURSE_ENTRY WHERE COURSE_NUM >= 1000000"));
    exec(QStringLiteral("DELETE FROM G_COURSE_CLASS WHERE COURSE_NUM >= 1000000 OR COURSE_NUM BETWEEN 800001 AND 800009"));
    exec(QStringLiteral("DELETE FROM G_COURSE WHERE COURSE_NUM >= 1000000 OR COURSE_NUM BETWEEN 800001 AND 800009"));
    // Each line of courseData is run as one statement, with its last character, the semicolon, cut
    // off. A statement there must therefore stay on one line and end with a semicolon.
    for (const QString &line : QString::fromLatin1(courseData).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        exec(line.trimmed().chopped(1));
    // Made after the rows are in place, so no course or topic from the test before is left in
    // memory.
    session.reset(new TAppSession(true));
    session->mainDatabase() = fixture.database();
    session->currentUser()->USER_ACCESS = 3;
    QVERIFY(session->reloadTopics());
}

void TestCoursesPage::cleanup()
{
    // The page goes first because it points to the session. The hook refers to this object and is
    // taken away last, so a box shown while the page closes would still be answered.
    page.reset();
    session.reset();
    setMessageBoxHook({});
}

// The new page is built before reset() deletes the old one, so for a moment both exist. The events
// are processed so that the page is laid out and visible when a test asks isVisible(). The page
// stays owned by this class; callers must not delete it.
TAdminCoursesPage *TestCoursesPage::makePage(int pageId)
{
    page.reset(new TAdminCoursesPage(pageId, session.get()));
    page->resize(1000, 760);
    page->show();
    QCoreApplication::processEvents();
    return page.get();
}

// The first number becomes the current course and the others are added to the selection. The list
// must not be empty and its numbers must be listed on the page, since item() gives null for the
// rest. Changing the current course makes the page deal with pending edits of the one it leaves,
// and the events that follow are handled before this returns.
void TestCoursesPage::select(const QList<int> &nums)
{
    list()->setCurrentItem(item(nums.first()));
    for (int n : nums)
        item(n)->setSelected(true);
    QCoreApplication::processEvents();
}

void TestCoursesPage::testPageTexts()
{
    makePage(ADMIN_COURSE_TEST);
    QCOMPARE(child<QToolButton>("btnInsertCourse")->toolTip(), QStringLiteral("New Test"));
    QCOMPARE(child<QToolButton>("btnRunCourse")->toolTip(), QStringLiteral("Preview Test"));
    QCOMPARE(child<QLabel>("labelCourseDetails")->text(), QStringLiteral("Test Details"));
    QCOMPARE(child<QLabel>("labelCourseList")->text(), QStringLiteral("Tests"));
    QCOMPARE(child<QLabel>("labelCourseType")->text(), QStringLiteral("Test type"));
    QVERIFY(item(1000010));
    QVERIFY(!item(1000001));
    // A new page already has a course selected, and its details must belong to the row marked in
    // the list.
    QCOMPARE(page->currentCourseNum(), list()->itemValue(list()->currentItem()));
    QVERIFY(child<QWidget>("groupTimeLimit")->isVisible());
    QVERIFY(child<QWidget>("groupTimeslots")->isVisible());
    QVERIFY(!child<QWidget>("courseFilterType")->isVisible());
}

void TestCoursesPage::windowTitles_data()
{
    QTest::addColumn<int>("pageId");
    QTest::addColumn<QString>("title");
    QTest::newRow("course editor") << int(ADMIN_COURSE_FULL) << QStringLiteral("Course Editor");
    QTest::newRow("courses") << int(ADMIN_COURSE_COURSE) << QStringLiteral("Course Administration");
    QTest::newRow("tests") << int(ADMIN_COURSE_TEST) << QStringLiteral("Test Administration");
}

void TestCoursesPage::windowTitles()
{
    QFETCH(int, pageId);
    QFETCH(QString, title);
    makePage(pageId);
    QCOMPARE(page->windowTitle(), title);
    // the page's boxes carry its title, not the program's name
    page->showError(QStringLiteral("Something failed."), TTaskResult());
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, title);
}

// SCORE_DISPLAY 3 belongs to the button for none, and 0 belongs to no button. Showing 1000010 and
// then 1000011 must clear the choice; if the button stayed down, leaving 1000011 would store the 3
// of the test shown before instead of the default 2.
void TestCoursesPage::scoreDisplayWithoutButton()
{
    exec(QStringLiteral("UPDATE G_COURSE SET SCORE_DISPLAY = 3 WHERE COURSE_NUM = 1000010"));
    exec(QStringLiteral("INSERT INTO G_COURSE (COURSE_DESC, COURSE_NUM, COURSE_NAME, SORT_KEY, COURSE_TYPE, APP_NUM, "
                        "SCORE_DISPLAY) VALUES ('About it', 1000011, 'Unit test', 'f', 1, 1, 0)"));
    makePage(ADMIN_COURSE_TEST);
    select({1000010});
    QVERIFY(child<QRadioButton>("rbScoreDisplayNone")->isChecked());
    select({1000011});
    for (const char *name : {"rbScoreDisplayQuestionDetailedFull", "rbScoreDisplayQuestionQtyDetailedFull",
                             "rbScoreDisplayNone"})
        QVERIFY2(!child<QRadioButton>(name)->isChecked(), name);
    // left without a choice it takes the default, not the test shown before
    select({1000010});
    QCOMPARE(rows(QStringLiteral("SELECT SCORE_DISPLAY FROM G_COURSE WHERE COURSE_NUM = 1000011")), QStringList("2"));
}

void TestCoursesPage::fullPageListsEveryKind()
{
    // COURSE_TYPE 2 makes it a lesson, with the same name as course 1000002. The duplicate check
    // has to stay within one kind, so canLeave() must raise no message.
    exec(QStringLiteral("INSERT INTO G_COURSE (COURSE_DESC, COURSE_NUM, COURSE_NAME, SORT_KEY, COURSE_TYPE, APP_NUM) VALUES ('About it', 1000020, 'Ear: Two', 'g', 2, 1)"));
    makePage(ADMIN_COURSE_FULL);
    for (const char *name : {"cbFilterCourse", "cbFilterTest", "cbFilterLessons"})
        QVERIFY(child<QCheckBox>(name)->isChecked());
    QVERIFY(item(1000001) && item(1000010) && item(1000020));
    // a lesson may share a course's name
    select({1000020});
    // no attempts and no options: neither "(maximum)" nor "Options:" stays behind
    QVERIFY(!child<QLabel>("labelAttemptsMax")->isVisible());
    QVERIFY(!child<QLabel>("labelOptions")->isVisible());
    QVERIFY(page->canLeave());
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.value(0).text));
}

// Course 1000003 joins the custom group "Aural", and 800002 brings a supplied group of the same
// name. The two must stay apart, so the name appears twice at the top level, although the custom
// courses share one group.
void TestCoursesPage::groupsSplitBySortOrder()
{
    exec(QStringLiteral("UPDATE G_COURSE SET GROUP_NAME = 'Aural', COURSE_NAME = 'Aural - Three' WHERE COURSE_NUM = 1000003"));
    exec(QStringLiteral("INSERT INTO G_COURSE (COURSE_DESC, COURSE_NUM, COURSE_NAME, GROUP_NAME, SORT_KEY, COURSE_TYPE, APP_NUM) VALUES ('About it', 800002, 'Aural - Given', 'Aural', 'h', 0, 1)"));
    makePage(ADMIN_COURSE_COURSE);
    // first item of the list is a course, not a group
    QVERIFY(list()->itemValue(list()->currentItem()) > 0);
    QStringList groups;
    for (int i = 0; i < list()->topLevelItemCount(); ++i)
        if (list()->itemValue(list()->topLevelItem(i)) == 0)
            groups << list()->topLevelItem(i)->text(0);
    // custom Aural, Ear, custom Aural again? no: sorted by group, so Aural (custom) then Aural (built-in)
    QStringList all;
    // Collected just for the message, to show the whole top level when the count is wrong.
    for (int i = 0; i < list()->topLevelItemCount(); ++i)
        all << list()->topLevelItem(i)->text(0);
    QVERIFY2(groups.count(QStringLiteral("Aural")) == 2, qPrintable(all.join(QLatin1Char('|'))));
    // The sort keys are 'a' for 1000001, 'b' for 1000002 in "Ear" and 'c' for 1000003. Sorting by
    // key alone would put "Ear" between the two and split "Aural".
    QCOMPARE(item(1000001)->parent(), item(1000003)->parent());
    QVERIFY(item(800002)->parent() != item(1000001)->parent());
    // Inside its group a course drops the group's name: "Aural - One" reads "One".
    QCOMPARE(item(1000001)->text(0), QStringLiteral("One"));
}

// Both actions start checked. The first trigger turns the custom courses off and leaves the
// supplied ones, filter value 1. Turning custom on and supplied off gives value 2. The choice of
// countries is then disabled, as no supplied course is listed.
void TestCoursesPage::customOnlyKeepsOneKind()
{
    makePage(ADMIN_COURSE_COURSE);
    auto *included = child<QAction>("actionShowKorvunCourses");
    auto *custom = child<QAction>("actionShowCustomCourses");
    auto *countries = child<QAction>("actionShowAllCountries");
    custom->trigger();
    QVERIFY(included->isChecked());
    QCOMPARE(page->filterSelectionValue(), 1);
    QVERIFY(!item(1000001));
    custom->trigger();
    included->trigger();
    QCOMPARE(page->filterSelectionValue(), 2);
    QVERIFY(!countries->isEnabled());
    QVERIFY(item(1000001));
    QVERIFY(!item(800001));
}

void TestCoursesPage::duplicateNameRefused()
{
    makePage(ADMIN_COURSE_COURSE);
    select({1000003});
    auto *name = child<TLineEdit>("courseName");
    // Differs from the name of course 1000001 in its capitals alone, so the check for duplicates
    // has to ignore case.
    name->setText(QStringLiteral("AURAL - ONE"));
    select({1000002});
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text, QStringLiteral("You cannot have two courses with the same name."));
    QCOMPARE(boxes.first().title, QStringLiteral("Course Administration"));
    // The page goes back to the refused course after the selection has changed, so the test waits
    // for it. The typed name must still be in the box for the user to correct, while the database
    // keeps the old one.
    QTRY_COMPARE(page->currentCourseNum(), 1000003);
    QCOMPARE(name->text(), QStringLiteral("AURAL - ONE"));
    QCOMPARE(rows(QStringLiteral("SELECT COURSE_NAME FROM G_COURSE WHERE COURSE_NUM = 1000003")),
             QStringList("Rhythm basics"));
}

// Typing goes straight from the name into the description while the name's delayed handler is
// still due. If the refresh it starts wrote the description box anew, the text or the cursor would
// be lost and the second half would land in the wrong place.
void TestCoursesPage::descriptionTypedWhileTheNameSettles()
{
    makePage(ADMIN_COURSE_COURSE);
    select({1000003});
    auto *name = child<TLineEdit>("courseName");
    auto *desc = child<QTextEdit>("courseDesc");
    QVERIFY(desc);
    name->setFocus();
    name->end(false);
    QTest::keyClicks(name, QStringLiteral(" A"));
    desc->setFocus();
    desc->selectAll();
    QTest::keyClicks(desc, QStringLiteral("Two drills"));
    // the name's delayed handler stores and refreshes the details meanwhile
    QTest::qWait(700);
    QTest::keyClicks(desc, QStringLiteral(" for Aural Group A."));
    QCOMPARE(desc->toPlainText(), QStringLiteral("Two drills for Aural Group A."));
    QVERIFY(page->canLeave());
    QCOMPARE(rows(QStringLiteral("SELECT COURSE_NAME, COURSE_DESC FROM G_COURSE WHERE COURSE_NUM = 1000003")),
             QStringList("Rhythm basics A|Two drills for Aural Group A."));
}

// The three courses differ in both options: RESUME is 1, 0 and 0, which gives the half-checked
// box, and RETAKE is 1, 2 and 1, which gives "-". Name and class list are disabled because they
// are edited for one course at a time.
void TestCoursesPage::severalSelectedOptions()
{
    makePage(ADMIN_COURSE_COURSE);
    select({1000001, 1000002, 1000004});
    QCOMPARE(page->selectedCourseNums().size(), 3);
    auto *resume = child<QCheckBox>("courseAllowResume");
    QCOMPARE(resume->checkState(), Qt::PartiallyChecked);
    QVERIFY(!child<QWidget>("courseName")->isEnabled());
    QVERIFY(!child<QWidget>("classList")->isEnabled());
    auto *attempts = child<QSpinBox>("courseNumAttempts");
    QCOMPARE(attempts->text(), QStringLiteral("-"));
    // A choice for several courses is stored at once, without leaving the page. The locked import
    // 1000004 is passed over and keeps its 0, and the message counts it as the one read-only
    // course.
    resume->setCheckState(Qt::Checked);
    QVERIFY(!resume->isTristate());
    QCOMPARE(rows(QStringLiteral("SELECT COURSE_NUM, RESUME FROM G_COURSE WHERE COURSE_NUM IN (1000001, 1000002, 1000004) ORDER BY 1")),
             QStringList({"1000001|1", "1000002|1", "1000004|0"}));
    QVERIFY(boxes.last().text.contains(QStringLiteral("1 of the selected courses are read-only and were not changed.")));
    // The first step up from "-" gives the lowest real value, 1, not one more than each course
    // had. Course 1000002 therefore goes from 2 to 1.
    attempts->stepUp();
    QCOMPARE(rows(QStringLiteral("SELECT RETAKE FROM G_COURSE WHERE COURSE_NUM IN (1000001, 1000002) ORDER BY COURSE_NUM")),
             QStringList({"1", "1"}));
}

void TestCoursesPage::newTestNameSelected()
{
    makePage(ADMIN_COURSE_TEST);
    child<QToolButton>("btnInsertCourse")->click();
    QCoreApplication::processEvents();
    auto *name = child<TLineEdit>("courseName");
    QCOMPARE(name->text(), QStringLiteral(" < NEW TEST > "));
    // The whole name is selected, so the first key typed replaces the placeholder. The test
    // already has its row in the database then, with the kind taken from the page.
    QCOMPARE(name->selectedText(), name->text());
    QCOMPARE(rows(QStringLiteral("SELECT COURSE_TYPE FROM G_COURSE WHERE COURSE_NUM = %1").arg(page->currentCourseNum())),
             QStringList("1"));
}

void TestCoursesPage::builtInNotDeleted()
{
    makePage(ADMIN_COURSE_COURSE);
    select({800001});
    // The slot is then called by name, so the refusal has to come from the slot's own check and
    // not from a disabled button.
    child<QToolButton>("btnDeleteCourse")->setEnabled(true);
    QMetaObject::invokeMethod(page.get(), "on_btnDeleteCourse_clicked");
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text, QStringLiteral("You are not allowed to delete the course 'Supplied course'"));
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM G_COURSE WHERE COURSE_NUM = 800001")), QStringList("1"));
    // three custom courses: two questions, then the neighbour below is selected
    select({1000001, 1000002, 1000003});
    // The second question is answered No, so both have to be confirmed before anything is deleted.
    // The count of 3 shows that the first Yes removes nothing by itself.
    answers = {QMessageBox::Yes, QMessageBox::No};
    boxes.clear();
    QMetaObject::invokeMethod(page.get(), "on_btnDeleteCourse_clicked");
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM G_COURSE WHERE COURSE_NUM IN (1000001, 1000002, 1000003)")),
             QStringList("3"));
    answers = {QMessageBox::Yes, QMessageBox::Yes};
    QMetaObject::invokeMethod(page.get(), "on_btnDeleteCourse_clicked");
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM G_COURSE WHERE COURSE_NUM IN (1000001, 1000002, 1000003)")),
             QStringList("0"));
    // the neighbour of "One" is its group item: the first course is selected
    QCOMPARE(page->currentCourseNum(), 1000004);
}

void TestCoursesPage::deleteSelectsNeighbourBelow()
{
    makePage(ADMIN_COURSE_COURSE);
    select({1000003});
    // One course takes two confirmations as well, with No as the default button of the first. In
    // the list "Locked" (sort key 'd') follows "Rhythm basics" ('c'), so 1000004 is current
    // afterwards.
    answers = {QMessageBox::Yes, QMessageBox::Yes};
    QMetaObject::invokeMethod(page.get(), "on_btnDeleteCourse_clicked");
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.first().text, QStringLiteral("Are you sure you wish to delete this course?\n\nRhythm basics"));
    QCOMPARE(boxes.first().defaultButton, QMessageBox::No);
    QVERIFY(!item(1000003));
    QCOMPARE(page->currentCourseNum(), 1000004);
}

void TestCoursesPage::previewIds_data()
{
    QTest::addColumn<int>("courseNum");
    QTest::addColumn<int>("id");
    QTest::newRow("course") << 1000001 << 79;
    QTest::newRow("test") << 1000010 << 80;
    // The 0 is this table's own mark for "no page is asked for": a lesson has no preview, so
    // previewIds() expects no signal at all.
    QTest::newRow("lesson") << 1000020 << 0;
}

void TestCoursesPage::previewIds()
{
    QFETCH(int, courseNum);
    QFETCH(int, id);
    exec(QStringLiteral("INSERT INTO G_COURSE (COURSE_DESC, COURSE_NUM, COURSE_NAME, SORT_KEY, COURSE_TYPE, APP_NUM) VALUES ('About it', 1000020, 'A lesson', 'g', 2, 1)"));
    makePage(ADMIN_COURSE_FULL);
    select({courseNum});
    // Watches from here on, so signals sent while the page was made and the course selected are
    // not counted.
    QSignalSpy spy(page.get(), &TAdminPage::showAdmin);
    QMetaObject::invokeMethod(page.get(), "on_btnRunCourse_clicked");
    QCOMPARE(spy.size(), id ? 1 : 0);
    if (id)
        QCOMPARE(spy.first().at(0).toInt(), id);
    // Editing the entries works for the three kinds, the lesson included, so there is a last
    // signal to read in each row. It names the full page, the value 1 and the selected course.
    QMetaObject::invokeMethod(page.get(), "on_btnEditEntries_clicked");
    QCOMPARE(spy.last().at(0).toInt(), int(ADMIN_COURSE_FULL));
    QCOMPARE(spy.last().at(1).toULongLong(), 1ull);
    QCOMPARE(spy.last().at(2).toInt(), courseNum);
}

void TestCoursesPage::coursePageHidesKindAndApplication()
{
    makePage(ADMIN_COURSE_COURSE);
    QVERIFY(!child<QWidget>("courseFilterType")->isVisible());
    QVERIFY(!child<QWidget>("comboApplication")->isVisible());
    QVERIFY(!child<QWidget>("groupCourseType")->isVisible());
    QVERIFY(!child<QWidget>("groupTimeLimit")->isVisible());
    // The filters are hidden on this page but still decide what is listed: they are fixed to
    // courses, which keeps the test 1000010 out.
    QVERIFY(child<QCheckBox>("cbFilterCourse")->isChecked());
    QVERIFY(!child<QCheckBox>("cbFilterTest")->isChecked());
    QVERIFY(!item(1000010));
}

void TestCoursesPage::lessonTopicKeptForCourses()
{
    // The number is stored with a course, not a lesson. Saving a new name must write it back
    // unchanged instead of replacing it with whatever the topic box on the page holds.
    exec(QStringLiteral("UPDATE G_COURSE SET LESSON_TOPIC_NUM = 987654 WHERE COURSE_NUM = 1000003"));
    makePage(ADMIN_COURSE_FULL);
    select({1000003});
    child<TLineEdit>("courseName")->setText(QStringLiteral("Rhythm first steps"));
    select({1000002});
    QCOMPARE(rows(QStringLiteral("SELECT COURSE_NAME, LESSON_TOPIC_NUM FROM G_COURSE WHERE COURSE_NUM = 1000003")),
             QStringList("Rhythm first steps|987654"));
}

namespace {
// Every text with "~" before it: a language of its own.
class TMarkedTranslator : public QTranslator
{
public:
    // The context is ignored, so a text that passes through the translation system gets the mark
    // and one fetched earlier is recognised by its absence.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QLatin1Char('~') + QString::fromUtf8(source);
    }
    // A translator with no file loaded counts as empty by default, and Qt treats installing an
    // empty one as a failure.
    bool isEmpty() const override { return false; }
};
}

// After a language switch the lesson topics read in the new language, the
// course's own still chosen.
void TestCoursesPage::lessonTopicsFollowTheLanguage()
{
    TAdminCoursesPage *page = makePage(ADMIN_COURSE_FULL);
    auto *combo = child<TComboBox>("comboLessonTopic");
    const int row = combo->findData(201);
    QVERIFY(row >= 0);
    const int chosen = combo->currentValue();
    const QString name = combo->itemText(row);
    QVERIFY(!name.startsWith(QLatin1Char('~')));
    TMarkedTranslator other;
    QCoreApplication::installTranslator(&other);
    // The session goes first because the page fills its topic box from the session's topics. In
    // the other order the page would pick up the old names again.
    session->retranslate();
    page->retranslate();
    // Kept in a variable, so the translator is gone and the session is back in its own language
    // before a failed comparison can end the test.
    const QString shown = combo->itemText(combo->findData(201));
    QCoreApplication::removeTranslator(&other);
    session->retranslate();
    QCOMPARE(shown, QLatin1Char('~') + name);
    // Filling the box again must not move the choice to another topic.
    QCOMPARE(combo->currentValue(), chosen);
}

void TestCoursesPage::lessonTopicsOfThisProgramOnly()
{
    // Works whether or not a row from an interrupted run is still there. init() does not clear
    // G_TOPICS, so the test removes the topic itself at the end.
    exec(QStringLiteral("UPDATE OR INSERT INTO G_TOPICS (TOPIC_NUM, TOPIC_NAME, CUSTOM_TOPIC) "
                        "VALUES (1000300, 'Other program topic', 1) MATCHING (TOPIC_NUM)"));
    // The session made by init() read the topics before this row was added, so without a second
    // read the topic would be unknown.
    QVERIFY(session->reloadTopics());
    TTopicPtr other = TTopicManager::topicByNumber(session->topicManager()->allTopics, 1000300);
    QVERIFY(other);
    // The program number was set to 1 in initTestCase(), so 2 makes the topic belong to another
    // program. The change is made in memory alone, so the topics must not be read again before the
    // page is made.
    other->appNum = 2;
    makePage(ADMIN_COURSE_FULL);
    auto *combo = child<TComboBox>("comboLessonTopic");
    QVERIFY(combo->count() > 0);
    // Topic 201 shows that the box is filled from the same list, so the missing 1000300 is due to
    // the filter and not to an empty box.
    QVERIFY(combo->findData(201) >= 0);
    QCOMPARE(combo->findData(1000300), -1);
    exec(QStringLiteral("DELETE FROM G_TOPICS WHERE TOPIC_NUM = 1000300"));
}

void TestCoursesPage::entriesLockType()
{
    // One entry is enough to fix the kind of a course: the type group is disabled while the course
    // has entries. The status text has its own wording for a single entry and for none.
    exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, TIME_LIMIT_SECS) VALUES (1000002, 1, 0)"));
    makePage(ADMIN_COURSE_FULL);
    select({1000002});
    QVERIFY(!child<QWidget>("groupCourseType")->isEnabled());
    QCOMPARE(child<QLabel>("labelEntriesStatus")->text(), QStringLiteral("Contains 1 entry"));
    select({1000003});
    QVERIFY(child<QWidget>("groupCourseType")->isEnabled());
    QCOMPARE(child<QLabel>("labelEntriesStatus")->text(), QStringLiteral("No entries yet"));
}

// The school's custom_courses and custom_tests turn off the new, copied, imported and retyped
// courses and tests they name, the reason in the tool tip.
void TestCoursesPage::schoolSwitches_data()
{
    QTest::addColumn<int>("pageId");
    QTest::addColumn<QString>("off");
    QTest::addColumn<int>("course");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("refused");   // the tool tip of a control turned off; empty: it is on
    const QString courses = QStringLiteral("Your school does not allow new courses.");
    const QString tests = QStringLiteral("Your school does not allow new tests.");
    // Held as int because QtTest compares the type of a value with the type its column was
    // declared with, and an enumerator would not match.
    const int course = ADMIN_COURSE_COURSE, test = ADMIN_COURSE_TEST, full = ADMIN_COURSE_FULL;
    // The rows pair a switch with a control of its own kind, which must be off, and with controls
    // of another kind, which must stay on. On the full page a course may not become a test while
    // tests are off, yet keeps its own type button while courses are off. A lesson can still be
    // copied while courses are off.
    QTest::newRow("new course") << course << "custom_courses" << 1000001 << "btnInsertCourse" << courses;
    QTest::newRow("copied course") << course << "custom_courses" << 1000001 << "btnCopyCourse" << courses;
    QTest::newRow("imported course") << course << "custom_courses" << 1000001 << "actionImportCourse" << courses;
    QTest::newRow("new course, tests off") << course << "custom_tests" << 1000001 << "btnInsertCourse" << QString();
    QTest::newRow("new test") << test << "custom_tests" << 1000010 << "btnInsertCourse" << tests;
    QTest::newRow("copied test") << test << "custom_tests" << 1000010 << "btnCopyCourse" << tests;
    QTest::newRow("imported test") << test << "custom_tests" << 1000010 << "actionImportCourse" << tests;
    QTest::newRow("new test, courses off") << test << "custom_courses" << 1000010 << "btnInsertCourse" << QString();
    QTest::newRow("a course made a test") << full << "custom_tests" << 1000001 << "rbTypeTest" << tests;
    QTest::newRow("a course stays one") << full << "custom_courses" << 1000001 << "rbTypeCourse" << QString();
    QTest::newRow("a lesson, courses off") << full << "custom_courses" << 1000020 << "btnCopyCourse" << QString();
}

void TestCoursesPage::schoolSwitches()
{
    QFETCH(int, pageId);
    QFETCH(QString, off);
    QFETCH(int, course);
    QFETCH(QString, control);
    QFETCH(QString, refused);
    // The lesson is not among the sample courses, so the one row that needs it adds it.
    if (course == 1000020)
        exec(QStringLiteral("INSERT INTO G_COURSE (COURSE_DESC, COURSE_NUM, COURSE_NAME, SORT_KEY, COURSE_TYPE, "
                            "APP_NUM) VALUES ('About it', 1000020, 'A lesson', 'g', 2, 1)"));
    // Set before the page is made, so the page starts out with the switch turned off.
    TSchoolSwitches switches({off});
    makePage(pageId);
    select({course});
    // Menu actions are not widgets, so the name decides where to look. Both kinds have the
    // properties "enabled" and "toolTip", which lets the checks below treat them alike through
    // QObject.
    QObject *shown = control.startsWith(QLatin1String("action"))
                         ? static_cast<QObject *>(page->findChild<QAction *>(control))
                         : page->findChild<QWidget *>(control);
    QVERIFY(shown);
    QCOMPARE(shown->property("enabled").toBool(), refused.isEmpty());
    if (!refused.isEmpty())
        QCOMPARE(shown->property("toolTip").toString(), refused);
}

// Reached all the same, New, Copy and Import make no course the school keeps out.
void TestCoursesPage::switchedOffMakesNothing()
{
    TSchoolSwitches switches({QStringLiteral("custom_courses")});
    makePage(ADMIN_COURSE_COURSE);
    select({1000001});
    const QStringList before = rows(QStringLiteral("SELECT COUNT(*) FROM G_COURSE"));
    // With Yes ready for two questions, a slot that asked in spite of the switch would be told to
    // go on, and the count of courses would show it.
    answers = {QMessageBox::Yes, QMessageBox::Yes};
    // The slots are called past the disabled controls, so each has to look at the switch itself.
    // invokeMethod() answers false for an unknown name, so a renamed slot does not pass unnoticed.
    for (const char *slot : {"on_btnInsertCourse_clicked", "on_btnCopyCourse_clicked", "on_actionImportCourse_triggered"})
        QVERIFY(QMetaObject::invokeMethod(page.get(), slot));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.value(0).text));
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM G_COURSE")), before);
}

void TestCoursesPage::picture()
{
    for (int id : {ADMIN_COURSE_FULL, ADMIN_COURSE_COURSE, ADMIN_COURSE_TEST}) {
        makePage(id);
        // Nothing is compared with an earlier picture; the check is that the page can be drawn and
        // the file written. The files go to the working directory, for looking at by eye.
        QVERIFY(page->grab().save(QStringLiteral("admin_courses_page_%1_one.png").arg(id)));
        const int other = id == ADMIN_COURSE_TEST ? 1000010 : 1000002;
        // There is one test in the sample data, so on the test page both numbers are 1000010 and
        // the second picture again shows a single selection. The other two pages show two selected
        // courses.
        const int first = id == ADMIN_COURSE_TEST ? 1000010 : 1000001;
        select({first, other});
        QVERIFY(page->grab().save(QStringLiteral("admin_courses_page_%1_two.png").arg(id)));
        // Hidden labels may keep the text they had in the form. A visible one must have been given
        // its real text by the time two courses are selected.
        for (QLabel *l : page->findChildren<QLabel *>())
            if (l->isVisible())
                for (const char *bad : {"TODO", "TextLabel", "PLACEHOLDER", "Test available anytime"})
                    QVERIFY2(!l->text().contains(QLatin1String(bad)), qPrintable(l->text()));
    }
}

QTEST_MAIN(TestCoursesPage)
#include "tst_coursespage.moc"
