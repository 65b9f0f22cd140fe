#pragma once

#include "drills/drillform.h"

class QLabel;
class QToolButton;
class TDrillButtonBox;
class TNotation;
class TSelectRhythmElementsBtn;
class TSRhyEleDicDrill;

// The rhythm element dictation window: a one-line staff of one rest per
// beat, filled beat by beat with the element buttons.
class TSRhyEleDicDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSRhyEleDicDrillForm(TDrill *drill, QWidget *parent = nullptr);

    void retranslateUi() override;
    QString incompleteAnswerText() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void playQuestion() override;
    void clearAnswer() override;

    // Makes the beat under a click at ticks of the bar current.
    void selectBeatAt(int barIndex, int ticks);

    TNotation *notation() const { return m_notation; }
    TSelectRhythmElementsBtn *elementButtons() const { return m_elements; }
    QLabel *instructions() const { return m_instructions; }
    TDrillButtonBox *drillButtons() const { return m_buttons; }

    int unitTicks = 0;
    int currentBeat = 1;
    int currentBar = 1;
    int currentPosition = 1;

public slots:
    void elementClicked(int elementIndex);
    void notationPieceClicked();

private:
    TSRhyEleDicDrill *rhyEleDicDrill() const;
    void showAnswer();
    void selectCurrentBeat();

    QLabel *m_instructions;
    QToolButton *m_help;
    TNotation *m_notation;
    TSelectRhythmElementsBtn *m_elements;
    TDrillButtonBox *m_buttons;
};
