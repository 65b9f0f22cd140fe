/*
 * Tests the melody block of a level: its storage in a level table and three link tables, its
 * validation messages, and the settings it hands to a TMel_Melody. initTestCase() loads the shared
 * tonality and time signature data first, then adds the two G_LEVEL rows the storage tests write
 * under. The storage tests write a block, check the raw rows by SQL and read them into a second
 * block, while the others build blocks in memory. The topic number passed along decides which
 * columns of the level row take part.
 */
#include <QtTest>

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include "core/random.h"
#include "core/taskresult.h"
#include "database/sqlquery.h"
#include "drills/levels/levelmelody.h"
#include "drills/topiclevelbatch.h"
#include "tests/support/firebirdfixture.h"
#include "theory/interval.h"
#include "theory/key.h"
#include "theory/melody.h"
#include "theory/timesig.h"

namespace {
// A melody level row with every column of the block, and one without the
// tempi as the sung topics keep it.
const char *const kExtraDdl = R"(
CREATE TABLE S_TESTMEL (
  LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY,
  TIME_2_4 SMALLINT, TIME_3_4 SMALLINT, TIME_4_4 SMALLINT, TIME_6_8 SMALLINT, TIME_9_8 SMALLINT,
  TIME_12_8 SMALLINT, TIME_3_8 SMALLINT, NUMBER_BAR INTEGER,
  SIMP_RHYTHM_LEVEL INTEGER, SIMP_RHYTHM_REST SMALLINT, SIMP_RHYTHM_QUAVER_TRIPLETS SMALLINT,
  SIMP_RHYTHM_ANACRUSIS SMALLINT, SIMP_TEMPO INTEGER,
  COMP_RHYTHM_LEVEL INTEGER, COMP_RHYTHM_REST SMALLINT, COMP_RHYTHM_ANACRUSIS SMALLINT, COMP_TEMPO INTEGER,
  DISPLAY_FIRST_NOTE SMALLINT, PLAY_FIRST_NOTE SMALLINT, STUDENT_PLAYBACK SMALLINT,
  CLEF_TREBLE SMALLINT, CLEF_ALTO SMALLINT, CLEF_TENOR SMALLINT, CLEF_BASS SMALLINT, CLEF_VOICE SMALLINT,
  KEY_SHARP_0 SMALLINT, KEY_SHARP_1 SMALLINT, KEY_SHARP_2 SMALLINT, KEY_SHARP_3 SMALLINT,
  KEY_SHARP_4 SMALLINT, KEY_SHARP_5 SMALLINT, KEY_SHARP_6 SMALLINT, KEY_SHARP_7 SMALLINT,
  KEY_FLAT_0 SMALLINT, KEY_FLAT_1 SMALLINT, KEY_FLAT_2 SMALLINT, KEY_FLAT_3 SMALLINT,
  KEY_FLAT_4 SMALLINT, KEY_FLAT_5 SMALLINT, KEY_FLAT_6 SMALLINT, KEY_FLAT_7 SMALLINT,
  SHOW_KEY_SIGNATURE SMALLINT, STARTING_PITCH INTEGER);
CREATE TABLE S_TESTSIN (
  LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY,
  TIME_2_4 SMALLINT, TIME_3_4 SMALLINT, TIME_4_4 SMALLINT, TIME_6_8 SMALLINT, TIME_9_8 SMALLINT,
  TIME_12_8 SMALLINT, TIME_3_8 SMALLINT, NUMBER_BAR INTEGER,
  SIMP_RHYTHM_LEVEL INTEGER, SIMP_RHYTHM_REST SMALLINT, SIMP_RHYTHM_QUAVER_TRIPLETS SMALLINT,
  SIMP_RHYTHM_ANACRUSIS SMALLINT,
  COMP_RHYTHM_LEVEL INTEGER, COMP_RHYTHM_REST SMALLINT, COMP_RHYTHM_ANACRUSIS SMALLINT,
  DISPLAY_FIRST_NOTE SMALLINT, PLAY_FIRST_NOTE SMALLINT, STUDENT_PLAYBACK SMALLINT,
  CLEF_TREBLE SMALLINT, CLEF_ALTO SMALLINT, CLEF_TENOR SMALLINT, CLEF_BASS SMALLINT, CLEF_VOICE SMALLINT,
  KEY_SHARP_0 SMALLINT, KEY_SHARP_1 SMALLINT, KEY_SHARP_2 SMALLINT, KEY_SHARP_3 SMALLINT,
  KEY_SHARP_4 SMALLINT, KEY_SHARP_5 SMALLINT, KEY_SHARP_6 SMALLINT, KEY_SHARP_7 SMALLINT,
  KEY_FLAT_0 SMALLINT, KEY_FLAT_1 SMALLINT, KEY_FLAT_2 SMALLINT, KEY_FLAT_3 SMALLINT,
  KEY_FLAT_4 SMALLINT, KEY_FLAT_5 SMALLINT, KEY_FLAT_6 SMALLINT, KEY_FLAT_7 SMALLINT,
  SHOW_KEY_SIGNATURE SMALLINT, STARTING_PITCH INTEGER);
)";
// The raw SQL in tonalitiesRoundTrip() spells this number out, so the two must change together.
const int kLevel = 1000001;
// Used for every row of levelRowByTopic(), with either table, not only for the sung topics.
const int kSungLevel = 1000002;
} // namespace

