/*
 * Joins one pitch drill to its staff, keyboard and microphone input, with overrides for the
 * question's course and slots for incoming notes.
 */
#pragma once

#include "drills/drillform.h"
#include "theory/notename.h"

class TSAbsPitDrill;
class TSAbsPitLevel;
class TToneGen;
namespace Ui {
class TSAbsPitDrillForm;
}

// The absolute pitch window: a staff (and the keyboards) for entering the
// played notes, or the target note and the microphone for a sung recall.
class TSAbsPitDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSAbsPitDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSAbsPitDrillForm() override;

    void retranslateUi() override;
    void updateReplayButton() override;
    void submitAnswer() override;
    void connectInput() override;
    void disconnectInput() override;
    QString incompleteAnswerText() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void storeAnswer() override;

    Ui::TSAbsPitDrillForm *ui() const { return m_ui; }
    TToneGen *toneGen() const { return m_toneGen; }
    bool microphoneOpen() const { return m_microphoneOpen; }

public slots:
    void noteOn(TNoteName noteName, int octave);
    void noteOff(TNoteName noteName, int octave);
    // Named for Qt's connection by name in setupUi(); renaming the slot or the pageStack widget
    // would silently stop the resizing.
    void on_pageStack_currentChanged(int index);

private:
    TSAbsPitDrill *absPitDrill() const;
    bool openMicrophone();
    void setSubmitText(const QString &text);

    // Null when the window was given another kind of drill.
    TSAbsPitDrill *m_drill;
    // Taken from the drill in showQuestion(), not owned.
    TSAbsPitLevel *m_level = nullptr;
    TToneGen *m_toneGen;
    Ui::TSAbsPitDrillForm *m_ui;
    // Result of the last opening attempt, not a sign of recording.
    bool m_microphoneOpen = false;
};
