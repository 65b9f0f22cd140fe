/*
 * Checks, against a real Firebird table T, which statement a record's flags select, in what order
 * a list saves its items and how a snapshot undoes what a save did to them in memory. TRec logs
 * its key on each save and keeps the statement it sent, so a test can compare what was sent with
 * the rows it left. The database is made once, and init() puts T back to the row (1, 'one', 10),
 * on which the expected counts rest. Tests that count destroyed records set g_destroyed to zero
 * themselves, since init() clears only the log.
 */
#include <QSqlQuery>
#include <QtTest>

#include "database/datarecord.h"
#include "database/dbtransaction.h"
#include "database/savesnapshot.h"
#include "database/sqlquery.h"
#include "fixtureschema.h"
#include "tests/support/firebirdfixture.h"

namespace {
QStringList g_saveLog;
// Raised by the destructor of every TRec, copies and locals included, so a test sets it to zero
// just before the part it counts.
int g_destroyed = 0;

class TRec : public TDataRecord
{
public:
    TRec(int k, const QString &a = QString(), int b = 0) : k(k), a(a), b(b) {}
    ~TRec() override { ++g_destroyed; }
    int recordNum() const { return k; }
    QString recordName() const { return a; }
    QString keyText() const override { return QString::number(k); }
    QString tableName() const override { return QStringLiteral("T"); }
    // The key is bound first and keyOnly stops there: a delete carries one bind and an insert of
    // the whole record three, the numbers saveRule_data() expects.
    void bindValues(TSqlQuery &q, bool keyOnly) override
    {
        q.bindInt(QStringLiteral("K"), k);
        if (keyOnly)
            return;
        q.bindString(QStringLiteral("A"), a, true);
        q.bindInt(QStringLiteral("B"), b);
    }
    bool save(TTaskResult &result, TSqlQuery &query) override
    {
        // Logged before the base save, so a record whose statement fails is in the log too, as key
        // 3 is in failedListSaveCanBeRepeated().
        g_saveLog << QString::number(k);
        const bool ok = TDataRecord::save(result, query);
        // A list save passes one query from record to record, so the text and the bind count are
        // taken here, before the next record uses it. Tests that expect no statement pass a query
        // that has run nothing yet.
        lastStatement = query.lastQuery();
        lastBound = query.boundValues().size();
        return ok;
    }
    int k;
    QString a;
    int b;
    QString lastStatement;
    int lastBound = 0;
    // what is remembered is kept as a copy of the record, its binds taken later
    bool copied = false;

protected:
    // The default is null, which leaves the record to be remembered by its binds; with copied set
    // it is remembered as a whole. The copy is a TRec as well and counts in g_destroyed when it
    // goes.
    std::shared_ptr<TDataRecord> storedCopy() const override
    {
        return copied ? std::make_shared<TRec>(*this) : nullptr;
    }
};

class TRecList : public TDataRecordList<TRec>
{
public:
    using TDataRecordList<TRec>::TDataRecordList;
};

// A row of T with child rows of T (keys above 100) saved after it.
class TParentRec : public TRec
{
public:
    using TRec::TRec;
    // A parent whose own flags are clear still counts as modified while one of its children has
    // something to save.
    bool isModified() const override { return TRec::isModified() || children.isModified(); }
    bool save(TTaskResult &result, TSqlQuery &query) override
    {
        // Read before the base save, because a save that goes through clears the flags.
        const bool wasDeleted = deleted;
        // The parent's row is written before its children. A failed parent save stops here with
        // the children untouched, and the children of a deleted parent are not saved at all.
        return TRec::save(result, query) && (wasDeleted || children.save(result, query));
    }
    void keepPending(TSaveSnapshot &snapshot) override
    {
        // Besides what the base class keeps, the snapshot gets the value of b and the child list,
        // so that children dropped by the nested list save come back with the parent. A changed a
        // is not kept here.
        TRec::keepPending(snapshot);
        snapshot.keepValue(b);
        snapshot.keep(children);
    }
    TRecList children;
};

class TParentList : public TDataRecordList<TParentRec>
{
};
}

class TestRecords : public QObject
{
    Q_OBJECT
    TFirebirdFixture *fx = nullptr;

