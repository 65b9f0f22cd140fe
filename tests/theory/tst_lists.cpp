/*
 * Checks the helpers that fill, sort, search and edit numbered text items, both on lists of values
 * and on lists of record pointers, and the actions made from such items.
 */
#include <QAction>
#include <QtTest>

#include "theory/intlist.h"

// The tests fill this by brace initialisation, so num has to stay ahead of name.
struct TRecord
{
    int num;
    QString name;
    int recordNum() const { return num; }
};

class TestLists : public QObject
{
    Q_OBJECT
private slots:
    void filling()
    {
        TIntTextList list{TIntText(9, QStringLiteral("old"))};
        // The old item must vanish, because filling replaces the list. A range whose end lies
        // below its start, as in the last call, leaves it empty.
        fillNumberedItems(list, 1, 3, QStringLiteral("%1"));
        QCOMPARE(list, (TIntTextList{{1, "1"}, {2, "2"}, {3, "3"}}));
        fillTempoItems(list, 1, 3, QStringLiteral("%1 bpm"));
        QCOMPARE(list, (TIntTextList{{3, "3 bpm"}, {2, "2 bpm"}, {1, "1 bpm"}}));
        fillNumberedItems(list, 3, 1, QStringLiteral("%1"));
        QVERIFY(list.isEmpty());
    }

    void sortingIgnoresCase()
    {
        TIntTextList list{{1, "b"}, {2, "A"}, {3, "a"}};
        sortItemsByText(list);
        // "A" and "a" compare equal and keep their earlier order.
        QCOMPARE(list, (TIntTextList{{2, "A"}, {3, "a"}, {1, "b"}}));
    }

    void searchAndEdit()
    {
        TIntTextList list{{1, "Major"}, {2, "Minor"}, {3, "minor"}};
        QCOMPARE(indexOfItemText(list, QStringLiteral("MINOR")), 1);
        QCOMPARE(indexOfItemText(list, QStringLiteral("Dorian")), -1);
        // Two items match when case is ignored; the first one wins, so the number is 2 and not 3.
        QCOMPARE(numberOfItemText(list, QStringLiteral("minor"), 99), 2);
        QCOMPARE(numberOfItemText(list, QStringLiteral("Dorian"), 99), 99);
        const TIntTextList before = list;
        // No item has number 7, so both calls must leave the list as it was.
        setItemText(list, 7, QStringLiteral("x"));
        removeRecordByFirstField(list, 7);
        QCOMPARE(list, before);
        setItemText(list, 2, QStringLiteral("Harmonic Minor"));
        QCOMPARE(list.at(1).text, QStringLiteral("Harmonic Minor"));
        removeRecordByFirstField(list, 1);
        QCOMPARE(list.size(), 2);
        QCOMPARE(findRecordByFirstField(list, 3)->text, QStringLiteral("minor"));
        QVERIFY(!findRecordByFirstField(list, 1));
    }

    void lookupsOnRecordPointers()
    {
        QList<TRecord *> records{new TRecord{5, "a"}, new TRecord{6, "b"}, new TRecord{5, "c"}};
        QCOMPARE(indexOfRecordByFirstField(records, 5), 0);
        QCOMPARE(findRecordByFirstField(records, 6)->name, QStringLiteral("b"));
        // Two records are numbered 5, and just the first one goes.
        removeRecordByFirstField(records, 5);
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.first()->name, QStringLiteral("b"));
        qDeleteAll(records);
    }

    void actionsDoubleAmpersands()
    {
        QObject parent;
        const QList<QAction *> actions =
            createItemActions({{4, "Rock & Roll"}, {8, "Jazz"}}, &parent);
        QCOMPARE(actions.size(), 2);
        // A single ampersand in an action's text marks a shortcut letter; doubling it makes the
        // sign itself appear.
        QCOMPARE(actions.at(0)->text(), QStringLiteral("Rock && Roll"));
        QCOMPARE(actions.at(0)->data().toInt(), 4);
        QCOMPARE(actions.at(0)->parent(), &parent);
        QCOMPARE(actions.at(1)->text(), QStringLiteral("Jazz"));
    }
};

// Actions belong to a GUI application, which this main sets up.
QTEST_MAIN(TestLists)
#include "tst_lists.moc"
