/*
 * Checks how a wave envelope is computed from a source, written to XML, read back and kept in the
 * disk cache. Computing reduces the signal to a lower and an upper peak per point, or keeps the
 * samples themselves when the envelope is raw. Raw envelopes are written as a plain number list
 * and subsampled ones as compressed, encoded bytes, so the tests allow a different loss for each.
 * Reading must either succeed completely or leave the envelope's rate, length and peaks as they
 * were. The cache tests work in a temporary folder and name their files by content UUID.
 */
#include "core/taskresult.h"
#include "sound/sources/mediasource.h"
#include "sound/wave/waveenvelope.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// A mono source that fails with a general error after a number of frames.
class TBrokenSource : public TRawSource
{
public:
    TBrokenSource(const QVector<float> &samples, quint32 failAt) : TRawSource(samples, 1000, 1, nullptr), m_failAt(failAt)
    {
    }
    bool read(TTaskResult &result) override
    {
        // The position is compared before reading, so frames 0 to failAt - 1 are delivered and the
        // next read fails. The general error is what sets this stop apart from the ordinary end of
        // the data.
        if (position() >= m_failAt)
            return result.set(QStringLiteral("Stream error"), TTaskResult::etGeneralError);
        return TRawSource::read(result);
    }

private:
    quint32 m_failAt;
};

// The values rise from 0 to just below 1, so within a point the first frame is the lowest and the
// last frame the highest. That lets the tests name the exact sample each peak must equal.
QVector<float> ramp(int frames)
{
    QVector<float> v(frames);
    for (int i = 0; i < frames; ++i)
        v[i] = float(i) / frames;
    return v;
}

// Wraps the content in a container with a complete header, so a failing row differs from a
// readable document only in what the row itself changes.
QByteArray envelopeXml(const QByteArray &content, const QByteArray &rootVersion = "1")
{
    return "<?xml version=\"1.0\"?><DerivedDataContainer version=\"" + rootVersion
           + "\"><DerivedDataHeaderContainer><OriginalContentUuid>u</OriginalContentUuid>"
             "<OriginalContentHash>h1</OriginalContentHash><DerivedDataTypeLabel>waveenv</DerivedDataTypeLabel>"
             "</DerivedDataHeaderContainer><DerivedDataContentContainer>"
           + content + "</DerivedDataContentContainer></DerivedDataContainer>";
}

// The declared length is passed apart from the peaks, so the two can be made to disagree.
QByteArray envelopeElement(const QByteArray &version, int length, const QByteArray &peaks)
{
    return "<WaveEnvelope version=\"" + version + "\"><OriginalSamplingRate>1000</OriginalSamplingRate>"
           "<OriginalSignalLength>4</OriginalSignalLength><EnvelopeLength>" + QByteArray::number(length)
           + "</EnvelopeLength>" + peaks + "</WaveEnvelope>";
}

bool readFrom(TWaveEnvelope &e, const QByteArray &xml, TTaskResult &result)
{
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return e.readXml(&buffer, result);
}

} // namespace

class TestEnvelope : public QObject
{
    Q_OBJECT
private slots:
    void rawEnvelopeRoundTrip();
    void subsampledEnvelope();
    void encodedRoundTrip();
    void peakEncoding_data();
    void peakEncoding();
    void plainListWithoutTrailingComma();
    void readFailures_data();
    void readFailures();
    void failingSourceIsNotCacheable();
    void cacheFiles();
};

