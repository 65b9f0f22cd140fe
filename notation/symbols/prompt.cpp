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
    clearBeamNeighbours();
    promptDivision->children.clear();
    delete promptDivision;
    promptDivision = nullptr;
}

void TNotationPrompt::setPosition(int px, int py)
{
    x = px;
    y = py;
    positioned = true;
}

void TNotationPrompt::paint(TCanvas*, int, int) {}
void TNotationPrompt::paintPrompt(TCanvas*) {}
int TNotationPrompt::promptY() const { return 0; }
bool TNotationPrompt::inRange() const { return true; }
void TNotationPrompt::setBeamNeighbour(int, TNotationEvent*) {}
void TNotationPrompt::clearBeamNeighbours() {}

void TNotationPrompt::setRange(int lowName, int lowOctave, int highName, int highOctave)
{
    rangeLowName = lowName;
    rangeLowOctave = lowOctave;
    rangeHighName = highName;
    rangeHighOctave = highOctave;
}

void TNotationRepeat::calcBounds(bool) {}
void TNotationRepeat::paint(TCanvas*, int, int) {}
