// MusicXML documents, imported and, when they read, opened through the notation blob,
// exported and imported again.

#include "notation/io/musicxmlreader.h"
#include "notation/io/musicxmlwriter.h"
#include "notation/io/notationdocument.h"
#include "notation/score.h"
#include "tests/fuzz/fuzzsupport.h"
#include "tests/notation/timesigfixture.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    selvaneFuzzApplication();
    static const bool ready = [] {
        addTestTimeSigs();
        TNotationDocument::install();
        return true;
    }();
    Q_UNUSED(ready);
    TNotationScore score;
    if (!score.importMusicXmlData(fuzzBytes(data, size), TKey(0, 0, true)).isEmpty())
        return 0;
    // the notation editor opens an import through its notation blob
    TNotationScore opened;
    opened.loadFromData(TNotationDocument::toBlob(score));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    {
        TMusicXmlWriter writer(&out);
        writer.write(&score);
    }
    TNotationScore again;
    again.importMusicXmlData(out.data(), TKey(0, 0, true));
    return 0;
}
