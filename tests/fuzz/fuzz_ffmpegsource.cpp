// Decodes arbitrary bytes with the FFmpeg source, reading a bounded number of frames.
#include "core/taskresult.h"
#include "sound/sources/ffmpegsource.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), int(size));
    TFfmpegSource source(&buffer, nullptr);
    TTaskResult result;
    if (!source.open(result) || !source.seekToStart(result))
        return 0;
    for (int i = 0; i < 200000 && source.read(result); ++i) {
    }
    return 0;
}
