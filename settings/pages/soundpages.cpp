/*
 * Provides four settings pages: MIDI output, MIDI input, audio output with its sound effects, and
 * the tapping delay. The host fills a device list first and then selects a device by name; a
 * missing name falls back to another entry, and the name in use is written to the program
 * settings. The user's changes go to the program settings, to the shared audio system, or to both.
 * While a page fills its own controls its updating flag is up, and handlers that store values
 * return at once. The tapping page has no running flag: the caption of its start button is that
 * state.
 */
#include "settings/pages/soundpages.h"

#include "settings/programsettings.h"
#include "widgets/widgetutilities.h"
#include "sound/audiosystem.h"
#include "sound/midi/mididevices.h"
#include "sound/midi/midiplay.h"
#include "sound/wave/wavedevices.h"
#include "widgets/combobox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Creates a child widget with its object name. The names matter beyond debugging: the style sheets
// of two pages select their test buttons by them.
template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// The page's outer group in a grid without margins.
QGroupBox *outerGroup(QWidget *page, QGridLayout *&inner)
{
    // The page owns this layout and the group; the inner grid belongs to the group and is handed
    // back through the reference for the caller to fill.
    auto *layout = new QGridLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *group = named<QGroupBox>(page, "groupBoxOuter");
    layout->addWidget(group, 0, 0);
    inner = new QGridLayout(group);
    inner->setObjectName(QStringLiteral("gridLayout_2"));
    return group;
}

// Returns the first entry equal to the name apart from case, or -1. With duplicate names the later
// ones cannot be reached this way. Callers turn -1 into a fallback of their own.
int indexIgnoringCase(const QComboBox *combo, const QString &name)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The highlight shared by the MIDI input indicator and the tapping indicator. Setting an empty
// style sheet takes it away again.
const QString lit = QStringLiteral("background: #92c83e;");
} // namespace

// ---- MIDI output

TSettingsMIDIOut::TSettingsMIDIOut(QWidget *parent) : QWidget(parent)
{
    TUpdatingFlag guard(updating);
    setObjectName(QStringLiteral("formSettingsMIDIOut"));
    setStyleSheet(QStringLiteral("#btnPlayMidiTest {min-width: 120px }"));
    QGridLayout *grid = nullptr;
    groupBoxOuter = outerGroup(this, grid);
    midiOutputLabel = named<QLabel>(groupBoxOuter, "midiOutputLabel");
    midiOutputDeviceList = named<TComboBox>(groupBoxOuter, "midiOutputDeviceList");
    midiOutputDeviceList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    btnPlayMidiTest = named<QPushButton>(groupBoxOuter, "btnPlayMidiTest");
    btnPlayMidiTest->setFocusPolicy(Qt::NoFocus);
    btnPlayMidiTest->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    btnPlayMidiTest->setProperty("style", QStringLiteral("btnBlankDark"));
    volumeLabel = named<QLabel>(groupBoxOuter, "volumeLabel");
    volume = named<QSlider>(groupBoxOuter, "volume");
    volume->setOrientation(Qt::Horizontal);
    // The slider clamps what it is given to this range: a volume of 40 would show as 50.
    volume->setRange(50, 110);
    volume->setSingleStep(1);
    volume->setPageStep(5);
    volume->setValue(90);
    volume->setTickPosition(QSlider::NoTicks);
    label = named<QLabel>(groupBoxOuter, "label");
    cbPlayGMReset = named<QCheckBox>(groupBoxOuter, "cbPlayGMReset");
    cbPlayGMReset->setChecked(true);
    grid->addWidget(midiOutputLabel, 0, 0);
    grid->addWidget(midiOutputDeviceList, 0, 1);
    grid->addWidget(btnPlayMidiTest, 0, 2);
    grid->addWidget(volumeLabel, 1, 0);
    grid->addWidget(volume, 1, 1, 1, 2);
    grid->addWidget(label, 2, 0);
    grid->addWidget(cbPlayGMReset, 2, 1);
    connect(midiOutputDeviceList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TSettingsMIDIOut::on_midiOutputDeviceList_currentIndexChanged);
    connect(btnPlayMidiTest, &QPushButton::clicked, this, &TSettingsMIDIOut::on_btnPlayMidiTest_clicked);
    connect(cbPlayGMReset, &QCheckBox::clicked, this, &TSettingsMIDIOut::on_cbPlayGMReset_clicked);
    connect(volume, &QSlider::valueChanged, this, &TSettingsMIDIOut::on_volume_valueChanged);
    retranslateUi();
}

