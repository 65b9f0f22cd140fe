/*
 * Checks the melody comparison level: its rules, its defaults, its storage and the levels that
 * come with the database. Saving needs an existing row, which bindValues() updates before
 * writeSubLevels() adds the melody rows; loading goes through a batch, then readValues() and
 * readSubLevels(). All tests share one database fixture, and the test that adds its own level
 * deletes it again.
 */
#include <QtTest>

#include <QSqlQuery>

#include "core/random.h"
#include "database/sqlquery.h"
#include "drills/topiclevelbatch.h"
#include "melcomsupport.h"
#include "topics/pitch/spitcomtopic.h"

namespace {
// Returns one whole number from a query. A failed query or a missing row gives -999 and a null
// gives -998, so neither can be mistaken for the counts and values expected here.
int scalar(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -999;
    return q.value(0).isNull() ? -998 : q.value(0).toInt();
}
} // namespace

class TestMelComLevel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void check_data();
    void check();
    void freshLevel();
    void roundTripWithMelodyRows();
    void suppliedLevels();

private:
    bool readLevel(int levelNum, TSMelComLevel &level, QString *error);
    TFirebirdFixture fx;
};

void TestMelComLevel::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    const QString error = loadMelodyReference(fx);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Each row sets one level and the message it must produce; an empty message means the level is
// accepted.
void TestMelComLevel::check_data()
{
    QTest::addColumn<QString>("types");
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("alterations");
    QTest::addColumn<int>("maxInterval");
    QTest::addColumn<QString>("message");
    const QString tooMany = QStringLiteral("Your number of alterations must not exceed the number of bars.");
    // Three alterations on three bars is the upper limit that still passes; the next row goes one
    // over it.
    QTest::newRow("alterations equal to bars") << "h" << 3 << 3 << 7 << QString();
    QTest::newRow("one more than bars") << "h" << 3 << 4 << 7 << tooMany;
    // This level breaks several rules at once, with four alterations on one bar and an interval of
    // 0, yet only the missing type is reported.
    QTest::newRow("no type comes first") << "" << 1 << 4 << 0 << "You must select at least one question type!";
    QTest::newRow("no alteration to highlight") << "h" << 2 << 0 << 7 << "You must select at least one alteration.";
    // Notation needs an alteration even when same-or-different, which can do without one, is
    // switched on as well.
    QTest::newRow("no alteration to notate") << "sn" << 2 << 0 << 7 << "You must select at least one alteration.";
    QTest::newRow("same or different alone may alter nothing") << "s" << 2 << 0 << 7 << QString();
    QTest::newRow("unison change")
        << "s" << 2 << 1 << 0 << "The maximum interval change must be at least a minor 2nd.";
    QTest::newRow("octave change") << "n" << 2 << 1 << 12 << QString();
}

void TestMelComLevel::check()
{
    QFETCH(QString, types);
    QFETCH(int, bars);
    QFETCH(int, alterations);
    QFETCH(int, maxInterval);
    QFETCH(QString, message);
    MelComDrill d(types, bars, alterations, maxInterval);
    QCOMPARE(d.level->check(), message);
}

// A level made by the registered topic starts with usable numbers but no question type, so it is
// not valid until one is chosen.
void TestMelComLevel::freshLevel()
{
    registerPitchTopics();
    const TTopicPtrList &topics = registeredTopicList();
    const int i = indexOfTopicNumber(topics, 247);
    QVERIFY(i >= 0);
    auto *topic = dynamic_cast<TRegisteredTopic *>(topics.at(i).data());
    QCOMPARE(topic->topicCode, QStringLiteral("S_MELCOM"));
    QCOMPARE(topic->features(), 0);
    // createLevel() hands over a new object, so the smart pointer keeps it and the cast below only
    // borrows it.
    std::unique_ptr<TTopicLevel> base(topic->createLevel());
    auto *level = qobject_cast<TSMelComLevel *>(base.get());
    QVERIFY(level);
    QVERIFY(!level->questionTypes[0] && !level->questionTypes[1] && !level->questionTypes[2]);
    QCOMPARE(level->numAlterations, 1);
    QCOMPARE(level->maxInterval, 7);
    QVERIFY(level->displayNumberAlterations);
    QCOMPARE(level->check(), QStringLiteral("You must select at least one question type!"));
}

// Loads one stored level the way the batch expects: register the number, fetch, then query its
// row. It returns false and fills error when a step fails; error is left alone on success.
bool TestMelComLevel::readLevel(int levelNum, TSMelComLevel &level, QString *error)
{
    TTaskResult r;
    TTopicLevelBatch batch(fx.database());
    batch.addLevel(levelNum, 247, QStringLiteral("S_MELCOM"));
    TSqlQuery q;
    // The conditions run from left to right, so the row is asked for only after the fetch
    // succeeded, and q is read only after a successful query.
    if (!batch.fetch(r, false) || !batch.query(r, q, levelNum, QStringLiteral("S_MELCOM")) || !q.next()) {
        *error = r.text().isEmpty() ? QStringLiteral("no row") : r.text();
        return false;
    }
    // The number is set on the level by hand before its values and its dependent rows are read.
    level.levelNum = levelNum;
    level.readValues(q);
    if (!level.readSubLevels(r, batch)) {
        *error = r.text();
        return false;
    }
    return true;
}

