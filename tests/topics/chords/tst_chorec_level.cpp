/*
 * Exercises chord recognition levels from stored rows up to the level edit form: levels are
 * written to tables, read back through a batch, checked, and used to draw chords and generate
 * questions. One Firebird fixture is built once and shared by the tests, and the chord catalogue
 * loaded from it supplies the chords and contexts that tests pick by number. Tests that store rows
 * of their own use level numbers from 1000000 up, which are deleted before each test, so the
 * supplied levels below that number are left for the closing tests to walk through. Topic 211 goes
 * with table S_CHOREC, topic 215 with S_JAZCHO.
 */
#include <QtTest>

#include <QSqlQuery>

#include "widgets/forms.h"
#include "database/sqlquery.h"
#include "drills/levels/level.h"
#include "leveleditors/leveleditform.h"
#include "settings/programsettings.h"
#include "widgets/combobox.h"
#include "core/random.h"
#include "drills/levels/levelkeyset.h"
#include "drills/topiclevelbatch.h"
#include "tests/support/firebirdfixture.h"
#include "theory/chord.h"
#include "topics/chords/schorecdrill.h"
#include "topics/chords/schoreclevel.h"
#include "topics/chords/schorecleveleditor.h"
#include "topics/chords/schorectopic.h"

namespace {

// Reads the first column of the first row. A failing query and an empty result both give -999,
// which no count can return, so broken SQL shows up as a mismatch in the caller's comparison.
int scalar(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -999;
    return q.value(0).toInt();
}

// Sorted, so that comparisons depend on which contexts are selected and not on the order in which
// they were selected or read.
QList<int> contextNums(const TChord *chord)
{
    QList<int> list;
    for (const TChordContext *c : chord->selectedContexts)
        list << c->chordContextNum;
    std::sort(list.begin(), list.end());
    return list;
}

// Keeps the order of the list, so comparing two texts checks order as well as content. Tonality 2
// with one flat gives "2:1b". A key without accidentals still carries a sign, as in "1:0#".
QString keysText(const TKeyList &keys)
{
    QStringList parts;
    for (const TKey &k : keys)
        parts << QStringLiteral("%1:%2%3").arg(k.keyTonality).arg(k.accidentals()).arg(k.sharps() ? '#' : 'b');
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestChoRecLevel : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase() once, and init() before each test and before each row of a test
    // that has a _data() slot.
    void initTestCase();
    void init();
    void savedLevelReadsBackEqual();
    void storedRowsOfOtherShapes();
    void voicedFlagOnlyForJazz_data();
    void voicedFlagOnlyForJazz();
    void keysOnlyWithStartKeys();
    void keySetCounts();
    void check_data();
    void check();
    void randomChords();
    void directions_data();
    void directions();
    void suppliedLevels();
    void levelEditFormKeepsSuppliedLevels_data();
    void levelEditFormKeepsSuppliedLevels();

private:
    void addLevel(int num, int topic, const QString &table);
    bool readLevel(TSChoRecLevel &level, int num, int topic, const QString &table, QString *error);
    // Shared by the slots: rows written by one test stay in the database until init() deletes
    // them.
    TFirebirdFixture fx;
};

// If a check fails here, Qt Test runs none of the tests, so they can rely on the topics, the
// database and the chord catalogue being there.
void TestChoRecLevel::initTestCase()
{
    registerChordTopics();
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    TTaskResult r;
    QVERIFY2(TChordData::instance().load(r, fx.database()), qPrintable(r.text()));
    // randomChords() needs twenty chords from the catalogue, and other tests ask for chords 7, 17
    // and 26 by number, so a nearly empty catalogue has to stop the run here.
    QVERIFY(TChordData::instance().chords.count() > 50);
}

// Runs between data rows as well, so both rows of voicedFlagOnlyForJazz() can insert level
// 1000003. The limit in the condition spares the supplied levels.
void TestChoRecLevel::init()
{
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("delete from G_LEVEL where LEVEL_DEF_NUM >= 1000000"));
}

// Inserts the general row and then the topic's own row under the same number. The topic row sets
// nothing but that number, so its other columns hold whatever the table defaults to; tests that
// need other values update it afterwards. The table name is put into the SQL text because a table
// name cannot be bound as a value.
void TestChoRecLevel::addLevel(int num, int topic, const QString &table)
{
    QSqlQuery q(fx.database());
    QVERIFY(q.exec(QStringLiteral("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                                  "VALUES (%1, 15, %2, 'Test')").arg(num).arg(topic)));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO %1 (LEVEL_DEF_NUM) VALUES (%2)").arg(table).arg(num)));
}

