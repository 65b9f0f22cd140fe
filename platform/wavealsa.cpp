/*
 * Plays, records and sets volumes through ALSA, and works out which sound devices to offer. The
 * provider joins ALSA's device hints with a look at which sound servers run, and a device's id and
 * card then decide whether its streams and mixer use ALSA or the PulseAudio client code. Playback
 * queues blocks for a writer thread that hands them back through blockDone; capture fills a block
 * on a reader thread and passes it to blockFilled. Both streams report a device that is gone
 * through deviceLost, on their own thread, and must be opened before use. Volume changes arrive
 * through Qt's event loop instead.
 */
#include "platform/wavealsa.h"

#include "platform/midialsa.h"
#include "platform/wavepulse.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <alsa/asoundlib.h>

#include <atomic>
#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// ALSA allocates the string with malloc, so it is copied and freed here. A hint that is not set
// gives an empty string; for IOID that means the PCM works in both directions, which
// waveDevicesFromHints relies on.
QString hintValue(void *hint, const char *id)
{
    char *v = snd_device_name_get_hint(hint, id);
    const QString s = v ? QString::fromLocal8Bit(v) : QString();
    free(v);
    return s;
}

// Cuts the card out of a name and asks ALSA for its index: "front:CARD=PCH,DEV=0" gives "PCH",
// then for example 0. The result is negative both for a name without a card and for a card ALSA
// does not find, so callers test for >= 0.
int cardOf(const QString &pcmName)
{
    const int at = pcmName.indexOf(QLatin1String("CARD="));
    if (at < 0)
        return -1;
    QString card = pcmName.mid(at + 5);
    const int comma = card.indexOf(QLatin1Char(','));
    if (comma >= 0)
        card.truncate(comma);
    return snd_card_get_index(card.toLocal8Bit().constData());
}

// Plays queued blocks on its own thread with blocking writes.
class TAlsaOutput : public IWaveOutputBackend
{
public:
    explicit TAlsaOutput(const QString &id) : m_id(id.toLocal8Bit()) {}
    ~TAlsaOutput() override { close(); }

    QString open(int channels, int sampleRate) override
    {
        close();
        // Mode 0 opens the PCM blocking: snd_pcm_writei then waits for room in the buffer, and
        // that wait is what paces the writer thread.
        int rc = snd_pcm_open(&m_pcm, m_id.constData(), SND_PCM_STREAM_PLAYBACK, 0);
        if (rc < 0) {
            // A null m_pcm is the mark of a closed stream, which close and reset test, so the
            // failure paths set it back.
            m_pcm = nullptr;
            return alsaErrorText("snd_pcm_open", rc);
        }
        // The 1 lets ALSA resample when the card lacks the rate. The latency is in microseconds:
        // 100 ms, or 4410 frames at 44100 Hz.
        rc = snd_pcm_set_params(m_pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(channels),
                                unsigned(sampleRate), 1, 100000);
        if (rc < 0) {
            snd_pcm_close(m_pcm);
            m_pcm = nullptr;
            return alsaErrorText("snd_pcm_set_params", rc);
        }
        // playback starts with the first frames written, not once the buffer
        // is full: a short sound (a tap) is heard at once; played out, the
        // device goes on (with silence) until it is paused at rest
        snd_pcm_sw_params_t *sw = nullptr;
        snd_pcm_sw_params_alloca(&sw);
        snd_pcm_uframes_t boundary = 0;
        // These settings are optional: where a call fails, open goes on with what
        // snd_pcm_set_params chose. The start threshold is still applied when only the part about
        // the boundary fails.
        if (snd_pcm_sw_params_current(m_pcm, sw) == 0 && snd_pcm_sw_params_set_start_threshold(m_pcm, sw, 1) == 0) {
            // what the card would play past the frames written is silence
            if (snd_pcm_sw_params_get_boundary(sw, &boundary) == 0
                && snd_pcm_sw_params_set_stop_threshold(m_pcm, sw, boundary) == 0) {
                // With threshold 0 and a size of the whole boundary, ALSA keeps filling the part
                // already played with silence. Without it, a stream that no longer stops at an
                // underrun would repeat old frames from its ring buffer.
                snd_pcm_sw_params_set_silence_threshold(m_pcm, sw, 0);
                snd_pcm_sw_params_set_silence_size(m_pcm, sw, boundary);
            }
            snd_pcm_sw_params(m_pcm, sw);
        }
        // The fields the writer reads are set before its thread starts, so it finds them complete.
        m_channels = channels;
        m_quit = false;
        m_paused = false;
        m_lostTold = false;
        // nothing to play yet: stopped, which a sound server behind takes as corked
        snd_pcm_drop(m_pcm);
        m_rest = Rest::Dropped;
        m_thread = std::thread([this] { run(); });
        return QString();
    }

