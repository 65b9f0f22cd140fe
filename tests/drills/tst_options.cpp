/*
 * Tests a set of drill options, which is spread over four tables under one DRILL_OPTIONS_NUM. It
 * reads the supplied set 1, saves new and unchanged sets, and looks at how odd rows and missing
 * groupings are handled. initTestCase() must load the time signature data first, because groupings
 * are looked up in it. The rows are checked either by reading them into a second TDrillOptions or
 * by counting them with SQL.
 */
#include <QtTest>

#include <QSqlQuery>

#include "database/sqlquery.h"
#include "core/random.h"
#include "core/taskresult.h"
#include "drills/drilloptions.h"
#include "tests/support/firebirdfixture.h"
#include "theory/timesig.h"

namespace {

// Also used to fetch a single value, such as a drum number. A failed query or a missing row gives
// -1.
int countOf(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// Counts the rows of one set in the order options, solfege, chord symbols, groupings. The expected
// lists in the tests rely on that order.
QList<int> setCounts(const QSqlDatabase &db, int number)
{
    QList<int> counts;
    for (const char *table : {"G_DRILL_OPTIONS", "G_DRILL_SOLFEGE", "G_DRILL_CHORD_SYMBOL", "G_DRILL_TIME_SIG_GROUPING"})
        counts << countOf(db, QStringLiteral("select count(*) from %1 where DRILL_OPTIONS_NUM = %2")
                                  .arg(QLatin1String(table)).arg(number));
    return counts;
}

} // namespace

class TestOptions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void defaultSet();
    void newSetWritesAllTables();
    void unchangedSetWritesNothing();
    void oddRows();
    void rhythmNames();
    void groupingsWithoutAllowedOnes();
    void keyProcedureWithoutRow();

private:
    // Shared by all tests and not emptied between them. The tests keep apart by number: set 1 is
    // supplied, oddRows() adds set 2, and saved sets get numbers of their own from 1000000 up.
    TFirebirdFixture fx;
};

void TestOptions::initTestCase()
{
    // A fixed seed makes the random choices in the later tests the same on each run.
    seedRandom(3);
    QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
    TTaskResult r;
    QVERIFY2(timeSigData().readDB(r, fx.database()), qPrintable(r.text()));
}

void TestOptions::defaultSet()
{
    TDrillOptions options;
    TTaskResult r;
    QVERIFY2(options.read(r, fx.database(), 1), qPrintable(r.text()));
    QCOMPARE(options.number, 1);
    QVERIFY(options.rhythmUS);
    QVERIFY(!options.rhythmUK);
    QCOMPARE(options.instrumentNumber, 1);
    QCOMPARE(options.drumNumber, 38);
    QCOMPARE(options.metronomeStart, 76);
    // The indexes are style, scale degree and variant. In style 0, [1][2] is the lowered second,
    // "Reb"; in style 1, [4][1] is the raised fifth, "si".
    QCOMPARE(options.solfege.syllables[0][0][0], QStringLiteral("Do"));
    QCOMPARE(options.solfege.syllables[0][1][2], QStringLiteral("Reb"));
    QCOMPARE(options.solfege.syllables[1][6][0], QStringLiteral("ti"));
    QCOMPARE(options.solfege.syllables[1][4][1], QStringLiteral("si"));
    QCOMPARE(options.solfege.syllables[1][0][2], QString());
    // The supplied syllables are the built-in ones, each a single word.
    const TSolfegeOptions builtIn;
    // Compares one style per call, so both have to be asked for.
    QVERIFY(builtIn.sameSyllables(options.solfege, 0));
    QVERIFY(builtIn.sameSyllables(options.solfege, 1));
    for (int d = 0; d < 7; ++d)
        for (int v = 0; v < 3; ++v) {
            const QString &text = options.solfege.syllables[0][d][v];
            QVERIFY2(!text.isEmpty() && !text.contains(QLatin1Char(' ')), qPrintable(text));
        }
    // One grouping, the default one, for every time signature of the reference data.
    const TTimeSigData &data = timeSigData();
    QVERIFY(!data.timeSigItems.isEmpty());
    for (auto it = data.timeSigItems.cbegin(); it != data.timeSigItems.cend(); ++it) {
        const TTimeSigItem *item = it.value();
        // Signatures with nothing to choose from, and those outside the range that takes part in
        // grouping, have no entry to check.
        if (item->groupings.isEmpty() || item->timeSig >= TTimeSigClass::NUM_TIME_SIGS_EXCL_NONE_MIXED)
            continue;
        QVERIFY2(options.groupings.value(item->timeSig).size() == 1,
                 qPrintable(QStringLiteral("time signature %1: %2 groupings").arg(item->timeSig)
                                .arg(options.groupings.value(item->timeSig).size())));
        const int grouping = options.groupings.value(item->timeSig).first();
        // With a single allowed grouping the random choice has only one possible result, so it can
        // be compared exactly.
        QCOMPARE(options.randomGrouping(item->timeSig), grouping);
        QCOMPARE(options.randomGroupingText(item->timeSig), item->groupingTextsOf(grouping).beat);
    }
    QCOMPARE(options.groupings.value(TTimeSigClass::ts44),
             QList<int>{data.timeSigItem(TTimeSigClass::ts44).groupings.first()->num});
    // Filling the set from the database must not count as a change, or the next save would write
    // it all again.
    QVERIFY(!options.isModified());
}

