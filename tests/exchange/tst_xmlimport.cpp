// Import of exchange files: the frame's checks and texts, the one
// transaction of a run, the syllabus, level and course steps, and the round
// trip of a school's course from one database into a fresh one.

#include "database/schemacache.h"
#include "database/sqlquery.h"
#include "drills/topicmanager.h"
#include "exchange/exchangefile.h"
#include "exchange/xmlexport.h"
#include "exchange/xmlimport.h"
#include "tests/support/firebirdfixture.h"
#include "widgets/forms.h"

#include <QTemporaryDir>
#include <QtTest>

// Drives TXmlImport against two real databases: source is filled with a school's syllabus, scale,
// test and course and exported, target takes the imports and is then read back with SQL. Message
// boxes never open, since a hook records them in asked or informed and replies from answers. The
// target is kept from test to test and Qt Test runs the slots in declared order, so the order of
// the slots matters: the round trip leaves the 'School Syllabus' and 'Modes Course' rows that
// later slots look up by name. A slot moved, renamed or run alone may therefore find its starting
// rows gone.
class TestXmlImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void courseRoundTrip();
    void syllabusRoundTripRowForRow();
    void sameCourseTwiceReplaces();
    void failureLeavesNoRow_data();
    void failureLeavesNoRow();
    void frameTexts_data();
    void frameTexts();
    void programCheck();
    void namesMadeUnique();
    void stockSyllabusInSyllabusFile();
    void syllabusReplaceMovesResults();
    void classesAndUsers();
    void libraryContent();
    void testNamedLikeCourseLeavesIt();
    void stockCourseSkipped();
    void olderTests_data();
    void olderTests();
    void usersBeforeClassesStop();

private:
    static int scalar(const QSqlDatabase &db, const QString &sql);
    // Every row of the syllabus's level tables, its level numbers written as
    // topic and sequence and the given own keys replaced by their names.
    static QStringList levelRows(const QSqlDatabase &db, int syllabus, const QHash<int, QString> &ownKeys);
    static void exec(const QSqlDatabase &db, const QString &sql);
    QString writeFile(const QString &name, const QByteArray &xml);
    QMap<QString, int> counts();
    QString import(const QString &path, const QString &root, int *number = nullptr, int appNum = 3);

    // Filled once in initTestCase and only read or exported from afterwards, so its keys such as
    // 1000001 and 1000005 can be written as literals in the tests.
    TFirebirdFixture source;
    // Takes the imports of the whole run. Keys given on import are not known beforehand, so the
    // tests find rows by name or by the number the importer reports.
    TFirebirdFixture target;
    QTemporaryDir dir;
    // The export of course 1000021, written once in initTestCase and imported by two tests: first
    // into a target without the course, then over the copy that left.
    QString courseFile;
    int dbVersion = 0;
    // Texts of information boxes, in the order shown. They are kept apart from asked, so a notice
    // doesn't disturb the comparisons of questions.
    QStringList informed;
    // Answers by box title; a title not listed answers No.
    QMap<QString, QMessageBox::StandardButton> answers;
    // Titles of the questions in the order they came up, answered or not. Comparing the whole list
    // also proves that no further question was put.
    QStringList asked;
};

// Reads the first column of the first row as an int. A failed statement and an empty result both
// give -1, so a lookup by name that finds nothing shows up as -1 in the comparison that follows,
// and checks such as level > 0 or scale >= 1000000 catch it.
int TestXmlImport::scalar(const QSqlDatabase &db, const QString &sql)
{
    TSqlQuery query(db);
    TTaskResult result;
    if (!query.exec(result, sql) || !query.next())
        return -1;
    return query.valueInt(0);
}

// QVERIFY2 returns from this helper only. A failing statement marks the running test as failed and
// reports the database's text, but the caller goes on with its next statement.
void TestXmlImport::exec(const QSqlDatabase &db, const QString &sql)
{
    TSqlQuery query(db);
    TTaskResult result;
    QVERIFY2(query.exec(result, sql), qPrintable(result.text()));
}

// An existing file of that name is truncated, so data rows can share one name. The local QFile
// closes and flushes when it goes out of scope, before the caller can use the path.
QString TestXmlImport::writeFile(const QString &name, const QByteArray &xml)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(xml);
    return path;
}

// Row counts of the target by table name, used as a before and after picture. Equal maps show that
// a run left no net change in these tables. User, class and chord tables are not among them, so
// tests that touch those count them separately.
QMap<QString, int> TestXmlImport::counts()
{
    QMap<QString, int> map;
    for (const char *table : {"G_SYLLABUS", "G_LEVEL", "L_SCALE", "C_SCALE", "C_SCALE_HOMEKEYS", "G_COURSE", "G_COURSE_ENTRY",
                              "G_COURSE_ENTRY_DRILL", "G_COURSE_TIMESLOT", "G_COURSE_CLASS", "G_DRILL_OPTIONS", "G_DRILL_SOLFEGE"})
        map.insert(QLatin1String(table), scalar(target.database(), QStringLiteral("select count(*) from %1").arg(QLatin1String(table))));
    return map;
}

// Runs one import with a new importer, so no key map or message of an earlier run carries over.
// The result is the text for the user, empty on success. number is filled after failed runs as
// well; the default appNum of 3 lets courses of either program through, while programCheck passes
// 1.
QString TestXmlImport::import(const QString &path, const QString &root, int *number, int appNum)
{
    TXmlImport importer(target.database(), nullptr);
    importer.setAppNum(appNum);
    const QString text = importer.ImportFile(path, root);
    if (number)
        *number = importer.importedNumber();
    return text;
}

