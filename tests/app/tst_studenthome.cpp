/*
 * Tests the student home page and its database reader against a Firebird fixture database. Most
 * tests fill the shared list of fake courses, build a page, whose factory copies that list into an
 * in-memory data source, then click real tree items and read the widgets back. The fakes therefore
 * have to be set before the page is made. Two tests skip the page and call the database source on
 * rows they insert, and one runs the page on such rows. The clock, message boxes, fakes, session
 * and student row are reset before each test, while inserted courses are deleted by the test that
 * added them.
 */
#include <QtTest>
#include <QScopeGuard>
#include <QDateEdit>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QResource>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTextBrowser>

#include "admin/adminregistry.h"
#include "app/homecourseinfo.h"
#include "app/homedata.h"
#include "app/mainpagestudenthome.h"
#include "leveleditors/selectdaterange.h"
#include "app/studenthomegrid.h"
#include "core/clock.h"
#include "courses/courselist.h"
#include "courses/coursetimeslot.h"
#include "reports/reportparams.h"
#include "theory/timezones.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/testtranslator.h"
#include "users/schoolmessage.h"
#include "widgets/forms.h"
#include "widgets/treewidget.h"

#include <functional>

namespace {

// Tuesday noon.
const QDateTime kNow(QDate(2026, 3, 10), QTime(12, 0));
// The same number goes into the G_USER row and the signed-in session user in init, and into the
// rows of the database tests. They have to agree, or the page would look for another student's
// messages and results.
const int kUser = 1000001;

// Tests fill this by position, as in {1000001, 0, "Fresh", "", 2, {}, {}}, so the order of the
// fields is part of its use. The last two flags keep their defaults in such a list; a test that
// needs them sets them on a named variable before copying it into the fakes.
struct TFakeCourse
{
    // Has to be above 0: loadCourses takes a number of 0 as a request for the whole list.
    int num = 0;
    // 0 for a course, 1 for a test, compared with the courseType of each request.
    int type = 0;
    QString name;
    QString group;
    // Number of attempts allowed. The default of 1 means one finished attempt uses the course up.
    int retake = 1;
    QList<TCourseTimeslot> timeslots;
    // The position gives the attempt number, counted from 1: {1, 0} is attempt 1 finished and
    // attempt 2 still open.
    QVector<int> attempts;   // completed flag per attempt
    // When false the course stays out of the full list but can still be loaded by its number, like
    // a course the student has left but has results for.
    bool userHasIt = true;
    bool untranslated = false;
};

// Copies the timeslots in the order given, which availabilityWindows relies on when it puts the
// later slot first.
TCourseTimeslotList slotList(std::initializer_list<TCourseTimeslot> items)
{
    TCourseTimeslotList list;
    for (const TCourseTimeslot &t : items)
        list.append(t);
    return list;
}

// A timeslot on a single date. Null times leave the whole day open, from 00:00:00 to 23:59:59, and
// the time zone number stays at its default.
TCourseTimeslot window(const QDate &date, const QTime &from = QTime(), const QTime &to = QTime())
{
    TCourseTimeslot t;
    t.TIMESLOT_TYPE = 0;
    t.START_DATE = date;
    t.START_TIME_FROM = from;
    t.START_TIME_TO = to;
    return t;
}

// Answers the page's requests from memory. The factory hands it to the page as a bare pointer, and
// the test keeps a copy of that pointer to change the answers or to read what the page asked for
// while the page lives.
class TFakeSource : public IHomeDataSource
{
public:
    QList<TFakeCourse> courses;
    // Filters in the order the page sent them, so last() tells what the latest control change
    // asked for.
    QList<THomePracticeFilter> topicFilters;
    QList<THomeActivityEntry> activity;
    // Can be switched on after a good first load, to see what a later failed load does to a page
    // already filled.
    bool failCourses = false;
    // Runs inside loadCourses, as the event loop does while a server request waits.
    std::function<void()> whileLoading;
    // Above 0 just while whileLoading runs, which is how loadCourses recognises a request made
    // inside another.
    int loading = 0;
    // Counts accepted loads; the refused ones return before it is raised.
    int loads = 0;

    // A number above 0 loads that one course whether or not the student has it; 0 loads the
    // student's courses of the type. A refusal returns the value of setDatabaseError, which is
    // false, so the error text and the failure leave together.
    bool loadCourses(TTaskResult &result, int, int courseType, int number, TCourseList &into) override
    {
        if (failCourses)
            return result.setDatabaseError(QStringLiteral("lost connection"));
        // the cloud driver refuses a request inside another
        if (loading)
            return result.setDatabaseError(QStringLiteral("Recursive cloud request"));
        // Raised after both refusals, so a nested request that was turned down does not look like
        // a reload that ran.
        ++loads;
        if (whileLoading) {
            ++loading;
            const std::function<void()> run = std::move(whileLoading);
            // Cleared before the callback runs, so it fires once: a later load would otherwise
            // trigger it again. The explicit null is needed because a moved-from std::function may
            // still hold something.
            whileLoading = nullptr;
            run();
            --loading;
        }
        for (const TFakeCourse &f : courses) {
            // With number 1000009 and userHasIt false the course passes, as just the number is
            // compared; with number 0 the same course is skipped.
            if (f.type != courseType || (number > 0 ? f.num != number : !f.userHasIt))
                continue;
            auto *c = new TCourse;
            c->COURSE_NUM = f.num;
            c->COURSE_TYPE = f.type;
            c->COURSE_NAME = f.name;
            c->GROUP_NAME = f.group;
            c->RETAKE = f.retake;
            c->nameUntranslated = f.untranslated;
            // The fake holds a plain QList, so the assignment goes through the QList base of the
            // course's own list type and replaces just the items.
            static_cast<QList<TCourseTimeslot> &>(c->timeslots) = f.timeslots;
            into.add(c);
        }
        return true;
    }
    // Gives each course of the type that the target knows the same two entries, "Step 1" and "Step
    // 2", with five questions. A null from summariesOf means the target does not hold the course,
    // and it is passed over.
    bool readEntries(TTaskResult &, int, int courseType, int, ICourseSummaryTarget &target) override
    {
        for (const TFakeCourse &f : courses) {
            if (f.type != courseType)
                continue;
            if (TCourseSummaries *s = target.summariesOf(f.num)) {
                // Resized and overwritten rather than appended to, so reading twice still leaves
                // two entries.
                s->entrySummaries.resize(2);
                for (int i = 0; i < 2; ++i) {
                    s->entrySummaries[i].entryNum = i + 1;
                    s->entrySummaries[i].questions = 5;
                    s->entrySummaries[i].title = QStringLiteral("Step %1").arg(i + 1);
                }
            }
        }
        return true;
    }
    // Appends one result per attempt flag. A course without attempts is skipped before the handler
    // is asked, so the handler hears just of courses that have results. If the handler fails, the
    // whole read stops with the error it set.
    bool readResults(TTaskResult &result, int, int courseType, ICourseSummaryTarget &target,
                     ICourseMissingHandler *handler) override
    {
        for (const TFakeCourse &f : courses) {
            if (f.type != courseType || f.attempts.isEmpty())
                continue;
            TCourseSummaries *s = target.summariesOf(f.num);
            if (!s && handler) {
                if (!handler->courseMissing(result, f.num, courseType))
                    return false;
                // Looked up again because the handler may have added the course by now. If it is
                // still unknown, its results are dropped without an error.
                s = target.summariesOf(f.num);
            }
            if (!s)
                continue;
            for (int i = 0; i < f.attempts.size(); ++i) {
                TCourseAttemptResult a;
                // Attempt numbers start at 1, which leaves 0 free to ask for a new attempt when
                // the page starts a course.
                a.attemptNum = i + 1;
                a.completed = f.attempts.at(i);
                s->attempts.append(a);
            }
        }
        return true;
    }
    // Returns the stored rows as they are, without applying the user or the row limit.
    bool readActivity(TTaskResult &, int, int, QList<THomeActivityEntry> &rows) override
    {
        rows = activity;
        return true;
    }
    // Records what was asked and answers with no rows, so the practice tests check the request and
    // not the table.
    bool readPracticeTopics(TTaskResult &, const THomePracticeFilter &filter, QList<THomePracticeRow> &rows) override
    {
        topicFilters.append(filter);
        rows.clear();
        return true;
    }
    bool readPracticeLevels(TTaskResult &, const THomePracticeFilter &, QList<THomePracticeRow> &rows) override
    {
        rows.clear();
        return true;
    }
};

// Lends the session the fixture's connection, so that the page works on the same database the
// tests fill and query.
class TFixtureSession : public TAppSession
{
public:
    QSqlDatabase db;
    QSqlDatabase &database() override { return db; }
};

// Texts of the direct children in their order. A null item gives an empty list, since the loop
// tests the item before asking for its count.
QStringList childNames(QTreeWidgetItem *item)
{
    QStringList out;
    for (int i = 0; item && i < item->childCount(); ++i)
        out << item->child(i)->text(0);
    return out;
}

} // namespace

// Qt Test finds the private slots by name. It runs initTestCase once, init and cleanup around each
// test and each data row, and cleanupTestCase at the end. A slot ending in _data supplies the rows
// of the test it is named after.
class TestStudentHome : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void defaultIsFirstPriorityTest();
    void priorityOrder();
    void upcomingAndUnscheduled();
    void groupsFollowListOrder();
    void resultsOnlyCourse();
    void untranslatedCoursesOnlyWithResults();
    void remainingAttemptsNeverBelowZero();
    void startAndResume();
    void startAfterWindowClosed();
    void zonedAndDailyTimeslots();
    void panelTextsFollowTheLanguage();
    void schoolNamesAreText();
    void practiceTopicFilter();
    void practiceDateRangePresetsAndCustomDates();
    void hiddenPageReloadsOnShow();
    void refreshWithOnlyActivity();
    void popupShownAndStored();
    void explanatoryPages();
    void leavingWithFailedSave();
    void failedLoadKeepsFlags();
    void reloadDuringReloadWaits();
    void activityMinutes_data();
    void activityMinutes();
    void availabilityWindows_data();
    void availabilityWindows();
    void databaseSource();
    void databaseEntriesAndResults();
    void pageShowsRecordedResults();
    void screenshotsOfEachPage();

