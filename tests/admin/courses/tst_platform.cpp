/*
 * Checks the courses page under an LTI launch, where a course or test can be attached to a task,
 * and the conversion of a test for the browser. The database is created once; init() then resets
 * the fixture and launches task R1 before each test, and cleanup() clears the launch and the task
 * list, which outlive a single test. A test adds its rows, builds the page with makePage(),
 * selects a course and queues replies in f.answers before it clicks. The outcome is read from the
 * recorded message boxes and from the tables themselves.
 */
#include <QtTest>
#include <QRadioButton>
#include <QToolButton>

#include "tests/admin/courses/coursesfixture.h"
#include "users/ltitask.h"

class TestCoursePlatform : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void globalLaunchHidesAttach();
    void attachTestOnFullPage();
    void taskWithResultsNotReassigned();
    void attachedCourseNotDeleted();
    void infoWithoutLimitsShowsNothing();
    void browserConversion_data();
    void browserConversion();

private:
    void launch(const QString &xml);
    TCoursesPageFixture f;
};

void TestCoursePlatform::initTestCase()
{
    programSettings()->setAppNum(1);
    programSettings()->databaseCloud = false;
    // A failure here makes Qt Test skip the test functions of this class, since none can run
    // without the database.
    QVERIFY2(f.create(), qPrintable(f.db.lastError()));
}

void TestCoursePlatform::init()
{
    f.reset();
    // The common case is a task that is not global, where attaching is possible. Tests that need
    // another launch call launch() again, which replaces this one.
    launch(QStringLiteral("<lti resource_link_id=\"R1\" resource_link_title=\"Week 1\" custom_lms_name=\"Moodle\" custom_resource_global=\"0\"/>"));
}

void TestCoursePlatform::cleanup()
{
    f.finish();
    // The settings and the task list are shared by the whole process, so a launch left here would
    // reach the next test.
    programSettings()->ltiLaunched = false;
    programSettings()->ltiLaunch = TLtiLaunch();
    TLtiTaskList::instance().clear();
}

// Replaces the current launch. The old values are overwritten with a blank TLtiLaunch before
// reading, so an attribute missing from the new text, such as the title in
// globalLaunchHidesAttach(), does not linger from the launch in init(). The task list is then
// loaded afresh from the database, so rows inserted beforehand are seen.
void TestCoursePlatform::launch(const QString &xml)
{
    programSettings()->ltiLaunched = true;
    programSettings()->ltiLaunch = TLtiLaunch();
    programSettings()->ltiLaunch.read(xml);
    TLtiTaskList::instance().clear();
    TTaskResult r;
    QVERIFY2(TLtiTaskList::instance().load(r, f.db.database(), QString()), qPrintable(r.text()));
}

void TestCoursePlatform::globalLaunchHidesAttach()
{
    launch(QStringLiteral("<lti resource_link_id=\"R1\" custom_resource_global=\"1\"/>"));
    f.makePage(ADMIN_COURSE_TEST);
    f.select({1000010});
    QVERIFY(!f.child<QWidget>("btnAttachLti")->isVisible());
    QVERIFY(!f.child<QWidget>("groupLtiResultAttemptType")->isVisible());
    QVERIFY(!f.child<QWidget>("classList")->isVisible());
}

void TestCoursePlatform::attachTestOnFullPage()
{
    f.makePage(ADMIN_COURSE_FULL);
    f.select({1000010});
    auto *attach = f.child<QToolButton>("btnAttachLti");
    QVERIFY(attach->isVisible());
    QVERIFY(attach->isEnabled());
    // Queued before the click, because the confirmation is asked and answered while click() is
    // still running.
    f.answers = {QMessageBox::Yes};
    attach->click();
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes.first().text,
             QStringLiteral("You are about to attach the 'Term test' test to your task 'Week 1'.\n\nUntil there are "
                            "results recorded for this task you can choose a different test to attach.\n\nAre you "
                            "sure you wish to attach this test?"));
    // Attaching a test fills TEST_NUM and leaves COURSE_NUM null, which COALESCE turns into -1 so
    // that it can be compared as text.
    QCOMPARE(f.rows(QStringLiteral("SELECT LTI_RESOURCE_LINK_ID, COALESCE(COURSE_NUM, -1), TEST_NUM FROM G_LTI_TASK")),
             QStringList("R1|-1|1000010"));
    QCOMPARE(f.page->attachedCourse(), 1000010);
    QTreeWidgetItem *item = f.item(1000010);
    QCOMPARE(item->text(0), QStringLiteral("Term test (ATTACHED)"));
    QCOMPARE(item->foreground(0).color(), QColor(Qt::red));
}

