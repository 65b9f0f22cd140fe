/*
 * Turns a report type and its options into an SQL statement plus the data needed to present its
 * rows. reportTypes.load() reads the types and their XML definitions; a caller then sets options
 * on TReportParams and calls prepareReport(), which picks one builder by type number. The builder
 * writes sqlText, largely through fillTemplate(), and records captions, columns to translate,
 * columns to leave out of CSV, yes/no columns and formats. Nothing is run here: the caller
 * executes sqlText. Builders add to those collections without emptying them, so clear() must come
 * between two different reports.
 */
#include "reports/reportparams.h"

#include "core/localetext.h"

#include <QLocale>

#include "courses/coursetimeslot.h"
#include "courses/syllabus.h"
#include "database/contenttext.h"
#include "database/sqlquery.h"
#include "reports/reportfilters.h"
#include "settings/programsettings.h"

// Shared by all TReportParams objects. It must be loaded before prepareReport() can succeed for a
// type other than 25, because the XML definition is looked up here.
TReportTypeList reportTypes;

// Content-text contexts of the report columns.
enum {
    // The numbers go unchanged to the translation lookup, so they cannot be renumbered to close
    // the gaps. Several columns may share one context: test names use cxCourseName, and the
    // metronome sounds use cxDrumName.
    cxAccessName = 43,
    cxClassName = 45,
    cxCountryName = 47,
    cxCourseName = 48,
    cxCourseCopyright = 50,
    cxEntryTitle = 52,
    cxEntryDesc = 53,
    cxLevelName = 59,
    cxLevelDesc = 60,
    cxMidiName = 62,
    cxDrumName = 63,
    cxReportTitle = 64,
    cxReportDesc = 65,
    cxSyllabusName = 66,
    cxSyllabusDesc = 67,
    cxSyllabusCopyright = 68,
    cxTopicName = 70,
    cxVoiceName = 72
};

// Returns the first definition with this index. An unknown index gives an empty string rather than
// an error, and prepareReport() carries on with that.
QString TReportType::definitionXml(int index) const
{
    for (const TReportDefinition &d : definitions) {
        if (d.reportTypeIndex == index)
            return d.reportXml;
    }
    return QString();
}

// Empties the list before the query, so a failed load leaves no types at all and the reason in
// result. Types without an en_US definition do not appear, because the WHERE condition is not true
// for a joined row of nulls.
bool TReportTypeList::load(TTaskResult &result, QSqlDatabase db)
{
    clear();
    TSqlQuery q(db);
    if (!q.exec(result,
                QStringLiteral(
                    "SELECT   rt.report_type_num, rt.report_title, rt.report_desc, rt.report_group, "
                    "rt.select_classes,  rt.select_users, rt.select_tests, rt.select_syllabus, rt.select_topics, "
                    "rt.select_dates,  rt.select_courses, rt.select_percentage,  rx.report_type_index, "
                    "rx.language_code, rx.report_xml FROM  g_report_type rt left join g_report_xml rx on "
                    "rt.report_type_num = rx.report_type_num WHERE rx.language_code = 'en_US' ORDER BY  "
                    "rt.sort_key, upper(rt.report_title), rt.report_type_num, rx.report_type_index, "
                    "rx.language_code")))
        return false;
    TReportType *current = nullptr;
    while (q.next()) {
        const int num = q.valueInt(0);
        // The query gives one row per definition, so a type with three definitions comes as three
        // rows. Only the first creates a type; the others append to it. This needs a type's rows
        // to be adjacent, which the ORDER BY ensures by placing report_type_num before
        // report_type_index, even when two types share a sort key and title.
        if (!current || current->reportTypeNum != num) {
            current = new TReportType;
            current->reportTypeNum = num;
            // The database text is kept beside the displayed text, because retranslate() must
            // start from the original each time.
            current->title = current->displayTitle = q.valueString(1);
            current->description = current->displayDescription = q.valueString(2);
            current->group = q.valueInt(3);
            current->selectClasses = q.valueBool(4);
            current->selectUsers = q.valueBool(5);
            current->selectTests = q.valueBool(6);
            current->selectSyllabus = q.valueBool(7);
            current->selectTopics = q.valueBool(8);
            current->selectDates = q.valueBool(9);
            current->selectCourses = q.valueBool(10);
            current->selectPercentage = q.valueBool(11);
            add(current);
        }
        TReportDefinition d;
        d.reportTypeNum = num;
        d.reportTypeIndex = q.valueInt(12);
        d.languageCode = q.valueString(13);
        const QVariant xml = q.valueAt(14);
        // The XML may arrive as a binary column or as text. Bytes are decoded as UTF-8; a plain
        // conversion of the variant would not state the encoding.
        d.reportXml = xml.type() == QVariant::ByteArray ? QString::fromUtf8(xml.toByteArray()) : xml.toString();
        current->definitions.append(d);
    }
    retranslate();
    return true;
}

// Safe to repeat after a language change, since it reads title and description and writes only the
// display copies. Translating the display copies themselves would look up already translated text.
void TReportTypeList::retranslate()
{
    for (TReportType *t : *this) {
        t->displayTitle = translateContentText(cxReportTitle, t->title);
        t->displayDescription = translateContentText(cxReportDesc, t->description);
    }
}

TReportType *TReportTypeList::findType(int reportTypeNum) const
{
    for (TReportType *t : *this) {
        if (t->reportTypeNum == reportTypeNum)
            return t;
    }
    return nullptr;
}

// The "TReportData" context is part of the lookup key of these translations, so changing it would
// leave the names in English. A group outside 0 to 8 gives an empty name.
QString reportGroupName(int group)
{
    switch (group) {
    case 0: return QCoreApplication::translate("TReportData", "Student Information");
    case 1: return QCoreApplication::translate("TReportData", "Practise Results");
    case 2: return QCoreApplication::translate("TReportData", "Test Results");
    case 3: return QCoreApplication::translate("TReportData", "Course Results");
    case 4: return QCoreApplication::translate("TReportData", "Curriculum");
    case 5: return QCoreApplication::translate("TReportData", "Course Information");
    case 6: return QCoreApplication::translate("TReportData", "Test Information");
    case 7: return QCoreApplication::translate("TReportData", "Practise Settings");
    case 8: return QCoreApplication::translate("TReportData", "Miscellaneous");
    default: return QString();
    }
}

// ---------------------------------------------------------------------------

TReportParams::TReportParams(QSharedPointer<TSyllabusList> syllabusList, const QString &country, QObject *parent)
    : QObject(parent), syllabi(std::move(syllabusList)), m_constructorCountry(country)
{
    // Runs after the members are initialised, because clear() copies the constructor's country
    // into countryCode.
    clear();
}

