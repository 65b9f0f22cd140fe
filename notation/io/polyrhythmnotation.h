#pragma once
// The notation reader the polyrhythm pattern load checks its scores with.

// Makes the notation document reader the pattern load's checker (once per process).
void installPolyRhythmNotation();
