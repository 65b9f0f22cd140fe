/*
 * Runs PCM test tones through TOpusEncoder and takes the resulting Ogg Opus bytes apart to check
 * them. encode() opens and rewinds a source, encodes it into memory and returns the bytes with the
 * encoder's settings and result. streamLayout() then reads those bytes twice: packetsOf() uses
 * libogg to show packets, pages and granules, and opusfile decodes the sound to confirm its length
 * and level. The other cases cover an empty source, one that fails midway, an output that cannot
 * be opened, and the path through TMediaSource::convert.
 */
#include "core/taskresult.h"
#include "sound/sources/mediasource.h"
#include "sound/sources/opusencoder.h"

#include <QBuffer>
#include <QtEndian>
#include <QtTest>

#include <ogg/ogg.h>
#include <opusfile.h>

#include <cmath>

namespace {

struct TPacket
{
    QByteArray data;
    // libogg sets this only on the last packet that ends on a page; the others on that page carry
    // -1.
    qint64 granule;
    int page;
    bool eos;
};

// The packets of an Ogg stream with the granule of each packet's page.
QList<TPacket> packetsOf(const QByteArray &bytes, int *pageCount = nullptr)
{
    QList<TPacket> packets;
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char *buffer = ogg_sync_buffer(&sync, bytes.size());
    memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    ogg_sync_wrote(&sync, bytes.size());
    ogg_stream_state stream;
    bool started = false;
    ogg_page page;
    int pages = 0;
    // pageout gives 1 for a whole page, 0 when the bytes run out and -1 where it had to skip some,
    // so the walk also stops at the first damage between pages.
    while (ogg_sync_pageout(&sync, &page) == 1) {
        if (!started) {
            // The stream needs a serial number before it can take pages, and that is known only
            // from the first page. libogg refuses later pages with another serial, though they
            // still count in pages.
            ogg_stream_init(&stream, ogg_page_serialno(&page));
            started = true;
        }
        ogg_stream_pagein(&stream, &page);
        ogg_packet packet;
        while (ogg_stream_packetout(&stream, &packet) == 1)
            packets << TPacket{QByteArray(reinterpret_cast<const char *>(packet.packet), int(packet.bytes)),
                               packet.granulepos, pages, packet.e_o_s != 0};
        ++pages;
    }
    // Without a page the stream was never initialised, and clearing it would free pointers that
    // were never set.
    if (started)
        ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    if (pageCount)
        *pageCount = pages;
    return packets;
}

// Interleaved samples: channel c of frame i lies at i * channels + c. Each channel has its own
// pitch, so five channels run from 440 to 880 Hz in steps of 110.
QVector<float> tone(int frames, int rate, int channels)
{
    QVector<float> s(frames * channels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s[i * channels + c] = 0.4f * float(std::sin(2 * M_PI * (440.0 + 110.0 * c) * i / rate));
    return s;
}

struct TEncoded
{
    QByteArray bytes;
    TOpusEncoder::Settings settings;
    TTaskResult result;
    // Stays false, with bytes empty and result untouched, when the source cannot be opened or
    // rewound, as that error goes to a separate TTaskResult.
    bool ok = false;
};

TEncoded encode(TPcmSource &source)
{
    TEncoded e;
    TTaskResult opened;
    if (!source.open(opened) || !source.seekToStart(opened))
        return e;
    QBuffer out(&e.bytes);
    TOpusEncoder encoder(&out, &source);
    e.ok = encoder.encode(&e.result);
    e.settings = encoder.settings();
    return e;
}

// Fails the first read that starts at or past failAt; earlier reads go through, so the encoder
// already holds part of the sound when the error comes.
class TFailingSource : public TRawSource
{
public:
    TFailingSource(int frames, int failAt) : TRawSource(tone(frames, 44100, 1), 44100, 1, nullptr), m_failAt(failAt) {}
    bool read(TTaskResult &result) override
    {
        if (int(position()) >= m_failAt)
            return result.set(QStringLiteral("Media decoder read error.  Error: Invalid data."),
                              TTaskResult::etGeneralError);
        return TRawSource::read(result);
    }

private:
    int m_failAt;
};

} // namespace

class TestOpusEncoder : public QObject
{
    Q_OBJECT
private slots:
    void streamLayout_data();
    void streamLayout();
    void emptySource();
    void failingSourceStoresNothing();
    void unopenableOutput();
    void convertUsesTheEncoder();
};

void TestOpusEncoder::streamLayout_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("codingRate");
    QTest::addColumn<int>("frameSize");
    QTest::addColumn<int>("bitrate");
    QTest::addColumn<int>("streams");
    QTest::addColumn<int>("coupled");
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("resampled");
    // Rates marked as resampled are raised to a coding rate: 4000 to 8000, 22050 to 24000, 44100
    // to 48000. frameSize is 20 ms at the coding rate, as in 24000 / 50 = 480.
    QTest::newRow("44.1 kHz mono") << 44100 << 1 << 44100 << 48000 << 960 << 64000 << 1 << 0 << 0 << true;
    QTest::newRow("22050 Hz mono") << 22050 << 1 << 30000 << 24000 << 480 << 39000 << 1 << 0 << 0 << true;
    QTest::newRow("16 kHz mono") << 16000 << 1 << 16001 << 16000 << 320 << 33000 << 1 << 0 << 0 << false;
    QTest::newRow("48 kHz stereo") << 48000 << 2 << 96000 << 48000 << 960 << 96000 << 1 << 1 << 0 << false;
    QTest::newRow("8 kHz mono") << 8000 << 1 << 4000 << 8000 << 160 << 25000 << 1 << 0 << 0 << false;
    QTest::newRow("4 kHz mono") << 4000 << 1 << 2000 << 8000 << 160 << 24000 << 1 << 0 << 0 << true;
    // Five channels take three streams: two coupled ones carry two channels each and the third
    // carries one, 2 * 2 + 1 = 5.
    QTest::newRow("44.1 kHz five channels") << 44100 << 5 << 20000 << 48000 << 960 << 256000 << 3 << 2 << 1 << true;
    QTest::newRow("a frame short of a packet") << 48000 << 1 << 959 << 48000 << 960 << 64000 << 1 << 0 << 0 << false;
}

