#pragma once

// Answer devices a level allows: on-screen piano (0), guitar (1), solfege
// ladder (2) and an external MIDI keyboard (3).
class TLevelControllers
{
public:
    enum Device { Piano = 0, Guitar = 1, Solfege = 2, MidiIn = 3 };

    TLevelControllers() { reset(); }
    void reset();

    bool pianoAllowed;
    bool guitarAllowed;
    bool solfegeAllowed;
    bool midiInAllowed;
    int defaultController;
    bool disableOtherEntry;
    // Filled for the question being asked, never stored.
    bool anyAllowed;
    bool inputEnabled;
    bool sticky;

    bool isAllowed(int device) const;
    int allowedCount() const;
    int firstAllowed() const;
    bool otherEntryAllowed() const;
    void setAllowed(int device, bool allowed);
};
