// The documents of the cloud SQL protocol: requests, values, select results
// and the reply checks.
#include "database/clouddriver.h"
#include "database/cloudresult.h"

#include "core/utilities.h"

#include <QCoreApplication>
#include <QDomProcessingInstruction>
#include <QEventLoop>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlQuery>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>

namespace THttpIBase {

// newRequest writes this into the version attribute of a request, and rootFits compares it with
// the version of a reply.
const char *const Driver::clientVersion = "1022";
const char *const Driver::minServerVersion = "1020";

namespace {
const QLatin1String kDateFormat("yyyyMMdd");
const QLatin1String kDateTimeFormat("yyyyMMdd hhmmsszzz");
const QLatin1String kTrue("true");
// the Julian day of 17 November 1858, day 0 of the engine's dates
constexpr qint64 kFirebirdDayZero = 2400001;

// Passes on what set returns, so a caller can record the failure and leave in one statement.
bool resultFails(TTaskResult &result, const QString &message)
{
    return result.set(message, TTaskResult::etInvalidServerResponse);
}

bool xmlFails(TTaskResult &result, const QXmlStreamReader &xml)
{
    return resultFails(result, QStringLiteral("invalid xml, line %1 %2").arg(xml.lineNumber()).arg(xml.errorString()));
}

// A missing attribute arrives as an empty text, which toInt refuses, so absent and malformed
// numbers both give defaultValue.
int intFrom(const QStringRef &text, int defaultValue)
{
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    return ok ? n : defaultValue;
}

// The number count digits at from spell, or -1 when one is not a digit.
int digitsAt(const QStringRef &text, int from, int count)
{
    // The caller makes sure that from + count lies within the text. Only ASCII digits pass: "03"
    // goes 0, then 0 * 10 + 3 = 3.
    int n = 0;
    for (int i = from; i < from + count; ++i) {
        const ushort c = text.at(i).unicode();
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The protocol's own forms, "yyyyMMdd" and "yyyyMMdd hhmmsszzz", read
// without the general format parser (tens of microseconds a value). False
// for any other text, which the format parser then reads.
bool digitsDate(const QStringRef &text, QDate &date)
{
    // the first eight characters
    if (text.size() < 8)
        return false;
    // Whatever follows the eighth character is ignored, which lets digitsDateTime pass its whole
    // text. A caller that wants a date alone has to check the size itself.
    const int y = digitsAt(text, 0, 4), m = digitsAt(text, 4, 2), d = digitsAt(text, 6, 2);
    if (y < 0 || m < 0 || d < 0)
        return false;
    // date is overwritten even when the digits name no real day, such as 20230230, so it counts
    // only after true.
    date = QDate(y, m, d);
    return date.isValid();
}

bool digitsDateTime(const QStringRef &text, QDateTime &dateTime)
{
    QDate date;
    if (text.size() != 18 || text.at(8) != QLatin1Char(' ') || !digitsDate(text, date))
        return false;
    // In "20240315 143005250" the hour starts at 9, the minute at 11, the second at 13 and the
    // milliseconds at 15, which gives 14:30:05.250.
    const int h = digitsAt(text, 9, 2), m = digitsAt(text, 11, 2), sec = digitsAt(text, 13, 2),
              ms = digitsAt(text, 15, 3);
    if (h < 0 || m < 0 || sec < 0 || ms < 0)
        return false;
    const QTime time(h, m, sec, ms);
    if (!time.isValid())
        return false;
    dateTime = QDateTime(date, time);
    // a local time the clock skips is left to the format parser
    return dateTime.isValid() && dateTime.date() == date && dateTime.time() == time;
}

// Fills from the last place back, so short numbers get leading zeros: 7 with count 2 gives "07".
// Digits that do not fit in count places are lost, so value has to be below 10 to the power of
// count and not negative.
void putDigits(QChar *at, int value, int count)
{
    for (int i = count - 1; i >= 0; --i) {
        at[i] = QLatin1Char(char('0' + value % 10));
        value /= 10;
    }
}

// The protocol's forms written digit by digit, as the format writer writes
// them (tens of microseconds a value); years it pads otherwise go to it.
void dateText(const QDate &date, QString &text)
{
    const int y = date.year();
    if (!date.isValid() || y < 1 || y > 9999) {
        text = date.toString(kDateFormat);
        return;
    }
    // resize leaves the added characters uninitialised; the three calls below write all eight of
    // them (4 + 2 + 2).
    text.resize(8);
    QChar *out = text.data();
    putDigits(out, y, 4);
    putDigits(out + 4, date.month(), 2);
    putDigits(out + 6, date.day(), 2);
}

void dateTimeText(const QDate &date, const QTime &time, QString &text)
{
    // The same range check as in dateText, made before it is called: within this range dateText
    // leaves exactly eight characters, on which the fixed positions below rely.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999) {
        text = QDateTime(date, time).toString(kDateTimeFormat);
        return;
    }
    dateText(date, text);
    // Keeps the eight characters of the date and makes room for the blank and nine digits of time.
    text.resize(18);
    QChar *out = text.data();
    out[8] = QLatin1Char(' ');
    putDigits(out + 9, time.hour(), 2);
    putDigits(out + 11, time.minute(), 2);
    putDigits(out + 13, time.second(), 2);
    putDigits(out + 15, time.msec(), 3);
}

void dateTimeText(const QDateTime &dateTime, QString &text)
{
    if (!dateTime.isValid()) {
        text = dateTime.toString(kDateTimeFormat);
        return;
    }
    // date() and time() are the clock reading in the value's own time zone; the text carries no
    // zone.
    dateTimeText(dateTime.date(), dateTime.time(), text);
}

// A value's text by its protocol type.
bool valueFromText(int type, const QStringRef &text, QVariant &value)
{
    // value is written only on success. An empty text is refused for numbers and dates, while for
    // strings and bytes it is a valid empty value.
    bool ok = false;
    switch (type) {
    case QVariant::Int: {
        const int n = text.toInt(&ok, 10);
        if (ok)
            value = n;
        return ok;
    }
    case QVariant::LongLong: {
        const qlonglong n = text.toLongLong(&ok, 10);
        if (ok)
            value = n;
        return ok;
    }
    case QVariant::Double: {
        const double d = text.toDouble(&ok);
        if (ok)
            value = d;
        return ok;
    }
    case QVariant::Date: {
        QDate d;
        // The size is checked here because digitsDate looks at the first eight characters only;
        // without it a date followed by other text would pass.
        if (text.size() != 8 || !digitsDate(text, d))
            d = QDate::fromString(text.toString(), kDateFormat);
        if (!d.isValid())
            return false;
        value = d;
        return true;
    }
    case QVariant::DateTime: {
        QDateTime d;
        if (!digitsDateTime(text, d))
            d = QDateTime::fromString(text.toString(), kDateTimeFormat);
        if (!d.isValid())
            return false;
        value = d;
        return true;
    }
    case QVariant::ByteArray: {
        QByteArray hex;
        hex.reserve(text.size());
        // Blanks and line breaks between the digits are dropped, so "0a 1F" gives the two bytes 0a
        // and 1f. A text without any hex digit gives an empty array, not a failure.
        for (const QChar c : text) {
            if (c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
                || (c >= QLatin1Char('A') && c <= QLatin1Char('F')))
                hex.append(char(c.unicode()));
        }
        value = QByteArray::fromHex(hex);
        return true;
    }
    case QVariant::String:
        // toString makes a copy, which is needed: text is a view of a buffer that readPlainRows
        // reuses for its next value.
        value = text.toString();
        return true;
    default:
        return false;
    }
}

bool isErrorRoot(const QString &name)
{
    return name.toLower() == QLatin1String("error");
}

// An error reply: its type (a valid error, never success) and its text.
bool errorReply(TTaskResult &result, int type, const QString &text)
{
    // 0 would read as success
    if (type <= 0 || type > 33)
        type = TTaskResult::etInvalidServerResponse;
    result.set(text, TTaskResult::ErrorType(type));
    // Should the type set above still count as ok, callers that look only at isOk would go on as
    // if the request had worked.
    if (result.isOk())
        result.setErrorType(TTaskResult::etInvalidServerResponse);
    return false;
}

// Only the first two characters of the versions are compared: "1020" and "1022" fit each other,
// "1120" does not, and a missing version is refused. Error replies have to be sorted out with
// isErrorRoot beforehand, or they would be reported here as an unexpected version or tag.
bool rootFits(TTaskResult &result, const QString &name, const QString &version, const QString &kind,
              const char *clientVersion)
{
    if (version.left(2) != QLatin1String(clientVersion).left(2))
        return resultFails(result,
                           QStringLiteral("Unexpected server version %2 in document element %1. Client version %3.")
                               .arg(name, version, QLatin1String(clientVersion)));
    if (name != kind + QLatin1String("Response"))
        return resultFails(result, QStringLiteral("'%1' unexpected response tag '%2'").arg(kind, name));
    return true;
}
}

// Empties doc, so one document can serve several requests, and returns the root for the caller to
// fill. The element is a handle to the node inside doc, so what is appended to it becomes part of
// doc. rootFits expects the answer to a kind "abc" to have the root "abcResponse".
QDomElement Driver::newRequest(QDomDocument &doc, const QString &kind) const
{
    doc.clear();
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(kind);
    root.setAttribute(QStringLiteral("version"), QLatin1String(clientVersion));
    root.setAttribute(QStringLiteral("school"), login.schoolCode);
    root.setAttribute(QStringLiteral("programid"), QString::number(programId));
    root.setAttribute(QStringLiteral("userNum"), QString::number(login.userNum));
    root.setAttribute(QStringLiteral("sessionId"), login.sessionId);
    doc.appendChild(root);
    return root;
}

// The inverse of typeFromName; a type added to one has to be added to the other. The empty name
// marks a type the protocol cannot carry, which encodeStatement turns into a failure.
QString Driver::typeName(int type)
{
    switch (type) {
    case QVariant::Int:
        return QStringLiteral("int");
    case QVariant::LongLong:
        return QStringLiteral("longlong");
    case QVariant::Double:
        return QStringLiteral("double");
    case QVariant::String:
        return QStringLiteral("string");
    case QVariant::ByteArray:
        return QStringLiteral("bytes");
    case QVariant::Date:
        return QStringLiteral("date");
    case QVariant::DateTime:
        return QStringLiteral("datetime");
    default:
        return QString();
    }
}

int Driver::typeFromName(const QString &name)
{
    // Built on the first call and only read afterwards. The names are matched with their case, so
    // "Int" gives Invalid.
    static const QHash<QString, int> types{
        {QStringLiteral("int"), QVariant::Int},       {QStringLiteral("longlong"), QVariant::LongLong},
        {QStringLiteral("double"), QVariant::Double}, {QStringLiteral("string"), QVariant::String},
        {QStringLiteral("bytes"), QVariant::ByteArray}, {QStringLiteral("date"), QVariant::Date},
        {QStringLiteral("datetime"), QVariant::DateTime}};
    return types.value(name, QVariant::Invalid);
}

// Gives the text and also tells encodeValue where it belongs. Numbers and dates go into an
// attribute; strings and bytes become element text, where tabs and line breaks are not turned into
// blanks as XML does with literal ones in attributes. decimals matters for doubles only.
bool Driver::valueText(int type, const QVariant &value, int decimals, QString &text, bool &inAttribute)
{
    inAttribute = true;
    switch (type) {
    case QVariant::Int:
        text = QString::number(value.toInt());
        return true;
    case QVariant::LongLong:
        text = QString::number(value.toLongLong());
        return true;
    case QVariant::Double:
        doubleText(value.toDouble(), decimals, text);
        return true;
    case QVariant::String:
        inAttribute = false;
        text = value.toString();
        return true;
    case QVariant::ByteArray:
        inAttribute = false;
        text = QString::fromLatin1(value.toByteArray().toHex());
        return true;
    case QVariant::Date:
        THttpIBase::dateText(value.toDate(), text);
        return true;
    case QVariant::DateTime:
        THttpIBase::dateTimeText(value.toDateTime(), text);
        return true;
    default:
        return false;
    }
}

void Driver::doubleText(double value, int decimals, QString &text)
{
    // Negative decimals ask for the shortest text that reads back as the same double, so 0.1 gives
    // "0.1". Otherwise the places are fixed: 2.5 with 6 decimals gives "2.500000".
    text = decimals < 0 ? QString::number(value, 'g', QLocale::FloatingPointShortest)
                        : QString::number(value, 'f', decimals);
}

void Driver::dateText(int days, QString &text)
{
    // Day 0 gives "18581117", day 1 gives "18581118", and negative days lie before them.
    THttpIBase::dateText(QDate::fromJulianDay(kFirebirdDayZero + days), text);
}

// msecsOfDay counts from midnight: 3723004 is 1 hour, 2 minutes, 3 seconds and 4 milliseconds,
// written as "010203004".
void Driver::dateTimeText(int days, int msecsOfDay, QString &text)
{
    // the stored wall time as it is, not moved through the local zone
    THttpIBase::dateTimeText(QDate::fromJulianDay(kFirebirdDayZero + days),
                             QTime::fromMSecsSinceStartOfDay(msecsOfDay), text);
}

// Does not look for nulls: a null value would go out as 0 or as an empty text. encodeStatement
// therefore marks nulls with their own attribute and does not call this for them.
bool Driver::encodeValue(QDomDocument &doc, QDomElement &element, int type, const QVariant &value,
                         int decimals)
{
    QString text;
    bool inAttribute = true;
    // An unknown type returns before the element is touched.
    if (!valueText(type, value, decimals, text, inAttribute))
        return false;
    if (inAttribute)
        element.setAttribute(QStringLiteral("v"), text);
    else
        element.appendChild(doc.createTextNode(text));
    return true;
}

bool Driver::decodeValue(const QDomElement &element, int type, QVariant &value)
{
    QString text = element.attribute(QStringLiteral("v"));
    // An empty attribute is treated like a missing one, and the element's own text is the value
    // then, which is where encodeValue puts strings and bytes. An empty string is found in neither
    // place and so comes back empty. The null attribute is not looked at here.
    if (text.isEmpty())
        text = element.text();
    return valueFromText(type, QStringRef(&text), value);
}

// On failure the statement keeps its query and the binds added so far, so the caller must not send
// it.
bool Driver::encodeStatement(TTaskResult &result, const QString &sql, const QVector<BoundValue> &binds,
                             QDomElement &statement)
{
    // A handle to the document the statement already belongs to, not a copy, so the binds are made
    // in the right document.
    QDomDocument doc = statement.ownerDocument();
    appendTextElement(statement, QStringLiteral("query"), sql);
    for (const BoundValue &b : binds) {
        if (b.direction != QSql::In)
            return result.set(QStringLiteral("bind %1 is not type QSql::In").arg(b.name),
                              TTaskResult::etClientLogic);
        QDomElement bind = doc.createElement(QStringLiteral("bind"));
        statement.appendChild(bind);
        bind.setAttribute(QStringLiteral("name"), b.name);
        // A null goes out without a type: the name and the null mark are all that is written.
        if (b.value.isNull()) {
            bind.setAttribute(QStringLiteral("null"), kTrue);
            continue;
        }
        const int type = int(b.value.type());
        const QString name = typeName(type);
        if (name.isEmpty())
            return result.set(QStringLiteral("bind %1 unrecognised variant type %2").arg(b.name).arg(type),
                              TTaskResult::etClientLogic);
        bind.setAttribute(QStringLiteral("type"), name);
        // The result needs no check, because a type that has a name is also known to valueText.
        // Doubles get six decimals: 1.5 goes out as "1.500000" and 0.1234567 is rounded to
        // "0.123457".
        encodeValue(doc, bind, type, b.value, 6);
    }
    // Null binds are counted too.
    statement.setAttribute(QStringLiteral("bindcount"), QString::number(binds.size()));
    return true;
}

void Driver::appendTextElement(QDomElement &parent, const QString &name, const QString &text)
{
    QDomDocument doc = parent.ownerDocument();
    QDomElement e = doc.createElement(name);
    // As a text node, the text may hold '<' or '&', which are escaped when the document is written
    // out.
    e.appendChild(doc.createTextNode(text));
    parent.appendChild(e);
}

int Driver::intAttribute(const QDomElement &element, const QString &name, int defaultValue)
{
    if (!element.hasAttribute(name))
        return defaultValue;
    bool ok = false;
    const int n = element.attribute(name).toInt(&ok, 10);
    return ok ? n : defaultValue;
}

bool Driver::boolAttribute(const QDomElement &element, const QString &name, bool defaultValue)
{
    // An attribute that is present but empty gives defaultValue, just like a missing one.
    const QString text = element.attribute(name);
    if (text.isEmpty())
        return defaultValue;
    return isTrueText(text);
}

// Writes the element back to bytes and reads those with readSelect, so a select inside a parsed
// document obeys the same rules as a whole reply. No raw bytes are passed on, so the rows go
// through the XML reader.
bool Driver::decodeSelect(TTaskResult &result, Result *set, const QDomElement &element, int filterColumn,
                          const QVariant &filterValue)
{
    QByteArray text;
    {
        // The stream lives in its own block because its end flushes what it still buffers; the
        // reader below needs the complete text.
        QTextStream out(&text);
        // The element is saved without an XML declaration, and a reader takes such bytes as UTF-8.
        out.setCodec("UTF-8");
        // Indent -1 adds no white space, which could otherwise end up in the values.
        element.save(out, -1);
    }
    QXmlStreamReader xml(text);
    xml.setNamespaceProcessing(false);
    if (!xml.readNextStartElement())
        return xmlFails(result, xml);
    return readSelect(result, set, xml, filterColumn, filterValue);
}

namespace {
// The rows of a reply from the byte just after "</fields>" to the root's end,
// in the form the service writes: "<record>", values "<value null=\"true\"/>",
// "<value v=\"..\"/>", "<value/>" or "<value>..</value>" with no entity,
// "</record>". Each text goes to store(column, text); false when anything
// differs from that form (the reader then reads it all) or store refuses.
// cancelled is set when the result stops being ok between events.
template <typename Store>
bool readPlainRows(const QByteArray &raw, int from, const QByteArray &rootEnd, const QVector<int> &types,
                   bool excludeUserInput,
                   const TTaskResult &result, bool &cancelled, Result *set, int &rows, Store store)
{
    const char *p = raw.constData() + from;
    const char *const end = raw.constData() + raw.size();
    // Moves p only when the whole literal is there, so after a miss the next alternative can be
    // tried at the same place. size has to be the literal's length without its closing zero, as 8
    // for "<record>".
    auto take = [&p, end](const char *literal, int size) {
        if (end - p < size || std::memcmp(p, literal, size) != 0)
            return false;
        p += size;
        return true;
    };
    // text of bytes up to stop: printable ASCII taken as it is, UTF-8 checked
    QString text;
    // Leaves the result in text and p on the stop character, which the caller then takes as part
    // of the next literal.
    auto textUpTo = [&p, end, &text](char stop, bool attribute) {
        const char *start = p;
        bool ascii = true;
        for (; p < end && *p != stop; ++p) {
            const uchar c = uchar(*p);
            // These are bytes for which the XML reader would give something other than the byte
            // itself: '&' starts an entity, '\r' is turned into a line feed, and tabs and line
            // feeds in an attribute become blanks. Refusing them keeps both ways of reading equal.
            if (c == '&' || c == '<' || c == '>' || c == '\r' || (attribute && (c == '\t' || c == '\n' || c == '"')))
                return false;
            if (c < 0x20 && c != '\t' && c != '\n')
                return false;
            if (c >= 0x80)
                ascii = false;
        }
        // The bytes ran out before the stop character, so the body is cut off or has another form.
        if (p == end)
            return false;
        if (ascii) {
            text = QString::fromLatin1(start, int(p - start));
        } else {
            text = QString::fromUtf8(start, int(p - start));
            // fromUtf8 puts U+FFFD in place of bytes that are not UTF-8, and XML does not allow
            // U+FFFE and U+FFFF. A genuine U+FFFD is refused as well, which costs only the slower
            // reading.
            for (const QChar ch : qAsConst(text))
                if (ch.unicode() >= 0xfffd)
                    return false;
        }
        return true;
    };
    qint64 eventsAt = from / 1000;
    while (take("<record>", 8)) {
        // Events run when a row starts in another block of 1000 bytes than the last one: after a
        // row at 2950 (block 2), a row at 3010 (block 3) lets them run once.
        const qint64 thousands = (p - raw.constData()) / 1000;
        if (thousands != eventsAt) {
            eventsAt = thousands;
            QCoreApplication::processEvents(excludeUserInput ? QEventLoop::ExcludeUserInputEvents
                                                             : QEventLoop::AllEvents);
        }
        // Asked after the events, since a handler run by them may have changed the result.
        if (!result.isOk()) {
            cancelled = true;
            return false;
        }
        QVector<QVariant> row(types.size());
        for (int c = 0; c < types.size(); ++c) {
            if (take("<value null=\"true\"/>", 20)) {
                // A null that still has the type of its column, not a bare invalid variant.
                row[c] = QVariant(QVariant::Type(types.at(c)));
                continue;
            }
            if (take("<value v=\"", 10)) {
                // An empty attribute gives an empty text, the same value the XML reader finds for
                // such an element.
                if (!textUpTo('"', true) || !take("\"/>", 3))
                    return false;
            } else if (take("<value/>", 8)) {
                text.clear();
            } else if (take("<value>", 7)) {
                if (!textUpTo('<', false) || !take("</value>", 8))
                    return false;
            } else {
                return false;
            }
            if (!store(c, QStringRef(&text), row[c]))
                return false;
        }
        // A row with more values than fields fails here, as "<value" stands where the end tag
        // should be. The XML reader then goes over the rows again and reports the extra field by
        // name.
        if (!take("</record>", 9))
            return false;
        // Rows go into the set at once, before the rest is known to have the plain form, so the
        // caller has to clear them after false.
        set->appendRow(std::move(row));
        ++rows;
    }
    // the root's end tag, then nothing but blanks
    if (!take(rootEnd.constData(), rootEnd.size()))
        return false;
    for (; p < end; ++p)
        if (*p != ' ' && *p != '\n' && *p != '\r' && *p != '\t')
            return false;
    return true;
}

// The bytes before the rows as the service writes them: ASCII, no document
// type (its defaults would change values), UTF-8 or no declared encoding.
bool plainHead(const QByteArray &raw, int at)
{
    const char *const begin = raw.constData();
    // The offset comes from the XML reader, which counts characters, but is used as an index into
    // bytes. The two are the same only when each character before it is a single byte. A byte
    // order mark fails here too.
    if (std::any_of(begin, begin + at, [](char b) { return uchar(b) >= 0x80; }))
        return false;
    // A view of the caller's bytes, not a copy.
    const QByteArray head = QByteArray::fromRawData(begin, at);
    // This also turns away comments before the rows, which costs only the slower reading.
    if (head.contains("<!"))
        return false;
    if (!head.startsWith("<?xml"))
        return true;
    const QByteArray declaration = head.left(head.indexOf("?>")).toLower();
    const int encoding = declaration.indexOf("encoding");
    if (encoding < 0)
        return true;
    // Skips the eight letters of "encoding". From = "utf-8" the '=' goes next, then the closing
    // quote is found at 6 and the five characters between the quotes are compared. The declaration
    // was put in lower case above, so "UTF-8" fits as well.
    QByteArray rest = declaration.mid(encoding + 8).trimmed();
    if (!rest.startsWith('='))
        return false;
    rest = rest.mid(1).trimmed();
    if (rest.isEmpty() || (rest.at(0) != '"' && rest.at(0) != '\''))
        return false;
    const int close = rest.indexOf(rest.at(0), 1);
    return close > 0 && rest.mid(1, close - 1) == "utf-8";
}
} // namespace

// Expects xml on the start tag of the select's root. The fields node has to come before the first
// record, as it gives the column types. A filterColumn of 0 or more keeps only the rows with
// filterValue in that column. With raw and readAll given, the rows may be read straight from the
// bytes; readAll is then set to true, and xml still stands behind the fields, so the caller must
// not go on with it. After a failure the set may hold part of the rows.
bool Driver::readSelect(TTaskResult &result, Result *set, QXmlStreamReader &xml, int filterColumn,
                        const QVariant &filterValue, bool excludeUserInput, const QByteArray *raw, bool *readAll)
{
    if (readAll)
        *readAll = false;
    const QString rootName = xml.qualifiedName().toString();
    // Taken now, because the reader's attributes change with the next element. A missing count is
    // read as 0.
    const QXmlStreamAttributes head = xml.attributes();
    const int fieldCount = intFrom(head.value(QLatin1String("fieldcount")), 0);
    const int recordCount = intFrom(head.value(QLatin1String("recordcount")), 0);
    const QLatin1String fieldsName("fields"), fieldName("field"), recordName("record"), valueName("value");
    const QLatin1String nullName("null"), vName("v"), nameName("name");
    bool haveFields = false;
    QSqlRecord prototype;
    QVector<int> types;
    QHash<QString, QVariant> days, stamps;
    int recordNo = 0;
    int kept = 0;
    qint64 eventsAt = 0;
    // a date or time read once a reply: rows repeat their days
    auto store = [&types, &days, &stamps](int c, const QStringRef &v, QVariant &value) {
        // types is captured by reference: it is still empty when this is made and gets filled from
        // the fields node before any row is read.
        const int type = types.at(c);
        if (type != QVariant::DateTime && type != QVariant::Date)
            return valueFromText(type, v, value);
        // Dates and datetimes are kept apart so that a text known from a column of one type cannot
        // bring its value into a column of the other.
        QHash<QString, QVariant> &dates = type == QVariant::Date ? days : stamps;
        const QString key = v.toString();
        const auto known = dates.constFind(key);
        if (known != dates.constEnd()) {
            value = known.value();
            return true;
        }
        if (!valueFromText(type, v, value))
            return false;
        // Keeps the memory bounded when nearly every row has its own time: at 4096 texts the map
        // is emptied and fills again.
        if (dates.size() >= 4096)
            dates.clear();
        dates.insert(key, value);
        return true;
    };
    while (xml.readNextStartElement()) {
        const QStringRef name = xml.qualifiedName();
        // A second fields node does not match here and is skipped further down like any unknown
        // element.
        if (name == fieldsName && !haveFields) {
            while (xml.readNextStartElement()) {
                if (xml.qualifiedName() != fieldName) {
                    xml.skipCurrentElement();
                    continue;
                }
                const QXmlStreamAttributes a = xml.attributes();
                const QString title = a.value(nameName).toString();
                const QString typeText = a.value(QLatin1String("type")).toString();
                const int type = typeFromName(typeText);
                if (type == QVariant::Invalid)
                    return resultFails(result,
                                       QStringLiteral("field '%1' unrecognised type '%2'").arg(title, typeText));
                QSqlField field(title, QVariant::Type(type));
                field.setLength(intFrom(a.value(QLatin1String("len")), 0));
                field.setPrecision(intFrom(a.value(QLatin1String("prec")), 0));
                prototype.append(field);
                types << type;
                // Moves to the field's end tag, so that the loop goes on with the next field and
                // not with something inside this one.
                xml.skipCurrentElement();
            }
            // readNextStartElement returns false at the parent's end tag and on broken XML alike,
            // so the error has to be asked for separately.
            if (xml.hasError())
                return xmlFails(result, xml);
            haveFields = true;
            if (fieldCount != types.size())
                return resultFails(result, QStringLiteral("mismatching field count, expected %1, received %2")
                                               .arg(fieldCount)
                                               .arg(types.size()));
            set->setFields(prototype);
            // the service's own form read from the bytes, the reader's way otherwise
            static const QByteArray fieldsEnd("</fields>");
            const qint64 at = xml.characterOffset();
            // readPlainRows keeps every row, so it cannot serve a filter, and the set has to be
            // empty because clearRows below would drop earlier rows too. Comparing the bytes
            // before the offset proves that it stands just behind "</fields>"; a form such as
            // "<fields/>" goes on with the XML reader.
            if (raw && readAll && filterColumn < 0 && set->rowCount() == 0 && at >= fieldsEnd.size()
                && at <= raw->size()
                && std::memcmp(raw->constData() + at - fieldsEnd.size(), fieldsEnd.constData(), fieldsEnd.size()) == 0
                && plainHead(*raw, int(at))) {
                int rows = 0;
                bool cancelled = false;
                if (readPlainRows(*raw, int(at), "</" + rootName.toLatin1() + '>', types, excludeUserInput, result,
                                  cancelled, set, rows, store)) {
                    // A wrong count is final: the rows had the plain form, so reading them again
                    // would count the same.
                    if (recordCount != rows)
                        return resultFails(result, QStringLiteral("mismatching record count, expected %1, received %2")
                                                       .arg(recordCount)
                                                       .arg(rows));
                    *readAll = true;
                    return true;
                }
                // Drops the rows read before the form differed, or they would appear twice. xml
                // has not moved in the meantime and goes on with the first record.
                set->clearRows();
                // The result already holds the reason for stopping, so no message is set here.
                if (cancelled)
                    return false;
            }
            continue;
        }
        if (name != recordName) {
            xml.skipCurrentElement();
            continue;
        }
        if (!haveFields)
            return resultFails(result, QStringLiteral("select missing fields node"));
        // Counts from 1 and includes rows the filter drops, so messages give the record's place in
        // the reply.
        ++recordNo;
        // events each thousand characters read, as the document parser let
        // them through: a cancel stops a long reply however few its rows
        const qint64 thousands = xml.characterOffset() / 1000;
        if (thousands != eventsAt) {
            eventsAt = thousands;
            QCoreApplication::processEvents(excludeUserInput ? QEventLoop::ExcludeUserInputEvents
                                                             : QEventLoop::AllEvents);
        }
        if (!result.isOk())
            return false;
        QVector<QVariant> row(types.size());
        int c = 0;
        while (xml.readNextStartElement()) {
            // Unknown elements in a record are passed over without using up a column.
            if (xml.qualifiedName() != valueName) {
                xml.skipCurrentElement();
                continue;
            }
            const QXmlStreamAttributes a = xml.attributes();
            if (c >= types.size())
                return resultFails(result, QStringLiteral("record %1 field %2 extra")
                                               .arg(recordNo)
                                               .arg(a.value(nameName).toString()));
            const int type = types.at(c);
            if (a.hasAttribute(nullName)) {
                row[c] = QVariant(QVariant::Type(type));
                xml.skipCurrentElement();
            } else {
                QString text;
                QStringRef v = a.value(vName);
                // v points into the attributes held in a, so it stays valid while the reader moves
                // on. Without a v the element's content is the value, with the text of nested
                // elements joined in.
                if (v.isEmpty()) {
                    text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    v = QStringRef(&text);
                } else {
                    xml.skipCurrentElement();
                }
                // Asked before the value is stored, so that a body cut off inside a value is
                // reported as broken XML and not as an invalid value.
                if (xml.hasError())
                    return xmlFails(result, xml);
                if (!store(c, v, row[c]))
                    return resultFails(result, QStringLiteral("record %1 field %2 invalid value '%3' type %4")
                                                   .arg(recordNo)
                                                   .arg(prototype.fieldName(c), v.toString())
                                                   .arg(type));
            }
            ++c;
        }
        if (xml.hasError())
            return xmlFails(result, xml);
        // c is the number of values found, and so also the index of the first missing column.
        if (c < types.size())
            return resultFails(result,
                               QStringLiteral("record %1 field %2 missing").arg(recordNo).arg(prototype.fieldName(c)));
        bool keep = true;
        if (filterColumn >= 0)
            keep = filterColumn < row.size() && row.at(filterColumn) == filterValue;
        if (keep) {
            set->appendRow(std::move(row));
            ++kept;
        }
    }
    if (xml.hasError())
        return xmlFails(result, xml);
    if (!haveFields)
        return resultFails(result, QStringLiteral("select missing fields node"));
    // With a filter fewer rows than announced are expected, so the count is compared only without
    // one.
    if (filterColumn < 0 && recordCount != kept)
        return resultFails(result, QStringLiteral("mismatching record count, expected %1, received %2")
                                       .arg(recordCount)
                                       .arg(kept));
    return true;
}

// Reads a select reply without building a document. An error root comes first, as it has neither
// the version nor the tag that rootFits asks for.
bool Driver::readSelectReply(TTaskResult &result, Result *set, const QByteArray &body, const QString &kind,
                             bool excludeUserInput)
{
    QXmlStreamReader xml(body);
    xml.setNamespaceProcessing(false);
    if (!xml.readNextStartElement())
        return xmlFails(result, xml);
    const QString name = xml.qualifiedName().toString();
    if (isErrorRoot(name)) {
        const int type = intFrom(xml.attributes().value(QLatin1String("type")), TTaskResult::etInvalidServerResponse);
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        // The error's own type and text are used only when its element could be read to the end.
        if (xml.hasError())
            return xmlFails(result, xml);
        return errorReply(result, type, text);
    }
    if (!rootFits(result, name, xml.attributes().value(QLatin1String("version")).toString(), kind, clientVersion))
        return false;
    bool readAll = false;
    if (!readSelect(result, set, xml, -1, QVariant(), excludeUserInput, &body, &readAll))
        return false;
    // The bytes were checked up to their end, while xml still stands behind the fields; going on
    // with it would parse all the rows after all.
    if (readAll)
        return true;
    // readSelect stops at the root's end tag. Reading on to the end of the body finds anything
    // that may not follow it.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        return xmlFails(result, xml);
    return true;
}

bool Driver::requestMarkupFits(const QByteArray &body, QString *error)
{
    // One pass over the bytes before the XML reader, which compares each
    // attribute of a tag with those before it, and before any document.
    const char *p = body.constData();
    const char *const end = p + body.size();
    // Without the end marker p goes to the end and the scan stops; the unclosed part is left for
    // the XML reader in parseRequest to refuse.
    auto skipPast = [&p, end](const char *marker, int size) {
        const int at = QByteArray::fromRawData(p, int(end - p)).indexOf(QByteArray::fromRawData(marker, size));
        p = at < 0 ? end : p + at + size;
    };
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QString tooLarge = QStringLiteral("Request is nested too deeply or has too many elements");
    int depth = 0;
    int elements = 0;
    while (p < end) {
        // Jumps from tag to tag; the text between them does not matter here.
        p = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
        if (!p)
            break;
        ++p;
        if (p < end && *p == '!') {
            if (end - p >= 3 && std::memcmp(p, "!--", 3) == 0)
                skipPast("-->", 3);
            else if (end - p >= 8 && std::memcmp(p, "![CDATA[", 8) == 0)
                skipPast("]]>", 3);
            else
                return fail(QStringLiteral("Request has a document type declaration"));
            continue;
        }
        if (p < end && *p == '?') {
            skipPast("?>", 2);
            continue;
        }
        const bool endTag = p < end && *p == '/';
        // Attributes are counted by the '=' outside quotes. In <a x="1>2" y="3"/> the quoted '>'
        // does not end the tag, two attributes are counted, and last is '/' when the closing '>'
        // is reached.
        int attributes = 0;
        char quote = 0;
        char last = 0;
        for (; p < end; ++p) {
            const char c = *p;
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                if (++attributes > maxRequestAttributes)
                    return fail(QStringLiteral("Request has an element with too many attributes"));
            } else if (c == '>') {
                ++p;
                break;
            }
            last = c;
        }
        if (endTag) {
            // Whether the end tag matches its start tag is not checked here; that is left to the
            // XML reader.
            --depth;
        } else {
            // An element that closes itself is checked at its own depth but does not raise it: in
            // <a><b/></a> the depth is 1 after a, b is checked as 2, and the end tag brings it
            // back to 0, with two elements counted.
            if (++elements > maxRequestElements || depth + 1 > maxRequestDepth)
                return fail(tooLarge);
            if (last != '/')
                ++depth;
        }
    }
    return true;
}

// Checks the bytes first, then builds the document node by node from the reader. On failure
// request is left empty and error, when given, holds the reason.
bool Driver::parseRequest(const QByteArray &body, QDomDocument &request, QString *error)
{
    request.clear();
    if (!requestMarkupFits(body, error))
        return false;
    QXmlStreamReader xml(body);
    xml.setNamespaceProcessing(false);
    // null at the top: the document itself, made by its first element
    QDomNode parent;
    // blanks since the element began, its text only when nothing else follows
    QString blanks;
    int depth = 0;
    int elements = 0;
    // Empties the half-built document, so a caller never gets part of a request.
    auto refuse = [&](const QString &why) {
        request.clear();
        if (error)
            *error = why;
        return false;
    };
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            return refuse(QStringLiteral("Request has a document type declaration"));
        case QXmlStreamReader::StartElement: {
            // checked before the element is made: no document of a body past the limits
            if (++depth > maxRequestDepth || ++elements > maxRequestElements)
                return refuse(QStringLiteral("Request is nested too deeply or has too many elements"));
            QDomElement e = request.createElement(xml.qualifiedName().toString());
            const QXmlStreamAttributes attributes = xml.attributes();
            for (const QXmlStreamAttribute &a : attributes)
                e.setAttribute(a.qualifiedName().toString(), a.value().toString());
            if (parent.isNull())
                request.appendChild(e);
            else
                parent.appendChild(e);
            // The new element takes what follows until its end tag sets parent back. The handle
            // refers to the node already placed in the document, so later additions land there.
            parent = e;
            // Blanks before a child element are only layout between tags, not a value.
            blanks.clear();
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            if (parent.isNull())
                break;
            // Blanks are kept only when the element holds nothing else: two blanks alone between a
            // start and an end tag stay a value of two blanks, while the indentation around child
            // elements is dropped.
            if (!blanks.isEmpty() && !parent.hasChildNodes())
                parent.appendChild(request.createTextNode(blanks));
            blanks.clear();
            parent = parent.parentNode();
            break;
        case QXmlStreamReader::Characters:
            if (parent.isNull())
                break;
            // CDATA is asked for before white space, so a section of blanks alone is kept as it
            // is.
            if (xml.isCDATA())
                parent.appendChild(request.createCDATASection(xml.text().toString()));
            else if (xml.isWhitespace())
                blanks += xml.text();
            else
                parent.appendChild(request.createTextNode(xml.text().toString()));
            break;
        default:
            break;
        }
    }
    // An error also ends the loop above, so broken and cut-off bodies are found only here.
    if (xml.hasError() || request.documentElement().isNull())
        return refuse(QStringLiteral("Request is not xml"));
    return true;
}

