/*
 * Runs a drill window through one question at a time: start, delayed play, answer, and the report
 * through questionEnded. TDrillServices holds the shared state and does the timing, tempo
 * conversion and playback; TDrillForm adds the window, its buttons, its placement over a host page
 * and the ways a question can end. Control hangs on two fields: waitingForAnswer says whether an
 * outside end may close the window, and drillResult, 0 while the question is open, keeps the
 * reason it ended. Topic windows override the empty hooks to show, play and store their own
 * material.
 */
#include "drills/drillform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>

#include <memory>

#include "core/adminpassword.h"
#include "widgets/dialogs/adminpassworddialog.h"
#include "core/taskresult.h"
#include "drills/drill.h"
#include "drills/drillbuttonbox.h"
#include "drills/registeredtopic.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "theory/playnote.h"
#include "sound/midi/midihub.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/smf.h"
#include "widgets/instruments/screendevices.h"
#include "widgets/instruments/toolwindow.h"

namespace {

// Null until setPasswordPrompt is called; keyPressEvent then falls back to askAdminPassword.
TDrillForm::TPasswordPrompt &passwordPrompt()
{
    static TDrillForm::TPasswordPrompt prompt = nullptr;
    return prompt;
}

TDrillForm::THelpHandler &helpHandler()
{
    static TDrillForm::THelpHandler handler = nullptr;
    return handler;
}

// Compound meters have more than three beat units in groups of three. The
// reference data says so once it is loaded; the beat counts of the
// time-signature codes answer before that.
bool isCompoundTimeSig(int code)
{
    const TTimeSigData &data = timeSigData();
    if (data.timeSigItems.contains(code))
        return data.timeSigItem(code).compound;
    static const int beatCounts[TTimeSigClass::NUM_TIME_SIGS_EXCL_NONE_MIXED] = {
        2, 3, 4, 5, 6,                            // x/2
        1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12,        // x/4
        2, 3, 4, 5, 6, 7, 9, 12,                  // x/8
        3, 4, 5, 6, 7, 8, 9, 10, 12,              // x/16
        4, 2};                                    // C, cut C
    // A code outside the table counts as simple, which also keeps the array index in range.
    if (code < 0 || code >= TTimeSigClass::NUM_TIME_SIGS_EXCL_NONE_MIXED)
        return false;
    // A count of 6, 9 or 12 is compound; 3 divides by three too but is a single group, so 3/8
    // stays simple.
    const int count = beatCounts[code];
    return count > 3 && count % 3 == 0;
}

// The drill-information password lives in the system-wide settings file as
// a salted hash; without the key the hash of the shipped password applies,
// an empty value turns the drill information off.
QString systemDrillInformationHash()
{
    // The caller owns the settings object, so it is freed on each return path; when it cannot be
    // opened, the default hash applies as for a missing key.
    std::unique_ptr<QSettings> ini(programSettings()->openSystemIni());
    const QString key = QStringLiteral("program/drill_information_password");
    if (!ini || !ini->contains(key))
        return TAdminPassword::defaultHash();
    return ini->value(key).toString();
}

TMidiPlay *player()
{
    return TAudioSystem::instance()->midiPlay();
}

} // namespace

// ---- TDrillServices

TDrillServices::TDrillServices(TDrill *drill, QWidget *owner) : ownerForm(owner), drill(drill)
{
    playTimer.setSingleShot(true);
    playTimer.setInterval(playDelaySetting());
}

TDrillServices::~TDrillServices() = default;

int TDrillServices::playDelaySetting()
{
    return qMax(0, programSettings()->delay_before_play_msecs);
}

QString TDrillServices::incompleteAnswerText()
{
    // Empty means complete, so a topic window that does not override this accepts an answer in
    // whatever state it is.
    return QString();
}

void TDrillServices::playQuestion() {}

void TDrillServices::resumeQuestion() {}

void TDrillServices::storeAnswer() {}

