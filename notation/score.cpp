#include "notation/score.h"

#include "notation/symbols/bar.h"
#include "notation/symbols/part.h"

TNotationScore::TNotationScore() = default;

TNotationScore::~TNotationScore() = default;

int TNotationScore::fullBarCount() const
{
    if (barCount() < 2)
        return barCount();
    return anacrusisLength > 0 ? barCount() - 1 : barCount();
}

TNotationBar* TNotationScore::barAt(int index) const
{
    return index >= 0 && index < bars.count() ? static_cast<TNotationBar*>(bars.at(index)) : nullptr;
}

TNotationBar* TNotationScore::bar(int index)
{
    if (index != barCount())
        return barAt(index);
    if (barCount() == 0)
        return insertBar(-1);
    TNotationBar* last = barAt(barCount() - 1);
    TNotationBar* copy = last->clone();
    if (last->barLineType == nbtDoubleThickRight)
        last->barLineType = nbtSingle;
    copy->irregularLength = 0;
    copy->timeSigCopied = last->irregularLength <= 0;
    bars.append(copy);
    return copy;
}

TNotationBar* TNotationScore::insertBar(int index)
{
    auto* b = new TNotationBar;
    if (index < 0 || index >= barCount())
        bars.append(b);
    else
        bars.insert(index, b);
    modified = true;
    return b;
}

TNotationBar* TNotationScore::appendBar()
{
    TNotationBar* last = barAt(barCount() - 1);
    if (anacrusisCompensating && barCount() >= 2 && last->irregularLength > 0) {
        auto* b = new TNotationBar;
        b->assign(*last);
        b->irregularLength = 0;
        bars.insert(barCount() - 1, b);
        modified = true;
        return b;
    }
    TNotationBar* b = bar(barCount());
    modified = true;
    return b;
}

TNotationBar* TNotationScore::takeBar(int index)
{
    if (!barAt(index))
        return nullptr;
    return static_cast<TNotationBar*>(bars.takeAt(index));
}

bool TNotationScore::deleteBar(int index)
{
    TNotationBar* b = takeBar(index);
    delete b;
    if (b)
        modified = true;
    return b != nullptr;
}

TNotationPart* TNotationScore::partAt(int index) const
{
    return index >= 0 && index < parts.count() ? static_cast<TNotationPart*>(parts.at(index)) : nullptr;
}

TNotationPart* TNotationScore::part(int index)
{
    if (index == partCount()) {
        auto* p = new TNotationPart;
        parts.append(p);
        return p;
    }
    return partAt(index);
}

bool TNotationScore::deletePart(int index)
{
    if (!partAt(index))
        return false;
    parts.removeAt(index);
    modified = true;
    return true;
}

bool TNotationScore::swapParts(int a, int b)
{
    if (!partAt(a) || !partAt(b))
        return false;
    parts.swap(a, b);
    modified = true;
    return true;
}

int TNotationScore::freeChannel() const
{
    for (int channel = 1; channel <= 15; ++channel) {
        if (channel == 10)
            continue;
        bool used = false;
        for (int i = 0; i < partCount() && !used; ++i)
            used = partAt(i)->playChannel == channel;
        if (!used)
            return channel;
    }
    return 0;
}

void TNotationScore::setTimeScale(int a, int b)
{
    timeScale = a == 0 ? 0 : int(float(b) / float(a) * 24.0f);
}

void TNotationScore::setZoom(int percent)
{
    autoZoom = false;
    zoom = percent == 0 ? 100 : percent;
}

void TNotationScore::zoomIn()
{
    setZoom(nextZoom(effectiveZoom()));
}

void TNotationScore::zoomOut()
{
    setZoom(previousZoom(effectiveZoom()));
}

void TNotationScore::removeChordRow(int row, bool keepFirst)
{
    bool kept = false;
    for (int i = 0; i < barCount(); ++i) {
        TNotationBar* b = barAt(i);
        for (int k = 0; k < b->chordCount();) {
            if (b->chord(k)->row != row) {
                ++k;
                continue;
            }
            if (keepFirst && !kept) {
                kept = true;
                ++k;
                continue;
            }
            b->deleteChord(k);
        }
    }
    if (!kept) {
        if (row == 1)
            systemMarginTop = 10;
        else if (row == 0)
            systemMarginBottom = 10;
    }
}
