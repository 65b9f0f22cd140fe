/*
 * Works out when a course or test is open and puts it into words. TCourseTimeslot::window turns
 * one slot into its current or next start and end in the caller's local time;
 * TCourseTimeslotList::nextWindow picks the earliest of these, and availabilityText words the
 * result. A slot's dates and times are held in its own time zone, so they are compared there and
 * shifted back afterwards. The format functions share one cache per thread and supply the date and
 * time patterns for the texts.
 */
#include "courses/coursetimeslot.h"

#include "core/clock.h"
#include "theory/timezones.h"

#include <QLocale>

namespace {
// The formats of the default locale (the program's language), made again
// when that locale changes.
struct TShortFormats
{
    QString localeName;
    QString date;
    QString time;
    QString dateTime;
};

const TShortFormats &shortFormats()
{
    // One cache per thread, so no lock is needed. The strings behind the returned reference change
    // after a locale switch; the public functions hand out copies.
    thread_local TShortFormats formats;
    const QLocale locale;
    if (formats.date.isEmpty() || formats.localeName != locale.name()) {
        formats.localeName = locale.name();
        formats.date = locale.dateFormat(QLocale::ShortFormat);
        // "dddd" also contains "ddd", so a format that already names the weekday is kept;
        // dd/MM/yyyy becomes ddd dd/MM/yyyy.
        if (!formats.date.contains(QLatin1String("ddd")))
            formats.date.prepend(QLatin1String("ddd "));
        formats.time = locale.timeFormat(QLocale::ShortFormat);
        formats.time.remove(QLatin1String(":ss"));
        formats.dateTime = formats.date + QLatin1Char(' ') + formats.time;
    }
    return formats;
}
}

QString shortDateFormat()
{
    return shortFormats().date;
}

QString shortTimeFormat()
{
    return shortFormats().time;
}

QString shortDateTimeFormat()
{
    return shortFormats().dateTime;
}

bool TCourseTimeslot::operator==(const TCourseTimeslot &o) const
{
    // Compares every field, even those the slot's type ignores: two date slots that differ only in
    // DAY_OF_WEEK are unequal.
    return COURSE_NUM == o.COURSE_NUM && TIMESLOT_SEQ == o.TIMESLOT_SEQ && TIMESLOT_TYPE == o.TIMESLOT_TYPE
           && DAY_OF_WEEK == o.DAY_OF_WEEK && START_DATE == o.START_DATE && START_TIME_FROM == o.START_TIME_FROM
           && START_TIME_TO == o.START_TIME_TO && END_DATE == o.END_DATE && TIME_ZONE_NUM == o.TIME_ZONE_NUM
           && DAYLIGHT_SAVING == o.DAYLIGHT_SAVING;
}

void TCourseTimeslot::setDefaults()
{
    // COURSE_NUM is not set here, so the slot stays with its course.
    TIMESLOT_SEQ = 1;
    TIMESLOT_TYPE = tsDate;
    DAY_OF_WEEK = 1;
    START_DATE = END_DATE = programNowLocal().date();
    START_TIME_FROM = QTime(9, 0);
    START_TIME_TO = QTime(11, 0);
    TIME_ZONE_NUM = 0;
    DAYLIGHT_SAVING = false;
}

QString TCourseTimeslot::validationError() const
{
    if (TIMESLOT_TYPE == tsWeekday && (DAY_OF_WEEK < 1 || DAY_OF_WEEK > 7))
        return tr("You have not selected a day of the week.");
    if (TIMESLOT_TYPE == tsDate && !START_DATE.isValid())
        return tr("You have not selected a specific date.");
    if (TIMESLOT_TYPE == tsRange) {
        if (!START_DATE.isValid())
            return tr("You have not selected a start date.");
        if (!END_DATE.isValid())
            return tr("You have not selected an end date.");
        if (END_DATE < START_DATE)
            return tr("End date must be after start date.");
    }
    // A null start time means any time of day, so the end time is not checked either.
    if (START_TIME_FROM.isNull())
        return QString();
    if (!START_TIME_FROM.isValid())
        return tr("You have not selected a start time.");
    if (!START_TIME_TO.isValid())
        return tr("You have not selected an end time.");
    if (START_TIME_TO < START_TIME_FROM)
        return tr("End time must be after start time.");
    return QString();
}

QString TCourseTimeslot::dateText() const
{
    const QLocale loc = QLocale();
    if (TIMESLOT_TYPE == tsDate)
        return tr("Specific Date - %1").arg(loc.toString(START_DATE, shortDateFormat()));
    if (TIMESLOT_TYPE == tsRange)
        return tr("Date Range - %1 to %2")
            .arg(loc.toString(START_DATE, shortDateFormat()), loc.toString(END_DATE, shortDateFormat()));
    // A weekday slot has no date to show and gets an empty text.
    return QString();
}

QString TCourseTimeslot::startTimeText() const
{
    if (START_TIME_FROM.isNull())
        return tr("Any time");
    return QLocale().toString(START_TIME_FROM, shortTimeFormat());
}

QString TCourseTimeslot::endTimeText() const
{
    // The start time decides here too: without it the slot reads "Any time" and the end stays
    // blank.
    if (START_TIME_FROM.isNull())
        return QString();
    return QLocale().toString(START_TIME_TO, shortTimeFormat());
}

