// Manual beam tools of a voice: the preview the prompt carries and its commit.

#include "notation/symbols/voice.h"

#include "notation/symbols/event.h"
#include "notation/symbols/eventdivision.h"
#include "notation/symbols/prompt.h"

#include <algorithm>

namespace {

using B = TNotationBeam;

// Shortest note value (8, 16, 32) that a beam level needs.
int levelValue(int level) { return 8 << level; }

// Level 0 needs a value of 8, level 1 of 16 and level 2 of 32, so a 16 passes levels 0 and 1 and
// fails 2. Null fails too, which lets callers pass a missing neighbour straight in.
bool shortEnough(const TNotationEvent* e, int level)
{
    return e && e->duration != 5 && e->duration >= levelValue(level);
}

bool beamable(const TNotationEvent* e) { return e && !e->isRestLike() && shortEnough(e, 0); }

int stemEndX(const TNotationEvent* e) { return e->beamPoint(0).x; }

// Adds the offsets of the event and its column, so the result can be compared with the y handed to
// previewBeamEdit. Unlike beamPoint it leaves out the small beam offset.
int stemEndY(const TNotationEvent* e)
{
    return e->stemEndY + e->y + (e->division ? e->division->y : 0);
}

// Beam level at y for a stem ending at s; -1 for none.
int levelAt(const TNotationEvent* e, int y)
{
    const int s = stemEndY(e);
    // Up stems: s <= y < s + 6 is level 0; down stems mirrored.
    const int d = e->stemDirection == nsdDown ? s - y : y - s;
    // The sign is tested before dividing, because -3 / 6 truncates to 0 and would pass as level 0.
    // A distance of 7 gives level 1; 18 and more lies beyond the third level.
    return d >= 0 && d < 18 ? d / 6 : -1;
}

// Writes one side of one event and keeps a partner only for full beams. It does not refresh the
// flag, so callers run updateFlagged afterwards.
void setSide(TNotationEvent* e, int side, int level, int style, int kind, TNotationEvent* partner)
{
    e->beams[side][level] = {kind, style, style == B::Full ? partner : nullptr};
}

} // namespace

