/*
 * Runs database upgrades on Firebird databases made for each test and compares the returned error
 * text, empty for success, and the rows left behind. The first tests build small resource bundles
 * from a map of path to content, whose steps write their numbers to STEP_LOG, so the table shows
 * which steps ran and were committed. The later ones run the project's own content steps on a
 * database built from its scripts and set back to an earlier state, then compare data, stored
 * objects and grants with a fresh build. A content update is checked against the digest in the
 * loaded versions document, so that document has to be loaded before the update is applied.
 */
#include "core/versions.h"
#include "core/taskresult.h"
#include "database/cloudpassword.h"
#include "database/passwordcheck.h"
#include "database/dbconnections.h"
#include "database/upgrade.h"
#include "tests/support/firebirdfixture.h"
#include "tst_upgradebundle.h"

#include <QCryptographicHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest/QtTest>

// Each test makes the databases it works on, so rows logged by one cannot reach another. The
// interval lookup set in initTestCase() is shared by all of them.
class TestUpgrade : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void versionSteps_data();
    void versionSteps();
    void contentSteps_data();
    void contentSteps();
    void versionsDocumentErrors_data();
    void versionsDocumentErrors();
    void taskLists_data();
    void taskLists();
    void scriptRunner_data();
    void scriptRunner();
    void setTermCommitsAround();
    void progressEvery500Lines();
    void errorNamesScriptLine();
    void blobTask();
    void intervalMigration();
    void contentUpdateVerification();
    void suppliedContentStep_data();
    void suppliedContentStep();
    void suppliedDatabaseAtLowestContent();
    void olderSchoolProceduresCatchUp_data();
    void olderSchoolProceduresCatchUp();
    void hashesAndSecretsMoveToTheirTables();
    void databaseBundleRegistration();
    void missingDatabaseFile();
};

namespace {
using Files = QMap<QString, QByteArray>;

// The database starts at version 49 with content 0, so step 50 is the first that can run. G_USER
// and C_X are there for the script rules that ask whether a table, column or key already exists.
const char *const kSchema = R"(
CREATE TABLE G_VERSION (VERSION_NUM INTEGER NOT NULL PRIMARY KEY, CONTENT_VERSION_NUM INTEGER NOT NULL);
INSERT INTO G_VERSION VALUES (49, 0);
CREATE TABLE STEP_LOG (N INTEGER NOT NULL PRIMARY KEY);
CREATE TABLE G_USER (USER_NUM INTEGER NOT NULL PRIMARY KEY, LOGIN_NAME VARCHAR(50));
CREATE TABLE C_X (K INTEGER NOT NULL PRIMARY KEY, V VARCHAR(20));
)";

// Versions document of the test bundles.
const QByteArray kVersions = R"(<program_info>
  <db_version version="100" content="10000"/>
  <db_version version="101" content="10100"/>
  <db_version version="105" content="10500" content_upg_max="10503"/>
  <db_version version="106" content="10600" content_upg_max="10602"/>
  <content_version content="10501"><url_win>https://c/10501</url_win></content_version>
  <content_version content="10502"><url_win></url_win></content_version>
  <content_version content="10503"><url_win>https://c/10503</url_win></content_version>
  <content_version content="10601"><url_win>https://c/10601</url_win></content_version>
  <content_version content="10602"><url_win>https://c/10602</url_win></content_version>
</program_info>)";

// The script is named without a folder; the upgrade looks for it beside the task list, as the
// paths in the errors of taskLists_data() show.
QByteArray sqlTask(const QString &script)
{
    return QStringLiteral("<tasks><sql resource=\"%1\"/></tasks>").arg(script).toUtf8();
}

// A schema step that logs its number.
void addLoggingStep(Files &files, int version)
{
    // The number stands twice in the path, and one arg() fills both places: version 50 gives
    // upgrade_50/upgrade/50/.
    const QString folder = QStringLiteral("upgrade_%1/upgrade/%1/").arg(version);
    files[folder + QStringLiteral("tasks.xml")] = sqlTask(QStringLiteral("log.sql"));
    files[folder + QStringLiteral("log.sql")] = QStringLiteral("INSERT INTO STEP_LOG (N) VALUES (%1);\n").arg(version).toUtf8();
}

// Content steps have the same layout under names of their own, such as
// content_10501/upgrade_content/10501/. A script passed in replaces the logging one, which lets a
// test plant a step that would fail if it were run.
void addLoggingContent(Files &files, int content, const QByteArray &script = QByteArray())
{
    const QString folder = QStringLiteral("content_%1/upgrade_content/%1/").arg(content);
    files[folder + QStringLiteral("tasks.xml")] = sqlTask(QStringLiteral("c.sql"));
    files[folder + QStringLiteral("c.sql")] =
        script.isEmpty() ? QStringLiteral("INSERT INTO STEP_LOG (N) VALUES (%1);\n").arg(content).toUtf8() : script;
}

// A bundle whose step 50 is the given task list and files.
Files stepBundle(const QByteArray &tasks, const Files &stepFiles = Files())
{
    // The versions document is part of the bundle because an upgrade without one stops before its
    // first step. Paths in stepFiles are given from the root of the bundle, so blobs can lie
    // outside the folder of the step; they are added last and replace an entry of the same path.
    Files files{{QStringLiteral("database/versions.xml"), kVersions}};
    files[QStringLiteral("upgrade_50/upgrade/50/tasks.xml")] = tasks;
    for (auto it = stepFiles.cbegin(); it != stepFiles.cend(); ++it)
        files[it.key()] = it.value();
    return files;
}

// Registers the bundle for the length of this call, so one test can run two different bundles with
// the same paths one after the other. A content of 0 means that none was specified. A limit of 0
// applies all content of the target version, a positive one stops at that number, and -1 applies
// none of it. A bundle that cannot be built is reported as an error text, which then fails the
// caller's comparison.
QString runUpgrade(TScratchDb &fx, const Files &files, int from, int to, int content = 0, int limit = 0)
{
    TRegisteredBundle bundle(files);
    if (!bundle.ok())
        return QStringLiteral("test bundle not built");
    // QSqlDatabase objects of one connection share it, so when the upgrade closes and reopens the
    // database this also holds for the fixture.
    QSqlDatabase db = fx.database();
    TDBUpgrade upgrade;
    return upgrade.upgradeDatabase(db, from, to, content, limit);
}

// Runs one script as the only task of step 50, on a database at version 49.
QString runStep(TScratchDb &fx, const QByteArray &script)
{
    return runUpgrade(fx, stepBundle(sqlTask(QStringLiteral("s.sql")),
                                     {{QStringLiteral("upgrade_50/upgrade/50/s.sql"), script}}),
                      49, 50);
}

// Gives one text per row with the columns joined by commas, such as 1000001,1,13; a NULL becomes
// an empty text. A failing query gives a single entry with the database's message, so the
// comparison in the test shows why.
QStringList values(TScratchDb &fx, const QString &sql)
{
    QStringList out;
    QSqlQuery q(fx.database());
    if (!q.exec(sql))
        return {QStringLiteral("error: ") + q.lastError().text()};
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < q.record().count(); ++i)
            row << q.value(i).toString();
        out << row.join(QLatin1Char(','));
    }
    return out;
}

QStringList steps(TScratchDb &fx)
{
    // Sorted by number: the result shows which steps were committed, not the order in which they
    // ran.
    return values(fx, QStringLiteral("SELECT N FROM STEP_LOG ORDER BY N"));
}

// The interval number for each size from 0 to 23, found by position: size 0 gives 13 and size 5
// gives 147.
const int kDefaultIntervals[24] = {13, 14, 23, 24, 33, 147, 44, 53, 54, 63, 64, 73,
                                   82, 83, 92, 93, 102, 148, 113, 122, 123, 132, 133, 142};
int testIntervalForSize(int size)
{
    // Any size outside the table, negative ones included, gives -1 instead of reading past its
    // ends.
    return size >= 0 && size < 24 ? kDefaultIntervals[size] : -1;
}
}

void TestUpgrade::initTestCase()
{
    // The upgrade gets its interval numbers through this function, so it must be set before
    // intervalMigration() runs.
    TDBUpgrade::setDefaultIntervalLookup(&testIntervalForSize);
}

void TestUpgrade::cleanupTestCase()
{
    TScratchDb::dropTemplates();
}

void TestUpgrade::versionSteps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("content");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("ran");
    // The starting version itself is not run: going from 49 to 52 runs 50, 51 and 52.
    QTest::newRow("49 to 52") << 49 << 52 << 0 << "" << QStringList{"50", "51", "52"};
    // The bundle holds steps 74 and 99 as well, and neither may run: after 73 the next version is
    // 100.
    QTest::newRow("73 to 101 skips 74 to 99") << 73 << 101 << 0 << "" << QStringList{"100", "101"};
    // Version 100 has no content_upg_max in the versions document, so leaving it without a content
    // version is accepted. Version 105 has one, and there the same call is refused before any step
    // runs.
    QTest::newRow("from 100 without content") << 100 << 101 << 0 << "" << QStringList{"101"};
    QTest::newRow("from 105 without content")
        << 105 << 106 << 0 << "DBUpgrade: Content version not specified for database upgrade." << QStringList{};
    // The range comes from the content and content_upg_max of version 105, here 10500 to 10503,
    // and 10499 lies just below it.
    QTest::newRow("content out of range")
        << 105 << 106 << 10499 << "DBUpgrade: Content version 10499 specified for database upgrade does not match "
                                  "the range of 10500 to 10503 for database version 105."
        << QStringList{};
    // Version 102 has no entry in the versions document. Its step has already run and been
    // committed by the time the content version is looked up, so 102 is logged although the run
    // ends with an error.
    QTest::newRow("no content range for a step")
        << 101 << 102 << 10100 << "DBUpgrade: Unable to get content version for upgrade version 102."
        << QStringList{"102"};
}

void TestUpgrade::versionSteps()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, content);
    QFETCH(QString, error);
    QFETCH(QStringList, ran);
    TScratchDb fx;
    QVERIFY2(fx.create(QString::fromLatin1(kSchema)), qPrintable(fx.lastError()));
    Files files{{QStringLiteral("database/versions.xml"), kVersions}};
    // Holds more steps than any row expects, among them 73, 74 and 99, so a step run by mistake
    // shows up in STEP_LOG.
    for (int v : {50, 51, 52, 73, 74, 99, 100, 101, 102, 106})
        addLoggingStep(files, v);
    QCOMPARE(runUpgrade(fx, files, from, to, content), error);
    QCOMPARE(steps(fx), ran);
    QVERIFY(fx.database().isOpen()); // reopened after the run
}

