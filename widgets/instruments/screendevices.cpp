/*
 * Keeps at most one piano, one guitar and one solfege window for a question runner and decides
 * which of them takes answers. setup() stores what is allowed, settles on a current device and
 * ends in selectController(), which reads the marked pitches, takes the unselected windows off the
 * hub, builds the chosen window if it is missing and marks the pitches there. The hub reaches a
 * window through a TScreenInstrumentLink, owned here; closeAll() detaches the links before
 * deleting them. The windows are held in QPointers, so one destroyed elsewhere reads as null and
 * is built again when next selected.
 */
#include "widgets/instruments/screendevices.h"

#include <QEvent>

#include "settings/programsettings.h"
#include "sound/answerinstrument.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "widgets/instruments/guitarwidget.h"
#include "widgets/instruments/pianowidget.h"
#include "widgets/instruments/solfegewidget.h"
#include "widgets/instruments/toolwindowhost.h"

// The hub's view of one on-screen instrument.
class TScreenInstrumentLink : public IAnswerInstrument
{
public:
    explicit TScreenInstrumentLink(QWidget *widget) : m_widget(widget) {}

    QObject *instrumentObject() override { return m_widget; }
    void markNote(const TPitch &pitch) override
    {
        // The casts find the widget's kind. Once the widget is destroyed m_widget is null, so each
        // cast gives null and the call does nothing.
        if (auto *p = piano())
            p->markNote(pitch, true);
        else if (auto *g = guitar())
            g->markNote(pitch, true);
        else if (auto *s = solfege())
            s->markNote(pitch, true);
    }
    void unmarkNote(const TPitch &pitch) override
    {
        if (auto *p = piano())
            p->unmarkNote(pitch);
        else if (auto *g = guitar())
            g->unmarkNote(pitch);
        else if (auto *s = solfege())
            s->unmarkNote(pitch);
    }
    void setKeyNames(const TPitchClassMap &names) override
    {
        // A solfege widget matches neither cast, so this call and setTreatAsSharp() leave it as it
        // is.
        if (auto *p = piano())
            p->setKeyNames(names);
        else if (auto *g = guitar())
            g->setKeyNames(names);
    }
    void setTreatAsSharp(bool sharp) override
    {
        if (auto *p = piano())
            p->setTreatAsSharp(sharp);
        else if (auto *g = guitar())
            g->setTreatAsSharp(sharp);
    }

    // Set while the hub holds this link; the detaching code checks it before clearing a hub slot.
    bool attached = false;

private:
    TPianoWidget *piano() const { return qobject_cast<TPianoWidget *>(m_widget.data()); }
    TGuitarWidget *guitar() const { return qobject_cast<TGuitarWidget *>(m_widget.data()); }
    TSolfegeWidget *solfege() const { return qobject_cast<TSolfegeWidget *>(m_widget.data()); }

    QPointer<QWidget> m_widget;
};

namespace {
// CustomizeWindowHint drops the default title bar buttons, so the user gets a title but no close
// button.
const Qt::WindowFlags toolFlags = Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint;

bool displayPianoAllowed()
{
    // Gates the display piano in setup(): with appNum 2 m_displayOnlyPiano stays false.
    return programSettings()->appNum != 2;
}
} // namespace

TScreenDevices::TScreenDevices(QObject *runner, QWidget *ownerWindow) : QObject(runner), m_owner(ownerWindow)
{
    m_controllers.reset();
}

TScreenDevices::~TScreenDevices()
{
    closeAll();
}

void TScreenDevices::retitle(QWidget *window) const
{
    if (!window)
        return;
    // Windows are recognised by pointer, so the member must already be assigned when a new window
    // is passed in.
    if (window == static_cast<QWidget *>(m_piano.data()))
        window->setWindowTitle(tr("Piano"));
    else if (window == static_cast<QWidget *>(m_guitar.data()))
        window->setWindowTitle(tr("Guitar"));
    else if (window == static_cast<QWidget *>(m_solfege.data()))
        window->setWindowTitle(tr("Solfege"));
}

bool TScreenDevices::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retitle(qobject_cast<QWidget *>(watched));
    // The event is only observed; passing it on lets the window handle its own language change
    // too.
    return QObject::eventFilter(watched, event);
}

void TScreenDevices::setMidiHub(TMidiHub *hub) { m_hub = hub; }

