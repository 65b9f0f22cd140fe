// Export of courses, tests and syllabuses into exchange files, on the
// program's own database.

#include "database/sqlquery.h"
#include "drills/topicmanager.h"
#include "exchange/exchangefile.h"
#include "exchange/xmlexport.h"
#include "tests/support/firebirdfixture.h"
#include "widgets/progress.h"

#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

// Everything runs on one database that initTestCase() fills: besides the supplied syllabus 15 and
// course 710001 it gets the school's own syllabus 1000001, scale 1000005, test 1000020 and course
// 1000021. A case exports one item and looks at the XML tree, the error text or the file on disk.
// The cases share these rows, so one that adds a row must take it out again.
class TestXmlExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void stockSyllabusWritesItsLevelTables();
    void courseWritesStockSyllabusWithoutLevelTables();
    void ownScaleWrittenOnceBeforeEverything();
    void ownLibraryQuestionStops();
    void cancelStopsBeforeTheFile();
    void missingItemKeepsOldFile_data();
    void missingItemKeepsOldFile();
    void savedFileReadsBack();

private:
    void exec(const QString &sql);
    int scalar(const QString &sql);
    QStringList topNodes(const QDomDocument &doc) const;
    QStringList childNames(const QDomElement &element) const;

    TFirebirdFixture fixture;
    QSqlDatabase db;
    QSharedPointer<TTopicManager> topics;
    QTemporaryDir dir;
    // The two levels of the school syllabus that link scale 1000005: the first is drilled by the
    // test, the last by the course.
    QList<int> scaleLevels;
};

// QVERIFY2 returns from this helper alone: a failed statement marks the case as failed, but the
// caller goes on with its next line.
void TestXmlExport::exec(const QString &sql)
{
    TSqlQuery query(db);
    TTaskResult result;
    QVERIFY2(query.exec(result, sql), qPrintable(result.text()));
}

// -1 stands for a failed statement as well as an empty result. A count is never negative, so it
// cannot match one by chance.
int TestXmlExport::scalar(const QString &sql)
{
    TSqlQuery query(db);
    TTaskResult result;
    if (!query.exec(result, sql) || !query.next())
        return -1;
    return query.valueInt(0);
}

QStringList TestXmlExport::topNodes(const QDomDocument &doc) const
{
    return childNames(doc.documentElement());
}

// Gives the direct children in document order with repeats kept, because the cases rely on both
// positions and counts. Deeper elements and text are left out.
QStringList TestXmlExport::childNames(const QDomElement &element) const
{
    QStringList names;
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    return names;
}

