// The stand-in cloud service: requests it refuses, sessions and what it logs.
#include "tests/database/tst_cloudfixture.h"

#include "database/cloudsettings.h"
#include "core/utilities.h"

#include <QDomDocument>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSqlQuery>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QtTest>
#include <memory>

namespace {
// Guards g_log, because the servers run in threads of their own and their messages arrive there.
QMutex g_logMutex;
QStringList g_log;
// The handler found at the start. It is passed messages by recordMessage() and put back in
// cleanupTestCase().
QtMessageHandler g_previous = nullptr;

// Keeps every message for logsNoSecrets(). The inner block ends the lock before the previous
// handler is called, so no foreign code runs while the mutex is held. Qt numbers the types debug
// 0, warning 1, critical 2, fatal 3 and info 4, so the comparison passes info messages on as well
// and holds back debug only.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&g_logMutex);
        g_log << message;
    }
    if (g_previous && type >= QtWarningMsg)
        g_previous(type, context, message);
}

// An answer that is not XML leaves doc empty: root() is then an empty string and type() is 0,
// which is also what type() gives when the attribute is missing.
struct Reply
{
    int status = 0;
    QByteArray body;
    QDomDocument doc;
    QString root() const { return doc.documentElement().tagName(); }
    int type() const { return doc.documentElement().attribute(QStringLiteral("type")).toInt(); }
};
}

class tst_CloudServer : public QObject
{
    Q_OBJECT

private:
    TCloudTestSchool school;
    // Two separate servers over the same school, one plain and one with TLS. A session opened on
    // one is not known to the other.
    std::unique_ptr<TCloudServerThread> http, https;
    QNetworkAccessManager network;
    // Set by start() and written into requests by request(). Qt Test runs the slots in the order
    // they are declared, so start() has to stay ahead of the cases that need a session, and
    // running one of those alone fails.
    QString sessionId;
    int userNum = 0;

    // Sends one request and runs the event loop until the answer is there or ten seconds have
    // passed, so the callers can be written as plain sequences. With no answer at all the status
    // is 0.
    Reply post(TCloudServerThread &server, const QByteArray &plainBody, bool scramble = true,
               const QByteArray &path = "/httpibase/")
    {
        QByteArray body = plainBody;
        // The body is scrambled only on the plain connection; TLS already protects it on the
        // other. Passing false for scramble sends readable XML over http.
        const bool ssl = server.url().startsWith(QLatin1String("https"));
        if (!ssl && scramble)
            scrambleBytes(body, TCloudSettings::instance().scrambleKey);
        QUrl url(server.url());
        url.setPath(QString::fromLatin1(path));
        QNetworkRequest req(url);
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
        if (ssl) {
            QSslConfiguration conf = req.sslConfiguration();
            // The fixture's authority is added for this request alone. Certificate checking stays
            // on, and the default configuration of the process is not changed.
            conf.setCaCertificates(conf.caCertificates() << TCloudTestSchool::testCa());
            req.setSslConfiguration(conf);
        }
        QNetworkReply *reply = network.post(req, body);
        // Connecting the spy after post() loses nothing, because the reply finishes through the
        // event loop, which does not run before wait().
        QSignalSpy done(reply, &QNetworkReply::finished);
        done.wait(10000);
        Reply r;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        r.body = reply->readAll();
        // A readable answer starts with the < of its XML, so any other first byte means it is
        // scrambled. The same call with the same key undoes the scrambling, which lets one reader
        // handle both forms.
        if (!r.body.isEmpty() && r.body.at(0) != '<')
            scrambleBytes(r.body, TCloudSettings::instance().scrambleKey);
        r.doc.setContent(r.body);
        reply->deleteLater();
        return r;
    }

    // Wraps attributes and children in the envelope shared by the requests. Both are inserted as
    // they are, so the caller must pass well-formed, escaped XML.
    QByteArray request(const QString &kind, const QString &attributes = QString(),
                       const QString &children = QString(), bool withSession = true)
    {
        QString envelope = QStringLiteral("version=\"1022\" school=\"DEMO\" programid=\"1\"");
        if (withSession)
            envelope += QStringLiteral(" userNum=\"%1\" sessionId=\"%2\"").arg(userNum).arg(sessionId);
        // The four texts go in with a single arg() call. Chained calls would also replace a %1
        // that happens to stand inside an inserted text.
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 %2 %3>%4</%1>")
            .arg(kind, envelope, attributes, children)
            .toUtf8();
    }

