/*
 * Drives the audio facade through whole uses, such as playing bytes, opening MIDI devices or
 * converting media, with fake devices in place of the sound card. A rig rebuilds the facade and
 * the MIDI and wave systems for a test, installs factories that make the fakes, and records
 * message boxes instead of showing them. Tests then call the facade and read the outcome from the
 * fakes' counters, the recorded boxes and the returned error text. The facade and both systems are
 * process-wide, so a rig releases them on the way in and out, and two rigs must not be alive
 * together.
 */
#include "widgets/forms.h"
#include "widgets/widgetinterface.h"
#include "core/taskresult.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midihub.h"
#include "sound/midi/midiplay.h"
#include "sound/soundcontent.h"
#include "sound/sources/mediasource.h"
#include "sound/sources/wavesource.h"
#include "sound/wave/wavedevices.h"

#include <QApplication>
#include <QBuffer>

#include <cmath>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

// Records what the facade asks of an output and plays nothing. No time passes here: a sound counts
// as playing until stop() is called, and a test reports progress or the end itself through
// progress().
class TFakeWaveOutput : public TWaveOutput
{
    Q_OBJECT
public:
    using TWaveOutput::TWaveOutput;
    bool playSource(TMediaSource *, TTaskResult &, float, bool openOnly) override
    {
        ++plays;
        // An open without play is counted in plays too, but leaves the output silent.
        playing = !openOnly;
        return true;
    }
    // as the sound card's output: a second stream only once prepared
    bool playSecondary(TMediaSource *source, TTaskResult &result, float) override
    {
        if (!secondaryPrepared)
            return result.set(QStringLiteral("Secondary has not been prepared."), TTaskResult::etGeneralError);
        TTaskResult r;
        int frames = 0;
        // The source is read to its end at once, one frame a call, so the count shows whether a
        // second sound arrived whole and from its start.
        while (source->read(r))
            ++frames;
        secondaryFrames << frames;
        secondarySources << source;
        return true;
    }
    void prepareSecondary() override { secondaryPrepared = true; }
    bool openSecondary(TMediaSource *, TTaskResult &result) override
    {
        ++secondaryOpens;
        // The error is set only when prepareSecondary() has not run before, because || stops at a
        // true left side.
        return secondaryPrepared || result.set(QStringLiteral("Secondary has not been prepared."),
                                               TTaskResult::etGeneralError);
    }
    void stop() override { ++stops; playing = false; }
    bool isPlaying() const override { return playing; }
    void setFadeUp(bool, int) override {}
    float deviceVolume() const override { return 0.55f; }
    void setDeviceVolume(float) override {}
    void progress(quint32 ms, int type) { emit playProgress(ms, type); }

    int plays = 0, stops = 0, secondaryOpens = 0;
    bool playing = false;
    bool secondaryPrepared = false;
    QList<int> secondaryFrames;     // frames of each second sound played
    // QPointer turns null when its source is deleted, which lets a test see whether a source is
    // still alive.
    QList<QPointer<TMediaSource>> secondarySources;
};

class TFakeMic : public TWaveInput
{
    Q_OBJECT
public:
    using TWaveInput::TWaveInput;
    QString open() override { m_open = true; return {}; }
    void close() override { m_open = false; }
    QString startRecording() override { return {}; }
    void stopRecording() override {}
    bool isOpen() const override { return m_open; }
    bool isRecording() const override { return false; }
    float deviceVolume() const override { return 0.5f; }
    void setDeviceVolume(float) override {}

private:
    bool m_open = false;
};

class TFakeWaveSystem : public TWaveSystem
{
    Q_OBJECT
public:
    // Leaving out a kind of device gives an empty list, which is how the tests get a machine
    // without a microphone.
    TFakeWaveSystem(bool withOutput, bool withInput)
    {
        if (withOutput)
            m_outputs << new TFakeWaveOutput(QStringLiteral("Speakers"), this);
        if (withInput)
            m_inputs << new TFakeMic(QStringLiteral("Mic"), this);
        m_defaultOutput = 0;
    }
};

