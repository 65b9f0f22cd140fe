/*
 * Builds a two-tab grid of check boxes with pictures and reports each click by element index. The
 * cell tables decide where a box stands, while m_boxes and m_labels are ordered by element index,
 * so the other methods need not know the layout. A click runs elementClicked, which first settles
 * the rule between elements 7 and 10 and then emits customElementClicked; changes made through
 * setElementChecked skip both. Pictures are loaded when the widget is first shown.
 */
#include "leveleditors/selectrhythmelements.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>

#include "theory/rhythmelements.h"
#include "widgets/widgetutilities.h"

namespace {
struct TCell {
    int index, row, column, span;
};

// Each entry gives element index, row, column and column span. Together with compoundCells the
// table holds each index from 0 to 50 once; an index below RHYTHM_ELEMENT_COUNT without a cell
// would leave a null box for the constructor to dereference.
const TCell simpleCells[] = {
    {0, 0, 0, 1}, {1, 0, 1, 1}, {3, 0, 2, 1}, {4, 0, 3, 1}, {5, 0, 4, 1},
    {6, 1, 0, 1}, {7, 1, 1, 1}, {26, 1, 2, 1}, {27, 1, 3, 1}, {28, 1, 4, 1},
    {29, 2, 0, 1}, {30, 2, 1, 1}, {31, 2, 2, 1}, {32, 2, 3, 1}, {33, 2, 4, 1},
    {2, 3, 0, 1}, {8, 3, 1, 2}, {9, 3, 3, 2}};

const TCell compoundCells[] = {
    {11, 0, 0, 1}, {18, 0, 1, 1}, {10, 0, 2, 1}, {14, 0, 3, 1}, {13, 0, 4, 1}, {17, 0, 5, 1},
    {12, 1, 0, 1}, {20, 1, 1, 1}, {19, 1, 2, 1}, {21, 1, 3, 1}, {24, 1, 4, 1}, {23, 1, 5, 1},
    {15, 2, 0, 1}, {25, 2, 1, 1}, {35, 2, 2, 1}, {22, 2, 3, 1}, {46, 2, 4, 1}, {16, 2, 5, 1},
    {40, 3, 0, 1}, {34, 3, 1, 1}, {39, 3, 2, 1}, {42, 3, 3, 1}, {43, 3, 4, 1}, {41, 3, 5, 1},
    {36, 4, 0, 1}, {45, 4, 1, 1}, {37, 4, 2, 1}, {49, 4, 3, 1}, {38, 4, 4, 1}, {47, 4, 5, 1},
    {48, 5, 3, 1}, {44, 5, 4, 1}, {50, 5, 5, 1}};

const int kTriplet = 7;
const int kThreeQuavers = 10;
} // namespace

// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper stands outside the one above.
static void initElementsResource() { Q_INIT_RESOURCE(elements); }

void initRhythmElementPictures()
{
    static bool done = false;
    if (!done) {
        done = true;
        initElementsResource();
    }
}

