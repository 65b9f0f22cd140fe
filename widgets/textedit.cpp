/*
 * Builds a text editing window: a QTextEdit in the middle and tool bars whose buttons and combo
 * boxes change its format. A user's choice becomes a QTextCharFormat with one property set and
 * goes through mergeFormat(), and the signals of the edit bring the controls back in line with the
 * text at the cursor. This doesn't loop, because the window listens to triggered and activated,
 * which setChecked() and setCurrentIndex() don't emit. The check mark of m_html holds the mode,
 * which decides whether a change applies to the selection or to the whole text.
 */
#include "widgets/textedit.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>

#include "notation/musicfont.h"
#include "notation/symbols/label.h"
#include "resources/resources.h"

TTextEdit::TTextEdit(QWidget *parent) : QTextEdit(parent) {}

// Both hints ignore the text and the font, so layouts may shrink the widget to 20 by 20 pixels.
QSize TTextEdit::sizeHint() const { return QSize(20, 20); }
QSize TTextEdit::minimumSizeHint() const { return QSize(20, 20); }

// ---------------------------------------------------------------------------

namespace {
// makeAction() appends the icon name directly, so the names passed to it start with a slash.
const char *const kIcons = ":/images/win";

// Label texts come from shared scores: they load only the program's own resources.
class TSafeTextEdit : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;

protected:
    // QTextEdit calls this for images and style sheets named in its HTML, so pasted content takes
    // the same route as content set by the program.
    QVariant loadResource(int type, const QUrl &name) override { return safeTextResource(type, name); }
};
} // namespace

