// The school service held busy: 50 clients, each logged in as a user of its
// own (5 teachers, 45 students), sending one request after another for 120 s
// (SELVANE_SOAK_SECONDS): a student's read and write of its own results, a
// teacher's read of the user list. Every reply must be an answer.
#include "tests/bench/benchreport.h"

#include "core/taskresult.h"
#include "core/utilities.h"
#include "database/cloudsettings.h"
#include "tests/support/firebirdfixture.h"
#include "service/cloudserver.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {
// Clients 0 to 4 are teachers and 5 to 49 students. main() creates the users by the same split and
// index that nextBody() uses for names and passwords, so the two must change together.
const int kClients = 50;
const int kTeachers = 5;

// The query is placed in the XML unescaped, so an SQL text with < or & in it would have to be
// escaped by the caller.
QByteArray envelope(const QString &kind, const QString &attributes, const QString &children = QString())
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 version=\"1022\" school=\"DEMO\" "
                          "programid=\"1\" %2>%3</%1>")
        .arg(kind, attributes, children)
        .toUtf8();
}

// A client has one request under way at a time. An empty sessionId means it has not logged in yet;
// step counts its finished requests, failed ones included.
struct TClient
{
    int index = 0;
    int userNum = 0;
    QString sessionId;
    int step = 0;
    qint64 sentAt = 0;
    QByteArray received;
    std::unique_ptr<QTcpSocket> socket;
};

// Keeps every client in a closed loop on one thread: send() opens a connection, its closing leads
// to done(), and done() judges the reply and calls send() again. A slow server therefore gets
// fewer requests, not a growing queue. The loop ends when the last client finds the time used up.
class TSoak
{
public:
    TSoak(quint16 port, qint64 msecs) : m_port(port), m_msecs(msecs) {}

    void run()
    {
        m_clock.start();
        // Resized once and never again, because the socket handlers hold references to the
        // elements.
        m_clients.resize(kClients);
        for (int i = 0; i < kClients; ++i) {
            m_clients[i].index = i;
            send(m_clients[i]);
        }
        m_loop.exec();
    }

    TBenchFigure latency;
    // Counts logins and failed replies as well, in step with the samples in latency.
    int requests = 0;
    int errors = 0;
    QStringList firstErrors;

private:
    // The client's state picks the request: a login until a session exists, then the user list for
    // a teacher, or an alternation for a student. The login is step 0, so after a login that
    // succeeds at once step 1 is the update, step 2 the select, step 3 the update again.
    QByteArray nextBody(TClient &c) const
    {
        const bool teacher = c.index < kTeachers;
        if (c.sessionId.isEmpty()) {
            const QString name = teacher ? QStringLiteral("teacher%1").arg(c.index) : QStringLiteral("student%1").arg(c.index);
            return envelope(QStringLiteral("start"), QStringLiteral("loginName=\"%1\" password=\"Pass%2!\"").arg(name).arg(c.index));
        }
        const QString session = QStringLiteral("userNum=\"%1\" sessionId=\"%2\" bindcount=\"0\"").arg(c.userNum).arg(c.sessionId);
        QString sql;
        // Each student touches only rows of its own user number, so two clients never update the
        // same row. The update needs the row for today that main() inserted.
        if (teacher)
            sql = QStringLiteral("select USER_NUM, LOGIN_NAME, FIRST_NAME, LAST_NAME, USER_ACCESS, CLASS_NUM from G_USER "
                                 "order by upper(LOGIN_NAME)");
        else if (c.step % 2)
            sql = QStringLiteral("update G_STATS set PRAC_ATTEMPTED = PRAC_ATTEMPTED + 1, PRAC_CORRECT = PRAC_CORRECT + 1 "
                                 "where USER_NUM = %1 and LEVEL_DEF_NUM = 1 and STATS_DATE = current_date").arg(c.userNum);
        else
            sql = QStringLiteral("select LEVEL_DEF_NUM, PRAC_ATTEMPTED, PRAC_CORRECT from G_STATS where USER_NUM = %1")
                      .arg(c.userNum);
        return envelope(QStringLiteral("sql"), session, QStringLiteral("<query>%1</query>").arg(sql));
    }

