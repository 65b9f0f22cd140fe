/*
 * Checks that the settings of a rhythm level survive a trip through a Firebird database, that
 * faulty stored rows are put right on reading, and that the settings drive the rhythm generator
 * and the default tempo correctly. One database fixture and one level row serve the whole run:
 * initTestCase builds them, and the tests after it see whatever rows an earlier test left behind.
 * The storage tests write a block with writeSubLevels, or insert rows by hand, and load it back
 * through read(), which goes by way of a level batch. The remaining tests work on items in memory
 * and seed the random generator where chance plays a part.
 */
#include <QtTest>

#include <QSqlError>
#include <QSqlQuery>

#include "core/random.h"
#include "core/taskresult.h"
#include "drills/levels/levelrhythm.h"
#include "drills/topiclevelbatch.h"
#include "tests/support/firebirdfixture.h"
#include "theory/rhythmfragment.h"
#include "theory/rhythmgenerator.h"
#include "theory/timesig.h"

namespace {
// The one level that the storage tests share. rowsRoundTrip deletes its G_LEVEL row and inserts it
// again with the same two numbers, so that badRowsOnReading still finds it.
const int kLevel = 1000001;
const int kTopic = 221;
using T = TTimeSigClass;

// Turns a time signature constant into the number stored in the TIME_SIG_NUM columns, which the
// hand-written SQL needs.
int number(int timeSig)
{
    return TLevelRhythmTimeSig::timeSigNumber(timeSig);
}

// Fields other than the time signature and the note values keep the defaults of the constructor,
// and several tests rely on that. Callers add the pointer to timeSigItems and do not delete it
// themselves.
TLevelRhythmTimeSig *newItem(int timeSig, QList<TDuration> notes)
{
    auto *t = new TLevelRhythmTimeSig;
    t->timeSig = TTimeSig(timeSig);
    t->noteValues = notes;
    return t;
}
} // namespace

// The rhythm block of rhythm levels on the supplied database: its three link
// tables, its checks, the generator set-up and the default tempo.
class TestRhythmBlock : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase before the other slots and the rest in the order they are
    // declared. The order matters for the two storage tests, which use the same level.
    void initTestCase();
    void rowsRoundTrip();
    void badRowsOnReading();
    void accuracyWindow_data();
    void accuracyWindow();
    void pickOption();
    void generatorOptions();
    void check_data();
    void check();
    void defaultTempo_data();
    void defaultTempo();

private:
    bool read(TLevelRhythm &block, QString *error);
    TFirebirdFixture fx;
};

