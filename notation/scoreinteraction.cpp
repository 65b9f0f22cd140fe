#include "notation/score.h"

#include "notation/canvas.h"
#include "notation/system.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/prompt.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/smf.h"

#include <algorithm>
#include <limits>
#include <tuple>

void TNotationScore::placePrompt(int, int) {}

void TNotationScore::setPromptDuration(int durationType, int dots)
{
    prompt->duration = durationType;
    prompt->dotCount = dots;
    if (hover.mouseX >= 0)
        hoverAt(hover.mouseX, hover.mouseY);
    repaint();
}

TNotationBarChord* TNotationScore::selectFiguredChord() { return nullptr; }
TNotationBarChord* TNotationScore::selectJazzChord() { return nullptr; }
TNotationBarChord* TNotationScore::addFiguredChord() { return nullptr; }
TNotationBarChord* TNotationScore::addJazzChord() { return nullptr; }

void TNotationScore::click() {}

void TNotationScore::setMouseMode(int mode, bool clear)
{
    if (clear)
        clearSelection();
    mouseMode = mode;
}

void TNotationScore::mouseMove(int x, int y)
{
    hoverAt(unzoom(x), unzoom(y));
}

void TNotationScore::beginHitTest(int x, int y)
{
    hover.clear();
    hover.modeAtPress = mouseMode;
    hover.mouseX = x;
    hover.mouseY = y;
    hover.singleSystem = systemCount() == 1;
}

void TNotationScore::hoverAt(int x, int y)
{
    beginHitTest(x, y);
}

void TNotationScore::clickAt(int x, int y)
{
    mouseMove(x, y);
    click();
}

void TNotationScore::leave() {}
void TNotationScore::updateHover() {}

void TNotationScore::setHoverRange(const TNotationHoverRange& range)
{
    hoverRange = range;
    repaint();
}

void TNotationScore::clearHoverRange()
{
    hoverRange = TNotationHoverRange();
    hoverKind = 0;
    repaint();
}

bool TNotationScore::isValidRange(const TNotationHoverRange& r) const
{
    if (!partAt(r.partFrom) || !partAt(r.partTo))
        return false;
    const TNotationBar* from = barAt(r.barFrom);
    const TNotationBar* to = barAt(r.barTo);
    if (!from || !to)
        return false;
    if (r.tickFrom < 0 || r.tickFrom >= from->length())
        return false;
    if (r.tickTo != -1 && (r.tickTo < 0 || r.tickTo >= to->length()))
        return false;
    auto key = [](int part, int bar, int tick) {
        return std::make_tuple(part, bar, tick == -1 ? std::numeric_limits<int>::max() : tick);
    };
    return !(key(r.partTo, r.barTo, r.tickTo) < key(r.partFrom, r.barFrom, r.tickFrom));
}

void TNotationScore::setSystemsBackground(bool on)
{
    const QColor c = on ? QColor(109, 189, 69) : QColor(Qt::transparent);
    if (c == systemsBackground)
        return;
    systemsBackground = c;
    repaint();
}
void TNotationScore::partEditToggled(int, bool) {}

void TNotationScore::setPartTaps(int index, const TTapItemList& taps)
{
    if (index < 0)
        return;
    while (partTaps.size() <= index)
        partTaps.append(TTapItemList());
    partTaps[index] = taps;
}

namespace {
const QColor tealColour(0x08, 0xb8, 0x9d);
}

int TNotationScore::systemIndexOfBar(int barIndex) const
{
    const TNotationBar* b = barAt(barIndex);
    if (!b || !b->owner)
        return -1;
    return systems.indexOf(b->owner);
}

int TNotationScore::barAtTick(int tick, int& barStart) const
{
    barStart = 0;
    for (int i = 0; i < barCount(); ++i) {
        const int len = barAt(i)->length();
        if (tick < barStart + len)
            return i;
        barStart += len;
    }
    return -1;
}

