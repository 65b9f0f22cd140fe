// Interval singing level 1 practised through the real runner, sung into the
// fake microphone with rendered voice notes.

#include <QListWidget>
#include <QPushButton>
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
#include "topics/intervals/sintsindrill.h"
#include "topics/intervals/sintsindrillform.h"
#include "singingsupport.h"

namespace {

// The user is created under this number, and the statistics are read back by it at the end.
const int kUser = 1000310;

// Matches the signature of the runner's level choose factory, so that the runner opens the real
// choosing window.
QObject *chooseForm(int syllabusNum, TDrill *drill, QObject *lessons, TAppSession *session, QWidget *parent)
{
    return new TfrmLevelSyllabusChoose(syllabusNum, drill, lessons, session, parent);
}

} // namespace

class TestSingingPractice : public TPracticeFixture
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerIntervalTopics();
        QVERIFY2(create(QString(), kUser, QStringLiteral("singing")), qPrintable(lastError()));
        TPractiseRunner::setLevelChooseFactory(chooseForm);
        // Registering the type lets note names travel as arguments of queued signals.
        qRegisterMetaType<TNoteName>("TNoteName");
    }
    void init()
    {
        programSettings()->appNum = 1;
        programSettings()->databaseCloud = false;
        // The fake devices are put in place before the run is created, so that the run finds them
        // and not real hardware.
        m_mic = singing::makeDevices();
        newRun();
        TTaskResult r;
        QVERIFY2(session->syllabusList->load(r, fx.database(), session->topics), qPrintable(r.text()));
        session->cls->SYLLABUS_NUM = 15;
        session->cls->RETRYWRONG = false;
    }
    void cleanup()
    {
        // The order matters: the run is cleared and the audio stopped before the fake microphone
        // is freed, so neither can still be using it.
        clearRun();
        TAudioSystem::instance()->stopAll();
        m_mic.reset();
    }

    void practiseFirstLevel()
    {
        QVERIFY2(runner->createLevelChoose(15, 203), qPrintable(runner->result.text()));
        auto *choose = window->findChild<TfrmLevelSyllabusChoose *>();
        QVERIFY(choose);
        auto *list = choose->findChild<QListWidget *>(QStringLiteral("levelListBox"));
        QVERIFY(list && list->count() > 0);
        list->setCurrentRow(0);
        list->currentItem()->setSelected(true);
        QVERIFY(QMetaObject::invokeMethod(choose, "on_btnStart_clicked"));
        QTRY_VERIFY(runner->questionRunner->activeForm());
        QVERIFY2(runner->result.isOk(), qPrintable(runner->result.text()));
        QCOMPARE(runner->drill->currentTopicLevel()->levelNum, 203001);
        // One wrong answer between two right ones gives 3 attempts and 2 correct, the figures
        // expected in G_STATS below.
        for (bool right : {true, false, true}) {
            // The form is fetched afresh each round, so the test does not depend on the runner
            // keeping the same window between questions.
            auto *form = qobject_cast<TSIntSinDrillForm *>(runner->questionRunner->activeForm());
            QVERIFY(form);
            auto *drill = qobject_cast<TSIntSinDrill *>(runner->drill);
            QVERIFY(drill);
            const int before = drill->scores.questionsAnswered;
            // The runner moves on by itself after an answer. Waiting for the caption Start makes
            // sure that the new question is ready before the button is pressed.
            QTRY_COMPARE(form->startButton()->text(), QStringLiteral("Start"));
            QTest::mouseClick(form->startButton(), Qt::LeftButton);
            const int target = drill->questionNotes.at(1).noteNum;
            // One semitone above the target is enough to make the answer wrong.
            singing::sing(*m_mic, right ? target : target + 1);
            QTRY_VERIFY(drill->scores.questionsAnswered > before);
        }
        // The statistics are queried only after the run has reported its end, which closing the
        // form sets off.
        const int closed = finished->count();
        runner->questionRunner->activeForm()->close();
        QTRY_VERIFY(finished->count() > closed);
        const QString stats = QStringLiteral("select LEVEL_DEF_NUM, PRAC_ATTEMPTED, PRAC_CORRECT from G_STATS "
                                             "where USER_NUM = %1");
        QCOMPARE(queryRows(fx.database(), stats.arg(kUser)), QStringList{QStringLiteral("203001|3|2")});
    }

private:
    std::unique_ptr<TFakeMicrophone> m_mic;
};

QTEST_MAIN(TestSingingPractice)
#include "tst_singingpractice.moc"
