/*
 * Builds a page from a given shape: header buttons, a list and a box with a name edit. A new
 * selection is shown only if canLeave agrees; otherwise the list goes back to the record in
 * m_currentNum. Typed names are copied into the list row. m_updating mutes the selection and edit
 * handlers while code changes the widgets.
 */
#include "admin/courses/orderedlistpage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include "admin/adminregistry.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "widgets/listwidget.h"
#include "widgets/treewidget.h"

TAdminOrderedListPage::TAdminOrderedListPage(const TOrderedListPageShape &shape, int pageId, TAppSession *session,
                                             QWidget *parent)
    : TAdminPage(pageId, session, parent)
{
    // Still true when the constructor ends, so the handlers stay mute until later code clears it.
    m_updating = true;
    m_appNum = programSettings()->appNum;
    if (objectName().isEmpty())
        setObjectName(QLatin1String(shape.pageName));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto *header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("horizontalLayout"));
    header->setSizeConstraint(QLayout::SetFixedSize);
    windowCaption = new QLabel(this);
    windowCaption->setObjectName(QStringLiteral("windowCaption"));
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    header->addWidget(windowCaption);
    header->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    IButtonImageRegistry *images = buttonImageRegistry();
    for (const TOrderedListPageShape::Button &spec : shape.buttons) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(spec.name));
        b->setProperty("style", QStringLiteral("btnTool"));
        // The standard icon steps in when there is no registry or it has no image for this name.
        if (!images || !images->applyButtonImage(b, QLatin1String(spec.name)))
            b->setIcon(b->style()->standardIcon(spec.fallback));
        m_buttons << b;
        header->addWidget(b);
    }
    grid->addLayout(header, 0, 0);
    list = new TListWidget(this);
    list->setObjectName(QStringLiteral("list"));
    list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    list->setMinimumHeight(shape.listMinHeight);
    list->setAlternatingRowColors(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->addWidget(list, 1, 0);
    detailsBox = new QGroupBox(this);
    detailsBox->setObjectName(QLatin1String(shape.detailsName));
    m_details = new QGridLayout(detailsBox);
    m_details->setObjectName(QStringLiteral("gridLayout_2"));
    label = new QLabel(detailsBox);
    label->setObjectName(QStringLiteral("label"));
    edtName = new QLineEdit(detailsBox);
    edtName->setObjectName(QStringLiteral("edtName"));
    label->setBuddy(edtName);
    m_details->addWidget(label, 1, 0);
    m_details->addWidget(edtName, 1, 1);
    grid->addWidget(detailsBox, 3, 0);
}

TAdminOrderedListPage::~TAdminOrderedListPage() = default;

// Compares the exact object name from the shape and returns null if no button matches.
QToolButton *TAdminOrderedListPage::headerButton(const char *name) const
{
    for (QToolButton *b : m_buttons)
        if (b->objectName() == QLatin1String(name))
            return b;
    return nullptr;
}

void TAdminOrderedListPage::retranslate()
{
    // the designer texts reset the name edit: show the record again
    const bool was = m_updating;
    m_updating = true;
    retranslateUi();
    // Restores the earlier value instead of false, so a call made while the page is muted doesn't
    // unmute it.
    m_updating = was;
    showCurrent();
}

// The current row wins over a selection that lacks it: with 3 selected and 7 current, the result
// is 7 alone. An empty selection stays empty.
void TAdminOrderedListPage::updateSelection()
{
    const QList<int> selected = list->selectedValues();
    const int current = list->currentValue(0);
    if (!selected.isEmpty() && current > 0 && !selected.contains(current))
        m_selection = {current};
    else
        m_selection = selected;
}

// With no current row, m_currentNum becomes 0, which the other methods treat as "no record".
int TAdminOrderedListPage::takeCurrentRow()
{
    updateSelection();
    const int row = list->currentRow();
    m_currentNum = row >= 0 ? list->valueAt(row, 0) : 0;
    return row;
}

// Moving to another row shows the record through the selection handler. If the row is already
// current or past the end, no such change would come, so the record is shown directly.
void TAdminOrderedListPage::showListRow(int row)
{
    if (row == list->currentRow() || row >= list->count())
        showCurrent();
    else
        list->setCurrentRowVisible(row);
}

// The caller's swap runs only after pending edits are settled and the record is found to exist
// still. The direction merely picks the error text.
void TAdminOrderedListPage::moveCurrent(int direction, const std::function<bool()> &swap, const QString &upError,
                                        const QString &downError)
{
    if (m_currentNum < 1 || !canLeave() || !currentExists())
        return;
    if (swap())
        refreshList();
    else
        showError(direction < 0 ? upError : downError, session()->lastResult());
}

void TAdminOrderedListPage::on_list_itemSelectionChanged()
{
    if (m_updating)
        return;
    if (list->currentRow() < 0 || canLeave()) {
        showCurrent();
        return;
    }
    // Stays set during the 10 ms wait, so further selection changes are ignored until
    // reselectShown clears it.
    m_updating = true;
    QTimer::singleShot(10, this, &TAdminOrderedListPage::reselectShown);
}

// Second half of a refused selection change: returns to the record still being edited, or to the
// first row if its number is no longer listed.
void TAdminOrderedListPage::reselectShown()
{
    m_updating = true;
    list->clearSelection();
    const int row = list->rowOfValueOrFirst(m_currentNum);
    if (row == list->currentRow() || row >= list->count()) {
        m_updating = false;
        showCurrent();
    } else {
        // the details still hold the refused edit
        list->setCurrentRowVisible(row);
    }
    m_updating = false;
    clearHoverState(list);
}

// Qt sends textEdited for user input only, so filling the field from code doesn't come through
// here.
void TAdminOrderedListPage::on_edtName_textEdited(const QString &text)
{
    if (m_updating || m_currentNum <= 0)
        return;
    list->setValueText(m_currentNum, text);
    nameEdited(text);
}
