/*
 * Keeps one replaceable callback in a function-local static, built on first use, so it exists
 * whenever it is set. Installing an empty function makes runExtractOptions return false again.
 */
#include "library/extractoptionsrunner.h"

namespace {
TExtractOptionsRunner &installedRunner()
{
    static TExtractOptionsRunner runner;
    return runner;
}
} // namespace

void setExtractOptionsRunner(TExtractOptionsRunner runner) { installedRunner() = std::move(runner); }

bool runExtractOptions(QWidget *parent, TAppSession *session, TContentQuestion *question,
                       TQuestionExtract *questionExtract, TContentExtract *extract)
{
    if (!installedRunner())
        return false;
    installedRunner()(parent, session, question, questionExtract, extract);
    return true;
}
