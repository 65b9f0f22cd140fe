// The People page of a school of 3,000 students in 100 classes, on the cloud
// service: the page opened and switched to every class's users, beside the
// bare selects of the user list run on the embedded database.
#include "tests/bench/benchreport.h"

#include "admin/adminuserspage.h"
#include "core/taskresult.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "tests/support/connectionfixture.h"
#include "tests/support/firebirdfixture.h"
#include "users/user.h"
#include "widgets/forms.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>

namespace {
// Times how long the user administration page takes to open and list all users when the session
// reads through the cloud connection, against plain selects on the test database itself. main
// fills a database from the script below, starts the connections on it, prepares a session with a
// current user, and then runs three rounds of list read, page and bare selects. The exit code
// depends on the result: 1 when the page's median is over a second or rows are missing. This count
// and the next are repeated as literals in the script and must be changed together with them.
const int kStudents = 3000;
const int kClasses = 100;

// The terminator is switched to ^ so that the semicolons inside the block do not end the statement
// early. Classes get the numbers 100 to 199 and students 2000000 to 2002999. MOD spreads them
// evenly, 30 to a class: student 250 goes to class 100 + 50 = 150, both in G_USER and in
// G_USER_CLASS.
const char *const kSchool =
    "SET TERM ^ ;\n"
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN\n"
    "  WHILE (I < 100) DO BEGIN\n"
    "    INSERT INTO G_CLASS (CLASS_NUM, CLASS_NAME, SYLLABUS_NUM) VALUES (100 + :I, 'Class ' || :I, 15);\n"
    "    I = I + 1;\n"
    "  END\n"
    "  I = 0;\n"
    "  WHILE (I < 3000) DO BEGIN\n"
    "    INSERT INTO G_USER (USER_NUM, LOGIN_NAME, PASS_WORD, FIRST_NAME, LAST_NAME, EMAIL, CLASS_NUM) VALUES\n"
    "      (2000000 + :I, 'STUDENT' || :I, 'pbkdf2-sha256$60000$c2FsdHNhbHRzYWx0c2FsdA==$'\n"
    "       || 'aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g=', 'First' || :I, 'Last' || :I,\n"
    "       'student' || :I || '@school.example', 100 + MOD(:I, 100));\n"
    "    INSERT INTO G_USER_APP (USER_NUM, APP_NUM) VALUES (2000000 + :I, 1);\n"
    "    INSERT INTO G_USER_CLASS (USER_NUM, CLASS_NUM) VALUES (2000000 + :I, 100 + MOD(:I, 100));\n"
    "    I = I + 1;\n"
    "  END\n"
    "END^\n"
    "SET TERM ; ^\n"
    "COMMIT;\n";

// Runs the selects one after another and returns the seconds for all of them, or -1 as soon as one
// fails.
double bareQueries(const QSqlDatabase &db)
{
    QElapsedTimer timer;
    timer.start();
    const QStringList selects{
        QStringLiteral("select %1 from G_USER u where 1 = 1 order by upper(LOGIN_NAME)").arg(TUser::listColumnList()),
        QStringLiteral("select ua.user_num, ua.app_num from G_USER_APP ua order by ua.user_num, ua.app_num"),
        QStringLiteral("select uc.user_num, uc.class_num from G_USER_CLASS uc order by uc.user_num, uc.class_num"),
        QStringLiteral("select uc.user_num, uc.instrument_key_range_num from G_USER_INSTRUMENT_KEY_RANGE uc "
                       "order by uc.user_num, uc.instrument_key_range_num")};
    for (const QString &sql : selects) {
        QSqlQuery q(db);
        // Rows are read once from first to last, so the driver need not keep earlier ones for
        // moving back.
        q.setForwardOnly(true);
        if (!q.exec(sql))
            return -1;
        // Every column of every row is fetched below, so the time covers handing over the values
        // and not just running the statement.
        const int columns = q.record().count();
        while (q.next())
            for (int i = 0; i < columns; ++i)
                q.value(i);
    }
    return double(timer.elapsed()) / 1000.0;
}
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString figure = QStringLiteral("People page, all users of %1 in %2 classes, cloud").arg(kStudents).arg(kClasses);
    TFirebirdFixture fx;
    if (!fx.createFromProjectScripts(QString::fromLatin1(kSchool))) {
        printBenchSkipped(figure, QStringLiteral("no test database: ") + fx.lastError());
        return 0;
    }
    TConnectionFixture connections;
    if (!connections.start(fx)) {
        printBenchSkipped(figure, connections.lastError());
        return 1;
    }
    // Prints the text of a message box and answers Ok, so that the run needs nobody to close a
    // dialog.
    setMessageBoxHook([](const TMessageBoxRecord &r) {
        std::printf("box: %s\n", qPrintable(r.text));
        return QMessageBox::Ok;
    });
    TAppSession session(true);
    TTaskResult r;
    // The settings are read straight from the test database. The two values assigned below come
    // after this call, so loading cannot overwrite them.
    programSettings()->loadFromDatabase(r, fx.database());
    // From here on the session's main database is the cloud connection, while bareQueries keeps
    // using fx.database(). That difference is what the benchmark compares.
    session.mainDatabase() = connections.use(TConnectionFixture::Cloud);
    programSettings()->appNum = 1;
    programSettings()->SECURITY_LEVEL = 0;
    TUser teacher;
    teacher.USER_NUM = 0;
    teacher.USER_ACCESS = 3;
    session.setCurrentUser(teacher, false);
    session.reloadClasses(true);

    TBenchFigure ours, bare, listRead;
    int rows = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer read;
        read.start();
        // Reads the user list alone, without any widgets, to show how much of the page's time
        // could be the reading.
        session.reloadUsers(true, 0);
        listRead.add(double(read.elapsed()) / 1000.0);
        // Empties the list that was just read, so the page timed next does not start with the
        // users already in the session.
        session.users().clear();
        QElapsedTimer timer;
        timer.start();
        {
            TAdminUsersPage page(1, &session);
            page.show();
            page.findChild<QAction *>(QStringLiteral("actionShowUsersAllClasses"))->trigger();
            // Handles the events already pending, so work the page has queued up to this point
            // falls within the measured time.
            QCoreApplication::processEvents();
            ours.add(double(timer.elapsed()) / 1000.0);
            rows = page.findChild<QTableWidget *>(QStringLiteral("userList"))->rowCount();
        }
        bare.add(bareQueries(fx.database()));
    }
    // A page that lists too few users would look fast, so its time is discarded. The count is the
    // one from the last round.
    if (rows < kStudents) {
        printBenchSkipped(figure, QStringLiteral("%1 rows listed").arg(rows));
        return 1;
    }
    printBenchRow(figure + QStringLiteral(" (peer: its bare selects, embedded)"), ours, bare, "s",
                  QStringLiteral("<= 1 s"), 2);
    printBenchRow(QStringLiteral("People list of %1 read from the cloud service").arg(kStudents), listRead, bare,
                  "s", QString(), 2);
    // The median decides, so one slow round is tolerated: 0.8, 0.9 and 1.4 s give 0.9 and exit
    // code 0.
    return ours.median() <= 1.0 ? 0 : 1;
}
