#pragma once
// Turns the inputs of a tapping window into taps with their age: space-bar
// presses that are not auto-repeats, mouse presses on the tap button and
// MIDI note-ons.

#include <QObject>

#include "theory/notename.h"

class QInputEvent;

class TTapInput : public QObject
{
    Q_OBJECT
public:
    explicit TTapInput(QObject *parent = nullptr);

    // Watches the widget's key and mouse presses.
    void watch(QObject *widget);
    // Milliseconds since a keyboard or mouse event happened.
    static int eventAge(const QInputEvent *event);
    // Milliseconds since a MIDI hub note happened.
    static int noteAge(uint msecSinceStarted);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A tap that happened ageMs milliseconds ago; mouse is set for a button press.
    void tapped(int ageMs, bool mouse);

public slots:
    void noteOn(TNoteName noteName, int octave, uint msecSinceStarted);
};
