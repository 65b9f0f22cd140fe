/*
 * Tells what kind of request a body holds and which session it names from at most its first 16384
 * bytes. The head is unscrambled where needed and its opening markup held against the driver's
 * limits; only then does an XML reader run, as far as the first start tag. The result is Read,
 * Invalid, or Incomplete, which asks for a longer beginning of the same body.
 */
#include "service/envelope.h"

#include "database/clouddriver.h"
#include "core/utilities.h"

#include <QXmlStreamReader>

namespace {
// Where the first start tag ends (past its '>'), or the length of bytes.
int rootTagEnd(const QByteArray &bytes)
{
    int at = 0;
    while ((at = bytes.indexOf('<', at)) >= 0) {
        const char next = at + 1 < bytes.size() ? bytes.at(at + 1) : 0;
        if (next == '?' || next == '!') {
            const bool comment = bytes.mid(at, 4) == "<!--";
            const int end = bytes.indexOf(comment ? "-->" : next == '?' ? "?>" : ">", at + 1);
            if (end < 0)
                return bytes.size();
            // Only the terminator's first character is passed: the rest, such as "->", holds no
            // '<', so the next search skips it.
            at = end + 1;
            continue;
        }
        // A '>' within a quoted attribute value, as in "x>y", does not end the tag.
        char quote = 0;
        for (int i = at + 1; i < bytes.size(); ++i) {
            const char c = bytes.at(i);
            if (quote)
                quote = c == quote ? 0 : quote;
            else if (c == '"' || c == '\'')
                quote = c;
            else if (c == '>')
                return i + 1;
        }
        return bytes.size();
    }
    return bytes.size();
}
}

TRequestEnvelope TRequestEnvelope::read(const QByteArray &bytes, bool whole, const QByteArray &scrambleKey)
{
    TRequestEnvelope envelope;
    QByteArray head = bytes.left(maxBytesWithoutSession);
    const bool cut = head.size() < bytes.size() || !whole;
    if (!head.isEmpty() && head.at(0) != '<')
        scrambleBytes(head, scrambleKey);
    // the prolog and the root's start tag pass the limits of every body
    if (!THttpIBase::Driver::requestMarkupFits(head.left(rootTagEnd(head)))) {
        envelope.state = Invalid;
        return envelope;
    }
    QXmlStreamReader xml;
    xml.setNamespaceProcessing(false);
    xml.addData(head);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            envelope.state = Read;
            envelope.kind = xml.name().toString();
            // A login's session fields stay empty, even if its root has such attributes.
            if (!envelope.isLogin()) {
                const QXmlStreamAttributes attributes = xml.attributes();
                envelope.sessionId = attributes.value(QLatin1String("sessionId")).toString();
                envelope.userNum = attributes.value(QLatin1String("userNum")).toString();
                envelope.programId = attributes.value(QLatin1String("programid")).toString();
            }
            return envelope;
        case QXmlStreamReader::DTD:
            envelope.state = Invalid;
            return envelope;
        default:
            break;
        }
    }
    // more bytes may finish the prolog or the start tag
    const bool waiting = xml.error() == QXmlStreamReader::PrematureEndOfDocumentError && cut
                         && head.size() < maxBytesWithoutSession;
    // A head of the full 16384 bytes without a start tag is Invalid however much follows, and so
    // is a whole body that ends early.
    envelope.state = waiting ? Incomplete : Invalid;
    return envelope;
}
