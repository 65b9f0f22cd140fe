#include <QtTest>

#include "session/appsession.h"
#include "courses/courselist.h"
#include "courses/schoolclass.h"
#include "database/sqlquery.h"
#include "drills/topicmanager.h"
#include "settings/programsettings.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/refusal.h"

#include <QSqlError>
#include <QSqlQuery>

class TestSession : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void reconnectClearsListsAndSignalsInOrder();
    void reloadWithoutForce();
    void studentLoadsOnlyOwnClasses();
    void teacherLoginWritesNoClassRow();
    void defaultUserWithoutSecurity();
    void userOfDeletedClassMovesToClassOne();
    void missingDefaultClassFails();
    void accessLevels_data();
    void accessLevels();
    void coursesLoadWithLinks();
    void userNameListFiltersAndSorts();
    void usersOfAClassFirst_data() { TConnectionFixture::addRows(); }
    void usersOfAClassFirst();
    void topicEditsAnnounceReloads();
    void refusedClassSaveIsSavedLater_data() { TConnectionFixture::addRows(); }
    void refusedClassSaveIsSavedLater();
    void refusedUsersAndClassesAreSavedLater_data() { TConnectionFixture::addRows(); }
    void refusedUsersAndClassesAreSavedLater();

private:
    void exec(const QString &sql);
    QStringList rows(const QString &sql) { return queryRows(fx.database(), sql); }
    int addUser(const QString &login, int access, int classNum, const QList<int> &classes);
    TFirebirdFixture fx;
    TConnectionFixture connections;
};

void TestSession::initTestCase()
{
    const QStringList refused{QStringLiteral("G_CLASS"), QStringLiteral("G_CLASSLEVELS"),
                              QStringLiteral("G_CLASSTOPIC"), QStringLiteral("G_CLASS_SYLLABUS"),
                              QStringLiteral("G_USER"), QStringLiteral("G_USER_CLASS")};
    QVERIFY2(fx.createFromProjectScripts(refusalDdl(refused)), qPrintable(fx.lastError()));
    QVERIFY2(connections.start(fx), qPrintable(connections.lastError()));
    connections.use(TConnectionFixture::Embedded);
    for (const char *name : {SESSION_MAIN_CONNECTION, SESSION_LOCAL_CONNECTION}) {
        QSqlDatabase db = QSqlDatabase::cloneDatabase(fx.database(), QString::fromLatin1(name));
        QVERIFY(db.open());
    }
    exec(QStringLiteral("insert into G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM) values (2, 'Brass', 15)"));
    exec(QStringLiteral("insert into G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM) values (3, 'Choir', 15)"));
    exec(QStringLiteral("insert into G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM) values (4, 'Strings', 15)"));
}

void TestSession::init()
{
    programSettings()->setAppNum(1);
    programSettings()->SECURITY_LEVEL = 0;
    exec(QStringLiteral("delete from G_USER"));
}

void TestSession::cleanup()
{
    programSettings()->SECURITY_LEVEL = 0;
    setRefusal(fx.database(), false);
    connections.use(TConnectionFixture::Embedded);
}

void TestSession::exec(const QString &sql)
{
    QSqlQuery q(fx.database());
    QVERIFY2(q.exec(sql), qPrintable(q.lastError().text() + sql));
}

int TestSession::addUser(const QString &login, int access, int classNum, const QList<int> &classes)
{
    TUser u;
    u.LOGIN_NAME = login;
    u.USER_ACCESS = access;
    u.setPassword(QStringLiteral("pw"));
    u.setClasses(classes, classNum);
    u.applications = {1};
    TTaskResult r;
    if (!u.createNew(r, fx.database()))
        qWarning() << r.text();
    return u.USER_NUM;
}

