/*
 * Checks the table of melody intervals, whose rows name two scale degrees with their octaves and
 * claim the interval between them. Loading works the interval out again from the degrees and
 * reports rows that disagree; the finder then draws at random among rows that match a request. The
 * supplied content sits in a database shared by the tests, while a faulty row gets a database of
 * its own. Loads go to local lists, except that loadIntervalTopicData fills the process-wide one.
 */
#include <QSet>
#include <QSqlQuery>
#include <QtTest>

#include "core/random.h"
#include "tests/support/firebirdfixture.h"
#include "theory/interval.h"
#include "drills/registeredtopic.h"
#include "topics/intervals/intervaltopics.h"
#include "topics/intervals/melodyinterval.h"

class TestMelodyIntervals : public QObject
{
    Q_OBJECT

    TFirebirdFixture fx;

private slots:
    void initTestCase()
    {
        const QString sql = QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/");
        QVERIFY2(fx.createFromScripts({sql + "schema/350_drills.sql", sql + "schema/500_intervals.sql",
                                       sql + "content/500_intervals.sql"}),
                 qPrintable(fx.lastError()));
    }

    void suppliedRowsAgreeAndCoverEverySimpleInterval()
    {
        TMelodyIntervalList list;
        // Starts at -1, a value no list can have as its length, so a load that left the count
        // alone would fail the comparison.
        int count = -1;
        QCOMPARE(loadMelodyIntervals(fx.database(), list, count), QString());
        QCOMPARE(count, list.count());
        QCOMPARE(loadIntervalTopicData(fx.database()), QString());
        // Adds one for each entry whose topic number and code agree; a topic registered twice
        // would push the sum past 2.
        int registered = 0;
        for (const TTopicPtr &t : registeredTopicList())
            registered += (t->topicNum == 201 && t->topicCode == "S_INTCOM") || (t->topicNum == 202 && t->topicCode == "S_INTREC");
        QCOMPARE(registered, 2);
        // Each row becomes a text key, so a falling fifth at the end of a minor melody is
        // "7/1/0/2". Rows that share a key collapse into one, since only coverage matters.
        QSet<QString> seen;
        for (const TMelodyInterval &row : list)
            seen.insert(QStringLiteral("%1/%2/%3/%4").arg(row.semitones).arg(row.direction).arg(row.atStart).arg(row.tonality));
        // Twelve sizes, two directions, two positions and two tonalities make 96 combinations,
        // each needing at least one row. Intervals beyond the octave are not required.
        for (int semitones = 1; semitones <= 12; ++semitones)
            for (int direction : {0, 1})
                for (bool atStart : {true, false})
                    for (int tonality : {1, 2})
                        QVERIFY2(seen.contains(QStringLiteral("%1/%2/%3/%4").arg(semitones).arg(direction).arg(atStart).arg(tonality)),
                                 qPrintable(QStringLiteral("missing %1 semitones, direction %2, start %3, tonality %4")
                                                .arg(semitones).arg(direction).arg(atStart).arg(tonality)));
    }

    void minorLeadingNoteIsRaised()
    {
        // B up to C in C minor is a minor second only with the raised seventh
        TMelodyInterval row;
        row.semitones = 1;
        row.interval = TIntervalNameClass::intMin2;
        row.tonality = 2;
        row.note1Degree = 7;
        row.note1Octave = 4;
        row.note2Degree = 1;
        row.note2Octave = 5;
        QCOMPARE(melodyIntervalOfNotes(row), int(TIntervalNameClass::intMin2));
        // a falling row is measured from the second note up to the first
        row.direction = 1;
        // The fifth degree down to the first in the same octave, G to C, is 7 semitones. The row
        // still claims a minor second from above, so the result comes from the notes and not from
        // the claim.
        row.note1Degree = 5;
        row.note1Octave = 5;
        row.note2Degree = 1;
        row.note2Octave = 5;
        QCOMPARE(melodyIntervalOfNotes(row), int(TIntervalNameClass::intPer5));
        // the diminished fifth counts as the tritone
        row.direction = 0;
        // B up to F in the next octave is 6 semitones, spelled as a diminished fifth.
        row.note1Degree = 7;
        row.note1Octave = 4;
        row.note2Degree = 4;
        row.note2Octave = 5;
        QCOMPARE(melodyIntervalOfNotes(row), int(TIntervalNameClass::intTritone));
    }

