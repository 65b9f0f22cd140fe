// Stored notation: ZERU blobs (a compressed notation document) and the
// sniffing that routes bytes to a document reader.

#include "notation/io/notationdocument.h"
#include "tests/fuzz/fuzzsupport.h"
#include "tests/notation/timesigfixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    selvaneFuzzApplication();
    static const bool ready = [] {
        addTestTimeSigs();
        TNotationDocument::install();
        return true;
    }();
    Q_UNUSED(ready);
    const QByteArray bytes = fuzzBytes(data, size);
    TNotationDocument::unpackBlob(bytes);
    TNotationScore score;
    QString top;
    TNotationDocument::load(score, bytes, &top);
    return 0;
}
