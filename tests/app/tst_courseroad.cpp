// The demo student's road through a course and a timed test in the program
// as run, against the stand-in school: the course's media come first under
// their progress window, its lesson, its recorded question, its required
// quiz failed once, "Review lessons", the quiz passed, its closing page; then
// the quiz on its own, left to run out of time; the chords course to its
// closing page and back on the Home page; the rhythm check left to run out of
// time; the required quiz failed and its decision closed by the title bar
// does not let the course go on. Every step is a click.

#include "tests/app/programroad.h"

#include "app/homecourseinfo.h"
#include "app/mainpagestudenthome.h"
#include "app/mainwindow.h"
#include "courses/coursetimeslot.h"
#include "widgets/treewidget.h"
#include "drills/drillbuttonbox.h"
#include "drills/drillform.h"
#include "runners/base/resultpage.h"
#include "session/appsession.h"
#include "service/cloudserver.h"
#include "topics/intervals/sintcomdrill.h"
#include "widgets/progress.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QMessageBox>
#include <QPushButton>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {
const int kStudent = 1000000;
const int kCourse = 1900001;
const int kQuiz = 1900003;
const int kChords = 1900002;
const int kRhythm = 1900004;

// The road's part this run takes (SELVANE_ROAD_GROUP), all when unset.
bool inGroup(const char *group)
{
    const QByteArray chosen = qgetenv("SELVANE_ROAD_GROUP");
    return chosen.isEmpty() || chosen == group;
}
} // namespace

class tst_CourseRoad : public QObject
{
    Q_OBJECT
    TProgramRoad m_road;
    // What came up, in order: "progress:<caption>", "page:<title>",
    // "result:<verdict>", "decision:<buttons>", "box:<title>: <text>".
    QStringList m_seen;
    // The first lines of the message boxes that showed a picture of their own.
    QStringList m_pictured;
    // The decision form's buttons to click, in turn; the default when empty.
    QStringList m_decisions;
    QTimer m_progressWatch;

    TKorvunMain *window() const { return m_road.window(); }

