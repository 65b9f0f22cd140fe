/*
 * Tests the rhythm block editor with its durations grid, accuracy selector and fragment dialog,
 * using time signatures and fragments loaded from a test database. Editor tests build a
 * TLevelRhythm, pass it through readRhythm(), work the controls and compare what writeRhythm()
 * puts back. Dialog tests first fill a TRhythmGenerator with candidates, which the dialog lists.
 * Grid tests offer a set of durations and check which cells can be ticked and what is returned.
 * Signatures are available in the editor only after setAvailableTimeSigs() was called on the
 * block.
 */
#include <QtTest>

#include <QAbstractButton>
#include <QHeaderView>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

#include "core/taskresult.h"
#include "drills/levels/levelrhythm.h"
#include "leveleditors/leveleditorrhythm.h"
#include "leveleditors/leveleditrhythmfragments.h"
#include "leveleditors/selectdurations.h"
#include "tests/support/firebirdfixture.h"
#include "theory/rhythmfragment.h"
#include "theory/rhythmgenerator.h"
#include "widgets/checkboxlist.h"
#include "widgets/checkboxwrap.h"
#include "widgets/forms.h"
#include "leveleditors/selectrhythmaccuracy.h"
#include "settings/programsettings.h"
#include "tests/leveleditors/shots.h"
#include "theory/notevalues.h"
#include "theory/timesig.h"
#include "widgets/combobox.h"
#include "widgets/tablewidget.h"

namespace {
// The second argument of TDuration is the number of dots, the third marks a rest. These five
// values are the only cells on offer in most grid tests.
QList<TDuration> offeredList()
{
    // quarter, eighth, dotted quarter (completed by the eighth), sixteenth, quarter rest
    QList<TDuration> list = {TDuration(4), TDuration(8), TDuration(4, 1), TDuration(16), TDuration(4, 0, true)};
    // An index into this same list: position 1 is the eighth. Reordering the list would tie the
    // dotted quarter to another value.
    list[2].completingIndex = 1;
    return list;
}

// Reads the role instead of checkState(); a cell without a check state yields an invalid variant,
// which converts to 0, that is, unchecked.
bool ticked(const TSelectDurations &grid, int row, int col)
{
    const QTableWidgetItem *item = grid.table()->item(row, col);
    return item->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

// Tells an offered cell from an empty one: each grid position has an item, but only offered values
// can be ticked by the user.
bool checkable(const TSelectDurations &grid, int row, int col)
{
    return grid.table()->item(row, col)->flags() & Qt::ItemIsUserCheckable;
}

// In viewport coordinates, so the simulated clicks must be sent to the table's viewport.
QPoint cellCentre(const TSelectDurations &grid, int row, int col)
{
    return grid.table()->visualItemRect(grid.table()->item(row, col)).center();
}
} // namespace

// Answers every message box, keeping its title and text.
struct TBoxRecorder
{
    // One entry for each box, as "title: text". A dialog with a blank title therefore gives an
    // entry beginning with " : ".
    QStringList boxes;
    TMessageBoxHook previous;
    TBoxRecorder()
    {
        // The lambda writes into this object, so the recorder has to outlive the widgets that may
        // raise a box; tests declare it first, which destroys it last.
        previous = setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r.title + QStringLiteral(": ") + r.text;
            return QMessageBox::Ok;
        });
    }
    ~TBoxRecorder() { setMessageBoxHook(previous); }
};

// Made on the heap because the block's list stores pointers. Fields not set here keep their
// defaults, and later tests count on those, such as two bars and melodic playing.
TLevelRhythmTimeSig *rowOf(int timeSig, QList<TDuration> notes)
{
    auto *t = new TLevelRhythmTimeSig;
    t->timeSig = TTimeSig(timeSig);
    t->noteValues = notes;
    return t;
}

// Ticks the grid's cell of a duration.
void tick(TSelectDurations *grid, const TDuration &d)
{
    int row, col;
    // The macro returns from this helper if the grid has no cell for the duration, before the
    // unset row and col could be used.
    QVERIFY(grid->cellOf(d, row, col));
    grid->table()->item(row, col)->setCheckState(Qt::Checked);
}

// The rhythm block editor, its durations grid, tapping accuracy list and
// fragments dialog, on the supplied time signatures and fragments.
class TestRhythmEditor : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;
private slots:
    void initTestCase();
    void noOfferedTimeSignature();
    void rowsReadAndWritten();
    void fixedBars();
    void restsFollowMelodicPlaying();
    void playBoxesKeepOne();
    void defaultTempos_data();
    void defaultTempos();
    void accuracyStored();
    void noMatchingFragments();
    void fragmentsChosen();
    void tupletModeEndsAccepted();
    void fragmentModeRefusesClosing();
    void tupletFilter();
    void gridStartsWithoutCells();
    void offeredCellsAndCompanions();
    void gridOrderAndRests();
    void headerDoubleClicks();
    void clicks();
    void gridWithSuppliedValues();
    void accuracyTexts_data();
    void accuracyTexts();
    void accuracyIndex();
};