TTextEditor::TTextEditor(QWidget *parent) : QMainWindow(parent, Qt::WindowFlags())
{
    setObjectName(QStringLiteral("TextEditor"));
    initProgramResources();
    m_edit = new TSafeTextEdit(this);
    m_edit->setObjectName(QStringLiteral("textEdit"));
    const QFont font(QString::fromLatin1(NOTATION_LABEL_FAMILY), 10);
    m_edit->setFont(font);
    // Text that carries no font of its own is drawn in the document's default font.
    m_edit->document()->setDefaultFont(font);
    m_edit->setTextColor(Qt::black);
    m_edit->setAlignment(Qt::AlignLeft);
    setCentralWidget(m_edit);
    m_edit->setFocus();

    m_editBar = addToolBar(QString());
    // The object names let findChild() and QMainWindow::saveState() tell the bars apart; their
    // titles change with the language.
    m_editBar->setObjectName(QStringLiteral("editActions"));
    m_undo = makeAction(QStringLiteral("actionUndo"), QStringLiteral("/editundo.png"));
    m_undo->setShortcut(QKeySequence::Undo);
    m_redo = makeAction(QStringLiteral("actionRedo"), QStringLiteral("/editredo.png"));
    m_redo->setShortcut(QKeySequence::Redo);
    m_cut = makeAction(QStringLiteral("actionCut"), QStringLiteral("/editcut.png"));
    m_cut->setShortcut(QKeySequence::Cut);
    m_copy = makeAction(QStringLiteral("actionCopy"), QStringLiteral("/editcopy.png"));
    m_copy->setShortcut(QKeySequence::Copy);
    m_paste = makeAction(QStringLiteral("actionPaste"), QStringLiteral("/editpaste.png"));
    m_paste->setShortcut(QKeySequence::Paste);
    for (QAction *a : {m_undo, m_redo, m_cut, m_copy, m_paste})
        m_editBar->addAction(a);
    connect(m_undo, &QAction::triggered, m_edit, &QTextEdit::undo);
    connect(m_redo, &QAction::triggered, m_edit, &QTextEdit::redo);
    connect(m_cut, &QAction::triggered, m_edit, &QTextEdit::cut);
    connect(m_copy, &QAction::triggered, m_edit, &QTextEdit::copy);
    connect(m_paste, &QAction::triggered, m_edit, &QTextEdit::paste);
    // These signals report changes only, so the starting states are set by hand below. Cut and
    // Copy start disabled because nothing is selected yet.
    connect(m_edit->document(), &QTextDocument::undoAvailable, m_undo, &QAction::setEnabled);
    connect(m_edit->document(), &QTextDocument::redoAvailable, m_redo, &QAction::setEnabled);
    connect(m_edit, &QTextEdit::copyAvailable, m_cut, &QAction::setEnabled);
    connect(m_edit, &QTextEdit::copyAvailable, m_copy, &QAction::setEnabled);
    m_undo->setEnabled(m_edit->document()->isUndoAvailable());
    m_redo->setEnabled(m_edit->document()->isRedoAvailable());
    m_cut->setEnabled(false);
    m_copy->setEnabled(false);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TTextEditor::clipboardDataChanged);

    m_formatBar = addToolBar(QString());
    m_formatBar->setObjectName(QStringLiteral("formatActions"));
    m_bold = makeAction(QStringLiteral("actionTextBold"), QStringLiteral("/textbold.png"));
    m_bold->setShortcut(Qt::CTRL + Qt::Key_B);
    QFont bold;
    bold.setWeight(75);
    // The action's own font makes its menu entry show the style it applies.
    m_bold->setFont(bold);
    m_italic = makeAction(QStringLiteral("actionTextItalic"), QStringLiteral("/textitalic.png"));
    m_italic->setShortcut(Qt::CTRL + Qt::Key_I);
    QFont italic;
    italic.setItalic(true);
    m_italic->setFont(italic);
    m_underline = makeAction(QStringLiteral("actionTextUnderline"), QStringLiteral("/textunder.png"));
    m_underline->setShortcut(Qt::CTRL + Qt::Key_U);
    QFont underline;
    underline.setUnderline(true);
    m_underline->setFont(underline);
    m_sub = makeAction(QStringLiteral("actionTextSubscript"), QStringLiteral("/textsub.png"));
    m_super = makeAction(QStringLiteral("actionTextSuperscript"), QStringLiteral("/textsuper.png"));
    for (QAction *a : {m_bold, m_italic, m_underline, m_sub, m_super}) {
        // The button flips before triggered is emitted, so textBold() and its siblings read the
        // new state from isChecked().
        a->setCheckable(true);
        m_formatBar->addAction(a);
    }
    connect(m_bold, &QAction::triggered, this, &TTextEditor::textBold);
    connect(m_italic, &QAction::triggered, this, &TTextEditor::textItalic);
    connect(m_underline, &QAction::triggered, this, &TTextEditor::textUnderline);
    connect(m_sub, &QAction::triggered, this, &TTextEditor::textSub);
    connect(m_super, &QAction::triggered, this, &TTextEditor::textSuper);

    // A group is exclusive by default, so checking one alignment unchecks the others. Actions join
    // it by having it as their parent in makeAction().
    m_alignGroup = new QActionGroup(this);
    m_left = makeAction(QStringLiteral("actionAlignLeft"), QStringLiteral("/textleft.png"), m_alignGroup);
    m_left->setShortcut(Qt::CTRL + Qt::Key_L);
    m_center = makeAction(QStringLiteral("actionAlignCenter"), QStringLiteral("/textcenter.png"), m_alignGroup);
    m_center->setShortcut(Qt::CTRL + Qt::Key_E);
    m_right = makeAction(QStringLiteral("actionAlignRight"), QStringLiteral("/textright.png"), m_alignGroup);
    m_right->setShortcut(Qt::CTRL + Qt::Key_R);
    m_justify = makeAction(QStringLiteral("actionAlignJustify"), QStringLiteral("/textjustify.png"), m_alignGroup);
    m_justify->setShortcut(Qt::CTRL + Qt::Key_J);
    for (QAction *a : {m_left, m_center, m_right, m_justify}) {
        a->setCheckable(true);
        m_formatBar->addAction(a);
    }
    connect(m_alignGroup, &QActionGroup::triggered, this, &TTextEditor::textAlignment);

    // Made without makeAction() because its icon isn't an image from the resources: colorChanged()
    // paints it in the current colour.
    m_color = new QAction(this);
    m_color->setObjectName(QStringLiteral("actionTextColor"));
    m_formatBar->addAction(m_color);
    connect(m_color, &QAction::triggered, this, &TTextEditor::textColor);
    m_html = makeAction(QStringLiteral("actionTextHtml"), QStringLiteral("/texthtml.png"));
    m_html->setCheckable(true);
    m_formatBar->addAction(m_html);
    connect(m_html, &QAction::triggered, this, &TTextEditor::textHtml);

    addToolBarBreak(Qt::TopToolBarArea);
    m_fontBar = addToolBar(QString());
    m_fontBar->setObjectName(QStringLiteral("fontActions"));
    m_fontBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    comboFont = new QFontComboBox(m_fontBar);
    comboFont->setObjectName(QStringLiteral("comboFont"));
    m_fontBar->addWidget(comboFont);
    // The signal comes only when the user picks an entry, so fontChanged() can set the combo box
    // without changing the text.
    connect(comboFont, QOverload<const QString &>::of(&QComboBox::activated), this, &TTextEditor::textFamily);
    comboSize = new QComboBox(m_fontBar);
    comboSize->setObjectName(QStringLiteral("comboSize"));
    // Editable, so sizes outside the standard list can be typed; textSize() checks them.
    comboSize->setEditable(true);
    for (int size : QFontDatabase::standardSizes())
        comboSize->addItem(QString::number(size));
    comboSize->setCurrentIndex(comboSize->findText(QString::number(QApplication::font().pointSize())));
    m_fontBar->addWidget(comboSize);
    connect(comboSize, QOverload<const QString &>::of(&QComboBox::activated), this, &TTextEditor::textSize);

    connect(m_edit, &QTextEdit::currentCharFormatChanged, this, &TTextEditor::currentCharFormatChanged);
    connect(m_edit, &QTextEdit::cursorPositionChanged, this, &TTextEditor::cursorPositionChanged);
    // Must come after all actions and bars exist, since it uses each of them. The calls below it
    // bring the controls in line once, as the edit got its font and colour before its signals were
    // connected.
    retranslateUi();
    fontChanged(m_edit->font());
    colorChanged(m_edit->textColor());
    alignmentChanged(m_edit->alignment());
    clipboardDataChanged();
    setHtmlMode(true);
}

