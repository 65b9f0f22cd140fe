/*
 * Lets the student write the chords into an editable score and passes a copy of that score to the
 * drill. showQuestion() rebuilds the score with the starting note in each measure, then calls
 * resumeQuestion(), which takes the focus and schedules playback without touching the notes.
 * storeAnswer() has to run before the drill marks the answer, because marking reads the copy and
 * not the score on screen.
 */
#include "topics/chords/scluchodrillform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "drills/drillbuttonbox.h"
#include "notation/editor/notation.h"
#include "notation/editor/notepalette.h"
#include "notation/notationdefs.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/pitch.h"
#include "notation/symbols/voice.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "theory/timesig.h"
#include "topics/chords/scluchodrill.h"

TSCluChoDrillForm::TSCluChoDrillForm(TDrill *drill, QWidget *parent) : TDrillForm(drill, parent)
{
    // A name that is already set is kept; this one is only the fallback.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TSCluChoDrillForm"));
    resize(600, 400);
    setMinimumSize(600, 400);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    m_help = new QToolButton(this);
    m_help->setObjectName(QStringLiteral("btnHelp"));
    column->addWidget(m_help, 0, Qt::AlignRight);
    m_instructions = new QLabel(this);
    m_instructions->setObjectName(QStringLiteral("instructions"));
    m_instructions->setAlignment(Qt::AlignCenter);
    m_instructions->setWordWrap(true);
    m_instructions->setProperty("style", QStringLiteral("topicInstructions"));
    column->addWidget(m_instructions);
    column->addSpacing(20);
    m_notation = new TNotation(this);
    m_notation->setObjectName(QStringLiteral("notation"));
    m_notation->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_notation->setMinimumSize(500, 200);
    m_notation->setFrameShape(QFrame::Box);
    column->addWidget(m_notation);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    TNotePaletteButtons buttons(PaletteMask);
    buttons.tupletLeft = 3;
    buttons.tupletRight = 2;
    m_palette = new TfrmNotePalette(this, buttons);
    m_palette->setObjectName(QStringLiteral("notePalette"));
    m_palette->embedded = true;
    m_palette->setButtonLayout(TfrmNotePalette::V5Horizontal);
    m_palette->setButtons(buttons);
    m_buttons = new TDrillButtonBox(this);
    m_buttons->setObjectName(QStringLiteral("drillButtons"));
    row->addWidget(m_palette);
    row->addWidget(m_buttons, 0, Qt::AlignBottom);
    column->addLayout(row);
    // Links the palette to the score, so both must have been created by now.
    m_notation->setNotePalette(m_palette);
    connect(m_help, &QToolButton::clicked, this, &TDrillForm::on_btnHelp_clicked);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &TDrillForm::on_drillButtons_clicked);
    // Comes last because it writes to the labels and buttons made above.
    retranslateUi();
}

// Gives null for a drill of another type, and the callers then return without doing anything.
TSCluChoDrill *TSCluChoDrillForm::cluChoDrill() const
{
    return qobject_cast<TSCluChoDrill *>(drill);
}

void TSCluChoDrillForm::retranslateUi()
{
    m_help->setText(QStringLiteral("..."));
    m_instructions->setText(tr("Enter the chords."));
    m_buttons->retranslateUi();
    updateReplayButton();
}

void TSCluChoDrillForm::showQuestion()
{
    TSCluChoDrill *d = cluChoDrill();
    if (!d)
        return;
    TNotation *score = m_notation;
    score->clear();
    // Removes the parts left from the previous question, so the one inserted below is part 0,
    // which storeAnswer() reads.
    while (score->partCount() > 0)
        score->deletePart(0);
    score->justified = njSingleMiddle;
    score->setEditOption(16, true);
    score->timeSigDraw = false;
    score->barRestsDraw = false;
    score->measureMinimumAbove = 60;
    score->measureMinimumBelow = 60;
    TNotationPart *part = score->insertPart(-1);
    part->setClef(NotationClef::Treble);
    part->editable = true;
    part->timeSigDraw = false;
    part->partNameDraw = false;
    // One copy more than there are chords: with two chords, measure 0 shows the starting note and
    // measures 1 and 2 are ready for the chords to be built on it.
    TMidiPlayNoteList starts;
    for (int i = 0; i <= d->chordCount; ++i)
        starts.append(d->startingNote);
    part->setPlayNotesInTime(starts, TTimeSigClass::ts44, 0, 0, true);
    score->syncBarsAndMeasures();
    // The fourth chord may move the starting note, so only the last measure's stays free.
    for (int i = 0; i <= d->chordCount && i <= 3; ++i) {
        // With two chords this locks measures 0 to 2; with four it locks 0 to 3 and leaves measure
        // 4 open. Missing measures and empty voices are skipped.
        TNotationMeasure *m = part->measure(i);
        TNotationVoice *v = m ? m->voice(0) : nullptr;
        if (TNotationEvent *e = v && v->count() > 0 ? v->event(0) : nullptr)
            for (int n = 0; n < e->noteCount(); ++n)
                e->note(n)->editable = false;
    }
    score->setMouseMode(nmmEditingChords, true);
    // Laid out only after the notes, locks and editing mode are in place, so the display reflects
    // all of them.
    score->relayout();
    m_palette->show();
    m_palette->selectNoteButton(1);
    setTempo(180, TTimeSigClass::ts44, QStringLiteral("S"));
    resumeQuestion();
}

// Does not rebuild the score, so chords already entered survive when a question is resumed.
void TSCluChoDrillForm::resumeQuestion()
{
    m_notation->setFocus(Qt::OtherFocusReason);
    scheduleQuestionPlay();
}

void TSCluChoDrillForm::playQuestion()
{
    TSCluChoDrill *d = cluChoDrill();
    if (!d)
        return;
    // Stops sound that is still running, so a replay does not overlap the previous one.
    TAudioSystem::instance()->midiPlay()->stop();
    // The list begins with the starting note, so the student hears it before the chords.
    playNotes(d->questionNotes);
}

void TSCluChoDrillForm::storeAnswer()
{
    TSCluChoDrill *d = cluChoDrill();
    if (!d)
        return;
    const TNotationPart *part = m_notation->partAt(0);
    // The drill owns the clone, so later changes in the score cannot alter the stored answer.
    // Without a part the pointer becomes null, and marking treats that as nothing written.
    d->answerPart.reset(part ? part->clone(true) : nullptr);
}
