/*
 * Extends the Qt stream reader with a stack of open element names, which gives error texts their
 * path. The reading methods let the base class move and then update the stack from the token it
 * stopped on. They hide base methods that are not virtual, so reading through a base reference or
 * by a direct readNext() leaves the stack out of step.
 */
#include "notation/io/xmlstreamreader.h"

#include <QCoreApplication>

namespace {

struct TXmlStreamReaderTexts
{
    Q_DECLARE_TR_FUNCTIONS(TXmlStreamReader)
};

} // namespace

TXmlStreamReader::TXmlStreamReader(const QString& text) : QXmlStreamReader(text) {}

TXmlStreamReader::TXmlStreamReader(const QByteArray& data) : QXmlStreamReader(data) {}

TXmlStreamReader::TXmlStreamReader(QIODevice* device) : QXmlStreamReader(device) {}

// Call this once per start or end token reached: a second call on the same start element would
// push its name twice.
void TXmlStreamReader::trackToken()
{
    if (isStartElement()) {
        m_context.append(name().toString());
    } else if (isEndElement()) {
        const QString ended = name().toString();
        if (m_context.isEmpty())
            raiseError(TXmlStreamReaderTexts::tr("end element %1: context is empty.").arg(ended));
        else if (m_context.last() != ended)
            raiseError(
                TXmlStreamReaderTexts::tr("end element %1: does not match context %2.").arg(ended, m_context.last()));
        else
            m_context.removeLast();
    }
}

bool TXmlStreamReader::readToRootElement(const QString& typeName, QString& publicId)
{
    while (!atEnd()) {
        const TokenType token = readNext();
        if (token == DTD && publicId.isEmpty() && dtdName() == typeName)
            publicId = dtdPublicId().toString();
        if (token == StartElement || token == Invalid)
            break;
    }
    // Puts the root name at the bottom of the stack; on an invalid token it does nothing.
    trackToken();
    return isStartElement() && !hasError();
}

bool TXmlStreamReader::readNextStartElement()
{
    // When no child is left, the base stops on the parent's end element and trackToken() pops the
    // parent. For a holding an empty b, the stack goes from a / b to a and then to empty.
    const bool found = QXmlStreamReader::readNextStartElement();
    trackToken();
    return found && tokenType() != Invalid;
}

void TXmlStreamReader::skipCurrentElement()
{
    // The base consumes nested elements unseen, so only the skipped element's own end has to be
    // popped.
    QXmlStreamReader::skipCurrentElement();
    if (isEndElement())
        trackToken();
}

QString TXmlStreamReader::readElementText()
{
    const QString text = QXmlStreamReader::readElementText(ErrorOnUnexpectedElement);
    if (isEndElement())
        trackToken();
    return text;
}

int TXmlStreamReader::parseInt(const QString& text, int minimum, int maximum, const QString& what, bool element)
{
    bool ok = false;
    // Text too large for an int fails here as well and takes the invalid number path.
    const int value = text.toInt(&ok, 10);
    if (!ok) {
        raiseError((element ? TXmlStreamReaderTexts::tr("Invalid number '%1' in element %2.")
                            : TXmlStreamReaderTexts::tr("Invalid number '%1' in attribute %2."))
                       .arg(text, what));
        return minimum;
    }
    if (value < minimum || value > maximum) {
        const QString message
            = element ? TXmlStreamReaderTexts::tr("Element %1 value %2 is outside the allowed range %3 to %4.")
                      : TXmlStreamReaderTexts::tr("Attribute %1 value %2 is outside the allowed range %3 to %4.");
        raiseError(message.arg(what, QString::number(value), QString::number(minimum), QString::number(maximum)));
    }
    return value;
}

int TXmlStreamReader::attributeInt(const QString& attributeName, int minimum, int maximum)
{
    return parseInt(attributes().value(attributeName).toString(), minimum, maximum, attributeName, false);
}

int TXmlStreamReader::elementInt(int minimum, int maximum, const QString& elementName)
{
    // The name is taken while the reader still stands on the start element.
    const QString reported = elementName.isEmpty() ? name().toString() : elementName;
    const QString text = readElementText();
    return parseInt(text, minimum, maximum, reported, true);
}

bool TXmlStreamReader::raiseError(const QString& message)
{
    // The base class would overwrite the earlier message, and later errors are often just
    // consequences of the first.
    if (!hasError())
        QXmlStreamReader::raiseError(message);
    return false;
}

QString TXmlStreamReader::contextText() const { return m_context.join(QStringLiteral(" / ")); }

QString TXmlStreamReader::errorText() const
{
    // A single arg() call fills the four places at once, so a percent sign inside a text is not
    // taken for a place.
    return TXmlStreamReaderTexts::tr("%1\nLine %2, column %3, context %4.")
        .arg(errorString(), QString::number(lineNumber()), QString::number(columnNumber()), contextText());
}
