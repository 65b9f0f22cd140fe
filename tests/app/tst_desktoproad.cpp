// The demo student on an X desktop with a window manager: every click is
// the pointer's own (the X test extension), windows are closed by the
// window manager's close request, and each modal window met must stand
// over the window it belongs to. A course taken to its end brings the
// student back to the home page, the program still running.

#include "tests/app/programroad.h"
#include "tests/support/desktopinput.h"

#include "app/mainpages.h"
#include "app/mainpagestudenthome.h"
#include "app/mainwindow.h"
#include "drills/drillbuttonbox.h"
#include "drills/drillform.h"
#include "runners/base/resultpage.h"
#include "service/cloudserver.h"
#include "session/appsession.h"
#include "topics/intervals/sintcomdrill.h"
#include "widgets/progress.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

namespace {
const int kStudent = 1000000;
const int kIntervalsCourse = 1900001;
const int kChordsCourse = 1900002;

// Why a shown modal window would not stay above its window under a window manager.
QString ownerProblem(QWidget *modal)
{
    QWindow *handle = modal->windowHandle();
    if (!handle)
        return QString();
    const Qt::WindowType type = modal->windowType();
    if (type != Qt::Dialog && type != Qt::Tool && type != Qt::Sheet)
        return QStringLiteral("%1 \"%2\" is not a dialog").arg(QLatin1String(modal->metaObject()->className()),
                                                             modal->windowTitle());
    QWindow *owner = handle->transientParent();
    if (!owner || !owner->isVisible())
        return QStringLiteral("%1 \"%2\" has no shown window to stand over")
            .arg(QLatin1String(modal->metaObject()->className()), modal->windowTitle());
    return QString();
}
} // namespace

class tst_DesktopRoad : public QObject
{
    Q_OBJECT
    TProgramRoad m_road;
    QStringList m_seen;
    QStringList m_ownerProblems;
    // The choice after an entry is closed by the window manager, not answered.
    bool m_closeDecisions = false;
    // The program runs as the teacher (after the student's steps).
    bool m_teacher = false;
    // The requests of a new syllabus's step up to its save.
    int m_requestsToSave = 0;

    TKorvunMain *window() const { return m_road.window(); }

    // Every modal window met is checked, then answered with a real click.
    void addHandlers(TModalDriver &driver)
    {
        driver.add([this](QWidget *modal) {
            const QString problem = ownerProblem(modal);
            if (!problem.isEmpty())
                m_ownerProblems << problem;
            return false;
        });
        driver.add([this](QWidget *modal) {
            if (!modal->inherits("TLessonViewer"))
                return false;
            m_seen << QStringLiteral("page:") + modal->windowTitle();
            auto *next = modal->findChild<QToolButton *>(QStringLiteral("btnNext"));
            QTimer::singleShot(300, modal, [next] { TDesktopInput::click(next); });
            return true;
        });
        driver.add([this](QWidget *modal) {
            auto *page = modal->findChild<TResultPageMobile *>();
            if (!page)
                return false;
            m_seen << QStringLiteral("result");
            QTimer::singleShot(100, page, [page] { TDesktopInput::click(page->defaultButton()); });
            return true;
        });
        driver.add([this](QWidget *modal) {
            if (!modal->inherits("TCourseDrillActionForm"))
                return false;
            QStringList offered;
            QAbstractButton *byDefault = nullptr;
            for (QPushButton *b : modal->findChildren<QPushButton *>())
                if (b->isVisible()) {
                    offered << b->text().remove(QLatin1Char('&'));
                    if (b->isDefault())
                        byDefault = b;
                }
            offered.sort();
            m_seen << QStringLiteral("decision:") + offered.join(QLatin1Char('|'));
            if (m_closeDecisions)
                QTimer::singleShot(300, modal, [modal] { TDesktopInput::closeWindow(modal); });
            else
                QTimer::singleShot(100, modal, [byDefault] { TDesktopInput::click(byDefault); });
            return true;
        });
        driver.declineRetryAndAdvice();
        driver.add([this](QWidget *modal) {
            // a test's results: read, then closed by the window manager
            if (!modal->inherits("TSingleTestResultsForm"))
                return false;
            m_seen << QStringLiteral("results");
            QTimer::singleShot(300, modal, [modal] { TDesktopInput::closeWindow(modal); });
            return true;
        });
        driver.add([this](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            m_seen << QStringLiteral("box:") + box->text();
            QTimer::singleShot(100, box, [box] {
                QAbstractButton *b = box->defaultButton() ? static_cast<QAbstractButton *>(box->defaultButton())
                                                          : box->buttons().value(0);
                TDesktopInput::click(b);
            });
            return true;
        });
    }

