/*
 * Finds the minor key on a given tonic by trying 0 to 7 accidentals, sharps before flats; for C it
 * stops at three flats.
 */
#include "topics/pitch/keycontext.h"

TKey contextKeyFor(const TKey &key)
{
    if (key.keyTonality == TTonalityClass::tonMinor || !tonalityData().tonalityItem(key.keyTonality).isMinor)
        return key;
    const TNoteName tonic = key.tonic();
    for (int accidentals = 0; accidentals <= 7; ++accidentals) {
        for (bool sharps : {true, false}) {
            const TKey minor(TTonalityClass::tonMinor, accidentals, sharps);
            if (minor.tonic() == tonic)
                return minor;
        }
    }
    // No signature matched, so only the tonality changes.
    TKey minor = key;
    minor.keyTonality = TTonalityClass::tonMinor;
    return minor;
}
