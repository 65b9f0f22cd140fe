/*
 * Declares the form that shows an interval question and takes its answer from buttons or played
 * notes, with the notes entering through slots that can be called directly or by the MIDI hub.
 */
#pragma once

#include "drills/drillform.h"
#include "theory/notename.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QRadioButton;
class QToolButton;
class TDrillButtonBox;
class TSIntRecDrill;
class TSIntRecLevel;

// The interval recognition window: twenty-five interval buttons, or the
// second note played on an answer device, submitted when its key is released.
class TSIntRecDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSIntRecDrillForm(TDrill *drill, QWidget *parent = nullptr);

    QString incompleteAnswerText() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void storeAnswer() override;
    void retranslateUi() override;
    void connectInput() override;
    void disconnectInput() override;

    TSIntRecDrill *intRecDrill() const;
    QRadioButton *answerButton(int interval) const;

    QToolButton *btnHelp = nullptr;
    QLabel *instructions = nullptr;
    QFrame *grpIntervals = nullptr;
    QLabel *extraInstructions = nullptr;
    TDrillButtonBox *drillButtons = nullptr;
    // Button ids are interval values, so an id can be compared with the drill's intervals.
    QButtonGroup *answerGroup = nullptr;
    // In creation order, matching the text table; use answerButton to search by interval.
    QList<QRadioButton *> answers;
    // Set once the starting note has been played, which lets a second identical note answer a
    // unison.
    bool firstNoteHeard = false;

public slots:
    void noteOn(TNoteName noteName, int octave);
    void noteOff(TNoteName noteName, int octave);

private slots:
    void hubNoteOn(TNoteName noteName, int octave, uint msecSinceStarted);
    void hubNoteOff(TNoteName noteName, int octave, uint msecSinceStarted);

private:
    void uncheckAnswers();
};
