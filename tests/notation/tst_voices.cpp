/*
 * Checks musical voices from rhythm to drawing: tick offsets, tuplets, beams, rests, text round
 * trips, cloning and the columns that line voices up. Most tests build a voice with fill, which
 * leaves it with normalised tuplets and assigned ticks, then pass it through layOut or layoutVoice
 * and read the results off its events. Times are in ticks, with a quarter note being 2400. Columns
 * are filled by laying out voices into one list, and tests of horizontal placement then run
 * layoutAll on that list. Helpers turn beams and offsets into short strings, so that one
 * comparison covers a whole voice.
 */
#include "notation/musicfont.h"
#include "notation/symbols/event.h"
#include "notation/symbols/eventdivision.h"
#include "notation/symbols/voice.h"
#include "recordingcanvas.h"

#include <QtTest>

namespace {

constexpr int Cn = 2, Dn = 7, Gn = 22;

// Builds a voice from words such as "8", "8.", "r16", "8t" (3:2 tuplet member).
void fill(TNotationVoice& v, const QString& words, int name = Gn, int octave = 4)
{
    // The markers are stripped before toInt, which returns 0 for text that is not purely a number.
    // The "t" must come last, after any dots: "8.t" parses, but "8t." would leave the "t" in place
    // and give a duration of 0.
    for (QString w : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool rest = w.startsWith(QLatin1Char('r'));
        const bool tuplet = w.endsWith(QLatin1Char('t'));
        if (rest)
            w.remove(0, 1);
        if (tuplet)
            w.chop(1);
        const int dots = w.count(QLatin1Char('.'));
        w.remove(QLatin1Char('.'));
        TNotationEvent* e = v.appendEvent(w.toInt(), dots, rest);
        if (!rest)
            e->addNote(name, octave, false);
        if (tuplet) {
            // The ratio is fixed at 3:2 and counted in the event's own value, so "8t" lasts 1200 *
            // 2 / 3 = 800 ticks. Tests that need another ratio or base set these fields
            // themselves.
            e->tupletBase = e->duration;
            e->tupletLeft = 3;
            e->tupletRight = 2;
        }
    }
    // The loop gives tuplet members only a ratio, not a position in their group, so groups are
    // settled here before offsets are computed from them.
    v.normaliseTuplets();
    v.assignTicks();
}

// Starts from a fresh accidental state on each call. Tests that put two voices into one column
// call layoutVoice directly, so that both voices share the state and the list. Events point into
// the columns afterwards, so the list has to stay alive while those pointers are used.
void layOut(TNotationVoice& v, TNotationEventDivisionList& columns, int timeSig, const QList<int>& grouping,
            int beatTicks = 2400)
{
    TNotationAccidentalState state;
    v.layoutVoice(columns, 0, state, {1}, grouping, timeSig, 1, beatTicks, false, false, true, true, false);
}

// One character per event: '[' beam to the right only, ']' to the left only, '-' both,
// '<' and '>' stubs, '.' nothing.
QString beamPattern(const TNotationVoice& v, int level)
{
    QString out;
    for (int i = 0; i < v.count(); ++i) {
        const TNotationEvent* e = v.event(i);
        // Index 0 is the side towards the previous event and index 1 the side towards the next;
        // level 0 is the outermost beam and level 1 the second one. Full beams are tested before
        // stubs, so an event with a full beam on one side and a stub on the other shows only the
        // full one.
        const int l = e->beams[0][level].style, r = e->beams[1][level].style;
        if (l == TNotationBeam::Full && r == TNotationBeam::Full)
            out += QLatin1Char('-');
        else if (r == TNotationBeam::Full)
            out += QLatin1Char('[');
        else if (l == TNotationBeam::Full)
            out += QLatin1Char(']');
        else if (l == TNotationBeam::Broken)
            out += QLatin1Char('<');
        else if (r == TNotationBeam::Broken)
            out += QLatin1Char('>');
        else
            out += QLatin1Char('.');
    }
    return out;
}

QString offsets(const TNotationVoice& v)
{
    QStringList out;
    for (int i = 0; i < v.count(); ++i)
        out << QString::number(v.event(i)->offset);
    return out.join(QLatin1Char(' '));
}

} // namespace

