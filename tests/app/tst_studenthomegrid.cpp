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
        e.topicName = QStringLiteral("Intervals ");
        e.levelName = QStringLiteral("Level %1").arg(i + 1);
        e.syllabusName = QStringLiteral("Grade 1");
        e.marksPerQuestion = 2;
        e.totalMarks = e.questions * 2;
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

} // namespace

class TestStudentHomeGrid : public QObject
{
    Q_OBJECT
private slots:
    void timeText_data();
    void timeText();
    void percentText();
    void activityRows();
    void courseResultsNotScored();
    void testEntries();
    void entryDetailsInTheirSyllabusTerms();
    void columnCounts_data();
    void columnCounts();
    void topicSelectionKept();
};

void TestStudentHomeGrid::timeText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("75") << 75 << "1:15";
    QTest::newRow("zero") << 0 << "";
    QTest::newRow("negative") << -4 << "";
    QTest::newRow("under an hour") << 5 << "0:05";
    QTest::newRow("largest") << 60000 << "1000:00";
    QTest::newRow("too large") << 60001 << "******";
}

void TestStudentHomeGrid::timeText()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(TStudentHomeGrid::timeText(value), text);
}

void TestStudentHomeGrid::percentText()
{
    QCOMPARE(TStudentHomeGrid::percentText(1, 3), QStringLiteral("33.33"));
    QCOMPARE(TStudentHomeGrid::percentText(2, 3), QStringLiteral("66.67"));
    QCOMPARE(TStudentHomeGrid::percentText(1, 8), QStringLiteral("12.50"));
    // as the teachers' report grids write it: nothing to score is 0
    QCOMPARE(TStudentHomeGrid::percentText(5, 0), QStringLiteral("0"));
    QCOMPARE(TStudentHomeGrid::percentText(0, 7), QStringLiteral("0.00"));
    QCOMPARE(TStudentHomeGrid::fractionText(3, 4), QStringLiteral("3 / 4"));
}

void TestStudentHomeGrid::activityRows()
{
    QList<THomeActivityEntry *> rows;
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
    add(7, QStringLiteral("Odd"), 1, 1, true, 30);
    TStudentHomeGrid grid;
    grid.resize(800, 300);
    grid.showActivity(rows);
    QTableWidget *t = grid.body();
    QCOMPARE(t->rowCount(), 5);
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
    for (int c = 3; c < 7; ++c)
        QCOMPARE(cellText(t, 1, c), QStringLiteral("-"));
    QCOMPARE(cellText(t, 1, 2), QStringLiteral("10"));
    // The totals count every entry's questions and never show "-".
    QCOMPARE(cellText(grid.summary(), 0, 2), QStringLiteral("30"));
    QCOMPARE(cellText(grid.summary(), 0, 3), QStringLiteral("12 / 15"));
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
    QCOMPARE(cellText(grid.summary(), 0, 1), QStringLiteral("30"));
    grid.show();
    saveShot(&grid, QStringLiteral("grid-test-entries"));

    test.SCORE_DISPLAY = 1;
    grid.showTestResults(test, s, 1);
    QCOMPARE(cellText(t, 1, 2), QStringLiteral("1:15 / 1:01"));
    QCOMPARE(cellText(t, 0, 2), QStringLiteral("1:15"));
    QCOMPARE(cellText(t, 0, 4), QStringLiteral("8 / 10"));
    QCOMPARE(cellText(t, 0, 5), QStringLiteral("80.00"));
    QCOMPARE(cellText(grid.summary(), 0, 2), QStringLiteral("3:45"));
    saveShot(&grid, QStringLiteral("grid-test-results"));
}

// Each entry's details name durations as its syllabus does; an entry whose
// syllabus is not listed takes the school's terminology.
void TestStudentHomeGrid::entryDetailsInTheirSyllabusTerms()
{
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
    QTest::newRow("questions") << 0 << 5 << 6 << 5 << 4;
    QTest::newRow("both") << 1 << 7 << 9 << 7 << 6;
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
    row.minutes = 75;
    THomePracticeRow second = row;
    second.pracAttempted = 14;
    grid.showPracticeLevels({row, second}, mode);
    QCOMPARE(grid.body()->columnCount(), levelColumns);
    QCOMPARE(cellText(grid.body(), 0, 2), QStringLiteral("1:15"));
    // Where the column holds counts, the Total row adds them up as counts.
    if (mode == 2) {
        QCOMPARE(cellText(grid.body(), 0, 3), QStringLiteral("4"));
        QCOMPARE(cellText(grid.summary(), 0, 3), QStringLiteral("18"));
    }
    grid.showPracticeTopics({row, second}, mode);
    QCOMPARE(grid.body()->columnCount(), topicColumns);
    if (mode == 2) {
        QCOMPARE(cellText(grid.body(), 1, 2), QStringLiteral("14"));
        QCOMPARE(cellText(grid.summary(), 0, 2), QStringLiteral("18"));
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
        r.minutes = 0;
        return r;
    };
    TStudentHomeGrid grid;
    grid.showPracticeTopics({topic(1, "A"), topic(2, "B"), topic(3, "C")}, 0);
    QCOMPARE(grid.currentRowValue(), 1);
    grid.body()->setCurrentCell(2, 0);
    QCOMPARE(grid.currentRowValue(), 3);
    grid.showPracticeTopics({topic(2, "B"), topic(3, "C")}, 0);
    QCOMPARE(grid.currentRowValue(), 3);
    QVERIFY(cellText(grid.body(), 0, 1).isEmpty());   // no minutes
    grid.showPracticeTopics({topic(4, "D"), topic(5, "E")}, 0);
    QCOMPARE(grid.body()->currentRow(), 0);
    QCOMPARE(grid.currentRowValue(), 4);
}

QTEST_MAIN(TestStudentHomeGrid)
#include "tst_studenthomegrid.moc"
