/*
 * Feeds small sound files, mostly built byte by byte in memory, to the PCM and MIDI sources and
 * checks what comes out: frames, play ranges, progress signals and exact error messages. The
 * helpers at the top assemble WAV and MIDI bytes or load fixtures and resources. Most PCM tests
 * hand such bytes to TOpened, which creates a source, sets the range, opens it and seeks to the
 * start; the test then checks ok before reading frames until a read fails. Raw and MIDI sources
 * are built directly by their tests. The expected messages are compared as text, so rewording one
 * in a source breaks a row here.
 */
#include "core/taskresult.h"
#include "sound/midi/smf.h"
#include "sound/sources/mediasource.h"
#include "sound/sources/oggsource.h"
#include "sound/sources/wavesource.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

// Keeps the low 16 bits, so the same helper serves signed samples and unsigned tags: 0xFFFE and -2
// give the same two bytes.
QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(qint16(v), reinterpret_cast<uchar *>(b.data()));
    return b;
}

// Takes 64 bits so that callers can pass sizes and products beyond the range of int; the low 32
// bits are written.
QByteArray le32(qint64 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(quint32(v), reinterpret_cast<uchar *>(b.data()));
    return b;
}

// An odd body is followed by a zero byte that the size field does not count: a 3-byte body is
// stored as size 3 and takes 4 bytes. A reader has to skip the pad to find the next chunk id.
QByteArray chunk(const QByteArray &id, const QByteArray &body, bool pad = true)
{
    QByteArray c = id + le32(body.size()) + body;
    if (pad && (body.size() & 1))
        c.append('\0');
    return c;
}

// The 16-byte format block shared by all layouts here. The byte rate is multiplied in 64 bits
// because the absurd-rate row passes 0x7FFFFFFF with a block alignment of 2, which would overflow
// int.
QByteArray fmtBody(int tag, int channels, int rate, int blockAlign, int bits)
{
    return le16(tag) + le16(channels) + le32(rate) + le32(qint64(rate) * blockAlign) + le16(blockAlign) + le16(bits);
}

// The RIFF size covers "WAVE" (4 bytes) and the chunks, but not the 8 bytes of "RIFF" and the size
// itself. A positive sizeAdjust makes the header promise more bytes than follow.
QByteArray riff(const QByteArray &chunks, qint64 sizeAdjust = 0)
{
    return QByteArray("RIFF") + le32(4 + chunks.size() + sizeAdjust) + "WAVE" + chunks;
}

// Nothing checks that the arguments agree with each other, which lets the refusal rows build
// contradictory headers such as a block alignment of 0.
QByteArray wave(int tag, int channels, int blockAlign, int bits, const QByteArray &data, int rate = 44100)
{
    return riff(chunk("fmt ", fmtBody(tag, channels, rate, blockAlign, bits)) + chunk("data", data));
}

// The extensible layout: the sub-format's tag in the standard GUID.
QByteArray extensible(int subFormat, int channels, int blockAlign, int bits, const QByteArray &data)
{
    // The explicit length is required: the tail contains zero bytes, and a plain C string would
    // end at the first of them.
    static const QByteArray guidTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14);
    // The extension is 22 bytes: 2 for the valid bits, 4 for the channel mask, 2 for the
    // sub-format tag and 14 for the rest of the GUID. With its own 2-byte length field the block
    // comes to 16 + 2 + 22 = 40 bytes.
    const QByteArray fmt = fmtBody(0xFFFE, channels, 48000, blockAlign, bits) + le16(22) + le16(bits) + le32(4)
                           + le16(subFormat) + guidTail;
    return riff(chunk("fmt ", fmt) + chunk("data", data));
}

// Copies the bit pattern rather than converting the value, so 0.5f becomes 0x3F000000. memcpy is
// the well-defined way to do this; a pointer cast would break the aliasing rules.
QByteArray floatBytes(float f)
{
    quint32 bits;
    std::memcpy(&bits, &f, 4);
    return le32(bits);
}

// 16-bit mono samples.
QByteArray pcm16(int frames, int value = 1000)
{
    QByteArray d;
    for (int i = 0; i < frames; ++i)
        d += le16(value);
    return d;
}

