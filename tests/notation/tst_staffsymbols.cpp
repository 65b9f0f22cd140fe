/*
 * Checks the bounds and the drawing of clefs, bar lines, braces, key signatures and time
 * signatures. Each test sets a symbol's fields, has it work out its bounds, then paints it on a
 * recording canvas and compares the recorded calls: kind, arguments, text and colour. A key
 * signature needs one step more, layoutKey() between setKey() and calcBounds(). Bar lines and
 * braces ask the staves around them for positions, which two small fakes supply. Vertical
 * positions count from the middle staff line, with negative values above it.
 */
#include "notation/musicfont.h"
#include "notation/symbols/clef.h"
#include "notation/symbols/keysig.h"
#include "recordingcanvas.h"
#include "timesigfixture.h"

#include <QtTest>

namespace {

// A staff whose middle line lies at top. The lines reach from 20 above to 20 below, and the bottom
// is one past the last line, so a staff at 100 covers 80 to 121.
struct TFakeStaff : INotationBarLineStaff {
    TFakeStaff(int group, int top, QColor colour = Qt::black) : group(group), top(top), colour(colour) {}
    int partGroup() const override { return group; }
    QColor barLineColour() const override { return colour; }
    int staffTop() const override { return top - 20; }
    int staffBottom() const override { return top + 21; }
    int group;
    int top;
    QColor colour;
};

// Staves 100 apart, with the same extent as TFakeStaff: staff 1 covers 80 to 121. The braces
// vector sets the number of staves and needs one entry for each of them, since braceToNext()
// indexes it directly.
struct TFakeSystem : INotationBraceSystem {
    QVector<bool> braces;
    bool bars = true;
    bool hasBars() const override { return bars; }
    int staffCount() const override { return braces.size(); }
    bool braceToNext(int staff) const override { return braces.at(staff); }
    int staffTop(int staff) const override { return staff * 100 - 20; }
    int staffBottom(int staff) const override { return staff * 100 + 21; }
};

// Collects the line positions in the order in which the accidentals are stored, which the expected
// lists follow.
QVector<int> positions(TNotationKeySig& key)
{
    QVector<int> out;
    for (int i = 0; i < key.count(); ++i)
        out << key.accidentalAt(i)->linePosition;
    return out;
}

} // namespace

class TestStaffSymbols : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void noneClef();
    void clefGlyphs_data();
    void clefGlyphs();
    void clefOctaves_data();
    void clefOctaves();
    void flatBarLine();
    void barLineWidths_data();
    void barLineWidths();
    void barLineGroups();
    void braces();
    void standardKeys_data();
    void standardKeys();
    void keyBounds();
    void freeKey();
    void timeSigDigits();
    void timeSigSigns();
};

void TestStaffSymbols::initTestCase()
{
    initialiseMusicFont();
    addTestTimeSigs();
}

void TestStaffSymbols::noneClef()
{
    TNotationClef clef;
    clef.clefType = NotationClef::None;
    // A shift is set on purpose: without a clef there must be no octave number either.
    clef.octaveShift = 1;
    clef.calcBounds();
    QCOMPARE(clef.bounds, TNotationRect());
    QVERIFY(clef.octaveText.text.isEmpty());
    clef.backgroundColour = Qt::yellow;
    // calcBounds() has just left the bounds empty, so they are set by hand to give the background
    // an area to fill. That fill is then the sole call, with no glyph after it.
    clef.bounds = TNotationRect{0, 0, 5, 5};
    TRecordingCanvas canvas;
    clef.paint(&canvas, 0, 0);
    QCOMPARE(canvas.calls.size(), 1);
    QCOMPARE(canvas.calls[0].op, QStringLiteral("fill"));

    TNotationClef unknown;
    // A type outside the known clefs is drawn as nothing and raises no error.
    unknown.clefType = 12;
    unknown.calcBounds();
    TRecordingCanvas other;
    unknown.paint(&other, 0, 0);
    QVERIFY(other.calls.isEmpty());
}

void TestStaffSymbols::clefGlyphs_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("y");
    // The y column moves the glyph to its line. Alto and tenor share glyph 8 and differ by 10, one
    // staff line, with the tenor higher.
    QTest::newRow("treble") << 0 << 6 << 11;
    QTest::newRow("bass") << 1 << 7 << -10;
    QTest::newRow("alto") << 2 << 8 << 0;
    QTest::newRow("tenor") << 3 << 8 << -10;
    QTest::newRow("percussion") << 5 << 9 << 10;
}

