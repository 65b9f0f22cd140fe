/*
 * Checks a course information panel against a course, entry summaries and attempts built in
 * memory, with no database behind them. Before each test init() makes a new panel and a test of
 * three entries with 5, 5 and 10 questions; the test then changes the course or adds attempts,
 * calls setCourse(), and reads the labels, buttons and progress bar back. Message boxes go to a
 * hook that records them and returns the answer chosen by the test, so none waits for a user. That
 * hook and the replaced program clock are global, and both are taken away after the last test.
 */
#include <QtTest>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "app/homecourseinfo.h"
#include "core/clock.h"
#include "courses/coursetimeslot.h"
#include "courses/courselist.h"
#include "courses/coursesummaries.h"
#include "widgets/forms.h"

class TestHomeCourseInfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void testProgressCountsQuestions();
    void endedTestEntriesCountWhole_data();
    void endedTestEntriesCountWhole();
    void courseProgressIsTheFurthestCompletedEntry();
    void usedUpAttemptsDisableStart();
    void startOverAResumableAttemptAsks();
    void lessonHidesTheTimeslots();
    void outsideItsTimeslots_data();
    void outsideItsTimeslots();
    void noCourseEmptiesThePanel();

private:
    // The name must be the object name of a QLabel inside the panel, because the result of
    // findChild() is used straight away.
    QString text(const char *name) const { return panel->findChild<QLabel *>(QLatin1String(name))->text(); }
    void addAttempt(int completed, const QList<QPair<int, int>> &entries);

    std::unique_ptr<TCourseInfoHome> panel;
    std::unique_ptr<TCourse> owned;
    TCourse &course() { return *owned; }
    TCourseSummaries summaries;
    QList<TMessageBoxRecord> boxes;
    // What the hook returns for a box. init() sets it back to No, so a test has to choose Yes
    // itself before the click that needs it.
    QMessageBox::StandardButton answer = QMessageBox::No;
};

void TestHomeCourseInfo::initTestCase()
{
    // The hook captures this object and reads answer at the time of each box, so a test can change
    // the reply between two clicks. It must not outlive the object, which is why cleanupTestCase()
    // removes it.
    setMessageBoxHook([this](const TMessageBoxRecord &box) {
        boxes << box;
        return answer;
    });
}

void TestHomeCourseInfo::cleanupTestCase()
{
    setMessageBoxHook(nullptr);
    setProgramClock(nullptr);
}

void TestHomeCourseInfo::init()
{
    // The old panel goes before the course it was given is replaced on the next line, so it never
    // holds a pointer to a deleted course.
    panel.reset(new TCourseInfoHome);
    owned.reset(new TCourse);
    course().COURSE_NAME = QStringLiteral("Aural Test");
    course().COURSE_TYPE = 1;
    course().RETAKE = 2;
    course().TIME_LIMIT = 1200;
    course().initialEntryCount = 3;
    summaries = TCourseSummaries();
    for (int q : {5, 5, 10}) {
        TCourseEntrySummary s;
        // The number is taken before the summary is appended, so the entries become 1, 2 and 3.
        // Their questions add up to 20, the total behind the percentages expected below.
        s.entryNum = summaries.entrySummaries.size() + 1;
        s.questions = q;
        summaries.entrySummaries << s;
    }
    boxes.clear();
    answer = QMessageBox::No;
}

// entries: (entry number, attempted) of the attempt's entry results.
void TestHomeCourseInfo::addAttempt(int completed, const QList<QPair<int, int>> &entries)
{
    TCourseAttemptResult a;
    a.attemptNum = summaries.attempts.size() + 1;
    a.completed = completed;
    for (const auto &e : entries) {
        TCourseEntryResult r;
        r.entryNum = e.first;
        r.attempted = e.second;
        // One answered question is enough to mark the entry completed here, so {1, 2} is completed
        // and {2, 0} is not. A test that needs an entry still under way has to clear the flag
        // afterwards.
        r.completed = e.second > 0;
        a.entryResults << r;
    }
    summaries.attempts << a;
}