// A WAV file of 16 silent mono frames.
static QByteArray smallWave()
{
    QByteArray w = QByteArray::fromHex("52494646" "44000000" "57415645" "666d7420" "10000000"
                                       "0100" "0100" "44ac0000" "88580100" "0200" "1000"
                                       "64617461" "20000000");
    // 32 bytes are 16 frames of 2 bytes. The sizes in the header above count them, so both have to
    // change together.
    return w + QByteArray(32, '\0');
}

// A minimal Standard MIDI File: one track with one note.
static QByteArray smallMidiFile()
{
    return QByteArray::fromHex("4d546864000000060000000101e0"
                               "4d54726b0000000c"
                               "00903c40"
                               "8360803c00"
                               "00ff2f00");
}

// A library extract with its bytes in memory.
class TFakeContent : public QObject, public ISoundContent
{
    Q_OBJECT
public:
    // Tests fill these fields before handing the object to the facade: bytes is what the store
    // delivers, error makes the delivery fail, and start and end are the play range in
    // milliseconds.
    QByteArray bytes;
    QString error;
    int start = 0, end = 0;
    int propertyUpdates = 0;

    QByteArray fileData(TTaskResult &result) override
    {
        // Progress is reported before the error is looked at, so a failing transfer also gets half
        // way first.
        emit transferProgress(bytes.size() / 2, bytes.size());
        if (!error.isEmpty())
            result.set(error, TTaskResult::etNetworkError);
        return error.isEmpty() ? bytes : QByteArray();
    }
    int playStart() const override { return start; }
    int playEnd() const override { return end; }
    int secondStart() const override { return 0; }
    int secondEnd() const override { return 0; }
    bool takeMediaProperties(TTaskResult &, TMediaSource *source) override
    {
        propertyUpdates += source->length() >= 0 ? 1 : 0;
        return true;
    }
    // The record sends its own progress signal, so it names itself as the sender. The cast is
    // needed because the method is const and the returned pointer is not.
    QObject *transferNotifier() const override { return const_cast<TFakeContent *>(this); }

signals:
    void transferProgress(qlonglong transferred, qlonglong total);
};

// One second of a 441 Hz tone, mono 16-bit at 44100 Hz.
static QByteArray toneWave()
{
    // 44100 samples make the length exactly 1000 ms, the figure that the range and conversion
    // tests count on.
    QVector<float> samples(44100);
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * float(std::sin(2 * M_PI * 441.0 * i / 44100.0));
    QBuffer out;
    writeMonoWave(samples, &out, 44100);
    return out.data();
}

// Owns the set-up of one test. Its message box hook holds a pointer to this object, so a rig must
// stay where it was made and must not be copied.
struct TAudioRig
{
    QList<TMessageBoxRecord> boxes;
    TAudioSystem *audio = nullptr;
    TMessageBoxHook previous;

    TAudioRig(bool midiOut = true, bool midiIn = true, bool waveOut = true, bool waveIn = true,
              const QString &openError = QString(), const QStringList &moreOutputs = QStringList())
    {
        // Whatever an earlier test left goes first, the facade before the two systems it works on.
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        TWaveSystem::release();
        // The factory runs later, on the first instance() call, and stays set after the rig is
        // gone. It therefore captures the device lists by value.
        TMidiSystem::setFactory([=] {
            return new TMidiSystemFake(midiIn ? QStringList{QStringLiteral("Keys")} : QStringList{},
                                       midiOut ? QStringList{QStringLiteral("Synth")} + moreOutputs : QStringList{});
        });
        // instance() makes the MIDI system here, so that the open error is in place before the
        // facade exists. Without an output the cast gives null and there is nothing to set. Only
        // the first output gets the error.
        if (auto *out = qobject_cast<TMidiOutputRecorder *>(TMidiSystem::instance()->output(0)))
            out->setOpenError(openError);
        TWaveSystem::setFactory([=] { return new TFakeWaveSystem(waveOut, waveIn); });
        installWidgetInterfaces();
        // Answering Ok at once keeps a box from blocking the test. The hook in force before is
        // kept for the destructor to put back.
        previous = setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return QMessageBox::Ok;
        });
        // The facade is made last, when the factories and the box hook are already in place.
        audio = TAudioSystem::instance();
        // Pauses are skipped so that tests don't wait; a test that cares about them sets its own
        // hook.
        audio->setSleepHook([](int) {});
    }
    ~TAudioRig()
    {
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        TWaveSystem::release();
        setMessageBoxHook(previous);
    }
    TFakeWaveOutput *output() const
    {
        // value(0) gives null for an empty list where at(0) would fail. The call to instance()
        // makes the wave system if there is none yet.
        return qobject_cast<TFakeWaveOutput *>(TWaveSystem::instance()->outputs().value(0));
    }
    QStringList titles() const
    {
        QStringList t;
        for (const auto &b : boxes)
            t << b.title;
        return t;
    }
};

