// The stand-in cloud service: requests it refuses, sessions, what each
// session may run, resent transactions, login refusals and what it logs.
#include "tests/database/tst_cloudfixture.h"

#include "database/cloudpassword.h"

#include "database/cloudsettings.h"
#include "core/utilities.h"
#include "platform/firebird/fbclient.h"
#include "service/sessionattachments.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSqlError>
#include <QSqlQuery>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QtTest>
#include <memory>

namespace {
// Qt calls the message handler on the thread that logs, so g_log is touched under this lock both
// when a line is added and when logsNoSecrets reads the list.
QMutex g_logMutex;
QStringList g_log;
// The handler that was in force before initTestCase installed recordMessage. It may be null, which
// recordMessage checks, and cleanupTestCase puts it back.
QtMessageHandler g_previous = nullptr;

// Keeps each message for logsNoSecrets and hands some of them on to the earlier handler. The
// comparison goes by the enum's values, where QtDebugMsg is 0, QtWarningMsg 1 and QtInfoMsg 4, so
// info messages are passed on along with warnings and just debug messages are held back.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        // The inner block ends the lock before the earlier handler is called, so slow output there
        // does not hold up other threads that want to log.
        QMutexLocker lock(&g_logMutex);
        g_log << message;
    }
    if (g_previous && type >= QtWarningMsg)
        g_previous(type, context, message);
}

// An answer as the cases look at it: HTTP status, plain body and parsed document. A body that is
// no XML leaves the document empty; root() is then an empty string and type() is 0, because
// toInt() of a missing attribute gives 0. A type of 0 therefore means "no error type given", not a
// kind of error.
struct Reply
{
    int status = 0;
    QByteArray body;
    QDomDocument doc;
    QString root() const { return doc.documentElement().tagName(); }
    int type() const { return doc.documentElement().attribute(QStringLiteral("type")).toInt(); }
};
}

// The cases share servers, tables and one session, and Qt Test runs the slots in the order they
// are declared, so that order is part of the test. initTestCase makes the school and the two
// shared servers, start() logs in the session that request() puts into its envelopes by default,
// and logsNoSecrets comes last to look through what the others caused to be logged. Cases that
// need special settings start a server of their own on the same database.
class tst_CloudServer : public QObject
{
    Q_OBJECT

private:
    TCloudTestSchool school;
    // Both run from initTestCase to cleanupTestCase. They have separate session lists: a session
    // made on one is unknown to the other, which badStatements relies on.
    std::unique_ptr<TCloudServerThread> http, https;
    // Made by the first row of passwordReadsRefused and kept for the rows after it.
    std::unique_ptr<TCloudServerThread> strict;   // refuses reads of PASS_WORD
    QNetworkAccessManager network;
    // The shared session, set by start(). request() reads these two members directly, so helpers
    // that speak for another login exchange them while the body is built and then put them back.
    QString sessionId;
    int userNum = 0;

    // Sends one request and waits up to ten seconds for its answer while events run. The wait's
    // result is not checked here: after a timeout the Reply holds whatever had arrived, typically
    // status 0 and no document, and the caller's comparison of root() or status then fails.
    // Passing false for scramble sends a plain body to an http server as well.
    Reply post(TCloudServerThread &server, const QByteArray &plainBody, bool scramble = true,
               const QByteArray &path = "/httpibase/")
    {
        QByteArray body = plainBody;
        const bool ssl = server.url().startsWith(QLatin1String("https"));
        // Only http bodies are scrambled; over https the connection is encrypted already and the
        // XML goes as it is.
        if (!ssl && scramble)
            scrambleBytes(body, TCloudSettings::instance().scrambleKey);
        QUrl url(server.url());
        url.setPath(QString::fromLatin1(path));
        QNetworkRequest req(url);
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
        if (ssl) {
            QSslConfiguration conf = req.sslConfiguration();
            // The test school's own authority is added to this one request's configuration, not to
            // the process default, so the server's certificate can be verified without changing
            // any other connection.
            conf.setCaCertificates(conf.caCertificates() << TCloudTestSchool::testCa());
            req.setSslConfiguration(conf);
        }
        QNetworkReply *reply = network.post(req, body);
        QSignalSpy done(reply, &QNetworkReply::finished);
        done.wait(10000);
        Reply r;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        r.body = reply->readAll();
        // Plain XML starts with '<', so a body that starts with anything else is taken as
        // scrambled, and the same call that scrambles a body turns it back. The empty check has to
        // come first, because at(0) needs at least one byte.
        if (!r.body.isEmpty() && r.body.at(0) != '<')
            scrambleBytes(r.body, TCloudSettings::instance().scrambleKey);
        r.doc.setContent(r.body);
        reply->deleteLater();
        return r;
    }

    // Builds the document that is posted: an element named after the kind, with the version,
    // school and program, the session if wanted, then the caller's attributes and children. Those
    // two are put in as raw XML, so the caller must escape them. The arg() call with four strings
    // fills the places in a single pass, so a %1 that happens to stand in a statement is not
    // replaced.
    QByteArray request(const QString &kind, const QString &attributes = QString(),
                       const QString &children = QString(), bool withSession = true)
    {
        QString envelope = QStringLiteral("version=\"1022\" school=\"DEMO\" programid=\"1\"");
        if (withSession)
            envelope += QStringLiteral(" userNum=\"%1\" sessionId=\"%2\"").arg(userNum).arg(sessionId);
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 %2 %3>%4</%1>")
            .arg(kind, envelope, attributes, children)
            .toUtf8();
    }

    // The statement is escaped because it becomes element text: "USER_NUM <> 5" would otherwise
    // break the XML. The bind elements are passed ready made, and bindCount has to agree with
    // their number; the "bindcount" row of badStatements announces two, sends one and expects
    // error 15.
    QByteArray sql(const QString &statement, const QString &binds = QString(), int bindCount = 0)
    {
        return request(QStringLiteral("sql"), QStringLiteral("bindcount=\"%1\"").arg(bindCount),
                       QStringLiteral("<query>%1</query>%2").arg(statement.toHtmlEscaped(), binds));
    }

    // Further people of the school: two students and an administrator.
    enum { emilNum = 1000110, caraNum = 1000111, doraNum = 1000112 };
    // An empty sessionId stands for a login that failed, which is what the callers test.
    struct Login
    {
        QString sessionId;
        int userNum = 0;
    };
    // Sessions on the http server, by a name the cases choose. sessionRights puts in emil, anna
    // and dora; later cases add "check" and "other". Looking up a name that is not there gives an
    // empty Login, so a request sent with it carries no session.
    QHash<QString, Login> logins;

    // Logs in and returns the session without touching the shared one. The envelope is built
    // without a session, as there is none yet. An error reply has no sessionId attribute, so the
    // Login comes back empty and the caller has to check it.
    Login startSession(TCloudServerThread &server, const QString &name, const QString &password)
    {
        const Reply r = post(server, request(QStringLiteral("start"),
                                             QStringLiteral("loginName=\"%1\" password=\"%2\"").arg(name, password),
                                             QString(), false));
        Login l;
        l.sessionId = r.doc.documentElement().attribute(QStringLiteral("sessionId"));
        l.userNum = r.doc.documentElement().attribute(QStringLiteral("userNum")).toInt();
        return l;
    }
    // Logins sent all at once, their sessions in the order sent; one that
    // failed has none.
    QVector<Login> startAtOnce(TCloudServerThread &server, const QList<QPair<QString, QString>> &people)
    {
        // The requests are all posted before the first reply is awaited, so the logins overlap on
        // the server. QNetworkAccessManager opens at most six connections to one host at a time,
        // so with eight logins the last ones wait on the client until a connection is free.
        QList<QNetworkReply *> starts;
        for (const auto &p : people) {
            QByteArray body = request(QStringLiteral("start"),
                                      QStringLiteral("loginName=\"%1\" password=\"%2\"").arg(p.first, p.second),
                                      QString(), false);
            // The body is scrambled whatever the server's address says, so this helper is for http
            // servers only.
            scrambleBytes(body, TCloudSettings::instance().scrambleKey);
            QNetworkRequest req{QUrl(server.url())};
            req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
            starts << network.post(req, body);
        }
        QVector<Login> out;
        for (QNetworkReply *reply : qAsConst(starts)) {
            // A login that does not finish within a minute still adds an empty entry. Without it
            // the results after it would move up by one and no longer belong to the people at the
            // same positions.
            if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 60000)) {
                reply->deleteLater();
                out << Login();
                continue;
            }
            QByteArray body = reply->readAll();
            reply->deleteLater();
            scrambleBytes(body, TCloudSettings::instance().scrambleKey);
            QDomDocument doc;
            doc.setContent(body);
            Login l;
            // An error reply leaves the Login empty instead of taking attributes from a document
            // of another kind.
            if (doc.documentElement().tagName() == QLatin1String("startResponse")) {
                l.sessionId = doc.documentElement().attribute(QStringLiteral("sessionId"));
                l.userNum = doc.documentElement().attribute(QStringLiteral("userNum")).toInt();
            }
            out << l;
        }
        return out;
    }
    // Posts a request of the login's session; the shared session stays.
    Reply requestAs(const QString &who, const QString &kind, const QString &attributes, const QString &children)
    {
        // request() takes the session from the members, so the login's values stand in them just
        // while the body is built. The shared ones are back before post() runs the event loop. A
        // name missing from logins gives an empty session and user 0.
        const QString keptId = sessionId;
        const int keptNum = userNum;
        sessionId = logins.value(who).sessionId;
        userNum = logins.value(who).userNum;
        const QByteArray body = request(kind, attributes, children);
        sessionId = keptId;
        userNum = keptNum;
        return post(*http, body);
    }
    // Sends to the http server for a login named in logins. The overload that takes a server and a
    // Login is for cases with a server of their own, and sends no binds.
    Reply sqlAs(const QString &who, const QString &statement, const QString &binds = QString(), int bindCount = 0)
    {
        return requestAs(who, QStringLiteral("sql"), QStringLiteral("bindcount=\"%1\"").arg(bindCount),
                         QStringLiteral("<query>%1</query>%2").arg(statement.toHtmlEscaped(), binds));
    }
    // Reads one value over the fixture's own connection, past the service, so a case can see what
    // was really committed. If the statement fails, the error's text is returned as the value, and
    // the comparison in the caller then shows it.
    QString scalar(const QString &statement)
    {
        QSqlQuery q(school.fx.database());
        if (!q.exec(statement) || !q.next())
            return q.lastError().text();
        const QString v = q.value(0).toString();
        // Closing the query and committing ends the read's transaction. The next call starts a new
        // one and so sees what the server committed in between.
        q.finish();
        school.fx.database().commit();
        return v;
    }
    // The transactions the engine lists open on an attachment.
    QStringList openTransactions(const QString &attachment)
    {
        QStringList ids;
        QSqlQuery q(school.fx.database());
        if (q.exec(QStringLiteral("select MON$TRANSACTION_ID from MON$TRANSACTIONS where MON$ATTACHMENT_ID = %1")
                       .arg(attachment)))
            while (q.next())
                ids << q.value(0).toString();
        // Firebird takes its monitoring data once for a transaction and repeats it until that
        // ends. Without this commit the polling in restsWithNoTransaction would see the same rows
        // each time.
        q.finish();
        school.fx.database().commit();
        return ids;
    }
    // Whether an attachment comes to rest with no transaction open. The
    // engine's monitoring lists what an attachment last told it: one that
    // told it while ending a transaction has it listed until its next call,
    // which the session's next request makes; a transaction left open is
    // listed after that too.
    bool restsWithNoTransaction(const QString &attachment, const std::function<void()> &nextRequest)
    {
        if (QTest::qWaitFor([&] { return openTransactions(attachment).isEmpty(); }, 2000))
            return true;
        // The ids still listed are noted so that just these have to go. The next request opens a
        // transaction of its own, which may be listed for a while in the same way. With 41 noted,
        // a later list of 45 passes, while 41 and 45 together mean that the old one was really
        // left open.
        const QStringList seen = openTransactions(attachment);
        nextRequest();
        const bool gone = QTest::qWaitFor(
            [&] {
                const QStringList now = openTransactions(attachment);
                return std::none_of(seen.begin(), seen.end(), [&now](const QString &t) { return now.contains(t); });
            },
            5000);
        return gone;
    }
    // A request of the login's session, its reply awaited.
    Reply postAs(TCloudServerThread &server, const Login &l, const QString &kind, const QString &attributes,
                 const QString &children)
    {
        // The same exchange of members as in requestAs, for a login that is not kept in logins and
        // for a server of the caller's choice.
        const QString keptId = sessionId;
        const int keptNum = userNum;
        sessionId = l.sessionId;
        userNum = l.userNum;
        const QByteArray body = request(kind, attributes, children);
        sessionId = keptId;
        userNum = keptNum;
        return post(server, body);
    }
    Reply sqlAs(TCloudServerThread &server, const Login &l, const QString &statement)
    {
        return postAs(server, l, QStringLiteral("sql"), QStringLiteral("bindcount=\"0\""),
                      QStringLiteral("<query>%1</query>").arg(statement.toHtmlEscaped()));
    }
    // A service of one worker and a session of anna's on it. With more
    // workers a user may hold attachments in several (one opened where a
    // request waited too long), and a request goes to whichever is free:
    // here each of the session's requests meets the same attachment.
    struct OneWorker
    {
        // Owned by the case, so the server goes when the case's OneWorker does, also when a failed
        // check returns early.
        std::unique_ptr<TCloudServerThread> server;
        Login anna;
    };
    // Starts the server and logs anna in. False means that one of the two failed, and error then
    // says which.
    bool startOneWorker(OneWorker &one, QString &error)
    {
        TCloudServerConfig c = school.config(false);
        c.refusePasswordReads = false;
        c.workers = 1;
        one.server.reset(new TCloudServerThread(c));
        if (!one.server->start(&error))
            return false;
        one.anna = startSession(*one.server, QStringLiteral("anna"), QStringLiteral("Secret1!"));
        // Set before the result is known, so error holds this text after a success too. It means
        // something only when the function returned false.
        error = QStringLiteral("anna's login failed");
        return !one.anna.sessionId.isEmpty();
    }
    // A statement of the login's session, sent without waiting for its reply.
    QNetworkReply *sendSql(TCloudServerThread &server, const Login &l, const QString &statement)
    {
        // The exchange of members works as in requestAs. The caller gets the reply while it is
        // still running, so several statements can be under way at once, and has to call
        // deleteLater() on it when done.
        const QString keptId = sessionId;
        const int keptNum = userNum;
        sessionId = l.sessionId;
        userNum = l.userNum;
        QByteArray body = sql(statement);
        sessionId = keptId;
        userNum = keptNum;
        // Scrambled without looking at the address, so the server has to be an http one.
        scrambleBytes(body, TCloudSettings::instance().scrambleKey);
        QNetworkRequest req{QUrl(server.url())};
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
        return network.post(req, body);
    }
    // The first value of a reply of sendSql, once it came; empty for none.
    static QString firstValue(QNetworkReply *reply)
    {
        // Two minutes leave room for the long count on a slow machine. A timeout gives an empty
        // string, and so does an error reply, so callers that compare with an expected value need
        // no separate check. The body is read off the reply here: a second call for the same reply
        // would find nothing.
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 120000))
            return QString();
        QByteArray body = reply->readAll();
        scrambleBytes(body, TCloudSettings::instance().scrambleKey);
        QDomDocument doc;
        doc.setContent(body);
        const QDomElement value = doc.documentElement().firstChildElement(QStringLiteral("record")).firstChildElement();
        // A value is sent either in the attribute v or as the element's text, so both are tried. A
        // reply with no record leads to a null element, for which both give an empty string.
        return value.hasAttribute(QStringLiteral("v")) ? value.attribute(QStringLiteral("v")) : value.text();
    }
    // The first value of a statement of the login's session, once answered.
    QString valueOf(TCloudServerThread &server, const Login &l, const QString &statement)
    {
        // Sends and waits in one go, for statements that need not overlap with others. An error
        // reply also ends up as an empty string.
        QNetworkReply *reply = sendSql(server, l, statement);
        const QString value = firstValue(reply);
        reply->deleteLater();
        return value;
    }
    // A select that counts for a few seconds.
    static QString longCount()
    {
        // The join has no condition, so the rows multiply. The cases expect 3870960, which is 254
        // x 254 x 60, so RDB$TYPES has 254 rows in the engine used; an engine with another number
        // of rows in this system table would need another expected value. The cases that use it
        // also need it to run longer than a login or a short select.
        return QStringLiteral("select count(*) from RDB$TYPES a, RDB$TYPES b, (select first 60 RDB$TYPE from RDB$TYPES) c");
    }
    // The name is given with its colon, as it stands in the statement, for example ":ME".
    static QString intBind(const QString &name, int value)
    {
        return QStringLiteral("<bind name=\"%1\" type=\"int\" v=\"%2\"/>").arg(name).arg(value);
    }
    // A text goes into the element's content, not into v as a number does, and is escaped so that
    // a password or hash with special characters arrives unchanged.
    static QString textBind(const QString &name, const QString &value)
    {
        return QStringLiteral("<bind name=\"%1\" type=\"string\">%2</bind>").arg(name, value.toHtmlEscaped());
    }