void TNotationScore::paint(TCanvas* canvas, int top, int bottom, int left, int right)
{
    if (!laidOut) {
        laidOut = true;
        int h = 0, w = 0;
        layout(&h, &w);
        repaint();
    }
    canvas->save();
    if (systemsBackground.alpha() != 0)
        canvas->fillRect(0, systems.bounds.top, systems.bounds.right + 1, systems.bounds.height(), systemsBackground);
    canvas->setAntialiasing(false);
    const double scale = effectiveZoom() / 100.0;
    canvas->scale(scale, scale);
    if (systemCount() == 1) {
        system(0)->paintClipped(canvas, 0, 0, left, right);
    } else {
        for (int i = 0; i < systemCount(); ++i) {
            TNotationSystem* s = system(i);
            if (s->y + s->bounds.bottom < top)
                continue;
            if (s->y + s->bounds.top > bottom)
                break;
            s->paintClipped(canvas, 0, 0, left, right);
        }
    }
    prompt->paintPrompt(canvas);
    if (crossX != 0 && crossY != 0) {
        canvas->drawLine(crossX - crossSize, crossY, crossX + crossSize, crossY, crossWidth, crossColour);
        canvas->drawLine(crossX, crossY - crossSize, crossX, crossY + crossSize, crossWidth, crossColour);
    }
    if (isValidRange(hoverRange))
        paintHoverRange(canvas, hoverRange);
    if (timeScale > 0)
        paintTaps(canvas);
    if (playPosition >= 0)
        paintPlayLine(canvas);
    canvas->restore();
}

void TNotationScore::paintHoverRange(TCanvas* canvas, const TNotationHoverRange& r)
{
    TNotationBar* from = barAt(r.barFrom);
    TNotationBar* to = barAt(r.barTo);
    const int sa = systemIndexOfBar(r.barFrom);
    const int sb = systemIndexOfBar(r.barTo);
    if (!from || !to || sa < 0 || sb < 0 || !partAt(r.partFrom) || !partAt(r.partTo))
        return;
    if (!from->measure(r.partFrom) || !to->measure(r.partTo))
        return;
    if (r.partFrom == r.partTo && sa < sb) {
        for (int i = sa; i <= sb; ++i) {
            TNotationSystem* s = system(i);
            TNotationHoverRange piece = r;
            const int firstBar = bars.indexOf(s->bar(0));
            const int lastBar = bars.indexOf(s->bar(s->count() - 1));
            piece.barFrom = std::max(r.barFrom, firstBar);
            piece.barTo = std::min(r.barTo, lastBar);
            if (piece.barFrom != r.barFrom)
                piece.tickFrom = 0;
            if (piece.barTo != r.barTo)
                piece.tickTo = -1;
            paintHoverRange(canvas, piece);
        }
        return;
    }
    const TNotationSystem* a = system(sa);
    const TNotationSystem* b = system(sb);
    int topY, bottomY;
    if (r.partFrom > 0) {
        const TNotationMeasure* m = from->measure(r.partFrom);
        topY = a->y + m->y + m->bounds.top;
    } else {
        topY = a->y + a->bounds.top + 1 + (jazzRows > 0 ? 3 + 30 * jazzRows : 0);
    }
    if (r.partTo == partCount() - 1) {
        bottomY = b->y + b->bounds.bottom - 1 - 32 * figuredRows;
    } else {
        const TNotationMeasure* m = to->measure(r.partTo);
        bottomY = b->y + m->y + m->bounds.bottom;
    }
    const TNotationBar* reference = sa < sb ? system(sa + 1)->bar(0) : from;
    int leftX = reference->x;
    const TNotationDivision* d = reference->eventDivisionAt(r.tickFrom);
    if (r.tickFrom == 0 && justified == njSingleMiddle)
        leftX += reference->prefixWidth() + 2;
    else if (d && reference == from)
        leftX += d->x + d->bounds.left - 6;
    else
        leftX += 2;
    int rightX = to->x;
    if (r.tickTo == -1) {
        rightX += to->barLineX() - 8;
    } else {
        const TNotationDivision* e = to->divisionAfterEvents(r.tickTo);
        const TNotationDivision* at = to->eventDivisionAt(r.tickTo);
        Q_UNUSED(at);
        rightX += (e ? e->x + e->bounds.left : to->barLineX()) - 8;
    }
    canvas->drawShape(leftX, topY, rightX - leftX + 1, bottomY - topY + 1, 2,
                      mouseMode == nmmSelectToDelete || mouseMode == nmmSelectToClear ? QColor(0xFF, 0, 0) : tealColour,
                      QColor(Qt::transparent));
}