// Qt Test finds the tests through the private slots, so a new test must be declared here to run. A
// slot ending in _data supplies the rows for the slot of the same name without the suffix, and
// initTestCase runs once before the tests, so the music font is ready for all of them.
class TestVoices : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialiseMusicFont(); }
    void tripletTicks();
    void autoBeaming_data();
    void autoBeaming();
    void beamedRunSharesStems();
    void quarterTripletOfEighthsSplits();
    void tupletMarks_data();
    void tupletMarks();
    void unclosedTupletStillTicks();
    void tupletGroupEnds_data();
    void tupletGroupEnds();
    void restFills();
    void playStringRoundTrip();
    void copyRepointsBeams();
    void paintsBeamsToPartners();
    void columns();
    void secondsApartMoveRight();
    void columnDots();
    void pushClear();
};

void TestVoices::tripletTicks()
{
    TNotationVoice v;
    fill(v, QStringLiteral("8t 8t 8t 4"));
    QCOMPARE(offsets(v), QStringLiteral("0 800 1600 2400"));
    QCOMPARE(v.length(), 4800);
    QCOMPARE(v.shortestTicks(), 800);
    QVERIFY(v.tupletsComplete());
}

void TestVoices::autoBeaming_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QList<int>>("grouping");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("level0");
    QTest::addColumn<QString>("level1");

    // Group sizes count eighths: {4, 4} splits the bar into two halves, which is why eight eighths
    // beam as two runs of four. The 3/4 rows use a single group of six.
    const QList<int> fourFour{4, 4};
    QTest::newRow("eight eighths in 4/4") << 8 << fourFour << "8 8 8 8 8 8 8 8" << "[--][--]" << "........";
    // The dotted eighth and the sixteenth fill 1800 + 600 = 2400 ticks, one quarter, and the beam
    // breaks there instead of running on to the half bar. Only the sixteenth needs a second beam,
    // so it gets a stub pointing back at its partner.
    QTest::newRow("dotted rhythm per quarter") << 8 << fourFour << "8. 16 8 8 2" << "[][]." << ".<...";
    QTest::newRow("four sixteenths") << 8 << fourFour << "16 16 16 16 4 2" << "[--].." << "[][]..";
    QTest::newRow("three eighths in 3/4") << 7 << QList<int>{6} << "8 8 8 4" << "[].." << "....";
    QTest::newRow("six eighths in 3/4") << 7 << QList<int>{6} << "8 8 8 8 8 8" << "[----]" << "......";
    // A single short rest between two notes is carried under the beam and so counts as a middle
    // member; the next row shows that two in a row end it.
    QTest::newRow("eighth rest eighth") << 8 << fourFour << "8 r16 8 2" << "[-]." << "....";
    QTest::newRow("two rests break the run") << 8 << fourFour << "8 r16 r16 8 2" << "....." << ".....";
    QTest::newRow("trailing rests dropped") << 8 << fourFour << "8 r16 r16 2" << "...." << "....";
    QTest::newRow("quarters stay flagless") << 8 << fourFour << "4 4 4 4" << "...." << "....";
}

void TestVoices::autoBeaming()
{
    QFETCH(int, timeSig);
    QFETCH(QList<int>, grouping);
    QFETCH(QString, events);
    TNotationVoice v;
    fill(v, events);
    TNotationEventDivisionList columns;
    layOut(v, columns, timeSig, grouping);
    QTEST(beamPattern(v, 0), "level0");
    QTEST(beamPattern(v, 1), "level1");
}