    // Answers the questions of the drill windows until the activity ends, or
    // until stop says so: the chord drill with its first chord, the recorded
    // interval by its name, the interval comparisons always wrong.
    void answerUntilEnded(QSignalSpy &ended, int ms, const std::function<bool()> &stop = {})
    {
        QElapsedTimer clock;
        clock.start();
        while (ended.isEmpty() && clock.elapsed() < ms && !(stop && stop())) {
            QTest::qWait(50);
            if (QApplication::activeModalWidget())
                continue;
            auto *form = qobject_cast<TDrillForm *>(TProgramRoad::findVisible("TDrillForm"));
            if (!form)
                continue;
            auto *buttons = form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"));
            QPushButton *submit = buttons ? buttons->button(TDrillButtonBox::Submit) : nullptr;
            QRadioButton *answer = form->findChild<QRadioButton *>(QStringLiteral("chordButton0"));
            if (auto *intcom = qobject_cast<TSIntComDrill *>(form->drill))
                answer = form->findChild<QRadioButton *>(intcom->correctAnswer == 0 ? QStringLiteral("answer2")
                                                                                    : QStringLiteral("answer1"));
            else if (!answer)
                for (QRadioButton *r : form->findChildren<QRadioButton *>())
                    if (r->isVisible() && r->text().remove(QLatin1Char('&')) == QLatin1String("Minor 3rd"))
                        answer = r;
            if (!submit || !submit->isVisible() || !submit->isEnabled() || !answer || !answer->isVisible()
                || !answer->isEnabled())
                continue;
            const int results = m_seen.count(QStringLiteral("result"));
            TDesktopInput::click(answer, QPoint(8, answer->height() / 2));
            TProgramRoad::waitFor([answer] { return answer->isChecked(); }, 2000);
            TDesktopInput::click(submit);
            TProgramRoad::waitFor([&] { return !ended.isEmpty() || m_seen.count(QStringLiteral("result")) > results; },
                                  10000);
        }
    }

private slots:
    void initTestCase()
    {
        QString reason;
        if (!TDesktopInput::available(&reason))
            QSKIP(qPrintable(QStringLiteral("no real input here: ") + reason));
        QString error;
        QVERIFY2(m_road.startSchool(error), qPrintable(error));
        QVERIFY2(m_road.startProgram(m_road.student(), error), qPrintable(error));
        QVERIFY(window());
    }

    // The chords course to its end: the lesson, the drill, the closing page
    // and the closing box; then the home page, the program running.
    void courseEndsOnTheHomePage()
    {
        TModalDriver driver;
        addHandlers(driver);
        QSignalSpy ended(&window()->session(), &TAppSession::activityEnded);
        QPointer<TKorvunMain> main = window();
        QVERIFY(m_road.startHomeTask(kChordsCourse, 17));
        answerUntilEnded(ended, 180000);
        const QString seen = m_seen.join(QLatin1Char('\n'));
        QVERIFY2(!ended.isEmpty(), qPrintable(seen));
        QVERIFY2(seen.contains(QStringLiteral("You have finished the course!")), qPrintable(seen));
        // back on the home page, which takes the pointer's clicks
        QVERIFY(main);
        QVERIFY(TProgramRoad::waitFor(
            [this] {
                auto *home = window()->findChild<TMainPageStudentHome *>();
                return home && home->isVisible() && !QApplication::activeModalWidget()
                       && window()->mainPages()->navigationEnabled();
            },
            10000));
        QVERIFY(window()->isVisible());
        QVERIFY2(m_ownerProblems.isEmpty(), qPrintable(m_ownerProblems.join(QLatin1Char('\n'))));
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_practise")));
    }

