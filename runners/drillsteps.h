#pragma once

// The steps every runner of a drill takes alike: the drill set up for the
// student and class, the tool bar wired, a wrong answer offered again, and
// the scores shown on the bar.

#include <QObject>
#include <QString>

#include "core/task.h"
#include "runners/activityrunners.h"

class IPractiseToolBar;
class TAppSession;
class TDrill;
class TQuestionRunner;
class TTopicManager;

// The database, topics, student and class of the session, and the metronome
// and tempo the class allows.
void setUpDrillForSession(TDrill *drill, TAppSession *session, TTopicManager *topics);
// The tool bar's tempo and metronome reach the question runner.
void connectDrillToolBar(TQuestionRunner *runner, QObject *toolBar);
// A fresh start: no scores, the tempo and metronome the drill begins with.
void restartDrillScores(TQuestionRunner *runner, TDrill *drill);
// Checks the answer; a wrong one the class lets the student retry is offered
// again. True when the question resumed; otherwise the answer is scored and
// retryOffered tells whether a retry was offered.
bool retryOrScoreAnswer(TDrill *drill, TQuestionRunner *runner, TAppSession *session, bool &retryOffered);
// The runner's own translations of the score texts, each with one %1.
struct TDrillScoreTexts
{
    QString questions;
    QString detailedScore;
    QString score;
};
// The scores as the settings show them, the tempo and the metronome. An
// unknown display shows the full score when fullByDefault, nothing otherwise.
void showDrillScores(IPractiseToolBar *bar, TDrill *drill, const TDrillScoreTexts &texts, bool fullByDefault);

// The runner's showActivityToolBar and taskFinished call the adapter's callbacks.
template<class Runner>
void forwardRunnerSignals(Runner *runner, IActivityRunner *adapter)
{
    QObject::connect(runner, &Runner::showActivityToolBar, [adapter] {
        if (adapter->showActivityToolBar)
            adapter->showActivityToolBar();
    });
    QObject::connect(runner, &TAsyncTask::taskFinished, [adapter] {
        if (adapter->taskFinished)
            adapter->taskFinished();
    });
}
// Where an activity's drill windows live: the window's page stack, else the window.
QWidget *activityDrillHost(const TActivityRunnerContext &context);
// An adapter lets go of its runner: no more signals, deleted later.
void releaseRunner(QObject *runner);
