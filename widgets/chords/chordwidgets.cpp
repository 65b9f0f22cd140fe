/*
 * Paints and measures the chord widgets and runs the contexts tree. The paint handlers let Qt draw
 * the widget or row without its text, then lay the symbol over it with a chord painter; sizes come
 * from a chord painter without a device, so both follow the same layout. The combo hands its
 * notation flag to its delegate, which keeps list rows and closed box alike. In the contexts
 * editor setKind fills the rows, setChord ticks them, clicks keep them consistent and getContexts
 * reads them back, in that order.
 */
#include "widgets/chords/chordwidgets.h"

#include "theory/chord.h"
#include "widgets/chords/chordpainter.h"
#include "widgets/widgetutilities.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QListView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionToolButton>
#include <QStylePainter>

// ---------------------------------------------------------------- TChordButton

TChordButton::TChordButton(QWidget* parent) : QToolButton(parent)
{
    // Outside a button group, checking one button unchecks its siblings under the same parent.
    setAutoExclusive(true);
    setCheckable(true);
    setAutoFillBackground(true);
}

void TChordButton::setChord(const QString& chord)
{
    m_chord = chord;
    // The size hint depends on the chord, so the layout has to ask for it again; a repaint alone
    // would keep the old size.
    updateGeometry();
    update();
}

void TChordButton::setJazz(bool jazz)
{
    m_jazz = jazz;
    updateGeometry();
    update();
}

void TChordButton::paintEvent(QPaintEvent*)
{
    // The style would draw the button's own text beneath the symbol, so it is emptied before the
    // option is filled from the button.
    if (!text().isEmpty())
        setText(QString());
    QStylePainter p(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    p.drawComplexControl(QStyle::CC_ToolButton, option);
    if (m_chord.isEmpty())
        return;
    TChordPainter chordPainter(static_cast<QPainter*>(&p));
    chordPainter.draw(m_jazz, m_chord, false, contentsRect(), false, Qt::black);
}

QSize TChordButton::sizeHint() const
{
    TChordPainter measure;
    const QSize symbol = measure.draw(m_jazz, m_chord, false, contentsRect(), false);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The symbol stands in for the label in the style's calculation, and the result is never
    // smaller than the plain tool button hint.
    QSize size = style()->sizeFromContents(QStyle::CT_ToolButton, &option, symbol, this);
    size = size.expandedTo(QApplication::globalStrut());
    return size.expandedTo(QToolButton::sizeHint());
}

// -------------------------------------------------------------- TChordDelegate

void TChordDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // Only the copied option loses its text, so the style still draws background and selection but
    // not the raw markup.
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewRow, &opt, painter, widget);
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    const bool enabled = opt.state & QStyle::State_Enabled;
    // The highlighted text colour comes from the active palette group even in an inactive window.
    // For a disabled row the chord painter uses its own disabled colour instead.
    const QColor colour = (opt.state & QStyle::State_Selected) && enabled
                              ? opt.palette.color(QPalette::Active, QPalette::HighlightedText)
                              : QColor(Qt::black);
    TChordPainter chordPainter(painter);
    chordPainter.draw(m_jazz, text, !enabled, opt.rect, true, colour);
}

QSize TChordDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TChordPainter measure;
    const QSize size = measure.draw(m_jazz, index.data(Qt::DisplayRole).toString(), false, option.rect, true);
    // The 8 extra units keep rows apart: a symbol 17 high gets a row of 25.
    return QSize(size.width(), size.height() + 8);
}

// ----------------------------------------------------------------- TChordCombo

TChordCombo::TChordCombo(QWidget* parent) : TComboBox(parent)
{
    // A view does not own its delegate, so the combo is made its parent and deletes it.
    view()->setItemDelegate(new TChordDelegate(this));
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(false);
}

void TChordCombo::setIsJazz(bool jazz)
{
    m_jazz = jazz;
    // The delegate paints the list rows from its own copy of the flag; the update below reaches
    // only the closed combo.
    if (auto* delegate = qobject_cast<TChordDelegate*>(view()->itemDelegate()))
        delegate->setJazz(jazz);
    update();
}

