/*
 * Exercises the scale block of a level and its chooser widget against a Firebird database built
 * from the project's SQL scripts. initTestCase creates the database and fills the program-wide
 * TScaleList from it; the tests after it take their scales from that list by number, so it must
 * run first, as Qt Test guarantees. Levels 1000001 and 1000002 are shared too: rowsReadAndWrite
 * deletes the first, so a test added below it can read only the second. Numbers show which scales
 * a list holds, and pointer comparisons show whether it borrows or owns them.
 */
#include <QtTest>

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

#include "core/random.h"
#include "core/taskresult.h"
#include "drills/levels/levelscale.h"
#include "drills/topiclevelbatch.h"
#include "leveleditors/leveleditorscale.h"
#include "drills/levels/startnoterange.h"
#include "tests/support/firebirdfixture.h"
#include "theory/scale.h"
#include "widgets/listwidget.h"

namespace {
// The topic under which both test levels are stored and read back. failingReadKeepsScales passes
// 221 instead to provoke an error.
const int kTopic = 206;
// Created by the extra script in initTestCase. Each test level needs a row here besides its
// G_LEVEL row.
const QString kTable = QStringLiteral("S_TESTSCA");

QList<int> numbers(const TScaleList &list)
{
    return list.scaleNumbers();
}

QStringList texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Leaves the block borrowing the program-wide list's own objects; ownedAnswersAreCopies depends on
// this when it switches a block between owned and borrowed scales.
void setScales(TLevelScale &block, const QList<int> &nums)
{
    TScaleList::instance().setFromNumbers(block.scales, nums);
}
} // namespace

// The scale block of scale levels and the chooser that edits it, on the
// supplied scales.
class TestScaleBlock : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rowsReadAndWrite();
    void check();
    void randomDirection_data();
    void randomDirection();
    void singingPairs();
    void answerLists();
    void ownedAnswersAreCopies();
    void failingReadKeepsScales();
    void rangeOptions();
    void editorShowsEveryScale();
    void editorReadsAndWritesTheLevel();

private:
    bool read(TLevelScale &block, int levelNum, QString *error);
    TFirebirdFixture fx;
};

