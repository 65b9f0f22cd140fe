/*
 * Tests the pitch comparison level: its rule check, its choice of note pairs, and its trip to the
 * database and back. makeLevel() builds levels in memory for the rule and picking tests, where
 * check() returns a message and pickNotePair() draws two notes. The database tests read through
 * readLevel(), the same batch path for levels they insert and for the supplied ones. Inserted
 * levels use numbers above 1000000, which the query for supplied levels leaves out.
 */
#include <QtTest>

#include <QSqlQuery>

#include "database/sqlquery.h"
#include "core/random.h"
#include "drills/topiclevelbatch.h"
#include "tests/support/firebirdfixture.h"
#include "topics/pitch/spitcomlevel.h"
#include "topics/pitch/spitcomtopic.h"

namespace {

// Pairs of first and second note number. The short name is needed because the comma in the full
// type would split the argument of macros such as QFETCH.
typedef QList<QPair<int, int>> PairList;

// notes: pitch classes allowed; dirs: any of "h", "l", "s"
TSPitComLevel *makeLevel(QObject *parent, const QList<int> &notes, const QString &dirs, int minStep,
                         int maxStep)
{
    auto *level = new TSPitComLevel(parent);
    for (int pc : notes)
        level->notes.pitchClasses[pc] = true;
    // A letter missing from dirs switches that direction off, so the result does not depend on the
    // level's defaults.
    level->allowHigher = dirs.contains(QLatin1Char('h'));
    level->allowLower = dirs.contains(QLatin1Char('l'));
    level->allowSame = dirs.contains(QLatin1Char('s'));
    level->minInterval = minStep;
    level->maxInterval = maxStep;
    return level;
}

QList<int> allNotes()
{
    QList<int> list;
    for (int i = 0; i < 12; ++i)
        list << i;
    return list;
}

// Returns one number from the database. A failed query or no row gives -999 and a null value gives
// -998, so neither can be mistaken for the 0 or 1 a test expects.
int scalar(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -999;
    return q.value(0).isNull() ? -998 : q.value(0).toInt();
}

} // namespace

class TestPitComLevel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pairsAndCheck_data();
    void pairsAndCheck();
    void drawsAreUniformOverPairs();
    void registeredTopicCreatesDefaultLevel();
    void savedLevelReadsBackEqual();
    void outOfRangeStepsAreBounded_data();
    void outOfRangeStepsAreBounded();
    void suppliedLevelsPassTheCheck();

private:
    bool readLevel(int levelNum, TSPitComLevel &level, QString *error);
    TFirebirdFixture fx;
};

void TestPitComLevel::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
}

void TestPitComLevel::pairsAndCheck_data()
{
    QTest::addColumn<QList<int>>("notes");
    QTest::addColumn<QString>("dirs");
    QTest::addColumn<int>("minStep");
    QTest::addColumn<int>("maxStep");
    QTest::addColumn<bool>("instrumentSame");
    QTest::addColumn<PairList>("pairs"); // expected set of pairs (checked when message is empty)
    QTest::addColumn<QString>("message");

    // From 60, twelve semitones up is 72 and twelve down is 48; smaller steps do not land on a C.
    QTest::newRow("C only, octave both ways")
        << QList<int>{0} << "hl" << 1 << 12 << true << PairList{{60, 72}, {60, 48}} << QString();
    // Step 13 means two octaves, so 60 goes to 84. With only one direction the level also breaks a
    // rule, yet pairs can still be drawn from it, and both are checked.
    QTest::newRow("compound octave skips 13 to 23 semitones")
        << QList<int>{0} << "h" << 12 << 13 << true << PairList{{60, 72}, {60, 84}}
        << "You must choose at least two of 'Higher / Lower / Same' for the second note.";
    // C and G are 5 or 7 semitones apart, outside 1 to 4.
    QTest::newRow("C and G form no small interval")
        << QList<int>{0, 7} << "hl" << 1 << 4 << true << PairList{}
        << "The allowed notes do not form any allowed intervals.";
    QTest::newRow("same with unison only repeats the note")
        << QList<int>{4} << "hs" << 0 << 0 << true << PairList{{64, 64}} << QString();
    // A new level has neither directions nor notes; the missing directions are reported first.
    QTest::newRow("new level")
        << QList<int>{} << "" << 0 << 12 << true << PairList{}
        << "You must choose at least two of 'Higher / Lower / Same' for the second note.";
    QTest::newRow("higher and lower without notes")
        << QList<int>{} << "hl" << 0 << 12 << true << PairList{}
        << "The allowed notes do not form any allowed intervals.";
    // This level breaks several rules at once, with no notes, one direction and no instrument, but
    // only the message about the limits may come back.
    QTest::newRow("minimum above maximum wins over every rule")
        << QList<int>{} << "s" << 5 << 3 << false << PairList{}
        << "Minimum interval must not exceed maximum interval.";
    QTest::newRow("same needs unison as From")
        << allNotes() << "hls" << 1 << 12 << true << PairList{}
        << "You must have a Unison interval chosen for 'From' if you have chosen to have the 'Same' second note.";
    QTest::newRow("unison only without same")
        << allNotes() << "hl" << 0 << 0 << true << PairList{}
        << "You must choose different intervals if you have not chosen to have the 'Same' second note.";
    QTest::newRow("no instrument")
        << allNotes() << "hl" << 1 << 12 << false << PairList{}
        << "You must allow second instrument to be same or different.";
}

