/*
 * Checks the FFmpeg decoder beside the program's own WAV and Ogg readers, on one 3 s stereo phrase
 * stored in many formats. A source is given a device and perhaps a play range, then opened, moved
 * to its start and read frame by frame until a read fails; the task result tells whether that was
 * the normal end. Playback tests put a fake output system in place of the sound hardware and look
 * at the blocks written to it. The first slots must stay first: they register the decoder for the
 * others and check that its libraries are not yet loaded.
 */
#include "core/taskresult.h"
#include "sound/audiosystem.h"
#include "sound/sources/ffmpegsource.h"
#include "sound/sources/mediasource.h"
#include "sound/sources/oggsource.h"
#include "sound/sources/wavesource.h"
#include "sound/wave/wavefake.h"
#include "sound/wave/wavepump.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QtTest>

extern "C" {
#include <libavcodec/version.h>
}

#include <dlfcn.h>

#include <memory>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(SELVANE_BINARY_DIR "/tests/fixtures/media/") + name;
}

QByteArray fixtureBytes(const QString &name)
{
    QFile f(fixture(name));
    // Aborts the whole run, because every comparison made from missing data would mislead. This
    // also works in the data functions, where no test row exists yet.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

struct TOpened
{
    // The buffer is declared before the source that reads from it, so it is destroyed after the
    // source.
    QBuffer buffer;
    std::unique_ptr<TPcmSource> source;
    TTaskResult result;
    bool ok = false;

    TOpened(const QByteArray &bytes, int playStart = 0, int playEnd = 0, TPcmFormat format = pfOther)
    {
        buffer.setData(bytes);
        source.reset(new TFfmpegSource(&buffer, nullptr, format));
        // The range is in milliseconds and is set before opening, so the first seek already goes
        // to the right frame. With 0 and 0 the whole sound is read.
        source->setPlayRange(playStart, playEnd);
        // The seek runs only if opening succeeded, and result then still holds the message of the
        // step that failed.
        ok = source->open(result) && source->seekToStart(result);
    }
};

// Every frame until the first failure, interleaved.
QVector<float> readAll(TPcmSource *source, TTaskResult &result, int limit = 1 << 24)
{
    QVector<float> samples;
    while (samples.size() < limit && source->read(result))
        samples += source->frame();
    return samples;
}

// The reference phrase's samples as our WAV reader gives them; empty when it cannot be read.
QVector<float> phraseSamples()
{
    QBuffer wav;
    wav.setData(fixtureBytes(QStringLiteral("phrase.wav")));
    TWaveSource wave(&wav, nullptr);
    TTaskResult result;
    if (!wave.open(result) || !wave.seekToStart(result))
        return {};
    return readAll(&wave, result);
}

// A wave system with one pumped output over a fake back end.
class TFakePumpSystem : public TWaveSystem
{
public:
    // The output's back end is made by this provider on demand, so a test can reach through it to
    // the blocks that were written.
    TFakeWaveDeviceProvider provider;
    TFakePumpSystem()
    {
        m_outputs << new TPumpWaveOutput(
            QStringLiteral("Speakers"), QStringLiteral("hw:0"),
            [this]() { return provider.createOutput(TFakeWaveDeviceProvider::device(QStringLiteral("Speakers"))); },
            new TMixerVolumeControl(nullptr), this);
        // The only output is made the default, so sound played without naming a device goes to it.
        m_defaultOutput = 0;
    }
};

} // namespace

class TestFfmpeg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void librariesOpenedAtFirstUse();
    void mp3OpensAndReadsToTheEnd();
    void flacEqualsItsWave();
    void widerWavesEqualTheir16Bits_data();
    void widerWavesEqualTheir16Bits();
    void oggFromFfmpeg_data();
    void oggFromFfmpeg();
    void startFrameReadsAsStraightRead();
    void endFrameEndsTheRange();
    void sniffing_data();
    void sniffing();
    void mp3PlaysOnTheWaveOutput();
    void lowRateWaveReadsAndPlays();
    void badInput_data();
    void badInput();
    void sequentialDevice();
    void dataAfterTheDeviceStart();
    void playlistsOpenNothing_data();
    void playlistsOpenNothing();
};

