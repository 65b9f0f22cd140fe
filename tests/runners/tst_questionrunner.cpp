/*
 * Checks TQuestionRunner and the result page on a fixture drill, without a practice run around
 * them. A runner test gives the runner a drill with setDrill and then calls startQuestion, which
 * is what brings up the active form. The verdict and key tests leave the runner out and take the
 * page from resultFormFor. Sound hooks installed once replace playback with entries in sounds, and
 * init clears that list and the noWindow flag of the shared fixture topic, so one test's settings
 * do not reach the next.
 */
#include <QtTest>
#include <QPushButton>

#include "runners/questionrunner.h"
#include "runners/base/resultpage.h"
#include "runners/base/runnersound.h"
#include "drills/drillform.h"
#include "sound/audiosystem.h"
#include "tests/support/fixturetopic/fixturetopic.h"
#include "widgets/labelwidget.h"

class TestQuestionRunner : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void endQuestionClosesAWaitingWindow();
    void startFailures();
    void showResultWithoutPageGoesOn();
    void toolBarBeforeFirstQuestionChangesNothing();
    void newDrillGetsFreshWindows();
    void verdicts_data();
    void verdicts();
    void continueKeys_data();
    void continueKeys();

private:
    // Gets "right" or "wrong" for each verdict sound the page plays; it stays empty when nothing
    // is played.
    QStringList sounds;
};

void TestQuestionRunner::initTestCase()
{
    fixtureTopic();
    TRunnerSoundHooks hooks;
    // Readable words take the place of audio data, so that a test can compare them as text.
    hooks.answerSound = [](bool correct) { return correct ? QByteArray("right") : QByteArray("wrong"); };
    hooks.play = [this](const QByteArray &d) { sounds << QString::fromLatin1(d); };
    hooks.stopAll = [] {};
    setRunnerSoundHooks(hooks);
}

void TestQuestionRunner::init()
{
    sounds.clear();
    fixtureTopic()->noWindow = false;
}

// endQuestion returns true only while a question is waiting: it is refused before the first
// question and again after the window has closed.
void TestQuestionRunner::endQuestionClosesAWaitingWindow()
{
    QWidget window;
    TQuestionRunner runner(nullptr, &window, &window, nullptr);
    TFixtureDrill drill(fixtureTopic(), nullptr);
    runner.setDrill(&drill);
    QVERIFY(!runner.endQuestion(6));  // no window yet
    TTaskResult r;
    QVERIFY2(runner.startQuestion(r), qPrintable(r.text()));
    QSignalSpy ended(&runner, &TQuestionRunner::questionEnded);
    QVERIFY(runner.endQuestion(6));
    // endQuestion has returned, but the signal comes later from the event loop, so nothing has
    // been counted yet. The value 6 then arrives unchanged as the signal's argument.
    QCOMPARE(ended.count(), 0);
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toInt(), 6);
    QVERIFY(!runner.activeForm()->isVisible());
    QVERIFY(!runner.endQuestion(6));  // nothing waits any more
}

// Goes through the failures in the order startQuestion can meet them: no drill, a drill without a
// topic, a topic that gives no form, and a question that cannot be generated. The result is
// cleared between steps so that an old message cannot satisfy the next check.
void TestQuestionRunner::startFailures()
{
    QWidget window;
    TQuestionRunner runner(nullptr, &window, &window, nullptr);
    TTaskResult r;
    QVERIFY(!runner.startQuestion(r));
    QCOMPARE(r.message(), QStringLiteral("Topic number not set."));

    TFixtureDrill noTopic(nullptr, nullptr);
    runner.setDrill(&noTopic);
    r.clear();
    QVERIFY(!runner.startQuestion(r));
    QCOMPARE(r.message(), QStringLiteral("Topic number not set."));

    fixtureTopic()->noWindow = true;
    TFixtureDrill drill(fixtureTopic(), nullptr);
    runner.setDrill(&drill);
    r.clear();
    QVERIFY(!runner.startQuestion(r));
    QCOMPARE(r.message(), QStringLiteral("Unimplemented drill form for topic %1 (number %2).")
                              .arg(fixtureTopic()->topicName)
                              .arg(FIXTURE_TOPIC_NUM));
    QCOMPARE(r.errorType(), TTaskResult::etGeneralError);

    // The same runner and drill now get their form, so the earlier failure does not stick and the
    // start gets as far as generating the question.
    fixtureTopic()->noWindow = false;
    drill.generationError = QStringLiteral("No chord fits.");
    r.clear();
    QVERIFY(!runner.startQuestion(r));
    QCOMPARE(r.message(), QStringLiteral("No chord fits."));
}

void TestQuestionRunner::showResultWithoutPageGoesOn()
{
    QWidget window;
    TQuestionRunner runner(nullptr, &window, &window, nullptr);
    TFixtureDrill drill(fixtureTopic(), nullptr);
    drill.makeResultPage = false;
    runner.setDrill(&drill);
    TTaskResult r;
    QVERIFY(runner.startQuestion(r));
    // With no page to show, the answer is true, meaning go on, and no verdict sound is played.
    QVERIFY(runner.showResult(QStringLiteral("Continue"), true, false));
    QVERIFY(sounds.isEmpty());
}

