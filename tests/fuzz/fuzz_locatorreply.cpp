// Replies of the media-server locator: any bytes give a list of URL
// templates or none, never a crash.

#include "library/contentfilestore.h"
#include "tests/fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList urls = parseLocatorReply(fuzzBytes(data, size));
    for (const QString &url : urls)
        (void)url.size();
    return 0;
}
