/*
 * Drives a TPractiseRunner through whole practice runs, from the level choice to the stored
 * statistics, with a stub in place of the choice form. start() opens the choice and accepts it
 * through lastChoose, answer() gives the fixture drill a verdict and submits the open form, and
 * closeWindow() ends the run. Replies to dialogs are queued in script before the answer that
 * raises them, and the dialogs that appeared are collected in seen, which dialogs() joins with
 * commas. Tests that need two runs call cleanup() and init() themselves in between.
 */
#include <QtTest>
#include <QSqlQuery>

#include "courses/schoolclass.h"
#include "drills/topiclevel.h"
#include "runners/practicestats.h"
#include "runners/practiserunner.h"
#include "runners/questionrunner.h"
#include "settings/programsettings.h"
#include "tests/support/fixturetopic/fixturetopic.h"
#include "tests/support/fixturetopic/practicefixture.h"
#include "users/user.h"

namespace {

const int kUser = 1000200;

// A level choice form the test finishes itself.
class TChooseStub : public QObject
{
    Q_OBJECT
signals:
    void finished(int result);
};

// The stub from the latest makeChoose call. Emitting finished(1) on it accepts the choice,
// finished(0) leaves it.
TChooseStub *lastChoose = nullptr;

QObject *makeChoose(int syllabusNum, TDrill *drill, QObject *, TAppSession *, QWidget *)
{
    // Like the real form: the drill takes the chosen syllabus and its levels.
    drill->syllabusNumber = syllabusNum;
    // Three levels leave room for two steps up, from 9001 to 9002 and then 9003, the last one.
    static_cast<TFixtureDrill *>(drill)->useLevels({9001, 9002, 9003});
    lastChoose = new TChooseStub;
    return lastChoose;
}

} // namespace

class TestPractiseRunner : public TPracticeFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void leavingTheChoiceStoresNothing();
    void closingTheWindowStoresTheLevel();
    void retries_data();
    void retries();
    void correctAnswerShowsPageOnlyWhenAsked_data();
    void correctAnswerShowsPageOnlyWhenAsked();
    void professorAdvisesAtThreshold();
    void lastLevelHasNoNextAndNoAdvice();
    void customLevelStoresNothing();
    void generationErrorEndsTheRun();
    void missingDrillFailsTheStart();
    void tenAnswersWriteStatsAndProgress();
    void singingTopicSetsUpMicrophoneOnce();
    void endedWhileItsScoreShows();

private:
    void start();
    void answer(const QString &verdict);
    void closeWindow();
    QString dialogs() const { return seen.join(QLatin1Char(',')); }

    // Counts how often the runner asks for the tool bar. It is tied to one runner, so each run
    // gets its own.
    QSignalSpy *toolBarShown = nullptr;
};

void TestPractiseRunner::initTestCase()
{
    fixtureTopic();
    QVERIFY2(create(fixtureTopicSql(), kUser, QStringLiteral("student")), qPrintable(lastError()));
    // The factory is static, so setting it once serves the runners of all tests here.
    TPractiseRunner::setLevelChooseFactory(makeChoose);
}

void TestPractiseRunner::init()
{
    programSettings()->SCORE_DISPLAY = 2;
    newRun();
    // Has to follow newRun(), because the spy attaches to the current runner.
    toolBarShown = new QSignalSpy(runner, &TPractiseRunner::showActivityToolBar);
}

void TestPractiseRunner::cleanup()
{
    delete toolBarShown;
    // Nulled so that a further cleanup() without an init() before it deletes nothing twice.
    toolBarShown = nullptr;
    clearRun();
}

// Opens the choice for the fixture topic and accepts it. The runner reacts while the signal is
// being emitted, so its result can be checked on the next line. A failed check returns from this
// helper only, not from the test.
void TestPractiseRunner::start()
{
    QVERIFY2(runner->createLevelChoose(15, FIXTURE_TOPIC_NUM), qPrintable(runner->result.text()));
    QVERIFY(lastChoose);
    emit lastChoose->finished(1);
    QVERIFY2(runner->result.isOk(), qPrintable(runner->result.text()));
}