// Holds no state of its own. The tests that need the facade make their own rig, so they can run
// alone or in another order.
class TestAudioSystem : public QObject
{
    Q_OBJECT
private slots:
    void detectFormat_data();
    void detectFormat();
    void sniffing_data();
    void sniffing();
    void emptyDataLeavesPlaybackAlone();
    void midiDataPlaysOnThePlayer();
    void gmSetupOnlyAfterSuccessfulOpen();
    void failedOutputOpenWithParentWarns();
    void failedOutputWarnsOncePerSession();
    void failedOutputToldOnceWhateverTheListHeld();
    void anotherOutputChosenOpensAtOnce();
    void secondarySoundPlaysBesideThePrimary();
    void noMicrophoneWarnsOnceWithParent();
    void noMidiInputSwitchesItOff();
    void progressEndsPlayback_data();
    void progressEndsPlayback();
    void activationReleasesAndRestores();
    void contentMedia_data();
    void contentMedia();
    void convertMediaToOpus();
    void waveDevicesListedWhenFirstNeeded();
};

void TestAudioSystem::detectFormat_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("format");
    // 4 + 24 = 28 bytes, the size of an Ogg page header with a single segment, so the codec's own
    // mark starts at offset 28.
    const QByteArray page = QByteArray("OggS") + QByteArray(24, '\0');
    QTest::newRow("vorbis") << page + QByteArray("\x01vorbis", 7) << int(pfOggVorbis);
    QTest::newRow("opus") << page + QByteArray("OpusHead") << int(pfOggOpus);
    // The literal is split because F is a hex digit and would otherwise be read as part of the \x
    // escape. The MPEG-4 row below is split before "ftyp" for the same reason.
    QTest::newRow("ogg, other codec") << page + QByteArray("\x7f" "FLAC") << int(pfOther);
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    QTest::newRow("wave") << QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16) << int(pfWave);
    QTest::newRow("riff, not wave") << QByteArray("RIFF\x10\0\0\0AVI ", 12) << int(pfOther);
    QTest::newRow("mpeg frame FB") << QByteArray("\xff\xfb\x90\x00", 4) << int(pfMpegAudio);
    QTest::newRow("mpeg frame FA") << QByteArray("\xff\xfa\x90\x00", 4) << int(pfMpegAudio);
    QTest::newRow("mpeg-4 audio") << QByteArray("\0\0\0\x20" "ftypM4A \0\0", 14) << int(pfMpeg4Audio);
    QTest::newRow("id3 tag first") << QByteArray("ID3\x03\0\0\0\0\0\0", 10) << int(pfOther);
    QTest::newRow("flac") << QByteArray("fLaC\0\0\0\x22") << int(pfOther);
    // The mark of the container alone doesn't tell the codec, so data that stops here must not be
    // taken for Vorbis or Opus.
    QTest::newRow("truncated ogg") << QByteArray("OggS") << int(pfOther);
}

void TestAudioSystem::detectFormat()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, format);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(int(detectPcmFormat(&buffer)), format);
    // Detection has to put the position back, so that whoever opens the source next reads the same
    // device from its first byte.
    QCOMPARE(buffer.pos(), qint64(0));
}

