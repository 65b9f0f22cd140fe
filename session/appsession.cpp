#include "session/appsession.h"

#include "core/localetext.h"

#include "core/utilities.h"
#include "courses/courselist.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "database/dbconnections.h"
#include "database/dbtransaction.h"
#include "database/savesnapshot.h"
#include "database/sqlquery.h"
#include "drills/topicmanager.h"
#include "settings/programsettings.h"
#include "theory/chord.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QSet>
#include <QSqlDriver>

#include <algorithm>

const char *const SESSION_MAIN_CONNECTION = "korvun5";
const char *const SESSION_LOCAL_CONNECTION = "korvun5local";
const char *const SESSION_TEST_CONNECTION = "korvun5test";
const char *const DEFAULT_CLASS_NAME = QT_TRANSLATE_NOOP("TAppSession", "Default Class");

TAppSession::TAppSession(bool createObjects, QObject *parent)
    : QObject(parent), m_lastResult(new TTaskResult)
{
    if (createObjects) {
        m_currentClass.reset(new TClass);
        m_currentUser.reset(new TUser);
        m_syllabi.reset(new TSyllabusList);
        m_topicManager.reset(new TTopicManager);
        m_classes.reset(new TClassList);
        m_courses.reset(new TCourseList);
    }
}

TAppSession::~TAppSession()
{
    m_lastResult.reset();
    m_contentFrame.clear();
    forgetUsers();
    m_classes.reset();
    m_courses.reset();
    m_syllabi.reset();
    m_topicManager.reset();
    m_currentUser.reset();
    m_currentClass.reset();
}

int TAppSession::appNum() const
{
    return programSettings()->appNum;
}

void TAppSession::closeDatabases()
{
    m_mainDb.close();
    m_mainDb = QSqlDatabase();
    m_localDb.close();
    m_localDb = QSqlDatabase();
}

bool TAppSession::isCloudDatabase() const
{
    return m_mainDb.driverName() == TDatabase::cloudDriver();
}

void TAppSession::reconnect()
{
    m_mainDb = QSqlDatabase::database(QString::fromLatin1(SESSION_MAIN_CONNECTION), true);
    m_localDb = QSqlDatabase::database(QString::fromLatin1(SESSION_LOCAL_CONNECTION), true);
    if (m_classes)
        m_classes->clear();
    forgetUsers();
    if (m_syllabi)
        m_syllabi->clear();
    if (m_courses)
        m_courses->clear();
    emit classesReloaded();
    emit usersReloaded(0);
    emit syllabiReloaded();
    emit coursesReloaded();
}

QString TAppSession::countryCode() const
{
    const QString name = QLocale::system().name();
    const int sep = name.indexOf(QLatin1Char('_'));
    if (sep < 0 || name.length() < sep + 3)
        return QStringLiteral("US");
    return name.right(2);
}

void TAppSession::setCurrentUser(const TUser &user, bool emitSignal, bool needAfterLogin)
{
    if (!m_currentUser)
        m_currentUser.reset(new TUser);
    *m_currentUser = user;
    if (emitSignal)
        emit currentUserChanged(needAfterLogin);
}

void TAppSession::applyUserDefaults()
{
    if (!m_currentUser || m_currentUser->USER_NUM >= 1)
        return;
    const TProgramSettings *s = programSettings();
    m_currentUser->VOICETYPE = s->USER_SINGLE_VOICE;
    m_currentUser->SHOW_CORRECT_FEEDBACK = s->USER_SINGLE_SHOW_CORRECT;
}

bool TAppSession::isUserLoggedIn() const
{
    const int level = programSettings()->SECURITY_LEVEL;
    return (level == 2 || level == 3) && m_currentUser && m_currentUser->USER_NUM > 0;
}

bool TAppSession::isStudentLogin() const
{
    return programSettings()->SECURITY_LEVEL == 2 && m_currentUser && m_currentUser->USER_NUM >= 1
           && m_currentUser->USER_ACCESS == 0;
}

bool TAppSession::hasAccessLevel(int level) const
{
    // only full security asks who the user is: without logins and with the
    // automatic login of one user the school keeps its way to the settings
    if (programSettings()->SECURITY_LEVEL != 2)
        return true;
    return m_currentUser && m_currentUser->USER_ACCESS >= level;
}

