/*
 * Checks the supplied chords, scales and chord-scale relations as the application itself loads
 * them. A Firebird database is built once from the project's scripts and read into the shared
 * lists before the first test; the tests then only read those lists, so none depends on another
 * having run. The numbers and texts expected here are fixed values, and a change to the supplied
 * rows has to be matched in them.
 */
#include <QtTest>
#include <QSet>

#include "theory/playnote.h"
#include "tests/support/firebirdfixture.h"
#include "theory/chord.h"
#include "theory/chordscale.h"
#include "theory/scale.h"

// The supplied chord vocabulary in the database built from the project's scripts.
class TestChordContent : public QObject
{
    Q_OBJECT

    TFirebirdFixture fx;
    TChordData &data = TChordData::instance();

    // Distances in semitones from the first note of the chord's play string, in the order written
    // and without rests. Nothing is folded into one octave, so a ninth comes out as 14 and not as
    // 2.
    static QList<int> semitones(const TChord *c)
    {
        TMidiPlayNoteList list;
        list.setFromPlayString(c->notes, true);
        QList<int> out;
        for (const TMidiPlayNote &n : list)
            if (n.isSounding())
                out << n.noteNum - list.first().noteNum;
        return out;
    }

private slots:
    // Qt Test runs no test function when this one fails, so the tests may take loaded lists for
    // granted. Chords and scales are read before the relations that link them.
    void initTestCase()
    {
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        TTaskResult r;
        QVERIFY2(data.load(r, fx.database()), qPrintable(r.text()));
        QVERIFY2(TScaleList::instance().load(r, fx.database()), qPrintable(r.text()));
        QVERIFY2(TChordScaleRelationList::instance().load(r, fx.database()), qPrintable(r.text()));
    }
    void cleanupTestCase()
    {
        // Emptied in the reverse order of loading, the relations before the chords they refer to.
        TChordScaleRelationList::instance().clear();
        data.clear();
    }

    void everyChordIsComplete()
    {
        // A lower bound, so that added chords do not break the test.
        QVERIFY(data.chords.count() >= 60);
        QSet<int> symbolNums;
        for (int i = 0; i < data.chords.count(); ++i) {
            const TChord *c = data.chords.at(i);
            QVERIFY2(c->validate(fx.database()).isEmpty(), qPrintable(c->validate(fx.database())));
            QVERIFY2(c->hasSymbols(), qPrintable(c->chordName));
            QVERIFY2(!c->chordNameClassical.isEmpty() && !c->chordNameJazz.isEmpty(), qPrintable(c->chordName));
            QVERIFY2(!c->chordDesc.isEmpty(), qPrintable(c->chordName));
            QCOMPARE(data.chords.indexOfDuplicateName(i), -1);
            for (const TChordSymbol *s : c->symbols) {
                // The set lives outside the chord loop: a symbol number must be unique over all
                // chords, not just within one.
                QVERIFY(!symbolNums.contains(s->symbolNum));
                symbolNums.insert(s->symbolNum);
            }
            for (const TChordVoicing *v : c->voicings) {
                TMidiPlayNoteList notes;
                // Bass and treble are joined and parsed as one string, since either staff alone
                // may hold fewer notes than the chord. Doubled notes are fine, too few are not.
                notes.setFromPlayString(v->notesBass + v->notesTreble, true);
                QVERIFY2(notes.size() >= semitones(c).size(), qPrintable(c->chordName));
            }
            // Defaults name contexts the chord offers.
            for (int d : {c->defaultContextMajor, c->defaultContextMinor}) {
                // Zero stands for no default in that mode; the check after the loop demands a
                // default in at least one of the two.
                if (d == 0)
                    continue;
                bool found = false;
                for (const TChordContextLink &l : c->availableContexts)
                    found = found || l.contextNum() == d;
                QVERIFY2(found, qPrintable(c->chordName));
            }
            QVERIFY2(c->defaultContextMajor > 0 || c->defaultContextMinor > 0, qPrintable(c->chordName));
        }
        // The loop above has shown that every chord has symbols, so reading the first one needs no
        // check of its own.
        const TChord *major = data.chords.chordByNum(17);
        QVERIFY(major);
        QCOMPARE(major->symbols.at(0)->symbolNum, 146);
        QCOMPARE(major->symbols.at(0)->symbol, QString());
    }