// Gives an empty array when the file can't be opened, so a missing fixture shows up in the
// caller's checks and not here.
QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(SELVANE_BINARY_DIR "/sound/sounds/fixtures/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Takes a ":/" path into the Qt resources compiled into the program; as with fixture(), a failed
// open gives an empty array.
QByteArray resource(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A source over its own copy of the bytes.
struct TOpened
{
    // The order of these members matters: buffer is constructed with a pointer to bytes, so bytes
    // must be declared first. That also makes buffer go before bytes on destruction.
    QByteArray bytes;
    QBuffer buffer;
    // Owned by this struct and null if the factory returns nothing, in which case ok stays false.
    // Tests check it, directly or through ok, before use.
    TPcmSource *source = nullptr;
    TTaskResult result;
    bool ok = false;

    explicit TOpened(const QByteArray &data, int playStart = 0, int playEnd = 0) : bytes(data), buffer(&bytes)
    {
        // The source reads through this device, so it is opened before the factory gets it.
        buffer.open(QIODevice::ReadOnly);
        source = TPcmSource::createPcmSource(&buffer, nullptr, false);
        if (!source)
            return;
        // The range is given in milliseconds and set before open(), whose outcome the range tests
        // check.
        source->setPlayRange(playStart, playEnd);
        // The short circuit matters: if open() fails there is no seek, and result still holds the
        // error from open().
        ok = source->open(result) && source->seekToStart(result);
    }
    // Runs before the members are destroyed, so the source goes while the buffer it was given
    // still exists.
    ~TOpened() { delete source; }

    // Frames read until the first failure, which is left in result.
    int readAll(QVector<QVector<float>> *frames = nullptr)
    {
        int n = 0;
        // Any failed read ends the loop, be it the end of the data or an error. Tests that care
        // compare result's errorType with etEndOfData afterwards.
        while (source->read(result)) {
            if (frames)
                *frames << source->frame();
            ++n;
        }
        return n;
    }
};

// Standard MIDI File: format 0, 480 ticks a quarter, 120 per minute, one note-on
// each second from 0 to 10 s (the last at 10 s ends the file).
QByteArray tenSecondMidi()
{
    QByteArray track;
    // Eleven note-ons, since both 0 s and 10 s are included. The first has a delta of 0; the
    // others add 0x87 0x40, which is 7 * 128 + 64 = 960 ticks.
    for (int i = 0; i <= 10; ++i) {
        // 960 ticks (one second) as a variable-length delta: 0x87 0x40
        track += i == 0 ? QByteArray(1, '\0') : QByteArray("\x87\x40", 2);
        track += QByteArray("\x90\x3c\x40", 3);
    }
    // The end-of-track event has a delta of 0, so it adds no time after the last note and the
    // length stays at 10 s.
    track += QByteArray::fromHex("00ff2f00");
    // Header: a body of 6 bytes, format 0, one track, and 0x01e0 = 480 ticks a quarter. No tempo
    // event follows, so the MIDI default of 120 quarters a minute applies.
    QByteArray file = QByteArray::fromHex("4d546864000000060000000101e0") + "MTrk";
    QByteArray len(4, '\0');
    // MIDI files store lengths big-endian, unlike the WAV helpers above.
    qToBigEndian(quint32(track.size()), reinterpret_cast<uchar *>(len.data()));
    return file + len + track;
}

} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data fills the table for the
// test of the same name, which then runs once per row. The pairing is by name alone, so renaming
// one means renaming the other.
class TestSources : public QObject
{
    Q_OBJECT
private slots:
    void waveSamples_data();
    void waveSamples();
    void waveRefused_data();
    void waveRefused();
    void floatTest_data();
    void floatTest();
    void playRange_data();
    void playRange();
    void rangeErrors_data();
    void rangeErrors();
    void endFrameYieldsExactly_data();
    void endFrameYieldsExactly();
    void readProgress();
    void trimLeadingSilence_data();
    void trimLeadingSilence();
    void rawSourceChecksChannelsFirst();
    void vorbisFixture();
    void opusFixture();
    void garbageOgg_data();
    void garbageOgg();
    void convertCompressedWritesNothing();
    void writeMonoWave();
    void midiPlayRange_data();
    void midiPlayRange();
    void midiQueryInt();
    void builtInSounds();
};

// Each row pins one sample layout by the value of its first frame. Integers are divided by half
// their range, e.g. 16384 / 32768 = 0.5 for 16 bits, so the most negative value gives exactly -1.
void TestSources::waveSamples_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QVector<float>>("firstFrame");

    QTest::newRow("16-bit stereo, 0x8000 is -1")
        << wave(1, 2, 4, 16, le16(-32768) + le16(16384) + le16(0) + le16(0)) << 2 << 2
        << QVector<float>{-1.0f, 0.5f};
    // 8-bit WAV samples are unsigned with their middle at 128, so 0x80 decodes to 0 and the 0 of
    // the next row to (0 - 128) / 128 = -1.
    QTest::newRow("8-bit: 128 is silence") << wave(1, 1, 1, 8, QByteArray("\x80\x00\xff\x40\x80\x80\x80\x80", 8))
                                           << 1 << 8 << QVector<float>{0.0f};
    QTest::newRow("8-bit: 0 is -1") << wave(1, 1, 1, 8, QByteArray(1, '\0') + QByteArray(7, '\x80')) << 1 << 8
                                    << QVector<float>{-1.0f};
    // Little-endian 00 00 c0 is 0xC00000, which needs its sign extended from bit 23: -4194304 /
    // 8388608 = -0.5.
    QTest::newRow("24-bit negative") << wave(1, 1, 3, 24, QByteArray("\x00\x00\xc0\x00\x00\x00\x00\x00\x00", 9))
                                     << 1 << 3 << QVector<float>{-0.5f};
    // 0x50000000 / 2^31 = 0.625.
    QTest::newRow("32-bit integer") << wave(1, 1, 4, 32, le32(0x50000000) + le32(0)) << 1 << 2
                                    << QVector<float>{0.625f};
    QTest::newRow("IEEE float") << wave(3, 1, 4, 32, floatBytes(0.25f) + floatBytes(0)) << 1 << 2
                                << QVector<float>{0.25f};
    // Here the header says 24 bits but the block alignment gives 4 bytes a sample; that
    // combination is read as floats scaled to 2^23, so 4194304 / 8388608 = 0.5.
    QTest::newRow("floats scaled to 2^23 under the PCM tag")
        << wave(1, 1, 4, 24, floatBytes(4194304.0f) + floatBytes(0)) << 1 << 2 << QVector<float>{0.5f};
    QTest::newRow("LIST chunk skipped")
        << riff(chunk("fmt ", fmtBody(1, 1, 44100, 2, 16)) + chunk("LIST", QByteArray(26, 'x'))
                + chunk("data", le16(8192) + le16(0) + le16(0) + le16(0)))
        << 1 << 4 << QVector<float>{0.25f};
    // If the pad after the 3-byte body were not skipped, the next chunk header would be read one
    // byte early and "data" would not be found.
    QTest::newRow("odd chunk followed by its pad byte")
        << riff(chunk("fmt ", fmtBody(1, 1, 44100, 2, 16)) + chunk("junk", QByteArray(3, 'x'))
                + chunk("data", le16(-8192) + le16(0) + le16(0) + le16(0)))
        << 1 << 4 << QVector<float>{-0.25f};
    QTest::newRow("two samples, fewer than 8 data bytes")
        << wave(1, 1, 2, 16, le16(16384) + le16(0)) << 1 << 2 << QVector<float>{0.5f};
    QTest::newRow("extensible 24-bit PCM")
        << extensible(1, 1, 3, 24, QByteArray("\x00\x00\xc0\x00\x00\x40", 6)) << 1 << 2
        << QVector<float>{-0.5f};
    // The float 0.5 has the bits 0x3F000000; taken as an integer that is 63 / 128 = 0.4921875. An
    // explicit PCM sub-format settles the matter, while under the plain tag the reader has to
    // judge by the samples, as floatTest shows.
    QTest::newRow("extensible 32-bit PCM is never taken for floats")
        << extensible(1, 1, 4, 32, floatBytes(0.5f) + le32(0)) << 1 << 2 << QVector<float>{0.4921875f};
    QTest::newRow("extensible IEEE float, stereo")
        << extensible(3, 2, 8, 32, floatBytes(0.25f) + floatBytes(-0.75f)) << 2 << 1
        << QVector<float>{0.25f, -0.75f};
    // The format block is 20 bytes here: the usual 16, a length field and 2 extra bytes. The
    // reader must pass over the extra bytes to reach the data chunk.
    QTest::newRow("format extension read")
        << riff(chunk("fmt ", fmtBody(1, 1, 44100, 2, 16) + le16(2) + QByteArray(2, '\0'))
                + chunk("data", le16(16384) + pcm16(3)))
        << 1 << 4 << QVector<float>{0.5f};
}

