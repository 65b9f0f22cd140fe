/*
 * Keeps one installed page viewer and passes page requests to it, answering cpNotShown without
 * one.
 */
#include "runners/coursepages.h"

namespace {
TCoursePageFunction &hook()
{
    static TCoursePageFunction f;
    return f;
}
} // namespace

void setCoursePageFunction(TCoursePageFunction show)
{
    hook() = std::move(show);
}

int showCoursePage(const TCoursePageRequest &request, QWidget *parent)
{
    return hook() ? hook()(request, parent) : cpNotShown;
}
