/*
 * Checks one notation event at a time: its length in ticks, the geometry its layout produces, what
 * it paints, its ties, its conversion to play notes and back, and its comparison with another
 * event. The events are built by hand, without a score or voice, so a test sets whatever a
 * neighbour or voice would otherwise supply. Most tests fill in an event, lay it out, and then
 * read its fields or paint it on a recording canvas and inspect the calls. Bounds are read only
 * after the layout steps have run, and the music font has to be initialised before any of them.
 */
#include "notation/compare.h"
#include "notation/musicfont.h"
#include "notation/symbols/event.h"
#include "recordingcanvas.h"
#include "theory/playnote.h"

#include <QtTest>

namespace {

// Pitch names run in steps of five per letter, with the natural in the middle: C is 2, D is 7, and
// one more makes a sharp, so D sharp is 8. The tests below use 35, just past the last letter's
// five, as a note without a pitch.
constexpr int Cn = 2, Dn = 7, En = 12, Gn = 22, Bn = 32;

// An event laid out the way a voice lays it out.
struct TLaidEvent {
    // Open to the tests, which change a note or a tie and then call lay() again.
    TNotationEvent e;
    // The stem request and all notes are in place before lay() runs, because the stem direction,
    // the head positions and the ledger lines all come out of the layout. Notes start untied; a
    // test that needs a tie sets it afterwards.
    TLaidEvent(int duration, const QVector<QPair<int, int>>& notes, int stem = nsdEither, bool rest = false)
    {
        e.duration = duration;
        e.rest = rest;
        e.requestedStemDirection = stem;
        for (const auto& n : notes)
            e.addNote(n.first, n.second, false);
        lay();
    }
    // The order matters: prepareLayout comes first, layout places the parts, and calcBounds then
    // encloses what layout has placed. It may be run repeatedly on the same event.
    void lay()
    {
        e.prepareLayout(false, true, true, false);
        e.layout();
        e.calcBounds();
    }
};

// Picks the recorded symbol calls for one glyph slot, in the order they were painted. In a symbol
// call args[0] and args[1] are the position and args[2] is the slot.
QVector<TCanvasCall> symbolsOf(const TRecordingCanvas& c, int slot)
{
    QVector<TCanvasCall> out;
    for (const TCanvasCall& call : c.ofKind(QStringLiteral("symbol")))
        if (call.args[2] == slot)
            out << call;
    return out;
}

} // namespace

using TNoteRun = QVector<QPair<int, int>>;

// Qt Test runs the private slots as tests and pairs each one with the slot of the same name ending
// in _data, running it once per row. Apart from the music font the tests share nothing, since each
// builds its own events.
class TestEvents : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test; later tests measure glyph rectangles of this font.
    void initTestCase() { initialiseMusicFont(); }
    void ticks_data();
    void ticks();
    void tupletTexts_data();
    void tupletTexts();
    void secondDisplacement();
    void ledgerLines_data();
    void ledgerLines();
    void thirtySecondFlags_data();
    void thirtySecondFlags();
    void beamedRestClearsBeam();
    void flagShiftWithScale_data();
    void flagShiftWithScale();
    void overrideColour();
    void ties();
    void playNotes();
    void emptyEvents();
    void compareWith_data();
    void compareWith();
    void compareHighlights();
    void layoutSingle();
    void secondsKeepSignsLeftOfBothHeads_data();
    void secondsKeepSignsLeftOfBothHeads();
};

// A quarter lasts 2400 ticks, so with one dot it lasts 2400 + 1200 = 3600. A triplet eighth is
// 1200 * 2 / 3 = 800 and a 5:4 sixteenth 600 * 4 / 5 = 480. With a tuplet number of 0 or below the
// ratio is ignored and the plain 1200 remains.
void TestEvents::ticks_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("dots");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("ticks");
    QTest::newRow("dotted quarter") << 4 << 1 << 0 << 0 << 3600;
    QTest::newRow("triplet eighth") << 8 << 0 << 3 << 2 << 800;
    QTest::newRow("5:4 sixteenth") << 16 << 0 << 5 << 4 << 480;
    QTest::newRow("tuplet number 0 is no tuplet") << 8 << 0 << 0 << 2 << 1200;
    QTest::newRow("negative tuplet number") << 8 << 0 << -3 << 2 << 1200;
}

