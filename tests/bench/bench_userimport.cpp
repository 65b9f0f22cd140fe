// Student import: 500 generated students read, hashed on the thread pool and
// inserted in one transaction on embedded Firebird.
#include "tests/bench/benchreport.h"

#include "core/taskresult.h"
#include "tests/support/firebirdfixture.h"
#include "users/userimport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {
const int kStudents = 500;
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString figure = QStringLiteral("Student import, s for %1 students").arg(kStudents);
    TFirebirdFixture fx;
    if (!fx.createFromProjectScripts()) {
        printBenchSkipped(figure, QStringLiteral("no test database: ") + fx.lastError());
        return 0;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("students.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        printBenchSkipped(figure, file.errorString());
        return 0;
    }
    file.write("LOGIN_NAME,PASSWORD,CLASS,FIRST_NAME,LAST_NAME\n");
    // arg() replaces every %1 at once: for 7 the line is student7,pass7,Default
    // Class,First7,"Last, 7". The quoted comma makes the reader handle a field that contains the
    // separator.
    for (int i = 0; i < kStudents; ++i)
        file.write(QStringLiteral("student%1,pass%1,Default Class,First%1,\"Last, %1\"\n").arg(i).toUtf8());
    file.close();

    TBenchFigure total, hashing, inserting;
    for (int run = 0; run < 3; ++run) {
        // Each run imports the same logins, so the users of the run before have to go first.
        QSqlQuery(fx.database()).exec(QStringLiteral("delete from G_USER"));
        TUserImport import;
        TTaskResult result;
        QElapsedTimer timer;
        timer.start();
        // The count is compared as well, so an import that left students out is not timed as a
        // full one. Unlike a missing database, this ends with 1.
        if (!import.readFile(result, path) || !import.importUsers(result, fx.database())
            || import.importedCount != kStudents) {
            printBenchSkipped(figure, result.text());
            return 1;
        }
        total.add(double(timer.elapsed()) / 1000.0);
        // Students per second from milliseconds: 2000 ms gives 500 * 1000 / 2000 = 250. The lower
        // limit of 1 ms prevents a division by zero.
        hashing.add(kStudents * 1000.0 / qMax<qint64>(import.hashMilliseconds, 1));
        inserting.add(kStudents * 1000.0 / qMax<qint64>(import.insertMilliseconds, 1));
    }
    printBenchRow(figure, total, TBenchFigure(), "s", QStringLiteral("< 15 s"), 2);
    printBenchRow(QStringLiteral("Student import, passwords hashed a second"), hashing, TBenchFigure(), "/s",
                  QString(), 0);
    printBenchRow(QStringLiteral("Student import, students inserted a second"), inserting, TBenchFigure(), "/s",
                  QString(), 0);
    // The exit code follows the middle one of the three runs, so one slow run alone does not fail
    // the benchmark.
    return total.median() < 15.0 ? 0 : 1;
}