void TestPitComLevel::pairsAndCheck()
{
    QFETCH(QList<int>, notes);
    QFETCH(QString, dirs);
    QFETCH(int, minStep);
    QFETCH(int, maxStep);
    QFETCH(bool, instrumentSame);
    QFETCH(PairList, pairs);
    QFETCH(QString, message);

    // Owns the level and deletes it when the test function ends.
    QObject owner;
    TSPitComLevel *level = makeLevel(&owner, notes, dirs, minStep, maxStep);
    level->instrumentSame = instrumentSame;
    QCOMPARE(level->check(), message);

    // The picker draws only from the expected pairs and reaches all of them.
    if (!pairs.isEmpty()) {
        // 200 draws are plenty to meet each pair, as no row has more than two, and the fixed seed
        // makes the outcome the same on every run.
        seedRandom(7);
        QSet<QPair<int, int>> seen;
        for (int i = 0; i < 200; ++i) {
            int first = -1, second = -1;
            level->pickNotePair(first, second);
            QVERIFY2(pairs.contains(qMakePair(first, second)),
                     qPrintable(QStringLiteral("drew (%1, %2)").arg(first).arg(second)));
            seen.insert(qMakePair(first, second));
        }
        // Together with the check in the loop this shows that the drawn set equals the expected
        // one.
        QCOMPARE(seen.size(), pairs.size());
    } else if (message == QLatin1String("The allowed notes do not form any allowed intervals.")) {
        // Started at -1 to show that the picker itself writes 0 and 0, its result when no pair
        // exists.
        int first = -1, second = -1;
        level->pickNotePair(first, second);
        QCOMPARE(first, 0);
        QCOMPARE(second, 0);
    }
}

void TestPitComLevel::drawsAreUniformOverPairs()
{
    // C and E allowed, higher only, major 3rd: (60, 64) and (64, 76)... and
    // with same one (n, n) pair per allowed first note.
    QObject owner;
    TSPitComLevel *level = makeLevel(&owner, {0, 4}, "hs", 0, 4);
    const PairList pairs = level->allowedPairs();
    // Going up 4 from 60 reaches 64, which is allowed; going up 4 from 64 reaches 68, which is
    // not. Each allowed first note adds itself once for "same".
    QCOMPARE(pairs, (PairList{{60, 60}, {60, 64}, {64, 64}}));
    seedRandom(11);
    QMap<int, int> counts;
    for (int i = 0; i < 3000; ++i) {
        int first, second;
        level->pickNotePair(first, second);
        // Packs a pair into one key, 60 and 64 into 6064; the notes here are below 100, so keys
        // cannot collide.
        ++counts[first * 100 + second];
    }
    // 3000 draws over three pairs give about 1000 each. Picking the first note and then the step
    // would favour (64, 64), which is the only pair starting on 64.
    for (int c : counts)
        QVERIFY2(c > 850 && c < 1150, qPrintable(QString::number(c)));
}