void TestUpgrade::contentSteps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("ran");
    // 10502 has no download address: counted, not applied (its script would fail).
    QTest::newRow("bring content up to date") << 105 << 105 << 0 << QStringList{"10501", "10503"};
    // The limit counts itself in: 10501 is still applied and 10503 is not.
    QTest::newRow("limit") << 105 << 105 << 10501 << QStringList{"10501"};
    QTest::newRow("no content of the target") << 105 << 105 << -1 << QStringList{};
    // The limit concerns the target version only. The content of 105 is completed on the way to
    // 106 even with -1, while 10601 and 10602 are left out.
    QTest::newRow("intermediate content, not the target's")
        << 105 << 106 << -1 << QStringList{"106", "10501", "10503"};
    QTest::newRow("content of the next version") << 105 << 106 << 0
                                                 << QStringList{"106", "10501", "10503", "10601", "10602"};
}

void TestUpgrade::contentSteps()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, limit);
    QFETCH(QStringList, ran);
    TScratchDb fx;
    QVERIFY2(fx.create(QString::fromLatin1(kSchema)), qPrintable(fx.lastError()));
    Files files{{QStringLiteral("database/versions.xml"), kVersions}};
    addLoggingStep(files, 106);
    for (int c : {10501, 10503, 10601, 10602})
        addLoggingContent(files, c);
    addLoggingContent(files, 10502, "THIS IS NOT SQL;\n");
    // The database is said to hold content 10500, the lowest of version 105, so every later
    // content version of it is still to come.
    QCOMPARE(runUpgrade(fx, files, from, to, 10500, limit), QString());
    QStringList got = steps(fx);
    const auto numeric = [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); };
    // The rows come back ordered as numbers, so the expected texts are sorted the same way. Sorted
    // as text, 10501 would come before 106.
    std::sort(ran.begin(), ran.end(), numeric);
    QCOMPARE(got, ran);
}

void TestUpgrade::versionsDocumentErrors_data()
{
    QTest::addColumn<QByteArray>("versions");
    QTest::addColumn<QString>("error");
    // An empty array leaves the document out of the bundle altogether, so the next row uses a
    // single blank to stand for a document without content.
    QTest::newRow("missing") << QByteArray() << "DBUpgrade: versions.xml missing in database upgrade.";
    QTest::newRow("empty") << QByteArray(" ") << "DBUpgrade: versions.xml invalid in database upgrade.";
    QTest::newRow("not xml") << QByteArray("<program_info>") << "DBUpgrade: versions.xml invalid in database upgrade.";
    QTest::newRow("other root") << QByteArray("<versions/>") << "DBUpgrade: versions.xml invalid in database upgrade.";
}

void TestUpgrade::versionsDocumentErrors()
{
    QFETCH(QByteArray, versions);
    QFETCH(QString, error);
    TScratchDb fx;
    QVERIFY2(fx.create(QString::fromLatin1(kSchema)), qPrintable(fx.lastError()));
    Files files;
    // Step 50 could run, so an empty STEP_LOG at the end shows that the versions document is
    // checked before the first step.
    addLoggingStep(files, 50);
    if (!versions.isEmpty())
        files[QStringLiteral("database/versions.xml")] = versions;
    QCOMPARE(runUpgrade(fx, files, 49, 50), error);
    QVERIFY(steps(fx).isEmpty());
}

void TestUpgrade::taskLists_data()
{
    QTest::addColumn<QByteArray>("tasks");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("ran");
    // The full resource path of the task list, which the messages quote.
    const QString folder = QStringLiteral(":/upgrade_50/upgrade/50/tasks.xml");
    QTest::newRow("missing") << QByteArray() << "DBUpgrade: Cannot open task xml file " + folder << QStringList{};
    QTest::newRow("not xml") << QByteArray("<tasks><sql") << "DBUpgrade: Cannot parse task xml file " + folder
                             << QStringList{};
    QTest::newRow("empty root") << QByteArray("<tasks/>") << "DBUpgrade: Task xml file " + folder + " is empty"
                                << QStringList{};
    // A root element that holds only a comment is a valid step with nothing to do, while a root
    // without any content is an error.
    QTest::newRow("only comments") << QByteArray("<tasks><!-- nothing yet --></tasks>") << "" << QStringList{};
    // The script named by the unknown element would fail if it were run, so success proves that
    // the element was passed over.
    QTest::newRow("other elements skipped")
        << QByteArray("<tasks><note resource=\"bad.sql\"/><sql resource=\"log.sql\"/></tasks>") << ""
        << QStringList{"50"};
    QTest::newRow("empty script") << QByteArray("<tasks><sql resource=\"empty.sql\"/></tasks>")
                                  << "DBUpgrade: Sql file :/upgrade_50/upgrade/50/empty.sql is empty" << QStringList{};
    QTest::newRow("missing script") << QByteArray("<tasks><sql resource=\"none.sql\"/></tasks>")
                                    << "DBUpgrade: Cannot open file :/upgrade_50/upgrade/50/none.sql" << QStringList{};
}

void TestUpgrade::taskLists()
{
    QFETCH(QByteArray, tasks);
    QFETCH(QString, error);
    QFETCH(QStringList, ran);
    TScratchDb fx;
    QVERIFY2(fx.create(QString::fromLatin1(kSchema)), qPrintable(fx.lastError()));
    // All rows get the same three scripts and pick one through their task list; none.sql is in no
    // bundle.
    Files files = stepBundle(tasks, {{QStringLiteral("upgrade_50/upgrade/50/log.sql"), "INSERT INTO STEP_LOG (N) VALUES (50);"},
                                     {QStringLiteral("upgrade_50/upgrade/50/bad.sql"), "NOT SQL;"},
                                     {QStringLiteral("upgrade_50/upgrade/50/empty.sql"), ""}});
    // An empty task list stands for no file at all, so the one stepBundle() added is taken out
    // again.
    if (tasks.isEmpty())
        files.remove(QStringLiteral("upgrade_50/upgrade/50/tasks.xml"));
    QCOMPARE(runUpgrade(fx, files, 49, 50), error);
    QCOMPARE(steps(fx), ran);
}

void TestUpgrade::scriptRunner_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("error"); // a part of the error text, empty for success
    QTest::addColumn<QString>("check");
    QTest::addColumn<QStringList>("expected");
    const QString emailColumn = QStringLiteral(
        "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'G_USER' "
        "AND RDB$FIELD_NAME = 'EMAIL'");
    // The table is there already, so the create is passed over and the insert after it still runs.
    QTest::newRow("existing table skipped")
        << QByteArray("CREATE TABLE C_X (K INTEGER NOT NULL PRIMARY KEY);\nINSERT INTO STEP_LOG (N) VALUES (1);\n")
        << "" << "SELECT N FROM STEP_LOG" << QStringList{"1"};
    // The rule for existing tables matches upper-case CREATE TABLE only. In lower case the
    // statement goes to the database as it is and fails, as C_X exists.
    QTest::newRow("lower-case create is sent") << QByteArray("create table C_X (K INTEGER);\n") << "C_X"
                                               << "SELECT N FROM STEP_LOG" << QStringList{};
    // Only the first statement adds the column. The other two would fail as duplicates if they
    // were sent; the third shows that table and column names are compared without regard to case.
    QTest::newRow("add column while absent")
        << QByteArray("ALTER TABLE G_USER ADD EMAIL VARCHAR(100);\nALTER TABLE G_USER ADD EMAIL VARCHAR(100);\n"
                      "ALTER TABLE g_user ADD email VARCHAR(100);\n")
        << "" << emailColumn << QStringList{"EMAIL"};
    // PHONE was never there, so its drop is skipped. The second line does drop LOGIN_NAME, written
    // in lower case, which leaves USER_NUM as the one column counted.
    QTest::newRow("drop of an absent column skipped")
        << QByteArray("ALTER TABLE G_USER DROP PHONE;\nALTER TABLE g_user DROP login_name;\n") << ""
        << "SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'G_USER'" << QStringList{"1"};
    // The second rename finds no LOGIN_NAME any more and is skipped, so a script can be run again
    // over its own result.
    QTest::newRow("rename column when present")
        << QByteArray("ALTER TABLE G_USER ALTER LOGIN_NAME TO LOGIN;\nALTER TABLE G_USER ALTER LOGIN_NAME TO LOGIN;\n")
        << "" << "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'G_USER' "
                 "AND RDB$FIELD_NAME LIKE 'LOGIN%'"
        << QStringList{"LOGIN"};
    // By default an insert whose key exists updates that row, so the second statement turns 'a'
    // into 'b' instead of failing.
    QTest::newRow("insert as upsert")
        << QByteArray("INSERT INTO C_X (K, V) VALUES (1, 'a');\nINSERT INTO C_X (K, V) VALUES (1, 'b');\n") << ""
        << "SELECT V FROM C_X" << QStringList{"b"};
    // After SET INSERT ONLY the second insert breaks the primary key. The failed step is rolled
    // back as a whole, so the first row is gone as well.
    QTest::newRow("plain insert after SET INSERT ONLY")
        << QByteArray("INSERT INTO C_X (K, V) VALUES (1, 'a');\nSET INSERT ONLY;\nINSERT INTO C_X (K, V) VALUES (1, 'c');\n")
        << "PRIMARY" << "SELECT V FROM C_X" << QStringList{};
    QTest::newRow("SET INSERT UPDATE restores")
        << QByteArray("SET INSERT ONLY;\nINSERT INTO C_X (K, V) VALUES (1, 'a');\nSET INSERT UPDATE;\n"
                      "INSERT INTO C_X (K, V) VALUES (1, 'd');\n")
        << "" << "SELECT V FROM C_X" << QStringList{"d"};
    // A generator and a sequence are the same object in Firebird, so CREATE GENERATOR finds
    // SEQ_C_X and is skipped like the repeated CREATE SEQUENCE.
    QTest::newRow("index and sequence once")
        << QByteArray("CREATE UNIQUE DESC INDEX IX_A ON C_X (V);\nCREATE UNIQUE DESC INDEX IX_A ON C_X (V);\n"
                      "CREATE SEQUENCE SEQ_C_X;\nCREATE SEQUENCE SEQ_C_X;\nCREATE GENERATOR SEQ_C_X;\n")
        << "" << "SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_A'" << QStringList{"1"};
    // The semicolon inside the comment must not end a statement, and CONNECT is passed over, as
    // the file it names is not there. The line starting with -- does not hide the insert below it,
    // which itself runs over two lines.
    QTest::newRow("comments, CONNECT and a leading -- line")
        << QByteArray("/* a comment\n   over lines;\n*/\nCONNECT 'x.fdb';\n\n-- first row\nINSERT INTO STEP_LOG (N)\n"
                      "  VALUES (7);\n/* one line */\n")
        << "" << "SELECT N FROM STEP_LOG" << QStringList{"7"};
    // The second definition replaces the first, so the procedure returns 2. The body has
    // semicolons of its own, hence the change of terminator around it.
    QTest::newRow("create procedure becomes create or alter")
        << QByteArray("SET TERM ^ ;\nCREATE PROCEDURE P_A RETURNS (X INTEGER) AS BEGIN X = 1; SUSPEND; END^\n"
                      "CREATE PROCEDURE P_A RETURNS (X INTEGER) AS BEGIN X = 2; SUSPEND; END^\nSET TERM ; ^\n")
        << "" << "SELECT X FROM P_A" << QStringList{"2"};
    // The row written before RECONNECT is kept, and the script goes on behind it.
    QTest::newRow("RECONNECT keeps going in a new transaction")
        << QByteArray("INSERT INTO STEP_LOG (N) VALUES (1);\nRECONNECT;\nINSERT INTO STEP_LOG (N) VALUES (2);\n") << ""
        << "SELECT N FROM STEP_LOG ORDER BY N" << QStringList{"1", "2"};
    // A statement ends only where the terminator closes a line. Both inserts are therefore sent as
    // one text, which the database refuses.
    QTest::newRow("two statements on one line are one")
        << QByteArray("INSERT INTO STEP_LOG (N) VALUES (1); INSERT INTO STEP_LOG (N) VALUES (2);\n") << "Token unknown"
        << "SELECT N FROM STEP_LOG" << QStringList{};
    // The bytes ff and fe cannot occur in UTF-8. The script is refused with the number of the line
    // that holds them, and nothing is inserted.
    QTest::newRow("invalid utf-8") << QByteArray("INSERT INTO C_X (K, V) VALUES (1, '\xff\xfe');\n")
                                   << "contains invalid utf-8 on line 1" << "SELECT V FROM C_X" << QStringList{};
}

