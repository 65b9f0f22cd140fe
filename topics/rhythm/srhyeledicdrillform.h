#pragma once

#include "topics/rhythm/rhythmnotationform.h"

class TSelectRhythmElementsBtn;
class TSRhyEleDicDrill;

// The rhythm element dictation window: a one-line staff of one rest per
// beat, filled beat by beat with the element buttons.
class TSRhyEleDicDrillForm : public TRhythmNotationDrillForm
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

    TSelectRhythmElementsBtn *elementButtons() const { return m_elements; }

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

    TSelectRhythmElementsBtn *m_elements;
};