// The database must exist before the two global lists are loaded from it. The fragment numbers
// used below, such as 4, 22, 60 and 61, refer to these lists.
void TestRhythmEditor::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
    TTaskResult r;
    QVERIFY2(timeSigData().readDB(r, fx.database()), qPrintable(r.text()));
    QVERIFY2(rhythmFragments().load(r, fx.database()), qPrintable(r.text()));
}

// The block offers no signatures, so the list stays empty, no row is current and the options are
// locked. Writing back then removes the 4/4 row, because only checked signatures are stored.
void TestRhythmEditor::noOfferedTimeSignature()
{
    TLevelEditorRhythm editor;
    TLevelRhythm block;
    block.timeSigItems.add(rowOf(TTimeSigClass::ts44, {TDuration(4)}));
    editor.readRhythm(block);
    QCOMPARE(editor.timeSigList()->count(), 0);
    QVERIFY(!editor.optionsBox()->isEnabled());
    QCOMPARE(editor.currentRow(), -1);
    editor.writeRhythm(block);
    QVERIFY(block.timeSigItems.isEmpty());
}

void TestRhythmEditor::rowsReadAndWritten()
{
    TLevelEditorRhythm editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    TLevelRhythm block;
    block.setAvailableTimeSigs();
    TLevelRhythmTimeSig *four = rowOf(TTimeSigClass::ts44, {TDuration(4), TDuration(8)});
    // Above the spin box's limit of 240. The value is cut on reading, so writeRhythm() later
    // stores 240 for both tempos.
    four->tempo = 300;
    four->tempoMax = 300;
    four->numberBarMax = 4;
    four->fragments = {22};
    four->tupletFragments = {60, 61};
    four->useSpecificFragments = true;
    block.timeSigItems.add(four);
    block.timeSigItems.add(rowOf(TTimeSigClass::ts316, {TDuration(16)}));   // not offered
    TLevelRhythmTimeSig *three = rowOf(TTimeSigClass::ts34, {TDuration(4)});
    block.timeSigItems.add(three);
    TLevelRhythmTimeSig *threeAgain = rowOf(TTimeSigClass::ts34, {TDuration(2)});
    // Marks the second 3/4 row so that the check after writing can tell which of the two was kept.
    threeAgain->syncopated = true;
    block.timeSigItems.add(threeAgain);
    editor.readRhythm(block);
    QCOMPARE(editor.timeSigList()->count(), 15);
    // The values come in list order, 3/4 before 4/4, although the block holds 4/4 first. The 3/16
    // row has no entry to check.
    QCOMPARE(editor.timeSigList()->checkedValues(), (QList<int>{TTimeSigClass::ts34, TTimeSigClass::ts44}));
    // the first checked signature is shown
    QCOMPARE(editor.timeSigList()->currentRow(), 4);
    QVERIFY(editor.optionsBox()->isEnabled());
    // Row 5 is 4/4, right after 3/4 in row 4; its values were set above to be recognised in the
    // controls.
    editor.timeSigList()->setCurrentRow(5);
    QCOMPARE(editor.tempoMax()->value(), 240);
    QCOMPARE(editor.barsMax()->value(), 4);
    QVERIFY(editor.tupletsLabel()->isVisibleTo(&editor));
    // The label counts the stored numbers 60 and 61; the fragment label uses the singular for its
    // one entry.
    QCOMPARE(editor.tupletsLabel()->text(), QStringLiteral("2 tuplets selected."));
    QCOMPARE(editor.fragmentsLabel()->text(), QStringLiteral("1 fragment selected."));
    QVERIFY(editor.fragmentsButton()->isEnabled());
    // unticking "Use specific fragments" hides the count, keeps the fragments
    QTest::mouseClick(editor.specificFragmentsBox(), Qt::LeftButton);
    QVERIFY(!editor.fragmentsLabel()->isVisibleTo(&editor));
    QVERIFY(!editor.fragmentsButton()->isEnabled());
    editor.writeRhythm(block);
    // Four rows went in. 3/16 is dropped for not being offered and the two 3/4 rows become one,
    // which leaves two.
    QCOMPARE(block.timeSigItems.count(), 2);
    // Looked up again after the write instead of using the earlier pointers, since writeRhythm()
    // can remove rows from the block.
    const TLevelRhythmTimeSig *b3 = block.item(TTimeSigClass::ts34);
    const TLevelRhythmTimeSig *b4 = block.item(TTimeSigClass::ts44);
    QVERIFY(b3 && b4 && !block.item(TTimeSigClass::ts316));
    // of two rows of one signature the later is copied last and wins
    QVERIFY(b3->syncopated);
    QCOMPARE(b3->noteValues.first().duration, 2);
    QVERIFY(!b3->noteValues.contains(TDuration(4)) || b3->noteValues.size() == 2);
    QCOMPARE(b4->tempo, 240);
    QCOMPARE(b4->tempoMax, 240);
    QVERIFY(!b4->useSpecificFragments);
    // The fragments survive although their use was switched off, so ticking the box again would
    // find them.
    QCOMPARE(b4->fragments, QList<int>{22});
    // an unchecked signature keeps its values but is not written
    editor.timeSigList()->setItemChecked(4, false);
    QVERIFY(!editor.optionsBox()->isEnabled() || editor.currentRow() != 4);
    editor.writeRhythm(block);
    QCOMPARE(block.timeSigItems.count(), 1);
    QVERIFY(leftoverText(&editor).isEmpty());
    QVERIFY(saveShot(&editor, QStringLiteral("rhythm_block")));
}

