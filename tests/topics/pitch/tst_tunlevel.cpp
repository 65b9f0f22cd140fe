/*
 * Checks the tuning topic's level type: its validation messages, play strings, defaults and
 * database round trip, and then the questions drawn from the supplied levels. The database built
 * in initTestCase is shared through fx, so the tests that read or write rows depend on that step
 * having succeeded. Stored rows become level objects through readLevel, which both the saving test
 * and the supplied-level test use. Where a test has to see the stored value itself, scalar reads
 * it with plain SQL and bypasses the level code.
 */
#include <QtTest>

#include <QSqlQuery>

#include "core/random.h"
#include "database/sqlquery.h"
#include "drills/topiclevelbatch.h"
#include "tests/support/firebirdfixture.h"
#include "topics/pitch/spitcomtopic.h"
#include "topics/pitch/stundrill.h"
#include "topics/pitch/stunlevel.h"
#include "topics/pitch/stuntopic.h"

namespace {

// Two marker values keep failures apart in a QCOMPARE: -999 for a statement that fails or finds no
// row, -998 for SQL NULL. Without the second marker toInt() would turn NULL into 0, which looks
// like a stored false.
int scalar(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -999;
    return q.value(0).isNull() ? -998 : q.value(0).toInt();
}

} // namespace

class TestTunLevel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void check_data();
    void check();
    void playStrings();
    void topicLevelsStartWithTheirDefaults();
    void savedLevelReadsBackEqual();
    void suppliedLevels();

private:
    bool readLevel(int levelNum, TSTunLevel &level, QString *error);
    // One database serves the whole class. Qt Test runs the slots in declaration order, so a row
    // that one test inserts stays visible to the later ones until it is deleted.
    TFirebirdFixture fx;
};

void TestTunLevel::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so none of them runs against a
    // half-built database.
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
}

// The first two columns are sets of letters whose order does not matter: "it" switches on both
// question types, an empty string none.
void TestTunLevel::check_data()
{
    QTest::addColumn<QString>("types");     // "i" identify, "t" tune
    QTest::addColumn<QString>("intervals"); // "u", "4", "5", "o"
    QTest::addColumn<int>("tuning");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("new level") << "i" << "u" << 25 << 10 << QString();
    // Both selections are empty here, so the expected text also fixes the order of the checks:
    // question types come before intervals.
    QTest::newRow("no type wins over no interval")
        << "" << "" << 25 << 10 << "You must select at least one question type!";
    QTest::newRow("no interval") << "i" << "" << 25 << 10 << "You haven't selected any intervals!";
    QTest::newRow("detune 0") << "i" << "u" << 0 << 0 << "The tuning variation must be between 1 and 40 cents.";
    // Together with the next row this marks the upper limit: 41 is refused, 40 still passes.
    QTest::newRow("detune 41") << "i" << "u" << 41 << 10 << "The tuning variation must be between 1 and 40 cents.";
    QTest::newRow("detune 40") << "i" << "u4" << 40 << 10 << QString();
    // The answer variation 10 exceeds the detune 5, yet the level is valid because identify
    // questions do not use it. The next row has the same numbers with a tune question and is
    // refused.
    QTest::newRow("identify ignores the answer variation") << "i" << "o" << 5 << 10 << QString();
    QTest::newRow("tune, answer above detune")
        << "t" << "u" << 5 << 10 << "The answer variation must be between 1 cent and the tuning variation.";
    // Having identify selected as well does not lift the check that the tune question brings with
    // it.
    QTest::newRow("tune, answer 0")
        << "it" << "5" << 20 << 0 << "The answer variation must be between 1 cent and the tuning variation.";
    // The upper bound is inclusive: 8 against 8 passes.
    QTest::newRow("tune, answer equal to detune") << "t" << "u45o" << 8 << 8 << QString();
}

void TestTunLevel::check()
{
    QFETCH(QString, types);
    QFETCH(QString, intervals);
    QFETCH(int, tuning);
    QFETCH(int, answer);
    QFETCH(QString, message);
    TSTunLevel level;
    // A new level already has identify and the first interval switched on. Both types and all four
    // intervals are therefore overwritten, or a row with empty strings would keep those defaults.
    level.questionTypes[0] = types.contains(QLatin1Char('i'));
    level.questionTypes[1] = types.contains(QLatin1Char('t'));
    // The position of a letter in this string is its index in intervals, so "u4" sets 0 and 1 and
    // leaves 2 and 3 false.
    const QString codes = QStringLiteral("u45o");
    for (int i = 0; i < 4; ++i)
        level.intervals[i] = intervals.contains(codes.at(i));
    level.tuningVariation = tuning;
    level.answerVariation = answer;
    QCOMPARE(level.check(), message);
}