bool TAppSession::loadInformation(int what, bool emitSignals)
{
    bool readUser = false;
    bool readClass = false;
    switch (what) {
    case 10:
        if (emitSignals)
            emit usersReloaded(-1);
        readUser = readClass = true;
        break;
    case 11:
        applyUserDefaults();
        break;
    case 13:
        if (emitSignals)
            emit classesReloaded();
        readClass = true;
        break;
    case 15:
        if (emitSignals)
            emit syllabiReloaded();
        readClass = true;
        break;
    case 16:
        if (programSettings()->databaseCloud) {
            programSettings()->saveLanguageAndStartupSound(*m_lastResult, m_localDb);
            m_lastResult->clear();
        }
        break;
    case 22:
    case 23:
    case 24:
        if (emitSignals)
            emit coursesReloaded();
        readClass = true;
        break;
    default:
        break;
    }
    if (!m_currentUser)
        m_currentUser.reset(new TUser);
    if (!m_currentClass)
        m_currentClass.reset(new TClass);
    if (readUser && !readCurrentUser())
        return false;
    // classes read before the user was known (at login), or for the user
    // before, are read again for this user: a teacher sees every class
    if (readUser && m_classes && !m_classes->isEmpty() && m_classScope != classScopeOfCurrentUser()
        && !reloadClasses(true))
        return false;
    if (readClass || m_currentClass->CLASS_NUM != m_currentUser->CLASS_NUM)
        return readCurrentClass();
    return true;
}

bool TAppSession::readCurrentUser()
{
    TUser &user = *m_currentUser;
    if (user.USER_NUM < 1) {
        user = TUser();
        user.USER_ACCESS = 3;
        user.SHOW_FIRST_LOGIN_SCREEN = false;
        user.CLASS_NUM = 1;
        user.classes = {1};
        applyUserDefaults();
    } else {
        m_lastResult->clear();
        if (!loadUser(&user, TUserList::lpAll, *m_lastResult, m_mainDb)
            || !user.loadProgress(*m_lastResult, m_mainDb)) {
            m_lastResult->addContext(tr("Unable to read current user details."));
            return false;
        }
        m_lastResult->clear();
    }
    programSettings()->studentSession = user.USER_ACCESS == 0;
    return true;
}

bool TAppSession::readCurrentClass()
{
    TUser &user = *m_currentUser;
    if (user.CLASS_NUM < 1)
        user.CLASS_NUM = 1;
    TClassList loader;
    if (user.CLASS_NUM != 1) {
        const int wanted = user.CLASS_NUM;
        m_currentClass->CLASS_NUM = 0;
        TTaskResult r;
        if (!loader.load(r, m_mainDb, true, QList<int>{wanted}, m_currentClass.data())
            || m_currentClass->CLASS_NUM != wanted)
            user.CLASS_NUM = 1;   // the class is gone: back to the default class
        m_lastResult->clear();
    }
    if (user.CLASS_NUM == 1) {
        m_currentClass->CLASS_NUM = 0;
        m_lastResult->clear();
        if (!loader.load(*m_lastResult, m_mainDb, true, QList<int>{1}, m_currentClass.data())
            || m_currentClass->CLASS_NUM != 1) {
            if (m_lastResult->isOk())
                m_lastResult->setDatabaseError(tr("Unable to read default class details."));
            else
                m_lastResult->addContext(tr("Unable to read default class details."));
            return false;
        }
    }
    m_currentSyllabusNum = m_currentClass->SYLLABUS_NUM;
    return true;
}

QList<int> TAppSession::classScopeOfCurrentUser() const
{
    QList<int> numbers;
    if (m_currentUser && m_currentUser->USER_ACCESS == 0) {
        numbers = m_currentUser->classes;
        if (!numbers.contains(m_currentUser->CLASS_NUM))
            numbers.append(m_currentUser->CLASS_NUM);
    }
    return numbers;
}

