/*
 * Checks the editor for a list of text labels, which pairs a row list with a text editor for the
 * selected row. setLabels fills the dialog from a TNotationLabelList and selects the first row;
 * the buttons and the text editor then change the dialog's own state, and labels() writes the
 * result into a list. The caller's list therefore keeps its content while editing goes on. The
 * tests look after each step at the rows, the selection and which buttons are enabled.
 */
#include "notation/editor/labelseditor.h"
#include "widgets/textedit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

namespace {
// Replaces whatever the list held. Position 1 means below the staff and 0 above, as the window
// titles in htmlRowsAndTitles show.
void fill(TNotationLabelList& list, const QStringList& texts, int position = 1)
{
    list.clear();
    list.position = position;
    for (const QString& t : texts)
        list.append()->text = t;
}

QStringList rows(const TLabelsEditor& e)
{
    QStringList out;
    for (int i = 0; i < e.listWidget->count(); ++i)
        out << e.listWidget->item(i)->text();
    return out;
}
} // namespace

class TestLabelsEditor : public QObject {
    Q_OBJECT
private slots:
    void emptyList();
    void addToEmpty();
    void removeSelects_data();
    void removeSelects();
    void moves();
    void htmlRowsAndTitles();
    void cancelAndOk();
    void picture();
};

void TestLabelsEditor::emptyList()
{
    TLabelsEditor e;
    TNotationLabelList list;
    e.setLabels(list);
    QVERIFY(!e.LabelRemove->isEnabled());
    QVERIFY(!e.LabelMoveUp->isEnabled());
    QVERIFY(!e.LabelMoveDown->isEnabled());
    QVERIFY(!e.textEditor->isEnabled());
    // With no rows nothing is selected, so there is nothing to edit, remove or move.
    QCOMPARE(e.currentRow(), -1);
}

void TestLabelsEditor::addToEmpty()
{
    TLabelsEditor e;
    TNotationLabelList list;
    e.setLabels(list);
    e.show();
    e.activateWindow();
    // The focus check further down holds only in an active window, so the test waits for that
    // first.
    QVERIFY(QTest::qWaitForWindowActive(&e));
    QTest::mouseClick(e.LabelInsert, Qt::LeftButton);
    QCOMPARE(rows(e), QStringList{QStringLiteral("New label")});
    QCOMPARE(e.listWidget->currentRow(), 0);
    QTextEdit* edit = e.textEditor->textEdit();
    QCOMPARE(edit->toPlainText(), QStringLiteral("New label"));
    // The default text arrives fully selected and focused, so the user's first key replaces it.
    QCOMPARE(edit->textCursor().selectedText(), QStringLiteral("New label"));
    QVERIFY(edit->hasFocus());
    QVERIFY(e.LabelRemove->isEnabled());
    QVERIFY(e.textEditor->isEnabled());
    // A single row is both first and last, which rules out both directions.
    QVERIFY(!e.LabelMoveUp->isEnabled() && !e.LabelMoveDown->isEnabled());
}

void TestLabelsEditor::removeSelects_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("selected");
    // Removing the last row leaves nothing after it, so the selection moves back from 2 to 1. In
    // the other two cases the index stays and means the row that followed.
    QTest::newRow("last") << 2 << QStringList{"a", "b"} << 1;
    QTest::newRow("first") << 0 << QStringList{"b", "c"} << 0;
    QTest::newRow("middle") << 1 << QStringList{"a", "c"} << 1;
}

void TestLabelsEditor::removeSelects()
{
    QFETCH(int, row);
    QFETCH(QStringList, left);
    QFETCH(int, selected);
    TLabelsEditor e;
    TNotationLabelList list;
    fill(list, {"a", "b", "c"});
    e.setLabels(list);
    e.listWidget->setCurrentRow(row);
    QTest::mouseClick(e.LabelRemove, Qt::LeftButton);
    QCOMPARE(rows(e), left);
    QCOMPARE(e.listWidget->currentRow(), selected);
    // The text editor must follow the new selection, or typing would go into the text of a removed
    // label.
    QCOMPARE(e.textEditor->plainText(), left.at(selected));
}

