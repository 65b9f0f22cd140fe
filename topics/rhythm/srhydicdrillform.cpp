/*
 * Runs the window in which the student hears a rhythm and writes it with a note palette.
 * showQuestion lays out an empty staff from the drill's question, resets the palette and ends in
 * resumeQuestion, which schedules the playing. storeAnswer later reads the notes off the staff and
 * puts them into the drill's answerPart, where isAnswerCorrect finds them. The form keeps no
 * answer of its own beyond the staff.
 */
#include "topics/rhythm/srhydicdrillform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "drills/drillbuttonbox.h"
#include "notation/editor/notation.h"
#include "notation/editor/notepalette.h"
#include "notation/symbols/part.h"
#include "topics/rhythm/srhydicdrill.h"
#include "topics/rhythm/srhydiclevel.h"

namespace {

int paletteMask()
{
    using B = TNotePaletteButtons;
    return B::Breve | B::Whole | B::Half | B::Quarter | B::Eighth | B::Sixteenth | B::ThirtySecond | B::Dot1
        | B::Dot2 | B::Rest | B::Tuplet | B::Voice1;
}

} // namespace

TSRhyDicDrillForm::TSRhyDicDrillForm(TDrill *drill, QWidget *parent)
    : TRhythmNotationDrillForm({"TSRhyDicDrillForm", QSize(700, 400), true,
                                QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum), "notation",
                                QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding), 0},
                               drill, parent)
{
    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout_2"));
    TNotePaletteButtons buttons(paletteMask());
    buttons.tupletLeft = 3;
    buttons.tupletRight = 2;
    m_palette = new TfrmNotePalette(this, buttons);
    m_palette->setObjectName(QStringLiteral("notePalette"));
    m_palette->embedded = true;
    m_palette->setButtonLayout(TfrmNotePalette::V5Horizontal);
    bottom->addWidget(m_palette);
    bottom->addWidget(createDrillButtons(), 0, Qt::AlignBottom);
    column()->addLayout(bottom);
    m_palette->setSelection(1, 0);
    m_notation->setNotePalette(m_palette);
    finishForm();
}

TSRhyDicDrill *TSRhyDicDrillForm::rhyDicDrill() const
{
    return qobject_cast<TSRhyDicDrill *>(drill);
}

void TSRhyDicDrillForm::retranslateUi()
{
    retranslateForm(tr("Notate the rhythm."));
}

void TSRhyDicDrillForm::showQuestion()
{
    TSRhyDicDrill *d = rhyDicDrill();
    if (!d)
        return;
    m_level = d->rhyDicLevel();
    m_instructions->setText(tr("Notate the rhythm."));
    const TRhythmQuestion &q = d->question;
    // q.barCount sizes the empty staff, while the percussion clef and single line stay the same
    // for melodic questions.
    prepareRhythmScore(*m_notation, q.timeSignature, q.beamingText, q.groupingText, q.barCount, rhyClefPercussion,
                       1, true);
    // Set on each question because the palette is kept between questions: rests are on for a
    // melodic question and off for a drum one.
    m_palette->setRestEnabled(q.melodic);
    m_palette->show();
    // Modifiers and the selected button may be left over from the previous answer.
    m_palette->clearModifiers();
    m_palette->setSelection(1, 0);
    setTempoFromSMF(&d->questionSmf, QStringLiteral("S"));
    resumeQuestion();
}

void TSRhyDicDrillForm::resumeQuestion()
{
    m_notation->setFocus(Qt::OtherFocusReason);
    scheduleQuestionPlay();
}

void TSRhyDicDrillForm::playQuestion()
{
    if (TSRhyDicDrill *d = rhyDicDrill())
        playSMF(&d->questionSmf, d->metronomeOn ? 1 : 0, false);
}

void TSRhyDicDrillForm::storeAnswer()
{
    TSRhyDicDrill *d = rhyDicDrill();
    if (!d)
        return;
    TMidiPlayNoteList notes;
    // Without a part 0 the list stays empty, and answerPart is then filled from no notes.
    if (const TNotationPart *part = m_notation->partAt(0))
        part->getPlayNotes(notes, 0);
    fillRhythmPart(d->answerPart, notes, m_notation->defaultTimeSig, rhyClefPercussion, TKey(), 1);
}