// Builds the data the other tests rely on: a syllabus with its own scale, a test that drills one
// of its levels, and a course that uses both the level and the test. Exporting that course must
// therefore bring the syllabus, the scale and the test along. Both databases come from the same
// project scripts, so stock rows agree between them.
void TestXmlImport::initTestCase()
{
    QVERIFY2(source.createFromProjectScripts(), qPrintable(source.lastError()));
    QVERIFY2(target.createFromProjectScripts(), qPrintable(target.lastError()));
    // The target's one school user. Its login is matched by 'PUPIL' in classesAndUsers, and its
    // number carries the course enrolment and the statistics rows of other tests.
    exec(target.database(), QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (1000400, 'pupil')"));
    const QSqlDatabase db = source.database();
    dbVersion = scalar(db, QStringLiteral("select max(VERSION_NUM) from G_VERSION"));
    // Copies the stock syllabus 15 to the school's number 1000001. The procedure chooses the level
    // keys, which is why the level used below is looked up and not written as a literal.
    exec(db, QStringLiteral("execute procedure PROC_SYLLABUS_COPY(15, 1000001)"));
    exec(db, QStringLiteral("update G_SYLLABUS set SYLLABUS_NAME = 'School Syllabus' where SYLLABUS_NUM = 1000001"));
    exec(db, QStringLiteral("insert into C_SCALE (SCALE_NUM, SCALE_NAME, NOTES_MP) values (1000005, 'School Mode', 'C D Eb F G A Bb')"));
    // The home key names the scale itself as its source. The import must map both columns to the
    // new scale number, which courseRoundTrip checks.
    exec(db, QStringLiteral("insert into C_SCALE_HOMEKEYS (SCALE_NUM, SOURCE_SCALE_NUM, DEGREE) values (1000005, 1000005, 1)"));
    // Takes a level whose topic is linked to L_SCALE, since only there does a scale row belong.
    // Ordering by key makes the choice repeatable.
    const int level = scalar(db, QStringLiteral("select first 1 lev.LEVEL_DEF_NUM from G_LEVEL lev, G_TOPIC_LINK tl where "
                                                "lev.SYLLABUS_NUM = 1000001 and tl.TOPIC_NUM = lev.TOPIC_NUM and "
                                                "tl.LINK_TABLE_NAME = 'L_SCALE' order by lev.LEVEL_DEF_NUM"));
    QVERIFY(level > 0);
    // Ties the school's own scale to the level, so the exported syllabus holds a reference that
    // can't be kept as it stands and has to be mapped.
    exec(db, QStringLiteral("insert into L_SCALE (LEVEL_DEF_NUM, SCALE_NUM) values (%1, 1000005)").arg(level));
    // COURSE_TYPE 1 is a test and 0 a course. The test is entered first because entry 3 of the
    // course refers to it through TEST_NUM.
    exec(db, QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) values (1000020, 1, 1, 'Scale Test')"));
    exec(db, QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) values (1000020, 1, 0, 'Modes')"));
    exec(db, QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, LEVEL_DEF_NUM, PLAYS) values (1000020, 1, %1, 3)").arg(level));
    exec(db, QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) values (1000021, 0, 1, 'Modes Course')"));
    // LESSON_NUM is written as NULL on purpose: the round trip must bring back NULL and not 0.
    exec(db, QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, DISPLAY_DESC, LESSON_NUM) "
                            "values (1000021, 1, 3, 'Welcome', 'Hello', NULL)"));
    exec(db, QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE) values (1000021, 2, 0, 'Mode drill')"));
    exec(db, QStringLiteral("insert into G_COURSE_ENTRY_DRILL (COURSE_NUM, ENTRY_NUM, LEVEL_DEF_NUM) values (1000021, 2, %1)").arg(level));
    exec(db, QStringLiteral("insert into G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, TEST_NUM) "
                            "values (1000021, 3, 2, 'Final test', 1000020)"));
    exec(db, QStringLiteral("insert into G_COURSE_TIMESLOT (COURSE_NUM, TIMESLOT_SEQ) values (1000021, 1)"));

    QSharedPointer<TTopicManager> topics(new TTopicManager);
    TTaskResult result;
    QVERIFY2(topics->load(result, db, 0, false), qPrintable(result.text()));
    courseFile = dir.filePath(QStringLiteral("course.xml"));
    QCOMPARE(exportCourse(db, 1000021, courseFile, topics, nullptr), QString());

    // Stays in place for the whole run and captures this, so cleanupTestCase must take it out
    // again. Information boxes are stored by text and get Ok, other boxes by title and get the
    // prepared answer. The No for an unlisted title means that a question a test didn't foresee
    // declines and doesn't silently replace data.
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        if (r.icon == QMessageBox::Information) {
            informed << r.text;
            return QMessageBox::Ok;
        }
        asked << r.title;
        return answers.value(r.title, QMessageBox::No);
    });
}

// Runs before each slot and also before each data row, so answers and recorded boxes never leak
// from one run into the next. The target database is not reset here.
void TestXmlImport::init()
{
    answers.clear();
    asked.clear();
    informed.clear();
}

// Puts an empty hook in place before the test object goes, as the installed one holds a pointer to
// it.
void TestXmlImport::cleanupTestCase()
{
    setMessageBoxHook(TMessageBoxHook());
}

// Imports the exported course into a target that has none of its parts. The counts prove how many
// rows arrived, and the queries after them prove that references between the rows point at the new
// keys.
void TestXmlImport::courseRoundTrip()
{
    const QMap<QString, int> before = counts();
    answers.insert(QStringLiteral("Assign Default Class"), QMessageBox::Yes);
    int number = -1;
    QCOMPARE(import(courseFile, QStringLiteral("KorvunCourse"), &number), QString());
    // The tests take 1000000 as the floor for a school's own keys; stock rows lie below it.
    QVERIFY(number >= 1000000);
    // Asked twice because two items arrive, the test and the course. Each Yes gives one class
    // link, hence the 2 more rows expected in G_COURSE_CLASS.
    QCOMPARE(asked, (QStringList{QStringLiteral("Assign Default Class"), QStringLiteral("Assign Default Class")}));
    const QSqlDatabase db = target.database();
    const QMap<QString, int> after = counts();
    QCOMPARE(after["G_SYLLABUS"], before["G_SYLLABUS"] + 1);
    QCOMPARE(after["G_LEVEL"] - before["G_LEVEL"], scalar(source.database(), QStringLiteral("select count(*) from G_LEVEL where SYLLABUS_NUM = 1000001")));
    QCOMPARE(after["C_SCALE"], before["C_SCALE"] + 1);
    // The course and the test it refers to. Their entries add up to 4: three of the course and one
    // of the test.
    QCOMPARE(after["G_COURSE"], before["G_COURSE"] + 2);
    QCOMPARE(after["G_COURSE_ENTRY"], before["G_COURSE_ENTRY"] + 4);
    QCOMPARE(after["G_COURSE_TIMESLOT"], before["G_COURSE_TIMESLOT"] + 1);
    QCOMPARE(after["G_COURSE_CLASS"], before["G_COURSE_CLASS"] + 2);
    // Keys mapped: the scale link, the home key, the test entry and the drill level.
    const int scale = scalar(db, QStringLiteral("select SCALE_NUM from C_SCALE where SCALE_NAME = 'School Mode'"));
    QVERIFY(scale >= 1000000);
    QCOMPARE(scalar(db, QStringLiteral("select SOURCE_SCALE_NUM from C_SCALE_HOMEKEYS where SCALE_NUM = %1").arg(scale)), scale);
    // The join to a syllabus of 1000000 or more shows that the scale hangs on a level of the
    // imported syllabus and not on a stock level whose key happened to match.
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from L_SCALE ls join G_LEVEL lev on lev.LEVEL_DEF_NUM = ls.LEVEL_DEF_NUM "
                                       "where ls.SCALE_NUM = %1 and lev.SYLLABUS_NUM >= 1000000").arg(scale)), 1);
    const int test = scalar(db, QStringLiteral("select COURSE_NUM from G_COURSE where COURSE_NAME = 'Scale Test'"));
    // number is the course, not the test that came with it, so entry 3 of number must hold the
    // test's new key.
    QCOMPARE(scalar(db, QStringLiteral("select TEST_NUM from G_COURSE_ENTRY where COURSE_NUM = %1 and ENTRY_NUM = 3").arg(number)), test);
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from G_COURSE_ENTRY where COURSE_NUM = %1 and ENTRY_NUM = 1 and LESSON_NUM is null").arg(number)), 1);
    QCOMPARE(scalar(db, QStringLiteral("select PLAYS from G_COURSE_ENTRY_DRILL where COURSE_NUM = %1").arg(test)), 3);
    // Follows the drill through its level to the syllabus name, which needs no knowledge of the
    // new level key.
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from G_COURSE_ENTRY_DRILL ced join G_LEVEL lev on lev.LEVEL_DEF_NUM = "
                                       "ced.LEVEL_DEF_NUM join G_SYLLABUS s on s.SYLLABUS_NUM = lev.SYLLABUS_NUM where "
                                       "ced.COURSE_NUM = %1 and s.SYLLABUS_NAME = 'School Syllabus'").arg(number)), 1);
}

