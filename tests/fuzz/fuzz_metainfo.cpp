// META_INFO texts of library extracts: read, written back, and the written
// text must read back to the same items.

#include "library/contentfile.h"
#include "tests/fuzz/fuzzsupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TContentExtract first;
    TTaskResult result;
    if (!first.setMetaInfo(result, QString::fromUtf8(fuzzBytes(data, size))))
        return 0;
    first.buildMetaInfo();
    TContentExtract second;
    TTaskResult again;
    if (!second.setMetaInfo(again, first.metaInfo) || second.metaItems != first.metaItems)
        abort();
    return 0;
}