void TestLabelsEditor::moves()
{
    TLabelsEditor e;
    TNotationLabelList list;
    fill(list, {"a", "b", "c"});
    e.setLabels(list);
    QVERIFY(!e.LabelMoveUp->isEnabled());
    QVERIFY(e.LabelMoveDown->isEnabled());
    // "a" goes from row 0 to 1 and then to 2, with the selection moving along. That is why
    // repeated clicks carry the same label on, until the button closes at the end.
    QTest::mouseClick(e.LabelMoveDown, Qt::LeftButton);
    QCOMPARE(rows(e), (QStringList{"b", "a", "c"}));
    QCOMPARE(e.listWidget->currentRow(), 1);
    QTest::mouseClick(e.LabelMoveDown, Qt::LeftButton);
    QCOMPARE(rows(e), (QStringList{"b", "c", "a"}));
    QVERIFY(!e.LabelMoveDown->isEnabled());
    QTest::mouseClick(e.LabelMoveUp, Qt::LeftButton);
    QCOMPARE(rows(e), (QStringList{"b", "a", "c"}));
    // The list read back must have the moved order too, not just the rows on screen.
    TNotationLabelList out;
    e.labels(out);
    QCOMPARE(out.count(), 3);
    QCOMPARE(out.at(0)->text, QStringLiteral("b"));
    QCOMPARE(out.at(1)->text, QStringLiteral("a"));
}

void TestLabelsEditor::htmlRowsAndTitles()
{
    TLabelsEditor e;
    TNotationLabelList list;
    fill(list, {"plain", "<b>rich</b>"}, 0);
    // A label with markup shows as "<html>" in its row, while the text editor switches to its rich
    // mode and shows the text without tags.
    list.at(1)->html = true;
    list.between = true;
    e.setLabels(list);
    QCOMPARE(rows(e), (QStringList{"plain", "<html>"}));
    QCOMPARE(e.windowTitle(), QStringLiteral("Labels above"));
    QVERIFY(e.between->isChecked());
    list.position = 1;
    // The same dialog is filled a second time, so the title has to be set on each call.
    e.setLabels(list);
    QCOMPARE(e.windowTitle(), QStringLiteral("Labels below"));
    e.listWidget->setCurrentRow(1);
    QVERIFY(e.textEditor->isHtmlMode());
    QCOMPARE(e.textEditor->plainText(), QStringLiteral("rich"));
}

void TestLabelsEditor::cancelAndOk()
{
    TNotationLabelList list;
    fill(list, {"first", "second"});
    {
        TLabelsEditor e;
        e.setLabels(list);
        e.textEditor->setPlainText(QStringLiteral("changed"));
        e.between->click();
        // The changed text and the ticked box stay in the dialog: after Cancel the caller's list
        // still has its old values.
        e.buttonBox->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(e.result(), int(QDialog::Rejected));
        QCOMPARE(list.at(0)->text, QStringLiteral("first"));
        QVERIFY(!list.between);
    }
    TLabelsEditor e;
    e.setLabels(list);
    e.show();
    QTextEdit* edit = e.textEditor->textEdit();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Edited"));
    e.buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(e.result(), int(QDialog::Accepted));
    // Calling labels() brings the typed text into the list; the label that was not touched comes
    // back unchanged.
    e.labels(list);
    QCOMPARE(list.at(0)->text, QStringLiteral("Edited"));
    QCOMPARE(list.at(1)->text, QStringLiteral("second"));
    QCOMPARE(rows(e).first(), QStringLiteral("Edited"));
}

void TestLabelsEditor::picture()
{
    TLabelsEditor e;
    TNotationLabelList list;
    fill(list, {"Allegro", "dolce", "<i>rit.</i>"});
    list.at(2)->html = true;
    e.setLabels(list);
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    const QImage shot = e.grab().toImage();
    // Leaves a picture in the build folder for looking at; the test itself checks that it could be
    // written and that the button has an icon.
    QVERIFY(shot.save(QStringLiteral(SELVANE_BINARY_DIR "/notation_labelseditor.png")));
    QVERIFY(!e.LabelInsert->icon().isNull());
}

QTEST_MAIN(TestLabelsEditor)
#include "tst_labelseditor.moc"
