/*
 * Runs a course of two entries, a lesson page and a text page, through TCourseRunner and checks
 * which pages open, how the student moves between them and how the course ends. A test lays down a
 * plan with answerViewers and then starts the runner. Timers find each new viewer, log what it
 * shows in seen and press the planned button, while the test waits for the log or for
 * taskFinished. Message boxes go into the same log, so it gives the order of events. The last test
 * does without the runner and opens its viewers through previewLessonEntry.
 */
#include <QtTest>

#include <QApplication>
#include <QPointer>
#include <QResource>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>

#include "courses/courseentry.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "drills/topicmanager.h"
#include "lessons/lessonlist.h"
#include "lessons/lessonrunner.h"
#include "lessons/lessonviewer.h"
#include "lessons/lessonwidget.h"
#include "runners/courserunner.h"
#include "runners/courserunnerentry.h"
#include "settings/programsettings.h"
#include "tests/support/fixturetopic/practicefixture.h"
#include "users/user.h"
#include "widgets/forms.h"

namespace {
// initTestCase inserts rows under these numbers, and the session and the runner have to use the
// same ones.
const int kUser = 1000620;
const int kCourse = 1000621;

// Gives the first viewer on screen, or null. The class is matched by name through the meta-object,
// and a viewer that is closed but not yet deleted is passed over because it is no longer visible.
QWidget *visibleViewer()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("TLessonViewer"))
            return w;
    return nullptr;
}
} // namespace

