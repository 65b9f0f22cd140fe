#pragma once

#include "theory/key.h"

// The key to hand the key-context builder: it plays the minor tonic triad
// only for the minor tonality itself, so a melodic-minor, minor-pentatonic or
// modal minor key becomes the minor key on the same tonic. Other keys are
// returned as they are.
TKey contextKeyFor(const TKey &key);
