/*
 * Implements the notation reader and writer on Qt's XML streams, with helpers for attribute
 * values. Reading starts with openDocument, which stops on the top element; callers then take its
 * attributes and step through children with readNextStartElement, consuming each child before
 * asking for the next. The checking methods return an empty string on success and a translated
 * message otherwise. Writing forwards to a QXmlStreamWriter, and values equal to their default are
 * left out.
 */
#include "notation/notationio.h"

#include "notation/notationdefs.h"

#include <QColor>
#include <QCoreApplication>
#include <QXmlStreamWriter>

namespace {

// Supplies tr() to the reader's messages. The name given to the macro is the context under which
// translations are looked up, so changing it would detach them.
struct TNotationXmlReaderTexts
{
    Q_DECLARE_TR_FUNCTIONS(TNotationXmlReader)
};

} // namespace

TNotationXmlReader::TNotationXmlReader(QIODevice* device) : QXmlStreamReader(device) {}

int TNotationXmlReader::attributeCount() { return attributes().size(); }

// Works on the current start element, so attributes must be fetched before the reader moves on. An
// index out of range clears both strings.
void TNotationXmlReader::attribute(int index, QString& name, QString& value)
{
    const QXmlStreamAttributes attrs = attributes();
    if (index < 0 || index >= attrs.size()) {
        name.clear();
        value.clear();
        return;
    }
    name = attrs.at(index).name().toString();
    value = attrs.at(index).value().toString();
}

// Advances to the end tag itself, so it must be called before that tag has been consumed. Text and
// comments on the way are passed over; a child element is an error.
QString TNotationXmlReader::checkEndElement(const QString& name)
{
    while (!atEnd()) {
        const TokenType t = readNext();
        if (t == StartElement)
            return TNotationXmlReaderTexts::tr("Unexpected %1 sub element name %2")
                .arg(name, QXmlStreamReader::name().toString());
        if (t == EndElement) {
            // The qualification is needed because the parameter name hides the stream's method.
            if (QXmlStreamReader::name() == name)
                return QString();
            return TNotationXmlReaderTexts::tr("Unexpected %1 end element, name=%2")
                .arg(name, QXmlStreamReader::name().toString());
        }
        if (t == EndDocument || t == Invalid)
            break;
    }
    return TNotationXmlReaderTexts::tr("Missing %1 end element, token=%2").arg(name, tokenString());
}

// Joins the CDATA sections lying directly in the current element; plain text and the content of
// children are ignored. The element's end tag is consumed, so checkEndElement must not follow for
// the same element. Malformed input ends the loop with what was gathered.
QString TNotationXmlReader::readCData()
{
    QString text;
    int depth = 0;
    while (!atEnd()) {
        const TokenType t = readNext();
        if (t == Characters && isCDATA() && depth == 0)
            text += QXmlStreamReader::text();
        else if (t == StartElement)
            ++depth;
        else if (t == EndElement) {
            if (depth == 0)
                break;
            --depth;
        } else if (t == Invalid)
            break;
    }
    return text;
}

// Drops the text of child elements, where Qt's default behaviour would raise an error. The end tag
// is consumed here as well.
QString TNotationXmlReader::readElementText()
{
    return QXmlStreamReader::readElementText(QXmlStreamReader::SkipChildElements);
}

// False means that the current element has ended or that reading failed; name then keeps its old
// value.
bool TNotationXmlReader::readNextStartElement(QString& name)
{
    if (!QXmlStreamReader::readNextStartElement())
        return false;
    name = QXmlStreamReader::name().toString();
    return true;
}

// Needs a reader that has not yet passed the document start, as the first loop would otherwise run
// to the end. Comments and a DTD before the top element are skipped.
QString TNotationXmlReader::openDocument(const QString& topName)
{
    while (!atEnd() && tokenType() != StartDocument) {
        readNext();
        if (tokenType() == Invalid)
            break;
    }
    if (tokenType() != StartDocument)
        return TNotationXmlReaderTexts::tr("Start of document missing, token is %1").arg(tokenString());
    while (!atEnd() && tokenType() != StartElement) {
        readNext();
        if (tokenType() == Invalid)
            break;
    }
    if (tokenType() != StartElement)
        return TNotationXmlReaderTexts::tr("Start of top element missing, token is %1").arg(tokenString());
    if (QXmlStreamReader::name() != topName)
        return TNotationXmlReaderTexts::tr("Top element is not %1, but %2")
            .arg(topName, QXmlStreamReader::name().toString());
    return QString();
}