// Restores the defaults of every option and empties what the builders collect. Call it before
// setting options, not after, as it would wipe them. The syllabus list and the constructor's
// country survive, so one object can serve several reports in turn.
void TReportParams::clear()
{
    reportType = 0;
    reportXmlIndex = 0;
    rowLimit = 0;
    dateFrom = QDate();
    dateTo = QDate();
    hideTopicsWithoutResults = false;
    loginAccess = 3;
    studentView = false;
    percentage = 0;
    detailedScore = true;
    inactiveKind = 0;
    appNum = programSettings()->appNum;
    // Settings values 3, 4 and below 0 are replaced by 0 before they reach a statement; other
    // values pass through unchanged.
    if (appNum == 3 || appNum == 4 || appNum < 0)
        appNum = 0;
    userNum = 0;
    passwordsVisible = true;
    classNum = 0;
    topicNum = 0;
    syllabusNum = 0;
    syllabusLevels = false;
    testNum = 0;
    regularTests = true;
    completedOnly = false;
    courseTests = false;
    // The attempt flags are exclusive: one is set and the rest are cleared, here and in
    // setTestAttempt() and setCourseAttempt().
    testLatest = true;
    testAll = testCombined = testBest = testWorst = testSingle = false;
    testAttemptNo = 0;
    gradeIncomplete = 1;
    showNotAttempted = false;
    testText.clear();
    courseNum = 0;
    courseEntryNum = 0;
    courseLatest = true;
    courseAll = courseCombined = courseSingle = false;
    courseAttemptNo = 0;
    hideLessonEntries = true;
    // each caption agrees with what it counts
    loginCaption = tr("All", "users");
    classCaption = tr("All", "classes");
    topicCaption = tr("All", "topics");
    syllabusCaption = tr("All", "syllabuses");
    testCaption = tr("All", "tests");
    courseCaption = tr("All", "courses");
    percentageWarning.clear();
    yesNoColumns.clear();
    // A caller may override the country for one report; this brings back the one given at
    // construction.
    countryCode = m_constructorCountry;
    columnFormats.clear();
    firstNamePlaceholder = tr("< First Name >");
    lastNamePlaceholder = tr("< Last Name >");
    reportParameters.clear();
    csvOmittedColumns.clear();
    onlyLoginName = false;
    durationTagColumns.clear();
    // The select list is put into the statement as it stands, unquoted, so it must be valid SQL
    // column text. The default asks for all columns.
    selectList = QStringLiteral("*");
    syllabusRhythmTerms.clear();
    translatedColumns.clear();
    translatableCourses.clear();
    translatableSyllabi.clear();
    sqlText.clear();
    reportXml.clear();
}

// Kinds are 0 latest, 1 all, 2 combined and 3 a single attempt. The number counts only for kind 3:
// (3, 2) selects attempt 2, while (0, 2) selects the latest and stores 0. Another kind leaves all
// four flags false, and the caption then reads "Unknown".
void TReportParams::setCourseAttempt(int kind, int number)
{
    courseLatest = kind == 0;
    courseAll = kind == 1;
    courseCombined = kind == 2;
    courseSingle = kind == 3;
    courseAttemptNo = kind == 3 ? number : 0;
}

// Uses the same kinds 0 to 3 as the courses and adds 4 for best and 5 for worst. The detailed flag
// chooses which score ranks best and worst in the caption, and it also goes to the procedures as
// the basis of the percentage limit.
void TReportParams::setTestAttempt(int kind, int number, bool detailed)
{
    testLatest = kind == 0;
    testAll = kind == 1;
    testCombined = kind == 2;
    testSingle = kind == 3;
    testBest = kind == 4;
    testWorst = kind == 5;
    testAttemptNo = kind == 3 ? number : 0;
    detailedScore = detailed;
}

// Fills reportXml and sqlText from the options and returns false with a message in result when the
// type is unknown or types 23 and 24 have neither class nor user. A true return means the text is
// ready, not that the database accepts it. On failure sqlText keeps its former content, so callers
// must check the return value before running it.
bool TReportParams::prepareReport(TTaskResult &result)
{
    // Type 25 is not looked up in the list, so reportXml stays as the caller left it, which is
    // empty after clear().
    if (reportType != 25) {
        TReportType *t = reportTypes.findType(reportType);
        if (!t) {
            result.set(tr("Unknown report type %1").arg(reportType), TTaskResult::etGeneralError);
            return false;
        }
        reportXml = t->definitionXml(reportXmlIndex);
    }
    if ((reportType == 23 || reportType == 24) && classNum <= 0 && userNum <= 0) {
        // Without a class or a user these reports have no statement to run.
        result.set(tr("Please select a class or user!"), TTaskResult::etGeneralError);
        return false;
    }
    // One builder serves two types in two places: 6 with 21, and 23 with 25, where buildActivity()
    // tests the type again. A type with no case runs no builder and leaves sqlText unchanged, so a
    // new type needs both a database entry and a case here.
    switch (reportType) {
    case 1: buildUserList(); break;
    case 2: buildClassSyllabi(); break;
    case 3: buildClassLevels(); break;
    case 4: buildTestInformation(); break;
    case 5: buildTestEntries(); break;
    case 6:
    case 21: buildSyllabus(); break;
    case 7: buildPracticeOverall(); break;
    case 8: buildPracticeSyllabus(); break;
    case 9: buildPracticeTopic(); break;
    case 10: buildPracticeDetailed(); break;
    case 11: buildTestEntryResults(); break;
    case 12: buildTestStatus(); break;
    case 13: buildTestOverall(); break;
    case 14: buildClassTopics(); break;
    case 15: buildCourseInformation(); break;
    case 16: buildCourseEntries(); break;
    case 17: buildCourseEntryResults(); break;
    case 18: buildCourseStatus(); break;
    case 19: buildCourseOverall(); break;
    case 20: buildInactiveStudents(); break;
    case 23:
    case 25: buildActivity(); break;
    case 24: buildActivityByDate(); break;
    default: break;
    }
    // Only reports with columns that hold duration tags need the rhythm terminology per syllabus.
    // It is taken once from the syllabus list as 1 or 0 per syllabus number; a map the caller has
    // already filled is kept, and without a syllabus list it stays empty. This has to follow the
    // switch, since the builders name the tag columns.
    if (!durationTagColumns.isEmpty() && syllabusRhythmTerms.isEmpty() && syllabi) {
        const QMap<int, bool> terms = syllabi->rhythmTerminologyMap();
        for (auto it = terms.constBegin(); it != terms.constEnd(); ++it)
            syllabusRhythmTerms.insert(it.key(), it.value() ? 1 : 0);
    }
    // A set supplied by the caller takes precedence; the syllabus list only fills an empty one.
    if (translatableSyllabi.isEmpty() && syllabi)
        syllabi->translatableNumbers(translatableSyllabi);
    return true;
}

// ---- captions

QString TReportParams::courseAttemptText() const
{
    // The flags are tested in a fixed order, so if several were set by hand the single attempt
    // would win, then all, combined and latest. Attempt 2 reads "#2".
    if (courseSingle)
        return tr("#%1").arg(courseAttemptNo);
    if (courseAll)
        return tr("All", "course attempts");
    if (courseCombined)
        return tr("Combined");
    if (courseLatest)
        return tr("Latest");
    return tr("Unknown");
}

QString TReportParams::testAttemptText() const
{
    // A single attempt is shown by number alone, whatever completedOnly says. For the other kinds
    // completedOnly picks a caption of its own instead of adding a word, so that each can be
    // translated as a whole phrase.
    if (testSingle)
        return tr("#%1").arg(testAttemptNo);
    if (testAll)
        return completedOnly ? tr("All Completed") : tr("All", "test attempts");
    if (testCombined)
        return completedOnly ? tr("Combined Completed") : tr("Combined");
    if (testLatest)
        return completedOnly ? tr("Latest Completed") : tr("Latest");
    if (testBest) {
        if (completedOnly)
            return detailedScore ? tr("Best Completed Detailed Score") : tr("Best Completed Score");
        return detailedScore ? tr("Best Detailed Score") : tr("Best Score");
    }
    if (testWorst) {
        if (completedOnly)
            return detailedScore ? tr("Worst Completed Detailed Score") : tr("Worst Completed Score");
        return detailedScore ? tr("Worst Detailed Score") : tr("Worst Score");
    }
    return tr("Unknown");
}

QString TReportParams::testResultsText() const
{
    // The two flags are independent, so both can be set. With neither, the caption is "Unknown",
    // but the statement is still built.
    if (regularTests && courseTests)
        return tr("Regular and Course");
    if (regularTests)
        return tr("Regular only");
    if (courseTests)
        return tr("Course only");
    return tr("Unknown");
}

