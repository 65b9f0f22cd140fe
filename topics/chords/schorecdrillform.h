#pragma once

#include <QMetaObject>

#include "drills/drillform.h"
#include "theory/notename.h"
#include "widgets/buttongroup.h"

class QRadioButton;
class TSChoRecDrill;
namespace Ui {
class TSChoRecDrillForm;
}

// The chord recognition window: up to sixteen chord names, or the chord's
// notes played from the starting note on a device or a MIDI keyboard.
class TSChoRecDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    static constexpr int MaxChoices = 16;

    TSChoRecDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSChoRecDrillForm() override;

    void retranslateUi() override;
    QString incompleteAnswerText() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;
    void storeAnswer() override;
    void connectInput() override;
    void disconnectInput() override;

    TButtonGroup *chordButtons() const { return m_group; }
    QRadioButton *chordButton(int index) const;

public slots:
    void noteOn(TNoteName noteName, int octave);
    void noteOff(TNoteName noteName, int octave);

private:
    TSChoRecDrill *choRecDrill() const;
    void uncheckAll();
    void enterNote(const TPitch &pitch);

    Ui::TSChoRecDrillForm *m_ui;
    TButtonGroup *m_group;
    QList<QRadioButton *> m_buttons;
    QMetaObject::Connection m_noteOn;
    QMetaObject::Connection m_noteOff;
};