void TDrillServices::userSetTempo(int tempo)
{
    TMidiPlay *p = player();
    // The meter playing now is remembered with the tempo, because effectiveTempo needs to know
    // which kind of beat the student's number was chosen for.
    userTimeSig = static_cast<TTimeSig>(p->timeSig());
    userTempo = tempo;
    TAudioSystem *audio = TAudioSystem::instance();
    audio->setUserTempoSet(true);
    TMidiHub *hub = audio->midiHub();
    hub->setTempo(tempo);
    hub->setTimeSignature(userTimeSig);
}

void TDrillServices::resetTempo()
{
    userTempo = 0;
    userTimeSig = TTimeSigClass::tsNone;
    TAudioSystem::instance()->setUserTempoSet(false);
}

void TDrillServices::resetUserTempo()
{
    // The student's tempo must be forgotten first: restoreTempo goes through effectiveTempo, which
    // would replace the 90 by userTempo while that is above 0.
    resetTempo();
    restoreTempo();
}

// Stops what is playing even when play is suppressed. Once a replay or a retry has been used the
// question sounds at once; on the first showing the student gets the configured delay.
void TDrillServices::scheduleQuestionPlay()
{
    player()->stop();
    if (suppressPlay)
        return;
    if ((drill && drill->replaysUsed[0] > 0) || (drill && drill->retriesUsed > 0)) {
        playQuestion();
        return;
    }
    playTimer.start(playDelaySetting());
}

void TDrillServices::delayQuestionPlay()
{
    TAudioSystem::instance()->stopAll();
    // Starting a QTimer with a time also replaces its interval, which is why scheduleQuestionPlay
    // passes its own delay on each start.
    playTimer.start(2000);
}

bool TDrillServices::midiKeyboardAllowed() const
{
    if (!programSettings()->MIDI_INPUT)
        return false;
    // Without a drill or a class nobody can forbid the device, so the program setting alone
    // decides.
    return !drill || !drill->currentClass || drill->currentClass->allowsAnswerDevice(TAnswerDevices::MidiIn);
}

// Converts the student's tempo when the question's beat divides differently from the one it was
// chosen in. A simple 90 becomes 60 in a compound meter, since 90 beats of two notes and 60 beats
// of three both give 180 notes a minute; the other way 60 becomes 90. Integer division drops
// fractions, so 100 becomes 66.
int TDrillServices::effectiveTempo(int tempo, int timeSig) const
{
    if (userTempo <= 0)
        return tempo;
    const bool userCompound = isCompoundTimeSig(userTimeSig);
    const bool questionCompound = isCompoundTimeSig(timeSig);
    if (userCompound == questionCompound)
        return userTempo;
    if (questionCompound)
        return userTempo * 2 / 3;
    return userTempo * 3 / 2;
}

void TDrillServices::setTempo(int tempo, int timeSig, const QString &beatText)
{
    TMidiPlay *p = player();
    p->stop();
    // Player and MIDI hub both get this converted tempo; giving the hub the question's own tempo
    // would time the answer against a different beat from the one heard.
    const int played = effectiveTempo(tempo, timeSig);
    p->setTimeSignature(played, timeSig, beatText);
    // sung answers are timed in the question's tempo and meter
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    hub->setTempo(played);
    hub->setTimeSignature(timeSig);
}

void TDrillServices::setTempoFromSMF(const TSMF *smf, const QString &beatText)
{
    if (smf)
        setTempo(smf->tempo(), smf->timeSig(), beatText);
}

void TDrillServices::restoreTempo()
{
    setTempo(90, TTimeSigClass::ts44, QStringLiteral("S"));
}

void TDrillServices::playNotes(const TMidiPlayNoteList &notes)
{
    player()->stop();
    player()->playNotes(notes);
}

void TDrillServices::playNote(const TMidiPlayNote &note)
{
    player()->stop();
    player()->playNote(note);
}

// A null smf still stops the current playback, but starts nothing.
void TDrillServices::playSMF(const TSMF *smf, int option, bool takeTempoAndMeter)
{
    player()->stop();
    if (smf)
        player()->playSMF(*smf, takeTempoAndMeter, option != 0);
}

