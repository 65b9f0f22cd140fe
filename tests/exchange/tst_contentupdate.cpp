/*
 * Runs content updates end to end: a local HTTP server hands out resource bundles, a versions
 * document built in memory lists them with their SHA-256 digests, and a Firebird database receives
 * their scripts. A test puts bundles in the server's map, loads the document, runs a
 * TContentUpdate and then compares the requests made, the rows written and localContentVersion.
 * The server, that setting and the loaded document outlive a single test, so init() resets the
 * first two and each test loads its own document before run().
 */
#include "exchange/contentupdate.h"

#include "core/versions.h"
#include "database/dbconnections.h"
#include "settings/makeraddresses.h"
#include "settings/programsettings.h"
#include "tests/database/tst_upgradebundle.h"
#include "tests/support/firebirdfixture.h"

#include <QCryptographicHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {
// Serves "/content/<name>" from a map and counts the requests.
class BundleServer : public QTcpServer
{
public:
    QMap<QByteArray, QByteArray> files;
    QStringList requested;
    BundleServer()
    {
        // One newConnection signal may stand for several waiting sockets, so the loop takes them
        // until nextPendingConnection() returns null.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // peek() leaves the bytes in the socket, so a request that arrives in pieces
                    // is looked at again from its start. The blank line that ends the headers has
                    // to lie within the first 4096 bytes.
                    if (!socket->peek(4096).contains("\r\n\r\n"))
                        return;
                    // "GET /content/c11301.rcc HTTP/1.1" split at spaces has the path at index 1.
                    // value() gives an empty path for a line without spaces instead of reading out
                    // of range.
                    const QByteArray path = socket->readAll().split(' ').value(1);
                    requested << QString::fromLatin1(path);
                    // An unknown path gives an empty body, which is answered with 404, so a test
                    // cannot serve an empty file as a success.
                    const QByteArray body = files.value(path);
                    socket->write((body.isEmpty() ? QByteArray("HTTP/1.1 404 Not Found\r\n") : QByteArray("HTTP/1.1 200 OK\r\n"))
                                  + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    // The socket closes once the pending reply has been written, so the body is
                    // not cut off.
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    // The port is known only after listen(), so URLs can be built from initTestCase() onwards.
    QString url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path); }
};

QByteArray bundleFor(int content, const QByteArray &script)
{
    // Both places take the number: 11301 gives "content_11301/upgrade_content/11301/". tasks.xml
    // names the script relative to that folder.
    const QString folder = QStringLiteral("content_%1/upgrade_content/%1/").arg(content);
    QMap<QString, QByteArray> files;
    files[folder + "tasks.xml"] = "<tasks><sql resource=\"c.sql\"/></tasks>";
    files[folder + "c.sql"] = script;
    return TTestBundle::build(files);
}

// The insert leaves a trace of the step, and the primary key on N makes a second run of the same
// script fail. The update moves the database to the number that the task expects after the bundle.
QByteArray goodScript(int content)
{
    return QStringLiteral("INSERT INTO STEP_LOG (N) VALUES (%1);\nUPDATE G_VERSION SET CONTENT_VERSION_NUM = %1;\n")
        .arg(content).toUtf8();
}

QString digest(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Content 11300 agrees with the setting made in init() and with the default lowest of
// loadDocument(); rangeErrors() breaks this match on purpose.
const char *const kSchema = R"(
CREATE TABLE G_VERSION (VERSION_NUM INTEGER NOT NULL PRIMARY KEY, CONTENT_VERSION_NUM INTEGER NOT NULL);
INSERT INTO G_VERSION VALUES (113, 11300);
CREATE TABLE STEP_LOG (N INTEGER NOT NULL PRIMARY KEY);
)";
}

