/*
 * Checks the dialog that asks for the two numbers of a tuplet, first through validate() alone and
 * then through closing and the modal ask(). Closing accepts the pair if validate() returns no
 * message; otherwise a message box appears and the dialog stays open. Escape leaves the caller's
 * numbers untouched.
 */
#include "widgets/dialogs/inputtuplet.h"

#include <QtTest>

class TestInputTuplet : public QObject {
    Q_OBJECT
private slots:
    void validate_data();
    void validate();
    void refusedPairKeepsDialogOpen();
    void escapeKeepsPair();
};

void TestInputTuplet::validate_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("message");
    // Left may run from half of right to twice right, both ends included, so 4:2 and 2:4 pass.
    // Equal numbers are refused.
    QTest::newRow("3:2") << 3 << 2 << "";
    QTest::newRow("2:3") << 2 << 3 << "";
    QTest::newRow("5:4") << 5 << 4 << "";
    QTest::newRow("7:4") << 7 << 4 << "";
    QTest::newRow("4:7") << 4 << 7 << "";
    QTest::newRow("4:2") << 4 << 2 << "";
    QTest::newRow("2:4") << 2 << 4 << "";
    QTest::newRow("5:2") << 5 << 2 << "Left cannot be higher than twice right.";
    // Half of 5 is 2.5, so 2 is too low. Halving in whole numbers would give 2 and let the pair
    // through.
    QTest::newRow("2:5") << 2 << 5 << "Left cannot be lower than half right.";
    QTest::newRow("4:4") << 4 << 4 << "Left cannot be the same as right.";
}

void TestInputTuplet::validate()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QString, message);
    TfrmInputTuplet dialog;
    dialog.setValues(left, right);
    QCOMPARE(dialog.validate(), message);
    int l = 0;
    int r = 0;
    // The pair is handed back as entered, even when validate() refuses it.
    dialog.values(l, r);
    QCOMPARE(l, left);
    QCOMPARE(r, right);
}

void TestInputTuplet::refusedPairKeepsDialogOpen()
{
    QStringList warnings;
    // The hook answers the message box at once; a real one would wait for a user and stop the
    // test.
    const TMessageBoxHook previous = setMessageBoxHook([&warnings](const TMessageBoxRecord& box) {
        warnings << box.text;
        return QMessageBox::Ok;
    });
    TfrmInputTuplet dialog;
    dialog.setValues(4, 4);
    dialog.show();
    QVERIFY(!dialog.close());
    QCOMPARE(warnings, QStringList{"Left cannot be the same as right."});
    QVERIFY(dialog.isVisible());
    dialog.setValues(3, 2);
    QVERIFY(dialog.close());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    setMessageBoxHook(previous);
}

void TestInputTuplet::escapeKeepsPair()
{
    int left = 5;
    int right = 4;
    // ask() blocks in its own event loop, so the timer is set beforehand and fires inside that
    // loop, where the dialog is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TfrmInputTuplet*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral(" "));
        QVERIFY(dialog->findChild<QLabel*>("lblColon"));
        dialog->setValues(7, 4);
        QDir().mkpath(QStringLiteral(SELVANE_BINARY_DIR "/screenshots"));
        dialog->grab().save(QStringLiteral(SELVANE_BINARY_DIR "/screenshots/inputtuplet.png"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QVERIFY(!TfrmInputTuplet::ask(nullptr, left, right));
    QCOMPARE(left, 5);
    QCOMPARE(right, 4);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TfrmInputTuplet*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->setValues(7, 4);
        // Closing with a valid pair accepts it, so ask() returns true and writes 7 and 4 back.
        dialog->close();
    });
    QVERIFY(TfrmInputTuplet::ask(nullptr, left, right));
    QCOMPARE(left, 7);
    QCOMPARE(right, 4);
}

QTEST_MAIN(TestInputTuplet)
#include "tst_inputtuplet.moc"
