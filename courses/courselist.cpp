#include "courses/courselist.h"

#include "database/sqlquery.h"

#include <QSqlRecord>

namespace {
QString contentText(const char *context, const QString &text)
{
    if (text.isEmpty())
        return text;
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate(context, source.constData());
}

QTime timeOf(const QVariant &v)
{
    return v.isNull() ? QTime() : v.toDateTime().time();
}

QDateTime stamp(const QTime &t)
{
    return t.isValid() ? QDateTime(QDate::currentDate(), t) : QDateTime();
}
} // namespace

bool TCourseTimeslot::operator==(const TCourseTimeslot &o) const
{
    return COURSE_NUM == o.COURSE_NUM && TIMESLOT_SEQ == o.TIMESLOT_SEQ && TIMESLOT_TYPE == o.TIMESLOT_TYPE
           && DAY_OF_WEEK == o.DAY_OF_WEEK && START_DATE == o.START_DATE && START_TIME_FROM == o.START_TIME_FROM
           && START_TIME_TO == o.START_TIME_TO && END_DATE == o.END_DATE && TIME_ZONE_NUM == o.TIME_ZONE_NUM
           && DAYLIGHT_SAVING == o.DAYLIGHT_SAVING;
}

bool TCourse::isModified() const
{
    return TDataRecord::isModified() || classesChanged || timeslotsChanged;
}

QString TCourse::keyText() const
{
    return QString::number(COURSE_NUM);
}

QString TCourse::tableName() const
{
    return QStringLiteral("G_COURSE");
}

void TCourse::bindValues(TSqlQuery &q, bool keyOnly)
{
    q.bindInt(QStringLiteral(":COURSE_NUM"), COURSE_NUM);
    if (keyOnly)
        return;
    // translated texts are shown; the stored ones are written back
    const bool translated = COURSE_NUM < 1000000 || TRANSLATE;
    q.bindString(QStringLiteral(":COURSE_NAME"), translated ? storedName : COURSE_NAME);
    q.bindString(QStringLiteral(":COURSE_DESC"), translated ? storedDescription : COURSE_DESC);
    q.bindString(QStringLiteral(":COPYRIGHT_MESSAGE"), translated ? storedCopyright : COPYRIGHT_MESSAGE);
    q.bindString(QStringLiteral(":GROUP_NAME"), translated ? storedGroupName : GROUP_NAME);
    q.bindInt(QStringLiteral(":COURSE_TYPE"), COURSE_TYPE);
    q.bindInt(QStringLiteral(":APP_NUM"), APP_NUM);
    q.bindBool(QStringLiteral(":RESUME"), RESUME);
    q.bindBool(QStringLiteral(":CAN_DELETE"), CAN_DELETE);
    q.bindInt(QStringLiteral(":TIME_LIMIT"), TIME_LIMIT);
    q.bindInt(QStringLiteral(":RETAKE"), RETAKE);
    q.bindBool(QStringLiteral(":HIDDEN"), HIDDEN);
    q.bindBool(QStringLiteral(":TEST_TELLANSWER"), TEST_TELLANSWER);
    q.bindBool(QStringLiteral(":TEST_TEMPO_CHANGE"), TEST_TEMPO_CHANGE);
    q.bindBool(QStringLiteral(":RESULTS_SHOW_END"), RESULTS_SHOW_END);
    q.bindBool(QStringLiteral(":RESULTS_USER_VIEW"), RESULTS_USER_VIEW);
    q.bindBool(QStringLiteral(":ENTRIES_USER_VIEW"), ENTRIES_USER_VIEW);
    q.bindInt(QStringLiteral(":SCORE_DISPLAY"), SCORE_DISPLAY);
    q.bindInt(QStringLiteral(":LESSON_TOPIC_NUM"), LESSON_TOPIC_NUM, true, 0);
    q.bindString(QStringLiteral(":SORT_KEY"), SORT_KEY);
    q.bindBool(QStringLiteral(":IMPORTED"), IMPORTED);
    q.bindBool(QStringLiteral(":LOCK_WHEN_IMPORTED"), LOCK_WHEN_IMPORTED);
    q.bindBool(QStringLiteral(":TRANSLATE"), TRANSLATE);
    q.bindInt(QStringLiteral(":WARNING_TIME_SECS"), WARNING_TIME_SECS);
    q.bindInt(QStringLiteral(":TIMER_ALERT_TYPE"), TIMER_ALERT_TYPE);
    q.bindInt(QStringLiteral(":DRILL_OPTIONS_NUM"), DRILL_OPTIONS_NUM);
    q.bindBool(QStringLiteral(":USE_OPTIONS_FOR_NON_FIXED"), USE_OPTIONS_FOR_NON_FIXED);
    q.bindInt(QStringLiteral(":LTI_RESULT_ATTEMPT_TYPE"), LTI_RESULT_ATTEMPT_TYPE);
    q.bindInt(QStringLiteral(":TARGET_PLATFORM"), TARGET_PLATFORM);
    q.bindBool(QStringLiteral(":IS_DEPRECATED"), IS_DEPRECATED);
}