    // A practised drill closed by the window manager: the practice score box
    // stands over the main window, wholly on the screen, each time (the box
    // comes while the window manager handles the drill window's going).
    void practiceScoreOverTheMainWindow()
    {
        TModalDriver driver;
        QStringList placed;
        int boxes = 0;
        driver.add([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box || box->windowTitle() != QLatin1String("Practice Score"))
                return false;
            // read once the window manager has placed it
            QTimer::singleShot(500, box, [&, box] {
                const QRect frame = box->frameGeometry();
                const QRect main = window()->frameGeometry();
                if (!box->screen()->availableGeometry().contains(frame))
                    placed << QStringLiteral("the box at (%1, %2) %3 x %4 is not on the screen")
                                  .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
                if (!main.contains(frame.center()))
                    placed << QStringLiteral("the box at (%1, %2) is not over the main window at (%3, %4) %5 x %6")
                                  .arg(frame.x()).arg(frame.y()).arg(main.x()).arg(main.y())
                                  .arg(main.width()).arg(main.height());
                ++boxes;
                TDesktopInput::click(box->defaultButton());
            });
            return true;
        });
        addHandlers(driver);
        const int misplacedBefore = TProgramRoad::placementProblems().size();
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_practise")));
        for (int round = 1; round <= 5; ++round) {
            m_seen.clear();
            // the level choice comes back after a drill: its Start again
            QWidget *choice = TProgramRoad::findVisible("TfrmLevelSyllabusChoose");
            QPointer<TDrillForm> form = m_road.startLevel(choice ? choice : m_road.openLevelChoice(201));
            QVERIFY2(form, qPrintable(QString::number(round)));
            QSignalSpy ended(&window()->session(), &TAppSession::activityEnded);
            answerUntilEnded(ended, 60000, [this] { return m_seen.count(QStringLiteral("result")) >= 1; });
            QVERIFY2(m_seen.contains(QStringLiteral("result")), qPrintable(m_seen.join(QLatin1Char('\n'))));
            QVERIFY(TProgramRoad::waitFor([&] { return form && form->isVisible() && !QApplication::activeModalWidget(); },
                                          10000));
            QVERIFY(TDesktopInput::closeWindow(form));
            QVERIFY2(TProgramRoad::waitFor([&] { return boxes == round; }, 20000),
                     qPrintable(driver.boxes.join(QLatin1Char('\n'))));
            QVERIFY(TProgramRoad::waitFor([this] {
                return !QApplication::activeModalWidget() && window()->mainPages()->navigationEnabled();
            }, 10000));
        }
        // the level choice back last goes by its close, for the steps after
        if (QWidget *choice = TProgramRoad::findVisible("TfrmLevelSyllabusChoose")) {
            QPointer<QWidget> gone(choice);
            QVERIFY(TDesktopInput::closeWindow(choice));
            QVERIFY(TProgramRoad::waitFor([&] {
                return (!gone || !gone->isVisible()) && window()->mainPages()->navigationEnabled();
            }, 10000));
        }
        // the home page reads the practice before the next step starts a course
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_student")));
        auto *home = window()->findChild<TMainPageStudentHome *>();
        QVERIFY(home);
        QVERIFY(TProgramRoad::waitFor([home] { return !home->reloadPending() && !QApplication::activeModalWidget(); },
                                      20000));
        placed << TProgramRoad::placementProblems().mid(misplacedBefore) << m_ownerProblems;
        QVERIFY2(placed.isEmpty(), qPrintable(placed.join(QLatin1Char('\n'))));
    }

    // The intervals course's quiz must be passed: failed, its "Keep trying!"
    // choice closed by the window manager's close button repeats the quiz;
    // the course never reaches its closing page.
    void requiredTestClosedByTheWindowManager()
    {
        TModalDriver driver;
        addHandlers(driver);
        m_closeDecisions = true;
        m_seen.clear();
        QSignalSpy ended(&window()->session(), &TAppSession::activityEnded);
        QVERIFY(m_road.startHomeTask(kIntervalsCourse, 4));
        // the quiz failed once, its choice closed, the quiz sat again and failed again
        answerUntilEnded(ended, 240000, [this] { return m_seen.count(QStringLiteral("decision:Repeat test|Review lessons")) >= 2; });
        const QString seen = m_seen.join(QLatin1Char('\n'));
        QVERIFY2(m_seen.count(QStringLiteral("decision:Repeat test|Review lessons")) >= 2, qPrintable(seen));
        QVERIFY2(ended.isEmpty(), qPrintable(seen));
        QVERIFY2(!seen.contains(QStringLiteral("page:Grade 1 ear training - Intervals - Well done")), qPrintable(seen));
        const QStringList closing = m_road.queryServed(
            QStringLiteral("select count(*) from G_COURSE_RESULT r join G_COURSE_USER cu on cu.COURSE_USER_NUM = "
                           "r.COURSE_USER_NUM where cu.USER_NUM = %1 and cu.COURSE_NUM = %2 and r.ENTRY_NUM = 4")
                .arg(kStudent)
                .arg(kIntervalsCourse));
        QCOMPARE(closing, QStringList{QStringLiteral("0")});
        QVERIFY2(m_ownerProblems.isEmpty(), qPrintable(m_ownerProblems.join(QLatin1Char('\n'))));
        m_closeDecisions = false;
    }

    // The teacher's "+" on the Syllabus page and a name typed at once, while
    // the progress window shows: nothing the keys do cancels the step, and the
    // name is the new syllabus's. A new syllabus whose list cannot be read
    // back leaves no row behind.
    void newSyllabusNamedAtOnce_data()
    {
        QTest::addColumn<bool>("readFails");
        QTest::newRow("typed while the progress window shows") << false;
        QTest::newRow("the list not read back") << true;
    }

    void newSyllabusNamedAtOnce()
    {
        QFETCH(bool, readFails);
        QString error;
        if (!m_teacher) {
            m_road.stopProgram();
            QVERIFY2(m_road.startProgram(m_road.teacher(), error), qPrintable(error));
            m_teacher = true;
        }
        TModalDriver driver;
        addHandlers(driver);
        m_seen.clear();
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_syllabus")));
        QWidget *page = window()->mainPages()->currentPage();
        auto *add = page ? page->findChild<QToolButton *>(QStringLiteral("btnInsertSyllabus")) : nullptr;
        auto *name = page ? page->findChild<QLineEdit *>(QStringLiteral("edtSyllabusName")) : nullptr;
        QVERIFY(add && name && add->isEnabled());
        auto count = [this](const QString &where) {
            return m_road.queryServed(QStringLiteral("select count(*) from G_SYLLABUS") + where).value(0).toInt();
        };
        const QString unnamed = QStringLiteral(" where SYLLABUS_NAME like '%NEW SYLLABUS%'");
        const int before = count(QString());
        TCloudServer *server = m_road.server();
        QVERIFY(server);
        const int sentBefore = server->requests().size();
        // (keys held back while the step runs are read with the keyboard's state after it:
        // no capitals)
        const QString typed = QStringLiteral("our own syllabus, at once");
        bool typing = false;
        QTimer typer;
        if (readFails) {
            // the requests up to the new syllabus's save go through; the first after it fails
            if (m_requestsToSave == 0)
                QSKIP("the requests are counted by the row before");
            server->addFailure({TCloudServer::fkDelay, 0, QString(), m_requestsToSave});
            server->addFailure({TCloudServer::fkErrorType, 12});
        } else {
            // the service slow enough for the progress window to show
            server->addFailure({TCloudServer::fkDelay, 700, QString(), 2});
            connect(&typer, &QTimer::timeout, &typer, [&] {
                TProgressForm *progress = currentProgressForm();
                if (typing || !progress || !progress->isVisible())
                    return;
                typing = true;
                TDesktopInput::typeText(typed);
            });
            typer.start(20);
        }
        QVERIFY(TDesktopInput::click(add));
        const bool done = TProgramRoad::waitFor([&] {
            return server->requests().size() > sentBefore && !QApplication::activeModalWidget()
                   && window()->mainPages()->navigationEnabled() && (readFails || name->text() == typed);
        }, 20000);
        typer.stop();
        server->clearFailures();
        if (!readFails) {
            // the requests of the step up to its save, for the row after
            const QList<TCloudServer::RequestRecord> sent = server->requests().mid(sentBefore);
            for (int i = 0; i < sent.size() && m_requestsToSave == 0; ++i)
                if (sent.at(i).kind == QLatin1String("transaction"))
                    m_requestsToSave = i + 1;
        }
        const QString seen = m_seen.join(QLatin1Char('\n')) + QStringLiteral("\nthe name field: ") + name->text()
                             + QStringLiteral(", the keyboard's: ")
                             + (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        QVERIFY2(done, qPrintable(seen));
        if (readFails) {
            QVERIFY2(seen.contains(QStringLiteral("We couldn't read syllabus details.")), qPrintable(seen));
            QCOMPARE(count(unnamed), 0);
            QCOMPARE(count(QString()), before);
            return;
        }
        QVERIFY2(typing, "the progress window did not show");
        QVERIFY2(!seen.contains(QStringLiteral("couldn't")), qPrintable(seen));
        // the page saves the name when it is left
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_people")));
        QCOMPARE(count(QStringLiteral(" where SYLLABUS_NAME = '%1'").arg(typed)), 1);
        QCOMPARE(count(unnamed), 0);
        QCOMPARE(count(QString()), before + 1);
    }

    void cleanupTestCase() { m_road.stopProgram(); }
};

SELVANE_ROAD_TEST_MAIN(tst_DesktopRoad)
#include "tst_desktoproad.moc"
