/*
 * Checks a rhythm generator and the tables it draws on, using a database built from the project's
 * scripts. The set-up slot fills process-wide tables of time signatures, rhythm fragments and
 * styles, and the later tests read them, so it has to succeed first. A typical test sets the time
 * signature, bar count and allowed durations, seeds the random source, calls generate(), then
 * inspects the notes in bars and the fragments picked for them in barChoices. Other tests call the
 * collecting and listing methods directly and look at candidates. Random behaviour is covered by
 * looping over fixed seeds, so a failing seed can be run again.
 */
#include <QBuffer>
#include <QtTest>

#include "core/random.h"
#include "core/taskresult.h"
#include "theory/playnote.h"
#include "sound/midi/smf.h"
#include "tests/support/firebirdfixture.h"
#include "theory/key.h"
#include "theory/rhythmfragment.h"
#include "theory/rhythmgenerator.h"
#include "sound/midi/rhythmsmf.h"
#include "theory/timesig.h"

using T = TTimeSigClass;

namespace {
// Builds the least restrictive choice of note values: 6 codes, each plain and dotted, each as note
// and as rest, which makes 6 x 2 x 2 = 24 entries. Tests pass it as allowedDurations when the note
// values are not what they are testing.
QList<TDuration> everyDuration()
{
    QList<TDuration> list;
    for (int code : {1, 2, 4, 8, 16, 32})
        for (int dots : {0, 1})
            for (bool rest : {false, true})
                list.append(TDuration(code, dots, rest));
    return list;
}

// Looks a fragment up by its rhythm text, so tests need not hard-code numbers from the database.
// The scan is linear and the first match wins. A text that is not in the table gives -1, which
// callers can test for before using the result as a selection.
int fragmentNumber(const QString &rhythm)
{
    for (int i = 0; i < rhythmFragments().count(); ++i)
        if (rhythmFragments().fragmentAt(i)->rhythm == rhythm)
            return rhythmFragments().fragmentAt(i)->number;
    return -1;
}

QList<TDuration> barDurations(const TMel_Bar *bar)
{
    QList<TDuration> list;
    for (const TMel_Note *n : *bar) {
        TDuration d = n->duration;
        d.tupletPosition = TDuration::npNone;
        list.append(d);
    }
    return list;
}

// Two bars match when they have equally many notes and each pair agrees under equalsWithRest. The
// counts are compared first because b is indexed with a's positions.
bool sameDurations(const TMel_Bar *a, const TMel_Bar *b)
{
    if (a->count() != b->count())
        return false;
    for (int i = 0; i < a->count(); ++i)
        if (!a->at(i)->duration.equalsWithRest(b->at(i)->duration))
            return false;
    return true;
}
} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase before the rest, and a
// slot ending in _data supplies the rows for the slot of the same name. The fixture is a member,
// so its database lives as long as the test object.
class TestRhythmGenerator : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