void TestSession::reconnectClearsListsAndSignalsInOrder()
{
    TAppSession session;
    session.reconnect();
    QVERIFY(session.database().isOpen());
    QVERIFY(session.localDatabase().isOpen());
    QVERIFY(session.reloadClasses(true));
    QVERIFY(!session.classes()->isEmpty());

    QStringList heard;
    connect(&session, &TAppSession::classesReloaded, this, [&] { heard << "classes"; });
    connect(&session, &TAppSession::usersReloaded, this, [&](int n) { heard << QStringLiteral("users %1").arg(n); });
    connect(&session, &TAppSession::syllabiReloaded, this, [&] { heard << "syllabi"; });
    connect(&session, &TAppSession::coursesReloaded, this, [&] { heard << "courses"; });
    session.reconnect();
    QCOMPARE(heard, QStringList({"classes", "users 0", "syllabi", "courses"}));
    QVERIFY(session.classes()->isEmpty());
}

void TestSession::reloadWithoutForce()
{
    TAppSession session;   // no connection: any query would fail
    session.courses()->add(new TCourse);
    QSignalSpy courses(&session, &TAppSession::coursesReloaded);
    QVERIFY(session.reloadCourses(false));
    QCOMPARE(courses.count(), 1);
    QVERIFY(!session.reloadCourses(true));
    QVERIFY(session.lastResult().text().contains(QLatin1String("Reading courses")));

    session.classes()->add(new TClass);
    QSignalSpy classes(&session, &TAppSession::classesReloaded);
    QVERIFY(session.reloadClasses(false));
    QCOMPARE(classes.count(), 0);
}

void TestSession::studentLoadsOnlyOwnClasses()
{
    const int num = addUser(QStringLiteral("STUDENT"), 0, 3, {2, 3});
    TAppSession session;
    session.reconnect();
    TUser u;
    u.USER_NUM = num;
    session.setCurrentUser(u, false);
    programSettings()->SECURITY_LEVEL = 2;
    QVERIFY2(session.loadInformation(10, false), qPrintable(session.lastResult().text()));
    QCOMPARE(session.currentUser()->CLASS_NUM, 3);
    QVERIFY(session.reloadClasses(true));
    QList<int> loaded;
    for (const TClass *c : *session.classes())
        loaded << c->CLASS_NUM;
    std::sort(loaded.begin(), loaded.end());
    QCOMPARE(loaded, QList<int>({2, 3}));
    QVERIFY(session.isStudentLogin());

    // a teacher gets every class
    exec(QStringLiteral("update G_USER set USER_ACCESS = 1 where USER_NUM = %1").arg(num));
    QVERIFY(session.loadInformation(10, false));
    QVERIFY(!session.isStudentLogin());
    QVERIFY(session.reloadClasses(true));
    QCOMPARE(session.classes()->count(), 4);
}

// A teacher's login reads every class: a class whose syllabus lacks its
// link gets the link, and no class row is written, at this login or the next.
void TestSession::teacherLoginWritesNoClassRow()
{
    exec(QStringLiteral("CREATE TABLE T_CLASS_WRITES (CLASS_NUM INTEGER)"));
    exec(QStringLiteral("CREATE TRIGGER T_CLASS_WRITTEN FOR G_CLASS AFTER INSERT OR UPDATE AS BEGIN "
                        "INSERT INTO T_CLASS_WRITES (CLASS_NUM) VALUES (NEW.CLASS_NUM); END"));
    exec(QStringLiteral("delete from G_CLASS_SYLLABUS where CLASS_NUM = 3"));
    const int num = addUser(QStringLiteral("TEACHER"), 1, 1, {1});
    for (int login = 0; login < 2; ++login) {
        TAppSession session;
        session.reconnect();
        TUser u;
        u.USER_NUM = num;
        session.setCurrentUser(u, false);
        programSettings()->SECURITY_LEVEL = 2;
        QVERIFY2(session.loadInformation(10, false), qPrintable(session.lastResult().text()));
        QVERIFY(session.reloadClasses(true));
        QCOMPARE(session.classes()->count(), 4);
        QVERIFY(!session.classes()->isModified());
    }
    const QStringList written = rows(QStringLiteral("SELECT CLASS_NUM FROM T_CLASS_WRITES"));
    const QStringList links = rows(QStringLiteral("SELECT SYLLABUS_NUM FROM G_CLASS_SYLLABUS WHERE CLASS_NUM = 3"));
    exec(QStringLiteral("DROP TRIGGER T_CLASS_WRITTEN"));
    exec(QStringLiteral("DROP TABLE T_CLASS_WRITES"));
    QCOMPARE(written, QStringList());
    QCOMPARE(links, QStringList{QStringLiteral("15")});
}

