/*
 * Runs the cycle of listening and tapping for a rhythm question. showQuestion and replayQuestion
 * lead to resumeQuestion, which blocks taps, stops the player and schedules the playing that
 * playQuestion starts. When that sound ends without being aborted, midiPlayStopped opens the
 * tapping and starts the metronome. Taps from m_input arrive in tap, and metronomeSlot submits
 * once the drill finds the tapping finished. m_tapsIgnored tells whether taps count, and
 * m_stopWatched whether the end of the sound is awaited.
 */
#include "topics/rhythm/srhyimidrillform.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "drills/drillbuttonbox.h"
#include "drills/tapinput.h"
#include "notation/editor/notation.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "sound/midi/midiplay.h"
#include "topics/rhythm/srhyimidrill.h"

TSRhyImiDrillForm::TSRhyImiDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent), m_input(new TTapInput(this))
{
    setObjectName(QStringLiteral("TSRhyImiDrillForm"));
    // Answers are tapped on the spacebar: the result page and the retry
    // question must not take a late tap as a press.
    if (drill)
        drill->usesSpacebar = true;
    resize(550, 350);
    setMinimumSize(550, 350);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_help = new QToolButton(this);
    m_help->setObjectName(QStringLiteral("btnHelp"));
    grid->addWidget(m_help, 0, 0, Qt::AlignRight);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    m_timesig = new TNotation(this);
    m_timesig->setObjectName(QStringLiteral("timesig"));
    m_timesig->setMinimumSize(175, 225);
    m_timesig->setFrameShape(QFrame::Box);
    m_timesig->setFrameShadow(QFrame::Plain);
    m_timesig->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_timesig->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->addWidget(m_timesig);
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    auto *panel = new QVBoxLayout(m_panel);
    panel->setObjectName(QStringLiteral("verticalLayout_2"));
    m_instructions = new QLabel(m_panel);
    m_instructions->setObjectName(QStringLiteral("instructions"));
    m_instructions->setAlignment(Qt::AlignCenter);
    m_instructions->setWordWrap(true);
    m_instructions->setProperty("style", QStringLiteral("topicInstructions"));
    m_extra = new QLabel(m_panel);
    m_extra->setObjectName(QStringLiteral("extraInstructions"));
    m_extra->setAlignment(Qt::AlignCenter);
    m_extra->setWordWrap(true);
    panel->addStretch();
    panel->addWidget(m_instructions);
    panel->addStretch();
    panel->addWidget(m_extra);
    panel->addStretch();
    row->addWidget(m_panel, 1);
    grid->addLayout(row, 1, 0);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0);
    m_buttons = new TDrillButtonBox(this);
    m_buttons->setObjectName(QStringLiteral("drillButtons"));
    grid->addWidget(m_buttons, 5, 0);
    connect(m_help, &QToolButton::clicked, this, &TDrillForm::on_btnHelp_clicked);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &TDrillForm::on_drillButtons_clicked);
    // The second argument of the signal is dropped, as both of its values lead to the same kind of
    // tap.
    connect(m_input, &TTapInput::tapped, this, [this](int age, bool) { tap(age); });
    // tapButton asks m_buttons for the button, so this has to follow the creation of the box.
    m_input->watch(tapButton());
    retranslateUi();
}

TSRhyImiDrillForm::~TSRhyImiDrillForm()
{
    // The player and the hub are reached through the shared audio system and not owned by the
    // form, so the form takes its connections back itself.
    watchStop(false);
    disconnectInput();
}

TSRhyImiDrill *TSRhyImiDrillForm::rhyImiDrill() const
{
    // Null when drill is missing or of another type; the callers test for that.
    return qobject_cast<TSRhyImiDrill *>(drill);
}

QPushButton *TSRhyImiDrillForm::tapButton() const
{
    return m_buttons->button(TDrillButtonBox::Submit);
}

void TSRhyImiDrillForm::setTapCaption(bool tapped)
{
    if (QPushButton *b = tapButton()) {
        b->setText(tapped ? tr("Tap") : tr("Start"));
        // With the focus on this button the spacebar presses it, even after another widget had the
        // focus.
        b->setFocus(Qt::OtherFocusReason);
    }
}

void TSRhyImiDrillForm::watchStop(bool on)
{
    // A call that changes nothing returns here, so there is at most one connection and a stop is
    // not handled twice.
    if (on == m_stopWatched)
        return;
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    // The queued connection makes midiPlayStopped run later from the event loop, not inside the
    // player's own signal.
    if (on)
        connect(player, &TMidiPlay::MidiPlayStopped, this, &TSRhyImiDrillForm::midiPlayStopped, Qt::QueuedConnection);
    else
        disconnect(player, &TMidiPlay::MidiPlayStopped, this, &TSRhyImiDrillForm::midiPlayStopped);
    m_stopWatched = on;
}

void TSRhyImiDrillForm::retranslateUi()
{
    m_help->setText(QStringLiteral("..."));
    // The second label's style is an identifier of the style sheet, never translated.
    m_extra->setProperty("style", QStringLiteral("topicInstructions2"));
    m_buttons->retranslateUi();
    TSRhyImiDrill *d = rhyImiDrill();
    // Built anew instead of taken from d->instruction, which keeps the language in use when the
    // question was generated.
    m_instructions->setText(d ? d->instructionText() : QString());
    m_extra->setText(TDrill::tapHint());
    // Changing the language during an answer must not bring back the Start caption, so it follows
    // the recorded taps.
    setTapCaption(d && d->tapping.hasFirstTap());
    updateReplayButton();
}