// Without the qualification this override would call itself.
void TNotationXmlReader::skipCurrentElement() { QXmlStreamReader::skipCurrentElement(); }

TNotationXmlWriter::TNotationXmlWriter(QIODevice* device) : m_xml(new QXmlStreamWriter(device)) {}

// Defaulted here, where the QXmlStreamWriter header is included, because unique_ptr needs the
// complete type to delete it.
TNotationXmlWriter::~TNotationXmlWriter() = default;

// Call this before writing elements. The dtd text goes out verbatim, so it must be a whole DOCTYPE
// declaration.
void TNotationXmlWriter::startDocument(const QString& dtd, bool autoFormatting)
{
    m_xml->setAutoFormatting(autoFormatting);
    m_xml->writeStartDocument();
    if (!dtd.isEmpty())
        m_xml->writeDTD(dtd);
}

void TNotationXmlWriter::startElement(const QString& name) { m_xml->writeStartElement(name); }
// Takes no matching endElement; attributes may still follow directly.
void TNotationXmlWriter::emptyElement(const QString& name) { m_xml->writeEmptyElement(name); }
void TNotationXmlWriter::writeAttribute(const QString& name, const QString& value) { m_xml->writeAttribute(name, value); }
void TNotationXmlWriter::endElement() { m_xml->writeEndElement(); }
// Also closes elements that are still open.
void TNotationXmlWriter::endDocument() { m_xml->writeEndDocument(); }
void TNotationXmlWriter::textElement(const QString& name, const QString& text) { m_xml->writeTextElement(name, text); }
// Qt splits text containing the CDATA end mark into several sections, which readCData joins again.
void TNotationXmlWriter::cdata(const QString& text) { m_xml->writeCDATA(text); }
void TNotationXmlWriter::characters(const QString& text) { m_xml->writeCharacters(text); }

// A reader must assume the same defaultValue for a missing attribute, or the value changes on the
// way through the file. The two int methods below follow the same rule.
void TNotationXmlWriter::boolAttribute(const QString& name, bool value, bool defaultValue)
{
    if (value != defaultValue)
        m_xml->writeAttribute(name, yesNoText(value));
}

void TNotationXmlWriter::intAttribute(const QString& name, int value, int defaultValue)
{
    if (value != defaultValue)
        m_xml->writeAttribute(name, QString::number(value));
}

void TNotationXmlWriter::intElement(const QString& name, int value, int defaultValue)
{
    if (value != defaultValue)
        m_xml->writeTextElement(name, QString::number(value));
}

bool readBoundedInt(const QString& text, int& out, int low, int high)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    if (!ok)
        return false;
    // Equal bounds switch the check off, so a range of one single value can't be asked for. With
    // bounds 1 and 10, "12" fails and out keeps its value.
    if (low != high && (v < low || v > high))
        return false;
    out = v;
    return true;
}

bool readColour(const QString& text, QColor& out)
{
    if (!QColor::isValidColor(text))
        return false;
    out = QColor(text);
    return true;
}

// Adds attributes to the element just started, so it must run before content is written. Codes 33
// to 35 have words of their own; the rest are written as count and unit, and either is omitted
// when its lookup gives 0.
void writeTimeSignature(INotationWriter* writer, int code)
{
    if (code == 33) {
        writer->writeAttribute(QStringLiteral("time-sig-type"), QStringLiteral("common"));
    } else if (code == 34) {
        writer->writeAttribute(QStringLiteral("time-sig-type"), QStringLiteral("cut-common"));
    } else if (code == 35) {
        writer->writeAttribute(QStringLiteral("time-sig-type"), QStringLiteral("none"));
    } else {
        writer->writeAttribute(QStringLiteral("time-sig-type"), QStringLiteral("meter"));
        writer->intAttribute(QStringLiteral("meter-count"), timeSigBeatCount(code), 0);
        writer->intAttribute(QStringLiteral("meter-unit"), timeSigBeatType(code), 0);
    }
}