    // Ends the writer first and only then closes the PCM, since the thread uses it without the
    // lock while writing. A second call finds m_pcm null and does nothing.
    void close() override
    {
        if (!m_pcm)
            return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Set under the lock, so that the writer cannot check its condition, miss the
            // notification and then sleep on.
            m_quit = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        // With the writer joined, this hands the blocks still queued back through blockDone, on
        // the caller's thread. The block that was being written has been handed back by run.
        reset();
        snd_pcm_close(m_pcm);
        m_pcm = nullptr;
    }

    // Only queues the pointer, so the block must stay alive until blockDone returns it. The empty
    // text says nothing about the device: a failing write shows up later, through deviceLost.
    QString write(TWaveBlock *block) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_queue.push_back(block);
        }
        m_wake.notify_all();
        return QString();
    }

    // Holds back the next block only. The one being written is finished and the buffer plays out;
    // after kIdleMsecs without work the writer puts the device to rest.
    bool pause() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_paused = true;
        return true;
    }

    bool resume() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_paused = false;
        }
        m_wake.notify_all();
        return true;
    }

    void reset() override
    {
        // The blocks are moved out under the lock but reported after it is released, so that a
        // blockDone handler may call write, which takes the same lock.
        std::deque<TWaveBlock *> dropped;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // a block being written now is abandoned by the writer, not taken for a lost device
            ++m_generation;
            dropped.swap(m_queue);
            if (m_pcm) {
                // The generation has changed before the drop. A write that fails because of the
                // drop therefore finds the new number when it gets the lock, and does not try to
                // recover the stream.
                snd_pcm_drop(m_pcm);
                m_rest = Rest::Dropped;
            }
        }
        for (TWaveBlock *b : dropped)
            if (blockDone)
                blockDone(b);
    }