void TestVoices::beamedRunSharesStems()
{
    // A rising run: every stem of the group ends on one line.
    TNotationVoice v;
    fill(v, QStringLiteral("8 8"), Cn, 5);
    // Different pitches would give different stem ends if each note were laid out alone, so equal
    // ends below show that the beam sets them.
    v.event(1)->setFirstNoteName(Gn);
    TNotationEventDivisionList columns;
    layOut(v, columns, 8, {4, 4});
    QCOMPARE(beamPattern(v, 0), QStringLiteral("[]"));
    const TNotationEvent* a = v.event(0);
    const TNotationEvent* b = v.event(1);
    QCOMPARE(a->stemDirection, b->stemDirection);
    QCOMPARE(a->stemEndY, b->stemEndY);
    QVERIFY(!a->flagged && !b->flagged);
    QCOMPARE(columns.count(), 2);
    QCOMPARE(a->division, columns.column(0));
}

void TestVoices::quarterTripletOfEighthsSplits()
{
    TNotationVoice v;
    fill(v, QStringLiteral("8 8 8 8 8 8"));
    // The group is declared as three quarters in the time of two, 4800 ticks, but holds six
    // eighths of 800 each. Positions are set by hand because this test does not run
    // normaliseTuplets after changing the ratio.
    for (int i = 0; i < v.count(); ++i) {
        TNotationEvent* e = v.event(i);
        e->tupletBase = 4;
        e->tupletLeft = 3;
        e->tupletRight = 2;
        e->tupletPosition = i == 0 ? ntpStart : (i == 5 ? ntpEnd : ntpMiddle);
    }
    v.assignTicks();
    // Layout rewrites the base from 4 to 8 and divides the run into two triplets of eighths, each
    // with its own group and end event. The offsets stay the same, since six members of 800 ticks
    // fill the same span either way.
    v.layoutTuplets();
    QString positions;
    for (int i = 0; i < v.count(); ++i) {
        QCOMPARE(v.event(i)->tupletBase, 8);
        positions += QString::number(v.event(i)->tupletPosition);
    }
    QCOMPARE(positions, QStringLiteral("234234"));
    QCOMPARE(v.event(0)->tupletEnd, v.event(2));
    QCOMPARE(v.event(3)->tupletEnd, v.event(5));
    QVERIFY(v.event(0)->tupletGroup != v.event(3)->tupletGroup);
    QCOMPARE(offsets(v), QStringLiteral("0 800 1600 2400 3200 4000"));
}

void TestVoices::tupletMarks_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("voiceStem");
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("style");
    QTest::newRow("unbeamed, stems up: bracket above") << "4t 4t 4t" << int(nsdUp) << 3 << int(ntsTupletAbove);
    QTest::newRow("unbeamed, stems down: bracket below") << "4t 4t 4t" << int(nsdDown) << 3 << int(ntsTupletBelow);
    QTest::newRow("beamed, stems up: number above") << "8t 8t 8t" << int(nsdUp) << 2 << int(ntsTupletAbove);
    QTest::newRow("beamed, stems down: number below") << "8t 8t 8t" << int(nsdDown) << 2 << int(ntsTupletBelow);
}

void TestVoices::tupletMarks()
{
    QFETCH(QString, events);
    QFETCH(int, voiceStem);
    TNotationVoice v;
    v.stemDirection = voiceStem;
    fill(v, events);
    TNotationEventDivisionList columns;
    layOut(v, columns, 8, {4, 4});
    const TNotationEvent* first = v.event(0);
    QTEST(first->tupletMark, "mark");
    QTEST(first->tupletText.style, "style");
    QCOMPARE(first->tupletText.text, QStringLiteral("3"));
    // Vertical positions grow downwards, so a mark above has a negative y and one below a positive
    // y.
    if (voiceStem == nsdUp)
        QVERIFY(first->tupletText.y < 0);
    else
        QVERIFY(first->tupletText.y > 0);
}

void TestVoices::unclosedTupletStillTicks()
{
    TNotationVoice v;
    fill(v, QStringLiteral("8t 8t 4"));
    QVERIFY(!v.tupletsComplete());
    // The group closes early: the next event starts where its notes end, not the full tuplet.
    QCOMPARE(offsets(v), QStringLiteral("0 800 1600"));
    // Two members end at 1600, and the quarter adds 2400, giving 4000. A complete triplet would
    // have put the quarter at 2400.
    QCOMPARE(v.length(), 4000);
    TNotationEventDivisionList columns;
    layOut(v, columns, 8, {4, 4});
    QCOMPARE(columns.count(), 3);
}

