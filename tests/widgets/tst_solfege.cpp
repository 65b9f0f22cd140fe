/*
 * Checks the ladder of steps in TSolfegeWidget: which steps an octave count gives, what text they
 * show, and how marks and the mouse act on them. The tests start from options made by octaves(),
 * then read steps() and markedSteps() and aim mouse events at the step rectangles. Arguments of
 * solfegeEvent are read by position: 0 is the note name and 2 tells whether the step went on or
 * off.
 */
#include <QSignalSpy>
#include <QtTest>

#include "tests/support/testtranslator.h"
#include "widgets/instruments/solfegewidget.h"

// Lets a QVariant hold the type, which value<TNoteName>() needs when a test reads the arguments
// recorded by a signal spy.
Q_DECLARE_METATYPE(TNoteName)

class TestSolfege : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<TNoteName>("TNoteName"); }
    void ladderSteps_data();
    void ladderSteps();
    void stepsReadTranslated();
    void marks();
    void sticky();
    void dragReleaseEndsPressedStep();
};

static TSolfegeOptions octaves(int count)
{
    TSolfegeOptions o;
    o.octaveCount = count;
    o.showWindow = true;
    o.inputEnabled = true;
    // Comes after the octave count is set. The tests that change syllables or sticky afterwards
    // pass the options on without another rebuild.
    o.rebuild();
    return o;
}

// Returns indexes into steps(), not notes, so the distance between two neighbours tells whether
// chromatic steps lie between them.
static QList<int> naturalRows(const TSolfegeWidget &w)
{
    QList<int> rows;
    for (int i = 0; i < w.steps().size(); ++i)
        if (w.steps().at(i).natural)
            rows << i;
    return rows;
}

void TestSolfege::ladderSteps_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("chromatic");
    // From B down to C there are six gaps between naturals, and F to E has no chromatic step, so
    // 10 steps fall into five gaps. Two octaves add a C on top: 2 * 7 + 1 = 15 rows.
    QTest::newRow("one octave") << 1 << 7 << 10;
    QTest::newRow("two octaves") << 2 << 15 << 20;
}

void TestSolfege::ladderSteps()
{
    QFETCH(int, count);
    QFETCH(int, rows);
    QFETCH(int, chromatic);
    TSolfegeWidget w;
    w.setOptions(octaves(count));
    const QList<int> naturals = naturalRows(w);
    QCOMPARE(naturals.size(), rows);
    QCOMPARE(w.steps().size() - rows, chromatic);
    QStringList names;
    for (int i : naturals)
        names << noteNameToText(w.steps().at(i).noteName);
    if (count == 1)
        QCOMPARE(names, QStringList({"B", "A", "G", "F", "E", "D", "C"}));
    else
        QCOMPARE(names.first(), QStringLiteral("C"));
    // no chromatic steps between do and ti below it, or between fa and mi
    for (int k = 1; k < naturals.size(); ++k) {
        const TNoteName above = w.steps().at(naturals.at(k - 1)).noteName;
        // Adjacent indexes differ by 1; a larger difference means at least one chromatic step in
        // between.
        const bool between = naturals.at(k) - naturals.at(k - 1) > 1;
        const bool gapless = above == TNoteNameClass::nnC || above == TNoteNameClass::nnF;
        QCOMPARE(between, !gapless);
    }
}

// The steps show the supplied syllables in the program's language and keep
// the notes they stand for.
void TestSolfege::stepsReadTranslated()
{
    TTestTranslator translator;
    translator.add("g_drill_solfege.base1", "Re", QStringLiteral("Ré"));
    translator.add("g_drill_solfege.base1", "Sib", QStringLiteral("Si♭"));
    TSolfegeOptions options = octaves(1);
    // No translation is added for this syllable, so it has to appear as supplied, just as Mi does.
    options.syllables[0][0][0] = QStringLiteral("Ut");
    TSolfegeWidget w;
    w.setOptions(options);
    QMap<int, QString> texts;
    for (const TSolfegeStep &step : w.steps())
        texts.insert(step.noteName, step.text);
    QCOMPARE(texts.value(TNoteNameClass::nnD), QStringLiteral("Ré"));
    QCOMPARE(texts.value(TNoteNameClass::nnBfl), QStringLiteral("Si♭"));
    QCOMPARE(texts.value(TNoteNameClass::nnC), QStringLiteral("Ut"));
    QCOMPARE(texts.value(TNoteNameClass::nnE), QStringLiteral("Mi"));
}

void TestSolfege::marks()
{
    TSolfegeWidget w;
    w.setOptions(octaves(1));
    // Neither pitch has a step on this ladder, the first for its name and the second for its
    // octave, so both calls must leave nothing marked.
    w.markNote(TPitch(TNoteNameClass::nnCfl, 5), true);
    w.markNote(TPitch(TNoteNameClass::nnC, 9), true);
    QVERIFY(w.markedSteps().isEmpty());
    w.setNotes({TPitch(TNoteNameClass::nnE, 5), TPitch(TNoteNameClass::nnG, 5)}, false);
    QCOMPARE(w.markedSteps().size(), 2);
    QList<TPitch> carried;
    w.markedNotes(carried);
    QCOMPARE(carried.first(), TPitch(TNoteNameClass::nnE, 5));
    w.setEnabled(false);
    QSignalSpy spy(&w, &TSolfegeWidget::solfegeEvent);
    QTest::mouseClick(&w, Qt::LeftButton, {}, w.steps().first().rect.center());
    QCOMPARE(spy.size(), 0);
    QCOMPARE(w.markedSteps().size(), 2);
}

void TestSolfege::sticky()
{
    TSolfegeWidget w;
    TSolfegeOptions o = octaves(1);
    o.sticky = true;
    w.setOptions(o);
    QSignalSpy spy(&w, &TSolfegeWidget::solfegeEvent);
    const QPoint p = w.steps().first().rect.center();
    QTest::mousePress(&w, Qt::LeftButton, {}, p);
    QTest::mouseRelease(&w, Qt::LeftButton, {}, p);
    // In sticky mode a press and its release give one event, and the next click switches the step
    // off. Without sticky, as in the drag test below, press and release give one event each.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(2).toBool(), true);
    QTest::mouseClick(&w, Qt::LeftButton, {}, p);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(2).toBool(), false);
    QVERIFY(w.markedSteps().isEmpty());
}

void TestSolfege::dragReleaseEndsPressedStep()
{
    TSolfegeWidget w;
    w.setOptions(octaves(1));
    QSignalSpy spy(&w, &TSolfegeWidget::solfegeEvent);
    const QList<int> naturals = naturalRows(w);
    QTest::mousePress(&w, Qt::LeftButton, {}, w.steps().at(naturals.first()).rect.center());
    // The release lands on the lowest step, yet the closing event must name the pressed B.
    // Otherwise B would stay marked.
    QTest::mouseRelease(&w, Qt::LeftButton, {}, w.steps().at(naturals.last()).rect.center());
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(0).value<TNoteName>(), TNoteNameClass::nnB);
    QCOMPARE(spy.at(1).at(2).toBool(), false);
    QVERIFY(w.markedSteps().isEmpty());
}

QTEST_MAIN(TestSolfege)
#include "tst_solfege.moc"
