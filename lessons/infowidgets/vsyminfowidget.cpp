/*
 * Two group boxes let the user browse the program's symbols and its terms: picking a row shows the
 * meaning, and for a symbol also its picture. Both work the same way. The constructor, the filter
 * slots and the numbers property end in fillList, which rebuilds the list and sets a current row;
 * the change of current row then runs the slot that looks the number up and fills in the meaning.
 * Numbers set through the property take precedence over the category filter and hide its controls.
 * m_building holds fillList back until the constructor has built the child widgets.
 */
#include "lessons/infowidgets/vsyminfowidget.h"

#include "lessons/infowidgets/infowidgets.h"
#include "theory/duration.h"
#include "theory/symbols.h"
#include "theory/terms.h"
#include "widgets/combobox.h"
#include "widgets/listwidget.h"
#include "widgets/widgetutilities.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

namespace {
QList<int> anyNumbers(const QString &text)
{
    return parseInfoNumbers(text, [](int) { return true; });
}
} // namespace

TVSymInfoWidget::TVSymInfoWidget(int terminology, QWidget *parent) : QGroupBox(parent), m_terminology(terminology)
{
    setObjectName(QStringLiteral("TVSymInfoWidget"));
    resize(816, 463);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("hboxLayout"));
    symbolList = new TListWidget(this);
    symbolList->setObjectName(QStringLiteral("symbolList"));
    symbolList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    symbolList->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    symbolList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setMinimumWidth(100);
    auto *column = new QVBoxLayout(widget);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(widget);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::HLine);
    auto *frameColumn = new QVBoxLayout(frame);
    symbolImage = new QLabel(frame);
    symbolImage->setObjectName(QStringLiteral("symbolImage"));
    symbolImage->setMinimumSize(150, 150);
    symbolImage->setAlignment(Qt::AlignCenter);
    meaningText = new QLabel(frame);
    meaningText->setObjectName(QStringLiteral("meaningText"));
    meaningText->setMinimumHeight(150);
    QFont italic = meaningText->font();
    italic.setItalic(true);
    meaningText->setFont(italic);
    meaningText->setAlignment(Qt::AlignCenter);
    meaningText->setWordWrap(true);
    frameColumn->addWidget(symbolImage);
    frameColumn->addWidget(meaningText);
    filterOptions = new QWidget(widget);
    filterOptions->setObjectName(QStringLiteral("filterOptions"));
    auto *filters = new QVBoxLayout(filterOptions);
    filters->setContentsMargins(0, 0, 0, 0);
    showAll = new QRadioButton(tr("Show all symbols"), filterOptions);
    showAll->setObjectName(QStringLiteral("showAll"));
    showFiltered = new QRadioButton(tr("Show only symbols relating to"), filterOptions);
    showFiltered->setObjectName(QStringLiteral("showFiltered"));
    symbolFilter = new TComboBox(filterOptions);
    symbolFilter->setObjectName(QStringLiteral("symbolFilter"));
    symbolFilter->setEnabled(false);
    symbolFilter->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    filters->addWidget(showAll);
    filters->addWidget(showFiltered);
    filters->addWidget(symbolFilter);
    column->addWidget(frame);
    column->addWidget(filterOptions);
    outer->addWidget(symbolList);
    outer->addWidget(widget);
    // The phone rules carry one more attribute test than the plain mobile rules, so they win over
    // them and halve the sizes: rows go from 48px to 24px, and the list's minimum width from 320px
    // to 160px.
    setStyleSheet(QStringLiteral("[mobile=true] * { font: 20px; }"
                                 "[skinsize=\"phone\"][mobile=true] * { font-size: 10px; }"
                                 "#symbolList { min-width: 320px; }"
                                 "[skinsize=\"phone\"][mobile=true] #symbolList { min-width: 160px; }"
                                 "[mobile=true] #symbolList::item { height: 48px; }"
                                 "[skinsize=\"phone\"][mobile=true] #symbolList::item { height: 24px; }"));
    // Slots are joined to signals by object name, as in on_symbolList_currentItemChanged, so this
    // must come after the children have been created and named. Changing an object name or a slot
    // name on one side alone breaks the connection without a compile error.
    QMetaObject::connectSlotsByName(this);

    // The signals are already connected, so filling the combo box can call
    // on_symbolFilter_currentIndexChanged. m_building is still true then, and fillList returns at
    // once.
    symbolFilter->clear();
    symbolFilter->addItems(TSymbolList::categoryNames());
    symbolFilter->setCurrentIndex(0);
    showAll->setChecked(true);
    m_building = false;
    // Called directly because setChecked does not emit clicked, so on_showAll_clicked has not run.
    fillList(-1);
}

