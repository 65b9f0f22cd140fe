#pragma once

// Free practice of one topic: the level choice, question after question with
// retries and the professor's level changes, and the statistics of every
// level practised.

#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <QString>

#include "core/task.h"
#include "core/taskresult.h"
#include "runners/activityrunners.h"

#include <functional>

class TPitchRange;

class QWidget;
class TAppSession;
class TCourseRunnerBase;
class TDrill;
class TQuestionRunner;
class TTopicLevel;
class TUser;

// What the practice runner sets on the activity tool bar. The tool bar also
// has the signals nextLevel(), previousLevel(), metronomeToggled(bool) and
// userSetTempo(int), connected by name.
class IPractiseToolBar
{
public:
    virtual ~IPractiseToolBar() = default;
    virtual void setLevelButtons(bool shown, bool nextEnabled, bool previousEnabled) = 0;
    virtual void setInfoGroupsVisible(bool second, bool third) = 0;
    virtual void setTitle(const QString &topic, const QString &level) = 0;
    virtual void setScoreTexts(const QString &first, const QString &second) = 0;
    virtual void setTempoVisible(bool visible) = 0;
    virtual void setMetronome(bool shown, bool checked) = 0;
};
#define IPractiseToolBar_iid "IPractiseToolBar"
Q_DECLARE_INTERFACE(IPractiseToolBar, IPractiseToolBar_iid)

class TPractiseRunner : public TAsyncTask
{
    Q_OBJECT
public:
    TPractiseRunner(TAppSession *session, QWidget *parentWindow, QWidget *drillHost, QObject *lessonRunner,
                    QObject *toolBar);
    ~TPractiseRunner() override;

    void retranslate() override { updateToolBar(); }

    bool createLevelChoose(int syllabusNum, int topicNum);
    bool startLevel();
    void nextQuestion();
    void updateToolBar();
    bool savePracticeScore();
    // Writes the running level's score without closing anything (shutdown).
    void storeResults();
    bool writePracticeStats();

    TTaskResult result;
    TDrill *drill = nullptr;
    bool professorDeclined = false;
    QPointer<QObject> levelChooseForm;
    QWidget *parentWindow = nullptr;
    TQuestionRunner *questionRunner = nullptr;
    TAppSession *session = nullptr;
    QDateTime startTime;
    int savedTopicNum = 0;
    QPointer<QObject> lessonRunner;
    QPointer<QObject> toolBar;

    // The level choice form is made through this factory (null: none, the
    // practice cannot start); tests replace it.
    typedef QObject *(*TLevelChooseFactory)(int syllabusNum, TDrill *drill, QObject *lessonRunner,
                                            TAppSession *session, QWidget *parent);
    static void setLevelChooseFactory(TLevelChooseFactory factory);
    // The microphone set-up run before a singing topic while no gain is
    // stored for the microphone (null: none is shown).
    typedef std::function<QDialog *(const TPitchRange &range, int voiceType, QWidget *parent)> TMicSetupFactory;
    static void setMicSetupFactory(TMicSetupFactory factory);
    // Runs the microphone set-up when the selected input device has no
    // stored settings yet (before a singing topic). False when the window
    // began to close meanwhile (its "closingDown" property): nothing starts.
    static bool micSetupIfNeeded(const QSharedPointer<TUser> &user, QWidget *parent);
    // Fetches the media of these library questions before a level runs;
    // false stops the start with the result (installed by the library).
    typedef std::function<bool(const QList<int> &questions, QWidget *parent, TTaskResult &result)> TContentFetcher;
    static void setContentFetcher(TContentFetcher fetcher);
    // Makes the lesson runner of a practice (installed by the lessons; null:
    // the level forms offer no lessons).
    typedef std::function<TCourseRunnerBase *(TAppSession *session, QObject *toolBar, QWidget *parent)>
        TLessonRunnerFactory;
    static void setLessonRunnerFactory(TLessonRunnerFactory factory);
    static TLessonRunnerFactory lessonRunnerFactory();

signals:
    void showActivityToolBar();

public slots:
    void levelChooseFinished(int dialogResult);
    bool fetchContent(TTopicLevel *level);
    void nextLevel();
    void previousLevel();
    void questionEnded(int drillResult);

private:
    void changeLevel(bool up);
};

// The factory the main window's dispatch uses to make practice runners.
TPractiseRunnerFactory practiseRunnerFactory();
