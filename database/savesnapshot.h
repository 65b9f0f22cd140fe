#pragma once

// What a save clears in records and lists, kept so that a save whose
// transaction does not commit can put it back. On the cloud connection the
// statements of a transaction run at its commit, so a refusal arrives after
// every record has cleared its flags and a list has dropped its deleted
// items; restore() makes all of it pending again and the next save writes it.
//
//     TSaveSnapshot kept;
//     kept.keep(list);
//     if (!list.save(result, query) || !transaction.commit(result))
//         kept.restore();
//
// The items a list save removes stay alive while the snapshot lives; when it
// ends, those not put back are deleted (when the list owns them).

#include <functional>
#include <vector>

#include "database/datarecord.h"

class TSaveSnapshot
{
public:
    TSaveSnapshot() = default;
    ~TSaveSnapshot();
    TSaveSnapshot(const TSaveSnapshot &) = delete;
    TSaveSnapshot &operator=(const TSaveSnapshot &) = delete;

    // A record with all that its save clears (TDataRecord::keepPending).
    void keep(TDataRecord &record) { record.keepPending(*this); }

    // A list: its items in their order, each with its pending state.
    template <typename T>
    void keep(TDataRecordList<T> &list)
    {
        const QList<T *> items = list.items;
        const bool owned = list.ownsItems;
        list.ownsItems = false;
        // registered before the items' own entries, so it runs after theirs
        m_releases.push_back([&list, items, owned]() {
            list.ownsItems = owned;
            if (owned)
                for (T *item : items)
                    if (!list.items.contains(item))
                        delete item;
        });
        m_restores.push_back([&list, items]() { list.items = items; });
        for (T *item : items)
            item->keepPending(*this);
    }

    // The flags of a record.
    void keepFlags(TDataRecord &record);

    // Any other value a save changes: a change flag, a copy of what is stored.
    template <typename V>
    void keepValue(V &value)
    {
        m_restores.push_back([&value, kept = value]() { value = kept; });
    }

    // Everything kept goes back to what it was when kept.
    void restore();

private:
    std::vector<std::function<void()>> m_restores;
    std::vector<std::function<void()>> m_releases;
};
