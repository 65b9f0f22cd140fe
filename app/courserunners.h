#pragma once

// What the main window's dispatch needs of the course and test runners.
// Their factories are installed when the runners join; until then a start
// fails through its task result.

#include <QSharedPointer>

#include <functional>
#include <memory>

#include "runners/activityrunners.h"

class TLtiTask;
class TSyllabusList;
class TTopicManager;

class ICourseRunner : public IActivityRunner
{
public:
    // Loads the course (or test) and begins or resumes an attempt; the task
    // result says whether it runs.
    virtual void start(int courseNum, int resumeAttemptNum, QSharedPointer<TTopicManager> topics,
                       QSharedPointer<TSyllabusList> syllabi, bool previewMode) = 0;
    virtual int courseNum() const = 0;
    // Set when the run answered a learning-platform task and the program closes after it.
    virtual bool closeAfterTask() const = 0;
};

using TCourseRunnerFactory =
    std::function<std::unique_ptr<ICourseRunner>(const TActivityRunnerContext &, TLtiTask *pendingTask)>;