void TestEvents::ticks()
{
    QFETCH(int, value);
    QFETCH(int, dots);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, ticks);
    TNotationEvent e;
    e.duration = value;
    e.dotCount = dots;
    e.setTuplet(left, right);
    QCOMPARE(e.hasTuplet(), left > 0 && right > 0);
    QCOMPARE(e.durationTicks(true), ticks);
    e.offset = 1200;
    // An event covers a half-open span: the start tick belongs to it, the end tick already to
    // whatever follows. For the dotted quarter at 1200 the end is 4800, and contains(4800) is
    // false.
    QCOMPARE(e.endTick(), 1200 + ticks);
    QVERIFY(e.contains(1200));
    QVERIFY(!e.contains(1200 + ticks));

    // Numbers read from a document bypass setTuplet.
    e.tupletBase = value;
    e.tupletLeft = left;
    e.tupletRight = right;
    // The same results must hold when the fields are written directly, so hasTuplet and
    // durationTicks have to reject a number such as -3 themselves and cannot rely on setTuplet
    // having done it.
    QCOMPARE(e.hasTuplet(), left > 0 && right > 0);
    QCOMPARE(e.durationTicks(true), ticks);
}

// The common ratios 3:2 and 2:3 print just their first number, while 5:4 prints both.
void TestEvents::tupletTexts_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("text");
    QTest::newRow("triplet") << 3 << 2 << "3";
    QTest::newRow("duplet") << 2 << 3 << "2";
    QTest::newRow("quintuplet") << 5 << 4 << "5:4";
}

void TestEvents::tupletTexts()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QString, text);
    TNotationEvent e;
    e.duration = 8;
    e.addNote(Gn, 5, false);
    e.setTuplet(left, right);
    e.prepareLayout(false, true, true, false);
    e.layout();
    QCOMPARE(e.tupletText.text, text);
    // With no neighbours to share a bracket or beam, the event carries the number at its own stem,
    // which is mark 1.
    QCOMPARE(e.tupletMark, 1);
    QCOMPARE(e.tupletText.style, int(ntsTupletStem));
    e.calcBounds();
    // calcBounds has to run after layout, since the tuplet text is placed there and the bounds
    // must reach it.
    QVERIFY(rectsIntersect(e.bounds, e.tupletText.bounds));
    TRecordingCanvas canvas;
    e.paint(&canvas, 0, 0);
    QCOMPARE(canvas.ofKind(QStringLiteral("styledText")).size(), 1);
}

// Two heads a second apart do not fit in one column, so one crosses to the other side of the stem:
// the upper one moves right when the stem is up, the lower one left when it is down. The shift is
// the head width less one unit, so with a width of w it is w - 1 or 1 - w.
void TestEvents::secondDisplacement()
{
    const int w = glyphRectWidth(glyphRect(24));
    TLaidEvent up(4, {{Cn, 5}, {Dn, 5}}, nsdUp);
    // The tie is set after the first layout, so a second one is needed: it is layout that turns
    // the state 1 of a displaced note into 3.
    up.e.note(1)->tied = 1;
    up.lay();
    QCOMPARE(up.e.stemDirection, int(nsdUp));
    QCOMPARE(up.e.note(0)->head.x, 0);
    QCOMPARE(up.e.note(1)->head.x, w - 1);
    QCOMPARE(up.e.note(1)->tied, 3);
    QVERIFY(up.e.note(1)->head.bounds.left >= up.e.stem.x);
    TNotationEvent next;
    next.duration = 4;
    next.addNote(Dn, 5, false);
    // The next event has the same D, so a partner exists; it is state 3 alone that keeps the tie
    // from connecting and leaves no curve to paint.
    up.e.connectTies(&next, 0);
    QVERIFY(!up.e.hasTies);
    TRecordingCanvas canvas;
    up.e.paint(&canvas, 0, 0);
    QVERIFY(canvas.ofKind(QStringLiteral("curve")).isEmpty());

    TLaidEvent down(4, {{Cn, 5}, {Dn, 5}}, nsdDown);
    QCOMPARE(down.e.stemDirection, int(nsdDown));
    QCOMPARE(down.e.note(1)->head.x, 0);
    QCOMPARE(down.e.note(0)->head.x, 1 - w);

    // A third is no second: both heads stay in the column.
    TLaidEvent third(4, {{Cn, 5}, {En, 5}}, nsdUp);
    QCOMPARE(third.e.note(1)->head.x, 0);
}

