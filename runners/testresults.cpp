/*
 * Holds the installed results form function in one static slot; an empty slot makes the call
 * return false.
 */
#include "runners/testresults.h"

namespace {
TTestResultsFunction &hook()
{
    static TTestResultsFunction f;
    return f;
}
} // namespace

void setTestResultsFunction(TTestResultsFunction show)
{
    hook() = std::move(show);
}

bool showTestResults(const TTestResultsRequest &request, QWidget *parent)
{
    if (!hook())
        return false;
    hook()(request, parent);
    return true;
}
