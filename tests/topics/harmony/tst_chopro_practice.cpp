/*
 * Plays a whole practice session through the widgets, from choosing a level to the statistics row
 * in the database. initTestCase loads the data and registers the level chooser, init builds a new
 * run for the test, and cleanup takes it down. The test picks the first level, answers five
 * questions with one of them wrong, closes the question form and reads G_STATS. The fixture's
 * members, such as session, runner and window, are the state shared along this path, so newRun()
 * has to come before anything touches them.
 */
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
#include "tests/support/fixturetopic/practicefixture.h"
#include "theory/harmonydata.h"
#include "theory/timesig.h"
#include "topics/harmony/chordgridnotation.h"
#include "topics/harmony/choprodrill.h"
#include "topics/harmony/choprodrillform.h"
#include "topics/harmony/choprotopic.h"
#include "widgets/chords/choprobuttons.h"
#include "widgets/chords/chordwidgets.h"

namespace {

// The fixture is created for this user, and the final query looks for the same number.
const int kUser = 1000346;

// Has the shape that setLevelChooseFactory() accepts, so the runner gets its chooser through this
// function.
QObject *chooseForm(int syllabusNum, TDrill *drill, QObject *lessons, TAppSession *session, QWidget *parent)
{
    return new TfrmLevelSyllabusChoose(syllabusNum, drill, lessons, session, parent);
}

} // namespace

// The first chord-progression level practised through the real runner, the
// chords named by clicking the chord buttons.
class TestChoProPractice : public TPracticeFixture
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerHarmonyTopics();
        QVERIFY2(create(QString(), kUser, QStringLiteral("harmony")), qPrintable(lastError()));
        TTaskResult r;
        QVERIFY2(timeSigData().readDB(r, fx.database()), qPrintable(r.text()));
        QStringList messages;
        harData().loadHarmonyData(fx.database(), messages);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        TPractiseRunner::setLevelChooseFactory(chooseForm);
    }

    void init()
    {
        programSettings()->appNum = 1;
        programSettings()->databaseCloud = false;
        newRun();
        TTaskResult r;
        QVERIFY2(session->syllabusList->load(r, fx.database(), session->topics), qPrintable(r.text()));
        session->cls->SYLLABUS_NUM = 15;
        session->cls->RETRYWRONG = false;
    }

    void cleanup() { clearRun(); }

    void practiseFirstLevel()
    {
        QVERIFY2(runner->createLevelChoose(15, 213), qPrintable(runner->result.text()));
        auto *choose = window->findChild<TfrmLevelSyllabusChoose *>();
        QVERIFY(choose);
        auto *list = choose->findChild<QListWidget *>(QStringLiteral("levelListBox"));
        QVERIFY(list && list->count() >= 8);
        list->setCurrentRow(0);
        list->currentItem()->setSelected(true);
        // The slot is called by name, so renaming it breaks this line at run time and not at
        // compile time.
        QVERIFY(QMetaObject::invokeMethod(choose, "on_btnStart_clicked"));
        QTRY_VERIFY(runner->questionRunner->activeForm());
        QVERIFY2(runner->result.isOk(), qPrintable(runner->result.text()));
        QCOMPARE(runner->drill->currentTopicLevel()->levelNum, 213001);

        for (bool right : {true, true, false, true, true}) {
            auto *form = qobject_cast<TChoProDrillForm *>(runner->questionRunner->activeForm());
            QVERIFY(form);
            auto *drill = qobject_cast<TChoProDrill *>(runner->drill);
            QVERIFY(drill);
            // Taken before the submission, so the wait below can tell when this question has been
            // counted.
            const int before = drill->scores.questionsAnswered;
            const QList<THar_ChordSlot *> &chords = drill->harmony.chords();
            // The first chord is given, so the selection starts at cell 1 and the loop also begins
            // there. No cell is clicked: the selection has to move on after each chord button.
            QCOMPARE(form->progression()->selectedAnswer(), 1);
            for (int i = 1; i < chords.size(); ++i) {
                int number = chords.at(i)->chord->number;
                // Spoils the second chord alone, and the choice between 13 and 1 makes sure that
                // the number differs from the right one.
                if (!right && i == 1)
                    number = number == 1 ? 13 : 1;
                TChordButton *button = form->chordButtons()->chordButton(number);
                QVERIFY(button && button->isEnabled());
                QTest::mouseClick(button, Qt::LeftButton);
            }
            form->submitAnswer();
            QTRY_VERIFY(drill->scores.questionsAnswered > before);
        }
        // One result page for five questions: the wrong answer brought it up, the four right ones
        // did not.
        QCOMPARE(seen, QStringList{QStringLiteral("result")});
        const int closed = finished->count();
        runner->questionRunner->activeForm()->close();
        QTRY_VERIFY(finished->count() > closed);

        const QString stats = QStringLiteral("select LEVEL_DEF_NUM, PRAC_ATTEMPTED, PRAC_CORRECT from G_STATS "
                                             "where USER_NUM = %1");
        // Five attempted and four correct, in a single row for the level.
        QCOMPARE(queryRows(fx.database(), stats.arg(kUser)), QStringList{QStringLiteral("213001|5|4")});
    }
};

QTEST_MAIN(TestChoProPractice)
#include "tst_chopro_practice.moc"
