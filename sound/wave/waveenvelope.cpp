/*
 * Reduces a decoded signal to a row of upper and lower peaks and keeps them in one XML file per
 * content item. The base class handles the cache path, the container and the header, and calls the
 * virtual write and read for the content, which the envelope class supplies. Peaks come either
 * from computeFromSource or from a cache file, and a file is accepted only if its point count
 * equals the length the object already has. The cache folder is process-wide state held in
 * function statics; while it is empty, cache reads and writes return false.
 */
#include "sound/wave/waveenvelope.h"

#include "core/taskresult.h"
#include "sound/sources/mediasource.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QUuid>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtEndian>

#include <cfloat>
#include <cmath>
#include <memory>

namespace {

bool fail(TTaskResult &result, const QString &message)
{
    return result.set(message, TTaskResult::etGeneralError);
}

const QString WaveEnvelopeLabel = QStringLiteral("WaveEnvelope");

QString &cacheFolderSetting()
{
    static QString folder;
    return folder;
}

// Null until cacheDir is first called for the current folder, so the existence check and mkpath
// run once per folder setting.
std::unique_ptr<QDir> &heldCacheDir()
{
    static std::unique_ptr<QDir> dir;
    return dir;
}

// Base64, then qUncompress, refusing a block that declares more than the limit.
bool unpackBlock(const QByteArray &text, QByteArray &bytes)
{
    const QByteArray packed = QByteArray::fromBase64(text.trimmed());
    if (packed.size() < 4)
        return false;
    // qCompress puts the uncompressed size in front as four big-endian bytes, so 00 00 03 E8
    // declares 1000. Testing it first refuses an oversized block before qUncompress allocates
    // memory for it.
    const quint32 declared = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(packed.constData()));
    if (declared > quint32(TWaveEnvelope::MaxPeakBlockBytes))
        return false;
    bytes = qUncompress(packed);
    // Empty output means a damaged block, except when the size field itself says zero, which is
    // how qCompress stores empty input.
    return !bytes.isEmpty() || declared == 0;
}

// Inverse of the logarithmic scale in encodePeaks: 0 gives 0.0, 128 about 0.233 and 255 gives 1.0,
// so quiet values get the finer steps.
float byteToValue(uchar b) { return float((std::pow(11.0, b / 255.0) - 1.0) * 0.1); }

// Element text with whether any of it came in a CDATA section.
QString elementText(QXmlStreamReader &reader, bool &cdata)
{
    cdata = false;
    QString text;
    // Stops at the element's own end tag, because child elements are skipped whole. A parse error
    // also ends the loop and returns the text so far, so the caller has to check the reader.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters()) {
            cdata = cdata || reader.isCDATA();
            text += reader.text();
        } else if (reader.isEndElement()) {
            break;
        } else if (reader.isStartElement()) {
            reader.skipCurrentElement();
        }
    }
    return text;
}
} // namespace

// ---- TDerivedDataItem ----

TDerivedDataItem::~TDerivedDataItem() = default;

void TDerivedDataItem::setCacheFolder(const QString &folder)
{
    if (cacheFolderSetting() == folder)
        return;
    cacheFolderSetting() = folder;
    // The held directory belongs to the old folder; dropping it makes the next cacheDir call build
    // and create the new one.
    heldCacheDir().reset();
}

// With an empty folder setting the path would start at the file system root, so callers test the
// setting before they call this.
QDir TDerivedDataItem::cacheDir()
{
    std::unique_ptr<QDir> &dir = heldCacheDir();
    if (!dir) {
        const QString path = cacheFolderSetting() + QStringLiteral("/DerivedDataCache");
        if (!QDir(path).exists())
            QDir().mkpath(path);
        dir.reset(new QDir(path));
    }
    return *dir;
}

