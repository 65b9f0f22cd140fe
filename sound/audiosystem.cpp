/*
 * Opens and closes the MIDI and wave devices by the settings, turns sound bytes into a media
 * source and plays it on the MIDI player or a wave output. Bytes go through loadSource and
 * createSource into m_source, and playSource then opens, rewinds and routes it; a second PCM sound
 * is decoded apart and plays beside the first. The methods that play bytes or content return an
 * error text, empty on success. The device slots and the activation filter at the end close and
 * restore devices through the hub. openAllDevices has to run before restoreDevices does anything.
 */
#include "sound/audiosystem.h"

#include "core/taskresult.h"
#include "core/userinterface.h"
#include "core/utilities.h"
#include "sound/midi/midihub.h"
#include "sound/midi/mididevices.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/smf.h"
#include "sound/soundcontent.h"
#include "sound/sources/mediasource.h"
#include "sound/wave/wavedevices.h"
#include "sound/wave/waverecorder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QTextCodec>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>
#include <QThread>

#include <memory>

namespace {
// The header as text in the encoding its byte-order mark names, else Latin-1.
QString headerText(const QByteArray &header)
{
    // In UTF-16 a zero byte stands beside each letter of an XML declaration, so a search in the
    // raw bytes would miss it; the byte-order mark picks a codec that removes them.
    QTextCodec *codec = QTextCodec::codecForUtfText(header, QTextCodec::codecForName("ISO-8859-1"));
    return codec ? codec->toUnicode(header) : QString::fromLatin1(header);
}

// Returns the pointer itself by reference, so instance() can fill it and releaseInstance() can
// clear it; after a release the next instance() call builds a new object.
TAudioSystem *&theInstance()
{
    static TAudioSystem *s = nullptr;
    return s;
}
} // namespace

TAudioSystem *TAudioSystem::instance()
{
    TAudioSystem *&s = theInstance();
    if (!s)
        s = new TAudioSystem;
    return s;
}

void TAudioSystem::releaseInstance()
{
    delete theInstance();
    theInstance() = nullptr;
}

TAudioSystem::TAudioSystem()
    : m_soundBuffer(&m_soundData), m_player(new TMidiPlay(this)), m_hub(new TMidiHub(this))
{
    m_player->setObjectName(QStringLiteral("midiplay"));
    m_hub->setObjectName(QStringLiteral("MidiHub"));
    m_sleep = [](int ms) { QThread::msleep(ulong(ms)); };
    // a microphone that stopped by itself is told about where it was started
    connect(m_hub, &TMidiHub::waveInputFailed, this, [this](const QString &message) {
        showUserWarning(m_microphoneParent, tr("Sound input"), message);
    });
    // the wave devices are listed when first needed, not at start-up
    TWaveSystem::setMadeHook([this](TWaveSystem *) { connectWaveSystem(); });
    if (TWaveSystem::existing())
        connectWaveSystem();
    resetTempo();
}

TAudioSystem::~TAudioSystem()
{
    // The hook captures this object, so it goes before anything else; the hub then lets go of the
    // player and the inputs while they still exist.
    TWaveSystem::setMadeHook(nullptr);
    m_hub->setMidiPlay(nullptr);
    m_hub->setMidiInput(nullptr);
    m_hub->setWaveInput(nullptr);
    // m_source is a child of this object, but it was built on m_soundBuffer, a member that is
    // destroyed before QObject deletes the children. Deleting it here keeps its device alive as
    // long as the source.
    delete m_source;
}

TMediaSource *TAudioSystem::currentSource() const { return m_source; }
TWaveOutput *TAudioSystem::currentWaveOutput() const { return m_waveOutput; }

void TAudioSystem::connectWaveSystem()
{
    TWaveSystem *ws = TWaveSystem::instance();
    if (connect(ws, &TWaveSystem::waveOutDeviceChanged, this, &TAudioSystem::waveOutDeviceChanged)
        && connect(ws, &TWaveSystem::waveInDeviceChanged, this, &TAudioSystem::waveInDeviceChanged))
        connect(ws, &TWaveSystem::audioHardwareNameChanged, this, &TAudioSystem::waveDeviceNameChanged);
}

void TAudioSystem::resetTempo()
{
    m_player->setTimeSignature(90, 8, QStringLiteral("S"));
}

// ---- opening and releasing devices ----

void TAudioSystem::openAllDevices(QWidget *parent)
{
    m_devicesInUse = true;
    m_hub->setActive(true);
    openMidiOutput(parent);
    openMidiInput(parent);
    startPitchRecognition(parent);
}

