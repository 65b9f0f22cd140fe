/*
 * Runs one drill over and over outside a course or test, either a topic level or a set of library
 * questions. All starts lead to start(), which drops the previous drill, lets prepare build the
 * new one, fetches its media and asks the first question. From there the question runner's
 * questionEnded signal drives the loop: score or retry, result page, next question, until the
 * student stops and taskFinished is sent. Failures are kept in the shared result, which callers
 * read after a false return.
 */
#include "runners/singledrillrunner.h"

#include <QStackedWidget>

#include "courses/courseentry.h"
#include "courses/courselist.h"
#include "courses/schoolclass.h"
#include "courses/syllabus.h"
#include "database/sqlquery.h"
#include "drills/drill.h"
#include "drills/drillform.h"
#include "drills/genericlevel.h"
#include "drills/registeredtopic.h"
#include "drills/topiclevel.h"
#include "drills/topicmanager.h"
#include "runners/answerdialogs.h"
#include "runners/coursemedia.h"
#include "runners/drillsteps.h"
#include "runners/practiserunner.h"
#include "runners/questionrunner.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "users/user.h"
#include "widgets/forms.h"

namespace {
// The syllabus prepare falls back to when the wanted one is not in the list.
const int kCompleteSyllabus = 15;
}

TSingleDrillRunner::TSingleDrillRunner(TAppSession *session, QWidget *parentWindow, QWidget *drillHost,
                                       QObject *toolBar)
    : TAsyncTask(parentWindow), parentWindow(parentWindow), session(session), toolBar(toolBar)
{
    questionRunner = new TQuestionRunner(session, parentWindow, drillHost, this);
    // The question runner already delays this signal by one pass of the event loop, so a plain
    // connection is enough here.
    connect(questionRunner, &TQuestionRunner::questionEnded, this, &TSingleDrillRunner::questionEnded);
    if (toolBar) {
        connectDrillToolBar(questionRunner, toolBar);
    }
}

// Builds the drill for the entry, gives it a syllabus and loads its level or library questions.
// The numbers of the questions whose media must be fetched are returned in media. It shows no
// messages; the reason for a failure is left in result.
bool TSingleDrillRunner::prepare(const TCourseEntry *entry, QList<int> &media)
{
    const TCourseEntryDrill *part = entry ? entry->heldDrill() : nullptr;
    if (!part)
        return result.set(tr("Entry %1 has no drill.").arg(entry ? entry->ENTRY_NUM : 0),
                          TTaskResult::etGeneralError);
    QSharedPointer<TTopicManager> topics = session ? session->topicManager() : QSharedPointer<TTopicManager>();
    // Library questions belong to no single topic, so they get a generic drill; other entries need
    // the topic manager to make the drill of their topic.
    const bool library = entry->ENTRY_TYPE == TCourseEntry::ekLibraryDrill;
    if (library)
        drill = new TGenericDrill(nullptr, this);
    else
        drill = topics ? topics->createDrill(part->topicNum, this) : nullptr;
    if (!drill)
        return result.set(tr("Unimplemented drill for topic %1").arg(part->topicNum), TTaskResult::etGeneralError);

    setUpDrillForSession(drill, session, topics.data());

    // An entry without a syllabus number takes the one of the class. With syllabusNum 0 and class
    // syllabus 3, number 3 is looked up first and then 15; only when both are missing does the
    // start fail.
    const int wanted = part->syllabusNum > 0 ? part->syllabusNum : drill->classSyllabusNumber();
    QSharedPointer<TSyllabusList> syllabi = session->syllabi();
    TSyllabus *syllabus = syllabi ? syllabi->findNum(wanted) : nullptr;
    if (!syllabus && syllabi)
        syllabus = syllabi->findNum(kCompleteSyllabus);
    if (!syllabus)
        return result.set(tr("Syllabus %1 is not available, and neither is the Complete Syllabus.").arg(wanted),
                          TTaskResult::etGeneralError);
    drill->setSyllabus(syllabus);

    if (library) {
        if (part->questions.isEmpty())
            return result.set(tr("No library questions selected."), TTaskResult::etGeneralError);
        // Library entries are complete at this point: the questions make up the level themselves,
        // so no level definition is looked up.
        drill->useCustomLibraryLevel(part->questions);
        media = part->questions;
        return true;
    }
    TLevel *level = syllabus->findLevel(part->topicNum, part->LEVEL_DEF_NUM);
    if (!level)
        return result.set(tr("Unknown level %1 for topic %2").arg(part->LEVEL_DEF_NUM).arg(part->topicNum),
                          TTaskResult::etGeneralError);
    const QString error = drill->readSingleLevel(level, session->database());
    // An empty text means the level was read.
    if (!error.isEmpty()) {
        result.set(error, TTaskResult::etGeneralError);
        return result.addContext(
            tr("Unable to load level %1 for topic %2").arg(part->LEVEL_DEF_NUM).arg(part->topicNum));
    }
    // A topic level can contain library questions too, and their media are needed just as for a
    // library entry.
    if (TTopicLevel *topicLevel = drill->currentTopicLevel())
        media = topicLevel->libraryQuestions;
    return true;
}

