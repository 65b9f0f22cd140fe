/*
 * Moves sound between sources or listeners and a platform back end, and keeps the lists of
 * devices. For playing, playSource fills blocks from a TPcmSource and writes them; the back end
 * returns finished blocks through bufferDone, which refills them until the source ends. m_fillLock
 * covers both sides of that loop, and m_generation tells blocks of the current playback from older
 * ones. For recording, blocks arrive in blockFilled and leave as bufferIn, while a timer ends a
 * recording that delivers nothing. A lost device is flagged in m_lost, after which the methods
 * here leave its back end alone.
 */
#include "sound/wave/wavepump.h"

#include "core/taskresult.h"
#include "sound/sources/mediasource.h"

#include <QtEndian>

#include <chrono>
#include <cmath>

// ---- volume ----

TMixerVolumeControl::TMixerVolumeControl(IMixerBackend *mixer, QObject *parent)
    : TVolumeControl(parent), m_mixer(mixer)
{
    if (m_mixer && m_mixer->isValid())
        m_mixer->changed = [this](float v) { emit volumeLevelChanged(v); };
    else
        m_mixer.reset();
}

TMixerVolumeControl::~TMixerVolumeControl()
{
    // Members are destroyed after this body, so the callback is cleared first and cannot emit
    // through a half-destroyed object.
    if (m_mixer)
        m_mixer->changed = nullptr;
}

void TMixerVolumeControl::setVolume(float level)
{
    if (m_mixer)
        m_mixer->setVolume(level);
}

float TMixerVolumeControl::volume() const
{
    return m_mixer ? m_mixer->volume() : 0.55f;
}

// ---- output ----

struct TPumpWaveOutput::Buffer
{
    // block.owner is set to point back at this struct, which is how bufferDone gets from a
    // returned block to the other fields.
    TWaveBlock block;
    bool last = false;
    quint32 position = 0;
    // The playback the block belongs to; a block whose number differs from m_generation is deleted
    // on return, not refilled.
    int generation = 0;
};

TPumpWaveOutput::TPumpWaveOutput(const QString &name, const QString &id, BackendFactory backends,
                                 TVolumeControl *volume, QObject *parent)
    : TWaveOutput(name, parent), m_id(id), m_backends(std::move(backends)), m_volumeControl(volume)
{
    if (m_volumeControl) {
        m_volumeControl->setParent(this);
        connect(m_volumeControl, &TVolumeControl::volumeLevelChanged, this, &TWaveOutput::volumeLevelChanged);
    }
}

TPumpWaveOutput::~TPumpWaveOutput()
{
    close();
    qDeleteAll(m_secondaries);
    // Released by hand because m_fillLock, declared after m_backend, would otherwise be destroyed
    // before it, and a block returned during the back end's destruction still needs the lock in
    // bufferDone.
    m_backend.reset();
}

qint64 TPumpWaveOutput::roundHalfUp(double x)
{
    if (x >= 0)
        return qint64(x + 0.5);
    // The cast truncates towards zero, so for negatives one is taken off first and the fraction
    // added back: -2.5 gives t = -3, then 1.0 becomes 1 and the result is -2; -2.6 gives -3 + 0 =
    // -3.
    const qint64 t = qint64(x - 1);
    return t + qint64(x - double(t) + 0.5);
}

qint16 TPumpWaveOutput::toSample(float value)
{
    // Rounding happens in 64 bits before the limit, so 1.5 becomes 49151 and is cut to 32767
    // rather than wrapping.
    return qint16(qBound<qint64>(-32768, roundHalfUp(double(value) * 32767.0), 32767));
}

QString TPumpWaveOutput::open()
{
    // A lost device returns no error either, although nothing is opened, so playSource looks at
    // m_lost afterwards.
    if (m_open || m_lost)
        return QString();
    m_playing = false;
    m_stopping = false;
    if (!m_backend) {
        m_backend.reset(m_backends ? m_backends() : nullptr);
        if (!m_backend)
            return tr("No wave output device.");
        m_backend->blockDone = [this](TWaveBlock *b) { bufferDone(b); };
        m_backend->deviceLost = [this]() { m_lost = true; };
    }
    const QString error = m_backend->open(m_channels, int(m_sampleRate));
    if (error.isEmpty())
        m_open = true;
    return error;
}

