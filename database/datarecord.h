#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

#include "core/taskresult.h"

class TSaveSnapshot;
class TSqlQuery;

// Base of every editable table row. Saving issues at most one INSERT, UPDATE
// or DELETE chosen from the flags, built from the connection's schema. A
// record that remembers the values it holds in the database (rememberStored)
// updates only the columns that differ from them, and sends nothing when
// none does.
class TDataRecord
{
public:
    // The values bindValues gave when the row was last read or written.
    struct Stored {
        bool known = false;
        QVector<QPair<QString, QVariant>> values;
        // in place of values until a save asks for them: the record as it
        // was then, whose bindValues gives them
        std::shared_ptr<TDataRecord> asRead;
    };

    TDataRecord();
    virtual ~TDataRecord();

    virtual bool isModified() const;
    virtual bool save(TTaskResult &result, TSqlQuery &query);
    virtual QString keyText() const = 0;
    virtual QString tableName() const = 0;
    virtual void bindValues(TSqlQuery &query, bool keyOnly) = 0;
    // The columns an UPDATE writes; empty: every column of the table.
    virtual QStringList updatedColumns() const { return QStringList(); }

    // What bindValues gives now is what the row holds (after reading it or
    // writing it): a later update names only the columns that differ.
    void rememberStored();
    // The same for these columns only (written by a statement of their own).
    void rememberStored(const QStringList &columns);
    void forgetStored() { m_stored = Stored(); }
    bool storedKnown() const { return m_stored.known; }
    // The columns whose bound values differ from those remembered, in bind
    // order; every column an update writes when none are remembered.
    QStringList changedColumns();

    int newKey(TTaskResult &result, TSqlQuery &query);
    // Keeps in the snapshot all that save clears: the flags, and in records
    // with child rows or links their lists and change marks too.
    virtual void keepPending(TSaveSnapshot &snapshot);

    bool modified = false;
    bool isNew = false;
    bool deleted = false;

    // The flags with the values remembered, so that a save put back writes
    // the same columns again.
    struct Flags {
        bool modified, isNew, deleted;
        Stored stored;
    };
    Flags flags() const { return {modified, isNew, deleted, m_stored}; }
    void setFlags(const Flags &f)
    {
        modified = f.modified;
        isNew = f.isNew;
        deleted = f.deleted;
        m_stored = f.stored;
    }
    void clearFlags() { modified = isNew = deleted = false; }

protected:
    // A copy of this record for rememberStored, whose binds are taken only
    // when a save compares them; null: they are taken at once.
    virtual std::shared_ptr<TDataRecord> storedCopy() const { return nullptr; }

private:
    QVector<QPair<QString, QVariant>> boundNow();
    // those remembered, taken from the copy where one is kept
    const QVector<QPair<QString, QVariant>> &storedValues();

    Stored m_stored;
};

// An ordered list of pointers that may own its items.
template <typename T>
class TOwnedPointerList
{
    friend class TSaveSnapshot;

public:
    explicit TOwnedPointerList(bool ownsItems = true) : ownsItems(ownsItems) {}
    virtual ~TOwnedPointerList() { TOwnedPointerList::clear(); }
    TOwnedPointerList(const TOwnedPointerList &) = delete;
    TOwnedPointerList &operator=(const TOwnedPointerList &) = delete;

    virtual void clear()
    {
        if (ownsItems) {
            while (!items.isEmpty())
                delete items.takeLast();
        }
        items.clear();
    }

    int add(T *item)
    {
        items.append(item);
        return items.size() - 1;
    }

    void removeAt(int index)
    {
        if (index < 0 || index >= items.size())
            return;
        T *item = items.takeAt(index);
        if (ownsItems)
            delete item;
    }

    // Appends the other list's items unless both lists own them.
    void appendAll(const TOwnedPointerList &other)
    {
        if (ownsItems && other.ownsItems)
            return;
        items.append(other.items);
    }

    int count() const { return items.size(); }
    int size() const { return items.size(); }
    bool isEmpty() const { return items.isEmpty(); }
    T *at(int index) const { return items.at(index); }
    T *operator[](int index) const { return items.at(index); }
    int indexOf(const T *item) const { return items.indexOf(const_cast<T *>(item)); }
    T *takeAt(int index) { return items.takeAt(index); }
    void insert(int index, T *item) { items.insert(index, item); }
    void move(int from, int to) { items.move(from, to); }
    T *first() const { return items.first(); }
    T *last() const { return items.last(); }
    bool owns() const { return ownsItems; }

    typename QList<T *>::const_iterator begin() const { return items.constBegin(); }
    typename QList<T *>::const_iterator end() const { return items.constEnd(); }

protected:
    bool ownsItems;
    QList<T *> items;
};

// A list of records. Items that findByNum or indexOfName are used on provide
// recordNum() and recordName().
template <typename T>
class TDataRecordList : public TOwnedPointerList<T>
{
public:
    explicit TDataRecordList(bool ownsItems = true) : TOwnedPointerList<T>(ownsItems) {}

    bool isModified() const
    {
        for (T *item : this->items)
            if (item->isModified())
                return true;
        return false;
    }

    // Deleted items are saved last first, then the rest in order. On failure
    // every item keeps the flags it had before and stays in the list, so a
    // second save after the caller's rollback repeats the same statements.
    bool save(TTaskResult &result, TSqlQuery &query)
    {
        QList<TDataRecord::Flags> before;
        before.reserve(this->items.size());
        for (T *item : this->items)
            before.append(item->flags());
        auto restore = [&]() {
            for (int i = 0; i < this->items.size(); ++i)
                this->items.at(i)->setFlags(before.at(i));
        };
        QList<int> deletedAt;
        for (int i = this->items.size() - 1; i >= 0; --i) {
            T *item = this->items.at(i);
            if (!item->deleted)
                continue;
            if (!item->save(result, query)) {
                restore();
                return false;
            }
            deletedAt.append(i);
        }
        for (int i = 0; i < this->items.size(); ++i) {
            if (deletedAt.contains(i))
                continue;
            if (!this->items.at(i)->save(result, query)) {
                restore();
                return false;
            }
        }
        for (int i : qAsConst(deletedAt))
            this->removeAt(i);
        return true;
    }

    T *findByNum(int number) const
    {
        for (T *item : this->items)
            if (item->recordNum() == number)
                return item;
        return nullptr;
    }

    int indexOfName(int excludeNumber, const QString &name) const
    {
        for (int i = 0; i < this->items.size(); ++i) {
            T *item = this->items.at(i);
            if (item->recordNum() != excludeNumber && !item->deleted
                && item->recordName().compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
};
