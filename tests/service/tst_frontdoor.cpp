// The service's front door: failed logins slowed per name and address within
// a ceiling, what is read of a request before its session is known, the
// limits of every body, and the memory statements leave behind.
#include "tests/database/tst_cloudfixture.h"

#include "service/engineserver.h"
#include "service/envelope.h"
#include "service/loginthrottle.h"

#include "database/clouddriver.h"
#include "database/cloudsettings.h"
#include "core/utilities.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

struct Answer
{
    int status = 0;             // 0: the connection ended without an answer
    QByteArray body;
    qint64 ms = 0;
    QDomDocument doc;
    QDomElement root() const { return doc.documentElement(); }
    int type() const { return root().attribute(QStringLiteral("type")).toInt(); }
};

// A POST of body (scrambled here unless it is already) to the service from the loopback address from.
Answer post(quint16 port, const QByteArray &plain, const QString &from = QStringLiteral("127.0.0.1"),
            bool scramble = true)
{
    QByteArray body = plain;
    if (scramble)
        scrambleBytes(body, TCloudSettings::instance().scrambleKey);
    Answer a;
    QTcpSocket socket;
    if (!socket.bind(QHostAddress(from)))
        return a;
    QElapsedTimer timer;
    timer.start();
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(10000))
        return a;
    socket.write("POST /httpibase/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/octet-stream\r\n"
                 "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n");
    socket.write(body);
    QByteArray in;
    while (socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < 180000) {
        socket.waitForReadyRead(200);
        in += socket.readAll();
    }
    in += socket.readAll();
    a.ms = timer.elapsed();
    const int end = in.indexOf("\r\n\r\n");
    if (!in.startsWith("HTTP/1.1 ") || end < 0)
        return a;
    a.status = in.mid(9, 3).toInt();
    a.body = in.mid(end + 4);
    if (!a.body.isEmpty() && a.body.at(0) != '<')
        scrambleBytes(a.body, TCloudSettings::instance().scrambleKey);
    a.doc.setContent(a.body);
    return a;
}

// A line of this process's status in bytes: "VmRSS" now, "VmHWM" at its peak.
qint64 statusBytes(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

qint64 residentBytes()
{
    return statusBytes("VmRSS");
}

qint64 peakBytes()
{
    return statusBytes("VmHWM");
}

// An upload to the service's media server of a body of bytes, its parts in
// the order given ("auth" with the token, "file"), of which only the first
// 128 KB are sent before the answer is waited for (the rest after 3 s, when
// whole). The HTTP status, 0 when none came.
int upload(quint16 port, const QByteArray &token, bool fileFirst, int bytes, bool whole)
{
    const QByteArray boundary = "boundary_.oOo._test";
    const QByteArray auth = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"auth\"\r\n\r\n" + token + "\r\n";
    const QByteArray fileHead = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.mp3\"\r\n\r\n";
    const QByteArray file = fileHead + QByteArray(bytes, 'x') + "\r\n";
    const QByteArray body = (fileFirst ? file + auth : auth + file) + "--" + boundary + "--\r\n";
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(10000))
        return 0;
    socket.write("POST /media/upload HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: multipart/form-data; boundary=\""
                 + boundary + "\"\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n");
    socket.write(body.left(131072));
    QElapsedTimer timer;
    timer.start();
    QByteArray in;
    bool rest = false;
    while (socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < 60000 && !in.contains("\r\n\r\n")) {
        if (whole && !rest && timer.elapsed() > 3000) {
            socket.write(body.mid(131072));
            rest = true;
        }
        socket.waitForReadyRead(200);
        in += socket.readAll();
    }
    return in.startsWith("HTTP/1.1 ") ? in.mid(9, 3).toInt() : 0;
}

qint64 median(QVector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

// The quickest of tries: a busy machine adds time to some of them, never takes it away.
qint64 fastest(const QVector<qint64> &v)
{
    return v.isEmpty() ? 0 : *std::min_element(v.begin(), v.end());
}

} // namespace

class tst_FrontDoor : public QObject
{
    Q_OBJECT

    enum { emilNum = 1000130, doraNum = 1000131 };
    static constexpr int c_freeFailures = TLoginLimits().freeFailuresPerPair;
    TCloudTestSchool school;
    std::unique_ptr<TCloudServerThread> server;
    // the same school with the statements' text check off
    std::unique_ptr<TCloudServerThread> unchecked;
    // the throttle's first wait longer than any pause of a busy machine
    // between two attempts (guessesThroughEveryDoor)
    std::unique_ptr<TCloudServerThread> patient;

