#pragma once

// The entries of a course: level and library drills, lessons, tests and
// display texts, with the drill part of a drill and its library questions.

#include <QColor>
#include <QCoreApplication>
#include <QIcon>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

#include "database/datarecord.h"

class TSqlQuery;

// Library questions a course entry may name; installed by the content
// library. Without a check every number is kept.
class ICourseQuestionCheck
{
public:
    virtual ~ICourseQuestionCheck() = default;
    virtual bool questionExists(int questionNum) const = 0;
};
void setCourseQuestionCheck(ICourseQuestionCheck *check);
ICourseQuestionCheck *courseQuestionCheck();

// (value, text) pairs of the timer alert types.
QList<QPair<int, QString>> timerAlertTypes();

class TCourseEntryDrill : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TCourseEntryDrill)
public:
    bool isModified() const override;
    bool save(TTaskResult &result, TSqlQuery &query) override;
    void keepPending(TSaveSnapshot &snapshot) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;

    bool saveQuestions(TTaskResult &result, TSqlQuery &query, int oldCount);
    bool questionsChanged() const { return questions != loadedQuestions; }
    QString validationError(int kind, bool strict) const;
    QString percentageError() const;
    void copyActions(const TCourseEntryDrill &other);

    int COURSE_NUM = 0;
    int ENTRY_NUM = 0;
    int PLAYS = 1;
    int PLAYS_2 = 0;
    int QUESTIONS = 1;
    int LEVEL_DEF_NUM = 0;
    int MARKS_PER_QUESTION = 1;
    bool CONTENT_QUESTIONS_RANDOM = true;
    bool USE_ASSESSMENT_PERCENTAGES = false;
    bool PERC_B_REPEAT = true;
    bool PERC_B_LESSONS = true;
    bool PERC_B_CONTINUE = false;
    bool PERC_S_REPEAT = true;
    bool PERC_S_LESSONS = true;
    bool PERC_S_CONTINUE = false;
    bool PERC_F_REPEAT = true;
    bool PERC_F_LESSONS = true;
    bool PERC_F_CONTINUE = true;
    int PERC_FORWARD = 80;
    int PERC_BACKWARD = 50;
    bool PERC_RESET_QUESTIONS = true;
    QList<int> questions;
    QList<int> loadedQuestions;
    // Of the drill's level, read with the entries and never written.
    int syllabusNum = 0;
    int topicNum = 0;
    int levelContentPercentage = 0;
};

class TCourseEntry : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TCourseEntry)
public:
    enum Kind { ekLevelDrill = 0, ekLesson = 1, ekTest = 2, ekDisplay = 3, ekLibraryDrill = 4 };

    TCourseEntry() = default;
    TCourseEntry(const TCourseEntry &other);
    TCourseEntry &operator=(const TCourseEntry &) = delete;
    ~TCourseEntry() override;

    bool isModified() const override;
    bool save(TTaskResult &result, TSqlQuery &query) override;
    void keepPending(TSaveSnapshot &snapshot) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;

    int recordNum() const { return ENTRY_NUM; }
    QString recordName() const { return title; }

    static bool kindHasDrill(int kind) { return kind == ekLevelDrill || kind == ekLibraryDrill; }
    static QString newEntryTitle();
    static QIcon kindIcon(int kind);
    static QColor kindColour(int kind);

    TCourseEntry *cloneAs(int entryNum) const;
    void setEntryType(int kind);
    bool hasDrillPart() const { return kindHasDrill(ENTRY_TYPE) && drillPart; }
    TCourseEntryDrill *drill() const { return kindHasDrill(ENTRY_TYPE) ? drillPart : nullptr; }
    // The drill part whatever the kind, also one flagged deleted.
    TCourseEntryDrill *heldDrill() const { return drillPart; }
    // Gives the entry a drill part (a new one with defaults when it has none).
    TCourseEntryDrill *ensureDrill();
    QIcon icon() const { return kindIcon(ENTRY_TYPE); }
    QColor colour() const { return kindColour(ENTRY_TYPE); }
    bool usesLibraryContent() const;
    QString validationError(QSqlDatabase db, bool strict) const;

    int ENTRY_TYPE = ekDisplay;
    int COURSE_NUM = 0;
    int ENTRY_NUM = 0;
    QString title;
    QString storedTitle;
    bool ENTRY_TITLE_IS_AUTO = true;
    int ENTRY_INDENT = 0;
    int TIME_LIMIT_SECS = 0;
    int WARNING_TIME_SECS = 60;
    int TIMER_ALERT_TYPE = 0;
    int LESSON_NUM = 0;
    bool LESSON_PLAYBACK_AUTO = false;
    int TEST_NUM = 0;
    bool TEST_PASS_REQUIRED = false;
    int TEST_PASS_PERCENTAGE = 50;
    bool TEST_USE_MAX_ATTEMPTS = false;
    int TEST_MAX_ATTEMPTS = 2;
    QString DISPLAY_DESC;
    bool hasResults = false;

private:
    TCourseEntryDrill *drillPart = nullptr;
    // Drill parts whose rows a save deleted; kept while the entry lives, so
    // that a save that does not commit can put its part back.
    QList<TCourseEntryDrill *> droppedDrills;
};

class TCourseEntryList : public TDataRecordList<TCourseEntry>
{
public:
    TCourseEntryList() : TDataRecordList<TCourseEntry>(true) {}
    void clear() override;
    void setOwning(bool owning) { ownsItems = owning; }

    bool markResults(TTaskResult &result, TSqlQuery &query, int courseNum, int courseType);
    int totalMarks() const;
    int totalTimeLimit() const;
    bool hasLibraryQuestions() const;
    int indexOfEntryNum(int entryNum) const;

    bool loaded = false;
    bool anyResults = false;
};

bool moveCourseEntryUp(TTaskResult &result, int courseNum, int entryNum, QSqlDatabase db);
bool moveCourseEntryDown(TTaskResult &result, int courseNum, int entryNum, QSqlDatabase db);
// Runs the deletes from the last number of the list to the first.
bool deleteCourseEntry(TTaskResult &result, int courseNum, const QList<int> &entryNums, TSqlQuery &query);

// A bare page file name: letters, digits, "_", "-" and ".", ending in .htm or
// .html in any case, never a folder or a parent.
bool isPageFileName(const QString &text);
// A display entry names a page only by a bare file name that stays under
// "html-display/"; anything else is its text. Empty when it is text.
QString displayPagePath(const QString &displayDesc);

int displayDescMaxChars(QSqlDatabase db);
int entryTitleMaxChars(QSqlDatabase db);
