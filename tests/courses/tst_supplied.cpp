/*
 * Checks the stock courses and the stock test of class 1 in a Firebird database built from the
 * project's scripts. initTestCase creates that database once, and both tests then read it through
 * the same connection. The first test loads the list without naming a user and inspects every
 * stock record with its entries, while the second adds a student to class 1 and loads courses and
 * tests separately, as that student gets them.
 */
#include <QtTest>
#include <QSqlError>
#include <QSqlQuery>

#include "core/utilities.h"
#include "courses/courselist.h"
#include "database/sqlquery.h"
#include "tests/support/firebirdfixture.h"

// The courses and the test supplied for the default class.
class TestSupplied : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void coursesAndTestAreValid();
    void studentOfDefaultClassSeesThemAll();

private:
    TFirebirdFixture fx;
    QSqlDatabase db;
};

void TestSupplied::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
    db = fx.database();
}

void TestSupplied::coursesAndTestAreValid()
{
    TTaskResult r;
    TCourseList list;
    QVERIFY2(list.reload(r, db, 1, "GB"), qPrintable(r.text()));
    int courses = 0, tests = 0;
    for (TCourse *c : list) {
        // Records outside the stock numbers are passed over, so they are neither validated nor
        // counted in the totals at the end.
        if (!isStockRecordNum(c->COURSE_NUM))
            continue;
        const QString name = c->COURSE_NAME;
        QVERIFY2(c->validationError(db).isEmpty(), qPrintable(name + ": " + c->validationError(db)));
        QVERIFY(!c->CAN_DELETE);
        QVERIFY(c->classes.isEmpty()); // links are read by loadClassLinks
        if (c->COURSE_TYPE == TCourse::ckLesson)
            continue; // the topics' lessons, checked with the lesson pages
        TSqlQuery q(db);
        QVERIFY2(c->loadEntries(r, q), qPrintable(r.text()));
        QVERIFY2(c->entries.size() >= 5 && c->entries.size() <= 8, qPrintable(name));
        // Holds the highest level sequence number met so far for each topic of this course. A
        // topic not yet met reads as 0, so its first level needs a sequence number of at least 1.
        QMap<int, int> lastLevelOfTopic;
        for (TCourseEntry *e : c->entries) {
            QVERIFY2(e->validationError(db, true).isEmpty(), qPrintable(name + ": " + e->validationError(db, true)));
            if (const TCourseEntryDrill *d = e->drill()) {
                QCOMPARE(d->syllabusNum, 15);
                // queryRows joins the columns of a row with '|', so a row reads like
                // "Intervals|3": section 0 is the topic name and section 1 the level's sequence
                // number.
                const QStringList topic = queryRows(db, QStringLiteral("select t.TOPIC_NAME, l.LEVEL_SEQ_NUM from "
                                                                       "G_LEVEL l join G_TOPICS t on t.TOPIC_NUM = "
                                                                       "l.TOPIC_NUM where l.LEVEL_DEF_NUM = %1")
                                                            .arg(d->LEVEL_DEF_NUM));
                // This must come before the at(0) calls, because a failed QCOMPARE leaves the test
                // and at(0) needs a row.
                QCOMPARE(topic.size(), 1);
                QVERIFY2(e->title.startsWith(topic.at(0).section('|', 0, 0)), qPrintable(e->title));
                QCOMPARE(d->QUESTIONS, 10);
                QVERIFY(d->MARKS_PER_QUESTION == 1 || d->MARKS_PER_QUESTION == 2);
                if (c->COURSE_TYPE == TCourse::ckCourse) {
                    const int seq = topic.at(0).section('|', 1).toInt();
                    // Within a course the levels of one topic must strictly rise: 1, 2, 4 passes,
                    // while 1, 2, 2 fails on the third drill.
                    QVERIFY2(seq > lastLevelOfTopic.value(d->topicNum), qPrintable(e->title));
                    lastLevelOfTopic[d->topicNum] = seq;
                    QVERIFY(d->USE_ASSESSMENT_PERCENTAGES);
                    QCOMPARE(d->PERC_FORWARD, 80);
                    QCOMPARE(d->PERC_BACKWARD, 50);
                    QVERIFY(d->PERC_B_REPEAT);
                }
            }
        }
        if (c->COURSE_TYPE == TCourse::ckCourse) {
            ++courses;
            QCOMPARE(c->entries.first()->ENTRY_TYPE, int(TCourseEntry::ekDisplay));
            QCOMPARE(c->entries.last()->ENTRY_TYPE, int(TCourseEntry::ekDisplay));
        } else {
            ++tests;
            // The limit is in seconds: 1200 / 60 gives the 20 minutes expected from timeLimitText
            // below.
            QCOMPARE(c->TIME_LIMIT, 1200);
            QVERIFY(c->TIME_LIMIT >= c->entries.totalTimeLimit());
            // Together with the general range of 5 to 8 entries above, this leaves 5 or 6 entries
            // for a test.
            QVERIFY(c->entries.size() >= 4 && c->entries.size() <= 6);
            QCOMPARE(c->RETAKE, 2);
            QCOMPARE(c->SCORE_DISPLAY, 1);
            QCOMPARE(c->WARNING_TIME_SECS, 120);
            QCOMPARE(c->TIMER_ALERT_TYPE, 3);
            for (TCourseEntry *e : c->entries)
                QVERIFY(e->TIME_LIMIT_SECS > 0);
            QCOMPARE(c->timeLimitText(), QStringLiteral("Whole test 20 minutes"));
        }
    }
    QCOMPARE(courses, 3);
    QCOMPARE(tests, 1);
}

void TestSupplied::studentOfDefaultClassSeesThemAll()
{
    QSqlQuery q(db);
    // The student exists only as these two rows; the second puts the student in class 1, whose
    // records are then loaded.
    QVERIFY(q.exec("insert into G_USER (USER_NUM, LOGIN_NAME) values (1000001, 'student')"));
    QVERIFY(q.exec("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (1000001, 1)"));
    TTaskResult r;
    TCourseList courses, tests;
    // The two loads differ only in the last argument: 0 brings the three courses, 1 the single
    // test.
    QVERIFY2(courses.reload(r, db, 1, "GB", 0, 1000001, 0), qPrintable(r.text()));
    QVERIFY2(tests.reload(r, db, 1, "GB", 0, 1000001, 1), qPrintable(r.text()));
    QCOMPARE(courses.size(), 3);
    QCOMPARE(tests.size(), 1);
    // in the order a student takes them
    QVERIFY(courses.at(0)->COURSE_NAME.endsWith("Intervals"));
    QVERIFY(courses.at(1)->COURSE_NAME.endsWith("Pitch Comparison"));
    QVERIFY(courses.at(2)->COURSE_NAME.endsWith("Chords"));
    QCOMPARE(courses.at(0)->nameWithoutGroup(), QStringLiteral("Intervals"));
    // The count is asked for without calling loadEntries first, unlike in the test above.
    QCOMPARE(courses.at(0)->entryCount(), 7);
    for (const TCourse *c : courses)
        QVERIFY(c->timeslots.isAvailableNow());
}

QTEST_MAIN(TestSupplied)
#include "tst_supplied.moc"