// Returns true only when the real device opened. After a failure a silent output of the same name
// takes its place, so the player still has an output although the method returns false.
bool TAudioSystem::openMidiOutput(QWidget *parent)
{
    const QStringList names = TMidiSystem::instance()->outputNames();
    // A name that is not in the list gives -1, which becomes 0, the first device; with an empty
    // list name stays empty.
    const int index = qMax(0, names.indexOf(m_settings.midi_output_device));
    const QString name = names.value(index);
    // the device that failed is not tried again this session; another one is,
    // at once: only trying another forgets the failure (a list found empty
    // meanwhile does not)
    if (m_settings.MIDI_OUTPUT && !names.isEmpty()) {
        if (m_midiOutputUnavailable && name == m_failedMidiOutput)
            return false;
        m_midiOutputUnavailable = false;
        m_failedMidiOutput.clear();
    }
    m_hub->setMidiOutputOpen(false);
    if (!m_settings.MIDI_OUTPUT || names.isEmpty()) {
        m_hub->setMidiPlay(nullptr);
        return false;
    }
    m_player->selectOutput(index);
    if (m_settings.midimastervolumes.contains(name))
        m_player->setMasterVolume(m_settings.midimastervolumes.value(name));
    // The device in use differs from the chosen one, as when "A" is set and only "B" is listed, so
    // the emphasis follows whether the replacement is a software synthesizer.
    if (m_settings.midi_output_device != name && m_settings.setReducedEmphasis) {
        TMidiOutput *out = TMidiSystem::instance()->output(index);
        m_settings.setReducedEmphasis(out && out->isSoftSynth());
    }
    m_hub->setMidiPlay(m_player);
    m_hub->setMidiOutputOpen(true);
    const QString error = m_hub->midiOutputOpenError();
    if (error.isEmpty()) {
        // The set-up file goes only to an output that opened.
        if (!m_settings.midi_gm_reset || m_gmSetupPlayed) {
            m_sleep(200);
        } else {
            m_gmSetupPlayed = true;
            playGmSetup();
        }
    } else {
        // one attempt and one box a session: the rest of it plays silently
        m_midiOutputUnavailable = true;
        m_failedMidiOutput = name;
        // A silent output is kept while the name stays the same. For a new name the player moves
        // to the new object before the old one is released, so it is not left pointing at a
        // deleted output.
        if (!m_silentOutput || m_silentOutput->name() != name) {
            TMidiOutput *previous = m_silentOutput;
            m_silentOutput = new TMidiOutputSilent(name, m_player);
            m_player->setOutput(m_silentOutput);
            if (previous)
                previous->deleteLater();
        }
        // Needed also when the silent output is reused, since selectOutput above has just chosen
        // the real device again.
        m_player->setOutput(m_silentOutput);
        m_hub->setMidiOutputOpen(true);
        if (parent)
            showUserWarning(parent, tr("MIDI output"),
                            tr("An error occurred opening the MIDI output device.  MIDI will be unavailable this "
                               "session.  This may be due to a configuration error, which you can correct in the "
                               "Administration menu (or notify your administrator), or another application may be "
                               "using the device.\n\nThe error message is:\n\n") + error);
    }
    return error.isEmpty();
}

bool TAudioSystem::openMidiInput(QWidget *parent)
{
    m_hub->setMidiInputOpen(false);
    m_hub->setMidiThrough(m_settings.MIDI_THROUGH);
    TMidiSystem *ms = TMidiSystem::instance();
    const QStringList names = ms->inputNames();
    // With input switched off or no device listed, the setting itself is turned off and
    // onMidiInputOff is called if set, so later calls take this path until the setting is turned
    // on again.
    if (!m_settings.MIDI_INPUT || names.isEmpty()) {
        m_settings.MIDI_INPUT = false;
        if (m_settings.onMidiInputOff)
            m_settings.onMidiInputOff();
        m_hub->setMidiInput(nullptr);
        return false;
    }
    const int index = qMax(0, names.indexOf(m_settings.midi_input_device));
    m_hub->setMidiInput(ms->input(index));
    m_hub->setMidiInputOpen(true);
    const QString error = m_hub->midiInputOpenError();
    if (!error.isEmpty())
        showUserWarning(parent, tr("MIDI input"),
                        tr("An error occurred opening the MIDI input device.  MIDI input will be unavailable this session.  "
                           "This may be due to a configuration error, which you can correct in the Administration menu "
                           "(or notify your administrator), or another application may be using the device.\n\n"
                           "The error message is:\n\n") + error);
    return error.isEmpty();
}

