/*
 * Declares the window that plays a comparison question, shows its progress and passes the choice
 * to the drill; the drill is reached through intComDrill, which can return null.
 */
#pragma once

#include "drills/drillform.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;
class TDrillButtonBox;
class TSIntComDrill;

// The interval comparison window: lights the indicator of the interval that
// is sounding and takes the answer with two radio buttons.
class TSIntComDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSIntComDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSIntComDrillForm() override;

    QString incompleteAnswerText() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void storeAnswer() override;
    void retranslateUi() override;

    TSIntComDrill *intComDrill() const;

    QToolButton *btnHelp = nullptr;
    QLabel *instructions = nullptr;
    QFrame *playBox1 = nullptr;
    QFrame *playBox2 = nullptr;
    QLabel *indicator1 = nullptr;
    QLabel *indicator2 = nullptr;
    QGroupBox *answerPanel = nullptr;
    QRadioButton *answer1 = nullptr;
    QRadioButton *answer2 = nullptr;
    QButtonGroup *answerGroup = nullptr;
    TDrillButtonBox *drillButtons = nullptr;
    // Callbacks since playback last began; playQuestion sets it back to 0.
    int callbackCount = 0;

public slots:
    // Connected by its name as a string, so a rename still compiles but breaks the connection at
    // run time.
    void midiPlayCallback();
};