void TestUpgrade::scriptRunner()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, error);
    QFETCH(QString, check);
    QFETCH(QStringList, expected);
    TScratchDb fx;
    QVERIFY2(fx.create(QString::fromLatin1(kSchema)), qPrintable(fx.lastError()));
    const QString text = runStep(fx, script);
    // The database puts its own words around an error, so only a part of the text is looked for,
    // while success has to be exactly empty.
    if (error.isEmpty())
        QCOMPARE(text, QString());
    else
        QVERIFY2(text.contains(error), qPrintable(text));
    // Checked after failures too: what the query finds then shows that the step left nothing
    // behind.
    QCOMPARE(values(fx, check), expected);
}

void TestUpgrade::setTermCommitsAround()
{
    TScratchDb fx;
    QVERIFY2(fx.create(QString::fromLatin1(kSchema)), qPrintable(fx.lastError()));
    const QByteArray script = "INSERT INTO STEP_LOG (N) VALUES (1);\n"
                              "SET TERM ^ ;\n"
                              "CREATE PROCEDURE P_TWO RETURNS (X INTEGER) AS\n"
                              "BEGIN\n"
                              "  X = 2;\n"
                              "  SUSPEND;\n"
                              "END^\n"
                              "SET TERM ; ^\n"
                              "INSERT INTO STEP_LOG (N) VALUES ((SELECT X FROM P_TWO));\n"
                              "COMMIT;\n"
                              "INSERT INTO STEP_LOG (N) VALUES (3);\n"
                              "INSERT INTO NO_SUCH_TABLE VALUES (1);\n";
    const QString text = runStep(fx, script);
    QVERIFY2(text.startsWith(QStringLiteral("DBUpgrade: ")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("NO_SUCH_TABLE")), qPrintable(text));
    // The line is counted from the start of the script file, not from the last commit or change of
    // terminator.
    QVERIFY2(text.endsWith(QStringLiteral("(statement starting on line 12).")), qPrintable(text));
    // Rows before the last commit stay; the failing part is rolled back.
    QCOMPARE(steps(fx), (QStringList{"1", "2"}));
}

void TestUpgrade::progressEvery500Lines()
{
    TScratchDb fx;
    QVERIFY2(fx.create(QString::fromLatin1(kSchema)), qPrintable(fx.lastError()));
    QByteArray script;
    // Each line is a statement of its own with the same key, so the script grows to 1200 lines
    // while the table keeps one row.
    for (int i = 0; i < 1200; ++i)
        script += "INSERT INTO C_X (K, V) VALUES (1, 'p');\n";
    // Registered here and not through runUpgrade(), because the spy needs the upgrade object
    // before the run starts.
    TRegisteredBundle bundle(stepBundle(sqlTask(QStringLiteral("s.sql")), {{QStringLiteral("upgrade_50/upgrade/50/s.sql"), script}}));
    QVERIFY(bundle.ok());
    QSqlDatabase db = fx.database();
    TDBUpgrade upgrade;
    QSignalSpy spy(&upgrade, &TDBUpgrade::upgradeProgress);
    QCOMPARE(upgrade.upgradeDatabase(db, 49, 50, 0, 0), QString());
    // One signal at the start and one for each 500 lines done: 0, 500 and 1000. The remaining 200
    // lines give none, so 1200 is never signalled as a position; it is the total in the second
    // argument.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toLongLong(), 0LL);
    QCOMPARE(spy.at(1).at(0).toLongLong(), 500LL);
    QCOMPARE(spy.at(2).at(0).toLongLong(), 1000LL);
    QCOMPARE(spy.at(2).at(1).toLongLong(), 1200LL);
}

void TestUpgrade::errorNamesScriptLine()
{
    TScratchDb fx;
    QVERIFY2(fx.create(QString::fromLatin1(kSchema)), qPrintable(fx.lastError()));
    QByteArray bad = "INSERT INTO STEP_LOG (N) VALUES (510);\n";
    for (int line = 2; line < 40; ++line)
        bad += "\n";
    bad += "INSERT INTO STEP_LOG (N)\n  VALUES (511)\n  WHERE nonsense;\n"; // lines 40 to 42
    // Three steps with the bad one in the middle show that each step has a transaction of its own
    // and that the run stops at the first failure.
    Files files{{QStringLiteral("database/versions.xml"), kVersions}};
    addLoggingStep(files, 50);
    files[QStringLiteral("upgrade_51/upgrade/51/tasks.xml")] = sqlTask(QStringLiteral("bad.sql"));
    files[QStringLiteral("upgrade_51/upgrade/51/bad.sql")] = bad;
    addLoggingStep(files, 52);
    const QString text = runUpgrade(fx, files, 49, 52);
    QVERIFY2(text.contains(QStringLiteral("\nEngine Code : ")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("\nAt :/upgrade_51/upgrade/51/bad.sql:42 (statement starting on line 40).")),
             qPrintable(text));
    QCOMPARE(steps(fx), QStringList{"50"}); // step 50 committed, 51 rolled back, 52 not run
}

void TestUpgrade::blobTask()
{
    TScratchDb fx;
    QVERIFY2(fx.create(QString::fromLatin1(kSchema)
                       + "CREATE TABLE C_MEDIA (K INTEGER NOT NULL, K2 VARCHAR(10) NOT NULL, LANGUAGE_CODE VARCHAR(10) "
                         "NOT NULL, DATA BLOB SUB_TYPE BINARY, PRIMARY KEY (K, K2, LANGUAGE_CODE));\n"
                         "INSERT INTO C_MEDIA VALUES (1, 'a', 'en', NULL);\n"
                         "INSERT INTO C_MEDIA VALUES (1, 'a', 'de', NULL);\n"
                         "INSERT INTO C_MEDIA VALUES (2, 'b', 'en', NULL);\n"),
             qPrintable(fx.lastError()));
    // 200000 bytes are more than one Firebird blob segment can hold. Since 7 and 256 have no
    // common factor, i * 7 runs through all byte values, zero included, so a value cut short or
    // treated as text would not compare equal.
    QByteArray big(200000, '\0');
    for (int i = 0; i < big.size(); ++i)
        big[i] = char(i * 7);
    // The first element leaves the second key and the language empty and so picks its row by K
    // alone. The second names K, K2 and the language and must change the 'de' row without touching
    // the 'en' row of the same keys.
    const QByteArray tasks = R"(<tasks>
  <blob table="C_MEDIA" key1_field="K" key2_field="" blob_field="DATA" lang_code="">
    <item key1_value="2" key1_type="integer" resource="two.bin"/>
  </blob>
  <blob table="C_MEDIA" key1_field="K" key2_field="K2" blob_field="DATA" lang_code="de">
    <item key1_value="1" key1_type="integer" key2_value="a" key2_type="string" resource="big.bin"/>
  </blob>
</tasks>)";
    // Blob resources are looked for in the blobs folder of the bundle, not beside the task list.
    QCOMPARE(runUpgrade(fx, stepBundle(tasks, {{QStringLiteral("upgrade_50/blobs/two.bin"), "second"},
                                               {QStringLiteral("upgrade_50/blobs/big.bin"), big}}),
                        49, 50),
             QString());
    QSqlQuery q(fx.database());
    // In this order the rows are 1 'de', 1 'en' and 2 'en', which the checks below walk through
    // one by one.
    QVERIFY(q.exec(QStringLiteral("SELECT K, LANGUAGE_CODE, DATA FROM C_MEDIA ORDER BY K, LANGUAGE_CODE")));
    QVERIFY(q.next());
    QCOMPARE(q.value(1).toString(), QStringLiteral("de"));
    QCOMPARE(q.value(2).toByteArray(), big);
    QVERIFY(q.next());
    QCOMPARE(q.value(1).toString(), QStringLiteral("en"));
    QVERIFY(q.value(2).isNull()); // only the language named
    QVERIFY(q.next());
    QCOMPARE(q.value(2).toByteArray(), QByteArray("second"));
    // Ends the open select before the second run, which closes and reopens this connection.
    q.finish();

    // The script runs first and succeeds, then the blob is not found. Both tasks belong to the
    // same step, so the logged row has to go as well.
    const QByteArray missing = R"(<tasks><sql resource="log.sql"/>
  <blob table="C_MEDIA" key1_field="K" key2_field="" blob_field="DATA" lang_code="">
    <item key1_value="2" key1_type="integer" resource="none.bin"/></blob></tasks>)";
    QCOMPARE(runUpgrade(fx, stepBundle(missing, {{QStringLiteral("upgrade_50/upgrade/50/log.sql"),
                                                  "INSERT INTO STEP_LOG (N) VALUES (50);"}}),
                        49, 50),
             QStringLiteral("DBUpgrade: Couldn't find resource :/upgrade_50/blobs/none.bin"));
    QVERIFY(steps(fx).isEmpty()); // the step was rolled back
}