// Kinds 1 to 4 have a name; the default kind 0 and others give an empty string. The kind itself
// also goes to REP_INACTIVE_STUDENTS, so name and number must stay in step.
QString TReportParams::inactiveReportName() const
{
    switch (inactiveKind) {
    case 1: return tr("Students with no practice results");
    case 2: return tr("Students with no test results");
    case 3: return tr("Students with no course results");
    case 4: return tr("Students that have not logged in");
    default: return QString();
    }
}

// Supplies its own quotes around the ISO form yyyy-MM-dd, or the bare word NULL when there is no
// date. Templates must therefore not quote the date placeholders: quoting NULL would turn it into
// a text value.
QString TReportParams::dateFromSql() const
{
    return dateFrom.isValid() ? QStringLiteral("'%1'").arg(dateFrom.toString(Qt::ISODate)) : QStringLiteral("NULL");
}

QString TReportParams::dateToSql() const
{
    return dateTo.isValid() ? QStringLiteral("'%1'").arg(dateTo.toString(Qt::ISODate)) : QStringLiteral("NULL");
}

// Used for display only. A range without a valid start reads as "All", and TLocaleText formats
// both ends, unlike the ISO form sent to the database.
QString TReportParams::dateRangeText() const
{
    if (!dateFrom.isValid())
        return tr("All", "dates");
    return tr("%1 to %2").arg(TLocaleText::date(dateFrom), TLocaleText::date(dateTo));
}

// The single arg() call replaces all three %1 marks, so prefix "v." gives "v.last_name,
// v.first_name, v.login_name". An empty prefix sorts by the result's own column names. With
// onlyLoginName the names are left out, so rows are ordered by what is displayed.
QString TReportParams::userOrderColumns(const QString &prefix) const
{
    if (onlyLoginName)
        return QStringLiteral("%1login_name").arg(prefix);
    return QStringLiteral("%1last_name, %1first_name, %1login_name").arg(prefix);
}

// The sign carries the direction: 70 reads "above 70%", -40 reads "below 40%", and 0 means no
// limit. The closing percent sign stays as text because no digit follows it.
QString TReportParams::percentageText() const
{
    if (percentage == 0)
        return tr("All", "results");
    if (percentage > 0)
        return detailedScore ? tr("Detailed above %1%").arg(percentage) : tr("Questions above %1%").arg(percentage);
    return detailedScore ? tr("Detailed below %1%").arg(-percentage) : tr("Questions below %1%").arg(-percentage);
}

QString TReportParams::passwordColumn() const
{
    // Stored passwords are salted hashes: no report prints them.
    return QStringLiteral("  trim('*****') as PASS_WORD ");
}

// Doubles each apostrophe but adds no surrounding quotes, so "O'Brien" becomes "O''Brien" and the
// template has to supply the quotes, as in '%8'. Use it for each free text put in a statement;
// numbers and dates have their own helpers.
QString TReportParams::quoted(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return s;
}

