/*
 * Checks keys, scale degrees and the item lists built from them against fixed values. Qt Test runs
 * each private slot as a test, and a slot whose name ends in _data feeds rows to the slot it is
 * named after. The key tests build a TKey from tonality, accidental count and a sharps flag, then
 * compare its codes, spellings or degrees. No fixture is shared between the slots.
 */
#include <QtTest>

#include "core/random.h"
#include "theory/interval.h"
#include "theory/key.h"
#include "theory/scadeg.h"

using N = TNoteNameClass;
using T = TTonalityClass;
using I = TIntervalNameClass;

class TestKeys : public QObject
{
    Q_OBJECT
private slots:
    void codes()
    {
        // The expected codes fit tonality * 256 + 7 + signed fifths, with sharps positive: one
        // sharp in major gives 256 + 7 + 1 = 264, one flat 262, and harmonic minor without
        // accidentals 512 + 7 = 519.
        QCOMPARE(TKey(T::tonMajor, 1, true).code(), 264);
        QCOMPARE(TKey(T::tonMajor, 1, false).code(), 262);
        QCOMPARE(TKey(T::tonHarmonicMinor, 0, true).code(), 519);
        QCOMPARE(TKey::fromCode(263), TKey(T::tonMajor, 0, true));
        for (int tonality = 1; tonality <= 5; ++tonality)
            for (int fifths = -7; fifths <= 7; ++fifths) {
                const TKey k = TKey::fromFifths(fifths, tonality);
                QCOMPARE(TKey::fromCode(k.code()), k);
            }
    }

    void fromTonic()
    {
        QCOMPARE(TKey::fromTonic(T::tonMajor, N::nnC), TKey(T::tonMajor, 0, true));
        QCOMPARE(TKey::fromTonic(T::tonHarmonicMinor, N::nnGsh), TKey(T::tonHarmonicMinor, 5, true));
        QCOMPARE(TKey::fromTonic(T::tonMajor, N::nnGfl), TKey(T::tonMajor, 6, false));
        QCOMPARE(TKey::fromTonic(T::tonDorian, N::nnC).keyTonality, int(T::tonNone));
        // D# major would need nine sharps, more than the seven a signature can hold, so the result
        // carries tonNone and callers must test for it.
        QCOMPARE(TKey::fromTonic(T::tonMajor, N::nnDsh).keyTonality, int(T::tonNone));
    }

    void scaleSpelling_data()
    {
        QTest::addColumn<TKey>("key");
        QTest::addColumn<QString>("notes");
        QTest::newRow("C# major") << TKey(T::tonMajor, 7, true) << "C# D# E# F# G# A# B#";
        QTest::newRow("Cb major") << TKey(T::tonMajor, 7, false) << "Cb Db Eb Fb Gb Ab Bb";
        QTest::newRow("A minor") << TKey(T::tonHarmonicMinor, 0, true) << "A B C D E F G#";
        // Harmonic minor raises its seventh. The signature of D# minor already sharpens C, so the
        // raised note is a double sharp.
        QTest::newRow("D# minor") << TKey(T::tonHarmonicMinor, 6, true) << "D# E# F# G# A# B C##";
        QTest::newRow("A melodic") << TKey(T::tonMelodicMinor, 0, false) << "A B C D E F G";
        QTest::newRow("Ab minor pent") << TKey(T::tonMinorPentatonic, 7, false) << "Ab Cb Db Eb Gb";
        QTest::newRow("C major pent") << TKey(T::tonMajorPentatonic, 0, true) << "C D E G A";
        QTest::newRow("Bb minor") << TKey(T::tonHarmonicMinor, 5, false) << "Bb C Db Eb F Gb A";
    }
    void scaleSpelling()
    {
        QFETCH(TKey, key);
        QFETCH(QString, notes);
        QStringList names;
        // Pentatonic scales answer nnNone for the degrees they lack, so asking for all seven
        // leaves five names there.
        for (int d = 1; d <= 7; ++d)
            if (key.naturalNoteOfDegree(d) != N::nnNone)
                names.append(noteNameText(key.naturalNoteOfDegree(d), false));
        QCOMPARE(names.join(QLatin1Char(' ')), notes);
    }

