/*
 * Tests the two panels of the melody level editors against data loaded from a fixture database.
 * The melody block editor reads a list of tonality records, shows one at a time and writes a list
 * back; the rhythm panel copies a single block into its controls and out again. The tests check
 * how choices gate each other, such as degrees deciding which note sets are listed, and what
 * happens to stored values the controls cannot show. initTestCase has to load the tonalities and
 * note sets first. The rhythm wording depends on a global setting, which the last test changes and
 * puts back.
 */
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

#include "core/taskresult.h"
#include "drills/levels/levelmelody.h"
#include "leveleditors/leveleditormelody.h"
#include "leveleditors/leveleditormelodyrhythm.h"
#include "tests/support/firebirdfixture.h"
#include "theory/key.h"
#include "theory/melodydata.h"
#include "widgets/checkboxlist.h"
#include "settings/programsettings.h"
#include "tests/leveleditors/shots.h"
#include "widgets/combobox.h"

namespace {
// The result is in viewport coordinates, so clicks using it must be sent to the list's viewport.
QPoint rowCentre(TCheckBoxList *list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

// Allocates a record that the calling test owns and frees with qDeleteAll through its list. Fields
// not passed in keep their defaults, and a test may set more of them afterwards.
TLevelMelodyTonality *record(int tonality, QList<int> degrees, QList<int> noteSets, int intervalMax)
{
    auto *r = new TLevelMelodyTonality;
    r->tonality = tonality;
    r->scaleDegrees = degrees;
    r->noteSets = noteSets;
    r->intervalMax = intervalMax;
    return r;
}
} // namespace

// The melody block editor and the melody-rhythm panel of the melody level
// editors, on the supplied tonalities and note sets.
class TestMelodyEditors : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;
private slots:
    void initTestCase();
    void emptyLevel();
    void intervalsShownAndWritten();
    void degreesAndNoteSets();
    void writingTonalities();
    void difficultiesGateOptions();
    void storedValuesOutOfRange_data();
    void storedValuesOutOfRange();
    void roundTripKeepsOtherValues();
    void terminology();
};

void TestMelodyEditors::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
    TTaskResult r;
    QVERIFY2(tonalityData().load(r, fx.database()), qPrintable(r.text()));
    int rows = 0;
    // load returns its problems as a list, so an empty one means success; rows is only an output
    // argument here.
    QCOMPARE(melodyData().load(fx.database(), rows), QStringList());
    // Guards against a load that reports no problem but brings in too few note sets for the later
    // tests.
    QVERIFY(melodyData().noteSets.count() > 30);
}

void TestMelodyEditors::emptyLevel()
{
    TLevelEditorMelody editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // An empty level still shows the first row as the current tonality, unticked, with its options
    // disabled but filled with starting values.
    editor.readMelody({});
    QCOMPARE(editor.tonalityList()->count(), 2);
    QVERIFY(!editor.tonalityList()->isRowChecked(0) && !editor.tonalityList()->isRowChecked(1));
    QCOMPARE(editor.tonalityList()->currentRow(), 0);
    QCOMPARE(editor.currentTonality(), 0);
    QVERIFY(!editor.intervalGroup()->isEnabled() && !editor.rightSide()->isEnabled());
    QCOMPARE(editor.intervalBox()->currentText(), QStringLiteral("Perfect 5th"));
    QCOMPARE(editor.degreeBox(4)->text(), QStringLiteral("4 / Sub Dominant"));
    QCOMPARE(editor.degreeBox(7)->text(), QStringLiteral("7 / Leading Note"));
    // Degree 1 is always part of a tonality: it starts ticked and its box is disabled.
    QVERIFY(editor.degreeBox(1)->isChecked() && !editor.degreeBox(1)->isEnabled());
    // ticking the shown tonality frees its options
    QTest::mouseClick(editor.tonalityList()->viewport(), Qt::LeftButton, {}, rowCentre(editor.tonalityList(), 0));
    QVERIFY(editor.tonalityList()->isRowChecked(0));
    QVERIFY(editor.intervalGroup()->isEnabled() && editor.rightSide()->isEnabled());
    QVERIFY(leftoverText(&editor).isEmpty());
    QVERIFY(saveShot(&editor, QStringLiteral("melody_block")));
}

