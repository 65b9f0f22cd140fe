// The level step of the import: older layouts converted to the current rows,
// and only the level's own tables accepted.

#include "database/sqlquery.h"
#include "exchange/xmlimport.h"
#include "tests/support/firebirdfixture.h"

#include <QTemporaryDir>
#include <QtTest>

// Each row of levelRows_data() stands for one small exchange file: levelRows() builds it, imports
// it and reads the resulting tables back as text through rows(). One database serves the whole run
// and is not reset between rows, so the table checks go through the syllabus number the import
// returned, or compare with a count taken just before.
class TestImportLevels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void levelRows_data();
    void levelRows();

private:
    QString rows(const QString &sql);
    TFirebirdFixture fixture;
    QTemporaryDir dir;
    // Raised once per data row. It gives the syllabus name and the file name a number of their
    // own, so no row repeats the name of a syllabus imported earlier.
    int run = 0;
};

// Turns a two-column result into one line that QCOMPARE can show: the rows (6, 34) and (6, 43)
// become "6:34 6:43", and no rows give an empty string. Both columns are read, so a query for one
// value adds a constant 0 as the second.
QString TestImportLevels::rows(const QString &sql)
{
    TSqlQuery query(fixture.database());
    TTaskResult result;
    // A failed statement comes back as text too, so its message shows up in the comparison instead
    // of passing for an empty result.
    if (!query.exec(result, sql))
        return QStringLiteral("error: ") + result.text();
    QStringList list;
    while (query.next())
        list << query.valueString(0) + QLatin1Char(':') + query.valueString(1);
    return list.join(QLatin1Char(' '));
}

// Runs once before the data rows. V_INT is created without the INT_ columns that the version 52
// row carries, so those flags can only be seen again as L_INTERVAL rows. The G_TOPICS and
// G_TOPIC_LINK rows tie V_INT and L_SYMBOL to topic 9101.
void TestImportLevels::initTestCase()
{
    // The sibling program's interval topic and a symbol link table, as tests make them.
    const QString ddl = QStringLiteral(
        "CREATE TABLE V_INT (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY, START_RANDOM SMALLINT DEFAULT 0, "
        "START_TONIC SMALLINT DEFAULT 0);\n"
        "CREATE TABLE L_SYMBOL (LEVEL_DEF_NUM INTEGER NOT NULL, SYMBOL_NUM INTEGER NOT NULL, "
        "PRIMARY KEY (LEVEL_DEF_NUM, SYMBOL_NUM));\n"
        "INSERT INTO G_TOPICS (TOPIC_NUM, TOPIC_NAME, DATABASE_NAME) VALUES (9101, 'Sibling Intervals', 'V_INT');\n"
        "INSERT INTO G_TOPIC_LINK (TOPIC_NUM, LINK_TABLE_NAME) VALUES (9101, 'L_SYMBOL');\n");
    QVERIFY2(fixture.createFromProjectScripts(ddl), qPrintable(fixture.lastError()));
}

