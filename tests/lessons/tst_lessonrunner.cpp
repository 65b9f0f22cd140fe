/*
 * Drives the lesson runner through its viewer on a real database and reads back the statistics
 * rows it writes. init() empties those rows, removes the course and resets the topic link and the
 * clock; a test then usually writes a course with makeCourse(), builds the runner with
 * newLessonRunner() and starts it, and cleanup() tears the run down. Time moves only through
 * tick(), because the program clock is replaced by a member variable, so the milliseconds expected
 * are exact. The course has to exist before newLessonRunner() for the topic to be linked to it;
 * tests that go another way set the link by hand.
 */
#include <QtTest>

#include <QComboBox>
#include <QResource>
#include <QToolButton>

#include "core/clock.h"
#include "courses/schoolclass.h"
#include "lessons/lessonlist.h"
#include "lessons/lessonrunner.h"
#include "lessons/lessonviewer.h"
#include "lessons/lessonwidget.h"
#include "widgets/combobox.h"
#include "runners/lessontoolbar.h"
#include "runners/levelchooseform.h"
#include "settings/programsettings.h"
#include "tests/support/fixturetopic/fixturetopic.h"
#include "tests/support/fixturetopic/practicefixture.h"
#include "users/user.h"

namespace {
const int kUser = 1000610;
const int kCourse = 1000611;
const int kTopic = FIXTURE_TOPIC_NUM;

// Records what the runner sets on the activity tool bar.
class TLessonBar : public QWidget, public ILessonToolBar
{
    Q_OBJECT
    Q_INTERFACES(ILessonToolBar)
public:
    // Keeps only the last pair of texts, so a check sees the state after the latest step.
    void showLessonTitle(const QString &topic, const QString &text) override
    {
        topicLine = topic;
        lessonLine = text;
        ++updates;
    }
    QString topicLine, lessonLine;
    int updates = 0;
};
} // namespace

// The lessons course of a topic stepped through in the lesson viewer, with
// the time spent on each lesson written to G_LESSON_STATS.
class TestLessonRunner : public TPracticeFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void stepsThroughThreeLessons();
    void sameMillisecondRecordsZero();
    void refusedStarts_data();
    void refusedStarts();
    void studentZeroRecordsNothing();
    void displayTextEntryShowsItsText();
    void secondStartReadsNoCourse();
    void invalidEntryRefusesAndNextStartReadsAgain();
    void wrongCourseTypeIsNotKept();
    void missingCourseIsReadAgain();
    void levelFormLessonsButton();

private:
    void makeCourse(int type, const QList<int> &lessons, const QString &display = QString());
    void newLessonRunner();
    // Gives one line for a row as lesson:user:topic:milliseconds, for example 101:1000610, then
    // the topic number, then 4000. The coalesce is needed because joining with a null in SQL makes
    // the whole line null. Rows that finished at the same time are ordered by lesson number, which
    // keeps the result stable while the clock stands still.
    QStringList stats()
    {
        return queryRows(fx.database(), QStringLiteral("select LESSON_NUM || ':' || USER_NUM || ':' || "
                                                       "coalesce(TOPIC_NUM, 0) || ':' || TIME_SPENT_MSECS from "
                                                       "G_LESSON_STATS order by FINISHED_TIME, LESSON_NUM"));
    }
    void tick(qint64 ms) { now = now.addMSecs(ms); }

    TLessonRunner *lessons = nullptr;
    TLessonBar *bar = nullptr;
    QSignalSpy *lessonsFinished = nullptr;
    // The time the whole program sees during these tests; set in init() and moved by tick().
    QDateTime now;
    const QString bundle = QStringLiteral(SELVANE_BINARY_DIR "/app/lessons/lessons-en-US.rcc");
};

void TestLessonRunner::initTestCase()
{
    fixtureTopic();
    QVERIFY2(create(fixtureTopicSql(), kUser, QStringLiteral("reader")), qPrintable(lastError()));
    // The lesson bundle is optional here. Without it the tests still run, and the one check on
    // page text in stepsThroughThreeLessons() is skipped under the same condition.
    if (QFile::exists(bundle))
        QVERIFY(QResource::registerResource(bundle));
    TTaskResult r;
    QVERIFY2(TLessonList::instance().load(r, fx.database()), qPrintable(r.text()));
    // No test inserts lessons, so the numbers used in the courses must already be in the database
    // that create() made.
    QVERIFY(TLessonList::instance().findByNum(101));
    programSettings()->appNum = 1;
    programSettings()->cloudRights.show_lessons = true;
    // The lambda reads the member at each call instead of copying it, so a later tick() is seen at
    // once.
    setProgramClock([this] { return now; });
}

