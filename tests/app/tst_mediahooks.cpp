/*
 * Checks the registered media parts through the factories and signals the program itself uses. The
 * platform decoder and the notation source are judged by the concrete class a factory returns, the
 * encoder by the bytes it writes, and a lesson's play bar by the source it holds after its click
 * signal. The parts are registered once, in initTestCase, which Qt Test runs ahead of the other
 * slots, so each test relies on that call.
 */
#include "app/programwiring.h"
#include "core/taskresult.h"
#include "lessons/htmlplayblob.h"
#include "library/contentfile.h"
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

// The media hooks the start-up installs: the platform decoder, the notation
// source, the Opus encoder and the lesson play bars' library extracts.
class TestMediaHooks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerProgramParts(); }
    void platformDecoderIsFfmpeg();
    void notationPlaysAsSource();
    void recordingsStoreAsOpus();
    void lessonPlaysLibraryExtract_data();
    void lessonPlaysLibraryExtract();
};

void TestMediaHooks::platformDecoderIsFfmpeg()
{
    QVERIFY(TPcmSource::supportedFileExtensions(false).contains(QStringLiteral("flac")));
    QFile file(QStringLiteral(SELVANE_BINARY_DIR "/tests/fixtures/media/phrase-id3.mp3"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Declared after the file, so the source is destroyed first and does not outlive the device it
    // was given.
    std::unique_ptr<TPcmSource> source(TPcmSource::createPcmSource(&file, nullptr, true));
    // The cast yields null for another class and for no source at all; QVERIFY then returns, which
    // guards the dereference below.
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
    // At 44100 Hz in one channel, 4410 samples last a tenth of a second; the 0.06 radian step
    // makes a tone of about 421 Hz.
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

void TestMediaHooks::lessonPlaysLibraryExtract_data()
{
    QTest::addColumn<int>("contentType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plays");
    // The test registers extract 9701: "picture" finds that number with the wrong content type,
    // 9702 matches nothing, and "x9701" is not a number despite its digits.
    QTest::newRow("audio") << int(ctAudio) << "9701" << true;
    QTest::newRow("midi") << int(ctMidi) << "9701" << true;
    QTest::newRow("picture") << int(ctImage) << "9701" << false;
    QTest::newRow("no such extract") << int(ctAudio) << "9702" << false;
    QTest::newRow("no number") << int(ctAudio) << "x9701" << false;
}

// A press takes the extract from the library as the bar's source; an extract
// that is missing or no sound leaves the bar as it was.
void TestMediaHooks::lessonPlaysLibraryExtract()
{
    QFETCH(int, contentType);
    QFETCH(QString, name);
    QFETCH(bool, plays);
    TContentFile file;
    file.contentType = contentType;
    TContentExtract extract;
    extract.owner = &file;
    extract.extractNum = 9701;
    contentFileData().addExtract(&extract);
    HtmlPlayBlob blob;
    blob.setProperty("blobtype", QStringLiteral("library"));
    blob.setProperty("blobname", name);
    QVERIFY(blob.isEnabled());
    emit blob.playClicked();
    // Compares addresses, so a row that plays needs this very extract, not an equal one.
    QCOMPARE(blob.source() == &extract, plays);
    QVERIFY(blob.isEnabled());
}

QTEST_MAIN(TestMediaHooks)
#include "tst_mediahooks.moc"
