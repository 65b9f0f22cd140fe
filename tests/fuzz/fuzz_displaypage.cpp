// The display text of a course entry, from an exchange file: it names a page
// only as a bare file name under "html-display/", anything else is text.

#include "courses/courseentry.h"
#include "tests/fuzz/fuzzsupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    const QString path = displayPagePath(text);
    if (path.isEmpty())
        return 0;
    // a page never leaves its folder
    if (!path.startsWith(QLatin1String("html-display/")) || path.contains(QLatin1String(".."))
        || path.count(QLatin1Char('/')) != 1)
        abort();
    return 0;
}