// Checks the frame count twice, once as the source reports it and once by reading to the end, so
// that a header calculation and the actual decoding can't drift apart.
void TestSources::waveSamples()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, channels);
    QFETCH(int, frames);
    QFETCH(QVector<float>, firstFrame);
    TOpened o(bytes);
    // The factory must have recognised the bytes as WAV; a source of another class fails here.
    QVERIFY(qobject_cast<TWaveSource *>(o.source));
    QVERIFY2(o.ok, qPrintable(o.result.message()));
    QCOMPARE(o.source->channels(), channels);
    QCOMPARE(int(o.source->frameCount()), frames);
    QVector<QVector<float>> read;
    QCOMPARE(o.readAll(&read), frames);
    QCOMPARE(o.result.errorType(), TTaskResult::etEndOfData);
    QCOMPARE(o.result.message(), QStringLiteral("Tried to read data outside range"));
    // The first frame alone is compared, channel by channel; the later samples in the rows are
    // there to give the file its length.
    for (int c = 0; c < channels; ++c)
        QVERIFY2(std::fabs(read.first().at(c) - firstFrame.at(c)) < 1e-6,
                 qPrintable(QString::number(read.first().at(c))));
}

// Bytes per sample come from dividing the block alignment by the channels as integers: 2 / 4 gives
// 0, and no channels is reported as 0 too. Each row breaks one thing and names the message it must
// cause.
void TestSources::waveRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("block alignment 0") << wave(1, 2, 0, 16, pcm16(8)) << "Unsupported wav bytes per sample 0.";
    QTest::newRow("block alignment below channels")
        << wave(1, 4, 2, 8, pcm16(8)) << "Unsupported wav bytes per sample 0.";
    QTest::newRow("8 bytes a sample") << wave(3, 1, 8, 64, pcm16(8)) << "Unsupported wav bytes per sample 8.";
    // The tag 0xFFFE is printed as a signed 16-bit number, hence -2. This header claims the
    // extensible format but has no extension to name a sub-format.
    QTest::newRow("extensible tag") << wave(0xFFFE, 1, 2, 16, pcm16(8)) << "Unsupported Wave file format (-2)";
    QTest::newRow("extensible with another sub-format")
        << extensible(2, 1, 2, 16, pcm16(8)) << "Unsupported Wave file format (-2)";
    QTest::newRow("no channels") << wave(1, 0, 2, 16, pcm16(8)) << "Unsupported wav bytes per sample 0.";
    // The header claims 100 bytes more than the buffer holds.
    QTest::newRow("RIFF size beyond the data") << riff(chunk("fmt ", fmtBody(1, 1, 44100, 2, 16)) + chunk("data", pcm16(8)), 100)
                                               << "Invalid wav RIFF header id or length.";
    // The 4 stray bytes are less than the 8 a chunk header needs, so the search for "data" ends
    // there.
    QTest::newRow("no room for a data chunk") << riff(chunk("fmt ", fmtBody(1, 1, 44100, 2, 16)) + QByteArray(4, 'x'))
                                              << "Unable to find the wav 'data' sub header.";
    QTest::newRow("absurd sample rate") << wave(1, 1, 2, 16, pcm16(8), 0x7FFFFFFF)
                                        << "Unsupported wav sample rate 2147483647.";
    QTest::newRow("no sample rate") << wave(1, 1, 2, 16, pcm16(8), 0) << "Unsupported wav sample rate 0.";
    // The chunk is put together by hand because chunk() would write the true size. The remaining
    // 16 bytes in the message are the 8 samples of pcm16(8).
    QTest::newRow("chunk longer than the rest")
        << riff(chunk("fmt ", fmtBody(1, 1, 44100, 2, 16)) + QByteArray("data") + le32(5000) + pcm16(8))
        << "Invalid wav chunk header length 5000, remaining 16.";
    QTest::newRow("data before fmt") << riff(chunk("data", pcm16(8)) + chunk("fmt ", fmtBody(1, 1, 44100, 2, 16)))
                                     << "Invalid WAVE file format - could not read format block";
}

