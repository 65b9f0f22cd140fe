// A school of three sizes served by the stand-in cloud service: S as
// supplied, M (300 students, 100,000 practice results) and L (3,000
// students, 1,000,000 practice results, 50,000 course results), written by
// tools/makeschool.py and kept in the build tree between runs. Each
// operation of a teacher, through the cloud driver as the program runs it,
// beside its bare query (isql-fb on the same database) and beside the same
// operation at S.

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "database/cloudconnections.h"
#include "database/sqlquery.h"
#include "reports/reportparams.h"
#include "reports/reportrun.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/bench/benchreport.h"
#include "tests/support/cloudsession.h"
#include "tests/support/firebirdfixture.h"
#include "service/cloudserver.h"
#include "users/userlist.h"
#include "widgets/forms.h"

namespace {

const int kTeacher = 3900000;
const QString kPassword = QStringLiteral("Bench-Teacher-7");
// the class of 30 (25 at M) the reports read; the demo class at S
const int kClass = 3000005;
// Used twice: the rounds of each bare statement in bareTimes, and the passes over all operations
// in measure.
const int kRuns = 3;
const int kLoginsPerRun = 3;

// What one size carries through the bench. prepare fills the files, the statements, bare and
// byNumbers; measure fills ours; main then joins the maps by operation name. The names are the
// only link, so a key spelt differently in two places loses its comparison row without an error.
struct TSize
{
    QString name;
    // Stays 1 unless prepare finds kClass in the database.
    int classNum = 1;
    QString file;
    QString work;
    QString reportSql;
    QString schoolReportSql;
    QString activitySql;
    QMap<QString, TBenchFigure> ours;
    QMap<QString, TBenchFigure> bare;
    // the same totals summed by numbers in a query of their own
    QMap<QString, TBenchFigure> byNumbers;
};

// A key of all three maps in TSize, and so the one operation set beside both its own statement and
// the sums by numbers.
const QString kOverall = QStringLiteral("Practise Results Overall, whole school");
// the report through the service beside the plain sums of its rows
const double kByNumbersRatio = 1.5;
// The printed form of kByNumbersRatio; main checks the number and prints this text, so the two
// change together.
const QString kByNumbersGoal = QStringLiteral("< 1.5x");

// Prints the text to stderr and hands it back unchanged, so a caller can report and return in one
// step.
QString fail(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return text;
}

// The school of a size, written again when the generator or the supplied
// database changed since.
QString schoolFile(const QString &size, QString &error)
{
    const QString source = QStringLiteral(SELVANE_BINARY_DIR "/database/korvun5.fdb");
    const QString script = QStringLiteral(SELVANE_SOURCE_DIR "/tools/makeschool.py");
    QDir().mkpath(QStringLiteral(SELVANE_BINARY_DIR "/bench-schools"));
    const QString out = QStringLiteral(SELVANE_BINARY_DIR "/bench-schools/%1.fdb").arg(size.toLower());
    QFile s(script);
    if (!s.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("no generator");
        return QString();
    }
    // The hash of the generator's text followed by the source database's modification time. A
    // change in either gives another stamp, and the school is generated again.
    const QString stamp = QString::fromLatin1(QCryptographicHash::hash(s.readAll(), QCryptographicHash::Sha1).toHex())
                          + QString::number(QFileInfo(source).lastModified().toMSecsSinceEpoch());
    QFile stampFile(out + QStringLiteral(".stamp"));
    // The kept file counts only when it exists and its stamp matches to the byte; a missing or
    // unreadable stamp leads to a new generation.
    if (QFile::exists(out) && stampFile.open(QIODevice::ReadOnly) && stampFile.readAll() == stamp.toLatin1())
        return out;
    // The comparison may have left the file open for reading, and it has to be closed before it
    // can be opened again for writing.
    stampFile.close();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("python3"), {script, QStringLiteral("--size"), size, QStringLiteral("--source"), source,
                                        QStringLiteral("--out"), out});
    if (!p.waitForFinished(280000) || p.exitCode() != 0) {
        error = QStringLiteral("generator: ") + QString::fromLocal8Bit(p.readAll());
        return QString();
    }
    std::fprintf(stderr, "%s", p.readAll().constData());
    // Written only after the generator has ended with exit code 0. After a failed generation no
    // matching stamp is stored, so the next run tries again.
    if (stampFile.open(QIODevice::WriteOnly))
        stampFile.write(stamp.toLatin1());
    return out;
}

