#pragma once

#include <QGroupBox>

#include "theory/notename.h"

class TToneGen;
namespace Ui {
class TSAbsPitInfoWidget;
}

// A one-octave piano for lesson pages on absolute pitch: each key sounds
// its pitch through MIDI or as a sine tone at a chosen tuning of A.
class TSAbsPitInfoWidget : public QGroupBox
{
    Q_OBJECT
public:
    explicit TSAbsPitInfoWidget(QWidget *parent = nullptr);
    ~TSAbsPitInfoWidget() override;

    TToneGen *toneGen() const { return m_toneGen; }
    // Four half notes of the key: a held key sounds until released.
    static QString midiPlayString(int midi);

public slots:
    void on_piano_pianoEvent(TNoteName noteName, int octave, int velocity);
    void on_useSineWave_toggled(bool checked);

protected:
    void changeEvent(QEvent *event) override;

private:
    TToneGen *m_toneGen;
    Ui::TSAbsPitInfoWidget *m_ui;
};