TMidiHub *TScreenDevices::midiHub() const
{
    // A hub that was set and later destroyed reads as null, which brings back the audio system's
    // hub.
    return m_hub ? m_hub.data() : TAudioSystem::instance()->midiHub();
}

TPianoWidgetDesktop *TScreenDevices::piano() const { return m_piano; }
TGuitarWidgetDesktop *TScreenDevices::guitar() const { return m_guitar; }
TSolfegeWidget *TScreenDevices::solfege() const { return m_solfege; }

void TScreenDevices::setHost(IToolWindowHost *host)
{
    m_host = host;
    m_hostWidget = host ? host->hostWidget() : nullptr;
    // Remembers that there was a widget, because a null m_hostWidget alone could also mean the
    // host never had one.
    m_hostHasWidget = m_hostWidget != nullptr;
}

IToolWindowHost *TScreenDevices::host() const
{
    // A host whose widget has died is treated as gone with it; a host that never had a widget is
    // still returned.
    return m_hostHasWidget && !m_hostWidget ? nullptr : m_host;
}

void TScreenDevices::setup(const TAnswerDevices &controllers, const TSolfegeOptions &solfegeOptions)
{
    // Must come before selectController(), which would otherwise carry the previous marks into the
    // new setup.
    clearNotes();
    m_controllers = controllers;
    m_solfegeOptions = solfegeOptions;
    m_solfegeOptions.showWindow = m_controllers.anyAllowed;
    m_solfegeOptions.inputEnabled = m_controllers.inputEnabled;
    m_solfegeOptions.sticky = m_controllers.sticky;

    const TAnswerDevices &c = m_controllers;
    if (c.anyAllowed) {
        // A current device that is still allowed is kept, so the user's choice survives a new
        // setup. Otherwise the default is taken if it is allowed, and failing that None.
        if (!(m_current >= 0 && c.isAllowed(m_current))) {
            const int d = c.defaultController;
            m_current = d >= 0 && c.isAllowed(d) ? d : None;
        }
    } else {
        m_current = None;
    }

    m_displayOnlyPiano = false;
    if (m_current == MidiKeyboard) {
        // MIDI alone stays current, with a piano merely displaying notes. If other devices are
        // allowed too, the first allowed on-screen one takes over: with MIDI, guitar and solfege
        // allowed, the loop stops at Guitar and no display piano is used.
        if (c.allowedCount() == 1) {
            m_displayOnlyPiano = displayPianoAllowed();
        } else {
            for (int d : {int(Piano), int(Guitar), int(Solfege)})
                if (c.isAllowed(d)) {
                    m_current = d;
                    break;
                }
            if (m_current == Solfege)
                m_displayOnlyPiano = displayPianoAllowed();
        }
    } else if (m_current == Solfege && c.midiInAllowed) {
        m_displayOnlyPiano = displayPianoAllowed();
    }
    selectController(m_current);
}

QList<TPitch> TScreenDevices::currentNotes() const
{
    // Only the current device is read. None and MidiKeyboard give an empty list, even while a
    // display piano shows marks.
    QList<TPitch> pitches;
    switch (m_current) {
    case Piano:
        if (m_piano)
            m_piano->markedNotes(pitches);
        break;
    case Guitar:
        if (m_guitar)
            m_guitar->markedNotes(pitches);
        break;
    case Solfege:
        if (m_solfege)
            m_solfege->markedNotes(pitches);
        break;
    default:
        break;
    }
    return pitches;
}

