// The school service under 50 clients at once: logins (each a salted hash
// check) and then a select of the user list from each session, every client
// on a connection of its own. Ours (a pool of workers, each on its own
// database attachment) beside the same service on one attachment.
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
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {
// Clients outnumber accounts: measure() logs client i in as teacher i % 5, so clients 0, 5, 10 and
// on to 45 all hold sessions of teacher0, ten sessions to each teacher.
const int kClients = 50;
const int kTeachers = 5;

struct TClientRun
{
    QByteArray body;
    QByteArray received;
    qint64 sentAt = 0;
    // Milliseconds on the clock that sendAll() shares among its requests; -1 marks a connection
    // that has not closed, since 0 is a possible reading.
    qint64 doneAt = -1;
};

// Sends every body at once, one connection each; the replies' XML (empty
// for one that did not arrive) and each one's time in seconds.
QVector<QByteArray> sendAll(quint16 port, const QVector<QByteArray> &bodies, TBenchFigure &times)
{
    // The handlers below keep raw socket pointers, so each socket lives on the heap, where growth
    // of the vector does not move it.
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    // Sized once before any handler is made: the handlers refer to this vector and find their
    // entry by index.
    QVector<TClientRun> runs(bodies.size());
    QElapsedTimer clock;
    clock.start();
    int open = bodies.size();
    QEventLoop loop;
    for (int i = 0; i < bodies.size(); ++i) {
        runs[i].body = bodies[i];
        sockets.emplace_back(new QTcpSocket);
        QTcpSocket *socket = sockets.back().get();
        // Content-Length counts bytes, which is why the body is already UTF-8 here and not a
        // QString.
        QObject::connect(socket, &QTcpSocket::connected, socket, [socket, &runs, i] {
            const QByteArray &b = runs[i].body;
            socket->write("POST /httpibase/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/octet-stream\r\n"
                          "Content-Length: " + QByteArray::number(b.size()) + "\r\n\r\n" + b);
        });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, &runs, i] { runs[i].received += socket->readAll(); });
        // The reply's end is the server closing the connection; no length is read from its
        // headers. The doneAt test lets each request lower the count only once, and the last one
        // ends the loop.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [&runs, i, &clock, &open, &loop] {
            if (runs[i].doneAt < 0) {
                runs[i].doneAt = clock.elapsed();
                if (--open == 0)
                    loop.quit();
            }
        });
        // Taken before the connection is made, so the figure includes connecting and any wait for
        // the server to accept.
        runs[i].sentAt = clock.elapsed();
        socket->connectToHost(QStringLiteral("127.0.0.1"), port);
    }
    // Upper limit of 120 s for the whole round, should some connection never close.
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    // With no bodies no handler would end the loop, and exec() would sit until the timer.
    if (open > 0)
        loop.exec();
    QVector<QByteArray> replies;
    for (TClientRun &r : runs) {
        // The body starts four bytes after the blank line is found: in "HTTP/1.1 200
        // OK\r\n\r\n<a/>" the match is at 15 and the body at 19.
        QByteArray body = r.received.mid(r.received.indexOf("\r\n\r\n") + 4);
        // XML starts with '<'; a body starting with anything else is taken as scrambled and turned
        // back in place. The empty test must come first, as at(0) needs a byte.
        if (!body.isEmpty() && body.at(0) != '<')
            scrambleBytes(body, TCloudSettings::instance().scrambleKey);
        replies << (r.doneAt < 0 ? QByteArray() : body);
        // A request that never ended is timed up to now, so it weighs on the percentiles as a slow
        // one instead of dropping out of them.
        times.add(double((r.doneAt < 0 ? clock.elapsed() : r.doneAt) - r.sentAt) / 1000.0);
    }
    return replies;
}

// The three strings are filled in by one arg() call, so a %1 inside attributes or children stays
// as it is. Nothing is escaped: callers must pass text that is already valid XML.
QByteArray envelope(const QString &kind, const QString &attributes, const QString &children = QString())
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 version=\"1022\" school=\"DEMO\" "
                          "programid=\"1\" %2>%3</%1>")
        .arg(kind, attributes, children)
        .toUtf8();
}

struct TServiceFigures
{
    TBenchFigure logins;
    TBenchFigure selects;
    QString error;
};

