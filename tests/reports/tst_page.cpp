/*
 * Drives the administrator's reports page with simulated mouse clicks and checks what it shows,
 * enables, refuses and puts into the report parameters. One school database serves the whole run,
 * while each test gets a new session on it and builds its own page from that session. A report
 * type is usually chosen first, because it decides which panes and choices are offered; users,
 * tests or courses follow. prepareParams() then returns an empty string when the parameters are
 * ready, or the text of the refusal.
 */
#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QDateEdit>
#include <QStackedWidget>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "core/clock.h"
#include "leveleditors/selectdaterange.h"
#include "leveleditors/selectresultspercentage.h"
#include "reports/adminreportspage.h"
#include "reports/reportengine.h"
#include "reports/reportpreviewwindow.h"
#include "reportschool.h"
#include "courses/courselist.h"
#include "session/appsession.h"
#include "widgets/tablewidget.h"
#include "widgets/treewidget.h"

class TestReportsPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void firstFillSelectsActivitySummary();
    void noTypesLeavesViewDisabled();
    void datePresetsDefaultAndRemembered();
    void allDisabledForActivity();
    void refusals();
    void viewReportOpensPreview();
    void failedSaveStays();
    void testsAndCourses();
    void reportTypesShapeThePanes_data();
    void reportTypesShapeThePanes();
    void singleUserAfterAClassReport_data();
    void singleUserAfterAClassReport();
    void courseListsFollowTheSession();
    void formTextsComeBackAndTabOrder();

private:
    // Gives null when the school's list lacks the report type, so callers check the result before
    // using it.
    QTreeWidgetItem *reportItem(TAdminReportsPage &page, int type)
    {
        return page.reportTree()->findItem(type, 2);
    }
    void select(TAdminReportsPage &page, int type)
    {
        QTreeWidgetItem *item = reportItem(page, type);
        QVERIFY(item);
        // Scrolling comes before measuring: visualItemRect() is in viewport coordinates, and a
        // click at a point outside the viewport would miss the row.
        page.reportTree()->scrollToItem(item);
        const QRect r = page.reportTree()->visualItemRect(item);
        QTest::mouseClick(page.reportTree()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        // Confirms that the click landed, so later checks do not run against the previously
        // selected report.
        QCOMPARE(page.currentReportType(), type);
    }
    void clickUserItem(TAdminReportsPage &page, QTreeWidgetItem *item)
    {
        page.selectUsers()->scrollToItem(item);
        QTest::mouseClick(page.selectUsers()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          page.selectUsers()->visualItemRect(item).center());
    }
    TReportSchool school;
    // Pages hold on to this session by plain pointer. They are locals of the test functions, so
    // they are gone before init() replaces the session.
    std::unique_ptr<TAppSession> session;
    // Filled through the page's warningBox hook and emptied by init(), so index 0 is the first
    // warning of the running test.
    QStringList warnings;
};

void TestReportsPage::initTestCase()
{
    // A fixed locale keeps number and date texts the same on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY2(school.setUp(), qPrintable(school.error));
    // Today is pinned to 13 March 2024, so date presets that depend on the current day give dates
    // the tests can compare.
    setProgramClock([] { return QDateTime(QDate(2024, 3, 13), QTime(12, 0)); });
    // The hook is a static member, so setting it once covers the pages of all tests. Collecting
    // the text lets a test compare it without a dialog to close.
    TAdminReportsPage::warningBox = [this](QWidget *, const QString &, const QString &text) { warnings << text; };
}

// Runs before each test function, and before each data row of the table-driven ones. The program
// settings are global, so values changed by an earlier test are put back here.
void TestReportsPage::init()
{
    warnings.clear();
    programSettings()->REPORT_PAPER = QStringLiteral("A4");
    programSettings()->modified = false;
    programSettings()->databaseCloud = false;
    session.reset(new TAppSession(false));
    // mainDatabase() gives access to the session's own connection object, so assigning to it
    // redirects the session; failedSaveStays() uses the same way to take the database away.
    session->mainDatabase() = school.db;
}

