/*
 * Checks play strings, the short text form of a tune, against the note lists they parse into, and
 * does the same for rhythm strings, list queries, click generators and track helpers. Most tests
 * parse a literal string, then compare the list either as text made by describe() or field by
 * field. Slots ending in _data supply rows to the slot of the same name, which runs once per row.
 * Lengths are counted in ticks, with 256 to a quarter note, so a whole note is 1024 and a breve
 * 2048. No state is shared between slots; each builds its own lists.
 */
#include "theory/playnote.h"
#include "theory/playtrack.h"

#include <QtTest>

using NN = TNoteNameClass;

namespace {

// name:octave:duration:dots:tied:position, one token per note; "R" for rests.
QString describe(const TMidiPlayNoteList &list)
{
    // Velocity, channel and note number are left out of this text, so tests that depend on them
    // must check the fields directly.
    QStringList parts;
    for (const TMidiPlayNote &n : list) {
        QString s = n.callBack ? QStringLiteral("Z")
                    : n.rest   ? QStringLiteral("R")
                               : QString::fromLatin1(playStringNoteNames[n.noteName]);
        s += QStringLiteral(":%1:%2:%3").arg(n.octave).arg(n.duration).arg(n.dotted);
        if (n.tied)
            s += QStringLiteral(":tied");
        // A tupletBase of -1 marks a note outside any tuplet. The last figure is the place in the
        // group: 1 for a lone note, 2 for the first, 3 for a middle one and 4 for the last.
        if (n.tupletBase != -1)
            s += QStringLiteral(":T%1/%2/%3/%4").arg(n.tupletBase).arg(n.tupletLeft).arg(n.tupletRight).arg(int(n.tupletPosition));
        parts.append(s);
    }
    return parts.join(QLatin1Char(' '));
}

// Summed as a double because tuplet notes have fractional lengths: three quarter triplet notes of
// 170.67 ticks must come to 512, while truncated values would give 510.
double totalLength(const TMidiPlayNoteList &list)
{
    double t = 0;
    for (const TMidiPlayNote &n : list)
        t += n.realLength();
    return t;
}

} // namespace

// Qt Test finds the tests through the private slots, so a new test must be declared here, and a
// table must keep the exact name of its test plus _data.
class TestPlayNotes : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void tupletLengths_data();
    void tupletLengths();
    void noteNumbersAndVelocity();
    void badInputNeitherFaultsNorLoops_data();
    void badInputNeitherFaultsNorLoops();
    void rhythmStrings_data();
    void rhythmStrings();
    void roundTrip_data();
    void roundTrip();
    void queries();
    void runsAndOnsets();
    void clicks();
    void compareAndNearest();
    void tracks();
};

// Octave 5 and duration 4 are the starting defaults, which is why rows without O or L expect 5:4.
void TestPlayNotes::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // O and L stay in force for later notes, while a dot or tie belongs to the note just before
    // it: C# is dotted and the first D is tied, but the last D is plain.
    QTest::newRow("dotted and tied") << "O4L8C#.D_D" << "C#:4:8:1 D:4:8:0:tied D:4:8:0";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("rest alone") << "R" << "R:5:4:0";
    // L0 gives a note no length of its own, so C and E start together with the G that follows, and
    // G alone moves time on.
    QTest::newRow("block chord") << "L0CEL4G" << "C:5:0:0 E:5:0:0 G:5:4:0";
    QTest::newRow("lower case and spaces") << "c e g" << "C:5:4:0 E:5:4:0 G:5:4:0";
    QTest::newRow("octave moves") << "O3C>C<<C" << "C:3:4:0 C:4:4:0 C:2:4:0";
    QTest::newRow("accidentals") << "C=D-E#F*G" << "C=:5:4:0 D-:5:4:0 E#:5:4:0 F*:5:4:0 G:5:4:0";
    // The marker has duration 0 but does not disturb the running length, so the C after it is
    // still an eighth.
    QTest::newRow("marker keeps defaults") << "L8Z^C" << "Z:5:0:0 C:5:8:0";
    // L6 is stored as duration 4 plus a 4/3/2 tuplet rather than as duration 6; L12 works likewise
    // with base 8.
    QTest::newRow("quarter triplet") << "L6CDE" << "C:5:4:0:T4/3/2/2 D:5:4:0:T4/3/2/3 E:5:4:0:T4/3/2/4";
    // When the text ends inside a group, the last note read is turned from a middle into an end,
    // so D gets 4 instead of 3. With one note there is no start or end, hence position 1 in the
    // next row.
    QTest::newRow("unfinished triplet closes") << "L6CD" << "C:5:4:0:T4/3/2/2 D:5:4:0:T4/3/2/4";
    QTest::newRow("single triplet note") << "L6C" << "C:5:4:0:T4/3/2/1";
    QTest::newRow("general tuplet") << "T8:3:2CDE" << "C:5:8:0:T8/3/2/2 D:5:8:0:T8/3/2/3 E:5:8:0:T8/3/2/4";
    QTest::newRow("eighth triplet") << "L12CDE" << "C:5:8:0:T8/3/2/2 D:5:8:0:T8/3/2/3 E:5:8:0:T8/3/2/4";
    // 5 is the code for a breve, not a fraction of a whole note, so code that divides by the
    // duration has to treat it apart.
    QTest::newRow("breve") << "L5C" << "C:5:5:0";
}

