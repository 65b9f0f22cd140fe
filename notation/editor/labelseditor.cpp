/*
 * Edits a private copy of a measure's labels through a list and a text editor. m_currentRow names
 * the label whose contents the editor holds; storeCurrent() writes the editor back to that label
 * and showLabel() loads another. Each change of row therefore stores first and shows second. While
 * the code itself changes the list, m_updating silences the row signal, which would otherwise
 * store text into the wrong label. The caller passes labels in with setLabels() and fetches the
 * result with labels().
 */
#include "notation/editor/labelseditor.h"

#include "widgets/textedit.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const char *const formContext = "NotationLabelsEditor";
// These two empty structs exist for their tr(): each looks texts up under its own translation
// context, so moving a string from one to the other loses its translation.
struct TNotationLabelsEditorTexts
{
    Q_DECLARE_TR_FUNCTIONS(NotationLabelsEditor)
};
struct TLabelsEditorTexts
{
    Q_DECLARE_TR_FUNCTIONS(TLabelsEditor)
};

QToolButton *toolButton(QWidget *parent, const char *name, const char *icon)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(QIcon(QLatin1String(icon)));
    b->setProperty("no-add-image", true);
    return b;
}
} // namespace

TListWidgetLayout::TListWidgetLayout(QWidget *parent) : QListWidget(parent) {}

void TListWidgetLayout::forceLayout()
{
    // Waits until the current event has been handled. With this as context object, the timer does
    // nothing if the list is destroyed first.
    QTimer::singleShot(1, this, [this]() { scheduleDelayedItemsLayout(); });
}

TLabelsEditor::TLabelsEditor(QWidget *parent) : QDialog(parent)
{
    buildForm();
    textEditor->show();
    connect(buttonBox, &QDialogButtonBox::accepted, this, &TLabelsEditor::accept_clicked);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connects the on_<object>_<signal> slots by object name, so it must follow buildForm(), and
    // renaming a widget there silently breaks its slot. accept_clicked() doesn't fit the pattern
    // and is connected by hand.
    QMetaObject::connectSlotsByName(this);
    showLabel(-1);
}

TLabelsEditor::~TLabelsEditor() = default;

