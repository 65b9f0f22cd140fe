// Replies of the cloud service: a select reply read as a stream into rows,
// the XML document of the other replies with its root check, and a select
// held by an element of such a document.

#include "core/taskresult.h"
#include "database/clouddriver.h"
#include "database/cloudresult.h"
#include "tests/fuzz/fuzzsupport.h"

#include <QDomDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    selvaneFuzzApplication();
    using THttpIBase::Driver;
    const QByteArray body = fuzzBytes(data, size);
    {
        THttpIBase::Result rows(nullptr);
        TTaskResult streamed;
        Driver::readSelectReply(streamed, &rows, body, QStringLiteral("sql"));
    }
    TTaskResult result;
    QDomDocument reply;
    if (!Driver::parseReply(result, body, reply))
        return 0;
    const QDomElement root = reply.documentElement();
    TTaskResult checked;
    Driver::checkReply(checked, root, QStringLiteral("sql"));
    THttpIBase::Result set(nullptr);
    TTaskResult decoded;
    Driver::decodeSelect(decoded, &set, root, -1, QVariant());
    THttpIBase::Result filtered(nullptr);
    TTaskResult filteredResult;
    Driver::decodeSelect(filteredResult, &filtered, root, 0, QVariant(1));
    return 0;
}
