/*
 * Builds the pulse tapping window and runs one attempt as a small state machine. showQuestion lays
 * out the question, and resumeQuestion clears old taps and sets StateReady. The first press or
 * note then starts the extract and sets StatePlaying; later ones are judged and stored in the
 * drill's tapping data. While the extract plays, progressSlot follows the position and ends the
 * attempt by setting StateFinished and submitting. StateReplay covers the short gap before a
 * retry, when presses are ignored.
 */
#include "topics/rhythm/spultapdrillform.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/utilities.h"
#include "drills/drillbuttonbox.h"
#include "drills/tapinput.h"
#include "notation/editor/notation.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "sound/midi/midiplay.h"
#include "topics/rhythm/spultapdrill.h"
#include "topics/rhythm/spultaplevel.h"

// The tap input is made in the initialiser list, but watch() must wait until the button box
// exists. retranslateUi comes last because it writes to widgets created here.
TSPulTapDrillForm::TSPulTapDrillForm(TDrill *drill, QWidget *parent)
    : TDrillForm(drill, parent), m_input(new TTapInput(this))
{
    setObjectName(QStringLiteral("TSPulTapDrillForm"));
    // Answers are tapped on the spacebar: the result page and the retry
    // question must not take a late tap as a press.
    if (drill)
        drill->usesSpacebar = true;
    resize(600, 388);
    setMinimumWidth(600);
    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    m_help = new QToolButton(this);
    m_help->setObjectName(QStringLiteral("btnHelp"));
    column->addWidget(m_help, 0, Qt::AlignRight);
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    m_timesig = new TNotation(this);
    m_timesig->setObjectName(QStringLiteral("timesig"));
    m_timesig->setMinimumSize(150, 175);
    m_timesig->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_timesig->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->addWidget(m_timesig);
    row->addSpacing(10);
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto *inner = new QVBoxLayout(panel);
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    auto label = [panel](const char *name, const char *style) {
        auto *l = new QLabel(panel);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setProperty("style", QLatin1String(style));
        return l;
    };
    m_instructions = label("instructions", "topicInstructions");
    m_extra = label("extraInstructions", "topicInstructions2");
    m_barLimit = label("BarLimitInfo", "topicInstructions2");
    m_barLimit->setWordWrap(false);
    m_progress = new QProgressBar(panel);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setTextVisible(false);
    // A chunk one pixel wide lets the bar grow smoothly instead of in blocks.
    m_progress->setStyleSheet(
        QStringLiteral("QProgressBar { border: 2px solid grey; border-radius: 5px; } QProgressBar::chunk "
                       "{background-color: %1; width: 1px; }")
            .arg(styleColour(QStringLiteral("PulTap_Progress")).name()));
    m_feedback = new QLabel(panel);
    m_feedback->setObjectName(QStringLiteral("FeedbackLbl"));
    m_feedback->setAlignment(Qt::AlignCenter);
    m_feedback->setMinimumHeight(20);
    m_feedback->setMaximumHeight(30);
    inner->addSpacing(20);
    inner->addWidget(m_instructions);
    inner->addSpacing(20);
    inner->addWidget(m_extra);
    inner->addWidget(m_barLimit);
    inner->addStretch();
    inner->addWidget(m_progress);
    inner->addWidget(m_feedback);
    inner->addSpacing(10);
    row->addWidget(panel, 1);
    column->addLayout(row);
    m_buttons = new TDrillButtonBox(this);
    m_buttons->setObjectName(QStringLiteral("drillButtons"));
    column->addWidget(m_buttons);
    // The mark is a child of the progress bar, so it is drawn over the bar and its geometry is in
    // the bar's own coordinates.
    m_mark = new QFrame(m_progress);
    m_mark->setObjectName(QStringLiteral("startLimitMark"));
    m_mark->setFrameShape(QFrame::VLine);
    m_mark->setFrameShadow(QFrame::Plain);
    m_mark->setLineWidth(2);
    // The bar gets its real width only when the layout runs, so eventFilter places the mark again
    // on each resize.
    m_progress->installEventFilter(this);
    connect(m_help, &QToolButton::clicked, this, &TDrillForm::on_btnHelp_clicked);
    connect(m_buttons, &QDialogButtonBox::clicked, this, &TDrillForm::on_drillButtons_clicked);
    // Presses of the Play and Tap button and the space bar, timed on their own timestamps.
    connect(m_input, &TTapInput::tapped, this, [this](int age, bool) { tap(age); });
    m_input->watch(tapButton());
    retranslateUi();
}

// Ends the hub and player connections first, so no note or progress call reaches a form that is
// being destroyed.
TSPulTapDrillForm::~TSPulTapDrillForm()
{
    disconnectInput();
}

// Gives null when there is no drill or it is of another class, so callers test the result before
// using it.
TSPulTapDrill *TSPulTapDrillForm::pulTapDrill() const
{
    return qobject_cast<TSPulTapDrill *>(drill);
}