    // Each row runs referenceChords once. Inversions are measured from their own lowest note: the
    // major chord on its third is 0 3 8, not 4 7 12.
    void referenceChords_data()
    {
        QTest::addColumn<int>("chordNum");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("17 major") << 17 << QList<int>{0, 4, 7};
        QTest::newRow("16 major 1st inversion") << 16 << QList<int>{0, 3, 8};
        QTest::newRow("18 major 2nd inversion") << 18 << QList<int>{0, 5, 9};
        QTest::newRow("26 minor") << 26 << QList<int>{0, 3, 7};
        QTest::newRow("23 minor 1st inversion") << 23 << QList<int>{0, 4, 9};
        QTest::newRow("27 minor 2nd inversion") << 27 << QList<int>{0, 5, 8};
        QTest::newRow("4 augmented") << 4 << QList<int>{0, 4, 8};
        QTest::newRow("7 diminished") << 7 << QList<int>{0, 3, 6};
        QTest::newRow("11 dominant seventh") << 11 << QList<int>{0, 4, 7, 10};
        QTest::newRow("14 one change from 11") << 14 << QList<int>{0, 4, 7, 11};
        // Against chord 11 (0 4 7 10) the third and the fifth are each a semitone lower.
        QTest::newRow("28 two changes from 11") << 28 << QList<int>{0, 3, 6, 10};
        QTest::newRow("24 diminished seventh") << 24 << QList<int>{0, 3, 6, 9};
        QTest::newRow("22 minor-major seventh") << 22 << QList<int>{0, 3, 7, 11};
        QTest::newRow("21 augmented-major seventh") << 21 << QList<int>{0, 4, 8, 11};
        QTest::newRow("3 ninth") << 3 << QList<int>{0, 4, 7, 10, 14};
        // There is no fifth (7) in this chord; 13 is the flat nine and 21 the thirteenth, both
        // above the octave.
        QTest::newRow("2 thirteenth flat nine") << 2 << QList<int>{0, 4, 10, 13, 21};
        QTest::newRow("39 six-nine") << 39 << QList<int>{0, 4, 7, 9, 14};
        // The added note is 2 here and 14 in the next row, which is why octaves must not be
        // folded.
        QTest::newRow("55 add two") << 55 << QList<int>{0, 2, 4, 7};
        QTest::newRow("15 add nine") << 15 << QList<int>{0, 4, 7, 14};
    }
    void referenceChords()
    {
        QFETCH(int, chordNum);
        QFETCH(QList<int>, expected);
        const TChord *c = data.chords.chordByNum(chordNum);
        // An unknown number yields a null pointer, which semitones would dereference.
        QVERIFY(c);
        QCOMPARE(semitones(c), expected);
    }

    void jazzButtons()
    {
        for (int n : {2, 3, 6, 15, 21, 31, 39, 40, 41, 46, 50, 52, 54, 55})
            QVERIFY2(data.chords.chordByNum(n), qPrintable(QString::number(n)));
        // Pairs of jazz tonality and extension, with 0 for no extension.
        const QList<QPair<int, int>> types{{1, 0}, {1, 8}, {2, 0}, {2, 8}, {1, 1}, {1, 3}, {3, 0}, {2, 4}, {1, 5},
                                           {1, 7}, {2, 1}, {2, 5}, {1, 9}, {1, 12}, {3, 1}, {2, 13}, {1, 6},
                                           {5, 0}, {2, 2}, {2, 6}, {1, 10}, {1, 14}, {4, 0}, {1, 11}, {5, 1}};
        // Guards the table above against a pair lost in editing; the loop alone would not notice.
        QCOMPARE(types.size(), 25);
        for (const auto &t : types)
            QVERIFY2(data.chords.chordByJazzType(t.first, t.second),
                     qPrintable(QStringLiteral("%1,%2").arg(t.first).arg(t.second)));
        // The loop only proves that some chord answers to each pair; these three pin down which.
        QCOMPARE(data.chords.chordByJazzType(1, 0)->chordNum, 17);
        QCOMPARE(data.chords.chordByJazzType(2, 0)->chordNum, 26);
        QCOMPARE(data.chords.chordByJazzType(1, 1)->chordNum, 11);
        // Every combo group has chords that are on no button.
        QSet<int> groups;
        for (const TChord *c : data.chords)
            if (c->hasSymbols() && c->jazzUiGroup > 0)
                groups.insert(c->jazzUiGroup);
        // An exact comparison: an empty group fails it, and so does a group number beyond 4.
        QCOMPARE(groups, (QSet<int>{1, 2, 3, 4}));
    }

    void jazzExtensions()
    {
        const QStringList texts{"7", "9", "13", "7(b5)", "Maj7", "Maj9", "Maj7(#11)", "6", "7(b9)", "7(#9)",
                                "7(#5)", "7alt", "9(b5)", "7(#11)"};
        // Keys start at 1 and the list at 0, so key 1 is "7" and key 8 is "6". A missing key gives
        // an empty string and fails.
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(data.jazzExtensions.value(i + 1), texts.at(i));
        for (const TChord *c : data.chords)
            if (c->jazzExtension > 0)
                QVERIFY2(data.jazzExtensions.contains(c->jazzExtension), qPrintable(c->chordName));
    }

    void scaleRelations()
    {
        const TChordScaleRelationList &relations = TChordScaleRelationList::instance();
        QVERIFY(relations.count() >= 40);
        for (const TChord *c : data.chords) {
            const TChordScaleRelation *r = relations.relationForChord(c->chordNum);
            // Chords without a jazz tonality may lack a relation; the others need one with at
            // least one scale that was found.
            if (c->jazzTonality > 0)
                QVERIFY2(r && !r->scales().isEmpty(), qPrintable(c->chordName));
        }
        QCOMPARE(relations.relationForChord(37)->scales().at(0)->scaleNum, 7); // Maj7(#11): Lydian
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestChordContent)
#include "tst_chordcontent.moc"