// Heights count from the middle line, negative upward, with 10 between lines and 5 per step, so
// the outer staff lines are at -20 and 20. The B at -35 needs only the line at -30, because -40
// would lie beyond it, while the C at -40 sits on a second line of its own.
void TestEvents::ledgerLines_data()
{
    QTest::addColumn<TNoteRun>("notes");
    QTest::addColumn<QVector<int>>("above");
    QTest::addColumn<QVector<int>>("below");
    QTest::newRow("B above the staff, -35") << TNoteRun{{Bn, 6}} << QVector<int>{-30} << QVector<int>{};
    QTest::newRow("C two lines up, -40") << TNoteRun{{Cn, 7}} << QVector<int>{-30, -40} << QVector<int>{};
    QTest::newRow("middle C, 30") << TNoteRun{{Cn, 5}} << QVector<int>{} << QVector<int>{30};
    QTest::newRow("in the staff") << TNoteRun{{Gn, 5}} << QVector<int>{} << QVector<int>{};
}

void TestEvents::ledgerLines()
{
    QFETCH(TNoteRun, notes);
    QFETCH(QVector<int>, above);
    QFETCH(QVector<int>, below);
    TLaidEvent laid(4, notes);
    QVector<int> a, b;
    for (const TNotationHLine* l : laid.e.ledgerAbove)
        a << l->y;
    for (const TNotationHLine* l : laid.e.ledgerBelow)
        b << l->y;
    QCOMPARE(a, above);
    QCOMPARE(b, below);
    // Ledger lines stick out 2 units on either side of the head, wherever the head stands.
    for (const TNotationHLine* l : laid.e.ledgerAbove + laid.e.ledgerBelow) {
        QCOMPARE(l->x1, laid.e.note(0)->head.bounds.left - 2);
        QCOMPARE(l->x2, laid.e.note(0)->head.bounds.right + 2);
    }
    TRecordingCanvas canvas;
    laid.e.paint(&canvas, 0, 0);
    QVERIFY(canvas.ofKind(QStringLiteral("line")).size() == 1); // only the stem
    TRecordingCanvas ledgers;
    // Ledger lines have their own paint call, so painting an event alone leaves them out.
    laid.e.paintLedgerLines(&ledgers, 0, 0);
    QCOMPARE(ledgers.ofKind(QStringLiteral("line")).size(), above.size() + below.size());
}

void TestEvents::thirtySecondFlags_data()
{
    QTest::addColumn<int>("stem");
    QTest::addColumn<int>("lengthening");
    QTest::addColumn<int>("flagSlot");
    QTest::newRow("stem up") << int(nsdUp) << 9 << 26;
    QTest::newRow("stem down") << int(nsdDown) << 7 << 29;
}