    QSqlDatabase db() { return fx->database(); }
    void run(const QString &sql)
    {
        // When the statement fails, QVERIFY2 marks the test as failed and returns from run() only;
        // the calling test goes on.
        QSqlQuery q(db());
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }
    int rows(const QString &where)
    {
        QSqlQuery q(db());
        q.exec(QStringLiteral("SELECT COUNT(*) FROM T WHERE ") + where);
        q.next();
        return q.value(0).toInt();
    }

private slots:
    void initTestCase()
    {
        fx = new TFirebirdFixture;
        QVERIFY2(fx->create(recordTestDdl()), qPrintable(fx->lastError()));
    }
    void cleanupTestCase() { delete fx; }
    void init()
    {
        // Qt Test calls init() before each test function and each data row. The flags go first,
        // since an INSERT_T left by a test that stopped early would make the insert into T below
        // fail.
        run(QStringLiteral("DELETE FROM FAIL_FLAGS"));
        run(QStringLiteral("DELETE FROM T"));
        run(QStringLiteral("INSERT INTO T (K, A, B) VALUES (1, 'one', 10)"));
        g_saveLog.clear();
    }

    // Key 7 is not in T and key 1 is, so rowsAfter shows whether a row was added, removed or left
    // alone. Deleted outranks the other flags: with new it sends nothing, as there is no row to
    // remove, and with modified it sends a delete with the key as its only bind.
    void saveRule_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<int>("bound");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("new and deleted") << true << false << true << 7 << "" << 0 << 0;
        QTest::newRow("nothing set") << false << false << false << 1 << "" << 0 << 1;
        QTest::newRow("new and modified") << true << true << false << 7
                                          << "INSERT INTO T (K,A,B) VALUES (:K,:A,:B)" << 3 << 1;
        QTest::newRow("deleted and modified") << false << true << true << 1 << "delete from T where K = :K"
                                              << 1 << 0;
        QTest::newRow("modified") << false << true << false << 1
                                  << "update T set A = :A, B = :B where  K = :K" << 3 << 1;
    }
    void saveRule()
    {
        QFETCH(bool, isNew);
        QFETCH(bool, modified);
        QFETCH(bool, deleted);
        QFETCH(int, key);
        QFETCH(QString, statement);
        QFETCH(int, bound);
        QFETCH(int, rowsAfter);
        TRec r(key, QStringLiteral("x"), 5);
        r.isNew = isNew;
        r.modified = modified;
        r.deleted = deleted;
        TTaskResult result;
        TSqlQuery q(db());
        QVERIFY2(r.save(result, q), qPrintable(result.text()));
        QVERIFY(!r.isModified());
        if (statement.isEmpty()) {
            QVERIFY(r.lastStatement.isEmpty());
        } else {
            QCOMPARE(r.lastStatement, statement);
            QCOMPARE(r.lastBound, bound);
        }
        QCOMPARE(rows(QStringLiteral("K = %1").arg(key)), rowsAfter);
    }

    void failedUpdateKeepsFlags()
    {
        // The flag makes updates of T fail inside the database until the row is deleted again.
        run(QStringLiteral("INSERT INTO FAIL_FLAGS VALUES ('UPDATE_T')"));
        TRec r(1, QStringLiteral("changed"), 11);
        r.modified = true;
        TTaskResult result;
        {
            // The block ends this transaction without a commit, so the failed attempt is rolled
            // back before the flag is removed and the save repeated.
            TDbTransaction tr(db());
            TSqlQuery q(db());
            QVERIFY(!r.save(result, q));
        }
        QCOMPARE(result.errorType(), TTaskResult::etDatabaseError);
        // The ending is made of tableName() and keyText(), which tells the reader which record
        // failed.
        QVERIFY2(result.message().endsWith(QStringLiteral("\nT key=1")), qPrintable(result.message()));
        QVERIFY(result.message().startsWith(QStringLiteral("Executing query: ")));
        QVERIFY(r.modified);
        run(QStringLiteral("DELETE FROM FAIL_FLAGS"));
        result.clear();
        TDbTransaction tr(db());
        TSqlQuery q(db());
        QVERIFY2(r.save(result, q), qPrintable(result.text()));
        QVERIFY(tr.commit(result));
        QCOMPARE(rows(QStringLiteral("K = 1 AND A = 'changed' AND B = 11")), 1);
    }

    // Deleted items are saved first, from the last to the first, then the others in list order:
    // with 11 and 13 deleted among 10 to 14 the log reads 13, 11, 10, 12, 14.
    void listSaveOrder()
    {
        TRecList list(true);
        for (int k = 10; k < 15; ++k) {
            auto *r = new TRec(k, QStringLiteral("n%1").arg(k));
            r->isNew = true;
            list.add(r);
        }
        list.at(1)->deleted = true;
        list.at(3)->deleted = true;
        // Left new, a deleted record would send nothing. Cleared, it sends a delete, which
        // succeeds although no row has the key.
        list.at(1)->isNew = false;
        list.at(3)->isNew = false;
        TTaskResult result;
        TSqlQuery q(db());
        g_destroyed = 0;
        QVERIFY2(list.save(result, q), qPrintable(result.text()));
        QCOMPARE(g_saveLog, (QStringList{"13", "11", "10", "12", "14"}));
        QCOMPARE(list.count(), 3);
        // With no snapshot holding them, the two deleted records are destroyed by the list save
        // itself.
        QCOMPARE(g_destroyed, 2);
        QVERIFY(!list.isModified());
        QCOMPARE(rows(QStringLiteral("K >= 10")), 3);
    }

    void failedListSaveCanBeRepeated()
    {
        run(QStringLiteral("INSERT INTO T (K, A, B) VALUES (2, 'two', 20)"));
        TRecList list(true);
        auto *upd = new TRec(1, QStringLiteral("uno"), 1);
        upd->modified = true;
        auto *del = new TRec(2);
        del->deleted = true;
        auto *ins = new TRec(3, QStringLiteral("tres"), 3);
        ins->isNew = true;
        list.add(upd);
        list.add(del);
        list.add(ins);
        run(QStringLiteral("INSERT INTO FAIL_FLAGS VALUES ('INSERT_T')"));
        TTaskResult result;
        {
            TDbTransaction tr(db());
            TSqlQuery q(db());
            QVERIFY(!list.save(result, q));
        }
        QVERIFY(result.message().endsWith(QStringLiteral("T key=3")));
        QCOMPARE(g_saveLog, (QStringList{"2", "1", "3"}));
        QCOMPARE(list.count(), 3);
        // The delete of 2 and the update of 1 had gone through when the insert of 3 failed, yet
        // all flags and all three items are still there: the list clears and drops only once every
        // item is saved. That is what lets the second save send the same three statements.
        QVERIFY(upd->modified && del->deleted && ins->isNew);
        run(QStringLiteral("DELETE FROM FAIL_FLAGS"));
        g_saveLog.clear();
        result.clear();
        TDbTransaction tr(db());
        TSqlQuery q(db());
        QVERIFY2(list.save(result, q), qPrintable(result.text()));
        QVERIFY(tr.commit(result));
        QCOMPARE(g_saveLog, (QStringList{"2", "1", "3"}));
        // The deleted record has left the owning list, so del must not be used from here on.
        QCOMPARE(list.count(), 2);
        QCOMPARE(rows(QStringLiteral("K = 1 AND A = 'uno'")), 1);
        QCOMPARE(rows(QStringLiteral("K = 2")), 0);
        QCOMPARE(rows(QStringLiteral("K = 3")), 1);
    }

    void snapshotPutsBackWhatTheSaveCleared()
    {
        // A save that went through but did not commit (as a cloud commit is
        // refused): the snapshot puts back flags, values, order and the items
        // the list save dropped, and the next save writes the same rows.
        run(QStringLiteral("INSERT INTO T (K, A, B) VALUES (2, 'two', 20)"));
        run(QStringLiteral("INSERT INTO T (K, A, B) VALUES (101, 'child', 0)"));
        TParentList list;
        auto *parent = new TParentRec(1, QStringLiteral("uno"), 1);
        parent->modified = true;
        auto *gone = new TRec(101);
        gone->deleted = true;
        parent->children.add(gone);
        auto *added = new TRec(102, QStringLiteral("new child"));
        added->isNew = true;
        parent->children.add(added);
        auto *deleted = new TParentRec(2);
        deleted->deleted = true;
        list.add(parent);
        list.add(deleted);
        g_destroyed = 0;
        TTaskResult result;
        {
            TSaveSnapshot kept;
            // The snapshot has to be taken before the save, while the flags are set and the lists
            // complete.
            kept.keep(list);
            TDbTransaction tr(db());
            TSqlQuery q(db());
            QVERIFY2(list.save(result, q), qPrintable(result.text()));
            parent->b = 99;
            QCOMPARE(list.count(), 1);
            QCOMPARE(parent->children.count(), 1);
            // Restoring changes only the records in memory. The rows go back when the block ends
            // and the transaction, never committed, is rolled back.
            kept.restore();
        }
        // The two dropped items were held by the snapshot and handed back to their lists, so none
        // was destroyed and the pointers taken above still hold.
        QCOMPARE(g_destroyed, 0);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.at(1), deleted);
        QVERIFY(deleted->deleted && parent->modified && !parent->isNew);
        QCOMPARE(parent->b, 1);
        QCOMPARE(parent->children.count(), 2);
        QVERIFY(gone->deleted && added->isNew);
        QCOMPARE(rows(QStringLiteral("K = 1 AND A = 'one'")), 1);
        QCOMPARE(rows(QStringLiteral("K IN (2, 101)")), 2);

        // committed: the dropped items go when the snapshot ends, once each
        {
            TSaveSnapshot kept;
            kept.keep(list);
            TDbTransaction tr(db());
            TSqlQuery q(db());
            QVERIFY2(list.save(result, q) && tr.commit(result), qPrintable(result.text()));
            // Declared before the transaction, the snapshot outlives it and still holds the
            // dropped parent 2 and child 101; they go at the closing brace.
            QCOMPARE(g_destroyed, 0);
        }
        QCOMPARE(g_destroyed, 2);
        QCOMPARE(list.count(), 1);
        QCOMPARE(parent->children.count(), 1);
        QVERIFY(!list.isModified());
        QCOMPARE(rows(QStringLiteral("K = 1 AND A = 'uno'")), 1);
        QCOMPARE(rows(QStringLiteral("K IN (2, 101)")), 0);
        QCOMPARE(rows(QStringLiteral("K = 102")), 1);
    }

    // A record that remembers what the row holds updates only the columns
    // that changed since, and sends nothing when none did.
    void rememberedValuesNameChangedColumns_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("copied");
        // Each case runs twice, once remembered by binds and once as a copy, and both ways must
        // give the same statement.
        for (const bool copied : {false, true}) {
            const char *kept = copied ? ", kept as a copy" : "";
            QTest::addRow("nothing changed%s", kept) << "one" << 10 << "" << "one|10" << copied;
            QTest::addRow("one column%s", kept) << "one" << 11 << "update T set B = :B where  K = :K" << "one|11"
                                                << copied;
            QTest::addRow("both%s", kept) << "uno" << 12 << "update T set A = :A, B = :B where  K = :K"
                                          << "uno|12" << copied;
            // an empty text is bound as NULL: a change from a text
            QTest::addRow("text to NULL%s", kept) << "" << 10 << "update T set A = :A where  K = :K" << "NULL|10"
                                                  << copied;
        }
    }
    void rememberedValuesNameChangedColumns()
    {
        QFETCH(QString, a);
        QFETCH(int, b);
        QFETCH(QString, statement);
        QFETCH(QString, row);
        QFETCH(bool, copied);
        TRec r(1, QStringLiteral("one"), 10);
        r.copied = copied;
        // Remembers 'one' and 10 as what the row holds. With b then set to 11, only B differs and
        // only B is named in the update.
        r.rememberStored();
        r.a = a;
        r.b = b;
        r.modified = true;
        TTaskResult result;
        TSqlQuery q(db());
        QVERIFY2(r.save(result, q), qPrintable(result.text()));
        QVERIFY(!r.isModified());
        QCOMPARE(statement.isEmpty() ? QString() : r.lastStatement, statement);
        QCOMPARE(queryRows(db(), QStringLiteral("SELECT A, B FROM T WHERE K = 1")), QStringList{row});
        // what was written is what the row holds now: the same values again send nothing
        r.modified = true;
        TSqlQuery again(db());
        QVERIFY(r.save(result, again));
        QVERIFY(r.lastStatement.isEmpty());
        // a column written by a statement of its own is remembered too
        run(QStringLiteral("UPDATE T SET B = 77 WHERE K = 1"));
        r.b = 77;
        // Only B is refreshed, to 77. The change of a that follows is then the one difference
        // left, so the update names A alone.
        r.rememberStored({QStringLiteral("B")});
        r.a = QStringLiteral("later");
        r.modified = true;
        QVERIFY(r.save(result, again));
        QCOMPARE(r.lastStatement, QStringLiteral("update T set A = :A where  K = :K"));
    }

    // A list save put back after its transaction failed writes the same
    // columns again: what is remembered goes back with the flags.
    void rememberedValuesPutBackWithTheFlags_data()
    {
        QTest::addColumn<bool>("copied");
        QTest::newRow("binds") << false;
        QTest::newRow("kept as a copy") << true;
    }
    void rememberedValuesPutBackWithTheFlags()
    {
        QFETCH(bool, copied);
        TRecList list(true);
        auto *r = new TRec(1, QStringLiteral("one"), 10);
        r->copied = copied;
        r->rememberStored();
        list.add(r);
        r->b = 15;
        r->modified = true;
        TTaskResult result;
        {
            TSaveSnapshot kept;
            kept.keep(list);
            TDbTransaction tr(db());
            TSqlQuery q(db());
            QVERIFY2(list.save(result, q), qPrintable(result.text()));
            // The save had remembered 15 for B while the rollback leaves 10 in the row. Were 15
            // still remembered, the next save would find no difference and send nothing.
            kept.restore();
        }
        QCOMPARE(rows(QStringLiteral("K = 1 AND B = 10")), 1);
        QVERIFY(r->modified);
        TDbTransaction tr(db());
        TSqlQuery q(db());
        QVERIFY2(list.save(result, q) && tr.commit(result), qPrintable(result.text()));
        QCOMPARE(r->lastStatement, QStringLiteral("update T set B = :B where  K = :K"));
        QCOMPARE(rows(QStringLiteral("K = 1 AND B = 15")), 1);
    }

    void owningLists()
    {
        g_destroyed = 0;
        QList<int> order;
        {
            TRecList owning(true);
            for (int k = 1; k <= 3; ++k)
                owning.add(new TRec(k));
            // An index below zero or equal to the count is ignored, so all three items stay.
            owning.removeAt(-1);
            owning.removeAt(owning.count());
            QCOMPARE(owning.count(), 3);
            TRecList other(true);
            other.add(new TRec(9));
            // One owning list takes nothing from another, as both would delete the item. Record 9
            // stays with other and is the fourth destroyed when the block ends.
            owning.appendAll(other);
            QCOMPARE(owning.count(), 3);
            owning.clear();
            QCOMPARE(g_destroyed, 3);
        }
        QCOMPARE(g_destroyed, 4);
        TRec a(1), b(2);
        g_destroyed = 0;
        {
            // A list made with false only points at its items: removeAt() and clear() must leave
            // the two local records alone.
            TRecList view(false);
            view.add(&a);
            view.add(&b);
            view.removeAt(0);
            view.clear();
        }
        QCOMPARE(g_destroyed, 0);
    }

    void clearDestroysLastFirst()
    {
        struct Tracked {
            int id;
            QList<int> *log;
            ~Tracked() { log->append(id); }
        };
        // Declared before the list, so it outlives the items that write to it from their
        // destructors.
        QList<int> log;
        TOwnedPointerList<Tracked> list(true);
        for (int i = 0; i < 3; ++i)
            list.add(new Tracked{i, &log});
        list.clear();
        QCOMPARE(log, (QList<int>{2, 1, 0}));
    }

    void findAndNames()
    {
        TRecList list(true);
        list.add(new TRec(1, QStringLiteral("Minor")));
        list.add(new TRec(2, QStringLiteral("Major")));
        auto *deleted = new TRec(3, QStringLiteral("Major"));
        deleted->deleted = true;
        list.add(deleted);
        list.add(new TRec(4, QStringLiteral("major")));
        // The search ignores case and starts at the given index. From 2 it passes over the deleted
        // 'Major' and finds 'major' at 3; no match gives -1.
        QCOMPARE(list.indexOfName(0, QStringLiteral("MAJOR")), 1);
        QCOMPARE(list.indexOfName(2, QStringLiteral("MAJOR")), 3);
        QCOMPARE(list.indexOfName(0, QStringLiteral("Dorian")), -1);
        QCOMPARE(list.findByNum(4)->a, QStringLiteral("major"));
        QVERIFY(!list.findByNum(5));
        TRecList empty;
        QVERIFY(!empty.isModified());
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
