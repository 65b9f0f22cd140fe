/*
 * Tests TTableWidget, whose cells carry a value beside their text, and TNameDefaultEditor, which
 * has a check box for each name in column 0 and one for the default in column 1. Most lists come
 * from records(), where row i has the value 10 * (i + 1), so a number in a check tells which
 * record is meant. Records are found by value, check states by row and column. Each test fills its
 * own widget, so the slots need no order.
 */
#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

#include "widgets/namedefaulteditor.h"
#include "widgets/tablewidget.h"

#include "tests/support/testtranslator.h"

namespace {
TValueNameList records(int count)
{
    TValueNameList list;
    for (int i = 0; i < count; ++i)
        list.append(TValueName(10 * (i + 1), QStringLiteral("Record %1").arg(i + 1)));
    return list;
}

void selectRows(TTableWidget &table, const QList<int> &rows, int current)
{
    // NoUpdate moves the current cell without selecting it, and clearing the selection leaves the
    // current cell alone. Only so can a test have a current row outside the selection.
    table.setCurrentCell(current, 0, QItemSelectionModel::NoUpdate);
    table.clearSelection();
    for (int r : rows)
        table.selectionModel()->select(table.model()->index(r, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QList<int> rows(std::initializer_list<int> list) { return QList<int>(list); }
} // namespace

class TestTableWidget : public QObject
{
    Q_OBJECT
private slots:
    void refillKeepsTheCurrentRecord();
    void selection_data();
    void selection();
    void toolTips();
    void setValueTextDropsTheCheckBox();
    void emptyCellsReadTheDefault();
    void reducedRowHeight();
    void defaults();
    void defaultColumnFitsItsHeading_data();
    void defaultColumnFitsItsHeading();
    void mixedRecords();
};

void TestTableWidget::refillKeepsTheCurrentRecord()
{
    TTableWidget table;
    table.setList(records(5), 0, 0, false, 0);
    table.setCurrentCell(3, 0);
    QSignalSpy current(&table, &QTableWidget::currentCellChanged);
    TValueNameList reordered = records(5);
    std::reverse(reordered.begin(), reordered.end());
    reordered.append(TValueName(99, QStringLiteral("New")));
    // The rows now read 50, 40, 30, 20, 10, 99. The current record 40 moves from row 3 to row 1,
    // which is the row returned, and the refill must report that as a single change of the current
    // cell.
    QCOMPARE(table.setList(reordered, 0, 0, false, 0), 1);
    QCOMPARE(table.currentRowValue(0), 40);
    QCOMPARE(table.rowCount(), 6);
    QCOMPARE(current.size(), 1);
    QCOMPARE(current.at(0).at(0).toInt(), 1);
    // checked values survive a refill, by value
    table.setList(records(3), 0, 0, true, 0);
    table.setCellChecked(2, 0, true);
    table.setList(records(4), 10, 0, true, 0);
    QCOMPARE(table.checkedValues(0), QList<int>({30}));
    QCOMPARE(table.currentRow(), 0);
}

void TestTableWidget::selection_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("after");
    // With nothing selected, or with the current row outside the selection, the current row alone
    // counts. The value to go to after a removal is the one below the removed rows, 40 here; if
    // they reach the end it is the one above, as for rows 4 and 5, which give 40 too. With all
    // rows removed it is the default value.
    QTest::newRow("no selection") << rows({}) << 2 << rows({30}) << 40;
    QTest::newRow("current outside the selection") << rows({2, 3}) << 5 << rows({60}) << 50;
    QTest::newRow("current inside the selection") << rows({2, 3}) << 3 << rows({30, 40}) << 50;
    QTest::newRow("rows 2 to 4, row 3 current") << rows({2, 3, 4}) << 3 << rows({30, 40, 50}) << 60;
    QTest::newRow("rows 4 and 5, row 5 current") << rows({4, 5}) << 5 << rows({50, 60}) << 40;
    QTest::newRow("all rows") << rows({0, 1, 2, 3, 4, 5}) << 2 << rows({10, 20, 30, 40, 50, 60}) << -7;
}

void TestTableWidget::selection()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, current);
    TTableWidget table;
    // No record has the value -7, so finding it in a result means that no record is left to go to.
    table.setDefaultValue(-7);
    table.setSelectionMode(QAbstractItemView::ExtendedSelection);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setList(records(6), 0, 0, false, 0);
    selectRows(table, selected, current);
    QTEST(table.selectedValues(0), "values");
    QTEST(table.valueAfterRemoval(0), "after");
}

