#pragma once

// What a save of a reference list changes in memory, kept so that a failed
// save or commit can put it back: every record's flags and the records
// flagged deleted, which the list saves would otherwise drop. After a
// restore the next save repeats the same statements.

#include <QList>
#include <QPair>

#include "core/taskresult.h"
#include "database/datarecord.h"

class TSqlQuery;

template <typename T>
class TReferenceSaveGuard
{
public:
    // Takes the deleted records out of the list (last first) and remembers
    // every record's flags.
    explicit TReferenceSaveGuard(TOwnedPointerList<T> &list) : m_list(list)
    {
        for (T *item : list)
            m_flags.append(qMakePair(item, item->flags()));
        for (int i = list.size() - 1; i >= 0; --i)
            if (list.at(i)->deleted)
                m_deleted.append(qMakePair(i, list.takeAt(i)));
    }
    ~TReferenceSaveGuard()
    {
        if (!m_done)
            restore();
    }
    TReferenceSaveGuard(const TReferenceSaveGuard &) = delete;
    TReferenceSaveGuard &operator=(const TReferenceSaveGuard &) = delete;

    const QList<QPair<int, T *>> &deletedRecords() const { return m_deleted; }

    // The DELETE of every record taken out, last first.
    bool saveDeleted(TTaskResult &result, TSqlQuery &query)
    {
        for (const auto &d : qAsConst(m_deleted))
            if (!d.second->save(result, query))
                return false;
        return true;
    }

    // Puts the deleted records back where they were and every flag as it was.
    void restore()
    {
        for (int i = m_deleted.size() - 1; i >= 0; --i)
            m_list.insert(m_deleted.at(i).first, m_deleted.at(i).second);
        m_deleted.clear();
        for (const auto &f : qAsConst(m_flags))
            f.first->setFlags(f.second);
        m_done = true;
    }

    // After the commit: the deleted records go for good.
    void accept()
    {
        if (m_list.owns())
            for (const auto &d : qAsConst(m_deleted))
                delete d.second;
        m_deleted.clear();
        m_done = true;
    }

private:
    TOwnedPointerList<T> &m_list;
    QList<QPair<T *, TDataRecord::Flags>> m_flags;
    QList<QPair<int, T *>> m_deleted;
    bool m_done = false;
};