void TestRhythmBlock::initTestCase()
{
    // The extra statement creates the level table of the test topic, the one that read() names
    // when it adds the level to the batch.
    QVERIFY2(fx.createFromProjectScripts(
                 QStringLiteral("CREATE TABLE S_TESTRHY (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY);")),
             qPrintable(fx.lastError()));
    TTaskResult r;
    // Time signatures and fragments are themselves read from the database. They have to be loaded
    // before number() is used and before stored fragment numbers can be told apart.
    QVERIFY2(timeSigData().readDB(r, fx.database()), qPrintable(r.text()));
    QVERIFY2(rhythmFragments().load(r, fx.database()), qPrintable(r.text()));
    QSqlQuery q(fx.database());
    QVERIFY2(q.exec(QStringLiteral("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                                   "VALUES (%1, 15, %2, 'Test')").arg(kLevel).arg(kTopic)),
             qPrintable(q.lastError().text()));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO S_TESTRHY (LEVEL_DEF_NUM) VALUES (%1)").arg(kLevel)));
    // The later tests put these numbers into SQL, so a failed lookup should stop the run here
    // rather than show up as strange rows.
    QVERIFY(number(T::ts44) > 0 && number(T::ts68) > 0);
}

// Loads the level's block as a batch of one level. On failure the text of the task result goes to
// error and false is returned; on success error is left as it was.
bool TestRhythmBlock::read(TLevelRhythm &block, QString *error)
{
    TTaskResult r;
    TTopicLevelBatch batch(fx.database());
    batch.addLevel(kLevel, kTopic, QStringLiteral("S_TESTRHY"));
    // The order counts: the batch must have fetched its rows before the block can take its share
    // from them. The short circuit skips readSubLevels when the fetch fails, so the reported text
    // is that of the fetch.
    if (!batch.fetch(r, false) || !block.readSubLevels(r, batch, kLevel)) {
        *error = r.text();
        return false;
    }
    return true;
}

void TestRhythmBlock::rowsRoundTrip()
{
    TLevelRhythm block;
    // The values set here differ from one another, so that a mix-up of two columns, such as the
    // bar count and its maximum, shows in the comparison below.
    TLevelRhythmTimeSig *four = newItem(T::ts44, {TDuration(4), TDuration(8, 1), TDuration(4, 0, true)});
    four->syncopated = true;
    four->numberBar = 2;
    four->numberBarMax = 4;
    four->playPercussive = true;
    four->tempo = 70;
    four->tempoMax = 100;
    four->accuracy = 4;
    four->useSpecificFragments = true;
    four->fragments = {22, 28};
    // Tuplet fragments are kept in a list of their own, although both kinds share the table
    // L_RHYTHM_FRAGMENT.
    four->tupletFragments = {60};
    block.timeSigItems.add(four);
    TLevelRhythmTimeSig *six = newItem(T::ts68, {TDuration(8)});
    six->anacrusis = true;
    block.timeSigItems.add(six);
    // a second item of one time signature is not written
    block.timeSigItems.add(newItem(T::ts44, {TDuration(2)}));
    TTaskResult r;
    QVERIFY2(block.writeSubLevels(r, fx.database(), kLevel), qPrintable(r.text()));

    TLevelRhythm back;
    QString error;
    QVERIFY2(read(back, &error), qPrintable(error));
    // Three items were added but two come back, because the second 4/4 item was skipped at the
    // write.
    QCOMPARE(back.timeSigItems.count(), 2);
    const TLevelRhythmTimeSig *b4 = back.item(T::ts44);
    const TLevelRhythmTimeSig *b6 = back.item(T::ts68);
    QVERIFY(b4 && b6);
    // Three note values show that the first 4/4 item was kept and that the single value of the
    // skipped one was not merged into it.
    QCOMPARE(b4->noteValues.size(), 3);
    QVERIFY(b4->noteValues.contains(TDuration(8, 1)));
    // playMelodic was not set above, so this also rests on its default being true.
    QVERIFY(b4->syncopated && !b4->anacrusis && b4->playPercussive && b4->playMelodic);
    QCOMPARE(b4->numberBarMax, 4);
    QCOMPARE(b4->tempo, 70);
    QCOMPARE(b4->tempoMax, 100);
    QCOMPARE(b4->accuracy, 4);
    QVERIFY(b4->useSpecificFragments);
    QCOMPARE(b4->fragments, (QList<int>{22, 28}));
    QCOMPARE(b4->tupletFragments, QList<int>{60});
    QVERIFY(b6->anacrusis);
    QCOMPARE(b6->noteValues, QList<TDuration>{TDuration(8)});
    QList<int> sigs;
    back.timeSigList(sigs);
    QCOMPARE(sigs.size(), 2);
    QCOMPARE(back.indexOfTimeSig(T::ts34), -1);

    // element dictation writes only the level and the time signature: the
    // rest reads as the block's defaults
    QSqlQuery q(fx.database());
    // The columns not named here are left without a value from the block, which is the state the
    // reading has to fill in.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO L_RHYTHM_TIME (LEVEL_DEF_NUM, TIME_SIG_NUM) VALUES (%1, %2)")
                       .arg(kLevel)
                       .arg(number(T::ts34))));
    // Reads into the same block a second time. The pointers b4 and b6 belong to the first reading
    // and are not used after this.
    QVERIFY2(read(back, &error), qPrintable(error));
    const TLevelRhythmTimeSig *b3 = back.item(T::ts34);
    QVERIFY(b3);
    // Comparing with a fresh item instead of fixed numbers keeps the test right when a default
    // changes.
    const TLevelRhythmTimeSig defaults;
    QCOMPARE(b3->numberBar, defaults.numberBar);
    QCOMPARE(b3->numberBarMax, defaults.numberBarMax);
    QCOMPARE(b3->tempo, defaults.tempo);
    QCOMPARE(b3->tempoMax, defaults.tempoMax);
    QCOMPARE(b3->accuracy, defaults.accuracy);
    QCOMPARE(b3->playMelodic, defaults.playMelodic);
    QCOMPARE(b3->playPercussive, defaults.playPercussive);
    QVERIFY(!b3->useSpecificFragments && !b3->anacrusis && !b3->syncopated);

    // deleting the level removes its rows
    QVERIFY(q.exec(QStringLiteral("delete from G_LEVEL where LEVEL_DEF_NUM = %1").arg(kLevel)));
    // RDB$DATABASE is Firebird's system table with a single row, so the sum of the three counts
    // comes back as one value. A zero means that none of the three link tables kept a row.
    QCOMPARE(queryRows(fx.database(),
                       QStringLiteral("select (select count(*) from L_RHYTHM_TIME where LEVEL_DEF_NUM = %1) + "
                                      "(select count(*) from L_RHYTHM_NOTE where LEVEL_DEF_NUM = %1) + "
                                      "(select count(*) from L_RHYTHM_FRAGMENT where LEVEL_DEF_NUM = %1) "
                                      "from RDB$DATABASE").arg(kLevel)),
             QStringList{"0"});
    // Puts the level back for badRowsOnReading, which uses the same number.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                                  "VALUES (%1, 15, %2, 'Test')").arg(kLevel).arg(kTopic)));
}