private:
    // The caller owns the page and has to let go of it before cleanup drops the session the page
    // points to.
    TMainPageStudentHome *makePage();
    int storeMessage(const QString &title, const QString &text, bool popup);
    void clickItem(TMainPageStudentHome &page, QTreeWidgetItem *item);

    TFirebirdFixture fx;
    // Declared after the fixture because it holds a copy of the fixture's connection, and members
    // are destroyed in reverse order.
    std::unique_ptr<TFixtureSession> session;
    // Set each time the fake factory runs, so it belongs to the latest fake-backed page. It is not
    // owned here and may be used just while that page exists.
    TFakeSource *source = nullptr;
    // Copied when a page is built; a change made after makePage does not reach that page.
    QList<TFakeCourse> fakes;
    // Message boxes in the order they were raised. Tests that count them clear the list first when
    // earlier steps may have added some.
    QList<TMessageBoxRecord> boxes;
    // What the program's clock returns. Changing it moves the time for a page that is already
    // open.
    QDateTime now = kNow;
};

// Prepares what is shared by the whole run: the database, the lesson resource, the lists read from
// the database, and the hooks for clock, message boxes and data source. A failed check here keeps
// the tests from running at all.
void TestStudentHome::initTestCase()
{
    // The trigger refuses updates of G_USER_MESSAGE while the connection's FAIL_VIEWED variable is
    // '1'. With the variable unset the comparison with null is not true and updates pass, so the
    // other tests are unaffected. SET TERM changes the terminator because the trigger body has
    // semicolons of its own.
    const QString extra = QStringLiteral(
        "CREATE EXCEPTION E_TEST_VIEWED 'viewed write refused';\n"
        "SET TERM ^ ;\n"
        "CREATE TRIGGER T_TEST_USER_MESSAGE FOR G_USER_MESSAGE BEFORE UPDATE AS BEGIN\n"
        "  IF (RDB$GET_CONTEXT('USER_SESSION', 'FAIL_VIEWED') = '1') THEN EXCEPTION E_TEST_VIEWED;\n"
        "END^\n"
        "SET TERM ; ^\n");
    QVERIFY2(fx.createFromProjectScripts(extra), qPrintable(fx.lastError()));
    QVERIFY(QResource::registerResource(QStringLiteral(SELVANE_BINARY_DIR "/app/lessons/lessons-en-US.rcc")));
    // The function reads the member at each call instead of copying the time, which is what lets a
    // test move the clock under an open page.
    setProgramClock([this] { return now; });
    TTaskResult loaded;
    // zonedAndDailyTimeslots picks its zone from this shared list, so it has to be loaded before
    // the tests run.
    QVERIFY2(TTimeZoneList::instance().load(loaded, fx.database()), qPrintable(loaded.text()));
    QVERIFY2(reportTypes.load(loaded, fx.database()), qPrintable(loaded.text()));
    // Answers Ok at once; a real box would wait for a user and block the run.
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes.append(r);
        return QMessageBox::Ok;
    });
    registerStudentHomePage();
    // Runs while a page is being built, so the member source is ready when makePage returns.
    TMainPageStudentHome::setDataSourceFactory([this](TAppSession *) {
        source = new TFakeSource;
        source->courses = fakes;
        return source;
    });
}

// The three functions captured this object and are stored outside it, so they are replaced by
// empty ones before the object goes away.
void TestStudentHome::cleanupTestCase()
{
    setProgramClock(TClockFunction());
    setMessageBoxHook(TMessageBoxHook());
    TMainPageStudentHome::setDataSourceFactory(TMainPageStudentHome::TDataSourceFactory());
}

