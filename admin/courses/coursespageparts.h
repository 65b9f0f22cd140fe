#pragma once

// What the source files of the courses page share: the installed hooks and
// the translation context of the page's form texts.

#include "admin/courses/coursespage.h"

#include <QCoreApplication>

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
// the texts of the designer form "adminCoursesPage"
struct TCoursesFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(adminCoursesPage)
};