void TestTableWidget::toolTips()
{
    TTableWidget table;
    // The new table has no rows or columns, so setCell() has to make room for the cell before the
    // item can be read below.
    table.setCell(0, 0, QStringLiteral("A text that is longer than twenty"), 1, false, false);
    table.setCell(1, 0, QStringLiteral("Short"), 2, false, false);
    table.setCell(1, 1, QStringLiteral("Tiny"), 3, false, false);
    QCOMPARE(table.item(0, 0)->toolTip(), table.item(0, 0)->text());
    QVERIFY(table.item(1, 0)->toolTip().isEmpty());
    // The limit is inclusive: "Short" has exactly 5 characters and gets a tool tip, "Tiny" has 4
    // and gets none. Changing the limit also updates the cells that are already there.
    table.setProperty("toolTipLength", 5);
    QCOMPARE(table.item(1, 0)->toolTip(), QStringLiteral("Short"));
    QVERIFY(table.item(1, 1)->toolTip().isEmpty());
    // Zero turns the tool tips off; it does not mean that every text is long enough for one.
    table.setToolTipLength(0);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            if (table.item(r, c))
                QVERIFY(table.item(r, c)->toolTip().isEmpty());
}

void TestTableWidget::setValueTextDropsTheCheckBox()
{
    TTableWidget table;
    table.setList(records(3), 0, 0, true, 1);
    QVERIFY(tableItemIsCheckable(table.item(1, 1)));
    // Returns the row in which the value was found, here 1 for the value 20, or -1 when no row has
    // it. The cell is rewritten without its check box.
    QCOMPARE(table.setValueText(20, QStringLiteral("Renamed"), 1), 1);
    QCOMPARE(table.item(1, 1)->text(), QStringLiteral("Renamed"));
    QVERIFY(!tableItemIsCheckable(table.item(1, 1)));
    QCOMPARE(table.setValueText(77, QStringLiteral("Absent"), 1), -1);
    QCOMPARE(table.textOfValue(30, 1), QStringLiteral("Record 3"));
    QVERIFY(table.textOfValue(77, 1).isEmpty());
}

void TestTableWidget::emptyCellsReadTheDefault()
{
    TTableWidget table;
    table.setDefaultValue(-1);
    table.setRowCount(3);
    table.setColumnCount(2);
    table.setCell(1, 1, QStringLiteral("x"), 5, false, false);
    QCOMPARE(table.valueAt(0, 0), -1);
    QCOMPARE(table.currentValue(), -1);
    // A cell without an item counts as holding the default value, so the search stops at row 0,
    // which is empty in column 1.
    QCOMPARE(table.rowOfValue(-1, 1), 0);
    QCOMPARE(table.cellCheckState(0, 0), Qt::Unchecked);
    table.setCellCheckable(0, 0, true);
    // Neither this call nor the one before it may create an item in an empty cell. Setting a check
    // state, as done below for row 2, does create one.
    table.setCellFlag(0, 0, Qt::ItemIsEnabled, false);
    QVERIFY(!table.item(0, 0));
    table.setCellCheckState(2, 0, Qt::PartiallyChecked);
    QVERIFY(table.item(2, 0)->flags() & Qt::ItemIsAutoTristate);
    QCOMPARE(table.cellCheckState(2, 0), Qt::PartiallyChecked);
    table.setCurrentValue(5, 1);
    QCOMPARE(table.currentRow(), 1);
    // An unknown value clears the current item instead of leaving the former record current.
    table.setCurrentValue(77, 1);
    QVERIFY(!table.currentItem());
    table.swapRows(1, 2);
    QCOMPARE(table.valueAt(2, 1), 5);
    // There is no row 9, so the swap must leave the table as it is.
    table.swapRows(1, 9);
    QCOMPARE(table.valueAt(2, 1), 5);
    QVERIFY(!isTableItemChecked(nullptr));
    QCOMPARE(tableItemValue(nullptr, Qt::UserRole, 4), 4);
}

void TestTableWidget::reducedRowHeight()
{
    TTableWidget plain;
    plain.setProperty("adjustDefaultRowSize", false);
    plain.ensurePolished();
    TTableWidget reduced;
    // The tables are never shown, so ensurePolished() brings the polishing that showing would have
    // caused before the row heights are compared.
    reduced.ensurePolished();
    QCOMPARE(reduced.verticalHeader()->defaultSectionSize(), plain.verticalHeader()->defaultSectionSize() - 12);
}

