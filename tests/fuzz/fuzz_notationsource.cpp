// Opens arbitrary bytes as a notation playback source cut to a few bars.
#include "core/taskresult.h"
#include "notation/io/notationsource.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), int(size));
    TNotationSource source(&buffer, nullptr);
    source.setPlayRange(size % 3, size % 5);
    TTaskResult result;
    if (source.open(result)) {
        QBuffer out;
        source.convert(&out, result);
    }
    return 0;
}
