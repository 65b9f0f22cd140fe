/*
 * Checks the rules of a single course entry without a window or database: which questions it asks,
 * how its tally turns into a band, completion and status, and which page and media it needs. Most
 * cases build a TCourseEntry, wrap it in a TCourseRunnerEntry and set the tally by hand, as a run
 * would leave it. The wrapper holds a pointer to the entry, so the entry has to outlive it. Cases
 * that draw at random set the seed first, which makes a failure repeatable.
 */
#include <QtTest>

#include "core/random.h"
#include "courses/courseentry.h"
#include "runners/courserunnerentry.h"

class TestCourseEntries : public QObject
{
    Q_OBJECT
private slots:
    void levelSlotsTakeTheContentShare_data();
    void levelSlotsTakeTheContentShare();
    void libraryDrillKeepsOrderUnlessRandom();
    void assessmentBands_data();
    void assessmentBands();
    void completionAndStatus();
    void resultToSave();
    void freshStartRestoresSavedOrder();
    void pageNames_data();
    void pageNames();
    void mediaOfRemainingQuestions();
};

namespace {
// The caller owns the entry. The cases keep it in a QScopedPointer declared before the wrapper, so
// the wrapper is destroyed first.
TCourseEntry *drillEntry(int questions)
{
    auto *e = new TCourseEntry;
    e->setEntryType(TCourseEntry::ekLevelDrill);
    e->ensureDrill()->QUESTIONS = questions;
    return e;
}
} // namespace

void TestCourseEntries::levelSlotsTakeTheContentShare_data()
{
    QTest::addColumn<int>("percentage");
    QTest::addColumn<int>("library");
    QTest::addColumn<int>("size");
    // A quarter of 10 questions is 2.5, which gives 2 library questions; the other 8 places hold
    // 0.
    QTest::newRow("25%") << 25 << 2 << 10;
    // 5% of 10 is half a question, which gives none. The result is then an empty list and not ten
    // zeros.
    QTest::newRow("5%") << 5 << 0 << 0;
    QTest::newRow("100%") << 100 << 10 << 10;
}

void TestCourseEntries::levelSlotsTakeTheContentShare()
{
    QFETCH(int, percentage);
    QFETCH(int, library);
    QFETCH(int, size);
    const QList<int> pool{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112};
    // Several seeds are tried because the counts must hold for any draw; only which questions are
    // taken and where they stand may vary.
    for (quint32 seed : {1u, 7u, 12345u}) {
        seedRandom(seed);
        const QList<int> places = TCourseRunnerEntry::slotLibraryQuestions(pool, 10, percentage);
        QCOMPARE(places.size(), size);
        QCOMPARE(int(places.size() - places.count(0)), library);
        for (int q : places)
            QVERIFY(q == 0 || pool.contains(q));
    }
}

void TestCourseEntries::libraryDrillKeepsOrderUnlessRandom()
{
    const QList<int> five{5, 4, 3, 2, 1};
    QCOMPARE(TCourseRunnerEntry::pickLibraryDrillQuestions(five, 5, false), five);
    seedRandom(3);
    QList<int> shuffled = TCourseRunnerEntry::pickLibraryDrillQuestions(five, 5, true);
    QCOMPARE(shuffled.size(), 5);
    // Sorting removes the order, so the comparison proves that each of the five questions is there
    // exactly once.
    std::sort(shuffled.begin(), shuffled.end());
    QCOMPARE(shuffled, (QList<int>{1, 2, 3, 4, 5}));
    // Eight questions from a pool of five must repeat some. The list is filled up to the requested
    // number and not cut to the pool.
    const QList<int> eight = TCourseRunnerEntry::pickLibraryDrillQuestions(five, 8, false);
    QCOMPARE(eight.size(), 8);
    for (int q : eight)
        QVERIFY(five.contains(q));
}

void TestCourseEntries::assessmentBands_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("incorrect");
    QTest::addColumn<int>("band");
    QTest::newRow("equal to forward") << 80 << 20 << 2;
    QTest::newRow("equal to backward") << 50 << 50 << 0;
    QTest::newRow("between") << 60 << 40 << 1;
    // 796 of 1000 is 79.6%, which must stay below the limit of 80; rounding it first would move
    // the student forward.
    QTest::newRow("79.6 below forward") << 796 << 204 << 1;
    QTest::newRow("above forward") << 9 << 1 << 2;
}

void TestCourseEntries::assessmentBands()
{
    QFETCH(int, correct);
    QFETCH(int, incorrect);
    QFETCH(int, band);
    QScopedPointer<TCourseEntry> ce(drillEntry(10));
    ce->drill()->USE_ASSESSMENT_PERCENTAGES = true;
    TCourseRunnerEntry e(ce.data());
    e.tally.answersCorrect = correct;
    e.tally.answersIncorrect = incorrect;
    QCOMPARE(e.assessment(), band);
    // Without percentages the result is always forward, even for the 50 to 50 row. The wrapper
    // reads the flag at the time of the call, so the change takes effect at once.
    ce->drill()->USE_ASSESSMENT_PERCENTAGES = false;
    QCOMPARE(e.assessment(), int(TCourseRunnerEntry::abForward));
}

