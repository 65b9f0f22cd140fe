/*
 * Triggers the editor's actions by object name and reads the outcome from the document's character
 * and block formats. The editor has two modes: in plain mode a format applies to the whole text,
 * in HTML mode to the selection or the current paragraph. Loading text also chooses the mode, so
 * each test loads its sample before it triggers anything that depends on the mode. The editors are
 * separate for each test, but the clipboard is shared with the whole desktop session.
 */
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtTest>

#include "notation/musicfont.h"
#include "shots.h"
#include "widgets/textedit.h"

#include "tests/support/testtranslator.h"

namespace {
// Positions lie between characters, so from 6 to 11 in "major third up" selects "third".
// textCursor() returns a copy, which has no effect on the editor until it is set back.
void selectWord(QTextEdit *edit, int from, int to)
{
    QTextCursor c = edit->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
}

// Without a selection, charFormat() describes the character before the position: position 1 asks
// about the first letter.
bool boldAt(QTextEdit *edit, int position)
{
    QTextCursor c(edit->document());
    c.setPosition(position);
    return c.charFormat().fontWeight() > 57;
}
} // namespace

class TestTextEditor : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void boldInEachMode();
    void leavingHtmlModeSpreadsTheFormat();
    void loadingSetsTheMode();
    void cutCopyAndPaste();
    void centreInPlainMode();
    void outsideImagesLoadNothing();
    void textEditShrinks();
    void languageChange();
};

void TestTextEditor::defaults()
{
    TTextEditor editor;
    QCOMPARE(editor.textEdit()->font().family(), QString::fromLatin1(NOTATION_LABEL_FAMILY));
    QCOMPARE(editor.textEdit()->font().pointSize(), 10);
    QVERIFY(editor.isHtmlMode());
    QVERIFY(editor.action("actionTextSubscript")->isEnabled());
    QCOMPARE(editor.action("actionTextBold")->text(), QStringLiteral("&Bold"));
    QCOMPARE(editor.action("actionTextBold")->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_B));
    QVERIFY(editor.action("actionAlignLeft")->isChecked());
    QVERIFY(editor.comboSize->isEditable());
    QVERIFY(!editor.action("actionTextBold")->icon().isNull());
    // The sample is loaded after the checks above, because setHtml sets the mode itself and would
    // hide a wrong starting state.
    editor.setHtml(QStringLiteral("<p>Play the <b>second</b> note<sub>2</sub></p>"));
    editor.resize(420, 200);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    saveShot(&editor, QStringLiteral("texteditor"));
}

void TestTextEditor::boldInEachMode()
{
    TTextEditor editor;
    QTextEdit *edit = editor.textEdit();
    editor.setPlainText(QStringLiteral("major third up"));
    selectWord(edit, 6, 11);
    editor.action("actionTextBold")->trigger();
    // Only "third" was selected, yet in plain mode the words before and after it turn bold too.
    QVERIFY(boldAt(edit, 1));
    QVERIFY(boldAt(edit, 8));
    QVERIFY(boldAt(edit, 13));

    editor.setHtml(QStringLiteral("major third up"));
    // Loading replaced the text, so the word has to be selected again. This time positions 1 and
    // 13, outside the selection, must stay as they were.
    selectWord(edit, 6, 11);
    editor.action("actionTextBold")->trigger();
    QVERIFY(!boldAt(edit, 1));
    QVERIFY(boldAt(edit, 8));
    QVERIFY(!boldAt(edit, 13));
}

void TestTextEditor::leavingHtmlModeSpreadsTheFormat()
{
    TTextEditor editor;
    QTextEdit *edit = editor.textEdit();
    editor.setHtml(QStringLiteral("<i>slow</i> and <span style=\"font-size:20pt\">loud</span>"));
    QTextCursor c = edit->textCursor();
    // Position 2 lies inside the italic "slow", so italic is the format that spreads when HTML
    // mode is left.
    c.setPosition(2);
    edit->setTextCursor(c);
    QVERIFY(edit->currentCharFormat().fontItalic());
    // setChecked ticks the action without emitting triggered. Leaving HTML mode must clear the
    // tick as well as disable the action.
    editor.action("actionTextSuperscript")->setChecked(true);
    editor.action("actionTextHtml")->trigger();
    QVERIFY(!editor.isHtmlMode());
    QVERIFY(!editor.action("actionTextSuperscript")->isChecked());
    QVERIFY(!editor.action("actionTextSuperscript")->isEnabled());
    QVERIFY(!editor.action("actionTextSubscript")->isEnabled());
    // One position in each of "slow", "and" and "loud". The last was upright at 20 points and must
    // have lost both.
    for (int position : {1, 7, 11}) {
        QTextCursor at(edit->document());
        at.setPosition(position);
        QVERIFY(at.charFormat().fontItalic());
        // A format without a size of its own reports 0 and passes as well; the point is that the
        // 20 is gone.
        QVERIFY(at.charFormat().fontPointSize() < 20);
    }
}

