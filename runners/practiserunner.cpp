/*
 * Runs the practice of one topic, from the choice of a level through its questions to the stored
 * score. createLevelChoose makes the drill and shows the form, levelChooseFinished starts the
 * level, and from then on questionEnded decides after each answer between the next question,
 * another level and the end. Message boxes and cloud requests run event loops in which the runner
 * itself may be destroyed, so code after them checks a guarded pointer or a return value before it
 * touches members. An adapter at the end gives the dispatcher this runner behind an interface.
 */
#include "runners/practiserunner.h"

#include <QPointer>
#include <QStackedWidget>

#include "session/appsession.h"
#include "widgets/forms.h"
#include "courses/schoolclass.h"
#include "drills/drill.h"
#include "drills/drillform.h"
#include "drills/registeredtopic.h"
#include "drills/topiclevel.h"
#include "drills/topicmanager.h"
#include "runners/courserunner.h"
#include "runners/drillsteps.h"
#include "runners/answerdialogs.h"
#include "runners/levelchooseform.h"
#include "runners/practicestats.h"
#include "runners/questionrunner.h"
#include "runners/base/runnersound.h"
#include "settings/programsettings.h"
#include "users/user.h"

namespace {

TPractiseRunner::TLevelChooseFactory levelChooseFactory = nullptr;

// A static inside the function is built at the first call, so a factory can be set during program
// start whatever the order of other statics. The content fetcher and the lesson hook below work
// the same way.
TPractiseRunner::TMicSetupFactory &micSetupFactory()
{
    static TPractiseRunner::TMicSetupFactory factory;
    return factory;
}

// While a drill form is active, boxes belong to it rather than to the window behind it.
QWidget *boxParent(TQuestionRunner *runner, QWidget *fallback)
{
    if (TDrillForm *form = runner->activeForm())
        return form;
    return fallback;
}

} // namespace

void TPractiseRunner::setLevelChooseFactory(TLevelChooseFactory factory)
{
    levelChooseFactory = factory;
}

void TPractiseRunner::setMicSetupFactory(TMicSetupFactory factory)
{
    micSetupFactory() = std::move(factory);
}

// Tells whether the caller may go on, not whether a microphone was set up: a cancelled dialog also
// gives true. False means that the parent's window was destroyed or began closing while the dialog
// was open.
bool TPractiseRunner::micSetupIfNeeded(const QSharedPointer<TUser> &user, QWidget *parent)
{
    if (!user || !micSetupFactory() || programSettings()->hasMicrophoneSettings(programSettings()->mic_input_device))
        return true;
    // Taken before the dialog runs, because its event loop can destroy the window. Afterwards
    // parent is just compared with null and not dereferenced, as it may dangle by then.
    QPointer<QWidget> window(parent ? parent->window() : nullptr);
    if (QDialog *dialog = micSetupFactory()(user->voiceRange(), user->VOICETYPE, parent)) {
        dialog->exec();
        dialog->deleteLater();
    }
    return !(parent && (!window || window->property("closingDown").toBool()));
}

namespace {
TPractiseRunner::TContentFetcher &contentFetcher()
{
    static TPractiseRunner::TContentFetcher fetcher;
    return fetcher;
}
} // namespace

void TPractiseRunner::setContentFetcher(TContentFetcher fetcher)
{
    contentFetcher() = std::move(fetcher);
}

TPractiseRunner::TPractiseRunner(TAppSession *session, QWidget *parentWindow, QWidget *drillHost,
                                 QObject *lessonRunner, QObject *toolBar)
    : TAsyncTask(parentWindow), parentWindow(parentWindow), session(session), lessonRunner(lessonRunner),
      toolBar(toolBar)
{
    questionRunner = new TQuestionRunner(session, parentWindow, drillHost, this);
    connect(questionRunner, &TQuestionRunner::questionEnded, this, &TPractiseRunner::questionEnded);
    if (toolBar) {
        toolBar->setObjectName(QStringLiteral("toolbar"));
        connectDrillToolBar(questionRunner, toolBar);
        // Connected by name, since the toolbar is passed as a plain QObject. A mismatch in these
        // signal names shows up at run time, not when compiling.
        connect(toolBar, SIGNAL(nextLevel()), this, SLOT(nextLevel()));
        connect(toolBar, SIGNAL(previousLevel()), this, SLOT(previousLevel()));
    }
}

TPractiseRunner::~TPractiseRunner()
{
    if (levelChooseForm)
        levelChooseForm->deleteLater();
}

