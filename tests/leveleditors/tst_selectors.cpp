/*
 * Tests the selector widgets that level editors are put together from: notes, directions, clefs,
 * key signatures, keys by tonality, and the pair of available and included lists. The usual path
 * is to fill a selector from level data, change it through its boxes or buttons, and read it back
 * into level data. TSelectKeys joins a tonality list with one key signature block, so it has to
 * store and reload the block's boxes whenever the current tonality changes. Key lists are compared
 * as short strings made by keysText and parsed by keysFrom.
 */
#include <QtTest>

#include <QCheckBox>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QRadioButton>
#include <QSignalSpy>

#include "drills/levels/levelclefs.h"
#include "leveleditors/selectavailable.h"
#include "leveleditors/selectclefs.h"
#include "drills/levels/levelkeyset.h"
#include "leveleditors/selectdirections.h"
#include "leveleditors/selectkeys.h"
#include "leveleditors/selectkeysigs.h"
#include "leveleditors/selecttonalities.h"
#include "widgets/listwidget.h"
#include "leveleditors/selectnotes.h"

class TestSelectors : public QObject
{
    Q_OBJECT
private slots:
    void notesGridOrder_data();
    void notesGridOrder();
    void notesRoundTripAndButtonsSkipDisabled();
    void directions();
    void ownerTitlesSurviveALanguageChange();
    void clefsReadWriteHiddenBoxes();
    void clefsVoiceOnlyWhenOffered();
    void clefsGridArrangement();
    void keySigsDefaultsAndBlock();
    void keySigsCollectKeys_data();
    void keySigsCollectKeys();
    void keySigsSingleSelect();
    void keysMajorBoxesSurviveASwitch();
    void keysMinorKeepsOneKeyPerBox_data();
    void keysMinorKeepsOneKeyPerBox();
    void keysUncheckingTheTonality();
    void keysKeptWhileTheEditorIsDisabled();
    void availableIncludesInTextOrder();
    void availableMovesAndButtons();
};

