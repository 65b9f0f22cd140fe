/*
 * Checks LTI task records against a Firebird database: loading, lookup by resource link, the kind
 * worked out from the target columns, saving, and the search for results. initTestCase() builds
 * the database once and inserts the rows that the other tests share, so a test that adds a task
 * must remove it again. An empty link given to load() reads the whole table, while a link id reads
 * just that task. Errors come back through a TTaskResult next to the boolean return value.
 */
#include <QtTest>

#include "database/sqlquery.h"
#include "tests/support/firebirdfixture.h"
#include "users/ltitask.h"

#include <QSqlQuery>

class TestLtiTasks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        QSqlQuery q(fx.database());
        // The tasks cover a course, a test beside a NULL course, a topic, and a row with no target
        // above 0. Only course-7 gets a result, and the user is inserted before the result that
        // names it.
        const char *rows[] = {
            "insert into G_LTI_TASK (LTI_RESOURCE_LINK_ID, COURSE_NUM) values ('course-7', 7)",
            "insert into G_LTI_TASK (LTI_RESOURCE_LINK_ID, COURSE_NUM, TEST_NUM) values ('test-5', NULL, 5)",
            "insert into G_LTI_TASK (LTI_RESOURCE_LINK_ID, TOPIC_NUM) values ('topic-201', 201)",
            "insert into G_LTI_TASK (LTI_RESOURCE_LINK_ID, COURSE_NUM, TEST_NUM) values ('none', -1, 0)",
            "insert into G_USER (USER_NUM, LOGIN_NAME, CLASS_NUM) values (1000000, 'ANNA', 1)",
            "insert into G_LTI_RESULT (USER_NUM, LTI_RESOURCE_LINK_ID, ATTEMPT_NUM) values (1000000, 'course-7', 1)",
        };
        // Runs in array order and stops at the first failure, with the failing statement as the
        // message.
        for (const char *sql : rows)
            QVERIFY2(q.exec(QString::fromLatin1(sql)), sql);
    }

    // Each row reads back with NULL as -1 and the kind of its first target.
    void loadReadsKinds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("courseNum");
        QTest::addColumn<int>("testNum");
        QTest::newRow("course") << "course-7" << int(TLtiTask::ltkCourse) << 7 << -1;
        QTest::newRow("null course, test 5") << "test-5" << int(TLtiTask::ltkTest) << -1 << 5;
        QTest::newRow("topic") << "topic-201" << int(TLtiTask::ltkTopic) << -1 << -1;
        // The stored values are -1 and 0, and neither counts as a target. The 0 reads back as 0,
        // so only NULL is turned into -1.
        QTest::newRow("no target above 0") << "none" << int(TLtiTask::ltkNone) << -1 << 0;
    }
    void loadReadsKinds()
    {
        QFETCH(QString, id);
        TTaskResult result;
        // The shared list is loaded again for each data row and must still hold 4 tasks, so load()
        // has to replace the old contents, not append to them.
        TLtiTaskList &list = TLtiTaskList::instance();
        QVERIFY2(list.load(result, fx.database(), QString()), qPrintable(result.text()));
        QCOMPARE(list.count(), 4);
        const TLtiTask *task = list.findByResourceLink(id);
        QVERIFY(task);
        // QTEST compares with the named column of the current row, so these columns need no
        // QFETCH.
        QTEST(task->kind(), "kind");
        QTEST(task->COURSE_NUM, "courseNum");
        QTEST(task->TEST_NUM, "testNum");
    }

    void loadOfOneLinkAndExactLookup()
    {
        TTaskResult result;
        TLtiTaskList list;
        QVERIFY(list.load(result, fx.database(), QStringLiteral("test-5")));
        QCOMPARE(list.count(), 1);
        QVERIFY(list.findByResourceLink(QStringLiteral("test-5")));
        // The lookup is case-sensitive.
        QVERIFY(!list.findByResourceLink(QStringLiteral("TEST-5")));
        QVERIFY(!list.findByResourceLink(QStringLiteral("course-7")));
    }

    void failedLoadLeavesListEmpty()
    {
        TLtiTaskList list;
        TTaskResult result;
        // The list is filled first, so finding it empty after the failed load proves that the old
        // tasks were dropped.
        QVERIFY(list.load(result, fx.database(), QString()));
        QVERIFY(!list.isEmpty());
        // A separately opened connection is closed here, because later tests still use
        // fx.database().
        QSqlDatabase closed = fx.openConnection(QStringLiteral("closed"));
        closed.close();
        QVERIFY(!list.load(result, closed, QString()));
        QVERIFY(!result.isOk());
        QVERIFY(list.isEmpty());
    }

    void setTargetClearsTheOthersAndSavesNulls()
    {
        TLtiTask task;
        task.LTI_RESOURCE_LINK_ID = QStringLiteral("new-link");
        task.setTarget(TLtiTask::ltkCourse, 3);
        // Moving the target from course 3 to lesson 9 must set COURSE_NUM back to -1, so that one
        // target is left.
        task.setTarget(TLtiTask::ltkLesson, 9);
        QCOMPARE(task.kind(), int(TLtiTask::ltkLesson));
        QCOMPARE(task.COURSE_NUM, -1);
        task.setTarget(8, 1);   // no such kind: unchanged
        QCOMPARE(task.LESSON_NUM, 9);
        task.isNew = true;
        TTaskResult result;
        TSqlQuery query(fx.database());
        QVERIFY2(task.save(result, query), qPrintable(result.text()));
        QSqlQuery q(fx.database());
        QVERIFY(q.exec(QStringLiteral("select COURSE_NUM, LESSON_NUM from G_LTI_TASK "
                                      "where LTI_RESOURCE_LINK_ID = 'new-link'")));
        QVERIFY(q.next());
        // The -1 in memory is written as NULL, the reverse of what load() does when it reads.
        QVERIFY(q.value(0).isNull());
        QCOMPARE(q.value(1).toInt(), 9);
        // Leaves the table with just the four shared tasks, the number loadReadsKinds() expects.
        QVERIFY(q.exec(QStringLiteral("delete from G_LTI_TASK where LTI_RESOURCE_LINK_ID = 'new-link'")));
    }

    void hasResultsOnlyForCoursesAndTests_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("found");
        QTest::newRow("course with an attempt") << "course-7" << true;
        QTest::newRow("test without") << "test-5" << false;
        QTest::newRow("topic never asks") << "topic-201" << false;
    }
    void hasResultsOnlyForCoursesAndTests()
    {
        QFETCH(QString, id);
        TTaskResult result;
        TLtiTaskList list;
        QVERIFY(list.load(result, fx.database(), id));
        // Starts as true, so the rows that expect false also prove that hasResults() writes its
        // answer. The return value only tells whether the question could be answered.
        bool found = true;
        QVERIFY(list.first()->hasResults(result, fx.database(), found));
        QTEST(found, "found");
    }

private:
    TFirebirdFixture fx;
};

QTEST_GUILESS_MAIN(TestLtiTasks)
#include "tst_ltitasks.moc"
