/*
 * Drives the forms shown after a drill or test, and the course navigator tree, with simulated
 * clicks and closes. A decision call waits on its modal form, so answerBox has to be called first:
 * it queues a reader that notes what the form shows in text, informative and buttons and then
 * answers it. The tests compare the returned action and those fields. Throughout, 0 means
 * continue, 1 repeat and 2 review the lessons. The navigator tests work on a three-entry course
 * from navigatorRunner and listen to the tree's signals.
 */
#include <QtTest>
#include <QMessageBox>
#include <QLabel>
#include <QPushButton>
#include <QHeaderView>

#include "courses/courseentry.h"
#include "runners/coursedrillactionform.h"
#include "runners/courserunner.h"
#include "runners/courserunnerentry.h"
#include "runners/courserunnerstate.h"
#include "runners/coursetree.h"
#include "courses/courselist.h"
#include "widgets/treewidget.h"

// Qt Test runs the private slots in the order declared, and a slot with a _data twin once per row
// of its table.
class TestCourseForms : public QObject
{
    Q_OBJECT
private slots:
    void decisionChoices_data();
    void decisionChoices();
    void forwardAsksNothing();
    void actionFormDefaultsAndClose();
    void failedTestOffersOnlyTheRepeat_data();
    void failedTestOffersOnlyTheRepeat();
    void navigatorChoosesOnlyReachableOtherEntries();
    void navigatorCloseFadesOutAndUnchecks();

private:
    // Reads the decision box when it shows, then clicks the named button or
    // closes the window.
    void answerBox(const QString &click);
    // Filled when a form is answered and not reset between tests, so read these only after a
    // decision call that opened a form.
    QStringList buttons;
    QString text, informative;
};

void TestCourseForms::answerBox(const QString &click)
{
    // The zero timer fires once an event loop runs, which happens while the decision call waits on
    // its form. Queued after that call, it would never get the chance to answer.
    QTimer::singleShot(0, this, [this, click] {
        // Keeps processing events until the form is the active modal widget. If it does not come
        // in time the macro leaves the lambda, so the lookups below work on a real form.
        QTRY_VERIFY(qobject_cast<TCourseDrillActionForm *>(QApplication::activeModalWidget()));
        auto *form = qobject_cast<TCourseDrillActionForm *>(QApplication::activeModalWidget());
        auto *heading = form->findChild<QLabel *>(QStringLiteral("heading"));
        // A hidden heading is noted as empty, which is what the tables expect as "". isVisibleTo
        // asks whether the label is shown within the form, whatever the state of the form itself.
        text = heading->isVisibleTo(form) ? heading->text() : QString();
        informative = form->findChild<QLabel *>(QStringLiteral("scoreMessage"))->text();
        buttons.clear();
        QList<QPushButton *> shown;
        // The fixed order lessons, repeat, continue lets the tests compare the texts with a
        // literal list, whatever the layout on screen.
        for (const char *name : {"btnLessonsReview", "btnRepeat", "btnContinue"}) {
            auto *b = form->findChild<QPushButton *>(QLatin1String(name));
            if (b->isVisibleTo(form)) {
                buttons << b->text();
                shown << b;
            }
        }
        // An empty click stands for closing the window.
        if (click.isEmpty()) {
            form->close();
            return;
        }
        // Buttons are matched by their text, so the text given must be one that is offered;
        // otherwise nothing is pressed and the form stays open.
        for (QPushButton *b : shown)
            if (b->text() == click)
                QTest::mouseClick(b, Qt::LeftButton);
    });
}

// Each row gives the right answers out of 10, whether continuing is allowed, the click, and then
// the expected heading, buttons and action. Four right lands in the backward band and seven in the
// stationary one.
void TestCourseForms::decisionChoices_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("action");
    QTest::newRow("backward, repeat clicked") << 4 << false << "Repeat drill" << "Keep trying!"
                                              << QStringList{"Repeat drill"} << 1;
    // A close through the window system goes on only where continuing is offered.
    QTest::newRow("backward, closed") << 4 << false << "" << "Keep trying!" << QStringList{"Repeat drill"} << 1;
    // Same score as the rows above, but being allowed to continue also removes the "Keep trying!"
    // heading.
    QTest::newRow("backward, continue allowed") << 4 << true << "Continue" << ""
                                                << QStringList{"Repeat drill", "Continue"} << 0;
    QTest::newRow("stationary") << 7 << false << "Repeat drill" << "" << QStringList{"Repeat drill"} << 1;
    QTest::newRow("stationary, closed with continue") << 7 << true << "" << "" << QStringList{"Repeat drill", "Continue"}
                                                      << 0;
}

