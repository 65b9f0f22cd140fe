/*
 * Tests when a course timeslot is open and how this is put into words. Each test builds slots in
 * memory and asks either the single slot for its window or a list for the next window and the
 * text, passing the current time in as an argument. initTestCase first sets the process to UTC and
 * then loads the time zones from a Firebird database, because local times and zone offsets are
 * expected on that basis. The expected texts are formed with the same locale and formats as the
 * helpers here, so they do not depend on the machine's language.
 */
#include <QtTest>

#include "courses/coursetimeslot.h"
#include "theory/timezones.h"
#include "tests/support/firebirdfixture.h"

#include <ctime>

// Availability windows and texts against fixed clock readings in UTC.
class TestTimeslots : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void emptyListIsAlwaysAvailable();
    void specificDate_data();
    void specificDate();
    void dateRange_data();
    void dateRange();
    void weekdayEndedTodayGivesNextWeek();
    void earlierOfTwoFutureWindows();
    void zoneEastOpensEarlierLocally();
    void validation_data();
    void validation();
    void texts();

private:
    static QString date(const QDate &d) { return QLocale::system().toString(d, shortDateFormat()); }
    static QString time(const QTime &t) { return QLocale::system().toString(t, shortTimeFormat()); }
    // Gives a local time, which equals UTC once initTestCase has set TZ.
    static QDateTime at(const QDate &d, const QTime &t) { return QDateTime(d, t, Qt::LocalTime); }

    TFirebirdFixture fx;
    // Fixed so that the weekday arithmetic below holds on whatever day the tests run.
    const QDate today{2026, 3, 10}; // a Tuesday
};

void TestTimeslots::initTestCase()
{
    qputenv("TZ", "UTC");
    // Makes the C library take up the changed TZ; without it, a zone read earlier could stay in
    // use.
    tzset();
    QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
    TTaskResult r;
    QVERIFY2(TTimeZoneList::instance().load(r, fx.database()), qPrintable(r.text()));
    // zoneEastOpensEarlierLocally counts on zone 5 being 60 minutes ahead of UTC, so this is
    // checked once here.
    QCOMPARE(TTimeZoneList::instance().offsetMinutes(5, false, 0), 60);
}

void TestTimeslots::emptyListIsAlwaysAvailable()
{
    TCourseTimeslotList list;
    // Starts as false, so the check below passes only if availabilityText writes the value.
    bool available = false;
    QCOMPARE(list.availabilityText(at(today, QTime(12, 0)), &available), QStringLiteral("Always available."));
    QVERIFY(available);
}

void TestTimeslots::specificDate_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("text");
    QTest::newRow("08:00") << QTime(8, 0) << false
                           << QString("Will be available on %1 between %2 and %3.")
                                  .arg(date(today), time(QTime(9, 0)), time(QTime(11, 0)));
    QTest::newRow("10:00") << QTime(10, 0) << true
                           << QString("Available until %1 today.").arg(time(QTime(11, 0)));
    // The last minute counts in full: a slot ending at 11:00 is still open at 11:00:30 and closed
    // at 11:01:00.
    QTest::newRow("11:00:30") << QTime(11, 0, 30) << true
                              << QString("Available until %1 today.").arg(time(QTime(11, 0)));
    QTest::newRow("11:01:00") << QTime(11, 1) << false << QString("No longer available.");
}

void TestTimeslots::specificDate()
{
    QFETCH(QTime, now);
    TCourseTimeslot slot;
    slot.TIMESLOT_TYPE = TCourseTimeslot::tsDate;
    slot.START_DATE = slot.END_DATE = today;
    slot.START_TIME_FROM = QTime(9, 0);
    slot.START_TIME_TO = QTime(11, 0);
    TCourseTimeslotList list;
    list << slot;
    QFETCH(bool, available);
    // Starts as the opposite of the expected value, so an output that is never written fails the
    // comparison.
    bool got = !available;
    QTEST(list.availabilityText(at(today, now), &got), "text");
    QCOMPARE(got, available);
    QDateTime s, e;
    bool daily;
    slot.window(at(today, now), s, e, daily);
    // The end is stretched to the last second of its minute. It is compared only if window
    // delivers a start.
    if (s.isValid())
        QCOMPARE(e.time(), QTime(11, 0, 59));
}

