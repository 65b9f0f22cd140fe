/*
 * Builds note lists from short play strings, applies one operation of TMidiPlayNoteList and
 * compares the outcome with expected text. parse() makes the list, and numbers() and durations()
 * flatten it to one line, so that a failing case prints the whole list. The comparison cases let a
 * reference list judge a played one and check the counters left in TMidiPlayComparePitch, joined
 * in the fixed order noted beside their column.
 */
#include "theory/playnote.h"

#include "theory/interval.h"
#include "theory/key.h"

#include <QtTest>

using NN = TNoteNameClass;

namespace {

// A bare letter lies in octave 5, whose C is number 60, so CEG reads as 60 64 67 and O4CEG as 48
// 52 55.
TMidiPlayNoteList parse(const QString &text, bool sharps = false)
{
    TMidiPlayNoteList list;
    list.setFromPlayString(text, sharps);
    return list;
}

// Gives Z for a callback, R for a rest and the number for a note. The callback is tested first, so
// an entry with both marks shows as Z.
QString numbers(const TMidiPlayNoteList &list)
{
    QStringList parts;
    for (const TMidiPlayNote &n : list)
        parts.append(n.callBack ? QStringLiteral("Z") : n.rest ? QStringLiteral("R") : QString::number(n.noteNum));
    return parts.join(QLatin1Char(' '));
}

QString durations(const TMidiPlayNoteList &list)
{
    QStringList parts;
    for (const TMidiPlayNote &n : list)
        parts.append(QString::number(n.duration));
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestTransform : public QObject
{
    Q_OBJECT

private slots:
    void octaves();
    void pitchRange_data();
    void pitchRange();
    void shapes();
    void playStyles_data();
    void playStyles();
    void tonalityContext_data();
    void tonalityContext();
    void intervalsAndKeys();
    void compare_data();
    void compare();
    void compareChords_data();
    void compareChords();
    void octaveMessage_data();
    void octaveMessage();
};

void TestTransform::octaves()
{
    // 116 + 12 would be 128, above the highest MIDI number 127. The move is refused as a whole, so
    // the 60 stays too although it had room.
    TMidiPlayNoteList list = parse(QStringLiteral("N116RN60"));
    const QString before = numbers(list);
    QVERIFY(!list.transposeOctaveUp());
    QCOMPARE(numbers(list), before);
    QVERIFY(list.transposeOctaveDown());
    QCOMPARE(numbers(list), QStringLiteral("104 R 48"));
    QCOMPARE(list[2].octave, 4);
    // 11 - 12 falls below 0 and is refused, which leaves the 11 in place for the move of two
    // octaves up to 35.
    TMidiPlayNoteList low = parse(QStringLiteral("N11"));
    QVERIFY(!low.transposeOctaveDown());
    QVERIFY(low.transposeOctaves(2));
    QCOMPARE(numbers(low), QStringLiteral("35"));

    // 61 62 70 become 63 64 72. The B flat passes the octave border, so its octave number has to
    // rise from 5 to 6 with it.
    TMidiPlayNoteList t = parse(QStringLiteral("C#DB-"));
    t.transposeBy(2);
    QCOMPARE(numbers(t), QStringLiteral("63 64 72"));
    QCOMPARE(int(t[0].noteName), int(NN::nnDsh));      // sharp stays sharp
    QCOMPARE(int(t[1].noteName), int(NN::nnE));
    QCOMPARE(int(t[2].noteName), int(NN::nnC));
    QCOMPARE(t[2].octave, 6);
}

// The moved column counts octaves, positive for up. The list is moved as a whole, so its inner
// intervals stay as they were.
void TestTransform::pitchRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("moved");
    QTest::addColumn<QString>("after");
    QTest::newRow("inside") << "CEG" << 60 << 81 << 0 << "60 64 67";
    QTest::newRow("one octave up") << "O4CEG" << 60 << 81 << 1 << "60 64 67";
    // 84 88 91 fits after a single octave down, since 79 is not above 81, and the move goes no
    // further.
    QTest::newRow("two octaves down") << "O7CEG" << 60 << 81 << -1 << "72 76 79";
    QTest::newRow("three octaves up") << "O2CEG" << 60 << 81 << 3 << "60 64 67";
    // Four octaves would give 58 59, still below 60, so a fifth is needed.
    QTest::newRow("many octaves up") << "N10N11" << 60 << 81 << 5 << "70 71";
    // 36 and 84 are 48 apart and cannot both fit into 60 to 81. Unmoved, both lie outside; one
    // octave down, only the 24 does.
    QTest::newRow("too wide: fewest outside") << "O3CO7C" << 60 << 81 << -1 << "24 72";
    // The octave up would reach 128 and is not carried out, yet the returned count is 1 while the
    // note remains 116.
    QTest::newRow("refused move counts") << "N116" << 120 << 127 << 1 << "116";
    // Only 55 lies outside as it stands. An octave up gives 67 72 76 with two notes above 71, so
    // the list stays where it is.
    QTest::newRow("best fit") << "O4GO5CE" << 60 << 71 << 0 << "55 60 64";
}

void TestTransform::pitchRange()
{
    QFETCH(QString, text);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, moved);
    QFETCH(QString, after);
    TMidiPlayNoteList list = parse(text);
    QCOMPARE(list.moveIntoPitchRange(low, high), moved);
    QCOMPARE(numbers(list), after);
}

