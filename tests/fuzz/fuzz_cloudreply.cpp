// Replies of the cloud service: the XML document, its root check and the
// result set of a select.

#include "core/taskresult.h"
#include "database/clouddriver.h"
#include "database/cloudresult.h"
#include "tests/fuzz/fuzzsupport.h"

#include <QDomDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    selvaneFuzzApplication();
    using THttpIBase::Driver;
    TTaskResult result;
    QDomDocument reply;
    if (!Driver::parseReply(result, fuzzBytes(data, size), reply))
        return 0;
    const QDomElement root = reply.documentElement();
    TTaskResult checked;
    Driver::checkReply(checked, root, QStringLiteral("sql"));
    THttpIBase::Result set(nullptr);
    TTaskResult decoded;
    Driver::decodeSelect(decoded, &set, root, -1, QVariant());
    THttpIBase::Result filtered(nullptr);
    Driver::decodeSelect(decoded, &filtered, root, 0, QVariant(1));
    return 0;
}
