/*
 * Tests the setting blocks by moving them through real database columns and by running their
 * checks in memory. The database tests bind a block to an update, execute it, then read the row
 * back into a new block or look at the raw columns. The check tests fill a TStartNoteRange and
 * compare its message and the colours it sets. Rows of S_TESTRANGE are shared between tests, and
 * some tests overwrite them, so the order of the test functions matters.
 */
#include <QtTest>

#include <QSqlQuery>

#include "courses/schoolclass.h"
#include "database/sqlquery.h"
#include "drills/levelcontrollers.h"
#include "drills/levels/levelstartnoterange.h"
#include "drills/topiclevelbatch.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"

// Level setting blocks: the start-note range and starting pitch columns, the
// range checks and the answer-devices block with its merged text.
class TestBlocks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rangeReading_data();
    void rangeReading();
    void nonCustomRangeBindsEmptyTexts();
    void storedNoteFormKept_data();
    void storedNoteFormKept();
    void startingPitchExchange_data();
    void startingPitchExchange();
    void rangeChecks_data();
    void rangeChecks();
    void startNoteChecks_data();
    void startNoteChecks();
    void startNoteRangeEdges();
    void controllerRowReadAndReplace();
    void controllerText_data();
    void controllerText();

private:
    bool rowQuery(TSqlQuery &q, int id);
    TFirebirdFixture fx;
};

void TestBlocks::initTestCase()
{
    // Rows 3 to 6 are only read. Row 1 is overwritten by nonCustomRangeBindsEmptyTexts(), which
    // must stay declared after rangeReading(), because Qt Test runs the functions in order of
    // declaration and rangeReading() expects N48 to N72 there. Row 2 later gets other values in
    // STARTING_PITCH, a column that rangeReading() does not compare.
    QVERIFY2(fx.createFromProjectScripts(QStringLiteral(
                 "CREATE TABLE S_TESTRANGE (ID INTEGER NOT NULL PRIMARY KEY, \"RANGE\" VARCHAR(1),"
                 " RANGE_START VARCHAR(10), RANGE_FINISH VARCHAR(10), START_FIXED SMALLINT,"
                 " STARTING_NOTE VARCHAR(10), STARTING_PITCH INTEGER);\n"
                 "INSERT INTO S_TESTRANGE VALUES (1, 'C', 'N48', 'N72', 0, '', 0);\n"
                 "INSERT INTO S_TESTRANGE VALUES (2, 'Q', '', '', 0, '', 0);\n"
                 "INSERT INTO S_TESTRANGE VALUES (3, 'C', 'N72', 'N48', 0, '', 0);\n"
                 "INSERT INTO S_TESTRANGE VALUES (4, 'V', '', '', 1, '', 0);\n"
                 "INSERT INTO S_TESTRANGE VALUES (5, 'C', 'xyz', 'N72', 0, '', 0);\n"
                 "INSERT INTO S_TESTRANGE VALUES (6, 'V', '', '', 1, 'N64', 0);\n"
                 "COMMIT;\n")),
             qPrintable(fx.lastError()));
}

// Replaces the caller's query with one on the fixture's database, so a default-constructed query
// can be passed in. On success it already stands on the row; it returns false if the statement
// fails or no row has this id.
bool TestBlocks::rowQuery(TSqlQuery &q, int id)
{
    q = TSqlQuery(fx.database());
    return q.exec(QStringLiteral("select * from S_TESTRANGE where ID = %1").arg(id)) && q.next();
}

void TestBlocks::rangeReading_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("type");
    // The last value is the expected rangeKind: 3 for the letter C, 2 for V and 0 for an unknown
    // letter. Bad notes give a message but leave the kind as the letter set it.
    QTest::newRow("custom range") << 1 << "" << 3;
    QTest::newRow("unknown letter") << 2 << "Invalid range type 'Q'" << 0;
    QTest::newRow("bottom above top") << 3 << "Custom range is invalid start N72 finish N48" << 3;
    QTest::newRow("fixed start without a note") << 4 << "Unable to parse fixed starting note ''" << 2;
    QTest::newRow("unparsable bottom") << 5 << "Unable to parse custom range_start 'xyz'" << 3;
    QTest::newRow("fixed start") << 6 << "" << 2;
}