void TPumpWaveOutput::close()
{
    for (TPumpWaveOutput *second : qAsConst(m_secondaries))
        second->close();
    if (!m_open)
        return;
    stop(false);
    if (!m_lost && m_backend)
        m_backend->close();
    m_open = false;
    m_playing = false;
}

void TPumpWaveOutput::setFadeUp(bool on, int msecs)
{
    m_fadeOn = on;
    m_fadeMsecs = msecs;
    m_fadeGain = 1.0f;
}

void TPumpWaveOutput::startFade()
{
    if (m_fadeOn) {
        m_fadeGain = 0.001f;
        m_fadeFrames = 0;
        // The gain grows from 0.001 to 1 by equal factors over n frames: 100 ms at 44100 Hz give n
        // = 4410 and a factor of 1000^(1/4410), about 1.00157.
        const quint32 n = quint32(m_fadeMsecs) * m_sampleRate / 1000;
        m_fadeMultiplier = float(std::pow(1000.0, 1.0 / double(n)));
    } else {
        m_fadeGain = 1.0f;
    }
}

float TPumpWaveOutput::nextFadeGain()
{
    if (!m_fadeOn || m_fadeGain >= 1.0f)
        return 1.0f;
    m_fadeGain = qMin(1.0f, m_fadeGain * m_fadeMultiplier);
    ++m_fadeFrames;
    // Rounding may leave the product just under 1, so the fade is also ended by count, about a
    // ninth later than planned: above 4900 frames for 100 ms at 44100 Hz.
    if (m_fadeFrames > quint32(m_fadeMsecs) * m_sampleRate / 900)
        m_fadeGain = 1.0f;
    return m_fadeGain;
}

float TPumpWaveOutput::deviceVolume() const
{
    return m_volumeControl ? m_volumeControl->volume() : 1.0f;
}

void TPumpWaveOutput::setDeviceVolume(float volume)
{
    if (m_volumeControl)
        m_volumeControl->setVolume(volume);
}

// Types sent: 0 start, 1 block played, 2 paused, 3 resumed, 4 source played to its end, 5 stopped
// or broken off. playSource and bufferDone call this with m_fillLock held, so directly connected
// slots run under that lock.
void TPumpWaveOutput::progress(int type)
{
    const quint32 ms = m_sampleRate ? quint32(quint64(m_position) * 1000 / m_sampleRate) : 0;
    emit playProgress(ms, type);
}

