/*
 * Works the notation editor's settings dialog on small scores held in memory and checks both ends:
 * what the widgets show, and what lands in the score's part, bar and metre fields. The lookup data
 * behind the dialog's lists is loaded from a fixture database once, before the first test. A test
 * then prepares a TNotation, builds the dialog on it, calls loadSettings and operates the dialog's
 * public widgets. Edits to a part reach the score when another row is selected, when applySettings
 * runs or when the dialog closes, so checks on the score come after one of these.
 */
#include "notation/editor/notation.h"
#include "notation/editor/notationeditorsettings.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/part.h"
#include "settings/programsettings.h"
#include "sound/sources/midiinstruments.h"
#include "tests/support/firebirdfixture.h"
#include "theory/instruments.h"
#include "theory/key.h"
#include "theory/timesig.h"
#include "widgets/combobox.h"
#include "widgets/listwidget.h"
#include "widgets/toolbartempo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

namespace {
// Puts count and order of the parts into one comparable string. Two unnamed parts give "|", but no
// part and one unnamed part both give an empty string, so a test has to tell those two apart by
// other means, such as the current row.
QString partNames(const TNotationScore& s)
{
    QStringList out;
    for (int i = 0; i < s.partCount(); ++i)
        out << s.partAt(i)->partName;
    return out.join(QLatin1Char('|'));
}

QString rows(const TListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out.join(QLatin1Char('|'));
}
} // namespace

// Qt Test runs initTestCase first and then the other private slots in the order declared. A slot
// with a twin ending in _data runs once for each row that the twin adds.
class TestEditorSettings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void partList_data();
    void partList();
    void names_data();
    void names();
    void pitchedSwitch();
    void midiValues();
    void drumKitOnFiveLines_data();
    void drumKitOnFiveLines();
    void braceBoxes();
    void closingApplies();
    void barsAndAnacrusis();
    void mixedMetreKept();

private:
    // A member rather than a local of initTestCase, so that the database lives as long as the test
    // object.
    TFirebirdFixture fixture;
};

// A QVERIFY2 that fails here makes Qt Test skip all the other slots, so a broken load shows as one
// message from the loader and not as a row of odd failures in the dialog tests.
void TestEditorSettings::initTestCase()
{
    // The database has to exist before the loads below, which all read from it.
    QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
    TTaskResult r;
    QVERIFY2(programSettings()->loadFromDatabase(r, fixture.database()), qPrintable(r.text()));
    QVERIFY2(timeSigData().readDB(r, fixture.database()), qPrintable(r.text()));
    QVERIFY2(tonalityData().load(r, fixture.database()), qPrintable(r.text()));
    QVERIFY2(TInstrumentData::instance().load(r, fixture.database()), qPrintable(r.text()));
    QVERIFY2(loadMidiInstruments(r, fixture.database()), qPrintable(r.text()));
    QVERIFY2(loadMidiDrums(r, fixture.database()), qPrintable(r.text()));
}