void TestXmlExport::initTestCase()
{
    QVERIFY2(fixture.createFromProjectScripts(), qPrintable(fixture.lastError()));
    db = fixture.database();
    topics.reset(new TTopicManager);
    TTaskResult result;
    // Loaded once, before any export, and then shared by the exporters of all cases.
    QVERIFY2(topics->load(result, db, 0, false), qPrintable(result.text()));

    // A school copy of the supplied syllabus, with an own scale on two levels
    // of a topic that links scales.
    exec(QStringLiteral("execute procedure PROC_SYLLABUS_COPY(15, 1000001)"));
    exec(QStringLiteral("update G_SYLLABUS set SYLLABUS_NAME = 'School Syllabus' where SYLLABUS_NUM = 1000001"));
    exec(QStringLiteral("insert into C_SCALE (SCALE_NUM, SCALE_NAME, NOTES_MP) values (1000005, 'School Mode', 'C D Eb F G A Bb')"));
    TSqlQuery query(db);
    // Picks two levels whose topic has L_SCALE among its link tables; the ordering makes the pick
    // the same on each run.
    QVERIFY(query.exec(result, QStringLiteral(
        "select first 2 lev.LEVEL_DEF_NUM from G_LEVEL lev, G_TOPIC_LINK tl where lev.SYLLABUS_NUM = 1000001 "
        "and tl.TOPIC_NUM = lev.TOPIC_NUM and tl.LINK_TABLE_NAME = 'L_SCALE' order by lev.LEVEL_DEF_NUM")));
    while (query.next())
        scaleLevels << query.valueInt(0);
    // With fewer than two, first() and last() would no longer be different levels, and the link
    // count checked later would be off.
    QCOMPARE(scaleLevels.size(), 2);
    for (int level : qAsConst(scaleLevels))
        exec(QStringLiteral("insert into L_SCALE (LEVEL_DEF_NUM, SCALE_NUM) values (%1, 1000005)").arg(level));

    // A school course with a display entry, a drill on the school syllabus and a test.
    exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) values (1000020, 1, 1, 'Scale Test')"));
    exec(QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) values (1000020, 1, 0, 'Modes')"));
    exec(QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, LEVEL_DEF_NUM) values (1000020, 1, %1)")
             .arg(scaleLevels.first()));
    // A test and a course share the table G_COURSE and differ in COURSE_TYPE: 1 for the test
    // above, 0 for the course here.
    exec(QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) values (1000021, 0, 1, 'Modes Course')"));
    // TEST_NUM is left out and stays null; ownScaleWrittenOnceBeforeEverything() looks for it as
    // an empty attribute.
    exec(QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, DISPLAY_DESC) "
                        "values (1000021, 1, 3, 'Welcome', 'Hello')"));
    exec(QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) values (1000021, 2, 0, 'Mode drill')"));
    exec(QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, LEVEL_DEF_NUM) values (1000021, 2, %1)")
             .arg(scaleLevels.last()));
    // This entry points at test 1000020, so an export of the course has to bring the test along.
    exec(QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, TEST_NUM) "
                        "values (1000021, 3, 2, 'Final test', 1000020)"));
}

// The path is empty, and the case reads the tree that the exporter keeps. An empty return text
// means success.
void TestXmlExport::stockSyllabusWritesItsLevelTables()
{
    TXmlExport exporter(db, topics, nullptr);
    QCOMPARE(exporter.WriteSyllabusFile(15, QString()), QString());
    const QDomDocument &doc = exporter.document();
    QCOMPARE(doc.documentElement().tagName(), QStringLiteral("KorvunSyllabus"));
    // The inner parentheses keep the macro from splitting the list at its comma.
    QCOMPARE(topNodes(doc), (QStringList{QStringLiteral("G_DRILL_OPTIONS"), QStringLiteral("G_SYLLABUS")}));
    const QStringList children = childNames(doc.documentElement().firstChildElement(QStringLiteral("G_SYLLABUS")));
    QCOMPARE(children.count(QStringLiteral("G_LEVEL")), scalar(QStringLiteral("select count(*) from G_LEVEL where SYLLABUS_NUM = 15")));
    // What remains once the level rows and G_DRILL_SOLFEGE are taken away are the tables that
    // belong to the levels' topics.
    QStringList others = children;
    others.removeAll(QStringLiteral("G_LEVEL"));
    others.removeAll(QStringLiteral("G_DRILL_SOLFEGE"));
    // Has to come before others.first() below, which must not be called on an empty list.
    QVERIFY2(!others.isEmpty(), "topic level tables and link tables are written");
    // Every level row comes before the level tables.
    QVERIFY(children.lastIndexOf(QStringLiteral("G_LEVEL")) < children.indexOf(others.first()));
}

