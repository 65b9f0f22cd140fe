#pragma once

// What the main window needs of the activity runners. The runners install
// their factories here when they join; until then no factory is set and a
// start fails through its task result.

#include <functional>
#include <memory>

#include <QSharedPointer>

#include "core/taskresult.h"

class QStackedWidget;
class QWidget;
class TAppSession;
class TLtiTask;
class TSyllabusList;
class TTopicManager;

class IActivityRunner
{
public:
    virtual ~IActivityRunner() = default;
    // Set by the window: the runner calls them as its signals.
    std::function<void()> showActivityToolBar;
    // Back to the page buttons (disabled) while the activity waits on a form of its own.
    std::function<void()> showNormalToolBar;
    std::function<void()> taskFinished;
    virtual TTaskResult taskResult() const = 0;
    // Writes what the running activity has not stored yet; the window calls
    // it before it releases the runner at shutdown.
    virtual void storeResults() {}
    // Sets the running activity's texts again in the new language.
    virtual void retranslate() {}
};

class IPractiseRunner : public IActivityRunner
{
public:
    virtual bool createLevelChoose(int syllabusNum, int topicNum) = 0;
    virtual int topicNum() const = 0;
};

class ISingleDrillRunner : public IActivityRunner
{
public:
    virtual bool startQuestion(int questionNum) = 0;
    // Runs the drill of a course entry once (the course entries page's Run).
    virtual bool startEntry(int courseNum, int entryNum)
    {
        (void)courseNum;
        (void)entryNum;
        return false;
    }
};

class ICourseRunner : public IActivityRunner
{
public:
    // Loads the course (or test) and begins or resumes an attempt; the task
    // result says whether it runs.
    virtual void start(int courseNum, int resumeAttemptNum, QSharedPointer<TTopicManager> topics,
                       QSharedPointer<TSyllabusList> syllabi, bool previewMode) = 0;
    // The course or test whose results the run stored (0 when none).
    virtual int courseNum() const = 0;
    // Set when the run answered a learning-platform task and the program closes after it.
    virtual bool closeAfterTask() const = 0;
};

struct TActivityRunnerContext {
    TAppSession *session = nullptr;
    QWidget *window = nullptr;
    QStackedWidget *pageStack = nullptr;
    QWidget *activityToolBar = nullptr;
};

using TPractiseRunnerFactory = std::function<std::unique_ptr<IPractiseRunner>(const TActivityRunnerContext &)>;
using TSingleDrillRunnerFactory = std::function<std::unique_ptr<ISingleDrillRunner>(const TActivityRunnerContext &)>;
using TCourseRunnerFactory =
    std::function<std::unique_ptr<ICourseRunner>(const TActivityRunnerContext &, TLtiTask *pendingTask)>;
