/*
 * Two widgets pair a list with a detail beside it: a concept with its meaning, and a guitar chord
 * with its diagram. Items carry a number, and the slot for a changed row uses it to find the entry
 * and fill the detail. The concept list is rebuilt whenever its numbers are set, while the guitar
 * list is filled once in the constructor. Fret texts pass through diagramCodes before they reach
 * the diagram.
 */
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
    // Tab moves on to the next widget instead of being taken by the text field.
    meaningText->setTabChangesFocus(true);
    column->addWidget(label);
    column->addWidget(meaningText);
    row->addWidget(conceptList);
    row->addWidget(widget);
    // Needs the object names set above and comes before the filling, so that the first selected
    // row already reaches the slot.
    QMetaObject::connectSlotsByName(this);
    fillList();
}

QString TVConInfoWidget::conceptNumbers() const
{
    return intListToString(m_numbers);
}

// The numbers are not checked against the concepts here. fillList skips those without a concept,
// so a list of unknown numbers only gives an empty list, not all concepts.
void TVConInfoWidget::setConceptNumbers(const QString &text)
{
    m_numbers = parseIntVector(text);
    fillList();
}

void TVConInfoWidget::fillList()
{
    // Read before the items are cleared, so that the same concept can be selected again after the
    // refill.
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
    // Cleared before the row is chosen, because the slot writes the new meaning when the current
    // item changes.
    meaningText->clear();
    // Sorted by text, so the order of the numbers does not decide the order shown. It has to come
    // before the row is looked up, since sorting moves the rows.
    conceptList->sortItems(Qt::AscendingOrder);
    conceptList->setCurrentRowVisible(conceptList->rowOfTextOrFirst(remembered));
}

void TVConInfoWidget::on_conceptList_currentItemChanged(QListWidgetItem *current)
{
    // The current item is null when the list is emptied.
    if (!current)
        return;
    const TConcept *c = TConceptList::instance().conceptByNum(current->data(Qt::UserRole).toInt());
    if (!c) {
        meaningText->clear();
        return;
    }
    const TProgramSettings *settings = programSettings();
    // The rhythm terms of the answer follow the program settings, while the list uses
    // m_terminology. Without settings, or with a negative value, 0 is used.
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
    // Connected before the list is filled, so that selecting row 0 below can draw the first
    // diagram.
    QMetaObject::connectSlotsByName(this);
    symbolList->clearItems();
    for (const TGuitarSymbol *s : TGuitarSymbolList::instance())
        symbolList->addValueItem(s->barre ? s->chord + tr(" (Barre)") : s->chord, s->number, false, false);
    symbolList->setCurrentRowVisible(0);
}

// Reads six texts as frets, finds the fret the shape starts on and writes a code for each string.
// For 5,5,6,7,7,5 the lowest fret is 5 and the highest 7, so the shape starts on 5 and becomes
// P1,P1,P2,P3,P3,P1; the barre step then turns it into "","",P2,P3,P3,B11.
QStringList TVGuiSymInfoWidget::diagramCodes(const QStringList &frets, int *firstFret)
{
    if (firstFret)
        *firstFret = 1;
    QList<int> fret; // -1 not played, 0 open
    // A missing entry reads as an empty text, which is neither a number nor "x", so a list shorter
    // than six is returned as it came, with *firstFret at 1.
    for (int i = 0; i < 6; ++i) {
        const QString t = frets.value(i).trimmed();
        bool ok = false;
        const int n = t.toInt(&ok);
        if (ok && n >= 0)
            fret.append(n);
        else if (t.compare(QLatin1String("x"), Qt::CaseInsensitive) == 0)
            fret.append(-1);
        else
            return frets; // already codes, or nothing to convert
    }
    // Open and unplayed strings do not count, so 0 can stand for "no fret seen yet".
    int low = 0, high = 0;
    for (int f : fret)
        if (f > 0) {
            low = low == 0 ? f : qMin(low, f);
            high = qMax(high, f);
        }
    // A shape that ends on fret 4 or below stays where it is: 1,1,2,3,3,1 keeps base 1 and gets no
    // barre.
    const int base = high > 4 ? low : 1;
    if (firstFret)
        *firstFret = base;
    QStringList codes;
    for (int f : fret)
        codes.append(f < 0 ? QStringLiteral("U") : f == 0 ? QStringLiteral("O") : QStringLiteral("P%1").arg(f - base + 1));
    // a shape moved up is held by a barre over the strings at its first fret
    if (base > 1) {
        // Going from index 5 down, the first match sets from and the last one sets to; in the
        // example above from is 5 and to is 0.
        int from = -1, to = -1; // from: lowest string (highest index) at the first fret
        for (int i = 5; i >= 0; --i)
            if (fret.at(i) == base) {
                if (from < 0)
                    from = i;
                to = i;
            }
        // One string alone at the first fret keeps its P1; a barre needs two.
        if (from >= 0 && to != from && (from - to + 1) <= 6) {
            for (int i = to; i < from; ++i)
                if (fret.at(i) == base)
                    codes[i] = QString();
            // The barre stands at the lowest string it covers and names the highest by its number
            // counted from 1; the other strings at that fret were blanked above.
            codes[from] = QStringLiteral("B1%1").arg(to + 1);
        }
    }
    return codes;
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
            int firstFret = 1;
            // The codes have to be made before the label is set, because this call also writes
            // firstFret.
            symbol->setStrings(diagramCodes(strings, &firstFret));
            label->setText(firstFret > 1 ? tr("Symbol (from fret %1)").arg(firstFret) : tr("Symbol"));
            return;
        }
    }
    symbol->clear();
}