bool TSingleDrillRunner::start(const TCourseEntry *entry)
{
    result.clear();
    // A runner can be started again. The windows made for the old drill go before the drill
    // itself, which is deleted only when control returns to the event loop.
    if (drill) {
        questionRunner->closeForms();
        questionRunner->setDrill(nullptr);
        drill->deleteLater();
        drill = nullptr;
    }
    QList<int> media;
    // Nothing has been shown yet, so this failure sends no taskFinished and gives no message; the
    // caller gets false and the reason in result.
    if (!prepare(entry, media))
        return false;
    questionRunner->setDrill(drill);
    restartDrillScores(questionRunner, drill);
    updateToolBar();
    // Fetched before the first question, so that no question opens without its pictures or sounds.
    // A cancelled fetch ends the task silently, a failed one with a message.
    if (!fetchMedia(media)) {
        if (!result.isOkOrCancelled())
            IMessageRoutines(parentWindow).showError(tr("Error fetching content"), QString(), result);
        emit taskFinished();
        return false;
    }
    // nextQuestion returns nothing, but a failed start leaves its error in result, which the lines
    // below test.
    nextQuestion();
    if (result.isOk())
        emit showActivityToolBar();
    return result.isOk();
}

bool TSingleDrillRunner::startQuestion(int questionNum)
{
    // A single question is wrapped in a temporary library entry, so that it takes the same path as
    // a course entry: question 57 becomes an entry with the list {57} and a count of 1.
    TCourseEntry entry;
    entry.setEntryType(TCourseEntry::ekLibraryDrill);
    TCourseEntryDrill *part = entry.ensureDrill();
    part->QUESTIONS = 1;
    part->questions = {questionNum};
    return start(&entry);
}

bool TSingleDrillRunner::startEntry(int courseNum, int entryNum)
{
    result.clear();
    TCourseEntryList list;
    TSqlQuery query(session->database());
    if (!TCourse::loadEntries(list, result, query, courseNum, true))
        return false;
    const int index = list.indexOfEntryNum(entryNum);
    if (index < 0)
        return result.set(tr("Course %1 has no entry %2.").arg(courseNum).arg(entryNum),
                          TTaskResult::etGeneralError);
    // The entry belongs to the local list and must be used before this method returns.
    return start(list.at(index));
}

bool TSingleDrillRunner::fetchMedia(const QList<int> &questionNums)
{
    // What the questions and their answers use and the cache lacks, in one batch.
    const TCourseMediaHooks &hooks = courseMediaHooks();
    // With no library questions, or no fetch installed, there is nothing to wait for and the start
    // goes on.
    if (questionNums.isEmpty() || !hooks.fetch)
        return true;
    const QSet<int> questions(questionNums.begin(), questionNums.end());
    return hooks.fetch(questions, QSet<int>(), true, parentWindow, result);
}