void TestRhythmEditor::fixedBars()
{
    TLevelEditorRhythm editor;
    // Locks both bar boxes at 8. The block keeps its own number until writeRhythm() copies 8 into
    // both limits.
    editor.setFixedNumBars(8);
    // Chosen before reading, so the grid is built without rest cells and the rest in the row below
    // finds no place.
    editor.setRestsVisible(TLevelEditorRhythm::hideRests);
    TLevelRhythm block;
    block.setAvailableTimeSigs();
    block.timeSigItems.add(rowOf(TTimeSigClass::ts24, {TDuration(4), TDuration(4, 0, true)}));
    editor.readRhythm(block);
    // reading changes no row of the block
    QCOMPARE(block.timeSigItems.first()->numberBar, 2);
    QVERIFY(!editor.barsMin()->isEnabled() && !editor.barsMax()->isEnabled());
    QCOMPARE(editor.barsMin()->value(), 8);
    QCOMPARE(editor.barsMax()->value(), 8);
    // Row 3, column 3 is the crotchet rest. Either the grid reports its rests as off, or that cell
    // has no flags at all.
    QVERIFY(!editor.durations()->showRests() || !editor.durations()->table()->item(3, 3)->flags());
    editor.writeRhythm(block);
    const TLevelRhythmTimeSig *row = block.timeSigItems.first();
    QCOMPARE(row->numberBar, 8);
    QCOMPARE(row->numberBarMax, 8);
    // the grid offers no rests, so the stored rest leaves
    QCOMPARE(row->noteValues.size(), 1);
    QVERIFY(!row->noteValues.first().rest);
}

void TestRhythmEditor::restsFollowMelodicPlaying()
{
    TLevelEditorRhythm editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    TLevelRhythm block;
    block.setAvailableTimeSigs();
    TLevelRhythmTimeSig *row = rowOf(TTimeSigClass::ts44, {TDuration(4)});
    row->playMelodic = false;
    row->playPercussive = true;
    block.timeSigItems.add(row);
    editor.readRhythm(block);
    QTableWidget *grid = editor.durations()->table();
    // Percussive playing alone offers no rests, so the crotchet rest cannot be ticked until
    // melodic playing is on.
    QVERIFY(!(grid->item(3, 3)->flags() & Qt::ItemIsUserCheckable));
    QTest::mouseClick(editor.melodicBox()->checkBox(), Qt::LeftButton);
    QVERIFY(editor.melodicBox()->isChecked());
    QVERIFY(grid->item(3, 3)->flags() & Qt::ItemIsUserCheckable);
    grid->item(3, 3)->setCheckState(Qt::Checked);
    // unticking melodic playing drops the rest at the next store
    QTest::mouseClick(editor.melodicBox()->checkBox(), Qt::LeftButton);
    QVERIFY(!(grid->item(3, 3)->flags() & Qt::ItemIsUserCheckable));
    editor.writeRhythm(block);
    // Only the crotchet is left: the rest ticked in between lost its cell when melodic playing was
    // switched off.
    QCOMPARE(block.timeSigItems.first()->noteValues.size(), 1);
}

void TestRhythmEditor::playBoxesKeepOne()
{
    TLevelEditorRhythm editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    TLevelRhythm block;
    block.setAvailableTimeSigs();
    block.timeSigItems.add(rowOf(TTimeSigClass::ts44, {TDuration(4)}));
    editor.readRhythm(block);
    QVERIFY(editor.melodicBox()->isChecked() && !editor.percussiveBox()->isChecked());
    // Unticking the only chosen way of playing switches the other on, so the row is not left with
    // neither.
    QTest::mouseClick(editor.melodicBox()->checkBox(), Qt::LeftButton);
    QVERIFY(!editor.melodicBox()->isChecked());
    QVERIFY(editor.percussiveBox()->isChecked());
    // Percussive refuses to be unticked while it is the only one left; melodic does not come back
    // on its own, as the written row confirms.
    QTest::mouseClick(editor.percussiveBox()->checkBox(), Qt::LeftButton);
    QVERIFY(editor.percussiveBox()->isChecked());
    editor.writeRhythm(block);
    QVERIFY(block.timeSigItems.first()->playPercussive && !block.timeSigItems.first()->playMelodic);
}

