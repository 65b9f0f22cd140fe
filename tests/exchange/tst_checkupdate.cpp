/*
 * Tests the update dialog against a small HTTP server in the same process. Each test sets the
 * server's body, lets TContentUpdate::fetchVersions download it, then builds a TCheckUpdate from
 * the same TTaskResult and reads its labels and buttons. That order matters, as the dialog shows
 * the outcome of the fetch before it. The program settings are global and changed by the tests, so
 * init resets the ones that vary.
 */
#include "exchange/checkupdate.h"

#include "core/versions.h"
#include "settings/makeraddresses.h"
#include "settings/programsettings.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {
// Serves one body for "/support/versions.xml".
class VersionsServer : public QTcpServer
{
public:
    // Read when a reply is sent, so a test only has to assign it before the fetch.
    QByteArray body;
    VersionsServer()
    {
        // The server lives in the test's own thread, so replies go out only while that thread
        // processes events.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // peek leaves the bytes in the buffer, so a request that arrives in pieces is
                    // looked at again on the next readyRead until the blank line ending its
                    // headers is there.
                    if (!socket->peek(4096).contains("\r\n\r\n"))
                        return;
                    // The request is dropped unread: any path gets the same body.
                    socket->readAll();
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                                  + "\r\nConnection: close\r\n\r\n" + body);
                    // Closes only after the pending bytes are written, so the reply isn't cut
                    // short.
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
};

// Puts range beside the program element, not inside it; it may be empty. The address is XML text,
// so a parser reads it as a=1&b="2".
QByteArray document(const QString &offered, const QString &range)
{
    return QStringLiteral("<program_info><program id=\"1\"><current_version>%1</current_version>"
                          "<url_update_linux>https://example.org/get?a=1&amp;b=\"2\"</url_update_linux></program>%2"
                          "</program_info>")
        .arg(offered, range)
        .toUtf8();
}
}