void TestTransform::shapes()
{
    TMidiPlayNoteList list = parse(QStringLiteral("CEG"));
    // The top note is the turning point and is not repeated.
    list.appendMirror();
    QCOMPARE(numbers(list), QStringLiteral("60 64 67 64 60"));

    // Entries without a pitch go behind the sorted notes.
    list = parse(QStringLiteral("GRZCE"));
    list.sortByPitch();
    QCOMPARE(numbers(list), QStringLiteral("60 64 67 R Z"));

    // In a block chord only the last entry carries a length and those before it have 0.
    list = parse(QStringLiteral("L2CEG"));
    list.makeBlockChord();
    QCOMPARE(durations(list), QStringLiteral("0 0 1"));
    // The lowest note, 60, goes up an octave to the end as 72. The length has to stay with the
    // last place and not travel with the 67 that held it before.
    list.invertChord();
    QCOMPARE(numbers(list), QStringLiteral("64 67 72"));
    QCOMPARE(durations(list), QStringLiteral("0 0 1"));
    QCOMPARE(list.last().octave, 6);
    // These arguments spread the block out again, highest note first, and every note gets a length
    // of its own.
    list.setChordMode(true, false, 8);
    QCOMPARE(numbers(list), QStringLiteral("72 67 64"));
    QCOMPARE(durations(list), QStringLiteral("8 8 8"));

    list = parse(QStringLiteral("CDE"));
    list.setAllChannels(4);
    // The true flag asks for sharps, so 70 is spelled A sharp and not B flat.
    list.setAllNoteNumbers(70, true);
    QCOMPARE(numbers(list), QStringLiteral("70 70 70"));
    QCOMPARE(int(list[0].noteName), int(NN::nnAsh));
    QCOMPARE(list[0].channel, 4);
    // Number 0 is no pitch here: it turns the entries into rests.
    list.setAllNoteNumbers(0, true);
    QCOMPARE(numbers(list), QStringLiteral("R R R"));
}

// In the row names A stands for the arpeggio, B for the block chord and R for a rest of length 4.
// A R B is therefore 4 4 4, then 4, then 0 0 2.
void TestTransform::playStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("lengths");
    QTest::newRow("block") << 0 << "60 64 67" << "0 0 2";
    QTest::newRow("arpeggio") << 1 << "60 64 67" << "4 4 4";
    QTest::newRow("A R B") << 2 << "60 64 67 R 60 64 67" << "4 4 4 4 0 0 2";
    QTest::newRow("B R A") << 3 << "60 64 67 R 60 64 67" << "0 0 2 4 4 4 4";
    QTest::newRow("B R A R B") << 4 << "60 64 67 R 60 64 67 R 60 64 67" << "0 0 2 4 4 4 4 4 0 0 2";
    QTest::newRow("A R B R A") << 5 << "60 64 67 R 60 64 67 R 60 64 67" << "4 4 4 4 0 0 2 4 4 4 4";
    // A number outside the styles above gives an empty list, not the unchanged source.
    QTest::newRow("unknown empties") << 7 << "" << "";
}

void TestTransform::playStyles()
{
    QFETCH(int, style);
    QFETCH(QString, notes);
    QFETCH(QString, lengths);
    // The source has length 8 throughout, but the styled lists use 4 and 2. The size check at the
    // end shows that the source keeps its own notes.
    const TMidiPlayNoteList source = parse(QStringLiteral("L8CEG"));
    const TMidiPlayNoteList styled = source.withPlayStyle(style);
    QCOMPARE(numbers(styled), notes);
    QCOMPARE(durations(styled), lengths);
    QCOMPARE(source.size(), 3);
}