void TestRhythmEditor::defaultTempos_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QList<int>>("notes");
    QTest::addColumn<int>("tempo");
    // The two 6/8 rows show that the default depends on the ticked durations and not on the
    // signature alone: 53 with none, 47 with quavers and semiquavers.
    QTest::newRow("6/8 quavers and semiquavers") << int(TTimeSigClass::ts68) << QList<int>{8, 16} << 47;
    QTest::newRow("6/8 no notes") << int(TTimeSigClass::ts68) << QList<int>{} << 53;
    QTest::newRow("2/4 crotchets") << int(TTimeSigClass::ts24) << QList<int>{4} << 80;
    QTest::newRow("5/8 demisemiquavers") << int(TTimeSigClass::ts58) << QList<int>{32} << 70;
}

void TestRhythmEditor::defaultTempos()
{
    QFETCH(int, timeSig);
    QFETCH(QList<int>, notes);
    QFETCH(int, tempo);
    TLevelEditorRhythm editor;
    TLevelRhythm block;
    block.setAvailableTimeSigs();
    // Starts without notes, so the ticked cells are exactly those of the data row.
    block.timeSigItems.add(rowOf(timeSig, {}));
    editor.readRhythm(block);
    for (int n : notes)
        tick(editor.durations(), TDuration(n));
    QTest::mouseClick(editor.tempoDefaultButton(), Qt::LeftButton);
    // The button sets both ends of the tempo range to the same value, and both must reach the
    // block.
    QCOMPARE(editor.tempoMin()->value(), tempo);
    QCOMPARE(editor.tempoMax()->value(), tempo);
    editor.writeRhythm(block);
    QCOMPARE(block.timeSigItems.first()->tempo, tempo);
    QCOMPARE(block.timeSigItems.first()->tempoMax, tempo);
}

void TestRhythmEditor::accuracyStored()
{
    TLevelRhythm block;
    block.setAvailableTimeSigs();
    TLevelRhythmTimeSig *row = rowOf(TTimeSigClass::ts44, {TDuration(4)});
    // No entry has index 7. The editor shows and stores 2 instead, whereas accuracyIndex() finds
    // that the bare selector turns 7 into -1, so the fallback is made outside the selector.
    row->accuracy = 7;
    block.timeSigItems.add(row);
    {
        TLevelEditorRhythm editor;
        editor.readRhythm(block);
        QCOMPARE(editor.accuracy()->accuracyIndex(), 2);
        editor.writeRhythm(block);
        QCOMPARE(block.timeSigItems.first()->accuracy, 2);
    }
    // A valid index this time, so the 0 found after writing comes from hiding the selector and not
    // from correcting a bad value.
    block.timeSigItems.first()->accuracy = 4;
    TLevelEditorRhythm hidden;
    hidden.setShowAccuracy(false);
    hidden.setShowAnacrusis(false);
    // Set on purpose: an editor that hides the anacrusis option must write false, not pass the old
    // value through.
    block.timeSigItems.first()->anacrusis = true;
    hidden.readRhythm(block);
    hidden.writeRhythm(block);
    QCOMPARE(block.timeSigItems.first()->accuracy, 0);
    QVERIFY(!block.timeSigItems.first()->anacrusis);
}

void TestRhythmEditor::noMatchingFragments()
{
    TBoxRecorder boxes;
    TLevelEditorRhythm editor;
    TLevelRhythm block;
    block.setAvailableTimeSigs();
    // No durations at all, so no fragment can match. Specific fragments are switched on only to
    // enable the button.
    TLevelRhythmTimeSig *row = rowOf(TTimeSigClass::ts44, {});
    row->useSpecificFragments = true;
    block.timeSigItems.add(row);
    editor.readRhythm(block);
    QVERIFY(editor.fragmentsButton()->isEnabled());
    editor.fragmentsButton()->click();
    QCOMPARE(boxes.boxes, QStringList{"Rhythm warning: There are no matching fragments for these options."});
    editor.timeSigList()->setCurrentRow(editor.timeSigList()->rowOfValue(TTimeSigClass::ts316));
    // ts316 is not among the offered signatures. The check is simply that the click returns, as no
    // timer is queued to close a dialog.
    editor.tupletsButton()->click();
}

