// Requests to the cloud service: the body read into a document, then each
// statement's bound values by their types.

#include "database/clouddriver.h"
#include "tests/fuzz/fuzzsupport.h"

#include <QDomDocument>

// Parses the bytes as a request, then decodes the "bind" children of the root and of its direct
// "sql" children, each by the type its attribute names.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    selvaneFuzzApplication();
    using THttpIBase::Driver;
    QDomDocument request;
    if (!Driver::parseRequest(fuzzBytes(data, size), request))
        return 0;
    const QDomElement root = request.documentElement();
    // The root is listed too, so binds placed directly under it are decoded even when it has no
    // "sql" child.
    QList<QDomElement> statements{root};
    for (QDomElement s = root.firstChildElement(QStringLiteral("sql")); !s.isNull();
         s = s.nextSiblingElement(QStringLiteral("sql")))
        statements << s;
    for (const QDomElement &s : qAsConst(statements)) {
        for (QDomElement b = s.firstChildElement(QStringLiteral("bind")); !b.isNull();
             b = b.nextSiblingElement(QStringLiteral("bind"))) {
            QVariant value;
            Driver::decodeValue(b, Driver::typeFromName(b.attribute(QStringLiteral("type"))), value);
        }
    }
    return 0;
}
