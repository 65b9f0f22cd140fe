#pragma once

// Shows the lesson and display pages of course entries in the modal lesson
// viewer (installed at start-up).

struct TCoursePageRequest;
class QWidget;

int showCoursePageInViewer(const TCoursePageRequest &request, QWidget *parent);
void installCoursePageViewer();