// A trial run: the microphone is opened to see whether it works, its error is read, and it is
// closed again. A caller that wants it open has to open it afterwards, as waveInDeviceChanged
// does.
bool TAudioSystem::startPitchRecognition(QWidget *parent)
{
    m_hub->setWaveInputOpen(false);
    TWaveSystem *ws = TWaveSystem::instance();
    const QStringList names = ws->inputDeviceNames();
    if (!m_settings.mic_input) {
        m_hub->setWaveInput(nullptr);
        return false;
    }
    if (names.isEmpty()) {
        m_hub->setWaveInput(nullptr);
        if (!m_noMicrophoneShown && parent) {
            m_noMicrophoneShown = true;
            showUserWarning(parent, tr("Sound input"),
                            tr("You don't appear to have any sound recording devices (for microphone input) installed "
                               "on your system.  Some topics will be unavailable this session."));
        }
        return false;
    }
    TWaveInput *input = ws->inputs().at(microphoneIndex());
    m_hub->setWaveInput(input);
    if (m_settings.microphone.contains(input->name()))
        m_hub->setInputVolume(m_settings.microphone.value(input->name()));
    m_hub->setWaveInputOpen(true);
    const QString error = m_hub->waveInputOpenError();
    if (!error.isEmpty() && parent)
        showUserWarning(parent, tr("Sound input"),
                        tr("An error occurred starting the Pitch Recognition software.  Some topics will be unavailable "
                           "this session.  Please ensure that the microphone device is installed and not in use by "
                           "another application.\n\nThe error message is:\n\n") + error);
    m_hub->setWaveInputOpen(false);
    m_microphoneUsable = error.isEmpty();
    return error.isEmpty();
}

int TAudioSystem::microphoneIndex() const
{
    TWaveSystem *ws = TWaveSystem::instance();
    const QStringList names = ws->inputDeviceNames();
    if (names.isEmpty())
        return -1;
    // while the chosen device is away, the set-up's one, else the system's preferred one
    int index = names.indexOf(m_settings.mic_input_device);
    if (index < 0 && !m_settings.setup_mic_input_device.isEmpty())
        index = names.indexOf(m_settings.setup_mic_input_device);
    // qBound brings a preferred index outside the list back into it: with three names -1 becomes 0
    // and 5 becomes 2.
    if (index < 0)
        index = qBound(0, ws->defaultInputIndex(), names.size() - 1);
    return index;
}

bool TAudioSystem::microphoneAway() const
{
    return !m_settings.mic_input_device.isEmpty()
           && !TWaveSystem::instance()->inputDeviceNames().contains(m_settings.mic_input_device);
}

// m_devicesInUse stays set, so a later restoreDevices can take the devices back. The channels are
// silenced while the hub is still active.
void TAudioSystem::closeAllDevices()
{
    m_player->silenceAllChannels();
    m_hub->setMidiInputOpen(false);
    m_hub->setActive(false);
}

void TAudioSystem::restoreDevices(QWidget *parent)
{
    if (!m_devicesInUse)
        return;
    m_hub->setActive(true);
    if (m_hub->midiOutputWantedOpen() && !m_hub->midiOutputOpenError().isEmpty())
        warnOnce(parent, tr("MIDI output"),
                        tr("MIDI output could not be restored.  You must exit the application which is using the MIDI "
                           "ouput device if you wish to hear MIDI sound.\n\nThe error message is:\n\n")
                            + m_hub->midiOutputOpenError());
    // the devices settle before the microphone is judged
    m_sleep(200);
    if (m_hub->waveInputWantedOpen() && !m_hub->waveInputOpenError().isEmpty())
        warnOnce(parent, tr("Sound input"),
                        tr("An error occurred restarting the Pitch Recognition software.  Some topics will be "
                           "unavailable this session.  Please ensure that the microphone device is installed and not "
                           "in use by another application.\n\nThe error message is ")
                            + m_hub->waveInputOpenError());
    if (m_hub->midiInputWantedOpen() && !m_hub->midiInputOpenError().isEmpty())
        warnOnce(parent, tr("MIDI input"),
                        tr("MIDI input could not be restored.  You must exit the application which is using the MIDI "
                           "input device if you wish to use MIDI input.\n\nThe error message is ")
                            + m_hub->midiInputOpenError());
    m_player->resume();
}

// A device that could not be taken back is told about once a session.
void TAudioSystem::warnOnce(QWidget *parent, const QString &title, const QString &text)
{
    // The title is the key, not the text: a second failure of the same kind of device is not shown
    // even when its error message differs.
    if (m_restoreWarningsShown.contains(title))
        return;
    m_restoreWarningsShown << title;
    showUserWarning(parent, title, text);
}

// ---- stopping ----

void TAudioSystem::stopAll()
{
    m_hub->stopInputs();
    m_hub->setClapMode(false);
    m_player->stop();
    stopWavePlay();
}

// Ends the play and gives up the output as well, so the next sound goes through openWaveOutput and
// can land on another device. With no output held nothing is emitted.
void TAudioSystem::stopWavePlay()
{
    if (!m_waveOutput)
        return;
    TWaveOutput *out = m_waveOutput;
    out->stop();
    emit wavePlayStopped(true);
    disconnect(out, &TWaveOutput::playProgress, this, &TAudioSystem::wavePlayProgressSlot);
    disconnect(out, &TWaveOutput::volumeLevelChanged, this, &TAudioSystem::waveOutVolumeChangedSlot);
    m_waveOutput = nullptr;
}