void TestBlocks::rangeReading()
{
    QFETCH(int, row);
    QFETCH(QString, message);
    QFETCH(int, type);
    TSqlQuery q;
    QVERIFY(rowQuery(q, row));
    TLevelStartNoteRange block;
    block.read(q);
    QCOMPARE(block.readMessage, message);
    QCOMPARE(block.range.rangeKind, type);
    if (row == 1) {
        QCOMPARE(block.range.low.midiNote(), 48);
        QCOMPARE(block.range.high.midiNote(), 72);
    }
    // A new block starts with notes in its range, so finding none here shows that an unknown
    // letter clears them.
    if (row == 2) {
        QVERIFY(block.range.low.isNone());
        QVERIFY(block.range.high.isNone());
    }
    if (row == 4) {
        // No fixed note read: the drill falls back to a random start in the range.
        block.range = TPitchRange(TPitch(TNoteNameClass::nnC, 4), TPitch(TNoteNameClass::nnC, 6), 2);
        // C4 is MIDI note 48 in this program and C6 is 72, so the random start may lie between 46
        // and 72, two semitones below the bottom included.
        const TPitch start = block.startingNote(0, true, false);
        QVERIFY(!start.isNone());
        QVERIFY(start.midiNote() >= 48 - 2 && start.midiNote() <= 72);
    }
    // The fixed note N64 is returned as it is, even though the row has a vocal range.
    if (row == 6)
        QCOMPARE(block.startingNote(12, true, false).midiNote(), 64);
}

void TestBlocks::nonCustomRangeBindsEmptyTexts()
{
    QSqlQuery ddl(fx.database());
    TSqlQuery q(fx.database());
    TTaskResult r;
    QVERIFY2(q.prepare(r, QStringLiteral("update S_TESTRANGE set \"RANGE\" = :RANGE, RANGE_START = :RANGE_START,"
                                         " RANGE_FINISH = :RANGE_FINISH, START_FIXED = :START_FIXED,"
                                         " STARTING_NOTE = :STARTING_NOTE where ID = 1")),
             qPrintable(r.text()));
    TLevelStartNoteRange block;   // vocal range, C4..C6 notes held but not stored
    block.startFixed = false;
    // No start note is set, so STARTING_NOTE must be written as an empty text too.
    block.startNote = TPitch();
    block.bind(q);
    QVERIFY2(q.exec(r), qPrintable(r.text()));
    // Qt treats a null and an empty QString as equal, so comparing the texts cannot tell NULL from
    // ''. The two case columns let the database answer that.
    QVERIFY(ddl.exec("select \"RANGE\", RANGE_START, RANGE_FINISH, STARTING_NOTE,"
                     " case when RANGE_START is null then 1 else 0 end,"
                     " case when STARTING_NOTE is null then 1 else 0 end from S_TESTRANGE where ID = 1"));
    QVERIFY(ddl.next());
    QCOMPARE(ddl.value(0).toString(), QStringLiteral("V"));
    QCOMPARE(ddl.value(1).toString(), QString());
    QCOMPARE(ddl.value(4).toBool(), false);
    QCOMPARE(ddl.value(5).toBool(), false);

    // A custom range stores its notes and reads back the same.
    block.range = TPitchRange(TPitch(TNoteNameClass::nnD, 4), TPitch(TNoteNameClass::nnFsh, 5), 3);
    block.startFixed = true;
    block.startNote = TPitch(TNoteNameClass::nnE, 4);
    QVERIFY(q.prepare(r, QStringLiteral("update S_TESTRANGE set \"RANGE\" = :RANGE, RANGE_START = :RANGE_START,"
                                        " RANGE_FINISH = :RANGE_FINISH, START_FIXED = :START_FIXED,"
                                        " STARTING_NOTE = :STARTING_NOTE where ID = 1")));
    block.bind(q);
    QVERIFY2(q.exec(r), qPrintable(r.text()));
    // A second query and a new block make sure that the values compared come from the table and
    // not from the block that was written.
    TSqlQuery back;
    QVERIFY(rowQuery(back, 1));
    TLevelStartNoteRange read;
    read.read(back);
    QCOMPARE(read.readMessage, QString());
    QCOMPARE(read.range.rangeKind, 3);
    QVERIFY(read.range.low == block.range.low);
    QVERIFY(read.range.high == block.range.high);
    QVERIFY(read.startFixed);
    QVERIFY(read.startNote == block.startNote);
}