void TestPlayNotes::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    TMidiPlayNoteList list;
    list.setFromPlayString(text, false);
    QCOMPARE(describe(list), expected);
}

// A triplet squeezes three notes into the time of two: 256 * 2 / 3 = 170.67 ticks per quarter, 512
// for the group. Two dots add a half and a quarter: 256 + 128 + 64 = 448.
void TestPlayNotes::tupletLengths_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("each");
    QTest::addColumn<double>("total");
    QTest::newRow("quarter triplet") << "L6CDE" << 512.0 / 3 << 512.0;
    QTest::newRow("general eighth triplet") << "T8:3:2CDE" << 256.0 / 3 << 256.0;
    QTest::newRow("eighth triplet shorthand") << "L12CDE" << 256.0 / 3 << 256.0;
    QTest::newRow("breve") << "L5C" << 2048.0 << 2048.0;
    QTest::newRow("double dotted quarter") << "C.." << 448.0 << 448.0;
}

void TestPlayNotes::tupletLengths()
{
    QFETCH(QString, text);
    QFETCH(double, each);
    QFETCH(double, total);
    TMidiPlayNoteList list;
    list.setFromPlayString(text, false);
    QVERIFY(qAbs(list.first().realLength() - each) < 1e-6);
    QVERIFY(qAbs(totalLength(list) - total) < 1e-6);
    // lengthTicks() drops the fraction instead of rounding: 170.67 becomes 170, where rounding
    // would give 171.
    QCOMPARE(list.first().lengthTicks(), int(each));
}

// The flag given to setFromPlayString() picks the spelling of black keys entered by number: 61
// becomes D flat with false and C sharp with true. The octave comes from the number itself, 61 /
// 12 = 5, even after O3.
void TestPlayNotes::noteNumbersAndVelocity()
{
    TMidiPlayNoteList list;
    list.setFromPlayString(QStringLiteral("N61C"), false);
    QCOMPARE(int(list[0].noteName), int(NN::nnDfl));
    QCOMPARE(list[0].octave, 5);
    QCOMPARE(list[0].noteNum, 61);
    QCOMPARE(list[1].octave, 5);        // the current octave followed the number
    list.setFromPlayString(QStringLiteral("O3N61"), true);
    QCOMPARE(int(list[0].noteName), int(NN::nnCsh));
    QCOMPARE(list[0].octave, 5);

    // The accent raises the velocity from 80 to 91 for one note or rest and then lapses, whereas
    // X3 changes the channel from there on. A rest carries note number 0.
    list.setFromPlayString(QStringLiteral("^CD X3^R E"), false);
    QCOMPARE(list[0].velocity, 91);
    QCOMPARE(list[1].velocity, 80);
    QCOMPARE(list[2].velocity, 91);
    QCOMPARE(list[2].channel, 3);
    QCOMPARE(list[3].velocity, 80);
    QCOMPARE(list[0].noteNum, 60);
    QCOMPARE(list[2].noteNum, 0);
}

// The count shows how much of a bad string survives: a refused O or T leaves the following C
// intact, but a refused N yields no note at all.
void TestPlayNotes::badInputNeitherFaultsNorLoops_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("notes");
    QTest::newRow("tuplet base 0") << "T0x" << 0;
    QTest::newRow("bare tuplets") << "tt" << 0;
    QTest::newRow("tuplet base 0 then note") << "T0:3:2C" << 1;
    QTest::newRow("huge number") << "O99999999999999999999C" << 1;
    QTest::newRow("huge note number is refused") << "N99999999999" << 0;
    QTest::newRow("punctuation") << "!?@#$%&*()[]{}" << 0;
    QTest::newRow("dots and ties alone") << "..__" << 0;
    QTest::newRow("non-latin") << QString::fromUtf8("C\u00e9\u4e2dD") << 2;
}

