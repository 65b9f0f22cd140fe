/*
 * Drives two interval drills, one comparing a pair of intervals and one recognising a single
 * interval, and checks the questions, judgements and answer pages they produce. A typical test
 * attaches a level with chosen intervals, seeds the random generator, generates a question and
 * reads the drill's fields directly. Review tests go on to set an answer, call checkAnswer and
 * then build the result page, in that order. Page replays are heard through one shared rig, a fake
 * MIDI system on a hand-driven clock, which is installed before the first test runs.
 */
#include <QSet>
#include <QtTest>

#include <algorithm>

#include "core/random.h"
#include "theory/interval.h"
#include "topics/intervals/intervaltopics.h"
#include "topics/intervals/sintcomdrill.h"
#include "topics/intervals/sintcomlevel.h"
#include "topics/intervals/sintrecdrill.h"
#include "topics/intervals/sintreclevel.h"
#include "sound/midi/smf.h"
#include "notation/editor/notation.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "runners/base/resultpage.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midimessages.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/mididevices.h"
#include "sound/midi/timers.h"

using I = TIntervalNameClass;
typedef QList<TIntervalChoice> Choices;

namespace {
// Level appears only in the return type and cannot be deduced, so callers name both template
// arguments. The returned pointer lets a test adjust the level before it generates a question.
template <class Drill, class Level>
Level *attachLevel(Drill &drill, const Choices &choices)
{
    auto *level = new Level;
    level->intervals.choices = choices;
    drill.topicLevels.append(level);
    // Index 0 is made current even when the drill already has a level. A second call therefore
    // leaves the first level in use until the test moves currentLevel itself.
    drill.currentLevel = 0;
    return level;
}

// Builds one choice for each offered interval, all in the given group. In these tests group 1
// rises, 2 falls and 3 is harmonic. The length follows offeredIntervals(), not a number fixed
// here.
Choices allTwelve(int group)
{
    Choices list;
    for (int interval : TSIntComLevel::offeredIntervals())
        list.append({group, interval});
    return list;
}

// Counts the entries that carry a callback. Tests pin this number separately, and loops that look
// at note lengths skip such entries.
int callbackCount(const TMidiPlayNoteList &notes)
{
    int n = 0;
    for (const TMidiPlayNote &note : notes)
        n += note.callBack ? 1 : 0;
    return n;
}

// The two pitches are spelled as the interval says: right letters, right size.
bool spelledAs(const TPitch &from, const TPitch &to, int interval, int direction)
{
    // An unset pitch fails at once, so no semitone distance is worked out from one.
    if (from.isNone() || to.isNone())
        return false;
    const int semitones = to.midiNote() - from.midiNote();
    // Falling intervals count as negative: a perfect fifth is 7 semitones, so 7 * -1 = -7 is
    // expected going down. The distance alone would also accept an enharmonic spelling, so the
    // next line compares the exact pitch as well.
    const int expected = intervalSemitones(interval) * (direction == TDirectionClass::dirDown ? -1 : 1);
    return semitones == expected && pitchAtInterval(from, interval, direction) == to;
}

// A missing label and a hidden one both give "(hidden)". Visibility is asked relative to the page,
// so this works although the page itself is never shown on screen.
QString labelText(QWidget *page, const char *name)
{
    auto *label = page->findChild<QLabel *>(QLatin1String(name));
    return label && label->isVisibleTo(page) ? label->text() : QStringLiteral("(hidden)");
}

// The names shown under the notes of a notation's first part.
QStringList namesBelow(TNotation *notation)
{
    // Names come out measure by measure, then in label order within the measure. Empty labels are
    // left out, and a notation without a first part gives an empty list.
    QStringList names;
    TNotationPart *part = notation->partAt(0);
    for (int m = 0; part && m < part->count(); ++m)
        for (int i = 0; i < part->measureAt(m)->labelsBelow.count(); ++i)
            if (!part->measureAt(m)->labelsBelow.at(i)->text.isEmpty())
                names << part->measureAt(m)->labelsBelow.at(i)->text;
    return names;
}

// Events of a notation's only measure: the note count of each (0 = rest).
QList<int> measureShape(TNotation *notation)
{
    QList<int> shape;
    TNotationPart *part = notation->partAt(0);
    // The voice stays null unless the part has exactly one measure, and the shape is then empty.
    // Two notes in succession give {1, 1}, while the same two as a chord give {2}.
    TNotationVoice *voice = part && part->count() == 1 ? part->measureAt(0)->voiceAt(0) : nullptr;
    for (int i = 0; voice && i < voice->count(); ++i)
        shape.append(voice->event(i)->notes.count());
    return shape;
}

// The program's player on a recording output, driven by a manual clock.
struct TReplayRig
{
    // The fake MIDI system and the player are both given this clock's address, so the rig has to
    // outlive their use of it.
    TManualClock clock;
    TMidiOutputRecorder *out = nullptr;