// A thirty-second is drawn as one flag glyph painted twice, 7 units apart, with the second copy
// nearer the head: lower for a stem up, higher for a stem down. The stem has to be longer to carry
// both.
void TestEvents::thirtySecondFlags()
{
    QFETCH(int, stem);
    QFETCH(int, lengthening);
    QFETCH(int, flagSlot);
    TLaidEvent laid(32, {{Bn, 5}}, stem);
    QVERIFY(laid.e.flagged);
    QCOMPARE(laid.e.flagOffset, lengthening);
    TRecordingCanvas canvas;
    laid.e.paint(&canvas, 0, 0);
    const auto lines = canvas.ofKind(QStringLiteral("line"));
    QCOMPARE(lines.size(), 1);
    const int drawnLength = lines[0].args[3] - lines[0].args[1];
    // The lengthening is added only when painting; stem.y1 and stem.y2 keep the unlengthened stem,
    // so code that reads them must add flagOffset itself.
    QCOMPARE(drawnLength, laid.e.stem.y2 - laid.e.stem.y1 + lengthening);
    const auto flags = symbolsOf(canvas, flagSlot);
    QCOMPARE(flags.size(), 2);
    QCOMPARE(flags[0].args[0], flags[1].args[0]);
    QCOMPARE(flags[1].args[1] - flags[0].args[1], stem == nsdUp ? 7 : -7);
    // The bounds hold the doubled flag.
    QVERIFY(laid.e.flagGlyph.bounds.height() >= glyphRectHeight(glyphRect(flagSlot)) + 7);

    // A beamed side draws no flag.
    laid.e.setBeam(1, 0, TNotationBeam::Full, TNotationBeam::Normal, nullptr);
    QVERIFY(!laid.e.flagged);
}

// A rest under a beam moves down from its usual place until it is clear of the beam. The move is
// made in whole staff spaces and goes no further than needed.
void TestEvents::beamedRestClearsBeam()
{
    TNotationEvent rest;
    rest.rest = true;
    rest.duration = 8;
    rest.requestedStemDirection = nsdUp;
    rest.prepareLayout(false, true, true, false);
    rest.setBeam(0, 0, TNotationBeam::Full, TNotationBeam::Normal, nullptr);
    rest.stemEndY = 0; // the beam of the group, measured by the voice
    rest.layout();
    // beamPoint includes the event's own y, which is taken off here so that the value compares
    // with the glyph bounds, measured from the event's origin.
    const int beamY = rest.beamPoint(0).y - rest.y;
    QVERIFY(rest.restGlyph.bounds.top > beamY);
    // One space of 10 higher, the rest would touch or cross the beam, so this is the smallest move
    // that clears it.
    QVERIFY(rest.restGlyph.bounds.top - 10 <= beamY);
    // Measured from the unbeamed position of -10, the shift is a multiple of 10, which keeps the
    // rest in the same relation to the staff lines.
    QCOMPARE((rest.restGlyph.y - -10) % 10, 0);
    QVERIFY(rest.restGlyph.y > -10);
    QCOMPARE(rest.stemEndX, rest.restGlyph.x);

    TNotationEvent free;
    free.rest = true;
    free.duration = 8;
    free.requestedStemDirection = nsdUp;
    free.prepareLayout(false, true, true, false);
    // Without a beam the same rest stays at -10, the starting point for the shift checked above.
    free.layout();
    QCOMPARE(free.restGlyph.y, -10);
}

// An upward flag is nudged by one unit against the canvas scale: left at 1.5, right at 0.7, not at
// all at 1.0. A downward flag stays put even at 1.5.
void TestEvents::flagShiftWithScale_data()
{
    QTest::addColumn<int>("stem");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("shift");
    QTest::newRow("up, 1.5") << int(nsdUp) << 1.5 << -1;
    QTest::newRow("up, 0.7") << int(nsdUp) << 0.7 << 1;
    QTest::newRow("up, 1.0") << int(nsdUp) << 1.0 << 0;
    QTest::newRow("down, 1.5") << int(nsdDown) << 1.5 << 0;
}