bool TAppSession::reloadClasses(bool force)
{
    if (!m_classes)
        m_classes.reset(new TClassList);
    if (!force && !m_classes->isEmpty())
        return true;
    m_lastResult->clear();
    m_classes->clear();
    const QList<int> numbers = classScopeOfCurrentUser();
    m_classScope = numbers;
    if (!m_classes->load(*m_lastResult, m_mainDb, true, numbers)) {
        m_lastResult->addContext(tr("Reading classes"));
        return false;
    }
    if (m_courses && !m_courses->isEmpty() && !m_courses->loadClassLinks(*m_lastResult, m_mainDb)) {
        m_lastResult->addContext(tr("Reading class courses"));
        return false;
    }
    emit classesReloaded();
    return true;
}

bool TAppSession::reloadCourses(bool force)
{
    if (!m_courses)
        m_courses.reset(new TCourseList);
    if (force || m_courses->isEmpty()) {
        m_lastResult->clear();
        int app = appNum();
        if (app == 3 || app == 4)
            app = 0;
        if (!m_courses->reload(*m_lastResult, m_mainDb, app, countryCode())) {
            m_lastResult->addContext(tr("Reading courses"));
            return false;
        }
        if (!m_courses->loadClassLinks(*m_lastResult, m_mainDb)) {
            m_lastResult->addContext(tr("Reading course classes"));
            return false;
        }
        TSqlQuery query(m_mainDb);
        if (!m_courses->loadTimeslots(*m_lastResult, query)) {
            m_lastResult->addContext(tr("Reading course timeslots"));
            return false;
        }
    }
    emit coursesReloaded();
    return true;
}

bool TAppSession::reloadSyllabi(bool force)
{
    if (!m_syllabi)
        m_syllabi.reset(new TSyllabusList);
    if (!force && !m_syllabi->isEmpty())
        return true;
    m_lastResult->clear();
    if (!m_syllabi->load(*m_lastResult, m_mainDb, m_topicManager, false)) {
        m_lastResult->addContext(tr("Reading syllabi"));
        return false;
    }
    emit syllabiReloaded();
    refreshChordMap();
    emit chordsChanged();
    return true;
}

bool TAppSession::loadSyllabi(TTaskResult &result)
{
    if (reloadSyllabi(true))
        return true;
    result = *m_lastResult;
    return false;
}

void TAppSession::forgetUsers()
{
    m_users.clear();
    m_usersRead = urNone;
    m_userClasses.clear();
    m_studentsOfApp.clear();
}

TAppSession::UsersRead TAppSession::usersRead() const
{
    // a list emptied from outside counts as never read, one a caller filled
    // as read whole
    if (m_users.isEmpty())
        return urNone;
    return m_usersRead == urNone ? urAll : m_usersRead;
}

// Users already cached stay as they are, with their pending changes, unless
// fresh; the others read are added.
bool TAppSession::readUsers(bool all, const QList<int> &classNums, bool fresh)
{
    const UsersRead before = fresh ? urNone : usersRead();
    m_lastResult->clear();
    TUserList read;
    bool ok = all ? read.load(*m_lastResult, m_mainDb)
                  : read.loadClassesAndStaff(*m_lastResult, m_mainDb, classNums);
    // whether the students not read exist, for what pages offer to students
    bool studentsExist = false;
    if (ok && !all) {
        TSqlQuery q(m_mainDb);
        ok = q.exec(*m_lastResult, QStringLiteral("select first 1 ua.USER_NUM from G_USER_APP ua, G_USER u where "
                                                  "u.USER_NUM = ua.USER_NUM and u.USER_ACCESS = 0 and ua.APP_NUM = %1")
                                       .arg(appNum()));
        studentsExist = ok && q.next();
    }
    if (!ok) {
        if (fresh)
            forgetUsers();
        m_lastResult->addContext(tr("Reading users"));
        return false;
    }
    const QList<int> classesBefore = before == urClasses ? m_userClasses : QList<int>();
    if (before == urNone)
        forgetUsers();
    QSet<int> cached;
    for (const TUser *u : qAsConst(m_users))
        cached.insert(u->USER_NUM);
    while (!read.isEmpty()) {
        TUser *u = read.takeAt(0);
        if (cached.contains(u->USER_NUM))
            delete u;
        else
            m_users.add(u);
    }
    m_studentsOfApp.clear();
    m_userClasses = classesBefore;
    if (all) {
        m_usersRead = urAll;
        m_userClasses.clear();
        return true;
    }
    m_studentsOfApp.insert(appNum(), studentsExist);
    m_usersRead = urClasses;
    for (int num : classNums)
        if (!m_userClasses.contains(num))
            m_userClasses.append(num);
    return true;
}

