#pragma once

#include <QColor>

class TNotationPart;

// A layout redraws the events of a voice in their normal colour unless they
// are selected: this selects the events of the first voice that an answer
// comparison coloured with the mark, so the review keeps showing them.
void keepCompareMarks(TNotationPart &part, const QColor &mark);
