// The documents of the cloud SQL protocol: requests, values, select results
// and the reply checks.
#include "database/clouddriver.h"
#include "database/cloudresult.h"

#include "core/utilities.h"

#include <QCoreApplication>
#include <QDomProcessingInstruction>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlQuery>

namespace THttpIBase {

const char *const Driver::clientVersion = "1022";
const char *const Driver::minServerVersion = "1020";

namespace {
const QLatin1String kDateFormat("yyyyMMdd");
const QLatin1String kDateTimeFormat("yyyyMMdd hhmmsszzz");
const QLatin1String kTrue("true");

bool resultFails(TTaskResult &result, const QString &message)
{
    return result.set(message, TTaskResult::etInvalidServerResponse);
}
}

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
    static const QHash<QString, int> types{
        {QStringLiteral("int"), QVariant::Int},       {QStringLiteral("longlong"), QVariant::LongLong},
        {QStringLiteral("double"), QVariant::Double}, {QStringLiteral("string"), QVariant::String},
        {QStringLiteral("bytes"), QVariant::ByteArray}, {QStringLiteral("date"), QVariant::Date},
        {QStringLiteral("datetime"), QVariant::DateTime}};
    return types.value(name, QVariant::Invalid);
}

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
        text = decimals < 0 ? QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest)
                            : QString::number(value.toDouble(), 'f', decimals);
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
        text = value.toDate().toString(kDateFormat);
        return true;
    case QVariant::DateTime:
        text = value.toDateTime().toString(kDateTimeFormat);
        return true;
    default:
        return false;
    }
}

bool Driver::encodeValue(QDomDocument &doc, QDomElement &element, int type, const QVariant &value,
                         int decimals)
{
    QString text;
    bool inAttribute = true;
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
    if (text.isEmpty())
        text = element.text();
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
        const QDate d = QDate::fromString(text, kDateFormat);
        if (!d.isValid())
            return false;
        value = d;
        return true;
    }
    case QVariant::DateTime: {
        const QDateTime d = QDateTime::fromString(text, kDateTimeFormat);
        if (!d.isValid())
            return false;
        value = d;
        return true;
    }
    case QVariant::ByteArray: {
        QByteArray hex;
        hex.reserve(text.size());
        for (const QChar c : qAsConst(text)) {
            if (c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
                || (c >= QLatin1Char('A') && c <= QLatin1Char('F')))
                hex.append(char(c.unicode()));
        }
        value = QByteArray::fromHex(hex);
        return true;
    }
    case QVariant::String:
        value = text;
        return true;
    default:
        return false;
    }
}

bool Driver::encodeStatement(TTaskResult &result, const QString &sql, const QVector<BoundValue> &binds,
                             QDomElement &statement)
{
    QDomDocument doc = statement.ownerDocument();
    appendTextElement(statement, QStringLiteral("query"), sql);
    for (const BoundValue &b : binds) {
        if (b.direction != QSql::In)
            return result.set(QStringLiteral("bind %1 is not type QSql::In").arg(b.name),
                              TTaskResult::etClientLogic);
        QDomElement bind = doc.createElement(QStringLiteral("bind"));
        statement.appendChild(bind);
        bind.setAttribute(QStringLiteral("name"), b.name);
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
        encodeValue(doc, bind, type, b.value, 6);
    }
    statement.setAttribute(QStringLiteral("bindcount"), QString::number(binds.size()));
    return true;
}

void Driver::appendTextElement(QDomElement &parent, const QString &name, const QString &text)
{
    QDomDocument doc = parent.ownerDocument();
    QDomElement e = doc.createElement(name);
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
    const QString text = element.attribute(name);
    if (text.isEmpty())
        return defaultValue;
    return isTrueText(text);
}