void TestStaffSymbols::clefGlyphs()
{
    QFETCH(int, type);
    QFETCH(int, slot);
    QFETCH(int, y);
    TNotationClef clef;
    clef.clefType = type;
    clef.x = 7;
    clef.calcBounds();
    // Bounds are relative to the symbol, so x = 7 does not show in them. Painting adds it: 100 + 7
    // gives 107, and for the treble clef y is 50 + 11 = 61.
    QCOMPARE(clef.bounds, rectTranslated(glyphRect(slot), 0, y));
    TRecordingCanvas canvas;
    clef.colour = Qt::darkGreen;
    clef.paint(&canvas, 100, 50);
    QCOMPARE(canvas.calls.size(), 1);
    QCOMPARE(canvas.calls[0].args, (QVector<int>{107, 50 + y, slot}));
    QCOMPARE(canvas.calls[0].colour, QColor(Qt::darkGreen));
}

void TestStaffSymbols::clefOctaves_data()
{
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    // One octave is written 8 and two octaves 15. The sign of the shift chooses the style and the
    // side, not the text.
    QTest::newRow("one up") << 1 << "8" << int(ntsClefOctaveTop);
    QTest::newRow("two up") << 2 << "15" << int(ntsClefOctaveTop);
    QTest::newRow("one down") << -1 << "8" << int(ntsClefOctaveBottom);
    QTest::newRow("two down") << -2 << "15" << int(ntsClefOctaveBottom);
}

void TestStaffSymbols::clefOctaves()
{
    QFETCH(int, shift);
    QFETCH(QString, text);
    QFETCH(int, style);
    TNotationClef clef;
    clef.calcBounds();
    // The bounds of the bare glyph are kept before the shift is set, as the number is placed from
    // them and must widen them.
    const TNotationRect glyph = clef.bounds;
    clef.octaveShift = shift;
    clef.calcBounds();
    QCOMPARE(clef.octaveText.text, text);
    QCOMPARE(clef.octaveText.style, style);
    if (shift > 0) {
        // The number clears both glyph and staff by 4, whichever reaches further. A glyph top of
        // -30 gives -34, while one of -10 gives -24, counted from the staff top at -20.
        QCOMPARE(clef.octaveText.y, qMin(glyph.top, -20) - 4);
        QVERIFY(clef.bounds.top < glyph.top);
    } else {
        // The mirror case below the staff, measured from the staff's bottom edge at 21.
        QCOMPARE(clef.octaveText.y, qMax(glyph.bottom, 21) + 4);
        QVERIFY(clef.bounds.bottom > glyph.bottom);
    }
    TRecordingCanvas canvas;
    clef.paint(&canvas, 0, 0);
    const auto texts = canvas.ofKind(QStringLiteral("styledText"));
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts[0].text, text);
}

void TestStaffSymbols::flatBarLine()
{
    TNotationBarLine line;
    // A line without height has empty bounds and draws nothing.
    line.top = line.bottom = 5;
    line.calcBounds();
    QCOMPARE(line.bounds, TNotationRect());
    TRecordingCanvas canvas;
    line.paint(&canvas, 0, 0);
    QVERIFY(canvas.calls.isEmpty());
}

void TestStaffSymbols::barLineWidths_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QVector<int>>("lines"); // x, width pairs as painted
    QTest::newRow("single") << int(nbtSingle) << false << QVector<int>{0, 1};
    QTest::newRow("double") << int(nbtDouble) << false << QVector<int>{0, 1, 4, 1};
    // A stroke is painted along its centre, so x is the left edge plus half the width in whole
    // numbers: 0 + 4 / 2 = 2 for the thick line, 7 + 1 / 2 = 7 for the thin one.
    QTest::newRow("thick left") << int(nbtDoubleThickLeft) << false << QVector<int>{0 + 2, 4, 7, 1};
    // Selection doubles the widths to 8 and 2, which moves the centres to 4 and 8 while the left
    // edges stay at 0 and 7.
    QTest::newRow("thick left, selected") << int(nbtDoubleThickLeft) << true << QVector<int>{0 + 4, 8, 7 + 1, 2};
    QTest::newRow("thick right") << int(nbtDoubleThickRight) << false << QVector<int>{0, 1, 4 + 2, 4};
    QTest::newRow("none") << int(nbtNone) << false << QVector<int>{};
}

