#include "notation/score.h"

#include "notation/system.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/prompt.h"

#include <cmath>

void TNotationScore::relayout()
{
    laidOut = true;
    int h = 0, w = 0;
    layout(&h, &w);
    repaint();
}

void TNotationScore::layout(int* height, int* width)
{
    if (height)
        *height = 0;
    if (width)
        *width = 0;
    afterLayout();
}

void TNotationScore::layoutSystems(int) {}
void TNotationScore::layoutBar(TNotationBar*, int) {}

TNotationSystem* TNotationScore::system(int index) const
{
    return index >= 0 && index < systems.count() ? static_cast<TNotationSystem*>(systems.at(index)) : nullptr;
}

int TNotationScore::contentWidth() const
{
    return margin * 2 + 2 + zoomed(totalWidth);
}

int TNotationScore::contentHeight() const
{
    return margin * 2 + 2 + zoomed(systems.bounds.height());
}

int TNotationScore::systemTop(int) const { return -1; }
int TNotationScore::systemBottom(int) const { return -1; }
