// The cloud driver against the stand-in service over real HTTP and HTTPS.
#include "tst_cloudfixture.h"

#include "database/cloudbatch.h"
#include "database/cloudconnections.h"
#include "database/clouddriver.h"
#include "database/cloudresult.h"
#include "database/cloudsettings.h"
#include "database/cloudpassword.h"
#include "database/requestgate.h"
#include "database/sqlquery.h"

#include "widgets/forms.h"
#include "widgets/progress.h"
#include "widgets/widgetinterface.h"

#include <QDomDocument>
#include <QLabel>
#include <QSqlDriver>
#include <QTranslator>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSslConfiguration>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>
#include <ctime>
#include <memory>

using THttpIBase::Driver;
using Failure = TCloudServer::Failure;

namespace {
// Read by the TLS hook from initTestCase each time the hook runs, so withoutTestCa can withdraw
// the test authority without installing another hook. clearServers sets it back before the next
// test.
bool g_trustTestCa = true;
// Counted up by connect() so that connections are named cloud1, cloud2 and so on. Connection names
// are process-wide in Qt, and a name used twice would replace the earlier connection.
int g_connection = 0;

class TCancelSource : public QObject
{
    Q_OBJECT
signals:
    void cancelled();
};

// Feeds topicLevels() with fixed level numbers and table names and keeps the document it hands
// back. gotReply is separate from the document because a failed request also delivers one, an
// empty one: without the flag, that could not be told from setReply() not being called.
class TTestBatch : public THttpIBase::ITopicLevelBatch
{
public:
    TTestBatch(const QString &levels, const QString &tables)
        : levels(levels)
        , tables(tables)
    {
    }
    QString levelNumbers() const override { return levels; }
    QString tableList() const override { return tables; }
    void setReply(const QDomDocument &doc) override
    {
        reply = doc;
        gotReply = true;
    }
    QString levels, tables;
    QDomDocument reply;
    bool gotReply = false;
};
}

// Passes HTTP requests on to the service; while dropping is set it closes the
// client's connection instead of passing the reply back, as a link that goes
// down after the service has answered.
class TDroppingProxy : public QTcpServer
{
public:
    // No port is given, so the system picks a free one, and url() has to ask serverPort() for it.
    // A failed listen() is not reported here; the test checks isListening() before it uses the
    // address. Bytes are passed on as they come, which suits plain HTTP.
    explicit TDroppingProxy(quint16 target) : m_target(target) { listen(QHostAddress::LocalHost); }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/httpibase/").arg(serverPort()); }
    // Zero passes replies through. A test opens its session first and sets this just before the
    // request whose reply is to be lost, since the login reply would use up the count otherwise.
    int dropping = 0;   // replies still to drop
    // Lets a test confirm that a reply really was lost, so that it cannot pass on an undisturbed
    // connection.
    int dropped = 0;

protected:
    // Handles one client connection. The request is collected until complete, sent to the service
    // over a new socket, and the answer is held back until the service closes that socket. The
    // proxy lives in the test's thread, so it moves data while the driver's wait runs the event
    // loop.
    void incomingConnection(qintptr descriptor) override
    {
        auto *client = new QTcpSocket(this);
        client->setSocketDescriptor(descriptor);
        // The request may arrive in several pieces, so the buffer must outlive a single readyRead.
        // It belongs to the client connection and is freed when that disconnects; the readyRead
        // handler cannot run on it later, because the socket is deleted too.
        auto *buffer = new QByteArray;
        connect(client, &QTcpSocket::disconnected, client, [client, buffer] {
            delete buffer;
            client->deleteLater();
        });
        connect(client, &QTcpSocket::readyRead, this, [this, client, buffer] {
            *buffer += client->readAll();
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // The header name is searched in a lower-case copy, as HTTP header names ignore case;
            // positions are the same in both. 15 is the length of "content-length:". With the
            // blank line at 100 and a length of 50, the request is complete at 100 + 4 + 50 = 154
            // bytes. Without the header the body counts as empty.
            const int at = buffer->toLower().indexOf("content-length:");
            const int length = at < 0 ? 0 : buffer->mid(at + 15, buffer->indexOf('\r', at) - at - 15).trimmed().toInt();
            if (buffer->size() < end + 4 + length)
                return;
            const QByteArray request = buffer->left(end + 4 + length);
            // What follows the complete request stays in the buffer as the start of the next one.
            buffer->remove(0, request.size());
            auto *upstream = new QTcpSocket(this);
            auto *answer = new QByteArray;
            connect(upstream, &QTcpSocket::readyRead, upstream, [upstream, answer] { *answer += upstream->readAll(); });
            // The client may be gone before the service has answered. The guarded pointer is null
            // then, and the answer is thrown away instead of being written to a deleted socket.
            QPointer<QTcpSocket> to(client);
            // The end of the upstream connection marks the end of the reply, so no reply header
            // needs to be read. It also means the service has finished its work by the time the
            // reply is dropped, which is the case under test: stored at the server, unknown to the
            // client. The answer buffer is deleted here, after its last use.
            connect(upstream, &QTcpSocket::disconnected, this, [this, upstream, answer, to] {
                *answer += upstream->readAll();
                if (to) {
                    if (dropping > 0) {
                        --dropping;
                        ++dropped;
                    } else {
                        to->write(*answer);
                    }
                    // Closes the client's connection in both cases. disconnectFromHost() first
                    // sends what write() has queued, so a passed reply arrives whole; a dropped
                    // one leaves the client with a closed connection and no bytes.
                    to->disconnectFromHost();
                }
                delete answer;
                upstream->deleteLater();
            });
            upstream->connectToHost(QHostAddress::LocalHost, m_target);
            // Written before the connection stands; QTcpSocket keeps the bytes and sends them once
            // it is connected.
            upstream->write(request);
        });
    }

private:
    quint16 m_target;
};

class tst_CloudDriver : public QObject
{
    Q_OBJECT

private:
    TCloudTestSchool school;
    TTestCloudUi ui;
    // Two servers of each kind let a test see which host got a request when the driver changes
    // hosts. httpB differs from httpA by its response time-out of one second, which makes it the
    // server for the time-out tests.
    std::unique_ptr<TCloudServerThread> httpA, httpB, httpsA, httpsB;

    // The cast gives null for a connection that uses another driver, such as the school's local
    // one, and the callers use the result unchecked. Pass cloud connections here.
    static Driver *driverOf(const QSqlDatabase &db) { return qobject_cast<Driver *>(db.driver()); }
    // Counts the noted requests of one kind, such as "start" for a login, "sql" for a statement or
    // "transaction" for a commit, since the last clearRequests(). The comparison adds 1 or 0 per
    // request.
    static int count(TCloudServerThread &s, const QString &kind)
    {
        int n = 0;
        for (const auto &r : s.server()->requests())
            n += r.kind == kind;
        return n;
    }
    // Only sets the connection up; the login goes out when the caller opens it. The 1 is the
    // program number, which matters to badLogin, where bert has no right to it. Inside this class
    // the name hides QObject::connect, so signal connections must be written with the QObject::
    // prefix.
    QSqlDatabase connect(const QString &url, bool ssl, const QString &user = QStringLiteral("anna"),
                         const QString &password = QStringLiteral("Secret1!"),
                         const QString &schoolCode = QStringLiteral("DEMO"))
    {
        return TCloudConnections::addCloudConnection(QStringLiteral("cloud%1").arg(++g_connection), schoolCode,
                                                     user, password, 1, ssl, url);
    }
    // Takes back what a test can leave behind: queued failures that were not met, noted requests,
    // the service host list, the certificate switch and the interface's records. init() calls it
    // before each test and data row; hostChoice also calls it between its two halves so that the
    // second starts from zero counts.
    void clearServers()
    {
        for (auto *s : {httpA.get(), httpB.get(), httpsA.get(), httpsB.get()}) {
            s->server()->clearFailures();
            s->server()->clearRequests();
        }
        TCloudSettings::instance().serviceHosts.clear();
        g_trustTestCa = true;
        ui.clear();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(school.create(), qPrintable(school.fx.lastError() + school.error));
        TCloudServerConfig slow = school.config(false);
        // The client takes its time-out from the server it logs in to, as timeouts checks, so one
        // second here keeps those tests short.
        slow.responseTimeoutSecs = 1;
        httpA.reset(new TCloudServerThread(school.config(false)));
        httpB.reset(new TCloudServerThread(slow));
        httpsA.reset(new TCloudServerThread(school.config(true)));
        httpsB.reset(new TCloudServerThread(school.config(true)));
        QString error;
        for (auto *s : {httpA.get(), httpB.get(), httpsA.get(), httpsB.get()})
            QVERIFY2(s->start(&error), qPrintable(error));
        QVERIFY2(school.grantTestTables(), qPrintable(school.error));
        ICloudUi::install(&ui);
        const QSslCertificate ca = TCloudTestSchool::testCa();
        QVERIFY(!ca.isNull());
        // The hook keeps its own copy of the certificate but reads the switch when it is called.
        // It adds the test authority to those already in the configuration instead of replacing
        // them.
        Driver::setSslConfigurationHook([ca](QSslConfiguration &conf) {
            if (g_trustTestCa)
                conf.setCaCertificates(conf.caCertificates() << ca);
        });
    }

    void init() { clearServers(); }

    void cleanupTestCase()
    {
        ICloudUi::install(nullptr);
        Driver::setSslConfigurationHook({});
        httpA.reset();
        httpB.reset();
        httpsA.reset();
        httpsB.reset();
    }

    void login_data()
    {
        QTest::addColumn<bool>("ssl");
        QTest::newRow("http") << false;
        QTest::newRow("https") << true;
    }
    // Follows one login from the request to a usable session: the login data must name the user,
    // the server and the school, and a select on the same connection must then work. The session
    // ID is expected as 32 lower-case hexadecimal digits.
    void login()
    {
        QFETCH(bool, ssl);
        TCloudServerThread &server = ssl ? *httpsA : *httpA;
        QSqlDatabase db = connect(server.url(), ssl);
        QVERIFY2(db.open(), qPrintable(db.lastError().text() + driverOf(db)->lastTaskResult().details()));
        TCloudLoginData data;
        driverOf(db)->loginData(data);
        QCOMPARE(data.userNum, int(TCloudTestSchool::annaNum));
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(data.sessionId).hasMatch());
        QCOMPARE(data.serverUrl, server.url());
        QCOMPARE(data.schoolCode, QStringLiteral("DEMO"));
        QCOMPARE(data.programs.size(), 1);
        QVERIFY(!data.rightsFor(1).show_reports);
        // plain HTTP bodies travel scrambled
        QCOMPARE(server.server()->requests().value(0).scrambled, !ssl);