void TestMelodyEditors::intervalsShownAndWritten()
{
    TLevelEditorMelody editor;
    // The major record holds 12, shown as the octave. The minor one holds 0, which is not shown as
    // such: its box will read Perfect 5th.
    QList<TLevelMelodyTonality *> level = {record(1, {1, 2, 3}, {1}, 12), record(2, {1, 5}, {}, 0)};
    editor.readMelody(level);
    QCOMPARE(editor.intervalBox()->currentText(), QStringLiteral("Perfect 8ve"));
    // the minor tonality is written as read until it is shown
    QList<TLevelMelodyTonality *> out;
    editor.writeMelody(out);
    QCOMPARE(out.size(), 2);
    QCOMPARE(out.at(0)->intervalMax, 12);
    QCOMPARE(out.at(1)->intervalMax, 0);
    QCOMPARE(out.at(1)->scaleDegrees, (QList<int>{1, 5}));
    // once shown and left, 0 is written as the perfect fifth
    editor.tonalityList()->setCurrentRow(1);
    QCOMPARE(editor.intervalBox()->currentText(), QStringLiteral("Perfect 5th"));
    editor.tonalityList()->setCurrentRow(0);
    editor.writeMelody(out);
    QCOMPARE(out.at(1)->intervalMax, 7);
    // Both lists are deleted, so the written records have to be separate objects from the ones
    // that were read.
    qDeleteAll(out);
    qDeleteAll(level);
}

void TestMelodyEditors::degreesAndNoteSets()
{
    TLevelEditorMelody editor;
    QList<TLevelMelodyTonality *> level = {record(1, {1, 2, 3, 4, 5}, {1, 2}, 7)};
    editor.readMelody(level);
    // The same list widget is used throughout; the editor changes its rows as degrees are ticked
    // and unticked.
    TCheckBoxList *sets = editor.noteSetList();
    QVERIFY(sets->rowOfValue(1) >= 0 && sets->rowOfValue(2) >= 0);
    QVERIFY(sets->isValueChecked(1) && sets->isValueChecked(2));
    QVERIFY(sets->rowOfValue(4) < 0);   // needs every degree
    // Note set 2 needs degree 4, so its row disappears, while set 1 does without that degree and
    // keeps its tick.
    editor.degreeBox(4)->setChecked(false);
    QVERIFY(sets->rowOfValue(2) < 0);
    QVERIFY(sets->isValueChecked(1));
    editor.degreeBox(4)->setChecked(true);
    QVERIFY(sets->rowOfValue(2) >= 0);
    // A set that left the list comes back unticked. That is why only set 1 is written below,
    // although the level started with 1 and 2 and all five degrees are ticked again.
    QVERIFY(!sets->isValueChecked(2));
    // degree 1 cannot be unticked by a click
    QTest::mouseClick(editor.degreeBox(1), Qt::LeftButton);
    QVERIFY(editor.degreeBox(1)->isChecked());
    QList<TLevelMelodyTonality *> out;
    editor.writeMelody(out);
    QCOMPARE(out.size(), 1);
    QCOMPARE(out.at(0)->scaleDegrees, (QList<int>{1, 2, 3, 4, 5}));
    QCOMPARE(out.at(0)->noteSets, QList<int>{1});
    qDeleteAll(out);
    qDeleteAll(level);
}

void TestMelodyEditors::writingTonalities()
{
    TLevelEditorMelody editor;
    TLevelMelodyTonality *minor = record(2, {1, 2, 3, 4, 5}, {11}, 5);
    // The editor has no visible say in these two fields as tested here; they are set to distinct
    // values so that losing or swapping them in the write would show.
    minor->scaleDegreeSelection = 4;
    minor->intervalRequired2 = 3;
    QList<TLevelMelodyTonality *> level = {minor, record(3, {1, 2}, {21}, 4)};
    editor.readMelody(level);
    // The level has no major record, so the editor opens on the minor row instead of the first
    // one.
    QCOMPARE(editor.tonalityList()->currentRow(), 1);
    // the melodic minor, which the editor does not list, survives
    editor.writeMelody(level);
    QCOMPARE(level.size(), 2);
    QCOMPARE(level.at(0)->tonality, 2);
    QCOMPARE(level.at(0)->scaleDegreeSelection, 4);
    QCOMPARE(level.at(0)->intervalRequired2, 3);
    QCOMPARE(level.at(0)->noteSets, QList<int>{11});
    QCOMPARE(level.at(1)->tonality, 3);
    QCOMPARE(level.at(1)->noteSets, QList<int>{21});
    qDeleteAll(level);
}