// Submits the waiting question and waits until the runner has handled it.
void TestPractiseRunner::answer(const QString &verdict)
{
    auto *drill = static_cast<TFixtureDrill *>(runner->drill);
    // An empty verdict makes the answer correct; any other text makes it wrong.
    drill->verdicts << verdict;
    // A handled answer shows in one of three ways: another question is generated, a retry is used,
    // or the run finishes. The counts are taken before submitting so that the wait below can see
    // which one moved.
    const int before = drill->questionsGenerated;
    const int retries = drill->retriesUsed;
    const int finishedBefore = finished->count();
    TDrillForm *form = runner->questionRunner->activeForm();
    QVERIFY(form);
    form->submitAnswer();
    QTRY_VERIFY(drill->questionsGenerated > before || drill->retriesUsed > retries
                || finished->count() > finishedBefore);
}

void TestPractiseRunner::closeWindow()
{
    // The end may come later through the event loop, so the wait is for a count above the one
    // before closing.
    const int before = finished->count();
    runner->questionRunner->activeForm()->close();
    QTRY_VERIFY(finished->count() > before);
}

// Leaving the choice ends the run at once: one finished signal, but no tool bar, no statistics row
// and no saved topic.
void TestPractiseRunner::leavingTheChoiceStoresNothing()
{
    QVERIFY(runner->createLevelChoose(15, FIXTURE_TOPIC_NUM));
    emit lastChoose->finished(0);
    QCOMPARE(finished->count(), 1);
    QCOMPARE(toolBarShown->count(), 0);
    QCOMPARE(statsRows(), 0);
    QCOMPARE(runner->savedTopicNum, 0);
}

void TestPractiseRunner::closingTheWindowStoresTheLevel()
{
    start();
    QCOMPARE(toolBarShown->count(), 1);
    QCOMPARE(toolBar->title, QStringLiteral("Fixture Topic/Level 9001"));
    answer(QString());
    QCOMPARE(toolBar->scores, QStringLiteral("Questions: 1|Score: 1 / 1 = 100%"));
    closeWindow();
    QCOMPARE(dialogs(), QStringLiteral("box:Practice Score"));
    QCOMPARE(statsRows(), 1);
    QCOMPARE(runner->savedTopicNum, FIXTURE_TOPIC_NUM);

    // Without an answer the score box stays away, and only progress is written.
    cleanup();
    // A second run inside the same test. The checks below rely on the run starting with no dialogs
    // seen and no statistics rows; QtTest's own cleanup() later ends it.
    init();
    start();
    closeWindow();
    QCOMPARE(dialogs(), QString());
    QCOMPARE(statsRows(), 0);
    QCOMPARE(runner->savedTopicNum, 0);
}

// The practice ends while its score box is up (a box's event loop may end it):
// nothing of it is touched after, and it tells no end of its own.
void TestPractiseRunner::endedWhileItsScoreShows()
{
    start();
    answer(QString());
    // Deletes the runner from inside its own score box. The pointers are nulled because the wait
    // below watches runner, and cleanup must not meet a dangling one.
    setMessageBoxHook([this](const TMessageBoxRecord &box) {
        seen << QStringLiteral("box:") + box.title;
        if (box.title == QLatin1String("Practice Score")) {
            delete finished;
            finished = nullptr;
            delete runner;
            runner = nullptr;
        }
        return QMessageBox::Ok;
    });
    TDrillForm *form = runner->questionRunner->activeForm();
    QVERIFY(form);
    form->close();
    QTRY_VERIFY(!runner);
    // Gives events that are still queued time to run, so a late touch of the deleted runner or a
    // second box would show up in this test.
    QTest::qWait(50);
    // Puts back a hook that only records and answers Ok.
    setMessageBoxHook([this](const TMessageBoxRecord &box) {
        seen << QStringLiteral("box:") + box.title;
        return QMessageBox::Ok;
    });
    QCOMPARE(dialogs(), QStringLiteral("box:Practice Score"));
    // Deleting the runner during the box neither loses the level's statistics nor stores them
    // twice.
    QCOMPARE(statsRows(), 1);
}