QAction *TTextEditor::makeAction(const QString &name, const QString &icon, QObject *owner)
{
    // The owner decides more than lifetime: with an action group as owner, the action also becomes
    // a member of that group.
    auto *a = new QAction(QIcon(QLatin1String(kIcons) + icon), QString(), owner ? owner : this);
    a->setObjectName(name);
    return a;
}

QAction *TTextEditor::action(const QString &objectName) const
{
    // The search is recursive, so it also finds the alignment actions, which are children of the
    // group. An unknown name gives null.
    return findChild<QAction *>(objectName);
}

void TTextEditor::retranslateUi()
{
    // The single place where visible texts are set: the constructor creates actions and bars with
    // empty strings, and changeEvent() calls this again on a language change.
    m_editBar->setWindowTitle(tr("Edit Actions"));
    m_formatBar->setWindowTitle(tr("Format Actions"));
    m_fontBar->setWindowTitle(tr("Format Actions"));
    m_undo->setText(tr("&Undo"));
    m_redo->setText(tr("&Redo"));
    m_cut->setText(tr("Cu&t"));
    m_copy->setText(tr("&Copy"));
    m_paste->setText(tr("&Paste"));
    m_bold->setText(tr("&Bold"));
    m_italic->setText(tr("&Italic"));
    m_underline->setText(tr("&Underline"));
    m_sub->setText(tr("&Subscript"));
    m_super->setText(tr("&Superscript"));
    m_left->setText(tr("&Left"));
    m_center->setText(tr("C&enter"));
    m_right->setText(tr("&Right"));
    m_justify->setText(tr("&Justify"));
    m_color->setText(tr("&Color..."));
    m_html->setText(tr("&Html"));
}

void TTextEditor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMainWindow::changeEvent(event);
}

void TTextEditor::setHtml(const QString &text)
{
    // The mode is set first, while the old text is still there; switching to HTML only changes the
    // controls and leaves the text alone.
    setHtmlMode(true);
    m_edit->setHtml(text);
    // Loading a text doesn't count as an edit by the user.
    m_edit->document()->setModified(false);
}

