// The demo school: passwords made at each start and stored only as hashes,
// the served copy kept between runs, the program's settings and content files.
#include "service/cloudserver.h"
#include "service/demoschool.h"

#include "database/cloudpassword.h"
#include "core/versioninfo.h"
#include "core/versions.h"
#include "tests/support/firebirdfixture.h"

#include <QDir>
#include <QDomDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QtTest>

// The tests share one temporary folder and one served database inside it, and Qt Test runs the
// private slots in the order they are declared. Earlier slots call TDemoSchool::prepare to create
// that database, and later ones, such as those for the local copy and the content files, use it
// without preparing it again. Keep them after a slot that prepares it. Results are checked from
// outside, by opening the database file directly or by asking a running server over HTTP.
class tst_DemoSchool : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // The path is joined at compile time from the build folder macro and a literal, so the
    // database has to be built before this test runs. The tests only copy from it; rows are added
    // to copies under dir.
    QString source = QStringLiteral(SELVANE_BINARY_DIR "/database/korvun5.fdb");

    // The school folder does not exist when the tests begin, so the first prepare has to create it
    // along with the file.
    QString served() const { return dir.path() + QStringLiteral("/school/school.fdb"); }

    // USER_NUM -> (PASS_WORD, SHOW_LICENSE, MUST_CHANGE_PASSWORD)
    QMap<int, QStringList> users()
    {
        // Stays empty when the database cannot be opened, so a failed connection shows up in the
        // callers as a wrong row count.
        QMap<int, QStringList> rows;
        {
            // The inner block destroys the query and the connection handle before removeDatabase
            // is called. Qt warns about a connection still in use if a handle outlives that call.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("check"));
            db.setDatabaseName(served());
            db.setUserName(QStringLiteral("SYSDBA"));
            if (db.open()) {
                QSqlQuery q(db);
                // The left join keeps a user who has no secret row. Such a user appears with an
                // empty hash instead of vanishing from the count.
                q.exec(QStringLiteral("select u.USER_NUM, s.PASS_WORD, u.SHOW_LICENSE, u.MUST_CHANGE_PASSWORD from G_USER u "
                                     "left join G_USER_SECRET s on s.USER_NUM = u.USER_NUM"));
                while (q.next())
                    rows.insert(q.value(0).toInt(), {q.value(1).toString().trimmed(), q.value(2).toString(),
                                                     q.value(3).toString()});
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        return rows;
    }

private slots:
    void initTestCase()
    {
        // initTestCase runs once before the other slots, so the environment is set before the
        // first QIBASE connection is opened. If a check here fails, Qt Test skips the remaining
        // slots.
        TFirebirdFixture::prepareEnvironment();
        QVERIFY(dir.isValid());
        QVERIFY2(QFile::exists(source), qPrintable(source));
    }

    void passwordsPassTheDefaultRules()
    {
        QSet<QString> seen;
        for (int i = 0; i < 50; ++i) {
            const QString p = TDemoSchool::makePassword();
            // Three groups of four joined by hyphens make 14 characters. The digits 0 and 1 are
            // outside the allowed set, so a password holding either one fails here.
            QVERIFY(QRegularExpression(QStringLiteral("^[A-Z2-9]{4}-[A-Z2-9]{4}-[A-Z2-9]{4}$")).match(p).hasMatch());
            // The pattern alone would accept twelve letters or twelve digits, so this check and
            // the next one require at least one of each.
            QVERIFY(p.contains(QRegularExpression(QStringLiteral("[0-9]"))));
            QVERIFY(p.contains(QRegularExpression(QStringLiteral("[A-Z]"))));
            // Upper case only: the same whether or not the school's passwords are case-sensitive.
            QCOMPARE(p.toUpper(), p);
            seen.insert(p);
        }
        // A set drops duplicates, so one repeated password among the 50 would leave 49 entries.
        QCOMPARE(seen.size(), 50);
    }

    void onlyHashesAreStoredAndEachStartMakesNewPasswords()
    {
        QList<TDemoLogin> first;
        QString error;
        // No served file exists yet at this point, so this call also covers the first copy from
        // the source.
        QVERIFY2(TDemoSchool::prepare(source, served(), false, first, error), qPrintable(error));
        QCOMPARE(first.size(), 3);
        const QMap<int, QStringList> rows = users();
        QCOMPARE(rows.size(), 3);
        for (const TDemoLogin &login : first) {
            const QStringList row = rows.value(login.userNum);
            // value() returns an empty list for an unknown user number, and this check stops the
            // test before row[0] would read past its end.
            QVERIFY(!row.isEmpty());
            // The password must not appear even as a part of the stored text, while the next line
            // shows that the same text still verifies it.
            QVERIFY(!row[0].contains(login.password));
            QVERIFY(TPasswordHash::verify(login.password, row[0]));
            // SHOW_LICENSE and then MUST_CHANGE_PASSWORD. users() turns the values into strings,
            // hence the comparison with "0".
            QCOMPARE(row[1], QStringLiteral("0"));
            QCOMPARE(row[2], QStringLiteral("0"));
        }

        // Kept between runs (no second copy of the users), new passwords.
        QList<TDemoLogin> second;
        QVERIFY2(TDemoSchool::prepare(source, served(), false, second, error), qPrintable(error));
        const QMap<int, QStringList> again = users();
        QCOMPARE(again.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // The logins are compared by position, so prepare has to return them in the same order
            // at each start.
            QCOMPARE(second[i].userNum, first[i].userNum);
            QVERIFY(second[i].password != first[i].password);
            // The old password has to stop working, not merely be joined by a new one: the hash
            // now stored rejects the first password and accepts the second.
            QVERIFY(!TPasswordHash::verify(first[i].password, again.value(first[i].userNum)[0]));
            QVERIFY(TPasswordHash::verify(second[i].password, again.value(second[i].userNum)[0]));
        }
    }

    // Settings, Language needs an administrator: the school has one, and the
    // terminal names each login with its role.
    void theSchoolHasAnAdministratorAndEachLoginIsPrinted()
    {
        QList<TDemoLogin> logins;
        QString error;
        QVERIFY2(TDemoSchool::prepare(source, served(), true, logins, error), qPrintable(error));
        QMap<int, int> access;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("access"));
            db.setDatabaseName(served());
            db.setUserName(QStringLiteral("SYSDBA"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            // Grouping by user gives one row each with the number of classes. Because of the left
            // join a user in no class counts as 0 and fails the check for exactly one class below.
            QVERIFY(q.exec(QStringLiteral("select u.USER_NUM, u.USER_ACCESS, count(c.CLASS_NUM) from G_USER u "
                                          "left join G_USER_CLASS c on c.USER_NUM = u.USER_NUM group by 1, 2")));
            while (q.next()) {
                access.insert(q.value(0).toInt(), q.value(1).toInt());
                QCOMPARE(q.value(2).toInt(), 1);
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("access"));
        // The default of -1 tells a missing user from a real level. With a default of 0, a missing
        // student would pass as access level 0.
        QCOMPARE(access.value(TDemoSchool::AdminNum, -1), 2);
        QCOMPARE(access.value(TDemoSchool::TeacherNum, -1), 1);
        QCOMPARE(access.value(TDemoSchool::StudentNum, -1), 0);

        QStringList lines;
        for (const TDemoLogin &login : logins)
            lines << TDemoSchool::loginLine(login);
        QCOMPARE(lines.size(), 3);
        // The order of the logins matters here too: administrator, teacher, student. Each line has
        // to open with the role, and the first must also carry the login name and the password
        // from the same entry.
        QVERIFY2(lines[0].startsWith(QStringLiteral("Administrator (")), qPrintable(lines[0]));
        QVERIFY(lines[0].contains(QStringLiteral("login name \"admin\", password ") + logins[0].password));
        QVERIFY2(lines[1].startsWith(QStringLiteral("Teacher (")), qPrintable(lines[1]));
        QVERIFY2(lines[2].startsWith(QStringLiteral("Student (")), qPrintable(lines[2]));
    }

    void newUsersAreNumberedAboveTheDemoUsers()
    {
        QList<TDemoLogin> logins;
        QString error;
        QVERIFY2(TDemoSchool::prepare(source, served(), true, logins, error), qPrintable(error));
        // a second start keeps the sequence where it is
        QVERIFY2(TDemoSchool::prepare(source, served(), false, logins, error), qPrintable(error));
        QList<int> drawn;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("keys"));
            db.setDatabaseName(served());
            db.setUserName(QStringLiteral("SYSDBA"));
            QVERIFY(db.open());
            for (int i = 0; i < 2; ++i) {
                QSqlQuery q(db);
                // Each select from ID_G_USER is expected to draw a fresh number, which is why it
                // runs twice and the second result must be higher.
                QVERIFY(q.exec(QStringLiteral("select ID from ID_G_USER")) && q.next());
                drawn << q.value(0).toInt();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("keys"));
        for (int num : drawn) {
            // The comparison is strict, so a draw of 1000000, the student's own number, fails. The
            // number must also be free among the users already stored.
            QVERIFY2(num > TDemoSchool::StudentNum && num > TDemoSchool::TeacherNum && num > TDemoSchool::AdminNum, qPrintable(QString::number(num)));
            QVERIFY(!users().contains(num));
        }
        QVERIFY(drawn.at(1) > drawn.at(0));
    }

    // A school whose own user has a demo user's number keeps that user as
    // it is, and gets no demo rows and no demo login.
    void aSchoolsOwnUserUnderADemoNumberIsLeftAsItIs()
    {
        const QString own = dir.path() + QStringLiteral("/own/source.fdb");
        // QFile::copy does not create missing folders, so the target folder is made first.
        QDir().mkpath(QFileInfo(own).absolutePath());
        QVERIFY(QFile::copy(source, own));
        // A copy takes over the permissions of its source. Write access is set explicitly because
        // the insert below would fail on a read-only file.
        QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner);
        const QString hash = TPasswordHash::hash(QStringLiteral("ALICE-OWN-1"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("own"));
            db.setDatabaseName(own);
            db.setUserName(QStringLiteral("SYSDBA"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.prepare(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME, PASS_WORD, USER_ACCESS) "
                                             "values (:n, 'alice', :p, 2)")));
            // Takes the student's number, 1000000, but gives it another login name and access
            // level 2, so the row cannot be mistaken for the demo student.
            q.bindValue(QStringLiteral(":n"), TDemoSchool::StudentNum);
            q.bindValue(QStringLiteral(":p"), hash);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("own"));
        const QString servedOwn = dir.path() + QStringLiteral("/own/school/school.fdb");
        QList<TDemoLogin> logins;
        QStringList told;
        QString error;
        // The first round makes the served copy and the second finds it already there. Both must
        // succeed and return no logins.
        for (int start = 0; start < 2; ++start) {
            QVERIFY2(TDemoSchool::prepare(own, servedOwn, false, logins, error,
                                          QStringLiteral(SELVANE_BINARY_DIR "/database/database.rcc"),
                                          [&told](const QString &line) { told << line; }),
                     qPrintable(error));
            QVERIFY(logins.isEmpty());
        }
        // told collects the lines of both starts, so two matches mean the notice is given at each
        // start and not only when the copy is made.
        QVERIFY2(told.filter(QStringLiteral("user 1000000 is its own")).size() == 2, qPrintable(told.join('\n')));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("ownserved"));
        db.setDatabaseName(servedOwn);
        db.setUserName(QStringLiteral("SYSDBA"));
        QVERIFY(db.open());
        QSqlQuery q(db);
        // The hash was inserted through G_USER.PASS_WORD and is read back from G_USER_SECRET, so
        // it must have been carried over unchanged. The two counts then show one user in all and
        // no demo course.
        QVERIFY(q.exec(QStringLiteral("select s.PASS_WORD, (select count(*) from G_USER), (select count(*) from G_COURSE "
                                      "where COURSE_NUM = 1900001) from G_USER_SECRET s where s.USER_NUM = 1000000")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString().trimmed(), hash);
        QCOMPARE(q.value(1).toInt(), 1);
        QCOMPARE(q.value(2).toInt(), 0);
        // This connection lives in the method's own scope, without an inner block. The open result
        // is finished, the database closed and the handle replaced by an empty one, so that no
        // handle is left when the connection is removed.
        q.finish();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("ownserved"));
    }

    void missingSourceIsReported()
    {
        QList<TDemoLogin> logins;
        QString error;
        // A source that cannot be copied makes prepare return false with a message, and the list
        // of logins stays empty.
        QVERIFY(!TDemoSchool::prepare(dir.path() + QStringLiteral("/none.fdb"),
                                      dir.path() + QStringLiteral("/other/school.fdb"), false, logins, error));
        QVERIFY(error.contains(QStringLiteral("Cannot copy")));
        QVERIFY(logins.isEmpty());
    }

    void settingsReplaceTheEarlierAddress()
    {
        const QString run = dir.path() + QStringLiteral("/run");
        QString error;
        QVERIFY(TDemoSchool::writeProgramSettings(run, QStringLiteral("DEMO"), 4000, error));
        // Writes to the same run folder with another port. Each address read below must hold 4001
        // and none may keep 4000.
        QVERIFY(TDemoSchool::writeProgramSettings(run, QStringLiteral("DEMO"), 4001, error));
        QSettings user(TDemoSchool::userIniPath(run), QSettings::IniFormat);
        QCOMPARE(user.value(QStringLiteral("database/cloudHost")).toString(), QStringLiteral("http://127.0.0.1:4001"));
        QCOMPARE(user.value(QStringLiteral("database/cloudV2UseSSL")).toBool(), false);
        QSettings system(TDemoSchool::systemIniPath(run), QSettings::IniFormat);
        // The whole list is compared, so an entry for port 4000 left beside the new one would
        // fail, not just a missing new entry.
        QCOMPARE(system.value(QStringLiteral("cloud/service_hosts")).toStringList(),
                 QStringList{QStringLiteral("//127.0.0.1:4001/httpibase/")});
        QCOMPARE(system.value(QStringLiteral("maker/content_url")).toString(),
                 QStringLiteral("http://127.0.0.1:4001/content/"));
        QCOMPARE(system.value(QStringLiteral("database/cloudSchool")).toString(), QStringLiteral("DEMO"));
    }

    // The run folder of a demo start has the program's local database, as an
    // installation that was set up has; the program's own copy is kept.
    void localDatabaseIsPlacedOnce()
    {
        const QString run = dir.path() + QStringLiteral("/placed");
        const QString local = TDemoSchool::localDatabasePath(run);
        // The local database has to lie in the same folder as the user settings file or below it.
        QVERIFY(local.startsWith(QFileInfo(TDemoSchool::userIniPath(run)).absolutePath() + QLatin1Char('/')));
        QString error;
        QVERIFY2(TDemoSchool::placeLocalDatabase(run, served(), error), qPrintable(error));
        QCOMPARE(QFileInfo(local).size(), QFileInfo(served()).size());
        QFile mine(local);
        // Replaces the placed copy with a short text of known length, so that a second copy from
        // the served file would show in the size.
        QVERIFY(mine.open(QIODevice::WriteOnly | QIODevice::Truncate));
        mine.write("the program's own");
        mine.close();
        // Returns true although nothing is copied: a file already in place counts as success.
        QVERIFY(TDemoSchool::placeLocalDatabase(run, served(), error));
        // "the program's own" is 17 bytes long, so this size means the text written above is still
        // there.
        QCOMPARE(QFileInfo(local).size(), qint64(17));
        // Uses another run folder, because in the first one the existing file would be kept and
        // the missing source never reached.
        QVERIFY(!TDemoSchool::placeLocalDatabase(dir.path() + QStringLiteral("/other"), dir.path() + QStringLiteral("/none.fdb"), error));
        QVERIFY(error.contains(QStringLiteral("Cannot copy")));
    }

    void contentFilesAreServed()
    {
        TCloudServerConfig config;
        config.databasePath = served();
        config.contentFiles = TDemoSchool::contentFiles();
        QVERIFY(config.contentFiles.value(QStringLiteral("versions.xml")).contains("program_info"));
        TCloudServerThread server(config);
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        QNetworkAccessManager network;
        // Sends one request and waits up to ten seconds, running the event loop so that the reply
        // can arrive. After a timeout there is no HTTP status and status becomes 0, which fails
        // the checks that follow. Each call overwrites status.
        auto get = [&](const QString &path, int &status) {
            QNetworkReply *reply = network.get(
                QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server.port()).arg(path))));
            QSignalSpy done(reply, &QNetworkReply::finished);
            done.wait(10000);
            status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const QByteArray body = reply->readAll();
            reply->deleteLater();
            return body;
        };
        int status = 0;
        // the update check reads the program's row and the database's content range
        const QByteArray versions = get(QStringLiteral("/content/versions.xml"), status);
        // Has to come before readProgramInfo and readVersionsXmlDbVersion, which are not given the
        // document and read what was loaded here.
        QVERIFY(loadVersionsDocument(versions));
        QCOMPARE(status, 200);
        QString current, released, update, news;
        QVERIFY(readProgramInfo(1, current, released, update, news));
        const TProgramVersionInfo *info = TProgramVersionInfo::instance();
        QCOMPARE(current, QStringLiteral("%1.%2.%3.%4").arg(info->major()).arg(info->minor()).arg(info->patch())
                              .arg(info->build()));
        QVERIFY(update.startsWith(QLatin1String("https://")));
        int content = 0, highest = 0;
        QDomDocument doc;
        QVERIFY(doc.setContent(versions));
        // The version is taken from the served file itself, so the test needs no change when the
        // database version moves on. A missing element or attribute gives 0.
        const int dbVersion =
            doc.documentElement().firstChildElement(QStringLiteral("db_version")).attribute(QStringLiteral("version")).toInt();
        QVERIFY(readVersionsXmlDbVersion(dbVersion, content, highest));
        QVERIFY(content > 0);
        QVERIFY(get(QStringLiteral("/content/browser_content.json"), status).contains("\"library\""));
        QCOMPARE(status, 200);
        get(QStringLiteral("/content/demo_school.sql"), status);
        // A file name that is not offered gets 404 even though it lies under the content path.
        QCOMPARE(status, 404);
        // A path that leaves the content folder is refused.
        get(QStringLiteral("/content/%2e%2e/school.fdb"), status);
        // %2e%2e is an encoded "..", and either status counts as a refusal.
        QVERIFY2(status == 404 || status == 405, qPrintable(QString::number(status)));
        // The served database lies in dir, which is deleted with the test object, so the server is
        // stopped first.
        server.stop();
    }
};

// Runs the tests with a QCoreApplication, so no display is needed while the network test still has
// an event loop. The moc include below is needed because the Q_OBJECT class is declared in a
// source file.
QTEST_GUILESS_MAIN(tst_DemoSchool)
#include "tst_demoschool.moc"