void TestPlayNotes::badInputNeitherFaultsNorLoops()
{
    QFETCH(QString, text);
    QFETCH(int, notes);
    TMidiPlayNoteList list;
    list.setFromPlayString(text, false);
    QCOMPARE(list.size(), notes);
    // Nothing is compared here; the rhythm parser and the printer just have to return for the same
    // input.
    list.setFromRhythmString(text);
    list.toPlayString();
}

// Capitals become drum note 38 and small letters become rests, with X10 and O5 written first. An L
// code is written only when the length changes, so CcQQ has L4 once and L8 once.
void TestPlayNotes::rhythmStrings_data()
{
    QTest::addColumn<QString>("rhythm");
    QTest::addColumn<QString>("play");
    QTest::newRow("notes and rests") << "CcQQ" << "X10 O5L4N38RL8N38N38";
    QTest::newRow("all lengths") << "WMCQSDB" << "X10 O5L1N38L2N38L4N38L8N38L16N38L32N38L5N38";
    QTest::newRow("dotted") << "C.Q" << "X10 O5L4N38.L8N38";
    QTest::newRow("quaver triplet") << "TTTC" << "X10 O5T8:3:2 N38N38N38 L4N38";
    QTest::newRow("rest triplet") << "tttC" << "X10 O5T8:3:2 RRR L4N38";
    // The length is forgotten after a triplet, so L4 is written again although the C before the
    // group was a quarter too.
    QTest::newRow("crotchet triplet forgets code") << "CKKKC" << "X10 O5L4N38T4:3:2 N38N38N38 L4N38";
    QTest::newRow("minim triplet") << "LLL" << "X10 O5T2:3:2 N38N38N38 ";
    QTest::newRow("duplets") << "HHgg" << "X10 O5T8:2:3 N38N38 T16:2:3 RR ";
    // The character straight after the tuplet code is swallowed. With a blank there five notes
    // come out; without it, as in the next row, the first Q is lost and four remain.
    QTest::newRow("general tuplet") << "T8:5:4 QQQQQ" << "X10 O5T8:5:4N38N38N38N38N38";
    QTest::newRow("general tuplet eats one more") << "T8:5:4QQQQQ" << "X10 O5T8:5:4N38N38N38N38";
    // KK lacks its third letter and H its second, so both are dropped while the C between them is
    // kept.
    QTest::newRow("incomplete group skipped") << "KKCH" << "X10 O5L4N38";
    QTest::newRow("others ignored") << "C x9 C" << "X10 O5L4N38N38";
}

void TestPlayNotes::rhythmStrings()
{
    QFETCH(QString, rhythm);
    QFETCH(QString, play);
    // The generated text is compared first, then both routes to a list, so a mismatch can be
    // placed in the conversion or in the parsing.
    QCOMPARE(TMidiPlayNoteList::rhythmToPlayString(rhythm), play);
    TMidiPlayNoteList list;
    list.setFromRhythmString(rhythm);
    TMidiPlayNoteList direct;
    direct.setFromPlayString(play, false);
    QCOMPARE(describe(list), describe(direct));
    for (const TMidiPlayNote &n : list) {
        QCOMPARE(n.channel, 10);
        // Rests are exempt because their note number is 0.
        if (!n.rest)
            QCOMPARE(n.noteNum, 38);
    }
}

void TestPlayNotes::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("melody") << "O4L8C#.D_DL4E-F*";
    QTest::newRow("channels and rests") << "X2L4CRX3L2<B";
    QTest::newRow("chord") << "L0CE-L2G";
    QTest::newRow("triplets") << "L6CDEL4F";
    QTest::newRow("general tuplet") << "T16:5:4CDEFG";
    QTest::newRow("marker") << "CZD";
    QTest::newRow("breve and dots") << "L5C..";
}