// The offset is the negative total time of what was added, a chord counting once. Length 4 takes
// 2400, length 2 takes 4800 and length 5 takes 19200, so two chords of length 2 give -9600 and a
// triad with a rest of length 4 gives -4800.
void TestTransform::tonalityContext_data()
{
    QTest::addColumn<int>("tonality");
    QTest::addColumn<int>("fifths");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("rest");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("notes");
    QTest::newRow("tonic alone") << 1 << 1 << 1 << false << 4 << -2400 << "67";
    QTest::newRow("V I in C") << 1 << 0 << 2 << false << 4 << -4800 << "55 59 67 74 48 60 64 72";
    // The first chord holds 61, C sharp, which the key signature with one flat does not contain:
    // the dominant has its raised third in minor as well.
    QTest::newRow("V I in D minor") << 2 << -1 << 2 << false << 2 << -9600 << "57 61 69 76 50 62 65 74";
    QTest::newRow("IV I") << 1 << 0 << 3 << false << 4 << -4800 << "55 59 65 74 48 60 64 72";
    QTest::newRow("triad with rest") << 1 << 2 << 0 << true << 4 << -4800 << "62 66 69 R";
    QTest::newRow("breve") << 1 << 0 << 0 << false << 5 << -19200 << "60 64 67";
}

void TestTransform::tonalityContext()
{
    QFETCH(int, tonality);
    QFETCH(int, fifths);
    QFETCH(int, kind);
    QFETCH(bool, rest);
    QFETCH(int, length);
    QFETCH(int, offset);
    QFETCH(QString, notes);
    TMidiPlayNoteList list;
    QCOMPARE(list.addTonalityContext(TKey::fromFifths(fifths, tonality), kind, rest, length), offset);
    QCOMPARE(numbers(list), notes);
    // The last entry carries the length whether it closes a chord or is the added rest.
    QCOMPARE(list.last().duration, length);
}

void TestTransform::intervalsAndKeys()
{
    TMidiPlayNoteList list = parse(QStringLiteral("CEG"));
    QVERIFY(list.canTransposeByInterval(TIntervalNameClass::intMaj3, TDirectionClass::dirUp));
    // Letters move with the interval, so E becomes G sharp and never A flat, though both have the
    // same number.
    list.transposeByInterval(TIntervalNameClass::intMaj3, TDirectionClass::dirUp);
    QCOMPARE(list.toPlayStringPlain(), QStringLiteral("O5EG#B"));
    // The C can be moved, as the check above shows, so the B sharp alone is enough to refuse the
    // list. Its major third would be D double sharp.
    QVERIFY(!parse(QStringLiteral("CB#")).canTransposeByInterval(TIntervalNameClass::intMaj3, TDirectionClass::dirUp));

    list = parse(QStringLiteral("CEG"));
    // The key is given as three accidentals that are not sharps. C E G, spelled as a chord on its
    // first degree, becomes E flat, G, B flat.
    list.transposeToKeyDegree(TKey(TTonalityClass::tonMajor, 3, false), 1);   // E-flat major
    QCOMPARE(list.toPlayStringPlain(), QStringLiteral("O5E-GB-"));

    list = parse(QStringLiteral("O5CEG"));
    // Each key is a count of accidentals with a flag for sharps: 0 is C major and 2 with true is D
    // major.
    list.transposeBetweenKeys(0, true, 2, true, TTonalityClass::tonMajor);    // C to D
    QCOMPARE(list.toPlayStringPlain(), QStringLiteral("O5DF#A"));

    list = parse(QStringLiteral("N61N63"));
    list.respellInKey(TKey(TTonalityClass::tonMajor, 2, true));
    QCOMPARE(list.toPlayStringPlain(), QStringLiteral("O5C#E-"));     // E-flat is no degree of D major

    // The list moves from 40 43 by 29 to 69 72. The return value tells the letter step as a note
    // counted from C: E to A is a fourth, and a fourth above C is F.
    list = parse(QStringLiteral("O3EG"));
    QCOMPARE(int(list.transposeFirstNoteTo(TPitch(NN::nnA, 5))), int(NN::nnF));   // E to A is a fourth
    QCOMPARE(numbers(list), QStringLiteral("69 72"));
    TMidiPlayNoteList empty;
    // An empty list has no first note to measure from and answers C, which stands for no step.
    QCOMPARE(int(empty.transposeFirstNoteTo(TPitch(NN::nnA, 5))), int(NN::nnC));
}