void TestLessonRunner::init()
{
    exec(QStringLiteral("delete from G_LESSON_STATS"));
    exec(QStringLiteral("delete from G_COURSE where COURSE_NUM = %1").arg(kCourse));
    // The fixture topic outlives a single test, so a link left by the last one would make a topic
    // without a course look as if it had one.
    fixtureTopic()->lessonCourseNum = 0;
    now = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
}

// The spy goes before the runner it watches, and the runner before the bar it was given.
// clearRun() comes last, as the runner was built on the session and window of the run. The
// pointers are set to null so that a second delete would do nothing.
void TestLessonRunner::cleanup()
{
    delete lessonsFinished;
    lessonsFinished = nullptr;
    delete lessons;
    lessons = nullptr;
    delete bar;
    bar = nullptr;
    clearRun();
}

// Writes the course with its lessons as entries 1, 2, 3 and so on in the order given, and the
// display text, if there is one, as the entry after them. For {101} with a text, entry 1 is lesson
// 101 and entry 2 is the text. Type 2 is a Lessons course; other types are refused by the runner.
void TestLessonRunner::makeCourse(int type, const QList<int> &lessonNums, const QString &display)
{
    exec(QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, LESSON_TOPIC_NUM) "
                        "VALUES (%1, %2, 1, 'Fixture Lessons', %3)")
             .arg(kCourse)
             .arg(type)
             .arg(kTopic));
    // Raised before use, so the first entry gets number 1. The display entry goes on with the same
    // counter.
    int n = 0;
    for (int lesson : lessonNums)
        exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, LESSON_NUM) "
                            "VALUES (%1, %2, 1, '', %3)")
                 .arg(kCourse)
                 .arg(++n)
                 .arg(lesson));
    // The text is put between single quotes as it stands, so it must not contain an apostrophe. It
    // is the last argument filled in, so a percent sign and digit inside it are left alone.
    if (!display.isEmpty())
        exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, "
                            "DISPLAY_DESC) VALUES (%1, %2, 3, 'A word first', '%3')")
                 .arg(kCourse)
                 .arg(++n)
                 .arg(display));
}

// newRun() comes first because the runner takes session and window after it. The spy is made
// before any start, so it counts the finish signals of the whole test.
void TestLessonRunner::newLessonRunner()
{
    newRun();
    bar = new TLessonBar;
    lessons = new TLessonRunner(session, bar, window);
    lessonsFinished = new QSignalSpy(lessons, &TAsyncTask::taskFinished);
}

