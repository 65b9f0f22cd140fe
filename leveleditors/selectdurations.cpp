/*
 * Shows a grid of note values in which the user ticks the durations to allow, with note pictures
 * as column heads. setDurations() gives a check box to the cells whose durations are offered and
 * stores each one's list index in its cell; checkedDurations() follows those indexes back into
 * m_offered. A new tick, from code or from a click, raises cellChanged and so reaches
 * on_Durations_cellChanged(), which adds the companion. m_updating turns that slot off while cells
 * are filled or a companion is ticked. Call setShowRests() before setDurations(), because rests
 * offered while rests are off get no cell.
 */
#include "leveleditors/selectdurations.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMouseEvent>

#include "widgets/notationduration.h"
#include "widgets/tablewidget.h"

namespace {
const int kColumns = 7;
const int kRows = 6;
}

// ---- TDurationsHeader

TDurationsHeader::TDurationsHeader(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent), m_glyphs(kColumns, nullptr)
{
    createPictures();
}

void TDurationsHeader::createPictures()
{
    // Each column applies halfDurationCode() once more, so the picture in column 2 comes from
    // halving the first value twice.
    int code = 5;   // breve, then each value half the previous
    for (int i = 0; i < kColumns; ++i) {
        auto *glyph = new TNotationDuration(this, 4, m_zoom, code);
        glyph->setEvent(code, 0, false);
        // A picture stays hidden until paintSection() knows where it belongs, and it lets the
        // mouse through so that double clicks reach the header section beneath it.
        glyph->hide();
        glyph->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_glyphs[i] = glyph;
        code = halfDurationCode(code);
    }
}

void TDurationsHeader::setZoom(int zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    // The old pictures are deleted later, from the event loop, while createPictures() replaces
    // every pointer at once, so m_glyphs does not keep a picture that is due for deletion.
    for (TNotationDuration *glyph : qAsConst(m_glyphs))
        if (glyph)
            glyph->deleteLater();
    createPictures();
}

void TDurationsHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    TNotationDuration *glyph = m_glyphs.value(logicalIndex);
    if (!glyph)
        return;
    const QSize size = glyph->sizeHint();
    // The picture is centred across the section and sits just above its lower edge: one 20 wide in
    // a section 50 wide starts (50 - 20) / 2 = 15 from the left.
    glyph->setGeometry(rect.left() + (rect.width() - size.width()) / 2, rect.bottom() - size.height() - 4,
                       size.width(), size.height());
    glyph->show();
}

// ---- TSelectDurations

TSelectDurations::TSelectDurations(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("select_durations"));
    resize(672, 681);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_table = new TTableWidget(this);
    m_table->setObjectName(QStringLiteral("Durations"));
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_table->setMinimumSize(380, 240);
    layout->addWidget(m_table);
    m_table->setColumnCount(kColumns);
    m_table->setRowCount(kRows);
    static const char *const rowTexts[kRows] = {
        QT_TRANSLATE_NOOP("select_durations", "Note"), QT_TRANSLATE_NOOP("select_durations", "Dotted note"),
        QT_TRANSLATE_NOOP("select_durations", "Double dotted note"), QT_TRANSLATE_NOOP("select_durations", "Rest"),
        QT_TRANSLATE_NOOP("select_durations", "Dotted rest"),
        QT_TRANSLATE_NOOP("select_durations", "Double dotted rest")};
    QStringList labels;
    for (const char *text : rowTexts)
        labels << QCoreApplication::translate("select_durations", text);
    m_table->setVerticalHeaderLabels(labels);

    // the corner button is the table's own button child
    const QList<QAbstractButton *> buttons =
        m_table->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    if (!buttons.isEmpty())
        m_cornerButton = buttons.last();
    m_table->setProperty("adjustDefaultRowSize", false);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->verticalHeader()->defaultSectionSize() - 6);
    m_showRests = !m_table->verticalHeader()->isSectionHidden(3);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            auto *item = new QTableWidgetItem;
            item->setFlags(Qt::NoItemFlags);
            // -1 marks a cell without an offered duration; setDurations() replaces it with an
            // index into m_offered.
            item->setData(Qt::UserRole, -1);
            m_table->setItem(r, c, item);
        }
    auto *header = new TDurationsHeader(Qt::Horizontal, this);
    m_table->setHorizontalHeader(header);
    for (int c = 0; c < kColumns; ++c) {
        auto *headerItem = new QTableWidgetItem;
        headerItem->setSizeHint(QSize(50, 42));
        m_table->setHorizontalHeaderItem(c, headerItem);
    }
    header->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignTop);
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionsClickable(true);
    connect(m_table, &QTableWidget::cellChanged, this, &TSelectDurations::on_Durations_cellChanged);
    // m_updating starts out true and is cleared only now that every item exists; from here on a
    // tick triggers the companion rule.
    m_updating = false;
    connect(header, &QHeaderView::sectionDoubleClicked, this, &TSelectDurations::onColDoubleClicked);
    connect(m_table->verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &TSelectDurations::onRowDoubleClicked);
    if (m_cornerButton)
        m_cornerButton->installEventFilter(this);
    m_table->viewport()->installEventFilter(this);
    for (int r = 3; r < kRows; ++r)
        m_table->setRowHidden(r, !m_showRests);
    adjustSize();
}

