// Standard MIDI files, read, turned into play strings and written back.

#include "sound/midi/smf.h"
#include "tests/fuzz/fuzzsupport.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TSMF smf(true);
    if (!smf.loadFromBlob(fuzzBytes(data, size)).isEmpty() && smf.events.isEmpty())
        return 0;
    smf.toPlayString();
    smf.toTrackSet();
    smf.durationMs();
    smf.noteStats(1, 84, 36);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    if (smf.writeTo(&out)) {
        TSMF back;
        back.loadFromBlob(out.data());
    }
    return 0;
}
