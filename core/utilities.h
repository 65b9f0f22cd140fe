#pragma once

// Program-wide utilities: the record-number rule, text and CSV helpers, the
// strict UTF-8 reader, file and folder helpers, number lists, named colours
// and reversible scrambling of stored secrets.

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class QIODevice;

// ---- Record numbers: numbers below 1000000 are records supplied with the program.
constexpr int FIRST_CUSTOM_RECORD_NUM = 1000000;

bool isStockRecordNum(int number);
// " (COLUMN < 1000000)"
QString sqlBuiltInFilter(const QString &columnName);
// " (COLUMN >= 1000000)"
QString sqlCustomFilter(const QString &columnName);

// ---- Texts
QString boolText(bool value);
// False for "", "0", "false", "f", "no", "n" (any case); true otherwise.
bool isTrueText(const QString &text);
inline bool textToBool(const QString &text) { return isTrueText(text); }
bool isAllDigits(const QString &text);
// "a, b or c"
QString joinAlternatives(const QStringList &items);
QString toHtmlText(const QString &text);
QString stripPunctuation(const QString &text);
void appendIfMissing(QString &text, const QString &suffix, Qt::CaseSensitivity cs = Qt::CaseSensitive);
void prependIfMissing(QString &text, const QString &prefix, Qt::CaseSensitivity cs = Qt::CaseSensitive);
void chopSuffix(QString &text, const QString &suffix, Qt::CaseSensitivity cs = Qt::CaseSensitive);
void removePrefix(QString &text, const QString &prefix, Qt::CaseSensitivity cs = Qt::CaseSensitive);
// zeroPadded(-5, 3) == "-05"; longer numbers are not cut.
QString zeroPadded(int number, int width);
inline QString zeroPaddedNumber(int number, int width) { return zeroPadded(number, width); }
// 0 when |a - b| <= tolerance, else -1 (a < b) or 1.
int compareWithTolerance(double a, double b, double tolerance);
bool isOdd(int number);

// ---- Comma-separated lines
QString csvJoin(const QStringList &fields);
QStringList csvSplit(const QString &line);

// ---- Number lists
QString intListToString(const QVector<int> &numbers);
QByteArray intListToBytes(const QVector<int> &numbers);
// Splits at ",", keeps the parts that are whole decimal integers.
QVector<int> parseIntVector(const QString &text);

// ---- Files and folders
// The whole content; empty when the file cannot be opened.
QByteArray readFileBytes(const QString &path);
// Reads a text file strictly as UTF-8 (or the encoding of its byte-order
// mark). Returns an error text, empty on success; on an invalid line the list
// keeps the lines read before it.
QString readUtf8File(const QString &fileName, QStringList &lines, bool normaliseCarriageReturns = true);
// Replaces the last suffix unless it already is the extension (ignoring case).
QString withExtension(const QString &fileName, const QString &extension);
// Makes the folder of the file path (relative folders are under the home folder).
bool ensureFileFolder(const QString &filePath);
inline bool makePathForFile(const QString &filePath) { return ensureFileFolder(filePath); }
QString documentsFolder();
QString documentsFilePath(const QString &fileName);
// A text made fit for a file name: the characters `~!@#$%^&*()+={}[]:;"'?/,. go, white space is simplified.
QString fileNameSafeText(const QString &text);
// The identity on this platform: file names reach the database engine as they are.
QString shortPathName(const QString &path);
bool startsWithHexDigit(const QByteArray &data);

// ---- XML sniffing: the local name of the first start element.
QString xmlRootElementName(const QByteArray &data, bool *ok = nullptr);
QString xmlRootElementName(QIODevice *device, bool *ok = nullptr);

// ---- Scrambling (stored secrets, exchange files, plain connections)
// XOR with the repeating key; applying it twice restores the data.
void scrambleBytes(QByteArray &data, const QByteArray &key);
inline void scrambleBody(QByteArray &data, const QByteArray &key) { scrambleBytes(data, key); }
QString encodeStoredSecret(const QString &text, const QByteArray &key);
QString decodeStoredSecret(const QString &stored, const QByteArray &key);
void scrambleToHex(QByteArray &data, const QByteArray &key);
void unscrambleFromHex(QByteArray &data, const QByteArray &key);

// ---- Named style colours
// An invalid colour for an unknown name.
QColor styleColour(const QString &name);
inline QColor namedColour(const QString &name) { return styleColour(name); }
const QHash<QString, QColor> &styleColours();