void TScreenDevices::selectController(int type)
{
    // Read before the windows below are cleared, or there would be nothing to carry over to the
    // new device.
    const QList<TPitch> pitches = currentNotes();
    TMidiHub *hub = midiHub();
    const bool input = m_controllers.inputEnabled;

    if (m_guitar && type != Guitar) {
        m_guitar->clearNotes();
        m_guitar->setToolVisible(false);
        if (m_guitarLink && m_guitarLink->attached) {
            hub->setGuitarWidget(nullptr);
            m_guitarLink->attached = false;
        }
    }
    // While m_displayOnlyPiano is set the piano stays up and attached, because it may stand beside
    // another device.
    if (m_piano && type != Piano && !m_displayOnlyPiano) {
        m_piano->clearNotes();
        m_piano->setToolVisible(false);
        if (m_pianoLink && m_pianoLink->attached) {
            hub->setPianoWidget(nullptr);
            m_pianoLink->attached = false;
        }
    }
    if (m_solfege && type != Solfege) {
        m_solfege->clearNotes();
        m_solfege->setToolVisible(false);
        if (m_solfegeLink && m_solfegeLink->attached) {
            hub->setSolfegeWidget(nullptr);
            m_solfegeLink->attached = false;
        }
    }

    auto attachPiano = [this, hub]() {
        // The link is reused while its window lives; makePiano() resets it to null together with a
        // new window.
        if (!m_pianoLink)
            m_pianoLink = new TScreenInstrumentLink(m_piano);
        hub->setPianoWidget(m_pianoLink);
        m_pianoLink->attached = true;
        // closeAll() detaches from this hub, since midiHub() may return a different one by then.
        m_attachedHub = hub;
    };
    auto makePiano = [this]() {
        if (!m_piano) {
            m_piano = new TPianoWidgetDesktop(m_owner, toolFlags);
            m_piano->installEventFilter(this);
            retitle(m_piano);
            m_piano->setOneOctave(false);
            // The old link points at the destroyed window and cannot be redirected, so it goes and
            // attachPiano() makes a new one.
            delete m_pianoLink;
            m_pianoLink = nullptr;
        }
    };

    bool showDisplayPiano = m_displayOnlyPiano;
    switch (type) {
    case Piano:
        makePiano();
        attachPiano();
        // With input off the window still opens and shows notes, but the hub neither accepts from
        // it nor echoes to it.
        hub->acceptPiano = hub->echoToPiano = input;
        m_piano->setEnabled(input);
        m_piano->setSticky(m_controllers.sticky);
        m_piano->setNotes(pitches, m_firstHeld);
        m_piano->setToolVisible(true);
        m_current = Piano;
        if (IToolWindowHost *h = host())
            h->setKeyboardToolWindow(m_piano, true);
        // The answering piano is already up; the display pass below would disable it again.
        showDisplayPiano = false;
        break;
    case Guitar:
        if (!m_guitar) {
            m_guitar = new TGuitarWidgetDesktop(m_owner, toolFlags);
            m_guitar->installEventFilter(this);
            retitle(m_guitar);
            // As with the piano, a rebuilt window needs a new link.
            delete m_guitarLink;
            m_guitarLink = nullptr;
        }
        if (!m_guitarLink)
            m_guitarLink = new TScreenInstrumentLink(m_guitar);
        hub->setGuitarWidget(m_guitarLink);
        m_guitarLink->attached = true;
        m_attachedHub = hub;
        hub->acceptGuitar = hub->echoToGuitar = input;
        m_guitar->setEnabled(input);
        m_guitar->setSticky(m_controllers.sticky);
        m_guitar->setNotes(pitches, m_firstHeld);
        m_guitar->setToolVisible(true);
        m_current = Guitar;
        if (IToolWindowHost *h = host())
            h->setKeyboardToolWindow(m_guitar, true);
        showDisplayPiano = false;
        break;
    case Solfege:
        if (!m_solfege) {
            m_solfege = new TSolfegeWidget(m_owner, toolFlags);
            m_solfege->installEventFilter(this);
            retitle(m_solfege);
            delete m_solfegeLink;
            m_solfegeLink = nullptr;
        }
        if (!m_solfegeLink)
            m_solfegeLink = new TScreenInstrumentLink(m_solfege);
        hub->setSolfegeWidget(m_solfegeLink);
        m_solfegeLink->attached = true;
        m_attachedHub = hub;
        hub->acceptSolfege = hub->echoToSolfege = input;
        m_solfegeOptions.inputEnabled = input;
        m_solfegeOptions.showWindow = true;
        m_solfegeOptions.sticky = m_controllers.sticky;
        // Clears the marks and rebuilds the steps, so setNotes() has to follow it. It also shows
        // the window, because showWindow was just set; the later setToolVisible() call has the
        // last word.
        m_solfege->setOptions(m_solfegeOptions);
        m_solfege->setNotes(pitches, m_firstHeld);
        m_solfege->setToolVisible(m_controllers.anyAllowed);
        m_current = Solfege;
        if (IToolWindowHost *h = host())
            h->setSideToolWindow(m_solfege);
        // Unlike Piano and Guitar, showDisplayPiano is left alone here, so a display piano can
        // appear along with the solfege window.
        break;
    default:
        // No on-screen device was chosen. The host drops its tool windows unless MIDI input is to
        // be shown on the display piano.
        if (!(m_displayOnlyPiano && type == MidiKeyboard)) {
            showDisplayPiano = false;
            if (IToolWindowHost *h = host())
                h->dropToolWindows();
        }
        break;
    }

    if (showDisplayPiano) {
        makePiano();
        // Attaches only if needed, so a piano that stayed up keeps its link.
        if (!m_pianoLink || !m_pianoLink->attached)
            attachPiano();
        // Disabled and not sticky: this piano shows notes but takes no clicks.
        m_piano->setEnabled(false);
        m_piano->setSticky(false);
        m_piano->setToolVisible(true);
        if (IToolWindowHost *h = host())
            h->setKeyboardToolWindow(m_piano, false);
    }

    emit setControllerButtons(m_controllers.pianoAllowed, m_controllers.guitarAllowed,
                              m_controllers.solfegeAllowed, m_current);
    // Showing a tool window can take activation from the host, so a host that is not hidden gets
    // it back.
    if (m_hostWidget && !m_hostWidget->isHidden())
        m_hostWidget->activateWindow();
}