// Reads one level through a batch that holds just that level. On false, *error has the text of the
// step that failed; on success it is left untouched.
bool TestChoRecLevel::readLevel(TSChoRecLevel &level, int num, int topic, const QString &table, QString *error)
{
    TTaskResult r;
    TTopicLevelBatch batch(fx.database());
    batch.addLevel(num, topic, table);
    level.setTopic(topic == 215 ? static_cast<TTopic *>(&jazzChoRecTopic()) : &choRecTopic());
    level.levelNum = num;
    // The fetch has to come first, since read() takes its rows from the batch. If the fetch fails,
    // read() is not called and r keeps the fetch's message.
    if (!batch.fetch(r, false) || !level.read(r, batch, table, TPitchRange())) {
        *error = r.text();
        return false;
    }
    return true;
}

// Round trip: a level built in memory is saved, then read into a second object and compared field
// by field.
void TestChoRecLevel::savedLevelReadsBackEqual()
{
    addLevel(1000001, 211, QStringLiteral("S_CHOREC"));
    TSChoRecLevel level;
    level.setTopic(&choRecTopic());
    level.levelNum = 1000001;
    level.chordStyle = TSChoRecLevel::Arpeggio;
    level.chords.chordDown = true;
    level.startKeys = true;
    TChordData &data = TChordData::instance();
    TChord *major = level.chords.addChord(17);
    major->selectContext(data.contexts.contextByNum(1));
    major->selectContext(data.contexts.contextByNum(5));
    TChord *minor = level.chords.addChord(26);
    minor->selectContext(data.contexts.contextByNum(21));
    TChord *dim = level.chords.addChord(7);
    dim->selectContext(data.contexts.contextByNum(7));
    // The keys are appended out of order on purpose, so the comparison at the end also shows that
    // reading sorts them.
    appendKey(level.keys, 2, 1, false);
    appendKey(level.keys, 1, 0, true);
    appendKey(level.keys, 1, 2, true);
    level.controllers.setAllowed(TLevelControllers::Guitar, false);
    level.controllers.defaultController = 0;
    level.controllers.disableOtherEntry = true;
    // The fields above were assigned directly, so the level is marked as changed by hand, both its
    // own row and its sub rows, before it is saved.
    level.rowModified = true;
    level.subLevelsModified = true;
    TTaskResult r;
    QVERIFY2(level.save(r, fx.database(), QStringLiteral("S_CHOREC")), qPrintable(r.text()));
    // Two contexts for chord 17 and one each for chords 26 and 7 make four rows.
    QCOMPARE(scalar(fx.database(), "select count(*) from L_CHORD_CONTEXT where LEVEL_DEF_NUM = 1000001"), 4);

    // A fresh object is read into, so a value that was not stored cannot pass by still being there
    // from the level that was saved.
    TSChoRecLevel back;
    QString error;
    QVERIFY2(readLevel(back, 1000001, 211, QStringLiteral("S_CHOREC"), &error), qPrintable(error));
    QCOMPARE(back.chordStyle, int(TSChoRecLevel::Arpeggio));
    QVERIFY(back.startKeys);
    // chordUp was not assigned above, so this expects a new level to start with it on and the save
    // to keep it.
    QVERIFY(back.chords.chordUp && back.chords.chordDown);
    QList<int> nums = back.chords.chordNumbers(); // rows come back in key order
    std::sort(nums.begin(), nums.end());
    QCOMPARE(nums, (QList<int>{7, 17, 26}));
    QCOMPARE(contextNums(back.chords.chordByNum(17)), (QList<int>{1, 5}));
    QCOMPARE(contextNums(back.chords.chordByNum(26)), (QList<int>{21}));
    QCOMPARE(contextNums(back.chords.chordByNum(7)), (QList<int>{7}));
    // Appended as 2:1b, 1:0#, 1:2#, the keys come back ordered by tonality first and then by
    // number of accidentals.
    QCOMPARE(keysText(back.keys), QStringLiteral("1:0# 1:2# 2:1b"));
    QVERIFY(back.controllers == level.controllers);
    // Checked apart from the comparison above, which would also hold if neither object had taken
    // on the change to the guitar setting.
    QVERIFY(!back.controllers.guitarAllowed);
}