// Finds the events around x, then writes a trial beam straight into their beam tables with a
// Prompt or Deleting colour kind. The prompt keeps the touched events as neighbours (0 left, 1
// right) for commitBeamPreview. Returns false when the position offers nothing to edit.
bool TNotationVoice::previewBeamEdit(int x, int y, bool levelMode, TNotationPrompt* prompt)
{
    if (!prompt)
        return false;
    prompt->clearBeamNeighbours();
    int li = -1;
    // The scan keeps the last stemmed note whose stem lies at or left of x; li stays -1 when x is
    // before the first stem.
    for (int i = 0; i < count(); ++i)
        if (!event(i)->isRestLike() && event(i)->hasStem() && stemEndX(event(i)) <= x)
            li = i;
    TNotationEvent* left = li >= 0 ? event(li) : nullptr;
    // Only the direct successor can be the right neighbour, so a rest or a stemless note in
    // between leaves the left event without one.
    TNotationEvent* right = event(li + 1);
    if (right && (right->isRestLike() || !right->hasStem() || stemEndX(right) <= x))
        right = nullptr;
    if (!left && !right)
        return false;
    const int level = levelAt(left ? left : right, y);
    if (level < 0)
        return false;

    // Here the level has served only as a test that y is near the stem end; the edit covers the
    // whole link between the two notes.
    if (!levelMode) {
        if (!beamable(left) || !beamable(right))
            return false;
        prompt->setBeamNeighbour(0, left);
        prompt->setBeamNeighbour(1, right);
        // An existing primary beam means the link is to be removed. Its full beams are only
        // recoloured, so they stay visible until the commit clears them.
        if (left->beams[1][0].style == B::Full) {
            for (int lvl = 0; lvl < 3; ++lvl) {
                if (left->beams[1][lvl].style == B::Full) {
                    left->beams[1][lvl].colourKind = B::Deleting;
                    right->beams[0][lvl].colourKind = B::Deleting;
                }
            }
        } else {
            // Builds the link from the note values. An 8 followed by a 16 gets a full beam at
            // level 0 and, at level 1, a stub on the 16 facing back to the 8.
            for (int lvl = 0; lvl < 3; ++lvl) {
                const bool l = shortEnough(left, lvl), r = shortEnough(right, lvl);
                if (l && r) {
                    setSide(left, 1, lvl, B::Full, B::Prompt, right);
                    setSide(right, 0, lvl, B::Full, B::Prompt, left);
                } else if (lvl > 0 && l != r) {
                    // A stub on the shorter event, facing the longer one.
                    setSide(l ? left : right, l ? 1 : 0, lvl, B::Broken, B::Prompt, nullptr);
                }
            }
        }
        left->updateFlagged();
        right->updateFlagged();
        return true;
    }

    // Switches one level of one side between stub and full beam. Just e's own side is written; the
    // partner's side follows in the mirror step of the commit.
    auto toggleStub = [&](TNotationEvent* e, int side) {
        if (!shortEnough(e, level))
            return false;
        prompt->setBeamNeighbour(side == 1 ? 0 : 1, e);
        const int style = e->beams[side][level].style == B::Broken ? B::Full : B::Broken;
        TNotationEvent* partner = event(indexOf(e) + (side == 1 ? 1 : -1));
        // A full beam needs a neighbour that carries this level too, and a missing neighbour fails
        // the same test.
        if (style == B::Full && !shortEnough(partner, level))
            return false;
        setSide(e, side, level, style, B::Prompt, partner);
        e->updateFlagged();
        return true;
    };
    // Within 9 units of a stem the edit concerns that event's stub. The left stem is asked first,
    // so it wins where both ranges overlap.
    if (left && x - stemEndX(left) < 9)
        return toggleStub(left, 1);
    if (right && stemEndX(right) - x < 9)
        return toggleStub(right, 0);
    if (!left || !right || !shortEnough(left, level) || !shortEnough(right, level))
        return false;
    prompt->setBeamNeighbour(0, left);
    prompt->setBeamNeighbour(1, right);
    // Between the stems one level of the link toggles: a full beam is marked for deletion,
    // anything else becomes a proposed full beam.
    const int kind = left->beams[1][level].style == B::Full ? B::Deleting : B::Prompt;
    setSide(left, 1, level, B::Full, kind, right);
    setSide(right, 0, level, B::Full, kind, left);
    left->updateFlagged();
    right->updateFlagged();
    return true;
}

// Turns the trial beams into plain ones in three steps: settle the edited sides, mirror them to
// the adjoining events, and with join rebuild the secondary beams. The prompt must not be null;
// commitBeamJoin and commitBeamBreak check that.
void TNotationVoice::commitBeamPreview(TNotationPrompt* prompt, bool join)
{
    TNotationEvent* left = prompt->beamNeighbours[0];
    TNotationEvent* right = prompt->beamNeighbours[1];
    prompt->keepBeamNeighbours();
    // The edited sides become plain beams; what was marked for deleting goes.
    auto settle = [](TNotationEvent* e, int side) {
        for (int lvl = 0; e && lvl < 3; ++lvl) {
            B& b = e->beams[side][lvl];
            if (b.colourKind == B::Deleting)
                b = B();
            else
                b.colourKind = B::Normal;
        }
    };
    settle(left, 1);
    settle(right, 0);
    // The partner across each edited side follows it.
    auto mirror = [this](TNotationEvent* e, int side) {
        if (!e)
            return;
        TNotationEvent* other = event(indexOf(e) + (side == 1 ? 1 : -1));
        if (!other)
            return;
        for (int lvl = 0; lvl < 3; ++lvl) {
            const B& b = e->beams[side][lvl];
            B& o = other->beams[1 - side][lvl];
            // A full beam is copied with the partner pointing back to e. Without one, only a full
            // beam opposite is cleared, so a stub there survives.
            if (b.style == B::Full)
                o = {B::Normal, B::Full, e};
            else if (o.style == B::Full)
                o = B();
        }
        // Secondary beams need the primary one.
        TNotationEvent* a = side == 1 ? e : other;
        TNotationEvent* c = side == 1 ? other : e;
        if (a->beams[1][0].style != B::Full) {
            for (int lvl = 1; lvl < 3; ++lvl) {
                if (a->beams[1][lvl].style == B::Full)
                    a->beams[1][lvl] = B();
                if (c->beams[0][lvl].style == B::Full)
                    c->beams[0][lvl] = B();
            }
        }
        other->updateFlagged();
    };
    mirror(left, 1);
    mirror(right, 0);
    if (left)
        left->updateFlagged();
    if (right)
        right->updateFlagged();
    // Without join the levels stay as edited by hand; a rebuild would replace them with the layout
    // derived from the note values.
    if (!join)
        return;
    // Joins and breaks at the primary level lay the secondary beams out again, run by run.
    for (TNotationEvent* e : {left, right}) {
        if (!e)
            continue;
        // The run is widened along full primary beams. After a deletion the two neighbours lie in
        // separate runs; after a join both find the same run, and rebuilding it twice gives the
        // same result.
        int first = indexOf(e), last = first;
        while (first > 0 && event(first)->beams[0][0].style == B::Full)
            --first;
        while (last < count() - 1 && event(last)->beams[1][0].style == B::Full)
            ++last;
        rebuildSecondaryBeams(first, last);
    }
}

