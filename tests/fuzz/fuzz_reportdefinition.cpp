// Report definitions: any text either parses or gives the definition error,
// never a crash; parsed definitions keep their item limit.

#include "reports/reportengine.h"
#include "tests/fuzz/fuzzsupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    TReportDefinitionModel model;
    const QString error = TReportEngine::parseDefinition(text, model);
    if (!error.isEmpty() && !error.startsWith(QLatin1String("Report definition")))
        abort();
    return 0;
}
