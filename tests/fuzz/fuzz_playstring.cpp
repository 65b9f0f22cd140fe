// Play strings and rhythm strings as levels and documents store them.

#include "tests/fuzz/fuzzsupport.h"
#include "theory/playnote.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    TMidiPlayNoteList list;
    list.setFromPlayString(text, size % 2 == 1);
    // whatever the parser made prints to a string that gives the same notes
    TMidiPlayNoteList again;
    again.setFromPlayString(list.toPlayString(), false);
    if (again.size() != list.size())
        std::abort();
    list.toPlayStringPlain(true);
    list.cumulativeOnsets();
    list.longestRun();
    list.setFromRhythmString(text);
    return 0;
}
