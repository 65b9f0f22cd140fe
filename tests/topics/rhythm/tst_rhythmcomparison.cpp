/*
 * Exercises the rhythm comparison topic from stored level to answered question. Most tests build a
 * drill with one level in memory, seed the random generator, generate a question and then inspect
 * the two rhythms, the marking or the drill window. The marking tests skip generation and fill the
 * rhythms by hand, so the expected counts and texts can be worked out on paper. Tests that read
 * levels use one database, which is set up before the first of them runs. Success is reported as
 * an empty string by level reading, level checks, question generation and answer marking alike, so
 * comparisons with QString() mean that nothing was wrong.
 */
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "core/random.h"
#include "drills/drillbuttonbox.h"
#include "leveleditors/leveleditorrhythm.h"
#include "notation/compare.h"
#include "notation/editor/notation.h"
#include "notation/editor/notepalette.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "runners/base/resultpage.h"
#include "tests/support/testtranslator.h"
#include "tests/topics/rhythm/rhythmrig.h"
#include "topics/rhythm/rhythmtopics.h"
#include "topics/rhythm/srhycomdrill.h"
#include "topics/rhythm/srhycomdrillform.h"
#include "topics/rhythm/srhycomlevel.h"
#include "topics/rhythm/srhycomleveleditor.h"

namespace {

// The first argument is the note value as a fraction of a semibreve, so 4 is a quarter note. The
// third argument turns the last one into a rest.
const TDuration crotchet(4), minim(2), quaver(8), crotchetRest(4, 0, true);

// A drill with exactly one level, ready for questions. Tests change the level through the pointer
// after construction, and the drill sees the changes because its list holds the same object.
struct DrillWithLevel {
    DrillWithLevel() : drill(&rhyComTopic())
    {
        level = new TSRhyComLevel(&drill);
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        // Index 0 selects the level just appended, so the append has to come first for the index
        // to be valid.
        drill.currentLevel = 0;
    }
    // Generates the next question and returns the error text, empty on success. The random
    // generator carries on from its current state, so a test that needs a repeatable question
    // calls seedRandom first.
    QString next()
    {
        TTaskResult r;
        drill.startQuestion(r);
        return r.text();
    }
    TSRhyComDrill drill;
    TSRhyComLevel *level;
};

// Turns a play string into notes. L sets the length for the notes after it until the next L, so
// L4CCL8CCL4C is two crotchets, two quavers and a crotchet, which fills one bar of 4/4.
TMidiPlayNoteList notesOf(const QString &text)
{
    TMidiPlayNoteList list;
    list.setFromPlayString(text, false);
    return list;
}

// Compares a single bar by rhythm alone, looking only at voice 0.
bool measuresEqual(TNotationPart &a, TNotationPart &b, int index)
{
    TNotationVoice *va = a.measureAt(index) ? a.measureAt(index)->voiceAt(0) : nullptr;
    TNotationVoice *vb = b.measureAt(index) ? b.measureAt(index)->voiceAt(0) : nullptr;
    // A bar missing from both parts counts as equal and a bar missing from one as different. The
    // return also keeps the null pointers from being dereferenced below.
    if (!va || !vb)
        return va == vb;
    TNotationCompare record;
    record.options = TNotationCompare::Strict | TNotationCompare::RhythmOnly;
    // With marking at 0 the comparison is wanted for its result only. highlightByClicks sets it to
    // 1 to get the differing events coloured.
    record.marking = 0;
    return va->compare(*vb, record);
}

// Compares whole parts by rhythm with the same options as measuresEqual. Pitch is left out, so a
// melodic part can equal its copy on a one-line percussion staff.
bool partsEqual(TNotationPart &a, TNotationPart &b)
{
    TNotationCompare record;
    record.options = TNotationCompare::Strict | TNotationCompare::RhythmOnly;
    record.marking = 0;
    return a.compare(b, 0, record);
}

// Sets the selection of the first bar to exactly the given events. Every event is written, so an
// earlier selection is cleared, an empty list deselects them all, and an index past the last event
// has no effect.
void selectEvents(TNotationPart &part, const QList<int> &indexes)
{
    TNotationVoice *voice = part.measureAt(0)->voiceAt(0);
    for (int i = 0; i < voice->count(); ++i)
        voice->event(i)->selected = indexes.contains(i);
}

// A real click on the score's canvas where its hover test finds the event.
bool clickEvent(TNotation *score, const TNotationEvent *event)
{
    // The scan tries every second pixel, column by column, and stops at the first point where the
    // score reports the wanted event. The match is by pointer, so the event must belong to the
    // displayed score and not to a clone. The result is false when no point hits it.
    QWidget *canvas = score->canvas();
    for (int px = 0; px < canvas->width(); px += 2)
        for (int py = 0; py < canvas->height(); py += 2) {
            // The hover event is read straight after this move, so it belongs to the same point
            // that is then clicked.
            score->mouseMove(px, py);
            if (score->hover.event == event) {
                QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(px, py));
                return true;
            }
        }
    return false;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase before the
// others. A slot ending in _data supplies the rows for the slot of the same name, which then runs
// once for each row.
class TestRhythmComparison : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void levelCheck_data();
    void levelCheck();
    void levelRowRoundTrip();
    void editorFollowsBars();
    void differentAlwaysDiffers_data();
    void differentAlwaysDiffers();
    void moreAlterationsThanBars();
    void highlightFeedback_data();
    void highlightFeedback();
    void highlightMismatchAndUnknownType();
    void sameOrDifferentAndNotate();
    void reviewKeepsMarks_data();
    void reviewKeepsMarks();
    void windowQuestionTypes();
    void windowIndicators();
    void highlightByClicks();
    void languageChange_data();
    void languageChange();
    void suppliedLevels();

private:
    // Shared by all the tests, so rows that one test inserts are not confined to that test by
    // anything here.
    TFirebirdFixture fx;
};