// Tuplet members of one value (actual in the time of normal), then a quarter: a full group ends
// on its span although its members' lengths are rounded down; one missing members ends where
// they end. The length agrees with the offsets.
void TestVoices::tupletGroupEnds_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("actual");
    QTest::addColumn<int>("normal");
    QTest::addColumn<int>("members");
    QTest::addColumn<QString>("offsets");
    QTest::addColumn<int>("length");
    // A sixteenth is 600 ticks, so each member lasts 600 * 4 / 7 = 342.86, cut to 342. Seven of
    // those reach only 2394, yet the quarter must start at 4 * 600 = 2400, or later events would
    // drift off the beat.
    QTest::newRow("seven sixteenths in the time of four") << 16 << 7 << 4 << 7
                                                          << "0 342 684 1026 1368 1710 2052 2400" << 4800;
    // The end is worked out from the whole run, not by adding cut lengths: 3 * 342.86 = 1028.57
    // gives 1028, whereas 3 * 342 would give 1026.
    QTest::newRow("three of seven") << 16 << 7 << 4 << 3 << "0 342 684 1028" << 3428;
    QTest::newRow("two of four thirty-seconds in the time of two") << 32 << 4 << 2 << 2 << "0 150 300" << 2700;
    QTest::newRow("one of three") << 8 << 3 << 2 << 1 << "0 800" << 3200;
}

void TestVoices::tupletGroupEnds()
{
    QFETCH(int, value);
    QFETCH(int, actual);
    QFETCH(int, normal);
    QFETCH(int, members);
    TNotationVoice v;
    for (int i = 0; i < members; ++i) {
        TNotationEvent* e = v.appendEvent(value);
        e->addNote(Gn, 4, false);
        e->tupletBase = value;
        e->tupletLeft = actual;
        e->tupletRight = normal;
    }
    v.appendEvent(4)->addNote(Cn, 5, false);
    v.normaliseTuplets();
    v.assignTicks();
    QTEST(offsets(v), "offsets");
    QTEST(v.length(), "length");
}

void TestVoices::restFills()
{
    TNotationVoice v;
    // The length is split greedily from the longest value: 2100 = 1200 + 600 + 300, an eighth, a
    // sixteenth and a thirty-second.
    v.fillWithRestsOfLength(2100, 4);
    QCOMPARE(v.count(), 3);
    QCOMPARE(v.event(0)->duration, 8);
    QCOMPARE(v.event(1)->duration, 16);
    QCOMPARE(v.event(2)->duration, 32);
    QVERIFY(v.event(2)->rest);
    // Filling replaces what the voice held, and a length of 200 yields no rest at all, so the
    // voice ends up empty.
    v.fillWithRestsOfLength(200, 4);
    QCOMPARE(v.count(), 0);

    // The pattern gives one rest per group: two halves, the second starting on beat 3 because
    // beats count from 1. A pattern that is not numeric falls back to one rest for the bar, here a
    // dotted half for three quarters.
    v.fillBarWithRests(4, QStringLiteral("2,2"), 4);
    QCOMPARE(v.count(), 2);
    QCOMPARE(v.event(1)->duration, 2);
    QCOMPARE(v.event(1)->beatNumber, 3);
    v.fillBarWithRests(3, QStringLiteral("x"), 4);
    QCOMPARE(v.count(), 1);
    QCOMPARE(v.event(0)->duration, 2);
    QCOMPARE(v.event(0)->dotCount, 1);
}