void TSettingsMIDIOut::retranslateUi()
{
    setWindowTitle(tr("Form"));
    groupBoxOuter->setTitle(tr("MIDI Output"));
    midiOutputLabel->setText(tr("Device:"));
    btnPlayMidiTest->setText(tr("Test MIDI Playback"));
    volumeLabel->setText(tr("Volume:"));
    label->setText(tr("Options:"));
    cbPlayGMReset->setText(tr("Play GM reset on startup"));
}

// The position in this list is later used as the index of an output in TMidiSystem, so the names
// must come in the order of its outputs. The entries show display names, which may differ from the
// names passed in.
void TSettingsMIDIOut::setDevices(const QStringList &names)
{
    TUpdatingFlag guard(updating);
    // Clearing and refilling change the current index and emit signals. With the flag up they do
    // not overwrite the stored device with the first entry.
    midiOutputDeviceList->clear();
    for (const QString &name : names)
        midiOutputDeviceList->addItem(TMidiSystem::displayName(name));
}

void TSettingsMIDIOut::showVolumeFor(int index)
{
    // The slider and its label are hidden when there is no output at this index or when it does
    // not support long messages.
    const TMidiOutput *out = TMidiSystem::instance()->output(index);
    const bool shown = out && out->supportsLongMessages();
    volume->setVisible(shown);
    volumeLabel->setVisible(shown);
}

// Selects a device without telling listeners: the change handler returns while the flag is up, so
// its signal is not emitted. The caller gets the index, or -1 if the list is empty, and has to act
// on it. Call setDevices first.
int TSettingsMIDIOut::selectDevice(const QString &name)
{
    TUpdatingFlag guard(updating);
    TProgramSettings *s = programSettings();
    if (midiOutputDeviceList->count() == 0) {
        // no MIDI output at all: nothing to set a volume on
        volume->hide();
        volumeLabel->hide();
        s->midi_output_device.clear();
        return -1;
    }
    // With entries "Synth A" and "Synth B", the name "synth b" gives 1. An unknown name gives -1,
    // which is raised to 0, and "Synth A" then replaces the stored device.
    const int index = qMax(0, indexIgnoringCase(midiOutputDeviceList, name));
    midiOutputDeviceList->setCurrentIndex(index);
    s->midi_output_device = midiOutputDeviceList->itemText(index);
    showVolumeFor(index);
    // Volumes are kept per device under the output's own name, not the display name in the list. A
    // device without a stored volume leaves the slider where it was.
    if (const TMidiOutput *out = TMidiSystem::instance()->output(index))
        if (s->midimastervolumes.contains(out->name()))
            volume->setValue(s->midimastervolumes.value(out->name()));
    return index;
}

void TSettingsMIDIOut::setGmReset(bool on)
{
    TUpdatingFlag guard(updating);
    cbPlayGMReset->setChecked(on);
}

void TSettingsMIDIOut::setVolume(int value)
{
    TUpdatingFlag guard(updating);
    volume->setValue(value);
}

// isHidden tells whether the box itself was hidden. isVisible would also be false while the page
// as a whole is not on screen. The other visibility queries here use the same test.
bool TSettingsMIDIOut::gmResetVisible() const { return !cbPlayGMReset->isHidden(); }
void TSettingsMIDIOut::setGmResetVisible(bool visible) { cbPlayGMReset->setVisible(visible); }

void TSettingsMIDIOut::on_midiOutputDeviceList_currentIndexChanged(int index)
{
    // The index is -1 when the list has no current entry, for which there is no device to store.
    if (updating || index < 0)
        return;
    showVolumeFor(index);
    TProgramSettings *s = programSettings();
    s->midi_output_device = midiOutputDeviceList->itemText(index);
    const TMidiOutput *out = TMidiSystem::instance()->output(index);
    // Depends on the device, so it is worked out anew at each change; a missing output counts as
    // not being a software synthesizer.
    s->setReducedEmphasis(out && out->isSoftSynth());
    // Emitted last, so that a listener already finds the new device in the program settings.
    emit midiOutputDeviceList_currentIndexChanged(index);
}

void TSettingsMIDIOut::on_btnPlayMidiTest_clicked()
{
    if (updating)
        return;
    TAudioSystem *audio = TAudioSystem::instance();
    // Stopping first lets a repeated press start the test afresh instead of adding to what is
    // still playing.
    audio->midiPlay()->stop();
    // the facade opens the device the page shows
    TAudioSettings &a = audio->settings();
    a.MIDI_OUTPUT = programSettings()->MIDI_OUTPUT;
    a.midi_output_device = programSettings()->midi_output_device;
    if (!audio->openMidiOutput(this))
        return;
    // the first opening sends the General MIDI set-up, which the player
    // would not interrupt: let it finish (it is short) before the triad
    QElapsedTimer waited;
    waited.start();
    // Checks every 20 ms and gives up after two seconds, so a player that stays busy cannot hold
    // the test back for good.
    while (audio->midiPlay()->isPlaying() && waited.elapsed() < 2000)
        audio->waitMsecs(20);
    audio->midiPlay()->playString(QStringLiteral("O5L4CEG"));
}