// Being refused does not mean being unrecognised: the factory must still return a source, and the
// failure has to come from opening it, with the reason left in result.
void TestSources::waveRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    TOpened o(bytes);
    QVERIFY(o.source);
    QVERIFY(!o.ok);
    QCOMPARE(o.result.errorType(), TTaskResult::etGeneralError);
    QCOMPARE(o.result.message(), message);
}

// 32-bit data under the plain PCM tag may be integers or floats, so the samples themselves have to
// decide. 0x50000000 read as a float would be 2^33, far too large for sound, so that row is
// expected as an integer.
void TestSources::floatTest_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<float>("first");
    QTest::newRow("first loud sample a float: floats / 32768")
        << QByteArray(floatBytes(0) + floatBytes(16384.0f) + floatBytes(1.0f)) << 0.0f;
    QTest::newRow("huge integer pattern: integer / 2^31") << QByteArray(le32(0x50000000) + le32(0)) << 0.625f;
}

void TestSources::floatTest()
{
    QFETCH(QByteArray, data);
    QFETCH(float, first);
    TOpened o(wave(1, 1, 4, 32, data));
    QVERIFY(o.ok);
    QVERIFY(o.source->read(o.result));
    QCOMPARE(o.source->frame().at(0), first);
    // The 12-byte row starts with a zero, which would decode the same under any scale. Its second
    // sample shows which one was chosen: 16384 / 32768 = 0.5.
    if (data.size() == 12) {
        QVERIFY(o.source->read(o.result));
        QCOMPARE(o.source->frame().at(0), 0.5f);
    }
}

// The test file has 88200 frames at 44100, which is 2000 ms. Positions become frames as ms * 44100
// / 1000, so 1500 gives 66150. An end of 0 means no end is set, and endFrame stays 0 then, whereas
// 9000 ms lies past the data and is cut to 88200.
void TestSources::playRange_data()
{
    QTest::addColumn<int>("playStart");
    QTest::addColumn<int>("playEnd");
    QTest::addColumn<int>("startFrame");
    QTest::addColumn<int>("endFrame");
    QTest::newRow("nothing set plays all") << 0 << 0 << 0 << 0;
    QTest::newRow("1500 ms at 44100") << 1500 << 0 << 66150 << 0;
    QTest::newRow("end clamped to the data") << 0 << 9000 << 0 << 88200;
    QTest::newRow("both") << 500 << 1000 << 22050 << 44100;
}

