#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include "database/datarecord.h"
#include "drills/drillcontext.h"

class QSqlRecord;
class TPitchRange;
class TProgramSettings;
class TSqlQuery;
class TTaskResult;

// One person using the program: a G_USER row with its program, class and
// instrument key range links and its practice progress.
class TUser : public TDataRecord, public IDrillStudent
{
public:
    TUser();
    TUser(const TUser &) = default;
    TUser &operator=(const TUser &) = default;
    ~TUser() override;

    bool isModified() const override;
    bool save(TTaskResult &result, TSqlQuery &query) override;
    void keepPending(TSaveSnapshot &snapshot) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) override;
    QStringList updatedColumns() const override;

    int recordNum() const { return USER_NUM; }
    QString recordName() const { return LOGIN_NAME; }

    // The column names of the fields joined by ",", in field order; PASS_WORD
    // is never read, HAS_PASSWORD (whether one is stored) comes with them.
    static const QString &columnList();
    static const QStringList &columnNames();
    // The columns the program uses, which user lists read; a record read
    // with them writes only them back.
    static const QString &listColumnList();
    static const QStringList &listColumnNames();
    // Fills the fields of the columns the row has (selected with one of the lists).
    void readRow(const TSqlQuery &query);
    // The same with the columns' places found once for all rows (rowColumns).
    void readRow(const TSqlQuery &query, const QVector<int> &at);
    static QVector<int> rowColumns(const QSqlRecord &record);

    bool createNew(TTaskResult &result, QSqlDatabase db);

    QString displayName(bool loginOnly = false, bool omitLogin = false) const;
    TPitchRange voiceRange() const override;
    bool isActiveStudent() const;

    void setClasses(const QList<int> &classList, int mainClass);
    void rememberApplications() { savedApplications = applications; }

    bool loadProgress(TTaskResult &result, QSqlDatabase db);
    int progressLevel(int syllabusNum, int topicNum) const override;
    // What a drill reads and keeps of the student.
    int drillUserNum() const override { return USER_NUM; }
    int voiceType() const override { return VOICETYPE; }
    bool showsCorrectFeedback() const override { return SHOW_CORRECT_FEEDBACK; }
    bool storeShowCorrectFeedback(TTaskResult &result, QSqlDatabase db, bool show) override;
    bool setProgressLevel(TTaskResult &result, TSqlQuery &query, int syllabusNum, int topicNum,
                          int levelNum);
    bool recordFirstResultTime(TTaskResult &result, TSqlQuery &query, const QDateTime &time);

    // First problem that keeps the record from being saved, empty when none.
    QString validationError() const;
    bool accessAbove(int level) const;
    // Whether the user outranks an editor of that access level under full security.
    bool accessBelow(int editorAccess) const { return accessAbove(editorAccess); }
    bool isUserNum(int userNum) const;

    // Stores the salted hash of the password (after the case rule) in PASS_WORD
    // and keeps the typed text for the automatic login until a successful save,
    // which writes PASS_WORD and clears it.
    void setPassword(const QString &typed);
    bool hasPassword() const { return !PASS_WORD.isEmpty() || passwordStored; }

    static bool saveShowCorrectFeedback(TTaskResult &result, QSqlDatabase db, int userNum, bool value);
    static bool saveShowFirstLoginScreen(TTaskResult &result, QSqlDatabase db, int userNum, bool value);

    QList<int> savedApplications;
    int savedClassNum = 1;
    int instrumentKeyRangeNum = 0;
    int savedInstrumentKeyRangeNum = 0;
    QHash<int, QHash<int, int>> progress;
    int savedAccess = 0;
    bool applicationsChanged = false;
    bool classesChanged = false;
    // Whether the row holds a password (its hash is never read).
    bool passwordStored = false;
    // Read with every column (columnList), not only the listed ones.
    bool allColumnsRead = false;

    int USER_NUM = 0;
    QString EXTERNAL_ID;
    QString LOGIN_NAME;
    QString PASS_WORD;
    int USER_ACCESS = 0;
    int VOICETYPE = 3;
    bool RANGE_CUSTOM = false;
    QString RANGE_START;
    QString RANGE_FINISH;
    bool SHOW_CORRECT_FEEDBACK = true;
    bool SHOW_WELCOME_SCREEN = true;
    bool SHOW_FIRST_LOGIN_SCREEN = true;
    int CLASS_NUM = 1;
    int DRILL_OPTIONS_NUM = 0;
    QString FIRST_NAME;
    QString LAST_NAME;
    QString ADDRESS1;
    QString ADDRESS2;
    QString TOWN;
    QString POSTCODE;
    QString STATE;
    QString COUNTRY;
    QString PHONE;
    QString FAX;
    QString EMAIL;
    QDate BIRTHDATE;
    int INSTRUMENT1 = 0;
    int INSTRUMENT2 = 0;
    bool MUST_CHANGE_PASSWORD = false;
    int CRM_ENTITY_ID = 0;
    bool SHOW_LICENSE = true;
    QDateTime LICENSE_TIMESTAMP;
    QString LICENSE_IP_ADDRESS;
    QDateTime FIRST_RESULT_TIME;
    bool DISABLE_LOGIN = false;
    bool DISABLE_LOGIN_CRM = false;
    bool USE_INSTRUMENT_FOR_DRILLS = false;

    QList<int> applications;
    QList<int> classes;

    // Typed password of the last setPassword; never bound, logged or exported.
    QString typedPassword;

protected:
    std::shared_ptr<TDataRecord> storedCopy() const override;
};

TUser *newUserFromLogin(int userNum, int classNum);
int newUserNum(TTaskResult &result, QSqlDatabase db);
bool recordAgreementAcceptance(TTaskResult &result, QSqlDatabase db, int userNum, bool showLicense,
                               QString address);
int countUsers(TTaskResult &result, QSqlDatabase db);
bool userExistNumber(TTaskResult &result, QSqlDatabase db, int userNum);
bool clearUserPractiseResults(TTaskResult &result, QSqlDatabase db, int userNum);
bool clearUserCourseResults(TTaskResult &result, QSqlDatabase db, int userNum);
bool clearUserTestResults(TTaskResult &result, QSqlDatabase db, int userNum);
bool clearUserSingleCourseResults(TTaskResult &result, QSqlDatabase db, int userNum, int courseNum);
bool clearUserSingleTestResults(TTaskResult &result, QSqlDatabase db, int userNum, int testNum);

struct TAccessLevel
{
    int number = 0;
    QString name;
    QString sourceName;
};
typedef TOwnedPointerList<TAccessLevel> TAccessLevelList;

void accessLevelList(TAccessLevelList &list);
void retranslateAccessLevels(TAccessLevelList &list);
bool setAccessLevelOffered(TAccessLevelList &list, int level, bool offered);
// (value, name) pairs of the voice types.
QVector<QPair<int, QString>> voiceTypeList(bool highFirst);

int maxLoginNameChars(QSqlDatabase db);
int maxPasswordChars(QSqlDatabase db);
int maxFirstNameChars(QSqlDatabase db);
int maxLastNameChars(QSqlDatabase db);
int maxEmailChars(QSqlDatabase db);
int maxExternalIdChars(QSqlDatabase db);
