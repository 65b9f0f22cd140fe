/*
 * Visits the first voice of each measure in a part and sets every event's selected flag from its
 * colour, so events in other colours lose an earlier selection.
 */
#include "topics/pitch/comparemarks.h"

#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"

void keepCompareMarks(TNotationPart &part, const QColor &mark)
{
    for (int m = 0; m < part.count(); ++m) {
        TNotationMeasure *measure = part.measureAt(m);
        TNotationVoice *voice = measure ? measure->voiceAt(0) : nullptr;
        if (!voice)
            continue;
        for (int e = 0; e < voice->count(); ++e)
            voice->event(e)->selected = voice->event(e)->colour == mark;
    }
}