void TestLessonRunner::stepsThroughThreeLessons()
{
    makeCourse(2, {101, 102, 103});
    newLessonRunner();
    // makeCourse() wrote only the database; the link on the topic was set while the run was being
    // built.
    QCOMPARE(fixtureTopic()->lessonCourseNum, kCourse);
    QSignalSpy shown(lessons, &TCourseRunnerBase::showActivityToolBar);
    QVERIFY2(lessons->start(kTopic, kUser, fx.database()), qPrintable(lessons->resultText()));
    TLessonViewer *viewer = lessons->viewer();
    QVERIFY(viewer->isVisible());
    QCOMPARE(shown.count(), 1);
    QCOMPARE(lessons->lessonNum(), 101);
    QVERIFY(!viewer->btnPrevious->isEnabled());
    QVERIFY(viewer->btnNext->isEnabled());
    QCOMPARE(viewer->comboLessons->count(), 3);
    QCOMPARE(viewer->comboLessons->currentIndex(), 0);
    QVERIFY(viewer->comboLessons->isEnabled());
    const QString first = TLessonList::instance().findByNum(101)->displayName(0);
    QCOMPARE(viewer->windowTitle(), first);
    QCOMPARE(bar->topicLine, fixtureTopic()->topicName);
    // The bar counts lessons from 1, while the index of the selector starts at 0.
    QCOMPARE(bar->lessonLine, first + QStringLiteral(" (1 / 3)"));
    if (QFile::exists(bundle))
        QVERIFY(viewer->lesson->browser()->toPlainText().contains(QLatin1String("triad")));

    // Four seconds pass while lesson 101 is shown. Its row is written when it is left, so the
    // click on Next produces 101 with 4000.
    tick(4000);
    QTest::mouseClick(viewer->btnNext, Qt::LeftButton);
    // Waits, since the change of lesson need not be finished when the mouse click returns.
    QTRY_COMPARE(lessons->lessonNum(), 102);
    QCOMPARE(stats(), QStringList{QStringLiteral("101:%1:%2:4000").arg(kUser).arg(kTopic)});
    QVERIFY(viewer->btnPrevious->isEnabled());
    QCOMPARE(viewer->comboLessons->currentIndex(), 1);

    tick(2500);
    QTest::mouseClick(viewer->btnNext, Qt::LeftButton);
    QTRY_COMPARE(lessons->lessonNum(), 103);
    QCOMPARE(stats().size(), 2);
    // Only the time since lesson 102 was shown counts: 2500, not the 6500 since the start.
    QCOMPARE(stats().at(1), QStringLiteral("102:%1:%2:2500").arg(kUser).arg(kTopic));
    QVERIFY(!viewer->btnNext->isEnabled());
    QVERIFY(bar->lessonLine.endsWith(QLatin1String(" (3 / 3)")));

    // the student picks the first lesson: the third is recorded
    tick(1200);
    // A choice in the selector jumps straight from the third lesson to the first, and it has to
    // record the lesson left just as the buttons do.
    viewer->comboLessons->setCurrentIndex(0);
    QTRY_COMPARE(lessons->lessonNum(), 101);
    QCOMPARE(stats().at(2), QStringLiteral("103:%1:%2:1200").arg(kUser).arg(kTopic));
    QVERIFY(!viewer->btnPrevious->isEnabled());

    // closing records the shown lesson once and ends the lessons
    tick(300);
    viewer->close();
    QTRY_COMPARE(lessonsFinished->count(), 1);
    QVERIFY(!viewer->isVisible());
    QCOMPARE(stats().size(), 4);
    // Lesson 101 was shown twice and gets a second row of its own; the 300 is not added to the
    // 4000 of the first visit.
    QCOMPARE(stats().at(3), QStringLiteral("101:%1:%2:300").arg(kUser).arg(kTopic));
    // Lets events still waiting run, so that a second finish signal or a doubled row would show in
    // the two checks after it.
    QTest::qWait(20);
    QCOMPARE(lessonsFinished->count(), 1);
    QCOMPARE(stats().size(), 4);
}

void TestLessonRunner::sameMillisecondRecordsZero()
{
    makeCourse(2, {101, 102});
    newLessonRunner();
    QVERIFY(lessons->start(kTopic, kUser, fx.database()));
    // No tick since the start, so the time spent is 0. A row is written all the same: a short
    // visit is not dropped.
    lessons->lessonNext();
    QCOMPARE(stats(), QStringList{QStringLiteral("101:%1:%2:0").arg(kUser).arg(kTopic)});
    // a clock set back counts as no time spent
    tick(-5000);
    lessons->lessonExit();
    QCOMPARE(stats().size(), 2);
    // Looks for the row anywhere instead of at index 1, because with the clock set back the later
    // row can sort before the earlier one.
    QVERIFY(stats().contains(QStringLiteral("102:%1:%2:0").arg(kUser).arg(kTopic)));
}

// The first two rows have a course on file and fail on the topic number alone. The third has a
// good topic and no course, so each message comes from its own check.
void TestLessonRunner::refusedStarts_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<bool>("withCourse");
    QTest::addColumn<QString>("message");
    QTest::newRow("no topic") << 0 << true << QStringLiteral("Unknown topic number 0.");
    QTest::newRow("unknown topic") << 98765 << true << QStringLiteral("Unknown topic number 98765.");
    // The topic name can be used here because Qt Test runs initTestCase() before it collects the
    // data rows.
    QTest::newRow("topic without lessons") << kTopic << false
                                           << QStringLiteral("Topic %1 has no lessons.").arg(fixtureTopic()->topicName);
}

