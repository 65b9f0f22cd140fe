#pragma once

#include <QString>
#include <QStringList>

// Answer devices a question allows: on-screen piano (0), guitar (1), solfege
// ladder (2) and an external MIDI keyboard (3).
class TAnswerDevices
{
public:
    enum Device { Piano = 0, Guitar = 1, Solfege = 2, MidiIn = 3 };

    TAnswerDevices() { reset(); }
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

    // Device names for the text, in device order.
    static QString deviceName(int device);
    // "a, b or c": items joined by ", ", the last by the translated " or ".
    static QString joinWithOr(const QStringList &items);

    bool operator==(const TAnswerDevices &other) const;
    bool operator!=(const TAnswerDevices &other) const { return !(*this == other); }
};