private:
    // Paused keeps a server's stream, corked; stopped, the next start makes it
    // anew. Called with the lock held.
    void rest()
    {
        // A stream already at rest keeps its state; dropping a paused one here would lose the
        // cheap way back.
        if (m_rest != Rest::Playing)
            return;
        // Only a running stream can be paused, and not all hardware supports it. Where it fails
        // the stream is dropped, and wakeUp has to prepare it again.
        if (snd_pcm_state(m_pcm) == SND_PCM_STATE_RUNNING && snd_pcm_pause(m_pcm, 1) == 0) {
            m_rest = Rest::Paused;
        } else {
            snd_pcm_drop(m_pcm);
            m_rest = Rest::Dropped;
        }
    }

    // Makes the device ready for the next write, with the lock held. A failed unpause turns into
    // Dropped and so falls through to the second step. A dropped PCM takes no frames until it is
    // prepared; the start threshold of 1 then starts it with the first write.
    void wakeUp()
    {
        if (m_rest == Rest::Paused && snd_pcm_pause(m_pcm, 0) < 0)
            m_rest = Rest::Dropped;
        if (m_rest == Rest::Dropped) {
            snd_pcm_drop(m_pcm);
            snd_pcm_prepare(m_pcm);
        }
        m_rest = Rest::Playing;
    }

    // Takes one block at a time under the lock and writes it without the lock, so that write,
    // pause and reset do not wait for the device.
    void run()
    {
        for (;;) {
            TWaveBlock *block = nullptr;
            unsigned generation = 0;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                auto due = [this] { return m_quit || (!m_paused && !m_queue.empty()); };
                // wait_for gives false only when the time has passed and there is still nothing to
                // do, which includes blocks held back by a pause. The device then rests once and
                // the second wait has no time limit.
                if (!m_wake.wait_for(lock, std::chrono::milliseconds(kIdleMsecs), due)) {
                    // played out and nothing after: the device rests, so that
                    // a sound server behind it has nothing to mix
                    rest();
                    m_wake.wait(lock, due);
                }
                // Checked before a block is taken, so what is still queued at the end stays there
                // for the reset in close.
                if (m_quit)
                    return;
                wakeUp();
                block = m_queue.front();
                m_queue.pop_front();
                // Read under the same lock as the pop: a reset either still finds the block in the
                // queue or raises the number after this, and the loop below notices.
                generation = m_generation;
            }
            const char *p = block->data.constData();
            snd_pcm_sframes_t left = block->frames;
            while (left > 0 && !m_quit && generation == m_generation) {
                snd_pcm_sframes_t n = snd_pcm_writei(m_pcm, p, snd_pcm_uframes_t(left));
                if (n < 0) {
                    // Held across the comparison and the recovery, so that a reset cannot drop the
                    // stream in between and have it prepared again behind its back.
                    std::lock_guard<std::mutex> lock(m_mutex);
                    // a reset meanwhile dropped the stream: this block is over, the device is fine
                    if (generation != m_generation)
                        break;
                    // Recovery returns 0 when it mended an underrun, a suspend or an interrupted
                    // call. Then n is 0, p and left stay as they are, and the same frames are
                    // written again. Other errors come back unchanged, -EAGAIN among them.
                    n = snd_pcm_recover(m_pcm, int(n), 1);
                }
                if (n == -EAGAIN)
                    continue;
                // what recovery leaves is a device gone: a card pulled, a sound server ended
                if (n < 0) {
                    // Told once per open. Later blocks are still tried and handed back, so their
                    // owner gets them all even with the device gone.
                    if (deviceLost && !m_lostTold)
                        deviceLost();
                    m_lostTold = true;
                    break;
                }
                // A write may take fewer frames than offered. Samples have two bytes, so in stereo
                // 1000 of 4096 frames move p on by 4000 bytes and leave 3096.
                p += n * m_channels * 2;
                left -= n;
            }
            // Reached for a block written in full, cut short by a reset or given up on an error,
            // so one taken from the queue is handed back exactly once. It runs on the writer's
            // thread, where close must not be called, as it would join itself. The last 100 ms or
            // so may still be in the buffer.
            if (blockDone)
                blockDone(block);
        }
    }

    QByteArray m_id;
    snd_pcm_t *m_pcm = nullptr;
    int m_channels = 1;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<TWaveBlock *> m_queue;
    bool m_quit = false;
    bool m_paused = false;
    bool m_lostTold = false;
    enum class Rest { Playing, Paused, Dropped };
    Rest m_rest = Rest::Dropped;
    // Atomic because the write loop compares it without the lock; it is raised only with the lock
    // held.
    std::atomic<unsigned> m_generation{0};
    // The buffer of 100 ms has played out well before.
    static constexpr int kIdleMsecs = 1000;
};

// Reads blocks on its own thread while started. The device is opened
// non-blocking and the thread waits in poll on it and on a wake-up
// descriptor; stop and close let the device go on a thread of its own, since
// dropping or closing a PCM may wait on what lies behind it (a sound server
// through ALSA's plugin), so that neither ever waits on the device.
class TAlsaInput : public IWaveInputBackend
{
public:
    explicit TAlsaInput(const QString &id) : m_id(id.toLocal8Bit()) {}
    ~TAlsaInput() override
    {
        close();
        if (m_wake >= 0)
            ::close(m_wake);
    }