void TestSession::defaultUserWithoutSecurity()
{
    programSettings()->USER_SINGLE_VOICE = 1;
    programSettings()->USER_SINGLE_SHOW_CORRECT = false;
    TAppSession session;
    session.reconnect();
    QSignalSpy users(&session, &TAppSession::usersReloaded);
    QVERIFY2(session.loadInformation(10, true), qPrintable(session.lastResult().text()));
    QCOMPARE(users.count(), 1);
    QCOMPARE(users.at(0).at(0).toInt(), -1);
    const auto user = session.currentUser();
    QCOMPARE(user->USER_ACCESS, 3);
    QCOMPARE(user->CLASS_NUM, 1);
    QVERIFY(!user->SHOW_FIRST_LOGIN_SCREEN);
    QCOMPARE(user->VOICETYPE, 1);
    QVERIFY(!user->SHOW_CORRECT_FEEDBACK);
    QCOMPARE(session.currentClass()->CLASS_NUM, 1);
    QCOMPARE(session.currentSyllabusNum(), session.currentClass()->SYLLABUS_NUM);
    QVERIFY(!programSettings()->studentSession);
    programSettings()->USER_SINGLE_VOICE = 3;
    programSettings()->USER_SINGLE_SHOW_CORRECT = true;
}

void TestSession::userOfDeletedClassMovesToClassOne()
{
    exec(QStringLiteral("insert into G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM) values (9, 'Gone', 15)"));
    const int num = addUser(QStringLiteral("MOVED"), 0, 9, {9});
    exec(QStringLiteral("delete from G_CLASS where CLASS_NUM = 9"));
    TAppSession session;
    session.reconnect();
    TUser u;
    u.USER_NUM = num;
    session.setCurrentUser(u, false);
    QVERIFY2(session.loadInformation(10, false), qPrintable(session.lastResult().text()));
    QCOMPARE(session.currentUser()->CLASS_NUM, 1);
    QCOMPARE(session.currentClass()->CLASS_NUM, 1);
    QVERIFY(session.lastResult().isOk());
}

void TestSession::missingDefaultClassFails()
{
    exec(QStringLiteral("delete from G_CLASS where CLASS_NUM = 1"));
    TAppSession session;
    session.reconnect();
    const bool loaded = session.loadInformation(10, false);
    const QString text = session.lastResult().text();
    exec(QStringLiteral("insert into G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM, CAN_DELETE) values "
                        "(1, 'Default Class', 15, 0)"));
    exec(QStringLiteral("insert into G_CLASS_SYLLABUS (CLASS_NUM, SYLLABUS_NUM) values (1, 15)"));
    QVERIFY(!loaded);
    QVERIFY2(text.contains(QLatin1String("Unable to read default class details.")), qPrintable(text));
}

void TestSession::accessLevels_data()
{
    QTest::addColumn<int>("security");
    QTest::addColumn<int>("access");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("no security, student") << 0 << 0 << 2 << true;
    QTest::newRow("level 1, student") << 1 << 0 << 2 << true;
    QTest::newRow("login, student") << 2 << 0 << 1 << false;
    QTest::newRow("login, teacher, admin level") << 2 << 1 << 2 << false;
    QTest::newRow("login, administrator") << 2 << 2 << 2 << true;
    QTest::newRow("automatic login, teacher") << 3 << 1 << 2 << true;
    QTest::newRow("automatic login, student") << 3 << 0 << 2 << true;
    QTest::newRow("automatic login, student, teacher level") << 3 << 0 << 1 << true;
}