void TestAudioSystem::sniffing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kind");      // "pcm", "midi" or the error text
    QTest::newRow("wav first") << smallWave() << "pcm";
    QTest::newRow("midi") << smallMidiFile() << "midi";
    // Data shorter than the quoted part is quoted whole, here three bytes as six hex digits.
    QTest::newRow("short garbage") << QByteArray("\x01\x02\xff", 3)
                                   << "Unknown sound data starting with 0102ff.";
    // Of 40 bytes only the first 20 appear in the message, which keeps it short for large files.
    QTest::newRow("long garbage: 20 bytes") << QByteArray(40, 'a')
                                            << QStringLiteral("Unknown sound data starting with %1.")
                                                   .arg(QString(QByteArray(20, 'a').toHex()));
    QTest::newRow("zip without notation reader") << QByteArray("PK\x03\x04rest", 8)
                                                 << "Unknown sound data starting with 504b030472657374.";
}

void TestAudioSystem::sniffing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    TAudioRig rig;
    TTaskResult result;
    const bool made = rig.audio->loadSource(result, bytes);
    TMediaSource *s = rig.audio->currentSource();
    if (kind == "pcm") {
        // The order matters: the source is looked at only after loading succeeded.
        QVERIFY(made && s->isPcm());
    } else if (kind == "midi") {
        QVERIFY(made && qobject_cast<TMidiSource *>(s));
    } else {
        QVERIFY(!made);
        QCOMPARE(result.errorType(), TTaskResult::etGeneralError);
        QCOMPARE(result.message(), kind);
    }
}

void TestAudioSystem::emptyDataLeavesPlaybackAlone()
{
    TAudioRig rig;
    QCOMPARE(rig.audio->playSoundData(smallWave()), QString());
    QVERIFY(rig.audio->isWavePlaying());
    // Empty data must be refused before the running sound is stopped. The stop counter at 0 proves
    // that, and it reaches 1 only through stopAll() below. playSoundData() returns the error text,
    // empty on success.
    QCOMPARE(rig.audio->playSoundData(QByteArray()), QStringLiteral("Sound data is empty."));
    QVERIFY(rig.audio->isWavePlaying());
    QCOMPARE(rig.output()->stops, 0);
    rig.audio->stopAll();
    QVERIFY(!rig.audio->isWavePlaying());
    QCOMPARE(rig.output()->stops, 1);
}

void TestAudioSystem::midiDataPlaysOnThePlayer()
{
    TAudioRig rig;
    QVERIFY(rig.audio->openMidiOutput(nullptr));
    QCOMPARE(rig.audio->playSoundData(smallMidiFile()), QString());
    QVERIFY(rig.audio->midiPlay()->isPlaying());
    // MIDI data goes to the MIDI player, so the wave output must not have been asked for anything.
    QCOMPARE(rig.output()->plays, 0);
    // The first four bytes mark it as MIDI but no usable header follows, so loading has to fail
    // with a text.
    QVERIFY(!rig.audio->playSoundData(QByteArray("MThd\0\0\0\0", 8)).isEmpty());
    rig.audio->stopAll();
}

// The inner block ends the first rig before the second is made, since both work on the same
// process-wide systems.
void TestAudioSystem::gmSetupOnlyAfterSuccessfulOpen()
{
    {
        TAudioRig rig(true, true, true, true, QStringLiteral("busy"));
        QVERIFY(!rig.audio->openMidiOutput(nullptr));
        QVERIFY(rig.boxes.isEmpty());
        QVERIFY(!rig.audio->gmSetupPlayed());
    }
    TAudioRig rig;
    int sleeps = 0;
    // The first open must not pause at all, the second asks for one pause of 200 ms. If the time
    // differs, QCOMPARE leaves the lambda before the count goes up.
    rig.audio->setSleepHook([&](int ms) { QCOMPARE(ms, 200); ++sleeps; });
    QVERIFY(rig.audio->openMidiOutput(nullptr));
    QVERIFY(rig.audio->gmSetupPlayed());
    QCOMPARE(sleeps, 0);
    QVERIFY(rig.audio->openMidiOutput(nullptr));
    QCOMPARE(sleeps, 1);
}