// Turns a syllabus into sorted text lines that can be compared between databases. The tables come
// from the connection's schema, so a new level table is covered without a change here. Without a
// schema the list is empty, which is why the caller first checks that the source gives more than
// 100 rows: two empty lists would compare equal.
QStringList TestXmlImport::levelRows(const QSqlDatabase &db, int syllabus, const QHash<int, QString> &ownKeys)
{
    QStringList rows;
    const TConnectionSchema *schema = TSqlQuery::schemaOf(db);
    if (!schema)
        return rows;
    for (auto it = schema->tables.cbegin(); it != schema->tables.cend(); ++it) {
        const TTableSchema *table = it.value();
        // && binds tighter than ||: a table is skipped if it has no LEVEL_DEF_NUM, or if it is
        // neither an L_ table, an S_ table nor G_LEVEL. G_COURSE_ENTRY_DRILL has the column but
        // fails the name test, so course rows stay out of the comparison.
        if (!table->columnIndex.contains(QStringLiteral("LEVEL_DEF_NUM")) || !table->name.startsWith(QLatin1String("L_"))
            && !table->name.startsWith(QLatin1String("S_")) && table->name != QLatin1String("G_LEVEL"))
            continue;
        TSqlQuery query(db);
        TTaskResult result;
        // The level's topic and sequence come first, as they name the same level in both databases
        // while its key doesn't. For G_LEVEL itself this becomes a join of the table with itself.
        if (!query.exec(result, QStringLiteral("select lev.TOPIC_NUM, lev.LEVEL_SEQ_NUM, t.* from %1 t, G_LEVEL lev where "
                                               "lev.SYLLABUS_NUM = %2 and t.LEVEL_DEF_NUM = lev.LEVEL_DEF_NUM")
                                    .arg(table->name)
                                    .arg(syllabus)))
            continue;
        while (query.next()) {
            const QSqlRecord record = query.record();
            QStringList values{table->name, query.value(0).toString(), query.value(1).toString()};
            // Columns 0 and 1 are the topic and sequence already taken from lev, so the table's
            // own columns start at 2.
            for (int i = 2; i < record.count(); ++i) {
                const QString name = record.fieldName(i).toUpper();
                // These keys are given anew on import and would differ in each row.
                if (name == QLatin1String("LEVEL_DEF_NUM") || name == QLatin1String("SYLLABUS_NUM"))
                    continue;
                const QVariant value = query.value(i);
                // A marker for NULL keeps it apart from an empty string, so a NULL that came back
                // as '' would show as a difference.
                const QString text = value.isNull() ? QStringLiteral("<null>") : value.toString();
                // An own key is written as its name. With {1000005, "School Mode"} the source
                // gives SCALE_NUM=School Mode, and the target gives the same from its new scale
                // number. The lookup goes by value in whichever column it stands; other values
                // keep their text.
                values << name + QLatin1Char('=') + ownKeys.value(value.toInt(), text);
            }
            rows << values.join(QLatin1Char('|'));
        }
    }
    // The queries have no order by, so only sorting makes the two lists comparable line by line.
    rows.sort();
    return rows;
}

// Needs the rows that courseRoundTrip imported. Compares the content of the level tables, where
// courseRoundTrip only counted levels and followed single references.
void TestXmlImport::syllabusRoundTripRowForRow()
{
    const QSqlDatabase db = target.database();
    const int copy = scalar(db, QStringLiteral("select SYLLABUS_NUM from G_SYLLABUS where SYLLABUS_NAME = 'School Syllabus'"));
    const int scale = scalar(db, QStringLiteral("select SCALE_NUM from C_SCALE where SCALE_NAME = 'School Mode'"));
    QVERIFY(copy >= 1000000 && scale >= 1000000);
    // Each side passes its own key for the school's scale, so both are written under the same name
    // before comparing.
    const QStringList sourceRows = levelRows(source.database(), 1000001, {{1000005, QStringLiteral("School Mode")}});
    QVERIFY(sourceRows.size() > 100);
    QCOMPARE(levelRows(db, copy, {{scale, QStringLiteral("School Mode")}}), sourceRows);
}

// Imports the course file over its own earlier result and answers Yes to each replace question.
// New rows take the place of the old ones: the old numbers must be gone, and what hung on them
// must hang on the new ones.
void TestXmlImport::sameCourseTwiceReplaces()
{
    const QSqlDatabase db = target.database();
    const int firstCourse = scalar(db, QStringLiteral("select COURSE_NUM from G_COURSE where COURSE_NAME = 'Modes Course'"));
    QVERIFY(firstCourse > 0);
    // Enrols the pupil in the old course. After the import this same row must carry the new course
    // number, or the pupil would lose the course.
    exec(db, QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM, COURSE_NUM) values (1000500, 1000400, %1)").arg(firstCourse));
    const int oldSyllabus = scalar(db, QStringLiteral("select SYLLABUS_NUM from G_SYLLABUS where SYLLABUS_NAME = 'School Syllabus'"));
    const QMap<QString, int> before = counts();
    answers.insert(QStringLiteral("Replace existing course?"), QMessageBox::Yes);
    answers.insert(QStringLiteral("Replace existing test?"), QMessageBox::Yes);
    answers.insert(QStringLiteral("Replace existing syllabus?"), QMessageBox::Yes);
    int number = -1;
    QCOMPARE(import(courseFile, QStringLiteral("KorvunCourse"), &number), QString());
    // The order follows the references: the syllabus holds the levels, the test uses them, the
    // course uses both. The default class question is missing because a replacement inherits the
    // class links.
    QCOMPARE(asked, (QStringList{QStringLiteral("Replace existing syllabus?"), QStringLiteral("Replace existing test?"),
                                 QStringLiteral("Replace existing course?")}));
    // Unchanged counts mean that each new row was matched by the removal of an old one, drill
    // options and timeslots included.
    QCOMPARE(counts(), before);
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from G_COURSE where COURSE_NUM = %1").arg(firstCourse)), 0);
    QCOMPARE(scalar(db, QStringLiteral("select COURSE_NUM from G_COURSE_USER where COURSE_USER_NUM = 1000500")), number);
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from G_SYLLABUS where SYLLABUS_NUM = %1").arg(oldSyllabus)), 0);
    // The class links came over with the replacement.
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from G_COURSE_CLASS where COURSE_NUM = %1").arg(number)), 1);
    // The replaced names were made unique, then the originals went: the names carry the suffix.
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from G_COURSE where COURSE_NAME = 'Modes Course <Imported>'")), 1);
}

