// Documents of the cloud SQL protocol, the program options, the busy cursor
// and the password hashes, without a network.
#include "database/cloudcursor.h"
#include "database/clouddriver.h"
#include "database/cloudpassword.h"
#include "database/cloudresult.h"
#include "database/cloudrights.h"
#include "database/cloudsettings.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QSqlField>
#include <QSqlQuery>
#include <QXmlStreamWriter>
#include <QtTest>

using THttpIBase::BoundValue;
using THttpIBase::Driver;

// QTest passes its columns through the meta-type system, so the bind list needs this declaration
// at global scope, ahead of the first addColumn() and QFETCH that name it.
Q_DECLARE_METATYPE(QVector<BoundValue>)

namespace {
// The caller supplies the document because the returned element is a part of it. Each call
// replaces the content, so finish with one element before parsing the next into the same document.
QDomElement parse(QDomDocument &doc, const QString &xml)
{
    doc.setContent(xml);
    return doc.documentElement();
}

// Rows in memory behind a query, as a database's select gives them.
THttpIBase::Result *rowsOf(const QSqlRecord &fields, const QList<QVector<QVariant>> &rows)
{
    // The result has no driver and is not freed here: the QSqlQuery built on it takes it over. It
    // must be marked as an active select, because QSqlQuery::next() returns false on anything
    // else.
    auto *set = new THttpIBase::Result(nullptr);
    set->setFields(fields);
    // Each row is copied by the loop and the copy is moved into the result, so the caller's list
    // stays intact. selectReplyAsTheStreamWriter() needs that, as it compares against the same
    // list afterwards.
    for (QVector<QVariant> row : rows)
        set->appendRow(std::move(row));
    set->setSelect(true);
    set->setActive(true);
    return set;
}

// A select reply as the XML stream writer and the date format writer wrote it.
QByteArray streamWriterReply(const QSqlRecord &fields, const QList<QVector<QVariant>> &rows)
{
    // Builds the expected bytes without Driver::selectReply(), so the two can be compared. Only
    // the type names come from the driver; a wrong name would therefore show up not here but in
    // the tests that spell the names out.
    QByteArray body;
    QXmlStreamWriter w(&body);
    w.writeStartElement(QStringLiteral("fields"));
    for (int i = 0; i < fields.count(); ++i) {
        const QSqlField f = fields.field(i);
        w.writeEmptyElement(QStringLiteral("field"));
        w.writeAttribute(QStringLiteral("name"), f.name());
        w.writeAttribute(QStringLiteral("type"), Driver::typeName(int(f.type())));
        w.writeAttribute(QStringLiteral("len"), QString::number(f.length()));
        // A precision of 0 leaves the attribute out altogether, and the service's reply has to do
        // the same to match byte for byte.
        if (f.precision() != 0)
            w.writeAttribute(QStringLiteral("prec"), QString::number(f.precision()));
    }
    w.writeEndElement();
    for (const QVector<QVariant> &row : rows) {
        w.writeStartElement(QStringLiteral("record"));
        for (int i = 0; i < row.size(); ++i) {
            const QVariant &v = row.at(i);
            // Null is decided before the type is looked at. A null of any type is written with
            // null="true", whereas an empty string is not null and goes on to the branches below.
            if (v.isNull()) {
                w.writeEmptyElement(QStringLiteral("value"));
                w.writeAttribute(QStringLiteral("null"), QStringLiteral("true"));
                continue;
            }
            // The field's type chooses the format, not the type of the value held. A double of
            // 12.5 in a field with precision 2 becomes "12.50", while 0.1 with precision 0 becomes
            // the shortest text that reads back the same, "0.1". Milliseconds take three digits,
            // so 7 is written as 007.
            const int type = int(fields.field(i).type());
            const int precision = fields.field(i).precision();
            QString text;
            if (type == QVariant::Date)
                text = v.toDate().toString(QStringLiteral("yyyyMMdd"));
            else if (type == QVariant::DateTime)
                text = v.toDateTime().toString(QStringLiteral("yyyyMMdd hhmmsszzz"));
            else if (type == QVariant::Double)
                text = precision > 0 ? QString::number(v.toDouble(), 'f', precision)
                                     : QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
            else if (type == QVariant::ByteArray)
                text = QString::fromLatin1(v.toByteArray().toHex());
            else
                text = v.toString();
            // Strings and bytes travel as element text, all other types in the attribute v. An
            // empty string needs its own branch: writeTextElement() would give a start and an end
            // tag, where the reply has a single empty element.
            if (type != QVariant::String && type != QVariant::ByteArray) {
                w.writeEmptyElement(QStringLiteral("value"));
                w.writeAttribute(QStringLiteral("v"), text);
            } else if (text.isEmpty()) {
                w.writeEmptyElement(QStringLiteral("value"));
            } else {
                w.writeTextElement(QStringLiteral("value"), text);
            }
        }
        w.writeEndElement();
    }
    // The writer produced only the fields and the records; the declaration and the root are put
    // round them as plain bytes. Both line breaks count, since the comparison is made on the whole
    // text.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sqlResponse version=\"1022\" fieldcount=\""
           + QByteArray::number(fields.count()) + "\" recordcount=\"" + QByteArray::number(rows.size()) + "\">" + body
           + "</sqlResponse>\n";
}
// The rows of a select reply, or its error.
QList<QVector<QVariant>> readReplyRows(const QByteArray &body, QString &error)
{
    // The query frees the result when this function returns, so the values are copied out into
    // rows first. Deleting set here as well would free it twice.
    auto *set = new THttpIBase::Result(nullptr);
    QSqlQuery q(set); // owns the result
    TTaskResult r;
    QList<QVector<QVariant>> rows;
    // Clearing first lets a caller use the same string for several replies. An empty list alone
    // does not mean failure, since a reply may hold no records; the text in error decides.
    error.clear();
    if (!Driver::readSelectReply(r, set, body, QStringLiteral("sql"))) {
        error = r.message();
        return rows;
    }
    // The flags are set only after a successful read, and next() needs them. The column count
    // comes from the fields of the reply, so each row has one value per field.
    set->setSelect(true);
    set->setActive(true);
    const int columns = q.record().count();
    while (q.next()) {
        QVector<QVariant> row;
        for (int c = 0; c < columns; ++c)
            row << q.value(c);
        rows << row;
    }
    return rows;
}
}

