/*
 * Checks the widget helpers against real widgets: the scoped update lock with its wait cursor, the
 * state, text and size queries, and the placing of a form over a main window. Each test builds its
 * own widgets.
 */
#include "widgets/widgetutilities.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QScrollBar>
#include <QWidget>
#include <QWizard>
#include <QtTest>

class TestWidgetUtilities : public QObject
{
    Q_OBJECT

private slots:
    void updatesLock();
    void updatesLockWidgetDeleted();
    void widgetHelpers();
    void fitToMainWindow();
};

void TestWidgetUtilities::updatesLock()
{
    QWidget widget;
    {
        TUpdatesLock lock(&widget);
        QVERIFY(!widget.updatesEnabled());
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    QVERIFY(widget.updatesEnabled());
    QVERIFY(!QApplication::overrideCursor());

    // Updates that were off before the lock must stay off after it, so the lock has to restore the
    // earlier state, not just switch updates on.
    widget.setUpdatesEnabled(false);
    {
        TUpdatesLock lock(&widget);
    }
    QVERIFY(!widget.updatesEnabled());
}

void TestWidgetUtilities::updatesLockWidgetDeleted()
{
    auto *widget = new QWidget;
    {
        TUpdatesLock lock(widget);
        // The lock outlives its widget here and must still take the wait cursor off.
        delete widget;
    }
    QVERIFY(!QApplication::overrideCursor());
}

void TestWidgetUtilities::widgetHelpers()
{
    QWidget parent;
    auto *child = new QWidget(&parent);
    // Qt disables a child along with its parent, so isEnabled() cannot tell an inherited state
    // from one set on the child itself.
    parent.setEnabled(false);
    QVERIFY(!child->isEnabled());
    QVERIFY(!isForceDisabled(child));
    QVERIFY(isForceDisabled(&parent));
    child->setEnabled(false);
    QVERIFY(isForceDisabled(child));

    QWizard wizard;
    wizard.setWizardStyle(QWizard::ClassicStyle);
    QString next, finish;
    translateWizardButtons(&wizard, &next, &finish);
    QCOMPARE(next, QStringLiteral("Next"));
    QCOMPARE(finish, QStringLiteral("Finish"));
    QCOMPARE(wizard.button(QWizard::NextButton)->text(), QStringLiteral("&Next >"));

    QCOMPARE(scrollBarExtent(nullptr), 0);
    QScrollBar bar(Qt::Vertical);
    QVERIFY(scrollBarExtent(&bar) > 0);
    QVERIFY(logicalDpiScale(&parent) > 0);
    QVERIFY(devicePixelRatioOf(nullptr) >= 1.0);
}

void TestWidgetUtilities::fitToMainWindow()
{
    QMainWindow window;
    window.setGeometry(100, 100, 800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Qt::Window keeps the form top-level despite its parent, so both geometries are in screen
    // coordinates.
    auto *form = new QWidget(&window, Qt::Window);
    ::fitToMainWindow(form, nullptr, QSize(300, 200), 20);
    QCOMPARE(form->size(), QSize(300, 200));
    const QPoint centre = window.geometry().center();
    QVERIFY(qAbs(form->geometry().center().x() - centre.x()) <= 2);
    QVERIFY(qAbs(form->geometry().center().y() - centre.y()) <= 2);

    ::fitToMainWindow(form, nullptr, QSize(), 20);
    // With no size given, the form fills the window less the margin on each side: 800 - 2 * 20 =
    // 760 and 600 - 2 * 20 = 560.
    QCOMPARE(form->size(), QSize(760, 560));
}

QTEST_MAIN(TestWidgetUtilities)
#include "tst_widgetutilities.moc"
