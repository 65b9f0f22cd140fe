/*
 * A list is filled from named values and the dialog closes as accepted only once at least one row
 * is selected. The button's slot does that check and otherwise warns, leaving the dialog open. The
 * helper function wraps the whole run in multiple-selection mode and turns the selected rows into
 * their values.
 */
#include "widgets/dialogs/inputlist.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QVBoxLayout>

#include "widgets/listwidget.h"

TfrmInputList::TfrmInputList(QWidget* parent, const TValueNameList& entries, const QString& title,
                             const QString& instructions, bool multiSelection)
    : TKorvunForm(parent)
{
    setObjectName(QStringLiteral("frmInputList"));
    resize(366, 406);
    auto* rows = new QVBoxLayout(this);
    auto* heading = new QHBoxLayout;
    m_caption = new QLabel(title, this);
    m_caption->setObjectName(QStringLiteral("windowCaption"));
    m_caption->setProperty("style", QStringLiteral("heading1"));
    heading->addWidget(m_caption);
    heading->addStretch();
    rows->addLayout(heading);
    m_instructions = new QLabel(instructions, this);
    m_instructions->setObjectName(QStringLiteral("lblInstructions"));
    m_instructions->setWordWrap(true);
    rows->addWidget(m_instructions);
    m_list = new TListWidget(this);
    m_list->setObjectName(QStringLiteral("listBox"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setVerticalStretch(1);
    m_list->setSizePolicy(policy);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows->addWidget(m_list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_ok->setProperty("style", QStringLiteral("btnBlankDark"));
    m_ok->setDefault(true);
    buttons->addWidget(m_ok);
    rows->addLayout(buttons);
    // Sets the button's text, so it has to come after the button is created.
    retranslateUi();

    m_list->setList(entries, 0, 0, false);
    // Extended selection allows ranges and toggling with Shift and Ctrl; the mode also decides the
    // wording of the warning in on_btnOk_clicked.
    m_list->setSelectionMode(multiSelection ? QAbstractItemView::ExtendedSelection
                                            : QAbstractItemView::SingleSelection);
    // setList makes the first row current; nothing is chosen until the user picks.
    m_list->clearSelection();
    // This connects the button by name: the slot on_btnOk_clicked is matched to the child called
    // btnOk. It must run after the object names are set, and renaming either the slot or the
    // button breaks the connection without a compile error.
    QMetaObject::connectSlotsByName(this);
}

void TfrmInputList::retranslateUi()
{
    m_ok->setText(tr("Select"));
    setWindowTitle(QStringLiteral(" "));
}

void TfrmInputList::on_btnOk_clicked()
{
    // The selection is tested rather than the current row, because a row can be current without
    // being selected.
    if (!m_list->selectionModel()->selectedRows().isEmpty()) {
        accept();
        return;
    }
    showWarning(m_list->selectionMode() == QAbstractItemView::SingleSelection
                    ? tr("Please select an entry.")
                    : tr("Please select at least one entry."));
}

QList<int> runInputListDialog(QWidget* parent, const TValueNameList& entries, const QString& title,
                              const QString& instructions, int minimumWidth, int minimumHeight)
{
    TfrmInputList dialog(parent, entries, title, instructions, true);
    dialog.setMinimumSize(minimumWidth, minimumHeight);
    // A cancelled dialog gives an empty list, which cannot be confused with a choice, since
    // accepting needs a selected row.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // The values are read while the dialog still exists; its list is destroyed on return.
    return dialog.listBox()->selectedValues(0);
}
