#pragma once

// How a course shows the page of a lesson or display entry: the lessons
// library installs a viewer at start-up; without one the runner shows the
// entry's title and text in a plain box.

#include <functional>

#include <QString>

class QWidget;

struct TCoursePageRequest
{
    int lessonNum = 0;       // a lesson entry's lesson, else 0
    QString displayPage;     // a display entry's page: a bare file name, else empty
    QString title;
    QString buttonText;      // "&Next" or "&Finish Course"
};

enum TCoursePageResult { cpNotShown = -1, cpClosed = 0, cpNext = 1 };

using TCoursePageFunction = std::function<int(const TCoursePageRequest &request, QWidget *parent)>;

void setCoursePageFunction(TCoursePageFunction show);
// cpNext, cpClosed, or cpNotShown when no viewer is installed or the page
// cannot be found.
int showCoursePage(const TCoursePageRequest &request, QWidget *parent);
