/*
 * Times harmony generation on the project's own tables and prints the figures with qInfo. The
 * fixture database is filled first, and the time signatures and harmony tables are then read from
 * it into the shared timeSigData() and harData() objects that the timing loop uses. Both lengths,
 * with voice leading off and on, run through the loaded vocabularies with ten seeds each. The
 * counters that each THar_Harmony holds after its run are summed into one three-line report per
 * setting. A generation that fails is counted in the report and does not fail the test.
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

// Figures of the harmony generator on the supplied tables; always passes.
class TestHarmonyBench : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        TTaskResult result;
        QVERIFY2(timeSigData().readDB(result, fx.database()), qPrintable(result.text()));
        QStringList messages;
        harData().loadHarmonyData(fx.database(), messages);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    void figures()
    {
        const int seeds = 10;
        for (int bars : {4, 8}) {
            for (bool voiced : {false, true}) {
                int runs = 0, failures = 0;
                double total = 0, slowest = 0;
                qint64 steps = 0;
                int maxSteps = 0;
                std::array<double, 5> phases{{0, 0, 0, 0, 0}};
                qint64 tries = 0, attempts = 0;
                for (const THar_Vocab *v : harData().vocabs) {
                    for (int seed = 1; seed <= seeds; ++seed) {
                        // The seed mixes the loop number with the vocabulary number, so a rerun
                        // draws the same numbers: seed 2 with vocabulary 10038 gives 62 + 10038 =
                        // 10100.
                        seedRandom(quint32(seed * 31 + v->number));
                        THar_Harmony h;
                        THar_Parameters p;
                        p.timeSignature = T::ts44;
                        p.lengthInBars = true;
                        p.length = bars;
                        p.cadences = 1;
                        p.voiceLeading = voiced;
                        h.setParameters(p);
                        h.setKey(TKey(v->major ? 1 : 2, 0, true));
                        h.setVocab(const_cast<THar_Vocab *>(v));
                        QList<int> finals;
                        for (const THar_Sequence *s : harData().finalCadencesFor(v))
                            finals.append(s->number);
                        // The first list holds the internal cadences. It stays empty because
                        // p.cadences is 1 and the final cadence is the one asked for.
                        h.setCadences({}, finals);
                        THar_Log log;
                        QElapsedTimer timer;
                        // Started after the setup, so that building the parameters and cadence
                        // lists does not count as generation time.
                        timer.start();
                        if (!h.generate(log))
                            ++failures;
                        const double ms = timer.nsecsElapsed() / 1e6;
                        total += ms;
                        slowest = qMax(slowest, ms);
                        ++runs;
                        steps += h.searchSteps;
                        maxSteps = qMax(maxSteps, h.searchSteps);
                        tries += h.grammarTries;
                        attempts += h.voicingAttempts;
                        for (int i = 0; i < 5; ++i)
                            phases[i] += h.phaseMs[i];
                    }
                }
                // 50 runs in 200 ms give 250 per second. The other branch avoids a division by
                // zero when no time was measured.
                const double perSecond = total > 0 ? runs * 1000.0 / total : runs * 1000.0;
                qInfo("%d bars, %s: %d runs, %d failed, %.1f per second, slowest %.1f ms", bars,
                      voiced ? "voiced progressions" : "phrases and chords", runs, failures, perSecond, slowest);
                qInfo("  search nodes per progression: mean %.1f, max %d; grammar tries %lld; voicing attempts %lld",
                      runs ? double(steps) / runs : 0.0, maxSteps, tries, attempts);
                qInfo("  phase ms: phrases %.1f, cadences %.1f, chords %.1f, voice allocation %.1f, search %.1f",
                      phases[0], phases[1], phases[2], phases[3], phases[4]);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestHarmonyBench)
#include "tst_harmonybench.moc"
