/*
 * Runs a complete practice session in the cadence topic and checks the score that ends up in the
 * database. init prepares a new run for each test; practiseFirstLevel then picks a level, answers
 * four questions through the form and closes the result page. The steps depend on the event loop,
 * so the test waits for a visible effect before it goes on.
 */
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
#include "notation/io/notationdocument.h"
#include "theory/cadencefiles.h"
#include "topics/harmony/scaddrill.h"
#include "topics/harmony/scaddrillform.h"
#include "topics/harmony/scadtopic.h"
#include "users/user.h"

namespace {

// The user the fixture is created with, and the one whose statistics are read back at the end.
const int kUser = 1000310;

// Handed to the runner as its factory for the level choice. The form is created under the given
// parent, where the test later finds it by type.
QObject *chooseForm(int syllabusNum, TDrill *drill, QObject *lessons, TAppSession *session, QWidget *parent)
{
    return new TfrmLevelSyllabusChoose(syllabusNum, drill, lessons, session, parent);
}

} // namespace

// The first supplied cadence level practised through the real runner,
// level choice and result page, answered as a student would.
class TestCadencePractice : public TPracticeFixture
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerCadenceTopics();
        TNotationDocument::install();
        QVERIFY2(create(QString(), kUser, QStringLiteral("cadences")), qPrintable(lastError()));
        TTaskResult r;
        QVERIFY2(TCadenceMidiFileList::instance().load(r, fx.database()), qPrintable(r.text()));
        TPractiseRunner::setLevelChooseFactory(chooseForm);
        // Collects the captions while the result page exists, as the test compares them later.
        // isVisibleTo(page) asks whether a label would show with the page, so it also works before
        // the page itself is on screen.
        onResultPage = [this](QWidget *page) {
            for (QLabel *label : page->findChildren<QLabel *>())
                if (label->objectName() == QLatin1String("scoreTwoTopCaption") && label->isVisibleTo(page))
                    captions << label->text();
        };
    }
    void init()
    {
        programSettings()->appNum = 1;
        programSettings()->databaseCloud = false;
        newRun();
        TTaskResult r;
        QVERIFY2(session->syllabusList->load(r, fx.database(), session->topics), qPrintable(r.text()));
        session->cls->SYLLABUS_NUM = 15;
        // Wrong answers are not to be asked again, as the expected four attempts include one wrong
        // answer.
        session->cls->RETRYWRONG = false;
        captions.clear();
    }
    void cleanup() { clearRun(); }

    void practiseFirstLevel()
    {
        QVERIFY2(runner->createLevelChoose(15, 218), qPrintable(runner->result.text()));
        auto *choose = window->findChild<TfrmLevelSyllabusChoose *>();
        QVERIFY(choose);
        auto *list = choose->findChild<QListWidget *>(QStringLiteral("levelListBox"));
        QVERIFY(list && list->count() >= 8);
        // The first row is expected to be level 218001, which the check after the start confirms.
        list->setCurrentRow(0);
        list->currentItem()->setSelected(true);
        QVERIFY(QMetaObject::invokeMethod(choose, "on_btnStart_clicked"));
        QTRY_VERIFY(runner->questionRunner->activeForm());
        QVERIFY2(runner->result.isOk(), qPrintable(runner->result.text()));
        QCOMPARE(runner->drill->currentTopicLevel()->levelNum, 218001);

        // Three right answers and one wrong one, which gives the 4 attempted and 3 correct in the
        // statistics row below.
        for (bool right : {true, false, true, true})
            answer(right);
        QCOMPARE(captions.count(), 1);
        QVERIFY(captions.first().startsWith(QStringLiteral("Correct answer - ")));
        // Taken before closing, so that the wait below sees a new signal and not an earlier one.
        const int closed = finished->count();
        runner->questionRunner->activeForm()->close();
        QTRY_VERIFY(finished->count() > closed);

        const QString stats = QStringLiteral("select LEVEL_DEF_NUM, PRAC_ATTEMPTED, PRAC_CORRECT from G_STATS "
                                             "where USER_NUM = %1");
        QCOMPARE(queryRows(fx.database(), stats.arg(kUser)), QStringList{QStringLiteral("218001|4|3")});
    }

private:
    void answer(bool right)
    {
        auto *form = qobject_cast<TSCadDrillForm *>(runner->questionRunner->activeForm());
        QVERIFY(form);
        auto *drill = qobject_cast<TSCadDrill *>(runner->drill);
        QVERIFY(drill);
        const int before = drill->scores.questionsAnswered;
        // A wrong pick is the choice after the right one, wrapping at the end of the list: with
        // two choices, a correct 1 gives 0.
        const int pick = right ? drill->correctFirst : (drill->correctFirst + 1) % drill->firstChoices.size();
        form->firstButton(pick)->setChecked(true);
        form->submitAnswer();
        // Submitting may finish later, so this waits until the answer is counted; otherwise the
        // next call could act on the same question.
        QTRY_VERIFY(drill->scores.questionsAnswered > before);
    }

    QStringList captions;
};

QTEST_MAIN(TestCadencePractice)
#include "tst_cadence_practice.moc"
