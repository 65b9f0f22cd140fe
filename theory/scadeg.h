#pragma once

#include <QList>
#include <QObject>
#include <QString>

// A note relative to a key: degree 1..7 with an alteration in semitones.
class TScaDeg
{
    Q_GADGET
    Q_PROPERTY(int scaleDegree MEMBER scaleDegree)
    Q_PROPERTY(int accidental MEMBER accidental)
public:
    TScaDeg(int degree = 1, int accidental = 0) : scaleDegree(degree), accidental(accidental) {}
    virtual ~TScaDeg();

    int scaleDegree = 1;
    int accidental = 0;

    bool sameDegree(const TScaDeg *other) const
    {
        return other && other->scaleDegree == scaleDegree && other->accidental == accidental;
    }
    bool isValidDegree() const { return scaleDegree >= 1 && scaleDegree <= 7; }
    QString text() const;
    // Form 0 name, 1 word, 2 digit, 3 ordinal; empty outside degrees 1..7.
    static QString degreeTextAt(int degree, int form);
};

QString scaDegListText(const QList<TScaDeg *> &list);
QString scaDegListText(const QList<TScaDeg> &list);

// A plain owning list of degrees (not owning after construction).
template <typename T = TScaDeg>
class TScaDegOwningList
{
public:
    TScaDegOwningList() = default;
    ~TScaDegOwningList() { clear(); }
    TScaDegOwningList(const TScaDegOwningList &) = delete;
    TScaDegOwningList &operator=(const TScaDegOwningList &) = delete;

    QList<T *> items;
    bool ownsItems = false;

    void clear()
    {
        if (ownsItems)
            qDeleteAll(items);
        items.clear();
    }
};
typedef TScaDegOwningList<TScaDeg> TScaDegList;
