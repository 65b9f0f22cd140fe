#pragma once

// What the source files of the courses page share: the installed hooks and
// the translation context of the page's form texts.

#include "admin/courses/coursespage.h"

struct TCoursesPageHooks
{
    TAdminCoursesPage::ExportFunction exportCourse;
    TAdminCoursesPage::ExportFunction exportTest;
    TAdminCoursesPage::ImportFunction importCourse;
    TAdminCoursesPage::ImportFunction importTest;
    TAdminCoursesPage::FileDialogFunction fileDialog;
    TAdminCoursesPage::DialogRunner dialogRunner;
};

TCoursesPageHooks &coursesPageHooks();
QString coursesFormText(const char *text);