namespace {
// Writes each key as tonality, colon, number of accidentals and # or b, so one flat in tonality 1
// is "1:1b". The order of the list is kept, so comparing two strings checks the order too.
QString keysText(const TKeyList &keys)
{
    QStringList parts;
    for (const TKey &k : keys)
        parts << QStringLiteral("%1:%2%3").arg(k.keyTonality).arg(k.accidentals()).arg(k.sharps() ? '#' : 'b');
    return parts.join(QLatin1Char(' '));
}

TKeyList keysFrom(const QString &text)
{
    TKeyList keys;
    // In "1:5#" the part before the colon is the tonality, and mid(2, 4 - 3) cuts out the "5". The
    // fixed offset of 2 means that a tonality may have only one digit. Any ending other than #
    // counts as flats.
    for (const QString &part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        appendKey(keys, part.section(QLatin1Char(':'), 0, 0).toInt(), part.mid(2, part.size() - 3).toInt(),
                  part.endsWith(QLatin1Char('#')));
    return keys;
}
} // namespace

// Twelve boxes fill the grid downwards, seven to a column: row is the pitch class modulo 7 and
// column the quotient. B flat, 10, lands in row 3 of column 1.
void TestSelectors::notesGridOrder_data()
{
    QTest::addColumn<int>("pitchClass");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("C") << 0 << "C" << 0 << 0;
    QTest::newRow("F sharp") << 6 << "F#/Gb" << 6 << 0;
    QTest::newRow("G") << 7 << "G" << 0 << 1;
    QTest::newRow("B flat") << 10 << "A#/Bb" << 3 << 1;
    QTest::newRow("B") << 11 << "B/Cb" << 4 << 1;
}

void TestSelectors::notesGridOrder()
{
    QFETCH(int, pitchClass);
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(int, column);
    TSelectNotes w;
    QCheckBox *box = w.noteBox(pitchClass);
    QVERIFY(box);
    // Object names count from 1 while pitch classes count from 0, so C is checkBox1.
    QCOMPARE(box->objectName(), QStringLiteral("checkBox%1").arg(pitchClass + 1));
    QCOMPARE(box->text(), text);
    auto *grid = w.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    QVERIFY(grid);
    int r, c, rs, cs;
    grid->getItemPosition(grid->indexOf(box), &r, &c, &rs, &cs);
    QCOMPARE(r, row);
    QCOMPARE(c, column);
}

void TestSelectors::notesRoundTripAndButtonsSkipDisabled()
{
    TSelectNotes w;
    bool in[12] = {true, false, false, true, false, false, false, true, false, false, true, false};
    w.setNotes(in);
    bool out[12];
    // getNotes fills an array of twelve flags indexed by pitch class; out is uninitialised until
    // then.
    w.getNotes(out);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(out[i], in[i]);

    w.noteBox(0)->setEnabled(false); // checked, stays checked
    w.noteBox(1)->setEnabled(false); // unchecked, stays unchecked
    w.findChild<QPushButton *>(QStringLiteral("btnNotesClear"))->click();
    w.getNotes(out);
    // Clear passes over disabled boxes, so C keeps its tick while the enabled ones lose theirs.
    QVERIFY(out[0]);
    for (int i = 1; i < 12; ++i)
        QVERIFY(!out[i]);
    w.findChild<QPushButton *>(QStringLiteral("btnNotesSelect"))->click();
    w.getNotes(out);
    QVERIFY(!out[1]);
    // Select all skips disabled boxes as well: pitch class 1 stays off, and C is still on from the
    // start.
    for (int i = 0; i < 12; ++i)
        if (i != 1)
            QVERIFY(out[i]);
}

void TestSelectors::directions()
{
    TSelectDirections w;
    QVERIFY(w.isChecked(TSelectDirections::dirUp));
    QVERIFY(!w.isChecked(TSelectDirections::dirDown));
    QVERIFY(w.showUpDown());
    // Set by name through the property system, which requires showUpDown to be a declared,
    // writable property.
    w.setProperty("showUpDown", false);
    QVERIFY(!w.showUpDown());
    // The widget is not shown in this test, so isVisible() would be false in any case. isHidden()
    // tells whether the box was hidden explicitly.
    QVERIFY(w.directionBox(TSelectDirections::dirUpDown)->isHidden());
    w.setChecked(TSelectDirections::dirDown, true);
    w.setChecked(TSelectDirections::dirUp, false);
    QVERIFY(w.isChecked(TSelectDirections::dirDown));
    QVERIFY(!w.isChecked(TSelectDirections::dirUp));
    // Unknown directions are never checked and change nothing.
    w.setChecked(7, true);
    QVERIFY(!w.isChecked(7));
    QVERIFY(!w.isChecked(-1));
}

namespace {
// An editor that names its selectors itself, again on every language change.
class TTitlingOwner : public QWidget
{
public:
    // Both selectors are created before retitle() runs, since it uses both pointers. Qt's parent
    // ownership deletes them with this widget.
    TTitlingOwner() : directions(new TSelectDirections(this)), notes(new TSelectNotes(this)) { retitle(); }
    void retitle()
    {
        directions->setTitle(QStringLiteral("Play scales..."));
        notes->setTitle(QStringLiteral("Allowed pitches"));
    }
    TSelectDirections *directions;
    TSelectNotes *notes;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            retitle();
        QWidget::changeEvent(event);
    }
};
}

// The owner translates first, then its children: the selectors leave its titles.
void TestSelectors::ownerTitlesSurviveALanguageChange()
{
    TTitlingOwner owner;
    TSelectDirections plain;
    QEvent change(QEvent::LanguageChange);
    // QWidget hands a language change on to its children after its own changeEvent. Both selectors
    // therefore get the event after retitle() and would overwrite the titles if they set their
    // defaults again regardless.
    QCoreApplication::sendEvent(&owner, &change);
    QCoreApplication::sendEvent(&plain, &change);
    QCOMPARE(owner.directions->title(), QStringLiteral("Play scales..."));
    QCOMPARE(owner.notes->title(), QStringLiteral("Allowed pitches"));
    // A selector whose title nobody has set keeps showing its default after the event.
    QCOMPARE(plain.title(), QStringLiteral("Direction"));
    QCOMPARE(owner.directions->directionBox(TSelectDirections::dirUp)->text(), QStringLiteral("Ascending"));
}