void TestSession::accessLevels()
{
    QFETCH(int, security);
    QFETCH(int, access);
    QFETCH(int, level);
    QFETCH(bool, allowed);
    programSettings()->SECURITY_LEVEL = security;
    TAppSession session;
    TUser u;
    u.USER_NUM = 5;
    u.USER_ACCESS = access;
    session.setCurrentUser(u, false);
    QCOMPARE(session.hasAccessLevel(level), allowed);
}

void TestSession::coursesLoadWithLinks()
{
    exec(QStringLiteral("delete from G_COURSE"));
    exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_NAME, COURSE_TYPE, APP_NUM) values "
                        "(1000001, 'Intervals', 0, 1)"));
    exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_NAME, COURSE_TYPE, APP_NUM) values "
                        "(1000002, 'Other program', 0, 2)"));
    exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_NAME, COURSE_TYPE, APP_NUM) values "
                        "(950000, 'Reserved', 0, 1)"));
    exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_NAME, COURSE_TYPE, APP_NUM) values "
                        "(1000003, 'Elsewhere', 1, 1)"));
    exec(QStringLiteral("insert into G_COURSE_COUNTRY values (1000003, 'ZZ')"));
    exec(QStringLiteral("insert into G_COURSE_CLASS values (1000001, 3)"));
    exec(QStringLiteral("insert into G_COURSE_CLASS values (1000001, 2)"));
    exec(QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, TIME_LIMIT_SECS) values (1000001, 1, 30)"));
    exec(QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, TIME_LIMIT_SECS) values (1000001, 2, 45)"));
    exec(QStringLiteral("insert into G_COURSE_TIMESLOT (COURSE_NUM, TIMESLOT_SEQ, TIMESLOT_TYPE, DAY_OF_WEEK) "
                        "values (1000001, 1, 2, 3)"));
    TAppSession session;
    session.reconnect();
    QVERIFY2(session.reloadCourses(true), qPrintable(session.lastResult().text()));
    // every course of the program; the country restriction is the lists' filter
    QCOMPARE(session.courses()->count(), 2);
    QVERIFY(!session.courses()->findNum(1000002) && !session.courses()->findNum(950000));
    const TCourse *c = session.courses()->findNum(1000001);
    QVERIFY(c);
    QCOMPARE(c->COURSE_NAME, QStringLiteral("Intervals"));
    QCOMPARE(c->classes, QList<int>({2, 3}));
    QCOMPARE(c->initialEntryCount, 2);
    QCOMPARE(c->totalEntryTime, 75);
    QCOMPARE(c->timeslots.size(), 1);
    QCOMPARE(c->timeslots.at(0).DAY_OF_WEEK, 3);

    int num = 0;
    QVERIFY(session.createCourse(0, QStringLiteral("New"), num));
    QVERIFY(num >= 1000000);
    QCOMPARE(session.courses()->count(), 3);
}

void TestSession::userNameListFiltersAndSorts()
{
    addUser(QStringLiteral("zed"), 0, 2, {2});
    addUser(QStringLiteral("amy"), 1, 3, {3, 2});
    addUser(QStringLiteral("bob"), 0, 4, {4});
    TAppSession session;
    session.reconnect();
    QVERIFY(session.reloadUsers(true, 0));
    auto names = [](const TNumberNameList &list) {
        QStringList out;
        for (const auto &p : list)
            out << p.second.toUpper();
        return out;
    };
    QCOMPARE(names(session.userNameList(true, false, 2, 0)), QStringList({"AMY", "ZED"}));
    QCOMPARE(names(session.userNameList(true, false, 0, 1)), QStringList({"AMY"}));
    QCOMPARE(session.userNameList(true, false, 0, 0).size(), 3);
}

