#pragma once

#include "drills/drillform.h"
#include "theory/notename.h"

class QFrame;
class QLabel;
class QRadioButton;
class QToolButton;
class TButtonGroup;
class TDrillButtonBox;
class TSScaDrill;

// The scale recognition window: sixteen scale names in two columns, or the
// scale played from its starting note on an answer device.
class TSScaDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSScaDrillForm(TDrill *drill, QWidget *parent = nullptr);

    void retranslateUi() override;
    QString incompleteAnswerText() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void storeAnswer() override;
    void connectInput() override;
    void disconnectInput() override;

    TSScaDrill *scaDrill() const;

    QToolButton *btnHelp = nullptr;
    QLabel *instructions = nullptr;
    QFrame *scaleGroup = nullptr;
    QLabel *numNotesEntered = nullptr;
    TDrillButtonBox *drillButtons = nullptr;
    TButtonGroup *answerGroup = nullptr;
    QList<QRadioButton *> answers;

public slots:
    void noteOn(TNoteName noteName, int octave);
    void noteOff(TNoteName noteName, int octave);

private slots:
    void hubNoteOn(TNoteName noteName, int octave, uint msecSinceStarted);
    void hubNoteOff(TNoteName noteName, int octave, uint msecSinceStarted);

private:
    // "You have entered %n note(s)." once the student has entered a note.
    void showEnteredCount();
};