// A failed check here stops the whole run, since the tests that read levels depend on both the
// schema and the rhythm data.
void TestRhythmComparison::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    const QString error = loadRhythmData(fx.database());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Each failing row breaks one rule only, so the expected message does not depend on the order in
// which the level checks its rules. The row with types hs shows that allowing same or different as
// well does not lift the need for an alteration.
void TestRhythmComparison::levelCheck_data()
{
    QTest::addColumn<QString>("types");
    QTest::addColumn<int>("alterations");
    QTest::addColumn<bool>("withRow");
    QTest::addColumn<bool>("oneNoteValue");
    QTest::addColumn<QString>("message");
    const QString alter = QStringLiteral("You must select at least one alteration for highlight or notate question types.");
    QTest::newRow("no type") << "" << 1 << true << false << QStringLiteral("You must select at least one question type!");
    QTest::newRow("notate without alterations") << "n" << 0 << true << false << alter;
    QTest::newRow("highlight without alterations") << "hs" << 0 << true << false << alter;
    // The exception to the alteration rule: with same or different as the only type, 0 alterations
    // is a valid level.
    QTest::newRow("same or different without alterations") << "s" << 0 << true << false << QString();
    QTest::newRow("no time signature") << "s" << 1 << false << false
                                       << QStringLiteral("You must select at least one time signature!");
    QTest::newRow("one note value") << "hsn" << 1 << true << true
                                    << QStringLiteral("You must select at least 2 notes or rests or tuplets for the "
                                                      "time signature of 4/4.");
    QTest::newRow("all types") << "hsn" << 2 << true << false << QString();
}

void TestRhythmComparison::levelCheck()
{
    QFETCH(QString, types);
    QFETCH(int, alterations);
    QFETCH(bool, withRow);
    QFETCH(bool, oneNoteValue);
    QFETCH(QString, message);
    TSRhyComLevel level;
    // The letters h, s and n stand for highlight, same or different, and notate, at indexes 0, 1
    // and 2. An empty string leaves all three off.
    level.questionTypes[0] = types.contains('h');
    level.questionTypes[1] = types.contains('s');
    level.questionTypes[2] = types.contains('n');
    level.numAlterations = alterations;
    // One crotchet value is too little choice for 4/4, while crotchet and minim together reach the
    // minimum of two. Without a row, oneNoteValue is ignored.
    if (withRow && oneNoteValue)
        addRhythmRow(level.rhythm, TTimeSigClass::ts44, {crotchet}, true, false);
    else if (withRow)
        addRhythmRow(level.rhythm, TTimeSigClass::ts44, {crotchet, minim}, true, false);
    QCOMPARE(level.check(), message);
}

// Reads two stored levels, one with nothing but its key filled in and one supplied with the data.
void TestRhythmComparison::levelRowRoundTrip()
{
    QSqlQuery raw(fx.database());
    QVERIFY(raw.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) VALUES (1000461, 15, 246, 'T')"));
    // Only the key is given, so the values checked below are what a level ends up with when its
    // row says nothing else: the number of alterations displayed, one alteration and no question
    // type chosen.
    QVERIFY(raw.exec("INSERT INTO S_RHYCOM (LEVEL_DEF_NUM) VALUES (1000461)"));
    DrillWithLevel fresh;
    QString error = readRhythmLevel(fx.database(), 1000461, 246, QStringLiteral("S_RHYCOM"), *fresh.level);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(fresh.level->displayNumberAlterations);
    QCOMPARE(fresh.level->numAlterations, 1);
    QVERIFY(!fresh.level->questionTypes[0] && !fresh.level->questionTypes[1] && !fresh.level->questionTypes[2]);

    // A second drill is used so that nothing left from the bare row can satisfy the checks on the
    // supplied level.
    DrillWithLevel d;
    error = readRhythmLevel(fx.database(), 246009, 246, QStringLiteral("S_RHYCOM"), *d.level);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(d.level->questionTypes[0] && !d.level->questionTypes[1] && d.level->questionTypes[2]);
    QCOMPARE(d.level->numAlterations, 2);
    QCOMPARE(d.level->rhythm.timeSigItems.count(), 4);
}