void TDrillServices::playMultipleSMF(const QList<const TSMF *> &files, int option, bool takeTempoAndMeter)
{
    player()->stop();
    player()->playMultipleSMF(files.toVector(), takeTempoAndMeter, option != 0);
}

// ---- TDrillForm

void TDrillForm::setHelpHandler(THelpHandler handler)
{
    helpHandler() = handler;
}

void TDrillForm::setPasswordPrompt(TPasswordPrompt prompt)
{
    passwordPrompt() = prompt;
}

namespace {
// A drill window is a window of its own, placed over the page it belongs to,
// with a title and a close button; a topic may ask for other window flags.
Qt::WindowFlags drillWindowFlags(Qt::WindowFlags flags)
{
    // Dialog and tool flags contain the Qt::Window bit as well, so they pass through unchanged.
    if (flags & Qt::Window)
        return flags;
    return flags | Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;
}
} // namespace

TDrillForm::TDrillForm(TDrill *drill, QWidget *parent, Qt::WindowFlags flags)
    : TKorvunShowForm(parent, drillWindowFlags(flags)), TDrillServices(drill, this)
{
    setProperty("no-adjust-size", true);
    // The window the student answers in owns its boxes: one owned by the main
    // window would raise that window over this one.
    setMessageOwner(this);
    // The password source is shared by the whole process, so the first window installs it and
    // later ones leave it alone.
    static bool sourceInstalled = false;
    if (!sourceInstalled) {
        setDrillInformationPasswordSource(systemDrillInformationHash);
        sourceInstalled = true;
    }
    connect(&playTimer, &QTimer::timeout, this, &TDrillForm::delayedPlayQuestionSlot);
    // This also stops the player, so creating a window silences what was still sounding. userTempo
    // is 0 here, so the 90 is used as it is.
    setTempo(90, TTimeSigClass::ts44, QStringLiteral("S"));
}

TDrillForm::~TDrillForm()
{
    playTimer.stop();
}

void TDrillForm::updateReplayButton()
{
    if (!drill)
        return;
    const int n = drill->replaysRemaining(1);
    // -1 leaves the button as it is, without a count; 0 disables it.
    if (n == -1)
        return;
    auto *button = findChild<QPushButton *>(QStringLiteral("btnDrillReplay"));
    if (!button)
        return;
    if (n == 0) {
        button->setText(tr("Replay"));
        button->setEnabled(false);
    } else {
        button->setText(tr("Replay (%1)").arg(n));
        button->setEnabled(true);
    }
}

// Returns false when the drill cannot start or when showing the question already set a result; in
// both cases the window is not brought up. Each question begins with drillResult back at 0, so a
// result left from the last one cannot end it.
bool TDrillForm::startQuestion(TTaskResult &result)
{
    drillResult = 0;
    if (drill)
        setWindowTitle((drill->isTest ? tr("%1 Test") : tr("%1 Drill")).arg(drill->topicTitle()));
    if (!drill || !drill->startQuestion(result))
        return false;
    suppressPlay = false;
    TMidiPlay *p = player();
    p->setInstrument(drill->instrument);
    p->sendProgramChangeAllChannels(drill->instrument);
    // notes entered on the on-screen instruments are echoed again
    TAudioSystem::instance()->midiHub()->setEchoOnlyMidiKeyboard(false);
    updateReplayButton();
    if (m_screenDevices) {
        m_screenDevices->setHost(this);
        m_screenDevices->setup(drill->controllers, drill->drillOptions.solfege);
    }
    showQuestion();
    if (drillResult != 0)
        return false;
    // A window with a preferred size is placed again for each question. Others are sized and
    // placed once per host, so later questions keep the place and size the window has by then.
    if (preferredSize().isValid())
        placeForm();
    else if (!placed) {
        adjustSize();
        placeForm();
    }
    placed = true;
    show();
    raise();
    activateWindow();
    // Set last: an endQuestion call during the set-up above only records its result and does not
    // queue a close.
    waitingForAnswer = true;
    return true;
}

void TDrillForm::userSetTempo(int tempo)
{
    TDrillServices::userSetTempo(tempo);
    activateWindow();
}