// Each row is a file that begins well, with a scale, drill options, a syllabus and a level, and
// then breaks one rule. A case thus shows both its error text and that the good rows before it are
// undone. head leaves G_SYLLABUS open, so each row has to close it.
void TestXmlImport::failureLeavesNoRow_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("error");
    const QByteArray head = "<KorvunCourse DBVersion=\"" + QByteArray::number(113) + "\">"
        "<C_SCALE SCALE_NUM=\"1000900\" SCALE_NAME=\"Failing Mode\" NOTES_MP=\"C D E\"/>"
        "<G_DRILL_OPTIONS DRILL_OPTIONS_NUM=\"1000901\"/>"
        "<G_SYLLABUS SYLLABUS_NUM=\"1000902\" SYLLABUS_NAME=\"Failing Syllabus\" DRILL_OPTIONS_NUM=\"1000901\">"
        "<G_LEVEL LEVEL_DEF_NUM=\"1000903\" SYLLABUS_NUM=\"1000902\" TOPIC_NUM=\"%TOPIC%\" LEVEL_SEQ_NUM=\"1\" LEVEL_NAME=\"L1\"/>";
    // The bad reference stands in the last node, after the largest number of good rows. 1000999 is
    // an own key that no G_LEVEL in the file defines; only 1000903 exists.
    QTest::newRow("unknown level in the last node")
        << QByteArray(head + "</G_SYLLABUS><G_COURSE COURSE_NUM=\"1000904\" COURSE_TYPE=\"0\" COURSE_NAME=\"Failing\">"
                             "<G_COURSE_ENTRY COURSE_NUM=\"1000904\" ENTRY_NUM=\"1\" ENTRY_TYPE=\"0\"/>"
                             "<G_COURSE_ENTRY_DRILL COURSE_NUM=\"1000904\" ENTRY_NUM=\"1\" LEVEL_DEF_NUM=\"1000999\"/>"
                             "</G_COURSE></KorvunCourse>")
        << QStringLiteral("FixupReference: Old key for node 'G_COURSE_ENTRY_DRILL' field 'LEVEL_DEF_NUM' value 1000999 not found");
    // Below a syllabus a row may only go into a table accepted there. The attribute LEVEL_DEF_NUM
    // is valid in itself, so it is the table name that stops this row and the next.
    QTest::newRow("a user row as level sub-row")
        << QByteArray(head + "<G_USER LEVEL_DEF_NUM=\"1000903\" USER_NUM=\"1\" USER_ACCESS=\"3\"/></G_SYLLABUS></KorvunCourse>")
        << QStringLiteral("InsertRow: Table 'G_USER' is not accepted here");
    QTest::newRow("a settings row as level sub-row")
        << QByteArray(head + "<G_SETTINGS LEVEL_DEF_NUM=\"1000903\"/></G_SYLLABUS></KorvunCourse>")
        << QStringLiteral("InsertRow: Table 'G_SETTINGS' is not accepted here");
    // The head is cut before its G_LEVEL so that this row can bring its own, with an attribute X
    // that names no column. Attribute names are checked against the table's columns, and an
    // unknown one stops the import and isn't just dropped.
    QTest::newRow("an attribute that is SQL")
        << QByteArray(head.left(head.indexOf("<G_LEVEL")) + "<G_LEVEL LEVEL_DEF_NUM=\"1000903\" SYLLABUS_NUM=\"1000902\" "
                      "TOPIC_NUM=\"%TOPIC%\" LEVEL_NAME=\"L1\" X=\"1\"/></G_SYLLABUS></KorvunCourse>")
        << QStringLiteral("InsertRow: Table 'G_LEVEL' has no column 'X'");
    QTest::newRow("an unknown top node")
        << QByteArray(head + "</G_SYLLABUS><G_SECRET/></KorvunCourse>") << QStringLiteral("Unknown top node 'G_SECRET'");
    // Two levels with the same old key would make later references to 1000903 ambiguous, so the
    // second is refused. The expected text ends in a blank, and the comparison is exact.
    QTest::newRow("a key twice")
        << QByteArray(head + "<G_LEVEL LEVEL_DEF_NUM=\"1000903\" SYLLABUS_NUM=\"1000902\" TOPIC_NUM=\"%TOPIC%\" "
                             "LEVEL_NAME=\"L2\"/></G_SYLLABUS></KorvunCourse>")
        << QStringLiteral("Old key 1000903 already in map for field 'G_LEVEL.LEVEL_DEF_NUM' ");
    // The file defines scale 1000900 but the level asks for 1000777. Own keys must be defined in
    // the file itself; they are not looked up in the target, where the number could belong to
    // another scale.
    QTest::newRow("an undefined own scale")
        << QByteArray(head + "<L_SCALE LEVEL_DEF_NUM=\"1000903\" SCALE_NUM=\"1000777\"/></G_SYLLABUS></KorvunCourse>")
        << QStringLiteral("FixupReference: Old key for node 'L_SCALE' field 'SCALE_NUM' value 1000777 not found");
}

void TestXmlImport::failureLeavesNoRow()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, error);
    // The data function leaves %TOPIC% in the XML, and a real topic that takes L_SCALE rows is put
    // in here. The level row is then valid and the run gets as far as the intended error.
    const int topic = scalar(target.database(), QStringLiteral("select first 1 TOPIC_NUM from G_TOPIC_LINK where LINK_TABLE_NAME = 'L_SCALE'"));
    xml.replace("%TOPIC%", QByteArray::number(topic));
    const QMap<QString, int> before = counts();
    answers.insert(QStringLiteral("Assign Default Class"), QMessageBox::Yes);
    const QString text = import(writeFile(QStringLiteral("failing.xml"), xml), QStringLiteral("KorvunCourse"));
    QCOMPARE(text, QStringLiteral("There was an error when importing the file.\n\nError: ") + error);
    QCOMPARE(counts(), before);
}

// Small files that test the checks made on the root node. 25 and 114 are refused for their
// version, while 113 and, in the test file row, 26 get through. Both version rows share the long
// text and differ only in the number at its end.
void TestXmlImport::frameTexts_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("text");
    const QString versionText = QStringLiteral(
        "The file that you are trying to import was created with a different database version to your own.  Please "
        "ensure that you are running the latest version - it is available for download from https://www.korvunsoftware.com/download/."
        "\n\nIf you continue to receive this error, ensure that the person who has exported the file has also updated to the latest version."
        "\n\nError: ");
    QTest::newRow("version 25") << QByteArray("<KorvunCourse DBVersion=\"25\"/>") << QStringLiteral("KorvunCourse")
                                << versionText + QStringLiteral("XML has incompatible DB version 25, expected 113");
    QTest::newRow("version 114") << QByteArray("<KorvunCourse DBVersion=\"114\"/>") << QStringLiteral("KorvunCourse")
                                 << versionText + QStringLiteral("XML has incompatible DB version 114, expected 113");
    // The root check isn't symmetrical: a course file is refused where a test is expected, but the
    // row after this shows a test file accepted where a course is expected. An empty expected text
    // means success.
    QTest::newRow("course file as test") << QByteArray("<KorvunCourse DBVersion=\"113\"/>") << QStringLiteral("KorvunTest")
                                         << QStringLiteral("The file that you are trying to import is not a valid KorvunTest file.\n\n"
                                                           "Error: XML has root node KorvunCourse, expected KorvunTest");
    QTest::newRow("test file as course") << QByteArray("<KorvunTest DBVersion=\"26\"/>") << QStringLiteral("KorvunCourse") << QString();
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("KorvunCourse")
                                << QStringLiteral("There was an error when importing the file.\n\nError: LoadFile: Unable to parse XML");
}

void TestXmlImport::frameTexts()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, root);
    QFETCH(QString, text);
    // The expected texts contain 113 as a literal. When the project scripts move to a new version,
    // this check fails first and shows that the literals need to follow.
    QCOMPARE(dbVersion, 113);
    QCOMPARE(import(writeFile(QStringLiteral("frame.xml"), xml), root), text);
}

// An importer set to program 1 meets a course of program 2. The run must stop, and the drill
// options that stand before the course in the file must not remain.
void TestXmlImport::programCheck()
{
    const QMap<QString, int> before = counts();
    const QByteArray xml = "<KorvunCourse DBVersion=\"113\"><G_DRILL_OPTIONS DRILL_OPTIONS_NUM=\"1000901\"/>"
                           "<G_COURSE COURSE_NUM=\"1000904\" COURSE_TYPE=\"0\" APP_NUM=\"2\" COURSE_NAME=\"Other\"/></KorvunCourse>";
    const QString path = writeFile(QStringLiteral("program.xml"), xml);
    const QString text = import(path, QStringLiteral("KorvunCourse"), nullptr, 1);
    // Only the beginning is compared; the rest of the message, after "uses topics from", is left
    // open.
    QVERIFY2(text.startsWith(QStringLiteral("There was an error when importing the file.\n\nError: The Course that you are wanting to import uses topics from ")),
             qPrintable(text));
    QCOMPARE(counts(), before);
    // With both programs, or an empty APP_NUM, there is no check.
    QByteArray empty = xml;
    empty.replace("APP_NUM=\"2\"", "APP_NUM=\"\"");
    QCOMPARE(import(writeFile(QStringLiteral("program2.xml"), empty), QStringLiteral("KorvunCourse"), nullptr, 1), QString());
    // The second import succeeded, so its course is taken out again. Its drill options row stays,
    // which does no harm because later tests compare with counts taken at their own start.
    exec(target.database(), QStringLiteral("delete from G_COURSE where COURSE_NAME = 'Other'"));
}

