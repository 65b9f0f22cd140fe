#include "widgets/buttongroup.h"

#include <QAbstractButton>

TButtonGroup::TButtonGroup(QObject *parent) : QButtonGroup(parent) {}

void TButtonGroup::setCheckedId(int id)
{
    if (QAbstractButton *b = button(id)) {
        b->setChecked(true);
        return;
    }
    const bool exclusive = this->exclusive();
    setExclusive(false);
    for (QAbstractButton *b : buttons())
        b->setChecked(false);
    setExclusive(exclusive);
}