void TSingleDrillRunner::nextQuestion()
{
    if (questionRunner->startQuestion(result)) {
        updateToolBar();
        return;
    }
    // A question that cannot start ends the whole task, because no window is left that could
    // report an end and keep the loop going.
    IMessageRoutines(parentWindow).showError(tr("Drill error"), QString(), result);
    emit taskFinished();
}

void TSingleDrillRunner::questionEnded(int drillResult)
{
    // The end arrives through the event loop, and the drill may have been dropped in the meantime.
    if (!drill)
        return;
    // The student closed the drill window: the answer is not scored and no result page appears.
    if (drillResult == drClosed) {
        questionRunner->hideForms();
        emit taskFinished();
        return;
    }
    bool retryOffered = false;
    // True means the answer is dealt with for now, so neither the scores on the tool bar nor the
    // result page follow yet.
    if (retryOrScoreAnswer(drill, questionRunner, session, retryOffered))
        return;
    updateToolBar();
    // The page plays its sound only when no retry was offered before. Accepting it runs the drill
    // again, and a drill without a result page goes straight on as well.
    if (questionRunner->showResult(tr("Run again"), !retryOffered, false)) {
        nextQuestion();
        return;
    }
    questionRunner->hideForms();
    emit taskFinished();
}

void TSingleDrillRunner::updateToolBar()
{
    // The cast gives null when the tool bar is gone or does not implement the interface, and the
    // practice then runs without one.
    IPractiseToolBar *bar = qobject_cast<IPractiseToolBar *>(toolBar.data());
    if (!bar || !drill)
        return;
    bar->setLevelButtons(true, drill->hasNextLevel(), drill->hasPreviousLevel());
    bar->setInfoGroupsVisible(false, false);
    if (drill->customLevelMode) {
        bar->setTitle(tr("Custom Level"), QString());
    } else {
        // The drill may have no current level, in which case only the syllabus name is shown.
        TTopicLevel *level = drill->currentTopicLevel();
        bar->setTitle(drill->syllabusName, level ? level->levelName : QString());
    }
    showDrillScores(bar, drill, {tr("Questions: %1"), tr("Detailed Score: %1"), tr("Score: %1")}, true);
}

namespace {

// Lets the dispatch use the runner through the ISingleDrillRunner interface. The runner is a
// separate object that can disappear first, so each call tests the pointer and answers false or an
// empty result without it.
class TSingleDrillRunnerAdapter : public ISingleDrillRunner
{
public:
    explicit TSingleDrillRunnerAdapter(const TActivityRunnerContext &context)
    {
        m_runner = new TSingleDrillRunner(context.session, context.window, activityDrillHost(context),
                                          context.activityToolBar);
        forwardRunnerSignals(m_runner.data(), this);
    }
    ~TSingleDrillRunnerAdapter() override
    {
        // The runner is released here and not deleted directly, since its parent is the window and
        // not this adapter.
        releaseRunner(m_runner);
    }
    TTaskResult taskResult() const override { return m_runner ? m_runner->result : TTaskResult(); }
    bool startQuestion(int questionNum) override { return m_runner && m_runner->startQuestion(questionNum); }
    bool startEntry(int courseNum, int entryNum) override
    {
        return m_runner && m_runner->startEntry(courseNum, entryNum);
    }

private:
    QPointer<TSingleDrillRunner> m_runner;
};

} // namespace

TSingleDrillRunnerFactory singleDrillRunnerFactory()
{
    // Each call makes a new adapter with its own runner, and the caller owns it.
    return [](const TActivityRunnerContext &context) -> std::unique_ptr<ISingleDrillRunner> {
        return std::unique_ptr<ISingleDrillRunner>(new TSingleDrillRunnerAdapter(context));
    };
}