void TestFfmpeg::initTestCase()
{
    // Without a factory, mp3 must be missing from the list. This proves that the extensions
    // checked below come from the registered decoder, which then stays registered for the
    // remaining tests.
    setPlatformDecoderFactory(nullptr);
    QVERIFY(!TPcmSource::supportedFileExtensions(false).contains(QStringLiteral("mp3")));
    setPlatformDecoderFactory(TFfmpegSource::create);
    const QStringList extensions = TPcmSource::supportedFileExtensions(true);
    for (const QString &e : TFfmpegSource::fileExtensions())
        QVERIFY(extensions.contains(QStringLiteral("*.") + e));
    QVERIFY(QFile::exists(fixture(QStringLiteral("phrase.mp3"))));
}

// FFmpeg's libraries (and the many they link) are opened when first needed,
// not with the program.
void TestFfmpeg::librariesOpenedAtFirstUse()
{
    const QByteArray avcodec = "libavcodec.so." + QByteArray::number(LIBAVCODEC_VERSION_MAJOR);
    // With RTLD_NOLOAD, dlopen returns a handle only if the library is already in the process.
    // Null here shows that neither starting the program nor registering the decoder loaded it. The
    // major version comes from the headers, as the library's file name carries it.
    QVERIFY(!::dlopen(avcodec.constData(), RTLD_LAZY | RTLD_NOLOAD));
    QVERIFY(TFfmpegSource::decodersAvailable());
    // The same question now finds the library. The handle adds a reference even with RTLD_NOLOAD,
    // so it is closed again.
    void *opened = ::dlopen(avcodec.constData(), RTLD_LAZY | RTLD_NOLOAD);
    QVERIFY(opened);
    ::dlclose(opened);
}

void TestFfmpeg::mp3OpensAndReadsToTheEnd()
{
    TOpened o(fixtureBytes(QStringLiteral("phrase.mp3")), 0, 0, pfMpegAudio);
    QVERIFY2(o.ok, qPrintable(o.result.message()));
    QCOMPARE(o.source->sampleRate(), 44100);
    QCOMPARE(o.source->channels(), 2);
    QCOMPARE(o.source->format(), pfMpegAudio);
    // The phrase has 3 x 44100 = 132300 frames. MP3 stores blocks of 1152 and adds encoder delay,
    // so the count may be off by a little more than one block.
    QVERIFY2(qAbs(qint64(o.source->frameCount()) - 132300) <= 2000, qPrintable(QString::number(o.source->frameCount())));
    const QVector<float> samples = readAll(o.source.get(), o.result);
    QCOMPARE(o.result.errorType(), TTaskResult::etEndOfData);
    QCOMPARE(o.result.message(), QStringLiteral("End of data"));
    QVERIFY(qAbs(samples.size() / 2 - 132300) <= 2000);
    float peak = 0;
    for (float v : samples)
        peak = qMax(peak, qAbs(v));
    // A lossy decoder can overshoot full scale slightly, so peaks above 1 are accepted. The lower
    // bound rules out silence.
    QVERIFY(peak > 0.05f && peak <= 1.5f);
}

void TestFfmpeg::flacEqualsItsWave()
{
    const QVector<float> expected = phraseSamples();
    QVERIFY(!expected.isEmpty());

    TOpened o(fixtureBytes(QStringLiteral("phrase.flac")));
    QVERIFY2(o.ok, qPrintable(o.result.message()));
    QCOMPARE(o.source->frameCount(), 132300u);
    const QVector<float> samples = readAll(o.source.get(), o.result);
    QCOMPARE(o.result.message(), QStringLiteral("End of data"));
    QCOMPARE(samples.size(), expected.size());
    for (int i = 0; i < samples.size(); ++i)
        if (qAbs(samples[i] - expected[i]) > 1.0f / 32767.0f)
            QFAIL(qPrintable(QStringLiteral("sample %1: %2 against %3").arg(i).arg(samples[i]).arg(expected[i])));
}