bool TPumpWaveOutput::playSource(TMediaSource *source, TTaskResult &result, float gain, bool openOnly)
{
    auto *pcm = qobject_cast<TPcmSource *>(source);
    if (!pcm)
        return result.set(QStringLiteral("TWaveOutputWinmm::fillBuffer - source invalid"),
                          TTaskResult::etGeneralError);
    if (m_lost && m_backend) {
        // the device went away while open (a sound server ended): one new
        // try on a fresh back end at each play
        {
            // The lock is let go before the back end is destroyed, because a block returned at
            // that moment goes through bufferDone, which takes the same non-recursive lock.
            QMutexLocker fill(&m_fillLock);
            m_playing = false;
            ++m_generation;   // buffers the old back end gives back are dropped
        }
        m_backend.reset();
        m_lost = false;
        m_open = false;
    }
    if (m_open && (quint32(pcm->sampleRate()) != m_sampleRate || pcm->channels() != m_channels))
        close();
    if (!m_open) {
        m_sampleRate = quint32(qMax(pcm->sampleRate(), 0));
        m_channels = pcm->channels();
        const QString error = open();
        if (!error.isEmpty())
            return result.set(error, TTaskResult::etGeneralError);
    }
    if (m_playing)
        stop(false);
    if (openOnly)
        return true;
    if (m_lost)
        return false;

    // Held over the whole first fill, so a block the device finishes early waits in bufferDone
    // until all blocks are queued.
    QMutexLocker fill(&m_fillLock);
    m_volume = gain;
    m_stopping = false;
    m_paused = false;
    m_source = pcm;
    m_position = pcm->position();
    m_sourceEnded = false;
    startFade();
    ++m_generation;
    m_circulating = 0;
    const quint32 start = m_position;
    // A short source needs fewer blocks: 10000 frames take three, the third with 1808 frames of
    // sound and then silence. With exactly 8192 frames the end is only met on the next read, so a
    // third, silent block carries the last flag.
    for (int i = 0; i < kMaxBuffers && !m_sourceEnded && !m_lost; ++i) {
        auto *buffer = new Buffer;
        buffer->block.owner = buffer;
        buffer->generation = m_generation;
        buffer->block.frames = kBufferFrames;
        buffer->block.data = QByteArray(m_channels * kBufferFrames * 2, '\0');
        ++m_circulating;
        if (!fillBuffer(buffer, result)) {
            --m_circulating;
            delete buffer;
            if (i > 0) {
                // Buffers already queued are dropped with the playback.
                m_playing = true;
                // stop() resets the device, and blocks returned by that need m_fillLock in
                // bufferDone.
                fill.unlock();
                stop(false);
            }
            return false;
        }
        if (i == 0) {
            m_playing = true;
            m_position = start;
            progress(0);
        }
    }
    return true;
}

bool TPumpWaveOutput::fillBuffer(Buffer *buffer, TTaskResult &result)
{
    TPcmSource *source = m_source;
    if (!source)
        return result.set(QStringLiteral("TWaveOutputWinmm::fillBuffer - source invalid"),
                          TTaskResult::etGeneralError);
    // End of data is the normal way to finish, so the read result stays local and only another
    // error is copied to the caller.
    TTaskResult local;
    uchar *out = reinterpret_cast<uchar *>(buffer->block.data.data());
    const int channels = m_channels;
    int frames = 0;
    for (; frames < kBufferFrames; ++frames) {
        if (!source->read(local))
            break;
        const float gain = m_volume * nextFadeGain();
        const QVector<float> &frame = source->frame();
        for (int c = 0; c < channels; ++c) {
            qToLittleEndian(toSample(frame.value(c) * gain), out);
            out += 2;
        }
    }
    // The block keeps its full 4096 frames, and a refilled one still holds its earlier sound, so
    // the unused tail is cleared.
    std::fill(out, reinterpret_cast<uchar *>(buffer->block.data.data()) + buffer->block.data.size(), uchar(0));
    buffer->position = source->position();
    if (local.errorType() == TTaskResult::etEndOfData) {
        buffer->last = true;
        m_sourceEnded = true;
    } else if (!local.isOk()) {
        result = local;
        return false;
    }
    if (m_stopping || m_lost)
        return false;
    const QString error = m_backend->write(&buffer->block);
    if (!error.isEmpty())
        return result.set(error, TTaskResult::etGeneralError);
    return true;
}

// Takes a block back from the device. It is either refilled and written again, or deleted. The
// playback ends with progress 4 when the block marked last returns, or with 5 when the device is
// lost or refills fail.
void TPumpWaveOutput::bufferDone(TWaveBlock *block)
{
    auto *buffer = static_cast<Buffer *>(block->owner);
    QMutexLocker fill(&m_fillLock);
    if (buffer->generation != m_generation) {
        delete buffer;
        return;
    }
    if (m_playing) {
        if (buffer->last) {
            m_playing = false;
            m_position = buffer->position;
            --m_circulating;
            delete buffer;
            progress(4);
            return;
        }
        if (m_lost) {
            m_playing = false;
            --m_circulating;
            delete buffer;
            progress(5);
            return;
        }
        m_position = buffer->position;
        progress(1);
        if (!m_sourceEnded) {
            TTaskResult ignored;
            if (fillBuffer(buffer, ignored))
                return;
        }
    }
    --m_circulating;
    delete buffer;
    // A playback whose refills failed ends when its last buffer is gone.
    if (m_circulating <= 0 && m_playing) {
        m_playing = false;
        progress(5);
    }
}