// Runs two rounds against one server: the login replies supply the user number and session of each
// select. sendAll() returns only when its round is over, so no select competes with a login. A
// non-empty error means the figures are incomplete.
TServiceFigures measure(const QString &database, int workers)
{
    TServiceFigures out;
    TCloudServerConfig config;
    config.databasePath = database;
    // The same programid that envelope() writes into each request.
    config.programs.append({{QStringLiteral("programid"), QStringLiteral("1")}});
    config.workers = workers;
    // the engine as a school runs it: the file its own
    config.shareDatabase = false;
    TCloudServerThread server(config);
    if (!server.start(&out.error))
        return out;
    QVector<QByteArray> starts;
    // Client 7 gets 7 % 5 = 2 and so logs in as teacher2 with Pass2!, the pair main() stored.
    for (int i = 0; i < kClients; ++i)
        starts << envelope(QStringLiteral("start"),
                           QStringLiteral("loginName=\"teacher%1\" password=\"Pass%1!\"").arg(i % kTeachers));
    const QVector<QByteArray> started = sendAll(server.port(), starts, out.logins);
    QVector<QByteArray> selects;
    for (const QByteArray &reply : started) {
        QDomDocument doc;
        doc.setContent(reply);
        const QDomElement root = doc.documentElement();
        // A missing or unreadable reply gives a null root with an empty tag name, so it ends the
        // run here too.
        if (root.tagName() != QLatin1String("startResponse")) {
            out.error = QStringLiteral("a login failed: ") + QString::fromUtf8(reply.left(200));
            return out;
        }
        selects << envelope(QStringLiteral("sql"),
                            QStringLiteral("userNum=\"%1\" sessionId=\"%2\" bindcount=\"0\"")
                                .arg(root.attribute(QStringLiteral("userNum")), root.attribute(QStringLiteral("sessionId"))),
                            QStringLiteral("<query>select USER_NUM, LOGIN_NAME, FIRST_NAME, LAST_NAME, USER_ACCESS, "
                                           "CLASS_NUM from G_USER order by upper(LOGIN_NAME)</query>"));
    }
    for (const QByteArray &reply : sendAll(server.port(), selects, out.selects)) {
        if (!reply.contains("<sqlResponse")) {
            out.error = QStringLiteral("a select failed: ") + QString::fromUtf8(reply.left(200));
            return out;
        }
    }
    return out;
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString figure = QStringLiteral("Cloud service, %1 logins at once, p99").arg(kClients);
    TFirebirdFixture fx;
    if (!fx.createFromProjectScripts()) {
        printBenchSkipped(figure, QStringLiteral("no test database: ") + fx.lastError());
        return 0;
    }
    TTaskResult added;
    for (int i = 0; i < kTeachers; ++i) {
        if (!TCloudServer::addUser(added, fx.database(), 1000200 + i, QStringLiteral("teacher%1").arg(i),
                                   QStringLiteral("Pass%1!").arg(i), 1, QStringLiteral("T"), QString::number(i), {1})) {
            printBenchSkipped(figure, added.text());
            return 1;
        }
    }
    // Other attachments see these rows only once they are committed; the close then leaves the
    // file to the service.
    fx.database().commit();
    fx.database().close();
    // One after the other, so the two services never compete for the machine.
    const TServiceFigures ours = measure(fx.databasePath(), 0);
    const TServiceFigures one = measure(fx.databasePath(), 1);
    if (!ours.error.isEmpty() || !one.error.isEmpty()) {
        printBenchSkipped(figure, ours.error + one.error);
        return 1;
    }
    // printBenchRow() takes whole figures, so each percentile is wrapped in a figure holding that
    // one value.
    auto row = [](const QString &name, const TBenchFigure &a, const TBenchFigure &b, double p, const QString &goal) {
        TBenchFigure x, y;
        x.add(a.percentile(p));
        y.add(b.percentile(p));
        printBenchRow(name, x, y, "s", goal, 3);
    };
    row(figure + QStringLiteral(" (peer: one attachment)"), ours.logins, one.logins, 0.99, QStringLiteral("< 2 s"));
    row(QStringLiteral("Cloud service, %1 logins at once, p50").arg(kClients), ours.logins, one.logins, 0.5, QString());
    row(QStringLiteral("Cloud service, %1 selects at once, p99").arg(kClients), ours.selects, one.selects, 0.99,
        QString());
    row(QStringLiteral("Cloud service, %1 selects at once, p50").arg(kClients), ours.selects, one.selects, 0.5,
        QString());
    // Only our own login p99 decides the exit code; the selects and the peer are just reported.
    return ours.logins.percentile(0.99) < 2.0 ? 0 : 1;
}