void TestUpgrade::intervalMigration()
{
    QString columns;
    // The order of the names gives each column its size, counted from 0: MIN2 takes 13 from the
    // lookup, TRI 147, PERF5 44 and OCT 73.
    for (const char *c : {"MIN2", "MAJ2", "MIN3", "MAJ3", "PERF4", "TRI", "PERF5", "MIN6", "MAJ6", "MIN7", "MAJ7", "OCT"})
        columns += QStringLiteral(", %1 SMALLINT DEFAULT 0").arg(QLatin1String(c));
    // The sibling program's table: numbered flag columns per direction.
    QString vInt = QStringLiteral("CREATE TABLE V_INT (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY, START_RANDOM "
                                  "SMALLINT DEFAULT 0, START_TONIC SMALLINT DEFAULT 0");
    // Sizes run from 0 to 23 as in the lookup table, with one ascending and one descending column
    // for each.
    for (int i = 0; i < 24; ++i)
        vInt += QStringLiteral(", INT_RND_ASC_%1 SMALLINT DEFAULT 0, INT_RND_DESC_%1 SMALLINT DEFAULT 0").arg(i);
    // One level with three flags set: ascending 5 and 17, and descending 0.
    vInt += QStringLiteral(");\nINSERT INTO V_INT (LEVEL_DEF_NUM, START_RANDOM, INT_RND_ASC_5, INT_RND_ASC_17, "
                           "INT_RND_DESC_0) VALUES (1000004, 1, 1, 1, 1);\n");
    TScratchDb fx;
    // The twelve interval columns are put into both tables through the one placeholder. Level 5
    // has its flags set just like 1000001 but does not appear in the expected result, so levels
    // with such a low number are left out of the migration.
    QVERIFY2(fx.create(QString::fromLatin1(kSchema)
                       + QStringLiteral("CREATE TABLE S_INTCOM (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY, INT_CHORD "
                                        "SMALLINT DEFAULT 0, INT_MELODY SMALLINT DEFAULT 0, INT_UP SMALLINT DEFAULT 0, "
                                        "INT_DOWN SMALLINT DEFAULT 0%1);\n"
                                        "CREATE TABLE S_INTSIN (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY, INT_UP "
                                        "SMALLINT DEFAULT 0, INT_DOWN SMALLINT DEFAULT 0%1);\n"
                                        "CREATE TABLE L_INTERVAL (LEVEL_DEF_NUM INTEGER NOT NULL, GROUP_NUM INTEGER NOT "
                                        "NULL, INTERVAL_NUM INTEGER NOT NULL, PRIMARY KEY (LEVEL_DEF_NUM, GROUP_NUM, "
                                        "INTERVAL_NUM));\n"
                                        "INSERT INTO S_INTCOM (LEVEL_DEF_NUM, INT_MELODY, INT_UP, MIN2, PERF5) VALUES "
                                        "(1000001, 1, 1, 1, 1);\n"
                                        "INSERT INTO S_INTCOM (LEVEL_DEF_NUM, INT_CHORD, TRI) VALUES (1000002, 1, 1);\n"
                                        "INSERT INTO S_INTCOM (LEVEL_DEF_NUM, INT_MELODY, INT_UP, MIN2) VALUES (5, 1, 1, 1);\n"
                                        "INSERT INTO S_INTSIN (LEVEL_DEF_NUM, INT_DOWN, OCT) VALUES (1000003, 1, 1);\n")
                             .arg(columns) + vInt),
             qPrintable(fx.lastError()));
    QCOMPARE(runUpgrade(fx, stepBundle("<tasks><intervals/></tasks>"), 49, 50), QString());
    // In these rows the group tells where a flag came from: 1 for melody upwards, 2 for the
    // downward row of S_INTSIN, 3 for chords, 4 and 5 for the ascending and descending columns of
    // V_INT. Ascending 5 and 17 give four rows, 34, 43, 103 and 112, where the lookup would give
    // 147 and 148, so V_INT is not simply read through the lookup at those two sizes.
    QCOMPARE(values(fx, QStringLiteral("SELECT LEVEL_DEF_NUM, GROUP_NUM, INTERVAL_NUM FROM L_INTERVAL "
                                       "ORDER BY 1, 2, 3")),
             (QStringList{"1000001,1,13", "1000001,1,44", "1000002,3,147", "1000003,2,73", "1000004,4,34",
                          "1000004,4,43", "1000004,4,103", "1000004,4,112", "1000004,5,13"}));
}

void TestUpgrade::contentUpdateVerification()
{
    // Three content versions cover the cases: 11301 has a digest that fits its bundle, 11302 has
    // none, and 11303 has the right digest of data that is not a bundle.
    Files files;
    addLoggingContent(files, 11301);
    const QByteArray bundle = TTestBundle::build(files);
    QVERIFY(!bundle.isEmpty());
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(bundle, QCryptographicHash::Sha256).toHex());
    QByteArray changed = bundle;
    // One bit of the last byte changes. The length stays the same, so only the digest can tell the
    // two apart.
    changed[changed.size() - 1] = char(changed.at(changed.size() - 1) ^ 1);
    const QByteArray junk("not a bundle");
    const QString junkDigest = QString::fromLatin1(QCryptographicHash::hash(junk, QCryptographicHash::Sha256).toHex());
    const QString document = QStringLiteral(
        "<program_info><content_version content=\"11301\"><url_win>u</url_win><sha256>%1</sha256></content_version>"
        "<content_version content=\"11302\"><url_win>u</url_win></content_version>"
        "<content_version content=\"11303\"><url_win>u</url_win><sha256>%2</sha256></content_version>"
        "</program_info>");
    // The digest is put in as upper case although the hash is made in lower case; the accepted
    // update below shows that case does not matter.
    QVERIFY(loadVersionsDocument(document.arg(digest.toUpper(), junkDigest).toUtf8()));

    TScratchDb fx;
    QVERIFY2(fx.create(QString::fromLatin1(kSchema)), qPrintable(fx.lastError()));
    QSqlDatabase db = fx.database();
    QCOMPARE(TDatabase::applyContentUpdate(db, 11301, changed),
             QStringLiteral("Content update 11301 failed verification."));
    QVERIFY(steps(fx).isEmpty());
    // No digest published for 11302.
    Files files2;
    addLoggingContent(files2, 11302);
    // A bundle without a published digest is refused like one with a wrong digest, even though it
    // is well formed.
    QCOMPARE(TDatabase::applyContentUpdate(db, 11302, TTestBundle::build(files2)),
             QStringLiteral("Content update 11302 failed verification."));
    QVERIFY(steps(fx).isEmpty());
    // The data fits its digest, so it passes the verification and fails only when it is registered
    // as a resource. Its 12 bytes are the length in the message.
    QCOMPARE(TDatabase::applyContentUpdate(db, 11303, junk),
             QStringLiteral("Error registering content update 11303 resource data with length 12."));
    // The same content version that was refused above is accepted with the unchanged bundle, so a
    // refusal does not stand in the way of a later attempt.
    QCOMPARE(TDatabase::applyContentUpdate(db, 11301, bundle), QString());
    QCOMPARE(steps(fx), QStringList{"11301"});
    // The update takes its resources away again, so nothing of the bundle can be found once it is
    // done.
    QVERIFY(!QFile::exists(QStringLiteral(":/content_11301/upgrade_content/11301/tasks.xml")));
}