void TestEvents::flagShiftWithScale()
{
    QFETCH(int, stem);
    QFETCH(double, scale);
    QFETCH(int, shift);
    TLaidEvent laid(8, {{Gn, 5}}, stem);
    TRecordingCanvas canvas;
    canvas.vScale = scale;
    laid.e.paint(&canvas, 0, 0);
    const int slot = stem == nsdUp ? 25 : 28;
    const auto flags = symbolsOf(canvas, slot);
    QCOMPARE(flags.size(), 1);
    // The nudge exists only in the painted position; flagGlyph.x is the same at every scale.
    QCOMPARE(flags[0].args[0], laid.e.flagGlyph.x + shift);
}

// Three sources of colour are ranked here. The event's colour reaches the head but not the stem or
// tie, overrideColour replaces the colour of all of them, and a beam also looks at the override of
// the partner it leads to.
void TestEvents::overrideColour()
{
    TLaidEvent a(8, {{Gn, 5}});
    TNotationEvent b;
    b.duration = 8;
    b.addNote(Gn, 5, false);
    b.prepareLayout(false, true, true, false);
    b.layout();
    b.x = 40;
    a.e.note(0)->tied = 1;
    // Handing over b as the partner is what later lets beamColour find b's override; the prompt
    // style gives the dark grey seen while neither event has one.
    a.e.setBeam(1, 0, TNotationBeam::Full, TNotationBeam::Prompt, &b);
    a.e.connectTies(&b, 0);
    QVERIFY(a.e.hasTies);
    QVERIFY(b.receivesTies);

    a.e.colour = Qt::red; // selection colour
    TRecordingCanvas plain;
    a.e.paint(&plain, 0, 0);
    QCOMPARE(plain.ofKind(QStringLiteral("line"))[0].colour, QColor(Qt::black));
    QCOMPARE(plain.ofKind(QStringLiteral("curve"))[0].colour, QColor(Qt::black));
    QCOMPARE(symbolsOf(plain, 24)[0].colour, QColor(Qt::red));
    QCOMPARE(a.e.beamColour(1, 0), QColor(Qt::darkGray));

    a.e.overrideColour = Qt::gray;
    TRecordingCanvas grey;
    a.e.paint(&grey, 0, 0);
    QCOMPARE(grey.ofKind(QStringLiteral("line"))[0].colour, QColor(Qt::gray));
    QCOMPARE(grey.ofKind(QStringLiteral("curve"))[0].colour, QColor(Qt::gray));
    QCOMPARE(symbolsOf(grey, 24)[0].colour, QColor(Qt::gray));
    QCOMPARE(a.e.beamColour(1, 0), QColor(Qt::gray));

    // A partner's override colours the beam when the event has none.
    a.e.overrideColour = QColor();
    // a's override has just been reset to an invalid QColor, which counts as none, so the beam
    // falls through to b's blue.
    b.overrideColour = Qt::blue;
    QCOMPARE(a.e.beamColour(1, 0), QColor(Qt::blue));
}

void TestEvents::ties()
{
    TLaidEvent a(4, {{Gn, 5}, {Bn, 5}});
    a.e.note(0)->tied = 1;
    TNotationEvent b;
    b.duration = 4;
    b.addNote(Gn, 5, false);
    b.prepareLayout(false, true, true, false);
    b.layout();
    // The tie is painted from a's origin, so b's position enters the curve's end: 50 plus the left
    // edge of b's head.
    b.x = 50;
    a.e.connectTies(&b, 0);
    // Connecting writes to both events: a learns its target and partner note, and b's note is
    // marked as receiving a tie. Only the G is tied, so the B of the chord adds no curve.
    QCOMPARE(a.e.tieTarget, &b);
    QCOMPARE(a.e.note(0)->tiePartner, b.note(0));
    QVERIFY(b.note(0)->tieArrives);
    a.e.calcBounds();
    TRecordingCanvas canvas;
    a.e.paint(&canvas, 0, 0);
    const auto curves = canvas.ofKind(QStringLiteral("curve"));
    QCOMPARE(curves.size(), 1);
    QCOMPARE(curves[0].args[2], 50 + b.note(0)->head.bounds.left);
    QCOMPARE(curves[0].args[4], 0); // stem up: the tie bends below
    // The tie arc is part of the bounds, 8 below the head.
    QCOMPARE(a.e.bounds.bottom, qMax(a.e.note(0)->head.bounds.bottom + 8, a.e.bounds.bottom));

    // A tie into the next system ends at the given distance.
    a.e.note(0)->tied = 1;
    // A distance other than 0 puts the tie in state 2 and is kept as tieEndX, so the arc ends
    // there instead of at the head of b. The state was set back to 1 beforehand to start from a
    // fresh tie.
    a.e.connectTies(&b, 120);
    QCOMPARE(a.e.note(0)->tied, 2);
    QCOMPARE(a.e.tieEndX, 120);

    // Without a next event a tie stays open; without a pitch it is dropped.
    TNotationEvent last;
    last.duration = 4;
    last.addNote(35, 5, true);
    last.addNote(Gn, 5, true);
    last.connectTies(nullptr, 0);
    // The note without a pitch loses its tie while the G keeps its own, so the event still has
    // ties even with no next event to join.
    QVERIFY(last.hasTies);
    QCOMPARE(last.note(0)->tied, 0);
}