void TestTunLevel::playStrings()
{
    QCOMPARE(TSTunLevel::tuningIntervalPlayString(0), QStringLiteral("Z L2O5X1C Z L2O5X2C Z X2O5L0CX1L2C Z"));
    // For index 3 the upper note is an octave up: O6 gives 72 on channel 2, and the < brings the
    // last note on channel 1 back down to 60.
    QCOMPARE(TSTunLevel::tuningIntervalPlayString(3), QStringLiteral("Z L2O5X1C Z L2O6X2C Z X2O6L0CX1L2<C Z"));
    // Each string sounds middle C on channel 1 and the upper note on channel 2, twice.
    const int upper[4] = {60, 65, 67, 72};
    for (int i = 0; i < 4; ++i) {
        TMidiPlayNoteList notes;
        notes.setFromPlayString(TSTunLevel::tuningIntervalPlayString(i), true);
        QList<int> lower, high;
        int callbacks = 0;
        for (const TMidiPlayNote &n : notes) {
            // Callback entries sit in the same list as the notes and have to be filtered out
            // before pitches are compared. The strings hold four Z marks each, matching the four
            // callbacks expected below.
            if (n.callBack)
                ++callbacks;
            else if (n.isSounding())
                (n.channel == 2 ? high : lower) << n.noteNum;
        }
        QCOMPARE(callbacks, 4);
        QCOMPARE(lower, (QList<int>{60, 60}));
        QCOMPARE(high, (QList<int>{upper[i], upper[i]}));
    }
}

void TestTunLevel::topicLevelsStartWithTheirDefaults()
{
    registerPitchTopics();
    const TTopicPtrList &topics = registeredTopicList();
    const int i = indexOfTopicNumber(topics, 232);
    // Stops the test before topics.at(i) could be called with a negative index.
    QVERIFY(i >= 0);
    auto *topic = dynamic_cast<TRegisteredTopic *>(topics.at(i).data());
    QVERIFY(topic);
    QCOMPARE(topic->topicCode, QStringLiteral("S_TUN"));
    QCOMPARE(topic->features(), 1);
    // The unique_ptr deletes the level that createLevel() returns. The level from customLevel()
    // further down is only borrowed and is not deleted here.
    std::unique_ptr<TTopicLevel> base(topic->createLevel());
    auto *level = qobject_cast<TSTunLevel *>(base.get());
    QVERIFY(level);
    QCOMPARE(level->tuningVariation, 25);
    QCOMPARE(level->answerVariation, 10);
    QVERIFY(level->questionTypes[0] && !level->questionTypes[1]);
    QVERIFY(level->intervals[0] && !level->intervals[1] && !level->intervals[2] && !level->intervals[3]);
    QVERIFY(level->check().isEmpty());
    auto *custom = qobject_cast<TSTunLevel *>(topic->customLevel());
    QVERIFY(custom);
    // The custom level starts at 40, the largest detune that check() accepts.
    QCOMPARE(custom->tuningVariation, 40);
    QCOMPARE(custom->answerVariation, 10);
    QVERIFY(custom->check().isEmpty());
}

// The steps build on each other: the level is registered with the batch, fetched, its query
// obtained and the row stepped to. The first step to fail ends the chain and leaves level
// untouched. An empty result text is replaced by "no row", so a false return never comes with an
// empty message.
bool TestTunLevel::readLevel(int levelNum, TSTunLevel &level, QString *error)
{
    TTaskResult r;
    TTopicLevelBatch batch(fx.database());
    batch.addLevel(levelNum, 232, QStringLiteral("S_TUN"));
    TSqlQuery q;
    if (!batch.fetch(r, false) || !batch.query(r, q, levelNum, QStringLiteral("S_TUN")) || !q.next()) {
        *error = r.text().isEmpty() ? QStringLiteral("no row") : r.text();
        return false;
    }
    level.readValues(q);
    return true;
}