TSelectRhythmElements::TSelectRhythmElements(QWidget *parent) : QWidget(parent)
{
    initRhythmElementPictures();
    setObjectName(QStringLiteral("formSelectRhythmElements"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    grid->addWidget(m_tabs, 0, 0);
    auto *simple = new QWidget;
    simple->setObjectName(QStringLiteral("tabSimple"));
    auto *compound = new QWidget;
    compound->setObjectName(QStringLiteral("tabCompound"));
    m_tabs->addTab(simple, QCoreApplication::translate("formSelectRhythmElements", "Elements - Simple Time Signatures"));
    m_tabs->addTab(compound,
                   QCoreApplication::translate("formSelectRhythmElements", "Elements - Compound Time Signatures"));

    for (int i = 0; i < RHYTHM_ELEMENT_COUNT; ++i) {
        m_boxes.append(nullptr);
        m_labels.append(nullptr);
    }
    auto place = [this](QWidget *page, const TCell *cells, int count) {
        auto *pageGrid = new QGridLayout(page);
        for (int c = 0; c < count; ++c) {
            const TCell &cell = cells[c];
            auto *box = new QCheckBox(page);
            box->setObjectName(QStringLiteral("elementCheck%1").arg(cell.index));
            box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            auto *label = new QLabel(page);
            label->setObjectName(QStringLiteral("elementLabel%1").arg(cell.index));
            label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
            auto *pair = new QHBoxLayout;
            pair->addWidget(box);
            pair->addWidget(label);
            pair->addStretch(1);
            pageGrid->addLayout(pair, cell.row, cell.column, 1, cell.span);
            m_boxes[cell.index] = box;
            m_labels[cell.index] = label;
        }
    };
    place(simple, simpleCells, int(sizeof(simpleCells) / sizeof(simpleCells[0])));
    place(compound, compoundCells, int(sizeof(compoundCells) / sizeof(compoundCells[0])));
    for (int i = 0; i < RHYTHM_ELEMENT_COUNT; ++i) {
        connect(m_boxes.at(i), &QCheckBox::clicked, this, &TSelectRhythmElements::elementClicked);
        m_boxes.at(i)->setText(QString());
        m_labels.at(i)->setText(QString());
    }
    m_tabs->setCurrentIndex(0);
}

bool TSelectRhythmElements::isElementChecked(int index) const
{
    return index >= 0 && index < m_boxes.size() && m_boxes.at(index)->isChecked();
}

// setChecked emits no clicked, so neither the triplet rule nor customElementClicked follows; both
// 7 and 10 can be set this way until the next click.
void TSelectRhythmElements::setElementChecked(int index, bool checked)
{
    if (index >= 0 && index < m_boxes.size())
        m_boxes.at(index)->setChecked(checked);
}

int TSelectRhythmElements::countCheckedKind1() const
{
    int n = 0;
    for (int i = 0; i < m_boxes.size(); ++i)
        n += isSimpleTimeElement(i) && m_boxes.at(i)->isChecked() ? 1 : 0;
    return n;
}

// Complement of countCheckedKind1: a checked box is counted by exactly one of the two, as
// isSimpleTimeElement decides, not by its tab.
int TSelectRhythmElements::countCheckedKind0() const
{
    int n = 0;
    for (int i = 0; i < m_boxes.size(); ++i)
        n += !isSimpleTimeElement(i) && m_boxes.at(i)->isChecked() ? 1 : 0;
    return n;
}

void TSelectRhythmElements::elementClicked()
{
    if (!m_ruleOff) {
        QCheckBox *triplet = m_boxes.at(kTriplet);
        QCheckBox *quavers = m_boxes.at(kThreeQuavers);
        const bool tripletOn = triplet->isChecked();
        // The triplet wins when both are checked. Checking 7 unchecks and disables 10; unchecking
        // 7 enables 10 again. The states are worked out afresh on a click on whichever box.
        const bool quaversOn = !tripletOn && quavers->isChecked();
        if (tripletOn)
            quavers->setChecked(false);
        else if (quaversOn)
            triplet->setChecked(false);
        quavers->setEnabled(!tripletOn);
        m_labels.at(kThreeQuavers)->setEnabled(!tripletOn);
        triplet->setEnabled(!quaversOn);
        m_labels.at(kTriplet)->setEnabled(!quaversOn);
    }
    // The element index is read back from the object name the constructor gave the box, so that
    // name must end in the index. A direct call has no sender and emits nothing.
    const QString name = sender() ? sender()->objectName() : QString();
    if (name.size() < 2)
        return;
    // elementCheck26 has a digit before its last character and yields 26; elementCheck7 has a k
    // there and yields 7. Three-digit indices would not fit.
    const int digits = name.at(name.size() - 2).isDigit() ? 2 : 1;
    emit customElementClicked(name.right(digits).toInt());
}

void TSelectRhythmElements::showEvent(QShowEvent *event)
{
    if (!m_picturesLoaded) {
        m_picturesLoaded = true;
        // The pixel ratio depends on the screen the widget is shown on, so it is read at the first
        // show; the pictures chosen then are kept for later shows.
        const QString suffix = devicePixelRatioOf(this) >= 2.0 ? QStringLiteral("@2x") : QString();
        for (int i = 0; i < RHYTHM_ELEMENT_COUNT; ++i) {
            QPixmap picture;
            // a missing picture leaves the label empty
            if (picture.load(rhythmElementPicture(i, suffix)))
                m_labels.at(i)->setPixmap(picture);
        }
    }
    QWidget::showEvent(event);
}