// A chord becomes a run of play notes in which only the last one has a duration; a 0 means that
// more notes of the same chord follow. For C E G as an eighth the durations are 0, 0, 8, and the
// dot and the tuplet are read from that last entry.
void TestEvents::playNotes()
{
    TNotationEvent e;
    e.duration = 8;
    e.dotCount = 1;
    e.addNote(Cn, 5, false);
    e.addNote(En, 5, true);
    e.addNote(Gn, 5, false);
    e.setTuplet(3, 2);
    TMidiPlayNoteList list;
    e.appendPlayNotes(list);
    QCOMPARE(list.size(), 3);
    QCOMPARE(list[0].duration, 0);
    QCOMPARE(list[1].duration, 0);
    QCOMPARE(list[2].duration, 8);
    QCOMPARE(list[0].noteNum, 60);
    QVERIFY(list[1].tied);
    QCOMPARE(list[2].dotted, 1);
    QCOMPARE(list[2].tupletLeft, 3);

    TNotationEvent back;
    // The two numbers are the first and last index, both included, so 0 to 2 brings back all three
    // notes. The stem direction is passed in separately and ends up as the requested one.
    back.fromPlayNotes(list, 0, 2, nsdDown);
    QCOMPARE(back.noteCount(), 3);
    QCOMPARE(back.duration, 8);
    QCOMPARE(back.dotCount, 1);
    QCOMPARE(back.tupletLeft, 3);
    QCOMPARE(back.tupletRight, 2);
    QCOMPARE(back.note(1)->name, int(En));
    QCOMPARE(back.note(1)->tied, 1);
    QCOMPARE(back.requestedStemDirection, int(nsdDown));

    TNotationEvent rest;
    rest.rest = true;
    rest.duration = 2;
    TMidiPlayNoteList restList;
    rest.appendPlayNotes(restList);
    // A rest still takes one entry so that its time is kept, with note number 0.
    QCOMPARE(restList.size(), 1);
    QVERIFY(restList[0].rest);
    QCOMPARE(restList[0].noteNum, 0);
    QCOMPARE(rest.firstNoteMidi(), 0);
}

void TestEvents::emptyEvents()
{
    // A value of 0 or a note without pitch lays out and paints nothing.
    TLaidEvent none(0, {{Gn, 5}});
    TRecordingCanvas canvas;
    none.e.paint(&canvas, 0, 0);
    none.e.paintLedgerLines(&canvas, 0, 0);
    // The canvas is shared with the note without a pitch below, so it must still be empty after
    // both.
    QVERIFY(canvas.calls.isEmpty());
    TLaidEvent noPitch(4, {{35, 5}});
    QCOMPARE(noPitch.e.stemLength, 0);
    noPitch.e.paint(&canvas, 0, 0);
    QVERIFY(canvas.calls.isEmpty());
    QCOMPARE(noPitch.e.bounds, TNotationRect());
    // A whole-bar-length rest has no glyph from the font: it is a filled block hanging from a line
    // at -10, hence one fill and a line at that height.
    TLaidEvent wholeRest(1, {}, nsdEither, true);
    QCOMPARE(wholeRest.e.restGlyph.bounds, (TNotationRect{-5, -10, 6, -4}));
    TRecordingCanvas restCanvas;
    wholeRest.e.paint(&restCanvas, 0, 0);
    QCOMPARE(restCanvas.ofKind(QStringLiteral("fill")).size(), 1);
    QCOMPARE(restCanvas.ofKind(QStringLiteral("line"))[0].args[1], -10);
}