QPushButton *TSPulTapDrillForm::tapButton() const
{
    return m_buttons->button(TDrillButtonBox::Submit);
}

// Also moves the keyboard focus to the button, so each caller, retranslateUi included, takes the
// focus from wherever it was.
void TSPulTapDrillForm::setCaption(bool tapping)
{
    if (QPushButton *b = tapButton()) {
        b->setText(tapping ? tr("Tap") : tr("Play"));
        b->setFocus(Qt::OtherFocusReason);
    }
}

void TSPulTapDrillForm::retranslateUi()
{
    m_help->setText(QStringLiteral("..."));
    m_buttons->retranslateUi();
    if (TSPulTapDrill *d = pulTapDrill()) {
        m_instructions->setText(tr("Tap the pulse while the extract is playing."));
        m_extra->setText(tr("Press Play to start.") + QStringLiteral("  ") + TDrill::tapHint());
        // Taken from startByText, which follows the current language, and not from the
        // startByInstruction text stored with the question.
        m_barLimit->setText(d->startByText());
    }
    // Only the Ready comment is rewritten here; a comment on a tap keeps its wording until the
    // next showComment.
    if (m_state == StateReady)
        m_feedback->setText(tr("Ready..."));
    setCaption(m_state == StatePlaying);
    updateReplayButton();
}

// Uses up one replay if the drill allows it. The state changes before the player stops, so a tap
// or progress call during the 100 ms wait is not judged. The extract does not restart by itself:
// delayedReplay returns to StateReady and the student presses Play again.
void TSPulTapDrillForm::replayQuestion()
{
    if (drill && drill->useReplay(1)) {
        m_state = StateReplay;
        TAudioSystem::instance()->midiPlay()->stop();
        QTimer::singleShot(100, this, &TSPulTapDrillForm::delayedReplay);
    }
    updateReplayButton();
}

void TSPulTapDrillForm::delayedReplay()
{
    resumeQuestion();
}

void TSPulTapDrillForm::connectInput()
{
    TAudioSystem *audio = TAudioSystem::instance();
    // A unique connection keeps one note from counting as two taps if this is called again without
    // disconnectInput.
    connect(audio->midiHub(), &TMidiHub::noteOn, m_input, &TTapInput::noteOn, Qt::UniqueConnection);
    audio->midiPlay()->connectMidiCallback(this, SLOT(progressSlot()));
}

void TSPulTapDrillForm::disconnectInput()
{
    TAudioSystem *audio = TAudioSystem::instance();
    disconnect(audio->midiHub(), &TMidiHub::noteOn, m_input, &TTapInput::noteOn);
    audio->midiPlay()->disconnectMidiCallback(this, SLOT(progressSlot()));
}

void TSPulTapDrillForm::playQuestion()
{
    if (TSPulTapDrill *d = pulTapDrill())
        playSMF(&d->extractSmf, 0, false);
}

void TSPulTapDrillForm::showQuestion()
{
    TSPulTapDrill *d = pulTapDrill();
    if (!d)
        return;
    m_level = d->pulTapLevel();
    // Without a level, both the time signature and the feedback are shown.
    const bool showSig = !m_level || m_level->displayTimeSig;
    m_timesig->setVisible(showSig);
    if (showSig)
        prepareRhythmScore(*m_timesig, d->question.timeSignature, d->question.beamingText, d->question.groupingText,
                           1, rhyClefNone, 1, false);
    m_instructions->setText(tr("Tap the pulse while the extract is playing."));
    m_extra->setText(tr("Press Play to start.") + QStringLiteral("  ") + TDrill::tapHint());
    m_barLimit->setText(d->startByInstruction);
    // The range is in ticks, so player positions can be set on the bar directly. The maximum is
    // kept at 1 or more because a range of 0 to 0 turns a QProgressBar into a busy indicator.
    m_progress->setRange(0, qMax(1, d->ticksMax));
    // With feedback off, the comments are still produced but stay hidden.
    m_feedback->setVisible(!m_level || m_level->giveFeedback);
    placeMark();
    setTempoFromSMF(&d->extractSmf, QStringLiteral("S"));
    resumeQuestion();
}

// Prepares a fresh attempt at the same question. The old taps must go, or the first new tap would
// be judged against the last one of the earlier attempt and the check for a late start would never
// apply.
void TSPulTapDrillForm::resumeQuestion()
{
    if (TSPulTapDrill *d = pulTapDrill())
        d->tapping.clearTaps();
    setCaption(false);
    showComment(tr("Ready..."), QStringLiteral("white"));
    m_progress->setValue(0);
    TAudioSystem *audio = TAudioSystem::instance();
    if (midiKeyboardAllowed()) {
        // The input is marked as not started here; tap() marks it as started when the extract
        // begins.
        audio->midiHub()->setMidiInputStarted(false);
        audio->openMidiInput(parentWidget());
        audio->midiHub()->setMidiThrough(false);
    }
    m_state = StateReady;
}