void TestSelectors::clefsReadWriteHiddenBoxes()
{
    TSelectClefs w;
    // These properties tell which boxes are offered, not which are ticked. Treble and bass are
    // offered by default.
    QVERIFY(w.trebleClef() && w.bassClef());
    QVERIFY(!w.altoClef() && !w.tenorClef() && !w.percussionClef());
    TLevelClefs in;
    in.treble = false;
    in.alto = true; // hidden box, still written and read
    in.tenor = false;
    in.bass = true;
    w.setClefs(in);
    TLevelClefs out;
    w.getClefs(out);
    QCOMPARE(out.treble, false);
    QCOMPARE(out.alto, true);
    QCOMPARE(out.tenor, false);
    QCOMPARE(out.bass, true);
}

void TestSelectors::clefsVoiceOnlyWhenOffered()
{
    TSelectClefs w;
    w.setPercussionClef(true);
    w.setPercussionLabel(QStringLiteral("Best Clef for Voice type"));
    QCOMPARE(w.clefBox(TLevelClefs::Voice)->text(), QStringLiteral("Best Clef for Voice type"));
    w.clefBox(TLevelClefs::Voice)->setChecked(true);

    TLevelClefs plain;
    plain.voice = false;
    w.getClefs(plain);
    QVERIFY(!plain.voice); // not offered: left as it was

    TLevelClefs offered;
    // The flag is read from the level passed in, so it has to be set before getClefs. Without it
    // the ticked voice box is ignored, as with the level above.
    offered.voiceClefOffered = true;
    w.getClefs(offered);
    QVERIFY(offered.voice);
    QCOMPARE(offered.selectedCount(), 1); // every box starts unchecked
}

void TestSelectors::clefsGridArrangement()
{
    TSelectClefs w;
    w.setAltoClef(true);
    w.setTenorClef(true);
    w.setVerticalLayout(false);
    auto *grid = qobject_cast<QGridLayout *>(w.layout());
    QVERIFY(grid);
    int r, c, rs, cs;
    grid->getItemPosition(grid->indexOf(w.clefBox(TLevelClefs::Tenor)), &r, &c, &rs, &cs);
    QCOMPARE(r, 1);
    QCOMPARE(c, 1);
    grid->getItemPosition(grid->indexOf(w.clefBox(TLevelClefs::Voice)), &r, &c, &rs, &cs);
    QCOMPARE(r, 2);
    // The voice box takes a row of its own and spans both columns.
    QCOMPARE(cs, 2);
    w.setVerticalLayout(true);
    // Switching the arrangement gives the widget a different layout object, so the layout is
    // fetched again and the earlier grid pointer must not be used any more.
    QVERIFY(qobject_cast<QVBoxLayout *>(w.layout()));
    QCOMPARE(w.layout()->indexOf(w.clefBox(TLevelClefs::Bass)), 3);
}