void TNotationScore::paintPlayLine(TCanvas* canvas)
{
    if (!showPlayLine || barCount() == 0 || partCount() == 0 || !partAt(playPartFrom) || !partAt(playPartTo))
        return;
    int start = 0;
    const int index = barAtTick(playPosition, start);
    TNotationBar* b = barAt(index);
    if (!b || b->count() < partCount())
        return;
    const int si = systemIndexOfBar(index);
    if (si < 0)
        return;
    const TNotationSystem* s = system(si);
    int topY, bottomY;
    if (playPartFrom > 0) {
        topY = s->y + b->measure(playPartFrom)->y + b->measure(playPartFrom)->bounds.top + 5;
    } else {
        topY = s->y + s->bounds.top + 5;
        if (jazzRows > 0)
            topY += jazzRows * 32 - 2;
    }
    if (playPartTo == partCount() - 1) {
        bottomY = s->y + s->bounds.bottom - 5;
        if (figuredRows > 0)
            bottomY -= figuredRows * 34 - 2;
    } else {
        bottomY = s->y + b->measure(playPartTo)->y + b->measure(playPartTo)->bounds.bottom - 5;
    }
    const TNotationDivision* d = b->eventDivisionAt(playPosition - start + 24);
    const int px = b->x + (d ? d->x + d->bounds.left - 2 : 2);
    canvas->drawLine(px, topY, px, bottomY, 2, tealColour);
}

void TNotationScore::paintTaps(TCanvas* canvas)
{
    if (barCount() == 0)
        return;
    QList<int> starts, ends, widths, durations;
    int running = 0;
    for (int i = 0; i < barCount(); ++i) {
        const TNotationBar* b = barAt(i);
        int width = barExtraWidth;
        int duration = b->timeSigLength();
        if (b->irregularLength > 0 && b->timeSigLength() > 0) {
            width = width * b->irregularLength / b->timeSigLength();
            duration = duration * b->irregularLength / b->timeSigLength();
        }
        starts << running;
        running += duration;
        ends << running;
        widths << width;
        durations << duration;
    }
    canvas->save();
    canvas->setAntialiasing(true);
    for (int p = 0; p < partTaps.size() && p < partCount(); ++p) {
        for (const TTapItem& tap : partTaps.at(p)) {
            int index = 0;
            int time = tap.time;
            if (tap.flag || (tap.kind != 1 && tap.kind != 2)) {
                index = barCount() - 1;
                for (int i = 0; i < barCount(); ++i)
                    if (ends.at(i) > time) {
                        index = i;
                        break;
                    }
            } else {
                index = std::clamp(tap.barIndex, 0, barCount() - 1);
            }
            if (index == barCount() - 1 && time >= ends.at(index))
                time = ends.at(index) - 1;
            const TNotationBar* b = barAt(index);
            const int si = systemIndexOfBar(index);
            if (si < 0 || durations.at(index) <= 0)
                continue;
            const TNotationSystem* s = system(si);
            const TNotationStaff* staff = s->staves->staff(p);
            const TNotationMeasure* lastMeasure = b->measure(b->count() - 1);
            if (!staff || !lastMeasure)
                continue;
            const int tx = b->prefixWidth() + widths.at(index) * (time - starts.at(index)) / durations.at(index) + b->x + 18;
            const int ty = s->y + staff->y + staff->bounds.bottom - lastMeasure->marginBottom - 13;
            if (!tap.flag)
                canvas->drawPolygon(tx, ty, 11, 5, tap.colour);
            else if (tap.kind == 5)
                canvas->drawLine(tx, ty, tx, ty + 11, 3, tap.colour);
            else
                canvas->drawLine(tx, ty - 10, tx, ty + 11, 1, QColor(0x90, 0x90, 0x90));
        }
    }
    canvas->restore();
}

