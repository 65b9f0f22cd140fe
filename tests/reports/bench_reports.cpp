/*
 * Seeds the test school with 100 users of 100 practice days each, then times the report's bare
 * query against a full PDF run with the same parameters. What remains after taking the query time
 * away is charged to the engine and divided by the row count. The parameters are prepared once,
 * before the loop, because the SQL text timed on its own comes from there.
 */
#include <QtTest>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "courses/syllabus.h"
#include "reports/reportrun.h"
#include "reportschool.h"

// Detailed practice results over 10,000 practice rows into a PDF: the query
// alone, the whole run and the engine's share a row.
class BenchReports : public QObject
{
    Q_OBJECT
private slots:
    void detailedPracticeToPdf();
};

void BenchReports::detailedPracticeToPdf()
{
    TReportSchool school;
    // The block has semicolons of its own, so SET TERM makes ^ end a statement until it is over.
    // The closing COMMIT makes the rows visible to the separate connection the report reads
    // through.
    const QString rows = QStringLiteral(
        "SET TERM ^ ;\n"
        "EXECUTE BLOCK AS DECLARE U INTEGER = 0; DECLARE D INTEGER; BEGIN\n"
        "  WHILE (U < 100) DO BEGIN\n"
        "    INSERT INTO G_USER (USER_NUM, LOGIN_NAME, FIRST_NAME, LAST_NAME) VALUES (2000000 + :U, 'b' || :U, "
        "'First' || :U, 'Last' || :U);\n"
        "    INSERT INTO G_USER_CLASS (USER_NUM, CLASS_NUM) VALUES (2000000 + :U, 1000002);\n"
        "    D = 0;\n"
        "    WHILE (D < 100) DO BEGIN\n"
        "      INSERT INTO G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED, PRAC_CORRECT, "
        "COMPLEX_CORRECT, COMPLEX_INCORRECT) VALUES (201001 + MOD(:D, 10), 2000000 + :U, DATEADD(:D DAY TO "
        "DATE '2024-01-01'), 10, MOD(:D, 11), 5, 5);\n"
        "      D = D + 1;\n"
        "    END\n"
        "    U = U + 1;\n"
        "  END\n"
        "END^\n"
        "SET TERM ; ^\n"
        "COMMIT;\n");
    QVERIFY2(school.setUp(rows), qPrintable(school.error));
    TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
    p.reportType = 10;
    p.classNum = 1000002;
    TTaskResult r;
    QVERIFY(p.prepareReport(r));
    // The best of three runs of each keeps other work on the machine out of
    // the engine's share.
    QElapsedTimer t;
    qint64 queryMs = -1, totalMs = -1;
    int count = 0;
    QTemporaryDir dir;
    for (int round = 0; round < 3; ++round) {
        t.start();
        QSqlQuery q(school.db);
        q.setForwardOnly(true);
        QVERIFY(q.exec(p.sqlText));
        count = 0;
        while (q.next())
            ++count;
        // -1 marks that no round has been timed yet; a later round can only lower the figure.
        queryMs = queryMs < 0 ? t.elapsed() : qMin(queryMs, t.elapsed());
        QVERIFY(count > 0);
        TReportRun run(&p);
        t.restart();
        QCOMPARE(run.runToPdf(dir.filePath(QStringLiteral("bench.pdf"))), QString());
        totalMs = totalMs < 0 ? t.elapsed() : qMin(totalMs, t.elapsed());
    }
    // For 10,000 rows, 500 ms of query and 2,500 ms in all would give 0.2 ms a row.
    const double perRow = double(totalMs - queryMs) / count;
    qInfo("rows %d: query %lld ms, whole run %lld ms, engine %.3f ms a row", count, queryMs, totalMs, perRow);
    QVERIFY2(totalMs < 5000, "the PDF should take under 5 s");
    QVERIFY2(perRow < 0.3, "the engine should add under 0.3 ms a row");
}

QTEST_MAIN(BenchReports)
#include "bench_reports.moc"