    QString open(int channels, int sampleRate, int blockFrames) override
    {
        // A second open keeps the device and the format of the first.
        if (m_open)
            return QString();
        if (m_wake < 0) {
            // Non-blocking, so that start can read it until it is empty. It is made once and kept
            // over stop and close until the object goes.
            m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
            if (m_wake < 0)
                return alsaErrorText("eventfd", -errno);
        }
        m_channels = channels;
        m_rate = sampleRate;
        m_blockFrames = blockFrames;
        // The device is opened here and not just in start, so that a missing device or a refused
        // format is reported at once.
        const QString error = openPcm();
        m_open = error.isEmpty();
        return error;
    }

    // Uses the PCM that open left, or opens a new one after a stop has let the last one go. While
    // a thread exists it reports success and changes nothing.
    QString start() override
    {
        if (!m_open)
            return alsaErrorText("snd_pcm_start", -EBADFD);
        if (m_thread.joinable())
            return QString();
        if (!m_pcm) {
            const QString error = openPcm();
            if (!error.isEmpty())
                return error;
        }
        int rc = snd_pcm_prepare(m_pcm);
        if (rc < 0)
            return alsaErrorText("snd_pcm_prepare", rc);
        rc = snd_pcm_start(m_pcm);
        if (rc < 0)
            return alsaErrorText("snd_pcm_start", rc);
        // A wake-up that the last thread did not read would still be pending and end the new
        // thread at its first wait.
        quint64 drained;
        while (::read(m_wake, &drained, sizeof drained) > 0) {
        }
        m_quit = false;
        m_thread = std::thread([this] { run(); });
        return QString();
    }

    void stop() override
    {
        // A thread that ended by itself, after a lost device, is still joinable: it is joined here
        // too and its PCM let go.
        if (!m_thread.joinable())
            return;
        // Set before the wake-up is written, which covers both places the thread can be: in poll,
        // which the descriptor ends, or between reads, where it checks the flag.
        m_quit = true;
        const quint64 one = 1;
        ssize_t written = ::write(m_wake, &one, sizeof one);
        Q_UNUSED(written)
        m_thread.join();
        // Only after the join, since the reader uses m_pcm until it returns.
        letGo();
    }

    void close() override
    {
        stop();
        // Needed for a PCM that was opened but never started, as stop returns early without a
        // thread.
        letGo();
        m_open = false;
    }

private:
    QString openPcm()
    {
        snd_pcm_t *pcm = nullptr;
        int rc = snd_pcm_open(&pcm, m_id.constData(), SND_PCM_STREAM_CAPTURE, SND_PCM_NONBLOCK);
        if (rc < 0)
            return alsaErrorText("snd_pcm_open", rc);
        rc = snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(m_channels),
                                unsigned(m_rate), 1, 200000);
        if (rc < 0) {
            snd_pcm_close(pcm);
            return alsaErrorText("snd_pcm_set_params", rc);
        }
        // Stored only once the parameters are accepted, so a non-null m_pcm can be prepared and
        // started.
        m_pcm = pcm;
        return QString();
    }

    // The next start opens the device again.
    void letGo()
    {
        if (!m_pcm)
            return;
        // The detached thread takes over the handle and captures nothing else, so this object may
        // open another PCM or be destroyed while the old one is still closing.
        snd_pcm_t *pcm = m_pcm;
        m_pcm = nullptr;
        std::thread([pcm] {
            snd_pcm_drop(pcm);
            snd_pcm_close(pcm);
        }).detach();
    }

