/*
 * Checks the two selectors that narrow a report: a date range, taken from presets or edited by
 * hand, and a percentage threshold. The program clock is fixed once at the start, so the preset
 * rows can hold constant dates. Preset tests click a table row and read the dates back; threshold
 * tests choose a button, set its box and read the filter. The last test saves pictures of both.
 */
#include <QtTest>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>

#include "admin/daterange.h"
#include "core/clock.h"
#include "leveleditors/selectdaterange.h"
#include "leveleditors/selectresultspercentage.h"
#include "widgets/tablewidget.h"

class TestReportSelectors : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void presets_data();
    void presets();
    void customKeepsItsDates();
    void wholeRangeDisabledMovesToToday();
    void thresholds_data();
    void thresholds();
    void pictures();

private:
    // The row number is the preset value. Item views take mouse events on their viewport, in the
    // coordinates visualItemRect() gives, so callers show the widget first to have it laid out.
    void clickPreset(TSelectDateRange &w, int row)
    {
        TTableWidget *t = w.presetTable();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->visualItemRect(t->item(row, 0)).center());
    }
};

// Left in place for the whole run; the expected dates in the tests below depend on it.
void TestReportSelectors::initTestCase()
{
    // A Wednesday, on the program's clock that the date-range list counts from.
    setProgramClock([] { return QDateTime(QDate(2024, 3, 13), QTime(12, 0)); });
}

void TestReportSelectors::presets_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("finish");
    QTest::newRow("Today") << 1 << QDate(2024, 3, 13) << QDate(2024, 3, 13);
    QTest::newRow("Yesterday") << 2 << QDate(2024, 3, 12) << QDate(2024, 3, 12);
    // Weeks start on Monday, 11 March, and the current one stops at today, not at Sunday.
    QTest::newRow("This Week") << 3 << QDate(2024, 3, 11) << QDate(2024, 3, 13);
    QTest::newRow("Prior Week") << 4 << QDate(2024, 3, 4) << QDate(2024, 3, 10);
    // Two whole weeks, Monday 26 February to Sunday 10 March, without the current one.
    QTest::newRow("Prior Two Weeks") << 5 << QDate(2024, 2, 26) << QDate(2024, 3, 10);
    // Counts seven days back from today, so with both ends included it covers eight dates, 6 to 13
    // March.
    QTest::newRow("Last 7 days") << 6 << QDate(2024, 3, 6) << QDate(2024, 3, 13);
    QTest::newRow("Last 14 days") << 7 << QDate(2024, 2, 28) << QDate(2024, 3, 13);
    QTest::newRow("This Month") << 8 << QDate(2024, 3, 1) << QDate(2024, 3, 13);
    // 2024 is a leap year, so the month ends on the 29th.
    QTest::newRow("Prior Month") << 9 << QDate(2024, 2, 1) << QDate(2024, 2, 29);
    // Unlike the current week and month, the current year runs to its last day.
    QTest::newRow("This Year") << 10 << QDate(2024, 1, 1) << QDate(2024, 12, 31);
    QTest::newRow("Prior Year") << 11 << QDate(2023, 1, 1) << QDate(2023, 12, 31);
}

void TestReportSelectors::presets()
{
    QFETCH(int, value);
    QFETCH(QDate, start);
    QFETCH(QDate, finish);
    TSelectDateRange w;
    w.showPresets();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Row 0 is the whole range, rows 1 to 11 are the presets listed above and row 12 is the custom
    // range.
    QCOMPARE(w.presetTable()->rowCount(), 13);
    QCOMPARE(w.presetTable()->item(value, 0)->text(), TDateRangeList::presetName(value));
    QSignalSpy changed(&w, &TSelectDateRange::dateRangeChanged);
    clickPreset(w, value);
    QCOMPARE(w.presetValue(), value);
    QCOMPARE(w.startDate(), start);
    QCOMPARE(w.finishDate(), finish);
    // Only a minimum is asked for, as a preset may change both dates.
    QVERIFY(changed.count() >= 1);
    QVERIFY(!w.startEdit()->isEnabled());
    QVERIFY(!w.finishEdit()->isEnabled());
}

