// Side requests of the cloud driver (topic levels, media uploads,
// learning-platform results) and the local answer to a topic-levels request.
#include "database/cloudbatch.h"
#include "database/clouddriver.h"
#include "database/cloudresult.h"

#include "database/dbtransaction.h"
#include "database/schemacache.h"
#include "database/sqlquery.h"

#include "platform/firebird/fbclient.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <QTextCodec>

namespace THttpIBase {

// Sends the batch's level numbers and table list as one request and hands the reply document to
// the batch. setReply() runs after a failure as well, then with an empty document, so the batch
// gets an answer on both paths and the caller reads the outcome from the returned result.
TTaskResult Driver::topicLevels(ITopicLevelBatch &batch)
{
    clearError();
    QDomDocument request;
    QDomElement root = newRequest(request, QStringLiteral("topiclevels"));
    root.setAttribute(QStringLiteral("level_nums"), batch.levelNumbers());
    root.setAttribute(QStringLiteral("topic_tables"), batch.tableList());
    QDomDocument replyDoc;
    if (!sendRequest(request, replyDoc))
        replyDoc.clear();
    batch.setReply(replyDoc);
    return lastResult;
}

bool Driver::mediaUpload(TTaskResult &result, const QUuid &mediaId, const QString &fileName,
                         const QString &checksum, MediaServerUploadParams &params)
{
    clearError();
    QDomDocument request;
    QDomElement root = newRequest(request, QStringLiteral("mediaupload"));
    root.setAttribute(QStringLiteral("checksum"), checksum);
    root.setAttribute(QStringLiteral("filename"), fileName);
    // The attribute is sent for an id that exists already; a null id is left out instead of going
    // as a uuid of zeros.
    if (!mediaId.isNull())
        root.setAttribute(QStringLiteral("uuid"), mediaId.toString(QUuid::WithBraces));
    QDomDocument replyDoc;
    if (sendRequest(request, replyDoc) || lastResult.isNetworkError()) {
        const QDomElement r = replyDoc.documentElement();
        if (r.isNull())
            return result.set(QStringLiteral("invalid upload response"), TTaskResult::etGeneralError);
        // The values are taken as they come: an absent attribute gives an empty string, or a null
        // uuid, and the method still returns true.
        params.mediaItemUrl = r.attribute(QStringLiteral("media_item_url"));
        params.mediaItemToken = r.attribute(QStringLiteral("media_item_token"));
        params.uuid = QUuid::fromString(r.attribute(QStringLiteral("uuid")));
        return true;
    }
    result = lastResult;
    return false;
}

bool Driver::ltiResult(TTaskResult &result, const QString &resultData)
{
    clearError();
    QDomDocument request;
    QDomElement root = newRequest(request, QStringLiteral("ltiresult"));
    // As a CDATA section the data stays character data, so markup inside it does not become
    // elements of the request.
    root.appendChild(request.createCDATASection(resultData));
    QDomDocument replyDoc;
    if (sendRequest(request, replyDoc))
        return true;
    // a grade that never arrived is not reported as returned
    result = lastResult;
    return false;
}

namespace {
// What the encoders need to know of a column, taken from the record before any row is read.
// precision is what the field header reports, decimals the number derived from it for formatting
// values, so the two can differ.
struct TFieldInfo
{
    QString name;
    QString typeName;
    int type = 0;
    int length = 0;
    int precision = 0;
    int decimals = 0;
};

// Lists the columns in record order and stops at the first one whose type has no protocol name.
// Both encoders call it before they write anything, so a select that cannot be encoded leaves no
// half-written header behind.
bool describeFields(TTaskResult &result, const QSqlRecord &rec, QVector<TFieldInfo> &fields)
{
    if (rec.isEmpty())
        return result.set(QStringLiteral("query has not returned any fields"), TTaskResult::etInvalidRequest);
    for (int i = 0; i < rec.count(); ++i) {
        const QSqlField f = rec.field(i);
        TFieldInfo info;
        info.name = f.name();
        info.type = int(f.type());
        info.typeName = Driver::typeName(info.type);
        if (info.typeName.isEmpty())
            return result.set(
                QStringLiteral("field %1 unrecognised variant type %2").arg(f.name()).arg(info.type),
                TTaskResult::etInvalidRequest);
        info.length = f.length();
        info.precision = f.precision();
        // a double without a declared precision keeps every digit (-1: shortest exact form)
        info.decimals = f.precision() > 0 ? f.precision() : (info.type == QVariant::Double ? -1 : 0);
        fields << info;
    }
    return true;
}
}

// Builds the result as DOM nodes below element: one fields child, then a record child per row, and
// the two counts as attributes once the rows are through. It reads the query to its end. After a
// failure the element keeps what was appended up to then, so the caller should discard it.
bool Driver::encodeSelect(TTaskResult &result, QSqlQuery &query, QDomElement &element)
{
    QVector<TFieldInfo> infos;
    if (!describeFields(result, query.record(), infos))
        return false;
    QDomDocument doc = element.ownerDocument();
    QDomElement fields = doc.createElement(QStringLiteral("fields"));
    element.appendChild(fields);
    for (const TFieldInfo &f : qAsConst(infos)) {
        QDomElement fe = doc.createElement(QStringLiteral("field"));
        fe.setAttribute(QStringLiteral("name"), f.name);
        fe.setAttribute(QStringLiteral("type"), f.typeName);
        fe.setAttribute(QStringLiteral("len"), QString::number(f.length));
        if (f.precision != 0)
            fe.setAttribute(QStringLiteral("prec"), QString::number(f.precision));
        fields.appendChild(fe);
    }
    int count = 0;
    while (query.next()) {
        QDomElement record = doc.createElement(QStringLiteral("record"));
        element.appendChild(record);
        for (int i = 0; i < infos.size(); ++i) {
            QDomElement value = doc.createElement(QStringLiteral("value"));
            record.appendChild(value);
            // Null has its own mark because an empty string must stay distinct from it.
            if (query.isNull(i))
                value.setAttribute(QStringLiteral("null"), QStringLiteral("true"));
            else
                encodeValue(doc, value, infos[i].type, query.value(i), infos[i].decimals);
        }
        ++count;
    }
    // next() returns false at the end of the rows and on an error alike; lastError() tells a
    // complete result from one that broke off.
    if (query.lastError().isValid())
        return result.set(query.lastError().text(), TTaskResult::etDatabaseError);
    element.setAttribute(QStringLiteral("fieldcount"), QString::number(infos.size()));
    element.setAttribute(QStringLiteral("recordcount"), QString::number(count));
    return true;
}

namespace {
// Appends one code point as two, three or four bytes. c must be 0x80 or more, as there is no
// one-byte branch; appendEscaped() handles ASCII itself. U+00E9 becomes C3 A9: the lead byte takes
// the top bits (0xE9 >> 6 is 3), and the last line adds the low six (0x29).
void appendUtf8(QByteArray &out, uint c)
{
    if (c < 0x800) {
        out += char(0xc0 | (c >> 6));
    } else if (c < 0x10000) {
        out += char(0xe0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3f));
    } else {
        out += char(0xf0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3f));
        out += char(0x80 | ((c >> 6) & 0x3f));
    }
    out += char(0x80 | (c & 0x3f));
}

