/*
 * Checks the harmony generator against the chord, cadence and phrase tables of a database built
 * from the project scripts. initTestCase fills the shared timeSigData() and harData() stores, and
 * the later tests read their vocabularies and sequences from there, so nothing works before it has
 * run. A typical test seeds the random generator, passes a THar_Harmony through configure, calls
 * generate and then inspects the resulting placements, chords or notes. Seeding comes before
 * generate, because the draws are random and a failure must be repeatable.
 */
#include <QElapsedTimer>
#include <QtTest>

#include "core/random.h"
#include "core/taskresult.h"
#include "tests/support/firebirdfixture.h"
#include "theory/harmony.h"
#include "theory/harmonydata.h"
#include "theory/timesig.h"

using T = TTimeSigClass;

namespace {

// Records what the generator writes into a MIDI file.
struct TFakeSmf
{
    int resets = 0;
    // Starts at a value no test expects, so a missing setTimeSig call shows up in the comparison.
    int timeSig = -1;
    QList<QPair<int, int>> tracks; // (track, note count)
    QList<QPair<int, int>> velocity;
    bool sorted = false;
    void reset() { ++resets; }
    void setTimeSig(int ts) { timeSig = ts; }
    // Keeps just the track and the number of notes, which is enough to prove that a track was
    // written even when it is empty.
    int appendNotes(const TMidiPlayNoteList &notes, int, int track, int)
    {
        tracks.append(qMakePair(track, notes.size()));
        return 0;
    }
    void adjustVelocity(int track, int delta) { velocity.append(qMakePair(track, delta)); }
    void sortEvents() { sorted = true; }
};

// Fills the five settings these tests vary and leaves the other fields at their defaults. The
// length counts bars when inBars is true.
THar_Parameters parameters(int length, bool inBars, int cadences, bool voiceLeading, int ts = T::ts44)
{
    THar_Parameters p;
    p.timeSignature = ts;
    p.length = length;
    p.lengthInBars = inBars;
    p.cadences = cadences;
    p.voiceLeading = voiceLeading;
    return p;
}

} // namespace

class TestHarmonyGenerator : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

    // Does the whole setup that generate asks for: parameters, key, vocabulary and cadences. It
    // offers each cadence that harData() lists for the vocabulary, so the generator has the widest
    // choice. Tonality and vocabulary must match: the tests pair 1 (major) with 10038 and 2
    // (minor) with 20038.
    static void configure(THar_Harmony &h, const THar_Parameters &p, int tonality, int vocab)
    {
        h.setParameters(p);
        h.setKey(TKey(tonality, 0, true));
        THar_Vocab *v = harData().vocabByNum(vocab);
        h.setVocab(v);
        QList<int> internal;
        for (const THar_Sequence *s : harData().internalCadencesFor(v))
            internal.append(s->number);
        QList<int> finals;
        for (const THar_Sequence *s : harData().finalCadencesFor(v))
            finals.append(s->number);
        h.setCadences(internal, finals);
    }