bool TSelectDurations::showRests() const
{
    return !m_table->verticalHeader()->isSectionHidden(3);
}

void TSelectDurations::setShowRests(bool on)
{
    m_showRests = on;
    for (int r = 3; r < kRows; ++r)
        m_table->setRowHidden(r, !on);
    adjustSize();
}

bool TSelectDurations::cellOf(const TDuration &d, int &row, int &column) const
{
    // The caller may use row and column only when the result is true, since column can already be
    // written when its range test fails.
    if (d.dotted < 0 || d.dotted > 2 || (d.rest && !m_showRests))
        return false;
    // rowIndex() runs one behind the columns, so -1 gives column 0.
    column = d.rowIndex() + 1;
    if (column < 0 || column >= kColumns)
        return false;
    // Rows 0 to 2 hold notes by their number of dots, rows 3 to 5 the rests. A dotted rest with
    // rowIndex() 2 lands in column 2 + 1 = 3 and row 1 + 3 = 4.
    row = d.dotted + (d.rest ? 3 : 0);
    return true;
}

bool TSelectDurations::isCheckable(int row, int col) const
{
    const QTableWidgetItem *item = m_table->item(row, col);
    return item && (item->flags() & Qt::ItemIsUserCheckable);
}

bool TSelectDurations::isTicked(int row, int col) const
{
    const QTableWidgetItem *item = m_table->item(row, col);
    return item && item->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void TSelectDurations::setTicked(int row, int col, bool on)
{
    // A state that differs from the present one emits cellChanged, which is how the companion rule
    // hears of it.
    if (QTableWidgetItem *item = m_table->item(row, col))
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void TSelectDurations::setDurations(const QList<TDuration> &offered, const QList<TDuration> &chosen)
{
    m_offered = offered;
    const bool was = m_updating;
    m_updating = true;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            QTableWidgetItem *item = m_table->item(r, c);
            item->setFlags(Qt::NoItemFlags);
            // Clearing the flags alone would leave a box drawn, since the view draws one for any
            // cell that has check state data.
            item->setData(Qt::CheckStateRole, QVariant());
            item->setData(Qt::UserRole, -1);
        }
    for (int j = 0; j < offered.size(); ++j) {
        int row, col;
        if (!cellOf(offered.at(j), row, col))
            continue;
        QTableWidgetItem *item = m_table->item(row, col);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
        // If two offered durations share a cell, the later index wins.
        item->setData(Qt::UserRole, j);
    }
    m_updating = was;
    // ticks go through the companion rule
    for (const TDuration &d : chosen) {
        int row, col;
        // A chosen duration that is not offered has no check box and is dropped.
        if (cellOf(d, row, col) && isCheckable(row, col))
            setTicked(row, col, true);
    }
}

void TSelectDurations::checkedDurations(QList<TDuration> &out) const
{
    out.clear();
    // Results come out row by row, which need not be the order of the offered list.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            if (!isCheckable(r, c) || !isTicked(r, c))
                continue;
            const int index = m_table->item(r, c)->data(Qt::UserRole).toInt();
            if (index >= 0 && index < m_offered.size())
                out.append(m_offered.at(index));
        }
}