void TestSources::playRange()
{
    QFETCH(int, playStart);
    QFETCH(int, playEnd);
    QFETCH(int, startFrame);
    QFETCH(int, endFrame);
    TOpened o(wave(1, 1, 2, 16, pcm16(88200)), playStart, playEnd);
    QVERIFY2(o.ok, qPrintable(o.result.message()));
    QCOMPARE(int(o.source->startFrame()), startFrame);
    QCOMPARE(int(o.source->endFrame()), endFrame);
    QCOMPARE(int(o.source->position()), startFrame);
    // length() describes the whole file in milliseconds and does not shrink with the play range.
    QCOMPARE(o.source->length(), qint64(2000));
}

// An end equal to the start is refused as well, since the range would be empty. Negative values go
// through the same two messages; 0 can't be used for an error row because it means unset.
void TestSources::rangeErrors_data()
{
    QTest::addColumn<int>("playStart");
    QTest::addColumn<int>("playEnd");
    QTest::addColumn<QString>("message");
    QTest::newRow("start beyond the end") << 3000 << 0 << "Start position 3000 is beyond the end of the sound file at 2000.";
    QTest::newRow("end before start") << 1000 << 500 << "End position 500 precedes Start position 1000.";
    QTest::newRow("end equal to start") << 1000 << 1000 << "End position 1000 precedes Start position 1000.";
    QTest::newRow("negative start") << -10 << 0 << "Start position -10 is beyond the end of the sound file at 2000.";
    QTest::newRow("negative end") << 0 << -5 << "End position -5 precedes Start position 0.";
}

void TestSources::rangeErrors()
{
    QFETCH(int, playStart);
    QFETCH(int, playEnd);
    QFETCH(QString, message);
    TOpened o(wave(1, 1, 2, 16, pcm16(88200)), playStart, playEnd);
    QVERIFY(!o.ok);
    QCOMPARE(o.result.message(), message);
}

// The limits follow from rate * ms / 1000: 384000 at 1 ms is 384 frames, 44100 at 20 ms is 882 and
// 48000 at 20 ms is 960.
void TestSources::endFrameYieldsExactly_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("playEnd");
    QTest::addColumn<int>("frames");
    // At one million frames a second 1 ms is 1000 frames; WAV rates stop at 384,000.
    QTest::newRow("wav") << "wav" << 1 << 384;
    QTest::newRow("raw") << "raw" << 1 << 1000;
    QTest::newRow("vorbis, 44100") << "vorbis" << 20 << 882;
    QTest::newRow("opus, 48000") << "opus" << 20 << 960;
}

void TestSources::endFrameYieldsExactly()
{
    QFETCH(QString, kind);
    QFETCH(int, playEnd);
    QFETCH(int, frames);
    if (kind == "raw") {
        // A raw source takes samples instead of a device, so TOpened can't build it; the steps
        // below repeat its order of range, open, seek. The 5000 samples exceed the 1000 expected,
        // so the reading must stop at the end frame and not at the end of the data.
        TRawSource raw(QVector<float>(5000, 0.25f), 1000 * 1000, 1, nullptr);
        raw.setPlayRange(0, playEnd);
        TTaskResult result;
        QVERIFY(raw.open(result) && raw.seekToStart(result));
        int n = 0;
        while (raw.read(result))
            ++n;
        QCOMPARE(n, frames);
        QCOMPARE(result.errorType(), TTaskResult::etEndOfData);
        return;
    }
    const QByteArray bytes = kind == "wav"      ? wave(1, 1, 2, 16, pcm16(5000), 384000)
                             : kind == "vorbis" ? fixture("mono44k.ogg")
                                                : fixture("mono16k.opus");
    // Makes a fixture that could not be loaded fail here, before it can look like a decoding
    // error.
    QVERIFY(!bytes.isEmpty());
    TOpened o(bytes, 0, playEnd);
    QVERIFY2(o.ok, qPrintable(o.result.message()));
    QCOMPARE(int(o.source->endFrame()), frames);
    QCOMPARE(o.readAll(), frames);
    QCOMPARE(o.result.errorType(), TTaskResult::etEndOfData);
}

// Progress comes every 16384 frames and once more for the end. With 40000 frames the percentages,
// cut to integers, are 40, 81 and 100.
void TestSources::readProgress()
{
    TOpened o(wave(1, 1, 2, 16, pcm16(40000)));
    QVERIFY(o.ok);
    // Attached after the source is opened, so the count covers the reading alone.
    QSignalSpy spy(o.source, &TPcmSource::readProgress);
    QCOMPARE(o.readAll(), 40000);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toInt(), 16384 * 100 / 40000);
    QCOMPARE(spy.at(1).at(0).toInt(), 32768 * 100 / 40000);
    QCOMPARE(spy.at(2).at(0).toInt(), 100);
}