// The melody block of melody levels on the supplied database: its level row,
// its three link tables, its checks and the generator set-up it gives.
class TestMelodyBlock : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tonalitiesRoundTrip();
    void levelRowByTopic_data();
    void levelRowByTopic();
    void check();
    void defaultTimeSignatureAdds();
    void generatorOptions();
    void generatorDraws();

private:
    // Writes the error text only on failure. The helpers return bool so that the calling test can
    // stop itself with QVERIFY.
    bool writeRow(const TLevelMelodyRhythm &block, const QString &table, int levelNum, int topic, QString *error);
    bool readRow(TLevelMelodyRhythm &block, const QString &table, int levelNum, int topic);
    // Shared by all tests, with no clean-up between them. A test that removes rows others may need
    // has to put them back, as tonalitiesRoundTrip() does with its G_LEVEL row.
    TFirebirdFixture fx;
};

void TestMelodyBlock::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(QString::fromLatin1(kExtraDdl)), qPrintable(fx.lastError()));
    TTaskResult r;
    // Both data sets are shared objects outside this class. check() takes a tonality name from the
    // first, so loading has to come before any test.
    QVERIFY2(tonalityData().load(r, fx.database()), qPrintable(r.text()));
    QVERIFY2(timeSigData().readDB(r, fx.database()), qPrintable(r.text()));
    QSqlQuery q(fx.database());
    // The link table rows hang on a G_LEVEL row and disappear with it, so each level number needs
    // its row before anything is written under it.
    for (int num : {kLevel, kSungLevel})
        QVERIFY2(q.exec(QStringLiteral("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                                       "VALUES (%1, 15, 234, 'Test')").arg(num)),
                 qPrintable(q.lastError().text()));
}

// Replaces the whole content of the table with one row, so the queries in levelRowByTopic() can do
// without a condition. The level number is bound here because the block does not carry it; the
// block binds the rest.
bool TestMelodyBlock::writeRow(const TLevelMelodyRhythm &block, const QString &table, int levelNum, int topic,
                               QString *error)
{
    TTaskResult r;
    TSqlQuery q(fx.database());
    q.exec(QStringLiteral("delete from %1").arg(table));
    if (!q.prepareInsert(r, table)) {
        *error = r.text();
        return false;
    }
    q.bindInt(QStringLiteral("LEVEL_DEF_NUM"), levelNum);
    // The topic tells the block which columns to bind. S_TESTSIN has no tempo columns, so a sung
    // topic must leave them out.
    block.bindValues(q, topic);
    if (!q.exec(r)) {
        *error = r.text();
        return false;
    }
    return true;
}

// Returns false both for a failed query and for a missing row. The topic must be the one used for
// writing, since it also decides which values are taken from the row.
bool TestMelodyBlock::readRow(TLevelMelodyRhythm &block, const QString &table, int levelNum, int topic)
{
    TSqlQuery q(fx.database());
    if (!q.exec(QStringLiteral("select * from %1 where LEVEL_DEF_NUM = %2").arg(table).arg(levelNum)) || !q.next())
        return false;
    block.readValues(q, topic);
    return true;
}

void TestMelodyBlock::tonalitiesRoundTrip()
{
    // The two items differ in every list and in the optional fields, so rows that end up under the
    // wrong tonality show in the comparisons below.
    TLevelMelody melody;
    auto *major = new TLevelMelodyTonality;
    major->tonality = 1;
    major->intervalMax = 7;
    major->intervalRequired1 = 5;
    major->scaleDegrees = {1, 3, 5};
    major->noteSets = {35, 36};
    melody.add(major);
    auto *minor = new TLevelMelodyTonality;
    minor->tonality = 2;
    minor->scaleDegreeSelection = 3;
    minor->scaleDegrees = {1};
    minor->noteSets = {40};
    melody.add(minor);
    TTaskResult r;
    QVERIFY2(melody.writeSubLevels(r, fx.database(), kLevel), qPrintable(r.text()));
    // rows of a tonality without its item are dropped on reading
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("INSERT INTO L_MELODY_NOTESET (LEVEL_DEF_NUM, TONALITY_NUM, NOTESET_NUM) VALUES (1000001, 4, 77)"));
    QVERIFY(q.exec("INSERT INTO L_MELODY_SCADEG (LEVEL_DEF_NUM, TONALITY_NUM, SCA_DEG_NUM) VALUES (1000001, 4, 2)"));

    TTopicLevelBatch batch(fx.database());
    // The level has to be announced before fetch(), and with its topic: the end of this test shows
    // that the topic decides which link tables the batch holds.
    batch.addLevel(kLevel, 234, QStringLiteral("S_TESTMEL"));
    QVERIFY2(batch.fetch(r, false), qPrintable(r.text()));
    TLevelMelody back;
    // A leftover item that reading has to clear away. If it stayed, the count below would be 3
    // instead of 2.
    back.add(new TLevelMelodyTonality);
    QVERIFY2(back.readSubLevels(r, batch, kLevel), qPrintable(r.text()));
    QCOMPARE(back.count(), 2);
    QCOMPARE(back.at(0)->tonality, 1);
    QCOMPARE(back.at(0)->intervalMax, 7);
    QCOMPARE(back.at(0)->intervalRequired1, 5);
    QCOMPARE(back.at(0)->scaleDegrees, (QList<int>{1, 3, 5}));
    QCOMPARE(back.at(0)->noteSets, (QList<int>{35, 36}));
    QCOMPARE(back.at(1)->tonality, 2);
    QCOMPARE(back.at(1)->scaleDegreeSelection, 3);
    QCOMPARE(back.at(1)->scaleDegrees, QList<int>{1});
    QCOMPARE(back.at(1)->noteSets, QList<int>{40});
    // The stray note set and scale degree rows must not bring tonality 4 into being; only a row in
    // L_MELODY_TONALITY does that.
    QVERIFY(!back.findTonality(4));

    // rewriting replaces every row of the level; deleting the level removes them
    back.removeAt(0);
    QVERIFY2(back.writeSubLevels(r, fx.database(), kLevel), qPrintable(r.text()));
    // Only the minor item is left, with one note set, hence "2|1": tonality 2, one row. The stray
    // row of tonality 4 must be gone as well, or a second line "4|1" would follow.
    QCOMPARE(queryRows(fx.database(), "select TONALITY_NUM, count(*) from L_MELODY_NOTESET where LEVEL_DEF_NUM = 1000001 "
                                     "group by 1"),
             QStringList{"2|1"});
    QVERIFY(q.exec("delete from G_LEVEL where LEVEL_DEF_NUM = 1000001"));
    // Nothing but the G_LEVEL row was deleted, so an empty table here shows that the database
    // itself removes the dependent rows.
    QCOMPARE(queryRows(fx.database(), "select count(*) from L_MELODY_TONALITY where LEVEL_DEF_NUM = 1000001"),
             QStringList{"0"});
    // Puts the level back as initTestCase() left it.
    QVERIFY(q.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                   "VALUES (1000001, 15, 234, 'Test')"));

    // a table the batch does not hold fails the read
    TTopicLevelBatch other(fx.database());
    other.addLevel(kLevel, 221, QStringLiteral("S_TESTMEL"));
    // The fetch itself succeeds, as topic 221 simply does not bring the melody tables in. The
    // failure comes only when the block asks for one, and the message has to name it.
    QVERIFY2(other.fetch(r, false), qPrintable(r.text()));
    QVERIFY(!back.readSubLevels(r, other, kLevel));
    QVERIFY(r.text().contains(QLatin1String("L_MELODY_TONALITY")));
}