QString TDerivedDataItem::cacheFilePath() const
{
    if (cacheFolderSetting().isEmpty())
        return QString();
    // Going through QUuid gives the same file name whether or not the stored text has braces, and
    // anything that doesn't parse gets no file.
    const QUuid uuid = QUuid::fromString(m_originalContentUuid);
    if (uuid.isNull())
        return QString();
    const QDir dir = cacheDir();
    const QString base = QDir::cleanPath(dir.absolutePath());
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + uuid.toString(QUuid::WithoutBraces)
                                         + QLatin1Char('.') + m_typeLabel);
    // The file must lie directly in the cache folder. A type label such as "a/../../x" cleans to a
    // path outside it and fails the first test; "a/b" stays below it but fails the second.
    if (!path.startsWith(base + QLatin1Char('/')) || path.mid(base.size() + 1).contains(QLatin1Char('/')))
        return QString();
    return path;
}

// No path, no file, a file over the size limit and unreadable content all give false, and the
// error text is dropped, so a caller sees just a cache miss.
bool TDerivedDataItem::readFromCache(TDerivedDataItem &item)
{
    const QString path = item.cacheFilePath();
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxCacheFileSize)
        return false;
    TTaskResult result;
    return item.readXml(&file, result);
}

bool TDerivedDataItem::writeToCache(TDerivedDataItem &item)
{
    const QString path = item.cacheFilePath();
    if (path.isEmpty())
        return false;
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves an earlier cache file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    TTaskResult result;
    if (!item.writeXml(&file, result)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Takes over the hash alone; the UUID and type label are read past, so the item keeps its own. The
// hash is stored only after the whole header parsed, and is empty if the header has none.
void TDerivedDataItem::readHeader(QXmlStreamReader &reader, TTaskResult &result)
{
    result.clear();
    QString hash;
    while (!reader.hasError() && reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("OriginalContentHash"))
            hash = reader.readElementText();
        else if (reader.name() == QLatin1String("OriginalContentUuid")
                 || reader.name() == QLatin1String("DerivedDataTypeLabel"))
            reader.readElementText();
        else
            reader.skipCurrentElement();
    }
    if (!reader.hasError())
        m_originalContentHash = hash;
}

bool TDerivedDataItem::readXml(QIODevice *device, TTaskResult &result)
{
    // The header is read before the content, so the hash may already be replaced when the content
    // fails. The content's read can't undo that, since it starts after the header.
    const QString hashBefore = m_originalContentHash;
    const bool ok = readContainer(device, result);
    if (!ok)
        m_originalContentHash = hashBefore;
    return ok;
}

bool TDerivedDataItem::readContainer(QIODevice *device, TTaskResult &result)
{
    result.clear();
    QXmlStreamReader reader(device);
    if (!reader.isStartElement() && !reader.readNextStartElement())
        return fail(result, QObject::tr("Can't read xml start element"));
    if (reader.name() != QLatin1String("DerivedDataContainer"))
        return fail(result, QObject::tr("Missing top-level element."));
    if (reader.attributes().value(QLatin1String("version")) != QLatin1String("1"))
        return fail(result, QObject::tr("cache data is incompatible version."));
    while (!reader.hasError() && reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("DerivedDataHeaderContainer")) {
            readHeader(reader, result);
        } else if (reader.name() == QLatin1String("DerivedDataContentContainer")) {
            // A content failure returns with its own message. If the reader has an error instead,
            // the loops below end and the reader's text is reported after them.
            if (!read(reader, result) && !reader.hasError())
                return false;
            // the rest of the content container
            while (!reader.hasError() && reader.readNextStartElement())
                reader.skipCurrentElement();
        } else {
            reader.skipCurrentElement();
        }
    }
    if (reader.hasError())
        return fail(result, reader.errorString());
    return result.isOk();
}

bool TDerivedDataItem::writeXml(QIODevice *device, TTaskResult &result)
{
    result.clear();
    QXmlStreamWriter writer(device);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("DerivedDataContainer"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    writer.writeStartElement(QStringLiteral("DerivedDataHeaderContainer"));
    writer.writeTextElement(QStringLiteral("OriginalContentUuid"), m_originalContentUuid);
    writer.writeTextElement(QStringLiteral("OriginalContentHash"), m_originalContentHash);
    writer.writeTextElement(QStringLiteral("DerivedDataTypeLabel"), m_typeLabel);
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("DerivedDataContentContainer"));
    // A failure here doesn't skip the closing elements; it is returned at the end, and
    // writeToCache then discards the file.
    const bool ok = write(writer, result);
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    if (writer.hasError())
        return fail(result, QObject::tr("Error writing derived data xml"));
    return ok && result.isOk();
}

