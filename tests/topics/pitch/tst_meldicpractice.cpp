/*
 * Runs melody dictation practice end to end, from picking a level in the chooser to the statistics
 * row in the database. initTestCase() builds the database and registers the chooser once, while
 * init() and cleanup() start and clear a run around each test. answer() then submits one question
 * at a time through the open window, and the test compares the stored totals with the answers it
 * gave.
 */
#include <QListWidget>
#include <QtTest>

#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "drills/drillform.h"
#include "meldicsupport.h"
#include "notation/editor/notation.h"
#include "runners/levelchooseform.h"
#include "runners/practiserunner.h"
#include "runners/questionrunner.h"
#include "settings/programsettings.h"
#include "tests/support/fixturetopic/practicefixture.h"
#include "topics/pitch/spitcomtopic.h"

namespace {

const int kUser = 1000300;

QObject *chooseForm(int syllabusNum, TDrill *drill, QObject *lessons, TAppSession *session, QWidget *parent)
{
    return new TfrmLevelSyllabusChoose(syllabusNum, drill, lessons, session, parent);
}

} // namespace

// The first melody dictation level practised through the real runner, the
// answers written into the window's score as a student would.
class TestMelDicPractice : public TPracticeFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void practiseFirstLevel();

private:
    void answer(bool right);
};

void TestMelDicPractice::initTestCase()
{
    registerPitchTopics();
    QVERIFY2(create(QString(), kUser, QStringLiteral("melody dictation")), qPrintable(lastError()));
    const QString error = loadMelodyReference(fx);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    TPractiseRunner::setLevelChooseFactory(chooseForm);
}

void TestMelDicPractice::init()
{
    programSettings()->appNum = 1;
    programSettings()->databaseCloud = false;
    newRun();
    TTaskResult r;
    // The list is loaded after newRun(), because it goes into the session of the current run.
    QVERIFY2(session->syllabusList->load(r, fx.database(), session->topics), qPrintable(r.text()));
    session->cls->SYLLABUS_NUM = 15;
    session->cls->RETRYWRONG = false;
}

void TestMelDicPractice::cleanup()
{
    clearRun();
}

// Writes the melody (or leaves the score empty) and submits.
void TestMelDicPractice::answer(bool right)
{
    TDrillForm *form = runner->questionRunner->activeForm();
    QVERIFY(form);
    auto *drill = qobject_cast<TSMelDicDrill *>(runner->drill);
    QVERIFY(drill);
    // Read before submitting, so the wait below can tell when this answer has been counted;
    // QTRY_VERIFY keeps the event loop running meanwhile.
    const int before = runner->drill->scores.questionsAnswered;
    if (right) {
        TNotation *score = form->findChild<TNotation *>(QStringLiteral("notation"));
        QVERIFY(score);
        score->deletePart(0);
        // A clone goes into the score, so the editor and the drill do not share one part.
        score->appendPart(drill->questionPart->clone(true));
    }
    form->submitAnswer();
    QTRY_VERIFY(runner->drill->scores.questionsAnswered > before);
}

void TestMelDicPractice::practiseFirstLevel()
{
    QVERIFY2(runner->createLevelChoose(15, 234), qPrintable(runner->result.text()));
    auto *choose = window->findChild<TfrmLevelSyllabusChoose *>();
    QVERIFY(choose);
    auto *list = choose->findChild<QListWidget *>(QStringLiteral("levelListBox"));
    QVERIFY(list && list->count() > 0);
    list->setCurrentRow(0);
    list->currentItem()->setSelected(true);
    // The slot is called by name through the meta-object, so renaming it breaks this test at run
    // time and not at compile time.
    QVERIFY(QMetaObject::invokeMethod(choose, "on_btnStart_clicked"));
    QTRY_VERIFY(runner->questionRunner->activeForm());
    QVERIFY2(runner->result.isOk(), qPrintable(runner->result.text()));
    QCOMPARE(runner->drill->currentTopicLevel()->levelNum, 234001);

    // Three right answers and one wrong one give the row 234001|4|3 below: four attempted, three
    // correct.
    for (bool right : {true, true, false, true})
        answer(right);
    QCOMPARE(seen, QStringList{QStringLiteral("result")});
    // Counted before closing, so only a signal caused by the close ends the wait.
    const int closed = finished->count();
    runner->questionRunner->activeForm()->close();
    QTRY_VERIFY(finished->count() > closed);

    const QString stats = QStringLiteral("select LEVEL_DEF_NUM, PRAC_ATTEMPTED, PRAC_CORRECT from G_STATS "
                                         "where USER_NUM = %1");
    QCOMPARE(queryRows(fx.database(), stats.arg(kUser)), QStringList{QStringLiteral("234001|4|3")});
}

QTEST_MAIN(TestMelDicPractice)
#include "tst_meldicpractice.moc"