// Stores rows that the block itself would not write and checks what the reading makes of them: a
// reversed range is corrected, an unknown time signature is kept as tsNone, and rows that belong
// to nothing are dropped.
void TestRhythmBlock::badRowsOnReading()
{
    QSqlQuery q(fx.database());
    const int n44 = number(T::ts44);
    const int n24 = number(T::ts24);
    // The first row has both ranges the wrong way round, 4 to 2 bars and a tempo of 100 to 60. The
    // time rows come first, but the 2/4 rows have none at all.
    const QStringList rows = {
        QStringLiteral("INSERT INTO L_RHYTHM_TIME (LEVEL_DEF_NUM, TIME_SIG_NUM, NUMBER_BAR, NUMBER_BAR_MAX, TEMPO, "
                       "TEMPO_MAX) VALUES (%1, %2, 4, 2, 100, 60)").arg(kLevel).arg(n44),
        QStringLiteral("INSERT INTO L_RHYTHM_TIME (LEVEL_DEF_NUM, TIME_SIG_NUM) VALUES (%1, 99999)").arg(kLevel),
        QStringLiteral("INSERT INTO L_RHYTHM_NOTE (LEVEL_DEF_NUM, TIME_SIG_NUM, DURATION) VALUES (%1, %2, 4)").arg(kLevel).arg(n44),
        // rows of a time signature without its time row
        QStringLiteral("INSERT INTO L_RHYTHM_NOTE (LEVEL_DEF_NUM, TIME_SIG_NUM, DURATION) VALUES (%1, %2, 8)").arg(kLevel).arg(n24),
        QStringLiteral("INSERT INTO L_RHYTHM_FRAGMENT (LEVEL_DEF_NUM, TIME_SIG_NUM, RHYTHM_NUM) VALUES (%1, %2, 22)").arg(kLevel).arg(n24),
        QStringLiteral("INSERT INTO L_RHYTHM_FRAGMENT (LEVEL_DEF_NUM, TIME_SIG_NUM, RHYTHM_NUM) VALUES (%1, %2, 22)").arg(kLevel).arg(n44),
        QStringLiteral("INSERT INTO L_RHYTHM_FRAGMENT (LEVEL_DEF_NUM, TIME_SIG_NUM, RHYTHM_NUM) VALUES (%1, %2, 60)").arg(kLevel).arg(n44),
        // no such fragment
        QStringLiteral("INSERT INTO L_RHYTHM_FRAGMENT (LEVEL_DEF_NUM, TIME_SIG_NUM, RHYTHM_NUM) VALUES (%1, %2, 9999)").arg(kLevel).arg(n44),
    };
    // The tables must accept these rows, otherwise the reading below would have nothing faulty to
    // deal with.
    for (const QString &sql : rows)
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    TLevelRhythm block;
    QString error;
    QVERIFY2(read(block, &error), qPrintable(error));
    // The two items are 4/4 and the unknown number 99999. The note and the fragment stored for 2/4
    // do not create an item by themselves.
    QCOMPARE(block.timeSigItems.count(), 2);
    const TLevelRhythmTimeSig *four = block.item(T::ts44);
    QVERIFY(four);
    // A maximum below its minimum is raised to the minimum: 4 to 2 bars becomes 4 to 4, and a
    // tempo of 100 to 60 becomes 100 to 100.
    QCOMPARE(four->numberBar, 4);
    QCOMPARE(four->numberBarMax, 4);
    QCOMPARE(four->tempo, 100);
    QCOMPARE(four->tempoMax, 100);
    QCOMPARE(four->noteValues, QList<TDuration>{TDuration(4)});
    // One table holds both kinds of fragment, and the reading sorts them: 22 goes to the plain
    // list, 60 to the tuplets, and 9999 to neither.
    QCOMPARE(four->fragments, QList<int>{22});
    QCOMPARE(four->tupletFragments, QList<int>{60});
    QVERIFY(block.item(T::tsNone));
    QVERIFY(!block.item(T::ts24));
    // the unknown time signature leaves at the next write
    TTaskResult r;
    QVERIFY2(block.writeSubLevels(r, fx.database(), kLevel), qPrintable(r.text()));
    // Only the 4/4 row remains, which also shows that a write replaces the level's earlier rows
    // instead of adding to them.
    QCOMPARE(queryRows(fx.database(),
                       QStringLiteral("select TIME_SIG_NUM from L_RHYTHM_TIME where LEVEL_DEF_NUM = %1").arg(kLevel)),
             QStringList{QString::number(n44)});
    // Writing a block without items is allowed and must succeed too.
    block.clear();
    QVERIFY2(block.writeSubLevels(r, fx.database(), kLevel), qPrintable(r.text()));
}

