// Compressed MusicXML archives, read in memory through the container's root file.

#include "notation/io/notationdocument.h"
#include "notation/score.h"
#include "tests/fuzz/fuzzsupport.h"
#include "tests/notation/timesigfixture.h"
#include "theory/key.h"

// Imports the bytes as an archive into a fresh score and ignores the outcome, so a refused archive
// is a normal end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    selvaneFuzzApplication();
    // The static initialiser runs this setup once per process, before the first import.
    static const bool ready = [] {
        addTestTimeSigs();
        TNotationDocument::install();
        return true;
    }();
    Q_UNUSED(ready);
    TNotationScore score;
    score.importMusicXmlCompressedData(fuzzBytes(data, size), TKey(0, 0, true));
    return 0;
}
