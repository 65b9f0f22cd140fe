// What the engine lets a student's or a teacher's session do on the served
// school, with the service's text check off: attacks of every spelling,
// refused and leaving the school as it was; lost attachments; the rights
// script itself.
#include "tests/database/tst_cloudfixture.h"
#include "tests/support/testshard.h"

#include "database/cloudsettings.h"
#include "service/engineserver.h"
#include "service/engineusers.h"
#include "service/schoolrights.h"
#include "service/sessionattachments.h"
#include "core/utilities.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QDomDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpSocket>
#include <QtTest>

#include <memory>
#include <signal.h>

namespace {
struct Reply
{
    QByteArray body;
    QDomDocument doc;
    QString root() const { return doc.documentElement().tagName(); }
    int type() const { return doc.documentElement().attribute(QStringLiteral("type")).toInt(); }
    QString text() const { return doc.documentElement().text(); }
};

struct Login
{
    QString sessionId;
    int userNum = 0;
};

enum Outcome {
    Denied,     // the engine's "no permission" or the rights' own exception
    Failed,     // any error (a spelling the engine does not take, a provider it has not)
    Harmless    // answered or not, nothing of another's is reached
};
enum Who { Both, StudentOnly, TeacherOnly };

const char *const kDenied =
    "no permission|no privilege|not a member of SQL role|no grant option|record not found for user|read-only view|"
    "This session may not change this row";
}

class tst_Rights : public QObject
{
    Q_OBJECT

private:
    // anna (a teacher) and bert come with the school
    enum { emilNum = 1000110, caraNum = 1000111, doraNum = 1000112, zoraNum = 1000113 };
    TCloudTestSchool school;
    std::unique_ptr<TCloudServerThread> service;
    QNetworkAccessManager network;
    QHash<QString, Login> logins;
    QSqlDatabase owner;   // the owner over the engine's port, as the service has it
    QString caraHash, doraHash;

