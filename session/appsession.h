#pragma once

// The application session: the two database connections of the running
// program, the current user and class, and the lists pages and forms share.
// Every change is announced through the signals so open pages refresh.

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>
#include <QSqlDatabase>
#include <QWidget>

#include <memory>

#include "core/taskresult.h"
#include "users/userlist.h"

class TClass;
class TClassList;
class TCourse;
class TCourseList;
class TSyllabusList;
class TTopicManager;

// Connection names shared by the program.
extern const char *const SESSION_MAIN_CONNECTION;   // "korvun5"
extern const char *const SESSION_LOCAL_CONNECTION;  // "korvun5local"
extern const char *const SESSION_TEST_CONNECTION;   // "korvun5test"
// The name class 1 is shown with.
extern const char *const DEFAULT_CLASS_NAME;        // "Default Class"

typedef QList<QPair<int, QString>> TNumberNameList;

class TAppSession : public QObject
{
    Q_OBJECT
public:
    explicit TAppSession(bool createObjects = true, QObject *parent = nullptr);
    ~TAppSession() override;

    virtual QSharedPointer<TClassList> classes() { return m_classes; }
    virtual QSharedPointer<const TClassList> classes() const { return m_classes; }
    virtual QSharedPointer<TCourseList> courses() { return m_courses; }
    virtual QSharedPointer<const TCourseList> courses() const { return m_courses; }
    virtual QSharedPointer<TSyllabusList> syllabi() { return m_syllabi; }
    virtual QSharedPointer<const TSyllabusList> syllabi() const { return m_syllabi; }
    virtual QSharedPointer<TTopicManager> topicManager() { return m_topicManager; }
    virtual QSharedPointer<const TTopicManager> topicManager() const { return m_topicManager; }
    virtual void closeDatabases();
    virtual QSqlDatabase &localDatabase() { return m_localDb; }
    virtual QSqlDatabase &database() { return m_mainDb; }
    virtual bool isCloudDatabase() const;
    // Takes the named connections and clears the lists; the next reloads refill them.
    virtual void reconnect();
    virtual QSharedPointer<TClass> currentClass() { return m_currentClass; }
    virtual QSharedPointer<const TClass> currentClass() const { return m_currentClass; }
    virtual QSharedPointer<TUser> currentUser() { return m_currentUser; }
    virtual QSharedPointer<const TUser> currentUser() const { return m_currentUser; }
    // The country part of the system locale's name ("US" for C and POSIX).
    virtual QString countryCode() const;

    QSqlDatabase &mainDatabase() { return m_mainDb; }
    const QSqlDatabase &mainDatabase() const { return m_mainDb; }
    const QSqlDatabase &localDatabase() const { return m_localDb; }
    TTaskResult &lastResult() { return *m_lastResult; }
    TTaskResult lastError() const { return *m_lastResult; }
    TUserList &users() { return m_users; }
    const TUserList &users() const { return m_users; }
    int currentSyllabusNum() const { return m_currentSyllabusNum; }
    void setCurrentSyllabusNum(int syllabusNum) { m_currentSyllabusNum = syllabusNum; }
    const QMap<int, QString> &chordSymbols() const { return m_chordSymbols; }
    QWidget *contentFrame() const { return m_contentFrame; }
    void setContentFrame(QWidget *frame) { m_contentFrame = frame; }
    // The application number the session loads for (tests set it).
    int appNum() const;

    void setCurrentUser(const TUser &user, bool emitSignal, bool needAfterLogin = false);
    bool loadInformation(int what, bool emitSignals);
    void applyUserDefaults();
    bool isUserLoggedIn() const;
    bool isStudentLogin() const;
    // Below and above full security (level 2) everyone passes; at 2 the user's access decides.
    bool hasAccessLevel(int level) const;

    bool reloadClasses(bool force);
    // The classes the current user may see: a student's own, or every class.
    QList<int> classScopeOfCurrentUser() const;
    bool reloadCourses(bool force);
    bool reloadSyllabi(bool force);
    // Every user of the school; without force nothing is read once every user is.
    bool reloadUsers(bool force, int selectNum);
    // The users a page shows of a class (classNum 0: every user) with every
    // user who is not a student, added to the cached users; no signal.
    bool loadUsersOfClass(int classNum);
    // The cached users read again, as many as were read: every user, or the
    // staff and the members of the classes read.
    bool rereadUsers(int selectNum);
    bool allUsersRead() const;
    // Whether the school has a student of the program, cached or not.
    bool hasStudentFor(int appNum) const;
    // The start-up's syllabus step: a forced reload with its error in result.
    bool loadSyllabi(TTaskResult &result);
    void notifyQuestionsChanged(int questionNum) { emit questionsChanged(questionNum); }
    void refreshChordMap();
    void reloadChords();
    void retranslate();