// Calls the importer's fixup methods directly on a hand-made element, without a run, so each rule
// can be seen on the attribute it changes.
void TestXmlImport::namesMadeUnique()
{
    const QSqlDatabase db = target.database();
    const QString longName = QString(75, QLatin1Char('n'));
    // Occupies both the plain name and the first suffix. "twin" matches 'Twin' without regard to
    // case, " <Imported>" is taken as well, so the next try is "twin <Imported 2>", with the
    // file's own spelling kept.
    exec(db, QStringLiteral("insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME) values (1999001, 'Twin')"));
    exec(db, QStringLiteral("insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME) values (1999002, 'Twin <Imported>')"));
    TXmlImport importer(db, nullptr);
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("G_SYLLABUS"));
    e.setAttribute(QStringLiteral("SYLLABUS_NAME"), QStringLiteral("twin"));
    importer.FixupName(e, QStringLiteral("SYLLABUS_NAME"));
    QCOMPARE(e.attribute(QStringLiteral("SYLLABUS_NAME")), QStringLiteral("twin <Imported 2>"));
    e.setAttribute(QStringLiteral("SYLLABUS_NAME"), longName);
    importer.FixupName(e, QStringLiteral("SYLLABUS_NAME"));
    // 75 characters are cut to 70. No other syllabus has this name, so no suffix is added and only
    // the cut shows.
    QCOMPARE(e.attribute(QStringLiteral("SYLLABUS_NAME")), longName.left(70));
    // A stock reference is never looked up; "0" is cleared to NULL.
    e.setAttribute(QStringLiteral("SCALE_NUM"), 12);
    TKeyMap map;
    // The map is empty, so a lookup would fail. Getting 12 back shows that a key of the stock
    // range passes without one.
    QCOMPARE(importer.FixupReference(e, QStringLiteral("SCALE_NUM"), map, true), 12);
    QCOMPARE(e.attribute(QStringLiteral("SCALE_NUM")), QStringLiteral("12"));
    e.setAttribute(QStringLiteral("CREATED_BY"), QStringLiteral("0"));
    TXmlImport::ClearZeroAttribute(e, QStringLiteral("CREATED_BY"));
    QCOMPARE(e.attribute(QStringLiteral("CREATED_BY")), QString());
    exec(db, QStringLiteral("delete from G_SYLLABUS where SYLLABUS_NUM in (1999001, 1999002)"));
}

// Two ways a syllabus file can be turned away: a stock syllabus that the target already has, and a
// locked one that the user declines.
void TestXmlImport::stockSyllabusInSyllabusFile()
{
    QSharedPointer<TTopicManager> topics(new TTopicManager);
    TTaskResult result;
    QVERIFY(topics->load(result, source.database(), 0, false));
    const QString path = dir.filePath(QStringLiteral("stock.xml"));
    // Syllabus 15 is in both databases from the project scripts. As the file's main item it can't
    // be skipped quietly, so the user is told that it already exists.
    QCOMPARE(exportSyllabus(source.database(), 15, path, topics, nullptr), QString());
    QCOMPARE(import(path, QStringLiteral("KorvunSyllabus")),
             QStringLiteral("There was an error when importing the file.\n\nError: A syllabus already exists with name "
                            "'Complete Syllabus' (imported id 15)"));
    // A declined lock question cancels the whole run.
    const QString own = dir.filePath(QStringLiteral("own.xml"));
    QCOMPARE(exportSyllabus(source.database(), 1000001, own, topics, nullptr), QString());
    QDomDocument doc;
    QString error;
    QVERIFY(ExchangeFile::loadExchangeFile(own, doc, error));
    // Sets the lock in the exported file, which spares the source database a change.
    doc.documentElement().firstChildElement(QStringLiteral("G_SYLLABUS")).setAttribute(QStringLiteral("LOCK_WHEN_IMPORTED"), 1);
    QVERIFY(ExchangeFile::saveExchangeFile(own, doc, error));
    // The namesake here is the school's original, not an imported copy.
    QCOMPARE(scalar(target.database(), QStringLiteral("select count(*) from G_SYLLABUS where SYLLABUS_NAME starting with 'School Syllabus'")), 1);
    // The earlier replacement left the name with a suffix. Giving back the plain name makes it a
    // namesake of the file's syllabus, and the next test also looks it up by exactly this name.
    exec(target.database(), QStringLiteral("update G_SYLLABUS set IMPORTED = 0, SYLLABUS_NAME = 'School Syllabus' where SYLLABUS_NAME starting with 'School Syllabus'"));
    const QMap<QString, int> before = counts();
    // No answer was prepared, so the hook says No. A cancelled run returns this bare text without
    // the error introduction. The lock question comes before the replace question, which is why
    // only one title is recorded.
    QCOMPARE(import(own, QStringLiteral("KorvunSyllabus")), QStringLiteral("Import cancelled!"));
    QCOMPARE(asked, QStringList{QStringLiteral("Import locked syllabus?")});
    QCOMPARE(counts(), before);
}

// Replacing a syllabus must carry the pupils' results to the matching levels of the new one, and
// must touch only the results of the syllabus being replaced.
void TestXmlImport::syllabusReplaceMovesResults()
{
    const QSqlDatabase db = target.database();
    // Two school syllabuses; results on a level of each.
    const int mine = scalar(db, QStringLiteral("select SYLLABUS_NUM from G_SYLLABUS where SYLLABUS_NAME = 'School Syllabus'"));
    // A second copy of the same stock syllabus. It has levels of the same topics and sequences, so
    // moving results by topic and sequence alone, without looking at the syllabus, would be
    // caught.
    exec(db, QStringLiteral("execute procedure PROC_SYLLABUS_COPY(15, 1000777)"));
    exec(db, QStringLiteral("update G_SYLLABUS set SYLLABUS_NAME = 'Other Syllabus' where SYLLABUS_NUM = 1000777"));
    const int myLevel = scalar(db, QStringLiteral("select first 1 LEVEL_DEF_NUM from G_LEVEL where SYLLABUS_NUM = %1 order by TOPIC_NUM, LEVEL_SEQ_NUM").arg(mine));
    const int otherLevel = scalar(db, QStringLiteral("select first 1 LEVEL_DEF_NUM from G_LEVEL where SYLLABUS_NUM = 1000777 order by TOPIC_NUM, LEVEL_SEQ_NUM"));
    // PRAC_ATTEMPTED serves as a label: 7 marks the result on the syllabus to be replaced and 9
    // the one on the other, so each row can be found again after its level key has changed.
    exec(db, QStringLiteral("insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED) values (%1, 1000400, '2026-01-05', 7)").arg(myLevel));
    exec(db, QStringLiteral("insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED) values (%1, 1000400, '2026-01-05', 9)").arg(otherLevel));
    QSharedPointer<TTopicManager> topics(new TTopicManager);
    TTaskResult result;
    QVERIFY(topics->load(result, source.database(), 0, false));
    const QString path = dir.filePath(QStringLiteral("replace.xml"));
    QCOMPARE(exportSyllabus(source.database(), 1000001, path, topics, nullptr), QString());
    answers.insert(QStringLiteral("Replace existing syllabus?"), QMessageBox::Yes);
    int number = -1;
    QCOMPARE(import(path, QStringLiteral("KorvunSyllabus"), &number), QString());
    // The result marked 7 is found through its level under the new syllabus number, although the
    // old syllabus and its levels are gone.
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from G_SYLLABUS where SYLLABUS_NUM = %1").arg(mine)), 0);
    QCOMPARE(scalar(db, QStringLiteral("select lev.SYLLABUS_NUM from G_STATS st join G_LEVEL lev on lev.LEVEL_DEF_NUM = "
                                       "st.LEVEL_DEF_NUM where st.PRAC_ATTEMPTED = 7")), number);
    // The other syllabus's results stay where they were.
    QCOMPARE(scalar(db, QStringLiteral("select LEVEL_DEF_NUM from G_STATS where PRAC_ATTEMPTED = 9")), otherLevel);
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from G_SYLLABUS where SYLLABUS_NUM = 1000777")), 1);
}