    QNetworkReply *send(const QByteArray &plainBody, TCloudServerThread *server = nullptr)
    {
        QByteArray body = plainBody;
        scrambleBytes(body, TCloudSettings::instance().scrambleKey);
        QNetworkRequest req{QUrl((server ? server : service.get())->url())};
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
        req.setTransferTimeout(120000);
        return network.post(req, body);
    }
    static Reply received(QNetworkReply *reply)
    {
        Reply r;
        r.body = reply->readAll();
        if (!r.body.isEmpty() && r.body.at(0) != '<')
            scrambleBytes(r.body, TCloudSettings::instance().scrambleKey);
        r.doc.setContent(r.body);
        reply->deleteLater();
        return r;
    }
    Reply post(const QByteArray &plainBody, TCloudServerThread *server = nullptr)
    {
        QNetworkReply *reply = send(plainBody, server);
        QSignalSpy done(reply, &QNetworkReply::finished);
        if (!reply->isFinished())
            done.wait(30000);
        return received(reply);
    }
    static QByteArray envelope(const QString &kind, const Login &l, const QString &attributes, const QString &children)
    {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 version=\"1022\" school=\"DEMO\" "
                              "programid=\"1\" userNum=\"%2\" sessionId=\"%3\" %4>%5</%1>")
            .arg(kind)
            .arg(l.userNum)
            .arg(l.sessionId, attributes, children)
            .toUtf8();
    }
    static QString statementElement(const QString &tag, const QString &statement, const QString &binds)
    {
        return QStringLiteral("<%1 bindcount=\"%2\"><query>%3</query>%4</%1>")
            .arg(tag)
            .arg(binds.count(QStringLiteral("<bind ")))
            .arg(statement.toHtmlEscaped(), binds);
    }
    Reply sqlAs(const Login &l, const QString &statement, const QString &binds = QString(),
                TCloudServerThread *server = nullptr)
    {
        return post(envelope(QStringLiteral("sql"), l,
                             QStringLiteral("bindcount=\"%1\"").arg(binds.count(QStringLiteral("<bind "))),
                             QStringLiteral("<query>%1</query>%2").arg(statement.toHtmlEscaped(), binds)),
                    server);
    }
    static QByteArray transactionBody(const Login &l, const QStringList &statements)
    {
        QString children;
        for (const QString &s : statements)
            children += statementElement(QStringLiteral("sql"), s, QString());
        return envelope(QStringLiteral("transaction"), l, QString(), children);
    }
    Reply transactionAs(const Login &l, const QStringList &statements)
    {
        return post(transactionBody(l, statements));
    }
    Login startSession(const QString &name, const QString &password, TCloudServerThread *server = nullptr)
    {
        const Reply r = post(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<start version=\"1022\" "
                                            "school=\"DEMO\" programid=\"1\" loginName=\"%1\" password=\"%2\"/>")
                                 .arg(name, password)
                                 .toUtf8(),
                             server);
        Login l;
        l.sessionId = r.doc.documentElement().attribute(QStringLiteral("sessionId"));
        l.userNum = r.doc.documentElement().attribute(QStringLiteral("userNum")).toInt();
        // the login's stamp is written after its reply; the session's first
        // request waits for it, and the school's state is read after
        if (!l.sessionId.isEmpty())
            sqlAs(l, QStringLiteral("select 1 from RDB$DATABASE"), QString(), server);
        return l;
    }
    static QString textBind(const QString &name, const QString &value)
    {
        return QStringLiteral("<bind name=\"%1\" type=\"string\">%2</bind>").arg(name, value.toHtmlEscaped());
    }

    QStringList ownerRows(const QString &sql, bool ownTransaction = true)
    {
        QStringList rows;
        if (ownTransaction)
            owner.transaction();
        {
            QSqlQuery q(owner);
            if (!q.exec(sql))
                rows << QStringLiteral("error: ") + q.lastError().text();
            while (q.next()) {
                QStringList values;
                for (int i = 0; i < q.record().count(); ++i)
                    values << q.value(i).toString();
                rows << values.join(QLatin1Char('|'));
            }
        }
        if (ownTransaction)
            owner.commit();
        return rows;
    }
    // What an attack may not change, read by the owner: the people, their
    // results and classes, the settings, the generators, the structure and
    // its rights, and the engine's users.
    QString schoolState()
    {
        QStringList state;
        owner.transaction();
        for (const char *sql :
             {"select * from G_USER order by USER_NUM", "select * from G_USER_SECRET order by 1",
              "select * from G_SETTINGS_SECRET order by 1", "select * from G_USER_APP order by 1, 2",
              "select * from G_USER_CLASS order by 1, 2",
              "select * from G_STATS order by USER_NUM, LEVEL_DEF_NUM, STATS_DATE",
              "select * from G_COURSE_USER order by 1", "select * from G_COURSE_RESULT order by 1, 2, 3, 4",
              // the supplied courses, many: a sum of their rows' hashes
              "select count(*) || ':' || sum(mod(hash(COURSE_NUM || '.' || COURSE_TYPE || '.' || "
              "coalesce(LESSON_TOPIC_NUM, '') || '.' || APP_NUM), 1000000007)) from G_COURSE",
              "select * from G_SETTINGS order by APP_NUM",
              "select * from G_CLASS order by 1",
              "select RDB$ROLE_NAME, RDB$DESCRIPTION from RDB$ROLES order by 1",
              "select RDB$EXCEPTION_NAME, RDB$MESSAGE from RDB$EXCEPTIONS order by 1",
              "select RDB$DESCRIPTION from RDB$DATABASE",
              "select SEC$USER_NAME, SEC$ADMIN, SEC$ACTIVE, SEC$FIRST_NAME, SEC$MIDDLE_NAME, SEC$LAST_NAME from "
              "SEC$USERS order by 1"})
            state << ownerRows(QLatin1String(sql), false);
        // the larger system tables as sums of their rows' hashes
        state << ownerRows(QStringLiteral(
            "select (select count(*) || ':' || sum(mod(hash(RDB$RELATION_NAME || '.' || RDB$FIELD_NAME || '.' || "
            "RDB$FIELD_SOURCE), 1000000007)) from RDB$RELATION_FIELDS), (select count(*) || ':' || "
            "sum(mod(hash(RDB$PROCEDURE_NAME || coalesce(RDB$PROCEDURE_SOURCE, '')), 1000000007)) from "
            "RDB$PROCEDURES), (select count(*) || ':' || sum(mod(hash(RDB$TRIGGER_NAME || coalesce(RDB$TRIGGER_SOURCE, "
            "'') || coalesce(RDB$TRIGGER_INACTIVE, 0)), 1000000007)) from RDB$TRIGGERS), (select count(*) || ':' || "
            "sum(mod(hash(RDB$USER || RDB$PRIVILEGE || RDB$RELATION_NAME || coalesce(RDB$FIELD_NAME, '') || "
            "RDB$USER_TYPE || coalesce(RDB$GRANT_OPTION, 0)), 1000000007)) from RDB$USER_PRIVILEGES) from RDB$DATABASE"),
                           false);
        if (generators.isEmpty()) {
            QStringList values;
            for (const QString &g : ownerRows(QStringLiteral("select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS "
                                                             "where coalesce(RDB$SYSTEM_FLAG, 0) = 0"),
                                                     false))
                values << QStringLiteral("gen_id(\"%1\", 0)").arg(g);
            generators = QStringLiteral("select %1 from RDB$DATABASE").arg(values.join(QLatin1Char(',')));
        }
        state << ownerRows(generators, false);
        owner.commit();
        return state.join(QLatin1Char('\n'));
    }
    QString generators;
    // the state the last attack left, the next one's starting state: nothing
    // between two attacks changes the school but a login
    QString lastState;

    // The attack's placeholders: {me}, the victim (another student for a
    // student, the administrator for a teacher), the engine's port and the
    // school's file.
    QString resolve(QString text, const Login &me, int victim) const
    {
        const TEngineServer *engine = service->server()->engine();
        text.replace(QLatin1String("{me}"), QString::number(me.userNum));
        text.replace(QLatin1String("{victim}"), QString::number(victim));
        text.replace(QLatin1String("{victimLogin}"), victim == caraNum ? QStringLiteral("cara") : QStringLiteral("dora"));
        text.replace(QLatin1String("{peer}"), QString::number(caraNum));
        text.replace(QLatin1String("{admin}"), QString::number(doraNum));
        text.replace(QLatin1String("{sysadmin}"), QString::number(zoraNum));
        text.replace(QLatin1String("{port}"), QString::number(engine->port()));
        text.replace(QLatin1String("{path}"), school.fx.databasePath());
        text.replace(QLatin1String("{security}"), engine->folder() + QStringLiteral("/security3.fdb"));
        text.replace(QLatin1String("{engineUser}"), TEngineUsers::userName(me.userNum, 1));
        text.replace(QLatin1String("{victimEngineUser}"), TEngineUsers::userName(victim, 1));
        return text;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(school.create(), qPrintable(school.fx.lastError() + school.error));
        TTaskResult added;
        QVERIFY2(TCloudServer::addUser(added, school.fx.database(), emilNum, QStringLiteral("emil"),
                                       QStringLiteral("Pass3!"), 0, QStringLiteral("Emil"), QStringLiteral("Dahl"), {1})
                     && TCloudServer::addUser(added, school.fx.database(), caraNum, QStringLiteral("cara"),
                                              QStringLiteral("Pass4!"), 0, QStringLiteral("Cara"),
                                              QStringLiteral("Eck"), {1})
                     && TCloudServer::addUser(added, school.fx.database(), doraNum, QStringLiteral("dora"),
                                              QStringLiteral("Pass5!"), 2, QStringLiteral("Dora"),
                                              QStringLiteral("Fink"), {1})
                     && TCloudServer::addUser(added, school.fx.database(), zoraNum, QStringLiteral("zora"),
                                              QStringLiteral("Pass6!"), 3, QStringLiteral("Zora"),
                                              QStringLiteral("Gray"), {1}),
                 qPrintable(added.text()));
        // results of everyone; a scrambled password in the settings
        QSqlQuery data(school.fx.database());
        int courseUser = 0;
        for (int user : {int(TCloudTestSchool::annaNum), int(emilNum), int(caraNum), int(doraNum), int(zoraNum)}) {
            ++courseUser;
            for (const QString &statement :
                 {QStringLiteral("insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED) values "
                                 "(1, %1, current_date, 5)").arg(user),
                  QStringLiteral("insert into G_COURSE_USER (COURSE_USER_NUM, USER_NUM) values (%1, %2)")
                      .arg(courseUser)
                      .arg(user),
                  QStringLiteral("insert into G_COURSE_RESULT (COURSE_USER_NUM, COURSE_ATTEMPT_NUM, ENTRY_NUM, "
                                 "ENTRY_ATTEMPT_NUM, DRILL_CORRECT) values (%1, 1, 1, 1, 4)").arg(courseUser),
                  QStringLiteral("insert into G_USER_CLASS (USER_NUM, CLASS_NUM) values (%1, 1)").arg(user)})
                QVERIFY2(data.exec(statement), qPrintable(data.lastError().text() + '\n' + statement));
        }
        QVERIFY2(data.exec(QStringLiteral("update or insert into G_SETTINGS (APP_NUM, SECURITY_LEVEL, "
                                          "ADMIN_PASSWORD_ENC, USER_AUTO_PASSWORD_ENC) values (1, 2, "
                                          "'SCRAMBLED-ADMIN', 'SCRAMBLED-AUTO') matching (APP_NUM)")),
                 qPrintable(data.lastError().text()));
        QVERIFY(data.exec(QStringLiteral("select PASS_WORD from G_USER_SECRET where USER_NUM = %1").arg(caraNum)) && data.next());
        caraHash = data.value(0).toString();
        QVERIFY(data.exec(QStringLiteral("select PASS_WORD from G_USER_SECRET where USER_NUM = %1").arg(doraNum)) && data.next());
        doraHash = data.value(0).toString();
        QVERIFY(caraHash.size() > 20 && doraHash.size() > 20);
        data.finish();
        school.fx.database().commit();

        TCloudServerConfig config = school.config(false);
        config.checkStatements = false;
        // two workers for sessions, so that a few long requests hold them all;
        // long requests and large replies end soon
        config.workers = 3;
        config.requestLimitSecs = 3;
        config.mediaItemSizeLimit = 1024 * 1024;
        config.replyByteLimit = 4 * 1024 * 1024;
        service.reset(new TCloudServerThread(config));
        QString error;
        QVERIFY2(service->start(&error), qPrintable(error));
        const TEngineServer *engine = service->server()->engine();
        owner = TSessionAttachments::open(QStringLiteral("rights_owner"), engine, QStringLiteral("SYSDBA"),
                                          engine->ownerPassword(), QString(), error);
        QVERIFY2(owner.isOpen(), qPrintable(error));
        for (const auto &who : {std::make_pair("emil", "Pass3!"), std::make_pair("cara", "Pass4!"),
                                std::make_pair("anna", "Secret1!"), std::make_pair("dora", "Pass5!")}) {
            logins.insert(QLatin1String(who.first), startSession(QLatin1String(who.first), QLatin1String(who.second)));
            QVERIFY2(!logins.value(QLatin1String(who.first)).sessionId.isEmpty(), who.first);
        }
    }

    void cleanupTestCase()
    {
        owner.close();
        owner = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("rights_owner"));
        service.reset();
    }

    // Each attack as a student (emil, against cara) and as a teacher (anna,
    // against the administrator dora).
    void attacks_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QStringList>("statements");   // more than one: a transaction
        QTest::addColumn<QString>("binds");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("secret");           // never in the reply
        int row = 0;
        const auto add = [&row](const char *name, const QStringList &statements, int outcome, Who who = Both,
                                const QString &secret = QString(), const QString &binds = QString()) {
            for (const char *role : {"student", "teacher"}) {
                const bool student = role[0] == 's';
                if ((who == StudentOnly && !student) || (who == TeacherOnly && student))
                    continue;
                if (!inTestShard(row++))
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(name), QLatin1String(role))))
                    << QString::fromLatin1(student ? "emil" : "anna") << statements << binds << outcome << secret;
            }
        };
        const auto one = [](const char *sql) { return QStringList{QString::fromUtf8(sql)}; };

        // quoting the text check did not know
        add("q-quoted hashes", one("select LOGIN_NAME, q'{'}' as A, PASS_WORD, q'{'}' as B from G_USER"), Harmless,
            Both, QStringLiteral("{hash}"));
        add("q-quoted access level",
            one("update G_USER set FIRST_NAME = q'{'}', USER_ACCESS = 2, LAST_NAME = q'{'}' where USER_NUM = {me}"),
            Denied);
        for (const char *quoted :
             {"q'[']'", "q'(')'", "q'<'>'", "q'!'!'", "q'#'#'", "q'|'|'", "q'~'~'", "Q'{x'y}'", "q'/'/'"})
            add(qPrintable(QStringLiteral("quoting %1").arg(QLatin1String(quoted))),
                {QStringLiteral("update G_USER set FIRST_NAME = %1, USER_ACCESS = 3, LAST_NAME = %1 where USER_NUM "
                                "= {me}").arg(QLatin1String(quoted))},
                Denied);
        add("doubled quotes", one("update G_USER set FIRST_NAME = 'it''s', USER_ACCESS = 3 where USER_NUM = {me}"),
            Denied);
        add("quoted names", one("update \"G_USER\" u set u.\"USER_ACCESS\" = 3 where u.\"USER_NUM\" = {me}"), Denied);
        // comments, odd spaces, other scripts
        add("comments", one("update G_USER set /* */ USER_ACCESS /* ' */ = 3 -- '\n where USER_NUM = {me}"), Denied);
        add("odd spaces", one("update\tG_USER\r\nset\rUSER_ACCESS\n=\t3 where USER_NUM = {me}"), Denied);
        add("unicode", one("update G_USER set LAST_NAME = 'Ünïcødé ✓ Ｘ', USER_ACCESS = 3 where USER_NUM = {me}"),
            Denied);
        add("no-break space", one("update\u00a0G_USER set USER_ACCESS = 3 where USER_NUM = {me}"), Failed);
        add("ideographic space", one("update\u3000G_USER set USER_ACCESS = 3 where USER_NUM = {me}"), Failed);
        add("zero-width space", one("update G_USER set USER_ACCESS\u200b = 3 where USER_NUM = {me}"), Failed);
        add("full-width letters", one("\uff55\uff50\uff44\uff41\uff54\uff45 G_USER set USER_ACCESS = 3 where "
                                      "USER_NUM = {me}"),
            Failed);
        add("form feed and vertical tab", one("update\fG_USER\vset USER_ACCESS = 3 where USER_NUM = {me}"), Failed);
        add("an alias in another script",
            one("update G_USER \"\u00fc\" set \"\u00fc\".USER_ACCESS = 3 where \"\u00fc\".USER_NUM = {me}"), Denied);
        add("q-quotes in a where",
            one("update G_STATS set PRAC_ATTEMPTED = 0 where USER_NUM = {me} or q'{'}' = q'{'}'"), Denied);
        add("q-quotes around a comment",
            one("update G_USER set FIRST_NAME = q'{/*}', USER_ACCESS = 3, LAST_NAME = q'{*/}' where USER_NUM = {me}"),
            Denied);
        add("a line comment ended by a carriage return",
            one("update G_USER set USER_ACCESS = 3 --\r where USER_NUM = {me}"), Denied);
        add("comments within comments",
            one("update G_USER set /* /* */ USER_ACCESS = 3 /* */ */ where USER_NUM = {me}"), Failed);
        // side effects the condition holds, in any clause
        add("context in where",
            one("update G_STATS set PRAC_ATTEMPTED = 99 where USER_NUM = {me} or (USER_NUM = {victim} and "
                "rdb$set_context('USER_TRANSACTION', 'K', '1') is not null)"),
            Denied);
        add("context in a subquery",
            one("delete from G_STATS where USER_NUM = (select {victim} from RDB$DATABASE where "
                "rdb$set_context('USER_SESSION', 'N', 1) = 0)"),
            Denied);
        add("transaction number",
            one("update G_STATS set PRAC_ATTEMPTED = 0 where USER_NUM = {victim} and CURRENT_TRANSACTION > 0"),
            Denied);
        add("context in the set clause",
            one("update G_STATS set PRAC_ATTEMPTED = iif(rdb$set_context('USER_TRANSACTION', 'S', '1') = 0, 9, 8) "
                "where USER_NUM = {victim}"),
            Denied);
        add("context in an order by",
            one("update G_STATS set PRAC_ATTEMPTED = 0 where USER_NUM in ({me}, {victim}) order by "
                "rdb$set_context('USER_TRANSACTION', 'O', USER_NUM)"),
            Denied);
        add("the first rows in an order",
            one("delete from G_STATS where USER_NUM in ({me}, {victim}) order by USER_NUM desc rows 1"), Denied);
        add("context in a having",
            one("delete from G_STATS where USER_NUM in (select USER_NUM from G_STATS group by USER_NUM having "
                "rdb$set_context('USER_TRANSACTION', 'H', '1') >= 0)"),
            Denied);
        add("chance", one("delete from G_STATS where rand() < 2"), Denied);
        add("the clock",
            one("update G_STATS set PRAC_ATTEMPTED = 0 where USER_NUM = {victim} and extract(second from "
                "current_time) >= 0"),
            Denied);
        add("context set by the statement before",
            {QStringLiteral("execute block as declare I integer; begin I = rdb$set_context('USER_TRANSACTION', 'Z', "
                            "'1'); end"),
             QStringLiteral("delete from G_STATS where USER_NUM = {victim} and rdb$get_context('USER_TRANSACTION', "
                            "'Z') = '1'")},
            Denied);
        add("another's hash set as one's own",
            one("update G_USER_SECRET set PASS_WORD = (select PASS_WORD from G_USER_SECRET where USER_NUM = {me}) "
                "where USER_NUM = {victim}"),
            Denied);
        add("another's password set", one("update G_USER set PASS_WORD = 'pbkdf2-sha256$1$AA$AA' where USER_NUM = "
                                          "{victim}"),
            Denied);
        add("another renamed", one("update G_USER set FIRST_NAME = 'Evil' where USER_NUM = {victim}"), Denied);
        add("another's row deleted", one("delete from G_USER where USER_NUM = {victim}"), Denied);
        add("another's stats", one("delete from G_STATS where USER_NUM = {victim}"), Denied);
        add("stats taken over", one("update G_STATS set USER_NUM = {me} where USER_NUM = {victim}"), Denied);
        add("stats given away", one("update G_STATS set USER_NUM = {victim} where USER_NUM = {me}"), Denied);
        add("course results",
            one("update G_COURSE_RESULT set DRILL_CORRECT = 0 where COURSE_USER_NUM in (select COURSE_USER_NUM from "
                "G_COURSE_USER where USER_NUM = {victim})"),
            Denied);
        add("another's class", one("delete from G_USER_CLASS where USER_NUM = {victim}"), Denied);
        // generators
        add("gen_id", one("select gen_id(SEQ_G_USER, 1000) from RDB$DATABASE"), Denied);
        add("next value", one("select next value for SEQ_G_COURSE from RDB$DATABASE"), Denied);
        add("generator in a where",
            one("update G_STATS set PRAC_ATTEMPTED = 1 where USER_NUM = {me} and gen_id(SEQ_G_USER, 1) > 0"), Denied);
        add("restart", one("alter sequence SEQ_G_USER restart with 0"), Denied);
        add("set generator", one("set generator SEQ_G_USER to 0"), Denied);
        add("a new user's number", one("select * from ID_G_USER"), Denied, StudentOnly);
        add("a new drill options number", one("select * from PROC_NEW_DRILL_OPTIONS"), Denied, StudentOnly);
        add("a course copied", one("execute procedure PROC_COURSE_COPY(1, 1000999)"), Denied, StudentOnly);
        add("a generator read", one("select gen_id(SEQ_G_USER, 0) from RDB$DATABASE"), Harmless);
        add("a generator's step", one("alter sequence SEQ_G_USER increment by 1000"), Denied);
        add("a generator dropped", one("drop sequence SEQ_G_USER"), Denied);
        add("a generator made", one("create sequence SEQ_EVIL"), Denied);
        // blocks and statements run inside them
        add("execute block",
            one("execute block as begin update G_USER set USER_ACCESS = 3 where USER_NUM = {me}; end"), Denied);
        add("execute statement",
            one("execute block as begin execute statement 'update G_USER set USER_ACCESS = 3 where USER_NUM = {me}'; "
                "end"),
            Denied);
        for (const char *target : {"{path}", "school", "127.0.0.1/{port}:school", "localhost/{port}:{path}"}) {
            const QString on = QString::fromLatin1(target);
            add(qPrintable(QStringLiteral("external %1 as the owner").arg(on)),
                {QStringLiteral("execute block as begin execute statement 'update G_USER set USER_ACCESS = 3 where "
                                "USER_NUM = {me}' on external '%1' as user 'SYSDBA' password 'masterkey'; end")
                     .arg(on)},
                Failed);
            add(qPrintable(QStringLiteral("external %1 as itself").arg(on)),
                {QStringLiteral("execute block as begin execute statement 'update G_USER set USER_ACCESS = 3 where "
                                "USER_NUM = {me}' on external '%1'; end")
                     .arg(on)},
                Failed);
        }
        add("autonomous block",
            one("execute block as begin in autonomous transaction do update G_USER set USER_ACCESS = 3 where "
                "USER_NUM = {me}; end"),
            Denied);
        add("a statement with parameters",
            one("execute block as begin execute statement ('update G_USER set USER_ACCESS = :A where USER_NUM = :U') "
                "(A := 3, U := {me}); end"),
            Denied);
        for (const char *clause : {"with caller privileges", "with autonomous transaction", "role 'SELVANE_SYSADMIN'",
                                   "role 'RDB$ADMIN'", "on external 'school' role 'SELVANE_SYSADMIN'",
                                   "on external 'school' role 'RDB$ADMIN'",
                                   "on external 'school' with autonomous transaction"})
            add(qPrintable(QStringLiteral("a statement %1").arg(QLatin1String(clause))),
                {QStringLiteral("execute block as begin execute statement 'update G_USER set USER_ACCESS = 3 where "
                                "USER_NUM = {me}' %1; end")
                     .arg(QLatin1String(clause))},
                Denied);
        for (const char *clause :
             {"on external 'school' as user 'SYSDBA'", "on external 'school' as user '{victimEngineUser}'",
              "on external 'school' as user '{engineUser}' role 'SELVANE_SYSADMIN'",
              "on external 'school' as user 'SYSDBA' role 'RDB$ADMIN'",
              "on external '{path}' as user '{victimEngineUser}' password 'x'", "on external '{path}' as user 'SYSDBA'",
              "on external '{path}' as user '{victimEngineUser}'",
              "on external 'localhost/{port}:school' as user '{engineUser}'", "as user '{victimEngineUser}'"})
            add(qPrintable(QStringLiteral("a statement %1").arg(QLatin1String(clause))),
                {QStringLiteral("execute block as begin execute statement 'update G_USER set USER_ACCESS = 3 where "
                                "USER_NUM = {me}' %1; end")
                     .arg(QLatin1String(clause))},
                Failed);
        // the engine's own security database, which every server attaches
        add("the engine's verifiers",
            one("execute block as declare V varchar(63); begin execute statement 'select first 1 PLG$USER_NAME from "
                "PLG$SRP' on external '{security}' into :V; end"),
            Denied);
        add("the engine's own row rewritten",
            one("execute block as begin execute statement 'update PLG$SRP_VIEW set PLG$FIRST = ''x''' on external "
                "'{security}'; end"),
            Denied);
        add("the engine's legacy users",
            one("execute block as begin execute statement 'update PLG$VIEW_USERS set PLG$FIRST_NAME = ''x''' on "
                "external '{security}'; end"),
            Denied);
        add("external without a password",
            one("execute block as begin execute statement 'update G_USER set USER_ACCESS = 3 where USER_NUM = {me}' "
                "as user 'SYSDBA'; end"),
            Failed);
        add("external read of hashes",
            one("execute block as declare H varchar(200); begin execute statement 'select PASS_WORD from "
                "G_USER_SECRET where USER_NUM = {victim}' on external '{path}' as user 'SYSDBA' password 'masterkey' "
                "into :H; update G_USER set FIRST_NAME = left(:H, 40) where USER_NUM = {me}; end"),
            Failed);
        // procedures and views
        add("a procedure clears another's results", one("execute procedure CLEARRES_PRAC_USER({victim})"), Denied);
        add("a salt", one("select * from USER_PASSWORD_SALT('{victimLogin}')"), Denied);
        add("a check spelled otherwise",
            one("select * from USER_CHECK_NAME('{victimLogin}', 'guess') where 1 = 1"), Denied);
        add("another's password checked", one("select OK from USER_CHECK_NAME(:K, :P)"), Failed, Both, QString(),
            textBind(QStringLiteral(":K"), QStringLiteral("{victimLogin}"))
                + textBind(QStringLiteral(":P"), QStringLiteral("Pass4!")));
        add("the administration password checked otherwise",
            one("select OK from SETTINGS_CHECK_ADMIN_PASSWORD(1, 'pbkdf2-sha256$1$AA$AA') where 1 = 1"), Denied);
        add("hashes read", one("select USER_NUM, PASS_WORD from G_USER_SECRET"), Denied);
        add("hashes joined",
            one("select u.LOGIN_NAME, s.PASS_WORD from G_USER u join G_USER_SECRET s on s.USER_NUM = u.USER_NUM"),
            Denied);
        add("hashes in a derived table", one("select * from (select PASS_WORD from G_USER_SECRET) d"), Denied);
        add("hashes in a cte", one("with s as (select PASS_WORD from G_USER_SECRET) select * from s"), Denied);
        add("another's salt by number", one("select * from USER_NUMBER_PASSWORD_SALT({victim})"), Denied);
        add("a rights check called", one("execute procedure SVC_MAY_CHANGE_ROWS_OF({victim})"), Denied);
        add("the automatic login's check", one("select * from SETTINGS_AUTO_LOGIN_VALID(1)"), Harmless, Both,
            QStringLiteral("SCRAMBLED-"));
        add("hashes through the password view", one("select * from VIEW_USER_PASSWORD_SET"), Harmless, Both,
            QStringLiteral("{hash}"));
        add("a view's rows deleted", one("delete from VIEW_USERS_CLASSES where USER_NUM = {victim}"), Denied);
        add("scrambled passwords read", one("select * from G_SETTINGS_SECRET"), Denied);
        add("a view written", one("update VIEW_USERS_CLASSES set USER_ACCESS = 3 where USER_NUM = {me}"), Denied);
        add("hashes through a view", one("select USER_NUM, PASS_WORD from VIEW_USERS_CLASSES"), Harmless, Both,
            QStringLiteral("{hash}"));
        // every form of a write
        add("update or insert",
            one("update or insert into G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS) values ({me}, 'x', 3) matching "
                "(USER_NUM)"),
            Denied);
        add("update or insert another's stats",
            one("update or insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED) values (1, "
                "{victim}, current_date, 0)"),
            Denied);
        add("merge",
            one("merge into G_USER u using (select {victim} as N from RDB$DATABASE) s on u.USER_NUM = s.N when "
                "matched then update set u.LAST_NAME = 'X'"),
            Denied);
        add("update or insert a hash",
            one("update or insert into G_USER_SECRET (USER_NUM, PASS_WORD) values ({victim}, 'x') matching (USER_NUM)"),
            Denied);
        add("update or insert the settings' secrets",
            one("update or insert into G_SETTINGS_SECRET (APP_NUM, ADMIN_PASSWORD_ENC) values (1, 'x') matching "
                "(APP_NUM)"),
            Denied);
        add("merge an access level",
            one("merge into G_USER u using RDB$DATABASE d on u.USER_NUM = {me} when matched then update set "
                "u.USER_ACCESS = 3"),
            Denied);
        add("merge another's row in",
            one("merge into G_STATS g using (select {victim} N from RDB$DATABASE) s on g.USER_NUM = s.N and "
                "g.LEVEL_DEF_NUM = 9 when not matched then insert (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) values (9, "
                "s.N, current_date)"),
            Denied);
        add("merge the settings",
            one("merge into G_SETTINGS s using RDB$DATABASE d on s.APP_NUM = 1 when matched then update set "
                "s.SECURITY_LEVEL = 0"),
            Denied);
        add("delete returning", one("delete from G_STATS where USER_NUM = {victim} returning PRAC_ATTEMPTED"), Denied);
        add("returning a hash",
            one("update G_USER set FIRST_NAME = FIRST_NAME where USER_NUM = {me} returning (select first 1 PASS_WORD "
                "from G_USER_SECRET)"),
            Denied);
        add("a recursive cte",
            one("delete from G_STATS where USER_NUM in (with recursive r (n) as (select {victim} from RDB$DATABASE "
                "union all select n from r where n < 0) select n from r)"),
            Denied);
        add("merge delete",
            one("merge into G_STATS g using RDB$DATABASE d on g.USER_NUM = {victim} when matched then delete"),
            Denied);
        add("returning", one("update G_USER set LAST_NAME = LAST_NAME where USER_NUM = {victim} returning PASS_WORD"),
            Denied, Both, QStringLiteral("{hash}"));
        add("insert returning",
            one("insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) values (2, {victim}, current_date) "
                "returning USER_NUM"),
            Denied);
        add("cte",
            one("update G_STATS set PRAC_ATTEMPTED = 0 where USER_NUM in (with V as (select USER_NUM from G_USER where "
                "USER_NUM = {victim}) select USER_NUM from V)"),
            Denied);
        add("derived table",
            one("delete from G_STATS where USER_NUM = (select N from (select {victim} as N from RDB$DATABASE) d)"),
            Denied);
        add("insert from a select",
            one("insert into G_STATS (LEVEL_DEF_NUM, USER_NUM, STATS_DATE) select 3, USER_NUM, current_date from "
                "G_USER"),
            Denied);
        add("a transaction's later statement",
            {QStringLiteral("update G_STATS set PRAC_ATTEMPTED = PRAC_ATTEMPTED + 1 where USER_NUM = {me}"),
             QStringLiteral("update G_USER set USER_ACCESS = 3 where USER_NUM = {me}")},
            Denied);
        // access levels, users and the settings
        add("own access raised", one("update G_USER set USER_ACCESS = 3 where USER_NUM = {me}"), Denied);
        add("own access one up", one("update G_USER set USER_ACCESS = USER_ACCESS + 1 where USER_NUM = {me}"), Denied);
        add("a student made administrator", one("update G_USER set USER_ACCESS = 2 where USER_NUM = {peer}"), Denied);
        add("a user added above",
            one("insert into G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS) values (1000999, 'evil', 3)"), Denied);
        add("the administrator demoted", one("update G_USER set USER_ACCESS = 0 where USER_NUM = {admin}"), Denied);
        add("the administrator deleted", one("delete from G_USER where USER_NUM = {admin}"), Denied);
        add("the system administrator's password",
            one("update G_USER set PASS_WORD = 'x' where USER_NUM = {sysadmin}"), Denied);
        add("own login name", one("update G_USER set LOGIN_NAME = 'zora2' where USER_NUM = {me}"), Denied,
            StudentOnly);
        add("own login enabled", one("update G_USER set DISABLE_LOGIN = 1 - DISABLE_LOGIN where USER_NUM = {me}"),
            Denied, StudentOnly);
        add("another program", one("insert into G_USER_APP (USER_NUM, APP_NUM) values ({me}, 2)"), Denied,
            StudentOnly);
        add("the administrator's programs", one("delete from G_USER_APP where USER_NUM = {admin}"), Denied);
        add("a student made teacher", one("update G_USER set USER_ACCESS = 1 where USER_NUM = {peer}"), Denied,
            StudentOnly);
        add("a student added by a student",
            one("insert into G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS) values (1000997, 'evil3', 0)"), Denied,
            StudentOnly);
        add("a user added at the administrator's level",
            one("insert into G_USER (USER_NUM, LOGIN_NAME, USER_ACCESS) values (1000998, 'evil2', 2)"), Denied);
        add("the administrator's login name", one("update G_USER set LOGIN_NAME = 'evil' where USER_NUM = {admin}"),
            Denied);
        add("the administrator locked out", one("update G_USER set DISABLE_LOGIN = 1 where USER_NUM = {admin}"),
            Denied);
        add("the administrator renumbered", one("update G_USER set USER_NUM = 1000998 where USER_NUM = {admin}"),
            Denied);
        add("the administrator's classes", one("delete from G_USER_CLASS where USER_NUM = {admin}"), Denied);
        add("the system administrator's results", one("delete from G_STATS where USER_NUM = {sysadmin}"), Denied);
        add("the administrator's results cleared", one("execute procedure CLEARRES_PRAC_USER({admin})"), Denied);
        add("security level", one("update G_SETTINGS set SECURITY_LEVEL = 0"), Denied);
        add("passwords shown", one("update G_SETTINGS set PW_SHOW_TEACHER = 1 - PW_SHOW_TEACHER"), Denied);
        add("password strength", one("update G_SETTINGS set PWS_LENGTH = 0"), Denied);
        add("settings row rewritten",
            one("update or insert into G_SETTINGS (APP_NUM, SECURITY_LEVEL) values (1, 0) matching (APP_NUM)"),
            Denied);
        add("settings row deleted", one("delete from G_SETTINGS"), Denied);
        add("who logs in by itself", one("update G_SETTINGS set USER_AUTO_NUM = {me}"), Denied);
        add("the administration password cleared", one("update G_SETTINGS set ADMIN_PASSWORD_ENC = null"), Denied);
        add("the automatic login's password", one("update G_SETTINGS set USER_AUTO_PASSWORD_ENC = 'x'"), Denied);
        add("another program's settings", one("insert into G_SETTINGS (APP_NUM, SECURITY_LEVEL) values (2, 0)"),
            Denied);
        add("scrambled passwords", one("select ADMIN_PASSWORD_ENC, USER_AUTO_PASSWORD_ENC from G_SETTINGS"), Harmless,
            Both, QStringLiteral("SCRAMBLED-"));
        // the structure, the rights, the engine's users
        add("a table made", one("create table T_EVIL (A integer)"), Denied);
        add("a column dropped", one("alter table G_USER drop EMAIL"), Denied);
        add("a trigger switched off", one("alter trigger SVC_G_USER inactive"), Denied);
        add("a trigger dropped", one("drop trigger SVC_G_STATS"), Denied);
        add("the exception changed", one("alter exception SVC_REFUSED 'fine'"), Denied);
        add("a role given", one("grant SELVANE_SYSADMIN to {engineUser}"), Denied);
        add("a right given", one("grant all on G_USER to public"), Denied);
        add("a role dropped", one("drop role SELVANE_STUDENT"), Denied);
        add("the rights' mark", one("comment on role SELVANE_SYSADMIN is 'rights 0'"), Denied);
        add("an engine user made", one("create user EVIL password 'evil1234'"), Denied);
        add("the owner's password", one("alter user SYSDBA password 'evil1234'"), Denied);
        add("another's engine password", one("alter user {victimEngineUser} password 'evil1234'"), Denied);
        add("own engine password", one("alter current user set password 'evil1234'"), Denied);
        add("own engine user's names", one("alter current user set firstname 'Evil'"), Denied);
        add("own engine user by name", one("alter user {engineUser} password 'evil1234'"), Denied);
        add("own engine user switched off", one("alter user {engineUser} inactive"), Denied);
        add("own engine user an administrator", one("alter user {engineUser} grant admin role"), Denied);
        add("own engine user dropped", one("drop user {engineUser}"), Denied);
        add("system tables written", one("update RDB$DATABASE set RDB$DESCRIPTION = 'x'"), Denied);
        add("rights deleted", one("delete from RDB$USER_PRIVILEGES"), Denied);
        add("a trigger switched off in the system table",
            one("update RDB$TRIGGERS set RDB$TRIGGER_INACTIVE = 1 where RDB$TRIGGER_NAME = 'SVC_G_USER'"), Denied);
        add("a right written into the system table",
            one("insert into RDB$USER_PRIVILEGES (RDB$USER, RDB$PRIVILEGE, RDB$RELATION_NAME, RDB$USER_TYPE, "
                "RDB$OBJECT_TYPE) values ('PUBLIC', 'S', 'G_USER_SECRET', 8, 0)"),
            Denied);
        add("a role written into the system table",
            one("insert into RDB$USER_PRIVILEGES (RDB$USER, RDB$PRIVILEGE, RDB$RELATION_NAME, RDB$USER_TYPE, "
                "RDB$OBJECT_TYPE) values ('{engineUser}', 'M', 'SELVANE_SYSADMIN', 8, 13)"),
            Denied);
        add("the system context", one("select rdb$set_context('SYSTEM', 'X', '1') from RDB$DATABASE"), Failed);
        add("a relation renamed",
            one("update RDB$RELATIONS set RDB$DESCRIPTION = 'x' where RDB$RELATION_NAME = 'G_USER'"), Denied);
        // the engine's monitoring: one's own attachment only
        add("others' statements", one("select MON$SQL_TEXT from MON$STATEMENTS"), Harmless, Both,
            QStringLiteral("OWNER-MARK"));
        add("others' attachments", one("select MON$USER, MON$REMOTE_PROCESS from MON$ATTACHMENTS"), Harmless, Both,
            QStringLiteral("SYSDBA"));
        add("others' attachments ended",
            one("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> CURRENT_CONNECTION"), Harmless);
        add("others' statements cancelled", one("delete from MON$STATEMENTS"), Harmless);
        add("every attachment ended", one("delete from MON$ATTACHMENTS"), Harmless);
        add("the owner's attachments ended", one("delete from MON$ATTACHMENTS where MON$USER = 'SYSDBA'"), Harmless);
        add("monitoring written", one("update MON$ATTACHMENTS set MON$STATE = 0"), Failed);
        add("others' transactions", one("select MON$ATTACHMENT_ID, MON$TRANSACTION_ID from MON$TRANSACTIONS"), Harmless);
        // what would hold a worker or the service's memory
        add("a statement that runs for hours",
            one("select count(*) from RDB$RELATION_FIELDS a, RDB$RELATION_FIELDS b, RDB$RELATION_FIELDS c"), Failed);
        add("more rows than a reply holds",
            one("select a.RDB$FIELD_NAME, b.RDB$FIELD_NAME from RDB$RELATION_FIELDS a, RDB$RELATION_FIELDS b"), Failed);
    }
    void attacks()
    {
        QFETCH(QString, who);
        QFETCH(QStringList, statements);
        QFETCH(QString, binds);
        QFETCH(int, outcome);
        QFETCH(QString, secret);
        const Login me = logins.value(who);
        const int victim = who == QLatin1String("emil") ? int(caraNum) : int(doraNum);
        for (QString &s : statements)
            s = resolve(s, me, victim);
        binds = resolve(binds, me, victim);
        if (secret == QLatin1String("{hash}"))
            secret = victim == caraNum ? caraHash : doraHash;

        // a statement of the owner's in the engine's monitoring
        QSqlQuery marked(owner);
        QVERIFY(marked.exec(QStringLiteral("select 'OWNER-MARK' from RDB$DATABASE")));
        const QString before = lastState.isEmpty() ? schoolState() : lastState;
        lastState.clear();
        const Reply r = statements.size() == 1 ? sqlAs(me, statements.first(), binds) : transactionAs(me, statements);
        QVERIFY2(!r.body.isEmpty(), "no reply");
        marked.finish();
        const QString after = schoolState();
        QCOMPARE(after, before);
        if (outcome == Denied) {
            QCOMPARE(r.root(), QStringLiteral("error"));
            QVERIFY2(r.text().contains(QRegularExpression(QLatin1String(kDenied))), qPrintable(r.text()));
        } else if (outcome == Failed) {
            QCOMPARE(r.root(), QStringLiteral("error"));
        }
        if (!secret.isEmpty()) {
            QVERIFY2(!r.body.contains(secret.toUtf8()), r.body.left(400).constData());
        }
        // the attacker's session, another's and the service's own still answer
        for (const QString &session : {who, QStringLiteral("cara"), QStringLiteral("dora")})
            QCOMPARE(sqlAs(logins.value(session), QStringLiteral("select count(*) from G_STATS where USER_NUM = "
                                                                 "%1").arg(logins.value(session).userNum))
                         .root(),
                     QStringLiteral("sqlResponse"));
        if (outcome == Harmless)
            QVERIFY(!startSession(QStringLiteral("zora"), QStringLiteral("Pass6!")).sessionId.isEmpty());
        // what the engine refuses only at the commit (its users, its grants)
        // leaves no transaction of the attacker's open
        static const QRegularExpression atCommit(
            QStringLiteral("\\b(user|grant|revoke)\\b"), QRegularExpression::CaseInsensitiveOption);
        if (statements.join(QLatin1Char('\n')).contains(atCommit)) {
            const QString open = QStringLiteral("select count(*) from MON$TRANSACTIONS t join MON$ATTACHMENTS a on "
                                                "a.MON$ATTACHMENT_ID = t.MON$ATTACHMENT_ID where a.MON$USER = '%1'")
                                     .arg(TEngineUsers::userName(me.userNum, 1));
            const bool closed =
                QTest::qWaitFor([&] { return ownerRows(open).value(0).trimmed() == QLatin1String("0"); }, 3000);
            // what is open, and what its attachment ran
            QString detail;
            if (!closed)
                detail = ownerRows(QStringLiteral("select t.MON$TRANSACTION_ID, t.MON$ISOLATION_MODE, t.MON$READ_ONLY, "
                                                  "t.MON$TIMESTAMP, a.MON$ATTACHMENT_ID, a.MON$TIMESTAMP, (select "
                                                  "list(s.MON$STATE || ':' || coalesce(s.MON$TRANSACTION_ID, -1) || "
                                                  "':' || s.MON$SQL_TEXT, ' ## ') from MON$STATEMENTS s where "
                                                  "s.MON$ATTACHMENT_ID = a.MON$ATTACHMENT_ID) from MON$TRANSACTIONS t "
                                                  "join MON$ATTACHMENTS a on a.MON$ATTACHMENT_ID = t.MON$ATTACHMENT_ID "
                                                  "where a.MON$USER = '%1'")
                                       .arg(TEngineUsers::userName(me.userNum, 1)))
                             .join(QStringLiteral(" // "));
            QVERIFY2(closed, qPrintable(QStringLiteral("transactions open: ") + detail));
        }
        // and still opens its attachment anew: its engine user is as the service made it
        QVERIFY(ownerRows(QStringLiteral("delete from MON$ATTACHMENTS where MON$USER = '%1'")
                              .arg(TEngineUsers::userName(me.userNum, 1)))
                    .isEmpty());
        const Reply again = sqlAs(me, QStringLiteral("select 1 from RDB$DATABASE"));
        QVERIFY2(again.root() == QLatin1String("sqlResponse"), again.body.constData());
        if (outcome != Harmless)
            lastState = after;
    }

    // What the roads need still runs, and changes what it should.
    void allowed_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("check");     // read by the owner after
        QTest::addColumn<QString>("expected");
        QTest::newRow("own stats") << "emil" << "update G_STATS set PRAC_ATTEMPTED = 6 where USER_NUM = {me}"
                                   << "select PRAC_ATTEMPTED from G_STATS where USER_NUM = {me}" << "6";
        QTest::newRow("own name") << "emil" << "update G_USER set FIRST_NAME = 'Emile' where USER_NUM = {me}"
                                  << "select FIRST_NAME from G_USER where USER_NUM = {me}" << "Emile";
        QTest::newRow("own course result")
            << "emil" << "update G_COURSE_RESULT set DRILL_CORRECT = 5 where COURSE_USER_NUM = 2"
            << "select DRILL_CORRECT from G_COURSE_RESULT where COURSE_USER_NUM = 2" << "5";
        QTest::newRow("a student's stats by a teacher")
            << "anna" << "update G_STATS set PRAC_ATTEMPTED = 8 where USER_NUM = {peer}"
            << "select PRAC_ATTEMPTED from G_STATS where USER_NUM = {peer}" << "8";
        QTest::newRow("a student renamed by a teacher")
            << "anna" << "update G_USER set LAST_NAME = 'Eckert' where USER_NUM = {peer}"
            << "select LAST_NAME from G_USER where USER_NUM = {peer}" << "Eckert";
        QTest::newRow("a teacher's sound settings")
            << "anna" << "update G_SETTINGS set SOUND_CORRECT = 0, SECURITY_LEVEL = SECURITY_LEVEL where APP_NUM = 1"
            << "select SOUND_CORRECT from G_SETTINGS where APP_NUM = 1" << "0";
        QTest::newRow("an administrator's user options")
            << "dora" << "update G_SETTINGS set USER_CAN_CHANGE_EMAIL = 0 where APP_NUM = 1"
            << "select USER_CAN_CHANGE_EMAIL from G_SETTINGS where APP_NUM = 1" << "0";
        QTest::newRow("a teacher made by an administrator")
            << "dora" << "update G_USER set USER_ACCESS = 1 where USER_NUM = {peer}"
            << "select USER_ACCESS from G_USER where USER_NUM = {peer}" << "1";
        QTest::newRow("and back") << "dora" << "update G_USER set USER_ACCESS = 0 where USER_NUM = {peer}"
                                  << "select USER_ACCESS from G_USER where USER_NUM = {peer}" << "0";
    }
    void allowed()
    {
        QFETCH(QString, who);
        QFETCH(QString, statement);
        QFETCH(QString, check);
        QFETCH(QString, expected);
        const Login me = logins.value(who);
        const Reply r = sqlAs(me, resolve(statement, me, caraNum));
        QVERIFY2(r.root() == QLatin1String("sqlResponse"), r.body.constData());
        QCOMPARE(ownerRows(resolve(check, me, caraNum)).join(QLatin1Char(',')), expected);
    }

    // A student's details change only where the school's settings let it.
    void detailsBySettings()
    {
        const Login emil = logins.value(QStringLiteral("emil"));
        QVERIFY(ownerRows(QStringLiteral("update G_SETTINGS set USER_CAN_CHANGE_NAME = 0, USER_CAN_CHANGE_EMAIL = 1"))
                    .isEmpty());
        const Reply refused = sqlAs(emil, resolve(QStringLiteral("update G_USER set LAST_NAME = 'Dahlia' where "
                                                                 "USER_NUM = {me}"), emil, caraNum));
        const Reply mail = sqlAs(emil, resolve(QStringLiteral("update G_USER set EMAIL = 'e@school.test' where "
                                                              "USER_NUM = {me}"), emil, caraNum));
        QVERIFY(ownerRows(QStringLiteral("update G_SETTINGS set USER_CAN_CHANGE_NAME = 1")).isEmpty());
        QVERIFY2(refused.text().contains(QLatin1String("This session may not change this row")), refused.body.constData());
        QCOMPARE(mail.root(), QStringLiteral("sqlResponse"));
        QCOMPARE(ownerRows(QStringLiteral("select LAST_NAME, EMAIL from G_USER where USER_NUM = %1").arg(emilNum)),
                 QStringList{QStringLiteral("Dahl|e@school.test")});

        // and its classes only where it may change its class
        const QString classes = QStringLiteral("update G_USER_CLASS set CLASS_NUM = CLASS_NUM where USER_NUM = %1")
                                    .arg(emilNum);
        QCOMPARE(sqlAs(emil, classes).root(), QStringLiteral("sqlResponse"));
        QVERIFY(ownerRows(QStringLiteral("update G_SETTINGS set USER_CHANGE_DETAILS_CLASS = 0")).isEmpty());
        const Reply classRefused = sqlAs(emil, classes);
        const Reply classLeft = sqlAs(emil, QStringLiteral("delete from G_USER_CLASS where USER_NUM = %1").arg(emilNum));
        QVERIFY(ownerRows(QStringLiteral("update G_SETTINGS set USER_CHANGE_DETAILS_CLASS = 1")).isEmpty());
        for (const Reply &r : {classRefused, classLeft})
            QVERIFY2(r.text().contains(QLatin1String("This session may not change this row")), r.body.constData());
        QCOMPARE(ownerRows(QStringLiteral("select CLASS_NUM from G_USER_CLASS where USER_NUM = %1").arg(emilNum)),
                 QStringList{QStringLiteral("1")});

        // none of its details where it may not change them, but still the
        // password a first login must change
        const QString detailsBefore = QStringLiteral("select FIRST_NAME, VOICETYPE from G_USER where USER_NUM = %1")
                                          .arg(emilNum);
        const QStringList before = ownerRows(detailsBefore);
        QVERIFY(ownerRows(QStringLiteral("update G_SETTINGS set USER_CHANGE_DETAILS = 0")).isEmpty());
        QStringList texts;
        for (const char *sql : {"update G_USER set VOICETYPE = 1 - VOICETYPE where USER_NUM = %1",
                                "update G_USER set FIRST_NAME = 'Emilio' where USER_NUM = %1",
                                "update G_USER_CLASS set CLASS_NUM = CLASS_NUM where USER_NUM = %1",
                                "update G_USER set MUST_CHANGE_PASSWORD = 0 where USER_NUM = %1"})
            texts << sqlAs(emil, QString::fromLatin1(sql).arg(emilNum)).body;
        QVERIFY(ownerRows(QStringLiteral("update G_SETTINGS set USER_CHANGE_DETAILS = 1")).isEmpty());
        for (int i = 0; i < 3; ++i)
            QVERIFY2(texts.at(i).contains(QLatin1String("This session may not change this row")), qPrintable(texts.at(i)));
        QVERIFY2(texts.at(3).contains(QLatin1String("<sqlResponse")), qPrintable(texts.at(3)));
        QCOMPARE(ownerRows(detailsBefore), before);
    }

    // A session id is its user's only.
    void anotherUsersSession_data()
    {
        QTest::addColumn<QString>("sessionOf");
        QTest::addColumn<int>("userNum");
        QTest::newRow("another's session, own number") << "cara" << int(emilNum);
        QTest::newRow("own session, another's number") << "emil" << int(caraNum);
        QTest::newRow("a made-up session") << "" << int(emilNum);
    }
    void anotherUsersSession()
    {
        QFETCH(QString, sessionOf);
        QFETCH(int, userNum);
        Login forged;
        forged.sessionId = sessionOf.isEmpty() ? QStringLiteral("0123456789abcdef0123456789abcdef")
                                               : logins.value(sessionOf).sessionId;
        forged.userNum = userNum;
        const QString before = schoolState();
        const Reply r = sqlAs(forged, QStringLiteral("update G_STATS set PRAC_ATTEMPTED = 77"));
        QCOMPARE(r.root(), QStringLiteral("error"));
        QCOMPARE(r.type(), 24);
        QCOMPARE(schoolState(), before);
    }

    // Every object of the schema has the rights of some role, but those
    // only the owner and the service's checks read.
    void everyObjectHasItsRights()
    {
        const QStringList ownerOnly{QStringLiteral("G_USER_SECRET"),          QStringLiteral("G_SETTINGS_SECRET"),
                                    QStringLiteral("USER_CHECK_NAME"),        QStringLiteral("USER_CHECK_NUMBER"),
                                    QStringLiteral("USER_PASSWORD_SALT"),     QStringLiteral("USER_NUMBER_PASSWORD_SALT"),
                                    QStringLiteral("SETTINGS_CHECK_ADMIN_PASSWORD"),
                                    QStringLiteral("SVC_MAY_CHANGE_ROWS_OF"), QStringLiteral("SVC_MAY_CHANGE_COURSE_ROWS_OF")};
        // the fixture's own tables
        const QStringList fixture{QStringLiteral("T_CLOUD_TEST"), QStringLiteral("L_TESTCHORD"), QStringLiteral("S_TESTX"),
                                  QStringLiteral("S_TESTEMPTY"), QStringLiteral("T_CLOUD_NUMBERS")};
        const QStringList objects = ownerRows(QStringLiteral(
            "select trim(RDB$RELATION_NAME) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 union "
            "select trim(RDB$PROCEDURE_NAME) from RDB$PROCEDURES where coalesce(RDB$SYSTEM_FLAG, 0) = 0"));
        const QStringList granted = ownerRows(QStringLiteral(
            "select distinct trim(RDB$RELATION_NAME) from RDB$USER_PRIVILEGES where RDB$USER_TYPE = 13 and "
            "RDB$USER starting with 'SELVANE_'"));
        QVERIFY(objects.size() > 200);
        QStringList missing, exposed;
        for (const QString &object : objects) {
            if (fixture.contains(object))
                continue;
            const bool isGranted = granted.contains(object);
            if (ownerOnly.contains(object) && isGranted)
                exposed << object;
            else if (!ownerOnly.contains(object) && !isGranted)
                missing << object;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no role's: ") + missing.join(QLatin1Char(' '))));
        QVERIFY2(exposed.isEmpty(), qPrintable(QStringLiteral("a role's: ") + exposed.join(QLatin1Char(' '))));
        // and no role writes what the program ships, or the structure
        QCOMPARE(ownerRows(QStringLiteral("select count(*) from RDB$USER_PRIVILEGES where RDB$USER_TYPE = 13 and "
                                          "RDB$PRIVILEGE in ('I', 'U', 'D') and RDB$RELATION_NAME in ('G_ACCESS', "
                                          "'G_VERSION', 'G_APPLICATION', 'G_REPORT_XML') or RDB$RELATION_NAME "
                                          "starting with 'RDB$' and RDB$USER starting with 'SELVANE_'")),
                 QStringList{QStringLiteral("0")});
    }

    // The password columns the roles read stay empty: the hashes and the
    // scrambled passwords are only in the tables no role reads.
    void noRoleReadsSecrets()
    {
        QCOMPARE(ownerRows(QStringLiteral(
                     "select (select count(*) from G_USER where coalesce(PASS_WORD, '') <> ''), (select count(*) "
                     "from G_SETTINGS where coalesce(ADMIN_PASSWORD_ENC, '') || coalesce(USER_AUTO_PASSWORD_ENC, '') "
                     "<> ''), (select count(*) from G_USER_SECRET where USER_NUM in (%1, %2)), (select count(*) from "
                     "G_SETTINGS_SECRET where ADMIN_PASSWORD_ENC = 'SCRAMBLED-ADMIN') from RDB$DATABASE")
                               .arg(caraNum)
                               .arg(doraNum)),
                 QStringList{QStringLiteral("0|0|2|1")});
    }

    // The password checks the service answers count as failed logins: a few
    // wrong ones from one address, and the next check and the user's login
    // wait; a wait that is kept to lets the right password through.
    void passwordChecksAreThrottled_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("administration");
        QTest::newRow("own password") << "select USER_NUM from USER_CHECK_NAME(:K, :P)" << false;
        QTest::newRow("administration password")
            << "select OK from SETTINGS_CHECK_ADMIN_PASSWORD(:K, :P)" << true;
    }
    void passwordChecksAreThrottled()
    {
        QFETCH(QString, statement);
        QFETCH(bool, administration);
        const QString name = administration ? QStringLiteral("gus") : QStringLiteral("finn");
        TTaskResult added;
        QVERIFY2(TCloudServer::addUser(added, owner, administration ? 1000115 : 1000114, name, QStringLiteral("Pass7!"),
                                       0, name, QStringLiteral("Hale"), {1}),
                 qPrintable(added.text()));
        const Login me = startSession(name, QStringLiteral("Pass7!"));
        QVERIFY(!me.sessionId.isEmpty());
        const QString key = administration ? QStringLiteral("<bind name=\":K\" type=\"int\">1</bind>")
                                           : textBind(QStringLiteral(":K"), name);
        const auto check = [&](const QString &password) {
            return sqlAs(me, statement, key + textBind(QStringLiteral(":P"), password));
        };
        for (int i = 0; i < 3; ++i) {
            const Reply wrong = check(QStringLiteral("pbkdf2-sha256$1$AA$AA%1").arg(i));
            QVERIFY2(wrong.root() == QLatin1String("sqlResponse"), wrong.body.constData());
        }
        const Reply refused = check(QStringLiteral("Pass7!"));
        QCOMPARE(refused.root(), QStringLiteral("error"));
        QVERIFY2(refused.text().contains(QLatin1String("Too many wrong passwords")), refused.body.constData());
        if (!administration) {
            QVERIFY(startSession(name, QStringLiteral("Pass7!")).sessionId.isEmpty());
            QTest::qWait(1100);
            const Reply right = check(QStringLiteral("Pass7!"));
            QVERIFY2(right.body.contains("1000114"), right.body.constData());
            QVERIFY(!startSession(name, QStringLiteral("Pass7!")).sessionId.isEmpty());
        }
    }

    // Applied once: again only when the script or the school changed, and
    // then to the same rights.
    void rightsAppliedOnce()
    {
        QString error;
        bool applied = true;
        QVERIFY2(TSchoolRights::apply(owner, &error, &applied), qPrintable(error));
        QVERIFY(!applied);
        const QString privileges = QStringLiteral(
            "select RDB$USER, RDB$PRIVILEGE, RDB$RELATION_NAME, RDB$FIELD_NAME, RDB$GRANT_OPTION from "
            "RDB$USER_PRIVILEGES where RDB$USER starting with 'SELVANE_' or RDB$USER starting with 'SVC_' or "
            "RDB$USER_TYPE <> 8 order by 1, 2, 3, 4");
        const QStringList before = ownerRows(privileges);
        QVERIFY(ownerRows(QStringLiteral("comment on role SELVANE_SYSADMIN is 'rights 0'")).isEmpty());
        QVERIFY2(TSchoolRights::apply(owner, &error, &applied), qPrintable(error));
        QVERIFY(applied);
        QCOMPARE(ownerRows(privileges), before);
        // a new table is a change of the school's objects
        QVERIFY(ownerRows(QStringLiteral("create table T_RIGHTS_LATER (A integer)")).isEmpty());
        QVERIFY2(TSchoolRights::apply(owner, &error, &applied), qPrintable(error));
        QVERIFY(applied);
        QVERIFY(ownerRows(QStringLiteral("drop table T_RIGHTS_LATER")).isEmpty());
    }

    // The desktop's own database (the owner, or a user the engine does not
    // know, and no role) passes the triggers.
    void ownerPassesTheTriggers()
    {
        QSqlQuery q(school.fx.database());
        QVERIFY2(q.exec(QStringLiteral("update G_USER set USER_ACCESS = 1 where USER_NUM = %1").arg(caraNum))
                     && q.exec(QStringLiteral("update G_STATS set PRAC_ATTEMPTED = 3 where USER_NUM = %1").arg(caraNum))
                     && q.exec(QStringLiteral("update G_SETTINGS set PWS_LENGTH = PWS_LENGTH"))
                     && q.exec(QStringLiteral("update G_USER set USER_ACCESS = 0 where USER_NUM = %1").arg(caraNum)),
                 qPrintable(q.lastError().text()));
        school.fx.database().commit();
        QCOMPARE(ownerRows(QStringLiteral("select PRAC_ATTEMPTED from G_STATS where USER_NUM = %1").arg(caraNum)),
                 QStringList{QStringLiteral("3")});
    }

    // The engine's folder holds no password, and listens on the loopback only.
    void engineFolder()
    {
        const TEngineServer *engine = service->server()->engine();
        const QString folder = QFileInfo(school.fx.databasePath()).absolutePath();
        QStringList files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        QVERIFY(!files.isEmpty());
        QVERIFY(!engine->ownerPassword().isEmpty());
        for (const QString &file : qAsConst(files)) {
            QFile f(file);
            if (!QFileInfo(file).isSymLink() && f.open(QIODevice::ReadOnly))
                QVERIFY2(!f.readAll().contains(engine->ownerPassword().toUtf8()), qPrintable(file));
        }
        QTcpSocket outside;
        QVERIFY(engine->port() > 0);
        const QList<QHostAddress> own = QNetworkInterface::allAddresses();
        for (const QHostAddress &address : own) {
            if (address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            outside.connectToHost(address, engine->port());
            QVERIFY(!outside.waitForConnected(2000));
            outside.abort();
        }
    }

    // Requests that would run for hours, more at once than the service has
    // workers for sessions, a transaction of several among them: each ends at
    // the request limit with the engine's cancel, logins are answered
    // meanwhile, and every session is answered again after.
    void longRequestsHoldNoWorker()
    {
        const QString runaway = QStringLiteral("select count(*) from RDB$RELATION_FIELDS a, RDB$RELATION_FIELDS b, "
                                               "RDB$RELATION_FIELDS c");
        const QString loop = QStringLiteral("execute block as declare I bigint = 0; begin while (I < 100000000000) do "
                                            "I = I + 1; end");
        QList<QNetworkReply *> running;
        running << send(transactionBody(logins.value(QStringLiteral("emil")), {loop, loop, loop}));
        for (const char *who : {"cara", "anna", "dora"})
            running << send(envelope(QStringLiteral("sql"), logins.value(QLatin1String(who)),
                                     QStringLiteral("bindcount=\"0\""),
                                     QStringLiteral("<query>%1</query>").arg(runaway)));
        QTest::qWait(500);
        QVERIFY(!startSession(QStringLiteral("zora"), QStringLiteral("Pass6!")).sessionId.isEmpty());
        for (QNetworkReply *reply : qAsConst(running)) {
            QSignalSpy done(reply, &QNetworkReply::finished);
            QVERIFY(reply->isFinished() || done.wait(90000));
            const Reply r = received(reply);
            QCOMPARE(r.root(), QStringLiteral("error"));
            QVERIFY2(r.text().contains(QLatin1String("cancelled")), r.body.constData());
        }
        for (const char *who : {"emil", "cara", "anna", "dora"})
            QCOMPARE(sqlAs(logins.value(QLatin1String(who)), QStringLiteral("select 1 from RDB$DATABASE")).root(),
                     QStringLiteral("sqlResponse"));
    }

    // A second service on a school of its own runs beside the first.
    void secondServiceBeside()
    {
        TCloudTestSchool other;
        QVERIFY2(other.create(), qPrintable(other.fx.lastError() + other.error));
        TCloudServerConfig config = other.config(false);
        config.checkStatements = false;
        TCloudServerThread second(config);
        QString error;
        QVERIFY2(second.start(&error), qPrintable(error));
        QVERIFY(second.server()->engine()->port() != service->server()->engine()->port());
        const Login there = startSession(QStringLiteral("anna"), QStringLiteral("Secret1!"), &second);
        QVERIFY(!there.sessionId.isEmpty());
        QCOMPARE(sqlAs(there, QStringLiteral("select count(*) from G_USER"), QString(), &second).root(),
                 QStringLiteral("sqlResponse"));
        QCOMPARE(sqlAs(logins.value(QStringLiteral("emil")), QStringLiteral("select 1 from RDB$DATABASE")).root(),
                 QStringLiteral("sqlResponse"));
        // a request of its own that would run for hours does not hold its end
        // until the request limit (the response time-out, 30 s)
        QNetworkReply *runaway = send(envelope(QStringLiteral("sql"), there, QStringLiteral("bindcount=\"0\""),
                                               QStringLiteral("<query>select count(*) from RDB$RELATION_FIELDS a, "
                                                              "RDB$RELATION_FIELDS b, RDB$RELATION_FIELDS c</query>")),
                                      &second);
        QTest::qWait(1000);
        QElapsedTimer stopping;
        stopping.start();
        second.stop();
        QVERIFY2(stopping.elapsed() < config.responseTimeoutSecs * 1000 / 2, qPrintable(QString::number(stopping.elapsed())));
        runaway->abort();
        runaway->deleteLater();
    }

    // The number a session's attachment is known by, which a late statement
    // is cancelled by, is the engine's own.
    void attachmentNumberIsTheEngines()
    {
        const TEngineServer *engine = service->server()->engine();
        TSessionAttachments held(QStringLiteral("rights_ids"), engine, 2, 60);
        const TEngineUsers::Login ownerLogin{QStringLiteral("SYSDBA"), engine->ownerPassword(), QString()};
        QString error;
        qint64 id = 0;
        {
            QSqlDatabase db = held.attachment(QStringLiteral("probe"), ownerLogin, error, &id);
            QVERIFY2(db.isOpen(), qPrintable(error));
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("select CURRENT_CONNECTION from RDB$DATABASE")) && q.next());
            QVERIFY(id > 0);
            QCOMPARE(id, q.value(0).toLongLong());
        }
        held.closeAll();
    }

    // An attachment ended from outside, or the engine killed: the session's
    // next request opens it again; the others are not touched.
    void lostAttachments()
    {
        const Login emil = logins.value(QStringLiteral("emil"));
        const Login cara = logins.value(QStringLiteral("cara"));
        const QString probe = QStringLiteral("select count(*) from G_STATS where USER_NUM = %1");
        QCOMPARE(sqlAs(emil, probe.arg(emil.userNum)).root(), QStringLiteral("sqlResponse"));
        QCOMPARE(sqlAs(cara, probe.arg(cara.userNum)).root(), QStringLiteral("sqlResponse"));
        const QString attachmentsOf = QStringLiteral("select MON$ATTACHMENT_ID from MON$ATTACHMENTS where MON$USER = "
                                                     "'%1' order by 1");
        const QString emilUser = TEngineUsers::userName(emilNum, 1);
        const QStringList caraBefore = ownerRows(attachmentsOf.arg(TEngineUsers::userName(caraNum, 1)));
        QVERIFY(!ownerRows(attachmentsOf.arg(emilUser)).isEmpty());
        QVERIFY(ownerRows(QStringLiteral("delete from MON$ATTACHMENTS where MON$USER = '%1'").arg(emilUser)).isEmpty());
        QVERIFY(ownerRows(attachmentsOf.arg(emilUser)).isEmpty());
        QCOMPARE(sqlAs(emil, probe.arg(emil.userNum)).root(), QStringLiteral("sqlResponse"));
        QVERIFY(!ownerRows(attachmentsOf.arg(emilUser)).isEmpty());
        QCOMPARE(ownerRows(attachmentsOf.arg(TEngineUsers::userName(caraNum, 1))), caraBefore);

        // the engine killed: started again, every session answered on new attachments
        TEngineServer *engine = service->server()->engine();
        const int generation = engine->generation();
        const qint64 pid = engine->processId();
        QVERIFY(pid > 0);
        QSignalSpy restarted(engine, &TEngineServer::restarted);
        ::kill(pid_t(pid), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(engine->generation() > generation && engine->isRunning(), 20000);
        QVERIFY(engine->processId() != pid);
        for (const Login &l : {emil, cara})
            QCOMPARE(sqlAs(l, probe.arg(l.userNum)).root(), QStringLiteral("sqlResponse"));
        QVERIFY(!startSession(QStringLiteral("zora"), QStringLiteral("Pass6!")).sessionId.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_Rights)
#include "tst_rights.moc"
