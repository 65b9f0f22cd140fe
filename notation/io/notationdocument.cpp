/*
 * Turns bytes and files into scores and scores back into bytes and files. Loading unpacks a blob
 * if there is one, picks the format from the first bytes or the root element name, and lets the
 * matching reader fill the score. Saving to a file builds the complete output in memory before the
 * target is replaced. Errors travel as translated texts, while the functions that produce bytes
 * report failure as an empty array.
 */
#include "notation/io/notationdocument.h"

#include "core/utilities.h"
#include "notation/io/documentreader.h"
#include "notation/io/documentwriter.h"
#include "notation/io/musicxmlreader.h"
#include "notation/io/musicxmlwriter.h"
#include "notation/notationio.h"
#include "theory/key.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSaveFile>

namespace {

struct TNotationScoreTexts
{
    Q_DECLARE_TR_FUNCTIONS(TNotationScore)
};

// Empty bytes count as an error, because toXml, toBlob and toMusicXmlArchive return them on
// failure; testing that before open() leaves the target alone.
QString writeFile(const QByteArray& bytes, const QString& path)
{
    QSaveFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly))
        return TNotationScoreTexts::tr("Unable to write file %1.").arg(path);
    // A short write must not replace the old file: check before committing.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        // After cancelWriting(), commit() renames nothing: it discards the temporary file.
        file.cancelWriting();
        file.commit();
        return TNotationScoreTexts::tr("Unable to write file %1.").arg(path);
    }
    if (!file.commit())
        return TNotationScoreTexts::tr("Unable to write file %1.").arg(path);
    return QString();
}

} // namespace

void TNotationDocument::install()
{
    // The static object outlives the call, so the pointer handed over stays valid.
    static TNotationDocument services;
    TNotationScore::setDocumentServices(&services);
}

QString TNotationDocument::loadFromData(TNotationScore& score, const QByteArray& bytes, QString* topName)
{
    return load(score, bytes, topName);
}

QString TNotationDocument::importMusicXml(TNotationScore& score, QIODevice* device, const TKey& key, bool compressed)
{
    if (compressed) {
        TMusicMxlReader reader(device);
        reader.targetKey = key;
        return reader.read(&score);
    }
    // A sequential device has no total size to compare. The limit appears in the message as 65536
    // KiB.
    if (!device->isSequential() && device->size() > qint64(maximumDocumentSize))
        return QCoreApplication::translate("TMusicXmlReader", "MusicXML document is larger than %1 KiB.")
            .arg(maximumDocumentSize / 1024);
    TMusicXmlReader reader(device);
    reader.targetKey = key;
    return reader.read(&score);
}

void TNotationDocument::exportMusicXml(const TNotationScore& score, QIODevice* device)
{
    TMusicXmlWriter writer(device);
    writer.write(&score);
}

// A blob is the four-byte tag, a four-byte big-endian length and a zlib stream. The last two parts
// are what qCompress() produces, so p starts at the length.
QByteArray TNotationDocument::unpackBlob(const QByteArray& bytes)
{
    if (!bytes.startsWith("ZERU"))
        return bytes;
    if (bytes.size() < 8)
        return QByteArray();
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + 4;
    const quint32 length = (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
    // qUncompress() sizes its output by this length, so it is checked first; exactly 64 MiB still
    // passes.
    if (length > maximumDocumentSize)
        return QByteArray();
    // deflate packs at most 1032 to 1: a claim beyond that is damage, not a
    // size to allocate
    if (quint64(length) > quint64(bytes.size() - 8) * 1032 + 1024)
        return QByteArray();
    // Only the tag is subtracted, since qUncompress() expects the length in front of the stream.
    return qUncompress(p, bytes.size() - 4);
}

QString TNotationDocument::load(TNotationScore& score, const QByteArray& data, QString* topName)
{
    const QByteArray bytes = unpackBlob(data);
    const TKey defaultKey(0, 0, false);
    // PK starts a zip archive. The root name is reported without looking inside it.
    if (bytes.startsWith("PK")) {
        if (topName)
            *topName = QStringLiteral("score-partwise");
        QBuffer buffer;
        buffer.setData(bytes);
        if (!buffer.open(QIODevice::ReadOnly))
            return TNotationScoreTexts::tr("Unable to open XML blob");
        return score.importMusicXmlCompressed(&buffer, defaultKey);
    }
    bool ok = false;
    // Empty input, which is also what a damaged blob unpacks to, skips the parser and leaves ok
    // false. topName is filled before the checks, so callers get the name even for an unrecognised
    // root.
    const QString top = bytes.isEmpty() ? QString() : xmlRootElementName(bytes, &ok);
    if (topName)
        *topName = top;
    if (!ok)
        return TNotationScoreTexts::tr("Invalid XML format.");
    if (top == QLatin1String("notation"))
        return openXmlBuffer(score, bytes);
    if (top == QLatin1String("score-partwise")) {
        QBuffer buffer;
        buffer.setData(bytes);
        if (!buffer.open(QIODevice::ReadOnly))
            return TNotationScoreTexts::tr("Unable to open XML blob");
        return score.importMusicXml(&buffer, defaultKey);
    }
    return TNotationScoreTexts::tr("Unrecognised xml top level '%1'.").arg(top);
}

QString TNotationDocument::openXmlBuffer(TNotationScore& score, const QByteArray& bytes, int* documentMode)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return TNotationScoreTexts::tr("Unable to open XML buffer");
    TNotationXmlReader xml(&buffer);
    TNotationDocumentReader reader(score, xml);
    const QString result = reader.readDocument();
    // The mode is handed out even when reading failed.
    if (documentMode)
        *documentMode = reader.documentMouseMode();
    return result;
}