// The parent makes the difference: with the same busy device and a null parent, the test above
// expects no box.
void TestAudioSystem::failedOutputOpenWithParentWarns()
{
    TAudioRig rig(true, true, true, true, QStringLiteral("busy"));
    QWidget parent;
    QVERIFY(!rig.audio->openMidiOutput(&parent));
    QCOMPARE(rig.titles(), QStringList{"MIDI output"});
    QVERIFY(rig.boxes.at(0).text.contains("The error message is:\n\nbusy"));
    QVERIFY(!rig.audio->gmSetupPlayed());
}

void TestAudioSystem::failedOutputWarnsOncePerSession()
{
    TAudioRig rig(true, true, true, true, QStringLiteral("busy"));
    auto *device = qobject_cast<TMidiOutputRecorder *>(TMidiSystem::instance()->output(0));
    QVERIFY(device);
    QWidget parent;
    rig.audio->openAllDevices(&parent);
    QCOMPARE(rig.titles(), QStringList{"MIDI output"});
    QVERIFY(rig.audio->midiOutputUnavailable());
    // later activities and returns to the program: no box, no new attempt
    device->setOpenError(QString());
    for (int i = 0; i < 3; ++i) {
        rig.audio->closeAllDevices();
        rig.audio->restoreDevices(&parent);
        rig.audio->openAllDevices(&parent);
    }
    QCOMPARE(rig.titles(), QStringList{"MIDI output"});
    QVERIFY(!device->isOpen());
    // the session plays silently on
    TMidiOutput *silent = rig.audio->midiPlay()->output();
    QVERIFY(silent != device);
    QVERIFY(silent->isOpen());
    QCOMPARE(rig.audio->playSoundData(smallMidiFile()), QString());
    QVERIFY(rig.audio->midiPlay()->isPlaying());
    rig.audio->stopAll();
    QVERIFY(device->messages().isEmpty());
}

// The settings choose a working device after the first failed: it opens at
// once and plays; the failed one chosen again is tried again.
void TestAudioSystem::anotherOutputChosenOpensAtOnce()
{
    // The extra name becomes output 1 and opens normally, as the rig sets the error on output 0
    // only.
    TAudioRig rig(true, true, true, true, QStringLiteral("busy"), {QStringLiteral("Piano")});
    auto *piano = qobject_cast<TMidiOutputRecorder *>(TMidiSystem::instance()->output(1));
    QVERIFY(piano);
    QWidget parent;
    rig.audio->settings().midi_output_device = QStringLiteral("Synth");
    rig.audio->openAllDevices(&parent);
    QVERIFY(rig.audio->midiOutputUnavailable());
    QVERIFY(!rig.audio->openMidiOutput(&parent));      // the same device: no new attempt
    QCOMPARE(rig.titles(), QStringList{"MIDI output"});

    rig.audio->settings().midi_output_device = QStringLiteral("Piano");
    QVERIFY(rig.audio->openMidiOutput(&parent));
    QVERIFY(!rig.audio->midiOutputUnavailable());
    QCOMPARE(rig.audio->midiPlay()->output(), piano);
    QVERIFY(piano->isOpen());
    // Messages sent while opening are dropped, so that what is found below comes from the file.
    piano->clearMessages();
    QCOMPARE(rig.audio->playSoundData(smallMidiFile()), QString());
    // The bytes are packed with the status lowest: 0x90, then note 0x3c, then velocity 0x40, the
    // note in smallMidiFile(). The player sends it in its own time, so the check is repeated while
    // events run.
    QTRY_VERIFY(piano->shortMessages().contains(0x403c90u));

    rig.audio->settings().midi_output_device = QStringLiteral("Synth");
    QVERIFY(!rig.audio->openMidiOutput(&parent));
    // A second box shows that choosing Piano in between ended the memory of the failure, and Synth
    // was really tried again.
    QCOMPARE(rig.titles(), (QStringList{"MIDI output", "MIDI output"}));
    rig.audio->stopAll();
}