void TestCourseEntries::completionAndStatus()
{
    QScopedPointer<TCourseEntry> ce(drillEntry(3));
    ce->drill()->USE_ASSESSMENT_PERCENTAGES = true;
    TCourseRunnerEntry e(ce.data());
    QCOMPARE(e.tally.questionsTotal, 3);
    QCOMPARE(e.completion(), 0);
    e.tally.questionsAnswered = 2;
    e.tally.answersCorrect = 2;
    // Two right answers out of two are not enough: completion stays 0 until all three questions
    // are answered.
    QCOMPARE(e.completion(), 0);
    e.tally.questionsAnswered = 3;
    e.tally.answersCorrect = 3;
    QCOMPARE(e.completion(), 2);
    e.tally.answersCorrect = 1;
    e.tally.answersIncorrect = 2;
    // All three are answered, but 1 right of 3 is about 33%, so the entry is done without reaching
    // the band to move forward.
    QCOMPARE(e.completion(), 1);
    e.lastAction = 5;
    // The tally is the same for both checks, so the change from 3 to 4 comes from lastAction
    // alone.
    QCOMPARE(e.status(), 3);
    e.lastAction = 6;
    QCOMPARE(e.status(), 4);

    TCourseEntry page;
    page.setEntryType(TCourseEntry::ekDisplay);
    TCourseRunnerEntry p(&page);
    QCOMPARE(p.completion(), 0);
    p.tally.questionsAnswered = 1;
    // A page has no score, so a single answered step completes it.
    QCOMPARE(p.completion(), 2);
}

void TestCourseEntries::resultToSave()
{
    QScopedPointer<TCourseEntry> ce(drillEntry(5));
    TCourseRunnerEntry e(ce.data());
    QVERIFY(!e.hasResultToSave());
    ce->TIME_LIMIT_SECS = 60;
    // A time limit alone is enough, with no question answered; without a limit one answered
    // question is needed.
    QVERIFY(e.hasResultToSave());
    ce->TIME_LIMIT_SECS = 0;
    e.tally.questionsAnswered = 1;
    QVERIFY(e.hasResultToSave());
}

void TestCourseEntries::freshStartRestoresSavedOrder()
{
    QScopedPointer<TCourseEntry> ce(drillEntry(3));
    TCourseRunnerEntry e(ce.data());
    e.contentQuestions = {1, 2, 3};
    e.restartQuestions = {3, 1};
    e.setFreshStart(false);
    // The saved order has two questions and the content three, so it is not taken over. Using it
    // would lose question 2.
    QCOMPARE(e.contentQuestions, (QList<int>{1, 2, 3}));
    e.restartQuestions = {3, 1, 2};
    e.setFreshStart(false);
    QCOMPARE(e.contentQuestions, (QList<int>{3, 1, 2}));
}

void TestCourseEntries::pageNames_data()
{
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QString>("path");
    QTest::newRow("upper case") << "Intro.HTM" << "html-display/Intro.HTM";
    QTest::newRow("html") << "scales_2.html" << "html-display/scales_2.html";
    // A name that leads out of the page folder or into another one gives an empty path. A valid
    // name keeps its upper and lower case.
    QTest::newRow("parent") << "../x.htm" << "";
    QTest::newRow("folder") << "a/b.html" << "";
    QTest::newRow("text") << "see .htm notes" << "";
    QTest::newRow("dots") << "...htm" << "";
}

void TestCourseEntries::pageNames()
{
    QFETCH(QString, desc);
    QFETCH(QString, path);
    TCourseEntry page;
    page.setEntryType(TCourseEntry::ekDisplay);
    page.DISPLAY_DESC = desc;
    QCOMPARE(TCourseRunnerEntry(&page).displayPagePath(), path);
}

void TestCourseEntries::mediaOfRemainingQuestions()
{
    QScopedPointer<TCourseEntry> ce(drillEntry(4));
    TCourseRunnerEntry e(ce.data());
    e.contentQuestions = {11, 0, 12, 13};
    QSet<int> current, later;
    // With the last argument false the numbers go to later, with true to current. The 0 is a place
    // without a library question and is left out.
    e.collectMedia(current, later, false);
    QCOMPARE(later, (QSet<int>{11, 12, 13}));
    e.tally.questionsAnswered = 2;
    e.collectMedia(current, later, true);
    // The first two places are done, and the 0 counts as one of them, so only 12 and 13 remain.
    QCOMPARE(current, (QSet<int>{12, 13}));
}

// The cases need no widgets, so this main creates no GUI application and the test can run without
// a display.
QTEST_GUILESS_MAIN(TestCourseEntries)
#include "tst_courseentries.moc"