// Text as the XML stream writer escapes it, in UTF-8: in an attribute the
// tab and line ends as references too; characters XML cannot carry (other
// controls, U+FFFE, U+FFFF) left out as it leaves them out.
void appendEscaped(QByteArray &out, const QString &text, bool attribute)
{
    const QChar *c = text.constData();
    const QChar *const end = c + text.size();
    for (; c < end; ++c) {
        const ushort u = c->unicode();
        if (u < 0x80) {
            switch (u) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\t':
                // XML parsers turn a literal tab or line end in an attribute into a space, so
                // there it has to be a reference to survive.
                out += attribute ? "&#9;" : "\t";
                break;
            case '\n':
                out += attribute ? "&#10;" : "\n";
                break;
            case '\r':
                out += attribute ? "&#13;" : "\r";
                break;
            default:
                if (u > 0x1f)
                    out += char(u);
            }
        } else if (QChar::isHighSurrogate(u) && c + 1 < end && QChar::isLowSurrogate(c[1].unicode())) {
            // The two halves form one code point, so the low one is skipped afterwards. D83D DE00
            // is U+1F600 and gives F0 9F 98 80.
            appendUtf8(out, QChar::surrogateToUcs4(u, c[1].unicode()));
            ++c;
        } else if (QChar::isSurrogate(u)) {
            // a lone half, as the UTF-8 encoder replaces it
            out += '?';
        } else if (u < 0xfffe) {
            appendUtf8(out, u);
        }
    }
}