private slots:
    void initTestCase()
    {
        // The fixture must create the database before the two readers below can use it. QVERIFY2
        // leaves the function on the first failure, so a later step never runs on a half-built
        // base.
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        TTaskResult result;
        QVERIFY2(timeSigData().readDB(result, fx.database()), qPrintable(result.text()));
        QStringList messages;
        harData().loadHarmonyData(fx.database(), messages);
        // The loader reports its problems through this list, so an empty list is the sign of
        // success.
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    void settingUp()
    {
        THar_Harmony h;
        THar_Log log;
        log.enabled = true;
        // Nothing has been set yet. One call must report the missing time signature, vocabulary
        // and final cadence together, not stop at the first.
        QVERIFY(!h.generate(log));
        QVERIFY(log.messages.contains("Please set a time signature before generating... call setParameters."));
        QVERIFY(log.messages.contains("Please set a vocab before generating... call setVocab."));
        QVERIFY(log.messages.contains("You don't have any final cadences in your cadence list!  Ensure that you're "
                                      "calling setCadence or setCadences before generating"));
        THar_Parameters p = parameters(4, true, 2, false);
        h.setParameters(p);
        h.setVocab(harData().vocabByNum(10001));
        // Gives a final cadence but no internal one. With two cadences wanted, the internal list
        // is now the one thing lacking.
        h.setCadence(0, 1);
        // Emptied so that the message found below can only come from the second call.
        log.messages.clear();
        QVERIFY(!h.generate(log));
        QVERIFY(log.messages.contains("You don't have any internal cadences in your cadence list, and you are wanting "
                                      "more than one cadence!  Ensure that you're calling setCadence or setCadences "
                                      "before generating"));
    }

    void phraseLaying()
    {
        // Phrases are drawn at random, so the layout rules are tried with 20 seeds. Two bars must
        // be filled by a single standalone phrase; three bars need at least two phrases, the first
        // able to start an exercise and the last placed as its end.
        for (quint32 seed = 1; seed <= 20; ++seed) {
            seedRandom(seed);
            THar_Harmony h;
            configure(h, parameters(2, true, 1, false), 1, 10038);
            THar_Log log;
            QVERIFY(h.generate(log));
            QCOMPARE(h.placements().size(), 1);
            QVERIFY(h.placements().first()->phrase->standalone);
            QCOMPARE(h.barCount(), 2);

            // Reuses the same object on purpose: generate has to replace the old placements, and
            // the bar count must go from 2 to 3 rather than add up to 5.
            configure(h, parameters(3, true, 1, false), 1, 10038);
            QVERIFY(h.generate(log));
            QVERIFY(h.placements().size() >= 2);
            QVERIFY(h.placements().first()->phrase->startExercise);
            for (const THar_PhrasePlacement *p : h.placements())
                QVERIFY(!p->phrase->standalone);
            QVERIFY(h.placements().last()->endExercise);
            QCOMPARE(h.barCount(), 3);
        }
    }

    void chord30NeverPrecedesChord2()
    {
        // Counts how often chord 30 has a successor. Without the minimum checked at the end, the
        // test would also pass if chord 30 never turned up.
        int pairs = 0;
        for (quint32 seed = 1; seed <= 500; ++seed) {
            seedRandom(seed);
            THar_Harmony h;
            // Odd seeds use the minor key with 20038, even seeds the major key with 10038, so both
            // vocabularies are covered by 250 runs each.
            configure(h, parameters(8, true, 2, false), 1 + seed % 2, seed % 2 ? 20038 : 10038);
            THar_Log log;
            QVERIFY(h.generate(log));
            const QList<THar_ChordSlot *> &progression = h.chords();
            for (int i = 1; i < progression.size(); ++i) {
                QVERIFY(progression.at(i)->chord);
                if (progression.at(i - 1)->chord->number == 30) {
                    ++pairs;
                    QVERIFY(progression.at(i)->chord->number != 2);
                }
            }
        }
        QVERIFY(pairs > 20);
    }

    void equivalentChordAnswers()
    {
        // Answers with the equivalent chord wherever one exists. In minor such an answer is
        // accepted, in major it is an error. With 3 swapped chords, chordErrors gives 3 in major
        // and 0 in minor.
        for (int tonality : {1, 2}) {
            seedRandom(5);
            THar_Harmony h;
            configure(h, parameters(4, true, 1, false), tonality, tonality == 1 ? 10038 : 20038);
            THar_Log log;
            QVERIFY(h.generate(log));
            QList<int> answers;
            int swapped = 0;
            for (const THar_ChordSlot *s : h.chords()) {
                const int eq = s->chord->equivalentChord;
                answers.append(eq ? eq : s->chord->number);
                swapped += eq ? 1 : 0;
            }
            // At least one chord must have an equivalent, otherwise the comparison below would
            // prove nothing.
            QVERIFY(swapped > 0);
            QCOMPARE(h.chordErrors(answers), tonality == 1 ? swapped : 0);
            // An answer beyond the end of the progression adds exactly one error, whatever chord
            // it names.
            answers.append(1);
            QCOMPARE(h.chordErrors(answers), (tonality == 1 ? swapped : 0) + 1);
        }
    }

    void withoutVoiceLeading()
    {
        seedRandom(3);
        THar_Harmony h;
        configure(h, parameters(4, true, 1, false), 1, 10038);
        THar_Log log;
        QVERIFY(h.generate(log));
        TMidiPlayNoteList notes;
        h.voiceNotes(notes, 3);
        // Without voice leading there are no pitches to hand out, so the list stays empty.
        QVERIFY(notes.isEmpty());
        TFakeSmf smf;
        h.writeToSmf(smf, 10);
        QCOMPARE(smf.resets, 1);
        QCOMPARE(smf.timeSig, int(T::ts44));
        // The four tracks are still written, each with 0 notes, and the velocity change of 10 goes
        // to track 1 alone.
        QCOMPARE(smf.tracks, (QList<QPair<int, int>>{{1, 0}, {2, 0}, {3, 0}, {4, 0}}));
        QCOMPARE(smf.velocity, (QList<QPair<int, int>>{{1, 10}}));
        QVERIFY(smf.sorted);

        // Changing the parameter is not enough: generate must run again to voice the chords. Key,
        // vocabulary and cadences are kept from configure.
        THar_Parameters p = parameters(4, true, 1, true);
        h.setParameters(p);
        QVERIFY(h.generate(log));
        h.voiceNotes(notes, 0);
        // Each chord gives one note per voice, and the notes the harmony hands out must count as a
        // faultless answer when they are passed back to it.
        QCOMPARE(notes.size(), h.chords().size());
        QCOMPARE(notes.first().noteNum, h.chords().first()->voices[0].midi);
        QCOMPARE(h.voiceErrors(0, notes, false), 0);
    }

    void phraseCounts_data()
    {
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("count");
        // The expected count is half the number of bars, rounded down: 3 bars give 1 phrase, 7
        // give 3 and 8 give 4. The list starts at 3 bars, hence the index bars - 3.
        const QList<int> counts{1, 2, 2, 3, 3, 4};
        for (int bars = 3; bars <= 8; ++bars)
            QTest::newRow(qPrintable(QString::number(bars))) << bars << counts.at(bars - 3);
    }

    void phraseCounts()
    {
        QFETCH(int, bars);
        QFETCH(int, count);
        QCOMPARE(phraseCountForLength(bars, true), count);
        // When the second argument is false, the length no longer matters and there is one phrase.
        QCOMPARE(phraseCountForLength(bars, false), 1);
    }

    // Draws that cannot succeed end with a message instead of running forever.
    void boundedFailures()
    {
        QElapsedTimer timer;
        timer.start();
        THar_Harmony h;
        h.setParameters(parameters(4, true, 1, false));
        THar_Vocab vocab;
        vocab.major = true;
        for (int n : {4, 5, 10})
            vocab.chords.append(harData().chordsByNumber.value(n));
        h.setVocab(&vocab);
        // Set directly, so that sequence 9 is the one final cadence on offer. Together with the
        // three chords above it leaves no possible first chord.
        h.m_finalCadences = {harData().sequenceByNum(9)};
        THar_Log log;
        QVERIFY(!h.generate(log));
        QVERIFY(log.messages.contains("Unable to choose a first chord from the vocabulary."));
        QVERIFY(timer.elapsed() < 1000);

        timer.restart();
        // Goes back to a full vocabulary, so that chord choice is no longer the obstacle. Three
        // cadences in three bars cannot be laid, which has to end in the second message.
        configure(h, parameters(3, true, 3, false), 1, 10038);
        log.messages.clear();
        QVERIFY(!h.generate(log));
        QVERIFY(log.messages.contains("Unable to lay phrases for length 3."));
        QVERIFY(timer.elapsed() < 1000);
    }

    void positions()
    {
        seedRandom(11);
        THar_Harmony h;
        configure(h, parameters(4, true, 1, false), 1, 10038);
        THar_Log log;
        QVERIFY(h.generate(log));
        THar_Position p = h.firstPosition();
        QCOMPARE(p.bar, 1);
        QCOMPARE(p.chord, 1);
        // Stepping back from the first chord gives an invalid position, just as stepping past the
        // last one does. The loop below relies on the latter to stop.
        QVERIFY(!h.previousPosition(p).isValid());
        int count = 0;
        THar_Position last;
        for (; p.isValid(); p = h.nextPosition(p)) {
            QCOMPARE(h.chordAt(p), h.chords().at(count));
            ++count;
            // Keeps the last valid position, since p itself is invalid once the loop is over.
            last = p;
        }
        QCOMPARE(count, h.chords().size());
        QCOMPARE(last.bar, 4);
        // Bars count from 1, so bar 0 holds no chord and yields null.
        QVERIFY(h.chordAt(THar_Position{0, 1}) == nullptr);
        QVERIFY(h.previousPosition(THar_Position{2, 1}).bar == 1);
        QVERIFY(h.progressionText(THar_LabelStyle(), true).startsWith("|    "));
    }
};

// Runs the slots without a GUI application. The moc include below is needed because the Q_OBJECT
// class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestHarmonyGenerator)
#include "tst_harmonygenerator.moc"