bool Driver::parseReply(TTaskResult &result, const QByteArray &body, QDomDocument &reply)
{
    QString message;
    int line = 0;
    int column = 0;
    // false turns namespace processing off, as in the stream readers, so tag names are compared as
    // they are written.
    if (!reply.setContent(body, false, &message, &line, &column)) {
        reply.clear();
        return resultFails(result, QStringLiteral("invalid xml, line %1 %2").arg(line).arg(message));
    }
    return true;
}

// The same checks that readSelectReply makes, for a reply already parsed into a document.
bool Driver::checkReply(TTaskResult &result, const QDomElement &root, const QString &kind)
{
    const QString name = root.tagName();
    if (isErrorRoot(name))
        return errorReply(result, intAttribute(root, QStringLiteral("type"), TTaskResult::etInvalidServerResponse),
                          root.text());
    return rootFits(result, name, root.attribute(QStringLiteral("version")), kind, clientVersion);
}

QString Driver::transactionId(int counter)
{
    return zeroPadded(counter, 6);
}

bool Driver::isSelectSql(const QString &sql)
{
    // Only the beginning counts, after leading blanks and in any case; a statement that starts
    // with "with" or with a comment is not taken for a select.
    return sql.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive);
}

// The scheme given in url is dropped and ssl alone decides the new one. Testing for "http:" first
// cannot catch "https:", whose fifth character is 's'. A url without a scheme or leading slashes
// gets the slashes added, so the result always has both.
QString Driver::normaliseUrl(const QString &url, bool ssl)
{
    QString rest = url;
    if (rest.startsWith(QLatin1String("http:")))
        rest = rest.mid(5);
    else if (rest.startsWith(QLatin1String("https:")))
        rest = rest.mid(6);
    if (!rest.startsWith(QLatin1String("//")))
        rest.prepend(QLatin1String("//"));
    return (ssl ? QLatin1String("https:") : QLatin1String("http:")) + rest;
}

}