    void wrongRowIsKeptAndReported()
    {
        // A separate database keeps the wrong row away from the other tests. No content script
        // runs, so the table holds just the two rows inserted here.
        TFirebirdFixture bad;
        QVERIFY2(bad.createFromScripts({QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/schema/350_drills.sql"),
                                         QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/schema/500_intervals.sql")}),
                 qPrintable(bad.lastError()));
        QSqlQuery q(bad.database());
        // This row is right: degree 1 up to degree 3 in major is 4 semitones. INTERVAL is quoted
        // because it is an SQL keyword.
        QVERIFY(q.exec("insert into C_INTREC_MEL_INTERVALS (MEL_INTERVAL_NUM, \"INTERVAL\", UP, START_MEL, MAJOR, "
                       "NOTE1_SCADEG, NOTE1_OCTAVE, NOTE2_SCADEG, NOTE2_OCTAVE) values (1, 4, 1, 1, 1, 1, 5, 3, 5)"));
        // a minor third claimed for C up to F
        QVERIFY(q.exec("insert into C_INTREC_MEL_INTERVALS (MEL_INTERVAL_NUM, \"INTERVAL\", UP, START_MEL, MAJOR, "
                       "NOTE1_SCADEG, NOTE1_OCTAVE, NOTE2_SCADEG, NOTE2_OCTAVE) values (2, 3, 1, 0, 0, 1, 5, 4, 5)"));
        TMelodyIntervalList list;
        int count = 0;
        // Only the second row is reported: degree 1 to 4 spans 5 semitones against a claim of 3. A
        // returned text does not mean that the list was left unfilled.
        QCOMPARE(loadMelodyIntervals(bad.database(), list, count),
                 QStringLiteral("dbInterval 3.  dbNote1 1, 5.  dbNote2 4, 5.\n"));
        // the start-up step reports it and keeps both rows
        QCOMPARE(loadIntervalTopicData(bad.database()),
                 QStringLiteral("Melody interval error: dbInterval 3.  dbNote1 1, 5.  dbNote2 4, 5.\n"));
        QCOMPARE(melodyIntervals().count(), 2);
        QCOMPARE(count, 2);
        // The claimed interval is kept as stored and not corrected to the fourth.
        QCOMPARE(list.at(1).interval, int(TIntervalNameClass::intMin3));
        // A MAJOR value of 0 is turned into tonality 2, and START_MEL 0 into atStart false.
        QCOMPARE(list.at(1).tonality, 2);
        QVERIFY(!list.at(1).atStart);
    }

    void findDrawsAmongMatches()
    {
        TMelodyIntervalList list;
        int count = 0;
        loadMelodyIntervals(fx.database(), list, count);
        seedRandom(7);
        // Each draw may pick another row, so every one is tested against the whole request: a
        // perfect fifth, falling, at the end, in minor.
        for (int i = 0; i < 50; ++i) {
            const TMelodyInterval *row = findMelodyInterval(list, TIntervalNameClass::intPer5, 1, false, 2);
            QVERIFY(row);
            QCOMPARE(row->direction, 1);
            QVERIFY(!row->atStart);
            QCOMPARE(row->tonality, 2);
            QCOMPARE(melodyIntervalOfNotes(*row), int(TIntervalNameClass::intPer5));
        }
        // Without a matching row the result is null, so callers must test the pointer before using
        // it.
        QVERIFY(!findMelodyInterval(list, TIntervalNameClass::intMin9, 0, true, 1));
    }
};

QTEST_MAIN(TestMelodyIntervals)
#include "tst_melodyintervals.moc"