// Two topics for each table: sung marks those whose table has no tempi, and the test derives its
// expected values from that flag.
void TestMelodyBlock::levelRowByTopic_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("sung");
    QTest::newRow("melody dictation") << 234 << "S_TESTMEL" << false;
    QTest::newRow("melody comparison") << 247 << "S_TESTMEL" << false;
    QTest::newRow("pitch dictation") << 244 << "S_TESTSIN" << true;
    QTest::newRow("sight singing") << 245 << "S_TESTSIN" << true;
}

void TestMelodyBlock::levelRowByTopic()
{
    QFETCH(int, topic);
    QFETCH(QString, table);
    QFETCH(bool, sung);
    TLevelMelodyRhythm block;
    // 4/4 is on in a new block, so it is switched off here to prove that a false value is stored
    // and read back too.
    block.timeSignatures[TLevelMelodyRhythm::Time44] = false;
    block.timeSignatures[TLevelMelodyRhythm::Time68] = true;
    block.numberBar = 4;
    block.simpleRhythmLevel = 2;
    block.simpleQuaverTriplets = true;
    block.compoundRhythmRests = true;
    block.simpleTempo = 72;
    block.compoundTempo = 50;
    block.playFirstNote = false;
    block.studentPlayback = false;
    block.clefs.bass = true;
    block.keySet.sharpKeys[2] = true;
    // All topics get the same value, yet what reaches the column depends on the topic.
    block.startingPitch.value = 1;
    QString error;
    QVERIFY2(writeRow(block, table, kSungLevel, topic, &error), qPrintable(error));
    const QString sql = QStringLiteral("select TIME_3_8, SIMP_RHYTHM_ANACRUSIS, COMP_RHYTHM_ANACRUSIS, STARTING_PITCH, "
                                       "TIME_6_8, TIME_4_4, CLEF_BASS, KEY_SHARP_2 from %1").arg(table);
    // The fourth figure is the starting pitch: a sung topic writes 0 there although the block
    // holds 1, the others write 1. The rest is the same for all topics, with 6/8 on, 4/4 off, and
    // the bass clef and the key with two sharps on.
    QCOMPARE(queryRows(fx.database(), sql), QStringList{sung ? "0|0|0|0|1|0|1|1" : "0|0|0|1|1|0|1|1"});
    // S_TESTSIN lacks these columns, so the query would fail for a sung topic.
    if (!sung)
        QCOMPARE(queryRows(fx.database(), QStringLiteral("select SIMP_TEMPO, COMP_TEMPO from %1").arg(table)),
                 QStringList{"72|50"});

    TLevelMelodyRhythm back;
    // Marker values that differ from the 72 and 50 written. If they survive the read, the tempi
    // were left alone, as a sung topic requires; otherwise they must be overwritten.
    back.simpleTempo = 11;
    back.compoundTempo = 12;
    QVERIFY(readRow(back, table, kSungLevel, topic));
    // Holds for the sung topics too, although their column contains 0.
    QCOMPARE(back.startingPitch.value, 1);
    QCOMPARE(back.simpleTempo, sung ? 11 : 72);
    QCOMPARE(back.compoundTempo, sung ? 12 : 50);
    QCOMPARE(back.numberBar, 4);
    QCOMPARE(back.simpleRhythmLevel, 2);
    QVERIFY(back.simpleQuaverTriplets && back.compoundRhythmRests && !back.simpleRhythmRests);
    QVERIFY(!back.playFirstNote && back.displayFirstNote && !back.studentPlayback);
    QVERIFY(back.timeSignatures[TLevelMelodyRhythm::Time68] && !back.timeSignatures[TLevelMelodyRhythm::Time44]);
    // Treble was never set in this test: it is on by default and has to come through the round
    // trip beside the added bass clef.
    QVERIFY(back.clefs.bass && back.clefs.treble);
    QVERIFY(back.keySet == block.keySet);
}

