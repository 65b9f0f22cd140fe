// The road a student takes, driven through real widgets: start-up as main()
// starts the program, cloud login against the stand-in school, the practice
// page, a practice of ten answered questions with its stored results, and
// shutdown during practice. Run under xvfb with SELVANE_SCREENSHOTS=<folder>
// it keeps a PNG of each page.
#include "tests/app/programroad.h"

#include "app/mainpagepractise.h"
#include "app/mainpagestudenthome.h"
#include "app/studenthomegrid.h"
#include "app/mainpages.h"
#include "app/mainwindow.h"
#include "app/programrun.h"
#include "app/programsound.h"
#include "app/stylesheet.h"
#include "drills/drillbuttonbox.h"
#include "drills/drill.h"
#include "drills/drillform.h"
#include "drills/topicmanager.h"
#include "notation/editor/notation.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "tests/support/clippedtexts.h"
#include "theory/chord.h"
#include "theory/jazzchord.h"
#include "theory/rhythmfragment.h"
#include "theory/scale.h"
#include "theory/timesig.h"
#include "topics/chords/schorecdrill.h"
#include "users/schoolmessage.h"
#include "widgets/forms.h"
#include "widgets/instruments/playcontrols.h"
#include "widgets/labelwidget.h"
#include "widgets/listwidget.h"
#include "widgets/treewidget.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QWizard>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <functional>