void TestOptions::newSetWritesAllTables()
{
    TDrillOptions options;
    options.rhythmUK = true;
    options.instrumentNumber = 41;
    options.solfege.style = 1;
    options.solfege.syllables[1][6][0] = QStringLiteral("si");
    options.chordSymbols.setEnabled(7, true);
    options.chordSymbols.setEnabled(9, false);
    // Takes the last grouping of 6/8 and not the first, which is what the set falls back on when
    // none is allowed.
    options.groupings[TTimeSigClass::ts68] = {timeSigData().timeSigItem(TTimeSigClass::ts68).groupings.last()->num};
    TSqlQuery q(fx.database());
    TTaskResult r;
    QVERIFY2(options.save(r, q), qPrintable(r.text()));
    // The number is drawn during the save; until then a new set has 0.
    QVERIFY(options.number >= 1000000);
    // One options row, two solfege rows, a row each for chord symbols 7 and 9, and one grouping
    // for 6/8.
    QCOMPARE(setCounts(fx.database(), options.number), QList<int>({1, 2, 2, 1}));
    QVERIFY(!options.isModified());

    TDrillOptions back;
    QVERIFY2(back.read(r, fx.database(), options.number), qPrintable(r.text()));
    QVERIFY(back.rhythmUS && back.rhythmUK);
    QCOMPARE(back.instrumentNumber, 41);
    QCOMPARE(back.solfege.style, 1);
    QCOMPARE(back.solfege.syllables[1][6][0], QStringLiteral("si"));
    QCOMPARE(back.solfege.syllables[0][4][0], QStringLiteral("Sol"));
    QVERIFY(back.chordSymbols.isEnabled(7));
    // A symbol that is switched off is still stored, so a set can tell "off" from "not mentioned".
    QVERIFY(back.chordSymbols.contains(9) && !back.chordSymbols.isEnabled(9));
    QCOMPARE(back.groupings, options.groupings);

    // A second new set gets its own number.
    TDrillOptions second;
    // Nothing was changed in this set, yet the first save still gives it a number, because it is
    // new.
    QVERIFY2(second.save(r, q), qPrintable(r.text()));
    QVERIFY(second.number > options.number);
}

void TestOptions::unchangedSetWritesNothing()
{
    TDrillOptions options;
    TSqlQuery q(fx.database());
    TTaskResult r;
    QVERIFY2(options.save(r, q), qPrintable(r.text()));
    // The number is kept because the same set is saved again under it.
    const int number = options.number;
    // Rows removed behind the set's back stay removed: an unchanged set writes nothing.
    QSqlQuery raw(fx.database());
    QVERIFY(raw.exec(QStringLiteral("delete from G_DRILL_SOLFEGE where DRILL_OPTIONS_NUM = %1").arg(number)));
    QVERIFY(raw.exec(QStringLiteral("delete from G_DRILL_OPTIONS where DRILL_OPTIONS_NUM = %1").arg(number)));
    QVERIFY2(options.save(r, q), qPrintable(r.text()));
    // Only the first two counts are compared, those of the tables from which rows were deleted.
    QCOMPARE(setCounts(fx.database(), number).mid(0, 2), QList<int>({0, 0}));
    // A changed options row is written even when its row went missing.
    options.drumNumber = 40;
    // The changed field does not announce itself to the set, so the flag is raised by hand. The
    // row has been deleted, so the save must be able to insert it and not just update it.
    options.optionsModified = true;
    QVERIFY2(options.save(r, q), qPrintable(r.text()));
    QCOMPARE(countOf(fx.database(), QStringLiteral("select DRUM_NUMBER from G_DRILL_OPTIONS where DRILL_OPTIONS_NUM = %1")
                                        .arg(number)),
             40);
}

