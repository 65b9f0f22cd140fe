/*
 * Pairs a number with a text and offers templates that find, fetch or remove a list record by its
 * leading number. The templates serve lists of values and lists of pointers alike, because small
 * overloads decide how to read the number, take an address and free a record. A record type takes
 * part by offering recordNum(); TIntText has overloads of its own instead.
 */
#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class QAction;

// A numbered text: the item of combo boxes, list widgets and menus.
class TIntText
{
    Q_GADGET
    Q_PROPERTY(int value MEMBER value)
    Q_PROPERTY(QString text MEMBER text)
public:
    TIntText() = default;
    TIntText(int value, const QString &text) : value(value), text(text) {}

    int value = 0;
    QString text;

    bool operator==(const TIntText &o) const { return value == o.value && text == o.text; }
};
Q_DECLARE_METATYPE(TIntText)

typedef QList<TIntText> TIntTextList;

void fillNumberedItems(TIntTextList &list, int start, int end, const QString &pattern);
void fillTempoItems(TIntTextList &list, int start, int end, const QString &pattern);
void sortItemsByText(TIntTextList &list);
int indexOfItemText(const TIntTextList &list, const QString &text);
int numberOfItemText(const TIntTextList &list, const QString &text, int defaultNumber);
void setItemText(TIntTextList &list, int number, const QString &text);
// Action texts with every "&" doubled, data the item's number.
QList<QAction *> createItemActions(const TIntTextList &list, QObject *parent);
QString actionTextOfItem(const QString &text);

namespace theory_detail {
// Records name their leading number through recordNum(), as TDataRecordList expects.
template <typename T> int firstFieldOf(const T &item) { return item.recordNum(); }
// A null entry counts as number 0, so a search for 0 can stop at one.
template <typename T> int firstFieldOf(T *const &item) { return item ? firstFieldOf(*item) : 0; }
inline int firstFieldOf(const TIntText &item) { return item.value; }
inline int firstFieldOf(TIntText *const &item) { return item ? item->value : 0; }
template <typename T> T *pointerOf(T &item) { return &item; }
// This more specialised overload wins for pointer lists and returns the stored pointer, not the
// address of the list slot.
template <typename T> T *pointerOf(T *&item) { return item; }
template <typename T> void destroy(T &) {}
template <typename T> void destroy(T *&item) { delete item; item = nullptr; }
} // namespace theory_detail

// Lookups by the leading int32 field of the records of a list (values or pointers).
template <typename List>
int indexOfRecordByFirstField(const List &list, int number)
{
    for (int i = 0; i < list.size(); ++i)
        if (theory_detail::firstFieldOf(list.at(i)) == number)
            return i;
    return -1;
}

// Returns nullptr without a match. For a list of values the result points into the list, so do not
// keep it across changes to the list.
template <typename List>
auto findRecordByFirstField(List &list, int number) -> decltype(theory_detail::pointerOf(list[0]))
{
    const int i = indexOfRecordByFirstField(list, number);
    return i < 0 ? nullptr : theory_detail::pointerOf(list[i]);
}

template <typename List>
void removeRecordByFirstField(List &list, int number)
{
    const int i = indexOfRecordByFirstField(list, number);
    if (i < 0)
        return;
    // Pointer records are deleted here, so the list must own them and nobody may use the pointer
    // afterwards. For values this does nothing, as removeAt destroys them.
    theory_detail::destroy(list[i]);
    list.removeAt(i);
}