void TestOpusEncoder::streamLayout()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, frames);
    QFETCH(int, codingRate);
    QFETCH(int, frameSize);
    QFETCH(int, bitrate);
    QFETCH(int, streams);
    QFETCH(int, coupled);
    QFETCH(int, family);
    QFETCH(bool, resampled);
    TRawSource source(tone(frames, rate, channels), rate, channels, nullptr);
    const TEncoded e = encode(source);
    QVERIFY2(e.ok, qPrintable(e.result.message()));
    QCOMPARE(e.settings.codingRate, codingRate);
    QCOMPARE(e.settings.frameSize, frameSize);
    QCOMPARE(e.settings.bitrate, bitrate);
    QCOMPARE(e.settings.streams, streams);
    QCOMPARE(e.settings.coupledStreams, coupled);
    QCOMPARE(e.settings.family, family);
    QCOMPARE(e.settings.resampled, resampled);

    int pages = 0;
    const QList<TPacket> packets = packetsOf(e.bytes, &pages);
    QVERIFY(packets.size() >= 3);
    const QByteArray head = packets.at(0).data;
    QVERIFY(head.startsWith("OpusHead"));
    QCOMPARE(int(head.at(8)), 1);
    QCOMPARE(int(uchar(head.at(9))), channels);
    const int preSkip = qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(head.constData() + 10));
    QCOMPARE(preSkip, e.settings.preSkip);
    // The header keeps the source's rate, not the coding rate: 22050 for the row coded at 24000.
    QCOMPARE(int(qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(head.constData() + 12))), rate);
    QCOMPARE(int(uchar(head.at(18))), family);
    // A family other than 0 adds a stream count, a coupled count and one mapping byte per channel
    // to the 19 bytes, so five channels give 21 + 5 = 26.
    QCOMPARE(head.size(), family ? 21 + channels : 19);
    QCOMPARE(packets.at(0).page, 0);
    QCOMPARE(packets.at(1).page, 1);

    const QByteArray tags = packets.at(1).data;
    QVERIFY(tags.startsWith("OpusTags"));
    QCOMPARE(tags.size(), 764);
    QVERIFY(tags.contains("ENCODER=Korvun Software Opus Encoder"));

    const TPacket &lastPacket = packets.last();
    QVERIFY(lastPacket.eos);
    // Rounds up so that no source frame is lost: 30000 frames at 22050 Hz are 65306.1 at 48 kHz
    // and count as 65307.
    const qint64 expected48k = (qint64(frames) * 48000 + rate - 1) / rate;
    QCOMPARE(lastPacket.granule, expected48k + preSkip);
    // every packet holds one 20 ms frame
    QVERIFY((packets.size() - 2) * 960 >= expected48k + preSkip);

    int error = 0;
    OggOpusFile *file = op_open_memory(reinterpret_cast<const unsigned char *>(e.bytes.constData()),
                                       size_t(e.bytes.size()), &error);
    QVERIFY(file);
    QCOMPARE(qint64(op_pcm_total(file, -1)), expected48k);
    QVector<float> pcm(5760 * channels);
    qint64 decoded = 0;
    double energy = 0.0;
    int n = 0;
    while ((n = op_read_float(file, pcm.data(), pcm.size(), nullptr)) > 0) {
        decoded += n;
        // op_read_float returns frames per channel, so the values in pcm are n times the channel
        // count.
        for (int i = 0; i < n * op_channel_count(file, -1); ++i)
            energy += double(pcm[i]) * pcm[i];
    }
    QCOMPARE(n, 0);
    QCOMPARE(decoded, expected48k);
    // the tone comes back at about its level (0.4 peak, so about 0.08 mean square)
    const double meanSquare = energy / double(decoded * channels);
    QVERIFY2(meanSquare > 0.05 && meanSquare < 0.11, qPrintable(QString::number(meanSquare)));
    op_free(file);
}