void TPumpWaveOutput::stop(bool alsoSecondary)
{
    if (alsoSecondary)
        for (TPumpWaveOutput *second : qAsConst(m_secondaries))
            second->stop(true);
    if (!m_open)
        return;
    const bool wasPlaying = m_playing;
    // Cleared before the reset so that blocks it returns are not refilled; m_stopping also turns
    // back a fill that is already reading on another thread.
    m_playing = false;
    m_stopping = true;
    if (!m_lost && m_backend)
        m_backend->reset();
    if (wasPlaying)
        progress(5);
    m_stopping = false;
}

void TPumpWaveOutput::pause(bool alsoSecondary)
{
    if (alsoSecondary)
        for (TPumpWaveOutput *second : qAsConst(m_secondaries))
            second->pause(true);
    if (m_open && !m_paused && !m_lost && m_playing && m_backend->pause()) {
        m_paused = true;
        progress(2);
    }
}

void TPumpWaveOutput::resume()
{
    if (m_open && m_paused && !m_lost && m_playing && m_backend->resume()) {
        m_paused = false;
        m_playing = true;
        progress(3);
    }
}

void TPumpWaveOutput::prepareSecondary()
{
    // Second streams share the factory but get no volume control, so setDeviceVolume() has no
    // effect on them. They have no parent and are deleted in the destructor.
    if (m_secondaries.isEmpty())
        m_secondaries << new TPumpWaveOutput(name(), m_id, m_backends, nullptr);
}

bool TPumpWaveOutput::playSecondary(TMediaSource *source, TTaskResult &result, float gain)
{
    if (m_secondaries.isEmpty())
        return result.set(tr("Secondary has not been prepared."), TTaskResult::etGeneralError);
    // a stream that has finished, else a new one, else the one used longest ago
    TPumpWaveOutput *second = nullptr;
    // The search begins after the stream used last. Four overlapping sounds take streams 0 to 3; a
    // fifth finds none idle, m_nextSecondary wraps from 4 to 0, and playSource cuts the sound on
    // stream 0.
    for (int i = 0; i < m_secondaries.size() && !second; ++i) {
        const int at = (m_nextSecondary + i) % m_secondaries.size();
        if (!m_secondaries.at(at)->isPlaying()) {
            second = m_secondaries.at(at);
            m_nextSecondary = at + 1;
        }
    }
    if (!second && m_secondaries.size() < kMaxSecondaries) {
        second = new TPumpWaveOutput(name(), m_id, m_backends, nullptr);
        m_secondaries << second;
        m_nextSecondary = m_secondaries.size();
    }
    if (!second) {
        m_nextSecondary %= m_secondaries.size();
        second = m_secondaries.at(m_nextSecondary++);
    }
    return second->playSource(source, result, gain, false);
}

bool TPumpWaveOutput::openSecondary(TMediaSource *source, TTaskResult &result)
{
    if (m_secondaries.isEmpty())
        return result.set(tr("Secondary has not been prepared."), TTaskResult::etGeneralError);
    // every stream a run of taps may need, opened before the first tap
    while (m_secondaries.size() < kMaxSecondaries)
        m_secondaries << new TPumpWaveOutput(name(), m_id, m_backends, nullptr);
    for (TPumpWaveOutput *second : qAsConst(m_secondaries))
        if (!second->isPlaying() && !second->playSource(source, result, 1.0f, true))
            return false;
    return true;
}

// ---- input ----

