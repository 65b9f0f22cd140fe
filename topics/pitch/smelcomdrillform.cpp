/*
 * Presents a melody comparison question, plays its melodies and hands the reply to the drill.
 * showQuestion arranges the form for one of three question types and ends in resumeQuestion, which
 * sets the focus and schedules playing. The play methods note which melodies are about to sound
 * and zero a counter, and midiPlayCallback advances that counter to light the matching indicator.
 * storeAnswer puts a button id or a copy of the edited notation into the drill, ready for marking.
 */
#include "topics/pitch/smelcomdrillform.h"

#include <QPushButton>

#include "drills/drillbuttonbox.h"
#include "notation/editor/notation.h"
#include "notation/editor/notepalette.h"
#include "notation/symbols/part.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "topics/pitch/smelcomdrill.h"
#include "topics/pitch/smelcomlevel.h"
#include "ui_smelcomdrillform.h"
#include "widgets/buttongroup.h"

TSMelComDrillForm::TSMelComDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent), m_ui(new Ui::TSMelComDrillForm), m_answers(new TButtonGroup(this))
{
    m_ui->setupUi(this);
    // The button ids are the drill's Answer values, so storeAnswer can pass on the checked id
    // unchanged.
    m_answers->addButton(m_ui->answerSame, TSMelComDrill::AnswerSame);
    m_answers->addButton(m_ui->answerDiff, TSMelComDrill::AnswerDifferent);
    TNotePaletteButtons buttons(0xFFF4F);
    buttons.setButton(0x80000, false);
    m_ui->notePalette->setButtons(buttons);
    m_ui->notePalette->setButtonLayout(TfrmNotePalette::V5Horizontal);
    // It sits in the window's layout, not beside it.
    m_ui->notePalette->embedded = true;
    m_ui->notation->setNotePalette(m_ui->notePalette);
    m_ui->notation->justified = njMulti;
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    // Disconnecting first keeps a single registration; a second one would advance m_callbacks
    // twice for one melody and light the wrong indicator.
    player->disconnectMidiCallback(this, SLOT(midiPlayCallback()));
    player->connectMidiCallback(this, SLOT(midiPlayCallback()));
}

TSMelComDrillForm::~TSMelComDrillForm()
{
    // Ends the callbacks before m_ui goes, since midiPlayCallback works on its indicators.
    TAudioSystem::instance()->midiPlay()->disconnectMidiCallback(this, SLOT(midiPlayCallback()));
    delete m_ui;
}

TSMelComDrill *TSMelComDrillForm::melComDrill() const
{
    return qobject_cast<TSMelComDrill *>(drill);
}

void TSMelComDrillForm::retranslateUi()
{
    m_ui->retranslateUi(this);
    m_ui->drillButtons->retranslateUi();
    // The form's own retranslation restores the designed texts, so the instructions that depend on
    // the question are set again afterwards.
    if (TSMelComDrill *d = melComDrill()) {
        switch (d->questionType) {
        case 0:
            m_ui->instructions->setText(tr("Select the %1 pitches that are altered in the second melody.")
                                            .arg(d->numAlterations()));
            break;
        case 1:
            m_ui->instructions->clear();
            m_ui->multiInstructions->setText(tr("Are the two melodies the same or different?"));
            break;
        case 2:
            m_ui->instructions->setText(tr("Correct the %1 pitches that are altered in the second melody.")
                                            .arg(d->numAlterations()));
            break;
        default: break;
        }
    }
    updateReplayDisplay();
}

void TSMelComDrillForm::updateReplayButton()
{
    updateReplayDisplay();
}