void TestFfmpeg::widerWavesEqualTheir16Bits_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("24-bit") << "phrase-s24.wav";
    QTest::newRow("32-bit") << "phrase-s32.wav";
    QTest::newRow("float") << "phrase-f32.wav";
}

// ffmpeg writes samples wider than 16 bits in the extensible layout.
void TestFfmpeg::widerWavesEqualTheir16Bits()
{
    QFETCH(QString, name);
    const QVector<float> expected = phraseSamples();
    QVERIFY(!expected.isEmpty());

    QBuffer wider;
    wider.setData(fixtureBytes(name));
    wider.open(QIODevice::ReadOnly);
    std::unique_ptr<TPcmSource> made(TPcmSource::createPcmSource(&wider, nullptr, false));
    // The cast gives null if another reader was chosen, so the test fails rather than passing by
    // way of FFmpeg.
    auto *source = qobject_cast<TWaveSource *>(made.get());
    QVERIFY(source);
    TTaskResult result;
    QVERIFY2(source->open(result) && source->seekToStart(result), qPrintable(result.message()));
    QCOMPARE(source->channels(), 2);
    QCOMPARE(source->sampleRate(), 44100);
    const QVector<float> samples = readAll(source, result);
    // The WAV reader ends with a different message from FFmpeg's "End of data", and this is its
    // normal end too.
    QCOMPARE(result.message(), QStringLiteral("Tried to read data outside range"));
    QCOMPARE(samples.size(), expected.size());
    for (int i = 0; i < samples.size(); ++i)
        if (qAbs(samples[i] - expected[i]) > 1e-6f)
            QFAIL(qPrintable(QStringLiteral("sample %1: %2 against %3").arg(i).arg(samples[i]).arg(expected[i])));
}

void TestFfmpeg::oggFromFfmpeg_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rate");
    QTest::newRow("Vorbis") << "phrase.ogg" << 44100;
    // Opus decodes at 48000 whatever rate the recording had, unlike Vorbis, which keeps its own.
    QTest::newRow("Opus") << "phrase.opus" << 48000;
    QTest::newRow("Vorbis at 4 kHz") << "phrase-4k.ogg" << 4000;
}

// Ogg files written by ffmpeg's encoders go to the program's own decoders
// and play for the phrase's 3 s.
void TestFfmpeg::oggFromFfmpeg()
{
    QFETCH(QString, name);
    QFETCH(int, rate);
    QBuffer buffer;
    buffer.setData(fixtureBytes(name));
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<TPcmSource> source(TPcmSource::createPcmSource(&buffer, nullptr, false));
    // With the FFmpeg decoder registered, it could take these files as well. The casts make sure
    // the built-in Ogg readers come first.
    QVERIFY(qobject_cast<TOggVorbisSource *>(source.get()) || qobject_cast<TOpusSource *>(source.get()));
    TTaskResult result;
    QVERIFY2(source->open(result) && source->seekToStart(result), qPrintable(result.message()));
    QCOMPARE(source->sampleRate(), rate);
    QCOMPARE(source->channels(), 2);
    QVERIFY2(qAbs(qint64(source->length()) - 3000) <= 30, qPrintable(QString::number(source->length())));
    const QVector<float> samples = readAll(source.get(), result);
    QCOMPARE(result.errorType(), TTaskResult::etEndOfData);
    // The count announced on opening must be exactly what is delivered, while the length in
    // milliseconds may be 30 off.
    QCOMPARE(quint32(samples.size() / 2), source->frameCount());
    float peak = 0;
    for (float v : samples)
        peak = qMax(peak, qAbs(v));
    QVERIFY(peak > 0.05f);
}