void TestHomeCourseInfo::testProgressCountsQuestions()
{
    // Entry 1 has all its 5 questions answered, and 5 of the 20 questions in the whole test is
    // 25%.
    addAttempt(0, {{1, 5}});
    panel->setCourse(&course(), &summaries, true);
    auto *bar = panel->findChild<QProgressBar *>(QStringLiteral("progressBar"));
    QCOMPARE(bar->maximum(), 20);
    QCOMPARE(bar->value(), 5);
    QCOMPARE(text("latestAttempt"), QStringLiteral("25%"));
    // in French with its space, cut as the bar cuts it
    QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
    // Three answers of 20 make 15%. The completed flag has to be cleared as well, since a
    // completed entry would count with all its 5 questions and still give 25%.
    summaries.attempts.first().entryResults.first().attempted = 3;
    summaries.attempts.first().entryResults.first().completed = false;
    panel->setCourse(&course(), &summaries, true);
    // The default locale holds for the whole process. It goes back to en_US before the remaining
    // texts are compared, and the later tests expect a percentage without a space too.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QCOMPARE(text("latestAttempt"), QStringLiteral("15") + QChar(0x00A0) + QLatin1Char('%'));
    summaries.attempts.first().entryResults.first().attempted = 5;
    panel->setCourse(&course(), &summaries, true);
    QCOMPARE(text("labelProgress"), QStringLiteral("Progress - Attempt 1"));
    QCOMPARE(text("totalQuestions"), QStringLiteral("20"));
    QCOMPARE(text("entryCount"), QStringLiteral("3"));
    // TIME_LIMIT is in seconds: 1200 / 60 gives the 20 minutes.
    QCOMPARE(text("timeLimitInfo"), QStringLiteral("Whole test 20 minutes"));
    // RETAKE is 2 and one attempt exists, which leaves 1.
    QCOMPARE(text("remainingAttempts"), QStringLiteral("1"));
    QCOMPARE(panel->startButton()->text(), QStringLiteral("START"));
    QCOMPARE(panel->resumeButton()->text(), QStringLiteral("RESUME"));
    panel->resize(810, 400);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    const QString path = QStringLiteral(SELVANE_BINARY_DIR "/screenshots/coursehome.png");
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(panel->grab().save(path));
    // Labels the panel keeps hidden are passed over; one that shows must not still carry its
    // placeholder text.
    for (QLabel *label : panel->findChildren<QLabel *>())
        if (label->isVisibleTo(panel.get()))
            QVERIFY2(!label->text().contains(QStringLiteral("PLACEHOLDER")), qPrintable(label->objectName()));
}

// An entry whose time ran out is over, as the test's report and runner take
// it: its questions count as done, answered or not.
void TestHomeCourseInfo::endedTestEntriesCountWhole_data()
{
    // per entry of 5, 5 and 10 questions: answered, ended
    QTest::addColumn<QList<int>>("answered");
    QTest::addColumn<QList<bool>>("ended");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("last entry timed out") << QList<int>{5, 5, 2} << QList<bool>{true, true, true} << 20 << "100%";
    QTest::newRow("only entry reached timed out") << QList<int>{1} << QList<bool>{true} << 5 << "25%";
    // The first entry ended without an answer and still counts its 5 questions, the second counts
    // the 3 answered: 8 of 20 is 40%.
    QTest::newRow("first timed out, second under way") << QList<int>{0, 3} << QList<bool>{true, false} << 8 << "40%";
    QTest::newRow("under way") << QList<int>{5, 2} << QList<bool>{true, false} << 7 << "35%";
    QTest::newRow("every question answered") << QList<int>{5, 5, 10} << QList<bool>{true, true, true} << 20 << "100%";
}

void TestHomeCourseInfo::endedTestEntriesCountWhole()
{
    QFETCH(QList<int>, answered);
    QFETCH(QList<bool>, ended);
    QFETCH(int, value);
    TCourseAttemptResult a;
    a.attemptNum = 1;
    // The attempt is completed only when all three entries were reached and ended. A single ended
    // entry leaves it open, as in the second row.
    a.completed = ended.size() == 3 && !ended.contains(false) ? 1 : 0;
    for (int i = 0; i < answered.size(); ++i) {
        TCourseEntryResult r;
        r.entryNum = i + 1;
        r.attempted = answered.at(i);
        r.completed = ended.at(i);
        a.entryResults << r;
    }
    summaries.attempts << a;
    panel->setCourse(&course(), &summaries, true);
    auto *bar = panel->findChild<QProgressBar *>(QStringLiteral("progressBar"));
    // The maximum comes from the entry summaries, so it stays 20 even when the attempt has results
    // for only one entry.
    QCOMPARE(bar->maximum(), 20);
    QCOMPARE(bar->value(), value);
    QTEST(text("latestAttempt"), "shown");
}

void TestHomeCourseInfo::courseProgressIsTheFurthestCompletedEntry()
{
    course().COURSE_TYPE = 0;
    // Entries 1 and 3 are completed and entry 2 is not. The bar has to show 3, the number of the
    // furthest one, where a count of completed entries would give 2. For a course the maximum is
    // the 3 entries, not the 20 questions.
    addAttempt(0, {{1, 2}, {2, 0}, {3, 1}});
    panel->setCourse(&course(), &summaries, true);
    auto *bar = panel->findChild<QProgressBar *>(QStringLiteral("progressBar"));
    QCOMPARE(bar->maximum(), 3);
    QCOMPARE(bar->value(), 3);
}

void TestHomeCourseInfo::usedUpAttemptsDisableStart()
{
    course().RETAKE = 1;
    addAttempt(1, {{1, 5}, {2, 5}, {3, 10}});
    panel->setCourse(&course(), &summaries, true);
    QVERIFY(!panel->startButton()->isEnabled());
    QVERIFY(!panel->resumeButton()->isEnabled());
    QCOMPARE(text("remainingAttempts"), QStringLiteral("0"));
}