// A kind with unlimited replays (-1) shows no count and does not take part
// in the smaller of the two.
void TSMelComDrillForm::updateReplayDisplay()
{
    TSMelComDrill *d = melComDrill();
    if (!d)
        return;
    QPushButton *replay = m_ui->drillButtons->button(TDrillButtonBox::Replay);
    QLabel *labels[2] = {m_ui->lblNumReplays1, m_ui->lblNumReplays2};
    QPushButton *indicators[2] = {m_ui->indicator1, m_ui->indicator2};
    // -1 means that no limited kind has been seen yet. With 2 and 1 replays left it ends as 1, and
    // the button reads Replay (1).
    int smaller = -1;
    for (int kind = 1; kind <= 2; ++kind) {
        // Kinds count from 1, the arrays from 0.
        const int limit = d->replayLimit[kind - 1];
        const int left = d->replaysRemaining(kind);
        if (limit == -1) {
            labels[kind - 1]->hide();
            indicators[kind - 1]->setEnabled(true);
            continue;
        }
        // The count is shown in tests, but the limit disables the indicator outside tests as well.
        labels[kind - 1]->setVisible(d->isTest);
        labels[kind - 1]->setText(tr("(%1 of %2 replay(s) remaining)").arg(left).arg(limit));
        indicators[kind - 1]->setEnabled(left > 0);
        smaller = smaller < 0 ? left : qMin(smaller, left);
    }
    // With both kinds unlimited the button keeps its present text and state.
    if (!replay || smaller < 0)
        return;
    // Replay plays both melodies, so it is disabled as soon as one of them has no replays left.
    if (smaller != 0) {
        replay->setText(tr("Replay (%1)").arg(smaller));
        replay->setEnabled(true);
    } else {
        replay->setText(tr("Replay"));
        replay->setEnabled(false);
    }
}

void TSMelComDrillForm::showQuestion()
{
    TSMelComDrill *d = melComDrill();
    if (!d)
        return;
    m_level = d->melComLevel();
    updateReplayDisplay();
    TNotation *score = m_ui->notation;
    // The score is reused between questions; parts of the last one must go before new ones are
    // appended, because storeAnswer finds them by position.
    score->clear();
    score->defaultClefType = d->part1->clefType;
    score->setKeySignature(d->part1->keySignature());
    score->defaultTimeSig = d->generator.timeSig;
    score->defaultBeamGrouping = d->beamingText;
    score->defaultBeatGrouping = d->groupingText;
    const int type = d->questionType;
    switch (type) {
    case 0: {
        m_ui->instructions->setText(tr("Select the %1 pitches that are altered in the second melody.")
                                        .arg(d->numAlterations()));
        m_ui->multiInstructionsGroup->hide();
        m_ui->sameDiffWidget->hide();
        score->show();
        // The student highlights notes in a copy, so the drill's part1 stays unmarked until the
        // answer is checked.
        TNotationPart *part = d->part1->clone(true, false);
        part->partName.clear();
        score->appendPart(part);
        score->syncBarsAndMeasures();
        score->setMouseMode(nmmHighlightEventFG, true);
        score->relayout();
        m_ui->notePalette->hide();
        break;
    }
    case 1:
        m_ui->instructions->clear();
        m_ui->multiInstructions->setText(tr("Are the two melodies the same or different?"));
        m_ui->multiInstructionsGroup->show();
        // Without this the previous choice would stay checked and incompleteAnswerText would
        // accept it as an answer.
        m_answers->uncheckAll();
        m_ui->sameDiffWidget->show();
        score->hide();
        m_ui->notePalette->hide();
        break;
    case 2: {
        m_ui->instructions->setText(tr("Correct the %1 pitches that are altered in the second melody.")
                                        .arg(d->numAlterations()));
        m_ui->multiInstructionsGroup->hide();
        m_ui->sameDiffWidget->hide();
        score->show();
        TNotationPart *original = d->part1->clone(true, false);
        original->partName = tr("Original");
        original->editable = false;
        score->appendPart(original);
        // The editable part also starts as the original, and the student turns it into the altered
        // melody by ear. It has to be appended second, because storeAnswer reads part 1 for this
        // question type.
        TNotationPart *modified = d->part1->clone(true, false);
        modified->partName = tr("Modified");
        modified->editable = true;
        score->appendPart(modified);
        // Bars and measures are matched up after both parts are in place and before the layout.
        score->syncBarsAndMeasures();
        score->setMouseMode(nmmEditingNotes, true);
        score->promptFollowsDurations = true;
        score->relayout();
        m_ui->notePalette->show();
        m_ui->notePalette->selectNoteButton(1);
        break;
    }
    default:
        // An unknown question type leaves here, so nothing is scheduled to play.
        return;
    }
    setFormMode(type, type == 1, 220);
    setTempoFromSMF(&d->recording1, QStringLiteral("S"));
    resumeQuestion();
}

