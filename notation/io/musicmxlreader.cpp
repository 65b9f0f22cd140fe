/*
 * Unpacks a zip-compressed MusicXML score in memory and hands the XML inside to the score's own
 * importer. Control runs straight through: open the archive, read META-INF/container.xml, take the
 * path of its first rootfile, read that entry, close the archive and import from a buffer. Both
 * entries pass through the same limited read, so the size of the unpacked data is bounded by the
 * limits and not by what the archive declares. A failure on the way returns a translated message
 * at once and skips the import.
 */
#include "notation/io/musicxmlreader.h"

#include "notation/notationdefs.h"
#include "notation/score.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QXmlStreamReader>

namespace {

struct TMusicMxlReaderTexts
{
    // Messages are looked up under the context TMusicMxlReader; another name here would part them
    // from their translations.
    Q_DECLARE_TR_FUNCTIONS(TMusicMxlReader)
};

// Reads the current entry in blocks, stopping at the limit whatever its header declared.
bool readLimited(QuaZipFile& file, qint64 limit, QByteArray& bytes)
{
    QuaZipFileInfo64 info;
    // An entry that admits to being too large is refused before any unpacking; one that
    // understates its size is caught by the count in the loop.
    if (file.getFileInfo(&info) && qint64(info.uncompressedSize) > limit)
        return false;
    bytes.clear();
    char block[65536];
    for (;;) {
        const qint64 n = file.read(block, sizeof block);
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        // Tested before the append, so bytes never grows past the limit; an entry of exactly limit
        // bytes still passes.
        if (bytes.size() + n > limit)
            return false;
        bytes.append(block, int(n));
    }
}

// An entry name inside the archive, never a path that leaves it.
bool isInsidePath(const QString& path)
{
    // The colon test also refuses drive prefixes such as "C:".
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\'))
        || path.contains(QLatin1Char(':')) || path.contains(QChar(0)))
        return false;
    // Only a whole segment of two dots is refused: "a/../b.xml" fails, "a..b.xml" passes.
    for (const QString& segment : path.split(QLatin1Char('/')))
        if (segment == QLatin1String(".."))
            return false;
    return true;
}

} // namespace

// The pointer is only stored here and first used in read(), so the device must live until then.
TMusicMxlReader::TMusicMxlReader(QIODevice* source) : targetKey(0, 0, true), device(source) {}

QString TMusicMxlReader::read(TNotationScore* score)
{
    score->reset();
    score->justified = njMulti;
    QuaZip zip(device);
    if (!zip.open(QuaZip::mdUnzip))
        return TMusicMxlReaderTexts::tr("Unable to open compressed MusicXml. Zip error %1.").arg(zip.getZipError());
    QByteArray container;
    {
        if (!zip.setCurrentFile(QStringLiteral("META-INF/container.xml")))
            return TMusicMxlReaderTexts::tr(
                       "Unable to find or open compressed MusicXml file container.xml. Zip error %1.")
                .arg(zip.getZipError());
        // The enclosing block ends this QuaZipFile before the next entry is opened, since an
        // archive can have only one entry open at a time.
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::ReadOnly))
            return TMusicMxlReaderTexts::tr(
                       "Unable to find or open compressed MusicXml file container.xml. Zip error %1.")
                .arg(file.getZipError());
        const bool ok = readLimited(file, maximumContainerSize, container);
        file.close();
        if (!ok)
            return TMusicMxlReaderTexts::tr("Compressed MusicXml file %1 is larger than %2 KiB.")
                .arg(QStringLiteral("META-INF/container.xml"))
                .arg(maximumContainerSize / 1024);
    }
    QXmlStreamReader xml(container);
    QString fullPath;
    {
        const char* const names[] = {"container", "rootfiles", "rootfile"};
        // Each turn goes one level deeper, so each name must be the first child of the one before.
        // Afterwards the reader stands on the first rootfile, whose attributes are read next.
        for (int level = 0; level < 3; ++level) {
            const bool found = xml.readNextStartElement();
            const QString name = found ? xml.name().toString() : QString();
            if (!found || name != QLatin1String(names[level]))
                return TMusicMxlReaderTexts::tr("container.xml invalid structure, name is '%1'.").arg(name);
        }
        fullPath = xml.attributes().value(QStringLiteral("full-path")).toString();
        if (fullPath.isEmpty())
            return TMusicMxlReaderTexts::tr("container.xml first rootfile full-path is missing or empty.");
        const QString mediaType = xml.attributes().value(QStringLiteral("media-type")).toString();
        // A missing media-type is accepted; only a different one is an error.
        if (!mediaType.isEmpty() && mediaType != QLatin1String("application/vnd.recordare.musicxml+xml"))
            return TMusicMxlReaderTexts::tr("container.xml first rootfile '%1' unexpected media-type '%2'.")
                .arg(fullPath, mediaType);
        if (!isInsidePath(fullPath))
            return TMusicMxlReaderTexts::tr(
                       "container.xml first rootfile full-path '%1' is not a path inside the archive.")
                .arg(fullPath);
    }
    QByteArray root;
    {
        if (!zip.setCurrentFile(fullPath))
            return TMusicMxlReaderTexts::tr("Unable to find or open compressed MusicXml file %1. Zip error %2.")
                .arg(fullPath)
                .arg(zip.getZipError());
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::ReadOnly))
            return TMusicMxlReaderTexts::tr("Unable to find or open compressed MusicXml file %1. Zip error %2.")
                .arg(fullPath)
                .arg(file.getZipError());
        const bool ok = readLimited(file, maximumRootSize, root);
        file.close();
        if (!ok)
            return TMusicMxlReaderTexts::tr("Compressed MusicXml file %1 is larger than %2 KiB.")
                .arg(fullPath)
                .arg(maximumRootSize / 1024);
    }
    zip.close();
    // The buffer works on root itself, so root must outlive the import.
    QBuffer buffer(&root);
    buffer.open(QIODevice::ReadOnly);
    return score->importMusicXml(&buffer, targetKey);
}