bool Driver::decodeSelect(TTaskResult &result, Result *set, const QDomElement &element, int filterColumn,
                          const QVariant &filterValue)
{
    const QDomElement fields = element.firstChildElement(QStringLiteral("fields"));
    if (fields.isNull())
        return resultFails(result, QStringLiteral("select missing fields node"));
    QSqlRecord prototype;
    int counted = 0;
    for (QDomElement f = fields.firstChildElement(QStringLiteral("field")); !f.isNull();
         f = f.nextSiblingElement(QStringLiteral("field"))) {
        const QString name = f.attribute(QStringLiteral("name"));
        const QString typeText = f.attribute(QStringLiteral("type"));
        const int type = typeFromName(typeText);
        if (type == QVariant::Invalid)
            return resultFails(result,
                               QStringLiteral("field '%1' unrecognised type '%2'").arg(name, typeText));
        QSqlField field(name, QVariant::Type(type));
        field.setLength(intAttribute(f, QStringLiteral("len"), 0));
        field.setPrecision(intAttribute(f, QStringLiteral("prec"), 0));
        prototype.append(field);
        ++counted;
        if (!result.isOk())
            return false;
    }
    const int fieldCount = intAttribute(element, QStringLiteral("fieldcount"), 0);
    if (fieldCount != counted)
        return resultFails(result, QStringLiteral("mismatching field count, expected %1, received %2")
                                       .arg(fieldCount)
                                       .arg(counted));
    set->setFields(prototype);
    QVector<int> types;
    for (int c = 0; c < prototype.count(); ++c)
        types << int(prototype.field(c).type());
    const QString valueName = QStringLiteral("value");
    const QString nullName = QStringLiteral("null");

    int recordNo = 0;
    int kept = 0;
    for (QDomElement rec = element.firstChildElement(QStringLiteral("record")); !rec.isNull();
         rec = rec.nextSiblingElement(QStringLiteral("record"))) {
        ++recordNo;
        if (recordNo % 10 == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!result.isOk())
            return false;
        QVector<QVariant> row(types.size());
        QDomElement value = rec.firstChildElement(valueName);
        for (int c = 0; c < types.size(); ++c) {
            if (value.isNull())
                return resultFails(result, QStringLiteral("record %1 field %2 missing")
                                               .arg(recordNo)
                                               .arg(prototype.fieldName(c)));
            if (value.hasAttribute(nullName)) {
                row[c] = QVariant(QVariant::Type(types[c]));
            } else {
                const int type = types[c];
                QVariant v;
                if (!decodeValue(value, type, v)) {
                    QString text = value.attribute(QStringLiteral("v"));
                    if (text.isEmpty())
                        text = value.text();
                    return resultFails(result, QStringLiteral("record %1 field %2 invalid value '%3' type %4")
                                                   .arg(recordNo)
                                                   .arg(prototype.fieldName(c), text)
                                                   .arg(type));
                }
                row[c] = v;
            }
            value = value.nextSiblingElement(valueName);
        }
        if (!value.isNull())
            return resultFails(result, QStringLiteral("record %1 field %2 extra")
                                           .arg(recordNo)
                                           .arg(value.attribute(QStringLiteral("name"))));
        bool keep = true;
        if (filterColumn >= 0)
            keep = filterColumn < row.size() && row.at(filterColumn) == filterValue;
        if (keep) {
            set->appendRow(std::move(row));
            ++kept;
        }
    }
    if (filterColumn < 0) {
        const int recordCount = intAttribute(element, QStringLiteral("recordcount"), 0);
        if (recordCount != kept)
            return resultFails(result, QStringLiteral("mismatching record count, expected %1, received %2")
                                           .arg(recordCount)
                                           .arg(kept));
    }
    return true;
}

bool Driver::parseReply(TTaskResult &result, const QByteArray &body, QDomDocument &reply)
{
    QString message;
    int line = 0;
    int column = 0;
    if (!reply.setContent(body, false, &message, &line, &column)) {
        reply.clear();
        return resultFails(result, QStringLiteral("invalid xml, line %1 %2").arg(line).arg(message));
    }
    return true;
}

bool Driver::checkReply(TTaskResult &result, const QDomElement &root, const QString &kind)
{
    const QString name = root.tagName();
    if (name.toLower() == QLatin1String("error")) {
        int type = intAttribute(root, QStringLiteral("type"), TTaskResult::etInvalidServerResponse);
        // 0 would read as success
        if (type <= 0 || type > 33)
            type = TTaskResult::etInvalidServerResponse;
        result.set(root.text(), TTaskResult::ErrorType(type));
        if (result.isOk())
            result.setErrorType(TTaskResult::etInvalidServerResponse);
        return false;
    }
    const QString version = root.attribute(QStringLiteral("version"));
    if (version.left(2) != QLatin1String(clientVersion).left(2))
        return resultFails(result,
                           QStringLiteral("Unexpected server version %2 in document element %1. Client version %3.")
                               .arg(name, version, QLatin1String(clientVersion)));
    if (name != kind + QLatin1String("Response"))
        return resultFails(result, QStringLiteral("'%1' unexpected response tag '%2'").arg(kind, name));
    return true;
}

QString Driver::transactionId(int counter)
{
    return zeroPadded(counter, 6);
}

bool Driver::isSelectSql(const QString &sql)
{
    return sql.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive);
}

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