void TestEnvelope::rawEnvelopeRoundTrip()
{
    QVector<float> samples(1500);
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = std::sin(i * 0.01f) * 0.8f;
    TRawSource source(samples, 1500, 1, nullptr);
    TWaveEnvelope e;
    QVERIFY(e.computeFromSource(&source, true));
    // 1500 frames are few enough to be kept one per point, which makes the factor 1.
    QVERIFY(e.isRaw());
    QCOMPARE(e.envelopeLength(), 1500);
    QCOMPARE(e.subsamplingFactor(), 1.0f);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TTaskResult result;
    QVERIFY(e.writeXml(&buffer, result));
    // A raw envelope has one value per point, so a single plain list is written, with neither an
    // encoded block nor lower peaks.
    QVERIFY(!buffer.data().contains("CDATA"));
    QVERIFY(!buffer.data().contains("WavePeaksLower"));

    // The reader must be made with the length it expects, as a document of another length is
    // refused.
    TWaveEnvelope back(1500);
    QVERIFY2(readFrom(back, buffer.data(), result), qPrintable(result.message()));
    QCOMPARE(back.upperPeaks().size(), 1500);
    for (int i = 0; i < 1500; ++i) {
        // The text holds thousandths with two decimals, so a step is 0.00001 and rounding costs at
        // most half of that. Lower and upper are both filled from the one list and must match
        // exactly.
        QVERIFY(qAbs(back.upperAt(i) - e.upperAt(i)) < 1e-5f);
        QCOMPARE(back.lowerAt(i), back.upperAt(i));
    }
    QCOMPARE(back.originalSamplingRate(), 1500u);
    // Frame 750 at 1500 frames a second is 500 ms.
    QCOMPARE(back.msecsOfSignalIndex(750), 500);
}

void TestEnvelope::subsampledEnvelope()
{
    const int frames = 441000;
    QVector<float> stereo(frames * 2);
    const QVector<float> r = ramp(frames);
    for (int i = 0; i < frames; ++i) {
        // The right channel is the exact negative of the left. Taking the first channel alone
        // gives the ramp, while mixing both cancels to 0, so the two modes cannot be confused.
        stereo[2 * i] = r[i];
        stereo[2 * i + 1] = -r[i];
    }
    TRawSource source(stereo, 44100, 2, nullptr);
    TWaveEnvelope first;
    QVERIFY(first.computeFromSource(&source, false));
    // 441000 frames on 1000 points make 441 frames a point.
    QCOMPARE(first.subsamplingFactor(), 441.0f);
    QVERIFY(!first.isRaw());
    // point d covers the frames up to (d + 1) x 441
    QCOMPARE(first.lowerAt(0), 0.0f);
    // Point 0 covers frames 0 to 440 and point 1 begins at frame 441. An error of one frame at the
    // border would change these values, since neighbouring ramp samples differ.
    QCOMPARE(first.upperAt(0), r[440]);
    QCOMPARE(first.lowerAt(1), r[441]);
    QCOMPARE(first.upperAt(999), r[frames - 1]);
    QCOMPARE(first.maximum(), r[frames - 1]);

    TWaveEnvelope mixed;
    // The same source is used again without seeking here, so computing has to start from the
    // beginning by itself.
    QVERIFY(mixed.computeFromSource(&source, true));
    QCOMPARE(mixed.maximum(), 0.0f);
    QCOMPARE(mixed.minimum(), 0.0f);

    // Conversions clamp instead of failing: a negative frame gives point 0, while point 5000 and
    // 20000 ms lie past the end and give the signal length. In between, point 100 is frame 100 x
    // 441 = 44100, or 1000 ms.
    QCOMPARE(first.envelopeIndexOfSignalIndex(-1), 0);
    QCOMPARE(first.envelopeIndexOfSignalIndex(44100), 100);
    QCOMPARE(first.signalIndexOfEnvelopeIndex(100), 44100);
    QCOMPARE(first.signalIndexOfEnvelopeIndex(5000), frames);
    QCOMPARE(first.msecsOfEnvelopeIndex(100), 1000);
    QCOMPARE(first.signalIndexOfMsecs(500), 22050);
    QCOMPARE(first.signalIndexOfMsecs(20000), frames);
    // An empty range has no peak to report and answers with the envelope's minimum. A range that
    // starts before 0 is cut to the existing points.
    QCOMPARE(first.maxUpperInRange(5, 5), first.minimum());
    QCOMPARE(first.minLowerInRange(-10, 2), 0.0f);
}

