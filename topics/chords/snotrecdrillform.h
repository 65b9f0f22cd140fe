#pragma once

#include <QMetaObject>

#include "drills/drillform.h"
#include "theory/notename.h"

class QLabel;
class QToolButton;
class TDrillButtonBox;
class TMicrophoneImage;
class TSNotRecDrill;

// The named chord note window: plays the chord, names the note to sing and
// takes the first note the pitch tracker reports as the answer.
class TSNotRecDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSNotRecDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSNotRecDrillForm() override;

    void retranslateUi() override;
    void submitAnswer() override;
    void connectInput() override;
    void disconnectInput() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;

    TDrillButtonBox *drillButtons() const { return m_buttons; }
    QLabel *questionLabel() const { return m_question; }
    bool microphoneOpen() const { return m_microphoneOpen; }

public slots:
    void noteOn(TNoteName noteName, int octave);

private:
    TSNotRecDrill *notRecDrill() const;
    // Opens the microphone for the window and stops recording at once; false when it failed.
    bool openMicrophone();

    QToolButton *m_help;
    QLabel *m_instructions;
    QLabel *m_question;
    QLabel *m_singing;
    TMicrophoneImage *m_microphone;
    TDrillButtonBox *m_buttons;
    bool m_microphoneOpen = false;
    QMetaObject::Connection m_noteOn;
};