void TTextEditor::setPlainText(const QString &text)
{
    // Leaving HTML mode reformats the old text at once, so the new text is loaded afterwards and
    // then given one format by mergeFormat(). That call marks the document as modified, which is
    // why the flag is cleared last.
    setHtmlMode(false);
    m_edit->setPlainText(text);
    mergeFormat(m_edit->textCursor().charFormat());
    m_edit->document()->setModified(false);
}

// Follows the mode like a button does: in plain mode the format reaches the whole text.
void TTextEditor::setFormatState(const QTextCharFormat &format) { mergeFormat(format); }

void TTextEditor::setEditorEnabled(bool on) { m_edit->setEnabled(on); }

void TTextEditor::selectAllAndFocus()
{
    m_edit->selectAll();
    m_edit->setFocus();
}

bool TTextEditor::isHtmlMode() const { return m_html->isChecked(); }
QString TTextEditor::html() const { return m_edit->toHtml(); }
QString TTextEditor::plainText() const { return m_edit->toPlainText(); }
QTextCharFormat TTextEditor::currentCharFormat() const { return m_edit->currentCharFormat(); }
Qt::Alignment TTextEditor::alignment() const { return m_edit->alignment(); }

// In HTML mode the format goes to the selection and to what is typed next. In plain mode the whole
// text shares one character format: with "lo" selected in "hello", Bold makes all five letters
// bold and leaves the cursor at 5 with no selection.
void TTextEditor::mergeFormat(const QTextCharFormat &format)
{
    QTextCursor cursor = m_edit->textCursor();
    if (isHtmlMode()) {
        if (cursor.hasSelection())
            cursor.mergeCharFormat(format);
        m_edit->mergeCurrentCharFormat(format);
        return;
    }
    const int position = cursor.position();
    // The format at the cursor is the base for the whole text, so properties missing from the
    // argument come from there.
    QTextCharFormat merged = cursor.charFormat();
    merged.merge(format);
    // The edit block makes the reformatting a single undo step.
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.setCharFormat(merged);
    cursor.clearSelection();
    cursor.setPosition(position);
    cursor.endEditBlock();
    // textCursor() returned a copy, so the edit must be given the cursor back. The typing format
    // is set after it, because moving the cursor can change that format.
    m_edit->setTextCursor(cursor);
    m_edit->setCurrentCharFormat(merged);
}

void TTextEditor::textBold()
{
    QTextCharFormat f;
    f.setFontWeight(m_bold->isChecked() ? 75 : 50);
    mergeFormat(f);
}

void TTextEditor::textUnderline()
{
    QTextCharFormat f;
    f.setFontUnderline(m_underline->isChecked());
    mergeFormat(f);
}

void TTextEditor::textItalic()
{
    QTextCharFormat f;
    f.setFontItalic(m_italic->isChecked());
    mergeFormat(f);
}

void TTextEditor::textFamily(const QString &family)
{
    QTextCharFormat f;
    f.setFontFamily(family);
    mergeFormat(f);
}

void TTextEditor::textSize(const QString &p)
{
    const qreal size = p.toDouble();
    // Text that isn't a number converts to 0 and is ignored, as are 0 and negative sizes; "10.5"
    // is accepted.
    if (size <= 0)
        return;
    QTextCharFormat f;
    f.setFontPointSize(size);
    mergeFormat(f);
}

void TTextEditor::textColor()
{
    const QColor colour = QColorDialog::getColor(m_edit->textColor(), this);
    // An invalid colour means the dialog was cancelled.
    if (!colour.isValid())
        return;
    QTextCharFormat f;
    f.setForeground(colour);
    mergeFormat(f);
    colorChanged(colour);
}

void TTextEditor::textSuper()
{
    QTextCharFormat f;
    // Superscript and subscript share one property, so setting one replaces the other, and
    // unchecking the button returns to normal.
    f.setVerticalAlignment(m_super->isChecked() ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal);
    mergeFormat(f);
}

void TTextEditor::textSub()
{
    QTextCharFormat f;
    f.setVerticalAlignment(m_sub->isChecked() ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal);
    mergeFormat(f);
}

