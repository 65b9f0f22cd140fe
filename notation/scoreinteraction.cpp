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

bool TNotationScore::isValidRange(const TNotationHoverRange&) const { return false; }
void TNotationScore::setSystemsBackground(bool) {}
void TNotationScore::partEditToggled(int, bool) {}

void TNotationScore::setPartTaps(int index, const TTapItemList& taps)
{
    if (index < 0)
        return;
    while (partTaps.size() <= index)
        partTaps.append(TTapItemList());
    partTaps[index] = taps;
}

void TNotationScore::paint(TCanvas*, int, int, int, int) {}

TMidiPlay* TNotationScore::player()
{
    return TAudioSystem::instance()->midiPlay();
}

bool TNotationScore::playAll() { return false; }
bool TNotationScore::playPart(int) { return false; }
bool TNotationScore::playBar(int) { return false; }

void TNotationScore::setPlayRange(int from, int to, int offset)
{
    playPartFrom = from;
    playPartTo = to;
    playOffset = offset;
    scrollTo(0, 0);
}

bool TNotationScore::play(const TMidiPlayTrackSet&, int, int, int, int) { return false; }

void TNotationScore::setPlayPosition(int) {}

bool TNotationScore::playPositionInfo(int, int& barNumber, int& beat, int& ticksInBeat) const
{
    barNumber = beat = ticksInBeat = 0;
    return false;
}