void TSPulTapDrillForm::showComment(const QString &text, const QString &colour)
{
    // "white" is handled apart because the other values are style names to be looked up by
    // styleColour.
    const QColor c = colour == QLatin1String("white") ? QColor(Qt::white) : styleColour(colour);
    m_feedback->setStyleSheet(QStringLiteral("background-color: ") + c.name() + QLatin1Char(';'));
    m_feedback->setText(text);
}

void TSPulTapDrillForm::noteOn()
{
    tap(0);
}

// The press that starts the extract is not stored as a tap. In StateReplay and StateFinished a
// press does nothing.
void TSPulTapDrillForm::tap(int ageMs)
{
    TSPulTapDrill *d = pulTapDrill();
    if (!d)
        return;
    if (m_state == StateReady) {
        setCaption(true);
        showComment(tr("Started..."), QStringLiteral("white"));
        m_progress->setValue(0);
        TAudioSystem::instance()->midiHub()->setMidiInputStarted(true);
        // Set before playback begins, so that the first progress call is already handled as part
        // of the attempt.
        m_state = StatePlaying;
        playQuestion();
        return;
    }
    if (m_state != StatePlaying)
        return;
    // The age of the press lets the tap be placed where it was made and not where the extract is
    // by the time this runs.
    const int tick = d->tapping.tapPosition(ageMs);
    // Past the cut-off a tap is dropped without being stored, sounded or commented on.
    if (tick > d->tapCutOff)
        return;
    // Must be read before the new tap is appended, or the tap would be compared with itself. The
    // value -1 stands for no earlier tap.
    const int previous = d->tapping.taps.isEmpty() ? -1 : d->tapping.taps.last().time;
    const TTapEnums::TTapResult result = d->classifyTap(tick, previous, false);
    TTapItem item(tick, TTapEnums::tkLeft, false);
    item.result = result;
    d->tapping.taps.append(item);
    d->tapping.playTapSound(TTapEnums::tkLeft);
    switch (result) {
    case TTapEnums::Tap_OnTime:
        showComment(tr("Good.  You tapped a pulse."), QStringLiteral("PulTap_Good"));
        break;
    case TTapEnums::Tap_Missed:
        showComment(tr("You missed a pulse."), QStringLiteral("PulTap_Missed"));
        break;
    case TTapEnums::Tap_Extra:
        showComment(tr("You tapped between pulses."), QStringLiteral("PulTap_Between"));
        break;
    default:
        showComment(tr("Internal error - unexpected tap result = %1.").arg(int(result)), QStringLiteral("PulTap_Missed"));
        break;
    }
}

void TSPulTapDrillForm::progressSlot()
{
    TSPulTapDrill *d = pulTapDrill();
    if (!d)
        return;
    const int position = TAudioSystem::instance()->midiPlay()->positionTicks();
    // QProgressBar ignores a value above its maximum, so a position past the end is clamped to
    // leave the bar full.
    m_progress->setValue(qMin(position, d->ticksMax));
    if (m_state != StatePlaying)
        return;
    // Ends the attempt early when tapping has not begun in time. If tapping must start by tick
    // 1920 and the allowed error is 60, position 1980 still waits and 1981 gives up.
    const bool noTapInTime = d->tapping.taps.isEmpty()
        && position > d->ticksMustStartBy + d->tapping.allowedErrorTicks;
    if (noTapInTime || position >= d->ticksMax) {
        // The state changes before the player stops, so a further progress call cannot submit the
        // answer twice.
        m_state = StateFinished;
        TAudioSystem::instance()->midiPlay()->stop();
        // This form's own submitAnswer is empty, so the base version has to be called by name.
        TDrillForm::submitAnswer();
        return;
    }
    // Judges the playing position as if it were a tap, so a missed pulse is reported without
    // waiting for the next tap. This starts only after the first tap, and nothing is stored.
    if (!d->tapping.taps.isEmpty()
        && d->classifyTap(position, d->tapping.taps.last().time, true) == TTapEnums::Tap_Missed)
        showComment(tr("You missed a pulse."), QStringLiteral("PulTap_Missed"));
}

void TSPulTapDrillForm::placeMark()
{
    TSPulTapDrill *d = pulTapDrill();
    const QRect r = m_progress->contentsRect();
    // Multiplies before dividing, since integer division of the ticks first would give 0. With a
    // width of 400, a start limit of 3840 and a maximum of 15360, the mark lies 100 pixels from
    // the left edge.
    const int x = d && d->ticksMax > 0 ? r.left() + r.width() * d->ticksMustStartBy / d->ticksMax : r.left();
    m_mark->setGeometry(x, r.top(), m_mark->lineWidth(), r.height());
}

bool TSPulTapDrillForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_progress && event->type() == QEvent::Resize)
        placeMark();
    return TDrillForm::eventFilter(watched, event);
}
