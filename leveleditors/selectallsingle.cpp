/*
 * A group box offers three exclusive radio choices, where the first stands alone and the other two
 * each come with a combo box and a list for picking a value. One flag, m_useListBoxes, decides
 * which of the two kinds is shown. The radio ids 0 to 2 double as indexes into m_combos and
 * m_lists, so the order in which the constructor fills these has to match. User clicks and
 * setCheckedRadio both end in radioButton_clicked, which enables the controls of the checked
 * choice and reports its id.
 */
#include "leveleditors/selectallsingle.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QRadioButton>

#include "widgets/combobox.h"
#include "widgets/tablewidget.h"

namespace {
// Spacing is made of real widgets because setUseListBoxes has to hide it; the layout gives a
// hidden widget no room.
QWidget *spacerWidget(QWidget *parent, const char *name, int width, int height)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setFixedSize(width, height);
    return w;
}

// Makes a table look like a plain list: one read-only column without headers or grid, stretched to
// the full width.
TTableWidget *optionList(QWidget *parent, const char *name)
{
    auto *t = new TTableWidget(parent);
    t->setObjectName(QLatin1String(name));
    t->setColumnCount(1);
    t->setFrameShape(QFrame::NoFrame);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setShowGrid(false);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    t->setPreferredSize(QSize(20, 20));
    return t;
}
} // namespace

// The button group gets no parent, so the destructor deletes it; the widgets belong to the group
// box.
TSelectAllSingle::TSelectAllSingle(QWidget *parent) : QGroupBox(parent), m_group(new QButtonGroup)
{
    setObjectName(QStringLiteral("formSelectAllSingle"));
    const QString placeholder = QCoreApplication::translate("formSelectAllSingle", "SET THIS");
    setTitle(placeholder);
    m_layout = new QGridLayout(this);
    m_layout->setObjectName(QStringLiteral("outerLayout"));
    auto *radio0 = new QRadioButton(placeholder, this);
    radio0->setObjectName(QStringLiteral("radioButton0"));
    auto *radio1 = new QRadioButton(placeholder, this);
    radio1->setObjectName(QStringLiteral("radioButton1"));
    auto *radio2 = new QRadioButton(placeholder, this);
    radio2->setObjectName(QStringLiteral("radioButton2"));
    m_verticalSpacer1 = spacerWidget(this, "verticalSpacer1", 1, 4);
    m_verticalSpacer2 = spacerWidget(this, "verticalSpacer2", 1, 4);
    m_spacerCombo1 = spacerWidget(this, "horizontalSpacerCombo1", 16, 1);
    m_spacerList1 = spacerWidget(this, "horizontalSpacerList1", 16, 1);
    auto *combo1 = new TComboBox(this);
    combo1->setObjectName(QStringLiteral("comboBox1"));
    combo1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto *combo2 = new TComboBox(this);
    combo2->setObjectName(QStringLiteral("comboBox2"));
    combo2->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    TTableWidget *list1 = optionList(this, "listWidget1");
    TTableWidget *list2 = optionList(this, "listWidget2");
    list2->setProperty("isWrapping", true);

    m_layout->addWidget(radio0, 0, 0, 1, 2);
    m_layout->addWidget(m_verticalSpacer1, 1, 1);
    m_layout->addWidget(radio1, 2, 0, 1, 2);
    // This spacer gives column 0 its 16 pixels, which also indents the second choice's combo box
    // in row 7. In list mode m_spacerList1 does the same for both lists.
    m_layout->addWidget(m_spacerCombo1, 3, 0);
    m_layout->addWidget(combo1, 3, 1);
    m_layout->addWidget(m_spacerList1, 4, 0);
    m_layout->addWidget(list1, 4, 1);
    m_layout->addWidget(m_verticalSpacer2, 5, 1);
    m_layout->addWidget(radio2, 6, 0, 1, 2);
    m_layout->addWidget(combo2, 7, 1);
    m_layout->addWidget(list2, 8, 1);
    // Takes up spare height below the controls so that they stay together at the top.
    m_layout->addItem(new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding), 9, 0, 1, 2);
    m_layout->setColumnStretch(1, 1);

    // Index 0 is null because the first radio has no controls; code using these lists must start
    // at 1.
    m_combos << nullptr << combo1 << combo2;
    m_lists << nullptr << list1 << list2;
    m_group->addButton(radio0, 0);
    m_group->addButton(radio1, 1);
    m_group->addButton(radio2, 2);
    if (!m_group->checkedButton())
        radio0->setChecked(true);
    setUseListBoxes(false);
    radioButton_clicked();
    // Just user clicks arrive this way, as setChecked does not emit buttonClicked.
    connect(m_group, QOverload<int>::of(&QButtonGroup::buttonClicked), this, &TSelectAllSingle::radioButton_clicked);
}