void clearWaveEnvelopeCache()
{
    if (cacheFolderSetting().isEmpty())
        return;
    const QDir dir = TDerivedDataItem::cacheDir();
    if (!dir.exists())
        return;
    // The pattern has to match the type label set in the TWaveEnvelope constructor, which is the
    // extension of the cache files. Files of other types stay.
    for (const QString &name : dir.entryList({QStringLiteral("*.waveenv")}, QDir::Files))
        QFile::remove(dir.absoluteFilePath(name));
}

// ---- TWaveEnvelope ----

TWaveEnvelope::TWaveEnvelope() : TWaveEnvelope(1000) {}

TWaveEnvelope::TWaveEnvelope(int envelopeLength)
    : m_upper(qMax(envelopeLength, 0), 0.0f), m_lower(qMax(envelopeLength, 0), 0.0f),
      m_envelopeLength(qMax(envelopeLength, 0))
{
    // Becomes the cache file's extension, and clearWaveEnvelopeCache finds the files by it.
    m_typeLabel = QStringLiteral("waveenv");
}

// Existing peaks are kept up to the new length and added points are zero; minimum and maximum are
// not recalculated. The factor is frames per point: 44100 frames over 1000 points give 44.1.
void TWaveEnvelope::setEnvelopeLength(int n)
{
    n = qMax(n, 0);
    m_envelopeLength = n;
    m_upper.resize(n);
    m_lower.resize(n);
    m_subsamplingFactor = n > 0 ? float(m_originalSignalLength) / float(n) : 0.0f;
}

// The length comes from the upper peaks alone, so both vectors should have the same size. Set the
// original signal length first: its setter doesn't update the factor derived here.
void TWaveEnvelope::setPeaks(const QVector<float> &upper, const QVector<float> &lower)
{
    m_upper = upper;
    m_lower = lower;
    m_envelopeLength = upper.size();
    m_subsamplingFactor = m_envelopeLength > 0 ? float(m_originalSignalLength) / m_envelopeLength : 0.0f;
    m_maximum = -FLT_MAX;
    for (float v : m_upper)
        m_maximum = qMax(m_maximum, v);
    m_minimum = FLT_MAX;
    for (float v : m_lower)
        m_minimum = qMin(m_minimum, v);
}

int TWaveEnvelope::msecsOfEnvelopeIndex(int i) const
{
    if (m_originalSamplingRate == 0)
        return 0;
    // With 44.1 frames per point at 44100 Hz, point 500 is frame 22050, which is 500 ms. Adding
    // 0.5 rounds to the nearest millisecond.
    return int((float(i) * m_subsamplingFactor / float(m_originalSamplingRate)) * 1000.0f + 0.5f);
}

int TWaveEnvelope::signalIndexOfEnvelopeIndex(int i) const
{
    return qMin(int(float(i) * m_subsamplingFactor + 0.5f), m_originalSignalLength);
}

int TWaveEnvelope::envelopeIndexOfSignalIndex(int s) const
{
    if (!(m_subsamplingFactor > 0.0f))
        return 0;
    return qMin(int(float(s) / m_subsamplingFactor), m_envelopeLength);
}

int TWaveEnvelope::signalIndexOfMsecs(int ms) const
{
    // Rounds to the nearest frame, so 500 ms at 44100 Hz is frame 22050; times past the end give
    // the signal length.
    const int s = int(float(double(m_originalSamplingRate) * ms / 1000.0 + 0.5));
    return s < m_originalSignalLength ? s : m_originalSignalLength;
}

int TWaveEnvelope::msecsOfSignalIndex(int s) const
{
    if (m_originalSamplingRate == 0)
        return 0;
    return int(double(s) * 1000.0 / m_originalSamplingRate + 0.5);
}

// The range excludes "to" and is clipped to the stored points. The search starts from the overall
// minimum, which is therefore the result for an empty range.
float TWaveEnvelope::maxUpperInRange(int from, int to) const
{
    float m = m_minimum;
    for (int i = qMax(from, 0), end = qMin(to, m_upper.size()); i < end; ++i)
        m = qMax(m, m_upper.at(i));
    return m;
}