void TestImportLevels::levelRows_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QByteArray>("subRows");
    // Pairs of GROUP_NUM:INTERVAL_NUM, written in ascending order because the query sorts them;
    // empty means that no interval may have been made.
    QTest::addColumn<QString>("intervals");
    QTest::addColumn<QString>("tuplets");
    // -1 leaves the accuracy unchecked; 0 is a real expected value.
    QTest::addColumn<int>("accuracy");
    // A text here means that the import has to fail with it, and the other expectations are then
    // not looked at.
    QTest::addColumn<QString>("error");
    const int intcom = 201, intrec = 202, pultap = 243, sibling = 9101;
    // Two flags hold 1 and two hold 0. Exactly two intervals are expected, both in group 6, so a
    // flag at 0 must add nothing.
    QTest::newRow("V_INT 52, major ascending tritone")
        << 52 << sibling
        << QByteArray("<V_INT LEVEL_DEF_NUM=\"1000903\" START_TONIC=\"1\" START_RANDOM=\"0\" INT_MAJ_ASC_5=\"1\" "
                      "INT_MAJ_ASC_3=\"0\" INT_MIN_DESC_5=\"0\" INT_RND_ASC_5=\"1\"/>")
        << QStringLiteral("6:34 6:43") << QString() << -1 << QString();
    // Only 248 is renumbered, 12 stays as it is. The columns have no place for symbols:
    // levelRows() recognises this row by the start of its name, so renaming it would drop the
    // check without notice.
    QTest::newRow("L_SYMBOL 248 becomes 265")
        << 113 << sibling << QByteArray("<L_SYMBOL LEVEL_DEF_NUM=\"1000903\" SYMBOL_NUM=\"248\"/><L_SYMBOL LEVEL_DEF_NUM=\"1000903\" SYMBOL_NUM=\"12\"/>")
        << QString() << QString() << -1 << QString();
    // Melody upwards puts the interval into group 1; the S_INTREC rows below, with INT_CHORD,
    // expect group 3.
    QTest::newRow("S_INTCOM 52, only MAJ3")
        << 52 << intcom
        << QByteArray("<S_INTCOM LEVEL_DEF_NUM=\"1000903\" INT_MELODY=\"1\" INT_UP=\"1\" INT_DOWN=\"0\" INT_CHORD=\"0\" "
                      "MIN2=\"0\" MAJ2=\"0\" MAJ3=\"1\" PERF5=\"0\" OCT=\"0\"/>")
        << QStringLiteral("1:24") << QString() << -1 << QString();
    // The UNISON flag that makes 3:4 for S_INTREC below yields nothing for S_INTCOM, and no error
    // either.
    QTest::newRow("S_INTCOM 52, OCT2 and UNISON not examined")
        << 52 << intcom << QByteArray("<S_INTCOM LEVEL_DEF_NUM=\"1000903\" INT_CHORD=\"1\" OCT2=\"1\" UNISON=\"1\"/>")
        << QString() << QString() << -1 << QString();
    QTest::newRow("S_INTREC 52, tritone as chord")
        << 52 << intrec << QByteArray("<S_INTREC LEVEL_DEF_NUM=\"1000903\" INT_CHORD=\"1\" TRI=\"1\"/>")
        << QStringLiteral("3:147") << QString() << -1 << QString();
    QTest::newRow("S_INTREC 52, unison as chord")
        << 52 << intrec << QByteArray("<S_INTREC LEVEL_DEF_NUM=\"1000903\" INT_CHORD=\"1\" UNISON=\"1\"/>")
        << QStringLiteral("3:4") << QString() << -1 << QString();
    // Version 53 lies just past the conversion: MAJ3, turned into an interval at 52, is now taken
    // as a column name and refused.
    QTest::newRow("S_INTCOM 53 is not converted")
        << 53 << intcom << QByteArray("<S_INTCOM LEVEL_DEF_NUM=\"1000903\" MAJ3=\"1\"/>")
        << QString() << QString() << -1 << QStringLiteral("InsertRow: Table 'S_INTCOM' has no column 'MAJ3'");
    // The time signature decides the rhythm number: the same TRIPLET_QUAVER flag gives 165 in 4
    // and 67 in 5. Accuracy 2 is expected although the file holds no S_PULTAP row.
    QTest::newRow("L_RHYTHM_TIME 49, triplet quaver in 4")
        << 49 << pultap << QByteArray("<L_RHYTHM_TIME LEVEL_DEF_NUM=\"1000903\" TIME_SIG_NUM=\"4\" TRIPLET_QUAVER=\"1\" NUMBER_BAR=\"3\"/>")
        << QString() << QStringLiteral("4:165") << 2 << QString();
    QTest::newRow("L_RHYTHM_TIME 49, triplet quaver in 5")
        << 49 << pultap << QByteArray("<L_RHYTHM_TIME LEVEL_DEF_NUM=\"1000903\" TIME_SIG_NUM=\"5\" TRIPLET_QUAVER=\"1\" DUPLET_QUAVER=\"0\"/>")
        << QString() << QStringLiteral("5:67") << 2 << QString();
    // The text "true" does not count as a set flag: no tuplet is made, and the import still
    // succeeds.
    QTest::newRow("L_RHYTHM_TIME 49, flag true")
        << 49 << pultap << QByteArray("<L_RHYTHM_TIME LEVEL_DEF_NUM=\"1000903\" TIME_SIG_NUM=\"4\" TRIPLET_QUAVER=\"true\"/>")
        << QString() << QString() << 2 << QString();
    // ACCURACY stands in S_PULTAP in the file but is read back from L_RHYTHM_TIME, so the accuracy
    // rows need this row for the value to land on.
    const QByteArray time("<L_RHYTHM_TIME LEVEL_DEF_NUM=\"1000903\" TIME_SIG_NUM=\"4\"/>");
    // An explicit 0 is kept, while -1 and a missing attribute below both end as 2, so the
    // conversion has to tell 0 from absent.
    QTest::newRow("S_PULTAP 49, accuracy 0")
        << 49 << pultap << QByteArray(time + "<S_PULTAP LEVEL_DEF_NUM=\"1000903\" ACCURACY=\"0\"/>")
        << QString() << QString() << 0 << QString();
    QTest::newRow("S_PULTAP 49, accuracy 2")
        << 49 << pultap << QByteArray(time + "<S_PULTAP LEVEL_DEF_NUM=\"1000903\" ACCURACY=\"2\"/>")
        << QString() << QString() << 2 << QString();
    QTest::newRow("S_PULTAP 49, accuracy -1")
        << 49 << pultap << QByteArray(time + "<S_PULTAP LEVEL_DEF_NUM=\"1000903\" ACCURACY=\"-1\"/>")
        << QString() << QString() << 2 << QString();
    QTest::newRow("S_PULTAP 49, no accuracy")
        << 49 << pultap << QByteArray(time + "<S_PULTAP LEVEL_DEF_NUM=\"1000903\"/>") << QString() << QString() << 2 << QString();
    QTest::newRow("current layout, siblings") << 113 << pultap << time << QString() << QString() << 2 << QString();
    QTest::newRow("a user row") << 113 << pultap << QByteArray("<G_USER LEVEL_DEF_NUM=\"1000903\" USER_NUM=\"5\"/>")
                                << QString() << QString() << -1 << QStringLiteral("InsertRow: Table 'G_USER' is not accepted here");
    QTest::newRow("a settings row") << 113 << pultap << QByteArray("<G_SETTINGS LEVEL_DEF_NUM=\"1000903\"/>")
                                    << QString() << QString() << -1 << QStringLiteral("InsertRow: Table 'G_SETTINGS' is not accepted here");
    // S_INTCOM is accepted for topic 201 but not for 243: the level's topic decides, not whether
    // the table exists.
    QTest::newRow("another topic's table") << 113 << pultap << QByteArray("<S_INTCOM LEVEL_DEF_NUM=\"1000903\"/>")
                                           << QString() << QString() << -1 << QStringLiteral("InsertRow: Table 'S_INTCOM' is not accepted here");
    QTest::newRow("an attribute that is SQL")
        << 113 << pultap << QByteArray("<L_RHYTHM_TIME LEVEL_DEF_NUM=\"1000903\" TIME_SIG_NUM=\"4\" X__=\"1\"/>")
        << QString() << QString() << -1 << QStringLiteral("InsertRow: Table 'L_RHYTHM_TIME' has no column 'X__'");
}