void TCourseTimeslot::window(const QDateTime &now, QDateTime &start, QDateTime &end, bool &daily) const
{
    // shift is how many minutes the slot's zone is ahead of now's own offset. With local 120 and
    // zone -300 it is -420, so 16:00 local is 09:00 for the slot; d and t are the date and time
    // there.
    const int local = now.offsetFromUtc() / 60;
    const int zone = TTimeZoneList::instance().offsetMinutes(TIME_ZONE_NUM, DAYLIGHT_SAVING, local);
    const int shift = zone - local;
    const QDateTime n = now.addSecs(qint64(shift) * 60);
    const QDate d = n.date();
    const QTime t = n.time();
    start = end = QDateTime();
    daily = false;
    // An end of 11:00 holds through 11:00:59. This tells only that today's end has not passed; the
    // start may still lie ahead.
    const bool open = START_TIME_TO.isNull() || t <= START_TIME_TO.addSecs(59);
    QDate startDate, endDate;
    if (TIMESLOT_TYPE == tsDate) {
        if (START_DATE > d || (START_DATE == d && open))
            startDate = endDate = START_DATE;
    } else if (TIMESLOT_TYPE == tsRange) {
        // For a range from the 1st to the 5th, ending at 11:00 each day: on the 3rd at 10:00 the
        // window starts on the 3rd, at 12:00 on the 4th. On the 5th at 12:00 no case fits and the
        // window stays null.
        if (!(d > END_DATE)) {
            if (START_DATE > d)
                startDate = START_DATE;
            else if (open)
                startDate = d;
            else if (d < END_DATE)
                startDate = d.addDays(1);
            if (startDate.isValid()) {
                // With an end time and a shifted zone the window covers one day only. Otherwise it
                // runs to END_DATE, and daily tells that the times apply on each day and not as
                // one unbroken stretch.
                if (!START_TIME_TO.isNull() && TIME_ZONE_NUM > 0 && shift != 0) {
                    endDate = startDate;
                } else {
                    endDate = END_DATE;
                    daily = startDate < END_DATE && !START_TIME_TO.isNull();
                }
            }
        }
    } else {
        // Qt counts Monday as 1 and Sunday as 7. For a Monday slot on a Wednesday k is 1 - 3 = -2,
        // then 5 days ahead; on the day itself, once the end has passed, it is a week ahead.
        int k = DAY_OF_WEEK - d.dayOfWeek();
        if (k == 0 && !open)
            k = 7;
        else if (k < 0)
            k += 7;
        startDate = endDate = d.addDays(k);
    }
    if (!startDate.isValid())
        return;
    const QTime from = START_TIME_FROM.isNull() ? QTime(0, 0) : START_TIME_FROM;
    const QTime to = START_TIME_TO.isNull() ? QTime(23, 59, 59) : START_TIME_TO.addSecs(59);
    // A time with a fixed offset needs that offset passed along, otherwise Qt would take it as
    // UTC.
    auto at = [&now](const QDate &day, const QTime &time) {
        if (now.timeSpec() == Qt::OffsetFromUTC)
            return QDateTime(day, time, Qt::OffsetFromUTC, now.offsetFromUtc());
        return QDateTime(day, time, now.timeSpec());
    };
    start = at(startDate, from);
    end = at(endDate, to);
    // Back from the slot's zone to now's: with a shift of -420, 09:00 becomes 16:00.
    if (start.isValid() && shift != 0) {
        start = start.addSecs(-qint64(shift) * 60);
        end = end.addSecs(-qint64(shift) * 60);
    }
}

bool TCourseTimeslotList::nextWindow(const QDateTime &now, QDateTime &start, QDateTime &end, bool &daily) const
{
    start = end = QDateTime();
    daily = false;
    if (isEmpty())
        return true;
    for (const TCourseTimeslot &slot : *this) {
        QDateTime s, e;
        bool d = false;
        slot.window(now, s, e, d);
        if (!s.isValid() || !e.isValid())
            continue;
        // Slots without a window left were skipped above. On equal starts the earlier slot in the
        // list wins.
        if (!start.isValid() || s < start) {
            start = s;
            end = e;
            daily = d;
        }
    }
    return start.isValid() && start <= now && now <= end;
}

bool TCourseTimeslotList::isAvailableNow() const
{
    QDateTime s, e;
    bool d;
    return nextWindow(programNowLocal(), s, e, d);
}

QString TCourseTimeslotList::availabilityText(const QDateTime &now, bool *available) const
{
    QDateTime start, end;
    bool daily = false;
    const bool open = nextWindow(now, start, end, daily);
    if (available)
        *available = open;
    // Tested after nextWindow, so that available is already set to true for an empty list.
    if (isEmpty())
        return tr("Always available.");
    const QLocale loc = QLocale();
    auto date = [&](const QDateTime &v) { return loc.toString(v.date(), shortDateFormat()); };
    auto time = [&](const QDateTime &v) { return loc.toString(v.time(), shortTimeFormat()); };
    if (open) {
        if (end.date() == now.date())
            return tr("Available until %1 today.").arg(time(end));
        if (daily)
            return tr("Available now between dates %1 and %2 and between times %3 and %4.")
                .arg(date(start), date(end), time(start), time(end));
        return tr("Available until %1 %2.").arg(date(end), time(end));
    }
    if (!start.isValid())
        return tr("No longer available.");
    // A window within one day names its date once, so this comes before the daily and the unbroken
    // forms.
    if (start.date() == end.date())
        return tr("Will be available on %1 between %2 and %3.").arg(date(start), time(start), time(end));
    if (daily)
        return tr("Will be available between dates %1 and %2 and times %3 and %4.")
            .arg(date(start), date(end), time(start), time(end));
    return tr("Will be available between %1 %2 and %3 %4.").arg(date(start), time(start), date(end), time(end));
}

QString TCourseTimeslotList::availabilityNow(bool *available) const
{
    return availabilityText(programNowLocal(), available);
}