void TestTimeslots::dateRange_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("text");
    const QDate first(2026, 3, 1), tenth(2026, 3, 10);
    // At noon on 5 March that day's hours, 09:00 to 11:00, are over. The next opening is 1 March
    // plus 5 days, so the text begins with 6 March and not with the first day of the range.
    QTest::newRow("fifth at noon") << 5
                                   << QString("Will be available between dates %1 and %2 and times %3 and %4.")
                                          .arg(date(first.addDays(5)), date(tenth), time(QTime(9, 0)),
                                               time(QTime(11, 0)));
    // On the last day, after 11:00, no opening is left in the range.
    QTest::newRow("tenth at noon") << 10 << QString("No longer available.");
}

void TestTimeslots::dateRange()
{
    QFETCH(int, day);
    TCourseTimeslot slot;
    slot.TIMESLOT_TYPE = TCourseTimeslot::tsRange;
    slot.START_DATE = QDate(2026, 3, 1);
    slot.END_DATE = QDate(2026, 3, 10);
    slot.START_TIME_FROM = QTime(9, 0);
    slot.START_TIME_TO = QTime(11, 0);
    TCourseTimeslotList list;
    list << slot;
    bool available = true;
    QTEST(list.availabilityText(at(QDate(2026, 3, day), QTime(12, 0)), &available), "text");
    QVERIFY(!available);
    QDateTime s, e;
    bool daily = false;
    // The times of a range apply to each of its days, so the window starts at 09:00 on the next
    // day, and daily reports that it repeats.
    list.nextWindow(at(QDate(2026, 3, 5), QTime(12, 0)), s, e, daily);
    QCOMPARE(s, at(QDate(2026, 3, 6), QTime(9, 0)));
    QVERIFY(daily);
}

void TestTimeslots::weekdayEndedTodayGivesNextWeek()
{
    TCourseTimeslot slot;
    slot.TIMESLOT_TYPE = TCourseTimeslot::tsWeekday;
    slot.DAY_OF_WEEK = today.dayOfWeek();
    slot.START_TIME_FROM = QTime(9, 0);
    slot.START_TIME_TO = QTime(11, 0);
    QDateTime s, e;
    bool daily;
    // At noon Tuesday's hours have passed, so the start moves on by a full week to 17 March.
    slot.window(at(today, QTime(12, 0)), s, e, daily);
    QCOMPARE(s, at(today.addDays(7), QTime(9, 0)));
    // While the slot is running, the start remains today's 09:00 although it already lies in the
    // past.
    slot.window(at(today, QTime(10, 0)), s, e, daily);
    QCOMPARE(s, at(today, QTime(9, 0)));
    // Qt counts Monday as 1 and Tuesday as 2, so the next Monday after 10 March is 16 March.
    slot.DAY_OF_WEEK = 1; // Monday: six days on
    slot.window(at(today, QTime(10, 0)), s, e, daily);
    QCOMPARE(s.date(), today.addDays(6));
}

void TestTimeslots::earlierOfTwoFutureWindows()
{
    TCourseTimeslot later, sooner;
    later.TIMESLOT_TYPE = sooner.TIMESLOT_TYPE = TCourseTimeslot::tsDate;
    later.START_DATE = today.addDays(5);
    sooner.START_DATE = today.addDays(2);
    TCourseTimeslotList list;
    // The later slot is put in first, so taking simply the first entry of the list would give the
    // wrong date.
    list << later << sooner;
    QDateTime s, e;
    bool daily;
    // The result is false because nothing is open yet, but s and e are still filled with the
    // coming window.
    QVERIFY(!list.nextWindow(at(today, QTime(8, 0)), s, e, daily));
    // Without times a slot covers its whole day, from 00:00:00 to 23:59:59.
    QCOMPARE(s, at(today.addDays(2), QTime(0, 0)));
    QCOMPARE(e, at(today.addDays(2), QTime(23, 59, 59)));
}

void TestTimeslots::zoneEastOpensEarlierLocally()
{
    TCourseTimeslot slot;
    slot.TIMESLOT_TYPE = TCourseTimeslot::tsDate;
    slot.START_DATE = today;
    slot.START_TIME_FROM = QTime(9, 0);
    slot.START_TIME_TO = QTime(11, 0);
    slot.TIME_ZONE_NUM = 5; // 60 minutes east of UTC
    TCourseTimeslotList list;
    list << slot;
    QDateTime s, e;
    bool daily;
    // 09:00 in the slot's zone is 08:00 in UTC, and the end at 11:00:59 becomes 10:00:59. The
    // opening minute itself already counts as open.
    QVERIFY(list.nextWindow(at(today, QTime(8, 0)), s, e, daily));
    QCOMPARE(s, at(today, QTime(8, 0)));
    QCOMPARE(e, at(today, QTime(10, 0, 59)));
    // One minute before the start and the first minute after the end are both closed.
    QVERIFY(!list.nextWindow(at(today, QTime(7, 59)), s, e, daily));
    QVERIFY(!list.nextWindow(at(today, QTime(10, 1)), s, e, daily));
}