void TestSelectors::keySigsDefaultsAndBlock()
{
    TSelectKeySigs w;
    TLevelKeySet set;
    set.showKeySignature = false;
    // Every flag starts as the opposite of what most of the checks expect, so a key the selector
    // fails to write would show up.
    for (int i = 0; i < 8; ++i)
        set.sharpKeys[i] = set.flatKeys[i] = true;
    w.getKeySigs(set);
    QVERIFY(set.showKeySignature && set.sharpKeys[0] && set.flatKeys[0]);
    for (int i = 1; i < 8; ++i)
        QVERIFY(!set.sharpKeys[i] && !set.flatKeys[i]);
    // either flag 0 is the key without accidentals: flats flag 0 alone ticks
    // "No sharps or flats", and a level read and written keeps both flags
    set.sharpKeys[0] = false;
    set.flatKeys[0] = true;
    set.flatKeys[3] = true;
    w.setKeySigs(set);
    QVERIFY(w.keyButton(0, true)->isChecked());
    QVERIFY(w.keyButton(3, false)->isChecked());
    w.getKeySigs(set);
    // The ticked box does not turn sharpKeys[0] on, because flatKeys[0] already marks the key
    // without accidentals. Unticking the box clears both flags.
    QVERIFY(!set.sharpKeys[0] && set.flatKeys[0]);
    w.keyButton(0, true)->setChecked(false);
    w.getKeySigs(set);
    QVERIFY(!set.sharpKeys[0] && !set.flatKeys[0]);
    // Flats carry a negative number in this property, so three flats is -3.
    QCOMPARE(w.keyButton(3, false)->property("KeySigNumber").toString(), QStringLiteral("-3"));
    w.setDisplayShowKeySig(false);
    QVERIFY(!w.displayShowKeySig());
    w.setShowKeySig(false);
    QVERIFY(!w.showKeySig());
}

void TestSelectors::keySigsCollectKeys_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("expected");
    // Keys of other tonalities stay in front, and those of tonality 1 are replaced: 1:5# goes, and
    // the ticked boxes follow by number of accidentals, flats before sharps. 1:0# is there because
    // that box is ticked by default.
    QTest::newRow("enabled") << true << "2:1b 1:0# 1:2b 1:2#";
    QTest::newRow("disabled removes the tonality") << false << "2:1b";
}

void TestSelectors::keySigsCollectKeys()
{
    QFETCH(bool, enabled);
    QFETCH(QString, expected);
    TSelectKeySigs w;
    w.keyButton(2, false)->setChecked(true);
    w.keyButton(2, true)->setChecked(true);
    w.setEnabled(enabled);
    TKeyList keys = keysFrom(QStringLiteral("1:5# 2:1b"));
    // The keys of the given tonality are removed first and added again only from an enabled block,
    // so a disabled one leaves that tonality empty.
    w.collectKeys(keys, 1);
    QCOMPARE(keysText(keys), expected);
}

void TestSelectors::keySigsSingleSelect()
{
    TSelectKeySigs w;
    w.setSelectSingle(true);
    QVERIFY(w.selectSingle());
    // In single mode the boxes are radio buttons, so keyButton() is called again for each use and
    // no pointer from before the switch is kept.
    QVERIFY(qobject_cast<QRadioButton *>(w.keyButton(3, true)));
    w.keyButton(1, false)->click();
    // Connected after the first click, so only the second one is counted. Two buttons change state
    // then, one off and one on, but a single signal is expected.
    QSignalSpy spy(&w, &TSelectKeySigs::keySigSelected);
    w.keyButton(3, true)->click();
    QCOMPARE(spy.count(), 1);
    QVERIFY(!w.keyButton(1, false)->isChecked());
    QVERIFY(w.keyButton(3, true)->isChecked());
}

void TestSelectors::keysMajorBoxesSurviveASwitch()
{
    TSelectKeys w;
    w.setKeys(keysFrom(QStringLiteral("1:0# 1:1b 2:2#")));
    QCOMPARE(w.tonalities()->currentTonality(), 1);
    QVERIFY(w.keySigs()->isEnabled());
    // This tick exists only in the box. It has to be stored when the tonality changes, or it would
    // be lost on the way back to Major.
    w.keySigs()->keyButton(4, true)->setChecked(true);
    w.tonalities()->setCurrentTonality(2);
    QVERIFY(w.keySigs()->keyButton(2, true)->isChecked());
    QVERIFY(!w.keySigs()->keyButton(4, true)->isChecked());
    w.tonalities()->setCurrentTonality(1);
    QVERIFY(w.keySigs()->keyButton(0, true)->isChecked());
    QVERIFY(w.keySigs()->keyButton(1, false)->isChecked());
    QVERIFY(w.keySigs()->keyButton(4, true)->isChecked());
    TKeyList out;
    w.getKeys(out);
    // The keys of the current tonality are collected last, so 2:2# moves ahead of the three Major
    // keys although it was stored behind them.
    QCOMPARE(keysText(out), QStringLiteral("2:2# 1:0# 1:1b 1:4#"));
}