void TestFfmpeg::startFrameReadsAsStraightRead()
{
    TOpened straight(fixtureBytes(QStringLiteral("phrase.flac")));
    QVERIFY(straight.ok);
    const QVector<float> all = readAll(straight.source.get(), straight.result);

    TOpened cut(fixtureBytes(QStringLiteral("phrase.flac")), 1000);
    QVERIFY2(cut.ok, qPrintable(cut.result.message()));
    // 1000 ms at 44100 is frame 44100. In stereo that is 88200 samples, which is why the expected
    // tail starts at 2 * 44100.
    QCOMPARE(cut.source->startFrame(), 44100u);
    QCOMPARE(cut.source->position(), 44100u);
    const QVector<float> tail = readAll(cut.source.get(), cut.result);
    QCOMPARE(tail.size(), all.size() - 2 * 44100);
    QVERIFY(tail == all.mid(2 * 44100));
    // seeking again gives the same frames
    QVERIFY(cut.source->seekToStart(cut.result));
    // Only 2000 samples are compared here, enough to show that the second seek lands on the same
    // frame after reading to the end.
    QVERIFY(readAll(cut.source.get(), cut.result, 2000) == all.mid(2 * 44100, 2000));
}

void TestFfmpeg::endFrameEndsTheRange()
{
    for (const QString &name : {QStringLiteral("phrase.flac"), QStringLiteral("phrase.mp3")}) {
        TOpened o(fixtureBytes(name), 0, 500);
        QVERIFY2(o.ok, qPrintable(o.result.message()));
        // 500 ms is 22050 frames. MP3 must stop there just as exactly as FLAC, although its own
        // blocks do not end at that frame.
        QCOMPARE(o.source->endFrame(), 22050u);
        const QVector<float> samples = readAll(o.source.get(), o.result);
        QCOMPARE(samples.size(), 22050 * 2);
        QCOMPARE(o.result.errorType(), TTaskResult::etEndOfData);
    }
}

void TestFfmpeg::sniffing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::newRow("mp3") << "phrase.mp3" << int(pfMpegAudio);
    // Even a tag in front changes the reported format: the same kind of sound is then no longer
    // recognised as MPEG audio, but it still reaches the decoder.
    QTest::newRow("mp3 with ID3 tag") << "phrase-id3.mp3" << int(pfOther);
    QTest::newRow("m4a") << "phrase.m4a" << int(pfMpeg4Audio);
    QTest::newRow("flac") << "phrase.flac" << int(pfOther);
    QTest::newRow("ADTS AAC") << "phrase.aac" << int(pfOther);
    QTest::newRow("wma") << "phrase.wma" << int(pfOther);
}

void TestFfmpeg::sniffing()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    QBuffer buffer;
    buffer.setData(fixtureBytes(name));
    TTaskResult result;
    // A buffer has no file name, so the bytes alone decide which source is made.
    std::unique_ptr<TMediaSource> source(TAudioSystem::instance()->createSource(result, &buffer, nullptr));
    QVERIFY2(source, qPrintable(result.message()));
    auto *ffmpeg = qobject_cast<TFfmpegSource *>(source.get());
    QVERIFY(ffmpeg);
    QCOMPARE(int(ffmpeg->format()), format);
    QVERIFY(source->open(result) && source->seekToStart(result));
    QCOMPARE(ffmpeg->sampleRate(), 44100);
    QVERIFY(qAbs(qint64(source->length()) - 3000) < 100);
    QVERIFY(source->read(result));
}