bool TAudioSystem::isWavePlaying() const
{
    return m_waveOutput && m_waveOutput->isPlaying();
}

// On true m_waveOutput is set and its signals are connected once; on false the reason is in
// result. Calling it again for the same output changes nothing.
bool TAudioSystem::openWaveOutput(TTaskResult &result)
{
    if (m_waveOutput && m_waveOutput->name() == m_settings.currentWaveOutput)
        return true;
    TWaveSystem *ws = TWaveSystem::instance();
    const QStringList names = ws ? ws->outputDeviceNames() : QStringList();
    // With outputs A and B, a setting of C and a default index of 1, index goes from -1 to 1 and B
    // is taken; the next call finds B already in use and does not stop it.
    int index = names.indexOf(m_settings.currentWaveOutput);
    if (index < 0)
        index = qMax(0, ws ? ws->defaultOutputIndex() : 0);
    // a name the list does not hold keeps the default output it fell back on
    if (m_waveOutput && ws && m_waveOutput == ws->outputs().value(index))
        return true;
    if (m_waveOutput)
        stopWavePlay();
    if (!ws)
        return result.set(tr("Unable to initialise wave system."), TTaskResult::etGeneralError);
    if (names.isEmpty())
        return result.set(tr("Error: No output devices."), TTaskResult::etGeneralError);
    TWaveOutput *out = ws->outputs().value(index);
    if (!out)
        return result.set(tr("Internal error: Wave output device is NULL."), TTaskResult::etGeneralError);
    m_waveOutput = out;
    connect(out, &TWaveOutput::playProgress, this, &TAudioSystem::wavePlayProgressSlot);
    connect(out, &TWaveOutput::volumeLevelChanged, this, &TAudioSystem::waveOutVolumeChangedSlot);
    return true;
}

// ---- sources ----

TMediaSource *TAudioSystem::createSource(TTaskResult &result, QIODevice *device, QObject *parent)
{
    // Asks the readers in turn until one accepts the data; null means that none did, or that the
    // device would not open, and result then says why. A device that is already open is read from
    // where it stands, not from its beginning.
    if (!device->isOpen() && !device->open(QIODevice::ReadOnly)) {
        result.set(tr("Sound data is empty."), TTaskResult::etGeneralError);
        return nullptr;
    }
    const qint64 start = device->pos();
    // Twenty bytes are enough for the checks below: "<?xml" in UTF-16 with its byte-order mark
    // takes 12. Reading them moves the position, as each failed attempt may, so rewind() puts it
    // back before the next one.
    const QByteArray header = device->read(20);
    auto rewind = [device, start]() { device->seek(start); };
    rewind();
    if (TMediaSource *s = TPcmSource::createPcmSource(device, parent, false))
        return s;
    rewind();
    // The bytes after PK mark a ZIP archive. A refusal here is not final: the later checks still
    // run.
    if (header.startsWith("ZERU") || header.startsWith(QByteArray("PK\x03\x04", 4))) {
        if (TMediaSource *s = createNotationSource(device, parent))
            return s;
        rewind();
    }
    if (header.startsWith("MThd"))
        return new TMidiSource(device, parent);
    if (TMediaSource *s = TPcmSource::createPcmSource(device, parent, true))
        return s;
    rewind();
    if (headerText(header).contains(QLatin1String("<?xml"))) {
        const QString root = xmlRootElementName(device);
        rewind();
        if (root == QLatin1String("notation") || root == QLatin1String("score-partwise")) {
            if (TMediaSource *s = createNotationSource(device, parent))
                return s;
            rewind();
        }
    }
    result.set(tr("Unknown sound data starting with %1.").arg(QString::fromLatin1(header.toHex())),
               TTaskResult::etGeneralError);
    return nullptr;
}

bool TAudioSystem::loadSource(TTaskResult &result, const QByteArray &bytes)
{
    // The old source was built on m_soundBuffer, so it goes before the bytes change. QBuffer
    // ignores setBuffer while it is open, hence the close.
    delete m_source;
    if (m_soundBuffer.isOpen())
        m_soundBuffer.close();
    m_soundData = bytes;
    m_soundBuffer.setBuffer(&m_soundData);
    m_soundBuffer.open(QIODevice::ReadOnly);
    m_source = createSource(result, &m_soundBuffer, this);
    return m_source != nullptr;
}