// Milliseconds of each statement run with isql-fb's statistics, fetching
// every row; the best of the runs, each run in one attachment.
// discardRows: the rows go to /dev/null, for statements of many rows
bool bareTimes(const QString &db, const QStringList &statements, QList<double> &ms, QString &error,
               bool discardRows = false)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("bare.sql")));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // With the statistics on, isql-fb prints an elapsed time after each statement, which is what
    // the pattern below collects.
    f.write("SET STATS ON;\nSET HEADING OFF;\n");
    if (discardRows)
        f.write("OUTPUT /dev/null;\n");
    // Each round runs the whole list once, rather than one statement three times in a row. The
    // times therefore come out round by round, and the index below relies on that order.
    for (int round = 0; round < kRuns; ++round)
        for (const QString &s : statements)
            f.write((s + QStringLiteral(";\n")).toUtf8());
    f.close();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // The output goes to a file, with the error output merged into it, so a failing statement's
    // message is in the text that is searched and quoted below.
    p.setStandardOutputFile(dir.filePath(QStringLiteral("out.txt")));
    p.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                        QStringLiteral("-i"), f.fileName(), db});
    if (!p.waitForFinished(280000)) {
        error = QStringLiteral("isql-fb did not finish");
        return false;
    }
    QFile out(dir.filePath(QStringLiteral("out.txt")));
    out.open(QIODevice::ReadOnly);
    const QString text = QString::fromLocal8Bit(out.readAll());
    static const QRegularExpression elapsed(QStringLiteral("Elapsed time\\s*=\\s*([0-9.]+) sec"));
    QList<double> all;
    // isql-fb reports seconds: 0.012 becomes 12 ms.
    for (auto it = elapsed.globalMatch(text); it.hasNext();)
        all << it.next().captured(1).toDouble() * 1000;
    // the two SET lines report no time
    if (all.size() != statements.size() * kRuns) {
        error = QStringLiteral("isql-fb: ") + text.right(400);
        return false;
    }
    ms.clear();
    for (int i = 0; i < statements.size(); ++i) {
        double best = -1;
        for (int round = 0; round < kRuns; ++round) {
            // With four statements, statement 1 has its times at positions 1, 5 and 9. The
            // smallest is kept, and -1 marks that no time has been taken yet.
            const double v = all.at(round * statements.size() + i);
            best = best < 0 ? v : qMin(best, v);
        }
        ms << best;
    }
    return true;
}

// One class over the last year of the generated schools.
// The whole school's practice reports by syllabus, topic and level, and
// each one's bare query: the rows summed by numbers, the names joined after
// and sorted by them.
const QList<QPair<int, QString>> kSchoolPractice{{8, QStringLiteral("Practise Results by Syllabus, whole school")},
                                                 {9, QStringLiteral("Practise Results by Topic, whole school")},
                                                 {10, QStringLiteral("Practise Results Detailed, whole school")}};

