/*
 * Logs in to a cloud service run in a thread of this process and checks what a session start
 * changes and what the user is told. The school database, the server and an update bundle are made
 * once; init() then puts the program settings back before each test, since logins and tests change
 * them. connectCloudDatabase() does the login, and a BoxRecorder in each test catches the message
 * boxes. Browser content is read from a temporary folder that the tests write to, while content
 * updates come from the server itself. The error texts are also checked directly, through
 * showCloudSessionError(), without a login.
 */
#include "widgets/forms.h"
#include "settings/makeraddresses.h"
#include "app/startup.h"
#include "database/cloudsettings.h"
#include "database/dbconnections.h"
#include "settings/programsettings.h"
#include "shelltestenv.h"
#include "core/versions.h"
#include "tests/database/tst_cloudfixture.h"
#include "tests/database/tst_upgradebundle.h"
#include "tests/support/firebirdfixture.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QSettings>
#include <QSqlQuery>
#include <QTcpServer>
#include <QUrl>

#include <memory>

namespace {

// Collects message boxes for as long as it lives and answers each with Ok. The hook keeps a
// pointer to this object, so it must not be copied or moved, and two must not overlap: the second
// would take the hook from the first, and its destructor would clear it.
struct BoxRecorder
{
    QVector<TMessageBoxRecord> boxes;
    BoxRecorder()
    {
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return QMessageBox::Ok;
        });
    }
    ~BoxRecorder() { setMessageBoxHook(TMessageBoxHook()); }
};

// Runs the event loop briefly, so that events left waiting by a failed or updating login are
// handled here and not in a later test. The quit has to be queued before exec(), which would
// otherwise not return.
void resetQuit()
{
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

} // namespace

class TestCloudSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_school.create(), qPrintable(m_school.fx.lastError() + m_school.error));
        {
            // The block destroys the query before the fixture's database is used for anything
            // else.
            QSqlQuery q(m_school.fx.database());
            QVERIFY(q.exec(QStringLiteral("SELECT CONTENT_VERSION_NUM FROM G_VERSION")) && q.next());
            // Read from the database and not written as a constant, so the bundle, its address and
            // the expected results follow the project's content version.
            m_contentVersion = q.value(0).toInt();
        }
        TCloudServerConfig config = m_school.config(false);
        // the content bundle that brings a local copy up to the school's content
        const QString folder = QStringLiteral("content_%1/upgrade_content/%1/").arg(m_contentVersion);
        // One arg() call fills every %1, so for version 40 the folder is
        // content_40/upgrade_content/40/. The script logs the version as a row and then sets it in
        // G_VERSION. N is the primary key of STEP_LOG in the local copy, so running the script
        // twice there would fail.
        m_bundle = TTestBundle::build(
            {{folder + QStringLiteral("tasks.xml"), QByteArray("<tasks><sql resource=\"c.sql\"/></tasks>")},
             {folder + QStringLiteral("c.sql"),
              QStringLiteral("INSERT INTO STEP_LOG (N) VALUES (%1);\nUPDATE G_VERSION SET CONTENT_VERSION_NUM = %1;\n")
                  .arg(m_contentVersion)
                  .toUtf8()}});
        QVERIFY(!m_bundle.isEmpty());
        // The name under which laterContentIsUpdatedAtLogin() asks the server for the bundle; the
        // two must stay the same.
        config.contentFiles.insert(QStringLiteral("c%1.rcc").arg(m_contentVersion), m_bundle);
        // The code holds a "<" and a quote on purpose: versionMessages() checks that both are
        // encoded in a link and escaped in rich text. Each login that is to succeed must send the
        // same code.
        config.schoolCode = QStringLiteral("A<\"B");
        config.browserEnabled = true;   // a browsing session fetches the browser content
        m_server.reset(new TCloudServerThread(config));
        QString error;
        QVERIFY2(m_server->start(&error), qPrintable(error));
        QVERIFY(m_content.isValid());
        // The path of the temporary folder has no slash at its end, so one is added for file names
        // to follow.
        TMakerAddresses::instance().contentUrl = QUrl::fromLocalFile(m_content.path()).toString() + QLatin1Char('/');
        TMakerAddresses::instance().downloadUrl = QStringLiteral("https://download.example/get");
        TProgramSettings *settings = programSettings();
        settings->setAppNum(1);
        settings->cloudV2UseSSL = false;
    }

    void cleanupTestCase() { m_server.reset(); }

    // Qt calls this before each data row as well as before each test, so a row that moved the host
    // to a dead port or lowered the content version does not affect the next.
    void init()
    {
        TProgramSettings *settings = programSettings();
        settings->databaseCloud = true;
        settings->cloudHost = m_server->url();
        settings->cloudSchool = QStringLiteral("A<\"B");
        // Equal to the school's version, so a login has no content to update unless a test lowers
        // it.
        settings->localContentVersion = m_contentVersion;
        // Emptied so that the two topics and the library flag opensASession() finds can only come
        // from the file fetched at login.
        settings->browserTopics.clear();
        settings->browserLibrary = false;
        writeBrowserContent("{\"library\": true, \"topics\": [3, 5]}");
    }

    void opensASession()
    {
        BoxRecorder recorder;
        QSqlDatabase db;
        // Every test names its own connection, as Qt keeps connections by name and would replace
        // one that is still in use.
        QVERIFY(connectCloudDatabase(db, nullptr, QStringLiteral("cloud1"), QStringLiteral("A<\"B"),
                                     QStringLiteral("anna"), QStringLiteral("Secret1!")));
        QVERIFY2(recorder.boxes.isEmpty(), recorder.boxes.isEmpty() ? "" : qPrintable(recorder.boxes.first().text));
        QVERIFY(programSettings()->adviseContactInstructor);
        QVERIFY(programSettings()->browserLibrary);
        QCOMPARE(programSettings()->browserTopics.size(), 2);
        db.close();
    }

    void badBrowserContent()
    {
        writeBrowserContent("not json");
        BoxRecorder recorder;
        QSqlDatabase db;
        // The school, user and password are right here, so only the unreadable browser content can
        // refuse the session.
        QVERIFY(!connectCloudDatabase(db, nullptr, QStringLiteral("cloud2"), QStringLiteral("A<\"B"),
                                      QStringLiteral("anna"), QStringLiteral("Secret1!")));
        resetQuit();
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().title, QStringLiteral("Cloud Service Error"));
        QVERIFY(recorder.boxes.first().text.startsWith(
            QStringLiteral("An error has occurred while fetching browser content.")));
        db.close();
    }

    // A refused login, or a service that does not answer, changes no
    // setting: the service's address stays, in the settings and in the
    // user's settings file, for the next attempt.
    void refusedLoginKeepsTheSettings_data()
    {
        QTest::addColumn<QString>("school");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("answers");
        QTest::newRow("wrong password") << QStringLiteral("A<\"B") << QStringLiteral("wrong") << true;
        QTest::newRow("unknown school") << QStringLiteral("NOSCHOOL") << QStringLiteral("Secret1!") << true;
        QTest::newRow("service not answering") << QStringLiteral("A<\"B") << QStringLiteral("Secret1!") << false;
    }

    void refusedLoginKeepsTheSettings()
    {
        QFETCH(QString, school);
        QFETCH(QString, password);
        QFETCH(bool, answers);
        TProgramSettings *settings = programSettings();
        // a port nobody listens on, and no other host to try
        const QStringList hosts = TCloudSettings::instance().serviceHosts;
        // A failed QVERIFY returns from the test at once. The guard still puts back the hosts,
        // which belong to a shared object that init() does not reset.
        auto restoreHosts = qScopeGuard([hosts] { TCloudSettings::instance().serviceHosts = hosts; });
        if (!answers) {
            // Listening without a port number lets the system pick a free one. The server is
            // destroyed at the end of this block, so the address keeps a port, say 50123, where
            // nothing answers.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            settings->cloudHost = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
            TCloudSettings::instance().serviceHosts.clear();
        }
        const QString host = settings->cloudHost;
        // Writes the address to the settings file first, so there is a stored value to compare
        // with after the refused login.
        QVERIFY(settings->saveCloudSettings(false));
        const QString file = settings->iniFileAbsolutePath();
        const QString stored = QSettings(file, QSettings::IniFormat).value(QStringLiteral("database/cloudHost")).toString();
        QVERIFY(!stored.isEmpty());
        BoxRecorder recorder;
        QSqlDatabase db;
        QVERIFY(!connectCloudDatabase(db, nullptr, QStringLiteral("cloud3"), school, QStringLiteral("anna"), password));
        QCOMPARE(recorder.boxes.size(), 1);
        if (answers) {
            QCOMPARE(recorder.boxes.first().title, QStringLiteral("Login"));
            QCOMPARE(recorder.boxes.first().text, QStringLiteral("Your school code, user name or password are incorrect!"));
        }
        QCOMPARE(settings->cloudHost, host);
        // Read again through a new QSettings object, so the file is compared as well as the
        // settings in memory.
        QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("database/cloudHost")).toString(), stored);
    }

    // A local copy behind the school's content is brought up to it at login, from the update server's bundle.
    void laterContentIsUpdatedAtLogin_data()
    {
        QTest::addColumn<bool>("published");
        QTest::newRow("bundle with its digest") << true;
        QTest::newRow("bundle without a digest") << false;
    }

    void laterContentIsUpdatedAtLogin()
    {
        QFETCH(bool, published);
        // One version behind the school: with 40 there, the local copy says 39, and the login has
        // to apply the bundle for 40.
        const int local = m_contentVersion - 1;
        programSettings()->localContentVersion = local;
        // Stands for the local copy and is separate from the school's database. It has just the
        // two tables that the bundle's script writes to.
        TFirebirdFixture store;
        QVERIFY2(store.create(QStringLiteral(
                     "CREATE TABLE G_VERSION (VERSION_NUM INTEGER NOT NULL PRIMARY KEY, CONTENT_VERSION_NUM INTEGER NOT NULL);\n"
                     "INSERT INTO G_VERSION VALUES (113, %1);\n"
                     "CREATE TABLE STEP_LOG (N INTEGER NOT NULL PRIMARY KEY);\n").arg(local)),
                 qPrintable(store.lastError()));
        const QUrl service(m_server->url());
        const QString bundleUrl = QStringLiteral("http://127.0.0.1:%1/content/c%2.rcc").arg(service.port()).arg(m_contentVersion);
        const QString digest = QString::fromLatin1(QCryptographicHash::hash(m_bundle, QCryptographicHash::Sha256).toHex());
        // %1 is the local version, %2 the school's, %3 the bundle's address and %4 the digest
        // element or nothing. The last two go in with one arg() call, so a percent sign within the
        // address would not be taken for a place marker.
        QVERIFY(loadVersionsDocument(
            QStringLiteral("<program_info><db_version version=\"113\" content=\"%1\" content_upg_max=\"%2\"/>"
                           "<content_version content=\"%2\"><url_win>%3</url_win>%4</content_version></program_info>")
                .arg(local)
                .arg(m_contentVersion)
                .arg(bundleUrl, published ? QStringLiteral("<sha256>%1</sha256>").arg(digest) : QString())
                .toUtf8()));
        BoxRecorder recorder;
        QSqlDatabase db;
        const bool ok = connectCloudDatabase(db, nullptr, QStringLiteral("cloud4"), QStringLiteral("A<\"B"),
                                             QStringLiteral("anna"), QStringLiteral("Secret1!"), store.database());
        resetQuit();
        if (published) {
            QVERIFY2(ok, recorder.boxes.isEmpty() ? "" : qPrintable(recorder.boxes.first().text + recorder.boxes.first().details));
            QVERIFY(recorder.boxes.isEmpty());
            QCOMPARE(programSettings()->localContentVersion, m_contentVersion);
            // The setting and the database must both move to the new version; one without the
            // other would leave them disagreeing at the next login.
            QCOMPARE(queryRows(store.database(), "SELECT CONTENT_VERSION_NUM FROM G_VERSION"),
                     QStringList{QString::number(m_contentVersion)});
        } else {
            // an unchecked bundle is never applied, and the login says so
            QVERIFY(!ok);
            QCOMPARE(recorder.boxes.size(), 1);
            QVERIFY(recorder.boxes.first().text.startsWith(QStringLiteral("An error has occurred while updating content.")));
            QVERIFY(!recorder.boxes.first().details.isEmpty());
            // The stored version is still the old one, so no part of the script that sets it took
            // effect.
            QCOMPARE(queryRows(store.database(), "SELECT CONTENT_VERSION_NUM FROM G_VERSION"),
                     QStringList{QString::number(local)});
        }
        db.close();
    }

    void versionMessages_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("start");
        // The versions on either side of 113, the one the other tests log in with: at 112 the
        // service is behind the program, at 114 the program is behind the service.
        QTest::newRow("112") << 112 << "<html><body>You have a later version of Selvane than your cloud service supports.";
        QTest::newRow("114") << 114 << "<html><body>Your cloud service requires a later version of Selvane.";
    }

    void versionMessages()
    {
        QFETCH(int, version);
        QFETCH(QString, start);
        setSchoolVersion(version);
        BoxRecorder recorder;
        QSqlDatabase db;
        const bool ok = connectCloudDatabase(db, nullptr, QStringLiteral("cloud5"), QStringLiteral("A<\"B"),
                                             QStringLiteral("anna"), QStringLiteral("Secret1!"));
        // Put back before the first check, since a failing check leaves the test and the later
        // ones would meet the wrong version.
        setSchoolVersion(113);
        QVERIFY(!ok);
        QCOMPARE(recorder.boxes.size(), 1);
        const TMessageBoxRecord &box = recorder.boxes.first();
        QCOMPARE(box.title, QStringLiteral("Cloud Service Error"));
        QCOMPARE(box.format, Qt::RichText);
        QVERIFY2(box.text.startsWith(start), qPrintable(box.text));
        // the school value from the server is encoded in the address and escaped in the text
        QVERIFY2(box.text.contains(QStringLiteral("href=\"https://download.example/get?schoolcode=A%3C%22B\"")),
                 qPrintable(box.text));
        // The raw code must appear nowhere, as its "<" and quote would be read as markup in a rich
        // text box.
        QVERIFY(!box.text.contains(QStringLiteral("A<\"B")));
        db.close();
    }

    void errorTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("details");
        // The message "EMPTY" stands for no text from the service and brings up a default sentence
        // with the school code. Another message, as in the next row, is shown as it is.
        QTest::newRow("school disabled, EMPTY")
            << int(TTaskResult::etSchoolDisabled) << "EMPTY" << "Cloud service not available"
            << "School code A<\"B is disabled." << false;
        QTest::newRow("school disabled, own text")
            << int(TTaskResult::etSchoolDisabled) << "Closed for summer" << "Cloud service not available"
            << "Closed for summer" << false;
        QTest::newRow("program disabled, EMPTY")
            << int(TTaskResult::etProgramDisabled) << "EMPTY" << "Cloud service not available"
            << "Program Selvane is disabled for school code A<\"B." << false;
        QTest::newRow("no message") << int(TTaskResult::etInvalidRequest) << "" << "Cloud service not available"
                                    << "Selvane couldn't connect to your Cloud service, please try again later." << true;
        QTest::newRow("user disabled") << int(TTaskResult::etUserDisabled) << "x" << "Cloud service not available"
                                       << "Your account is disabled." << false;
        QTest::newRow("no program") << int(TTaskResult::etUserNoProgram) << "x" << "Cloud service not available"
                                    << "You are not authorised for Selvane." << false;
        QTest::newRow("cancelled") << int(TTaskResult::etNetworkKilled) << "Stopped" << "Cloud service not available"
                                   << "Stopped" << false;
    }

    void errorTypes()
    {
        QFETCH(int, type);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, details);
        BoxRecorder recorder;
        // Each row passes the same details, "d", but the details column expects them to be shown
        // only in the row without a message.
        showCloudSessionError(nullptr, TTaskResult(message, TTaskResult::ErrorType(type), QStringLiteral("d")));
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.first().title, title);
        QVERIFY2(recorder.boxes.first().text.startsWith(text), qPrintable(recorder.boxes.first().text));
        QCOMPARE(!recorder.boxes.first().details.isEmpty(), details);
        if (message.isEmpty())
            QVERIFY(recorder.boxes.first().details.startsWith(
                QStringLiteral("Error type %1 received without error message.").arg(type)));
    }

private:
    void writeBrowserContent(const QByteArray &bytes)
    {
        QFile f(m_content.filePath(QStringLiteral("browser_content.json")));
        // A failed check here returns from this helper only. The test is marked as failed, but the
        // caller runs on.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // Changes the school's database behind the running server. The commit makes the new number
    // visible to other connections.
    void setSchoolVersion(int version)
    {
        QSqlDatabase db = m_school.fx.database();
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("UPDATE G_VERSION SET VERSION_NUM = %1").arg(version)));
        db.commit();
    }

    TCloudTestSchool m_school;
    std::unique_ptr<TCloudServerThread> m_server;
    QTemporaryDir m_content;
    int m_contentVersion = 0;
    QByteArray m_bundle;
};

SELVANE_SHELL_TEST_MAIN(TestCloudSession)
#include "tst_cloudsession.moc"
