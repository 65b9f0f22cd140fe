// Exchange files: a syllabus of 400 levels and 20,000 level link rows
// exported and imported on embedded Firebird, each beside a plain prepared
// insert of the same rows in one transaction.
#include "tests/bench/benchreport.h"

#include "database/dbtransaction.h"
#include "database/sqlquery.h"
#include "drills/topicmanager.h"
#include "exchange/xmlexport.h"
#include "exchange/xmlimport.h"
#include "tests/support/firebirdfixture.h"
#include "widgets/forms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {
// With kLinksPerLevel this fixes the size of both sides of the comparison: 400 levels times 50
// links gives 20,000 link rows. The figure names, the generated syllabus and the plain insert all
// read these two constants, so they stay in step.
const int kLevels = 400;
const int kLinksPerLevel = 50;

// Returns false when the statement fails. The error text stays in the local result, so a caller
// that wants to report a failure supplies its own words.
bool run(const QSqlDatabase &db, const QString &sql)
{
    TSqlQuery query(db);
    TTaskResult result;
    return query.exec(result, sql);
}

// The rows written one prepared insert each, in one transaction that is rolled back.
double plainInsertSeconds(const QSqlDatabase &db, int topic)
{
    // Started before the transaction and the two prepares, so their cost counts towards the plain
    // figure. The time is read before the transaction object is destroyed, so the rollback is not
    // in it.
    QElapsedTimer timer;
    timer.start();
    TDbTransaction transaction(db);
    TSqlQuery level(db), link(db);
    TTaskResult result;
    level.prepare(result, QStringLiteral("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
                                         "LEVEL_NAME) values (:n, 1900002, :t, :s, :name)"));
    link.prepare(result, QStringLiteral("insert into L_SCALE (LEVEL_DEF_NUM, SCALE_NUM) values (:n, :s)"));
    for (int i = 0; i < kLevels; ++i) {
        // Level numbers from 3000000 keep clear of the 2000000 range used by the exported
        // syllabus. As no row outlives the call, the next round can use the same numbers again.
        level.bindValue(QStringLiteral(":n"), 3000000 + i);
        level.bindValue(QStringLiteral(":t"), topic);
        level.bindValue(QStringLiteral(":s"), i);
        level.bindValue(QStringLiteral(":name"), QStringLiteral("Level %1").arg(i));
        level.exec(result);
        for (int j = 1; j <= kLinksPerLevel; ++j) {
            link.bindValue(QStringLiteral(":n"), 3000000 + i);
            link.bindValue(QStringLiteral(":s"), j);
            link.exec(result);
        }
    }
    return double(timer.elapsed()) / 1000.0;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString exportFigure = QStringLiteral("Syllabus export, s for %1 levels and %2 link rows").arg(kLevels).arg(kLevels * kLinksPerLevel);
    const QString importFigure = QStringLiteral("Syllabus import, s for %1 levels and %2 link rows").arg(kLevels).arg(kLevels * kLinksPerLevel);
    TFirebirdFixture fx;
    // Without a test database the benchmark is reported as skipped and exits with 0, so a machine
    // lacking Firebird does not count as a failure.
    if (!fx.createFromProjectScripts()) {
        printBenchSkipped(exportFigure, QStringLiteral("no test database: ") + fx.lastError());
        return 0;
    }
    const QSqlDatabase db = fx.database();
    TSqlQuery topicQuery(db);
    TTaskResult result;
    // The generated links go into L_SCALE, so the levels need a topic whose link table is that
    // one. Its number is looked up rather than fixed here.
    if (!topicQuery.exec(result, QStringLiteral("select first 1 TOPIC_NUM from G_TOPIC_LINK where LINK_TABLE_NAME = 'L_SCALE'"))
        || !topicQuery.next()) {
        printBenchSkipped(exportFigure, result.text());
        return 0;
    }
    const int topic = topicQuery.valueInt(0);
    run(db, QStringLiteral("insert into G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, DRILL_OPTIONS_NUM) values (1900001, 'Large', 1)"));
    // The block runs inside the server, so one statement makes all the rows. For i = 3 it inserts
    // level 2000003 and then its links to scales 1 to 50. Each arg() call fills the lowest marker
    // left, so the calls must stay in the order levels, links, topic.
    if (!run(db, QStringLiteral("execute block as declare i int = 0; declare j int; begin while (i < %1) do begin "
                                "insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) "
                                "values (2000000 + :i, 1900001, %3, :i, 'Level ' || :i); j = 1; while (j <= %2) do begin "
                                "insert into L_SCALE (LEVEL_DEF_NUM, SCALE_NUM) values (2000000 + :i, :j); j = j + 1; end "
                                "i = i + 1; end end")
                     .arg(kLevels)
                     .arg(kLinksPerLevel)
                     .arg(topic))) {
        printBenchSkipped(exportFigure, QStringLiteral("cannot make the syllabus"));
        return 0;
    }
    QSharedPointer<TTopicManager> topics(new TTopicManager);
    topics->load(result, db, 0, false);
    // Answers any message box that goes through the hook with No, so that the run does not stop to
    // wait for a click.
    setMessageBoxHook([](const TMessageBoxRecord &) { return QMessageBox::No; });
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.xml"));
    TBenchFigure exporting, importing, plain;
    // Each round exports, does the plain insert, then imports. The import reads the file that the
    // export of the same round has just written, so the export must come first.
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        const QString text = exportSyllabus(db, 1900001, path, topics, nullptr);
        exporting.add(double(timer.elapsed()) / 1000.0);
        // An empty text means success. Anything else is the reason for the failure, and it ends
        // the run with exit code 1, unlike the skips above.
        if (!text.isEmpty()) {
            printBenchSkipped(exportFigure, text);
            return 1;
        }
        plain.add(plainInsertSeconds(db, topic));
        timer.restart();
        int number = 0;
        const QString imported = importSyllabus(db, path, number, nullptr);
        importing.add(double(timer.elapsed()) / 1000.0);
        if (!imported.isEmpty()) {
            printBenchSkipped(importFigure, imported);
            return 1;
        }
    }
    printBenchRow(exportFigure, exporting, plain, "s", QStringLiteral("-"), 2);
    printBenchRow(importFigure, importing, plain, "s", QStringLiteral("<= 3x plain insert"), 2);
    // Only the import has a limit. With a plain median of 2 s, an import median of 6 s still
    // passes and 6.1 s gives exit code 1.
    return importing.median() <= 3.0 * plain.median() ? 0 : 1;
}
