/*
 * Checks pitch spelling, text conversion and interval arithmetic against hand-worked values. Some
 * slots read rows from a partner slot ending in _data, while the others call the functions inline.
 * Two conventions run through the expected values: octaves follow the written letter with C5 at
 * MIDI 60, and a direction argument of 0 means up and 1 means down. The random source, the German
 * notation setting and the default locale are shared state, so the slots that depend on them seed
 * or set them first.
 */
#include <QtTest>

#include "database/datarecord.h"
#include "core/random.h"
#include "theory/playnote.h"
#include "theory/interval.h"
#include "theory/notename.h"
#include "settings/programsettings.h"

using N = TNoteNameClass;
using I = TIntervalNameClass;


namespace {
// Builds expected pitches from an enum name, which keeps the tables below short enough to read as
// music.
TPitch P(TNoteName n, int o) { return TPitch(n, o); }
} // namespace

// Qt Test runs private slots in declaration order. A slot ending in _data is not a test itself: it
// fills the table for its namesake, which then runs once per row. Rename both together, or QFETCH
// finds no data.
class TestNotes : public QObject
{
    Q_OBJECT
private slots:
    void midiNumbers_data()
    {
        // Column names must match the variables in QFETCH, and streamed values must have the
        // column's exact type, hence the int casts on the enum values.
        QTest::addColumn<int>("name");
        QTest::addColumn<int>("octave");
        QTest::addColumn<int>("midi");
        QTest::newRow("C5") << int(N::nnC) << 5 << 60;
        // The octave belongs to the letter, not the sound: Cb5 is 5 * 12 + 0 - 1 = 59, below C5,
        // while B#4 is 4 * 12 + 11 + 1 = 60, the same key as C5.
        QTest::newRow("Cb5") << int(N::nnCfl) << 5 << 59;
        QTest::newRow("Cbb5") << int(N::nnCflfl) << 5 << 58;
        QTest::newRow("B#4") << int(N::nnBsh) << 4 << 60;
        QTest::newRow("B##4") << int(N::nnBshsh) << 4 << 61;
        // With no name the octave is ignored and the number is 0.
        QTest::newRow("none") << int(N::nnNone) << 7 << 0;
    }
    void midiNumbers()
    {
        QFETCH(int, name);
        QFETCH(int, octave);
        QFETCH(int, midi);
        QCOMPARE(midiNoteNumber(name, octave), midi);
        // The reverse lookup needs a real name, because the 0 given for an empty note no longer
        // holds the octave 7 from the row.
        if (name != N::nnNone)
            QCOMPARE(octaveOfMidi(midi, name), octave);
    }

    void spellingFromMidi()
    {
        // Starts at a value no check expects, so each comparison shows that the call really wrote
        // the octave.
        int octave = -1;
        QCOMPARE(noteNameForMidi(61, true, octave), N::nnCsh);
        QCOMPARE(octave, 5);
        QCOMPARE(noteNameForMidi(61, false, octave), N::nnDfl);
        QCOMPARE(octave, 5);
        // A negative number gives no name and resets the octave to 0, overwriting the 5 left by
        // the call before.
        QCOMPARE(noteNameForMidi(-1, true, octave), N::nnNone);
        QCOMPARE(octave, 0);
        // The spelling shifts the octave: 60 read as B# lies in octave 4, and 59 read as Cb lies
        // in octave 5.
        QCOMPARE(octaveOfMidi(60, N::nnBsh), 4);
        QCOMPARE(octaveOfMidi(59, N::nnCfl), 5);
        // Number 0 gives octave 5 here, not the 0 that dividing by 12 would give.
        QCOMPARE(octaveOfMidi(0, N::nnC), 5);
        // A name that does not spell the number still returns.
        octaveOfMidi(61, N::nnE);

        TPitchClassMap map;
        map.insertNote(N::nnBsh);
        TPitch p;
        // B# is in the map, so 60 is spelled B#4 and not C5. The map has to be filled before this
        // call.
        p.fromMidi(60, false, map);
        QCOMPARE(p, P(N::nnBsh, 4));
    }