void TSMelComDrillForm::resumeQuestion()
{
    TSMelComDrill *d = melComDrill();
    const int type = d ? d->questionType : -1;
    // Correcting needs the keyboard in the notation and choosing needs it in the answer group;
    // highlighting falls through to the submit button.
    if (type == 2)
        m_ui->notation->setFocus(Qt::OtherFocusReason);
    else if (type == 1)
        m_ui->sameDiffAnswerGroup->setFocus(Qt::OtherFocusReason);
    else if (QPushButton *submit = m_ui->drillButtons->button(TDrillButtonBox::Submit))
        submit->setFocus(Qt::OtherFocusReason);
    scheduleQuestionPlay();
}

void TSMelComDrillForm::playQuestion()
{
    TSMelComDrill *d = melComDrill();
    if (!d)
        return;
    // Silences a melody still sounding before the flags and the counter are set for the new one.
    TAudioSystem::instance()->stopAll();
    clearStyleSheet(m_ui->indicator1);
    clearStyleSheet(m_ui->indicator2);
    // Both flags together tell the callback to expect the two melodies one after the other.
    m_play1 = m_play2 = true;
    m_callbacks = 0;
    // Both recordings go into one list, played in this order, which is the order midiPlayCallback
    // relies on.
    playMultipleSMF({&d->recording1, &d->recording2}, d->metronomeOn ? 1 : 0, false);
}

void TSMelComDrillForm::playMelody(int kind)
{
    TSMelComDrill *d = melComDrill();
    if (!d)
        return;
    TAudioSystem::instance()->stopAll();
    clearStyleSheet(m_ui->indicator1);
    clearStyleSheet(m_ui->indicator2);
    // Spends one replay of this kind. A refusal returns after the audio has been stopped and the
    // indicators cleared, so the form is left silent.
    if (!d->useReplay(kind))
        return;
    updateReplayDisplay();
    m_play1 = kind == 1;
    m_play2 = kind == 2;
    // Reset before playing starts; a leftover count would keep the indicator dark.
    m_callbacks = 0;
    // As a list of one, so the player calls back when it starts.
    playMultipleSMF({kind == 1 ? &d->recording1 : &d->recording2}, d->metronomeOn ? 1 : 0, false);
}

void TSMelComDrillForm::on_indicator1_clicked()
{
    playMelody(1);
}

void TSMelComDrillForm::on_indicator2_clicked()
{
    playMelody(2);
}

void TSMelComDrillForm::midiPlayCallback()
{
    // When both melodies play, count 1 lights the first indicator, count 2 the second, and count 3
    // clears both. When one plays, count 1 lights its indicator and count 2 clears it.
    ++m_callbacks;
    bool light1 = false, light2 = false;
    if (m_play1 && m_play2) {
        light1 = m_callbacks == 1;
        light2 = m_callbacks == 2;
    } else if (m_play1) {
        light1 = m_callbacks == 1;
    } else if (m_play2) {
        light2 = m_callbacks == 1;
    }
    if (light1)
        setHighlightStyle(m_ui->indicator1);
    else
        clearStyleSheet(m_ui->indicator1);
    if (light2)
        setHighlightStyle(m_ui->indicator2);
    else
        clearStyleSheet(m_ui->indicator2);
}

QString TSMelComDrillForm::incompleteAnswerText()
{
    TSMelComDrill *d = melComDrill();
    const int type = d ? d->questionType : -1;
    switch (type) {
    case 0:
    // An untouched score may be submitted; it is then marked as it stands.
    case 2: return QString();
    case 1:
        // A negative id means that neither button is checked.
        return m_answers->checkedId() < 0 ? tr("You should click on SAME or DIFFERENT before pressing OK.")
                                          : QString();
    default: return tr("Unhandled completed question type %1").arg(type);
    }
}

void TSMelComDrillForm::storeAnswer()
{
    TSMelComDrill *d = melComDrill();
    if (!d)
        return;
    switch (d->questionType) {
    case 1: d->sameDiffAnswer = m_answers->checkedId(); break;
    case 0:
    case 2: {
        // Highlighting uses the single part at index 0, correcting the editable part at index 1
        // below the original.
        const TNotationPart *part = m_ui->notation->partAt(d->questionType == 0 ? 0 : 1);
        // Falls back to an empty part, so the drill can dereference answerPart when marking.
        d->answerPart.reset(part ? part->clone(true) : new TNotationPart);
        break;
    }
    default:
        showError(tr("Error"), tr("Unhandled scrape question type %1").arg(d->questionType), false);
        break;
    }
}
