/*
 * Fills TStudentHomeGrid with known numbers and checks what its practice, activity, course and
 * test views show. The helpers build practice rows and course summaries, a show call turns them
 * into a table, and the tests read the cells through body() and the Total strip through
 * totalText(). Expected strings are worked out from the helpers' figures, so a change to those
 * figures must be carried into the tests. Several tests reuse one grid for different views, so
 * each show call must replace the previous columns and rows.
 */
#include <QtTest>

#include <QDir>
#include <QTableWidget>

#include "app/homedata.h"
#include "app/studenthomegrid.h"
#include "courses/courselist.h"
#include "courses/coursesummaries.h"
#include "courses/syllabus.h"
#include "settings/programsettings.h"

namespace {

// A cell without an item reads as an empty string, so a check for empty text passes for a blank
// item and for no item alike.
QString cellText(QTableWidget *t, int row, int column)
{
    QTableWidgetItem *item = t->item(row, column);
    return item ? item->text() : QString();
}

void saveShot(QWidget *w, const QString &name)
{
    const QString dir = QStringLiteral(SELVANE_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Gives entries of 5, 10 and 15 questions and one attempt in which each entry has 4 of 5 correct,
// 8 marks and 75 seconds. Later totals come from these: 30 questions, 12 / 15 correct, and 225
// seconds shown as 3:45.
TCourseSummaries threeEntries(bool test)
{
    TCourseSummaries s;
    const int types[] = {0, 1, 4};
    for (int i = 0; i < 3; ++i) {
        TCourseEntrySummary e;
        e.entryNum = i + 1;
        e.entryType = types[i];
        e.entryTypeText = QStringLiteral("Kind %1").arg(i);
        e.title = QStringLiteral("Step %1").arg(i + 1);
        e.questions = 5 * (i + 1);
        // testEntries() expects "Intervals, Level 1", so the trailing space here checks that the
        // grid trims the topic name.
        e.topicName = QStringLiteral("Intervals ");
        e.levelName = QStringLiteral("Level %1").arg(i + 1);
        e.syllabusName = QStringLiteral("Grade 1");
        e.marksPerQuestion = 2;
        e.totalMarks = e.questions * 2;
        // In a test the first entry has no limit; the others have 61 seconds, which the results
        // view writes as 1:01.
        e.timeLimitSecs = test ? (i == 0 ? 0 : 61) : 0;
        e.plays = i;
        s.entrySummaries.append(e);
    }
    TCourseAttemptResult a;
    a.attemptNum = 1;
    for (int i = 0; i < 3; ++i) {
        TCourseEntryResult r;
        r.entryNum = i + 1;
        r.attempted = 5;
        r.correct = 4;
        r.complexCorrect = 7;
        r.complexTotal = 9;
        r.correctMarks = 8;
        r.complexMarks = 6;
        r.timeSpentSecs = 75;
        a.entryResults.append(r);
    }
    s.attempts.append(a);
    return s;
}

THomePracticeRow practiceRow(int topic, int seconds)
{
    THomePracticeRow r;
    r.topicNum = topic;
    r.topicName = QStringLiteral("Topic %1").arg(topic);
    r.seconds = seconds;
    return r;
}

} // namespace

// Qt Test runs these slots in the order declared and repeats a test for each row added by the slot
// of the same name ending in _data. Each test builds its own grid.
class TestStudentHomeGrid : public QObject
{
    Q_OBJECT
private slots:
    void practiceTime_data();
    void practiceTime();
    void percentCells_data();
    void percentCells();
    void headersAndColoursOfTheReportGrid();
    void activityRows();
    void courseResultsNotScored();
    void testEntries();
    void entryDetailsInTheirSyllabusTerms();
    void columnCounts_data();
    void columnCounts();
    void topicSelectionKept();
};

// Each row shows its minutes rounded up; the total rounds the summed time once.
void TestStudentHomeGrid::practiceTime_data()
{
    QTest::addColumn<QList<int>>("seconds");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("total");
    QTest::newRow("75 minutes") << QList<int>{4500} << QStringList{"1:15"} << "1:15";
    QTest::newRow("none") << QList<int>{0} << QStringList{""} << "";
    QTest::newRow("under an hour") << QList<int>{300} << QStringList{"0:05"} << "0:05";
    // One second past a full minute already counts as a second minute; rounding to the nearest
    // would give 0:01.
    QTest::newRow("a second over rounds up") << QList<int>{61} << QStringList{"0:02"} << "0:02";
    // 3600000 seconds are exactly 1000 hours, the most that is written out. One second more turns
    // cell and total into asterisks.
    QTest::newRow("largest") << QList<int>{3600000} << QStringList{"1000:00"} << "1000:00";
    QTest::newRow("too large") << QList<int>{3600001} << QStringList{"******"} << "******";
    // Each row rounds 30 seconds up to a minute, but the total rounds 90 seconds up to 2 minutes,
    // not 3.
    QTest::newRow("three half minutes") << QList<int>{30, 30, 30} << QStringList{"0:01", "0:01", "0:01"} << "0:02";
    // 13:17:43 over 37 topics: the rounded rows would add up to 13:54
    QList<int> many;
    QStringList shown;
    // 1321 seconds are 22:01, shown as 23 minutes; the last topic's 307 seconds are 5:07, shown as
    // 6. The sum is 36 * 1321 + 307 = 47863 seconds.
    for (int i = 0; i < 36; ++i) {
        many << 1321;
        shown << QStringLiteral("0:23");
    }
    many << 307;
    shown << QStringLiteral("0:06");
    QTest::newRow("a student's 13:17:43") << many << shown << "13:18";
}

void TestStudentHomeGrid::practiceTime()
{
    QFETCH(QList<int>, seconds);
    QFETCH(QStringList, rows);
    QFETCH(QString, total);
    QList<THomePracticeRow> practice;
    for (int s : seconds)
        practice << practiceRow(practice.size() + 1, s);
    TStudentHomeGrid grid;
    // The same rows must give the same times in both views. The minutes are in column 1 for topics
    // and in column 2 for levels.
    for (bool topics : {true, false}) {
        if (topics)
            grid.showPracticeTopics(practice, 0);
        else
            grid.showPracticeLevels(practice, 0);
        const int minutes = topics ? 1 : 2;
        QStringList shownRows;
        for (int r = 0; r < grid.body()->rowCount(); ++r)
            shownRows << cellText(grid.body(), r, minutes);
        QCOMPARE(shownRows, rows);
        QCOMPARE(grid.totalText(minutes), total);
    }
}

void TestStudentHomeGrid::percentCells_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("text");
    QTest::newRow("a third") << 1 << 3 << "33.33";
    QTest::newRow("two thirds") << 2 << 3 << "66.67";
    QTest::newRow("an eighth") << 1 << 8 << "12.50";
    // as the teachers' report grids write it: nothing to score is 0
    QTest::newRow("nothing to score") << 5 << 0 << "0";
    QTest::newRow("none right") << 0 << 7 << "0.00";
}

void TestStudentHomeGrid::percentCells()
{
    QFETCH(int, correct);
    QFETCH(int, total);
    THomePracticeRow row = practiceRow(1, 60);
    row.pracCorrect = correct;
    row.pracAttempted = total;
    TStudentHomeGrid grid;
    // With a single row the total has the same sums as the row, so one expected text serves both.
    grid.showPracticeTopics({row}, 0);
    QCOMPARE(cellText(grid.body(), 0, 2), QStringLiteral("%1 / %2").arg(correct).arg(total));
    QTEST(cellText(grid.body(), 0, 3), "text");
    QCOMPARE(grid.body()->item(0, 3)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    QTEST(grid.totalText(3), "text");
}

// The blocks' captions, widths and colours and the Total strip are the
// report grid's own.
void TestStudentHomeGrid::headersAndColoursOfTheReportGrid()
{
    // SCORE_DISPLAY 1 shows both blocks: after three columns of the view's own come questions in 3
    // to 5 and scores in 6 to 8.
    TCourse test;
    test.SCORE_DISPLAY = 1;
    const TCourseSummaries s = threeEntries(true);
    TStudentHomeGrid grid;
    grid.resize(1200, 300);
    grid.showTestResults(test, s, 1);
    // A report grid given the same blocks and size is the reference, so changed captions or
    // colours there need no new expected values here.
    TReportGrid report;
    report.resize(1200, 300);
    report.setColumnCount(9);
    report.addQuestionColumns(3, true, false, true);
    report.addScoreColumns(6, true, false);
    for (int c = 3; c < 9; ++c) {
        const QTableWidgetItem *mine = grid.body()->horizontalHeaderItem(c);
        const QTableWidgetItem *theirs = report.bodyTable()->horizontalHeaderItem(c);
        QVERIFY(mine && theirs);
        QCOMPARE(mine->text(), theirs->text());
        QCOMPARE(mine->background(), theirs->background());
        QCOMPARE(grid.body()->columnWidth(c), report.bodyTable()->columnWidth(c));
        // the block's cells carry its colour
        QCOMPARE(grid.body()->item(0, c)->background().color(), theirs->background().color());
    }
    QCOMPARE(grid.body()->objectName(), QStringLiteral("ReportBody"));
    QCOMPARE(grid.totalText(0), QStringLiteral("Total"));
    QCOMPARE(grid.totalText(2), QStringLiteral("3:45"));
}

void TestStudentHomeGrid::activityRows()
{
    // The test owns these entries and frees them at the end, after the last picture is taken.
    QList<THomeActivityEntry *> rows;
    // Both name fields get the same text, so the expected strings hold whichever one a type shows.
    // The time is in minutes, not seconds: 75 gives 1:15.
    auto add = [&rows](int type, const QString &name, int first, int last, bool done, int minutes) {
        auto *e = new THomeActivityEntry;
        e->date = QDateTime(QDate(2026, 3, 10), QTime(14, 5));
        e->type = type;
        e->courseName = name;
        e->topicName = name;
        e->firstEntry = first;
        e->lastEntry = last;
        e->completed = done;
        e->minutes = minutes;
        rows << e;
    };
    add(2, QStringLiteral("Theory test"), 1, 3, true, 75);
    add(2, QStringLiteral("Ear test"), 2, 4, false, 10);
    add(3, QStringLiteral("Course"), 3, 3, false, 0);
    add(1, QStringLiteral("Intervals"), 0, 0, false, 61);
    // The grid has no text for type 7: the entry still takes a row, but its four cells stay blank.
    add(7, QStringLiteral("Odd"), 1, 1, true, 30);
    TStudentHomeGrid grid;
    grid.resize(800, 300);
    grid.showActivity(rows);
    QTableWidget *t = grid.body();
    QCOMPARE(t->rowCount(), 5);
    // The completed test over entries 1 to 3 shows no step range. The unfinished one shows steps 2
    // to 4, and equal first and last entries give a single step.
    QCOMPARE(cellText(t, 0, 2), QStringLiteral("Theory test.  (Completed)"));
    QCOMPARE(cellText(t, 0, 3), QStringLiteral("1:15"));
    QCOMPARE(cellText(t, 1, 2), QStringLiteral("Ear test steps 2 to 4.  Not completed"));
    QCOMPARE(cellText(t, 1, 1), QStringLiteral("Test"));
    QCOMPARE(cellText(t, 2, 2), QStringLiteral("Course step 3"));
    QVERIFY(cellText(t, 2, 3).isEmpty());
    QCOMPARE(cellText(t, 3, 1), QStringLiteral("Practice"));
    QCOMPARE(cellText(t, 3, 2), QStringLiteral("Intervals"));
    QVERIFY(!cellText(t, 3, 0).contains(QStringLiteral("14:05")));
    QVERIFY(cellText(t, 0, 0).contains(QStringLiteral("14:05")));
    for (int c = 0; c < 4; ++c)
        QVERIFY(cellText(t, 4, c).isEmpty());
    QVERIFY(grid.summary()->isHidden());
    grid.show();
    saveShot(&grid, QStringLiteral("grid-activity"));
    qDeleteAll(rows);
}

void TestStudentHomeGrid::courseResultsNotScored()
{
    TCourse course;
    course.SCORE_DISPLAY = 1;
    TCourseSummaries s = threeEntries(false);
    TStudentHomeGrid grid;
    grid.resize(900, 300);
    grid.showCourseResults(course, s, 1);
    QTableWidget *t = grid.body();
    QCOMPARE(t->columnCount(), 7);
    QCOMPARE(cellText(t, 0, 3), QStringLiteral("4 / 5"));
    QCOMPARE(cellText(t, 0, 4), QStringLiteral("80.00"));
    QCOMPARE(cellText(t, 0, 5), QStringLiteral("7 / 9"));
    // The second entry, of type 1, has results in the attempt like the others, yet these cells
    // show a dash while its question count is still written.
    for (int c = 3; c < 7; ++c)
        QCOMPARE(cellText(t, 1, c), QStringLiteral("-"));
    QCOMPARE(cellText(t, 1, 2), QStringLiteral("10"));
    // The totals count every entry's questions and never show "-".
    QCOMPARE(grid.totalText(2), QStringLiteral("30"));
    QCOMPARE(grid.totalText(3), QStringLiteral("12 / 15"));
    grid.show();
    saveShot(&grid, QStringLiteral("grid-course-results"));
}

void TestStudentHomeGrid::testEntries()
{
    TCourse test;
    test.COURSE_TYPE = 1;
    TCourseSummaries s = threeEntries(true);
    TStudentHomeGrid grid;
    grid.resize(800, 300);
    grid.showTestEntries(test, s);
    QTableWidget *t = grid.body();
    QCOMPARE(cellText(t, 0, 0), QStringLiteral("Intervals, Level 1 \nGrade 1"));
    QCOMPARE(cellText(t, 2, 0), QStringLiteral("Step 3"));
    QCOMPARE(cellText(t, 0, 4), QStringLiteral("N/A"));
    QCOMPARE(cellText(t, 1, 4), QStringLiteral("2"));
    QCOMPARE(cellText(t, 0, 2), QStringLiteral("N/A"));
    QCOMPARE(cellText(t, 1, 2), QStringLiteral("1"));
    QCOMPARE(grid.totalText(1), QStringLiteral("30"));
    grid.show();
    saveShot(&grid, QStringLiteral("grid-test-entries"));

    test.SCORE_DISPLAY = 1;
    grid.showTestResults(test, s, 1);
    // Time spent comes before the limit, both in minutes and seconds: 75 against 61. Without a
    // limit only the time spent appears.
    QCOMPARE(cellText(t, 1, 2), QStringLiteral("1:15 / 1:01"));
    QCOMPARE(cellText(t, 0, 2), QStringLiteral("1:15"));
    QCOMPARE(cellText(t, 0, 4), QStringLiteral("8 / 10"));
    QCOMPARE(cellText(t, 0, 5), QStringLiteral("80.00"));
    QCOMPARE(grid.totalText(2), QStringLiteral("3:45"));
    saveShot(&grid, QStringLiteral("grid-test-results"));
}

// Each entry's details name durations as its syllabus does; an entry whose
// syllabus is not listed takes the school's terminology.
void TestStudentHomeGrid::entryDetailsInTheirSyllabusTerms()
{
    // The first syllabus uses British duration names and the second American ones; 1000099, used
    // below, is not in the list.
    TSyllabusList syllabi;
    for (int num : {1000001, 1000002}) {
        auto *s = new TSyllabus;
        s->syllabusNum = num;
        s->drillOptions.rhythmUS = num == 1000002;
        syllabi.add(s);
    }
    TCourseSummaries summaries;
    for (int syllabus : {1000001, 1000002, 1000099}) {
        TCourseEntrySummary e;
        e.entryNum = summaries.entrySummaries.size() + 1;
        e.entryType = 0;
        e.syllabusNum = syllabus;
        e.syllabusName = QStringLiteral("Rhythm");
        e.levelName = QStringLiteral("[[duration=4 plural]]");
        e.questions = 5;
        summaries.entrySummaries.append(e);
    }
    // The setting is shared by the whole program. It is restored before the checks because a
    // failed QVERIFY2 returns at once and would leave the changed value for later tests.
    const int kept = programSettings()->LANG_RHYTHM;
    programSettings()->LANG_RHYTHM = 1;
    TCourse course;
    TStudentHomeGrid grid;
    grid.showCourseEntries(course, summaries, &syllabi);
    programSettings()->LANG_RHYTHM = kept;
    QVERIFY2(cellText(grid.body(), 0, 2).endsWith(QLatin1String("crotchets")), qPrintable(cellText(grid.body(), 0, 2)));
    QVERIFY2(cellText(grid.body(), 1, 2).endsWith(QLatin1String("quarter notes")), qPrintable(cellText(grid.body(), 1, 2)));
    QVERIFY2(cellText(grid.body(), 2, 2).endsWith(QLatin1String("quarter notes")), qPrintable(cellText(grid.body(), 2, 2)));
}

void TestStudentHomeGrid::columnCounts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("courseColumns");
    QTest::addColumn<int>("testColumns");
    QTest::addColumn<int>("levelColumns");
    QTest::addColumn<int>("topicColumns");
    // Course and test views have three fixed columns. Each block adds two in a course and three in
    // a test, so both blocks give 3 + 2 + 2 = 7 and 3 + 3 + 3 = 9.
    QTest::newRow("questions") << 0 << 5 << 6 << 5 << 4;
    QTest::newRow("both") << 1 << 7 << 9 << 7 << 6;
    // With scores alone the practice views also keep a column of question counts: 3 + 1 + 2 = 6
    // for levels, and one less for topics, which have two fixed columns.
    QTest::newRow("score") << 2 << 5 << 6 << 6 << 5;
    QTest::newRow("none") << 3 << 3 << 3 << 3 << 2;
}

void TestStudentHomeGrid::columnCounts()
{
    QFETCH(int, mode);
    QFETCH(int, courseColumns);
    QFETCH(int, testColumns);
    QFETCH(int, levelColumns);
    QFETCH(int, topicColumns);
    TCourse course;
    course.SCORE_DISPLAY = mode;
    const TCourseSummaries s = threeEntries(true);
    // One grid passes through all four views, so the column count has to shrink as well as grow.
    TStudentHomeGrid grid;
    grid.showCourseResults(course, s, 1);
    QCOMPARE(grid.body()->columnCount(), courseColumns);
    grid.showTestResults(course, s, 1);
    QCOMPARE(grid.body()->columnCount(), testColumns);
    THomePracticeRow row;
    row.topicNum = 201;
    row.topicName = QStringLiteral("Intervals");
    row.pracCorrect = 3;
    row.pracAttempted = 4;
    row.seconds = 4500;
    THomePracticeRow second = row;
    second.pracAttempted = 14;
    grid.showPracticeLevels({row, second}, mode);
    QCOMPARE(grid.body()->columnCount(), levelColumns);
    QCOMPARE(cellText(grid.body(), 0, 2), QStringLiteral("1:15"));
    // Where the column holds counts, the Total row adds them up as counts.
    if (mode == 2) {
        QCOMPARE(cellText(grid.body(), 0, 3), QStringLiteral("4"));
        QCOMPARE(grid.totalText(3), QStringLiteral("18"));
    }
    grid.showPracticeTopics({row, second}, mode);
    QCOMPARE(grid.body()->columnCount(), topicColumns);
    if (mode == 2) {
        QCOMPARE(cellText(grid.body(), 1, 2), QStringLiteral("14"));
        QCOMPARE(grid.totalText(2), QStringLiteral("18"));
    }
    if (mode == 3)
        QCOMPARE(grid.body()->horizontalHeaderItem(1)->text(), QStringLiteral("Minutes"));
}

void TestStudentHomeGrid::topicSelectionKept()
{
    auto topic = [](int num, const QString &name) {
        THomePracticeRow r;
        r.topicNum = num;
        r.topicName = name;
        r.seconds = 0;
        return r;
    };
    TStudentHomeGrid grid;
    grid.showPracticeTopics({topic(1, "A"), topic(2, "B"), topic(3, "C")}, 0);
    QCOMPARE(grid.currentRowValue(0), 1);
    grid.body()->setCurrentCell(2, 0);
    QCOMPARE(grid.currentRowValue(0), 3);
    // Topic 3 moves from the third row to the second; the selection follows its number, not its
    // row.
    grid.showPracticeTopics({topic(2, "B"), topic(3, "C")}, 0);
    QCOMPARE(grid.currentRowValue(0), 3);
    QVERIFY(cellText(grid.body(), 0, 1).isEmpty());   // no minutes
    // Neither topic was in the list before, so the selection falls back to the first row.
    grid.showPracticeTopics({topic(4, "D"), topic(5, "E")}, 0);
    QCOMPARE(grid.body()->currentRow(), 0);
    QCOMPARE(grid.currentRowValue(0), 4);
}

QTEST_MAIN(TestStudentHomeGrid)
#include "tst_studenthomegrid.moc"