// The lesson and display entries of an ordinary course show their pages in
// a lesson viewer; going on or closing it moves the course along.
class TestCourseLessonEntries : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;
    // Made anew for each test. The runner works with this pointer, so the session has to outlive
    // it.
    TPracticeSession *session = nullptr;
    QWidget *window = nullptr;
    // The log of one test. A page is written as "title|text", with "|<" added when it may go back;
    // a box is "box:" and its title; "no viewer" means the wait ran out.
    QStringList seen;

    // A failed QVERIFY2 returns from this helper only. The test is marked as failed, but the
    // caller carries on with its next line.
    void exec(const QString &sql)
    {
        QSqlQuery q(fx.database());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }

    // Answers the viewers as they open, one step of the plan each: "next"
    // goes on, "previous" goes back, "close" closes it. The course may still
    // be loading: each viewer is waited for up to 5 s.
    void answerViewers(const QStringList &plan, int triesLeft = 250)
    {
        if (plan.isEmpty())
            return;
        // Each try is a timer of its own, so the event loop runs in between and the course can go
        // on loading. 250 tries of 20 ms make up the wait.
        QTimer::singleShot(20, this, [this, plan, triesLeft] {
            QWidget *viewer = visibleViewer();
            // The viewer just answered may still be on screen, and must not use up the next step
            // of the plan. So each page has to come in a new viewer.
            if (!viewer || viewer == answered) {
                if (triesLeft > 0)
                    answerViewers(plan, triesLeft - 1);
                else
                    seen << QStringLiteral("no viewer");
                return;
            }
            answered = viewer;
            const QString how = plan.first();
            auto *lesson = viewer->findChild<TLessonWidget *>();
            // Logged before the button is pressed, as the viewer may be gone afterwards. Runs of
            // white space are folded and the text is cut at 40 characters, so longer pages can be
            // compared only by their beginning.
            seen << viewer->windowTitle() + QLatin1Char('|')
                        + lesson->browser()->toPlainText().simplified().left(40);
            auto *previous = viewer->findChild<QToolButton *>(QStringLiteral("btnPrevious"));
            if (previous->isEnabled())
                seen.last() += QStringLiteral("|<");
            // The next step is queued before this one acts, because a click or a close may carry
            // the course further before it returns. The next viewer gets the full number of tries
            // again.
            answerViewers(plan.mid(1));
            if (how == QLatin1String("next"))
                QTest::mouseClick(viewer->findChild<QToolButton *>(QStringLiteral("btnNext")), Qt::LeftButton);
            else if (how == QLatin1String("previous"))
                QTest::mouseClick(previous, Qt::LeftButton);
            else
                viewer->close();
        });
    }
    // Turns null when the viewer is deleted, so a later viewer that happens to get the same
    // address is not taken for the old one.
    QPointer<QWidget> answered;

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        exec(QStringLiteral("insert into G_USER (USER_NUM, LOGIN_NAME) values (%1, 'pages')").arg(kUser));
        exec(QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME, RESUME) "
                            "VALUES (%1, 0, 1, 'Reading First', 1)")
                 .arg(kCourse));
        // The window title expected later is longer than this ENTRY_TITLE, so a lesson page is not
        // titled by its entry alone.
        exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, LESSON_NUM) "
                            "VALUES (%1, 1, 1, 'Triads', 101)")
                 .arg(kCourse));
        // This entry brings its own text and needs no lesson. Its ENTRY_TITLE appears in the
        // window title as it stands.
        exec(QStringLiteral("INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, ENTRY_TITLE, DISPLAY_DESC) "
                            "VALUES (%1, 2, 3, 'Well done', '<p>That is the end of the reading.</p>')")
                 .arg(kCourse));
        TTaskResult r;
        QVERIFY2(TLessonList::instance().load(r, fx.database()), qPrintable(r.text()));
        programSettings()->appNum = 1;
        // The runner reaches the viewer through this function, so it has to be set before a course
        // with pages starts.
        TCourseRunner::setPageEntryViewer(showCourseLessonEntry);
        TLessonRunner::setLessonUrlRoot([] { return QStringLiteral("qrc:/lessons/en-US/"); });
        const QString bundle = QStringLiteral(SELVANE_BINARY_DIR "/app/lessons/lessons-en-US.rcc");
        // The qrc: address set above resolves only once the bundle is registered.
        QVERIFY(QResource::registerResource(bundle));
        setMessageBoxHook([this](const TMessageBoxRecord &box) {
            seen << QStringLiteral("box:") + box.title;
            return QMessageBox::Ok;
        });
    }

    void init()
    {
        // The database is shared by all the tests, so the course state one of them leaves behind
        // is removed before the next begins.
        exec(QStringLiteral("delete from G_COURSE_USER"));
        session = new TPracticeSession;
        session->db = fx.database();
        session->topics.reset(new TTopicManager);
        TTaskResult r;
        QVERIFY2(session->topics->load(r, fx.database(), 1, false), qPrintable(r.text()));
        session->cls.reset(new TClass);
        session->cls->CLASS_NUM = 1;
        session->user.reset(new TUser);
        session->user->USER_NUM = kUser;
        window = new QWidget;
        seen.clear();
    }

    // The runner is a local of the test and is already destroyed here, so nothing is using the
    // session or the window when they go.
    void cleanup()
    {
        delete window;
        delete session;
        window = nullptr;
        session = nullptr;
    }

    void pagesShowAndMoveOn()
    {
        TCourseRunner runner(session, window, window, nullptr, nullptr);
        // The spy is attached before the start, so that a signal sent early is still counted.
        QSignalSpy finished(&runner, &TAsyncTask::taskFinished);
        answerViewers({QStringLiteral("next"), QStringLiteral("next")});
        runner.start(kCourse, 0, session->topics, session->syllabusList, false);
        // Both pages have to be logged before they are read by index. On a timeout the macro
        // leaves the test.
        QTRY_VERIFY_WITH_TIMEOUT(seen.size() >= 2, 5000);
        QVERIFY2(seen.at(0).startsWith(QStringLiteral("Reading First - Triads: the four qualities|Triads: the four")),
                 qPrintable(seen.at(0)));
        // the second page may go back to the first
        QCOMPARE(seen.at(1), QStringLiteral("Reading First - Well done|That is the end of the reading.|<"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
        // the course records its entries; lesson statistics stay for the topic lessons
        QCOMPARE(queryRows(fx.database(), QStringLiteral("select count(*) from G_LESSON_STATS")),
                 QStringList{QStringLiteral("0")});
        // Two entries were gone through, so two results are expected in the whole table.
        QCOMPARE(queryRows(fx.database(), QStringLiteral("select count(*) from G_COURSE_RESULT")),
                 QStringList{QStringLiteral("2")});
    }

    // The pages come as Triads, Well done, Triads, Well done, which makes four lines in the log
    // before the box.
    void previousGoesBackAPage()
    {
        TCourseRunner runner(session, window, window, nullptr, nullptr);
        QSignalSpy finished(&runner, &TAsyncTask::taskFinished);
        // next, back from the second page, next, next
        answerViewers({QStringLiteral("next"), QStringLiteral("previous"), QStringLiteral("next"),
                       QStringLiteral("next")});
        runner.start(kCourse, 0, session->topics, session->syllabusList, false);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 8000);
        // four pages, then the course's word on finishing
        QCOMPARE(seen.size(), 5);
        QCOMPARE(seen.last(), QStringLiteral("box:Reading First"));
        // Only the second page may go back; going back shows the first again.
        QVERIFY2(!seen.at(0).endsWith(QLatin1String("|<")) && seen.at(1).endsWith(QLatin1String("|<"))
                     && seen.at(2).startsWith(QLatin1String("Reading First - Triads")),
                 qPrintable(seen.join(QLatin1Char('\n'))));
    }

    // Closing the first page counts as leaving the course: the runner still finishes, and the
    // second page never opens.
    void closingThePageLeavesTheCourse()
    {
        TCourseRunner runner(session, window, window, nullptr, nullptr);
        QSignalSpy finished(&runner, &TAsyncTask::taskFinished);
        answerViewers({QStringLiteral("close")});
        runner.start(kCourse, 0, session->topics, session->syllabusList, false);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
        // the page, then the course's own word on leaving
        QVERIFY2(seen.size() == 2 && seen.at(0).startsWith(QLatin1String("Reading First - Triads"))
                     && seen.at(1) == QLatin1String("box:Reading First"),
                 qPrintable(seen.join(QLatin1Char('\n'))));
        QVERIFY(!visibleViewer());
    }

    // The course entries page's Run: the page as the student sees it, without
    // selector or steps.
    void previewShowsThePageOnly()
    {
        TCourseEntry lesson;
        lesson.ENTRY_TYPE = TCourseEntry::ekLesson;
        lesson.LESSON_NUM = 102;
        // A QPointer, because the viewer is deleted after it closes and the test watches for that.
        QPointer<QWidget> viewer = previewLessonEntry(window, &lesson);
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Seventh chords"));
        // The viewer itself is visible, so false here means that this control was hidden.
        QVERIFY(!viewer->findChild<QWidget *>(QStringLiteral("comboLessons"))->isVisible());
        QVERIFY(!viewer->findChild<QWidget *>(QStringLiteral("btnNext"))->isVisible());
        QVERIFY(viewer->findChild<TLessonWidget *>()->browser()->toPlainText().contains(QLatin1String("seventh")));
        viewer->close();
        // Runs the event loop until the closed viewer has really been deleted.
        QTRY_VERIFY(viewer.isNull());

        // An entry without a lesson takes the window title from its own title. The same entry is
        // used again below with a file name in place of the text.
        TCourseEntry text;
        text.ENTRY_TYPE = TCourseEntry::ekDisplay;
        text.title = QStringLiteral("Before you start");
        text.DISPLAY_DESC = QStringLiteral("<p>Warm up your voice first.</p>");
        viewer = previewLessonEntry(window, &text);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Before you start"));
        QCOMPARE(viewer->findChild<TLessonWidget *>()->browser()->toPlainText().trimmed(),
                 QStringLiteral("Warm up your voice first."));
        viewer->close();

        // a page named in capitals is a page, looked up in its stored case
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("html-display")));
        QFile page(root.filePath(QStringLiteral("html-display/WEEK1.HTM")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body><p>Listen to the bass line.</p></body></html>");
        page.close();
        // The lambda holds a reference to the local folder, so it may not stay installed after
        // this test.
        TLessonRunner::setLessonUrlRoot([&root] { return QUrl::fromLocalFile(root.path() + QLatin1Char('/')).toString(); });
        text.DISPLAY_DESC = QStringLiteral("WEEK1.HTM");
        viewer = previewLessonEntry(window, &text);
        // The root is put back at once, ahead of the checks that could leave the function. The
        // page's address must therefore be settled while the viewer is being made.
        TLessonRunner::setLessonUrlRoot([] { return QStringLiteral("qrc:/lessons/en-US/"); });
        QTRY_COMPARE(viewer->findChild<TLessonWidget *>()->browser()->toPlainText().trimmed(),
                     QStringLiteral("Listen to the bass line."));
        viewer->close();

        // a lesson that is not on file opens no viewer and says why
        TCourseRunnerEntry::setLessonCheck([](int n) { return TLessonList::instance().findByNum(n) != nullptr; });
        TCourseEntry missing;
        missing.ENTRY_TYPE = TCourseEntry::ekLesson;
        missing.LESSON_NUM = 9999;
        QStringList boxes;
        // Stands in for the hook from initTestCase in order to keep text and details. Each box
        // adds two strings, so a size of 2 below means exactly one box.
        const TMessageBoxHook before = setMessageBoxHook([&boxes](const TMessageBoxRecord &box) {
            boxes << box.text << box.details;
            return QMessageBox::Ok;
        });
        QVERIFY(!previewLessonEntry(window, &missing));
        // The new hook refers to the local list, so the old one returns before any check that
        // could end the test.
        setMessageBoxHook(before);
        TCourseRunnerEntry::setLessonCheck({});
        QVERIFY(!visibleViewer());
        QCOMPARE(boxes.size(), 2);
        // The reason may stand in the text or in the details, so the two are searched together.
        QVERIFY2(boxes.at(0).startsWith(QLatin1String("Unable to view lesson"))
                     && (boxes.at(0) + boxes.at(1)).contains(QLatin1String("Unable to find lesson with number 9999.")),
                 qPrintable(boxes.join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(TestCourseLessonEntries)
#include "tst_courselessonentries.moc"
