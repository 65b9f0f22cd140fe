// Notation documents (the "notation" XML), read, laid out, written and read again.

#include "notation/io/notationdocument.h"
#include "tests/fuzz/fuzzsupport.h"
#include "tests/notation/timesigfixture.h"

// Reads the bytes into one score and, if that succeeds, reads that score's own XML into a second,
// without comparing the two.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    selvaneFuzzApplication();
    static const bool ready = [] {
        addTestTimeSigs();
        TNotationDocument::install();
        return true;
    }();
    Q_UNUSED(ready);
    TNotationScore score;
    // An empty string means the read succeeded; other text ends the run.
    if (!TNotationDocument::openXmlBuffer(score, fuzzBytes(data, size)).isEmpty())
        return 0;
    TNotationScore again;
    TNotationDocument::openXmlBuffer(again, TNotationDocument::toXml(score));
    return 0;
}
