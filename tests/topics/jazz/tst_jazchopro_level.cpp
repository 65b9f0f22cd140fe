/*
 * Tests a level's validation and its storage without any window. check() is tried on levels in
 * memory, while the storage tests insert a bare row, save or read it through the topic-level code,
 * and look at the tables with plain SQL. A level is spread over a general row, a topic row and one
 * row per extract, so both directions and the deletion are covered. Test levels use numbers from
 * 1000000 up, which init() clears before each test.
 */
#include <QtTest>

#include <QSqlQuery>

#include "core/taskresult.h"
#include "drills/topiclevelbatch.h"
#include "tests/support/firebirdfixture.h"
#include "theory/notename.h"
#include "topics/jazz/sjazchoprolevel.h"

// Jazz chord-progression levels: the check and the level row with its
// extract list on the database built from the project's scripts.
class TestJazChoProLevel : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

    // Loads one level in the order the batch needs: register, fetch, read. On failure it returns
    // false and passes on the task's text; the caller's error string stays untouched on success.
    bool readLevel(TSJazChoProLevel &level, int num, QString *error)
    {
        TTaskResult r;
        TTopicLevelBatch batch(fx.database());
        batch.addLevel(num, 217, QStringLiteral("S_JAZCHOPRO"));
        level.topicNum = 217;
        level.levelNum = num;
        if (!batch.fetch(r, false) || !level.read(r, batch, QStringLiteral("S_JAZCHOPRO"), TPitchRange())) {
            *error = r.text();
            return false;
        }
        return true;
    }
    // Inserts the general row first, then the topic row that hangs on it. Only the keys and a name
    // are given, so the topic's other columns take the table's defaults, which newLevelDefaults()
    // relies on. A failing QVERIFY here leaves only this helper, not the calling test.
    void addLevel(int num)
    {
        QSqlQuery q(fx.database());
        QVERIFY(q.exec(QStringLiteral("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                                      "VALUES (%1, 15, 217, 'Test')").arg(num)));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO S_JAZCHOPRO (LEVEL_DEF_NUM) VALUES (%1)").arg(num)));
    }
    // Returns the extract rows as "sequence|name", sorted by sequence, so order, duplicates and
    // empty names are all visible in one comparison.
    QStringList storedNames(int num)
    {
        QStringList out;
        for (const QString &row : queryRows(fx.database(), QStringLiteral("select PROG_SEQ, MIDIFILE from L_JAZHARMONY_PROG "
                                                                          "where LEVEL_DEF_NUM = %1 order by 1, 2").arg(num)))
            out << row;
        return out;
    }
    bool save(TSJazChoProLevel &level, int num, QString *error)
    {
        level.topicNum = 217;
        level.levelNum = num;
        // The tests assign fields directly, so both change flags are raised by hand to have the
        // row and the extract list written.
        level.rowModified = true;
        level.subLevelsModified = true;
        TTaskResult r;
        if (!level.save(r, fx.database(), QStringLiteral("S_JAZCHOPRO"))) {
            *error = r.text();
            return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
    }

    // Qt Test calls this before each test function and each data row. The supplied levels have
    // smaller numbers, such as 217001, and are not touched.
    void init()
    {
        QSqlQuery q(fx.database());
        QVERIFY(q.exec("delete from G_LEVEL where LEVEL_DEF_NUM >= 1000000"));
    }

    void check_data()
    {
        // Holds the changes to make as words separated by spaces; an empty string changes nothing.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("text");
        QTest::newRow("new level with one extract") << "" << "";
        QTest::newRow("minor only") << "minor" << "";
        QTest::newRow("no question type") << "types" << "You must select at least one question type!";
        QTest::newRow("neither tonality") << "tonality" << "You must select at least major or minor for your progressions!";
        QTest::newRow("no key") << "keys" << "You must select at least one key signature.";
        QTest::newRow("no instrument") << "instruments" << "You must select at least one instrument.";
        QTest::newRow("no bass style") << "bass" << "You must select at least one bass style!";
        QTest::newRow("no extract") << "extracts" << "You must select at least one progression!";
        // This row and the next break several rules at once, to pin which message comes first:
        // question type, then tonality, then extracts.
        QTest::newRow("types before tonality") << "types tonality extracts" << "You must select at least one question type!";
        QTest::newRow("tonality before extracts") << "tonality extracts" << "You must select at least major or minor for your progressions!";
    }
    void check()
    {
        QFETCH(QString, change);
        QFETCH(QString, text);
        TSJazChoProLevel level;
        level.midiFiles << QStringLiteral("ii-V-I in C");
        // Proves that the starting level is valid, so any message at the end comes from the
        // changes. The extract's name is not looked up, as no progression list is loaded in this
        // test program.
        QCOMPARE(level.check(), QString());
        // Skipping empty parts turns an empty string into an empty list instead of a list with one
        // empty word.
        const QStringList changes = change.split(' ', Qt::SkipEmptyParts);
        if (changes.contains("minor")) {
            level.major = false;
            level.minor = true;
        }
        if (changes.contains("types"))
            level.questionTypes[0] = level.questionTypes[1] = false;
        if (changes.contains("tonality"))
            level.major = level.minor = false;
        // Both entries for the key without accidentals must go, or a key would still be selected.
        if (changes.contains("keys"))
            level.keySignatures.sharpKeys[0] = level.keySignatures.flatKeys[0] = false;
        if (changes.contains("instruments"))
            for (bool &b : level.instruments)
                b = false;
        if (changes.contains("bass"))
            level.bassTwo = level.bassWalk = false;
        if (changes.contains("extracts"))
            level.midiFiles.clear();
        QCOMPARE(level.check(), text);
    }

    // Compares two sources of defaults: the constructor and the database columns. They must change
    // together, or a new level would differ from a bare row read back.
    void newLevelDefaults()
    {
        TSJazChoProLevel level;
        QVERIFY(level.questionTypes[0] && !level.questionTypes[1]);
        QCOMPARE(level.variation, 10);
        QCOMPARE(level.progLength, 24);
        // The array counts from 0, so the true entries at 1, 3 and 6 are groups 2, 4 and 7.
        QCOMPARE(QList<bool>(level.groups, level.groups + 8),
                 (QList<bool>{false, true, false, true, false, false, true, false}));
        QCOMPARE(level.keySignatures.selectedCount(), 1);
        // Labels are asked for by group number from 1; a number past the eighth group gives an
        // empty string.
        QCOMPARE(TSJazChoProLevel::groupLabel(3), QStringLiteral("Coltrane Changes"));
        QCOMPARE(TSJazChoProLevel::groupLabel(9), QString());
        // The table's defaults are the constructor's.
        const int num = 1000001;
        addLevel(num);
        TSJazChoProLevel back;
        QString error;
        QVERIFY2(readLevel(back, num, &error), qPrintable(error));
        QVERIFY(back.questionTypes[0] && !back.questionTypes[1] && !back.showFirstChord);
        QVERIFY(back.major && !back.minor && !back.slash && back.bassTwo && !back.bassWalk);
        QCOMPARE(QList<bool>(back.groups, back.groups + 8), QList<bool>(level.groups, level.groups + 8));
        QCOMPARE(QList<bool>(back.instruments, back.instruments + 3), (QList<bool>{true, true, true}));
        QCOMPARE(back.keySignatures, level.keySignatures);
        QCOMPARE(back.variation, 10);
        QCOMPARE(back.progLength, 24);
        QVERIFY(back.midiFiles.isEmpty());
    }

    void roundTrip()
    {
        const int num = 1000002;
        addLevel(num);
        TSJazChoProLevel level;
        // Moves most settings away from their defaults, so that a column which is not saved or not
        // read shows up as its default value.
        level.questionTypes[1] = true;
        level.showFirstChord = true;
        level.variation = 35;
        level.progLength = 8;
        level.minor = true;
        level.slash = true;
        level.groups[0] = level.groups[7] = true;
        level.instruments[TSJazChoProLevel::Drums] = false;
        level.bassWalk = true;
        level.keySignatures.flatKeys[2] = true;
        level.startingPitch.value = 2;
        // The repeated and the empty name are deliberate: the list has to come back entry for
        // entry, with nothing merged or dropped.
        level.midiFiles = QStringList{"Blues in F", "ii-V-I in C", "Blues in F", ""};
        QString error;
        QVERIFY2(save(level, num, &error), qPrintable(error));
        // The sequence starts at 1 and keeps the two equal names apart. The empty name still has
        // its row, shown as "4|".
        QCOMPARE(storedNames(num), (QStringList{"1|Blues in F", "2|ii-V-I in C", "3|Blues in F", "4|"}));

        TSJazChoProLevel back;
        QVERIFY2(readLevel(back, num, &error), qPrintable(error));
        QCOMPARE(back.midiFiles, level.midiFiles);
        QVERIFY(back.questionTypes[0] && back.questionTypes[1] && back.showFirstChord);
        QCOMPARE(back.variation, 35);
        QCOMPARE(back.progLength, 8);
        QVERIFY(back.major && back.minor && back.slash && back.bassTwo && back.bassWalk);
        QCOMPARE(QList<bool>(back.groups, back.groups + 8), QList<bool>(level.groups, level.groups + 8));
        // Drums is the third entry, the one switched off above.
        QCOMPARE(QList<bool>(back.instruments, back.instruments + 3), (QList<bool>{true, true, false}));
        QCOMPARE(back.keySignatures, level.keySignatures);
        QCOMPARE(back.startingPitch.value, 2);

        // An empty list deletes the old rows; deleting the level removes what is left.
        back.midiFiles.clear();
        // Saving replaces the stored list: with no names left, the four old rows have to
        // disappear.
        QVERIFY2(save(back, num, &error), qPrintable(error));
        QVERIFY(storedNames(num).isEmpty());
        // Adds one extract again, so that the deletion below has a row to remove.
        back.midiFiles << QStringLiteral("Blues in F");
        QVERIFY2(save(back, num, &error), qPrintable(error));
        QSqlQuery q(fx.database());
        // Deletes only the general row. The topic row and the extract rows must vanish with it,
        // and the cleanup in init() depends on that too.
        QVERIFY(q.exec(QStringLiteral("DELETE FROM G_LEVEL WHERE LEVEL_DEF_NUM = %1").arg(num)));
        QVERIFY(storedNames(num).isEmpty());
        QCOMPARE(queryRows(fx.database(), QStringLiteral("select count(*) from S_JAZCHOPRO where LEVEL_DEF_NUM = %1").arg(num)),
                 QStringList{"0"});
    }
};

// No widgets are used here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestJazChoProLevel)
#include "tst_jazchopro_level.moc"