void TestRhythmBlock::accuracyWindow_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("window");
    // The windows are those for a value of 128 ticks. Codes 2 and 5 both give 64 here, but code 5
    // gets there as 128 / 2. Codes outside 0 to 5 give 0 on either side of the range.
    QTest::newRow("0") << 0 << 32;
    QTest::newRow("1") << 1 << 48;
    QTest::newRow("2") << 2 << 64;
    QTest::newRow("3") << 3 << 96;
    QTest::newRow("4") << 4 << 128;
    QTest::newRow("5: half the value") << 5 << 64;
    QTest::newRow("6: unknown") << 6 << 0;
    QTest::newRow("-1: unknown") << -1 << 0;
}

void TestRhythmBlock::accuracyWindow()
{
    QFETCH(int, code);
    QFETCH(int, window);
    TLevelRhythmTimeSig t;
    t.accuracy = code;
    QCOMPARE(t.accuracyWindow(128), window);
    // The member and the free function must agree, as the same code can be turned into a window
    // through either of them.
    QCOMPARE(accuracyTolerance(code, 128), window);
}

void TestRhythmBlock::pickOption()
{
    // The fixed seed makes the random picks below the same in each run.
    seedRandom(3);
    TLevelRhythmTimeSig t;
    t.playMelodic = false;
    // True stands for melodic. With neither kind allowed the result is false, the same as for
    // percussive only.
    QVERIFY(!t.pickOption());
    t.playPercussive = true;
    QVERIFY(!t.pickOption());
    t.playMelodic = true;
    t.playPercussive = false;
    QVERIFY(t.pickOption());
    t.playPercussive = true;
    int melodic = 0;
    for (int i = 0; i < 1000; ++i)
        melodic += t.pickOption() ? 1 : 0;
    // With both kinds allowed the pick should be about even, so 1000 picks give roughly 500
    // melodic ones. The bounds leave 100 on either side.
    QVERIFY2(melodic > 400 && melodic < 600, qPrintable(QString::number(melodic)));
}