void TestTextEditor::loadingSetsTheMode()
{
    TTextEditor editor;
    // An edit first marks the document as modified, so the checks after each load show that
    // loading resets the mark.
    editor.textEdit()->insertPlainText(QStringLiteral("edited"));
    QVERIFY(editor.textEdit()->document()->isModified());
    editor.setPlainText(QStringLiteral("Allegro"));
    QVERIFY(!editor.isHtmlMode());
    QVERIFY(!editor.textEdit()->document()->isModified());
    QCOMPARE(editor.plainText(), QStringLiteral("Allegro"));
    editor.setHtml(QStringLiteral("<b>Andante</b>"));
    QVERIFY(editor.isHtmlMode());
    QVERIFY(editor.action("actionTextSubscript")->isEnabled());
    QVERIFY(!editor.textEdit()->document()->isModified());
    // html() returns a whole document with markup of its own, so only the word is looked for.
    QVERIFY(editor.html().contains(QStringLiteral("Andante")));
}

void TestTextEditor::cutCopyAndPaste()
{
    TTextEditor editor;
    editor.setPlainText(QStringLiteral("crescendo"));
    QAction *cut = editor.action("actionCut");
    QAction *copy = editor.action("actionCopy");
    QVERIFY(!cut->isEnabled());
    QVERIFY(!copy->isEnabled());
    // Cut and copy follow the selection: disabled without one, enabled once "cresc" is selected.
    selectWord(editor.textEdit(), 0, 5);
    QVERIFY(cut->isEnabled());
    QVERIFY(copy->isEnabled());
    // Text left on the clipboard by another program would enable paste, so it is emptied first.
    // This discards whatever the user had copied.
    QApplication::clipboard()->clear();
    QVERIFY(!editor.action("actionPaste")->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("dim."));
    QVERIFY(editor.action("actionPaste")->isEnabled());
}

void TestTextEditor::centreInPlainMode()
{
    TTextEditor editor;
    editor.setPlainText(QStringLiteral("first line\nsecond line\nthird"));
    editor.action("actionAlignCenter")->trigger();
    // Each line became a block of its own. Nothing is selected, so centring all three comes from
    // plain mode and not from a selection.
    for (QTextBlock b = editor.textEdit()->document()->begin(); b.isValid(); b = b.next())
        QVERIFY(b.blockFormat().alignment() & Qt::AlignHCenter);
    QVERIFY(editor.action("actionAlignCenter")->isChecked());
    editor.setHtml(QStringLiteral("<p>one</p><p>two</p>"));
    editor.action("actionAlignRight")->trigger();
    // In HTML mode the cursor stands in the first paragraph after loading, and only that one is
    // aligned.
    QVERIFY(editor.textEdit()->document()->begin().blockFormat().alignment() & Qt::AlignRight);
    QVERIFY(!(editor.textEdit()->document()->lastBlock().blockFormat().alignment() & Qt::AlignRight));
}

void TestTextEditor::outsideImagesLoadNothing()
{
    QTemporaryDir dir;
    // At 120 pixels the picture is twice the limit of 60 used below, so the document's height
    // tells whether it was loaded.
    QImage picture(120, 120, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    const QString file = dir.filePath(QStringLiteral("p.png"));
    QVERIFY(picture.save(file));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format must be named here, since a buffer has no file suffix to take it from.
    picture.save(&buffer, "PNG");
    TTextEditor editor;
    QTextDocument *doc = editor.textEdit()->document();
    const auto height = [&](const QString &source) {
        editor.setHtml(QStringLiteral("<img src=\"%1\">").arg(source));
        doc->adjustSize();
        return doc->size().height();
    };
    QVERIFY(height(QUrl::fromLocalFile(file).toString()) < 60);
    QVERIFY(height(file) < 60);
    QVERIFY(height(QStringLiteral("http://127.0.0.1:9/p.png")) < 60);
    // The embedded picture is the counter-check. Without one source that does load, the low
    // heights above would also pass if no picture were ever laid out.
    QVERIFY(height(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64())) >= 120);
}

void TestTextEditor::textEditShrinks()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // With margins, a window of 20 by 20 would leave the editor less than the size compared below.
    layout->setContentsMargins(0, 0, 0, 0);
    auto *edit = new TTextEdit(&window);
    layout->addWidget(edit);
    QCOMPARE(edit->sizeHint(), QSize(20, 20));
    // A layout does not go below a widget's minimum hint, so this one has to be small too for the
    // window to shrink to 20 by 20.
    QCOMPARE(edit->minimumSizeHint(), QSize(20, 20));
    window.resize(20, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(edit->size(), QSize(20, 20));
}

QTEST_MAIN(TestTextEditor)
// The action texts and tool-bar titles follow a language change.
void TestTextEditor::languageChange()
{
    // The editor is built before the translations are added, so it starts with the source texts
    // and has to replace them.
    TTextEditor editor;
    TTestTranslator translator;
    // tr() looks a text up by class name and exact source text, so the ampersand belongs to the
    // key.
    translator.add("TTextEditor", "&Bold", QStringLiteral("&Fett"));
    translator.add("TTextEditor", "Edit Actions", QStringLiteral("Bearbeiten"));
    TTestTranslator::languageChanged(&editor);
    QCOMPARE(editor.action("actionTextBold")->text(), QStringLiteral("&Fett"));
    QCOMPARE(editor.findChild<QToolBar *>(QStringLiteral("editActions"))->windowTitle(), QStringLiteral("Bearbeiten"));
}

#include "tst_texteditor.moc"
