/*
 * Drives the admin page that shows HTML from a local file, a resource or a typed address, and pins
 * down which addresses it really displays. The file dialog, the URL dialog and the lesson viewer
 * are static hooks on the page class, so the tests install lambdas that answer in place of a user.
 * The usual path is to write a file into the shared temporary directory, build a page, install a
 * hook, call open() or openUrl(), and then compare currentAddress() with the text in the viewer.
 * The address and the shown text are checked separately because a refused address is still
 * recorded.
 */
#include <QtTest>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "admin/adminhtmlviewerpage.h"
#include "admin/adminregistry.h"
#include "session/appsession.h"

class TestHtmlViewer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startPageShowsAtOnce();
    void localFileLoadsAndRefreshes();
    void cancelledDialogKeepsPage();
    void addresses_data();
    void addresses();
    void registration();
    void lessonViewerGetsAllowedAddresses();

private:
    static bool writeFile(const QString &path, const QByteArray &html);
    TAppSession session{false};
    QTemporaryDir dir;
};

// The dialog hooks are static and outlive a page, so a lambda left by one test would answer in the
// next. Running the same reset before and after each test keeps them independent, even when a test
// stops early.
void TestHtmlViewer::init()
{
    TAdminHtmlViewerPage::setFileDialog({});
    TAdminHtmlViewerPage::setUrlDialog({});
}

void TestHtmlViewer::cleanup() { init(); }

// Returns false when the file can't be opened or is written short. The QFile closes and flushes as
// it goes out of scope, so the page reads the whole content afterwards.
bool TestHtmlViewer::writeFile(const QString &path, const QByteArray &html)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(html) == html.size();
}

void TestHtmlViewer::startPageShowsAtOnce()
{
    TAdminHtmlViewerPage page(ADMIN_HTML_VIEWER, &session);
    // Construction alone must load the start page; nothing has been opened or shown yet.
    QCOMPARE(page.currentAddress(), QStringLiteral("qrc:/html/viewer_start.html"));
    QVERIFY(page.viewer()->toPlainText().contains(QStringLiteral("Open HTML file")));
    page.resize(800, 400);
    page.show();
    QVERIFY(page.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/htmlviewer.png")));
}

void TestHtmlViewer::localFileLoadsAndRefreshes()
{
    const QString path = dir.filePath(QStringLiteral("lesson.html"));
    QVERIFY(writeFile(path, "<html><body><p>First draft</p></body></html>"));
    TAdminHtmlViewerPage page(ADMIN_HTML_VIEWER, &session);
    // Created after the constructor has run, so the 2 expected at the end counts just open() and
    // refresh() together.
    QSignalSpy selected(&page, &TAdminHtmlViewerPage::selectHtmlViewerPage);
    TAdminHtmlViewerPage::setFileDialog([path](QWidget *) { return path; });
    page.open();
    QCOMPARE(page.currentAddress(), QStringLiteral("file://") + path);
    QVERIFY(page.currentAddress().startsWith(QStringLiteral("file:///")));
    QCOMPARE(page.viewer()->toPlainText(), QStringLiteral("First draft"));
    // Same path, new content: the second text can appear only if refresh() reads the file again.
    QVERIFY(writeFile(path, "<html><body><p>Second draft</p></body></html>"));
    page.refresh();
    QCOMPARE(page.viewer()->toPlainText(), QStringLiteral("Second draft"));
    QCOMPARE(selected.count(), 2);
}

void TestHtmlViewer::cancelledDialogKeepsPage()
{
    TAdminHtmlViewerPage page(ADMIN_HTML_VIEWER, &session);
    const QString shown = page.viewer()->toPlainText();
    // An empty path is how the file hook reports a cancel; the URL hook does it by returning
    // false.
    TAdminHtmlViewerPage::setFileDialog([](QWidget *) { return QString(); });
    page.open();
    TAdminHtmlViewerPage::setUrlDialog([](QWidget *, QString &) { return false; });
    page.openUrl();
    QCOMPARE(page.currentAddress(), QStringLiteral("qrc:/html/viewer_start.html"));
    QCOMPARE(page.viewer()->toPlainText(), shown);
}

void TestHtmlViewer::addresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("shown");
    QTest::newRow("web page") << QStringLiteral("http://example.org/lesson.html") << false;
    QTest::newRow("secure web page") << QStringLiteral("https://example.org/lesson.html") << false;
    // "server" is a host here, which makes the address remote; the next row has an empty host and
    // fails because the file is missing.
    QTest::newRow("remote file") << QStringLiteral("file://server/share/lesson.html") << false;
    QTest::newRow("missing file") << QStringLiteral("file:///no/such/lesson.html") << false;
    QTest::newRow("data") << QStringLiteral("data:text/html,<p>x</p>") << false;
    QTest::newRow("resource") << QStringLiteral("qrc:/html/viewer_start.html") << true;
}

void TestHtmlViewer::addresses()
{
    QFETCH(QString, address);
    QFETCH(bool, shown);
    const QString path = dir.filePath(QStringLiteral("shown.html"));
    // A known text is loaded first, so a refused address shows itself by leaving that text in
    // place.
    QVERIFY(writeFile(path, "<p>Shown before</p>"));
    TAdminHtmlViewerPage page(ADMIN_HTML_VIEWER, &session);
    QVERIFY(page.loadPage(QUrl::fromLocalFile(path).toString()));
    TAdminHtmlViewerPage::setUrlDialog([address](QWidget *, QString &text) {
        text = address;
        return true;
    });
    page.openUrl();
    QCOMPARE(page.currentAddress(), address);
    QCOMPARE(page.viewer()->toPlainText() != QStringLiteral("Shown before"), shown);
}

void TestHtmlViewer::registration()
{
    registerHtmlViewerPage();
    TAdminPageFactory *factory = TAdminPageFactory::find(ADMIN_HTML_VIEWER);
    QVERIFY(factory);
    QCOMPARE(factory->name(), QStringLiteral("html_viewer"));
    QCOMPARE(QString::fromLatin1(factory->caption()), QStringLiteral("Html Viewer"));
}

void TestHtmlViewer::lessonViewerGetsAllowedAddresses()
{
    QStringList loaded;
    TAdminHtmlViewerPage::setViewer({[](QWidget *parent) -> QWidget * { return new QLabel(parent); },
                                     [&loaded](QWidget *, const QString &address) { loaded << address; }});
    const QString path = dir.filePath(QStringLiteral("lesson2.html"));
    QVERIFY(writeFile(path, "<p>Lesson</p>"));
    {
        // The inner block destroys the page before the viewer hook is reset, while the list that
        // the hook fills by reference still exists.
        TAdminHtmlViewerPage page(ADMIN_HTML_VIEWER, &session);
        QVERIFY(qobject_cast<QLabel *>(page.viewerWidget()));
        QVERIFY(page.viewer()->isHidden());
        TAdminHtmlViewerPage::setUrlDialog([](QWidget *, QString &text) {
            text = QStringLiteral("https://example.org/lesson.html");
            return true;
        });
        page.openUrl();
        TAdminHtmlViewerPage::setFileDialog([path](QWidget *) { return path; });
        page.open();
        page.refresh();
    }
    TAdminHtmlViewerPage::setViewer({});
    const QString local = QUrl::fromLocalFile(path).toString();
    // Three addresses arrive: the start page from the constructor, then the file from open() and
    // from refresh(). The https address typed in between must not reach the lesson viewer.
    QCOMPARE(loaded, QStringList({QStringLiteral("qrc:/html/viewer_start.html"), local, local}));
}

QTEST_MAIN(TestHtmlViewer)
#include "tst_htmlviewer.moc"
