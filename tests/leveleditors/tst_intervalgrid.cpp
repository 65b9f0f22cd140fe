/*
 * Checks the table in which a level editor ticks intervals per group: a row for each allowed
 * interval, the names in column 0, and the groups ascending, descending and harmonic in columns 1
 * to 3. Tests load a TLevelIntervalGroup with setIntervals, act on the grid or its controller,
 * then look at cell flags, at checkedCount or at what getIntervals returns. Several also count
 * intervalChanged, because some actions emit it once for many cells and others once for each cell.
 * The last tests show the grid to compare fonts, row heights and column widths.
 */
#include <QApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include "leveleditors/selectintervalsgrid.h"
#include "theory/interval.h"
#include "widgets/tablewidget.h"
#include "widgets/widgetutilities.h"

using I = TIntervalNameClass;
Q_DECLARE_METATYPE(QList<int>)

class TestIntervalGrid : public QObject
{
    Q_OBJECT

    static TLevelIntervalGroup block(QList<TIntervalChoice> choices = {})
    {
        // The six intervals become rows 0 to 5 in this order, which the row and cell counts below
        // depend on. Group 2 has five usable cells, since the unison is not offered there.
        TLevelIntervalGroup b;
        b.allowedIntervals = {I::intUnison, I::intMin3, I::intPer5, I::intPer8, I::intMin9, I::intCompTritone};
        b.allowedGroups = {1, 2, 3};
        b.choices = choices;
        return b;
    }

private slots:
    void descendingUnisonIsNotACell()
    {
        TSelectIntervalsGrid grid;
        grid.setIntervals(block({{2, I::intUnison}, {1, I::intUnison}}));
        QTableWidgetItem *cell = grid.controller()->cell(2, I::intUnison);
        QVERIFY(cell);
        QVERIFY(!(cell->flags() & Qt::ItemIsUserCheckable));
        QVERIFY(!(cell->flags() & Qt::ItemIsEnabled));
        // Qt draws a check box wherever the check state role holds a value, so the role has to be
        // empty as well as the flags cleared.
        QVERIFY(!cell->data(Qt::CheckStateRole).isValid());
        // the harmonic unison stays a normal cell
        QVERIFY(TSelectIntervalsGridController::isEligible(grid.controller()->cell(3, I::intUnison)));
        // The block passed in has no choices, so what is compared comes from the grid. The
        // descending unison that was loaded is gone and the ascending one is kept.
        TLevelIntervalGroup out = block();
        grid.getIntervals(out);
        QCOMPARE(out.choices, (QList<TIntervalChoice>{{1, I::intUnison}}));
    }

    void setIntervalsEmitsOnceAndDropsUnknownPairs()
    {
        TSelectIntervalsGrid grid;
        QSignalSpy spy(&grid, &TSelectIntervalsGrid::intervalChanged);
        // Three of the five pairs fit the grid. The major seventh has no row in the block and
        // group 4 has no column, so both are dropped without a signal of their own.
        grid.setIntervals(block({{1, I::intMin3}, {2, I::intPer5}, {3, I::intPer8}, {1, I::intMaj7}, {4, I::intMin3}}));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(grid.checkedCount(1), 1);
        QCOMPARE(grid.checkedCount(2), 1);
        QCOMPARE(grid.checkedCount(3), 1);
        QCOMPARE(grid.checkedCount(7), 0);
    }

    void allReadsBackRowByRow()
    {
        TSelectIntervalsGrid grid;
        grid.setIntervals(block());
        QSignalSpy spy(&grid, &TSelectIntervalsGrid::intervalChanged);
        grid.on_bSelect_clicked();
        QCOMPARE(spy.count(), 1);
        TLevelIntervalGroup out = block();
        grid.getIntervals(out);
        QList<TIntervalChoice> expected;
        // The order matters to the comparison: interval by interval, and within one interval group
        // by group. Six rows of three cells less the descending unison make 17 choices.
        for (int interval : block().allowedIntervals)
            for (int group : {1, 2, 3})
                if (!(interval == I::intUnison && group == 2))
                    expected.append({group, interval});
        QCOMPARE(out.choices, expected);
        QCOMPARE(out.allowedIntervals, block().allowedIntervals);
        grid.on_bClear_clicked();
        grid.getIntervals(out);
        QVERIFY(out.choices.isEmpty());
    }

    void headerDoubleClickTogglesColumn()
    {
        TSelectIntervalsGrid grid;
        // first eligible cell of the descending column is the minor third (unison is not one)
        grid.setIntervals(block({{2, I::intMin3}}));
        QSignalSpy spy(&grid, &TSelectIntervalsGrid::intervalChanged);
        // The first eligible cell is ticked, so the column is cleared: one cell changes and one
        // signal comes.
        grid.controller()->column_select(2);
        QCOMPARE(grid.checkedCount(2), 0);
        QCOMPARE(spy.count(), 1);
        // Now that cell is empty, so the five eligible cells are ticked with a signal for each,
        // taking the count from 1 to 6. The select button, by contrast, emits once for the whole
        // grid.
        grid.controller()->column_select(2);
        QCOMPARE(grid.checkedCount(2), 5);
        QCOMPARE(spy.count(), 6);
        // Column 0 holds the names and has nothing to toggle.
        grid.controller()->column_select(0);
        QCOMPARE(grid.checkedCount(2), 5);
    }