void TestTransform::compare_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("played");
    QTest::addColumn<bool>("byNumber");
    QTest::addColumn<bool>("skipFirst");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("counts");    // correct wrong enharmonic octaveErrors extra compared offset
    QTest::newRow("correct") << "CEG" << "CEG" << true << false << true << "3 0 0 0 0 3 0";
    // F flat and E are both 64. By number they are the same note; by spelling, in the next row,
    // the note counts as enharmonic and the comparison fails.
    QTest::newRow("enharmonic by number") << "CEG" << "CF-G" << true << false << true << "3 0 0 0 0 3 0";
    QTest::newRow("enharmonic spelled") << "CEG" << "CF-G" << false << false << false << "2 0 1 0 0 3 0";
    // The offset is played minus reference in octaves: octave 2 against octave 5 gives -3.
    QTest::newRow("octave low") << "CEG" << "O2CEG" << true << false << false << "0 0 0 3 0 3 -3";
    // The offset is found from the E and G, which are both an octave high, although the first note
    // is wrong and gives none.
    QTest::newRow("octave high after a wrong note") << "CEG" << "D>EG" << true << false << false << "0 1 0 2 0 3 1";
    // Compared by spelling the octave is part of the note, so these count as wrong and not as
    // octave errors, and the offset stays 0.
    QTest::newRow("octave spelled is wrong") << "CEG" << "O4CEG" << false << false << false << "0 3 0 0 0 3 0";
    // Only as many notes as the reference has are compared; the surplus is counted apart, but it
    // still fails the comparison.
    QTest::newRow("extra notes") << "CE" << "CEG" << true << false << false << "2 0 0 0 1 2 0";
    // Reference notes that were not played count as compared and wrong.
    QTest::newRow("missing notes") << "CEG" << "C" << true << false << false << "1 2 0 0 0 3 0";
    // The first note is left out of all counts, so the D played for C does no harm and compared
    // drops to 2.
    QTest::newRow("skip first") << "CEG" << "DEG" << true << true << true << "2 0 0 0 0 2 0";
    QTest::newRow("skip first spelled") << "CEG" << "DF-G" << false << true << false << "1 0 1 0 0 2 0";
    QTest::newRow("rest is wrong") << "CEG" << "CRG" << true << false << false << "2 1 0 0 0 3 0";
}

void TestTransform::compare()
{
    QFETCH(QString, reference);
    QFETCH(QString, played);
    QFETCH(bool, byNumber);
    QFETCH(bool, skipFirst);
    QFETCH(bool, ok);
    QFETCH(QString, counts);
    TMidiPlayComparePitch r;
    // The two options are set after reset(), so that nothing it does can undo them. The remaining
    // fields are results.
    r.reset();
    r.byNumber = byNumber;
    r.skipFirst = skipFirst;
    QCOMPARE(parse(reference).comparePitches(parse(played), r), ok);
    QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5 %6 %7").arg(r.correct).arg(r.wrong).arg(r.enharmonic).arg(r.octaveErrors)
                 .arg(r.extra).arg(r.compared).arg(r.octaveOffset), counts);
}

void TestTransform::compareChords_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("played");
    QTest::addColumn<bool>("skipFirst");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("octaveError");
    QTest::addColumn<QString>("counts");    // correct octaveErrors extra compared offset
    QTest::newRow("any order") << "CEG" << "GCE" << false << true << false << "3 0 0 3 0";
    // The G sounds at 79 and not 67. It is matched as an octave error, and since the other two are
    // correct this is the one row where isOctaveError() holds.
    QTest::newRow("one octave off") << "CEG" << ">G<CE" << false << false << true << "2 1 0 3 1";
    // There is no column for wrong notes: a wrong member shows as 2 correct out of 3 compared.
    QTest::newRow("wrong member") << "CEG" << "CE-G" << false << false << false << "2 0 0 3 0";
    QTest::newRow("extra member") << "CEG" << "CEGB-" << false << false << false << "3 0 1 3 0";
    // The first note of each list is dropped before matching, which leaves E G against G E, equal
    // in any order.
    QTest::newRow("skip first") << "CEG" << "DGE" << true << true << false << "2 0 0 2 0";
}

void TestTransform::compareChords()
{
    QFETCH(QString, reference);
    QFETCH(QString, played);
    QFETCH(bool, skipFirst);
    QFETCH(bool, ok);
    QFETCH(bool, octaveError);
    QFETCH(QString, counts);
    TMidiPlayComparePitch r;
    r.reset();
    r.byNumber = false;             // chords always compare by number
    r.skipFirst = skipFirst;
    QCOMPARE(parse(reference).compareChordPitches(parse(played), r), ok);
    QCOMPARE(r.isOctaveError(), octaveError);
    QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5").arg(r.correct).arg(r.octaveErrors).arg(r.extra).arg(r.compared)
                 .arg(r.octaveOffset), counts);
}

// The sign chooses low or high and the amount chooses octave or octaves. An offset of 0 gives an
// empty text.
void TestTransform::octaveMessage_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("message");
    QTest::newRow("-3") << -3 << "3 octaves too low.";
    QTest::newRow("-1") << -1 << "1 octave too low.";
    QTest::newRow("0") << 0 << "";
    QTest::newRow("1") << 1 << "1 octave too high.";
    QTest::newRow("2") << 2 << "2 octaves too high.";
}

void TestTransform::octaveMessage()
{
    QFETCH(int, offset);
    QFETCH(QString, message);
    TMidiPlayComparePitch r;
    r.octaveOffset = offset;
    QCOMPARE(r.octaveMessage(), message);
}

QTEST_GUILESS_MAIN(TestTransform)
#include "tst_transform.moc"