// A supplied syllabus that is reached through a course brings only its G_LEVEL rows, not the level
// tables that a direct export writes. A school syllabus goes in full even then, as the next case
// shows.
void TestXmlExport::courseWritesStockSyllabusWithoutLevelTables()
{
    TXmlExport exporter(db, topics, nullptr);
    QCOMPARE(exporter.WriteCourseFile(710001, QString()), QString());
    const QDomDocument &doc = exporter.document();
    const QStringList nodes = topNodes(doc);
    QCOMPARE(nodes.last(), QStringLiteral("G_COURSE"));
    QVERIFY(nodes.contains(QStringLiteral("G_SYLLABUS")));
    QVERIFY(nodes.indexOf(QStringLiteral("G_SYLLABUS")) < nodes.indexOf(QStringLiteral("G_COURSE")));
    // A set, because only the kinds of children matter here and not how many there are of each.
    QSet<QString> kinds;
    for (const QString &name : childNames(doc.documentElement().firstChildElement(QStringLiteral("G_SYLLABUS"))))
        kinds.insert(name);
    kinds.remove(QStringLiteral("G_DRILL_SOLFEGE"));
    QCOMPARE(kinds, QSet<QString>{QStringLiteral("G_LEVEL")});
    // Takes the last G_COURSE because tests that a course uses are written under the same tag
    // ahead of it.
    const QDomElement course = doc.documentElement().lastChildElement(QStringLiteral("G_COURSE"));
    QCOMPARE(course.attribute(QStringLiteral("COURSE_NUM")), QStringLiteral("710001"));
    QCOMPARE(childNames(course).count(QStringLiteral("G_COURSE_ENTRY")),
             scalar(QStringLiteral("select count(*) from G_COURSE_ENTRY where COURSE_NUM = 710001")));
}

// Scale 1000005 hangs on two levels, and both the course and its test lead to their syllabus, yet
// it may appear only once. The checks pin an order in which an item comes after those it refers
// to: scale, syllabus, test, course.
void TestXmlExport::ownScaleWrittenOnceBeforeEverything()
{
    TXmlExport exporter(db, topics, nullptr);
    QCOMPARE(exporter.WriteCourseFile(1000021, QString()), QString());
    const QDomDocument &doc = exporter.document();
    const QStringList nodes = topNodes(doc);
    QCOMPARE(nodes.first(), QStringLiteral("C_SCALE"));
    QCOMPARE(nodes.count(QStringLiteral("C_SCALE")), 1);
    // A reference is the column name and the number with a space between them.
    QCOMPARE(exporter.contentReferences(), QStringList{QStringLiteral("SCALE_NUM 1000005")});
    // Content, then the syllabus, then the test, then the course itself.
    QList<QDomElement> courses;
    for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("G_COURSE")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("G_COURSE")))
        courses << e;
    QCOMPARE(courses.size(), 2);
    QCOMPARE(courses.at(0).attribute(QStringLiteral("COURSE_NUM")), QStringLiteral("1000020"));
    QCOMPARE(courses.at(1).attribute(QStringLiteral("COURSE_NUM")), QStringLiteral("1000021"));
    QVERIFY(nodes.lastIndexOf(QStringLiteral("G_SYLLABUS")) < nodes.indexOf(QStringLiteral("G_COURSE")));
    // The school's own syllabus goes with its level tables, the scale links included.
    const QDomElement syllabus = doc.documentElement().firstChildElement(QStringLiteral("G_SYLLABUS"));
    QCOMPARE(syllabus.attribute(QStringLiteral("SYLLABUS_NUM")), QStringLiteral("1000001"));
    // The comparison below adds 1 for a match and 0 otherwise, so links to other scales are passed
    // over. One link was inserted on each of the two levels, hence 2.
    int ownScaleLinks = 0;
    for (QDomElement e = syllabus.firstChildElement(QStringLiteral("L_SCALE")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("L_SCALE")))
        ownScaleLinks += e.attribute(QStringLiteral("SCALE_NUM")) == QLatin1String("1000005");
    QCOMPARE(ownScaleLinks, 2);
    // A null column is an empty attribute.
    const QDomElement display = courses.at(1).firstChildElement(QStringLiteral("G_COURSE_ENTRY"));
    // attribute() returns an empty text for a missing attribute too, so hasAttribute() is needed
    // to tell the two apart.
    QVERIFY(display.hasAttribute(QStringLiteral("TEST_NUM")));
    QCOMPARE(display.attribute(QStringLiteral("TEST_NUM")), QString());
}