void TestReportsPage::firstFillSelectsActivitySummary()
{
    TAdminReportsPage page(session.get());
    page.resize(1464, 1006);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Nothing has been clicked yet: the page selects type 23 by itself when it is first filled.
    QCOMPARE(page.currentReportType(), 23);
    QVERIFY(page.viewReportButton()->isEnabled());
    QVERIFY(page.classHeading()->childCount() >= 2);
    QVERIFY(page.userHeading()->childCount() >= 4);
    select(page, 7);
    // The picture is for looking at by eye; no check depends on it.
    page.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/tests/reports/reports_page_practice.png"));
    // Type 1 works on classes alone, so the user heading disappears and the entry for everything
    // is worded for classes.
    select(page, 1);
    QVERIFY(page.userHeading()->isHidden());
    QCOMPARE(page.allItem()->text(0), QStringLiteral("All classes"));
    page.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/tests/reports/reports_page_listing.png"));
    // Clicking a group heading deselects the report type.
    QTreeWidgetItem *heading = reportItem(page, 1)->parent();
    page.reportTree()->scrollToItem(heading);
    QTest::mouseClick(page.reportTree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      page.reportTree()->visualItemRect(heading).center());
    // Type 0 stands for no selection. The button is disabled then, and prepareParams() still
    // refuses if it is called directly.
    QCOMPARE(page.currentReportType(), 0);
    QVERIFY(!page.viewReportButton()->isEnabled());
    QCOMPARE(page.prepareParams(), QStringLiteral("Please select a report!"));
}

void TestReportsPage::noTypesLeavesViewDisabled()
{
    // The list of report types is global, so its entries are moved aside here and handed back at
    // the end for the tests that follow.
    TReportTypeList saved;
    while (!reportTypes.isEmpty())
        saved.add(reportTypes.takeAt(0));
    {
        // The inner block destroys the page before the list is refilled, so this page only meets
        // the empty list.
        TAdminReportsPage page(session.get());
        QCOMPARE(page.currentReportType(), 0);
        QVERIFY(!page.viewReportButton()->isEnabled());
    }
    while (!saved.isEmpty())
        reportTypes.add(saved.takeAt(0));
}

void TestReportsPage::datePresetsDefaultAndRemembered()
{
    TAdminReportsPage page(session.get());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    select(page, 7);
    // Neither type has been given a preset yet, so these are the defaults: 7 for type 7 and 0 for
    // type 20.
    QCOMPARE(page.selectDateRange()->presetValue(), 7);
    select(page, 20);
    QCOMPARE(page.selectDateRange()->presetValue(), 0);
    // Each report keeps its own choice. Type 20 is set to 3 and type 7 to 8, and switching back
    // and forth must bring back 3 and 8, not the other report's value or the default.
    page.selectDateRange()->selectPreset(3);
    select(page, 7);
    QCOMPARE(page.selectDateRange()->presetValue(), 7);
    page.selectDateRange()->selectPreset(8);
    select(page, 20);
    QCOMPARE(page.selectDateRange()->presetValue(), 3);
    select(page, 7);
    QCOMPARE(page.selectDateRange()->presetValue(), 8);
    // With the clock pinned to 13 March 2024, preset 8 starts on the first of that month.
    QCOMPARE(page.selectDateRange()->startDate(), QDate(2024, 3, 1));
}

void TestReportsPage::allDisabledForActivity()
{
    TAdminReportsPage page(session.get());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    select(page, 24);
    QVERIFY(!(page.allItem()->flags() & Qt::ItemIsEnabled));
    // Clearing an item's enabled flag does not move the current item in Qt, so the page has to
    // choose another one itself.
    QVERIFY(page.selectUsers()->currentItem() != page.allItem());
    TTableWidget *presets = page.selectDateRange()->presetTable();
    QVERIFY(!(presets->item(0, 0)->flags() & Qt::ItemIsEnabled));
    // The preset in the disabled first row must not stay selected either, or the report would run
    // with a range it does not offer.
    QVERIFY(page.selectDateRange()->presetValue() != 0);
    // Going to a report that allows everyone must enable the entry again, since the same tree item
    // serves both reports.
    select(page, 7);
    QVERIFY(page.allItem()->flags() & Qt::ItemIsEnabled);
}