TMidiPlay* TNotationScore::player()
{
    return TAudioSystem::instance()->midiPlay();
}

bool TNotationScore::playAll()
{
    TMidiPlayTrackSet list;
    getPlayNotes(list, -1);
    applyTrackSettings(list.tracks);
    if (resetMelodicPrograms)
        resetPrograms(list.tracks);
    return play(list, barCount(), 0, partCount() - 1, 0);
}

bool TNotationScore::playPart(int index)
{
    if (!partAt(index))
        return false;
    TMidiPlayTrackSet list;
    getPlayNotes(list, index);
    applyTrackSettings(list.tracks);
    if (resetMelodicPrograms)
        resetPrograms(list.tracks);
    return play(list, barCount(), index, index, 0);
}

bool TNotationScore::playBar(int index)
{
    if (index < 0)
        return playPartFrom == playPartTo ? playPart(playPartFrom) : playAll();
    if (!barAt(index))
        return false;
    TMidiPlayTrackSet list;
    for (int p = 0; p < partCount(); ++p) {
        if (playPartFrom == playPartTo && p != playPartFrom)
            continue;
        partAt(p)->measurePlayNotes(list.tracks, index, p + 1);
    }
    applyTrackSettings(list.tracks);
    return play(list, 0, playPartFrom, playPartTo, playPosition);
}

void TNotationScore::setPlayRange(int from, int to, int offset)
{
    playPartFrom = from;
    playPartTo = to;
    playOffset = offset;
    scrollTo(0, 0);
}

bool TNotationScore::play(const TMidiPlayTrackSet& list, int metronomeBars, int partFrom, int partTo, int offset)
{
    TAudioSystem* audio = TAudioSystem::instance();
    TMidiPlay* midi = audio->midiPlay();
    midi->stop();
    audio->stopWavePlay();
    midi->openOutput(true);
    bool any = false;
    for (const TMidiPlayTrack& t : list.tracks)
        any = any || !t.notes.isEmpty();
    if (!any)
        return false;
    TSMF smf;
    smf.setFromTrackSet(list);
    if (!metronome)
        metronomeBars = 0;
    const bool clicks = metronomeBars > 0 || countInBars > 0;
    if (clicks) {
        TMidiCountInRequest request;
        request.metronomeBars = metronomeBars;
        request.countInBars = countInBars;
        request.accentNote = 76;
        request.otherNote = 77;
        smf.addCountIn(request);
    }
    playPartFrom = partFrom;
    playPartTo = partTo;
    playOffset = offset;
    if (playReceiver)
        midi->setNotationReceiver(playReceiver);
    midi->playSMF(smf, playUsesMeter, clicks, 0);
    return true;
}

void TNotationScore::setPlayPosition(int midiTicks)
{
    if (midiTicks < 0) {
        playPosition = -1;
    } else {
        qint64 position = qint64(midiTicks) * 9600 / 1024 + playOffset;
        if (position > 0 && playPositionScale > 0)
            position *= playPositionScale;
        playPosition = int(position);
    }
    repaint();
}

bool TNotationScore::playPositionInfo(int midiTicks, int& barNumber, int& beat, int& ticksInBeat) const
{
    barNumber = beat = ticksInBeat = 0;
    if (midiTicks < 0 || barCount() == 0)
        return false;
    const qint64 position = qint64(midiTicks) * 9600 / 1024 + playOffset;
    if (position < 0)
        return false;
    int start = 0;
    const int index = barAtTick(int(position), start);
    const TNotationBar* b = barAt(index);
    if (!b || b->beatUnitTicks() == 0)
        return false;
    barNumber = anacrusisLength > 0 ? index : index + 1;
    beat = int(position - start) / b->beatUnitTicks() + 1;
    ticksInBeat = int(position - start) % b->beatUnitTicks();
    return true;
}
