#pragma once

#include "drills/drillform.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QToolButton;
class TChoProButtons;
class TChoProDrill;
class TChordGridNotation;
class TDrillButtonBox;
class TfrmNotePalette;

// The chord-progression window: the progression's staves with a chord cell
// under every chord, the note palette for the voices to enter and the chord
// buttons for the chord names.
class TChoProDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    TChoProDrillForm(TChoProDrill *drill, QWidget *parent = nullptr);

    void retranslateUi() override;
    void playAnswer() override;
    void clearAnswer() override;
    QString incompleteAnswerText() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void storeAnswer() override;

    TChordGridNotation *progression() const { return m_progression; }
    TChoProButtons *chordButtons() const { return m_chordButtons; }
    TfrmNotePalette *notePalette() const { return m_notePalette; }
    QLabel *instructions() const { return m_instructions; }
    TDrillButtonBox *drillButtons() const { return m_drillButtons; }

    // The element chooser of Clear; replaced by tests. Returns false on Cancel.
    typedef bool (*TClearChooser)(QList<int> &elements, QWidget *parent);
    static void setClearChooser(TClearChooser chooser);

public slots:
    void chordClicked(int chordNum);
    void answerClicked(int index, int chordNum);

private:
    TChoProDrill *choProDrill() const;

    QLabel *m_instructions;
    QToolButton *m_btnHelp;
    TChordGridNotation *m_progression;
    TChoProButtons *m_chordButtons;
    TfrmNotePalette *m_notePalette;
    TDrillButtonBox *m_drillButtons;
    bool m_voiceInput = true;
};

// Asks which of the entered elements to clear.
class TfrmChoProClear : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmChoProClear(QWidget *parent = nullptr);

    // Element index (0 bass .. 3 soprano, 4 chords) to its check box.
    QCheckBox *box(int element) const;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_helpRequested() {}

private:
    QCheckBox *m_boxes[5];
};

// Runs the dialog over the list: on OK the list holds the checked elements,
// soprano first and chords last; on Cancel it is empty.
bool chooseElementsToClear(QList<int> &elements, QWidget *parent);