// Writes rows directly with SQL, past save(), to get combinations a saved level would not have.
// Reading has to succeed all the same, dropping what it does not know and filling in defaults
// where something is missing.
void TestChoRecLevel::storedRowsOfOtherShapes()
{
    addLevel(1000002, 211, QStringLiteral("S_CHOREC"));
    QSqlQuery q(fx.database());
    // chord 26 has no context rows; chord 9999 is unknown; context 999 is unknown
    QVERIFY(q.exec("INSERT INTO L_CHORD (LEVEL_DEF_NUM, CHORD_NUM) VALUES (1000002, 17)"));
    QVERIFY(q.exec("INSERT INTO L_CHORD (LEVEL_DEF_NUM, CHORD_NUM) VALUES (1000002, 26)"));
    QVERIFY(q.exec("INSERT INTO L_CHORD (LEVEL_DEF_NUM, CHORD_NUM) VALUES (1000002, 9999)"));
    // Of the two contexts of chord 17 only number 4 should survive. The row for chord 9999 should
    // vanish together with its chord.
    QVERIFY(q.exec("INSERT INTO L_CHORD_CONTEXT VALUES (1000002, 17, 4)"));
    QVERIFY(q.exec("INSERT INTO L_CHORD_CONTEXT VALUES (1000002, 17, 999)"));
    QVERIFY(q.exec("INSERT INTO L_CHORD_CONTEXT VALUES (1000002, 9999, 1)"));
    // START_KEYS has to be on for the key rows below to be read at all, as keysOnlyWithStartKeys()
    // shows. Style 9 is there to see what playStyle() makes of a value out of range.
    QVERIFY(q.exec("UPDATE S_CHOREC SET CHORD_STYLE = 9, START_KEYS = 1 WHERE LEVEL_DEF_NUM = 1000002"));
    // keys stored out of order, two of them out of range
    QVERIFY(q.exec("INSERT INTO L_KEY VALUES (1000002, 2, 0, 1)"));
    // After the level number come tonality, number of accidentals and the sharp flag, so this row
    // should read back as 1:3b.
    QVERIFY(q.exec("INSERT INTO L_KEY VALUES (1000002, 1, 3, 0)"));
    QVERIFY(q.exec("INSERT INTO L_KEY VALUES (1000002, 1, 1, 1)"));
    // Tonality 5 here and nine accidentals in the next row are the two out of range; the other
    // three keys should remain.
    QVERIFY(q.exec("INSERT INTO L_KEY VALUES (1000002, 5, 1, 1)"));
    QVERIFY(q.exec("INSERT INTO L_KEY VALUES (1000002, 1, 9, 1)"));

    TSChoRecLevel level;
    QString error;
    QVERIFY2(readLevel(level, 1000002, 211, QStringLiteral("S_CHOREC"), &error), qPrintable(error));
    QCOMPARE(level.chords.chordNumbers(), (QList<int>{17, 26}));
    QCOMPARE(contextNums(level.chords.chordByNum(17)), (QList<int>{4}));
    const TChord *minor = level.chords.chordByNum(26);
    QVERIFY(!minor->selectedContexts.isEmpty());
    // Tests membership only: the minor default has to be among the selected contexts, but others
    // may be selected with it.
    QVERIFY(minor->selectedContexts.indexOf(TChordData::instance().contexts.contextByNum(minor->defaultContextMinor)) >= 0);
    QCOMPARE(keysText(level.keys), QStringLiteral("1:1# 1:3b 2:0#"));
    // Asks for the style as played, not the stored field: 9 has to be played as a block chord.
    QCOMPARE(level.playStyle(), int(TSChoRecLevel::BlockChord));
    QVERIFY(level.questionDirectionUp());
}

void TestChoRecLevel::voicedFlagOnlyForJazz_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("voiced");
    QTest::newRow("classical ignores it") << 211 << "S_CHOREC" << false;
    QTest::newRow("jazz reads it") << 215 << "S_JAZCHO" << true;
}

// The same flag is stored as 1 in either table, so the different results come from the topic the
// level belongs to and not from the data.
void TestChoRecLevel::voicedFlagOnlyForJazz()
{
    QFETCH(int, topic);
    QFETCH(QString, table);
    QFETCH(bool, voiced);
    addLevel(1000003, topic, table);
    QSqlQuery q(fx.database());
    QVERIFY(q.exec(QStringLiteral("UPDATE %1 SET USE_VOICED = 1 WHERE LEVEL_DEF_NUM = 1000003").arg(table)));
    TSChoRecLevel level;
    QString error;
    QVERIFY2(readLevel(level, 1000003, topic, table, &error), qPrintable(error));
    QCOMPARE(level.useVoiced, voiced);
}