void TDrillForm::replayQuestion()
{
    // useReplay has to grant the replay before anything is played; the button is refreshed either
    // way.
    if (drill && drill->useReplay(1)) {
        if (replayRestartsQuestion)
            continueQuestion(true);
        else
            playQuestion();
    }
    updateReplayButton();
}

void TDrillForm::submitAnswer()
{
    playTimer.stop();
    TAudioSystem::instance()->stopAll();
    // Cleared before the warning, so a time-out that arrives while it is shown only records
    // drillResult. That result is looked at afterwards: non-zero closes the window, 0 lets the
    // student go on without hearing the question again.
    waitingForAnswer = false;
    const QString text = incompleteAnswerText();
    if (!text.isEmpty()) {
        showWarning(tr("Confirm"), text);
        if (drillResult != 0)
            close();
        else
            continueQuestion(false);
        return;
    }
    stopWaiting();
    storeAnswer();
    // drillResult is normally still 0 here, which is drSubmitted. The window is not closed by this
    // path.
    emit questionEnded(drillResult);
}

void TDrillForm::playAnswer() {}

void TDrillForm::clearAnswer() {}

void TDrillForm::stopWaiting()
{
    suppressPlay = false;
}

void TDrillForm::connectInput() {}

void TDrillForm::disconnectInput() {}

void TDrillForm::showHelp()
{
    // A play still waiting for its delay is dropped, so it does not start while the student reads
    // the help.
    playTimer.stop();
    TAudioSystem::instance()->stopWavePlay();
    const QString code = (drill && drill->topic && drill->topic->hasCode()) ? drill->topic->topicCode
                                                                            : QStringLiteral("generic");
    if (helpHandler())
        helpHandler()(code);
}

void TDrillForm::on_drillButtons_clicked(QAbstractButton *button)
{
    auto *box = qobject_cast<TDrillButtonBox *>(sender());
    // sender() is null when the slot is called directly rather than by a signal; the button's
    // parent is then tried as the box.
    if (!box && button)
        box = qobject_cast<TDrillButtonBox *>(button->parentWidget());
    if (!box)
        return;
    switch (box->drillButtonOf(button)) {
    case TDrillButtonBox::Submit: submitAnswer(); break;
    case TDrillButtonBox::Replay: replayQuestion(); break;
    case TDrillButtonBox::PlayAnswer: playAnswer(); break;
    case TDrillButtonBox::ClearAnswer: clearAnswer(); break;
    default: break;
    }
}

void TDrillForm::delayedPlayQuestionSlot()
{
    // The timer may run out after the question has ended; a non-zero result keeps it silent.
    if (drillResult == 0)
        playQuestion();
}

void TDrillForm::on_btnHelp_clicked()
{
    showHelp();
}

// Ends the question from outside, for example on a time-out, and returns whether the window was
// waiting for an answer. False means that no close was queued: whoever cleared waitingForAnswer
// has to look at drillResult.
bool TDrillForm::endQuestion(int result)
{
    drillResult = result;
    answerMissing = false;
    if (result == drTestTimeOut || result == drEntryTimeOut) {
        // Time-outs store what has been entered so far, because closeEvent does not store the
        // answer. Completeness is checked before storing, so it reflects the answer as the student
        // left it.
        answerMissing = !incompleteAnswerText().isEmpty();
        stopWaiting();
        storeAnswer();
    }
    const bool wasWaiting = waitingForAnswer;
    // The close runs from the event loop, so the caller gets its return value before questionEnded
    // is emitted.
    if (wasWaiting)
        QTimer::singleShot(0, this, &QWidget::close);
    return wasWaiting;
}

bool TDrillForm::showWarningAndEnd(const QString &text)
{
    if (!waitingForAnswer)
        return false;
    // While the warning is shown, endQuestion can only record its result. The flag is set again
    // before endQuestion is repeated below, since without it the repeat would not queue the close.
    waitingForAnswer = false;
    showWarning(text);
    waitingForAnswer = true;
    if (drillResult != 0)
        endQuestion(drillResult);
    return true;
}