void TNotationVoice::commitBeamJoin(TNotationPrompt* prompt)
{
    if (prompt)
        commitBeamPreview(prompt, true);
}

void TNotationVoice::commitBeamBreak(TNotationPrompt* prompt)
{
    if (prompt)
        commitBeamPreview(prompt, false);
}

// Derives levels 1 and 2 of the run first..last from the note values and leaves the primary beams
// alone. Indices are clamped to the voice, and a run of one event merely gets its flag refreshed.
void TNotationVoice::rebuildSecondaryBeams(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, count() - 1);
    for (int k = first; k <= last; ++k)
        for (int side = 0; side < 2; ++side)
            for (int lvl = 1; lvl < 3; ++lvl)
                event(k)->beams[side][lvl] = B();
    if (first >= last) {
        if (first == last)
            event(first)->updateFlagged();
        return;
    }
    // Levels go upwards because each full beam requires the one below it on the same link, so
    // level 2 can appear only where level 1 was just set.
    for (int lvl = 1; lvl < 3; ++lvl) {
        for (int k = first; k < last; ++k) {
            TNotationEvent* a = event(k);
            TNotationEvent* c = event(k + 1);
            if (!a->isRestLike() && !c->isRestLike() && shortEnough(a, lvl) && shortEnough(c, lvl)
                && a->beams[1][lvl - 1].style == B::Full) {
                a->beams[1][lvl] = {B::Normal, B::Full, c};
                c->beams[0][lvl] = {B::Normal, B::Full, a};
            }
        }
        for (int k = first; k <= last; ++k) {
            TNotationEvent* e = event(k);
            if (e->isRestLike() || !shortEnough(e, lvl) || e->beams[0][lvl].style == B::Full
                || e->beams[1][lvl].style == B::Full)
                continue;
            // A note without a full beam at this level gets a stub. It must point into the run, so
            // the first points right and the last left; between them the beam grid decides.
            const int side = k == first ? 1 : (k == last ? 0 : (e->startsOnBeamGrid() ? 1 : 0));
            e->beams[side][lvl] = {B::Normal, B::Broken, nullptr};
        }
    }
    for (int k = first; k <= last; ++k)
        event(k)->updateFlagged();
}

// Splits the voice into runs joined by full primary beams and hands those of two or more events to
// shareRunStems.
void TNotationVoice::shareBeamedStems()
{
    int i = 0;
    while (i < count()) {
        int last = i;
        while (last < count() - 1 && event(last)->beams[1][0].style == B::Full)
            ++last;
        if (last > i)
            shareRunStems(i, last);
        i = last + 1;
    }
}