    void degrees()
    {
        const TKey c = TKey::defaultKey();
        TScaDeg d = c.scaDegOfNote(N::nnEfl);
        QCOMPARE(d.scaleDegree, 3);
        QCOMPARE(d.accidental, -1);
        d = c.scaDegOfNote(N::nnEshsh);
        QCOMPARE(d.scaleDegree, 3);
        QCOMPARE(d.accidental, 1);
        // Degree 0 means no note was given, while the -1 below means a real note that the scale
        // does not hold.
        d = c.scaDegOfNote(N::nnNone);
        QCOMPARE(d.scaleDegree, 0);
        const TKey aPent(T::tonMinorPentatonic, 0, true);
        QCOMPARE(aPent.scaDegOfNote(N::nnB).scaleDegree, -1);
        // The argument may lie outside 0..11: 61 reduces to 1, which is C#, the seventh degree of
        // D major.
        QCOMPARE(TKey(T::tonMajor, 2, true).degreeOfPitchClass(61), 7);
        QCOMPARE(c.noteNameOfDegree(TScaDeg(7, -1)), N::nnBfl);
        QCOMPARE(c.noteNameOfDegree(TScaDeg(0, 0)), N::nnNone);
        // Pitch 59 sounds a semitone below the C at 60, yet as Cb it takes the octave number of
        // its letter, hence 5 and not 4.
        QCOMPARE(c.pitchOfDegree(59, TScaDeg(1, -1)), TPitch(N::nnCfl, 5));
        QCOMPARE(c.intervalAboveTonic(TScaDeg(1, 0)), int(I::intUnison));
        QCOMPARE(c.intervalAboveTonic(TScaDeg(7, 0)), int(I::intMaj7));
        QCOMPARE(TKey(T::tonMajor, 1, true).intervalAboveTonic(TScaDeg(4, 0)), int(I::intPer4));
        QVERIFY(c.compareDegreeNotes(TScaDeg(4, 1), TScaDeg(5, -1)));
        QCOMPARE(c.degreeIndexOfNote(N::nnG), 5);
        QCOMPARE(c.degreeIndexOfNote(N::nnGsh), -1);
    }

    void pitchClasses()
    {
        // Cb lies one below C and the value is not wrapped to 11, so code that needs 0..11 must
        // reduce it itself.
        QCOMPARE(TKey(T::tonMajor, 7, false).tonicPitchClass(), -1);
        const TKey aMinor(T::tonHarmonicMinor, 0, true);
        QCOMPARE(aMinor.tonicPitchClass(), 9);
        QCOMPARE(aMinor.relativeMajorPitchClass(), 0);
        QCOMPARE(TKey(T::tonMinorPentatonic, 0, true).relativeMajorPitchClass(), 9);
        QVERIFY(aMinor.prefersSharps());
        QVERIFY(!TKey(T::tonMajor, 2, false).prefersSharps());
    }