// Printing may choose other codes than the source text, so the lists are compared, not the
// strings.
void TestPlayNotes::roundTrip()
{
    QFETCH(QString, text);
    TMidiPlayNoteList list;
    list.setFromPlayString(text, false);
    TMidiPlayNoteList again;
    again.setFromPlayString(list.toPlayString(), false);
    QCOMPARE(describe(again), describe(list));
    QVERIFY(again.equals(list, true));
    // Numbers lose the spelling: C# in octave 4 prints as N49 and reads back as D flat. equals()
    // with true must therefore accept notes that sound the same.
    TMidiPlayNoteList byNumber;
    byNumber.setFromPlayString(list.toPlayString(true), false);
    QVERIFY(byNumber.equals(list, true));
    QVERIFY(!list.toPlayStringPlain().contains(QLatin1Char('L')));
}

void TestPlayNotes::queries()
{
    // The indexes are Z 0, R 1, C# 2, D 3, E 4 and F 5, with numbers 61, 62, 64 and 65 for the
    // sounding notes.
    TMidiPlayNoteList list;
    list.setFromPlayString(QStringLiteral("ZRC#L6DEF"), false);
    QCOMPARE(list.indexOfFirstSounding(), 2);
    QCOMPARE(list.indexOfFirstRest(), 1);
    QCOMPARE(list.indexOfFirstTuplet(), 3);
    QCOMPARE(list.indexOfNoteNumber(65), 5);
    // With true the octave is disregarded: 77 is F an octave above 65, so it still finds index 5.
    QCOMPARE(list.indexOfNoteNumber(77, true), 5);
    QCOMPARE(list.indexOfNoteNumber(70), -1);
    QCOMPARE(list.indexOfPitch(TPitch(NN::nnE, 5)), 4);
    QCOMPARE(list.indexOfPitch(TPitch(NN::nnE, 3), true), 4);
    QCOMPARE(list.countAbove(62), 2);
    // Only C# lies below 62; the rest would count too if its number 0 were not skipped. The span
    // is 65 - 61 = 4 semitones, which still reports one octave.
    QCOMPARE(list.countBelow(62), 1);
    QCOMPARE(list.span(), 4);
    QCOMPARE(list.spanOctaves(), 1);
    QVERIFY(list.prefersSharps(false));
    QCOMPARE(list.pitches().size(), 4);
    QVERIFY(!list.allSameDuration());

    // Accidentals in the list outweigh the argument; here the flat precedes the sharp and the
    // answer is false despite true being passed. Without accidentals, as below, true comes back.
    TMidiPlayNoteList flats;
    flats.setFromPlayString(QStringLiteral("CB-C#"), true);
    QVERIFY(!flats.prefersSharps(true));
    TMidiPlayNoteList naturals;
    naturals.setFromPlayString(QStringLiteral("CDE"), false);
    QVERIFY(naturals.prefersSharps(true));
    QVERIFY(naturals.isAscending());
    QVERIFY(naturals.allSameDuration());
    QCOMPARE(naturals.describePitches(), QStringLiteral("C5,D5,E5"));
    QCOMPARE(naturals.notesAbove(61).size(), 2);
    QCOMPARE(naturals.notesBelow(61).size(), 1);

    TMidiPlayNoteList low, high;
    low.setFromPlayString(QStringLiteral("O3CEG"), false);
    high.setFromPlayString(QStringLiteral("O6CEG"), false);
    // The four flags say which clefs may be chosen. A sole permitted clef wins even for unsuitable
    // notes, and 4 is the result when none is permitted.
    QCOMPARE(low.bestClef(true, true, true, true), 1);
    QCOMPARE(high.bestClef(true, true, true, true), 0);
    QCOMPARE(low.bestClef(true, false, false, false), 0);
    QCOMPARE(low.bestClef(false, false, false, false), 4);
    QCOMPARE(naturals.bestClef(true, true, true, true), 2);     // 60..64 lies nearest the alto C
}

void TestPlayNotes::runsAndOnsets()
{
    TMidiPlayNoteList list;
    list.setFromPlayString(QStringLiteral("L4C_CL8DZEL6FGA"), false);
    QCOMPARE(list.longestRun(), 512.0);
    QCOMPARE(list.shortestRun(), 128.0);
    // These are running end points: 256, 512, 640, 768, then 1280 after the whole triplet. The
    // marker adds no entry, nor do the inner triplet notes. The tied quarters are joined for
    // longestRun() but still give separate entries here.
    QCOMPARE(list.cumulativeOnsets(), (QList<int>{256, 512, 640, 768, 1280}));
    QCOMPARE(list.distinctLengths(), (QList<int>{128, 256, 512}));
    TMidiPlayNoteList empty;
    QCOMPARE(empty.shortestRun(), 0.0);
}