// The moves are in semitones and 0 leaves a note alone. Only the moved note may change its stored
// form: raising the bottom by 2 gives 48 + 2 = 50, stored as D4, while N72 and N64 stay as they
// were.
void TestBlocks::storedNoteFormKept_data()
{
    QTest::addColumn<int>("moveLow");
    QTest::addColumn<int>("moveStart");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("start");
    const QString d4 = pitchStoredText(TPitch(TNoteNameClass::nnD, 4));
    QTest::newRow("unchanged") << 0 << 0 << "N48" << "N72" << "N64";
    QTest::newRow("bottom moved") << 2 << 0 << d4 << "N72" << "N64";
    QTest::newRow("start moved") << 0 << 1 << "N48" << "N72" << pitchStoredText(TPitch::fromText("N65"));
}

// A note stored in the number form is written back in that form until it changes.
void TestBlocks::storedNoteFormKept()
{
    QFETCH(int, moveLow);
    QFETCH(int, moveStart);
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QString, start);
    QSqlQuery sql(fx.database());
    // Inserts row 7 the first time and overwrites it afterwards, so each data row starts from the
    // same number forms whatever the previous one stored.
    QVERIFY(sql.exec("update or insert into S_TESTRANGE values (7, 'C', 'N48', 'N72', 1, 'N64', 0) matching (ID)"));
    TSqlQuery row;
    QVERIFY(rowQuery(row, 7));
    // The block has to be filled by read(), since the number form to be kept comes from the stored
    // row.
    TLevelStartNoteRange block;
    block.read(row);
    QCOMPARE(block.readMessage, QString());
    // Notes that do not move are not assigned at all, as the test is about what bind() writes for
    // notes left untouched.
    if (moveLow)
        block.range.low = TPitch::fromText(QStringLiteral("N%1").arg(48 + moveLow));
    if (moveStart)
        block.startNote = TPitch::fromText(QStringLiteral("N%1").arg(64 + moveStart));
    TSqlQuery q(fx.database());
    TTaskResult r;
    QVERIFY(q.prepare(r, QStringLiteral("update S_TESTRANGE set \"RANGE\" = :RANGE, RANGE_START = :RANGE_START,"
                                        " RANGE_FINISH = :RANGE_FINISH, START_FIXED = :START_FIXED,"
                                        " STARTING_NOTE = :STARTING_NOTE where ID = 7")));
    block.bind(q);
    QVERIFY2(q.exec(r), qPrintable(r.text()));
    QVERIFY(sql.exec("select trim(RANGE_START), trim(RANGE_FINISH), trim(STARTING_NOTE) from S_TESTRANGE where ID = 7"));
    QVERIFY(sql.next());
    QCOMPARE(sql.value(0).toString(), low);
    QCOMPARE(sql.value(1).toString(), high);
    QCOMPARE(sql.value(2).toString(), start);
}

// With the exchange on, 0 and 1 trade places in the column and other values pass through: 0 is
// stored as 1 and read back as 0, while 2 stays 2. With it off, 0 is stored as 0.
void TestBlocks::startingPitchExchange_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("exchange");
    QTest::addColumn<int>("stored");
    QTest::newRow("0 exchanged") << 0 << true << 1;
    QTest::newRow("1 exchanged") << 1 << true << 0;
    QTest::newRow("2 unchanged") << 2 << true << 2;
    QTest::newRow("0 plain") << 0 << false << 0;
}

void TestBlocks::startingPitchExchange()
{
    QFETCH(int, value);
    QFETCH(bool, exchange);
    QFETCH(int, stored);
    TSqlQuery q(fx.database());
    TTaskResult r;
    QVERIFY(q.prepare(r, QStringLiteral("update S_TESTRANGE set STARTING_PITCH = :STARTING_PITCH where ID = 2")));
    TLevelStartingPitch pitch;
    pitch.value = value;
    pitch.bindValue(q, exchange);
    QVERIFY2(q.exec(r), qPrintable(r.text()));
    TSqlQuery back;
    QVERIFY(rowQuery(back, 2));
    QCOMPARE(back.valueInt(QStringLiteral("STARTING_PITCH")), stored);
    TLevelStartingPitch read;
    // Reading needs the same exchange flag as writing, because the column does not show whether
    // its value was swapped.
    read.readValue(back, exchange);
    QCOMPARE(read.value, value);
}

