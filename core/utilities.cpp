/*
 * Offers independent helpers for texts, comma-separated lines, files, XML, scrambling and colours.
 * Most work on their arguments alone and report failure through an empty result, a flag or an
 * error text. Several come in pairs that must stay each other's inverse: csvJoin() writes what
 * csvSplit() reads, and each encoding function has a decoding one that runs the same steps
 * backwards. The colour table is the lasting data here; it is built once and then handed out as a
 * constant reference.
 */
#include "core/utilities.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextCodec>
#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <cmath>
#include <cstring>

// ---- Record numbers

bool isStockRecordNum(int number)
{
    // 999999 is still a stock number and 1000000 is the first custom one; zero and negative
    // numbers count as stock.
    return number < FIRST_CUSTOM_RECORD_NUM;
}

QString sqlBuiltInFilter(const QString &columnName)
{
    // The limit is spelled out in the text, so it must change together with
    // FIRST_CUSTOM_RECORD_NUM and with sqlCustomFilter(). The leading space lets the condition be
    // appended directly after a keyword. The column name goes in unquoted.
    return QStringLiteral(" (") + columnName + QStringLiteral(" < 1000000)");
}

QString sqlCustomFilter(const QString &columnName)
{
    return QStringLiteral(" (") + columnName + QStringLiteral(" >= 1000000)");
}

// ---- Texts

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool isTrueText(const QString &text)
{
    // The text is compared untrimmed, so " no" with a leading space counts as true.
    if (text.isEmpty() || text == QLatin1String("0"))
        return false;
    static const char *const falseWords[] = {"false", "f", "no", "n"};
    for (const char *word : falseWords) {
        if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

bool isAllDigits(const QString &text)
{
    // An empty text passes the loop and yields true. QChar::isDigit() also accepts the decimal
    // digits of other scripts, not just 0 to 9.
    for (const QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

QString joinAlternatives(const QStringList &items)
{
    if (items.isEmpty())
        return QString();
    if (items.size() == 1)
        return items.first();
    // Joins all but the last item with commas, then adds the last after the translated "or". For
    // two items the first part is a single item, which gives "a or b".
    QString result = items.mid(0, items.size() - 1).join(QStringLiteral(", "));
    result += QCoreApplication::translate("QCoreApplication", " or ");
    result += items.last();
    return result;
}

QString toHtmlText(const QString &text)
{
    QString result = text;
    // The ampersand has to go first; otherwise the "&lt;" made from "<" would become "&amp;lt;".
    // Dropping carriage returns before the line feeds are replaced makes "\r\n" a single break.
    result.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    result.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    result.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    result.remove(QLatin1Char('\r'));
    result.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    return result;
}

QString stripPunctuation(const QString &text)
{
    // Hyphen and underscore are not in the set and stay. Characters are removed, not replaced by
    // spaces, so "a,b" becomes "ab", while simplified() trims the ends and reduces inner white
    // space to single spaces.
    static const QString punctuation = QStringLiteral("`~!@#$%^&*()+={}[]:;\"'?/,.");
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!punctuation.contains(c))
            result += c;
    }
    return result.simplified();
}

void appendIfMissing(QString &text, const QString &suffix, Qt::CaseSensitivity cs)
{
    if (!text.endsWith(suffix, cs))
        text += suffix;
}

void prependIfMissing(QString &text, const QString &prefix, Qt::CaseSensitivity cs)
{
    if (!text.startsWith(prefix, cs))
        text.prepend(prefix);
}

void chopSuffix(QString &text, const QString &suffix, Qt::CaseSensitivity cs)
{
    if (!suffix.isEmpty() && text.endsWith(suffix, cs))
        text.chop(suffix.size());
}

void removePrefix(QString &text, const QString &prefix, Qt::CaseSensitivity cs)
{
    if (!prefix.isEmpty() && text.startsWith(prefix, cs))
        text.remove(0, prefix.size());
}

QString zeroPadded(int number, int width)
{
    if (number < 0) {
        // The sign takes one place of the width: -5 at width 3 pads the magnitude 5 to two digits,
        // giving "-05". The 64-bit type is needed because the smallest int has no positive
        // counterpart in 32 bits. qMax() keeps the width from going negative, which arg() would
        // take as left alignment.
        const qint64 magnitude = -static_cast<qint64>(number);
        return QStringLiteral("-") + QStringLiteral("%1").arg(magnitude, qMax(0, width - 1), 10, QLatin1Char('0'));
    }
    return QStringLiteral("%1").arg(number, qMax(0, width), 10, QLatin1Char('0'));
}

int compareWithTolerance(double a, double b, double tolerance)
{
    // The bound itself counts as equal. Do not use this as a sort order: with tolerance 1, 0
    // equals 1 and 1 equals 2, yet 0 is less than 2. If either value is NaN, both comparisons fail
    // and the result is 1.
    if (std::fabs(a - b) <= tolerance)
        return 0;
    return a < b ? -1 : 1;
}

bool isOdd(int number)
{
    return number % 2 == 1;
}

// ---- Comma-separated lines

QString csvJoin(const QStringList &fields)
{
    QStringList parts;
    parts.reserve(fields.size());
    for (const QString &field : fields) {
        // Empty fields are quoted so that they survive csvSplit(): a list with one empty field
        // becomes a pair of quotes and comes back as one field, whereas an empty line comes back
        // as no fields.
        if (field.isEmpty() || field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))) {
            QString quoted = field;
            // Inner quotes are doubled before the outer ones are added, so the field b "c" is
            // written as "b ""c""".
            quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            parts << QLatin1Char('"') + quoted + QLatin1Char('"');
        } else {
            parts << field;
        }
    }
    return parts.join(QLatin1Char(','));
}

