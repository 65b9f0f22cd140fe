/*
 * Drives one practice run from choosing a level to the rows it stores. The shared fixture supplies
 * the runner, window and session; initTestCase installs the factories and loads the library once,
 * and init prepares a fresh run for a test. The test starts level 250001 through the choose form,
 * answers four questions correctly by clicking their radio buttons, then closes the question form.
 * The run only finishes on that close, so the statistics are read from the database after it.
 */
#include <QAbstractButton>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "drills/drillform.h"
#include "drills/generic/genericdrillform.h"
#include "drills/generic/genericdrillinfo.h"
#include "drills/genericlevel.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "library/contentquestion.h"
#include "library/contentquestiondata.h"
#include "runners/levelchooseform.h"
#include "runners/practiserunner.h"
#include "runners/questionrunner.h"
#include "settings/programsettings.h"
#include "tests/support/fixturetopic/practicefixture.h"
#include "users/user.h"

namespace {

// The same number creates the user and filters the statistics queries, so both must change
// together.
const int kUser = 1000350;

// Has the signature that setLevelChooseFactory expects. The parent is handed on to the form, which
// lets the test find it later as a descendant of the window.
QObject *chooseForm(int syllabusNum, TDrill *drill, QObject *lessons, TAppSession *session, QWidget *parent)
{
    return new TfrmLevelSyllabusChoose(syllabusNum, drill, lessons, session, parent);
}

} // namespace

// The first level of "Listening and Score Reading" practised through the real
// runner, its choices clicked in the library question window.
class TestPractice250 : public TPracticeFixture
{
    Q_OBJECT
private slots:
    // Runs once before the other slots; a failed QVERIFY2 here makes Qt Test skip them all. The
    // factories have to be in place before createLevelChoose is called.
    void initTestCase()
    {
        programSettings()->appNum = 1;
        programSettings()->databaseCloud = false;
        QVERIFY2(create(QString(), kUser, QStringLiteral("listener")), qPrintable(lastError()));
        TPractiseRunner::setLevelChooseFactory(chooseForm);
        TDrill::setLibraryEngineFactory(createGenericDrillInfo);
        setGenericDrillFormFactory(createGenericDrillForm);
        TQuestionRunner::setGenericFormFactory(createGenericDrillForm);
        TTaskResult r;
        QVERIFY2(contentFileData().load(r, fx.database()), qPrintable(r.text()));
        QVERIFY2(contentQuestionData().load(r, fx.database(), 1), qPrintable(r.text()));
        setContentFileStore(new TLocalHybridContentFileStore(fx.database()));
    }

    void cleanupTestCase()
    {
        TDrill::setLibraryEngineFactory(nullptr);
        contentQuestionData().clear();
        contentFileData().clear();
    }

    // Qt Test calls this before each test slot. The settings are global, so they are put back here
    // and not only in initTestCase.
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
        QVERIFY2(runner->createLevelChoose(15, 250), qPrintable(runner->result.text()));
        auto *choose = window->findChild<TfrmLevelSyllabusChoose *>();
        QVERIFY(choose);
        auto *list = choose->findChild<QListWidget *>(QStringLiteral("levelListBox"));
        QVERIFY(list && list->count() > 0);
        list->setCurrentRow(0);
        list->currentItem()->setSelected(true);
        // The slot is called by name, so a renamed or non-invokable slot makes invokeMethod return
        // false and fails here, not at compile time.
        QVERIFY(QMetaObject::invokeMethod(choose, "on_btnStart_clicked"));
        // The form may appear only after events have run, so QTRY_VERIFY keeps the event loop
        // going until it does or the time runs out.
        QTRY_VERIFY(runner->questionRunner->activeForm());
        QVERIFY2(runner->result.isOk(), qPrintable(runner->result.text()));
        QCOMPARE(runner->drill->currentTopicLevel()->levelNum, 250001);
        QList<int> asked;
        for (int i = 0; i < 4; ++i) {
            TDrillForm *form = runner->questionRunner->activeForm();
            QVERIFY(form);
            auto *info = qobject_cast<TGenericDrillInfo *>(runner->drill->libraryEngine);
            QVERIFY(info && info->question);
            asked << info->question->questionNum;
            auto *generic = qobject_cast<TGenericDrillForm *>(form);
            QVERIFY(generic);
            // A negative index would mean that no choice is marked correct, so it is ruled out
            // before the button is looked up.
            QVERIFY(info->firstCorrect >= 0);
            QRadioButton *button = generic->choiceButton(info->firstCorrect);
            const QString correct = button ? button->text() : QString();
            QVERIFY2(button, qPrintable(correct));
            QTRY_VERIFY2(button->isEnabled(), qPrintable(correct));
            // The runner's window is not the active one offscreen: the button is clicked directly.
            button->click();
            QVERIFY2(info->chosenIndex >= 0, qPrintable(QStringLiteral("not chosen: %1 enabled %2 visible %3")
                                                             .arg(correct)
                                                             .arg(button->isEnabled())
                                                             .arg(button->isVisible())));
            // Read before submitting, because the count may rise during submitAnswer or later in
            // the event loop; the wait below accepts both.
            const int before = runner->drill->scores.questionsAnswered;
            form->submitAnswer();
            QTRY_VERIFY2(runner->drill->scores.questionsAnswered > before,
                         qPrintable(QStringLiteral("question %1 of %2, seen %3").arg(i).arg(info->question->questionNum).arg(seen.join(QLatin1Char(',')))));
        }
        // Questions may repeat among the four asked. At least two different ones must appear, and
        // the set later gives one expected row per question.
        QSet<int> distinct(asked.begin(), asked.end());
        QVERIFY(distinct.size() >= 2);
        // the question on the screen when the window closes was asked too
        if (auto *shown = qobject_cast<TGenericDrillInfo *>(runner->drill->libraryEngine))
            if (shown->question)
                distinct.insert(shown->question->questionNum);
        const int closed = finished->count();
        runner->questionRunner->activeForm()->close();
        QTRY_VERIFY(finished->count() > closed);
        // Four answers were submitted, all correct, hence 4|4. A further question on the screen at
        // closing adds nothing here, though it does count among the questions recorded below.
        QCOMPARE(queryRows(fx.database(), QStringLiteral("select LEVEL_DEF_NUM, PRAC_ATTEMPTED, PRAC_CORRECT from "
                                                         "G_STATS where USER_NUM = %1")
                                              .arg(kUser)),
                 QStringList({"250001|4|4"}));
        // each library question asked is recorded once for the day
        QStringList expected;
        for (int num : distinct)
            expected << QStringLiteral("250001|%1").arg(num);
        // The query has no order by, so both lists are sorted as text before they are compared.
        expected.sort();
        QStringList stored = queryRows(fx.database(), QStringLiteral("select LEVEL_DEF_NUM, QUESTION_NUM from "
                                                                     "G_STATS_QUESTION where USER_NUM = %1")
                                                          .arg(kUser));
        stored.sort();
        QCOMPARE(stored.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
    }
};

// The test builds widgets, so it needs the application object this macro creates. Q_OBJECT is used
// in a source file, so the generated moc file must be included below.
QTEST_MAIN(TestPractice250)
#include "tst_practice250.moc"