// Saves a level with two tonalities and reads it into a new object. The values differ from the
// defaults, so a field that was not stored would be noticed.
void TestMelComLevel::roundTripWithMelodyRows()
{
    QSqlQuery raw(fx.database());
    QVERIFY(raw.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                     "VALUES (1000001, 15, 247, 'Test')"));
    // The level is saved with an update, which changes nothing unless the row is already there.
    QVERIFY(raw.exec("INSERT INTO S_MELCOM (LEVEL_DEF_NUM) VALUES (1000001)"));
    MelComDrill d("hn", 4, 3, 12);
    TSMelComLevel &level = *d.level;
    level.levelNum = 1000001;
    level.displayNumberAlterations = false;
    level.melody.timeSignatures[TLevelMelodyRhythm::Time68] = true;
    level.melody.keySet.flatKeys[2] = true;
    level.melody.clefs.bass = true;
    auto *minor = new TLevelMelodyTonality;
    minor->tonality = 2;
    minor->scaleDegrees = {1, 2, 3, 4, 5};
    minor->noteSets = {11, 14};
    minor->intervalMax = 5;
    level.melody.melody.add(minor);
    TTaskResult r;
    TSqlQuery q(fx.database());
    QVERIFY2(q.prepareUpdate(r, QStringLiteral("S_MELCOM")), qPrintable(r.text()));
    // The key is bound here, next to the values that bindValues() supplies.
    q.bindInt(QStringLiteral("LEVEL_DEF_NUM"), 1000001);
    level.bindValues(q);
    QVERIFY2(q.exec(r), qPrintable(r.text()));
    QVERIFY2(level.writeSubLevels(r, fx.database()), qPrintable(r.text()));
    QCOMPARE(scalar(fx.database(), "select MAX_INTERVAL from S_MELCOM where LEVEL_DEF_NUM = 1000001"), 12);
    // Two of the three rows are the note sets 11 and 14 added above; the third belongs to the
    // tonality the level already had.
    QCOMPARE(scalar(fx.database(), "select count(*) from L_MELODY_NOTESET where LEVEL_DEF_NUM = 1000001"), 3);

    TSMelComLevel back;
    QString error;
    QVERIFY2(readLevel(1000001, back, &error), qPrintable(error));
    QVERIFY(back.questionTypes[0] && !back.questionTypes[1] && back.questionTypes[2]);
    QVERIFY(!back.displayNumberAlterations);
    QCOMPARE(back.numAlterations, 3);
    QCOMPARE(back.maxInterval, 12);
    QCOMPARE(back.melody.numberBar, 4);
    QVERIFY(back.melody.timeSignatures[TLevelMelodyRhythm::Time68]);
    QVERIFY(back.melody.keySet.flatKeys[2]);
    QVERIFY(back.melody.clefs.bass);
    QCOMPARE(back.melody.melody.count(), 2);
    QVERIFY(back.melody.melody.findTonality(2));
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(back.melody.melody.findTonality(2)->noteSets, (QList<int>{11, 14}));
    QVERIFY(back.check().isEmpty());
    QVERIFY(raw.exec("DELETE FROM G_LEVEL WHERE LEVEL_DEF_NUM = 1000001"));
    // Only the G_LEVEL row was deleted, so a count of 0 shows that the database removed the
    // dependent row with it.
    QCOMPARE(scalar(fx.database(), "select count(*) from S_MELCOM where LEVEL_DEF_NUM = 1000001"), 0);
}

void TestMelComLevel::suppliedLevels()
{
    QSqlQuery q(fx.database());
    // The limit keeps out levels numbered from 1000000 up, such as the one the round trip adds.
    QVERIFY(q.exec("select LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = 247 and SYLLABUS_NUM = 15 "
                   "and LEVEL_DEF_NUM < 1000000 order by LEVEL_SEQ_NUM"));
    int count = 0;
    while (q.next()) {
        const int num = q.value(0).toInt();
        TSMelComDrill drill(&melComTopic());
        auto *level = new TSMelComLevel(&drill);
        QString error;
        // The level is loaded and checked before it joins the drill, so a bad row is reported by
        // its number.
        QVERIFY2(readLevel(num, *level, &error), qPrintable(error));
        QVERIFY2(level->check().isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(level->check())));
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        // Ten fixed seeds for each level; a failure names the level and the seed and can be
        // repeated from them.
        for (quint32 seed = 1; seed <= 10; ++seed) {
            seedRandom(seed);
            const QString text = drill.generateQuestion();
            QVERIFY2(text.isEmpty(), qPrintable(QStringLiteral("level %1 seed %2: %3").arg(num).arg(seed).arg(text)));
            // questionType indexes the same array as the level's switches, so the chosen type must
            // be one that the level allows.
            QVERIFY(level->questionTypes[drill.questionType]);
            QCOMPARE(drill.generator.bars.count(), level->melody.numberBar);
        }
        TTaskResult generation;
        QVERIFY2(drill.checkQuestionGeneration(generation, QStringLiteral("Melody Comparison")),
                 qPrintable(generation.text()));
        ++count;
    }
    // An exact count also catches a query that returned no rows, in which case the loop would have
    // checked nothing.
    QCOMPARE(count, 9);
    QCOMPARE(scalar(fx.database(), "select TOPIC_INDEX from G_TOPIC_GROUPS where APP_NUM = 1 and GROUP_NUM = 4 "
                                   "and TOPIC_NUM = 247"),
             5);
}

QTEST_MAIN(TestMelComLevel)
#include "tst_melcomlevel.moc"