bool TAudioSystem::playSource(TMediaSource *source, TTaskResult &result, qint64 *lengthMsecs,
                              bool secondary, float gain, bool openOnly)
{
    // The order matters: the length is asked of an opened source, and seekToStart lets a source
    // that has played before begin again.
    if (!source->open(result))
        return false;
    if (lengthMsecs)
        *lengthMsecs = source->length();
    if (!source->seekToStart(result))
        return false;
    if (!source->isPcm()) {
        // MIDI goes to the player and needs no wave output; secondary, gain and openOnly have no
        // effect on it.
        if (auto *midi = qobject_cast<TMidiSource *>(source)) {
            if (!m_player->playMidiSource(midi, true))
                return result.set(tr("MIDI data has not been opened."), TTaskResult::etGeneralError);
        }
        return true;
    }
    if (!openWaveOutput(result))
        return false;
    m_waveOutput->setFadeUp(m_settings.wave_play_fadeup_start, m_settings.wave_play_fadeup_ms);
    if (secondary) {
        // The second sound (a tap over the question) gets its own output once.
        m_waveOutput->prepareSecondary();
        return m_waveOutput->playSecondary(source, result, gain);
    }
    return m_waveOutput->playSource(source, result, gain, openOnly);
}

// Reaching the end of the data is a normal end, so it is turned into success; the result passed in
// is reset too.
static QString resultText(TTaskResult &result)
{
    if (result.errorType() == TTaskResult::etEndOfData)
        result = TTaskResult();
    return result.text();
}

QString TAudioSystem::playSoundData(const QByteArray &bytes, qint64 *lengthMsecs, bool secondary, float gain)
{
    if (bytes.isEmpty())
        return tr("Sound data is empty.");
    TTaskResult result;
    // a second sound plays beside the first, not in its place
    if (secondary) {
        // decodeSecondary gives 1 for decoded samples, 0 for a failure and -1 for a sound that is
        // not PCM, such as MIDI, which then takes the ordinary path below with a fresh result.
        const int decoded = decodeSecondary(result, bytes);
        if (decoded > 0) {
            // The samples hold all channels, so 88200 of them in two channels are 44100 frames, or
            // 1000 ms at 44100 Hz. Widening to 64 bits comes before the multiplication by 1000,
            // which would overflow an int beyond 2147483 frames.
            if (lengthMsecs)
                *lengthMsecs = m_secondaryRate > 0 && m_secondaryChannels > 0
                    ? qint64(m_secondarySamples.size() / m_secondaryChannels) * 1000 / m_secondaryRate
                    : 0;
            return playSecondarySound(bytes, gain);
        }
        if (decoded == 0)
            return resultText(result);
        result = TTaskResult();
    }
    stopWavePlay();
    if (loadSource(result, bytes))
        playSource(m_source, result, lengthMsecs, secondary, gain, false);
    return resultText(result);
}

int TAudioSystem::decodeSecondary(TTaskResult &result, const QByteArray &bytes)
{
    // The last decoded sound is kept with its bytes, so a tap that repeats is compared and played
    // without being decoded again.
    if (!m_secondaryBytes.isEmpty() && bytes == m_secondaryBytes)
        return 1;
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // Declared after buffer, so the source is destroyed first and does not outlive the device it
    // was given.
    std::unique_ptr<TMediaSource> source(createSource(result, &buffer, nullptr));
    if (!source)
        return 0;
    auto *pcm = qobject_cast<TPcmSource *>(source.get());
    if (!pcm)
        return -1;
    if (!pcm->open(result) || !pcm->seekToStart(result))
        return 0;
    QVector<float> samples;
    // Reserves room but caps it at 67108864 floats, 256 MiB, so a huge frame count cannot demand
    // more up front; the vector still grows if more samples come.
    samples.reserve(int(qMin<quint64>(quint64(pcm->frameCount()) * quint64(qMax(1, pcm->channels())), 1u << 26)));
    // The loop ends by a failed read, so it has its own result: end of data is the expected finish
    // and must not reach the caller as an error.
    TTaskResult read;
    while (pcm->read(read))
        samples += pcm->frame();
    if (!read.isOk() && read.errorType() != TTaskResult::etEndOfData) {
        result = read;
        return 0;
    }
    // Stored together and only after the whole sound was read, so a failed decode leaves the
    // earlier samples, rate and channel count matched.
    m_secondaryBytes = bytes;
    m_secondarySamples = samples;
    m_secondaryRate = pcm->sampleRate();
    m_secondaryChannels = qMax(1, pcm->channels());
    return 1;
}

// Needs a decodeSecondary that gave 1, since it divides by m_secondaryChannels. Each call makes a
// new source from the same decoded samples; the caller has to delete it or keep it.
TRawSource *TAudioSystem::newSecondarySource(TTaskResult &result)
{
    if (!openWaveOutput(result))
        return nullptr;
    m_waveOutput->prepareSecondary();
    auto *source = new TRawSource(m_secondarySamples, m_secondaryRate, m_secondaryChannels, this);
    source->setFrameCount(quint32(m_secondarySamples.size() / m_secondaryChannels));
    if (!source->open(result) || !source->seekToStart(result)) {
        delete source;
        return nullptr;
    }
    return source;
}