    // Must run before notesOf, which uses out without a check. The old MIDI system is released and
    // the factory set before the player is asked for, so that the output opened here is the
    // recorder.
    void install()
    {
        TMidiSystem::release();
        TMidiSystem::setFactory([this] { return new TMidiSystemFake({}, {QStringLiteral("Recorder")}, &clock); });
        TMidiPlay *player = TAudioSystem::instance()->midiPlay();
        player->setManualClock(&clock);
        player->selectOutput(0);
        player->openOutput(true);
        // The pointer is borrowed from the player. The cast gives null if the open output is of
        // another type.
        out = qobject_cast<TMidiOutputRecorder *>(player->output());
    }
    // The MIDI numbers a replay slot of the page sounds, in order.
    QList<int> notesOf(TResultForm *page, const char *slot)
    {
        TMidiPlay *player = TAudioSystem::instance()->midiPlay();
        // Stopping comes before clearing, so anything the stop itself sends is wiped too and the
        // list holds this replay alone.
        player->stop();
        out->clearMessages();
        // The slot is called by its name as text, so renaming a slot on the page still compiles.
        // The call then does nothing and the returned list is empty.
        QMetaObject::invokeMethod(page, slot);
        // The test moves time by hand, so no real waiting is involved. The limit of 400 steps of
        // 50 covers 20,000 units of the clock and keeps a replay that never ends from hanging the
        // run; a longer replay would be cut short.
        for (int i = 0; i < 400 && player->isPlaying(); ++i) {
            clock.advance(50);
            player->timerStep();
        }
        QList<int> notes;
        for (const auto &m : out->messages()) {
            int status, d1, d2;
            midiSplitShortMessage(m.message, status, d1, d2);
            // The mask drops the channel, so 0x93 counts as 0x90, a note-on. By MIDI convention a
            // note-on with velocity 0 ends a note, so those are left out.
            if ((status & 0xF0) == 0x90 && d2 > 0)
                notes.append(d1);
        }
        return notes;
    }
};

// The rig is built on first use and kept until the program ends, because the factory set in
// install() captures its address.
TReplayRig &replayRig()
{
    static TReplayRig rig;
    return rig;
}

// Puts expected pitches into the form notesOf returns. Spelling is lost here, so replay checks
// compare sounding pitch only.
QList<int> numbersOf(const QList<TPitch> &pitches)
{
    QList<int> list;
    for (const TPitch &p : pitches)
        list.append(p.midiNote());
    return list;
}
}