class TestContentUpdate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
    }
    // Qt Test calls this before each test and each data row, so the "missing" row does not see
    // what the "wrong" row did.
    void init()
    {
        m_server.requested.clear();
        m_server.files.clear();
        programSettings()->localContentVersion = 11300;
        m_fixture.reset(new TFirebirdFixture);
        QVERIFY2(m_fixture->create(QString::fromLatin1(kSchema)), qPrintable(m_fixture->lastError()));
    }

    void appliesEachVersionAndSkipsOneWithoutBundle()
    {
        const QByteArray b1 = bundleFor(11301, goodScript(11301));
        const QByteArray b3 = bundleFor(11303, goodScript(11303));
        QVERIFY(!b1.isEmpty() && !b3.isEmpty());
        m_server.files["/content/c11301.rcc"] = b1;
        m_server.files["/content/c11303.rcc"] = b3;
        // 11302 is listed in the document but has no URL, so the run has to step over it and go on
        // to 11303.
        loadDocument(11303, {{11301, digest(b1)}, {11303, digest(b3)}}, {11302});
        TContentUpdate task(nullptr, m_fixture->database());
        const TTaskResult result = task.run(0);
        QVERIFY2(result.isOk(), qPrintable(result.message()));
        // The list is compared in order, which shows both the ascending sequence and that 11302
        // was not asked for.
        QCOMPARE(m_server.requested, (QStringList{"/content/c11301.rcc", "/content/c11303.rcc"}));
        QCOMPARE(queryRows(m_fixture->database(), "SELECT N FROM STEP_LOG ORDER BY N"), (QStringList{"11301", "11303"}));
        QCOMPARE(programSettings()->localContentVersion, 11303);
    }

    void equalVersionsFetchNothing()
    {
        // With highest 0 the document has no content_upg_max, and the loop from 11301 up to 0 adds
        // no content_version.
        loadDocument(0, {}, {}, 11300);
        TContentUpdate task(nullptr, m_fixture->database());
        QVERIFY(task.run(0).isOk());
        QVERIFY(m_server.requested.isEmpty());
    }

    void wrongOrMissingDigestChangesNothing_data()
    {
        QTest::addColumn<bool>("published");
        QTest::newRow("wrong") << true;
        QTest::newRow("missing") << false;
    }

    void wrongOrMissingDigestChangesNothing()
    {
        QFETCH(bool, published);
        const QByteArray b1 = bundleFor(11301, goodScript(11301));
        m_server.files["/content/c11301.rcc"] = b1;
        QMap<int, QString> digests;
        // The "missing" row leaves the map empty, so no sha256 element is written. Both rows must
        // end in the same message.
        if (published)
            digests[11301] = digest("something else");
        loadDocument(11301, digests, {});
        TContentUpdate task(nullptr, m_fixture->database());
        const TTaskResult result = task.run(0);
        QCOMPARE(result.message(), QStringLiteral("Content update 11301 failed verification."));
        QVERIFY(queryRows(m_fixture->database(), "SELECT N FROM STEP_LOG").isEmpty());
        QCOMPARE(programSettings()->localContentVersion, 11300);
    }

    void failingLastStatementLeavesNothing()
    {
        // The first two statements are valid and the third names an unknown table. An empty
        // STEP_LOG and content 11300 afterwards show that the earlier two were rolled back with
        // it.
        const QByteArray b1 = bundleFor(11301, goodScript(11301) + "INSERT INTO NO_SUCH_TABLE VALUES (1);\n");
        m_server.files["/content/c11301.rcc"] = b1;
        loadDocument(11301, {{11301, digest(b1)}}, {});
        TContentUpdate task(nullptr, m_fixture->database());
        const TTaskResult result = task.run(0);
        QVERIFY(!result.isOk());
        QVERIFY(queryRows(m_fixture->database(), "SELECT N FROM STEP_LOG").isEmpty());
        QCOMPARE(queryRows(m_fixture->database(), "SELECT CONTENT_VERSION_NUM FROM G_VERSION"), QStringList{"11300"});
        QCOMPARE(programSettings()->localContentVersion, 11300);
    }

    void bundleLeavingAnotherVersion()
    {
        // The script succeeds without touching G_VERSION, so the database still says 11300 where
        // 11301 is due. The run must stop there and not go on to 11302.
        const QByteArray b1 = bundleFor(11301, "INSERT INTO STEP_LOG (N) VALUES (1);\n");
        m_server.files["/content/c11301.rcc"] = b1;
        loadDocument(11302, {{11301, digest(b1)}}, {});
        TContentUpdate task(nullptr, m_fixture->database());
        QCOMPARE(task.run(0).message(),
                 QStringLiteral("Applying content update 11301 has left the database with value 11300."));
        QCOMPARE(programSettings()->localContentVersion, 11300);
    }

    void rangeErrors()
    {
        // 11304 lies one above the range and tests the target; 11299 lies one below and tests the
        // starting content.
        loadDocument(11303, {}, {});
        {
            TContentUpdate task(nullptr, m_fixture->database());
            QCOMPARE(task.run(11304).message(),
                     QStringLiteral("Internal error: To-version 11304 does not match the range of 11300 to 11303 for "
                                    "database version 113."));
        }
        programSettings()->localContentVersion = 11299;
        TContentUpdate task(nullptr, m_fixture->database());
        QCOMPARE(task.run(0).message(),
                 QStringLiteral("Internal error: Content version 11299 does not match the range of 11300 to 11303 "
                                "for database version 113."));
        // Both refusals must come before anything is downloaded.
        QVERIFY(m_server.requested.isEmpty());
    }

private:
    // Writes one content_version for each number from lowest + 1 to highest: 11300 and 11303 give
    // 11301, 11302 and 11303. A failing QVERIFY in here is recorded but returns only from this
    // helper, so the calling test runs on.
    void loadDocument(int highest, const QMap<int, QString> &digests, const QList<int> &withoutBundle,
                      int lowest = 11300)
    {
        QString xml = QStringLiteral("<program_info><db_version version=\"113\" content=\"%1\"%2/>")
                          .arg(lowest)
                          .arg(highest > 0 ? QStringLiteral(" content_upg_max=\"%1\"").arg(highest) : QString());
        for (int v = lowest + 1; v <= highest; ++v) {
            if (withoutBundle.contains(v)) {
                xml += QStringLiteral("<content_version content=\"%1\"/>").arg(v);
                continue;
            }
            xml += QStringLiteral("<content_version content=\"%1\"><url_win>%2</url_win>%3</content_version>")
                       .arg(v)
                       .arg(m_server.url(QStringLiteral("/content/c%1.rcc").arg(v)))
                       .arg(digests.contains(v) ? QStringLiteral("<sha256>%1</sha256>").arg(digests.value(v)) : QString());
        }
        xml += QStringLiteral("</program_info>");
        QVERIFY(loadVersionsDocument(xml.toUtf8()));
    }

    BundleServer m_server;
    std::unique_ptr<TFirebirdFixture> m_fixture;
};

QTEST_MAIN(TestContentUpdate)
#include "tst_contentupdate.moc"
