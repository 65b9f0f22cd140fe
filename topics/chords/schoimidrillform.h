#pragma once

#include <QMetaObject>

#include "drills/drillform.h"
#include "theory/notename.h"

class QLabel;
class QToolButton;
class TDrillButtonBox;
class TLedWidget;
class TMicrophoneImage;
class TSChoImiDrill;
class TSingingAnswerCycle;

// The chord imitation window: plays the chord, then collects the
// sung notes with nine progress lamps and submits when all are sung.
class TSChoImiDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    static constexpr int LampCount = 9;

    TSChoImiDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSChoImiDrillForm() override;

    void retranslateUi() override;
    void submitAnswer() override;
    void connectInput() override;
    void disconnectInput() override;
    void playQuestion() override;
    void showQuestion() override;
    void resumeQuestion() override;

    TDrillButtonBox *drillButtons() const { return m_buttons; }
    TSingingAnswerCycle *cycle() const { return m_cycle; }
    TLedWidget *lamp(int index) const { return m_lamps.value(index); }
    QLabel *chordNameLabel() const { return m_chordName; }

public slots:
    void noteOn(TNoteName noteName, int octave);

private:
    TSChoImiDrill *choImiDrill() const;

    QToolButton *m_help;
    QLabel *m_instructions;
    QLabel *m_chordName;
    QLabel *m_singing;
    TMicrophoneImage *m_microphone;
    TDrillButtonBox *m_buttons;
    QList<TLedWidget *> m_lamps;
    TSingingAnswerCycle *m_cycle;
    QMetaObject::Connection m_noteOn;
};