void TestRhythmEditor::fragmentsChosen()
{
    TLevelEditorRhythm editor;
    TLevelRhythm block;
    block.setAvailableTimeSigs();
    TLevelRhythmTimeSig *row = rowOf(TTimeSigClass::ts44, {TDuration(4), TDuration(8)});
    row->tupletFragments = {61};
    block.timeSigItems.add(row);
    editor.readRhythm(block);
    // the tuplet chooser lists every tuplet that fits; ticking one more keeps both
    QTimer::singleShot(0, [&editor]() {
        auto *dialog = editor.findChild<TLevelEditRhythmFragments *>();
        QVERIFY(dialog);
        QTableWidgetItem *triplets = dialog->itemOfFragment(60);
        QVERIFY(triplets);
        // Fragment 61 came from the row and must arrive ticked; 60 is listed because it fits, but
        // starts unticked.
        QVERIFY(dialog->itemOfFragment(61)->checkState() == Qt::Checked);
        triplets->setCheckState(Qt::Checked);
        QVERIFY(leftoverText(dialog).isEmpty());
        QVERIFY(saveShot(dialog, QStringLiteral("rhythm_fragments")));
        dialog->close();
    });
    editor.tupletsButton()->click();
    // The label follows the dialog at once, before anything is written to the block.
    QCOMPARE(editor.tupletsLabel()->text(), QStringLiteral("2 tuplets selected."));
    editor.writeRhythm(block);
    QList<int> tuplets = block.timeSigItems.first()->tupletFragments;
    // The order of the chosen numbers is not part of the test, so they are sorted before the
    // comparison.
    std::sort(tuplets.begin(), tuplets.end());
    QCOMPARE(tuplets, (QList<int>{60, 61}));
    // Cancel leaves the list as it was
    QTimer::singleShot(0, [&editor]() {
        auto *dialog = editor.findChild<TLevelEditRhythmFragments *>();
        QVERIFY(dialog);
        dialog->itemOfFragment(60)->setCheckState(Qt::Unchecked);
        dialog->cancelButton()->click();
    });
    editor.tupletsButton()->click();
    editor.writeRhythm(block);
    // Fragment 60 was unticked before Cancel, yet both numbers are still there.
    QCOMPARE(block.timeSigItems.first()->tupletFragments.size(), 2);
}

void TestRhythmEditor::tupletModeEndsAccepted()
{
    TRhythmGenerator g;
    // The signature has to be set before collectTupletFragments(), which gathers the candidates
    // the dialog will list. tupletFragments decides which of them start ticked.
    g.timeSig = TTimeSigClass::ts44;
    g.tupletFragments = {60};
    g.collectTupletFragments();
    TLevelEditRhythmFragments dialog(g, true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" "));
    QCOMPARE(dialog.caption()->text(), QStringLiteral("Select tuplet fragments"));
    QVERIFY(dialog.itemOfFragment(60)->checkState() == Qt::Checked);
    // Nothing is ticked now. Tuplet mode accepts an empty choice, while fragment mode, tested
    // next, refuses it.
    dialog.itemOfFragment(60)->setCheckState(Qt::Unchecked);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.close();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.chosenFragments.isEmpty());
    // Setting the texts again must not lose the caption that belongs to the tuplet mode.
    dialog.retranslateUi();
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" "));
    QCOMPARE(dialog.caption()->text(), QStringLiteral("Select tuplet fragments"));
}

void TestRhythmEditor::fragmentModeRefusesClosing()
{
    TBoxRecorder boxes;
    TRhythmGenerator g;
    TLevelRhythmTimeSig row;
    row.timeSig = TTimeSigClass::ts34;
    row.noteValues = {TDuration(4)};
    row.useSpecificFragments = true;
    row.fragments = {22, 9999};   // 9999 is no candidate
    // Moves the row's signature, durations and chosen fragments into the generator, so it has to
    // come before collectFragments().
    row.setGeneratorOptions(g, true);
    g.collectFragments(false);
    TLevelEditRhythmFragments dialog(g, false);
    QCOMPARE(dialog.caption()->text(), QStringLiteral("Select rhythm fragments"));
    QVERIFY(dialog.itemOfFragment(4) && dialog.itemOfFragment(22));
    // A chosen number without a candidate gets no row. It does not return in chosenFragments
    // either, where only 4 is found at the end.
    QVERIFY(!dialog.itemOfFragment(9999));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // crotchet pairs alone cannot fill a bar of 3/4
    dialog.close();
    QVERIFY(dialog.isVisible());
    QCOMPARE(boxes.boxes, QStringList{" : Cannot generate a rhythm with these selections!"});
    dialog.itemOfFragment(22)->setCheckState(Qt::Unchecked);
    dialog.close();
    // Closed twice on purpose: the refusal and its warning must repeat, not work only the first
    // time. The check below skips the entry of the earlier warning.
    dialog.close();
    QVERIFY(dialog.isVisible());
    QCOMPARE(boxes.boxes.mid(1), (QStringList{" : You must select at least one fragment!",
                                             " : You must select at least one fragment!"}));
    // a click ticks a row
    QTableWidget *table = dialog.table();
    const int row4 = dialog.itemOfFragment(4)->row();
    // The press alone has to tick the row; no release is sent. The row is taken from the item
    // instead of being assumed, as it depends on the candidates.
    QTest::mousePress(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(row4, 0)).center());
    QVERIFY(dialog.itemOfFragment(4)->checkState() == Qt::Checked);
    dialog.close();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Fragment 4 alone is enough to fill a bar of 3/4, so the dialog closes, and 22 is gone since
    // it was unticked.
    QCOMPARE(dialog.chosenFragments, QList<int>{4});
}

