#pragma once

// What saving a course or a syllabus clears in the cached record, kept so
// that a failed commit can put it back: the rolled-back rows are then still
// pending and the next save writes them again.

#include "courses/courselist.h"
#include "courses/syllabus.h"
#include "drills/drilloptions.h"

struct TDrillOptionsSaveState
{
    explicit TDrillOptionsSaveState(const TDrillOptions &o)
        : number(o.number), options(o.optionsModified), solfege(o.solfegeModified),
          chordSymbols(o.chordSymbolsModified), groupings(o.groupingsModified)
    {
    }
    void restore(TDrillOptions &o) const
    {
        // a set numbered in the rolled-back transaction has no row yet
        if (number <= 0)
            o.number = number;
        o.optionsModified = options;
        o.solfegeModified = solfege;
        o.chordSymbolsModified = chordSymbols;
        o.groupingsModified = groupings;
    }
    int number;
    bool options, solfege, chordSymbols, groupings;
};

struct TCourseSaveState
{
    explicit TCourseSaveState(TCourse *c)
        : course(c), flags(c->flags()), classesChanged(c->classesChanged), timeslotsChanged(c->timeslotsChanged),
          optionsColumn(c->DRILL_OPTIONS_NUM), options(c->drillOptions)
    {
    }
    void restore() const
    {
        course->setFlags(flags);
        course->classesChanged = classesChanged;
        course->timeslotsChanged = timeslotsChanged;
        if (options.number <= 0)
            course->DRILL_OPTIONS_NUM = optionsColumn;
        options.restore(course->drillOptions);
    }
    TCourse *course;
    TDataRecord::Flags flags;
    bool classesChanged, timeslotsChanged;
    int optionsColumn;
    TDrillOptionsSaveState options;
};

struct TSyllabusSaveState
{
    explicit TSyllabusSaveState(TSyllabus *s) : syllabus(s), flags(s->flags()), options(s->drillOptions) {}
    void restore() const
    {
        syllabus->setFlags(flags);
        options.restore(syllabus->drillOptions);
    }
    TSyllabus *syllabus;
    TDataRecord::Flags flags;
    TDrillOptionsSaveState options;
};
