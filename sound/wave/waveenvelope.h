#pragma once
// Data derived from a content item's media, cached as one XML file per item
// in the derived-data cache folder, and the wave envelope (per point the
// highest and lowest sample) that the signal chart draws.

#include <QDir>
#include <QString>
#include <QVector>

class QIODevice;
class QXmlStreamReader;
class QXmlStreamWriter;
class TMediaSource;
class TTaskResult;

class TDerivedDataItem
{
public:
    TDerivedDataItem() = default;
    TDerivedDataItem(const TDerivedDataItem &) = default;
    TDerivedDataItem &operator=(const TDerivedDataItem &) = default;
    virtual ~TDerivedDataItem();

    virtual bool write(QXmlStreamWriter &writer, TTaskResult &result) = 0;
    virtual bool read(QXmlStreamReader &reader, TTaskResult &result) = 0;

    QString originalContentUuid() const { return m_originalContentUuid; }
    void setOriginalContentUuid(const QString &uuid) { m_originalContentUuid = uuid; }
    QString originalContentHash() const { return m_originalContentHash; }
    void setOriginalContentHash(const QString &hash) { m_originalContentHash = hash; }
    QString typeLabel() const { return m_typeLabel; }

    bool readXml(QIODevice *device, TTaskResult &result);
    bool writeXml(QIODevice *device, TTaskResult &result);

    // The settings' cache folder; the start-up sets it before the first use.
    static void setCacheFolder(const QString &folder);
    // cache folder + "/DerivedDataCache", made on first use.
    static QDir cacheDir();
    // The item's cache file, empty when its UUID is not a UUID.
    QString cacheFilePath() const;

    static bool readFromCache(TDerivedDataItem &item);
    static bool writeToCache(TDerivedDataItem &item);

    // Largest cache file that is read.
    static constexpr qint64 MaxCacheFileSize = 8 * 1024 * 1024;

protected:
    QString m_originalContentUuid;
    QString m_originalContentHash;
    QString m_typeLabel;

private:
    void readHeader(QXmlStreamReader &reader, TTaskResult &result);
};

class TWaveEnvelope : public TDerivedDataItem
{
public:
    TWaveEnvelope();
    explicit TWaveEnvelope(int envelopeLength);
    TWaveEnvelope(const TWaveEnvelope &) = default;
    TWaveEnvelope &operator=(const TWaveEnvelope &) = default;

    bool write(QXmlStreamWriter &writer, TTaskResult &result) override;
    bool read(QXmlStreamReader &reader, TTaskResult &result) override;

    // Decodes the whole source; false (nothing cacheable) on any failure but
    // the end of the data.
    bool computeFromSource(TMediaSource *source, bool mixChannels);
    void setEnvelopeLength(int n);

    int msecsOfEnvelopeIndex(int i) const;
    int signalIndexOfEnvelopeIndex(int i) const;
    int envelopeIndexOfSignalIndex(int s) const;
    int signalIndexOfMsecs(int ms) const;
    int msecsOfSignalIndex(int s) const;

    float upperAt(int i) const { return m_upper.value(i, 0.0f); }
    float lowerAt(int i) const { return m_lower.value(i, 0.0f); }
    float maxUpperInRange(int from, int to) const;
    float minLowerInRange(int from, int to) const;

    const QVector<float> &upperPeaks() const { return m_upper; }
    const QVector<float> &lowerPeaks() const { return m_lower; }
    void setPeaks(const QVector<float> &upper, const QVector<float> &lower);
    float minimum() const { return m_minimum; }
    float maximum() const { return m_maximum; }
    float subsamplingFactor() const { return m_subsamplingFactor; }
    uint originalSamplingRate() const { return m_originalSamplingRate; }
    void setOriginalSamplingRate(uint rate) { m_originalSamplingRate = rate; }
    int originalSignalLength() const { return m_originalSignalLength; }
    void setOriginalSignalLength(int frames) { m_originalSignalLength = frames; }
    int envelopeLength() const { return m_envelopeLength; }
    bool isRaw() const { return m_raw; }
    void setRaw(bool raw) { m_raw = raw; }

    // Peak codecs of the cache file.
    static QByteArray encodePeaks(const QVector<float> &peaks, float scale);
    static bool decodePeaks(const QByteArray &text, float scale, QVector<float> &peaks);
    static bool decodeCombinedPeaks(const QByteArray &text, QVector<float> &upper, QVector<float> &lower);
    static QString peaksToText(const QVector<float> &peaks);
    static QVector<float> textToPeaks(const QString &text);

    // Largest uncompressed peak block accepted (two bytes for 80000 points).
    static constexpr int MaxPeakBlockBytes = 160000;

private:
    QVector<float> m_upper;
    QVector<float> m_lower;
    float m_minimum = 0.0f;
    float m_maximum = 0.0f;
    float m_subsamplingFactor = 0.0f;
    uint m_originalSamplingRate = 0;
    int m_originalSignalLength = 0;
    int m_envelopeLength = 0;
    bool m_raw = false;
};

// Deletes every "*.waveenv" file of the cache folder.
void clearWaveEnvelopeCache();