void TestRhythmEditor::tupletFilter()
{
    // triplets of simple time and the duplets of compound time in one list
    TRhythmGenerator g;
    g.timeSig = TTimeSigClass::ts44;
    g.collectTupletFragments();
    // 4/4 alone supplies no duplets, so two fragments are added by hand; otherwise the duplet
    // filter would have nothing to show.
    for (int number : {63, 64})
        g.candidates.add(new TRhythmCandidate(rhythmFragments().findByNumber(number), 3, 0));
    TLevelEditRhythmFragments dialog(g, true);
    // The kind buttons stay locked until the filter box is ticked.
    QVERIFY(!dialog.filterButton(TLevelEditRhythmFragments::ffDuplet)->isEnabled());
    QTableWidget *table = dialog.table();
    int duplets = 0;
    // UserRole + 1 holds the kind that the filter works on; UserRole holds the fragment number, as
    // the last check uses it.
    for (int i = 0; i < table->rowCount(); ++i)
        if (table->item(i, 0)->data(Qt::UserRole + 1).toInt() == TLevelEditRhythmFragments::ffDuplet)
            ++duplets;
    // Both kinds must be present, or hiding the others would prove nothing.
    QVERIFY(duplets > 0 && duplets < table->rowCount());
    // tick a row that the filter will hide
    int hiddenRow = -1;
    for (int i = 0; i < table->rowCount() && hiddenRow < 0; ++i)
        if (table->item(i, 0)->data(Qt::UserRole + 1).toInt() != TLevelEditRhythmFragments::ffDuplet)
            hiddenRow = i;
    table->item(hiddenRow, 0)->setCheckState(Qt::Checked);
    dialog.filterBox()->click();
    QVERIFY(dialog.filterButton(TLevelEditRhythmFragments::ffDuplet)->isEnabled());
    dialog.filterButton(TLevelEditRhythmFragments::ffDuplet)->click();
    for (int i = 0; i < table->rowCount(); ++i) {
        const bool duplet = table->item(i, 0)->data(Qt::UserRole + 1).toInt() == TLevelEditRhythmFragments::ffDuplet;
        QCOMPARE(table->isRowHidden(i), !duplet);
    }
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.close();
    // The filter affects only what is shown: the row ticked before filtering is hidden, yet its
    // fragment is still returned.
    QCOMPARE(dialog.chosenFragments, QList<int>{table->item(hiddenRow, 0)->data(Qt::UserRole).toInt()});
}

void TestRhythmEditor::gridStartsWithoutCells()
{
    TSelectDurations grid;
    grid.resize(600, 320);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Before setDurations() the six by seven items exist but have no check state, so no tick boxes
    // appear. Columns hold the note values, with the quarter in column 3 and the eighth in 4.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) {
            QVERIFY(!checkable(grid, r, c));
            QVERIFY(!grid.table()->item(r, c)->data(Qt::CheckStateRole).isValid());
        }
    // Neither a click nor a double click may tick a cell without a value, so the returned list
    // stays empty.
    QTest::mouseClick(grid.table()->viewport(), Qt::LeftButton, {}, cellCentre(grid, 0, 3));
    QTest::mouseDClick(grid.table()->viewport(), Qt::LeftButton, {}, cellCentre(grid, 0, 3));
    QList<TDuration> out;
    grid.checkedDurations(out);
    QVERIFY(out.isEmpty());
    QVERIFY(grid.cornerButton());
    QVERIFY(grid.showRests());
    QCOMPARE(grid.table()->verticalHeaderItem(2)->text(), QStringLiteral("Double dotted note"));
}

