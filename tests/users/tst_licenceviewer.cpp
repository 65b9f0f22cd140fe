/*
 * Drives the licence dialog through child widgets found by object name, and checks when its check
 * box and button become usable, which message boxes a refusal raises and which result the dialog
 * ends with. Before each test init() installs a message box hook that records the text in boxes
 * and returns answer, so a test steers the next reply by changing answer before it clicks. The
 * language tests set the shared language setting before they construct the viewer, and the slider
 * tracker is also tested on bare scroll bars.
 */
#include <QtTest>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include "widgets/forms.h"
#include "settings/programsettings.h"
#include "users/licenceviewer.h"

class TestLicenceViewer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void endSignalledOnce();
    void acceptAndRefuse();
    void language_data();
    void language();
    void shortTextAcceptableAtOnce();

private:
    // Texts the hook has seen since init(), oldest first; acceptAndRefuse() picks them out by
    // position.
    QStringList boxes;
    QMessageBox::StandardButton answer = QMessageBox::No;
};

void TestLicenceViewer::init()
{
    boxes.clear();
    answer = QMessageBox::No;
    // The setting is shared and language() changes it, so it is put back before each test; the
    // English texts in acceptAndRefuse() depend on it.
    programSettings()->LANG_CURRENT = QStringLiteral("en_US");
    // The lambda reads answer when a box comes up, not when the hook is installed.
    setMessageBoxHook([this](const TMessageBoxRecord &r) {
        boxes << r.text;
        return answer;
    });
}

void TestLicenceViewer::cleanup() { setMessageBoxHook({}); }

void TestLicenceViewer::endSignalledOnce()
{
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 100);
    TTrackSlider tracker;
    // The spy is connected before setSlider(), so a signal sent while the bar is being attached
    // would be counted too.
    QSignalSpy spy(&tracker, &TTrackSlider::sliderAtEnd);
    tracker.setSlider(&bar);
    // The bar reaches its end twice, by 0 to 100, back to 0 and to 100 again, but only the first
    // arrival may signal.
    bar.setValue(100);
    bar.setValue(0);
    bar.setValue(100);
    QCOMPARE(spy.count(), 1);

    // a zero maximum never counts as the end
    QScrollBar empty(Qt::Vertical);
    empty.setRange(0, 0);
    TTrackSlider other;
    QSignalSpy spy2(&other, &TTrackSlider::sliderAtEnd);
    other.setSlider(&empty);
    QCOMPARE(spy2.count(), 0);
}

void TestLicenceViewer::acceptAndRefuse()
{
    TLicenseViewer viewer;
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    auto *box = viewer.findChild<QCheckBox *>(QStringLiteral("acceptance"));
    auto *button = viewer.findChild<QPushButton *>(QStringLiteral("btnClose"));
    auto *bar = viewer.findChild<QTextEdit *>(QStringLiteral("textView"))->verticalScrollBar();
    QCoreApplication::processEvents();
    // If the text fitted without scrolling, the controls would be enabled at once, as in
    // shortTextAcceptableAtOnce(), and the next check would fail for a reason hard to see.
    QVERIFY2(bar->maximum() > 0, "the agreement should need scrolling");
    QVERIFY(!box->isEnabled() && !button->isEnabled());
    auto *hint = viewer.findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(hint && hint->isVisible());
    const QPoint boxAt = box->pos();
    bar->setValue(bar->maximum());
    QVERIFY(box->isEnabled() && button->isEnabled());
    // the hint goes once it is followed; the row stays where it was
    QVERIFY(!hint->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(box->pos(), boxAt);

    box->click();
    QCOMPARE(button->text(), QStringLiteral("I accept"));
    box->click();
    QCOMPARE(button->text(), QStringLiteral("Close"));

    button->click(); // No: the dialog stays
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.at(0).startsWith(QLatin1String("You have not accepted the agreement and you will NOT")));
    QVERIFY(viewer.isVisible());

    // With Yes the same click goes through: boxes.at(0) is the question answered No, at(1) the
    // same question again and at(2) the notice that follows it.
    answer = QMessageBox::Yes;
    button->click();
    QVERIFY2(boxes.size() >= 3, qPrintable(boxes.join(QLatin1String(" || "))));
    QCOMPARE(boxes.at(1), boxes.at(0));
    QVERIFY2(boxes.at(2).startsWith(QLatin1String("You have not accepted the aggreement.")), qPrintable(boxes.at(2)));
    QCOMPARE(viewer.result(), int(QDialog::Rejected));

    TLicenseViewer second;
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    auto *bar2 = second.findChild<QTextEdit *>(QStringLiteral("textView"))->verticalScrollBar();
    bar2->setValue(bar2->maximum());
    second.findChild<QCheckBox *>(QStringLiteral("acceptance"))->click();
    second.findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
    QCOMPARE(second.result(), int(QDialog::Accepted));
}

void TestLicenceViewer::language_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("german");
    QTest::newRow("de_DE") << "de_DE" << true;
    // Only de_DE selects the German text; another German locale such as de_AT gets the English
    // one.
    QTest::newRow("de_AT") << "de_AT" << false;
    QTest::newRow("en_GB") << "en_GB" << false;
}

void TestLicenceViewer::language()
{
    QFETCH(QString, lang);
    QFETCH(bool, german);
    programSettings()->LANG_CURRENT = lang;
    TLicenseViewer viewer;
    const QString text = viewer.findChild<QTextEdit *>(QStringLiteral("textView"))->toPlainText();
    QCOMPARE(text.contains(QLatin1String("Lizenzvereinbarung")), german);
    QCOMPARE(text.contains(QLatin1String("licence agreement")), !german);
}

void TestLicenceViewer::shortTextAcceptableAtOnce()
{
    TLicenseViewer viewer;
    // The text is replaced before show(), so the first layout already has nothing to scroll.
    viewer.findChild<QTextEdit *>(QStringLiteral("textView"))->setHtml(QStringLiteral("<p>Short.</p>"));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    auto *box = viewer.findChild<QCheckBox *>(QStringLiteral("acceptance"));
    // Polls while events run, because the box may become enabled only some time after the window
    // is exposed.
    QTRY_VERIFY(box->isEnabled());
    QVERIFY(viewer.findChild<QPushButton *>(QStringLiteral("btnClose"))->isEnabled());
}

QTEST_MAIN(TestLicenceViewer)
#include "tst_licenceviewer.moc"