// The span is the content's size in semitones, and "both" means that it may run downwards as well
// as upwards. It then counts twice: 7 each way needs 14, which 60 to 72 with its 12 cannot hold,
// while 12 each way fits 48 to 72 exactly. Wrongly ordered notes mark only the bottom note red, a
// narrow range marks both.
void TestBlocks::rangeChecks_data()
{
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("span");
    QTest::addColumn<bool>("both");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("bottomRed");
    QTest::addColumn<bool>("topRed");
    const QString narrow = QStringLiteral("Your range is not wide enough for the content that you have already "
                                          "selected!\nYou will need to enlarge your range, or select Vocal Range.");
    QTest::newRow("equal notes") << 60 << 60 << 0 << false
                                 << "Your bottom note is the same as your top note!" << true << false;
    QTest::newRow("bottom above top") << 67 << 60 << 0 << false
                                      << "Your bottom note is higher than your top note!" << true << false;
    QTest::newRow("wide enough one way") << 60 << 72 << 12 << false << "" << false << false;
    QTest::newRow("too narrow both ways") << 60 << 72 << 7 << true << narrow << true << true;
    QTest::newRow("fits both ways") << 48 << 72 << 12 << true << "" << false << false;
}

void TestBlocks::rangeChecks()
{
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(int, span);
    QFETCH(bool, both);
    QFETCH(QString, message);
    QFETCH(bool, bottomRed);
    QFETCH(bool, topRed);
    TStartNoteRange r;
    r.range.rangeKind = 3;
    r.range.low.setFromMidi(bottom, true);
    r.range.high.setFromMidi(top, true);
    r.contentSpan = span;
    r.spanUp = true;
    r.spanDown = both;
    QCOMPARE(r.checkAll(), message);
    QCOMPARE(r.bottomColour == QColor(Qt::red), bottomRed);
    QCOMPARE(r.topColour == QColor(Qt::red), topRed);
    // The vocal range has no notes to check.
    r.range.rangeKind = 2;
    QCOMPARE(r.checkAll(), QString());
}

// The range is C4 to C6, MIDI 48 to 72, with content reaching 7 semitones up. Start 80 lies above
// the range, 70 + 7 = 77 passes the top, 60 + 7 = 67 fits, and 50 with a margin of 4 reaches 46,
// below the bottom. The value -1 stands for no note.
void TestBlocks::startNoteChecks_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("marginBelow");
    QTest::addColumn<QString>("message");
    const QString again = QStringLiteral("\nPlease select a different starting note.");
    QTest::newRow("no note") << -1 << 0 << "You must select a starting note!";
    QTest::newRow("above the range") << 80 << 0 << "Your starting note is too HIGH - it's out of range." + again;
    QTest::newRow("content does not fit")
        << 70 << 0 << "Your starting note is too HIGH - the questions that you've selected won't fit." + again;
    QTest::newRow("fits") << 60 << 0 << "";
    QTest::newRow("too close to the bottom") << 50 << 4
                                             << "The starting note is too close to the bottom of the range.";
}

void TestBlocks::startNoteChecks()
{
    QFETCH(int, start);
    QFETCH(int, marginBelow);
    QFETCH(QString, message);
    TStartNoteRange r;
    r.range = TPitchRange(TPitch(TNoteNameClass::nnC, 4), TPitch(TNoteNameClass::nnC, 6), 3);
    r.startFixed = true;
    r.startNote = TPitch();
    // For -1 the note stays empty, which is what the "no note" row needs.
    if (start >= 0)
        r.startNote.setFromMidi(start, true);
    r.contentSpan = 7;
    r.spanUp = true;
    r.marginBelow = marginBelow;
    QCOMPARE(r.checkAll(), message);
    // The start note must be red exactly when there is a message, so the row that fits also shows
    // that no red is set without cause.
    QCOMPARE(r.startColour == QColor(Qt::red), !message.isEmpty());
}