// A tap over a playing sound: the second stream, prepared on the first use;
// the sound playing and the current source stay.
void TestAudioSystem::secondarySoundPlaysBesideThePrimary()
{
    TAudioRig rig;
    QCOMPARE(rig.audio->playSoundData(toneWave()), QString());
    TMediaSource *current = rig.audio->currentSource();
    QVERIFY(rig.output()->playing);
    QCOMPARE(rig.audio->prepareSecondarySound(smallWave()), QString());
    QCOMPARE(rig.output()->secondaryOpens, 1);
    QSignalSpy stopped(rig.audio, &TAudioSystem::wavePlayStopped);
    // The third argument asks for the second stream. Each round hands over the whole sound again,
    // so three rounds must give three counts of 16 frames.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(rig.audio->playSoundData(smallWave(), nullptr, true, 1.0f), QString());
    QCOMPARE(rig.output()->secondaryFrames, (QList<int>{16, 16, 16}));
    // taps close together overlap: the earlier ones are still read by their streams
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<TMediaSource> &source : qAsConst(rig.output()->secondarySources))
        QVERIFY(source);
    QVERIFY(rig.output()->playing);
    QCOMPARE(rig.output()->stops, 0);
    // The end of a second sound must not be announced as the end of the primary one.
    QCOMPARE(stopped.count(), 0);
    QCOMPARE(rig.audio->currentSource(), current);
    QCOMPARE(rig.audio->playSecondarySound(QByteArray("\x01\x02\xff", 3)),
             QStringLiteral("Unknown sound data starting with 0102ff."));
    QCOMPARE(rig.audio->playSecondarySound(QByteArray()), QStringLiteral("Sound data is empty."));
    rig.audio->stopAll();
}

// The list of outputs found empty for a while (the devices being made again)
// between two starts of the session: the output that failed is still not
// tried and told about again.
void TestAudioSystem::failedOutputToldOnceWhateverTheListHeld()
{
    TAudioRig rig(true, true, true, true, QStringLiteral("busy"));
    QWidget parent;
    rig.audio->openAllDevices(&parent);
    QCOMPARE(rig.titles(), QStringList{"MIDI output"});
    // Replaces the whole MIDI system while the facade lives on, so the failure has to be
    // remembered by the facade and not by the device object. With an empty list there is no output
    // to give the error to.
    auto remake = [](const QStringList &outputs) {
        TMidiSystem::release();
        TMidiSystem::setFactory([outputs] { return new TMidiSystemFake({}, outputs); });
        if (auto *out = qobject_cast<TMidiOutputRecorder *>(TMidiSystem::instance()->output(0)))
            out->setOpenError(QStringLiteral("busy"));
    };
    // With no output in the list, opening must neither show a box nor forget which output failed.
    remake({});
    rig.audio->openAllDevices(&parent);
    remake({QStringLiteral("Synth")});
    rig.audio->openAllDevices(&parent);
    QCOMPARE(rig.titles(), QStringList{"MIDI output"});
    QVERIFY(rig.audio->midiOutputUnavailable());
}

void TestAudioSystem::noMicrophoneWarnsOnceWithParent()
{
    TAudioRig rig(true, true, true, false);
    QWidget parent;
    // A call without a parent fails silently and must not use up the one warning, which the next
    // call with a parent still has to give.
    QVERIFY(!rig.audio->startPitchRecognition(nullptr));
    QVERIFY(rig.boxes.isEmpty());
    QVERIFY(!rig.audio->startPitchRecognition(&parent));
    QVERIFY(!rig.audio->startPitchRecognition(&parent));
    QCOMPARE(rig.titles(), QStringList{"Sound input"});
    QVERIFY(rig.boxes.at(0).text.startsWith("You don't appear to have any sound recording devices"));
}

// With no input to open, the facade turns the setting off and calls onMidiInputOff, so that the
// owner of the settings learns of the change. No box is shown for it.
void TestAudioSystem::noMidiInputSwitchesItOff()
{
    TAudioRig rig(true, false);
    bool told = false;
    rig.audio->settings().onMidiInputOff = [&] { told = true; };
    QVERIFY(!rig.audio->openMidiInput(nullptr));
    QVERIFY(!rig.audio->settings().MIDI_INPUT);
    QVERIFY(told);
    QVERIFY(rig.boxes.isEmpty());
}

