// Engraving as a musician reads it: signs, tuplet numbers and brackets, ties. Every picture is
// kept beside its reference (see referencepicture.h) at scale 1 and 2.

#include "notation/musicfont.h"
#include "notation/symbols/event.h"
#include "notation/symbols/eventdivision.h"
#include "notation/system.h"
#include "referencepicture.h"
#include "scorefixture.h"
#include "timesigfixture.h"

#include <QtTest>

namespace {

// One part of one bar per play string, laid out on one system at the given zoom.
void makeScore(TNotationScore& score, const QStringList& bars, int signedKey = 0)
{
    score.viewWidth = 2000;
    score.viewHeight = 1000;
    score.setSignedKey(signedKey);
    fillScore(score, 1, bars);
}

QImage picture(TNotationScore& score, int zoom)
{
    score.zoom = zoom;
    return renderScore(score);
}

// Where renderScore puts a point of the score (score units) in the picture.
QPoint toPicture(const TNotationScore& score, int x, int y)
{
    const int z = score.effectiveZoom();
    return QPoint(10 + x * z / 100, 10 + (y - score.systems.bounds.top) * z / 100);
}

int toPictureX(const TNotationScore& score, int x) { return toPicture(score, x, 0).x(); }
int toPictureY(const TNotationScore& score, int y) { return toPicture(score, 0, y).y(); }

// The origin of an event in score units (what its drawing is relative to).
QPoint eventOrigin(const TNotationScore& score, int barIndex, const TNotationEvent* e)
{
    const TNotationBar* b = score.barAt(barIndex);
    const TNotationMeasure* m = b->measure(0);
    const TNotationSystem* s = b->owner;
    const int cx = e->division ? e->division->x : 0;
    const int cy = e->division ? e->division->y : 0;
    return QPoint(s->x + b->x + cx + e->x, s->y + b->y + m->y + cy + e->y);
}

TNotationEvent* eventOf(TNotationScore& score, int barIndex, int index)
{
    return score.barAt(barIndex)->measure(0)->voice(0)->event(index);
}

// Ink columns of one picture row between two x (inclusive).
QVector<bool> inkRow(const QImage& image, int y, int x1, int x2)
{
    QVector<bool> out;
    for (int x = x1; x <= x2; ++x)
        out << isInk(image, x, y);
    return out;
}

// The mean x of the ink in a rectangle.
double inkCentreX(const QImage& image, const QRect& r)
{
    double sum = 0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (isInk(image, x, y)) {
                sum += x;
                ++n;
            }
    return n > 0 ? sum / n : -1;
}

void addScales()
{
    QTest::addColumn<int>("zoom");
    QTest::newRow("scale 1") << 100;
    QTest::newRow("scale 2") << 200;
}

} // namespace

class TestEngraving : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initialiseMusicFont();
        addTestTimeSigs();
    }
    void everyAccidentalShown_data() { addScales(); }
    void everyAccidentalShown();
    void unbeamedTupletBracket_data() { addScales(); }
    void unbeamedTupletBracket();
    void beamedTupletNumberCentred_data() { addScales(); }
    void beamedTupletNumberCentred();
    void tieEnteredFromThePalette_data() { addScales(); }
    void tieEnteredFromThePalette();
    void displacedTieComesBack();
    void wholeBarRestClearsTheSigns_data() { addScales(); }
    void wholeBarRestClearsTheSigns();
    void percussionClefClearsTheTimeSignature_data() { addScales(); }
    void percussionClefClearsTheTimeSignature();
};

