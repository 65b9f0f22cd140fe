// The versions document: program, database and content versions and the
// addresses of content updates.

#include "core/versions.h"
#include "tests/fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!loadVersionsDocument(fuzzBytes(data, size)))
        return 0;
    QString version, date, update, whatsNew;
    readProgramInfo(1, version, date, update, whatsNew);
    for (const int db : {0, 100, 113}) {
        int content = 0;
        int upgradeMax = 0;
        if (readVersionsXmlDbVersion(db, content, upgradeMax)) {
            contentUpdateUrl(content);
            contentUpdateSha256(content);
        }
    }
    return 0;
}
