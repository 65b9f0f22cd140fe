/*
 * Draws a marker for the place where an entry would go, either as a plain symbol or as a note or
 * rest laid out in a private one-event column. The value of duration picks the mode: at zero and
 * below the prompt's own x and y hold the position, above zero the division does. setPosition must
 * run before paintPrompt draws anything, since it does the layout and sets positioned. While
 * linked to neighbouring events, the prompt shares their beams and keeps a copy to give back.
 */
#include "notation/symbols/prompt.h"

#include "notation/canvas.h"
#include "notation/symbols/eventdivision.h"

TNotationPrompt::TNotationPrompt()
{
    duration = 0;
    overrideColour = QColor(128, 128, 128);
    promptDivision = new TNotationEventDivision;
    promptDivision->addEvent(this);
}

TNotationPrompt::~TNotationPrompt()
{
    // Neighbours get their saved beams back while this object still exists. The division's list is
    // then emptied because it holds this prompt, which must not be reached again through the
    // delete.
    clearBeamNeighbours();
    promptDivision->children.clear();
    delete promptDivision;
    promptDivision = nullptr;
}

namespace {
const QColor promptGrey(128, 128, 128);
}

bool TNotationPrompt::inRange() const
{
    if (rangeHighName == NOTATION_NO_NOTE || noteCount() == 0)
        return true;
    // note(0) alone is compared, octave before name: with a low limit in octave 4, a note in
    // octave 5 passes that limit whatever its name.
    const TNotationNote* n = note(0);
    const int name = n->name;
    const int octave = n->octave;
    const bool aboveLow = octave > rangeLowOctave || (octave == rangeLowOctave && name >= rangeLowName);
    const bool belowHigh = octave < rangeHighOctave || (octave == rangeHighOctave && name <= rangeHighName);
    return aboveLow && belowHigh;
}

void TNotationPrompt::setPosition(int px, int py)
{
    if (duration <= 0) {
        x = px;
        y = py;
        positioned = true;
        return;
    }
    prepareLayout(percussive, false, true, false);
    layout();
    if (rangeHighName != NOTATION_NO_NOTE)
        overrideColour = inRange() ? promptGrey : QColor();
    // The division takes the position here, so the event's own offset returns to zero; a position
    // left from symbol mode would otherwise be added to it.
    x = 0;
    y = 0;
    promptDivision->layoutColumn(percussive);
    promptDivision->x = px;
    promptDivision->y = py;
    positioned = true;
}

void TNotationPrompt::paintPrompt(TCanvas* canvas)
{
    if (!visible || !positioned)
        return;
    if (duration > 0 && promptDivision) {
        paintLedgerLines(canvas, promptDivision->x, promptDivision->y);
        promptDivision->paint(canvas, 0, 0);
        return;
    }
    paint(canvas, 0, 0);
}

void TNotationPrompt::paint(TCanvas* canvas, int dx, int dy)
{
    const int px = dx + x, py = dy + y;
    int crossY = py;
    int crossX = px;
    if (duration <= 0) {
        switch (duration) {
        case 0:
            canvas->drawSymbol(px, py, 24, promptGrey);
            break;
        case -1:
            canvas->fillRect(px - 10, py - 10, 20, 20, promptGrey);
            canvas->drawLine(px - 10, py, px + 10, py, 1, promptGrey);
            canvas->drawLine(px, py - 10, px, py + 10, 1, promptGrey);
            break;
        case -2:
        case -3:
        case -4:
            // The code doubles as the symbol number, so -3 draws symbol 3.
            canvas->drawSymbol(px, py, -duration, promptGrey);
            break;
        case -5:
            canvas->drawLine(px, py + barTop, px, py + barBottom, 2, promptGrey);
            crossY = py + (barTop + barBottom) / 2;
            break;
        default:
            break;
        }
    } else {
        TNotationEvent::paint(canvas, dx, dy);
        if (showTieHint && !rest && noteCount() > 0 && note(0)->name != NOTATION_NO_NOTE) {
            const TNotationNote* n = note(0);
            int hx = px + n->head.bounds.right;
            const int hy = py + n->head.bounds.top;
            if (stemDirection == nsdUp && hasStem())
                hx += 2;
            canvas->drawLine(hx, hy, hx + 5, hy - 5, 2, promptGrey);
        }
        crossX = dx;
        crossY = dy + promptY();
    }
    if (showCross) {
        canvas->drawLine(crossX - 10, crossY - 10, crossX + 10, crossY + 10, 2, promptGrey);
        canvas->drawLine(crossX - 10, crossY + 10, crossX + 10, crossY - 10, 2, promptGrey);
    }
}

int TNotationPrompt::promptY() const
{
    if (rest)
        return restGlyph.y;
    if (noteCount() > 0 && note(0)->name != NOTATION_NO_NOTE)
        return note(0)->linePosition;
    return 0;
}

void TNotationPrompt::setBeamNeighbour(int side, TNotationEvent* event)
{
    if (side < 0 || side > 1)
        return;
    TNotationEvent* old = beamNeighbours[side];
    // The old neighbour is restored before savedBeams is overwritten, so passing the same event
    // again saves its original beams. Facing sides meet: side 0 of the prompt touches side 1 of
    // the event.
    if (old) {
        old->promptLinked[1 - side] = false;
        old->setBeams(1 - side, savedBeams[side]);
    }
    beamNeighbours[side] = event;
    if (event) {
        for (int level = 0; level < 3; ++level)
            savedBeams[side][level] = event->beams[1 - side][level];
        event->promptLinked[1 - side] = true;
        setBeams(side, savedBeams[side]);
    } else {
        clearBeams(side);
    }
}

void TNotationPrompt::clearBeamNeighbours()
{
    setBeamNeighbour(0, nullptr);
    setBeamNeighbour(1, nullptr);
    promptLinked[0] = promptLinked[1] = false;
}

void TNotationPrompt::keepBeamNeighbours()
{
    for (int side = 0; side < 2; ++side) {
        // Unlike clearBeamNeighbours, nothing is written back from savedBeams, and with the
        // pointers gone a later clear cannot undo the beams.
        if (beamNeighbours[side])
            beamNeighbours[side]->promptLinked[1 - side] = false;
        beamNeighbours[side] = nullptr;
        clearBeams(side);
    }
    promptLinked[0] = promptLinked[1] = false;
}

void TNotationPrompt::setRange(int lowName, int lowOctave, int highName, int highOctave)
{
    rangeLowName = lowName;
    rangeLowOctave = lowOctave;
    rangeHighName = highName;
    rangeHighOctave = highOctave;
}

void TNotationRepeat::calcBounds(bool)
{
    upperDot.compute(0, -5, 31);
    lowerDot.compute(0, 5, 31);
    bounds = upperDot.bounds;
    bounds.unite(lowerDot.bounds);
}

void TNotationRepeat::paint(TCanvas* canvas, int dx, int dy)
{
    TNotationSymbol::paint(canvas, dx, dy);
    upperDot.paint(canvas, dx + x, dy + y - 4, colour);
    lowerDot.paint(canvas, dx + x, dy + y - 4, colour);
}