void TestSelectors::keysMinorKeepsOneKeyPerBox_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("tickSharps"); // a further box to tick, -1 none
    QTest::addColumn<int>("untickSharps"); // a box to untick, -1 none
    QTest::addColumn<QString>("expected");
    // Tonality 3 shares the boxes of tonality 2. A box that is ticked for a stored 3:2# must keep
    // that key and not add 2:2# beside it, while a newly ticked box adds a key of tonality 2, such
    // as 2:5#.
    QTest::newRow("melodic minor key kept once") << "3:2#" << -1 << -1 << "3:2#";
    QTest::newRow("new box adds a minor key") << "3:2#" << 5 << -1 << "3:2# 2:5#";
    QTest::newRow("unticked box removes it") << "3:2# 2:1#" << -1 << 2 << "2:1#";
}

void TestSelectors::keysMinorKeepsOneKeyPerBox()
{
    QFETCH(QString, stored);
    QFETCH(int, tickSharps);
    QFETCH(int, untickSharps);
    QFETCH(QString, expected);
    TSelectKeys w;
    w.setKeys(keysFrom(stored));
    QVERIFY(!w.tonalities()->isTonalityChecked(1));
    // The only stored keys may be of tonality 3, yet it is entry 2 that appears checked for them.
    QVERIFY(w.tonalities()->isTonalityChecked(2));
    QVERIFY(!w.keySigs()->isEnabled()); // Major is current and unchecked
    w.tonalities()->setCurrentTonality(2);
    QVERIFY(w.keySigs()->isEnabled());
    if (tickSharps >= 0)
        w.keySigs()->keyButton(tickSharps, true)->setChecked(true);
    if (untickSharps >= 0)
        w.keySigs()->keyButton(untickSharps, true)->setChecked(false);
    // Going to Major and back makes the selector store the boxes and load them again, which is
    // where a minor key could be doubled or change its tonality.
    w.tonalities()->setCurrentTonality(1);
    w.tonalities()->setCurrentTonality(2);
    TKeyList out;
    w.getKeys(out);
    QCOMPARE(keysText(out), expected);
}

void TestSelectors::keysUncheckingTheTonality()
{
    TSelectKeys w;
    w.setKeys(keysFrom(QStringLiteral("1:1#")));
    QSignalSpy spy(&w, &TSelectKeys::tonalityChanged);
    QListWidgetItem *major = w.tonalities()->list()->item(0);
    major->setCheckState(Qt::Unchecked); // as a click on the box does
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    // The signal carries the tonality and its new check state.
    QCOMPARE(spy.at(0).at(1).toBool(), false);
    QVERIFY(!w.keySigs()->isEnabled());
    QVERIFY(!w.keySigs()->keyButton(1, true)->isChecked());
    TKeyList out;
    w.getKeys(out);
    // Unchecking a tonality drops its keys from the result, not just their display.
    QVERIFY(out.isEmpty());
    // setTonalityChecked never signals
    w.tonalities()->setTonalityChecked(1, true);
    QCOMPARE(spy.count(), 1);
}