void TestRhythmEditor::offeredCellsAndCompanions()
{
    TSelectDurations grid;
    // a chosen dotted quarter brings its companion along
    grid.setDurations(offeredList(), {TDuration(4, 1)});
    QVERIFY(checkable(grid, 0, 3) && checkable(grid, 1, 3) && checkable(grid, 0, 4) && checkable(grid, 3, 3));
    QVERIFY(!checkable(grid, 2, 3));   // no double-dotted values offered
    QVERIFY(ticked(grid, 1, 3) && ticked(grid, 0, 4));
    QList<TDuration> out;
    grid.checkedDurations(out);
    // One value was chosen but two come back: the dotted quarter and the eighth that completes it.
    QCOMPARE(out.size(), 2);
    // unticking the dotted one leaves the companion
    grid.table()->item(1, 3)->setCheckState(Qt::Unchecked);
    QVERIFY(ticked(grid, 0, 4));
    // With both unticked, ticking the dotted quarter again must bring the eighth back, so the rule
    // holds for later changes as well as for setDurations().
    grid.table()->item(0, 4)->setCheckState(Qt::Unchecked);
    grid.table()->item(1, 3)->setCheckState(Qt::Checked);
    QVERIFY(ticked(grid, 0, 4));
    // a chosen value without an offered cell is dropped
    grid.setDurations(offeredList(), {TDuration(2), TDuration(16)});
    grid.checkedDurations(out);
    // The same list is used again and shrinks from 2 to 1, so checkedDurations() replaces its
    // contents. The half note was not offered and is missing.
    QCOMPARE(out.size(), 1);
    QCOMPARE(out.first().duration, 16);
}

void TestRhythmEditor::gridOrderAndRests()
{
    TSelectDurations grid;
    grid.setDurations(offeredList(), {});
    // The eighth is ticked before the quarter, so a result in ticking order would start with 8.
    grid.table()->item(0, 4)->setCheckState(Qt::Checked);
    grid.table()->item(0, 3)->setCheckState(Qt::Checked);
    QList<TDuration> out;
    grid.checkedDurations(out);
    QCOMPARE(out.size(), 2);
    QCOMPARE(out.at(0).duration, 4);   // grid order, not the order ticked
    QCOMPARE(out.at(1).duration, 8);
    // without rest rows a rest has no cell and a chosen rest is dropped
    grid.setShowRests(false);
    QVERIFY(!grid.showRests());
    QVERIFY(grid.table()->isRowHidden(3));
    // The rest is both offered and chosen, but without rest rows it is dropped; only the plain
    // quarter is returned.
    grid.setDurations(offeredList(), {TDuration(4, 0, true), TDuration(4)});
    QVERIFY(!checkable(grid, 3, 3));
    grid.checkedDurations(out);
    QCOMPARE(out.size(), 1);
    QVERIFY(!out.first().rest);
    grid.setShowRests(true);
    QVERIFY(!grid.table()->isRowHidden(4));
}

void TestRhythmEditor::headerDoubleClicks()
{
    TSelectDurations grid;
    grid.resize(600, 320);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setDurations(offeredList(), {});
    QHeaderView *columns = grid.table()->horizontalHeader();
    // The middle of the header section for column 3, in the header viewport's own coordinates,
    // where the double click is sent.
    const QPoint col3(columns->sectionViewportPosition(3) + columns->sectionSize(3) / 2, columns->height() / 2);
    // first offered cell of the column is unticked: tick all, companions too
    QTest::mouseDClick(columns->viewport(), Qt::LeftButton, {}, col3);
    QVERIFY(ticked(grid, 0, 3) && ticked(grid, 1, 3) && ticked(grid, 3, 3));
    // The eighth sits in column 4 but is ticked too, as companion of the dotted quarter in column
    // 3.
    QVERIFY(ticked(grid, 0, 4));
    QTest::mouseDClick(columns->viewport(), Qt::LeftButton, {}, col3);
    QVERIFY(!ticked(grid, 0, 3) && !ticked(grid, 1, 3) && !ticked(grid, 3, 3));
    // The second double click clears only its own column. The eighth keeps the tick it received as
    // a companion.
    QVERIFY(ticked(grid, 0, 4));
    // a row by its header, the whole grid by the corner button
    QHeaderView *rows = grid.table()->verticalHeader();
    QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {},
                       QPoint(rows->width() / 2, rows->sectionViewportPosition(0) + rows->sectionSize(0) / 2));
    // The quarter, first offered cell of this row, was unticked, so the whole row is ticked:
    // quarter, eighth and sixteenth. The eighth was ticked already and does not decide it.
    QVERIFY(ticked(grid, 0, 4) && ticked(grid, 0, 3) && ticked(grid, 0, 5));
    QVERIFY(!ticked(grid, 1, 3));
    QVERIFY(grid.cornerButton());
    // The quarter, the grid's first offered cell, is ticked at this point, so the corner clears
    // everything; the next double click ticks all five offered values.
    QTest::mouseDClick(grid.cornerButton(), Qt::LeftButton);
    QList<TDuration> out;
    grid.checkedDurations(out);
    QVERIFY(out.isEmpty());
    QTest::mouseDClick(grid.cornerButton(), Qt::LeftButton);
    grid.checkedDurations(out);
    QCOMPARE(out.size(), 5);
    // a column without offered cells changes nothing
    const QPoint col0(columns->sectionViewportPosition(0) + 5, columns->height() / 2);
    // Column 0 has no offered cell to take a state from, so the five ticks stay.
    QTest::mouseDClick(columns->viewport(), Qt::LeftButton, {}, col0);
    grid.checkedDurations(out);
    QCOMPARE(out.size(), 5);
    QVERIFY(leftoverText(&grid).isEmpty());
    QVERIFY(saveShot(&grid, QStringLiteral("durations_grid")));
}

