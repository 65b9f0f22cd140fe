/*
 * Checks a drill that plays an interval whose second note is slightly out of tune, and asks the
 * student either to name the direction or to correct it. The detuning is never heard here: the
 * tests read it back from the generated MIDI recordings as pitch bends on channel 2. Each test
 * builds a drill with a single level, generates a question from a known seed, sets the student's
 * answer in the drill's fields, and then compares the marking text and the recording of that
 * answer. The last test follows the same data into the question and assessor objects.
 */
#include <QtTest>

#include "core/random.h"
#include "sound/midi/smf.h"
#include "topics/pitch/stundrill.h"
#include "topics/pitch/stunlevel.h"
#include "topics/pitch/stuntopic.h"

namespace {

// Pitch bends of channel 2 in a recording, in order.
QList<int> bends(const TSMF &smf)
{
    // A bend is 14 bits wide, low seven bits first: data bytes 0 and 64 give 64 * 128 = 8192, the
    // centre, which means no bend.
    QList<int> list;
    for (const TMidiEvent &e : smf.events)
        if (e.type == metPitchBend && e.channel() == 2)
            list << (e.data1() | e.data2() << 7);
    return list;
}

// Returns the first program change on the channel, or -1 if there is none. MIDI counts programs
// from 0 while the drill counts instruments from 1, hence the added one: a stored 41 is instrument
// 42.
int programOfChannel2(const TSMF &smf)
{
    for (const TMidiEvent &e : smf.events)
        if (e.type == metProgramChange && e.channel() == 2)
            return e.data1() + 1;
    return -1;
}

// A drill with one hand-made level, selected as the current one. The two flags switch the question
// types on: index 0 asks for the direction, index 1 asks for the tuning. Both variations are in
// cents.
struct Drill {
    explicit Drill(bool identify, bool tune, int tuning = 25, int answer = 10) : drill(&tunTopic())
    {
        level = new TSTunLevel(&drill);
        level->questionTypes[0] = identify;
        level->questionTypes[1] = tune;
        level->tuningVariation = tuning;
        level->answerVariation = answer;
        // The level is created and added by hand, so the drill is told that its level list is not
        // its own.
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        drill.instrument = 42;
    }
    // Generates until the question is sharp (or flat) as asked.
    void generate(bool sharp)
    {
        // The direction is drawn at random, so seeds 1 to 99 are tried in turn until it fits. The
        // search always starts at seed 1, which makes every run pick the same question for the
        // same level.
        for (quint32 seed = 1; seed < 100; ++seed) {
            seedRandom(seed);
            QCOMPARE(drill.generateQuestion(), QString());
            if (drill.sharp == sharp)
                return;
        }
        QFAIL("no question of that direction");
    }
    TSTunDrill drill;
    TSTunLevel *level;
};

} // namespace

class TestTunDrill : public QObject
{
    Q_OBJECT
private slots:
    void recordingsCarryTheDetune_data();
    void recordingsCarryTheDetune();
    void tuneMarking_data();
    void tuneMarking();
    void identifyMarking();
    void lowerNoteCoversTwoOctaves();
    void emptyLevelsFail();
    void fillQuestionDescribesTheQuestion();
};

void TestTunDrill::recordingsCarryTheDetune_data()
{
    QTest::addColumn<bool>("sharp");
    QTest::addColumn<int>("tuning");
    QTest::addColumn<int>("bend");
    // A full bend of 8192 steps covers 200 cents, so one cent is 40.96 steps. 25 cents make 1024,
    // giving 8192 + 1024 = 9216 when sharp and 7168 when flat.
    QTest::newRow("sharp 25") << true << 25 << 9216;
    QTest::newRow("flat 25") << false << 25 << 7168;
    // The offset is cut towards zero before it is added: 40 cents are 1638.4 steps, so 8192 - 1638
    // = 6554. In the next row 204.8 becomes 204, giving 8396.
    QTest::newRow("flat 40") << false << 40 << 6554;
    QTest::newRow("sharp 5") << true << 5 << 8396;
}

void TestTunDrill::recordingsCarryTheDetune()
{
    QFETCH(bool, sharp);
    QFETCH(int, tuning);
    QFETCH(int, bend);
    Drill d(true, false, tuning);
    d.generate(sharp);
    // The detune carries the sign of the direction, and the correction is what the student would
    // have to add to bring it to zero.
    QCOMPARE(d.drill.detune, sharp ? tuning : -tuning);
    QCOMPARE(d.drill.correction, -d.drill.detune);
    QCOMPARE(bends(d.drill.questionSMF), QList<int>{bend});
    QCOMPARE(bends(d.drill.correctSMF), QList<int>{8192});
    QCOMPARE(programOfChannel2(d.drill.questionSMF), 42);
    // Four numbered callbacks and the four notes of the interval.
    int markers = 0, ons = 0;
    for (const TMidiEvent &e : d.drill.questionSMF.events) {
        markers += e.type == metNumberedMarker ? 1 : 0;
        // A note-on with velocity 0 is a note-off in MIDI, so it must not be counted as a note.
        ons += e.type == metNoteOn && e.data2() > 0 ? 1 : 0;
    }
    QCOMPARE(markers, 4);
    QCOMPARE(ons, 4);
    QCOMPARE(d.drill.questionInformation(),
             QStringLiteral("sharp = %1;  cents = %2").arg(sharp ? "true" : "false").arg(d.drill.detune));
    // The answer at the exact correction sounds in tune.
    d.drill.adjustment = d.drill.correction;
    d.drill.buildAnswerRecording();
    QCOMPARE(bends(d.drill.answerSMF), QList<int>{8192});
}

