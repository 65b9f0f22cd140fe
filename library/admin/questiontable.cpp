/*
 * Lays out a four-column question table and fills its rows from the shared question data.
 * setupQuestionColumns comes first: it fixes the columns, installs the delegates that draw text
 * and icons, and decides whether the lock column shows. refreshQuestionItems then relies on that
 * state, reading the column's visibility and the text delegate back from the table itself. The
 * header texts have their own function so that they can be set again without repeating the setup.
 */
#include "library/admin/questiontable.h"

#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "widgets/buttonimages.h"
#include "widgets/delegates.h"
#include "widgets/treewidget.h"
#include "widgets/valuename.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QStyle>

namespace {
// The context is part of the key under which a translation is found, so changing it would leave
// these texts untranslated.
QString trTable(const char *text) { return QCoreApplication::translate("TContentQuestionsWidget", text); }
}

void setQuestionHeaderTexts(TTreeWidget *table)
{
    QTreeWidgetItem *header = table->headerItem();
    header->setText(0, trTable("Type"));
    // The lock column is too narrow for a caption, so its meaning is given in the tool tip alone.
    header->setText(1, QString());
    header->setText(2, trTable("Question"));
    header->setText(3, trTable("Level"));
    header->setToolTip(0, trTable("Type"));
    header->setToolTip(1, trTable("Locked"));
    header->setToolTip(2, trTable("Question"));
    header->setToolTip(3, trTable("Level"));
}

void setupQuestionColumns(TTreeWidget *table, bool showLocked)
{
    table->setColumnCount(4);
    setQuestionHeaderTexts(table);
    QTreeWidgetItem *header = table->headerItem();
    header->setTextAlignment(0, Qt::AlignCenter);
    header->setTextAlignment(3, Qt::AlignCenter);
    QHeaderView *h = table->header();
    h->setStretchLastSection(false);
    h->setSectionResizeMode(0, QHeaderView::Fixed);
    h->setSectionResizeMode(1, QHeaderView::Fixed);
    h->setSectionResizeMode(2, QHeaderView::Stretch);
    h->setSectionResizeMode(3, QHeaderView::Fixed);
    // The fixed columns are at least as wide as their (bold) header texts.
    QFont bold = h->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    // With a header margin of 4 the padding is 2 * 4 + 12 = 20, so a caption 30 pixels wide gives
    // a column of 50, while one of 15 pixels falls back to the minimum.
    const int padding = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin) + 12;
    table->setColumnWidth(0, qMax(40, fm.horizontalAdvance(trTable("Type")) + padding));
    table->setColumnWidth(1, 28);
    table->setColumnWidth(3, qMax(50, fm.horizontalAdvance(trTable("Level")) + padding));
    table->setColumnHidden(1, !showLocked);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setIndentation(0);
    table->setRootIsDecorated(false);
    table->setItemsExpandable(false);
    table->setWordWrap(true);
    table->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The delegate already in place marks a table that was set up before, so a repeated call adds
    // no second set of delegates and no second connection.
    if (!qobject_cast<THtmlDelegate *>(table->itemDelegateForColumn(2))) {
        auto *html = new THtmlDelegate(4, table);
        table->setItemDelegateForColumn(2, html);
        auto *icons = new TIconDelegate(table);
        icons->alignment = Qt::AlignTop | Qt::AlignHCenter;
        icons->margins = QMargins(0, 6, 0, 0);
        table->setItemDelegateForColumn(0, icons);
        table->setItemDelegateForColumn(1, icons);
        // Wrapped text changes its height with the column width, so the rows are laid out again
        // after the delegate has the new width.
        QObject::connect(h, &QHeaderView::sectionResized, table, [table, html](int index, int, int size) {
            if (index != 2)
                return;
            html->textWidth = size;
            table->doItemsLayout();
        });
    }
}

void refreshQuestionItems(TTreeWidget *table, const QList<QPair<int, QString>> &rows)
{
    TValueNameList list;
    for (const auto &row : rows)
        list.append(TValueName(row.first, row.second));
    // Set before the rows are filled, so that they are measured against the present width and not
    // an older one.
    if (auto *html = qobject_cast<THtmlDelegate *>(table->itemDelegateForColumn(2)))
        html->textWidth = table->columnWidth(2);
    table->setList(list, 2, nullptr, 0);
    const bool locks = !table->isColumnHidden(1);
    QIcon lock = TButtonImages::instance()->icon(QStringLiteral("btnLock"));
    if (lock.isNull())
        lock = table->style()->standardIcon(QStyle::SP_DialogNoButton);
    for (int i = 0; i < table->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = table->topLevelItem(i);
        const TContentQuestion *q = contentQuestionData().questions.findByNumber(table->itemValue(item, 0));
        // A number without a question in the data keeps its row and text but gets no icon, lock or
        // levels.
        if (!q)
            continue;
        item->setIcon(0, q->typeIcon());
        if (locks) {
            const bool locked = !q->canEdit();
            item->setIcon(1, locked ? lock : QIcon());
            item->setToolTip(1, locked ? trTable("This question cannot be edited.") : QString());
        }
        QStringList levels;
        for (int level : q->levels)
            levels << QString::number(level);
        const QString text = levels.join(QLatin1Char(','));
        item->setText(3, text);
        item->setTextAlignment(3, Qt::AlignCenter);
        // Levels 1, 2, 3 and 4 show as "1,2,3,4" with the same text as tool tip; up to three
        // levels get none.
        item->setToolTip(3, q->levels.size() > 3 ? text : QString());
    }
}