// An event can be wrong without a wrong note being counted: when a note is missing, the one that
// was given is right, so wrongNotes stays 0. With options 0 the chord is judged as a whole, and a
// wrong value counts as a rhythm error even then.
void TestEvents::compareWith_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<TNoteRun>("answer");
    QTest::addColumn<int>("answerValue");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("wrongNotes");
    QTest::addColumn<int>("wrongRhythms");
    const int notes = TNotationCompare::CompareNotes;
    // Expected: a quarter chord C E in octave 5.
    QTest::newRow("same chord") << 0 << TNoteRun{{Cn, 5}, {En, 5}} << 4 << true << 0 << 0;
    QTest::newRow("same chord, note by note") << notes << TNoteRun{{Cn, 5}, {En, 5}} << 4 << true << 0 << 0;
    QTest::newRow("one wrong note") << notes << TNoteRun{{Cn, 5}, {Gn, 5}} << 4 << false << 1 << 0;
    QTest::newRow("a note missing") << notes << TNoteRun{{Cn, 5}} << 4 << false << 0 << 0;
    QTest::newRow("wrong octave, ignored") << (notes | TNotationCompare::IgnoreOctave)
                                           << TNoteRun{{Cn, 4}, {En, 5}} << 4 << true << 0 << 0;
    QTest::newRow("wrong rhythm") << 0 << TNoteRun{{Cn, 5}, {En, 5}} << 8 << false << 0 << 1;
}

void TestEvents::compareWith()
{
    QFETCH(int, options);
    QFETCH(TNoteRun, answer);
    QFETCH(int, answerValue);
    QFETCH(bool, right);
    QFETCH(int, wrongNotes);
    QFETCH(int, wrongRhythms);
    TNotationEvent expected;
    expected.duration = 4;
    expected.addNote(Cn, 5, false);
    expected.addNote(En, 5, false);
    TNotationEvent given;
    given.duration = answerValue;
    for (const auto& n : answer)
        given.addNote(n.first, n.second, false);
    TNotationCompare compare;
    compare.options = options;
    // compareWith does more than return a verdict: it adds to the counters in compare and colours
    // the given event red when it is wrong, leaving the expected one alone.
    QCOMPARE(given.compareWith(expected, compare), right);
    QCOMPARE(compare.wrongNotes, wrongNotes);
    QCOMPARE(compare.wrongRhythms, wrongRhythms);
    QCOMPARE(compare.wrongEvents, right ? 0 : 1);
    QCOMPARE(given.colour, right ? QColor(Qt::black) : QColor(Qt::red));
    if (options & TNotationCompare::CompareNotes)
        QCOMPARE(compare.expectedNotes, answer.size());
}

// Compares what is selected in two events. A selection in theirs that mine lacks counts as
// missing, and one that only mine has counts as extra.
void TestEvents::compareHighlights()
{
    TNotationEvent mine;
    TNotationEvent theirs;
    mine.addNote(Cn, 5, false);
    theirs.addNote(Cn, 5, false);
    theirs.selected = true;
    THighlightCompare record;
    QVERIFY(!mine.compareHighlights(theirs, record, true));
    QCOMPARE(record.highlighted, 1);
    QCOMPARE(record.missing, 1);
    QCOMPARE(record.extra, 0);
    mine.selected = true;
    QVERIFY(mine.compareHighlights(theirs, record, false));

    THighlightCompare byNote;
    byNote.byNote = true;
    theirs.addNote(En, 5, false);
    // Note by note, the chords must first match in size: one note against two is a mismatch. Once
    // both have two, the selected E in mine, unselected in theirs, is counted as extra.
    QVERIFY(!mine.compareHighlights(theirs, byNote, true));
    QCOMPARE(byNote.mismatches, 1);
    mine.addNote(En, 5, false);
    mine.note(1)->selected = true;
    QVERIFY(!mine.compareHighlights(theirs, byNote, true));
    QCOMPARE(byNote.extra, 1);
}

