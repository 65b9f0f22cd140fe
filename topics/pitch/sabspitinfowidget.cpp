/*
 * Sounds the keys of an on-screen piano, either as a MIDI note string or as a generated sine tone
 * at the tuning set in the form. A key press with a velocity above zero starts the sound, and
 * velocity zero stops the audio again. The tone generator gets its envelope in the constructor and
 * its pitch and tuning at the key press, while the sine-wave choice enables the tuning controls.
 */
#include "topics/pitch/sabspitinfowidget.h"

#include <QEvent>

#include "sound/analysis/tonegen.h"
#include "sound/wave/wavedevices.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "ui_sabspitinfowidget.h"

TSAbsPitInfoWidget::TSAbsPitInfoWidget(QWidget *parent)
    : QGroupBox(parent), m_toneGen(new TToneGen), m_ui(new Ui::TSAbsPitInfoWidget)
{
    m_ui->setupUi(this);
    m_toneGen->selectOutputDevice(0);
    m_toneGen->setEnvelope(5, 5, 5, 50, 5);
    m_toneGen->setEnvelopeEnabled(true);
    m_toneGen->setDuration(500);
    m_ui->useMidi->setChecked(true);
    m_ui->lblTuning->setEnabled(false);
    m_ui->tuning->setEnabled(false);
}

TSAbsPitInfoWidget::~TSAbsPitInfoWidget()
{
    delete m_toneGen;
    delete m_ui;
}

QString TSAbsPitInfoWidget::midiPlayString(int midi)
{
    // arg replaces the four %1 markers together, so 60 gives L2N60N60N60N60.
    return QStringLiteral("L2N%1N%1N%1N%1").arg(midi);
}

void TSAbsPitInfoWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QGroupBox::changeEvent(event);
}

void TSAbsPitInfoWidget::on_piano_pianoEvent(TNoteName noteName, int octave, int velocity)
{
    TAudioSystem *audio = TAudioSystem::instance();
    if (velocity == 0) {
        audio->stopAll();
        return;
    }
    const int n = midiNoteNumber(noteName, octave);
    if (n <= 0)
        return;
    if (m_ui->useMidi->isChecked()) {
        audio->midiPlay()->playString(midiPlayString(n));
        return;
    }
    // Read at the key press, so a changed tuning is heard from the next key on.
    m_toneGen->setReferencePitch(float(m_ui->tuning->value()));
    m_toneGen->setPartial(0, false, float(n), 100, TToneGen::Sine);
    m_toneGen->setVolume(40);
    m_toneGen->setDuration(500);
    m_toneGen->regenerate();
    m_toneGen->play();
}

void TSAbsPitInfoWidget::on_useSineWave_toggled(bool checked)
{
    m_ui->lblTuning->setEnabled(checked);
    m_ui->tuning->setEnabled(checked);
}