QStringList csvSplit(const QString &line)
{
    // AfterSeparator acts like BetweenFields inside the loop and differs at the end of the line:
    // "a," yields "a" and an empty field, while an empty line yields nothing. As an example, x, "b
    // ""c""" gives the two fields x and b "c".
    enum State { BetweenFields, InPlain, InQuoted, AfterQuote, AfterSeparator };
    QStringList fields;
    State state = BetweenFields;
    int start = 0;
    QString current;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        switch (state) {
        case BetweenFields:
        case AfterSeparator:
            if (c == QLatin1Char('"')) {
                state = InQuoted;
                start = i + 1;
                current.clear();
            } else if (c == QLatin1Char(',')) {
                fields << QString();
                state = AfterSeparator;
            } else if (c.isSpace()) {
                // skipped
            } else {
                state = InPlain;
                start = i;
            }
            break;
        case InPlain:
            if (c == QLatin1Char(',')) {
                // Plain fields lose surrounding white space. A quote in the middle of one is an
                // ordinary character, since quotes matter only where a field begins.
                fields << line.mid(start, i - start).trimmed();
                state = AfterSeparator;
            }
            break;
        case InQuoted:
            if (c == QLatin1Char('"')) {
                // Collects the text up to this quote. Whether the quote closes the field or is
                // half of a doubled one is known only at the next character.
                current += line.mid(start, i - start);
                state = AfterQuote;
            }
            break;
        case AfterQuote:
            // A second quote means one literal quote, and the quoted text resumes behind it. Any
            // other character ends the field and is consumed here; for a comma this keeps it from
            // being counted again as an empty field.
            if (c == QLatin1Char('"')) {
                current += QLatin1Char('"');
                start = i + 1;
                state = InQuoted;
            } else {
                fields << current;
                current.clear();
                state = BetweenFields;
            }
            break;
        }
    }
    switch (state) {
    case InPlain:
        fields << line.mid(start).trimmed();
        break;
    case InQuoted:
        // A quote left open takes the rest of the line, including commas.
        fields << current + line.mid(start);
        break;
    case AfterQuote:
        fields << current;
        break;
    case AfterSeparator:
        fields << QString();
        break;
    case BetweenFields:
        break;
    }
    return fields;
}

// ---- Number lists

QString intListToString(const QVector<int> &numbers)
{
    QStringList parts;
    parts.reserve(numbers.size());
    for (int n : numbers)
        parts << QString::number(n);
    return parts.join(QLatin1Char(','));
}