    void enharmonics()
    {
        QVERIFY(isEnharmonic(N::nnCsh, N::nnDfl));
        QVERIFY(isEnharmonic(N::nnBsh, N::nnC));
        // An empty name matches another empty name but no real note.
        QVERIFY(!isEnharmonic(N::nnNone, N::nnC));
        QVERIFY(isEnharmonic(N::nnNone, N::nnNone));
        QCOMPARE(enharmonicNoteName(N::nnCfl), N::nnB);
        QCOMPARE(enharmonicNoteName(N::nnEsh), N::nnF);
        // A double sharp comes back unchanged, even though C## sounds like D.
        QCOMPARE(enharmonicNoteName(N::nnCshsh), N::nnCshsh);
        // Moves one letter and keeps the accidental, so the sounding distance varies: Bb goes up
        // to Cb, and C# goes down to B#.
        QCOMPARE(noteNameNextLetter(N::nnBfl, 0), N::nnCfl);
        QCOMPARE(noteNameNextLetter(N::nnCsh, 1), N::nnBsh);
    }

    void texts()
    {
        // In German notation B natural is written H and B flat is plain B, so a double flat needs
        // just one added b.
        QCOMPARE(noteNameText(N::nnB, true), QStringLiteral("H"));
        QCOMPARE(noteNameText(N::nnBfl, true), QStringLiteral("B"));
        QCOMPARE(noteNameText(N::nnBflfl, true), QStringLiteral("Bb"));
        QCOMPARE(noteNameText(N::nnBfl, false), QStringLiteral("Bb"));
        QCOMPARE(noteNameText(N::nnNone, false), QString());
        QCOMPARE(TPitch().text(), QStringLiteral("None"));
        QCOMPARE(P(N::nnCsh, 5).text(), QStringLiteral("C#5"));
        // TPitch::text() takes no notation argument and reads this setting, so it must be switched
        // off again before the plain B4 check and the slots that follow.
        programSettings()->LANG_GERMAN_NOTATION = true;
        QCOMPARE(P(N::nnB, 4).text(), QStringLiteral("H4"));
        QCOMPARE(P(N::nnBfl, 4).text(), QStringLiteral("B4"));
        programSettings()->LANG_GERMAN_NOTATION = false;
        QCOMPARE(P(N::nnB, 4).text(), QStringLiteral("B4"));
        // French numbers middle C's octave 3
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        QCOMPARE(P(N::nnCsh, 5).text(), QStringLiteral("C#3"));
        // The default locale applies to the whole process. Without this line later texts would
        // keep the French octave numbers, where C#5 reads C#3.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));

        // Starts at C so that the None written for an empty text is visible. Empty text counts as
        // a successful parse, unlike lowercase letters or the German H, which are refused while
        // German notation is off.
        TNoteName nn = N::nnC;
        QVERIFY(noteNameFromText(QString(), nn));
        QCOMPARE(nn, N::nnNone);
        QVERIFY(noteNameFromText(QStringLiteral("F#"), nn));
        QCOMPARE(nn, N::nnFsh);
        QVERIFY(!noteNameFromText(QStringLiteral("c#"), nn));
        QVERIFY(!noteNameFromText(QStringLiteral("H"), nn));
    }

    void storedTextRoundTrip_data()
    {
        QTest::addColumn<int>("name");
        QTest::addColumn<int>("octave");
        // B# and Cb are the spellings whose sound falls in the neighbouring octave, so a format
        // that kept just the MIDI number would lose them: B#4 would come back as C5.
        QTest::newRow("B#4") << int(N::nnBsh) << 4;
        QTest::newRow("Cb5") << int(N::nnCfl) << 5;
        QTest::newRow("Ebb3") << int(N::nnEflfl) << 3;
        QTest::newRow("F##6") << int(N::nnFshsh) << 6;
    }
    void storedTextRoundTrip()
    {
        QFETCH(int, name);
        QFETCH(int, octave);
        const TPitch p(name, octave);
        const QString stored = pitchStoredText(p);
        QVERIFY(!stored.contains(QLatin1Char('L')));
        QCOMPARE(TPitch::fromText(stored), p);
        // The play string must also parse back to the same spelling and octave, so both text forms
        // share one reader.
        QCOMPARE(TPitch::fromText(pitchPlayString(p, 4)), p);
    }
    void storedTextOfNothing()
    {
        QCOMPARE(pitchStoredText(TPitch()), QString());
        QCOMPARE(TPitch::fromText(QString()), TPitch());
        // Text that names no note gives an empty pitch, the same result as empty text.
        QCOMPARE(TPitch::fromText(QStringLiteral("R")), TPitch());
        QCOMPARE(TPitch::fromText(QStringLiteral("??")), TPitch());
    }

