/*
 * Turns a course page request into a page file, shows it modally and maps the dialog's outcome to
 * a runner code. A request that names no usable, existing file yields cpNotShown without opening a
 * window.
 */
#include "app/coursepageviewer.h"

#include <QFile>
#include <QPointer>

#include "app/i18n.h"
#include "lessons/lessonlist.h"
#include "lessons/lessonviewer.h"
#include "runners/courserunnerentry.h"
#include "runners/coursepages.h"

int showCoursePageInViewer(const TCoursePageRequest &request, QWidget *parent)
{
    // Only a bare page file of the lesson folder is shown.
    QString file;
    // A lesson number takes precedence, and an unusable lesson does not fall back to the display
    // page.
    if (request.lessonNum > 0) {
        const TLesson *lesson = TLessonList::instance().findByNum(request.lessonNum);
        if (!lesson || !TCourseRunnerEntry::isPageFileName(lesson->fileName))
            return cpNotShown;
        file = QStringLiteral("html/") + lesson->fileName;
    } else if (TCourseRunnerEntry::isPageFileName(request.displayPage)) {
        file = QStringLiteral("html-display/") + request.displayPage;
    } else {
        return cpNotShown;
    }
    Ti18nSystem *i18n = Ti18nSystem::instance();
    if (!QFile::exists(i18n->lessonRoot() + file))
        return cpNotShown;
    // The dialog belongs to the parent and could be destroyed with it while exec() runs, so the
    // pointer is checked again before deletion.
    QPointer<TLessonViewerModal> viewer =
        new TLessonViewerModal(i18n->lessonUrlRoot() + file, request.title, request.buttonText, parent);
    const int result = viewer->exec();
    if (viewer)
        viewer->deleteLater();
    return result == QDialog::Accepted ? cpNext : cpClosed;
}

void installCoursePageViewer()
{
    setCoursePageFunction(showCoursePageInViewer);
}