private:
    // False when the wake-up descriptor was written (or the device is gone).
    bool waitForData()
    {
        // Returns true when the caller should read again, be it for data or for an error, and
        // false when the thread should end.
        const int count = snd_pcm_poll_descriptors_count(m_pcm);
        if (count <= 0)
            return false;
        // One place more than ALSA asks for: with two descriptors of the PCM, the wake-up
        // descriptor is fds[2]. ALSA is given only the first count of them.
        QVector<pollfd> fds(count + 1);
        if (snd_pcm_poll_descriptors(m_pcm, fds.data(), unsigned(count)) < 0)
            return false;
        fds[count].fd = m_wake;
        fds[count].events = POLLIN;
        fds[count].revents = 0;
        for (;;) {
            const int n = ::poll(fds.data(), nfds_t(fds.size()), -1);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 || m_quit || (fds[count].revents & POLLIN))
                return false;
            // A PCM behind a plugin may signal through descriptors whose raw events mean something
            // else, so ALSA translates them. When neither data nor an error comes out, the wait
            // goes on.
            unsigned short revents = 0;
            snd_pcm_poll_descriptors_revents(m_pcm, fds.data(), unsigned(count), &revents);
            if (revents & (POLLERR | POLLNVAL | POLLHUP))
                return true;    // the read below tells what happened
            if (revents & POLLIN)
                return true;
        }
    }

    // Fills one block over as many reads as it takes and passes it on when full. What a stop finds
    // half filled is not passed on.
    void run()
    {
        // Two bytes a sample: 4096 mono frames make 8192 bytes.
        QByteArray block(m_blockFrames * m_channels * 2, '\0');
        char *p = block.data();
        snd_pcm_sframes_t left = m_blockFrames;
        while (!m_quit) {
            snd_pcm_sframes_t n = snd_pcm_readi(m_pcm, p, snd_pcm_uframes_t(left));
            if (n == -EAGAIN) {
                if (!waitForData())
                    return;
                continue;
            }
            if (n < 0) {
                // an overrun or a suspend is mended and capture goes on; the rest is a device gone
                const int rc = n == -ENODEV || n == -EBADFD ? int(n) : snd_pcm_recover(m_pcm, int(n), 1);
                // Recovery leaves the PCM prepared but not running, and capture has to be started
                // again before frames come.
                if (rc < 0 || snd_pcm_start(m_pcm) < 0) {
                    if (deviceLost)
                        deviceLost();
                    return;
                }
                // p and left are kept, so after an overrun the block goes on with the frames that
                // follow the gap.
                continue;
            }
            p += n * m_channels * 2;
            left -= n;
            if (left == 0) {
                if (!m_quit && blockFilled)
                    blockFilled(block);
                // Fetched anew because QByteArray shares its memory: if the handler kept a copy,
                // data() detaches here, and the next frames do not overwrite the copy.
                p = block.data();
                left = m_blockFrames;
            }
        }
    }

    QByteArray m_id;
    snd_pcm_t *m_pcm = nullptr;
    bool m_open = false;
    int m_channels = 1;
    int m_rate = 44100;
    int m_blockFrames = 4096;
    int m_wake = -1;
    std::thread m_thread;
    std::atomic<bool> m_quit{false};
};

// "Master" or "PCM" playback volume, or "Capture", of one card.
class TAlsaMixer : public IMixerBackend
{
public:
    // A failure on the way leaves m_elem null, and isValid then answers false; createMixer deletes
    // such a mixer.
    TAlsaMixer(int card, bool capture) : m_capture(capture)
    {
        if (snd_mixer_open(&m_mixer, 0) < 0) {
            m_mixer = nullptr;
            return;
        }
        const QByteArray name = "hw:" + QByteArray::number(card);
        if (snd_mixer_attach(m_mixer, name.constData()) < 0 || snd_mixer_selem_register(m_mixer, nullptr, nullptr) < 0
            || snd_mixer_load(m_mixer) < 0) {
            snd_mixer_close(m_mixer);
            m_mixer = nullptr;
            return;
        }
        const char *names[] = {capture ? "Capture" : "Master", capture ? nullptr : "PCM"};
        for (const char *n : names) {
            // The first name that fits wins, so "PCM" is looked up only when no usable "Master"
            // was found. Capture has one name and a null in the second place.
            if (!n || m_elem)
                continue;
            snd_mixer_selem_id_t *sid;
            snd_mixer_selem_id_alloca(&sid);
            snd_mixer_selem_id_set_index(sid, 0);
            snd_mixer_selem_id_set_name(sid, n);
            snd_mixer_elem_t *e = snd_mixer_find_selem(m_mixer, sid);
            // An element may exist without a volume, for instance with a mute switch alone; it is
            // passed over.
            if (e && (capture ? snd_mixer_selem_has_capture_volume(e) : snd_mixer_selem_has_playback_volume(e)))
                m_elem = e;
        }
        if (!m_elem)
            return;
        if (capture)
            snd_mixer_selem_get_capture_volume_range(m_elem, &m_min, &m_max);
        else
            snd_mixer_selem_get_playback_volume_range(m_elem, &m_min, &m_max);
        const int count = snd_mixer_poll_descriptors_count(m_mixer);
        QVector<pollfd> fds(qMax(count, 0));
        // The mixer's descriptors are watched by the event loop of the thread that constructs this
        // object, so that a volume changed by another program is noticed without polling.
        if (count > 0 && snd_mixer_poll_descriptors(m_mixer, fds.data(), unsigned(count)) > 0) {
            for (const pollfd &fd : fds) {
                auto *n = new QSocketNotifier(fd.fd, QSocketNotifier::Read);
                QObject::connect(n, &QSocketNotifier::activated, [this] { handleEvents(); });
                m_notifiers << n;
            }
        }
        // The level at the start counts as known; only a later difference is reported.
        m_last = volume();
    }
    ~TAlsaMixer() override
    {
        // The notifiers go first, as they watch descriptors that closing the mixer closes.
        qDeleteAll(m_notifiers);
        if (m_mixer)
            snd_mixer_close(m_mixer);
    }

