#pragma once

#include "topics/rhythm/rhythmnotationform.h"

class TSRhyDicDrill;
class TSRhyDicLevel;
class TfrmNotePalette;

// The rhythm dictation window: instructions, a one-line percussion staff
// for the answer, the note palette and the drill buttons.
class TSRhyDicDrillForm : public TRhythmNotationDrillForm
{
    Q_OBJECT
public:
    TSRhyDicDrillForm(TDrill *drill, QWidget *parent = nullptr);

    void retranslateUi() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void playQuestion() override;
    void storeAnswer() override;

    TfrmNotePalette *notePalette() const { return m_palette; }

private:
    TSRhyDicDrill *rhyDicDrill() const;

    TSRhyDicLevel *m_level = nullptr;
    TfrmNotePalette *m_palette;
};
