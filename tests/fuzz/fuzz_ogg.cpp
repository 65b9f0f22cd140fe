// Ogg Vorbis sound, decoded by libvorbisfile over our device callbacks.

#include "core/taskresult.h"
#include "sound/sources/oggsource.h"
#include "tests/fuzz/fuzzsupport.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    selvaneFuzzApplication();
    QBuffer buffer;
    buffer.setData(fuzzBytes(data, size));
    buffer.open(QIODevice::ReadOnly);
    TOggVorbisSource source(&buffer, nullptr);
    source.setTrimLeadingSilence(size % 2 == 1);
    TTaskResult result;
    if (!source.open(result))
        return 0;
    source.length();
    // a bounded number of frames: enough to reach the end of small inputs
    for (int i = 0; i < (1 << 18) && source.read(result); ++i) {
    }
    source.seekToStart(result);
    source.read(result);
    return 0;
}