bool TCourse::save(TTaskResult &result, TSqlQuery &query)
{
    if (TDataRecord::isModified() && !TDataRecord::save(result, query))
        return false;
    if (deleted)
        return true;
    if (classesChanged) {
        if (!query.replaceLinks(result, QStringLiteral("G_COURSE_CLASS"), QStringLiteral("COURSE_NUM"), COURSE_NUM,
                                QStringLiteral("CLASS_NUM"), classes))
            return false;
        classesChanged = false;
    }
    if (timeslotsChanged) {
        if (!query.deleteWhere(result, QStringLiteral("G_COURSE_TIMESLOT"), QStringLiteral("COURSE_NUM"),
                               COURSE_NUM))
            return false;
        for (const TCourseTimeslot &t : qAsConst(timeslots)) {
            if (!query.prepare(result, QStringLiteral(
                                           "insert into G_COURSE_TIMESLOT (COURSE_NUM, TIMESLOT_SEQ, TIMESLOT_TYPE, "
                                           "DAY_OF_WEEK, START_DATE, START_TIME_FROM, START_TIME_TO, END_DATE, "
                                           "TIME_ZONE_NUM, DAYLIGHT_SAVING) values (:C, :S, :T, :D, :SD, :TF, :TT, "
                                           ":ED, :Z, :DS)")))
                return false;
            query.bindInt(QStringLiteral(":C"), COURSE_NUM);
            query.bindInt(QStringLiteral(":S"), t.TIMESLOT_SEQ);
            query.bindInt(QStringLiteral(":T"), t.TIMESLOT_TYPE);
            query.bindInt(QStringLiteral(":D"), t.DAY_OF_WEEK);
            query.bindDate(QStringLiteral(":SD"), t.START_DATE, !t.START_DATE.isValid());
            query.bindDateTime(QStringLiteral(":TF"), stamp(t.START_TIME_FROM), !t.START_TIME_FROM.isValid());
            query.bindDateTime(QStringLiteral(":TT"), stamp(t.START_TIME_TO), !t.START_TIME_TO.isValid());
            query.bindDate(QStringLiteral(":ED"), t.END_DATE, !t.END_DATE.isValid());
            query.bindInt(QStringLiteral(":Z"), t.TIME_ZONE_NUM, true, 0);
            query.bindBool(QStringLiteral(":DS"), t.DAYLIGHT_SAVING);
            if (!query.exec(result))
                return false;
        }
        timeslotsChanged = false;
    }
    return true;
}

void TCourse::translateTexts()
{
    storedName = COURSE_NAME;
    storedDescription = COURSE_DESC;
    storedCopyright = COPYRIGHT_MESSAGE;
    storedGroupName = GROUP_NAME;
    if (COURSE_NUM >= 1000000 && !TRANSLATE)
        return;
    COURSE_NAME = contentText("g_course.course_name", storedName);
    COURSE_DESC = contentText("g_course.course_desc", storedDescription);
    COPYRIGHT_MESSAGE = contentText("g_course.copyright_message", storedCopyright);
    GROUP_NAME = contentText("g_course.group_name", storedGroupName);
}

QString courseEntryStatsColumns()
{
    return QStringLiteral(
        "(select max(e.ENTRY_NUM) from G_COURSE_ENTRY e where e.COURSE_NUM = c.COURSE_NUM) as INITIAL_ENTRY_COUNT, "
        "(select sum(e.TIME_LIMIT_SECS) from G_COURSE_ENTRY e where e.COURSE_NUM = c.COURSE_NUM) as "
        "TOTAL_ENTRY_TIME");
}