// Covers both directions for a level whose START_KEYS is off: stored keys are not read into the
// level, and keys held by the level are not written.
void TestChoRecLevel::keysOnlyWithStartKeys()
{
    addLevel(1000004, 211, QStringLiteral("S_CHOREC"));
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("INSERT INTO L_KEY VALUES (1000004, 1, 0, 1)"));
    TSChoRecLevel level;
    QString error;
    QVERIFY2(readLevel(level, 1000004, 211, QStringLiteral("S_CHOREC"), &error), qPrintable(error));
    QVERIFY(!level.startKeys);
    QVERIFY(level.keys.isEmpty());
    // Saving without START_KEYS leaves the stored keys alone.
    appendKey(level.keys, 2, 3, false);
    level.subLevelsModified = true;
    TTaskResult r;
    QVERIFY2(level.save(r, fx.database(), QStringLiteral("S_CHOREC")), qPrintable(r.text()));
    // The first count shows that the stored major key is still there, the second that the minor
    // key with three flats was not added beside it.
    QCOMPARE(scalar(fx.database(), "select count(*) from L_KEY where LEVEL_DEF_NUM = 1000004 and TONALITY = 1"), 1);
    QCOMPARE(scalar(fx.database(), "select count(*) from L_KEY where LEVEL_DEF_NUM = 1000004"), 1);
}

// The index into both arrays is the number of accidentals, 0 to 7. At index 0 the two arrays mean
// the same key, which is what most of these checks are about.
void TestChoRecLevel::keySetCounts()
{
    TLevelKeySet set;
    // Switches every entry off, so the counts below do not depend on what a new set starts with.
    for (int i = 0; i < 8; ++i)
        set.sharpKeys[i] = set.flatKeys[i] = false;
    QCOMPARE(set.selectedCount(), 0);
    // An empty selection still has to give a usable signature: no accidentals, marked as sharps.
    QCOMPARE(set.randomKeySignature(), qMakePair(0, true));
    set.flatKeys[0] = true;
    QCOMPARE(set.selectedCount(), 1);
    QCOMPARE(set.keys(1).size(), 1);
    // Only the flat entry is set, yet the key has to come out as sharps: a key without accidentals
    // has just one form.
    QVERIFY(set.keys(1).first().sharps());
    set.sharpKeys[0] = true;
    QCOMPARE(set.selectedCount(), 1);
    set.sharpKeys[2] = set.flatKeys[2] = true;
    // The argument of keys() becomes the tonality of each key. For the same number of accidentals,
    // sharps come before flats.
    QCOMPARE(keysText(set.keys(2)), QStringLiteral("2:0# 2:2# 2:2b"));
    // Index 0 counts once although it is set in both arrays, and index 2 counts twice, once for
    // sharps and once for flats: 1 + 2 = 3.
    QCOMPARE(set.selectedCount(), 3);
}

// An empty message means that the level passes. A "%1" in a message is filled in by check() with
// the name of a chord.
void TestChoRecLevel::check_data()
{
    QTest::addColumn<QList<int>>("chords");
    QTest::addColumn<bool>("withContexts");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("voiced");
    QTest::addColumn<QString>("keys"); // "" none; "M" major C; "m" minor A
    QTest::addColumn<bool>("startKeys");
    QTest::addColumn<bool>("startFixed");
    QTest::addColumn<QString>("message");

    const QString none;
    // This level also lacks contexts, a direction and keys, so the row fixes which message comes
    // first.
    QTest::newRow("one chord wins over all") << QList<int>{17} << false << 1 << false << false << false << none
                                             << true << false << "You must select at least two chords!";
    QTest::newRow("first chord without context")
        << QList<int>{17, 26, 7} << false << 0 << true << false << false << none << false << false
        << "You must select at least one context for chord %1";
    QTest::newRow("arpeggio without direction")
        << QList<int>{17, 26} << true << 1 << false << false << false << none << false << false
        << "You haven't selected either direction for your melodic (arpeggiated) chords!  Chords must be "
           "played either UP or DOWN!";
    // The same level as the row before except for the voiced flag, which lifts the demand for a
    // direction.
    QTest::newRow("arpeggio without direction, voiced")
        << QList<int>{17, 26} << true << 1 << false << false << true << none << false << false << QString();
    QTest::newRow("keys missing") << QList<int>{17, 26} << true << 0 << true << false << false << none << true
                                  << false << "You must select one or more keys!";
    QTest::newRow("major context, minor keys only")
        << QList<int>{17, 26} << true << 0 << true << false << false << "m" << true << false
        << "Chord '%1' has a major context selected, but there are no major keys selected.\n\nYou can "
           "either unselect the major context, or add some major keys.";
    // check() sets an unusable start note for every row. With startFixed on, this row passes only
    // if the note is ignored because the level works with keys.
    QTest::newRow("keys with a fixed note skip the note")
        << QList<int>{17, 26} << true << 0 << true << false << false << "Mm" << true << true << QString();
    QTest::newRow("plain level") << QList<int>{17, 26} << true << 0 << true << false << false << none << false
                                 << false << QString();
}