void TestFfmpeg::mp3PlaysOnTheWaveOutput()
{
    // The factory is asked only when a new wave system is needed, so an existing one has to be
    // released first. Releasing it again at the end keeps the fake from serving the next test.
    TWaveSystem::release();
    TFakePumpSystem *made = nullptr;
    TWaveSystem::setFactory([&made]() { return made = new TFakePumpSystem; });
    TAudioSystem *audio = TAudioSystem::instance();
    // An empty answer means success, as errors come back as text.
    QCOMPARE(audio->playSoundData(fixtureBytes(QStringLiteral("phrase.mp3"))), QString());
    QVERIFY(made);
    // The pump opens and fills the output after the call has returned, so the test waits for the
    // back end and then for queued blocks.
    QTRY_VERIFY(!made->provider.outputBackends.isEmpty());
    TFakeWaveOutputBackend *backend = made->provider.outputBackends.first();
    QTRY_VERIFY(backend->queued() > 0);
    QCOMPARE(backend->sampleRate, 44100);
    bool sound = false;
    for (const QByteArray &block : backend->written)
        sound = sound || block.count('\0') < block.size() / 2;
    QVERIFY(sound);
    audio->stopAll();
    TWaveSystem::release();
}

// A 4 kHz recording: our reader gives the samples ffmpeg reads from its own file, and the
// output opens at that rate.
void TestFfmpeg::lowRateWaveReadsAndPlays()
{
    const QByteArray bytes = fixtureBytes(QStringLiteral("phrase-4k.wav"));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<TPcmSource> made(TPcmSource::createPcmSource(&buffer, nullptr, false));
    auto *wave = qobject_cast<TWaveSource *>(made.get());
    QVERIFY(wave);
    TTaskResult result;
    QVERIFY2(wave->open(result) && wave->seekToStart(result), qPrintable(result.message()));
    QCOMPARE(wave->sampleRate(), 4000);
    QCOMPARE(wave->channels(), 2);
    QVERIFY2(qAbs(qint64(wave->length()) - 3000) <= 5, qPrintable(QString::number(wave->length())));
    const QVector<float> samples = readAll(wave, result);
    // FFmpeg reads the very same bytes, so both sample lists must agree in length and value.
    TOpened reference(bytes);
    QVERIFY2(reference.ok, qPrintable(reference.result.message()));
    const QVector<float> expected = readAll(reference.source.get(), reference.result);
    QCOMPARE(samples.size(), expected.size());
    for (int i = 0; i < samples.size(); ++i)
        if (qAbs(samples[i] - expected[i]) > 1e-6f)
            QFAIL(qPrintable(QStringLiteral("sample %1: %2 against %3").arg(i).arg(samples[i]).arg(expected[i])));

    TWaveSystem::release();
    TFakePumpSystem *system = nullptr;
    TWaveSystem::setFactory([&system]() { return system = new TFakePumpSystem; });
    TAudioSystem *audio = TAudioSystem::instance();
    QCOMPARE(audio->playSoundData(bytes), QString());
    QVERIFY(system);
    QTRY_VERIFY(!system->provider.outputBackends.isEmpty());
    TFakeWaveOutputBackend *backend = system->provider.outputBackends.first();
    QTRY_VERIFY(backend->queued() > 0);
    // The output takes the file's own 4000, which shows that nothing was resampled on the way.
    QCOMPARE(backend->sampleRate, 4000);
    QCOMPARE(backend->channels, 2);
    audio->stopAll();
    TWaveSystem::release();
}

