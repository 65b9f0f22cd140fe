/*
 * Generates melody comparison questions from fixed random seeds and checks both the two melodies
 * and the marking of an answer. A test builds a drill from type letters, bars, alterations and
 * sometimes a largest interval, generates a question, fills in sameDiffAnswer or answerPart, and
 * calls isAnswerCorrect(), which returns an empty text for a right answer and also sets the
 * explanation or the counts. All tests share one database fixture, whose reference data must be
 * loaded before anything can be generated.
 */
#include <QtTest>

#include "core/random.h"
#include "melcomsupport.h"
#include "notation/compare.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "notation/editor/notation.h"
#include "runners/base/resultpage.h"

namespace {

// Lists the pitches in order with -1 for a rest, so two melodies also count as different when a
// note stands against a rest. Durations are not compared.
QList<int> pitches(const TMidiPlayNoteList &notes)
{
    QList<int> list;
    for (const TMidiPlayNote &n : notes)
        list << (n.isSounding() ? n.noteNum : -1);
    return list;
}

// Flattens the first voice of each measure into one list in playing order. The part keeps its
// events, so the pointers are good only as long as the part lives.
QList<TNotationEvent *> events(TNotationPart &part)
{
    QList<TNotationEvent *> list;
    for (int m = 0; m < part.count(); ++m)
        if (TNotationVoice *v = part.measureAt(m)->voiceAt(0))
            for (int e = 0; e < v->count(); ++e)
                list << v->event(e);
    return list;
}

// Generates until the question has the wanted type and difference.
void generate(MelComDrill &d, int type, bool differs)
{
    // The search starts at seed 1 on each call, so a drill with the same settings is led through
    // the same seeds and the test stays repeatable.
    for (quint32 seed = 1; seed < 200; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.drill.generateQuestion(), QString());
        if (d.drill.questionType == type && d.drill.differs == differs)
            return;
    }
    QFAIL("no such question");
}

// The answer that highlights exactly the events of the first melody that the
// second one changed.
TNotationPart *rightHighlights(TSMelComDrill &drill)
{
    // The comparison colours the events it finds changed, so it works on a throwaway copy and
    // leaves part1 unmarked.
    std::unique_ptr<TNotationPart> scratch(drill.part1->clone(true));
    TNotationCompare record;
    scratch->compare(*drill.part2, 0, record);
    // A second copy of part1 has the same events in the same order, so the mark at index i belongs
    // to the event at index i. The caller takes ownership of the result, here through
    // answerPart.reset().
    TNotationPart *answer = drill.part1->clone(true);
    const QList<TNotationEvent *> marks = events(*scratch);
    const QList<TNotationEvent *> mine = events(*answer);
    for (int i = 0; i < mine.size(); ++i)
        mine[i]->selected = marks.at(i)->colour == record.markColour;
    return answer;
}

} // namespace

class TestMelComDrill : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void oneBarAltersTheLastBar();
    void tooManyAlterationsFail();
    void unisonChangeFailsUnlessSame();
    void secondMelodyDiffersOnlyWhereAltered();
    void sameOrDifferent();
    void differentWithNoAlterationsDiffers();
    void highlights();
    void notate();
    void reviewPageParts();

private:
    TFirebirdFixture fx;
};

// Builds the database from the project scripts and loads the melody reference data; if either
// fails, Qt Test skips the remaining tests.
void TestMelComDrill::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    const QString error = loadMelodyReference(fx);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// The smallest case, one bar with one alteration: each of ten seeds must alter exactly that bar
// and change at least one pitch.
void TestMelComDrill::oneBarAltersTheLastBar()
{
    MelComDrill d("h", 1, 1);
    for (quint32 seed = 1; seed <= 10; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.drill.generateQuestion(), QString());
        QCOMPARE(d.drill.generator.bars.count(), 1);
        QCOMPARE(d.drill.alteredBars.size(), 1);
        QVERIFY(d.drill.alteredBars.at(0) >= 0);
        QVERIFY(d.drill.differs);
        QVERIFY(pitches(d.drill.notes1) != pitches(d.drill.notes2));
    }
}

// Three alterations do not fit into two bars. The level's check is not run here, so generation
// itself has to give up with a text.
void TestMelComDrill::tooManyAlterationsFail()
{
    MelComDrill d("n", 2, 3);
    seedRandom(1);
    QCOMPARE(d.drill.generateQuestion(),
             QStringLiteral("Too many melody attempts\nCannot create a melody to compare to the original."));
}

