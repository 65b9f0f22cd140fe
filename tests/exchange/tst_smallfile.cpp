/*
 * Checks the download of small files against an HTTP server that runs inside the test. The table
 * of replies is filled once, before the first case; after that a case names a path and compares
 * the outcome, message and bytes that getSmallFile() hands back. Server and caller share one
 * thread, so the server can answer only while the download runs the event loop, and a blocking
 * wait there would stall both. The transfer timeout is a static setting that outlives a case, so
 * the cases that change it set it to 0 afterwards.
 */
#include "exchange/smallfile.h"

#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

namespace {

// Answers every request with the reply set for its path.
class CannedServer : public QTcpServer
{
public:
    // Raw responses by path, status line and headers included. The words STALL and TRICKLE are
    // markers for a behaviour instead, and a path without an entry gets a 500.
    QHash<QByteArray, QByteArray> replies;
    // Kept in order of arrival over the whole run, so last() belongs to the newest request that
    // carried the header.
    QList<QByteArray> userAgents;

    CannedServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied until
            // it gives null.
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // A request can arrive in pieces; they are gathered per socket until the blank
                    // line that ends the headers is there.
                    m_buffers[socket] += socket->readAll();
                    const QByteArray &data = m_buffers[socket];
                    if (!data.contains("\r\n\r\n"))
                        return;
                    // "GET /ok HTTP/1.1" splits at the spaces, and the second part is the path. It
                    // is copied out here because data refers into m_buffers and is gone once the
                    // entry is removed below.
                    const QByteArray path = data.split(' ').value(1);
                    for (const QByteArray &line : data.split('\n')) {
                        // Header names ignore case, hence the lower-case copy. The name with its
                        // colon is 11 characters long, and trimmed() drops the space after it as
                        // well as the carriage return that splitting at line feeds leaves behind.
                        if (line.toLower().startsWith("user-agent:"))
                            userAgents << line.mid(11).trimmed();
                    }
                    // a later socket may reuse this address: its request must start afresh
                    m_buffers.remove(socket);
                    const QByteArray answer = replies.value(path, "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n");
                    // a stalling path answers nothing (or only its head) and keeps the connection open
                    if (answer == "STALL")
                        return;
                    // a trickling path sends its twenty-byte body one byte every 100 ms
                    if (answer == "TRICKLE") {
                        // The announced length matches the twenty single bytes that follow, so the
                        // reply is complete with the last one.
                        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 20\r\nConnection: close\r\n\r\n");
                        // As a child of the socket, the timer goes with it if the client hangs up
                        // early.
                        auto *timer = new QTimer(socket);
                        // The counter lives inside the lambda, which therefore has to be mutable.
                        // Twenty ticks of 100 ms make about two seconds.
                        connect(timer, &QTimer::timeout, socket, [socket, timer, sent = 0]() mutable {
                            socket->write("x");
                            if (++sent == 20) {
                                timer->stop();
                                socket->disconnectFromHost();
                            }
                        });
                        timer->start(100);
                        return;
                    }
                    // The close that follows waits for the written bytes to go out, so the reply
                    // is not cut short by it.
                    socket->write(answer);
                    if (!answer.startsWith("HEAD-ONLY"))
                        socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    // Usable only after listen(), which settles the port.
    QString url(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QLatin1String(path));
    }

private:
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

// Builds a complete response and takes Content-Length from the body, 8 for the small JSON text
// used below. The extra text goes in among the headers, so each of its lines must bring its own
// CRLF.
QByteArray reply(const char *status, const QByteArray &body, const QByteArray &extra = QByteArray())
{
    return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n"
           + extra + "Connection: close\r\n\r\n" + body;
}

} // namespace

class TestSmallFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No port is given, so the system picks a free one and url() asks the server for it.
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        m_server.replies["/ok"] = reply("200 OK", "{\"x\": 1}");
        m_server.replies["/nocontent"] = reply("204 No Content", "");
        m_server.replies["/empty"] = reply("200 OK", "");
        m_server.replies["/missing"] = reply("404 Not Found", "gone");
        m_server.replies["/moved"] = reply("302 Found", "", "Location: /ok\r\n");
        m_server.replies["/away"] = reply("302 Found", "", "Location: http://example.org/x\r\n");
        m_server.replies["/tofile"] = reply("302 Found", "", "Location: file:///etc/passwd\r\n");
        m_server.replies["/stall"] = "STALL";
        m_server.replies["/trickle"] = "TRICKLE";
        // Announces 70000000 bytes, which is above 64 MB (67108864), but sends three: the refusal
        // can only come from the announced length.
        m_server.replies["/huge"] = "HTTP/1.1 200 OK\r\nContent-Length: 70000000\r\n\r\nabc";
    }

    void download_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("ok") << "/ok" << true << "" << QByteArray("{\"x\": 1}");
        QTest::newRow("redirect followed") << "/moved" << true << "" << QByteArray("{\"x\": 1}");
        // A redirect target has to be an allowed address as well, and the message names the
        // target, not the address first asked for.
        QTest::newRow("redirect elsewhere refused")
            << "/away" << false << "The address http://example.org/x is not allowed." << QByteArray();
        // the network layer itself refuses to leave http for a file
        QTest::newRow("redirect to a file refused")
            << "/tofile" << false
            << QStringLiteral("We couldn't connect to the server - check your internet connection and try again.  "
                              "Error code %1.").arg(int(QNetworkReply::ProtocolUnknownError))
            << QByteArray();
        QTest::newRow("too large") << "/huge" << false << "The file on the server is too large (more than 64 MB)."
                                   << QByteArray();
        // This reply and the next both have an empty body, yet the messages differ: the status is
        // judged before the emptiness.
        QTest::newRow("204") << "/nocontent" << false << "Unexpected status 204 returned." << QByteArray();
        QTest::newRow("empty body") << "/empty" << false << "Returned information is empty." << QByteArray();
        // The server was reached here, so the wording speaks of access to the information and not
        // of the connection.
        QTest::newRow("not found")
            << "/missing" << false
            << QStringLiteral("We couldn't access the information on the server.  Error code %1.")
                   .arg(int(QNetworkReply::ContentNotFoundError))
            << QByteArray();
    }

    void download()
    {
        QFETCH(QString, path);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        QFETCH(QByteArray, data);
        TTaskResult result;
        QByteArray bytes;
        // The temporary from toLatin1() lives to the end of the whole statement, so the pointer is
        // still valid inside url().
        QCOMPARE(getSmallFile(result, nullptr, QStringLiteral("Fetching"), m_server.url(path.toLatin1().constData()),
                              bytes),
                 ok);
        QCOMPARE(result.message(), message);
        QCOMPARE(result.errorType(), ok ? TTaskResult::etNoError : TTaskResult::etGeneralError);
        QVERIFY(result.details().isEmpty());
        if (ok)
            QCOMPARE(bytes, data);
        QVERIFY(!m_server.userAgents.isEmpty());
        QVERIFY(!m_server.userAgents.last().isEmpty());
    }

    // Listening and closing at once yields a port number on which nothing listens any more, so the
    // connection is refused straight away instead of timing out.
    void unreachableServer()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        TTaskResult result;
        QByteArray bytes;
        QVERIFY(!getSmallFile(result, nullptr, QStringLiteral("Fetching"),
                              QStringLiteral("http://127.0.0.1:%1/x").arg(port), bytes));
        QCOMPARE(result.message(), QStringLiteral("We couldn't connect to the server - check your internet connection "
                                                  "and try again.  Error code %1.")
                                       .arg(int(QNetworkReply::ConnectionRefusedError)));
    }

    // The same file address is refused by default and read once the last argument is true. A file
    // has no HTTP status, so the status check made on server replies must not stop it.
    void localFileNeedsNoStatus()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("browser_content.json"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{}");
        f.close();
        TTaskResult result;
        QByteArray bytes;
        // only the configured content address may be a file
        QVERIFY(!getSmallFile(result, nullptr, QStringLiteral("Fetching"), QUrl::fromLocalFile(path).toString(), bytes));
        QCOMPARE(result.message(), QStringLiteral("The address %1 is not allowed.").arg(QUrl::fromLocalFile(path).toString()));
        QVERIFY(getSmallFile(result, nullptr, QStringLiteral("Fetching"), QUrl::fromLocalFile(path).toString(), bytes,
                             true));
        QCOMPARE(bytes, QByteArray("{}"));
    }

    // The rows are refused for different reasons: plain http to another host, ftp even to this
    // machine, and a bare name without a scheme.
    void addressesNotAllowed_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("plain http elsewhere") << "http://example.org/";
        QTest::newRow("ftp") << "ftp://127.0.0.1/x";
        QTest::newRow("no scheme") << "versions.xml";
    }

    void addressesNotAllowed()
    {
        QFETCH(QString, url);
        TTaskResult result;
        QByteArray bytes;
        QVERIFY(!getSmallFile(result, nullptr, QStringLiteral("Fetching"), url, bytes));
        QCOMPARE(result.message(), QStringLiteral("The address %1 is not allowed.").arg(url));
        // The counterparts that must pass: https to another host, and plain http as long as it
        // stays on localhost.
        QVERIFY(TGetSmallFileFromUrl::isAllowedAddress(QUrl(QStringLiteral("https://updates.example.org/v.xml")), false));
        QVERIFY(TGetSmallFileFromUrl::isAllowedAddress(QUrl(QStringLiteral("http://localhost:8080/v.xml")), false));
    }

    // The server takes the request and stays silent, so it is the 300 ms timeout that has to end
    // the call; the 10 s bound leaves room for a slow machine. The abort is reported as a
    // cancelled operation under the connection message.
    void stallEndsAfterTheTimeout()
    {
        TGetSmallFileFromUrl::setTransferTimeout(300);
        QElapsedTimer clock;
        clock.start();
        TTaskResult result;
        QByteArray bytes;
        QVERIFY(!getSmallFile(result, nullptr, QStringLiteral("Fetching"), m_server.url("/stall"), bytes));
        TGetSmallFileFromUrl::setTransferTimeout(0);
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(result.message(), QStringLiteral("We couldn't connect to the server - check your internet connection "
                                                  "and try again.  Error code %1.")
                                       .arg(int(QNetworkReply::OperationCanceledError)));
    }

    void slowTransferThatKeepsComingIsNotCut()
    {
        // two seconds of transfer against a one-second timeout: only silence
        // counts (it survives a hold of this thread of up to about 850 ms)
        TGetSmallFileFromUrl::setTransferTimeout(1000);
        TTaskResult result;
        QByteArray bytes;
        // The outcome is stored first, so the timeout is set back before a failing check can leave
        // the function.
        const bool ok = getSmallFile(result, nullptr, QStringLiteral("Fetching"), m_server.url("/trickle"), bytes);
        TGetSmallFileFromUrl::setTransferTimeout(0);
        QVERIFY2(ok, qPrintable(result.message()));
        QCOMPARE(bytes, QByteArray(20, 'x'));
    }

    // The click is set for 200 ms later and gets its turn only in the event loop that runs inside
    // get(). As the server never answers this path, an early return with etUserCancelled shows
    // that the button ended the wait and that the abort was not reported as a network error.
    void cancelAbortsASlowReply()
    {
        QElapsedTimer clock;
        clock.start();
        TGetSmallFileFromUrl task(nullptr, QStringLiteral("Fetching"));
        QTimer::singleShot(200, task.window(), [&task] { task.window()->on_btnCancel_clicked(); });
        task.get(m_server.url("/stall"));
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(task.result().errorType(), TTaskResult::etUserCancelled);
        QVERIFY(task.data().isEmpty());
    }

    // No download is started: the click alone must mark the result. isHidden() asks only whether
    // the button itself was hidden, so the check does not depend on the window being on the
    // screen.
    void cancelMarksTheResult()
    {
        TGetSmallFileFromUrl task(nullptr, QStringLiteral("Fetching"));
        QVERIFY(task.window());
        QVERIFY(!task.window()->cancelButton()->isHidden());
        task.window()->on_btnCancel_clicked();
        QCOMPARE(task.result().errorType(), TTaskResult::etUserCancelled);
    }

private:
    CannedServer m_server;
};

QTEST_MAIN(TestSmallFile)
#include "tst_smallfile.moc"
