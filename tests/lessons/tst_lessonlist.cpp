/*
 * Checks loading, ordering, hidden filtering and name expansion of the lesson list against a
 * Firebird database built from three schema scripts. initTestCase() creates the database and
 * inserts four lessons once; after that the tests only read, each loading a list of its own, so
 * they do not depend on the order they run in. The expected counts and positions all follow from
 * those four rows, so another insert here changes several tests.
 */
#include "lessons/lessonlist.h"
#include "tests/support/firebirdfixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// The lesson list on a database of the lesson scripts.
class TestLessonList : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

    // A failing QVERIFY2 returns from this helper only: the failure is recorded, but the caller
    // goes on with its next statement.
    void exec(const QString &sql)
    {
        QSqlQuery q(fx.database());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }

private slots:
    void initTestCase()
    {
        const QString sql = QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/");
        QVERIFY2(fx.createFromScripts({sql + "schema/000_core.sql", sql + "schema/100_users.sql",
                                       sql + "schema/820_lessons.sql"}),
                 qPrintable(fx.lastError()));
        // Numbers and names run against each other: 'b' has number 1 and 'A' has number 2, so a
        // list left in number order would show at once.
        exec("INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME, HIDDEN) "
             "VALUES (1, 'b', 'second', 'b.html', 0)");
        exec("INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME, HIDDEN) "
             "VALUES (2, 'A', 'first', 'a.html', 0)");
        exec("INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME, HIDDEN) "
             "VALUES (3, 'Hidden page', NULL, 'h.html', 1)");
        exec("INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME, HIDDEN) "
             "VALUES (4, 'The [[duration=4]] beat', NULL, 'q.html', 0)");
    }

    void loadsInNameOrder()
    {
        TLessonList list;
        QVERIFY(list.load(fx.database()));
        QCOMPARE(list.count(), 4);
        // Sorted by number, 'b' would stand here; 'A' in front proves the order comes from the
        // name.
        QCOMPARE(list.at(0)->name, QStringLiteral("A"));
        QCOMPARE(list.at(1)->name, QStringLiteral("b"));
        QCOMPARE(list.at(0)->fileName, QStringLiteral("a.html"));
        QCOMPARE(list.at(0)->description, QStringLiteral("first"));
    }

    void hiddenLessons()
    {
        TLessonList list;
        QVERIFY(list.load(fx.database()));
        QVERIFY(list.findByNum(3));
        QVERIFY(list.findByNum(3)->hidden);
        QVERIFY(!list.findByNum(99));
        // Reduces the name list to its lesson numbers, so the checks below do not depend on names
        // or order.
        auto numbers = [](const TValueNameList &names) {
            QList<int> n;
            for (const TValueName &v : names)
                n.append(v.value);
            return n;
        };
        QVERIFY(!numbers(list.valueNames(0, false)).contains(3));
        QVERIFY(numbers(list.valueNames(0, true)).contains(3));
        // Three visible lessons plus hidden lesson 3 make four.
        QCOMPARE(list.valueNames(0, true).size(), 4);
    }

    void durationTagsFollowTerminology()
    {
        TLessonList list;
        QVERIFY(list.load(fx.database()));
        const TLesson *lesson = list.findByNum(4);
        QVERIFY(lesson);
        // Lesson 4 is stored as 'The [[duration=4]] beat'. Both terminologies must replace the
        // tag, and with different words, so the two results differ.
        QVERIFY(!lesson->displayName(0).contains(QLatin1String("[[")));
        QVERIFY(!lesson->displayName(1).contains(QLatin1String("[[")));
        QVERIFY(lesson->displayName(0) != lesson->displayName(1));
    }

    void failingQueryGivesEmptyList()
    {
        TLessonList list;
        QVERIFY(list.load(fx.database()));
        // A default constructed QSqlDatabase is not valid, so the query cannot run. The list held
        // four lessons from the load before and must drop them, not keep stale rows.
        QSqlDatabase closed;
        QVERIFY(!list.load(closed));
        QCOMPARE(list.count(), 0);
    }
};

QTEST_MAIN(TestLessonList)
#include "tst_lessonlist.moc"