    void ranges()
    {
        // Valid although B#4 sounds at 60 and Cb5 at 59, so a plain comparison of MIDI numbers
        // would wrongly reject it. D5 to C5 is refused, as is a range with an empty end.
        QVERIFY(TPitchRange(P(N::nnBsh, 4), P(N::nnCfl, 5)).isValid());
        QVERIFY(!TPitchRange(P(N::nnD, 5), P(N::nnC, 5)).isValid());
        QVERIFY(!TPitchRange(TPitch(), P(N::nnC, 5)).isValid());
        // MIDI 127 (G10) is the highest playable note; G#10 is 128.
        QVERIFY(TPitchRange(P(N::nnC, 5), P(N::nnG, 10)).isValid());
        QVERIFY(!TPitchRange(P(N::nnC, 5), P(N::nnGsh, 10)).isValid());
        // Ab10 is also 128, so the upper limit applies to the sound and not to the letter.
        QVERIFY(!TPitchRange(P(N::nnC, 5), P(N::nnAfl, 10)).isValid());

        TPitchRange r;
        r.setVoiceRange(3);
        QCOMPARE(r.low, P(N::nnC, 5));
        QCOMPARE(r.high, P(N::nnA, 6));
        r.setVoiceRange(4);
        QCOMPARE(r.high, P(N::nnA, 6));
        QVERIFY(r.voiceRangeIndexOfName(QStringLiteral("C")));
        QCOMPARE(r.voiceRangeName(), QStringLiteral("C"));
        // Names match by exact case, and rangeKind must still be 3 after the refused lookup.
        QVERIFY(!r.voiceRangeIndexOfName(QStringLiteral("c")));
        QCOMPARE(r.rangeKind, 3);
    }

    void randomStartStaysNearTheEnd()
    {
        // A fixed seed makes the 50 draws repeatable, so a failure can be reproduced.
        seedRandom(7);
        const TPitchRange r(P(N::nnC, 5), P(N::nnG, 5));
        for (int i = 0; i < 50; ++i) {
            const int up = r.randomStartPitch(7, true, true).midiNote();
            const int down = r.randomStartPitch(7, false, true).midiNote();
            // The range runs from 60 to 67. Rising starts must lie within two semitones of the low
            // end and falling starts within two of the high end, which leaves room to move in the
            // chosen direction.
            QVERIFY(qAbs(up - 60) <= 2);
            QVERIFY(qAbs(down - 67) <= 2);
        }
    }

