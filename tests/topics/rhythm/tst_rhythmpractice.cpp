/*
 * Practises the first level of two rhythm topics through the real runner, from the level chooser
 * to the statistics rows in the database. Each test picks a level, starts it, writes scripted taps
 * straight into the drill and submits them, one answer right and one wrong. Because scoring and
 * moving on happen through the event loop, the tests wait for counters to rise before they go on.
 * Closing the drill form ends the run, and the stored totals are compared afterwards.
 */
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "drills/drillform.h"
#include "drills/topiclevel.h"
#include "runners/levelchooseform.h"
#include "runners/practiserunner.h"
#include "runners/questionrunner.h"
#include "settings/programsettings.h"
#include "sound/sources/midiinstruments.h"
#include "tests/support/fixturetopic/practicefixture.h"
#include "tests/topics/rhythm/rhythmrig.h"
#include "topics/rhythm/rhythmtopics.h"
#include "topics/rhythm/spultapdrill.h"
#include "topics/rhythm/spultapdrillform.h"
#include "topics/rhythm/srhyimidrill.h"
#include "topics/rhythm/srhyimidrillform.h"

namespace {

// The user the fixture is created with; the statistics queries select by the same number.
const int kUser = 1000430;

// Gives the runner a way to create the level chooser, which the tests then look up among the
// window's children.
QObject *chooseForm(int syllabusNum, TDrill *drill, QObject *lessons, TAppSession *session, QWidget *parent)
{
    return new TfrmLevelSyllabusChoose(syllabusNum, drill, lessons, session, parent);
}

} // namespace

// The first rhythm imitation level practised through the real runner with
// scripted taps.
class TestRhythmPractice : public TPracticeFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void practiseImitation();
    void practisePulseTapping();
};

// Sets up everything both tests share. The topics are registered before the fixture is created,
// and the session is filled only after newRun(). A failure here keeps both tests from running.
void TestRhythmPractice::initTestCase()
{
    registerRhythmTopics();
    QVERIFY2(create(QString(), kUser, QStringLiteral("rhythm")), qPrintable(lastError()));
    // What start-up loads: time signatures, fragments, melody data and drums.
    const QString error = loadRhythmData(fx.database());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    TTaskResult drums;
    QVERIFY2(loadMidiDrums(drums, fx.database()), qPrintable(drums.text()));
    TPractiseRunner::setLevelChooseFactory(chooseForm);
    programSettings()->appNum = 1;
    programSettings()->databaseCloud = false;
    newRun();
    TTaskResult r;
    QVERIFY2(session->syllabusList->load(r, fx.database(), session->topics), qPrintable(r.text()));
    session->cls->SYLLABUS_NUM = 15;
    session->cls->RETRYWRONG = false;
}

void TestRhythmPractice::practiseImitation()
{
    QVERIFY2(runner->createLevelChoose(15, TSRhyImiTopic::TopicNum), qPrintable(runner->result.text()));
    auto *choose = window->findChild<TfrmLevelSyllabusChoose *>();
    QVERIFY(choose);
    auto *list = choose->findChild<QListWidget *>(QStringLiteral("levelListBox"));
    QVERIFY(list && list->count() >= 8);
    list->setCurrentRow(0);
    list->currentItem()->setSelected(true);
    // Invokes the button's slot by name through the meta-object, so the test needs no access to it
    // in C++. The drill form opens later, hence the waiting check that follows.
    QVERIFY(QMetaObject::invokeMethod(choose, "on_btnStart_clicked"));
    QTRY_VERIFY2(runner->questionRunner->activeForm(), qPrintable(seen.join(',') + runner->result.text()));
    QVERIFY2(runner->result.isOk(), qPrintable(runner->result.text()));
    auto *drill = qobject_cast<TSRhyImiDrill *>(runner->drill);
    QVERIFY(drill);
    QCOMPARE(drill->currentTopicLevel()->levelNum, 222001);

    // Two answers tapped in time, the second with one tap too many. A late tap
    // on the review page's Continue button does not press it.
    bool reviewStayed = false;
    // The callback writes to a local variable by reference, so it has to be removed before this
    // function returns. The flag starts as false and becomes true only if a review page really
    // appeared and was still visible after the space key.
    onResultPage = [&reviewStayed](QWidget *page) {
        QTest::keyClick(page->findChild<QPushButton *>(QStringLiteral("btnYesDesktop")), Qt::Key_Space);
        reviewStayed = page->isVisible();
    };
    int expected = 0;
    for (bool extra : {false, true}) {
        auto *form = qobject_cast<TSRhyImiDrillForm *>(runner->questionRunner->activeForm());
        QVERIFY(form);
        const int before = drill->scores.questionsAnswered;
        drill->tapping.taps = drill->tapping.correctTimes;
        if (extra)
            drill->tapping.taps.append(TTapItem(drill->tapping.correctTimes.last().time + 600, TTapEnums::tkLeft, false));
        // Adds up the expected taps before submitting, because the drill may already hold another
        // question afterwards. The surplus tap is not included: questions with 5 and 7 notes add
        // up to 12.
        expected += drill->tapping.correctTimes.size();
        // The qualified name calls the base class version directly and so passes over an override
        // in the rhythm form.
        form->TDrillForm::submitAnswer();
        QTRY_VERIFY(drill->scores.questionsAnswered > before);
    }
    QVERIFY(reviewStayed);
    onResultPage = nullptr;
    // The count is taken before closing, so that only a finish caused by this close() satisfies
    // the wait. The statistics are read after it.
    const int closed = finished->count();
    runner->questionRunner->activeForm()->close();
    QTRY_VERIFY(finished->count() > closed);
    const QString stats = QStringLiteral("select LEVEL_DEF_NUM, PRAC_ATTEMPTED, PRAC_CORRECT, COMPLEX_EXPECTED from "
                                         "G_STATS where USER_NUM = %1");
    // Expects a single row for the user: two attempts, one correct, and the sum of the expected
    // taps. The query does not filter by level, so this test relies on running before the pulse
    // test adds its own row.
    QCOMPARE(queryRows(fx.database(), stats.arg(kUser)),
             QStringList{QStringLiteral("222001|2|1|%1").arg(expected)});
}