TSelectAllSingle::~TSelectAllSingle()
{
    delete m_group;
}

QRadioButton *TSelectAllSingle::radioButton(int id) const
{
    return qobject_cast<QRadioButton *>(m_group->button(id));
}

QString TSelectAllSingle::titleRadio0() const { return radioButton(0)->text(); }
void TSelectAllSingle::setTitleRadio0(const QString &text) { radioButton(0)->setText(text); }
QString TSelectAllSingle::titleRadio1() const { return radioButton(1)->text(); }
void TSelectAllSingle::setTitleRadio1(const QString &text) { radioButton(1)->setText(text); }
QString TSelectAllSingle::titleRadio2() const { return radioButton(2)->text(); }
void TSelectAllSingle::setTitleRadio2(const QString &text) { radioButton(2)->setText(text); }

bool TSelectAllSingle::radio2Visible() const
{
    // Tests the button's own hidden flag, since isVisible() would also be false while the group
    // box is not yet on screen.
    return !radioButton(2)->isHidden();
}

void TSelectAllSingle::setRadio2Visible(bool visible)
{
    radioButton(2)->setHidden(!visible);
    // The second choice's controls follow its radio button, so their visibility is worked out
    // again.
    setUseListBoxes(m_useListBoxes);
}

// Shows one kind of control and hides the other, along with the matching spacers. The second
// choice's controls also need radio 2 to be shown.
void TSelectAllSingle::setUseListBoxes(bool on)
{
    m_useListBoxes = on;
    const bool radio2 = radio2Visible();
    m_combos.at(1)->setHidden(on);
    m_spacerCombo1->setHidden(on);
    m_verticalSpacer1->setHidden(on);
    m_combos.at(2)->setHidden(on || !radio2);
    m_verticalSpacer2->setHidden(on || !radio2);
    m_lists.at(1)->setHidden(!on);
    m_spacerList1->setHidden(!on);
    m_lists.at(2)->setHidden(!on || !radio2);
}

int TSelectAllSingle::checkedRadio() const
{
    return m_group->checkedId();
}

void TSelectAllSingle::setCheckedRadio(int id)
{
    // An unknown id changes nothing and emits no signal.
    if (QAbstractButton *b = m_group->button(id)) {
        b->setChecked(true);
        // Called directly because setChecked does not trigger the click connection; radioClicked
        // is emitted even if the id was already checked.
        radioButton_clicked();
    }
}

int TSelectAllSingle::currentValue() const
{
    const int id = checkedRadio();
    // Covers the first radio as well as -1, which checkedId() gives when nothing is checked.
    if (id <= 0 || id > 2)
        return 0;
    if (m_useListBoxes)
        return m_lists.at(id)->currentRowValue(0);
    // An empty or unselected combo box has index -1 and yields 0, the same answer as the first
    // radio.
    return m_combos.at(id)->currentIndex() < 0 ? 0 : m_combos.at(id)->currentValue(0);
}

void TSelectAllSingle::radioButton_clicked()
{
    const bool one = radioButton(1)->isChecked();
    const bool two = radioButton(2)->isChecked();
    // Combo box and list are switched together, hidden or not, so a later change of m_useListBoxes
    // needs no new enabling.
    m_combos.at(1)->setEnabled(one);
    m_lists.at(1)->setEnabled(one);
    m_combos.at(2)->setEnabled(two);
    m_lists.at(2)->setEnabled(two);
    emit radioClicked(checkedRadio());
}
