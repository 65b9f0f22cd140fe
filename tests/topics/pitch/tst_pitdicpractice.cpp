// Pitch dictation level 1 practised through the real runner and level
// choice, the notes played on the on-screen keyboard.

#include <QListWidget>
#include <QtTest>

#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "drills/drillform.h"
#include "drills/topiclevel.h"
#include "runners/levelchooseform.h"
#include "runners/practiserunner.h"
#include "runners/questionrunner.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "tests/support/fixturetopic/practicefixture.h"
#include "theory/key.h"
#include "theory/melodydata.h"
#include "theory/rhythmfragment.h"
#include "theory/timesig.h"
#include "topics/pitch/spitcomtopic.h"
#include "topics/pitch/spitdicdrill.h"
#include "users/user.h"

namespace {

// The fixture creates this user and the closing G_STATS query filters on it, so both must use the
// same number for the result row to be found.
const int kUser = 1000310;

// The runner calls this to build its level chooser. The test later looks the form up by type below
// the window, so the parent passed in has to be kept.
QObject *chooseForm(int syllabusNum, TDrill *drill, QObject *lessons, TAppSession *session, QWidget *parent)
{
    return new TfrmLevelSyllabusChoose(syllabusNum, drill, lessons, session, parent);
}

} // namespace

class TestPitDicPractice : public TPracticeFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void practiseFirstLevel();

private:
    void answer(bool right);
};

// The database has to exist before the theory tables are read from it, so create() comes first and
// each load after it uses fx.database().
void TestPitDicPractice::initTestCase()
{
    qRegisterMetaType<TNoteName>("TNoteName");
    registerPitchTopics();
    QVERIFY2(create(QString(), kUser, QStringLiteral("dictation")), qPrintable(lastError()));
    TTaskResult r;
    QVERIFY2(tonalityData().load(r, fx.database()), qPrintable(r.text()));
    QVERIFY2(timeSigData().readDB(r, fx.database()), qPrintable(r.text()));
    QVERIFY2(rhythmFragments().load(r, fx.database()), qPrintable(r.text()));
    int rows = 0;
    // This loader reports failure through its returned text, so an empty string means success.
    QVERIFY(melodyData().load(fx.database(), rows).isEmpty());
    TPractiseRunner::setLevelChooseFactory(chooseForm);
}

// Plays each bar's note (or, for a wrong answer, a semitone higher) on the
// on-screen keyboard and submits.
void TestPitDicPractice::answer(bool right)
{
    TDrillForm *form = runner->questionRunner->activeForm();
    QVERIFY(form);
    auto *drill = qobject_cast<TSPitDicDrill *>(runner->drill);
    QVERIFY(drill);
    // Taken before submitting, so the wait at the end can tell that this very answer was counted.
    const int before = drill->scores.questionsAnswered;
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    // With a given first note the loop starts at 1, because that bar is already filled and takes
    // no entry.
    for (int i = drill->displayFirstNote ? 1 : 0; i < drill->questionNotes.size(); ++i) {
        // A copy is changed for wrong answers, which leaves the drill's own question intact for
        // marking.
        TMidiPlayNote n = drill->questionNotes.at(i);
        if (!right)
            n.setNoteNumber(n.noteNum + 1, true);
        hub->pianoEvent(n.noteName, n.octave, 100);
        hub->pianoEvent(n.noteName, n.octave, 0);
    }
    form->submitAnswer();
    // Waits with the event loop running, since the score need not have changed when submitAnswer()
    // returns.
    QTRY_VERIFY(drill->scores.questionsAnswered > before);
}

void TestPitDicPractice::practiseFirstLevel()
{
    programSettings()->appNum = 1;
    programSettings()->databaseCloud = false;
    newRun();
    TTaskResult r;
    QVERIFY2(session->syllabusList->load(r, fx.database(), session->topics), qPrintable(r.text()));
    session->cls->SYLLABUS_NUM = 15;
    session->cls->RETRYWRONG = false;
    QVERIFY2(runner->createLevelChoose(15, 244), qPrintable(runner->result.text()));
    auto *choose = window->findChild<TfrmLevelSyllabusChoose *>();
    QVERIFY(choose);
    auto *list = choose->findChild<QListWidget *>(QStringLiteral("levelListBox"));
    QVERIFY(list && list->count() >= 8);
    list->setCurrentRow(0);
    list->currentItem()->setSelected(true);
    // The slot is called by name, so renaming it makes invokeMethod() return false here instead of
    // failing to compile.
    QVERIFY(QMetaObject::invokeMethod(choose, "on_btnStart_clicked"));
    QTRY_VERIFY(runner->questionRunner->activeForm());
    QVERIFY2(runner->result.isOk(), qPrintable(runner->result.text()));
    QCOMPARE(runner->drill->currentTopicLevel()->levelNum, 244001);
    // Connects the form to the hub, through which answer() plays its notes.
    runner->questionRunner->activeForm()->setInputConnected(true);

    for (bool right : {true, true, false, true})
        answer(right);
    // Counted before the close, so that only a signal sent because of it ends the wait.
    const int closed = finished->count();
    runner->questionRunner->activeForm()->close();
    QTRY_VERIFY(finished->count() > closed);

    const QString stats = QStringLiteral("select LEVEL_DEF_NUM, PRAC_ATTEMPTED, PRAC_CORRECT from G_STATS "
                                         "where USER_NUM = %1");
    // Four answers with the third wrong give 4 attempted and 3 correct, stored under the level
    // picked from row 0.
    QCOMPARE(queryRows(fx.database(), stats.arg(kUser)), QStringList{QStringLiteral("244001|4|3")});
    clearRun();
}

QTEST_MAIN(TestPitDicPractice)
#include "tst_pitdicpractice.moc"