// A start mode without keys disables the whole key selector: writing the
// level back keeps every stored key of the current tonality.
void TestSelectors::keysKeptWhileTheEditorIsDisabled()
{
    QWidget editor;
    auto *w = new TSelectKeys(&editor);
    w->setKeys(keysFrom(QStringLiteral("1:0# 1:3b 2:2#")));
    QCOMPARE(w->tonalities()->currentTonality(), 1);
    // The key block is disabled through its parent here, while Major is still checked. This must
    // not be mistaken for an unchecked tonality, whose keys are removed as in
    // keysUncheckingTheTonality.
    w->setEnabled(false);
    TKeyList out;
    w->getKeys(out);
    QCOMPARE(keysText(out), QStringLiteral("2:2# 1:0# 1:3b"));
    editor.setEnabled(false);
    // In Qt a child of a disabled parent stays disabled whatever its own setting, so the selector
    // and its block are still disabled after this call, now because of the outer widget.
    w->setEnabled(true);
    w->getKeys(out);
    QCOMPARE(keysText(out), QStringLiteral("2:2# 1:0# 1:3b"));
}

void TestSelectors::availableIncludesInTextOrder()
{
    TSelectAvailable w;
    w.addValue(3, QStringLiteral("Minor"), false);
    w.addValue(1, QStringLiteral("Augmented"), false);
    w.addValue(7, QStringLiteral("Major"), false);
    // The last argument puts the entry straight into the included list.
    w.addValue(9, QStringLiteral("Diminished"), true);
    QSignalSpy rows(&w, &TSelectAvailable::selectedRowChanged);
    // 42 has no entry and is skipped, and the second 7 is ignored. The call replaces the whole
    // selection, so Diminished, not named here, returns to the available list.
    w.setIncludedValues({7, 42, 3, 7, 1});
    QCOMPARE(w.includedValues(), (QList<int>{1, 7, 3})); // Augmented, Major, Minor
    QVERIFY(rows.count() > 0);
    QCOMPARE(w.availableList()->count(), 1); // Diminished went back
    // A row outside the list yields 0, whereas looking up a value that is not included yields row
    // -1.
    QCOMPARE(w.includedValueAt(-1), 0);
    QCOMPARE(w.includedValueAt(1), 7);
    QCOMPARE(w.includedRowOfValue(42), -1);
    QCOMPARE(w.includedRowOfValue(3), 2);
    QCOMPARE(w.includedList()->currentRow(), 0);
}

void TestSelectors::availableMovesAndButtons()
{
    TSelectAvailable w;
    QVERIFY(!w.includeButton()->isEnabled());
    QVERIFY(!w.excludeButton()->isEnabled());
    w.addValue(5, QStringLiteral("Dominant 7th"), false);
    w.addValue(6, QStringLiteral("A chord whose name is long enough"), false);
    QVERIFY(w.includeButton()->isEnabled());
    // Only a text longer than the tooltip length is expected to need a tooltip. Either row is
    // accepted, so the check does not depend on the sort order.
    QVERIFY(!w.availableList()->item(0)->toolTip().isEmpty() || !w.availableList()->item(1)->toolTip().isEmpty());
    // No current row: nothing moves.
    w.availableList()->setCurrentRow(-1);
    w.includeButton()->click();
    QVERIFY(w.includedValues().isEmpty());
    // Rows are sorted by text, so the chord starting with "A" is row 0 and Dominant 7th, value 5,
    // is row 1 although it was added first.
    w.setAvailableRow(1);
    w.includeButton()->click();
    QCOMPARE(w.includedValues(), (QList<int>{5}));
    QVERIFY(w.excludeButton()->isEnabled());
    w.excludeButton()->click();
    QVERIFY(w.includedValues().isEmpty());
    // Each button follows the list it takes from, so exclude goes off again when the included list
    // runs empty.
    QVERIFY(!w.excludeButton()->isEnabled());
    w.setAvailableTitle(QStringLiteral("Available Chords"));
    QCOMPARE(w.availableTitle(), QStringLiteral("Available Chords"));
    // Zero turns tooltips off, and the change also reaches entries that are already in the list.
    w.setToolTipLength(0);
    QVERIFY(w.availableList()->item(0)->toolTip().isEmpty());
}

QTEST_MAIN(TestSelectors)
#include "tst_selectors.moc"