    void transposeForEverySeed_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<TKey>("result");
        QTest::newRow("min 2") << int(I::intMin2) << TKey(T::tonMajor, 5, false);
        // An augmented second above C is D#, which has no major signature, so the enharmonic Eb
        // with three flats is expected.
        QTest::newRow("aug 2") << int(I::intAug2) << TKey(T::tonMajor, 3, false);
        QTest::newRow("per 5") << int(I::intPer5) << TKey(T::tonMajor, 1, true);
    }
    void transposeForEverySeed()
    {
        QFETCH(int, interval);
        QFETCH(TKey, result);
        // The loop shows that the result does not hang on a random draw.
        for (quint32 seed = 1; seed <= 16; ++seed) {
            seedRandom(seed);
            QCOMPARE(TKey::defaultKey().transpose(interval, 0, 0), result);
        }
        // The second argument 1 turns the move downwards, from C to A. The third sets the new
        // tonality, where the 0 above kept major.
        const TKey minor = TKey::defaultKey().transpose(I::intMin3, 1, T::tonHarmonicMinor);
        QCOMPARE(minor.keyTonality, int(T::tonHarmonicMinor));
        QCOMPARE(minor.tonic(), N::nnA);
        QCOMPARE(minor.accidentals(), 0);
    }

    void names()
    {
        QCOMPARE(TKey(T::tonHarmonicMinor, 3, true).name(), QStringLiteral("F# Minor"));
        QCOMPARE(TKey(T::tonMajor, 1, false).name(), QStringLiteral("F Major"));
    }

    void itemLists()
    {
        const TIntTextList sigs = keySignatureItems();
        QCOMPARE(sigs.size(), 15);
        // Values fall from 7 to -7, so a signature sits at index 7 - value.
        QCOMPARE(sigs.first(), TIntText(7, QStringLiteral("7 Sharps")));
        QCOMPARE(sigs.at(6), TIntText(1, QStringLiteral("1 Sharp")));
        QCOMPARE(sigs.at(7), TIntText(0, QStringLiteral("None")));
        QCOMPARE(sigs.last(), TIntText(-7, QStringLiteral("7 Flats")));

        const TIntTextList names = noteNameItems();
        QCOMPARE(names.size(), 21);
        QCOMPARE(names.at(0).text, QStringLiteral("Cb"));
        QCOMPARE(names.at(2).text, QStringLiteral("C#"));
        QCOMPARE(names.last().text, QStringLiteral("B#"));

        const TIntTextList keys = keyItems();
        // Fifteen signatures with four entries each make 60. Entries 0 and 1 share one code under
        // two spellings, so a search by value cannot tell them apart.
        QCOMPARE(keys.size(), 60);
        QCOMPARE(keys.at(0), TIntText(263, QStringLiteral("Cmajor")));
        QCOMPARE(keys.at(1), TIntText(263, QStringLiteral("C major")));
        QCOMPARE(keys.at(3), TIntText(519, QStringLiteral("A minor")));
        // 1 flat: F major and D minor.
        QCOMPARE(keys.at(9), TIntText(262, QStringLiteral("F major")));
        QCOMPARE(keys.at(11), TIntText(518, QStringLiteral("D minor")));
        for (const TIntText &item : keys)
            QVERIFY(TKey::fromCode(item.value).isValid());
    }

    void keyLists()
    {
        TKeyList list;
        appendKey(list, T::tonMajor, 2, true);
        appendKey(list, T::tonHarmonicMinor, 1, false);
        appendKey(list, T::tonMajor, 2, false);
        appendKey(list, T::tonMajor, 0, true);
        QCOMPARE(countKeysOfTonality(list, T::tonMajor), 3);
        // The order is tonality, then number of accidentals, then flats before sharps, which puts
        // Bb major ahead of D major.
        sortKeys(list);
        QCOMPARE(list.at(0), TKey(T::tonMajor, 0, true));
        QCOMPARE(list.at(1), TKey(T::tonMajor, 2, false));
        QCOMPARE(list.at(2), TKey(T::tonMajor, 2, true));
        // The list holds a single harmonic minor key, so the draw has one possible result. Without
        // a match the returned key has tonNone.
        QCOMPARE(randomKey(list, T::tonHarmonicMinor), TKey(T::tonHarmonicMinor, 1, false));
        QCOMPARE(randomKey(list, T::tonDorian), TKey(T::tonNone, 0, false));
        removeKeysOfTonality(list, T::tonMajor);
        QCOMPARE(list.size(), 1);
    }

    void tonalityDefaults()
    {
        // Asking for Lydian yields the major item as the fallback.
        const TTonalityItem &item = tonalityData().tonalityItem(T::tonLydian);
        QCOMPARE(item.tonalityNum, int(T::tonMajor));
        QCOMPARE(item.numSteps, 7);
        QCOMPARE(item.validDegrees.size(), 7);
    }

    void scaleDegrees()
    {
        const TScaDeg d;
        QCOMPARE(d.scaleDegree, 1);
        QVERIFY(!TScaDeg(0, 0).isValidDegree());
        QVERIFY(!TScaDeg(8, 0).isValidDegree());
        QCOMPARE(TScaDeg(7, -1).text(), QStringLiteral("7(-1)"));
        QCOMPARE(scaDegListText(QList<TScaDeg>{{1, 0}, {3, -1}, {5, 0}}), QStringLiteral("1 3(-1) 5"));
        QVERIFY(!d.sameDegree(nullptr));
        QCOMPARE(TScaDeg::degreeTextAt(4, 0), QStringLiteral("Sub Dominant"));
        QCOMPARE(TScaDeg::degreeTextAt(6, 3), QStringLiteral("6th"));
        QCOMPARE(TScaDeg::degreeTextAt(8, 0), QString());
    }
};

// This main creates a core application without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestKeys)
#include "tst_keys.moc"