TPumpWaveInput::TPumpWaveInput(const QString &name, const QString &id, IWaveInputBackend *backend,
                               TVolumeControl *volume, QObject *parent)
    : TWaveInput(name, parent), m_id(id), m_backend(backend), m_volumeControl(volume)
{
    qRegisterMetaType<TWaveMono>("TWaveMono");
    if (m_volumeControl) {
        m_volumeControl->setParent(this);
        connect(m_volumeControl, &TVolumeControl::volumeLevelChanged, this, &TWaveInput::volumeLevelChanged);
    }
    if (m_backend) {
        m_backend->blockFilled = [this](const QByteArray &bytes) { blockFilled(bytes); };
        // from the back end's thread: nothing more is taken at once, and the
        // recording ends on this object's thread
        m_backend->deviceLost = [this]() {
            m_lost = true;
            // stopRecording() stops the watchdog, and a QTimer may only be stopped from its own
            // thread.
            QMetaObject::invokeMethod(this, [this] { markLost(); }, Qt::QueuedConnection);
        };
    }
    m_watchdog = new QTimer(this);
    m_watchdog->setInterval(100);
    connect(m_watchdog, &QTimer::timeout, this, &TPumpWaveInput::checkDelivery);
}

TPumpWaveInput::~TPumpWaveInput()
{
    close();
}

QString TPumpWaveInput::open()
{
    if (m_open || m_lost)
        return QString();
    if (!m_backend)
        return tr("No wave input device.");
    const QString error = m_backend->open(1, kSampleRate, kBlockFrames);
    if (error.isEmpty())
        m_open = true;
    return error;
}

QString TPumpWaveInput::startRecording()
{
    if (m_recording || m_lost || !m_open)
        return QString();
    // Set before the start so that blocks arriving while start() still runs are not dropped by
    // blockFilled.
    m_recording = true;
    const QString error = m_backend->start();
    if (!error.isEmpty()) {
        m_recording = false;
        return error;
    }
    // from when the stream runs: a busy server may take a while to connect it
    m_lastBlockMsecs = clockMsecs();
    m_lastCheckMsecs = m_lastBlockMsecs;
    m_heldUntilMsecs = 0;
    m_watchdog->start();
    emit recordingStarted(kSampleRate);
    return QString();
}

void TPumpWaveInput::stopRecording()
{
    if (!m_recording)
        return;
    m_watchdog->stop();
    m_recording = false;
    if (!m_lost && m_backend)
        m_backend->stop();
    emit recordingStopped();
}

void TPumpWaveInput::close()
{
    if (!m_open)
        return;
    stopRecording();
    if (!m_lost && m_backend)
        m_backend->close();
    m_open = false;
}

void TPumpWaveInput::markLost()
{
    m_lost = true;
    stopRecording();
}

float TPumpWaveInput::deviceVolume() const
{
    return m_volumeControl ? m_volumeControl->volume() : 1.0f;
}

void TPumpWaveInput::setDeviceVolume(float volume)
{
    if (m_volumeControl)
        m_volumeControl->setVolume(volume);
}

TWaveMono TPumpWaveInput::convertBlock(const QByteArray &bytes)
{
    // An odd last byte is not a sample.
    const int n = bytes.size() / 2;
    TWaveMono samples(n, 0.0f);
    const uchar *p = reinterpret_cast<const uchar *>(bytes.constData());
    for (int i = 0; i < n; ++i)
        samples[i] = float(qFromLittleEndian<qint16>(p + 2 * i)) / 32767.0f;
    return samples;
}

void TPumpWaveInput::blockFilled(const QByteArray &bytes)
{
    // A block too short for one sample does not count as delivery, so the watchdog's silence goes
    // on; a block of silent samples does count.
    if (m_lost || !m_recording || bytes.size() < 2)
        return;
    m_lastBlockMsecs = clockMsecs();
    emit bufferIn(convertBlock(bytes));
}

qint64 TPumpWaveInput::clockMsecs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A device that hands over nothing (a stalled server, a stream held back) is
// not waited for: the recording ends and says why.
void TPumpWaveInput::checkDelivery()
{
    if (!m_recording) {
        m_watchdog->stop();
        return;
    }
    const qint64 now = clockMsecs();
    // Example: the last block came at 1000 and the last check was at 2000. If the next tick is at
    // 7000, the gap of 5000 exceeds 500, so the silence counts from 7000 and the recording ends at
    // the first tick from 11000 on unless a block comes.
    if (now - m_lastCheckMsecs > kHeldMsecs)
        m_heldUntilMsecs = now;
    m_lastCheckMsecs = now;
    if (now - qMax(m_lastBlockMsecs.load(), m_heldUntilMsecs) < kSilentMsecs)
        return;
    stopRecording();
    emit inputFailed(tr("No sound is coming from the microphone."));
}