void TestCourseForms::decisionChoices()
{
    QFETCH(int, correct);
    QFETCH(bool, goOn);
    QFETCH(QString, click);
    QFETCH(QString, heading);
    QFETCH(QStringList, offered);
    QFETCH(int, action);
    TCourseEntry ce;
    ce.setEntryType(TCourseEntry::ekLevelDrill);
    TCourseEntryDrill *d = ce.ensureDrill();
    d->QUESTIONS = 10;
    d->USE_ASSESSMENT_PERCENTAGES = true;
    // Both flags follow goOn, so it governs the outcome whether the score falls in the backward or
    // the stationary band.
    d->PERC_B_CONTINUE = d->PERC_S_CONTINUE = goOn;
    TCourseRunnerEntry entry(&ce);
    entry.tally.questionsAnswered = 10;
    entry.tally.answersCorrect = correct;
    entry.tally.answersIncorrect = 10 - correct;
    answerBox(click);
    QCOMPARE(TCourseRunner::askEntryDecision(&entry, 0, nullptr), action);
    QCOMPARE(text, heading);
    QCOMPARE(buttons, offered);
    // With 4 correct the text must begin "You scored 40% (4 out of 10)". Only the beginning is
    // compared, as the rest is not part of the table.
    QVERIFY2(informative.startsWith(QStringLiteral("You scored %1% (%2 out of 10)").arg(correct * 10).arg(correct)),
             qPrintable(informative));
}

// One entry passes through three outcomes: just under the mark, on the mark with no repeat
// allowed, and on the mark with lessons to review. Only the middle one opens no form.
void TestCourseForms::forwardAsksNothing()
{
    TCourseEntry ce;
    ce.setEntryType(TCourseEntry::ekLevelDrill);
    TCourseEntryDrill *d = ce.ensureDrill();
    d->USE_ASSESSMENT_PERCENTAGES = true;
    TCourseRunnerEntry entry(&ce);
    // As a whole number 79.6 would round up to 80, so this score tells an exact comparison with
    // the mark from a rounded one.
    entry.tally.answersCorrect = 796;
    entry.tally.answersIncorrect = 204;
    // 79.6 % is below a forward mark of 80: the form shows "79.60%".
    answerBox(QStringLiteral("Repeat drill"));
    QCOMPARE(TCourseRunner::askEntryDecision(&entry, 0, nullptr), 1);
    QCOMPARE(informative, QStringLiteral("You scored 79.60% (796 out of 1000) but you needed to score at least 80% "
                                         "to move on!"));
    entry.tally.answersCorrect = 800;
    entry.tally.answersIncorrect = 200;
    // With no repeat allowed and no lessons there is nothing to choose, so the call must return 0
    // by itself. No answer is queued; a form opening here would be left waiting.
    d->PERC_F_REPEAT = false;
    QCOMPARE(TCourseRunner::askEntryDecision(&entry, 0, nullptr), 0);
    // Passed with lessons before the drill: they may be reviewed.
    d->PERC_F_REPEAT = true;
    answerBox(QStringLiteral("Review lessons"));
    // The 2 passed in puts lessons before the drill, while the 2 expected back is the choice to
    // review them.
    QCOMPARE(TCourseRunner::askEntryDecision(&entry, 2, nullptr), 2);
    QCOMPARE(text, QStringLiteral("Well done!"));
    QCOMPARE(informative, QStringLiteral("You scored 80% (800 out of 1000) and achieved the 80% pass mark!  You may "
                                         "review the lessons if you wish or repeat the drill for extra practice."));
    QCOMPARE(buttons, (QStringList{"Review lessons", "Repeat drill", "Continue"}));
}