private slots:
    // The order matters: the database must exist before anything is read from it. A failing
    // QVERIFY2 leaves the function at once, so later loads are not tried, and Qt Test then skips
    // the remaining tests instead of running them on half-filled tables.
    void initTestCase()
    {
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        TTaskResult result;
        QVERIFY2(timeSigData().readDB(result, fx.database()), qPrintable(result.text()));
        QVERIFY2(rhythmFragments().load(result, fx.database()), qPrintable(result.text()));
        QVERIFY2(TRhythmStyleData::instance().load(result, fx.database()), qPrintable(result.text()));
    }

    void suppliedFragmentsAndStylesLoad()
    {
        // Joining the skipped entries into the failure message shows which fragments were refused,
        // not merely that some were.
        QVERIFY2(rhythmFragments().skipped.isEmpty(), qPrintable(rhythmFragments().skipped.join('\n')));
        QVERIFY(rhythmFragments().count() > 50);
        const TRhythmStyleData &styles = TRhythmStyleData::instance();
        QCOMPARE(styles.ignoredRows, 0);
        for (int slot = 0; slot < TRhythmStyleData::STYLE_COUNT; ++slot) {
            QVERIFY2(!styles.styles[slot].files.isEmpty(), qPrintable(styles.styleName(slot)));
            const TRhythmStyleFile *file = styles.randomStyleFile(slot);
            QVERIFY(file);
            TSMF smf;
            // Success is an empty string, so comparing with QString() makes QCOMPARE print the
            // loader's own error text when a style file cannot be read.
            QCOMPARE(smf.loadFromBlob(file->midiFile), QString());
            QVERIFY2(smf.count() > 4, qPrintable(file->fileName));
            // Drums on channel 10, with bass (2) and chords (3) where the style lives in them.
            int drums = 0;
            for (const TMidiEvent &e : smf.events)
                if (e.type == metNoteOn) {
                    QVERIFY2(e.channel() == 10 || e.channel() == 2 || e.channel() == 3, qPrintable(file->fileName));
                    drums += e.channel() == 10 ? 1 : 0;
                }
            QVERIFY2(drums > 0, qPrintable(file->fileName));
        }
        QCOMPARE(styles.styleName(8), QStringLiteral("Swing"));
        QVERIFY(!styles.randomStyleFile(17));
        // sorted by onsets, then lengths, then number
        for (int i = 1; i < rhythmFragments().count(); ++i) {
            const TRhythmFragment *a = rhythmFragments().fragmentAt(i - 1);
            const TRhythmFragment *b = rhythmFragments().fragmentAt(i);
            // Comparing the sizes first keeps the index k valid for both note lists. When onsets
            // and tick lengths all agree, only the number is left to order the pair, and the
            // strict comparison also rejects two neighbours with the same number.
            if (a->onsets == b->onsets && a->notes.size() == b->notes.size()) {
                bool sameLengths = true;
                for (int k = 0; k < a->notes.size(); ++k)
                    sameLengths = sameLengths && a->notes.at(k).actualTicks() == b->notes.at(k).actualTicks();
                if (sameLengths)
                    QVERIFY(a->number < b->number);
            }
        }
    }

    void emptyStyleSlots()
    {
        // A fresh local object is used because the shared instance was filled during set-up.
        // Without a load there are no files to pick, yet the style names are still available.
        TRhythmStyleData data;
        QCOMPARE(data.count(), 0);
        QVERIFY(!data.randomStyleFile(3));
        QCOMPARE(data.styleName(0), QStringLiteral("Rock (ballad 12/8)"));
    }

    void fragmentFields_data()
    {
        QTest::addColumn<QString>("rhythm");
        QTest::addColumn<QList<int>>("onsets");
        QTest::addColumn<QList<int>>("noteLengths");
        QTest::addColumn<int>("noteCount");
        QTest::addColumn<bool>("hasRest");
        QTest::addColumn<bool>("tuplet");
        QTest::addColumn<bool>("uniform");
        QTest::addColumn<bool>("dotted");
        // Onsets hold the running end position of the notes in ticks, with a crotchet at 256: "C."
        // ends at 384 and "Q" at 384 + 128 = 512. Note lengths are listed once each in ascending
        // order, hence 128 before 384 although the longer note comes first.
        QTest::newRow("dotted pair") << "C.Q" << QList<int>{384, 512} << QList<int>{128, 384} << 2 << false << false << false << true;
        QTest::newRow("quavers") << "QQQQ" << QList<int>{128, 256, 384, 512} << QList<int>{128} << 4 << false << false << true << false;
        // The three notes share 256 ticks, and 256 / 3 is cut down to 85. Only the end of the
        // whole group is recorded as an onset, so the inexact inner positions 85 and 170 do not
        // appear.
        QTest::newRow("triplet is one onset") << "TTT" << QList<int>{256} << QList<int>{85} << 3 << false << true << true << false;
        QTest::newRow("triplet then crotchet") << "TTTC" << QList<int>{256, 512} << QList<int>{85, 256} << 4 << false << true << false << false;
        // A rest counts as a note in noteCount and has an onset, but mixing it with a sounding
        // note makes the fragment non-uniform even though both last 128 ticks.
        QTest::newRow("rest first") << "qQ" << QList<int>{128, 256} << QList<int>{128} << 2 << true << false << false << false;
        // A lone rest contributes no note length, so that list is empty while noteCount is 1 and
        // uniform still holds.
        QTest::newRow("only a rest") << "c" << QList<int>{256} << QList<int>{} << 1 << true << false << true << false;
    }

    void fragmentFields()
    {
        QFETCH(QString, rhythm);
        TRhythmFragment f;
        QVERIFY(f.setRhythm(rhythm));
        QTEST(f.onsets, "onsets");
        QTEST(f.noteLengths, "noteLengths");
        QTEST(f.noteCount, "noteCount");
        QTEST(f.hasRest, "hasRest");
        QTEST(f.tuplet, "tuplet");
        QTEST(f.uniform, "uniform");
        QTEST(f.dotted, "dotted");
    }

    void unreadableFragmentTextIsRejected()
    {
        TRhythmFragment f;
        // One unreadable character is enough to refuse the whole text, even with readable letters
        // on both sides; empty text is refused too.
        QVERIFY(!f.setRhythm(QStringLiteral("C?Q")));
        QVERIFY(!f.setRhythm(QString()));
    }

    void lengthSixNeedsNoteAtMiddle()
    {
        // the supplied "M." spans 6 quavers without a note at the middle
        TRhythmGenerator g;
        // Lengths count quavers here, so a candidate of length 6 fills the bar and the 3,3
        // grouping puts its middle at 3 x 128 = 384 ticks. "M." has its single onset at 768 and
        // must therefore not be chosen.
        g.timeSig = T::ts68;
        g.grouping = QStringLiteral("3,3");
        g.numBars = 4;
        g.allowedDurations = everyDuration();
        bool sawSix = false;
        for (quint32 seed = 1; seed <= 150; ++seed) {
            seedRandom(seed);
            QVERIFY2(g.generate(), qPrintable(g.log));
            for (const TRhythmCandidateList &bar : g.barChoices)
                for (const TRhythmCandidate *c : bar)
                    if (c->length == 6) {
                        sawSix = true;
                        QVERIFY2(c->fragment->onsets.contains(384), qPrintable(c->fragment->rhythm));
                    }
        }
        // Guards against an empty pass: if no seed ever produced a length of 6, the check inside
        // the loop would have proved nothing.
        QVERIFY(sawSix);
        // Rebuilds the candidate list without generating. "M." must still be in it, which shows
        // that the rule about the middle acts when fragments are chosen for a bar, not when they
        // are listed.
        g.setTimeSig(true);
        bool dottedMinimListed = false;
        for (const TRhythmCandidate *c : g.candidates)
            dottedMinimListed = dottedMinimListed || c->fragment->rhythm == QLatin1String("M.");
        QVERIFY(dottedMinimListed);
    }

    void groupsAfterFirstFragmentNeverOpenWithRest()
    {
        TRhythmGenerator g;
        g.timeSig = T::ts44;
        g.numBars = 4;
        g.allowedDurations = everyDuration();
        for (quint32 seed = 1; seed <= 100; ++seed) {
            seedRandom(seed);
            QVERIFY2(g.generate(), qPrintable(g.log));
            for (const TRhythmCandidateList &bar : g.barChoices) {
                int filled = 0;
                for (const TRhythmCandidate *c : bar) {
                    // filled is the start of the candidate in crotchets, and an odd start lies
                    // inside a group of two. With lengths 1, 1, 2 the starts are 0, 1 and 2, so
                    // only the second candidate is barred from opening with a rest.
                    if (filled % 2 != 0)
                        QVERIFY2(!c->fragment->startsWithRest(), qPrintable(g.barText()));
                    filled += c->length;
                }
                QCOMPARE(filled, 4);
            }
        }
    }

    void tupletBarsRequired_data()
    {
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("atLeast");
        // The minimum is half the number of bars, rounded down: 4 / 2 = 2, 3 / 2 = 1 and 7 / 2 =
        // 3.
        QTest::newRow("4 bars") << 4 << 2;
        QTest::newRow("3 bars") << 3 << 1;
        QTest::newRow("7 bars") << 7 << 3;
    }

    void tupletBarsRequired()
    {
        QFETCH(int, bars);
        QFETCH(int, atLeast);
        TRhythmGenerator g;
        g.timeSig = T::ts44;
        g.numBars = bars;
        g.allowedDurations = everyDuration();
        g.tupletFragments = {fragmentNumber(QStringLiteral("TTT")), fragmentNumber(QStringLiteral("KKK"))};
        // A renamed or removed fragment would put -1 in the selection, so this stops the test here
        // instead of letting it fail later for a less obvious reason.
        QVERIFY(!g.tupletFragments.contains(-1));
        for (quint32 seed = 1; seed <= 50; ++seed) {
            seedRandom(seed);
            QVERIFY2(g.generate(), qPrintable(g.log));
            int withTuplet = 0;
            for (int b = 0; b < g.bars.count(); ++b)
                withTuplet += g.barHasTuplet(b) ? 1 : 0;
            QVERIFY(withTuplet >= atLeast);
        }
    }

    void syncopationOff()
    {
        // The syncopation flag is left untouched for the first hundred seeds, so this part also
        // relies on its default being off.
        TRhythmGenerator g;
        g.timeSig = T::ts44;
        g.numBars = 4;
        g.allowedDurations = everyDuration();
        for (quint32 seed = 1; seed <= 100; ++seed) {
            seedRandom(seed);
            QVERIFY(g.generate());
            for (const TRhythmCandidateList &bar : g.barChoices)
                for (const TRhythmCandidate *c : bar)
                    QVERIFY2(!c->fragment->syncopated, qPrintable(c->fragment->rhythm));
        }
        g.syncopation = true;
        bool sawSyncopation = false;
        // With the flag on, syncopation is permitted but not required in each result, so a single
        // syncopated fragment across the seeds is enough and the loop stops there.
        for (quint32 seed = 1; seed <= 100 && !sawSyncopation; ++seed) {
            seedRandom(seed);
            QVERIFY(g.generate());
            for (const TRhythmCandidateList &bar : g.barChoices)
                for (const TRhythmCandidate *c : bar)
                    sawSyncopation = sawSyncopation || c->fragment->syncopated;
        }
        QVERIFY(sawSyncopation);
    }

    void seededRhythmRepeats()
    {
        TRhythmGenerator a, b;
        for (TRhythmGenerator *g : {&a, &b}) {
            g->timeSig = T::ts34;
            g->numBars = 4;
            g->allowedDurations = everyDuration();
            // Seeding has to happen inside the loop. If it were done once before it, the second
            // generator would carry on from where the first left the random sequence, and the two
            // rhythms could differ.
            seedRandom(77);
            QVERIFY(g->generate());
        }
        QCOMPARE(a.barText(), b.barText());
    }

    void simpleColumnsIn64()
    {
        TRhythmGenerator g;
        g.timeSig = T::ts64;
        g.allowedDurations = everyDuration();
        // Fills candidates from the time signature and allowed durations without generating any
        // bars. Checking that the list is not empty keeps the loop below from passing on nothing.
        g.setTimeSig(true);
        QVERIFY(!g.candidates.isEmpty());
        for (const TRhythmCandidate *c : g.candidates)
            QCOMPARE(c->length, c->fragment->lengths[1]);
    }

    void failuresAreBoundedAndLogged()
    {
        // whole notes cannot fill 4/4 grouped 2,2: every attempt fails
        TRhythmGenerator g;
        // One generator goes through all four cases, each changing only what it needs, and the log
        // is matched by its ending. In this first case generate() gives up after 10 logged tries
        // and leaves no bars behind.
        g.timeSig = T::ts44;
        g.numBars = 2;
        g.allowedDurations = {TDuration(1)};
        seedRandom(3);
        QVERIFY(!g.generate());
        QCOMPARE(g.log.count(QStringLiteral("\ntries ")), 10);
        QVERIFY(g.log.endsWith(QStringLiteral("\nCould not generate a rhythm - sorry!")));
        QVERIFY(g.bars.isEmpty());

        g.allowedDurations.clear();
        QVERIFY(!g.generate());
        QVERIFY(g.log.endsWith(QStringLiteral("\nCouldn't find any rhythm fragments for the rhythm values specified.")));

        g.allowedDurations = everyDuration();
        // The groups add up to 6 while a 4/4 bar has 4 beats, so the grouping is refused before
        // any bar is built.
        g.grouping = QStringLiteral("3,3");
        QVERIFY(!g.generate());
        QVERIFY(g.log.endsWith(QStringLiteral("\nCouldn't parse the beat grouping.")));

        // Clearing the text goes back to the grouping the time signature implies; leaving "3,3" in
        // place would keep the earlier error alive. Asking for zero bars then counts as success
        // with an empty result.
        g.grouping.clear();
        g.numBars = 0;
        QVERIFY(g.generate());
        QVERIFY(g.bars.isEmpty());
    }

    void beatType32HasNoFragments()
    {
        // Adds a temporary 4/32 entry to the shared time signature table, because generate() looks
        // the signature up there. update() is called once the beat fields are set and before the
        // entry is inserted.
        auto *item = new TTimeSigItem;
        item->timeSig = T::tsMixed;
        item->beatCount = 4;
        item->beatType = 32;
        item->timeSigNum = int(T::tsMixed);
        item->update();
        timeSigData().timeSigItems.insert(int(T::tsMixed), item);
        TRhythmGenerator g;
        g.timeSig = T::tsMixed;
        g.allowedDurations = everyDuration();
        QElapsedTimer timer;
        timer.start();
        // The result is stored and checked only after the entry has been taken out and deleted. A
        // failing QVERIFY returns immediately, so checking here would leave the temporary entry in
        // the table for later tests.
        const bool ok = g.generate();
        delete timeSigData().timeSigItems.take(int(T::tsMixed));
        QVERIFY(!ok);
        QVERIFY(g.log.contains(QStringLiteral("Couldn't find any rhythm fragments for the rhythm values specified.")));
        QVERIFY(timer.elapsed() < 2000);
    }

    void everyCommonTimeSignatureGenerates_data()
    {
        QTest::addColumn<int>("timeSig");
        // Row names come from the loaded time signature table, which works because Qt Test calls
        // data functions after initTestCase.
        for (int ts : {T::ts22, T::ts32, T::ts24, T::ts34, T::ts44, T::ts54, T::ts64, T::ts38, T::ts68, T::ts98,
                       T::ts128, T::ts28, T::ts48, T::ts316, T::ts616})
            QTest::newRow(qPrintable(timeSigData().timeSigName(ts))) << ts;
    }

    void everyCommonTimeSignatureGenerates()
    {
        QFETCH(int, timeSig);
        TRhythmGenerator g;
        g.timeSig = TTimeSig(timeSig);
        g.numBars = 4;
        g.syncopation = true;
        g.allowedDurations = everyDuration();
        QElapsedTimer timer;
        timer.start();
        for (quint32 seed = 1; seed <= 200; ++seed) {
            seedRandom(seed);
            QVERIFY2(g.generate(), qPrintable(g.log));
            const int barTicks = timeSigData().timeSigItem(timeSig).barTicks;
            for (const TMel_Bar *bar : g.bars) {
                int sum = 0;
                // The last onset is the end of the fragment, so it gives the exact length. Adding
                // up note ticks would not do: "TTT" gives 3 x 85 = 255 instead of 256. The isEmpty
                // test protects last(), and indexOf pairs each bar with its own list of choices.
                for (const TRhythmCandidate *c : g.barChoices.at(g.bars.indexOf(bar)))
                    sum += c->fragment->onsets.isEmpty() ? 0 : c->fragment->onsets.last();
                QCOMPARE(sum, barTicks);
            }
        }
        // The limit covers all 200 seeds of one time signature, not a single generate() call.
        QVERIFY(timer.elapsed() < 10000);
    }

    void percussiveAndMelodicOutput()
    {
        TRhythmGenerator g;
        g.timeSig = T::ts44;
        g.numBars = 4;
        g.allowedDurations = everyDuration();
        bool sawRest = false;
        // Stops at the first rhythm that contains a rest, leaving that rhythm in g, so the
        // comparisons below meet both rests and sounding notes.
        for (quint32 seed = 1; seed <= 40 && !sawRest; ++seed) {
            seedRandom(seed);
            QVERIFY(g.generate());
            for (const TMel_Bar *bar : g.bars)
                for (const TMel_Note *n : *bar)
                    sawRest = sawRest || n->isRest();
        }
        QVERIFY(sawRest);
        TMidiPlayNoteList drums;
        g.appendPlayNotes(drums, 60);
        int index = 0;
        for (const TMel_Bar *bar : g.bars)
            for (const TMel_Note *n : *bar) {
                // Play notes follow the notes bar by bar, one for one and rests included, so a
                // single running index walks both. The final comparison of index with the list
                // size catches extra entries at the end.
                const TMidiPlayNote &p = drums.at(index++);
                QCOMPARE(p.rest, n->isRest());
                QVERIFY(p.duration == n->duration.duration && p.dotted == n->duration.dotted);
                if (n->isRest()) {
                    QCOMPARE(p.noteName, TNoteNameClass::nnNone);
                } else {
                    QCOMPARE(p.noteNum, 60);
                    QCOMPARE(p.channel, 10);
                    QCOMPARE(p.noteName, TNoteNameClass::nnC);
                }
            }
        QCOMPARE(index, drums.size());

        // melodic: the pitches given to the rhythm
        TMidiPlayNoteList pitches;
        // Supplies one pitch per play note, rests included, so the rhythm cannot run out of
        // pitches. E in octave 5 is note 64, four semitones above the 60 used for C.
        for (int i = 0; i < drums.size(); ++i)
            pitches.appendNote(TPitch(TNoteNameClass::nnE, 5), 4);
        g.copyPitches(pitches);
        TMidiPlayNoteList melodic;
        // With 0 in place of a note number, the copied pitches are used and the notes go to
        // channel 1 instead of the drum channel 10.
        g.appendPlayNotes(melodic, 0);
        for (const TMidiPlayNote &p : melodic)
            if (!p.rest) {
                QCOMPARE(p.channel, 1);
                QCOMPARE(p.noteName, TNoteNameClass::nnE);
                QCOMPARE(p.noteNum, 64);
            }

        // written and read back by the project's reader
        TSMF smf;
        g.writeToSmf(smf, true, true, 60, 76, 77);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(smf.writeTo(&buffer));
        TSMF back;
        QCOMPARE(back.loadFromBlob(bytes), QString());
        int sounding = 0;
        for (const TMidiPlayNote &p : drums)
            sounding += p.rest ? 0 : 1;
        int read = 0;
        // In MIDI a note-on with velocity 0 acts as a note-off, so only a positive second data
        // byte counts as a sounding note. Limiting the count to track 1 keeps notes on other
        // tracks out of the comparison with the rhythm.
        for (const TMidiEvent &e : back.events)
            if (e.type == metNoteOn && e.data2() > 0 && e.trackNumber == 1) {
                QCOMPARE(e.data1(), 60);
                ++read;
            }
        QCOMPARE(read, sounding);
    }

    void alterBarsChangesEveryBarOnce()
    {
        TRhythmGenerator g;
        g.timeSig = T::ts44;
        g.numBars = 3;
        g.allowedDurations = everyDuration();
        for (quint32 seed = 1; seed <= 30; ++seed) {
            seedRandom(seed);
            QVERIFY(g.generate());
            QList<QList<TDuration>> before;
            TMel_BarList copy;
            for (const TMel_Bar *bar : g.bars) {
                // Copies each note rather than the pointers, so the comparison after alterBars
                // does not depend on objects that call may change or replace.
                auto *c = new TMel_Bar;
                for (const TMel_Note *n : *bar)
                    c->add(new TMel_Note(*n));
                copy.add(c);
            }
            // Asks for 10 alterations of a rhythm with 3 bars. The bar count must stay at 3 and
            // each bar must end up different from its copy, so surplus requests may not turn a bar
            // back into what it was.
            g.alterBars(10);
            QCOMPARE(g.bars.count(), 3);
            for (int b = 0; b < 3; ++b) {
                QVERIFY2(!sameDurations(copy.at(b), g.bars.at(b)), qPrintable(g.barText()));
                int filled = 0;
                for (const TRhythmCandidate *c : g.barChoices.at(b))
                    filled += c->length;
                QCOMPARE(filled, 4);
                int ticks = 0;
                for (const TMel_Note *n : *g.bars.at(b))
                    ticks += n->duration.actualTicks();
                // A full bar is 4 x 256 = 1024 ticks. The margin of 2 allows for rounding in
                // tuplets, where a "TTT" adds up to 255 and two of them leave the bar at 1022.
                QVERIFY(qAbs(ticks - 1024) <= 2);
            }
        }
    }

    void substituteKeepsPitches()
    {
        // "CC" replaced by a substitute: sounding notes keep the pitches in order
        TRhythmGenerator g;
        g.timeSig = T::ts24;
        g.numBars = 1;
        g.useSpecificFragments = true;
        // These fragments last two, one and one crotchets, so a 2/4 bar holds at most four notes,
        // as "QQQQ" or as "QQ" twice. The four pitches supplied below are therefore enough for the
        // original rhythm.
        g.specificFragments = {fragmentNumber(QStringLiteral("QQQQ")), fragmentNumber(QStringLiteral("C")),
                               fragmentNumber(QStringLiteral("QQ"))};
        g.allowedDurations = everyDuration();
        seedRandom(5);
        QVERIFY(g.generate());
        TMidiPlayNoteList pitches;
        const QList<TNoteName> names = {TNoteNameClass::nnD, TNoteNameClass::nnE, TNoteNameClass::nnF, TNoteNameClass::nnG};
        for (TNoteName n : names)
            pitches.appendNote(TPitch(n, 5), 8);
        g.copyPitches(pitches);
        g.alterBars(1);
        TMidiPlayNoteList after;
        g.appendPlayNotes(after, 0);
        // The test is for membership: each name found after the substitution must be one of the
        // four supplied. On failure the message lists the pitches that came out.
        for (const TMidiPlayNote &p : after)
            QVERIFY2(names.contains(p.noteName), qPrintable(after.describePitches()));
    }

    void fragmentCollection()
    {
        TRhythmGenerator g;
        g.timeSig = T::ts44;
        g.allowedDurations = {TDuration(4), TDuration(8), TDuration(4, 1)};
        g.tupletFragments = {60};
        g.specificFragments = {12};
        g.useSpecificFragments = true;
        // Captures g by reference, so each call reads the candidates as they stand after the
        // latest collection. Sorting makes the exact comparison below independent of the order in
        // which fragments were collected.
        auto numbers = [&g]() {
            QList<int> out;
            for (const TRhythmCandidate *c : g.candidates)
                out.append(c->fragment->number);
            std::sort(out.begin(), out.end());
            return out;
        };
        // without tuplets: plain fragments the allowed notes play, whatever the specific list
        g.collectFragments(false);
        QList<int> plain = numbers();
        QVERIFY(plain.contains(4) && plain.contains(22) && plain.contains(11) && plain.contains(26));
        QVERIFY(!plain.contains(60) && !plain.contains(12) && !plain.contains(5));
        QVERIFY(!plain.contains(24));   // syncopated
        QVERIFY(g.tupletCandidates.isEmpty());
        // with tuplets: the chosen tuplets and the specific fragments
        g.collectFragments(true);
        // An exact match also shows that collecting starts afresh: the plain fragments from the
        // previous call, such as 4 and 22, are gone. With the specific list in use, only it and
        // the chosen tuplet remain.
        QCOMPARE(numbers(), (QList<int>{12, 60}));
        QCOMPARE(g.tupletCandidates.size(), 1);
        g.useSpecificFragments = false;
        g.syncopation = true;
        g.collectFragments(true);
        plain = numbers();
        // With the specific list switched off, plain fragments are collected again and 12 drops
        // out. Fragment 24 appears now that syncopation is on, while tuplet 61 stays out because
        // only 60 was selected.
        QVERIFY(plain.contains(60) && plain.contains(24) && !plain.contains(12) && !plain.contains(61));
        // every tuplet that fits, whatever the selections
        g.collectTupletFragments();
        plain = numbers();
        QVERIFY(plain.contains(60) && plain.contains(61) && plain.contains(62) && plain.contains(65));
        QVERIFY(!plain.contains(63) && !plain.contains(22));
        // Only the time signature changes, so the loss of 62 comes from the shorter bar: 2 x 256 =
        // 512 ticks, against 1024 for two minims.
        g.timeSig = T::ts24;
        g.collectTupletFragments();
        QVERIFY(!numbers().contains(62));   // two minims of triplets exceed the bar
    }

    void tupletFragmentListing()
    {
        TRhythmGenerator g;
        g.timeSig = T::ts68;
        // Listing needs no allowed durations or tuplet selection; none are set here. It puts its
        // results in candidates and leaves tupletCandidates empty, and what it lists depends on
        // the time signature, as the switch to 4/4 below shows.
        g.listTupletFragments();
        QVERIFY(g.tupletCandidates.isEmpty());
        bool duplet = false;
        for (const TRhythmCandidate *c : g.candidates) {
            QVERIFY(c->fragment->tuplet);
            QVERIFY(!TMidiPlayNoteList::rhythmToPlayString(c->fragment->rhythm).contains(QStringLiteral("T8:3:2")));
            duplet = duplet || c->fragment->rhythm == QLatin1String("HH");
        }
        QVERIFY(duplet);
        g.timeSig = T::ts44;
        g.listTupletFragments();
        bool triplet = false;
        for (const TRhythmCandidate *c : g.candidates)
            triplet = triplet || c->fragment->rhythm == QLatin1String("TTT");
        QVERIFY(triplet);
    }
};

// Provides a main() with a QCoreApplication, so the tests run without a display. The moc output is
// included afterwards because the Q_OBJECT class is defined in this source file rather than in a
// header.
QTEST_GUILESS_MAIN(TestRhythmGenerator)
#include "tst_rhythmgen.moc"