// The dialogs column lists the expected dialogs in order, joined by commas. In the last row the
// first wrong answer and the wrong retry are both counted, which gives 2 attempts; without
// scoreRetry the same two answers count as 1.
void TestPractiseRunner::retries_data()
{
    QTest::addColumn<bool>("retryWrong");
    QTest::addColumn<bool>("scoreRetry");
    QTest::addColumn<QString>("dialogs");
    QTest::addColumn<int>("attempts");
    QTest::newRow("no retries") << false << false << "result" << 1;
    QTest::newRow("one retry, then the page") << true << false << "retry,result" << 1;
    QTest::newRow("retried attempt counted") << true << true << "retry,result" << 2;
}

void TestPractiseRunner::retries()
{
    QFETCH(bool, retryWrong);
    QFETCH(bool, scoreRetry);
    QFETCH(QString, dialogs);
    QFETCH(int, attempts);
    session->cls->RETRYWRONG = retryWrong;
    programSettings()->SCORE_RETRY_WRONG = scoreRetry;
    start();
    // Both replies are queued for each row, though only the rows with retryWrong raise the retry
    // offer.
    script << QStringLiteral("yes") << QStringLiteral("continue");
    answer(QStringLiteral("Incorrect."));
    // After an accepted retry the same question waits again, so it needs a second answer before
    // the result page comes.
    if (retryWrong)
        answer(QStringLiteral("Incorrect."));
    // The fetched variable hides the member function of the same name, hence this->.
    QCOMPARE(this->dialogs(), dialogs);
    QCOMPARE(runner->drill->scores.questionsAnswered, attempts);
    // A retry repeats the question, so one question is asked even where two answers are counted.
    QCOMPARE(runner->drill->scores.questionsAsked, 1);
}

void TestPractiseRunner::correctAnswerShowsPageOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("feedback");
    QTest::newRow("feedback off") << false;
    QTest::newRow("feedback on") << true;
}

void TestPractiseRunner::correctAnswerShowsPageOnlyWhenAsked()
{
    QFETCH(bool, feedback);
    session->user->SHOW_CORRECT_FEEDBACK = feedback;
    start();
    answer(QString());
    // With feedback off a correct answer goes straight on to the next question without a dialog.
    QCOMPARE(dialogs(), feedback ? QStringLiteral("result") : QString());
    // Closing the page ends the run and stores the level.
    session->user->SHOW_CORRECT_FEEDBACK = true;
    // The reply closes the page instead of continuing, so answer() returns because finished grew,
    // not because a new question came.
    script << QStringLiteral("close");
    answer(QString());
    QCOMPARE(finished->count(), 1);
    QCOMPARE(statsRows(), 1);
}

void TestPractiseRunner::professorAdvisesAtThreshold()
{
    session->cls->RETRYWRONG = false;
    start();
    auto *drill = runner->drill;
    // The loops of 15 below depend on this minimum; with another value the advice would come at a
    // different answer.
    QCOMPARE(drill->classTopic.MIN_ATTEMPTED, 15);
    for (int i = 0; i < 15; ++i) {
        if (i >= 12)
            script << QStringLiteral("continue");  // the page after a wrong answer
        // The fifteenth answer raises two dialogs, the result page and then the advice, so
        // "continue" has to be queued before "no".
        if (i == 14)
            script << QStringLiteral("no");
        answer(i < 12 ? QString() : QStringLiteral("Incorrect."));
    }
    QCOMPARE(seen.count(QStringLiteral("up")), 1);  // 12 of 15 is exactly 80%
    QCOMPARE(drill->currentTopicLevel()->levelNum, 9001);
    // Declined: no advice for the rest of this level.
    for (int i = 0; i < 15; ++i)
        answer(QString());
    // The score has risen to 27 of 30, or 90%, yet the declined advice does not return while the
    // level stays the same.
    QCOMPARE(seen.count(QStringLiteral("up")), 1);
    // The next level starts afresh; the first level's statistics are stored.
    emit toolBar->nextLevel();
    QCOMPARE(drill->currentTopicLevel()->levelNum, 9002);
    QCOMPARE(statsRows(), 1);
    QVERIFY(toolBar->previousEnabled);
    for (int i = 0; i < 15; ++i)
        answer(QString());
    // No "no" is queued this time, so the advice is followed and the drill moves from 9002 to
    // 9003.
    QCOMPARE(seen.count(QStringLiteral("up")), 2);
    QCOMPARE(drill->currentTopicLevel()->levelNum, 9003);
}