bool TPractiseRunner::createLevelChoose(int syllabusNum, int topicNum)
{
    QSharedPointer<TTopicManager> topics = session ? session->topicManager() : QSharedPointer<TTopicManager>();
    drill = topics ? topics->createDrill(topicNum, this) : nullptr;
    if (!drill)
        return result.set(tr("Unimplemented drill for topic %1").arg(topicNum), TTaskResult::etGeneralError);
    setUpDrillForSession(drill, session, topics.data());
    // The question runner gets the drill before the form opens, so both work on the same one when
    // the form finishes.
    questionRunner->setDrill(drill);

    QObject *form = levelChooseFactory ? levelChooseFactory(syllabusNum, drill, lessonRunner, session, parentWindow)
                                       : nullptr;
    if (!form)
        return result.set(tr("Unable to show the levels of topic %1").arg(topicNum), TTaskResult::etGeneralError);
    // Kept so that levelChooseFinished or the destructor can release the form, whichever comes
    // first.
    levelChooseForm = form;
    connect(form, SIGNAL(finished(int)), this, SLOT(levelChooseFinished(int)));
    if (auto *widget = qobject_cast<QWidget *>(form))
        widget->show();
    return true;
}

void TPractiseRunner::levelChooseFinished(int dialogResult)
{
    // The form is still emitting finished() at this point, so it must not be deleted directly.
    if (levelChooseForm)
        levelChooseForm->deleteLater();
    levelChooseForm = nullptr;
    // 0 is QDialog::Rejected: the student closed the form without choosing a level, and the
    // practice ends.
    if (dialogResult == 0) {
        emit taskFinished();
        return;
    }
    stopAllSound();
    // A singing topic first sets up a microphone that has no gain stored.
    if (drill && drill->topic && drill->topic->singing
        && !micSetupIfNeeded(session ? session->currentUser() : QSharedPointer<TUser>(), parentWindow)) {
        emit taskFinished();
        return;
    }
    if (startLevel())
        nextQuestion();
    if (result.isOk())
        emit showActivityToolBar();
}

// Resets what belongs to one run of a level: start time, scores, used questions and the refusal of
// advice. The first level and each change of level pass through here. On false taskFinished has
// already been emitted, so the caller must not ask a question.
bool TPractiseRunner::startLevel()
{
    startTime = practiceNow();
    professorDeclined = false;
    restartDrillScores(questionRunner, drill);
    updateToolBar();
    TTopicLevel *level = drill->currentTopicLevel();
    // This list is later stored as the questions asked in the run, so those of an earlier run must
    // not remain in it.
    if (level)
        level->usedQuestions.clear();
    if (!fetchContent(level)) {
        // A cancelled fetch ends the practice without an error box.
        if (!result.isOkOrCancelled())
            IMessageRoutines(parentWindow)
                .showError(tr("Error fetching content for level %1").arg(level ? level->levelName : QString()),
                           QString(), result);
        emit taskFinished();
        return false;
    }
    return true;
}

// Collects the question numbers the level needs and hands them to the fetcher. With no level, no
// fetcher or nothing to fetch it reports success.
bool TPractiseRunner::fetchContent(TTopicLevel *level)
{
    if (!level || !contentFetcher())
        return true;
    // Library questions come first, then the positive numbers of the sequence that are not yet
    // listed: library 3, 5 and sequence 5, -1, 8 give 3, 5, 8.
    QList<int> questions = level->libraryQuestions;
    for (int num : qAsConst(level->questionSequence))
        if (num > 0 && !questions.contains(num))
            questions.append(num);
    // Without a fixed sequence, a library percentage of 0 means the listed questions need no
    // fetching.
    if (questions.isEmpty() || (level->questionSequence.isEmpty() && level->libraryPercentage <= 0))
        return true;
    return contentFetcher()(questions, parentWindow, result);
}

void TPractiseRunner::nextQuestion()
{
    if (questionRunner->startQuestion(result)) {
        updateToolBar();
        return;
    }
    // a box's event loop may end the practice (its window closed meanwhile)
    const QPointer<TPractiseRunner> alive(this);
    IMessageRoutines(parentWindow).showError(tr("Practice error"), QString(), result);
    // The pointer must be tested first, as savePracticeScore is itself a member call. A question
    // that cannot start ends the practice, but answers given before it are still saved.
    if (alive && savePracticeScore())
        emit taskFinished();
}