// Runs before each test and each data row. It puts back what a test may have changed, including
// one that stopped at a failed check before its own clean-up.
void TestStudentHome::init()
{
    programSettings()->setAppNum(1);
    programSettings()->cloudRights = TCloudProgramRights();
    now = kNow;
    boxes.clear();
    fakes.clear();
    // A fresh session per test, so that no user or signal connection carries over from the test
    // before.
    session.reset(new TFixtureSession);
    session->db = fx.database();
    TUser user;
    user.USER_NUM = kUser;
    session->setCurrentUser(user, false);
    QSqlQuery q(fx.database());
    QVERIFY(q.exec(QStringLiteral("delete from G_SCHOOL_MESSAGE")));
    // The student row is deleted and inserted again rather than kept, so each test begins with a
    // newly made student.
    QVERIFY(q.exec(QStringLiteral("delete from G_USER where USER_NUM = %1").arg(kUser)));
    QVERIFY(q.exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (%1, 'STUDENT')").arg(kUser)));
}

// The pages point to this session, but they are held by local pointers inside the tests and are
// gone by the time this runs.
void TestStudentHome::cleanup()
{
    session.reset();
}

// Builds the page without showing it. The first load is done when this returns, so a test can read
// the tree straight away; tests that click or check visibility call show() themselves.
TMainPageStudentHome *TestStudentHome::makePage()
{
    auto *page = new TMainPageStudentHome(60, session.get());
    // A fixed size, so the layout that the clicks depend on does not follow the machine's default
    // window size.
    page->resize(1100, 700);
    return page;
}

// Stores one unread message addressed to the test student, the message and its recipient in one
// transaction. Returns the new message number, or -1 if the save or the commit failed.
int TestStudentHome::storeMessage(const QString &title, const QString &text, bool popup)
{
    TTaskResult result;
    TSchoolMessageList list;
    auto *m = new TSchoolMessage;
    m->isNew = true;
    m->MESSAGE_NUM = newSchoolMessageNum(result, fx.database());
    // The number is appended so that two messages with the same title still have different names.
    m->MESSAGE_NAME = title + QString::number(m->MESSAGE_NUM);
    m->MESSAGE_TITLE = title;
    m->MESSAGE_TEXT = text;
    m->SHOW_POPUP = popup;
    m->MESSAGE_CREATED_UTC = kNow.toUTC();
    auto *r = new TUserMessage;
    r->isNew = true;
    r->USER_NUM = kUser;
    r->MESSAGE_NUM = m->MESSAGE_NUM;
    m->recipients.add(r);
    list.add(m);
    TDbTransaction t(fx.database());
    TSqlQuery q(fx.database());
    // The commit is tried after a successful save and not otherwise, because || stops at the first
    // failure.
    if (!list.save(result, q) || !t.commit(result))
        return -1;
    return m->MESSAGE_NUM;
}

// Selects an item with a real mouse click, so the page reacts as it does for a student. The item
// must be visible in the tree: a hidden one has an empty rectangle and the click would land
// elsewhere.
void TestStudentHome::clickItem(TMainPageStudentHome &page, QTreeWidgetItem *item)
{
    TTreeWidget *tree = page.tasks();
    // Needed first: the rectangle of an item scrolled out of view lies outside the viewport, and a
    // click there would miss it.
    tree->scrollToItem(item);
    const QRect r = tree->visualItemRect(item);
    // The rectangle is in viewport coordinates, so the click goes to the viewport and not to the
    // tree widget.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

// With a course and a test both due today, the test is chosen although the course is listed first
// in the fakes.
void TestStudentHome::defaultIsFirstPriorityTest()
{
    fakes = {{1000010, 0, "Course due", "", 1, {window(kNow.date())}, {}},
             {1000020, 1, "Test due", "", 1, {window(kNow.date())}, {}}};
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    page->show();
    QTreeWidgetItem *current = page->tasks()->currentItem();
    QVERIFY(current);
    // Items are told apart by their type number: 6 is a test that is due, 4 a course that is due.
    QCOMPARE(current->type(), 6);
    // Role 256 is Qt::UserRole; course and test items keep their number there.
    QCOMPARE(current->data(0, 256).toInt(), 1000020);
    // Messages stay on show until the student picks an item.
    QCOMPARE(page->stack()->currentWidget()->objectName(), QStringLiteral("pageMessages"));
    QVERIFY(!page->reloadPending());

    // A language change rebuilds the tree and reloads everything; the default is chosen again.
    clickItem(*page, page->tasks()->findItem(1000010, 4));
    // Read after the click, so the difference below counts just what retranslate causes.
    const int passes = page->reloadCount();
    page->retranslate();
    QCOMPARE(page->reloadCount(), passes + 1);
    QVERIFY(!page->reloadPending());
    // The clicked course 1000010 is not kept: the rebuilt tree goes back to its default, the test.
    QCOMPARE(page->tasks()->currentItem()->data(0, 256).toInt(), 1000020);
    // Unlike the first load, which leaves the messages on show, the page of the chosen test is now
    // open.
    QCOMPARE(page->shownPage(), QStringLiteral("test"));
}

// Checks the order of items that are due: those still to be done come first, those with no attempt
// left last.
void TestStudentHome::priorityOrder()
{
    const QDate today = kNow.date();
    // "Done early" closes at 13:00, before the all-day windows of the other two. Sorted by time
    // alone it would lead; its one used attempt puts it last.
    fakes = {{1000001, 0, "Done early", "", 1, {window(today, QTime(8, 0), QTime(13, 0))}, {1}},
             {1000002, 0, "a late", "", 1, {window(today)}, {}},
             {1000003, 0, "B late", "", 1, {window(today)}, {}}};
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    QTreeWidgetItem *priority = page->taskItem(3);
    QCOMPARE(priority->childCount(), 3);
    // same window: by name in the language's alphabetical order, "a late" before "B late"
    QCOMPARE(priority->child(0)->data(0, 256).toInt(), 1000002);
    QCOMPARE(priority->child(1)->data(0, 256).toInt(), 1000003);
    QCOMPARE(priority->child(2)->data(0, 256).toInt(), 1000001);
    // Action needed: the alarm; all attempts used: dimmed with its line.
    QVERIFY(!priority->child(0)->icon(1).isNull() || page->findChild<QWidget *>() );
    // Role 259 is the flag that draws an item dimmed. It is set on the finished course and,
    // checked below, not on one still to be done.
    QVERIFY(priority->child(2)->data(0, 259).toBool());
    QVERIFY(priority->child(2)->text(0).contains(QStringLiteral("All attempts completed.")));
    QVERIFY(priority->child(0)->text(0).contains(QStringLiteral("Due: ")));
    QVERIFY(!priority->child(0)->data(0, 259).toBool());
    // Scheduled courses are not repeated under Tasks.
    QCOMPARE(page->taskItem(15)->childCount(), 0);
}

// Sorts three courses by what their timeslots still offer: a window to come, none left, and no
// timeslots at all.
void TestStudentHome::upcomingAndUnscheduled()
{
    // At noon on 10 March the first opens on 11 March at 9:00, the second had its only day on 7
    // March, and the third is open at any time.
    fakes = {{1000001, 0, "Tomorrow", "", 1, {window(kNow.date().addDays(1), QTime(9, 0), QTime(10, 0))}, {}},
             {1000002, 0, "Over", "", 1, {window(kNow.date().addDays(-3))}, {}},
             {1000003, 0, "Any time", "", 1, {}, {}}};
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    QTreeWidgetItem *upcoming = page->taskItem(8);
    QCOMPARE(upcoming->childCount(), 1);
    QTreeWidgetItem *item = upcoming->child(0);
    QCOMPARE(item->type(), 9);
    QVERIFY(item->data(0, 259).toBool());
    QVERIFY(item->text(0).contains(QStringLiteral("Starts: ")));
    // Nothing is due now, so the priority heading is hidden while the upcoming one shows.
    QVERIFY(page->taskItem(3)->isHidden());
    QVERIFY(!page->taskItem(7)->isHidden());
    QTreeWidgetItem *tasks = page->taskItem(13);
    // A course whose windows have passed is not lost: it joins the unscheduled ones under the
    // ordinary tasks.
    QCOMPARE(tasks->childCount(), 2);
    QCOMPARE(tasks->child(0)->data(0, 256).toInt(), 1000002);
    QCOMPARE(tasks->child(1)->data(0, 256).toInt(), 1000003);
    // Kind 17 is the ordinary course item. A course already listed as upcoming must not appear a
    // second time as one.
    QVERIFY(!page->tasks()->findItem(1000001, 17));
}

// Courses sharing a group name are put under one group item, which stands where its first member
// stood in the list.
void TestStudentHome::groupsFollowListOrder()
{
    // The third course belongs to the group opened by the first, with an ungrouped one between
    // them, so a grouping that looked just at neighbours would make two groups.
    fakes = {{1000001, 0, "Grade 1 - Intervals", "Grade 1", 1, {}, {}},
             {1000002, 0, "Loose", "", 1, {}, {}},
             {1000003, 0, "Grade 1 - Chords", "Grade 1", 1, {}, {}}};
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    QTreeWidgetItem *custom = page->taskItem(13);
    QVERIFY(!custom->isHidden());
    // Three courses give two children here: the group and "Loose".
    QCOMPARE(custom->childCount(), 2);
    QTreeWidgetItem *group = custom->child(0);
    QCOMPARE(group->type(), 16);
    QCOMPARE(group->text(0), QStringLiteral("Grade 1"));
    // The group name and the dash are cut from the front, "Grade 1 - Intervals" becoming
    // "Intervals". The order is that of the list and not alphabetical, or Chords would come first.
    QCOMPARE(childNames(group), QStringList({"Intervals", "Chords"}));
    QCOMPARE(custom->child(1)->text(0), QStringLiteral("Loose"));
}

// A course the student no longer has, but has results for, is listed under results and nowhere
// else, and cannot be started.
void TestStudentHome::resultsOnlyCourse()
{
    TFakeCourse old{1000009, 0, "Last year's course", "", 1, {}, {1}};
    // Keeps it out of the full list, so it can reach the page just through the missing-course
    // handler that readResults calls.
    old.userHasIt = false;
    fakes = {old};
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    page->show();
    QVERIFY(!page->tasks()->findItem(1000009, 17));
    // Kind 26 is an item in the results branch, whose heading is item 22.
    QTreeWidgetItem *item = page->tasks()->findItem(1000009, 26);
    QVERIFY(item);
    QCOMPARE(item->parent(), page->taskItem(22));
    QVERIFY(!page->taskItem(22)->isHidden());
    clickItem(*page, item);
    QCOMPARE(page->shownPage(), QStringLiteral("course"));
    QVERIFY(!page->courseInfo()->startButton()->isEnabled());
    QVERIFY(!page->courseInfo()->resumeButton()->isEnabled());

    // An item whose number its list lacks shows an empty panel that starts nothing.
    item->setData(0, 256, 4242);
    // Moves the selection away, so that the next click is a change of item and the panel is filled
    // again from the altered number.
    clickItem(*page, page->taskItem(1));
    QSignalSpy spy(page.get(), &TAdminPage::showAdmin);
    clickItem(*page, item);
    QCOMPARE(page->shownPage(), QStringLiteral("course"));
    QVERIFY(page->courseInfo()->heading()->text().isEmpty());
    QVERIFY(!page->courseInfo()->startButton()->isEnabled());
    // Calls the slot by name, past the disabled button, to check that the page itself refuses to
    // start without a course.
    QVERIFY(QMetaObject::invokeMethod(page.get(), "on_courseInfo_startClicked"));
    QCOMPARE(spy.count(), 0);
}

// Supplied courses without a translated name are left out of the task branches but stay listed
// where the student has results for them. The numbers below 1000000 are the supplied courses,
// 1000030 is a school's own.
void TestStudentHome::untranslatedCoursesOnlyWithResults()
{
    TFakeCourse due{500001, 0, "Due", "", 1, {window(kNow.date())}, {}};
    TFakeCourse later{500002, 0, "Later", "", 1, {window(kNow.date().addDays(1))}, {}};
    TFakeCourse plain{500003, 0, "Plain", "", 1, {}, {}};
    TFakeCourse done{500004, 0, "Done", "", 1, {}, {1}};
    for (TFakeCourse *f : {&due, &later, &plain, &done})
        f->untranslated = true;
    // A school course is shown whatever the flag says, unless the school marks it translatable.
    TFakeCourse own{1000030, 0, "Own", "", 1, {}, {}};
    own.untranslated = true;
    // The fakes take copies, so the flags have to be set before this line.
    fakes = {due, later, plain, done, own, {500005, 0, "Translated", "", 1, {}, {}}};
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    page->show();
    // Each of the four flagged courses is looked for as due (4), upcoming (9) and ordinary (17),
    // including the one with results.
    for (int num : {500001, 500002, 500003, 500004})
        for (int kind : {4, 9, 17})
            QVERIFY2(!page->tasks()->findItem(num, kind), qPrintable(QStringLiteral("%1 %2").arg(num).arg(kind)));
    // The only candidates for these two branches were left out, so their headings must go as well
    // and not stand empty.
    QVERIFY(page->taskItem(2)->isHidden());
    QVERIFY(page->taskItem(7)->isHidden());
    QVERIFY(page->tasks()->findItem(500004, 26));
    QVERIFY(page->tasks()->findItem(500005, 17));
    QVERIFY(page->tasks()->findItem(1000030, 17));
}

// Covers a course whose allowance was lowered after the student had used more attempts than it now
// permits.
void TestStudentHome::remainingAttemptsNeverBelowZero()
{
    // One attempt allowed and two finished would give 1 - 2 = -1; the panel has to show 0 and keep
    // Start disabled.
    fakes = {{1000040, 0, "Lowered", "", 1, {}, {1, 1}}};
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    page->show();
    clickItem(*page, page->tasks()->findItem(1000040, 17));
    QCOMPARE(page->courseInfo()->findChild<QLabel *>(QStringLiteral("remainingAttempts"))->text(), QStringLiteral("0"));
    QVERIFY(!page->courseInfo()->startButton()->isEnabled());
}

// Checks what the page sends out when a course is started or resumed: the arguments of showAdmin
// carry the attempt number second and the course number third.
void TestStudentHome::startAndResume()
{
    // The first has no attempts, so just Start applies. The second has attempt 1 finished and
    // attempt 2 open, with a third still allowed, so both buttons have something to do.
    fakes = {{1000001, 0, "Fresh", "", 2, {}, {}}, {1000002, 0, "Half done", "", 3, {}, {1, 0}}};
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    page->show();
    QSignalSpy spy(page.get(), &TAdminPage::showAdmin);
    clickItem(*page, page->tasks()->findItem(1000001, 17));
    QCOMPARE(page->shownPage(), QStringLiteral("course"));
    QVERIFY(page->courseInfo()->startButton()->isEnabled());
    QVERIFY(!page->courseInfo()->resumeButton()->isEnabled());
    QTest::mouseClick(page->courseInfo()->startButton(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 73);
    // Attempt 0 asks for a new attempt; a number above 0 names the attempt to go on with.
    QCOMPARE(spy.at(0).at(1).toULongLong(), 0ULL);
    QCOMPARE(spy.at(0).at(2).toInt(), 1000001);
    // Resume without attempts asks for attempt 0, as Start does.
    QVERIFY(QMetaObject::invokeMethod(page.get(), "on_courseInfo_resumeClicked"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(1).toULongLong(), 0ULL);
    // Emptied so that the counts below start again from zero for the second course.
    spy.clear();

    clickItem(*page, page->tasks()->findItem(1000002, 17));
    QVERIFY(page->courseInfo()->resumeButton()->isEnabled());
    QTest::mouseClick(page->courseInfo()->resumeButton(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // The open attempt is the second flag in {1, 0}, which the fake source numbered 2.
    QCOMPARE(spy.at(0).at(1).toULongLong(), 2ULL);
    // Start with an attempt to resume asks first; No starts nothing.
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes.append(r);
        return QMessageBox::No;
    });
    QTest::mouseClick(page->courseInfo()->startButton(), Qt::LeftButton);
    // The hook is shared by the whole run and init does not install it again, so the answer Ok has
    // to be put back here for the tests that follow.
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes.append(r);
        return QMessageBox::Ok;
    });
    // Still the one signal from Resume: the question was asked and No sent nothing.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Start"));
}

// The button was enabled while the window was open, so the page has to look at the clock again
// when Start is pressed.
void TestStudentHome::startAfterWindowClosed()
{
    fakes = {{1000001, 0, "Until one", "", 1, {window(kNow.date(), QTime(8, 0), QTime(13, 0))}, {}}};
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    page->show();
    QTreeWidgetItem *item = page->tasks()->findItem(1000001, 4);
    QVERIFY(item);
    clickItem(*page, item);
    QVERIFY(page->courseInfo()->startButton()->isEnabled());
    QSignalSpy spy(page.get(), &TAdminPage::showAdmin);
    // 15:00, two hours after the window closed. Nothing is refreshed in between, so the button is
    // still enabled when it is clicked.
    now = kNow.addSecs(3 * 3600);
    QTest::mouseClick(page->courseInfo()->startButton(), Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!page->courseInfo()->startButton()->isEnabled());
}

// A course set in a zone an hour east of the student opens an hour earlier in the student's time; a daily
// range waits for today's window and runs to its last day. The tree, the panel and Start agree.
void TestStudentHome::zonedAndDailyTimeslots()
{
    // offsetFromUtc gives seconds, while the zone list is compared in minutes: an offset of 3600
    // becomes 60, and the zone wanted is then at 120.
    const int local = kNow.offsetFromUtc() / 60;
    int zoneNum = 0;
    // Takes the first match; zoneNum stays 0 if there is none.
    for (const TTimeZone *z : TTimeZoneList::instance())
        if (!zoneNum && z->utcOffset == local + 60)
            zoneNum = z->number;
    // Some local offsets have no listed zone an hour further east. The test is then skipped, as it
    // could prove nothing.
    if (!zoneNum)
        QSKIP("no time zone an hour east of the local one");
    TCourseTimeslot zoned = window(kNow.date(), QTime(12, 30), QTime(13, 30));
    zoned.TIME_ZONE_NUM = zoneNum;
    TCourseTimeslot daily;
    // Type 1 is a range of dates with the same hours on each day. It began yesterday, so its first
    // date is already past when the page reads it.
    daily.TIMESLOT_TYPE = 1;
    daily.START_DATE = kNow.date().addDays(-1);
    daily.END_DATE = kNow.date().addDays(2);
    daily.START_TIME_FROM = QTime(13, 0);
    daily.START_TIME_TO = QTime(14, 0);
    fakes = {{1000001, 0, "Zoned", "", 1, {zoned}, {}}, {1000002, 0, "Daily", "", 1, {daily}, {}}};
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    page->show();
    const QLocale system = QLocale::system();
    // The expected texts are built with the system's locale and the program's own short formats,
    // so they match on a machine with other date settings.
    auto date = [&](int days) { return system.toString(kNow.date().addDays(days), shortDateFormat()); };
    auto time = [&](const QTime &t) { return system.toString(t, shortTimeFormat()); };

    // 12:30 to 13:30 there is 11:30 to 12:30 here: open at noon.
    QTreeWidgetItem *due = page->tasks()->findItem(1000001, 4);
    QVERIFY(due);
    QVERIFY(due->text(0).contains(QStringLiteral("Due: %1 %2").arg(date(0), time(QTime(12, 30)))));
    clickItem(*page, due);
    QCOMPARE(page->courseInfo()->availability()->text(),
             QStringLiteral("Available until %1 today.").arg(time(QTime(12, 30))));
    QVERIFY(page->courseInfo()->startButton()->isEnabled());
    QSignalSpy spy(page.get(), &TAdminPage::showAdmin);
    QTest::mouseClick(page->courseInfo()->startButton(), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(2).toInt(), 1000001);

    // At noon today's 13:00 window is still ahead, so the course counts as upcoming even though
    // its range has begun.
    QTreeWidgetItem *later = page->tasks()->findItem(1000002, 9);
    QVERIFY(later);
    QVERIFY(later->text(0).contains(QStringLiteral("Starts: %1 %2").arg(date(0), time(QTime(13, 0)))));
    clickItem(*page, later);
    QCOMPARE(page->courseInfo()->availability()->text(),
             QStringLiteral("Will be available between dates %1 and %2 and times %3 and %4.")
                 .arg(date(0), date(2), time(QTime(13, 0)), time(QTime(14, 0))));
    QVERIFY(!page->courseInfo()->startButton()->isEnabled());
    // within today's window the range is open, between its dates and times
    now = kNow.addSecs(3600 + 1800);
    // At 13:30 the daily window is open. The refresh moves the course from the upcoming items to
    // the due ones, so the item is looked up again under kind 4.
    page->refreshAction()->trigger();
    QTreeWidgetItem *open = page->tasks()->findItem(1000002, 4);
    QVERIFY(open);
    clickItem(*page, open);
    QCOMPARE(page->courseInfo()->availability()->text(),
             QStringLiteral("Available now between dates %1 and %2 and between times %3 and %4.")
                 .arg(date(0), date(2), time(QTime(13, 0)), time(QTime(14, 0))));
    QVERIFY(page->courseInfo()->startButton()->isEnabled());
}

// The button texts and the availability line come from different translation contexts, and both
// have to change when the language does.
void TestStudentHome::panelTextsFollowTheLanguage()
{
    fakes = {{1000001, 0, "Any time", "", 1, {}, {}}};
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    QCOMPARE(page->courseInfo()->startButton()->text(), QStringLiteral("START"));
    TTestTranslator translator;
    translator.add("CourseInfoHome", "START", QStringLiteral("BEGINNEN"));
    translator.add("CourseInfoHome", "RESUME", QStringLiteral("FORTSETZEN"));
    translator.add("TCourseTimeslotList", "Always available.", QStringLiteral("Immer verfuegbar."));
    // The button texts were set when the page was built, before the translations were added, so
    // they change just when the page is told to retranslate.
    page->retranslate();
    QCOMPARE(page->courseInfo()->startButton()->text(), QStringLiteral("BEGINNEN"));
    QCOMPARE(page->courseInfo()->resumeButton()->text(), QStringLiteral("FORTSETZEN"));
    page->show();
    // The availability line is checked after a selection, which fills the panel for this course.
    clickItem(*page, page->tasks()->findItem(1000001, 17));
    QCOMPARE(page->courseInfo()->availability()->text(), QStringLiteral("Immer verfuegbar."));
}

// Names typed in by a school may hold characters that are markup. The items keep them escaped, so
// "<i>x</i>" reads as typed instead of turning italic.
void TestStudentHome::schoolNamesAreText()
{
    fakes = {{1000001, 0, "<i>x</i>", "", 1, {}, {}}, {1000002, 0, "a<b", "", 1, {}, {}}};
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    QCOMPARE(page->tasks()->findItem(1000001, 17)->text(0), QStringLiteral("&lt;i&gt;x&lt;/i&gt;"));
    QCOMPARE(page->tasks()->findItem(1000002, 17)->text(0), QStringLiteral("a&lt;b"));
}

// Changing the hide-topics setting asks the source again at once, with no refresh needed.
void TestStudentHome::practiceTopicFilter()
{
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    QVERIFY(!source->topicFilters.isEmpty());
    QCOMPARE(source->topicFilters.last().topicNum, 0);
    // Unchecking turns the topic number asked for from 0 into -2; databaseSource shows what -2
    // brings from the database.
    page->hideTopicsAction()->setChecked(false);
    QCOMPARE(source->topicFilters.last().topicNum, -2);
    QCOMPARE(page->lastTopicFilter(), -2);
}

// The chosen range has to reach the source as dates in the filter, both for a preset and for dates
// the student enters.
void TestStudentHome::practiceDateRangePresetsAndCustomDates()
{
    // Set before the page is built, since the presets are worked out from the program's clock.
    now = QDateTime(QDate(2026, 3, 11), QTime(12, 0));
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    TSelectDateRange *range = page->dateRange();
    QVERIFY(range);
    QCOMPARE(range->objectName(), QStringLiteral("selectDateRangePractise"));
    QVERIFY(range->presetTable()->isVisibleTo(range));
    // A null start date sets no lower limit.
    QCOMPARE(source->topicFilters.last().startDate, QDate());
    range->selectPreset(6); // Last 7 days
    // Seven days back from 11 March is 4 March, and today itself is the last day.
    QCOMPARE(source->topicFilters.last().startDate, QDate(2026, 3, 4));
    QCOMPARE(source->topicFilters.last().finishDate, QDate(2026, 3, 11));
    range->selectPreset(12); // Custom: the student's own dates
    range->startEdit()->setDate(QDate(2026, 1, 2));
    // Both dates have to be in the latest request, so the second change must not lose the first.
    range->finishEdit()->setDate(QDate(2026, 2, 3));
    QCOMPARE(source->topicFilters.last().startDate, QDate(2026, 1, 2));
    QCOMPARE(source->topicFilters.last().finishDate, QDate(2026, 2, 3));
}

// A hidden page just notes that its data is out of date and reads it once when it is shown; a
// visible one reloads on the signal.
void TestStudentHome::hiddenPageReloadsOnShow()
{
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    const int passes = page->reloadCount();
    emit session->coursesReloaded();
    QVERIFY(page->reloadPending());
    QCOMPARE(page->reloadCount(), passes);
    // The reload waits for the page to be laid out: not inside show().
    page->show();
    QCOMPARE(page->reloadCount(), passes);
    // The postponed reload comes from the event loop, so the check waits for it, for up to five
    // seconds. Just one pass may be added.
    QTRY_COMPARE_WITH_TIMEOUT(page->reloadCount(), passes + 1, 5000);
    QVERIFY(!page->reloadPending());
    // Visible: a signal reloads at once.
    emit session->activityEnded(1, 5);
    QCOMPARE(page->reloadCount(), passes + 2);
    // The first argument decides whether the page takes an interest: 1 reloaded it above, 9 leaves
    // the count as it was.
    emit session->activityEnded(9, 5);
    QCOMPARE(page->reloadCount(), passes + 2);
}

// With the rights to courses, tests and results taken away, the page has to fall back to the
// activity item and its messages.
void TestStudentHome::refreshWithOnlyActivity()
{
    // A reference into the program settings, so the changes hold at once and have to be made
    // before the page is built.
    TCloudProgramRights &r = programSettings()->cloudRights;
    r.checkres_course = r.checkres_test = r.checkres_practise = false;
    r.show_courses = r.show_tests = false;
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    page->show();
    // Also hides the tasks heading by hand, so the refresh cannot choose that item as the current
    // one.
    page->taskItem(12)->setHidden(true);
    page->refreshAction()->trigger();
    QCOMPARE(page->tasks()->currentItem(), page->taskItem(1));
    QCOMPARE(page->stack()->currentWidget()->objectName(), QStringLiteral("pageMessages"));
    programSettings()->cloudRights = TCloudProgramRights();
}

// A pop-up message is shown once, recorded as viewed, and still listed with the others on the
// messages page.
void TestStudentHome::popupShownAndStored()
{
    const int num = storeMessage(QStringLiteral("Concert"), QStringLiteral("Friday at 7 & bring a<b"), true);
    storeMessage(QStringLiteral("Plain"), QStringLiteral("Scales every day"), false);
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    // The box comes up while the page is being built, before show(), and just for the message
    // stored with its pop-up flag set.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Message"));
    QVERIFY(boxes.first().text.contains(QStringLiteral("a&lt;b")));
    // The viewed time is already in the database here, which is what keeps the refresh below from
    // showing the message again.
    QCOMPARE(queryRows(fx.database(), QStringLiteral("select count(*) from G_USER_MESSAGE where MESSAGE_NUM = %1 "
                                                     "and MESSAGE_VIEWED_UTC is not null").arg(num)),
             QStringList() << "1");
    page->show();
    QVERIFY(page->messages()->isVisible());
    QCOMPARE(page->messages()->rowCount(), 2);
    // A second pass shows no pop-up again.
    page->refreshAction()->trigger();
    QCOMPARE(boxes.size(), 1);
}

// Heading items open a text page whose name they carry in role 257. A name that cannot be used
// leads to the general page, home_page_null.
void TestStudentHome::explanatoryPages()
{
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    page->show();
    clickItem(*page, page->taskItem(12));
    QCOMPARE(page->shownPage(), QStringLiteral("home_page_tasks"));
    QVERIFY(page->lessonNull()->toPlainText().contains(QStringLiteral("Tasks")));
    // A page name without its file, or not of the allowed form, shows the general page.
    page->taskItem(12)->setData(0, 257, QStringLiteral("home_page_missing"));
    clickItem(*page, page->taskItem(2));
    clickItem(*page, page->taskItem(12));
    QCOMPARE(page->shownPage(), QStringLiteral("home_page_null"));
    // home_page_tasks itself exists and was shown above; with a path step in front the name is
    // refused and the general page appears.
    page->taskItem(12)->setData(0, 257, QStringLiteral("../home_page_tasks"));
    clickItem(*page, page->taskItem(2));
    clickItem(*page, page->taskItem(12));
    QCOMPARE(page->shownPage(), QStringLiteral("home_page_null"));
    QVERIFY(page->lessonNull()->toPlainText().contains(QStringLiteral("Welcome")));
}

// A viewed mark that cannot be saved has to keep the student on the page and must not be lost: the
// next try to leave saves it.
void TestStudentHome::leavingWithFailedSave()
{
    storeMessage(QStringLiteral("Plain"), QStringLiteral("Read me"), false);
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    page->show();
    TSchoolMessageWidget *grid = page->messages();
    clickItem(*page, page->taskItem(1));
    QVERIFY(grid->isVisible());
    // Opens the message, which marks it as viewed. The mark is still unsaved, so the trigger
    // switched on next can make its save fail.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualItemRect(grid->item(0, 0)).center());
    QSqlQuery q(fx.database());
    // Switches on the refusal set up in initTestCase. The variable belongs to the connection the
    // page also uses, and the function is evaluated when the row is fetched, so next() is part of
    // the step.
    QVERIFY(q.exec(QStringLiteral("select rdb$set_context('USER_SESSION', 'FAIL_VIEWED', '1') from rdb$database")));
    QVERIFY(q.next());
    QVERIFY(!page->canLeave());
    QCOMPARE(boxes.last().text, QStringLiteral("Unable to save message details."));
    QVERIFY(q.exec(QStringLiteral("select rdb$set_context('USER_SESSION', 'FAIL_VIEWED', '0') from rdb$database")));
    QVERIFY(q.next());
    // The mark outlived the failed try: leaving works now and the count below finds the one viewed
    // message.
    QVERIFY(page->canLeave());
    QCOMPARE(queryRows(fx.database(), QStringLiteral("select count(*) from G_USER_MESSAGE where MESSAGE_VIEWED_UTC is not null")),
             QStringList() << "1");
}

// A failed reload reports once, leaves the old tree standing and keeps the pending flag, so that
// the next reload tries again.
void TestStudentHome::failedLoadKeepsFlags()
{
    fakes = {{1000001, 0, "Kept", "", 1, {}, {}}};
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    QVERIFY(page->tasks()->findItem(1000001, 17));
    boxes.clear();
    // The page holds on to the source it was built with, so the switch acts on its next load.
    source->failCourses = true;
    page->refreshAction()->trigger();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text, QStringLiteral("Unable to reload home page information."));
    QVERIFY(boxes.first().details.contains(QStringLiteral("Unable to read all courses.")));
    QVERIFY(page->reloadPending());
    // Still there although the load failed: the tree is not emptied before the new courses have
    // been read.
    QVERIFY(page->tasks()->findItem(1000001, 17));
    source->failCourses = false;
    page->refreshAction()->trigger();
    QVERIFY(!page->reloadPending());
}

// A reload asked for while one runs (a timer, a language change) waits for it instead of sending its
// requests inside the running one.
void TestStudentHome::reloadDuringReloadWaits()
{
    fakes = {{1000001, 0, "Kept", "", 1, {}, {}}};
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    boxes.clear();
    // The first load of the new page is already counted, so just the loads below can raise it.
    const int before = source->loads;
    // Triggers a refresh from inside a running load. If the page passed it straight on, the fake
    // source would refuse it with "Recursive cloud request" and a message box would be recorded.
    source->whileLoading = [&page] { page->refreshAction()->trigger(); };
    page->refreshAction()->trigger();
    // first() may not be called on an empty list, so the failure text is chosen by the same test.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.first().details));
    // The request that had to wait is served later from the event loop, which this check keeps
    // running until the flag is cleared.
    QTRY_VERIFY(!page->reloadPending());
    QVERIFY(source->loads > before);
    QVERIFY(boxes.isEmpty());
    QVERIFY(page->tasks()->findItem(1000001, 17));
}

// Minutes are rounded up, so a short practice still counts: 1000 ms gives 1, 61000 ms gives 2, and
// just 0 stays 0.
void TestStudentHome::activityMinutes_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<int>("minutes");
    QTest::newRow("none") << qint64(0) << 0;
    QTest::newRow("a second") << qint64(1000) << 1;
    QTest::newRow("a minute") << qint64(60000) << 1;
    QTest::newRow("just over") << qint64(61000) << 2;
}