// The link row alone is enough to stop the export; no question 1000300 is inserted here.
void TestXmlExport::ownLibraryQuestionStops()
{
    exec(QStringLiteral("insert into L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) values (%1, 1, 1000300)")
             .arg(scaleLevels.first()));
    TXmlExport exporter(db, topics, nullptr);
    const QString text = exporter.WriteSyllabusFile(1000001, QString());
    // Removed before the comparison, which leaves the function when it fails: a row left behind
    // would also stop the later exports of syllabus 1000001.
    exec(QStringLiteral("delete from L_CONTENT_QUESTION where QUESTION_NUM = 1000300"));
    QCOMPARE(text, QStringLiteral("There was an error when exporting your syllabus.\n\nError: The item that you are "
                                  "exporting contains custom library content or questions, which are not currently supported."));
}

// Cancels from inside the running export: the lambda is called directly for each message the
// exporter sends and raises the cancelled signal of the progress form. It tests for null because a
// message may come while no form is up.
void TestXmlExport::cancelStopsBeforeTheFile()
{
    QWidget page;
    const QString path = dir.filePath(QStringLiteral("cancelled.xml"));
    TXmlExport exporter(db, topics, &page);
    connect(&exporter, &TXmlExport::exportMessage, this, [](const QString &) {
        if (TProgressForm *form = currentProgressForm())
            emit form->cancelled();
    });
    const QString text = exporter.WriteSyllabusFile(1000001, path);
    // A path was given, so the error text ends with it; the case above passes an empty path and
    // gets no such line.
    QCOMPARE(text, QStringLiteral("There was an error when exporting your syllabus.\n\nError: Cancelled by user\nXML file: ") + path);
    QVERIFY(!QFile::exists(path));
}

// The kind picks the call: 0 for a course, 1 for a syllabus, 2 for a test. The path is added to
// the expected text later, since the temporary directory is known only at run time.
void TestXmlExport::missingItemKeepsOldFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("course") << 0 << QStringLiteral("There was an error when exporting your course.\n\nError: Course 1999999 is not on file.");
    QTest::newRow("syllabus") << 1 << QStringLiteral("There was an error when exporting your syllabus.\n\nError: Syllabus 1999999 is not on file.");
    QTest::newRow("test") << 2 << QStringLiteral("There was an error when exporting your test.\n\nError: Test 1999999 is not on file.");
}

void TestXmlExport::missingItemKeepsOldFile()
{
    QFETCH(int, kind);
    QFETCH(QString, expected);
    const QString path = dir.filePath(QStringLiteral("old.xml"));
    {
        // The block closes the file, so the old content is on disk before the export starts.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old content");
    }
    QString text;
    if (kind == 0)
        text = exportCourse(db, 1999999, path, topics, nullptr);
    else if (kind == 1)
        text = exportSyllabus(db, 1999999, path, topics, nullptr);
    else
        text = exportTest(db, 1999999, path, topics, nullptr);
    QCOMPARE(text, expected + QStringLiteral("\nXML file: ") + path);
    // The old bytes coming back unchanged show that the target was not emptied before the item was
    // found missing.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old content"));
}

// Goes the whole way over the disk: exportTest() writes the file, then ExchangeFile loads it and
// checks the root tag and the version, judged by the highest VERSION_NUM in this database.
void TestXmlExport::savedFileReadsBack()
{
    const QString path = dir.filePath(QStringLiteral("test.xml"));
    QCOMPARE(exportTest(db, 1000020, path, topics, nullptr), QString());
    QDomDocument doc;
    QString error;
    QVERIFY2(ExchangeFile::loadExchangeFile(path, doc, error), qPrintable(error));
    QCOMPARE(doc.documentElement().tagName(), QStringLiteral("KorvunTest"));
    const ExchangeFile::TDocumentCheck check =
        ExchangeFile::checkExchangeDocument(doc, {QStringLiteral("KorvunTest")}, scalar(QStringLiteral("select max(VERSION_NUM) from G_VERSION")));
    QVERIFY2(check.ok, qPrintable(check.message));
    // The exported test comes last, after whatever it refers to.
    QCOMPARE(topNodes(doc).last(), QStringLiteral("G_COURSE"));
}

// The QWidget in cancelStopsBeforeTheFile() needs a QApplication, which this macro creates when
// the widgets module is in use.
QTEST_MAIN(TestXmlExport)
#include "tst_xmlexport.moc"