void TestEnvelope::encodedRoundTrip()
{
    TWaveEnvelope e(4);
    // 4000 frames on 4 points make a factor of 1000, so the envelope is not raw and its peaks are
    // written as encoded blocks.
    e.setOriginalSignalLength(4000);
    e.setOriginalSamplingRate(1000);
    e.setPeaks({1.0f, 0.5f, 0.0f, 2.0f}, {-1.0f, -0.5f, 0.3f, -0.1f});
    e.setOriginalContentHash(QStringLiteral("abc"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TTaskResult result;
    QVERIFY(e.writeXml(&buffer, result));
    QVERIFY(buffer.data().contains("<![CDATA["));

    TWaveEnvelope back(4);
    QVERIFY2(readFrom(back, buffer.data(), result), qPrintable(result.message()));
    QCOMPARE(back.originalContentHash(), QStringLiteral("abc"));
    QCOMPARE(back.upperAt(0), 1.0f);
    // One byte per peak loses precision: 0.5 is stored as 190 and comes back as about 0.497. The
    // tolerance covers that step, while full scale and 0 return exactly.
    QVERIFY(qAbs(back.upperAt(1) - 0.497f) < 0.002f);
    QCOMPARE(back.upperAt(3), 1.0f);     // clamped
    QCOMPARE(back.lowerAt(0), -1.0f);
    QCOMPARE(back.lowerAt(2), 0.0f);     // positive lower peaks encode to 0
    QCOMPARE(back.subsamplingFactor(), 1000.0f);
    QCOMPARE(back.maximum(), 1.0f);
    QCOMPARE(back.minimum(), -1.0f);
}

void TestEnvelope::peakEncoding_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("byte");
    QTest::newRow("full scale") << 1.0f << 1.0f << 255;
    QTest::newRow("above full scale is clamped") << 1.5f << 1.0f << 255;
    // The scale is not linear, as half of full scale gives 190 and not 127 or 128.
    QTest::newRow("half") << 0.5f << 1.0f << 190;
    // Lower peaks are encoded with scale -1, which turns them positive first. A value whose sign
    // does not fit its scale then falls below 0 and is stored as 0.
    QTest::newRow("lower peak") << -1.0f << -1.0f << 255;
    QTest::newRow("negative upper") << -0.2f << 1.0f << 0;
    QTest::newRow("positive lower") << 0.2f << -1.0f << 0;
    QTest::newRow("zero") << 0.0f << 1.0f << 0;
}

void TestEnvelope::peakEncoding()
{
    QFETCH(float, value);
    QFETCH(float, scale);
    QFETCH(int, byte);
    // The encoder's steps are undone in reverse order, base64 first and then the compression, to
    // reach the stored byte.
    const QByteArray bytes = qUncompress(QByteArray::fromBase64(TWaveEnvelope::encodePeaks({value}, scale)));
    QCOMPARE(bytes.size(), 1);
    QCOMPARE(int(uchar(bytes.at(0))), byte);
}

void TestEnvelope::plainListWithoutTrailingComma()
{
    // A number counts only once its comma has been read, so the 30.00 at the end is dropped. The
    // writer therefore ends its list with a comma; 12.50 stands for 0.0125.
    QCOMPARE(TWaveEnvelope::textToPeaks(QStringLiteral("12.50,30.00")), QVector<float>{0.0125f});
    QCOMPARE(TWaveEnvelope::textToPeaks(QStringLiteral("12.50,30.00,")), (QVector<float>{0.0125f, 0.03f}));
    QCOMPARE(TWaveEnvelope::peaksToText({0.0125f, -0.5f}), QStringLiteral("12.50,-500.00,"));
}

void TestEnvelope::readFailures_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("required");
    QTest::addColumn<QString>("message");
    const QByteArray plain = "<WavePeaksUpper>100.00,200.00,300.00,400.00,</WavePeaksUpper>";
    // The element declares 4 points, yet the answer is the one for missing data and not for a
    // wrong length: a required length of 0 is turned down whatever the document holds.
    QTest::newRow("required length 0") << envelopeXml(envelopeElement("4", 4, plain)) << 0
                                       << "No Wave Envelope Data of required length 0 found";
    // Three values for four points are not padded; the list is refused as a whole.
    QTest::newRow("fewer peaks") << envelopeXml(envelopeElement("4", 4, "<WavePeaksUpper>1,2,3,</WavePeaksUpper>"))
                                 << 4 << "No Wave Envelope Data of required length 4 found";
    QTest::newRow("envelope version 3") << envelopeXml(envelopeElement("3", 4, plain)) << 4
                                        << "cached wave envelope data is incompatible version.";
    QTest::newRow("container version 2") << envelopeXml(envelopeElement("4", 4, plain), "2") << 4
                                         << "cache data is incompatible version.";
    // The declared length of 5 is enough to refuse the envelope, although the list itself holds
    // the 4 required values.
    QTest::newRow("other length") << envelopeXml(envelopeElement("4", 5, plain)) << 4
                                  << "cached wave envelope data not of required length";
    QTest::newRow("other content") << envelopeXml("<Spectrum version=\"4\"/>") << 4
                                   << "Missing content element WaveEnvelope";
    QTest::newRow("empty content") << envelopeXml("") << 4 << "Missing content element WaveEnvelope";
    QTest::newRow("wrong root") << QByteArray("<Other version=\"1\"/>") << 4 << "Missing top-level element.";
    QTest::newRow("not xml") << QByteArray("RIFF....WAVE") << 4 << "Can't read xml start element";
    QTest::newRow("empty file") << QByteArray() << 4 << "Can't read xml start element";
    // an unknown element ends the envelope: the peaks after it are not read
    QTest::newRow("unknown element first")
        << envelopeXml(envelopeElement("4", 4, "<Colour>red</Colour>" + plain)) << 4
        << "No Wave Envelope Data of required length 4 found";
    // a block declaring 200000 bytes is refused before it is uncompressed
    QByteArray huge = qCompress(QByteArray(200000, '\x10'), 9);
    QTest::newRow("oversized block")
        << envelopeXml(envelopeElement("4", 4, "<WavePeaksCombined>" + huge.toBase64() + "</WavePeaksCombined>")) << 4
        << "No Wave Envelope Data of required length 4 found";
    QByteArray lying = qCompress(QByteArray(8, '\x10'), 9);
    // qCompress puts the uncompressed size in front as four big-endian bytes. Here 8 bytes of data
    // claim to be 2147483647, and the reader must not act on that number.
    qToBigEndian<quint32>(0x7fffffff, reinterpret_cast<uchar *>(lying.data()));
    QTest::newRow("lying block header")
        << envelopeXml(envelopeElement("4", 4, "<WavePeaksUpper><![CDATA[" + lying.toBase64()
                                                   + "]]></WavePeaksUpper>")) << 4
        << "No Wave Envelope Data of required length 4 found";
    // 300 bytes end inside the opening tag of WaveEnvelope. The wording then comes from the XML
    // parser, so the empty message asks only for some text.
    QTest::newRow("truncated xml") << envelopeXml(envelopeElement("4", 4, plain)).left(300) << 4 << QString();
}

