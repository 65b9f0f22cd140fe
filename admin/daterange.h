#pragma once

// Named date ranges: a range value below 1000000 is a preset computed from
// today's date, a value from 1000000 up is a row of G_DATE_RANGE.

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <functional>

#include "core/taskresult.h"
#include "database/datarecord.h"
#include "widgets/valuename.h"

class QMenu;
class QObject;

class TDateRange : public TDataRecord
{
public:
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;

    int recordNum() const { return number; }
    QString recordName() const { return name; }

    int number = 0;
    QString name;
    QDate from;
    QDate to;
};

class TDateRangeList : public TDataRecordList<TDateRange>
{
public:
    enum Preset {
        All = 0,
        Today = 1,
        Yesterday = 2,
        ThisWeek = 3,
        PriorWeek = 4,
        PriorTwoWeeks = 5,
        Last7Days = 6,
        Last14Days = 7,
        ThisMonth = 8,
        PriorMonth = 9,
        ThisYear = 10,
        PriorYear = 11,
        Custom = 12,
        AddDateRange = 13
    };
    static constexpr int firstStoredValue = 1000000;

    // The program-wide list, filled by the start-up step "Loading Date Ranges".
    static TDateRangeList &instance();

    bool load(TTaskResult &result, const QSqlDatabase &db);

    static QString presetName(int value);
    static bool isPresetValue(int value);
    // The presets 0 "All" to 12 "Custom".
    static TValueNameList presetRanges();

    QString rangeName(int value) const;
    // Writes the range's dates; an unknown value leaves both as they were.
    void rangeDates(int value, QDate &from, QDate &to) const;

    // Rebuilds a date-range button's menu; every action carries its value in
    // the property "KorvunActionType".
    void fillMenu(QMenu *menu, QObject *receiver, const char *slot) const;

    // The date the presets count from: the program's local date (core/clock.h).
    static QDate today();
};

// The property that carries a range value on a menu action.
extern const char *const dateRangeActionProperty;