bool TAppSession::allUsersRead() const
{
    return usersRead() == urAll;
}

bool TAppSession::reloadUsers(bool force, int selectNum)
{
    if (!force && allUsersRead())
        return true;
    if (!readUsers(true, {}, force))
        return false;
    emit usersReloaded(selectNum);
    return true;
}

bool TAppSession::loadUsersOfClass(int classNum)
{
    const UsersRead read = usersRead();
    if (read == urAll || (classNum > 0 && read == urClasses && m_userClasses.contains(classNum)))
        return true;
    return classNum <= 0 ? readUsers(true, {}, false) : readUsers(false, {classNum}, false);
}

bool TAppSession::rereadUsers(int selectNum)
{
    const UsersRead read = usersRead();
    if (read == urNone)
        return true;
    const QList<int> classNums = m_userClasses;
    if (!readUsers(read == urAll, classNums, true))
        return false;
    emit usersReloaded(selectNum);
    return true;
}

bool TAppSession::hasStudentFor(int appNum) const
{
    if (m_users.hasStudentFor(appNum))
        return true;
    return !allUsersRead() && m_studentsOfApp.value(appNum, false);
}

void TAppSession::refreshChordMap()
{
    if (!m_syllabi)
        return;
    if (TSyllabus *s = m_syllabi->findNum(DEFAULT_SYLLABUS_NUM))
        m_chordSymbols = TChordData::instance().symbolMap(s->drillOptions.chordSymbols);
}

void TAppSession::reloadChords()
{
    refreshChordMap();
    emit chordsChanged();
}

void TAppSession::retranslate()
{
    if (m_topicManager)
        m_topicManager->retranslate();
    if (m_classes)
        m_classes->localiseAndSort();
    if (m_syllabi)
        m_syllabi->translateTexts();
    if (m_courses)
        m_courses->translateTexts();
}

bool TAppSession::saveClasses()
{
    if (!m_classes || !m_classes->isModified())
        return true;
    const TClass *own = m_currentClass ? m_classes->findNum(m_currentClass->CLASS_NUM) : nullptr;
    const bool ownModified = own && own->isModified();
    m_lastResult->clear();
    {
        // a save that does not commit leaves every change pending
        TSaveSnapshot kept;
        kept.keep(*m_classes);
        TDbTransaction transaction(m_mainDb);
        TSqlQuery query(m_mainDb);
        if (!m_classes->save(*m_lastResult, query) || !transaction.commit(*m_lastResult)) {
            kept.restore();
            return false;
        }
    }
    if (ownModified)
        emit currentClassChanged();
    return true;
}

bool TAppSession::saveUsers()
{
    if (!m_users.isModified())
        return true;
    TUser *own = m_currentUser ? m_users.findNum(m_currentUser->USER_NUM) : nullptr;
    const bool ownModified = own && own->isModified();
    // the typed password is cleared by the save; keep it for the automatic login
    const QString typed = own ? own->typedPassword : QString();
    // a failed write (in the cloud the batch runs at the commit) leaves the
    // cached users as they were: new and changed ones stay pending, deleted
    // ones come back unflagged, so the next save repeats nothing unasked
    QList<QPair<int, TUser>> before;
    for (int i = 0; i < m_users.count(); ++i)
        before.append({i, *m_users.at(i)});
    auto restore = [this, &before] {
        for (const auto &kept : qAsConst(before)) {
            TUser *u = m_users.findNum(kept.second.USER_NUM);
            if (!u) {
                u = new TUser(kept.second);
                m_users.insert(qMin(kept.first, m_users.count()), u);
            } else {
                *u = kept.second;
            }
            u->deleted = false;
        }
    };
    m_lastResult->clear();
    TDbTransaction transaction(m_mainDb);
    TSqlQuery query(m_mainDb);
    if (!m_users.save(*m_lastResult, query)) {
        restore();
        return false;
    }
    if ((ownModified && !typed.isEmpty()
         && !programSettings()->setAutoLoginPassword(*m_lastResult, m_mainDb, typed))
        || !transaction.commit(*m_lastResult)) {
        restore();
        return false;
    }
    if (ownModified) {
        setCurrentUser(*own, false);
        emit currentUserChanged(false);
    }
    return true;
}