// check() returns the first problem it meets, and an empty text when there is none. The test mends
// one problem at a time, so it also fixes the order: clef, key, tonality, scale degree groups,
// time signature. A new check placed between these changes which message appears here.
void TestMelodyBlock::check()
{
    TLevelMelodyRhythm block;
    block.clefs.treble = false;
    QCOMPARE(block.check(), QStringLiteral("You must select at least one clef for your melodies!"));
    // a voice clef the level does not offer does not count
    block.clefs.voice = true;
    QCOMPARE(block.check(), QStringLiteral("You must select at least one clef for your melodies!"));
    // Nothing but the offer changes, and the clef message gives way to the next one.
    block.clefs.voiceClefOffered = true;
    // Sharps and flats are two separate arrays, and the message appears only when both are
    // entirely off.
    for (bool &k : block.keySet.sharpKeys)
        k = false;
    for (bool &k : block.keySet.flatKeys)
        k = false;
    QCOMPARE(block.check(), QStringLiteral("You must select at least one key signature!"));
    block.keySet.flatKeys[3] = true;
    QCOMPARE(block.check(), QStringLiteral("You must select at least one tonality for your melodies!"));
    auto *major = new TLevelMelodyTonality;
    major->noteSets = {35};
    block.melody.add(major);
    // The first item is complete and the second has no note sets, so the message must name the
    // tonality of the second and not simply the first in the list.
    auto *minor = new TLevelMelodyTonality;
    minor->tonality = 2;
    block.melody.add(minor);
    QCOMPARE(block.check(), QStringLiteral("You haven't selected any scale degree GROUPs for the tonality of %1.")
                                .arg(tonalityData().tonalityItem(2).name));
    // With an empty name the comparison above would pass on both sides without showing any
    // tonality.
    QVERIFY(!tonalityData().tonalityItem(2).name.isEmpty());
    minor->noteSets = {40};
    block.timeSignatures[TLevelMelodyRhythm::Time44] = false;
    QCOMPARE(block.check(), QStringLiteral("You must select at least one time signature for your melodies!"));
    block.timeSignatures[TLevelMelodyRhythm::Time98] = true;
    QCOMPARE(block.check(), QString());
}