void TestPlayNotes::clicks()
{
    // Two bars of four clicks, so the accent 76 falls on indexes 0 and 4 and the others get 77.
    const TMidiPlayNoteList bar = TMidiPlayNoteList::makeMetronomeBars(8, 2, 76, 77);     // 4/4
    QCOMPARE(bar.size(), 8);
    QCOMPARE(bar[0].noteNum, 76);
    QCOMPARE(bar[1].noteNum, 77);
    QCOMPARE(bar[4].noteNum, 76);
    QCOMPARE(bar[0].channel, 10);
    QCOMPARE(bar[0].duration, 4);
    // 6/8 counts in dotted quarters, two to the bar at 256 + 128 = 384 ticks. 3/8 is not grouped
    // that way and gives three eighths per bar, six for two bars.
    const TMidiPlayNoteList compound = TMidiPlayNoteList::makeCountInPulses(20, 1, 77);   // 6/8
    QCOMPARE(compound.size(), 2);
    QCOMPARE(compound[0].duration, 4);
    QCOMPARE(compound[0].dotted, 1);
    QCOMPARE(compound[0].lengthTicks(), 384);
    const TMidiPlayNoteList threeEight = TMidiPlayNoteList::makeCountInPulses(17, 2, 77);  // 3/8
    QCOMPARE(threeEight.size(), 6);
    QCOMPARE(threeEight[0].duration, 8);
}

void TestPlayNotes::compareAndNearest()
{
    TMidiPlayNoteList list;
    // B sharp in octave 4 is 59 + 1 = 60, the same key as C in octave 5. Comparing by number makes
    // them equal; otherwise the octave decides.
    list.setFromPlayString(QStringLiteral("C <B# > R Z D"), false);
    QCOMPARE(list[0].compare(list[1], true), 0);        // same number
    QCOMPARE(list[0].compare(list[1], false), 1);       // octave 5 above octave 4
    QCOMPARE(list[2].compare(list[3], true), 0);        // rest and marker
    QCOMPARE(list[4].compare(list[2], true), 1);
    QCOMPARE(list[2].compare(list[4], false), -1);

    TMidiPlayNote b;
    b.set(NN::nnB, 4, 4);
    TMidiPlayNote c;
    c.set(NN::nnC, 5, 4);
    // The note takes the other's name and the octave is adjusted across the B to C boundary: from
    // B4 to C5, and from C5 down to B4. D5 turned into B stays in octave 5.
    b.setNoteNameNearest(c);
    QCOMPARE(b.octave, 5);
    QCOMPARE(int(b.noteName), int(NN::nnC));
    TMidiPlayNote bb;
    bb.set(NN::nnB, 4, 4);
    c.setNoteNameNearest(bb);
    QCOMPARE(c.octave, 4);
    TMidiPlayNote d;
    d.set(NN::nnD, 5, 4);
    d.setNoteNameNearest(bb);
    QCOMPARE(d.octave, 5);
}

void TestPlayNotes::tracks()
{
    TMidiPlayTrack drums(10, 36, 3);
    drums.notes.setFromPlayString(QStringLiteral("CDE"), false);
    QCOMPARE(drums.volume, -1);
    drums.setChannel(10);
    drums.setDrumNote(42);
    QCOMPARE(drums.notes[2].noteNum, 42);
    QCOMPARE(drums.notes[2].channel, 10);
    TMidiPlayTrack bass(2, 33, 2);
    bass.notes.setFromPlayString(QStringLiteral("O3L8CL2C"), false);
    bass.chooseClef();
    QCOMPARE(bass.clef, 1);
    TMidiPlayTrackList tracks{drums, bass};
    // On the drum channel the program serves as the note number, so applying the settings replaces
    // the 42 set above with 38.
    tracks[0].program = 38;
    applyTrackSettings(tracks);
    QCOMPARE(tracks[0].notes[0].noteNum, 38);
    QCOMPARE(tracks[1].notes[0].channel, 2);
    // Programs return to 1 except on the drum track, whose value names a drum sound and has to
    // survive.
    resetPrograms(tracks);
    QCOMPARE(tracks[0].program, 38);
    QCOMPARE(tracks[1].program, 1);
    QCOMPARE(shortestRunOfTracks(tracks), 128.0);
}

// Runs without a GUI application. The moc file is included below because the Q_OBJECT class is
// declared in this source file.
QTEST_GUILESS_MAIN(TestPlayNotes)
#include "tst_playnotes.moc"
