/*
 * Reads and writes exchange documents as XML that is XORed with a fixed key and stored as
 * hexadecimal text. Loading goes from loadExchangeFile to parseExchangeBytes, which accepts the
 * hex form or plain XML, checks the limits and only then builds the DOM tree; saving always writes
 * the hex form. Whether the root node and version suit the connected database is a separate step,
 * checkExchangeDocument, which loading does not call. Failures come back as translated text.
 */
#include "exchange/exchangefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace ExchangeFile {

namespace {

// Gives the free functions below a tr() with the translation context TXmlImport; another context
// name would lose the existing translations.
struct TXmlImportTexts
{
    Q_DECLARE_TR_FUNCTIONS(TXmlImport)
};

struct TXmlExportTexts
{
    Q_DECLARE_TR_FUNCTIONS(TXmlExport)
};

inline bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

const QByteArray &exchangeKey()
{
    static const QByteArray key = QByteArrayLiteral("Slv#Xch9q!Tz4k");
    return key;
}

// XOR with the key repeated over the data, so a second call with the same key restores the bytes.
// With a 3-byte key, byte 4 uses key byte 1. An empty key changes nothing.
void obfuscateBytes(QByteArray &bytes, const QByteArray &key)
{
    const int n = key.size();
    if (n == 0)
        return;
    char *data = bytes.data();
    const char *k = key.constData();
    for (int i = 0; i < bytes.size(); ++i)
        data[i] = char(data[i] ^ k[i % n]);
}

void obfuscateBytesToHex(QByteArray &bytes, const QByteArray &key)
{
    obfuscateBytes(bytes, key);
    bytes = bytes.toHex();
}

// Checks length and digits itself because QByteArray::fromHex skips invalid characters, which
// would shift all later bytes against the key. On failure bytes is left as it was.
bool unobfuscateHexBytes(QByteArray &bytes, const QByteArray &key)
{
    if (bytes.size() % 2 != 0)
        return false;
    for (char c : qAsConst(bytes))
        if (!isHexDigit(c))
            return false;
    QByteArray decoded = QByteArray::fromHex(bytes);
    obfuscateBytes(decoded, key);
    bytes = decoded;
    return true;
}

// Looks at the first byte only: XML begins with '<', white space or a byte order mark, none of
// which is a hex digit. Other text starting with, say, 'a' is taken for hex and may be refused
// later.
bool isObfuscatedHex(const QByteArray &bytes)
{
    return !bytes.isEmpty() && isHexDigit(bytes.at(0));
}

bool checkXmlLimits(const QByteArray &xml, QString &error)
{
    QXmlStreamReader reader(xml);
    // Matches the setContent call in parseExchangeBytes, and makes xmlns declarations count as
    // ordinary attributes.
    reader.setNamespaceProcessing(false);
    int elements = 0;
    int depth = 0;
    const QString tooMany
        = TXmlImportTexts::tr("LoadFile: The file holds too many elements, attributes or nesting levels.");
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        // A document type can declare entities that expand far beyond the size of the file.
        case QXmlStreamReader::DTD:
            error = TXmlImportTexts::tr("LoadFile: Document type declarations are not allowed.");
            return false;
        case QXmlStreamReader::StartElement: {
            ++depth;
            // elements counts the whole document while depth falls again at each end tag: a root
            // with two empty children reaches 3 elements but depth 2.
            if (++elements > maxElements || depth > maxDepth) {
                error = tooMany;
                return false;
            }
            const QXmlStreamAttributes attributes = reader.attributes();
            if (attributes.size() > maxAttributes) {
                error = tooMany;
                return false;
            }
            for (const QXmlStreamAttribute &a : attributes)
                if (a.value().size() > maxValueChars) {
                    error = tooMany;
                    return false;
                }
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (reader.text().size() > maxValueChars) {
                error = tooMany;
                return false;
            }
            break;
        default:
            break;
        }
    }
    // A syntax error is reported by the parse itself.
    return true;
}