QString TAudioSystem::playSecondarySound(const QByteArray &bytes, float gain)
{
    if (bytes.isEmpty())
        return tr("Sound data is empty.");
    TTaskResult result;
    // A sound that is not PCM gives -1 and leaves result without an error, so this text is given
    // instead of an empty one, which would mean success.
    if (decodeSecondary(result, bytes) <= 0)
        return result.isOk() ? tr("Sound data is empty.") : resultText(result);
    TRawSource *source = newSecondarySource(result);
    if (!source)
        return resultText(result);
    if (!m_waveOutput->playSecondary(source, result, gain)) {
        delete source;
        return resultText(result);
    }
    // the second streams may still read the last few; older ones have been replaced on theirs
    m_secondarySources.append(source);
    while (m_secondarySources.size() > kSecondarySourcesKept)
        if (TRawSource *old = m_secondarySources.takeFirst())
            old->deleteLater();
    return QString();
}

// Decodes the sound and opens the second output ahead of time, so a later playSecondarySound finds
// the samples ready. The source serves only this opening and is freed on return.
QString TAudioSystem::prepareSecondarySound(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return tr("Sound data is empty.");
    TTaskResult result;
    if (decodeSecondary(result, bytes) <= 0)
        return resultText(result);
    std::unique_ptr<TRawSource> source(newSecondarySource(result));
    if (source)
        m_waveOutput->openSecondary(source.get(), result);
    return resultText(result);
}

QString TAudioSystem::playSourceObject(TMediaSource *source, bool secondary, float gain)
{
    TTaskResult result;
    if (source)
        playSource(source, result, nullptr, secondary, gain, false);
    return resultText(result);
}

QString TAudioSystem::replaySource(bool reuseOutput, float gain)
{
    TTaskResult result;
    if (!m_source)
        return QString();
    // Reuse goes straight to the held output, without opening or rewinding the source here or
    // looking for another device; without a PCM source or an output it does nothing. The other
    // branch takes the full path through playSource.
    if (reuseOutput) {
        if (m_source->isPcm() && m_waveOutput)
            m_waveOutput->playSource(m_source, result, gain, false);
    } else {
        if (auto *pcm = qobject_cast<TPcmSource *>(m_source.data()))
            pcm->setTrimLeadingSilence(m_settings.wave_extract_adjust_start_zero);
        playSource(m_source, result, nullptr, false, gain, false);
    }
    return resultText(result);
}

QString TAudioSystem::fetchContentMedia(ISoundContent *content, QWidget *parent, bool prepareOutput)
{
    stopWavePlay();
    TTaskResult result;
    if (!content)
        return tr("Sound data is empty.");
    QByteArray bytes;
    {
        const std::unique_ptr<ILongTask> task =
            IUserInterface::current()->beginLongTask(true, parent, tr("Fetching media"), 100);
        QMetaObject::Connection progress;
        if (QObject *notifier = content->transferNotifier())
            progress = connect(notifier, SIGNAL(transferProgress(qlonglong, qlonglong)), this,
                               SLOT(contentTransferProgress(qlonglong, qlonglong)));
        // Borrowed from the unique_ptr: it is set only while fileData runs and cleared before the
        // task is destroyed at the end of the block, so a late progress signal finds null.
        m_fetchTask = task.get();
        bytes = content->fileData(result);
        m_fetchTask = nullptr;
        if (progress)
            disconnect(progress);
    }
    if (!result.isOk())
        return resultText(result);
    if (bytes.isEmpty())
        return tr("Sound data is empty.");
    if (loadSource(result, bytes)) {
        m_source->setPlayRange(content->playStart(), content->playEnd());
        m_source->setSecondRange(content->secondStart(), content->secondEnd());
        if (prepareOutput && m_source->isPcm())
            playSource(m_source, result, nullptr, false, 1.0f, true);
    }
    return resultText(result);
}

void TAudioSystem::contentTransferProgress(qlonglong transferred, qlonglong total)
{
    if (!m_fetchTask)
        return;
    // The bar counts in kilobytes so that large media fit an int.
    m_fetchTask->setProgressValueMaximum(int(transferred / 1024), int(qMax<qlonglong>(total, 1) / 1024));
}

