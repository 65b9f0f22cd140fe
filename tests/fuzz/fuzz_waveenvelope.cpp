// A derived-data cache file holding a wave envelope, read as the extract editor reads it.

#include "core/taskresult.h"
#include "sound/wave/waveenvelope.h"
#include "tests/fuzz/fuzzsupport.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    selvaneFuzzApplication();
    QBuffer buffer;
    buffer.setData(fuzzBytes(data, size));
    buffer.open(QIODevice::ReadOnly);
    TWaveEnvelope envelope(size % 2 ? 4 : 1000);
    TTaskResult result;
    if (envelope.readXml(&buffer, result)) {
        envelope.maxUpperInRange(-5, 1 << 20);
        envelope.signalIndexOfMsecs(1000);
    }
    return 0;
}
