/*
 * Checks which course pages the viewer agrees to show and what it returns. Requests with an
 * unknown lesson, or a page name that is not a plain existing file, must come back as cpNotShown;
 * a real page must show its title and button and tell a click on Next from a closed window. The
 * lessons resource and language set up at the start serve all the tests.
 */
#include <QtTest>

#include <QPushButton>

#include "app/coursepageviewer.h"
#include "app/i18n.h"
#include "lessons/lessonviewer.h"
#include "runners/coursepages.h"

class TestCoursePageViewer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void unsafeOrMissingPagesAreNotShown_data();
    void unsafeOrMissingPagesAreNotShown();
    void pageShowsWithItsButton();
};

void TestCoursePageViewer::initTestCase()
{
    QVERIFY(QResource::registerResource(QStringLiteral(SELVANE_BINARY_DIR "/app/lessons/lessons-en-US.rcc")));
    Ti18nSystem::instance()->setLanguage(QStringLiteral("en_US"), true, QStringLiteral("Selvane"));
    // Makes sure the lessons are really there. Without them the refused pages would pass merely
    // because no page can be found.
    QVERIFY(QFile::exists(Ti18nSystem::instance()->lessonRoot() + QStringLiteral("html-display/home_page_null.html")));
}

void TestCoursePageViewer::unsafeOrMissingPagesAreNotShown_data()
{
    QTest::addColumn<int>("lesson");
    QTest::addColumn<QString>("page");
    QTest::newRow("unknown lesson") << 999999 << QString();
    // The file part may well exist, but the path leads out of the display folder.
    QTest::newRow("parent folder") << 0 << "../html/chords_triads.html";
    QTest::newRow("sub folder") << 0 << "a/b.html";
    // Contains ".htm" without being a file name, so looking for that text alone is not enough to
    // accept a page.
    QTest::newRow("words") << 0 << "see .htm notes";
    QTest::newRow("missing file") << 0 << "no_such_page.html";
}

void TestCoursePageViewer::unsafeOrMissingPagesAreNotShown()
{
    QFETCH(int, lesson);
    QFETCH(QString, page);
    TCoursePageRequest request;
    request.lessonNum = lesson;
    request.displayPage = page;
    request.title = QStringLiteral("Page");
    request.buttonText = QStringLiteral("&Next");
    QCOMPARE(showCoursePageInViewer(request, nullptr), int(cpNotShown));
}

void TestCoursePageViewer::pageShowsWithItsButton()
{
    TCoursePageRequest request;
    request.displayPage = QStringLiteral("home_page_null.html");
    request.title = QStringLiteral("Welcome to the course");
    request.buttonText = QStringLiteral("&Finish Course");
    for (bool next : {true, false}) {
        QString title, button;
        // The call below does not return until the viewer closes, so the steps are queued first
        // and run inside the viewer's own event loop. They wait for the window, note its texts and
        // then end it, by the button in the first round and by closing in the second.
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<TLessonViewerModal *>(QApplication::activeModalWidget()));
            auto *viewer = qobject_cast<TLessonViewerModal *>(QApplication::activeModalWidget());
            title = viewer->windowTitle();
            button = viewer->btnNext->text();
            if (next)
                QTest::mouseClick(viewer->btnNext, Qt::LeftButton);
            else
                viewer->close();
        });
        QCOMPARE(showCoursePageInViewer(request, nullptr), int(next ? cpNext : cpClosed));
        QCOMPARE(title, request.title);
        QCOMPARE(button, request.buttonText);
    }
}

QTEST_MAIN(TestCoursePageViewer)
#include "tst_coursepageviewer.moc"