// Types 4 and 5 both end the playback, and only 5 reports it as aborted. Type 1 is passed on as
// progress and ends nothing.
void TestAudioSystem::progressEndsPlayback_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("stops");         // wavePlayStopped count
    QTest::addColumn<bool>("aborted");
    QTest::newRow("buffer") << 1 << 0 << false;
    QTest::newRow("ended") << 4 << 1 << false;
    QTest::newRow("aborted") << 5 << 1 << true;
}

void TestAudioSystem::progressEndsPlayback()
{
    QFETCH(int, type);
    QFETCH(int, stops);
    QFETCH(bool, aborted);
    TAudioRig rig;
    QCOMPARE(rig.audio->playSoundData(smallWave()), QString());
    QSignalSpy progress(rig.audio, &TAudioSystem::wavePlayProgress);
    QSignalSpy stopped(rig.audio, &TAudioSystem::wavePlayStopped);
    rig.output()->progress(300, type);
    QCOMPARE(progress.count(), 1);
    QCOMPARE(stopped.count(), stops);
    // The flag can be read only if a signal was recorded; in the buffer row the spy is empty.
    if (stops)
        QCOMPARE(stopped.at(0).at(0).toBool(), aborted);
}

void TestAudioSystem::activationReleasesAndRestores()
{
    TAudioRig rig;
    TAudioActivationCharm charm;
    rig.audio->openAllDevices(nullptr);
    TMidiHub *hub = rig.audio->midiHub();
    TMidiOutput *out = TMidiSystem::instance()->output(0);
    // The input is opened as well, so that the test can show that the two directions are treated
    // differently on return.
    hub->setMidiInputOpen(true);
    QVERIFY(out->isOpen());
    QVERIFY(TMidiSystem::instance()->input(0)->isOpen());

    QEvent deactivate(QEvent::ApplicationDeactivate);
    // sendEvent() delivers before it returns, so the devices can be checked at once without an
    // event loop.
    QCoreApplication::sendEvent(qApp, &deactivate);
    QVERIFY(!out->isOpen());
    QVERIFY(!TMidiSystem::instance()->input(0)->isOpen());
    QVERIFY(!hub->isActive());

    QEvent activate(QEvent::ApplicationActivate);
    QCoreApplication::sendEvent(qApp, &activate);
    QVERIFY(hub->isActive());
    QVERIFY(out->isOpen());
    // The input waits for a drill to open it again.
    QVERIFY(!TMidiSystem::instance()->input(0)->isOpen());
    QVERIFY(rig.boxes.isEmpty());
}

// An empty text means that the sound must play. The tone lasts 1000 ms, so a start of 500 lies
// inside it and 5000 doesn't.
void TestAudioSystem::contentMedia_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("playStart");
    QTest::addColumn<QString>("text");
    QTest::newRow("plays its range") << toneWave() << QString() << 500 << QString();
    QTest::newRow("store error") << toneWave() << "Server unreachable" << 0 << "Server unreachable";
    QTest::newRow("empty media") << QByteArray() << QString() << 0 << "Sound data is empty.";
    QTest::newRow("range beyond the end") << toneWave() << QString() << 5000
                                          << "Start position 5000 is beyond the end of the sound file at 1000.";
}

void TestAudioSystem::contentMedia()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QFETCH(int, playStart);
    QFETCH(QString, text);
    TAudioRig rig;
    TFakeContent content;
    content.bytes = bytes;
    content.error = error;
    content.start = playStart;
    QCOMPARE(rig.audio->playContent(&content, nullptr, 1.0f), text);
    // A refused sound must not reach the output at all, not even to be opened.
    QCOMPARE(rig.output()->plays, text.isEmpty() ? 1 : 0);
    if (text.isEmpty()) {
        auto *pcm = qobject_cast<TPcmSource *>(rig.audio->currentSource());
        QVERIFY(pcm);
        // 500 ms at 44100 Hz is frame 22050. The fake output reads nothing, so the position is
        // still where the facade put it.
        QCOMPARE(int(pcm->startFrame()), 22050);
        QCOMPARE(int(pcm->position()), 22050);
    }
}