    void disablingUnchecksAndCountsIgnoreIt()
    {
        TSelectIntervalsGrid grid;
        grid.setIntervals(block({{3, I::intMin3}, {3, I::intPer5}, {1, I::intMin9}, {3, I::intCompTritone}}));
        QSignalSpy spy(&grid, &TSelectIntervalsGrid::intervalChanged);
        // Group 7 has no column, so the call is ignored without a signal.
        grid.setGroupEnabled(7, false);
        QCOMPARE(spy.count(), 0);
        // Three harmonic ticks go at once, yet a single signal is sent. Enabling the group again
        // does not bring them back.
        grid.setGroupEnabled(3, false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(grid.checkedCount(3), 0);
        grid.setGroupEnabled(3, true);
        QCOMPARE(grid.checkedCount(3), 0);
        // the unison's descending cell stays out of reach
        QVERIFY(!(grid.controller()->cell(2, I::intUnison)->flags() & Qt::ItemIsEnabled));
        // The minor ninth is wider than an octave, so its tick is removed and its cell locked,
        // while the octave itself stays eligible. The signal count of 3 runs from the start of the
        // spy and so spans the enabling of group 3 too.
        grid.setCompoundEnabled(false);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(grid.checkedCount(1), 0);
        QVERIFY(!TSelectIntervalsGridController::isEligible(grid.controller()->cell(1, I::intMin9)));
        QVERIFY(TSelectIntervalsGridController::isEligible(grid.controller()->cell(1, I::intPer8)));
    }

    void tableLayout()
    {
        TSelectIntervalsGrid grid;
        grid.setIntervals(block());
        QTableWidget *t = grid.table();
        QCOMPARE(t->columnCount(), 4);
        QCOMPARE(t->rowCount(), 6);
        QCOMPARE(t->horizontalHeaderItem(0)->text(), QStringLiteral("Interval"));
        QCOMPARE(t->horizontalHeaderItem(1)->text(), QStringLiteral("Asc."));
        QCOMPARE(t->horizontalHeaderItem(3)->text(), QStringLiteral("Harmonic"));
        QCOMPARE(t->columnWidth(1), 50);
        QCOMPARE(t->columnWidth(3), 72);
        // The name cell carries the interval number in its user role, so code can identify the row
        // without parsing the text.
        QCOMPARE(t->item(2, 0)->data(Qt::UserRole).toInt(), int(I::intPer5));
        QCOMPARE(t->item(2, 0)->text(), intervalShortName(I::intPer5));
        QVERIFY(t->verticalHeader()->isHidden());
    }

    // The grid is the program's table: its font, a default row lower than a
    // plain table's by the table's reduction.
    void programTable()
    {
        TSelectIntervalsGrid grid;
        grid.setIntervals(block());
        // The plain table supplies the reference row height for the current style and font, so the
        // one fixed number is the reduction of 12. Both tables are shown first, because Qt
        // finishes applying styles when a widget is first shown.
        QTableWidget plain;
        plain.setFont(resolvedFont(QApplication::font()));
        plain.setRowCount(1);
        grid.show();
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid) && QTest::qWaitForWindowExposed(&plain));
        TTableWidget *t = qobject_cast<TTableWidget *>(grid.table());
        QVERIFY(t);
        const QFont font = resolvedFont(QApplication::font());
        QCOMPARE(t->font().family(), font.family());
        QCOMPARE(t->font().pointSize(), font.pointSize());
        QCOMPARE(t->verticalHeader()->defaultSectionSize(), plain.verticalHeader()->defaultSectionSize() - 12);
    }

    // Once shown, every group column is as wide as its header text with the
    // section's margins, in the font the sections are drawn in.
    void headersFitTheirColumns_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("padding");
        // A padding of -1 tells the test to take the margin from the style instead.
        QTest::newRow("the style's sections") << QString() << false << -1;
        QTest::newRow("bold padded sections")
            << QStringLiteral("QHeaderView::section { font-weight: bold; padding: 3px 6px; border: none; }") << true << 6;
    }
    void headersFitTheirColumns()
    {
        QFETCH(QString, sheet);
        QFETCH(bool, bold);
        QFETCH(int, padding);
        const QString before = qApp->styleSheet();
        qApp->setStyleSheet(sheet);
        {
            // The inner scope destroys the grid before the former application style sheet is put
            // back.
            TSelectIntervalsGrid grid;
            grid.setIntervals(block());
            grid.show();
            QVERIFY(QTest::qWaitForWindowExposed(&grid));
            QTableWidget *t = grid.table();
            // The boldness comes from the section rule in the sheet, so it is added by hand to the
            // header's own font before measuring.
            QFont font = t->horizontalHeader()->font();
            font.setBold(bold);
            // Both sides count: the sheet's horizontal padding of 6 gives 12 pixels.
            const int margins = padding >= 0 ? 2 * padding
                                             : 2 * t->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, t);
            for (int c = 1; c < t->columnCount(); ++c) {
                const QString text = t->horizontalHeaderItem(c)->text();
                const int needs = QFontMetrics(font).horizontalAdvance(text) + margins;
                QVERIFY2(t->columnWidth(c) >= needs,
                         qPrintable(QStringLiteral("%1: %2 < %3").arg(text).arg(t->columnWidth(c)).arg(needs)));
            }
        }
        qApp->setStyleSheet(before);
    }
};

QTEST_MAIN(TestIntervalGrid)
#include "tst_intervalgrid.moc"
