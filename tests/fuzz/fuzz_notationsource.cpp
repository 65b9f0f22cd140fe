// Stored notation opened as a playback source, cut to a few bars and converted.

#include "core/taskresult.h"
#include "notation/io/notationsource.h"
#include "tests/fuzz/fuzzsupport.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    selvaneFuzzApplication();
    QBuffer buffer;
    buffer.setData(fuzzBytes(data, size));
    buffer.open(QIODevice::ReadOnly);
    TNotationSource source(&buffer, nullptr);
    source.setPlayRange(int(size % 3), int(size % 5));
    source.setSecondRange(int(size % 2), 0);
    TTaskResult result;
    if (source.open(result)) {
        QBuffer out;
        source.convert(&out, result);
    }
    return 0;
}
