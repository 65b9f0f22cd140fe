/*
 * Covers three parts of the core: the task result that carries an error with its context, the
 * asynchronous task as a QObject that also is a TTask, and the random helpers. The result tests
 * follow one object through several changes, so their checks depend on the steps before. The
 * random tests set a seed first, which makes each run draw the same numbers and keeps the
 * statistical checks from failing by chance now and then.
 */
#include <QSignalSpy>
#include <QtTest>

#include "core/random.h"
#include "core/task.h"
#include "core/taskresult.h"

class TestTaskResult : public QObject
{
    Q_OBJECT
private slots:
    void contextChain()
    {
        TTaskResult r(QStringLiteral("A"), TTaskResult::etDatabaseError);
        // addContext() returns false here, as the result stays an error. The new text becomes the
        // message and the old message moves to the top of the details: A, then B over A, then C
        // over B and A. The error type stays as it was.
        QVERIFY(!r.addContext(QStringLiteral("B")));
        QCOMPARE(r.message(), QStringLiteral("B"));
        QCOMPARE(r.details(), QStringLiteral("A"));
        QVERIFY(!r.addContext(QStringLiteral("C")));
        QCOMPARE(r.message(), QStringLiteral("C"));
        QCOMPARE(r.details(), QStringLiteral("B\nA"));
        QCOMPARE(r.errorType(), TTaskResult::etDatabaseError);
        QCOMPARE(r.text(), QStringLiteral("C\nB\nA"));
    }
    void textAndSetters()
    {
        TTaskResult r;
        QVERIFY(r.isOk());
        // The return value tells whether the result is ok, and the type decides that: a message
        // with etNoError is still a success.
        QVERIFY(r.set(QStringLiteral("M"), TTaskResult::etNoError));
        QVERIFY(!r.set(QStringLiteral("M"), TTaskResult::etGeneralError, QStringLiteral("D")));
        QCOMPARE(r.text(), QStringLiteral("M\nD"));
        // Cancelling is not ok, yet isOkOrCancelled() accepts it, and the message and details of
        // the earlier error are gone.
        QVERIFY(!r.setUserCancelled());
        QVERIFY(r.isOkOrCancelled());
        QVERIFY(r.message().isEmpty() && r.details().isEmpty());
        QVERIFY(!r.setTimerExpired());
        QCOMPARE(r.text(), QStringLiteral("Timer has expired."));
        QCOMPARE(r.errorType(), TTaskResult::etCourseExpired);
        QVERIFY(!r.setEntryTimerExpired());
        QCOMPARE(r.errorType(), TTaskResult::etEntryExpired);
        r.set(QString(), TTaskResult::etNetworkKilled);
        QVERIFY(r.isNetworkError());
        r.clear();
        QVERIFY(r.isOk() && r.text().isEmpty());
    }
    // Pins numbers to names, so inserting a value in the middle of the enumeration fails here.
    // ErrorTypeCount is 34, one past the last error at 33.
    void enumerationValuesAndNames_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "etNoError";
        QTest::newRow("11") << 11 << "etProgramDisabled";
        QTest::newRow("15") << 15 << "etDatabaseError";
        QTest::newRow("24") << 24 << "etSessionTimeout";
        QTest::newRow("33") << 33 << "etResourceNotFound";
        QTest::newRow("34") << 34 << "ErrorTypeCount";
        // A number without a constant yields an empty name; formats of this row are checked in one
        // direction only, since an empty name leads back to no value.
        QTest::newRow("reserved 10") << 10 << "";
    }
    void enumerationValuesAndNames()
    {
        QFETCH(int, value);
        QFETCH(QString, name);
        QCOMPARE(TTaskResult::errorTypeName(value), name);
        if (!name.isEmpty())
            QCOMPARE(TTaskResult::errorTypeFromName(name), value);
    }
    void travelsAsSignalArgument()
    {
        // Qt needs the type registered to carry it through a queued signal or a QVariant.
        QVERIFY(QMetaType::type("TTaskResult") != QMetaType::UnknownType);
        const TTaskResult r(QStringLiteral("m"), TTaskResult::etSoftError, QStringLiteral("d"));
        const QVariant v = QVariant::fromValue(r);
        QCOMPARE(v.value<TTaskResult>().text(), r.text());
    }
    void asyncTaskCasts()
    {
        TAsyncTask task;
        QSignalSpy spy(&task, &TAsyncTask::taskFinished);
        // The cast by name must return the address of the TTask part, which with several base
        // classes can differ from the address of the object.
        QVERIFY(task.qt_metacast("TTask") == static_cast<TTask *>(&task));
        QVERIFY(task.qt_metacast("TAsyncTask") == &task);
        emit task.taskFinished();
        QCOMPARE(spy.count(), 1);
    }

    void chanceAndIndexBounds()
    {
        seedRandom(7);
        for (int i = 0; i < 500; ++i) {
            QVERIFY(!randomChance(0));
            QVERIFY(randomChance(100));
            // An empty or negative count gives 0, which is no valid index into an empty list, so a
            // caller has to check for that itself.
            QCOMPARE(randomIndex(0), 0);
            QCOMPARE(randomIndex(-3), 0);
            // The bounds may come in either order: 5 and 2 draw from 2 to 5, both included.
            const int v = randomInRange(5, 2);
            QVERIFY(v >= 2 && v <= 5);
        }
        QCOMPARE(randomInRange(4, 4), 4);
    }
    void rangeCoversBothEnds()
    {
        seedRandom(11);
        QSet<int> seen;
        for (int i = 0; i < 400; ++i)
            seen.insert(randomInRange(5, 2));
        QCOMPARE(seen, (QSet<int>{2, 3, 4, 5}));
    }
    void weightedIndex()
    {
        seedRandom(3);
        int counts[4] = {0, 0, 0, 0};
        for (int i = 0; i < 8000; ++i) {
            // With weights 0, 3, 0, 1 index 1 should come up in three of four draws, about 6000
            // against 2000, a ratio near 3. A weight of 0 is never drawn.
            const int at = randomWeightedIndex(QVector<int>{0, 3, 0, 1});
            QVERIFY(at == 1 || at == 3);
            ++counts[at];
        }
        QCOMPARE(counts[0], 0);
        QCOMPARE(counts[2], 0);
        const double ratio = double(counts[1]) / counts[3];
        QVERIFY2(ratio > 2.6 && ratio < 3.4, qPrintable(QString::number(ratio)));
    }
    void weightedIndexRefusals_data()
    {
        QTest::addColumn<QVector<int>>("weights");
        QTest::newRow("empty") << QVector<int>{};
        QTest::newRow("all zero") << QVector<int>{0, 0};
        // One negative weight refuses the whole list, although the other is positive. The answer
        // is -1, which callers must test before using it as an index.
        QTest::newRow("negative") << QVector<int>{2, -1};
    }
    void weightedIndexRefusals()
    {
        QFETCH(QVector<int>, weights);
        seedRandom(1);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(randomWeightedIndex(weights), -1);
    }
    void sequences()
    {
        seedRandom(5);
        for (int i = 0; i < 200; ++i) {
            const QList<int> two = randomSequence({4, 7, 9}, 2);
            QCOMPARE(two.size(), 2);
            QVERIFY(two.at(0) != two.at(1));
            // More items than values: the sequence goes on but never repeats a value directly, so
            // with two values it has to alternate, such as 4, 7, 4, 7, 4.
            const QList<int> five = randomSequence({4, 7}, 5);
            QCOMPARE(five.size(), 5);
            for (int k = 1; k < five.size(); ++k)
                QVERIFY(five.at(k) != five.at(k - 1));
            // Nine items from three values are three passes, each holding every value once.
            const QList<int> passes = randomSequence({1, 2, 3}, 9);
            for (int p = 0; p < 3; ++p)
                QCOMPARE(QSet<int>(passes.begin() + 3 * p, passes.begin() + 3 * p + 3), (QSet<int>{1, 2, 3}));
        }
        QVERIFY(randomSequence({}, 4).isEmpty());
        // A single value has no alternative, so here the direct repeat is allowed.
        QCOMPARE(randomSequence({6}, 3), (QList<int>{6, 6, 6}));
    }
    void seedRepeatsSequence()
    {
        seedRandom(42);
        QList<int> a;
        for (int i = 0; i < 20; ++i)
            a << randomIndex(1000);
        seedRandom(42);
        QList<int> b;
        for (int i = 0; i < 20; ++i)
            b << randomIndex(1000);
        QCOMPARE(a, b);
        // Day 2, 1 h, 2 min, 3 s and 4 ms make 176523004; the month and year add nothing. Even day
        // 31 stays below the limit of quint32 in milliseconds.
        const QDateTime t(QDate(2026, 3, 2), QTime(1, 2, 3, 4));
        QCOMPARE(randomSeedForTime(t), quint32(((2 * 86400 + 3600 + 120 + 3) * 1000) + 4));
    }
};

QTEST_GUILESS_MAIN(TestTaskResult)
#include "tst_taskresult.moc"