void TestReportsPage::refusals()
{
    TAdminReportsPage page(session.get());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    select(page, 1);
    // The heading only groups the classes and is not one itself, so the report has nothing to run
    // on.
    clickUserItem(page, page.classHeading());
    QTest::mouseClick(page.viewReportButton(), Qt::LeftButton);
    // Comparing the whole list also proves that one click gave exactly one warning.
    QCOMPARE(warnings, QStringList{QStringLiteral("Please select a class!")});
    select(page, 7);
    clickUserItem(page, page.userHeading());
    QTest::mouseClick(page.viewReportButton(), Qt::LeftButton);
    // The list still holds the class warning, so this one is at index 1. value() gives an empty
    // string if it is absent, which fails the comparison instead of reading past the end.
    QCOMPARE(warnings.value(1), QStringLiteral("Please select a class or user!"));
    // The percentage threshold reaches the parameters with its warning.
    page.selectPercentage()->belowButton()->click();
    // A limit of the "below" kind travels as a negative number: 30 in the box becomes -30 in the
    // parameters.
    page.selectPercentage()->belowBox()->setValue(30);
    clickUserItem(page, page.classHeading()->child(0));
    QCOMPARE(page.prepareParams(), QString());
    QCOMPARE(page.params()->percentage, -30);
    QVERIFY(!page.params()->percentageWarning.isEmpty());
    QVERIFY(page.params()->classNum > 0);
}