// The expected start is the frame after the quieter of the two samples around the first sign
// change. With 0.14 at frame 9 and -0.3 at frame 10 that gives 10; with -0.05 at frame 10 it gives
// 11.
void TestSources::trimLeadingSilence_data()
{
    QTest::addColumn<QVector<float>>("samples");
    QTest::addColumn<int>("startFrame");
    QVector<float> quiet(2000, 0.5f);
    quiet[0] = 0.0005f;
    QTest::newRow("quiet first sample keeps its start") << quiet << 0;
    QVector<float> crossing(2000, 0.5f);
    for (int i = 0; i < 10; ++i)
        crossing[i] = 0.5f - i * 0.04f;     // 0.5 .. 0.14
    crossing[10] = -0.3f;                   // crossing: 0.14 is the quieter
    QTest::newRow("crossing after ten frames") << crossing << 10;
    QVector<float> crossingLouderFirst = crossing;
    crossingLouderFirst[10] = -0.05f;       // the new sample is the quieter
    QTest::newRow("crossing onto the quieter sample") << crossingLouderFirst << 11;
    // 20 ms at 44100 is 882 frames; these 2000 have no sign change, so there is no point to cut at
    // and the start stays 0.
    QTest::newRow("loud for more than 20 ms keeps its start") << QVector<float>(2000, 0.5f) << 0;
}

// There is no seekToStart() here on purpose: after open() alone the position must already be at
// the trimmed start.
void TestSources::trimLeadingSilence()
{
    QFETCH(QVector<float>, samples);
    QFETCH(int, startFrame);
    TRawSource raw(samples, 44100, 1, nullptr);
    raw.setTrimLeadingSilence(true);
    TTaskResult result;
    QVERIFY(raw.open(result));
    QCOMPARE(int(raw.startFrame()), startFrame);
    QCOMPARE(int(raw.position()), startFrame);
    QVERIFY(raw.read(result));
    // The first frame read must be the one at startFrame, which shows that looking for the start
    // has not used up any frames.
    QCOMPARE(raw.frame().at(0), samples.at(startFrame));
}

// The first source has both a bad rate and no channels, and the message must name the channels.
// The second has a valid channel count, so the rate is reported; it also shows that a failed open
// replaces the older message in result.
void TestSources::rawSourceChecksChannelsFirst()
{
    TRawSource raw(QVector<float>(10), 0, 0, nullptr);
    TTaskResult result;
    QVERIFY(!raw.open(result));
    QCOMPARE(result.message(), QStringLiteral("Unable to open raw source, channels = 0."));
    TRawSource noRate(QVector<float>(10), 0, 1, nullptr);
    QVERIFY(!noRate.open(result));
    QCOMPARE(result.message(), QStringLiteral("Unable to open raw source, rate = 0."));
}

// 22050 frames at 44100 are half a second. The window for the peak catches a wrong scale as well
// as silence, which the frame counts would not.
void TestSources::vorbisFixture()
{
    TOpened o(fixture("mono44k.ogg"));
    QVERIFY(qobject_cast<TOggVorbisSource *>(o.source));
    QVERIFY2(o.ok, qPrintable(o.result.message()));
    QCOMPARE(o.source->channels(), 1);
    QCOMPARE(o.source->sampleRate(), 44100);
    QCOMPARE(int(o.source->frameCount()), 22050);
    QVector<QVector<float>> frames;
    QCOMPARE(o.readAll(&frames), 22050);
    QCOMPARE(o.result.errorType(), TTaskResult::etEndOfData);
    float peak = 0;
    for (const auto &f : frames) {
        QVERIFY(f.at(0) >= -1.0f && f.at(0) <= 1.0f);
        peak = qMax(peak, std::fabs(f.at(0)));
    }
    QVERIFY(peak > 0.4f && peak < 0.6f);
}

// Opus is decoded at 48000 whatever rate the sound was recorded at, so 48000 frames are one
// second. This fixture comes out as two channels that must be equal in each frame.
void TestSources::opusFixture()
{
    TOpened o(fixture("mono16k.opus"));
    QVERIFY(qobject_cast<TOpusSource *>(o.source));
    QVERIFY2(o.ok, qPrintable(o.result.message()));
    QCOMPARE(o.source->channels(), 2);
    QCOMPARE(o.source->sampleRate(), 48000);
    QCOMPARE(int(o.source->frameCount()), 48000);
    QVector<QVector<float>> frames;
    QCOMPARE(o.readAll(&frames), 48000);
    float peak = 0;
    for (const auto &f : frames) {
        QCOMPARE(f.at(0), f.at(1));
        peak = qMax(peak, std::fabs(f.at(0)));
    }
    QVERIFY(peak > 0.3f);
}

