#include "app/programwiring.h"
#include "core/taskresult.h"
#include "notation/io/notationdocument.h"
#include "notation/io/notationsource.h"
#include "notation/score.h"
#include "sound/sources/ffmpegsource.h"
#include "sound/sources/mediasource.h"

#include <QBuffer>
#include <QFile>
#include <QtTest>

#include <cmath>

#include <memory>

// The three media hooks the start-up installs: the platform decoder, the
// notation source and the Opus encoder.
class TestMediaHooks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerProgramParts(); }
    void platformDecoderIsFfmpeg();
    void notationPlaysAsSource();
    void recordingsStoreAsOpus();
};

void TestMediaHooks::platformDecoderIsFfmpeg()
{
    QVERIFY(TPcmSource::supportedFileExtensions(false).contains(QStringLiteral("flac")));
    QFile file(QStringLiteral(SELVANE_BINARY_DIR "/tests/fixtures/media/phrase-id3.mp3"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    std::unique_ptr<TPcmSource> source(TPcmSource::createPcmSource(&file, nullptr, true));
    QVERIFY(qobject_cast<TFfmpegSource *>(source.get()));
    QCOMPARE(source->sampleRate(), 44100);
}

void TestMediaHooks::notationPlaysAsSource()
{
    TNotationScore score;
    QBuffer buffer;
    buffer.setData(TNotationDocument::toBlob(score));
    std::unique_ptr<TMediaSource> source(createNotationSource(&buffer, nullptr));
    QVERIFY(qobject_cast<TNotationSource *>(source.get()));
}

void TestMediaHooks::recordingsStoreAsOpus()
{
    QVector<float> samples(4410);
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * float(std::sin(i * 0.06));
    TRawSource source(samples, 44100, 1, nullptr);
    TTaskResult result;
    QVERIFY(source.open(result) && source.seekToStart(result));
    QByteArray bytes;
    QBuffer out(&bytes);
    QVERIFY2(source.convert(&out, result), qPrintable(result.message()));
    QVERIFY(bytes.startsWith("OggS"));
    QVERIFY(bytes.contains("ENCODER=Korvun Software Opus Encoder"));
}

QTEST_MAIN(TestMediaHooks)
#include "tst_mediahooks.moc"
