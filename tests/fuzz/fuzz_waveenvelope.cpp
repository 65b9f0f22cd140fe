// Reads arbitrary bytes as a derived-data cache file holding a wave envelope.
#include "core/taskresult.h"
#include "sound/wave/waveenvelope.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), int(size));
    buffer.open(QIODevice::ReadOnly);
    TWaveEnvelope envelope(64);
    TTaskResult result;
    envelope.readXml(&buffer, result);
    return 0;
}