void TestTimeslots::validation_data()
{
    // Stored as plain numbers: 0 is a specific date, 1 a date range and 2 a weekday.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("day");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("to");
    QTest::addColumn<QString>("error");
    const QDate d(2026, 3, 10);
    // Days run from 1 to 7, so 8 counts as nothing selected. In the next rows the day is valid and
    // the type decides which dates are required.
    QTest::newRow("weekday 8") << 2 << 8 << QDate() << QDate() << QTime() << QTime()
                               << "You have not selected a day of the week.";
    QTest::newRow("no date") << 0 << 1 << QDate() << QDate() << QTime() << QTime()
                             << "You have not selected a specific date.";
    QTest::newRow("range no start") << 1 << 1 << QDate() << d << QTime() << QTime()
                                    << "You have not selected a start date.";
    QTest::newRow("range no end") << 1 << 1 << d << QDate() << QTime() << QTime()
                                  << "You have not selected an end date.";
    QTest::newRow("range backwards") << 1 << 1 << d << d.addDays(-1) << QTime() << QTime()
                                     << "End date must be after start date.";
    // Equal dates are accepted as a range of one day, although the message speaks of "after"; only
    // an earlier end is refused. Leaving out both times is valid as well.
    QTest::newRow("range equal dates") << 1 << 1 << d << d << QTime() << QTime() << "";
    // Once a start time is given, an end time is required too.
    QTest::newRow("start without end") << 1 << 1 << d << d << QTime(9, 0) << QTime()
                                       << "You have not selected an end time.";
    QTest::newRow("times backwards") << 0 << 1 << d << d << QTime(9, 0) << QTime(8, 0)
                                     << "End time must be after start time.";
    // As with the dates, an end equal to the start is accepted.
    QTest::newRow("equal times") << 0 << 1 << d << d << QTime(9, 0) << QTime(9, 0) << "";
}

void TestTimeslots::validation()
{
    TCourseTimeslot slot;
    QFETCH(int, type);
    QFETCH(int, day);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(QTime, from);
    QFETCH(QTime, to);
    slot.TIMESLOT_TYPE = type;
    slot.DAY_OF_WEEK = day;
    slot.START_DATE = start;
    slot.END_DATE = end;
    slot.START_TIME_FROM = from;
    slot.START_TIME_TO = to;
    QTEST(slot.validationError(), "error");
}

void TestTimeslots::texts()
{
    TCourseTimeslot slot;
    // The defaults already make this a slot for a specific date, so only the date has to be filled
    // in before dateText is asked.
    slot.setDefaults();
    QCOMPARE(slot.TIMESLOT_SEQ, 1);
    QCOMPARE(slot.START_TIME_TO, QTime(11, 0));
    slot.START_DATE = today;
    QCOMPARE(slot.dateText(), QStringLiteral("Specific Date - %1").arg(date(today)));
    slot.TIMESLOT_TYPE = 1;
    slot.END_DATE = today.addDays(1);
    QCOMPARE(slot.dateText(), QStringLiteral("Date Range - %1 to %2").arg(date(today), date(today.addDays(1))));
    // For a weekday slot dateText stays empty, even though both dates are still set from the steps
    // before.
    slot.TIMESLOT_TYPE = 2;
    QCOMPARE(slot.dateText(), QString());
    QCOMPARE(slot.endTimeText(), time(QTime(11, 0)));
    // START_TIME_TO still holds 11:00, but without a start time the end is not shown and the slot
    // reads as open at any time.
    slot.START_TIME_FROM = QTime();
    QCOMPARE(slot.startTimeText(), QStringLiteral("Any time"));
    QCOMPARE(slot.endTimeText(), QString());
    QVERIFY(shortDateFormat().contains("ddd"));
    // Texts show no seconds, so an end stretched to 11:00:59 still appears as 11:00.
    QVERIFY(!shortTimeFormat().contains(":ss"));
    QCOMPARE(shortDateTimeFormat(), shortDateFormat() + " " + shortTimeFormat());
}

QTEST_GUILESS_MAIN(TestTimeslots)
#include "tst_timeslots.moc"