// Checks that the limit on alterations follows the longest rhythm allowed, then takes a level
// through the editor and back.
void TestRhythmComparison::editorFollowsBars()
{
    TSRhyComLevelEditor editor;
    QCOMPARE(editor.tabText(0), QStringLiteral("Custom Level"));
    QVERIFY(!editor.rhythmEditor()->showAnacrusis());
    QVERIFY(!editor.rhythmEditor()->showAccuracy());
    QVERIFY(editor.findChild<QWidget *>(QStringLiteral("grpAlterations")));
    // The signal is emitted by hand, which tests the connection without having to edit any time
    // signature rows.
    emit editor.rhythmEditor()->numBarsMaxChanged(3);
    QCOMPARE(editor.numAlterations()->maximum(), 3);
    // The spin box clamps to its range, so asking for 8 with a maximum of 3 leaves 3.
    editor.numAlterations()->setValue(8);
    QCOMPARE(editor.numAlterations()->value(), 3);
    // With no bars at all the maximum stops at 1 instead of falling to 0, so one alteration can
    // still be chosen.
    emit editor.rhythmEditor()->numBarsMaxChanged(0);
    QCOMPARE(editor.numAlterations()->maximum(), 1);

    DrillWithLevel d;
    const QString error = readRhythmLevel(fx.database(), 246005, 246, QStringLiteral("S_RHYCOM"), *d.level);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The editor works on the level held by the drill. It needs the drill before readLevel can
    // fill the controls, and the level takes the new values when writeLevel is called.
    editor.setLevel(&d.drill);
    editor.readLevel();
    QVERIFY(editor.questionTypeBox(0)->isChecked() && editor.questionTypeBox(1)->isChecked());
    QVERIFY(!editor.questionTypeBox(2)->isChecked());
    editor.questionTypeBox(0)->setChecked(false);
    editor.numAlterations()->setValue(0);
    editor.displayNumberAlterations()->setChecked(false);
    editor.writeLevel();
    QVERIFY(!d.level->questionTypes[0] && d.level->questionTypes[1]);
    QCOMPARE(d.level->numAlterations, 0);
    QVERIFY(!d.level->displayNumberAlterations);
    // The time signatures were not touched in the editor, so all three must survive the write.
    QCOMPARE(d.level->rhythm.timeSigItems.count(), 3);
    QCOMPARE(d.level->check(), QString());      // same or different alone may keep 0
    editor.resize(900, 620);
    editor.show();
    grabToBuildTree(&editor, QStringLiteral("rhythm_comparison_editor"));
}

// The types column is a bit set: 2 is same or different alone, 5 is highlight and notate (1 + 4),
// and 7 is all three.
void TestRhythmComparison::differentAlwaysDiffers_data()
{
    QTest::addColumn<int>("types");         // bit 0 highlight, 1 same/different, 2 notate
    QTest::addColumn<int>("alterations");
    QTest::addColumn<bool>("melodic");
    QTest::newRow("same or different, no alterations") << 2 << 0 << false;
    QTest::newRow("highlight and notate") << 5 << 1 << false;
    QTest::newRow("melodic, every type") << 7 << 1 << true;
}

// Generates 500 questions for each row and checks that the differs flag agrees with the notes in
// both directions: equal rhythms when it is false, unequal ones when it is true.
void TestRhythmComparison::differentAlwaysDiffers()
{
    QFETCH(int, types);
    QFETCH(int, alterations);
    QFETCH(bool, melodic);
    DrillWithLevel d;
    // Unpacks the bit set. For types 5 the loop gives true, false, true.
    for (int i = 0; i < 3; ++i)
        d.level->questionTypes[i] = (types >> i) & 1;
    d.level->numAlterations = alterations;
    // The last two arguments choose a rhythmic or a melodic row, and exactly one of them is set.
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts44, {crotchet, minim, quaver}, !melodic, melodic);
    int different = 0;
    for (quint32 seed = 1; seed <= 500; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.next(), QString());
        if (!d.drill.differs) {
            QVERIFY(partsEqual(*d.drill.part2, *d.drill.part1));
            continue;
        }
        ++different;
        QVERIFY2(!partsEqual(*d.drill.part2, *d.drill.part1), qPrintable(QString::number(seed)));
        // A melodic question is written on five lines and a purely rhythmic one on a single line,
        // for both rhythms.
        QCOMPARE(d.drill.part1->staffLines, melodic ? 5 : 1);
        QCOMPARE(d.drill.part2->staffLines, melodic ? 5 : 1);
    }
    // Without same or different every question needs a change to find, so more than 499 means all
    // 500. With it some questions are meant to be equal, and over 150 differing ones shows that
    // the choice is not stuck on one side.
    QVERIFY(different > ((types & 2) ? 150 : 499));
}