    // The range must not be empty, since volume divides by it.
    bool isValid() const override { return m_elem && m_max > m_min; }

    float volume() const override
    {
        if (!isValid())
            return 0.55f;
        long v = 0;
        if (m_capture)
            snd_mixer_selem_get_capture_volume(m_elem, SND_MIXER_SCHN_FRONT_LEFT, &v);
        else
            snd_mixer_selem_get_playback_volume(m_elem, SND_MIXER_SCHN_FRONT_LEFT, &v);
        // The front left channel stands for all of them. With a range of 0 to 87, a raw 44 gives
        // about 0.506.
        return float(v - m_min) / float(m_max - m_min);
    }

    void setVolume(float level) override
    {
        if (!isValid())
            return;
        // Rounds to the nearest step before the minimum is added, so a negative minimum does not
        // disturb the rounding: 0.5 of a range of 0 to 87 is 43.5, plus 0.5 gives 44.
        const long v = m_min + long((m_max - m_min) * qBound(0.0f, level, 1.0f) + 0.5f);
        if (m_capture)
            snd_mixer_selem_set_capture_volume_all(m_elem, v);
        else
            snd_mixer_selem_set_playback_volume_all(m_elem, v);
        // Reports the change at once, with the level the card really took, which can differ a
        // little from the one asked for.
        handleEvents();
    }

private:
    void handleEvents()
    {
        snd_mixer_handle_events(m_mixer);
        const float v = volume();
        if (v != m_last) {
            // Stored before the call, so that a handler that sets the same level again finds no
            // difference and the calls end.
            m_last = v;
            if (changed)
                changed(v);
        }
    }

    bool m_capture;
    snd_mixer_t *m_mixer = nullptr;
    snd_mixer_elem_t *m_elem = nullptr;
    long m_min = 0, m_max = 0;
    float m_last = -1;
    QList<QSocketNotifier *> m_notifiers;
};

// Names must tell devices apart.
QList<TWaveDeviceInfo> withoutSameNames(QList<TWaveDeviceInfo> list)
{
    // The first of several equal names stays as it is and later ones get their id added: a second
    // "USB Audio" becomes "USB Audio (hw:CARD=B)".
    for (int i = 0; i < list.size(); ++i)
        for (int j = 0; j < i; ++j)
            if (list[j].name == list[i].name)
                list[i].name += QStringLiteral(" (%1)").arg(list[i].id);
    return list;
}

// The PCMs that play through the sound server rather than on a card.
bool leadsToServer(const QString &id)
{
    return id == QLatin1String("default") || id == QLatin1String("pulse") || id == QLatin1String("pipewire");
}

