// Parses arbitrary text as extract options, writes it back and parses that again.
#include "notation/extractoptions.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    TExtractOptions first;
    QString error;
    first.parse(text, &error);
    const QString written = first.toText();
    TExtractOptions second;
    if (!second.parse(written) || second.toText() != written)
        abort();
    return 0;
}