void TestCoursePlatform::taskWithResultsNotReassigned()
{
    f.exec(QStringLiteral("INSERT INTO G_LTI_TASK (LTI_RESOURCE_LINK_ID, COURSE_NUM) VALUES ('R1', 1000002)"));
    // UPDATE OR INSERT works whether or not user 1000500 is already there, so the statement can be
    // run again on the same database.
    f.exec(QStringLiteral("UPDATE OR INSERT INTO G_USER (USER_NUM, LOGIN_NAME) VALUES (1000500, 'lti.student') MATCHING (USER_NUM)"));
    f.exec(QStringLiteral("INSERT INTO G_LTI_RESULT (USER_NUM, LTI_RESOURCE_LINK_ID, ATTEMPT_NUM) VALUES (1000500, 'R1', 1)"));
    // init() loaded the task list before these rows existed; launching again makes the attachment
    // and its result known.
    launch(QStringLiteral("<lti resource_link_id=\"R1\" resource_link_title=\"Week 1\" custom_lms_name=\"Moodle\" custom_resource_global=\"0\"/>"));
    f.makePage(ADMIN_COURSE_COURSE);
    QCOMPARE(f.page->attachedCourse(), 1000002);
    f.select({1000003});
    auto *attach = f.child<QToolButton>("btnAttachLti");
    QVERIFY(!attach->isEnabled());
    // With a Yes on offer, a declined question cannot be the reason why the course stays the same.
    f.answers = {QMessageBox::Yes};
    // click() does nothing on a disabled button. Invoking the slot by name gets past that and
    // shows that the slot makes its own check.
    QMetaObject::invokeMethod(f.page.get(), "on_btnAttachLti_clicked");
    QCOMPARE(f.boxes.last().title, QStringLiteral("Task cannot be reassigned"));
    QCOMPARE(f.boxes.last().text, QStringLiteral("You cannot change the course associated with your task 'Week 1' "
                                                 "because the task has already been attempted."));
    QVERIFY(!attach->isEnabled());
    QCOMPARE(f.rows(QStringLiteral("SELECT COURSE_NUM FROM G_LTI_TASK")), QStringList("1000002"));
}

void TestCoursePlatform::attachedCourseNotDeleted()
{
    // The launched task is R1, but the course hangs on R2: an attachment to a different task is
    // enough to stop the deletion.
    f.exec(QStringLiteral("INSERT INTO G_LTI_TASK (LTI_RESOURCE_LINK_ID, COURSE_NUM) VALUES ('R2', 1000002)"));
    f.makePage(ADMIN_COURSE_COURSE);
    f.select({1000002});
    QMetaObject::invokeMethod(f.page.get(), "on_btnDeleteCourse_clicked");
    // The single box is the refusal, so no confirmation came before it.
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(f.boxes.first().text,
             QStringLiteral("You are not allowed to delete 'Ear two', as it is attached to another Moodle task or assessment."));
    QCOMPARE(f.rows(QStringLiteral("SELECT COUNT(*) FROM G_COURSE WHERE COURSE_NUM = 1000002")), QStringList("1"));
}

void TestCoursePlatform::infoWithoutLimitsShowsNothing()
{
    // outside a cloud session every topic and library questions work in the browser
    f.makePage(ADMIN_COURSE_TEST);
    QMetaObject::invokeMethod(f.page.get(), "on_btnInfoPlatform_clicked");
    QVERIFY(f.boxes.isEmpty());
}

void TestCoursePlatform::browserConversion_data()
{
    QTest::addColumn<QList<int>>("replies");
    QTest::addColumn<bool>("converted");
    // There is one reply for each question. A No ends the questions at once, so the number of
    // boxes must equal the number of replies: one for "first no", two for the other rows.
    QTest::newRow("both yes") << QList<int>{QMessageBox::Yes, QMessageBox::Yes} << true;
    QTest::newRow("first no") << QList<int>{QMessageBox::No} << false;
    QTest::newRow("second no") << QList<int>{QMessageBox::Yes, QMessageBox::No} << false;
}

void TestCoursePlatform::browserConversion()
{
    QFETCH(QList<int>, replies);
    QFETCH(bool, converted);
    // Takes back the launch from init(), as the conversion is tested outside an LTI session.
    programSettings()->ltiLaunched = false;
    // Both kinds of limit are set, 600 on the test and 30 on one entry, so the conversion has
    // something to warn about and to remove.
    f.exec(QStringLiteral("UPDATE G_COURSE SET TIME_LIMIT = 600 WHERE COURSE_NUM = 1000010"));
    f.exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, TIME_LIMIT_SECS) VALUES (1000010, 1, 30)"));
    f.makePage(ADMIN_COURSE_TEST);
    f.select({1000010});
    auto *browser = f.child<QRadioButton>("platformBrowser");
    QVERIFY(browser->isEnabled());
    for (int r : replies)
        f.answers << QMessageBox::StandardButton(r);
    // A click checks the radio button right away, before the questions are settled, so a No has to
    // move the mark back to platformDesktop.
    browser->click();
    QCOMPARE(f.boxes.size(), replies.size());
    QVERIFY(f.boxes.first().text.contains(QStringLiteral("does not support test or entry time limits.")));
    QCOMPARE(f.boxes.first().defaultButton, QMessageBox::No);
    if (converted) {
        QCOMPARE(f.rows(QStringLiteral("SELECT TIME_LIMIT, TARGET_PLATFORM FROM G_COURSE WHERE COURSE_NUM = 1000010")),
                 QStringList("0|1"));
        // The conversion clears the limits of the entries as well, not just the one on the test.
        QCOMPARE(f.rows(QStringLiteral("SELECT TIME_LIMIT_SECS FROM G_COURSE_ENTRY WHERE COURSE_NUM = 1000010")),
                 QStringList("0"));
        QVERIFY(f.child<QRadioButton>("platformBrowser")->isChecked());
        QVERIFY(!f.child<QWidget>("btnTimeLimit")->isEnabled());
    } else {
        QVERIFY(f.child<QRadioButton>("platformDesktop")->isChecked());
        // Holds for "second no" too: a Yes to the first question alone must not write anything, so
        // 600 and 30 are still there.
        QCOMPARE(f.rows(QStringLiteral("SELECT TIME_LIMIT, TARGET_PLATFORM FROM G_COURSE WHERE COURSE_NUM = 1000010")),
                 QStringList("600|0"));
        QCOMPARE(f.rows(QStringLiteral("SELECT TIME_LIMIT_SECS FROM G_COURSE_ENTRY WHERE COURSE_NUM = 1000010")),
                 QStringList("30"));
    }
}

QTEST_MAIN(TestCoursePlatform)
#include "tst_platform.moc"
