// Sound of any format FFmpeg reads, decoded by the FFmpeg source over our device callbacks.

#include "core/taskresult.h"
#include "sound/sources/ffmpegsource.h"
#include "tests/fuzz/fuzzsupport.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    selvaneFuzzApplication();
    QBuffer buffer;
    buffer.setData(fuzzBytes(data, size));
    buffer.open(QIODevice::ReadOnly);
    TFfmpegSource source(&buffer, nullptr);
    source.setPlayRange(size % 3 == 1 ? 10 : 0, size % 5 == 1 ? 50 : 0);
    TTaskResult result;
    if (!source.open(result))
        return 0;
    source.length();
    if (!source.seekToStart(result))
        return 0;
    // a bounded number of frames: enough to reach the end of small inputs
    for (int i = 0; i < (1 << 18) && source.read(result); ++i) {
    }
    source.seekToStart(result);
    source.read(result);
    return 0;
}