// Parts named from the start list; steps "add", "delete N" (select row N, delete), "copy N", "up N", "down N".
void TestEditorSettings::partList_data()
{
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("parts");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("buttons");  // add delete copy up down, 1 enabled

    // The score starts without parts, yet row 0 is current afterwards: the dialog has made a part
    // itself. With a single part neither deleting nor moving is possible, which leaves add and
    // copy, "10100".
    QTest::newRow("no parts gives one") << QStringList{} << QStringList{} << "" << 0 << "10100";
    // Row 2 goes and no row follows it, so the selection steps back to 1. B is now the last part:
    // it can move up but not down.
    QTest::newRow("delete last: previous") << QStringList{"A", "B", "C"} << QStringList{"delete 2"} << "A|B" << 1
                                           << "11110";
    // The index stays 0 and now means B, the part that moved into the gap. As the first row it can
    // go down but not up.
    QTest::newRow("delete other: following") << QStringList{"A", "B", "C"} << QStringList{"delete 0"} << "B|C" << 0
                                             << "11101";
    // The delete button is disabled here, and click() on a disabled button does nothing, so the
    // part stays.
    QTest::newRow("one part cannot go") << QStringList{"A"} << QStringList{"delete 0"} << "A" << 0 << "10100";
    // The copy goes to the end of the list, not next to its source, and becomes the current part.
    QTest::newRow("copy named") << QStringList{"Flute", "B"} << QStringList{"copy 0"} << "Flute|B|Flute Copied" << 2
                                << "11110";
    // An empty name gets no suffix, so the result is two empty names around one separator.
    QTest::newRow("copy unnamed") << QStringList{""} << QStringList{"copy 0"} << "|" << 1 << "11110";
    // The order runs A B C, then B A C, then B C A, then B A C. The selection travels with the
    // moved part and ends in the middle row, where all five buttons are open.
    QTest::newRow("move down and up") << QStringList{"A", "B", "C"} << QStringList{"down 0", "down 1", "up 2"}
                                      << "B|A|C" << 1 << "11111";
    // Fifteen parts are one short of the limit. The added sixteenth closes both add and copy, and
    // as the last row it cannot move down: "01010".
    const QStringList fifteen = QVector<QString>(15, QStringLiteral("P")).toList();
    QTest::newRow("sixteen parts") << fifteen << QStringList{"add"} << fifteen.join('|') + "|Piano" << 15 << "01010";
}

void TestEditorSettings::partList()
{
    QFETCH(QStringList, start);
    QFETCH(QStringList, steps);
    QFETCH(QString, parts);
    QFETCH(int, current);
    QFETCH(QString, buttons);
    TNotation w;
    w.appendBar();
    // Position -1 appends, so the parts stand in the order of the start list.
    for (const QString& name : start)
        w.insertPart(-1)->partName = name;
    TNotationEditorSettings d(&w);
    d.loadSettings();
    d.PartNameDraw->setChecked(true);
    for (const QString& step : steps) {
        // The buttons act on the selected row, so a step with a number selects that row first.
        // "add" has none and leaves the selection where it is.
        const QStringList words = step.split(QLatin1Char(' '));
        if (words.size() > 1)
            d.Parts->setCurrentRow(words[1].toInt());
        // Any word other than the first four means down.
        QToolButton* b = words[0] == QLatin1String("add")      ? d.btnAddPart
                       : words[0] == QLatin1String("delete")   ? d.btnDeletePart
                       : words[0] == QLatin1String("copy")     ? d.btnCopyPart
                       : words[0] == QLatin1String("up")       ? d.btnUpPart
                                                               : d.btnDownPart;
        b->click();
    }
    QCOMPARE(partNames(w), parts);
    // The dialog's own index and the list's row are compared separately, because they must agree
    // after a part has been added, removed or moved.
    QCOMPARE(d.currentPart(), current);
    QCOMPARE(d.Parts->currentRow(), current);
    QString state;
    for (QToolButton* b : {d.btnAddPart, d.btnDeletePart, d.btnCopyPart, d.btnUpPart, d.btnDownPart})
        state += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(state, buttons);
    // The rows must follow the parts one for one after each kind of step, with a placeholder
    // standing for an empty name.
    for (int i = 0; i < w.partCount(); ++i)
        QCOMPARE(d.Parts->item(i)->text(), w.partAt(i)->partName.isEmpty() ? QStringLiteral("<no name>")
                                                                           : w.partAt(i)->partName);
}

// A row gives the name part 0 starts with, the text typed over it, what the field shows before
// typing, what the part keeps once stored, and what the list row shows while the typing is not yet
// stored.
void TestEditorSettings::names_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shownField");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("row");
    // The null QString means that nothing is typed at all, which names() tells apart with
    // isNull().
    QTest::newRow("empty") << "" << QString() << "" << "" << "<no name>";
    // Typing the placeholder itself counts as having no name, so "Oboe" is replaced by an empty
    // string.
    QTest::newRow("typed default name") << "Oboe" << "<no name>" << "Oboe" << "" << "<no name>";
    // The field is a single line, so a line break is typed as a backslash and an n. The part keeps
    // a real line break, while the list row keeps the two characters.
    QTest::newRow("line break") << "" << "a\\nb" << "" << "a\nb" << "a\\nb";
    // The list row repeats the field as typed, spaces included; trimming happens when the name is
    // stored.
    QTest::newRow("trimmed") << "" << "  Horn  " << "" << "Horn" << "  Horn  ";
}

