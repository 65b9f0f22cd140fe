#include "drills/levelcontrollers.h"

void TLevelControllers::reset()
{
    pianoAllowed = false;
    guitarAllowed = false;
    solfegeAllowed = false;
    midiInAllowed = false;
    defaultController = -1;
    disableOtherEntry = false;
    anyAllowed = false;
    inputEnabled = false;
    sticky = false;
}

bool TLevelControllers::isAllowed(int device) const
{
    switch (device) {
    case Piano: return pianoAllowed;
    case Guitar: return guitarAllowed;
    case Solfege: return solfegeAllowed;
    case MidiIn: return midiInAllowed;
    default: return false;
    }
}

int TLevelControllers::allowedCount() const
{
    int n = 0;
    for (int i = 0; i < 4; ++i)
        n += isAllowed(i) ? 1 : 0;
    return n;
}

int TLevelControllers::firstAllowed() const
{
    for (int i = 0; i < 4; ++i)
        if (isAllowed(i))
            return i;
    return -1;
}

bool TLevelControllers::otherEntryAllowed() const
{
    return !(allowedCount() > 0 && disableOtherEntry);
}

void TLevelControllers::setAllowed(int device, bool allowed)
{
    switch (device) {
    case Piano: pianoAllowed = allowed; break;
    case Guitar: guitarAllowed = allowed; break;
    case Solfege: solfegeAllowed = allowed; break;
    case MidiIn: midiInAllowed = allowed; break;
    default: return;
    }
    defaultController = firstAllowed();
}