// Runs after each question. A closed drill saves and ends; otherwise the answer is scored, its
// result shown where needed, a change of level offered if due, and the next question started.
void TPractiseRunner::questionEnded(int drillResult)
{
    if (!drill)
        return;
    if (drillResult == drClosed) {
        if (savePracticeScore())
            emit taskFinished();
        return;
    }
    bool retryOffered = false;
    // True means that call has dealt with the answer, so no next question may be started here.
    if (retryOrScoreAnswer(drill, questionRunner, session, retryOffered))
        return;
    updateToolBar();

    // A right answer goes straight on unless the drill shows correct answers. If showResult
    // returns false, the practice is saved and ended.
    if (!drill->answerCorrect || drill->showCorrectAnswers()) {
        if (!questionRunner->showResult(tr("Continue"), !retryOffered, false)) {
            if (savePracticeScore())
                emit taskFinished();
            return;
        }
    }

    bool up = false;
    // levelChangeDue also sets the direction in up. One refusal silences the advice until
    // startLevel clears the flag, so the student is not asked again after each answer.
    if (!professorDeclined && drill->levelChangeDue(up)) {
        QSharedPointer<TClass> cls = session->currentClass();
        // Having no class counts the same as a class that ignores the professor.
        if (askProfessorAdvice(up, !cls || cls->IGNORE_PROFESSOR, questionRunner->activeForm())) {
            changeLevel(up);
            return;
        }
        professorDeclined = true;
    }
    nextQuestion();
}

void TPractiseRunner::nextLevel()
{
    changeLevel(true);
}

void TPractiseRunner::previousLevel()
{
    changeLevel(false);
}

void TPractiseRunner::changeLevel(bool up)
{
    stopAllSound();
    // A custom level has no neighbours to move to, and at either end of the syllabus the request
    // is dropped.
    if (!drill || drill->customLevelMode || !(up ? drill->hasNextLevel() : drill->hasPreviousLevel()))
        return;
    // Saving must come before the drill moves, because the statistics are filed under its current
    // level. If it moved first, the answers of level 3 would be stored for level 4.
    if (!savePracticeScore())
        return;
    if (up)
        drill->nextLevel();
    else
        drill->previousLevel();
    if (startLevel())
        nextQuestion();
}

// On false the caller must do nothing more: either taskFinished was already emitted after a write
// error, or the runner no longer exists.
bool TPractiseRunner::savePracticeScore()
{
    // false also when a box's event loop ended the practice: nothing of it is touched after
    const QPointer<TPractiseRunner> alive(this);
    QSharedPointer<TUser> user = session->currentUser();
    // Custom levels and users without a positive number are not stored, but their summary is still
    // shown.
    const bool store = !drill->customLevelMode && user && user->USER_NUM >= 1;
    // a cloud request waits in an event loop too
    const bool written = !store || writePracticeStats();
    if (!alive)
        return false;
    if (!written) {
        IMessageRoutines(boxParent(questionRunner, parentWindow))
            .showError(tr("Write practice results"), tr("An error has occured while saving your practice score."),
                       result);
        if (alive)
            emit taskFinished();
        return false;
    }
    questionRunner->hideForms();
    // With no answers there is no summary to show, although the write above may have recorded the
    // level as progress.
    if (drill->scores.questionsAnswered < 1)
        return true;
    // Taken before clearScores, which would leave nothing to summarise.
    const QString summary = drill->scoreSummary();
    // stored: a close of the program while the box is up stores nothing twice
    if (store)
        questionRunner->clearScores();
    IMessageRoutines(questionRunner->formParent()).showInformation(tr("Practice Score"), summary);
    return !alive.isNull();
}

// Stores the run without a summary box and without ending the task. Unlike savePracticeScore it
// does nothing when no question was answered, so progress is not written either.
void TPractiseRunner::storeResults()
{
    if (!drill || !session || drill->scores.questionsAnswered < 1)
        return;
    QSharedPointer<TUser> user = session->currentUser();
    if (drill->customLevelMode || !user || user->USER_NUM < 1)
        return;
    if (!writePracticeStats()) {
        IMessageRoutines(boxParent(questionRunner, parentWindow))
            .showError(tr("Write practice results"), tr("An error has occured while saving your practice score."),
                       result);
        return;
    }
    // the answers are stored: a later close of the drill window writes nothing twice
    questionRunner->clearScores();
}

bool TPractiseRunner::writePracticeStats()
{
    QSharedPointer<TUser> user = session->currentUser();
    TTopicLevel *level = drill->currentTopicLevel();
    // Nothing to store is not an error, so the callers carry on as after a successful write.
    if (!user || !level)
        return true;
    TPracticeStats stats;
    stats.levelDefNum = level->levelNum;
    stats.topicNum = drill->topic ? drill->topic->topicNum : level->topicNum;
    stats.syllabusNum = drill->syllabusNumber;
    stats.levelStart = startTime;
    stats.tally = drill->scores;
    stats.askedQuestions = level->usedQuestions;
    bool written = false;
    // The leading :: selects the free function; the bare name would find this member. The
    // session's user is passed by reference and is updated along with the database.
    if (!::writePracticeStats(result, session->database(), *user, stats, &written))
        return false;
    // Set when a statistics row was written, not for progress alone. The adapter reports this
    // number as its topic.
    if (written)
        savedTopicNum = stats.topicNum;
    return true;
}