void TestLessonRunner::refusedStarts()
{
    QFETCH(int, topic);
    QFETCH(bool, withCourse);
    QFETCH(QString, message);
    if (withCourse)
        makeCourse(2, {101});
    newLessonRunner();
    QVERIFY(!lessons->start(topic, kUser, fx.database()));
    QCOMPARE(lessons->resultText(), message);
    QVERIFY(!lessons->viewer()->isVisible());
    // A refused start reports through its return value and result text; it must not also signal a
    // finish, as nothing was begun.
    QCOMPARE(lessonsFinished->count(), 0);
}

void TestLessonRunner::studentZeroRecordsNothing()
{
    makeCourse(2, {101, 102});
    newLessonRunner();
    // User 0 can start and step like any other; only the recording is left out, on the step to the
    // next lesson as well as on the exit.
    QVERIFY(lessons->start(kTopic, 0, fx.database()));
    tick(1000);
    lessons->lessonNext();
    QCOMPARE(lessons->lessonNum(), 102);
    lessons->lessonExit();
    QVERIFY(stats().isEmpty());
}

void TestLessonRunner::displayTextEntryShowsItsText()
{
    makeCourse(2, {101}, QStringLiteral("<p>Listen before you read.</p>"));
    newLessonRunner();
    QVERIFY(lessons->start(kTopic, kUser, fx.database()));
    lessons->lessonNext();
    // Positions count from 1, so the text entry after the single lesson is at 2. It has no lesson
    // number and reports 0.
    QCOMPARE(lessons->position(), 2);
    QCOMPARE(lessons->lessonNum(), 0);
    QCOMPARE(lessons->viewer()->windowTitle(), QStringLiteral("A word first"));
    QCOMPARE(lessons->viewer()->lesson->browser()->toPlainText().trimmed(), QStringLiteral("Listen before you read."));
    // a display entry is no lesson: leaving it writes nothing more
    lessons->lessonExit();
    // The one row belongs to lesson 101, written by lessonNext() on the way to the text.
    QCOMPARE(stats().size(), 1);
}

void TestLessonRunner::secondStartReadsNoCourse()
{
    makeCourse(2, {101, 102, 103});
    newLessonRunner();
    QVERIFY(lessons->start(kTopic, kUser, fx.database()));
    lessons->lessonNext();
    lessons->lessonExit();
    // With the course gone from the database, the second start can only succeed from what the
    // runner kept of the first one.
    exec(QStringLiteral("delete from G_COURSE where COURSE_NUM = %1").arg(kCourse));
    exec(QStringLiteral("delete from G_LESSON_STATS"));
    QVERIFY2(lessons->start(kTopic, kUser, fx.database()), qPrintable(lessons->resultText()));
    QCOMPARE(lessons->position(), 1);
    QCOMPARE(lessons->lessonNum(), 101);
    QCOMPARE(lessons->viewer()->comboLessons->count(), 3);
    // the lesson left by the exit is not recorded again
    QVERIFY(stats().isEmpty());
    // a start while running records the shown lesson and begins again
    lessons->lessonNext();
    // Lesson 102 is on screen for 700 ms when the new start comes. Lesson 101 has 0 because
    // lessonNext() followed its start with no tick between. Both rows are expected, and position 1
    // shows that the run began again.
    tick(700);
    QVERIFY(lessons->start(kTopic, kUser, fx.database()));
    QCOMPARE(lessons->position(), 1);
    QCOMPARE(stats(), (QStringList{QStringLiteral("101:%1:%2:0").arg(kUser).arg(kTopic),
                                   QStringLiteral("102:%1:%2:700").arg(kUser).arg(kTopic)}));
}