    static QByteArray request(const QString &kind, const QString &attributes, const QByteArray &children)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + kind.toUtf8()
               + " version=\"1022\" school=\"DEMO\" programid=\"1\" " + attributes.toUtf8() + ">" + children + "</"
               + kind.toUtf8() + ">";
    }
    static QByteArray login(const QString &name, const QString &password)
    {
        return request(QStringLiteral("start"),
                       QStringLiteral("loginName=\"%1\" password=\"%2\"").arg(name, password), QByteArray());
    }
    struct Session
    {
        QString id;
        int userNum = 0;
        QString attributes() const { return QStringLiteral("userNum=\"%1\" sessionId=\"%2\"").arg(userNum).arg(id); }
    };
    static Session startSession(quint16 port, const QString &name, const QString &password,
                                const QString &from = QStringLiteral("127.0.0.1"))
    {
        const Answer a = post(port, login(name, password), from);
        return {a.root().attribute(QStringLiteral("sessionId")), a.root().attribute(QStringLiteral("userNum")).toInt()};
    }
    static QByteArray statement(const Session &s, const QString &sql, const QByteArray &more = QByteArray())
    {
        return request(QStringLiteral("sql"), s.attributes() + QStringLiteral(" bindcount=\"0\""),
                       "<query>" + sql.toHtmlEscaped().toUtf8() + "</query>" + more);
    }

    // Children of about bytes in one of the shapes: nested, side by side,
    // one tag of many attributes, or one comment (what a sound body costs).
    static QByteArray shaped(const QString &shape, int bytes)
    {
        if (shape == QLatin1String("deep"))
            return QByteArray("<a>").repeated(bytes / 7) + QByteArray("</a>").repeated(bytes / 7);
        if (shape == QLatin1String("wide"))
            return QByteArray("<a/>").repeated(bytes / 4);
        if (shape == QLatin1String("attributes")) {
            QByteArray tag = "<a";
            for (int i = 0; tag.size() < bytes - 2; ++i)
                tag += " a" + QByteArray::number(i) + "=\"\"";
            return tag + "/>";
        }
        return "<!--" + QByteArray(bytes - 7, 'x') + "-->";
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(school.create(), qPrintable(school.fx.lastError() + school.error));
        TTaskResult added;
        QVERIFY2(TCloudServer::addUser(added, school.fx.database(), emilNum, QStringLiteral("emil"),
                                       QStringLiteral("Pass3!"), 0, QStringLiteral("Emil"), QStringLiteral("Dahl"), {1})
                     && TCloudServer::addUser(added, school.fx.database(), doraNum, QStringLiteral("dora"),
                                              QStringLiteral("Pass5!"), 1, QStringLiteral("Dora"),
                                              QStringLiteral("Fink"), {1}),
                 qPrintable(added.text()));
        TCloudServerConfig c = school.config(false);
        c.workers = 4;
        c.ownMediaServer = true;
        server.reset(new TCloudServerThread(c));
        QString error;
        QVERIFY2(server->start(&error), qPrintable(error));
    }

    void cleanupTestCase()
    {
        unchecked.reset();
        patient.reset();
        server.reset();
    }

    // Each case: failures and attempts first, then the verdict on one attempt.
    // Events: "fail N A k" (k failed checks of name N from address A),
    // "names A k" (k names failing once each from A), "admit N A k" (k
    // attempts let through, no outcome yet), "ok N A", "release N A k",
    // "wait ms"; a "_" in a name stands for a blank.
    void throttleLevels_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("verdict");    // "go", "refused" or "delayed"
        QTest::newRow("another address keeps failing the name") << QStringList{"fail anna 10.0.0.9 30"} << "anna"
                                                                << "10.0.0.1" << "go";
        QTest::newRow("the failing address is told to wait") << QStringList{"fail anna 10.0.0.9 4"} << "anna"
                                                             << "10.0.0.9" << "refused";
        QTest::newRow("a few failures are free") << QStringList{"fail anna 10.0.0.9 2"} << "anna" << "10.0.0.9"
                                                 << "go";
        QTest::newRow("names in any case are one") << QStringList{"fail ANNA 10.0.0.9 4"} << "anna" << "10.0.0.9"
                                                   << "refused";
        QTest::newRow("many addresses slow the name within the ceiling")
            << QStringList{"fail anna 10.0.0.1 3", "fail anna 10.0.0.2 3", "fail anna 10.0.0.3 3",
                           "fail anna 10.0.0.4 3"}
            << "anna" << "10.0.0.5" << "delayed";
        QTest::newRow("a class sharing a login checks at once") << QStringList{"admit anna 10.0.0.9 15"} << "anna"
                                                                << "10.0.0.9" << "go";
        QTest::newRow("guesses sent at once wait their turn") << QStringList{"admit anna 10.0.0.9 16"} << "anna"
                                                              << "10.0.0.9" << "refused";
        QTest::newRow("beyond the free failures one at a time")
            << QStringList{"fail anna 10.0.0.9 3", "wait 1100", "admit anna 10.0.0.9 1"} << "anna" << "10.0.0.9"
            << "refused";
        QTest::newRow("attempts that ended give their turn back")
            << QStringList{"admit anna 10.0.0.9 16", "release anna 10.0.0.9 16"} << "anna" << "10.0.0.9" << "go";
        QTest::newRow("a right password clears its own address")
            << QStringList{"fail anna 10.0.0.9 6", "ok anna 10.0.0.9"} << "anna" << "10.0.0.9" << "go";
        QTest::newRow("a right password elsewhere clears nothing here")
            << QStringList{"fail anna 10.0.0.9 6", "ok anna 10.0.0.1"} << "anna" << "10.0.0.9" << "refused";
        QTest::newRow("an address failing many names is slowed") << QStringList{"names 10.0.0.9 60"} << "zed"
                                                                 << "10.0.0.9" << "delayed";
        QTest::newRow("a name with trailing blanks is the name") << QStringList{"fail anna__ 10.0.0.9 4"}
                                                                 << "anna" << "10.0.0.9" << "refused";
        QTest::newRow("the user's own address goes on while many fail the name")
            << QStringList{"ok anna 10.0.0.7", "fail anna 10.0.0.1 3", "fail anna 10.0.0.2 3", "fail anna 10.0.0.3 3",
                           "fail anna 10.0.0.4 3"}
            << "anna" << "10.0.0.7" << "go";
        QTest::newRow("a launch token counts for its address only") << QStringList{"fail - 10.0.0.9 5"} << ""
                                                                    << "10.0.0.9" << "go";
    }
    void throttleLevels()
    {
        QFETCH(QStringList, events);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, verdict);
        TLoginLimits limits;
        TLoginThrottle throttle(limits);
        for (const QString &event : qAsConst(events)) {
            const QStringList f = event.split(QLatin1Char(' '));
            const QString who = f.value(1) == QLatin1String("-")
                                    ? QString()
                                    : QString(f.value(1)).replace(QLatin1Char('_'), QLatin1Char(' '));
            const int times = f.value(3, QStringLiteral("1")).toInt();
            for (int i = 0; i < times; ++i) {
                if (f[0] == QLatin1String("fail"))
                    throttle.failed(who, f[2]);
                else if (f[0] == QLatin1String("admit"))
                    QCOMPARE(throttle.admit(who, f[2]).refuseMs, 0);
                else if (f[0] == QLatin1String("release"))
                    throttle.released(who, f[2]);
                else if (f[0] == QLatin1String("ok"))
                    throttle.succeeded(who, f[2]);
            }
            if (f[0] == QLatin1String("wait"))
                QTest::qSleep(f[1].toInt());
            if (f[0] == QLatin1String("names"))
                for (int i = 0; i < f[2].toInt(); ++i)
                    throttle.failed(QStringLiteral("name%1").arg(i), f[1]);
        }
        const TLoginThrottle::Verdict v = throttle.admit(name, address);
        const QString got = QStringLiteral("refused %1 ms, delayed %2 ms").arg(v.refuseMs).arg(v.delayMs);
        if (verdict == QLatin1String("go")) {
            QVERIFY2(v.refuseMs == 0 && v.delayMs == 0, qPrintable(got));
        } else if (verdict == QLatin1String("refused")) {
            QVERIFY2(v.refuseMs > 0 && v.refuseMs <= limits.maxDelayMs, qPrintable(got));
        } else {
            QVERIFY2(v.refuseMs == 0 && v.delayMs > 0, qPrintable(got));
            // however many come at once, from new addresses: they take turns,
            // none waits or is told to wait longer than the ceiling of its
            // level, and no more than the turns within it are checked
            const bool byName = name == QLatin1String("anna");
            const int ceiling = byName ? limits.nameCeilingMs : limits.maxDelayMs;
            int checked = 0;
            for (int i = 0; i < 20; ++i) {
                const TLoginThrottle::Verdict more =
                    byName ? throttle.admit(name, QStringLiteral("10.1.0.%1").arg(i))
                           : throttle.admit(name + QString::number(i), address);
                QVERIFY2(more.delayMs <= ceiling && more.refuseMs <= ceiling,
                         qPrintable(QStringLiteral("delayed %1 ms, refused %2 ms, ceiling %3")
                                        .arg(more.delayMs).arg(more.refuseMs).arg(ceiling)));
                checked += more.refuseMs == 0 ? 1 : 0;
            }
            QVERIFY2(checked <= 1, qPrintable(QString::number(checked)));
        }
    }

    void throttleMemoryIsBounded()
    {
        TLoginLimits limits;
        limits.maxKeys = 50;
        TLoginThrottle throttle(limits);
        for (int i = 0; i < 1000; ++i)
            throttle.failed(QStringLiteral("name%1").arg(i), QStringLiteral("10.0.%1.%2").arg(i / 250).arg(i % 250));
        QVERIFY2(throttle.keyCount() <= 3 * limits.maxKeys, qPrintable(QString::number(throttle.keyCount())));
        // the latest are kept
        for (int i = 0; i < 4; ++i)
            throttle.failed(QStringLiteral("name999"), QStringLiteral("10.0.3.249"));
        QVERIFY(throttle.admit(QStringLiteral("name999"), QStringLiteral("10.0.3.249")).refuseMs > 0);
    }

    // Through the service: a refusal costs the same hash work for a name that
    // is not there; past its free failures an address is refused at once and
    // told the wait, while the user logs in from its own address at once.
    void loginsFromTwoAddresses()
    {
        TCloudServerConfig c = school.config(false);
        c.loginLimits.freeFailuresPerPair = 2;
        c.loginLimits.baseDelayMs = 3000;
        TCloudServerThread own(c);
        QString error;
        QVERIFY2(own.start(&error), qPrintable(error));
        const QString attacker = QStringLiteral("127.0.0.2");
        auto refusal = [&](const QString &name, const QString &password, const QString &from) {
            const Answer a = post(own.port(), login(name, password), from);
            return a.type() == 12 ? a : Answer();
        };
        // taken in turns, so that the load of the moment weighs on both alike;
        // each name twice, within its free failures
        QVector<qint64> unknown, known;
        const char *const names[] = {"anna", "emil", "bert"};
        for (int i = 0; i < 6; ++i) {
            unknown << refusal(QStringLiteral("ghost%1").arg(i + 1), QStringLiteral("wrong"), attacker).ms;
            known << refusal(QLatin1String(names[i % 3]), QStringLiteral("wrong"), attacker).ms;
        }
        QVERIFY2(fastest(unknown) * 3 > fastest(known) && fastest(known) * 3 > fastest(unknown),
                 qPrintable(QStringLiteral("unknown %1 ms, known %2 ms (fastest of six)")
                                .arg(fastest(unknown)).arg(fastest(known))));

        QVector<qint64> checked;
        for (int i = 0; i < 2; ++i) {
            const Answer a = refusal(QStringLiteral("dora"), QStringLiteral("guess"), attacker);
            QVERIFY(a.status == 200 && !a.root().hasAttribute(QStringLiteral("wait")));
            checked << a.ms;
        }
        QVector<qint64> refused;
        for (int i = 0; i < 3; ++i) {
            const Answer a = refusal(QStringLiteral("dora"), QStringLiteral("Pass5!"), attacker);
            QCOMPARE(a.root().attribute(QStringLiteral("wait")), QStringLiteral("3"));
            QCOMPARE(a.root().text(), QStringLiteral("Too many attempts; try again in 3 seconds."));
            refused << a.ms;
        }
        // refused unchecked: no hash work
        QVERIFY2(*std::min_element(refused.begin(), refused.end()) < *std::min_element(checked.begin(), checked.end()),
                 qPrintable(QStringLiteral("refused %1 ms, checked %2 ms").arg(median(refused)).arg(median(checked))));
        // the user from its own address: at once
        QElapsedTimer t;
        t.start();
        QVERIFY(!startSession(own.port(), QStringLiteral("dora"), QStringLiteral("Pass5!")).id.isEmpty());
        QVERIFY2(t.elapsed() < 3 * median(checked) + 500, qPrintable(QString::number(t.elapsed())));
        // the wait over, the attacker's next guess is checked, and the one after waits longer
        QTest::qWait(3100);
        QVERIFY(!refusal(QStringLiteral("dora"), QStringLiteral("guess"), attacker).root().hasAttribute(QStringLiteral("wait")));
        QCOMPARE(refusal(QStringLiteral("dora"), QStringLiteral("guess"), attacker).root().attribute(QStringLiteral("wait")),
                 QStringLiteral("6"));
    }

    // Every door that checks a password counts in the one throttle: a few
    // wrong passwords through one, and the next attempt through another, the
    // right password, is refused unchecked; a name with trailing blanks is
    // the name.
    void guessesThroughEveryDoor_data()
    {
        QTest::addColumn<QString>("guess");     // the door of the wrong passwords
        QTest::addColumn<QString>("next");      // the door of the right one
        const QStringList doors{"login", "login with blanks", "by name", "by name with blanks", "by number"};
        for (const QString &guess : doors)
            for (const QString &next : {QStringLiteral("login"), QStringLiteral("by number")})
                QTest::newRow(qPrintable(guess + QStringLiteral(", then ") + next)) << guess << next;
        QTest::newRow("the administration password") << "administration" << "administration";
    }
    void guessesThroughEveryDoor()
    {
        QFETCH(QString, guess);
        QFETCH(QString, next);
        if (!patient) {
            TCloudServerConfig c = school.config(false);
            c.loginLimits.baseDelayMs = c.loginLimits.maxDelayMs;
            patient.reset(new TCloudServerThread(c));
            QString error;
            QVERIFY2(patient->start(&error), qPrintable(error));
        }
        static int row = 0;
        const QString from = QStringLiteral("127.0.4.%1").arg(++row);
        const Session dora = startSession(patient->port(), QStringLiteral("dora"), QStringLiteral("Pass5!"), from);
        QVERIFY(!dora.id.isEmpty());
        // the answer through a door: "checked", "refused" (told to wait) or the reply
        auto attempt = [&](const QString &door, const QString &password) {
            const bool blanks = door.endsWith(QLatin1String("blanks"));
            QString sql, key;
            if (door.startsWith(QLatin1String("login"))) {
                const Answer a = post(patient->port(), login(blanks ? QStringLiteral("dora   ") : QStringLiteral("dora"),
                                                            password), from);
                const bool wait = a.root().hasAttribute(QStringLiteral("wait"));
                if (a.root().tagName() == QLatin1String("startResponse") || (a.type() == 12 && !wait))
                    return QStringLiteral("checked");
                return wait ? QStringLiteral("refused") : QString::fromUtf8(a.body);
            }
            if (door.startsWith(QLatin1String("by name"))) {
                sql = QStringLiteral("select USER_NUM from USER_CHECK_NAME(:K, :P)");
                key = QStringLiteral("<bind name=\":K\" type=\"string\">%1</bind>")
                          .arg(blanks ? QStringLiteral("DORA  ") : QStringLiteral("dora"));
            } else if (door == QLatin1String("by number")) {
                sql = QStringLiteral("select OK from USER_CHECK_NUMBER(:K, :P)");
                key = QStringLiteral("<bind name=\":K\" type=\"int\" v=\"%1\"/>").arg(doraNum);
            } else {
                sql = QStringLiteral("select OK from SETTINGS_CHECK_ADMIN_PASSWORD(:K, :P)");
                key = QStringLiteral("<bind name=\":K\" type=\"int\" v=\"1\"/>");
            }
            const QByteArray binds = key.toUtf8() + "<bind name=\":P\" type=\"string\">"
                                     + password.toHtmlEscaped().toUtf8() + "</bind>";
            const Answer a = post(patient->port(),
                                  request(QStringLiteral("sql"), dora.attributes() + QStringLiteral(" bindcount=\"2\""),
                                          "<query>" + sql.toUtf8() + "</query>" + binds),
                                  from);
            if (a.root().tagName() == QLatin1String("sqlResponse"))
                return QStringLiteral("checked");
            return a.root().text().contains(QLatin1String("Too many")) ? QStringLiteral("refused")
                                                                       : QString::fromUtf8(a.body);
        };
        const QString wrong = guess == QLatin1String("administration") ? QStringLiteral("pbkdf2-sha256$1$AA$AA")
                                                                        : QStringLiteral("guess");
        for (int i = 0; i < c_freeFailures; ++i)
            QCOMPARE(attempt(guess, wrong + QString::number(i)), QStringLiteral("checked"));
        QCOMPARE(attempt(next, next == QLatin1String("administration") ? wrong : QStringLiteral("Pass5!")),
                 QStringLiteral("refused"));
    }

    // Guesses of one name from many addresses at once take turns: beyond the
    // free ones about one a turn is checked, the rest are refused unchecked
    // and told a wait within the ceiling, and the user logs in from the
    // address it logged in from before as a user no one attacks does.
    void manyAddressesTakeTurns()
    {
        TCloudServerConfig c = school.config(false);
        TCloudServerThread own(c);
        QString error;
        QVERIFY2(own.start(&error), qPrintable(error));
        QVERIFY(!startSession(own.port(), QStringLiteral("dora"), QStringLiteral("Pass5!")).id.isEmpty());
        const int senders = 16;
        QAtomicInt checked, refused, odd, stop;
        QVector<QThread *> threads;
        QElapsedTimer attack;
        attack.start();
        for (int k = 0; k < senders; ++k) {
            threads << QThread::create([&, k] {
                // three guesses from each address, as the free ones of a pair
                for (int i = 0; !stop.loadRelaxed(); ++i) {
                    const QString from = QStringLiteral("127.0.%1.%2").arg(10 + k).arg(1 + (i / 3) % 250);
                    const Answer a = post(own.port(), login(QStringLiteral("dora"), QStringLiteral("guess")), from);
                    const int wait = a.root().attribute(QStringLiteral("wait")).toInt();
                    if (a.type() == 12 && wait == 0)
                        checked.ref();
                    else if (a.type() == 12 && wait > 0 && wait * 1000 <= c.loginLimits.nameCeilingMs)
                        refused.ref();
                    else
                        odd.ref();
                }
            });
            threads.last()->start();
        }
        QVERIFY(QTest::qWaitFor([&] { return refused.loadRelaxed() >= 100; }, 60000));
        QVector<qint64> attacked, peer;
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer t;
            t.start();
            QVERIFY(!startSession(own.port(), QStringLiteral("dora"), QStringLiteral("Pass5!")).id.isEmpty());
            attacked << t.restart();
            QVERIFY(!startSession(own.port(), QStringLiteral("emil"), QStringLiteral("Pass3!")).id.isEmpty());
            peer << t.elapsed();
        }
        stop.storeRelaxed(1);
        for (QThread *t : qAsConst(threads)) {
            t->wait();
            delete t;
        }
        const qint64 ms = attack.elapsed();
        const QString figures = QStringLiteral("%1 checked, %2 refused, %3 other in %4 ms; dora %5 ms, emil %6 ms")
                                    .arg(checked.loadRelaxed()).arg(refused.loadRelaxed()).arg(odd.loadRelaxed())
                                    .arg(ms).arg(fastest(attacked)).arg(fastest(peer));
        QVERIFY2(odd.loadRelaxed() == 0, qPrintable(figures));
        // the name's free failures, those in flight before they were counted, and a turn a base delay at most
        QVERIFY2(checked.loadRelaxed() <= c.loginLimits.freeFailuresPerName + senders + ms / c.loginLimits.baseDelayMs + 1,
                 qPrintable(figures));
        QVERIFY2(fastest(attacked) <= 3 * fastest(peer) + 300, qPrintable(figures));
        qInfo().noquote() << figures;
    }

    // The envelope of a body: its root's name and session, from its first
    // bytes, whatever follows them.
    void envelope_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("sessionId");
        const QByteArray sqlHead = "<?xml version=\"1.0\"?>\n<sql version=\"1022\" userNum=\"7\" sessionId=\"ab&amp;c\">";
        QTest::newRow("statement") << sqlHead + "<query>x</query></sql>" << true << int(TRequestEnvelope::Read) << "sql"
                                   << "ab&c";
        QTest::newRow("head of a long body") << sqlHead + "<query>sel" << false << int(TRequestEnvelope::Read) << "sql"
                                             << "ab&c";
        QTest::newRow("start tag not all there") << QByteArray("<?xml version=\"1.0\"?>\n<sql sessionId=\"ab") << false
                                                 << int(TRequestEnvelope::Incomplete) << "" << "";
        QTest::newRow("login") << QByteArray("<start sessionId=\"x\" loginName=\"a\"/>") << true
                               << int(TRequestEnvelope::Read) << "start" << "";
        QTest::newRow("not xml") << QByteArray("<<<") << true << int(TRequestEnvelope::Invalid) << "" << "";
        QTest::newRow("document type") << QByteArray("<!DOCTYPE sql [<!ENTITY a \"b\">]><sql/>") << true
                                       << int(TRequestEnvelope::Invalid) << "" << "";
        QTest::newRow("no root within the limit")
            << "<!--" + QByteArray(TRequestEnvelope::maxBytesWithoutSession, 'x') + "--><sql/>" << false
            << int(TRequestEnvelope::Invalid) << "" << "";
        QTest::newRow("a root of too many attributes") << "<sql " + QByteArray("a=\"\" ").repeated(100) + "/>" << true
                                                       << int(TRequestEnvelope::Invalid) << "" << "";
    }
    void envelope()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, whole);
        QFETCH(int, state);
        QFETCH(QString, kind);
        QFETCH(QString, sessionId);
        const QByteArray key = TCloudSettings::instance().scrambleKey;
        QByteArray scrambled = bytes;
        scrambleBytes(scrambled, key);
        for (const QByteArray &form : {bytes, scrambled}) {
            const TRequestEnvelope e = TRequestEnvelope::read(form, whole, key);
            QCOMPARE(int(e.state), state);
            QCOMPARE(e.kind, kind);
            QCOMPARE(e.sessionId, sessionId);
        }
    }

    // Bodies of every shape, before and after a login: each refused or
    // answered, in about the time a sound body of its size takes; a body
    // read whole, in twice the time of one half its size at most.
    // An upload's token comes before its file: a body that brings none this
    // service issued is refused before the service holds it; one that brings
    // one is read whole.
    void uploadTokenReadFirst_data()
    {
        QTest::addColumn<QString>("token");     // "none issued", "issued", "another"
        QTest::addColumn<bool>("fileFirst");
        QTest::addColumn<int>("status");
        QTest::newRow("no token issued at all") << "none issued" << false << 403;
        QTest::newRow("a token not issued") << "another" << false << 403;
        QTest::newRow("the file before its token") << "issued" << true << 403;
        QTest::newRow("an issued token") << "issued" << false << 400; // read whole: the checksum differs
    }
    void uploadTokenReadFirst()
    {
        QFETCH(QString, token);
        QFETCH(bool, fileFirst);
        QFETCH(int, status);
        QByteArray issued;
        if (token != QLatin1String("none issued")) {
            const Session dora = startSession(server->port(), QStringLiteral("dora"), QStringLiteral("Pass5!"));
            QVERIFY(!dora.id.isEmpty());
            const Answer a = post(server->port(),
                                  request(QStringLiteral("mediaupload"),
                                          dora.attributes() + QStringLiteral(" checksum=\"00\""), QByteArray()));
            issued = a.root().attribute(QStringLiteral("media_item_token")).toUtf8();
            QVERIFY2(!issued.isEmpty(), a.body.left(300).constData());
        }
        const QByteArray sent = token == QLatin1String("issued") ? issued : QByteArray("0123456789abcdef0123456789abcdef");
        // 20 MB, of which 128 KB go before the answer: a refusal comes without the rest
        QCOMPARE(upload(server->port(), sent, fileFirst, 20000000, status != 403), status);
    }

    void hostileBodies_data()
    {
        QTest::addColumn<QString>("who");       // "nobody" (a session not held), "login" or "student"
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("answer");        // HTTP status 413 (or the connection dropped), else an error type
        QTest::addColumn<bool>("readWhole");
        QTest::newRow("deep, before login") << "nobody" << "deep" << 700000 << 24 << false;
        QTest::newRow("large, of no session held") << "nobody" << "text" << 20000000 << 24 << false;
        QTest::newRow("deep login") << "login" << "deep" << 15000 << 6 << false;
        QTest::newRow("login of many attributes") << "login" << "attributes" << 15000 << 6 << false;
        QTest::newRow("wide, of no session held") << "nobody" << "wide" << 15000 << 24 << false;
        QTest::newRow("large login") << "login" << "text" << 5000000 << 413 << false;
        QTest::newRow("deep, after login") << "student" << "deep" << 700000 << 6 << false;
        QTest::newRow("many attributes, after login") << "student" << "attributes" << 700000 << 6 << false;
        QTest::newRow("wide, after login") << "student" << "wide" << 700000 << 15 << true;
        QTest::newRow("too wide, after login") << "student" << "wide" << 20000000 << 6 << false;
    }
    void hostileBodies()
    {
        QFETCH(QString, who);
        QFETCH(QString, shape);
        QFETCH(int, bytes);
        QFETCH(int, answer);
        QFETCH(bool, readWhole);
        const Session student = who == QLatin1String("student")
                                    ? startSession(server->port(), QStringLiteral("emil"), QStringLiteral("Pass3!"))
                                    : Session{QStringLiteral("0123456789abcdef0123456789abcdef"), emilNum};
        QVERIFY(!student.id.isEmpty());
        auto body = [&](const QString &as, int size) {
            if (who == QLatin1String("login"))
                return request(QStringLiteral("start"), QStringLiteral("loginName=\"nobody\" password=\"x\""),
                               shaped(as, size));
            return request(QStringLiteral("sql"), student.attributes() + QStringLiteral(" bindcount=\"0\""),
                           shaped(as, size));
        };
        // the peer: a sound body of the same size and session, or the half
        const QByteArray hostile = body(shape, bytes);
        const QByteArray peer = readWhole ? body(shape, bytes / 2) : body(QStringLiteral("text"), bytes);
        QVector<qint64> times, peers;
        for (int i = 0; i < 3; ++i) {
            const Answer a = post(server->port(), hostile);
            if (answer == 413)
                QVERIFY2(a.status == 413 || a.status == 0, qPrintable(QString::number(a.status)));
            else
                QVERIFY2(a.status == 200 && a.root().tagName() == QLatin1String("error") && a.type() == answer,
                         qPrintable(QString::number(a.status) + QLatin1Char(' ') + QString::fromUtf8(a.body.left(300))));
            times << a.ms;
            peers << post(server->port(), peer).ms;
        }
        QVERIFY2(fastest(times) <= 3 * fastest(peers) + 100,
                 qPrintable(QStringLiteral("%1 ms, the peer %2 ms (fastest of three)").arg(fastest(times)).arg(fastest(peers))));
    }

    // A logged-in student's statement is not slowed by hostile bodies sent
    // before login, 24 at once.
    void hostileBodiesSlowNoStudent()
    {
        const Session student = startSession(server->port(), QStringLiteral("emil"), QStringLiteral("Pass3!"));
        QVERIFY(!student.id.isEmpty());
        const QByteArray count = statement(student, QStringLiteral("select count(*) from G_USER"));
        // the fastest of many: on a busy machine some of them wait for a core
        auto timed = [&] {
            QVector<qint64> t;
            for (int i = 0; i < 15; ++i) {
                const Answer a = post(server->port(), count);
                if (a.root().tagName() != QLatin1String("sqlResponse"))
                    return QVector<qint64>{-1};
                t << a.ms;
            }
            return t;
        };
        const qint64 alone = fastest(timed());
        QVERIFY(alone >= 0);
        // 24 senders of deep bodies without a session, each sending the next as one is answered
        const QByteArray hostile = request(QStringLiteral("sql"), QStringLiteral("sessionId=\"guess\" userNum=\"1\""),
                                           shaped(QStringLiteral("deep"), 700000));
        const quint16 port = server->port();
        QAtomicInt stop, sent;
        QVector<QThread *> senders;
        for (int i = 0; i < 24; ++i) {
            senders << QThread::create([&] {
                while (!stop.loadRelaxed()) {
                    post(port, hostile);
                    sent.ref();
                }
            });
            senders.last()->start();
        }
        QVERIFY(QTest::qWaitFor([&] { return sent.loadRelaxed() >= 24; }, 60000));
        const qint64 loaded = fastest(timed());
        stop.storeRelaxed(1);
        for (QThread *t : qAsConst(senders)) {
            t->wait();
            delete t;
        }
        QVERIFY(loaded >= 0);
        QVERIFY2(loaded <= 4 * alone + 100, qPrintable(QStringLiteral("%1 ms, alone %2 ms, %3 hostile bodies")
                                                           .arg(loaded).arg(alone).arg(sent.loadRelaxed())));
    }

    // What the engine's parser is given: a statement nested or long enough
    // to hold the engine for seconds, or to end it, is refused unsent, with
    // the text check off; the program's own kinds, at their largest, run.
    // The engine is never started again.
    void statementBounds_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("refusal");   // empty: answered
        const QString one = QStringLiteral(" from RDB$DATABASE");
        QTest::newRow("brackets 10,000 deep")
            << QStringLiteral("select %1 1 %2").arg(QString(10000, QLatin1Char('(')), QString(10000, QLatin1Char(')'))) + one
            << "nests brackets";
        QTest::newRow("a run of 50,000 additions") << QStringLiteral("select 1") + QStringLiteral(" + 1").repeated(50000) + one
                                                   << "words and signs";
        QTest::newRow("a run of 50,000 alternatives")
            << QStringLiteral("select 1") + one + QStringLiteral(" where 1 = 1") + QStringLiteral(" or 1 = 1").repeated(50000)
            << "words and signs";
        QTest::newRow("a text of 2 MB") << QStringLiteral("select '%1'").arg(QString(2 * 1024 * 1024, QLatin1Char('x'))) + one
                                        << "longer than";
        // a q-quoted text ends only at its own delimiter and quote
        QTest::newRow("brackets 10,000 deep after a q-quoted text")
            << QStringLiteral("select q'{'}' || %1 1 %2").arg(QString(10000, QLatin1Char('(')), QString(10000, QLatin1Char(')'))) + one
            << "nests brackets";
        QTest::newRow("a run of 50,000 additions after a q-quoted text")
            << QStringLiteral("select Q'!'!' || 1") + QStringLiteral(" + 1").repeated(50000) + one << "words and signs";
        QTest::newRow("brackets in a q-quoted text count for nothing")
            << QStringLiteral("select q'<%1'>' as A").arg(QString(2000, QLatin1Char('('))) + one << "";
        QTest::newRow("brackets in texts and comments count for nothing")
            << QStringLiteral("select '%1' /* %1 */").arg(QString(2000, QLatin1Char('('))) + one << "";
        QTest::newRow("brackets 100 deep")
            << QStringLiteral("select %1 1 %2").arg(QString(100, QLatin1Char('(')), QString(100, QLatin1Char(')'))) + one << "";
        QStringList numbers;
        for (int i = 0; i < 1500; ++i)
            numbers << QString::number(1000000 + i);
        QTest::newRow("the longest list the engine takes")
            << QStringLiteral("select count(*) from G_USER where USER_NUM in (%1) or USER_NUM in (%1)").arg(numbers.join(QLatin1Char(',')))
            << "";
    }
    void statementBounds()
    {
        QFETCH(QString, sql);
        QFETCH(QString, refusal);
        if (!unchecked) {
            TCloudServerConfig c = school.config(false);
            c.checkStatements = false;
            unchecked.reset(new TCloudServerThread(c));
            QString error;
            QVERIFY2(unchecked->start(&error), qPrintable(error));
        }
        const Session student = startSession(unchecked->port(), QStringLiteral("emil"), QStringLiteral("Pass3!"));
        QVERIFY(!student.id.isEmpty());
        const int generation = unchecked->server()->engine()->generation();
        const Answer a = post(unchecked->port(), statement(student, sql));
        if (refusal.isEmpty()) {
            QVERIFY2(a.root().tagName() == QLatin1String("sqlResponse"), a.body.left(300).constData());
        } else {
            QCOMPARE(a.root().tagName(), QStringLiteral("error"));
            QVERIFY2(a.root().text().contains(refusal), qPrintable(a.root().text()));
        }
        const Answer next = post(unchecked->port(), statement(student, QStringLiteral("select 1 from RDB$DATABASE")));
        QVERIFY2(next.root().tagName() == QLatin1String("sqlResponse"), next.body.left(300).constData());
        QCOMPARE(unchecked->server()->engine()->generation(), generation);
    }

    // The large bodies held at once are bounded: one beyond is refused
    // before it is held, with the status on which the program offers to try
    // again; what was held is answered, and once it is the next one comes in.
    void heldBodiesAreBounded()
    {
        TCloudServerConfig c = school.config(false);
        c.heldBodyBytes = 8 * 1024 * 1024;
        TCloudServerThread own(c);
        QString error;
        QVERIFY2(own.start(&error), qPrintable(error));
        const Session student = startSession(own.port(), QStringLiteral("emil"), QStringLiteral("Pass3!"));
        QVERIFY(!student.id.isEmpty());
        QByteArray body = request(QStringLiteral("sql"), student.attributes() + QStringLiteral(" bindcount=\"0\""),
                                  "<query>select 1 from RDB$DATABASE</query>" + shaped(QStringLiteral("text"), 5000000));
        scrambleBytes(body, TCloudSettings::instance().scrambleKey);
        // the first held: its head and half of it sent, the rest later
        QTcpSocket first;
        first.connectToHost(QHostAddress::LocalHost, own.port());
        QVERIFY(first.waitForConnected(10000));
        first.write("POST /httpibase/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
                    + QByteArray::number(body.size()) + "\r\n\r\n" + body.left(body.size() / 2));
        QVERIFY(first.waitForBytesWritten(10000));
        QTest::qWait(500);
        QCOMPARE(post(own.port(), body, QStringLiteral("127.0.0.1"), false).status, 503);
        first.write(body.mid(body.size() / 2));
        QByteArray in;
        QElapsedTimer t;
        t.start();
        while (first.state() == QAbstractSocket::ConnectedState && t.elapsed() < 60000) {
            first.waitForReadyRead(200);
            in += first.readAll();
        }
        in += first.readAll();
        QVERIFY2(in.startsWith("HTTP/1.1 200"), in.left(100).constData());
        const Answer again = post(own.port(), body, QStringLiteral("127.0.0.1"), false);
        QVERIFY2(again.status == 200 && again.root().tagName() == QLatin1String("sqlResponse"),
                 again.body.left(300).constData());
    }

    // A connection that stops sending before its request is whole is closed;
    // one whose reply is on its way waits for it however long.
    void idleConnectionsAreClosed()
    {
        TCloudServerConfig c = school.config(false);
        c.idleConnectionMsecs = 1500;
        TCloudServerThread own(c);
        QString error;
        QVERIFY2(own.start(&error), qPrintable(error));
        QTcpSocket idle;
        idle.connectToHost(QHostAddress::LocalHost, own.port());
        QVERIFY(idle.waitForConnected(10000));
        idle.write("POST /httpibase/ HTTP/1.1\r\nContent-Length: 100\r\n");
        QVERIFY(idle.waitForBytesWritten(10000));
        // answered after more than twice the idle time (a coarse timer may end early)
        own.server()->addFailure({TCloudServer::fkDelay, 5000, QString(), 1});
        const Answer slow = post(own.port(), login(QStringLiteral("emil"), QStringLiteral("Pass3!")));
        QVERIFY2(slow.status == 200 && slow.ms >= 4500,
                 qPrintable(QStringLiteral("%1 after %2 ms").arg(slow.status).arg(slow.ms)));
        QVERIFY(idle.state() == QAbstractSocket::UnconnectedState || idle.waitForDisconnected(10000));
    }

    // Large bodies of many sessions at once take turns: the documents the
    // service builds of them take the memory of a few, not of all.
    void largeBodiesTakeTurns()
    {
        TCloudServerConfig c = school.config(false);
        c.workers = 7;
        TCloudServerThread own(c);
        QString error;
        QVERIFY2(own.start(&error), qPrintable(error));
        QVector<Session> sessions;
        for (int i = 0; i < 6; ++i) {
            sessions << startSession(own.port(), QStringLiteral("emil"), QStringLiteral("Pass3!"));
            QVERIFY(!sessions.last().id.isEmpty());
        }
        // a million elements each: a document of a few hundred megabytes
        auto wide = [&](const Session &s) {
            return request(QStringLiteral("sql"), s.attributes() + QStringLiteral(" bindcount=\"0\""),
                           "<query>select 1 from RDB$DATABASE</query>" + shaped(QStringLiteral("wide"), 4000000));
        };
        auto peakGrowth = [&](int senders) {
            QFile reset(QStringLiteral("/proc/self/clear_refs"));
            if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
                return qint64(-1);
            reset.close();
            const qint64 before = peakBytes();
            QVector<QThread *> threads;
            QAtomicInt answered;
            for (int i = 0; i < senders; ++i) {
                const QByteArray body = wide(sessions.at(i));
                threads << QThread::create([&, body] {
                    if (post(own.port(), body).status == 200)
                        answered.ref();
                });
                threads.last()->start();
            }
            for (QThread *t : qAsConst(threads)) {
                t->wait();
                delete t;
            }
            return answered.loadRelaxed() == senders ? peakBytes() - before : qint64(-1);
        };
        const qint64 one = peakGrowth(1);
        if (one < 0)
            QSKIP("the peak of the resident memory cannot be reset here");
        const qint64 six = peakGrowth(6);
        QVERIFY(six >= 0);
        QVERIFY2(six <= c.largeAtOnce * one + one / 2,
                 qPrintable(QStringLiteral("one body %1 MB, six at once %2 MB").arg(one >> 20).arg(six >> 20)));
        qInfo().noquote() << QStringLiteral("the peak grew %1 MB for one body, %2 MB for six at once")
                                 .arg(one >> 20).arg(six >> 20);
    }

    // Statements of 10 MB leave the service no larger, with the statement log
    // off (as the service runs) and with it on (bounded in bytes).
    void largeStatementsLeaveNoMemory_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("log off") << false;
        QTest::newRow("log on") << true;
    }
    void largeStatementsLeaveNoMemory()
    {
        QFETCH(bool, keep);
        TCloudServerConfig c = school.config(false);
        c.workers = 2;
        c.keepStatements = keep;
        TCloudServerThread own(c);
        QString error;
        QVERIFY2(own.start(&error), qPrintable(error));
        const Session student = startSession(own.port(), QStringLiteral("emil"), QStringLiteral("Pass3!"));
        QVERIFY(!student.id.isEmpty());
        const QByteArray big = statement(student, QStringLiteral("select 1 from RDB$DATABASE where '%1' = ''")
                                                      .arg(QString(10 * 1024 * 1024, QLatin1Char('x'))));
        auto send = [&](int n) {
            for (int i = 0; i < n; ++i)
                if (post(own.port(), big).status != 200)
                    return false;
            return true;
        };
        QVERIFY(send(3));
        const qint64 after3 = residentBytes();
        QVERIFY(send(10));
        const qint64 after13 = residentBytes();
        // 10 more statements kept whole would be 200 MB
        QVERIFY2(after13 - after3 < 80 * 1024 * 1024,
                 qPrintable(QStringLiteral("%1 MB more after 10 statements").arg((after13 - after3) >> 20)));
        const QStringList kept = own.server()->statements();
        if (keep)
            QVERIFY(!kept.isEmpty() && kept.size() <= int(c.statementLogBytes / (20 * 1024 * 1024)) + 1);
        else
            QVERIFY(kept.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_FrontDoor)
#include "tst_frontdoor.moc"
