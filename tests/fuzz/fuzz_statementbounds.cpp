// The bounds of a statement the service checks before the engine's parser
// sees it: its length, nesting and words, over any text.

#include "tests/fuzz/fuzzsupport.h"
#include "service/statementbounds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    selvaneFuzzApplication();
    const QString sql = QString::fromUtf8(fuzzBytes(data, size));
    TStatementBounds::check(sql);
    return 0;
}
