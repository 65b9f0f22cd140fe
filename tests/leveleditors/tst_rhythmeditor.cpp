#include <QtTest>

#include <QAbstractButton>
#include <QHeaderView>

#include "leveleditors/selectdurations.h"
#include "leveleditors/selectrhythmaccuracy.h"
#include "settings/programsettings.h"
#include "tests/leveleditors/shots.h"
#include "theory/notevalues.h"
#include "theory/timesig.h"
#include "widgets/combobox.h"
#include "widgets/tablewidget.h"

namespace {
QList<TDuration> offeredList()
{
    // quarter, eighth, dotted quarter (completed by the eighth), sixteenth, quarter rest
    QList<TDuration> list = {TDuration(4), TDuration(8), TDuration(4, 1), TDuration(16), TDuration(4, 0, true)};
    list[2].completingIndex = 1;
    return list;
}

bool ticked(const TSelectDurations &grid, int row, int col)
{
    const QTableWidgetItem *item = grid.table()->item(row, col);
    return item->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

bool checkable(const TSelectDurations &grid, int row, int col)
{
    return grid.table()->item(row, col)->flags() & Qt::ItemIsUserCheckable;
}

QPoint cellCentre(const TSelectDurations &grid, int row, int col)
{
    return grid.table()->visualItemRect(grid.table()->item(row, col)).center();
}
} // namespace

// The durations grid and the tapping accuracy list of the rhythm editor.
class TestRhythmEditor : public QObject
{
    Q_OBJECT
private slots:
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

void TestRhythmEditor::gridStartsWithoutCells()
{
    TSelectDurations grid;
    grid.resize(600, 320);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) {
            QVERIFY(!checkable(grid, r, c));
            QVERIFY(!grid.table()->item(r, c)->data(Qt::CheckStateRole).isValid());
        }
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
    QCOMPARE(out.size(), 2);
    // unticking the dotted one leaves the companion
    grid.table()->item(1, 3)->setCheckState(Qt::Unchecked);
    QVERIFY(ticked(grid, 0, 4));
    grid.table()->item(0, 4)->setCheckState(Qt::Unchecked);
    grid.table()->item(1, 3)->setCheckState(Qt::Checked);
    QVERIFY(ticked(grid, 0, 4));
    // a chosen value without an offered cell is dropped
    grid.setDurations(offeredList(), {TDuration(2), TDuration(16)});
    grid.checkedDurations(out);
    QCOMPARE(out.size(), 1);
    QCOMPARE(out.first().duration, 16);
}

void TestRhythmEditor::gridOrderAndRests()
{
    TSelectDurations grid;
    grid.setDurations(offeredList(), {});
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
    const QPoint col3(columns->sectionViewportPosition(3) + columns->sectionSize(3) / 2, columns->height() / 2);
    // first offered cell of the column is unticked: tick all, companions too
    QTest::mouseDClick(columns->viewport(), Qt::LeftButton, {}, col3);
    QVERIFY(ticked(grid, 0, 3) && ticked(grid, 1, 3) && ticked(grid, 3, 3));
    QVERIFY(ticked(grid, 0, 4));
    QTest::mouseDClick(columns->viewport(), Qt::LeftButton, {}, col3);
    QVERIFY(!ticked(grid, 0, 3) && !ticked(grid, 1, 3) && !ticked(grid, 3, 3));
    QVERIFY(ticked(grid, 0, 4));
    // a row by its header, the whole grid by the corner button
    QHeaderView *rows = grid.table()->verticalHeader();
    QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {},
                       QPoint(rows->width() / 2, rows->sectionViewportPosition(0) + rows->sectionSize(0) / 2));
    QVERIFY(ticked(grid, 0, 4) && ticked(grid, 0, 3) && ticked(grid, 0, 5));
    QVERIFY(!ticked(grid, 1, 3));
    QVERIFY(grid.cornerButton());
    QTest::mouseDClick(grid.cornerButton(), Qt::LeftButton);
    QList<TDuration> out;
    grid.checkedDurations(out);
    QVERIFY(out.isEmpty());
    QTest::mouseDClick(grid.cornerButton(), Qt::LeftButton);
    grid.checkedDurations(out);
    QCOMPARE(out.size(), 5);
    // a column without offered cells changes nothing
    const QPoint col0(columns->sectionViewportPosition(0) + 5, columns->height() / 2);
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
    QVERIFY(grid.table()->currentItem() == grid.table()->item(0, 3) ? !ticked(grid, 0, 3) : ticked(grid, 0, 3));
    // a click on a cell without a value does nothing
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cellCentre(grid, 0, 0));
    QVERIFY(!ticked(grid, 0, 0));
    // a disabled grid takes no clicks
    grid.setEnabled(false);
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
    for (const TDuration *d : list)
        offered.append(*d);
    qDeleteAll(list);
    TSelectDurations grid;
    grid.setDurations(offered, {});
    int cells = 0;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c)
            cells += checkable(grid, r, c) ? 1 : 0;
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
    programSettings()->LANG_RHYTHM = language;
    TSelectRhythmAccuracy selector;
    programSettings()->LANG_RHYTHM = 1 - language;
    QStringList shown;
    for (int i = 0; i < selector.comboBox()->count(); ++i)
        shown << selector.comboBox()->itemText(i);
    programSettings()->LANG_RHYTHM = before;
    QCOMPARE(shown, texts);
    QCOMPARE(selector.title(), QStringLiteral("Tapping Accuracy"));
    QCOMPARE(selector.accuracyIndex(), 0);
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
    QCOMPARE(selector.accuracyIndex(), -1);
    selector.setAccuracyIndex(2);
    QCOMPARE(selector.accuracyIndex(), 2);
}

QTEST_MAIN(TestRhythmEditor)
#include "tst_rhythmeditor.moc"