void TestFfmpeg::badInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // A minimum of -1 marks the rows that go through the audio system; the others read from the
    // decoder and need a number of frames within the range.
    QTest::addColumn<int>("minFrames");
    QTest::addColumn<int>("maxFrames");
    QTest::addColumn<qint64>("frameCount");
    const QByteArray mp3 = fixtureBytes(QStringLiteral("phrase.mp3"));
    const QByteArray m4a = fixtureBytes(QStringLiteral("phrase.m4a"));
    const QByteArray flac = fixtureBytes(QStringLiteral("phrase.flac"));
    // the facade's answers
    QTest::newRow("empty") << QByteArray() << "Sound data is empty." << -1 << -1 << qint64(-1);
    QTest::newRow("garbage") << QByteArray(4000, 'x') << "Unknown sound data starting with " << -1 << -1 << qint64(-1);
    QByteArray random(5000, '\0');
    for (int i = 0; i < random.size(); ++i)
        random[i] = char((i * 7919 + 13) % 251);
    QTest::newRow("noise") << random << "Unknown sound data starting with " << -1 << -1 << qint64(-1);
    QByteArray badOpus = fixtureBytes(QStringLiteral("../../../sound/sounds/fixtures/mono16k.opus"));
    // Inverting all the bits surely changes the byte, whatever it was. The empty message in the
    // row stands for either of two accepted answers.
    badOpus[22] = char(~badOpus[22]);   // the first page's checksum
    // "...an Ogg bitstream;  error %1." or the read error of the file
    QTest::newRow("corrupt opus") << badOpus << "" << -1 << -1 << qint64(-1);
    // cut files play up to the cut
    QTest::newRow("cut mp3") << mp3.left(mp3.size() / 2) << "End of data" << 50000 << 80000 << qint64(132300);
    QTest::newRow("cut m4a") << m4a.left(m4a.size() / 2) << "End of data" << 50000 << 80000 << qint64(132300);
    QTest::newRow("cut flac") << flac.left(flac.size() / 2) << "End of data" << 50000 << 80000 << qint64(132300);
    // a tiny FLAC declaring ten hours ends at its real end; thirty hours count as unknown
    QByteArray hours = flac.left(20000);
    // 44100 x 36000 is 1587600000 frames, which still fits in 32 bits.
    const quint64 tenHours = 44100ull * 3600 * 10;
    for (int i = 0; i < 4; ++i)
        hours[22 + i] = char((tenHours >> (24 - 8 * i)) & 0xFF);
    // FLAC's total is a 36-bit big-endian number: the low half of byte 21, then bytes 22 to 25.
    // The mask keeps the upper half, which belongs to the sample size.
    hours[21] = char((uchar(hours[21]) & 0xF0) | ((tenHours >> 32) & 0x0F));
    QTest::newRow("ten hours declared") << hours << "End of data" << 1000 << 20000 << qint64(tenHours);
    QByteArray day = hours;
    // 4762800000 frames no longer fit in 32 bits: the top four bits become 1 and the lower bytes
    // hold 467832704. The count reported for it is 0, meaning unknown.
    const quint64 thirtyHours = 44100ull * 3600 * 30;
    for (int i = 0; i < 4; ++i)
        day[22 + i] = char((thirtyHours >> (24 - 8 * i)) & 0xFF);
    day[21] = char((uchar(day[21]) & 0xF0) | ((thirtyHours >> 32) & 0x0F));
    QTest::newRow("thirty hours declared") << day << "End of data" << 1000 << 20000 << qint64(0);
}

void TestFfmpeg::badInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(int, minFrames);
    QFETCH(int, maxFrames);
    QFETCH(qint64, frameCount);
    // These rows check the text a caller of the audio system gets back. The fake system keeps
    // accepted data away from real hardware.
    if (minFrames < 0) {
        TWaveSystem::release();
        TWaveSystem::setFactory([]() { return new TFakePumpSystem; });
        const QString answer = TAudioSystem::instance()->playSoundData(bytes);
        TAudioSystem::instance()->stopAll();
        if (message.isEmpty())
            QVERIFY2(answer.startsWith(QStringLiteral("Input does not appear to be"))
                         || answer.startsWith(QStringLiteral("Unknown sound data")),
                     qPrintable(answer));
        else
            QVERIFY2(answer.startsWith(message), qPrintable(answer));
        TWaveSystem::release();
        return;
    }
    TOpened o(bytes);
    QVERIFY2(o.ok, qPrintable(o.result.message()));
    // Dividing by the channels turns samples into frames, the unit of the row's limits.
    const int frames = readAll(o.source.get(), o.result).size() / o.source->channels();
    QCOMPARE(o.result.message(), message);
    QCOMPARE(o.result.errorType(), TTaskResult::etEndOfData);
    QVERIFY2(frames >= minFrames && frames <= maxFrames, qPrintable(QString::number(frames)));
    // Rows that keep the phrase's real length of 132300 skip this check, which is for the altered
    // headers. There the count must follow the header even though far fewer frames are read.
    if (message == QLatin1String("End of data") && frameCount != 132300)
        QCOMPARE(qint64(o.source->frameCount()), frameCount);
}