// Runs the same course for pulse tapping, where the wrong answer has a tap too few instead of one
// too many. It begins with newRun(), so the syllabus list and the class settings are set up again
// as in initTestCase().
void TestRhythmPractice::practisePulseTapping()
{
    newRun();
    TTaskResult r;
    QVERIFY2(session->syllabusList->load(r, fx.database(), session->topics), qPrintable(r.text()));
    session->cls->SYLLABUS_NUM = 15;
    session->cls->RETRYWRONG = false;
    QVERIFY2(runner->createLevelChoose(15, TSPulTapTopic::TopicNum), qPrintable(runner->result.text()));
    auto *choose = window->findChild<TfrmLevelSyllabusChoose *>();
    QVERIFY(choose);
    auto *list = choose->findChild<QListWidget *>(QStringLiteral("levelListBox"));
    QVERIFY(list && list->count() >= 8);
    list->setCurrentRow(0);
    list->currentItem()->setSelected(true);
    QVERIFY(QMetaObject::invokeMethod(choose, "on_btnStart_clicked"));
    QTRY_VERIFY2(runner->questionRunner->activeForm(), qPrintable(seen.join(',') + runner->result.text()));
    QVERIFY2(runner->result.isOk(), qPrintable(runner->result.text()));
    auto *drill = qobject_cast<TSPulTapDrill *>(runner->drill);
    QVERIFY(drill);
    QCOMPARE(drill->currentTopicLevel()->levelNum, 243001);
    // Every pulse tapped from the first bar on.
    auto *form = qobject_cast<TSPulTapDrillForm *>(runner->questionRunner->activeForm());
    QVERIFY(form);
    int before = drill->scores.questionsAnswered;
    // Stored before submitting, since the total is needed at the end, when the drill has moved on
    // to other questions.
    const int pulses = drill->tapping.correctTimes.size();
    QCOMPARE(pulses, 32);
    drill->tapping.taps = drill->tapping.correctTimes;
    form->TDrillForm::submitAnswer();
    QTRY_VERIFY(drill->scores.questionsAnswered > before);
    // Then a question with one pulse missed: a tap on the review page's
    // Continue button does not press it.
    bool reviewStayed = false;
    onResultPage = [&reviewStayed](QWidget *page) {
        QTest::keyClick(page->findChild<QPushButton *>(QStringLiteral("btnYesDesktop")), Qt::Key_Space);
        reviewStayed = page->isVisible();
    };
    before = drill->scores.questionsAnswered;
    const int secondPulses = drill->tapping.correctTimes.size();
    drill->tapping.taps = drill->tapping.correctTimes;
    // Removes only a made tap. The expected list keeps its length, so secondPulses still counts
    // the missed pulse.
    drill->tapping.taps.removeLast();
    form->TDrillForm::submitAnswer();
    QTRY_VERIFY(drill->scores.questionsAnswered > before);
    QVERIFY(reviewStayed);
    onResultPage = nullptr;
    const int closed = finished->count();
    runner->questionRunner->activeForm()->close();
    QTRY_VERIFY(finished->count() > closed);
    // Filters by level as well, because the same user may already have a row from the imitation
    // test. If the second question also has 32 pulses, the expected total is 64.
    const QString stats = QStringLiteral("select LEVEL_DEF_NUM, PRAC_ATTEMPTED, PRAC_CORRECT, COMPLEX_EXPECTED from "
                                         "G_STATS where USER_NUM = %1 and LEVEL_DEF_NUM = 243001");
    QCOMPARE(queryRows(fx.database(), stats.arg(kUser)),
             QStringList{QStringLiteral("243001|2|1|%1").arg(pulses + secondPulses)});
}

QTEST_MAIN(TestRhythmPractice)
#include "tst_rhythmpractice.moc"
