/*
 * Shows three independent check boxes for the playing directions and lets the owner read, set and
 * hide them by direction number. The boxes sit in an array indexed by that number, and
 * directionBox() does the range check on which isChecked() and setChecked() rely. Texts are set in
 * retranslateUi(), which runs from the constructor and again on a language change.
 */
#include "leveleditors/selectdirections.h"
#include "leveleditors/selectortitle.h"

#include <QCheckBox>
#include <QEvent>
#include <QVBoxLayout>

TSelectDirections::TSelectDirections(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("selectDirections"));
    resize(181, 101);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("vboxLayout"));
    // The names stand in the order of the Direction enum, since the loop index becomes the index
    // into m_boxes.
    const char *const names[3] = {"dirUp", "dirDown", "dirUpDown"};
    for (int i = 0; i < 3; ++i) {
        auto *box = new QCheckBox(this);
        box->setObjectName(QLatin1String(names[i]));
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        layout->addWidget(box);
        m_boxes[i] = box;
    }
    m_boxes[dirUp]->setChecked(true);
    retranslateUi();
}

void TSelectDirections::retranslateUi()
{
    setSelectorTitle(this, m_ownTitle, QCoreApplication::translate("selectDirections", "Direction"));
    m_boxes[dirUp]->setText(QCoreApplication::translate("selectDirections", "Ascending"));
    m_boxes[dirDown]->setText(QCoreApplication::translate("selectDirections", "Descending"));
    m_boxes[dirUpDown]->setText(QCoreApplication::translate("selectDirections", "Ascending, then descending"));
}

void TSelectDirections::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QGroupBox::changeEvent(event);
}

bool TSelectDirections::showUpDown() const
{
    // isHidden() tells whether this box itself was hidden, so the answer holds even while the
    // parent is not on screen yet.
    return !m_boxes[dirUpDown]->isHidden();
}

void TSelectDirections::setShowUpDown(bool show)
{
    m_boxes[dirUpDown]->setHidden(!show);
    if (sizePolicy().horizontalPolicy() != QSizePolicy::Fixed
        && sizePolicy().verticalPolicy() != QSizePolicy::Fixed)
        adjustSize();
}

QCheckBox *TSelectDirections::directionBox(int direction) const
{
    // Numbers outside 0 to 2 give nullptr: isChecked(3) is false and setChecked(3, true) does
    // nothing.
    return direction >= 0 && direction < 3 ? m_boxes[direction] : nullptr;
}

bool TSelectDirections::isChecked(int direction) const
{
    QCheckBox *box = directionBox(direction);
    return box && box->isChecked();
}

void TSelectDirections::setChecked(int direction, bool on)
{
    if (QCheckBox *box = directionBox(direction))
        box->setChecked(on);
}