void TestRhythmBlock::generatorOptions()
{
    seedRandom(5);
    TLevelRhythmTimeSig t;
    t.timeSig = T::ts34;
    t.noteValues = {TDuration(4), TDuration(8), TDuration(4, 0, true)};
    t.numberBar = 2;
    t.numberBarMax = 3;
    t.syncopated = true;
    t.fragments = {22};
    t.tupletFragments = {60};
    t.tempo = 60;
    t.tempoMax = 62;
    QSet<int> bars, tempi;
    // 200 rounds are enough to meet both bar counts and the three tempi. The grouping set
    // beforehand must be overwritten, which the comparison with "S" shows.
    for (int i = 0; i < 200; ++i) {
        TRhythmGenerator g;
        g.grouping = QStringLiteral("2+1");
        // The second argument tells whether the rhythm is melodic, which is so in the even rounds.
        // In the odd rounds the rest is left out, so two of the three note values remain.
        t.setGeneratorOptions(g, i % 2 == 0);
        bars.insert(g.numBars);
        tempi.insert(t.randomTempo());
        QCOMPARE(int(g.timeSig), int(T::ts34));
        // The fragment lists below are handed over even though useSpecificFragments is off; the
        // flag alone tells whether specific fragments are wanted.
        QVERIFY(g.syncopation && !g.anacrusis && !g.useSpecificFragments);
        QCOMPARE(g.grouping, QStringLiteral("S"));
        QCOMPARE(g.specificFragments, QList<int>{22});
        QCOMPARE(g.tupletFragments, QList<int>{60});
        // rests only in melodic rhythms
        QCOMPARE(g.allowedDurations.size(), i % 2 == 0 ? 3 : 2);
    }
    // Both ends of a range can be drawn: 2 and 3 bars, and 60, 61 and 62 for the tempo.
    QCOMPARE(bars, (QSet<int>{2, 3}));
    QCOMPARE(tempi, (QSet<int>{60, 61, 62}));
    TRhythmGenerator g;
    t.setGeneratorOptions(g, true);
    // Beyond being copied, the options must also lead to a rhythm; the generator's log explains a
    // failure.
    QVERIFY2(g.generate(), qPrintable(g.log));
}

void TestRhythmBlock::check_data()
{
    // The setup number selects a case of the switch in check(). An empty message means that the
    // block is accepted.
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("minTimeSigs");
    QTest::addColumn<int>("minNotes");
    QTest::addColumn<QString>("message");
    // Setup 0 adds no item at all. Setup 1 adds one sound item and fails only because two time
    // signatures are asked for.
    QTest::newRow("no time signature") << 0 << 1 << 1 << "You must select at least one time signature!";
    QTest::newRow("two time signatures") << 1 << 2 << 1 << "You must select at least 2 time signatures!";
    QTest::newRow("specific without fragments") << 2 << 1 << 1
        << "You have selected to use specific fragments for the time signature of 4/4, but haven't chosen any fragments.";
    QTest::newRow("no notes") << 3 << 1 << 1
        << "You haven't selected any notes or rests or tuplets for the time signature of 4/4.";
    QTest::newRow("too few notes") << 4 << 1 << 2
        << "You must select at least 2 notes or rests or tuplets for the time signature of 4/4.";
    QTest::newRow("only rests") << 5 << 1 << 1
        << "You haven't selected any NOTES for the time signature of 4/4.  You have only chosen rests!";
    QTest::newRow("no playing") << 6 << 1 << 1
        << "You must select either percussive or melodic rhythms for the time signature of 4/4.";
    QTest::newRow("bars") << 7 << 1 << 1
        << "The number of bars minimum 5 is greater than the maximum 3 for the time signature of 4/4.";
    QTest::newRow("tempo") << 8 << 1 << 1
        << "The tempo minimum 120 is greater than the maximum 100 for the time signature of 4/4.";
    // For the two trial rows this is only the start of the message; more text follows after the
    // line break.
    QTest::newRow("melodic trial") << 9 << 1 << 1
        << "Cannot generate a rhythm for melody with these selections for the time signature of 2/4.\n";
    QTest::newRow("percussive trial") << 10 << 1 << 1
        << "Cannot generate a rhythm for percussion with these selections for the time signature of 2/4!\n";
    // Without note values the block still passes, because the chosen fragments supply the rhythm.
    QTest::newRow("specific fragments without notes") << 11 << 1 << 1 << "";
    QTest::newRow("valid") << 12 << 1 << 1 << "";
}