int newCourseNum(TTaskResult &result, QSqlDatabase db)
{
    TSqlQuery q(db);
    return q.getTableKey(result, QStringLiteral("G_COURSE"));
}

bool TCourseList::load(TTaskResult &result, QSqlDatabase db, int appNum, const QString &country)
{
    QString where = QStringLiteral("where (c.COURSE_NUM < 900000 or c.COURSE_NUM > 999999)");
    if (appNum != 0)
        where += QStringLiteral(" and c.APP_NUM = :APP");
    if (appNum != 4)
        where += QStringLiteral(" and (not exists (select 1 from G_COURSE_COUNTRY x where x.COURSE_NUM = "
                                "c.COURSE_NUM) or exists (select 1 from G_COURSE_COUNTRY y where y.COURSE_NUM = "
                                "c.COURSE_NUM and y.COUNTRY = :COUNTRY))");
    TSqlQuery q(db);
    if (!q.prepare(result, QStringLiteral("select c.*, %1 from G_COURSE c %2 order by c.COURSE_NUM")
                               .arg(courseEntryStatsColumns(), where)))
        return false;
    if (appNum != 0)
        q.bindInt(QStringLiteral(":APP"), appNum);
    if (appNum != 4)
        q.bindString(QStringLiteral(":COUNTRY"), country);
    if (!q.exec(result))
        return false;
    while (q.next()) {
        auto *c = new TCourse;
        c->COURSE_NUM = q.valueInt(QStringLiteral("COURSE_NUM"));
        c->COURSE_NAME = q.valueString(QStringLiteral("COURSE_NAME"));
        c->COURSE_DESC = q.valueString(QStringLiteral("COURSE_DESC"));
        c->COPYRIGHT_MESSAGE = q.valueString(QStringLiteral("COPYRIGHT_MESSAGE"));
        c->GROUP_NAME = q.valueString(QStringLiteral("GROUP_NAME"));
        c->COURSE_TYPE = q.valueInt(QStringLiteral("COURSE_TYPE"));
        c->APP_NUM = q.valueInt(QStringLiteral("APP_NUM"));
        c->RESUME = q.valueBool(QStringLiteral("RESUME"));
        c->CAN_DELETE = q.valueBool(QStringLiteral("CAN_DELETE"));
        c->TIME_LIMIT = q.valueInt(QStringLiteral("TIME_LIMIT"));
        c->RETAKE = q.valueInt(QStringLiteral("RETAKE"));
        c->HIDDEN = q.valueBool(QStringLiteral("HIDDEN"));
        c->TEST_TELLANSWER = q.valueBool(QStringLiteral("TEST_TELLANSWER"));
        c->TEST_TEMPO_CHANGE = q.valueBool(QStringLiteral("TEST_TEMPO_CHANGE"));
        c->RESULTS_SHOW_END = q.valueBool(QStringLiteral("RESULTS_SHOW_END"));
        c->RESULTS_USER_VIEW = q.valueBool(QStringLiteral("RESULTS_USER_VIEW"));
        c->ENTRIES_USER_VIEW = q.valueBool(QStringLiteral("ENTRIES_USER_VIEW"));
        c->SCORE_DISPLAY = q.valueInt(QStringLiteral("SCORE_DISPLAY"));
        c->LESSON_TOPIC_NUM = q.valueInt(QStringLiteral("LESSON_TOPIC_NUM"));
        c->SORT_KEY = q.valueString(QStringLiteral("SORT_KEY"));
        c->IMPORTED = q.valueBool(QStringLiteral("IMPORTED"));
        c->LOCK_WHEN_IMPORTED = q.valueBool(QStringLiteral("LOCK_WHEN_IMPORTED"));
        c->TRANSLATE = q.valueBool(QStringLiteral("TRANSLATE"));
        c->WARNING_TIME_SECS = q.valueInt(QStringLiteral("WARNING_TIME_SECS"));
        c->TIMER_ALERT_TYPE = q.valueInt(QStringLiteral("TIMER_ALERT_TYPE"));
        c->DRILL_OPTIONS_NUM = q.valueInt(QStringLiteral("DRILL_OPTIONS_NUM"));
        c->USE_OPTIONS_FOR_NON_FIXED = q.valueBool(QStringLiteral("USE_OPTIONS_FOR_NON_FIXED"));
        c->LTI_RESULT_ATTEMPT_TYPE = q.valueInt(QStringLiteral("LTI_RESULT_ATTEMPT_TYPE"));
        c->TARGET_PLATFORM = q.valueInt(QStringLiteral("TARGET_PLATFORM"));
        c->IS_DEPRECATED = q.valueBool(QStringLiteral("IS_DEPRECATED"));
        c->initialEntryCount = q.valueInt(QStringLiteral("INITIAL_ENTRY_COUNT"));
        c->totalEntryTime = q.valueInt(QStringLiteral("TOTAL_ENTRY_TIME"));
        c->translateTexts();
        add(c);
    }
    return true;
}

