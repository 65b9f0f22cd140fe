/*
 * Drives the interval level editors as a user would and compares what they show and store. A test
 * fills a level with choices, gives its drill to an editor through setLevel and readLevel, then
 * clicks or sets widgets and looks at the widgets, or at the level once writeLevel has copied them
 * back. A hook turns message boxes into records in one shared list, so a refusal can be checked by
 * its title and text. That list, the recognition drill and the editor's start note dialog are set
 * up afresh before each test.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include "widgets/forms.h"
#include "leveleditors/selectcontrollers.h"
#include "leveleditors/selectintervalsgrid.h"
#include "theory/interval.h"
#include "topics/intervals/intervaltopics.h"
#include "topics/intervals/sintcomdrill.h"
#include "topics/intervals/sintcomlevel.h"
#include "topics/intervals/sintcomleveleditor.h"
#include "topics/intervals/sintrecdrill.h"
#include "topics/intervals/sintreclevel.h"
#include "topics/intervals/sintrecleveleditor.h"
#include "widgets/combobox.h"

using I = TIntervalNameClass;
// Gives expected lists a short type name. Inside QCOMPARE a braced list needs outer parentheses as
// well, because the preprocessor would split it at its commas.
typedef QList<TIntervalChoice> Choices;

namespace {
// Reads the interval number that column 0 keeps under Qt::UserRole, from the top row down, so the
// result also shows the row order. Every row must have an item in column 0, since the pointer is
// used unchecked.
QList<int> rowIntervals(TSelectIntervalsGrid *grid)
{
    QList<int> list;
    for (int row = 0; row < grid->table()->rowCount(); ++row)
        list.append(grid->table()->item(row, 0)->data(Qt::UserRole).toInt());
    return list;
}

// Returned by reference, so that the hook's append and the tests' clear and count all act on the
// same list.
QList<TMessageBoxRecord> &boxes()
{
    static QList<TMessageBoxRecord> list;
    return list;
}

// Plays the part of the start note dialog: it puts D5 in the range and returns true, as if the
// user had accepted.
bool acceptStartNote(TStartNoteRange &range, QWidget *)
{
    range.startNote = TPitch(TNoteNameClass::nnD, 5);
    return true;
}
}

class TestIntervalEditors : public QObject
{
    Q_OBJECT

    TSIntRecDrill *recDrill = nullptr;
    TSIntRecLevel *recLevel = nullptr;

private slots:
    // Runs once, before the first test. The hook answers Ok at once, so no box waits for a click
    // that would never come.
    void initTestCase()
    {
        setMessageBoxHook([](const TMessageBoxRecord &r) {
            boxes().append(r);
            return QMessageBox::Ok;
        });
    }

    // Runs before each test. The level is both kept in recLevel and put in the drill, so a test
    // can prepare it directly and the editor finds it as current level 0.
    void init()
    {
        boxes().clear();
        recDrill = new TSIntRecDrill(&intRecTopic());
        recLevel = new TSIntRecLevel;
        recDrill->topicLevels.append(recLevel);
        recDrill->currentLevel = 0;
        // The dialog is set on the class, not on an editor, so one installed by an earlier test
        // would otherwise still be there.
        TSIntRecLevelEditor::setStartNoteDialog(nullptr);
    }
    void cleanup()
    {
        delete recDrill;
    }

    void comparisonEditorRoundTrip()
    {
        TSIntComDrill drill(&intComTopic());
        auto *level = new TSIntComLevel;
        level->startNoteSame = false;
        level->startNoteInterval = 0;
        level->eitherUpDown = true;
        level->intervals.choices = {{3, I::intMaj3}, {3, I::intPer5}};
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        TSIntComLevelEditor editor;
        QCOMPARE(editor.objectName(), QStringLiteral("TSIntComEditForm"));
        QCOMPARE(editor.count(), 1);
        QCOMPARE(editor.tabText(0), QStringLiteral("Custom Level"));
        editor.setLevel(&drill);
        editor.readLevel();
        // The box index is one less than the stored interval: 0 gives -1, nothing selected, and
        // the 12 entries stand for 1 to 12.
        QCOMPARE(editor.startNoteIntervalBox->currentIndex(), -1);
        QCOMPARE(editor.startNoteIntervalBox->count(), 12);
        QVERIFY(editor.startNoteIntervalBox->isEnabled());
        QVERIFY(editor.dirEither->isChecked());
        // only harmonic cells: no direction to choose
        QVERIFY(!editor.directionBox->isEnabled());
        // Group 1 is ascending and 3 harmonic. One melodic cell is enough to open the direction
        // box, without another readLevel.
        editor.intervals->controller()->cell(1, I::intMin2)->setCheckState(Qt::Checked);
        QVERIFY(editor.directionBox->isEnabled());
        editor.writeLevel();
        QCOMPARE(level->startNoteInterval, 0);
        QVERIFY(!level->startNoteSame);
        // The new pair comes first although it was ticked last: the list follows the order of the
        // intervals, not of the clicks.
        QCOMPARE(level->intervals.choices, (Choices{{1, I::intMin2}, {3, I::intMaj3}, {3, I::intPer5}}));
        editor.sameStartNote->click();
        QVERIFY(!editor.startNoteIntervalBox->isEnabled());
        // A disabled box still accepts an index from code, and writeLevel stores it: index 6
        // becomes interval 7 even with the same start note chosen.
        editor.startNoteIntervalBox->setCurrentIndex(6);
        editor.writeLevel();
        QCOMPARE(level->startNoteInterval, 7);
        QVERIFY(level->startNoteSame);
    }

    void recognitionGridsSplitByCompound()
    {
        // Two choices on each side of the octave, listed out of order, to show both the split and
        // the order after writing.
        recLevel->intervals.choices = {{1, I::intPer8}, {1, I::intMin9}, {2, I::intCompTritone}, {3, I::intMaj3}};
        TSIntRecLevelEditor editor;
        editor.setLevel(recDrill);
        editor.readLevel();
        const QList<int> simple = rowIntervals(editor.intervalsSimple);
        const QList<int> compound = rowIntervals(editor.intervalsCompound);
        QCOMPARE(simple.count(), 13);
        QCOMPARE(simple.last(), int(I::intPer8));
        QCOMPARE(compound.first(), int(I::intMin9));
        QVERIFY(compound.contains(I::intCompTritone));
        QCOMPARE(editor.intervalsSimple->checkedCount(1), 1);
        QCOMPARE(editor.intervalsCompound->checkedCount(2), 1);
        editor.writeLevel();
        // Written back as the simple grid's choices followed by the compound grid's, so the major
        // third moves from last to first.
        QCOMPARE(recLevel->intervals.choices,
                 (Choices{{3, I::intMaj3}, {1, I::intPer8}, {1, I::intMin9}, {2, I::intCompTritone}}));
    }

    void melodyContextRestrictsTheEditor()
    {
        recLevel->intervals.choices = {{1, I::intMaj3}, {3, I::intMaj3}, {2, I::intPer5}, {1, I::intMin10}};
        recLevel->startNoteRange.startFixed = true;
        recLevel->startNoteRange.startNote = TPitch(TNoteNameClass::nnC, 5);
        TSIntRecLevelEditor editor;
        editor.setLevel(recDrill);
        editor.readLevel();
        QVERIFY(editor.selectControllers->deviceBox(2)->isChecked());
        // One click has to clear the harmonic and compound choices, untick device box 2, return
        // the start to Random and lock the fixed start. The ascending major third must survive it.
        editor.contextMelody->click();
        QCOMPARE(editor.intervalsSimple->checkedCount(3), 0);
        QCOMPARE(editor.intervalsSimple->checkedCount(1), 1);
        QCOMPARE(editor.intervalsCompound->checkedCount(1), 0);
        QVERIFY(!editor.selectControllers->deviceBox(2)->isChecked());
        QVERIFY(editor.startRandom->isChecked());
        QVERIFY(!editor.startFixed->isEnabled());
        QVERIFY(editor.melodyStart->isChecked());
        QVERIFY(editor.melodyStart->isEnabled());
        // both ends unchecked again: the level's check names the missing choice
        editor.melodyStart->setChecked(false);
        // writeLevel stores the incomplete choice without complaint; it is check() that turns it
        // down.
        editor.writeLevel();
        QVERIFY(recLevel->melody);
        QVERIFY(!recLevel->controllers.solfegeAllowed);
        QCOMPARE(recLevel->check(), QStringLiteral("You need to select whether your intervals will be identified at "
                                                   "the START or the END of a melody!"));
    }

    // Cells the melody context switches off say why when clicked, and look off.
    void melodyContextExplainsSwitchedOffCells()
    {
        TSIntRecLevelEditor editor;
        editor.setLevel(recDrill);
        editor.readLevel();
        // The window has to be on screen first, because the clicks below go to real positions in
        // the tables.
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // Scrolls before asking for the cell's rectangle, as that depends on the scroll position.
        // The result is the state after the click, so true means the click ticked the cell; a cell
        // already ticked would give false.
        auto click = [](TSelectIntervalsGrid *grid, int group, int interval) {
            TTableWidget *t = grid->table();
            QTableWidgetItem *cell = grid->controller()->cell(group, interval);
            t->scrollToItem(cell);
            QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->visualItemRect(cell).center());
            return cell->checkState() == Qt::Checked;
        };
        const int row = editor.intervalsCompound->controller()->rowOfInterval(I::intMin10);
        QTableWidgetItem *name = editor.intervalsCompound->table()->item(row, 0);
        QVERIFY(click(editor.intervalsCompound, 1, I::intMin10));
        QVERIFY(boxes().isEmpty());
        QVERIFY(name->flags() & Qt::ItemIsEnabled);

        editor.contextMelody->click();
        // The interval's name in column 0 is greyed too, not just its cells.
        QVERIFY(!(name->flags() & Qt::ItemIsEnabled));
        QVERIFY(!click(editor.intervalsCompound, 1, I::intMin10));
        QCOMPARE(boxes().count(), 1);
        QCOMPARE(boxes().last().title, QStringLiteral("Interval selection"));
        QVERIFY(boxes().last().text.startsWith("Compound intervals are only asked alone"));
        // The same interval is refused here for its group, not for its size, so the text differs
        // from the one above.
        QVERIFY(!click(editor.intervalsSimple, 3, I::intMaj3));
        QCOMPARE(boxes().count(), 2);
        QVERIFY(boxes().last().text.startsWith("Harmonic intervals are only asked alone"));
        QVERIFY(click(editor.intervalsSimple, 1, I::intMaj3)); // still offered: no word
        QCOMPARE(boxes().count(), 2);

        // Going back lifts the restriction: the name is enabled, the cell takes the tick and the
        // count stays at 2.
        editor.contextAlone->click();
        QVERIFY(name->flags() & Qt::ItemIsEnabled);
        QVERIFY(click(editor.intervalsCompound, 2, I::intMin10));
        QCOMPARE(boxes().count(), 2);
    }

    void fixedStartRefusedForAWideSelection()
    {
        // A fifteenth is 24 semitones, so going both up and down from one note spans 48.
        recLevel->intervals.choices = {{1, I::intPer15}, {2, I::intPer15}};
        TSIntRecLevelEditor editor;
        editor.setLevel(recDrill);
        editor.readLevel();
        editor.startFixed->click();
        QCOMPARE(boxes().count(), 1);
        QCOMPARE(boxes().first().title, QStringLiteral("Interval selection"));
        QVERIFY(boxes().first().text.startsWith("You can't select a fixed starting note"));
        QVERIFY(editor.startRandom->isChecked());
    }

    void fixedStartUsesTheDialog()
    {
        recLevel->intervals.choices = {{1, I::intMaj3}, {1, I::intPer5}};
        TSIntRecLevelEditor editor;
        editor.setLevel(recDrill);
        editor.readLevel();
        // no dialog yet: the choice returns to Random
        editor.startFixed->click();
        QVERIFY(editor.startRandom->isChecked());
        TSIntRecLevelEditor::setStartNoteDialog(acceptStartNote);
        editor.startFixed->click();
        QVERIFY(editor.startFixed->isChecked());
        // The dialog's note is in the level already, before any writeLevel.
        QCOMPARE(recLevel->startNoteRange.startNote, TPitch(TNoteNameClass::nnD, 5));
        QVERIFY(boxes().isEmpty());
    }
};

QTEST_MAIN(TestIntervalEditors)
#include "tst_editors.moc"
