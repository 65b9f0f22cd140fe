// Lesson pages: the object elements cut out of the HTML, their attributes
// and the widgets made from them.

#include "lessons/lessonwidget.h"
#include "tests/fuzz/fuzzsupport.h"

#include <QApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = {name, nullptr};
        static QApplication application(argc, argv);
    }
    static TLessonWidget *lesson = new TLessonWidget;
    lesson->showHtml(QString::fromUtf8(fuzzBytes(data, size)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
