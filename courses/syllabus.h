#pragma once

#include <QList>

#include "drills/drilloptions.h"

// A syllabus: the school's choice of drill options among others.
class TSyllabus
{
public:
    int syllabusNum = 0;
    TDrillOptions drillOptions;
};

// The chord-symbol selections of the syllabuses, in list order, as the
// chord save takes them.
QList<TChordSymbolOptions *> chordSymbolSelections(const QList<TSyllabus *> &syllabuses);
