/*
 * Runs the microphone set-up dialog: the user picks an input device, sets its gain against a level
 * meter, then sings single pitches or a short exercise that is notated and judged. Choices go into
 * the shared program settings, are copied from there to the sound layer, and the devices are then
 * reopened; levels, notes and device changes come back as signals. The flags recording, replaying
 * and singlePitchMode decide what a button or signal does, while updating silences the list slots
 * during filling. The constructor must build the controls before connecting signals and filling
 * lists, and closing runs a one-time save and shutdown.
 */
#include "settings/pages/micsetup.h"

#include "notation/editor/notation.h"
#include "platform/wavepulse.h"
#include "notation/symbols/part.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "sound/midi/midiplay.h"
#include "sound/soundstartup.h"
#include "sound/wave/signalcharts.h"
#include "sound/wave/wavedevices.h"
#include "users/user.h"
#include "widgets/combobox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Holds the help callback in a function-local static, created on first use and shared by all
// dialogs. It stays empty until setHelpFunction fills it, so callers test it before calling.
std::function<void(const QString &)> &helpFunction()
{
    static std::function<void(const QString &)> f;
    return f;
}

// Gives tr() the context "frmMicSetup". A bare tr() in the dialog's methods looks texts up under
// another context, so moving a string from one form to the other loses its existing translation.
struct TFrmMicSetupTexts
{
    Q_DECLARE_TR_FUNCTIONS(frmMicSetup)
};

// One practice choice: text is the caption in comboPractise, playString the notes to sing and
// title the name of the exercise part. A null playString marks the single-pitch row, which has no
// notes to compare with.
struct TExerciseRow
{
    const char *text;
    const char *playString;
    const char *title;
};

// The row number is also the item index in comboPractise, and buildExercise compares it with
// SinglePitch, so the order matters. A further row also needs the limits in buildExercise (3) and
// retranslateUi (4) raised. QT_TRANSLATE_NOOP merely marks the texts; tr() translates them where
// they are shown.
const TExerciseRow exercises[4] = {
    {QT_TRANSLATE_NOOP("frmMicSetup", "Single pitch"), nullptr, nullptr},
    {QT_TRANSLATE_NOOP("frmMicSetup", "Scale"), "L1CDEFGAB>C", QT_TRANSLATE_NOOP("frmMicSetup", "Scale")},
    {QT_TRANSLATE_NOOP("frmMicSetup", "Interval"), "L1CG", QT_TRANSLATE_NOOP("frmMicSetup", "Interval")},
    {QT_TRANSLATE_NOOP("frmMicSetup", "Chord"), "L1CEG", QT_TRANSLATE_NOOP("frmMicSetup", "Chord")},
};

// An item's device name: its data when the list shows another text.
QString itemDeviceName(const QComboBox *box, int i)
{
    // Microphone items carry the device name as data because their text may be translated. Output
    // items have no data, so there the text itself is the name.
    const QVariant name = box->itemData(i);
    return name.isValid() ? name.toString() : box->itemText(i);
}

