/*
 * Checks that the supplied harmony tables hold what the program asks of them and can drive the
 * generator. The tables are loaded once into the shared harData(), which the tests then read
 * without changing the database. Some tests look up chords and labels directly; the others seed
 * the random source, set up a THar_Harmony, generate, and pass the result to harmonyFault(), where
 * an empty text means the progression is accepted. Environment variables set the number of seeds
 * and the amount of logging.
 */
#include <QtTest>

#include "core/random.h"
#include "core/taskresult.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/testshard.h"
#include "tests/theory/harmonycheck.h"
#include "theory/harmony.h"
#include "theory/harmonydata.h"
#include "theory/timesig.h"

using T = TTimeSigClass;

// The supplied harmony tables: consistent, complete for the editor and the
// answer panel, and able to generate voiced progressions for every vocabulary.
class TestHarmonyContent : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

    // The cadence lookups return pointers to sequences while setCadences() takes their numbers, so
    // this converts between the two and keeps the order.
    static QList<int> numbers(const THar_SequenceList &list)
    {
        QList<int> out;
        for (const THar_Sequence *s : list)
            out.append(s->number);
        return out;
    }

    // Generates with the given settings; an empty text is success.
    static QString generateOnce(THar_Vocab *vocab, int tonality, int final, int bars, int ts, int cadences,
                                quint32 seed)
    {
        // Seeded on each call, before the generator is built, so a failing combination can be
        // repeated alone without running the ones before it.
        seedRandom(seed);
        THar_Harmony h;
        THar_Parameters p;
        p.timeSignature = ts;
        p.lengthInBars = true;
        p.length = bars;
        p.cadences = cadences;
        p.voiceLeading = true;
        h.setParameters(p);
        h.setKey(TKey(tonality, 0, true));
        h.setVocab(vocab);
        // The final list has a single entry, which ties the progression to the cadence under test,
        // while the internal cadences may be any that fit the vocabulary.
        h.setCadences(numbers(harData().internalCadencesFor(vocab)), {final});
        THar_Log log;
        // An unset or non-numeric variable reads as 0, which leaves the log off. Any level above 0
        // turns it on and prints it when generation fails; 3 and above add detail.
        log.level = qEnvironmentVariableIntValue("SELVANE_HARMONY_LOG");
        log.enabled = log.level > 0;
        log.detailed = log.level > 2;
        const bool ok = h.generate(log);
        if (!ok && log.level > 0)
            for (const QString &line : log.messages)
                qInfo("%s", qPrintable(line));
        // Reports at most the last six messages. With 20 messages the slice starts at 14; with 4
        // the start would be -2, so qMax holds it at 0.
        if (!ok)
            return QStringLiteral("generation failed: ") + log.messages.mid(qMax(0, log.messages.size() - 6)).join(QLatin1Char('\n'));
        return harmonyFault(h);
    }