void TestReportsPage::viewReportOpensPreview()
{
    TAdminReportsPage page(session.get());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    select(page, 7);
    page.selectDateRange()->selectPreset(12);
    // The edits come after the preset and set the range to the whole of March 2024.
    page.selectDateRange()->startEdit()->setDate(QDate(2024, 3, 1));
    page.selectDateRange()->finishEdit()->setDate(QDate(2024, 3, 31));
    QTreeWidgetItem *violin = page.selectUsers()->findItem(1000001, 7);
    QVERIFY(violin);
    clickUserItem(page, violin);
    QString text;
    QTimer poll;
    poll.setInterval(20);
    poll.start();
    // The preview is modal, so the click below does not return until it closes. The timer keeps
    // firing inside the preview's event loop, copies the text of the first page and rejects the
    // window to let the test go on.
    connect(&poll, &QTimer::timeout, this, [&] {
        // The cast skips other modal windows, and gives null while none is open, so the poll
        // simply tries again 20 ms later.
        if (auto *w = qobject_cast<TReportPreviewWindow *>(QApplication::activeModalWidget())) {
            text = w->output()->pageText(0);
            w->reject();
        }
    });
    QTest::mouseClick(page.viewReportButton(), Qt::LeftButton);
    // Checked before the text: a refusal opens no preview and leaves the text empty, and its
    // message explains why.
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    QVERIFY2(text.contains(QStringLiteral("Brook, Ada")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Violin 1")));
}

void TestReportsPage::failedSaveStays()
{
    TAdminReportsPage page(session.get());
    programSettings()->modified = true;
    // A default-constructed QSqlDatabase has no valid connection, so saving the changed settings
    // must fail.
    QSqlDatabase closed;
    session->mainDatabase() = closed;
    QVERIFY(!page.canLeave());
    // Only the first line is compared, so details after the line break may vary.
    QCOMPARE(warnings.value(0).section(QLatin1Char('\n'), 0, 0), QStringLiteral("We couldn't save page size details."));
    // With the connection back and no change pending, the same page can be left.
    session->mainDatabase() = school.db;
    programSettings()->modified = false;
    QVERIFY(page.canLeave());
}

void TestReportsPage::testsAndCourses()
{
    TAdminReportsPage page(session.get());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    select(page, 4);
    QVERIFY(page.courseTestOptions()->isVisible());
    QTreeWidgetItem *test = page.testSelect()->findItem(1000021, 5);
    QVERIFY(test);
    QTest::mouseClick(page.testSelect()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      page.testSelect()->visualItemRect(test).center());
    // Choosing a test fills the attempts box, one entry per attempt, so index 2 holds the third.
    QCOMPARE(page.testAttempts()->count(), 3);
    QCOMPARE(page.testAttempts()->itemText(2), QStringLiteral("Attempt 3"));
    QCOMPARE(page.prepareParams(), QString());
    QCOMPARE(page.params()->testNum, 1000021);
    QCOMPARE(page.params()->testCaption, QStringLiteral("Ear Test March"));
    select(page, 13);
    page.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/tests/reports/reports_page_test.png"));
    select(page, 15);
    QVERIFY(page.courseTestOptions()->isVisible());
    // Tests and courses share one stacked widget; a course report turns it to index 1.
    QCOMPARE(page.courseTestOptions()->currentIndex(), 1);
    QTreeWidgetItem *course = page.courseSelect()->findItem(1000020, 4);
    QVERIFY(course);
    QTest::mouseClick(page.courseSelect()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      page.courseSelect()->visualItemRect(course).center());
    QCOMPARE(page.courseAttempts()->count(), 2);
    QCOMPARE(page.prepareParams(), QString());
    QCOMPARE(page.params()->courseNum, 1000020);
    // Course entry results offer Last and Single; All and Combined stay hidden.
    select(page, 17);
    auto *last = page.findChild<QRadioButton *>(QStringLiteral("rbCourseAttemptLast"));
    auto *all = page.findChild<QRadioButton *>(QStringLiteral("rbCourseAttemptAll"));
    auto *combined = page.findChild<QRadioButton *>(QStringLiteral("rbCourseAttemptCombined"));
    auto *single = page.findChild<QRadioButton *>(QStringLiteral("rbCourseAttemptSingle"));
    // findChild() gives null for an unknown object name, so the pointers are checked before they
    // are used.
    QVERIFY(last && all && combined && single);
    QVERIFY(last->isVisible() && single->isVisible());
    QVERIFY(all->isHidden() && combined->isHidden());
    // Looked up again, so the test does not rely on tree items surviving a change of report.
    course = page.courseSelect()->findItem(1000020, 4);
    QVERIFY(course);
    QTest::mouseClick(page.courseSelect()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      page.courseSelect()->visualItemRect(course).center());
    QVERIFY(last->isChecked());
    // The click goes near the left edge, because a radio button reacts only over its indicator and
    // text, and the middle of a wide one can lie beyond them.
    QTest::mouseClick(single, Qt::LeftButton, Qt::NoModifier, QPoint(8, single->height() / 2));
    QVERIFY(single->isChecked());
    QVERIFY(page.courseAttempts()->isEnabled());
    // The box counts from 0 and attempts from 1, so index 1 gives attempt number 2 and the text
    // "#2".
    page.courseAttempts()->setCurrentIndex(1);
    QCOMPARE(page.prepareParams(), QString());
    QVERIFY(page.params()->courseSingle);
    QCOMPARE(page.params()->courseAttemptNo, 2);
    QCOMPARE(page.params()->courseAttemptText(), QStringLiteral("#2"));
    select(page, 7);
    QVERIFY(!page.courseTestOptions()->isVisible());
}

void TestReportsPage::reportTypesShapeThePanes_data()
{
    // per report type: widget name, whether it must be shown, whether enabled
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("11 all attempts separately not offered") << 11 << "rbTestAttemptAll" << true << false;
    QTest::newRow("11 single attempt offered") << 11 << "rbTestAttemptSingle" << true << true;
    // The last value is not used when the widget is not to be shown, here and in the percentage
    // row.
    QTest::newRow("11 no line over the users box") << 11 << "lineUser" << false << true;
    QTest::newRow("13 all attempts offered") << 13 << "rbTestAttemptAll" << true << true;
    QTest::newRow("13 no single attempt") << 13 << "rbTestAttemptSingle" << true << false;
    QTest::newRow("13 line over the users box") << 13 << "lineUser" << true << true;
    QTest::newRow("17 no percentage") << 17 << "selectPercentage" << false << true;
    QTest::newRow("17 entries choice") << 17 << "groupCourseEntries" << true << true;
}

void TestReportsPage::reportTypesShapeThePanes()
{
    QFETCH(int, type);
    QFETCH(QString, widget);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);
    TAdminReportsPage page(session.get());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Which types exist depends on the school's list, so a missing one skips the row instead of
    // failing it.
    if (!reportItem(page, type))
        QSKIP("the report type is not in the school's list");
    select(page, type);
    QWidget *w = page.findChild<QWidget *>(widget);
    QVERIFY(w);
    // isVisible() is true only if all parents are shown too, which is why the page must be on
    // screen first.
    QCOMPARE(w->isVisible(), shown);
    if (shown)
        QCOMPARE(w->isEnabled(), enabled);
}

void TestReportsPage::singleUserAfterAClassReport_data()
{
    // a report of classes, then a report whose own choices leave the user heading alone
    QTest::addColumn<int>("classReport");
    QTest::addColumn<int>("userReport");
    QTest::newRow("course status, then activity by date") << 18 << 24;
    QTest::newRow("test status, then practice results overall") << 12 << 7;
}

// A student is chosen for a user report whichever report came before it.
void TestReportsPage::singleUserAfterAClassReport()
{
    QFETCH(int, classReport);
    QFETCH(int, userReport);
    TAdminReportsPage page(session.get());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    if (!reportItem(page, classReport) || !reportItem(page, userReport))
        QSKIP("the report types are not in the school's list");
    select(page, classReport);
    select(page, userReport);
    // The heading has to be there even if the class report before it had hidden it.
    QVERIFY(!page.userHeading()->isHidden());
    QTreeWidgetItem *user = page.userHeading()->child(0);
    QVERIFY(user);
    // Checked before the click, so a user left disabled by the earlier report is told apart from a
    // click that missed.
    QVERIFY(user->flags() & Qt::ItemIsEnabled);
    clickUserItem(page, user);
    QCOMPARE(page.selectUsers()->currentItem(), user);
    QCOMPARE(page.prepareParams(), QString());
    // The parameters must carry the number stored in the clicked item, not a class or user kept
    // from the earlier report.
    QCOMPARE(page.params()->userNum, page.selectUsers()->itemValue(user));
}

void TestReportsPage::courseListsFollowTheSession()
{
    TAdminReportsPage page(session.get());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // test completion shows its completion options beside the dates, other reports with the attempts
    auto *completed = page.findChild<QCheckBox *>(QStringLiteral("cbTestResultsCompletedOnly"));
    QVERIFY(completed);
    if (reportItem(page, 23)) {
        select(page, 23);
        QCOMPARE(completed->parentWidget()->objectName(), QStringLiteral("dateTopicGroup"));
        // Changing a widget's parent hides it in Qt, so the page must show the box again after
        // moving it.
        QVERIFY(completed->isVisible());
        select(page, 13);
        QCOMPARE(completed->parentWidget()->objectName(), QStringLiteral("groupTestAttempts"));
    }
    // a course renamed on the courses page reaches the course list here
    select(page, 15);
    // This is the session's own course object, so the edits below change what the page reads;
    // nothing is written to the database here.
    TCourse *course = session->courses()->findNum(1000020);
    QVERIFY(course);
    const QString kept = course->COURSE_NAME;
    course->COURSE_NAME = QStringLiteral("Renamed course");
    // Assigning the name tells nobody; the signal makes the page rebuild its list.
    emit session->courseNameGroupChanged();
    QTreeWidgetItem *item = page.courseSelect()->findItem(1000020, 4);
    QVERIFY(item);
    QCOMPARE(item->text(0), QStringLiteral("Renamed course"));
    // and a language change refills the lists
    course->COURSE_NAME = QStringLiteral("Renamed again");
    // No signal is sent this time, so the new name can only appear if retranslate() itself refills
    // the list.
    page.retranslate();
    QCOMPARE(page.courseSelect()->findItem(1000020, 4)->text(0), QStringLiteral("Renamed again"));
    // a course of a group shows under the group by the rest of its name
    const QString keptGroup = course->GROUP_NAME;
    course->GROUP_NAME = QStringLiteral("Intervals");
    // The group name and the separator are cut from the front: "Intervals - Term 1" in group
    // "Intervals" shows as "Term 1".
    course->COURSE_NAME = QStringLiteral("Intervals - Term 1");
    emit session->courseNameGroupChanged();
    item = page.courseSelect()->findItem(1000020, 4);
    // A top-level item has no parent, so this also guards the parent access below.
    QVERIFY(item && item->parent());
    QCOMPARE(item->parent()->text(0), QStringLiteral("Intervals"));
    QCOMPARE(item->text(0), QStringLiteral("Term 1"));
    course->GROUP_NAME = keptGroup;
    course->COURSE_NAME = kept;
}

// Every pane's texts are applied again on a language change, and Tab walks the form in reading order.
void TestReportsPage::formTextsComeBackAndTabOrder()
{
    TAdminReportsPage page(session.get());
    page.show();
    const QList<QPair<const char *, QString>> texts{{"testSelectGroup", QStringLiteral("Tests")},
                                                     {"courseSelectGroup", QStringLiteral("Courses")},
                                                     {"groupTestAttempts", QStringLiteral("Test Attempt")},
                                                     {"groupCourseEntries", QStringLiteral("Course Entries")}};
    // Stale text is planted first; otherwise the texts set when the page was built would pass even
    // if retranslate() did nothing.
    for (const auto &t : texts)
        page.findChild<QGroupBox *>(t.first)->setTitle(QStringLiteral("old language"));
    page.findChild<QRadioButton *>("rbTestAttemptBest")->setText(QStringLiteral("old language"));
    page.findChild<QCheckBox *>("cbTestIncludeNotAttempted")->setText(QStringLiteral("old language"));
    page.retranslate();
    for (const auto &t : texts)
        QCOMPARE(page.findChild<QGroupBox *>(t.first)->title(), t.second);
    QCOMPARE(page.findChild<QRadioButton *>("rbTestAttemptBest")->text(), QStringLiteral("Best"));
    QCOMPARE(page.findChild<QCheckBox *>("cbTestIncludeNotAttempted")->text(),
             QStringLiteral("Show users who have not attempted"));
    QVERIFY(page.findChild<QFrame *>("lineUser"));
    QVERIFY(page.findChild<QFrame *>("lineTestAttempt"));
    QCOMPARE(page.findChild<QCheckBox *>("cbTestIncludeNotAttempted")->parent(),
             page.findChild<QGroupBox *>("selectUsersGroup"));

    // Only these widgets are compared. Others may stand between them in the chain without failing
    // the test.
    const QStringList order{"reportTree", "reportDesc", "testSelect", "rbTestAttemptLast", "rbTestAttemptBest",
                            "rbTestAttemptWorst", "rbTestAttemptAll", "rbTestAttemptCombined", "rbTestAttemptSingle",
                            "comboTestAttempts", "cbTestResultsCompletedOnly", "testIncompleteUseTotal",
                            "testIncompleteUseAttempted", "cbTestResultsRegular", "cbTestResultsCourse", "courseSelect",
                            "rbCourseAttemptLast", "rbCourseAttemptAll", "rbCourseAttemptCombined",
                            "rbCourseAttemptSingle", "comboCourseAttempts", "courseEntriesAll",
                            "courseEntriesHideLessons", "selectSyllabi", "inactivePractise", "inactiveTests",
                            "inactiveCourses", "inactiveLogIn", "selectTopics", "btnViewReport"};
    QStringList seen;
    QWidget *w = page.findChild<QWidget *>("reportTree");
    // The focus chain is a ring without an end, so the walk stops once all names are found or
    // after 1000 steps. It also passes through hidden widgets, so panes the current report does
    // not show are covered.
    for (int guard = 0; w && guard < 1000 && seen.size() < order.size(); ++guard, w = w->nextInFocusChain()) {
        if (order.contains(w->objectName()) && !seen.contains(w->objectName()))
            seen << w->objectName();
    }
    // A widget out of place or absent from the chain makes the lists differ.
    QCOMPARE(seen, order);
}

// The class with Q_OBJECT is declared in a source file, not a header, so its generated moc code
// has to be included after it.
QTEST_MAIN(TestReportsPage)
#include "tst_page.moc"