    void send(TClient &c)
    {
        // The time is checked only before a new request, so one sent at 119.9 s of 120 still
        // finishes and is counted. A client that stops here schedules nothing more and so lowers
        // m_running just once.
        if (m_clock.elapsed() >= m_msecs) {
            if (--m_running == 0)
                m_loop.quit();
            return;
        }
        const QByteArray body = nextBody(c);
        c.received.clear();
        // Deletes the socket of the previous request, which is why done() must not run inside that
        // socket's own signal.
        c.socket.reset(new QTcpSocket);
        QTcpSocket *socket = c.socket.get();
        // The body is captured by value, as send() has returned by the time the connection stands.
        QObject::connect(socket, &QTcpSocket::connected, socket, [socket, body] {
            socket->write("POST /httpibase/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/octet-stream\r\n"
                          "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, &c] { c.received += socket->readAll(); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, &c] {
            // Put off to the next turn of the event loop: done() leads to send(), which would
            // otherwise delete the socket while it is still emitting disconnected.
            QTimer::singleShot(0, [this, &c] { done(c); });
        });
        c.sentAt = m_clock.elapsed();
        socket->connectToHost(QStringLiteral("127.0.0.1"), m_port);
    }

    void done(TClient &c)
    {
        latency.add(double(m_clock.elapsed() - c.sentAt) / 1000.0);
        ++requests;
        QByteArray body = c.received.mid(c.received.indexOf("\r\n\r\n") + 4);
        if (!body.isEmpty() && body.at(0) != '<')
            scrambleBytes(body, TCloudSettings::instance().scrambleKey);
        QDomDocument doc;
        doc.setContent(body);
        const QDomElement root = doc.documentElement();
        // Accepts both startResponse and sqlResponse. An empty or unparsable body has a root
        // without a name and counts as an error.
        if (!root.tagName().endsWith(QLatin1String("Response"))) {
            ++errors;
            // Keeps the first five texts for the report; the count itself goes on.
            if (firstErrors.size() < 5)
                firstErrors << QString::fromUtf8(body.left(300));
        } else if (c.sessionId.isEmpty()) {
            // Without a session only logins are sent, so this reply is the login's. After a failed
            // login sessionId stays empty and the next request tries again.
            c.sessionId = root.attribute(QStringLiteral("sessionId"));
            c.userNum = root.attribute(QStringLiteral("userNum")).toInt();
        }
        ++c.step;
        send(c);
    }

    quint16 m_port;
    qint64 m_msecs;
    QElapsedTimer m_clock;
    QEventLoop m_loop;
    std::vector<TClient> m_clients;
    // Must equal the number of clients run() starts, or the loop would end too early or not at
    // all.
    int m_running = kClients;
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = qEnvironmentVariableIsSet("SELVANE_SOAK_SECONDS") ? qEnvironmentVariableIntValue("SELVANE_SOAK_SECONDS") : 120;
    const QString figure = QStringLiteral("Cloud service, %1 clients for %2 s").arg(kClients).arg(seconds);
    TFirebirdFixture fx;
    if (!fx.createFromProjectScripts()) {
        printBenchSkipped(figure, QStringLiteral("no test database: ") + fx.lastError());
        return 0;
    }
    TTaskResult added;
    QSqlQuery stats(fx.database());
    for (int i = 0; i < kClients; ++i) {
        const bool teacher = i < kTeachers;
        const int userNum = 1000200 + i;
        // The statistics row is inserted only if the user was added. Without it a student's update
        // would match no row and the soak would measure empty writes.
        if (!TCloudServer::addUser(added, fx.database(), userNum,
                                   (teacher ? QStringLiteral("teacher%1") : QStringLiteral("student%1")).arg(i),
                                   QStringLiteral("Pass%1!").arg(i), teacher ? 1 : 0, QStringLiteral("U"),
                                   QString::number(i), {1})
            || !stats.exec(QStringLiteral("insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) values (1, %1, "
                                          "current_date)").arg(userNum))) {
            printBenchSkipped(figure, added.text() + stats.lastError().text());
            return 1;
        }
    }
    // The service reads through attachments of its own, which see only committed users.
    fx.database().commit();
    TCloudServerConfig config;
    config.databasePath = fx.databasePath();
    config.programs.append({{QStringLiteral("programid"), QStringLiteral("1")}});
    TCloudServerThread server(config);
    QString error;
    if (!server.start(&error)) {
        printBenchSkipped(figure, error);
        return 1;
    }
    // Widened before multiplying, so that long runs do not overflow an int in milliseconds.
    TSoak soak(server.port(), qint64(seconds) * 1000);
    soak.run();
    printBenchRow(figure + QStringLiteral(": errors"), QString::number(soak.errors), QString(), QString(),
                  QStringLiteral("0"));
    printBenchRow(figure + QStringLiteral(": requests answered"), QString::number(soak.requests), QString(), QString(),
                  QString());
    // A figure of one value each, the form printBenchRow() takes.
    TBenchFigure p50, p99;
    p50.add(soak.latency.percentile(0.5));
    p99.add(soak.latency.percentile(0.99));
    printBenchRow(figure + QStringLiteral(": request p50"), p50, TBenchFigure(), "s", QString(), 3);
    printBenchRow(figure + QStringLiteral(": request p99"), p99, TBenchFigure(), "s", QString(), 3);
    for (const QString &e : soak.firstErrors)
        std::printf("error: %s\n", qPrintable(e));
    // Latency is only reported; a single bad reply fails the run.
    return soak.errors == 0 ? 0 : 1;
}