void TestRhythmBlock::check()
{
    QFETCH(int, setup);
    QFETCH(int, minTimeSigs);
    QFETCH(int, minNotes);
    QFETCH(QString, message);
    seedRandom(9);
    TLevelRhythm block;
    if (setup > 0) {
        // Starts from an item that passes the check, so that a case has to spoil one thing only.
        // Setups 1 and 12 fall to the default and leave it unchanged.
        TLevelRhythmTimeSig *t = newItem(T::ts44, {TDuration(4), TDuration(8)});
        block.timeSigItems.add(t);
        switch (setup) {
        case 2: t->useSpecificFragments = true; break;
        case 3: t->noteValues.clear(); break;
        case 4: t->noteValues = {TDuration(4)}; break;
        case 5: t->noteValues = {TDuration(4, 0, true)}; break;
        case 6: t->playMelodic = false; break;
        case 7: t->numberBar = 5; t->numberBarMax = 3; break;
        case 8: t->tempo = 120; t->tempoMax = 100; break;
        // A semibreve lasts four crotchets and a 2/4 bar holds two, so the trial generation cannot
        // fill a bar with it.
        case 9: t->timeSig = T::ts24; t->noteValues = {TDuration(1)}; break;
        case 10:
            t->timeSig = T::ts24;
            t->noteValues = {TDuration(1)};
            // Melodic rhythms must be switched off here, or the message for melody would come
            // instead of the one for percussion.
            t->playMelodic = false;
            t->playPercussive = true;
            break;
        case 11:
            t->noteValues.clear();
            t->useSpecificFragments = true;
            t->fragments = {22};
            break;
        default: break;
        }
    }
    const QString result = block.check(minTimeSigs, minNotes);
    if (setup == 9 || setup == 10) {
        QVERIFY2(result.startsWith(message), qPrintable(result));
        // A result longer than the expected start shows that some detail was added to it.
        QVERIFY(result.length() > message.length());
    } else {
        QCOMPARE(result, message);
    }
}

void TestRhythmBlock::defaultTempo_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QList<int>>("notes");
    QTest::addColumn<int>("tempo");
    QTest::newRow("4/4 quavers") << int(T::ts44) << QList<int>{4, 8} << 80;
    // The value 4 is added as a rest in 6/8, see the loop in defaultTempo().
    QTest::newRow("6/8 quavers, semiquavers") << int(T::ts68) << QList<int>{8, 16, 4} << 47;
    QTest::newRow("6/8 no notes") << int(T::ts68) << QList<int>{} << 53;
    QTest::newRow("2/4 crotchets") << int(T::ts24) << QList<int>{4} << 80;
    QTest::newRow("5/8 demisemiquavers") << int(T::ts58) << QList<int>{32, 5} << 70;
    QTest::newRow("breve counts as longest") << int(T::ts22) << QList<int>{5, 16} << 35;
    // A tempo of -1 marks a row for which no default is found.
    QTest::newRow("hemidemisemiquavers") << int(T::ts44) << QList<int>{64} << -1;
}

void TestRhythmBlock::defaultTempo()
{
    QFETCH(int, timeSig);
    QFETCH(QList<int>, notes);
    QFETCH(int, tempo);
    TLevelRhythmTimeSig t;
    t.timeSig = TTimeSig(timeSig);
    for (int n : notes)
        t.noteValues.append(TDuration(n, 0, n == 4 && timeSig == T::ts68));
    // Two different starting values, neither of them an expected tempo, show whether the call
    // changed the fields.
    t.tempo = 1;
    t.tempoMax = 2;
    QCOMPARE(t.setDefaultTempo(), tempo > 0);
    // On success the minimum and the maximum get the same tempo; on failure both keep the 1 and 2
    // from above.
    QCOMPARE(t.tempo, tempo > 0 ? tempo : 1);
    QCOMPARE(t.tempoMax, tempo > 0 ? tempo : 2);
}

QTEST_GUILESS_MAIN(TestRhythmBlock)
#include "tst_rhythmblock.moc"
