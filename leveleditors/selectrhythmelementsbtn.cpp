/*
 * Builds one picture button per rhythm element on two stacked pages and passes clicks on as the
 * element index. The buttons of both pages sit in one button group under their element index, so
 * the methods address a button without knowing its page or cell. The constructor depends on order:
 * the pages create the buttons, the group takes them in, and then each gets its icon and becomes
 * checkable if its picture exists.
 */
#include "leveleditors/selectrhythmelementsbtn.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

#include "leveleditors/selectrhythmelements.h"
#include "theory/rhythmelements.h"
#include "widgets/widgetutilities.h"

namespace {
struct TCell {
    int index, row, column, span;
};

// Rest variants stand below the element they vary.
const TCell simpleCells[] = {
    {0, 0, 0, 1}, {1, 0, 1, 1}, {6, 0, 2, 1}, {2, 0, 3, 1}, {4, 0, 4, 1}, {5, 0, 5, 1},
    {26, 1, 0, 1}, {27, 1, 1, 1}, {31, 1, 2, 1}, {29, 1, 3, 1}, {32, 1, 4, 1}, {28, 1, 5, 1},
    {7, 2, 0, 1}, {3, 2, 1, 1}, {8, 2, 2, 2}, {9, 2, 4, 2},
    {33, 3, 0, 1}, {30, 3, 1, 1}};

// Rows 2 and 5 and columns 2 and 6 hold no buttons; the constructor puts fixed spacers there to
// set groups of elements apart. An element left out of both tables would leave a null button.
const TCell compoundCells[] = {
    {10, 0, 0, 1}, {14, 0, 3, 1}, {13, 0, 4, 1}, {15, 0, 5, 1}, {23, 0, 7, 1}, {16, 0, 8, 1}, {22, 0, 9, 1},
    {40, 1, 0, 1}, {42, 1, 3, 1}, {43, 1, 4, 1}, {46, 1, 5, 1}, {41, 1, 7, 1}, {48, 1, 8, 1}, {49, 1, 9, 1},
    {11, 3, 0, 1}, {12, 3, 4, 1}, {19, 3, 5, 1}, {24, 3, 8, 1}, {25, 3, 9, 1},
    {34, 4, 0, 1}, {37, 4, 3, 1}, {36, 4, 4, 1}, {38, 4, 8, 1},
    {18, 6, 0, 1}, {21, 6, 3, 1}, {20, 6, 4, 1}, {17, 6, 9, 1},
    {39, 7, 0, 1}, {44, 7, 3, 1}, {35, 7, 5, 1}, {45, 7, 7, 1}, {50, 7, 8, 1}, {47, 7, 9, 1}};
} // namespace

TSelectRhythmElementsBtn::TSelectRhythmElementsBtn(QWidget *parent) : QWidget(parent)
{
    initRhythmElementPictures();
    setObjectName(QStringLiteral("formSelectRhythmElementsBtn"));
    // The two ids must match the group names passed to makePage, or the boxes would keep their
    // borders.
    setStyleSheet(QStringLiteral("#elementsSimple, #elementsCompound { border: none; padding-top: 0px; }\n"
                                 "QPushButton { margin: 2px; max-height: 45px; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_pages);
    QList<QPushButton *> buttons;
    for (int i = 0; i < RHYTHM_ELEMENT_COUNT; ++i)
        buttons.append(nullptr);
    auto makePage = [&](const char *pageName, const char *groupName, const TCell *cells, int count) {
        auto *page = new QWidget;
        page->setObjectName(QLatin1String(pageName));
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        auto *group = new QGroupBox(page);
        group->setObjectName(QLatin1String(groupName));
        pageLayout->addWidget(group);
        auto *grid = new QGridLayout(group);
        for (int c = 0; c < count; ++c) {
            auto *button = new QPushButton(group);
            button->setObjectName(QStringLiteral("elementButton%1").arg(cells[c].index));
            button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
            button->setFocusPolicy(Qt::NoFocus);
            button->setProperty("style", QStringLiteral("btnBlank"));
            grid->addWidget(button, cells[c].row, cells[c].column, 1, cells[c].span);
            buttons[cells[c].index] = button;
        }
        m_pages->addWidget(page);
        return grid;
    };
    makePage("pageSimple", "elementsSimple", simpleCells, int(sizeof(simpleCells) / sizeof(simpleCells[0])));
    QGridLayout *compound =
        makePage("pageCompound", "elementsCompound", compoundCells, int(sizeof(compoundCells) / sizeof(compoundCells[0])));
    compound->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 3);
    compound->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 5, 3);
    compound->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 3, 2);
    compound->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 4, 6);
    m_pages->setCurrentIndex(0);

    // The group id is the element index; buttonClicked(int) can therefore be joined to
    // elementClicked directly, and button(index) finds the button.
    for (int i = 0; i < RHYTHM_ELEMENT_COUNT; ++i)
        m_group.addButton(buttons.at(i), i);
    connect(&m_group, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TSelectRhythmElementsBtn::elementClicked);
    const qreal ratio = qApp->devicePixelRatio();
    for (int i = 0; i < RHYTHM_ELEMENT_COUNT; ++i) {
        QAbstractButton *button = m_group.button(i);
        button->setText(QString());
        const QIcon icon(rhythmElementPicture(i));
        // a missing picture leaves the button without icon and not checkable
        if (icon.isNull() || icon.availableSizes().isEmpty())
            continue;
        // actualSize gives the picture's own size, at most 100 by 100, so small pictures are not
        // enlarged before the scaling by ratio.
        button->setIconSize(scaledSize(icon.actualSize(QSize(100, 100)), ratio));
        button->setIcon(icon);
        button->setCheckable(true);
        button->setChecked(false);
        button->setFocusPolicy(Qt::NoFocus);
        // Style sheet rules that test properties are matched when a button is polished, so it is
        // polished again after becoming checkable.
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

// Null for an index that has no button.
QPushButton *TSelectRhythmElementsBtn::elementButton(int index) const
{
    return qobject_cast<QPushButton *>(m_group.button(index));
}

// Only the shown page changes; checks on the hidden page stay.
void TSelectRhythmElementsBtn::setSimpleTime(bool simple)
{
    m_pages->setCurrentIndex(simple ? 0 : 1);
}

void TSelectRhythmElementsBtn::setElementEnabled(int index, bool enabled)
{
    if (QAbstractButton *b = m_group.button(index))
        b->setEnabled(enabled);
}

// Has no effect on a button whose picture was missing, since setChecked ignores a button that is
// not checkable.
void TSelectRhythmElementsBtn::setCheckedElement(int index)
{
    if (QAbstractButton *b = m_group.button(index))
        b->setChecked(true);
}

// Goes through the group, which holds the buttons of both pages, not just the shown one.
void TSelectRhythmElementsBtn::uncheckAll()
{
    m_group.uncheckAll();
}