// Imports classes and users together, with cross references in both directions, names that already
// exist in other case, a repeated link and keys the file doesn't define. It then checks what is
// taken over, what is merged and what is left out.
void TestXmlImport::classesAndUsers()
{
    const QSqlDatabase db = target.database();
    // Reads the whole row of class 1 as text, so a change in whichever column shows up in one
    // comparison.
    const auto classOne = [&db] {
        TSqlQuery query(db);
        TTaskResult result;
        query.exec(result, QStringLiteral("select * from G_CLASS where CLASS_NUM = 1"));
        QStringList values;
        if (query.next())
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
        return values;
    };
    const QStringList before = classOne();
    TSqlQuery nameQuery(db);
    TTaskResult result;
    QVERIFY(nameQuery.exec(result, QStringLiteral("select CLASS_NAME from G_CLASS where CLASS_NUM = 1")) && nameQuery.next());
    // Upper case makes the match with the default class depend on a comparison that ignores case.
    const QByteArray defaultName = nameQuery.valueString(0).toUpper().toUtf8();
    // The classes name teacher 1000060, who only appears in the USERS part, so that link can be
    // set only once the users are known. The users in turn name class 1000050, which is defined
    // before them. Class 1000070 has the default class's name, and PUPIL has the login of a user
    // the target already holds.
    const QByteArray xml = "<KorvunCourse DBVersion=\"113\"><CLASSES>"
        "<G_CLASS CLASS_NUM=\"1000070\" CLASS_NAME=\"" + defaultName + "\" PERC_UP=\"99\" USER_NUM=\"1000060\"/>"
        "<G_CLASS CLASS_NUM=\"1000050\" CLASS_NAME=\"Choir\" SYLLABUS_NUM=\"1000007\" USER_NUM=\"1000060\"/>"
        "<G_CLASS_SYLLABUS CLASS_NUM=\"1000050\" SYLLABUS_NUM=\"12\"/>"
        "<G_CLASS_SYLLABUS CLASS_NUM=\"1000070\" SYLLABUS_NUM=\"1000008\"/>"
        "</CLASSES><USERS>"
        "<G_USER USER_NUM=\"1000060\" LOGIN_NAME=\"newteacher\" USER_ACCESS=\"3\" PASS_WORD=\"pbkdf2-sha256$known\" CLASS_NUM=\"1000050\"/>"
        "<G_USER USER_NUM=\"1000061\" LOGIN_NAME=\"PUPIL\" USER_ACCESS=\"3\"/>"
        "<G_USER USER_NUM=\"1000062\" LOGIN_NAME=\"nopupil\" CLASS_NUM=\"\"/>"
        "<G_USER_CLASS USER_NUM=\"1000061\" CLASS_NUM=\"1000050\"/>"
        "<G_USER_CLASS USER_NUM=\"1000061\" CLASS_NUM=\"1000050\"/>"
        "</USERS></KorvunCourse>";
    QCOMPARE(import(writeFile(QStringLiteral("people.xml"), xml), QStringLiteral("KorvunCourse")), QString());
    // The default class is updated from the file, and gets its teacher and syllabus links.
    QVERIFY(classOne() != before);
    // Still one class of that name: the row from the file was merged into class 1 and not added
    // beside it.
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from G_CLASS where upper(CLASS_NAME) = '%1'")
                            .arg(QString::fromUtf8(defaultName))), 1);
    QCOMPARE(scalar(db, QStringLiteral("select PERC_UP from G_CLASS where CLASS_NUM = 1")), 99);
    QCOMPARE(scalar(db, QStringLiteral("select USER_NUM from G_CLASS where CLASS_NUM = 1")),
             scalar(db, QStringLiteral("select USER_NUM from G_USER where LOGIN_NAME = 'newteacher'")));
    const int choir = scalar(db, QStringLiteral("select CLASS_NUM from G_CLASS where CLASS_NAME = 'Choir'"));
    // The file's own number 1000050 isn't kept. The class gets a new key, and the later queries
    // use that one.
    QVERIFY(choir >= 1000000 && choir != 1000050);
    const int teacher = scalar(db, QStringLiteral("select USER_NUM from G_USER where LOGIN_NAME = 'newteacher'"));
    // Teacher and class point at each other, both through new keys, so both directions of the
    // cross reference were mapped.
    QCOMPARE(scalar(db, QStringLiteral("select USER_NUM from G_CLASS where CLASS_NUM = %1").arg(choir)), teacher);
    QCOMPARE(scalar(db, QStringLiteral("select CLASS_NUM from G_USER where USER_NUM = %1").arg(teacher)), choir);
    // The file asks for access 3 but a new user gets 0: rights are not taken over from a file.
    QCOMPARE(scalar(db, QStringLiteral("select USER_ACCESS from G_USER where USER_NUM = %1").arg(teacher)), 0);
    // The password isn't taken over either. The stored one is empty, there is no row in
    // G_USER_SECRET, logging in with the file's value finds no user, and the user has to choose a
    // new one.
    QCOMPARE(scalar(db, QStringLiteral("select MUST_CHANGE_PASSWORD from G_USER where USER_NUM = %1").arg(teacher)), 1);
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from G_USER where USER_NUM = %1 and PASS_WORD = ''").arg(teacher)), 1);
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from G_USER_SECRET where USER_NUM = %1").arg(teacher)), 0);
    QCOMPARE(scalar(db, QStringLiteral("select USER_NUM from USER_CHECK_NAME('newteacher', 'pbkdf2-sha256$known')")), 0);
    // nopupil has an empty CLASS_NUM in the file and is put into the default class 1.
    QCOMPARE(scalar(db, QStringLiteral("select CLASS_NUM from G_USER where LOGIN_NAME = 'nopupil'")), 1);
    // The existing login keeps its row and gains the link once.
    QCOMPARE(scalar(db, QStringLiteral("select USER_ACCESS from G_USER where USER_NUM = 1000400")), 0);
    // The file holds this link twice under the old number 1000061. Both map to user 1000400 and
    // the class Choir, and only one row may result.
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from G_USER_CLASS where USER_NUM = 1000400 and CLASS_NUM = %1").arg(choir)), 1);
    // Stock syllabus links stay, an own syllabus the file lacks is left out.
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from G_CLASS_SYLLABUS where CLASS_NUM = %1 and SYLLABUS_NUM = 12").arg(choir)), 1);
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from G_CLASS_SYLLABUS where SYLLABUS_NUM = 1000008")), 0);
    // One notice for the whole run, naming only the users that were added. PUPIL is missing
    // because that login existed and kept its password.
    QCOMPARE(informed, QStringList{QStringLiteral("These imported users have no password yet; give them one on the users page: newteacher, nopupil")});

    // A file from before solfege existed turns it off for the default class it updates, and sets its stock syllabus.
    exec(db, QStringLiteral("update G_CLASS set USE_SOLFEGE = 1 where CLASS_NUM = 1"));
    const QByteArray old = "<KorvunCourse DBVersion=\"49\"><CLASSES>"
        "<G_CLASS CLASS_NUM=\"1000071\" CLASS_NAME=\"" + defaultName + "\" SYLLABUS_NUM=\"12\"/>"
        "</CLASSES></KorvunCourse>";
    QCOMPARE(import(writeFile(QStringLiteral("oldpeople.xml"), old), QStringLiteral("KorvunCourse")), QString());
    // The column was set to 1 just before, so 0 here can only come from the import.
    QCOMPARE(scalar(db, QStringLiteral("select USE_SOLFEGE from G_CLASS where CLASS_NUM = 1")), 0);
    QCOMPARE(scalar(db, QStringLiteral("select SYLLABUS_NUM from G_CLASS where CLASS_NUM = 1")), 12);
}