namespace {

// The supplied content step as a bundle, with the versions document that
// lets it be applied.
// Whether the project holds a content step of the number: the program and
// the service pass over a number without one.
bool suppliesStep(int step)
{
    return QFile::exists(QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/upgrade_content/%1/tasks.xml").arg(step));
}

// Builds the bundle from the two files in the source tree and loads a versions document that names
// this step with the bundle's digest, without which applyContentUpdate() would refuse it. Call it
// just before the update, and after suppliedContentRange(), which loads a document too. An empty
// result means that a file could not be read or the document was not accepted.
QByteArray suppliedStepBundle(int step)
{
    Files files;
    const QString source = QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/upgrade_content/%1/").arg(step);
    for (const QString &name : {QStringLiteral("tasks.xml"), QStringLiteral("content.sql")}) {
        QFile file(source + name);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        files[QStringLiteral("content_%1/upgrade_content/%1/").arg(step) + name] = file.readAll();
    }
    const QByteArray bundle = TTestBundle::build(files);
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(bundle, QCryptographicHash::Sha256).toHex());
    if (!loadVersionsDocument(QStringLiteral("<program_info><content_version content=\"%1\"><url_win>u</url_win>"
                                             "<sha256>%2</sha256></content_version></program_info>")
                                  .arg(step)
                                  .arg(digest)
                                  .toUtf8()))
        return QByteArray();
    return bundle;
}

// The content versions the project's versions document gives its schema.
bool suppliedContentRange(int &lowest, int &highest)
{
    // The project's document has to be loaded before the range of version 113 can be read from it,
    // which the order of the conditions ensures. On false the two numbers are not to be used.
    QFile file(QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/versions.xml"));
    return file.open(QIODevice::ReadOnly) && loadVersionsDocument(file.readAll())
           && readVersionsXmlDbVersion(113, lowest, highest);
}

// Runs each supplied step from first to last on db; the first failure, or empty.
QString applySuppliedSteps(QSqlDatabase &db, int first, int last)
{
    // Both ends count, and a number without a step in the project is passed over without an error.
    // The first failure ends the run, so the steps after it are not tried on a database that lacks
    // it.
    for (int step = first; step <= last; ++step) {
        if (!suppliesStep(step))
            continue;
        const QByteArray bundle = suppliedStepBundle(step);
        if (bundle.isEmpty())
            return QStringLiteral("no bundle of step %1").arg(step);
        const QString error = TDatabase::applyContentUpdate(db, step, bundle);
        if (!error.isEmpty())
            return QStringLiteral("step %1: %2").arg(step).arg(error);
    }
    return QString();
}

} // namespace

// Each supplied step on a database that still holds what came before it:
// the supplied texts and flags change, a school's own stay.
void TestUpgrade::suppliedContentStep_data()
{
    // For each step, before puts a fresh database back to what the step is meant to change, check
    // reads the places concerned, and after is what it must then find. Where a text can be changed
    // by a school, a second row adds words to it and expects the step to leave it alone.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("11301 fixed-do syllables")
        << 11301
        << "UPDATE G_DRILL_SOLFEGE SET SHARP1 = 'Do #', FLAT2 = 'Ra b', SHARP3 = '', FLAT5 = 'Se' "
           "WHERE DRILL_OPTIONS_NUM = 1 AND SYLLABLES_MOVABLE = 0"
        << "SELECT SHARP1, FLAT2, SHARP3, FLAT5, SHARP7, FLAT1, FLAT4 FROM G_DRILL_SOLFEGE "
           "WHERE DRILL_OPTIONS_NUM = 1 ORDER BY SYLLABLES_MOVABLE"
        // the movable table is left as it was
        << QStringList{"Do#|Reb|Mi#|Se|Si#|Dob|Fab", "di|ra||se|||"};
    // All three topics start with both flags set, and only 238 and 239 lose them. Topic 247 shows
    // that the step does not reach further than it should.
    QTest::newRow("11302 form windows")
        << 11302
        << "UPDATE G_TOPICS SET EXPAND_DRILL_FORM = 1, EXPAND_RESULT_FORM = 1 WHERE TOPIC_NUM IN (238, 239, 247)"
        << "SELECT TOPIC_NUM, EXPAND_DRILL_FORM, EXPAND_RESULT_FORM FROM G_TOPICS "
           "WHERE TOPIC_NUM IN (238, 239, 247) ORDER BY TOPIC_NUM"
        << QStringList{"238|0|0", "239|0|0", "247|1|1"};
    // the user list as supplied before the step, and as a school changed it
    const QString narrow = "UPDATE G_REPORT_XML SET REPORT_XML = REPLACE(REPLACE(REPLACE(REPLACE(REPORT_XML, "
                           "'x=\"120\" y=\"17\" w=\"40\"', 'x=\"120\" y=\"17\" w=\"45\"'), "
                           "'x=\"160\" y=\"17\" w=\"20\"', 'x=\"165\" y=\"17\" w=\"15\"'), "
                           "'x=\"120\" y=\"0.5\" w=\"39\"', 'x=\"120\" y=\"0.5\" w=\"44\"'), "
                           "'x=\"160\" y=\"0.5\" w=\"19\"', 'x=\"165\" y=\"0.5\" w=\"14\"')%1 "
                           "WHERE REPORT_TYPE_NUM = 1";
    // Turns a long report text into two flags: 1 where the widened label and field are found, 0
    // where the narrow ones still stand.
    const QString userList = "SELECT REPORT_TYPE_INDEX, LANGUAGE_CODE, IIF(REPORT_XML CONTAINING "
                             "'<label x=\"160\" y=\"17\" w=\"20\"', 1, 0), IIF(REPORT_XML CONTAINING "
                             "'<field x=\"160\" y=\"0.5\" w=\"19\"', 1, 0) FROM G_REPORT_XML WHERE REPORT_TYPE_NUM = 1";
    // The placeholder is filled with nothing, so the report is exactly the earlier supplied text
    // and the step replaces it. In the next row a comment is added behind it, the text no longer
    // matches, and both flags stay 0.
    QTest::newRow("11303 user list password column") << 11303 << narrow.arg(QString()) << userList
                                                     << QStringList{"0|en_US|1|1"};
    QTest::newRow("11303 user list changed by the school")
        << 11303 << narrow.arg(QStringLiteral(" || '<!-- ours -->'")) << userList << QStringList{"0|en_US|0|0"};
    // course results by entry joined syllabus and level with a colon
    const QString colon = "UPDATE G_REPORT_XML SET REPORT_XML = REPLACE(REPORT_XML, 'row.SYLLABUS_NAME + '' - ''', "
                          "'row.SYLLABUS_NAME + '': ''')%1 WHERE REPORT_TYPE_NUM = 17";
    // Gives 1 when syllabus and level are joined with a dash as supplied now, and 0 while the
    // colon remains.
    const QString joined = "SELECT REPORT_TYPE_INDEX, IIF(REPORT_XML CONTAINING 'row.SYLLABUS_NAME + '' - ''', 1, 0) "
                           "FROM G_REPORT_XML WHERE REPORT_TYPE_NUM = 17";
    QTest::newRow("11304 report layouts") << 11304 << colon.arg(QString()) << joined << QStringList{"0|1"};
    QTest::newRow("11304 report changed by the school")
        << 11304 << colon.arg(QStringLiteral(" || '<!-- ours -->'")) << joined << QStringList{"0|0"};
    // a test's entry in course results as it read before: no figures of its own attempt
    QTest::newRow("11305 test entries in course results")
        << 11305
        << "CREATE OR ALTER PROCEDURE RES_COURSE_ENTRY_RESULT (COURSE_USER_SEL INTEGER, ATTEMPT_SEL INTEGER, "
           "COURSE_SEL INTEGER, ENTRY_SEL INTEGER, ENTRY_KIND INTEGER, QUESTIONS INTEGER, USER_SEL INTEGER) "
           "RETURNS (HAS_RESULT SMALLINT, DONE SMALLINT, ENTRY_ATTEMPTS INTEGER, ANSWERED INTEGER, CORRECT INTEGER, "
           "COMPLEX_CORRECT INTEGER, COMPLEX_INCORRECT INTEGER, TIME_SPENT_SECS INTEGER, RESULT_DATE TIMESTAMP) "
           "AS BEGIN SUSPEND; END"
        << "SELECT TRIM(RDB$PROCEDURE_NAME), IIF(RDB$PROCEDURE_SOURCE CONTAINING 'ATTEMPT_TIME', 1, 0) "
           "FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'RES_COURSE_ENTRY_RESULT'"
        << QStringList{"RES_COURSE_ENTRY_RESULT|1"};
    // The placeholder stands behind the quoted text, so a row can append an SQL expression of its
    // own to the description.
    const QString chords = "UPDATE G_LEVEL SET LEVEL_DESC = 'Two broken chords, major or minor in root position; is the "
                           "second the same as the first? A different second chord changes one note.'%1 "
                           "WHERE LEVEL_DEF_NUM = 241001";
    // Reads level 241002 too, which no row changes beforehand. It gives 1 in both cases, also when
    // the school's own text of 241001 is kept and gives 0.
    const QString described = "SELECT LEVEL_DEF_NUM, IIF(LEVEL_DESC CONTAINING 'becomes minor or augmented', 1, 0) "
                              "FROM G_LEVEL WHERE LEVEL_DEF_NUM IN (241001, 241002) ORDER BY 1";
    QTest::newRow("11305 chord comparison texts") << 11305 << chords.arg(QString()) << described
                                                  << QStringList{"241001|1", "241002|1"};
    QTest::newRow("11305 chord comparison text of the school")
        << 11305 << chords.arg(QStringLiteral(" || ' Ours.'")) << described << QStringList{"241001|0", "241002|1"};
    // a school's database before the indexes of the reports
    QTest::newRow("11306 report indexes")
        << 11306
        << "EXECUTE BLOCK AS BEGIN EXECUTE STATEMENT 'DROP INDEX IX_G_USER_CLASS_CLASS'; "
           "EXECUTE STATEMENT 'DROP INDEX IX_G_STATS_USER_DATE'; END"
        << "SELECT TRIM(RDB$INDEX_NAME) || '|' || TRIM(RDB$RELATION_NAME) FROM RDB$INDICES WHERE RDB$INDEX_NAME IN "
           "('IX_G_USER_CLASS_CLASS', 'IX_G_STATS_USER_DATE', 'IX_G_TOPIC_GROUPS_TOPIC') ORDER BY 1"
        << QStringList{"IX_G_STATS_USER_DATE|G_STATS", "IX_G_TOPIC_GROUPS_TOPIC|G_TOPIC_GROUPS",
                       "IX_G_USER_CLASS_CLASS|G_USER_CLASS"};
    // the course rows as a school's database read them before: one join from the results
    QTest::newRow("11308 course rows by student")
        << 11308
        << "CREATE OR ALTER PROCEDURE RES_TEST_STATUS (APP INTEGER, TEST_SEL INTEGER, CLASS_SEL INTEGER, "
           "D_FROM DATE, D_TO DATE, ONLY_LOGIN INTEGER, FIRST_PH VARCHAR(60), LAST_PH VARCHAR(60), "
           "TEST_TEXT VARCHAR(200)) RETURNS (CLASS_NAME VARCHAR(60), TEST_NAME VARCHAR(100), "
           "TEST_COPYRIGHT VARCHAR(500), USER_REPORT_NAME VARCHAR(200), LAST_NAME VARCHAR(40), "
           "FIRST_NAME VARCHAR(40), LOGIN_NAME VARCHAR(40), ATTEMPTED SMALLINT, ATTEMPT_COUNT INTEGER, "
           "LAST_ATTEMPT_DATE TIMESTAMP, APP_NUM INTEGER, HIDDEN SMALLINT, CLASS_NUM INTEGER, USER_NUM INTEGER, "
           "TEST_NUM INTEGER) AS BEGIN SUSPEND; END"
        << "SELECT TRIM(RDB$PROCEDURE_NAME), IIF(RDB$PROCEDURE_SOURCE CONTAINING 'LEFT JOIN G_COURSE_RESULT' "
           "OR RDB$PROCEDURE_SOURCE CONTAINING 'WHERE r.COURSE_USER_NUM = :CU' "
           "OR RDB$PROCEDURE_SOURCE CONTAINING 'ON_DAY', 1, 0) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME IN "
           "('RES_TEST_STATUS', 'RES_ACTIVITY_ALL_BY_DATE', 'RES_USER_LATEST_ACTIVITY') ORDER BY 1"
        << QStringList{"RES_ACTIVITY_ALL_BY_DATE|1", "RES_TEST_STATUS|1", "RES_USER_LATEST_ACTIVITY|1"};
    // a school's database before: no index of a class's courses, a course attempt's totals an entry at a time
    QTest::newRow("11309 course entries read at once")
        << 11309
        << "EXECUTE BLOCK AS BEGIN EXECUTE STATEMENT 'DROP INDEX IX_G_COURSE_CLASS_CLASS'; "
           "EXECUTE STATEMENT 'CREATE OR ALTER PROCEDURE RES_COURSE_ATTEMPT_TOTALS (CU INTEGER, ATTEMPT_SEL INTEGER, "
           "COURSE_SEL INTEGER, USER_SEL INTEGER) RETURNS (ENTRY_COUNT INTEGER, ENTRIES_DONE INTEGER, "
           "COMPLETED SMALLINT, QUESTIONS INTEGER, ANSWERED INTEGER, CORRECT INTEGER, COMPLEX_CORRECT INTEGER, "
           "COMPLEX_INCORRECT INTEGER) AS BEGIN SUSPEND; END'; END"
        << "SELECT TRIM(RDB$PROCEDURE_NAME), IIF(RDB$PROCEDURE_SOURCE CONTAINING 'FROM RES_COURSE_ENTRY_ROWS' "
           "OR RDB$PROCEDURE_SOURCE CONTAINING 'BETWEEN :U_LO AND :U_HI', 1, 0) FROM RDB$PROCEDURES "
           "WHERE RDB$PROCEDURE_NAME IN ('RES_COURSE_ATTEMPT_TOTALS', 'RES_COURSE_ENTRY', 'RES_TEST_ATTEMPTS', "
           "'RES_COURSE_ATTEMPTS') UNION ALL SELECT TRIM(RDB$INDEX_NAME), 1 FROM RDB$INDICES "
           "WHERE RDB$INDEX_NAME = 'IX_G_COURSE_CLASS_CLASS' ORDER BY 1"
        << QStringList{"IX_G_COURSE_CLASS_CLASS|1", "RES_COURSE_ATTEMPTS|1", "RES_COURSE_ATTEMPT_TOTALS|1",
                       "RES_COURSE_ENTRY|1", "RES_TEST_ATTEMPTS|1"};
    // a school's database before: the staff and a main class's users found by reading every user
    QTest::newRow("11310 staff and main class through indexes")
        << 11310
        << "EXECUTE BLOCK AS BEGIN EXECUTE STATEMENT 'DROP INDEX IX_G_USER_STAFF'; "
           "EXECUTE STATEMENT 'DROP INDEX IX_G_USER_MAIN_CLASS'; "
           "EXECUTE STATEMENT 'DROP VIEW VIEW_USER_PASSWORD_SET'; END"
        << "SELECT TRIM(i.RDB$INDEX_NAME) || '|' || COALESCE(TRIM(s.RDB$FIELD_NAME), CAST(i.RDB$EXPRESSION_SOURCE "
           "AS VARCHAR(100))) FROM RDB$INDICES i LEFT JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
           "WHERE i.RDB$RELATION_NAME = 'G_USER' AND i.RDB$INDEX_NAME IN ('IX_G_USER_STAFF', 'IX_G_USER_MAIN_CLASS') "
           "UNION ALL SELECT TRIM(RDB$RELATION_NAME) || '|' || TRIM(IIF(RDB$VIEW_BLR IS NULL, 'table', 'view')) "
           "FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'VIEW_USER_PASSWORD_SET' ORDER BY 1"
        << QStringList{"IX_G_USER_MAIN_CLASS|CLASS_NUM", "IX_G_USER_STAFF|(IIF(USER_ACCESS = 0, 0, 1))",
                       "VIEW_USER_PASSWORD_SET|view"};
    // a school's database before: what is written to the secrets' former columns stays there
    QTest::newRow("11311 secrets written to their tables")
        << 11311
        << "EXECUTE BLOCK AS BEGIN EXECUTE STATEMENT 'DROP TRIGGER TR_G_USER_PASSWORD'; "
           "EXECUTE STATEMENT 'DROP TRIGGER TR_G_SETTINGS_SECRETS_DELETE'; END"
        << "SELECT TRIM(RDB$TRIGGER_NAME) || '|' || TRIM(RDB$RELATION_NAME) FROM RDB$TRIGGERS "
           "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"
        << QStringList{"TR_G_SETTINGS_SECRETS_DELETE|G_SETTINGS", "TR_G_SETTINGS_SECRETS|G_SETTINGS",
                       "TR_G_USER_PASSWORD_DELETE|G_USER", "TR_G_USER_PASSWORD|G_USER"};
    // a school's database before: the whole school's overall practice summed from the rows of every level
    QTest::newRow("11312 whole school's practice by numbers")
        << 11312
        << "CREATE OR ALTER PROCEDURE RES_PRAC_OVERALL (APP INTEGER, D_FROM DATE, D_TO DATE, USER_SEL INTEGER, "
           "CLASS_SEL INTEGER, ONLY_LOGIN INTEGER, FIRST_PH VARCHAR(60), LAST_PH VARCHAR(60), PERCENTAGE INTEGER, "
           "DETAILED INTEGER) RETURNS (CLASS_NUM INTEGER, CLASS_NAME VARCHAR(60), USER_NUM INTEGER, "
           "USER_REPORT_NAME VARCHAR(200), LOGIN_NAME VARCHAR(40), PRAC_ATTEMPTED INTEGER, PRAC_CORRECT INTEGER, "
           "PRAC_PERCENT NUMERIC(9,2), COMPLEX_CORRECT INTEGER, COMPLEX_ANSWERED INTEGER, "
           "COMPLEX_PERCENT NUMERIC(9,2), TIME_SPENT_SECS INTEGER, FIRST_DATE DATE, LAST_DATE DATE) "
           "AS BEGIN SUSPEND; END"
        << "SELECT TRIM(RDB$PROCEDURE_NAME), IIF(RDB$PROCEDURE_SOURCE CONTAINING 'GROUP BY m.CLASS_NUM, m.USER_NUM', "
           "1, 0) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'RES_PRAC_OVERALL'"
        << QStringList{"RES_PRAC_OVERALL|1"};
    // a school's database before: the whole school's detailed practice grouped by the name columns
    QTest::newRow("11313 whole school's practice by syllabus, topic and level by numbers")
        << 11313
        << "CREATE OR ALTER PROCEDURE RES_PRAC_DETAILED (APP INTEGER, D_FROM DATE, D_TO DATE, USER_SEL INTEGER, "
           "CLASS_SEL INTEGER, TOPIC_SEL INTEGER, SYLLABUS_SEL INTEGER, ONLY_LOGIN INTEGER, FIRST_PH VARCHAR(60), "
           "LAST_PH VARCHAR(60), PERCENTAGE INTEGER, DETAILED INTEGER) RETURNS (CLASS_NUM INTEGER, "
           "CLASS_NAME VARCHAR(60), USER_NUM INTEGER, USER_REPORT_NAME VARCHAR(200), LOGIN_NAME VARCHAR(40), "
           "SYLLABUS_NUM INTEGER, SYLLABUS_NAME VARCHAR(100), SYLLABUS_COPYRIGHT VARCHAR(500), TOPIC_NUM INTEGER, "
           "TOPIC_NAME VARCHAR(80), LEVEL_DEF_NUM INTEGER, LEVEL_NAME VARCHAR(80), LEVEL_SEQ_NUM INTEGER, "
           "PRAC_ATTEMPTED INTEGER, PRAC_CORRECT INTEGER, PRAC_PERCENT NUMERIC(9,2), COMPLEX_CORRECT INTEGER, "
           "COMPLEX_ANSWERED INTEGER, COMPLEX_PERCENT NUMERIC(9,2), TIME_SPENT_SECS INTEGER, LAST_DATE DATE, "
           "COMPLEX_TOTAL INTEGER, TIME_SPENT_MINUTES INTEGER) AS BEGIN SUSPEND; END"
        << "SELECT TRIM(RDB$PROCEDURE_NAME), IIF(RDB$PROCEDURE_SOURCE CONTAINING 'DENSE_RANK() OVER' "
           "OR RDB$PROCEDURE_SOURCE CONTAINING 'GROUP BY m.CLASS_NUM, g.USER_NUM, g.LEVEL_DEF_NUM', 1, 0) "
           "FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME IN ('RES_PRAC_ROWS', 'RES_PRAC_SYLLABUS', 'RES_PRAC_TOPIC', "
           "'RES_PRAC_DETAILED') ORDER BY 1"
        << QStringList{"RES_PRAC_DETAILED|1", "RES_PRAC_ROWS|1", "RES_PRAC_SYLLABUS|1", "RES_PRAC_TOPIC|1"};
    // a school's database before: whether a user has a password read through the user's row and the stored one
    QTest::newRow("11314 whether a user has a password from the stored passwords alone")
        << 11314
        << "EXECUTE BLOCK AS BEGIN "
           "EXECUTE STATEMENT 'CREATE OR ALTER VIEW VIEW_USER_PASSWORD_SET (USER_NUM, HAS_PASSWORD) AS SELECT "
           "u.USER_NUM, IIF(POSITION(''$'', TRIM(LEADING FROM s.PASS_WORD), 2) > 0, 1, 0) FROM G_USER u "
           "LEFT JOIN G_USER_SECRET s ON s.USER_NUM = u.USER_NUM'; "
           "EXECUTE STATEMENT 'GRANT SELECT ON G_USER TO VIEW VIEW_USER_PASSWORD_SET'; "
           "EXECUTE STATEMENT 'INSERT INTO G_USER (USER_NUM, LOGIN_NAME, PASS_WORD) VALUES (1000001, ''anna'', "
           "''pbkdf2-sha256$1000$c2FsdA==$aGFzaA=='')'; "
           "EXECUTE STATEMENT 'INSERT INTO G_USER (USER_NUM, LOGIN_NAME) VALUES (1000002, ''bert'')'; END"
        << "SELECT u.USER_NUM || '|' || COALESCE((SELECT p.HAS_PASSWORD FROM VIEW_USER_PASSWORD_SET p "
           "WHERE p.USER_NUM = u.USER_NUM), 0) FROM G_USER u WHERE u.USER_NUM IN (1000001, 1000002) "
           "UNION ALL SELECT TRIM(RDB$RELATION_NAME) || '|' || TRIM(RDB$USER) FROM RDB$USER_PRIVILEGES "
           "WHERE RDB$USER = 'VIEW_USER_PASSWORD_SET' ORDER BY 1"
        << QStringList{"1000001|1", "1000002|0", "G_USER_SECRET|VIEW_USER_PASSWORD_SET"};
}

void TestUpgrade::suppliedContentStep()
{
    QFETCH(int, step);
    QFETCH(QString, before);
    QFETCH(QString, check);
    QFETCH(QStringList, after);
    const QByteArray bundle = suppliedStepBundle(step);
    QVERIFY(!bundle.isEmpty());
    TFirebirdFixture fx;
    // The project's scripts build a database that already holds the result of every supplied step,
    // so without the statement run below the check would pass even if the step did nothing.
    QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
    QSqlDatabase db = fx.database();
    QSqlQuery q(db);
    // One call sends one statement, which is why rows that need several wrap them in an EXECUTE
    // BLOCK. Procedures are set back to an empty body with their parameters kept, using CREATE OR
    // ALTER because they already exist.
    QVERIFY2(q.exec(before), qPrintable(q.lastError().text()));
    // The step is to find the version just before its own: for 11301 the database is set to 11300.
    QVERIFY(q.exec(QStringLiteral("UPDATE G_VERSION SET CONTENT_VERSION_NUM = %1").arg(step - 1)));
    QCOMPARE(TDatabase::applyContentUpdate(db, step, bundle), QString());
    QCOMPARE(queryRows(db, check), after);
    // The version must have moved to that of the step, besides the change in the data.
    QCOMPARE(queryRows(db, QStringLiteral("SELECT CONTENT_VERSION_NUM FROM G_VERSION")), QStringList{QString::number(step)});
}

// The supplied database starts at the lowest content version of its schema:
// its content already holds every supplied step, each of which, run over it,
// changes nothing but the version. So a school's service at any content
// version of the schema is not behind it, and the local database catches up
// with the service by running the steps.
void TestUpgrade::suppliedDatabaseAtLowestContent()
{
    int lowest = 0, highest = 0;
    QVERIFY(suppliedContentRange(lowest, highest));
    TFirebirdFixture fx;
    QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
    QSqlDatabase db = fx.database();
    // Schema version and content version in one row, joined by a bar: version 113 with the lowest
    // content of its range.
    QCOMPARE(queryRows(db, QStringLiteral("SELECT VERSION_NUM, CONTENT_VERSION_NUM FROM G_VERSION")),
             QStringList{QStringLiteral("113|%1").arg(lowest)});
    // The tables whose rows are compared before and after. A step that updates another table needs
    // that table added here, or the check of its script below fails.
    const QStringList tables{"G_DRILL_SOLFEGE", "G_LEVEL",  "G_TOPICS",          "G_REPORT_XML",
                             "G_USER",          "G_USER_SECRET", "G_SETTINGS", "G_SETTINGS_SECRET"};
    QMap<QString, QStringList> rows;
    // Taken once before the first step, so the comparison at the end covers the effect of all
    // steps together.
    for (const QString &table : tables)
        rows[table] = queryRows(db, QStringLiteral("SELECT * FROM %1").arg(table));
    // With an empty range the loop would not run and the test would pass without having applied a
    // step; the next line makes sure that at least the last one is there.
    QVERIFY(highest > lowest);
    QVERIFY(suppliesStep(highest));
    for (int step = lowest + 1; step <= highest; ++step) {
        if (!suppliesStep(step))
            continue;
        QFile script(QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/upgrade_content/%1/content.sql").arg(step));
        QVERIFY2(script.open(QIODevice::ReadOnly), qPrintable(script.fileName()));
        const QByteArray sql = script.readAll();
        // Finds the tables a script changes from lines that begin with UPDATE in capitals, where
        // the second word is the table: a line starting with UPDATE G_LEVEL SET gives G_LEVEL. The
        // version table is left out, as its change is expected.
        for (const QByteArray &line : sql.split('\n'))
            if (line.startsWith("UPDATE ") && !line.startsWith("UPDATE G_VERSION "))
                QVERIFY2(tables.contains(QString::fromLatin1(line.split(' ').value(1))),
                         qPrintable(QStringLiteral("step %1 changes a table this test does not compare").arg(step)));
        const QByteArray bundle = suppliedStepBundle(step);
        QVERIFY(!bundle.isEmpty());
        QCOMPARE(TDatabase::applyContentUpdate(db, step, bundle), QString());
    }
    // Every row and column must be as it was, in the order in which the database returns the rows.
    for (const QString &table : tables)
        QCOMPARE(queryRows(db, QStringLiteral("SELECT * FROM %1").arg(table)), rows[table]);
}

namespace {
// Each stored procedure, view and index of the school's own objects with its
// text: source and parameters, view source, table and columns or expression.
QMap<QString, QString> storedObjects(const QSqlDatabase &db)
{
    // Each query gives a name and a piece of text. Procedures appear in two of them under the same
    // name, first with the source and then with the parameters, so a changed parameter type shows
    // even when the body is the same. Parameters and index columns are ordered by position, which
    // makes the texts of two databases comparable.
    const QStringList queries{
        "SELECT 'procedure ' || TRIM(RDB$PROCEDURE_NAME), RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES "
        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0",
        "SELECT 'procedure ' || TRIM(p.RDB$PROCEDURE_NAME), TRIM(p.RDB$PARAMETER_NAME) || ' ' || p.RDB$PARAMETER_TYPE "
        "|| ' ' || f.RDB$FIELD_TYPE || ' ' || COALESCE(f.RDB$FIELD_LENGTH, 0) || ' ' || COALESCE(f.RDB$FIELD_SCALE, 0) "
        "FROM RDB$PROCEDURE_PARAMETERS p JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = p.RDB$FIELD_SOURCE "
        "WHERE COALESCE(p.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY p.RDB$PROCEDURE_NAME, p.RDB$PARAMETER_TYPE, "
        "p.RDB$PARAMETER_NUMBER",
        "SELECT 'view ' || TRIM(RDB$RELATION_NAME), RDB$VIEW_SOURCE FROM RDB$RELATIONS "
        "WHERE RDB$VIEW_BLR IS NOT NULL AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0",
        "SELECT 'index ' || TRIM(i.RDB$INDEX_NAME), TRIM(i.RDB$RELATION_NAME) || ' ' || COALESCE(TRIM(s.RDB$FIELD_NAME), "
        "CAST(i.RDB$EXPRESSION_SOURCE AS VARCHAR(200))) "
        "FROM RDB$INDICES i LEFT JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
        "WHERE COALESCE(i.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY i.RDB$INDEX_NAME, s.RDB$FIELD_POSITION"};
    QMap<QString, QString> out;
    for (const QString &sql : queries) {
        QSqlQuery q(db);
        if (!q.exec(sql)) {
            // A query that fails leaves the database's message under a name of its own and ends
            // the collecting.
            out[QStringLiteral("error")] = q.lastError().text();
            return out;
        }
        // Pieces of the same name are appended, one per line, so an index over two columns ends up
        // as one entry with two lines.
        while (q.next())
            out[q.value(0).toString()] += q.value(1).toString() + QLatin1Char('\n');
    }
    return out;
}
}

// A school's database at content version 11304 (its report procedures and
// the course entries' view as they were then, without the later indexes and
// procedure) runs every later supplied step and then holds what the project's
// scripts build. The home page's former procedures go, unless the school's
// own procedure still uses one.
void TestUpgrade::olderSchoolProceduresCatchUp_data()
{
    // The DDL is added to the school's database before the steps run, and differing names the
    // objects that may still differ from a fresh build afterwards, in sorted order.
    QTest::addColumn<QString>("schoolDdl");
    QTest::addColumn<QStringList>("differing");
    QTest::newRow("as supplied") << QString() << QStringList();
    // The school's procedure calls HOME_ENTRY_RESULT, so the steps have to leave that one in
    // place. Both names are then found in the school's database only.
    QTest::newRow("home entry result in the school's use")
        << "SET TERM ^ ;\n"
           "CREATE PROCEDURE OUR_ENTRY_MARKS (Q INTEGER) RETURNS (MARKS INTEGER) AS\n"
           "DECLARE X INTEGER; DECLARE Y INTEGER; DECLARE Z SMALLINT;\n"
           "BEGIN EXECUTE PROCEDURE HOME_ENTRY_RESULT 1, 1, 1, 1, 0, :Q, 1, 0 RETURNING_VALUES :MARKS, :X, :Y, :Z; END^\n"
           "SET TERM ; ^\n"
        << QStringList{"procedure HOME_ENTRY_RESULT", "procedure OUR_ENTRY_MARKS"};
    // The same for a procedure that is selected from instead of executed: RES_ACTIVITY_SUMMARY
    // stays as long as the school's own procedure reads it.
    QTest::newRow("former practice activity in the school's use")
        << "SET TERM ^ ;\n"
           "CREATE PROCEDURE OUR_PRACTICE_ROWS (C INTEGER) RETURNS (N INTEGER) AS\n"
           "BEGIN SELECT COUNT(*) FROM RES_ACTIVITY_SUMMARY(1, :C, 0, NULL, NULL, 0, '', '') INTO :N; SUSPEND; END^\n"
           "SET TERM ; ^\n"
        << QStringList{"procedure OUR_PRACTICE_ROWS", "procedure RES_ACTIVITY_SUMMARY"};
}

void TestUpgrade::olderSchoolProceduresCatchUp()
{
    QFETCH(QString, schoolDdl);
    QFETCH(QStringList, differing);
    // The script that sets the report procedures and the view back to content version 11304 on top
    // of a fresh build.
    QFile file(QStringLiteral(SELVANE_SOURCE_DIR "/tests/database/sql/reports_11304.sql"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    int lowest = 0, highest = 0;
    QVERIFY(suppliedContentRange(lowest, highest));

    TFirebirdFixture fresh;
    QVERIFY2(fresh.createFromProjectScripts(), qPrintable(fresh.lastError()));
    const QMap<QString, QString> expected = storedObjects(fresh.database());
    // These two come with the later steps. Finding them here shows that the expected objects were
    // really read and belong to the newest state.
    QVERIFY(expected.contains(QStringLiteral("procedure RES_ATTEMPT_ENDED")));
    QVERIFY(expected.contains(QStringLiteral("procedure RES_COURSE_ENTRY_ROWS")));

    TFirebirdFixture school;
    QVERIFY2(school.createFromProjectScripts(QString::fromUtf8(file.readAll()) + schoolDdl),
             qPrintable(school.lastError()));
    QSqlDatabase db = school.database();
    // The school's database must differ at first, otherwise the comparison at the end would say
    // nothing about the steps.
    QVERIFY(storedObjects(db) != expected);
    QVERIFY(suppliesStep(highest));
    // Starts with the step after 11304, the state the script produced, and goes up to the highest
    // content version of the schema.
    QCOMPARE(applySuppliedSteps(db, 11305, highest), QString());
    QCOMPARE(queryRows(db, QStringLiteral("SELECT CONTENT_VERSION_NUM FROM G_VERSION")),
             QStringList{QString::number(highest)});
    const QMap<QString, QString> upgraded = storedObjects(db);
    QStringList found;
    // Goes through the names of both databases, so an object that only one of them holds counts as
    // a difference, its text on the other side being empty. Names known to both come up twice,
    // hence the look into found before adding.
    for (const QString &name : upgraded.keys() + expected.keys())
        if (upgraded.value(name) != expected.value(name) && !found.contains(name))
            found << name;
    found.sort();
    QCOMPARE(found, differing);
    // the procedures the steps add are granted as the build grants every procedure
    QCOMPARE(queryRows(db, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) || '|' || TRIM(RDB$PRIVILEGE) FROM "
                                          "RDB$USER_PRIVILEGES WHERE RDB$USER = 'PUBLIC' AND RDB$RELATION_NAME IN "
                                          "('RES_ATTEMPT_ENDED', 'RES_COURSE_ENTRY_ROWS') ORDER BY 1")),
             (QStringList{QStringLiteral("RES_ATTEMPT_ENDED|X"), QStringLiteral("RES_COURSE_ENTRY_ROWS|X")}));
}

namespace {
// The stored source of each trigger of the school's own.
QMap<QString, QString> storedTriggers(const QSqlDatabase &db)
{
    // Table, type and source go into one text, so a trigger that fires at another time or on
    // another table differs even with the same body.
    QMap<QString, QString> out;
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT TRIM(RDB$TRIGGER_NAME), TRIM(RDB$RELATION_NAME) || ' ' || RDB$TRIGGER_TYPE || ' ' || "
                          "RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    while (q.next())
        out[q.value(0).toString()] = q.value(1).toString();
    return out;
}

// Whether the password check of the connection layer finds the user.
int loginOf(const QSqlDatabase &db, const QString &name, const QString &typed)
{
    TTaskResult r;
    int num = -9, access = 0;
    QString first, last;
    // A check that itself fails gives -9, which no login in the list expects. Otherwise the result
    // is the user's number, 0 for a password that does not fit, or -1 for an unknown name.
    if (!TDatabase::checkLogin(r, db, name, typed, num, access, first, last))
        return -9;
    return num;
}
}

// A school's database of the previous content version, with its users'
// hashes in G_USER and the settings' secrets in G_SETTINGS: after the step
// they are in the tables of secrets, nothing is lost, the same logins work
// and its objects are those the project's scripts build.
void TestUpgrade::hashesAndSecretsMoveToTheirTables()
{
    QFile file(QStringLiteral(SELVANE_SOURCE_DIR "/tests/database/sql/secrets_11310.sql"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    TFirebirdFixture fresh;
    QVERIFY2(fresh.createFromProjectScripts(), qPrintable(fresh.lastError()));
    TFirebirdFixture school;
    QVERIFY2(school.createFromProjectScripts(QString::fromUtf8(file.readAll())), qPrintable(school.lastError()));
    QSqlDatabase db = school.database();
    // The script must have taken the database back to its earlier objects, or the comparison with
    // the fresh build further down would prove nothing.
    QVERIFY(storedObjects(db) != storedObjects(fresh.database()));

    const QString anna = TPasswordHash::hash(QStringLiteral("ANNA1"), 1000);
    const QString bert = TPasswordHash::hash(QStringLiteral("Bert-2"), 1000);
    const QString admin = TPasswordHash::hash(QStringLiteral("SECRET"), 1000);
    QSqlQuery q(db);
    // Writes the hashes into the user table itself, where they stood before the step. The third
    // user has an empty password and must end up without a row among the secrets.
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO G_USER (USER_NUM, LOGIN_NAME, PASS_WORD) VALUES (?, ?, ?)")));
    for (const auto &row : {std::make_tuple(1000001, "anna", anna), std::make_tuple(1000002, "bert", bert),
                            std::make_tuple(1000003, "cara", QString(""))}) {
        q.addBindValue(std::get<0>(row));
        q.addBindValue(QString::fromLatin1(std::get<1>(row)));
        q.addBindValue(std::get<2>(row));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO G_SETTINGS (APP_NUM, SECURITY_LEVEL, USER_AUTO_NUM, ADMIN_PASSWORD_ENC, "
                                     "USER_AUTO_PASSWORD_ENC) VALUES (?, ?, ?, ?, ?)")));
    for (const auto &row : {std::make_tuple(1, 3, 1000001, admin, anna),
                            std::make_tuple(0, 0, 0, QString(), QStringLiteral("0a1b2c"))}) {
        q.addBindValue(std::get<0>(row));
        q.addBindValue(std::get<1>(row));
        q.addBindValue(std::get<2>(row));
        // A null text is bound as a NULL of type string, so the second settings row has no
        // administrator password at all rather than an empty one.
        q.addBindValue(std::get<3>(row).isNull() ? QVariant(QVariant::String) : QVariant(std::get<3>(row)));
        q.addBindValue(std::get<4>(row));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    // Name, typed password and expected result. Names are found in any case, passwords must match
    // exactly, an empty password does not open an account without one, and typing the stored hash
    // is not taken for the password.
    const QList<std::tuple<QString, QString, int>> logins{
        {"anna", "ANNA1", 1000001}, {"BERT", "Bert-2", 1000002}, {"bert", "BERT-2", 0},
        {"cara", "", 0},            {"anna", anna, 0},           {"nobody", "ANNA1", -1}};
    // Run on the old layout first: the same list with the same results after the step shows that
    // the move changed nothing for the users.
    for (const auto &l : logins)
        QCOMPARE(loginOf(db, std::get<0>(l), std::get<1>(l)), std::get<2>(l));

    // The bundle is built as an argument, so the versions document with its digest is loaded
    // before the update starts to check it.
    QCOMPARE(TDatabase::applyContentUpdate(db, 11311, suppliedStepBundle(11311)), QString());
    QCOMPARE(queryRows(db, QStringLiteral("SELECT CONTENT_VERSION_NUM FROM G_VERSION")), QStringList{"11311"});
    for (const auto &l : logins)
        QCOMPARE(loginOf(db, std::get<0>(l), std::get<1>(l)), std::get<2>(l));
    // The hashes arrive unchanged, character for character, and user 1000003, who had none, gets
    // no row.
    QCOMPARE(queryRows(db, QStringLiteral("SELECT USER_NUM, PASS_WORD FROM G_USER_SECRET ORDER BY 1")),
             (QStringList{"1000001|" + anna, "1000002|" + bert}));
    QCOMPARE(queryRows(db, QStringLiteral("SELECT USER_NUM, HAS_PASSWORD FROM VIEW_USER_PASSWORD_SET ORDER BY 1")),
             (QStringList{"1000001|1", "1000002|1", "1000003|0"}));
    // The NULL of the second settings row reads as an empty text here, while its other secret has
    // moved along.
    QCOMPARE(queryRows(db, QStringLiteral("SELECT APP_NUM, ADMIN_PASSWORD_ENC, USER_AUTO_PASSWORD_ENC "
                                          "FROM G_SETTINGS_SECRET ORDER BY 1")),
             (QStringList{"0||0a1b2c", "1|" + admin + "|" + anna}));
    // the rows the program and every role read hold none of it
    QCOMPARE(queryRows(db, QStringLiteral("SELECT DISTINCT PASS_WORD FROM G_USER")), QStringList{""});
    QCOMPARE(queryRows(db, QStringLiteral("SELECT DISTINCT ADMIN_PASSWORD_ENC || USER_AUTO_PASSWORD_ENC FROM G_SETTINGS")),
             QStringList{""});
    // the settings' checks answer from there
    QCOMPARE(queryRows(db, QStringLiteral("SELECT OK FROM SETTINGS_AUTO_LOGIN_VALID(1)")), QStringList{"1"});
    // The caller fetches only the salt, hashes the typed password with it and hands over the
    // result, so the stored hash never has to leave the database for the check.
    const QString salt = queryRows(db, QStringLiteral("SELECT SALT FROM SETTINGS_ADMIN_PASSWORD_SALT(1)")).value(0);
    QCOMPARE(queryRows(db, QStringLiteral("SELECT OK FROM SETTINGS_CHECK_ADMIN_PASSWORD(1, '%1')")
                               .arg(TPasswordHash::hashWithPrefix(QStringLiteral("SECRET"), salt))),
             QStringList{"1"});
    // The first 20 characters of the stored hash must not pass: the procedure has to compare the
    // whole value.
    QCOMPARE(queryRows(db, QStringLiteral("SELECT OK FROM SETTINGS_CHECK_ADMIN_PASSWORD(1, '%1')").arg(admin.left(20))),
             QStringList{"0"});

    // and with the later steps, its objects are the build's
    int lowest = 0, highest = 0;
    QVERIFY(suppliedContentRange(lowest, highest));
    // Goes on with the step after 11311, so that the objects can be compared with a build of the
    // newest state.
    QCOMPARE(applySuppliedSteps(db, 11312, highest), QString());
    // The view need not have a row for each user, so COALESCE turns a user it leaves out into 0,
    // as with 1000003.
    QCOMPARE(queryRows(db, QStringLiteral("SELECT USER_NUM, COALESCE((SELECT p.HAS_PASSWORD FROM VIEW_USER_PASSWORD_SET p "
                                          "WHERE p.USER_NUM = u.USER_NUM), 0) FROM G_USER u ORDER BY 1")),
             (QStringList{"1000001|1", "1000002|1", "1000003|0"}));
    QCOMPARE(storedObjects(db), storedObjects(fresh.database()));
    // Triggers are compared on their own because storedObjects() does not read them.
    QCOMPARE(storedTriggers(db), storedTriggers(fresh.database()));
    // granted as the build grants: the tables of secrets to their readers and writers only
    const QString grants = QStringLiteral(
        "SELECT TRIM(RDB$RELATION_NAME) || ' ' || TRIM(RDB$PRIVILEGE) || ' ' || TRIM(RDB$USER) FROM RDB$USER_PRIVILEGES "
        "WHERE RDB$RELATION_NAME IN ('G_USER_SECRET', 'G_SETTINGS_SECRET', 'SETTINGS_ADMIN_PASSWORD_SALT', "
        "'SETTINGS_CHECK_ADMIN_PASSWORD', 'SETTINGS_AUTO_LOGIN_VALID', 'VIEW_USER_PASSWORD_SET') "
        "AND RDB$USER <> 'SYSDBA' ORDER BY 1");
    const QStringList granted = queryRows(db, grants);
    // An entry reads table, privilege and grantee, with S for select and X for execute. The
    // password check needs to read a table of secrets, so its entry has to be there.
    QVERIFY2(!granted.filter(QStringLiteral("SECRET S USER_CHECK_NUMBER")).isEmpty(), qPrintable(granted.join('\n')));
    // The pattern asks for a relation name ending in SECRET with PUBLIC as the grantee, so it
    // meets both tables of secrets. The procedures and the view, which give out only a salt or a
    // yes or no, are open to PUBLIC, as the next two checks demand.
    QVERIFY2(granted.filter(QRegularExpression(QStringLiteral("SECRET .* PUBLIC$"))).isEmpty(),
             qPrintable(granted.join('\n')));
    QVERIFY(granted.contains(QStringLiteral("SETTINGS_CHECK_ADMIN_PASSWORD X PUBLIC")));
    QVERIFY(granted.contains(QStringLiteral("VIEW_USER_PASSWORD_SET S PUBLIC")));
}

void TestUpgrade::databaseBundleRegistration()
{
    TScratchDb fx;
    QVERIFY2(fx.create(QString::fromLatin1(kSchema)), qPrintable(fx.lastError()));
    QSqlDatabase db = fx.database();
    QTemporaryDir dir;
    // The bundle is looked up through the search path named database. It points to an empty folder
    // at first, so registering fails and the message names the file by that path.
    QDir::setSearchPaths(QStringLiteral("database"), {dir.path()});
    QCOMPARE(TDatabase::upgradeDatabase(db, 49, 50, 0, 0),
             QStringLiteral("Error registering database resource file.\n\nResource file: database:database.rcc"));
    Files files{{QStringLiteral("database/versions.xml"), kVersions}};
    addLoggingStep(files, 50);
    QVERIFY(TTestBundle::write(dir.filePath(QStringLiteral("database.rcc")), files));
    // The same call succeeds once the file has been written, so the failed attempt leaves the
    // connection usable.
    QCOMPARE(TDatabase::upgradeDatabase(db, 49, 50, 0, 0), QString());
    QCOMPARE(steps(fx), QStringList{"50"});
    QVERIFY(db.isOpen());
    // The bundle is unregistered again afterwards.
    QVERIFY(!QFile::exists(QStringLiteral(":/database/versions.xml")));
}

void TestUpgrade::missingDatabaseFile()
{
    QTemporaryDir dir;
    {
        // The connection's objects stay inside this block, because Qt wants none of them left when
        // removeDatabase() is called after it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("missingfile"));
        db.setDatabaseName(dir.filePath(QStringLiteral("none.fdb")));
        Files files{{QStringLiteral("database/versions.xml"), kVersions}};
        addLoggingStep(files, 50);
        TRegisteredBundle bundle(files);
        QVERIFY(bundle.ok());
        TDBUpgrade upgrade;
        // The file does not exist, so the upgrade can neither connect nor reopen the database
        // afterwards. The text has to carry both: the engine's code for the first failure, and at
        // its end the note about reopening.
        const QString text = upgrade.upgradeDatabase(db, 49, 50, 0, 0);
        QVERIFY2(text.startsWith(QStringLiteral("DBUpgrade: ")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\nEngine Code : ")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("\nUnable to reopen database")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("plorvanek")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("missingfile"));
}

QTEST_GUILESS_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
