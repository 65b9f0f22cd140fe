/*
 * Checks, reads and removes buttons by their id in a QButtonGroup. An unknown id is tolerated
 * throughout, since button() then returns null.
 */
#include "widgets/buttongroup.h"

#include <QAbstractButton>

TButtonGroup::TButtonGroup(QObject *parent) : QButtonGroup(parent) {}

TButtonGroup::~TButtonGroup() = default;

void TButtonGroup::setChecked(int id, bool checked)
{
    if (QAbstractButton *b = button(id))
        b->setChecked(checked);
}

void TButtonGroup::setCheckedId(int id)
{
    if (QAbstractButton *b = button(id)) {
        b->setChecked(true);
        return;
    }
    uncheckAll();
}

void TButtonGroup::uncheckAll()
{
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for the loop and then restored.
    const bool wasExclusive = exclusive();
    setExclusive(false);
    for (QAbstractButton *b : buttons())
        b->setChecked(false);
    setExclusive(wasExclusive);
}

// In an exclusive group just the last button stays checked.
void TButtonGroup::checkAll()
{
    for (QAbstractButton *b : buttons())
        b->setChecked(true);
}

bool TButtonGroup::isCheckedId(int id, bool defaultValue) const
{
    QAbstractButton *b = button(id);
    return b && b->isEnabled() ? b->isChecked() : defaultValue;
}

QList<int> TButtonGroup::checkedIds() const
{
    QList<int> ids;
    for (QAbstractButton *b : buttons())
        if (b->isEnabled() && b->isChecked())
            ids.append(id(b));
    return ids;
}

void TButtonGroup::removeAllButtons()
{
    const QList<QAbstractButton *> all = buttons();
    for (int i = all.size() - 1; i >= 0; --i)
        removeButton(all.at(i));
}

void TButtonGroup::deleteAllButtons()
{
    const QList<QAbstractButton *> all = buttons();
    for (int i = all.size() - 1; i >= 0; --i) {
        QAbstractButton *b = all.at(i);
        removeButton(b);
        b->hide();
        // Deletion waits for the event loop, so a button may be removed from its own click
        // handler; hiding it makes it vanish at once.
        b->deleteLater();
    }
}