bool TAppSession::saveUsersAndClasses()
{
    if (!m_users.isModified() && (!m_classes || !m_classes->isModified()))
        return true;
    m_lastResult->clear();
    // the rolled-back users and classes, with their links, are saved again next time
    TSaveSnapshot kept;
    kept.keep(m_users);
    if (m_classes)
        kept.keep(*m_classes);
    TDbTransaction transaction(m_mainDb);
    TSqlQuery query(m_mainDb);
    const bool ok = m_users.save(*m_lastResult, query) && (!m_classes || m_classes->save(*m_lastResult, query))
                    && transaction.commit(*m_lastResult);
    if (!ok)
        kept.restore();
    return ok;
}

TNumberNameList TAppSession::readNumberNameList()
{
    TNumberNameList list;
    TSqlQuery q(m_mainDb);
    if (!q.exec(*m_lastResult, QStringLiteral("SELECT a.app_name, a.app_num FROM g_application a ORDER BY "
                                              "upper(a.app_name)")))
        return list;
    while (q.next())
        list.append(qMakePair(q.valueInt(1), q.valueString(0)));
    return list;
}

TNumberNameList TAppSession::userNameList(bool loginOnly, bool omitLogin, int classNum, int kind) const
{
    TNumberNameList list;
    for (const TUser *u : m_users) {
        if (classNum > 0 && u->CLASS_NUM != classNum && !u->classes.contains(classNum))
            continue;
        if (kind == 1 && u->USER_ACCESS == 0)
            continue;
        list.append(qMakePair(u->USER_NUM, u->displayName(loginOnly, omitLogin)));
    }
    std::stable_sort(list.begin(), list.end(), [](const QPair<int, QString> &a, const QPair<int, QString> &b) {
        const int c = TLocaleText::compare(a.second, b.second);
        return c != 0 ? c < 0 : a.first < b.first;
    });
    return list;
}

TNumberNameList TAppSession::courseNameList(int courseType, bool excludeFlagged) const
{
    TNumberNameList list;
    if (!m_courses)
        return list;
    const int app = appNum();
    for (const TCourse *c : *m_courses) {
        if (courseType >= 0 && c->COURSE_TYPE != courseType)
            continue;
        if (c->HIDDEN && app != 0 && app != 3)
            continue;
        if (excludeFlagged && c->IS_DEPRECATED)
            continue;
        list.append(qMakePair(c->COURSE_NUM, c->COURSE_NAME));
    }
    return list;
}

TNumberNameList TAppSession::syllabusListForUser(int number) const
{
    TNumberNameList out;
    if (!m_syllabi)
        return out;
    const TValueNameList all = m_syllabi->nameList(countryCode(), 0, number, false);
    QSet<int> used;
    if (m_classes && m_currentUser) {
        QList<int> own = m_currentUser->classes;
        if (!own.contains(m_currentUser->CLASS_NUM))
            own.append(m_currentUser->CLASS_NUM);
        used = m_classes->syllabusNumsOfClasses(own);
    }
    for (const TValueName &v : all)
        if (used.isEmpty() || used.contains(v.value))
            out.append(qMakePair(v.value, v.name));
    if (out.isEmpty())
        for (const TValueName &v : all)
            out.append(qMakePair(v.value, v.name));
    return out;
}

bool TAppSession::createCourse(int kind, const QString &name, int &courseNum)
{
    m_lastResult->clear();
    courseNum = newCourseNum(*m_lastResult, m_mainDb);
    if (courseNum < 1)
        return false;
    if (!m_courses)
        m_courses.reset(new TCourseList);
    auto *c = new TCourse;
    c->isNew = true;
    c->modified = true;
    c->COURSE_NUM = courseNum;
    c->COURSE_NAME = name;
    c->COURSE_TYPE = kind;
    const int app = appNum();
    c->APP_NUM = (app == 3 || app == 4) ? 0 : app;
    if (kind != 2) {
        if (m_classes)
            for (const TClass *k : *m_classes)
                c->classes.append(k->CLASS_NUM);
        c->classesChanged = true;
        c->TARGET_PLATFORM = programSettings()->hasCloudSessionDataFlag() ? 1 : 0;
    }
    m_courses->add(c);
    return true;
}