void TestOpusEncoder::emptySource()
{
    TRawSource source(QVector<float>(), 44100, 1, nullptr);
    const TEncoded e = encode(source);
    QVERIFY2(e.ok, qPrintable(e.result.message()));
    int pages = 0;
    const QList<TPacket> packets = packetsOf(e.bytes, &pages);
    // Two header packets and one audio packet, each on its own page; a final granule equal to the
    // pre-skip leaves nothing to play.
    QCOMPARE(packets.size(), 3);
    QCOMPARE(pages, 3);
    QVERIFY(packets.at(2).eos);
    QCOMPARE(packets.at(2).granule, qint64(e.settings.preSkip));
    QVERIFY(e.settings.preSkip > 0);
}

void TestOpusEncoder::failingSourceStoresNothing()
{
    TFailingSource source(44100, 20000);
    const TEncoded e = encode(source);
    QVERIFY(!e.ok);
    QCOMPARE(e.result.message(), QStringLiteral("Media decoder read error.  Error: Invalid data."));
    QCOMPARE(e.result.errorType(), TTaskResult::etGeneralError);
    // Reads before position 20000 succeeded, yet nothing encoded by then may reach the output.
    QVERIFY(e.bytes.isEmpty());
}

void TestOpusEncoder::unopenableOutput()
{
    TRawSource source(tone(1000, 44100, 1), 44100, 1, nullptr);
    TTaskResult opened;
    QVERIFY(source.open(opened));
    QFile out(QStringLiteral("/nonexistent-folder/recording.opus"));
    TOpusEncoder encoder(&out, &source);
    QSignalSpy progress(&encoder, &TOpusEncoder::progress);
    TTaskResult result;
    QVERIFY(!encoder.encode(&result));
    QCOMPARE(result.message(), QStringLiteral("Encoder: could not open output file"));
    // A failed start still ends the run: isFinished() holds and progress reaches 100, so a
    // listener is not left waiting.
    QVERIFY(encoder.isFinished());
    QCOMPARE(progress.last().at(0).toInt(), 100);
    // The output is tried before the first read, so the source has not moved.
    QCOMPARE(source.position(), 0u);
}

void TestOpusEncoder::convertUsesTheEncoder()
{
    TRawSource source(tone(40000, 44100, 2), 44100, 2, nullptr);
    TTaskResult result;
    QVERIFY(source.open(result) && source.seekToStart(result));
    QSignalSpy progress(&source, &TMediaSource::encodingProgress);
    QByteArray bytes;
    QBuffer out(&bytes);
    QVERIFY2(source.convert(&out, result), qPrintable(result.message()));
    QVERIFY(bytes.startsWith("OggS"));
    QBuffer in(&bytes);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(TPcmSource::detectFormat(&in), pfOggOpus);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(0).toInt(), 100);
}

QTEST_GUILESS_MAIN(TestOpusEncoder)
#include "tst_opusencoder.moc"