// The index of the item whose device name is text, letter case ignored; -1 when none.
int indexIgnoringCase(const QComboBox *box, const QString &text)
{
    // The first match wins, so of two devices with equal names the earlier item is found.
    for (int i = 0; i < box->count(); ++i)
        if (itemDeviceName(box, i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The server's generic entry is named in the program's language; the name
// stored stays the device's own.
QString shownInputName(const QString &name)
{
    return name == QLatin1String(kPulseDefaultDeviceName) ? TFrmMicSetupTexts::tr("Default") : name;
}

// Obtains the length of an "L1" note by parsing a one-note play string, so sung notes are written
// in the same unit as the exercise notes. Falls back to 1 when parsing yields no note.
int wholeNoteDuration()
{
    TMidiPlayNoteList one;
    one.setFromPlayString(QStringLiteral("L1C"), true);
    return one.isEmpty() ? 1 : one.first().duration;
}

// Colours a legend square. The style sheet adds the border and sets the background again, since a
// style sheet takes precedence over the palette.
void paintSquare(QFrame *square, const QColor &colour)
{
    square->setAutoFillBackground(true);
    QPalette p = square->palette();
    p.setColor(QPalette::Window, colour);
    square->setPalette(p);
    square->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #808080;").arg(colour.name()));
}

} // namespace

// Replaces the callback for all dialogs, open ones included, because it is looked up at each
// click. An empty function makes the help button do nothing.
void TfrmMicSetup::setHelpFunction(std::function<void(const QString &page)> function)
{
    helpFunction() = std::move(function);
}

// Keeps updating set from before the controls exist until both device lists are filled. The slots
// are already connected by then, and without the flag the first item added to a list would rebuild
// the exercise or reopen the devices.
TfrmMicSetup::TfrmMicSetup(const TPitchRange &range, int voiceType, QWidget *parent)
    : TKorvunForm(parent)
{
    updating = true;
    // The range passed in holds until another voice is chosen in comboVoice; selecting voiceType
    // below does not recompute it, as updating is set.
    voiceRange = range;
    buildControls();
    // Only the heading shows the title.
    setWindowTitle(QStringLiteral(" "));
    btnHelp->setVisible(programSettings()->helpAvailable());
    // The output list and the voice choice are hidden but stay in use: fillOutputDevices still
    // fills the list and stores the output device from it.
    playDeviceList->hide();
    labelVoice->hide();
    comboVoice->hide();
    btnStart->setText(TFrmMicSetupTexts::tr("Start"));

    notation->tempo = 340;
    notation->timeSigDraw = false;
    notation->barRestsDraw = false;

    for (const TExerciseRow &row : exercises)
        comboPractise->addItem(TFrmMicSetupTexts::tr(row.text));
    comboPractise->setCurrentIndex(0);

    // Connected before the devices are opened below, so that signals sent during opening already
    // reach the dialog.
    makeConnections();

    auto *meterLayout = new QVBoxLayout(Loudness);
    meterLayout->setContentsMargins(0, 0, 0, 0);
    volumeChart = new TChartVolume(Loudness);
    volumeChart->setObjectName(QStringLiteral("volumeChart"));
    meterLayout->addWidget(volumeChart);
    volumeChart->setVertical();
    // The scale runs from -40 to 0 with the good zone between -30 and -9. A level of -20 therefore
    // lies between the two lines, -35 below them and -5 above.
    volumeChart->setChartMin(-40.0f);
    volumeChart->setChartMax(0.0f);
    volumeChart->setMinGoodVolume(-30.0f);
    volumeChart->setMaxGoodVolume(-9.0f);

    for (const auto &voice : voiceTypeList(true))
        comboVoice->addItem(voice.second, voice.first);
    comboVoice->setCurrentValueOrFirst(voiceType);

    currentGain = 0;
    labelInstructions->setText(
        tr("Sing at a moderate level and adjust the slider until the volume level is between the two lines."));
    // The legend takes its colours from the meter itself, so the two cannot differ. In colourFor,
    // 1 stands for loud, 0 for good and 2 for soft.
    paintSquare(legendLoudColour, volumeChart->colourFor(1));
    paintSquare(legendGoodColour, volumeChart->colourFor(0));
    paintSquare(legendSoftColour, volumeChart->colourFor(2));

    fillInputDevices();
    fillOutputDevices();
    // Must be cleared before buildExercise, which starts listening for single pitches only when
    // updating is false.
    updating = false;
    recording = false;
    replaying = false;
    // hasInputDevice was set by fillInputDevices above. The settings are copied first, so that
    // opening works with the device chosen there.
    if (hasInputDevice) {
        applyToSoundLayer();
        // a chosen device that is away is told here, not in boxes about the one used meanwhile
        TAudioSystem *audio = TAudioSystem::instance();
        audio->openAllDevices(audio->microphoneAway() ? nullptr : this);
        showHubGain();
    }
    singlePitchMode = true;
    buildExercise();
}

// Disconnects but does not save: saving is done by finish, which closeEvent and done call. After
// finish the list of connections is already empty and this does nothing.
TfrmMicSetup::~TfrmMicSetup()
{
    removeConnections();
}

// Creates the widgets, sets their texts and connects their slots. The heading and instructions
// span the top, device and volume stand on the left, the practice group fills the right, and the
// close button sits below.
void TfrmMicSetup::buildControls()
{
    setObjectName(QStringLiteral("frmMicSetup"));
    // The selectors match the object names given to the two buttons further down; renaming those
    // would lose the minimum width.
    setStyleSheet(QStringLiteral("#btnStart, #btnReplay {min-width: 120px }"));
    setPreferredSize(960, 600);
    resize(960, 600);
    auto named = [](QWidget *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    auto *grid = new QGridLayout(this);

    windowCaption = new QLabel(this);
    named(windowCaption, "windowCaption");
    windowCaption->setProperty("style", QStringLiteral("heading1"));
    btnHelp = new QToolButton(this);
    named(btnHelp, "btnHelp");
    btnHelp->setProperty("style", QStringLiteral("btnTool"));
    btnHelp->setIconSize(QSize(20, 20));
    const QIcon helpIcon = QIcon::fromTheme(QStringLiteral("help-contents"));
    // Themes without a help icon give a null icon, so the button shows a question mark instead.
    if (helpIcon.isNull())
        btnHelp->setText(QStringLiteral("?"));
    else
        btnHelp->setIcon(helpIcon);
    auto *heading = new QHBoxLayout;
    heading->addWidget(windowCaption);
    heading->addWidget(btnHelp);
    heading->addStretch();
    grid->addLayout(heading, 0, 0, 1, 2);

    labelInstructions = new QLabel(TFrmMicSetupTexts::tr("instructions placeholder"), this);
    named(labelInstructions, "labelInstructions");
    labelInstructions->setWordWrap(true);
    labelInstructions->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(labelInstructions, 1, 0, 1, 2);

    grpMicrophone = new QGroupBox(this);
    named(grpMicrophone, "grpMicrophone");
    auto *deviceLayout = new QVBoxLayout(grpMicrophone);
    micInputDeviceList = new TComboBox(grpMicrophone);
    named(micInputDeviceList, "micInputDeviceList");
    // Fills the list until fillInputDevices clears it and enters the real devices. These items
    // have no data, so retranslateUi takes their text as the name.
    micInputDeviceList->addItems(
        {TFrmMicSetupTexts::tr("Built In microphone"), TFrmMicSetupTexts::tr("USB Microphone")});
    deviceLayout->addWidget(micInputDeviceList);
    grid->addWidget(grpMicrophone, 2, 0);

    grpVolume = new QGroupBox(this);
    named(grpVolume, "grpVolume");
    auto *volumeLayout = new QHBoxLayout(grpVolume);
    gain = new QSlider(Qt::Vertical, grpVolume);
    named(gain, "gain");
    gain->setMinimumWidth(30);
    gain->setRange(0, 99);
    volumeLayout->addWidget(gain);
    Loudness = new QWidget(grpVolume);
    named(Loudness, "Loudness");
    Loudness->setFixedWidth(50);
    Loudness->setMinimumHeight(150);
    volumeLayout->addWidget(Loudness);
    legend = new QWidget(grpVolume);
    named(legend, "legend");
    auto *legendLayout = new QGridLayout(legend);
    auto square = [this](const char *name) {
        auto *f = new QFrame(legend);
        f->setObjectName(QLatin1String(name));
        f->setFixedSize(14, 14);
        return f;
    };
    legendLoudColour = square("legendLoudColour");
    legendGoodColour = square("legendGoodColour");
    legendSoftColour = square("legendSoftColour");
    legendLoud = new QLabel(legend);
    named(legendLoud, "legendLoud");
    legendGood = new QLabel(legend);
    named(legendGood, "legendGood");
    legendSoft = new QLabel(legend);
    named(legendSoft, "legendSoft");
    legendLayout->addWidget(legendLoudColour, 0, 0);
    legendLayout->addWidget(legendLoud, 0, 1);
    legendLayout->addWidget(legendGoodColour, 1, 0);
    legendLayout->addWidget(legendGood, 1, 1);
    legendLayout->addWidget(legendSoftColour, 2, 0);
    legendLayout->addWidget(legendSoft, 2, 1);
    legendLayout->setRowStretch(3, 1);
    volumeLayout->addWidget(legend);
    grid->addWidget(grpVolume, 3, 0);

    grpPractise = new QGroupBox(this);
    named(grpPractise, "grpPractise");
    auto *practiseLayout = new QGridLayout(grpPractise);
    comboPractise = new QComboBox(grpPractise);
    named(comboPractise, "comboPractise");
    comboPractise->setMinimumWidth(100);
    btnStart = new QPushButton(grpPractise);
    named(btnStart, "btnStart");
    btnStart->setProperty("style", QStringLiteral("btnBlankDark"));
    btnReplay = new QPushButton(grpPractise);
    named(btnReplay, "btnReplay");
    btnReplay->setProperty("style", QStringLiteral("btnBlankDark"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(comboPractise);
    buttons->addWidget(btnStart);
    buttons->addWidget(btnReplay);
    buttons->addStretch();
    practiseLayout->addLayout(buttons, 0, 0, 1, 2);
    notation = new TNotation(grpPractise);
    named(notation, "notation");
    notation->setMinimumSize(450, 300);
    notation->setFrameShape(QFrame::NoFrame);
    practiseLayout->addWidget(notation, 1, 0, 1, 2);
    playDeviceList = new TComboBox(grpPractise);
    named(playDeviceList, "playDeviceList");
    playDeviceList->addItems({TFrmMicSetupTexts::tr("Speakers"), TFrmMicSetupTexts::tr("USB Headphones")});
    practiseLayout->addWidget(playDeviceList, 2, 0, 1, 2);
    labelVoice = new QLabel(grpPractise);
    named(labelVoice, "labelVoice");
    comboVoice = new TComboBox(grpPractise);
    named(comboVoice, "comboVoice");
    practiseLayout->addWidget(labelVoice, 3, 0);
    practiseLayout->addWidget(comboVoice, 3, 1);
    labelResult = new QLabel(grpPractise);
    named(labelResult, "labelResult");
    labelResult->setWordWrap(true);
    practiseLayout->addWidget(labelResult, 4, 0, 1, 2);
    // Spans rows 2 and 3, beside both the device and the volume group.
    grid->addWidget(grpPractise, 2, 1, 2, 1);
    grid->setColumnStretch(1, 1);

    // closing keeps the settings, as the window's own close button does
    btnClose = new QPushButton(this);
    named(btnClose, "btnClose");
    // Keeps a press of Enter elsewhere in the dialog from triggering Close as an automatic default
    // button.
    btnClose->setAutoDefault(false);
    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(btnClose);
    grid->addLayout(closeRow, 4, 0, 1, 2);

    // Runs while comboPractise is still empty, so the constructor translates the exercise captions
    // itself when it adds them.
    retranslateUi();

    // From here on changes in the lists reach their slots, so code that fills a list must set
    // updating first.
    connect(btnHelp, &QToolButton::clicked, this, &TfrmMicSetup::on_btnHelp_clicked);
    connect(btnStart, &QPushButton::clicked, this, &TfrmMicSetup::on_btnStart_clicked);
    connect(btnReplay, &QPushButton::clicked, this, &TfrmMicSetup::on_btnReplay_clicked);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(gain, &QSlider::valueChanged, this, &TfrmMicSetup::on_gain_valueChanged);
    connect(comboPractise, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TfrmMicSetup::on_comboPractise_currentIndexChanged);
    connect(comboVoice, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TfrmMicSetup::on_comboVoice_currentIndexChanged);
    connect(micInputDeviceList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TfrmMicSetup::on_micInputDeviceList_currentIndexChanged);
    connect(playDeviceList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TfrmMicSetup::on_playDeviceList_currentIndexChanged);
}

// Sets the texts again, both at construction and after a change of language. Texts that depend on
// the dialog's state are handled with care below, so that a change of language does not wipe them
// out.
void TfrmMicSetup::retranslateUi()
{
    windowCaption->setText(TFrmMicSetupTexts::tr("Microphone Setup"));
    btnHelp->setToolTip(TFrmMicSetupTexts::tr("Help"));
    grpMicrophone->setTitle(TFrmMicSetupTexts::tr("Device"));
    grpVolume->setTitle(TFrmMicSetupTexts::tr("Volume"));
    legendLoud->setText(TFrmMicSetupTexts::tr("Loud"));
    legendGood->setText(TFrmMicSetupTexts::tr("Good"));
    legendSoft->setText(TFrmMicSetupTexts::tr("Soft"));
    grpPractise->setTitle(TFrmMicSetupTexts::tr("Practise Exercise"));
    btnReplay->setText(TFrmMicSetupTexts::tr("Replay Singing"));
    labelVoice->setText(TFrmMicSetupTexts::tr("Example for voice:"));
    btnClose->setText(TFrmMicSetupTexts::tr("Close"));
    for (int i = 0; i < comboPractise->count() && i < 4; ++i)
        comboPractise->setItemText(i, TFrmMicSetupTexts::tr(exercises[i].text));
    // The caption varies between Start, Record and Restart, so it is set here only while still
    // empty.
    if (btnStart->text().isEmpty())
        btnStart->setText(TFrmMicSetupTexts::tr("Start"));
    // The text can be rebuilt because the device name is kept as item data; only the generic entry
    // gets a translated text.
    for (int i = 0; i < micInputDeviceList->count(); ++i)
        micInputDeviceList->setItemText(i, shownInputName(itemDeviceName(micInputDeviceList, i)));
    // Rewrites the notice in the new language, but only while it is still on show; a judgement or
    // an error message in the label stays.
    if (!awayShown.isEmpty() && labelResult->text() == awayShown)
        showDeviceAway();
}

// Connects to application-wide objects that outlive the dialog. The handles are kept so that
// finish can cut the connections before it stops the devices, while the dialog still exists.
void TfrmMicSetup::makeConnections()
{
    TAudioSystem *audio = TAudioSystem::instance();
    TMidiHub *hub = audio->midiHub();
    connections << connect(hub, &TMidiHub::noteOn, this, [this](TNoteName name, int octave, uint) { noteOn(name, octave); });
    connections << connect(hub, &TMidiHub::waveSoundDetected, this, &TfrmMicSetup::soundDetected);
    connections << connect(hub, &TMidiHub::wavePitchDetected, this, &TfrmMicSetup::pitchDetected);
    connections << connect(hub, &TMidiHub::waveInputRecordingHasStopped, this,
                           &TfrmMicSetup::waveInputRecordingHasStopped);
    connections << connect(hub, &TMidiHub::waveInputVolumeLevelChanged, this, &TfrmMicSetup::volumeLevelChanged);
    connections << connect(hub, &TMidiHub::waveInputFailed, this, &TfrmMicSetup::showInputFailed);
    connections << connect(audio, &TAudioSystem::wavePlayStopped, this, &TfrmMicSetup::replayFinished);
    TWaveSystem *ws = TWaveSystem::instance();
    connections << connect(ws, &TWaveSystem::waveInDeviceChanged, this, &TfrmMicSetup::waveInDeviceChanged);
    connections << connect(ws, &TWaveSystem::waveOutDeviceChanged, this, &TfrmMicSetup::waveOutDeviceChanged);
    connections << connect(ws, &TWaveSystem::audioHardwareNameChanged, this,
                           &TfrmMicSetup::audioHardwareNameChanged);
}

// Clearing the list makes a second call harmless; finish and the destructor both come here.
void TfrmMicSetup::removeConnections()
{
    for (const QMetaObject::Connection &c : qAsConst(connections))
        disconnect(c);
    connections.clear();
}

// Changes to the program settings made here reach the sound layer through this call, so it has to
// come before the devices are opened.
void TfrmMicSetup::applyToSoundLayer()
{
    // The device list stays: only the settings are copied.
    applySoundSettings(*programSettings(), false);
}

int TfrmMicSetup::gainShown() const
{
    return gain->value();
}

void TfrmMicSetup::showHubGain()
{
    // Rounded: a gain of 51 set on the device may read back as 50.99.
    currentGain = qRound(TAudioSystem::instance()->midiHub()->waveInputVolume());
    // Without the blocker, on_gain_valueChanged could treat a value read from the device as the
    // user's choice and store it for that device.
    const QSignalBlocker block(gain);
    gain->setValue(currentGain);
}

// Rebuilds the microphone list and settles which device is chosen. With the generic entry first
// and "USB Mic" second, a stored "usb mic" gives index 1 and is kept in the list's spelling. An
// empty stored name or the first item gives way to the default input. A stored name not in the
// list stays stored, and the list shows the device used meanwhile.
void TfrmMicSetup::fillInputDevices()
{
    const bool wasUpdating = updating;
    updating = true;
    TWaveSystem *ws = TWaveSystem::instance();
    const QStringList names = ws->inputDeviceNames();
    micInputDeviceList->clear();
    for (const QString &name : names)
        micInputDeviceList->addItem(shownInputName(name), name);
    hasInputDevice = !names.isEmpty();
    TProgramSettings *settings = programSettings();
    if (hasInputDevice) {
        int index = indexIgnoringCase(micInputDeviceList, settings->mic_input_device);
        // The chosen device stays chosen while it is away; the list shows the
        // one the microphone uses meanwhile.
        const bool away = index < 0 && !settings->mic_input_device.isEmpty();
        if (away) {
            // The sound layer must know the current choice before it is asked which device it uses
            // in its place.
            applyToSoundLayer();
            index = TAudioSystem::instance()->microphoneIndex();
        } else if (index <= 0) {
            // None chosen yet, or the system's generic entry (the first item): the preferred device wins.
            index = qBound(0, ws->defaultInputIndex(), names.size() - 1);
        }
        micInputDeviceList->setCurrentIndex(index);
        if (!away)
            settings->mic_input_device = itemDeviceName(micInputDeviceList, micInputDeviceList->currentIndex());
    }
    // a chosen device that is away is no machine without a microphone
    settings->mic_input = hasInputDevice || !settings->mic_input_device.isEmpty();
    // Comes after filling, because it searches the list for the chosen name.
    showDeviceAway();
    applyToSoundLayer();
    // Restores the former value instead of clearing it, so a caller that set updating itself stays
    // protected.
    updating = wasUpdating;
}

// Names the device the gain belongs to, used as the key in the microphone gains. While the chosen
// device is away this may be the one standing in for it; without an input object the stored choice
// is used.
QString TfrmMicSetup::deviceInUse() const
{
    TWaveInput *input = TAudioSystem::instance()->midiHub()->waveInput();
    return input ? input->name() : programSettings()->mic_input_device;
}

// Shows the notice while the chosen name is missing from the list and removes it once the name is
// back. awayShown remembers the exact text, so another message in the label is not cleared by
// mistake.
void TfrmMicSetup::showDeviceAway()
{
    const QString chosen = programSettings()->mic_input_device;
    if (!chosen.isEmpty() && indexIgnoringCase(micInputDeviceList, chosen) < 0) {
        awayShown = tr("The recording device \"%1\" is no longer available.").arg(chosen);
        labelResult->setText(awayShown);
    } else if (!awayShown.isEmpty() && labelResult->text() == awayShown) {
        labelResult->clear();
    }
}

// Start is disabled only while single pitches are being listened to. In an exercise it stays
// enabled during recording, where it serves as Restart.
void TfrmMicSetup::updateControls()
{
    // single pitches are listened to without asking; Start is there when they are not
    btnStart->setEnabled(!singlePitchMode || !recording);
    // no gain is set for a device that is away while nothing else opens
    TAudioSystem *audio = TAudioSystem::instance();
    // Needs an input device and, while the chosen one is away, another that can be used.
    gain->setEnabled(hasInputDevice && !(audio->microphoneAway() && !audio->microphoneUsable()));
}

// Sets both levels to the bottom of the scale, -40 here, so the meter does not freeze at the last
// sound heard.
void TfrmMicSetup::dropMeter()
{
    volumeChart->setVolume(volumeChart->chartMin());
    volumeChart->setSmoothVolume(volumeChart->chartMin());
    volumeChart->update();
}

// Rebuilds the output list. Unlike a microphone, a stored output that is missing is not kept:
// index -1, like the first item 0, gives way to the default output, which is then stored. With
// three devices a default index of -1 is bounded to 0 and one of 5 to 2.
void TfrmMicSetup::fillOutputDevices()
{
    const bool wasUpdating = updating;
    updating = true;
    TWaveSystem *ws = TWaveSystem::instance();
    const QStringList names = ws->outputDeviceNames();
    playDeviceList->clear();
    playDeviceList->addItems(names);
    if (!names.isEmpty()) {
        TProgramSettings *settings = programSettings();
        int index = indexIgnoringCase(playDeviceList, settings->activeWaveOutputDevice);
        if (index <= 0)
            index = qBound(0, ws->defaultOutputIndex(), names.size() - 1);
        playDeviceList->setCurrentIndex(index);
        settings->activeWaveOutputDevice = playDeviceList->currentText();
    }
    updating = wasUpdating;
}

// Brings a changed device into use: copy the settings, open the devices, then read the gain back,
// since another device can have another gain. Does nothing while lists are being filled or when
// there is no input.
void TfrmMicSetup::reopenDevices()
{
    if (updating || !hasInputDevice)
        return;
    applyToSoundLayer();
    TAudioSystem::instance()->openAllDevices(this);
    showHubGain();
}

// Starts the chosen exercise afresh: drops the sung notes, lays out two empty parts and sets
// listening to suit the mode. Single pitches use the parts as treble and bass staff; the other
// exercises show the notes to sing in the first and the sung notes in the second.
void TfrmMicSetup::buildExercise()
{
    // An empty list reports index -1, which is bounded to 0, the single-pitch row.
    const int index = qBound(0, comboPractise->currentIndex(), 3);
    singlePitchMode = index == SinglePitch;
    btnStart->setEnabled(true);
    const TExerciseRow &row = exercises[index];
    sungNotes.clear();
    exerciseNotes.clear();
    labelResult->clear();
    // The label was just cleared, so the notice about a missing device has to be put back.
    showDeviceAway();
    if (row.playString) {
        exerciseNotes.setFromPlayString(QLatin1String(row.playString), true);
        // Shifts the exercise into the chosen voice's range; judgeExercise later compares with
        // these shifted notes.
        exerciseNotes.moveIntoRangeOf(voiceRange.low, voiceRange.high);
    }

    notation->clear();
    notation->defaultClefType = exerciseNotes.isEmpty() ? 0 : exerciseNotes.bestClef(true, true, false, false);
    // Other methods reach the parts by number, part(0) and part(1), so the order of insertion
    // matters.
    TNotationPart *first = notation->insertPart(-1);
    first->insertMeasure(0);
    TNotationPart *second = notation->insertPart(-1);
    second->insertMeasure(0);

    btnReplay->setEnabled(!singlePitchMode);
    comboVoice->setEnabled(!singlePitchMode);
    if (singlePitchMode) {
        notation->justified = njSingleMiddle;
        first->setClef(NotationClef::Treble);
        second->setClef(NotationClef::Bass);
        notation->setMouseMode(nmmNothing, true);
        notation->playUnits = 0;
    } else {
        notation->justified = njSingle;
        first->partName = TFrmMicSetupTexts::tr(row.title);
        first->setPlayNotes(exerciseNotes, nullptr, 0, 0, true);
        second->partName = tr("Your\nNotes");
        notation->setMouseMode(nmmSelectToPlay, true);
        notation->playUnits = npmPart;
    }
    notation->syncBarsAndMeasures();
    layoutScore();
    // The caption for an exercise that is not being recorded; startListening and stopListening
    // replace it when they act.
    btnStart->setText(TFrmMicSetupTexts::tr("Record"));
    // Single pitches are listened to at once, while an exercise waits for a click. A recording
    // running for the previous choice is stopped when an exercise is selected.
    if (!updating) {
        if (singlePitchMode)
            startListening();
        else
            stopListening();
    }
    updateControls();
}

// Opens the microphone and starts the input, unless it is already running. A replay is stopped
// first, so that it does not go on while the user sings.
void TfrmMicSetup::startListening()
{
    if (recording)
        return;
    if (replaying)
        stopReplay();
    TAudioSystem *audio = TAudioSystem::instance();
    // while the chosen device is away only a device that opens is listened to
    const bool quiet = audio->microphoneAway() && !audio->microphoneUsable();
    if (hasInputDevice && !quiet && audio->startMicrophone(this, true))
        audio->startWaveInput(!singlePitchMode);
    btnStart->setText(singlePitchMode ? TFrmMicSetupTexts::tr("Start") : TFrmMicSetupTexts::tr("Restart"));
    // Taken from the hub rather than assumed: if the microphone did not start, recording stays
    // false and Start remains available.
    recording = audio->midiHub()->isWaveInputRecording();
    updateControls();
}

// Clearing recording also makes soundDetected ignore level blocks that arrive late, so the meter
// dropped here stays down.
void TfrmMicSetup::stopListening()
{
    if (!recording)
        return;
    TAudioSystem::instance()->stopMicrophone(false);
    btnStart->setText(TFrmMicSetupTexts::tr("Start"));
    recording = false;
    dropMeter();
    updateControls();
}

// Listening ends before the recording is played, and so does any playing of notes.
void TfrmMicSetup::startReplay()
{
    if (replaying)
        return;
    if (recording)
        stopListening();
    TAudioSystem *audio = TAudioSystem::instance();
    audio->midiPlay()->stop();
    audio->playRecording(this);
    btnReplay->setText(TFrmMicSetupTexts::tr("Stop"));
    replaying = true;
}

void TfrmMicSetup::stopReplay()
{
    if (!replaying)
        return;
    TAudioSystem::instance()->stopWavePlay();
    replaying = false;
    btnReplay->setText(TFrmMicSetupTexts::tr("Replay Singing"));
}

// Passes the help page's path to the installed callback; how the page is opened is up to the
// program.
void TfrmMicSetup::on_btnHelp_clicked()
{
    if (helpFunction())
        helpFunction()(QStringLiteral("/general/microphone_setup.html"));
}

// Empties the sung notes and their part, so noteOn counts from zero again. If recording is already
// on, startListening returns at once.
void TfrmMicSetup::on_btnStart_clicked()
{
    sungNotes.clear();
    labelResult->clear();
    if (TNotationPart *second = notation->part(1))
        second->setPlayNotes(TMidiPlayNoteList(), nullptr, 0, 0, true);
    layoutScore();
    startListening();
}

void TfrmMicSetup::on_btnReplay_clicked()
{
    if (replaying) {
        TAudioSystem::instance()->stopWavePlay();
        replaying = false;
        btnReplay->setText(TFrmMicSetupTexts::tr("Replay Singing"));
    } else {
        startReplay();
    }
}

// Handles a gain set by the user. A value equal to currentGain is ignored, which stops a gain just
// reported by the device from being sent back to it.
void TfrmMicSetup::on_gain_valueChanged(int val)
{
    if (val == currentGain)
        return;
    currentGain = val;
    TAudioSystem::instance()->midiHub()->setInputVolume(val);
    // Stored under the device in use, so moving the slider while the chosen device is away does
    // not alter that device's gain.
    programSettings()->microphone[deviceInUse()] = val;
    applyToSoundLayer();
}

// Follows a gain changed outside the dialog. With 51 shown, a report of 50.99 rounds to 51 and is
// ignored, while 48.2 moves the slider to 48. The new value is not stored here; noteOn or finish
// does that.
void TfrmMicSetup::volumeLevelChanged(float vol)
{
    const int level = qRound(vol);
    if (level == currentGain)
        return;
    currentGain = level;
    const QSignalBlocker block(gain);
    gain->setValue(level);
}

void TfrmMicSetup::soundDetected(int, float soundDB, float smoothDB)
{
    // blocks still queued when listening stopped leave the meter down
    if (!recording)
        return;
    volumeChart->setVolume(soundDB);
    volumeChart->setSmoothVolume(smoothDB);
    volumeChart->update();
}

void TfrmMicSetup::pitchDetected(int, int, float, float) {}

// Takes each recognised note. Single pitches replace one another on the staves; exercise notes are
// collected until there are as many as in the exercise, and then the recording is stopped and
// judged.
void TfrmMicSetup::noteOn(TNoteName noteName, int octave)
{
    TAudioSystem *audio = TAudioSystem::instance();
    TWaveInput *input = audio->midiHub()->waveInput();
    if (input && input->isOpen()) {
        // Singing was recognised with this gain: it is the device's setting now.
        TProgramSettings *settings = programSettings();
        settings->microphone[input->name()] = currentGain;
        applyToSoundLayer();
    }
    if (singlePitchMode)
        sungNotes.clear();
    TMidiPlayNote note;
    note.setNameOctave(noteName, octave);
    // The sung length is not measured: each note is written as a whole note, and judgeExercise
    // compares pitches.
    note.duration = wholeNoteDuration();
    note.rest = false;
    note.dotted = 0;
    sungNotes << note;
    if (singlePitchMode) {
        showSingleNote(note);
        return;
    }
    showSungNotes();
    // Counts notes whether they are right or wrong, so an exercise of three notes ends with the
    // third one sung.
    if (sungNotes.size() >= exerciseNotes.size()) {
        stopListening();
        judgeExercise();
    }
}

// Picks one of three messages. Full praise needs all compared notes correct and none extra;
// otherwise an octave error gets its own text. In the last case notes in the wrong octave count as
// right: 5 correct and 1 octave error among 8 compared give "6 of 8".
void TfrmMicSetup::judgeExercise()
{
    TMidiPlayComparePitch compare;
    compare.reset();
    exerciseNotes.comparePitches(sungNotes, compare);
    QString text;
    if (compare.correct == compare.compared && compare.extra == 0)
        text = tr("Well done: every note was sung in tune.");
    else if (compare.isOctaveError())
        text = tr("Every note was right, but %1").arg(compare.octaveMessage());
    else
        text = tr("%1 of %2 notes were right. Listen to the recording with \"Replay Singing\" and try again.")
                   .arg(compare.correct + compare.octaveErrors)
                   .arg(compare.compared);
    labelResult->setText(text);
}

QString TfrmMicSetup::judgement() const
{
    return labelResult->text();
}

// The input stopped by itself (the facade has told the user why): listening
// can be started again from here, also in single-pitch mode.
void TfrmMicSetup::showInputFailed(const QString &message)
{
    labelResult->setText(message);
    // a device that went away may have been followed by one that records
    recording = TAudioSystem::instance()->midiHub()->isWaveInputRecording();
    // Reached only when no other device has taken over; otherwise the caption and the meter stay
    // as they are.
    if (!recording) {
        btnStart->setText(TFrmMicSetupTexts::tr("Start"));
        dropMeter();
    }
    updateControls();
}

// Puts the note on the staff that suits its height. The other staff gets an empty list, which
// removes the note shown there before.
void TfrmMicSetup::showSingleNote(const TMidiPlayNote &note)
{
    TNotationPart *treble = notation->part(0);
    TNotationPart *bass = notation->part(1);
    if (!treble || !bass)
        return;
    TMidiPlayNoteList one;
    one << note;
    // MIDI note 60 goes to the treble staff and 59 to the bass.
    const bool high = note.pitch().midiNote() >= 60;
    treble->setPlayNotes(high ? one : TMidiPlayNoteList(), nullptr, 0, 0, true);
    bass->setPlayNotes(high ? TMidiPlayNoteList() : one, nullptr, 0, 0, true);
    layoutScore();
}

void TfrmMicSetup::showSungNotes()
{
    if (TNotationPart *second = notation->part(1))
        second->setPlayNotes(sungNotes, nullptr, 0, 0, true);
    layoutScore();
}

// Lays the score out at full zoom, then shrinks an exercise in steps of 10 until it fits the view
// or reaches 50. If the width follows the zoom, 900 pixels in a room of 700 become 810, 720 and
// then 630, so it stops at 70. Single pitches keep 100.
void TfrmMicSetup::layoutScore()
{
    notation->setZoom(100);
    notation->relayout();
    const int room = notation->viewport()->width();
    // the content's width is in pixels at the present zoom already
    while (!singlePitchMode && notation->zoom > 50 && room > 0 && notation->contentWidth() > room) {
        notation->setZoom(notation->zoom - 10);
        // The width must be measured again at the new zoom before the loop compares it.
        notation->relayout();
    }
}

// Repeated here because the view may not have had its final width when the score was laid out in
// the constructor.
void TfrmMicSetup::showEvent(QShowEvent *event)
{
    TKorvunForm::showEvent(event);
    layoutScore();
}

void TfrmMicSetup::playOption_clicked()
{
    buildExercise();
}

void TfrmMicSetup::on_comboPractise_currentIndexChanged(int)
{
    if (updating)
        return;
    buildExercise();
}

void TfrmMicSetup::on_comboVoice_currentIndexChanged(int)
{
    if (updating)
        return;
    // The exercise is rebuilt because its notes depend on the range; this drops the notes sung so
    // far and ends a running recording.
    voiceRange.setVoiceRange(comboVoice->currentValue(3));
    buildExercise();
}

void TfrmMicSetup::on_micInputDeviceList_currentIndexChanged(int index)
{
    if (updating || micInputDeviceList->count() == 0 || index < 0)
        return;
    // Read before stopListening, which clears the flag. Only single pitches resume by themselves;
    // an exercise has to be started again by the user.
    const bool wasRecording = recording;
    stopListening();
    // Stores the device's own name, since the text of the generic entry changes with the language.
    programSettings()->mic_input_device = itemDeviceName(micInputDeviceList, micInputDeviceList->currentIndex());
    reopenDevices();
    if (wasRecording && singlePitchMode)
        startListening();
}

void TfrmMicSetup::on_playDeviceList_currentIndexChanged(int index)
{
    if (updating || playDeviceList->count() == 0 || index < 0)
        return;
    const bool wasRecording = recording;
    // Only the replay is stopped here. If reopening the devices also stops the input,
    // waveInputRecordingHasStopped clears recording and startListening below takes effect;
    // otherwise it returns at once.
    stopReplay();
    programSettings()->activeWaveOutputDevice = playDeviceList->currentText();
    reopenDevices();
    if (wasRecording && singlePitchMode)
        startListening();
}

// Resets the button when playback stops without a click, such as at the end of the recording.
void TfrmMicSetup::replayFinished()
{
    btnReplay->setText(TFrmMicSetupTexts::tr("Replay Singing"));
    replaying = false;
}

// Separates unwanted stops from the dialog's own: if recording is still set and the hub still
// wants the input started, the stop is marked for resuming, and waveInDeviceChanged acts on the
// mark.
void TfrmMicSetup::waveInputRecordingHasStopped()
{
    // A stop the dialog did not ask for (a device that vanished, the devices
    // being rebuilt): listening resumes once the devices are known again.
    if (recording && TAudioSystem::instance()->midiHub()->waveInputWantedStarted())
        resumeAfterDeviceChange = true;
    btnStart->setText(TFrmMicSetupTexts::tr("Start"));
    recording = false;
    dropMeter();
    updateControls();
}

// Handles a change of devices by its name argument. An empty name ends listening and remembers
// whether to resume; a filled one rebuilds the list, reopens the devices and starts listening
// again where due.
void TfrmMicSetup::waveInDeviceChanged(QString name, bool)
{
    TAudioSystem *audio = TAudioSystem::instance();
    if (name.isEmpty()) {
        // Keeps a mark set earlier, because waveInputRecordingHasStopped may already have cleared
        // recording by now.
        resumeAfterDeviceChange = resumeAfterDeviceChange || recording;
        // the dialog starts listening again itself, on the device it shows
        if (resumeAfterDeviceChange)
            audio->stopMicrophone(false);
        btnStart->setText(TFrmMicSetupTexts::tr("Start"));
        recording = false;
        dropMeter();
        updateControls();
        return;
    }
    // the sound layer follows the devices: a device that appeared may be the microphone now
    programSettings()->mic_input_device = audio->settings().mic_input_device;
    // The choice has to be copied from the sound layer first: fillInputDevices writes the program
    // settings back to it and would otherwise undo the change with the old name.
    fillInputDevices();
    if (updating || !hasInputDevice)
        return;
    // While the chosen device is away, listening goes on only on a device
    // that opens (never an output's monitor); it resumes when the device is back.
    if (audio->microphoneAway() && !audio->startPitchRecognition(nullptr)) {
        // Leaves resumeAfterDeviceChange as it is, so a later change that brings the device back
        // can still resume.
        updateControls();
        return;
    }
    reopenDevices();
    // single pitches are listened to after every change of devices
    if (resumeAfterDeviceChange || singlePitchMode)
        startListening();
    resumeAfterDeviceChange = false;
    updateControls();
}

// An empty name leaves the list alone; a filled one rebuilds it from the present devices.
void TfrmMicSetup::waveOutDeviceChanged(QString name, bool)
{
    if (!name.isEmpty())
        fillOutputDevices();
}

void TfrmMicSetup::audioHardwareNameChanged(bool isInput, QString oldName, QString newName)
{
    QComboBox *box = isInput ? static_cast<QComboBox *>(micInputDeviceList) : playDeviceList;
    const int index = indexIgnoringCase(box, oldName);
    if (index >= 0) {
        const bool wasUpdating = updating;
        updating = true;
        box->setItemText(index, newName);
        updating = wasUpdating;
    }
}

// Saves and shuts down once, however the dialog is closed; closed blocks a second run, as
// closeEvent and done can both occur in one closing. Settings are stored first, then the signals
// are cut, then the sound is stopped.
void TfrmMicSetup::finish()
{
    if (closed)
        return;
    closed = true;
    // what was set is kept before anything is asked of the devices
    TProgramSettings *settings = programSettings();
    settings->mic_input = hasInputDevice || !settings->mic_input_device.isEmpty();
    // the gain shown is the one chosen: the set-up is not asked for again
    const QString device = deviceInUse();
    // Adds the gain only for a device that has none stored, so an existing entry is not
    // overwritten.
    if (hasInputDevice && !device.isEmpty() && !settings->microphone.contains(device))
        settings->microphone[device] = currentGain;
    applyToSoundLayer();
    storeSoundSettings(*settings);
    // The result is kept and reported at the very end, so the error box does not hold up stopping
    // the devices.
    const bool saved = settings->saveToIni();
    if (settings->studentCanChangeSounds())
        settings->saveCloudSettings(true);
    // Must precede stopAll, or signals sent during the stop would still run the dialog's slots.
    removeConnections();
    TAudioSystem::instance()->stopAll();
    if (!saved)
        showError(tr("%1 can't save your changes.\n\nPlease ensure that you can write to the ini file, shown "
                     "below.  (This generally means having Administrator access on your local machine, but only "
                     "when making changes to settings.)")
                          .arg(settings->programName)
                      + QStringLiteral("\n\n") + settings->iniFileAbsolutePath(),
                  false);
}

void TfrmMicSetup::closeEvent(QCloseEvent *event)
{
    finish();
    TKorvunForm::closeEvent(event);
}

// Covers endings that go through a dialog result instead of a close event.
void TfrmMicSetup::done(int result)
{
    finish();
    TKorvunForm::done(result);
}

void TfrmMicSetup::keyPressEvent(QKeyEvent *event)
{
    // Plain Escape takes the same path as the close button, so the settings are saved. Escape with
    // a modifier, like other keys, goes to the base form.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    TKorvunForm::keyPressEvent(event);
}