void TestEditorSettings::names()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, shownField);
    QFETCH(QString, kept);
    QFETCH(QString, row);
    TNotation w;
    w.appendBar();
    w.insertPart(-1)->partName = stored;
    // The second part gives the selection somewhere to go, and leaving row 0 is what stores the
    // typed name.
    w.insertPart(-1)->partName = QStringLiteral("Other");
    TNotationEditorSettings d(&w);
    d.loadSettings();
    QCOMPARE(d.PartName->text(), shownField);
    if (!typed.isNull()) {
        // Selecting the old text makes the typing replace it instead of adding to it.
        d.PartName->selectAll();
        QTest::keyClicks(d.PartName, typed);
    }
    // Read before the selection moves, so this is the row as updated during typing.
    QCOMPARE(d.Parts->item(0)->text(), row);
    d.Parts->setCurrentRow(1);
    QCOMPARE(w.partAt(0)->partName, kept);
    d.Parts->setCurrentRow(0);
    // Coming back fills the field from the part, so a stored line break has to turn into backslash
    // and n again.
    QCOMPARE(d.PartName->text(), QString(kept).replace(QLatin1Char('\n'), QLatin1String("\\n")));
}

// Switching a part to unpitched and back swaps a whole set of values at once: instrument, clef,
// program and channel. Clef and brace boxes are locked while the part is unpitched.
void TestEditorSettings::pitchedSwitch()
{
    TNotation w;
    w.appendBar();
    w.insertPart(-1);
    TNotationEditorSettings d(&w);
    d.loadSettings();
    d.show();
    QVERIFY(d.Pitched->isChecked());
    // A radio button reacts only on its mark and text, and the widget can be wider than both. The
    // click therefore goes 4 pixels in from the left edge at half height, where the mark is.
    QTest::mouseClick(d.Unpitched, Qt::LeftButton, {}, QPoint(4, d.Unpitched->height() / 2));
    QCOMPARE(d.partMode(), 1);
    QCOMPARE(d.PartInstrument->currentValue(), 59);
    QCOMPARE(d.PartClefType->currentValue(), 5);
    QVERIFY(!d.PartClefType->isEnabled());
    QCOMPARE(d.PartMidiInstrument->currentValue(), 38);
    QCOMPARE(d.PartMidiChannel->currentValue(), 10);
    QVERIFY(!d.PartHasBraceToNext->isEnabled());
    QTest::mouseClick(d.Pitched, Qt::LeftButton, {}, QPoint(4, d.Pitched->height() / 2));
    // Going back gives the pitched defaults for all four values, so nothing of the percussion set
    // stays behind in the boxes.
    QCOMPARE(d.PartInstrument->currentValue(), 35);
    QCOMPARE(d.PartClefType->currentValue(), 0);
    QVERIFY(d.PartClefType->isEnabled());
    QCOMPARE(d.PartMidiInstrument->currentValue(), 1);
    QCOMPARE(d.PartMidiChannel->currentValue(), 1);

    // stored as percussion on the next store
    QTest::mouseClick(d.Unpitched, Qt::LeftButton, {}, QPoint(4, d.Unpitched->height() / 2));
    d.applySettings();
    QVERIFY(w.partAt(0)->isOneLine());
    QCOMPARE(w.partAt(0)->playChannel, 10);
    QCOMPARE(w.partAt(0)->instrumentNumber, 59);
}