void TSRhyImiDrillForm::replayQuestion()
{
    // When the drill grants no replay the current answer goes on undisturbed, and just the replay
    // button is updated.
    if (drill && drill->useReplay(1)) {
        // Ended before the stop below, so this deliberate stop is not taken for the end of the
        // question.
        watchStop(false);
        TAudioSystem::instance()->midiPlay()->stop();
        resumeQuestion();
    }
    updateReplayButton();
}

void TSRhyImiDrillForm::submitAnswer()
{
    // The tap button never submits; the window submits when tapping is over.
}

void TSRhyImiDrillForm::connectInput()
{
    TAudioSystem *audio = TAudioSystem::instance();
    // A unique connection makes repeated calls harmless; a second one would turn one key press
    // into two taps.
    connect(audio->midiHub(), &TMidiHub::noteOn, m_input, &TTapInput::noteOn, Qt::UniqueConnection);
    // The slot is given as text, so the compiler does not notice if metronomeSlot is renamed. The
    // call in disconnectInput must use the same text.
    audio->midiPlay()->connectMidiCallback(this, SLOT(metronomeSlot()));
}

void TSRhyImiDrillForm::disconnectInput()
{
    TAudioSystem *audio = TAudioSystem::instance();
    disconnect(audio->midiHub(), &TMidiHub::noteOn, m_input, &TTapInput::noteOn);
    audio->midiPlay()->disconnectMidiCallback(this, SLOT(metronomeSlot()));
}

void TSRhyImiDrillForm::playQuestion()
{
    TSRhyImiDrill *d = rhyImiDrill();
    if (!d)
        return;
    playSMF(&d->questionSmf, 1, false);
    // Watching begins after playSMF returns, so a stop signal sent from within that call would not
    // open the tapping early.
    watchStop(true);
}

void TSRhyImiDrillForm::showQuestion()
{
    TSRhyImiDrill *d = rhyImiDrill();
    if (!d)
        return;
    const TRhythmQuestion &q = d->question;
    // The small staff beside the instructions shows the time signature; a question without pitches
    // gets the percussion clef.
    prepareRhythmScore(*m_timesig, q.timeSignature, q.beamingText, q.groupingText, 1,
                       q.melodic ? q.clef : rhyClefPercussion, d->staffLines(), false);
    m_instructions->setText(d->instruction);
    m_extra->setText(TDrill::tapHint());
    setTempoFromSMF(&d->questionSmf, QStringLiteral("S"));
    resumeQuestion();
}

void TSRhyImiDrillForm::resumeQuestion()
{
    // The watch ends before the player is stopped further down, for otherwise that stop could
    // count as the end of the question.
    watchStop(false);
    // Taps made while the rhythm plays must not count. The block lasts until midiPlayStopped lifts
    // it.
    m_tapsIgnored = true;
    if (TSRhyImiDrill *d = rhyImiDrill())
        d->tapping.clearTaps();
    setTapCaption(false);
    TAudioSystem *audio = TAudioSystem::instance();
    // The MIDI input is opened just when a keyboard is allowed; the tap button works without it.
    if (midiKeyboardAllowed()) {
        audio->openMidiInput(parentWidget());
        audio->midiHub()->setMidiThrough(false);
        audio->midiHub()->setMidiInputStarted(true);
    }
    audio->midiPlay()->stop();
    scheduleQuestionPlay();
}

void TSRhyImiDrillForm::tap(int ageMs)
{
    TSRhyImiDrill *d = rhyImiDrill();
    if (m_tapsIgnored || !d)
        return;
    // Tested before addTap records the tap, so the caption changes from Start to Tap with the
    // first one.
    if (!d->tapping.hasFirstTap())
        setTapCaption(true);
    d->tapping.addTap(TTapEnums::tkLeft, ageMs);
}

void TSRhyImiDrillForm::noteOn()
{
    // A note reported here has no known delay, so its age is 0.
    tap(0);
}

void TSRhyImiDrillForm::midiPlayStopped(bool aborted)
{
    watchStop(false);
    // An aborted playing ends the watch but leaves the taps blocked, and no metronome starts.
    if (aborted)
        return;
    TSRhyImiDrill *d = rhyImiDrill();
    if (!d)
        return;
    // Tapping opens with an empty list before the metronome starts, so a tap on its first click is
    // already accepted.
    m_tapsIgnored = false;
    d->tapping.clearTaps();
    TAudioSystem::instance()->midiPlay()->startMetronome(d->drillOptions.metronomeStart, d->drillOptions.metronomeBeat);
}

void TSRhyImiDrillForm::metronomeSlot()
{
    TSRhyImiDrill *d = rhyImiDrill();
    // The callback can come many times in one answer; it does nothing until the drill reports the
    // tapping as finished.
    if (m_tapsIgnored || !d || !d->tapping.tappingFinished())
        return;
    // Set before submitting, so a late tap or another callback is turned away and the answer is
    // not submitted twice.
    m_tapsIgnored = true;
    TAudioSystem::instance()->midiPlay()->stopMetronome();
    // The base class is named on purpose: this form's own submitAnswer is empty, so a plain call
    // would submit nothing.
    TDrillForm::submitAnswer();
}