void TestPractiseRunner::lastLevelHasNoNextAndNoAdvice()
{
    start();
    // The second argument is the zero-based position of the current level, so 2 selects 9003. The
    // levels are changed directly on the drill, so the tool bar has to be updated by hand.
    static_cast<TFixtureDrill *>(runner->drill)->useLevels({9001, 9002, 9003}, 2);
    runner->updateToolBar();
    QVERIFY(!toolBar->nextEnabled);
    QVERIFY(toolBar->previousEnabled);
    for (int i = 0; i < 15; ++i)
        answer(QString());
    QCOMPARE(seen.count(QStringLiteral("up")), 0);
    // Emitted directly, past the disabled button: the runner itself must stay on the last level.
    emit toolBar->nextLevel();
    QCOMPARE(runner->drill->currentTopicLevel()->levelNum, 9003);
}

void TestPractiseRunner::customLevelStoresNothing()
{
    start();
    // Set on the drill after the start, so the tool bar must be refreshed to show it.
    runner->drill->customLevelMode = true;
    runner->updateToolBar();
    QVERIFY(toolBar->levelShown);
    QVERIFY(!toolBar->nextEnabled && !toolBar->previousEnabled);
    QCOMPARE(toolBar->title, QStringLiteral("Fixture Topic/Custom Level"));
    // Fifteen correct answers would bring advice on an ordinary level; a custom level has no next
    // one to advise.
    for (int i = 0; i < 15; ++i)
        answer(QString());
    QCOMPARE(seen.count(QStringLiteral("up")), 0);
    closeWindow();
    // The score box still appears on closing, but no statistics row is written for a custom level.
    QCOMPARE(statsRows(), 0);
    QCOMPARE(dialogs(), QStringLiteral("box:Practice Score"));
}

void TestPractiseRunner::generationErrorEndsTheRun()
{
    QVERIFY(runner->createLevelChoose(15, FIXTURE_TOPIC_NUM));
    // The drill exists once the choice is open, and the first question is generated when the
    // choice is accepted, so the error has to be set between the two. start() cannot be used here,
    // as it requires the result to be ok.
    static_cast<TFixtureDrill *>(runner->drill)->generationError = QStringLiteral("No interval fits the range.");
    emit lastChoose->finished(1);
    QCOMPARE(dialogs(), QStringLiteral("box:Practice error"));
    QCOMPARE(runner->result.message(), QStringLiteral("No interval fits the range."));
    QCOMPARE(finished->count(), 1);
    QCOMPARE(toolBarShown->count(), 0);
}

// A topic without a drill fails as the choice is being opened, before there is anything to accept.
void TestPractiseRunner::missingDrillFailsTheStart()
{
    QVERIFY(!runner->createLevelChoose(15, 4242));
    QCOMPARE(runner->result.message(), QStringLiteral("Unimplemented drill for topic 4242"));
}

