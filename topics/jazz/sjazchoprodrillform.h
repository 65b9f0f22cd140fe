#pragma once

#include "drills/drillform.h"

#include <functional>

class QLabel;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class TButtonGroup;
class TDrillButtonBox;
class TJazChoProButtons;
class TJazzChordGrid;
class TSJazChoProDrill;

// The jazz chord-progression window: for an entered answer a cell per chord
// filled through the jazz chord buttons; for multiple choice the five
// alternatives as rows of chord symbols under the rhythm, each with a
// numbered button.
class TSJazChoProDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    explicit TSJazChoProDrillForm(TDrill *drill, QWidget *parent = nullptr);

    void retranslateUi() override;
    void clearAnswer() override;
    QString incompleteAnswerText() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void storeAnswer() override;

    bool loadAnswerChord(int index);
    bool storeAnswerChord(int index);
    void buildChoices();

    QStackedWidget *pages() const { return m_stackedWidget; }
    TJazzChordGrid *notation() const { return m_notation; }
    TJazzChordGrid *progression() const { return m_progression; }
    TJazChoProButtons *chordButtons() const { return m_chordButtons; }
    TButtonGroup *choiceGroup() const { return m_group; }
    QRadioButton *choiceButton(int row) const;
    QLabel *instructions() const { return m_instructions; }
    TDrillButtonBox *drillButtons() const { return m_drillButtons; }

    // The height of the screen the window opens on; tests inject their own.
    static void setScreenHeightFunction(std::function<int(QWidget *)> function);

public slots:
    void answerClicked(int index);
    void detailsChanged();
    void multiFrameClicked();

private:
    TSJazChoProDrill *jazzDrill() const;
    int firstEditableChord() const;
    void selectAndLoad(int index);

    QLabel *m_instructions;
    QToolButton *m_btnHelp;
    QStackedWidget *m_stackedWidget;
    QWidget *m_pageChoose;
    QWidget *m_pageEnter;
    TJazzChordGrid *m_notation;
    TJazzChordGrid *m_progression;
    TJazChoProButtons *m_chordButtons;
    TDrillButtonBox *m_drillButtons;
    TButtonGroup *m_group;
    bool m_showingChord = false;
};