void TestVoices::playStringRoundTrip()
{
    TNotationVoice v;
    fill(v, QStringLiteral("4. 8 r4 8t 8t 8t"), Dn, 5);
    v.event(0)->addNote(Gn, 5, false);
    const QString text = v.playString();
    QVERIFY(!text.isEmpty());
    TNotationVoice back;
    // No assignTicks call follows, so the offsets compared below must already be in place when
    // setPlayString returns. Comparing the regenerated text as well catches details that the
    // counts and offsets would miss.
    back.setPlayString(text, nsdUp);
    QCOMPARE(back.count(), v.count());
    QCOMPARE(back.playString(), text);
    QCOMPARE(back.event(0)->noteCount(), 2);
    QVERIFY(back.event(2)->rest);
    QCOMPARE(offsets(back), offsets(v));
}

void TestVoices::copyRepointsBeams()
{
    TNotationVoice v;
    fill(v, QStringLiteral("8 8 4"));
    TNotationEventDivisionList columns;
    layOut(v, columns, 8, {4, 4});
    QScopedPointer<TNotationVoice> copy(v.clone(true, false, false));
    QCOMPARE(beamPattern(*copy, 0), QStringLiteral("[]."));
    // The partner must be the copy's own event. A pointer left on the source voice would tie the
    // clone to that voice's layout and lifetime.
    QCOMPARE(copy->event(0)->beams[1][0].partner, copy->event(1));
    // With the last argument true the clone carries no beams, although its source has them. The
    // caller owns each clone, hence the scoped pointers.
    QScopedPointer<TNotationVoice> bare(v.clone(true, false, true));
    QCOMPARE(beamPattern(*bare, 0), QStringLiteral("..."));
}

void TestVoices::paintsBeamsToPartners()
{
    TNotationVoice v;
    fill(v, QStringLiteral("8 8 8 8"));
    TNotationEventDivisionList columns;
    layOut(v, columns, 8, {4, 4});
    // Columns are placed by hand, 30 apart, so that the expected widths are known without
    // depending on spacing.
    for (int i = 0; i < columns.count(); ++i)
        columns.column(i)->x = i * 30;
    TRecordingCanvas canvas;
    v.paintBeams(&canvas, 0, 0);
    const auto lines = canvas.ofKind(QStringLiteral("line"));
    // Each link between neighbours is drawn once, so four events give three lines. The first
    // starts at the first stem and the last ends at the fourth, 3 * 30 = 90 further right.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.first().args[4], 5);
    QCOMPARE(lines.last().args[2] - lines.first().args[0], 90);
}

void TestVoices::columns()
{
    // A column without events still gets a width of 24 and reports 0 as its shortest length, so
    // both calls work before any voice is added.
    TNotationEventDivision empty;
    empty.calcBounds();
    QCOMPARE(empty.bounds.right - empty.bounds.left, 24);
    QCOMPARE(empty.shortestTicks(), 0);

    TNotationVoice v;
    fill(v, QStringLiteral("8 8 8t 8t 8t 4"));
    TNotationEventDivisionList list;
    layOut(v, list, 8, {4, 4});
    list.layoutAll(false);
    QCOMPARE(list.count(), 6);
    // The columns start at 0, 1200, 2400, 3200, 4000 and 4800. Columns 1 and 3 continue a beamed
    // group, while the final quarter stands alone.
    QVERIFY(!list.column(0)->joinedToPrevious());
    QVERIFY(list.column(1)->joinedToPrevious());
    QVERIFY(list.column(3)->joinedToPrevious());
    QVERIFY(!list.column(5)->joinedToPrevious());
    QCOMPARE(list.column(2)->shortestTicks(), 800);
    QCOMPARE(list.column(1)->previous, list.column(0));
    // The lookup wants an exact start: 2400 is the third column, but 100 falls inside the first
    // and gives -1.
    QCOMPARE(list.indexOfTick(2400), 2);
    QCOMPARE(list.indexOfTick(100), -1);
}