    void watchProgress()
    {
        connect(&m_progressWatch, &QTimer::timeout, this, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *p = qobject_cast<TProgressForm *>(w);
                if (!p || !p->isVisible())
                    continue;
                const QString seen = QStringLiteral("progress:") + p->progressMessage();
                if (m_seen.isEmpty() || m_seen.last() != seen)
                    m_seen << seen;
            }
        });
        m_progressWatch.start(10);
    }

    void addHandlers(TModalDriver &driver)
    {
        driver.add([this](QWidget *modal) {
            if (!modal->inherits("TLessonViewer"))
                return false;
            m_seen << QStringLiteral("page:") + modal->windowTitle();
            auto *next = modal->findChild<QToolButton *>(QStringLiteral("btnNext"));
            TProgramRoad::clickSoon(next, 300);
            return true;
        });
        driver.add([this](QWidget *modal) {
            auto *page = modal->findChild<TResultPageMobile *>();
            if (!page)
                return false;
            m_seen << QStringLiteral("result:") + page->verdictLabel()->text();
            TProgramRoad::clickSoon(page->defaultButton());
            return true;
        });
        driver.add([this](QWidget *modal) {
            if (!modal->inherits("TCourseDrillActionForm"))
                return false;
            QStringList offered;
            QAbstractButton *chosen = nullptr;
            QAbstractButton *byDefault = nullptr;
            const QString wanted = m_decisions.value(0);
            for (QPushButton *b : modal->findChildren<QPushButton *>()) {
                if (!b->isVisible())
                    continue;
                const QString text = b->text().remove(QLatin1Char('&'));
                offered << text;
                if (b->isDefault())
                    byDefault = b;
                if (text == wanted)
                    chosen = b;
            }
            if (chosen)
                m_decisions.removeFirst();
            else
                chosen = byDefault;
            offered.sort();
            m_seen << QStringLiteral("decision:") + offered.join(QLatin1Char('|'));
            // "(close)": the form closed as by its title bar's button
            if (wanted == QLatin1String("(close)")) {
                m_decisions.removeFirst();
                QTimer::singleShot(0, modal, [modal] { modal->close(); });
                return true;
            }
            TProgramRoad::clickSoon(chosen);
            return true;
        });
        driver.declineRetryAndAdvice();
        driver.add([this](QWidget *modal) {
            // The test's results: read, then closed as a window.
            if (!modal->inherits("TSingleTestResultsForm"))
                return false;
            m_seen << QStringLiteral("results");
            QTimer::singleShot(300, modal, [modal] { modal->close(); });
            return true;
        });
        driver.add([this](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            if (!box->iconPixmap().isNull() && box->icon() == QMessageBox::NoIcon)
                m_pictured << box->text().section(QLatin1Char('\n'), 0, 0);
            m_seen << QStringLiteral("box:") + box->windowTitle() + QStringLiteral(": ") + box->text()
                          + (box->detailedText().isEmpty() ? QString() : QStringLiteral(" [%1]").arg(box->detailedText()));
            QTimer::singleShot(0, box, [box] { TProgramRoad::clickDefault(box); });
            return true;
        });
    }

    // Answers each question the running drill windows ask until the
    // activity ends or ms pass: the recorded interval by its name, the
    // comparisons wrong until the student has reviewed the lessons. After
    // `answers` answers (a negative count: no limit) the questions are left.
    void answerUntilEnded(QSignalSpy &ended, int answers, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        while (ended.isEmpty() && clock.elapsed() < ms
               && m_seen.filter(QRegularExpression(QStringLiteral("^box:Start (course|test)"))).isEmpty()) {
            QTest::qWait(50);
            if (answers == 0 || QApplication::activeModalWidget())
                continue;
            auto *form = qobject_cast<TDrillForm *>(TProgramRoad::findVisible("TDrillForm"));
            if (!form || !form->drill)
                continue;
            auto *buttons = form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"));
            QPushButton *submit = buttons ? buttons->button(TDrillButtonBox::Submit) : nullptr;
            if (!submit || !submit->isVisible() || !submit->isEnabled())
                continue;
            QRadioButton *answer = nullptr;
            if (auto *intcom = qobject_cast<TSIntComDrill *>(form->drill)) {
                const bool right = m_seen.filter(QStringLiteral("decision:")).filter(QStringLiteral("Review")).size() > 0;
                answer = form->findChild<QRadioButton *>((intcom->correctAnswer == 0) == right
                                                             ? QStringLiteral("answer1")
                                                             : QStringLiteral("answer2"));
            } else {
                for (QRadioButton *r : form->findChildren<QRadioButton *>())
                    if (r->isVisible() && r->text().remove(QLatin1Char('&')) == QLatin1String("Minor 3rd"))
                        answer = r;
                // any other choice question: its first answer, right or wrong
                for (QRadioButton *r : form->findChildren<QRadioButton *>())
                    if (!answer && r->isVisible() && r->isEnabled())
                        answer = r;
            }
            if (!answer || !answer->isVisible() || !answer->isEnabled())
                continue;
            const int results = m_seen.filter(QStringLiteral("result:")).size();
            QTest::mouseClick(answer, Qt::LeftButton, Qt::NoModifier, QPoint(8, answer->height() / 2));
            TProgramRoad::click(submit);
            if (answers > 0)
                --answers;
            // The answer's result page comes and goes before the next question.
            TProgramRoad::waitFor([&] { return !ended.isEmpty() || m_seen.filter(QStringLiteral("result:")).size() > results; },
                                  10000);
        }
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_road.startSchool(error), qPrintable(error));
        // The teacher has given the quiz 40 seconds: time enough for its
        // sittings in the course, and a short wait for it to run out.
        m_road.queryServed(QStringLiteral("update G_COURSE set TIME_LIMIT = 40, WARNING_TIME_SECS = 15 where "
                                          "COURSE_NUM = %1")
                               .arg(kQuiz));
        m_road.queryServed(
            QStringLiteral("update G_COURSE_ENTRY set TIME_LIMIT_SECS = 40 where COURSE_NUM = %1").arg(kQuiz));
        // and the rhythm check 15 seconds
        m_road.queryServed(QStringLiteral("update G_COURSE set TIME_LIMIT = 15, WARNING_TIME_SECS = 5 where "
                                          "COURSE_NUM = %1")
                               .arg(kRhythm));
        m_road.queryServed(
            QStringLiteral("update G_COURSE_ENTRY set TIME_LIMIT_SECS = 15 where COURSE_NUM = %1").arg(kRhythm));
        QCOMPARE(m_road.queryServed(QStringLiteral("select c.TIME_LIMIT, e.TIME_LIMIT_SECS from G_COURSE c join "
                                                   "G_COURSE_ENTRY e on e.COURSE_NUM = c.COURSE_NUM where "
                                                   "c.COURSE_NUM = %1")
                                        .arg(kQuiz)),
                 QStringList{QStringLiteral("40|40")});
        QVERIFY2(m_road.startProgram(m_road.student(), error), qPrintable(error));
        QVERIFY(window());
        watchProgress();
    }

    void courseWithAFailedQuiz()
    {
        if (!inGroup("intervals"))
            QSKIP("another group");
        TModalDriver driver;
        addHandlers(driver);
        QSignalSpy ended(&window()->session(), &TAppSession::activityEnded);
        // The media server answers slowly enough for its progress to show.
        m_road.server()->setMediaMode(TCloudServer::mmSlow);
        m_road.server()->clearMediaRequests();
        m_decisions = QStringList{QStringLiteral("Review lessons")};
        m_seen.clear();
        QVERIFY(m_road.startHomeTask(kCourse, 4));
        // The first sitting of the quiz fails, the second passes.
        answerUntilEnded(ended, -1, 240000);
        m_road.server()->setMediaMode(TCloudServer::mmNormal);
        const QString seen = m_seen.join(QLatin1Char('\n'));
        QVERIFY2(!ended.isEmpty(), qPrintable(seen));
        // The recording and its answer came before the first page.
        const int fetching = m_seen.indexOf(QStringLiteral("progress:Fetching media"));
        const int firstPage = m_seen.indexOf(QRegularExpression(QStringLiteral("^page:.*")));
        QVERIFY2(fetching >= 0 && fetching < firstPage, qPrintable(seen));
        QVERIFY2(m_road.server()->mediaRequests(QStringLiteral("media")) >= 2, qPrintable(seen));
        QVERIFY2(seen.contains(QStringLiteral("decision:Repeat test|Review lessons")), qPrintable(seen));
        // Stored: each entry of the course, the lesson twice.
        const QStringList rows = m_road.queryServed(
            QStringLiteral("select r.ENTRY_NUM, count(*) from G_COURSE_RESULT r join G_COURSE_USER cu on "
                           "cu.COURSE_USER_NUM = r.COURSE_USER_NUM where cu.USER_NUM = %1 and cu.COURSE_NUM = %2 "
                           "and cu.TEST_NUM is null group by r.ENTRY_NUM order by r.ENTRY_NUM")
                .arg(kStudent)
                .arg(kCourse));
        QVERIFY2(rows.size() == 4, qPrintable(rows.join(QLatin1Char('\n')) + QLatin1Char('\n') + seen));
        // The quiz inside the course: two sittings, the first failed.
        const QStringList sittings = m_road.queryServed(
            QStringLiteral("select r.COURSE_ATTEMPT_NUM, r.DRILL_ATTEMPTED, r.DRILL_CORRECT from G_COURSE_RESULT r "
                           "join G_COURSE_USER cu on cu.COURSE_USER_NUM = r.COURSE_USER_NUM where cu.USER_NUM = %1 "
                           "and cu.COURSE_NUM = %2 and cu.TEST_NUM = %3 order by r.COURSE_ATTEMPT_NUM")
                .arg(kStudent)
                .arg(kCourse)
                .arg(kQuiz));
        QVERIFY2(sittings == (QStringList{QStringLiteral("1|4|0"), QStringLiteral("2|4|4")}),
                 qPrintable(sittings.join(QLatin1Char('\n'))));
    }

    // The required quiz failed and its decision closed by the title bar: the
    // course does not go past the quiz until it is passed.
    void requiredPassNotSkippedByAClose()
    {
        if (!inGroup("requiredpass"))
            QSKIP("another group");
        TModalDriver driver;
        addHandlers(driver);
        QSignalSpy ended(&window()->session(), &TAppSession::activityEnded);
        m_decisions = QStringList{QStringLiteral("(close)"), QStringLiteral("Review lessons")};
        m_seen.clear();
        QVERIFY(m_road.startHomeTask(kCourse, 4));
        answerUntilEnded(ended, -1, 240000);
        const QString seen = m_seen.join(QLatin1Char('\n'));
        QVERIFY2(!ended.isEmpty(), qPrintable(seen));
        const QStringList sittings = m_road.queryServed(
            QStringLiteral("select r.DRILL_ATTEMPTED, r.DRILL_CORRECT from G_COURSE_RESULT r join G_COURSE_USER cu on "
                           "cu.COURSE_USER_NUM = r.COURSE_USER_NUM where cu.USER_NUM = %1 and cu.COURSE_NUM = %2 "
                           "and cu.TEST_NUM = %3 order by r.COURSE_ATTEMPT_NUM")
                .arg(kStudent)
                .arg(kCourse)
                .arg(kQuiz));
        const QStringList closing = m_road.queryServed(
            QStringLiteral("select count(*) from G_COURSE_RESULT r join G_COURSE_USER cu on cu.COURSE_USER_NUM = "
                           "r.COURSE_USER_NUM where cu.USER_NUM = %1 and cu.COURSE_NUM = %2 and cu.TEST_NUM is null "
                           "and r.ENTRY_NUM = 4")
                .arg(kStudent)
                .arg(kCourse));
        // the closing page only after a sitting that passed
        QVERIFY2(sittings.value(0) == QLatin1String("4|0"), qPrintable(sittings.join(QLatin1Char('\n'))));
        QVERIFY2(closing.value(0) == QLatin1String("0") || sittings.contains(QStringLiteral("4|4")),
                 qPrintable(sittings.join(QLatin1Char('\n')) + QLatin1Char('\n') + seen));
    }

    void timedQuizRunsOut()
    {
        if (!inGroup("intervals"))
            QSKIP("another group");
        TModalDriver driver;
        addHandlers(driver);
        QSignalSpy ended(&window()->session(), &TAppSession::activityEnded);
        m_seen.clear();
        QVERIFY(m_road.startHomeTask(kQuiz, 6));
        // One answer, then the time runs out on the second question.
        answerUntilEnded(ended, 1, 90000);
        const QString seen = m_seen.join(QLatin1Char('\n'));
        QVERIFY2(!ended.isEmpty(), qPrintable(seen));
        QVERIFY2(seen.contains(QStringLiteral("box:Interval quiz: You have run out of time!")), qPrintable(seen));
        // The test asked to start under its own picture.
        QVERIFY2(m_pictured.contains(QStringLiteral("This test contains 1 entry with 4 questions.")),
                 qPrintable(m_pictured.join(QLatin1Char('\n'))));
        // Stored as timed out: the answer given; the question left without an answer is not counted.
        const QStringList rows = m_road.queryServed(
            QStringLiteral("select r.ENTRY_NUM, r.DRILL_ATTEMPTED, r.DRILL_CORRECT, r.ENTRY_ACTION from G_COURSE_RESULT r "
                           "join G_COURSE_USER cu on cu.COURSE_USER_NUM = r.COURSE_USER_NUM where cu.USER_NUM = %1 "
                           "and cu.TEST_NUM = %2 and cu.COURSE_NUM is null")
                .arg(kStudent)
                .arg(kQuiz));
        QVERIFY2(rows == QStringList{QStringLiteral("1|1|0|5")}, qPrintable(rows.join(QLatin1Char('\n')) + QLatin1Char('\n') + seen));
    }

    // The teacher sets the course for an hour of a school an hour east: the home page, refreshed with a
    // click, shows it open now and until the end of that hour in the student's own time.
    void zonedTimeslotInTheStudentsTime()
    {
        if (!inGroup("intervals"))
            QSKIP("another group");
        const QDateTime now = QDateTime::currentDateTime();
        const int local = now.offsetFromUtc() / 60;
        const QStringList zones = m_road.queryServed(
            QStringLiteral("select first 1 TIME_ZONE_NUM from G_TIME_ZONE where UTC_OFFSET_MINS = %1").arg(local + 60));
        if (zones.isEmpty())
            QSKIP("no time zone an hour east of the local one");
        const QDateTime there = now.toUTC().addSecs(qint64(local + 60) * 60);
        const QTime from = there.addSecs(-1800).time(), to = there.addSecs(1800).time();
        if (there.addSecs(-1800).date() != there.date() || there.addSecs(1800).date() != there.date()
            || now.addSecs(1800).date() != now.date())
            QSKIP("the hour crosses midnight");
        const QStringList saved = m_road.queryServed(
            QStringLiteral("select TIMESLOT_TYPE from G_COURSE_TIMESLOT where COURSE_NUM = %1").arg(kCourse));
        m_road.queryServed(QStringLiteral("update G_COURSE_TIMESLOT set TIMESLOT_TYPE = 0, START_DATE = '%1', "
                                          "START_TIME_FROM = '%1 %2', START_TIME_TO = '%1 %3', TIME_ZONE_NUM = %4 "
                                          "where COURSE_NUM = %5")
                               .arg(there.date().toString(Qt::ISODate), from.toString(QStringLiteral("HH:mm")),
                                    to.toString(QStringLiteral("HH:mm")), zones.first())
                               .arg(kCourse));
        auto restore = qScopeGuard([this] {
            m_road.queryServed(QStringLiteral("update G_COURSE_TIMESLOT set TIMESLOT_TYPE = 1, START_DATE = "
                                              "'2024-01-01', START_TIME_FROM = null, START_TIME_TO = null, "
                                              "TIME_ZONE_NUM = null where COURSE_NUM = %1")
                                   .arg(kCourse));
        });
        QCOMPARE(saved, QStringList{QStringLiteral("1")});
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_student")));
        auto *home = window()->findChild<TMainPageStudentHome *>();
        QVERIFY(home);
        auto *menu = home->findChild<QToolButton *>(QStringLiteral("btnMiscMenu"));
        QVERIFY(TProgramRoad::clickMenuEntry(menu, QStringLiteral("Refresh")));
        // due today at the end of the hour, in the student's time
        const QString end = QLocale::system().toString(to.addSecs(-3600), shortTimeFormat());
        QTreeWidgetItem *due = nullptr;
        QVERIFY(TProgramRoad::waitFor(
            [&] {
                due = home->tasks()->findItem(kCourse, 4);
                return due && due->text(0).contains(end);
            },
            10000));
        home->tasks()->scrollToItem(due);
        QTest::mouseClick(home->tasks()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          home->tasks()->visualItemRect(due).center());
        QTRY_COMPARE(home->courseInfo()->availability()->text(), QStringLiteral("Available until %1 today.").arg(end));
    }

    // The chords course to its closing page: the course's end box answered,
    // the program stays, back on the Home page, the course stored as done.
    void chordsCourseToItsEnd()
    {
        if (!inGroup("chords"))
            QSKIP("another group");
        TModalDriver driver;
        addHandlers(driver);
        QSignalSpy ended(&window()->session(), &TAppSession::activityEnded);
        // the program as run would end with its last window (this loop does not)
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        m_seen.clear();
        QVERIFY(m_road.startHomeTask(kChords, 17));
        answerUntilEnded(ended, -1, 180000);
        const QString seen = m_seen.join(QLatin1Char('\n'));
        QVERIFY2(!ended.isEmpty(), qPrintable(seen));
        QVERIFY2(seen.contains(QStringLiteral("You have finished the course!")), qPrintable(seen));
        QVERIFY2(TProgramRoad::waitFor([this] { return window()->isVisible() && !QApplication::activeModalWidget()
                                                         && window()->findChild<TMainPageStudentHome *>()
                                                         && window()->findChild<TMainPageStudentHome *>()->isVisible(); },
                                       10000),
                 qPrintable(seen));
        QVERIFY(!TProgramRoad::findVisible("TDrillForm"));
        QCOMPARE(lastClosed.count(), 0);
        // the main window still takes clicks
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_practise")));
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_student")));
        const QStringList rows = m_road.queryServed(
            QStringLiteral("select distinct r.ENTRY_NUM from G_COURSE_RESULT r join G_COURSE_USER cu on "
                           "cu.COURSE_USER_NUM = r.COURSE_USER_NUM where cu.USER_NUM = %1 and cu.COURSE_NUM = %2 "
                           "order by r.ENTRY_NUM")
                .arg(kStudent)
                .arg(kChords));
        QVERIFY2(rows == (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}),
                 qPrintable(rows.join(QLatin1Char('\n')) + QLatin1Char('\n') + seen));
    }

    // The rhythm check left untouched until its time runs out: told, stored as timed out.
    void rhythmCheckRunsOut()
    {
        if (!inGroup("chords"))
            QSKIP("another group");
        TModalDriver driver;
        addHandlers(driver);
        QSignalSpy ended(&window()->session(), &TAppSession::activityEnded);
        m_seen.clear();
        QVERIFY(m_road.startHomeTask(kRhythm, 20));
        answerUntilEnded(ended, 0, 90000);
        const QString seen = m_seen.join(QLatin1Char('\n'));
        QVERIFY2(!ended.isEmpty(), qPrintable(seen));
        QVERIFY2(seen.contains(QStringLiteral("box:Rhythm check: You have run out of time!")), qPrintable(seen));
        const QStringList rows = m_road.queryServed(
            QStringLiteral("select r.ENTRY_ACTION from G_COURSE_RESULT r join G_COURSE_USER cu on "
                           "cu.COURSE_USER_NUM = r.COURSE_USER_NUM where cu.USER_NUM = %1 and cu.TEST_NUM = %2 "
                           "and cu.COURSE_NUM is null")
                .arg(kStudent)
                .arg(kRhythm));
        QVERIFY2(rows == QStringList{QStringLiteral("5")}, qPrintable(rows.join(QLatin1Char('\n')) + QLatin1Char('\n') + seen));
        QVERIFY(TProgramRoad::waitFor([this] { return window()->isVisible() && !QApplication::activeModalWidget(); }, 10000));
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_practise")));
    }

    // The main window closed during a course, Yes to the question: the whole
    // program ends, its drill and course windows with it. Last: the program ends.
    void closingTheMainWindowEndsTheProgram()
    {
        if (!inGroup("intervals"))
            QSKIP("another group");
        TModalDriver driver;
        QStringList asked;
        driver.add([&asked](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box || !box->text().startsWith(QStringLiteral("Are you sure that you want to close")))
                return false;
            asked << box->text();
            TProgramRoad::clickSoon(box->button(QMessageBox::Yes));
            return true;
        });
        addHandlers(driver);
        QVERIFY(m_road.startHomeTask(kCourse, 4));
        QVERIFY(TProgramRoad::waitFor([] {
            return TProgramRoad::findVisible("TDrillForm") && !QApplication::activeModalWidget();
        }, 60000));
        QTimer::singleShot(0, window(), [this] { window()->close(); });
        // as in main(): the program ends when its loop does
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        deadline.start(15000);
        QCOMPARE(QCoreApplication::exec(), 0);
        deadline.stop();
        QCOMPARE(asked.size(), 1);
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), w->metaObject()->className());
        m_road.stopProgram();
    }

    void cleanupTestCase() { m_road.stopProgram(); }
};

SELVANE_ROAD_TEST_MAIN(tst_CourseRoad)
#include "tst_courseroad.moc"