// Follows values the dialog's boxes cannot hold: a volume above the limit, channel 10 on a pitched
// part, and a new part when the pitched channels have run out.
void TestEditorSettings::midiValues()
{
    TNotation w;
    w.appendBar();
    TNotationPart* loud = w.insertPart(-1);
    loud->playChannelVolume = 150;
    TNotationPart* ten = w.insertPart(-1);
    ten->playChannel = 10;
    {
        TNotationEditorSettings d(&w);
        d.loadSettings();
        // The box stops at 120, so the stored 150 is shown as 120.
        QCOMPARE(d.PartMidiVolume->value(), 120);
        d.Parts->setCurrentRow(1);
        // Selecting row 1 stores row 0 from its widgets, which writes the limited 120 over the
        // 150.
        QCOMPARE(loud->playChannelVolume, 120);
        // Channel 10 is not in the list offered to a pitched part, so no entry is selected.
        QCOMPARE(d.PartMidiChannel->currentIndex(), -1);
        d.Parts->setCurrentRow(0);
        // Storing a box without a selection gives channel 0, which the next dialog takes as not
        // assigned.
        QCOMPARE(ten->playChannel, 0);
    }
    {
        TNotationEditorSettings d(&w);
        d.loadSettings();
        // No row was changed and nothing applied in this dialog: opening it is enough to replace
        // channel 0 by 1 in the score.
        QCOMPARE(ten->playChannel, 1);
    }
    // channels 1 to 15 taken: the new part keeps the default channel
    TNotation full;
    full.appendBar();
    int c = 1;
    // Fourteen parts take channels 1 to 9 and 11 to 15, as c jumps over 10 in the tenth round.
    // That leaves no pitched channel free while the number of parts is still below the limit of
    // sixteen, so the add button works.
    for (int i = 0; i < 14; ++i, ++c) {
        if (c == 10)
            ++c;
        full.insertPart(-1)->playChannel = c;
    }
    // Read from a fresh part, so that the test holds whatever the default is.
    const int defaultChannel = TNotationPart().playChannel;
    TNotationEditorSettings d(&full);
    d.loadSettings();
    d.btnAddPart->click();
    QCOMPARE(full.partCount(), 15);
    QCOMPARE(full.partAt(14)->playChannel, defaultChannel);
}

// A drum kit written in the bass clef, as MusicXML brings it, keeps the drum channel and drum
// that the pitched lists do not offer, until a program is chosen for it.
void TestEditorSettings::drumKitOnFiveLines_data()
{
    QTest::addColumn<int>("instrument");
    QTest::newRow("a kit") << 0;
    QTest::newRow("a snare drum") << int(INSTRUMENT_SNARE_DRUM);
}

void TestEditorSettings::drumKitOnFiveLines()
{
    QFETCH(int, instrument);
    TNotation w;
    // The import returns an empty string on success and a message otherwise, which the comparison
    // then prints.
    QCOMPARE(w.importMusicXmlFile(QStringLiteral(SELVANE_SOURCE_DIR "/tests/notation/io/data/musicxml/drums-bass-clef.musicxml")),
             QString());
    TNotationPart* drums = w.partAt(0);
    // The row's instrument replaces the imported one, and the part has to count as a drum kit with
    // either.
    drums->instrumentNumber = instrument;
    QVERIFY(drums->isDrumKit());
    {
        TNotationEditorSettings d(&w);
        d.loadSettings();
        // Five lines and a bass clef make the part appear as pitched. Storing it unchanged must
        // not turn it into a pitched part.
        QVERIFY(d.Pitched->isChecked());
        d.applySettings();
    }
    QCOMPARE(drums->playChannel, 10);
    QCOMPARE(drums->clefType, int(NotationClef::Bass));
    QCOMPARE(drums->instrumentNumber, instrument);
    QVERIFY(drums->isDrumKit());
    TNotationEditorSettings d(&w);
    d.loadSettings();
    // The program is looked up by its value, as its place in the list may differ. Choosing one is
    // the deliberate act that ends the part's life as a drum kit.
    d.PartMidiInstrument->setCurrentIndex(d.PartMidiInstrument->findData(1));
    d.applySettings();
    QVERIFY(drums->playChannel != 10);
    QCOMPARE(drums->playInstrument, 1);
}