// In G major an F sharp shows its sign only when the score prints every accidental.
void TestEngraving::everyAccidentalShown()
{
    QFETCH(int, zoom);
    const QStringList bars{QStringLiteral("O5L4F#GF#G")};
    TNotationScore plain;
    makeScore(plain, bars, 1);
    TNotationScore all;
    makeScore(all, bars, 1);
    all.showAllAccidentals = true;
    const QImage without = picture(plain, zoom);
    const QImage with = picture(all, zoom);
    const QString why = compareWithReference(with, QStringLiteral("accidentals-all-%1").arg(zoom));

    QCOMPARE(eventOf(plain, 0, 0)->note(0)->accidental, 0);
    QCOMPARE(eventOf(all, 0, 0)->note(0)->accidental, 4);
    QCOMPARE(eventOf(all, 0, 2)->note(0)->accidental, 4);
    QCOMPARE(eventOf(all, 0, 1)->note(0)->accidental, 0);

    // The sign stands just left of the first note head, and nowhere else does the picture change.
    const TNotationEvent* first = eventOf(all, 0, 0);
    const QPoint origin = eventOrigin(all, 0, first);
    const TNotationNote* note = first->note(0);
    const TNotationRect glyph = note->accidentalGlyph.bounds;
    QVERIFY(glyph.isValid());
    QVERIFY(glyph.right <= note->head.bounds.left + 2);
    const QRect sign(toPicture(all, origin.x() + note->x + glyph.left, origin.y() + note->y + glyph.top),
                     toPicture(all, origin.x() + note->x + glyph.right - 1, origin.y() + note->y + glyph.bottom - 1));
    QVERIFY(inkIn(with, sign) > 10 * zoom / 100);
    // Without them the signs take no room: the notes start further left.
    QVERIFY(without.width() < with.width());
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// Three quarter-note triplets: a bracket from the first head to the last, broken around the
// centred number, with hooks toward the notes.
void TestEngraving::unbeamedTupletBracket()
{
    QFETCH(int, zoom);
    TNotationScore score;
    makeScore(score, {QStringLiteral("O5L6CDEL2G")});
    const QImage image = picture(score, zoom);
    const QString why = compareWithReference(image, QStringLiteral("tuplet-bracket-%1").arg(zoom));
    const TNotationEvent* first = eventOf(score, 0, 0);
    const TNotationEvent* last = eventOf(score, 0, 2);
    QCOMPARE(first->tupletMark, 3);
    QCOMPARE(first->tupletEnd, last);

    const QPoint a = eventOrigin(score, 0, first);
    const QPoint b = eventOrigin(score, 0, last);
    const int x1 = toPictureX(score, a.x() + first->headsLeft(true, false) - 2);
    const int x2 = toPictureX(score, b.x() + last->headsRight(false, false) + 2);
    QVERIFY(x2 - x1 > 40 * zoom / 100);

    // The bracket is the longest run of ink in a row above the staff between x1 and x2.
    const int staffTop = toPictureY(score, a.y() - 20);
    int bracketY = -1;
    int best = 0;
    for (int y = 0; y < staffTop; ++y) {
        int n = 0;
        for (bool ink : inkRow(image, y, x1, x2))
            n += ink ? 1 : 0;
        if (n > best) {
            best = n;
            bracketY = y;
        }
    }
    QVERIFY2(bracketY >= 0 && best > (x2 - x1) / 2, "no bracket line above the triplet");
    const QVector<bool> row = inkRow(image, bracketY, x1, x2);
    QVERIFY(row.first());
    QVERIFY(row.last());
    // Broken around the number in the middle: the line stops, leaves paper, the number, paper
    // again, and goes on.
    const int mid = (x2 - x1) / 2;
    int leftEnd = 0;
    while (leftEnd + 1 < row.size() && row.at(leftEnd + 1))
        ++leftEnd;
    int rightStart = row.size() - 1;
    while (rightStart > 0 && row.at(rightStart - 1))
        --rightStart;
    QVERIFY2(leftEnd < mid && rightStart > mid, "the bracket line is not broken");
    QVERIFY(!row.at(leftEnd + 1) && !row.at(rightStart - 1));
    QVERIFY(std::abs((leftEnd + rightStart) / 2 - mid) <= 2 * zoom / 100);
    // The number fills the gap: its ink is centred between the ends of the bracket.
    const QRect number(x1 + leftEnd + 1, bracketY - 12 * zoom / 100, rightStart - leftEnd - 1, 24 * zoom / 100);
    QVERIFY(inkIn(image, number) > 0);
    QVERIFY(std::abs(inkCentreX(image, number) - (x1 + x2) / 2.0) <= 2.0 * zoom / 100);
    // Hooks of 10 units run down toward the notes at both ends.
    for (int x : {x1, x2})
        for (int dy = 1; dy < 9 * zoom / 100; ++dy)
            QVERIFY2(isInk(image, x, bracketY + dy), qPrintable(QStringLiteral("hook at %1").arg(x)));
    QVERIFY(!isInk(image, x1, bracketY - 2));
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// Beamed eighth triplets show only their number, midway between the outer stems.
void TestEngraving::beamedTupletNumberCentred()
{
    QFETCH(int, zoom);
    TNotationScore score;
    makeScore(score, {QStringLiteral("O5L12CDEL4GL2G")});
    const QImage image = picture(score, zoom);
    const QString why = compareWithReference(image, QStringLiteral("tuplet-beamed-%1").arg(zoom));
    const TNotationEvent* first = eventOf(score, 0, 0);
    const TNotationEvent* last = eventOf(score, 0, 2);
    QCOMPARE(first->tupletMark, 2);
    const int stem1 = toPictureX(score, eventOrigin(score, 0, first).x() + first->stemEndX);
    const int stem3 = toPictureX(score, eventOrigin(score, 0, last).x() + last->stemEndX);
    // The number stands above the beam, the stems' free ends.
    const int beamY = toPictureY(score, eventOrigin(score, 0, first).y() + first->stemEndY);
    const QRect above(stem1 - 4, beamY - 28 * zoom / 100, stem3 - stem1 + 9, 22 * zoom / 100);
    QVERIFY(inkIn(image, above) > 0);
    QVERIFY(std::abs(inkCentreX(image, above) - (stem1 + stem3) / 2.0) <= 2.0 * zoom / 100);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// Two half notes entered with the mouse, the first with the palette's tie: the arc joins the heads.
void TestEngraving::tieEnteredFromThePalette()
{
    QFETCH(int, zoom);
    TNotationScore score;
    makeScore(score, {QString()});
    score.partAt(0)->editable = true;
    score.relayout();
    score.setMouseMode(nmmEditingNotes, false);
    score.setPromptDuration(2, 0);
    const int middle = score.system(0)->y + score.barAt(0)->measure(0)->y;
    // Over the bar's first position, on the middle line (B in octave 5).
    score.prompt->showTieHint = true;
    QVERIFY(!score.barAt(0)->eventDivisionAt(0));
    score.clickAt(score.barAt(0)->x + score.barAt(0)->prefixWidth() + 20, middle);
    QVERIFY(score.barAt(0)->eventDivisionAt(4800));
    score.prompt->showTieHint = false;
    score.clickAt(score.barAt(0)->x + score.barAt(0)->eventDivisionAt(4800)->x, middle);
    score.relayout();
    const QImage image = picture(score, zoom);
    const QString why = compareWithReference(image, QStringLiteral("tie-entered-%1").arg(zoom));
    TNotationEvent* first = eventOf(score, 0, 0);
    TNotationEvent* second = eventOf(score, 0, 1);
    QVERIFY(!first->rest && !second->rest);
    QCOMPARE(first->note(0)->tied, 1);
    QCOMPARE(first->tieTarget, second);
    // The arc stands below the heads (stems up) in the space between them.
    const QPoint a = eventOrigin(score, 0, first);
    const QPoint b = eventOrigin(score, 0, second);
    const TNotationRect head = first->note(0)->head.bounds;
    const QRect arc(toPicture(score, a.x() + head.right + 3, a.y() + head.bottom),
                    toPicture(score, b.x() + second->note(0)->head.bounds.left - 3, a.y() + head.bottom + 10));
    QVERIFY(inkIn(image, arc) > 4 * zoom / 100);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// In a chord C D with the stem up D stands beside the stem and its tie is not drawn; once the
// chord loses its C, D is back in place and its tie shows again.
void TestEngraving::displacedTieComesBack()
{
    TNotationScore score;
    makeScore(score, {QStringLiteral("O5L2")});
    TNotationVoice* v = score.partAt(0)->measureAt(0)->voice(0);
    v->clear();
    for (int i = 0; i < 2; ++i) {
        TNotationEvent* e = v->appendEvent(2);
        e->addNote(2, 5, i == 0);
        e->addNote(7, 5, i == 0);
    }
    v->stemDirection = nsdUp;
    score.relayout();
    TNotationEvent* first = eventOf(score, 0, 0);
    QCOMPARE(first->note(1)->tied, 3);
    QCOMPARE(first->note(0)->tied, 1);
    first->notes.removeAt(0);
    score.relayout();
    QCOMPARE(first->noteCount(), 1);
    QCOMPARE(first->note(0)->tied, 1);
    QVERIFY(first->hasTies);
    QCOMPARE(first->tieTarget, eventOf(score, 0, 1));
}

// An empty first bar shows its whole-bar rest between the signs at its start and the bar line,
// clear of the time signature, hanging from the fourth line.
void TestEngraving::wholeBarRestClearsTheSigns()
{
    QFETCH(int, zoom);
    TNotationScore score;
    makeScore(score, {QString(), QStringLiteral("O5L4CDEF")}, 3);
    const QImage image = picture(score, zoom);
    const QString why = compareWithReference(image, QStringLiteral("bar-rest-%1").arg(zoom));
    const TNotationBar* b = score.barAt(0);
    const TNotationMeasure* m = b->measure(0);
    QVERIFY(m->barRest);
    const TNotationDivision* time = b->divisions.find(nskTimeSig, 0);
    const TNotationDivision* line = b->divisions.find(nskBarLine, b->length());
    QVERIFY(time && line);
    const int timeRight = time->x + time->bounds.right;
    QCOMPARE(m->centre, (timeRight + line->x + line->bounds.left) / 2);
    // The block from centre - 5 to centre + 6, lines -10 to -5: ink there, paper between it and
    // the time signature along the space it fills.
    const int sx = score.system(0)->x + b->x;
    const int sy = score.system(0)->y + b->y + m->y;
    const QRect block(toPicture(score, sx + m->centre - 4, sy - 9), toPicture(score, sx + m->centre + 4, sy - 6));
    QVERIFY(inkIn(image, block) >= block.width() * block.height() * 3 / 4);
    const QRect gap(toPicture(score, sx + timeRight + 2, sy - 8), toPicture(score, sx + m->centre - 7, sy - 7));
    QVERIFY(gap.width() > 4);
    QCOMPARE(inkIn(image, gap), 0);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// The rhythm line of the rhythm and chord-progression drills: the percussion clef is drawn
// where its box is, with paper between it and the time signature.
void TestEngraving::percussionClefClearsTheTimeSignature()
{
    QFETCH(int, zoom);
    TNotationScore score;
    makeScore(score, {QStringLiteral("O5L2CC"), QStringLiteral("O5L4CCCC")});
    score.part(0)->makePercussion();
    const QImage image = picture(score, zoom);
    const QString why = compareWithReference(image, QStringLiteral("percussion-clef-%1").arg(zoom));
    const TNotationBar* b = score.barAt(0);
    const TNotationDivision* clef = b->divisions.find(nskClef, 0);
    const TNotationDivision* time = b->divisions.find(nskTimeSig, 0);
    QVERIFY(clef && time);
    const int sx = score.system(0)->x + b->x;
    const int sy = score.system(0)->y + b->y + b->measure(0)->y;
    const int clefLeft = sx + clef->x + clef->bounds.left;
    const int clefRight = sx + clef->x + clef->bounds.right;
    const int timeLeft = sx + time->x + time->bounds.left;
    QVERIFY(timeLeft - clefRight >= 3);
    // Above the staff line: the clef's two bars fill its box, nothing stands between the boxes.
    const QRect inBox(toPicture(score, clefLeft, sy - 8), toPicture(score, clefRight, sy - 3));
    QVERIFY(inkIn(image, inBox) >= inBox.width() * inBox.height() / 3);
    const QRect gap(toPicture(score, clefRight + 1, sy - 8), toPicture(score, timeLeft - 1, sy - 3));
    QCOMPARE(inkIn(image, gap), 0);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

QTEST_MAIN(TestEngraving)
#include "tst_engraving.moc"