void TestLessonRunner::invalidEntryRefusesAndNextStartReadsAgain()
{
    // The first entry is good and the second names a lesson that does not exist. One bad entry
    // refuses the whole course, and the selector stays empty instead of offering lesson 101 alone.
    makeCourse(2, {101, 99999});
    newLessonRunner();
    QVERIFY(!lessons->start(kTopic, kUser, fx.database()));
    QCOMPARE(lessons->taskResult.message(), QStringLiteral("Lessons Fixture Lessons has invalid entries."));
    QCOMPARE(lessons->taskResult.details(), QStringLiteral("Unable to find lesson with number 99999."));
    QVERIFY(!lessons->viewer()->isVisible());
    QCOMPARE(lessons->viewer()->comboLessons->count(), 0);
    // mended in the database, the next start reads the course again
    exec(QStringLiteral("update G_COURSE_ENTRY set LESSON_NUM = 104 where COURSE_NUM = %1 and ENTRY_NUM = 2")
             .arg(kCourse));
    // The same runner is used on purpose: had it kept the course with the bad entry, this start
    // would fail again.
    QVERIFY2(lessons->start(kTopic, kUser, fx.database()), qPrintable(lessons->resultText()));
    QCOMPARE(lessons->viewer()->comboLessons->count(), 2);
    lessons->lessonNext();
    QCOMPARE(lessons->lessonNum(), 104);
    // the selector works after a failed start
    lessons->viewer()->comboLessons->setCurrentIndex(0);
    QTRY_COMPARE(lessons->lessonNum(), 101);
}

void TestLessonRunner::wrongCourseTypeIsNotKept()
{
    makeCourse(0, {101});
    newLessonRunner();
    // the topic list reads only Lessons courses: link the course by hand
    fixtureTopic()->lessonCourseNum = kCourse;
    QVERIFY(!lessons->start(kTopic, kUser, fx.database()));
    QCOMPARE(lessons->resultText(), QStringLiteral("Course Fixture Lessons is not type Lessons."));
    // Changed in the database only. The same runner now succeeds, so the refused course of type 0
    // was not kept.
    exec(QStringLiteral("update G_COURSE set COURSE_TYPE = 2 where COURSE_NUM = %1").arg(kCourse));
    QVERIFY2(lessons->start(kTopic, kUser, fx.database()), qPrintable(lessons->resultText()));
    QCOMPARE(lessons->lessonNum(), 101);
    lessons->lessonExit();
    // a course without entries
    exec(QStringLiteral("delete from G_COURSE_ENTRY where COURSE_NUM = %1").arg(kCourse));
    // The first runner has started this course and keeps its entries, so it would not notice that
    // they are gone. A new runner has to read them.
    TLessonRunner fresh(session, bar, window);
    QVERIFY(!fresh.start(kTopic, kUser, fx.database()));
    QCOMPARE(fresh.resultText(), QStringLiteral("Lessons Fixture Lessons does not have any entries yet."));
}

void TestLessonRunner::missingCourseIsReadAgain()
{
    // Built without a course, so the topic has no link and gets one by hand to a course that is
    // not there yet.
    newLessonRunner();
    fixtureTopic()->lessonCourseNum = kCourse;
    QVERIFY(!lessons->start(kTopic, kUser, fx.database()));
    QCOMPARE(lessons->taskResult.message(), QStringLiteral("Unable to read lessons course %1.").arg(kCourse));
    QCOMPARE(lessons->taskResult.details(), QStringLiteral("Course %1 is not on file.").arg(kCourse));
    // The topic already carries the number, so writing the course is enough and no new run is
    // needed.
    makeCourse(2, {103});
    QVERIFY2(lessons->start(kTopic, kUser, fx.database()), qPrintable(lessons->resultText()));
    QCOMPARE(lessons->lessonNum(), 103);
}

void TestLessonRunner::levelFormLessonsButton()
{
    makeCourse(2, {101, 102});
    newLessonRunner();
    // Declared before the form, so it is destroyed after the form that holds a pointer to it.
    TFixtureDrill drill(fixtureTopic(), nullptr);
    drill.database = fx.database();
    drill.setClass(session->cls);
    drill.setUser(session->user);
    TfrmLevelSyllabusChoose form(-1, &drill, lessons, session, nullptr);
    form.show();
    auto *button = form.findChild<QToolButton *>(QStringLiteral("btnLessons"));
    QVERIFY(button && button->isEnabled());
    // The form hides itself while the lessons are shown and comes back when the viewer closes, so
    // the student returns to the level choice.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QVERIFY(lessons->viewer()->isVisible());
    tick(900);
    lessons->viewer()->close();
    QTRY_VERIFY(form.isVisible());
    // Lessons opened from this form are recorded like those of a direct start: 900 ms on lesson
    // 101 for the same user and topic.
    QCOMPARE(stats(), QStringList{QStringLiteral("101:%1:%2:900").arg(kUser).arg(kTopic)});
}

QTEST_MAIN(TestLessonRunner)
#include "tst_lessonrunner.moc"