void TestVoices::secondsApartMoveRight()
{
    TNotationVoice up, down;
    up.stemDirection = nsdUp;
    down.stemDirection = nsdDown;
    fill(up, QStringLiteral("4"), Dn, 5);
    fill(down, QStringLiteral("4"), Cn, 5);
    TNotationEventDivisionList list;
    TNotationAccidentalState state;
    up.layoutVoice(list, 0, state, {1}, {4, 4}, 8, 1, 2400, false, false, true, true, false);
    down.layoutVoice(list, 0, state, {1}, {4, 4}, 8, 1, 2400, false, false, true, true, false);
    QCOMPARE(list.count(), 1);
    TNotationEvent* moving = down.event(0);
    // Read before layoutAll, which shifts the head; D and C are one step apart, so the two heads
    // would overlap in a shared column.
    const int headLeftBefore = moving->note(0)->head.bounds.left;
    list.layoutAll(false);
    const TNotationRect upHead = up.event(0)->note(0)->head.bounds;
    const TNotationRect downHead = moving->note(0)->head.bounds;
    // Stem-up sorts first; the other head moves until clear of every drawn part, then 2 more.
    QVERIFY(downHead.left > headLeftBefore);
    QVERIFY(!rectsIntersect(upHead, downHead));
    QVERIFY(downHead.left >= upHead.right);
}

void TestVoices::columnDots()
{
    // Dotted quarters: the middle line's B in one voice, the space above it (C) in the other.
    TNotationVoice up, down;
    up.stemDirection = nsdUp;
    down.stemDirection = nsdDown;
    fill(up, QStringLiteral("4."), Cn, 6);
    // Octave numbers change at C, so this B in octave 5 lies directly below the C in octave 6.
    fill(down, QStringLiteral("4."), 32, 5);
    TNotationEventDivisionList list;
    TNotationAccidentalState state;
    up.layoutVoice(list, 0, state, {1}, {4, 4}, 8, 1, 2400, false, false, true, true, false);
    down.layoutVoice(list, 0, state, {1}, {4, 4}, 8, 1, 2400, false, false, true, true, false);
    list.layoutAll(false);
    const TNotationEvent* spaceEvent = up.event(0);
    const TNotationEvent* lineEvent = down.event(0);
    const TNotationNote* space = spaceEvent->note(0);
    const TNotationNote* line = lineEvent->note(0);
    QVERIFY(space->isOnSpace() && !line->isOnSpace());
    QCOMPARE(space->dotY, space->linePosition);
    // A dot beside a head on a line would be hidden by the line, so it moves half a space. It goes
    // down here because the space above already holds the other voice's dot.
    QCOMPARE(line->dotY, line->linePosition + 5);
    QCOMPARE(space->dotCount, 1);
    QCOMPARE(line->dotCount, 1);
    // All dots of the column start at one x.
    QCOMPARE(spaceEvent->x + space->dotX, lineEvent->x + line->dotX);
}

void TestVoices::pushClear()
{
    TNotationVoice v;
    fill(v, QStringLiteral("4 4"));
    TNotationEventDivisionList list;
    layOut(v, list, 8, {4, 4});
    list.layoutAll(false);
    TNotationEventDivision* a = list.column(0);
    TNotationEventDivision* b = list.column(1);
    a->x = 0;
    // Far enough away: untouched.
    int x = 100;
    // The argument is both the proposed position and the result. The left neighbour is not passed
    // in, so the column has to know it already from the list.
    b->pushClear(x);
    QCOMPARE(x, 100);
    // Overlapping: pushed until 3 units lie between the drawn parts.
    x = 0;
    b->pushClear(x);
    // The result is stored first, because the gap is measured from absolute positions: the right
    // edge of the first stem to the left edge of the second head.
    b->x = x;
    const int gap = (b->x + b->event(0)->x + b->event(0)->note(0)->head.bounds.left)
        - (a->x + a->event(0)->x + a->event(0)->stem.bounds.right);
    QVERIFY2(gap >= 3, qPrintable(QString::number(gap)));
    int again = x;
    // Pushing from a position that is already clear must change nothing, otherwise repeated layout
    // would keep widening the music.
    b->pushClear(again);
    QCOMPARE(again, x);
}

// The moc include must stay, since the Q_OBJECT class is declared in a source file and its
// generated code is compiled in from here.
QTEST_MAIN(TestVoices)
#include "tst_voices.moc"