// Qt Test runs the private slots as tests and feeds the rows of a function ending in _data to its
// partner. Tests build their own drills, so levels do not carry over from one to the next; the
// replay rig and the random generator are shared.
class TestIntervalDrills : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the fake MIDI system is in place before a
    // result page can ask for a replay.
    void initTestCase() { replayRig().install(); }
    // ---- comparison
    void comparisonTwoAscending()
    {
        TSIntComDrill drill(&intComTopic());
        TSIntComLevel *level = attachLevel<TSIntComDrill, TSIntComLevel>(drill, {{1, I::intMaj3}, {1, I::intPer5}});
        level->eitherUpDown = false;
        seedRandom(42);
        // Collects which interval came first over the whole run, to show at the end that both
        // orders occur.
        QSet<int> firsts;
        for (int i = 0; i < 200; ++i) {
            QCOMPARE(drill.generateQuestion(), QString());
            QCOMPARE(drill.direction1, 0);
            QCOMPARE(drill.direction2, 0);
            // Comparing sets leaves the order free but still demands two different intervals,
            // since a repeated one would shrink the set to a single value.
            QCOMPARE(QSet<int>({drill.interval1, drill.interval2}), QSet<int>({I::intMaj3, I::intPer5}));
            QCOMPARE(drill.start2, drill.start1);
            firsts.insert(drill.interval1);
            // With just a major third and a fifth on offer, the second is larger exactly when it
            // is the fifth. Answer 1 then holds in both wordings, because the caption at index 1
            // is "Second was Larger" in each. A fifth followed by a third gives 0.
            const bool secondLarger = drill.interval2 == I::intPer5;
            const QString name1 = intervalName(drill.interval1);
            const QString name2 = intervalName(drill.interval2);
            QCOMPARE(drill.correctAnswer, secondLarger ? 1 : 0);
            if (drill.questionForm == 0) {
                QCOMPARE(drill.prompt, QStringLiteral("Was the SECOND INTERVAL smaller or larger than the first?"));
                QCOMPARE(drill.captions, (QStringList{"Second was Smaller", "Second was Larger"}));
                QCOMPARE(drill.caption1, QStringLiteral("First Interval - %1").arg(name1));
                QCOMPARE(drill.caption2, QStringLiteral("Second Interval - %1 - this is %2")
                                             .arg(name2, secondLarger ? "larger" : "smaller"));
            } else {
                QCOMPARE(drill.prompt, QStringLiteral("Which interval was LARGER?"));
                QCOMPARE(drill.captions, (QStringList{"First was Larger", "Second was Larger"}));
                QCOMPARE(drill.correctMessage, secondLarger ? QStringLiteral("The second interval was larger than the first.")
                                                            : QStringLiteral("The first interval was larger than the second."));
                QCOMPARE(drill.caption1, secondLarger ? QStringLiteral("First Interval - %1").arg(name1)
                                                      : QStringLiteral("First Interval - %1 - this is larger").arg(name1));
            }
            QCOMPARE(drill.questionInformation(), drill.correctMessage);
            drill.givenAnswer = drill.correctAnswer;
            QCOMPARE(drill.isAnswerCorrect(), QString());
            // The two answers are 0 and 1, so subtracting from 1 always picks the other one.
            drill.givenAnswer = 1 - drill.correctAnswer;
            QCOMPARE(drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
        }
        QCOMPARE(firsts.count(), 2);
    }

    void comparisonNeverPairsAnIntervalWithItself()
    {
        TSIntComDrill drill(&intComTopic());
        // Each interval is offered both rising and falling. A rising and a falling third are
        // different choices but the same interval, so that pairing must be ruled out too.
        TSIntComLevel *level = attachLevel<TSIntComDrill, TSIntComLevel>(
            drill, {{1, I::intMaj3}, {1, I::intPer5}, {2, I::intMaj3}, {2, I::intPer5}});
        level->eitherUpDown = true;
        seedRandom(5);
        QSet<int> secondDirections;
        for (int i = 0; i < 300; ++i) {
            QCOMPARE(drill.generateQuestion(), QString());
            QVERIFY(drill.interval1 != drill.interval2);
            // Directions are gathered only after a rising third, where the partner has to be a
            // fifth. Finding both 0 and 1 shows that the second direction is free while
            // eitherUpDown is on.
            if (drill.interval1 == I::intMaj3 && drill.direction1 == 0)
                secondDirections.insert(drill.direction2);
        }
        QCOMPARE(secondDirections, QSet<int>({0, 1}));
        // The level is changed in place after 300 questions, and the drill has to follow the new
        // value from the next question. Both intervals of a pair then share one direction,
        // whichever it is.
        level->eitherUpDown = false;
        for (int i = 0; i < 100; ++i) {
            drill.generateQuestion();
            QCOMPARE(drill.direction2, drill.direction1);
        }
    }

    void comparisonRecordingAndTritone()
    {
        TSIntComDrill drill(&intComTopic());
        attachLevel<TSIntComDrill, TSIntComLevel>(drill, {{3, I::intTritone}, {3, I::intMin6}});
        seedRandom(9);
        QCOMPARE(drill.generateQuestion(), QString());
        // The level offers intTritone, yet the question must hold intAug4. The general choice has
        // been turned into an interval with a definite spelling, and a caption has to use that
        // name as well.
        QVERIFY(drill.interval1 == I::intAug4 || drill.interval2 == I::intAug4);
        QVERIFY(drill.caption1.contains(intervalName(I::intAug4)) || drill.caption2.contains(intervalName(I::intAug4)));
        QCOMPARE(drill.questionSMF.timeSig(), int(TTimeSigClass::ts44));
        QCOMPARE(drill.questionSMF.tempo(), 90);
        QCOMPARE(callbackCount(drill.questionNotes), 3);
        QCOMPARE(callbackCount(drill.notes1), 2);
        // harmonic: both dyads sound as half notes, both rising
        QCOMPARE(drill.direction1, 0);
        QCOMPARE(drill.direction2, 0);
        QCOMPARE(drill.questionNotes.pitches(), (QList<TPitch>{drill.start1, drill.top1, drill.start2, drill.top2}));
        // In a dyad the first note has duration 0, so that the second starts at the same moment,
        // and the second has duration 2.
        for (const TMidiPlayNote &n : qAsConst(drill.questionNotes))
            if (!n.callBack)
                QVERIFY(n.duration == 0 || n.duration == 2);
    }

    void comparisonSpellsEveryNote()
    {
        TSIntComDrill drill(&intComTopic());
        // All offered intervals in both directions are combined with a second start up to 12
        // semitones away on either side, so spelling is tested from many different notes.
        TSIntComLevel *level = attachLevel<TSIntComDrill, TSIntComLevel>(drill, allTwelve(1) + allTwelve(2));
        level->startNoteSame = false;
        level->startNoteInterval = 12;
        level->eitherUpDown = true;
        seedRandom(2024);
        int respelled = 0;
        for (int i = 0; i < 1000; ++i) {
            QCOMPARE(drill.generateQuestion(), QString());
            QVERIFY(qAbs(drill.start2.midiNote() - drill.start1.midiNote()) <= 12);
            QVERIFY2(spelledAs(drill.start1, drill.top1, drill.interval1, drill.direction1), qPrintable(drill.caption1));
            QVERIFY2(spelledAs(drill.start2, drill.top2, drill.interval2, drill.direction2), qPrintable(drill.caption2));
            QVERIFY(!isDoubleAccidental(drill.start2.noteName));
            for (const TPitch &p : drill.questionNotes.pitches())
                QVERIFY(!p.isNone());
            // Counts questions whose second start differs from the first in any way. The threshold
            // below belongs to this seed and these 1000 questions, so changing either may call for
            // a new number.
            respelled += drill.start2 != drill.start1 ? 1 : 0;
        }
        QVERIFY(respelled > 900);
        // a double-sharp start becomes its plain enharmonic
        QCOMPARE(TSIntComDrill::plainSpelling(TPitch(TNoteNameClass::nnGshsh, 5)), TPitch(TNoteNameClass::nnA, 5));
        // The octave number changes between B and C. Lowering C5 by two semitones gives B flat in
        // octave 4, so the respelling has to change the octave along with the letter.
        QCOMPARE(TSIntComDrill::plainSpelling(TPitch(TNoteNameClass::nnCflfl, 5)), TPitch(TNoteNameClass::nnBfl, 4));
    }

    void comparisonErrors()
    {
        TSIntComDrill drill(&intComTopic());
        attachLevel<TSIntComDrill, TSIntComLevel>(drill, {});
        QCOMPARE(drill.generateQuestion(), QStringLiteral("No intervals to choose from!"));
        TSIntComDrill other(&intComTopic());
        // Two choices are listed, but both are major thirds. Once one has been picked, nothing
        // with a different interval is left for the second.
        attachLevel<TSIntComDrill, TSIntComLevel>(other, {{1, I::intMaj3}, {2, I::intMaj3}});
        QCOMPARE(other.generateQuestion(), QStringLiteral("No second interval to choose from!"));
    }

    // ---- recognition
    void recognitionNeedsAMelodicPair()
    {
        TSIntRecDrill drill(&intRecTopic());
        TSIntRecLevel *level = attachLevel<TSIntRecDrill, TSIntRecLevel>(drill, {{3, I::intMaj3}, {3, I::intPer5}});
        // Both choices are harmonic, so asking for a melody that starts with the interval leaves
        // none that can be used, although the list is not empty.
        level->melody = true;
        level->melodyStart = true;
        QCOMPARE(drill.generateQuestion(), QStringLiteral("TSIntRecDrill::generateQuestion: No intervals to select from."));
        attachLevel<TSIntRecDrill, TSIntRecLevel>(drill, {});
        // attachLevel has set the index back to 0, so the empty level just appended must be
        // selected by hand.
        drill.currentLevel = 1;
        QCOMPARE(drill.generateQuestion(), QStringLiteral("TSIntRecDrill::generateQuestion: No intervals to select from."));
    }

    void recognitionPlayAndDisplay_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("melodic");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("separate");
        // A harmonic unison is expected to be played as two successive notes, since two equal
        // pitches struck together would sound like one. It is still written as a chord, so how it
        // is played and how it is drawn are separate results.
        QTest::newRow("harmonic unison") << 3 << int(I::intUnison) << true << 0 << false;
        QTest::newRow("harmonic fifth") << 3 << int(I::intPer5) << false << 0 << false;
        // This falling third is drawn as two notes, while the falling fourth in the next row is
        // played in succession but drawn as a chord.
        QTest::newRow("descending third") << 2 << int(I::intMin3) << true << 1 << true;
        QTest::newRow("descending fourth") << 2 << int(I::intPer4) << true << 1 << false;
        QTest::newRow("ascending second") << 1 << int(I::intMaj2) << true << 0 << false;
    }
    void recognitionPlayAndDisplay()
    {
        QFETCH(int, group);
        QFETCH(int, interval);
        QFETCH(bool, melodic);
        QFETCH(int, direction);
        QFETCH(bool, separate);
        TSIntRecDrill drill(&intRecTopic());
        // A single choice fixes the interval and the direction, so the seed cannot change the
        // values that the row expects.
        attachLevel<TSIntRecDrill, TSIntRecLevel>(drill, {{group, interval}});
        seedRandom(1);
        QCOMPARE(drill.generateQuestion(), QString());
        QCOMPARE(drill.melodic, melodic);
        QCOMPARE(drill.direction, direction);
        QCOMPARE(drill.intervalNotes.count(), 2);
        QVERIFY(spelledAs(drill.intervalNotes.at(0).pitch(), drill.intervalNotes.at(1).pitch(), interval, direction));
        QCOMPARE(drill.playList.count(), 2);
        // A first note of duration 0 sounds together with the second. With duration 2 it finishes
        // before the second begins.
        QCOMPARE(drill.playList.at(0).duration, melodic ? 2 : 0);
        QCOMPARE(drill.playList.at(1).duration, 2);
        QCOMPARE(drill.shownSeparately, separate);
        QCOMPARE(drill.displayList.at(0).duration, separate ? 1 : 0);
        QCOMPARE(drill.displayList.at(1).duration, 1);
        QCOMPARE(drill.instructions, QStringLiteral("Identify the interval."));
    }

    void recognitionKeysTheSolfegeLadder_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("tonic");
        QTest::addColumn<int>("tonicOctave");
        QTest::addColumn<int>("octaveCount");
        // fixed start E5; movable do takes the first note, fixed do stays on C
        QTest::newRow("movable, up") << 1 << 1 << int(I::intMaj3) << int(TNoteNameClass::nnE) << 5 << 2;
        // E5 down a major third is C5, and the nearest E at or below it is E4, so the ladder
        // starts there.
        QTest::newRow("movable, down a third") << 1 << 2 << int(I::intMaj3) << int(TNoteNameClass::nnE) << 4 << 2;
        // A major tenth below E5 is C4, which E4 no longer covers. The ladder starts at E3 and
        // needs a third octave to take in both notes.
        QTest::newRow("movable, down a tenth") << 1 << 2 << int(I::intMaj10) << int(TNoteNameClass::nnE) << 3 << 3;
        // With fixed do the tonic is C whatever the first note is. C5 is the nearest C at or below
        // E5, the lower note of this rising fifth.
        QTest::newRow("fixed do, up") << 0 << 1 << int(I::intPer5) << int(TNoteNameClass::nnC) << 5 << 2;
    }
    void recognitionKeysTheSolfegeLadder()
    {
        QFETCH(int, style);
        QFETCH(int, group);
        QFETCH(int, interval);
        QFETCH(int, tonic);
        QFETCH(int, tonicOctave);
        QFETCH(int, octaveCount);
        TSIntRecDrill drill(&intRecTopic());
        TSIntRecLevel *level = attachLevel<TSIntRecDrill, TSIntRecLevel>(drill, {{group, interval}});
        level->startNoteRange.startFixed = true;
        level->startNoteRange.startNote = TPitch(TNoteNameClass::nnE, 5);
        // The style has to be set before the question is generated, because generateQuestion works
        // out the tonic, octave and octave count from it and writes them back into these same
        // options.
        drill.drillOptions.solfege.style = style;
        seedRandom(3);
        QCOMPARE(drill.generateQuestion(), QString());
        QCOMPARE(drill.intervalNotes.at(0).pitch(), TPitch(TNoteNameClass::nnE, 5));
        const TSolfegeOptions &ladder = drill.drillOptions.solfege;
        QCOMPARE(int(ladder.tonic), tonic);
        QCOMPARE(ladder.tonicOctave, tonicOctave);
        QCOMPARE(ladder.octaveCount, octaveCount);
        // the ladder names the question's notes
        QCOMPARE(ladder.syllableOfNote(TNoteNameClass::nnE).isEmpty(), false);
    }

    void recognitionJudging_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("playedOffset");   // semitones from the first note; 99 = none
        QTest::addColumn<QString>("text");
        QTest::newRow("right button") << int(I::intPer5) << 99 << "";
        QTest::newRow("wrong button") << int(I::intPer4) << 99
                                      << QStringLiteral("The interval was %1.  You selected %2.")
                                             .arg(intervalName(I::intPer5), intervalName(I::intPer4));
        QTest::newRow("right note") << -1 << 7 << "";
        // 19 semitones is 12 + 7, a perfect twelfth. It is judged as that larger interval and not
        // accepted as a fifth in another octave.
        QTest::newRow("octave too high") << -1 << 19
                                         << QStringLiteral("The interval was %1.  You entered %2.")
                                                .arg(intervalName(I::intPer5), intervalName(I::intPer12));
        // The size is right at 7 semitones but the note lies below the first one, and this gets a
        // message of its own.
        QTest::newRow("wrong direction") << -1 << -7
                                         << QStringLiteral("You entered the correct interval %1, but in the wrong direction.")
                                                .arg(intervalName(I::intPer5));
        QTest::newRow("nothing") << -1 << 99 << "Answer not fully entered.";
    }
    void recognitionJudging()
    {
        QFETCH(int, button);
        QFETCH(int, playedOffset);
        QFETCH(QString, text);
        TSIntRecDrill drill(&intRecTopic());
        attachLevel<TSIntRecDrill, TSIntRecLevel>(drill, {{1, I::intPer5}, {1, I::intPer4}});
        seedRandom(4);
        // The expected texts all speak of a fifth, so questions are drawn until one comes up. A
        // failed QCOMPARE returns from the test, so an error message from the drill cannot keep
        // the loop going.
        do {
            QCOMPARE(drill.generateQuestion(), QString());
        } while (drill.questionInterval != I::intPer5);
        // The value -1 stands for no button pressed, which leaves the played note, if there is
        // one, to be judged.
        drill.chosenInterval = button;
        if (playedOffset != 99) {
            // any spelling of the pitch: flats
            drill.playedNotes.appendNoteByNumber(drill.intervalNotes.at(0).noteNum + playedOffset, 1, 0, false);
        }
        QCOMPARE(drill.isAnswerCorrect(), text);
        // A wrong answer must leave two notes to show, starting on the question's own first note.
        // Right and missing answers are not checked for this.
        if (!text.isEmpty() && text != "Answer not fully entered.") {
            QCOMPARE(drill.answerDisplayList.count(), 2);
            QCOMPARE(drill.answerDisplayList.at(0).pitch(), drill.intervalNotes.at(0).pitch());
        }
        // The note is shown where it was played, 19 semitones up, and not moved into the octave of
        // the right answer.
        if (playedOffset == 19)
            QCOMPARE(drill.answerDisplayList.at(1).noteNum, drill.intervalNotes.at(0).noteNum + 19);
    }

    void recognitionChoicesKeepOfferedOrder()
    {
        TSIntRecDrill drill(&intRecTopic());
        // Six choices are given out of order and with mixed groups, and the minor second appears
        // twice. The answers must come out from smallest to largest with that second listed once,
        // which makes five.
        attachLevel<TSIntRecDrill, TSIntRecLevel>(
            drill, {{2, I::intPer15}, {1, I::intMaj6}, {3, I::intUnison}, {2, I::intMin2}, {1, I::intMin2}, {1, I::intTritone}});
        seedRandom(8);
        QCOMPARE(drill.generateQuestion(), QString());
        const QList<int> expected{I::intUnison, I::intMin2, I::intTritone, I::intMaj6, I::intPer15};
        QCOMPARE(drill.answerIntervals(), expected);
        TDrill::Question question;
        QVERIFY(drill.fillQuestion(question, nullptr));
        QStringList names;
        for (int interval : expected)
            names.append(intervalShortName(interval));
        QCOMPARE(question.answers, names);
        QCOMPARE(question.instructions, drill.instructions);
        QCOMPARE(question.choices.list, names);
        QVERIFY(question.playSMF && question.playSMF->count() > 0);
        TSIntRecAssessor assessor;
        QVERIFY(drill.fillQuestion(question, &assessor));
        QList<TIntervalNameClass::Type> typed;
        for (int interval : expected)
            typed.append(TIntervalNameClass::Type(interval));
        QCOMPARE(assessor.intervalChoices, typed);
        QCOMPARE(assessor.choices, names);
        // The right answer is given as a position in the ordered answer list, not as the
        // interval's own number.
        QCOMPARE(assessor.choice, expected.indexOf(drill.questionInterval));
    }

    // ---- answer reviews
    void comparisonReview()
    {
        TSIntComDrill drill(&intComTopic());
        attachLevel<TSIntComDrill, TSIntComLevel>(drill, {{1, I::intMaj3}, {1, I::intPer5}});
        seedRandom(11);
        QCOMPARE(drill.generateQuestion(), QString());
        drill.givenAnswer = 1 - drill.correctAnswer;
        drill.checkAnswer();
        QVERIFY(!drill.answerCorrect);
        // The page is made without a parent, so the test deletes it at the end. checkAnswer has to
        // come first, as the page shows its result.
        TResultForm *page = drill.createResultWidget(nullptr);
        QVERIFY(page && page->isTwoNotationPage());
        QCOMPARE(labelText(page, "scoreTwoTopCaption"), drill.caption1);
        QCOMPARE(labelText(page, "scoreTwoBottomCaption"), drill.caption2);
        // each interval as one chord, without a time signature
        for (TNotation *n : {page->upperNotation(), page->lowerNotation()}) {
            QCOMPARE(measureShape(n), QList<int>{2});
            QVERIFY(!n->timeSigDraw);
        }
        TMidiPlayNoteList shown;
        page->upperNotation()->partAt(0)->getPlayNotes(shown, 0);
        QCOMPARE(shown.pitches(), (QList<TPitch>{drill.start1, drill.top1}));
        shown.clear();
        page->lowerNotation()->partAt(0)->getPlayNotes(shown, 0);
        QCOMPARE(shown.pitches(), (QList<TPitch>{drill.start2, drill.top2}));
        // the question replay plays the first interval, the own-answer replay the second
        QCOMPARE(replayRig().notesOf(page, "on_btnReplayQuestion_clicked"), numbersOf({drill.start1, drill.top1}));
        QCOMPARE(replayRig().notesOf(page, "on_btnReplayAnswer_clicked"), numbersOf({drill.start2, drill.top2}));
        delete page;
    }

    void recognitionReview_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<int>>("upperShape");
        QTest::addColumn<QList<int>>("lowerShape");   // empty: hidden
        QTest::newRow("descending third, right") << 2 << int(I::intMin3) << int(I::intMin3) << QList<int>{1, 1}
                                                 << QList<int>{};
        QTest::newRow("descending fourth, right") << 2 << int(I::intPer4) << int(I::intPer4) << QList<int>{2}
                                                  << QList<int>{};
        QTest::newRow("descending fourth, said a second") << 2 << int(I::intPer4) << int(I::intMaj2)
                                                          << QList<int>{2} << QList<int>{1, 1};
        // Each notation takes its shape from its own interval: a falling second is drawn as two
        // notes even beside a fourth drawn as a chord, while here both harmonic intervals are
        // chords.
        QTest::newRow("harmonic fifth, said a sixth") << 3 << int(I::intPer5) << int(I::intMaj6) << QList<int>{2}
                                                      << QList<int>{2};
    }
    void recognitionReview()
    {
        QFETCH(int, group);
        QFETCH(int, interval);
        QFETCH(int, answer);
        QFETCH(QList<int>, upperShape);
        QFETCH(QList<int>, lowerShape);
        TSIntRecDrill drill(&intRecTopic());
        attachLevel<TSIntRecDrill, TSIntRecLevel>(drill, {{group, interval}});
        seedRandom(2);
        QCOMPARE(drill.generateQuestion(), QString());
        drill.chosenInterval = answer;
        drill.checkAnswer();
        QCOMPARE(drill.answerCorrect, answer == interval);
        TResultForm *page = drill.createResultWidget(nullptr);
        QVERIFY(page && page->isTwoNotationPage());
        QCOMPARE(measureShape(page->upperNotation()), upperShape);
        QVERIFY(!page->upperNotation()->timeSigDraw);
        QCOMPARE(labelText(page, "scoreTwoTopCaption"),
                 QStringLiteral("Correct answer - %1").arg(intervalName(interval)));
        if (lowerShape.isEmpty()) {
            QVERIFY(!page->lowerNotation()->isVisibleTo(page));
            QCOMPARE(labelText(page, "scoreTwoBottomCaption"), QStringLiteral("(hidden)"));
        } else {
            QVERIFY(page->lowerNotation()->isVisibleTo(page));
            QCOMPARE(measureShape(page->lowerNotation()), lowerShape);
            QCOMPARE(labelText(page, "scoreTwoBottomCaption"),
                     QStringLiteral("Your answer - %1").arg(intervalName(answer)));
            TMidiPlayNoteList shown;
            page->lowerNotation()->partAt(0)->getPlayNotes(shown, 0);
            // value() gives a default pitch when the list is too short, so a missing note fails
            // the comparison instead of reading past the end.
            QCOMPARE(shown.pitches().value(0), drill.intervalNotes.at(0).pitch());
            // The size is compared without its sign, so this line holds for falling and rising
            // answers alike.
            QCOMPARE(qAbs(shown.pitches().value(1).midiNote() - shown.pitches().value(0).midiNote()),
                     intervalSemitones(answer));
            QCOMPARE(replayRig().notesOf(page, "on_btnReplayAnswer_clicked"), numbersOf(shown.pitches()));
        }
        QCOMPARE(replayRig().notesOf(page, "on_btnReplayQuestion_clicked"), numbersOf(drill.intervalNotes.pitches()));
        delete page;
    }

    // A front end reads a topic's assessor through the base's properties.
    void recognitionReviewNamesSolfege_data()
    {
        QTest::addColumn<bool>("solfegeAllowed");
        QTest::newRow("ladder allowed") << true;
        QTest::newRow("no ladder") << false;
    }
    void recognitionReviewNamesSolfege()
    {
        QFETCH(bool, solfegeAllowed);
        TSIntRecDrill drill(&intRecTopic());
        TSIntRecLevel *level = attachLevel<TSIntRecDrill, TSIntRecLevel>(drill, {{1, I::intMaj3}, {1, I::intPer4}});
        level->startNoteRange.startFixed = true;
        level->startNoteRange.startNote = TPitch(TNoteNameClass::nnE, 4);
        level->controllers.solfegeAllowed = solfegeAllowed;
        drill.drillOptions.solfege.style = 1;
        seedRandom(5);
        QCOMPARE(drill.generateQuestion(), QString());
        // A copy, not a reference, because the drill's own options are given another key further
        // down and the expected names must come from the ladder as it was for this question.
        const TSolfegeOptions asked = drill.drillOptions.solfege;
        const int wrong = drill.questionInterval == I::intMaj3 ? int(I::intPer4) : int(I::intMaj3);
        drill.chosenInterval = wrong;
        drill.checkAnswer();
        QVERIFY(!drill.answerCorrect);
        TResultForm *page = drill.createResultWidget(nullptr);
        // the next question keys the drill's ladder anew; the page keeps its copy
        drill.drillOptions.solfege.setKey(TNoteNameClass::nnA, TPitch(TNoteNameClass::nnA, 3), true, 0, 1);
        // Laying out again makes the notations produce their names anew. A page that still read
        // the drill's options would now name the notes from A and fail the checks below.
        page->upperNotation()->relayout();
        page->lowerNotation()->relayout();
        // every shown note is named by its syllable (a chord's names stand in one label)
        auto syllables = [&asked](const QList<TPitch> &pitches) {
            QStringList names;
            for (const TPitch &pitch : pitches)
                names << asked.syllableOfNote(pitch.noteName);
            return names;
        };
        TMidiPlayNoteList answer;
        page->lowerNotation()->partAt(0)->getPlayNotes(answer, 0);
        const QStringList upper = syllables(drill.displayList.pitches());
        const QStringList lower = syllables(answer.pitches());
        QCOMPARE(upper.count(), 2);
        // Without this check, empty or equal syllables could make the label comparison pass while
        // proving nothing.
        QVERIFY(!upper.contains(QString()) && !lower.contains(QString()) && upper.at(0) != upper.at(1));
        for (const auto &shown : {qMakePair(page->upperNotation(), upper), qMakePair(page->lowerNotation(), lower)}) {
            const QStringList labels = namesBelow(shown.first);
            if (!solfegeAllowed) {
                QCOMPARE(labels, QStringList());
                continue;
            }
            // each note named once; a harmonic interval's two names stand apart
            QStringList named;
            // A chord's single label holds both names joined by " - ", and splitting it gives one
            // entry per note. Labels of separate notes pass through whole.
            for (const QString &label : labels)
                named << label.split(QStringLiteral(" - "));
            QStringList expected = shown.second;
            // Both lists are sorted because the order of names within a chord's label is not part
            // of what is tested.
            std::sort(named.begin(), named.end());
            std::sort(expected.begin(), expected.end());
            QCOMPARE(named, expected);
        }
        delete page;
    }

    void assessorsReadThroughTheBase()
    {
        registerIntervalTopics();
        TSIntRecDrill rec(&intRecTopic());
        attachLevel<TSIntRecDrill, TSIntRecLevel>(rec, {{2, I::intMin3}, {2, I::intPer5}});
        rec.topicLevels.first()->levelNum = 202777;
        seedRandom(5);
        QCOMPARE(rec.generateQuestion(), QString());
        TSIntRecAssessor recAssessor;
        TDrill::Question question;
        QVERIFY(rec.fillQuestion(question, &recAssessor));
        // From here on, values are read by name through the base type, so they have to be
        // reachable without knowing the topic's own assessor class.
        TDrillAssessor *base = &recAssessor;
        QCOMPARE(base->readProperty("topicNum").toInt(), 202);
        QCOMPARE(base->readProperty("levelDefNum").toInt(), 202777);
        QCOMPARE(base->readProperty("questionInterval").toInt(), rec.questionInterval);
        QCOMPARE(base->readProperty("questionDirection").toInt(), int(TDirectionClass::dirDown));
        QCOMPARE(base->readProperty("questionNotes").toString(), rec.intervalNotes.toPlayString());
        QVERIFY(base->propertyNames().indexOf(QStringLiteral("questionPlayMelodic"))
                > base->propertyNames().indexOf(QStringLiteral("wordWrap")));

        TSIntComDrill com(&intComTopic());
        attachLevel<TSIntComDrill, TSIntComLevel>(com, {{1, I::intMaj3}, {1, I::intPer5}});
        // No new seed is set, so the random sequence simply runs on. The checks below compare with
        // the drill's own fields and hold for whichever question comes up.
        QCOMPARE(com.generateQuestion(), QString());
        TSIntComAssessor comAssessor;
        QVERIFY(com.fillQuestion(question, &comAssessor));
        base = &comAssessor;
        QCOMPARE(base->readProperty("choice").toInt(), com.correctAnswer);
        QCOMPARE(base->readProperty("choices").toStringList(), com.captions);
        QCOMPARE(base->readProperty("intMessage2").toString(), com.caption2);
        QCOMPARE(question.instructions, com.prompt);
        QCOMPARE(question.choices.list, com.captions);
        // The recording handed out must be a different object from the drill's but hold the same
        // number of events.
        QVERIFY(question.playSMF && question.playSMF.data() != &com.questionSMF);
        QCOMPARE(question.playSMF->count(), com.questionSMF.count());
        // The assessor keeps recordings of its own.
        auto smf = base->readProperty("questionSMFInt1").value<QSharedPointer<TSMF>>();
        QVERIFY(smf && smf.data() != &com.smf1);
        const int events = smf->count();
        QVERIFY(events > 0);
        // A new question and then a cleared smf1 change the drill's recording in two ways. The
        // assessor's event count must stay as it was, which a shared recording would not manage.
        QCOMPARE(com.generateQuestion(), QString());
        com.smf1.clear();
        QCOMPARE(smf->count(), events);
        QCOMPARE(comAssessor.intNotesBoth.isEmpty(), false);
    }
};

// The result pages are widgets and need a running application object, which this macro creates.
// The include after it brings in the meta-object code, needed here because the Q_OBJECT class is
// defined in a source file.
QTEST_MAIN(TestIntervalDrills)
#include "tst_drills.moc"
