#pragma once

// Registers the reference-content editors with the administration registry:
// scales (50), chords (51), concepts (52), terms (54) and composers (56).
void registerReferenceEditors();