void TestAudioSystem::convertMediaToOpus()
{
    TAudioRig rig;
    QByteArray wave = toneWave();
    QBuffer in(&wave);
    QBuffer out;
    TFakeContent record;
    TTaskResult result;
    QVERIFY2(rig.audio->convertMedia(result, &in, &record, &out, nullptr, false), qPrintable(result.text()));
    QCOMPARE(record.propertyUpdates, 1);
    QVERIFY(out.data().startsWith("OggS"));
    // Offset 28 is the end of the first Ogg page header, as in detectFormat_data().
    QCOMPARE(out.data().mid(28, 8), QByteArray("OpusHead"));
    // The stored form decodes to the same length at the Opus rate.
    QByteArray opus = out.data();
    QBuffer back(&opus);
    back.open(QIODevice::ReadOnly);
    TPcmSource *decoded = TPcmSource::createPcmSource(&back, nullptr, false);
    QVERIFY(decoded && decoded->open(result));
    // The tone is resampled on its way to Opus, so the length may differ by a millisecond from
    // rounding.
    QVERIFY(qAbs(decoded->length() - 1000) <= 1);
    // The source was made without a parent and is deleted by hand, while the buffer it reads from
    // still exists.
    delete decoded;

    // Without an output only the record is updated; unknown data converts nothing.
    QByteArray again = toneWave();
    QBuffer in2(&again);
    QVERIFY(rig.audio->convertMedia(result, &in2, &record, nullptr, nullptr, false));
    QCOMPARE(record.propertyUpdates, 2);
    QByteArray junk(30, 'z');
    QBuffer in3(&junk);
    in3.open(QIODevice::ReadOnly);
    QVERIFY(!rig.audio->convertMedia(result, &in3, &record, &out, nullptr, true));
    QVERIFY(result.message().startsWith("Unknown sound data starting with"));
    // Data that can't be recognised must leave the record untouched, so the count stays at 2.
    QCOMPARE(record.propertyUpdates, 2);
}

// The facade lists no wave devices when it is made: the system comes at its
// first use, and the facade follows each one made.
void TestAudioSystem::waveDevicesListedWhenFirstNeeded()
{
    TAudioSystem::releaseInstance();
    TWaveSystem::release();
    int made = 0;
    // The count tells how often a wave system was made. The factory refers to a local variable, so
    // it has to be taken out again before this function returns.
    TWaveSystem::setFactory([&made] {
        ++made;
        return new TFakeWaveSystem(true, true);
    });
    TAudioSystem *audio = TAudioSystem::instance();
    QCOMPARE(made, 0);
    QVERIFY(!TWaveSystem::existing());
    for (int round = 1; round <= 2; ++round) {
        // The setting is written again in each round because the round before renamed it.
        audio->settings().mic_input_device = QStringLiteral("Mic");
        // instance() makes the system within this statement, so the facade has to be connected by
        // the time it returns or the rename is lost. The flag is true for an input, and the old
        // name must match the setting for it to change.
        emit TWaveSystem::instance()->audioHardwareNameChanged(true, QStringLiteral("Mic"), QStringLiteral("USB Mic"));
        QCOMPARE(made, round);
        QCOMPARE(audio->settings().mic_input_device, QStringLiteral("USB Mic"));
        // Dropping the system forces the next round to make another, which shows that the facade
        // follows later ones too.
        TWaveSystem::release();
    }
    // a system made after the facade went is made without it
    TAudioSystem::releaseInstance();
    QVERIFY(TWaveSystem::instance());
    // Two systems came from the rounds and the third from the call above, with no facade there to
    // connect to it.
    QCOMPARE(made, 3);
    TWaveSystem::release();
    TWaveSystem::setFactory(nullptr);
}

// Several tests create a QWidget as the parent of boxes, which needs the full QApplication that
// this macro sets up.
QTEST_MAIN(TestAudioSystem)
#include "tst_audiosystem.moc"