QString TVSymInfoWidget::symbolNumbers() const
{
    return joinInfoNumbers(m_numbers);
}

// A non-empty list of numbers replaces the whole table as the source of rows, so the category
// controls are hidden; an empty one brings them back.
void TVSymInfoWidget::setSymbolNumbers(const QString &text)
{
    m_numbers = anyNumbers(text);
    filterOptions->setVisible(m_numbers.isEmpty());
    fillList(-1);
}

void TVSymInfoWidget::on_showAll_clicked()
{
    symbolFilter->setEnabled(false);
    fillList(-1);
}

void TVSymInfoWidget::on_showFiltered_clicked()
{
    symbolFilter->setEnabled(true);
    fillList(symbolFilter->currentIndex());
}

void TVSymInfoWidget::on_symbolFilter_currentIndexChanged(int index)
{
    fillList(index);
}

// A category of -1 stands for all symbols. Other values are compared with the symbol's category,
// so the order of categoryNames has to match that numbering: index 2 adds only symbols whose
// category is 2.
void TVSymInfoWidget::fillList(int category)
{
    if (m_building)
        return;
    // Must be read before the list is cleared, so that the same symbol can be selected again after
    // the refill.
    const int remembered = symbolList->currentValue(-1);
    {
        TUpdatesLock lock(symbolList);
        symbolList->clearItems();
        const TSymbolList &symbols = TSymbolList::instance();
        auto add = [this](const TSymbol *s) {
            symbolList->addValueItem(TDuration::expandDurationTags(s->questionText, m_terminology), s->number, false,
                                     false);
        };
        if (m_numbers.isEmpty()) {
            for (const TSymbol *s : symbols)
                if (category < 0 || s->category == category)
                    add(s);
        } else {
            // Numbers without a symbol are skipped, and a number given twice yields two rows.
            for (int n : m_numbers)
                if (const TSymbol *s = symbols.symbolByNum(n))
                    add(s);
        }
        // Sorting has to precede the search for the remembered row: a row index found earlier
        // could point to another symbol afterwards. It also means that the order of the lesson's
        // numbers is not kept.
        symbolList->sortItems(Qt::AscendingOrder);
        // Cleared before a row is made current, because that change fills the text again through
        // on_symbolList_currentItemChanged; clearing afterwards would wipe the new meaning.
        meaningText->clear();
        symbolList->setCurrentRowVisible(symbolList->rowOfValueOrFirst(remembered));
    }
    if (QListWidgetItem *item = symbolList->currentItem())
        symbolList->scrollToItem(item);
}

void TVSymInfoWidget::on_symbolList_currentItemChanged(QListWidgetItem *current)
{
    if (!current)
        return;
    const TSymbol *s = TSymbolList::instance().symbolByNum(current->data(Qt::UserRole).toInt());
    if (!s) {
        meaningText->clear();
        symbolImage->clear();
        return;
    }
    meaningText->setText(TDuration::expandDurationTags(s->correctAnswerText(), m_terminology));
    const qreal ratio = devicePixelRatioF();
    const QPixmap picture = symbolPicture(*s, ratio);
    symbolImage->setPixmap(picture);
    // The pixmap is measured in device pixels, while the label is laid out in logical ones: a
    // picture 400 pixels wide at ratio 2 asks for a minimum width of 200. A null picture leaves
    // the last minimum in place.
    if (!picture.isNull())
        symbolImage->setMinimumSize(qRound(picture.width() / ratio), qRound(picture.height() / ratio));
}

QPixmap TVSymInfoWidget::symbolPicture(const TSymbol &symbol, qreal ratio)
{
    // Stored pictures are four times their shown size: a 2x screen takes half of them.
    return symbol.pixmap(ratio, ratio);
}

// ---- terms