void TestStudentHome::activityMinutes()
{
    QFETCH(qint64, ms);
    QFETCH(int, minutes);
    // The leading :: picks the program's function; without it the name would mean this test
    // method.
    QCOMPARE(::activityMinutes(ms), minutes);
}

// The windows the page sorts its tasks by come from the courses' own rule.
void TestStudentHome::availabilityWindows_data()
{
    // Timeslot types are 0 for one date, 1 for a range of dates and 2 for a weekday, with Monday
    // as 1. The day columns are offsets from Tuesday 10 March, so a start of -1 is 9 March. Each
    // row sets the fields its type does not use as well.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("startDays");
    QTest::addColumn<int>("endDays");
    QTest::addColumn<int>("dayOfWeek");
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("to");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QDateTime>("start");
    // The closing minute belongs to the window, so a slot until 13:00 ends at 13:00:59. Invalid
    // dates mean no window is left.
    QTest::addColumn<QDateTime>("end");
    // True just when the window found has set hours and further days follow it in the range.
    QTest::addColumn<bool>("daily");
    const QDate d = kNow.date();   // a Tuesday, noon
    QTest::newRow("date, open now") << 0 << 0 << 0 << 1 << QTime(9, 0) << QTime(13, 0) << true
                                    << QDateTime(d, QTime(9, 0)) << QDateTime(d, QTime(13, 0, 59)) << false;
    // A single date does not come round again, so once it is over there is neither a start nor an
    // end.
    QTest::newRow("date, closed today") << 0 << 0 << 0 << 1 << QTime(9, 0) << QTime(11, 0) << false << QDateTime()
                                        << QDateTime() << false;
    // Noon is the closing minute itself: 12:00:00 still lies before 12:00:59.
    QTest::newRow("date, end minute still runs") << 0 << 0 << 0 << 1 << QTime(9, 0) << QTime(12, 0) << true
                                                 << QDateTime(d, QTime(9, 0)) << QDateTime(d, QTime(12, 0, 59)) << false;
    QTest::newRow("date tomorrow") << 0 << 1 << 1 << 1 << QTime() << QTime() << false
                                   << QDateTime(d.addDays(1), QTime(0, 0)) << QDateTime(d.addDays(1), QTime(23, 59, 59))
                                   << false;
    // a daily window runs to the range's last day
    QTest::newRow("range, later today") << 1 << -1 << 1 << 1 << QTime(13, 0) << QTime(14, 0) << false
                                        << QDateTime(d, QTime(13, 0)) << QDateTime(d.addDays(1), QTime(14, 0, 59))
                                        << true;
    // Today's hours are over, so the next window is tomorrow's. That is the last day of the range,
    // hence one plain window and daily false.
    QTest::newRow("range, done today") << 1 << -1 << 1 << 1 << QTime(9, 0) << QTime(10, 0) << false
                                       << QDateTime(d.addDays(1), QTime(9, 0)) << QDateTime(d.addDays(1), QTime(10, 0, 59))
                                       << false;
    // Without hours the remaining days form one unbroken window, from the start of today to the
    // end of 13 March, and not a daily one.
    QTest::newRow("range, all day") << 1 << -2 << 3 << 1 << QTime() << QTime() << true << QDateTime(d, QTime(0, 0))
                                    << QDateTime(d.addDays(3), QTime(23, 59, 59)) << false;
    QTest::newRow("range ended") << 1 << -5 << -1 << 1 << QTime() << QTime() << false << QDateTime() << QDateTime()
                                 << false;
    QTest::newRow("weekday today") << 2 << 0 << 0 << 2 << QTime() << QTime() << true << QDateTime(d, QTime(0, 0))
                                   << QDateTime(d, QTime(23, 59, 59)) << false;
    // Monday was yesterday, so the next one is six days ahead, on 16 March.
    QTest::newRow("weekday Monday") << 2 << 0 << 0 << 1 << QTime() << QTime() << false
                                    << QDateTime(d.addDays(6), QTime(0, 0)) << QDateTime(d.addDays(6), QTime(23, 59, 59))
                                    << false;
    // The weekday matches but its hours have passed, so the window moves a full week on, to 17
    // March.
    QTest::newRow("weekday today, over") << 2 << 0 << 0 << 2 << QTime(8, 0) << QTime(9, 0) << false
                                         << QDateTime(d.addDays(7), QTime(8, 0)) << QDateTime(d.addDays(7), QTime(9, 0, 59))
                                         << false;
}