void TestTunDrill::tuneMarking_data()
{
    QTest::addColumn<bool>("sharp");
    QTest::addColumn<int>("adjustment");
    QTest::addColumn<QString>("feedback");
    const QString stillSharp = QStringLiteral(
        "You recognised that it was sharp but you didn't adjust far enough - your answer was still sharp.");
    const QString tooFarFlat
        = QStringLiteral("You recognised that it was sharp but you adjusted it too far - your answer was flat.");
    // With a detune of 25 and an allowance of 10, what is left after the adjustment may be at most
    // 10 cents either way. So -15 (10 left) and -35 (10 flat) are both accepted, while -14 leaves
    // 11 and -36 leaves -11.
    QTest::newRow("sharp -15") << true << -15 << QString();
    QTest::newRow("sharp -25") << true << -25 << QString();
    QTest::newRow("sharp -35") << true << -35 << QString();
    QTest::newRow("sharp -14") << true << -14 << stillSharp;
    QTest::newRow("sharp -36") << true << -36 << tooFarFlat;
    // No adjustment, and one in the wrong direction, have wordings of their own, apart from too
    // little and too far.
    QTest::newRow("sharp 0") << true << 0 << "It was sharp, but you did not adjust the tuning.";
    QTest::newRow("sharp +5") << true << 5 << "It was sharp, but you made it more sharp.";
    QTest::newRow("flat +35") << false << 35 << QString();
    QTest::newRow("flat 0") << false << 0 << "It was flat, but you did not adjust the tuning.";
    QTest::newRow("flat -1") << false << -1 << "It was flat, but you made it more flat.";
    QTest::newRow("flat +14")
        << false << 14
        << "You recognised that it was flat but you didn't adjust far enough - your answer was still flat.";
    // -25 + 50 leaves the note 25 cents sharp: the right direction, but past the allowance on the
    // other side.
    QTest::newRow("flat +50")
        << false << 50 << "You recognised that it was flat but you adjusted it too far - your answer was sharp.";
}

void TestTunDrill::tuneMarking()
{
    QFETCH(bool, sharp);
    QFETCH(int, adjustment);
    QFETCH(QString, feedback);
    Drill d(false, true, 25, 10);
    d.generate(sharp);
    // Only the tuning type is switched on, so no other type may be drawn.
    QCOMPARE(d.drill.questionType, int(TSTunLevel::Tune));
    d.drill.adjustment = adjustment;
    QCOMPARE(d.drill.isAnswerCorrect(), feedback);
    // The student's recording sounds detune + adjustment.
    d.drill.buildAnswerRecording();
    // For "sharp -15" that is 25 - 15 = 10 cents: still audibly sharp, though marked as right.
    QCOMPARE(bends(d.drill.answerSMF), QList<int>{TSTunDrill::pitchBendValue(d.drill.detune + adjustment)});
}

void TestTunDrill::identifyMarking()
{
    Drill d(true, false, 20);
    d.generate(true);
    // Without the answered flag the direction is not looked at, so a default value cannot pass for
    // a choice.
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Answer not selected."));
    d.drill.answered = true;
    d.drill.saidSharp = true;
    QCOMPARE(d.drill.isAnswerCorrect(), QString());
    QCOMPARE(d.drill.adjustment, 0);
    d.drill.saidSharp = false;
    // Marking comes before the recording is built, here and below, because the recording has to
    // reflect the answer just marked.
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("It was sharp."));
    // "Play your answer" plays the note as the student heard it: 20 cents flat.
    d.drill.buildAnswerRecording();
    // The question was 20 cents sharp, so hearing it as 20 flat amounts to a shift of -40: 20 - 40
    // = -20.
    QCOMPARE(bends(d.drill.answerSMF), QList<int>{TSTunDrill::pitchBendValue(-20)});
    // The retry answered right: the answer sounds as the question did.
    d.drill.saidSharp = true;
    // The shift from the wrong attempt must not linger, or the recording would still be flat.
    QCOMPARE(d.drill.isAnswerCorrect(), QString());
    d.drill.buildAnswerRecording();
    QCOMPARE(bends(d.drill.answerSMF), QList<int>{TSTunDrill::pitchBendValue(20)});

    // The mirror case on the same drill: flat by 20, answered as sharp, so the answer recording is
    // 20 cents sharp.
    d.generate(false);
    d.drill.answered = true;
    d.drill.saidSharp = true;
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("It was flat."));
    d.drill.buildAnswerRecording();
    QCOMPARE(bends(d.drill.answerSMF), QList<int>{TSTunDrill::pitchBendValue(20)});
}