// Mirror of maxUpperInRange: an empty range gives the overall maximum.
float TWaveEnvelope::minLowerInRange(int from, int to) const
{
    float m = m_maximum;
    for (int i = qMax(from, 0), end = qMin(to, m_lower.size()); i < end; ++i)
        m = qMin(m, m_lower.at(i));
    return m;
}

QByteArray TWaveEnvelope::encodePeaks(const QVector<float> &peaks, float scale)
{
    QByteArray bytes(peaks.size(), '\0');
    const double ln11 = std::log(11.0);
    for (int i = 0; i < peaks.size(); ++i) {
        double x = double(peaks.at(i)) * scale;
        if (!(x > 0.0))
            x = 0.0;
        x = qMin(x, 1.0);
        bytes[i] = char(uchar(int(std::log(x * 10.0 + 1.0) / ln11 * 255.0) & 0xFF));
    }
    return qCompress(bytes, 9).toBase64();
}

// The scale has to be the one used for encoding, -1 for lower peaks, to restore the sign. The
// number of points isn't checked here; read compares it with the required length.
bool TWaveEnvelope::decodePeaks(const QByteArray &text, float scale, QVector<float> &peaks)
{
    QByteArray bytes;
    if (!unpackBlock(text, bytes))
        return false;
    peaks.resize(bytes.size());
    for (int i = 0; i < bytes.size(); ++i)
        peaks[i] = byteToValue(uchar(bytes.at(i))) * scale;
    return true;
}

bool TWaveEnvelope::decodeCombinedPeaks(const QByteArray &text, QVector<float> &upper, QVector<float> &lower)
{
    QByteArray bytes;
    if (!unpackBlock(text, bytes))
        return false;
    // Bytes alternate between upper and lower, so five bytes give two points and the odd last one
    // is ignored.
    const int n = bytes.size() / 2;
    upper.resize(n);
    lower.resize(n);
    for (int i = 0; i < n; ++i) {
        upper[i] = byteToValue(uchar(bytes.at(2 * i)));
        lower[i] = -byteToValue(uchar(bytes.at(2 * i + 1)));
    }
    return true;
}

// Writes thousandths with two decimals and a comma after every value, the last included: 0.5 and
// -0.25 become "500.00,-250.00,". textToPeaks relies on that final comma.
QString TWaveEnvelope::peaksToText(const QVector<float> &peaks)
{
    QString text;
    text.reserve(peaks.size() * 8);
    for (float v : peaks) {
        text += QString::number(double(v) * 1000.0, 'f', 2);
        text += QLatin1Char(',');
    }
    return text;
}

QVector<float> TWaveEnvelope::textToPeaks(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // Counts commas, so only values followed by one are taken: "500.00,-250.00," splits into three
    // parts but yields two peaks. A part that is not a number becomes 0.
    const int n = qMin(parts.size(), int(text.count(QLatin1Char(','))));
    QVector<float> peaks(n, 0.0f);
    for (int i = 0; i < n; ++i)
        peaks[i] = parts.at(i).trimmed().toFloat() / 1000.0f;
    return peaks;
}

bool TWaveEnvelope::write(QXmlStreamWriter &writer, TTaskResult &result)
{
    result.clear();
    writer.writeStartElement(WaveEnvelopeLabel);
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("4"));
    writer.writeTextElement(QStringLiteral("OriginalSamplingRate"), QString::number(m_originalSamplingRate));
    writer.writeTextElement(QStringLiteral("OriginalSignalLength"), QString::number(m_originalSignalLength));
    writer.writeTextElement(QStringLiteral("EnvelopeLength"), QString::number(m_envelopeLength));
    // Raw peaks are equal in both vectors, so one is enough and read copies it to the other. They
    // go out as signed text, because encodePeaks would turn negative samples into 0.
    if (m_raw) {
        writer.writeTextElement(QStringLiteral("WavePeaksUpper"), peaksToText(m_upper));
    } else {
        writer.writeStartElement(QStringLiteral("WavePeaksUpper"));
        writer.writeCDATA(QString::fromLatin1(encodePeaks(m_upper, 1.0f)));
        writer.writeEndElement();
        writer.writeStartElement(QStringLiteral("WavePeaksLower"));
        writer.writeCDATA(QString::fromLatin1(encodePeaks(m_lower, -1.0f)));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    if (writer.hasError())
        return result.set(QStringLiteral("XML error on write"), TTaskResult::etGeneralError);
    return true;
}