class TAlsaProvider : public IWaveDeviceProvider
{
public:
    // The PCMs of the cards alone, without the ones that lead to a server.
    QList<TWaveDeviceInfo> cardDevices(bool capture)
    {
        // "default" is left out by its id as well, because it carries the first card's number when
        // no server runs.
        QList<TWaveDeviceInfo> cards;
        for (const TWaveDeviceInfo &d : alsaDevices(capture))
            if (d.card >= 0 && d.id != QLatin1String("default"))
                cards << d;
        return cards;
    }

    QList<TWaveDeviceInfo> devices(bool capture) override
    {
        // recording through the sound server first, the cards' own devices after
        QList<TPulseSource> sources;
        // When the server's sources cannot be had, the plain ALSA list below is used, server PCMs
        // included.
        if (capture && pulseSources(&sources))
            return withoutSameNames(pulseCaptureDevices(sources) + cardDevices(true));
        return alsaDevices(capture);
    }

    QList<TWaveDeviceInfo> alsaDevices(bool capture)
    {
        const TSoundServers servers = runningSoundServers();
        // Starting from -1, snd_card_next gives the first card, and leaves -1 when there is none.
        int firstCard = -1;
        if (snd_card_next(&firstCard) != 0)
            firstCard = -1;
        if (firstCard < 0 && !servers.any())
            return {};
        void **hints = nullptr;
        if (snd_device_name_hint(-1, "pcm", &hints) < 0)
            return {};
        QList<TPcmHint> found;
        // The hint array ends with a null pointer. Its strings are copied before the array is
        // freed.
        for (void **h = hints; *h; ++h) {
            TPcmHint hint;
            hint.name = hintValue(*h, "NAME");
            hint.desc = hintValue(*h, "DESC");
            hint.ioid = hintValue(*h, "IOID");
            hint.card = cardOf(hint.name);
            found << hint;
        }
        snd_device_name_free_hint(hints);
        return waveDevicesFromHints(found, capture, servers, firstCard);
    }

    // Answers an index into the list: the first entry that stands for the system's default, else
    // the first device, or -1 for an empty list.
    int defaultDevice(const QList<TWaveDeviceInfo> &devices) override
    {
        for (int i = 0; i < devices.size(); ++i)
            if (devices[i].id == QLatin1String("default") || devices[i].id == QLatin1String(kPulseDevicePrefix))
                return i;
        return devices.isEmpty() ? -1 : 0;
    }

    IWaveOutputBackend *createOutput(const TWaveDeviceInfo &device) override { return new TAlsaOutput(device.id); }
    IWaveInputBackend *createInput(const TWaveDeviceInfo &device) override
    {
        if (isPulseDeviceId(device.id))
            return createPulseInput(device.id);
        return new TAlsaInput(device.id);
    }

    // The caller gets a mixer that works and owns it, or null. The checks go from the server's
    // source over the server's sink to the card, so a device without a card that matches neither
    // of the first two has no volume.
    IMixerBackend *createMixer(const TWaveDeviceInfo &device, bool capture) override
    {
        if (capture && isPulseDeviceId(device.id)) {
            IMixerBackend *m = createPulseSourceMixer(device.id);
            if (!m->isValid()) {
                delete m;
                return nullptr;
            }
            return m;
        }
        // The card tells the two cases of "default" apart: -1 while a server runs, which leads to
        // the server's sink, and the first card's number otherwise, which leads to the card's
        // mixer below.
        if (!capture && device.card < 0 && leadsToServer(device.id)) {
            IMixerBackend *m = createPulseSinkMixer();
            if (!m->isValid()) {
                delete m;
                return nullptr;
            }
            return m;
        }
        if (device.card < 0)
            return nullptr;
        auto *m = new TAlsaMixer(device.card, capture);
        if (!m->isValid()) {
            delete m;
            return nullptr;
        }
        return m;
    }
};

} // namespace