// Builds each level in memory under the jazz topic, without any database row, and compares the one
// message that check() returns.
void TestChoRecLevel::check()
{
    QFETCH(QList<int>, chords);
    QFETCH(bool, withContexts);
    QFETCH(int, style);
    QFETCH(bool, up);
    QFETCH(bool, down);
    QFETCH(bool, voiced);
    QFETCH(QString, keys);
    QFETCH(bool, startKeys);
    QFETCH(bool, startFixed);
    QFETCH(QString, message);

    TSChoRecLevel level;
    level.setTopic(&jazzChoRecTopic());
    for (int num : chords) {
        TChord *c = level.chords.addChord(num);
        QVERIFY(c);
        if (withContexts)
            c->setDefaultContexts();
    }
    level.chordStyle = style;
    level.chords.chordUp = up;
    level.chords.chordDown = down;
    level.useVoiced = voiced;
    level.startKeys = startKeys;
    // The search is case sensitive, so "M" and "m" are told apart, and "Mm" appends both C major
    // and A minor.
    if (keys.contains(QLatin1Char('M')))
        appendKey(level.keys, 1, 0, true);
    if (keys.contains(QLatin1Char('m')))
        appendKey(level.keys, 2, 0, true);
    level.startNoteRange.startFixed = startFixed;
    level.startNoteRange.startNote = TPitch(); // no usable note: would fail if tested
    // Filled in only where there is a place for it, because arg() prints a warning for a text
    // without a marker. The name is that of the first chord in the level's own list.
    if (message.contains(QLatin1String("%1")))
        message = message.arg(level.chords.first()->displayName(2));
    QCOMPARE(level.check(), message);
}

void TestChoRecLevel::randomChords()
{
    TLevelChord chords;
    TChordList out(false);
    // A level without chords has nothing to draw from and reports -1 instead of an index.
    QCOMPARE(chords.randomChords(out, 16, false), -1);

    // Twenty chords without voicings.
    for (const TChord *c : TChordData::instance().chords) {
        if (chords.count() == 20)
            break;
        // Without voicings, none of these chords meets the voiced condition used in the last draw
        // below.
        chords.addChord(c->chordNum)->voicings.clear();
    }
    QCOMPARE(chords.count(), 20);
    // A fixed seed gives the same draws in each run, so a failure can be repeated.
    seedRandom(4);
    for (int i = 0; i < 20; ++i) {
        const int index = chords.randomChords(out, 16, false);
        // Staying at 16 in every round also shows that the list is filled anew and not added to.
        // The index returned refers to this list of 16, not to the level's twenty chords.
        QCOMPARE(out.count(), 16);
        QVERIFY(index >= 0 && index < 16);
        // Neighbours are compared without regard to case, and equal names are allowed next to each
        // other.
        for (int j = 1; j < out.count(); ++j)
            QVERIFY(out.at(j - 1)->chordName.compare(out.at(j)->chordName, Qt::CaseInsensitive) <= 0);
    }
    // More asked than there are: every chord; no voiced chord: still every chord.
    QVERIFY(chords.randomChords(out, 40, true) >= 0);
    QCOMPARE(out.count(), 20);
    QVERIFY(chords.count() == 20); // the level keeps its chords
}