void TestOptions::oddRows()
{
    QSqlQuery raw(fx.database());
    QVERIFY(raw.exec("insert into G_DRILL_OPTIONS (DRILL_OPTIONS_NUM, RHYTHM_US, RHYTHM_UK) values (2, 0, 0)"));
    // No time signature has number 9999. The row is not dropped on reading but filed under tsNone.
    QVERIFY(raw.exec("insert into G_DRILL_TIME_SIG_GROUPING (DRILL_OPTIONS_NUM, TIME_SIG_NUM, GROUPING_NUM) values (2, 9999, 5)"));
    TDrillOptions options;
    TTaskResult r;
    QVERIFY2(options.read(r, fx.database(), 2), qPrintable(r.text()));
    // Both names are off in the row, and reading turns the US ones on, so a set that was read has
    // at least one kind to choose.
    QVERIFY(options.rhythmUS);
    QVERIFY(!options.rhythmUK);
    QCOMPARE(options.groupings.value(TTimeSigClass::tsNone), QList<int>{5});
    // A set without an options row is an error, unlike one with odd values.
    QVERIFY(!options.read(r, fx.database(), 424242));
}

void TestOptions::rhythmNames()
{
    TDrillOptions options;
    options.rhythmUS = true;
    options.rhythmUK = true;
    // Holds at most the two values true and false, so a size of 2 means both kinds of name came up
    // within the 40 draws.
    QSet<bool> seen;
    for (int i = 0; i < 40; ++i)
        seen.insert(options.chooseUSRhythmNames());
    QCOMPARE(seen.size(), 2);
    // Only the UK names are left, so no draw may give the US ones.
    options.rhythmUS = false;
    for (int i = 0; i < 10; ++i)
        QVERIFY(!options.chooseUSRhythmNames());
    QVERIFY(!options.usesUSRhythmNames());
}

void TestOptions::groupingsWithoutAllowedOnes()
{
    TDrillOptions options;
    const TTimeSigItem &item = timeSigData().timeSigItem(TTimeSigClass::ts44);
    QVERIFY(!item.groupings.isEmpty());
    // Without an allowed grouping the first one of the time signature is used, so the result is
    // fixed although the method draws at random.
    QCOMPARE(options.randomGrouping(TTimeSigClass::ts44), item.groupings.first()->num);
    // Grouping texts, not beaming texts, whether a grouping is allowed or not.
    QCOMPARE(options.randomGroupingText(TTimeSigClass::ts44), item.defaultGrouping());
    QVERIFY(item.defaultGrouping() != item.defaultBeaming());
    const QList<int> all = options.randomGroupings();
    // One entry for each time signature below the limit, with the signature itself as index;
    // groupingText() relies on that.
    QCOMPARE(all.size(), int(TTimeSigClass::NUM_TIME_SIGS_EXCL_NONE_MIXED));
    QCOMPARE(TDrillOptions::groupingText(all, TTimeSigClass::ts44), item.groupingTextsOf(all.at(TTimeSigClass::ts44)).beat);
    // A list too short to hold the signature gives the default text and is not read past its end.
    QCOMPARE(TDrillOptions::groupingText(QList<int>(), TTimeSigClass::ts44), item.defaultGrouping());
}

void TestOptions::keyProcedureWithoutRow()
{
    TFirebirdFixture empty;
    // This database contains only the procedure. SUSPEND is what hands a row to the caller, and
    // its condition is never true, so the select runs without error and returns nothing. SET TERM
    // lets the body contain semicolons without ending the statement.
    QVERIFY2(empty.create(QStringLiteral(
                 "SET TERM ^ ;\n"
                 "CREATE PROCEDURE PROC_NEW_DRILL_OPTIONS RETURNS (DRILL_OPTIONS_NUM INTEGER) AS\n"
                 "BEGIN\n  DRILL_OPTIONS_NUM = 0;\n  IF (1 = 0) THEN SUSPEND;\nEND^\nSET TERM ; ^\n")),
             qPrintable(empty.lastError()));
    TDrillOptions options;
    TSqlQuery q(empty.database());
    TTaskResult r;
    QVERIFY(!options.save(r, q));
    QCOMPARE(r.message(), QStringLiteral("Unable to sql.next on PROC_NEW_DRILL_OPTIONS."));
    QCOMPARE(r.errorType(), TTaskResult::etGeneralError);
    // The failed save leaves the number at 0, so the set still counts as new.
    QCOMPARE(options.number, 0);
}

// Runs without a GUI application object. The moc output is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