void TestTunLevel::savedLevelReadsBackEqual()
{
    // The number 1000001 lies above the limit of 1000000 that suppliedLevels() filters on, so this
    // row would not be counted there even if the test stopped before its DELETE.
    QSqlQuery raw(fx.database());
    QVERIFY(raw.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                     "VALUES (1000001, 15, 232, 'Test')"));
    // Only the key is given, so the remaining columns take the defaults declared in the table.
    QVERIFY(raw.exec("INSERT INTO S_TUN (LEVEL_DEF_NUM) VALUES (1000001)"));
    // The table's defaults are those of a new level.
    TSTunLevel fresh;
    QString error;
    QVERIFY2(readLevel(1000001, fresh, &error), qPrintable(error));
    QCOMPARE(fresh.tuningVariation, 25);
    QVERIFY(fresh.check().isEmpty());

    // Apart from intervals[1], the values differ from the defaults, so a column that the update
    // misses would read back with its old value and fail the comparison.
    TSTunLevel level;
    level.questionTypes[0] = false;
    level.questionTypes[1] = true;
    level.intervals[0] = false;
    level.intervals[2] = true;
    level.intervals[3] = true;
    level.tuningVariation = 17;
    level.answerVariation = 6;
    TTaskResult r;
    TSqlQuery q(fx.database());
    QVERIFY2(q.prepareUpdate(r, QStringLiteral("S_TUN")), qPrintable(r.text()));
    // The key is bound separately from the level's own values, which bindValues() supplies.
    q.bindInt(QStringLiteral("LEVEL_DEF_NUM"), 1000001);
    level.bindValues(q);
    QVERIFY2(q.exec(r), qPrintable(r.text()));
    // Reading the columns by name catches a mix-up that bindValues() and readValues() share, which
    // would cancel out in the round trip below.
    QCOMPARE(scalar(fx.database(), "select QUESTION_1 from S_TUN where LEVEL_DEF_NUM = 1000001"), 0);
    QCOMPARE(scalar(fx.database(), "select INTERVAL_FIFTH from S_TUN where LEVEL_DEF_NUM = 1000001"), 1);
    QCOMPARE(scalar(fx.database(), "select ANSWER_VARIATION from S_TUN where LEVEL_DEF_NUM = 1000001"), 6);

    TSTunLevel back;
    QVERIFY2(readLevel(1000001, back, &error), qPrintable(error));
    QCOMPARE(back.questionTypes[0], false);
    QCOMPARE(back.questionTypes[1], true);
    QCOMPARE(back.intervals[0], false);
    QCOMPARE(back.intervals[1], false);
    QCOMPARE(back.intervals[2], true);
    QCOMPARE(back.intervals[3], true);
    QCOMPARE(back.tuningVariation, 17);
    QCOMPARE(back.answerVariation, 6);

    // The level row goes with its level.
    QVERIFY(raw.exec("DELETE FROM G_LEVEL WHERE LEVEL_DEF_NUM = 1000001"));
    // No statement here deletes from S_TUN, so a count of 0 shows that the database removes the
    // dependent row itself.
    QCOMPARE(scalar(fx.database(), "select count(*) from S_TUN where LEVEL_DEF_NUM = 1000001"), 0);
}

void TestTunLevel::suppliedLevels()
{
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("select LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = 232 and SYLLABUS_NUM = 15 "
                   "and LEVEL_DEF_NUM < 1000000 order by LEVEL_SEQ_NUM"));
    int count = 0;
    // Starts above any valid detune (at most 40), so the first identify level passes.
    int previousDetune = 1000;
    bool tuneSeen = false;
    while (q.next()) {
        const int num = q.value(0).toInt();
        TSTunDrill drill(&tunTopic());
        auto *level = new TSTunLevel(&drill);
        QString error;
        QVERIFY2(readLevel(num, *level, &error), qPrintable(error));
        QVERIFY2(level->check().isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(level->check())));
        // Identify levels grow finer; tune levels never ask more than the detune.
        if (!level->questionTypes[1]) {
            // Equal neighbours are allowed. The previous value is updated in this branch only, so
            // a tune level in between does not disturb the sequence.
            QVERIFY2(level->tuningVariation <= previousDetune, qPrintable(QString::number(num)));
            previousDetune = level->tuningVariation;
        } else {
            tuneSeen = true;
        }
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        // Fixed seeds make a failing question repeatable.
        for (quint32 seed = 1; seed <= 20; ++seed) {
            seedRandom(seed);
            QCOMPARE(drill.generateQuestion(), QString());
            // The sign may go either way, but the size is exactly the level's variation and not a
            // random amount up to it.
            QCOMPARE(qAbs(drill.detune), level->tuningVariation);
            QVERIFY(level->questionTypes[drill.questionType]);
            QVERIFY(level->intervals[drill.interval]);
        }
        TTaskResult generation;
        QVERIFY2(drill.checkQuestionGeneration(generation, QStringLiteral("Tuning")), qPrintable(generation.text()));
        ++count;
    }
    QVERIFY(tuneSeen);
    // An exact count is needed because the checks in the loop say nothing about rows the query did
    // not return.
    QCOMPARE(count, 10);
    // If the topic were missing from its group, scalar() would give -999 and the comparison would
    // fail.
    QCOMPARE(scalar(fx.database(), "select TOPIC_INDEX from G_TOPIC_GROUPS where APP_NUM = 1 and GROUP_NUM = 4 "
                                   "and TOPIC_NUM = 232"),
             8);
}

QTEST_MAIN(TestTunLevel)
#include "tst_tunlevel.moc"
