/*
 * Each row carries an int under Qt::UserRole, and the lookups here translate between that value
 * and the row index. Lookups go through findData and stop at the first match, while a missing
 * value gives either no selection or the first row, depending on the method. Refilling reuses
 * existing rows and keeps signals blocked, so callers learn the new row from the return value.
 */
#include "widgets/combobox.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "core/utilities.h"
#include "widgets/widgetutilities.h"

TComboBox::TComboBox(QWidget *parent) : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TComboBox::currentIndexChangedInt);
}

void TComboBox::wheelEvent(QWheelEvent *event)
{
    // Accepting the event without calling the base class keeps the wheel from changing the row and
    // from scrolling the parent.
    event->accept();
}

int TComboBox::currentValue(int defaultValue) const
{
    const int i = currentIndex();
    return i < 0 ? defaultValue : itemData(i, Qt::UserRole).toInt();
}

int TComboBox::valueAt(int index, int defaultValue) const
{
    if (index < 0)
        return defaultValue;
    return itemData(index, Qt::UserRole).toInt();
}

bool TComboBox::firstValueIs(int value) const
{
    return itemData(0, Qt::UserRole).toInt() == value;
}

int TComboBox::indexOfValueOrFirst(int value) const
{
    const int i = findData(QVariant(value), Qt::UserRole, Qt::MatchExactly);
    if (i >= 0)
        return i;
    return count() > 0 ? 0 : -1;
}

void TComboBox::setCurrentValue(int value)
{
    // An unknown value makes findData return -1, which clears the selection.
    setCurrentIndex(findData(QVariant(value), Qt::UserRole, Qt::MatchExactly));
}

int TComboBox::setCurrentValueOrFirst(int value)
{
    const int i = indexOfValueOrFirst(value);
    setCurrentIndex(i);
    return i;
}

void TComboBox::setValueAt(int index, int value)
{
    if (index >= 0 && index < count())
        setItemData(index, value, Qt::UserRole);
}

void TComboBox::replaceValueName(int value, const QString &text)
{
    const int i = findData(QVariant(value), Qt::UserRole, Qt::MatchExactly);
    if (i >= 0)
        setItemText(i, text);
}

void TComboBox::setNoneItem(bool on, int value)
{
    // A row without data also converts to 0, so the validity test keeps it from passing for a none
    // item whose value is 0.
    const bool present = count() > 0 && itemData(0, Qt::UserRole).toInt() == value
                         && itemData(0, Qt::UserRole).isValid();
    if (on) {
        if (!present)
            insertItem(0, QIcon(), QString(), value);
        setCurrentIndex(0);
    } else if (present) {
        removeItem(0);
    }
}

int TComboBox::setList(const TValueNameList &list, int value, int defaultValue)
{
    // A value at or below the default means "keep the current choice". It has to be read before
    // the rows are overwritten: with value -1, default -1 and current value 7, the row holding 7
    // in the new list is selected.
    if (value <= defaultValue)
        value = currentValue(defaultValue);
    const QSignalBlocker blocker(this);
    TUpdatesLock lock(this);
    if (view() && view()->selectionModel())
        view()->selectionModel()->reset();
    int selected = list.isEmpty() ? -1 : 0;
    for (int i = 0; i < list.size(); ++i) {
        const TValueName &vn = list.at(i);
        if (i < count()) {
            setItemText(i, vn.name);
            setItemData(i, vn.value, Qt::UserRole);
        } else {
            addItem(QIcon(), vn.name, vn.value);
        }
        // The loop runs on after a match, so the last of several equal values wins; without a
        // match the first row stays selected.
        if (vn.value == value)
            selected = i;
    }
    // Surplus rows go from the end, so the remaining indexes stay valid.
    for (int i = count() - 1; i >= list.size(); --i)
        removeItem(i);
    setCurrentIndex(selected);
    return selected;
}

int TComboBox::setStringList(const QStringList &list, int value, int defaultValue)
{
    TValueNameList values;
    for (int i = 0; i < list.size(); ++i)
        values.append(TValueName(i, list.at(i)));
    // Values are row numbers here, so the value argument is an index into the list.
    return setList(values, value, defaultValue);
}