// Each topic edit reaches the manager on the main connection and announces
// itself only when it succeeded.
void TestSession::usersOfAClassFirst()
{
    const int zed = addUser(QStringLiteral("zed"), 0, 2, {2});
    const int amy = addUser(QStringLiteral("amy"), 1, 3, {3});
    const int bob = addUser(QStringLiteral("bob"), 0, 4, {4, 2});
    const int cyd = addUser(QStringLiteral("cyd"), 0, 4, {4});
    exec(QStringLiteral("insert into G_USER_APP (USER_NUM, APP_NUM) select USER_NUM, 1 from G_USER"));
    TAppSession session;
    session.reconnect();
    session.mainDatabase() = connections.useFetched();
    auto cached = [&session] {
        QList<int> nums;
        for (const TUser *u : session.users())
            nums << u->USER_NUM;
        std::sort(nums.begin(), nums.end());
        return nums;
    };
    // the teacher of another class alone: the students not read still count
    QVERIFY2(session.loadUsersOfClass(3), qPrintable(session.lastResult().text()));
    QCOMPARE(cached(), QList<int>({amy}));
    QVERIFY(!session.allUsersRead());
    QVERIFY(session.hasStudentFor(1));
    QVERIFY(!session.hasStudentFor(2));
    QVERIFY(session.loadUsersOfClass(2));
    QCOMPARE(cached(), QList<int>({zed, amy, bob}));
    QCOMPARE(session.users().findNum(bob)->classes, QList<int>({2, 4}));
    QCOMPARE(session.userNameList(true, false, 2, 0).size(), 2);

    // read again: the classes read before and the teachers, as stored
    session.users().findNum(zed)->FIRST_NAME = QStringLiteral("Changed");
    session.users().findNum(zed)->modified = true;
    QSignalSpy reloaded(&session, &TAppSession::usersReloaded);
    QVERIFY(session.rereadUsers(7));
    QCOMPARE(cached(), QList<int>({zed, amy, bob}));
    QVERIFY(!session.users().isModified());
    QCOMPARE(reloaded.count(), 1);
    QCOMPARE(reloaded.at(0).at(0).toInt(), 7);

    // every user read without force keeps a pending change of a cached one
    session.users().findNum(zed)->FIRST_NAME = QStringLiteral("Changed");
    session.users().findNum(zed)->modified = true;
    QVERIFY(session.reloadUsers(false, 0));
    QVERIFY(session.allUsersRead());
    QCOMPARE(cached(), QList<int>({zed, amy, bob, cyd}));
    QCOMPARE(session.users().findNum(zed)->FIRST_NAME, QStringLiteral("Changed"));
    QVERIFY(session.loadUsersOfClass(4));
    QCOMPARE(reloaded.count(), 2);
}

