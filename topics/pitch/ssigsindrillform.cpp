/*
 * Shows the melody with a row of lamps and follows the student through it note by note.
 * showQuestion draws the score and collects the lamps, then resumeQuestion rewinds the melody and
 * schedules the key context. The submit button acts as Start: submitAnswer opens the microphone,
 * and the notes detected arrive from the MIDI hub in noteOn, which stores each one in the drill,
 * lights its lamp and calls advance. When advance passes the last note it hands the answer to the
 * base class for marking. m_index is the shared position and indexes the melody, the bars and the
 * lamps alike.
 */
#include "topics/pitch/ssigsindrillform.h"

#include <QPushButton>

#include "drills/drillbuttonbox.h"
#include "drills/singinginstruction.h"
#include "notation/editor/notation.h"
#include "notation/solfegenotenamer.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/part.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "sound/midi/midiplay.h"
#include "topics/pitch/ssigsindrill.h"
#include "ui_ssigsindrillform.h"
#include "widgets/labelwidget.h"

TSSigSinDrillForm::TSSigSinDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent), m_ui(new Ui::TSSigSinDrillForm)
{
    m_ui->setupUi(this);
    replayRestartsQuestion = true;
    // There may be no hub, in which case no notes arrive. Passing this as the context object makes
    // Qt drop the connection when the form is destroyed.
    if (TMidiHub *hub = TAudioSystem::instance()->midiHub())
        connect(hub, &TMidiHub::noteOn, this,
                [this](TNoteName name, int octave, uint) { noteOn(name, octave); });
}

TSSigSinDrillForm::~TSSigSinDrillForm()
{
    delete m_ui;
}

TSSigSinDrill *TSSigSinDrillForm::sigSinDrill() const
{
    return qobject_cast<TSSigSinDrill *>(drill);
}

void TSSigSinDrillForm::retranslateUi()
{
    m_ui->retranslateUi(this);
    m_ui->drillButtons->retranslateUi();
    if (TSSigSinDrill *d = sigSinDrill())
        m_ui->instructions->setText(tr("<b>Sing the melody.</b> %1").arg(d->informationText));
    TSingingInstruction::showStartHint(m_ui->singingInstructions);
    // numberOfNotes is 0 until a melody has been generated, so the Start caption is left alone
    // before then.
    if (sigSinDrill() && sigSinDrill()->numberOfNotes > 0)
        setStartCaption();
    updateReplayButton();
}

void TSSigSinDrillForm::setStartCaption()
{
    if (QPushButton *submit = m_ui->drillButtons->button(TDrillButtonBox::Submit))
        submit->setText(m_started ? tr("Start again") : tr("Start"));
}

void TSSigSinDrillForm::showQuestion()
{
    TSSigSinDrill *d = sigSinDrill();
    if (!d)
        return;
    m_ui->instructions->setText(tr("<b>Sing the melody.</b> %1").arg(d->informationText));
    TSingingInstruction::showStartHint(m_ui->singingInstructions);
    TNotation *score = m_ui->notation;
    score->clear();
    score->defaultClefType = d->clef;
    TNotationKey key;
    key.count = d->key.accidentals();
    key.sharps = d->key.sharps();
    score->setKeySignature(key);
    score->defaultTimeSig = d->timeSig;
    score->justified = 2;
    score->timeSigDraw = false;
    TNotationPart *part = score->insertPart(-1);
    part->setClef(d->clef);
    part->setPlayNotesInTime(d->melodyNotes, d->timeSig, 0, 0, true);
    part->setKey(key, -1);
    if (d->showSolfege)
        part->noteNamer = ownedSolfegeNamer(this, QStringLiteral("sigsin"), d->drillOptions.solfege);
    score->syncBarsAndMeasures();
    TNotationEditBoxOptions options;
    options.kind = TNotationEditBoxOptions::kindLed;
    // The old pointers are dropped before the score makes new edit boxes. The new lamps are
    // collected in row order, which must follow the order of the melody because m_index picks the
    // lamp.
    m_lamps.clear();
    for (const QList<QWidget *> &row : score->createEditBoxes(options))
        for (QWidget *w : row)
            if (auto *lamp = qobject_cast<TLedWidget *>(w))
                m_lamps.append(lamp);
    score->relayout();
    setTempo(180, d->timeSig, QStringLiteral("S"));
    resumeQuestion();
}

void TSSigSinDrillForm::resumeQuestion()
{
    TAudioSystem *audio = TAudioSystem::instance();
    // The microphone is opened and closed again just to find out whether it works. If it does not,
    // the context is not scheduled and the melody is not rewound.
    if (!audio->startMicrophone(this, true))
        return;
    audio->stopMicrophone(false);
    restartMelody();
    m_started = false;
    setStartCaption();
    if (QPushButton *submit = m_ui->drillButtons->button(TDrillButtonBox::Submit))
        submit->setFocus();
    scheduleQuestionPlay();
}

