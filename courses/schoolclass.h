#pragma once

// School classes: the rules every student of a class practises under, with
// the class's syllabuses, minimum levels and per-topic settings.

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include "database/datarecord.h"
#include "drills/drillcontext.h"
#include "widgets/valuename.h"

class TSqlQuery;

// One row of G_CLASSLEVELS: the minimum level of a topic in one syllabus.
class TClassLevel : public TDataRecord
{
public:
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;

    int CLASS_NUM = 0;
    int TOPIC_NUM = 0;
    int SYLLABUS_NUM = 0;
    int LEVEL_DEF_NUM = 0;
};

// One row of G_CLASSTOPIC: the settings of one topic for a class.
class TClassTopic : public TDataRecord
{
public:
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;

    int CLASS_NUM = 0;
    int TOPIC_NUM = 0;
    int PERC_UP = 80;
    int PERC_DOWN = 30;
    int MIN_ATTEMPTED = 15;
    bool TOPIC_ACTIVE = true;
    int TIME_ALLOWED = 0;
    int NUMRETRIES = 1;
};

class TClassLevelList : public TDataRecordList<TClassLevel>
{
public:
    int indexOf(int classNum, int topicNum, int syllabusNum) const;
    TClassLevel *find(int classNum, int topicNum, int syllabusNum) const;
};

class TClassTopicList : public TDataRecordList<TClassTopic>
{
public:
    int indexOf(int classNum, int topicNum) const;
    TClassTopic *find(int classNum, int topicNum) const;
};

// One row of G_CLASS with its levels, syllabus links and topic rows.
class TClass : public TDataRecord, public IDrillClass
{
    Q_DECLARE_TR_FUNCTIONS(TClass)
public:
    TClass();
    ~TClass() override;

    bool isModified() const override;
    bool save(TTaskResult &result, TSqlQuery &query) override;
    void keepPending(TSaveSnapshot &snapshot) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;

    int recordNum() const { return CLASS_NUM; }
    QString recordName() const { return CLASS_NAME; }

    QString validationError() const;

    // Index 0 is HIDDEN; other indexes read false and change nothing.
    bool flag(int index) const;
    bool setFlag(int index, bool value);

    void setSyllabusNums(QList<int> nums, int defaultNum);
    // The syllabus links to write at the next save although the class's row
    // is as stored (a link the row's syllabus lacked).
    bool syllabusLinksModified = false;

    TClassLevel *findLevel(int topicNum, int syllabusNum) const;
    int minimumLevel(int topicNum, int syllabusNum) const override;
    void setMinimumLevel(int topicNum, int syllabusNum, int levelDefNum);

    TClassTopic *findTopic(int topicNum) const;
    void setTopicThresholds(int topicNum, int percUp, int percDown, int minAttempted);
    void setTopicActive(int topicNum, bool active);
    void setTopicActiveAndRetries(int topicNum, bool active, int numRetries);
    QList<int> inactiveTopicNums() const;
    // Retries allowed in a topic: the topic row's, one without a row.
    int allowedRetries(int topicNum) const;

    bool reload(TTaskResult &result, QSqlDatabase db, int classNum);

    // What a drill reads of the class.
    void applyDrillThresholds(TDrillThresholds &thresholds, bool forTopic, int topicNum) const override;
    int drillSyllabusNum() const override { return SYLLABUS_NUM; }
    bool changesLevels() const override { return USE_PROFESSOR; }
    bool allowsAnswerDevice(int device) const override;

    int CLASS_NUM = 0;
    QString EXTERNAL_ID;
    QString CLASS_NAME;
    int USER_NUM = 0;
    bool RETRYWRONG = true;
    int PERC_UP = 80;
    int PERC_DOWN = 30;
    int MIN_ATTEMPTED = 15;
    bool USE_PROFESSOR = true;
    bool USE_GENERAL = true;
    bool IGNORE_PROFESSOR = true;
    int SYLLABUS_NUM = 15;
    bool SYLLABUS_CHANGE = true;
    bool USE_KEYBOARD = true;
    bool USE_MIDI_KEYBOARD = true;
    bool USE_GUITAR = true;
    bool USE_SOLFEGE = true;
    bool USE_METRO = true;
    bool USER_CHG_METRO = true;
    bool CAN_DELETE = true;
    bool HIDDEN = false;

    TClassLevelList levels;
    QList<int> syllabusNums;
    TClassTopicList topics;
    bool marked = false;
};

class TClassList : public TDataRecordList<TClass>
{
public:
    TClassList() = default;

    bool load(TTaskResult &result, QSqlDatabase db, bool withDetails,
              const QList<int> &classNums = QList<int>(), TClass *target = nullptr);
    void localiseAndSort();
    void sortByName();
    TValueNameList nameList(bool includeHidden) const;
    int indexOfOtherWithName(int classNum, const QString &name) const;
    QSet<int> syllabusNumsOfClasses(const QList<int> &classNums) const;
    // Every syllabus a class of the list uses (its default included).
    QSet<int> syllabusNumsInUse() const;
    void clearMarks();
    void markNumbers(const QList<int> &classNums);
    TClass *findNum(int classNum) const { return findByNum(classNum); }
};

int newClassNum(TTaskResult &result, QSqlDatabase db);
int copyClass(TTaskResult &result, int classNum, QSqlDatabase db);
bool clearClassCourseResults(TTaskResult &result, int classNum, QSqlDatabase db);
bool clearClassPractiseResults(TTaskResult &result, int classNum, QSqlDatabase db);
bool clearClassTestResults(TTaskResult &result, int classNum, QSqlDatabase db);
int classNameMaxChars(QSqlDatabase db);