void TestImportLevels::levelRows()
{
    QFETCH(int, version);
    QFETCH(int, topic);
    QFETCH(QByteArray, subRows);
    QFETCH(QString, intervals);
    QFETCH(QString, tuplets);
    QFETCH(int, accuracy);
    QFETCH(QString, error);
    QByteArray level = "<G_LEVEL LEVEL_DEF_NUM=\"1000903\" SYLLABUS_NUM=\"1000902\" TOPIC_NUM=\"" + QByteArray::number(topic)
        + "\" LEVEL_SEQ_NUM=\"1\" LEVEL_NAME=\"One\"";
    // Up to version 65 the sub-rows sit inside G_LEVEL; later they follow it as siblings within
    // G_SYLLABUS. So 52 nests them, and 113 closes G_LEVEL first.
    level += version <= 65 ? ">" + subRows + "</G_LEVEL>" : "/>" + subRows;
    // Drill options appear from version 50 on. This element and the attribute on G_SYLLABUS below
    // go by the same limit, so no reference is left without its element.
    const QByteArray options = version >= 50 ? "<G_DRILL_OPTIONS DRILL_OPTIONS_NUM=\"1000901\"/>" : "";
    // The counter is raised while the name is built, so the path below already uses the new value:
    // the first row makes "Levels 1" and levels1.xml.
    const QByteArray xml = "<KorvunSyllabus DBVersion=\"" + QByteArray::number(version) + "\">" + options
        + "<G_SYLLABUS SYLLABUS_NUM=\"1000902\" SYLLABUS_NAME=\"Levels " + QByteArray::number(++run) + "\""
        + (version >= 50 ? " DRILL_OPTIONS_NUM=\"1000901\"" : "") + ">" + level + "</G_SYLLABUS></KorvunSyllabus>";
    const QString path = dir.filePath(QStringLiteral("levels%1.xml").arg(run));
    {
        // The block ends before the import so that the file is flushed and closed by then.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(xml);
    }
    const QString countSql = QStringLiteral("select count(*), 0 from G_LEVEL");
    const QString levelsBefore = rows(countSql);
    int number = -1;
    const QString text = importSyllabus(fixture.database(), path, number, nullptr);
    // A refused sub-row must undo the whole level: the number stays at -1 and G_LEVEL counts as
    // many rows as before, though the level itself comes first in the file.
    if (!error.isEmpty()) {
        QCOMPARE(text, QStringLiteral("There was an error when importing the file.\n\nError: ") + error);
        QCOMPARE(number, -1);
        QCOMPARE(rows(countSql), levelsBefore);
        return;
    }
    QCOMPARE(text, QString());
    QVERIFY(number >= 1000000);
    // Levels are looked up through the returned syllabus number and not through 1000903 from the
    // file, so the checks hold whatever number the level was given.
    const QString levelSql = QStringLiteral("(select LEVEL_DEF_NUM from G_LEVEL where SYLLABUS_NUM = %1)").arg(number);
    QCOMPARE(rows(QStringLiteral("select GROUP_NUM, INTERVAL_NUM from L_INTERVAL where LEVEL_DEF_NUM in %1 order by 1, 2").arg(levelSql)),
             intervals);
    QCOMPARE(rows(QStringLiteral("select TIME_SIG_NUM, RHYTHM_NUM from L_RHYTHM_FRAGMENT where LEVEL_DEF_NUM in %1 order by 1, 2").arg(levelSql)),
             tuplets);
    if (QByteArray(QTest::currentDataTag()).startsWith("L_SYMBOL"))
        QCOMPARE(rows(QStringLiteral("select SYMBOL_NUM, 0 from L_SYMBOL where LEVEL_DEF_NUM in %1 order by 1").arg(levelSql)),
                 QStringLiteral("12:0 265:0"));
    // Exactly one row is expected; a second L_RHYTHM_TIME row would lengthen the text and fail the
    // comparison.
    if (accuracy >= 0)
        QCOMPARE(rows(QStringLiteral("select ACCURACY, 0 from L_RHYTHM_TIME where LEVEL_DEF_NUM in %1").arg(levelSql)),
                 QStringLiteral("%1:0").arg(accuracy));
}

QTEST_MAIN(TestImportLevels)
#include "tst_importlevels.moc"
