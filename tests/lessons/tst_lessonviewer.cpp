/*
 * Exercises the lesson viewer without a runner or a database: selector, step buttons, preview
 * mode, window size and the signals it sends, then the choice of the welcome page and the modal
 * welcome viewer. The tests hand the pages over directly and watch the signals with spies. The
 * viewer reports what the user asked for, and changes made by the program itself must stay silent.
 * Each test builds its own viewer, because the first page shown fixes the window size.
 */
#include "lessons/lessonviewer.h"
#include "lessons/lessonwidget.h"
#include "widgets/combobox.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

// The stepping lesson viewer and the welcome viewer.
class TestLessonViewer : public QObject
{
    Q_OBJECT

    static TValueNameList lessons(int count)
    {
        TValueNameList list;
        // Values run from 1, while selectLesson reports an index that starts at 0.
        for (int i = 1; i <= count; ++i)
            list.append(TValueName(i, QStringLiteral("Lesson %1").arg(i)));
        return list;
    }

private slots:
    void oneLessonLeavesSelectorDisabled()
    {
        TLessonViewer viewer;
        // With one lesson there is nothing to choose: the selector stays in view but is disabled,
        // and a longer list enables it again.
        viewer.setLessonList(lessons(1));
        QVERIFY(!viewer.comboLessons->isHidden());
        QVERIFY(!viewer.comboLessons->isEnabled());
        viewer.setLessonList(lessons(3));
        QVERIFY(viewer.comboLessons->isEnabled());
        QCOMPARE(viewer.btnNext->text(), QStringLiteral("&Next"));
        QCOMPARE(viewer.btnPrevious->text(), QStringLiteral("&Previous"));
        QVERIFY(viewer.btnZoomIn->isHidden());
    }

    void previewHidesSelectorAndSteps()
    {
        TLessonViewer viewer;
        // The list is filled first, so that the hidden selector and buttons come from the preview
        // and not from having no lessons.
        viewer.setLessonList(lessons(3));
        viewer.showPreview(QStringLiteral("Preview"), QString(), QStringLiteral("<p>Hello</p>"), 0);
        QVERIFY(viewer.comboLessons->isHidden());
        QVERIFY(viewer.btnNext->isHidden());
        QVERIFY(viewer.btnPrevious->isHidden());
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Preview"));
        QVERIFY(viewer.lesson->browser()->toPlainText().contains(QLatin1String("Hello")));
    }

    void sizesFollowTheFirstPage()
    {
        TLessonViewer viewer;
        // The content is given as text and the address is left out; this gives the smaller minimum
        // size. The viewer below gets an address and no text, and takes the larger one.
        viewer.showLesson(QStringLiteral("Text"), QString(), QStringLiteral("<p>x</p>"), QStringLiteral("&Next"),
                          false, 0);
        QCOMPARE(viewer.lesson->minimumSize(), QSize(600, 250));
        const QSize first = viewer.size();
        TLessonViewer paged;
        paged.showLesson(QStringLiteral("Page"), QStringLiteral("qrc:/lessons/en-US/html/none.html"), QString(),
                         QStringLiteral("&Next"), true, 0);
        QCOMPARE(paged.lesson->minimumSize(), QSize(800, 600));
        // Four fifths of the usable screen height in whole pixels: 1040 gives 832. On a low screen
        // the window cannot go below its minimum size hint, so the larger of the two is expected.
        const int expected = QGuiApplication::primaryScreen()->availableGeometry().height() * 80 / 100;
        QCOMPARE(paged.height(), qMax(expected, paged.minimumSizeHint().height()));
        // the next lesson keeps the size the first one chose
        paged.resize(900, 500);
        paged.showLesson(QStringLiteral("Page 2"), QStringLiteral("qrc:/lessons/en-US/html/none2.html"), QString(),
                         QStringLiteral("&Next"), true, 0);
        QCOMPARE(paged.width(), 900);
        QVERIFY(first.isValid());
    }

    void steppingDoesNotReportAChoice()
    {
        TLessonViewer viewer;
        viewer.setLessonList(lessons(3));
        QSignalSpy select(&viewer, &TLessonViewer::selectLesson);
        QSignalSpy next(&viewer, &TLessonViewer::nextLesson);
        QSignalSpy previous(&viewer, &TLessonViewer::previousLesson);
        // Index 1 is set by the viewer itself. If the selector reported it as a choice, a runner
        // listening to selectLesson would be sent to a lesson it is already showing.
        viewer.showLessonAt(QStringLiteral("L2"), QString(), QStringLiteral("<p>2</p>"), true, true, 1, 0);
        QCOMPARE(viewer.comboLessons->currentIndex(), 1);
        QCOMPARE(select.count(), 0);
        QTest::mouseClick(viewer.btnNext, Qt::LeftButton);
        QCOMPARE(next.count(), 1);
        QTest::mouseClick(viewer.btnPrevious, Qt::LeftButton);
        QCOMPARE(previous.count(), 1);
        // A change of index made from outside the viewer stands for the user's choice and is
        // reported once, with index 2.
        viewer.comboLessons->setCurrentIndex(2);
        QCOMPARE(select.count(), 1);
        QCOMPARE(select.first().first().toInt(), 2);
    }

    void closingReportsFinished()
    {
        TLessonViewer viewer;
        viewer.showPreview(QStringLiteral("P"), QString(), QStringLiteral("<p>x</p>"), 0);
        // Connected after the preview is shown, so it counts only what closing sends.
        QSignalSpy finished(&viewer, &TLessonViewer::finished);
        viewer.close();
        QCOMPARE(finished.count(), 1);
        QVERIFY(viewer.isHidden());
    }

    void welcomePages_data()
    {
        QTest::addColumn<int>("app");
        QTest::addColumn<int>("access");
        QTest::addColumn<QString>("page");
        // For app 1, access 0 gets the student page, and 1 and 2 share the teacher page.
        QTest::newRow("selvane") << 1 << 0 << "welcome_selvane_stu.html";
        QTest::newRow("selvane teacher") << 1 << 1 << "welcome_selvane_tea.html";
        QTest::newRow("selvane administrator") << 1 << 2 << "welcome_selvane_tea.html";
        QTest::newRow("vellomir") << 2 << 0 << "welcome_vellomir_stu.html";
        QTest::newRow("other") << 3 << 0 << "";
        QTest::newRow("none") << 0 << 2 << "";
    }
    void welcomePages()
    {
        QFETCH(int, app);
        QFETCH(int, access);
        QFETCH(QString, page);
        QCOMPARE(welcomePageName(app, access), page);
    }

    void modalViewerStartButton()
    {
        TLessonViewerModal viewer(QString(), QStringLiteral("Welcome!"), QStringLiteral("&Start"));
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Welcome!"));
        QCOMPARE(viewer.btnNext->text(), QStringLiteral("&Start"));
        // exec() does not return until the dialog is closed, so the click has to be queued before
        // it. The zero timer fires once the dialog's own event loop runs.
        QTimer::singleShot(0, viewer.btnNext, [&viewer] { QTest::mouseClick(viewer.btnNext, Qt::LeftButton); });
        QCOMPARE(viewer.exec(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestLessonViewer)
#include "tst_lessonviewer.moc"