// Puts the same question back in front of the student. Without replay, suppressPlay is on just for
// the resumeQuestion call, so a scheduleQuestionPlay made inside it stops the player and starts
// nothing.
void TDrillForm::continueQuestion(bool replay)
{
    suppressPlay = !replay;
    drillResult = 0;
    answerMissing = false;
    resumeQuestion();
    suppressPlay = false;
    show();
    activateWindow();
    waitingForAnswer = true;
    reselectController();
    activateWindow();
}

void TDrillForm::retryQuestion()
{
    drillResult = 0;
    // The drill enters its retry before the window resumes, so resumeQuestion and the play it
    // schedules work from the retry state.
    if (drill)
        drill->beginRetry();
    resumeQuestion();
    activateWindow();
    waitingForAnswer = true;
    reselectController();
    activateWindow();
}

void TDrillForm::reselectController()
{
    if (m_screenDevices)
        m_screenDevices->reselectController();
}

void TDrillForm::setInputConnected(bool on)
{
    // Repeated calls with the same value do nothing, so connectInput and disconnectInput strictly
    // alternate. Inside them isInputConnected still gives the old state.
    if (on == inputConnected)
        return;
    if (on)
        connectInput();
    else
        disconnectInput();
    inputConnected = on;
}

void TDrillForm::setHost(QWidget *host)
{
    m_host = host;
    // The next startQuestion must place the window over the new host; until then changes of tool
    // windows do not move it.
    placed = false;
}

void TDrillForm::setKeyboardToolWindow(QWidget *window, bool dropSide)
{
    // The window is placed again only if something really changed and it was placed before;
    // setting the same tool window twice does not move it.
    bool changed = m_keyboardToolWindow != window;
    m_keyboardToolWindow = window;
    if (dropSide && m_sideToolWindow) {
        m_sideToolWindow = nullptr;
        changed = true;
    }
    if (changed && placed)
        placeForm();
}

void TDrillForm::setSideToolWindow(QWidget *window)
{
    bool changed = m_sideToolWindow != window;
    m_sideToolWindow = window;
    // A side window always replaces the keyboard window, whereas the keyboard window drops the
    // side one only on request.
    if (m_keyboardToolWindow) {
        m_keyboardToolWindow = nullptr;
        changed = true;
    }
    if (changed && placed)
        placeForm();
}

void TDrillForm::setKeyboardToolWindow(TToolWindow *window, bool dropSide)
{
    // The cast selects the QWidget overload; without it this method would call itself without end.
    setKeyboardToolWindow(static_cast<QWidget *>(window), dropSide);
}

void TDrillForm::setSideToolWindow(TToolWindow *window)
{
    setSideToolWindow(static_cast<QWidget *>(window));
}

void TDrillForm::clearToolWindows()
{
    const bool changed = m_sideToolWindow || m_keyboardToolWindow;
    m_sideToolWindow = nullptr;
    m_keyboardToolWindow = nullptr;
    if (changed && placed)
        placeForm();
}

void TDrillForm::setScreenDevices(TScreenDevices *devices)
{
    m_screenDevices = devices;
}

TScreenDevices *TDrillForm::screenDevices() const
{
    return m_screenDevices;
}

void TDrillForm::hideScreenDevices()
{
    if (m_screenDevices)
        m_screenDevices->hideAll();
}

void TDrillForm::placeForm()
{
    // A valid preferred size wins outright. Otherwise the current frame size is used, raised to at
    // least 1060 by 800 for an expanded drill: 900 by 850 becomes 1060 by 850.
    QSize size = preferredSize();
    if (!size.isValid()) {
        if (layout())
            layout()->activate();
        size = frameSize();
        if (drill && drill->expandDrillForm)
            size = size.expandedTo(QSize(1060, 800));
    }
    placeFormAt(size.width(), size.height());
}