void TestPitComLevel::registeredTopicCreatesDefaultLevel()
{
    registerPitchTopics();
    const TTopicPtrList &topics = registeredTopicList();
    const int i = indexOfTopicNumber(topics, 236);
    QVERIFY(i >= 0);
    auto *topic = dynamic_cast<TRegisteredTopic *>(topics.at(i).data());
    QVERIFY(topic);
    QCOMPARE(topic->topicCode, QStringLiteral("S_PITCOM"));
    QCOMPARE(topic->features(), 1);
    // The caller owns the level that createLevel() returns, so it is held in a unique_ptr.
    std::unique_ptr<TTopicLevel> base(topic->createLevel());
    auto *level = qobject_cast<TSPitComLevel *>(base.get());
    QVERIFY(level);
    QCOMPARE(level->melodyBars, 0);
    QVERIFY(level->instrumentSame);
    QVERIFY(!level->instrumentDiff);
    // No direction is chosen yet, so a new level does not pass check() until the user has made a
    // choice.
    QVERIFY(!level->allowHigher && !level->allowLower && !level->allowSame);
    QCOMPARE(level->minInterval, 0);
    QCOMPARE(level->maxInterval, 12);
    QCOMPARE(level->notes.selectedCount(), 0);
}

// Reads one level through the batch loader into the given object. On failure it returns false and
// fills error with the task's message, or with "no row" when the query ran but found nothing.
bool TestPitComLevel::readLevel(int levelNum, TSPitComLevel &level, QString *error)
{
    TTaskResult r;
    TTopicLevelBatch batch(fx.database());
    batch.addLevel(levelNum, 236, QStringLiteral("S_PITCOM"));
    TSqlQuery q;
    // Fetch, query and next() must run in this order, and the first failure skips the rest.
    if (!batch.fetch(r, false) || !batch.query(r, q, levelNum, QStringLiteral("S_PITCOM")) || !q.next()) {
        *error = r.text().isEmpty() ? QStringLiteral("no row") : r.text();
        return false;
    }
    level.readValues(q);
    return true;
}

void TestPitComLevel::savedLevelReadsBackEqual()
{
    QSqlQuery raw(fx.database());
    QVERIFY(raw.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                     "VALUES (1000001, 15, 236, 'Test')"));
    // The row is created first with its default values, because the level is then saved by an
    // update.
    QVERIFY(raw.exec("INSERT INTO S_PITCOM (LEVEL_DEF_NUM) VALUES (1000001)"));

    TSPitComLevel level;
    // Most of these differ from a new level's defaults, such as 13 where the default is 12, so a
    // field that was not saved shows up when it is read back.
    level.melodyBars = 2;
    level.allowHigher = true;
    level.allowLower = false;
    level.allowSame = true;
    level.instrumentSame = false;
    level.instrumentDiff = true;
    level.minInterval = 0;
    level.maxInterval = 13;
    level.notes.pitchClasses[10] = true; // B flat
    level.notes.pitchClasses[3] = true;

    TTaskResult r;
    TSqlQuery q(fx.database());
    QVERIFY2(q.prepareUpdate(r, QStringLiteral("S_PITCOM")), qPrintable(r.text()));
    q.bindInt(QStringLiteral("LEVEL_DEF_NUM"), 1000001);
    level.bindValues(q);
    QVERIFY2(q.exec(r), qPrintable(r.text()));

    // Columns are also read directly, because a mix-up made the same way in writing and reading
    // would cancel out in the round trip. Pitch class 10 has to land in NOTE_BB and leave NOTE_B
    // at 0.
    QCOMPARE(scalar(fx.database(), "select NOTE_BB from S_PITCOM where LEVEL_DEF_NUM = 1000001"), 1);
    QCOMPARE(scalar(fx.database(), "select NOTE_B from S_PITCOM where LEVEL_DEF_NUM = 1000001"), 0);
    QCOMPARE(scalar(fx.database(), "select ALLOW_LOWER from S_PITCOM where LEVEL_DEF_NUM = 1000001"), 0);
    QCOMPARE(scalar(fx.database(), "select INSTRUMENT_DIFF from S_PITCOM where LEVEL_DEF_NUM = 1000001"), 1);

    TSPitComLevel back;
    QString error;
    QVERIFY2(readLevel(1000001, back, &error), qPrintable(error));
    QCOMPARE(back.melodyBars, 2);
    QCOMPARE(back.allowHigher, true);
    QCOMPARE(back.allowLower, false);
    QCOMPARE(back.allowSame, true);
    QCOMPARE(back.instrumentSame, false);
    QCOMPARE(back.instrumentDiff, true);
    QCOMPARE(back.minInterval, 0);
    QCOMPARE(back.maxInterval, 13);
    // All twelve are compared, so a note stored under a wrong pitch class is found as well.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(back.notes.pitchClasses[i], i == 10 || i == 3);
}