void TestBlocks::startNoteRangeEdges()
{
    using N = TNoteNameClass;
    // Written order compares the octave first: B#4 lies below C5 although both sound alike.
    TStartNoteRange written;
    written.range = TPitchRange(TPitch(N::nnBsh, 4), TPitch(N::nnC, 5), 3);
    QCOMPARE(written.checkRange(), QString());
    // With both ends C5 the notes are equal in writing too, and now the check reports them. It
    // marks the bottom note and leaves the top one black.
    written.range.low = TPitch(N::nnC, 5);
    QCOMPARE(written.checkRange(), QStringLiteral("Your bottom note is the same as your top note!"));
    QCOMPARE(written.bottomColour, QColor(Qt::red));
    QCOMPARE(written.topColour, QColor(Qt::black));

    // C4..C6 holds an octave either way from C5 exactly; one semitone more does not fit.
    TStartNoteRange both;
    both.range = TPitchRange(TPitch(N::nnC, 4), TPitch(N::nnC, 6), 3);
    both.startFixed = true;
    both.startNote = TPitch(N::nnC, 5);
    // C5 is 60, so an octave each way reaches 48 and 72, the very ends of the range. Limits that
    // are met exactly count as fitting, both for the width and for the start note.
    both.contentSpan = 12;
    both.spanUp = both.spanDown = true;
    QCOMPARE(both.checkRangeWidth(), QString());
    QCOMPARE(both.checkStartNote(), QString());
    QCOMPARE(both.checkAll(), QString());
    // 13 semitones each way need 26, but the range has 24. The width is checked before the start
    // note and checkAll() returns the first message, so the empty start note goes unreported and
    // its colour stays black.
    both.contentSpan = 13;
    both.startNote = TPitch();  // would fail on its own: it is not checked
    QCOMPARE(both.checkAll(), QStringLiteral("Your range is not wide enough for the content that you have already "
                                             "selected!\nYou will need to enlarge your range, or select Vocal Range."));
    QCOMPARE(both.bottomColour, QColor(Qt::red));
    QCOMPARE(both.topColour, QColor(Qt::red));
    QCOMPARE(both.startColour, QColor(Qt::black));

    // A missing start note has no second line.
    both.contentSpan = 0;
    QCOMPARE(both.checkAll(), QStringLiteral("You must select a starting note!"));

    // Margins 5 below and 7 above without a fixed start need 7 semitones of range.
    TStartNoteRange margins;
    margins.range = TPitchRange(TPitch(N::nnC, 5), TPitch(N::nnG, 5), 3);
    // Without a fixed start the larger margin decides, not the sum of 12. C5 to G5 is exactly 7
    // semitones and passes; lowering the top to F sharp leaves 6 and fails.
    margins.marginBelow = 5;
    margins.marginAbove = 7;
    QCOMPARE(margins.checkAll(), QString());
    margins.range.high = TPitch(N::nnFsh, 5);
    QCOMPARE(margins.checkAll(), QStringLiteral("The range is not wide enough to hold the required content."));
    // This message marks the start note, although it is about the range and no start note is
    // fixed.
    QCOMPARE(margins.startColour, QColor(Qt::red));

    // The initial block is a vocal range: nothing is checked.
    TStartNoteRange initial;
    // A fixed start without a note would give a message in a custom range, so the empty result
    // shows that the kind is looked at first.
    initial.startFixed = true;
    initial.startNote = TPitch();
    QCOMPARE(initial.checkAll(), QString());
}

void TestBlocks::controllerRowReadAndReplace()
{
    TLevelControllers block;
    block.guitarAllowed = true;
    block.midiInAllowed = true;
    block.defaultController = 1;
    TTaskResult r;
    QVERIFY2(block.write(r, fx.database(), 77), qPrintable(r.text()));
    block.guitarAllowed = false;
    block.defaultController = 3;
    block.disableOtherEntry = true;
    // Writing the same level a second time must replace its row. The count below would be 2 if
    // write() only inserted.
    QVERIFY2(block.write(r, fx.database(), 77), qPrintable(r.text()));
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("select count(*) from L_CONTROLLER where LEVEL_DEF_NUM = 77") && q.next());
    QCOMPARE(q.value(0).toInt(), 1);

    TTopicLevelBatch batch(fx.database());
    // These levels have no table of their own, so the name is empty and the batch works with the
    // shared tables alone. The fetch has to come after the writes to see the row of level 77.
    batch.addLevel(77, 1000001, QString());
    batch.addLevel(78, 1000001, QString());
    QVERIFY2(batch.fetch(r, false), qPrintable(r.text()));
    TLevelControllers read;
    // Set before reading, so that the check below can show that read() does not reset it.
    read.sticky = true;
    QVERIFY2(read.read(r, batch, 77), qPrintable(r.text()));
    QVERIFY(read == block);
    QVERIFY(read.sticky);   // runtime flags are left alone
    // Level 77 still allows MIDI input and has disableOtherEntry set, so other entry is refused.
    QVERIFY(!read.otherEntryAllowed());

    // No row: the reset block.
    QVERIFY(read.read(r, batch, 78));
    QCOMPARE(read.allowedCount(), 0);
    QCOMPARE(read.defaultController, -1);
    QVERIFY(read.otherEntryAllowed());
}