// The form takes the heading, the message and then the labels for continue, repeat and lessons; a
// choice with an empty label is not offered.
void TestCourseForms::actionFormDefaultsAndClose()
{
    // Only continue: one default button.
    TCourseDrillActionForm onlyOn(QString(), QStringLiteral("Well."), QStringLiteral("Continue"), QString(), QString());
    QCOMPARE(onlyOn.defaultChoice(), 0);
    QVERIFY(onlyOn.findChild<QPushButton *>(QStringLiteral("btnContinue"))->isDefault());
    QVERIFY(!onlyOn.findChild<QLabel *>(QStringLiteral("heading"))->isVisibleTo(&onlyOn));
    // Without continue the lessons come first, then the repeat.
    TCourseDrillActionForm noContinue(QStringLiteral("Keep trying!"), QStringLiteral("m"), QString(),
                                      QStringLiteral("Repeat drill"), QStringLiteral("Review lessons"));
    QCOMPARE(noContinue.defaultChoice(), 2);
    TCourseDrillActionForm repeatOnly(QStringLiteral("Keep trying!"), QStringLiteral("m"), QString(),
                                      QStringLiteral("Repeat drill"), QString());
    QCOMPARE(repeatOnly.defaultChoice(), 1);
    // A close through the window system repeats where continuing is not offered,
    // and reviews the lessons where they are all that is offered.
    QCOMPARE(onlyOn.closeChoice(), 0);
    // Default and close differ on this form: the default button reviews the lessons (2), but
    // closing the window repeats the drill (1).
    QCOMPARE(noContinue.closeChoice(), 1);
    TCourseDrillActionForm lessonsOnly(QStringLiteral("Keep trying!"), QStringLiteral("m"), QString(), QString(),
                                       QStringLiteral("Review lessons"));
    QCOMPARE(lessonsOnly.closeChoice(), 2);
    // Queued before exec, which blocks until the form is closed.
    QTimer::singleShot(0, &repeatOnly, [&repeatOnly] { repeatOnly.close(); });
    // exec must hand back the close choice. QDialog's usual result for a rejected dialog is 0,
    // which would be read here as continue.
    QCOMPARE(repeatOnly.exec(), 1);
    repeatOnly.show();
    QVERIFY(QTest::qWaitForWindowExposed(&repeatOnly));
    const QString path = QStringLiteral(SELVANE_BINARY_DIR "/screenshots/coursedrillaction.png");
    // Saving an image does not create missing directories.
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(repeatOnly.grab().save(path));
    QVERIFY(!repeatOnly.findChild<QLabel *>(QStringLiteral("scoreMessage"))->text().contains(QStringLiteral("%1")));
}

void TestCourseForms::failedTestOffersOnlyTheRepeat_data()
{
    QTest::addColumn<bool>("showScore");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("click");
    QTest::newRow("score shown") << true << 6 << "You scored 60% (6 out of 10) but you needed to score 80% to move on!"
                                 << "Repeat test";
    QTest::newRow("just below the mark") << true << 796
                                         << "You scored 79.60% (796 out of 1000) but you needed to score 80% to move on!"
                                         << "Repeat test";
    QTest::newRow("score not shown") << false << 6 << "You did not score well enough to continue!" << "Repeat test";
    // closed by its title bar: the test is sat again, the course does not move on
    QTest::newRow("closed") << true << 6 << "You scored 60% (6 out of 10) but you needed to score 80% to move on!"
                            << "";
}

// An outer entry of type test points at an inner runner whose course holds one drill. The score is
// set on the inner drill, and the outer entry's assessment has to pick it up from there.
void TestCourseForms::failedTestOffersOnlyTheRepeat()
{
    QFETCH(bool, showScore);
    QFETCH(int, correct);
    QFETCH(QString, message);
    QFETCH(QString, click);
    // The test's tally is the sum of its drill entries.
    auto *test = new TCourse;
    auto *drillEntry = new TCourseEntry;
    drillEntry->ENTRY_NUM = 1;
    drillEntry->setEntryType(TCourseEntry::ekLevelDrill);
    test->entries.add(drillEntry);
    TCourseRunnerState testRunner(nullptr, nullptr);
    testRunner.setCourse(test);
    // Counts above 10 are taken out of 1000: 796 leaves 204 wrong and gives 79.6%, while 6 leaves
    // 4 wrong out of 10 and gives 60%.
    const int total = correct > 10 ? 1000 : 10;
    testRunner.entryAt(1)->tally.answersCorrect = correct;
    testRunner.entryAt(1)->tally.answersIncorrect = total - correct;
    TCourseEntry ce;
    ce.setEntryType(TCourseEntry::ekTest);
    ce.TEST_PASS_REQUIRED = true;
    ce.TEST_PASS_PERCENTAGE = 80;
    TCourseRunnerEntry entry(&ce);
    // The entry only points at the runner, which is declared earlier and so is destroyed after it.
    entry.testRunner = &testRunner;
    QCOMPARE(entry.assessment(), int(TCourseRunnerEntry::abBackward));
    answerBox(click);
    QCOMPARE(TCourseRunner::askTestDecision(&entry, showScore, 0, nullptr), 1);
    QCOMPARE(text, QStringLiteral("Keep trying!"));
    QCOMPARE(informative, message);
    QCOMPARE(buttons, QStringList{"Repeat test"});
    // Attempts used up: the test counts as passed and the course moves on.
    ce.TEST_USE_MAX_ATTEMPTS = true;
    ce.TEST_MAX_ATTEMPTS = 2;
    // The tally is unchanged; reaching attempt 2 of 2 is all that turns backward into forward.
    entry.entryAttemptNum = 2;
    QCOMPARE(entry.assessment(), int(TCourseRunnerEntry::abForward));
}

