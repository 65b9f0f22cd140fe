#include "notation/score.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/part.h"

#include <QtTest>

class TestScore : public QObject {
    Q_OBJECT
private slots:
    void barAppendRule();
    void fullBarCount_data();
    void fullBarCount();
    void badIndexes();
    void freeChannel();
    void zoomSteps_data();
    void zoomSteps();
    void timeScale_data();
    void timeScale();
    void removeChordRow();
};

void TestScore::barAppendRule()
{
    TNotationScore score;
    TNotationBar* first = score.bar(0);
    QVERIFY(first);
    QCOMPARE(score.barCount(), 1);
    first->barLineType = nbtDoubleThickRight;
    first->irregularLength = 4800;
    first->timeSignature = 7;
    TNotationBar* copy = score.bar(1);
    QCOMPARE(score.barCount(), 2);
    QCOMPARE(copy->barLineType, int(nbtDoubleThickRight));
    QCOMPARE(first->barLineType, int(nbtSingle));
    QCOMPARE(copy->irregularLength, 0);
    QCOMPARE(copy->timeSignature, 7);
    QVERIFY(!copy->timeSigCopied);
}

void TestScore::fullBarCount_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("anacrusis");
    QTest::addColumn<int>("full");
    QTest::newRow("five with anacrusis") << 5 << 2400 << 4;
    QTest::newRow("one with anacrusis") << 1 << 2400 << 1;
    QTest::newRow("three plain") << 3 << 0 << 3;
}

void TestScore::fullBarCount()
{
    QFETCH(int, bars);
    TNotationScore score;
    QFETCH(int, anacrusis);
    score.anacrusisLength = anacrusis;
    for (int i = 0; i < bars; ++i)
        score.bar(i);
    QTEST(score.fullBarCount(), "full");
}

void TestScore::badIndexes()
{
    TNotationScore score;
    score.bar(0);
    score.part(0);
    QCOMPARE(score.bar(5), nullptr);
    QCOMPARE(score.bar(-1), nullptr);
    QCOMPARE(score.takeBar(3), nullptr);
    QVERIFY(!score.deleteBar(-1));
    QCOMPARE(score.part(4), nullptr);
    QVERIFY(!score.deletePart(2));
    QVERIFY(!score.swapParts(0, 3));
    QCOMPARE(score.barCount(), 1);
    QCOMPARE(score.partCount(), 1);
}

void TestScore::freeChannel()
{
    TNotationScore score;
    QCOMPARE(score.freeChannel(), 1);
    for (int c = 1; c <= 15; ++c) {
        if (c == 10)
            continue;
        score.part(score.partCount())->playChannel = c;
        QVERIFY(score.freeChannel() != 10);
    }
    QCOMPARE(score.freeChannel(), 0);
}

void TestScore::zoomSteps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("in");
    QTest::addColumn<int>("result");
    QTest::newRow("in at top stays") << 310 << true << 310;
    QTest::newRow("out at bottom stays") << 32 << false << 32;
    QTest::newRow("in from between steps") << 105 << true << 110;
    QTest::newRow("zero reads as 100") << 0 << false << 88;
}

void TestScore::zoomSteps()
{
    QFETCH(int, start);
    QFETCH(bool, in);
    TNotationScore score;
    score.zoom = start;
    score.autoZoom = true;
    in ? score.zoomIn() : score.zoomOut();
    QTEST(score.zoom, "result");
    QVERIFY(!score.autoZoom);
}

void TestScore::timeScale_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("scale");
    QTest::newRow("2, 3") << 2 << 3 << 36;
    QTest::newRow("zero divisor") << 0 << 3 << 0;
}

void TestScore::timeScale()
{
    QFETCH(int, a);
    QFETCH(int, b);
    TNotationScore score;
    score.setTimeScale(a, b);
    QTEST(score.timeScale, "scale");
}

void TestScore::removeChordRow()
{
    TNotationScore score;
    for (int i = 0; i < 2; ++i) {
        auto* c = new TNotationBarChord;
        c->row = 1;
        c->jazz = true;
        score.bar(i)->insertChord(c);
    }
    score.systemMarginTop = 40;
    score.removeChordRow(1, true);
    QCOMPARE(score.barAt(0)->chordCount() + score.barAt(1)->chordCount(), 1);
    QCOMPARE(score.systemMarginTop, 40);
    score.removeChordRow(1, false);
    QCOMPARE(score.barAt(0)->chordCount(), 0);
    QCOMPARE(score.systemMarginTop, 10);
}

QTEST_GUILESS_MAIN(TestScore)
#include "tst_score.moc"