void TestHomeCourseInfo::startOverAResumableAttemptAsks()
{
    course().RESUME = true;
    addAttempt(0, {{1, 3}});
    panel->setCourse(&course(), &summaries, true);
    QVERIFY(panel->resumeButton()->isEnabled());
    QVERIFY(panel->startButton()->isEnabled());
    QSignalSpy started(panel.get(), &TCourseInfoHome::startClicked);
    QSignalSpy resumed(panel.get(), &TCourseInfoHome::resumeClicked);
    QTest::mouseClick(panel->startButton(), Qt::LeftButton);
    // The answer is still No here, so the box appears but startClicked is not emitted.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Start"));
    QVERIFY(boxes.first().text.startsWith(QStringLiteral("You can still resume your last attempt. \n\n")));
    QCOMPARE(boxes.first().defaultButton, QMessageBox::No);
    QCOMPARE(started.count(), 0);
    answer = QMessageBox::Yes;
    QTest::mouseClick(panel->startButton(), Qt::LeftButton);
    QCOMPARE(started.count(), 1);
    QTest::mouseClick(panel->resumeButton(), Qt::LeftButton);
    QCOMPARE(resumed.count(), 1);
    // The second box came from the second click on Start; resuming asks nothing.
    QCOMPARE(boxes.size(), 2);
    // Without mayStart neither button works.
    panel->setCourse(&course(), &summaries, false);
    QVERIFY(!panel->startButton()->isEnabled());
    QVERIFY(!panel->resumeButton()->isEnabled());
}

void TestHomeCourseInfo::lessonHidesTheTimeslots()
{
    // The panel is shown first because isVisible() is false for every child of a hidden window,
    // which would let the last check pass for the wrong reason.
    panel->show();
    panel->setCourse(&course(), &summaries, true);
    QVERIFY(panel->availability()->isVisible());
    QCOMPARE(panel->availability()->text(), QStringLiteral("Always available."));
    course().COURSE_TYPE = 2;
    panel->setCourse(&course(), &summaries, true);
    QVERIFY(!panel->availability()->isVisible());
}

void TestHomeCourseInfo::outsideItsTimeslots_data()
{
    QTest::addColumn<int>("startDays");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("available");
    // The expected texts are built with the system locale and the program's short formats, so the
    // test does not depend on the machine's regional settings.
    const QLocale system = QLocale::system();
    const QDate today(2026, 3, 10);
    const QString nine = system.toString(QTime(9, 0), shortTimeFormat());
    const QString eleven = system.toString(QTime(11, 0), shortTimeFormat());
    QTest::newRow("open") << 0 << QStringLiteral("Available until %1 today.").arg(eleven) << true;
    QTest::newRow("later") << 1
        << QStringLiteral("Will be available on %1 between %2 and %3.")
               .arg(system.toString(today.addDays(1), shortDateFormat()), nine, eleven)
        << false;
    QTest::newRow("over") << -1 << QStringLiteral("No longer available.") << false;
}

void TestHomeCourseInfo::outsideItsTimeslots()
{
    QFETCH(int, startDays);
    QFETCH(bool, available);
    const QDateTime now(QDate(2026, 3, 10), QTime(10, 0));
    // The clock function outlives this test, so it holds its own copy of the time. Ten o'clock
    // lies inside the slot from 9:00 to 11:00, and only the day offset decides between open, later
    // and over.
    setProgramClock([now] { return now; });
    TCourseTimeslot slot;
    slot.START_DATE = now.date().addDays(startDays);
    slot.START_TIME_FROM = QTime(9, 0);
    slot.START_TIME_TO = QTime(11, 0);
    course().timeslots << slot;
    // An unfinished attempt that may be resumed would enable both buttons, so it is the timeslot
    // alone that disables them.
    course().RESUME = true;
    addAttempt(0, {{1, 3}});
    panel->setCourse(&course(), &summaries, true);
    QTEST(panel->availability()->text(), "text");
    QCOMPARE(panel->startButton()->isEnabled(), available);
    QCOMPARE(panel->resumeButton()->isEnabled(), available);
}

void TestHomeCourseInfo::noCourseEmptiesThePanel()
{
    panel->setCourse(&course(), &summaries, true);
    // Without a course the figures turn to dashes and Start is disabled, but the heading keeps the
    // name of the course shown before.
    panel->setCourse(nullptr, nullptr, true);
    QCOMPARE(text("entryCount"), QStringLiteral("-"));
    QCOMPARE(text("timeLimitInfo"), QStringLiteral("-"));
    QCOMPARE(panel->heading()->text(), QStringLiteral("Aural Test"));
    QVERIFY(!panel->startButton()->isEnabled());
}

QTEST_MAIN(TestHomeCourseInfo)
#include "tst_homecourseinfo.moc"
