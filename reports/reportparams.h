/*
 * Declares the report catalogue and the working state of a single run. Each report type holds its
 * definitions by value, and the shared reportTypes list finds a type by number. A run is driven
 * through public fields: the caller fills in the selections, then calls prepareReport, which takes
 * nothing but the result object. The private builders return nothing, so what they produce has to
 * be left in the object's members, where the caller picks it up.
 */
#pragma once

// The report types of the school and the parameters of one report run: the
// selections, their captions, and after prepareReport the statement, the
// report parameters, the column rules and the definition.

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

#include "core/taskresult.h"
#include "database/datarecord.h"

// A forward declaration is enough here because QSharedPointer fixes its deleter when the pointer
// is created. Code that creates or dereferences the list needs the full type.
class TSyllabusList;

struct TReportDefinition
{
    int reportTypeNum = 0;
    int reportTypeIndex = 0;
    QString languageCode;
    QString reportXml;
};

class TReportType
{
public:
    int reportTypeNum = 0;
    QString title;
    QString displayTitle;
    QString description;
    QString displayDescription;
    int group = 0;
    bool selectDates = false;
    bool selectUsers = false;
    bool selectClasses = false;
    bool selectCourses = false;
    bool selectPercentage = false;
    bool selectSyllabus = false;
    bool selectTests = false;
    bool selectTopics = false;
    QVector<TReportDefinition> definitions;

    QString definitionXml(int index) const;
};

class TReportTypeList : public TOwnedPointerList<TReportType>
{
public:
    TReportTypeList() : TOwnedPointerList<TReportType>(true) {}
    // The connection is passed by value, but copies of a QSqlDatabase refer to the same
    // connection.
    bool load(TTaskResult &result, QSqlDatabase db);
    void retranslate();
    TReportType *findType(int reportTypeNum) const;
};

// The program-wide list, loaded at start-up.
extern TReportTypeList reportTypes;

QString reportGroupName(int group);

// Being a QObject, it cannot be copied, so pass it by pointer or reference.
class TReportParams : public QObject
{
    Q_OBJECT
public:
    TReportParams(QSharedPointer<TSyllabusList> syllabi, const QString &countryCode, QObject *parent = nullptr);

    void clear();
    void setCourseAttempt(int kind, int number);
    void setTestAttempt(int kind, int number, bool detailed);
    // Set the selections first. Changing a field afterwards does not by itself alter sqlText or
    // reportXml; that takes another call.
    bool prepareReport(TTaskResult &result);

    QString courseAttemptText() const;
    QString testAttemptText() const;
    QString testResultsText() const;
    QString inactiveReportName() const;
    QString dateFromSql() const;
    QString dateToSql() const;
    QString dateRangeText() const;
    QString userOrderColumns(const QString &prefix) const;
    QString percentageText() const;
    QString passwordColumn() const;

    // A text between the template's single quotes: quotes doubled.
    static QString quoted(const QString &text);
    // The template with %1.. replaced in one pass (%10 is the tenth value).
    static QString fillTemplate(const QString &tmpl, const QStringList &values);

    int reportType = 0;
    int reportXmlIndex = 0;
    int rowLimit = 0;
    // A default QDate is null, so isValid() is false and toString() is empty until a date is
    // assigned.
    QDate dateFrom;
    QDate dateTo;
    bool hideTopicsWithoutResults = false;
    int loginAccess = 3;
    bool studentView = false;
    int percentage = 0;
    bool detailedScore = true;
    int inactiveKind = 0;
    int appNum = 0;
    int userNum = 0;
    bool passwordsVisible = true;
    int classNum = 0;
    int topicNum = 0;
    int syllabusNum = 0;
    bool syllabusLevels = false;
    int testNum = 0;
    bool regularTests = true;
    bool completedOnly = false;
    bool courseTests = false;
    // The attempt choices are independent flags, with only the latest one set at first. Assigning
    // another directly does not clear it.
    bool testLatest = true;
    bool testAll = false;
    bool testCombined = false;
    bool testBest = false;
    bool testWorst = false;
    bool testSingle = false;
    int testAttemptNo = 0;
    int gradeIncomplete = 1;
    bool showNotAttempted = false;
    QString testText;
    int courseNum = 0;
    int courseEntryNum = 0;
    // As with the tests, these flags start at latest and do not exclude each other by themselves.
    bool courseLatest = true;
    bool courseAll = false;
    bool courseCombined = false;
    bool courseSingle = false;
    int courseAttemptNo = 0;
    bool hideLessonEntries = true;
    QString loginCaption;
    QString classCaption;
    QString topicCaption;
    QString syllabusCaption;
    QString testCaption;
    QString courseCaption;
    QString percentageWarning;
    QStringList yesNoColumns;
    QString countryCode;
    QMap<QString, QString> columnFormats;
    QString firstNamePlaceholder;
    QString lastNamePlaceholder;
    QMap<QString, QString> reportParameters;
    QStringList csvOmittedColumns;
    bool onlyLoginName = false;
    QStringList durationTagColumns;
    QString selectList;
    QMap<int, int> syllabusRhythmTerms;
    QMap<QString, int> translatedColumns;
    QList<int> translatableCourses;
    QList<int> translatableSyllabi;
    QString sqlText;
    QString reportXml;
    // Shared ownership keeps the syllabus list alive for as long as this object holds it.
    QSharedPointer<TSyllabusList> syllabi;

private:
    // Digits come without group separators whatever the locale, so 12345 gives "12345", and the
    // text fits into the list fillTemplate takes.
    QString num(int v) const { return QString::number(v); }
    QString flag(bool v) const { return v ? QStringLiteral("1") : QStringLiteral("0"); }
    QString testConditions(const QString &alias) const;
    // The user is an argument, so a caller can pass something other than userNum.
    QString courseConditions(const QString &alias, int user) const;
    void addPercentageParameters();
    // A column has one context: a second call with the same name replaces the first.
    void translate(const QString &column, int context) { translatedColumns.insert(column, context); }

    void buildUserList();
    void buildClassList(const QString &source, const QString &order);
    void buildClassSyllabi();
    void buildClassLevels();
    void buildClassTopics();
    void buildTestInformation();
    void buildTestEntries();
    void buildSyllabus();
    void buildCourseInformation();
    void buildCourseEntries();
    void buildPracticeOverall();
    void buildPracticeSyllabus();
    void buildPracticeTopic();
    void buildPracticeDetailed();
    void buildInactiveStudents();
    void buildActivity();
    void buildActivityByDate();
    void buildTestEntryResults();
    void buildTestStatus();
    void buildTestOverall();
    void buildCourseEntryResults();
    void buildCourseStatus();
    void buildCourseOverall();

    QString m_constructorCountry;
};