void TestSession::topicEditsAnnounceReloads()
{
    exec(QStringLiteral("insert into G_GROUPS (APP_NUM, GROUP_NUM, GROUP_NAME, GROUP_NAME_FORMATTED, CUSTOM_GROUP, "
                        "GROUP_INDEX) values (1, 30, 'Own', 'Own', 1, 30)"));
    exec(QStringLiteral("insert into G_GROUPS (APP_NUM, GROUP_NUM, GROUP_NAME, GROUP_NAME_FORMATTED, CUSTOM_GROUP, "
                        "GROUP_INDEX) values (1, 31, 'Other', 'Other', 1, 31)"));
    TAppSession session;
    session.reconnect();
    QSignalSpy reloaded(&session, &TAppSession::topicsReloaded);
    QVERIFY2(session.reloadTopics(), qPrintable(session.lastResult().text()));
    QCOMPARE(reloaded.count(), 1);

    int first = 0, second = 0;
    QVERIFY2(session.newTopic(1, 30, first), qPrintable(session.lastResult().text()));
    QVERIFY2(session.newTopic(1, 30, second), qPrintable(session.lastResult().text()));
    QVERIFY2(session.swapTopics(1, 30, first, 1), qPrintable(session.lastResult().text()));
    QVERIFY2(session.swapGroups(1, 30, 1), qPrintable(session.lastResult().text()));
    QVERIFY2(session.moveTopic(first, 1, 30, 31), qPrintable(session.lastResult().text()));
    QCOMPARE(reloaded.count(), 6);
    auto value = [this](const QString &sql) {
        QSqlQuery q(fx.database());
        return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
    };
    QCOMPARE(value(QStringLiteral("select GROUP_NUM from G_TOPIC_GROUPS where TOPIC_NUM = %1").arg(first)), 31);
    QCOMPARE(value(QStringLiteral("select GROUP_INDEX from G_GROUPS where APP_NUM = 1 and GROUP_NUM = 30")), 31);
    QVERIFY2(session.removeTopics(1, 31, {first}), qPrintable(session.lastResult().text()));
    QCOMPARE(value(QStringLiteral("select count(*) from G_TOPICS where TOPIC_NUM = %1").arg(first)), 0);
    QCOMPARE(reloaded.count(), 7);

    // Refusals: no announcement, the reason in lastResult.
    QVERIFY(!session.removeTopics(1, 1, {201}));
    QCOMPARE(session.lastResult().message(),
             QStringLiteral("Internal error: Attempt to delete static topic number 201."));
    exec(QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) "
                        "values (2000001, 15, %1, 1, 'Own level')")
             .arg(second));
    QVERIFY2(session.reloadSyllabi(true), qPrintable(session.lastResult().text()));
    QVERIFY(!session.removeTopics(1, 30, {second}));
    QCOMPARE(session.lastResult().message(),
             QStringLiteral("Internal error: Attempt to delete topic '< New Topic >' used by syllabus 'Complete Syllabus'."));
    QVERIFY(!session.swapGroups(1, 30, 1));   // now the last group
    QCOMPARE(reloaded.count(), 7);
    QVERIFY2(session.swapTopics(1, 30, second, 0) == false, "an offset of 0 has no neighbour");
    QCOMPARE(reloaded.count(), 7);

    // After a rename the manager sorts its lists again.
    session.topicManager()->findTopic(second)->topicName = QStringLiteral("AAA own");
    session.topicsSaved();
    QCOMPARE(session.topicManager()->allTopics.first()->topicNum, second);
    QCOMPARE(reloaded.count(), 8);
    exec(QStringLiteral("delete from G_LEVEL where LEVEL_DEF_NUM = 2000001"));
}

