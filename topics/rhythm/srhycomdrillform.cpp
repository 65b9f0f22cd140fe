/*
 * Builds the rhythm comparison window and runs a question in it. The constructor creates the
 * widgets for the three question types once; showQuestion then shows the ones that the current
 * type needs, loads the score and ends in resumeQuestion, which sets the focus and schedules
 * playback. playQuestion and playOne note in m_queued what they start and reset m_callbacks, and
 * midiPlayCallback uses both to light the matching indicator. storeAnswer copies the student's
 * choice or score back into the drill, while updateReplayButton keeps labels and buttons in step
 * with the drill's remaining replays.
 */
#include "topics/rhythm/srhycomdrillform.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "drills/drillbuttonbox.h"
#include "notation/editor/notation.h"
#include "notation/editor/notepalette.h"
#include "sound/audiosystem.h"
#include "sound/midi/midiplay.h"
#include "topics/rhythm/srhycomdrill.h"
#include "topics/rhythm/srhycomlevel.h"
#include "widgets/forms.h"

// Places the widgets in one column from top to bottom; which of them are visible is settled later
// by showQuestion. retranslateUi has to run last because it writes to widgets created throughout
// this body. At that point m_shownType is still -1, so no instructions are filled in yet.
TSRhyComDrillForm::TSRhyComDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent), m_answers(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("TSRhyComDrillForm"));
    resize(618, 866);
    setMinimumSize(550, 350);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));

    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    auto *labels = new QVBoxLayout;
    labels->setObjectName(QStringLiteral("verticalLayout_4"));
    m_notationInstructions = new QLabel(this);
    m_notationInstructions->setObjectName(QStringLiteral("notationInstructions"));
    m_notationInstructions->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_notationInstructions->setWordWrap(true);
    m_notationInstructions->setProperty("style", QStringLiteral("topicInstructions"));
    m_extra = new QLabel(this);
    m_extra->setObjectName(QStringLiteral("extraInstructions"));
    m_extra->setWordWrap(true);
    // The style is an identifier of the style sheet, never translated.
    m_extra->setProperty("style", QStringLiteral("topicInstructions2"));
    labels->addWidget(m_notationInstructions);
    labels->addWidget(m_extra);
    // The stretch gives the labels the spare width, which keeps the help button in the top right
    // corner.
    top->addLayout(labels, 1);
    m_help = new QToolButton(this);
    m_help->setObjectName(QStringLiteral("btnHelp"));
    top->addWidget(m_help, 0, Qt::AlignRight | Qt::AlignTop);
    column->addLayout(top);

    m_notation = new TNotation(this);
    m_notation->setObjectName(QStringLiteral("notation"));
    m_notation->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_notation->setMinimumSize(600, 150);
    m_notation->setFrameShape(QFrame::Box);
    column->addWidget(m_notation, 1);

    m_multiGroup = new QWidget(this);
    m_multiGroup->setObjectName(QStringLiteral("multiInstructionsGroup"));
    auto *multi = new QVBoxLayout(m_multiGroup);
    multi->setObjectName(QStringLiteral("verticalLayout_3"));
    m_multi = new QLabel(m_multiGroup);
    m_multi->setObjectName(QStringLiteral("multiInstructions"));
    m_multi->setAlignment(Qt::AlignCenter);
    m_multi->setProperty("style", QStringLiteral("topicInstructions"));
    // Equal expanding spacers above and below keep the question text vertically centred in the
    // group.
    multi->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    multi->addWidget(m_multi);
    multi->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->addWidget(m_multiGroup);

    auto *indicators = new QWidget(this);
    indicators->setObjectName(QStringLiteral("widget"));
    auto *grid = new QGridLayout(indicators);
    grid->setObjectName(QStringLiteral("gridLayout"));
    // Drops the top and bottom margins only, so the row keeps the style's left and right margins.
    grid->setContentsMargins(grid->contentsMargins().left(), 0, grid->contentsMargins().right(), 0);
    m_indicator1 = new QPushButton(indicators);
    m_indicator1->setObjectName(QStringLiteral("indicator1"));
    m_indicator2 = new QPushButton(indicators);
    m_indicator2->setObjectName(QStringLiteral("indicator2"));
    for (QPushButton *b : {m_indicator1, m_indicator2}) {
        b->setMinimumWidth(100);
        b->setProperty("style", QStringLiteral("btnBlank"));
    }
    m_replays1 = new QLabel(indicators);
    m_replays1->setObjectName(QStringLiteral("lblNumReplays1"));
    m_replays2 = new QLabel(indicators);
    m_replays2->setObjectName(QStringLiteral("lblNumReplays2"));
    m_replays1->setAlignment(Qt::AlignHCenter);
    m_replays2->setAlignment(Qt::AlignHCenter);
    // The expanding spacers in columns 0 and 3 hold the two indicators in the middle; row 1 puts
    // the replay counts under their own indicators.
    grid->addItem(new QSpacerItem(100, 17, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    grid->addWidget(m_indicator1, 0, 1);
    grid->addWidget(m_indicator2, 0, 2);
    grid->addItem(new QSpacerItem(100, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    grid->addWidget(m_replays1, 1, 1);
    grid->addWidget(m_replays2, 1, 2);
    column->addWidget(indicators);

    m_sameDiff = new QWidget(this);
    m_sameDiff->setObjectName(QStringLiteral("sameDiffWidget"));
    m_sameDiff->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *sameDiff = new QVBoxLayout(m_sameDiff);
    sameDiff->setObjectName(QStringLiteral("verticalLayout_2"));
    sameDiff->setContentsMargins(0, 0, 0, 0);
    m_answerGroup = new QGroupBox(m_sameDiff);
    m_answerGroup->setObjectName(QStringLiteral("sameDiffAnswerGroup"));
    m_answerGroup->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_answerGroup->setMinimumWidth(250);
    // Lets the box itself hold the keyboard focus, which resumeQuestion gives it for a same or
    // different question.
    m_answerGroup->setFocusPolicy(Qt::StrongFocus);
    auto *radios = new QHBoxLayout(m_answerGroup);
    radios->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_same = new QRadioButton(m_answerGroup);
    m_same->setObjectName(QStringLiteral("answerSame"));
    m_diff = new QRadioButton(m_answerGroup);
    m_diff->setObjectName(QStringLiteral("answerDiff"));
    radios->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    radios->addWidget(m_same);
    radios->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    radios->addWidget(m_diff);
    radios->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    sameDiff->addWidget(m_answerGroup, 0, Qt::AlignCenter);
    column->addWidget(m_sameDiff);

    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout_4"));
    m_palette = new TfrmNotePalette(this, TNotePaletteButtons(0xFE04F));
    m_palette->setObjectName(QStringLiteral("notePalette"));
    m_palette->embedded = true;
    m_palette->setButtonLayout(TfrmNotePalette::V5Horizontal);
    m_buttons = new TDrillButtonBox(this);
    m_buttons->setObjectName(QStringLiteral("drillButtons"));
    bottom->addWidget(m_palette);
    bottom->addWidget(m_buttons, 0, Qt::AlignBottom);
    column->addLayout(bottom);

    // Each call places its second widget after its first, so the calls must stay in this order to
    // form one chain: Rhythm 1, Rhythm 2, Same, Different, score.
    setTabOrder(m_indicator1, m_indicator2);
    setTabOrder(m_indicator2, m_same);
    setTabOrder(m_same, m_diff);
    setTabOrder(m_diff, m_notation);

    m_answers->setExclusive(true);
    // These ids become the drill's sameDiffAnswer in storeAnswer: 0 for same, 1 for different.
    // QButtonGroup reports -1 while neither is checked, so neither button may use that id.
    m_answers->addButton(m_same, 0);
    m_answers->addButton(m_diff, 1);
    m_notation->setNotePalette(m_palette);
    m_notation->justified = njMulti;
    connect(m_help, &QToolButton::clicked, this, &TDrillForm::on_btnHelp_clicked);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &TDrillForm::on_drillButtons_clicked);
    connect(m_indicator1, &QPushButton::clicked, this, &TSRhyComDrillForm::on_indicator1_clicked);
    connect(m_indicator2, &QPushButton::clicked, this, &TSRhyComDrillForm::on_indicator2_clicked);
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    // Disconnecting first guards against a double connection. If the slot were connected twice,
    // one callback would raise m_callbacks from 0 to 2 and the light would jump straight to Rhythm
    // 2.
    player->disconnectMidiCallback(this, SLOT(midiPlayCallback()));
    player->connectMidiCallback(this, SLOT(midiPlayCallback()));
    retranslateUi();
}

TSRhyComDrillForm::~TSRhyComDrillForm()
{
    // The player is reached through the audio system and is not owned by this window, so the
    // callback is withdrawn before the window goes away.
    TAudioSystem::instance()->midiPlay()->disconnectMidiCallback(this, SLOT(midiPlayCallback()));
}

// The cast gives null when there is no drill or it is of another class, so callers test the result
// before using it.
TSRhyComDrill *TSRhyComDrillForm::rhyComDrill() const
{
    return qobject_cast<TSRhyComDrill *>(drill);
}

// Changes texts only and leaves the notes of the score alone, so a student's edits survive a call
// in the middle of a question. The texts that depend on the question type come from
// applyQuestionTexts, and the replay counts are rebuilt by updateReplayButton.
void TSRhyComDrillForm::retranslateUi()
{
    m_help->setText(QStringLiteral("..."));
    m_indicator1->setText(tr("Rhythm 1"));
    m_indicator2->setText(tr("Rhythm 2"));
    m_answerGroup->setTitle(tr("Answer"));
    m_same->setText(tr("Same"));
    m_diff->setText(tr("Different"));
    m_buttons->retranslateUi();
    applyQuestionTexts();
    updateReplayButton();
}

// Works from m_shownType and m_shownMelodic instead of asking the drill, so it can run before the
// first question: the type is then -1 and the default case leaves the labels as they are.
void TSRhyComDrillForm::applyQuestionTexts()
{
    switch (m_shownType) {
    case TSRhyComLevel::QTypeHighlight:
        m_notationInstructions->setText(
            tr("Highlight the notes or rests which have a different duration or rhythmic placement in the second rhythm."));
        m_extra->setText(m_shownMelodic ? tr("Ignore any pitch changes.  Each alteration may involve more than one note.")
                                        : tr("Each alteration may involve more than one note."));
        break;
    case TSRhyComLevel::QTypeSameOrDiff:
        m_multi->setText(tr("Are the two rhythms the same or different?"));
        // This label is not hidden for a same or different question, so the instructions of an
        // earlier question would stay on screen if they were not cleared.
        m_notationInstructions->clear();
        break;
    case TSRhyComLevel::QTypeNotate:
        m_notationInstructions->setText(tr("Correct the modified part to match the second rhythm."));
        m_extra->setText(tr("Each alteration may involve more than one note."));
        // showQuestion calls this before it appends the two parts, and names them itself. This
        // branch renames parts that are already on display, and the relayout makes the new names
        // appear.
        if (m_notation->partCount() == 2) {
            m_notation->partAt(0)->partName = tr("Original");
            m_notation->partAt(1)->partName = tr("Modified");
            m_notation->relayout();
        }
        break;
    default:
        break;
    }
}

// Takes the remaining replays of both rhythms from the drill, where -1 means unlimited and 0 means
// used up. The indicators follow their own rhythm, while the Replay button follows the scarcer
// one. With 3 and 0 left, Rhythm 1 can still be clicked, but Rhythm 2 and Replay are disabled.
void TSRhyComDrillForm::updateReplayButton()
{
    if (!drill)
        return;
    const int left1 = drill->replaysRemaining(1);
    const int left2 = drill->replaysRemaining(2);
    // An unlimited kind (-1) shows no count and sets no minimum.
    const bool counted = drill->isTest && drill->replayLimit[0] > 0;
    m_replays1->setVisible(counted && left1 >= 0);
    m_replays2->setVisible(counted && left2 >= 0);
    if (left1 >= 0)
        m_replays1->setText(tr("(%1 of %2 replay(s) remaining)").arg(left1).arg(drill->replayLimit[0]));
    if (left2 >= 0)
        m_replays2->setText(tr("(%1 of %2 replay(s) remaining)").arg(left2).arg(drill->replayLimit[1]));
    // Only an exact 0 disables an indicator; the -1 of an unlimited rhythm must keep it enabled.
    m_indicator1->setEnabled(left1 != 0);
    m_indicator2->setEnabled(left2 != 0);
    QPushButton *replay = m_buttons->button(TDrillButtonBox::Replay);
    if (!replay)
        return;
    // Finds the smallest limited count, with -1 standing for none found so far. Counts of 3 and 1
    // give 1 and the text "Replay (1)"; -1 and 2 give 2, because the unlimited rhythm is skipped;
    // -1 and -1 leave -1, which means a plain, enabled button.
    int least = -1;
    for (int left : {left1, left2})
        if (left >= 0 && (least < 0 || left < least))
            least = left;
    if (least < 0) {
        replay->setText(tr("Replay"));
        replay->setEnabled(true);
    } else if (least == 0) {
        replay->setText(tr("Replay"));
        replay->setEnabled(false);
    } else {
        replay->setText(tr("Replay (%1)").arg(least));
        replay->setEnabled(true);
    }
}

// Loads the drill's current question into the window. The order matters: the score's defaults are
// set before parts are appended, bars are synchronised once the parts are in, and the layout
// follows that. Without a drill of the right class nothing changes.
void TSRhyComDrillForm::showQuestion()
{
    TSRhyComDrill *d = rhyComDrill();
    if (!d)
        return;
    m_level = d->rhyComLevel();
    updateReplayButton();
    const TRhythmQuestion &q = d->question;
    m_notation->clear();
    m_notation->justified = njMulti;
    m_notation->defaultClefType = q.clef;
    // The sign carries the direction of the key: three accidentals give 3 in a sharp key and -3
    // otherwise.
    m_notation->keyCount = q.key.accidentals() * (q.key.sharps() ? 1 : -1);
    m_notation->defaultTimeSig = q.timeSignature;
    m_notation->defaultBeatGrouping = q.groupingText;
    m_notation->defaultBeamGrouping = q.beamingText;
    // Both fields must be set before applyQuestionTexts, which reads them instead of the drill.
    m_shownType = d->questionType;
    m_shownMelodic = q.melodic;
    applyQuestionTexts();
    switch (d->questionType) {
    case TSRhyComLevel::QTypeHighlight:
        m_sameDiff->hide();
        m_multiGroup->hide();
        m_extra->show();
        m_notation->show();
        // The drill keeps part1 in a unique_ptr, so the score gets a clone. Highlights made by the
        // student then stay out of the drill's own part.
        m_notation->appendPart(d->part1->clone(true, false));
        m_notation->syncBarsAndMeasures();
        m_notation->setMouseMode(nmmHighlightEventFG, true);
        m_notation->relayout();
        m_palette->hide();
        break;
    case TSRhyComLevel::QTypeSameOrDiff:
        m_extra->hide();
        m_multiGroup->show();
        // An exclusive group refuses to uncheck its checked button. Exclusivity is therefore
        // lifted while both are cleared; otherwise the previous answer would remain selected and
        // count as an answer to the new question.
        m_answers->setExclusive(false);
        m_same->setChecked(false);
        m_diff->setChecked(false);
        m_answers->setExclusive(true);
        m_sameDiff->show();
        m_notation->hide();
        m_palette->hide();
        break;
    case TSRhyComLevel::QTypeNotate: {
        m_sameDiff->hide();
        m_multiGroup->hide();
        m_extra->show();
        m_notation->show();
        TNotationPart *original = d->part1->clone(true, false);
        original->partName = tr("Original");
        m_notation->appendPart(original);
        TNotationPart *modified = new TNotationPart;
        // The copy to correct is built afresh from the display notes of rhythm 1, with a
        // percussion clef and a default key, instead of being cloned from part1.
        fillRhythmPart(*modified, d->displayNotes1, q.timeSignature, rhyClefPercussion, TKey(), 1);
        modified->partName = tr("Modified");
        modified->editable = true;
        // The editable part has to be appended second: storeAnswer reads the answer from index 1,
        // and applyQuestionTexts names the parts by the same positions.
        m_notation->appendPart(modified);
        m_notation->syncBarsAndMeasures();
        m_notation->setMouseMode(nmmEditingNotes, true);
        m_notation->relayout();
        m_palette->show();
        m_palette->clearNoteSelection();
        break;
    }
    default:
        break;
    }
    // The score shows its staves whole.
    if (!m_notation->isHidden())
        m_notation->setMinimumHeight(qBound(150, m_notation->requiredHeight(true), 600));
    setFormMode(d->questionType, d->questionType == TSRhyComLevel::QTypeSameOrDiff, 220);
    setTempoFromSMF(&d->recording1, QStringLiteral("S"));
    // Comes last so that the focus goes to a widget already made visible for this question type.
    resumeQuestion();
}

// Puts the focus where the student will answer: the score for notation, the answer box for same or
// different, and otherwise the Submit button if there is one. Playback is scheduled in all of
// these cases.
void TSRhyComDrillForm::resumeQuestion()
{
    TSRhyComDrill *d = rhyComDrill();
    const int type = d ? d->questionType : -1;
    if (type == TSRhyComLevel::QTypeNotate)
        m_notation->setFocus(Qt::OtherFocusReason);
    else if (type == TSRhyComLevel::QTypeSameOrDiff)
        m_answerGroup->setFocus(Qt::OtherFocusReason);
    else if (QPushButton *submit = m_buttons->button(TDrillButtonBox::Submit))
        submit->setFocus(Qt::OtherFocusReason);
    scheduleQuestionPlay();
}

// Plays both rhythms in one sequence. Unlike playOne, it does not call useReplay itself.
void TSRhyComDrillForm::playQuestion()
{
    TSRhyComDrill *d = rhyComDrill();
    if (!d)
        return;
    TAudioSystem::instance()->stopAll();
    clearStyleSheet(m_indicator1);
    clearStyleSheet(m_indicator2);
    // The flags and the counter must be ready before playback starts, because midiPlayCallback
    // works out from them which indicator to light.
    m_queued[0] = m_queued[1] = true;
    m_callbacks = 0;
    playMultipleSMF({&d->recording1, &d->recording2}, d->metronomeOn ? 1 : 0, false);
}

// Plays a single rhythm, where which is 1 or 2, and spends one of its replays. Sound already
// playing is stopped before the replay is requested, so a refused request still ends in silence.
void TSRhyComDrillForm::playOne(int which)
{
    TSRhyComDrill *d = rhyComDrill();
    if (!d)
        return;
    TAudioSystem::instance()->stopAll();
    clearStyleSheet(m_indicator1);
    clearStyleSheet(m_indicator2);
    // On refusal nothing is queued; only the counts and buttons are refreshed.
    if (!d->useReplay(which)) {
        updateReplayButton();
        return;
    }
    updateReplayButton();
    // For which equal to 2 the flags become false and true, so the first callback lights Rhythm 2.
    m_queued[0] = which == 1;
    m_queued[1] = which == 2;
    m_callbacks = 0;
    playMultipleSMF({which == 1 ? &d->recording1 : &d->recording2}, d->metronomeOn ? 1 : 0, false);
}

void TSRhyComDrillForm::on_indicator1_clicked()
{
    playOne(1);
}

void TSRhyComDrillForm::on_indicator2_clicked()
{
    playOne(2);
}

// The callback carries no argument saying which recording it belongs to, so the position is found
// by counting. With both rhythms queued, callback 1 lights Rhythm 1, callback 2 lights Rhythm 2
// and callback 3 clears both. With one queued, callback 1 lights it and callback 2 clears it.
void TSRhyComDrillForm::midiPlayCallback()
{
    ++m_callbacks;
    QPushButton *on = nullptr;
    if (m_queued[0] && m_queued[1])
        on = m_callbacks == 1 ? m_indicator1 : m_callbacks == 2 ? m_indicator2 : nullptr;
    else if (m_callbacks == 1)
        on = m_queued[0] ? m_indicator1 : m_queued[1] ? m_indicator2 : nullptr;
    for (QPushButton *b : {m_indicator1, m_indicator2}) {
        if (b == on)
            setHighlightStyle(b);
        else
            clearStyleSheet(b);
    }
}

// An empty string means that the answer can be submitted. Highlight and notation questions accept
// the score as it stands, even untouched; only same or different demands a choice. Without a drill
// the type is -1 and the message for an unhandled type is returned.
QString TSRhyComDrillForm::incompleteAnswerText()
{
    TSRhyComDrill *d = rhyComDrill();
    const int type = d ? d->questionType : -1;
    switch (type) {
    case TSRhyComLevel::QTypeSameOrDiff:
        return m_answers->checkedId() < 0 ? tr("You should click on SAME or DIFFERENT before pressing OK.") : QString();
    case TSRhyComLevel::QTypeHighlight:
    case TSRhyComLevel::QTypeNotate:
        return QString();
    default:
        return tr("Unhandled completed question type %1").arg(type);
    }
}

void TSRhyComDrillForm::storeAnswer()
{
    TSRhyComDrill *d = rhyComDrill();
    if (!d)
        return;
    switch (d->questionType) {
    case TSRhyComLevel::QTypeSameOrDiff:
        d->sameDiffAnswer = m_answers->checkedId();
        break;
    case TSRhyComLevel::QTypeHighlight:
    case TSRhyComLevel::QTypeNotate: {
        // A highlight question has a single part, at index 0. In a notation question index 0 is
        // the original and index 1 the student's copy.
        const TNotationPart *part = m_notation->partAt(d->questionType == TSRhyComLevel::QTypeHighlight ? 0 : 1);
        // The drill gets its own clone, so the answer outlives the next clearing of the score. If
        // the part is missing, an empty one is stored, which keeps answerPart from being null.
        d->answerPart.reset(part ? part->clone(true, false) : new TNotationPart);
        break;
    }
    default:
        showError(windowTitle(), tr("Unhandled scrape question type %1").arg(d->questionType), false);
        break;
    }
}