// The default controller counts in the order of the level list: 0 is the keyboard, 1 the guitar
// and 3 the MIDI device, with -1 for none. A device stays when the level allows it and the class
// uses it; MIDI also needs the program's own MIDI input switched on.
void TestBlocks::controllerText_data()
{
    QTest::addColumn<QList<bool>>("level");       // piano, guitar, solfege, midi allowed
    QTest::addColumn<int>("levelDefault");
    QTest::addColumn<QList<bool>>("classUse");    // keyboard, guitar, solfege, midi keyboard
    QTest::addColumn<bool>("midiInput");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("defaultController");
    const QList<bool> all{true, true, true, true};
    QTest::newRow("two devices") << QList<bool>{true, true, false, false} << 0 << all << true << false
                                 << "keyboard or guitar" << 0;
    // The class does not use the keyboard, so default 0 is gone and moves to the first device
    // left, the guitar with 1.
    QTest::newRow("forbidden default moves") << QList<bool>{true, true, true, false} << 0
                                             << QList<bool>{false, true, true, true} << true << false
                                             << "guitar or solfege ladder" << 1;
    // The level offers keyboard and guitar, the class only the other two. Nothing is left in
    // common, so the text is empty and the default is -1.
    QTest::newRow("all forbidden") << QList<bool>{true, true, false, false} << 1
                                   << QList<bool>{false, false, true, true} << true << false << "" << -1;
    // Level and class both allow MIDI, but with the input switched off only the keyboard remains,
    // and the default moves from 3 to 0.
    QTest::newRow("school MIDI input off") << QList<bool>{true, false, false, true} << 3 << all << false
                                           << false << "keyboard" << 0;
    // A custom level ignores the class, which forbids everything here, but still loses MIDI when
    // the input is off. Default 3 therefore moves to the guitar.
    QTest::newRow("custom level, MIDI input off") << QList<bool>{false, true, true, true} << 3
                                                  << QList<bool>{false, false, false, false} << false << true
                                                  << "guitar or solfege ladder" << 1;
    // A level without a default gets the first allowed device. The text puts commas between the
    // names and "or" before the last one.
    QTest::newRow("three devices") << all << -1 << all << true << false
                                   << "keyboard, guitar, solfege ladder or your MIDI device" << 0;
}

void TestBlocks::controllerText()
{
    QFETCH(QList<bool>, level);
    QFETCH(int, levelDefault);
    QFETCH(QList<bool>, classUse);
    QFETCH(bool, midiInput);
    QFETCH(bool, custom);
    QFETCH(QString, text);
    QFETCH(int, defaultController);
    TLevelControllers levelBlock;
    levelBlock.pianoAllowed = level[0];
    levelBlock.guitarAllowed = level[1];
    levelBlock.solfegeAllowed = level[2];
    levelBlock.midiInAllowed = level[3];
    levelBlock.defaultController = levelDefault;
    // Other entry is disabled in each row, so whether the merged block allows it depends only on
    // whether a device is left.
    levelBlock.disableOtherEntry = true;
    TClass cls;
    cls.USE_KEYBOARD = classUse[0];
    cls.USE_GUITAR = classUse[1];
    cls.USE_SOLFEGE = classUse[2];
    cls.USE_MIDI_KEYBOARD = classUse[3];
    // The settings object is shared by the whole program. It is put back before the first
    // comparison, because a failed QCOMPARE leaves the function at once and would carry the
    // changed value into later rows.
    const bool oldMidi = programSettings()->MIDI_INPUT;
    programSettings()->MIDI_INPUT = midiInput;
    TLevelControllers merged;
    // This flag and the old text are set beforehand so that the checks can tell that
    // controllerText() clears the one and replaces the other, even when no device is left.
    merged.inputEnabled = true;
    QString out = QStringLiteral("old");
    merged.controllerText(out, &cls, levelBlock, custom);
    programSettings()->MIDI_INPUT = oldMidi;
    QCOMPARE(out, text);
    QCOMPARE(merged.defaultController, defaultController);
    QCOMPARE(merged.anyAllowed, !text.isEmpty());
    QVERIFY(!merged.inputEnabled);
    // When every device is forbidden, other entry is allowed again in spite of disableOtherEntry,
    // so a level without devices still accepts answers.
    QCOMPARE(merged.otherEntryAllowed(), text.isEmpty());
}

QTEST_GUILESS_MAIN(TestBlocks)
#include "tst_blocks.moc"