void TestPitComLevel::outOfRangeStepsAreBounded_data()
{
    QTest::addColumn<int>("minStep");
    QTest::addColumn<int>("maxStep");
    QTest::addColumn<int>("readMin");
    QTest::addColumn<int>("readMax");
    // Steps read from the database are limited to 0 to 13: -100 becomes 0 and 40 becomes 13.
    QTest::newRow("negative minimum") << -100 << 12 << 0 << 12;
    QTest::newRow("huge maximum") << 0 << 40 << 0 << 13;
    QTest::newRow("huge minimum") << 40 << 40 << 13 << 13;
}

void TestPitComLevel::outOfRangeStepsAreBounded()
{
    QFETCH(int, minStep);
    QFETCH(int, maxStep);
    QFETCH(int, readMin);
    QFETCH(int, readMax);
    QSqlQuery raw(fx.database());
    // Each data row uses the same level number, so the level from the row before is removed first.
    raw.exec("DELETE FROM G_LEVEL WHERE LEVEL_DEF_NUM = 1000002");
    QVERIFY(raw.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                     "VALUES (1000002, 15, 236, 'Odd')"));
    QVERIFY(raw.exec(QStringLiteral("INSERT INTO S_PITCOM (LEVEL_DEF_NUM, ALLOW_HIGHER, ALLOW_LOWER, NOTE_C, "
                                    "NOTE_G, MIN_INTERVAL, MAX_INTERVAL) VALUES (1000002, 1, 1, 1, 1, %1, %2)")
                         .arg(minStep)
                         .arg(maxStep)));
    TSPitComLevel level;
    QString error;
    QVERIFY2(readLevel(1000002, level, &error), qPrintable(error));
    QCOMPARE(level.minInterval, readMin);
    QCOMPARE(level.maxInterval, readMax);
    seedRandom(3);
    for (int i = 0; i < 100; ++i) {
        int first, second;
        level.pickNotePair(first, second);
        // A first note of 0 means that no pair could be formed.
        if (first == 0)
            break;
        // First notes come from the octave 60 to 71. The largest step is two octaves, so the
        // second note lies between 60 - 24 = 36 and 71 + 24 = 95.
        QVERIFY(first >= 60 && first <= 71);
        QVERIFY(second >= 36 && second <= 95);
    }
    // Set directly, past the read bounds, the picker still stays inside the flags.
    level.minInterval = -100;
    level.maxInterval = 40;
    int first, second;
    level.pickNotePair(first, second);
    QVERIFY(first >= 60 && first <= 71);
}

void TestPitComLevel::suppliedLevelsPassTheCheck()
{
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("select LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = 236 and SYLLABUS_NUM = 15 "
                   "and LEVEL_DEF_NUM < 1000000 order by LEVEL_SEQ_NUM"));
    int count = 0;
    while (q.next()) {
        const int num = q.value(0).toInt();
        TSPitComLevel level;
        QString error;
        QVERIFY2(readLevel(num, level, &error), qPrintable(error));
        // The message starts with the level's number, so a failure points to the row in the
        // database.
        QVERIFY2(level.check().isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(level.check())));
        ++count;
    }
    // Keeps the test from passing when the query finds few levels or none.
    QVERIFY(count >= 10);
    // The topic must be listed exactly once for application 1, neither missing nor doubled.
    QCOMPARE(scalar(fx.database(), "select count(*) from G_TOPIC_GROUPS where APP_NUM = 1 and TOPIC_NUM = 236"), 1);
}

QTEST_MAIN(TestPitComLevel)
#include "tst_pitcomlevel.moc"