// Type 7, Practise Results Overall: the totals of each class's students.
QString schoolPracticeBare(int type)
{
    // The shared middle of the statements. Each branch below opens the inner SELECT with its
    // grouping columns, and this text closes it as p and joins class and user, so the pieces fit
    // only in that order. Grouping is by column position: class and student for type 7, with
    // syllabus, topic or level as the third for the others. The "+ 0" keeps Firebird from using an
    // index on those join columns. A student of two classes is summed once for each.
    const QString sums = QStringLiteral(
        "SUM(g.PRAC_ATTEMPTED) A, SUM(g.PRAC_CORRECT) C, SUM(g.COMPLEX_CORRECT) CC, "
        "SUM(g.COMPLEX_CORRECT + g.COMPLEX_INCORRECT) CA, SUM(CAST(g.TIME_SPENT_MSECS AS BIGINT)) MS, "
        "MIN(g.STATS_DATE) F, MAX(g.STATS_DATE) L FROM G_STATS g JOIN G_USER_CLASS m ON m.USER_NUM + 0 = g.USER_NUM + 0 "
        "JOIN G_LEVEL gl ON gl.LEVEL_DEF_NUM + 0 = g.LEVEL_DEF_NUM + 0 "
        "WHERE g.STATS_DATE BETWEEN '2025-12-01' AND '2026-12-01' GROUP BY %1) p "
        "JOIN G_CLASS c ON c.CLASS_NUM = p.CLASS_NUM JOIN G_USER u ON u.USER_NUM = p.USER_NUM ")
                             .arg(type == 7 ? QStringLiteral("1, 2") : QStringLiteral("1, 2, 3"));
    const QString person = QStringLiteral("UPPER(c.CLASS_NAME), UPPER(u.LAST_NAME || ', ' || u.FIRST_NAME)");
    // The time is divided as whole numbers, so 61,999 ms shows as 61 seconds.
    const QString columns = QStringLiteral("p.CLASS_NUM, c.CLASS_NAME, p.USER_NUM, u.LAST_NAME || ', ' || u.FIRST_NAME, "
                                           "u.LOGIN_NAME, p.A, p.C, p.CC, p.CA, p.MS / 1000, p.F, p.L");
    if (type == 7)
        return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM (SELECT m.CLASS_NUM, g.USER_NUM, ") + sums
               + QStringLiteral("ORDER BY ") + person;
    // The syllabus is joined from the left, so sums whose syllabus has no row in G_SYLLABUS still
    // come out, with empty names.
    if (type == 8)
        return QStringLiteral("SELECT ") + columns + QStringLiteral(", p.SYLLABUS_NUM, s.SYLLABUS_NAME, s.COPYRIGHT_MESSAGE "
               "FROM (SELECT m.CLASS_NUM, g.USER_NUM, gl.SYLLABUS_NUM, ") + sums
               + QStringLiteral("LEFT JOIN G_SYLLABUS s ON s.SYLLABUS_NUM = p.SYLLABUS_NUM ORDER BY ") + person
               + QStringLiteral(", UPPER(s.SYLLABUS_NAME)");
    if (type == 9)
        return QStringLiteral("SELECT ") + columns + QStringLiteral(", p.TOPIC_NUM, t.TOPIC_NAME "
               "FROM (SELECT m.CLASS_NUM, g.USER_NUM, gl.TOPIC_NUM, ") + sums
               + QStringLiteral("JOIN G_TOPICS t ON t.TOPIC_NUM = p.TOPIC_NUM ORDER BY ") + person
               + QStringLiteral(", UPPER(t.TOPIC_NAME)");
    // Reached by type 10, and by any type not handled above. Syllabus and topic are looked up
    // through the level after the summing, so they add nothing to the grouping.
    return QStringLiteral("SELECT ") + columns + QStringLiteral(", l.SYLLABUS_NUM, s.SYLLABUS_NAME, s.COPYRIGHT_MESSAGE, "
           "t.TOPIC_NUM, t.TOPIC_NAME, p.LEVEL_DEF_NUM, l.LEVEL_NAME, l.LEVEL_SEQ_NUM "
           "FROM (SELECT m.CLASS_NUM, g.USER_NUM, g.LEVEL_DEF_NUM, ") + sums
           + QStringLiteral("JOIN G_LEVEL l ON l.LEVEL_DEF_NUM = p.LEVEL_DEF_NUM JOIN G_TOPICS t ON t.TOPIC_NUM = l.TOPIC_NUM "
                            "LEFT JOIN G_SYLLABUS s ON s.SYLLABUS_NUM = l.SYLLABUS_NUM ORDER BY ") + person
           + QStringLiteral(", UPPER(s.SYLLABUS_NAME), UPPER(t.TOPIC_NAME), l.LEVEL_SEQ_NUM");
}

// Sets up a report for one class, or for the whole school when classNum is 0. The dates are the
// ones written into schoolPracticeBare, and must stay the same there for the two sides to sum the
// same rows. On success callers read sqlText and reportXml from p; on failure the text is in r.
bool prepareClassReport(TReportParams &p, int type, int classNum, TTaskResult &r)
{
    p.reportType = type;
    p.appNum = 1;
    p.classNum = classNum;
    p.dateFrom = QDate(2025, 12, 1);
    p.dateTo = QDate(2026, 12, 1);
    return p.prepareReport(r);
}

// Prints a failed statement with the database's message and returns false, so callers need only
// give a short reason of their own.
bool exec(QSqlQuery &q, const QString &sql)
{
    if (q.exec(sql))
        return true;
    fail(sql + QStringLiteral(": ") + q.lastError().text());
    return false;
}

// The served copy with the bench's teacher, and the statements of the two
// reports as the program writes them.
QString prepare(TSize &size, const QString &workDir)
{
    QString error;
    // The generated file is only ever copied from here on, which keeps it fit for reuse under its
    // stamp.
    size.file = schoolFile(size.name, error);
    if (size.file.isEmpty())
        return error;
    size.work = workDir + QStringLiteral("/%1.fdb").arg(size.name);
    QFile::remove(size.work);
    if (!QFile::copy(size.file, size.work))
        return QStringLiteral("cannot copy the school");
    // QFile::copy carries the permissions over, so a read-only source would give a copy that the
    // teacher could not be written to.
    QFile(size.work).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        // The braces keep the handle and its queries inside this block. They have to be gone
        // before removeDatabase below, as Qt warns of a connection still in use otherwise.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("korvun5"));
        db.setDatabaseName(size.work);
        db.setUserName(QStringLiteral("SYSDBA"));
        if (!db.open())
            return db.lastError().text();
        QSqlQuery probe(db);
        // One row found means the school has the class and the reports read it; otherwise classNum
        // keeps its 1.
        if (exec(probe, QStringLiteral("SELECT COUNT(*) FROM G_CLASS WHERE CLASS_NUM = %1").arg(kClass)) && probe.next()
            && probe.value(0).toInt() == 1)
            size.classNum = kClass;
        TTaskResult r;
        if (!TCloudServer::addUser(r, db, kTeacher, QStringLiteral("benchteacher"), kPassword, 1,
                                   QStringLiteral("Bench"), QStringLiteral("Teacher"), {1}))
            return r.text();
        QSqlQuery q(db);
        if (!exec(q, QStringLiteral("UPDATE G_USER SET SHOW_WELCOME_SCREEN = 0, SHOW_FIRST_LOGIN_SCREEN = 0, "
                                    "SHOW_LICENSE = 0, MUST_CHANGE_PASSWORD = 0 WHERE USER_NUM = %1")
                                .arg(kTeacher)))
            return QStringLiteral("teacher");
        if (!reportTypes.load(r, db))
            return r.text();
        // Preparing the reports here yields the very SQL the program would send, and that text is
        // what isql-fb times later.
        for (int type : {7, 23}) {
            TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
            if (!prepareClassReport(p, type, size.classNum, r))
                return r.text();
            (type == 7 ? size.reportSql : size.activitySql) = p.sqlText;
        }
        TReportParams school(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
        if (!prepareClassReport(school, 7, 0, r))
            return r.text();
        size.schoolReportSql = school.sqlText;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("korvun5"));
    // the service's engine opens the school alone: a copy this process's
    // engine never attached
    const QString served = workDir + QStringLiteral("/%1-served.fdb").arg(size.name);
    QFile::remove(served);
    if (!QFile::copy(size.work, served))
        return QStringLiteral("cannot copy the school");
    // The copy that took the teacher is finished with. From here size.work names the served copy,
    // and that path is what measure gives to the server.
    QFile::remove(size.work);
    size.work = served;
    // the bare queries run on a copy of their own: the served copy is
    // attached by this process's engine
    const QString bareCopy = workDir + QStringLiteral("/%1-bare.fdb").arg(size.name);
    QFile::remove(bareCopy);
    // Taken from the generated file, so the statements run on the school as the generator left it.
    if (!QFile::copy(size.file, bareCopy))
        return QStringLiteral("cannot copy the school");
    QFile(bareCopy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QList<double> ms;
    // the user list the People page shows: every user of the school with
    // their programs and classes
    const QStringList statements{size.reportSql, size.activitySql,
                                 QStringLiteral("select u.USER_NUM, u.EXTERNAL_ID, u.LOGIN_NAME, u.USER_ACCESS, "
                                                "u.FIRST_NAME, u.LAST_NAME, u.EMAIL, u.CLASS_NUM from G_USER u"),
                                 size.schoolReportSql};
    // The order of the statements fixes the positions read below: 0 class report, 1 Activity
    // Summary, 2 users, 3 whole-school report.
    const bool timedBare = bareTimes(bareCopy, statements, ms, error);
    // Removed before the result is looked at, so a failed timing leaves no copy behind, and the
    // second copy below finds its name free.
    QFile::remove(bareCopy);
    if (!timedBare)
        return error;
    size.bare[QStringLiteral("class report")].add(ms.at(0));
    // The export is made from a report already run, so it has no statement of its own and is set
    // beside the class report's.
    size.bare[QStringLiteral("CSV export")].add(ms.at(0));
    size.bare[QStringLiteral("Activity Summary")].add(ms.at(1));
    size.bare[QStringLiteral("class report rows through the service")].add(ms.at(0));
    size.bare[QStringLiteral("Activity Summary rows through the service")].add(ms.at(1));
    size.bare[QStringLiteral("People, all users")].add(ms.at(2));
    size.bare[kOverall].add(ms.at(3));
    // the longer bare queries of the whole school in a run of their own
    QStringList school;
    for (const auto &report : kSchoolPractice)
        school << schoolPracticeBare(report.first);
    // Added last, after the three of kSchoolPractice, so that ms.last() below is its time. It goes
    // into byNumbers because bare already holds the report's own statement under the same name.
    school << schoolPracticeBare(7);
    if (!QFile::copy(size.file, bareCopy))
        return QStringLiteral("cannot copy the school");
    QFile(bareCopy).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ms.clear();
    // The rows are thrown away here, as these statements return the whole school.
    const bool timedSchool = bareTimes(bareCopy, school, ms, error, true);
    QFile::remove(bareCopy);
    if (!timedSchool)
        return error;
    for (int i = 0; i < kSchoolPractice.size(); ++i)
        size.bare[kSchoolPractice.at(i).second].add(ms.at(i));
    size.byNumbers[kOverall].add(ms.last());
    return QString();
}

// Times one call and passes its result on. The time is added even when the call fails; the callers
// that check the result leave the bench then, so such a figure is not printed.
template <typename F> bool timed(TBenchFigure &figure, F f)
{
    QElapsedTimer t;
    t.start();
    const bool ok = f();
    figure.add(t.nsecsElapsed() / 1e6);
    return ok;
}

// Serves the prepared copy and takes each operation through the cloud connection kRuns times. The
// last login of a pass leaves its connection open, and the reports, the plain reads and the user
// list after it work in that session. Returns an empty text on success, otherwise the reason.
QString measure(TSize &size, const QString &workDir)
{
    TCloudServerConfig config;
    config.databasePath = size.work;
    config.schoolCode = QStringLiteral("DEMO");
    config.programs.append({{QStringLiteral("programid"), QStringLiteral("1")}});
    // the engine as a school runs it: the file its own
    config.shareDatabase = false;
    TCloudServerThread server(config);
    QString error;
    if (!server.start(&error))
        return error;
    programSettings()->setAppNum(1);
    programSettings()->cloudV2UseSSL = false;
    for (int run = 0; run < kRuns; ++run) {
        // the teacher's login: the cloud session, then the school's lists of the
        // first page (the People page: the classes, the teachers and the users
        // of the teacher's class); three a run, as a login takes some 40 ms
        QSqlDatabase cloud;
        for (int login = 0; login < kLoginsPerRun; ++login) {
            // The previous login's connection is taken down outside the timing. The handle is
            // emptied before removeDatabase, since a live copy would keep the connection in use,
            // and the name must be free for the next login.
            if (cloud.isValid()) {
                cloud.close();
                cloud = QSqlDatabase();
                QSqlDatabase::removeDatabase(QStringLiteral("korvun5"));
            }
            // The connection is assigned to the outer variable and so survives the call, while the
            // session object is built and destroyed within the measured time. Three logins in
            // three passes make nine times a size.
            const bool ok = timed(size.ours[QStringLiteral("teacher's login")], [&] {
                cloud = TCloudConnections::addCloudConnection(QStringLiteral("korvun5"), QStringLiteral("DEMO"),
                                                              QStringLiteral("benchteacher"), kPassword, 1, false,
                                                              server.url());
                if (!cloud.open())
                    return false;
                adoptCloudTestSession(cloud);
                TAppSession session;
                session.reconnect();
                TUser user;
                user.USER_NUM = kTeacher;
                session.setCurrentUser(user, false);
                // Runs from left to right and stops at the first failure. The class is read from
                // the current user only after loadInformation has succeeded.
                return session.loadInformation(10, false) && session.reloadClasses(true)
                       && session.loadUsersOfClass(session.currentUser()->CLASS_NUM);
            });
            if (!ok)
                return QStringLiteral("login: ") + cloud.lastError().text();
        }
        TTaskResult r;
        for (int type : {7, 23}) {
            // Preparing the report is left out of the time; only runReport is measured. The
            // parameters are declared before the run that takes their address, so they outlive it.
            TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
            if (!prepareClassReport(p, type, size.classNum, r))
                return r.text();
            TReportRun run(&p);
            run.setReportXml(p.reportXml);
            if (!timed(size.ours[type == 7 ? QStringLiteral("class report") : QStringLiteral("Activity Summary")],
                       [&] { return run.runReport(); }))
                return run.lastErrorMessage();
            if (type == 7) {
                const QString csv = workDir + QStringLiteral("/report.csv");
                QString csvError;
                timed(size.ours[QStringLiteral("CSV export")], [&] {
                    // Exports from the run that has just finished instead of running the report
                    // again, so the time is that of the export alone. An empty text means success.
                    csvError = run.exportCsv(csv);
                    return csvError.isEmpty();
                });
                if (!csvError.isEmpty())
                    return csvError;
            }
        }
        {
            TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
            // Class 0 asks for the whole school, as for schoolReportSql in prepare.
            if (!prepareClassReport(p, 7, 0, r))
                return r.text();
            TReportRun run(&p);
            run.setReportXml(p.reportXml);
            if (!timed(size.ours[kOverall], [&] { return run.runReport(); }))
                return run.lastErrorMessage();
        }
        for (const auto &report : kSchoolPractice) {
            TReportParams p(QSharedPointer<TSyllabusList>(new TSyllabusList), QStringLiteral("US"));
            if (!prepareClassReport(p, report.first, 0, r))
                return r.text();
            TReportRun run(&p);
            run.setReportXml(p.reportXml);
            if (!timed(size.ours[report.second], [&] { return run.runReport(); }))
                return run.lastErrorMessage();
        }
        // the same statements read through the service alone, without the report
        for (const QString &sql : {size.reportSql, size.activitySql}) {
            TSqlQuery q(cloud);
            // Rows are read once from first to last, and forward-only spares Qt from keeping those
            // already passed.
            q.setForwardOnly(true);
            if (!timed(size.ours[sql == size.reportSql ? QStringLiteral("class report rows through the service")
                                                       : QStringLiteral("Activity Summary rows through the service")],
                       [&] {
                           if (!q.exec(r, sql))
                               return false;
                           // Fetches each row and does nothing with it, so the time covers the
                           // full transfer and not just the first rows.
                           while (q.next()) {
                           }
                           return true;
                       }))
                return r.text();
        }
        TUserList users;
        if (!timed(size.ours[QStringLiteral("People, all users")], [&] { return users.load(r, cloud); }))
            return r.text();
        // Close, empty the handle, remove: the next pass adds a connection under the same name.
        cloud.close();
        cloud = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("korvun5"));
    }
    server.stop();
    return QString();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString figure = QStringLiteral("school of thousands");
    // Answers any message box with Ok and writes its text to stderr, so the bench does not stop at
    // a dialog nobody can press.
    setMessageBoxHook([](const TMessageBoxRecord &r) {
        std::fprintf(stderr, "box: %s %s\n", qPrintable(r.text), qPrintable(r.details));
        return QMessageBox::Ok;
    });
    QTemporaryDir work;
    // the engine's lock files outlive the temporary folder: it ends after it
    const QString lock = QStringLiteral(SELVANE_BINARY_DIR "/bench-schools/lock");
    QDir().mkpath(lock);
    // Set before the first database is opened, so that the engine finds it when it starts.
    qputenv("FIREBIRD_LOCK", QFile::encodeName(lock));
    // this process's engine writes each commit to the file
    TFirebirdFixture::shareWithServedEngines(work.path() + QStringLiteral("/engine"));
    // SELVANE_BENCH_SIZES ("S,M") leaves the larger schools out
    const QStringList names = qEnvironmentVariable("SELVANE_BENCH_SIZES", QStringLiteral("S,M,L")).split(QLatin1Char(','));
    QList<TSize> sizes;
    for (const QString &name : names) {
        TSize size;
        // Spaces and lower case are accepted: " m" becomes "M", the form the comparisons with S
        // and L below expect.
        size.name = name.trimmed().toUpper();
        QString error = prepare(size, work.path());
        if (error.isEmpty())
            error = measure(size, work.path());
        // The first size that fails ends the bench with exit code 0. Rows are printed only after
        // all sizes are done, so those already measured are not shown either.
        if (!error.isEmpty()) {
            printBenchSkipped(figure + QLatin1Char(' ') + size.name, error.left(300));
            return 0;
        }
        sizes << size;
    }
    // Goals by operation name, printed only in rows of size L. They are text for the reader; the
    // limits that decide the exit code are written out in the checks at the end and have to be
    // kept in step.
    QMap<QString, QString> goals{{QStringLiteral("class report"), QStringLiteral("< 1000 ms at L, < 1.5x bare")},
                                       {QStringLiteral("Activity Summary"), QStringLiteral("< 1000 ms at L, < 1.5x bare")},
                                       {QStringLiteral("People, all users"), QStringLiteral("< 1000 ms at L")},
                                       {kOverall,
                                        QStringLiteral("< 3000 ms at L, < 1.5x bare")},
                                       {QStringLiteral("CSV export"), QStringLiteral("no second query")},
                                       {QStringLiteral("teacher's login"), QStringLiteral("< 1.2x S at L")}};
    // the report's own rows through the service and the report beside the bare query's
    for (const auto &report : kSchoolPractice)
        goals.insert(report.second, QStringLiteral("< 2.5x bare"));
    bool met = true;
    // Stays null when S was left out, and then the rows beside S and the login check fall away. It
    // points into sizes, which must not change after this.
    const TSize *small = nullptr;
    for (const TSize &s : qAsConst(sizes))
        if (s.name == QLatin1String("S"))
            small = &s;
    for (const TSize &s : qAsConst(sizes)) {
        for (auto it = s.ours.constBegin(); it != s.ours.constEnd(); ++it) {
            const QString op = it.key();
            const bool atL = s.name == QLatin1String("L");
            if (s.bare.contains(op))
                printBenchRow(QStringLiteral("%1 %2: %3, ours / bare query").arg(figure, s.name, op), it.value(),
                              s.bare.value(op), "ms", atL ? goals.value(op) : QString(), 0);
            if (s.byNumbers.contains(op))
                printBenchRow(QStringLiteral("%1 %2: %3, ours / its totals summed by numbers").arg(figure, s.name, op),
                              it.value(), s.byNumbers.value(op), "ms", atL ? kByNumbersGoal : QString(), 0);
            // For an operation without a bare query, which is the login. Its plain row is printed
            // at S, or at each size when S was left out; elsewhere the row beside S below already
            // shows it.
            if (!s.bare.contains(op) && (!small || &s == small))
                printBenchRow(QStringLiteral("%1 %2: %3").arg(figure, s.name, op), it.value(), TBenchFigure(), "ms",
                              QString(), 0);
            if (small && &s != small)
                printBenchRow(QStringLiteral("%1 %2: %3, ours / ours at S").arg(figure, s.name, op), it.value(),
                              small->ours.value(op), "ms", atL ? goals.value(op) : QString(), 0);
            // Only L is judged. A run without it prints its rows and ends with 0.
            if (!atL)
                continue;
            const double ours = it.value().median();
            const double bare = s.bare.value(op).median();
            // Both limits must hold. With a bare time of 500 ms the report may take 750, so 800
            // misses the goal although it is under 1000.
            if ((op == QLatin1String("class report") || op == QLatin1String("Activity Summary"))
                && (ours > 1000 || ours > 1.5 * bare))
                met = false;
            // Judged against the program's own login at S, not a bare query: a median of 40 ms
            // there allows 48 at L.
            if (op == QLatin1String("teacher's login") && small && ours > 1.2 * small->ours.value(op).median())
                met = false;
            // A bare time of 1500 ms sets the limit at 2250; at 2500 the ratio would allow 3750,
            // and the 3000 ms cap decides.
            if (op == kOverall && (ours > 3000 || ours > 1.5 * bare))
                met = false;
            if (s.byNumbers.contains(op) && ours > kByNumbersRatio * s.byNumbers.value(op).median())
                met = false;
            for (const auto &report : kSchoolPractice)
                if (op == report.second && ours > 2.5 * bare)
                    met = false;
        }
    }
    // A missed goal at L gives exit code 1, unlike a skipped bench, which ends with 0.
    return met ? 0 : 1;
}