// QTest runs the private slots in the order they are declared. A slot ending in _data fills a
// table, and the slot of the same name then runs once for each row, fetching the columns by name.
// The functions of Driver used here are static, so no connection is opened; where rows are to be
// read, a result without a driver is handed to them.
class tst_CloudProtocol : public QObject
{
    Q_OBJECT

private slots:
    // An empty error column means that encoding must succeed and give the expected element.
    // Otherwise the expected column is unused and the text must match the driver's message
    // exactly.
    void encodeStatement_data()
    {
        QTest::addColumn<QVector<BoundValue>>("binds");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("error");
        const auto in = int(QSql::In);
        QTest::newRow("null") << QVector<BoundValue>{{":A", QVariant(QVariant::Int), in}}
                              << R"(<bind name=":A" null="true"/>)" << "";
        // A variant made from the type alone is null, while QString("") below is an empty text.
        // The first loses its type and gets null="true"; the second keeps type="string" and has no
        // content. Mixing them up would turn empty texts into nulls in the database.
        QTest::newRow("null text") << QVector<BoundValue>{{":A", QVariant(QVariant::String), in}}
                                   << R"(<bind name=":A" null="true"/>)" << "";
        QTest::newRow("empty text") << QVector<BoundValue>{{":A", QString(""), in}}
                                    << R"(<bind name=":A" type="string"/>)" << "";
        QTest::newRow("text") << QVector<BoundValue>{{":NAME", QStringLiteral("O'Neil & <co>"), in}}
                              << R"(<bind name=":NAME" type="string">O'Neil &amp; &lt;co></bind>)" << "";
        // A bound double is written with six decimals, so 2.5 becomes "2.500000".
        QTest::newRow("double") << QVector<BoundValue>{{":0", 2.5, in}}
                                << R"(<bind name=":0" type="double" v="2.500000"/>)" << "";
        QTest::newRow("datetime")
            << QVector<BoundValue>{{":T", QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 6)), in}}
            << R"(<bind name=":T" type="datetime" v="20240102 030405006"/>)" << "";
        QTest::newRow("bytes") << QVector<BoundValue>{{":B", QByteArray("\x01\xab", 2), in}}
                               << R"(<bind name=":B" type="bytes">01ab</bind>)" << "";
        // Type 1 is QVariant::Bool, which the protocol has no name for, so a bool is refused
        // rather than sent as a number. A caller has to convert it first.
        QTest::newRow("bool") << QVector<BoundValue>{{":X", true, in}} << ""
                              << "bind :X unrecognised variant type 1";
        // The value 1 could be encoded as an int; it is the direction that is refused, since only
        // input binds can be sent.
        QTest::newRow("output") << QVector<BoundValue>{{":X", 1, int(QSql::Out)}} << ""
                                << "bind :X is not type QSql::In";
    }
    void encodeStatement()
    {
        QFETCH(QVector<BoundValue>, binds);
        QFETCH(QString, expected);
        QFETCH(QString, error);
        QDomDocument doc;
        QDomElement statement = doc.createElement(QStringLiteral("sql"));
        doc.appendChild(statement);
        TTaskResult r;
        const bool ok = Driver::encodeStatement(r, QStringLiteral("select :A from X"), binds, statement);
        QCOMPARE(r.message(), error);
        QCOMPARE(ok, error.isEmpty());
        // The query text is added even when a bind is refused, so this check stands before the
        // branch on failure.
        QCOMPARE(statement.firstChildElement(QStringLiteral("query")).text(), QStringLiteral("select :A from X"));
        if (!ok) {
            QCOMPARE(r.errorType(), TTaskResult::etClientLogic);
            // bindcount is written only when all binds were encoded. A statement without it is
            // therefore half built and must not be sent.
            QVERIFY(!statement.hasAttribute(QStringLiteral("bindcount")));
            return;
        }
        QCOMPARE(statement.attribute(QStringLiteral("bindcount")), QStringLiteral("1"));
        QString text;
        QTextStream ts(&text);
        // An indent of -1 makes save() add no white space at all, so the text inside the bind
        // element stays exactly as it was encoded.
        statement.firstChildElement(QStringLiteral("bind")).save(ts, -1);
        QDomDocument expectedDoc;
        const QDomElement want = parse(expectedDoc, expected);
        QDomDocument gotDoc;
        const QDomElement got = parse(gotDoc, text);
        // Both sides are parsed and compared attribute by attribute, because the order of
        // attributes in saved text is not fixed and ">" may or may not be escaped. Comparing the
        // counts as well catches an attribute that the four names below would miss.
        QCOMPARE(got.attributes().count(), want.attributes().count());
        for (const QString &a : {"name", "type", "null", "v"})
            QCOMPARE(got.attribute(a), want.attribute(a));
        QCOMPARE(got.text(), want.text());
    }

    // The values sit at the edges of their types: 1 shifted by 50 does not fit 32 bits, -0.125 is
    // exact both in binary and in a few decimals, and 29 February with 7 milliseconds needs a leap
    // year and leading zeros.
    void valuesRoundTrip_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("int") << QVariant(-42);
        QTest::newRow("longlong") << QVariant(qlonglong(1) << 50);
        QTest::newRow("double") << QVariant(-0.125);
        QTest::newRow("string") << QVariant(QStringLiteral("Grüße \"zusammen\"\n"));
        // The length is given because the first byte is zero; without it the array would end there
        // and be empty.
        QTest::newRow("bytes") << QVariant(QByteArray("\x00\xff\x10", 3));
        QTest::newRow("date") << QVariant(QDate(1999, 12, 31));
        QTest::newRow("datetime") << QVariant(QDateTime(QDate(2020, 2, 29), QTime(23, 59, 58, 7)));
    }
    void valuesRoundTrip()
    {
        QFETCH(QVariant, value);
        const int type = int(value.type());
        // The two name functions must undo each other, or a type sent by one side would be read as
        // another type by the other.
        QCOMPARE(Driver::typeFromName(Driver::typeName(type)), type);
        QDomDocument doc;
        QDomElement e = doc.createElement(QStringLiteral("value"));
        doc.appendChild(e);
        QVERIFY(Driver::encodeValue(doc, e, type, value, 6));
        QDomDocument back;
        // The document is turned into text and parsed again, so decodeValue() sees what a receiver
        // would see, escapes and line breaks included, and not the nodes just built.
        back.setContent(doc.toByteArray(1));
        QVariant decoded;
        QVERIFY(Driver::decodeValue(back.documentElement(), type, decoded));
        QCOMPARE(decoded, value);
    }

    // Sets down what decodeValue() accepts. The attribute v wins over the text, but only if it is
    // not empty. Numbers and dates must match their format in full. The same document and variant
    // are used again for each check, so only the return value counts after a refusal.
    void decodeValueRules()
    {
        QDomDocument doc;
        QVariant v;
        QVERIFY(Driver::decodeValue(parse(doc, R"(<value v="from v">text</value>)"), QVariant::String, v));
        QCOMPARE(v.toString(), QStringLiteral("from v"));
        QVERIFY(Driver::decodeValue(parse(doc, R"(<value v="">text</value>)"), QVariant::String, v));
        QCOMPARE(v.toString(), QStringLiteral("text"));
        // Characters that are no hex digits are skipped: "0a-Z:ff" leaves 0a and ff, which makes
        // two bytes.
        QVERIFY(Driver::decodeValue(parse(doc, R"(<value>0a-Z:ff</value>)"), QVariant::ByteArray, v));
        QCOMPARE(v.toByteArray(), QByteArray("\x0a\xff", 2));
        // Three ways for a date to fail: 30 February is no day, nine digits are one too many, and
        // dashes do not belong in the format.
        QVERIFY(!Driver::decodeValue(parse(doc, R"(<value v="20240230"/>)"), QVariant::Date, v));
        QVERIFY(!Driver::decodeValue(parse(doc, R"(<value v="202402281"/>)"), QVariant::Date, v));
        QVERIFY(!Driver::decodeValue(parse(doc, R"(<value v="2024-02-28"/>)"), QVariant::Date, v));
        // The hour 24 is refused, and so is a time part of ten digits, since hours, minutes,
        // seconds and milliseconds take exactly nine.
        QVERIFY(!Driver::decodeValue(parse(doc, R"(<value v="20240309 246000000"/>)"), QVariant::DateTime, v));
        QVERIFY(!Driver::decodeValue(parse(doc, R"(<value v="20240309 1705043210"/>)"), QVariant::DateTime, v));
        QVERIFY(!Driver::decodeValue(parse(doc, R"(<value v="12x"/>)"), QVariant::Int, v));
        QVERIFY(!Driver::decodeValue(parse(doc, R"(<value v="1"/>)"), QVariant::Bool, v));
        // Type names are matched with their case, so "Int" is unknown and gives Invalid. A type
        // without a name gives an empty string, which is how a bool is recognised as not
        // supported.
        QCOMPARE(Driver::typeFromName(QStringLiteral("Int")), int(QVariant::Invalid));
        QCOMPARE(Driver::typeName(QVariant::Bool), QString());
    }

    // Type 0 stands for an accepted reply. Any other number is the error type the client must end
    // up with, along with the message.
    void replyChecks_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("ok") << R"(<sqlResponse version="1022"/>)" << "sql" << 0 << "";
        QTest::newRow("error") << R"(<error type="15">bad</error>)" << "sql" << 15 << "bad";
        QTest::newRow("Error") << R"(<Error type="12">no</Error>)" << "start" << 12 << "no";
        // The error tag is recognised in any of these spellings. Without a usable type it becomes
        // 7, which is etInvalidServerResponse.
        QTest::newRow("ERROR") << R"(<ERROR>x</ERROR>)" << "sql" << 7 << "x";
        QTest::newRow("type 99") << R"(<error type="99">m</error>)" << "sql" << 7 << "m";
        QTest::newRow("type abc") << R"(<error type="abc">m</error>)" << "sql" << 7 << "m";
        // A type of 0 sent by the server must not be taken over, because 0 means no error and the
        // failure would pass for success. Negative, unknown and non-numeric types become 7 as
        // well, while 12, 15, 24 and 33 are kept.
        QTest::newRow("type 0") << R"(<error type="0">m</error>)" << "sql" << 7 << "m";
        QTest::newRow("type -1") << R"(<error type="-1">m</error>)" << "sql" << 7 << "m";
        QTest::newRow("type 33") << R"(<error type="33">m</error>)" << "sql" << 33 << "m";
        QTest::newRow("type 24") << R"(<error type="24">gone</error>)" << "sql" << 24 << "gone";
        // Unlike the error tag, the response tag must match exactly, in case too. It is made of
        // the kind asked for and "Response", so "sql" expects sqlResponse.
        QTest::newRow("tag case") << R"(<Sqlresponse version="1022"/>)" << "sql" << 7
                                  << "'sql' unexpected response tag 'Sqlresponse'";
        QTest::newRow("other kind") << R"(<startResponse version="1022"/>)" << "sql" << 7
                                    << "'sql' unexpected response tag 'startResponse'";
        // The version must be equal to the client's; a higher one is refused just like a missing
        // one. With no version the message has two blanks in a row, since the empty text is put in
        // between.
        QTest::newRow("version 1101") << R"(<sqlResponse version="1101"/>)" << "sql" << 7
                                      << "Unexpected server version 1101 in document element sqlResponse. "
                                         "Client version 1022.";
        QTest::newRow("no version") << R"(<sqlResponse/>)" << "sql" << 7
                                    << "Unexpected server version  in document element sqlResponse. "
                                       "Client version 1022.";
    }
    void replyChecks()
    {
        QFETCH(QString, xml);
        QFETCH(QString, kind);
        QFETCH(int, type);
        QFETCH(QString, message);
        QDomDocument doc;
        TTaskResult r;
        QCOMPARE(Driver::checkReply(r, parse(doc, xml), kind), type == 0);
        QCOMPARE(int(r.errorType()), type);
        // The accepted reply stops here because it has no fields element, so readSelectReply()
        // would refuse it for that reason and not for its root.
        QCOMPARE(r.message(), message);
        // a select reply read as a stream refuses its root alike
        if (type == 0)
            return;
        THttpIBase::Result set(nullptr);
        TTaskResult streamed;
        QVERIFY(!Driver::readSelectReply(streamed, &set, xml.toUtf8(), kind));
        QCOMPARE(int(streamed.errorType()), type);
        QCOMPARE(streamed.message(), message);
    }

    void parseFailure()
    {
        TTaskResult r;
        QDomDocument doc;
        QVERIFY(!Driver::parseReply(r, "<?xml version=\"1.0\"?>\n<a><b></a>", doc));
        QCOMPARE(r.errorType(), TTaskResult::etInvalidServerResponse);
        QVERIFY2(r.message().startsWith(QStringLiteral("invalid xml, line 2 ")), qPrintable(r.message()));
    }

    // Ids are padded with zeros to six characters, and the minus sign counts as one of them, so -5
    // gives "-00005". Longer numbers are not cut: 1234567 keeps its seven digits.
    void transactionIds_data()
    {
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("id");
        QTest::newRow("1") << 1 << "000001";
        QTest::newRow("1234567") << 1234567 << "1234567";
        QTest::newRow("-5") << -5 << "-00005";
    }
    void transactionIds()
    {
        QFETCH(int, counter);
        QFETCH(QString, id);
        QCOMPARE(Driver::transactionId(counter), id);
    }

    // filter is the index of a column whose value must equal the 7 that the test passes, or -1 to
    // take every record. The root is called r in these rows because decodeSelect() does not look
    // at the tag; that is left to checkReply().
    void decodeSelect_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("rows");
        const QString fields = R"(<fields><field name="N" type="int" len="4"/><field name="S" type="string" len="80"/></fields>)";
        QTest::newRow("ok") << "<r fieldcount='2' recordcount='2'>" + fields
                                   + "<record><value v='1'/><value>a</value></record>"
                                     "<record><value null='true'/><value null='1'/></record></r>"
                            << -1 << "" << 2;
        QTest::newRow("field count")
            << R"(<r fieldcount="3" recordcount="0"><fields><field name="A" type="int"/><field name="B" type="int"/></fields></r>)"
            << -1 << "mismatching field count, expected 3, received 2" << 0;
        QTest::newRow("no fields") << "<r fieldcount='0'/>" << -1 << "select missing fields node" << 0;
        QTest::newRow("bad type") << R"(<r fieldcount="1"><fields><field name="F" type="bool"/></fields></r>)" << -1
                                  << "field 'F' unrecognised type 'bool'" << 0;
        QTest::newRow("missing value") << "<r fieldcount='2' recordcount='1'>" + fields
                                              + "<record><value v='1'/></record></r>"
                                       << -1 << "record 1 field S missing" << 0;
        // Records are counted from 1 in messages. A missing value is reported under the name of
        // its field, here S above, while an extra one has no field and is reported under its own
        // name attribute.
        QTest::newRow("extra value") << "<r fieldcount='2' recordcount='1'>" + fields
                                            + "<record><value v='1'/><value/><value name='Z'/></record></r>"
                                     << -1 << "record 1 field Z extra" << 0;
        QTest::newRow("invalid value") << "<r fieldcount='2' recordcount='1'>" + fields
                                              + "<record><value v='x1'/><value/></record></r>"
                                       << -1 << "record 1 field N invalid value 'x1' type 2" << 0;
        QTest::newRow("record count") << "<r fieldcount='2' recordcount='3'>" + fields
                                             + "<record><value v='1'/><value/></record></r>"
                                      << -1 << "mismatching record count, expected 3, received 1" << 0;
        // Two of the three records have 7 in column 0. The count of 9 in the reply does not matter
        // here: recordcount is compared only when no filter is set, since filtered rows could not
        // match it.
        QTest::newRow("filter") << "<r fieldcount='2' recordcount='9'>" + fields
                                       + "<record><value v='7'/><value/></record>"
                                         "<record><value v='8'/><value/></record>"
                                         "<record><value v='7'/><value/></record></r>"
                                << 0 << "" << 2;
        // A filter on a column the reply does not have matches no record; the result is empty but
        // still a success.
        QTest::newRow("filter beyond") << "<r fieldcount='2' recordcount='1'>" + fields
                                              + "<record><value v='7'/><value/></record></r>"
                                       << 5 << "" << 0;
    }
    void decodeSelect()
    {
        QFETCH(QString, xml);
        QFETCH(int, filter);
        QFETCH(QString, error);
        QFETCH(int, rows);
        QDomDocument doc;
        THttpIBase::Result set(nullptr);
        TTaskResult r;
        // The 7 is passed in each case and has no effect with filter -1: the row "ok" keeps both
        // its records although neither holds a 7.
        QCOMPARE(Driver::decodeSelect(r, &set, parse(doc, xml), filter, 7), error.isEmpty());
        QCOMPARE(r.message(), error);
        if (!error.isEmpty()) {
            QCOMPARE(r.errorType(), TTaskResult::etInvalidServerResponse);
            return;
        }
        QCOMPARE(set.rowCount(), rows);
    }

    // A select reply read as a stream gives, value for value, what the
    // document form of the same reply gave (decodeValue over the parsed
    // element), for every type the protocol carries and for nulls.
    void streamedValuesAsTheDocument_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("int") << "int" << "<value v='-42'/>" << QVariant(-42);
        // A number may also stand in the text of the element; it is read from there when v is
        // absent.
        QTest::newRow("int in text") << "int" << "<value>17</value>" << QVariant(17);
        QTest::newRow("longlong") << "longlong" << "<value v='-9000000000'/>" << QVariant(qlonglong(-9000000000LL));
        QTest::newRow("double") << "double" << "<value v='0.1'/>" << QVariant(0.1);
        QTest::newRow("double exponent") << "double" << "<value v='-1.5e-300'/>" << QVariant(-1.5e-300);
        QTest::newRow("string escaped") << "string" << "<value>a &lt; b &amp; &quot;c&quot; > 'd'</value>"
                                        << QVariant(QStringLiteral("a < b & \"c\" > 'd'"));
        // Blanks at both ends, the line break and the character reference all have to survive, so
        // the text must not be trimmed.
        QTest::newRow("string lines") << "string" << "<value>  Zo&#235;\nÅberg </value>"
                                      << QVariant(QStringLiteral("  Zoë\nÅberg "));
        QTest::newRow("string cdata") << "string" << "<value><![CDATA[x<y]]></value>" << QVariant(QStringLiteral("x<y"));
        QTest::newRow("string in v") << "string" << "<value v='from v'>text</value>" << QVariant(QStringLiteral("from v"));
        QTest::newRow("string empty") << "string" << "<value/>" << QVariant(QString(""));
        QTest::newRow("bytes") << "bytes" << "<value>00ff10Ab</value>" << QVariant(QByteArray("\x00\xff\x10\xab", 4));
        QTest::newRow("bytes empty") << "bytes" << "<value/>" << QVariant(QByteArray(""));
        QTest::newRow("date") << "date" << "<value v='20240229'/>" << QVariant(QDate(2024, 2, 29));
        QTest::newRow("datetime") << "datetime" << "<value v='20240309 170504321'/>"
                                  << QVariant(QDateTime(QDate(2024, 3, 9), QTime(17, 5, 4, 321)));
        // A null has to keep the type of its field, so the expected value is a null variant of
        // that type and not an invalid one.
        for (const char *type : {"int", "longlong", "double", "string", "bytes", "date", "datetime"})
            QTest::newRow(qPrintable(QStringLiteral("null %1").arg(QLatin1String(type))))
                << type << "<value null='true'/>"
                << QVariant(QVariant::Type(Driver::typeFromName(QLatin1String(type))));
    }
    void streamedValuesAsTheDocument()
    {
        QFETCH(QString, type);
        QFETCH(QString, value);
        QFETCH(QVariant, expected);
        // The same value is sent in two records, so anything the reader carries over from one
        // record to the next would show in the second. The line break between the records must be
        // passed over without becoming a value.
        const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                           "<sqlResponse version='1022' fieldcount='2' recordcount='2'><fields>"
                                           "<field name='ID' type='int' len='4'/>"
                                           "<field name='X' type='%1' len='80' prec='3'/></fields>"
                                           "<record><value v='1'/>%2</record>\n"
                                           "<record><value v='2'/>%2</record></sqlResponse>")
                                .arg(type, value);
        auto *set = new THttpIBase::Result(nullptr);
        QSqlQuery q(set); // owns the result
        TTaskResult r;
        QVERIFY2(Driver::readSelectReply(r, set, xml.toUtf8(), QStringLiteral("sql")), qPrintable(r.message()));
        QVERIFY(r.isOk());
        QCOMPARE(set->rowCount(), 2);
        set->setSelect(true);
        set->setActive(true);
        const QSqlRecord fields = q.record();
        QCOMPARE(fields.count(), 2);
        QCOMPARE(fields.fieldName(1), QStringLiteral("X"));
        QCOMPARE(int(fields.field(1).type()), Driver::typeFromName(type));
        QCOMPARE(fields.field(1).length(), 80);
        QCOMPARE(fields.field(1).precision(), 3);

        QDomDocument doc;
        QVERIFY(doc.setContent(value));
        // This variant starts as a typed null and is left so when the element is marked null,
        // because the caller of decodeValue() handles nulls. Otherwise the decoded value replaces
        // it.
        QVariant document(QVariant::Type(Driver::typeFromName(type)));
        if (!doc.documentElement().hasAttribute(QStringLiteral("null")))
            QVERIFY(Driver::decodeValue(doc.documentElement(), Driver::typeFromName(type), document));
        for (int id : {1, 2}) {
            QVERIFY(q.next());
            QCOMPARE(q.value(0), QVariant(id));
            QCOMPARE(q.value(1), document);
            QCOMPARE(q.value(1), expected);
            // Comparing variants is not enough: an empty string equals a null one, and values of
            // different types may be converted before they are compared. Nullness and type are
            // therefore checked on their own.
            QCOMPARE(q.value(1).isNull(), expected.isNull());
            QCOMPARE(int(q.value(1).type()), int(expected.type()));
        }
    }

    // A string of blanks only is kept: the document form dropped such a
    // text and read "".
    void blankStringKept()
    {
        auto *set = new THttpIBase::Result(nullptr);
        QSqlQuery q(set);
        TTaskResult r;
        QVERIFY(Driver::readSelectReply(r, set,
                                        "<?xml version='1.0'?><sqlResponse version='1022' fieldcount='1' recordcount='1'>"
                                        "<fields><field name='S' type='string'/></fields>"
                                        "<record><value>   </value></record></sqlResponse>",
                                        QStringLiteral("sql")));
        set->setSelect(true);
        set->setActive(true);
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("   "));
    }

    // The service's reply is byte for byte what the stream writer and the
    // date format writer wrote, and reads back value for value.
    void selectReplyAsTheStreamWriter_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QVariant>("value");
        // what the client reads back; none where its reader refuses the text
        QTest::addColumn<QVariant>("readBack");
        // Two markers for the last column: "same" means that the value comes back unchanged, and
        // an invalid variant means that the client must refuse the reply. No row may use the text
        // "same" as the value it really expects.
        const QVariant kSame(QStringLiteral("same")), kRefused;
        const auto at = [](int y, int m, int d, int h, int mi, int sec, int ms) {
            return QVariant(QDateTime(QDate(y, m, d), QTime(h, mi, sec, ms)));
        };
        QTest::newRow("date leap day") << int(QVariant::Date) << 0 << QVariant(QDate(2024, 2, 29)) << kSame;
        QTest::newRow("date year 1") << int(QVariant::Date) << 0 << QVariant(QDate(1, 1, 1)) << kSame;
        QTest::newRow("date year 99") << int(QVariant::Date) << 0 << QVariant(QDate(99, 7, 4)) << kSame;
        QTest::newRow("date year 999") << int(QVariant::Date) << 0 << QVariant(QDate(999, 10, 9)) << kSame;
        QTest::newRow("date year 9999") << int(QVariant::Date) << 0 << QVariant(QDate(9999, 12, 31)) << kSame;
        // The date format has four digits for the year, so a year above 9999 or before year 1 does
        // not fit it. The service still writes such a date as the old writer did, and only reading
        // it back fails.
        QTest::newRow("date year 10000") << int(QVariant::Date) << 0 << QVariant(QDate(10000, 1, 1)) << kRefused;
        QTest::newRow("date before year 1") << int(QVariant::Date) << 0 << QVariant(QDate(-5, 3, 1)) << kRefused;
        QTest::newRow("datetime midnight") << int(QVariant::DateTime) << 0 << at(2026, 1, 1, 0, 0, 0, 0) << kSame;
        QTest::newRow("datetime ms 7") << int(QVariant::DateTime) << 0 << at(2024, 3, 9, 17, 5, 4, 7) << kSame;
        QTest::newRow("datetime last ms") << int(QVariant::DateTime) << 0 << at(1999, 12, 31, 23, 59, 59, 999) << kSame;
        QTest::newRow("datetime year 1") << int(QVariant::DateTime) << 0 << at(1, 1, 1, 9, 8, 7, 60) << kSame;
        QTest::newRow("datetime year 10000") << int(QVariant::DateTime) << 0 << at(10000, 1, 1, 1, 2, 3, 4) << kRefused;
        QTest::newRow("int min") << int(QVariant::Int) << 0 << QVariant(INT_MIN) << kSame;
        QTest::newRow("longlong") << int(QVariant::LongLong) << 0 << QVariant(qlonglong(-9000000000LL)) << kSame;
        QTest::newRow("double shortest") << int(QVariant::Double) << 0 << QVariant(0.1) << kSame;
        // With precision 2 the value is sent as "12.50", which still reads back as 12.5.
        QTest::newRow("numeric 2 places") << int(QVariant::Double) << 2 << QVariant(12.5) << kSame;
        QTest::newRow("bytes") << int(QVariant::ByteArray) << 0 << QVariant(QByteArray("\x00\xff\x10", 3)) << kSame;
        QTest::newRow("bytes empty") << int(QVariant::ByteArray) << 0 << QVariant(QByteArray("")) << kSame;
        QTest::newRow("string empty") << int(QVariant::String) << 0 << QVariant(QString("")) << kSame;
        QTest::newRow("string blanks") << int(QVariant::String) << 0 << QVariant(QStringLiteral("   ")) << kSame;
        // The text ends in "]]>", which may not stand unescaped in XML text, next to the usual
        // characters that need escaping.
        QTest::newRow("string markup") << int(QVariant::String) << 0
                                       << QVariant(QStringLiteral("a < b & \"c\" > 'd' ]]>")) << kSame;
        // An XML reader turns a carriage return followed by a line feed into a single line feed,
        // so "\r\n" comes back as "\n". Tabs and plain line feeds are kept.
        QTest::newRow("string lines") << int(QVariant::String) << 0 << QVariant(QStringLiteral("a\tb\nc\r\nd"))
                                      << QVariant(QStringLiteral("a\tb\nc\nd"));
        QTest::newRow("string accents") << int(QVariant::String) << 0
                                        << QVariant(QStringLiteral("Zo\u00eb \u00c5berg \u20ac \u6c34")) << kSame;
        QTest::newRow("string beyond 16 bits") << int(QVariant::String) << 0
                                               << QVariant(QString::fromUcs4(U"\U0001D11E clef")) << kSame;
        // XML 1.0 has no way to carry 0x01, 0x1F, U+FFFE or U+FFFF, so they are dropped, while
        // 0x7F is allowed and stays. The literals are split because a hex escape takes every hex
        // digit after it: "\x01b" would be the one character 0x1B.
        QTest::newRow("string controls") << int(QVariant::String) << 0
                                         << QVariant(QStringLiteral("a\x01" "b\x1f\x7f\ufffe\uffff" "c"))
                                         << QVariant(QStringLiteral("ab\x7f" "c"));
    }
    void selectReplyAsTheStreamWriter()
    {
        QFETCH(int, type);
        QFETCH(int, precision);
        QFETCH(QVariant, value);
        QFETCH(QVariant, readBack);
        const QVariant kSame(QStringLiteral("same"));
        QSqlRecord fields;
        QSqlField id(QStringLiteral("ID"), QVariant::Int);
        id.setLength(4);
        fields.append(id);
        // a name the writer escapes
        QSqlField x(QStringLiteral("X \"<&>\""), QVariant::Type(type));
        x.setLength(80);
        x.setPrecision(precision);
        fields.append(x);
        // A null of the tested type stands between two equal values, so the reader must go from
        // value to null and back again without keeping either.
        const QList<QVector<QVariant>> rows{{QVariant(1), value},
                                            {QVariant(2), QVariant(QVariant::Type(type))},
                                            {QVariant(3), value}};
        QSqlQuery query(rowsOf(fields, rows));
        TTaskResult r;
        QByteArray reply;
        QVERIFY(Driver::selectReply(r, query, QStringLiteral("sqlResponse"), QStringLiteral("1022"), reply));
        // Comparing bytes makes any change in the service's writing show up, even one that a
        // reader would not notice, such as another escape for the same character.
        QCOMPARE(reply, streamWriterReply(fields, rows));

        auto *set = new THttpIBase::Result(nullptr);
        QSqlQuery back(set);
        // An invalid marker stands for a reply that was written but must not be read; there are no
        // rows to compare then.
        if (!readBack.isValid()) {
            QVERIFY(!Driver::readSelectReply(r, set, reply, QStringLiteral("sql")));
            return;
        }
        QVERIFY2(Driver::readSelectReply(r, set, reply, QStringLiteral("sql")), qPrintable(r.message()));
        set->setSelect(true);
        set->setActive(true);
        // The field name holds quotes, brackets and an ampersand; it must come back in its plain
        // form after being escaped in the attribute.
        QCOMPARE(back.record().fieldName(1), x.name());
        for (const QVector<QVariant> &row : rows) {
            QVERIFY(back.next());
            QCOMPARE(back.value(0), row.at(0));
            // Nullness is compared for each row, but the value only when there is one, since
            // readBack describes the tested value and not the null in the second row.
            QCOMPARE(back.isNull(1), row.at(1).isNull());
            if (!row.at(1).isNull())
                QCOMPARE(back.value(1), readBack == kSame ? value : readBack);
        }
        QVERIFY(!back.next());
    }

    // A lone half of a surrogate pair broke the stream writer's encoder and
    // the rest of the reply; it is written as "?" and the reply stays whole.
    void loneSurrogateWritten()
    {
        // The first row has the high half of a pair before another character, the second has the
        // low half at the end of the text. In both places one "?" must replace just the lone half,
        // and the letter beside it must survive.
        QSqlRecord fields;
        fields.append(QSqlField(QStringLiteral("S"), QVariant::String));
        const QList<QVector<QVariant>> rows{{QVariant(QString(QChar(0xd834)) + QStringLiteral("x"))},
                                            {QVariant(QStringLiteral("y") + QChar(0xdd1e))}};
        QSqlQuery query(rowsOf(fields, rows));
        TTaskResult r;
        QByteArray reply;
        QVERIFY(Driver::selectReply(r, query, QStringLiteral("sqlResponse"), QStringLiteral("1022"), reply));
        auto *set = new THttpIBase::Result(nullptr);
        QSqlQuery back(set);
        QVERIFY2(Driver::readSelectReply(r, set, reply, QStringLiteral("sql")), qPrintable(r.message()));
        set->setSelect(true);
        set->setActive(true);
        QVERIFY(back.next());
        QCOMPARE(back.value(0).toString(), QStringLiteral("?x"));
        QVERIFY(back.next());
        QCOMPARE(back.value(0).toString(), QStringLiteral("y?"));
    }

    // A request reads as the document parser read it, but an element whose
    // whole text is blanks keeps them (a bound string of blanks).
    void requestTexts_data()
    {
        // The second column describes the parsed tree in a short form: the tag, its name
        // attribute, then its children in square brackets with a bar between them. An empty
        // description means that the body must be refused.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("texts");
        QTest::newRow("blank bind") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sql a=\"1\">\n"
                                                  " <query>select 1</query>\n <bind name=\":S\">   </bind>\n"
                                                  " <bind name=\":E\"/>\n</sql>\n")
                                    << "sql[query[select 1]|bind:S[   ]|bind:E[]]";
        // The blanks in w stand beside an element, so they count as layout and vanish. Those in v
        // belong to its text and stay, at the start as well as the tab at the end.
        QTest::newRow("text and markup")
            << QByteArray("<t><v> a &lt; b &amp; &#233;\t</v><w>\t<x/>\n</w></t>") << "t[v[ a < b & \u00e9\t]|w[x[]]]";
        QTest::newRow("cdata") << QByteArray("<ltiresult><![CDATA[ <r/> ]]></ltiresult>") << "ltiresult[ <r/> ]";
        QTest::newRow("not xml") << QByteArray("<sql><bind></sql>") << "";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void requestTexts()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, texts);
        // Turns a node into the notation of the table by calling itself for each child. It is held
        // in a std::function because a lambda has no name of its own to call. A text node gives
        // its content, so blanks that were kept appear in the result.
        std::function<QString(const QDomNode &)> shape = [&](const QDomNode &n) -> QString {
            if (!n.isElement())
                return n.nodeValue();
            const QDomElement e = n.toElement();
            QStringList children;
            for (QDomNode c = e.firstChild(); !c.isNull(); c = c.nextSibling())
                children << shape(c);
            return e.tagName() + e.attribute(QStringLiteral("name")) + QLatin1Char('[')
                   + children.join(QLatin1Char('|')) + QLatin1Char(']');
        };
        QDomDocument request;
        QCOMPARE(Driver::parseRequest(body, request), !texts.isEmpty());
        // A refused request must also leave no root element behind, so a caller cannot work on
        // half a document.
        QCOMPARE(request.documentElement().isNull(), texts.isEmpty());
        if (!texts.isEmpty())
            QCOMPARE(shape(request.documentElement()), texts);
    }

    // Broken replies give a clear error and no rows.
    void malformedSelectReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        const QByteArray head = "<?xml version=\"1.0\"?>\n<sqlResponse version=\"1022\" fieldcount=\"2\" recordcount=\"2\">"
                                "<fields><field name=\"N\" type=\"int\"/><field name=\"D\" type=\"date\"/></fields>";
        const QByteArray rows = "<record><value v=\"1\"/><value v=\"20240101\"/></record>"
                                "<record><value v=\"2\"/><value null=\"true\"/></record>";
        QTest::newRow("whole") << head + rows + "</sqlResponse>" << "";
        // The first record is 52 bytes long, so 60 bytes end just after the second record has been
        // opened. The 20 bytes of the next case end inside the tag of the first value, before it
        // is closed.
        QTest::newRow("cut in a record") << head + rows.left(60) << "invalid xml, line 2 ";
        QTest::newRow("cut in a value") << head + rows.left(20) << "invalid xml, line 2 ";
        QTest::newRow("cut after the rows") << head + rows << "invalid xml, line 2 ";
        // The declaration and the root take 81 bytes and the fields tag 8 more, so 110 falls
        // inside the first field element.
        QTest::newRow("cut in the fields") << head.left(110) << "invalid xml, line 2 ";
        QTest::newRow("only the declaration") << QByteArray("<?xml version=\"1.0\"?>\n") << "invalid xml, line 2 ";
        QTest::newRow("mismatched end") << head + rows + "</sqlResponses>" << "invalid xml, line 2 ";
        QTest::newRow("content after the root") << head + rows + "</sqlResponse><more/>" << "invalid xml, line 2 ";
        QTest::newRow("unknown entity") << head + "<record><value v=\"1\"/><value>&nope;</value></record>" + rows
                                        << "invalid xml, line 2 ";
        // replace() changes an array in place, so it works on a copy of head; the other rows of
        // the table need the original.
        QTest::newRow("wrong root") << QByteArray(head).replace("<sqlResponse ", "<topiclevelsResponse ") + rows
                                           + "</topiclevelsResponse>"
                                    << "'sql' unexpected response tag 'topiclevelsResponse'";
        // This changes both the start and the end tag, so the XML stays well formed and only the
        // fields node is absent.
        QTest::newRow("fields misnamed") << QByteArray(head).replace("fields>", "field>") + rows + "</sqlResponse>"
                                         << "select missing fields node";
        QTest::newRow("record before the fields")
            << QByteArray("<?xml version=\"1.0\"?>\n<sqlResponse version=\"1022\" fieldcount=\"1\" recordcount=\"1\">"
                          "<record><value v=\"1\"/></record><fields><field name=\"N\" type=\"int\"/></fields></sqlResponse>")
            << "select missing fields node";
        // The element with the unknown name is passed over. The null value after it then fills N,
        // and nothing is left for D, so D is the field reported.
        QTest::newRow("value misnamed") << head + QByteArray(rows).replace("<value v=\"2\"/>", "<valeu v=\"2\"/>")
                                               + "</sqlResponse>"
                                        << "record 2 field D missing";
        QTest::newRow("bad date") << head + QByteArray(rows).replace("20240101", "20241301") + "</sqlResponse>"
                                  << "record 1 field D invalid value '20241301' type 14";
        // 2147483648 is one more than the largest int, so it must be refused and not wrapped
        // round. Type 2 in the message is QVariant::Int.
        QTest::newRow("int overflow") << head + QByteArray(rows).replace("v=\"2\"", "v=\"2147483648\"") + "</sqlResponse>"
                                      << "record 2 field N invalid value '2147483648' type 2";
        // The end of this reply is missing as well, but the bad value comes first in the text and
        // is reported first.
        QTest::newRow("bad value before a cut") << head + QByteArray(rows).replace("v=\"2\"", "v=\"two\"")
                                                << "record 2 field N invalid value 'two' type 2";
        // The same eight digits are a valid date for D and not enough for T, which needs a time
        // part. Having just read them as a date must not make the reader accept them for T. Type
        // 16 is QVariant::DateTime.
        QTest::newRow("a day's text as a time")
            << QByteArray("<?xml version=\"1.0\"?>\n<sqlResponse version=\"1022\" fieldcount=\"2\" recordcount=\"1\">"
                          "<fields><field name=\"D\" type=\"date\"/><field name=\"T\" type=\"datetime\"/></fields>"
                          "<record><value v=\"20240101\"/><value v=\"20240101\"/></record></sqlResponse>")
            << "record 1 field T invalid value '20240101' type 16";
        // The count can be compared only after the last record, so both rows are read before this
        // reply is refused.
        QTest::newRow("rows short of the count") << QByteArray(head).replace("recordcount=\"2\"", "recordcount=\"3\"")
                                                        + rows + "</sqlResponse>"
                                                 << "mismatching record count, expected 3, received 2";
    }
    void malformedSelectReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        THttpIBase::Result set(nullptr);
        TTaskResult r;
        QCOMPARE(Driver::readSelectReply(r, &set, body, QStringLiteral("sql")), message.isEmpty());
        if (message.isEmpty()) {
            QCOMPARE(set.rowCount(), 2);
            return;
        }
        QCOMPARE(r.errorType(), TTaskResult::etInvalidServerResponse);
        // Only the start is compared, because the reader's own words follow after an XML error.
        // The check below makes sure that such words are there.
        QVERIFY2(r.message().startsWith(message), qPrintable(r.message()));
        if (message.startsWith(QLatin1String("invalid xml")))
            QVERIFY2(r.message().size() > message.size(), "the reader's own reason follows");
    }

    // A cancel that arrives while a reply is read stops it: events come
    // through as the reply's text is read, however few rows carry it.
    void cancelWhileReading_data()
    {
        // What matters is how much text is read, not how many rows: 6 rows of 800 characters make
        // about 4800 bytes, 300 rows of one character about 9900 with their tags. Three short rows
        // are some 100 bytes and finish before events are let through.
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("few long rows") << 6 << 800 << true;
        QTest::newRow("many short rows") << 300 << 1 << true;
        QTest::newRow("short reply, read whole") << 3 << 1 << false;
    }
    void cancelWhileReading()
    {
        QFETCH(int, records);
        QFETCH(int, width);
        QFETCH(bool, cancelled);
        QByteArray body = "<?xml version=\"1.0\"?>\n<sqlResponse version=\"1022\" fieldcount=\"1\" recordcount=\""
                          + QByteArray::number(records) + "\"><fields><field name=\"S\" type=\"string\"/></fields>";
        for (int i = 0; i < records; ++i)
            body += "<record><value>" + QByteArray(width, 'x') + "</value></record>";
        body += "</sqlResponse>";
        THttpIBase::Result set(nullptr);
        TTaskResult r;
        QObject during;
        // A timer of 0 fires as soon as events are processed, so the cancel arrives only if
        // readSelectReply() lets them through. It is tied to during, which is declared after r and
        // so destroyed before it: if the reply is finished first, the timer goes with it and never
        // touches an r that is gone.
        QTimer::singleShot(0, &during, [&r] { r.set(QStringLiteral("User cancelled"), TTaskResult::etUserCancelled); });
        QCOMPARE(Driver::readSelectReply(r, &set, body, QStringLiteral("sql")), !cancelled);
        if (cancelled) {
            QCOMPARE(r.errorType(), TTaskResult::etUserCancelled);
            // A cancelled read may leave some rows in the result, but not the whole number. The
            // caller must go by the return value and not by the rows.
            QVERIFY(set.rowCount() < records);
        } else {
            QVERIFY(r.isOk());
            QCOMPARE(set.rowCount(), records);
        }
    }

    // Rows in the service's own form are read from the bytes; the same reply
    // spaced out goes through the XML reader. Both give the same rows, or the
    // same error.
    void serviceFormAsTheReader_data()
    {
        // The table does not say which replies are good; the test only demands that both ways
        // agree. The cases cover what a quick reading of bytes could get wrong: entities, a tab
        // inside an attribute, broken UTF-8, a value too few or too many and a wrong count.
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<int>("count");
        QTest::newRow("values of each type")
            << QByteArray("<record><value v=\"7\"/><value>abc</value><value v=\"2.5\"/><value v=\"20260105\"/>"
                          "<value v=\"20260105 101112013\"/></record>"
                          "<record><value null=\"true\"/><value/><value null=\"true\"/><value v=\"20260105\"/>"
                          "<value null=\"true\"/></record>")
            << 2;
        QTest::newRow("accented text")
            << QByteArray("<record><value v=\"1\"/><value>Zo\xc3\xab \xc3\xa9l\xc3\xa8ve\n2</value><value v=\"1\"/>"
                          "<value v=\"20260105\"/><value v=\"20260105 101112013\"/></record>")
            << 1;
        QTest::newRow("entity") << QByteArray("<record><value v=\"1\"/><value>a &amp; b</value><value v=\"1\"/>"
                                              "<value v=\"20260105\"/><value null=\"true\"/></record>")
                                << 1;
        QTest::newRow("tab in an attribute")
            << QByteArray("<record><value v=\"1\"/><value>a</value><value v=\"1\t\"/><value v=\"20260105\"/>"
                          "<value null=\"true\"/></record>")
            << 1;
        // The byte 0xC3 opens a character of two bytes, but a tag follows instead of the second
        // one.
        QTest::newRow("bad utf-8") << QByteArray("<record><value v=\"1\"/><value>a\xc3</value><value v=\"1\"/>"
                                                 "<value v=\"20260105\"/><value null=\"true\"/></record>")
                                   << 1;
        QTest::newRow("not an integer") << QByteArray("<record><value v=\"x\"/><value>a</value><value v=\"1\"/>"
                                                      "<value v=\"20260105\"/><value null=\"true\"/></record>")
                                        << 1;
        QTest::newRow("value missing")
            << QByteArray("<record><value v=\"1\"/><value>a</value><value v=\"1\"/><value v=\"20260105\"/></record>")
            << 1;
        QTest::newRow("value extra") << QByteArray("<record><value v=\"1\"/><value>a</value><value v=\"1\"/>"
                                                   "<value v=\"20260105\"/><value null=\"true\"/><value/></record>")
                                     << 1;
        QTest::newRow("record count low") << QByteArray("<record><value v=\"1\"/><value>a</value><value v=\"1\"/>"
                                                        "<value v=\"20260105\"/><value null=\"true\"/></record>")
                                          << 2;
    }
    void serviceFormAsTheReader()
    {
        QFETCH(QByteArray, records);
        QFETCH(int, count);
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sqlResponse version=\"1022\" "
                                "fieldcount=\"5\" recordcount=\"" + QByteArray::number(count) + "\"><fields>"
                                "<field name=\"N\" type=\"int\" len=\"4\"/><field name=\"S\" type=\"string\" len=\"40\"/>"
                                "<field name=\"D\" type=\"double\" len=\"8\"/><field name=\"DAY\" type=\"date\" len=\"4\"/>"
                                "<field name=\"AT\" type=\"datetime\" len=\"8\"/></fields>";
        auto read = readReplyRows;
        QString direct, reader;
        // The line breaks round the records are the only difference between the two replies, so
        // any difference in rows or message comes from the way they were read.
        const auto directRows = read(head + records + "</sqlResponse>\n", direct);
        const auto readerRows = read(head + "\n" + records + "\n</sqlResponse>\n", reader);
        QCOMPARE(direct, reader);
        QCOMPARE(directRows, readerRows);
        // Each accepted case has at least one record, so no rows must mean an error and an error
        // must mean no rows.
        QCOMPARE(directRows.isEmpty(), !direct.isEmpty());
        // the wrong end tag, or anything after the root, is refused as the reader does
        QVERIFY(!read(head + records + "</other>", direct).size() && !direct.isEmpty());
        QVERIFY(!read(head + records + "</sqlResponse>x", direct).size() && !direct.isEmpty());
    }

    // A head unlike the service's (another encoding, a document type whose
    // defaults change values) is read by the XML reader alone.
    void foreignHeadAsTheReader_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QString>("text");
        // The body holds the same two bytes, 0xC3 and 0xA9, in each case. In Latin-1 they are two
        // characters, in UTF-8 one, so the result shows whether the declared encoding was
        // followed.
        QTest::newRow("latin-1") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")
                                 << QString::fromUtf8("\xc3\x83\xc2\xa9");
        QTest::newRow("utf-8 quoted") << QByteArray("<?xml version='1.0' encoding='utf-8'?>")
                                      << QString::fromUtf8("\xc3\xa9");
        // The document type gives each value element null="true" unless it says otherwise. The
        // value therefore reads as null although it has text, which a null QString stands for
        // here.
        QTest::newRow("attribute default")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE sqlResponse [<!ATTLIST value null CDATA \"true\">]>")
            << QString();
    }
    void foreignHeadAsTheReader()
    {
        QFETCH(QByteArray, head);
        QFETCH(QString, text);
        const QByteArray body = head + "\n<sqlResponse version=\"1022\" fieldcount=\"1\" recordcount=\"1\"><fields>"
                                       "<field name=\"S\" type=\"string\" len=\"40\"/></fields>"
                                       "<record><value>\xc3\xa9</value></record></sqlResponse>\n";
        QString error;
        const auto rows = readReplyRows(body, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(rows.size(), 1);
        // Nullness is compared apart from the text, since a null string and an empty one would be
        // equal.
        QCOMPARE(rows.at(0).at(0).isNull(), text.isNull());
        if (!text.isNull())
            QCOMPARE(rows.at(0).at(0).toString(), text);
    }

    // Moves through a result that has no driver in the way QSqlQuery does: forward, to the last
    // row, back, and off the end. Rows are held in memory, so going back has to work as well.
    void driverlessResult()
    {
        QDomDocument doc;
        auto *set = new THttpIBase::Result(nullptr);
        QSqlQuery q(set); // owns the result
        TTaskResult r;
        QVERIFY(Driver::decodeSelect(
            r, set,
            parse(doc, R"(<r fieldcount="2" recordcount="2"><fields><field name="N" type="int"/><field name="D" type="date"/></fields>
                 <record><value v="1"/><value v="20240101"/></record><record><value v="2"/><value null="true"/></record></r>)"),
            -1, QVariant()));
        set->setSelect(true);
        set->setActive(true);
        QCOMPARE(q.record().fieldName(1), QStringLiteral("D"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(q.value(1).toDate(), QDate(2024, 1, 1));
        QVERIFY(q.last());
        QVERIFY(q.previous());
        QCOMPARE(q.value(0).toInt(), 1);
        QVERIFY(q.last());
        QVERIFY(q.isNull(1));
        QVERIFY(!q.next());
        // After the last row the position is AfterLastRow. The record still has its fields there,
        // but no values.
        QCOMPARE(q.at(), int(QSql::AfterLastRow));
        QVERIFY(q.record().value(0).isNull());
    }

    // Only the first word decides, whatever its case and the white space before it. A statement
    // that starts with WITH or with a comment does not count as a select, even though it would
    // return rows.
    void selectDetection_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("select");
        QTest::newRow("lower") << "select 1 from X" << true;
        QTest::newRow("blanks capitals") << "  \n SELECT * FROM X" << true;
        QTest::newRow("with") << "WITH A AS (SELECT 1 FROM X) SELECT * FROM A" << false;
        QTest::newRow("comment") << "/* q */ select 1 from X" << false;
        QTest::newRow("insert") << "insert into X values (1)" << false;
    }
    void selectDetection()
    {
        QFETCH(QString, sql);
        QFETCH(bool, select);
        QCOMPARE(Driver::isSelectSql(sql), select);
    }

    // The ssl flag alone decides the scheme: one already in the address is replaced in either
    // direction, and a bare host or one after two slashes gets it added. The path is kept,
    // including the slash at its end.
    void normaliseUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("ssl");
        QTest::addColumn<QString>("result");
        QTest::newRow("bare") << "host/httpibase/" << true << "https://host/httpibase/";
        QTest::newRow("slashes") << "//host/httpibase/" << false << "http://host/httpibase/";
        QTest::newRow("http to https") << "http://host/httpibase/" << true << "https://host/httpibase/";
        QTest::newRow("https to http") << "https://host/httpibase/" << false << "http://host/httpibase/";
    }
    void normaliseUrl()
    {
        QFETCH(QString, url);
        QFETCH(bool, ssl);
        QFETCH(QString, result);
        QCOMPARE(Driver::normaliseUrl(url, ssl), result);
    }

    // Without any settings, plain HTTP is allowed only for these names of the local machine.
    // Another host has to be listed, and the comparison ignores case: "School.Example.org" in the
    // list allows the same name in small letters.
    void plainHttpHosts()
    {
        TCloudSettings settings;
        QCOMPARE(settings.scrambleKey.size(), 15);
        QVERIFY(settings.allowsPlainHttp(QStringLiteral("127.0.0.1")));
        QVERIFY(settings.allowsPlainHttp(QStringLiteral("localhost")));
        QVERIFY(settings.allowsPlainHttp(QStringLiteral("::1")));
        QVERIFY(!settings.allowsPlainHttp(QStringLiteral("school.example.org")));
        settings.plainHttpHosts << QStringLiteral("School.Example.org");
        QVERIFY(settings.allowsPlainHttp(QStringLiteral("school.example.org")));
    }

    // A right is switched off by values such as "No", "0" or "F". Anything not recognised leaves
    // it on, so an empty text and even "off" count as on.
    void programRights_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("on");
        QTest::newRow("No") << "No" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("F") << "F" << false;
        QTest::newRow("yes") << "yes" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("off") << "off" << true;
        QTest::newRow("empty") << "" << true;
    }
    void programRights()
    {
        QFETCH(QString, value);
        QFETCH(bool, on);
        QDomDocument doc;
        const TCloudProgramRights r = TCloudProgramRights::fromElement(
            parse(doc, QStringLiteral("<program programid='2' show_reports='%1'/>").arg(value)));
        QCOMPARE(r.programNum, 2);
        QCOMPARE(r.show_reports, on);
        // show_help is not in the element, and a right that is not mentioned is on.
        QVERIFY(r.show_help);
    }

    void programRightsDefaults()
    {
        QDomDocument doc;
        const TCloudProgramRights bare = TCloudProgramRights::fromElement(parse(doc, "<program/>"));
        QCOMPARE(bare.programNum, -1);
        QVERIFY(bare.checkres_practise && bare.question_create_tapping && bare.show_library
                && bare.library_create_extract_notation);

        // The MIDI import is the only kind not switched off here, and one kind is enough for
        // canImportLibrary(). For questions every kind is off, so canCreateQuestions() is false.
        // Turning the MIDI import off next must change the first answer.
        TCloudProgramRights midi = TCloudProgramRights::fromElement(parse(
            doc, "<program library_import_all='0' library_import_audio='0' library_import_image='0' "
                 "library_import_notation='0' question_create_all='n' question_create_multi='n' "
                 "question_create_notation='n' question_create_tapping='n'/>"));
        QVERIFY(midi.canImportLibrary());
        QVERIFY(!midi.canCreateQuestions());
        midi.library_import_midi = false;
        QVERIFY(!midi.canImportLibrary());

        // the first record of the program counts; without one everything is on
        TCloudLoginData login;
        TCloudProgramRights first;
        first.programNum = 1;
        first.show_tests = false;
        TCloudProgramRights second = first;
        second.show_tests = true;
        // Both records have program number 1 but differ in show_tests. rightsFor() has to return
        // the first, where it is off. Program 3 has no record, so it gets the defaults with number
        // -1, just like an empty element.
        login.programs = {first, second};
        QVERIFY(!login.rightsFor(1).show_tests);
        const TCloudProgramRights none = login.rightsFor(3);
        QCOMPARE(none.programNum, -1);
        QVERIFY(none.custom_levels && none.canImportLibrary() && none.canCreateQuestions()
                && none.library_create_notation);
        QVERIFY(none.show_reports && none.show_help);
    }

    void nestedCursors()
    {
        // No earlier test may have left a cursor behind, or the checks for none would fail.
        // overrideCursor() returns a null pointer when none is set.
        QVERIFY(!QGuiApplication::overrideCursor());
        {
            TWaitCursor outer;
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            {
                // Each TWaitCursor adds its shape on construction and takes it back on
                // destruction, so the braces set the order. When the inner one ends, the outer
                // shape must return, not the normal cursor.
                TWaitCursor inner(Qt::ArrowCursor);
                QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
            }
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void passwordHashes()
    {
        // The same password gives two different texts because each has its own salt. Stored hashes
        // must therefore be checked with verify() and never by comparing two results of hash().
        const QString a = TPasswordHash::hash(QStringLiteral("Geheim 1"), 1000);
        const QString b = TPasswordHash::hash(QStringLiteral("Geheim 1"), 1000);
        QVERIFY(a != b); // salted
        QVERIFY(!a.contains(QStringLiteral("Geheim")));
        QVERIFY(a.startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
        QVERIFY(TPasswordHash::verify(QStringLiteral("Geheim 1"), a));
        QVERIFY(!TPasswordHash::verify(QStringLiteral("geheim 1"), a));
        // A stored text that is not a hash never matches, even if it equals the password. The next
        // check does the same for an empty stored text, so a user without a hash cannot log in
        // with an empty password. Zero rounds make a text no valid hash either.
        QVERIFY(!TPasswordHash::verify(QStringLiteral("Geheim 1"), QStringLiteral("Geheim 1")));
        QVERIFY(!TPasswordHash::verify(QString(), QString()));
        QVERIFY(!TPasswordHash::isHash(QStringLiteral("pbkdf2-sha256$0$AAAA$AAAA")));
    }

    // Hashes schools hold already (made with the toolkit's own PBKDF2) still match.
    void storedHashesMatch_data()
    {
        // A single round skips the repeated part of the calculation, and an empty password is
        // allowed as long as the stored hash was made from one. The accents show that the password
        // is taken as UTF-8.
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("iterations");
        QTest::newRow("one round") << QStringLiteral("Secret1!") << 1;
        QTest::newRow("default rounds") << QStringLiteral("Secret1!") << int(TPasswordHash::defaultIterations);
        QTest::newRow("empty") << QString() << 1000;
        QTest::newRow("accents") << QStringLiteral("Mot de passe \u00e9l\u00e8ve \u00fc") << 1000;
        // longer than a hash block: the key is its digest
        QTest::newRow("long") << QString(100, QLatin1Char('x')) << 1000;
    }
    void storedHashesMatch()
    {
        QFETCH(QString, password);
        QFETCH(int, iterations);
        const QByteArray salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        // The key is worked out by Qt, apart from TPasswordHash, so a mistake there cannot cancel
        // itself out. Its 32 bytes are one full SHA-256 digest.
        const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                                                  iterations, 32);
        // The stored text has four parts with dollar signs between them: the method, the rounds,
        // the salt and the key, the last two in Base64. The prefix holds the first three, which is
        // all that hashWithPrefix() needs besides the password to make the whole text again.
        const QString prefix = QStringLiteral("pbkdf2-sha256$%1$%2").arg(iterations).arg(QString::fromLatin1(salt.toBase64()));
        const QString stored = prefix + QLatin1Char('$') + QString::fromLatin1(key.toBase64());
        QVERIFY(TPasswordHash::verify(password, stored));
        // One character more must fail, or verify() would be accepting anything that merely begins
        // with the right password.
        QVERIFY(!TPasswordHash::verify(password + QLatin1Char('.'), stored));
        QCOMPARE(TPasswordHash::hashWithPrefix(password, prefix), stored);
    }
};

// The macro creates the application object that nestedCursors() needs for its cursors and
// cancelWhileReading() for its timer. The class with Q_OBJECT is declared in a source file, so its
// moc output has to be included after it.
QTEST_MAIN(tst_CloudProtocol)
#include "tst_cloudprotocol.moc"