bool TCourseList::reload(TTaskResult &result, QSqlDatabase db, int appNum, const QString &country)
{
    clear();
    return load(result, db, appNum, country);
}

bool TCourseList::loadClassLinks(TTaskResult &result, QSqlDatabase db)
{
    for (TCourse *c : *this)
        c->classes.clear();
    TSqlQuery q(db);
    if (!q.exec(result, QStringLiteral("select COURSE_NUM, CLASS_NUM from G_COURSE_CLASS order by COURSE_NUM, "
                                       "CLASS_NUM")))
        return false;
    TCourse *last = nullptr;
    while (q.next()) {
        const int num = q.valueInt(0);
        if (!last || last->COURSE_NUM != num)
            last = findNum(num);
        if (last && !last->classes.contains(q.valueInt(1)))
            last->classes.append(q.valueInt(1));
    }
    return true;
}

bool TCourseList::loadTimeslots(TTaskResult &result, TSqlQuery &q)
{
    if (!q.exec(result, QStringLiteral("select * from G_COURSE_TIMESLOT order by COURSE_NUM, TIMESLOT_SEQ")))
        return false;
    const QSqlRecord rec = q.record();
    const int cNum = rec.indexOf(QStringLiteral("COURSE_NUM")), cSeq = rec.indexOf(QStringLiteral("TIMESLOT_SEQ")),
              cType = rec.indexOf(QStringLiteral("TIMESLOT_TYPE")), cDay = rec.indexOf(QStringLiteral("DAY_OF_WEEK")),
              cStart = rec.indexOf(QStringLiteral("START_DATE")), cFrom = rec.indexOf(QStringLiteral("START_TIME_FROM")),
              cTo = rec.indexOf(QStringLiteral("START_TIME_TO")), cEnd = rec.indexOf(QStringLiteral("END_DATE")),
              cZone = rec.indexOf(QStringLiteral("TIME_ZONE_NUM")),
              cDst = rec.indexOf(QStringLiteral("DAYLIGHT_SAVING"));
    TCourse *last = nullptr;
    while (q.next()) {
        TCourseTimeslot t;
        t.COURSE_NUM = q.valueInt(cNum);
        if (!last || last->COURSE_NUM != t.COURSE_NUM)
            last = findNum(t.COURSE_NUM);
        if (!last)
            continue;
        t.TIMESLOT_SEQ = q.valueInt(cSeq);
        t.TIMESLOT_TYPE = q.valueInt(cType);
        t.DAY_OF_WEEK = q.valueInt(cDay);
        t.START_DATE = q.valueDate(cStart);
        t.START_TIME_FROM = timeOf(q.valueAt(cFrom));
        t.START_TIME_TO = timeOf(q.valueAt(cTo));
        t.END_DATE = q.valueDate(cEnd);
        t.TIME_ZONE_NUM = q.valueInt(cZone);
        t.DAYLIGHT_SAVING = q.valueBool(cDst);
        last->timeslots.append(t);
    }
    return true;
}

void TCourseList::translateTexts()
{
    for (TCourse *c : *this) {
        c->COURSE_NAME = c->storedName;
        c->COURSE_DESC = c->storedDescription;
        c->COPYRIGHT_MESSAGE = c->storedCopyright;
        c->GROUP_NAME = c->storedGroupName;
        c->translateTexts();
    }
}