void TestTunDrill::lowerNoteCoversTwoOctaves()
{
    Drill d(true, true);
    for (bool &b : d.level->intervals)
        b = true;
    QSet<int> lows;
    QSet<int> types, intervals;
    // Seeded once, outside the loop, so that the thousand questions differ from each other while
    // the run as a whole is repeatable.
    seedRandom(9);
    for (int i = 0; i < 1000; ++i) {
        QCOMPARE(d.drill.generateQuestion(), QString());
        // Entry 1 of the list is the lower note and entry 3 the upper one.
        const TMidiPlayNote &first = d.drill.questionNotes.at(1);
        QCOMPARE(first.channel, 1);
        lows << first.noteNum;
        types << d.drill.questionType;
        intervals << d.drill.interval;
        // The upper note keeps its interval above the lower one.
        const int steps[4] = {0, 5, 7, 12};
        QCOMPARE(d.drill.questionNotes.at(3).noteNum - first.noteNum, steps[d.drill.interval]);
    }
    // 48 to 72 inclusive is 72 - 48 + 1 = 25 notes. A thousand draws are plenty for each note,
    // both question types and all four intervals to turn up.
    QCOMPARE(lows.size(), 25);
    QVERIFY(lows.contains(48) && lows.contains(72));
    QCOMPARE(types.size(), 2);
    QCOMPARE(intervals.size(), 4);
}

void TestTunDrill::emptyLevelsFail()
{
    // Failure is reported as text, and the text tells which selection had nothing to choose from.
    Drill none(false, false);
    QCOMPARE(none.drill.generateQuestion(), QStringLiteral("TSTunDrill: Unable to select question type."));
    Drill noInterval(true, false);
    for (bool &b : noInterval.level->intervals)
        b = false;
    QCOMPARE(noInterval.drill.generateQuestion(), QStringLiteral("TSTunDrill: Unable to select interval."));
    // This drill has no level at all; just some error is expected, whatever its wording.
    TSTunDrill bare(&tunTopic());
    QVERIFY(!bare.generateQuestion().isEmpty());
}

void TestTunDrill::fillQuestionDescribesTheQuestion()
{
    TSTunAssessor::registerMetaType();
    Drill d(true, false, 30, 7);
    d.generate(false);
    TDrill::Question q;
    TSTunAssessor a;
    QVERIFY(d.drill.fillQuestion(q, &a));
    QCOMPARE(q.text, QStringLiteral("Is the second note sharp or flat?"));
    QCOMPARE(q.answers, (QStringList{"Sharp", "Flat"}));
    // An index into the answers above: 1 is "Flat", the right choice for this question.
    QCOMPARE(a.choice, 1);
    // Positive because it is the correction, not the detune: the question is 30 cents flat.
    QCOMPARE(a.correctCents, 30);
    QCOMPARE(a.questionSharp, false);
    QCOMPARE(a.answerAllowedVariation, 7);
    QCOMPARE(a.questionInstrument, 42);
    QVERIFY(a.questionSMF && bends(*a.questionSMF) == QList<int>{TSTunDrill::pitchBendValue(-30)});
    // A direction question has no in-tune recording to offer, unlike the tuning question below.
    QVERIFY(!a.correctSMF);
    QVERIFY(!a.questionNotes.isEmpty());
    QCOMPARE(q.instructions, q.text);
    QCOMPARE(q.submitLabel, QStringLiteral("Submit"));
    QVERIFY(q.submitEnabled && q.replayEnabled && q.needsProgress && !q.indicatorsEnabled);
    QCOMPARE(q.indicator1Label, QStringLiteral("First note"));
    QCOMPARE(q.indicator2Label, QStringLiteral("Second note"));
    QCOMPARE(q.choices.list, (QStringList{"Sharp", "Flat"}));
    QVERIFY(q.playAnswerLabel.isEmpty());
    QCOMPARE(q.tuningAdjustCents, 0);
    // The question and the assessor share one recording; the pointers are compared, not the
    // contents.
    QVERIFY(q.playSMF && q.playSMF == a.questionSMF);

    Drill t(false, true, 30, 7);
    t.generate(true);
    TSTunAssessor b;
    // The question object is reused on purpose: the answers and choices left by the first call
    // have to be cleared by this one.
    QVERIFY(t.drill.fillQuestion(q, &b));
    QCOMPARE(q.text, QStringLiteral("Tune the interval by adjusting the second note."));
    QVERIFY(q.answers.isEmpty());
    QVERIFY(b.correctSMF && bends(*b.correctSMF) == QList<int>{8192});
    QVERIFY(q.choices.list.isEmpty());
    QCOMPARE(q.playAnswerLabel, QStringLiteral("Play answer"));
    // The adjustment handed over is the exact correction, -30 cents for this sharp question.
    QCOMPARE(q.tuningAdjustCents, t.drill.correction);
    QVERIFY(q.playSMF && q.playSMF == b.questionSMF && q.playSMF != b.correctSMF);
    // Reads the field by its property name, so this also covers the registration at the top of the
    // test.
    QCOMPARE(b.readProperty("correctCents").toInt(), -30);
}

QTEST_MAIN(TestTunDrill)
#include "tst_tundrill.moc"