private slots:
    // Qt Test runs this before the data functions too, so everyVocabularyGenerates_data() can
    // already list the loaded vocabularies.
    void initTestCase()
    {
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        TTaskResult result;
        QVERIFY2(timeSigData().readDB(result, fx.database()), qPrintable(result.text()));
        QStringList messages;
        harData().loadHarmonyData(fx.database(), messages);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    void editorAndPanelChordsExist()
    {
        const QList<int> boxes{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                               23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 96, 97, 98, 69, 70, 71, 72, 73,
                               74, 76, 77, 79, 80, 82, 83, 85, 86, 88, 89, 90, 92, 93, 94, 38, 39, 41, 42, 43, 44, 45,
                               47, 48, 50, 51, 53, 54, 55, 56, 100, 101, 102, 103, 104, 66, 68, 67, 61, 63, 65, 64, 58};
        // Pins the length of the hand-written list, so a number lost or added in an edit shows up
        // here.
        QCOMPARE(boxes.size(), 87);
        for (int n : boxes)
            QVERIFY2(harData().chordsByNumber.contains(n), qPrintable(QString::number(n)));
        // A chord on an exclusion list must really lack the flag for that tonality; otherwise the
        // list would hide a usable chord.
        for (int n : harData().majorPanelExclusions)
            QVERIFY2(!harData().chordsByNumber.value(n)->major, qPrintable(QString::number(n)));
        for (int n : harData().minorPanelExclusions)
            QVERIFY2(!harData().chordsByNumber.value(n)->minor, qPrintable(QString::number(n)));
        // every function of the applied-chord combo over every base
        for (int base : {4, 7, 10, 13, 16})
            for (int fn : {13, 14, 15, 30, 31, 32, 33, 19, 20, 21, 96, 97, 98, 99})
                QVERIFY(harData().appliedChordFor(fn, base) > 500);
        // These bases go with functions 100 to 103 in place of 96 to 99. A pair without a row
        // gives 0, which fails the comparison with 500.
        for (int base : {50, 104, 10, 13, 16, 47, 41, 44})
            for (int fn : {13, 14, 15, 30, 31, 32, 33, 19, 20, 21, 100, 101, 102, 103})
                QVERIFY(harData().appliedChordFor(fn, base) > 500);
        const THar_LabelStyle figured{0, 0, true, false};
        QCOMPARE(harData().chordLabel(3, false, figured, 1), QStringLiteral("I6/4"));
        QCOMPARE(harData().chordLabel(32, false, figured, 2), QStringLiteral("V4/3"));
        // An applied label joins the label of the function to that of its base: 30 is V7 and 13 is
        // V, hence V7/V.
        QCOMPARE(harData().chordLabel(harData().appliedChordFor(30, 13), false, figured, 1), QStringLiteral("V7/V"));
        QCOMPARE(harData().vocabByNum(10038)->chords.size(), 27);
    }

    void everyVocabularyGenerates_data()
    {
        QTest::addColumn<int>("vocab");
        int row = 0;
        // The counter also moves on for vocabularies that this shard skips, so each shard numbers
        // them the same way and together they split one list.
        for (const THar_Vocab *v : harData().vocabs)
            if (inTestShard(row++))
                QTest::newRow(qPrintable(QString::number(v->number))) << v->number;
    }

    // Each fitting final cadence, 4 and 8 bars in 4/4 and 3/4, one and two
    // cadences: a voiced progression that the independent judge accepts.
    void everyVocabularyGenerates()
    {
        QFETCH(int, vocab);
        THar_Vocab *v = harData().vocabByNum(vocab);
        QVERIFY(v);
        const int tonality = v->major ? 1 : 2;
        // An unset, zero, negative or non-numeric variable falls back to 5 seeds. Each final
        // cadence then takes 2 lengths x 2 time signatures x 2 cadence counts x 5 seeds = 40
        // generations.
        const int seeds = qEnvironmentVariableIntValue("SELVANE_HARMONY_SEEDS") > 0
                              ? qEnvironmentVariableIntValue("SELVANE_HARMONY_SEEDS")
                              : 5;
        for (const THar_Sequence *final : harData().finalCadencesFor(v))
            for (int bars : {4, 8})
                for (int ts : {int(T::ts44), int(T::ts34)})
                    for (int cadences : {1, 2})
                        for (int seed = 1; seed <= seeds; ++seed) {
                            // Seed 1 with vocabulary 10038 becomes 7919 + 10038 = 17957. Cadence,
                            // length and time signature are not part of it, so the message below
                            // has to name them for a failure to be repeated.
                            const QString fault =
                                generateOnce(v, tonality, final->number, bars, ts, cadences, quint32(seed * 7919 + vocab));
                            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("cadence %1, %2 bars, ts %3, %4 "
                                                                                "cadences, seed %5: %6")
                                                                     .arg(final->number)
                                                                     .arg(bars)
                                                                     .arg(ts)
                                                                     .arg(cadences)
                                                                     .arg(seed)
                                                                     .arg(fault)));
                        }
    }

    // Advanced levels: the full vocabulary with the advanced chords of the editor.
    void advancedChords()
    {
        const QList<int> advanced{34, 35, 36, 96, 97, 98, 69, 70, 71, 72, 73, 74, 77, 79, 80, 82, 83, 85, 86,
                                  88, 89, 90, 92, 93, 94, 66, 68, 67, 61, 42, 100, 101, 102, 63, 65, 64, 58};
        for (int tonality : {1, 2})
            for (int seed = 1; seed <= 20; ++seed) {
                seedRandom(quint32(seed));
                THar_Harmony h;
                THar_Parameters p;
                p.advanced = true;
                // Odd seeds use 4/4 and even ones 3/4, while multiples of 3 take 8 bars. Twenty
                // seeds cover all four pairings: 1 is 4/4 with 4 bars, 2 is 3/4 with 4, 3 is 4/4
                // with 8, and 6 is 3/4 with 8.
                p.timeSignature = seed % 2 ? T::ts44 : T::ts34;
                p.lengthInBars = true;
                p.length = seed % 3 ? 4 : 8;
                p.cadences = 1;
                p.voiceLeading = true;
                h.setParameters(p);
                h.setKey(TKey(tonality, 0, true));
                THar_Vocab *v = harData().vocabByNum(tonality == 1 ? 10038 : 20038);
                QList<int> mine;
                // The list mixes chords of both tonalities, so those not allowed in the current
                // one are dropped before the rest are handed over beside the vocabulary.
                for (int n : advanced)
                    if (harData().chordsByNumber.value(n)->allowedIn(tonality))
                        mine.append(n);
                h.setVocab(v, mine);
                h.setCadences(numbers(harData().internalCadencesFor(v)), numbers(harData().finalCadencesFor(v)));
                THar_Log log;
                QVERIFY2(h.generate(log), qPrintable(QStringLiteral("tonality %1 seed %2: %3")
                                                         .arg(tonality)
                                                         .arg(seed)
                                                         .arg(log.messages.join(' '))));
                // At least one chord of the result must be an advanced one; without this the test
                // would also pass if the generator ignored the extra chords.
                bool any = false;
                for (const THar_ChordSlot *s : h.chords())
                    any = any || s->chord->advanced;
                QVERIFY(any);
                const QString fault = harmonyFault(h);
                QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("tonality %1 seed %2: %3").arg(tonality).arg(seed).arg(fault)));
            }
    }

    // The outer-voice drill: C major, the full vocabulary, V-I, 5 to 10 chords.
    void outerVoiceSettings()
    {
        THar_Vocab *v = harData().vocabByNum(10038);
        for (int seed = 1; seed <= 50; ++seed) {
            seedRandom(quint32(seed));
            THar_Harmony h;
            THar_Parameters p;
            p.timeSignature = T::ts44;
            // The length now counts chords instead of bars. 5 + seed % 6 runs from 5 (seed 6) to
            // 10 (seed 5), and the result must have exactly that many chords.
            p.lengthInBars = false;
            p.length = 5 + seed % 6;
            p.cadences = 1;
            p.voiceLeading = true;
            h.setParameters(p);
            h.setKey(TKey(1, 0, true));
            h.setVocab(v);
            h.setCadence(0, 1);
            THar_Log log;
            QVERIFY2(h.generate(log), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(log.messages.join(' '))));
            QCOMPARE(h.chords().size(), p.length);
            const QString fault = harmonyFault(h);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }
};

QTEST_GUILESS_MAIN(TestHarmonyContent)
#include "tst_harmonycontent.moc"