void TChordCombo::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QString text = option.currentText;
    option.currentText.clear();
    option.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, option);
    if (text.isEmpty())
        return;
    TChordPainter chordPainter(static_cast<QPainter*>(&p));
    // Leaves 20 units on the right for the arrow: a combo of 100 by 24 gives the symbol an area of
    // 79 by 21.
    chordPainter.draw(m_jazz, text, !isEnabled(), option.rect.adjusted(1, 1, -20, -2), true, Qt::black);
}

// ----------------------------------------------------------------- TChordFrame

TChordFrame::TChordFrame(QWidget* parent) : QFrame(parent)
{
    // Defined from the start so that style sheet rules testing for an unselected frame match
    // before the first setSelected.
    setProperty("selected", false);
}

void TChordFrame::setChord(const QString& chord)
{
    m_chord = chord;
    if (chord.isEmpty()) {
        m_symbolSize = QSize();
    } else {
        TChordPainter measure;
        // minimumSizeHint reads this stored size and does not measure again, so the notation
        // should be set before the chord.
        m_symbolSize = measure.draw(m_jazz, chord, !isEnabled(), contentsRect(), false);
    }
    updateGeometry();
    update();
}

void TChordFrame::setJazz(bool jazz)
{
    m_jazz = jazz;
    updateGeometry();
    update();
}

void TChordFrame::setDisplayState(bool leftAligned)
{
    m_leftAligned = leftAligned;
    update();
}

void TChordFrame::setMinimumChordWidth(int width)
{
    m_minimumChordWidth = width;
    updateGeometry();
}

void TChordFrame::repolish()
{
    // Style sheets do not look again at a dynamic property that changes; unpolishing and polishing
    // applies their rules anew.
    style()->unpolish(this);
    style()->polish(this);
}

void TChordFrame::setSelected(bool selected)
{
    m_selected = selected;
    setProperty("selected", selected);
    repolish();
    if (selected) {
        // Needs m_selected set beforehand, since that raises the minimum width to at least 20. The
        // frame is only widened here; deselecting does not narrow it.
        const int w = minimumSizeHint().width();
        if (width() < w)
            resize(w, height());
    }
    update();
}

void TChordFrame::highlight()
{
    setProperty("highlighted", true);
    repolish();
}

bool TChordFrame::event(QEvent* event)
{
    // Qt leaves such input unhandled on a disabled widget and offers it to the parent. Accepting
    // it here keeps a click on a disabled frame from acting on its container, and since
    // mouseReleaseEvent is not reached, clicked is not emitted.
    if (!isEnabled()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            event->accept();
            return true;
        default:
            break;
        }
    }
    return QFrame::event(event);
}

void TChordFrame::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    // Any mouse button counts, and the release position is not tested.
    emit clicked();
}

void TChordFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_chord.isEmpty())
        return;
    // The base class has finished with its own painter, so a new one can be opened on the widget.
    TChordPainter chordPainter(static_cast<QPaintDevice*>(this));
    chordPainter.draw(m_jazz, m_chord, !isEnabled(), contentsRect(), m_leftAligned, Qt::black);
}

QSize TChordFrame::minimumSizeHint() const
{
    const int h = m_jazz ? 30 : 32;
    int w = qMax(m_symbolSize.isValid() ? m_symbolSize.width() : 0, m_minimumChordWidth);
    if (m_selected && w < 20)
        w = 20;
    // Only the width takes the style's margins; the height stays at 30 or 32. A symbol 45 wide
    // with a minimum of 60 asks for 60, and a selected empty frame without a minimum asks for 20.
    QSize size = style()->sizeFromContents(QStyle::CT_GroupBox, nullptr, QSize(w, h), this);
    size = size.expandedTo(QApplication::globalStrut());
    return QSize(size.width(), h);
}

// -------------------------------------------------------- TChordContextsEditor

TChordContextsEditor::TChordContextsEditor(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(3);
    setItemsExpandable(false);
    setRootIsDecorated(false);
    header()->setDefaultSectionSize(60);
    setHeaderTexts();
    connect(this, &QTreeWidget::itemClicked, this, &TChordContextsEditor::myItemClicked);
}

void TChordContextsEditor::setHeaderTexts()
{
    setHeaderLabels({tr("Context"), tr("Default"), tr("Non Standard")});
}

void TChordContextsEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setHeaderTexts();
    QTreeWidget::changeEvent(event);
}

void TChordContextsEditor::setKind(int kind)
{
    TUpdatesLock lock(this);
    m_kind = kind;
    // This discards all ticks, so setChord must follow to show a chord again.
    clear();
    setHeaderTexts();
    for (const TChordContext* context : TChordData::instance().contexts) {
        if (context->tonality != kind)
            continue;
        auto* item = new QTreeWidgetItem(this);
        item->setText(0, context->degreeText());
        // setChord and getContexts match rows to contexts by this number, not by position.
        item->setData(0, Qt::UserRole, context->chordContextNum);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        for (int c = 0; c < 3; ++c)
            item->setCheckState(c, Qt::Unchecked);
        // Spanning hides the other two boxes until the context is allowed. It works only on an
        // item already in a tree, which the constructor call above ensures.
        item->setFirstColumnSpanned(true);
    }
}

void TChordContextsEditor::setChord(const TChord* chord)
{
    TUpdatesLock lock(this);
    // Without a chord every row ends up unticked. The default number marks a row only if the chord
    // also has a link to that context.
    const int defaultNum = !chord ? 0 : m_kind == 1 ? chord->defaultContextMajor : chord->defaultContextMinor;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        const int num = item->data(0, Qt::UserRole).toInt();
        const TChordContextLink* link = nullptr;
        if (chord)
            for (const TChordContextLink& l : chord->availableContexts)
                if (l.contextNum() == num) {
                    link = &l;
                    break;
                }
        // Setting a state in code does not emit itemClicked, so the default rule does not run and
        // a chord without a default is shown as such.
        item->setCheckState(0, link ? Qt::Checked : Qt::Unchecked);
        item->setFirstColumnSpanned(!link);
        item->setCheckState(1, link && num == defaultNum ? Qt::Checked : Qt::Unchecked);
        item->setCheckState(2, link && link->nonStandard ? Qt::Checked : Qt::Unchecked);
    }
}

void TChordContextsEditor::getContexts(TChord* chord) const
{
    if (!chord)
        return;
    TChordContextLinks links;
    int defaultNum = 0;
    const TChordContextList& contexts = TChordData::instance().contexts;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = topLevelItem(i);
        if (item->checkState(0) != Qt::Checked)
            continue;
        const int num = item->data(0, Qt::UserRole).toInt();
        TChordContextLink link;
        link.context = contexts.contextByNum(num);
        link.nonStandard = item->checkState(2) == Qt::Checked;
        // A number that finds no context is dropped before it can become the default, which stays
        // 0 if no other row supplies it.
        if (!link.context)
            continue;
        links.append(link);
        if (item->checkState(1) == Qt::Checked)
            defaultNum = num;
    }
    chord->setContextsForTonality(m_kind, links, defaultNum);
}

// Keeps an existing default; otherwise the first allowed row in tree order becomes it. With no
// allowed row nothing is set.
void TChordContextsEditor::applyDefaultRule()
{
    QTreeWidgetItem* firstAllowed = nullptr;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        if (item->checkState(0) != Qt::Checked)
            continue;
        if (item->checkState(1) == Qt::Checked)
            return;
        if (!firstAllowed)
            firstAllowed = item;
    }
    if (firstAllowed)
        firstAllowed->setCheckState(1, Qt::Checked);
}

void TChordContextsEditor::myItemClicked(QTreeWidgetItem* item, int column)
{
    if (!isEnabled() || !item)
        return;
    if (column == 0) {
        item->setFirstColumnSpanned(item->checkState(0) != Qt::Checked);
        item->setCheckState(1, Qt::Unchecked);
        item->setCheckState(2, Qt::Unchecked);
        applyDefaultRule();
    } else if (column == 1 && item->checkState(1) == Qt::Checked) {
        // Defaults act like radio buttons: ticking one clears the others.
        for (int i = 0; i < topLevelItemCount(); ++i)
            if (topLevelItem(i) != item)
                topLevelItem(i)->setCheckState(1, Qt::Unchecked);
    } else if (column == 1 || column == 2) {
        // Unticking the only default sets one again at once, on the same row if that is the first
        // allowed.
        applyDefaultRule();
    }
}
