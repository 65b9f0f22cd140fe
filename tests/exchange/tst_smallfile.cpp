#include "exchange/smallfile.h"

#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Answers every request with the reply set for its path.
class CannedServer : public QTcpServer
{
public:
    QHash<QByteArray, QByteArray> replies;
    QList<QByteArray> userAgents;

    CannedServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_buffers[socket] += socket->readAll();
                    const QByteArray &data = m_buffers[socket];
                    if (!data.contains("\r\n\r\n"))
                        return;
                    const QByteArray path = data.split(' ').value(1);
                    for (const QByteArray &line : data.split('\n')) {
                        if (line.toLower().startsWith("user-agent:"))
                            userAgents << line.mid(11).trimmed();
                    }
                    // a later socket may reuse this address: its request must start afresh
                    m_buffers.remove(socket);
                    socket->write(replies.value(path, "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n"));
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString url(const char *path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QLatin1String(path));
    }

private:
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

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
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        m_server.replies["/ok"] = reply("200 OK", "{\"x\": 1}");
        m_server.replies["/nocontent"] = reply("204 No Content", "");
        m_server.replies["/empty"] = reply("200 OK", "");
        m_server.replies["/missing"] = reply("404 Not Found", "gone");
        m_server.replies["/moved"] = reply("302 Found", "", "Location: /ok\r\n");
    }

    void download_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("ok") << "/ok" << true << "" << QByteArray("{\"x\": 1}");
        QTest::newRow("redirect followed") << "/moved" << true << "" << QByteArray("{\"x\": 1}");
        QTest::newRow("204") << "/nocontent" << false << "Unexpected status 204 returned." << QByteArray();
        QTest::newRow("empty body") << "/empty" << false << "Returned information is empty." << QByteArray();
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
        QVERIFY(getSmallFile(result, nullptr, QStringLiteral("Fetching"), QUrl::fromLocalFile(path).toString(), bytes));
        QCOMPARE(bytes, QByteArray("{}"));
    }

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