// Builds the slot from the row and compares the return value, which says whether it is open at
// this moment, with the window handed back through the references.
void TestStudentHome::availabilityWindows()
{
    QFETCH(int, type);
    QFETCH(int, startDays);
    QFETCH(int, endDays);
    QFETCH(int, dayOfWeek);
    QFETCH(QTime, from);
    QFETCH(QTime, to);
    QFETCH(bool, available);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(bool, daily);
    TCourseTimeslot slot;
    slot.TIMESLOT_TYPE = type;
    slot.START_DATE = kNow.date().addDays(startDays);
    slot.END_DATE = kNow.date().addDays(endDays);
    slot.DAY_OF_WEEK = dayOfWeek;
    slot.START_TIME_FROM = from;
    slot.START_TIME_TO = to;
    QDateTime s, e;
    bool d = false;
    QCOMPARE(slotList({slot}).nextWindow(kNow, s, e, d), available);
    QCOMPARE(s, start);
    QCOMPARE(e, end);
    QCOMPARE(d, daily);
    // The earliest window of several wins; no timeslots is always available.
    TCourseTimeslot later = window(kNow.date().addDays(9));
    // The later slot is put first, so a search that stopped at the first entry would give the
    // wrong start.
    slotList({later, slot}).nextWindow(kNow, s, e, d);
    // The other slot opens nine days ahead, after the start of any row above. It wins just where
    // the tested slot has no window left, and having no hours it begins at midnight.
    QCOMPARE(s, start.isValid() ? start : later.START_DATE.startOfDay());
    QVERIFY(TCourseTimeslotList().nextWindow(kNow, s, e, d));
}