// The default is added to the selection and does not replace it: 3/4 stays on beside 4/4, which
// makes two.
void TestMelodyBlock::defaultTimeSignatureAdds()
{
    TLevelMelodyRhythm block;
    block.timeSignatures[TLevelMelodyRhythm::Time44] = false;
    block.timeSignatures[TLevelMelodyRhythm::Time34] = true;
    block.selectDefaultTimeSignature();
    QVERIFY(block.timeSignatures[TLevelMelodyRhythm::Time34]);
    QVERIFY(block.timeSignatures[TLevelMelodyRhythm::Time44]);
    QCOMPARE(block.timeSignatureCount(), 2);
}

void TestMelodyBlock::generatorOptions()
{
    seedRandom(7);
    TLevelMelodyRhythm block;
    block.timeSignatures[TLevelMelodyRhythm::Time44] = false;
    // 6/8 is the only signature left, so the compound settings must win: rhythm level 4 and not 2,
    // with rests on. The triplets asked for above belong to simple time and must have no effect.
    block.timeSignatures[TLevelMelodyRhythm::Time68] = true;
    block.simpleQuaverTriplets = true;
    block.simpleRhythmLevel = 2;
    block.compoundRhythmLevel = 4;
    block.compoundRhythmRests = true;
    block.numberBar = 3;
    auto *item = new TLevelMelodyTonality;
    item->tonality = 2;
    item->intervalMax = 7;
    item->noteSets = {41};
    block.melody.add(item);
    // Every choice has one candidate, so each round must give the same result whatever is drawn.
    for (int i = 0; i < 20; ++i) {
        TMel_Melody melody;
        // Set beforehand so that the check below proves the flag is cleared, not merely left at
        // false.
        melody.useTripletQuavers = true;
        block.setGeneratorOptions(melody);
        QCOMPARE(int(melody.timeSig), int(TTimeSigClass::ts68));
        QVERIFY(!melody.useTripletQuavers);
        QCOMPARE(melody.rhythmLevel, 4);
        QVERIFY(melody.useRests);
        QCOMPARE(melody.numBars, 3);
        QCOMPARE(melody.key.keyTonality, 2);
        QCOMPARE(melody.noteSetNum, 41);
        // maxInterval holds an interval number, while the item holds semitones, so it is converted
        // back before comparing with 7.
        QCOMPARE(intervalSemitones(melody.maxInterval), 7);
    }
    item->intervalMax = 0;
    item->noteSets.clear();
    TMel_Melody melody;
    // A value to be overwritten: an item maximum of 0 has to arrive as -1, and an empty note set
    // list gives -1 likewise.
    melody.maxInterval = 3;
    block.setGeneratorOptions(melody);
    QCOMPARE(melody.maxInterval, -1);
    QCOMPARE(melody.noteSetNum, -1);

    // without a clef nothing after the key is set
    block.clefs.treble = false;
    TMel_Melody stopped;
    block.setGeneratorOptions(stopped);
    // Both are the values of an untouched melody, since the block gave up before the time
    // signature and the bar count.
    QCOMPARE(int(stopped.timeSig), int(TTimeSigClass::tsNone));
    QCOMPARE(stopped.numBars, 0);
    // without items the melody settings are left alone
    TLevelMelodyRhythm empty;
    TMel_Melody untouched;
    untouched.maxInterval = 5;
    empty.setGeneratorOptions(untouched);
    QCOMPARE(untouched.maxInterval, 5);
    // The missing items do not stop the rest: the time signature still comes from the block, whose
    // default is 4/4.
    QCOMPARE(int(untouched.timeSig), int(TTimeSigClass::ts44));
}