    // The statement is escaped here, so a < in it arrives as &lt;, while binds must already be
    // XML. The bind count is given separately and is not derived from binds.
    QByteArray sql(const QString &statement, const QString &binds = QString(), int bindCount = 0)
    {
        return request(QStringLiteral("sql"), QStringLiteral("bindcount=\"%1\"").arg(bindCount),
                       QStringLiteral("<query>%1</query>%2").arg(statement.toHtmlEscaped(), binds));
    }

private slots:
    void initTestCase()
    {
        // The handler and the filter rule come before the servers start, so that their first
        // messages, info level included, are recorded too.
        g_previous = qInstallMessageHandler(recordMessage);
        QLoggingCategory::setFilterRules(QStringLiteral("selvane.cloudserver.info=true"));
        QVERIFY2(school.create(), qPrintable(school.fx.lastError() + school.error));
        http.reset(new TCloudServerThread(school.config(false)));
        https.reset(new TCloudServerThread(school.config(true)));
        QString error;
        QVERIFY2(http->start(&error), qPrintable(error));
        QVERIFY2(https->start(&error), qPrintable(error));
    }

    void cleanupTestCase()
    {
        // The servers go before the handler is put back, so what they log while being destroyed is
        // still recorded.
        http.reset();
        https.reset();
        qInstallMessageHandler(g_previous);
    }

    // An address outside loopback would offer the test school to other machines on the network.
    void loopbackOnly()
    {
        QVERIFY(http->server()->serverAddress().isLoopback());
        QVERIFY(https->server()->serverAddress().isLoopback());
    }

