#pragma once

#include <QMetaObject>

#include "drills/drillform.h"
#include "theory/notename.h"

class QLabel;
class QToolButton;
class TDrillButtonBox;
class TLedWidget;
class TMicrophoneImage;
class TSCouSinDrill;
class TSingingAnswerCycle;

// The outer-voice singing window: plays the two-part progression, then
// collects the sung line with eight progress lamps and submits when it is sung.
class TSCouSinDrillForm : public TDrillForm
{
    Q_OBJECT
public:
    static constexpr int LampCount = 8;

    TSCouSinDrillForm(TDrill *drill, QWidget *parent = nullptr);
    ~TSCouSinDrillForm() override;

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
    QLabel *instructions() const { return m_instructions; }

public slots:
    void noteOn(TNoteName noteName, int octave);

private:
    TSCouSinDrill *couSinDrill() const;

    QToolButton *m_help;
    QLabel *m_instructions;
    QLabel *m_singing;
    TMicrophoneImage *m_microphone;
    TDrillButtonBox *m_buttons;
    QList<TLedWidget *> m_lamps;
    TSingingAnswerCycle *m_cycle;
    QMetaObject::Connection m_noteOn;
};