void TestFfmpeg::sequentialDevice()
{
    // a process pipe cannot seek: the start is reached by reading forward
    QProcess cat;
    cat.start(QStringLiteral("cat"), {fixture(QStringLiteral("phrase.flac"))});
    QVERIFY(cat.waitForStarted());
    // Waiting for the end puts the complete output into the process's buffer, so an empty device
    // really is the end of the data and not a pause.
    QVERIFY(cat.waitForFinished());
    TFfmpegSource source(&cat, nullptr);
    source.setPlayRange(1000, 2000);
    TTaskResult result;
    QVERIFY2(source.open(result), qPrintable(result.message()));
    QVERIFY(source.seekToStart(result));
    // Reaching 1000 ms by reading forward must land on the same frame as a seek would, and the
    // range up to 2000 ms then leaves exactly 44100 frames.
    QCOMPARE(source.position(), 44100u);
    int frames = 0;
    while (source.read(result))
        ++frames;
    QCOMPARE(frames, 44100);
}

void TestFfmpeg::dataAfterTheDeviceStart()
{
    // the source reads from where the device stood when it first opened, also when opened again
    QBuffer buffer;
    // The 100 leading bytes are no sound data, so opening from position 0 would not find the FLAC
    // header where it belongs.
    buffer.setData(QByteArray(100, 'x') + fixtureBytes(QStringLiteral("phrase.flac")));
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    buffer.seek(100);
    TFfmpegSource source(&buffer, nullptr);
    TTaskResult result;
    // After the first pass the device stands at its end. The second open has to return to position
    // 100, not to 0 and not to where reading stopped.
    for (int pass = 0; pass < 2; ++pass) {
        QVERIFY2(source.open(result) && source.seekToStart(result), qPrintable(result.message()));
        QCOMPARE(source.frameCount(), 132300u);
        QCOMPARE(readAll(&source, result).size(), 132300 * 2);
    }
}

void TestFfmpeg::playlistsOpenNothing_data()
{
    // sound data naming other files must not read them
    QTest::addColumn<QByteArray>("bytes");
    // The named file exists and can be decoded. If the playlist were followed, a frame would be
    // read and the test would fail, which a missing file could not show.
    const QByteArray file = fixture(QStringLiteral("phrase.flac")).toUtf8();
    QTest::newRow("concat script") << "ffconcat version 1.0\nfile '" + file + "'\n";
    QTest::newRow("hls playlist") << "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:3.0,\nfile://" + file
                                         + "\n#EXT-X-ENDLIST\n";
}

void TestFfmpeg::playlistsOpenNothing()
{
    QFETCH(QByteArray, bytes);
    TOpened o(bytes);
    // Two outcomes are right: the text is opened but gives no frame, or opening fails with an
    // error from the decoder itself.
    if (o.ok) {
        QVERIFY(!o.source->read(o.result));
    } else {
        QCOMPARE(o.result.errorType(), TTaskResult::etGeneralError);
        QVERIFY(o.result.message().startsWith(QStringLiteral("Media decoder: ")));
    }
}

// The sound sources and the fake output need no window, only the event loop that the waiting
// checks run.
QTEST_GUILESS_MAIN(TestFfmpeg)
#include "tst_ffmpeg.moc"