void TestReportSelectors::customKeepsItsDates()
{
    TSelectDateRange w;
    w.showPresets();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    clickPreset(w, 8);
    // Custom opens with the dates of the preset before it, here This Month, hence 1 March.
    clickPreset(w, 12);
    QVERIFY(w.startEdit()->isEnabled());
    QCOMPARE(w.startDate(), QDate(2024, 3, 1));
    w.startEdit()->setDate(QDate(2023, 9, 1));
    w.finishEdit()->setDate(QDate(2023, 9, 30));
    // A preset shows its own dates and locks the edits, but the September dates must survive to be
    // restored when custom is clicked again.
    clickPreset(w, 1);
    QCOMPARE(w.startDate(), QDate(2024, 3, 13));
    QVERIFY(!w.startEdit()->isEnabled());
    clickPreset(w, 12);
    QCOMPARE(w.startDate(), QDate(2023, 9, 1));
    QCOMPARE(w.finishDate(), QDate(2023, 9, 30));
}

void TestReportSelectors::wholeRangeDisabledMovesToToday()
{
    TSelectDateRange w;
    w.showPresets();
    QVERIFY(w.isAllDates());
    // The whole range is selected at this point, so disabling it must move the selection to row 1;
    // row 0 stays in the table, greyed out.
    w.setWholeRangeEnabled(false);
    QCOMPARE(w.presetValue(), 1);
    QCOMPARE(w.startDate(), QDate(2024, 3, 13));
    QVERIFY(!(w.presetTable()->item(0, 0)->flags() & Qt::ItemIsEnabled));
}

void TestReportSelectors::thresholds_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("percentage");
    QTest::addColumn<bool>("warning");
    QTest::newRow("all") << "all" << 0 << 0 << false;
    // Above 0 excludes nothing, so it gives the same result as "all" and no warning.
    QTest::newRow("above 0") << "above" << 0 << 0 << false;
    QTest::newRow("above 60") << "above" << 60 << 60 << true;
    // The sign carries the direction: below 30 comes back as -30, above 60 as 60.
    QTest::newRow("below 30") << "below" << 30 << -30 << true;
}

void TestReportSelectors::thresholds()
{
    QFETCH(QString, button);
    QFETCH(int, value);
    QFETCH(int, percentage);
    QFETCH(bool, warning);
    TSelectResultsPercentage w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(!w.aboveBox()->isEnabled());
    QRadioButton *b = button == QLatin1String("above") ? w.aboveButton()
        : button == QLatin1String("below")            ? w.belowButton()
                                                      : w.allButton();
    // Aims 8 pixels in from the left, at the round indicator; the centre of a stretched button can
    // lie beyond its label, where QRadioButton ignores clicks.
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, b->height() / 2));
    QCOMPARE(w.aboveBox()->isEnabled(), button == QLatin1String("above"));
    QCOMPARE(w.belowBox()->isEnabled(), button == QLatin1String("below"));
    (button == QLatin1String("below") ? w.belowBox() : w.aboveBox())->setValue(value);
    // Both start values differ from the expected ones, so getFilter() has to write them for the
    // test to pass.
    int p = 99;
    bool detailed = false;
    QString text;
    w.getFilter(p, detailed, text);
    QCOMPARE(p, percentage);
    QVERIFY(detailed);
    QCOMPARE(!text.isEmpty(), warning);
    if (warning)
        QVERIFY(text.startsWith(QStringLiteral("As you have selected a percentage threshold")));
}

void TestReportSelectors::pictures()
{
    TSelectDateRange d;
    d.setTitleGroup(QStringLiteral("Date Range"));
    d.showPresets();
    d.resize(293, 360);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QVERIFY(d.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/tests/leveleditors/select_date_range.png")));
    TSelectResultsPercentage p;
    p.resize(420, 180);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QVERIFY(p.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/tests/leveleditors/select_results_percentage.png")));
    // Guards against a placeholder caption left on a label that setTitleGroup() or showPresets()
    // should have replaced.
    for (QLabel *l : d.findChildren<QLabel *>())
        QVERIFY(!l->text().contains(QLatin1String("SET THIS")));
}

QTEST_MAIN(TestReportSelectors)
#include "tst_reportselectors.moc"
