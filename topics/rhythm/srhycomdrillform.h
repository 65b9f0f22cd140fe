/*
 * Declares the window that links a rhythm comparison drill to its score, indicators and answer
 * controls. The TDrillForm overrides cover the course of a question, from showing and playing it
 * to checking and storing the answer. Two small groups of state last between calls: the shown
 * type, which the texts depend on, and the queued flags with the callback count, which the
 * indicator lights depend on.
 */
#pragma once

#include "drills/drillform.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class TDrillButtonBox;
class TNotation;
class TSRhyComDrill;
class TSRhyComLevel;
class TfrmNotePalette;

// The rhythm comparison window: the two rhythms' indicators, and by
// question type the same/different choice, the first rhythm to highlight,
// or the first rhythm with a copy to correct.
class TSRhyComDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TSRhyComDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSRhyComDrillForm() override;

    void retranslateUi() override;
    void updateReplayButton() override;
    QString incompleteAnswerText() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void storeAnswer() override;

    TNotation *notation() const { return m_notation; }
    TfrmNotePalette *notePalette() const { return m_palette; }
    QLabel *notationInstructions() const { return m_notationInstructions; }
    QLabel *extraInstructions() const { return m_extra; }
    QLabel *multiInstructions() const { return m_multi; }
    QPushButton *indicator(int n) const { return n == 1 ? m_indicator1 : m_indicator2; }
    QLabel *replayLabel(int n) const { return n == 1 ? m_replays1 : m_replays2; }
    // Uses the ids of m_answers: 0 is Same, and other values give Different.
    QRadioButton *answerButton(int id) const { return id == 0 ? m_same : m_diff; }
    QWidget *sameDiffWidget() const { return m_sameDiff; }
    TDrillButtonBox *drillButtons() const { return m_buttons; }
    int callbackCount() const { return m_callbacks; }

public slots:
    // Connected by name through SLOT(), so renaming it or changing its parameters still compiles
    // but breaks the connection at run time.
    void midiPlayCallback();
    void on_indicator1_clicked();
    void on_indicator2_clicked();

private:
    TSRhyComDrill *rhyComDrill() const;
    void playOne(int which);
    // The instructions and part names of the shown question's type.
    void applyQuestionTexts();

    TSRhyComLevel *m_level = nullptr;
    int m_shownType = -1;       // question type shown, -1 before the first
    bool m_shownMelodic = false;
    QButtonGroup *m_answers;
    // Index 0 stands for Rhythm 1 and index 1 for Rhythm 2; both are true when the whole question
    // plays.
    bool m_queued[2] = {false, false};
    // Callbacks received since playback was last started from this window.
    int m_callbacks = 0;
    // The widgets from here on are created in the constructor and belong to their Qt parents, so
    // they are not deleted by hand.
    QLabel *m_notationInstructions;
    QLabel *m_extra;
    QToolButton *m_help;
    TNotation *m_notation;
    QWidget *m_multiGroup;
    QLabel *m_multi;
    QPushButton *m_indicator1;
    QPushButton *m_indicator2;
    QLabel *m_replays1;
    QLabel *m_replays2;
    QWidget *m_sameDiff;
    QGroupBox *m_answerGroup;
    QRadioButton *m_same;
    QRadioButton *m_diff;
    TfrmNotePalette *m_palette;
    TDrillButtonBox *m_buttons;
};
