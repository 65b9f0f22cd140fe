// Extract option texts from the library's question extracts: parsed, written
// back, and the written text must read back to itself.

#include "notation/extractoptions.h"
#include "tests/fuzz/fuzzsupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    TExtractOptions first;
    QString error;
    first.parse(text, &error);
    const QString written = first.toText();
    TExtractOptions second;
    if (!second.parse(written) || second.toText() != written)
        abort();
    TExtractOptions::forNotationAnswer(text, written);
    TExtractOptions::playWhatIsViewed(text);
    return 0;
}