void TestScaleBlock::initTestCase()
{
    // Removed from disk when the object is destroyed, so it has to outlive createFromScripts,
    // which gets only the file name.
    QTemporaryFile extra(QDir::tempPath() + QStringLiteral("/scaleblock_XXXXXX.sql"));
    QVERIFY(extra.open());
    extra.write("CREATE TABLE S_TESTSCA (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY);\n");
    // Without the flush the statement could still sit in the write buffer when the fixture opens
    // the file by name.
    extra.flush();
    const QString sql = QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/");
    // Schema scripts come before the content script, because rows can only go into tables that
    // exist.
    QVERIFY2(fx.createFromScripts({sql + "schema/000_core.sql", sql + "schema/200_theory.sql",
                                   sql + "schema/350_drills.sql", sql + "schema/535_levelscale.sql",
                                   sql + "content/200_theory.sql", extra.fileName()}),
             qPrintable(fx.lastError()));
    // The list is read from the new database, so loading has to follow the scripts.
    // editorShowsEveryScale relies on the same count of 18.
    TTaskResult r;
    QVERIFY2(TScaleList::instance().load(r, fx.database()), qPrintable(r.text()));
    QCOMPARE(TScaleList::instance().count(), 18);
    QSqlQuery q(fx.database());
    for (int num : {1000001, 1000002}) {
        QVERIFY2(q.exec(QStringLiteral("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                                       "VALUES (%1, 15, %2, 'Test')").arg(num).arg(kTopic)),
                 qPrintable(q.lastError().text()));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO S_TESTSCA (LEVEL_DEF_NUM) VALUES (%1)").arg(num)));
    }
}

// Reads one level through a batch of its own. Returns a bool and passes the message back, because
// QVERIFY leaves its function with a plain return and would not compile here. The error pointer
// must be valid; it is written only on failure.
bool TestScaleBlock::read(TLevelScale &block, int levelNum, QString *error)
{
    TTaskResult r;
    TTopicLevelBatch batch(fx.database());
    batch.addLevel(levelNum, kTopic, kTable);
    // The order matters: readSubLevels takes its rows from the batch, so it runs only once the
    // fetch has succeeded.
    if (!batch.fetch(r, false) || !block.readSubLevels(r, batch, levelNum)) {
        *error = r.text();
        return false;
    }
    return true;
}

void TestScaleBlock::rowsReadAndWrite()
{
    TLevelScale block;
    setScales(block, {4, 1, 3});
    TTaskResult r;
    QVERIFY2(block.writeSubLevels(r, fx.database(), 1000001), qPrintable(r.text()));
    // a scale the reference list lacks is skipped on reading
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("INSERT INTO L_SCALE (LEVEL_DEF_NUM, SCALE_NUM) VALUES (1000001, 999)"));
    TLevelScale back;
    QString error;
    QVERIFY2(read(back, 1000001, &error), qPrintable(error));
    // Stored as 4, 1, 3 and read as 1, 3, 4: the order in which scales were set is not kept, and
    // 999 is gone.
    QCOMPARE(numbers(back.scales), (QList<int>{1, 3, 4}));
    QVERIFY(!back.scales.owns());
    // Comparing pointers, not numbers: a block that was read points at the program-wide objects,
    // which is why it must not own them.
    QCOMPARE(back.scales.at(0), TScaleList::instance().scaleByNum(1));
    // rewriting replaces the rows, the unknown one included
    setScales(back, {2});
    QVERIFY2(back.writeSubLevels(r, fx.database(), 1000001), qPrintable(r.text()));
    // next() has to move the query onto its row before value() can be read.
    QVERIFY(q.exec("select count(*), min(SCALE_NUM) from L_SCALE where LEVEL_DEF_NUM = 1000001") && q.next());
    // Three rows written earlier plus 999 made four; a count of one shows that writing deletes
    // before it inserts.
    QCOMPARE(q.value(0).toInt(), 1);
    QCOMPARE(q.value(1).toInt(), 2);
    // the other level has no rows
    QVERIFY2(read(back, 1000002, &error), qPrintable(error));
    // The block still held scale 2 before this read, so an empty list means that a level without
    // rows clears it.
    QVERIFY(back.scales.isEmpty());
    // deleting the level deletes its rows
    QVERIFY(q.exec("delete from G_LEVEL where LEVEL_DEF_NUM = 1000001"));
    // Counts the whole table, which works because level 1000002 has no scale rows.
    QVERIFY(q.exec("select count(*) from L_SCALE") && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

// A new block has only scaleUp set, so clearing that one flag leaves no direction and produces the
// message. scaleUpDown alone is enough to satisfy the check again.
void TestScaleBlock::check()
{
    TLevelScale block;
    QVERIFY(block.check().isEmpty());
    block.scaleUp = false;
    QCOMPARE(block.check(), QStringLiteral("You haven't selected a direction for your scales!  Scales must be played "
                                           "either ASCENDING, DESCENDING or ASCENDING, THEN DESCENDING!"));
    block.scaleUpDown = true;
    QVERIFY(block.check().isEmpty());
}

void TestScaleBlock::randomDirection_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("upDown");
    // Directions are numbered 0 for ascending, 1 for descending and 2 for up then down. With no
    // flag set the draw falls back to 0, even though check() refuses such a block.
    QTest::addColumn<QList<int>>("seen");
    QTest::newRow("none: ascending") << false << false << false << QList<int>{0};
    QTest::newRow("up") << true << false << false << QList<int>{0};
    QTest::newRow("down and up-down") << false << true << true << QList<int>{1, 2};
    QTest::newRow("all") << true << true << true << QList<int>{0, 1, 2};
}

void TestScaleBlock::randomDirection()
{
    QFETCH(bool, up);
    QFETCH(bool, down);
    QFETCH(bool, upDown);
    QFETCH(QList<int>, seen);
    TLevelScale block;
    block.scaleUp = up;
    block.scaleDown = down;
    block.scaleUpDown = upDown;
    // The fixed seed makes the hundred draws the same on every run, and that many give each
    // allowed direction ample chance to appear.
    seedRandom(7);
    QSet<int> got;
    for (int i = 0; i < 100; ++i)
        got.insert(block.randomDirection());
    // A QSet has no defined order, so the values are sorted before they are compared with the
    // list.
    QList<int> sorted = got.values();
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, seen);
}

void TestScaleBlock::singingPairs()
{
    TLevelScale block;
    block.scaleUp = false;
    block.scaleDown = true;
    setScales(block, {3});
    // 42 is no direction, so finding it unchanged proves that a failed draw returns null without
    // touching the caller's variable. It fails because scale 3, the melodic minor, is the only
    // scale and descending the only direction.
    int direction = 42;
    QVERIFY(!block.randomScaleAndDirection(direction, true));
    QCOMPARE(direction, 42);

    // up-down only when the caller allows it; melodic minor never descending
    block.scaleUp = true;
    block.scaleUpDown = true;
    setScales(block, {3, 1});
    seedRandom(3);
    QSet<QPair<int, int>> pairs;
    for (int i = 0; i < 200; ++i) {
        const TScale *s = block.randomScaleAndDirection(direction, false);
        QVERIFY(s);
        pairs.insert({s->scaleNum, direction});
    }
    // Each pair is scale number and direction. scaleDown is still on from above, so Major (1)
    // appears with 0 and 1, the melodic minor (3) only with 0, and no pair has 2 although
    // scaleUpDown is set.
    QCOMPARE(pairs, (QSet<QPair<int, int>>{{3, 0}, {1, 0}, {1, 1}}));
    for (int i = 0; i < 200; ++i) {
        const TScale *s = block.randomScaleAndDirection(direction, true);
        pairs.insert({s->scaleNum, direction});
    }
    // The set was not cleared: the three earlier pairs plus up-down for each of the two scales
    // make five. A sixth could only be the descending melodic minor.
    QCOMPARE(pairs.size(), 5);
}

void TestScaleBlock::answerLists()
{
    TLevelScale block;
    setScales(block, {5, 3, 1, 4});
    TScaleList out;
    out.setOwnsItems(false);
    seedRandom(11);
    // more asked than chosen: all of them, sorted by name
    int index = block.answerScales(out, TLevelScale::Up, 16, nullptr);
    QCOMPARE(numbers(out), (QList<int>{5, 4, 1, 3})); // Dorian, Harmonic, Major, Melodic
    // With no question scale given, the right answer may be any of the four, so only the range of
    // the index can be tested.
    QVERIFY(index >= 0 && index < 4);
    // descending never offers the melodic minor
    for (int i = 0; i < 20; ++i) {
        index = block.answerScales(out, TLevelScale::Down, 2, nullptr);
        QVERIFY(!numbers(out).contains(3));
        QVERIFY(index >= 0 && index < out.count());
    }
    // a question scale is always among the answers, once
    const TScale *question = TScaleList::instance().scaleByNum(4);
    for (int i = 0; i < 20; ++i) {
        index = block.answerScales(out, TLevelScale::Up, 2, question);
        // Two answers are asked for. The count is 2 when scale 4 is among those drawn and 3 when
        // it has to be added to them.
        QVERIFY(out.count() >= 2 && out.count() <= 3);
        QCOMPARE(numbers(out).count(4), 1);
        // The index must give the question's place after sorting by name, not the place where it
        // was inserted.
        QCOMPARE(out.at(index)->scaleNum, 4);
    }
    setScales(block, {});
    // -1 means there is nothing to ask, so a caller must test for it before using the index. The
    // answers of the previous call are cleared as well.
    QCOMPARE(block.answerScales(out, TLevelScale::Up, 16, nullptr), -1);
    QVERIFY(out.isEmpty());
}

void TestScaleBlock::ownedAnswersAreCopies()
{
    TLevelScale block;
    TScaleList owning;
    setScales(block, {1, 4, 5});
    owning.copyFrom(block.scales);
    // Copying from a borrowing list yields another borrowing list with the same pointers; no scale
    // is duplicated.
    QVERIFY(!owning.owns());
    QCOMPARE(owning.at(0), block.scales.at(0));
    // a level holding scales of its own answers with copies the answer list owns
    block.scales.clear();
    // Ownership is switched on only after the list was emptied, since the scales it held until
    // then belong to the program-wide list.
    block.scales.setOwnsItems(true);
    for (int num : {1, 4, 5})
        block.scales.append(new TScale(*TScaleList::instance().scaleByNum(num)));
    TScaleList out;
    out.setOwnsItems(false);
    int index = block.answerScales(out, TLevelScale::Up, 16, nullptr);
    QCOMPARE(out.count(), 3);
    // The list was set to borrow just above, so answerScales itself has turned ownership on to
    // match the copies it put in.
    QVERIFY(out.owns());
    QVERIFY(index >= 0);
    for (TScale *answer : out) {
        for (TScale *own : block.scales)
            QVERIFY(answer != own);
        QCOMPARE(answer->scaleName, TScaleList::instance().scaleByNum(answer->scaleNum)->scaleName);
    }
    // The block holds 1, 4 and 5, so this is scale 4. Asking for one answer gives one or two,
    // depending on whether the draw hit it.
    const TScale *question = block.scales.at(1);
    index = block.answerScales(out, TLevelScale::Up, 1, question);
    QVERIFY(out.count() >= 1 && out.count() <= 2);
    QCOMPARE(out.at(index)->scaleNum, 4);
    // The answer is a copy, so callers have to recognise the question by its scale number and not
    // by its pointer.
    QVERIFY(out.at(index) != question);
    // borrowed again from a level that does not own its scales
    setScales(block, {2});
    // The same answer list goes from owning copies back to borrowing. A single scale leaves 0 as
    // the only possible index.
    QCOMPARE(block.answerScales(out, TLevelScale::Up, 16, nullptr), 0);
    QVERIFY(!out.owns());
    QCOMPARE(out.at(0), TScaleList::instance().scaleByNum(2));
}

void TestScaleBlock::failingReadKeepsScales()
{
    TLevelScale block;
    setScales(block, {1, 2});
    TTaskResult r;
    TTopicLevelBatch batch(fx.database());
    batch.addLevel(1000002, 221, kTable);   // a topic without scale rows
    // The fetch itself succeeds; the error comes up only when the block looks for its rows in the
    // batch.
    QVERIFY2(batch.fetch(r, false), qPrintable(r.text()));
    QVERIFY(!block.readSubLevels(r, batch, 1000002));
    QVERIFY(r.text().contains(QLatin1String("L_SCALE")));
    // A failed read leaves the block as it was, unlike a level without rows, which empties it.
    QCOMPARE(numbers(block.scales), (QList<int>{1, 2}));
}

void TestScaleBlock::rangeOptions()
{
    TLevelScale block;
    TStartNoteRange range;
    // A leftover value, to show that an empty block writes 0 and does not merely skip the field.
    range.contentSpan = 7;
    block.setRangeOptions(range);
    QCOMPARE(range.contentSpan, 0);
    QVERIFY(range.spanUp && !range.spanDown);
    setScales(block, {16});
    block.scaleUp = false;
    block.scaleDown = true;
    // The range is reused, so spanUp, true from the first call, has to be written back to false
    // here.
    block.setRangeOptions(range);
    QCOMPARE(range.contentSpan, 12);
    QVERIFY(!range.spanUp && range.spanDown);
    block.scaleUpDown = true;
    block.setRangeOptions(range);
    QVERIFY(range.spanUp && range.spanDown);
}

void TestScaleBlock::editorShowsEveryScale()
{
    // The scale is shared by all tests, so the name is set only while the editor is being built
    // and cleared before any check can leave the function early. The editor therefore has to take
    // its texts in the constructor.
    TScaleList::instance().scaleByNum(9)->userName = QStringLiteral("Aeolian (natural minor)");
    TLevelEditorScale editor;
    TScaleList::instance().scaleByNum(9)->userName.clear();
    QCOMPARE(editor.availableList()->count(), 18);
    QVERIFY(texts(editor.availableList()).contains(QStringLiteral("Aeolian (natural minor)")));
    // The user name replaces the supplied one, so the number of rows stays at 18.
    QVERIFY(!texts(editor.availableList()).contains(QStringLiteral("Aeolian Mode")));
    QCOMPARE(editor.availableList()->currentRow(), 0);
    QCOMPARE(editor.availableTitle(), QStringLiteral("Available Scales"));
    QCOMPARE(editor.selectedTitle(), QStringLiteral("Included Scales"));
    QCOMPARE(editor.property("title").toString(), QStringLiteral("Available Scales"));
}

void TestScaleBlock::editorReadsAndWritesTheLevel()
{
    TLevelScale block;
    setScales(block, {15, 1, 3});
    // a scale that is no longer in the program-wide list
    TScale gone;
    gone.scaleNum = 1000050;
    gone.scaleName = QStringLiteral("Deleted");
    // Appending a local object is possible only because this block borrows its scales and will not
    // delete them.
    block.scales.append(&gone);
    TLevelEditorScale editor;
    editor.readScales(&block.scales);
    QCOMPARE(texts(editor.includedList()), (QStringList{"Major", "Melodic Minor", "Whole Tone"}));
    QCOMPARE(editor.includedValues(), (QList<int>{1, 3, 15}));
    // 18 scales less the three included. Number 1000050 has no row to take away, so it is missing
    // from both lists.
    QCOMPARE(editor.availableList()->count(), 15);
    // include one more, exclude Major
    editor.setAvailableRow(editor.availableList()->rowOfValue(14));
    // The button slots act on the current row. Rows are looked up by value, because positions
    // shift whenever an entry moves between the lists.
    editor.on_btnInclude_clicked();
    editor.includedList()->setCurrentRow(editor.includedRowOfValue(1));
    editor.on_btnExclude_clicked();
    editor.writeScales(&block.scales);
    // The block takes the order of the included list, which is sorted by text: 14, then Melodic
    // Minor (3), then Whole Tone (15). Major was excluded, and the deleted scale drops out of the
    // level on writing.
    QCOMPARE(numbers(block.scales), (QList<int>{14, 3, 15}));
    QVERIFY(!block.scales.owns());
    QCOMPARE(block.scales.at(0), TScaleList::instance().scaleByNum(14));
}

// QTEST_MAIN creates the QApplication that the editor widgets need. The moc file is included below
// it because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestScaleBlock)
#include "tst_scaleblock.moc"
