/*
 * Fills a two-list chooser with the program-wide scales, keyed by number, and carries a level's
 * choice in and out as lists of those numbers.
 */
#include "leveleditors/leveleditorscale.h"

#include "theory/scale.h"

TLevelEditorScale::TLevelEditorScale(QWidget *parent) : TSelectAvailable(parent)
{
    clear();
    for (const TScale *scale : TScaleList::instance())
        addValue(scale->scaleNum, scale->displayName(), false);
    setAvailableRow(0);
    setAvailableTitle(tr("Available Scales"));
    setSelectedTitle(tr("Included Scales"));
}

void TLevelEditorScale::readScales(TScaleList *scales)
{
    // A null list is treated as an empty choice.
    setIncludedValues(scales ? scales->scaleNumbers() : QList<int>());
}

void TLevelEditorScale::writeScales(TScaleList *scales)
{
    if (scales)
        TScaleList::instance().setFromNumbers(*scales, includedValues());
}