void TScreenDevices::reselectController()
{
    // Repeats the whole selection for the same device, which shows its window again after
    // hideAll() and keeps its marks.
    selectController(m_current);
}

void TScreenDevices::showNote(const TPitch &pitch, bool held)
{
    switch (m_current) {
    case Piano:
        if (m_piano)
            m_piano->markNote(pitch, held);
        break;
    case Guitar:
        if (m_guitar)
            m_guitar->markNote(pitch, held);
        break;
    case Solfege:
        if (m_solfege)
            m_solfege->markNote(pitch, held);
        break;
    default:
        break;
    }
    // The display piano mirrors only notes that are not held. With Solfege current, showNote(p,
    // false) marks both windows, while showNote(p, true) marks the solfege window alone.
    if (m_displayOnlyPiano && !held && m_piano && m_current != Piano)
        m_piano->markNote(pitch, false);
}

void TScreenDevices::showNotes(const QList<TPitch> &pitches, bool firstHeld)
{
    clearNotes();
    // Kept so that selectController() can mark the first note the same way on the next device.
    m_firstHeld = firstHeld;
    switch (m_current) {
    case Piano:
        if (m_piano)
            m_piano->setNotes(pitches, firstHeld);
        break;
    case Guitar:
        if (m_guitar)
            m_guitar->setNotes(pitches, firstHeld);
        break;
    case Solfege:
        if (m_solfege)
            m_solfege->setNotes(pitches, firstHeld);
        break;
    default:
        break;
    }
}

void TScreenDevices::clearNotes()
{
    if (m_piano)
        m_piano->clearNotes();
    if (m_guitar)
        m_guitar->clearNotes();
    if (m_solfege)
        m_solfege->clearNotes();
}

void TScreenDevices::hideAll()
{
    // Windows, marks and links all stay, so this can be undone by reselecting, unlike closeAll().
    if (m_piano)
        m_piano->setToolVisible(false);
    if (m_guitar)
        m_guitar->setToolVisible(false);
    if (m_solfege)
        m_solfege->setToolVisible(false);
}

void TScreenDevices::closeAll()
{
    // Null if that hub has already been destroyed; then there is nothing to detach from and the
    // links are simply deleted.
    if (TMidiHub *hub = m_attachedHub) {
        if (m_pianoLink && m_pianoLink->attached)
            hub->setPianoWidget(nullptr);
        if (m_guitarLink && m_guitarLink->attached)
            hub->setGuitarWidget(nullptr);
        if (m_solfegeLink && m_solfegeLink->attached)
            hub->setSolfegeWidget(nullptr);
    }
    delete m_pianoLink;
    delete m_guitarLink;
    delete m_solfegeLink;
    m_pianoLink = m_guitarLink = m_solfegeLink = nullptr;
    IToolWindowHost *h = host();
    // The host has to let go of the windows before they are scheduled for deletion.
    if (h && (m_piano || m_guitar || m_solfege))
        h->dropToolWindows();
    for (QWidget *w : {static_cast<QWidget *>(m_piano.data()), static_cast<QWidget *>(m_guitar.data()),
                       static_cast<QWidget *>(m_solfege.data())})
        if (w)
            w->deleteLater();
    // deleteLater() leaves the windows alive until the event loop runs, so the pointers are
    // cleared by hand. A later selection then builds new windows, and a second closeAll() finds
    // nothing to do.
    m_piano = nullptr;
    m_guitar = nullptr;
    m_solfege = nullptr;
}
