/*
 * Practises one chord comparison level from the level choice to the stored statistics, finding the
 * widgets by object name. initTestCase prepares the database, the chord data, the factory for the
 * choice form and a hook that collects captions from the result page. The single test then picks a
 * level, answers four questions and closes the result page. The helper that answers works on
 * whatever form the runner has active, so it needs an open question each time.
 */
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "drills/drillform.h"
#include "drills/topiclevel.h"
#include "runners/levelchooseform.h"
#include "runners/practiserunner.h"
#include "runners/questionrunner.h"
#include "settings/programsettings.h"
#include "tests/support/fixturetopic/practicefixture.h"
#include "theory/chord.h"
#include "topics/chords/schocomdrill.h"
#include "topics/chords/schorectopic.h"
#include "users/user.h"

namespace {

// The practice is recorded under this number, and the query on G_STATS at the end filters by it,
// so statistics of other users cannot disturb the comparison.
const int kUser = 1000410;

QObject *chooseForm(int syllabusNum, TDrill *drill, QObject *lessons, TAppSession *session, QWidget *parent)
{
    return new TfrmLevelSyllabusChoose(syllabusNum, drill, lessons, session, parent);
}

} // namespace

// The first supplied chord comparison level practised through the real
// runner, level choice and result page.
class TestChoComPractice : public TPracticeFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void practiseFirstLevel();

private:
    void answer(bool right);
    // Filled by the onResultPage hook and never cleared, so a count of 1 also shows that the
    // caption was met just once in the whole run.
    QStringList captions;
};

void TestChoComPractice::initTestCase()
{
    registerChordTopics();
    QVERIFY2(create(QString(), kUser, QStringLiteral("chocom")), qPrintable(lastError()));
    TTaskResult r;
    QVERIFY2(TChordData::instance().load(r, fx.database()), qPrintable(r.text()));
    TPractiseRunner::setLevelChooseFactory(chooseForm);
    // isVisibleTo(page) tells whether a label would be seen if the page were shown. Hidden
    // captions are therefore left out even when the page itself is not on the screen yet.
    onResultPage = [this](QWidget *page) {
        for (QLabel *label : page->findChildren<QLabel *>())
            if (label->objectName() == QLatin1String("scoreTwoTopCaption") && label->isVisibleTo(page))
                captions << label->text();
    };
    programSettings()->appNum = 1;
    programSettings()->databaseCloud = false;
    newRun();
    QVERIFY2(session->syllabusList->load(r, fx.database(), session->topics), qPrintable(r.text()));
    session->cls->SYLLABUS_NUM = 15;
    session->cls->RETRYWRONG = false;
}

void TestChoComPractice::answer(bool right)
{
    TDrillForm *form = runner->questionRunner->activeForm();
    QVERIFY(form);
    auto *drill = qobject_cast<TSChoComDrill *>(runner->drill);
    QVERIFY(drill);
    const int before = drill->scores.questionsAnswered;
    // True means the "different" button is the one to check. If the chords are equal and a wrong
    // answer is wanted, false == false gives true, so answerDiff is checked, which is indeed
    // wrong.
    const bool sayDifferent = drill->different == right;
    form->findChild<QRadioButton *>(sayDifferent ? QStringLiteral("answerDiff") : QStringLiteral("answerSame"))
        ->setChecked(true);
    form->submitAnswer();
    // Keeps the event loop running until the answer is counted. Without the wait, the next call
    // could act on the question just answered.
    QTRY_VERIFY(drill->scores.questionsAnswered > before);
}

void TestChoComPractice::practiseFirstLevel()
{
    QVERIFY2(runner->createLevelChoose(15, 241), qPrintable(runner->result.text()));
    auto *choose = window->findChild<TfrmLevelSyllabusChoose *>();
    QVERIFY(choose);
    auto *list = choose->findChild<QListWidget *>(QStringLiteral("levelListBox"));
    QVERIFY(list && list->count() == 10);
    list->setCurrentRow(0);
    list->currentItem()->setSelected(true);
    QVERIFY(QMetaObject::invokeMethod(choose, "on_btnStart_clicked"));
    QTRY_VERIFY(runner->questionRunner->activeForm());
    QVERIFY2(runner->result.isOk(), qPrintable(runner->result.text()));
    QCOMPARE(runner->drill->currentTopicLevel()->levelNum, 241001);

    // Three right answers and one wrong one complete the level, which is why the statistics below
    // must read 4 attempted and 3 correct.
    for (bool right : {true, false, true, true})
        answer(right);
    QCOMPARE(seen, QStringList{QStringLiteral("result")});
    QCOMPARE(captions.count(), 1);
    QVERIFY2(captions.first().startsWith(QStringLiteral("First Chord - ")), qPrintable(captions.first()));
    // Taken before the page is closed, so that an earlier finish cannot satisfy the wait that
    // follows.
    const int closed = finished->count();
    runner->questionRunner->activeForm()->close();
    QTRY_VERIFY(finished->count() > closed);

    const QString stats = QStringLiteral("select LEVEL_DEF_NUM, PRAC_ATTEMPTED, PRAC_CORRECT from G_STATS "
                                         "where USER_NUM = %1");
    QCOMPARE(queryRows(fx.database(), stats.arg(kUser)), QStringList{QStringLiteral("241001|4|3")});
}

QTEST_MAIN(TestChoComPractice)
#include "tst_chocom_practice.moc"
