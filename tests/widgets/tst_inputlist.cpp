/*
 * Tests the dialog that lets the user pick entries from a list and returns their values. A message
 * box hook, installed before each test and taken out after it, records the warnings in m_warnings.
 * The modal tests queue a zero timer first, since the dialog call blocks and the timer can then
 * work the dialog from inside its event loop.
 */
#include <QSignalSpy>
#include <QtTest>

#include "shots.h"
#include "widgets/dialogs/inputlist.h"
#include "widgets/listwidget.h"

class TestInputList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void emptyListWarns();
    void threeRowsReturned();
    void singleSelectionWarns();

private:
    QStringList m_warnings;
    // The hook that was active before init, put back by cleanup so that no hook keeps using this
    // object.
    TMessageBoxHook m_previous;
};

namespace {
TValueNameList tests()
{
    TValueNameList list;
    const char *names[] = {"Intervals I", "Intervals II", "Triads", "Cadences", "Rhythm dictation"};
    // Values are 100 + row, so a returned value cannot be mistaken for a row index.
    for (int i = 0; i < 5; ++i)
        list.append(TValueName(100 + i, QString::fromLatin1(names[i])));
    return list;
}
const QString kTitle = QStringLiteral("Test Selection");
const QString kText = QStringLiteral("Select the test(s) whose results you would like to clear for this user.");
} // namespace

void TestInputList::init()
{
    m_warnings.clear();
    m_previous = setMessageBoxHook([this](const TMessageBoxRecord &box) {
        m_warnings << box.text;
        return QMessageBox::Ok;
    });
}

void TestInputList::cleanup() { setMessageBoxHook(m_previous); }

void TestInputList::emptyListWarns()
{
    // Starts non-empty, so the final check proves that the call itself returned an empty list.
    QList<int> result = {-1};
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TfrmInputList *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->listBox()->count(), 0);
        dialog->okButton()->click();
        QCOMPARE(m_warnings, QStringList{"Please select at least one entry."});
        QVERIFY(dialog->isVisible());
        // OK with nothing selected leaves the dialog open, so it has to be closed here for the
        // blocking call to return.
        dialog->close();
    });
    result = runInputListDialog(nullptr, {}, kTitle, kText, 400, 300);
    QVERIFY(result.isEmpty());
}

void TestInputList::threeRowsReturned()
{
    QList<int> result;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TfrmInputList *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->minimumSize(), QSize(400, 300));
        QCOMPARE(dialog->windowTitle(), QStringLiteral(" "));
        QCOMPARE(dialog->findChild<QLabel *>("windowCaption")->text(), kTitle);
        TListWidget *list = dialog->listBox();
        // Selected as rows 3, 0, 4 on purpose: the result must be 103, 100, 104, in order of
        // selection and not of rows.
        list->item(3)->setSelected(true);
        list->item(0)->setSelected(true);
        list->item(4)->setSelected(true);
        saveShot(dialog, QStringLiteral("inputlist"));
        dialog->okButton()->click();
    });
    result = runInputListDialog(nullptr, tests(), kTitle, kText, 400, 300);
    QCOMPARE(result, QList<int>({103, 100, 104}));
    QVERIFY(m_warnings.isEmpty());
}

void TestInputList::singleSelectionWarns()
{
    TfrmInputList dialog(nullptr, tests(), kTitle, kText, false);
    QCOMPARE(dialog.listBox()->selectionMode(), QAbstractItemView::SingleSelection);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.show();
    dialog.okButton()->click();
    QCOMPARE(m_warnings, QStringList{"Please select an entry."});
    QCOMPARE(accepted.size(), 0);
    // In single selection mode, making a row current also selects it, so OK now accepts.
    dialog.listBox()->setCurrentRow(2);
    dialog.okButton()->click();
    QCOMPARE(accepted.size(), 1);
}

QTEST_MAIN(TestInputList)
#include "tst_inputlist.moc"