void TestSources::garbageOgg_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("prefix");
    // 28 bytes, the size of an Ogg page header with a single segment, so the codec marker lands
    // where the first packet begins. The marker is enough for a source to be chosen; the filler
    // after it then makes the open fail.
    const QByteArray page = QByteArray("OggS") + QByteArray(24, '\0');
    QTest::newRow("vorbis") << page + QByteArray("\x01vorbis", 7) + QByteArray(100, 'x')
                            << "Input does not appear to be an Ogg bitstream;  error ";
    QTest::newRow("opus") << page + QByteArray("OpusHead") + QByteArray(100, 'x')
                          << "Input does not appear to be a valid Opus file;  error ";
    QByteArray truncated = fixture("mono44k.ogg");
    QTest::newRow("vorbis cut in its headers") << truncated.left(200)
                                               << "Input does not appear to be an Ogg bitstream;  error ";
}

// Only the start of the message is compared because an error code from the decoder follows it.
void TestSources::garbageOgg()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, prefix);
    TOpened o(bytes);
    QVERIFY(o.source);
    QVERIFY(!o.ok);
    QVERIFY2(o.result.message().startsWith(prefix), qPrintable(o.result.message()));
}

// For compressed sources convert() succeeds without writing any data, so a caller can't take a
// true result to mean there is output.
void TestSources::convertCompressedWritesNothing()
{
    for (const char *name : {"mono44k.ogg", "mono16k.opus"}) {
        TOpened o(fixture(name));
        QVERIFY(o.ok);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        // Starts with an error in place to show that a successful convert() clears it.
        TTaskResult result(QStringLiteral("stale"), TTaskResult::etGeneralError);
        QVERIFY(o.source->convert(&out, result));
        QVERIFY(result.isOk());
        QCOMPARE(out.size(), qint64(0));
    }
}

// The :: is needed because this slot has the same name as the function under test and would hide
// it.
void TestSources::writeMonoWave()
{
    QBuffer empty;
    QVERIFY(::writeMonoWave({}, &empty, 8000));
    // With no samples there is still a full header: 12 bytes of RIFF, 24 of format chunk and 8 of
    // data header make 44. The RIFF size leaves out its first 8 bytes, hence 36.
    QCOMPARE(empty.data().size(), 44);
    QCOMPARE(empty.data().mid(4, 4), le32(36));

    QBuffer out;
    QVERIFY(::writeMonoWave({1.5f, -1.5f, 0.5f, -0.25f}, &out, 22050));
    TOpened o(out.data());
    QVERIFY(o.ok);
    QCOMPARE(o.source->sampleRate(), 22050);
    QVector<QVector<float>> frames;
    QCOMPARE(o.readAll(&frames), 4);
    // Samples beyond full scale are clamped, and symmetrically: -1.5 becomes -32767 and not
    // -32768. Bytes 44 and 46 are the first two samples after the header.
    QCOMPARE(out.data().mid(44, 2), le16(32767));
    QCOMPARE(out.data().mid(46, 2), le16(-32767));
    // Written with a scale of 32767 but read back with 32768, 0.5 does not return exactly, so the
    // tolerance is wider than one 16-bit step (about 0.00003).
    QVERIFY(std::fabs(frames.at(2).at(0) - 0.5f) < 1e-4);
}

// A start of -1 means the test works out the event itself. A start keeps all 11 notes and shortens
// the duration, and one past the length is ignored. An end drops later events: for 3500 ms the
// notes at 0, 1, 2 and 3 s remain, and the duration is the time of the last one, 3000.
void TestSources::midiPlayRange_data()
{
    QTest::addColumn<int>("playStart");
    QTest::addColumn<int>("playEnd");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("startEvent");
    QTest::addColumn<int>("noteOns");
    QTest::newRow("everything") << 0 << 0 << 10000 << 0 << 11;
    QTest::newRow("start 2000") << 2000 << 0 << 8000 << -1 << 11;
    QTest::newRow("start beyond the length") << 12000 << 0 << 10000 << 0 << 11;
    QTest::newRow("end 3500") << 0 << 3500 << 3000 << 0 << 4;
}

