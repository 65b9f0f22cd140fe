/*
 * Runs melody dictation in a window: it shows an answer score for note entry, plays the question
 * and hands the student's notation to the drill. showQuestion builds the score from the drill's
 * fields and ends in resumeQuestion, which schedules the playback. storeAnswer has to run before
 * the drill marks, because the drill judges its own answerPart and not the score on screen. The
 * metronome setting decides whether clicks are heard, both in the question and in the student's
 * own playback.
 */
#include "topics/pitch/smeldicdrillform.h"

#include <QPushButton>

#include "drills/drillbuttonbox.h"
#include "notation/editor/notation.h"
#include "notation/editor/notepalette.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "topics/pitch/smeldicdrill.h"
#include "ui_smeldicdrillform.h"

TSMelDicDrillForm::TSMelDicDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent), m_ui(new Ui::TSMelDicDrillForm)
{
    m_ui->setupUi(this);
    m_ui->drillButtons->setDrillButtons(TDrillButtonBox::Submit | TDrillButtonBox::Replay
                                        | TDrillButtonBox::PlayAnswer);
    TNotePaletteButtons buttons(0xFFF4F);
    buttons.setButton(0x80000, false);
    m_ui->notePalette->setButtons(buttons);
    m_ui->notePalette->setButtonLayout(TfrmNotePalette::V5Horizontal);
    // It sits in the window's layout, not beside it.
    m_ui->notePalette->embedded = true;
    m_ui->notation->setNotePalette(m_ui->notePalette);
}

TSMelDicDrillForm::~TSMelDicDrillForm()
{
    delete m_ui;
}

TSMelDicDrill *TSMelDicDrillForm::melDicDrill() const
{
    return qobject_cast<TSMelDicDrill *>(drill);
}

void TSMelDicDrillForm::retranslateUi()
{
    m_ui->retranslateUi(this);
    m_ui->drillButtons->retranslateUi();
    m_ui->instructions->setText(tr("<b>Notate the played melody.</b> A tonic note, chord or perfect cadence "
                                   "will be played before the melody."));
    updateReplayButton();
}

TNotationPart *TSMelDicDrillForm::answerTemplate(const TSMelDicDrill &d)
{
    return d.answerTemplate();
}

void TSMelDicDrillForm::showQuestion()
{
    TSMelDicDrill *d = melDicDrill();
    if (!d)
        return;
    // The level decides whether students may listen to their own notation.
    if (QPushButton *play = m_ui->drillButtons->button(TDrillButtonBox::PlayAnswer))
        play->setEnabled(d->studentPlayback);
    m_ui->instructions->setText(tr("<b>Notate the played melody.</b> A tonic note, chord or perfect cadence "
                                   "will be played before the melody."));
    TNotation *score = m_ui->notation;
    score->clear();
    score->justified = 3;
    score->defaultClefType = d->clef;
    score->defaultTimeSig = d->timeSig;
    if (d->showKeySignature) {
        TNotationKey key;
        key.count = d->keyAccidentals;
        key.sharps = d->keySharps;
        score->setKeySignature(key);
    }
    // The part is added after the score's clef, meter and key are set, and bars are synchronised
    // before note entry is switched on.
    score->appendPart(answerTemplate(*d));
    score->syncBarsAndMeasures();
    score->setMouseMode(nmmEditingNotes, true);
    m_ui->notePalette->show();
    m_ui->notePalette->clearNoteSelection();
    score->relayout();
    setTempoFromSMF(&d->questionSMF, QStringLiteral("S"));
    resumeQuestion();
}

// Whatever is still sounding is stopped first, so the question does not start over it. The focus
// goes to the score so that keyboard input lands there.
void TSMelDicDrillForm::resumeQuestion()
{
    m_ui->notation->setFocus(Qt::OtherFocusReason);
    TAudioSystem::instance()->midiPlay()->stop();
    scheduleQuestionPlay();
}

void TSMelDicDrillForm::playQuestion()
{
    TSMelDicDrill *d = melDicDrill();
    if (!d)
        return;
    // The channel-10 clicks (count-in included) only with the metronome on.
    if (d->metronomeOn) {
        playSMF(&d->questionSMF, 1, false);
        return;
    }
    // Works on a copy, so the stored recording keeps its clicks for a replay with the metronome
    // on.
    TSMF quiet = d->questionSMF;
    // Runs backwards because removing an event shifts those behind it: after removing index 5, the
    // old 6 moves to 5, but index 4 is still next. Only note events of the channel go; its other
    // events stay.
    for (int i = quiet.events.size() - 1; i >= 0; --i) {
        const TMidiEvent &e = quiet.events.at(i);
        if ((e.type == metNoteOn || e.type == metNoteOff) && e.channel() == 10)
            quiet.events.removeAt(i);
    }
    playSMF(&quiet, 0, false);
}

// Replaces the drill's answer with a rebuilt copy and leaves the score on screen as it is. Without
// a staff the drill gets an empty part, not a null one, so marking can still run.
void TSMelDicDrillForm::storeAnswer()
{
    TSMelDicDrill *d = melDicDrill();
    if (!d)
        return;
    const TNotationPart *staff = m_ui->notation->partAt(0);
    if (!staff) {
        d->answerPart.reset(new TNotationPart);
        return;
    }
    // Barred again from the note values alone, so an underfilled bar does
    // not shift the notes after it.
    TMidiPlayNoteList notes;
    staff->getPlayNotes(notes, 0);
    TNotationPart *answer = staff->clone(false);
    answer->setPlayNotesInTime(notes, d->timeSig, 0, 0, true);
    answer->setKey(staff->keySignature(), -1);
    // The lock on the given note is set again on the rebuilt part, since its notes were written
    // anew from the play list.
    if (d->displayFirstNote && answer->count() > 0)
        if (TNotationVoice *voice = answer->measureAt(0)->voiceAt(0))
            if (voice->count() > 0)
                voice->event(0)->editable = false;
    // The drill's unique_ptr takes ownership here and deletes the previous answer.
    d->answerPart.reset(answer);
}

// Builds a temporary recording from the notes as they stand on screen, without storing them as the
// answer. It uses the player's current tempo instead of the question's, so a tempo changed there
// also applies to the student's version.
void TSMelDicDrillForm::playAnswer()
{
    TSMelDicDrill *d = melDicDrill();
    if (!d)
        return;
    TNotation *score = m_ui->notation;
    score->tempo = TAudioSystem::instance()->midiPlay()->tempo();
    score->metronome = d->metronomeOn;
    TMidiPlayNoteList notes;
    if (const TNotationPart *staff = score->partAt(0))
        staff->getPlayNotes(notes, 0);
    TSMF smf;
    smf.setTimeSig(d->timeSig);
    smf.setNotes(notes, 0);
    smf.setTempo(score->tempo);
    playSMF(&smf, d->metronomeOn ? 1 : 0, false);
}