void TestSession::refusedClassSaveIsSavedLater()
{
    // A refused save (on the cloud it arrives with the commit) keeps the class,
    // its levels, topics and syllabus links pending for the next save.
    const QStringList level = rows(QStringLiteral("select first 1 LEVEL_DEF_NUM, TOPIC_NUM, SYLLABUS_NUM from G_LEVEL "
                                                  "where SYLLABUS_NUM = 15 order by LEVEL_DEF_NUM"));
    QCOMPARE(level.size(), 1);
    const QStringList parts = level.first().split(QLatin1Char('|'));
    const int levelNum = parts.at(0).toInt(), topicNum = parts.at(1).toInt();
    TAppSession session;
    session.reconnect();
    TUser teacher;
    teacher.USER_ACCESS = 3;
    session.setCurrentUser(teacher, false);
    session.mainDatabase() = connections.useFetched();
    QVERIFY2(session.reloadClasses(true), qPrintable(session.lastResult().text()));
    TClass *brass = session.classes()->findNum(2);
    QVERIFY(brass);
    brass->CLASS_NAME = QStringLiteral("Brass band");
    brass->modified = true;
    brass->setMinimumLevel(topicNum, 15, levelNum);
    brass->setTopicActive(topicNum, false);
    QVERIFY(setRefusal(fx.database(), true));
    QVERIFY(!session.saveClasses());
    QVERIFY2(session.lastResult().text().contains(QLatin1String("save refused")),
             qPrintable(session.lastResult().text()));
    QVERIFY(!session.saveClasses());
    QCOMPARE(rows(QStringLiteral("select CLASS_NAME from G_CLASS where CLASS_NUM = 2")), QStringList() << "Brass");

    QVERIFY(setRefusal(fx.database(), false));
    QVERIFY2(session.saveClasses(), qPrintable(session.lastResult().text()));
    QVERIFY(!session.classes()->isModified());
    QCOMPARE(rows(QStringLiteral("select CLASS_NAME from G_CLASS where CLASS_NUM = 2")), QStringList() << "Brass band");
    QCOMPARE(rows(QStringLiteral("select LEVEL_DEF_NUM from G_CLASSLEVELS where CLASS_NUM = 2")),
             QStringList() << QString::number(levelNum));
    QCOMPARE(rows(QStringLiteral("select TOPIC_ACTIVE from G_CLASSTOPIC where CLASS_NUM = 2 and TOPIC_NUM = %1")
                      .arg(topicNum)),
             QStringList() << "0");
    exec(QStringLiteral("update G_CLASS set CLASS_NAME = 'Brass' where CLASS_NUM = 2"));
    exec(QStringLiteral("delete from G_CLASSLEVELS where CLASS_NUM = 2"));
    exec(QStringLiteral("delete from G_CLASSTOPIC where CLASS_NUM = 2"));
}

void TestSession::refusedUsersAndClassesAreSavedLater()
{
    // Deleting a class moves its users to their other classes in the same
    // save; refused, the class (still flagged) and the users' new links stay
    // pending together and the next save writes both.
    exec(QStringLiteral("delete from G_CLASS where CLASS_NUM = 8"));
    exec(QStringLiteral("insert into G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM) values (8, 'Winds', 15)"));
    const int num = addUser(QStringLiteral("WIND"), 0, 8, {2, 8});
    TAppSession session;
    session.reconnect();
    TUser teacher;
    teacher.USER_ACCESS = 3;
    session.setCurrentUser(teacher, false);
    session.mainDatabase() = connections.useFetched();
    QVERIFY2(session.reloadClasses(true) && session.reloadUsers(true, 0), qPrintable(session.lastResult().text()));
    TClass *winds = session.classes()->findNum(8);
    QVERIFY(winds);
    winds->deleted = true;
    session.users().removeClass(8);
    QVERIFY(setRefusal(fx.database(), true));
    QVERIFY(!session.saveUsersAndClasses());
    QCOMPARE(session.classes()->findNum(8), winds);
    QVERIFY(winds->deleted);
    const TUser *user = session.users().findNum(num);
    QVERIFY(user && user->classesChanged && user->modified);
    QCOMPARE(user->classes, QList<int>({2}));
    QVERIFY(!session.saveUsersAndClasses());
    QCOMPARE(rows(QStringLiteral("select CLASS_NUM from G_USER_CLASS where USER_NUM = %1 order by 1").arg(num)),
             (QStringList{"2", "8"}));

    QVERIFY(setRefusal(fx.database(), false));
    QVERIFY2(session.saveUsersAndClasses(), qPrintable(session.lastResult().text()));
    QVERIFY(!session.classes()->findNum(8));
    QCOMPARE(rows(QStringLiteral("select count(*) from G_CLASS where CLASS_NUM = 8")), QStringList() << "0");
    QCOMPARE(rows(QStringLiteral("select CLASS_NUM from G_USER_CLASS where USER_NUM = %1").arg(num)),
             QStringList() << "2");
    QCOMPARE(rows(QStringLiteral("select CLASS_NUM from G_USER where USER_NUM = %1").arg(num)), QStringList() << "2");
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