namespace {

// Guards g_log, because Qt calls the message handler on whichever thread logs.
QMutex g_logMutex;
// Every message logged between initTestCase and cleanupTestCase. logIsClean searches it near the
// end, so an entry may come from any step of the road, not just from the last one.
QStringList g_log;
// The handler that was installed before recordMessage. Messages are passed on to it, and
// cleanupTestCase puts it back. Null means there is nobody to pass them to.
QtMessageHandler g_previousHandler = nullptr;

// Keeps a copy of the message and hands it on, so the test output still shows it. The lock covers
// just the append: it is released before the previous handler runs, so other threads that log
// don't wait for that handler's output.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&g_logMutex);
        g_log << message;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

void screenshot(QWidget *widget, const QString &name)
{
    TProgramRoad::screenshot(widget, name);
}

// The limit is in milliseconds. Where a caller drops the result, the wait is a pause that may end
// early, and the checks after it decide whether the step worked.
bool waitFor(const std::function<bool()> &condition, int ms)
{
    return TProgramRoad::waitFor(condition, ms);
}

// How the road runs one practice: the drill window's class and picture, the
// answers it gives in turn, the first result page's picture and what runs
// before the window closes.
struct TRunOptions
{
    // A bare pointer that owns nothing: whoever sets it keeps the text alive until runPractice
    // returns. Copying the options copies the pointer, not the characters.
    const char *formClass = "TSIntComDrillForm";
    QString shot = QStringLiteral("05-drill-intcom");
    // Object names of the radio buttons, used in turn: question i takes entry i % size, so with
    // two entries the questions 0, 1, 2 take answer1, answer2, answer1. The list must not be empty
    // when questions are asked, as the remainder would then divide by zero.
    QStringList answers{QStringLiteral("answer1"), QStringLiteral("answer2")};
    // Also the key in m_shotsTaken: a name already pictured is not pictured again by a later
    // practice.
    QString resultShot = QStringLiteral("06-result-page");
    // Gets the open drill window. It runs only when runPractice is asked to close the window,
    // after the wait for the last dialog to go. An unset function is skipped.
    std::function<void(QWidget *)> beforeClose;
};

// The lessons the user left on the served database, "lesson:topic" in order.
QStringList readLessonStats(const QString &path, int userNum)
{
    QStringList rows;
    // A name of its own keeps this connection apart from those of the running program, which live
    // in the same process.
    const QString name = QStringLiteral("endtoend_lessons");
    {
        // The database and query objects live in this inner block so that they are gone before
        // removeDatabase below; Qt warns that a connection is still in use when one of them is
        // left.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), name);
        db.setDatabaseName(path);
        db.setUserName(QStringLiteral("SYSDBA"));
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        // A failed open or query gives an empty list, the same as no lessons at all. The callers
        // notice it because each expects at least one row after its lesson.
        if (db.open()) {
            QSqlQuery q(db);
            // Ordering by the finishing time gives the lessons in the order they were left, which
            // lets a caller compare the whole list.
            q.prepare(QStringLiteral("SELECT LESSON_NUM, TOPIC_NUM, TIME_SPENT_MSECS FROM G_LESSON_STATS "
                                     "WHERE USER_NUM = :U ORDER BY FINISHED_TIME"));
            q.bindValue(QStringLiteral(":U"), userNum);
            if (q.exec())
                while (q.next())
                    rows << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toInt());
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and here they build on each other: the
// student logged in by startupAndLogin stays for the practice and lesson tests,
// shutdownDuringPractice ends that program, and teacherLogsIn needs it ended. Stored counts add up
// along the way, so moving a test, or adding a practice between two others, changes the numbers
// later tests expect.
class tst_EndToEnd : public QObject
{
    Q_OBJECT

    TProgramRoad m_road;

    // Null while no program runs, which several tests use to decide whether to start one.
    TKorvunMain *window() const { return m_road.window(); }
    TLabelWidget *topicLabel(int topicNum) { return m_road.topicLabel(topicNum); }

private slots:
    void initTestCase()
    {
        // Installed before the school starts, so that the messages of that start are in the log as
        // well.
        g_previousHandler = qInstallMessageHandler(recordMessage);
        QString error;
        QVERIFY2(m_road.startSchool(error), qPrintable(error));
    }

    void startupAndLogin()
    {
        // The dialogs are gone once startProgram returns, so the callback below notes what it sees
        // in these locals and the checks come afterwards. A label or field that isn't found leaves
        // its string empty, and the comparison then fails.
        int loginDialogs = 0;
        QString caption;
        QString title;
        QString schoolShown;
        QString startButton;
        const TDemoLogin student = m_road.student();
        // The demo school is a set-up installation: no set-up wizard comes first.
        int wizards = 0;
        // Called with the modal dialogs of the start-up. Returning true means the dialog is dealt
        // with here; false leaves it to the road's own handling. The wizard is counted but left
        // alone, as is any other dialog than the login.
        auto first = [&](QWidget *modal) {
            if (qobject_cast<QWizard *>(modal)) {
                ++wizards;
                return false;
            }
            // Compares the exact class name, so a subclass would not match. The QByteArray makes
            // it a comparison of text rather than of two char pointers.
            if (modal->metaObject()->className() != QByteArray("TfrmLogin"))
                return false;
            ++loginDialogs;
            if (auto *c = modal->findChild<QLabel *>(QStringLiteral("windowCaption")))
                caption = c->text();
            title = modal->windowTitle();
            if (auto *s = modal->findChild<QLineEdit *>(QStringLiteral("schoolCodeEdit")))
                schoolShown = s->text();
            // The text is kept only from a button that is both visible and the default one. One
            // comparison with "&Login" later thus checks caption, visibility and default state
            // together.
            if (auto *b = modal->findChild<QPushButton *>(QStringLiteral("btnStart")))
                startButton = b->isVisible() && b->isDefault() ? b->text() : QString();
            screenshot(modal, QStringLiteral("02-login"));
            // A wrong password first, then the right one.
            QTimer::singleShot(0, modal, [modal, student] {
                // Queued, so the typing starts after this callback has returned to the dialog. The
                // dialog is the context object of both timers: if it is destroyed first, they
                // don't fire.
                TProgramRoad::fillLogin(modal, student.loginName, QStringLiteral("WRONG-PASS-0000"));
                // The second try waits 300 ms for the refusal to be shown and dismissed. It types
                // only if the login is the active modal widget again; with a message box still on
                // top nothing is entered, and the start then fails instead of typing into the
                // wrong window.
                QTimer::singleShot(300, modal, [modal, student] {
                    if (QApplication::activeModalWidget() == modal)
                        TProgramRoad::fillLogin(modal, student.loginName, student.password);
                });
            });
            return true;
        };
        QString error;
        // Blocks through the whole start-up including both login tries, so everything noted by the
        // callback is complete on the next line.
        QVERIFY2(m_road.startProgram(student, error, first), qPrintable(error));
        const QStringList boxes = m_road.startupBoxes();
        QCOMPARE(wizards, 0);
        QVERIFY(programSettings()->programRunOnce);
        // One dialog for two tries: after the refusal the user corrects the password in the same
        // login window.
        QCOMPARE(loginDialogs, 1);
        QCOMPARE(caption, QStringLiteral("Cloud Login"));
        QCOMPARE(title, QStringLiteral("Cloud Login"));
        QCOMPARE(schoolShown, QStringLiteral("DEMO"));
        QCOMPARE(startButton, QStringLiteral("&Login"));
        // The refusal must have been shown. Entries read "title: text", which is why the dialog's
        // title is part of the prefix.
        QVERIFY2(std::any_of(boxes.cbegin(), boxes.cend(), [](const QString &box) {
                     return box.startsWith(QStringLiteral("Login: Your school code, user name or password are incorrect!"));
                 }),
                 qPrintable(boxes.join(QLatin1Char('\n'))));
        // The wrong password is the one trouble allowed here. A box about the connection or about
        // a failed start-up step fails the test, with the box's text as the message.
        for (const QString &box : boxes) {
            QVERIFY2(!box.startsWith(QStringLiteral("Cloud connection")), qPrintable(box));
            QVERIFY2(!box.contains(QStringLiteral("A problem has occurred during step")), qPrintable(box));
            QVERIFY2(!box.contains(QStringLiteral("An exception has occurred during step")), qPrintable(box));
        }
        const QString expected = QStringLiteral("User: Ashby, Robin (%1) (Cloud school DEMO)").arg(student.loginName);
        QString statusText;
        // Polled for up to 5 seconds, since the label may be filled after the start has returned.
        // All labels of the status bar are searched, as the test doesn't rely on which one holds
        // the user.
        QVERIFY2(waitFor([&] {
                     for (QLabel *label : window()->statusBar()->findChildren<QLabel *>())
                         if (label->text().trimmed() == expected)
                             return true;
                     return false;
                 }, 5000),
                 qPrintable(expected));
        QVERIFY(QFile::exists(programSettings()->cloudDataFolder() + QStringLiteral("/korvun5.fdb")));
        // A student lands on the home page; the practice page is one click away.
        QTRY_VERIFY_WITH_TIMEOUT(window()->findChild<TMainPageStudentHome *>()
                                     && window()->findChild<TMainPageStudentHome *>()->isVisible(), 5000);
        {
            // The courses and tests of class 1, the quiz due now chosen first.
            TMainPageStudentHome *home = window()->findChild<TMainPageStudentHome *>();
            QVERIFY(home->tasks()->findItem(1900003, 6));
            QVERIFY(home->tasks()->findItem(1900001, 4));
            QVERIFY(home->tasks()->findItem(1900002, 17));
            QVERIFY(home->tasks()->findItem(1900004, 20));
            QCOMPARE(home->tasks()->currentItem(), home->tasks()->findItem(1900003, 6));
            QCOMPARE(home->messages()->rowCount(), 1);
        }
        // Home stays one click away from the other pages
        auto *homeButton = window()->findChild<QToolButton *>(QStringLiteral("toolbtn_student"));
        QVERIFY(homeButton && homeButton->isEnabled());
        screenshot(window(), QStringLiteral("03-home-page"));
        // Checked after the picture is taken, so a failing page still leaves its PNG behind.
        QVERIFY2(TProgramRoad::visibleProblems(window()).isEmpty(), qPrintable(TProgramRoad::visibleProblems(window()).join('\n')));
        auto *practiseButton = window()->findChild<QToolButton *>(QStringLiteral("toolbtn_practise"));
        QVERIFY(practiseButton);
        QTest::mouseClick(practiseButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(window()->findChild<TMainPagePractise *>()
                                     && window()->findChild<TMainPagePractise *>()->isVisible(), 5000);
        screenshot(window(), QStringLiteral("03-practice-page"));
        QVERIFY2(TProgramRoad::visibleProblems(window()).isEmpty(), qPrintable(TProgramRoad::visibleProblems(window()).join('\n')));
    }

    // Every topic of the program's topic groups can run in the program as
    // started: the topic manager makes its drill and the practice page lists it.
    void everyGroupedTopicRuns()
    {
        QVERIFY(window());
        QList<int> grouped;
        {
            // Reads the served database directly, past the program, so the list doesn't depend on
            // what the program made of it. The block ends the lives of query and connection before
            // removeDatabase.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("endtoend_groups"));
            db.setDatabaseName(m_road.servedDatabase());
            db.setUserName(QStringLiteral("SYSDBA"));
            QVERIFY(db.open());
            QSqlQuery q(QStringLiteral("SELECT TOPIC_NUM FROM G_TOPIC_GROUPS WHERE APP_NUM = 1 ORDER BY TOPIC_NUM"), db);
            while (q.next())
                grouped << q.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("endtoend_groups"));
        // Guards the loop below: a failed query would give an empty list, and a loop over nothing
        // finds nothing missing.
        QCOMPARE(grouped.size(), 44);
        const QSharedPointer<TTopicManager> topics = window()->session().topicManager();
        QVERIFY(m_road.practicePage());
        // Collects every miss instead of stopping at the first, so one run names all topics that
        // need attention.
        QStringList missing;
        for (int topicNum : qAsConst(grouped)) {
            // The drill is made only to see that it can be made; the unique_ptr deletes it at the
            // end of each round.
            std::unique_ptr<TDrill> drill(topics->createDrill(topicNum, nullptr));
            if (!drill)
                missing << QStringLiteral("%1: no drill").arg(topicNum);
            TLabelWidget *label = topicLabel(topicNum);
            // Asks whether the label would show if the practice page did. This holds even while
            // another page is in front, where isVisible() would be false.
            if (!label || !label->isVisibleTo(m_road.practicePage()))
                missing << QStringLiteral("%1: not on the practice page").arg(topicNum);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    // A language change re-translates the lists loaded at login in place: none empties.
    void languageChangeKeepsTheLoadedLists()
    {
        QVERIFY(window());
        // The sizes before the change. Both must be above zero, or the comparison afterwards would
        // also pass for lists that were never loaded.
        const int scales = TScaleList::instance().count();
        const int progressions = TJazzProgressionList::instance().size();
        QVERIFY(scales > 0 && progressions > 0);
        // Kept to show that the same entry survives the change. It has to be found again somewhere
        // in the list, not at index 0, so a new order under translated names is allowed.
        const TScale *first = TScaleList::instance().at(0);
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers at once and doesn't take ownership, so the event can live on the
        // stack and the lists can be compared on the next line.
        QCoreApplication::sendEvent(window(), &change);
        QCOMPARE(TScaleList::instance().count(), scales);
        QCOMPARE(TJazzProgressionList::instance().size(), progressions);
        QVERIFY(TScaleList::instance().indexOf(first) >= 0);
        QVERIFY(!TRhythmStyleData::instance().styleName(2).isEmpty());
    }

    // Checks one practice from three sides: the score box the user sees, the session's signal, and
    // the row stored in the database. It has to be the first practice of the run, as
    // m_practiceBoxes and m_correctPages are never reset and are compared here with totals.
    void practiceTenQuestions()
    {
        QVERIFY(window());
        auto *page = window()->findChild<TMainPagePractise *>();
        QVERIFY(page);
        QCOMPARE(page->syllabusNum(), 15);
        // The later tests practise these topics too; a missing label is reported here by its
        // number.
        for (int topic : {201, 236, 211})
            QVERIFY2(topicLabel(topic), qPrintable(QString::number(topic)));

        // Created before the practice, because a spy records only what is emitted after it exists.
        QSignalSpy ended(&window()->session(), &TAppSession::activityEnded);
        const int answered = runPractice(201, 10, true);
        QVERIFY2(answered == 10, qPrintable(QStringLiteral("%1 answered; %2").arg(answered).arg(m_practiceBoxes.join('\n'))));
        // Exactly one box: an unexpected warning during the practice would raise the count and
        // fail here with its text.
        QVERIFY2(m_practiceBoxes.count() == 1 && m_practiceBoxes.first().startsWith(QStringLiteral("Practice Score")),
                 qPrintable(m_practiceBoxes.join('\n')));
        // The signal may come after the drill window has gone, hence the wait.
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 20000);
        QCOMPARE(ended.first().at(0).toInt(), 1);
        QCOMPARE(ended.first().at(1).toInt(), 201);
        QVERIFY(window()->mainPages()->navigationEnabled());

        const TRoadStats stats = m_road.readStats(m_studentNum, 201);
        QCOMPARE(stats.rows, 1);
        QCOMPARE(stats.attempted, 10);
        // Compares the stored score with the "Correct!" verdicts that runPractice counted on the
        // result pages, so the user and the database have been told the same.
        QCOMPARE(stats.correct, m_correctPages);
        QCOMPARE(stats.complexExpected, 10);
        QVERIFY(stats.timeSpent > 0);
    }

    // The drill windows of the other topics open from the practice page.
    void otherDrillWindows_data()
    {
        // The answers column also sets the number of questions: each named button is used once.
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("formClass");
        QTest::addColumn<QStringList>("answers");
        // An empty list means no questions: the window is opened, pictured and closed again.
        QTest::newRow("pitch comparison") << 236 << QStringLiteral("TSPitComDrillForm") << QStringList();
        QTest::newRow("chord recognition") << 211 << QStringLiteral("TSChoRecDrillForm")
                                           << QStringList{QStringLiteral("chordButton1"), QStringLiteral("chordButton0")};
    }

    void otherDrillWindows()
    {
        QFETCH(int, topic);
        QFETCH(QString, formClass);
        QFETCH(QStringList, answers);
        QVERIFY(topicLabel(topic));
        // Holds the characters that options.formClass points to, so it must stay in scope until
        // runPractice has returned.
        const QByteArray cls = formClass.toLatin1();
        TRunOptions options;
        options.formClass = cls.constData();
        options.shot = QStringLiteral("05-drill-%1").arg(topic);
        // A row without answers keeps the defaults. They aren't used, since its question count is
        // 0.
        if (!answers.isEmpty()) {
            options.answers = answers;
            options.resultShot = QStringLiteral("06-result-page-%1").arg(topic);
        }
        // showReviewPages works on the chord recognition drill and fails for any other.
        if (topic == 211)
            options.beforeClose = [this](QWidget *form) { showReviewPages(form); };
        // The count is 0 for topic 236 and 2 for topic 211. A practice that couldn't start returns
        // a negative number, so even the row without questions notices it.
        QCOMPARE(runPractice(topic, answers.size(), true, options), answers.size());
        // Navigation is off while an activity runs. The next row clicks on the practice page
        // again, so this one waits until that is possible.
        QTRY_VERIFY_WITH_TIMEOUT(window()->mainPages()->navigationEnabled(), 10000);
    }

    // The review of a seventh chord names each of its four notes under it,
    // sharps too, top note first and the names apart.
    void seventhChordNamedOnTheReview()
    {
        QWidget *choose = m_road.openLevelChoice(211);
        QVERIFY(choose);
        auto *levels = choose->findChild<QListWidget *>(QStringLiteral("levelListBox"));
        QVERIFY(levels);
        // Looks the level up by its title rather than by a fixed row, so levels added before it
        // don't matter; -1 says it isn't there.
        int row = -1;
        for (int i = 0; i < levels->count(); ++i)
            if (levels->item(i)->text() == QStringLiteral("The Five Common 7th Chords"))
                row = i;
        QVERIFY(row >= 0);
        TModalDriver driver;
        // Written by the callback below and read by the loop that gives the answers: reviews tells
        // it that a result page came, sharpSevenths that the case looked for has been seen.
        int reviews = 0, sharpSevenths = 0;
        QStringList problems;
        driver.add([&](QWidget *modal) {
            auto *page = modal->findChild<TResultPageMobile *>();
            if (!page)
                return false;
            ++reviews;
            // The positions of chord and names are compared, so the layout has to settle first.
            TProgramRoad::waitForSteadySize(modal);
            // The check adds to sharpSevenths. Comparing with the count before shows whether this
            // page held such a chord, and before == 0 limits the picture to the first of them.
            const int before = sharpSevenths;
            problems << TProgramRoad::noteNameProblems(page, 4, &sharpSevenths);
            if (sharpSevenths > before && before == 0)
                screenshot(modal, QStringLiteral("06-result-page-seventh-names"));
            // Queued so that this callback returns before the click closes the page it was called
            // for.
            QTimer::singleShot(0, page, [page] { QTest::mouseClick(page->defaultButton(), Qt::LeftButton); });
            return true;
        });
        driver.declineRetryAndAdvice();
        driver.pressDefaultOfBoxes();
        TDrillForm *form = m_road.startLevel(choose, row);
        QVERIFY(form);
        auto *buttons = form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"));
        QPushButton *submit = buttons ? buttons->button(TDrillButtonBox::Submit) : nullptr;
        QVERIFY(submit);
        // The test doesn't choose the chords, so it answers until a seventh chord with a sharp has
        // been reviewed, 24 questions at most. If none came up, the last check of the test fails.
        for (int q = 0; q < 24 && sharpSevenths == 0; ++q) {
            auto *answer = form->findChild<QRadioButton *>(QStringLiteral("chordButton0"));
            QVERIFY(answer);
            // The next question is ready only when Submit is enabled, the answer is visible and no
            // result page or box is left in front.
            QVERIFY(waitFor([&] { return submit->isEnabled() && answer->isVisible() && !QApplication::activeModalWidget(); },
                            30000));
            // Aims 8 pixels from the left edge, at the radio button's indicator, for the reason
            // given in runPractice. Whether the answer is right doesn't matter here.
            QTest::mouseClick(answer, Qt::LeftButton, Qt::NoModifier, QPoint(8, answer->height() / 2));
            QTest::mouseClick(submit, Qt::LeftButton);
            // q counts from 0, so after question q there must be q + 1 reviews: the first question
            // waits for reviews to reach 1.
            QVERIFY(waitFor([&] { return reviews > q; }, 30000));
        }
        waitFor([] { return !QApplication::activeModalWidget(); }, 10000);
        form->close();
        QTRY_VERIFY_WITH_TIMEOUT(window()->mainPages()->navigationEnabled(), 20000);
        // Checked after the window is closed and navigation is back, so a fault in the names
        // doesn't leave a running drill to the tests that follow.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QVERIFY2(sharpSevenths > 0, "no seventh chord with a sharp came up");
    }

    // Home, Practice: the Total rows of the practised topics and of the level
    // breakdown add up the rows above them; a column of counts has a count.
    void homePracticeTotals()
    {
        QVERIFY(m_road.clickPageButton(QStringLiteral("toolbtn_student")));
        auto *home = window()->findChild<TMainPageStudentHome *>();
        QVERIFY(home && home->isVisible());
        QTreeWidgetItem *item = home->findTaskItem(27, 0);
        QVERIFY(item);
        // Scrolled into view first: the click below goes to the viewport at the item's rectangle,
        // which lies outside the visible area for an item that is scrolled away.
        home->tasks()->scrollToItem(item);
        QTest::mouseClick(home->tasks()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          home->tasks()->visualItemRect(item).center());
        // At least two topics, so the total is a real sum and not a copy of a single row. The rows
        // come from the practices of the tests before.
        QVERIFY(waitFor([&] { return home->practiceTopics()->isVisible() && home->practiceTopics()->body()->rowCount() >= 2; },
                        10000));
        QVERIFY(waitFor([&] { return home->practiceLevels()->body()->rowCount() >= 1; }, 10000));
        screenshot(window(), QStringLiteral("11-home-practice"));
        for (TStudentHomeGrid *grid : {home->practiceTopics(), home->practiceLevels()}) {
            QTableWidget *body = grid->body();
            for (int c = 0; c < body->columnCount(); ++c) {
                // A column is summed only if each of its cells reads as a whole number. Cells of
                // 10 and 2 require a total of "12"; a cell such as "80%", an empty one or a
                // missing one stops the inner loop, and the column is passed over.
                int sum = 0;
                // An empty grid has no column to check, as a sum of 0 over no rows says nothing.
                bool counts = body->rowCount() > 0;
                for (int r = 0; r < body->rowCount() && counts; ++r) {
                    QTableWidgetItem *cell = body->item(r, c);
                    bool number = false;
                    sum += cell ? cell->text().toInt(&number) : 0;
                    counts = number;
                }
                if (!counts)
                    continue;
                const QString total = grid->totalText(c);
                // Compared as text, so a total left blank fails as well as a wrong one. The
                // message names the column by its header, if it has one.
                QVERIFY2(total == QString::number(sum),
                         qPrintable(QStringLiteral("column %1: total \"%2\", rows add up to %3")
                                        .arg(body->horizontalHeaderItem(c) ? body->horizontalHeaderItem(c)->text() : QString())
                                        .arg(total)
                                        .arg(sum)));
            }
        }
    }

    // The level choice form's Lessons button steps through the topic's
    // lessons in the lesson viewer; each lesson left is recorded, and
    // closing the viewer brings the form back.
    void lessonsFromPractice()
    {
        QWidget *choose = m_road.openLevelChoice(201);
        QVERIFY(choose);
        auto *lessons = choose->findChild<QToolButton *>(QStringLiteral("btnLessons"));
        QVERIFY(lessons && lessons->isVisible() && lessons->isEnabled());
        QTest::mouseClick(lessons, Qt::LeftButton);
        QWidget *viewer = nullptr;
        // The condition stores the window it finds, so once the wait succeeds viewer is not null
        // and can be used below.
        QVERIFY(waitFor([&] { return (viewer = TProgramRoad::findVisible("TLessonViewer")) != nullptr; }, 10000));
        // The level choice is hidden, not closed. The same widget has to show again when the
        // viewer goes.
        QVERIFY(!choose->isVisible());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Intervals and scales: an overview"));
        auto *selector = viewer->findChild<QComboBox *>(QStringLiteral("comboLessons"));
        QVERIFY(selector);
        QCOMPARE(selector->count(), 3);
        // The line belongs to the main window, not to the viewer: the top bar tells which lesson
        // is open and its place among the three.
        auto *line = window()->findChild<QLabel *>(QStringLiteral("activityLine2"));
        QVERIFY(line);
        QCOMPARE(line->text(), QStringLiteral("Intervals and scales: an overview (1 / 3)"));
        QTest::qWait(300);
        screenshot(viewer, QStringLiteral("09-lesson-viewer"));
        auto *next = viewer->findChild<QToolButton *>(QStringLiteral("btnNext"));
        QVERIFY(next && next->isEnabled());
        // Going on leaves the first lesson, which makes the first of the two records checked
        // below.
        QTest::mouseClick(next, Qt::LeftButton);
        QTRY_COMPARE(viewer->windowTitle(), QStringLiteral("Interval sizes: counting steps"));
        QTest::qWait(300);
        screenshot(viewer, QStringLiteral("10-lesson-score"));
        QVERIFY(window()->mainPages()->activityToolBarShown());
        // Closing leaves the second lesson and makes the second record. The third lesson is never
        // opened and must not appear.
        viewer->close();
        QVERIFY(waitFor([&] { return choose->isVisible(); }, 10000));
        // the lesson's title leaves the top bar with the lesson
        QTRY_VERIFY(!window()->mainPages()->activityToolBarShown());
        // The whole list is compared, so this relies on no earlier test having opened a lesson as
        // this student. The outer parentheses keep the macro from splitting the braced list at its
        // comma.
        QCOMPARE(readLessonStats(m_road.servedDatabase(), m_studentNum),
                 (QStringList{QStringLiteral("110:201"), QStringLiteral("115:201")}));
        // Closes the level choice without a practice, and navigation must come back from that too.
        choose->close();
        QTRY_VERIFY_WITH_TIMEOUT(window()->mainPages()->navigationEnabled(), 10000);
    }

    // A score shown with play controls plays through the audio system's
    // player, as the start-up wires it.
    void playControlsPlayAScore()
    {
        // Declared before the play controls, which are given its address: locals are destroyed in
        // reverse order, so the score outlives them.
        TNotation score;
        TNotationPart *part = score.insertPart(-1);
        TMidiPlayNoteList notes;
        notes.setFromPlayString(QStringLiteral("L4CEG"), false);
        part->setPlayNotesInTime(notes, TTimeSigClass::ts44, 0, 0, true);
        score.syncBarsAndMeasures();
        TPlayControls controls;
        controls.setScore(&score);
        auto *play = controls.findChild<QPushButton *>(QStringLiteral("btnPlay"));
        QVERIFY(play && controls.isEnabled());
        // Calls the slot by name, as the controls are never shown and can't be clicked like a
        // visible widget. In the same thread the call is direct, so its effect can be checked on
        // the next line.
        QMetaObject::invokeMethod(&controls, "on_btnPlay_clicked");
        // The button's offer to stop serves as the sign that playing has begun.
        QCOMPARE(controls.toolTip(), QStringLiteral("Stop playing"));
        // Stops the player before the score and the controls go out of scope.
        TAudioSystem::instance()->stopAll();
    }

    // Volumes and devices the sound layer changed reach the settings file.
    void soundSettingsAreStored()
    {
        TAudioSystem *audio = TAudioSystem::instance();
        // Changes the sound layer's own settings, not the program's. The checks then follow the
        // value across: storeProgramSoundSettings brings it into programSettings, and from there
        // it reaches the file.
        audio->settings().midimastervolumes.insert(QStringLiteral("Test synthesizer"), 77);
        QVERIFY(storeProgramSoundSettings());
        QCOMPARE(programSettings()->midimastervolumes.value(QStringLiteral("Test synthesizer")), 77);
        std::unique_ptr<QSettings> ini(programSettings()->openIni());
        QVERIFY(ini);
        QVERIFY(QFile::exists(ini->fileName()));
        QVERIFY(QFile(ini->fileName()).open(QIODevice::ReadOnly));
        QFile file(ini->fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Read as plain bytes rather than through QSettings, which can answer from memory for a
        // file it has open. Only the bytes show that the value was written.
        QVERIFY(file.readAll().contains("Test synthesizer"));
    }

    // Closing the window during practice asks first; "Yes" keeps the
    // answers of the running level.
    void shutdownDuringPractice()
    {
        QVERIFY(window());
        // The last argument leaves the drill window open, so the close below meets a running
        // practice.
        QCOMPARE(runPractice(201, 3, false), 3);
        QVERIFY(!window()->mainPages()->navigationEnabled());

        TModalDriver driver;
        QStringList asked;
        QList<QWidget *> owners;
        // The handler reads this at the time a box comes up, so one handler answers the first
        // close with No and the second with Yes.
        bool agree = false;
        driver.add([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            asked << box->text();
            // The window the question belongs to, by way of its parent; null for a box without a
            // parent, which fails the comparison below.
            owners << (box->parentWidget() ? box->parentWidget()->window() : nullptr);
            // Decided now and captured by value, so the queued click uses the answer that was
            // valid when this box came up.
            const QMessageBox::StandardButton which = agree ? QMessageBox::Yes : QMessageBox::No;
            QTimer::singleShot(0, box, [box, which] { QTest::mouseClick(box->button(which), Qt::LeftButton); });
            return true;
        });
        QWidget *form = TProgramRoad::findVisible("TSIntComDrillForm");
        QVERIFY(form);
        // The last result page must be gone first, so that the question is the next modal dialog
        // and the picture shows the drill itself.
        waitFor([&] { return !QApplication::activeModalWidget(); }, 10000);
        TProgramRoad::screenshotScreen(QStringLiteral("07-during-practice"));
        // close() returns false when the window refuses to close, here because the question was
        // answered with No. The handler answers while the call is still waiting.
        QVERIFY(!window()->close());
        QCOMPARE(asked, QStringList{QStringLiteral("Are you sure that you want to close the application?")});
        // the question stands over the drill window, not over the main window behind it
        QCOMPARE(owners, (QList<QWidget *>{form}));
        QVERIFY(window()->isVisible());
        agree = true;
        QVERIFY(window()->close());
        QCOMPARE(asked.count(), 2);
        QTest::qWait(200);
        // The program is ended before the statistics are read, so that what it stores on its way
        // out is included.
        m_road.stopProgram();
        QTest::qWait(200);

        const TRoadStats stats = m_road.readStats(m_studentNum, 201);
        QCOMPARE(stats.rows, 1);
        // The 10 answers of practiceTenQuestions plus the 3 given here. They are added to the same
        // row, so the row count stays 1.
        QCOMPARE(stats.attempted, 13);
    }

    // The next start logs in normally; the teacher's password works too.
    void teacherLogsIn()
    {
        // Two main windows can't be used side by side through m_road, so the student's program
        // must have been stopped by shutdownDuringPractice.
        QVERIFY(!window());
        const TDemoLogin teacher = m_road.teacher();
        int loginDialogs = 0;
        // Only counts the login window. Returning false leaves the filling in to the road, which
        // uses the login given to startProgram.
        auto first = [&](QWidget *modal) {
            if (modal->metaObject()->className() == QByteArray("TfrmLogin"))
                ++loginDialogs;
            return false;
        };
        QString error;
        QVERIFY2(m_road.startProgram(teacher, error, first), qPrintable(error));
        QCOMPARE(loginDialogs, 1);
        // Unlike the student's start with its wrong password, this one has to go through without a
        // single box.
        QVERIFY2(m_road.startupBoxes().isEmpty(), qPrintable(m_road.startupBoxes().join(QLatin1Char('\n'))));
        QCOMPARE(window()->session().currentUser()->USER_NUM, teacher.userNum);
        // a teacher of a cloud school starts on the people page
        QTRY_VERIFY(window()->mainPages()->currentPage());
        QCOMPARE(window()->mainPages()->currentPage()->pageId(), 26);
        auto *homeButton = window()->findChild<QToolButton *>(QStringLiteral("toolbtn_student"));
        QVERIFY(homeButton && homeButton->isEnabled());
        QTest::qWait(300);
        screenshot(window(), QStringLiteral("08-teacher"));
        QVERIFY2(TProgramRoad::visibleProblems(window()).isEmpty(), qPrintable(TProgramRoad::visibleProblems(window()).join('\n')));
        // The teacher's library page with the supplied items and questions.
        QAction *library = window()->mainPages()->pageAction(30);
        QVERIFY(library);
        library->trigger();
        // The current page is tested for null in the same condition, because it may have none
        // while the pages change.
        QTRY_VERIFY(window()->mainPages()->currentPage() && window()->mainPages()->currentPage()->pageId() == 30);
        QTest::qWait(300);
        screenshot(window(), QStringLiteral("08-teacher-library"));
        QVERIFY2(TProgramRoad::visibleProblems(window()).isEmpty(), qPrintable(TProgramRoad::visibleProblems(window()).join('\n')));
        // Properties of a library item open the item editor.
        QWidget *page = window()->mainPages()->currentPage();
        auto *tree = page->findChild<QTreeWidget *>(QStringLiteral("fileTree"));
        auto *properties = page->findChild<QAction *>(QStringLiteral("actionEditDetails"));
        QVERIFY(tree && properties);
        // Selects one child item after another until one enables the action. Top-level items have
        // no parent and are skipped. The action is tested before each step, so the selection stays
        // on the item that enabled it.
        for (QTreeWidgetItemIterator it(tree); *it && !properties->isEnabled(); ++it)
            if ((*it)->parent())
                tree->setCurrentItem(*it);
        QVERIFY(properties->isEnabled());
        int editors = 0;
        TModalDriver driver;
        driver.add([&](QWidget *modal) {
            if (modal->metaObject()->className() != QByteArray("TContentFileEditor"))
                return false;
            ++editors;
            // Gives the editor 300 ms to lay itself out before the picture. Closing it afterwards
            // lets trigger() below return.
            QTimer::singleShot(300, modal, [modal] {
                screenshot(modal, QStringLiteral("08-teacher-library-properties"));
                modal->close();
            });
            return true;
        });
        // The count is compared straight after this call, so the editor has to open and be closed
        // again within trigger().
        properties->trigger();
        QCOMPARE(editors, 1);

        // The supplied questions of each kind open in the question editor with no text cut off, on a wide
        // and on a narrow main window.
        const QRect wide = window()->geometry();
        // with the program's own style sheet, which a second main window in one process does not load
        TStylesheetLoader sheet(1);
        sheet.setFileName(QStringLiteral(":/styles/common_main.css"));
        // Both widths run through all six questions, so a layout that only fits the wide window is
        // found at 1000 pixels.
        for (int width : {1280, 1000}) {
            window()->resize(width, 800);
            for (int question : {1, 10, 18, 19, 20, 21}) {
                // Emits the signal of the main pages from outside, which opens the editor for this
                // question without going through the library tree again.
                emit window()->mainPages()->showAdmin(31, 0, question);
                QWidget *editor = nullptr;
                // Assigns within the condition, so editor is set to the window found in the last
                // try. It is searched for by object name, not by class.
                QTRY_VERIFY((editor = window()->findChild<QWidget *>(QStringLiteral("AdminContentQuestion")))
                            && editor->isVisible());
                TProgramRoad::waitForSteadySize(editor);
                // the form scrolls: its own picture, without the button checks of a whole window
                const QString folder = TProgramRoad::screenshotFolder();
                // No folder means that no pictures are wanted. The clipped text check below runs
                // either way.
                if (!folder.isEmpty()) {
                    QDir().mkpath(folder);
                    editor->grab().save(folder
                                        + QStringLiteral("/08-teacher-question-%1-%2.png").arg(question).arg(width));
                }
                const QStringList clipped = clippedTexts(editor);
                QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("question %1 at %2:\n").arg(question).arg(width)
                                                       + clipped.join(QLatin1Char('\n'))));
                QVERIFY(editor->close());
                // Waits until the editor is destroyed, not just hidden: the next round searches
                // for the same object name and could otherwise pick up the old one.
                QTRY_VERIFY(!window()->findChild<QWidget *>(QStringLiteral("AdminContentQuestion")));
            }
        }
        // The same main window goes on into the next test, so its size is put back.
        window()->setGeometry(wide);
    }

    // SIGTERM or SIGINT during a practice closes the program as a confirmed
    // close without the question: the answers given so far are stored.
    void signalDuringPractice_data()
    {
        QTest::addColumn<int>("signal");
        // Answers already stored for the teacher when the row starts. The first row stores 2, so
        // the second begins with 2 and must end with 4. The rows therefore depend on their order.
        QTest::addColumn<int>("storedBefore");
        QTest::newRow("SIGTERM") << int(SIGTERM) << 0;
        QTest::newRow("SIGINT") << int(SIGINT) << 2;
    }

    void signalDuringPractice()
    {
        QFETCH(int, signal);
        QFETCH(int, storedBefore);
        // The first row uses the program that teacherLogsIn left running. It stops that program at
        // its end, so the second row has to start it again.
        if (!window()) {
            // the teacher starts the program again
            QString error;
            QVERIFY2(m_road.startProgram(m_road.teacher(), error), qPrintable(error));
        }
        // the program's own handlers, which its start-up installed again over the engine's
        QCOMPARE(runPractice(201, 2, false), 2);
        QVERIFY(!window()->mainPages()->navigationEnabled());
        TModalDriver driver;
        // No box is expected. Should one come, it is pressed so that the test doesn't hang, and
        // its entry in driver.boxes fails the check further down.
        driver.pressDefaultOfBoxes();
        QElapsedTimer clock;
        clock.start();
        // raise() returns after the signal handler has run. The closing itself needs the event
        // loop, which the test enters below with exec().
        QCOMPARE(::raise(signal), 0);
        // as in main(): the application's loop ends with the close
        QTimer deadline;
        deadline.setSingleShot(true);
        // Ends the loop if the program doesn't. quit() makes exec() return 0 as well, so the
        // return value can't tell the two apart; the check of the elapsed time can, with its 5
        // seconds against the 10 of this timer.
        connect(&deadline, &QTimer::timeout, qApp, &QCoreApplication::quit);
        deadline.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        deadline.stop();
        // the last window's own quit request, not wanted by the next steps
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(!window()->isVisible());
        // Shows that the program ended because of this signal and not for another reason.
        QCOMPARE(m_road.program()->signalReceived(), signal);
        QVERIFY2(driver.boxes.isEmpty(), qPrintable(driver.boxes.join(QLatin1Char('\n'))));
        m_road.stopProgram();
        QTest::qWait(200);
        const TRoadStats stats = m_road.readStats(m_road.teacher().userNum, 201);
        QCOMPARE(stats.rows, 1);
        // For SIGTERM 0 + 2, for SIGINT 2 + 2: each answer is stored once, on top of what was
        // there.
        QCOMPARE(stats.attempted, storedBefore + 2);
    }

    // SIGTERM while the score box of a closed drill window is up: the
    // answers, stored by the close of the window, are not stored again, and
    // the program ends.
    void signalOverThePracticeScore()
    {
        // the teacher, whatever ran before
        m_road.stopProgram();
        QString error;
        QVERIFY2(m_road.startProgram(m_road.teacher(), error), qPrintable(error));
        // Read before the practice, so the check at the end compares a difference and holds
        // whatever earlier tests have stored.
        const TRoadStats before = m_road.readStats(m_road.teacher().userNum, 201);
        QCOMPARE(runPractice(201, 2, false), 2);
        QWidget *form = TProgramRoad::findVisible("TSIntComDrillForm");
        QVERIFY(form);
        // The last result page has to be gone before the driver below takes over and counts
        // message boxes.
        QVERIFY(waitFor([] { return !QApplication::activeModalWidget(); }, 10000));
        TModalDriver driver;
        QStringList seen;
        driver.add([&seen](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            seen << box->windowTitle();
            // The score box is not clicked: the signal is raised from inside the box's own event
            // loop, which is the situation under test. Any other box is dismissed, but stays in
            // seen and fails the comparison.
            if (box->windowTitle() == QStringLiteral("Practice Score"))
                QTimer::singleShot(0, box, [] { ::raise(SIGTERM); });
            else
                QTimer::singleShot(0, box, [box] { TProgramRoad::clickDefault(box); });
            return true;
        });
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, qApp, &QCoreApplication::quit);
        deadline.start(10000);
        // Queued before exec(), so the window closes inside the application's loop. A direct call
        // would have the score box up before that loop has begun.
        QTimer::singleShot(0, form, [form] { form->close(); });
        QCOMPARE(QCoreApplication::exec(), 0);
        deadline.stop();
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        // Just the score box: the close by signal must not ask or tell anything more.
        QCOMPARE(seen, QStringList{QStringLiteral("Practice Score")});
        QVERIFY(!window()->isVisible());
        QCOMPARE(m_road.program()->signalReceived(), int(SIGTERM));
        m_road.stopProgram();
        QTest::qWait(200);
        const TRoadStats stats = m_road.readStats(m_road.teacher().userNum, 201);
        // Two more, not four: the answers were stored when the drill window closed, and the end of
        // the program must not add them a second time.
        QCOMPARE(stats.attempted, before.attempted + 2);
    }

    // The program closes cleanly while a lesson is open over the level choice.
    void closingWithALessonOpen()
    {
        // The lessons counted below are the student's, so the student is the one to log in. The
        // test before stopped its program, which makes this start the usual case.
        if (!window()) {
            QString error;
            QVERIFY2(m_road.startProgram(m_road.student(), error), qPrintable(error));
        }
        // Only the number of records is compared, because those of lessonsFromPractice are still
        // there.
        const int recorded = readLessonStats(m_road.servedDatabase(), m_studentNum).size();
        QWidget *choose = m_road.openLevelChoice(201);
        QVERIFY(choose);
        auto *lessons = choose->findChild<QToolButton *>(QStringLiteral("btnLessons"));
        QVERIFY(TProgramRoad::click(lessons));
        QVERIFY(waitFor([] { return TProgramRoad::findVisible("TLessonViewer") != nullptr; }, 10000));
        // Stopped with the viewer open and the level choice waiting behind it, so both have to be
        // taken down by the program's own end.
        m_road.stopProgram();
        QVERIFY(!window());
        QTest::qWait(200);
        // the lesson left open is recorded as it closes
        QCOMPARE(readLessonStats(m_road.servedDatabase(), m_studentNum).size(), recorded + 1);
    }

    // Without sound each device is told about once: not again at later
    // levels, drill windows or the second start-up in this session.
    void soundProblemsToldOnce()
    {
        // The box titles, one for each device.
        for (const QString &title : {QStringLiteral("MIDI output"), QStringLiteral("MIDI input"),
                                     QStringLiteral("Sound input")}) {
            // Covers the boxes of the whole run, over all starts of the program, which is why this
            // test stands near the end.
            const QStringList all = TProgramRoad::allBoxes();
            const int told = int(std::count_if(all.cbegin(), all.cend(), [&](const QString &box) {
                return box.startsWith(title + QStringLiteral(": "));
            }));
            // Zero is fine too, as a machine with working sound devices has nothing to report.
            QVERIFY2(told <= 1, qPrintable(all.join(QLatin1Char('\n'))));
        }
    }

    // Every window on the road showed its push buttons usable.
    void buttonsAreUsable()
    {
        // These two checks show that windows were looked at in the first place; without them, an
        // empty list of problems could mean that nothing was checked.
        QVERIFY2(TProgramRoad::windowsChecked().contains(QStringLiteral("TfrmLogin")), qPrintable(TProgramRoad::windowsChecked().join(',')));
        QVERIFY2(TProgramRoad::windowsChecked().contains(QStringLiteral("TMessageBox")), qPrintable(TProgramRoad::windowsChecked().join(',')));
        QVERIFY2(TProgramRoad::buttonProblems().isEmpty(), qPrintable(TProgramRoad::buttonProblems().join('\n')));
    }

    // Nothing the road showed asked for a missing image or failed to style.
    void logIsClean()
    {
        // Held for the whole test. Nothing in here may log through Qt meanwhile: recordMessage
        // would wait for the same mutex on the same thread and never return.
        QMutexLocker lock(&g_logMutex);
        for (const QString &line : qAsConst(g_log)) {
            QVERIFY2(!line.contains(QStringLiteral("Cannot open file")), qPrintable(line));
            QVERIFY2(!line.contains(QStringLiteral("QPixmap::scaled: Pixmap is a null pixmap")), qPrintable(line));
            // Any message that mentions the style sheet compiler counts, whatever its spelling in
            // capitals.
            QVERIFY2(!line.contains(QStringLiteral("sass"), Qt::CaseInsensitive), qPrintable(line));
            // the program's connections are let go before they are replaced
            QVERIFY2(!line.contains(QStringLiteral("connection 'korvun5' is still in use")), qPrintable(line));
        }
        // The failure text is fixed and leaves out the line found, since printing it would put the
        // password into the test output.
        for (const TDemoLogin &l : {m_road.student(), m_road.teacher()})
            for (const QString &line : qAsConst(g_log))
                QVERIFY2(!line.contains(l.password), "a password reached the log");
    }

    void cleanupTestCase()
    {
        // Stopped while recordMessage is still installed, so the last messages of the program are
        // handled like the others.
        m_road.stopProgram();
        // Has to happen before the process ends: messages logged during its exit must not reach
        // g_log after that has been destroyed.
        qInstallMessageHandler(g_previousHandler);
        const QStringList reads = m_road.passwordReads();
        QVERIFY2(reads.isEmpty(), qPrintable(reads.join(QLatin1Char('\n'))));
    }

private:
    // Clicks the topic, starts level 1 and answers questions through the
    // drill window; closes the window after them when asked. Returns the
    // number of questions answered.
    int runPractice(int topic, int questions, bool closeAfter, const TRunOptions &options = TRunOptions())
    {
        const char *formClass = options.formClass;
        const QString &shot = options.shot;
        TModalDriver driver;
        // m_verdicts grows over all practices of the run, so the first page of this one is
        // recognised by the count at the start: with 10 before, it is the page that makes 11.
        const int pagesAtStart = m_verdicts.count();
        driver.add([this, pagesAtStart, options](QWidget *modal) {
            // Steps aside while showReviewPages shows its own pages. Those aren't answers to
            // questions and must not be counted as verdicts.
            auto *page = modal->findChild<TResultPageMobile *>();
            if (!page || m_showingReviews)
                return false;
            const QString verdict = page->verdictLabel()->text();
            m_verdicts << verdict;
            if (verdict == QStringLiteral("Correct!"))
                ++m_correctPages;
            // Pictures only the first page of this practice, and only once for each name, as topic
            // 201 is practised by several tests.
            if (m_verdicts.count() == pagesAtStart + 1 && !m_shotsTaken.contains(options.resultShot)) {
                m_shotsTaken << options.resultShot;
                TProgramRoad::waitForSteadySize(modal);
                screenshot(modal, options.resultShot);
            }
            QTimer::singleShot(0, page, [page] { QTest::mouseClick(page->defaultButton(), Qt::LeftButton); });
            return true;
        });
        driver.add([](QWidget *modal) {
            // Asked by class name as text, so the form's header isn't needed here. The answer is
            // No, which keeps the practice on its level.
            if (!modal->inherits("TRetryForm"))
                return false;
            auto *buttons = modal->findChild<QDialogButtonBox *>();
            QTimer::singleShot(0, modal, [buttons] {
                QTest::mouseClick(buttons->button(QDialogButtonBox::No), Qt::LeftButton);
            });
            return true;
        });
        driver.add([](QWidget *modal) {
            if (!modal->inherits("TfrmProfessorAdvice"))
                return false;
            auto *no = modal->findChild<QPushButton *>(QStringLiteral("btnNo"));
            QTimer::singleShot(0, modal, [no] { QTest::mouseClick(no, Qt::LeftButton); });
            return true;
        });

        driver.add([this](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            // Kept in the form "title: text", so a test can look for a box by its title and print
            // it whole.
            m_practiceBoxes << box->windowTitle() + QStringLiteral(": ") + box->text();
            QTimer::singleShot(0, box, [box] { TProgramRoad::clickDefault(box); });
            return true;
        });

        QWidget *choose = m_road.openLevelChoice(topic);
        if (!choose) {
            qWarning("no level choice: %s", qPrintable(driver.boxes.join('\n')));
            // Negative results can't be mistaken for a number of questions, so a caller that
            // compares the result fails. The warning names the boxes seen so far, which often hold
            // the reason.
            return -1;
        }
        screenshot(choose, QStringLiteral("04-level-choice"));
        TProgramRoad::screenshotScreen(QStringLiteral("04-level-choice-screen"));
        QWidget *form = m_road.startLevel(choose);
        // The class is checked as well as the window, so a topic that opens another topic's drill
        // is noticed before anything is clicked.
        if (!form || !form->inherits(formClass)) {
            qWarning("no drill window %s: %s", formClass, qPrintable(driver.boxes.join('\n')));
            return -3;
        }
        QTest::qWait(200);
        screenshot(form, shot);
        int answered = 0;
        const int pagesBefore = m_verdicts.count();
        for (int i = 0; i < questions; ++i) {
            // Looked up again for each question, so the loop doesn't rely on the buttons staying
            // the same widgets from one question to the next.
            auto *buttons = form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"));
            QPushButton *submit = buttons ? buttons->button(TDrillButtonBox::Submit) : nullptr;
            auto *answer = form->findChild<QRadioButton *>(options.answers.value(i % options.answers.size()));
            // From here on an early return gives the answers that did count, and the caller sees
            // too small a number.
            if (!submit || !answer)
                return answered;
            if (!waitFor([&] { return submit->isEnabled() && answer->isEnabled() && answer->isVisible()
                                      && !QApplication::activeModalWidget(); }, 30000)) {
                qWarning("question %d not ready: %s", i + 1, qPrintable(driver.boxes.join('\n')));
                return answered;
            }
            // on the indicator: a radio button in a wide grid cell takes clicks only near its text
            QTest::mouseClick(answer, Qt::LeftButton, Qt::NoModifier, QPoint(8, answer->height() / 2));
            QTest::mouseClick(submit, Qt::LeftButton);
            // Question i is done when its result page has been recorded: with 10 verdicts before
            // the loop, i = 0 waits for 11 and i = 1 for 12.
            if (!waitFor([&] { return m_verdicts.count() > pagesBefore + i; }, 30000)) {
                qWarning("no result page after question %d: %s", i + 1, qPrintable(driver.boxes.join('\n')));
                return answered;
            }
            ++answered;
        }
        if (closeAfter) {
            // The last result page is still closing when the loop ends; both beforeClose and the
            // close need the drill window free of dialogs.
            waitFor([&] { return !QApplication::activeModalWidget(); }, 10000);
            if (options.beforeClose)
                options.beforeClose(form);
            // Taken before the close, because the score box may come up during it. The wait below
            // looks for one entry more than this, and is left out for a practice without
            // questions.
            const int boxesBefore = m_practiceBoxes.count();
            form->close();
            // Found by class name and not through form, which may already have been deleted by the
            // close.
            waitFor([&] { return !TProgramRoad::findVisible(formClass); }, 10000);
            // the score box of this practice follows the closed window
            if (questions > 0)
                waitFor([&] { return m_practiceBoxes.count() > boxesBefore && !QApplication::activeModalWidget(); },
                        10000);
        }
        return answered;
    }

    // The answer reviews a running drill shows that the supplied levels do
    // not reach: a voiced chord on a braced treble and bass staff, and a
    // melody on the one-notation page, each in the result dialog.
    void showReviewPages(QWidget *form)
    {
        // QVERIFY leaves only the function it stands in. A failure in here marks the test as
        // failed, but runPractice goes on and closes the drill window.
        auto *drillForm = qobject_cast<TDrillForm *>(form);
        auto *drill = drillForm ? qobject_cast<TSChoRecDrill *>(drillForm->drill) : nullptr;
        QVERIFY(drill);
        // The drill is given pointers to these two locals. They are declared before the restoring
        // guard, so the guard is destroyed first and the drill has its own chords back before
        // these go.
        TChord asked, other;
        asked.chordName = QStringLiteral("C13");
        other.chordName = QStringLiteral("C7");
        // Builds a note list from note numbers, each with the duration 1, which asBlock then turns
        // into the lists for the review.
        auto numbers = [](const QList<int> &list) {
            TMidiPlayNoteList notes;
            for (int n : list) {
                TMidiPlayNote note;
                note.setNoteNumber(n, false);
                note.duration = 1;
                notes.append(note);
            }
            return notes;
        };
        // the drill's own question comes back before the window closes
        const auto keptChord = drill->chord;
        const auto keptChosen = drill->chosenChord;
        const bool keptVoiced = drill->voiced;
        const bool keptCorrect = drill->answerCorrect;
        const TMidiPlayNoteList keptNotes = drill->notes, keptEntered = drill->enteredNotes,
                                keptBlock = drill->blockList, keptAnswerBlock = drill->answerBlockList;
        // Makes runPractice's result page handler, whose driver is still active during
        // beforeClose, leave the next pages to the driver below.
        m_showingReviews = true;
        // Runs on every way out, including a failed check in the middle, so the drill isn't left
        // with pointers to chords that no longer exist.
        auto restore = qScopeGuard([&] {
            m_showingReviews = false;
            drill->chord = keptChord;
            drill->chosenChord = keptChosen;
            drill->voiced = keptVoiced;
            drill->answerCorrect = keptCorrect;
            drill->notes = keptNotes;
            drill->enteredNotes = keptEntered;
            drill->blockList = keptBlock;
            drill->answerBlockList = keptAnswerBlock;
        });
        drill->chord = &asked;
        drill->chosenChord = &other;
        drill->voiced = true;
        drill->answerCorrect = false;
        // As MIDI numbers 36, 46, 64, 69, 74 are C, B flat, E, A and D: a C13 spread from bass to
        // treble, which is what calls for two staves. The answer has 67 and 72, G and C, in place
        // of the upper two, and so reads as C7.
        drill->notes = numbers({36, 46, 64, 69, 74});
        drill->enteredNotes = numbers({36, 46, 64, 67, 72});
        // Derived from the notes just set, so both block lists have to be made after them;
        // otherwise the page would show the chord of the drill's last question.
        drill->blockList = TSChoRecDrill::asBlock(drill->notes);
        drill->answerBlockList = TSChoRecDrill::asBlock(drill->enteredNotes);

        TModalDriver driver;
        // Captured by reference and changed before each page, so one handler gives both pictures
        // their names.
        QString taken;
        driver.add([&taken](QWidget *modal) {
            auto *page = modal->findChild<TResultPageMobile *>();
            if (!page)
                return false;
            TProgramRoad::waitForSteadySize(modal);
            screenshot(modal, taken);
            QTimer::singleShot(0, page, [page] { QTest::mouseClick(page->defaultButton(), Qt::LeftButton); });
            return true;
        });
        taken = QStringLiteral("06-result-page-grand-staff");
        TResultForm *page = drill->createResultWidget(form);
        // Two parts stand for the treble and the bass staff. A single part would mean that the
        // voiced chord was laid out as in the ordinary review.
        QCOMPARE(page->upperNotation()->partCount(), 2);
        // Set before prepare() on both pages, as the test wants the picture and not the playback.
        page->setPlaySound(false);
        page->prepare();
        QVERIFY(TResultDesktopForm::showPage(QStringLiteral(" "), page, false, form));

        taken = QStringLiteral("06-result-page-one-notation");
        // A fresh page for the second layout; the variable is reused, and the first page is not
        // touched again.
        page = resultFormFor(drill, form);
        page->showSingleNotationPage(TTimeSigClass::ts34);
        TMidiPlayNoteList melody;
        melody.setFromPlayString(QStringLiteral("O4L4DF#AL2DL4C#O3BL2.AL4GF#EL2DL4O2AL2.D"), false);
        page->setSingleNotationContent(QStringLiteral("Melody"), &melody, 4, 2, 1, 5);
        page->setFeedbackText(QStringLiteral("The third bar was sung a semitone flat."));
        page->setPlaySound(false);
        page->prepare();
        QVERIFY(TResultDesktopForm::showPage(QStringLiteral(" "), page, false, form));
    }

    // Picture names already used in this run, so repeated practices of a topic don't take the same
    // picture again.
    QStringList m_shotsTaken;
    // True only while showReviewPages runs; the guard there resets it.
    bool m_showingReviews = false;
    // The verdict of each result page over all practices of the run. It is never cleared, so users
    // take its size first and wait for it to grow.
    QStringList m_verdicts;
    QStringList m_practiceBoxes;
    // Counts over the whole run like m_verdicts, so it equals the stored number of one practice
    // only after the first.
    int m_correctPages = 0;
    // The user number under which the student's statistics and lessons are read. It has to match
    // the login that m_road.student() gives.
    int m_studentNum = 1000000;
};

SELVANE_ROAD_TEST_MAIN(tst_EndToEnd)

#include "tst_endtoend.moc"