    // Logs in and keeps the session and user number for the cases below. The name is sent once as
    // ANNA and once as anna, and both must be accepted.
    void start()
    {
        const Reply r = post(*http, request(QStringLiteral("start"),
                                            QStringLiteral("loginName=\"ANNA\" password=\"Secret1!\""),
                                            QString(), false));
        QCOMPARE(r.status, 200);
        QCOMPARE(r.root(), QStringLiteral("startResponse"));
        const QDomElement root = r.doc.documentElement();
        QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("1022"));
        sessionId = root.attribute(QStringLiteral("sessionId"));
        userNum = root.attribute(QStringLiteral("userNum")).toInt();
        QCOMPARE(userNum, int(TCloudTestSchool::annaNum));
        QCOMPARE(sessionId.size(), 32);
        // the login is stamped for the inactive-students report
        QSqlQuery last(school.fx.database());
        QVERIFY(last.exec(QStringLiteral("select LAST_LOGIN_TIME from G_USER where USER_NUM = %1").arg(userNum)));
        QVERIFY(last.next());
        QVERIFY(last.value(0).toDateTime().isValid());
        // The absolute value allows a difference in either direction, and a minute leaves room for
        // a slow run.
        QVERIFY(qAbs(last.value(0).toDateTime().secsTo(QDateTime::currentDateTime())) < 60);
        QCOMPARE(root.firstChildElement(QStringLiteral("program")).attribute(QStringLiteral("show_reports")),
                 QStringLiteral("No"));
        // a second start gets a fresh session
        const Reply again = post(*http, request(QStringLiteral("start"),
                                                QStringLiteral("loginName=\"anna\" password=\"Secret1!\""),
                                                QString(), false));
        // sessionId still holds the first session and the query below uses it, so this also shows
        // that a second start does not end the first.
        QVERIFY(again.doc.documentElement().attribute(QStringLiteral("sessionId")) != sessionId);
        // plain answers to plain bodies are accepted as well
        QCOMPARE(post(*http, sql(QStringLiteral("select 1 from RDB$DATABASE")), false).root(),
                 QStringLiteral("sqlResponse"));
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("type");
        // The envelope of a client that has not logged in: no valid user number and an empty
        // session.
        const QString bad = QStringLiteral("version=\"1022\" programid=\"1\" userNum=\"-2\" sessionId=\"\"");
        QTest::newRow("not xml") << QByteArray("this is no request") << 6;
        QTest::newRow("unknown kind") << QByteArray("<?xml version=\"1.0\"?><dance/>") << 6;
        QTest::newRow("unknown school")
            << QStringLiteral("<start %1 school=\"NOPE\" loginName=\"anna\" password=\"Secret1!\"/>").arg(bad).toUtf8()
            << 8;
        // A wrong password and an unknown name must give the same type 12, so that the answer does
        // not tell which names exist.
        QTest::newRow("wrong password")
            << QStringLiteral("<start %1 school=\"DEMO\" loginName=\"anna\" password=\"secret\"/>").arg(bad).toUtf8()
            << 12;
        QTest::newRow("unknown name")
            << QStringLiteral("<start %1 school=\"DEMO\" loginName=\"zed\" password=\"Secret1!\"/>").arg(bad).toUtf8()
            << 12;
        // The token text is looked for again in logsNoSecrets(), so change it in both places.
        QTest::newRow("unknown token")
            << QStringLiteral("<start %1 school=\"\" loginToken=\"guess\"/>").arg(bad).toUtf8() << 12;
        QTest::newRow("no session")
            << QStringLiteral("<sql %1 school=\"DEMO\" bindcount=\"0\"><query>select 1 from RDB$DATABASE</query></sql>")
                   .arg(bad)
                   .toUtf8()
            << 24;
    }
    // A refusal is still HTTP status 200. The error is told by the document alone, with its type
    // and a text that must not be empty.
    void refused()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, type);
        const Reply r = post(*http, body);
        QCOMPARE(r.status, 200);
        QCOMPARE(r.root(), QStringLiteral("error"));
        QCOMPARE(r.type(), type);
        QVERIFY(!r.doc.documentElement().text().isEmpty());
    }

    void badStatements_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("children");
        QTest::addColumn<int>("type");
        QTest::newRow("failing sql") << "sql" << "bindcount=\"0\"" << "<query>select NOPE from G_USER</query>"
                                     << 15;
        // The count announces two binds but only one follows.
        QTest::newRow("bindcount") << "sql" << "bindcount=\"2\""
                                   << "<query>select 1 from G_USER where USER_NUM = :N</query>"
                                      "<bind name=\":N\" type=\"int\" v=\"1\"/>"
                                   << 15;
        QTest::newRow("bad bind value") << "sql" << "bindcount=\"1\""
                                        << "<query>select 1 from G_USER where USER_NUM = :N</query>"
                                           "<bind name=\":N\" type=\"int\" v=\"one\"/>"
                                        << 15;
        // Names and numbers that do not have the expected form give type 6, as an unreadable
        // request does, whereas a statement that fails gives 15.
        QTest::newRow("table holding sql") << "topiclevels"
                                           << "level_nums=\"7\" topic_tables=\"S_TESTX X; delete from G_USER\""
                                           << "" << 6;
        QTest::newRow("bad level numbers") << "topiclevels"
                                           << "level_nums=\"7) or (1=1\" topic_tables=\"S_TESTX\"" << "" << 6;
        // The second insert repeats the ID of the first and fails. The first must be undone with
        // it, which badStatements() checks by counting the rows with ID 77.
        QTest::newRow("transaction rolled back")
            << "transaction" << "transId=\"000001\""
            << "<sql bindcount=\"0\"><query>insert into T_CLOUD_TEST (ID) values (77)</query></sql>"
               "<sql bindcount=\"0\"><query>insert into T_CLOUD_TEST (ID) values (77)</query></sql>"
            << 15;
    }
    void badStatements()
    {
        QFETCH(QString, kind);
        QFETCH(QString, attributes);
        QFETCH(QString, children);
        QFETCH(int, type);
        // Type 24 is expected for every row here, even those with malformed attributes, so the
        // session has to be checked before the content.
        const Reply r = post(*https, request(kind, attributes, children));
        // the https server knows no session of the http one
        QCOMPARE(r.type(), 24);
        const Reply plain = post(*http, request(kind, attributes, children));
        QCOMPARE(plain.root(), QStringLiteral("error"));
        QCOMPARE(plain.type(), type);
        // nothing of it stayed behind, and the server goes on serving
        const Reply check = post(*http, sql(QStringLiteral("select count(*) from T_CLOUD_TEST where ID = 77")));
        QCOMPARE(check.root(), QStringLiteral("sqlResponse"));
        // The count is the first column of the first record, held as text in its v attribute.
        QCOMPARE(check.doc.documentElement().firstChildElement(QStringLiteral("record")).firstChildElement().attribute(
                     QStringLiteral("v")),
                 QStringLiteral("0"));
        // Shows that G_USER can still be queried after the row that tried to smuggle in a delete.
        // The number itself is not compared.
        QCOMPARE(post(*http, sql(QStringLiteral("select count(*) from G_USER"))).root(), QStringLiteral("sqlResponse"));
    }

    void httpHandling()
    {
        // The body and session are good, so the 404 comes from the path alone.
        const Reply notFound = post(*http, sql(QStringLiteral("select 1 from RDB$DATABASE")), true, "/other/");
        QCOMPARE(notFound.status, 404);
        QNetworkRequest req(QUrl(http->url()));
        // Sent directly, since post() can only make POST requests.
        QNetworkReply *get = network.get(req);
        QSignalSpy done(get, &QNetworkReply::finished);
        QVERIFY(done.wait(10000));
        QCOMPARE(get->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 405);
        get->deleteLater();

        // a connection that sends half a request and goes away does no harm
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, http->port());
        QVERIFY(socket.waitForConnected(5000));
        // The header announces 100 bytes but only 5 follow before the connection is cut. The next
        // request has to be answered all the same, not held up by the 95 that never come.
        socket.write("POST /httpibase/ HTTP/1.1\r\nContent-Length: 100\r\n\r\n<?xml");
        QVERIFY(socket.waitForBytesWritten(5000));
        socket.abort();
        QCOMPARE(post(*http, sql(QStringLiteral("select 1 from RDB$DATABASE"))).root(), QStringLiteral("sqlResponse"));
    }

    void sessionTimesOut()
    {
        // a server of its own: the shared one keeps its sessions however slowly the other cases run
        TCloudServerConfig brief = school.config(false);
        // The wait of 3500 ms below is longer than this limit even when counted from the first
        // query, so the session has expired whether or not that query renewed it.
        brief.sessionTimeoutSecs = 3;
        TCloudServerThread server(brief);
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        const Reply started = post(server, request(QStringLiteral("start"),
                                                   QStringLiteral("loginName=\"ANNA\" password=\"Secret1!\""),
                                                   QString(), false));
        QCOMPARE(started.root(), QStringLiteral("startResponse"));
        // request() reads the session from the member, so the shared one is put aside for a while.
        // userNum can stay, as it is the same user.
        const QString shared = sessionId;
        sessionId = started.doc.documentElement().attribute(QStringLiteral("sessionId"));
        const Reply first = post(server, sql(QStringLiteral("select 1 from RDB$DATABASE")));
        QTest::qWait(3500);
        const Reply late = post(server, sql(QStringLiteral("select 1 from RDB$DATABASE")));
        // Restored before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the later cases with a session the shared server does not know.
        sessionId = shared;
        QCOMPARE(first.root(), QStringLiteral("sqlResponse"));
        QCOMPARE(late.type(), 24);
    }

    // Searches what all the cases before it have logged, so it has to stay the last one.
    void logsNoSecrets()
    {
        QMutexLocker lock(&g_logMutex);
        // With an empty log the loop would pass without having looked at anything.
        QVERIFY(!g_log.isEmpty());
        for (const QString &line : qAsConst(g_log)) {
            QVERIFY2(!line.contains(QStringLiteral("Secret1!")), qPrintable(line));
            // Every string contains the empty string, so this check also needs start() to have set
            // sessionId.
            QVERIFY2(!line.contains(sessionId), qPrintable(line));
            QVERIFY2(!line.contains(QStringLiteral("guess")), qPrintable(line));
        }
    }
};

QTEST_MAIN(tst_CloudServer)
#include "tst_cloudserver.moc"