// Centres the window over its host, clear of visible tool windows; without a host it stays where
// it is. The sizes are those of the inner area, so the frame's borders are measured apart and
// counted in when centring.
void TDrillForm::placeFormAt(int width, int height)
{
    if (!m_host)
        return;
    if (layout())
        layout()->activate();
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const int left = inner.left() - frame.left();
    const int top = inner.top() - frame.top();
    const int right = frame.right() - inner.right();
    const int bottom = frame.bottom() - inner.bottom();
    QScreen *screen = m_host->screen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    QRect area(m_host->mapToGlobal(QPoint(0, 0)), m_host->size());
    area.adjust(20, 20, -20, -20);
    int limit = 0;
    if (m_keyboardToolWindow && m_keyboardToolWindow->isVisible()) {
        // The keyboard window moves first, because its new top limits the room: with its top at
        // 700 the limit is 680, and the area's bottom is raised to that if it lies lower.
        limit = moveToBottomCentre(m_keyboardToolWindow) - 20;
        if (limit < area.bottom())
            area.setBottom(limit);
    }
    int side = 0;
    if (m_sideToolWindow && m_sideToolWindow->isVisible())
        side = m_sideToolWindow->frameGeometry().width() + 20;
    // The minimum size wins over the room available, so the window can still come out larger than
    // the area.
    width = qMax(qMin(width, area.width() - side), minimumWidth());
    height = qMax(qMin(height, area.height()), minimumHeight());
    // With the area's left at 20, its width 1200, side 220, borders of 8 and width 900, the free
    // 64 pixels are halved and x is 20 + 220 + 32 = 272.
    int x = area.left() + side + (area.width() - side - right - left - width) / 2;
    int y = area.top() + (area.height() - bottom - top - height) / 2;
    // A window held at its minimum height may reach into the keyboard, so it is moved up. The
    // screen clamp comes after this and wins, which keeps the title bar reachable.
    if (limit > 0)
        y = qMin(y, limit - (bottom + top + height));
    x = qMax(x, screenRect.left());
    y = qMax(y, screenRect.top());
    // setGeometry takes the inner area while x and y are the frame's corner, hence the added
    // borders.
    setGeometry(x + left, y + top, width, height);
    if (m_sideToolWindow && m_sideToolWindow->isVisible()) {
        const int sideHeight = m_sideToolWindow->frameGeometry().height();
        int sideTop = y;
        if (drill && drill->topic && drill->topic->topicNum == 113)
            sideTop = y + (height - sideHeight) / 2;
        sideTop = qMin(sideTop, area.bottom() - sideHeight);
        sideTop = qMax(sideTop, screenRect.top());
        // side already includes a gap of 20 pixels, so the side window ends that far, plus the
        // left border, before the form.
        m_sideToolWindow->move(x - side - left, sideTop);
    }
}

void TDrillForm::fitResultToHost(QWidget *widget)
{
    if (!widget || !m_host || !drill || !drill->expandResultForm)
        return;
    QRect area(m_host->mapToGlobal(QPoint(0, 0)), m_host->size());
    area.adjust(20, 20, -20, -20);
    const QRect frame = widget->frameGeometry();
    const QRect inner = widget->geometry();
    const int marginW = frame.width() - inner.width();
    const int marginH = frame.height() - inner.height();
    // The limit of 1060 by 800 is for the frame, so the borders come off before resizing: with 960
    // pixels of room and 16 of border, w is 944.
    const int w = qMin(area.width(), 1060) - marginW;
    const int h = qMin(area.height(), 800) - marginH;
    // the page keeps this size: what it shows scrolls within it
    widget->setProperty("fittedToHost", true);
    widget->resize(w, h);
    QScreen *screen = m_host->screen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    const int x = qMax(screenRect.left(), area.left() + (area.width() - w - marginW) / 2);
    const int y = qMax(screenRect.top(), area.top() + (area.height() - h - marginH) / 2);
    widget->move(x, y);
}

void TDrillForm::fitToHost(QWidget *widget, QSize maxSize)
{
    if (!widget || !m_host)
        return;
    // Leaves 20 pixels on each side if the caller centres the widget; only the size is set here.
    QSize size = m_host->size() - QSize(40, 40);
    if (maxSize.isValid())
        size = size.boundedTo(maxSize);
    widget->resize(size);
}