// Asks for 5 alterations in a rhythm of 3 bars. The surplus must not cause an error, and each of
// the three bars must end up changed.
void TestRhythmComparison::moreAlterationsThanBars()
{
    DrillWithLevel d;
    d.level->questionTypes[TSRhyComLevel::QTypeHighlight] = true;
    d.level->numAlterations = 5;
    TLevelRhythmTimeSig *row = addRhythmRow(d.level->rhythm, TTimeSigClass::ts44, {crotchet, minim, quaver}, true, false);
    // Equal values for both bar counts fix the length, so the number of bars does not vary with
    // the seed.
    row->numberBar = row->numberBarMax = 3;
    for (quint32 seed = 1; seed <= 40; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.next(), QString());
        QCOMPARE(d.drill.part1->count(), 3);
        for (int bar = 0; bar < 3; ++bar)
            QVERIFY2(!measuresEqual(*d.drill.part2, *d.drill.part1, bar),
                     qPrintable(QStringLiteral("seed %1 bar %2").arg(seed).arg(bar)));
    }
}

// Event 2 is the one that should be highlighted. An event selected without need and a needed one
// left out each add one to the incorrect count, so selecting 0 and 1 gives two extras plus one
// missed, which is 3 incorrect and 0 correct.
void TestRhythmComparison::highlightFeedback_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QList<int>>("counts");        // expected, correct, incorrect
    // Rhythm 2 changes the third crotchet into two quavers: one note changed.
    const QString first = QStringLiteral("You needed to highlight 1 note as having changed.  ");
    QTest::newRow("right") << QList<int>{2} << QString() << QString() << QList<int>{1, 1, 0};
    QTest::newRow("missed and two extra") << QList<int>{0, 1} << "Incorrect."
        << first + "You highlighted 2 extra notes that hadn't changed and missed 1 note that had." << QList<int>{1, 0, 3};
    QTest::newRow("one extra") << QList<int>{2, 3} << "Incorrect."
        << first + "You highlighted 1 extra note that hadn't changed." << QList<int>{1, 1, 1};
    QTest::newRow("missed") << QList<int>{} << "Incorrect." << first + "You missed 1 note that had changed."
                            << QList<int>{1, 0, 1};
    QTest::newRow("missed and one extra") << QList<int>{3} << "Incorrect."
        << first + "You highlighted 1 extra note that hadn't changed and missed 1 note that had." << QList<int>{1, 0, 2};
}

// Marks a highlight answer without a window, by setting the selection that clicks would have made.
void TestRhythmComparison::highlightFeedback()
{
    QFETCH(QList<int>, selected);
    QFETCH(QString, result);
    QFETCH(QString, explanation);
    QFETCH(QList<int>, counts);
    DrillWithLevel d;
    d.drill.questionType = TSRhyComLevel::QTypeHighlight;
    fillRhythmPart(*d.drill.part1, notesOf("L4CCCC"), TTimeSigClass::ts44, rhyClefPercussion, TKey(), 1);
    fillRhythmPart(*d.drill.part2, notesOf("L4CCL8CCL4C"), TTimeSigClass::ts44, rhyClefPercussion, TKey(), 1);
    // The answer to a highlight question is the first rhythm with some events selected, so it
    // starts as a clone of part 1. Selecting in the clone leaves part 1 itself alone.
    d.drill.answerPart.reset(d.drill.part1->clone(true, false));
    selectEvents(*d.drill.answerPart, selected);
    QCOMPARE(d.drill.isAnswerCorrect(), result);
    QCOMPARE(d.drill.explanation, explanation);
    // The extra parentheses are needed because the macro would otherwise split the braced list at
    // its commas.
    QCOMPARE((QList<int>{d.drill.complexExpected, d.drill.complexCorrect, d.drill.complexIncorrect}), counts);
}

// Covers the two cases where marking cannot judge the answer. Both come back as incorrect with an
// explanation that names the cause.
void TestRhythmComparison::highlightMismatchAndUnknownType()
{
    DrillWithLevel d;
    d.drill.questionType = TSRhyComLevel::QTypeHighlight;
    fillRhythmPart(*d.drill.part1, notesOf("L4CCCC"), TTimeSigClass::ts44, rhyClefPercussion, TKey(), 1);
    fillRhythmPart(*d.drill.part2, notesOf("L4CCL8CCL4C"), TTimeSigClass::ts44, rhyClefPercussion, TKey(), 1);
    // Two minims fill the bar but give two events where the first rhythm has four, so the
    // selection cannot be matched note for note.
    fillRhythmPart(*d.drill.answerPart, notesOf("L2CC"), TTimeSigClass::ts44, rhyClefPercussion, TKey(), 1);
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QCOMPARE(d.drill.explanation, QStringLiteral("Internal mismatch comparing highlights."));
    // Outside the three known types, so the number itself has to appear in the explanation.
    d.drill.questionType = 7;
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QCOMPARE(d.drill.explanation, QStringLiteral("Unhandled evaluate question type 7"));
}