TVTerInfoWidget::TVTerInfoWidget(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("TVTerInfoWidget"));
    resize(538, 300);
    setTitle(tr("Select a term from the list to see its meaning"));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("hboxLayout"));
    termList = new TListWidget(this);
    termList->setObjectName(QStringLiteral("termList"));
    termList->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    termList->setFixedWidth(200);
    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    auto *column = new QVBoxLayout(widget);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(tr("Meaning"), widget);
    label->setObjectName(QStringLiteral("label"));
    meaningText = new QTextEdit(widget);
    meaningText->setObjectName(QStringLiteral("meaningText"));
    meaningText->setReadOnly(true);
    meaningText->setTabChangesFocus(true);
    meaningText->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    meaningText->setMinimumHeight(100);
    filterOptions = new QWidget(widget);
    filterOptions->setObjectName(QStringLiteral("filterOptions"));
    auto *filters = new QVBoxLayout(filterOptions);
    filters->setSpacing(6);
    filters->setContentsMargins(0, 0, 0, 0);
    showAll = new QRadioButton(tr("Show all terms"), filterOptions);
    showAll->setObjectName(QStringLiteral("showAll"));
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    showFiltered = new QRadioButton(tr("Show only terms relating to"), filterOptions);
    showFiltered->setObjectName(QStringLiteral("showFiltered"));
    termFilter = new TComboBox(filterOptions);
    termFilter->setObjectName(QStringLiteral("termFilter"));
    termFilter->setEnabled(false);
    row->addWidget(showFiltered);
    row->addWidget(termFilter);
    row->addItem(new QSpacerItem(66, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    filters->addWidget(showAll);
    filters->addLayout(row);
    column->addWidget(label);
    column->addWidget(meaningText);
    column->addWidget(filterOptions);
    outer->addWidget(termList);
    outer->addWidget(widget);
    // Needs the object names set above, since the slots find their senders through them.
    // termFilter may signal during the setup below, where m_building keeps fillList from going on.
    QMetaObject::connectSlotsByName(this);

    termFilter->clear();
    termFilter->addItems(TTermList::categoryNames());
    termFilter->setCurrentIndex(0);
    showAll->setChecked(true);
    m_building = false;
    fillList(-1);
}

QString TVTerInfoWidget::termNumbers() const
{
    return joinInfoNumbers(m_numbers);
}

void TVTerInfoWidget::setTermNumbers(const QString &text)
{
    m_numbers = anyNumbers(text);
    filterOptions->setVisible(m_numbers.isEmpty());
    fillList(-1);
}

void TVTerInfoWidget::on_showAll_clicked()
{
    termFilter->setEnabled(false);
    fillList(-1);
}

void TVTerInfoWidget::on_showFiltered_clicked()
{
    termFilter->setEnabled(true);
    fillList(termFilter->currentIndex());
}

void TVTerInfoWidget::on_termFilter_currentIndexChanged(int index)
{
    fillList(index);
}

// Unlike its counterpart for symbols, this method does not sort: rows are added in the order of
// TTermList, or of the lesson's numbers when those are set.
void TVTerInfoWidget::fillList(int category)
{
    if (m_building)
        return;
    const int remembered = termList->currentValue(0);
    {
        TUpdatesLock lock(termList);
        termList->clearItems();
        const TTermList &terms = TTermList::instance();
        if (m_numbers.isEmpty()) {
            const int hidden = hiddenTermLanguage();
            for (int i = 0; i < terms.count(); ++i) {
                const TTerm *t = terms.at(i);
                if (category >= 0 && t->category != category)
                    continue;
                // Terms in the hidden language are left out only when the list is built from the
                // whole table, and only if hidden is above 0. Terms the lesson names by number are
                // added in any case.
                if (hidden > 0 && t->questionLanguage == hidden)
                    continue;
                termList->addValueItem(t->question, t->termNum, false, false);
            }
        } else {
            for (int n : m_numbers)
                if (const TTerm *t = terms.termByNum(n))
                    termList->addValueItem(t->question, t->termNum, false, false);
        }
        meaningText->clear();
        const int row = termList->rowOfValueOrFirst(remembered);
        termList->setCurrentRowVisible(row);
        // For the first row the scroll bar is put back to 0 explicitly, so that the list starts at
        // its very top.
        if (row == 0)
            termList->verticalScrollBar()->setValue(0);
    }
}

void TVTerInfoWidget::on_termList_currentItemChanged(QListWidgetItem *current)
{
    if (!current)
        return;
    const TTerm *t = TTermList::instance().termByNum(current->data(Qt::UserRole).toInt());
    if (t)
        meaningText->setText(correctAnswerText(*t));
    else
        meaningText->clear();
}