// A largest interval of 0 leaves no other pitch to move to, so a question that needs a change
// cannot be made.
void TestMelComDrill::unisonChangeFailsUnlessSame()
{
    MelComDrill d("h", 2, 1, 0);
    seedRandom(2);
    QCOMPARE(d.drill.generateQuestion(),
             QStringLiteral("Too many melody attempts\nCannot create a melody to compare to the original."));
    MelComDrill same("s", 2, 1, 0);
    int made = 0;
    for (quint32 seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        // Same-or-different questions can still succeed when the two melodies are meant to be
        // equal; seeds that ask for a difference return an error and are passed over.
        if (same.drill.generateQuestion().isEmpty()) {
            QVERIFY(!same.drill.differs);
            ++made;
        }
    }
    // Without this, a run in which every seed failed would pass.
    QVERIFY(made > 0);
}

// Four bars, two alterations and at most four semitones: exactly two notes may change pitch, while
// the number of notes, the durations and the bars stay the same.
void TestMelComDrill::secondMelodyDiffersOnlyWhereAltered()
{
    MelComDrill d("n", 4, 2, 4);
    d.level->melody.simpleTempo = 100;
    generate(d, 2, true);
    QCOMPARE(d.drill.tempo, 100);
    QCOMPARE(d.drill.recording1.tempo(), 100);
    QCOMPARE(d.drill.notes1.size(), d.drill.notes2.size());
    int changed = 0;
    for (int i = 0; i < d.drill.notes1.size(); ++i) {
        const TMidiPlayNote &a = d.drill.notes1.at(i);
        const TMidiPlayNote &b = d.drill.notes2.at(i);
        QCOMPARE(a.duration, b.duration);
        // Rests have no pitch to compare, so they are left out of the count.
        if (a.isSounding() && a.noteNum != b.noteNum) {
            ++changed;
            QVERIFY(qAbs(a.noteNum - b.noteNum) <= 4);
        }
    }
    QCOMPARE(changed, 2);
    QCOMPARE(d.drill.part1->count(), 4);
    QCOMPARE(d.drill.part2->count(), 4);
}

void TestMelComDrill::sameOrDifferent()
{
    MelComDrill d("s", 2, 1);
    generate(d, 1, false);
    QCOMPARE(pitches(d.drill.notes1), pitches(d.drill.notes2));
    d.drill.sameDiffAnswer = TSMelComDrill::AnswerSame;
    QCOMPARE(d.drill.isAnswerCorrect(), QString());
    QVERIFY(d.drill.explanation.isEmpty());
    d.drill.sameDiffAnswer = TSMelComDrill::AnswerDifferent;
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QCOMPARE(d.drill.explanation, QStringLiteral("The second melody was the SAME as the first."));

    generate(d, 1, true);
    d.drill.sameDiffAnswer = TSMelComDrill::AnswerSame;
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QCOMPARE(d.drill.explanation, QStringLiteral("The second melody was DIFFERENT to the first."));
    // The answer is a single choice, so it has no parts to count, unlike highlighting and
    // notation.
    QCOMPARE(d.drill.complexExpected, 0);
}

void TestMelComDrill::differentWithNoAlterationsDiffers()
{
    // A level may keep 0 alterations for same-or-different questions: a second
    // melody said to differ still differs, and the same answer is then wrong.
    MelComDrill d("s", 3, 0);
    int different = 0;
    for (quint32 seed = 1; seed <= 30; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.drill.generateQuestion(), QString());
        if (!d.drill.differs)
            continue;
        ++different;
        QVERIFY2(pitches(d.drill.notes1) != pitches(d.drill.notes2), qPrintable(QString::number(seed)));
        d.drill.sameDiffAnswer = TSMelComDrill::AnswerDifferent;
        QCOMPARE(d.drill.isAnswerCorrect(), QString());
    }
    // Makes sure the loop did not skip every seed as an equal pair.
    QVERIFY(different > 0);
}

