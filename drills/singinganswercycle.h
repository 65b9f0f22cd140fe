#pragma once

#include <QList>
#include <QObject>

#include "theory/notename.h"
#include "theory/playnote.h"

class QPushButton;
class TDrillForm;
class TLedWidget;

// The colours of a progress lamp of a sung answer: dark blue once the note
// is sung, pale blue before (red would read as a wrong note).
void setSungLampColours(TLedWidget *lamp);

// The answer of a singing window: the microphone opened for the question
// and left idle, a Start button that starts (or restarts) recording, sung
// notes collected up to the expected count with progress lamps, and the
// answer submitted through the window once every note is sung.
class TSingingAnswerCycle : public QObject
{
    Q_OBJECT
public:
    TSingingAnswerCycle(TDrillForm *form, QPushButton *start, const QList<TLedWidget *> &lamps);

    // Opens the microphone (idle) and prepares the hub for the question;
    // false when the microphone could not be opened (the user was told).
    bool begin(const TMidiPlayNoteList &expected, bool sharps, const TPitchRange &vocalRange,
               TMidiPlayNoteList *answer);
    // Shows the lamps of the expected notes, lit in colour.
    void showLamps(int expectedCount);
    // The Start button: records, from the first note again when already recording.
    void start();
    // One note from the pitch tracker.
    void noteOn(TNoteName noteName, int octave);
    void resetAnswer();

    bool microphoneOpen() const { return m_open; }
    int answerCount() const { return m_answer ? m_answer->size() : 0; }
    // Imitation windows clear this: the hub is told the next note only after each sung one.
    bool expectFirstNote = true;
    // Lines that may repeat a pitch set this: every sung note counts.
    bool acceptRepeatedNotes = false;
    // Duration code the sung notes are stored with.
    int answerDuration = 1;

private:
    bool openMicrophone();
    void updateLamps();

    TDrillForm *m_form;
    QPushButton *m_start;
    QList<TLedWidget *> m_lamps;
    TMidiPlayNoteList *m_answer = nullptr;
    int m_expected = 0;
    bool m_open = false;
};
