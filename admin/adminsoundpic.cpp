/*
 * Runs the sound settings form: playback and input devices, emphasis sliders with test sounds, and
 * the library cache. Control changes go into the shared program settings while the form is open,
 * and closing it writes them to the ini file, the cloud settings and the database as the user's
 * rights allow. Device work goes through small helper functions that use installed replacements
 * when there are any and the audio system otherwise. A monitor connected to the MIDI hub lights
 * the input indicator; it has to be stopped before devices are reopened and started again
 * afterwards. Two flags keep programmatic changes from being taken for user input.
 */
#include "admin/adminsoundpic.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "admin/adminregistry.h"
#include "core/taskresult.h"
#include "database/dbtransaction.h"
#include "session/appsession.h"
#include "settings/pages/picturespaper.h"
#include "settings/pages/soundpages.h"
#include "settings/programsettings.h"
#include "sound/midi/melodysmf.h"
#include "theory/interval.h"
#include "sound/midi/mididevices.h"
#include "sound/midi/midihub.h"
#include "sound/midi/midimessages.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/rhythmsmf.h"
#include "sound/soundstartup.h"
#include "sound/wave/wavedevices.h"
#include "sound/wave/waveenvelope.h"
#include "widgets/progress.h"

namespace {

template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// One set of replacements shared by all instances of the form. An empty member means the real
// device call is used.
TfrmAdminSoundPic::TDevices &devices()
{
    static TfrmAdminSoundPic::TDevices d;
    return d;
}

std::function<QStringList()> &libraryItemFolders()
{
    static std::function<QStringList()> folders;
    return folders;
}

QStringList midiOutputs() { return TMidiSystem::instance()->outputNames(); }
QStringList midiInputs() { return TMidiSystem::instance()->inputNames(); }
QStringList waveOutputs() { return TWaveSystem::instance()->outputDeviceNames(); }

// The settings are applied first, because opening follows the devices they name, and the old
// devices are closed before the new ones open.
void reopenAll(QWidget *parent)
{
    if (devices().reopenAll)
        return devices().reopenAll(parent);
    applySoundSettings(*programSettings(), false);
    TAudioSystem::instance()->closeAllDevices();
    TAudioSystem::instance()->openAllDevices(parent);
}

// Reopens the MIDI output alone, so the wave devices and the MIDI input are not closed for it
// here.
void reopenMidiOutput(QWidget *parent)
{
    if (devices().reopenMidiOutput)
        return devices().reopenMidiOutput(parent);
    applySoundSettings(*programSettings(), false);
    TAudioSystem::instance()->openMidiOutput(parent);
}

void reopenMidiInput(QWidget *parent)
{
    if (devices().reopenMidiInput)
        return devices().reopenMidiInput(parent);
    applySoundSettings(*programSettings(), false);
    TAudioSystem::instance()->openMidiInput(parent);
}

void stopAll()
{
    if (devices().stopAll)
        return devices().stopAll();
    TAudioSystem::instance()->stopAll();
}

// Without a player nothing happens; the test buttons then stay silent without an error.
void playFile(const TSMF &file, bool useFileMeter, bool metronome)
{
    if (devices().playFile)
        return devices().playFile(file, useFileMeter, metronome);
    TMidiPlay *player = TAudioSystem::instance()->midiPlay();
    if (player)
        player->playSMF(file, useFileMeter, metronome);
}

void stopPlayer()
{
    // With a replacement installed the real player was not started from this form, so there is
    // nothing to stop.
    if (devices().playFile)
        return;
    if (TMidiPlay *player = TAudioSystem::instance()->midiPlay())
        player->stop();
}

// Gives the rhythm and melody tests the same frame: two bars of 4/4 without syncopation or upbeat.
// A false result means the reason, if any, is in the generator's log.
bool makeTestRhythmGenerator(TRhythmGenerator &rhythm)
{
    rhythm.timeSig = TTimeSigClass::ts44;
    rhythm.grouping = QStringLiteral("S");
    rhythm.numBars = 2;
    rhythm.syncopation = false;
    rhythm.anacrusis = false;
    rhythm.allowedDurations = {TDuration(8), TDuration(4)};
    return rhythm.generate();
}

// A page step of 2 is half a tick interval. The range is given by the caller, and the constructor
// later lowers the maximum of three sliders.
QSlider *emphasisSlider(QWidget *parent, const char *name, int minimum, int maximum)
{
    auto *s = named<QSlider>(parent, name);
    s->setOrientation(Qt::Horizontal);
    s->setRange(minimum, maximum);
    s->setPageStep(2);
    s->setTickInterval(4);
    s->setTickPosition(QSlider::TicksBelow);
    s->setMinimumWidth(160);
    return s;
}

QLabel *wrapped(QWidget *parent, const char *name)
{
    auto *l = named<QLabel>(parent, name);
    l->setWordWrap(true);
    return l;
}

QLabel *bold(QWidget *parent, const char *name)
{
    auto *l = named<QLabel>(parent, name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

class TfrmAdminSoundPicADMIN_SOUND_PIC : public TRegisteredAdmin
{
public:
    TfrmAdminSoundPicADMIN_SOUND_PIC() : TRegisteredAdmin(ADMIN_SOUND_PIC) {}
    // The requested page is passed on to the form, while the current number is ignored.
    TAdminForm *create(int showPage, TAppSession *session, QWidget *parent, int) override
    {
        return new TfrmAdminSoundPic(formId(), showPage, session, parent);
    }
};

} // namespace

// Replaces the whole set, so members left empty go back to the real devices. It must be called
// before a form is created, because the constructor already stops sound and opens the MIDI output.
void TfrmAdminSoundPic::setDevices(const TDevices &d) { devices() = d; }

void registerAdminSoundForm()
{
    static TfrmAdminSoundPicADMIN_SOUND_PIC registration;
    Q_UNUSED(registration)
}

// Returns an empty string on success and the error text otherwise. The file is not cleared until a
// rhythm exists, so a failure leaves its content as it was.
QString TfrmAdminSoundPic::makeTestRhythm(TSMF &file, int beatEmphasis, int metronomeEmphasis)
{
    TRhythmGenerator rhythm;
    if (!makeTestRhythmGenerator(rhythm))
        return rhythm.log.isEmpty() ? QStringLiteral("Unable to generate rhythm.") : rhythm.log;
    file.clear();
    rhythm.writeToSmf(file, false, false, 38, 76, 77);
    file.emphasiseBeats(1, beatEmphasis, TTimeSigClass::ts44, QStringLiteral("S"));
    // the metronome's clicks follow its own slider
    TMidiCountInRequest request;
    // The clicks cover as many bars as the rhythm has, two here. Their notes 76 and 77 are the
    // same pair that was passed to writeToSmf.
    request.metronomeBars = rhythm.bars.count();
    request.accentNote = 76;
    request.otherNote = 77;
    file.addCountIn(request);
    // Comes after the clicks are added, so that the metronome slider reaches them too. Moved
    // further up it would miss them.
    file.adjustVelocity(10, metronomeEmphasis);
    file.setTempo(90);
    return QString();
}

// Generates a rhythm first and then fits pitches to it, so there are two places that can fail
// before the file is touched. The error convention is that of makeTestRhythm.
QString TfrmAdminSoundPic::makeTestMelody(TSMF &file, int beatEmphasis, TMidiPlayNoteList *notes)
{
    TRhythmGenerator rhythm;
    if (!makeTestRhythmGenerator(rhythm))
        return rhythm.log.isEmpty() ? QStringLiteral("Unable to generate rhythm.") : rhythm.log;
    TMel_Melody melody;
    melody.key = TKey(TTonalityClass::tonMajor, 0, true);
    melody.clef = 0; // treble
    // within an octave
    melody.maxInterval = TIntervalNameClass::intPer8;
    const QString error = melody.generateOverRhythm(rhythm);
    if (!error.isEmpty())
        return error;
    file.clear();
    melody.writeToSmf(file, false, false, 76, 77);
    file.emphasiseBeats(1, beatEmphasis, TTimeSigClass::ts44, QStringLiteral("S"));
    // The note list is optional: the test button passes none, and a caller that wants to inspect
    // the melody gets a freshly filled list.
    if (notes) {
        notes->clear();
        melody.playNotes(*notes, 0);
    }
    return QString();
}

// Loads a ready-made chord file and shifts the loudness of its bass notes by the slider's value,
// which may be negative. Here the file is cleared before loading, so an error leaves it without
// its old content.
QString TfrmAdminSoundPic::makeTestChords(TSMF &file, int bassEmphasis)
{
    file.clear();
    const QString error = file.loadResource(QStringLiteral("c10am001.mid"));
    if (!error.isEmpty())
        return error;
    file.setChannelProgram(1, 0);
    // Only sounding notes on channel 3 are changed. A note-on with velocity 0 is a release in
    // MIDI, and lifting it to 5 would strike the note again. The result is kept within 5 and 127:
    // velocity 100 with +32 gives 132 and becomes 127, while 30 with -32 gives -2 and becomes 5.
    for (TMidiEvent &e : file.events)
        if (e.type == metNoteOn && e.channel() == 3 && e.data2() > 0)
            e.message = midiShortMessage(e.status(), e.data1(), qBound(5, e.data2() + bassEmphasis, 127));
    return QString();
}

void TfrmAdminSoundPic::on_btnPlayTestChord_clicked()
{
    stopPlayer();
    TSMF file;
    const QString error = makeTestChords(file, chordScale->value());
    if (!error.isEmpty()) {
        showError(error);
        return;
    }
    // The chord file brings its own meter, so that is used, unlike in the two generated tests.
    playFile(file, true, false);
}

// The new list goes in first, because the saved device can be selected only from a list that
// contains it.
void TfrmAdminSoundPic::waveOutDeviceChanged(const QString &, bool)
{
    settingsWaveOptions->setDevices(waveOutputs());
    settingsWaveOptions->selectDevice(programSettings()->wave_output_device);
}

// Input names are ignored, as the page being updated here lists output devices.
void TfrmAdminSoundPic::waveDeviceNameChanged(bool isInput, const QString &oldName, const QString &newName)
{
    if (!isInput)
        settingsWaveOptions->replaceDeviceName(oldName, newName);
}

// The indicator follows the keyboard only while the input page shows and
// the hub listens.
namespace {
// Accepts a null hub and answers false for it, so callers can pass the result of midiHub()
// unchecked.
bool listening(const TMidiHub *hub)
{
    return hub && hub->isActive() && hub->midiInputWantedStarted();
}
}

// The signal stays connected while other pages show, so the page name is checked for each note.
void TfrmAdminSoundPic::noteOn()
{
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    if (m_currentPageName == QLatin1String("Input") && listening(hub))
        settingsMIDIIn->setIndicator(true);
}

void TfrmAdminSoundPic::noteOff()
{
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    if (m_currentPageName == QLatin1String("Input") && listening(hub))
        settingsMIDIIn->setIndicator(false);
}

void TfrmAdminSoundPic::startMonitor()
{
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    if (!hub)
        return;
    // The flag prevents a second connection. Without it, repeated calls would make one key press
    // run the slots several times.
    if (!m_monitorConnected) {
        connect(hub, &TMidiHub::noteOn, this, &TfrmAdminSoundPic::noteOn);
        connect(hub, &TMidiHub::noteOff, this, &TfrmAdminSoundPic::noteOff);
        m_monitorConnected = true;
    }
    // the MIDI input listens; the hub's activation (the output's too) is not the form's
    if (programSettings()->MIDI_INPUT)
        hub->setMidiInputStarted(true);
}

// May be called at any time, even when the monitor was never started. The microphone and MIDI
// input are stopped before the early return, so they are switched off whether or not the signals
// were connected.
void TfrmAdminSoundPic::stopMonitor()
{
    TAudioSystem *audio = TAudioSystem::instance();
    audio->stopMicrophone(false);
    TMidiHub *hub = audio->midiHub();
    if (hub)
        hub->setMidiInputStarted(false);
    if (!m_monitorConnected)
        return;
    if (hub) {
        disconnect(hub, &TMidiHub::noteOn, this, &TfrmAdminSoundPic::noteOn);
        disconnect(hub, &TMidiHub::noteOff, this, &TfrmAdminSoundPic::noteOff);
    }
    // Cleared even when the hub is gone, so the next startMonitor connects to whatever hub exists
    // then.
    m_monitorConnected = false;
}

void TfrmAdminSoundPic::on_settingsMIDIOut_midiOutputDeviceList_currentIndexChanged()
{
    // Filling the device list in the constructor must not reopen devices through this slot.
    if (m_initialising)
        return;
    stopMonitor();
    reopenMidiOutput(this);
    // opening an output may change the emphasis settings
    fillEmphasis();
    startMonitor();
}

void TfrmAdminSoundPic::on_settingsMIDIIn_useMIDIInput_clicked(bool)
{
    // Switching MIDI input on or off needs the same steps as choosing another device.
    on_settingsMIDIIn_midiInputDeviceList_currentIndexChanged();
}

void TfrmAdminSoundPic::on_settingsMIDIIn_midiInputDeviceList_currentIndexChanged()
{
    if (m_initialising)
        return;
    // The input stops listening before its device is replaced and starts again after the new one
    // is open. startMonitor leaves it off when MIDI_INPUT is false.
    stopMonitor();
    reopenMidiInput(this);
    startMonitor();
}

void TfrmAdminSoundPic::on_stopMIDIuponInput_clicked()
{
    programSettings()->MIDI_STOP_UPON_INPUT = stopMIDIuponInput->isChecked();
    // the facade follows at once
    if (TMidiHub *hub = TAudioSystem::instance()->midiHub())
        hub->setStopPlaybackOnInput(stopMIDIuponInput->isChecked());
}

// The box reads as "disable", so the setting is its opposite: checked stores false. The
// constructor inverts it the same way when filling the box.
void TfrmAdminSoundPic::on_useMicInput_clicked() { programSettings()->mic_input = !useMicInput->isChecked(); }

void TfrmAdminSoundPic::on_btnPlayTestRhythm_clicked()
{
    // Stops a test that is still playing, so two tests don't overlap.
    stopPlayer();
    TSMF file;
    const QString error = makeTestRhythm(file, rhythmScale->value(), metronomeScale->value());
    if (!error.isEmpty()) {
        showError(error);
        return;
    }
    // The file's own meter is not used for this test, so the player is told the meter directly.
    // Tempo 90, 4/4 and the grouping repeat the values in makeTestRhythm and have to be changed
    // together with them. A replaced playFile makes this step needless.
    if (!devices().playFile)
        if (TMidiPlay *player = TAudioSystem::instance()->midiPlay())
            player->setTimeSignature(90, TTimeSigClass::ts44, QStringLiteral("S"));
    playFile(file, false, true);
}

void TfrmAdminSoundPic::on_btnPlayTestMelody_clicked()
{
    stopPlayer();
    TSMF file;
    const QString error = makeTestMelody(file, melodyScale->value());
    if (!error.isEmpty()) {
        showError(error);
        return;
    }
    // Neither the file's meter nor the metronome is used, so just the melody is heard.
    playFile(file, false, false);
}

// Deletes cache files by extension from the given folders and returns how many were really
// removed. Subfolders are not entered, and other files in those folders stay.
int TfrmAdminSoundPic::clearLibraryCache(const QStringList &waveEnvelopeFolders, const QStringList &itemFolders)
{
    int deleted = 0;
    auto clear = [&deleted](const QString &folder, const QString &pattern) {
        QDir dir(folder);
        // The empty check matters: QDir takes an empty path as the current directory, so without
        // it files there would be deleted.
        if (folder.isEmpty() || !dir.exists())
            return;
        const QFileInfoList files =
            dir.entryInfoList({pattern}, QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
        // Links are filtered out in the listing and tested again here, so a target outside the
        // cache isn't counted or removed through them. A file that can't be removed is skipped:
        // with three files and one locked, the count rises by 2.
        for (const QFileInfo &f : files)
            if (!f.isSymLink() && f.isFile() && QFile::remove(f.absoluteFilePath()))
                ++deleted;
    };
    for (const QString &f : waveEnvelopeFolders)
        clear(f, QStringLiteral("*.waveenv"));
    for (const QString &f : itemFolders)
        clear(f, QStringLiteral("*.item"));
    return deleted;
}

// Works in a fixed order: build the pages, set the texts, load settings and devices into the
// controls, connect the signals, then clear m_initialising and run the page change by hand.
// Loading before connecting keeps the fill from looking like user input.
TfrmAdminSoundPic::TfrmAdminSoundPic(int formId, int showPage, TAppSession *session, QWidget *parent)
    : TAdminForm(formId, session, parent, Qt::Window)
{
    // m_initialising holds back the device and page slots, m_filling the writes from the emphasis
    // sliders. They are separate because fillEmphasis needs the second one again later, while the
    // form is in use.
    m_initialising = true;
    m_filling = true;
    setObjectName(QStringLiteral("frmAdminSoundPic"));
    setMinimumWidth(600);
    setStyleSheet(QStringLiteral("#btnClearLibraryCache {min-width: 120px }\n"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayoutTop"));
    windowCaption = named<QLabel>(this, "windowCaption");
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    top->addWidget(windowCaption);
    top->addStretch();
    btnHelp = named<QToolButton>(this, "btnHelp");
    btnHelp->setProperty("style", QStringLiteral("btnTool"));
    btnHelp->setIconSize(QSize(20, 20));
    btnHelp->setText(QStringLiteral("?"));
    top->addWidget(btnHelp);
    layout->addLayout(top);
    adminPage = named<QTabWidget>(this, "adminPage");
    layout->addWidget(adminPage);

    // Playback
    pageOutput = named<QWidget>(adminPage, "Output");
    auto *output = new QVBoxLayout(pageOutput);
    output->setObjectName(QStringLiteral("verticalLayout_5"));
    settingsWaveOptions = new TSettingsWaveOptions(pageOutput);
    settingsWaveOptions->setObjectName(QStringLiteral("settingsWaveOptions"));
    output->addWidget(settingsWaveOptions);
    settingsMIDIOut = new TSettingsMIDIOut(pageOutput);
    settingsMIDIOut->setObjectName(QStringLiteral("settingsMIDIOut"));
    output->addWidget(settingsMIDIOut);
    groupLibraryCache = named<QGroupBox>(pageOutput, "groupLibraryCache");
    auto *cache = new QHBoxLayout(groupLibraryCache);
    cache->addStretch();
    btnClearLibraryCache = named<QPushButton>(groupLibraryCache, "btnClearLibraryCache");
    btnClearLibraryCache->setProperty("style", QStringLiteral("btnBlankDark"));
    cache->addWidget(btnClearLibraryCache);
    output->addWidget(groupLibraryCache);
    output->addStretch();
    adminPage->addTab(pageOutput, QString());

    // Input
    pageInput = named<QWidget>(adminPage, "Input");
    auto *input = new QVBoxLayout(pageInput);
    input->setObjectName(QStringLiteral("verticalLayout_4"));
    settingsMIDIIn = new TSettingsMIDIIn(pageInput);
    settingsMIDIIn->setObjectName(QStringLiteral("settingsMIDIIn"));
    input->addWidget(settingsMIDIIn);
    groupMIDIQuestionOptions = named<QGroupBox>(pageInput, "groupMIDIQuestionOptions");
    auto *options = new QVBoxLayout(groupMIDIQuestionOptions);
    useMicInput = named<QCheckBox>(groupMIDIQuestionOptions, "useMicInput");
    stopMIDIuponInput = named<QCheckBox>(groupMIDIQuestionOptions, "stopMIDIuponInput");
    options->addWidget(useMicInput);
    options->addWidget(stopMIDIuponInput);
    input->addWidget(groupMIDIQuestionOptions);
    settingsTappingDelay = new TSettingsTappingDelay(pageInput);
    settingsTappingDelay->setObjectName(QStringLiteral("settingsTappingDelay"));
    input->addWidget(settingsTappingDelay);
    input->addStretch();
    adminPage->addTab(pageInput, QString());

    // Emphasis
    pageEmphasis = named<QWidget>(adminPage, "Emphasis");
    auto *emphasisLayout = new QVBoxLayout(pageEmphasis);
    auto *frame = named<QFrame>(pageEmphasis, "frame");
    auto *grid = new QGridLayout(frame);
    grid->setObjectName(QStringLiteral("gridLayout"));
    label_2 = bold(frame, "label_2");
    Label6 = wrapped(frame, "Label6");
    Label9 = named<QLabel>(frame, "Label9");
    Label8 = named<QLabel>(frame, "Label8");
    metronomeScale = emphasisSlider(frame, "metronomeScale", 0, 64);
    rhythmScale = emphasisSlider(frame, "rhythmScale", 0, 64);
    label = bold(frame, "label");
    Label7 = wrapped(frame, "Label7");
    chordScale = emphasisSlider(frame, "chordScale", -32, 32);
    label_3 = bold(frame, "label_3");
    Label2 = wrapped(frame, "Label2");
    melodyScale = emphasisSlider(frame, "melodyScale", 0, 64);
    grid->addWidget(label_2, 0, 0);
    grid->addWidget(Label6, 1, 0);
    auto *metronome = new QVBoxLayout;
    metronome->addWidget(Label9);
    metronome->addWidget(metronomeScale);
    auto *beats = new QVBoxLayout;
    beats->addWidget(Label8);
    beats->addWidget(rhythmScale);
    grid->addLayout(metronome, 1, 1);
    grid->addLayout(beats, 1, 2);
    btnPlayTestRhythm = named<QPushButton>(frame, "btnPlayTestRhythm");
    btnPlayTestMelody = named<QPushButton>(frame, "btnPlayTestMelody");
    btnPlayTestChord = named<QPushButton>(frame, "btnPlayTestChord");
    for (QPushButton *b : {btnPlayTestRhythm, btnPlayTestMelody, btnPlayTestChord})
        b->setProperty("style", QStringLiteral("btnBlankDark"));
    grid->addWidget(btnPlayTestRhythm, 2, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(label, 3, 0);
    grid->addWidget(Label7, 4, 0);
    grid->addWidget(chordScale, 4, 1);
    grid->addWidget(btnPlayTestChord, 5, 1, Qt::AlignCenter);
    grid->addWidget(label_3, 5, 0);
    grid->addWidget(Label2, 6, 0);
    grid->addWidget(melodyScale, 6, 1);
    grid->addWidget(btnPlayTestMelody, 7, 1, Qt::AlignCenter);
    grid->setColumnStretch(0, 1);
    emphasisLayout->addWidget(frame);
    emphasisLayout->addStretch();
    adminPage->addTab(pageEmphasis, QString());

    // Pictures (kept off the tab widget)
    pagePictures = named<QWidget>(adminPage, "Pictures");
    auto *pictures = new QVBoxLayout(pagePictures);
    LMDSimpleLabel1 = wrapped(pagePictures, "LMDSimpleLabel1");
    pictures->addWidget(LMDSimpleLabel1);
    settingsPictures = new TSettingsPictures(pagePictures);
    settingsPictures->setObjectName(QStringLiteral("settingsPictures"));
    pictures->addWidget(settingsPictures);
    pictures->addStretch();
    adminPage->addTab(pagePictures, QString());

    retranslateUi();
    btnHelp->setVisible(TAdminServices::helpShown());
    // removeTab takes the page off the tabs but does not delete it, so it is hidden as well and
    // its settings widget can still be loaded. The remaining indexes are 0 for playback, 1 for
    // input and 2 for emphasis.
    adminPage->removeTab(adminPage->indexOf(pagePictures));
    pagePictures->hide();
    // The chord slider is left out, as it runs from -32 to 32 around no change.
    for (QSlider *s : {melodyScale, metronomeScale, rhythmScale})
        s->setMaximum(44);

    TProgramSettings *settings = programSettings();
    // Sound stops before the device lists are read again and the output is reopened.
    stopAll();
    TMidiSystem::instance()->enumerateInputs();
    TMidiSystem::instance()->enumerateOutputs();
    // MIDI output
    settingsMIDIOut->setDevices(midiOutputs());
    settingsMIDIOut->setEnabled(settings->MIDI_OUTPUT);
    settingsMIDIOut->setVolume(settings->midi_default_volume);
    settingsMIDIOut->selectDevice(settings->midi_output_device);
    settingsMIDIOut->setGmReset(settings->midi_gm_reset);
    // Must come before fillEmphasis below, because opening an output can change the values the
    // sliders are to show.
    reopenMidiOutput(this);
    // MIDI input
    settingsMIDIIn->setDevices(midiInputs());
    // Without an input device the setting itself is switched off, so the check box and the device
    // code agree that nothing listens.
    m_hasMidiInputs = settingsMIDIIn->deviceCount() > 0;
    settingsMIDIIn->setUseMidiInputEnabled(m_hasMidiInputs);
    if (m_hasMidiInputs)
        settingsMIDIIn->selectCurrentDevice();
    else
        settings->MIDI_INPUT = false;
    settingsMIDIIn->setUseMidiInput(settings->MIDI_INPUT);
    settingsMIDIIn->setMidiThrough(settings->MIDI_THROUGH);
    stopMIDIuponInput->setChecked(settings->MIDI_STOP_UPON_INPUT);
    useMicInput->setChecked(!settings->mic_input);
    fillEmphasis();
    settingsTappingDelay->loadSettings();
    TWaveSystem::instance()->enumerateOutputs();
    settingsWaveOptions->loadSoundFlags();
    settingsWaveOptions->setDevices(waveOutputs());
    settingsWaveOptions->selectDevice(settings->wave_output_device);
    settingsPictures->loadSettings();
    m_filling = false;

    // An index out of range, such as -1 or 3, leaves the first page showing. The page signal isn't
    // connected yet, so the handler does not run here.
    if (showPage >= 0 && showPage < adminPage->count() && showPage != adminPage->currentIndex())
        adminPage->setCurrentIndex(showPage);
    groupLibraryCache->setVisible(settings->databaseCloud);
    // Makes the style look at the button again, so rules that depend on its properties and the
    // form's style sheet take effect.
    btnClearLibraryCache->style()->unpolish(btnClearLibraryCache);
    btnClearLibraryCache->style()->polish(btnClearLibraryCache);
    applyStudentRules();

    connect(adminPage, &QTabWidget::currentChanged, this, &TfrmAdminSoundPic::on_adminPage_currentChanged);
    connect(btnHelp, &QToolButton::clicked, this, &TfrmAdminSoundPic::on_btnHelp_clicked);
    connect(btnPlayTestRhythm, &QPushButton::clicked, this, &TfrmAdminSoundPic::on_btnPlayTestRhythm_clicked);
    connect(btnPlayTestMelody, &QPushButton::clicked, this, &TfrmAdminSoundPic::on_btnPlayTestMelody_clicked);
    connect(btnPlayTestChord, &QPushButton::clicked, this, &TfrmAdminSoundPic::on_btnPlayTestChord_clicked);
    connect(btnClearLibraryCache, &QPushButton::clicked, this, &TfrmAdminSoundPic::on_btnClearLibraryCache_clicked);
    connect(settingsMIDIOut, &TSettingsMIDIOut::midiOutputDeviceList_currentIndexChanged, this,
            &TfrmAdminSoundPic::on_settingsMIDIOut_midiOutputDeviceList_currentIndexChanged);
    connect(settingsMIDIIn, &TSettingsMIDIIn::useMIDIInput_clicked, this,
            &TfrmAdminSoundPic::on_settingsMIDIIn_useMIDIInput_clicked);
    connect(settingsMIDIIn, &TSettingsMIDIIn::midiInputDeviceList_currentIndexChanged, this,
            &TfrmAdminSoundPic::on_settingsMIDIIn_midiInputDeviceList_currentIndexChanged);
    connect(stopMIDIuponInput, &QCheckBox::clicked, this, &TfrmAdminSoundPic::on_stopMIDIuponInput_clicked);
    connect(useMicInput, &QCheckBox::clicked, this, &TfrmAdminSoundPic::on_useMicInput_clicked);
    // Builds a slot tied to one setting. It keeps a reference to the field in the shared settings
    // object, which therefore has to outlive the form. A slider move changes the setting at once,
    // not on closing.
    auto store = [this](int &setting) {
        return [this, &setting](int value) {
            if (!m_filling)
                setting = value;
        };
    };
    connect(rhythmScale, &QSlider::valueChanged, this, store(settings->midi_emph_rhy));
    connect(metronomeScale, &QSlider::valueChanged, this, store(settings->midi_emph_met));
    connect(chordScale, &QSlider::valueChanged, this, store(settings->midi_emph_cho));
    connect(melodyScale, &QSlider::valueChanged, this, store(settings->midi_emph_mel));

    // The wave system outlives the form, so closeEvent cuts these two connections before the
    // devices are reopened.
    connect(TWaveSystem::instance(), &TWaveSystem::waveOutDeviceChanged, this,
            &TfrmAdminSoundPic::waveOutDeviceChanged);
    connect(TWaveSystem::instance(), &TWaveSystem::audioHardwareNameChanged, this,
            &TfrmAdminSoundPic::waveDeviceNameChanged);
    // every page fits, the tallest included
    setMinimumSize(layout->totalMinimumSize().expandedTo(QSize(600, 0)));
    // Takes the larger value in each direction: a hint of 640 by 500 with a minimum of 650 by 480
    // gives 680 by 500.
    resize(sizeHint().expandedTo(QSize(680, 0)).expandedTo(minimumSize()));
    m_initialising = false;
    // Called by hand because the page was chosen before the signal was connected. Opening directly
    // on page 1 thus still refreshes the inputs and starts the monitor. It would return at once if
    // m_initialising were still set.
    on_adminPage_currentChanged(adminPage->currentIndex());
}

TfrmAdminSoundPic::~TfrmAdminSoundPic() = default;

// Shows the stored values without writing them back. A stored 60 appears as 44 on a slider that
// ends there, and m_filling keeps the 44 from replacing it. The old flag value is restored and not
// simply cleared, because the constructor calls this in the middle of its own filling.
void TfrmAdminSoundPic::fillEmphasis()
{
    const bool was = m_filling;
    m_filling = true;
    const TProgramSettings *s = programSettings();
    rhythmScale->setValue(s->midi_emph_rhy);
    metronomeScale->setValue(s->midi_emph_met);
    chordScale->setValue(s->midi_emph_cho);
    melodyScale->setValue(s->midi_emph_mel);
    m_filling = was;
}

// Decides which controls show. A local database hides the cloud controls and leaves the rest; a
// cloud student also loses MIDI through and the input options, and sees the automatic switch if
// the school allows changing sounds; other cloud users see everything handled here. No logged-in
// user, or a deleted one, does not count as a student.
void TfrmAdminSoundPic::applyStudentRules()
{
    const TProgramSettings *s = programSettings();
    const auto user = session()->currentUser();
    const bool student = user && !user->deleted && user->USER_ACCESS == 0;
    QCheckBox *autoSwitch = settingsWaveOptions->autoSwitchBox();
    if (!s->databaseCloud) {
        autoSwitch->setVisible(true);
        settingsWaveOptions->setCloudControlsVisible(false);
    } else if (student) {
        settingsMIDIIn->setMidiThroughVisible(false);
        groupMIDIQuestionOptions->hide();
        autoSwitch->setVisible(s->CLOUD_CAN_CHANGE_SOUNDS);
        settingsWaveOptions->setCloudControlsVisible(false);
    } else {
        autoSwitch->setVisible(true);
        settingsWaveOptions->setCloudControlsVisible(true);
    }
}

// Sets the form's own texts and passes the call on to the embedded settings pages, which hold
// their own. The constructor runs it once, after all widgets exist.
void TfrmAdminSoundPic::retranslateUi()
{
    windowCaption->setText(tr("Sound Settings"));
    btnHelp->setToolTip(tr("Help"));
    adminPage->setTabText(adminPage->indexOf(pageOutput), tr("Playback"));
    adminPage->setTabText(adminPage->indexOf(pageInput), tr("Input"));
    adminPage->setTabText(adminPage->indexOf(pageEmphasis), tr("Emphasis"));
    groupLibraryCache->setTitle(tr("Library Cache"));
    btnClearLibraryCache->setText(tr("Clear Library Cache"));
    groupMIDIQuestionOptions->setTitle(tr("Input Options"));
    useMicInput->setText(tr("Disable microphone input"));
    stopMIDIuponInput->setText(
        tr("Stop question playback when MIDI Input is detected or onscreen controller is used"));
    label_2->setText(tr("Rhythm"));
    Label6->setText(tr("Major beats are emphasized.  A metronome may also be played before and during questions."));
    Label9->setText(tr("Metronome:"));
    Label8->setText(tr("Major beats:"));
    label->setText(tr("Chords"));
    Label7->setText(tr("The bass line emphasis in chord progressions, advanced chord progressions, and cadences can "
                       "be changed."));
    label_3->setText(tr("Melodies"));
    btnPlayTestRhythm->setText(tr("Test"));
    btnPlayTestMelody->setText(tr("Test"));
    btnPlayTestChord->setText(tr("Test"));
    Label2->setText(tr("When Melodies are played the major beats are emphasized."));
    LMDSimpleLabel1->setText(
        tr("When you submit an answer, the screen that informs you whether you answered the question correctly or "
           "incorrectly also has a picture showing.\n\nYou can choose to have a simple tick or cross, or have a "
           "picture chosen randomly from the full selection.  The full selection contains cartoon type pictures, and "
           "may be considered suitable for younger students."));
    settingsWaveOptions->retranslateUi();
    settingsMIDIOut->retranslateUi();
    settingsMIDIIn->retranslateUi();
    settingsTappingDelay->retranslateUi();
    settingsPictures->retranslateUi();
    setWindowTitle(QStringLiteral(" "));
}

void TfrmAdminSoundPic::on_btnHelp_clicked() { TAdminServices::showHelp(QStringLiteral("/admin/sound.html")); }

void TfrmAdminSoundPic::on_adminPage_currentChanged(int index)
{
    if (m_initialising)
        return;
    // Leaving a page ends a running tapping test and the monitor, whichever page comes next.
    settingsTappingDelay->stopIfRunning();
    QWidget *page = adminPage->widget(index);
    // The object names given in the constructor serve as page keys here and in the note slots.
    // Renaming the input page there would stop its refresh and its indicator. An index without a
    // page gives an empty name.
    m_currentPageName = page ? page->objectName() : QString();
    stopMonitor();
    if (m_currentPageName == QLatin1String("Input")) {
        // The progress object lives to the end of this block, so it spans the reopening, the
        // monitor start and the loading that follows. The monitor comes after reopenAll, since it
        // listens to the device opened there.
        TLongRunningTask task(true, this, tr("Refreshing input devices"), true, TProgressForm::animHourglass, 0);
        reopenAll(this);
        startMonitor();
        settingsTappingDelay->loadSettings();
    }
}

// Supplies the folders of downloaded items. Until it is called, clearing the cache touches no item
// folder.
void TfrmAdminSoundPic::setLibraryItemFolders(std::function<QStringList()> folders)
{
    libraryItemFolders() = std::move(folders);
}

void TfrmAdminSoundPic::on_btnClearLibraryCache_clicked()
{
    if (!askYesNo(tr("Are you sure you wish to clear your library cache?\n\nYou should only do this if you need to "
                     "recover some disk space.  Any items required in the future will be downloaded again.")))
        return;
    // the wave envelopes of the derived-data cache, then the downloaded items
    clearWaveEnvelopeCache();
    // The first list is empty because the envelope files were dealt with by the call above.
    clearLibraryCache({}, libraryItemFolders() ? libraryItemFolders()() : QStringList());
}

// Saves in up to three places, in order: ini file, cloud settings, database. A failure to write
// the ini file is reported but does not stop the rest; a database failure returns false, which
// keeps the form open.
bool TfrmAdminSoundPic::saveSound()
{
    TProgramSettings *settings = programSettings();
    // what the sound layer followed while the form was open
    storeSoundSettings(*settings);
    if (!settings->saveToIni())
        showError(tr("%1 can't save your changes.\n\nPlease ensure that you can write to the ini file, shown below.  "
                     "(This generally means having Administrator access on your local machine, but only when "
                     "making changes to settings.)")
                          .arg(settings->programName)
                      + QStringLiteral("\n\n") + settings->iniFileAbsolutePath());
    if (settings->studentCanChangeSounds())
        settings->saveCloudSettings(true);
    // a cloud student's choices stay in the files above: the school's row is not the student's to write
    const auto user = session()->currentUser();
    // Such a student is done here and the form may close. Everyone else goes on to the database,
    // including users of a local database and sessions without a current user.
    if (settings->databaseCloud && user && user->USER_NUM > 0 && !user->deleted && user->USER_ACCESS == 0)
        return true;
    TTaskResult result;
    // Both early returns below leave without a commit, so the save counts only once commit has
    // succeeded.
    TDbTransaction transaction(session()->database());
    if (!settings->saveToDatabase(result, session()->database())) {
        showError(tr("Save changes"), tr("Unable to save sound details."), result);
        return false;
    }
    if (!transaction.commit(result)) {
        showError(tr("Save changes"), tr("Unable to commit sound details."), result);
        return false;
    }
    return true;
}

// Silences the form first, then reopens the devices with the new choices, and saves last. The
// monitor has to stop before the reopening, as it does for a device change.
void TfrmAdminSoundPic::closeEvent(QCloseEvent *event)
{
    settingsTappingDelay->stopIfRunning();
    stopPlayer();
    stopMonitor();
    // Reopening can make the wave system report device changes; the closing form no longer reacts
    // to them.
    disconnect(TWaveSystem::instance(), nullptr, this, nullptr);
    // a program ending on a signal opens no device again
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    // Devices are reopened unless the top window carries the closingDown mark. A form without a
    // parent has no such window and reopens them.
    if (!(owner && owner->property("closingDown").toBool()))
        reopenAll(parentWidget());
    // A false result comes from the database part. The event is then ignored and the window stays,
    // so the changes can be saved by closing again.
    if (!saveSound()) {
        event->ignore();
        return;
    }
    done(1);
    TAdminForm::closeEvent(event);
}
