/*
 * Keeps the text of one label in step with the hub's recording signals. The start and stop signals
 * switch between the singing text and the start hint, while the timestamps of sound frames are
 * summed to notice a stretch of faint sound. The watcher is a child of its label and is found
 * again through that parentage, so the two share one lifetime.
 */
#include "drills/singinginstruction.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

#include "drills/drill.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"

TSingingInstruction *TSingingInstruction::attach(QLabel *label)
{
    if (!label)
        return nullptr;
    // Retranslation asks again for the same label; a second watcher would double the hub
    // connections and the faint-sound count.
    if (auto *existing = label->findChild<TSingingInstruction *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new TSingingInstruction(label);
}

TSingingInstruction::TSingingInstruction(QLabel *label) : QObject(label), m_label(label)
{
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    connect(hub, &TMidiHub::waveInputRecordingHasStarted, this, &TSingingInstruction::recordingStarted);
    connect(hub, &TMidiHub::waveInputRecordingHasStopped, this, &TSingingInstruction::recordingStopped);
    connect(hub, &TMidiHub::waveSoundDetected, this,
            [this](int msecs, float dB, float) { soundDetected(msecs, dB); });
    // what counts is faint sound since the last note heard
    connect(hub, &TMidiHub::noteOn, this, [this] { m_faintMsecs = 0; });
    label->installEventFilter(this);
    // The start signal is not repeated for a recording already under way, so its state is taken up
    // here.
    if (hub->isWaveInputRecording())
        recordingStarted();
}

void TSingingInstruction::showStartHint(QLabel *label)
{
    if (!label)
        return;
    TSingingInstruction *watch = attach(label);
    if (watch->m_recording)
        watch->apply();
    else
        label->setText(TDrill::singStartHint());
}

QString TSingingInstruction::recordingText()
{
    return tr("Sing now. Press start again or the spacebar to start over.");
}

QString TSingingInstruction::faintText()
{
    return tr("The microphone hears you too faintly to judge the note. Sing louder or nearer to the microphone, "
              "or raise its recording level in the microphone set-up.");
}

void TSingingInstruction::recordingStarted()
{
    m_recording = true;
    m_faint = false;
    m_lastMsecs = -1;
    m_faintMsecs = 0;
    apply();
}

void TSingingInstruction::recordingStopped()
{
    if (!m_recording)
        return;
    m_recording = false;
    m_faint = false;
    if (m_label)
        m_label->setText(TDrill::singStartHint());
}

void TSingingInstruction::soundDetected(int msecs, float dB)
{
    if (!m_recording)
        return;
    // The first frame and a timestamp that does not advance count as 0; frames at 100 and 150 add
    // 50.
    const int step = m_lastMsecs >= 0 && msecs > m_lastMsecs ? msecs - m_lastMsecs : 0;
    m_lastMsecs = msecs;
    // The timestamp is stored before this return, so the time of silent or loud frames is not
    // charged to the next faint one.
    if (m_faint || dB <= kFaintFloorDb || dB > kGateDb)
        return;
    m_faintMsecs += step;
    if (m_faintMsecs >= kFaintMsecs) {
        m_faint = true;
        apply();
    }
}

void TSingingInstruction::apply()
{
    if (m_label && m_recording)
        m_label->setText(m_faint ? faintText() : recordingText());
}

bool TSingingInstruction::eventFilter(QObject *watched, QEvent *event)
{
    // the window's own retranslation sets the start hint again: ours goes on top
    if (watched == m_label && event->type() == QEvent::LanguageChange && m_recording)
        QTimer::singleShot(0, this, &TSingingInstruction::apply);
    return QObject::eventFilter(watched, event);
}