// ---- device list ----

TPumpWaveSystem::TPumpWaveSystem(IWaveDeviceProvider *provider, QObject *parent)
    : TWaveSystem(parent), m_provider(provider)
{
    enumerateInputs();
    enumerateOutputs();
}

void TPumpWaveSystem::enumerateInputs()
{
    QMutexLocker lock(&m_listLock);
    m_defaultInput = -1;
    // The old objects are deleted, so pointers taken from the list before are no longer valid.
    qDeleteAll(m_inputs);
    m_inputs.clear();
    const QList<TWaveDeviceInfo> devices = m_provider->devices(true);
    for (const TWaveDeviceInfo &d : devices) {
        IMixerBackend *mixer = m_provider->createMixer(d, true);
        m_inputs << new TPumpWaveInput(d.name, d.id, m_provider->createInput(d),
                                       new TMixerVolumeControl(mixer), this);
    }
    // The index refers to devices; it fits m_inputs because the loop adds one input per device in
    // the same order.
    m_defaultInput = m_provider->defaultDevice(devices);
    if (m_defaultInput < 0 && !m_inputs.isEmpty())
        m_defaultInput = 0;
}

void TPumpWaveSystem::enumerateOutputs()
{
    QMutexLocker lock(&m_listLock);
    m_defaultOutput = -1;
    qDeleteAll(m_outputs);
    m_outputs.clear();
    const QList<TWaveDeviceInfo> devices = m_provider->devices(false);
    for (const TWaveDeviceInfo &d : devices) {
        IWaveDeviceProvider *provider = m_provider;
        IMixerBackend *mixer = provider->createMixer(d, false);
        // An output takes a factory, not a back end, since it makes a new one after a loss. The
        // lambda copies d but holds only a pointer to the provider, which must outlive the
        // outputs.
        m_outputs << new TPumpWaveOutput(d.name, d.id, [provider, d]() { return provider->createOutput(d); },
                                         new TMixerVolumeControl(mixer), this);
    }
    m_defaultOutput = m_provider->defaultDevice(devices);
    if (m_defaultOutput < 0 && !m_outputs.isEmpty())
        m_defaultOutput = 0;
}

QStringList TPumpWaveSystem::queryInputDeviceNames()
{
    QStringList names;
    for (const TWaveDeviceInfo &d : m_provider->devices(true))
        names << d.name;
    return names;
}

QStringList TPumpWaveSystem::queryOutputDeviceNames()
{
    QStringList names;
    for (const TWaveDeviceInfo &d : m_provider->devices(false))
        names << d.name;
    return names;
}

void TPumpWaveSystem::devicesChanged()
{
    QStringList inputIds, outputIds;
    for (const TWaveDeviceInfo &d : m_provider->devices(true))
        inputIds << d.id;
    for (const TWaveDeviceInfo &d : m_provider->devices(false))
        outputIds << d.id;
    {
        QMutexLocker lock(&m_listLock);
        for (TWaveInput *i : m_inputs) {
            auto *in = static_cast<TPumpWaveInput *>(i);
            // Compared by id, since two devices may share a name. New devices are not added here;
            // that takes enumerateInputs().
            if (!inputIds.contains(in->id()))
                in->markLost();
        }
        for (TWaveOutput *o : m_outputs) {
            auto *out = static_cast<TPumpWaveOutput *>(o);
            if (!outputIds.contains(out->id()))
                out->markLost();
        }
    }
    // Sent after the lock is released, so a directly connected slot can call the enumerate
    // methods, which take it.
    emit signalAudioHardwareChanged();
}

TWaveSystem *createAlsaWaveSystem()
{
    auto *system = new TPumpWaveSystem(alsaWaveDeviceProvider());
    watchSoundDevices(system, [system]() { system->devicesChanged(); });
    return system;
}