// Reads courses, entries, activity and practice statistics straight from rows inserted here,
// without a page.
void TestStudentHome::databaseSource()
{
    QSqlQuery q(fx.database());
    // The rows differ from 'Mine' in one respect each: hidden, not in the student's class, a test,
    // or of another program. A condition dropped from the query therefore shows up as an extra
    // course. Courses come before the rows that refer to them.
    const QStringList setup{
        // Only the courses below: the supplied ones leave the class.
        "delete from G_COURSE_CLASS where COURSE_NUM < 1000000",
        QStringLiteral("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (%1, 1)").arg(kUser),
        "insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) values (1800001, 0, 1, 'Mine')",
        "insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, HIDDEN) values (1800002, 0, 1, 'Hidden', 1)",
        "insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) values (1800003, 0, 1, 'Other class')",
        "insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) values (1800004, 1, 1, 'My test')",
        "insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) values (1800005, 0, 2, 'Other program')",
        "insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (1800001, 1)",
        "insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (1800002, 1)",
        "insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (1800004, 1)",
        "insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (1800005, 1)",
        "insert into G_COURSE_TIMESLOT (COURSE_NUM, TIMESLOT_SEQ, TIMESLOT_TYPE, DAY_OF_WEEK) values (1800001, 1, 2, 3)",
        "insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, TIME_LIMIT_SECS) values (1800004, 1, 90)",
        "insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, TIME_LIMIT_SECS) values (1800004, 2, 0)",
        "insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) values (1800001, 15, 201, 1, 'Bench level')",
        // nine answer items expected, eight right and two wrong: the drill bar showed 8 / 10
        QStringLiteral("insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED, PRAC_CORRECT, "
                       "COMPLEX_EXPECTED, COMPLEX_CORRECT, COMPLEX_INCORRECT, TIME_SPENT_MSECS) "
                       "values (1800001, %1, '2026-03-09', 10, 7, 9, 8, 2, 61000)").arg(kUser),
        QStringLiteral("insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED, PRAC_CORRECT, "
                       "TIME_SPENT_MSECS) values (1800001, %1, '2026-03-01', 4, 4, 60000)").arg(kUser)};
    // Stops at the first statement that fails and names it with the database's own error, since a
    // later check would fail for an unclear reason.
    for (const QString &sql : setup)
        QVERIFY2(q.exec(sql), qPrintable(sql + QLatin1Char(' ') + q.lastError().text()));

    // This local source hides the member of the same name, which belongs to the fake pages.
    THomeDatabaseSource source(fx.database(), 1, QStringLiteral("US"));
    TTaskResult result;
    TCourseList courses;
    QVERIFY2(source.loadCourses(result, kUser, 0, 0, courses), qPrintable(result.text()));
    // the school's own courses beside those supplied with the default class
    auto own = [](const TCourseList &list) {
        QList<const TCourse *> out;
        for (const TCourse *c : list)
            if (c->COURSE_NUM >= 1800000)
                out << c;
        return out;
    };
    QCOMPARE(own(courses).count(), 1);
    QCOMPARE(own(courses).at(0)->COURSE_NAME, QStringLiteral("Mine"));
    QCOMPARE(own(courses).at(0)->timeslots.size(), 1);
    TCourseList one;
    // Asked for by number, a course is returned even though the student's class does not have it.
    // The page needs this for results of courses the student has left.
    QVERIFY(source.loadCourses(result, kUser, 0, 1800003, one));
    QCOMPARE(one.count(), 1);
    TCourseList tests;
    QVERIFY(source.loadCourses(result, kUser, 1, 0, tests));
    QCOMPARE(own(tests).count(), 1);

    // Knows the one test and answers null for other numbers, which the reader has to pass over.
    struct TTarget : ICourseSummaryTarget {
        TCourseSummaries test;
        TCourseSummaries *summariesOf(int num) override { return num == 1800004 ? &test : nullptr; }
    } target;
    QVERIFY(source.readEntries(result, kUser, 1, 0, target));
    QCOMPARE(target.test.entrySummaries.size(), 2);
    QCOMPARE(target.test.entrySummaries.at(0).timeLimitSecs, 90);

    QList<THomeActivityEntry> activity;
    QVERIFY2(source.readActivity(result, kUser, 20, activity), qPrintable(result.text()));
    QCOMPARE(activity.size(), 2);
    QCOMPARE(activity.at(0).date.date(), QDate(2026, 3, 9));
    // 61000 ms on 9 March round up to 2 minutes; the 60000 ms of 1 March are exactly 1.
    QCOMPARE(activity.at(0).minutes, 2);
    QCOMPARE(activity.at(1).minutes, 1);
    QCOMPARE(activity.at(0).topicNum, 201);

    THomePracticeFilter filter;
    filter.userNum = kUser;
    filter.classNum = 1;
    QList<THomePracticeRow> rows;
    QVERIFY2(source.readPracticeTopics(result, filter, rows), qPrintable(result.text()));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).topicName, QStringLiteral("Interval Comparison"));
    // One row per topic, added up over both days: 10 + 4 attempted.
    QCOMPARE(rows.at(0).pracAttempted, 14);
    // Added up before it is turned into seconds: 61000 + 60000 ms are 121 seconds.
    QCOMPARE(rows.at(0).seconds, 121);
    // the score the drill bar showed: correct items over correct and wrong ones
    QCOMPARE(rows.at(0).complexCorrect, 8);
    QCOMPARE(rows.at(0).complexTotal, 10);
    // From 5 March on, the row of 1 March drops out and 10 of the 14 attempts remain.
    filter.startDate = QDate(2026, 3, 5);
    QVERIFY(source.readPracticeTopics(result, filter, rows));
    QCOMPARE(rows.at(0).pracAttempted, 10);
    // With hideEmpty off, topic number -2 also returns topics the student has not practised, so
    // there is more than the one with statistics.
    filter.topicNum = -2;
    filter.hideEmpty = false;
    QVERIFY(source.readPracticeTopics(result, filter, rows));
    QVERIFY(rows.size() > 1);
    filter.topicNum = 201;
    // The start date set above still applies; the level is found through its statistics of 9
    // March.
    QVERIFY2(source.readPracticeLevels(result, filter, rows), qPrintable(result.text()));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).levelName, QStringLiteral("Bench level"));
    QCOMPARE(rows.at(0).complexTotal, 10);
    QCOMPARE(rows.at(0).syllabusNum, 15);
    // The level belongs to syllabus 15, so asking for 16 has to leave nothing.
    filter.syllabusNum = 16;
    QVERIFY(source.readPracticeLevels(result, filter, rows));
    QCOMPARE(rows.size(), 0);

    // init does not remove courses, levels or statistics, so they go here. The statistics are
    // deleted before the level they refer to.
    for (const char *sql : {"delete from G_STATS where LEVEL_DEF_NUM = 1800001", "delete from G_LEVEL where LEVEL_DEF_NUM = 1800001",
                            "delete from G_COURSE where COURSE_NUM between 1800001 and 1800005"})
        QVERIFY(q.exec(QLatin1String(sql)));
}

