#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/taskresult.h"

class TSaveSnapshot;
class TSqlQuery;

// Base of every editable table row. Saving issues exactly one INSERT, UPDATE
// or DELETE chosen from the flags, built from the connection's schema.
class TDataRecord
{
public:
    TDataRecord();
    virtual ~TDataRecord();

    virtual bool isModified() const;
    virtual bool save(TTaskResult &result, TSqlQuery &query);
    virtual QString keyText() const = 0;
    virtual QString tableName() const = 0;
    virtual void bindValues(TSqlQuery &query, bool keyOnly) = 0;
    // The columns an UPDATE writes; empty: every column of the table.
    virtual QStringList updatedColumns() const { return QStringList(); }

    int newKey(TTaskResult &result, TSqlQuery &query);
    // Keeps in the snapshot all that save clears: the flags, and in records
    // with child rows or links their lists and change marks too.
    virtual void keepPending(TSaveSnapshot &snapshot);

    bool modified = false;
    bool isNew = false;
    bool deleted = false;

    struct Flags {
        bool modified, isNew, deleted;
    };
    Flags flags() const { return {modified, isNew, deleted}; }
    void setFlags(const Flags &f)
    {
        modified = f.modified;
        isNew = f.isNew;
        deleted = f.deleted;
    }
    void clearFlags() { modified = isNew = deleted = false; }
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
