/*
 * Plays a short practice run for each interval topic through the real runner: it picks the first
 * level, gives five answers with one wrong, closes the window and reads the stored statistics. The
 * runner, session, window and the record of pages seen come from the practice fixture. A new run
 * is set up before each data row and cleared after it. A callback collects the captions of result
 * pages, which the test compares once the answers are in.
 */
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "drills/drillform.h"
#include "runners/levelchooseform.h"
#include "runners/practiserunner.h"
#include "runners/questionrunner.h"
#include "settings/programsettings.h"
#include "tests/support/fixturetopic/practicefixture.h"
#include "topics/intervals/intervaltopics.h"
#include "topics/intervals/sintcomdrill.h"
#include "topics/intervals/sintrecdrill.h"
#include "users/user.h"

namespace {

// The fixture is created with this user number, and the statistics are later queried by it.
const int kUser = 1000300;

// Factory for the level choice form, handed to the runner so that it can open the form without
// naming its class.
QObject *chooseForm(int syllabusNum, TDrill *drill, QObject *lessons, TAppSession *session, QWidget *parent)
{
    return new TfrmLevelSyllabusChoose(syllabusNum, drill, lessons, session, parent);
}

} // namespace

// Supplied levels practised through the real runner, level choice and
// result page, answered as a student would.
class TestIntervalPractice : public TPracticeFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void practiseFirstLevel_data();
    void practiseFirstLevel();

private:
    void answer(bool right);

    QStringList captions;  // the result pages' notation captions
};

void TestIntervalPractice::initTestCase()
{
    registerIntervalTopics();
    QVERIFY2(create(QString(), kUser, QStringLiteral("intervals")), qPrintable(lastError()));
    TPractiseRunner::setLevelChooseFactory(chooseForm);
    // The fixture calls this for a result page. Visibility is asked relative to the page, so a
    // caption hidden within it is not collected.
    onResultPage = [this](QWidget *page) {
        const QList<QLabel *> labels = page->findChildren<QLabel *>();
        for (QLabel *label : labels)
            if (label->objectName() == QLatin1String("scoreTwoTopCaption") && label->isVisibleTo(page))
                captions << label->text();
    };
}

void TestIntervalPractice::init()
{
    // Qt runs this before each data row. newRun has to come before the lines that use the session,
    // and the captions of the previous row are dropped.
    programSettings()->appNum = 1;
    programSettings()->databaseCloud = false;
    newRun();
    TTaskResult r;
    QVERIFY2(session->syllabusList->load(r, fx.database(), session->topics), qPrintable(r.text()));
    session->cls->SYLLABUS_NUM = 15;
    // The totals checked at the end count on each submitted answer standing as one attempt.
    session->cls->RETRYWRONG = false;
    captions.clear();
}

void TestIntervalPractice::cleanup()
{
    clearRun();
}

// Picks the right or a wrong answer in the window and submits it.
void TestIntervalPractice::answer(bool right)
{
    TDrillForm *form = runner->questionRunner->activeForm();
    QVERIFY(form);
    // Taken before submitting, so that the wait at the end can tell when this answer has been
    // scored.
    const int before = runner->drill->scores.questionsAnswered;
    if (auto *comparison = qobject_cast<TSIntComDrill *>(runner->drill)) {
        // Comparing the two conditions picks the right or wrong button in one step. If the second
        // answer is correct and a wrong one is wanted, false == false is true and the first button
        // is set.
        const bool first = (comparison->correctAnswer == 0) == right;
        form->findChild<QRadioButton *>(first ? QStringLiteral("answer1") : QStringLiteral("answer2"))->setChecked(true);
    } else {
        auto *recognition = qobject_cast<TSIntRecDrill *>(runner->drill);
        QVERIFY(recognition);
        QButtonGroup *group = form->findChild<QButtonGroup *>();
        QVERIFY(group);
        QAbstractButton *button = nullptr;
        for (QAbstractButton *b : group->buttons()) {
            // The button ids are interval numbers, so the right button is the one whose id equals
            // the asked interval. For a wrong answer the first enabled button with another id is
            // taken.
            const bool isRight = group->id(b) == recognition->questionInterval;
            if (b->isEnabled() && isRight == right) {
                button = b;
                break;
            }
        }
        QVERIFY(button);
        button->setChecked(true);
    }
    form->submitAnswer();
    // Scoring may finish later in the event loop; waiting here keeps the next answer from starting
    // too early.
    QTRY_VERIFY(runner->drill->scores.questionsAnswered > before);
}

void TestIntervalPractice::practiseFirstLevel_data()
{
    QTest::addColumn<int>("topicNum");
    QTest::addColumn<int>("levelDefNum");
    QTest::newRow("interval comparison") << 201 << 201001;
    QTest::newRow("interval recognition") << 202 << 202001;
}

void TestIntervalPractice::practiseFirstLevel()
{
    QFETCH(int, topicNum);
    QFETCH(int, levelDefNum);
    QVERIFY2(runner->createLevelChoose(15, topicNum), qPrintable(runner->result.text()));
    auto *choose = window->findChild<TfrmLevelSyllabusChoose *>();
    QVERIFY(choose);
    auto *list = choose->findChild<QListWidget *>(QStringLiteral("levelListBox"));
    QVERIFY(list && list->count() > 0);
    list->setCurrentRow(0);
    list->currentItem()->setSelected(true);
    // Calls the slot by name, as a click on the start button would. The call returns false if no
    // such slot exists, so a renamed slot fails here.
    QVERIFY(QMetaObject::invokeMethod(choose, "on_btnStart_clicked"));
    QTRY_VERIFY(runner->questionRunner->activeForm());
    QVERIFY2(runner->result.isOk(), qPrintable(runner->result.text()));
    QCOMPARE(runner->drill->currentTopicLevel()->levelNum, levelDefNum);

    // Four right answers pass quietly; the wrong one shows its review.
    for (bool right : {true, true, false, true, true})
        answer(right);
    // Five answers but one recorded page: only the wrong one opened a review.
    QCOMPARE(seen, QStringList{QStringLiteral("result")});
    QCOMPARE(captions.count(), 1);
    QVERIFY(captions.first().contains(topicNum == 201 ? QStringLiteral("First Interval - ")
                                                      : QStringLiteral("Correct answer - ")));
    // The count is taken before closing, so that only a signal caused by the close ends the wait.
    const int closed = finished->count();
    runner->questionRunner->activeForm()->close();
    QTRY_VERIFY(finished->count() > closed);
    QCOMPARE(seen.last(), QStringLiteral("box:Practice Score"));

    const QString stats = QStringLiteral("select LEVEL_DEF_NUM, PRAC_ATTEMPTED, PRAC_CORRECT from G_STATS "
                                         "where USER_NUM = %1");
    // Expects one row such as 201001|5|4: five attempts, four correct. As the query selects by
    // user alone, results from an earlier data row must be gone by now.
    QCOMPARE(queryRows(fx.database(), stats.arg(kUser)), QStringList{QStringLiteral("%1|5|4").arg(levelDefNum)});
}

QTEST_MAIN(TestIntervalPractice)
#include "tst_practice.moc"
