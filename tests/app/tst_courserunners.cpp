/*
 * Plays a two-entry course, a two-entry test and one single entry through the form dispatch,
 * against a fixture database. The database is built once for all tests, while the dispatch and its
 * pages are made anew for each. Hooks write the ended activities and the message box texts into
 * shared lists, which the tests compare after answering drills through the visible drill window.
 * The lists are emptied at the end of each set-up, so a test sees just its own events.
 */
#include <QtTest>

#include "app/dispatch.h"
#include "app/mainpages.h"
#include "courses/syllabus.h"
#include "drills/drillform.h"
#include "drills/topicmanager.h"
#include "runners/courserunner.h"
#include "runners/singledrillrunner.h"
#include "settings/programsettings.h"
#include "tests/support/fixturetopic/fixturetopic.h"
#include "tests/support/fixturetopic/practicefixture.h"
#include "widgets/forms.h"

namespace {
const int kUser = 1000600;
const int kLevel = 1290301;
const int kCourse = 960001;
const int kTest = 960002;
} // namespace

class TestCourseRunners : public TPracticeFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void courseRunsToTheEnd();
    void testRunsToTheEnd();
    void entryNumbersRunThatEntry();

private:
    TFixtureDrillForm *drillWindow() const;
    void answer();

    std::unique_ptr<TMainPages> pages;
    // Holds a raw pointer to pages, so it is declared after it and goes first.
    std::unique_ptr<TFormDispatch> dispatch;
    // Type and key of each ended activity, as the dispatch hook reports them: 3 goes with a
    // course, 2 with a test.
    QList<QPair<int, int>> ended;
    QStringList texts;
};

void TestCourseRunners::initTestCase()
{
    fixtureTopic()->databaseName = QStringLiteral("L_FIXTURE_SHELL");
    // The arg calls bind to the literal alone, not to the fixture's SQL before it. %1 becomes the
    // level in all its places, %2 the topic.
    QString sql = fixtureTopicSql()
                  + QStringLiteral("CREATE TABLE L_FIXTURE_SHELL (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY);\n"
                                   "INSERT INTO L_FIXTURE_SHELL (LEVEL_DEF_NUM) VALUES (%1);\n"
                                   "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                                   "LEVEL_NAME) VALUES (%1, 15, %2, 1, 'Fixture One');\n")
                        .arg(kLevel)
                        .arg(FIXTURE_TOPIC_NUM);
    // Both runs are G_COURSE rows and differ in COURSE_TYPE: 960001 gets 0, 960002 gets 1.
    for (int num : {kCourse, kTest}) {
        sql += QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, RESUME, RETAKE) "
                              "VALUES (%1, %2, 1, 'Shell %1', 1, 3);\n")
                   .arg(num)
                   .arg(num == kTest ? 1 : 0);
        // Two entries of two questions each make four answers a run. The loops in the tests and
        // the expected introduction text depend on this product.
        for (int n = 1; n <= 2; ++n)
            sql += QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) "
                                  "VALUES (%1, %2, 0, 'Drill %2');\n"
                                  "INSERT INTO G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, QUESTIONS, "
                                  "LEVEL_DEF_NUM) VALUES (%1, %2, 2, %3);\n")
                       .arg(num)
                       .arg(n)
                       .arg(kLevel);
    }
    sql += QStringLiteral("COMMIT;\n");
    QVERIFY2(create(sql, kUser, QStringLiteral("student")), qPrintable(lastError()));
    setMessageBoxHook([this](const TMessageBoxRecord &box) {
        texts << box.text;
        // The test's introduction: "Continue" begins it.
        const bool intro = box.buttonTexts.contains(QStringLiteral("Continue"))
                           && box.buttonTexts.contains(QStringLiteral("Cancel"));
        return intro ? QMessageBox::Yes : QMessageBox::Ok;
    });
}

void TestCourseRunners::init()
{
    programSettings()->appNum = 1;
    newRun();
    session->syllabusList.reset(new TSyllabusList);
    TTaskResult r;
    QVERIFY2(session->syllabusList->loadRows(r, fx.database(), session->topics, false, skAll, 0),
             qPrintable(r.text()));
    // The tests share one database, and testRunsToTheEnd reads this table without a filter, so
    // rows of an earlier run must go.
    exec(QStringLiteral("delete from G_COURSE_USER"));
    pages.reset(new TMainPages(session));
    dispatch.reset(new TFormDispatch(session, window, pages.get()));
    TFormDispatch::TWindowHooks hooks;
    hooks.mayUse = [](int, qulonglong) { return true; };
    hooks.activityEnded = [this](int type, int key) { ended << qMakePair(type, key); };
    dispatch->setHooks(hooks);
    dispatch->setCourseRunnerFactory(courseRunnerFactory());
    dispatch->setTestRunnerFactory(testRunnerFactory());
    dispatch->setSingleDrillRunnerFactory(singleDrillRunnerFactory());
    ended.clear();
    texts.clear();
}