// Collects what 300 draws produce and compares it with the full set of allowed values. This
// catches both a value that must not be drawn and one that never is; the fixed seed makes each run
// repeat the same draws.
void TestMelodyBlock::generatorDraws()
{
    seedRandom(11);
    TLevelMelodyRhythm block;
    block.clefs.treble = false;
    block.clefs.alto = true;
    block.clefs.bass = true;
    block.clefs.voice = true;   // not offered: never drawn
    // Index 0 exists in both arrays and both are switched off, so only the two keys set next can
    // be drawn.
    block.keySet.sharpKeys[0] = block.keySet.flatKeys[0] = false;
    block.keySet.sharpKeys[1] = true;
    block.keySet.flatKeys[2] = true;
    block.timeSignatures[TLevelMelodyRhythm::Time24] = true;
    block.timeSignatures[TLevelMelodyRhythm::Time128] = true;
    // A plain item is enough, as only clef, key and time signature are collected.
    block.melody.add(new TLevelMelodyTonality);
    QSet<int> clefs, sigs;
    QSet<QPair<int, bool>> keys;
    for (int i = 0; i < 300; ++i) {
        TMel_Melody melody;
        block.setGeneratorOptions(melody);
        clefs.insert(melody.clef);
        sigs.insert(melody.timeSig);
        // The number of accidentals alone does not identify a key: the flag tells two sharps from
        // two flats.
        keys.insert(qMakePair(melody.key.accidentals(), melody.key.sharps()));
    }
    QCOMPARE(clefs, (QSet<int>{TLevelClefs::Alto, TLevelClefs::Bass}));
    // 4/4 was not set above but is on by default, so three signatures are expected.
    QCOMPARE(sigs, (QSet<int>{TTimeSigClass::ts24, TTimeSigClass::ts44, TTimeSigClass::ts128}));
    // The array index is the number of accidentals: sharpKeys[1] gives one sharp, flatKeys[2] two
    // flats.
    QCOMPARE(keys, (QSet<QPair<int, bool>>{qMakePair(1, true), qMakePair(2, false)}));
}

QTEST_GUILESS_MAIN(TestMelodyBlock)
#include "tst_melodyblock.moc"