void TestRhythmEditor::clicks()
{
    TSelectDurations grid;
    grid.resize(600, 320);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setDurations(offeredList(), {});
    QWidget *viewport = grid.table()->viewport();
    // the first click ticks; a click on the current ticked cell unticks it
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cellCentre(grid, 0, 3));
    QVERIFY(ticked(grid, 0, 3));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cellCentre(grid, 0, 3));
    // The outcome depends on whether the cell is the current one: then the second click unticks
    // it, otherwise it stays ticked.
    QVERIFY(grid.table()->currentItem() == grid.table()->item(0, 3) ? !ticked(grid, 0, 3) : ticked(grid, 0, 3));
    // a click on a cell without a value does nothing
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cellCentre(grid, 0, 0));
    QVERIFY(!ticked(grid, 0, 0));
    // a disabled grid takes no clicks
    grid.setEnabled(false);
    // Column 5 is the offered sixteenth, so only the disabled state can keep it unticked.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cellCentre(grid, 0, 5));
    QVERIFY(!ticked(grid, 0, 5));
}

void TestRhythmEditor::gridWithSuppliedValues()
{
    // 4/4 as the rhythm block offers it: the whole family and dotted values
    TDurationList list;
    buildDurationList(list, TTimeSigClass::ts44, true, true, 2);
    const TBeatSubdivision companions(list, TTimeSigClass::ts44, QStringLiteral("S"));
    Q_UNUSED(companions)
    QList<TDuration> offered;
    // The list holds pointers, so the values are copied out before qDeleteAll() frees them. The
    // pointers stay in the list afterwards and must not be used.
    for (const TDuration *d : list)
        offered.append(*d);
    qDeleteAll(list);
    TSelectDurations grid;
    grid.setDurations(offered, {});
    int cells = 0;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c)
            cells += checkable(grid, r, c) ? 1 : 0;
    // Equal counts mean that no offered value lacks a cell and that no two share one.
    QCOMPARE(cells, offered.size());
    QVERIFY(!checkable(grid, 0, 0));   // no breve in 4/4
}

void TestRhythmEditor::accuracyTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("UK") << 0
                        << QStringList{"demi semi quaver", "dotted demi semi quaver", "semi quaver",
                                       "dotted semi quaver", "quaver", "Half extract's smallest rhythmic value"};
    QTest::newRow("US") << 1
                        << QStringList{"32nd note", "dotted 32nd note", "16th note", "dotted 16th note", "8th note",
                                       "Half extract's smallest rhythmic value"};
}

void TestRhythmEditor::accuracyTexts()
{
    QFETCH(int, language);
    QFETCH(QStringList, texts);
    const int before = programSettings()->LANG_RHYTHM;
    // Set before the selector is built and switched to the other language right after, so the
    // texts only match if they were chosen at construction.
    programSettings()->LANG_RHYTHM = language;
    TSelectRhythmAccuracy selector;
    programSettings()->LANG_RHYTHM = 1 - language;
    QStringList shown;
    for (int i = 0; i < selector.comboBox()->count(); ++i)
        shown << selector.comboBox()->itemText(i);
    // Restored before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the global setting changed for later tests.
    programSettings()->LANG_RHYTHM = before;
    QCOMPARE(shown, texts);
    QCOMPARE(selector.title(), QStringLiteral("Tapping Accuracy"));
    QCOMPARE(selector.accuracyIndex(), 0);
    // The picture is taken for one language only, so the second row does not overwrite it.
    if (language == 0) {
        QVERIFY(leftoverText(&selector).isEmpty());
        QVERIFY(saveShot(&selector, QStringLiteral("tapping_accuracy")));
    }
}

void TestRhythmEditor::accuracyIndex()
{
    TSelectRhythmAccuracy selector;
    selector.setAccuracyIndex(4);
    QCOMPARE(selector.accuracyIndex(), 4);
    selector.setAccuracyIndex(7);
    // The six entries have indexes 0 to 5; 7 clears the selection instead of keeping 4, and a
    // valid index works again afterwards.
    QCOMPARE(selector.accuracyIndex(), -1);
    selector.setAccuracyIndex(2);
    QCOMPARE(selector.accuracyIndex(), 2);
}

QTEST_MAIN(TestRhythmEditor)
#include "tst_rhythmeditor.moc"
