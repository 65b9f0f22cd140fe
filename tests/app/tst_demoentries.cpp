// Every course and test of the demo school, as the stand-in serves it: each
// entry names what it runs, each run prepares in preview and shows its first
// entry, and each drill entry's drill starts with a question.

#include <QtTest>

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "app/programwiring.h"
#include "app/startup.h"
#include "session/appsession.h"
#include "courses/courseentry.h"
#include "courses/courselist.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "database/sqlquery.h"
#include "drills/drillform.h"
#include "drills/topicmanager.h"
#include "lessons/lessonlist.h"
#include "runners/courserunner.h"
#include "runners/courserunnerentry.h"
#include "runners/questionrunner.h"
#include "runners/singledrillrunner.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/fixturetopic/practicefixture.h"
#include "service/demoschool.h"
#include "tests/support/schooltemplate.h"
#include "users/user.h"
#include "widgets/forms.h"

// The database, the sessions and the hooks are set up once and serve all rows; each row is one
// course or test. A row first checks the entries as data, then starts the whole run, then starts
// its drill entries one by one.
class TestDemoEntries : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // One connection serves as main database, local database and practice session database, so it
    // is closed last.
    QSqlDatabase db;
    std::unique_ptr<TAppSession> appSession;
    // Owned here through a plain pointer and deleted in cleanupTestCase.
    TPracticeSession *session = nullptr;
    QWidget *window = nullptr;
    TPracticeToolBar toolBar;
    // Title and text of each message box since the row began; they are joined into the failure
    // messages to show why no drill came up.
    QStringList boxes;
    QStringList pages;

    // Numbers from 1900000 up with the given type, 0 for courses and 1 for tests, in ascending
    // order. A failed query gives an empty list, which everyRun_data then reports as a failure.
    QList<int> demoRuns(int type)
    {
        QList<int> nums;
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("select COURSE_NUM from G_COURSE where COURSE_NUM >= 1900000 and COURSE_TYPE = %1 "
                                  "order by COURSE_NUM")
                       .arg(type)))
            while (q.next())
                nums << q.value(0).toInt();
        return nums;
    }

    // The first visible drill window, or null. It does not tell whose window it is, so windows of
    // an earlier run must be gone before it is asked again.
    TDrillForm *shownDrillWindow() const
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *form = qobject_cast<TDrillForm *>(w))
                if (form->isVisible())
                    return form;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        TFirebirdFixture::prepareEnvironment();
        registerProgramParts();
        applyProgramSoundSettings();
        QList<TDemoLogin> logins;
        QString error;
        // Inside the temporary directory, so the served file is removed together with it.
        const QString served = dir.filePath(QStringLiteral("school/school.fdb"));
        QVERIFY2(TSchoolTemplate::prepare(served, false, logins, error), qPrintable(error));
        db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("demo"));
        db.setDatabaseName(served);
        db.setUserName(QStringLiteral("SYSDBA"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        programSettings()->appNum = 1;
        programSettings()->databaseCloud = false; // the school file read directly, levels too
        TTaskResult r;
        // Lessons are loaded here directly, which is why the start-up loop below skips the lessons
        // loader.
        QVERIFY2(TLessonList::instance().load(r, db), qPrintable(r.text()));
        // the reference lists the program loads at start-up
        appSession.reset(new TAppSession);
        appSession->mainDatabase() = db;
        appSession->localDatabase() = db;
        TStartupLoadContext context;
        context.session = appSession.get();
        context.database = db;
        // Loaders report in three ways: a plain one returns success and fills a task result, the
        // other two return lines or a text that must be empty. A loader without the function for
        // its kind is passed over.
        for (const TStartupLoader &loader : startupLoaders()) {
            if (loader.loadSwitch == lsLtiTasks || loader.loadSwitch == lsLessons)
                continue;
            TTaskResult step;
            if (loader.kind == TStartupLoader::Plain && loader.load)
                QVERIFY2(loader.load(step, context), qPrintable(QLatin1String(loader.stepText) + step.text()));
            else if (loader.kind == TStartupLoader::ErrorLines && loader.lines)
                QVERIFY2(loader.lines(context).isEmpty(), loader.stepText);
            else if (loader.kind == TStartupLoader::ErrorText && loader.text)
                QVERIFY2(loader.text(context).isEmpty(), loader.stepText);
        }
        session = new TPracticeSession;
        session->db = db;
        session->topics.reset(new TTopicManager);
        QVERIFY2(session->topics->load(r, db, 1, false), qPrintable(r.text()));
        // The syllabus list is given the topics, so the topic manager is loaded first.
        QVERIFY2(session->syllabusList->loadRows(r, db, session->topics, false, skAll, 0), qPrintable(r.text()));
        session->cls.reset(new TClass);
        session->cls->CLASS_NUM = 1;
        session->user.reset(new TUser);
        session->user->USER_NUM = TDemoSchool::StudentNum;
        window = new QWidget;
        // Boxes are answered at once, so none waits for a click. "Continue" is answered with Yes,
        // the rest with Ok.
        setMessageBoxHook([this](const TMessageBoxRecord &box) {
            boxes << box.title + QStringLiteral(": ") + box.text;
            // a test's introduction: begin it
            if (box.buttonTexts.contains(QStringLiteral("Continue")))
                return QMessageBox::Yes;
            return QMessageBox::Ok;
        });
        // a page is read and left with its next button
        TCourseRunner::setPageEntryViewer([this](const TCourseEntry *entry, const QString &, const QString &, bool,
                                                 QWidget *) {
            pages << entry->title;
            return int(TCourseRunner::pageNext);
        });
    }

    void cleanupTestCase()
    {
        // The viewer captures this object, so it is taken out before the members it writes to go
        // away.
        TCourseRunner::setPageEntryViewer(nullptr);
        // Taken down in reverse: the window, the practice session, the application session, and
        // then the connection they used.
        delete window;
        delete session;
        appSession.reset();
        db.close();
    }

    void everyRun_data()
    {
        QTest::addColumn<int>("courseNum");
        QTest::addColumn<bool>("test");
        // The row is named after the course number, so a failure tells which run broke. Type 1
        // sets the test column.
        for (int type : {0, 1})
            for (int num : demoRuns(type))
                QTest::newRow(qPrintable(QString::number(num))) << num << (type == 1);
        // Both kinds must be present; otherwise a school without tests, say, would pass with the
        // courses alone.
        QVERIFY(!demoRuns(0).isEmpty() && !demoRuns(1).isEmpty());
    }

    void everyRun()
    {
        QFETCH(int, courseNum);
        QFETCH(bool, test);
        boxes.clear();
        pages.clear();
        TCourseEntryList entries;
        TTaskResult r;
        TSqlQuery q(db);
        // The entries stay loaded for the whole function, as the last loop goes through them
        // again.
        QVERIFY2(TCourse::loadEntries(entries, r, q, courseNum, true), qPrintable(r.text()));
        QVERIFY(!entries.isEmpty());
        for (TCourseEntry *e : entries) {
            const QString where = QStringLiteral("entry %1").arg(e->ENTRY_NUM);
            // Blanks around the title don't count, and a single character is not enough: " A "
            // trims to length 1 and fails.
            QVERIFY2(e->title.trimmed().size() > 1, qPrintable(where + QStringLiteral(" has no title")));
            QVERIFY2(e->validationError(db, true).isEmpty(), qPrintable(where + QLatin1Char(' ')
                                                                        + e->validationError(db, true)));
            // A test may hold drill entries only, while a course may also have pages.
            if (test)
                QVERIFY2(TCourseEntry::kindHasDrill(e->ENTRY_TYPE), qPrintable(where + QStringLiteral(" is no drill")));
            // The drill is checked for null first; then both its level and its topic must be set
            // to a number above 0.
            if (e->ENTRY_TYPE == TCourseEntry::ekLevelDrill)
                QVERIFY2(e->drill() && e->drill()->LEVEL_DEF_NUM > 0 && e->drill()->topicNum > 0, qPrintable(where));
        }
        // the whole run prepares and shows its first drill (its pages read on the way)
        std::unique_ptr<TCourseRunner> run(test ? new TTestRunner(session, window, window, &toolBar, nullptr)
                                                : new TCourseRunner(session, window, window, &toolBar, nullptr));
        // The last argument asks for a preview. Page entries before the first drill are passed by
        // the viewer set in initTestCase.
        const bool started = run->start(courseNum, 0, session->topics, session->syllabusList, true);
        // Both the return value and the task result must be good, as either can tell of a failed
        // start.
        QVERIFY2(started && run->taskResult.isOk(),
                 qPrintable(run->taskResult.text() + QLatin1Char('\n') + boxes.join(QLatin1Char('\n'))));
        // Retried, because the window may appear only after events have been handled.
        QTRY_VERIFY2(shownDrillWindow(), qPrintable(boxes.join(QLatin1Char('\n'))));
        // The runner goes first, then the widgets it left to deleteLater. A window of this run
        // that stayed visible would satisfy the wait for the single drills below.
        run.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // every drill entry runs on its own, as the course entries page's Run does
        for (TCourseEntry *e : entries) {
            // Entries without a drill, such as pages, have nothing to run on their own.
            if (!e->drill())
                continue;
            // Made inside the loop, so each runner is destroyed before the next entry starts.
            TSingleDrillRunner single(session, window, window, &toolBar);
            QVERIFY2(single.startEntry(courseNum, e->ENTRY_NUM),
                     qPrintable(QStringLiteral("entry %1: ").arg(e->ENTRY_NUM) + single.result.text()));
            QTRY_VERIFY(shownDrillWindow());
        }
        // Clears the widgets left by the last single runners, so the next row starts without their
        // windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestDemoEntries)
#include "tst_demoentries.moc"