void TestSources::midiPlayRange()
{
    QFETCH(int, playStart);
    QFETCH(int, playEnd);
    QFETCH(int, duration);
    QFETCH(int, startEvent);
    QFETCH(int, noteOns);
    QByteArray bytes = tenSecondMidi();
    QBuffer buffer(&bytes);
    TMidiSource source(&buffer, nullptr);
    source.setPlayRange(playStart, playEnd);
    TTaskResult result;
    QVERIFY2(source.open(result), qPrintable(result.message()));
    QCOMPARE(source.length(), qint64(duration));
    int ons = 0;
    int firstAfterStart = -1;
    for (int i = 0; i < source.smf()->count(); ++i) {
        const TMidiEvent e = source.smf()->at(i);
        // The low four bits of the status are the channel, so the mask matches a note-on for any
        // of them.
        if ((e.status() & 0xF0) == 0x90) {
            ++ons;
            // 1024 ticks to a whole note: 512 ticks a second at 120 per minute
            if (firstAfterStart < 0 && e.tick * 1000 / 512 > 2000)
                firstAfterStart = i;
        }
    }
    QCOMPARE(ons, noteOns);
    // startEvent() is an index into the events, not a time. The event sought lies strictly after
    // the start: the note at 2 s has tick 1024, and 1024 * 1000 / 512 = 2000 is not greater than
    // 2000, so the one at 3 s is the first to count.
    QCOMPARE(source.startEvent(), startEvent < 0 ? firstAfterStart : startEvent);
}

void TestSources::midiQueryInt()
{
    QByteArray bytes = tenSecondMidi();
    QBuffer buffer(&bytes);
    TMidiSource source(&buffer, nullptr);
    TTaskResult result;
    QVERIFY(source.open(result));
    // An id that is refused must still set the answer to 0; presetting 7 shows that it is really
    // written.
    for (int id : {2, 5}) {
        int answer = 7;
        QVERIFY(!source.queryInt(id, &answer));
        QCOMPARE(answer, 0);
    }
    int tempo = -1;
    QVERIFY(source.queryInt(3, &tempo));

    // The length is given because the bytes contain zeros. The header is cut off after its size
    // field, so open() must fail with a message and leave smf() null.
    QByteArray broken("MThd\0\0\0\0", 8);
    QBuffer brokenBuffer(&broken);
    TMidiSource bad(&brokenBuffer, nullptr);
    QVERIFY(!bad.open(result));
    QVERIFY(!result.message().isEmpty());
    QVERIFY(!bad.smf());
}

// Opens each sound compiled into the program and checks its length in milliseconds and its peak,
// then the MIDI setup file. A missing resource loads as no bytes and fails at the check of ok,
// which prints its name.
void TestSources::builtInSounds()
{
    QStringList names;
    for (int key : {36, 37, 38, 39, 42, 44, 49, 50, 56, 59})
        names << QStringLiteral(":/wave/midi_drum/%1-12.ogg").arg(key);
    names << QStringLiteral(":/wave/selvane/program_start.ogg") << QStringLiteral(":/wave/selvane/program_finish.ogg");
    int rights = 0, wrongs = 0;
    // The files are numbered from 1 without gaps; the loop stops at the first missing number, so a
    // sound after a gap would go unchecked.
    while (QFile::exists(QStringLiteral(":/wave/rightwrong/right%1.ogg").arg(rights + 1)))
        names << QStringLiteral(":/wave/rightwrong/right%1.ogg").arg(++rights);
    while (QFile::exists(QStringLiteral(":/wave/rightwrong/wrong%1.ogg").arg(wrongs + 1)))
        names << QStringLiteral(":/wave/rightwrong/wrong%1.ogg").arg(++wrongs);
    QVERIFY(rights >= 3 && wrongs >= 3);
    QVERIFY(!QFile::exists(QStringLiteral(":/wave/midi_drum/35-12.ogg")));
    for (const QString &name : names) {
        TOpened o(resource(name));
        QVERIFY2(o.ok, qPrintable(name + ": " + o.result.message()));
        QVERIFY2(o.source->length() > 100 && o.source->length() < 3000, qPrintable(name));
        float peak = 0;
        // The peak is taken from the first channel alone.
        while (o.source->read(o.result))
            peak = qMax(peak, std::fabs(o.source->frame().at(0)));
        // the answer sounds sit at the music's level (tests/sound/tst_heard.cpp), the others near full scale
        const float least = name.contains(QLatin1String("/rightwrong/")) ? 0.05f : 0.5f;
        QVERIFY2(peak > least && peak <= 1.0f, qPrintable(name));
    }
    TSMF smf;
    QCOMPARE(smf.loadResource(QStringLiteral("gmsetup.mid")), QString());
    // Counts the controller 7 (volume) events with value 100 and the changes to program 0. Sixteen
    // of each are expected, as many as MIDI has channels; the mask drops the channel, so the
    // totals are what is compared.
    int volumes = 0, programs = 0;
    for (const TMidiEvent &e : smf.events) {
        if ((e.status() & 0xF0) == 0xB0 && e.data1() == 7 && e.data2() == 100)
            ++volumes;
        if ((e.status() & 0xF0) == 0xC0 && e.data1() == 0)
            ++programs;
    }
    QCOMPARE(volumes, 16);
    QCOMPARE(programs, 16);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSources)
#include "tst_sources.moc"