void TSelectDurations::on_Durations_cellChanged(int row, int col)
{
    // Only ticking pulls in a companion; clearing a box leaves the companion as it is.
    if (m_updating || !isCheckable(row, col) || !isTicked(row, col))
        return;
    const int index = m_table->item(row, col)->data(Qt::UserRole).toInt();
    if (index < 0 || index >= m_offered.size())
        return;
    // completingIndex points into the same offered list: if entry 2 holds 4, ticking entry 2 also
    // ticks the cell of entry 4. A value outside the list means there is no companion.
    const int companion = m_offered.at(index).completingIndex;
    if (companion < 0 || companion >= m_offered.size())
        return;
    int cRow, cCol;
    if (!cellOf(m_offered.at(companion), cRow, cCol) || !isCheckable(cRow, cCol))
        return;
    // The guard keeps the rule to one step: the companion's own companion is not followed, and two
    // entries that name each other cannot loop.
    m_updating = true;
    setTicked(cRow, cCol, true);
    m_updating = false;
}

void TSelectDurations::toggleCells(const QList<QPair<int, int>> &cells)
{
    int first = -1;
    for (int i = 0; i < cells.size() && first < 0; ++i)
        if (isCheckable(cells.at(i).first, cells.at(i).second))
            first = i;
    if (first < 0)
        return;
    // The first cell with a check box decides for all of them: ticked, empty, empty becomes all
    // empty, while empty, ticked, empty becomes all ticked.
    const bool on = !isTicked(cells.at(first).first, cells.at(first).second);
    for (const auto &cell : cells)
        if (isCheckable(cell.first, cell.second))
            setTicked(cell.first, cell.second, on);
}

void TSelectDurations::onAllDoubleClicked()
{
    QList<QPair<int, int>> cells;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            cells.append({r, c});
    toggleCells(cells);
}

void TSelectDurations::onColDoubleClicked(int col)
{
    QList<QPair<int, int>> cells;
    for (int r = 0; r < kRows; ++r)
        cells.append({r, col});
    toggleCells(cells);
}

void TSelectDurations::onRowDoubleClicked(int row)
{
    QList<QPair<int, int>> cells;
    for (int c = 0; c < kColumns; ++c)
        cells.append({row, c});
    toggleCells(cells);
}

bool TSelectDurations::eventFilter(QObject *watched, QEvent *event)
{
    if (!isEnabled())
        return QWidget::eventFilter(watched, event);
    if (watched == m_table->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto *me = static_cast<QMouseEvent *>(event);
            if (me->button() == Qt::LeftButton) {
                QTableWidgetItem *item = m_table->itemAt(me->pos());
                // This is taken on the press because the filter sees the event ahead of the table,
                // while currentItem() is still the cell from before the click.
                m_pressOnCurrent = item && item == m_table->currentItem();
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto *me = static_cast<QMouseEvent *>(event);
            QTableWidgetItem *item = m_table->itemAt(me->pos());
            if (me->button() == Qt::LeftButton && item && (item->flags() & Qt::ItemIsUserCheckable)) {
                const int r = item->row();
                const int c = item->column();
                if (m_pressOnCurrent) {
                    setTicked(r, c, !isTicked(r, c));
                    // The release is swallowed, or the table's own check box handling could flip
                    // the box a second time.
                    return true;
                }
                // On a cell that was not current before the press, a click ticks an empty box,
                // while for a ticked one the release is passed on to the table.
                if (isTicked(r, c))
                    return QWidget::eventFilter(watched, event);
                setTicked(r, c, true);
                return true;
            }
        }
    } else if (watched == m_cornerButton && event->type() == QEvent::MouseButtonDblClick) {
        onAllDoubleClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