QByteArray intListToBytes(const QVector<int> &numbers)
{
    // Digits, minus signs and commas are all ASCII, so the conversion loses nothing.
    return intListToString(numbers).toLatin1();
}

QVector<int> parseIntVector(const QString &text)
{
    QVector<int> result;
    // "3, x,,7" gives 3 and 7: empty parts are skipped, and parts that are not numbers or do not
    // fit an int are dropped without notice. Positions in the result may therefore differ from
    // those in the text.
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok, 10);
        if (ok)
            result << value;
    }
    return result;
}

// ---- Files and folders

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QString readUtf8File(const QString &fileName, QStringList &lines, bool normaliseCarriageReturns)
{
    lines.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("readUtf8File", "Cannot open file %1").arg(fileName);

    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    // peek() leaves the read position at the start, so the reads below still see the whole file.
    // Without a byte-order mark the UTF-8 codec is used.
    QTextCodec *codec = QTextCodec::codecForUtfText(file.peek(512), utf8);

    QBuffer buffer;
    QIODevice *source = &file;
    if (normaliseCarriageReturns) {
        QByteArray data = file.readAll();
        QByteArray normalised;
        normalised.reserve(data.size());
        for (int i = 0; i < data.size(); ++i) {
            const char c = data.at(i);
            // Only a carriage return without a following line feed is changed, including one at
            // the very end. "a\rb\r\nc" becomes "a\nb\r\nc" and is read as three lines; the pair
            // is stripped in the line loop.
            if (c == '\r' && (i + 1 >= data.size() || data.at(i + 1) != '\n'))
                normalised += '\n';
            else
                normalised += c;
        }
        buffer.setData(normalised);
        if (!buffer.open(QIODevice::ReadOnly))
            return QCoreApplication::translate("readUtf8File", "Cannot open internal buffer for %1").arg(fileName);
        source = &buffer;
    }

    // One state serves all lines, so its count of invalid characters keeps growing. Each line is
    // therefore judged by comparing the count before and after its conversion.
    QTextCodec::ConverterState state;
    int lineNumber = 0;
    while (!source->atEnd()) {
        QByteArray raw = source->readLine();
        ++lineNumber;
        if (raw.endsWith('\n'))
            raw.chop(1);
        if (raw.endsWith('\r'))
            raw.chop(1);
        const int invalidBefore = state.invalidChars;
        const QString text = codec->toUnicode(raw.constData(), raw.size(), &state);
        if (state.invalidChars != invalidBefore) {
            return QCoreApplication::translate("readUtf8File",
                                               "File %1 contains invalid utf-8 on line %2\n%3\nhex %4")
                .arg(fileName)
                .arg(lineNumber)
                .arg(QString::fromLatin1(raw))
                .arg(QString::fromLatin1(raw.toHex()));
        }
        lines << text;
    }
    return QString();
}

QString withExtension(const QString &fileName, const QString &extension)
{
    const QFileInfo info(fileName);
    if (info.suffix().compare(extension, Qt::CaseInsensitive) == 0)
        return fileName;
    // The folder is cut from the name as given, because QFileInfo::path() would turn a bare
    // "b.txt" into the folder ".". Only the last suffix is replaced: "a/b.tar.gz" with "zip" gives
    // "a/b.tar.zip". The extension is passed without its dot.
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash >= 0 ? fileName.left(slash) + QLatin1Char('/') : QString();
    return folder + info.completeBaseName() + QLatin1Char('.') + extension;
}

bool ensureFileFolder(const QString &filePath)
{
    // For a bare file name path() is ".", which resolves to the home folder itself. mkpath() below
    // also creates missing parent folders.
    QString folder = QFileInfo(filePath).path();
    if (QDir::isRelativePath(folder))
        folder = QDir::home().filePath(folder);
    if (QDir(folder).exists())
        return true;
    return QDir().mkpath(folder);
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The platform may name a documents folder that was never created, so its existence is tested
    // before it is preferred to the home folder.
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

QString fileNameSafeText(const QString &text)
{
    // Dots and slashes go too, so add folder and extension after this call: "Report 1.2: A/B"
    // becomes "Report 12 AB". A text made only of these characters comes back empty.
    static const QString unsafe = QStringLiteral("`~!@#$%^&*()+={}[]:;\"'?/,.");
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!unsafe.contains(c))
            out.append(c);
    return out.simplified();
}