void TestMelodyEditors::difficultiesGateOptions()
{
    TLevelEditorMelodyRhythm panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    TLevelMelodyRhythm block;
    // Starts with difficulties high enough for the options to be ticked, so that lowering them has
    // something to clear.
    block.simpleRhythmLevel = 4;
    block.timeSignatures[TLevelMelodyRhythm::Time34] = true;
    block.simpleRhythmRests = true;
    block.simpleQuaverTriplets = true;
    block.compoundRhythmLevel = 2;
    block.compoundRhythmRests = true;
    panel.readRhythm(block);
    QVERIFY(panel.simpleRestsBox()->isChecked() && panel.tripletsBox()->isChecked());
    QVERIFY(panel.timeSigBox(TLevelMelodyRhythm::Time34)->isChecked());
    // difficulty 1: no rests, no 3/4, no triplets
    panel.simpleLevelBox()->setCurrentIndex(0);
    QVERIFY(!panel.simpleRestsBox()->isEnabled() && !panel.simpleRestsBox()->isChecked());
    QVERIFY(!panel.timeSigBox(TLevelMelodyRhythm::Time34)->isEnabled());
    QVERIFY(!panel.timeSigBox(TLevelMelodyRhythm::Time34)->isChecked());
    QVERIFY(!panel.tripletsBox()->isEnabled());
    // difficulty 2 frees rests and 3/4; triplets need 3
    panel.simpleLevelBox()->setCurrentIndex(1);
    // Raising the difficulty only enables these boxes and does not restore their ticks. Hence
    // rests and 3/4 are written as false at the end, although difficulty 3 allows both.
    QVERIFY(panel.simpleRestsBox()->isEnabled() && panel.timeSigBox(TLevelMelodyRhythm::Time34)->isEnabled());
    QVERIFY(!panel.tripletsBox()->isEnabled());
    panel.simpleLevelBox()->setCurrentIndex(2);
    QVERIFY(panel.tripletsBox()->isEnabled());
    // A click toggles the box, so ending up ticked shows that the drop to difficulty 1 had cleared
    // the stored triplets.
    QTest::mouseClick(panel.tripletsBox(), Qt::LeftButton);
    QVERIFY(panel.tripletsBox()->isChecked());
    panel.compoundLevelBox()->setCurrentIndex(0);
    QVERIFY(!panel.compoundRestsBox()->isEnabled() && !panel.compoundRestsBox()->isChecked());
    TLevelMelodyRhythm out;
    panel.writeRhythm(out);
    QVERIFY(!out.timeSignatures[TLevelMelodyRhythm::Time34] && !out.simpleRhythmRests);
    QVERIFY(out.simpleQuaverTriplets && !out.compoundRhythmRests);
    QCOMPARE(out.simpleRhythmLevel, 3);
    QCOMPARE(out.compoundRhythmLevel, 1);
    QVERIFY(leftoverText(&panel).isEmpty());
    QVERIFY(saveShot(&panel, QStringLiteral("melody_rhythm_panel")));
}

void TestMelodyEditors::storedValuesOutOfRange_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("simpleLevel");
    QTest::addColumn<int>("compoundLevel");
    QTest::addColumn<int>("simpleTempo");
    QTest::addColumn<int>("compoundTempo");
    // The first five columns are stored values and these five are what the panel must write back,
    // in the same order.
    QTest::addColumn<int>("barsOut");
    QTest::addColumn<int>("simpleOut");
    QTest::addColumn<int>("compoundOut");
    QTest::addColumn<int>("simpleTempoOut");
    QTest::addColumn<int>("compoundTempoOut");
    QTest::newRow("in range") << 4 << 3 << 2 << 90 << 60 << 4 << 3 << 2 << 90 << 60;
    // Values below or above the range move to something the panel offers: 3 bars becomes 1, both
    // difficulties go from 0 to 1, tempo 250 drops to 239 and tempo 10 rises to 20.
    QTest::newRow("3 bars, difficulty 0") << 3 << 0 << 0 << 250 << 10 << 1 << 1 << 1 << 239 << 20;
    // compound level 4 has rhythms of its own though the list stops at 3: kept as stored
    QTest::newRow("compound level 4") << 8 << 7 << 4 << 10 << 200 << 8 << 5 << 4 << 30 << 149;
    // Differs from the row above only in the compound level: 4 is kept, but 5 falls back to 3, the
    // last entry in the list. The simple level 7 becomes 5 in both.
    QTest::newRow("difficulty above the scale") << 8 << 7 << 5 << 10 << 200 << 8 << 5 << 3 << 30 << 149;
}