void TestStaffSymbols::barLineWidths()
{
    QFETCH(int, type);
    QFETCH(bool, selected);
    QFETCH(QVector<int>, lines);
    TNotationBarLine line;
    line.type = type;
    line.selected = selected;
    line.top = -20;
    line.bottom = 20;
    line.calcBounds();
    if (type == nbtDoubleThickLeft && selected) {
        // The fields hold left edges. The shift by half the width is added when painting, which is
        // why these numbers differ from the table.
        QCOMPARE(line.firstLine.x, 0);
        QCOMPARE(line.firstLine.thickness, 8);
        QCOMPARE(line.secondLine.x, 7);
        QCOMPARE(line.secondLine.thickness, 2);
    }
    // An invisible bar line still takes up one unit of width, though nothing is drawn.
    if (type == nbtNone)
        QCOMPARE(line.bounds, (TNotationRect{0, -20, 1, 20}));
    TRecordingCanvas canvas;
    line.paint(&canvas, 0, 0);
    const auto drawn = canvas.ofKind(QStringLiteral("line"));
    // Each stroke uses two numbers of the list. A mismatch ends the test here, before the loop
    // could read past the end.
    QCOMPARE(drawn.size() * 2, lines.size());
    for (int i = 0; i < drawn.size(); ++i) {
        QCOMPARE(drawn[i].args[0], lines[2 * i]);
        // The recorded arguments of a line are x and y of the start, x and y of the end, then the
        // width.
        QCOMPARE(drawn[i].args[4], lines[2 * i + 1]);
        QCOMPARE(drawn[i].args[1], -20);
        QCOMPARE(drawn[i].args[3], 20);
    }
}

void TestStaffSymbols::barLineGroups()
{
    // Staves one and two share group 1, and three is alone in group 2. A stroke runs through the
    // staves of a group and stops between groups: -20 to 121, then 180 to 221.
    TFakeStaff one(1, 0), two(1, 100), three(2, 200);
    QVector<INotationBarLineStaff*> measures{&one, &two, &three};
    TNotationBarLine line;
    line.measures = &measures;
    line.top = -20;
    line.bottom = 221;
    line.calcBounds();
    TRecordingCanvas canvas;
    line.paint(&canvas, 0, 0);
    auto drawn = canvas.ofKind(QStringLiteral("line"));
    QCOMPARE(drawn.size(), 2);
    QCOMPARE(drawn[0].args[1], -20);
    QCOMPARE(drawn[0].args[3], 121);
    QCOMPARE(drawn[1].args[1], 180);
    QCOMPARE(drawn[1].args[3], 221);

    // A group whose colour is fully transparent is left out. The colour is read while painting, so
    // the bounds need no update.
    three.colour = Qt::transparent;
    TRecordingCanvas again;
    line.paint(&again, 0, 0);
    drawn = again.ofKind(QStringLiteral("line"));
    QCOMPARE(drawn.size(), 1);
    QCOMPARE(drawn[0].args[3], 121);
}

void TestStaffSymbols::braces()
{
    TFakeSystem system;
    // Staff 1 has its flag set as well, yet it starts no second brace, because the brace from
    // staff 0 already uses it.
    system.braces = {true, true, false};
    TNotationBraces braces;
    braces.system = &system;
    braces.calcBounds();
    // The bounds stay 5 wide and 2 high, though the brace drawn is much taller.
    QCOMPARE(braces.bounds, (TNotationRect{0, -1, 5, 1}));
    TRecordingCanvas canvas;
    braces.paint(&canvas, 10, 0);
    const auto texts = canvas.ofKind(QStringLiteral("text"));
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts[0].text, QString(QChar(0xE000)));
    QCOMPARE(texts[0].args[1], 121); // baseline at the lower staff's bottom
    const auto fonts = canvas.ofKind(QStringLiteral("font"));
    // The font size is the height to cover: from the top of staff 0 at -20 to the bottom of staff
    // 1 at 121 makes 141.
    QCOMPARE(fonts[0].args[0], 141);
    QCOMPARE(fonts[0].text, musicFontFamily());
    QVERIFY(texts[0].args[0] >= 10 && texts[0].args[0] < 28);

    // Neither a system without bars nor a missing system may draw anything, and the null pointer
    // has to be tolerated.
    system.bars = false;
    TRecordingCanvas none;
    braces.paint(&none, 0, 0);
    QVERIFY(none.calls.isEmpty());
    braces.system = nullptr;
    braces.paint(&none, 0, 0);
    QVERIFY(none.calls.isEmpty());
}