void TLabelsEditor::buildForm()
{
    setObjectName(QStringLiteral("NotationLabelsEditor"));
    resize(717, 303);
    auto *vbox = new QVBoxLayout(this);
    vbox->setObjectName(QStringLiteral("vboxLayout"));
    vbox->setSpacing(9);
    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    auto *hbox = new QHBoxLayout(widget);
    hbox->setObjectName(QStringLiteral("hboxLayout"));
    hbox->setContentsMargins(0, 0, 0, 0);
    auto *widget2 = new QWidget(widget);
    widget2->setObjectName(QStringLiteral("widget_2"));
    auto *vbox1 = new QVBoxLayout(widget2);
    vbox1->setObjectName(QStringLiteral("vboxLayout1"));
    vbox1->setContentsMargins(0, 0, 0, 0);
    auto *widget3 = new QWidget(widget2);
    widget3->setObjectName(QStringLiteral("widget_3"));
    auto *tools = new QHBoxLayout(widget3);
    tools->setObjectName(QStringLiteral("hboxLayout1"));
    tools->setSpacing(2);
    tools->setContentsMargins(0, 6, 0, 0);
    between = new QCheckBox(widget3);
    between->setObjectName(QStringLiteral("between"));
    tools->addWidget(between);
    tools->addStretch(1);
    LabelInsert = toolButton(widget3, "LabelInsert", ":/images/add.png");
    LabelRemove = toolButton(widget3, "LabelRemove", ":/images/delete.png");
    QFont bold = LabelRemove->font();
    bold.setPointSize(8);
    bold.setBold(true);
    LabelRemove->setFont(bold);
    LabelMoveDown = toolButton(widget3, "LabelMoveDown", ":/images/down.png");
    LabelMoveUp = toolButton(widget3, "LabelMoveUp", ":/images/up.png");
    QFont small = LabelMoveUp->font();
    small.setPointSize(8);
    LabelMoveUp->setFont(small);
    for (QToolButton *b : {LabelInsert, LabelRemove, LabelMoveDown, LabelMoveUp})
        tools->addWidget(b);
    vbox1->addWidget(widget3);
    listWidget = new TListWidgetLayout(widget2);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    listWidget->setMinimumWidth(200);
    listWidget->setAlternatingRowColors(true);
    QSizePolicy listPolicy = listWidget->sizePolicy();
    listPolicy.setVerticalStretch(1);
    listWidget->setSizePolicy(listPolicy);
    vbox1->addWidget(listWidget);
    hbox->addWidget(widget2);
    textEditor = new TTextEditor(widget);
    textEditor->setObjectName(QStringLiteral("textEditor"));
    // A main window is a window of its own unless told to be a child.
    textEditor->setWindowFlags(Qt::Widget);
    textEditor->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    hbox->addWidget(textEditor, 1);
    vbox->addWidget(widget, 1);
    buttonBox = new QDialogButtonBox(this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    vbox->addWidget(buttonBox);
    retranslateUi();
}

void TLabelsEditor::retranslateUi()
{
    setWindowTitle(TNotationLabelsEditorTexts::tr("Dialog"));
    between->setText(TNotationLabelsEditorTexts::tr("Labels between"));
    LabelInsert->setToolTip(TNotationLabelsEditorTexts::tr("Add a new label to the end"));
    LabelRemove->setToolTip(TNotationLabelsEditorTexts::tr("Remove this label"));
    LabelMoveDown->setToolTip(TNotationLabelsEditorTexts::tr("Move label down to next note"));
    LabelMoveUp->setToolTip(TNotationLabelsEditorTexts::tr("Move label up to previous note"));
}

QString TLabelsEditor::rowText(const TNotationMeasureLabel &label)
{
    // Rich text is shown as a fixed marker, because its markup would be unreadable in a list row.
    return label.html ? QStringLiteral("<html>") : label.text;
}

void TLabelsEditor::setLabels(const TNotationLabelList &labels)
{
    // clear() and setCurrentRow() emit row changes; unguarded, they would store the editor's old
    // text into the new labels.
    m_updating = true;
    m_labels.assign(labels);
    m_side = labels.position;
    m_between = labels.between;
    setWindowTitle(m_side == 1 ? TLabelsEditorTexts::tr("Labels below") : TLabelsEditorTexts::tr("Labels above"));
    between->setChecked(m_between);
    listWidget->clear();
    for (const TNotationMeasureLabel *label : m_labels.labels)
        listWidget->addItem(rowText(*label));
    m_currentRow = -1;
    listWidget->setCurrentRow(m_labels.count() > 0 ? 0 : -1);
    m_updating = false;
    showLabel(m_labels.count() > 0 ? 0 : -1);
}

void TLabelsEditor::labels(TNotationLabelList &labels)
{
    // Takes in text still being typed, which otherwise reaches the label only on a change of row.
    storeCurrent();
    m_labels.between = between->isChecked();
    m_labels.position = m_side;
    labels.assign(m_labels);
}

void TLabelsEditor::accept_clicked()
{
    storeCurrent();
    accept();
}

void TLabelsEditor::on_between_clicked()
{
    storeCurrent();
}

void TLabelsEditor::storeCurrent()
{
    if (m_updating)
        return;
    // With no current label (row -1) at() must give null, and nothing is stored.
    TNotationMeasureLabel *label = m_labels.at(m_currentRow);
    if (!label)
        return;
    label->html = textEditor->isHtmlMode();
    if (label->html) {
        label->text = textEditor->html();
    } else {
        label->text = textEditor->plainText();
        // A plain label has a single format, so the one at the cursor stands for the whole text. A
        // rich label keeps its formatting in the html, and its font, colour and alignment fields
        // stay as they were.
        const QTextCharFormat format = textEditor->currentCharFormat();
        label->setFont(format.font());
        label->colour = format.foreground().color();
        label->alignment = int(textEditor->alignment());
    }
    if (QListWidgetItem *item = listWidget->item(m_currentRow))
        item->setText(rowText(*label));
    listWidget->forceLayout();
}

void TLabelsEditor::showLabel(int row)
{
    m_currentRow = row;
    if (const TNotationMeasureLabel *label = m_labels.at(row)) {
        if (label->html) {
            textEditor->setHtml(label->text);
        } else {
            textEditor->setPlainText(label->text);
            QTextCharFormat format;
            format.setFont(label->font());
            format.setForeground(label->colour);
            // Everything is selected so that font, colour and alignment reach the whole text; the
            // selection is dropped again afterwards.
            textEditor->textEdit()->selectAll();
            textEditor->setFormatState(format);
            textEditor->setAlignment(Qt::Alignment(label->alignment));
            QTextCursor cursor = textEditor->textEdit()->textCursor();
            cursor.clearSelection();
            textEditor->textEdit()->setTextCursor(cursor);
        }
    } else {
        textEditor->setPlainText(QString());
    }
    const bool any = m_labels.count() > 0;
    LabelRemove->setEnabled(any);
    textEditor->setEnabled(any);
    textEditor->setEditorEnabled(any);
    // With three labels, row 0 can only move down, row 2 only up, and row 1 both ways.
    LabelMoveUp->setEnabled(any && row > 0);
    LabelMoveDown->setEnabled(any && row >= 0 && row < m_labels.count() - 1);
    // A one-time request from on_LabelInsert_clicked(), so that the new label's text can be typed
    // over at once.
    if (m_focusEditor) {
        m_focusEditor = false;
        textEditor->selectAllAndFocus();
    }
}

void TLabelsEditor::selectRow(int row)
{
    // Setting the row that is already current emits no signal, so the label has to be shown
    // directly.
    if (listWidget->currentRow() == row)
        showLabel(row);
    else
        listWidget->setCurrentRow(row);
}

void TLabelsEditor::on_listWidget_currentRowChanged(int current)
{
    if (m_updating)
        return;
    // m_currentRow still names the row being left, so the editor's text goes to the right label.
    storeCurrent();
    showLabel(current);
}

void TLabelsEditor::on_LabelInsert_clicked()
{
    storeCurrent();
    TNotationMeasureLabel *label = m_labels.append();
    label->text = TLabelsEditorTexts::tr("New label");
    label->position = m_side;
    m_updating = true;
    listWidget->addItem(rowText(*label));
    m_updating = false;
    // Must be set before selectRow(), because showLabel() uses it up.
    m_focusEditor = true;
    selectRow(m_labels.count() - 1);
}

void TLabelsEditor::on_LabelRemove_clicked()
{
    const int row = m_currentRow;
    if (!m_labels.at(row))
        return;
    // The editor isn't stored, as its label is about to go. Taking the item out also changes the
    // list's current row, hence the guard.
    m_updating = true;
    delete m_labels.labels.takeAt(row);
    delete listWidget->takeItem(row);
    m_currentRow = -1;
    // The following label moves up into the gap. Removing row 2 of three selects row 1; removing
    // the only label gives -1, which empties and disables the editor.
    const int next = row < m_labels.count() ? row : m_labels.count() - 1;
    listWidget->setCurrentRow(next);
    m_updating = false;
    showLabel(next);
}

void TLabelsEditor::moveCurrent(int delta)
{
    const int row = m_currentRow;
    const int to = row + delta;
    // Both rows must exist, so the first label can't move up nor the last one down.
    if (!m_labels.at(row) || !m_labels.at(to))
        return;
    // Before the swap, while m_currentRow still points at the edited label.
    storeCurrent();
    m_labels.labels.swapItemsAt(row, to);
    m_updating = true;
    QListWidgetItem *item = listWidget->takeItem(row);
    listWidget->insertItem(to, item);
    listWidget->setCurrentRow(to);
    m_updating = false;
    showLabel(to);
}

void TLabelsEditor::on_LabelMoveDown_clicked()
{
    moveCurrent(1);
}

void TLabelsEditor::on_LabelMoveUp_clicked()
{
    moveCurrent(-1);
}
