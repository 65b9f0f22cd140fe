/*
 * Builds and queries lists of numbered texts for combo boxes, list widgets and menus. Two fillers
 * run a range of numbers through a text pattern, a sort orders items by their text in the locale,
 * and lookups lead from a text to its index or number. The fillers clear the list first, so
 * nothing from an earlier fill survives.
 */
#include "theory/intlist.h"

#include "core/localetext.h"

#include <QAction>
#include <algorithm>

void fillNumberedItems(TIntTextList &list, int start, int end, const QString &pattern)
{
    list.clear();
    // A reversed range gives an empty list and keeps the size passed to reserve above zero.
    if (end < start)
        return;
    list.reserve(end - start + 1);
    for (int i = start; i <= end; ++i)
        list.append(TIntText(i, pattern.arg(i)));
}

void fillTempoItems(TIntTextList &list, int start, int end, const QString &pattern)
{
    list.clear();
    if (end < start)
        return;
    list.reserve(end - start + 1);
    // Counts down, so 60 to 62 gives 62, 61, 60.
    for (int i = end; i >= start; --i)
        list.append(TIntText(i, pattern.arg(i)));
}

void sortItemsByText(TIntTextList &list)
{
    std::stable_sort(list.begin(), list.end(), [](const TIntText &a, const TIntText &b) {
        const int c = TLocaleText::compare(a.text, b.text);
        if (c != 0)
            return c < 0;
        // Equal texts fall back to the number, so the result does not depend on the earlier order.
        return a.value < b.value;
    });
}

int indexOfItemText(const TIntTextList &list, const QString &text)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).text.compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int numberOfItemText(const TIntTextList &list, const QString &text, int defaultNumber)
{
    const int i = indexOfItemText(list, text);
    return i < 0 ? defaultNumber : list.at(i).value;
}

void setItemText(TIntTextList &list, int number, const QString &text)
{
    for (TIntText &item : list) {
        if (item.value == number) {
            item.text = text;
            return;
        }
    }
}

QString actionTextOfItem(const QString &text)
{
    QString t = text;
    // Qt reads a single ampersand in an action text as a mnemonic mark.
    t.replace(QLatin1Char('&'), QLatin1String("&&"));
    return t;
}

QList<QAction *> createItemActions(const TIntTextList &list, QObject *parent)
{
    QList<QAction *> actions;
    for (const TIntText &item : list) {
        QAction *action = new QAction(actionTextOfItem(item.text), parent);
        // The number travels with the action, so a handler need not search by the altered text.
        action->setData(item.value);
        actions.append(action);
    }
    return actions;
}