void TTextEditor::textAlignment(QAction *a)
{
    // AlignAbsolute keeps left and right as they are in right-to-left text, where Qt would
    // otherwise swap them.
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignAbsolute;
    if (a == m_center)
        alignment = Qt::AlignHCenter;
    else if (a == m_right)
        alignment = Qt::AlignRight | Qt::AlignAbsolute;
    else if (a == m_justify)
        alignment = Qt::AlignJustify;
    setAlignment(alignment);
}

void TTextEditor::setAlignment(Qt::Alignment alignment)
{
    if (isHtmlMode()) {
        // Applies to the paragraphs touched by the selection, or to the one with the cursor.
        m_edit->setAlignment(alignment);
    } else {
        QTextCursor cursor = m_edit->textCursor();
        const int position = cursor.position();
        // Kept because the typing format has to be put back after the cursor is set again below.
        const QTextCharFormat format = cursor.charFormat();
        cursor.beginEditBlock();
        // Plain mode has one alignment for the whole text, so each paragraph gets it. Starting
        // from the block's own format keeps its margins and indents, and the open edit block joins
        // the changes into one undo step.
        for (QTextBlock block = m_edit->document()->begin(); block.isValid(); block = block.next()) {
            QTextCursor c(block);
            QTextBlockFormat bf = block.blockFormat();
            bf.setAlignment(alignment);
            c.setBlockFormat(bf);
        }
        cursor.setPosition(position);
        cursor.endEditBlock();
        m_edit->setTextCursor(cursor);
        m_edit->setCurrentCharFormat(format);
    }
    alignmentChanged(alignment);
}

void TTextEditor::setHtmlMode(bool on)
{
    // Must come first: isHtmlMode() reads this check mark, and mergeFormat() below has to take its
    // plain branch to spread the format at the cursor over the whole text.
    m_html->setChecked(on);
    m_sub->setEnabled(on);
    m_super->setEnabled(on);
    if (!on) {
        m_sub->setChecked(false);
        m_super->setChecked(false);
        mergeFormat(m_edit->textCursor().charFormat());
    }
}

// The click has already flipped the check mark; setHtmlMode() then brings the rest in line with
// it.
void TTextEditor::textHtml() { setHtmlMode(m_html->isChecked()); }

void TTextEditor::currentCharFormatChanged(const QTextCharFormat &format)
{
    fontChanged(format.font());
    colorChanged(format.foreground().color());
    m_sub->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSubScript);
    m_super->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSuperScript);
}

// Moving to another paragraph can change the alignment without a change of character format, so it
// needs a signal of its own.
void TTextEditor::cursorPositionChanged() { alignmentChanged(m_edit->alignment()); }

void TTextEditor::clipboardDataChanged()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    // mimeData() can be null. Content without text, such as a bare image, leaves Paste disabled.
    m_paste->setEnabled(data && data->hasText());
}

void TTextEditor::fontChanged(const QFont &font)
{
    // QFontInfo gives the family really used on this system, which may be a substitute for the one
    // asked for. A family or size that isn't listed gives index -1, so no entry is selected.
    comboFont->setCurrentIndex(comboFont->findText(QFontInfo(font).family()));
    comboSize->setCurrentIndex(comboSize->findText(QString::number(font.pointSize())));
    // textBold() writes 75 or 50, and the limit of 57 lies between them, so somewhat heavier fonts
    // show as bold too.
    m_bold->setChecked(font.weight() > 57);
    m_italic->setChecked(font.style() != QFont::StyleNormal);
    m_underline->setChecked(font.underline());
}

void TTextEditor::colorChanged(const QColor &colour)
{
    QPixmap square(16, 16);
    square.fill(colour);
    m_color->setIcon(square);
}

void TTextEditor::alignmentChanged(Qt::Alignment alignment)
{
    // Tests single bits, because the value can also carry AlignAbsolute or a vertical part and an
    // equality test would then fail. With none of these bits set the buttons stay as they are.
    if (alignment & Qt::AlignLeft)
        m_left->setChecked(true);
    else if (alignment & Qt::AlignHCenter)
        m_center->setChecked(true);
    else if (alignment & Qt::AlignRight)
        m_right->setChecked(true);
    else if (alignment & Qt::AlignJustify)
        m_justify->setChecked(true);
}