    bool saveClasses();
    bool saveUsers();
    // Users first, then classes, in one transaction: nothing is kept when either fails.
    bool saveUsersAndClasses();

    TNumberNameList readNumberNameList();
    TNumberNameList userNameList(bool loginOnly, bool omitLogin, int classNum, int kind) const;
    // Courses of the kind (-1 every kind); hidden ones only for applications
    // 0 and 3; excludeFlagged leaves out deprecated ones.
    TNumberNameList courseNameList(int courseType, bool excludeFlagged) const;
    TNumberNameList syllabusListForUser(int number) const;
    bool createCourse(int kind, const QString &name, int &courseNum);
    bool refreshCourseEntryStats(TCourse *course);
    // Reads the entry counts and entry time totals of every cached course again.
    bool reloadEntryCounts();
    QString lastFolder() const;
    void setLastFolder(const QString &folder) { m_lastFolder = folder; }

    // Reloads the topic manager; topicsReloaded follows in any case.
    bool reloadTopics();
    // Topic group edits of the topic manager on the main connection; each
    // emits topicsReloaded when it succeeds.
    bool removeTopics(int appNum, int groupNum, const QList<int> &topicNums);
    bool moveTopic(int topicNum, int appNum, int fromGroupNum, int toGroupNum);
    bool newTopic(int appNum, int groupNum, int &topicNum);
    bool swapGroups(int appNum, int groupNum, int offset);
    bool swapTopics(int appNum, int groupNum, int topicNum, int offset);
    // After topic details were saved: the manager sorts its lists by name again.
    void topicsSaved();

    void emitClassRenamed(int classNum, const QString &name) { emit classRenamed(classNum, name); }
    void emitSyllabusRenamed(int syllabusNum, const QString &name) { emit syllabusRenamed(syllabusNum, name); }
    void emitUserRenamed(int userNum, const QString &name) { emit userRenamed(userNum, name); }

signals:
    void classesReloaded();
    void contentFilesChanged();
    void coursesReloaded();
    void messagesChanged();
    void questionsChanged(int questionNum);
    void syllabiReloaded();
    void topicsReloaded();
    void usersReloaded(int selectNum);
    void classRenamed(int classNum, const QString &name);
    void questionRenamed(int questionNum, const QString &name);
    void syllabusRenamed(int syllabusNum, const QString &name);
    void userRenamed(int userNum, const QString &name);
    void courseDetailsChanged();
    void courseEntriesChanged(int courseNum);
    void courseNameGroupChanged();
    void someResultsCleared();
    void currentClassChanged();
    void currentUserChanged(bool needAfterLogin);
    void activityEnded(int type, int key);
    void chordsChanged();
    void languageOptionsChanged();

private:
    bool readCurrentUser();
    bool readCurrentClass();
    enum UsersRead { urNone, urClasses, urAll };
    UsersRead usersRead() const;
    bool readUsers(bool all, const QList<int> &classNums, bool fresh);
    void forgetUsers();

    std::unique_ptr<TTaskResult> m_lastResult;
    QSqlDatabase m_localDb;
    QSqlDatabase m_mainDb;
    QSharedPointer<TClass> m_currentClass;
    QSharedPointer<TUser> m_currentUser;
    QSharedPointer<TSyllabusList> m_syllabi;
    QSharedPointer<TTopicManager> m_topicManager;
    QSharedPointer<TClassList> m_classes;
    // The class numbers the cached classes were limited to (a student's own);
    // empty: every class.
    QList<int> m_classScope;
    QSharedPointer<TCourseList> m_courses;
    TUserList m_users;
    // How many of the school's users m_users holds: none read, the staff and
    // the members of m_userClasses, or every user.
    UsersRead m_usersRead = urNone;
    QList<int> m_userClasses;
    QHash<int, bool> m_studentsOfApp;
    QString m_lastFolder;
    int m_currentSyllabusNum = 0;
    QMap<int, QString> m_chordSymbols;
    QPointer<QWidget> m_contentFrame;
};