namespace {
// A course of three entries, the student at entry 2 with entry 3 not reached.
TCourseRunnerState *navigatorRunner()
{
    auto *course = new TCourse;
    course->COURSE_NAME = QStringLiteral("Navigated");
    for (int n = 1; n <= 3; ++n) {
        auto *e = new TCourseEntry;
        e->ENTRY_NUM = n;
        // Only entry 1 gets a title too long for its column, so that a tooltip is expected there
        // and not on entry 2.
        e->title = n == 1 ? QStringLiteral("A rather long entry title") : QStringLiteral("Short %1").arg(n);
        course->entries.add(e);
    }
    auto *runner = new TCourseRunnerState(nullptr, nullptr);
    runner->setCourse(course);
    runner->setCurrentEntryNum(2);
    // Entry 3 lies beyond this and must show as disabled, while entry 1 lies behind it and can be
    // chosen.
    runner->furthestEntryNum = 2;
    return runner;
}

void doubleClick(TTreeWidget *tree, int row)
{
    // a double click on the row's text, as the mouse gives it
    const QRect rect = tree->visualItemRect(tree->topLevelItem(row));
    // The x position is 4 pixels into column 2 and the y position is the middle of the row. Rows
    // count from 0, so row 0 is entry 1.
    const QPoint at(tree->header()->sectionPosition(2) + 4, rect.center().y());
    // press, release, the double click and its release, as the window system sends them
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}
} // namespace

void TestCourseForms::navigatorChoosesOnlyReachableOtherEntries()
{
    // Declared before the tree, so the tree that points at it is destroyed first.
    QScopedPointer<TCourseRunnerState> runner(navigatorRunner());
    TCourseTree tree;
    tree.setRunner(runner.data());
    tree.runnerChanged(false);
    // There is no call to show(): handing over the runner and reporting the change must bring the
    // window up.
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    QSignalSpy chosen(&tree, &TCourseTree::entryDoubleClicked);
    QCOMPARE(tree.windowTitle(), QStringLiteral("Navigated"));
    QVERIFY(!tree.tree()->topLevelItem(0)->toolTip(2).isEmpty());
    QVERIFY(tree.tree()->topLevelItem(1)->toolTip(2).isEmpty());
    QVERIFY(tree.tree()->topLevelItem(2)->isDisabled());
    doubleClick(tree.tree(), 1);   // the current entry
    doubleClick(tree.tree(), 2);   // not reached
    QCOMPARE(chosen.count(), 0);
    doubleClick(tree.tree(), 0);
    QCOMPARE(chosen.count(), 1);
    // The signal carries the entry number, not the row: row 0 reports 1.
    QCOMPARE(chosen.at(0).at(0).toInt(), 1);
    // Entry 1 was worked on: it carries the attempted mark; the current one does not.
    QTRY_VERIFY(!tree.tree()->topLevelItem(0)->icon(0).isNull());
    // Checked after the wait above, when the icon of entry 1 has already arrived.
    QVERIFY(tree.tree()->topLevelItem(1)->icon(0).isNull());
    QVERIFY(!tree.toggleAction()->icon().isNull());
    const QString path = QStringLiteral(SELVANE_BINARY_DIR "/screenshots/coursenavigator.png");
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(tree.grab().save(path));
}

void TestCourseForms::navigatorCloseFadesOutAndUnchecks()
{
    QScopedPointer<TCourseRunnerState> runner(navigatorRunner());
    TCourseTree tree;
    tree.setRunner(runner.data());
    tree.runnerChanged(false);
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    QSignalSpy closed(&tree, &TCourseTree::closed);
    // Closing only starts the fade. The toggle action must be unchecked at once, while the closed
    // signal comes later and is waited for; the spy has to be connected before this call.
    tree.close();
    QVERIFY(!tree.toggleAction()->isChecked());
    QTRY_COMPARE(closed.count(), 1);
    QVERIFY(tree.isHidden());
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestCourseForms)
#include "tst_courseforms.moc"
