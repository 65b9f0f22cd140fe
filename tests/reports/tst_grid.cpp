/*
 * Checks the report grid's cell texts, column headers and selection signal. The duration test is
 * table driven: its data slot adds rows and Qt Test runs the checking slot once for each row. The
 * other slots each build their own grid, so no state passes between them.
 */
#include <QtTest>
#include <QHeaderView>
#include <QSignalSpy>

#include "reports/reportgrid.h"
#include "widgets/tablewidget.h"

class TestReportGrid : public QObject
{
    Q_OBJECT
private slots:
    void seconds_data();
    void seconds();
    void cells();
    void headers();
    void noSignalWhileUpdating();
};

void TestReportGrid::seconds_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // The limit is inclusive: 60000 s is exactly 1000 minutes and still prints, while one second
    // more gives asterisks.
    QTest::newRow("60000") << 60000 << "1000:00";
    QTest::newRow("60001") << 60001 << "******";
    QTest::newRow("65") << 65 << "1:05";
    QTest::newRow("0") << 0 << "";
    QTest::newRow("negative") << -5 << "";
}

void TestReportGrid::seconds()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(formatSeconds(seconds), text);
}

void TestReportGrid::cells()
{
    TReportGrid grid;
    // The item is not put into a table, so nothing else would delete it; the unique_ptr does.
    std::unique_ptr<QTableWidgetItem> a(grid.timeLimitItem(0, 300, true));
    QCOMPARE(a->text(), QStringLiteral("- / 5:00"));
    std::unique_ptr<QTableWidgetItem> b(grid.timeLimitItem(0, 0, true));
    QCOMPARE(b->text(), QStringLiteral("-"));
    std::unique_ptr<QTableWidgetItem> c(grid.fractionItem(3, 4, false));
    QCOMPARE(c->text(), QStringLiteral("3 / 4"));
    std::unique_ptr<QTableWidgetItem> d(grid.decimalItem(1, 3, false));
    QCOMPARE(d->text(), QStringLiteral("33.33"));
    // Row -1 does not exist and must give 0.
    QCOMPARE(grid.rowValue(-1, 1), 0);
}

void TestReportGrid::headers()
{
    TReportGrid grid;
    grid.setColumnCount(5);
    QCOMPARE(grid.summaryTable()->horizontalHeaderItem(0)->text(), QStringLiteral("Total"));
    grid.setColumnHeader(0, QStringLiteral("A very long first line\nx"), 50, Qt::AlignCenter, Qt::transparent);
    // Only the text before the line break is measured, in the header item's own font; the column
    // takes that width plus 20 pixels unless the minimum of 50 is larger.
    const int line = QFontMetrics(grid.bodyTable()->horizontalHeaderItem(0)->font()).horizontalAdvance(
        QStringLiteral("A very long first line"));
    QCOMPARE(grid.bodyTable()->columnWidth(0), qMax(50, line + 20));
    grid.setColumnHeader(1, QStringLiteral("S"), 0, Qt::AlignCenter, Qt::transparent);
    QCOMPARE(grid.bodyTable()->horizontalHeader()->sectionResizeMode(1), QHeaderView::Stretch);
    grid.setColumnHeader(2, QStringLiteral("C"), -1, Qt::AlignCenter, Qt::transparent);
    QCOMPARE(grid.bodyTable()->horizontalHeader()->sectionResizeMode(2), QHeaderView::ResizeToContents);
    grid.addScoreColumns(3, false, true);
    QCOMPARE(grid.bodyTable()->horizontalHeaderItem(3)->text(), QStringLiteral("Score"));
    QCOMPARE(grid.bodyTable()->horizontalHeaderItem(4)->text(), QStringLiteral("%"));
}

void TestReportGrid::noSignalWhileUpdating()
{
    TReportGrid grid;
    grid.setColumnCount(1);
    grid.bodyTable()->setRowCount(2);
    grid.bodyTable()->setItem(0, 0, new QTableWidgetItem(QStringLiteral("a")));
    grid.bodyTable()->setItem(1, 0, new QTableWidgetItem(QStringLiteral("b")));
    QSignalSpy spy(&grid, &TReportGrid::itemSelectionChanged);
    grid.setUpdating(true);
    grid.bodyTable()->selectRow(0);
    QCOMPARE(spy.count(), 0);
    grid.setUpdating(false);
    // Row 1 is used because row 0 is already selected: selecting it again would change nothing and
    // send no signal.
    grid.bodyTable()->selectRow(1);
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(TestReportGrid)
#include "tst_grid.moc"