QString TNotationDocument::openFile(TNotationScore& score, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TNotationScoreTexts::tr("Unable to open file %1.").arg(path);
    // Read whole, a file larger than any score would only exhaust the memory; a device that
    // tells no size is read no further than the limit.
    const QString tooLarge =
        TNotationScoreTexts::tr("The file %1 is larger than %2 MiB, more than any score holds; it was not read.")
            .arg(path)
            .arg(maximumDocumentSize / (1024 * 1024));
    if (file.size() > qint64(maximumDocumentSize))
        return tooLarge;
    // One byte beyond the limit is requested to tell a full-size file from a larger one: 67108864
    // bytes pass, 67108865 do not.
    const QByteArray bytes = file.read(qint64(maximumDocumentSize) + 1);
    if (bytes.size() > int(maximumDocumentSize))
        return tooLarge;
    if (bytes.isEmpty())
        return TNotationScoreTexts::tr("Unable to open file %1.").arg(path);
    return load(score, bytes);
}

QByteArray TNotationDocument::toXml(const TNotationScore& score)
{
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    {
        // The braces destroy both writers before the buffer is read, so anything they write on
        // destruction is included.
        TNotationXmlWriter xml(&buffer);
        TNotationDocumentWriter writer(score, xml);
        writer.writeDocument();
    }
    return buffer.data();
}

QByteArray TNotationDocument::toMusicXmlArchive(const TNotationScore& score)
{
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        TMusicXmlWriter writer(&document);
        writer.write(&score);
    }
    // The container and the entry list share this name; if they differed, a reader could not find
    // the document.
    const QByteArray root = QByteArrayLiteral("score.musicxml");
    const QByteArray container = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<container>\n  <rootfiles>\n    <rootfile full-path=\"" + root
        + "\" media-type=\"application/vnd.recordare.musicxml+xml\"/>\n  </rootfiles>\n</container>\n";
    // The media type comes first and unpacked, so that a reader can tell the archive by its start.
    const QList<QPair<QByteArray, QByteArray>> entries = {
        {QByteArrayLiteral("mimetype"), QByteArrayLiteral("application/vnd.recordare.musicxml")},
        {QByteArrayLiteral("META-INF/container.xml"), container},
        {root, document.data()}};
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate))
            return QByteArray();
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; i < entries.size(); ++i) {
            QuaZipFile file(&zip);
            QuaZipNewInfo info(QString::fromLatin1(entries.at(i).first));
            info.dateTime = now;
            // Entry 0, the media type, is stored with method 0; the others are deflated.
            if (!file.open(QIODevice::WriteOnly, info, nullptr, 0, i == 0 ? 0 : Z_DEFLATED)
                || file.write(entries.at(i).second) != entries.at(i).second.size())
                return QByteArray();
            file.close();
            // Closing an entry can itself fail while finishing its data, so the error is read
            // after close().
            if (file.getZipError() != 0)
                return QByteArray();
        }
        // This writes the central directory, without which the archive cannot be read.
        zip.close();
        if (zip.getZipError() != 0)
            return QByteArray();
    }
    return buffer.data();
}

QString TNotationDocument::exportMusicXmlArchiveFile(const TNotationScore& score, const QString& path)
{
    return writeFile(toMusicXmlArchive(score), path);
}

QByteArray TNotationDocument::toBlob(const TNotationScore& score)
{
    const QByteArray xml = toXml(score);
    // Without this check a failed toXml would still yield the tag, and writeFile would accept
    // those bytes and replace the old file.
    if (xml.isEmpty())
        return QByteArray();
    return QByteArray("ZERU") + qCompress(xml);
}

QString TNotationDocument::saveXmlFile(const TNotationScore& score, const QString& path)
{
    return writeFile(toXml(score), path);
}

QString TNotationDocument::saveBlobFile(const TNotationScore& score, const QString& path)
{
    return writeFile(toBlob(score), path);
}
