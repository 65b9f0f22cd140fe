#pragma once

#include <QString>

class QDomDocument;

namespace THttpIBase {

// A batch of topic levels whose level tables are fetched in one request.
class ITopicLevelBatch
{
public:
    virtual ~ITopicLevelBatch() = default;
    // The level numbers in the order they were added, joined with ",".
    virtual QString levelNumbers() const = 0;
    // The level-table names, each once, joined with ",".
    virtual QString tableList() const = 0;
    // The reply document of the request (empty after a failure).
    virtual void setReply(const QDomDocument &reply) = 0;
};

}