void TSettingsMIDIOut::on_cbPlayGMReset_clicked()
{
    if (updating)
        return;
    programSettings()->midi_gm_reset = cbPlayGMReset->isChecked();
}

void TSettingsMIDIOut::on_volume_valueChanged(int value)
{
    if (updating)
        return;
    // The slider acts on the audio system directly. This page reads the stored volumes per device
    // in selectDevice but does not write them.
    TAudioSystem::instance()->setMidiOutputVolume(value, true);
}

// ---- MIDI input

TSettingsMIDIIn::TSettingsMIDIIn(QWidget *parent) : QWidget(parent)
{
    TUpdatingFlag guard(updating);
    setObjectName(QStringLiteral("formSettingsMIDIIn"));
    groupBoxOuter = outerGroup(this, gridLayout_2);
    cbUseMIDIInput = named<QCheckBox>(groupBoxOuter, "cbUseMIDIInput");
    // Kept as a member because setAllowMIDIInVisible changes its width later.
    indent = new QSpacerItem(18, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    midiInputLabel = named<QLabel>(groupBoxOuter, "midiInputLabel");
    // Label and list start disabled. on_cbUseMIDIInput_clicked enables them once there is a device
    // and the box is ticked.
    midiInputLabel->setEnabled(false);
    lbMidiInputDeviceList = named<TComboBox>(groupBoxOuter, "lbMidiInputDeviceList");
    lbMidiInputDeviceList->setEnabled(false);
    lbMidiInputDeviceList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    midiInIndicator = named<QLabel>(groupBoxOuter, "midiInIndicator");
    midiInIndicator->setAlignment(Qt::AlignCenter);
    midiInIndicator->setMargin(4);
    cbUseMidiThrough = named<QCheckBox>(groupBoxOuter, "cbUseMidiThrough");
    gridLayout_2->addWidget(cbUseMIDIInput, 0, 0, 1, 3);
    gridLayout_2->addItem(indent, 1, 0);
    gridLayout_2->addWidget(midiInputLabel, 1, 1);
    gridLayout_2->addWidget(lbMidiInputDeviceList, 1, 2);
    gridLayout_2->addWidget(midiInIndicator, 1, 3);
    gridLayout_2->addWidget(cbUseMidiThrough, 2, 0, 1, 4);
    connect(cbUseMIDIInput, &QCheckBox::clicked, this, &TSettingsMIDIIn::on_cbUseMIDIInput_clicked);
    // The handler works with names, so the index is translated here. An index of -1 gives an empty
    // name.
    connect(lbMidiInputDeviceList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { on_lbMidiInputDeviceList_currentIndexChanged(lbMidiInputDeviceList->itemText(index)); });
    connect(cbUseMidiThrough, &QCheckBox::clicked, this, &TSettingsMIDIIn::on_cbUseMidiThrough_clicked);
    retranslateUi();
}

void TSettingsMIDIIn::retranslateUi()
{
    setWindowTitle(tr("Form"));
    groupBoxOuter->setTitle(tr("MIDI Input"));
    cbUseMIDIInput->setText(tr("Enable MIDI input"));
    midiInputLabel->setText(tr("Device:"));
    midiInIndicator->setText(tr("MIDI Input Indicator"));
    cbUseMidiThrough->setText(tr("Enable MIDI through during practice"));
}

void TSettingsMIDIIn::setDevices(const QStringList &names)
{
    TUpdatingFlag guard(updating);
    lbMidiInputDeviceList->clear();
    lbMidiInputDeviceList->addItems(names);
}

int TSettingsMIDIIn::deviceCount() const { return lbMidiInputDeviceList->count(); }

// Looks up the stored device, falls back to the first entry and writes back the name found. With
// an empty list the stored name is cleared and -1 returned. As with the output page, no signal
// tells listeners, so the caller uses the result.
int TSettingsMIDIIn::selectCurrentDevice()
{
    TUpdatingFlag guard(updating);
    TProgramSettings *s = programSettings();
    if (lbMidiInputDeviceList->count() == 0) {
        s->midi_input_device.clear();
        return -1;
    }
    const int index = qMax(0, indexIgnoringCase(lbMidiInputDeviceList, s->midi_input_device));
    lbMidiInputDeviceList->setCurrentIndex(index);
    s->midi_input_device = lbMidiInputDeviceList->itemText(index);
    return index;
}

// Behaves like a click by the user: it stores the setting, enables or disables the device row and
// emits useMIDIInput_clicked. Fill the device list beforehand, because with an empty list the
// handler leaves the setting alone and disables the row.
void TSettingsMIDIIn::setUseMidiInput(bool on)
{
    {
        // The flag must drop before the handler runs, or the handler would return at once. The
        // handler is called by hand because setChecked does not emit clicked.
        TUpdatingFlag guard(updating);
        cbUseMIDIInput->setChecked(on);
    }
    on_cbUseMIDIInput_clicked();
}

void TSettingsMIDIIn::setUseMidiInputEnabled(bool on) { cbUseMIDIInput->setEnabled(on); }

void TSettingsMIDIIn::setMidiThrough(bool on)
{
    TUpdatingFlag guard(updating);
    cbUseMidiThrough->setChecked(on);
}

bool TSettingsMIDIIn::midiThroughVisible() const { return !cbUseMidiThrough->isHidden(); }
void TSettingsMIDIIn::setMidiThroughVisible(bool visible) { cbUseMidiThrough->setVisible(visible); }
bool TSettingsMIDIIn::allowMIDIInVisible() const { return !cbUseMIDIInput->isHidden(); }

void TSettingsMIDIIn::setAllowMIDIInVisible(bool visible)
{
    cbUseMIDIInput->setVisible(visible);
    // The device row is indented by 18 pixels under the check box. Without the box the indent
    // shrinks to 0, so the row starts at the left edge.
    indent->changeSize(visible ? 18 : 0, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // A layout does not notice that a spacer has changed its size; without this it would go on
    // using the old width.
    gridLayout_2->invalidate();
}

int TSettingsMIDIIn::indentWidth() const { return indent->sizeHint().width(); }

void TSettingsMIDIIn::setIndicator(bool on) { midiInIndicator->setStyleSheet(on ? lit : QString()); }

void TSettingsMIDIIn::on_cbUseMIDIInput_clicked()
{
    if (updating)
        return;
    bool enabled = false;
    // With no device listed, MIDI_INPUT keeps its value, so a stored choice survives a time
    // without devices while the row is disabled.
    if (lbMidiInputDeviceList->count() > 0) {
        programSettings()->MIDI_INPUT = cbUseMIDIInput->isChecked();
        enabled = programSettings()->MIDI_INPUT;
    }
    midiInputLabel->setEnabled(enabled);
    lbMidiInputDeviceList->setEnabled(enabled);
    cbUseMidiThrough->setEnabled(true);
    // Reports the state of the box, not whether input can be used: it may be true although no
    // device is listed.
    emit useMIDIInput_clicked(cbUseMIDIInput->isChecked());
}

void TSettingsMIDIIn::on_lbMidiInputDeviceList_currentIndexChanged(const QString &text)
{
    if (updating)
        return;
    programSettings()->midi_input_device = text;
    emit midiInputDeviceList_currentIndexChanged(text);
}

void TSettingsMIDIIn::on_cbUseMidiThrough_clicked()
{
    if (updating)
        return;
    programSettings()->MIDI_THROUGH = cbUseMidiThrough->isChecked();
    TAudioSystem *audio = TAudioSystem::instance();
    // The sound layer has its own copy of the setting. It is updated before the input is opened,
    // so the opening finds the new value.
    audio->settings().MIDI_THROUGH = programSettings()->MIDI_THROUGH;
    audio->openMidiInput(nullptr);
}

// ---- Audio output and sound effects

TSettingsWaveOptions::TSettingsWaveOptions(QWidget *parent) : QWidget(parent)
{
    TUpdatingFlag guard(updating);
    setObjectName(QStringLiteral("formSettingsWaveOptions"));
    setStyleSheet(QStringLiteral("#btnPlayWaveOut {min-width: 120px}"));
    QGridLayout *grid = nullptr;
    groupBoxOuter = outerGroup(this, grid);
    labelWaveOut = named<QLabel>(groupBoxOuter, "labelWaveOut");
    comboWaveOut = named<TComboBox>(groupBoxOuter, "comboWaveOut");
    comboWaveOut->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    btnPlayWaveOut = named<QPushButton>(groupBoxOuter, "btnPlayWaveOut");
    btnPlayWaveOut->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    btnPlayWaveOut->setProperty("style", QStringLiteral("btnBlankDark"));
    label = named<QLabel>(groupBoxOuter, "label");
    volumeSlider = named<QSlider>(groupBoxOuter, "volumeSlider");
    volumeSlider->setOrientation(Qt::Horizontal);
    volumeSlider->setRange(0, 100);
    label_2 = named<QLabel>(groupBoxOuter, "label_2");
    autoSwitch = named<QCheckBox>(groupBoxOuter, "autoSwitch");
    waveSoundsGroup = named<QGroupBox>(groupBoxOuter, "waveSoundsGroup");
    auto *sounds = new QGridLayout(waveSoundsGroup);
    sounds->setObjectName(QStringLiteral("gridLayout_3"));
    playStartup = named<QCheckBox>(waveSoundsGroup, "playStartup");
    playStartup->setChecked(true);
    playCorrect = named<QCheckBox>(waveSoundsGroup, "playCorrect");
    playCorrect->setChecked(true);
    playClosing = named<QCheckBox>(waveSoundsGroup, "playClosing");
    playIncorrect = named<QCheckBox>(waveSoundsGroup, "playIncorrect");
    playIncorrect->setChecked(true);
    playSeparator = named<QFrame>(waveSoundsGroup, "playSeparator");
    playSeparator->setFrameShape(QFrame::HLine);
    playSeparator->setFrameShadow(QFrame::Sunken);
    cloudCanChangeSounds = named<QCheckBox>(waveSoundsGroup, "cloudCanChangeSounds");
    sounds->addWidget(playStartup, 0, 0);
    sounds->addWidget(playCorrect, 0, 1);
    sounds->addWidget(playClosing, 1, 0);
    sounds->addWidget(playIncorrect, 1, 1);
    sounds->addWidget(playSeparator, 3, 0, 1, 2);
    sounds->addWidget(cloudCanChangeSounds, 4, 0, 1, 2);
    grid->addWidget(labelWaveOut, 0, 0);
    grid->addWidget(comboWaveOut, 0, 1);
    grid->addWidget(btnPlayWaveOut, 0, 2);
    grid->addWidget(label, 1, 0);
    grid->addWidget(volumeSlider, 1, 1, 1, 2);
    grid->addWidget(label_2, 2, 0);
    grid->addWidget(autoSwitch, 2, 1, 1, 2);
    grid->addWidget(waveSoundsGroup, 5, 0, 1, 3);
    // The group serves as a map from sound number to check box, not as a choice of one, hence not
    // exclusive. The ids are the numbers passed to soundEnabled and setSoundEnabled.
    playSounds = new QButtonGroup(this);
    playSounds->setExclusive(false);
    playSounds->addButton(playStartup, ssStartup);
    playSounds->addButton(playClosing, ssClosing);
    playSounds->addButton(playCorrect, ssCorrect);
    playSounds->addButton(playIncorrect, ssIncorrect);
    connect(playSounds, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TSettingsWaveOptions::playSounds_buttonClicked);
    // The volume can also change without this slider; the signal keeps the slider in step.
    connect(TAudioSystem::instance(), &TAudioSystem::waveOutVolumeChangedEvent, this,
            &TSettingsWaveOptions::waveOutVolumeChangedEvent);
    connect(comboWaveOut, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { on_comboWaveOut_currentIndexChanged(comboWaveOut->itemText(index)); });
    connect(btnPlayWaveOut, &QPushButton::clicked, this, &TSettingsWaveOptions::on_btnPlayWaveOut_clicked);
    connect(volumeSlider, &QSlider::valueChanged, this, &TSettingsWaveOptions::on_volumeSlider_valueChanged);
    connect(cloudCanChangeSounds, &QCheckBox::clicked, this, &TSettingsWaveOptions::on_cloudCanChangeSounds_clicked);
    connect(autoSwitch, &QCheckBox::clicked, this, &TSettingsWaveOptions::on_autoSwitch_clicked);
    retranslateUi();
}

void TSettingsWaveOptions::retranslateUi()
{
    setWindowTitle(tr("Form"));
    groupBoxOuter->setTitle(tr("Sound Device"));
    labelWaveOut->setText(tr("Device:"));
    btnPlayWaveOut->setText(tr("Test Speakers"));
    label->setText(tr("Volume:  "));
    label_2->setText(tr("Options:"));
    autoSwitch->setText(tr("Switch when new device connected"));
    autoSwitch->setToolTip(tr("Automatically switch when a new device is connected eg headphones"));
    waveSoundsGroup->setTitle(tr("Sound effects"));
    playStartup->setText(tr("Startup sound"));
    playCorrect->setText(tr("Correct answer sound"));
    playClosing->setText(tr("Closing sound"));
    playIncorrect->setText(tr("Incorrect answer sound"));
    cloudCanChangeSounds->setText(tr("Students are allowed to override these play sound settings"));
    btnPlayWaveOut->adjustSize();
}

QCheckBox *TSettingsWaveOptions::soundBox(int id) const
{
    // An id without a button gives a null pointer, so callers must check the result.
    return qobject_cast<QCheckBox *>(playSounds->button(id));
}

void TSettingsWaveOptions::setDevices(const QStringList &names)
{
    TUpdatingFlag guard(updating);
    comboWaveOut->clear();
    comboWaveOut->addItems(names);
}

// Moves the slider to the volume of the active device. The flag keeps that value from being sent
// back to the audio system as if the user had moved the slider.
void TSettingsWaveOptions::showVolume()
{
    TUpdatingFlag guard(updating);
    TAudioSystem *audio = TAudioSystem::instance();
    // The active device is handed over before the volume is asked for, so that both refer to the
    // device shown on the page.
    audio->settings().currentWaveOutput = programSettings()->activeWaveOutputDevice;
    volumeSlider->setValue(audio->waveOutputVolume());
}

// Picks the device to use now and stores it as the active one. The user's own choice,
// wave_output_device, is left alone, so a device that is away for a while is not forgotten.
// Returns -1 if the list is empty.
int TSettingsWaveOptions::selectDevice(const QString &name)
{
    int index = -1;
    {
        TUpdatingFlag guard(updating);
        // Tries the name, then the system's default device, then the first entry. With three
        // entries and an unknown name, a default index of 1 is taken as it is, while 5 does not
        // fit the list and becomes 0.
        index = indexIgnoringCase(comboWaveOut, name);
        if (index < 0)
            index = TWaveSystem::instance()->defaultOutputIndex();
        if (index < 0 || index >= comboWaveOut->count())
            index = 0;
        comboWaveOut->setCurrentIndex(index);
        // With an empty list the text is empty, so the active device is cleared as well.
        programSettings()->activeWaveOutputDevice = comboWaveOut->itemText(index);
    }
    showVolume();
    return comboWaveOut->count() > 0 ? index : -1;
}

// Renames the entry in place, so the selection stays as it is. The program settings are not
// touched, and a name missing from the list is ignored.
void TSettingsWaveOptions::replaceDeviceName(const QString &oldName, const QString &newName)
{
    const int index = indexIgnoringCase(comboWaveOut, oldName);
    if (index >= 0) {
        TUpdatingFlag guard(updating);
        comboWaveOut->setItemText(index, newName);
    }
}

void TSettingsWaveOptions::loadSoundFlags()
{
    TUpdatingFlag guard(updating);
    const TProgramSettings *s = programSettings();
    // Sound numbers without a check box on this page are skipped.
    for (int i = 0; i < SoundSwitchCount; ++i)
        if (QAbstractButton *b = playSounds->button(i))
            b->setChecked(s->soundEnabled(i));
    cloudCanChangeSounds->setChecked(s->CLOUD_CAN_CHANGE_SOUNDS);
    autoSwitch->setChecked(s->wave_auto_switch);
}

void TSettingsWaveOptions::setCloudControlsVisible(bool visible)
{
    playSeparator->setVisible(visible);
    cloudCanChangeSounds->setVisible(visible);
}

void TSettingsWaveOptions::setSoundEffectsVisible(bool visible) { waveSoundsGroup->setVisible(visible); }

void TSettingsWaveOptions::on_comboWaveOut_currentIndexChanged(const QString &text)
{
    if (updating)
        return;
    TProgramSettings *s = programSettings();
    // The user's choice is saved with the settings, so it is marked as modified, but only if it
    // differs.
    if (s->wave_output_device != text) {
        s->wave_output_device = text;
        s->modified = true;
    }
    // Set even if the stored choice is unchanged. With "Headset" chosen but "Speakers" active as a
    // fallback, picking "Headset" again changes only the active device.
    s->activeWaveOutputDevice = text;
    TAudioSystem::instance()->settings().wave_output_device = s->wave_output_device;
    // Passes the newly active device to the audio system and moves the slider to its volume.
    showVolume();
}

void TSettingsWaveOptions::on_btnPlayWaveOut_clicked()
{
    const QByteArray data = programSettings()->testRightSoundData();
    // Without test data the button does nothing.
    if (!data.isEmpty())
        TAudioSystem::instance()->playSoundData(data);
}

void TSettingsWaveOptions::on_volumeSlider_valueChanged(int value)
{
    if (updating)
        return;
    TAudioSystem::instance()->setWaveOutputVolume(value, true);
}

// The reverse path of the slider handler. The flag breaks the circle: without it, a volume
// reported by the audio system would be set there once more.
void TSettingsWaveOptions::waveOutVolumeChangedEvent(int value)
{
    TUpdatingFlag guard(updating);
    volumeSlider->setValue(value);
}

void TSettingsWaveOptions::playSounds_buttonClicked(int id)
{
    if (updating)
        return;
    if (QAbstractButton *b = playSounds->button(id))
        programSettings()->setSoundEnabled(id, b->isChecked());
}

void TSettingsWaveOptions::on_cloudCanChangeSounds_clicked()
{
    if (updating)
        return;
    TProgramSettings *s = programSettings();
    // The comparison leaves the modified flag alone when the stored value already matches the box.
    if (s->CLOUD_CAN_CHANGE_SOUNDS != cloudCanChangeSounds->isChecked()) {
        s->CLOUD_CAN_CHANGE_SOUNDS = cloudCanChangeSounds->isChecked();
        s->modified = true;
    }
}

void TSettingsWaveOptions::on_autoSwitch_clicked()
{
    if (updating)
        return;
    TProgramSettings *s = programSettings();
    if (s->wave_auto_switch != autoSwitch->isChecked()) {
        s->wave_auto_switch = autoSwitch->isChecked();
        s->modified = true;
    }
}

// ---- Tapping delay

TSettingsTappingDelay::TSettingsTappingDelay(QWidget *parent) : QWidget(parent)
{
    TUpdatingFlag guard(updating);
    setObjectName(QStringLiteral("formSettingsTappingDelay"));
    QGridLayout *grid = nullptr;
    groupBoxOuter = outerGroup(this, grid);
    label_2 = named<QLabel>(groupBoxOuter, "label_2");
    label_2->setWordWrap(true);
    label_2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_4 = named<QLabel>(groupBoxOuter, "label_4");
    label_4->setWordWrap(true);
    label_3 = named<QLabel>(groupBoxOuter, "label_3");
    indicator = named<QFrame>(groupBoxOuter, "indicator");
    indicator->setFrameShape(QFrame::Box);
    indicator->setFrameShadow(QFrame::Plain);
    indicator->setFixedHeight(23);
    indicator->setMinimumWidth(100);
    label = named<QLabel>(groupBoxOuter, "label");
    delay = named<QSlider>(groupBoxOuter, "delay");
    delay->setOrientation(Qt::Horizontal);
    // Milliseconds, as metronomeSlot passes the value straight to a timer. Larger values are
    // clamped to 300.
    delay->setRange(0, 300);
    label_5 = named<QLabel>(groupBoxOuter, "label_5");
    useMIDITapping = named<QCheckBox>(groupBoxOuter, "useMIDITapping");
    btnReset = named<QPushButton>(groupBoxOuter, "btnReset");
    btnReset->setProperty("style", QStringLiteral("btnBlankDark"));
    btnStartStop = named<QPushButton>(groupBoxOuter, "btnStartStop");
    btnStartStop->setProperty("style", QStringLiteral("btnBlankDark"));
    grid->addWidget(label_2, 0, 0, 1, 2);
    grid->addWidget(label_4, 1, 0, 1, 2);
    grid->addWidget(label_3, 3, 0);
    grid->addWidget(indicator, 3, 1);
    grid->addWidget(label, 4, 0);
    grid->addWidget(delay, 4, 1);
    grid->addWidget(label_5, 5, 0);
    grid->addWidget(useMIDITapping, 5, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnReset);
    buttons->addWidget(btnStartStop);
    grid->addLayout(buttons, 7, 0, 1, 2);
    connect(btnStartStop, &QPushButton::clicked, this, &TSettingsTappingDelay::on_btnStartStop_clicked);
    connect(btnReset, &QPushButton::clicked, this, &TSettingsTappingDelay::on_btnReset_clicked);
    connect(delay, &QSlider::valueChanged, this, &TSettingsTappingDelay::on_delay_valueChanged);
    connect(useMIDITapping, &QCheckBox::clicked, this, &TSettingsTappingDelay::on_useMIDITapping_clicked);
    // Connected by the slot's name as text, so metronomeSlot must remain a declared slot without
    // parameters. The compiler would not notice a renaming.
    TAudioSystem::instance()->midiPlay()->connectMidiCallback(this, SLOT(metronomeSlot()));
    retranslateUi();
    btnStartStop->setText(startText);
}

void TSettingsTappingDelay::retranslateUi()
{
    // Must be read before the captions change. isRunning compares the button with the old stop
    // text, so after a change of language it would report a running metronome as stopped.
    const bool running = isRunning();
    setWindowTitle(tr("Form"));
    groupBoxOuter->setTitle(tr("Tapping delay"));
    label_2->setText(tr("This setting controls the delay that is added when performing tapping exercises.  It makes "
                        "up for the time it takes for sounds to be heard."));
    label_4->setText(tr("Press Start, then adjust the delay until the indicator flashes in time with the tapping "
                        "sound. "));
    label_3->setText(tr("Indicator:"));
    label->setText(tr("Delay:"));
    label_5->setText(tr("Options:"));
    useMIDITapping->setText(tr("Use MIDI for tapping sounds"));
    btnReset->setText(tr("&Reset"));
    startText = tr("&Start");
    stopText = tr("&Stop");
    // Puts the caption for the same state back in the new language, which also keeps isRunning
    // right.
    btnStartStop->setText(running ? stopText : startText);
}

bool TSettingsTappingDelay::isRunning() const
{
    // The test for an empty text matters for the first call, from the constructor: caption and
    // stop text are both empty then and would compare as equal, so the page would seem to be
    // running.
    return !stopText.isEmpty() && btnStartStop->text() == stopText;
}

int TSettingsTappingDelay::currentLatency()
{
    const TMidiOutput *out = TAudioSystem::instance()->midiPlay()->output();
    // Without an output in the player the latency counts as 0, and the slider then stands for the
    // adjustment alone.
    return out ? out->latencyMsecs() : 0;
}

// Shows the stored delay and sets the page to its stopped state. The start caption does not stop a
// metronome that is sounding, so call stopIfRunning before loading again.
void TSettingsTappingDelay::loadSettings()
{
    TUpdatingFlag guard(updating);
    const TProgramSettings *s = programSettings();
    const QList<TMidiOutput *> &outputs = TMidiSystem::instance()->outputs();
    if (s->MIDI_OUTPUT && !outputs.isEmpty()) {
        // The first output supplies the latency if the stored device is not among the outputs.
        int latency = outputs.first()->latencyMsecs();
        for (const TMidiOutput *out : outputs)
            if (out->name() == s->midi_output_device)
                latency = out->latencyMsecs();
        delay->setEnabled(true);
        // The settings hold a correction to the device's latency, not the whole delay. A latency
        // of 40 with an adjustment of 25 shows 65; with an adjustment of -60 the sum is negative
        // and shows 0.
        delay->setValue(qMax(latency + s->midi_output_latency_adjust, 0));
    } else {
        delay->setEnabled(false);
    }
    useMIDITapping->setChecked(s->midi_output_for_tapping);
    btnStartStop->setText(startText);
}

void TSettingsTappingDelay::stopIfRunning()
{
    // The click handler toggles, so it may be called only while running; otherwise it would start
    // the metronome.
    if (isRunning())
        on_btnStartStop_clicked();
}

void TSettingsTappingDelay::on_btnStartStop_clicked()
{
    if (updating)
        return;
    TAudioSystem *audio = TAudioSystem::instance();
    if (!isRunning()) {
        btnStartStop->setText(stopText);
        // At one beat a second the longest delay of 300 ms and the flash of 100 ms end after 400
        // ms, well before the next beat.
        audio->midiPlay()->setTempoAndBeat(60);
        audio->midiPlay()->startMetronome(77, 77);
    } else {
        btnStartStop->setText(startText);
        audio->midiPlay()->stopMetronome();
        // The player is shared with the rest of the program, so the test tempo is taken back once
        // the metronome has stopped.
        audio->resetTempo();
    }
}

void TSettingsTappingDelay::on_btnReset_clicked()
{
    // Moving the slider runs on_delay_valueChanged, which stores the difference from the latency,
    // here 0. With a latency of 40 the slider goes to 40 and the adjustment becomes 40 - 40.
    delay->setValue(currentLatency());
}

void TSettingsTappingDelay::on_delay_valueChanged()
{
    if (updating)
        return;
    TProgramSettings *s = programSettings();
    // The reverse of loadSettings: a slider at 65 with a latency of 40 stores 25. A slider below
    // the latency stores a negative adjustment.
    const int adjust = delay->value() - currentLatency();
    if (s->midi_output_latency_adjust != adjust)
        s->midi_output_latency_adjust = adjust;
}

void TSettingsTappingDelay::on_useMIDITapping_clicked()
{
    if (updating)
        return;
    TProgramSettings *s = programSettings();
    if (s->midi_output_for_tapping != useMIDITapping->isChecked())
        s->midi_output_for_tapping = useMIDITapping->isChecked();
}

void TSettingsTappingDelay::metronomeSlot()
{
    // The delay is read anew at each callback, so moving the slider shows from the next beat on.
    // With this page as the timer's context, a pending flash is dropped if the page is destroyed.
    QTimer::singleShot(delay->value(), this, &TSettingsTappingDelay::flashOn);
}

void TSettingsTappingDelay::flashOn()
{
    indicator->setStyleSheet(lit);
    // The highlight lasts 100 ms, short enough to be seen as a flash to compare with the tapping
    // sound.
    QTimer::singleShot(100, this, &TSettingsTappingDelay::flashOff);
}

void TSettingsTappingDelay::flashOff()
{
    indicator->setStyleSheet(QString());
}