void TPractiseRunner::updateToolBar()
{
    // Gives null for a missing toolbar or one that lacks the interface, and the practice then runs
    // without these updates.
    IPractiseToolBar *bar = qobject_cast<IPractiseToolBar *>(toolBar.data());
    if (!bar || !drill)
        return;
    bar->setLevelButtons(true, drill->hasNextLevel(), drill->hasPreviousLevel());
    bar->setInfoGroupsVisible(false, false);
    QString levelText;
    if (drill->customLevelMode)
        levelText = tr("Custom Level");
    else if (TTopicLevel *level = drill->currentTopicLevel())
        levelText = level->levelName;
    bar->setTitle(drill->topicTitle(), levelText);
    showDrillScores(bar, drill, {tr("Questions: %1"), tr("Detailed Score: %1"), tr("Score: %1")}, false);
}

// ---- The dispatch's factory

namespace {

// Holds both runners in guarded pointers, so a call after a runner has gone gives a default: an
// empty result, false, or topic 0.
class TPractiseRunnerAdapter : public IPractiseRunner
{
public:
    explicit TPractiseRunnerAdapter(const TActivityRunnerContext &context)
    {
        // The lesson runner is made first because the practice runner takes it in its constructor.
        // Without a factory it stays null.
        if (TPractiseRunner::TLessonRunnerFactory makeLessons = TPractiseRunner::lessonRunnerFactory()) {
            m_lessons = makeLessons(context.session, context.activityToolBar, context.window);
            if (m_lessons) {
                // The callback is looked up when the signal fires, so it may be assigned after the
                // adapter is built.
                QObject::connect(m_lessons, &TCourseRunnerBase::showActivityToolBar, [this] {
                    if (showActivityToolBar)
                        showActivityToolBar();
                });
                // the lessons opened from a level form end there: its title leaves the bar with them
                QObject::connect(m_lessons, &TAsyncTask::taskFinished, [this] {
                    if (showNormalToolBar)
                        showNormalToolBar();
                });
            }
        }
        m_runner = new TPractiseRunner(context.session, context.window, activityDrillHost(context), m_lessons,
                                       context.activityToolBar);
        forwardRunnerSignals(m_runner.data(), this);
    }
    ~TPractiseRunnerAdapter() override
    {
        // The practice runner goes first, as it was given the lesson runner to work with.
        releaseRunner(m_runner);
        releaseRunner(m_lessons);
    }
    TTaskResult taskResult() const override { return m_runner ? m_runner->result : TTaskResult(); }
    bool createLevelChoose(int syllabusNum, int topicNum) override
    {
        return m_runner && m_runner->createLevelChoose(syllabusNum, topicNum);
    }
    void retranslate() override
    {
        if (m_runner)
            m_runner->retranslate();
    }
    void storeResults() override
    {
        if (m_runner)
            m_runner->storeResults();
    }
    // The topic whose statistics were stored, 0 when none were.
    int topicNum() const override { return m_runner ? m_runner->savedTopicNum : 0; }

private:
    QPointer<TPractiseRunner> m_runner;
    QPointer<TCourseRunnerBase> m_lessons;
};

} // namespace

namespace {
TPractiseRunner::TLessonRunnerFactory &lessonRunnerHook()
{
    static TPractiseRunner::TLessonRunnerFactory hook;
    return hook;
}
} // namespace

// Must be set before an adapter is built, since the adapter asks for the factory once, in its
// constructor.
void TPractiseRunner::setLessonRunnerFactory(TLessonRunnerFactory factory)
{
    lessonRunnerHook() = std::move(factory);
}

TPractiseRunner::TLessonRunnerFactory TPractiseRunner::lessonRunnerFactory()
{
    return lessonRunnerHook();
}

TPractiseRunnerFactory practiseRunnerFactory()
{
    // Done before the first runner can exist; without a level form factory createLevelChoose fails
    // with an error. The returned function captures nothing and makes a new adapter, owned by the
    // caller, at each call.
    installLevelChooseForm();
    return [](const TActivityRunnerContext &context) -> std::unique_ptr<IPractiseRunner> {
        return std::unique_ptr<IPractiseRunner>(new TPractiseRunnerAdapter(context));
    };
}
