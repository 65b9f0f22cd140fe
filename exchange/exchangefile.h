#pragma once

// The exchange file: an XML document of table rows, obfuscated with a fixed
// key and stored as lower-case hexadecimal text (plain XML is read as well).
// Every file is untrusted input: the loader checks its size, its hex text and
// the shape of the XML before a DOM is built.

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QStringList>

namespace ExchangeFile {

// Limits checked before anything is allocated for the document.
constexpr qint64 maxFileBytes = 64 * 1024 * 1024;
constexpr int maxElements = 200000;
constexpr int maxDepth = 6;
constexpr int maxAttributes = 400;
constexpr int maxValueChars = 1024 * 1024;

// The oldest file version the reader accepts.
constexpr int oldestFileVersion = 26;

// The 14 printable bytes shared by writer and reader.
const QByteArray &exchangeKey();

// byte i XOR key[i mod key length]; applying it twice gives the bytes back.
void obfuscateBytes(QByteArray &bytes, const QByteArray &key);
// Obfuscates in place, then replaces the bytes with their lower-case hex text.
void obfuscateBytesToHex(QByteArray &bytes, const QByteArray &key);
// Decodes hex text and undoes the obfuscation; false (bytes unchanged) when
// the text is odd in length or holds anything but hex digits.
bool unobfuscateHexBytes(QByteArray &bytes, const QByteArray &key);
// Not empty and the first byte is a hex digit.
bool isObfuscatedHex(const QByteArray &bytes);

// Streaming check of the XML text: no DOCTYPE, element count, nesting,
// attribute count and value length within the limits. Malformed XML passes
// here and fails at the parse.
bool checkXmlLimits(const QByteArray &xml, QString &error);

// Decodes (when hex), checks and parses file bytes into doc; the error is one
// of the "LoadFile: ..." texts.
bool parseExchangeBytes(QByteArray bytes, QDomDocument &doc, QString &error);
// Reads a whole file (refused unread above maxFileBytes), then parseExchangeBytes.
bool loadExchangeFile(const QString &fileName, QDomDocument &doc, QString &error);

// The document as the file stores it: indented by 1, obfuscated, hex.
QByteArray encodeExchangeDocument(const QDomDocument &doc);
// Writes the encoded document through a QSaveFile: on any failure the old
// file stays as it was.
bool saveExchangeFile(const QString &fileName, const QDomDocument &doc, QString &error);

// Root and version checks of a loaded document. kind: 0 general, 1 version, 2 root.
struct TDocumentCheck {
    bool ok = false;
    int kind = 0;
    QString message;
    QString rootName;
    int fileVersion = 0;
};
TDocumentCheck checkExchangeDocument(const QDomDocument &doc, const QStringList &acceptedRoots,
                                     int dbVersion);

// The top node names the reader understands.
const QStringList &knownTopNodes();

// Reads a number the reader interprets itself: missing, empty or not a
// decimal integer counts as 0.
int attributeInt(const QDomElement &element, const QString &name);

} // namespace ExchangeFile
