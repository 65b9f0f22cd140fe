// Exchange files: the loader (hex, obfuscation, limits, parse) and the
// document checks of the import.

#include "exchange/exchangefile.h"
#include "tests/fuzz/fuzzsupport.h"

// Takes the bytes through the loader, the document check and a walk over the top-level elements,
// each stage running only on what the one before accepted.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument doc;
    QString error;
    if (!ExchangeFile::parseExchangeBytes(fuzzBytes(data, size), doc, error))
        return 0;
    const QStringList roots = {QStringLiteral("KorvunCourse"), QStringLiteral("KorvunTest")};
    const ExchangeFile::TDocumentCheck check = ExchangeFile::checkExchangeDocument(doc, roots, 113);
    if (!check.ok)
        return 0;
    const QStringList &known = ExchangeFile::knownTopNodes();
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // The walk ends at the first unknown tag instead of skipping it, so known elements after
        // it are not read.
        if (!known.contains(e.tagName()))
            break;
        ExchangeFile::attributeInt(e, QStringLiteral("APP_NUM"));
        ExchangeFile::attributeInt(e, QStringLiteral("COURSE_TYPE"));
    }
    return 0;
}
