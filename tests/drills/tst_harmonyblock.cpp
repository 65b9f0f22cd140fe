/*
 * Tests the harmony settings of a level from storage to use: they are written as sub-level rows,
 * fetched back through a batch, validated per topic and finally passed to the progression
 * generator. The time signature and harmony data are loaded once from the fixture database at the
 * start, and the later tests depend on them. Each test builds its own block, and asking a block
 * for a tonality adds it when it is not there yet.
 */
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include "core/random.h"
#include "core/taskresult.h"
#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "drills/levels/levelharmony.h"
#include "drills/topiclevelbatch.h"
#include "tests/support/firebirdfixture.h"
#include "theory/harmony.h"
#include "theory/harmonydata.h"
#include "theory/timesig.h"

// The harmony block of chord-progression levels: its rows, checks and the
// generator set-up.
class TestHarmonyBlock : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

    // Replaces the four lists of a tonality and leaves its applied chords as they are, so those
    // are set separately.
    static void fill(TLevelHarmonyTonality *item, const QList<int> &chords, const QList<int> &vocabs,
                     const QList<int> &internal, const QList<int> &finals)
    {
        item->chords = chords;
        item->vocabGroups = vocabs;
        item->internalCadences = internal;
        item->finalCadences = finals;
    }

private slots:
    void initTestCase()
    {
        // The two S_TESTHARMONY rows feed levelColumns(), one with a time signature number that is
        // not recognised and one that is. Level 9001 is the one writeAndRead() stores its rows
        // under.
        QVERIFY2(fx.createFromProjectScripts(QStringLiteral(
                     "CREATE TABLE S_TESTHARMONY (ID INTEGER NOT NULL PRIMARY KEY, TIME_SIGNATURE INTEGER, "
                     "NUMBER_BAR INTEGER, LENGTH_BAR SMALLINT);\n"
                     "INSERT INTO S_TESTHARMONY VALUES (1, 99, 6, 1);\n"
                     "INSERT INTO S_TESTHARMONY VALUES (2, 7, 3, 0);\n"
                     "INSERT INTO G_LEVEL (LEVEL_DEF_NUM, TOPIC_NUM) VALUES (9001, 213);\n"
                     "COMMIT;\n")),
                 qPrintable(fx.lastError()));
        TTaskResult result;
        QVERIFY2(timeSigData().readDB(result, fx.database()), qPrintable(result.text()));
        QStringList messages;
        // Problems are reported through the message list, so an empty list is the sign of success.
        harData().loadHarmonyData(fx.database(), messages);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    void writeAndRead()
    {
        TLevelHarmony block;
        fill(block.tonality(1), {1, 13, 10}, {10003, 10038}, {13, 1}, {1, 2});
        // Each tonality has three separate lists of applied chords, indexed 0 to 2. Tonality 1
        // fills the outer two and tonality 2 the middle one, so a mix-up between lists would show.
        block.tonality(1)->appliedChords[0] = {501, 502};
        block.tonality(1)->appliedChords[2] = {510};
        fill(block.tonality(2), {1, 13}, {20002}, {}, {2});
        block.tonality(2)->appliedChords[1] = {520};
        TTaskResult r;
        {
            // writeSubLevels() leaves the transaction to its caller, which is why the commit is
            // made here.
            TDbTransaction t(fx.database());
            QVERIFY2(block.writeSubLevels(r, fx.database(), 9001, 213), qPrintable(r.text()));
            QVERIFY(t.commit(r));
        }
        QSqlQuery q(fx.database());
        // A row whose APPLIED_CHORD value, 96, belongs to none of the three lists. The comparisons
        // below expect the lists as written, so reading has to pass over it.
        QVERIFY(q.exec("INSERT INTO L_HARMONY_APPCHORD (LEVEL_DEF_NUM, TONALITY, APPLIED_CHORD, CHORD_NUM) VALUES "
                       "(9001, 1, 96, 530)"));
        TTopicLevelBatch batch(fx.database());
        batch.addLevel(9001, 213, QString());
        // The batch collects the rows for its levels first; readSubLevels() then takes them from
        // the batch.
        QVERIFY2(batch.fetch(r, false), qPrintable(r.text()));
        TLevelHarmony read;
        // Tonality 3 was never stored. It is put in beforehand to show that reading replaces the
        // old contents: two tonalities remain, not three.
        read.tonality(3);
        QVERIFY2(read.readSubLevels(r, batch, 9001, 213), qPrintable(r.text()));
        QCOMPARE(read.tonalities.size(), 2);
        for (int t : {1, 2}) {
            const TLevelHarmonyTonality *a = block.tonalities.at(block.indexOfTonality(t));
            const TLevelHarmonyTonality *b = read.tonalities.at(read.indexOfTonality(t));
            // Each tonality points back to the block that holds it, here the newly read one and
            // not the one it was written from.
            QCOMPARE(b->owner, &read);
            // Compared as sets because the order of chords is not part of what must survive; the
            // vocabulary groups and final cadences below are compared in order.
            QCOMPARE(QSet<int>(b->chords.begin(), b->chords.end()), QSet<int>(a->chords.begin(), a->chords.end()));
            QCOMPARE(b->vocabGroups, a->vocabGroups);
            QCOMPARE(QSet<int>(b->internalCadences.begin(), b->internalCadences.end()),
                     QSet<int>(a->internalCadences.begin(), a->internalCadences.end()));
            QCOMPARE(b->finalCadences, a->finalCadences);
            for (int k = 0; k < 3; ++k)
                QCOMPARE(b->appliedChords[k], a->appliedChords[k]);
        }

        // a failing insert leaves nothing half-written once the caller rolls back
        fill(block.tonality(1), {1, 1}, {}, {}, {});
        {
            // Goes out of scope without a commit, which rolls the failed write back.
            TDbTransaction t(fx.database());
            QVERIFY(!block.writeSubLevels(r, fx.database(), 9001, 213));
        }
        QVERIFY(q.exec("SELECT COUNT(*) FROM L_HARMONY_VOCAB WHERE LEVEL_DEF_NUM = 9001") && q.next());
        // The groups of the first write: two for tonality 1 and one for tonality 2. Tonality 1 has
        // no groups in the failed write, so a partial result would give another number.
        QCOMPARE(q.value(0).toInt(), 3);
    }

    void levelColumns()
    {
        TLevelHarmony block;
        // Added so that the check for an empty list below proves something: readValues() drops the
        // tonalities held so far.
        block.tonality(1);
        TSqlQuery q(fx.database());
        QVERIFY(q.exec("SELECT * FROM S_TESTHARMONY ORDER BY ID") && q.next());
        block.readValues(q, 213);
        // 99 is no known time signature and becomes tsNone instead of being kept as a number.
        QCOMPARE(block.timeSignature, int(TTimeSigClass::tsNone));
        QCOMPARE(block.numberBar, 6);
        QVERIFY(block.tonalities.isEmpty());
        QVERIFY(q.next());
        block.readValues(q, 213);
        QCOMPARE(block.timeSignature, int(TTimeSigClass::ts34));
        // LENGTH_BAR is 0 in the second row and reads as false.
        QVERIFY(!block.lengthInBars);
    }

    void checks_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QList<int>>("chords");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QList<int>>("vocabs");
        QTest::addColumn<QList<int>>("internal");
        QTest::addColumn<QList<int>>("finals");
        QTest::addColumn<int>("cadences");
        QTest::addColumn<QString>("message");
        const QList<int> none;
        // For these two topics chords and vocabulary groups are both required, and applied chords
        // alone do not count as chords.
        for (int topic : {213, 249}) {
            const QString t = QString::number(topic);
            // One cadence means just the final one, so the empty internal list is accepted.
            QTest::newRow(qPrintable(t + " valid")) << topic << QList<int>{1, 10} << false << QList<int>{10001}
                                                    << none << QList<int>{9} << 1 << QString();
            QTest::newRow(qPrintable(t + " applied only"))
                << topic << none << true << QList<int>{10001} << none << QList<int>{1} << 1
                << "You haven't selected any chords for the tonality of major.";
            QTest::newRow(qPrintable(t + " no vocabulary"))
                << topic << QList<int>{1} << false << none << none << QList<int>{1} << 1
                << "You must select some chord vocabulary groups for the tonality of major.\nIf there are no "
                   "vocabulary groups listed, then you will need to select other combinations of chords.";
            QTest::newRow(qPrintable(t + " no final"))
                << topic << QList<int>{1} << false << QList<int>{10001} << none << none << 1
                << "You must select one or more final cadence types for the tonality of major.";
            // With two cadences there is an internal one as well, and the empty list is now an
            // error.
            QTest::newRow(qPrintable(t + " no internal"))
                << topic << QList<int>{1} << false << QList<int>{10001} << none << QList<int>{1} << 2
                << "You must select one or more internal cadence types for the tonality of major.";
            // Both chosen cadences use the I64 chord; at least one other kind is needed.
            QTest::newRow(qPrintable(t + " six-four internal"))
                << topic << QList<int>{1} << false << QList<int>{10001} << QList<int>{3, 17} << QList<int>{1} << 2
                << "The internal cadences that you have chosen for the tonality major, all use the I64 chord.\n\nYou "
                   "need to choose some other cadences, to ensure that we can generate the progression correctly.\n"
                   "This is because I64 cadences can have problems with rhythmic placement.";
            // Group 10001 is accepted with final cadence 9 in the valid row but not with cadence 1
            // here, so a group needs a selected cadence that fits it.
            QTest::newRow(qPrintable(t + " vocabulary without cadence"))
                << topic << QList<int>{1} << false << QList<int>{10001} << none << QList<int>{1} << 1
                << "You have chosen certain chord vocabulary groups without selecting cadences that can be used in "
                   "those groups for the tonality major.\n\nAn example would be if you have chosen a chord vocab "
                   "group of 'IV I', and only have a final cadence of 'V - I' selected.\n\nYou need to either select "
                   "more cadences which have chords that belong to your chosen chord vocab groups, or deselect some "
                   "chord vocab groups.";
        }
        // These topics work without vocabulary groups, and applied chords alone are enough; the
        // cadence rules stay the same.
        for (int topic : {219, 248}) {
            const QString t = QString::number(topic);
            QTest::newRow(qPrintable(t + " applied only"))
                << topic << none << true << none << none << QList<int>{1} << 1 << QString();
            QTest::newRow(qPrintable(t + " nothing")) << topic << none << false << none << none << QList<int>{1} << 1
                                                      << "You must select some chords for the tonality of major.";
            QTest::newRow(qPrintable(t + " no final"))
                << topic << QList<int>{1} << false << none << none << none << 1
                << "You must select one or more final cadence types for the tonality of major.";
            QTest::newRow(qPrintable(t + " no internal"))
                << topic << QList<int>{1} << false << none << none << QList<int>{1} << 2
                << "You must select one or more internal cadence types for the tonality of major.";
        }
    }

    void checks()
    {
        QFETCH(int, topic);
        QFETCH(QList<int>, chords);
        QFETCH(bool, applied);
        QFETCH(QList<int>, vocabs);
        QFETCH(QList<int>, internal);
        QFETCH(QList<int>, finals);
        QFETCH(int, cadences);
        QFETCH(QString, message);
        TLevelHarmony block;
        block.numberCadences = cadences;
        // The block has no tonality yet, so this message comes first whatever the topic or the
        // number of cadences.
        QCOMPARE(block.check(topic), QStringLiteral("You must select at least one tonality!"));
        TLevelHarmonyTonality *item = block.tonality(1);
        fill(item, chords, vocabs, internal, finals);
        if (applied)
            item->appliedChords[1] = {505};
        QCOMPARE(block.check(topic), message);
        block.keySet.sharpKeys[0] = block.keySet.flatKeys[0] = false;
        for (bool &k : block.keySet.sharpKeys)
            k = false;
        for (bool &k : block.keySet.flatKeys)
            k = false;
        // The rows with an expected message still have that fault at this point, so the key
        // signature check comes before the rules for chords and cadences.
        QCOMPARE(block.check(topic), QStringLiteral("You must select at least one key signature!"));
    }

    void generatorOptions()
    {
        TLevelHarmony block;
        block.numberCadences = 2;
        block.numberBar = 6;
        block.csRoman = 1;
        block.timeSignature = TTimeSigClass::ts34;
        THar_Harmony h;
        // The third argument ends up as the generator's advanced parameter and the fourth as
        // voiceLeading; the second call below swaps them.
        block.setGeneratorOptions(h, 1, false, true);
        QCOMPARE(h.parameters().cadences, 2);
        QCOMPARE(h.parameters().length, 6);
        QCOMPARE(h.parameters().timeSignature, int(TTimeSigClass::ts34));
        QCOMPARE(h.parameters().labelStyle.form, 1);
        QVERIFY(h.parameters().voiceLeading);
        QCOMPARE(h.parameters().levelOption, 0);
        QCOMPARE(h.key(), TKey(1, 0, true));

        fill(block.tonality(1), {34, 35}, {10002}, {1}, {1, 2});
        block.numberCadences = 1;
        block.numberBar = 4;
        block.setGeneratorOptions(h, 1, true, false);
        QVERIFY(h.parameters().advanced);
        QCOMPARE(h.parameters().levelOption, 2);
        QCOMPARE(h.key().keyTonality, 1);
        // The tonality stores group 10002, yet the advanced lookup gives 10038, so the groups used
        // depend on the flag.
        QCOMPARE(block.tonality(1)->vocab(true), harData().vocabByNum(10038));
        // Fixes the random choices, so the progression examined below is the same in each run.
        seedRandom(9);
        THar_Log log;
        QVERIFY2(h.generate(log), qPrintable(log.messages.join('\n')));
        // One advanced chord is enough; the generator may mix them with ordinary ones.
        bool advanced = false;
        for (const THar_ChordSlot *s : h.chords())
            advanced = advanced || s->chord->advanced;
        QVERIFY(advanced);
    }
};

QTEST_GUILESS_MAIN(TestHarmonyBlock)
#include "tst_harmonyblock.moc"