void TestMelodyEditors::storedValuesOutOfRange()
{
    QFETCH(int, bars);
    QFETCH(int, simpleLevel);
    QFETCH(int, compoundLevel);
    QFETCH(int, simpleTempo);
    QFETCH(int, compoundTempo);
    TLevelMelodyRhythm block;
    block.numberBar = bars;
    block.simpleRhythmLevel = simpleLevel;
    block.compoundRhythmLevel = compoundLevel;
    block.simpleTempo = simpleTempo;
    block.compoundTempo = compoundTempo;
    TLevelEditorMelodyRhythm panel;
    panel.readRhythm(block);
    // Fetched into variables because each is compared twice, with the spin box and with the
    // written block. The other results are compared once, by column name, through QTEST.
    QFETCH(int, simpleTempoOut);
    QFETCH(int, compoundTempoOut);
    QCOMPARE(panel.simpleTempoBox()->value(), simpleTempoOut);
    QCOMPARE(panel.compoundTempoBox()->value(), compoundTempoOut);
    // The descriptions must find a text even when the stored difficulty is outside the scale.
    QVERIFY(!panel.simpleDescription()->text().isEmpty());
    QVERIFY(!panel.compoundDescription()->text().isEmpty());
    TLevelMelodyRhythm out;
    panel.writeRhythm(out);
    QTEST(out.numberBar, "barsOut");
    QTEST(out.simpleRhythmLevel, "simpleOut");
    QTEST(out.compoundRhythmLevel, "compoundOut");
    QCOMPARE(out.simpleTempo, simpleTempoOut);
    QCOMPARE(out.compoundTempo, compoundTempoOut);
    // a level chosen in the list is written as chosen, also one chosen back
    panel.compoundLevelBox()->setCurrentIndex(0);
    panel.compoundLevelBox()->setCurrentIndex(2);
    panel.writeRhythm(out);
    QCOMPARE(out.compoundRhythmLevel, 3);
}

void TestMelodyEditors::roundTripKeepsOtherValues()
{
    TLevelEditorMelodyRhythm panel;
    QCOMPARE(panel.numberBarBox()->count(), 4);
    TLevelMelodyRhythm block;
    // Iterates by reference so that the array itself is filled. All flags surviving also relies on
    // the block's default difficulty allowing 3/4.
    for (bool &flag : block.timeSignatures)
        flag = true;
    panel.readRhythm(block);
    TLevelMelodyRhythm out;
    // These are set on the target, not on the block that is read: writeRhythm must leave fields
    // the panel does not edit as it finds them.
    out.studentPlayback = false;
    out.displayFirstNote = false;
    out.playFirstNote = false;
    panel.writeRhythm(out);
    for (bool flag : out.timeSignatures)
        QVERIFY(flag);
    QVERIFY(!out.studentPlayback && !out.displayFirstNote && !out.playFirstNote);
}

void TestMelodyEditors::terminology()
{
    // The setting is global to the program, so its value is kept and put back at the end for code
    // that runs later.
    const int before = programSettings()->LANG_RHYTHM;
    programSettings()->LANG_RHYTHM = 0;
    {
        // Each panel is built after the setting changes and lives in its own scope, so its texts
        // are made under one terminology only.
        TLevelEditorMelodyRhythm panel;
        QVERIFY(panel.provisoLabel()->text().startsWith(QLatin1String("Please note that semi-breves and minims")));
        QCOMPARE(panel.provisoLabel()->text(), QStringLiteral("Please note that semi-breves and minims will always "
                                                              "be used in the final bar to provide a proper ending."));
        // No block has been read, so this is the text for the first difficulty of a new panel.
        QCOMPARE(panel.simpleDescription()->text(), QStringLiteral("Semi-breves and minims."));
        panel.compoundLevelBox()->setCurrentIndex(2);
        QCOMPARE(panel.compoundDescription()->text(),
                 QStringLiteral("Dotted minims, crotchets, dotted crotchets, quavers, dotted quavers and semiquavers."));
    }
    // 1 switches to names such as whole note and half note, where 0 gave semi-breve and minim.
    programSettings()->LANG_RHYTHM = 1;
    {
        TLevelEditorMelodyRhythm panel;
        QVERIFY(panel.provisoLabel()->text().startsWith(QLatin1String("Please note that whole notes and half notes")));
        panel.simpleLevelBox()->setCurrentIndex(4);
        QCOMPARE(panel.simpleDescription()->text(),
                 QStringLiteral("Half notes, dotted half notes, quarter notes, dotted quarter notes, eighth notes, "
                                "dotted eighth notes and sixteenth notes."));
    }
    programSettings()->LANG_RHYTHM = before;
}

QTEST_MAIN(TestMelodyEditors)
#include "tst_melodyeditors.moc"