bool TAppSession::refreshCourseEntryStats(TCourse *course)
{
    if (!course)
        return true;
    TSqlQuery q(m_mainDb);
    if (!q.exec(*m_lastResult, QStringLiteral("select %1 from G_COURSE c where COURSE_NUM = %2")
                                   .arg(courseEntryStatsColumns())
                                   .arg(course->COURSE_NUM)))
        return false;
    if (q.next()) {
        course->initialEntryCount = q.valueInt(QStringLiteral("INITIAL_ENTRY_COUNT"));
        course->totalEntryTime = q.valueInt(QStringLiteral("TOTAL_ENTRY_TIME"));
    }
    emit coursesReloaded();
    return true;
}

bool TAppSession::reloadEntryCounts()
{
    m_lastResult->clear();
    if (!m_courses)
        return true;
    TSqlQuery q(m_mainDb);
    if (!q.exec(*m_lastResult, QStringLiteral("select c.COURSE_NUM, %1 from G_COURSE c").arg(courseEntryStatsColumns())))
        return false;
    while (q.next()) {
        if (TCourse *course = m_courses->findNum(q.valueInt(QStringLiteral("COURSE_NUM")))) {
            course->initialEntryCount = q.valueInt(QStringLiteral("INITIAL_ENTRY_COUNT"));
            course->totalEntryTime = q.valueInt(QStringLiteral("TOTAL_ENTRY_TIME"));
        }
    }
    emit coursesReloaded();
    return true;
}

QString TAppSession::lastFolder() const
{
    if (!m_lastFolder.isEmpty() && QDir(m_lastFolder).exists())
        return m_lastFolder;
    return documentsFolder();
}

bool TAppSession::reloadTopics()
{
    bool ok = true;
    if (m_topicManager) {
        m_lastResult->clear();
        ok = m_topicManager->load(*m_lastResult, m_mainDb, appNum(), false);
    }
    emit topicsReloaded();
    return ok;
}

void TAppSession::topicsSaved()
{
    if (m_topicManager)
        m_topicManager->sortTopics();
    emit topicsReloaded();
}

bool TAppSession::removeTopics(int appNum, int groupNum, const QList<int> &topicNums)
{
    m_lastResult->clear();
    if (!m_topicManager
        || !m_topicManager->removeTopics(*m_lastResult, m_mainDb, appNum, groupNum, topicNums,
                                        [syllabi = m_syllabi](int topicNum) {
                                            return syllabi ? syllabi->firstSyllabusNameForTopic(topicNum) : QString();
                                        }))
        return false;
    emit topicsReloaded();
    return true;
}

bool TAppSession::moveTopic(int topicNum, int appNum, int fromGroupNum, int toGroupNum)
{
    m_lastResult->clear();
    if (!m_topicManager
        || !m_topicManager->moveTopic(*m_lastResult, m_mainDb, topicNum, appNum, fromGroupNum, toGroupNum))
        return false;
    emit topicsReloaded();
    return true;
}

bool TAppSession::newTopic(int appNum, int groupNum, int &topicNum)
{
    m_lastResult->clear();
    if (!m_topicManager || !m_topicManager->addTopic(*m_lastResult, m_mainDb, appNum, groupNum, topicNum))
        return false;
    emit topicsReloaded();
    return true;
}

bool TAppSession::swapGroups(int appNum, int groupNum, int offset)
{
    m_lastResult->clear();
    if (!m_topicManager || !m_topicManager->swapGroups(*m_lastResult, m_mainDb, appNum, groupNum, offset))
        return false;
    emit topicsReloaded();
    return true;
}

bool TAppSession::swapTopics(int appNum, int groupNum, int topicNum, int offset)
{
    m_lastResult->clear();
    if (!m_topicManager || !m_topicManager->swapTopics(*m_lastResult, m_mainDb, appNum, groupNum, topicNum, offset))
        return false;
    emit topicsReloaded();
    return true;
}