void TestEvents::layoutSingle()
{
    // A palette preview places its own accidental left of the head.
    TNotationEvent e;
    e.duration = 4;
    e.addNote(18, 5, false); // F sharp
    TNotationAccidentalState state;
    // layoutSingle reads and updates this state, so it has to be reset before each use.
    resetAccidentalState(state, 2, 0);
    e.layoutSingle(state);
    const TNotationNote* n = e.note(0);
    QCOMPARE(n->accidental, int(natSharp));
    QCOMPARE(n->accidentalGlyph.glyph, quint32(natSharp));
    QVERIFY(n->accidentalGlyph.bounds.right <= n->head.bounds.left + 1);
    QVERIFY(e.bounds.left <= n->accidentalGlyph.bounds.left);
    // The sharp is remembered for later notes under octave 5 and letter 3, counting C as 0. The
    // stored 3 agrees with the pitch name: 18 is 3 * 5 + 3, and a natural would leave 2.
    QCOMPARE(state.at(5, 3), 3);
    QVERIFY(e.dotsStartX() > n->head.bounds.right);
}

// The rows put a sign on the displaced head, on the one in the column, or on both. Gn + 6 is A
// sharp: five to the next letter and one for the sharp.
void TestEvents::secondsKeepSignsLeftOfBothHeads_data()
{
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("stem");
    QTest::newRow("C D sharp, stem up") << Cn << Dn + 1 << int(nsdUp);
    QTest::newRow("C D sharp, stem down") << Cn << Dn + 1 << int(nsdDown);
    QTest::newRow("C sharp D sharp, stem up") << Cn + 1 << Dn + 1 << int(nsdUp);
    QTest::newRow("G A sharp, stem down") << Gn << Gn + 6 << int(nsdDown);
}

// With the heads side by side, no sign stands between them.
void TestEvents::secondsKeepSignsLeftOfBothHeads()
{
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(int, stem);
    TNotationEvent e;
    e.duration = 4;
    e.requestedStemDirection = stem;
    e.addNote(lower, 4, false);
    e.addNote(upper, 4, false);
    TNotationAccidentalState state;
    resetAccidentalState(state, 2, 0);
    e.layoutSingle(state);
    // The limit is the left edge of whichever head stands further left. With the stem up the D is
    // pushed right, and a sign placed against its own head would land on the C.
    const int headsLeft = qMin(e.note(0)->head.bounds.left, e.note(1)->head.bounds.left);
    QVERIFY(e.note(0)->head.bounds.left != e.note(1)->head.bounds.left); // side by side
    int signs = 0;
    for (int i = 0; i < 2; ++i) {
        const TNotationNote* n = e.note(i);
        // A natural shows no sign here and has glyph 0, so its bounds say nothing.
        if (n->accidentalGlyph.glyph == 0)
            continue;
        ++signs;
        QVERIFY2(n->accidentalGlyph.bounds.right <= headsLeft + 1,
                 qPrintable(QStringLiteral("note %1: sign ends at %2, heads start at %3")
                                .arg(i).arg(n->accidentalGlyph.bounds.right).arg(headsLeft)));
    }
    // Without this the loop would also pass if no sign had been laid out at all.
    QVERIFY(signs > 0);
}

// The class with Q_OBJECT is defined in this source file, so the code moc generates for it has to
// be included after it.
QTEST_MAIN(TestEvents)
#include "tst_events.moc"