// Ten answers through the real runner: one G_STATS row for the level and
// day with the counts, and the level as the student's progress.
void TestPractiseRunner::tenAnswersWriteStatsAndProgress()
{
    QDateTime now(QDate(2026, 3, 2), QTime(10, 0));
    setPracticeClock([&now] { return now; });
    // Without retries each wrong answer is one attempt with one result page, so ten answers give
    // 10 attempted, 7 correct and 3 pages.
    session->cls->RETRYWRONG = false;
    start();
    for (int i = 0; i < 10; ++i) {
        const bool wrong = i % 3 == 2;  // answers 3, 6 and 9
        if (wrong)
            script << QStringLiteral("continue");
        now = now.addSecs(6);
        answer(wrong ? QStringLiteral("Incorrect.") : QString());
    }
    QCOMPARE(seen.count(QStringLiteral("result")), 3);
    closeWindow();
    // the program closing after the window (its score box up) stores nothing again
    runner->storeResults();
    // The clock lambda refers to the local variable now, so it has to be removed before this
    // function returns.
    setPracticeClock({});
    QCOMPARE(dialogs().count(QStringLiteral("box:Practice Score")), 1);

    QSqlQuery q(fx.database());
    QVERIFY(q.exec(QStringLiteral("select LEVEL_DEF_NUM, USER_NUM, STATS_DATE, PRAC_ATTEMPTED, PRAC_CORRECT, "
                                  "TIME_SPENT_MSECS from G_STATS")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 9001);
    QCOMPARE(q.value(1).toInt(), kUser);
    QCOMPARE(q.value(2).toDate(), QDate(2026, 3, 2));
    QCOMPARE(q.value(3).toInt(), 10);
    QCOMPARE(q.value(4).toInt(), 7);
    QCOMPARE(q.value(5).toInt(), 60000);  // ten answers six seconds apart
    // No second row: the extra storeResults() call neither added one nor changed the counts
    // checked above.
    QVERIFY(!q.next());
    QVERIFY(q.exec(QStringLiteral("select TOPIC_NUM, SYLLABUS_NUM, LEVEL_DEF_NUM from G_PROGRESS where USER_NUM = %1")
                       .arg(kUser)));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), FIXTURE_TOPIC_NUM);
    QCOMPARE(q.value(1).toInt(), 15);
    QCOMPARE(q.value(2).toInt(), 9001);
    QVERIFY(!q.next());
    QCOMPARE(session->user->progress.value(15).value(FIXTURE_TOPIC_NUM), 9001);
}


void TestPractiseRunner::singingTopicSetsUpMicrophoneOnce()
{
    // The set-up dialog stands in as a dialog that closes as soon as it runs.
    QList<int> voices;
    // Records the voice type of each set-up, so the size of voices tells how often the dialog was
    // made. The lambda refers to a local list and is taken out again at the end.
    TPractiseRunner::setMicSetupFactory([&voices](const TPitchRange &range, int voiceType, QWidget *parent) {
        voices << voiceType;
        auto *dialog = new QDialog(parent);
        QTimer::singleShot(0, dialog, &QDialog::accept);
        Q_UNUSED(range)
        return dialog;
    });
    TProgramSettings *settings = programSettings();
    settings->mic_input_device = QStringLiteral("USB Headset Microphone");
    // With no gain stored for the input device, the first run has to go through the set-up.
    settings->microphone.clear();
    QVERIFY(runner->createLevelChoose(15, FIXTURE_TOPIC_NUM));
    const bool wasSinging = runner->drill->topic->singing;
    // The flag must be set before the choice is accepted, since the start decides then whether to
    // set up the microphone. It sits on the topic rather than the run, so it still holds for the
    // second run, and the old value is kept to be put back.
    runner->drill->topic->singing = true;
    emit lastChoose->finished(1);
    QCOMPARE(voices.size(), 1);
    QCOMPARE(voices.first(), session->user->VOICETYPE);
    QCOMPARE(toolBarShown->count(), 1);
    closeWindow();

    // With a gain stored for the microphone, the level starts at once.
    cleanup();
    init();
    settings->microphone.insert(settings->mic_input_device, 55);
    QVERIFY(runner->createLevelChoose(15, FIXTURE_TOPIC_NUM));
    emit lastChoose->finished(1);
    // Still 1 from the first run: the stored gain kept the dialog from being made again.
    QCOMPARE(voices.size(), 1);
    closeWindow();
    runner->drill->topic->singing = wasSinging;
    settings->microphone.clear();
    TPractiseRunner::setMicSetupFactory(nullptr);
}

QTEST_MAIN(TestPractiseRunner)
#include "tst_practiserunner.moc"