void TSSigSinDrillForm::restartMelody()
{
    TSSigSinDrill *d = sigSinDrill();
    if (!d)
        return;
    if (TMidiHub *hub = TAudioSystem::instance()->midiHub()) {
        // The hub is given the whole melody first; advance then tells it which of these notes is
        // due.
        hub->setExpectedNotes(d->melodyNotes, d->key.prefersSharps());
        const TPitchRange range = d->userVocalRange();
        hub->setVocalRange(range.low.midiNote(), range.high.midiNote());
    }
    d->sungNotes.clear();
    for (TLedWidget *lamp : m_lamps) {
        lamp->setColorOff(Qt::darkBlue);
        lamp->setValue(false);
    }
    // Starts one before the first note, because advance increments before it looks. It needs a
    // generated melody: with numberOfNotes at 0 the advance would go straight to submitting.
    m_index = -1;
    advance();
}

void TSSigSinDrillForm::advance()
{
    TSSigSinDrill *d = sigSinDrill();
    if (!d)
        return;
    ++m_index;
    if (m_index >= d->numberOfNotes) {
        TAudioSystem::instance()->stopAll();
        // the review and a try-again question come over a window that no longer records
        m_started = false;
        setStartCaption();
        // The qualified call matters: this class overrides submitAnswer as the Start button, so a
        // plain call would open the microphone again instead of handing in the answer.
        TDrillForm::submitAnswer();
        return;
    }
    TNotation *score = m_ui->notation;
    // All bars are cleared first so that only the current one is highlighted. Whole notes in 4/4
    // make the note index equal to the bar index.
    for (int b = 0; b < score->barCount(); ++b)
        score->barAt(b)->backgroundColour = QColor(Qt::transparent);
    if (m_index < score->barCount())
        score->barAt(m_index)->backgroundColour = QColor(109, 189, 69);
    score->relayout();
    if (m_index < m_lamps.size())
        score->ensureWidgetVisible(m_lamps.at(m_index), 200, 200);
    if (TMidiHub *hub = TAudioSystem::instance()->midiHub())
        hub->setExpectedNote(m_index);
}

void TSSigSinDrillForm::playQuestion()
{
    // Plays the context recording, not fullSMF, which would give away the melody to be sung.
    if (TSSigSinDrill *d = sigSinDrill())
        playSMF(&d->contextSMF, 0, false);
}

void TSSigSinDrillForm::submitAnswer()
{
    TAudioSystem *audio = TAudioSystem::instance();
    TMidiHub *hub = audio->midiHub();
    // A press during recording means start again: the microphone is stopped and the melody goes
    // back to its first note. Otherwise this is the first press and only the caption changes. Both
    // ways then go on to open the microphone and record.
    if (hub && hub->isWaveInputRecording()) {
        audio->stopMicrophone(false);
        restartMelody();
    } else {
        m_started = true;
        setStartCaption();
    }
    // A microphone that failed to open is tried again; nothing records
    // without it.
    if (!audio->startMicrophone(this, true))
        return;
    audio->startWaveInput(true);
}

void TSSigSinDrillForm::noteOn(TNoteName noteName, int octave)
{
    TSSigSinDrill *d = sigSinDrill();
    // Before the first advance there is no current note, so a sung note has nothing to be matched
    // with.
    if (!d || m_index < 0)
        return;
    const TNotationPart *part = m_ui->notation->partAt(0);
    if (!part || m_index >= part->count())
        return;
    TMidiPlayNote sung;
    sung.setNoteNumber(midiNoteNumber(noteName, octave), d->key.prefersSharps());
    // The same length as the question's notes, so that the notation comparison does not find a
    // difference in duration.
    sung.duration = 1;
    d->sungNotes.append(sung);
    if (m_index < d->melodyNotes.size() && m_index < m_lamps.size()) {
        QColor colour = Qt::blue;
        // Without feedback the lamp turns blue whatever was sung. With it, for a wanted 60, a sung
        // 60 is green, 62 is red, and 72 is green if another octave is accepted and yellow if not.
        if (d->giveFeedback) {
            const int want = d->melodyNotes.at(m_index).noteNum;
            const int diff = sung.noteNum - want;
            if (diff == 0)
                colour = Qt::green;
            else if (diff % 12 != 0)
                colour = Qt::red;
            else
                colour = d->differentOctaveOk ? Qt::green : Qt::yellow;
        }
        m_lamps.at(m_index)->setColorOn(colour);
        m_lamps.at(m_index)->setValue(true);
    }
    // Moves on after a wrong note too, so each note gets one try and sungNotes stays in step with
    // m_index.
    advance();
}