bool parseExchangeBytes(QByteArray bytes, QDomDocument &doc, QString &error)
{
    doc.clear();
    // Repeated here for callers that pass bytes directly. The limit applies to the bytes as
    // stored, so hex text of 64 MB yields at most 32 MB of XML.
    if (bytes.size() > maxFileBytes) {
        error = TXmlImportTexts::tr("LoadFile: The file is larger than 64 MB.");
        return false;
    }
    if (isObfuscatedHex(bytes)) {
        // Tolerate the line break an editor may add at the end.
        while (!bytes.isEmpty() && (bytes.endsWith('\n') || bytes.endsWith('\r')))
            bytes.chop(1);
        if (!unobfuscateHexBytes(bytes, exchangeKey())) {
            error = TXmlImportTexts::tr("LoadFile: Invalid hexadecimal text.");
            return false;
        }
    }
    // Lets windows repaint between the slow steps while clicks and keys wait. Timers and other
    // events still run, so callers must cope with their handlers being entered here.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!checkXmlLimits(bytes, error))
        return false;
    // Empty input passes checkXmlLimits, so it is refused here.
    if (bytes.isEmpty() || !doc.setContent(bytes, false)) {
        doc.clear();
        error = TXmlImportTexts::tr("LoadFile: Unable to parse XML");
        return false;
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

bool loadExchangeFile(const QString &fileName, QDomDocument &doc, QString &error)
{
    doc.clear();
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        error = TXmlImportTexts::tr("LoadFile: Unable to open file");
        return false;
    }
    if (file.size() > maxFileBytes) {
        error = TXmlImportTexts::tr("LoadFile: The file is larger than 64 MB.");
        return false;
    }
    // One byte more than allowed is requested, so a file that grew after the size test, or
    // reported no true size, is still refused by parseExchangeBytes.
    QByteArray bytes = file.read(maxFileBytes + 1);
    file.close();
    return parseExchangeBytes(bytes, doc, error);
}

QByteArray encodeExchangeDocument(const QDomDocument &doc)
{
    QByteArray bytes = doc.toByteArray(1);
    obfuscateBytesToHex(bytes, exchangeKey());
    return bytes;
}

bool saveExchangeFile(const QString &fileName, const QDomDocument &doc, QString &error)
{
    const QByteArray bytes = encodeExchangeDocument(doc);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an earlier file intact.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        error = TXmlExportTexts::tr("SaveEncrypted: Unable to open file for output");
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        error = TXmlExportTexts::tr("SaveEncrypted: Unable to write the file") + QLatin1Char('\n') + file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = TXmlExportTexts::tr("SaveEncrypted: Unable to write the file") + QLatin1Char('\n') + file.errorString();
        return false;
    }
    return true;
}

// A missing, empty, malformed or overflowing value all give 0, so callers cannot tell these from a
// real 0.
int attributeInt(const QDomElement &element, const QString &name)
{
    bool ok = false;
    const int value = element.attribute(name, QStringLiteral("0")).toInt(&ok, 10);
    return ok ? value : 0;
}

const QStringList &knownTopNodes()
{
    static const QStringList names = {
        QStringLiteral("C_CHORD"), QStringLiteral("C_SCALE"), QStringLiteral("C_CONCEPT"),
        QStringLiteral("C_TERM"), QStringLiteral("C_CHORDSCALE_RELATION"), QStringLiteral("G_DRILL_OPTIONS"),
        QStringLiteral("CLASSES"), QStringLiteral("USERS"), QStringLiteral("G_SYLLABUS"),
        QStringLiteral("G_COURSE"), QStringLiteral("G_TEST")};
    return names;
}

// Tests the database version first, then the root node, then the file version, and stops at the
// first failure. kind is 2 for a wrong root and 1 for a wrong file version; database version
// failures leave its default. fileVersion is filled in only once the root is accepted.
TDocumentCheck checkExchangeDocument(const QDomDocument &doc, const QStringList &acceptedRoots, int dbVersion)
{
    TDocumentCheck check;
    if (dbVersion <= 0) {
        check.message = TXmlImportTexts::tr("Unable to get DBVersion");
        return check;
    }
    if (dbVersion < 50) {
        check.message = TXmlImportTexts::tr("Connected DBVersion %1 is too old").arg(dbVersion);
        return check;
    }
    const QDomElement root = doc.documentElement();
    check.rootName = root.tagName();
    if (root.isNull() || !acceptedRoots.contains(check.rootName)) {
        check.kind = 2;
        check.message = TXmlImportTexts::tr("XML has root node %1, expected %2")
                            .arg(check.rootName, acceptedRoots.join(TXmlImportTexts::tr(" or ")));
        return check;
    }
    check.fileVersion = attributeInt(root, QStringLiteral("DBVersion"));
    // A file may be older than the database, down to oldestFileVersion, but not newer: with
    // database version 60, a file of version 61 is refused.
    if (check.fileVersion < oldestFileVersion || check.fileVersion > dbVersion) {
        check.kind = 1;
        check.message = TXmlImportTexts::tr("XML has incompatible DB version %1, expected %2")
                            .arg(check.fileVersion)
                            .arg(dbVersion);
        return check;
    }
    check.ok = true;
    return check;
}

} // namespace ExchangeFile