QString documentsFilePath(const QString &fileName)
{
    // QDir::filePath() returns an absolute file name unchanged, so such a name is not placed under
    // the documents folder.
    return QDir(documentsFolder()).filePath(fileName);
}

QString shortPathName(const QString &path)
{
    return path;
}

bool startsWithHexDigit(const QByteArray &data)
{
    if (data.isEmpty())
        return false;
    const char c = data.at(0);
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// ---- XML sniffing

static QString firstElementName(QXmlStreamReader &reader, bool *ok)
{
    // Reading stops at the first start element, so errors further on go unnoticed and ok can be
    // true for a document that is broken later. The declaration and leading comments are passed
    // over.
    QString name;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            name = reader.name().toString();
            break;
        }
    }
    if (ok)
        *ok = !reader.hasError();
    return reader.hasError() ? QString() : name;
}

QString xmlRootElementName(const QByteArray &data, bool *ok)
{
    QXmlStreamReader reader(data);
    return firstElementName(reader, ok);
}

QString xmlRootElementName(QIODevice *device, bool *ok)
{
    if (!device) {
        if (ok)
            *ok = false;
        return QString();
    }
    // The reader starts at the device's current position and reads ahead in chunks. A caller that
    // wants to parse the whole document afterwards has to rewind the device.
    QXmlStreamReader reader(device);
    return firstElementName(reader, ok);
}

// ---- Scrambling

void scrambleBytes(QByteArray &data, const QByteArray &key)
{
    const int keyLength = key.size();
    // With an empty key the data stays as it is. Without this return the block size would be 0 and
    // the block loop would never advance.
    if (keyLength == 0)
        return;
    const int n = data.size();
    if (n == 0)
        return;
    char *bytes = data.data();
    const char *keyBytes = key.constData();
    // The key repeated eight times fills whole 64-bit words: one block of
    // keyLength words covers keyLength * 8 bytes in step with the key.
    const int block = keyLength * 8;
    int i = 0;
    if (n >= block) {
        // Keys of up to 32 bytes need no heap allocation, since the array holds one word for each
        // key byte.
        QVarLengthArray<quint64, 32> words(keyLength);
        char *wide = reinterpret_cast<char *>(words.data());
        for (int j = 0; j < block; ++j)
            wide[j] = keyBytes[j % keyLength];
        for (; i + block <= n; i += block) {
            for (int w = 0; w < keyLength; ++w) {
                quint64 v;
                // memcpy() is used because the data need not be aligned for 64-bit access. Data
                // and key words are loaded in the same byte order, so the result does not depend
                // on the machine's.
                std::memcpy(&v, bytes + i + w * 8, 8);
                v ^= words[w];
                std::memcpy(bytes + i + w * 8, &v, 8);
            }
        }
    }
    // Handles the tail, or everything when the data is shorter than a block. Starting at key byte
    // 0 is right because whole blocks end on a key boundary: 50 bytes with a 3-byte key make two
    // blocks of 24, and the last 2 bytes use key bytes 0 and 1.
    for (int j = 0; i < n; ++i) {
        bytes[i] = static_cast<char>(bytes[i] ^ keyBytes[j]);
        if (++j == keyLength)
            j = 0;
    }
}

QString encodeStoredSecret(const QString &text, const QByteArray &key)
{
    QByteArray data = text.toUtf8();
    scrambleBytes(data, key);
    // Scrambled bytes can have any value, so they are stored as hex, which is plain ASCII and
    // takes two characters for each byte.
    return QString::fromLatin1(data.toHex());
}

QString decodeStoredSecret(const QString &stored, const QByteArray &key)
{
    // Undoes encodeStoredSecret() in reverse order: hex first, then the key, then UTF-8. A
    // different key is not reported; it simply yields other text.
    QByteArray data = QByteArray::fromHex(stored.toLatin1());
    scrambleBytes(data, key);
    return QString::fromUtf8(data);
}

void scrambleToHex(QByteArray &data, const QByteArray &key)
{
    scrambleBytes(data, key);
    data = data.toHex();
}