bool TAudioSystem::convertMedia(TTaskResult &result, QIODevice *device, ISoundContent *record, QIODevice *output,
                                QWidget *parent, bool skipRecordUpdate)
{
    TMediaSource *source = createSource(result, device, nullptr);
    if (!source)
        return false;
    if (source->open(result)) {
        if (record && !skipRecordUpdate)
            record->takeMediaProperties(result, source);
        if (output && result.isOk()) {
            const std::unique_ptr<ILongTask> task =
                IUserInterface::current()->beginLongTask(true, parent, tr("Converting media"), 0);
            ILongTask *progress = task.get();
            // Ties the progress connection to this thread and this block. It is destroyed before
            // task, so a queued percentage that arrives late is dropped and cannot reach a task
            // that is gone.
            QObject receiver;
            connect(source, &TMediaSource::encodingProgress, &receiver,
                    [progress](int percent) { progress->setProgressPercent(percent); }, Qt::QueuedConnection);
            TTaskResult converted;
            // converted is captured by reference, and source and output by pointer; that holds
            // because the loop below does not leave until the worker has finished.
            QFuture<bool> done = QtConcurrent::run([source, output, &converted]() {
                return source->convert(output, converted);
            });
            while (!done.isFinished())
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 50);
            if (!converted.isOk())
                result = converted;
        }
    }
    source->deleteLater();
    return result.isOk();
}

QString TAudioSystem::playContent(ISoundContent *content, QWidget *parent, float gain)
{
    const QString text = fetchContentMedia(content, parent, false);
    if (!text.isEmpty())
        return text;
    return replaySource(false, gain);
}

// ---- microphone ----

bool TAudioSystem::startMicrophone(QWidget *parent, bool closeMidiInput)
{
    // Opens the microphone without recording; startWaveInput begins the take. The parent is
    // remembered for failures that come later, after this call has returned.
    m_microphoneParent = parent;
    if (closeMidiInput)
        m_hub->setMidiInputOpen(false);
    m_hub->setWaveInputStarted(false);
    m_hub->setWaveInputOpen(true);
    const QString error = m_hub->waveInputOpenError();
    if (!error.isEmpty()) {
        m_hub->setWaveInputOpen(false);
        showUserError(parent, tr("Unable to open microphone"), error);
        return false;
    }
    return true;
}

void TAudioSystem::startWaveInput(bool keepRecording)
{
    m_hub->setKeepRecording(keepRecording);
    m_hub->setWaveInputStarted(true);
    // a recording that does not start is told, as one that stops by itself
    const QString error = m_hub->waveInputStartError();
    if (!error.isEmpty())
        m_hub->reportWaveInputFailure(tr("The microphone could not start recording.\n\nThe error message is:\n\n")
                                      + error);
}

void TAudioSystem::stopMicrophone(bool wait)
{
    if (!wait) {
        m_hub->setWaveInputStarted(false);
        return;
    }
    // The flag stays off through the delay and the stop, and comes on again for the next
    // recording. waitMsecs handles events, so other slots can run in between.
    m_hub->microphoneEnabled = false;
    waitMsecs(m_settings.delay_after_stop_msecs);
    m_hub->setWaveInputStarted(false);
    m_hub->microphoneEnabled = true;
}

bool TAudioSystem::playRecording(QWidget *parent)
{
    TWaveRecorder *recorder = m_hub->recorder();
    if (!recorder) {
        showUserError(parent, tr("Unable to play recording"), tr("Cannot open recorder"));
        return false;
    }
    // Without a take there is nothing to play.
    TRawSource *take = recorder->recordedSource();
    if (!take)
        return true;
    const QString error = playSourceObject(take, false, 1.0f);
    if (!error.isEmpty()) {
        showUserError(parent, tr("Unable to play recording"), error);
        return false;
    }
    return true;
}

// Keeps the program responsive while waiting, so user input and timers can change state before it
// returns. Each slice is limited to 1 to 100 ms: with 250 ms left the limit is 100. Zero or less
// returns at once.
void TAudioSystem::waitMsecs(int msecs)
{
    const QDateTime deadline = QDateTime::currentDateTime().addMSecs(msecs);
    while (QDateTime::currentDateTime() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents,
                                        int(qBound<qint64>(1, QDateTime::currentDateTime().msecsTo(deadline), 100)));
}

// ---- set-up and volumes ----

void TAudioSystem::playGmSetup()
{
    TSMF smf;
    if (!smf.loadResource(QStringLiteral("gmsetup.mid")).isEmpty())
        return;
    smf.setVolumeControllers(100);
    m_player->playSMF(smf, false, false);
}

// The volume is stored under the output's name, where openMidiOutput finds it for the next
// opening. It is cast to unsigned and so must not be negative.
void TAudioSystem::setMidiOutputVolume(int volume, bool store)
{
    TMidiOutput *out = m_player->output();
    if (out)
        out->setMasterVolume(uint(volume));
    if (store && out)
        m_settings.midimastervolumes[out->name()] = volume;
}

void TAudioSystem::setWaveOutputVolume(int percent, bool store)
{
    if (!m_waveOutput)
        return;
    m_waveOutput->setDeviceVolume(percent / 100.0f);
    if (store)
        m_settings.soundoutputdevices[m_waveOutput->name()] = percent;
}

