#include "courses/syllabus.h"

QList<TChordSymbolOptions *> chordSymbolSelections(const QList<TSyllabus *> &syllabuses)
{
    QList<TChordSymbolOptions *> list;
    for (TSyllabus *s : syllabuses)
        if (s)
            list.append(s->drillOptions.chordSymbolSelection());
    return list;
}