// The value is escaped but the name is written as it stands, so it must be a valid XML name
// already.
void appendAttribute(QByteArray &out, const char *name, const QString &value)
{
    out += ' ';
    out += name;
    out += "=\"";
    appendEscaped(out, value, true);
    out += '"';
}
}

namespace {
// The handle of a select Qt's Firebird driver has run and not yet read, or 0.
unsigned int unreadFirebirdSelect(const QSqlQuery &query)
{
    // Reading by handle goes around the Qt driver, which is right only while no row has been
    // taken: a select read partway would lose the rows already fetched. The precision policy must
    // be the one that delivers numbers as doubles, since readsDirectly() expects scaled columns to
    // have that type.
    const QSqlDriver *driver = query.driver();
    if (!driver || driver->dbmsType() != QSqlDriver::Interbase || !query.isActive() || !query.isSelect()
        || query.at() != QSql::BeforeFirstRow || query.numericalPrecisionPolicy() != QSql::LowPrecisionDouble
        || !query.result())
        return 0;
    const QVariant handle = query.result()->handle();
    // the driver's statement handle is an unsigned int (its type name is an alias of it)
    if (handle.userType() != QMetaType::UInt)
        return 0;
    return handle.toUInt();
}

// Whether each column reads directly as the type the driver gives it.
bool readsDirectly(const fb::Cursor &cursor, const QVector<int> &types)
{
    // Types are compared by position below, so the column counts have to agree first.
    if (cursor.columns() != types.size())
        return false;
    for (int i = 0; i < types.size(); ++i) {
        const int type = types[i];
        switch (cursor.kind(i)) {
        case fb::Cursor::Integer:
            // Both widths are accepted, because an integer is written as its decimal digits either
            // way.
            if (type != QVariant::Int && type != QVariant::LongLong)
                return false;
            break;
        case fb::Cursor::Scaled:
        case fb::Cursor::Real:
            if (type != QVariant::Double)
                return false;
            break;
        case fb::Cursor::Text:
            if (type != QVariant::String)
                return false;
            break;
        case fb::Cursor::Date:
            if (type != QVariant::Date)
                return false;
            break;
        case fb::Cursor::Timestamp:
            if (type != QVariant::DateTime)
                return false;
            break;
        default:
            // writeRows() formats any kind it has no case for as a double, so a kind not named
            // above must be refused here.
            return false;
        }
    }
    return true;
}

// A text value's element from the connection's UTF-8 bytes: plain ASCII
// as it is, anything else through the text the driver would have made.
void appendTextValue(QByteArray &out, const char *bytes, int size)
{
    // The same form as writeSelectRows() gives an empty text, so the output does not depend on
    // which path read the row.
    if (size <= 0) {
        out += "<value/>";
        return;
    }
    // Besides bytes outside ASCII, characters that need an escape and controls that must be
    // dropped also end the short path. Tab and line ends may stay, as element text carries them
    // unescaped.
    bool plain = true;
    for (int i = 0; i < size && plain; ++i) {
        const uchar c = uchar(bytes[i]);
        plain = c < 0x80 && (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') && c != '<' && c != '>'
                && c != '&' && c != '"';
    }
    out += "<value>";
    if (plain) {
        out.append(bytes, size);
    } else {
        // 106 is the registered MIB number of UTF-8. The codec is looked up once and kept for
        // later calls.
        static QTextCodec *const utf8 = QTextCodec::codecForMib(106);
        const QString text = utf8->toUnicode(bytes, size);
        // Bytes can decode to no characters at all. Removing the last character of "<value>" and
        // adding "/>" then leaves "<value/>", the usual empty form.
        if (text.isEmpty()) {
            out.chop(1);
            out += "/>";
            return;
        }
        appendEscaped(out, text, false);
    }
    out += "</value>";
}

// The limit is given in whole megabytes by integer division, so 67108864 bytes reads as 64 MB.
bool replyTooLarge(TTaskResult &result, qint64 byteLimit)
{
    return result.set(QStringLiteral("The statement's rows are more than the service sends in one reply (%1 MB).")
                          .arg(byteLimit / (1024 * 1024)),
                      TTaskResult::etDatabaseError);
}

// The rows of a Firebird select read with the client library: the same
// texts as through the driver's values, without a value object each.
bool writeRows(TTaskResult &result, fb::Cursor &cursor, const QVector<int> &decimals, QByteArray &body,
               int &recordCount, qint64 byteLimit, bool throwEngineErrors = false)
{
    // One string serves the dates and numbers of all rows, so no new one is made per value.
    QString text;
    try {
        while (cursor.fetch()) {
            body += "<record>";
            for (int i = 0; i < decimals.size(); ++i) {
                if (cursor.isNull(i)) {
                    body += "<value null=\"true\"/>";
                    continue;
                }
                // The Integer and Text cases write their own element and continue with the next
                // column. The other cases only fill text and break, which leads to the shared
                // attribute output after the switch.
                switch (cursor.kind(i)) {
                case fb::Cursor::Integer:
                    body += "<value v=\"";
                    body += QByteArray::number(cursor.integer(i));
                    body += "\"/>";
                    continue;
                case fb::Cursor::Text: {
                    int size = 0;
                    const char *bytes = cursor.text(i, size);
                    appendTextValue(body, bytes, size);
                    continue;
                }
                case fb::Cursor::Date:
                    Driver::dateText(cursor.days(i), text);
                    break;
                case fb::Cursor::Timestamp:
                    Driver::dateTimeText(cursor.days(i), cursor.msecsOfDay(i), text);
                    break;
                default:
                    Driver::doubleText(cursor.real(i), decimals[i], text);
                    break;
                }
                body += "<value v=\"";
                appendEscaped(body, text, true);
                body += "\"/>";
            }
            body += "</record>";
            ++recordCount;
            // Checked after a complete record against the whole body, header included, so the body
            // can pass the limit by up to one row before the select is refused. A limit of zero or
            // less switches the check off.
            if (byteLimit > 0 && body.size() > byteLimit)
                return replyTooLarge(result, byteLimit);
        }
    } catch (const fb::SqlException &e) {
        // The selectReply() that works from stored fields asks for this, so that its caller sees
        // the engine's error itself. The handler below does not catch what is thrown here, and an
        // fb::Exception arriving there becomes a result in both modes.
        if (throwEngineErrors)
            throw;
        return result.set(e.message(), TTaskResult::etDatabaseError);
    } catch (const fb::Exception &e) {
        return result.set(e.message(), TTaskResult::etDatabaseError);
    }
    return true;
}
}

namespace {
// Puts the XML declaration and the root element around a finished body. Root name and version are
// escaped here, but the body is copied unchanged, so it must be well-formed already. The counts
// stand in the start tag, which is why the callers build the body first.
QByteArray replyOf(const QString &rootName, const QString &version, int fields, int records, const QByteArray &body)
{
    // the counts come before the rows they count
    const QByteArray name = rootName.toHtmlEscaped().toUtf8();
    QByteArray reply;
    reply.reserve(body.size() + 160);
    reply = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + name + " version=\""
            + version.toHtmlEscaped().toUtf8() + "\" fieldcount=\"" + QByteArray::number(fields)
            + "\" recordcount=\"" + QByteArray::number(records) + "\">";
    reply += body;
    reply += "</" + name + ">\n";
    return reply;
}

// Appends the field header and the rows to body, through the client library's cursor where that
// fits and otherwise through the query's values. If direct is given, it is reset first and filled
// only after the cursor path has succeeded, so an empty one means that there are no fields to
// reuse. On failure body may end in the middle of the rows, and fieldCount is still 0.
bool writeSelectRows(TTaskResult &result, QSqlQuery &query, QByteArray &body, int &fieldCount, int &recordCount,
                     qint64 byteLimit, Driver::DirectFields *direct)
{
    fieldCount = recordCount = 0;
    if (direct)
        *direct = Driver::DirectFields();
    QVector<TFieldInfo> infos;
    if (!describeFields(result, query.record(), infos))
        return false;
    // body may hold earlier output of the caller; this offset lets the header alone be copied out
    // later.
    const int headerAt = body.size();
    // written straight into body in the stream writer's form, without its encoder
    body += "<fields>";
    for (const TFieldInfo &f : qAsConst(infos)) {
        body += "<field";
        appendAttribute(body, "name", f.name);
        appendAttribute(body, "type", f.typeName);
        appendAttribute(body, "len", QString::number(f.length));
        if (f.precision != 0)
            appendAttribute(body, "prec", QString::number(f.precision));
        body += "/>";
    }
    body += "</fields>";
    if (const unsigned int handle = unreadFirebirdSelect(query)) {
        std::unique_ptr<fb::Cursor> cursor;
        try {
            cursor = std::make_unique<fb::Cursor>(handle);
        } catch (const fb::Exception &) {
            // left to the driver
        }
        QVector<int> types, decimals;
        for (const TFieldInfo &f : qAsConst(infos)) {
            types << f.type;
            decimals << f.decimals;
        }
        // The last point at which the driver can take over. With no cursor, or with a column that
        // does not fit, the loop below reads the rows; once writeRows() has started fetching, a
        // failure ends the select, since the driver could not begin again at the first row.
        if (cursor && readsDirectly(*cursor, types)) {
            // Copied before the rows are appended, while the header is still the end of body.
            const QByteArray header = direct ? body.mid(headerAt) : QByteArray();
            if (!writeRows(result, *cursor, decimals, body, recordCount, byteLimit))
                return false;
            fieldCount = infos.size();
            if (direct)
                *direct = {header, types, decimals};
            return true;
        }
    }
    QString text;
    bool inAttribute = true;
    while (query.next()) {
        body += "<record>";
        for (int i = 0; i < infos.size(); ++i) {
            if (query.isNull(i)) {
                body += "<value null=\"true\"/>";
                continue;
            }
            Driver::valueText(infos[i].type, query.value(i), infos[i].decimals, text, inAttribute);
            // A value goes either into the v attribute or into the element's text. The flag must
            // also pick the escaping, because tabs and line ends need references in the attribute
            // but not in the text.
            if (inAttribute) {
                body += "<value v=\"";
                appendEscaped(body, text, true);
                body += "\"/>";
            } else if (text.isEmpty()) {
                body += "<value/>";
            } else {
                body += "<value>";
                appendEscaped(body, text, false);
                body += "</value>";
            }
        }
        body += "</record>";
        ++recordCount;
        if (byteLimit > 0 && body.size() > byteLimit)
            return replyTooLarge(result, byteLimit);
    }
    if (query.lastError().isValid())
        return result.set(query.lastError().text(), TTaskResult::etDatabaseError);
    fieldCount = infos.size();
    return true;
}
}

// For callers that supply the surrounding element themselves: body receives just the fields and
// records, and the counts come back separately for the start tag.
bool Driver::writeSelect(TTaskResult &result, QSqlQuery &query, QByteArray &body, int &fieldCount,
                         int &recordCount, qint64 byteLimit)
{
    return writeSelectRows(result, query, body, fieldCount, recordCount, byteLimit, nullptr);
}

// Gives a complete reply document. The rows are collected in a local body and reply is assigned at
// the end, so a failed select leaves the caller's reply untouched. A filled direct can be passed
// to the overload below when the same select runs again.
bool Driver::selectReply(TTaskResult &result, QSqlQuery &query, const QString &rootName, const QString &version,
                         QByteArray &reply, qint64 byteLimit, DirectFields *direct)
{
    QByteArray body;
    int fields = 0, records = 0;
    if (!writeSelectRows(result, query, body, fields, records, byteLimit, direct))
        return false;
    reply = replyOf(rootName, version, fields, records, body);
    return true;
}

// Answers from a cursor and the fields kept from an earlier run, without a QSqlQuery to describe
// the columns. A false return has two meanings: with unfit set, no row was fetched and result is
// unchanged, so the caller can still go the ordinary way; with unfit clear, the read itself failed
// and result says why. An fb::SqlException passes through to the caller.
bool Driver::selectReply(TTaskResult &result, fb::Cursor &cursor, const DirectFields &fields,
                         const QString &rootName, const QString &version, QByteArray &reply, qint64 byteLimit,
                         bool &unfit)
{
    // writeRows() counts its columns by decimals, so a list of another length than types would
    // skip columns or ask for ones the cursor does not have.
    unfit = !readsDirectly(cursor, fields.types) || fields.decimals.size() != fields.types.size();
    if (unfit)
        return false;
    QByteArray body = fields.header;
    int records = 0;
    if (!writeRows(result, cursor, fields.decimals, body, records, byteLimit, true))
        return false;
    reply = replyOf(rootName, version, fields.types.size(), records, body);
    return true;
}

// Answers a topic-levels request from the given database. The level numbers and the table names
// are checked first; then one select per table runs inside a transaction, and its rows become an
// element named after the table. On failure, response may already hold the elements of earlier
// tables.
TTaskResult Driver::topicLevelsRequest(const QDomElement &request, QDomElement &response,
                                       const QSqlDatabase &connection)
{
    TTaskResult result;
    const QString levelText = request.attribute(QStringLiteral("level_nums"));
    if (levelText.isEmpty()) {
        result.set(QStringLiteral("No level numbers in topiclevels request"), TTaskResult::etInvalidRequest);
        return result;
    }
    // the numbers may come from the network: rebuild the list from integers
    QStringList numbers;
    for (const QString &part : levelText.split(QLatin1Char(','))) {
        bool ok = false;
        const qlonglong n = part.trimmed().toLongLong(&ok, 10);
        // An empty part fails too: "7,,8" is refused, while " 7, 012" ends up as 7 and 12.
        if (!ok) {
            result.set(QStringLiteral("Invalid level numbers in topiclevels request"),
                       TTaskResult::etInvalidRequest);
            return result;
        }
        numbers << QString::number(n);
    }
    const QStringList tables = request.attribute(QStringLiteral("topic_tables")).split(QLatin1Char(','));
    static const QRegularExpression tableName(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    TConnectionSchema *schema = TSqlQuery::schemaOf(connection);

    // every name must be a table of the schema before anything runs
    for (const QString &part : tables) {
        const QString table = part.trimmed().toUpper();
        // The name becomes part of the SQL text, where a bound value cannot stand in for a table.
        // So it must both look like a plain identifier and exist in the schema; without a schema,
        // any name is refused.
        if (!table.isEmpty() && (!tableName.match(table).hasMatch() || !schema || !schema->table(table))) {
            result.set(QStringLiteral("Invalid table %1 in topiclevels request").arg(table),
                       TTaskResult::etInvalidRequest);
            return result;
        }
    }

    TDbTransaction transaction(connection);
    // A QDomDocument is a handle to shared data, so the elements created through doc belong to the
    // response's own document.
    QDomDocument doc = response.ownerDocument();
    for (const QString &part : tables) {
        const QString table = part.trimmed().toUpper();
        // The loop above lets empty names pass, and they end here. An absent topic_tables
        // attribute does as well, because splitting an empty string gives one empty part.
        if (table.isEmpty()) {
            result.set(QStringLiteral("Empty table in topiclevels request"), TTaskResult::etInvalidRequest);
            return result;
        }
        QString sql = QStringLiteral("select X.* from %1 X where X.LEVEL_DEF_NUM in (%2)")
                          .arg(table, numbers.join(QLatin1Char(',')));
        // The numbers are column positions in X.*, so the order follows the table's first column,
        // or its first two when the name starts with "L_".
        sql += table.startsWith(QLatin1String("L_")) ? QStringLiteral(" order by 1, 2")
                                                     : QStringLiteral(" order by 1");
        TSqlQuery query(connection);
        // Has to be set before exec(). The rows are read once from front to back, so the result
        // need not keep them for going back.
        query.setForwardOnly(true);
        if (!query.exec(result, sql))
            return result;
        QDomElement element = doc.createElement(table);
        if (!encodeSelect(result, query, element))
            return result;
        // Attached after its rows are complete, so a table whose select breaks off adds no partial
        // element.
        response.appendChild(element);
    }
    // Reached after the last table has been encoded; the early returns above leave without a
    // commit. The commit gets the same result object, so what it reports there is what the caller
    // receives.
    transaction.commit(result);
    return result;
}

}