// The object's current length is the length required of the file, so it has to be set beforehand
// and be above zero. On failure the object gets back the state it had on entry.
bool TWaveEnvelope::read(QXmlStreamReader &reader, TTaskResult &result)
{
    result.clear();
    const bool found = reader.readNextStartElement();
    if (!reader.hasError()) {
        // Raising these errors on the reader makes the loops below skip themselves, and the
        // message reaches the result in one place.
        if (!found || reader.name() != WaveEnvelopeLabel)
            reader.raiseError(QObject::tr("Missing content element ") + WaveEnvelopeLabel);
        else if (reader.attributes().value(QLatin1String("version")).toInt() != 4)
            reader.raiseError(QObject::tr("cached wave envelope data is incompatible version."));
    }
    // Taken now because the EnvelopeLength element overwrites the member during parsing.
    const int required = m_envelopeLength;
    const TWaveEnvelope saved(*this);
    // Assumed until a lower or combined peak element shows that the file holds two series.
    m_raw = true;
    // peaks come only from the file: one without them fails the count check
    m_upper.clear();
    m_lower.clear();
    bool stopped = false;
    while (!reader.hasError() && !stopped && reader.readNextStartElement()) {
        const QStringRef name = reader.name();
        if (name == QLatin1String("OriginalSamplingRate")) {
            m_originalSamplingRate = reader.readElementText().trimmed().toUInt();
        } else if (name == QLatin1String("OriginalSignalLength")) {
            m_originalSignalLength = reader.readElementText().trimmed().toInt();
        } else if (name == QLatin1String("EnvelopeLength")) {
            m_envelopeLength = reader.readElementText().trimmed().toInt();
            if (required > 0 && m_envelopeLength != required)
                reader.raiseError(QObject::tr("cached wave envelope data not of required length"));
        } else if (name == QLatin1String("WavePeaksUpper") || name == QLatin1String("WavePeaksLower")) {
            const bool upper = name == QLatin1String("WavePeaksUpper");
            bool cdata = false;
            const QString text = elementText(reader, cdata);
            QVector<float> &peaks = upper ? m_upper : m_lower;
            // CDATA marks the compressed form and plain text the comma-separated one; there is no
            // other sign of the format. A block that can't be decoded leaves no peaks, so the
            // count check rejects it.
            if (cdata) {
                if (!decodePeaks(text.toLatin1(), upper ? 1.0f : -1.0f, peaks))
                    peaks.clear();
            } else {
                peaks = textToPeaks(text);
            }
            if (!upper)
                m_raw = false;
        } else if (name == QLatin1String("WavePeaksCombined")) {
            if (!decodeCombinedPeaks(reader.readElementText().toLatin1(), m_upper, m_lower)) {
                m_upper.clear();
                m_lower.clear();
            }
            m_raw = false;
        } else if (name == QLatin1String("SubSamplingFactor")) {
            // Read past, since the factor is calculated again from the signal length and the point
            // count.
            reader.readElementText();
        } else {
            // an unknown element ends the envelope's elements
            reader.skipCurrentElement();
            stopped = true;
        }
    }
    // Consumes the remaining children so that the reader stands at the envelope's end tag, where
    // readContainer carries on.
    if (stopped)
        while (!reader.hasError() && reader.readNextStartElement())
            reader.skipCurrentElement();

    if (reader.hasError()) {
        fail(result, reader.errorString());
    } else {
        const int n = m_upper.size();
        // The count that matters is that of the decoded peaks, not the EnvelopeLength text.
        // Requiring more than zero also keeps the division below valid.
        if (required > 0 && required == n && (m_raw || m_lower.size() == n)) {
            m_envelopeLength = n;
            m_subsamplingFactor = float(m_originalSignalLength) / float(n);
            if (m_raw)
                m_lower = m_upper;
            m_maximum = -FLT_MAX;
            for (float v : m_upper)
                m_maximum = qMax(m_maximum, v);
            m_minimum = FLT_MAX;
            for (float v : m_lower)
                m_minimum = qMin(m_minimum, v);
        } else {
            fail(result, QObject::tr("No Wave Envelope Data of required length %1 found").arg(required));
        }
    }
    if (!result.isOk())
        *this = saved;
    return result.isOk();
}