void TestChoRecLevel::directions_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("upCount"); // of 100 draws: -1 means "some of each"
    // With neither direction selected the question still needs one, and it has to be up every
    // time.
    QTest::newRow("neither") << false << false << 100;
    QTest::newRow("up") << true << false << 100;
    QTest::newRow("down") << false << true << 0;
    QTest::newRow("both") << true << true << -1;
}

void TestChoRecLevel::directions()
{
    QFETCH(bool, up);
    QFETCH(bool, down);
    QFETCH(int, upCount);
    TLevelChord chords;
    chords.chordUp = up;
    chords.chordDown = down;
    seedRandom(8);
    int ups = 0;
    for (int i = 0; i < 100; ++i)
        ups += chords.randomDirectionUp() ? 1 : 0;
    // With both directions on, anything from 21 to 79 ups passes, so the test asks for a mix
    // without depending on the exact sequence of random numbers.
    if (upCount < 0)
        QVERIFY(ups > 20 && ups < 80);
    else
        QCOMPARE(ups, upCount);
}

// Reads each supplied level, checks it, and generates questions from it with many seeds, so that
// the stored data and the drill are tested against each other.
void TestChoRecLevel::suppliedLevels()
{
    QSqlQuery q(fx.database());
    // addLevel() uses syllabus 15 too, so the limit on the number is what tells supplied levels
    // from test levels.
    QVERIFY(q.exec("select LEVEL_DEF_NUM, TOPIC_NUM from G_LEVEL where TOPIC_NUM in (211, 215) "
                   "and SYLLABUS_NUM = 15 and LEVEL_DEF_NUM < 1000000 order by TOPIC_NUM, LEVEL_SEQ_NUM"));
    int count = 0;
    while (q.next()) {
        const int num = q.value(0).toInt();
        const int topic = q.value(1).toInt();
        TSChoRecTopic &t = topic == 215 ? jazzChoRecTopic() : choRecTopic();
        TSChoRecDrill drill(&t);
        auto *level = new TSChoRecLevel(&drill);
        QString error;
        QVERIFY2(readLevel(*level, num, topic, topic == 215 ? "S_JAZCHO" : "S_CHOREC", &error), qPrintable(error));
        QVERIFY2(level->check().isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(level->check())));
        QVERIFY2(level->controllers.pianoAllowed && level->controllers.guitarAllowed
                     && level->controllers.solfegeAllowed && level->controllers.midiInAllowed,
                 qPrintable(QString::number(num)));
        // The level was given the drill when it was constructed, so the list is set not to own it
        // as well. The drill has just this one level, hence index 0.
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        // The failure message names level and seed, which is enough to bring back the same
        // question.
        for (quint32 seed = 1; seed <= 50; ++seed) {
            seedRandom(seed);
            const QString text = drill.generateQuestion();
            QVERIFY2(text.isEmpty(), qPrintable(QStringLiteral("level %1 seed %2: %3").arg(num).arg(seed).arg(text)));
            QVERIFY(drill.noteCount >= 3);
            // The chord asked has to be among the answers offered, at exactly the place
            // correctIndex points to.
            QVERIFY(drill.answerChords.indexOf(drill.chord) == drill.correctIndex);
        }
        TTaskResult generation;
        QVERIFY2(drill.checkQuestionGeneration(generation, t.topicName), qPrintable(generation.text()));
        ++count;
    }
    // eight classical levels and nine jazz ones
    QCOMPARE(count, 17);
}

void TestChoRecLevel::levelEditFormKeepsSuppliedLevels_data()
{
    QTest::addColumn<int>("topic");
    QTest::newRow("S_CHOREC") << 211;
    QTest::newRow("S_JAZCHO") << 215;
}