void TestEnvelope::readFailures()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, required);
    QFETCH(QString, message);
    TWaveEnvelope e(required);
    // Values that no document here contains make it visible if a failed read has overwritten the
    // envelope.
    e.setOriginalSamplingRate(777);
    e.setOriginalContentHash(QStringLiteral("before"));
    const QVector<float> upper = e.upperPeaks();
    TTaskResult result;
    QVERIFY(!readFrom(e, xml, result));
    QCOMPARE(result.errorType(), TTaskResult::etGeneralError);
    if (!message.isEmpty())
        QCOMPARE(result.message(), message);
    else
        QVERIFY(!result.message().isEmpty());
    QCOMPARE(e.originalSamplingRate(), 777u);
    QCOMPARE(e.envelopeLength(), required);
    QCOMPARE(e.upperPeaks(), upper);
}

void TestEnvelope::failingSourceIsNotCacheable()
{
    // 10000 frames on 100 points are 100 frames a point. Failing at frame 5000 fills points 0 to
    // 49, so point 10 has data and point 99 has none.
    TBrokenSource source(ramp(10000), 5000);
    TWaveEnvelope e(100);
    QVERIFY(!e.computeFromSource(&source, true));
    // points no frame reached hold 0, not the search's start values
    QCOMPARE(e.upperAt(99), 0.0f);
    QCOMPARE(e.lowerAt(99), 0.0f);
    QVERIFY(e.upperAt(10) > 0.0f);
    QVERIFY(e.minimum() >= -1.0f && e.maximum() <= 1.0f);

    // the end of the data is the normal end
    TRawSource shortSource(ramp(10000), 1000, 1, nullptr);
    TWaveEnvelope whole(100);
    // Running out of frames counts as success, unlike the general error above; only a complete
    // envelope may be reported as true.
    QVERIFY(whole.computeFromSource(&shortSource, true));
}