class TestCheckUpdate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // No port is given, so the system picks a free one. serverPort() is valid only after this
        // call, which is why the address is set next.
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        TMakerAddresses::instance().contentUrl = QStringLiteral("http://127.0.0.1:%1/support/").arg(m_server.serverPort());
        // Has to match the program id in document(), or the dialog reports a missing program.
        programSettings()->appNum = 1;
        programSettings()->programName = QStringLiteral("Selvane");
        // Pins the installed version, so the rows below don't depend on the real build.
        TCheckUpdate::setProductVersionForTesting(QStringLiteral("5.0.1.20"));
    }
    // QtTest runs this before each data row too, which undoes the cloud mode and content version
    // left by the row before.
    void init()
    {
        programSettings()->databaseCloud = false;
        programSettings()->localContentVersion = 11300;
    }

    void versionsCompared_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<bool>("linkShown");
        QTest::newRow("build newer") << "5.0.1.21" << "A newer version of Selvane is available" << true;
        QTest::newRow("minor and build newer") << "5.1.0.21" << "A newer version of Selvane is available" << true;
        // another major version, or the same build, is not an update of this installation
        QTest::newRow("major newer") << "6.0.0.30" << "You already have the latest version of Selvane installed." << false;
        QTest::newRow("minor newer") << "5.1.0.20" << "You already have the latest version of Selvane installed." << false;
        QTest::newRow("same") << "5.0.1.20" << "You already have the latest version of Selvane installed." << false;
        QTest::newRow("older") << "4.9.9.99" << "You already have the latest version of Selvane installed." << false;
        // With too few parts the link label stays visible, as it carries the error text instead of
        // an address.
        QTest::newRow("three parts") << "5.0.1" << "Problem checking for updates" << true;
        QTest::newRow("build not a number")
            << "5.0.1.x" << "There is a problem with the Selvane update server.  Please contact Korvun Software." << false;
    }

    void versionsCompared()
    {
        QFETCH(QString, offered);
        QFETCH(QString, headline);
        QFETCH(bool, linkShown);
        m_server.body = document(offered, "<db_version version=\"113\" content=\"11300\"/>");
        TTaskResult result;
        QVERIFY2(TContentUpdate::fetchVersions(result, nullptr, QStringLiteral("Checking for updates")),
                 qPrintable(result.message()));
        TCheckUpdate dialog(nullptr, result);
        // isVisible() is true only when the parent window is shown as well, so the link check
        // needs this.
        dialog.show();
        QCOMPARE(dialog.findChild<QLabel *>("programAvailable")->text(), headline);
        QLabel *link = dialog.findChild<QLabel *>("clickHere");
        QCOMPARE(link->isVisible(), linkShown);
        if (offered == QLatin1String("5.0.1"))
            QCOMPARE(link->text(), QStringLiteral("Invalid current_version '5.0.1'"));
        if (headline.startsWith(QLatin1String("A newer"))) {
            // the address is escaped inside the link
            QVERIFY2(link->text().contains(QLatin1String("href=\"https://example.org/get?a=1&amp;b=&quot;2&quot;\"")),
                     qPrintable(link->text()));
            QVERIFY(!dialog.contentUpdateOffered());
        }
    }

    // Content is offered from the lowest version up to just below content_upg_max: 11301 lies
    // within 11300 to 11303, while 11303 has nothing left to gain. Without a maximum the upper end
    // reads 0, and only a version equal to the lowest passes.
    void contentRange_data()
    {
        QTest::addColumn<QString>("range");
        QTest::addColumn<int>("content");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("problem");
        const QString withMax = "<db_version version=\"113\" content=\"11300\" content_upg_max=\"11303\"/>";
        const QString fixed = "<db_version version=\"113\" content=\"11300\"/>";
        QTest::newRow("below the highest") << withMax << 11301 << true << QString();
        QTest::newRow("at the highest") << withMax << 11303 << false << QString();
        QTest::newRow("above the highest") << withMax << 11304 << false
            << "Content version 11304 does not match the range of 11300 to 11303 for database version 113.";
        QTest::newRow("below the lowest") << withMax << 11200 << false
            << "Content version 11200 does not match the range of 11300 to 11303 for database version 113.";
        QTest::newRow("fixed and equal") << fixed << 11300 << false << QString();
        QTest::newRow("fixed and other") << fixed << 11301 << false
            << "Content version 11301 does not match the range of 11300 to 0 for database version 113.";
        QTest::newRow("no element") << QString() << 11300 << false
            << "Content version 11300 does not match the range of 0 to 0 for database version 113.";
    }

    void contentRange()
    {
        QFETCH(QString, range);
        QFETCH(int, content);
        QFETCH(bool, offered);
        QFETCH(QString, problem);
        programSettings()->localContentVersion = content;
        // Offers the installed program version, so whatever the link label says comes from the
        // content check.
        m_server.body = document("5.0.1.20", range);
        TTaskResult result;
        QVERIFY(TContentUpdate::fetchVersions(result, nullptr, QStringLiteral("Checking for updates")));
        // Allocated on the heap because the dialog destroys itself after the content button is
        // clicked; a local object would be destroyed twice.
        auto *dialog = new TCheckUpdate(nullptr, result);
        dialog->show();
        QCOMPARE(dialog->contentUpdateOffered(), offered);
        if (!problem.isEmpty())
            QCOMPARE(dialog->findChild<QLabel *>("clickHere")->text(), problem);
        if (offered) {
            QSignalSpy update(dialog, &TCheckUpdate::updateContent);
            QPointer<TCheckUpdate> alive(dialog);
            QTest::mouseClick(dialog->findChild<QPushButton *>("btnContentUpdate"), Qt::LeftButton);
            QCOMPARE(update.count(), 1);
            // Waits with events running, since the deletion may come only after the click returns.
            QTRY_VERIFY(alive.isNull());
        } else {
            // No click happened on this path, so nothing else frees the dialog.
            delete dialog;
        }
    }

    // Uses the same versions as the row that does offer content, so cloud mode alone accounts for
    // the missing offer.
    void cloudModeShowsNoContentButton()
    {
        programSettings()->databaseCloud = true;
        programSettings()->localContentVersion = 11301;
        m_server.body = document("5.0.1.20", "<db_version version=\"113\" content=\"11300\" content_upg_max=\"11303\"/>");
        TTaskResult result;
        QVERIFY(TContentUpdate::fetchVersions(result, nullptr, QStringLiteral("Checking for updates")));
        TCheckUpdate dialog(nullptr, result);
        QVERIFY(dialog.findChild<QLabel *>("programAvailable")->text().startsWith("You are connected to a Cloud service."));
        QVERIFY(!dialog.contentUpdateOffered());
    }

    void badDocuments_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("not xml") << QByteArray("<program_info><prog") << "Returned xml is invalid or missing program_info tag.";
        QTest::newRow("other root") << QByteArray("<versions/>") << "Returned xml is invalid or missing program_info tag.";
        QTest::newRow("no program") << QByteArray("<program_info><program id=\"2\"/></program_info>")
                                    << "Returned xml missing program 1.";
    }

    void badDocuments()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        m_server.body = body;
        TTaskResult result;
        // The return value isn't needed: the result object carries the error to the dialog.
        TContentUpdate::fetchVersions(result, nullptr, QStringLiteral("Checking for updates"));
        TCheckUpdate dialog(nullptr, result);
        QCOMPARE(dialog.findChild<QLabel *>("programAvailable")->text(), QStringLiteral("Problem checking for updates"));
        QCOMPARE(dialog.findChild<QLabel *>("clickHere")->text(), message);
        // The dialog is never shown here, so isVisible() would be false for any child. isHidden()
        // is true only if the label itself was hidden.
        QVERIFY(dialog.findChild<QLabel *>("yourVersion")->isHidden());
    }

    // Saves a picture of the dialog beside the test program. It waits for the window to be exposed
    // before grabbing, and fails if the file can't be written.
    void picture()
    {
        programSettings()->localContentVersion = 11301;
        m_server.body = document("5.0.1.20", "<db_version version=\"113\" content=\"11300\" content_upg_max=\"11303\"/>");
        TTaskResult result;
        QVERIFY(TContentUpdate::fetchVersions(result, nullptr, QStringLiteral("Checking for updates")));
        TCheckUpdate dialog(nullptr, result);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/checkupdate.png")));
    }

private:
    VersionsServer m_server;
};

// The dialogs are widgets, so this needs a main that creates a QApplication.
QTEST_MAIN(TestCheckUpdate)
#include "tst_checkupdate.moc"