void TestStaffSymbols::standardKeys_data()
{
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVector<int>>("positions");
    // One step of the scale is 5 units. In the treble clef F sharp is on the top line at -20, C
    // sharp at -5 and G sharp above the staff at -25. The bass clef puts each of them 10 lower.
    QTest::newRow("3 sharps, treble") << 0 << 3 << 0 << QVector<int>{-20, -5, -25};
    QTest::newRow("3 sharps, bass") << 1 << 3 << 0 << QVector<int>{-10, 5, -15};
    QTest::newRow("2 flats, alto") << 2 << 2 << 1 << QVector<int>{5, -10};
    QTest::newRow("1 flat, no clef") << 4 << 1 << 1 << QVector<int>{0};
    // Counts above seven stop at seven, one accidental for each letter.
    QTest::newRow("9 sharps build 7") << 0 << 9 << 0 << QVector<int>{-20, -5, -25, -10, 5, -15, 0};
    // Kind 0 gives sharps and kind 1 flats. Kind 2 has no standard key, so nothing is built
    // whatever the count.
    QTest::newRow("no kind") << 0 << 3 << 2 << QVector<int>{};
    QTest::newRow("count 0") << 0 << 0 << 0 << QVector<int>{};
}

void TestStaffSymbols::standardKeys()
{
    QFETCH(int, clef);
    QFETCH(int, count);
    QFETCH(int, kind);
    QFETCH(QVector<int>, positions);
    TNotationKeySig key;
    key.clef = clef;
    key.gap = 2;
    key.setKey(count, kind);
    // The accidentals exist after setKey(), but get their x here. Bounds taken earlier would miss
    // the spacing.
    key.layoutKey();
    key.calcBounds();
    // The leading colons reach the helper function, which the local variable of the same name
    // hides.
    QCOMPARE(::positions(key), positions);
    for (int i = 0; i < key.count(); ++i)
        QCOMPARE(key.accidentalAt(i)->accidental, kind == 0 ? int(natSharp) : int(natFlat));
    // Left to right with the gap between neighbours.
    for (int i = 1; i < key.count(); ++i) {
        const TNotationAccidental* a = key.accidentalAt(i - 1);
        const TNotationAccidental* b = key.accidentalAt(i);
        // The gap is measured between edges, not between x values, as a glyph's left bound need
        // not be 0.
        QCOMPARE(b->x + b->bounds.left, a->x + a->bounds.right + 2);
    }
    TRecordingCanvas canvas;
    key.paint(&canvas, 0, 0);
    QCOMPARE(canvas.ofKind(QStringLiteral("symbol")).size(), positions.size());
}

void TestStaffSymbols::keyBounds()
{
    TNotationKeySig key;
    key.gap = 4;
    key.setKey(0, 0);
    key.layoutKey();
    key.calcBounds();
    // An empty key keeps one gap of width and a height of 1.
    QCOMPARE(key.bounds, (TNotationRect{0, 0, 4, 1}));
    key.setKey(1, 0);
    key.layoutKey();
    key.calcBounds();
    const TNotationAccidental* sharp = key.accidentalAt(0);
    // With accidentals the gap is added on both sides, outside the edges of the glyphs.
    QCOMPARE(key.bounds.left, sharp->x + sharp->bounds.left - 4);
    QCOMPARE(key.bounds.right, sharp->x + sharp->bounds.right + 4);
}

