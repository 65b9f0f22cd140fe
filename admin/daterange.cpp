/*
 * Turns a range value into a label, a pair of dates or a menu entry. Values under 1000000 are
 * worked out from today's date through a table of names and a switch, while higher ones are looked
 * up in the list that load fills from the database. rangeName and rangeDates both branch on
 * isPresetValue, and fillMenu stamps the value on every action so that the slot behind the menu
 * can tell which entry was picked. Stored ranges are missing from names, dates and menus until
 * load has run.
 */
#include "admin/daterange.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "core/clock.h"
#include "database/sqlquery.h"

const char *const dateRangeActionProperty = "KorvunActionType";

namespace {

// The order must follow the Preset enum, because presetName uses the value as an index: 9 gives
// "Prior Month". The entries are only marked for translation here and translated on each call to
// presetName.
const char *const presetNames[] = {
    QT_TRANSLATE_NOOP("TDateRange", "All"),
    QT_TRANSLATE_NOOP("TDateRange", "Today"),
    QT_TRANSLATE_NOOP("TDateRange", "Yesterday"),
    QT_TRANSLATE_NOOP("TDateRange", "This Week"),
    QT_TRANSLATE_NOOP("TDateRange", "Prior Week"),
    QT_TRANSLATE_NOOP("TDateRange", "Prior Two Weeks"),
    QT_TRANSLATE_NOOP("TDateRange", "Last 7 days"),
    QT_TRANSLATE_NOOP("TDateRange", "Last 14 days"),
    QT_TRANSLATE_NOOP("TDateRange", "This Month"),
    QT_TRANSLATE_NOOP("TDateRange", "Prior Month"),
    QT_TRANSLATE_NOOP("TDateRange", "This Year"),
    QT_TRANSLATE_NOOP("TDateRange", "Prior Year"),
    QT_TRANSLATE_NOOP("TDateRange", "Custom"),
    QT_TRANSLATE_NOOP("TDateRange", "Add date range"),
};
constexpr int presetCount = int(sizeof(presetNames) / sizeof(presetNames[0]));

// dayOfWeek counts Monday as 1 and Sunday as 7, so a Wednesday moves by 1 - 3 = -2 days and a
// Sunday by 1 - 7 = -6 days.
QDate mondayOf(const QDate &day)
{
    return day.addDays(1 - day.dayOfWeek());
}

} // namespace

QString TDateRange::keyText() const
{
    return QStringLiteral("%1").arg(number);
}

QString TDateRange::tableName() const
{
    return QStringLiteral("G_DATE_RANGE");
}

void TDateRange::bindValues(TSqlQuery &query, bool keyOnly)
{
    query.bindInt(QStringLiteral(":DATE_RANGE_NUM"), number);
    if (keyOnly)
        return;
    query.bindString(QStringLiteral(":DATE_RANGE_NAME"), name, true);
    query.bindDate(QStringLiteral(":DATE_FROM"), from, !from.isValid());
    query.bindDate(QStringLiteral(":DATE_TO"), to, !to.isValid());
}

TDateRangeList &TDateRangeList::instance()
{
    static TDateRangeList list;
    return list;
}

// The list is emptied before the query runs, so a failed read leaves it empty rather than stale.
bool TDateRangeList::load(TTaskResult &result, const QSqlDatabase &db)
{
    clear();
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("select * from G_DATE_RANGE order by upper(DATE_RANGE_NAME)")))
        return false;
    const QSqlRecord rec = q.record();
    const int fromAt = rec.indexOf(QStringLiteral("DATE_FROM"));
    const int toAt = rec.indexOf(QStringLiteral("DATE_TO"));
    while (q.next()) {
        auto *range = new TDateRange;
        range->number = q.valueInt(QStringLiteral("DATE_RANGE_NUM"));
        range->name = q.valueString(QStringLiteral("DATE_RANGE_NAME"));
        range->from = q.valueDate(fromAt);
        range->to = q.valueDate(toAt);
        add(range);
    }
    return true;
}

QString TDateRangeList::presetName(int value)
{
    if (value < 0 || value >= presetCount)
        return QString();
    return QCoreApplication::translate("TDateRange", presetNames[value]);
}

// Also true for negative values and for 14 to 999999, which name no preset; presetName and
// rangeDates check those bounds themselves.
bool TDateRangeList::isPresetValue(int value)
{
    return value < firstStoredValue;
}

TValueNameList TDateRangeList::presetRanges()
{
    TValueNameList list;
    // Stops before AddDateRange, which is a menu command and not a range.
    for (int v = All; v <= Custom; ++v)
        list.append(TValueName(v, presetName(v)));
    return list;
}

QString TDateRangeList::rangeName(int value) const
{
    if (isPresetValue(value))
        return presetName(value);
    const TDateRange *range = findByNum(value);
    return range ? range->name : QString();
}

void TDateRangeList::rangeDates(int value, QDate &from, QDate &to) const
{
    if (!isPresetValue(value)) {
        if (const TDateRange *range = findByNum(value)) {
            from = range->from;
            to = range->to;
        }
        return;
    }
    if (value < 0 || value >= presetCount)
        return;
    const QDate now = today();
    switch (value) {
    case Yesterday:
        from = to = now.addDays(-1);
        break;
    case ThisWeek:
        from = mondayOf(now);
        to = now;
        break;
    case PriorWeek:
        // When today is Wednesday 13 March, this week's Monday is the 11th, so the result is 4 to
        // 10 March, Monday to Sunday.
        from = mondayOf(now).addDays(-7);
        to = from.addDays(6);
        break;
    case PriorTwoWeeks:
        from = mondayOf(now).addDays(-14);
        to = from.addDays(13);
        break;
    case Last7Days:
        from = now.addDays(-7);
        to = now;
        break;
    case Last14Days:
        from = now.addDays(-14);
        to = now;
        break;
    case ThisMonth:
        from = QDate(now.year(), now.month(), 1);
        to = now;
        break;
    case PriorMonth:
        // The day before the first of this month ends the prior month whatever its length. Taking
        // the year from that day as well makes January work: 1 January minus one day is 31
        // December of the year before.
        to = QDate(now.year(), now.month(), 1).addDays(-1);
        from = QDate(to.year(), to.month(), 1);
        break;
    case ThisYear:
        from = QDate(now.year(), 1, 1);
        to = QDate(now.year(), 12, 31);
        break;
    case PriorYear:
        from = QDate(now.year() - 1, 1, 1);
        to = QDate(now.year() - 1, 12, 31);
        break;
    default: // All, Today, Custom, Add date range
        from = to = now;
        break;
    }
}

void TDateRangeList::fillMenu(QMenu *menu, QObject *receiver, const char *slot) const
{
    if (!menu)
        return;
    // Clearing also deletes the old actions the menu owns, and their connections with them, so the
    // menu can be refilled any number of times.
    menu->clear();
    auto addEntry = [&](const QString &name, int value) {
        QAction *action = menu->addAction(name);
        action->setShortcut(QKeySequence());
        action->setProperty(dateRangeActionProperty, value);
        if (receiver && slot)
            QObject::connect(action, SIGNAL(triggered()), receiver, slot);
    };
    // Starts at Today, so the menu offers no "All" entry.
    for (int v = Today; v <= PriorYear; ++v)
        addEntry(presetName(v), v);
    menu->addSeparator();
    for (const TDateRange *range : *this)
        addEntry(range->name, range->number);
    menu->addSeparator();
    addEntry(presetName(AddDateRange), AddDateRange);
    addEntry(presetName(Custom), Custom);
}

QDate TDateRangeList::today()
{
    return programNowLocal().date();
}
