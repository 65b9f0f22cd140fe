// A school's course exported from one database and imported through the
// stand-in cloud service, whose driver sends a transaction's writes at commit.

#include "tests/database/tst_cloudfixture.h"

#include "database/cloudconnections.h"
#include "database/clouddriver.h"
#include "database/sqlquery.h"
#include "drills/topicmanager.h"
#include "exchange/xmlexport.h"
#include "exchange/xmlimport.h"
#include "widgets/forms.h"

#include <QSqlError>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// Two databases take part: source is filled and exported, and the one in school sits behind the
// HTTP server and receives the import. The results are read from the school database directly and
// not over the cloud connection, so they show what really arrived there.
class TestExchangeCloud : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void courseRoundTripOnCloud();

private:
    // Gives -1 both for a failed query and for one without rows, so a count of 0 stays distinct
    // from an error.
    static int scalar(const QSqlDatabase &db, const QString &sql)
    {
        TSqlQuery query(db);
        TTaskResult result;
        if (!query.exec(result, sql) || !query.next())
            return -1;
        return query.valueInt(0);
    }
    // The error text goes to the test log, because QVERIFY on the result would show only the
    // expression.
    static bool exec(const QSqlDatabase &db, const QString &sql)
    {
        TSqlQuery query(db);
        TTaskResult result;
        const bool ok = query.exec(result, sql);
        if (!ok)
            qWarning("%s", qPrintable(result.text()));
        return ok;
    }

    TCloudTestSchool school;
    TTestCloudUi ui;
    std::unique_ptr<TCloudServerThread> http;
    TFirebirdFixture source;
    QTemporaryDir dir;
};

void TestExchangeCloud::initTestCase()
{
    // The school has to exist before its configuration is handed to the server thread, and the
    // server has to run before the test asks for its URL.
    QVERIFY2(school.create(), qPrintable(school.fx.lastError() + school.error));
    http.reset(new TCloudServerThread(school.config(false)));
    QString error;
    QVERIFY2(http->start(&error), qPrintable(error));
    ICloudUi::install(&ui);
    QVERIFY2(source.createFromProjectScripts(), qPrintable(source.lastError()));
    // The hook answers message boxes in place of a person, so the run does not wait for input.
    // Only the question about the default class gets Yes.
    setMessageBoxHook([](const TMessageBoxRecord &r) {
        return r.title == QLatin1String("Assign Default Class") ? QMessageBox::Yes : QMessageBox::No;
    });
}

// Takes down in reverse: the hook and the pointer to ui are withdrawn first, then the server ends
// while the school it works on still exists.
void TestExchangeCloud::cleanupTestCase()
{
    setMessageBoxHook(TMessageBoxHook());
    ICloudUi::install(nullptr);
    http.reset();
}