// Judges by the environment and by socket files, without connecting. A PULSE_SERVER that is set
// decides alone for pulse, and the runtime folder is then looked at for PipeWire only.
TSoundServers runningSoundServers()
{
    TSoundServers servers;
    const QString pulseServer = qEnvironmentVariable("PULSE_SERVER");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!pulseServer.isEmpty()) {
        // a list of addresses; a socket of this machine must exist
        for (QString address : pulseServer.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // "{x}unix:/tmp/p" loses its braces and then "unix:", and counts if /tmp/p exists. An
            // address that does not come down to a path, such as one with "tcp:", counts without a
            // check. One that counts is enough.
            if (address.startsWith(QLatin1Char('{')))
                address = address.mid(address.indexOf(QLatin1Char('}')) + 1);
            if (address.startsWith(QLatin1String("unix:")))
                address = address.mid(5);
            if (!address.startsWith(QLatin1Char('/')) || QFileInfo::exists(address))
                servers.pulse = true;
        }
    } else if (!runtime.isEmpty()) {
        servers.pulse = QFileInfo::exists(runtime + QStringLiteral("/pulse/native"));
    }
    if (!runtime.isEmpty())
        servers.pipewire = QFileInfo::exists(runtime + QStringLiteral("/pipewire-0"));
    return servers;
}

// Works on its arguments alone and opens no device. Without a card or a server the list is empty,
// even if ALSA has hints.
QList<TWaveDeviceInfo> waveDevicesFromHints(const QList<TPcmHint> &hints, bool capture,
                                            const TSoundServers &servers, int firstCard)
{
    if (firstCard < 0 && !servers.any())
        return {};
    TWaveDeviceInfo defaultDevice;
    TWaveDeviceInfo pipewire;
    TWaveDeviceInfo pulse;
    QList<TWaveDeviceInfo> cards;
    for (const TPcmHint &hint : hints) {
        if (hint.name.isEmpty() || hint.name == QLatin1String("null"))
            continue;
        if (!hint.ioid.isEmpty() && hint.ioid != QLatin1String(capture ? "Input" : "Output"))
            continue;
        TWaveDeviceInfo info;
        info.id = hint.name;
        // ALSA's descriptions have several lines, and a name must fit in one.
        info.name = QString(hint.desc).replace(QLatin1Char('\n'), QLatin1String(", "));
        if (info.name.isEmpty())
            info.name = hint.name;
        info.card = hint.card;
        if (hint.name == QLatin1String("default")) {
            // through a server the card's own volume is not the one heard
            info.card = servers.any() ? -1 : firstCard;
            defaultDevice = info;
        } else if (hint.name == QLatin1String("pipewire")) {
            if (servers.pipewire)
                pipewire = info;
        } else if (hint.name == QLatin1String("pulse")) {
            if (servers.pulse)
                pulse = info;
        } else if (info.card >= 0 && firstCard >= 0) {
            // PCMs without a card that are none of the three names above are left out.
            cards << info;
        }
    }
    QList<TWaveDeviceInfo> list;
    // The order is fixed whatever order the hints came in: default, pipewire, pulse, then the
    // cards. An empty id means that the PCM was not found or its server does not run.
    for (const TWaveDeviceInfo &server : {defaultDevice, pipewire, pulse})
        if (!server.id.isEmpty())
            list << server;
    list += cards;
    return withoutSameNames(list);
}

IWaveDeviceProvider *alsaWaveDeviceProvider()
{
    // One provider for the whole process; callers must not delete it.
    static TAlsaProvider provider;
    return &provider;
}

void watchSoundDevices(QObject *parent, const std::function<void()> &changed)
{
    // the server's microphones come and go without the folder changing
    watchPulseSources(parent, changed);
    const QString folder = QStringLiteral("/dev/snd");
    // Without the folder there is nothing to watch for cards, and only the server's sources are
    // followed.
    if (!QDir(folder).exists())
        return;
    // The watcher belongs to parent, which is also the context of the connection, so changed is no
    // longer called from here once parent is gone.
    auto *watcher = new QFileSystemWatcher(QStringList{folder}, parent);
    QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, parent, [changed](const QString &) { changed(); });
}