void unscrambleFromHex(QByteArray &data, const QByteArray &key)
{
    // The hex must be undone before the key is applied, the reverse of scrambleToHex(). Both
    // functions replace the caller's array.
    data = QByteArray::fromHex(data);
    scrambleBytes(data, key);
}

// ---- Named style colours

static QHash<QString, QColor> buildStyleColours()
{
    QHash<QString, QColor> t;
    t.insert(QStringLiteral("black"), QColor(0, 0, 0));
    t.insert(QStringLiteral("white"), QColor(255, 255, 255));
    t.insert(QStringLiteral("green"), QColor(QStringLiteral("#68b619")));
    t.insert(QStringLiteral("red"), QColor(QStringLiteral("#d83333")));
    t.insert(QStringLiteral("yellow"), QColor(QStringLiteral("#ffde00")));
    t.insert(QStringLiteral("blue"), QColor(QStringLiteral("#0099cc")));
    t.insert(QStringLiteral("purple"), QColor(QStringLiteral("#9900cc")));
    t.insert(QStringLiteral("orange"), QColor(QStringLiteral("#ff9900")));
    // Reads the entry for "blue", which must already be in the table.
    t.insert(QStringLiteral("blue-light"), t.value(QStringLiteral("blue")));
    t.insert(QStringLiteral("red-light"), QColor(QStringLiteral("#FFE0E0")));
    t.insert(QStringLiteral("teal"), QColor(QStringLiteral("#08b89d")));

    const struct { const char *name; const char *base; } copies[] = {
        {"Tap_OnTime", "green"},          {"Tap_WrongSide", "blue-light"},
        {"Tap_Early", "yellow"},          {"Tap_Late", "orange"},
        {"Tap_Missed", "red"},            {"Tap_Extra", "red"},
        {"PulTap_Medium", "red"},         {"PulTap_Bad", "yellow"},
        {"PulTap_Missed", "red"},         {"PulTap_Good", "green"},
        {"PulTap_Between", "yellow"},     {"PulTap_Progress", "blue"},
        {"Course_Entry_Drill", "black"},
    };
    // Each copy takes its base colour's value at this moment, so the bases have to be inserted
    // above; a missing base would give an invalid colour. Changing "green" also changes
    // Tap_OnTime, but not Course_Entry_Lesson below, which has its own literal.
    for (const auto &c : copies)
        t.insert(QLatin1String(c.name), t.value(QLatin1String(c.base)));

    t.insert(QStringLiteral("Course_Entry_Lesson"), QColor(QStringLiteral("#68b619")));
    t.insert(QStringLiteral("Course_Entry_Test"), QColor(QStringLiteral("#d83333")));
    t.insert(QStringLiteral("Course_Entry_Display"), QColor(QStringLiteral("#0099cc")));
    t.insert(QStringLiteral("Tap_FaintLine"), QColor(QStringLiteral("#d8d8d8")));
    t.insert(QStringLiteral("Progression_Disabled"), QColor(QStringLiteral("#A0A0A0")));
    t.insert(QStringLiteral("Progression_Current_Border"), QColor(QStringLiteral("#A0A0A0")));
    t.insert(QStringLiteral("Selvane_CourseNavHotspotDark"), QColor(QStringLiteral("#1B7B02")));
    t.insert(QStringLiteral("Selvane_CourseNavHotspotLight"), QColor(QStringLiteral("#C2FA3C")));
    t.insert(QStringLiteral("Vellomir_CourseNavHotspotDark"), QColor(QStringLiteral("#065699")));
    t.insert(QStringLiteral("Vellomir_CourseNavHotspotLight"), QColor(QStringLiteral("#91FBFF")));
    return t;
}

const QHash<QString, QColor> &styleColours()
{
    // Built at the first call, so the table is ready even if another file's static initialiser
    // asks for a colour first.
    static const QHash<QString, QColor> table = buildStyleColours();
    return table;
}

// Fill the table during static initialisation, before any window exists.
static const bool styleColoursFilled = (styleColours(), true);

QColor styleColour(const QString &name)
{
    return styleColours().value(name, QColor());
}

// ---- Widgets
