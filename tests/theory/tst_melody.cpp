/*
 * Checks melody generation from note sets and rhythms, then what is derived from a melody: play
 * lists, MIDI files and altered notes; score tallies, flag arrays and modulation questions follow.
 * initTestCase() builds a Firebird database and fills the shared time signature, rhythm fragment
 * and melody tables, which generation reads, so it has to succeed before the other tests. A
 * generation test seeds the random generator, describes the melody with setLevel(), calls
 * generate() and then inspects bars, phrases and labels. Rules that hang on random choices are
 * checked over many seeds, and the seed goes into the message of several checks so that a failing
 * case can be repeated.
 */
#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>
#include <QSqlQuery>
#include <QtTest>

#include "core/random.h"
#include "core/taskresult.h"
#include "theory/playnote.h"
#include "sound/midi/smf.h"
#include "tests/support/firebirdfixture.h"
#include "theory/flagarray.h"
#include "theory/interval.h"
#include "theory/key.h"
#include "theory/melody.h"
#include "theory/melodydata.h"
#include "sound/midi/melodysmf.h"
#include "theory/modulation.h"
#include "sound/midi/modulationsmf.h"
#include "theory/rhythmfragment.h"
#include "theory/rhythmgenerator.h"
#include "sound/midi/rhythmsmf.h"
#include "theory/scoretally.h"
#include "theory/timesig.h"

using T = TTimeSigClass;

namespace {
// A melody of crotchets with the given degrees (octave 5), one list per bar.
void fillMelody(TMel_Melody &m, const QList<QList<int>> &bars)
{
    // The reset also drops settings such as octaveShift, so tests set time signature, note set and
    // other fields after calling this helper.
    m.reset();
    for (const QList<int> &degrees : bars) {
        auto *bar = new TMel_Bar;
        for (int d : degrees) {
            auto *n = new TMel_Note(TDuration(4));
            // Degree 0 in the input stands for a rest of the same length; its degree is left
            // unset.
            if (d == 0)
                n->duration.rest = true;
            else
                n->degree.setNote(d, 0, 5);
            bar->add(n);
        }
        m.bars.add(bar);
    }
}

// Flattens the bars into one list in playing order. The pointers still belong to the melody and go
// stale once its bars are cleared, and rests are included, so callers that look at degrees have to
// filter them.
QList<const TMel_Note *> allNotes(const TMel_Melody &m)
{
    QList<const TMel_Note *> list;
    for (const TMel_Bar *b : m.bars)
        for (const TMel_Note *n : *b)
            list.append(n);
    return list;
}

// Returns copies of the durations without pitches, so two bars compare equal when their rhythm
// matches, whatever notes they carry.
QList<TDuration> durationsOf(const TMel_Bar *bar)
{
    QList<TDuration> list;
    for (const TMel_Note *n : *bar)
        list.append(n->duration);
    return list;
}

// Starts from a reset melody and sets what generate() needs. The key has no accidentals, so
// tonality 1 means C major and 2 means A minor. Settings that differ from this, such as anacrusis,
// useTripletQuavers or another key, are assigned after the call.
void setLevel(TMel_Melody &m, int timeSig, int level, int bars, int tonality, int noteSet)
{
    m.reset();
    m.timeSig = TTimeSig(timeSig);
    m.rhythmLevel = level;
    m.numBars = bars;
    m.key = TKey(tonality, 0, true);
    m.noteSetNum = noteSet;
    m.maxInterval = TIntervalNameClass::intPer5;
}
} // namespace

// One database fixture lives as long as the test object, because the modulation tests near the end
// still read from it, and one of them writes to it for a moment.
class TestMelody : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

