#include "notation/system.h"

#include "notation/canvas.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"

TNotationMeasure* TNotationStaff::measure(int i) const
{
    return i >= 0 && i < count() ? static_cast<TNotationMeasure*>(at(i)) : nullptr;
}

void TNotationStaff::calcBounds(bool) {}
void TNotationStaff::paint(TCanvas*, int, int) {}

TNotationSystem::TNotationSystem() : staves(new TNotationStaffList) {}

TNotationSystem::~TNotationSystem()
{
    unlinkBars();
    delete braces;
    delete staves;
}

TNotationBar* TNotationSystem::bar(int i) const
{
    return i >= 0 && i < count() ? static_cast<TNotationBar*>(at(i)) : nullptr;
}

void TNotationSystem::addBar(TNotationBar* b)
{
    insertBar(count(), b);
}

void TNotationSystem::insertBar(int index, TNotationBar* b)
{
    if (b->owner && b->owner != this) {
        const int k = b->owner->indexOf(b);
        if (k >= 0)
            b->owner->takeBar(k);
    }
    insert(index, b);
    b->owner = this;
}

TNotationBar* TNotationSystem::takeBar(int index)
{
    TNotationBar* b = bar(index);
    if (!b)
        return nullptr;
    children.removeAt(index);
    b->owner = nullptr;
    return b;
}

void TNotationSystem::unlinkBars()
{
    for (int i = 0; i < count(); ++i)
        bar(i)->owner = nullptr;
    children.clear();
}

int TNotationSystem::width(int indent) const
{
    int w = indent;
    for (int i = 0; i < count(); ++i)
        w += bar(i)->bounds.width();
    return w;
}

void TNotationSystem::layout(const TNotationSymbolList&, int, int, int) {}
void TNotationSystem::paintClipped(TCanvas*, int, int, int, int) {}

bool TNotationSystem::braceToNext(int i) const
{
    const TNotationStaff* s = staves ? staves->staff(i) : nullptr;
    return s && s->hasBrace;
}

int TNotationSystem::staffTop(int i) const
{
    const TNotationMeasure* m = bar(0) ? bar(0)->measure(i) : nullptr;
    return m ? m->staffTop() : 0;
}

int TNotationSystem::staffBottom(int i) const
{
    const TNotationMeasure* m = bar(0) ? bar(0)->measure(i) : nullptr;
    return m ? m->staffBottom() : 0;
}