// Walking through every supplied level in the level edit form writes each
// one back through the editor; what the editor shows and saves must be
// what was stored (contexts of levels without keys go back to the chords'
// defaults).
void TestChoRecLevel::levelEditFormKeepsSuppliedLevels()
{
    QFETCH(int, topic);
    QList<TMessageBoxRecord> boxes;
    // Records message boxes and answers OK, so that none waits for a click during the run. The
    // hook refers to the local list, so the previous hook is put back once the levels have been
    // read again.
    const TMessageBoxHook previous = setMessageBoxHook([&boxes](const TMessageBoxRecord &r) {
        boxes << r;
        return QMessageBox::Ok;
    });
    programSettings()->databaseCloud = false;
    TSChoRecTopic &t = topic == 215 ? jazzChoRecTopic() : choRecTopic();
    const QString table = topic == 215 ? QStringLiteral("S_JAZCHO") : QStringLiteral("S_CHOREC");
    t.databaseName = table;
    // Fills a drill from the database: first the general levels in sequence order, then
    // readTopicLevel() for their topic parts. The two lists have to be equally long, because one
    // index is used for both.
    auto loadDrill = [&](TSChoRecDrill &drill) {
        drill.database = fx.database();
        drill.levels.setOwnsItems(true);
        QSqlQuery q(fx.database());
        QVERIFY(q.exec(QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = %1 and SYLLABUS_NUM = 15 "
                                      "and LEVEL_DEF_NUM < 1000000 order by LEVEL_SEQ_NUM").arg(topic)));
        while (q.next()) {
            auto *level = new TLevel;
            TTaskResult r;
            QVERIFY2(level->read(r, fx.database(), q.value(0).toInt(), false), qPrintable(r.text()));
            drill.levels.add(level);
        }
        TTaskResult r;
        QVERIFY2(drill.readTopicLevel(r, fx.database()), qPrintable(r.text()));
        QCOMPARE(drill.topicLevels.count(), drill.levels.count());
    };
    // Read before the form writes anything; this is what the reloaded levels are compared with at
    // the end.
    TSChoRecDrill before(&t);
    loadDrill(before);
    // A failed check inside the lambda returns only from the lambda, so the test has to look for
    // it here before going on.
    if (QTest::currentTestFailed())
        return;
    {
        // Form and drill end with this block, before the levels are read again, so the comparison
        // sees what reached the database and not what the form still held.
        TSChoRecDrill drill(&t);
        loadDrill(drill);
        drill.currentLevel = 0;
        TLevelEditForm form(nullptr, &drill, true);
        QVERIFY(qobject_cast<TSChoRecLevelEditor *>(form.editor()));
        // Starts at 1 because level 0 is already current. Moving on leaves the level before, and
        // the last one is left by closing the form.
        for (int i = 1; i < drill.topicLevels.count(); ++i) {
            form.customLevelCombo->setCurrentIndex(i);
            // The condition keeps first() from being called on an empty list if the message is
            // evaluated although the check passes.
            QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.first().text));
            QCOMPARE(drill.currentLevel, i);
        }
        form.show();
        QVERIFY(form.close());
        QVERIFY(boxes.isEmpty());
    }
    TSChoRecDrill after(&t);
    loadDrill(after);
    setMessageBoxHook(previous);
    for (int i = 0; i < before.topicLevels.count(); ++i) {
        auto *a = qobject_cast<TSChoRecLevel *>(before.topicLevels.at(i));
        auto *b = qobject_cast<TSChoRecLevel *>(after.topicLevels.at(i));
        const QByteArray where = QByteArray::number(a->levelNum);
        QVERIFY2(b->check().isEmpty(), where.constData());
        // The style as played before is compared with the style stored after: a stored value out
        // of range may come back as the style it was played as.
        QVERIFY2(a->playStyle() == b->chordStyle, where.constData());
        QVERIFY2(a->useVoiced == b->useVoiced && a->startKeys == b->startKeys, where.constData());
        QVERIFY2(!b->startNoteRange.startFixed, where.constData());
        // Directions have to survive only for arpeggios; for other styles they may change.
        if (a->chordStyle == TSChoRecLevel::Arpeggio)
            QVERIFY2(a->chords.chordUp == b->chords.chordUp && a->chords.chordDown == b->chords.chordDown,
                     where.constData());
        QVERIFY2(a->chords.chordNumbers() == b->chords.chordNumbers(), where.constData());
        QVERIFY2(keysText(a->keys) == keysText(b->keys), where.constData());
        QVERIFY2(a->controllers == b->controllers, where.constData());
        for (const TChord *chord : b->chords) {
            QList<int> expected;
            if (a->startKeys) {
                expected = contextNums(a->chords.chordByNum(chord->chordNum));
            } else {
                // Works on a copy, so the chord under test keeps its selection. The copied
                // contexts are cleared first, leaving only the defaults to be compared.
                TChord defaults(*chord);
                defaults.selectedContexts.clear();
                defaults.setDefaultContexts();
                expected = contextNums(&defaults);
            }
            QVERIFY2(contextNums(chord) == expected, where.constData());
        }
    }
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here.
QTEST_MAIN(TestChoRecLevel)
#include "tst_chorec_level.moc"