// Asking for the volume can open or change the output, and a change stops the sound that is
// playing. A failure to open is not reported; with no output the answer is 0.
int TAudioSystem::waveOutputVolume()
{
    if (!m_waveOutput || m_waveOutput->name() != m_settings.currentWaveOutput) {
        TTaskResult ignored;
        openWaveOutput(ignored);
    }
    return m_waveOutput ? int(m_waveOutput->deviceVolume() * 100) : 0;
}

// ---- device and progress slots ----

void TAudioSystem::wavePlayProgressSlot(uint msecsElapsed, int progressType)
{
    emit wavePlayProgress(msecsElapsed, progressType);
    // Both 4 and 5 end the play: 5 emits wavePlayStopped(true), as stopWavePlay does, and 4 emits
    // it with false.
    if (progressType == 4 || progressType == 5)
        emit wavePlayStopped(progressType == 5);
}

void TAudioSystem::waveOutVolumeChangedSlot(float val)
{
    emit waveOutVolumeChangedEvent(int(val * 100));
}

void TAudioSystem::waveOutDeviceChanged(QString name, bool isAdded)
{
    if (name.isEmpty()) {
        stopWavePlay();
        return;
    }
    if (isAdded) {
        if (m_settings.wave_auto_switch)
            m_settings.currentWaveOutput = name;
    } else if (name == m_settings.currentWaveOutput) {
        // The output in use has gone, so the choice returns to the configured device; the next
        // openWaveOutput acts on the name.
        m_settings.currentWaveOutput = m_settings.wave_output_device;
    }
    m_player->stop();
    TMidiSystem::instance()->enumerateOutputs();
}

// The chosen device stays chosen while it is away: the microphone uses
// another one meanwhile (microphoneIndex) and takes it again when it is back,
// recording again when it recorded. A device that appears becomes the
// microphone, but the system's generic first entry never does by itself.
void TAudioSystem::waveInDeviceChanged(QString name, bool isAdded)
{
    // A call with an empty name prepares for the change: it notes whether the microphone was
    // wanted open and which device it was, then closes it. The call with a name uses these notes,
    // so they must be taken before the closing.
    if (name.isEmpty()) {
        m_waveInputWasOpen = m_hub->waveInputWantedOpen();
        m_waveInputInUse = m_hub->waveInput() ? m_hub->waveInput()->name() : QString();
        m_hub->setWaveInputOpen(false);
        return;
    }
    const QStringList names = TWaveSystem::instance()->inputDeviceNames();
    if (isAdded && names.indexOf(name) > 0)
        m_settings.mic_input_device = name;
    // The trial leaves the input closed, so the noted state has to be put back after it.
    startPitchRecognition(nullptr);
    m_hub->setWaveInputOpen(m_waveInputWasOpen);
    // told once the device lists have settled, where the microphone was started
    if (m_waveInputWasOpen && !m_waveInputInUse.isEmpty() && !names.contains(m_waveInputInUse)) {
        const QString message = tr("The recording device \"%1\" is no longer available.").arg(m_waveInputInUse);
        QMetaObject::invokeMethod(this, [this, message] { m_hub->reportWaveInputFailure(message); },
                                  Qt::QueuedConnection);
    }
}

void TAudioSystem::waveDeviceNameChanged(bool isInput, QString oldName, QString newName)
{
    // Without this a renamed device would look absent to microphoneAway, and microphoneIndex would
    // choose another.
    if (isInput && oldName == m_settings.mic_input_device)
        m_settings.mic_input_device = newName;
}

// ---- activation ----

TAudioActivationCharm::TAudioActivationCharm(QObject *parent) : QObject(parent)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

// A filter on the application object sees the events of other objects as well, hence the test of
// watched. The event is then passed on to the base class.
bool TAudioActivationCharm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance()) {
        if (event->type() == QEvent::ApplicationActivate)
            onActivate();
        else if (event->type() == QEvent::ApplicationDeactivate)
            onDeactivate();
    }
    return QObject::eventFilter(watched, event);
}

void TAudioActivationCharm::onActivate()
{
    // A message box shown during the restore may run its own event loop, where activation can come
    // again; m_busy, shared with onDeactivate, makes that call return at once.
    if (m_busy.isSet())
        return;
    TReentrancyGuard guard(m_busy);
    TAudioSystem::instance()->restoreDevices(nullptr);
}

void TAudioActivationCharm::onDeactivate()
{
    if (m_busy.isSet())
        return;
    TReentrancyGuard guard(m_busy);
    TAudioSystem *audio = TAudioSystem::instance();
    audio->midiPlay()->silenceAllChannels();
    audio->midiHub()->setMidiInputOpen(false);
    audio->midiHub()->setActive(false);
}