// Counts for two altered notes: both marked gives 2 correct and 0 incorrect, one extra mark gives
// 2 and 1, and no marks gives 0 and 2. Missed and surplus marks both count as incorrect.
void TestMelComDrill::highlights()
{
    MelComDrill d("h", 4, 2);
    generate(d, 0, true);
    d.drill.answerPart.reset(rightHighlights(d.drill));
    QCOMPARE(d.drill.isAnswerCorrect(), QString());
    QCOMPARE(d.drill.complexExpected, 2);
    QCOMPARE(d.drill.complexCorrect, 2);
    QCOMPARE(d.drill.complexIncorrect, 0);

    generate(d, 0, true);
    d.drill.answerPart.reset(rightHighlights(d.drill));
    // Marks the first event that should have been left alone, which adds one wrong mark to an
    // otherwise perfect answer.
    for (TNotationEvent *e : events(*d.drill.answerPart))
        if (!e->selected) {
            e->selected = true;
            break;
        }
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QCOMPARE(d.drill.complexExpected, 2);
    QCOMPARE(d.drill.complexCorrect, 2);
    QCOMPARE(d.drill.complexIncorrect, 1);

    // Nothing highlighted: both changes missed.
    generate(d, 0, true);
    d.drill.answerPart.reset(d.drill.part1->clone(true));
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QCOMPARE(d.drill.complexCorrect, 0);
    QCOMPARE(d.drill.complexIncorrect, 2);
}

// A copy of the second melody is the perfect answer. A copy of the first differs from it in the
// one altered note, so exactly one item is incorrect and all the others are correct.
void TestMelComDrill::notate()
{
    MelComDrill d("n", 2, 1);
    generate(d, 2, true);
    d.drill.answerPart.reset(d.drill.part2->clone(true));
    QCOMPARE(d.drill.isAnswerCorrect(), QString());
    QVERIFY(d.drill.complexExpected > 0);
    QCOMPARE(d.drill.complexCorrect, d.drill.complexExpected);

    generate(d, 2, true);
    d.drill.answerPart.reset(d.drill.part1->clone(true));
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QCOMPARE(d.drill.complexIncorrect, 1);
    QCOMPARE(d.drill.complexCorrect, d.drill.complexExpected - 1);
}

void TestMelComDrill::reviewPageParts()
{
    MelComDrill d("s", 2, 1);
    generate(d, 1, false);
    d.drill.sameDiffAnswer = TSMelComDrill::AnswerSame;
    // The verdict is stored before the page is made, with an empty text meaning correct.
    d.drill.answerCorrect = d.drill.isAnswerCorrect().isEmpty();
    QWidget host;
    TResultForm *page = d.drill.createResultWidget(&host);
    QVERIFY(page);
    QCOMPARE(page->singleNotation()->partCount(), 1);
    QCOMPARE(page->singleNotation()->partAt(0)->partName, QStringLiteral("Original"));

    MelComDrill n("n", 2, 1);
    generate(n, 2, true);
    n.drill.answerPart.reset(n.drill.part1->clone(true));
    n.drill.answerCorrect = n.drill.isAnswerCorrect().isEmpty();
    QVERIFY(!n.drill.answerCorrect);
    QWidget host2;
    page = n.drill.createResultWidget(&host2);
    // A wrong notation answer needs three parts: the original, the modified melody and the user's
    // answer. The equal pair above needed only one.
    QCOMPARE(page->singleNotation()->partCount(), 3);
    QCOMPARE(page->singleNotation()->partAt(1)->partName, QStringLiteral("Modified"));
    QCOMPARE(page->singleNotation()->partAt(2)->partName, QStringLiteral("Your answer"));
    QVERIFY(n.drill.answerRecording.count() > 0);
    // After layout the altered note is still blue, the uncorrected one red.
    page->singleNotation()->relayout();
    auto count = [](TNotationPart *part, const QColor &c) {
        int k = 0;
        for (TNotationEvent *e : events(*part))
            k += e->colour == c ? 1 : 0;
        return k;
    };
    QCOMPARE(count(page->singleNotation()->partAt(1), QColor(Qt::blue)), 1);
    // The answer is a copy of the original, so its one unaltered note is the only mistake to be
    // shown in red.
    QCOMPARE(count(page->singleNotation()->partAt(2), QColor(Qt::red)), 1);
    QCOMPARE(count(page->singleNotation()->partAt(0), QColor(Qt::red)), 0);
}

QTEST_MAIN(TestMelComDrill)
#include "tst_melcomdrill.moc"