// Chords and scales are matched by name: those the target has are used as they are, new ones are
// added with their sub-rows. Drill options have no name to match, so each run adds them again.
void TestXmlImport::libraryContent()
{
    const QSqlDatabase db = target.database();
    const QByteArray xml = "<KorvunCourse DBVersion=\"113\">"
        "<C_CHORD CHORD_NUM=\"1000800\" CHORD_NAME=\"major 6TH\" NOTES_MP=\"O5CEGA\">"
        "<C_CHORD_CONTEXT_L CHORD_NUM=\"1000800\" CHORD_CONTEXT_NUM=\"1\" NON_STANDARD=\"0\"/></C_CHORD>"
        "<C_CHORD CHORD_NUM=\"1000801\" CHORD_NAME=\"School Chord\" NOTES_MP=\"O5CEG\" DEFAULT_CONTEXT_MINOR=\"0\">"
        "<C_CHORD_CONTEXT_L CHORD_NUM=\"1000801\" CHORD_CONTEXT_NUM=\"1\" NON_STANDARD=\"0\"/></C_CHORD>"
        "<C_SCALE SCALE_NUM=\"1000802\" SCALE_NAME=\"Import Mode\" NOTES_MP=\"C D E\">"
        "<C_SCALE_HOMEKEYS SCALE_NUM=\"1000802\" SOURCE_SCALE_NUM=\"1000802\" DEGREE=\"1\"/></C_SCALE>"
        "<C_CHORDSCALE_RELATION CHORD_NUM=\"1000801\" SCALE_NUM=\"1000802\"/>"
        "<C_CHORDSCALE_RELATION CHORD_NUM=\"1000800\" SCALE_NUM=\"1000802\"/>"
        "<C_CHORDSCALE_RELATION CHORD_NUM=\"1000801\" SCALE_NUM=\"1000802\"/>"
        "<G_DRILL_OPTIONS DRILL_OPTIONS_NUM=\"1000803\"/></KorvunCourse>";
    const QString path = writeFile(QStringLiteral("content.xml"), xml);
    const int chords = scalar(db, QStringLiteral("select count(*) from C_CHORD"));
    const int contexts = scalar(db, QStringLiteral("select count(*) from C_CHORD_CONTEXT_L"));
    const int options = scalar(db, QStringLiteral("select count(*) from G_DRILL_OPTIONS"));
    QCOMPARE(import(path, QStringLiteral("KorvunCourse")), QString());
    // Of the two chords only 'School Chord' is new. "major 6TH" matches a supplied chord, so
    // neither its row nor its context is added, and both counts rise by one.
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from C_CHORD")), chords + 1);
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from C_CHORD_CONTEXT_L")), contexts + 1);
    const int chord = scalar(db, QStringLiteral("select CHORD_NUM from C_CHORD where CHORD_NAME = 'School Chord'"));
    const int scale = scalar(db, QStringLiteral("select SCALE_NUM from C_SCALE where SCALE_NAME = 'Import Mode'"));
    // The file says DEFAULT_CONTEXT_MINOR="0". A zero reference stands for none and is stored as
    // NULL.
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from C_CHORD where CHORD_NUM = %1 and DEFAULT_CONTEXT_MINOR is null").arg(chord)), 1);
    QCOMPARE(scalar(db, QStringLiteral("select SOURCE_SCALE_NUM from C_SCALE_HOMEKEYS where SCALE_NUM = %1").arg(scale)), scale);
    // The case-insensitive match takes the references: the supplied chord 1.
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from C_CHORDSCALE_RELATION where SCALE_NUM = %1").arg(scale)), 2);
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from C_CHORDSCALE_RELATION where SCALE_NUM = %1 and CHORD_NUM = 1").arg(scale)), 1);
    // The same file again: no library row, new drill options.
    QCOMPARE(import(path, QStringLiteral("KorvunCourse")), QString());
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from C_CHORD")), chords + 1);
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from C_SCALE where SCALE_NAME = 'Import Mode'")), 1);
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from C_CHORDSCALE_RELATION where SCALE_NUM = %1").arg(scale)), 2);
    // One row from each of the two runs.
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from G_DRILL_OPTIONS")), options + 2);
    // A chord of version 49 takes the default contexts 1 and 8.
    const QByteArray old = "<KorvunCourse DBVersion=\"49\"><C_CHORD CHORD_NUM=\"1000810\" CHORD_NAME=\"Old Chord\" "
                           "NOTES_MP=\"O5CEG\" CHOSCAREL_ONLY=\"0\"/></KorvunCourse>";
    QCOMPARE(import(writeFile(QStringLiteral("old.xml"), old), QStringLiteral("KorvunCourse")), QString());
    const int oldChord = scalar(db, QStringLiteral("select CHORD_NUM from C_CHORD where CHORD_NAME = 'Old Chord'"));
    // Two rows, contexts 1 and 8, both standard: 100 per row plus the context numbers.
    QCOMPARE(scalar(db, QStringLiteral("select 100 * count(*) + sum(CHORD_CONTEXT_NUM) from C_CHORD_CONTEXT_L "
                                       "where CHORD_NUM = %1 and NON_STANDARD = 0").arg(oldChord)), 209);
    // The sum before this looks at standard contexts only. Counting without that condition shows
    // that there is no further, non-standard row.
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from C_CHORD_CONTEXT_L where CHORD_NUM = %1").arg(oldChord)), 2);
    // 1 * 10 + 8 = 18: context 1 became the default for major and context 8 the one for minor.
    QCOMPARE(scalar(db, QStringLiteral("select DEFAULT_CONTEXT_MAJOR * 10 + DEFAULT_CONTEXT_MINOR from C_CHORD where CHORD_NUM = %1").arg(oldChord)), 18);
}

// A test is imported whose name differs from an existing course only in case. The names meet, but
// the types don't, so the course must stay.
void TestXmlImport::testNamedLikeCourseLeavesIt()
{
    const QSqlDatabase db = target.database();
    exec(db, QStringLiteral("insert into G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) values (1999500, 0, 1, 'Ear Course')"));
    const QByteArray xml = "<KorvunTest DBVersion=\"113\"><G_COURSE COURSE_NUM=\"1000950\" COURSE_TYPE=\"1\" APP_NUM=\"1\" "
                           "COURSE_NAME=\"ear course\"/></KorvunTest>";
    // Prepared so that a wrong match would really replace the course and fail the checks below.
    // With the default No it could go unnoticed.
    answers.insert(QStringLiteral("Replace existing test?"), QMessageBox::Yes);
    int number = -1;
    QCOMPARE(import(writeFile(QStringLiteral("namesake.xml"), xml), QStringLiteral("KorvunTest"), &number), QString());
    // Only the default class question: a test never replaces a course.
    QCOMPARE(asked, QStringList{QStringLiteral("Assign Default Class")});
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from G_COURSE where COURSE_NUM = 1999500")), 1);
    QCOMPARE(scalar(db, QStringLiteral("select COURSE_TYPE from G_COURSE where COURSE_NUM = %1").arg(number)), 1);
}

// The same supplied course in two roles. As a test that accompanies a course file (type 1) it is
// skipped, since the target has it already; as the course the file is about (type 0) it is an
// error.
void TestXmlImport::stockCourseSkipped()
{
    const QMap<QString, int> before = counts();
    const QByteArray xml = "<KorvunCourse DBVersion=\"113\"><G_COURSE COURSE_NUM=\"710002\" COURSE_TYPE=\"1\" APP_NUM=\"1\" "
                           "COURSE_NAME=\"Supplied\"><G_COURSE_ENTRY COURSE_NUM=\"710002\" ENTRY_NUM=\"1\"/></G_COURSE></KorvunCourse>";
    // Uses the importer directly because the messages are needed as well, and the import helper
    // gives back only the text and the number.
    TXmlImport importer(target.database(), nullptr);
    importer.setAppNum(3);
    QCOMPARE(importer.ImportFile(writeFile(QStringLiteral("stock.xml"), xml), QStringLiteral("KorvunCourse")), QString());
    QVERIFY(importer.messages().contains(QStringLiteral("Skipping matching course Supplied")));
    // A skipped item doesn't count as imported, so the number stays at -1 although the run
    // succeeded.
    QCOMPARE(importer.importedNumber(), -1);
    QCOMPARE(counts(), before);
    QVERIFY(asked.isEmpty());
    // The same supplied course as the file's own item is already here.
    QByteArray own = xml;
    own.replace("COURSE_TYPE=\"1\"", "COURSE_TYPE=\"0\"");
    // The message names the course by the title in the database, not by the "Supplied" of the
    // file, as the match is by number.
    QCOMPARE(import(writeFile(QStringLiteral("stock2.xml"), own), QStringLiteral("KorvunCourse")),
             QStringLiteral("There was an error when importing the file.\n\nError: A course already exists with name "
                            "'First-Year Ear Training - Pitch Comparison' (id 710002)"));
}