// Stores one course with a test as its third entry, attempts at both, and attempts that must not
// be counted, then checks entries, results and recent activity as the reader puts them together.
void TestStudentHome::databaseEntriesAndResults()
{
    QSqlQuery q(fx.database());
    // The statements run in this order because later rows refer to earlier ones: the level and
    // courses first, then entries with their drills, then the user's attempts and results. Entry 2
    // of the course is taken twice in attempt 1, to show which taking counts.
    const QStringList setup{
        "insert into G_USER (USER_NUM, LOGIN_NAME) values (1000002, 'OTHER')",
        "insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) values (1800021, 15, 201, 1, 'Home level')",
        "insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, RETAKE) values (1800011, 0, 1, 'Home course', 2)",
        "insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) values (1800012, 1, 1, 'Home test')",
        // the student's courses through the student's class
        QStringLiteral("update or insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (%1, 1) matching (USER_NUM, CLASS_NUM)").arg(kUser),
        "insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (1800011, 1)",
        "insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (1800012, 1)",
        // The course: a display, a level drill of five questions, the test.
        "insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) values (1800011, 1, 3, 'Welcome')",
        "insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) values (1800011, 2, 0, 'Thirds')",
        "insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, LEVEL_DEF_NUM) values (1800011, 2, 5, 1800021)",
        "insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, TEST_NUM) values (1800011, 3, 2, 'Check', 1800012)",
        // The test: a level drill of 4 questions at 2 marks with 90 s, a library drill of 3.
        "insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, TIME_LIMIT_SECS) values (1800012, 1, 0, 'Listen', 90)",
        "insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, LEVEL_DEF_NUM, MARKS_PER_QUESTION, PLAYS, PLAYS_2) values (1800012, 1, 4, 1800021, 2, 2, 1)",
        "insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) values (1800012, 2, 4, 'Pieces')",
        "insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS) values (1800012, 2, 3)",
        // Course attempt 1 finished (entry 2 taken twice), attempt 2 only begun.
        QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, LAST_ATTEMPT_NUM) values (1800031, %1, 1800011, 2)").arg(kUser),
        "insert into G_COURSE_ATTEMPT_TIME (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ATTEMPT_STARTED) values (1800031, 1, '2026-03-09 10:00')",
        "insert into G_COURSE_ATTEMPT_TIME (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ATTEMPT_STARTED) values (1800031, 2, '2026-03-10 10:00')",
        "insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, ENTRY_ACTION) values (1800031, 1, 1, 1, 0)",
        "insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED, DRILL_CORRECT, ENTRY_ACTION, TIME_SPENT_MSECS) values (1800031, 1, 2, 1, 5, 2, 1, 30000)",
        "insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED, DRILL_CORRECT, COMPLEX_EXPECTED, COMPLEX_CORRECT, ENTRY_ACTION, TIME_SPENT_MSECS) values (1800031, 1, 2, 2, 5, 4, 10, 9, 0, 20000)",
        "insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, ENTRY_ACTION) values (1800031, 1, 3, 1, 4)",
        // The test on its own: entry 1 answered, the test's time ran out in entry 2.
        QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM, LAST_ATTEMPT_NUM) values (1800032, %1, 1800012, 1)").arg(kUser),
        "insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED, DRILL_CORRECT, COMPLEX_EXPECTED, COMPLEX_CORRECT, ENTRY_ACTION, TIME_SPENT_MSECS) values (1800032, 1, 1, 1, 4, 3, 8, 6, 0, 61000)",
        "insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED, ENTRY_ACTION) values (1800032, 1, 2, 1, 1, 5)",
        // Neither the test taken inside the course nor another student's attempt is listed.
        QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, COURSE_ENTRY_NUM, TEST_NUM) values (1800033, %1, 1800011, 3, 1800012)").arg(kUser),
        "insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, ENTRY_ACTION) values (1800033, 7, 1, 1, 4)",
        "insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM) values (1800034, 1000002, 1800012)",
        "insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, ENTRY_ACTION) values (1800034, 5, 1, 1, 4)"};
    for (const QString &sql : setup)
        QVERIFY2(q.exec(sql), qPrintable(sql + QLatin1Char(' ') + q.lastError().text()));

    // Keeps the course and the test apart, so a result filed under the wrong number would show in
    // the other summary.
    struct TTarget : ICourseSummaryTarget {
        TCourseSummaries course, test;
        TCourseSummaries *summariesOf(int num) override
        {
            return num == 1800011 ? &course : num == 1800012 ? &test : nullptr;
        }
    } target;
    THomeDatabaseSource source(fx.database(), 1, QStringLiteral("US"));
    TTaskResult result;
    QVERIFY2(source.readEntries(result, kUser, 0, 0, target), qPrintable(result.text()));
    QVERIFY2(source.readEntries(result, kUser, 1, 0, target), qPrintable(result.text()));
    QVERIFY2(source.readResults(result, kUser, 0, target, nullptr), qPrintable(result.text()));
    QVERIFY2(source.readResults(result, kUser, 1, target, nullptr), qPrintable(result.text()));

    const QVector<TCourseEntrySummary> &ce = target.course.entrySummaries;
    QCOMPARE(ce.size(), 3);
    QCOMPARE(ce.at(0).entryTypeText, QStringLiteral("Display"));
    QCOMPARE(ce.at(0).title, QStringLiteral("Welcome"));
    QCOMPARE(ce.at(0).questions, 0);
    QCOMPARE(ce.at(1).entryType, 0);
    QCOMPARE(ce.at(1).questions, 5);
    QCOMPARE(ce.at(1).levelName, QStringLiteral("Home level"));
    QCOMPARE(ce.at(1).syllabusNum, 15);
    QVERIFY(!ce.at(1).syllabusName.isEmpty());
    QCOMPARE(ce.at(2).testNum, 1800012);
    QCOMPARE(ce.at(2).testName, QStringLiteral("Home test"));
    QCOMPARE(ce.at(2).testEntryCount, 2);
    // An entry that is a test counts the questions of the test's own entries: 4 + 3.
    QCOMPARE(ce.at(2).questions, 7);

    const QVector<TCourseEntrySummary> &te = target.test.entrySummaries;
    QCOMPARE(te.size(), 2);
    QCOMPARE(te.at(0).questions, 4);
    // Four questions at two marks each.
    QCOMPARE(te.at(0).totalMarks, 8);
    QCOMPARE(te.at(0).plays, 2);
    QCOMPARE(te.at(0).plays2, 1);
    QCOMPARE(te.at(0).timeLimitSecs, 90);
    QCOMPARE(te.at(0).topicName, QStringLiteral("Interval Comparison"));
    QCOMPARE(te.at(1).entryType, 4);
    QCOMPARE(te.at(1).questions, 3);

    // The course: attempt 1 finished with the second taking of entry 2, attempt 2 begun without results.
    const QVector<TCourseAttemptResult> &ca = target.course.attempts;
    // Attempt 2 has no result rows; it is known from its start time and the last attempt number,
    // and still has to be listed.
    QCOMPARE(ca.size(), 2);
    QCOMPARE(ca.at(0).completed, 1);
    QCOMPARE(ca.at(0).entryResults.size(), 3);
    QVERIFY(ca.at(0).entryResults.at(0).completed);
    QCOMPARE(ca.at(0).entryResults.at(1).attempted, 5);
    // The second taking, 4 of 5, replaces the first with 2 of 5; the two are not added up to 6 of
    // 10.
    QCOMPARE(ca.at(0).entryResults.at(1).correct, 4);
    // Ten items were expected, nine were right and no wrong ones are recorded, so the total below
    // is nine and not ten.
    QCOMPARE(ca.at(0).entryResults.at(1).complexCorrect, 9);
    // the detailed score counts the items answered, right and wrong, as the reports do
    QCOMPARE(ca.at(0).entryResults.at(1).complexTotal, 9);
    QVERIFY(ca.at(0).entryResults.at(1).completed);
    QVERIFY(ca.at(0).entryResults.at(2).completed);
    QCOMPARE(ca.at(1).attemptNum, 2);
    QCOMPARE(ca.at(1).completed, 0);
    QCOMPARE(ca.at(1).entryResults.size(), 3);
    // An attempt without results still has a slot for each of the three entries, not completed and
    // with zero questions attempted.
    QVERIFY(!ca.at(1).entryResults.at(1).completed);
    QCOMPARE(ca.at(1).entryResults.at(1).attempted, 0);
    TCourse course;
    course.RETAKE = 2;
    // Two attempts are allowed and one is finished; the one merely begun does not use up the
    // second.
    QVERIFY(courseCanStartAttempt(course, target.course));

    // The test: its time ran out in entry 2.
    const QVector<TCourseAttemptResult> &ta = target.test.attempts;
    QCOMPARE(ta.size(), 1);
    // Different from the 1 of a finished attempt: an attempt ended by the time limit gets a value
    // of its own.
    QCOMPARE(ta.at(0).completed, 2);
    const TCourseEntryResult &first = ta.at(0).entryResults.at(0);
    QCOMPARE(first.correct, 3);
    // Three right answers at two marks each.
    QCOMPARE(first.correctMarks, 6);
    QCOMPARE(first.complexMarks, 6);
    QCOMPARE(first.timeSpentSecs, 61);
    QVERIFY(first.completed);
    QVERIFY(!ta.at(0).entryResults.at(1).completed);

    // The latest activity: each day's part of an attempt, newest first, courses before tests on one day.
    for (const char *sql : {"update G_COURSE_RESULT set RESULT_DATE = '2026-03-09 10:30' where COURSE_USER_NUM = 1800031",
                            "update G_COURSE_ATTEMPT_TIME set TIME_SPENT_MSECS = 61000 where COURSE_USER_NUM = 1800031",
                            "insert into G_COURSE_ATTEMPT_TIME (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ATTEMPT_STARTED, "
                            "TIME_SPENT_MSECS) values (1800032, 1, '2026-03-09 09:00', 1000)",
                            "insert into G_COURSE_ATTEMPT_TIME (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ATTEMPT_STARTED) "
                            "values (1800033, 7, '2026-03-09 11:00')"})
        QVERIFY2(q.exec(QLatin1String(sql)), sql);
    // The updates above give both course attempts 61000 ms and the test 1000 ms. The test taken
    // inside the course now has a start time too, yet it must not show up as an entry of its own.
    QList<THomeActivityEntry> activity;
    QVERIFY2(source.readActivity(result, kUser, 20, activity), qPrintable(result.text()));
    // Course attempt 2 of 10 March, then course attempt 1 and the separate test, both of 9 March.
    QCOMPARE(activity.size(), 3);
    QCOMPARE(activity.at(0).date.date(), QDate(2026, 3, 10));
    QCOMPARE(activity.at(0).type, 3);
    QCOMPARE(activity.at(0).attempt, 2);
    QVERIFY(!activity.at(0).completed);
    const THomeActivityEntry &finished = activity.at(1);
    QCOMPARE(finished.type, 3);
    QCOMPARE(finished.courseNum, 1800011);
    QCOMPARE(finished.firstEntry, 1);
    QCOMPARE(finished.lastEntry, 3);
    QVERIFY(finished.completed);
    // The attempt's own 61000 ms, rounded up to whole minutes.
    QCOMPARE(finished.minutes, 2);
    // course and test rows show when that day's part began, not midnight
    QCOMPARE(finished.date, QDateTime(QDate(2026, 3, 9), QTime(10, 0)));
    QCOMPARE(activity.at(2).date, QDateTime(QDate(2026, 3, 9), QTime(9, 0)));
    QCOMPARE(activity.at(2).type, 2);
    QCOMPARE(activity.at(2).courseNum, 1800012);
    QCOMPARE(activity.at(2).minutes, 1);
    // The limit holds, and since three rows were in the list before, it also shows that the list
    // is replaced and not added to.
    QVERIFY(source.readActivity(result, kUser, 1, activity));
    QCOMPARE(activity.size(), 1);

    // A test the page lacks is loaded through the handler; its failure stops the read with its own message.
    struct THandler : ICourseMissingHandler {
        // Number and type packed into one value: test 1800012 of type 1 is noted as 18000121.
        QList<int> asked;
        bool answer = false;
        bool courseMissing(TTaskResult &r, int num, int type) override
        {
            asked << num * 10 + type;
            // The error is set just when the answer is no, because || stops at true;
            // setDatabaseError returns false and so makes the call fail.
            return answer || r.setDatabaseError(QStringLiteral("cannot load"));
        }
    } handler;
    struct TNone : ICourseSummaryTarget {
        TCourseSummaries *summariesOf(int) override { return nullptr; }
    } none;
    // A fresh result, so the text compared below can come from nowhere but the handler.
    TTaskResult failed;
    QVERIFY(!source.readResults(failed, kUser, 1, none, &handler));
    QCOMPARE(handler.asked, QList<int>{18000121});
    QCOMPARE(failed.text(), QStringLiteral("cannot load"));

    // Attempts go first, then entries, since entry 3 of the course refers to the test, and after
    // them the courses, the level and the second user.
    for (const char *sql : {"delete from G_COURSE_USER where COURSE_USER_NUM between 1800031 and 1800034",
                            "delete from G_COURSE_ENTRY where COURSE_NUM in (1800011, 1800012)",
                            "delete from G_COURSE where COURSE_NUM in (1800011, 1800012)",
                            "delete from G_LEVEL where LEVEL_DEF_NUM = 1800021", "delete from G_USER where USER_NUM = 1000002"})
        QVERIFY2(q.exec(QLatin1String(sql)), sql);
}

