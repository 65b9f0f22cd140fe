/*
 * Gathers steps shared by drill runners as free functions that keep no state: what they change
 * lives in the drill, runner or tool bar passed in. Setup hands the drill the session's database,
 * user and class and derives its metronome flags. After an answer, retryOrScoreAnswer() either
 * resumes the question or scores it, and showDrillScores() puts the tallies and flags on the bar.
 */
#include "runners/drillsteps.h"

#include <QStackedWidget>

#include "courses/schoolclass.h"
#include "drills/drill.h"
#include "drills/registeredtopic.h"
#include "drills/topicmanager.h"
#include "runners/answerdialogs.h"
#include "runners/practiserunner.h"
#include "runners/questionrunner.h"
#include "session/appsession.h"
#include "settings/programsettings.h"

void setUpDrillForSession(TDrill *drill, TAppSession *session, TTopicManager *topics)
{
    drill->database = session->database();
    drill->topicManager = topics;
    drill->setUser(session->currentUser());
    QSharedPointer<TClass> cls = session->currentClass();
    drill->setClass(cls);
    // No class means no restriction: the metronome starts on, and may be changed if the topic
    // needs one.
    const bool useMetro = !cls || cls->USE_METRO;
    drill->metronomeAllowed = (!cls || cls->USER_CHG_METRO) && drill->topic && drill->topic->metronomeNeeded;
    drill->metronomeDefault = useMetro;
    drill->metronomeOn = useMetro;
    drill->tempoVisible = true;
}

void connectDrillToolBar(TQuestionRunner *runner, QObject *toolBar)
{
    runner->connectToolBar(toolBar);
    // These connections look the signals up by name at run time, so the bar can be a plain
    // QObject, but a misspelt name shows up only as a runtime warning.
    QObject::connect(toolBar, SIGNAL(metronomeToggled(bool)), runner, SLOT(metronomeToggled(bool)));
    QObject::connect(toolBar, SIGNAL(userSetTempo(int)), runner, SLOT(userSetTempo(int)));
}

void restartDrillScores(TQuestionRunner *runner, TDrill *drill)
{
    runner->clearScores();
    runner->resetUserTempo();
    // Relies on setUpDrillForSession() having stored the default.
    drill->metronomeOn = drill->metronomeDefault;
}

bool retryOrScoreAnswer(TDrill *drill, TQuestionRunner *runner, TAppSession *session, bool &retryOffered)
{
    drill->checkAnswer();
    QSharedPointer<TClass> cls = session->currentClass();
    // Tells of the offer, not of its outcome: it stays true when the student declines and the
    // answer is scored below.
    retryOffered = cls && cls->RETRYWRONG && drill->mayRetry();
    if (retryOffered) {
        runner->hideScreenDevices();
        if (askRetry(drill, drill->usesSpacebar, runner->activeForm())) {
            if (programSettings()->SCORE_RETRY_WRONG)
                drill->scoreAnswer();
            runner->resumeQuestion();
            return true;
        }
    }
    drill->scoreAnswer();
    return false;
}

void showDrillScores(IPractiseToolBar *bar, TDrill *drill, const TDrillScoreTexts &texts, bool fullByDefault)
{
    const TScoreTally &t = drill->scores;
    QString first, second;
    int display = programSettings()->SCORE_DISPLAY;
    // A setting outside 0 to 2 becomes 2 or -1; with -1 both texts stay empty and are still set,
    // which clears the old ones.
    if (display < 0 || display > 2)
        display = fullByDefault ? 2 : -1;
    switch (display) {
    case 0:
        first = texts.questions.arg(t.questionsText(false));
        break;
    case 1:
        first = texts.questions.arg(t.questionsText(false));
        if (drill->topic && drill->topic->usesComplexScoring)
            second = texts.detailedScore.arg(t.answersText(false));
        break;
    case 2:
        first = texts.questions.arg(t.questionsAnswered);
        second = texts.score.arg(t.answersText(false));
        break;
    default:
        break;
    }
    bar->setScoreTexts(first, second);
    bar->setTempoVisible(drill->tempoVisible);
    bar->setMetronome(drill->metronomeAllowed, drill->metronomeOn);
}

void releaseRunner(QObject *runner)
{
    if (!runner)
        return;
    runner->disconnect();
    // Deletion waits for the event loop, so this may be called from a slot that the runner's own
    // signal started.
    runner->deleteLater();
}

QWidget *activityDrillHost(const TActivityRunnerContext &context)
{
    return context.pageStack ? static_cast<QWidget *>(context.pageStack) : context.window;
}