// Reads the source frame by frame from its start. Peaks and lengths are overwritten along the way,
// so after a read error the object holds partial data and the result is false.
bool TWaveEnvelope::computeFromSource(TMediaSource *source, bool mixChannels)
{
    auto *pcm = qobject_cast<TPcmSource *>(source);
    if (!pcm)
        return false;
    TTaskResult result;
    if (!pcm->open(result))
        return false;
    if (!pcm->seekToStart(result))
        return false;

    // An end frame of 0 means up to the frame count. Start 1000 and end 45100 give a length of
    // 44100.
    const quint32 last = pcm->endFrame() ? pcm->endFrame() : pcm->frameCount();
    const int length = last > pcm->startFrame() ? int(qMin<quint32>(last - pcm->startFrame(), INT_MAX)) : 0;
    m_originalSignalLength = length;
    m_originalSamplingRate = uint(qMax(pcm->sampleRate(), 0));
    m_minimum = 1e10f;
    m_maximum = -1e10f;
    m_raw = false;
    m_subsamplingFactor = m_envelopeLength > 0 ? float(length) / float(m_envelopeLength) : 0.0f;

    bool ended = false;
    bool failed = false;
    int framesRead = 0;
    // Gives one value per frame, the channel average when mixing and otherwise the first channel.
    // Once the source has ended or failed it isn't read again; the two cases are kept apart
    // because only a failure makes the result false.
    auto nextValue = [&](bool mix, float &v) {
        if (ended || failed)
            return false;
        if (!pcm->read(result)) {
            if (result.errorType() == TTaskResult::etEndOfData)
                ended = true;
            else
                failed = true;
            return false;
        }
        ++framesRead;
        const QVector<float> &f = pcm->frame();
        if (f.isEmpty()) {
            v = 0.0f;
        } else if (mix && f.size() > 1) {
            float sum = 0.0f;
            for (float x : f)
                sum += x;
            v = sum / f.size();
        } else {
            v = f.at(0);
        }
        return true;
    };

    // Above two frames per point each point holds a low and a high; otherwise every frame becomes
    // its own point. With 1000 points, 44100 frames give 44.1 and are reduced, while 1500 frames
    // give 1.5 and the envelope grows to 1500 points.
    if (m_subsamplingFactor > 2.0f) {
        for (int d = 0; d < m_envelopeLength; ++d) {
            // Each end is calculated from the start of the signal, so rounding doesn't add up: at
            // 44.1 the first ends are 44, 88 and 132.
            const int end = qMin(int(float(d + 1) * m_subsamplingFactor + 0.5f), length);
            float lo = 1e10f, hi = -1e10f;
            float v = 0.0f;
            while (framesRead < end && nextValue(mixChannels, v)) {
                lo = qMin(v, lo);
                hi = qMax(v, hi);
            }
            // No frame arrived for this point, as when the data ends early, so the start values
            // are replaced by silence.
            if (hi < lo)
                lo = hi = 0.0f;
            m_lower[d] = lo;
            m_upper[d] = hi;
            m_minimum = qMin(m_minimum, lo);
            m_maximum = qMax(m_maximum, hi);
        }
    } else {
        setEnvelopeLength(length);
        m_subsamplingFactor = 1.0f;
        m_raw = true;
        for (int i = 0; i < length; ++i) {
            float v = 0.0f;
            // Data that ends before the declared length is filled up with zeros.
            if (!nextValue(false, v))
                v = 0.0f;
            m_upper[i] = m_lower[i] = v;
            m_minimum = qMin(m_minimum, v);
            m_maximum = qMax(m_maximum, v);
        }
    }
    // Still crossed only when no point was stored, as with an empty signal.
    if (m_minimum > m_maximum)
        m_minimum = m_maximum = 0.0f;
    return !failed;
}