// To offer the brace box a part needs a neighbour below and must not already be the lower half of
// a brace. Of the three parts here only the first meets both conditions.
void TestEditorSettings::braceBoxes()
{
    TNotation w;
    w.appendBar();
    for (int i = 0; i < 3; ++i)
        w.insertPart(-1)->instrumentKeyRange = 35;  // piano: a grand staff
    w.partAt(0)->hasBrace = true;
    TNotationEditorSettings d(&w);
    d.loadSettings();
    QVERIFY(d.PartHasBraceToNext->isEnabled());
    QVERIFY(d.PartHasBraceToNext->isChecked());
    d.Parts->setCurrentRow(1);  // braced to by part 0
    QVERIFY(!d.PartHasBraceToNext->isEnabled());
    QVERIFY(!d.PartHasBraceToNext->isChecked());
    // The lower part of a brace cannot have its own name drawn either.
    QVERIFY(!d.PartNameDraw->isEnabled());
    d.Parts->setCurrentRow(2);  // the last
    QVERIFY(!d.PartHasBraceToNext->isEnabled());
    QVERIFY(d.PartNameDraw->isEnabled());
}

// The dialog has no way to discard changes: Escape is ignored, and closing the window stores the
// values and counts as accepted.
void TestEditorSettings::closingApplies()
{
    TNotation w;
    w.appendBar();
    w.insertPart(-1);
    TNotationEditorSettings d(&w);
    d.loadSettings();
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.TimeSig->setCurrentIndex(d.TimeSig->findData(7));
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(d.isVisible());
    // Still the value of a new score, since choosing 7 in the box has changed nothing in the score
    // so far.
    QCOMPARE(w.defaultTimeSig, 8);
    d.close();
    QCOMPARE(w.defaultTimeSig, 7);
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TestEditorSettings::barsAndAnacrusis()
{
    TNotation w;
    w.appendBar();
    w.insertPart(-1);
    TNotationEditorSettings d(&w);
    d.loadSettings();
    d.NumBars->setCurrentIndex(d.NumBars->findData(8));
    const int quarter = NOTATION_WHOLE_TICKS / 4;
    // findData gives -1 for a missing value, and selecting -1 would just empty the box, so the
    // entry is checked before it is used.
    QVERIFY(d.Anacrusis->findData(quarter) >= 0);
    QCOMPARE(d.Anacrusis->itemText(0), QStringLiteral("none"));
    d.Anacrusis->setCurrentIndex(d.Anacrusis->findData(quarter));
    d.AnacrusisCompensating->setChecked(true);
    d.applySettings();
    // The upbeat bar and the shortened last bar together count as one full bar, so nine bars make
    // eight full ones.
    QCOMPARE(w.fullBarCount(), 8);
    QCOMPARE(w.barCount(), 9);
    QCOMPARE(w.anacrusisLength, quarter);
    QCOMPARE(w.barAt(0)->irregularLength, quarter);
    // The last bar gives up what the upbeat took: a bar of four quarters would keep three.
    QCOMPARE(w.barAt(8)->irregularLength, w.barAt(8)->timeSigLength() - quarter);
}

// Opening and closing the dialog must not flatten a score whose bars have different metres.
void TestEditorSettings::mixedMetreKept()
{
    TNotation w;
    for (int i = 0; i < 3; ++i)
        w.appendBar();
    w.insertPart(-1);
    w.defaultTimeSig = 36;  // mixed
    w.barAt(0)->timeSignature = 7;
    // Marks the signature as the bar's own and not one carried over from the bar before.
    w.barAt(0)->timeSigCopied = false;
    w.barAt(1)->timeSignature = 8;
    w.barAt(1)->timeSigCopied = false;
    w.barAt(2)->timeSignature = 20;
    w.barAt(2)->timeSigCopied = false;
    TNotationEditorSettings d(&w);
    d.loadSettings();
    // The mixed value is not among the metres offered, so the box has no selection. Closing stores
    // the dialog, and the missing selection has to leave the score's metre and each bar's
    // signature as they were.
    QCOMPARE(d.TimeSig->currentIndex(), -1);
    d.close();
    QCOMPARE(w.defaultTimeSig, 36);
    QCOMPARE(w.barCount(), 3);
    QCOMPARE(w.barAt(0)->timeSignature, 7);
    QCOMPARE(w.barAt(1)->timeSignature, 8);
    QCOMPARE(w.barAt(2)->timeSignature, 20);
}

// Creates the application object that widgets need and runs the slots. The class is declared in a
// source file, so its moc output has to be included after it.
QTEST_MAIN(TestEditorSettings)
#include "tst_editorsettings.moc"