void TestExchangeCloud::courseRoundTripOnCloud()
{
    const QSqlDatabase db = source.database();
    QVERIFY(exec(db, QStringLiteral("insert into C_SCALE (SCALE_NUM, SCALE_NAME, NOTES_MP) values (1000005, 'Cloud Mode', 'C D E')")));
    QVERIFY(exec(db, QStringLiteral("insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, DRILL_OPTIONS_NUM) values (1900001, 'Cloud Syllabus', 1)")));
    // The level that gets an L_SCALE row needs a topic linked to that table, so its number is
    // looked up in the database.
    const int topic = scalar(db, QStringLiteral("select first 1 TOPIC_NUM from G_TOPIC_LINK where LINK_TABLE_NAME = 'L_SCALE'"));
    // i = 0 gives level 1900100 with sequence 1 and 'Step 1', i = 1 gives 1900101 with 2 and 'Step
    // 2'; %3 fills two places.
    for (int i = 0; i < 2; ++i)
        QVERIFY(exec(db, QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) "
                                        "values (%1, 1900001, %2, %3, 'Step %3')").arg(1900100 + i).arg(topic).arg(i + 1)));
    // Only the first level gets a scale, which is why the join on L_SCALE further down expects one
    // row.
    QVERIFY(exec(db, QStringLiteral("insert into L_SCALE (LEVEL_DEF_NUM, SCALE_NUM) values (1900100, 1000005)")));
    // This is the test that the first entry of course 1900021 names in TEST_NUM, so it is inserted
    // before that entry.
    QVERIFY(exec(db, QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) values (1900020, 1, 1, 'Cloud Test')")));
    QVERIFY(exec(db, QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) values (1900020, 1, 0, 'A')")));
    QVERIFY(exec(db, QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, LEVEL_DEF_NUM) values (1900020, 1, 1900100)")));
    QVERIFY(exec(db, QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) values (1900021, 0, 1, 'Cloud Course')")));
    QVERIFY(exec(db, QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, TEST_NUM) values (1900021, 1, 2, 'T', 1900020)")));
    QVERIFY(exec(db, QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) values (1900021, 2, 0, 'B')")));
    // The course drills the second level and its test the first, so the two reach different levels
    // of the same syllabus.
    QVERIFY(exec(db, QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, LEVEL_DEF_NUM) values (1900021, 2, 1900101)")));
    QSharedPointer<TTopicManager> topics(new TTopicManager);
    TTaskResult result;
    QVERIFY(topics->load(result, db, 0, false));
    const QString path = dir.filePath(QStringLiteral("cloud.xml"));
    // Only course 1900021 is named. Its test, syllabus and scale have to come along because it
    // refers to them, directly or through the test. An empty text means success, and QCOMPARE
    // prints the message otherwise.
    QCOMPARE(exportCourse(db, 1900021, path, topics, nullptr), QString());

    QSqlDatabase cloud = TCloudConnections::addCloudConnection(QStringLiteral("exchangecloud"), QStringLiteral("DEMO"),
                                                               QStringLiteral("anna"), QStringLiteral("Secret1!"), 1, false,
                                                               http->url());
    QVERIFY2(cloud.open(), qPrintable(cloud.lastError().text()));
    // Starts outside the expected range, so an import that reports success without setting the
    // number fails the check below.
    int number = -1;
    QCOMPARE(importCourse(cloud, path, number, nullptr), QString());
    QVERIFY(number >= 1000000);

    const QSqlDatabase school_db = school.fx.database();
    // The imported rows are found by name, because the import may give them other numbers than
    // they had in the source.
    const int scale = scalar(school_db, QStringLiteral("select SCALE_NUM from C_SCALE where SCALE_NAME = 'Cloud Mode'"));
    const int syllabus = scalar(school_db, QStringLiteral("select SYLLABUS_NUM from G_SYLLABUS where SYLLABUS_NAME = 'Cloud Syllabus'"));
    const int test = scalar(school_db, QStringLiteral("select COURSE_NUM from G_COURSE where COURSE_NAME = 'Cloud Test'"));
    // Also rules out the -1 of scalar(); without this, a missing test and a missing entry would
    // compare as equal below.
    QVERIFY(scale >= 1000000 && syllabus >= 1000000 && test >= 1000000);
    // Both levels must arrive, although the course itself drills only one of them.
    QCOMPARE(scalar(school_db, QStringLiteral("select count(*) from G_LEVEL where SYLLABUS_NUM = %1").arg(syllabus)), 2);
    // The row counts only if its level belongs to the new syllabus and its scale is the new one,
    // so both references must have been carried over together.
    QCOMPARE(scalar(school_db, QStringLiteral("select count(*) from L_SCALE ls join G_LEVEL lev on lev.LEVEL_DEF_NUM = ls.LEVEL_DEF_NUM "
                                              "where lev.SYLLABUS_NUM = %1 and ls.SCALE_NUM = %2").arg(syllabus).arg(scale)), 1);
    // The entry must point to the test as numbered in the school database.
    QCOMPARE(scalar(school_db, QStringLiteral("select TEST_NUM from G_COURSE_ENTRY where COURSE_NUM = %1 and ENTRY_NUM = 1").arg(number)), test);
    QCOMPARE(scalar(school_db, QStringLiteral("select count(*) from G_COURSE_ENTRY_DRILL ced join G_LEVEL lev on lev.LEVEL_DEF_NUM = "
                                              "ced.LEVEL_DEF_NUM where ced.COURSE_NUM = %1 and lev.SYLLABUS_NUM = %2").arg(number).arg(syllabus)), 1);
    // One row each for the course and its test adds up to 2.
    QCOMPARE(scalar(school_db, QStringLiteral("select count(*) from G_COURSE_CLASS where COURSE_NUM in (%1, %2) and CLASS_NUM = 1").arg(number).arg(test)), 2);
}

QTEST_MAIN(TestExchangeCloud)
#include "tst_exchangecloud.moc"