// Switches between a low compact window and the full one; the same mode again does nothing. The
// size is remembered on going compact, except from the initial mode -1, when no mode has been laid
// out yet.
void TDrillForm::setFormMode(int mode, bool compact, int compactHeight)
{
    if (mode == m_formMode)
        return;
    if (compact) {
        if (m_formMode != -1)
            expandedSize = size();
        // With the flag still on, a later placeForm would blow the compact window up to 1060 by
        // 800 again.
        if (drill)
            drill->expandDrillForm = false;
        adjustSize();
        placeFormAt(width(), compactHeight);
    } else {
        if (drill)
            drill->expandDrillForm = true;
        // Nothing was remembered yet, so the window takes its natural size through placeForm.
        if (expandedSize.isEmpty()) {
            adjustSize();
            placeForm();
        } else {
            placeFormAt(expandedSize.width(), expandedSize.height());
        }
    }
    m_formMode = mode;
}

bool TDrillForm::event(QEvent *e)
{
    // Qt sends Polish before the first show, when the topic window's constructor has already made
    // its buttons; in this class's constructor they would not exist yet.
    if (e->type() == QEvent::Polish) {
        if (auto *submit = findChild<QPushButton *>(QStringLiteral("btnDrillSubmit")))
            submit->setDefault(true);
        if (auto *help = findChild<QAbstractButton *>(QStringLiteral("btnHelp"))) {
            // Reachable by Tab only, so a click on help does not take the focus from the answer.
            help->setFocusPolicy(Qt::TabFocus);
            help->setShortcut(QKeySequence::HelpContents);
            help->setProperty("style", QStringLiteral("btnTool"));
            help->setIconSize(QSize(20, 20));
            help->setToolTip(tr("Help"));
            help->setText(QString());
            help->setVisible(programSettings()->helpAvailable());
        }
    }
    return TKorvunShowForm::event(e);
}

void TDrillForm::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F12 && (e->modifiers() & Qt::ControlModifier)
        && (e->modifiers() & Qt::ShiftModifier)) {
        e->accept();
        // An empty setting turns the drill information off.
        if (!passwordPrompt() && !drillInformationPasswordEnabled())
            return;
        // An installed prompt decides by itself, even when the setting has turned the information
        // off.
        const bool given = passwordPrompt() ? passwordPrompt()(this) : askAdminPassword(this);
        if (given && drill)
            drill->showInformation(this);
        return;
    }
    TKorvunShowForm::keyPressEvent(e);
}

void TDrillForm::closeEvent(QCloseEvent *e)
{
    // 0 would be reported as drSubmitted, so closing an open question has to be given its own
    // result. One set by endQuestion is kept.
    if (drillResult == 0)
        drillResult = drClosed;
    playTimer.stop();
    TAudioSystem::instance()->stopAll();
    waitingForAnswer = false;
    stopWaiting();
    emit questionEnded(drillResult);
    TKorvunShowForm::closeEvent(e);
}

// ---- Free functions

void setHighlightStyle(QWidget *widget)
{
    if (!widget)
        return;
    widget->setStyleSheet(QStringLiteral("font: bold;  color: %1;").arg(QStringLiteral("#329E2F")));
    widget->update();
}

void clearStyleSheet(QWidget *widget)
{
    if (!widget)
        return;
    // Removes the widget's whole style sheet, including rules that did not come from
    // setHighlightStyle.
    widget->setStyleSheet(QString());
    widget->update();
}

int moveToBottomCentre(QWidget *window)
{
    if (!window)
        return 0;
    QWidget *reference = window->parentWidget() ? window->parentWidget() : window;
    QScreen *screen = reference->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    const QRect frame = window->frameGeometry();
    const int x = area.left() + (area.width() - frame.width()) / 2;
    // QRect's bottom is the last row inside, hence the + 1: with bottom 1079 and a height of 200,
    // y is 860, the window ends at row 1059 and 20 rows stay free.
    const int y = area.bottom() - 20 - frame.height() + 1;
    window->move(x, y);
    return y;
}