// Marks both remaining question types against the same pair of rhythms.
void TestRhythmComparison::sameOrDifferentAndNotate()
{
    DrillWithLevel d;
    d.drill.questionType = TSRhyComLevel::QTypeSameOrDiff;
    fillRhythmPart(*d.drill.part1, notesOf("L4CCCC"), TTimeSigClass::ts44, rhyClefPercussion, TKey(), 1);
    fillRhythmPart(*d.drill.part2, notesOf("L4CCL8CCL4C"), TTimeSigClass::ts44, rhyClefPercussion, TKey(), 1);
    d.drill.differs = true;
    // The answer is 0 for same and 1 for different. As the rhythms differ, 0 is wrong and 1 is
    // right.
    d.drill.sameDiffAnswer = 0;
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QCOMPARE(d.drill.explanation, QStringLiteral("The second rhythm was DIFFERENT to the first."));
    d.drill.sameDiffAnswer = 1;
    QCOMPARE(d.drill.isAnswerCorrect(), QString());

    d.drill.questionType = TSRhyComLevel::QTypeNotate;
    // Handing back the first rhythm unchanged is wrong in a notate question, because the second
    // one is wanted.
    fillRhythmPart(*d.drill.answerPart, notesOf("L4CCCC"), TTimeSigClass::ts44, rhyClefPercussion, TKey(), 1);
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QVERIFY(d.drill.explanation.startsWith(QStringLiteral("You needed to notate ")));
    QVERIFY(d.drill.complexIncorrect > 0);
    // A copy of the second rhythm is a perfect answer: nothing incorrect, and as many correct as
    // expected.
    d.drill.answerPart.reset(d.drill.part2->clone(true, false));
    QCOMPARE(d.drill.isAnswerCorrect(), QString());
    QCOMPARE(d.drill.complexIncorrect, 0);
    QCOMPARE(d.drill.complexCorrect, d.drill.complexExpected);
}

// The review page shows the marks the marking left: the changed notes of
// the modified rhythm blue and, for a notated answer, the wrong ones red,
// after the page has laid its score out.
void TestRhythmComparison::reviewKeepsMarks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("blueEvents");
    QTest::addColumn<QList<int>>("redEvents");
    // The blue events are the two quavers that replace the third crotchet, at indexes 2 and 3 of
    // the second rhythm.
    QTest::newRow("same or different") << int(TSRhyComLevel::QTypeSameOrDiff) << QList<int>{2, 3} << QList<int>{};
    QTest::newRow("notate") << int(TSRhyComLevel::QTypeNotate) << QList<int>{2, 3} << QList<int>{0};
}

void TestRhythmComparison::reviewKeepsMarks()
{
    QFETCH(int, type);
    QFETCH(QList<int>, blueEvents);
    QFETCH(QList<int>, redEvents);
    DrillWithLevel d;
    d.drill.questionType = type;
    fillRhythmPart(*d.drill.part1, notesOf("L4CCCC"), TTimeSigClass::ts44, rhyClefPercussion, TKey(), 1);
    fillRhythmPart(*d.drill.part2, notesOf("L4CCL8CCL4C"), TTimeSigClass::ts44, rhyClefPercussion, TKey(), 1);
    // Minim, two quavers, crotchet. The minim stands where the second rhythm has two crotchets and
    // is wrong, while the quavers and the last crotchet fall on the right beats. That leaves event
    // 0 as the only red one.
    fillRhythmPart(*d.drill.answerPart, notesOf("L2CL8CCL4C"), TTimeSigClass::ts44, rhyClefPercussion, TKey(), 1);
    d.drill.differs = true;
    d.drill.sameDiffAnswer = 0;
    // Marking has to run before the page is built, since it is what colours the events.
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    d.drill.answerCorrect = false;
    TResultForm *page = d.drill.createResultWidget(nullptr);
    TNotation *score = page->singleNotation();
    // Laying out again must not reset the colours, which is why the events are read after it.
    score->relayout();
    // Collects the indexes of the events in the first bar of a part that have the given colour.
    // Part 1 is the second rhythm and part 2 the notated answer.
    auto marked = [score](int partIndex, const QColor &colour) {
        QList<int> out;
        TNotationVoice *voice = score->part(partIndex)->measureAt(0)->voiceAt(0);
        for (int e = 0; e < voice->count(); ++e)
            if (voice->event(e)->colour == colour)
                out << e;
        return out;
    };
    QCOMPARE(marked(1, Qt::blue), blueEvents);
    // The expected colour comes from a default comparison record, so the test follows the default
    // mark colour. A same or different question has no notated answer, so its page holds just the
    // two rhythms.
    if (type == TSRhyComLevel::QTypeNotate)
        QCOMPARE(marked(2, TNotationCompare().markColour), redEvents);
    else
        QCOMPARE(score->partCount(), 2);
}