// Child nodes of a G_TEST, the older form of a test, each set inside the same frame in olderTests.
// A row with an empty error is expected to import.
void TestXmlImport::olderTests_data()
{
    QTest::addColumn<QByteArray>("children");
    QTest::addColumn<QString>("error");
    QTest::newRow("entries and a class")
        << QByteArray("<G_TESTENTRIES ENTRY_NUM=\"1\" LEVEL_DEF_NUM=\"201001\" QUESTIONS=\"10\" REPLAYS=\"2\"/>"
                      "<G_TESTENTRIES ENTRY_NUM=\"2\" LEVEL_DEF_NUM=\"199999\" QUESTIONS=\"5\"/>"
                      "<G_TESTENTRIES ENTRY_NUM=\"3\"/><G_TESTCLASS CLASS_NUM=\"1\"/>")
        << QString();
    QTest::newRow("an own level the file lacks")
        << QByteArray("<G_TESTENTRIES ENTRY_NUM=\"1\" LEVEL_DEF_NUM=\"1000999\"/>")
        << QStringLiteral("FixupReference: Old key for node 'G_TESTENTRIES' field 'LEVEL_DEF_NUM' value 1000999 not found");
    QTest::newRow("an unknown child") << QByteArray("<G_TESTOTHER/>") << QStringLiteral("Unexpected 3.5 test sub-node 'G_TESTOTHER'");
    // Closes the G_TEST of the frame and opens a second with the same number, which the frame's
    // own end tag then closes. The XML stays well formed and the key 1000003 comes up twice.
    QTest::newRow("the same test twice")
        << QByteArray("</G_TEST><G_TEST TEST_NUM=\"1000003\" TEST_NAME=\"Again\">")
        << QStringLiteral("Old key 1000003 already in map for field 'G_TEST.TEST_NUM' ");
}

// An older test has to arrive as a course of type 1, with its G_TESTENTRIES turned into course
// entries and drills. Rows with an error stop after checking that no counted row was left.
void TestXmlImport::olderTests()
{
    QFETCH(QByteArray, children);
    QFETCH(QString, error);
    const QSqlDatabase db = target.database();
    const QByteArray xml = "<KorvunTest DBVersion=\"40\"><G_TEST TEST_NUM=\"1000003\" TEST_NAME=\"First-Year Ear Training - "
                           "Intervals\" APP_NUM=\"1\" RETAKE=\"2\">" + children + "</G_TEST></KorvunTest>";
    const QMap<QString, int> before = counts();
    int number = -1;
    const QString text = import(writeFile(QStringLiteral("test35.xml"), xml), QStringLiteral("KorvunTest"), &number);
    if (!error.isEmpty()) {
        QCOMPARE(text, QStringLiteral("There was an error when importing the file.\n\nError: ") + error);
        QCOMPARE(counts(), before);
        return;
    }
    QCOMPARE(text, QString());
    QVERIFY(number >= 1000000);
    TSqlQuery query(db);
    TTaskResult result;
    QVERIFY(query.exec(result, QStringLiteral("select COURSE_NAME, COURSE_DESC, COURSE_TYPE, RETAKE from G_COURSE where COURSE_NUM = %1").arg(number)));
    QVERIFY(query.next());
    // The name belongs to a supplied item, so the new one gets the suffix, while the description
    // keeps the name as it was in the file.
    QCOMPARE(query.valueString(0), QStringLiteral("First-Year Ear Training - Intervals <Imported>"));
    QCOMPARE(query.valueString(1), QStringLiteral("First-Year Ear Training - Intervals"));
    QCOMPARE(query.valueInt(2), 1);
    QCOMPARE(query.valueInt(3), 2);
    QVERIFY(query.exec(result, QStringLiteral("select ENTRY_TYPE, ENTRY_TITLE, DISPLAY_DESC from G_COURSE_ENTRY where COURSE_NUM = %1 order by ENTRY_NUM").arg(number)));
    QStringList entries;
    while (query.next())
        entries << QStringLiteral("%1|%2|%3").arg(query.valueInt(0)).arg(query.valueString(1), query.valueString(2));
    // Entry 1 takes its title from the level and its 10 questions. Entry 2 falls back to "Entry
    // 2". Entry 3 has no level, so it becomes a text entry of type 3 with its title as
    // description.
    QCOMPARE(entries, (QStringList{QStringLiteral("0|Interval Comparison: Major 3rd or Perfect 5th, 10|"),
                                   QStringLiteral("0|Entry 2|"), QStringLiteral("3|Entry 3|Entry 3")}));
    QVERIFY(query.exec(result, QStringLiteral("select ENTRY_NUM, LEVEL_DEF_NUM, PLAYS from G_COURSE_ENTRY_DRILL where COURSE_NUM = %1 order by ENTRY_NUM").arg(number)));
    QStringList drills;
    while (query.next())
        drills << QStringLiteral("%1|%2|%3").arg(query.valueInt(0)).arg(query.valueInt(1)).arg(query.valueInt(2));
    // PLAYS counts the first playing too: REPLAYS 2 gives 3, and a missing REPLAYS gives 1. Entry
    // 3 has no level and so no drill row. Both level keys are of the stock range and stay as they
    // are.
    QCOMPARE(drills, (QStringList{QStringLiteral("1|201001|3"), QStringLiteral("2|199999|1")}));
    // This link comes from the file's G_TESTCLASS. No answer was prepared for the default class
    // question, so a question would have been declined.
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from G_COURSE_CLASS where COURSE_NUM = %1 and CLASS_NUM = 1").arg(number)), 1);
}

// The parts are handled in the order of the file. A user's class must be known when the user is
// read, so USERS before CLASSES stops the run even though the class follows later.
void TestXmlImport::usersBeforeClassesStop()
{
    const QMap<QString, int> before = counts();
    // counts() doesn't cover G_USER, so the users are counted separately.
    const int users = scalar(target.database(), QStringLiteral("select count(*) from G_USER"));
    const QByteArray xml = "<KorvunCourse DBVersion=\"113\"><USERS>"
        "<G_USER USER_NUM=\"1000160\" LOGIN_NAME=\"early\" CLASS_NUM=\"1000150\"/></USERS><CLASSES>"
        "<G_CLASS CLASS_NUM=\"1000150\" CLASS_NAME=\"Late\"/></CLASSES></KorvunCourse>";
    QCOMPARE(import(writeFile(QStringLiteral("early.xml"), xml), QStringLiteral("KorvunCourse")),
             QStringLiteral("There was an error when importing the file.\n\nError: FixupReference: Old key for node "
                            "'G_USER' field 'CLASS_NUM' value 1000150 not found"));
    QCOMPARE(scalar(target.database(), QStringLiteral("select count(*) from G_USER")), users);
    QCOMPARE(counts(), before);
    // The notice about missing passwords must not appear after a failed run, as the users it would
    // name were not kept.
    QVERIFY(informed.isEmpty());
}

// Creates the application object and runs the slots. The moc file is included after it because a
// Q_OBJECT class declared in a .cpp file needs its generated code in the same translation unit.
QTEST_MAIN(TestXmlImport)
#include "tst_xmlimport.moc"