        QSqlQuery q(db);
        QVERIFY2(q.exec(QStringLiteral("select LOGIN_NAME, USER_ACCESS from G_USER where USER_NUM = %1")
                            .arg(TCloudTestSchool::annaNum)),
                 qPrintable(q.lastError().text()));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("anna"));
        QCOMPARE(q.value(1).toInt(), 1);
    }

    // A wrong password and an unknown user must give the same error type and the same text, so
    // that the reply does not tell whether a login name exists. The wrong password differs from
    // the right one just in the case of its first letter, which also shows that case counts.
    void badLogin()
    {
        QSqlDatabase wrong = connect(httpsA->url(), true, QStringLiteral("anna"), QStringLiteral("secret1!"));
        QVERIFY(!wrong.open());
        QSqlDatabase unknown = connect(httpsA->url(), true, QStringLiteral("nobody"), QStringLiteral("Secret1!"));
        QVERIFY(!unknown.open());
        const TTaskResult a = driverOf(wrong)->lastTaskResult();
        const TTaskResult b = driverOf(unknown)->lastTaskResult();
        QCOMPARE(a.errorType(), TTaskResult::etLoginFailed);
        QCOMPARE(b.errorType(), TTaskResult::etLoginFailed);
        QCOMPARE(a.message(), b.message());
        QVERIFY(!a.message().isEmpty());

        QSqlDatabase otherSchool = connect(httpsA->url(), true, QStringLiteral("anna"),
                                           QStringLiteral("Secret1!"), QStringLiteral("ELSEWHERE"));
        QVERIFY(!otherSchool.open());
        QCOMPARE(driverOf(otherSchool)->lastTaskResult().errorType(), TTaskResult::etInvalidSchoolCode);
        // bert may only use the other program
        QSqlDatabase bert = connect(httpsA->url(), true, QStringLiteral("bert"), QStringLiteral("Other2?"));
        QVERIFY(!bert.open());
        QCOMPARE(driverOf(bert)->lastTaskResult().errorType(), TTaskResult::etUserNoProgram);

        // Read through the school's own database connection, past the service: the stored value
        // must be a hash that verifies against the password and must not contain the password
        // itself.
        QSqlQuery q(school.fx.database());
        QVERIFY(q.exec(QStringLiteral("select s.PASS_WORD from G_USER u join G_USER_SECRET s on s.USER_NUM = u.USER_NUM where u.LOGIN_NAME = 'anna'")));
        QVERIFY(q.next());
        const QString stored = q.value(0).toString();
        QVERIFY(!stored.contains(QStringLiteral("Secret1!")));
        QVERIFY(TPasswordHash::isHash(stored));
        QVERIFY(TPasswordHash::verify(QStringLiteral("Secret1!"), stored));
    }

    // The token stands in for school code, user and password. The connection is given none of
    // these, so the user number and "DEMO" checked below can come only from the login reply.
    void tokenLogin()
    {
        QSqlDatabase db = TCloudConnections::addCloudTokenConnection(QStringLiteral("cloudtoken"), httpsA->url(),
                                                                     QStringLiteral("tok-anna"), 1, true);
        QCOMPARE(db.connectOptions(), QStringLiteral("USE_TOKEN; USE_SSL"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        TCloudLoginData data;
        driverOf(db)->loginData(data);
        QCOMPARE(data.userNum, int(TCloudTestSchool::annaNum));
        QCOMPARE(data.schoolCode, QStringLiteral("DEMO"));

        // a token connection tries only its own host
        TCloudSettings::instance().serviceHosts = QStringList{httpsB->url()};
        // An empty reply sends an ordinary login on to the next service host, as hostChoice shows.
        // Here httpsB is listed and working, yet it must get no request, and the first host's
        // error must stay the result.
        httpsA->server()->addFailure({TCloudServer::fkEmptyBody});
        QSqlDatabase again = TCloudConnections::addCloudTokenConnection(QStringLiteral("cloudtoken2"), httpsA->url(),
                                                                        QStringLiteral("tok-anna"), 1, true);
        QVERIFY(!again.open());
        QCOMPARE(driverOf(again)->lastTaskResult().message(), QStringLiteral("Server response is empty."));
        QCOMPARE(httpsB->server()->requests().size(), 0);
    }

    // With the authority withdrawn, the client itself rejects the server's certificate during the
    // handshake. The error is therefore a network error that lists the SSL errors, and the server
    // has no login to count: no user name or password has been sent.
    void withoutTestCa()
    {
        g_trustTestCa = false;
        QSqlDatabase db = connect(httpsA->url(), true);
        QVERIFY(!db.open());
        const TTaskResult r = driverOf(db)->lastTaskResult();
        QCOMPARE(r.errorType(), TTaskResult::etNetworkError);
        QVERIFY2(r.details().contains(QStringLiteral("SSL errors:")), qPrintable(r.details()));
        QCOMPARE(count(*httpsA, QStringLiteral("start")), 0);
    }

    // An empty message means the login has to succeed. 1019 lies below the required 1020 and 1101
    // has another major part; 1021 differs from the client's 1022 but shares its major part and is
    // new enough, so it is accepted.
    void serverVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("message");
        QTest::newRow("too old") << "1019"
                                 << "Server version 1019 is too old for this client. Version 1020 is required.";
        QTest::newRow("other major") << "1101"
                                     << "Unexpected server version 1101 in document element startResponse. "
                                        "Client version 1022.";
        QTest::newRow("1021") << "1021" << "";
        QTest::newRow("1022") << "1022" << "";
    }
    void serverVersion()
    {
        QFETCH(QString, version);
        QFETCH(QString, message);
        // A queued failure holds a kind, a number, a text and the count of requests it applies to,
        // one if left out. For fkVersion the text is the version the server claims, for fkDelay
        // the number is in milliseconds, and for fkErrorType it is the error type to send.
        httpsA->server()->addFailure({TCloudServer::fkVersion, 0, version});
        QSqlDatabase db = connect(httpsA->url(), true);
        QCOMPARE(db.open(), message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(driverOf(db)->lastTaskResult().message(), message);
            QCOMPARE(driverOf(db)->lastTaskResult().errorType(), TTaskResult::etInvalidServerResponse);
        }
    }

    // The first column is the number the server sends, the second the type the client must report.
    // 99, 0 and -3 are not taken over but become 7, while 12 and 24 keep their value.
    void errorReplies_data()
    {
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("type");
        QTest::newRow("99") << 99 << 7;
        QTest::newRow("0") << 0 << 7;
        QTest::newRow("-3") << -3 << 7;
        QTest::newRow("12") << 12 << 12;
        QTest::newRow("24") << 24 << 24;
    }
    // Sends the same error through three reading paths: a changing statement, a select whose reply
    // is read as a stream, and a side request that reports through TTaskResult. Each needs its own
    // queued failure, since one is used up per request. Type 24 must also reach the interface as a
    // session time-out, so its list has grown to two after the select.
    void errorReplies()
    {
        QFETCH(int, sent);
        QFETCH(int, type);
        QSqlDatabase db = connect(httpA->url(), false);
        QVERIFY(db.open());
        httpA->server()->addFailure({TCloudServer::fkErrorType, sent});
        QSqlQuery q(db);
        QVERIFY(!q.exec(QStringLiteral("update T_CLOUD_TEST set NAME = 'x' where ID = -1")));
        QCOMPARE(q.lastError().databaseText(), QStringLiteral("Test failure %1").arg(sent));
        QCOMPARE(ui.timeouts.size(), type == 24 ? 1 : 0);
        if (type == 24)
            QCOMPARE(ui.timeouts.first(), QStringLiteral("Cloud session timeout: Test failure 24"));
        // a select's reply, read as a stream, alike
        httpA->server()->addFailure({TCloudServer::fkErrorType, sent});
        QVERIFY(!q.exec(QStringLiteral("select ID from T_CLOUD_TEST")));
        QCOMPARE(q.lastError().databaseText(), QStringLiteral("Test failure %1").arg(sent));
        QCOMPARE(ui.timeouts.size(), type == 24 ? 2 : 0);
        // the error type before the result mirrors it
        httpA->server()->addFailure({TCloudServer::fkErrorType, sent});
        TTaskResult r;
        QVERIFY(!driverOf(db)->ltiResult(r, QStringLiteral("<x/>")));
        QCOMPARE(int(r.errorType()), type);
        // The server did answer, so these are not network failures and the user must not be
        // offered a retry.
        QVERIFY(ui.retryTitles.isEmpty());
    }

    // An error reply without a text still fails the statement or the
    // commit: the error type tells, not the text.
    void bareErrorReplies_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("batched");
        QTest::newRow("update") << "update T_CLOUD_TEST set NAME = 'x' where ID = -1" << false;
        QTest::newRow("insert") << "insert into T_CLOUD_TEST (ID, NAME) values (600, 'lost')" << false;
        QTest::newRow("select") << "select ID from T_CLOUD_TEST" << false;
        QTest::newRow("committed insert") << "insert into T_CLOUD_TEST (ID, NAME) values (601, 'lost')" << true;
    }
    // Plain statements fail at exec(). In a transaction exec() just puts the statement in the
    // batch and succeeds, so there the error has to come out of commit().
    void bareErrorReplies()
    {
        QFETCH(QString, sql);
        QFETCH(bool, batched);
        QSqlDatabase db = connect(httpA->url(), false);
        QVERIFY(db.open());
        httpA->server()->addFailure({TCloudServer::fkBareError, TTaskResult::etDatabaseError});
        QSqlQuery q(db);
        if (batched) {
            QVERIFY(db.transaction());
            QVERIFY(q.exec(sql));
            QVERIFY(!db.commit());
            QCOMPARE(driverOf(db)->lastTaskResult().errorType(), TTaskResult::etDatabaseError);
        } else {
            QVERIFY(!q.exec(sql));
            QCOMPARE(q.lastError().type(), QSqlError::StatementError);
            // The driver makes up a text with the error number, because an empty database text
            // would leave the caller with nothing to show.
            QCOMPARE(q.lastError().databaseText(),
                     QStringLiteral("The cloud service reported error %1 without a message.")
                         .arg(int(TTaskResult::etDatabaseError)));
            QVERIFY(!driverOf(db)->lastTaskResult().isOk());
        }
        QVERIFY(ui.retryTitles.isEmpty());
        // The school's own connection looks into the database itself: neither insert, with ID 600
        // or 601, may have left a row.
        QSqlQuery local(school.fx.database());
        QVERIFY(local.exec(QStringLiteral("select count(*) from T_CLOUD_TEST where ID in (600, 601)")));
        QVERIFY(local.next());
        QCOMPARE(local.value(0).toInt(), 0);
    }

    // Sends one request twice from the connection to httpB, first with its own session and then
    // with the session ID that httpA gave out. httpB must refuse the second as a session time-out
    // and tell the interface once.
    void sessionChecked()
    {
        QSqlDatabase db = connect(httpA->url(), false);
        QVERIFY(db.open());
        // a session of another server is unknown here
        QSqlDatabase other = connect(httpB->url(), false);
        QVERIFY(other.open());
        Driver *d = driverOf(other);
        QDomDocument request, reply;
        QDomElement root = d->newRequest(request, QStringLiteral("ltiresult"));
        root.appendChild(request.createCDATASection(QStringLiteral("<grade/>")));
        QVERIFY(d->sendRequest(request, reply));
        TCloudLoginData data;
        driverOf(db)->loginData(data);
        // root refers to the element inside request, as QDom objects share their content, so this
        // changes the document that is sent next.
        root.setAttribute(QStringLiteral("sessionId"), data.sessionId);
        QVERIFY(!d->sendRequest(request, reply));
        QCOMPARE(d->lastTaskResult().errorType(), TTaskResult::etSessionTimeout);
        QCOMPARE(ui.timeouts.size(), 1);
        // One stored result proves that the refused request was turned away before it took effect.
        QCOMPARE(httpB->server()->ltiResults().size(), 1);
    }

    void hostChoice()
    {
        // the configured host fails; the service hosts are tried in order, the
        // URL already tried is skipped and the first answer serves the session
        TCloudSettings::instance().serviceHosts = QStringList{httpA->url(), httpB->url(), httpsA->url()};
        // The login to httpA gets an empty reply. The list is httpA, httpB, httpsA: the first is
        // skipped as already tried, httpB answers, and httpsA is not needed. httpA therefore
        // counts one "start", and the later select goes to httpB alone.
        httpA->server()->addFailure({TCloudServer::fkEmptyBody});
        QSqlDatabase db = connect(httpA->url(), false);
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QCOMPARE(driverOf(db)->currentServerUrl(), httpB->url());
        QCOMPARE(count(*httpA, QStringLiteral("start")), 1);
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("select count(*) from G_USER")));
        QCOMPARE(count(*httpB, QStringLiteral("sql")), 1);
        QCOMPARE(count(*httpA, QStringLiteral("sql")), 0);

        // an error reply stops the search
        clearServers();
        TCloudSettings::instance().serviceHosts = QStringList{httpB->url(), httpA->url()};
        httpsA->server()->addFailure({TCloudServer::fkNotXml});
        // In the second half httpsA replies with something that is not XML, so the search goes on
        // to httpB. httpB answers with a login error, which is a proper reply: it ends the search,
        // and httpA, next in the list, must see no request.
        httpB->server()->addFailure({TCloudServer::fkErrorType, TTaskResult::etLoginFailed});
        QSqlDatabase stopped = connect(httpsA->url(), false);
        QVERIFY(!stopped.open());
        QCOMPARE(driverOf(stopped)->lastTaskResult().errorType(), TTaskResult::etLoginFailed);
        QCOMPARE(httpA->server()->requests().size(), 0);
    }

    // Goes through four answers to a redirect at login. In the refused cases the open must fail
    // with a client logic error and the target must have no request, so the login data has not
    // been passed on. The service host list is empty until the last case, because init() has
    // cleared it.
    void redirects()
    {
        // refused on plain HTTP, and the session does not open
        httpA->server()->addFailure({TCloudServer::fkRedirect, 0, httpB->url()});
        QSqlDatabase plain = connect(httpA->url(), false);
        QVERIFY(!plain.open());
        TTaskResult r = driverOf(plain)->lastTaskResult();
        QCOMPARE(r.errorType(), TTaskResult::etClientLogic);
        QCOMPARE(r.message(), QStringLiteral("Redirect to %1 refused: the connection does not use TLS.")
                                  .arg(httpB->url()));
        QCOMPARE(httpB->server()->requests().size(), 0);

        // over TLS only to a host of the service list
        httpsA->server()->addFailure({TCloudServer::fkRedirect, 0, httpsB->url()});
        QSqlDatabase offList = connect(httpsA->url(), true);
        QVERIFY(!offList.open());
        r = driverOf(offList)->lastTaskResult();
        QCOMPARE(r.errorType(), TTaskResult::etClientLogic);
        QCOMPARE(r.message(), QStringLiteral("Redirect to %1 refused: the host is not a known service host.")
                                  .arg(httpsB->url()));
        QCOMPARE(httpsB->server()->requests().size(), 0);

        // a redirect to the address in use is no redirect
        httpsA->server()->addFailure({TCloudServer::fkRedirect, 0, httpsA->url()});
        // The target equals the address in use, so the host list is not consulted and the login
        // simply goes through.
        QSqlDatabase same = connect(httpsA->url(), true);
        QVERIFY(same.open());

        TCloudSettings::instance().serviceHosts = QStringList{httpsB->url()};
        httpsA->server()->addFailure({TCloudServer::fkRedirect, 0, httpsB->url()});
        // TLS and a listed host together let the redirect be followed: the login is sent again to
        // httpsB, which then serves the session.
        QSqlDatabase listed = connect(httpsA->url(), true);
        QVERIFY(listed.open());
        QCOMPARE(driverOf(listed)->currentServerUrl(), httpsB->url());
        QCOMPARE(count(*httpsB, QStringLiteral("start")), 1);
    }

    // The host is turned down by the client itself with a client logic error, not a network error,
    // so the test needs no reachable server. Loopback is different: lostReplyOfACommit logs in
    // over plain HTTP to 127.0.0.1.
    void plainHttpRefused()
    {
        QSqlDatabase db = connect(QStringLiteral("http://school.example.org/httpibase/"), false);
        QVERIFY(!db.open());
        const TTaskResult r = driverOf(db)->lastTaskResult();
        QCOMPARE(r.errorType(), TTaskResult::etClientLogic);
        QCOMPARE(r.message(), QStringLiteral("Plain HTTP is not allowed for school.example.org"));
    }

    // The delay of 2000 ms exceeds httpB's limit of one second, so a delayed request times out on
    // the client while the server is still busy with it. The three parts show the rules for
    // sending again: a select once silently, then only if the user agrees, an insert not at all.
    void timeouts()
    {
        QSqlDatabase db = connect(httpB->url(), false);
        QVERIFY(db.open());
        QCOMPARE(driverOf(db)->responseTimeout(), 1);
        QSqlQuery q(db);

        // a select is resent once without asking, and the resend says so at once
        httpB->server()->clearRequests();
        httpB->server()->addFailure({TCloudServer::fkDelay, 2000});
        QVERIFY2(q.exec(QStringLiteral("select ID from T_CLOUD_TEST")), qPrintable(q.lastError().text()));
        QCOMPARE(count(*httpB, QStringLiteral("sql")), 2);
        QVERIFY(ui.retryTitles.isEmpty());
        QCOMPARE(ui.armedTexts.last(), QStringLiteral("The server did not answer in time. Trying again..."));
        QVERIFY(ui.shown >= 1);

        // the retry box comes on the second failure; No gives up
        httpB->server()->clearRequests();
        // The count of 2 delays both the first try and the silent resend. No answers are set in
        // ui.retryAnswers, which counts as No, so the select ends with two requests and one box.
        httpB->server()->addFailure({TCloudServer::fkDelay, 2000, QString(), 2});
        QVERIFY(!q.exec(QStringLiteral("select ID from T_CLOUD_TEST")));
        QCOMPARE(q.lastError().databaseText(), QStringLiteral("Request has timed-out"));
        QCOMPARE(ui.retryTitles, QStringList{QStringLiteral("Cloud network error in query")});
        QVERIFY(ui.retryDetails.first().startsWith(QStringLiteral("Request has timed-out")));
        QCOMPARE(count(*httpB, QStringLiteral("sql")), 2);

        // an INSERT is never resent
        ui.clear();
        httpB->server()->clearRequests();
        httpB->server()->addFailure({TCloudServer::fkDelay, 2000});
        // After a time-out the client cannot know whether the insert was carried out, and a second
        // copy could store the row twice. So one request is counted and no retry is offered.
        QVERIFY(!q.exec(QStringLiteral("insert into T_CLOUD_TEST (ID, NAME) values (500, 'late')")));
        QCOMPARE(q.lastError().databaseText(), QStringLiteral("Request has timed-out"));
        QCOMPARE(count(*httpB, QStringLiteral("sql")), 1);
        QVERIFY(ui.retryTitles.isEmpty());
        // About one of the two seconds of delay has passed by now; the wait covers the rest, so
        // the late reply does not reach into the next test.
        QTest::qWait(1500); // let the late reply go by
    }

    // The failure kind travels as int, because QFETCH needs a type Qt's meta-type system knows;
    // the test casts it back.
    void badBodies_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << int(TCloudServer::fkEmptyBody) << "Server response is empty.";
        QTest::newRow("not xml") << int(TCloudServer::fkNotXml) << "Server response is not xml.";
    }
    void badBodies()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QSqlDatabase db = connect(httpA->url(), false);
        QVERIFY(db.open());
        httpA->server()->addFailure({TCloudServer::FailureKind(kind)});
        QSqlQuery q(db);
        QVERIFY(!q.exec(QStringLiteral("delete from T_CLOUD_TEST where ID = -1")));
        QCOMPARE(q.lastError().databaseText(), message);
        // a select meets it twice, then asks; Retry gets the answer
        httpA->server()->addFailure({TCloudServer::FailureKind(kind), 0, QString(), 2});
        ui.retryAnswers = {true};
        QVERIFY2(q.exec(QStringLiteral("select ID from T_CLOUD_TEST")), qPrintable(q.lastError().text()));
        QCOMPARE(ui.retryTitles.size(), 1);
        QVERIFY(ui.retryDetails.first().contains(QStringLiteral("HTTP headers:")));
    }

    // The server holds the first reply back for 600 ms, and at 100 ms a timer starts a second
    // statement inside the driver's wait. The driver refuses it and ends the waiting request too,
    // so both report the same text. A QVERIFY inside the lambda leaves just the lambda; that is
    // why the inner error is carried out and compared afterwards.
    void recursiveRequest()
    {
        QSqlDatabase db = connect(httpA->url(), false);
        QVERIFY(db.open());
        httpA->server()->addFailure({TCloudServer::fkDelay, 600});
        QString innerError;
        QTimer::singleShot(100, [&] {
            QSqlQuery inner(db);
            QVERIFY(!inner.exec(QStringLiteral("select ID from T_CLOUD_TEST")));
            innerError = inner.lastError().databaseText();
        });
        QSqlQuery outer(db);
        QVERIFY(!outer.exec(QStringLiteral("select ID from T_CLOUD_TEST")));
        QCOMPARE(innerError, QStringLiteral("Recursive cloud request with sql, last sql"));
        QCOMPARE(outer.lastError().databaseText(), QStringLiteral("Recursive cloud request with sql, last sql"));
        QVERIFY(ui.retryTitles.isEmpty());
        // The server still owes the delayed reply; waiting past its 600 ms keeps it out of the
        // next test.
        QTest::qWait(700);
    }

    // What a timer starts while a request waits goes through the gate: it
    // runs once, after the request, and both succeed; an open transaction
    // holds the gate until its commit.
    void gatedCallWaitsForTheRequest()
    {
        QSqlDatabase db = connect(httpA->url(), false);
        QVERIFY(db.open());
        QObject context;
        QStringList order;
        // Notes "inner" on success and the error text on failure, so one comparison of the list
        // shows the order of the calls and whether the statement worked.
        auto inner = [&] {
            QSqlQuery q(db);
            order << (q.exec(QStringLiteral("select ID from T_CLOUD_TEST")) ? QStringLiteral("inner")
                                                                           : q.lastError().databaseText());
        };
        httpA->server()->addFailure({TCloudServer::fkDelay, 600});
        bool busyInside = false;
        // Fires at 100 ms, inside the wait of the outer select, which is held back for 600 ms. The
        // gate must be busy at that moment, and both calls are put off instead of failing as in
        // recursiveRequest.
        QTimer::singleShot(100, [&] {
            busyInside = TRequestGate::busy();
            // asked twice: run once
            TRequestGate::whenFree(&context, inner);
            TRequestGate::whenFree(&context, inner);
        });
        QSqlQuery outer(db);
        QVERIFY2(outer.exec(QStringLiteral("select ID from T_CLOUD_TEST")), qPrintable(outer.lastError().text()));
        order << QStringLiteral("outer");
        QVERIFY(busyInside);
        QVERIFY(!TRequestGate::busy());
        // The outer select has returned and noted itself, but the deferred call still needs the
        // event loop, which QTRY_COMPARE runs while it waits. The 50 ms after it would bring a
        // second run to light, so the list must still have two entries.
        QTRY_COMPARE(order, (QStringList{QStringLiteral("outer"), QStringLiteral("inner")}));
        QTest::qWait(50);
        QCOMPARE(order.size(), 2);

        order.clear();
        QVERIFY(db.transaction());
        // An open transaction keeps the gate busy even while no request is under way. The deferred
        // select must not run between the statements of the batch; it comes after the commit has
        // freed the gate.
        QVERIFY(TRequestGate::busy());
        TRequestGate::whenFree(&context, inner);
        QTest::qWait(50);
        QVERIFY(order.isEmpty());
        QSqlQuery write(db);
        QVERIFY(write.exec(QStringLiteral("delete from T_CLOUD_TEST where ID = -1")));
        QVERIFY2(db.commit(), qPrintable(db.lastError().text()));
        QVERIFY(!TRequestGate::busy());
        QTRY_COMPARE(order, QStringList{QStringLiteral("inner")});
    }

    // Tells apart two things the interface is asked for: armed counts requests that prepared the
    // window, shown counts windows that really appeared. A quick select arms without showing, and
    // one delayed by 1300 ms passes the one second mark and shows once.
    void progressAndCancel()
    {
        QSqlDatabase db = connect(httpA->url(), false);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // the progress window comes only for a reply slower than a second
        ui.clear();
        QVERIFY(q.exec(QStringLiteral("select ID from T_CLOUD_TEST")));
        QCOMPARE(ui.shown, 0);
        QVERIFY(ui.armed > 0);
        httpA->server()->addFailure({TCloudServer::fkDelay, 1300});
        QVERIFY(q.exec(QStringLiteral("select ID from T_CLOUD_TEST")));
        QCOMPARE(ui.shown, 1);

        // a long task's cancel button ends the request
        TCancelSource source;
        ui.clear();
        // During a long task the request uses that task's cancel signal and does not prepare a
        // window of its own, hence armed stays 0. The cancel comes at 200 ms, well before the
        // reply at 1500 ms, and must not lead to a retry box.
        ui.longTask = true;
        ui.cancel = &source;
        httpA->server()->addFailure({TCloudServer::fkDelay, 1500});
        QTimer::singleShot(200, &source, &TCancelSource::cancelled);
        QVERIFY(!q.exec(QStringLiteral("select ID from T_CLOUD_TEST")));
        QCOMPARE(q.lastError().databaseText(), QStringLiteral("User cancelled"));
        QCOMPARE(ui.armed, 0);
        QVERIFY(ui.retryTitles.isEmpty());
        ui.clear();
        QTest::qWait(1500);
    }

    // A cancel that comes while a large select reply is decoded stops the
    // decoding at its next look at the events.
    void cancelDuringDecoding()
    {
        // The decoder looks at the event queue from time to time. The zero-interval timer fires at
        // each of these looks, watches the row count grow, and emits the cancel the first time it
        // sees rows. It goes on recording the highest count, which tells how far the decoding ran
        // on.
        QSqlDatabase db = connect(httpA->url(), false);
        QVERIFY(db.open());
        TCancelSource source;
        ui.longTask = true;
        ui.cancel = &source;
        QSqlQuery q(db);
        // The cast holds because the query belongs to a cloud connection, whose results are of
        // this class. It gives access to rowCount(), which QSqlQuery does not offer.
        const auto *rows = static_cast<const THttpIBase::Result *>(q.result());
        int atCancel = -1, most = 0;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            most = std::max(most, rows->rowCount());
            if (atCancel < 0 && rows->rowCount() > 0) {
                atCancel = rows->rowCount();
                emit source.cancelled();
            }
        });
        watch.start();
        // Joining the system table with itself yields many rows from a small table, capped at
        // 3000, so that the decoding lasts long enough to be interrupted.
        QVERIFY(!q.exec(QStringLiteral("select first 3000 a.RDB$RELATION_ID, b.RDB$RELATION_ID "
                                       "from RDB$RELATIONS a cross join RDB$RELATIONS b")));
        watch.stop();
        QCOMPARE(q.lastError().databaseText(), QStringLiteral("User cancelled"));
        QVERIFY(atCancel > 0);
        // Up to ten more rows are allowed after the cancel, the distance to the next look at the
        // events. Afterwards the result must be empty: rows decoded before the cancel are not left
        // as if they were an answer.
        QVERIFY2(most <= atCancel + 10, qPrintable(QStringLiteral("%1 rows after the cancel at %2").arg(most).arg(atCancel)));
        QCOMPARE(rows->rowCount(), 0);
        ui.clear();
    }

    void shellRetryBox()
    {
        // without a test interface the shell's box asks; No gives up
        QSqlDatabase db = connect(httpA->url(), false);
        QVERIFY(db.open());
        QList<TMessageBoxRecord> boxes;
        setMessageBoxHook([&boxes](const TMessageBoxRecord &box) {
            boxes << box;
            return QMessageBox::No;
        });
        installWidgetInterfaces();
        httpA->server()->addFailure({TCloudServer::fkEmptyBody, 0, QString(), 2});
        QSqlQuery q(db);
        const bool ok = q.exec(QStringLiteral("select ID from T_CLOUD_TEST"));
        ICloudUi::install(&ui);
        setMessageBoxHook({});
        QVERIFY(!ok);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Cloud network error in query"));
        QCOMPARE(boxes.first().buttons, QMessageBox::Retry | QMessageBox::No);
        QCOMPARE(boxes.first().defaultButton, QMessageBox::Retry);
        QVERIFY(boxes.first().details.startsWith(QStringLiteral("Server response is empty.\nHTTP headers:")));
        // No override cursor may remain once the request has ended, even when it ended in failure.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void shellProgressFollowsLanguage()
    {
        // the shell's "Accessing server" window, made once, takes each
        // request's text: after a language change it reads the new language
        QSqlDatabase db = connect(httpA->url(), false);
        QVERIFY(db.open());
        installWidgetInterfaces();
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("select ID from T_CLOUD_TEST")));
        auto messageOf = [](QWidget *w) {
            const QLabel *label = w->findChild<QLabel *>(QStringLiteral("progressMessage"));
            return label ? label->text() : QString();
        };
        // Looks for the window the first select has prepared, by its class and its English text.
        // The pointer is kept, so the check at the end proves that this same window has taken the
        // new text and not that a second one was made.
        QWidget *form = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<TProgressForm *>(w) && messageOf(w) == QLatin1String("Accessing server"))
                form = w;
        }
        // Translates a single text in a single context; the null string for others makes Qt fall
        // back to the source text. isEmpty() is overridden because a QTranslator without a loaded
        // file counts as empty, and installTranslator() does not accept such a one as installed.
        struct TFrench : QTranslator
        {
            bool isEmpty() const override { return false; }
            QString translate(const char *context, const char *source, const char *, int) const override
            {
                return qstrcmp(context, "THttpIBase::Driver") == 0 && qstrcmp(source, "Accessing server") == 0
                           ? QStringLiteral("Acc\u00e8s au serveur")
                           : QString();
            }
        } french;
        QCoreApplication::installTranslator(&french);
        const bool ok = q.exec(QStringLiteral("select ID from T_CLOUD_TEST"));
        // french is a local object, so it is taken out as soon as the request is done and before a
        // check can leave the function.
        QCoreApplication::removeTranslator(&french);
        ICloudUi::install(&ui);
        QVERIFY(ok);
        QVERIFY(form);
        QCOMPARE(messageOf(form), QStringLiteral("Acc\u00e8s au serveur"));
    }

    void queries()
    {
        QSqlDatabase db = connect(httpsA->url(), true);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("select ID, NAME from T_CLOUD_TEST where ID < 0")));
        QVERIFY(q.isActive());
        // QSqlQuery::size() gives -1 when the driver does not claim to know result sizes. The
        // result itself does know that there are 0 rows; it is reached through a cast because
        // size() is not public in QSqlResult. The field names must be there without a row as well.
        QCOMPARE(q.size(), -1);
        QCOMPARE(static_cast<THttpIBase::Result *>(const_cast<QSqlResult *>(q.result()))->size(), 0);
        QCOMPARE(q.record().fieldName(0), QStringLiteral("ID"));
        QCOMPARE(q.record().fieldName(1), QStringLiteral("NAME"));
        QVERIFY(!q.next());

        // values of every type arrive intact, placeholders stay in the text
        QSqlQuery ins(db);
        QVERIFY(ins.prepare(QStringLiteral("insert into T_CLOUD_TEST (ID, NAME, AMOUNT, DAY_ON, STAMP, DATA, BIG) "
                                           "values (:ID, :NAME, :AMOUNT, :DAY_ON, :STAMP, :DATA, :BIG)")));
        const QDateTime stamp(QDate(2024, 3, 9), QTime(17, 5, 4, 321));
        ins.bindValue(QStringLiteral(":ID"), 1);
        ins.bindValue(QStringLiteral(":NAME"), QStringLiteral("O'Neil"));
        ins.bindValue(QStringLiteral(":AMOUNT"), 2.5);
        ins.bindValue(QStringLiteral(":DAY_ON"), QDate(2024, 2, 29));
        ins.bindValue(QStringLiteral(":STAMP"), stamp);
        // The length is passed because the data starts with a zero byte, at which a plain C string
        // would end. The next value, 2 to the power of 40, does not fit into 32 bits, and the time
        // stamp above has milliseconds, so a loss in any of these would show.
        ins.bindValue(QStringLiteral(":DATA"), QByteArray("\x00\x01\xfe", 3));
        ins.bindValue(QStringLiteral(":BIG"), qlonglong(1) << 40);
        QVERIFY2(ins.exec(), qPrintable(ins.lastError().text()));
        QVERIFY(ins.lastQuery().contains(QStringLiteral(":NAME")));

        QSqlQuery sel(db);
        // One placeholder is the beginning of the other. If :NAME were replaced by simple text
        // search, :NAME_ID would be damaged as well. The second one is bound to a null integer,
        // which equals no ID, so the row is found by its name alone.
        QVERIFY(sel.prepare(QStringLiteral("select NAME, AMOUNT, DAY_ON, STAMP, DATA, BIG from T_CLOUD_TEST "
                                           "where NAME = :NAME or ID = :NAME_ID")));
        sel.bindValue(QStringLiteral(":NAME"), QStringLiteral("O'Neil"));
        sel.bindValue(QStringLiteral(":NAME_ID"), QVariant(QVariant::Int));
        QVERIFY2(sel.exec(), qPrintable(sel.lastError().text()));
        QVERIFY(sel.next());
        QCOMPARE(sel.value(0).toString(), QStringLiteral("O'Neil"));
        QCOMPARE(sel.value(1).toDouble(), 2.5);
        QCOMPARE(sel.value(2).toDate(), QDate(2024, 2, 29));
        QCOMPARE(sel.value(3).toDateTime(), stamp);
        QCOMPARE(sel.value(4).toByteArray(), QByteArray("\x00\x01\xfe", 3));
        QCOMPARE(sel.value(5).toLongLong(), qlonglong(1) << 40);
        QVERIFY(!sel.next());

        // positional placeholders reach the service by position
        QSqlQuery byPosition(db);
        QVERIFY(byPosition.prepare(QStringLiteral("select count(*) from T_CLOUD_TEST where ID = ? and NAME = ?")));
        byPosition.addBindValue(1);
        byPosition.addBindValue(QStringLiteral("O'Neil"));
        QVERIFY2(byPosition.exec() && byPosition.next(), qPrintable(byPosition.lastError().text()));
        QCOMPARE(byPosition.value(0).toInt(), 1);

        // a bool bind is refused before anything is sent
        httpsA->server()->clearRequests();
        QSqlQuery bad(db);
        bad.prepare(QStringLiteral("update T_CLOUD_TEST set NAME = 'x' where ID = :X"));
        bad.bindValue(QStringLiteral(":X"), true);
        QVERIFY(!bad.exec());
        // Type 1 is QVariant::Bool. The message names the placeholder, and the untouched request
        // list shows that the check happens in the client.
        QCOMPARE(bad.lastError().databaseText(), QStringLiteral("bind :X unrecognised variant type 1"));
        QCOMPARE(httpsA->server()->requests().size(), 0);

        // failing SQL reaches the caller as the server's message
        QVERIFY(!bad.exec(QStringLiteral("select NOPE from T_CLOUD_TEST")));
        QVERIFY(bad.lastError().databaseText().contains(QStringLiteral("NOPE")));
    }

    // A bound string of blanks reaches the database as it was bound, and
    // comes back so.
    void blankStringBind()
    {
        // Text made of blanks alone is easily lost in XML, as QDomDocument's parser drops such
        // text nodes. The length is computed by the database, so 3 proves the way in, and the
        // value read back proves the way out.
        QSqlDatabase db = connect(httpsA->url(), true);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.prepare(QStringLiteral("insert into T_CLOUD_TEST (ID, NAME) values (:ID, :NAME)")));
        q.bindValue(QStringLiteral(":ID"), 950);
        q.bindValue(QStringLiteral(":NAME"), QStringLiteral("   "));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QVERIFY(q.prepare(QStringLiteral("select NAME, char_length(NAME) from T_CLOUD_TEST where ID = :ID")));
        q.bindValue(QStringLiteral(":ID"), 950);
        // Results are copied into variables and the row is deleted before the checks, so a failure
        // does not leave ID 950 behind. A length of -1 would mean the row was not read.
        const bool read = q.exec() && q.next();
        const QString name = read ? q.value(0).toString() : QString();
        const int length = read ? q.value(1).toInt() : -1;
        QVERIFY(q.exec(QStringLiteral("delete from T_CLOUD_TEST where ID = 950")));
        QVERIFY2(read, qPrintable(q.lastError().text()));
        QCOMPARE(length, 3);
        QCOMPARE(name, QStringLiteral("   "));
    }

    // The service writes a select's rows as it reads them; the reply reads as
    // the document form of the same rows, value for value.
    void streamedRowsAsTheDocument()
    {
        QSqlQuery local(school.fx.database());
        // The rows hold what tends to go wrong on the way through XML: markup characters and
        // quotes, an empty string next to nulls, blanks at both ends and doubled inside, letters
        // beyond ASCII, an empty binary value, and a number below the 32-bit range.
        const QStringList rows{
            QStringLiteral("(900, 'a < b & \"c\" > ''d''', 1.25, DATE '2024-02-29', TIMESTAMP '2024-03-09 17:05:04.321', "
                           "x'00ff', 7)"),
            QStringLiteral("(901, '', NULL, NULL, NULL, NULL, NULL)"),
            QStringLiteral("(902, '  Zoë  Åberg ', 0.1, DATE '1999-12-31', NULL, x'', -9000000000)")};
        for (const QString &row : rows)
            QVERIFY2(local.exec(QStringLiteral("insert into T_CLOUD_TEST (ID, NAME, AMOUNT, DAY_ON, STAMP, DATA, BIG) "
                                               "values ") + row),
                     qPrintable(local.lastError().text()));
        const QString select = QStringLiteral("select ID, NAME, AMOUNT, DAY_ON, STAMP, DATA, BIG from T_CLOUD_TEST "
                                              "where ID >= 900 order by ID");
        QDomDocument built;
        QDomElement root = built.createElement(QStringLiteral("sqlResponse"));
        built.appendChild(root);
        TTaskResult r;
        // The select is run anew before each use, because each encoder reads the rows to the end.
        // Both therefore start from the first row of the same data.
        QVERIFY(local.exec(select));
        QVERIFY(Driver::encodeSelect(r, local, root));
        QVERIFY(local.exec(select));
        QByteArray streamed;
        QVERIFY(Driver::selectReply(r, local, QStringLiteral("sqlResponse"), QStringLiteral("1022"), streamed));
        // the database's own values and column descriptions
        QVERIFY(local.exec(select));
        const QSqlRecord columns = local.record();
        QList<QVariantList> stored;
        while (local.next()) {
            QVariantList row;
            for (int c = 0; c < columns.count(); ++c)
                row << local.value(c);
            stored << row;
        }
        // The values needed later are already in memory, so the rows can go before the first
        // comparison and do not stay if one fails.
        QVERIFY(local.exec(QStringLiteral("delete from T_CLOUD_TEST where ID >= 900")));
        school.fx.database().commit();

        QDomDocument parsed;
        QVERIFY2(parsed.setContent(streamed), streamed.constData());
        const QDomElement back = parsed.documentElement();
        QCOMPARE(back.attribute(QStringLiteral("version")), QStringLiteral("1022"));
        QCOMPARE(back.attribute(QStringLiteral("fieldcount")), QStringLiteral("7"));
        QCOMPARE(back.attribute(QStringLiteral("recordcount")), QStringLiteral("3"));
        // what a reply reads as: the fields, then each value's "v", "null" and text
        auto readAs = [](const QDomElement &e) {
            QStringList out;
            for (QDomElement f = e.firstChildElement(QStringLiteral("fields")).firstChildElement(); !f.isNull();
                 f = f.nextSiblingElement())
                out << f.attribute(QStringLiteral("name")) + QLatin1Char(' ') + f.attribute(QStringLiteral("type"))
                           + QLatin1Char(' ') + f.attribute(QStringLiteral("len")) + QLatin1Char(' ')
                           + f.attribute(QStringLiteral("prec"));
            for (QDomElement rec = e.firstChildElement(QStringLiteral("record")); !rec.isNull();
                 rec = rec.nextSiblingElement(QStringLiteral("record")))
                for (QDomElement v = rec.firstChildElement(); !v.isNull(); v = v.nextSiblingElement())
                    out << v.attribute(QStringLiteral("v")) + QLatin1Char('|') + v.attribute(QStringLiteral("null"))
                               + QLatin1Char('|') + v.text();
            return out;
        };
        QDomDocument documentParsed;
        QVERIFY(documentParsed.setContent(built.toByteArray(1)));
        QCOMPARE(readAs(back), readAs(documentParsed.documentElement()));
        QVERIFY(readAs(back).contains(QStringLiteral("|true|")));
        QVERIFY(readAs(back).contains(QStringLiteral("||a < b & \"c\" > 'd'")));

        // both forms read into rows as a stream give the database's values
        built.documentElement().setAttribute(QStringLiteral("version"), QStringLiteral("1022"));
        for (const QByteArray &body : {streamed, built.toByteArray(1)}) {
            // The result has no driver and no statement was run on it. QSqlQuery takes ownership,
            // and the select and active flags are set by hand, because next() refuses to move on a
            // result that is not both.
            auto *set = new THttpIBase::Result(nullptr);
            QSqlQuery rows(set);
            TTaskResult read;
            QVERIFY2(Driver::readSelectReply(read, set, body, QStringLiteral("sql")), qPrintable(read.message()));
            set->setSelect(true);
            set->setActive(true);
            const QSqlRecord fields = rows.record();
            QCOMPARE(fields.count(), columns.count());
            for (int c = 0; c < columns.count(); ++c) {
                QCOMPARE(fields.fieldName(c), columns.fieldName(c));
                // Type, length and precision are compared with the database's own description, so
                // code that sizes input fields by them works alike on both connections.
                QCOMPARE(fields.field(c).type(), columns.field(c).type());
                QCOMPARE(fields.field(c).length(), columns.field(c).length());
                QCOMPARE(fields.field(c).precision(), columns.field(c).precision());
            }
            for (const QVariantList &want : qAsConst(stored)) {
                QVERIFY(rows.next());
                for (int c = 0; c < want.size(); ++c) {
                    QCOMPARE(rows.isNull(c), want.at(c).isNull());
                    // a null keeps its column's type
                    QCOMPARE(rows.value(c).type(), columns.field(c).type());
                    if (!want.at(c).isNull())
                        QCOMPARE(rows.value(c), want.at(c));
                }
            }
            QVERIFY(!rows.next());
        }
    }

    // A select's fields and values as a reply reads them: each field's name,
    // type, length and places, then each value's "v", "null" and text.
    static QStringList repliedAs(const QByteArray &reply)
    {
        // The first entry is "fieldcount/recordcount", so a missing row shows at the head of the
        // list. An unreadable reply becomes a one-entry list instead of an empty one.
        QDomDocument parsed;
        if (!parsed.setContent(reply))
            return {QStringLiteral("not well formed")};
        const QDomElement e = parsed.documentElement();
        QStringList out{e.attribute(QStringLiteral("fieldcount")) + QLatin1Char('/')
                        + e.attribute(QStringLiteral("recordcount"))};
        for (QDomElement f = e.firstChildElement(QStringLiteral("fields")).firstChildElement(); !f.isNull();
             f = f.nextSiblingElement())
            out << f.attribute(QStringLiteral("name")) + QLatin1Char(' ') + f.attribute(QStringLiteral("type"))
                       + QLatin1Char(' ') + f.attribute(QStringLiteral("len")) + QLatin1Char(' ')
                       + f.attribute(QStringLiteral("prec"));
        for (QDomElement rec = e.firstChildElement(QStringLiteral("record")); !rec.isNull();
             rec = rec.nextSiblingElement(QStringLiteral("record")))
            for (QDomElement v = rec.firstChildElement(); !v.isNull(); v = v.nextSiblingElement())
                out << v.attribute(QStringLiteral("v")) + QLatin1Char('|') + v.attribute(QStringLiteral("null"))
                           + QLatin1Char('|') + v.text();
        return out;
    }

    // The service's reply to a select of each column type the engine gives
    // reads as the document built from the driver's values of the same rows.
    void selectTypesAsTheDriverValues_data()
    {
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("from");
        const QString one = QStringLiteral("RDB$DATABASE");
        const QString numbers = QStringLiteral("T_CLOUD_NUMBERS order by ID");
        // The number rows use the ends of their ranges, such as -32768 and 2147483647, and pair
        // values with a null of the same type, since a null still has to report its column type.
        QTest::newRow("smallint") << QStringLiteral("cast(-32768 as smallint), cast(null as smallint)") << one;
        QTest::newRow("integer") << QStringLiteral("cast(2147483647 as integer), cast(-1 as integer)") << one;
        QTest::newRow("bigint") << QStringLiteral("cast(-9000000000 as bigint), cast(null as bigint)") << one;
        QTest::newRow("numeric expressions")
            << QStringLiteral("cast(-12.5 as numeric(4,1)), cast(1234.567 as numeric(9,3)), "
                              "cast(123456789012.3456 as numeric(18,4)), cast(2.5 as numeric(9,2)) * 3, "
                              "cast(null as numeric(9,2))")
            << one;
        QTest::newRow("numeric columns") << QStringLiteral("ID, SHORT_N, PRICE, RATIO") << numbers;
        QTest::newRow("float and double")
            << QStringLiteral("cast(0.1 as float), cast(0.1 as double precision), cast(1e300 as double precision), "
                              "cast(-2.5e-300 as double precision), cast(null as double precision)")
            << one;
        QTest::newRow("char padded") << QStringLiteral("cast('ab' as char(5)), CODE") << numbers;
        QTest::newRow("varchar markup") << QStringLiteral("cast('a < b & \"c\" > ''d''' as varchar(30))") << one;
        QTest::newRow("varchar empty and null")
            << QStringLiteral("cast('' as varchar(5)), cast(null as varchar(5))") << one;
        // Tab, line feed, carriage return and delete have to come through as data. An XML parser
        // turns a raw carriage return into a line feed, so it survives just as a character
        // reference.
        QTest::newRow("varchar lines and delete")
            << QStringLiteral("'a' || ascii_char(9) || 'b' || ascii_char(10) || 'c' || ascii_char(13), "
                              "'x' || ascii_char(127) || 'y'")
            << one;
        // The last character lies beyond the 16-bit range: a surrogate pair in a QString and four
        // bytes in UTF-8, so an encoder that works on single 16-bit units would break it.
        QTest::newRow("varchar accents")
            << QStringLiteral("cast('Zo\u00eb \u00c5berg \u20ac \u6c34 \U0001D11E' as varchar(20))") << one;
        // The bytes EF BB BF are the byte order mark in UTF-8, followed by 41 for "A". The detour
        // over octets puts them into a text column. A decoder that takes a leading mark for an
        // encoding signature would drop it from the value.
        QTest::newRow("varchar leading byte order mark")
            << QStringLiteral("cast(cast(x'EFBBBF41' as varchar(4) character set octets) "
                              "as varchar(4) character set utf8)")
            << one;
        QTest::newRow("dates") << QStringLiteral("date '2024-02-29', date '0001-01-01', date '9999-12-31', "
                                                 "cast(null as date)")
                               << one;
        QTest::newRow("timestamps")
            << QStringLiteral("timestamp '2024-03-09 17:05:04.321', timestamp '0001-01-01 00:00:00.000', "
                              "timestamp '9999-12-31 23:59:59.999', timestamp '2026-01-01 00:00:00.007', "
                              "cast(null as timestamp)")
            << one;
        // Takes its rows from the system tables, so each column changes from row to row. The time
        // stamp moves by 1.001 seconds per ID: ID 3 gives 23:59:03.003, and from ID 60 on it
        // passes midnight. The last column is null for even IDs, so nulls and values alternate.
        QTest::newRow("every kind, many rows")
            << QStringLiteral("r.RDB$RELATION_ID, r.RDB$RELATION_NAME, cast(r.RDB$RELATION_ID as numeric(9,2)) / 7, "
                              "dateadd(r.RDB$RELATION_ID day to date '2024-02-28'), "
                              "dateadd(r.RDB$RELATION_ID * 1001 millisecond to timestamp '2024-03-09 23:59:00'), "
                              "cast(r.RDB$RELATION_ID as double precision) / 3, "
                              "iif(mod(r.RDB$RELATION_ID, 2) = 0, null, r.RDB$RELATION_NAME)")
            << QStringLiteral("RDB$RELATIONS r order by r.RDB$RELATION_ID");
    }
    // Encodes the same select twice, once from the driver's values into a document and once as the
    // stream the service sends, and compares what a reader gets from each. finish() and commit()
    // come before the comparison, so a failure leaves no open cursor or transaction.
    void selectTypesAsTheDriverValues()
    {
        QFETCH(QString, columns);
        QFETCH(QString, from);
        const QString select = QStringLiteral("select ") + columns + QStringLiteral(" from ") + from;
        QSqlQuery local(school.fx.database());
        local.setForwardOnly(true);
        QDomDocument built;
        QDomElement root = built.createElement(QStringLiteral("sqlResponse"));
        built.appendChild(root);
        TTaskResult r;
        QVERIFY2(local.exec(select), qPrintable(local.lastError().text()));
        QVERIFY(Driver::encodeSelect(r, local, root));
        root.setAttribute(QStringLiteral("version"), QStringLiteral("1022"));
        QVERIFY2(local.exec(select), qPrintable(local.lastError().text()));
        QByteArray streamed;
        QVERIFY2(Driver::selectReply(r, local, QStringLiteral("sqlResponse"), QStringLiteral("1022"), streamed),
                 qPrintable(r.message()));
        local.finish();
        school.fx.database().commit();
        QCOMPARE(repliedAs(streamed), repliedAs(built.toByteArray(1)));
        // Two unreadable replies would compare as equal with one entry each. A real reply has at
        // least three: the counts, one field and one value.
        QVERIFY(repliedAs(streamed).size() > 2);
    }

    // An engine error on a row after the first fails the reply with the
    // engine's words instead of sending the rows before it as the whole answer.
    void failingRowFailsTheReply()
    {
        QSqlQuery local(school.fx.database());
        local.setForwardOnly(true);
        // Rows are ordered by ID, so those below 5 are computed without trouble and ID 5 then
        // divides by zero. exec() succeeds; the error turns up while the rows are being fetched,
        // where a plain "no more rows" would look like the normal end.
        QVERIFY(local.exec(QStringLiteral("select r.RDB$RELATION_ID, 1 / (r.RDB$RELATION_ID - 5) from RDB$RELATIONS r "
                                          "order by r.RDB$RELATION_ID")));
        TTaskResult r;
        QByteArray reply;
        const bool ok = Driver::selectReply(r, local, QStringLiteral("sqlResponse"), QStringLiteral("1022"), reply);
        local.finish();
        school.fx.database().commit();
        QVERIFY(!ok);
        QCOMPARE(r.errorType(), TTaskResult::etDatabaseError);
        QVERIFY2(r.message().contains(QStringLiteral("divide by zero")), qPrintable(r.message()));
    }

    // A stored wall time the local clock skips (the spring change) is sent
    // as it is stored, not moved by the hour the clock jumps.
    void skippedLocalTimeSentAsStored()
    {
        // The time zone belongs to the whole process. In Paris the clocks go from 02:00 to 03:00
        // on that day, so 02:30 does not exist as local time and a conversion through it could
        // come out as 03:30. tzset() makes the C library read the changed variable.
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Europe/Paris");
        tzset();
        QSqlQuery local(school.fx.database());
        local.setForwardOnly(true);
        TTaskResult r;
        QByteArray streamed;
        const bool ran = local.exec(QStringLiteral("select timestamp '2026-03-29 02:30:00.000' from RDB$DATABASE"))
                         && Driver::selectReply(r, local, QStringLiteral("sqlResponse"), QStringLiteral("1022"),
                                                streamed);
        local.finish();
        school.fx.database().commit();
        // Put back before the checks. A null array means the variable was not set at all, which
        // differs from an empty value, so it is removed in that case.
        if (zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
        QVERIFY2(ran, qPrintable(local.lastError().text() + r.message()));
        // The stored value is written as year, month and day, a blank, then hours, minutes,
        // seconds and milliseconds: 02:30:00.000 becomes 023000000.
        QVERIFY2(streamed.contains("<value v=\"20260329 023000000\"/>"), streamed.constData());
    }

    // Every kind of statement the program sends, alone and inside a batch:
    // only selects come back with rows; the others succeed with nothing to read.
    void statementKinds_data()
    {
        QTest::addColumn<bool>("batched");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("expected");
        // The rows build on each other: insert creates the row with ID 70, or 71 in a transaction,
        // the updates change it, and delete removes it. Keep their order, and do not expect the
        // plain update to pass when run alone.
        for (bool batched : {false, true}) {
            const int id = batched ? 71 : 70;
            const QByteArray tag = batched ? " in a transaction" : "";
            QTest::newRow("insert" + tag) << batched
                << QStringLiteral("insert into T_CLOUD_TEST (ID, NAME) values (%1, 'one')").arg(id)
                << QStringLiteral("select NAME from T_CLOUD_TEST where ID = %1").arg(id) << "one";
            QTest::newRow("update" + tag) << batched
                << QStringLiteral("update T_CLOUD_TEST set NAME = 'two' where ID = %1").arg(id)
                << QStringLiteral("select NAME from T_CLOUD_TEST where ID = %1").arg(id) << "two";
            QTest::newRow("update or insert" + tag) << batched
                << QStringLiteral("update or insert into T_CLOUD_TEST (ID, NAME) values (%1, 'three') matching (ID)").arg(id)
                << QStringLiteral("select NAME from T_CLOUD_TEST where ID = %1").arg(id) << "three";
            QTest::newRow("procedure without outputs" + tag) << batched
                << QStringLiteral("execute procedure CLEARRES_PRAC_USER(%1)").arg(TCloudTestSchool::annaNum)
                << QStringLiteral("select count(*) from G_USER where USER_NUM = %1").arg(TCloudTestSchool::annaNum) << "1";
            // The procedure returns a value, yet the statement must still not count as a select.
            // The check query gives 1 in any case; what matters here is how the statement itself
            // behaves.
            QTest::newRow("procedure with outputs" + tag) << batched
                << QStringLiteral("execute procedure ID_G_USER")
                << QStringLiteral("select count(*) from RDB$DATABASE") << "1";
            QTest::newRow("delete" + tag) << batched
                << QStringLiteral("delete from T_CLOUD_TEST where ID = %1").arg(id)
                << QStringLiteral("select count(*) from T_CLOUD_TEST where ID = %1").arg(id) << "0";
        }
    }
    // The statement must report no rows, whether it was sent at once or put into the batch. The
    // effect is read after the commit, with a fresh query, because a batched statement has not
    // reached the server before that.
    void statementKinds()
    {
        QFETCH(bool, batched);
        QFETCH(QString, statement);
        QFETCH(QString, check);
        QFETCH(QString, expected);
        QSqlDatabase db = connect(httpA->url(), false);
        QVERIFY(db.open());
        if (batched)
            QVERIFY(db.transaction());
        QSqlQuery q(db);
        QVERIFY2(q.exec(statement), qPrintable(q.lastError().text()));
        QVERIFY(!q.isSelect());
        QVERIFY(!q.next());
        if (batched)
            QVERIFY2(db.commit(), qPrintable(db.lastError().text()));
        QSqlQuery c(db);
        QVERIFY2(c.exec(check) && c.next(), qPrintable(c.lastError().text()));
        QCOMPARE(c.value(0).toString(), expected);
        db.close();
    }

    // Inside a transaction the driver collects statements and sends them as one request at commit.
    // The test follows this by the server's request list: empty after two inserts, then one select
    // and one transaction.
    void transactions()
    {
        QSqlDatabase db = connect(httpA->url(), false);
        QVERIFY(db.open());
        httpA->server()->clearRequests();
        QVERIFY(db.transaction());
        QSqlQuery q(db);
        q.prepare(QStringLiteral("insert into T_CLOUD_TEST (ID, NAME) values (:ID, :NAME)"));
        q.bindValue(QStringLiteral(":ID"), 20);
        q.bindValue(QStringLiteral(":NAME"), QStringLiteral("first"));
        QVERIFY(q.exec());
        QVERIFY(!q.isActive());
        // The same query object is bound again for the second insert. The batch must have kept the
        // first statement with its own values, which the later check for "first" confirms.
        q.bindValue(QStringLiteral(":ID"), 21);
        q.bindValue(QStringLiteral(":NAME"), QStringLiteral("second"));
        QVERIFY(q.exec());
        QCOMPARE(httpA->server()->requests().size(), 0);
        // a select inside the transaction goes at once and sees nothing pending
        QSqlQuery sel(db);
        QVERIFY(sel.exec(QStringLiteral("select count(*) from T_CLOUD_TEST where ID in (20, 21)")));
        QVERIFY(sel.next());
        QCOMPARE(sel.value(0).toInt(), 0);
        QVERIFY2(db.commit(), qPrintable(db.lastError().text()));
        QCOMPARE(count(*httpA, QStringLiteral("transaction")), 1);
        QCOMPARE(httpA->server()->requests().size(), 2);
        QSqlQuery local(school.fx.database());
        QVERIFY(local.exec(QStringLiteral("select NAME from T_CLOUD_TEST where ID in (20, 21) order by ID")));
        QVERIFY(local.next());
        QCOMPARE(local.value(0).toString(), QStringLiteral("first"));
        QVERIFY(local.next());
        local.finish();

        // a failing statement rolls the whole batch back at the server
        QVERIFY(db.transaction());
        QVERIFY(q.exec(QStringLiteral("insert into T_CLOUD_TEST (ID, NAME) values (30, 'kept?')")));
        QVERIFY(q.exec(QStringLiteral("insert into T_CLOUD_TEST (ID, NAME) values (20, 'duplicate')")));
        QVERIFY(!db.commit());
        QVERIFY(local.exec(QStringLiteral("select count(*) from T_CLOUD_TEST where ID = 30")));
        QVERIFY(local.next());
        QCOMPARE(local.value(0).toInt(), 0);
        local.finish();

        // rollback sends nothing; a commit after it fails
        httpA->server()->clearRequests();
        QVERIFY(db.transaction());
        QVERIFY(q.exec(QStringLiteral("insert into T_CLOUD_TEST (ID, NAME) values (40, 'never')")));
        // After the rollback no transaction is open, so commit() fails in the driver with a
        // transaction logic error, and the server sees neither the discarded insert nor the
        // commit.
        QVERIFY(db.rollback());
        QVERIFY(!db.commit());
        QCOMPARE(db.driver()->lastError().driverText(), QStringLiteral("commit: transaction has not begun"));
        QCOMPARE(driverOf(db)->lastTaskResult().errorType(), TTaskResult::etTransactionLogic);
        QCOMPARE(httpA->server()->requests().size(), 0);
    }

    // A commit whose reply is lost is sent again by the network layer; the
    // service answers the copy with the first one's result, so the save is
    // told as stored and stored once.
    void lostReplyOfACommit()
    {
        TDroppingProxy proxy(httpA->port());
        QVERIFY(proxy.isListening());
        QSqlDatabase db = connect(proxy.url(), false);
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QVERIFY(db.transaction());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("insert into T_CLOUD_TEST (ID, NAME) values (710, 'lost reply')")));
        httpA->server()->clearRequests();
        // Set after the login and the clearing of the list, so that exactly the commit's reply is
        // lost. The insert before it was only added to the batch and has sent nothing.
        proxy.dropping = 1;
        QVERIFY2(db.commit(), qPrintable(db.lastError().text()));
        QCOMPARE(proxy.dropped, 1);
        // Two transaction requests but one stored row: the service must recognise the copy and not
        // run it again. The user must not see a retry box for this.
        QCOMPARE(count(*httpA, QStringLiteral("transaction")), 2);
        QVERIFY(ui.retryTitles.isEmpty());
        QSqlQuery c(db);
        QVERIFY(c.exec(QStringLiteral("select count(*) from T_CLOUD_TEST where ID = 710")) && c.next());
        QCOMPARE(c.value(0).toInt(), 1);
    }

    // A service that stopped after it stored the commit (its reply too late
    // for the time-out): Retry in the box gets the first one's result.
    void commitRetriedAfterATimeout()
    {
        QSqlDatabase db = connect(httpB->url(), false);
        QVERIFY(db.open());
        QVERIFY(db.transaction());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("insert into T_CLOUD_TEST (ID, NAME) values (711, 'late reply')")));
        httpB->server()->clearRequests();
        // 2500 ms is beyond httpB's limit of one second, so the client gives up while the service
        // still finishes the commit. Unlike a select, a commit is not resent silently: the box
        // comes after the first time-out, and the prepared answer Retry leads to the second
        // request.
        httpB->server()->addFailure({TCloudServer::fkDelay, 2500});
        ui.retryAnswers = {true};
        QVERIFY2(db.commit(), qPrintable(db.lastError().text()));
        QCOMPARE(ui.retryTitles, QStringList{QStringLiteral("Cloud network error committing changes")});
        QCOMPARE(count(*httpB, QStringLiteral("transaction")), 2);
        QSqlQuery c(db);
        QVERIFY(c.exec(QStringLiteral("select count(*) from T_CLOUD_TEST where ID = 711")) && c.next());
        QCOMPARE(c.value(0).toInt(), 1);
    }

    // prepareInsert() writes the statement from the table's columns. The same text on both
    // connections shows that the cloud driver delivers the same column names in the same order,
    // and the field length is compared in the same way.
    void schemaOverDriver()
    {
        QSqlDatabase db = connect(httpA->url(), false);
        QVERIFY(db.open());
        TTaskResult r;
        TSqlQuery cloud(db);
        QVERIFY2(cloud.prepareInsert(r, QStringLiteral("G_USER_APP")), qPrintable(r.text()));
        TSqlQuery local(school.fx.database());
        QVERIFY2(local.prepareInsert(r, QStringLiteral("G_USER_APP")), qPrintable(r.text()));
        QCOMPARE(cloud.lastQuery(), local.lastQuery());
        QCOMPARE(TSqlQuery::fieldLength(db, QStringLiteral("G_USER"), QStringLiteral("LOGIN_NAME")),
                 TSqlQuery::fieldLength(school.fx.database(), QStringLiteral("G_USER"), QStringLiteral("LOGIN_NAME")));
    }

    // Code written against QSqlDatabase reads the same schema on both connections.
    void schemaAsFirebirdDriver_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("one key column") << QStringLiteral("G_USER_APP");
        QTest::newRow("two key columns") << QStringLiteral("L_TESTCHORD");
        QTest::newRow("every column type") << QStringLiteral("T_CLOUD_TEST");
        QTest::newRow("lower case") << QStringLiteral("s_testx");
        QTest::newRow("not a table") << QStringLiteral("NO_SUCH_TABLE");
    }
    // Takes the local connection's answers as the expected ones, so nothing about the tables is
    // written down here. Tables are sorted first because their order does not matter; index names
    // are trimmed because the database may pad them with blanks.
    void schemaAsFirebirdDriver()
    {
        QFETCH(QString, table);
        QSqlDatabase db = connect(httpA->url(), false);
        QVERIFY(db.open());
        const QSqlDatabase local = school.fx.database();
        const QSqlRecord cloudRecord = db.record(table), localRecord = local.record(table);
        QCOMPARE(cloudRecord.count(), localRecord.count());
        for (int i = 0; i < localRecord.count(); ++i) {
            const QSqlField c = cloudRecord.field(i), l = localRecord.field(i);
            QCOMPARE(c.name(), l.name());
            QCOMPARE(c.type(), l.type());
            QCOMPARE(c.length(), l.length());
            QCOMPARE(c.precision(), l.precision());
            QCOMPARE(c.requiredStatus(), l.requiredStatus());
            QCOMPARE(c.tableName(), l.tableName());
        }
        const QSqlIndex cloudKey = db.primaryIndex(table), localKey = local.primaryIndex(table);
        QCOMPARE(cloudKey.count(), localKey.count());
        for (int i = 0; i < localKey.count(); ++i)
            QCOMPARE(cloudKey.fieldName(i), localKey.fieldName(i));
        QCOMPARE(cloudKey.name().trimmed(), localKey.name().trimmed());
        QCOMPARE(cloudKey.cursorName(), localKey.cursorName());

        QStringList cloudTables = db.tables(), localTables = local.tables();
        cloudTables.sort();
        localTables.sort();
        QCOMPARE(cloudTables, localTables);
        // a closed connection knows no schema, as with the Firebird driver
        QSqlDatabase closed = QSqlDatabase::cloneDatabase(db, QStringLiteral("cloudclosed"));
        QVERIFY(closed.record(QStringLiteral("G_USER_APP")).isEmpty());
        QVERIFY(closed.tables().isEmpty());
        // Drops the last handle on the clone; removeDatabase() warns and leaves handles unusable
        // if one is still held.
        closed = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("cloudclosed"));
    }

    // Covers requests that carry no SQL: returning a grade and asking for a media upload. Both
    // report through the TTaskResult passed in, which the test clears between calls so that an
    // earlier error cannot be taken for a new one.
    void sideRequests()
    {
        QSqlDatabase db = connect(httpA->url(), false);
        QVERIFY(db.open());
        Driver *d = driverOf(db);

        TTaskResult r;
        QVERIFY(TCloudConnections::returnLtiResults(r, db, QStringLiteral("<result score=\"0.8\"/>")));
        QCOMPARE(httpA->server()->ltiResults(), QStringList{QStringLiteral("<result score=\"0.8\"/>")});
        // The school's own connection uses another driver, so the call must be refused with a
        // message instead of treating that driver as a cloud driver.
        QVERIFY(!TCloudConnections::returnLtiResults(r, school.fx.database(), QStringLiteral("<x/>")));
        QCOMPARE(r.message(), QStringLiteral("Cannot return LTI results with this driver"));

        // a grade that never arrived is not reported as returned
        httpA->server()->addFailure({TCloudServer::fkEmptyBody});
        r.clear();
        QVERIFY(!d->ltiResult(r, QStringLiteral("<x/>")));
        QCOMPARE(r.errorType(), TTaskResult::etNetworkError);

        THttpIBase::MediaServerUploadParams params;
        const QUuid id = QUuid::createUuid();
        r.clear();
        QVERIFY(d->mediaUpload(r, id, QStringLiteral("song.ogg"), QStringLiteral("abc"), params));
        QCOMPARE(params.uuid, id);
        QVERIFY(params.mediaItemUrl.isEmpty());
        QVERIFY(!params.mediaItemToken.isEmpty());
        httpA->server()->addFailure({TCloudServer::fkEmptyBody});
        // The same empty reply counts as a network error for a grade but as a general error with
        // its own text for an upload, so callers cannot treat the two alike.
        QVERIFY(!d->mediaUpload(r, QUuid(), QStringLiteral("song.ogg"), QStringLiteral("abc"), params));
        QCOMPARE(r.message(), QStringLiteral("invalid upload response"));
        QCOMPARE(r.errorType(), TTaskResult::etGeneralError);
    }

    // Uses a server of its own, because stopping a member server would break the tests that
    // follow. The session is opened first, so the failure comes from the lost connection and not
    // from a missing login.
    void ltiWhileDown()
    {
        TCloudServerThread temp(school.config(false));
        QVERIFY(temp.start());
        QSqlDatabase db = connect(temp.url(), false);
        QVERIFY(db.open());
        temp.stop();
        TTaskResult r;
        QVERIFY(!driverOf(db)->ltiResult(r, QStringLiteral("<x/>")));
        QCOMPARE(r.errorType(), TTaskResult::etNetworkError);
    }

    void topicLevelsOverDriver()
    {
        QSqlDatabase db = connect(httpsA->url(), true);
        QVERIFY(db.open());
        // One table name is given in lower case; the reply is still looked up under the upper-case
        // name, which is the form the service uses for its elements.
        TTestBatch batch(QStringLiteral("7,9"), QStringLiteral("l_testchord,S_TESTX"));
        const TTaskResult r = driverOf(db)->topicLevels(batch);
        QVERIFY2(r.isOk(), qPrintable(r.text()));
        const QDomElement table = batch.reply.documentElement().firstChildElement(QStringLiteral("L_TESTCHORD"));
        QVERIFY(!table.isNull());
        auto *rows = new THttpIBase::Result(nullptr);
        QSqlQuery q(rows); // owns the result
        TTaskResult decoded;
        // The table element holds rows for levels 7 and 9. Called with 0 and 7, decodeSelect()
        // must bring out just the two rows of level 7, "major" and "minor"; topicLevelsLocal shows
        // that the reply has three.
        QVERIFY(Driver::decodeSelect(decoded, rows, table, 0, 7));
        QCOMPARE(rows->rowCount(), 2);
        rows->setSelect(true);
        rows->setActive(true);
        QVERIFY(q.next());
        QCOMPARE(q.value(2).toString(), QStringLiteral("major"));
        QVERIFY(q.next());
        QCOMPARE(q.value(2).toString(), QStringLiteral("minor"));
        QVERIFY(!q.next());

        // a failed request hands the batch an empty document
        httpsA->server()->addFailure({TCloudServer::fkErrorType, TTaskResult::etInvalidRequest});
        // After the error reply setReply() must still have been called, with a document that has
        // no root element, so a batch does not go on waiting or read old data.
        TTestBatch failing(QStringLiteral("7"), QStringLiteral("S_TESTX"));
        QCOMPARE(driverOf(db)->topicLevels(failing).errorType(), TTaskResult::etInvalidRequest);
        QVERIFY(failing.gotReply);
        QVERIFY(failing.reply.documentElement().isNull());
    }

    // An empty error means success, and elements then lists the expected table elements in order.
    // The rows with SQL in the level numbers or the table name must be refused, since neither can
    // be passed as a bound value where it is a name. Table names appear in upper case in the
    // messages.
    void topicLevelsLocal_data()
    {
        QTest::addColumn<QString>("levels");
        QTest::addColumn<QString>("tables");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("elements");
        QTest::newRow("mixed case") << "7,9" << "l_testchord, S_TESTX" << ""
                                    << QStringList{"L_TESTCHORD", "S_TESTX"};
        QTest::newRow("no rows") << "7" << "S_TESTEMPTY" << "" << QStringList{"S_TESTEMPTY"};
        QTest::newRow("trailing comma") << "7" << "S_TESTX," << "Empty table in topiclevels request"
                                        << QStringList();
        QTest::newRow("no levels") << "" << "S_TESTX" << "No level numbers in topiclevels request"
                                   << QStringList();
        QTest::newRow("levels not integers") << "7,1) or (1=1" << "S_TESTX"
                                             << "Invalid level numbers in topiclevels request" << QStringList();
        QTest::newRow("sql in table") << "7" << "S_TESTX X where 1=1; --"
                                      << "Invalid table S_TESTX X WHERE 1=1; -- in topiclevels request"
                                      << QStringList();
        QTest::newRow("unknown table") << "7" << "S_TESTX,S_MISSING"
                                       << "Invalid table S_MISSING in topiclevels request" << QStringList();
    }
    // Calls the service's side of the request directly on the school's database, without HTTP or a
    // session, so the error texts and the reply can be checked on their own.
    void topicLevelsLocal()
    {
        QFETCH(QString, levels);
        QFETCH(QString, tables);
        QFETCH(QString, error);
        QFETCH(QStringList, elements);
        QDomDocument doc;
        QDomElement request = doc.createElement(QStringLiteral("topiclevels"));
        request.setAttribute(QStringLiteral("level_nums"), levels);
        request.setAttribute(QStringLiteral("topic_tables"), tables);
        QDomElement response = doc.createElement(QStringLiteral("topiclevelsResponse"));
        const TTaskResult r = Driver::topicLevelsRequest(request, response, school.fx.database());
        QCOMPARE(r.message(), error);
        if (!error.isEmpty()) {
            QCOMPARE(r.errorType(), TTaskResult::etInvalidRequest);
            return;
        }
        QStringList names;
        for (QDomElement e = response.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            names << e.tagName();
        QCOMPARE(names, elements);
        // A table without matching rows still gets its element with both field descriptions and a
        // record count of 0, so the client can tell an empty table from one that was left out.
        if (elements.first() == QLatin1String("S_TESTEMPTY")) {
            const QDomElement e = response.firstChildElement();
            QCOMPARE(e.attribute(QStringLiteral("recordcount")), QStringLiteral("0"));
            QCOMPARE(e.attribute(QStringLiteral("fieldcount")), QStringLiteral("2"));
            QCOMPARE(e.firstChildElement(QStringLiteral("fields")).childNodes().size(), 2);
            return;
        }
        // ordered by level and item number: 7/1, 7/2, 9/1
        const QDomElement chords = response.firstChildElement(QStringLiteral("L_TESTCHORD"));
        QCOMPARE(chords.attribute(QStringLiteral("recordcount")), QStringLiteral("3"));
        QStringList order;
        // The last child of a record is its last column, here the name, so the list shows the
        // order of the rows.
        for (QDomElement rec = chords.firstChildElement(QStringLiteral("record")); !rec.isNull();
             rec = rec.nextSiblingElement(QStringLiteral("record")))
            order << rec.lastChildElement().text();
        QCOMPARE(order, (QStringList{"major", "minor", "diminished"}));
        const QDomElement x = response.firstChildElement(QStringLiteral("S_TESTX"));
        QCOMPARE(x.firstChildElement(QStringLiteral("record")).lastChildElement().text(), QStringLiteral("seven"));
    }
};

// Starts a full application object, which the tests of the shell's message box and progress window
// need to create widgets.
QTEST_MAIN(tst_CloudDriver)
#include "tst_clouddriver.moc"