// Takes one window through the three question types in turn, which also shows that each question
// resets what the one before it had hidden or shown. One type is enabled at a time so that the
// generator has no choice.
void TestRhythmComparison::windowQuestionTypes()
{
    // Declared before the form, as is the drill, so that both outlive it: locals are destroyed in
    // reverse order, and the form holds a pointer to the drill.
    TRhythmRig rig;
    DrillWithLevel d;
    d.level->numAlterations = 1;
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts44, {crotchet, minim, quaver, crotchetRest}, false, true);
    TSRhyComDrillForm form(&d.drill);
    form.resize(700, 600);
    form.show();

    // A melodic highlight question says pitch changes do not count.
    d.level->questionTypes[TSRhyComLevel::QTypeHighlight] = true;
    seedRandom(4);
    QCOMPARE(d.next(), QString());
    form.showQuestion();
    // Stopped after each showQuestion in these tests, so that nothing started by the timer runs
    // while the window is being checked.
    form.playTimer.stop();
    QCOMPARE(form.extraInstructions()->text(),
             QStringLiteral("Ignore any pitch changes.  Each alteration may involve more than one note."));
    QCOMPARE(form.extraInstructions()->property("style").toString(), QStringLiteral("topicInstructions2"));
    QCOMPARE(form.notation()->partCount(), 1);
    QVERIFY(form.notePalette()->isHidden());
    // A highlight question counts as complete with nothing selected, so OK is not held back.
    QCOMPARE(form.incompleteAnswerText(), QString());
    // The space needed varies with the question type. Growing to the minimum hint keeps the
    // grabbed picture from being squeezed.
    form.resize(700, qMax(form.height(), form.minimumSizeHint().height()));
    grabToBuildTree(&form, QStringLiteral("rhythm_comparison_window_highlight"));

    // Notate: "Modified" starts as rhythm 1 on a one-line percussion staff.
    d.level->questionTypes[TSRhyComLevel::QTypeHighlight] = false;
    d.level->questionTypes[TSRhyComLevel::QTypeNotate] = true;
    QCOMPARE(d.next(), QString());
    form.showQuestion();
    form.playTimer.stop();
    TNotation *score = form.notation();
    QCOMPARE(score->partCount(), 2);
    QCOMPARE(score->partAt(0)->partName, QStringLiteral("Original"));
    QCOMPARE(score->partAt(0)->staffLines, 5);
    TNotationPart *modified = score->partAt(1);
    QCOMPARE(modified->partName, QStringLiteral("Modified"));
    QCOMPARE(modified->staffLines, 1);
    QCOMPARE(modified->clefType, int(rhyClefPercussion));
    QVERIFY(modified->editable);
    // The comparison ignores pitch, so it holds although the original is melodic and the modified
    // part has a single line.
    QVERIFY(partsEqual(*modified, *d.drill.part1));
    QVERIFY(!form.notePalette()->isHidden());
    form.resize(700, qMax(form.height(), form.minimumSizeHint().height()));
    grabToBuildTree(&form, QStringLiteral("rhythm_comparison_window_notate"));
    // Storing without an edit hands in the first rhythm as the answer, which must be marked wrong.
    form.storeAnswer();
    QVERIFY(partsEqual(*d.drill.answerPart, *d.drill.part1));
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));

    // Same or different without a choice is refused.
    d.level->questionTypes[TSRhyComLevel::QTypeNotate] = false;
    d.level->questionTypes[TSRhyComLevel::QTypeSameOrDiff] = true;
    QCOMPARE(d.next(), QString());
    form.showQuestion();
    form.playTimer.stop();
    QVERIFY(form.notation()->isHidden());
    QCOMPARE(form.multiInstructions()->text(), QStringLiteral("Are the two rhythms the same or different?"));
    QCOMPARE(form.incompleteAnswerText(), QStringLiteral("You should click on SAME or DIFFERENT before pressing OK."));
    // Button 1 is DIFFERENT, matching the value 1 stored as the answer below.
    form.answerButton(1)->click();
    QCOMPARE(form.incompleteAnswerText(), QString());
    form.storeAnswer();
    QCOMPARE(d.drill.sameDiffAnswer, 1);
    form.resize(700, qMax(form.height(), form.minimumSizeHint().height()));
    grabToBuildTree(&form, QStringLiteral("rhythm_comparison_window_samediff"));
}