// Replaces %1, %2 and so on with the values in one pass from left to right. Inserted text is not
// scanned again, so a name placeholder containing "%2" stays as typed, whereas chained
// QString::arg() calls would replace it. Values are inserted raw: the caller quotes them. The
// order of the values must match the numbering exactly, since nothing checks that each value is
// used.
QString TReportParams::fillTemplate(const QString &tmpl, const QStringList &values)
{
    QString out;
    out.reserve(tmpl.size() + 64);
    for (int i = 0; i < tmpl.size(); ++i) {
        const QChar c = tmpl.at(i);
        if (c == QLatin1Char('%') && i + 1 < tmpl.size() && tmpl.at(i + 1).isDigit()) {
            int n = tmpl.at(i + 1).digitValue();
            int used = 1;
            // Two digits are read as one number only when that many values exist. With 11 values
            // "%10" is the tenth value; with 9 values it is the first value followed by "0".
            // Dropping a value from a long list can thus silently change how a mark is read.
            if (i + 2 < tmpl.size() && tmpl.at(i + 2).isDigit()) {
                const int two = n * 10 + tmpl.at(i + 2).digitValue();
                if (two >= 1 && two <= values.size()) {
                    n = two;
                    used = 2;
                }
            }
            // A number out of range, such as "%0" or "%7" with five values, falls through and the
            // percent sign is copied as ordinary text.
            if (n >= 1 && n <= values.size()) {
                out += values.at(n - 1);
                // Skips the digits; the loop's own step then passes the percent sign. For "%10" at
                // position 5, i becomes 7 and then 8.
                i += used;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// Passes user 0, so the filter does not depend on the chosen user. buildTestEntries() needs the
// user and calls the filter function itself.
QString TReportParams::testConditions(const QString &alias) const
{
    return reportTestFilterSql(alias, countryCode, appNum, 0);
}

// The alias must be the one the statement gives its view: "v" in the course listings, "c" in the
// course status report.
QString TReportParams::courseConditions(const QString &alias, int user) const
{
    return reportCourseFilterSql(alias, countryCode, appNum, user);
}

// Called by the practice and test results that take a percentage limit. The warning text is set by
// the caller and is empty after clear().
void TReportParams::addPercentageParameters()
{
    reportParameters.insert(QStringLiteral("percentageCutoff"), percentageText());
    reportParameters.insert(QStringLiteral("percentageWarning"), percentageWarning);
}

// ---- listings

void TReportParams::buildUserList()
{
    // Names its columns itself, so selectList has no effect here. The statement is put together in
    // pieces: the fixed columns, the formatted name, the password column, the source, an optional
    // class and the order. Each piece brings its own spaces and commas.
    sqlText = QStringLiteral("select v.USER_NUM, v.LOGIN_NAME, v.FIRST_NAME, v.LAST_NAME, v.EMAIL, v.USER_ACCESS, "
                             "v.CLASS_NAME, v.ACCESS_NAME, v.VOICE_NAME, v.EXTERNAL_ID, ");
    // format_name produces the displayed name on the database side. The placeholders stand inside
    // SQL quotes, hence quoted(); their angle brackets need no treatment.
    sqlText += fillTemplate(QStringLiteral("(select full_name from format_name( '%1', v.first_name, v.last_name, "
                                           "v.login_name, '%2', '%3' )) as user_report_name"),
                            {flag(onlyLoginName), quoted(firstNamePlaceholder), quoted(lastNamePlaceholder)});
    sqlText += QStringLiteral(", ") + passwordColumn();
    sqlText += QStringLiteral(" FROM VIEW_USERS_CLASSES v");
    if (classNum > 0)
        sqlText += QStringLiteral(" WHERE v.class_num = %1").arg(classNum);
    // Sorting by class comes first so that a class's users stay together for grouping.
    sqlText += QStringLiteral(" ORDER BY UPPER(class_name), v.access_name, ") + userOrderColumns(QString());
    reportParameters.insert(QStringLiteral("className"), classCaption);
    reportParameters.insert(QStringLiteral("LOGIN_ACCESS"), QString::number(loginAccess));
    csvOmittedColumns << QStringLiteral("CLASS_NUM") << QStringLiteral("USER_ACCESS") << QStringLiteral("USER_NUM");
    translate(QStringLiteral("ACCESS_NAME"), cxAccessName);
    translate(QStringLiteral("CLASS_NAME"), cxClassName);
    translate(QStringLiteral("VOICE_NAME"), cxVoiceName);
}

// Common part of the class reports. The source must begin with a space and give its view the alias
// v, because the class condition refers to v.class_num; the order text must begin with a space
// too. Without a class no WHERE is written, and all classes are listed.
void TReportParams::buildClassList(const QString &source, const QString &order)
{
    sqlText = QStringLiteral("select ") + selectList + source;
    if (classNum > 0)
        sqlText += QStringLiteral(" where (v.class_num = %1) ").arg(classNum);
    sqlText += order;
    reportParameters.insert(QStringLiteral("className"), classCaption);
}

// The numeric keys and the number list are left out of CSV output but remain in the result for the
// report itself. The yes/no columns are listed by result column name, so a column renamed in the
// view must be renamed here as well.
void TReportParams::buildClassSyllabi()
{
    buildClassList(QStringLiteral(" from view_class_syllabi v "),
                   QStringLiteral(" ORDER BY UPPER(class_name), UPPER(SYLLABUS_NAME_LIST) "));
    csvOmittedColumns << QStringLiteral("CLASS_NUM") << QStringLiteral("USER_NUM") << QStringLiteral("SYLLABUS_NUM")
                      << QStringLiteral("SYLLABUS_NUM_LIST");
    yesNoColumns << QStringLiteral("RETRYWRONG") << QStringLiteral("USE_PROFESSOR") << QStringLiteral("USE_GENERAL")
                 << QStringLiteral("IGNORE_PROFESSOR") << QStringLiteral("SYLLABUS_CHANGE")
                 << QStringLiteral("USE_METRO") << QStringLiteral("USER_CHG_METRO") << QStringLiteral("USE_KEYBOARD")
                 << QStringLiteral("USE_MIDI_KEYBOARD") << QStringLiteral("USE_GUITAR") << QStringLiteral("USE_SOLFEGE");
    translate(QStringLiteral("CLASS_NAME"), cxClassName);
    translate(QStringLiteral("SYLLABUS_COPYRIGHT"), cxSyllabusCopyright);
    translate(QStringLiteral("SYLLABUS_NAME"), cxSyllabusName);
}

// Unlike the syllabus report this one orders by topic within the class, and its level, topic and
// syllabus names are translated from separate contexts.
void TReportParams::buildClassLevels()
{
    buildClassList(QStringLiteral(" from view_class_levels v "),
                   QStringLiteral(" ORDER BY UPPER(class_name), UPPER(topic_name) "));
    csvOmittedColumns << QStringLiteral("CLASS_NUM");
    translate(QStringLiteral("CLASS_NAME"), cxClassName);
    translate(QStringLiteral("LEVEL_NAME"), cxLevelName);
    translate(QStringLiteral("SYLLABUS_COPYRIGHT"), cxSyllabusCopyright);
    translate(QStringLiteral("SYLLABUS_NAME"), cxSyllabusName);
    translate(QStringLiteral("TOPIC_NAME"), cxTopicName);
}

void TReportParams::buildClassTopics()
{
    buildClassList(QStringLiteral(" from view_class_topics v "),
                   QStringLiteral(" ORDER BY UPPER(class_name), UPPER(topic_name) "));
    csvOmittedColumns << QStringLiteral("CLASS_NUM");
    yesNoColumns << QStringLiteral("TOPIC_ACTIVE");
    translate(QStringLiteral("CLASS_NAME"), cxClassName);
    translate(QStringLiteral("TOPIC_NAME"), cxTopicName);
}

// Shared by the course entry, test information and test entry reports. buildCourseInformation()
// lists its own shorter set instead, so a new flag column may be needed in both places.
static const QStringList courseFlagColumns = {QStringLiteral("HIDDEN"), QStringLiteral("RESULTS_SHOW_END"),
                                              QStringLiteral("RESULTS_USER_VIEW"), QStringLiteral("TEMPO_CHANGE"),
                                              QStringLiteral("TELLANSWER"), QStringLiteral("RESUME")};

// The constant condition (1 = 1) lets each later condition begin with "and", whether or not it is
// the first. With course 12 the text continues " AND (v.course_num = 12)"; with 0 or less nothing
// is added and all courses that pass the filter are listed.
void TReportParams::buildCourseInformation()
{
    sqlText = fillTemplate(QStringLiteral("SELECT %1 FROM PROC_COURSE_VIEW(1) v WHERE (1 = 1)"), {selectList});
    if (courseNum > 0)
        sqlText += QStringLiteral(" AND (v.course_num = %1)").arg(courseNum);
    sqlText += courseConditions(QStringLiteral("v"), 0);
    // sub_record_type and timeslot_seq come after the course so that a course's several rows stay
    // together in a steady order.
    sqlText += QStringLiteral(" ORDER BY UPPER(v.course_sort_key), UPPER(v.course_name), v.sub_record_type, "
                              "UPPER(v.class_name), v.timeslot_seq");
    reportParameters.insert(QStringLiteral("courseName"), courseCaption);
    csvOmittedColumns << QStringLiteral("HIDDEN") << QStringLiteral("TIMESLOT_SEQ") << QStringLiteral("SUB_RECORD_TYPE")
                      << QStringLiteral("COURSE_SORT_KEY") << QStringLiteral("CLASS_NUM") << QStringLiteral("APP_NUM")
                      << QStringLiteral("COURSE_NUM");
    yesNoColumns << QStringLiteral("HIDDEN") << QStringLiteral("RESULTS_SHOW_END") << QStringLiteral("RESULTS_USER_VIEW")
                 << QStringLiteral("RESUME");
    translate(QStringLiteral("CLASS_NAME"), cxClassName);
    translate(QStringLiteral("COPYRIGHT_MESSAGE"), cxCourseCopyright);
    translate(QStringLiteral("COURSE_NAME"), cxCourseName);
    // Dates and times of the slots get explicit formats, since the same column type would
    // otherwise not tell a date from a time of day.
    columnFormats.insert(QStringLiteral("START_DATE"), shortDateFormat());
    columnFormats.insert(QStringLiteral("END_DATE"), shortDateFormat());
    columnFormats.insert(QStringLiteral("START_TIME_FROM"), shortTimeFormat());
    columnFormats.insert(QStringLiteral("START_TIME_TO"), shortTimeFormat());
}

void TReportParams::buildCourseEntries()
{
    sqlText = fillTemplate(QStringLiteral("SELECT %1 FROM VIEW_COURSE_ENTRIES v WHERE (1 = 1)"), {selectList});
    if (courseNum > 0)
        sqlText += QStringLiteral(" AND (v.course_num = %1)").arg(courseNum);
    // Here the chosen user goes into the filter, while the course information report passes 0.
    sqlText += courseConditions(QStringLiteral("v"), userNum);
    sqlText += QStringLiteral(" ORDER BY UPPER(v.course_sort_key), UPPER(v.course_name), v.entry_num");
    reportParameters.insert(QStringLiteral("courseName"), courseCaption);
    csvOmittedColumns << QStringLiteral("SYLLABUS_NUM") << QStringLiteral("HIDDEN") << QStringLiteral("COURSE_SORT_KEY")
                      << QStringLiteral("TEST_NUM") << QStringLiteral("ENTRY_TYPE") << QStringLiteral("APP_NUM")
                      << QStringLiteral("COURSE_NUM");
    yesNoColumns << courseFlagColumns;
    // Naming this column makes prepareReport() fill the rhythm terminology that its duration tags
    // depend on.
    durationTagColumns << QStringLiteral("ENTRY_TITLE");
    translate(QStringLiteral("COPYRIGHT_MESSAGE"), cxCourseCopyright);
    translate(QStringLiteral("COURSE_NAME"), cxCourseName);
    translate(QStringLiteral("ENTRY_TITLE"), cxEntryTitle);
    translate(QStringLiteral("ENTRY_TYPE_DESC"), cxEntryDesc);
    translate(QStringLiteral("LEVEL_NAME"), cxLevelName);
    translate(QStringLiteral("SYLLABUS_NAME"), cxSyllabusName);
    // A course entry can refer to a test, whose name is looked up in the course name context like
    // all test names here.
    translate(QStringLiteral("TEST_NAME"), cxCourseName);
}

void TReportParams::buildTestInformation()
{
    sqlText = fillTemplate(QStringLiteral("SELECT %1 FROM PROC_TEST_VIEW(1) v WHERE (1 = 1)"), {selectList});
    if (testNum > 0)
        sqlText += QStringLiteral(" AND (v.test_num = %1)").arg(testNum);
    sqlText += reportTestFilterSql(QStringLiteral("v"), countryCode, appNum, 0);
    sqlText += QStringLiteral(" ORDER BY UPPER(v.test_sort_key), UPPER(v.test_name), v.sub_record_type, "
                              "UPPER(v.class_name), v.timeslot_seq");
    reportParameters.insert(QStringLiteral("testName"), testCaption);
    csvOmittedColumns << QStringLiteral("HIDDEN") << QStringLiteral("TIMESLOT_SEQ") << QStringLiteral("SUB_RECORD_TYPE")
                      << QStringLiteral("TEST_SORT_KEY") << QStringLiteral("CLASS_NUM") << QStringLiteral("APP_NUM")
                      << QStringLiteral("TEST_NUM");
    yesNoColumns << courseFlagColumns;
    translate(QStringLiteral("CLASS_NAME"), cxClassName);
    translate(QStringLiteral("COPYRIGHT_MESSAGE"), cxCourseCopyright);
    translate(QStringLiteral("TEST_NAME"), cxCourseName);
    columnFormats.insert(QStringLiteral("START_DATE"), shortDateFormat());
    columnFormats.insert(QStringLiteral("END_DATE"), shortDateFormat());
    columnFormats.insert(QStringLiteral("START_TIME_FROM"), shortTimeFormat());
    columnFormats.insert(QStringLiteral("START_TIME_TO"), shortTimeFormat());
}

void TReportParams::buildTestEntries()
{
    sqlText = fillTemplate(QStringLiteral("SELECT %1 FROM PROC_TEST_ENTRIES_VIEW v WHERE (1 = 1)"), {selectList});
    if (testNum > 0)
        sqlText += QStringLiteral(" AND (v.test_num = %1)").arg(testNum);
    // Calls the filter directly rather than testConditions(), which would replace the chosen user
    // by 0.
    sqlText += reportTestFilterSql(QStringLiteral("v"), countryCode, appNum, userNum);
    // entry_num is last in the order, so entries appear in their sequence within each test.
    sqlText += QStringLiteral(" ORDER BY UPPER(v.test_sort_key), UPPER(v.test_name), v.entry_num");
    reportParameters.insert(QStringLiteral("testName"), testCaption);
    csvOmittedColumns << QStringLiteral("HIDDEN") << QStringLiteral("TEST_SORT_KEY") << QStringLiteral("LEVEL_DEF_NUM")
                      << QStringLiteral("APP_NUM") << QStringLiteral("TEST_NUM");
    yesNoColumns << courseFlagColumns;
    translate(QStringLiteral("COPYRIGHT_MESSAGE"), cxCourseCopyright);
    translate(QStringLiteral("LEVEL_NAME"), cxLevelName);
    translate(QStringLiteral("SYLLABUS_NAME"), cxSyllabusName);
    translate(QStringLiteral("TEST_NAME"), cxCourseName);
    translate(QStringLiteral("TOPIC_NAME"), cxTopicName);
}

// Serves types 6 and 21 and has four forms: the levels or the syllabuses, each for one syllabus or
// for all. The general conditions apply only when all are listed; a chosen syllabus is found by
// its number alone. All four sources take the alias s, which the hidden condition and the order
// require.
void TReportParams::buildSyllabus()
{
    const QString conditions = syllabusFilterSql(QStringLiteral("and"), false, 0, 0);
    const QString hidden = QStringLiteral(" and s.hidden = 0 ");
    if (syllabusLevels) {
        if (syllabusNum <= 0)
            sqlText = fillTemplate(QStringLiteral("SELECT %1 from LIST_SYLLABUSLEVELS_ALL( %2) s where (1 = 1) %3"),
                                   {selectList, num(appNum), conditions});
        else
            sqlText = fillTemplate(QStringLiteral("SELECT %1 FROM LIST_SYLLABUSLEVELS( %2, %3) s where (1 = 1)"),
                                   {selectList, num(syllabusNum), num(appNum)});
        // Added to both level forms, which is why each template already ends in a WHERE clause.
        // Hidden syllabuses are left out even when one is asked for by number.
        sqlText += hidden + QStringLiteral(" ORDER BY UPPER(s.syllabus_name), UPPER(s.topic_name), s.level_seq_num");
        durationTagColumns << QStringLiteral("LEVEL_DESC");
        translate(QStringLiteral("LEVEL_DESC"), cxLevelDesc);
        translate(QStringLiteral("LEVEL_NAME"), cxLevelName);
        translate(QStringLiteral("TOPIC_NAME"), cxTopicName);
    } else {
        if (syllabusNum <= 0)
            sqlText = fillTemplate(QStringLiteral("SELECT %1 from VIEW_SYLLABUS s where (1 = 1) %2"),
                                   {selectList, conditions});
        else
            sqlText = fillTemplate(QStringLiteral("SELECT %1 FROM VIEW_SYLLABUS s WHERE s.SYLLABUS_NUM = %2"),
                                   {selectList, num(syllabusNum)});
        sqlText += hidden + QStringLiteral(" ORDER BY UPPER(s.syllabus_name) ");
    }
    // The translations below cover both forms. LEVEL_DESC, LEVEL_NAME and TOPIC_NAME are added
    // only in the level branch.
    reportParameters.insert(QStringLiteral("syllabusName"), syllabusCaption);
    csvOmittedColumns << QStringLiteral("HIDDEN") << QStringLiteral("SYLLABUS_NUM");
    yesNoColumns << QStringLiteral("HIDDEN") << QStringLiteral("RANDOM_INSTRUMENT") << QStringLiteral("RHYTHM_UK")
                 << QStringLiteral("RHYTHM_US");
    translate(QStringLiteral("COPYRIGHT_MESSAGE"), cxSyllabusCopyright);
    translate(QStringLiteral("DRUM_NAME"), cxDrumName);
    translate(QStringLiteral("INSTRUMENT_NAME"), cxMidiName);
    translate(QStringLiteral("METRONOME_BEAT_NAME"), cxDrumName);
    translate(QStringLiteral("METRONOME_START_NAME"), cxDrumName);
    translate(QStringLiteral("SYLLABUS_COUNTRY"), cxCountryName);
    translate(QStringLiteral("SYLLABUS_DESC"), cxSyllabusDesc);
    translate(QStringLiteral("SYLLABUS_NAME"), cxSyllabusName);
}

// ---- practice, activity and inactivity

void TReportParams::buildPracticeOverall()
{
    // Value 1 is the select list and the procedure's arguments start at %2, so the list must
    // follow the procedure's parameter order. The dates are unquoted because dateFromSql() and
    // dateToSql() quote themselves, while the two name placeholders have quotes in the template.
    sqlText = fillTemplate(
        QStringLiteral("SELECT %1 FROM RES_PRAC_OVERALL( %2, %3, %4, %5, %6, %7, '%8', '%9', %10, %11 )"),
        {selectList, num(appNum), dateFromSql(), dateToSql(), num(userNum), num(classNum), flag(onlyLoginName),
         quoted(firstNamePlaceholder), quoted(lastNamePlaceholder), num(percentage), flag(detailedScore)});
    reportParameters.insert(QStringLiteral("dateRange"), dateRangeText());
    reportParameters.insert(QStringLiteral("loginName"), loginCaption);
    reportParameters.insert(QStringLiteral("className"), classCaption);
    addPercentageParameters();
    translate(QStringLiteral("CLASS_NAME"), cxClassName);
}

void TReportParams::buildPracticeSyllabus()
{
    // Adds the syllabus as %7, which shifts all later marks by one compared with the overall
    // report: the names move from '%8' and '%9' to '%9' and '%10'. The quotes must move with them.
    sqlText = fillTemplate(
        QStringLiteral("SELECT %1 FROM RES_PRAC_SYLLABUS( %2, %3, %4, %5, %6, %7, %8, '%9', '%10', %11, %12 )"),
        {selectList, num(appNum), dateFromSql(), dateToSql(), num(userNum), num(classNum), num(syllabusNum),
         flag(onlyLoginName), quoted(firstNamePlaceholder), quoted(lastNamePlaceholder), num(percentage),
         flag(detailedScore)});
    reportParameters.insert(QStringLiteral("dateRange"), dateRangeText());
    reportParameters.insert(QStringLiteral("loginName"), loginCaption);
    reportParameters.insert(QStringLiteral("className"), classCaption);
    reportParameters.insert(QStringLiteral("syllabusName"), syllabusCaption);
    addPercentageParameters();
    translate(QStringLiteral("CLASS_NAME"), cxClassName);
    translate(QStringLiteral("SYLLABUS_COPYRIGHT"), cxSyllabusCopyright);
    translate(QStringLiteral("SYLLABUS_NAME"), cxSyllabusName);
}

void TReportParams::buildPracticeTopic()
{
    // Of the practice reports, only this one can leave out topics without results, through %9. The
    // topic comes before the syllabus in the arguments, although the syllabus is the wider choice;
    // swapping two numbers would raise no error but select other rows.
    sqlText = fillTemplate(
        QStringLiteral(
            "SELECT %1 FROM RES_PRAC_TOPIC( %2, %3, %4, %5, %6, %7, %8, %9, %10, '%11', '%12', %13, %14 )"),
        {selectList, num(appNum), dateFromSql(), dateToSql(), num(userNum), num(classNum), num(topicNum),
         num(syllabusNum), flag(hideTopicsWithoutResults), flag(onlyLoginName), quoted(firstNamePlaceholder),
         quoted(lastNamePlaceholder), num(percentage), flag(detailedScore)});
    reportParameters.insert(QStringLiteral("dateRange"), dateRangeText());
    reportParameters.insert(QStringLiteral("loginName"), loginCaption);
    reportParameters.insert(QStringLiteral("className"), classCaption);
    reportParameters.insert(QStringLiteral("topicName"), topicCaption);
    reportParameters.insert(QStringLiteral("syllabusName"), syllabusCaption);
    addPercentageParameters();
    csvOmittedColumns << QStringLiteral("TOPIC_NUM");
    translate(QStringLiteral("CLASS_NAME"), cxClassName);
    translate(QStringLiteral("TOPIC_NAME"), cxTopicName);
}

void TReportParams::buildPracticeDetailed()
{
    // Takes the same filters as the topic report but without the hide flag, so onlyLoginName is %9
    // here and %10 there.
    sqlText = fillTemplate(
        QStringLiteral("SELECT %1 FROM RES_PRAC_DETAILED( %2, %3, %4, %5, %6, %7, %8, %9, '%10', '%11', %12, %13 ) "),
        {selectList, num(appNum), dateFromSql(), dateToSql(), num(userNum), num(classNum), num(topicNum),
         num(syllabusNum), flag(onlyLoginName), quoted(firstNamePlaceholder), quoted(lastNamePlaceholder),
         num(percentage), flag(detailedScore)});
    reportParameters.insert(QStringLiteral("dateRange"), dateRangeText());
    reportParameters.insert(QStringLiteral("loginName"), loginCaption);
    reportParameters.insert(QStringLiteral("className"), classCaption);
    reportParameters.insert(QStringLiteral("topicName"), topicCaption);
    reportParameters.insert(QStringLiteral("syllabusName"), syllabusCaption);
    addPercentageParameters();
    csvOmittedColumns << QStringLiteral("SYLLABUS_NUM");
    translate(QStringLiteral("CLASS_NAME"), cxClassName);
    translate(QStringLiteral("LEVEL_NAME"), cxLevelName);
    translate(QStringLiteral("SYLLABUS_COPYRIGHT"), cxSyllabusCopyright);
    translate(QStringLiteral("SYLLABUS_NAME"), cxSyllabusName);
    translate(QStringLiteral("TOPIC_NAME"), cxTopicName);
}

void TReportParams::buildInactiveStudents()
{
    // There is no user argument and therefore no loginName parameter: the report is chosen by
    // class and date range only. inactiveKind decides what counts as inactive and also selects the
    // title put in reportName.
    sqlText = fillTemplate(
        QStringLiteral("SELECT %1 FROM REP_INACTIVE_STUDENTS( %2, %3, %4, %5, %6, '%7', '%8', %9, %10 )"),
        {selectList, num(appNum), dateFromSql(), dateToSql(), num(classNum), flag(onlyLoginName),
         quoted(firstNamePlaceholder), quoted(lastNamePlaceholder), num(inactiveKind), flag(passwordsVisible)});
    reportParameters.insert(QStringLiteral("reportName"), inactiveReportName());
    reportParameters.insert(QStringLiteral("dateRange"), dateRangeText());
    reportParameters.insert(QStringLiteral("className"), classCaption);
    csvOmittedColumns << QStringLiteral("CLASS_NUM") << QStringLiteral("USER_NUM");
    translate(QStringLiteral("CLASS_NAME"), cxClassName);
    translate(QStringLiteral("VOICE_NAME"), cxVoiceName);
}

void TReportParams::buildActivity()
{
    // The latest activity of one user takes a row limit instead of dates, and it shows neither
    // class nor login caption. It sorts newest first, unlike the summaries below, which group by
    // user and activity type.
    if (reportType == 25) {
        sqlText = fillTemplate(QStringLiteral("SELECT %1 FROM RES_USER_LATEST_ACTIVITY( %2, %3, %4 ) ORDER BY "
                                              "STATS_DATE DESC, ACTIVITY_TYPE DESC"),
                               {selectList, num(userNum), num(appNum), num(rowLimit)});
    } else if (classNum > 0 || userNum > 0) {
        // A class takes precedence when both class and user are set. The two procedures take the
        // same argument list apart from the first number, so one value list fits both templates.
        const bool byClass = classNum > 0;
        const QString tmpl = byClass
            ? QStringLiteral("SELECT %1 FROM RES_CLASS_ACTIVITY_SUMMARY( %2, %3, %4, %5, %6, '%7', '%8', %9, %10 ) a "
                             "ORDER BY USER_REPORT_NAME, ACTIVITY_TYPE, LATEST_TIMESTAMP")
            : QStringLiteral("SELECT %1 FROM RES_USER_ACTIVITY_SUMMARY( %2, %3, %4, %5, %6, '%7', '%8', %9, %10 ) a "
                             "ORDER BY USER_REPORT_NAME, ACTIVITY_TYPE, LATEST_TIMESTAMP");
        // A practice row's name joins its topic's and level's: the report
        // shows them apart so that each is translated.
        const QString columns = (selectList == QLatin1String("*") ? QStringLiteral("a.*") : selectList)
            + QStringLiteral(", (SELECT t.TOPIC_NAME FROM G_TOPICS t WHERE t.TOPIC_NUM = a.TOPIC_NUM) AS TOPIC_NAME, "
                             "(SELECT l.LEVEL_NAME FROM G_LEVEL l WHERE l.LEVEL_DEF_NUM = a.LEVEL_DEF_NUM) AS LEVEL_NAME");
        // A bare * cannot be combined with further columns in standard SQL, which is why it was
        // changed to a.*; an explicit list is used as it is. The two subqueries give null where a
        // row has no topic or level. Both refer to the alias a, so each template must keep it
        // after the procedure call.
        sqlText = fillTemplate(tmpl, {columns, num(byClass ? classNum : userNum), num(appNum), dateFromSql(),
                                      dateToSql(), flag(onlyLoginName), quoted(firstNamePlaceholder),
                                      quoted(lastNamePlaceholder), flag(completedOnly), flag(gradeIncomplete == 1)});
        if (byClass)
            reportParameters.insert(QStringLiteral("className"), classCaption);
        else
            reportParameters.insert(QStringLiteral("loginName"), loginCaption);
        translate(QStringLiteral("ACTIVITY_NAME"), cxCourseName);
        translate(QStringLiteral("CLASS_NAME"), cxClassName);
        translate(QStringLiteral("LEVEL_NAME"), cxLevelName);
        translate(QStringLiteral("TOPIC_NAME"), cxTopicName);
    }
    reportParameters.insert(QStringLiteral("dateRange"), dateRangeText());
    // The keys used by the subqueries and for opening a row stay in the result and are dropped
    // only from the CSV output.
    csvOmittedColumns << QStringLiteral("COURSE_NUM") << QStringLiteral("LEVEL_DEF_NUM") << QStringLiteral("TOPIC_NUM")
                      << QStringLiteral("SYLLABUS_NUM") << QStringLiteral("USER_NUM") << QStringLiteral("CLASS_NUM");
}

void TReportParams::buildActivityByDate()
{
    // prepareReport() has already refused type 24 without a class or user, so the statement is
    // always written on that path. As in buildActivity(), the class wins over the user.
    if (classNum > 0 || userNum > 0) {
        const bool byClass = classNum > 0;
        const QString tmpl = byClass
            ? QStringLiteral("SELECT %1 FROM RES_CLASS_ACTIVITY_BY_DATE( %2, %3, %4, %5, %6, '%7', '%8' ) ORDER BY "
                             "USER_REPORT_NAME ASC, STATS_DATE DESC, ACTIVITY_TYPE ASC")
            : QStringLiteral("SELECT %1 FROM RES_USER_ACTIVITY_BY_DATE( %2, %3, %4, %5, %6, '%7', '%8' ) ORDER BY "
                             "USER_REPORT_NAME ASC, STATS_DATE DESC, ACTIVITY_TYPE ASC");
        // Eight values, two fewer than the activity summary: completedOnly and gradeIncomplete are
        // not passed, because these procedures do not take them.
        sqlText = fillTemplate(tmpl, {selectList, num(byClass ? classNum : userNum), num(appNum), dateFromSql(),
                                      dateToSql(), flag(onlyLoginName), quoted(firstNamePlaceholder),
                                      quoted(lastNamePlaceholder)});
        if (byClass)
            reportParameters.insert(QStringLiteral("className"), classCaption);
        else
            reportParameters.insert(QStringLiteral("loginName"), loginCaption);
    }
    reportParameters.insert(QStringLiteral("dateRange"), dateRangeText());
}

// ---- tests and courses

void TReportParams::buildTestEntryResults()
{
    // The attempt choice is spread over several arguments: latest %5, combined %6, attempt number
    // %7, best %19 and worst %22. The number is 0 unless a single attempt is chosen. There is no
    // argument for "all": it is expressed by all these flags being false and the number being 0.
    sqlText = fillTemplate(
        QStringLiteral("select %1 from res_test_entry( %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, "
                       "%15, '%16', '%17', %18, %19, %20, %21, %22, '%23', %24, %25 ) "),
        {selectList, num(userNum), num(testNum), num(classNum), flag(testLatest), flag(testCombined),
         num(testSingle ? testAttemptNo : 0), flag(regularTests), flag(courseTests), num(appNum), num(courseNum),
         num(courseEntryNum), dateFromSql(), dateToSql(), flag(onlyLoginName), quoted(firstNamePlaceholder),
         quoted(lastNamePlaceholder), flag(completedOnly), flag(testBest), flag(detailedScore), num(percentage),
         flag(testWorst), quoted(testText), flag(studentView), flag(gradeIncomplete == 1)});
    reportParameters.insert(QStringLiteral("loginName"), loginCaption);
    reportParameters.insert(QStringLiteral("testName"), testCaption);
    reportParameters.insert(QStringLiteral("className"), classCaption);
    reportParameters.insert(QStringLiteral("testAttempt"), testAttemptText());
    reportParameters.insert(QStringLiteral("testResults"), testResultsText());
    reportParameters.insert(QStringLiteral("courseName"), courseCaption);
    reportParameters.insert(QStringLiteral("dateRange"), dateRangeText());
    addPercentageParameters();
    // Left out of CSV only; the course and test numbers remain readable in the result.
    csvOmittedColumns << QStringLiteral("APP_NUM") << QStringLiteral("COURSE_USER_NUM")
                      << QStringLiteral("COURSE_ENTRY_NUM") << QStringLiteral("COURSE_NUM") << QStringLiteral("TEST_NUM");
    translate(QStringLiteral("CLASS_NAME"), cxClassName);
    translate(QStringLiteral("LEVEL_NAME"), cxLevelName);
    translate(QStringLiteral("SYLLABUS_NAME"), cxSyllabusName);
    translate(QStringLiteral("TEST_NAME"), cxCourseName);
    translate(QStringLiteral("TEST_COPYRIGHT"), cxCourseCopyright);
    translate(QStringLiteral("TOPIC_NAME"), cxTopicName);
    // Includes the time of day, since one test may be taken several times on a date.
    // buildTestOverall() formats the same column with the date alone.
    columnFormats.insert(QStringLiteral("STATS_DATE"),
                         QLocale().dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') + shortTimeFormat());
}

void TReportParams::buildTestStatus()
{
    // Takes no attempt or percentage options: it reports whether each user has attempted a test.
    // testText is free text, so it is quoted like the name placeholders.
    sqlText = fillTemplate(QStringLiteral("select %1 from res_test_status (%2, %3, %4, %5, %6, %7, '%8', '%9', '%10') v"),
                           {selectList, num(appNum), num(testNum), num(classNum), dateFromSql(), dateToSql(),
                            flag(onlyLoginName), quoted(firstNamePlaceholder), quoted(lastNamePlaceholder),
                            quoted(testText)});
    const QString conditions = testConditions(QStringLiteral("v"));
    // The filter text begins with " and ", so it needs a condition before it; "where 1 = 1"
    // supplies one. An empty filter adds no WHERE at all.
    if (!conditions.isEmpty())
        sqlText += QStringLiteral(" where 1 = 1 ") + conditions;
    sqlText += QStringLiteral(" order by upper(class_name), upper(test_name), ") + userOrderColumns(QString());
    reportParameters.insert(QStringLiteral("testName"), testCaption);
    reportParameters.insert(QStringLiteral("className"), classCaption);
    reportParameters.insert(QStringLiteral("dateRange"), dateRangeText());
    csvOmittedColumns << QStringLiteral("APP_NUM") << QStringLiteral("HIDDEN") << QStringLiteral("CLASS_NUM")
                      << QStringLiteral("USER_NUM") << QStringLiteral("TEST_NUM");
    yesNoColumns << QStringLiteral("HIDDEN") << QStringLiteral("ATTEMPTED");
    translate(QStringLiteral("CLASS_NAME"), cxClassName);
    translate(QStringLiteral("TEST_NAME"), cxCourseName);
    translate(QStringLiteral("TEST_COPYRIGHT"), cxCourseCopyright);
}

void TReportParams::buildTestOverall()
{
    // Differs from the entry results in argument order as well as content: testAll has its own
    // flag at %6, which moves combined to %7 and the attempt number to %8. There are no course
    // number arguments. Do not copy the value list from one builder to the other, although both
    // hold 25 values.
    sqlText = fillTemplate(
        QStringLiteral("select %1 from res_test_overall( %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, "
                       "'%15', '%16', %17, %18, %19, %20, %21, %22, %23, '%24', %25 ) v"),
        {selectList, num(userNum), num(testNum), num(classNum), flag(testLatest), flag(testAll), flag(testCombined),
         num(testSingle ? testAttemptNo : 0), flag(regularTests), flag(courseTests), num(appNum), dateFromSql(),
         dateToSql(), flag(onlyLoginName), quoted(firstNamePlaceholder), quoted(lastNamePlaceholder),
         flag(completedOnly), flag(testBest), flag(detailedScore), num(percentage), flag(testWorst),
         flag(gradeIncomplete == 1), flag(showNotAttempted), quoted(testText), flag(studentView)});
    // Refers to the alias v at the end of the template; the conditions are applied to the
    // procedure's rows, after it has chosen the attempts.
    const QString conditions = testConditions(QStringLiteral("v"));
    if (!conditions.isEmpty())
        sqlText += QStringLiteral(" where 1 = 1 ") + conditions;
    reportParameters.insert(QStringLiteral("loginName"), loginCaption);
    reportParameters.insert(QStringLiteral("testName"), testCaption);
    reportParameters.insert(QStringLiteral("className"), classCaption);
    reportParameters.insert(QStringLiteral("testAttempt"), testAttemptText());
    reportParameters.insert(QStringLiteral("testResults"), testResultsText());
    reportParameters.insert(QStringLiteral("dateRange"), dateRangeText());
    addPercentageParameters();
    csvOmittedColumns << QStringLiteral("APP_NUM") << QStringLiteral("HIDDEN") << QStringLiteral("COURSE_USER_NUM")
                      << QStringLiteral("COURSE_ENTRY_NUM") << QStringLiteral("COURSE_NUM") << QStringLiteral("CLASS_NUM")
                      << QStringLiteral("USER_NUM") << QStringLiteral("TEST_NUM");
    yesNoColumns << QStringLiteral("HIDDEN");
    translate(QStringLiteral("CLASS_NAME"), cxClassName);
    translate(QStringLiteral("COURSE_NAME"), cxCourseName);
    translate(QStringLiteral("TEST_NAME"), cxCourseName);
    translate(QStringLiteral("TEST_COPYRIGHT"), cxCourseCopyright);
    const QString shortDate = QLocale().dateFormat(QLocale::ShortFormat);
    // Start and end of an attempt use the short date of the current locale, read when the report
    // is prepared.
    columnFormats.insert(QStringLiteral("STATS_DATE"), shortDate);
    columnFormats.insert(QStringLiteral("STATS_DATE_START"), shortDate);
}

void TReportParams::buildCourseEntryResults()
{
    // As with the tests, the attempt number counts only when a single attempt is chosen: after
    // setCourseAttempt(3, 2) %5 is false and %6 is 2, and for the latest attempt %5 is true and %6
    // is 0.
    sqlText = fillTemplate(
        QStringLiteral("select %1 from res_course_entry( %2, %3, %4, %5, %6, %7, %8, '%9', '%10', %11 ) "),
        {selectList, num(userNum), num(courseNum), num(classNum), flag(courseLatest),
         num(courseSingle ? courseAttemptNo : 0), num(appNum), flag(onlyLoginName), quoted(firstNamePlaceholder),
         quoted(lastNamePlaceholder), flag(studentView)});
    // On by default, this leaves out the rows with ENTRY_TYPE 1 and 3. The template has no WHERE
    // of its own, so this piece must stay the first condition after the procedure call.
    if (hideLessonEntries)
        sqlText += fillTemplate(QStringLiteral(" where ENTRY_TYPE not in (%1,%2) "), {num(1), num(3)});
    // Entry titles may hold duration tags here as in the course entry listing, so prepareReport()
    // loads the terminology for this report too.
    durationTagColumns << QStringLiteral("ENTRY_TITLE");
    reportParameters.insert(QStringLiteral("loginName"), loginCaption);
    reportParameters.insert(QStringLiteral("courseName"), courseCaption);
    reportParameters.insert(QStringLiteral("className"), classCaption);
    reportParameters.insert(QStringLiteral("courseAttempt"), courseAttemptText());
    csvOmittedColumns << QStringLiteral("CLASS_NUM") << QStringLiteral("USER_NUM") << QStringLiteral("ENTRY_TYPE")
                      << QStringLiteral("COURSE_NUM");
    translate(QStringLiteral("CLASS_NAME"), cxClassName);
    translate(QStringLiteral("COURSE_NAME"), cxCourseName);
    translate(QStringLiteral("COURSE_COPYRIGHT"), cxCourseCopyright);
    translate(QStringLiteral("ENTRY_TITLE"), cxEntryTitle);
    translate(QStringLiteral("ENTRY_TYPE_DESC"), cxEntryDesc);
    translate(QStringLiteral("LEVEL_NAME"), cxLevelName);
    translate(QStringLiteral("SYLLABUS_NAME"), cxSyllabusName);
    translate(QStringLiteral("TEST_NAME"), cxCourseName);
}

void TReportParams::buildCourseStatus()
{
    // The alias is c rather than v, and the filter below is given the same letter; changing one
    // without the other breaks the statement.
    sqlText = fillTemplate(QStringLiteral("select %1 from res_course_status (%2, %3, %4, %5, '%6', '%7') c"),
                           {selectList, num(appNum), num(courseNum), num(classNum), flag(onlyLoginName),
                            quoted(firstNamePlaceholder), quoted(lastNamePlaceholder)});
    const QString conditions = courseConditions(QStringLiteral("c"), 0);
    // Joined in the same way as in buildTestStatus(): the constant condition carries the leading "
    // and ".
    if (!conditions.isEmpty())
        sqlText += QStringLiteral(" where 1 = 1 ") + conditions;
    // The empty prefix makes the user columns refer to the result's own names, in line with
    // class_name and course_name before them.
    sqlText += QStringLiteral(" order by upper(class_name), upper(course_name), ") + userOrderColumns(QString());
    reportParameters.insert(QStringLiteral("courseName"), courseCaption);
    reportParameters.insert(QStringLiteral("className"), classCaption);
    csvOmittedColumns << QStringLiteral("HIDDEN") << QStringLiteral("CLASS_NUM") << QStringLiteral("USER_NUM")
                      << QStringLiteral("COURSE_NUM");
    yesNoColumns << QStringLiteral("HIDDEN") << QStringLiteral("ATTEMPTED");
    translate(QStringLiteral("CLASS_NAME"), cxClassName);
    translate(QStringLiteral("COURSE_NAME"), cxCourseName);
    translate(QStringLiteral("COURSE_COPYRIGHT"), cxCourseCopyright);
}

void TReportParams::buildCourseOverall()
{
    // Adds no filter or order of its own, so country conditions do not apply here and the rows
    // come as the procedure returns them. The arguments match buildCourseEntryResults() except for
    // the missing student view at the end.
    sqlText = fillTemplate(QStringLiteral("select %1 from res_course_overall( %2, %3, %4, %5, %6, %7, %8, '%9', '%10' ) "),
                           {selectList, num(userNum), num(courseNum), num(classNum), flag(courseLatest),
                            num(courseSingle ? courseAttemptNo : 0), num(appNum), flag(onlyLoginName),
                            quoted(firstNamePlaceholder), quoted(lastNamePlaceholder)});
    reportParameters.insert(QStringLiteral("loginName"), loginCaption);
    reportParameters.insert(QStringLiteral("courseName"), courseCaption);
    reportParameters.insert(QStringLiteral("className"), classCaption);
    reportParameters.insert(QStringLiteral("courseAttempt"), courseAttemptText());
    csvOmittedColumns << QStringLiteral("CLASS_NUM") << QStringLiteral("USER_NUM") << QStringLiteral("COURSE_NUM");
    // Only COMPLETED is shown as yes or no; the user, class and course keys above are kept out of
    // CSV.
    yesNoColumns << QStringLiteral("COMPLETED");
    translate(QStringLiteral("CLASS_NAME"), cxClassName);
    translate(QStringLiteral("COURSE_NAME"), cxCourseName);
    translate(QStringLiteral("COURSE_COPYRIGHT"), cxCourseCopyright);
}