    void intervalTable_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("semitones");
        QTest::addColumn<int>("inversion");
        QTest::addColumn<bool>("compound");
        // Semitones can be negative: a perfect unison narrowed four times is 0 - 4 = -4. Its
        // inversion is 12 + 4 = 16, and the two add up to 12, as they do for simple intervals.
        QTest::newRow("quad dim 1") << int(I::intQuadDim1) << -4 << int(I::intQuadAug8) << false;
        QTest::newRow("quin aug 4") << int(I::intQuinAug4) << 10 << int(I::intQuinDim5) << false;
        // For compound intervals the inversion column holds the interval less an octave, not a
        // true inversion: 14 - 12 = 2, a quintuple diminished 5th (7 - 5).
        QTest::newRow("quin dim 12") << int(I::intQuinDim12) << 14 << int(I::intQuinDim5) << true;
        QTest::newRow("comp tritone") << int(I::intCompTritone) << 18 << int(I::intTritone) << true;
        QTest::newRow("tritone") << int(I::intTritone) << 6 << int(I::intTritone) << false;
        QTest::newRow("min 2") << int(I::intMin2) << 1 << int(I::intMaj7) << false;
        QTest::newRow("unison") << int(I::intUnison) << 0 << int(I::intPer8) << false;
        QTest::newRow("min 9") << int(I::intMin9) << 13 << int(I::intMin2) << true;
        // The octave itself counts as simple and inverts to a unison. A diminished 9th also spans
        // 12 semitones but is compound, so the test cannot go by semitones alone.
        QTest::newRow("octave") << int(I::intPer8) << 12 << int(I::intUnison) << false;
        QTest::newRow("dim 9") << int(I::intDim9) << 12 << int(I::intDim2) << true;
        QTest::newRow("none") << int(I::intNone) << 0 << -1 << false;
    }
    void intervalTable()
    {
        QFETCH(int, interval);
        QFETCH(int, semitones);
        QFETCH(int, inversion);
        QFETCH(bool, compound);
        QCOMPARE(intervalSemitones(interval), semitones);
        QCOMPARE(intervalInversion(interval), inversion);
        QCOMPARE(isCompoundInterval(interval), compound);
    }

    void intervalLayout()
    {
        // Every size runs in semitone steps, and a size seven letters wider
        // starts 69 values later.
        for (int v = 1; v < I::intTritone; ++v)
            if (intervalSteps(v) == intervalSteps(v - 1))
                QCOMPARE(intervalSemitones(v), intervalSemitones(v - 1) + 1);
        // The bound takes in the octave sizes too, so the perfect octave is checked against the
        // value 69 places on, which must span 24 semitones. Inserting or reordering enum values
        // breaks this spacing.
        for (int v = 0; v <= I::intQuadAug8; ++v) {
            QCOMPARE(intervalSteps(v + 69), intervalSteps(v) + 7);
            QCOMPARE(intervalSemitones(v + 69), intervalSemitones(v) + 12);
        }
        // The arguments are letter steps, then semitones. One step with 0 semitones is a
        // diminished 2nd; one step with 8 is six wider than a major 2nd, which has no entry and
        // gives -1.
        QCOMPARE(intervalTableLookup(1, 0), int(I::intDim2));
        QCOMPARE(intervalTableLookup(1, 8), -1);
    }

    void intervalNames()
    {
        QCOMPARE(intervalName(I::intDim9), QStringLiteral("Diminshed 9th"));
        QCOMPARE(intervalName(I::intQuadDim9), QStringLiteral("Quadruple Diminshed 9th"));
        QCOMPARE(intervalShortName(I::intDim9), QStringLiteral("Diminished 9th"));
        QCOMPARE(intervalName(I::intDblAug4), QStringLiteral("Double Augmented 4th"));
        // Short names abbreviate stacked qualities, and size eight reads Octave instead of a
        // number.
        QCOMPARE(intervalShortName(I::intQuadAug8), QStringLiteral("Quad. Aug. Octave"));
        QCOMPARE(intervalName(I::intUnison), QStringLiteral("Perfect Unison"));
        QCOMPARE(intervalName(I::intMin3), QStringLiteral("Minor 3rd"));
        QCOMPARE(intervalShortName(I::intCompTritone), QStringLiteral("Comp. Tritone"));
        QCOMPARE(intervalName(I::intNone), QStringLiteral("None"));
    }

    void semitoneSlots_data()
    {
        QTest::addColumn<int>("semitones");
        QTest::addColumn<int>("interval");
        QTest::newRow("0") << 0 << int(I::intUnison);
        // The sign is dropped, so seven semitones down is still a perfect 5th.
        QTest::newRow("-7") << -7 << int(I::intPer5);
        QTest::newRow("6") << 6 << int(I::intTritone);
        QTest::newRow("18") << 18 << int(I::intCompTritone);
        QTest::newRow("24") << 24 << int(I::intPer15);
        // Sizes up to 24 keep their compound interval; above that whole octaves are removed, so 25
        // becomes 1, a minor 2nd, and 36 becomes 0, a unison.
        QTest::newRow("25") << 25 << int(I::intMin2);
        QTest::newRow("36") << 36 << int(I::intUnison);
    }
    void semitoneSlots()
    {
        QFETCH(int, semitones);
        QFETCH(int, interval);
        QCOMPARE(intervalForSemitones(semitones), interval);
    }
    void slotNames()
    {
        QCOMPARE(indexedName(5, QString()), QStringLiteral("TRI"));
        QCOMPARE(indexedName(5, QStringLiteral("INT_")), QStringLiteral("INT_5"));
        QCOMPARE(defaultIntervalForSize(24), int(I::intUnison));
        // Slot 24 is accepted and 25 is refused with -1, so callers must check before using the
        // result as an interval.
        QCOMPARE(defaultIntervalForSize(25), -1);
        QCOMPARE(intervalLimitSemitones(false, true), 12);
        QCOMPARE(intervalLimitSemitones(true, true), 25);
        QCOMPARE(intervalLimitSemitones(true, false), 24);
    }

    void between_data()
    {
        QTest::addColumn<TPitch>("lower");
        QTest::addColumn<TPitch>("upper");
        QTest::addColumn<int>("interval");
        // Letters and semitones both count. B4 and Cb5 both sound at 59 but are one letter apart,
        // which makes a diminished 2nd and not a unison.
        QTest::newRow("B4-Cb5") << P(N::nnB, 4) << P(N::nnCfl, 5) << int(I::intDim2);
        QTest::newRow("C5-C#5") << P(N::nnC, 5) << P(N::nnCsh, 5) << int(I::intAug1);
        QTest::newRow("Cb5-C#5") << P(N::nnCfl, 5) << P(N::nnCsh, 5) << int(I::intDblAug1);
        QTest::newRow("C4-D5") << P(N::nnC, 4) << P(N::nnD, 5) << int(I::intMaj9);
        // C4 to D6 is 26 semitones, wider than two octaves, so it is reduced to a major 2nd. C4 to
        // D5, at 14, stays a major 9th.
        QTest::newRow("C4-D6") << P(N::nnC, 4) << P(N::nnD, 6) << int(I::intMaj2);
        // The order matters: a first pitch above the second gives None instead of being swapped.
        QTest::newRow("C5-Gb4") << P(N::nnC, 5) << P(N::nnGfl, 4) << int(I::intNone);
        QTest::newRow("Cbb5-C##5") << P(N::nnCflfl, 5) << P(N::nnCshsh, 5) << int(I::intQuadAug1);
        // Six semitones over four letter steps is named diminished 5th; the written letters rule
        // out the neutral tritone value.
        QTest::newRow("F#4-C5") << P(N::nnFsh, 4) << P(N::nnC, 5) << int(I::intDim5);
    }
    void between()
    {
        QFETCH(TPitch, lower);
        QFETCH(TPitch, upper);
        QFETCH(int, interval);
        QCOMPARE(intervalBetweenPitches(lower, upper), interval);
    }
    void directionAndInterval()
    {
        int interval = -2, direction = -2;
        // Unlike intervalBetweenPitches above, this accepts a falling pair: the interval stays a
        // plain size, and the way it moves is reported separately.
        P(N::nnE, 5).directionAndIntervalTo(P(N::nnC, 5), interval, direction);
        QCOMPARE(direction, int(TDirectionClass::dirDown));
        QCOMPARE(interval, int(I::intMaj3));
        P(N::nnC, 5).directionAndIntervalTo(P(N::nnC, 5), interval, direction);
        QCOMPARE(direction, int(TDirectionClass::dirStationary));
        QCOMPARE(interval, int(I::intUnison));
    }

    void pitchAt_data()
    {
        QTest::addColumn<TPitch>("start");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("direction");
        QTest::addColumn<TPitch>("result");
        // 60 - 14 = 46, and eight letters below C is B, so the result is Bb3 (3 * 12 + 11 - 1).
        QTest::newRow("C5 down maj 9") << P(N::nnC, 5) << int(I::intMaj9) << 1 << P(N::nnBfl, 3);
        QTest::newRow("B4 up min 2") << P(N::nnB, 4) << int(I::intMin2) << 0 << P(N::nnC, 5);
        QTest::newRow("F#5 up aug 4") << P(N::nnFsh, 5) << int(I::intAug4) << 0 << P(N::nnBsh, 5);
        QTest::newRow("C5 up quad aug 2") << P(N::nnC, 5) << int(I::intQuadAug2) << 0 << P(N::nnEshsh, 5);
        // An unusable interval hands the start back unchanged, so a caller cannot tell this from a
        // unison by the result.
        QTest::newRow("invalid interval") << P(N::nnC, 5) << int(I::intNone) << 0 << P(N::nnC, 5);
        QTest::newRow("empty start") << TPitch() << int(I::intMaj3) << 0 << TPitch();
    }
    void pitchAt()
    {
        QFETCH(TPitch, start);
        QFETCH(int, interval);
        QFETCH(int, direction);
        QFETCH(TPitch, result);
        QCOMPARE(pitchAtInterval(start, interval, direction), result);
    }

    void transpose_data()
    {
        QTest::addColumn<TPitch>("start");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("direction");
        QTest::addColumn<TPitch>("result");
        // The result would be C#10 at 121, still a MIDI number, yet it is refused with an empty
        // pitch. C1 down to 10 is refused likewise, so the limits here are tighter than 0 to 127.
        QTest::newRow("B9 up maj 2") << P(N::nnB, 9) << int(I::intMaj2) << 0 << TPitch();
        QTest::newRow("C1 down maj 2") << P(N::nnC, 1) << int(I::intMaj2) << 1 << TPitch();
        QTest::newRow("C#5 up aug 2") << P(N::nnCsh, 5) << int(I::intAug2) << 0 << P(N::nnDshsh, 5);
        // From C##5 (62) three semitones up is 65, which on the letter D needs a triple sharp. No
        // such name exists, so the result is empty instead of being respelled as F.
        QTest::newRow("C##5 up aug 2") << P(N::nnCshsh, 5) << int(I::intAug2) << 0 << TPitch();
        QTest::newRow("E5 down min 10") << P(N::nnE, 5) << int(I::intMin10) << 1 << P(N::nnCsh, 4);
        QTest::newRow("A4 up dim 5") << P(N::nnA, 4) << int(I::intDim5) << 0 << P(N::nnEfl, 5);
    }
    void transpose()
    {
        QFETCH(TPitch, start);
        QFETCH(int, interval);
        QFETCH(int, direction);
        QFETCH(TPitch, result);
        QCOMPARE(transposeByInterval(start, interval, direction), result);
    }

    void noteNamesAtInterval()
    {
        QCOMPARE(noteNameAtInterval(N::nnC, I::intMin3, 0), N::nnEfl);
        QCOMPARE(noteNameAtInterval(N::nnC, I::intMin3, 1), N::nnA);
        QCOMPARE(noteNameAtInterval(N::nnE, I::intPer8, 0), N::nnE);
        QCOMPARE(noteNameAtInterval(N::nnC, I::intMaj9, 0), N::nnC);
        QCOMPARE(noteNameAtInterval(N::nnF, I::intAug4, 0), N::nnB);
        // Beyond a double sharp there is no spelling.
        QCOMPARE(noteNameAtInterval(N::nnCshsh, I::intAug1, 0), N::nnNone);
        // A tritone fixes six semitones but no letter, so F# and Gb are both right. Ten draws from
        // a fixed seed check that nothing else appears.
        seedRandom(3);
        for (int i = 0; i < 10; ++i) {
            const TNoteName t = noteNameAtInterval(N::nnC, I::intTritone, 0);
            QVERIFY(t == N::nnFsh || t == N::nnGfl);
        }
    }

    void groupEntries()
    {
        TOwnedPointerList<TIntervalGroupEntry> list;
        // A candidate that conflicts with the chosen interval is not added.
        setIntervalGroupEntry(list, I::intAug4, I::intTritone);
        QCOMPARE(list.count(), 0);
        setIntervalGroupEntry(list, I::intMaj3, I::intMaj3);
        // Adding the same interval again must leave one entry.
        setIntervalGroupEntry(list, I::intMaj3, I::intMaj3);
        QCOMPARE(list.count(), 1);
        // A listed conflicting partner is settled by a coin: either it stays
        // and nothing is added, or it is replaced.
        for (quint32 seed = 1; seed < 20; ++seed) {
            seedRandom(seed);
            TOwnedPointerList<TIntervalGroupEntry> l;
            setIntervalGroupEntry(l, I::intTritone, I::intTritone);
            // The augmented 4th clashes with the listed tritone but not with the chosen perfect
            // 5th, so the coin decides. Both outcomes leave one entry, and a fresh list per seed
            // keeps the rounds independent.
            setIntervalGroupEntry(l, I::intAug4, I::intPer5);
            QCOMPARE(l.count(), 1);
            QVERIFY(l.at(0)->interval == I::intTritone || l.at(0)->interval == I::intAug4);
        }
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestNotes)
#include "tst_notes.moc"