// Follows the two indicators while the rhythms play, then uses one of them to replay its own
// rhythm.
void TestRhythmComparison::windowIndicators()
{
    TRhythmRig rig;
    DrillWithLevel d;
    d.level->questionTypes[TSRhyComLevel::QTypeSameOrDiff] = true;
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts44, {crotchet, minim}, true, false);
    seedRandom(2);
    QCOMPARE(d.next(), QString());
    TSRhyComDrillForm form(&d.drill);
    form.show();
    form.showQuestion();
    form.playTimer.stop();
    form.playQuestion();
    QVERIFY(rig.player()->isPlaying());
    TMidiPlay *player = rig.player();
    // Callbacks are sent by hand in place of those from playback. The first marks the start of
    // rhythm 1, the second the change to rhythm 2 and the third the end. A lit indicator is
    // recognised by a style sheet that is not empty.
    emit player->MidiCallback(0);
    // Lets a handler that is reached through the event queue run before the indicators are read.
    QCoreApplication::processEvents();
    QVERIFY(!form.indicator(1)->styleSheet().isEmpty());
    QVERIFY(form.indicator(2)->styleSheet().isEmpty());
    emit player->MidiCallback(0);
    QCoreApplication::processEvents();
    QVERIFY(form.indicator(1)->styleSheet().isEmpty());
    QVERIFY(!form.indicator(2)->styleSheet().isEmpty());
    emit player->MidiCallback(0);
    QCoreApplication::processEvents();
    QVERIFY(form.indicator(2)->styleSheet().isEmpty());

    // An indicator plays its rhythm alone on a replay of its kind.
    d.drill.replayLimit[0] = -1;
    d.drill.replayLimit[1] = 2;
    d.drill.replaysUsed[0] = d.drill.replaysUsed[1] = 0;
    form.indicator(2)->click();
    QCOMPARE(d.drill.replaysUsed[1], 1);
    QCOMPARE(d.drill.replaysUsed[0], 0);
    QVERIFY(player->isPlaying());
    // Rhythm 2 alone, with its two callback markers.
    QVERIFY(player->eventCount() > 2 && player->eventCount() <= d.drill.recording2.count() + 2);
    // The first callback must now light indicator 2, not 1, because rhythm 1 is not part of this
    // playback.
    emit player->MidiCallback(0);
    QCoreApplication::processEvents();
    QVERIFY(form.indicator(1)->styleSheet().isEmpty());
    QVERIFY(!form.indicator(2)->styleSheet().isEmpty());
    // No count of an unlimited kind shows.
    d.drill.isTest = true;
    d.drill.replayLimit[0] = -1;
    form.updateReplayButton();
    // Searches every child widget through its text property, which covers labels and buttons
    // alike. A widget without that property gives an empty string and passes.
    for (QWidget *w : form.findChildren<QWidget *>()) {
        const QString shown = w->property("text").toString();
        QVERIFY2(!shown.contains(QLatin1String("-1")), qPrintable(shown));
    }
    // Two single replays are allowed and one has been used, so the button shows 1.
    QCOMPARE(form.drillButtons()->button(TDrillButtonBox::Replay)->text(), QStringLiteral("Replay (1)"));
}

// A highlight question answered as a student answers it: the changed notes
// clicked in the score are marked right; one more is an extra note.
void TestRhythmComparison::highlightByClicks()
{
    TRhythmRig rig;
    DrillWithLevel d;
    d.level->numAlterations = 1;
    d.level->questionTypes[TSRhyComLevel::QTypeHighlight] = true;
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts44, {crotchet, minim, quaver}, true, false);
    seedRandom(7);
    QCOMPARE(d.next(), QString());
    TSRhyComDrillForm form(&d.drill);
    form.resize(700, 600);
    form.show();
    // The clicks need real canvas positions, so the window must be on screen before the score is
    // searched.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.showQuestion();
    form.playTimer.stop();
    // The events of the first rhythm whose rhythm differs in the second.
    std::unique_ptr<TNotationPart> marked(d.drill.part1->clone(true, false));
    TNotationCompare blue;
    blue.options = TNotationCompare::Strict | TNotationCompare::RhythmOnly;
    blue.markColour = QColor(Qt::blue);
    blue.marking = 1;
    marked->compare(*d.drill.part2, 0, blue);
    TNotationPart *shown = form.notation()->partAt(0);
    QList<TNotationEvent *> changed, unchanged;
    for (int m = 0; m < marked->count(); ++m) {
        TNotationVoice *voice = marked->measureAt(m)->voiceAt(0);
        // The colour is read from the clone, but the event collected is the one at the same bar
        // and index in the displayed score, because clickEvent looks for that object.
        for (int e = 0; e < voice->count(); ++e)
            (voice->event(e)->colour == blue.markColour ? changed : unchanged)
                << shown->measureAt(m)->voiceAt(0)->event(e);
    }
    QVERIFY(!changed.isEmpty());
    // Guarantees an event for the extra click further down.
    QVERIFY(!unchanged.isEmpty());
    for (TNotationEvent *e : changed)
        QVERIFY(clickEvent(form.notation(), e));
    QCOMPARE(form.incompleteAnswerText(), QString());
    form.storeAnswer();
    QCOMPARE(d.drill.isAnswerCorrect(), QString());
    QCOMPARE(d.drill.complexCorrect, changed.size());
    // The changed notes stay selected from before, so this click adds exactly one wrong note to a
    // right answer.
    QVERIFY(clickEvent(form.notation(), unchanged.first()));
    form.storeAnswer();
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    // Only the end is compared, because the opening of the text depends on how many notes this
    // seed changed.
    QVERIFY2(d.drill.explanation.endsWith(QStringLiteral("You highlighted 1 extra note that hadn't changed.")),
             qPrintable(d.drill.explanation));
}