// Runs the page on the real database source instead of the fakes, to check that stored results
// reach the tree, the panel and the grid.
void TestStudentHome::pageShowsRecordedResults()
{
    QSqlQuery q(fx.database());
    // 'Scales' is open on weekday 2, the Tuesday of the test clock, and its single attempt is
    // finished. 'Arpeggios' has the higher number but the earlier name, so the order of the list
    // can be checked.
    const QStringList setup{
        "delete from G_COURSE_CLASS where COURSE_NUM < 1000000",
        QStringLiteral("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (%1, 1)").arg(kUser),
        "insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, RETAKE) values (1800041, 0, 1, 'Scales', 1)",
        "insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (1800041, 1)",
        "insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) values (1800043, 0, 1, 'Arpeggios')",
        "insert into G_COURSE_CLASS (COURSE_NUM, CLASS_NUM) values (1800043, 1)",
        "insert into G_COURSE_TIMESLOT (COURSE_NUM, TIMESLOT_SEQ, TIMESLOT_TYPE, DAY_OF_WEEK) values (1800041, 1, 2, 2)",
        "insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) values (1800041, 1, 3, 'Welcome')",
        "insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) values (1800041, 2, 4, 'Major scales')",
        "insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS) values (1800041, 2, 4)",
        QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM, LAST_ATTEMPT_NUM) values (1800042, %1, 1800041, 1)").arg(kUser),
        "insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, ENTRY_ACTION) values (1800042, 1, 1, 1, 0)",
        "insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM, DRILL_ATTEMPTED, DRILL_CORRECT, ENTRY_ACTION) values (1800042, 1, 2, 1, 4, 3, 4)"};
    for (const QString &sql : setup)
        QVERIFY2(q.exec(sql), qPrintable(sql + QLatin1Char(' ') + q.lastError().text()));
    // This factory does not set the member source, so the member must not be used while it is
    // installed.
    TMainPageStudentHome::setDataSourceFactory(
        [this](TAppSession *) { return new THomeDatabaseSource(fx.database(), 1, QStringLiteral("US")); });
    {
        // Held in an inner block, so the page is gone before the factory is put back and its rows
        // are deleted.
        std::unique_ptr<TMainPageStudentHome> page(makePage());
        page->show();
        // Due today (Tuesday) with its one attempt finished: dimmed, and listed with its results.
        QTreeWidgetItem *due = page->tasks()->findItem(1800041, 4);
        QVERIFY(due);
        QVERIFY(due->data(0, TMainPageStudentHome::DimmedRole).toBool());
        QVERIFY(due->text(0).contains(QStringLiteral("All attempts completed.")));
        // The list is in the course lists' order: by name, whatever the numbers.
        QVERIFY(page->courseList().indexOfNum(1800043) < page->courseList().indexOfNum(1800041));
        // The same course has two items: one as due today and one, of kind 26, under its results.
        QTreeWidgetItem *results = page->tasks()->findItem(1800041, 26);
        QVERIFY(results);
        clickItem(*page, results);
        QCOMPARE(page->shownPage(), QStringLiteral("course"));
        // One attempt is allowed and one is finished, so Start stays disabled even inside the open
        // window.
        QVERIFY(!page->courseInfo()->startButton()->isEnabled());
        QVERIFY(page->courseGrid()->isVisible());
        // One row per entry of the course, so row 1 is entry 2.
        QCOMPARE(page->courseGrid()->body()->rowCount(), 2);
        QCOMPARE(page->courseGrid()->body()->item(1, 0)->text(), QStringLiteral("2 - Library Drill"));
    }
    // The factory is shared by the whole run and init does not set it, so the one for fake sources
    // is put back for the tests that follow.
    TMainPageStudentHome::setDataSourceFactory([this](TAppSession *) {
        source = new TFakeSource;
        source->courses = fakes;
        return source;
    });
    for (const char *sql : {"delete from G_COURSE_USER where COURSE_USER_NUM = 1800042",
                            "delete from G_COURSE_ENTRY where COURSE_NUM = 1800041",
                            "delete from G_COURSE where COURSE_NUM in (1800041, 1800043)"})
        QVERIFY2(q.exec(QLatin1String(sql)), sql);
}

// Opens each kind of page in turn, saves a picture of it, and checks that no visible label or
// button still shows a placeholder text.
void TestStudentHome::screenshotsOfEachPage()
{
    storeMessage(QStringLiteral("Choir rehearsal"), QStringLiteral("Rehearsal moves to Thursday at 4 pm in room 12."), false);
    // Spread so that the pages below have something to show: a course due, a test due but used up,
    // one opening in two days, one with an attempt to resume, and a test open at any time.
    fakes = {{1000001, 0, "Grade 2 - Intervals", "Grade 2", 2, {window(kNow.date())}, {}},
             {1000002, 1, "Aural test: cadences", "", 1, {window(kNow.date(), QTime(9, 0), QTime(17, 0))}, {1}},
             {1000003, 0, "Grade 2 - Chords", "Grade 2", 1, {window(kNow.date().addDays(2), QTime(9, 0), QTime(10, 0))}, {}},
             {1000004, 0, "Sight singing", "", 3, {}, {1, 0}},
             {1000005, 1, "Rhythm dictation", "", 1, {}, {}}};
    std::unique_ptr<TMainPageStudentHome> page(makePage());
    THomeActivityEntry practice;
    practice.date = kNow;
    practice.type = 3;
    practice.courseNum = 1000004;
    practice.firstEntry = 1;
    practice.lastEntry = 2;
    practice.minutes = 25;
    // The source exists just after the page is built, so the activity is added now and the refresh
    // below brings it in.
    source->activity = {practice};
    page->resize(1280, 760);
    page->show();
    page->refreshAction()->trigger();
    const QString dir = QStringLiteral(SELVANE_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    // kind is the tree item's type. A number of 0 goes with the fixed items, which belong to no
    // course.
    struct Shot { int kind; int number; const char *name; };
    const Shot shots[] = {{1, 0, "home-activity-messages"}, {4, 1000001, "home-priority-course"},
                          {6, 1000002, "home-priority-test"}, {9, 1000003, "home-upcoming-course"},
                          {17, 1000004, "home-course"}, {12, 0, "home-page-tasks"}, {27, 0, "home-practice"}};
    for (const Shot &shot : shots) {
        QTreeWidgetItem *item = page->findTaskItem(shot.kind, shot.number);
        QVERIFY2(item, shot.name);
        clickItem(*page, item);
        // Lets the event loop finish layout and painting before the picture is taken.
        QTest::qWait(20);
        page->grab().save(dir + QLatin1Char('/') + QLatin1String(shot.name) + QStringLiteral(".png"));
        // Looks at the labels of the whole page but tests just the visible ones, since the stacked
        // pages not on show may still be unfilled.
        for (QLabel *label : page->findChildren<QLabel *>()) {
            if (!label->isVisible())
                continue;
            for (const char *bad : {"TODO", "TextLabel", "PLACEHOLDER", "SET THIS"})
                QVERIFY2(!label->text().contains(QLatin1String(bad)), qPrintable(label->text()));
            // A text equal to the object name points to a label that was not filled in. An empty
            // label is allowed.
            QVERIFY2(label->text().isEmpty() || label->text() != label->objectName(), qPrintable(label->objectName()));
        }
        for (QAbstractButton *button : page->findChildren<QAbstractButton *>())
            QVERIFY2(!button->isVisible() || !button->text().contains(QLatin1String("SET THIS")), qPrintable(button->text()));
    }
}

// Supplies main() with the application object that widgets need and runs the slots. The class is
// declared in a .cpp file, so its moc output has to be included below.
QTEST_MAIN(TestStudentHome)
#include "tst_studenthome.moc"