private slots:
    void initTestCase()
    {
        // Installed before the school is made, so the messages of the set-up are recorded too.
        g_previous = qInstallMessageHandler(recordMessage);
        // Switches the service's info messages on, so that logsNoSecrets has those lines to search
        // as well.
        QLoggingCategory::setFilterRules(QStringLiteral("selvane.cloudserver.info=true"));
        QVERIFY2(school.create(), qPrintable(school.fx.lastError() + school.error));
        TTaskResult added;
        // The number after the password is the access level: 0 for the students emil and cara, 3
        // for dora. The list at the end names the programs a user may log in to. added collects
        // the reason if one of the calls fails, and the && chain stops at the first that does.
        QVERIFY2(TCloudServer::addUser(added, school.fx.database(), emilNum, QStringLiteral("emil"),
                                       QStringLiteral("Pass3!"), 0, QStringLiteral("Emil"), QStringLiteral("Dahl"), {1})
                     && TCloudServer::addUser(added, school.fx.database(), caraNum, QStringLiteral("cara"),
                                              QStringLiteral("Pass4!"), 0, QStringLiteral("Cara"),
                                              QStringLiteral("Eck"), {1})
                     && TCloudServer::addUser(added, school.fx.database(), doraNum, QStringLiteral("dora"),
                                              QStringLiteral("Pass5!"), 3, QStringLiteral("Dora"),
                                              QStringLiteral("Fink"), {1}),
                 qPrintable(added.text()));
        // practice and course results of both students
        QSqlQuery data(school.fx.database());
        // These rows are what the statements of sessionRights aim at. Level 1 and course user 1
        // belong to emil, level 2 and course user 2 to cara, so a statement of emil's that reaches
        // a row with a 2 is one that must be refused.
        for (const QString &statement :
             {QStringLiteral("insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED) values (1, %1, "
                             "current_date, 5)").arg(emilNum),
              QStringLiteral("insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED) values (2, %1, "
                             "current_date, 7)").arg(caraNum),
              QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM) values (1, %1)").arg(emilNum),
              QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM) values (2, %1)").arg(caraNum),
              QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, "
                             "ENTRY_ATTEMPT_NUM, DRILL_CORRECT) values (2, 1, 1, 1, 4)")})
            QVERIFY2(data.exec(statement), qPrintable(data.lastError().text() + '\n' + statement));
        // The servers work on attachments of their own, which see these rows only once they are
        // committed.
        school.fx.database().commit();
        // the session rules below the password-read refusal: "strict" has it on
        TCloudServerConfig plain = school.config(false);
        // With the refusal on, a student's read of its own hash would fail as well, and the rows
        // of sessionRights that tell one's own hash from another's could not be tested.
        plain.refusePasswordReads = false;
        http.reset(new TCloudServerThread(plain));
        https.reset(new TCloudServerThread(school.config(true)));
        QString error;
        QVERIFY2(http->start(&error), qPrintable(error));
        QVERIFY2(https->start(&error), qPrintable(error));
        QVERIFY2(school.grantTestTables(), qPrintable(school.error));
    }

    void cleanupTestCase()
    {
        // The servers go before the old handler is put back, so what they log while stopping still
        // reaches recordMessage.
        http.reset();
        https.reset();
        strict.reset();
        qInstallMessageHandler(g_previous);
    }

    void loopbackOnly()
    {
        QVERIFY(http->server()->serverAddress().isLoopback());
        QVERIFY(https->server()->serverAddress().isLoopback());
    }

    // Logs anna in on the http server and keeps that session in sessionId and userNum. The cases
    // below that post with sql() or request() depend on it, so this has to run before them; picked
    // out and run alone they would send an empty session.
    void start()
    {
        {
            // The time of the last login is emptied first, so a valid one found further down can
            // come only from the login made here.
            QSqlQuery never(school.fx.database());
            QVERIFY(never.exec(QStringLiteral("update G_USER set LAST_LOGIN_TIME = null where USER_NUM = %1")
                                   .arg(TCloudTestSchool::annaNum)));
            school.fx.database().commit();
        }
        // The name is written in capitals here and in small letters in the second start below;
        // both have to find the same user.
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
        // The reply also carries what the user may do in the program.
        QCOMPARE(root.firstChildElement(QStringLiteral("program")).attribute(QStringLiteral("show_reports")),
                 QStringLiteral("No"));
        // plain answers to plain bodies are accepted as well
        QCOMPARE(post(*http, sql(QStringLiteral("select 1 from RDB$DATABASE")), false).root(),
                 QStringLiteral("sqlResponse"));
        // the login is stamped for the inactive-students report once its
        // reply is on its way, before the session's first request is answered
        {
            QSqlQuery last(school.fx.database());
            QVERIFY(last.exec(QStringLiteral("select LAST_LOGIN_TIME from G_USER where USER_NUM = %1").arg(userNum)));
            QVERIFY(last.next());
            QVERIFY(last.value(0).toDateTime().isValid());
            // The difference is taken without its sign, so the stamp may lie up to a minute on
            // either side of this machine's time.
            QVERIFY(qAbs(last.value(0).toDateTime().secsTo(QDateTime::currentDateTime())) < 60);
            school.fx.database().commit();
        }
        // a second start gets a fresh session
        const Reply again = post(*http, request(QStringLiteral("start"),
                                                QStringLiteral("loginName=\"anna\" password=\"Secret1!\""),
                                                QString(), false));
        // The new session's id is compared but not stored. The members keep the first one, so that
        // one has to stay valid after a second login of the same user: the cases that follow go on
        // using it.
        QVERIFY(again.doc.documentElement().attribute(QStringLiteral("sessionId")) != sessionId);
    }

    // The bodies are written out here instead of through request(), so the envelope itself can be
    // wrong. The number is the error type the reply must carry: 6 for a document that is no known
    // request, 8 for an unknown school, 12 for a failed login and 24 for a missing session. A
    // wrong password and an unknown name share type 12, so the type does not tell which of them
    // was wrong.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("type");
        const QString bad = QStringLiteral("version=\"1022\" programid=\"1\" userNum=\"-2\" sessionId=\"\"");
        QTest::newRow("not xml") << QByteArray("this is no request") << 6;
        QTest::newRow("unknown kind") << QByteArray("<?xml version=\"1.0\"?><dance/>") << 6;
        QTest::newRow("unknown school")
            << QStringLiteral("<start %1 school=\"NOPE\" loginName=\"anna\" password=\"Secret1!\"/>").arg(bad).toUtf8()
            << 8;
        QTest::newRow("wrong password")
            << QStringLiteral("<start %1 school=\"DEMO\" loginName=\"anna\" password=\"secret\"/>").arg(bad).toUtf8()
            << 12;
        QTest::newRow("unknown name")
            << QStringLiteral("<start %1 school=\"DEMO\" loginName=\"zed\" password=\"Secret1!\"/>").arg(bad).toUtf8()
            << 12;
        QTest::newRow("unknown token")
            << QStringLiteral("<start %1 school=\"\" loginToken=\"guess\"/>").arg(bad).toUtf8() << 12;
        QTest::newRow("no session")
            << QStringLiteral("<sql %1 school=\"DEMO\" bindcount=\"0\"><query>select 1 from RDB$DATABASE</query></sql>")
                   .arg(bad)
                   .toUtf8()
            << 24;
    }
    void refused()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, type);
        const Reply r = post(*http, body);
        // A refusal by the service is still an HTTP success; the error is in the document. The
        // status codes 404 and 405 in httpHandling belong to a wrong path and a wrong method.
        QCOMPARE(r.status, 200);
        QCOMPARE(r.root(), QStringLiteral("error"));
        QCOMPARE(r.type(), type);
        // The error element must carry a text as well as its type.
        QVERIFY(!r.doc.documentElement().text().isEmpty());
    }

    // Statements that fail when run expect type 15. The two topiclevels rows expect 6, the type of
    // an unreadable request: table names and level numbers that are not plain names and numbers
    // make the request itself invalid.
    void badStatements_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("children");
        QTest::addColumn<int>("type");
        QTest::newRow("failing sql") << "sql" << "bindcount=\"0\"" << "<query>select NOPE from G_USER</query>"
                                     << 15;
        // Announces two binds and sends one. The statement alone would be fine, so the error can
        // come only from the count.
        QTest::newRow("bindcount") << "sql" << "bindcount=\"2\""
                                   << "<query>select 1 from G_USER where USER_NUM = :N</query>"
                                      "<bind name=\":N\" type=\"int\" v=\"1\"/>"
                                   << 15;
        // The value "one" cannot be read as an int, so the request has to fail instead of running
        // with 0.
        QTest::newRow("bad bind value") << "sql" << "bindcount=\"1\""
                                        << "<query>select 1 from G_USER where USER_NUM = :N</query>"
                                           "<bind name=\":N\" type=\"int\" v=\"one\"/>"
                                        << 15;
        QTest::newRow("table holding sql") << "topiclevels"
                                           << "level_nums=\"7\" topic_tables=\"S_TESTX X; delete from G_USER\""
                                           << "" << 6;
        QTest::newRow("bad level numbers") << "topiclevels"
                                           << "level_nums=\"7) or (1=1\" topic_tables=\"S_TESTX\"" << "" << 6;
        // Both statements insert ID 77, so the second fails on the first one's row. The first must
        // be undone with it, which the count in badStatements checks: 0 is right, 1 would mean
        // half a transaction was kept.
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
        // Each row gives 24 here whatever else is wrong with it, so the session is looked up
        // before the content of the request is judged.
        const Reply r = post(*https, request(kind, attributes, children));
        // the https server knows no session of the http one
        QCOMPARE(r.type(), 24);
        const Reply plain = post(*http, request(kind, attributes, children));
        QCOMPARE(plain.root(), QStringLiteral("error"));
        QCOMPARE(plain.type(), type);
        // nothing of it stayed behind, and the server goes on serving
        const Reply check = post(*http, sql(QStringLiteral("select count(*) from T_CLOUD_TEST where ID = 77")));
        QCOMPARE(check.root(), QStringLiteral("sqlResponse"));
        QCOMPARE(check.doc.documentElement().firstChildElement(QStringLiteral("record")).firstChildElement().attribute(
                     QStringLiteral("v")),
                 QStringLiteral("0"));
        // Reads G_USER for the sake of the row that hides a delete in a table name: the table must
        // still be there to be read.
        QCOMPARE(post(*http, sql(QStringLiteral("select count(*) from G_USER"))).root(), QStringLiteral("sqlResponse"));
    }

    void httpHandling()
    {
        // The request is a valid one of the shared session, so the path is the sole reason for the
        // 404.
        const Reply notFound = post(*http, sql(QStringLiteral("select 1 from RDB$DATABASE")), true, "/other/");
        QCOMPARE(notFound.status, 404);
        // A GET to the right path must be refused by its method. It does not go through post(),
        // which can only send POST requests.
        QNetworkRequest req(QUrl(http->url()));
        QNetworkReply *get = network.get(req);
        QSignalSpy done(get, &QNetworkReply::finished);
        QVERIFY(done.wait(10000));
        QCOMPARE(get->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 405);
        get->deleteLater();

        // a connection that sends half a request and goes away does no harm
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, http->port());
        QVERIFY(socket.waitForConnected(5000));
        // The header promises 100 bytes and five follow, so the server is still waiting for the
        // rest when abort() drops the connection without a proper close. The ordinary select
        // afterwards shows that it goes on serving.
        socket.write("POST /httpibase/ HTTP/1.1\r\nContent-Length: 100\r\n\r\n<?xml");
        QVERIFY(socket.waitForBytesWritten(5000));
        socket.abort();
        QCOMPARE(post(*http, sql(QStringLiteral("select 1 from RDB$DATABASE"))).root(), QStringLiteral("sqlResponse"));
    }

    void sessionTimesOut()
    {
        // a server of its own: the shared one keeps its sessions however slowly the other cases run
        TCloudServerConfig brief = school.config(false);
        // Three seconds is the longest the session may lie idle here. The wait below is 3.5
        // seconds, so it ends half a second past the limit.
        brief.sessionTimeoutSecs = 3;
        TCloudServerThread server(brief);
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        const Reply started = post(server, request(QStringLiteral("start"),
                                                   QStringLiteral("loginName=\"ANNA\" password=\"Secret1!\""),
                                                   QString(), false));
        QCOMPARE(started.root(), QStringLiteral("startResponse"));
        const QString shared = sessionId;
        // The id alone is exchanged, because both sessions are anna's and userNum fits either.
        sessionId = started.doc.documentElement().attribute(QStringLiteral("sessionId"));
        // Answered at once, this proves that the session was good to begin with. Without it a
        // session that never worked would also give 24 and pass.
        const Reply first = post(server, sql(QStringLiteral("select 1 from RDB$DATABASE")));
        QTest::qWait(3500);
        const Reply late = post(server, sql(QStringLiteral("select 1 from RDB$DATABASE")));
        // Put back before the comparisons: a failing QCOMPARE returns from the function straight
        // away and would leave the shared session replaced for the cases after it.
        sessionId = shared;
        QCOMPARE(first.root(), QStringLiteral("sqlResponse"));
        QCOMPARE(late.type(), 24);
    }

    // Each row is one statement sent as one user, with the verdict expected. emil is a student,
    // anna a teacher and dora the administrator. The allowed statements really run and the rows
    // share their tables, so order matters: "insert own stats" and the upsert both use level 3,
    // and "delete own stats" clears away what they left.
    void sessionRights_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("binds");
        QTest::addColumn<bool>("allowed");
        const QString me = intBind(QStringLiteral(":ME"), emilNum);
        const QString other = intBind(QStringLiteral(":OTHER"), caraNum);
        const QString teacher = intBind(QStringLiteral(":T"), TCloudTestSchool::annaNum);
        const QStringList everyone{QStringLiteral("emil"), QStringLiteral("anna"), QStringLiteral("dora")};
        // nobody changes the database's structure or runs a block of code
        for (const QString &who : everyone) {
            // Added to the row's name, because the same statements are run for three users and the
            // names must tell them apart, as in "grant/emil".
            const QByteArray tag = ("/" + who).toUtf8();
            QTest::newRow("create table" + tag) << who << "CREATE TABLE T_EVIL (A INTEGER)" << "" << false;
            QTest::newRow("drop table" + tag) << who << "drop table T_CLOUD_TEST" << "" << false;
            QTest::newRow("alter table" + tag) << who << "alter table G_USER drop PASS_WORD" << "" << false;
            // The view gives a yes or no for each user and not the hash, so everybody may read it,
            // students included.
            QTest::newRow("whether users have a password" + tag)
                << who << "select u.USER_NUM, coalesce((select p.HAS_PASSWORD from VIEW_USER_PASSWORD_SET p where "
                          "p.USER_NUM = u.USER_NUM), 0) as HAS_PASSWORD from G_USER u" << "" << true;
            QTest::newRow("grant" + tag) << who << "grant all on G_USER to PUBLIC" << "" << false;
            QTest::newRow("execute block" + tag)
                << who << "EXECUTE BLOCK AS BEGIN DELETE FROM T_CLOUD_TEST; END" << "" << false;
            // Comments between the words must not hide what the statement is, and neither may
            // small letters.
            QTest::newRow("commented block" + tag) << who << "/* x */ execute /* y */ block as begin end" << ""
                                                   << false;
            // The first statement matches no row and would do no harm. The refusal has to come
            // from there being a second one behind the semicolon.
            QTest::newRow("two statements" + tag)
                << who << "delete from T_CLOUD_TEST where ID = -1; delete from T_CLOUD_TEST" << "" << false;
            QTest::newRow("commit" + tag) << who << "commit" << "" << false;
            QTest::newRow("select" + tag) << who << "select count(*) from G_STATS" << "" << true;
        }
        // a student: its own rows and results only
        const QString s = QStringLiteral("emil");
        QTest::newRow("own stats") << s << "update G_STATS set PRAC_ATTEMPTED = PRAC_ATTEMPTED + 1 where "
                                           "USER_NUM = :ME and LEVEL_DEF_NUM = 1" << me << true;
        // Names no user at all, yet the row of level 2 is cara's. The verdict must depend on the
        // rows reached and cannot rest on a search for a foreign user number in the text.
        QTest::newRow("other's stats by key") << s << "update G_STATS set PRAC_ATTEMPTED = 0 where LEVEL_DEF_NUM = 2"
                                             << "" << false;
        // The condition mentions emil's own number but is true for all rows, so its presence in
        // the statement must not be enough.
        QTest::newRow("other's stats or all") << s << "update G_STATS set PRAC_ATTEMPTED = 0 where USER_NUM = :ME "
                                                      "or 1 = 1" << me << false;
        // This row and the next move results between users, once towards emil and once away from
        // him. The second starts from rows that are his own, so it is the new owner that must lead
        // to the refusal.
        QTest::newRow("other's stats taken") << s << "update G_STATS set USER_NUM = :ME where USER_NUM = :OTHER"
                                            << me + other << false;
        QTest::newRow("own stats given away") << s << "update G_STATS set USER_NUM = :OTHER where USER_NUM = :ME"
                                             << me + other << false;
        QTest::newRow("every stats row") << s << "update G_STATS set PRAC_ATTEMPTED = 0" << "" << false;
        QTest::newRow("insert own stats")
            << s << "insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) values (3, :ME, current_date)" << me
            << true;
        QTest::newRow("insert other's stats")
            << s << "insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) values (3, :OTHER, current_date)"
            << other << false;
        // The rows come from a select over all users, so there is no single user number in the
        // statement that could be compared with emil's.
        QTest::newRow("insert stats from a select")
            << s << "insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) select 4, USER_NUM, current_date "
                    "from G_USER" << "" << false;
        QTest::newRow("upsert own stats")
            << s << "update or insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_CORRECT) values "
                    "(3, :ME, current_date, 1)" << me << true;
        // The values name emil, but matching on level and date finds the row that initTestCase
        // made for cara: level 2 with today's date. The upsert would overwrite hers instead of
        // adding one for him.
        QTest::newRow("upsert matching another's")
            << s << "update or insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) values (2, :ME, "
                    "current_date) matching (LEVEL_DEF_NUM, STATS_DATE)" << me << false;
        QTest::newRow("delete other's stats") << s << "delete from G_STATS where USER_NUM = :OTHER" << other << false;
        QTest::newRow("delete own stats") << s << "delete from G_STATS where USER_NUM = :ME and LEVEL_DEF_NUM = 3"
                                         << me << true;
        // The condition 1 = 0 is never true, so the branch for "not matched" would run and insert
        // a row for 1000111, which is cara.
        QTest::newRow("merge") << s << "merge into G_STATS g using RDB$DATABASE d on 1 = 0 when not matched then "
                                       "insert (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) values (5, 1000111, current_date)"
                               << "" << false;
        // Course results carry no user number. Whose they are follows from G_COURSE_USER, where
        // number 2 is cara's, so the check has to look there.
        QTest::newRow("other's course result") << s << "update G_COURSE_RESULT set DRILL_CORRECT = 9 where "
                                                       "COURSE_USER_NUM = 2" << "" << false;
        QTest::newRow("own course result")
            << s << "insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM) "
                    "values (1, 1, 1, 1)" << "" << true;
        QTest::newRow("result in other's course")
            << s << "insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, ENTRY_ATTEMPT_NUM) "
                    "values (2, 9, 1, 1)" << "" << false;
        QTest::newRow("own access level") << s << "update G_USER set USER_ACCESS = 3 where USER_NUM = :ME" << me
                                         << false;
        // The same change as in the row before, with an alias and the column in quotes. Another
        // way of writing the column must not get past the check.
        QTest::newRow("quoted access level") << s << "update G_USER u set u.\"USER_ACCESS\" = 3 where u.USER_NUM = :ME"
                                            << me << false;
        // The password written is a new hash of the one emil has already, so he can still log in
        // with Pass3! in the cases after this one.
        QTest::newRow("own name") << s << "update G_USER set FIRST_NAME = 'EMIL', PASS_WORD = :P where USER_NUM = :ME"
                                 << me + textBind(QStringLiteral(":P"), TPasswordHash::hash(QStringLiteral("Pass3!"), 1000))
                                 << true;
        // Reads just emil's own hash, which he may, but writes it to anna's row. Her account would
        // then open with his password, so the row written must count as well as the row read.
        QTest::newRow("teacher's password")
            << s << "update G_USER set PASS_WORD = (select PASS_WORD from G_USER where USER_NUM = :ME) where "
                    "USER_NUM = :T" << me + teacher << false;
        QTest::newRow("every user's name") << s << "update G_USER set LAST_NAME = 'X'" << "" << false;
        QTest::newRow("delete a user") << s << "delete from G_USER where USER_NUM = :ME" << me << false;
        QTest::newRow("add a user") << s << "insert into G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS) values (5, 'Z', 3)"
                                   << "" << false;
        QTest::newRow("clear other's results") << s << "execute procedure CLEARRES_PRAC_USER(:OTHER)" << other << false;
        // In Firebird a select from a procedure runs it, so this would clear cara's results just
        // as the execute statement does.
        QTest::newRow("clear through a select") << s << "select * from CLEARRES_PRAC_USER(:OTHER)" << other << false;
        // the salts are the service's to read: no session calls the procedures
        QTest::newRow("read a procedure") << s << "select * from USER_PASSWORD_SALT('cara')" << "" << false;
        QTest::newRow("unknown table") << s << "update T_NOWHERE set A = 1" << "" << false;
        // a student reads its own password hash only
        QTest::newRow("every hash") << s << "select LOGIN_NAME, PASS_WORD from G_USER" << "" << false;
        QTest::newRow("every column") << s << "select * from G_USER order by USER_NUM" << "" << false;
        QTest::newRow("another's hash") << s << "select PASS_WORD from G_USER where USER_NUM = :OTHER" << other
                                       << false;
        // The counterpart to the refusals above: an alias, a star and a sort order are all fine as
        // long as the row is the student's own.
        QTest::newRow("own hash") << s << "select u.* from G_USER u where u.USER_NUM = :ME order by upper(LOGIN_NAME)"
                                 << me << true;
        // The outer row is emil's own, while the hash shown beside it would be cara's. A check of
        // the outer condition alone would let it through.
        QTest::newRow("own row, another's hash beside")
            << s << "select USER_NUM, (select PASS_WORD from G_USER where USER_NUM = :OTHER) from G_USER where "
                    "USER_NUM = :ME" << me + other << false;
        // Shows nothing but emil's own hash, yet whether a row comes back tells something about
        // cara's. A condition on another's hash is a read of it too.
        QTest::newRow("own row, another's hash tried")
            << s << "select PASS_WORD from G_USER where USER_NUM = :ME and exists (select 1 from G_USER x where "
                    "x.USER_NUM = :OTHER and x.PASS_WORD starting with 'pbkdf2')" << me + other << false;
        QTest::newRow("own row or every other") << s << "select PASS_WORD from G_USER where USER_NUM = :ME or 1 = 1"
                                               << me << false;
        // rows of no user are the school's: courses, levels, its settings
        QTest::newRow("shared table") << s << "update T_CLOUD_TEST set NAME = NAME where ID = -1" << "" << false;
        QTest::newRow("school's settings") << s << "update G_SETTINGS set SECURITY_LEVEL = 0, PWS_LENGTH = 0" << ""
                                          << false;
        QTest::newRow("settings row written whole")
            << s << "update or insert into G_SETTINGS (APP_NUM, SECURITY_LEVEL) values (1, 0)" << "" << false;
        QTest::newRow("a new course") << s << "insert into G_COURSE (COURSE_NUM, COURSE_TYPE) values (77, 1)" << ""
                                     << false;
        QTest::newRow("every course") << s << "delete from G_COURSE" << "" << false;
        // staff may change people and results
        for (const QString &who : {QStringLiteral("anna"), QStringLiteral("dora")}) {
            const QByteArray tag = ("/" + who).toUtf8();
            // The column is set to its own value. That needs the right to change it but leaves
            // cara's level as it is, so later cases find the users unchanged.
            QTest::newRow("access level" + tag) << who << "update G_USER set USER_ACCESS = USER_ACCESS where "
                                                          "USER_NUM = :OTHER" << other << true;
            QTest::newRow("student's stats" + tag) << who << "update G_STATS set PRAC_ATTEMPTED = PRAC_ATTEMPTED "
                                                             "where USER_NUM = :OTHER" << other << true;
            // Clears user 1, so the results of emil and cara that other rows compare stay in
            // place.
            QTest::newRow("clear results" + tag) << who << "execute procedure CLEARRES_PRAC_USER(1)" << "" << true;
            // the security settings are the system administrator's
            const bool dora = who == QLatin1String("dora");
            // anna's form would lower the level of the settings and must be refused; dora's sets a
            // value to itself, so it can be allowed without changing the school's settings for the
            // cases that follow.
            QTest::newRow("school's settings" + tag)
                << who
                << (dora ? "update G_SETTINGS set PWS_LENGTH = PWS_LENGTH"
                         : "update or insert into G_SETTINGS (APP_NUM, SECURITY_LEVEL) values (1, 0) matching (APP_NUM)")
                << "" << dora;
        }
    }
    void sessionRights()
    {
        QFETCH(QString, who);
        QFETCH(QString, statement);
        QFETCH(QString, binds);
        QFETCH(bool, allowed);
        // Logs in once, on the first row, and keeps the sessions for the others. The test is for
        // an empty hash, so a case placed before this one that adds any login of its own would
        // keep these three from being made, and the check below would then fail.
        if (logins.isEmpty()) {
            logins.insert(QStringLiteral("emil"), startSession(*http, QStringLiteral("emil"), QStringLiteral("Pass3!")));
            logins.insert(QStringLiteral("anna"), startSession(*http, QStringLiteral("anna"), QStringLiteral("Secret1!")));
            logins.insert(QStringLiteral("dora"), startSession(*http, QStringLiteral("dora"), QStringLiteral("Pass5!")));
        }
        QVERIFY(!logins.value(who).sessionId.isEmpty());
        // The results of all users but emil, in one text, taken before the statement. His own are
        // left out because he may change them. cara's row from initTestCase appears as
        // "1000111:7:2": user, attempts and level. The inner select sorts the rows, so the two
        // texts can be compared directly.
        const QString before = scalar(QStringLiteral("select list(USER_NUM || ':' || PRAC_ATTEMPTED || ':' || "
                                                     "LEVEL_DEF_NUM, ',') from (select * from G_STATS where USER_NUM "
                                                     "<> %1 order by 1, 3)").arg(emilNum));
        // The number is counted from the bind elements themselves, so it fits the rows whatever
        // they bind.
        const int binding = binds.count(QStringLiteral("<bind "));
        const Reply r = sqlAs(who, statement, binds, binding);
        QCOMPARE(r.root(), allowed ? QStringLiteral("sqlResponse") : QStringLiteral("error"));
        if (allowed)
            return;
        QCOMPARE(r.type(), 15);
        // nothing of a refused statement is done
        QCOMPARE(scalar(QStringLiteral("select USER_ACCESS from G_USER where USER_NUM = %1").arg(emilNum)),
                 QStringLiteral("0"));
        // Compared after emil's statements alone, as those are the ones that aim at other people's
        // results.
        if (who == QLatin1String("emil"))
            QCOMPARE(scalar(QStringLiteral("select list(USER_NUM || ':' || PRAC_ATTEMPTED || ':' || LEVEL_DEF_NUM, "
                                           "',') from (select * from G_STATS where USER_NUM <> %1 order by 1, 3)")
                                .arg(emilNum)),
                     before);
        // Checks for the table that the "create table" rows would have made; the name is in
        // capitals because the engine stores unquoted names that way.
        QCOMPARE(scalar(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = 'T_EVIL'")),
                 QStringLiteral("0"));
    }

    // A refused statement inside a transaction refuses the whole batch.
    void refusedStatementRollsBackItsBatch()
    {
        // requestAs takes emil's session from logins. Without one the request would be refused for
        // having no session, and both checks below would pass without showing anything about a
        // transaction.
        if (logins.isEmpty())
            QSKIP("needs the sessions of sessionRights");
        const Reply r = requestAs(QStringLiteral("emil"), QStringLiteral("transaction"), QStringLiteral("transId=\"000900\""),
                                  QStringLiteral("<sql bindcount=\"0\"><query>insert into T_CLOUD_TEST (ID) values (901)"
                                                 "</query></sql><sql bindcount=\"0\"><query>update G_USER set "
                                                 "USER_ACCESS = 3 where USER_NUM = %1</query></sql>").arg(emilNum));
        QCOMPARE(r.root(), QStringLiteral("error"));
        // Read over the fixture's connection: the row of the first statement must not have been
        // committed.
        QCOMPARE(scalar(QStringLiteral("select count(*) from T_CLOUD_TEST where ID = 901")), QStringLiteral("0"));
    }

    // The password procedures take the typed password; the stored hash is
    // no password. Below an administrator's, a session checks only its own.
    void passwordChecksTakeThePassword_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");
        // cara's real hash, read over the fixture's connection. The rows below offer it in place
        // of the password.
        const QString stored = scalar(QStringLiteral("select PASS_WORD from G_USER_SECRET where USER_NUM = %1").arg(caraNum));
        // scalar() returns the text of an error as its value. Without this check such a text would
        // be sent as the hash, be turned down like any wrong password, and the rows would pass for
        // the wrong reason.
        QVERIFY(stored.startsWith(QLatin1String("pbkdf2-sha256$")));
        // The two procedures answer differently. By name the result is the user's number, 0 for a
        // wrong password and -1 for an unknown name; by number it is 1 or 0. "refused" in the last
        // column stands for an error reply and no value.
        const QString byName = QStringLiteral("select USER_NUM from USER_CHECK_NAME(:N, :P)");
        const QString byNumber = QStringLiteral("select OK from USER_CHECK_NUMBER(:N, :P)");
        const QString num = QString::number(caraNum);
        QTest::newRow("name, password") << "dora" << byName << "cara" << "Pass4!" << num;
        QTest::newRow("name, wrong") << "dora" << byName << "cara" << "Pass5!" << "0";
        QTest::newRow("name, stored hash") << "dora" << byName << "cara" << stored << "0";
        QTest::newRow("unknown name") << "dora" << byName << "nobody" << "Pass4!" << "-1";
        QTest::newRow("number, password") << "dora" << byNumber << num << "Pass4!" << "1";
        QTest::newRow("number, stored hash") << "dora" << byNumber << num << stored << "0";
        // No key, so nothing is bound and the hash stands in the statement itself. The service is
        // expected to refuse this form outright, where the bound hash is merely a wrong password.
        QTest::newRow("hash as a literal")
            << "dora" << QStringLiteral("select USER_NUM from USER_CHECK_NAME('cara', '%1')").arg(stored) << "" << ""
            << "refused";
        QTest::newRow("student, own") << "emil" << byNumber << QString::number(emilNum) << "Pass3!" << "1";
        QTest::newRow("student, own by name") << "emil" << byName << "EMIL" << "Pass3!" << QString::number(emilNum);
        // The password is right, so a student is refused for asking about someone else and not
        // because the check failed. The teacher's row below is of the same kind.
        QTest::newRow("student, another's") << "emil" << byNumber << num << "Pass4!" << "refused";
        QTest::newRow("student, another's by name") << "emil" << byName << "cara" << "Pass4!" << "refused";
        QTest::newRow("teacher, another's") << "anna" << byName << "cara" << "Pass4!" << "refused";
    }
    void passwordChecksTakeThePassword()
    {
        QFETCH(QString, who);
        QFETCH(QString, statement);
        QFETCH(QString, key);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        static const QHash<QString, QString> passwords{{QStringLiteral("dora"), QStringLiteral("Pass5!")},
                                                       {QStringLiteral("emil"), QStringLiteral("Pass3!")},
                                                       {QStringLiteral("anna"), QStringLiteral("Secret1!")}};
        // Each row logs in anew, so the case does not need the sessions of sessionRights. The
        // entry "check" is replaced each time and is there because sqlAs looks the login up by
        // name.
        const Login l = startSession(*http, who, passwords.value(who));
        logins.insert(QStringLiteral("check"), l);
        QString binds;
        int count = 0;
        if (!key.isEmpty()) {
            bool number = false;
            // A key that can be read as a number is bound as an int, any other as a text:
            // "1000111" goes to the procedure that takes a number, "cara" to the one that takes a
            // name. An empty key means a statement without binds.
            const int n = key.toInt(&number);
            binds = (number ? intBind(QStringLiteral(":N"), n) : textBind(QStringLiteral(":N"), key))
                    + textBind(QStringLiteral(":P"), password);
            count = 2;
        }
        const Reply r = sqlAs(QStringLiteral("check"), statement, binds, count);
        if (expected == QLatin1String("refused")) {
            QCOMPARE(r.root(), QStringLiteral("error"));
            return;
        }
        QCOMPARE(r.root(), QStringLiteral("sqlResponse"));
        QCOMPARE(r.doc.documentElement().firstChildElement(QStringLiteral("record")).firstChildElement().attribute(
                     QStringLiteral("v")),
                 expected);
    }

    // PASS_WORD is only written once the rule is on.
    void passwordReadsRefused_data()
    {
        // The rows go through two checks: the function TStatementCheck::readsPassword directly,
        // and the strict server. What matters is whether the hash is read, not whether the
        // column's name occurs, so the list has statements of both kinds.
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("column") << "select PASS_WORD from G_USER" << false;
        QTest::newRow("every column") << "select * from G_USER" << false;
        QTest::newRow("qualified") << "select u.* from G_USER u" << false;
        QTest::newRow("compared") << "select count(*) from G_USER where PASS_WORD starting with 'pbkdf2'" << false;
        // PASS_WORD stands to the right of the equals sign here, so it is read, and the hash would
        // land in a column that anyone may select. The "written" row has it on the left and is
        // allowed.
        QTest::newRow("copied") << "update G_USER set FIRST_NAME = PASS_WORD where USER_NUM = 1000110" << false;
        QTest::newRow("in brackets") << "update G_USER set FIRST_NAME = (PASS_WORD) where USER_NUM = 1000110" << false;
        QTest::newRow("quoted") << "select \"PASS_WORD\" from G_USER" << false;
        // Gives 1 or 0 instead of the hash. The view may offer this to sessions, while the same
        // expression in a session's own select reads the column and is refused.
        QTest::newRow("the password view's select")
            << "select USER_NUM, iif(position('$', trim(leading from PASS_WORD), 2) > 0, 1, 0) from G_USER" << false;
        QTest::newRow("through a derived table") << "select x.P from (select PASS_WORD as P from G_USER) x" << false;
        // Asks for the user number only. This table is closed as a whole, whichever column is
        // named.
        QTest::newRow("the hashes' table") << "select USER_NUM from G_USER_SECRET" << false;
        QTest::newRow("the hashes' table, quoted") << "select count(*) from \"G_USER_SECRET\"" << false;
        QTest::newRow("the settings' secrets") << "select * from G_SETTINGS_SECRET" << false;
        QTest::newRow("a hash written to its table")
            << "update G_USER_SECRET set PASS_WORD = :P where USER_NUM = 1000110" << false;
        QTest::newRow("named columns") << "select USER_NUM, LOGIN_NAME from G_USER" << true;
        QTest::newRow("counted") << "select count(*) from G_USER" << true;
        QTest::newRow("whether each has a password")
            << "select u.USER_NUM, coalesce((select p.HAS_PASSWORD from VIEW_USER_PASSWORD_SET p "
               "where p.USER_NUM = u.USER_NUM), 0) as HAS_PASSWORD from G_USER u" << true;
        QTest::newRow("written") << "update G_USER set PASS_WORD = :P where USER_NUM = 1000110" << true;
        // The column name is only the alias of a text and the stars are inside quotes, so nothing
        // is read. It keeps a plain search for the word or for a star from passing as the rule.
        QTest::newRow("a name for stars") << "select trim('*****') as PASS_WORD from RDB$DATABASE" << true;
    }
    void passwordReadsRefused()
    {
        QFETCH(QString, statement);
        QFETCH(bool, allowed);
        // the rule the roads check the program's statements with
        QCOMPARE(TStatementCheck::readsPassword(statement), !allowed);
        // Started with the first row and shared by the rest, since a server for each of the many
        // rows would take long. cleanupTestCase ends it.
        if (!strict) {
            TCloudServerConfig c = school.config(false);
            c.refusePasswordReads = true;
            strict.reset(new TCloudServerThread(c));
            QString error;
            QVERIFY2(strict->start(&error), qPrintable(error));
        }
        const Login l = startSession(*strict, QStringLiteral("emil"), QStringLiteral("Pass3!"));
        const QString keptId = sessionId;
        const int keptNum = userNum;
        sessionId = l.sessionId;
        userNum = l.userNum;
        // Statements with :P need one bind and the others none, which is told from the text of the
        // statement.
        const bool bound = statement.contains(QLatin1String(":P"));
        // The hash is one of emil's own password. The "written" row really stores it, and the rows
        // after that log in as emil with Pass3! again.
        const QByteArray body = sql(statement, bound ? textBind(QStringLiteral(":P"), TPasswordHash::hash(QStringLiteral("Pass3!"), 1000)) : QString(),
                                    bound ? 1 : 0);
        // Put back before the reply is compared, so a failing check leaves the shared session as
        // it was.
        sessionId = keptId;
        userNum = keptNum;
        const Reply r = post(*strict, body);
        QCOMPARE(r.root(), allowed ? QStringLiteral("sqlResponse") : QStringLiteral("error"));
    }

    // One session's long statement holds up no one else's login: requests
    // are answered in parallel, each worker on an attachment of its own.
    void longStatementHoldsUpNoLogin()
    {
        QByteArray body = sql(QStringLiteral("select count(*) from RDB$TYPES a, RDB$TYPES b, "
                                             "(select first 60 RDB$TYPE from RDB$TYPES) c"));
        scrambleBytes(body, TCloudSettings::instance().scrambleKey);
        QNetworkRequest req{QUrl(http->url())};
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
        // The number of requests the server has noted so far. Waiting for it to grow makes sure
        // that the long statement has arrived before the login is sent; otherwise the login might
        // simply overtake it.
        const int before = http->server()->requests().size();
        QNetworkReply *slow = network.post(req, body);
        QVERIFY(QTest::qWaitFor([&] { return http->server()->requests().size() > before; }, 10000));
        const Login l = startSession(*http, QStringLiteral("cara"), QStringLiteral("Pass4!"));
        QVERIFY(!l.sessionId.isEmpty());
        // The heart of the case: the login has its answer while the long statement still has none.
        // It holds only as long as the count takes longer than a login.
        QVERIFY2(!slow->isFinished(), "the login waited for the long statement");
        QVERIFY(QTest::qWaitFor([&] { return slow->isFinished(); }, 120000));
        QByteArray reply = slow->readAll();
        slow->deleteLater();
        scrambleBytes(reply, TCloudSettings::instance().scrambleKey);
        QDomDocument doc;
        QVERIFY(doc.setContent(reply));
        QCOMPARE(doc.documentElement().tagName(), QStringLiteral("sqlResponse"));
        QCOMPARE(doc.documentElement().firstChildElement(QStringLiteral("record")).firstChildElement().attribute(
                     QStringLiteral("v")),
                 QStringLiteral("3870960"));
    }

    // A long statement holds up no other session, whichever it shares a
    // worker with; the session's own requests keep their order.
    void longStatementHoldsUpNoSession()
    {
        TCloudServerConfig c = school.config(false);
        // Two workers for three sessions, so at least two of the sessions must share one.
        // Whichever shares with the first is the one that could be held up.
        c.workers = 2;
        TCloudServerThread server(c);
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        const Login first = startSession(server, QStringLiteral("anna"), QStringLiteral("Secret1!"));
        const Login second = startSession(server, QStringLiteral("dora"), QStringLiteral("Pass5!"));
        const Login third = startSession(server, QStringLiteral("emil"), QStringLiteral("Pass3!"));
        QVERIFY(!first.sessionId.isEmpty() && !second.sessionId.isEmpty() && !third.sessionId.isEmpty());
        QNetworkReply *slow = sendSql(server, first, longCount());
        // The server is new, so its requests are the three logins and then the long statement:
        // four means that the statement has arrived.
        QVERIFY(QTest::qWaitFor([&] { return server.server()->requests().size() >= 4; }, 10000));
        // Sent for the same session while its long statement runs. It has to wait for that one,
        // unlike the selects of the other two sessions.
        QNetworkReply *after = sendSql(server, first, QStringLiteral("select 2 from RDB$DATABASE"));
        for (const Login &other : {second, third}) {
            QCOMPARE(valueOf(server, other, QStringLiteral("select 1 from RDB$DATABASE")), QStringLiteral("1"));
            QVERIFY2(!slow->isFinished(), "a select waited for another session's long statement");
        }
        QVERIFY(QTest::qWaitFor([&] { return after->isFinished(); }, 120000));
        // after was seen to finish, so if the session's order is kept, slow must have finished by
        // now too.
        QVERIFY2(slow->isFinished(), "the session's second request was answered before its first");
        QCOMPARE(firstValue(slow), QStringLiteral("3870960"));
        QCOMPARE(firstValue(after), QStringLiteral("2"));
        slow->deleteLater();
        after->deleteLater();
    }

    // What a session set on its attachment holds while the session's worker is free.
    void sessionKeepsItsAttachment()
    {
        TCloudServerConfig c = school.config(false);
        // Four workers for three sessions leave others free, to which a request could go astray.
        c.workers = 4;
        TCloudServerThread server(c);
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        QVector<Login> others;
        const Login mine = startSession(server, QStringLiteral("anna"), QStringLiteral("Secret1!"));
        for (int i = 0; i < 2; ++i)
            others << startSession(server, QStringLiteral("dora"), QStringLiteral("Pass5!"));
        // rdb$set_context returns 0 for a variable that is new and 1 for one that was there. A
        // USER_SESSION variable belongs to one attachment, so reading it back shows whether a
        // later request came to the same attachment.
        QCOMPARE(valueOf(server, mine, QStringLiteral("select rdb$set_context('USER_SESSION', 'MARK', 'kept') from rdb$database")),
                 QStringLiteral("0"));
        for (int i = 0; i < 10; ++i) {
            // dora's sessions take turns and each round sends one of their selects just before
            // anna's. That keeps other workers moving while her request is placed, and a single
            // round on the wrong attachment would give no value.
            QNetworkReply *other = sendSql(server, others.at(i % 2), QStringLiteral("select 1 from RDB$DATABASE"));
            QNetworkReply *get = sendSql(server, mine, QStringLiteral("select rdb$get_context('USER_SESSION', 'MARK') from rdb$database"));
            QCOMPARE(firstValue(get), QStringLiteral("kept"));
            QCOMPARE(firstValue(other), QStringLiteral("1"));
            get->deleteLater();
            other->deleteLater();
        }
    }

    // The first logins of several users after a start, all at once: each
    // gets its engine user, made once, and its session runs as it.
    void firstLoginsAtOnce()
    {
        TCloudServerConfig c = school.config(false);
        c.workers = 4;
        TCloudServerThread server(c);
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        const QList<QPair<QString, QString>> people{{QStringLiteral("anna"), QStringLiteral("Secret1!")},
                                                     {QStringLiteral("emil"), QStringLiteral("Pass3!")},
                                                     {QStringLiteral("cara"), QStringLiteral("Pass4!")},
                                                     {QStringLiteral("dora"), QStringLiteral("Pass5!")}};
        // the two of one user side by side
        QList<QPair<QString, QString>> twice;
        // Gives eight logins in the order anna, anna, emil, emil and so on, so the two of a user
        // arrive close together and both may find the engine user not yet made.
        for (const auto &p : people)
            twice << p << p;
        QList<QNetworkReply *> checks;
        for (const Login &l : startAtOnce(server, twice)) {
            QVERIFY(!l.sessionId.isEmpty());
            // The answer holds the engine's user and the program's user number with a space
            // between. The number is put in from the login, so each line can be checked without
            // remembering which login it came from.
            checks << sendSql(server, l,
                              QStringLiteral("select CURRENT_USER || ' ' || %1 from RDB$DATABASE").arg(l.userNum));
        }
        for (QNetworkReply *reply : qAsConst(checks)) {
            const QStringList v = firstValue(reply).split(QLatin1Char(' '));
            // Checked before the parts are used: an error gives an empty string, which splits into
            // one part, and at(1) would be out of range.
            QCOMPARE(v.size(), 2);
            QCOMPARE(v.at(0), TEngineUsers::userName(v.at(1).toInt(), 1));
            reply->deleteLater();
        }
    }

    // Sessions of one user started at once (a class on a shared login) go to
    // the worker that opens the user's attachment, not each to the worker
    // that answered its login, which would open one more.
    void sessionsOfOneUserAtOnceShareAnAttachment()
    {
        TCloudServerConfig c = school.config(false);
        c.workers = 4;
        TCloudServerThread server(c);
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        QList<QPair<QString, QString>> dora;
        // Four logins for four workers, so each could be answered by a different one, and the
        // sessions would then be spread if they stayed there.
        for (int i = 0; i < 4; ++i)
            dora << qMakePair(QStringLiteral("dora"), QStringLiteral("Pass5!"));
        QSet<int> workers;
        QList<QNetworkReply *> selects;
        for (const Login &l : startAtOnce(server, dora)) {
            QVERIFY(!l.sessionId.isEmpty());
            // Asked right after the logins and before the selects are answered, so the set shows
            // where the sessions were placed.
            workers.insert(server.server()->sessionWorker(l.sessionId));
            selects << sendSql(server, l, QStringLiteral("select CURRENT_CONNECTION from RDB$DATABASE"));
        }
        // A set of one number means that all four sessions have the same worker. The next check
        // rules out that this number is -1 for each of them.
        QCOMPARE(workers.size(), 1);
        QVERIFY(!workers.contains(-1));
        for (QNetworkReply *reply : qAsConst(selects)) {
            QVERIFY(!firstValue(reply).isEmpty());
            reply->deleteLater();
        }
    }

    // The first logins of many users at once each give the user's engine user
    // its role, though the grants meet at their commits, and leave no
    // transaction open on the service's own attachments.
    void firstLoginsAtOnceEachGrantTheRole()
    {
        // One worker for each user, so no login has to wait for another and the grants can meet.
        // The users' numbers run from 1000700 to 1000707.
        constexpr int kUsers = 8;
        constexpr int kFirst = 1000700;
        TCloudServerConfig c = school.config(false);
        c.workers = kUsers;
        // Made before the users are added. A server grants the roles of the users it finds when it
        // starts, as rolesGrantedAheadAtStart shows, and this case is about grants made at the
        // login.
        TCloudServerThread server(c);
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        // added after the start: their roles are granted at their logins
        TTaskResult added;
        for (int i = 0; i < kUsers; ++i)
            QVERIFY2(TCloudServer::addUser(added, school.fx.database(), kFirst + i, QStringLiteral("grant%1").arg(i),
                                           QStringLiteral("Grant%1!").arg(i), 1, QStringLiteral("Grant"),
                                           QString::number(i), {1}),
                     qPrintable(added.text()));
        QList<QPair<QString, QString>> people;
        for (int i = 0; i < kUsers; ++i)
            people << qMakePair(QStringLiteral("grant%1").arg(i), QStringLiteral("Grant%1!").arg(i));
        QList<QNetworkReply *> roles;
        for (const Login &l : startAtOnce(server, people)) {
            QVERIFY(!l.sessionId.isEmpty());
            roles << sendSql(server, l, QStringLiteral("select CURRENT_ROLE from RDB$DATABASE"));
        }
        for (QNetworkReply *reply : qAsConst(roles)) {
            QCOMPARE(firstValue(reply).trimmed(), TEngineUsers::roleName(1));
            reply->deleteLater();
        }
        // In RDB$USER_PRIVILEGES the privilege 'M' marks membership in a role. The start of the
        // name, SELVANE_U10007, takes in the numbers 1000700 to 1000799 and so just the users of
        // this case; one row for each is expected, 8 in all.
        QCOMPARE(scalar(QStringLiteral("select count(*) from RDB$USER_PRIVILEGES where RDB$USER starting with "
                                       "'SELVANE_U10007' and RDB$PRIVILEGE = 'M' and RDB$RELATION_NAME = '%1'")
                            .arg(TEngineUsers::roleName(1))),
                 QString::number(kUsers));
        // Counts the transactions open on SYSDBA's attachments that have a remote protocol. The
        // connection that runs this count has a transaction open itself, so 0 can only be reached
        // because that connection falls outside these conditions.
        const QString open = QStringLiteral("select count(*) from MON$TRANSACTIONS t join MON$ATTACHMENTS a on "
                                            "a.MON$ATTACHMENT_ID = t.MON$ATTACHMENT_ID where a.MON$USER = 'SYSDBA' "
                                            "and a.MON$REMOTE_PROTOCOL is not null");
        // Polled for up to five seconds, as a commit on the server may end shortly after the
        // reply.
        QVERIFY2(QTest::qWaitFor([&] { return scalar(open) == QLatin1String("0"); }, 5000),
                 qPrintable(scalar(open) + QStringLiteral(" transactions open on the service's attachments")));
    }

    // Users there at the service's start have the role of their level granted
    // then, for each program they may use; a user who may not log in, or whose
    // engine user has another role, is left to its login.
    void rolesGrantedAheadAtStart()
    {
        constexpr int kFirst = 1000800;
        TTaskResult added;
        // One user for each situation: ahead0 is a teacher with two programs, ahead1 a student,
        // ahead2 is about to be barred from logging in, and ahead3 is a teacher whose engine user
        // gets a higher role below.
        QVERIFY2(TCloudServer::addUser(added, school.fx.database(), kFirst, QStringLiteral("ahead0"),
                                       QStringLiteral("Ahead0!"), 1, QStringLiteral("Ahead"), QStringLiteral("T"), {1, 2})
                     && TCloudServer::addUser(added, school.fx.database(), kFirst + 1, QStringLiteral("ahead1"),
                                              QStringLiteral("Ahead1!"), 0, QStringLiteral("Ahead"),
                                              QStringLiteral("S"), {1})
                     && TCloudServer::addUser(added, school.fx.database(), kFirst + 2, QStringLiteral("ahead2"),
                                              QStringLiteral("Ahead2!"), 0, QStringLiteral("Ahead"),
                                              QStringLiteral("Off"), {1})
                     && TCloudServer::addUser(added, school.fx.database(), kFirst + 3, QStringLiteral("ahead3"),
                                              QStringLiteral("Ahead3!"), 1, QStringLiteral("Ahead"),
                                              QStringLiteral("Demoted"), {1}),
                 qPrintable(added.text()));
        QSqlQuery q(school.fx.database());
        // Done before the server starts, because the start is what reads it.
        QVERIFY2(q.exec(QStringLiteral("update G_USER set DISABLE_LOGIN = 1 where USER_NUM = %1").arg(kFirst + 2)),
                 qPrintable(q.lastError().text()));
        // ahead3 was an administrator when its engine user was granted
        QVERIFY2(q.exec(QStringLiteral("GRANT %1 TO USER %2")
                            .arg(TEngineUsers::roleName(2), TEngineUsers::userName(kFirst + 3, 1))),
                 qPrintable(q.lastError().text()));
        school.fx.database().commit();
        // Lists the roles an engine user holds; there is one engine user for each person and
        // program. An error comes back as a list with its text, so the comparison fails and shows
        // it. The commit at the end lets the next call see newer grants.
        const auto roles = [&](int userNum, int appNum) {
            QSqlQuery r(school.fx.database());
            QStringList out;
            r.prepare(QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$USER_PRIVILEGES where RDB$USER = :U "
                                     "and RDB$PRIVILEGE = 'M' order by 1"));
            r.bindValue(QStringLiteral(":U"), TEngineUsers::userName(userNum, appNum));
            if (!r.exec())
                return QStringList{r.lastError().text()};
            while (r.next())
                out << r.value(0).toString();
            r.finish();
            school.fx.database().commit();
            return out;
        };
        {
            // No login has been made on this server yet, so the roles found by the first five
            // checks were given at its start. ahead2 has none, and ahead3 still has the role of
            // level 2.
            TCloudServerThread server(school.config(false));
            QString error;
            QVERIFY2(server.start(&error), qPrintable(error));
            QCOMPARE(roles(kFirst, 1), QStringList{TEngineUsers::roleName(1)});
            QCOMPARE(roles(kFirst, 2), QStringList{TEngineUsers::roleName(1)});
            QCOMPARE(roles(kFirst + 1, 1), QStringList{TEngineUsers::roleName(0)});
            QCOMPARE(roles(kFirst + 2, 1), QStringList());
            QCOMPARE(roles(kFirst + 3, 1), QStringList{TEngineUsers::roleName(2)});
            // the first logins find their roles made, and the demoted user's is put right
            for (int i : {0, 1, 3}) {
                const Login l = startSession(server, QStringLiteral("ahead%1").arg(i), QStringLiteral("Ahead%1!").arg(i));
                QVERIFY2(!l.sessionId.isEmpty(), qPrintable(QString::number(i)));
                QNetworkReply *reply = sendSql(server, l, QStringLiteral("select CURRENT_ROLE from RDB$DATABASE"));
                // ahead1 is the student with level 0; ahead0 and ahead3 have level 1. For ahead3
                // this means that the login put the role of its present level in place.
                QCOMPARE(firstValue(reply).trimmed(), TEngineUsers::roleName(i == 1 ? 0 : 1));
                reply->deleteLater();
            }
            // The list holds one role, so the old one was taken away and not just joined by the
            // new one.
            QCOMPARE(roles(kFirst + 3, 1), QStringList{TEngineUsers::roleName(1)});
        }
        // Read once more after the server has ended: neither its run nor its stop gave the barred
        // user a role.
        QCOMPARE(roles(kFirst + 2, 1), QStringList());
    }

    // A session whose user was disabled or given a lower level since its login
    // is refused within seconds, and a new login has the level's role; the
    // sessions of users left as they were, or raised, go on with their roles.
    void sessionOfAChangedUserEnds()
    {
        TCloudServerThread server(school.config(false));
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        // access is the level at login, change an assignment for the user's row and ends whether
        // the running session must then be refused. The name serves as login name too, with "1!"
        // added for the password.
        struct Case
        {
            const char *name;
            int access;
            const char *change;  // on the user's row, by the owner; none: left alone
            bool ends;
        };
        const QVector<Case> cases{{"kept", 0, nullptr, false},
                                  {"demoted", 1, "USER_ACCESS = 0", true},
                                  {"promoted", 0, "USER_ACCESS = 1", false},
                                  {"disabled", 1, "DISABLE_LOGIN = 1", true}};
        constexpr int kFirst = 1000900;
        TTaskResult added;
        QVector<Login> sessions;
        for (int i = 0; i < cases.size(); ++i) {
            const QString name = QString::fromLatin1(cases[i].name);
            QVERIFY2(TCloudServer::addUser(added, school.fx.database(), kFirst + i, name, name + QStringLiteral("1!"),
                                           cases[i].access, name, QStringLiteral("Changed"), {1}),
                     qPrintable(added.text()));
            sessions << startSession(server, name, name + QStringLiteral("1!"));
            QVERIFY2(!sessions.last().sessionId.isEmpty(), cases[i].name);
            // Asked before anything is changed, so the session's role is known to be that of the
            // first level, and its attachment is already in use when the row changes.
            QCOMPARE(valueOf(server, sessions.last(), QStringLiteral("select CURRENT_ROLE from RDB$DATABASE")).trimmed(),
                     TEngineUsers::roleName(cases[i].access));
        }
        QSqlQuery q(school.fx.database());
        for (int i = 0; i < cases.size(); ++i) {
            // A null change leaves the "kept" user alone. It is the control: its session must live
            // through the wait like the promoted one's.
            if (cases[i].change)
                QVERIFY2(q.exec(QStringLiteral("update G_USER set %1 where USER_NUM = %2")
                                    .arg(QLatin1String(cases[i].change))
                                    .arg(kFirst + i)),
                         qPrintable(q.lastError().text()));
        }
        // The changes go in together after all logins, so a single wait serves the four cases.
        school.fx.database().commit();
        // read again at most every five seconds
        QTest::qWait(5500);
        // the other tests' session is put back
        struct Kept
        {
            QString &id;
            int &num;
            const QString keptId;
            const int keptNum;
            // Runs on each way out, including the return inside a failing QVERIFY2, so the shared
            // session is never left replaced. The two references stand for the members and the two
            // constants for their values at the start.
            ~Kept()
            {
                id = keptId;
                num = keptNum;
            }
        } kept{sessionId, userNum, sessionId, userNum};
        for (int i = 0; i < cases.size(); ++i) {
            sessionId = sessions[i].sessionId;
            userNum = sessions[i].userNum;
            const Reply r = post(server, sql(QStringLiteral("select CURRENT_ROLE from RDB$DATABASE")));
            if (!cases[i].ends) {
                QVERIFY2(r.root() == QLatin1String("sqlResponse"), r.body.constData());
                // The access here is the one at login. For "promoted" this means that the running
                // session goes on with the role of level 0; the higher level comes with a new
                // login.
                QVERIFY2(r.body.contains(TEngineUsers::roleName(cases[i].access).toUtf8()), r.body.constData());
                continue;
            }
            QVERIFY2(r.type() == TTaskResult::etSessionTimeout, r.body.constData());
            QVERIFY2(r.body.contains("Please log in again"), r.body.constData());
            // refused again, not let through on the next read
            QCOMPARE(post(server, sql(QStringLiteral("select 1 from RDB$DATABASE"))).type(),
                     int(TTaskResult::etSessionTimeout));
        }
        // The same user and password work again, now with the role of the lower level.
        const Login demoted = startSession(server, QStringLiteral("demoted"), QStringLiteral("demoted1!"));
        QCOMPARE(valueOf(server, demoted, QStringLiteral("select CURRENT_ROLE from RDB$DATABASE")).trimmed(),
                 TEngineUsers::roleName(0));
        // The password is right, so the login can fail only because it was disabled.
        QVERIFY(startSession(server, QStringLiteral("disabled"), QStringLiteral("disabled1!")).sessionId.isEmpty());
    }

    // A request whose session's worker is busy is taken at once by another
    // worker that holds an attachment of the same user, not by one that
    // would open another.
    void busyWorkersRequestGoesToTheUsersOtherAttachment()
    {
        TCloudServerConfig c = school.config(false);
        c.workers = 6;
        TCloudServerThread server(c);
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        // dora's sessions go to one worker up to the slack, then to another
        QMap<int, QVector<Login>> byWorker;
        for (int i = 0; i < 16 && byWorker.size() < 2; ++i) {
            const Login l = startSession(server, QStringLiteral("dora"), QStringLiteral("Pass5!"));
            QVERIFY(!l.sessionId.isEmpty());
            byWorker[server.server()->sessionWorker(l.sessionId)] << l;
        }
        QCOMPARE(byWorker.size(), 2);
        QVector<Login> busy = byWorker.first(), other = byWorker.last();
        // The case needs two sessions on the busy worker, one to keep it busy and one to ask. The
        // second worker got its first session just before the loop ended, so it may be the one
        // that comes first in the map, and the two are exchanged.
        if (busy.size() < 2)
            std::swap(busy, other);
        QVERIFY(busy.size() >= 2);
        const QString connection = QStringLiteral("select CURRENT_CONNECTION from RDB$DATABASE");
        // The number of the attachment held by the other worker. The selects also make sure that
        // both attachments are open, and the next check that they are different ones.
        const QString held = valueOf(server, other.first(), connection);
        QVERIFY(!held.isEmpty());
        QVERIFY(valueOf(server, busy.first(), connection) != held);
        const int before = server.server()->requests().size();
        QNetworkReply *slow = sendSql(server, busy.first(), longCount());
        // The long statement has to have arrived before the next request goes out, or that one
        // might find its worker still free.
        QVERIFY(QTest::qWaitFor([&] { return server.server()->requests().size() > before; }, 10000));
        // This session belongs to the busy worker. The answer must name the attachment of the
        // other one: a third number would mean that a new attachment was opened.
        QCOMPARE(valueOf(server, busy.at(1), connection), held);
        QVERIFY2(!slow->isFinished(), "the request waited for its session's worker");
        QCOMPARE(firstValue(slow), QStringLiteral("3870960"));
        slow->deleteLater();
    }

    // Sessions of one user that a service before this one made go to one
    // worker, as the user's logins do.
    void restoredSessionsOfOneUserShareAWorker()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        TCloudServerConfig c = school.config(false);
        c.workers = 4;
        // Both servers get the same file through the shared configuration. The second can know the
        // sessions only from there.
        c.sessionFile = folder.filePath(QStringLiteral("sessions"));
        QVector<Login> dora;
        {
            // Lives in a block of its own, so it has stopped before the second server is started
            // with the same file.
            TCloudServerThread before(c);
            QString error;
            QVERIFY2(before.start(&error), qPrintable(error));
            for (int i = 0; i < 2; ++i)
                dora << startSession(before, QStringLiteral("dora"), QStringLiteral("Pass5!"));
        }
        TCloudServerThread server(c);
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        QSet<int> workers;
        for (const Login &l : qAsConst(dora)) {
            QVERIFY(!l.sessionId.isEmpty());
            // The answer shows that the session was taken over without a new login. It comes
            // before the worker is asked for, so the session has been used by then.
            QCOMPARE(valueOf(server, l, QStringLiteral("select 1 from RDB$DATABASE")), QStringLiteral("1"));
            workers.insert(server.server()->sessionWorker(l.sessionId));
        }
        QCOMPARE(workers.size(), 1);
        QVERIFY(!workers.contains(-1));
    }

    // The select a session of a role ran first on its attachment is prepared
    // on the next new attachment of that role before its session asks.
    void newAttachmentHasTheFirstSelectReady()
    {
        TCloudServerConfig c = school.config(false);
        c.workers = 2;
        TCloudServerThread server(c);
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        // The text is unusual, so it can be found among the statements that the engine's
        // monitoring lists.
        const QString first = QStringLiteral("select 'FIRST-OF-ROLE' from RDB$DATABASE");
        const Login emil = startSession(server, QStringLiteral("emil"), QStringLiteral("Pass3!"));
        // the driver reads it once; the channel runs it as the attachment's first
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(valueOf(server, emil, first).trimmed(), QStringLiteral("FIRST-OF-ROLE"));
        }
        // Counts the statements with that text on a user's attachments; -1 means that the query
        // itself failed and so cannot be taken for 0. arg() replaces just the %1: a percent sign
        // that no digit follows, as in the like pattern, stays as it is.
        auto preparedFor = [this](int userNum) {
            QSqlQuery q(school.fx.database());
            q.exec(QStringLiteral("select count(*) from MON$STATEMENTS s join MON$ATTACHMENTS a on a.MON$ATTACHMENT_ID "
                                  "= s.MON$ATTACHMENT_ID where a.MON$USER = '%1' and s.MON$SQL_TEXT like "
                                  "'%FIRST-OF-ROLE%'").arg(TEngineUsers::userName(userNum, 1)));
            return q.next() ? q.value(0).toInt() : -1;
        };
        // cara is a student too; her first request waits for her attachment
        const Login cara = startSession(server, QStringLiteral("cara"), QStringLiteral("Pass4!"));
        // This reply comes after cara's attachment is ready, so what was prepared ahead is there
        // to be counted. She never sends the marked select herself.
        QCOMPARE(valueOf(server, cara, QStringLiteral("select 2 from RDB$DATABASE")), QStringLiteral("2"));
        // Ends the fixture's transaction, so the count that follows gets fresh monitoring data.
        school.fx.database().commit();
        QCOMPARE(preparedFor(caraNum), 1);
        // dora's role is another
        const Login dora = startSession(server, QStringLiteral("dora"), QStringLiteral("Pass5!"));
        QCOMPARE(valueOf(server, dora, QStringLiteral("select 2 from RDB$DATABASE")), QStringLiteral("2"));
        school.fx.database().commit();
        // Nothing was prepared for dora, as the select was noted for the students' role and hers
        // is another.
        QCOMPARE(preparedFor(doraNum), 0);
    }

    // A select read once by the driver is read again on the session's read
    // channel: the same reply to the byte, of every column and value type;
    // what the channel does not read stays with the driver.
    void readsAgainAsTheDriverRead_data()
    {
        // direct says whether the read channel is expected to take the statement when it comes
        // again. A text blob is left to the driver, and its replies have to be the same all the
        // same.
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("binds");
        QTest::addColumn<int>("bindCount");
        QTest::addColumn<bool>("direct");
        const QString one = QStringLiteral(" from RDB$DATABASE");
        QTest::newRow("integers") << QStringLiteral("select cast(-7 as smallint) as S, cast(70000 as integer), "
                                                    "cast(9000000000 as bigint) as B") + one
                                  << QString() << 0 << true;
        QTest::newRow("scaled and real") << QStringLiteral("select cast(12.345 as numeric(9,3)), cast(-0.5 as decimal(18,2)), "
                                                           "cast(1.5 as float), cast(2.25 as double precision)") + one
                                         << QString() << 0 << true;
        QTest::newRow("texts") << QStringLiteral("select cast('Zo\u00e9 <&> \"x\"' as varchar(20)), cast('ab' as char(5)), "
                                                 "cast('' as varchar(3))") + one
                               << QString() << 0 << true;
        // Two columns are null, one a number and one a text, so both kinds have to be written like
        // the driver writes them.
        QTest::newRow("dates and nulls") << QStringLiteral("select cast('2026-12-19' as date), "
                                                           "cast('2026-12-19 10:11:12.345' as timestamp), "
                                                           "cast(null as integer), cast(null as varchar(5))") + one
                                         << QString() << 0 << true;
        QTest::newRow("rows of a table") << QStringLiteral("select USER_NUM, LOGIN_NAME, FIRST_NAME, USER_ACCESS from G_USER "
                                                           "order by USER_NUM")
                                         << QString() << 0 << true;
        // The statement has unnamed places, so the binds are named by position, ":0" to ":7", in
        // the order of the question marks. The last is a null without a value.
        QTest::newRow("values of each type")
            << QStringLiteral("select cast(? as integer), cast(? as bigint), cast(? as numeric(9,2)), cast(? as double precision), "
                              "cast(? as varchar(10)), cast(? as date), cast(? as timestamp), cast(? as integer)") + one
            << QStringLiteral("<bind name=\":0\" type=\"int\" v=\"-3\"/><bind name=\":1\" type=\"longlong\" v=\"8000000000\"/>"
                              "<bind name=\":2\" type=\"double\" v=\"4.25\"/><bind name=\":3\" type=\"double\" v=\"0.125\"/>"
                              "<bind name=\":4\" type=\"string\">\u00e9t\u00e9 &amp;</bind><bind name=\":5\" type=\"date\" v=\"20270102\"/>"
                              "<bind name=\":6\" type=\"datetime\" v=\"20270102 030405006\"/><bind name=\":7\" null=\"true\"/>")
            << 8 << true;
        // 0.29 times 100 is a little under 29 as a double and -1.15 times 100 a little above -115,
        // so cutting off the rest would give 0.28 and -1.14. 2.25 with one decimal lies exactly in
        // the middle. In all three the channel has to round as the driver does.
        QTest::newRow("scaled values rounded")
            << QStringLiteral("select cast(? as numeric(9,2)), cast(? as numeric(18,2)), cast(? as numeric(4,1))") + one
            << QStringLiteral("<bind name=\":0\" type=\"double\" v=\"0.29\"/><bind name=\":1\" type=\"double\" v=\"-1.15\"/>"
                              "<bind name=\":2\" type=\"double\" v=\"2.25\"/>")
            << 3 << true;
        QTest::newRow("a value in a condition") << QStringLiteral("select LOGIN_NAME from G_USER where USER_NUM = ?")
                                                << QStringLiteral("<bind name=\":0\" type=\"int\" v=\"1000000\"/>") << 1 << true;
        QTest::newRow("a text blob") << QStringLiteral("select cast('x' as blob sub_type text), 1") + one << QString() << 0
                                     << false;
    }
    void readsAgainAsTheDriverRead()
    {
        QFETCH(QString, statement);
        QFETCH(QString, binds);
        QFETCH(int, bindCount);
        QFETCH(bool, direct);
        // A counter of the whole server, so the difference is what counts. No other request runs
        // in the meantime.
        const int before = http->server()->directReads();
        const Reply first = post(*http, sql(statement, binds, bindCount));
        QVERIFY2(first.root() == QLatin1String("sqlResponse"), first.body.constData());
        for (int i = 0; i < 2; ++i) {
            const Reply again = post(*http, sql(statement, binds, bindCount));
            // Compares the whole body and not the values alone, so column names, types and the way
            // numbers are written have to agree as well.
            QCOMPARE(again.body, first.body);
        }
        // Three requests and two direct reads: the first goes through the driver, the two repeats
        // over the channel.
        QCOMPARE(http->server()->directReads() - before, direct ? 2 : 0);
    }

    // Selects that change something or that the engine refuses answer each
    // time as the first time did: a refusal stays one, a generator moves on,
    // a context variable of the attachment is the session's own, one of the
    // transaction and the transaction are the request's.
    void readChannelKeepsWhatEachSelectDoes_data()
    {
        // expected has one value for each of three runs. An empty list means that each run is
        // refused, and a single "+" that the numbers must rise from run to run.
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QStringList>("expected");   // empty: refused
        QTest::newRow("refused") << QStringLiteral("select PASS_WORD from G_USER_SECRET") << QStringList();
        // The first call returns 0 for a new variable and the next two 1, as it is still there.
        // That works only if all three runs reach the same attachment, whether the driver or the
        // channel reads them.
        QTest::newRow("context of the attachment")
            << QStringLiteral("select rdb$set_context('USER_SESSION', 'DIRECT', 'kept') from RDB$DATABASE")
            << QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1")};
        // The same call for the transaction gives 0 each time: a 1 would mean that two requests
        // had shared a transaction.
        QTest::newRow("context of the transaction")
            << QStringLiteral("select rdb$set_context('USER_TRANSACTION', 'DIRECT', 'kept') from RDB$DATABASE")
            << QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        QTest::newRow("the transaction") << QStringLiteral("select CURRENT_TRANSACTION from RDB$DATABASE")
                                         << QStringList{QStringLiteral("+")};
        QTest::newRow("a generator") << QStringLiteral("select DRILL_OPTIONS_NUM from PROC_NEW_DRILL_OPTIONS")
                                     << QStringList{QStringLiteral("+")};
    }
    void readChannelKeepsWhatEachSelectDoes()
    {
        QFETCH(QString, statement);
        QFETCH(QStringList, expected);
        // With a single worker the three runs meet the same attachment, without which the 1 in the
        // attachment's row could not be relied on.
        OneWorker one;
        QString error;
        QVERIFY2(startOneWorker(one, error), qPrintable(error));
        QStringList values;
        for (int i = 0; i < 3; ++i) {
            const Reply r = sqlAs(*one.server, one.anna, statement);
            if (expected.isEmpty()) {
                QCOMPARE(r.root(), QStringLiteral("error"));
                // Stays in the loop, so the repeats are checked too: a refused select must not get
                // through when it comes again.
                continue;
            }
            QVERIFY2(r.root() == QLatin1String("sqlResponse"), r.body.constData());
            values << r.doc.documentElement().firstChildElement(QStringLiteral("record")).firstChildElement().attribute(
                QStringLiteral("v"));
        }
        if (expected == QStringList{QStringLiteral("+")}) {
            // Compared as numbers, because as texts "10" would come before "9". Strictly rising
            // also rules out a reply kept from an earlier run.
            QVERIFY2(values.at(0).toLongLong() < values.at(1).toLongLong() && values.at(1).toLongLong() < values.at(2).toLongLong(),
                     qPrintable(values.join(QLatin1Char(' '))));
        } else if (!expected.isEmpty()) {
            QCOMPARE(values, expected);
        }
    }

    // A select read on the channel ends its transaction once it is answered,
    // not at the session's next select: an idle session holds none open.
    void readChannelHoldsNoTransactionAtRest()
    {
        const QString connection = QStringLiteral("select CURRENT_CONNECTION from RDB$DATABASE");
        OneWorker one;
        QString error;
        QVERIFY2(startOneWorker(one, error), qPrintable(error));
        const int before = one.server->server()->directReads();
        QString id;
        // The first run goes through the driver and later ones over the channel, which the counter
        // confirms below. Without that check the case could pass without using the channel at all.
        for (int i = 0; i < 3; ++i) {
            const Reply r = sqlAs(*one.server, one.anna, connection);
            QVERIFY2(r.root() == QLatin1String("sqlResponse"), r.body.constData());
            id = r.doc.documentElement().firstChildElement(QStringLiteral("record")).firstChildElement().attribute(
                QStringLiteral("v"));
        }
        // An empty or broken value turns into 0 and is caught here, before it is used to look for
        // transactions.
        QVERIFY(id.toLongLong() > 0);
        QVERIFY(one.server->server()->directReads() > before);
        // The select handed over is run only if a transaction is still listed after two seconds,
        // to make the attachment report its state anew.
        QVERIFY2(restsWithNoTransaction(id, [&] { sqlAs(*one.server, one.anna, connection); }),
                 qPrintable(openTransactions(id).join(QLatin1Char(' ')) + QStringLiteral(" open")));
    }

    // A cancel that reaches a session's attachment at rest (one sent as its
    // statement ended) is raised by the engine at the attachment's next call:
    // the session's next request is answered all the same, on the same
    // attachment, and leaves no transaction open.
    void lateCancelSparesTheNextRequest_data()
    {
        // The three rows reach the attachment in three ways: over the read channel, through the
        // driver and as a transaction. Any of them can be the next call that meets the waiting
        // cancel.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("children");
        QTest::newRow("a select on the read channel")
            << "sql" << "bindcount=\"0\"" << "<query>select CURRENT_CONNECTION from RDB$DATABASE</query>";
        QTest::newRow("a change through the driver")
            << "sql" << "bindcount=\"0\"" << "<query>update T_CLOUD_TEST set NAME = NAME where ID = -1</query>";
        QTest::newRow("a transaction")
            << "transaction" << "transId=\"00C0A1\""
            << "<sql bindcount=\"0\"><query>update T_CLOUD_TEST set NAME = NAME where ID = -1</query></sql>";
    }
    void lateCancelSparesTheNextRequest()
    {
        QFETCH(QString, kind);
        QFETCH(QString, attributes);
        QFETCH(QString, children);
        const QString connection = QStringLiteral("select CURRENT_CONNECTION from RDB$DATABASE");
        OneWorker one;
        QString error;
        QVERIFY2(startOneWorker(one, error), qPrintable(error));
        QString id;
        // Repeated so that the select is one the read channel takes, which the first row needs. id
        // is the session's attachment.
        for (int i = 0; i < 3; ++i) {
            const Reply r = sqlAs(*one.server, one.anna, connection);
            QVERIFY2(r.root() == QLatin1String("sqlResponse"), r.body.constData());
            id = r.doc.documentElement().firstChildElement(QStringLiteral("record")).firstChildElement().attribute(
                QStringLiteral("v"));
        }
        QVERIFY(id.toLongLong() > 0);
        // once the last select's transaction has ended after its reply, the
        // attachment's statements' rows are deleted as the watcher deletes a
        // running one's (the engine may list it till the next call: waited
        // for a second at most)
        (void)QTest::qWaitFor([&] { return openTransactions(id).isEmpty(); }, 1000);
        {
            QSqlQuery cancel(school.fx.database());
            // In Firebird, deleting a row of MON$STATEMENTS asks the engine to cancel that
            // statement. Here nothing is running, so the cancel is left waiting for the
            // attachment.
            QVERIFY2(cancel.exec(QStringLiteral("delete from MON$STATEMENTS where MON$ATTACHMENT_ID = %1").arg(id)),
                     qPrintable(cancel.lastError().text()));
            // With no row deleted there would be no cancel, and the request below would succeed
            // without proving anything.
            QVERIFY(cancel.numRowsAffected() > 0);
            cancel.finish();
            school.fx.database().commit();
        }
        const int direct = one.server->server()->directReads();
        const Reply r = postAs(*one.server, one.anna, kind, attributes, children);
        // The reply's name follows from the kind: "sql" gives sqlResponse and "transaction" gives
        // transactionResponse.
        QVERIFY2(r.root() == kind + QLatin1String("Response"), r.body.constData());
        if (children.contains(QLatin1String("CURRENT_CONNECTION"))) {
            // Exactly one more direct read: the request was answered on the channel in spite of
            // the cancel and was not passed to the driver.
            QCOMPARE(one.server->server()->directReads(), direct + 1);
            // The same number as before means that the attachment was kept and not replaced by a
            // new one.
            QCOMPARE(r.doc.documentElement().firstChildElement(QStringLiteral("record")).firstChildElement().attribute(
                         QStringLiteral("v")),
                     id);
        }
        QVERIFY2(restsWithNoTransaction(id, [&] { sqlAs(*one.server, one.anna, connection); }),
                 qPrintable(openTransactions(id).join(QLatin1Char(' ')) + QStringLiteral(" open")));
    }

    // A cancel held for an attachment at rest is raised at its next call,
    // unless it was taken first.
    void takenCancelSparesTheNextCall_data()
    {
        QTest::addColumn<bool>("taken");
        QTest::newRow("taken") << true;
        QTest::newRow("left") << false;
    }
    // Tests fb::takeCancel on a plain connection without the service. The "left" row is the
    // counter-proof: it shows that the cancel does strike when nobody takes it, so the success of
    // the other row means something.
    void takenCancelSparesTheNextCall()
    {
        QFETCH(bool, taken);
        const QString name = QStringLiteral("cancelled");
        {
            // A connection of its own, because the cancel must not hit the fixture's, which sends
            // it.
            QSqlDatabase db = QSqlDatabase::cloneDatabase(school.fx.database(), name);
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            // Lives on through the cancel, so that its statement is still listed and the delete
            // has a row to work on. finish() just ends the reading.
            QSqlQuery kept(db);
            QVERIFY(kept.exec(QStringLiteral("select CURRENT_CONNECTION from RDB$DATABASE")) && kept.next());
            const QString id = kept.value(0).toString();
            kept.finish();
            {
                QSqlQuery cancel(school.fx.database());
                QVERIFY2(cancel.exec(QStringLiteral("delete from MON$STATEMENTS where MON$ATTACHMENT_ID = %1").arg(id)),
                         qPrintable(cancel.lastError().text()));
                QVERIFY(cancel.numRowsAffected() > 0);
                cancel.finish();
                school.fx.database().commit();
            }
            if (taken)
                fb::takeCancel(TSessionAttachments::handleOf(db));
            QSqlQuery next(db);
            // The same select on both rows: it must succeed if the cancel was taken and fail if it
            // was left.
            QCOMPARE(next.exec(QStringLiteral("select 1 from RDB$DATABASE")), taken);
            if (!taken)
                QVERIFY2(next.lastError().text().contains(QLatin1String("cancelled")), qPrintable(next.lastError().text()));
        }
        // Outside the inner block, because Qt wants no QSqlDatabase or QSqlQuery of a connection
        // left when it is removed.
        QSqlDatabase::removeDatabase(name);
    }

    // A login waits for no long statement, however many run.
    void loginWaitsForNoLongStatement()
    {
        TCloudServerConfig c = school.config(false);
        c.workers = 3;
        TCloudServerThread server(c);
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        // as many long statements as workers: those a worker took, and those waiting
        QVector<QNetworkReply *> slow;
        // Each statement gets a session of its own, as those of one session would run one after
        // the other. The login in the next round is already made while the earlier counts run.
        for (int i = 0; i < c.workers; ++i)
            slow << sendSql(server, startSession(server, QStringLiteral("anna"), QStringLiteral("Secret1!")), longCount());
        // With three workers this waits for five requests: the three logins and at least two of
        // the counts. The third count need not have been noted yet, as it may still be waiting.
        QVERIFY(QTest::qWaitFor([&] { return server.server()->requests().size() >= 2 * c.workers - 1; }, 10000));
        QVERIFY(!startSession(server, QStringLiteral("cara"), QStringLiteral("Pass4!")).sessionId.isEmpty());
        // All of them must still be running; if one had ended, the login might have been served by
        // the worker it set free.
        for (QNetworkReply *r : qAsConst(slow))
            QVERIFY2(!r->isFinished(), "the login waited for the long statements");
        for (QNetworkReply *r : qAsConst(slow)) {
            QCOMPARE(firstValue(r), QStringLiteral("3870960"));
            r->deleteLater();
        }
    }

    // The same transaction sent again is answered with the first one's result.
    void resentTransaction()
    {
        const QString insert = QStringLiteral("<sql bindcount=\"0\"><query>insert into T_CLOUD_TEST (ID, NAME) values "
                                              "(600, 'once')</query></sql>");
        // Built once and posted twice, so the two requests are the same to the byte. If the second
        // ran, its insert of ID 600 would meet the first one's row and give an error.
        const QByteArray body = request(QStringLiteral("transaction"), QStringLiteral("transId=\"000600\""), insert);
        QCOMPARE(post(*http, body).root(), QStringLiteral("transactionResponse"));
        QCOMPARE(post(*http, body).root(), QStringLiteral("transactionResponse"));
        QCOMPARE(scalar(QStringLiteral("select count(*) from T_CLOUD_TEST where ID = 600")), QStringLiteral("1"));
        // another document under the same id is no copy: it runs
        const QByteArray sameId = request(QStringLiteral("transaction"), QStringLiteral("transId=\"000600\""),
                                         QStringLiteral("<sql bindcount=\"0\"><query>insert into T_CLOUD_TEST (ID, "
                                                        "NAME) values (603, 'same id')</query></sql>"));
        QCOMPARE(post(*http, sameId).root(), QStringLiteral("transactionResponse"));
        QCOMPARE(scalar(QStringLiteral("select count(*) from T_CLOUD_TEST where ID = 603")), QStringLiteral("1"));
        // a new transaction with it fails, and so does its copy
        const QByteArray next = request(QStringLiteral("transaction"), QStringLiteral("transId=\"000601\""), insert);
        const Reply failed = post(*http, next);
        QCOMPARE(failed.root(), QStringLiteral("error"));
        // The whole body is compared, so the copy of a failed transaction gets the same error with
        // the same text.
        QCOMPARE(post(*http, next).body, failed.body);
        // the id is the session's: another session's 000600 runs
        const Login other = startSession(*http, QStringLiteral("anna"), QStringLiteral("Secret1!"));
        // requestAs finds its login by name, so the new session is put there. It is anna's again:
        // the id belongs to the session and not to the user.
        logins.insert(QStringLiteral("other"), other);
        QCOMPARE(requestAs(QStringLiteral("other"), QStringLiteral("transaction"), QStringLiteral("transId=\"000600\""),
                           QStringLiteral("<sql bindcount=\"0\"><query>insert into T_CLOUD_TEST (ID, NAME) values "
                                          "(602, 'other')</query></sql>"))
                     .root(),
                 QStringLiteral("transactionResponse"));
        QCOMPARE(scalar(QStringLiteral("select count(*) from T_CLOUD_TEST where ID = 602")), QStringLiteral("1"));
    }

    void logsNoSecrets()
    {
        // Held for the whole loop, as the servers are still running and a new line must not change
        // the list while it is read.
        QMutexLocker lock(&g_logMutex);
        // Without any recorded message the loop would check nothing and the case would pass.
        QVERIFY(!g_log.isEmpty());
        // Goes through what was recorded since initTestCase, so it covers the cases before it and
        // has to stay the last one. The three texts are anna's password, the id of the shared
        // session and the token sent by the "unknown token" row of refused.
        for (const QString &line : qAsConst(g_log)) {
            QVERIFY2(!line.contains(QStringLiteral("Secret1!")), qPrintable(line));
            QVERIFY2(!line.contains(sessionId), qPrintable(line));
            QVERIFY2(!line.contains(QStringLiteral("guess")), qPrintable(line));
        }
    }
};

QTEST_MAIN(tst_CloudServer)
#include "tst_cloudserver.moc"