void TestRhythmComparison::languageChange_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("highlight") << int(TSRhyComLevel::QTypeHighlight);
    QTest::newRow("same or different") << int(TSRhyComLevel::QTypeSameOrDiff);
    QTest::newRow("notate") << int(TSRhyComLevel::QTypeNotate);
}

// A language change while a question is shown re-applies its instructions
// and part names.
void TestRhythmComparison::languageChange()
{
    QFETCH(int, type);
    TRhythmRig rig;
    DrillWithLevel d;
    d.level->numAlterations = 1;
    d.level->questionTypes[type] = true;
    addRhythmRow(d.level->rhythm, TTimeSigClass::ts44, {crotchet, minim, quaver}, true, false);
    seedRandom(5);
    QCOMPARE(d.next(), QString());
    TSRhyComDrillForm form(&d.drill);
    form.show();
    form.showQuestion();
    form.playTimer.stop();
    // Gathers the visible texts in a fixed order: notation, extra and multiple choice instructions
    // at 0 to 2, then the part names from 3 on.
    auto shown = [&form] {
        QStringList texts{form.notationInstructions()->text(), form.extraInstructions()->text(),
                          form.multiInstructions()->text()};
        for (int i = 0; i < form.notation()->partCount(); ++i)
            texts << form.notation()->partAt(i)->partName;
        return texts;
    };
    const QStringList before = shown();
    QStringList after;
    {
        TTestTranslator language;
        for (const char *text :
             {"Highlight the notes or rests which have a different duration or rhythmic placement in the second rhythm.",
              "Each alteration may involve more than one note.", "Are the two rhythms the same or different?",
              "Correct the modified part to match the second rhythm.", "Original", "Modified"})
            language.add("TSRhyComDrillForm", text, QString::fromLatin1(text).toUpper());
        TTestTranslator::languageChanged(&form);
        after = shown();
    }
    TTestTranslator::languageChanged(&form);
    // Same or different puts its question in the multiple choice label at index 2, while the other
    // types use the notation label at index 0.
    const QString instruction = type == TSRhyComLevel::QTypeSameOrDiff ? after.at(2) : after.at(0);
    QVERIFY2(!instruction.isEmpty() && instruction == instruction.toUpper(), qPrintable(instruction));
    if (type == TSRhyComLevel::QTypeNotate)
        QCOMPARE(after.mid(3), (QStringList{"ORIGINAL", "MODIFIED"}));
    QCOMPARE(shown(), before);
}

// Checks that every supplied level for the topic can be read, is valid and produces questions, and
// that the topic has its place in its group.
void TestRhythmComparison::suppliedLevels()
{
    // The leading colons are needed because this method has the same name as the function and
    // would hide it.
    const QList<int> levels = ::suppliedLevels(fx.database(), TSRhyComTopic::TopicNum);
    QVERIFY(levels.size() >= 8);
    for (int num : levels) {
        DrillWithLevel d;
        QString error = readRhythmLevel(fx.database(), num, 246, QStringLiteral("S_RHYCOM"), *d.level);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Seeding with the level number gives each level its own random sequence, and a failure
        // can be repeated.
        seedRandom(uint(num));
        error = d.level->check();
        QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(error)));
        TTaskResult r;
        QVERIFY2(d.drill.checkQuestionGeneration(r, QStringLiteral("Rhythm Comparison")),
                 qPrintable(QStringLiteral("%1: %2").arg(num).arg(r.text())));
        // Twenty further seeds are tried, as a level may generate well with one seed and fail with
        // another. The message names both level and seed.
        for (quint32 seed = 1; seed <= 20; ++seed) {
            seedRandom(seed);
            error = d.next();
            QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("%1 seed %2: %3").arg(num).arg(seed).arg(error)));
        }
    }
    // The topic must be listed in group 5 of application 1 at index 4.
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("select TOPIC_INDEX from G_TOPIC_GROUPS where APP_NUM = 1 and GROUP_NUM = 5 and TOPIC_NUM = 246"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 4);
}

// Supplies main with an application object, which the widgets need. The moc output is included
// after it because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestRhythmComparison)
#include "tst_rhythmcomparison.moc"