void TestStaffSymbols::freeKey()
{
    TNotationKeySig key;
    // With kind 0 a click toggles: the first adds a sharp, the second on the same note takes it
    // away.
    key.keyKind = 0;
    QVERIFY(key.toggleAccidental(17, 6, 0, false)); // F on the top line
    QCOMPARE(key.count(), 1);
    QCOMPARE(key.accidentalAt(0)->accidental, int(natSharp));
    QVERIFY(key.toggleAccidental(17, 6, 0, false));
    QCOMPARE(key.count(), 0);
    // A note outside the allowed positions is refused and the key stays as it was.
    QVERIFY(!key.toggleAccidental(2, 3, 0, false)); // far below the staff
    QCOMPARE(key.count(), 0);

    // With kind 2 the key holds a single natural, so a second note does not add to the first.
    key.keyKind = 2;
    QVERIFY(key.toggleAccidental(2, 6, 0, false));
    QVERIFY(key.toggleAccidental(7, 6, 0, false)); // another note replaces it
    QCOMPARE(key.count(), 1);
    QCOMPARE(key.accidentalAt(0)->name, 7);
    QCOMPARE(key.accidentalAt(0)->accidental, int(natNatural));

    // clampNote() changes both arguments in place. In the treble clef this C would lie at 100 and
    // the C of octave 8 at -75; they are brought to the limits 25 and -25.
    int name = 2, octave = 3;
    key.clampNote(name, octave, 0);
    QCOMPARE(linePosition(name, octave, false, 0, 0), 25);
    name = 2;
    octave = 8;
    key.clampNote(name, octave, 0);
    QCOMPARE(linePosition(name, octave, false, 0, 0), -25);

    // Starts as true so that the call must clear it. In an empty key the new accidental goes one
    // gap from the left.
    bool matches = true;
    TNotationKeySig empty;
    empty.gap = 3;
    QCOMPARE(empty.insertX(2, 5, 0, false, matches), 3);
    QVERIFY(!matches);
}

void TestStaffSymbols::timeSigDigits()
{
    TNotationTimeSig common;
    common.timeSig = 8;
    common.calcBounds();
    QCOMPARE(common.glyphCount, 2);
    // A digit's glyph is 34 plus the digit: 4 is 38 here, and the 1, 2 and 8 below are 35, 36 and
    // 42.
    QCOMPARE(common.glyphs[0].glyph, 38u);
    QCOMPARE(common.glyphs[0].bounds.bottom, 0);                  // stands on the middle line
    QCOMPARE(common.glyphs[1].bounds.top, 2);                     // hangs 2 below it

    TNotationTimeSig compound;
    compound.timeSig = TTimeSigClass::ts128;
    compound.calcBounds();
    QCOMPARE(compound.glyphCount, 3);
    QCOMPARE(compound.glyphs[0].glyph, 35u);
    QCOMPARE(compound.glyphs[1].glyph, 36u);
    // The two upper digits stand on either side of x 0, the tens ending at -1 and the units
    // starting at 1. The single lower digit keeps x 0.
    QCOMPARE(compound.glyphs[0].bounds.right, -1);
    QCOMPARE(compound.glyphs[1].bounds.left, 1);
    QCOMPARE(compound.glyphs[0].bounds.bottom, 0);
    QCOMPARE(compound.glyphs[1].bounds.bottom, 1); // a units 2 sits two lower, less the one up
    QCOMPARE(compound.glyphs[2].glyph, 42u);
    QCOMPARE(compound.glyphs[2].bounds.top, 1);
    QCOMPARE(compound.glyphs[2].x, 0);

    TNotationTimeSig sixEight;
    sixEight.timeSig = TTimeSigClass::ts68;
    sixEight.calcBounds();
    QCOMPARE(sixEight.glyphs[1].bounds.top, 1); // a lower number other than 4 stands 1 higher
    QCOMPARE(sixEight.glyphs[0].bounds.bottom, 0);

    TRecordingCanvas canvas;
    compound.colour = Qt::blue;
    compound.paint(&canvas, 0, 0);
    QCOMPARE(canvas.calls.size(), 3);
    QCOMPARE(canvas.calls[2].colour, QColor(Qt::blue));
}

void TestStaffSymbols::timeSigSigns()
{
    TNotationTimeSig sig;
    sig.timeSig = 33;
    sig.calcBounds();
    // These values draw one sign in place of two numbers.
    QCOMPARE(sig.glyphCount, 1);
    QCOMPARE(sig.glyphs[0].glyph, 32u);
    sig.timeSig = 34;
    sig.calcBounds();
    QCOMPARE(sig.glyphs[0].glyph, 33u);
    sig.timeSig = 35;
    sig.calcBounds();
    // The same object is used again, so the glyph and the bounds left from the value before have
    // to be cleared.
    QCOMPARE(sig.glyphCount, 0);
    QCOMPARE(sig.bounds, TNotationRect());
    TRecordingCanvas canvas;
    sig.paint(&canvas, 0, 0);
    QVERIFY(canvas.calls.isEmpty());
}

QTEST_MAIN(TestStaffSymbols)
#include "tst_staffsymbols.moc"