void TestEnvelope::cacheFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The cache folder is a setting shared by all derived data items, so it is pointed at the
    // temporary folder before anything is written. Asking for the cache folder also creates it.
    TDerivedDataItem::setCacheFolder(dir.path() + QStringLiteral("/cache"));
    const QDir cache = TDerivedDataItem::cacheDir();
    QVERIFY(cache.exists());
    QCOMPARE(cache.absolutePath(), dir.path() + QStringLiteral("/cache/DerivedDataCache"));

    TWaveEnvelope e(10);
    e.setOriginalSignalLength(10000);
    e.setOriginalSamplingRate(1000);
    e.setPeaks(QVector<float>(10, 0.25f), QVector<float>(10, -0.25f));
    e.setOriginalContentHash(QStringLiteral("hash-1"));
    // The UUID is given with braces here and without them for reading below. Both must lead to the
    // same file name, which has none.
    e.setOriginalContentUuid(QStringLiteral("{6f3c2a10-1111-4a2b-9c3d-0123456789ab}"));
    QVERIFY(TDerivedDataItem::writeToCache(e));
    QVERIFY(QFile::exists(cache.filePath(QStringLiteral("6f3c2a10-1111-4a2b-9c3d-0123456789ab.waveenv"))));

    TWaveEnvelope back(10);
    back.setOriginalContentUuid(QStringLiteral("6f3c2a10-1111-4a2b-9c3d-0123456789ab"));
    QVERIFY(TDerivedDataItem::readFromCache(back));
    QCOMPARE(back.originalContentHash(), QStringLiteral("hash-1"));
    QVERIFY(qAbs(back.upperAt(3) - 0.25f) < 0.005f);

    // names that are not UUIDs touch no file
    for (const QString &bad : {QStringLiteral("../x"), QStringLiteral("../../etc/passwd"), QString()}) {
        TWaveEnvelope other(10);
        other.setOriginalContentUuid(bad);
        QVERIFY(!TDerivedDataItem::writeToCache(other));
        QVERIFY(!TDerivedDataItem::readFromCache(other));
    }
    // The folders that the relative names would climb into must still hold no files.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 0);
    QCOMPARE(QDir(dir.path() + QStringLiteral("/cache")).entryList(QDir::Files).size(), 0);

    // an oversized cache file is not read
    QFile big(cache.filePath(QStringLiteral("6f3c2a10-2222-4a2b-9c3d-0123456789ab.waveenv")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // One byte above the limit is the smallest file that has to be refused.
    big.write(QByteArray(int(TDerivedDataItem::MaxCacheFileSize) + 1, ' '));
    big.close();
    TWaveEnvelope large(10);
    large.setOriginalContentUuid(QStringLiteral("6f3c2a10-2222-4a2b-9c3d-0123456789ab"));
    QVERIFY(!TDerivedDataItem::readFromCache(large));

    // Clearing removes both files made above, including the one that could not be read.
    clearWaveEnvelopeCache();
    QCOMPARE(cache.entryList(QDir::Files).size(), 0);
}

// No widget is used, so the test runs without a graphical application.
QTEST_GUILESS_MAIN(TestEnvelope)
#include "tst_envelope.moc"