void TestTableWidget::defaults()
{
    TNameDefaultEditor editor;
    editor.setList(records(4), QStringLiteral("Class"));
    QCOMPARE(editor.horizontalHeaderItem(1)->text(), QStringLiteral("Default"));
    {
        // the Default heading follows a language change; the caller's title stays
        TTestTranslator translator;
        translator.add("TNameDefaultEditor", "Default", QStringLiteral("Standard"));
        TTestTranslator::languageChanged(&editor);
        QCOMPARE(editor.horizontalHeaderItem(1)->text(), QStringLiteral("Standard"));
        QCOMPARE(editor.horizontalHeaderItem(0)->text(), QStringLiteral("Class"));
    }
    QVERIFY(!editor.item(0, 0)->data(Qt::CheckStateRole).isValid());
    editor.setCheckedValues({}, 0);
    // The spy starts after the boxes are set up, so it counts only the edits made below.
    QSignalSpy changed(&editor, &TNameDefaultEditor::detailsChanged);
    auto value = [&](int row, int column) { return editor.cellCheckState(row, column); };
    // The first name to be checked becomes the default by itself. A second one leaves the default
    // where it is and only gets a Default box that can be checked.
    editor.item(0, 0)->setCheckState(Qt::Checked);
    QCOMPARE(value(0, 1), Qt::Checked);
    editor.item(2, 0)->setCheckState(Qt::Checked);
    QCOMPARE(value(0, 1), Qt::Checked);
    QCOMPARE(value(2, 1), Qt::Unchecked);
    QVERIFY(tableItemIsCheckable(editor.item(2, 1)));
    // the Default box of a checked row moves the default there
    editor.item(2, 1)->setCheckState(Qt::Checked);
    QCOMPARE(value(2, 1), Qt::Checked);
    QCOMPARE(value(0, 1), Qt::Unchecked);
    // unchecking the default name moves it to the first checked name
    editor.item(2, 0)->setCheckState(Qt::Unchecked);
    QCOMPARE(value(0, 1), Qt::Checked);
    QVERIFY(!tableItemIsCheckable(editor.item(2, 1)));
    editor.item(0, 0)->setCheckState(Qt::Unchecked);
    for (int r = 0; r < 4; ++r)
        QCOMPARE(value(r, 1), Qt::Unchecked);
    // Five boxes were changed by hand, and each change reports once, although the editor alters
    // further boxes in answer to some of them.
    QCOMPARE(changed.size(), 5);
    QList<int> values;
    int defaultValue = -1;
    editor.getSelection(values, defaultValue);
    QVERIFY(values.isEmpty());
    QCOMPARE(defaultValue, -1);
}

void TestTableWidget::defaultColumnFitsItsHeading_data()
{
    // the header's bold, padded sections come once the editor shows (the
    // program's style sheet), or the list is set again once it shows
    QTest::addColumn<bool>("styledLater");
    QTest::addColumn<bool>("refilled");
    QTest::newRow("refilled") << false << true;
    QTest::newRow("styled once shown") << true << false;
}

void TestTableWidget::defaultColumnFitsItsHeading()
{
    QFETCH(bool, styledLater);
    QFETCH(bool, refilled);
    TTestTranslator translator;
    // A long translation makes the heading wide, so that the column has to follow its heading and
    // not just the narrow check boxes below it.
    translator.add("TNameDefaultEditor", "Default", QStringLiteral("Valeur par défaut retenue"));
    const QString sheet = QStringLiteral("QHeaderView::section { padding: 3px 12px; font-weight: bold; }");
    TNameDefaultEditor editor;
    if (!styledLater)
        editor.setStyleSheet(sheet);
    editor.setList(records(3), QStringLiteral("Class"));
    editor.resize(500, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    if (styledLater)
        editor.setStyleSheet(sheet);
    if (refilled)
        editor.setList(records(3), QStringLiteral("Class"));
    QHeaderView *header = editor.horizontalHeader();
    // The width is polled because it may settle only after the event loop has handled the style
    // change. On failure the message gives both widths.
    QTRY_VERIFY2(header->sectionSize(1) >= header->sectionSizeHint(1),
                 qPrintable(QStringLiteral("%1 < %2").arg(header->sectionSize(1)).arg(header->sectionSizeHint(1))));
}

void TestTableWidget::mixedRecords()
{
    TNameDefaultEditor editor;
    // mid(0, 0) takes nothing from the records, so the list has just the three names given here.
    editor.setList(records(2).mid(0, 0) + TValueNameList{{1, "Theory 1"}, {2, "Theory 2"}, {3, "Aural"}},
                   QStringLiteral("Syllabus"));
    editor.setCheckedValues({1, 2}, 2);
    // The two calls together decide the boxes. Value 1 is in the first list but not in the second
    // and becomes partially checked, 2 is in both and is checked, 3 is in neither and stays
    // unchecked.
    editor.setSelection({2}, 2);
    QCOMPARE(editor.cellCheckState(0, 0), Qt::PartiallyChecked);
    QCOMPARE(editor.cellCheckState(0, 1), Qt::Unchecked);
    QCOMPARE(editor.cellCheckState(1, 0), Qt::Checked);
    QCOMPARE(editor.cellCheckState(1, 1), Qt::Checked);
    QCOMPARE(editor.cellCheckState(2, 0), Qt::Unchecked);
    // The list is input as well as output. A partially checked name leaves a record as it was, so
    // 1 stays in {1, 2} but is not added to {2} below. The checked default replaces the 0 both
    // times.
    QList<int> values = {1, 2};
    int defaultValue = 0;
    editor.getSelection(values, defaultValue);
    QCOMPARE(values, QList<int>({1, 2}));
    QCOMPARE(defaultValue, 2);
    values = {2};
    defaultValue = 0;
    editor.getSelection(values, defaultValue);
    QCOMPARE(values, QList<int>({2}));
    QCOMPARE(defaultValue, 2);
    QCOMPARE(editor.setValueText(3, QStringLiteral("Aural skills")), 2);
    QCOMPARE(editor.item(2, 0)->text(), QStringLiteral("Aural skills"));
}

QTEST_MAIN(TestTableWidget)
#include "tst_tablewidget.moc"
