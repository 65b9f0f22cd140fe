#pragma once
// What the hub needs of an on-screen answer instrument (piano, guitar,
// solfege ladder). The widgets implement it; their event signals are
// pianoEvent (TNoteName, int, int), guitarEvent (TNoteName, int, bool) and
// solfegeEvent (TNoteName, int, bool) on the object that object() returns.

class QObject;
class TPitch;
class TPitchClassMap;

class IAnswerInstrument
{
public:
    virtual ~IAnswerInstrument() = default;
    virtual QObject *instrumentObject() = 0;
    virtual void markNote(const TPitch &pitch) = 0;
    virtual void unmarkNote(const TPitch &pitch) = 0;
    // Spellings of the expected notes; the solfege ladder may ignore them.
    virtual void setKeyNames(const TPitchClassMap &names) = 0;
    virtual void setTreatAsSharp(bool sharp) = 0;
};
