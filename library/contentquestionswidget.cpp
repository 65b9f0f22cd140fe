/*
 * Shows library questions as a flat four-column table in which the caller supplies number and
 * text, and the rest of each row is looked up in the shared question store. setupColumns decides
 * whether the lock column shows, and refreshItems reads that choice back from the view, so the
 * columns are set before the rows are filled. The question column stretches; each change of its
 * width goes to the rich-text delegate, and the row heights are worked out again.
 */
#include "library/contentquestionswidget.h"

#include <QHeaderView>

#include "core/utilities.h"
#include "library/contentquestiondata.h"
#include "widgets/buttonimages.h"
#include "widgets/delegates.h"

namespace {
enum { colType = 0, colLocked = 1, colQuestion = 2, colLevel = 3 };
}

TContentQuestionsWidget::TContentQuestionsWidget(QWidget *parent)
    : TTreeWidget(parent), m_html(new THtmlDelegate(4, this)), m_icons(new TIconDelegate(this))
{
    m_lockIcon = TButtonImages::instance()->icon(QStringLiteral("btnLock"));
    m_icons->alignment = Qt::AlignTop | Qt::AlignHCenter;
    m_icons->margins = QMargins(0, 6, 0, 0);
    m_icons->iconSize = QSize(20, 20);
    setItemDelegateForColumn(colType, m_icons);
    setItemDelegateForColumn(colLocked, m_icons);
    setItemDelegateForColumn(colQuestion, m_html);
    setColumnCount(4);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setIndentation(0);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setWordWrap(true);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // Runs before the connect below, so the resizes it makes do not reach sectionResized.
    setupColumns(false);
    connect(header(), &QHeaderView::sectionResized, this, &TContentQuestionsWidget::sectionResized);
}

void TContentQuestionsWidget::setupColumns(bool showLocked)
{
    QTreeWidgetItem *h = headerItem();
    const QString type = tr("Type");
    const QString question = tr("Question");
    const QString level = tr("Level");
    h->setText(colType, type);
    h->setToolTip(colType, type);
    h->setText(colLocked, QString());
    h->setToolTip(colLocked, tr("Locked"));
    h->setText(colQuestion, question);
    h->setToolTip(colQuestion, question);
    h->setText(colLevel, level);
    h->setToolTip(colLevel, level);
    h->setTextAlignment(colType, Qt::AlignCenter);
    h->setTextAlignment(colLevel, Qt::AlignCenter);
    QHeaderView *hv = header();
    hv->setStretchLastSection(false);
    hv->setSectionResizeMode(colType, QHeaderView::Fixed);
    hv->setSectionResizeMode(colLocked, QHeaderView::Fixed);
    hv->setSectionResizeMode(colQuestion, QHeaderView::Stretch);
    hv->setSectionResizeMode(colLevel, QHeaderView::Fixed);
    hv->resizeSection(colType, 40);
    hv->resizeSection(colLocked, 28);
    hv->resizeSection(colLevel, 50);
    // The hidden state of this column is the only record of showLocked; retranslate and
    // refreshItems read it back from here.
    setColumnHidden(colLocked, !showLocked);
}

void TContentQuestionsWidget::retranslate()
{
    setupColumns(!isColumnHidden(colLocked));
}

void TContentQuestionsWidget::refreshItems(const QList<QPair<int, QString>> &items)
{
    TValueNameList list;
    list.reserve(items.size());
    for (const auto &item : items)
        list.append(TValueName(item.first, item.second));
    setList(list, colQuestion, nullptr, 0);
    // Lock icons are filled in only while their column shows, so showing it later needs another
    // refreshItems call.
    const bool showLocked = !isColumnHidden(colLocked);
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = topLevelItem(i);
        const TContentQuestion *q = contentQuestionData().questions.findByNumber(itemValue(item));
        if (!q) {
            // Not a loaded question: the text alone.
            item->setIcon(colType, QIcon());
            item->setIcon(colLocked, QIcon());
            item->setToolTip(colLocked, QString());
            item->setText(colLevel, QString());
            item->setToolTip(colLevel, QString());
            continue;
        }
        item->setIcon(colType, q->typeIcon());
        if (showLocked) {
            const bool locked = !q->canEdit();
            item->setIcon(colLocked, locked ? m_lockIcon : QIcon());
            item->setToolTip(colLocked, locked ? tr("This question cannot be edited.") : QString());
        }
        const QString levels = intListToString(q->levels.toVector());
        item->setText(colLevel, levels);
        item->setTextAlignment(colLevel, Qt::AlignCenter);
        // Beyond three levels the text may not fit the narrow column, so the whole list goes into
        // the tool tip as well; with three or fewer an empty string removes any old tip.
        item->setToolTip(colLevel, q->levels.size() > 3 ? levels : QString());
    }
}

void TContentQuestionsWidget::sectionResized(int logicalIndex, int oldSize, int newSize)
{
    Q_UNUSED(oldSize)
    if (logicalIndex != colQuestion)
        return;
    // The delegate has to know the new width before the size hints are asked for again, as wrapped
    // text gets taller when the column gets narrower.
    m_html->textWidth = newSize;
    const int n = topLevelItemCount();
    if (n > 0)
        dataChanged(indexFromItem(topLevelItem(0), colQuestion), indexFromItem(topLevelItem(n - 1), colQuestion),
                    {Qt::SizeHintRole});
    // Leaves the layout to the event loop, so a drag that sends many resizes does not lay out the
    // rows for each one.
    scheduleDelayedItemsLayout();
}

void TContentQuestionsWidget::showEvent(QShowEvent *event)
{
    fitColumnToHeader(colType);
    fitColumnToHeader(colLevel);
    TTreeWidget::showEvent(event);
}

void TContentQuestionsWidget::changeEvent(QEvent *event)
{
    // Headers only; the text of the rows came from the caller and changes with the next
    // refreshItems.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TTreeWidget::changeEvent(event);
}