void TestCourseRunners::cleanup()
{
    // The dispatch goes before the pages it points to.
    dispatch.reset();
    pages.reset();
    // Widgets waiting on deleteLater are destroyed here, before clearRun, and not at some later
    // turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clearRun();
}

// Null when no fixture drill form is visible. Hidden forms are passed over, since a closed one may
// still exist.
TFixtureDrillForm *TestCourseRunners::drillWindow() const
{
    for (QWidget *w : QApplication::allWidgets())
        if (auto *form = qobject_cast<TFixtureDrillForm *>(w))
            if (form->isVisible())
                return form;
    return nullptr;
}

// Submits one answer and waits for its effect, measured against the state noted before: another
// question in the same drill, a new drill for the next entry, or the end of the activity.
void TestCourseRunners::answer()
{
    QTRY_VERIFY(drillWindow());
    TFixtureDrill *drill = fixtureTopic()->lastDrill;
    const int before = drill ? drill->questionsGenerated : 0;
    const int endedBefore = ended.size();
    drillWindow()->submitAnswer();
    QTRY_VERIFY(fixtureTopic()->lastDrill != drill || fixtureTopic()->lastDrill->questionsGenerated > before
                || ended.size() > endedBefore);
}

void TestCourseRunners::courseRunsToTheEnd()
{
    dispatch->adminFormShow(73, 0, kCourse);
    QVERIFY(dispatch->courseRunner());
    for (int i = 0; i < 4; ++i)
        answer();
    QTRY_COMPARE(ended, (QList<QPair<int, int>>{qMakePair(3, kCourse)}));
    QVERIFY(texts.last().startsWith(QStringLiteral("You have finished the course!")));
    // One row for each entry, in entry order: action 0 for the first, 4 for the last.
    QCOMPARE(queryRows(fx.database(), "select ENTRY_NUM || ':' || ENTRY_ACTION from G_COURSE_RESULT "
                                      "order by ENTRY_NUM"),
             (QStringList{"1:0", "2:4"}));
}

void TestCourseRunners::testRunsToTheEnd()
{
    dispatch->adminFormShow(74, 0, kTest);
    QVERIFY(dispatch->testRunner());
    QCOMPARE(texts.first(), QStringLiteral("This test contains 2 entries and a total of 4 questions.\n\nYou may "
                                           "resume later if you exit before completion."));
    for (int i = 0; i < 4; ++i)
        answer();
    QTRY_COMPARE(ended, (QList<QPair<int, int>>{qMakePair(2, kTest)}));
    QVERIFY(texts.last().startsWith(QStringLiteral("You have finished!")));
    // A test keeps its number in TEST_NUM and leaves COURSE_NUM null, which coalesce turns into 0,
    // giving "0:960002". With no filter, the comparison also proves that there is just one row.
    QCOMPARE(queryRows(fx.database(), "select coalesce(COURSE_NUM, 0) || ':' || TEST_NUM from G_COURSE_USER"),
             QStringList{QStringLiteral("0:%1").arg(kTest)});
}

void TestCourseRunners::entryNumbersRunThatEntry()
{
    // The course number sits in the upper 32 bits and entry 2 in the lower. The cast comes before
    // the shift because an int cannot be shifted by 32.
    const qulonglong page = (qulonglong(kCourse) << 32) | 2u;
    dispatch->adminFormShow(48, page, 0);
    QTRY_VERIFY(drillWindow());
    // 15 is the SYLLABUS_NUM given to the fixture level in initTestCase.
    QCOMPARE(fixtureTopic()->lastDrill->syllabusNumber, 15);
    drillWindow()->close();
    QTRY_VERIFY(!drillWindow());
    QCOMPARE(queryRows(fx.database(), "select count(*) from G_STATS"), QStringList{"0"});
}

QTEST_MAIN(TestCourseRunners)
#include "tst_courserunners.moc"
