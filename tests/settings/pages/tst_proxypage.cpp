/*
 * Tests the proxy settings page in two ways: settings put in must come back out trimmed, and bad
 * input must be refused with the right warning and the focus on the field at fault. A message box
 * hook installed in init records each warning as "title|text" in the warnings list, which validate
 * then compares with the expected row. The hook is removed in cleanup, so it lives exactly as long
 * as one test run.
 */
#include <QtTest>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "widgets/forms.h"
#include "settings/programsettings.h"
#include "settings/pages/proxypage.h"

class TestProxyPage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void roundTripTrims();
    void validate_data();
    void validate();

private:
    QStringList warnings;
};

void TestProxyPage::init()
{
    warnings.clear();
    // The lambda captures this and answers Ok at once, so no test has to wait for someone to close
    // a box.
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        warnings << r.title + QLatin1Char('|') + r.text;
        return QMessageBox::Ok;
    });
}

// QtTest runs this after a failed test too, so the hook cannot outlive the object it captured.
void TestProxyPage::cleanup() { setMessageBoxHook({}); }

void TestProxyPage::roundTripTrims()
{
    TSettingsNetworkProxy page;
    TProxySettings in;
    in.proxyEnabled = true;
    in.proxyHost = QStringLiteral("proxy.example.org");
    in.proxyPort = 8080;
    in.proxyType = 1;
    in.proxyUseAuth = true;
    in.proxyUsername = QStringLiteral("ann");
    in.proxyPassword = QStringLiteral("pw");
    page.setSettings(in);
    // Puts blanks around the host and user name after setSettings, so equality with the original
    // below proves that getSettings trims them.
    page.findChild<QLineEdit *>(QStringLiteral("proxyHost"))->setText(QStringLiteral("  proxy.example.org "));
    page.findChild<QLineEdit *>(QStringLiteral("proxyUsername"))->setText(QStringLiteral(" ann "));
    TProxySettings out;
    // Set by hand so that the comparison with in, where the flag is true, does not depend on
    // getSettings filling it.
    out.proxyEnabled = true;
    page.getSettings(out);
    QVERIFY(out == in);
    QCOMPARE(page.title(), QStringLiteral(" Proxy server settings "));
    QCOMPARE(page.objectName(), QStringLiteral("proxySettings"));
}

// Each failing row has a single fault, so the expected message does not depend on the order of the
// checks. An empty message means the input is valid, and focus is then unused.
void TestProxyPage::validate_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("auth");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("pw1");
    QTest::addColumn<QString>("pw2");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("no host") << "  " << "80" << false << "" << "" << "" << "Missing host name or address." << "proxyHost";
    QTest::newRow("no port") << "h" << "" << false << "" << "" << "" << "Invalid or missing port number." << "proxyPort";
    // 70000 lies above 65535, the highest port number, and gets the same message as an empty port;
    // "00000" in the next row is accepted.
    QTest::newRow("port too big") << "h" << "70000" << false << "" << "" << "" << "Invalid or missing port number." << "proxyPort";
    QTest::newRow("zero port") << "h" << "00000" << false << "" << "" << "" << "" << "";
    QTest::newRow("auth off ignores rest") << "h" << "80" << false << "" << "a" << "b" << "" << "";
    QTest::newRow("no user") << "h" << "80" << true << " " << "a" << "a" << "Missing user name." << "proxyUsername";
    QTest::newRow("mismatch") << "h" << "80" << true << "u" << "a" << "b" << "Mismatching repeat password." << "proxyPassword2";
    // The passwords " a" and "a " count as equal, so blanks at the ends do not cause a mismatch.
    QTest::newRow("blanks ignored") << " h " << "80" << true << " u " << " a" << "a " << "" << "";
}

void TestProxyPage::validate()
{
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(bool, auth);
    QFETCH(QString, user);
    QFETCH(QString, pw1);
    QFETCH(QString, pw2);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QWidget window;
    auto *page = new TSettingsNetworkProxy(&window);
    window.show();
    // Focus is checked at the end, and a widget in a window that is not shown cannot receive it.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    page->findChild<QLineEdit *>(QStringLiteral("proxyHost"))->setText(host);
    page->findChild<QLineEdit *>(QStringLiteral("proxyPort"))->setText(port);
    page->findChild<QGroupBox *>(QStringLiteral("proxyUseAuthenication"))->setChecked(auth);
    page->findChild<QLineEdit *>(QStringLiteral("proxyUsername"))->setText(user);
    page->findChild<QLineEdit *>(QStringLiteral("proxyPassword"))->setText(pw1);
    page->findChild<QLineEdit *>(QStringLiteral("proxyPassword2"))->setText(pw2);
    IMessageRoutines messages(&window);
    QCOMPARE(page->validate(messages), message.isEmpty());
    if (message.isEmpty()) {
        QVERIFY(warnings.isEmpty());
        return;
    }
    // Comparing whole lists also proves that exactly one warning appeared, not several in a row.
    QCOMPARE(warnings, QStringList(QStringLiteral("Proxy Settings|") + message));
    // With no focus widget the name becomes an empty string, so the comparison fails cleanly
    // instead of dereferencing null.
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
}

QTEST_MAIN(TestProxyPage)
#include "tst_proxypage.moc"
