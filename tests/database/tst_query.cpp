/*
 * Exercises TSqlQuery, TDbTransaction and TSchemaCache on one Firebird database that is created
 * before the first test and shared by all of them. Statements are built from the cached schema,
 * run, and checked by their exact text, by the rows they leave and by the messages in TTaskResult.
 * Since rows persist between tests, the tests that write use keys of their own, such as 500 and
 * 600 in T or 1 to 3 in L. Extra connections show what was really committed and how schemas are
 * shared.
 */
#include <QSqlQuery>
#include <QtTest>

#include "database/dbtransaction.h"
#include "database/schemacache.h"
#include "database/sqlquery.h"
#include "fixtureschema.h"
#include "tests/support/firebirdfixture.h"

// The fixture is a pointer because it is created in initTestCase() and deleted in
// cleanupTestCase(), so the database goes away before the application object does.
class TestQuery : public QObject
{
    Q_OBJECT
    TFirebirdFixture *fx = nullptr;
    QSqlDatabase db() { return fx->database(); }
    // Gives the first column of the first row as an integer, so it also serves for SUM. A failed
    // statement gives -1, which no caller expects; a SUM over no rows is NULL and gives 0.
    int count(const QSqlDatabase &on, const QString &sql)
    {
        QSqlQuery q(on);
        if (!q.exec(sql) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

private slots:
    void initTestCase()
    {
        fx = new TFirebirdFixture;
        QVERIFY2(fx->create(recordTestDdl()), qPrintable(fx->lastError()));
    }
    void cleanupTestCase() { delete fx; }

    void statementTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("text");
        QTest::newRow("insert") << "insert" << "T" << "INSERT INTO T (K,A,B) VALUES (:K,:A,:B)";
        QTest::newRow("upsert") << "upsert" << "T" << "UPDATE OR INSERT INTO T (K,A,B) VALUES (:K,:A,:B)";
        // The schema lookup ignores case, but the statement keeps the table name as the caller
        // wrote it, while the fields are spelled as in the schema.
        QTest::newRow("lower case") << "insert" << "t" << "INSERT INTO t (K,A,B) VALUES (:K,:A,:B)";
        // The comparison is exact, so the two spaces after "where" and "and" belong to the
        // expected update text. The delete texts have one.
        QTest::newRow("update") << "update" << "T" << "update T set A = :A, B = :B where  K = :K";
        QTest::newRow("update two keys") << "update" << "T2" << "update T2 set V = :V where  K1 = :K1 and  K2 = :K2";
        QTest::newRow("delete") << "delete" << "T" << "delete from T where K = :K";
        QTest::newRow("delete two keys") << "delete" << "T2" << "delete from T2 where K1 = :K1 and K2 = :K2";
    }
    void statementTexts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, table);
        QFETCH(QString, text);
        TTaskResult r;
        TSqlQuery q(db());
        bool ok = false;
        // The third argument turns the same insert into UPDATE OR INSERT; the field list and
        // placeholders stay the same.
        if (kind == QLatin1String("insert") || kind == QLatin1String("upsert"))
            ok = q.prepareInsert(r, table, kind == QLatin1String("upsert"));
        else if (kind == QLatin1String("update"))
            ok = q.prepareUpdate(r, table);
        else
            ok = q.prepareDelete(r, table);
        QVERIFY2(ok, qPrintable(r.text()));
        QCOMPARE(q.lastQuery(), text);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("message");
        QTest::newRow("not in schema") << "insert" << "NOPE" << "prepareInsert NOPE: Not in database, or does not have primary key.";
        // T4 has nothing but key fields, so there is nothing to set, while T3 has no key to select
        // a row by. The update message covers both cases, but a delete needs only the key and has
        // its own message.
        QTest::newRow("all key") << "update" << "T4" << "prepareUpdate T4: No primary key fields, or no data fields to update";
        QTest::newRow("no key update") << "update" << "T3" << "prepareUpdate T3: No primary key fields, or no data fields to update";
        QTest::newRow("no key delete") << "delete" << "T3" << "prepareDelete T3: No primary key fields in schema";
    }
    void refusals()
    {
        QFETCH(QString, kind);
        QFETCH(QString, table);
        QFETCH(QString, message);
        TTaskResult r;
        TSqlQuery q(db());
        const bool ok = kind == QLatin1String("insert") ? q.prepareInsert(r, table)
                        : kind == QLatin1String("update") ? q.prepareUpdate(r, table)
                                                          : q.prepareDelete(r, table);
        QVERIFY(!ok);
        QCOMPARE(r.message(), message);
        QCOMPARE(r.errorType(), TTaskResult::etDatabaseError);
        // The refusal comes from the schema, before any statement is sent, so there is no SQL text
        // to report as details.
        QVERIFY(r.details().isEmpty());
    }

    void noSchemaForClosedConnection()
    {
        // The connection is registered but never opened, and its file does not exist, so no schema
        // can be read through it.
        QSqlDatabase closed = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("neveropened"));
        closed.setDatabaseName(fx->folder() + QStringLiteral("/missing.fdb"));
        {
            // The inner block ends the query, which holds the connection, before the handle is
            // cleared and the name removed below.
            TTaskResult r;
            TSqlQuery q(closed);
            QVERIFY(!q.prepareDelete(r, QStringLiteral("T")));
            QCOMPARE(r.message(), QStringLiteral("prepareDelete T: No schema for connectionName 'neveropened'"));
            QVERIFY(!q.prepareInsert(r, QStringLiteral("T")));
            QCOMPARE(r.message(), QStringLiteral("prepareInsert T: No schema for connectionName 'neveropened'"));
            // A length lookup has no TTaskResult to report to, so a missing schema shows as 0, the
            // same as an unknown field.
            QCOMPARE(TSqlQuery::fieldLength(closed, QStringLiteral("T"), QStringLiteral("A")), 0);
        }
        closed = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("neveropened"));
    }

    void schemaLookups()
    {
        // The length is counted in bytes and the next check in characters: Firebird reserves four
        // bytes for each UTF8 character, so 50 characters take 200 bytes.
        QCOMPARE(TSqlQuery::fieldLength(db(), QStringLiteral("T"), QStringLiteral("A")), 200);
        QCOMPARE(TSqlQuery::fieldMaxChars(db(), QStringLiteral("T"), QStringLiteral("A")), 50);
        // Table and field names are found in any case; an unknown field or table gives 0
        // characters, as the next two checks show.
        QCOMPARE(TSqlQuery::fieldMaxChars(db(), QStringLiteral("t"), QStringLiteral("a")), 50);
        QCOMPARE(TSqlQuery::fieldMaxChars(db(), QStringLiteral("T"), QStringLiteral("NOPE")), 0);
        QCOMPARE(TSqlQuery::fieldMaxChars(db(), QStringLiteral("NOPE"), QStringLiteral("A")), 0);
        const QSqlIndex key = TSqlQuery::primaryIndex(db(), QStringLiteral("T2"));
        // The order of the key fields matters, because the where clauses of update and delete
        // follow it: K1 before K2.
        QCOMPARE(key.count(), 2);
        QCOMPARE(key.fieldName(0), QStringLiteral("K1"));
        QCOMPARE(key.fieldName(1), QStringLiteral("K2"));
        QVERIFY(!key.name().isEmpty());
        QVERIFY(TSqlQuery::primaryIndex(db(), QStringLiteral("T3")).isEmpty());
        const QSqlRecord rec = TSqlQuery::schemaOf(db())->record(QStringLiteral("T"));
        QCOMPARE(rec.field(0).type(), QVariant::Int);
        QCOMPARE(rec.field(1).type(), QVariant::String);
        // The key field has to be marked as required in the record that the cache builds, beside
        // having the right type.
        QVERIFY(rec.field(0).requiredStatus() == QSqlField::Required);
    }

    void tableKeys()
    {
        TTaskResult r;
        TSqlQuery q(db());
        // Each call hands out a new key, so the second is one higher than the first. The exact
        // start value holds because no earlier test in this class asks for a key of T.
        QCOMPARE(q.getTableKey(r, QStringLiteral("T")), 1000000);
        QCOMPARE(q.getTableKey(r, QStringLiteral("T")), 1000001);
        // A key of 0 is refused even though the statement itself ran, and the caller gets -1 with
        // the value named in the message.
        QCOMPARE(q.getTableKey(r, QStringLiteral("ZERO")), -1);
        QCOMPARE(r.message(), QStringLiteral("getTableKey: Invalid value 0 returned."));
        // Empties the result, so that the message and details checked next can only come from the
        // following call.
        r.clear();
        QCOMPARE(q.getTableKey(r, QStringLiteral("NOTHING")), -1);
        QVERIFY(r.message().startsWith(QStringLiteral("Executing query: ")));
        // The details hold the failed statement, which shows how the key is fetched: from ID_
        // followed by the table name.
        QCOMPARE(r.details(), QStringLiteral("SELECT * FROM ID_NOTHING"));
    }

    void replaceLinks()
    {
        QSqlQuery setup(db());
        QVERIFY(setup.exec(QStringLiteral("INSERT INTO L VALUES (1, 5)")));
        QVERIFY(setup.exec(QStringLiteral("INSERT INTO L VALUES (1, 6)")));
        QVERIFY(setup.exec(QStringLiteral("INSERT INTO L VALUES (2, 7)")));
        TTaskResult r;
        TSqlQuery q(db());
        // An empty list deletes the links of key 1 and inserts none. Key 2 must keep its row,
        // which proves that the delete is limited to the given key.
        QVERIFY(q.replaceLinks(r, QStringLiteral("L"), QStringLiteral("K"), 1, QStringLiteral("V"), {}));
        QCOMPARE(count(db(), QStringLiteral("SELECT COUNT(*) FROM L WHERE K = 1")), 0);
        QCOMPARE(count(db(), QStringLiteral("SELECT COUNT(*) FROM L WHERE K = 2")), 1);
        // The old value 7 is replaced by 8 and 9, so the sum is 17; it would be 24 if the old link
        // had stayed.
        QVERIFY(q.replaceLinks(r, QStringLiteral("L"), QStringLiteral("K"), 2, QStringLiteral("V"), {8, 9}));
        QCOMPARE(count(db(), QStringLiteral("SELECT SUM(V) FROM L WHERE K = 2")), 17);
    }

    // A dry run lists the writes with their values and runs the reads; the
    // rows stay as they were.
    void dryRunListsWrites()
    {
        QSqlQuery setup(db());
        QVERIFY(setup.exec(QStringLiteral("INSERT INTO L VALUES (3, 5)")));
        TTaskResult r;
        QStringList listed;
        {
            // While this object lives, writes are added to the list instead of being run. It works
            // by scope and not by query, so the TSqlQuery needs no setting of its own.
            TSqlDryRun dryRun(&listed);
            TSqlQuery q(db());
            QVERIFY(q.replaceLinks(r, QStringLiteral("L"), QStringLiteral("K"), 3, QStringLiteral("V"), {8}));
            // A select is run as usual during a dry run and does not appear in the list.
            QVERIFY(q.exec(r, QStringLiteral("select count(*) from L where K = 3")));
            QVERIFY(q.next());
            QCOMPARE(q.valueInt(0), 1);
            QStringList inner;
            {
                // A nested dry run takes the writes into its own list. When it ends, the outer one
                // collects again, so the DELETE is missing from "listed" and the UPDATE after it
                // is there.
                TSqlDryRun nested(&inner);
                QVERIFY(q.exec(r, QStringLiteral("DELETE FROM L")));
            }
            QCOMPARE(inner.size(), 1);
            QVERIFY(q.exec(r, QStringLiteral("UPDATE L SET V = 1")));
        }
        // Three writes: the delete and the insert made by replaceLinks() for one value, and the
        // UPDATE given directly.
        QCOMPARE(listed.size(), 3);
        // Bound values follow the statement text, each after a bar. The insert therefore ends with
        // the key 3 and the value 8, and a statement without parameters has nothing added.
        QCOMPARE(listed.at(0), QStringLiteral("delete from L where K = :value|3"));
        QVERIFY2(listed.at(1).endsWith(QStringLiteral("|3|8")), qPrintable(listed.at(1)));
        QCOMPARE(listed.at(2), QStringLiteral("UPDATE L SET V = 1"));
        // The sum tells more than a count: the untouched row gives 5, a replaced one would give 8
        // and the UPDATE would give 1.
        QCOMPARE(count(db(), QStringLiteral("SELECT SUM(V) FROM L WHERE K = 3")), 5);
        // and outside it the statements run again
        TSqlQuery q(db());
        QVERIFY(q.exec(r, QStringLiteral("DELETE FROM L WHERE K = 3")));
        QCOMPARE(count(db(), QStringLiteral("SELECT COUNT(*) FROM L WHERE K = 3")), 0);
    }

    void binders()
    {
        TTaskResult r;
        TSqlQuery q(db());
        QStringList casts;
        const QStringList names{"A", "B", "C", "D", "E", "F", "G", "H", "I"};
        for (const QString &n : names)
            casts << QStringLiteral("CAST(:%1 AS %2)").arg(n, n == "F" || n == "G" ? "VARCHAR(10)" : n == "H" ? "DATE" : "INTEGER");
        // Firebird must know the type of a parameter in a select list, so each placeholder is
        // wrapped in a CAST. The columns come in the order A to I, and the checks below read them
        // as 0 to 8.
        QVERIFY(q.prepare(r, QStringLiteral("SELECT ") + casts.join(", ") + QStringLiteral(" FROM RDB$DATABASE")));
        // With the flag set, a value equal to the last argument is bound as NULL: 0 becomes NULL
        // here, while 3 in C is kept. In B the flag is off, so 0 stays 0. B also shows that a name
        // may be given with its colon.
        q.bindInt(QStringLiteral("A"), 0, true, 0);
        q.bindInt(QStringLiteral(":B"), 0, false, 0);
        q.bindInt(QStringLiteral("C"), 3, true, 0);
        q.bindBool(QStringLiteral("D"), true);
        q.bindBool(QStringLiteral("E"), false);
        // The flag decides what an empty string means: NULL for F, and an empty text that is not
        // NULL for G.
        q.bindString(QStringLiteral("F"), QString(), true);
        q.bindString(QStringLiteral("G"), QString(), false);
        // An invalid date has no value to store and is bound as NULL.
        q.bindDate(QStringLiteral("H"), QDate());
        // False equals the last argument and the flag is set, so this becomes NULL, while E above,
        // bound without these arguments, gives 0.
        q.bindBool(QStringLiteral("I"), false, true, false);
        // Truth values are bound as integers, which is why D and E can be cast to INTEGER and come
        // back as 1 and 0.
        QCOMPARE(q.boundValue(QStringLiteral(":D")).type(), QVariant::Int);
        QVERIFY2(q.exec(r), qPrintable(r.text()));
        QVERIFY(q.next());
        QVERIFY(q.value(0).isNull());
        QCOMPARE(q.value(1), QVariant(0));
        QCOMPARE(q.value(2), QVariant(3));
        QCOMPARE(q.value(3), QVariant(1));
        QCOMPARE(q.value(4), QVariant(0));
        QVERIFY(q.value(5).isNull());
        QVERIFY(!q.value(6).isNull());
        QCOMPARE(q.value(6).toString(), QString());
        QVERIFY(q.value(7).isNull());
        QVERIFY(q.value(8).isNull());
    }

    void getters()
    {
        TTaskResult r;
        TSqlQuery q(db());
        // Firebird turns unquoted aliases into upper case, so finding "n" below shows that the
        // getters ignore case.
        QVERIFY(q.exec(r, QStringLiteral("SELECT 7 AS N, CAST(NULL AS INTEGER) AS Z, CAST('txt' AS VARCHAR(5)) AS S, "
                                         "CAST('2026-03-04 05:06:07' AS TIMESTAMP) AS D FROM RDB$DATABASE")));
        QVERIFY(q.next());
        QCOMPARE(q.valueInt(QStringLiteral("n")), 7);
        // A NULL reads as 0, so the integer getter alone cannot tell NULL from a stored 0.
        QCOMPARE(q.valueInt(QStringLiteral("Z")), 0);
        QVERIFY(q.valueBool(QStringLiteral("N")));
        QCOMPARE(q.valueString(QStringLiteral("S")), QStringLiteral("txt"));
        // Index -1 stands for a column that was not found; the getters then give 0, an empty
        // string or an invalid date.
        QCOMPARE(q.valueInt(-1), 0);
        QCOMPARE(q.valueString(-1), QString());
        QVERIFY(!q.valueDate(-1).isValid());
        // The stored time is taken as UTC as it stands, without a shift from the local zone:
        // 05:06:07 stays 05:06:07.
        QCOMPARE(q.valueDateTimeUtc(3), QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC));
        // The expected message has to be announced before the call that gives it, and Qt Test
        // fails the function if it does not come. An unknown name is logged as critical but still
        // returns a default.
        QTest::ignoreMessage(QtCriticalMsg, "valueInt: Unknown field name X");
        QCOMPARE(q.valueInt(QStringLiteral("X")), 0);
        QTest::ignoreMessage(QtCriticalMsg, "valueString: Unknown field name X");
        QCOMPARE(q.valueString(QStringLiteral("X")), QString());
        QTest::ignoreMessage(QtCriticalMsg, "valueBool: Unknown field name X");
        QVERIFY(!q.valueBool(QStringLiteral("X")));
    }

    // Getters find their columns in the statement that ran last (they keep
    // the columns of a statement instead of asking the driver each time).
    void gettersFollowTheStatement()
    {
        TTaskResult r;
        TSqlQuery q(db());
        QVERIFY(q.exec(r, QStringLiteral("SELECT RDB$RELATION_ID AS N, RDB$CHARACTER_SET_NAME AS S FROM RDB$DATABASE")));
        QVERIFY(q.next());
        QCOMPARE(q.valueInt(QStringLiteral("N")), q.value(0).toInt());
        // The same two names now stand in swapped places, S first and N second. Column positions
        // kept from the statement before would read the wrong fields.
        QVERIFY(q.exec(r, QStringLiteral("SELECT CAST('b' AS VARCHAR(3)) AS S, 2 AS N FROM RDB$DATABASE")));
        QVERIFY(q.next());
        QCOMPARE(q.valueInt(QStringLiteral("N")), 2);
        QCOMPARE(q.valueString(QStringLiteral("S")), QStringLiteral("b"));
        QVERIFY(q.exec(r, QStringLiteral("SELECT 3 AS N FROM RDB$DATABASE")));
        QVERIFY(q.next());
        QCOMPARE(q.valueInt(QStringLiteral("N")), 3);
        // The last statement has one column, so index 1, valid for the statements before, is now
        // out of range and gives an empty string.
        QCOMPARE(q.valueString(1), QString());
    }

    void executionErrors()
    {
        TTaskResult r;
        TSqlQuery q(db());
        // Bad SQL passed straight to exec() is reported as "Executing query", while prepare()
        // below reports "Preparing query". Both put the statement into the details.
        QVERIFY(!q.exec(r, QStringLiteral("SELECT FROM")));
        QVERIFY(r.message().startsWith(QStringLiteral("Executing query: ")));
        QCOMPARE(r.details(), QStringLiteral("SELECT FROM"));
        QCOMPARE(r.errorType(), TTaskResult::etDatabaseError);
        QVERIFY(!q.prepare(r, QStringLiteral("SELECT NOPE FROM T")));
        QVERIFY(r.message().startsWith(QStringLiteral("Preparing query: ")));
        QCOMPARE(r.details(), QStringLiteral("SELECT NOPE FROM T"));
    }

    void transactions()
    {
        TTaskResult r;
        {
            TDbTransaction tr(db());
            QVERIFY(tr.commit(r));
            // A transaction object is good for one commit; a second call fails with a message and
            // does not start a new transaction.
            QVERIFY(!tr.commit(r));
            QCOMPARE(r.message(), QStringLiteral("Transaction has already been committed."));
        }
        {
            // This block ends without a commit, so the destructor rolls the insert back, and the
            // count after it finds no row 500.
            TDbTransaction tr(db());
            TSqlQuery q(db());
            QVERIFY(q.exec(r, QStringLiteral("INSERT INTO T (K) VALUES (500)")));
        }
        QCOMPARE(count(db(), QStringLiteral("SELECT COUNT(*) FROM T WHERE K = 500")), 0);

        QSqlDatabase closed = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("closedconn"));
        {
            // The constructor cannot return a failure, so a transaction that did not start reports
            // it at commit().
            TDbTransaction tr(closed);
            QVERIFY(!tr.commit(r));
            QVERIFY2(r.message().startsWith(QStringLiteral("Transaction start failed.  ")), qPrintable(r.message()));
            QCOMPARE(r.errorType(), TTaskResult::etDatabaseError);
        }
        closed = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("closedconn"));
    }

    void refusedCommit()
    {
        // A separate connection sees only what has been committed, so its counts show what really
        // reached the database and not the writer's own view.
        QSqlDatabase other = fx->openConnection(QStringLiteral("other"));
        QVERIFY(other.isOpen());
        TTaskResult r;
        {
            TDbTransaction tr(db());
            TSqlQuery q(db());
            QVERIFY(q.exec(r, QStringLiteral("INSERT INTO T (K, A) VALUES (600, 'lost')")));
            // With this row in FAIL_FLAGS the database refuses at commit time, although both
            // inserts succeeded, so the error comes from commit() and not from exec().
            QVERIFY(q.exec(r, QStringLiteral("INSERT INTO FAIL_FLAGS VALUES ('COMMIT')")));
            QVERIFY(!tr.commit(r));
            QVERIFY2(r.message().startsWith(QStringLiteral("Commit failed.  ")), qPrintable(r.message()));
            // The prefix "Commit failed.  " with its two spaces is 16 characters long, so a longer
            // message proves that an error text follows it.
            QVERIFY(r.message().size() > 16);
        }
        QCOMPARE(count(other, QStringLiteral("SELECT COUNT(*) FROM T WHERE K = 600")), 0);
        {
            // The same connection must be usable again after the refusal. The commit goes through
            // without FAIL_FLAGS being cleared first, so the flag must have been undone together
            // with row 600.
            TDbTransaction tr(db());
            TSqlQuery q(db());
            QVERIFY(q.exec(r, QStringLiteral("INSERT INTO T (K, A) VALUES (601, 'kept')")));
            QVERIFY2(tr.commit(r), qPrintable(r.text()));
        }
        QCOMPARE(count(other, QStringLiteral("SELECT COUNT(*) FROM T WHERE K = 601")), 1);
    }

    void sharedSchemas()
    {
        QSqlDatabase second = fx->openConnection(QStringLiteral("second"));
        TSchemaCache &cache = TSchemaCache::instance();
        // Sharing is set up before either schema is asked for here. Both names then give the same
        // pointer, so the tables are held once for the two connections.
        cache.shareSchema(fx->connectionName(), second.connectionName());
        TConnectionSchema *a = cache.schemaFor(fx->connectionName(), db().driver(), db().driverName());
        TConnectionSchema *b = cache.schemaFor(second.connectionName(), second.driver(), second.driverName());
        QVERIFY(a);
        QCOMPARE(a, b);
        QVERIFY(cache.addAlias(QStringLiteral("third"), a));
        // A name that already has a schema is not given one again, even when it is the same
        // schema.
        QVERIFY(!cache.addAlias(QStringLiteral("third"), a));
        // This schema was made here and is not held by the cache. The cache must refuse it, as an
        // alias would point to a local object that dies with the test.
        TConnectionSchema stray;
        QVERIFY(!cache.addAlias(QStringLiteral("fourth"), &stray));
    }

    // A schema read ahead is read on a worker through a connection of its
    // own: schemaFor() gives it, waiting for it, also once the connection it
    // was read for is closed. A database that cannot be read gives none.
    void schemaReadAhead()
    {
        TSchemaCache &cache = TSchemaCache::instance();
        QSqlDatabase ahead = fx->openConnection(QStringLiteral("ahead"));
        cache.readAhead(ahead);
        // Closes the connection straight after the request, when the worker may still be reading;
        // the schema must arrive all the same.
        ahead.close();
        TConnectionSchema *schema = cache.schemaFor(ahead.connectionName(), ahead.driver(), ahead.driverName());
        QVERIFY(schema);
        // A second reading made directly on the open test connection serves as the yardstick for
        // the one read ahead: same tables and the same record for T.
        TConnectionSchema direct;
        QVERIFY(cache.loadSchema(direct, QStringLiteral("direct"), db().driver(), db().driverName()));
        QCOMPARE(schema->tables.keys(), direct.tables.keys());
        QCOMPARE(schema->record(QStringLiteral("T")), direct.record(QStringLiteral("T")));
        QCOMPARE(schema->primaryIndex(QStringLiteral("T2")).count(), 2);
        // Without a driver nothing could be read now, so the same pointer must come from what the
        // cache already holds.
        QCOMPARE(cache.schemaFor(ahead.connectionName(), nullptr, QString()), schema);

        // The clone takes the driver and settings of "ahead" but gets a file that does not exist,
        // so reading ahead has to fail on the worker.
        QSqlDatabase missing = QSqlDatabase::cloneDatabase(ahead, QStringLiteral("ahead-missing"));
        missing.setDatabaseName(fx->folder() + QStringLiteral("/missing.fdb"));
        cache.readAhead(missing);
        QVERIFY(!cache.schemaFor(missing.connectionName(), nullptr, QString()));
        // The attempt to read must not create the missing database file as a side effect.
        QVERIFY(!QFile::exists(missing.databaseName()));
        missing = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("ahead-missing"));
    }
};

// Supplies a main() with a QCoreApplication and no GUI; the SQL driver plugins need the
// application object.
QTEST_GUILESS_MAIN(TestQuery)
#include "tst_query.moc"
