#pragma once

// Availability windows of a course or test: a specific date, a date range or
// a day of the week, each optionally narrowed to a daily time window and
// given in another time zone.

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

// The system's short date format with the day of the week, its short time
// format without seconds, and both joined by a blank.
QString shortDateFormat();
QString shortTimeFormat();
QString shortDateTimeFormat();

struct TCourseTimeslot
{
    Q_DECLARE_TR_FUNCTIONS(TCourseTimeslot)
public:
    enum Type { tsDate = 0, tsRange = 1, tsWeekday = 2 };

    int COURSE_NUM = 0;
    int TIMESLOT_SEQ = 0;
    int TIMESLOT_TYPE = 0;
    int DAY_OF_WEEK = 1;
    QDate START_DATE;
    QTime START_TIME_FROM;
    QTime START_TIME_TO;
    QDate END_DATE;
    int TIME_ZONE_NUM = 0;
    bool DAYLIGHT_SAVING = false;

    bool operator==(const TCourseTimeslot &o) const;
    bool operator!=(const TCourseTimeslot &o) const { return !(*this == o); }

    // Sequence 1, today from 09:00 to 11:00 in the student's local time.
    void setDefaults();
    QString validationError() const;
    QString dateText() const;
    QString startTimeText() const;
    QString endTimeText() const;
    // The next window at or after now, in now's local time; start and end
    // stay null when the slot has none left.
    void window(const QDateTime &now, QDateTime &start, QDateTime &end, bool &daily) const;
};

class TCourseTimeslotList : public QList<TCourseTimeslot>
{
    Q_DECLARE_TR_FUNCTIONS(TCourseTimeslotList)
public:
    using QList<TCourseTimeslot>::QList;
    TCourseTimeslotList() = default;
    // The earliest window of the slots; true when now lies in it (and for an
    // empty list, which is always available).
    bool nextWindow(const QDateTime &now, QDateTime &start, QDateTime &end, bool &daily) const;
    bool isAvailableNow() const;
    QString availabilityText(const QDateTime &now, bool *available) const;
    QString availabilityNow(bool *available) const;
};

