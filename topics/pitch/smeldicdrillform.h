#pragma once

#include "drills/drillform.h"

class TNotationPart;
class TSMelDicDrill;
namespace Ui {
class TSMelDicDrillForm;
}

// The melody dictation window: an empty score of the melody's bars in its
// clef, time and key, and a note palette to write the played melody with.
class TSMelDicDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSMelDicDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSMelDicDrillForm() override;

    void retranslateUi() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void storeAnswer() override;
    void playAnswer() override;

    Ui::TSMelDicDrillForm *ui() const { return m_ui; }
    // The answer score's part for a question: its bars empty, the given
    // first note written and not editable.
    static TNotationPart *answerTemplate(const TSMelDicDrill &drill);

private:
    TSMelDicDrill *melDicDrill() const;

    Ui::TSMelDicDrillForm *m_ui;
};
