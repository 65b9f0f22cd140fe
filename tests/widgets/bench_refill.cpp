// Refill times of the value table and tree: 10,000 rows, then the same rows
// again with the items reused.

#include <QElapsedTimer>
#include <QtTest>

#include "widgets/tablewidget.h"
#include "widgets/treewidget.h"

namespace {
TValueNameList rows(int count)
{
    TValueNameList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list.append(TValueName(i + 1, QStringLiteral("Record number %1 of the school").arg(i + 1)));
    return list;
}
// The aim for a refill; a loaded machine may miss it, so only a far slower
// refill (items no longer reused) fails.
const int kBudgetMs = 200;
const int kFailMs = 5 * kBudgetMs;

void judge(const char *what, qint64 ms)
{
    if (ms >= kBudgetMs)
        qWarning("%s refill took %lld ms, above the %d ms aim", what, ms, kBudgetMs);
    QVERIFY2(ms < kFailMs, qPrintable(QStringLiteral("%1 refill took %2 ms").arg(QLatin1String(what)).arg(ms)));
}
} // namespace

class BenchRefill : public QObject
{
    Q_OBJECT
private slots:
    void table();
    void tree();
};

void BenchRefill::table()
{
    const TValueNameList list = rows(10000);
    TTableWidget table;
    table.resize(400, 300);
    table.show();
    QElapsedTimer timer;
    timer.start();
    table.setList(list, 0, 0, true, 0);
    const qint64 first = timer.restart();
    table.setList(list, 0, 0, true, 0);
    const qint64 again = timer.elapsed();
    std::printf("table: first fill %lld ms, refill %lld ms\n", first, again);
    QCOMPARE(table.rowCount(), 10000);
    judge("table", again);
}

void BenchRefill::tree()
{
    const TValueNameList list = rows(10000);
    TTreeWidget tree;
    tree.resize(400, 300);
    tree.show();
    QElapsedTimer timer;
    timer.start();
    tree.setList(list, 0, nullptr, 1);
    const qint64 first = timer.restart();
    tree.setList(list, 0, nullptr, 1);
    const qint64 again = timer.elapsed();
    std::printf("tree: first fill %lld ms, refill %lld ms\n", first, again);
    QCOMPARE(tree.topLevelItemCount(), 10000);
    judge("tree", again);
}

QTEST_MAIN(BenchRefill)
#include "bench_refill.moc"
