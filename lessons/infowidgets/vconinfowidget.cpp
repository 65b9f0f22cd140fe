#include "lessons/infowidgets/vconinfowidget.h"

#include "core/utilities.h"
#include "settings/programsettings.h"
#include "theory/concepts.h"
#include "theory/duration.h"
#include "theory/guitarsymbols.h"
#include "widgets/instruments/guitarwidget.h"
#include "widgets/listwidget.h"
#include "widgets/widgetutilities.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

TVConInfoWidget::TVConInfoWidget(int terminology, QWidget *parent)
    : QGroupBox(parent), m_terminology(terminology)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TVConInfoWidget"));
    resize(484, 248);
    setTitle(tr("Select a concept from the list to see its meaning"));
    auto *row = new QHBoxLayout(this);
    conceptList = new TListWidget(this);
    conceptList->setObjectName(QStringLiteral("conceptList"));
    conceptList->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    conceptList->setFixedWidth(200);
    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    auto *column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(tr("Meaning"), widget);
    label->setObjectName(QStringLiteral("label"));
    meaningText = new QTextEdit(widget);
    meaningText->setObjectName(QStringLiteral("meaningText"));
    meaningText->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    meaningText->setMinimumHeight(100);
    meaningText->setReadOnly(true);
    meaningText->setTabChangesFocus(true);
    column->addWidget(label);
    column->addWidget(meaningText);
    row->addWidget(conceptList);
    row->addWidget(widget);
    QMetaObject::connectSlotsByName(this);
    fillList();
}

QString TVConInfoWidget::conceptNumbers() const
{
    return intListToString(m_numbers);
}

void TVConInfoWidget::setConceptNumbers(const QString &text)
{
    m_numbers = parseIntVector(text);
    fillList();
}

void TVConInfoWidget::fillList()
{
    const QString remembered = conceptList->currentText();
    TUpdatesLock lock(conceptList);
    conceptList->clearItems();
    const TConceptList &concepts = TConceptList::instance();
    auto add = [this](const TConcept *c) {
        conceptList->addValueItem(TDuration::expandDurationTags(c->question, m_terminology), c->conceptNum, false,
                                  false);
    };
    if (m_numbers.isEmpty()) {
        for (int i = 0; i < concepts.count(); ++i)
            add(concepts.at(i));
    } else {
        for (int n : m_numbers)
            if (const TConcept *c = concepts.conceptByNum(n))
                add(c);
    }
    meaningText->clear();
    conceptList->sortItems(Qt::AscendingOrder);
    conceptList->setCurrentRowVisible(conceptList->rowOfTextOrFirst(remembered));
}

void TVConInfoWidget::on_conceptList_currentItemChanged(QListWidgetItem *current)
{
    if (!current)
        return;
    const TConcept *c = TConceptList::instance().conceptByNum(current->data(Qt::UserRole).toInt());
    if (!c) {
        meaningText->clear();
        return;
    }
    const TProgramSettings *settings = programSettings();
    meaningText->setText(TDuration::expandDurationTags(correctAnswerText(*c), settings ? qMax(0, settings->LANG_RHYTHM) : 0));
}

// ---- guitar symbols

TVGuiSymInfoWidget::TVGuiSymInfoWidget(QWidget *parent) : QGroupBox(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TVGuiSymInfoWidget"));
    resize(438, 356);
    setTitle(tr("Select a chord from the list to display its symbol"));
    auto *grid = new QGridLayout(this);
    symbolList = new TListWidget(this);
    symbolList->setObjectName(QStringLiteral("symbolList"));
    symbolList->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    label = new QLabel(tr("Symbol"), this);
    label->setObjectName(QStringLiteral("label"));
    symbol = new TGuitarTab(this);
    symbol->setObjectName(QStringLiteral("symbol"));
    symbol->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
    grid->addWidget(symbolList, 0, 0, 3, 1);
    grid->addWidget(label, 0, 1);
    grid->addWidget(symbol, 1, 1);
    QMetaObject::connectSlotsByName(this);
    symbolList->clearItems();
    for (const TGuitarSymbol *s : TGuitarSymbolList::instance())
        symbolList->addValueItem(s->barre ? s->chord + tr(" (Barre)") : s->chord, s->number, false, false);
    symbolList->setCurrentRowVisible(0);
}

void TVGuiSymInfoWidget::on_symbolList_currentItemChanged(QListWidgetItem *current)
{
    if (!current)
        return;
    const int number = current->data(Qt::UserRole).toInt();
    for (const TGuitarSymbol *s : TGuitarSymbolList::instance()) {
        if (s->number == number) {
            QStringList strings;
            for (const QString &text : s->strings)
                strings.append(text);
            symbol->setStrings(strings);
            return;
        }
    }
    symbol->clear();
}
