/*
 * Runs the sung answer to a question, from testing the microphone to submitting the finished
 * answer. begin prepares a question, start opens or restarts the recording, and noteOn collects
 * the notes in the caller's list until the expected number is reached. The lamps and the hub's
 * expected note follow the size of that list, so whatever changes it must update them too.
 */
#include "drills/singinganswercycle.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

#include "core/userinterface.h"
#include "drills/drillform.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "widgets/labelwidget.h"

TSingingAnswerCycle::TSingingAnswerCycle(TDrillForm *form, QPushButton *start, const QList<TLedWidget *> &lamps)
    : QObject(form), m_form(form), m_start(start), m_lamps(lamps)
{
}

bool TSingingAnswerCycle::openMicrophone()
{
    TAudioSystem *audio = TAudioSystem::instance();
    // Without a recording device there is nothing to open, which is a failure too.
    if (!audio->midiHub()->waveInput()) {
        m_open = false;
        showUserError(m_form ? m_form->parentWidget() : nullptr, QCoreApplication::translate("TAudioSystem", "Unable to open microphone"),
                      tr("No microphone is set up. Choose a recording device in the microphone set-up."));
        return false;
    }
    // This is only a trial: the microphone is stopped again at once, and the result is remembered
    // so that start knows whether to try once more.
    m_open = audio->startMicrophone(m_form ? m_form->parentWidget() : nullptr, false);
    if (m_open)
        audio->stopMicrophone(false);
    return m_open;
}

bool TSingingAnswerCycle::begin(const TMidiPlayNoteList &expected, bool sharps, const TPitchRange &vocalRange,
                                TMidiPlayNoteList *answer)
{
    // Only the pointer is kept, so the caller's list must live as long as notes can arrive.
    m_answer = answer;
    m_expected = expected.size();
    if (m_start)
        m_start->setText(tr("Start"));
    if (!openMicrophone())
        return false;
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    hub->setExpectedNotes(expected, sharps);
    hub->setVocalRange(vocalRange.low.midiNote(), vocalRange.high.midiNote());
    resetAnswer();
    if (m_start)
        m_start->setFocus();
    return true;
}

void TSingingAnswerCycle::resetAnswer()
{
    if (m_answer)
        m_answer->clear();
    // The hub counts expected notes from 0, so this points it back at the first one.
    if (expectFirstNote)
        TAudioSystem::instance()->midiHub()->setExpectedNote(0);
    updateLamps();
}

void setSungLampColours(TLedWidget *lamp)
{
    lamp->setColorOn(QColor(Qt::darkBlue));
    lamp->setColorOff(QColor(205, 215, 235));
}

// Lamps beyond the expected count are disabled and stay dark.
void TSingingAnswerCycle::showLamps(int expectedCount)
{
    m_expected = expectedCount;
    for (int i = 0; i < m_lamps.size(); ++i) {
        m_lamps.at(i)->setEnabled(i < expectedCount);
        setSungLampColours(m_lamps.at(i));
    }
    updateLamps();
}

void TSingingAnswerCycle::updateLamps()
{
    const int sung = answerCount();
    // With five lamps, three notes expected and two sung, the first two light up.
    for (int i = 0; i < m_lamps.size(); ++i)
        m_lamps.at(i)->setValue(i < m_expected && i < sung);
}

void TSingingAnswerCycle::start()
{
    // A microphone that failed to open is tried again; on failure the button keeps "Start".
    if (!m_open && !openMicrophone())
        return;
    TAudioSystem *audio = TAudioSystem::instance();
    // Pressing the button during a recording starts the answer over: the recording stops before
    // the collected notes are cleared, then begins afresh.
    if (audio->midiHub()->isWaveInputRecording()) {
        audio->stopMicrophone(false);
        resetAnswer();
    } else if (m_start) {
        m_start->setText(tr("Start again"));
    }
    audio->startWaveInput(true);
}

void TSingingAnswerCycle::noteOn(TNoteName noteName, int octave)
{
    // Notes count only while the form waits for an answer, so late ones cannot alter an answer
    // already given.
    if (!m_answer || noteName == TNoteNameClass::nnNone || !m_form || !m_form->waitingForAnswer)
        return;
    if (m_answer->size() >= m_expected)
        return;
    // Repeats are found by MIDI number in the whole answer so far, so another spelling of a note
    // already sung counts as a repeat too.
    const TPitch pitch(noteName, octave);
    // A held or repeated note counts once.
    if (!acceptRepeatedNotes && m_answer->indexOfNoteNumber(pitch.midiNote()) >= 0)
        return;
    m_answer->appendNote(pitch, answerDuration);
    updateLamps();
    if (m_answer->size() < m_expected) {
        // The size after appending is the index of the next note: after two notes it is 2, the
        // third.
        TAudioSystem::instance()->midiHub()->setExpectedNote(m_answer->size());
        return;
    }
    // events are handled during the after-stop delay: the window (and this with it) may close meanwhile
    QPointer<TSingingAnswerCycle> self(this);
    // This object is a child of the form and goes with it, so no member may be touched after this
    // call until self has been tested.
    TAudioSystem::instance()->stopMicrophone(true);
    if (!self)
        return;
    // the review and a try-again question come over a window that no longer records
    if (m_start)
        m_start->setText(tr("Start"));
    // The qualified name calls the base class version directly, even if the form overrides
    // submitAnswer.
    m_form->TDrillForm::submitAnswer();
}