void TestQuestionRunner::toolBarBeforeFirstQuestionChangesNothing()
{
    QWidget window;
    TQuestionRunner runner(nullptr, &window, &window, nullptr);
    TFixtureDrill drill(fixtureTopic(), nullptr);
    runner.setDrill(&drill);
    drill.metronomeOn = false;
    // With no form yet, neither call has any effect on the drill; the same toggle after
    // startQuestion does reach it.
    runner.metronomeToggled(true);
    runner.userSetTempo(120);
    QVERIFY(!drill.metronomeOn);
    QVERIFY(!runner.activeForm());
    TTaskResult r;
    QVERIFY(runner.startQuestion(r));
    runner.metronomeToggled(true);
    QVERIFY(drill.metronomeOn);

    // the tempo the student chose holds until the next activity starts
    runner.userSetTempo(120);
    // The chosen tempo is held both by the audio system, which is one shared instance, and by the
    // active form, where 0 means none. Resetting must clear both.
    QVERIFY(TAudioSystem::instance()->userTempoSet());
    QCOMPARE(runner.activeForm()->userTempo, 120);
    runner.resetUserTempo();
    QVERIFY(!TAudioSystem::instance()->userTempoSet());
    QCOMPARE(runner.activeForm()->userTempo, 0);
}

void TestQuestionRunner::newDrillGetsFreshWindows()
{
    QWidget window;
    TQuestionRunner runner(nullptr, &window, &window, nullptr);
    TFixtureDrill first(fixtureTopic(), nullptr), second(fixtureTopic(), nullptr);
    runner.setDrill(&first);
    TTaskResult r;
    QVERIFY(runner.startQuestion(r));
    // A QPointer becomes null when the form is deleted, which the last check waits for.
    QPointer<TDrillForm> old = runner.activeForm();
    QVERIFY(runner.startQuestion(r));
    QCOMPARE(runner.activeForm(), old.data());  // kept for the drill's next question
    runner.setDrill(&second);
    // Setting another drill drops the form at once; the new one is made by the next startQuestion.
    QVERIFY(!runner.activeForm());
    QVERIFY(runner.startQuestion(r));
    QVERIFY(runner.activeForm() != old.data());
    // Waits, because the old window may be deleted only when the event loop runs.
    QTRY_VERIFY(old.isNull());
}

// In the teacher row the answer is not correct, yet the page shows the tick and stays silent,
// since judgement is left for later.
void TestQuestionRunner::verdicts_data()
{
    QTest::addColumn<bool>("correct");
    QTest::addColumn<bool>("teacher");
    QTest::addColumn<bool>("playSound");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QStringList>("played");
    QTest::newRow("correct") << true << false << true << "Correct!" << ":/images/correcttick.png" << QStringList{"right"};
    QTest::newRow("teacher") << false << true << true << "Teacher will evaluate" << ":/images/correcttick.png"
                             << QStringList();
    QTest::newRow("wrong") << false << false << true << "Incorrect Answer" << ":/images/incorrectcross.png"
                           << QStringList{"wrong"};
    QTest::newRow("wrong, silent") << false << false << false << "Incorrect Answer" << ":/images/incorrectcross.png"
                                   << QStringList();
}

void TestQuestionRunner::verdicts()
{
    QFETCH(bool, correct);
    QFETCH(bool, teacher);
    QFETCH(bool, playSound);
    QFETCH(QString, text);
    QFETCH(QString, image);
    QFETCH(QStringList, played);
    TFixtureDrill drill(fixtureTopic(), nullptr);
    drill.answerCorrect = correct;
    drill.evaluateAnswerLater = teacher;
    TResultForm *page = resultFormFor(&drill, nullptr);
    // Has to come before prepare(), which fills in the verdict and plays the sound.
    page->setPlaySound(playSound);
    page->prepare();
    QCOMPARE(page->verdictLabel()->text(), text);
    QCOMPARE(page->property("correct").toBool(), correct || teacher);
    QCOMPARE(sounds, played);
    // Without this check a missing image resource would pass the next comparison, as two null
    // images are equal.
    QVERIFY(!page->verdictImage()->picture().isNull());
    QCOMPARE(page->verdictImage()->picture().toImage(), QPixmap(image).toImage());
}

// Ignoring the space key must not block the other way to continue, so Y is tried with the same
// setting.
void TestQuestionRunner::continueKeys_data()
{
    QTest::addColumn<bool>("ignoreSpace");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("continues");
    QTest::newRow("space") << false << int(Qt::Key_Space) << true;
    QTest::newRow("space ignored") << true << int(Qt::Key_Space) << false;
    QTest::newRow("Y while space is ignored") << true << int(Qt::Key_Y) << true;
}

void TestQuestionRunner::continueKeys()
{
    QFETCH(bool, ignoreSpace);
    QFETCH(int, key);
    QFETCH(bool, continues);
    TFixtureDrill drill(fixtureTopic(), nullptr);
    TResultForm *page = resultFormFor(&drill, nullptr);
    page->setIgnoreSpaceKey(ignoreSpace);
    page->setPlaySound(false);
    page->prepare();
    bool shown = false;
    // showPage blocks in its own event loop, so the key press is queued beforehand and runs once
    // the page is up.
    QTimer::singleShot(0, [&] {
        shown = page->isVisible();
        // The key goes to the focused default button, where a space would normally press it.
        QWidget *focus = page->defaultButton();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key(key));
        // If the key was ignored, the dialog is still open. Closing it with 0 makes showPage
        // return false, and without it the test would hang.
        if (QApplication::activeModalWidget())
            static_cast<QDialog *>(QApplication::activeModalWidget())->done(0);
    });
    QCOMPARE(TResultDesktopForm::showPage(QStringLiteral(" "), page, false, nullptr), continues);
    QVERIFY(shown);
    // The page comes back without a parent, so the dialog's end does not delete it.
    QVERIFY(!page->parent());
}

// Widgets are shown here, so the test needs a full QApplication.
QTEST_MAIN(TestQuestionRunner)
#include "tst_questionrunner.moc"