private slots:
    // Qt Test runs this slot first and skips the tests when it fails. The tables filled here are
    // shared by the whole process, so later tests use them without loading anything again.
    void initTestCase()
    {
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        TTaskResult result;
        QVERIFY2(timeSigData().readDB(result, fx.database()), qPrintable(result.text()));
        QVERIFY2(rhythmFragments().load(result, fx.database()), qPrintable(result.text()));
        int rows = 0;
        const QStringList errors = melodyData().load(fx.database(), rows);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
        // A load that finds empty tables could still come back without an error, so the row count
        // is checked as well.
        QVERIFY(rows > 300);
    }

    // ---- data

    void suppliedNoteSets()
    {
        const TMel_Data &data = melodyData();
        QVERIFY(data.findRecordByNum(10));
        QVERIFY(data.findRecordByNum(35));
        QVERIFY(!data.findRecordByNum(999));
        for (const TMel_NoteSet *set : data.noteSets) {
            QVERIFY(!set->degrees.isEmpty());
            // In harmonic minor (tonality 2) the seventh carries an alteration of 1; every other
            // degree in the supplied sets has 0.
            for (const TMel_ScaDeg *d : set->degrees)
                QCOMPARE(d->alteration(), set->tonality == 2 && d->degree() == 7 ? 1 : 0);
        }
        // Octave 5 is written without a sign, the octave below it with a minus and the one above
        // with a plus. Each degree is preceded by a space, which explains the leading one.
        QCOMPARE(data.findRecordByNum(5)->description, QStringLiteral(" -5 -6 -7 1 2 3 4 5"));
        // Each of the five tonalities must offer at least one set when all degrees are allowed.
        // Narrowing major to degrees 1 to 3 leaves exactly one.
        for (int tonality = 1; tonality <= 5; ++tonality)
            QVERIFY(!data.noteSetsForTonality(tonality, {1, 2, 3, 4, 5, 6, 7}).isEmpty());
        QVERIFY(data.noteSetsForTonality(1, {1, 2, 3}).size() == 1);
        QCOMPARE(TMel_ScaDeg::maxIntervalName(5), QStringLiteral("Perfect 5th"));
        QCOMPARE(melodyBarCounts(), (QList<int>{1, 2, 4, 8}));
    }

    // Loads a tiny hand-made database with the awkward rows the supplied data lacks: sets without
    // degrees, degrees whose set has no row of its own, and a rhythm with an unknown time
    // signature.
    void noteSetRowsOfOtherShapes()
    {
        TFirebirdFixture small;
        QVERIFY2(small.create(QStringLiteral(
                     "CREATE TABLE c_melody_noteset (NOTESET_NUM INTEGER NOT NULL, TONALITY_NUM INTEGER);\n"
                     "CREATE TABLE c_melody_noteset_scadeg (NOTESET_NUM INTEGER, OCTAVE INTEGER, SCA_DEG INTEGER);\n"
                     "CREATE TABLE c_melody_rhythm (MELODY_RHYTHM_NUM INTEGER, RHYTHM_TYPE INTEGER, RHYTHM_LEVEL INTEGER,"
                     " RHYTHM VARCHAR(40), TIME_SIGNATURE INTEGER, TRIPLET_QUAVER SMALLINT, REST SMALLINT);\n"
                     "INSERT INTO c_melody_noteset VALUES (12, 1);\n"
                     "INSERT INTO c_melody_noteset VALUES (14, 2);\n"
                     "INSERT INTO c_melody_noteset VALUES (20, 2);\n"
                     "INSERT INTO c_melody_noteset_scadeg VALUES (20, 4, 7);\n"
                     "INSERT INTO c_melody_noteset_scadeg VALUES (20, 5, 1);\n"
                     "INSERT INTO c_melody_noteset_scadeg VALUES (40, 4, 5);\n"
                     "INSERT INTO c_melody_noteset_scadeg VALUES (40, 5, 1);\n"
                     "INSERT INTO c_melody_noteset_scadeg VALUES (40, 6, 1);\n"
                     "INSERT INTO c_melody_rhythm VALUES (1, 4, 1, 'CCCC', 8, 0, 0);\n"
                     "INSERT INTO c_melody_rhythm VALUES (2, 4, 1, 'CCCc', 8, 0, 1);\n"
                     "INSERT INTO c_melody_rhythm VALUES (3, 4, 1, 'TTTCCC', 8, 1, 0);\n"
                     "INSERT INTO c_melody_rhythm VALUES (4, 4, 1, 'CCCC', 99, 0, 0);\n"
                     "COMMIT;\n")),
                 qPrintable(small.lastError()));
        TMel_Data data;
        // Starts with an impossible value so that the check below proves load() writes the count
        // itself: 4 rhythms, 3 sets and 5 degree rows make 12.
        int rows = -5;
        const QStringList errors = data.load(small.database(), rows);
        QCOMPARE(rows, 4 + 3 + 5);
        QCOMPARE(errors, QStringList{QStringLiteral("The following note sets do not have any scale degrees:  12 14")});
        QCOMPARE(data.noteSets.count(), 4);
        // Set 40 appears just in the degree table, so loading creates it, with tonality 1, after
        // 12, 14 and 20. Its octaves 4, 5 and 6 give the signs in " -5 1 +1".
        const TMel_NoteSet *added = data.noteSets.last();
        QCOMPARE(added->number, 40);
        QCOMPARE(added->tonality, 1);
        QCOMPARE(added->description, QStringLiteral(" -5 1 +1"));
        // The table has no column for alterations; the 1 follows from the set being harmonic minor
        // and the degree being 7.
        QCOMPARE(data.findRecordByNum(20)->degrees.at(0)->alteration(), 1);
        // The row with time signature 99 is kept under tsNone rather than dropped, which is why
        // the tsNone query below finds one rhythm.
        QCOMPARE(data.rhythms.at(3)->timeSig, T::tsNone);
        // The two flags admit triplets and rests. With both off, the plain row alone fits 4/4;
        // with both on, the triplet row and the rest row join it, making 3.
        QCOMPARE(data.matchingRhythms(4, 1, T::ts44, false, false).size(), 1);
        QCOMPARE(data.matchingRhythms(4, 1, T::ts44, true, true).size(), 3);
        QCOMPARE(data.matchingRhythms(4, 1, T::tsNone, true, true).size(), 1);

        TMel_Data broken;
        TFirebirdFixture empty;
        QVERIFY(empty.create());
        // A database without the tables yields two messages and sets rows back to 0, although it
        // still held 12 from the load above.
        QCOMPARE(broken.load(empty.database(), rows).size(), 2);
        QCOMPARE(rows, 0);
    }

    void degreeSteps_data()
    {
        QTest::addColumn<int>("tonality");
        QTest::addColumn<int>("degree");
        QTest::addColumn<int>("octave");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("alteration");
        QTest::newRow("major up from 7") << 1 << 7 << 5 << false << "+1" << 0;
        QTest::newRow("minor down from 1") << 2 << 1 << 5 << true << "-7" << 1;
        // The pentatonic rows wrap straight between 5 and 1, with no sixth or seventh degree in
        // between. The sign in the expected text shows the change of octave.
        QTest::newRow("pentatonic up from 5") << 5 << 5 << 5 << false << "+1" << 0;
        QTest::newRow("pentatonic down from 1") << 4 << 1 << 5 << true << "-5" << 0;
        QTest::newRow("major down from 3") << 1 << 3 << 5 << true << "2" << 0;
    }

    void degreeSteps()
    {
        QFETCH(int, tonality);
        QFETCH(int, degree);
        QFETCH(int, octave);
        QFETCH(bool, down);
        const TMel_ScaDeg stepped = TMel_ScaDeg(degree, 0, octave).stepped(tonality, down);
        // QTEST compares with the column named in its second argument, so these names must match
        // the ones added in the data slot.
        QTEST(stepped.text(), "result");
        QTEST(stepped.alteration(), "alteration");
    }

    void degreeComparisons()
    {
        // compare() answers 0 when the other note is higher, 1 when it is lower and 3 when degree
        // and octave agree but the alteration differs. Octave counts before degree, so 7 in octave
        // 4 lies below 1 in octave 5.
        QCOMPARE(TMel_ScaDeg(7, 0, 4).compare(TMel_ScaDeg(1, 0, 5)), 0);
        QCOMPARE(TMel_ScaDeg(1, 0, 5).compare(TMel_ScaDeg(7, 0, 4)), 1);
        QCOMPARE(TMel_ScaDeg(3, 0, 5).compare(TMel_ScaDeg(3, 1, 5)), 3);
        QVERIFY(!TMel_ScaDeg(3, 0, 5).sameNote(TMel_ScaDeg(3, 1, 5)));
        QVERIFY(!TMel_ScaDeg(3, 0, 5).sameNote(nullptr));
        // The semitone count is signed: from C down to G is -5. The interval name below drops the
        // direction and gives a perfect fourth.
        QCOMPARE(TMel_ScaDeg(1, 0, 5).semitonesTo(TKey::defaultKey(), TMel_ScaDeg(5, 0, 4)), -5);
        QCOMPARE(TMel_ScaDeg(1, 0, 5).intervalTo(TKey::defaultKey(), TMel_ScaDeg(5, 0, 4)), int(TIntervalNameClass::intPer4));
        // A degree of 0 is no note of the scale, so stepping leaves it at 0 instead of turning it
        // into a neighbour.
        QVERIFY(TMel_ScaDeg(0, 0, 5).stepped(1, false).degree() == 0);
    }

    // ---- generation

    void fourBarsAreAEndAEnd()
    {
        for (quint32 seed = 1; seed <= 30; ++seed) {
            seedRandom(seed);
            TMel_Melody m;
            setLevel(m, T::ts44, 2, 4, 1, 10);
            QCOMPARE(m.generate(), QString());
            QCOMPARE(m.bars.count(), 4);
            // The second phrase reuses the rhythm of the first, so bar 3 matches bar 1. Lists of
            // bars count from 0, while startBar and endBar below count from 1.
            QCOMPARE(durationsOf(m.bars.at(0)), durationsOf(m.bars.at(2)));
            QCOMPARE(m.phrases.count(), 2);
            QCOMPARE(m.phrases.at(0)->startBar, 1);
            QCOMPARE(m.phrases.at(0)->endBar, 2);
            QCOMPARE(m.phrases.at(1)->startBar, 3);
            QCOMPARE(m.phrases.at(1)->endBar, 4);
            // The closing note must be the tonic and carries the label LN, which other tests use
            // to exempt it from their checks.
            const TMel_Note *last = m.bars.last()->last();
            QCOMPARE(last->degree.degree(), 1);
            QCOMPARE(last->label, QStringLiteral("LN"));
            for (const TMel_Note *n : allNotes(m))
                QVERIFY(m.noteSet->findInNoteSet(n->degree.degree(), n->degree.octave) || n->isRest());
        }
    }

    void eightBarsIn68()
    {
        seedRandom(11);
        TMel_Melody m;
        setLevel(m, T::ts68, 1, 8, 1, 10);
        QCOMPARE(m.generate(), QString());
        QCOMPARE(m.bars.count(), 8);
        // The second half repeats the rhythm of the first, bar 5 matching bar 1 and so on. Bar 8
        // is left out because it has an ending of its own.
        for (int b = 0; b < 3; ++b)
            QCOMPARE(durationsOf(m.bars.at(4 + b)), durationsOf(m.bars.at(b)));
        const QList<TDuration> last = durationsOf(m.bars.at(7));
        // The 6/8 ending has two notes, the first a dotted crotchet, which fills half the bar.
        QCOMPARE(last.size(), 2);
        QCOMPARE(last.at(0).duration, 4);
        QCOMPARE(last.at(0).dotted, 1);
        QCOMPARE(m.phrases.count(), 4);
    }

    // Bar counts the phrase plan has no fixed row for (stored levels may hold
    // them): two-bar phrases after the first, the last taking the rest.
    void otherBarCountsGenerate_data()
    {
        QTest::addColumn<int>("bars");
        QTest::addColumn<bool>("anacrusis");
        QTest::addColumn<QList<int>>("phraseEnds");
        QTest::newRow("3") << 3 << false << QList<int>{2, 3};
        QTest::newRow("5") << 5 << false << QList<int>{2, 4, 5};
        QTest::newRow("6") << 6 << false << QList<int>{2, 4, 6};
        QTest::newRow("7") << 7 << false << QList<int>{2, 4, 6, 7};
        QTest::newRow("12") << 12 << false << QList<int>{2, 4, 6, 8, 10, 12};
        // The pick-up is counted as bar 1 of the first phrase, so the ends 2, 4, 6 of a plain
        // six-bar melody each move up by one.
        QTest::newRow("6 with a pick-up") << 6 << true << QList<int>{3, 5, 7};
    }

    void otherBarCountsGenerate()
    {
        QFETCH(int, bars);
        QFETCH(bool, anacrusis);
        QFETCH(QList<int>, phraseEnds);
        for (quint32 seed = 1; seed <= 20; ++seed) {
            seedRandom(seed);
            TMel_Melody m;
            setLevel(m, T::ts44, 2, bars, 1, 10);
            m.anacrusis = anacrusis;
            QCOMPARE(m.generate(), QString());
            QCOMPARE(m.bars.count(), bars + (anacrusis ? 1 : 0));
            // Each phrase but a closing one-bar phrase opens on the first bar's rhythm.
            const int first = anacrusis ? 1 : 0;
            // With three bars, bar 3 is itself the closing one-bar phrase and may differ, so the
            // comparison starts at four. A pick-up shifts both indexes by one.
            if (bars >= 4)
                QCOMPARE(durationsOf(m.bars.at(first + 2)), durationsOf(m.bars.at(first)));
            QList<int> ends;
            int nextStart = 1;
            for (const TMel_Phrase *p : m.phrases) {
                // Phrases must follow each other without gap or overlap: the next one starts right
                // after the previous end.
                QCOMPARE(p->startBar, nextStart);
                nextStart = p->endBar + 1;
                ends << p->endBar;
            }
            QCOMPARE(ends, phraseEnds);
            QCOMPARE(m.phrases.at(0)->startChord, QStringLiteral("I"));
            const TMel_Note *last = m.bars.last()->last();
            QCOMPARE(last->degree.degree(), 1);
        }
    }

    void seededMelodyRepeats()
    {
        QString texts[2];
        for (QString &text : texts) {
            // The seed is set again before each pass, so the two texts match just when generation
            // takes all its variation from the seeded generator. Labels are compared too, since
            // they show which path chose a note.
            seedRandom(1234);
            TMel_Melody m;
            setLevel(m, T::ts34, 3, 4, 1, 9);
            QCOMPARE(m.generate(), QString());
            for (const TMel_Note *n : allNotes(m))
                text += n->degree.text() + n->label + QLatin1Char(' ');
        }
        QCOMPARE(texts[0], texts[1]);
    }

    void melodicRules_data()
    {
        QTest::addColumn<int>("tonality");
        QTest::addColumn<int>("noteSet");
        QTest::newRow("major") << 1 << 9;
        QTest::newRow("harmonic minor") << 2 << 17;
    }

    void melodicRules()
    {
        QFETCH(int, tonality);
        QFETCH(int, noteSet);
        for (quint32 seed = 1; seed <= 200; ++seed) {
            seedRandom(seed);
            TMel_Melody m;
            setLevel(m, T::ts44, 3, 8, tonality, noteSet);
            QCOMPARE(m.generate(), QString());
            QList<const TMel_Note *> notes;
            // Rests are dropped first, so the rules apply between neighbouring sounding notes even
            // when a rest separates them.
            for (const TMel_Note *n : allNotes(m))
                if (!n->isRest())
                    notes.append(n);
            for (int i = 1; i < notes.size(); ++i) {
                const TMel_ScaDeg &p = notes.at(i - 1)->degree;
                const TMel_ScaDeg &c = notes.at(i)->degree;
                const QString &label = notes.at(i)->label;
                // The closing note and notes whose label ends in 0 are exempt from the interval
                // rules.
                if (label == QLatin1String("LN") || label.endsWith(QLatin1Char('0')))
                    continue;
                // Here 0 means the line rises from p to c and 1 means it falls, as compare()
                // defines it.
                const int dir = p.compare(c);
                const QString where = QStringLiteral("seed %1 note %2: %3 -> %4 %5")
                                          .arg(seed).arg(i).arg(p.text(), c.text(), label);
                // setLevel() limits leaps to a perfect fifth, which is 7 semitones. The distance
                // is measured in workKey.
                QVERIFY2(qAbs(p.semitonesTo(m.workKey, c)) <= 7, qPrintable(where));
                if (tonality == 1) {
                    // In major the leading note must not fall to the tonic. The two checks below
                    // also bar 7 to 3 in either direction, and 3 rising to 7.
                    QVERIFY2(!(p.degree() == 7 && c.degree() == 1 && dir == 1), qPrintable(where));
                    QVERIFY2(!(p.degree() == 7 && c.degree() == 3), qPrintable(where));
                    QVERIFY2(!(p.degree() == 3 && c.degree() == 7 && dir == 0), qPrintable(where));
                } else {
                    // In harmonic minor the step between 6 and the raised 7 is an augmented
                    // second, F to G# in A minor, so it is barred both upwards and downwards.
                    QVERIFY2(!(p.degree() == 6 && c.degree() == 7 && dir == 0), qPrintable(where));
                    QVERIFY2(!(p.degree() == 7 && c.degree() == 6 && dir == 1), qPrintable(where));
                    QCOMPARE(c.alteration(), c.degree() == 7 ? 1 : 0);
                }
            }
        }
    }

    void anacrusisCompletesTheBar()
    {
        for (quint32 seed = 1; seed <= 100; ++seed) {
            seedRandom(seed);
            TMel_Melody m;
            // The seed spreads the cases: odd seeds take 4/4 and even ones 6/8, while each third
            // seed switches to harmonic minor with set 16. Seed 6, for example, is 6/8 in minor.
            setLevel(m, seed % 2 ? T::ts44 : T::ts68, 2, 4, seed % 3 == 0 ? 2 : 1, seed % 3 == 0 ? 16 : 9);
            m.anacrusis = true;
            QCOMPARE(m.generate(), QString());
            QCOMPARE(m.bars.count(), 5);
            const int bar = timeSigData().timeSigItem(m.timeSig).barTicks;
            QCOMPARE(m.anacrusisTicks, TMel_Melody::barLength(*m.bars.at(0)));
            // The pick-up borrows its time from the closing bar, so the two together fill one bar:
            // a crotchet pick-up in 4/4 leaves three crotchets at the end.
            QCOMPARE(m.anacrusisTicks + TMel_Melody::barLength(*m.bars.at(4)), bar);
            // Every pick-up note has to hold a degree from 1 to 7, which rules out rests there as
            // well.
            for (const TMel_Note *n : *m.bars.at(0))
                QVERIFY(n->degree.degree() >= 1 && n->degree.degree() <= 7);
        }
    }

    // Every sounding note of a melody with a pick-up gets a degree and an
    // octave, whatever pattern the pick-up took and in every scale.
    void pickUpMelodiesAreWhole_data()
    {
        QTest::addColumn<int>("timeSig");
        QTest::addColumn<int>("noteSet");
        QTest::addColumn<QString>("error");
        QTest::newRow("4/4 major") << int(T::ts44) << 10 << QString();
        QTest::newRow("3/4 harmonic minor") << int(T::ts34) << 16 << QString();
        QTest::newRow("4/4 melodic minor") << int(T::ts44) << 24 << QString();
        // pentatonic scales have no start note selection, with a pick-up or without
        QTest::newRow("4/4 major pentatonic")
            << int(T::ts44) << 32 << QStringLiteral("melody.generate_notes: Need to add Major Pentatonic start note selection.");
        QTest::newRow("2/4 minor pentatonic")
            << int(T::ts24) << 34 << QStringLiteral("melody.generate_notes: Need to add Minor Pentatonic start note selection.");
    }

    void pickUpMelodiesAreWhole()
    {
        QFETCH(int, timeSig);
        QFETCH(int, noteSet);
        QFETCH(QString, error);
        // The tonality is taken from the note set so that the two cannot disagree.
        const int tonality = melodyData().findRecordByNum(noteSet)->tonality;
        // Collects how many notes the pick-ups had. The check after the loop demands that
        // three-note pick-ups occurred, since otherwise the exemption for them below would go
        // untested.
        QSet<int> pickUpSizes;
        for (quint32 seed = 1; seed <= 150; ++seed) {
            seedRandom(seed);
            TMel_Melody m;
            setLevel(m, timeSig, 1 + int(seed % 4), seed % 2 ? 4 : 2, tonality, noteSet);
            m.anacrusis = true;
            const QString result = m.generate();
            // For rows that expect a message, each seed must give the same one, and the remaining
            // checks are skipped because there is no finished melody.
            QCOMPARE(result, error);
            if (!error.isEmpty())
                continue;
            pickUpSizes.insert(m.bars.first()->count());
            const TMel_NoteSet *set = melodyData().findRecordByNum(noteSet);
            for (const TMel_Note *n : allNotes(m)) {
                if (n->isRest())
                    continue;
                const QString where = QStringLiteral("seed %1: %2 %3").arg(seed).arg(n->degree.text(), n->label);
                QVERIFY2(n->degree.degree() >= 1 && n->degree.degree() <= 7, qPrintable(where));
                // three pick-up notes follow their pattern whether or not the set holds them
                const bool pickUp = m.bars.first()->indexOf(n) >= 0;
                QVERIFY2(pickUp || n->label == QLatin1String("LN") || set->contains(n->degree.degree(), n->degree.octave),
                         qPrintable(where));
            }
            TMidiPlayNoteList notes;
            m.playNotes(notes, 0);
            // A note left without degree or octave would show up here as a sounding entry without
            // a usable pitch.
            for (const TMidiPlayNote &p : notes)
                QVERIFY2(p.rest || p.noteNum > 0, qPrintable(QStringLiteral("seed %1").arg(seed)));
        }
        if (error.isEmpty())
            QVERIFY(pickUpSizes.contains(3));
    }

    void generationErrors()
    {
        // One object serves all the cases; setLevel() and fillMelody() reset it, so a setting from
        // one case does not decide the next.
        TMel_Melody m;
        setLevel(m, T::tsNone, 1, 4, 1, 10);
        QCOMPARE(m.generate(), QStringLiteral("melody.generate_rhythm: Time signature not set."));
        setLevel(m, T::ts44, 9, 4, 1, 10);
        QCOMPARE(m.generate(), QStringLiteral("melody.generate_rhythm: There are no REGULAR fragments (type 4) for "
                                              "rhythm level 9 in time signature 4/4."));
        // A number with no matching set is reported as not found, whereas -1 is refused as
        // invalid.
        setLevel(m, T::ts44, 1, 4, 1, 999);
        QCOMPARE(m.generate(), QStringLiteral("melody: Note set 999 not found."));
        setLevel(m, T::ts44, 1, 4, 1, -1);
        QCOMPARE(m.generate(), QStringLiteral("melodyGenerate: noteSet number is invalid"));
        setLevel(m, T::ts44, 1, 0, 1, 10);
        QCOMPARE(m.generate(), QStringLiteral("melody.generate_notes: No bars in melody."));
        // triplets asked for where none exist: bounded, with a message
        setLevel(m, T::ts68, 1, 4, 1, 10);
        m.useTripletQuavers = true;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(m.generate().startsWith(QStringLiteral("melody.generate_rhythm: Unable to generate rhythm after")));
        QVERIFY(timer.elapsed() < 5000);

        // four pick-up notes have no pattern
        fillMelody(m, {{1, 1, 1, 1}, {1, 1, 1, 1}, {1}});
        // Clears the degrees that fillMelody() assigned so that the notes count as not chosen yet.
        // melodyGenerate() is then called directly because it works on the rhythm already present.
        for (TMel_Note *n : *m.bars.at(0))
            n->degree.setNote(-1, 0, -1);
        m.timeSig = T::ts44;
        m.anacrusis = true;
        m.noteSetNum = 10;
        m.maxInterval = TIntervalNameClass::intPer5;
        QCOMPARE(m.melodyGenerate(), QStringLiteral("melody.generate_anacrusis:  Note 1 has invalid scale degree -1."));
        QList<int> chord;
        QCOMPARE(TMel_Melody::chordNotes(QStringLiteral(" VI "), chord), QString());
        // The triad stacks thirds within seven degrees: 6, then 8 wrapping to 1, then 10 wrapping
        // to 3. The blanks around the name must be ignored.
        QCOMPARE(chord, (QList<int>{6, 1, 3}));
        QCOMPARE(TMel_Melody::chordNotes(QStringLiteral("X"), chord), QStringLiteral("melody.chordNotes: Invalid chord 'X'"));
    }

    void overRhythm()
    {
        TRhythmGenerator r;
        r.timeSig = T::ts44;
        r.numBars = 2;
        r.allowedDurations = {TDuration(4), TDuration(8), TDuration(2)};
        seedRandom(9);
        QVERIFY(r.generate());
        TMel_Melody m;
        // The melody gets no settings beforehand; the call supplies note set, largest interval and
        // the single phrase itself, and takes over the bars of the rhythm.
        QCOMPARE(m.generateOverRhythm(r), QString());
        QCOMPARE(m.noteSetNum, 35);
        QCOMPARE(m.maxInterval, int(TIntervalNameClass::intPer5));
        QVERIFY(m.singlePhrase);
        QCOMPARE(m.bars.count(), 2);
        QCOMPARE(m.bars.at(0)->count(), r.bars.at(0)->count());

        // a rhythm of rests only
        TRhythmGenerator rests;
        // Two minim rests fill the bar, so no note is left to receive a degree.
        auto *bar = new TMel_Bar;
        bar->add(new TMel_Note(TDuration(2, 0, true)));
        bar->add(new TMel_Note(TDuration(2, 0, true)));
        rests.bars.add(bar);
        rests.numBars = 1;
        TMel_Melody silent;
        QCOMPARE(silent.generateOverRhythm(rests),
                 QStringLiteral("melody.generate_notes: No notes in melody, rhythm only has rests."));
        // useRests is switched on by the rests in the rhythm even though the call ends with an
        // error.
        QVERIFY(silent.useRests);
    }

    void oneNoteMelody()
    {
        TMel_Melody m;
        fillMelody(m, {{5}});
        // The note must look unset, otherwise the 5 from fillMelody() would remain as a choice
        // already made.
        m.bars.at(0)->at(0)->degree.setNote(-1, 0, -1);
        m.timeSig = T::ts44;
        m.noteSetNum = 10;
        m.maxInterval = TIntervalNameClass::intPer5;
        m.singlePhrase = true;
        QCOMPARE(m.melodyGenerate(), QString());
        const TMel_Note *n = m.bars.at(0)->at(0);
        // The one note is first and last at once, and the rule for the last note wins: the tonic
        // with label LN.
        QCOMPARE(n->degree.text(), QStringLiteral("1"));
        QCOMPARE(n->label, QStringLiteral("LN"));
    }

    void everyOfferedTimeSignatureGenerates_data()
    {
        QTest::addColumn<int>("timeSig");
        for (int ts : {T::ts22, T::ts32, T::ts24, T::ts34, T::ts44, T::ts38, T::ts68, T::ts98, T::ts128})
            QTest::newRow(qPrintable(timeSigData().timeSigName(ts))) << ts;
    }

    void everyOfferedTimeSignatureGenerates()
    {
        QFETCH(int, timeSig);
        QElapsedTimer timer;
        timer.start();
        static const int noteSets[] = {2, 4, 6, 9, 10, 11, 14, 16, 35, 38};
        for (quint32 seed = 1; seed <= 200; ++seed) {
            seedRandom(seed);
            TMel_Melody m;
            // Set, level and bar count change at different rates so that many combinations occur.
            // Seed 5 takes set 11, level 2, the second bar count (2 bars) and rests, but no
            // pick-up.
            const int set = noteSets[seed % 10];
            setLevel(m, timeSig, 1 + int(seed % 4), melodyBarCounts().at(int(seed / 4 % 4)),
                     melodyData().findRecordByNum(set)->tonality, set);
            m.anacrusis = seed % 3 == 0;
            m.useRests = seed % 5 == 0;
            const QString error = m.generate();
            QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(error)));
        }
        // A generous limit that catches retry loops running far too long, not a measure of speed.
        QVERIFY(timer.elapsed() < 20000);
    }

    // ---- output and alteration

    void maxNotesKeepsTheLast()
    {
        TMel_Melody m;
        fillMelody(m, {{1, 2, 3, 4}, {5, 6, 7, 1}, {2}});
        // Moving the closing note up an octave must not change its name: degree 2 in C is still D.
        m.bars.last()->last()->degree.octave = 6;
        TMidiPlayNoteList list;
        QList<int> degrees;
        // With a limit of 5 the first four notes are kept and the fifth place goes to the last
        // note of the melody, so the ending is heard: 1, 2, 3, 4, then 2.
        m.playNotes(list, 5, &degrees);
        QCOMPARE(degrees, (QList<int>{1, 2, 3, 4, 2}));
        QCOMPARE(list.size(), 5);
        QCOMPARE(list.last().noteName, TNoteNameClass::nnD);

        fillMelody(m, {{1, 0, 3}});
        // A limit of 0 means no limit. Both lists are replaced, and a rest keeps its place with
        // degree 0, so the two stay index for index in step.
        m.playNotes(list, 0, &degrees);
        QCOMPARE(degrees, (QList<int>{1, 0, 3}));
        QCOMPARE(list.at(1).noteName, TNoteNameClass::nnNone);
        QVERIFY(list.at(1).rest);
    }

    void playsInTheTargetKey()
    {
        for (quint32 seed = 1; seed <= 20; ++seed) {
            seedRandom(seed);
            TMel_Melody m;
            setLevel(m, T::ts44, 2, 4, 1, 10);
            m.key = TKey(1, 2, true);
            QCOMPARE(m.generate(), QString());
            TMidiPlayNoteList list;
            QList<int> degrees;
            m.playNotes(list, 0, &degrees);
            // Entries with degree 0 are rests and have no note name to compare.
            for (int i = 0; i < list.size(); ++i)
                if (degrees.at(i) > 0)
                    QCOMPARE(list.at(i).noteName, m.key.naturalNoteOfDegree(degrees.at(i)));

            // the second conversion moves by the same octaves
            const int shift = m.octaveShift;
            // With fitToClef off the shift is not worked out anew, so a second conversion has to
            // reproduce the same octaves and the same text.
            m.fitToClef = false;
            TMidiPlayNoteList again;
            m.playNotes(again, 0);
            QCOMPARE(m.octaveShift, shift);
            QCOMPARE(again.toPlayString(), list.toPlayString());
        }
    }

    void minorMelodyInAMinor()
    {
        seedRandom(4);
        TMel_Melody m;
        setLevel(m, T::ts34, 2, 4, 2, 16);
        m.key = TKey(2, 0, true);
        QCOMPARE(m.generate(), QString());
        TMidiPlayNoteList list;
        QList<int> degrees;
        m.playNotes(list, 0, &degrees);
        // The seventh must come out raised as G#, although the signature of A minor has no
        // accidentals.
        for (int i = 0; i < list.size(); ++i)
            if (degrees.at(i) == 7)
                QCOMPARE(list.at(i).noteName, TNoteNameClass::nnGsh);
        QCOMPARE(list.last().noteName, TNoteNameClass::nnA);
    }

    void writesAReadableFile()
    {
        seedRandom(21);
        TMel_Melody m;
        setLevel(m, T::ts44, 2, 4, 1, 10);
        m.anacrusis = true;
        QCOMPARE(m.generate(), QString());
        TSMF smf;
        m.writeToSmf(smf, true, true, 76, 77);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(smf.writeTo(&buffer));
        TSMF back;
        QCOMPARE(back.loadFromBlob(bytes), QString());
        TMidiPlayNoteList notes;
        m.playNotes(notes, 0);
        QList<int> expected, read;
        for (const TMidiPlayNote &p : notes)
            if (!p.rest)
                expected.append(p.noteNum);
        // A note-on with velocity 0 is a note-off in MIDI, hence the test of data2(). Keeping to
        // channel 1 leaves the melody line, and comparing lists checks the order as well as the
        // pitches.
        for (const TMidiEvent &e : back.events)
            if (e.type == metNoteOn && e.data2() > 0 && e.channel() == 1)
                read.append(e.data1());
        QCOMPARE(read, expected);
    }

    void outsideReaderReadsTheFiles()
    {
        // python3-mido stands for the players and editors students open the files with
        if (QProcess::execute(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import mido")}) != 0)
            QSKIP("python3-mido is not installed");
        // The directory and the files in it are deleted when this object goes out of scope.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        seedRandom(8);
        TMel_Melody m;
        setLevel(m, T::ts68, 2, 4, 1, 10);
        m.anacrusis = true;
        QCOMPARE(m.generate(), QString());
        TSMF melody;
        m.writeToSmf(melody, true, true, 76, 77);
        QVERIFY(melody.saveToFile(dir.filePath(QStringLiteral("melody.mid"))));
        TRhythmGenerator r;
        r.timeSig = T::ts34;
        r.numBars = 4;
        r.allowedDurations = {TDuration(4), TDuration(8), TDuration(2), TDuration(4, 0, true)};
        // This draws from the generator where the melody left it, so the rhythm too is fixed by
        // the seed above.
        QVERIFY(r.generate());
        TSMF rhythm;
        r.writeToSmf(rhythm, true, true, 60, 76, 77);
        QVERIFY(rhythm.saveToFile(dir.filePath(QStringLiteral("rhythm.mid"))));
        TMidiPlayNoteList notes;
        m.playNotes(notes, 0);
        int sounding = 0;
        for (const TMidiPlayNote &p : notes)
            sounding += p.rest ? 0 : 1;
        // mido numbers channels from 0, so its channel 0 is the channel 1 seen by the C++ side.
        // The script prints the count of sounding notes in the first file and merely parses the
        // second; a parse failure raises an exception and gives a non-zero exit code.
        const QString script = QStringLiteral(
            "import mido, sys\n"
            "f = mido.MidiFile(sys.argv[1])\n"
            "n = sum(1 for t in f.tracks for e in t if e.type == 'note_on' and e.velocity > 0 and e.channel == 0)\n"
            "print(n)\n"
            "mido.MidiFile(sys.argv[2])\n");
        QProcess p;
        // With -c, sys.argv[0] is the option itself, so the two paths arrive as argv[1] and
        // argv[2].
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, dir.filePath(QStringLiteral("melody.mid")),
                                                     dir.filePath(QStringLiteral("rhythm.mid"))});
        QVERIFY(p.waitForFinished(20000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        QCOMPARE(p.readAllStandardOutput().trimmed().toInt(), sounding);
    }

    void alterNotesKeepsNeighboursApart()
    {
        for (quint32 seed = 1; seed <= 60; ++seed) {
            seedRandom(seed);
            TMel_Melody m;
            setLevel(m, T::ts44, 2, 4, 1, 10);
            QCOMPARE(m.generate(), QString());
            // Copies the degrees by value, because alterNotes() changes the notes in place and
            // pointers would show the new state.
            QList<TMel_ScaDeg> before;
            for (const TMel_Note *n : allNotes(m))
                before.append(n->degree);
            QList<int> altered;
            QVERIFY(m.alterNotes(2, TIntervalNameClass::intPer5, altered));
            // The result has one entry per bar: the index of the altered note, or -1 for an
            // untouched bar. The last bar is spared as long as the others can supply enough notes.
            QCOMPARE(altered.size(), 4);
            QCOMPARE(altered.last(), -1);
            const QList<const TMel_Note *> after = allNotes(m);
            int changed = 0;
            for (int i = 0; i < after.size(); ++i) {
                const TMel_ScaDeg &now = after.at(i)->degree;
                if (now.degree() == before.at(i).degree() && now.octave == before.at(i).octave)
                    continue;
                ++changed;
                const int s = qAbs(before.at(i).semitonesTo(m.workKey, now));
                // An altered note must really sound different, yet stay within the perfect fifth
                // passed in, which is 7 semitones.
                QVERIFY(s >= 1 && s <= 7);
                // An alteration must not repeat the note before or after it. The index test covers
                // the first and last note, which have one neighbour.
                for (int j : {i - 1, i + 1})
                    if (j >= 0 && j < after.size())
                        QVERIFY(!(after.at(j)->degree.degree() == now.degree() && after.at(j)->degree.octave == now.octave));
            }
            QCOMPARE(changed, 2);
        }

        // one note per bar: the second pass takes the last bar too
        TMel_Melody m;
        fillMelody(m, {{3}, {5}});
        QList<int> altered;
        seedRandom(2);
        QVERIFY(m.alterNotes(2, TIntervalNameClass::intPer8, altered));
        QCOMPARE(altered, (QList<int>{0, 0}));
        QVERIFY(m.bars.at(0)->at(0)->degree.degree() != 3 || m.bars.at(0)->at(0)->degree.octave != 5);
        // The melody has two notes, so three alterations cannot be done and the call reports
        // false.
        QVERIFY(!m.alterNotes(3, TIntervalNameClass::intPer8, altered));
    }

    void alterNotesWithCountZero()
    {
        // A count of 0 still alters one note of a bar that is not the last.
        for (quint32 seed = 1; seed <= 20; ++seed) {
            seedRandom(seed);
            TMel_Melody m;
            setLevel(m, T::ts44, 2, 4, 1, 10);
            QCOMPARE(m.generate(), QString());
            QList<int> altered;
            QVERIFY(m.alterNotes(0, TIntervalNameClass::intPer5, altered));
            // Entries other than -1 are the altered ones: four bars with three untouched leave 1.
            QCOMPARE(altered.size() - altered.count(-1), 1);
            QCOMPARE(altered.last(), -1);
        }
        // Bars of one note only: nothing to draw from before the count.
        TMel_Melody single;
        fillMelody(single, {{3}, {5}});
        QList<int> altered;
        // The call still reports success, since no alteration was asked for and none is missing.
        QVERIFY(single.alterNotes(0, TIntervalNameClass::intPer8, altered));
        QCOMPARE(altered, (QList<int>{-1, -1}));
    }

    void positions()
    {
        TMel_Melody m;
        fillMelody(m, {{1, 0}, {0, 3}});
        // Positions hold bar and note, both counted from 1. With false, rests are skipped: from
        // the first note the search passes {1, 2} and {2, 1} and stops at {2, 2}. With true, the
        // rest at {1, 2} is the answer.
        QCOMPARE(m.nextPosition({1, 1}, false), (TMel_Position{2, 2}));
        QCOMPARE(m.previousPosition({2, 2}, false), (TMel_Position{1, 1}));
        QCOMPARE(m.nextPosition({1, 1}, true), (TMel_Position{1, 2}));
        QVERIFY(!m.nextPosition({2, 2}, false).isValid());
        QVERIFY(!m.previousPosition({1, 1}, false).isValid());
        // Unlike positions, bar() counts from 0, so with two bars index 1 is the last one and 2
        // gives null.
        QVERIFY(m.bar(1));
        QVERIFY(!m.bar(2));
        // Both settings are moved off their defaults first, so the checks after reset() prove that
        // it restores them.
        m.octaveShift = 2;
        m.fitToClef = false;
        m.reset();
        QVERIFY(m.bars.isEmpty());
        QVERIFY(m.fitToClef);
        QCOMPARE(m.octaveShift, 0);
    }

    // ---- tallies, flags and modulations

    void tallies_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("incorrect");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("decimals");
        QTest::newRow("3 of 4") << 3 << 1 << "3 / 4 = 75%" << "3 / 4 = 75.00%";
        QTest::newRow("2 of 3") << 2 << 1 << "2 / 3 = 67%" << "2 / 3 = 66.67%";
        // 12.5 rounds up to 13 in the short form. The empty tally below must give 0 instead of
        // dividing by zero.
        QTest::newRow("1 of 8") << 1 << 7 << "1 / 8 = 13%" << "1 / 8 = 12.50%";
        QTest::newRow("empty") << 0 << 0 << "0 / 0 = 0%" << "0 / 0 = 0.00%";
    }

    void tallies()
    {
        QFETCH(int, correct);
        QFETCH(int, incorrect);
        TScoreTally t;
        t.answersCorrect = correct;
        t.answersIncorrect = incorrect;
        QTEST(t.answersText(false), "plain");
        QTEST(t.answersText(true), "decimals");
    }

    void tallyCounters()
    {
        TScoreTally t;
        QCOMPARE(t.questionsPercent(), 0);
        t.questionsTotal = 5;
        t.questionsAnswered = 7;
        t.questionsCorrect = 2;
        // More answers than planned questions give a negative remainder, 5 - 7 = -2, with no
        // clamping at zero.
        QCOMPARE(t.remainingQuestions(), -2);
        // The percentage is taken of the questions answered, 2 of 7, and not of the 5 planned.
        QCOMPARE(t.questionsText(true), QStringLiteral("2 / 7 = 28.57%"));
        TScoreTally sum;
        sum.add(t);
        sum.add(t);
        QCOMPARE(sum.questionsAnswered, 14);
        sum.clearCounts();
        // clearCounts() wipes the results but keeps the planned total, here 5 + 5 from the two
        // additions.
        QCOMPARE(sum.questionsTotal, 10);
        QCOMPARE(sum.questionsAnswered, 0);
        QCOMPARE(formatScoreValue(1, 3, true), QStringLiteral("33.33"));
        QCOMPARE(formatScoreValue(1, 0, false), QStringLiteral("0"));
    }

    // The drill bar and the results grids write the score as the language does.
    void tallyTextsInFrench()
    {
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        TScoreTally t;
        t.questionsAnswered = t.questionsCorrect = t.answersCorrect = 1;
        // French puts a no-break space before the percent sign and a comma in the decimals, so a
        // plain space would not match.
        const QString nb(QChar(0x00A0));
        QCOMPARE(t.answersText(false), QString("1 / 1 = 100" + nb + "%"));
        t.questionsAnswered = 7;
        t.questionsCorrect = 2;
        QCOMPARE(t.questionsText(true), QString("2 / 7 = 28,57" + nb + "%"));
        QCOMPARE(formatScoreValue(2, 9, true), QStringLiteral("22,22"));
        // The default locale holds for the whole process, so it is set again for the tests that
        // follow.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QCOMPARE(formatScoreValue(2, 9, true), QStringLiteral("22.22"));
    }

    void flags()
    {
        unsigned char flags[6];
        setFlagArray(flags, 6);
        QCOMPARE(countCheckedFlags(flags, 6), 6);
        clearFlagArray(flags, 6);
        QCOMPARE(randomCheckedIndex(flags, 6), -1);
        // Any value other than zero counts as checked, not just 1. As the single checked entry,
        // index 4 must come out of every draw.
        flags[4] = 7;
        for (int i = 0; i < 20; ++i)
            QCOMPARE(randomCheckedIndex(flags, 6), 4);
        // A length of 0 must write nothing, so the flag set above survives and the count stays 1.
        clearFlagArray(flags, 0);
        QCOMPARE(countCheckedFlags(flags, 6), 1);
    }

    void modulationKeys()
    {
        const QList<TModulation *> &types = modulationTypes();
        QCOMPARE(types.size(), 9);
        QCOMPARE(types.at(0)->keyFromFifths(-3).name(), TKey(1, 3, false).name());
        // Each modulation type decides whether its start key is major or minor: three flats give
        // Eb major for type 0 but C minor for type 4.
        QCOMPARE(types.at(4)->keyFromFifths(-3), makeCMinorKey());
        const TKey aMinor = types.at(2)->targetKey(TKey::defaultKey());
        QCOMPARE(aMinor.keyTonality, 2);
        QCOMPARE(aMinor.tonicPitchClass(), 9);
        QCOMPARE(aMinor.accidentals(), 0);
        // From A minor this type leads to G major, so the target is found relative to the start
        // key and can change tonality as well as tonic.
        const TKey gMajor = types.at(8)->targetKey(aMinor);
        QCOMPARE(gMajor.keyTonality, 1);
        QCOMPARE(gMajor.tonicPitchClass(), 7);
        QCOMPARE(gMajor.fifths(), 1);
        QCOMPARE(types.at(6)->targetKey(makeCMinorKey()).tonicPitchClass(), 0);
    }

    void modulationQuestions_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("fifths");
        // Nine types times three signatures make 27 rows. For a type that starts in minor, 0
        // fifths means A minor although the row name says C.
        for (int i = 0; i < 9; ++i) {
            QTest::newRow(qPrintable(QStringLiteral("%1 from C").arg(i))) << i << 0;
            QTest::newRow(qPrintable(QStringLiteral("%1 from 2 sharps").arg(i))) << i << 2;
            QTest::newRow(qPrintable(QStringLiteral("%1 from 4 flats").arg(i))) << i << -4;
        }
    }

    void modulationQuestions()
    {
        QFETCH(int, index);
        QFETCH(int, fifths);
        const TModulation *type = modulationTypes().at(index);
        const TKey start = type->keyFromFifths(fifths);
        const TKey target = type->targetKey(start);
        for (int file = 1; file <= 2; ++file) {
            TSMF smf;
            QCOMPARE(type->loadQuestion(smf, fx.database(), file), QString());
            TMidiPlayNoteList top, low;
            type->buildQuestion(smf, start, start, top, low);
            QVERIFY(top.size() >= 7);
            QVERIFY(low.size() >= 7);
            // the first chord's melody note belongs to the start key's tonic triad,
            // the last to the target key's
            auto inTonicTriad = [](const TKey &key, int midi) {
                // The remainder in C++ is negative when the note lies below the tonic value, so 12
                // is added before the second modulus to land in 0..11. Note 60 in A minor gives 51
                // % 12 = 3, the minor third.
                const int pc = ((midi - key.tonicPitchClass()) % 12 + 12) % 12;
                return pc == 0 || pc == 7 || pc == (key.keyTonality == 1 ? 4 : 3);
            };
            const int first = top.at(top.indexOfFirstSounding()).noteNum;
            QVERIFY2(inTonicTriad(start, first), qPrintable(top.describePitches()));
            // Skips entries at the end that do not sound, so that the final chord's melody note is
            // the one examined.
            int lastSounding = top.size() - 1;
            while (lastSounding > 0 && !top.at(lastSounding).isSounding())
                --lastSounding;
            QVERIFY2(inTonicTriad(target, top.at(lastSounding).noteNum), qPrintable(top.describePitches()));
            // The play list and the MIDI events have to agree, so the last note-on of track 1 in
            // smf is compared with the last sounding top note.
            int lastOn = -1;
            for (const TMidiEvent &e : smf.events)
                if (e.type == metNoteOn && e.data2() > 0 && e.trackNumber == 1)
                    lastOn = e.data1();
            QCOMPARE(lastOn, top.at(lastSounding).noteNum);
        }
    }

    void modulationFailures()
    {
        const TModulation *type = modulationTypes().at(1);
        TSMF smf;
        QCOMPARE(type->loadQuestion(smf, fx.database(), 99),
                 QStringLiteral("Internal error: Unable to read modulation 1 file id 1 num 99."));
        QSqlQuery q(fx.database());
        // This row exists but its blob cannot be loaded as a MIDI file, unlike number 99, which
        // has no row. The message starts the same way and may go on, hence startsWith().
        QVERIFY(q.exec(QStringLiteral("INSERT INTO C_MODULATION_MIDI (MODULATION_ID, FILE_ID, MIDIFILE_BLOB) "
                                      "VALUES (1, 50, x'4E4F544D494449')")));
        const QString bad = type->loadQuestion(smf, fx.database(), 50);
        QVERIFY2(bad.startsWith(QStringLiteral("Internal error: Unable to read modulation 1 file id 1 num 50.")),
                 qPrintable(bad));
        // A failed load must not leave events behind that could be played as a question.
        QVERIFY(smf.events.isEmpty());
        // The database is shared by the class, so the extra row is removed again.
        QVERIFY(q.exec(QStringLiteral("DELETE FROM C_MODULATION_MIDI WHERE FILE_ID = 50")));
    }
};

QTEST_GUILESS_MAIN(TestMelody)
#include "tst_melody.moc"
