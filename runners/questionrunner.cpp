/*
 * Asks the questions of one drill through up to two windows, one for the topic's own questions and
 * one for library questions. setDrill comes first; startQuestion then makes the window it needs on
 * first use, parks the other one and records its choice in m_genericActive. The remaining calls go
 * through activeForm, which reads that flag, so they reach the window that asked last and do
 * nothing useful before a question has started. The end of a question travels back through the
 * questionEnded signal, and closeForms drops both the windows and the drill.
 */
#include "runners/questionrunner.h"

#include "core/taskresult.h"
#include "drills/drill.h"
#include "drills/drillform.h"
#include "drills/registeredtopic.h"
#include "runners/base/resultpage.h"
#include "sound/audiosystem.h"
#include "widgets/instruments/screendevices.h"

namespace {
// Shared by all question runners in the program. While it is null, startQuestion answers a library
// question with an error result.
TQuestionRunner::TGenericFormFactory genericFactory = nullptr;
}

void TQuestionRunner::setGenericFormFactory(TGenericFormFactory factory)
{
    genericFactory = factory;
}

TQuestionRunner::TQuestionRunner(TAppSession *session, QWidget *formParent, QWidget *hostWidget, QObject *parent)
    : QObject(parent), m_session(session), m_formParent(formParent), m_hostWidget(hostWidget)
{
    // One set of screen devices serves both windows; prepareForm hands it to each.
    m_screenDevices = new TScreenDevices(this, formParent);
}

TQuestionRunner::~TQuestionRunner()
{
    releaseForms();
}

// Disconnecting first keeps a window that is going away from signalling further ends to this
// runner. deleteLater leaves the object alive until the event loop runs again, so this may be
// called while the window's own code is still on the stack. The pointers are cleared at once, and
// activeForm returns null from then on.
void TQuestionRunner::releaseForms()
{
    for (TDrillForm *form : {m_topicForm.data(), m_genericForm.data()})
        if (form) {
            form->disconnect(this);
            form->deleteLater();
        }
    m_topicForm = nullptr;
    m_genericForm = nullptr;
}

void TQuestionRunner::setDrill(TDrill *drill)
{
    // The windows were created for the previous drill and cannot be reused for another one.
    releaseForms();
    m_drill = drill;
}

TDrillForm *TQuestionRunner::prepareForm(TDrillForm *form)
{
    form->setHost(m_hostWidget);
    form->setScreenDevices(m_screenDevices);
    // Queued, so the runner handles the end only after the window's own handling.
    connect(form, &TDrillForm::questionEnded, this, &TQuestionRunner::questionEnded, Qt::QueuedConnection);
    return form;
}

bool TQuestionRunner::startQuestion(TTaskResult &result)
{
    // m_drill is a QPointer, so this also catches a drill that was destroyed after setDrill.
    if (!m_drill)
        return result.set(tr("Topic number not set."), TTaskResult::etGeneralError);
    // Parking keeps the window for later questions but cuts its input, so that only the window
    // asking the question receives answers.
    auto park = [](TDrillForm *form) {
        if (!form)
            return;
        form->setInputConnected(false);
        form->hide();
    };
    if (m_drill->useLibraryQuestion()) {
        park(m_topicForm);
        if (!m_genericForm) {
            TDrillForm *form = genericFactory ? genericFactory(m_drill, m_formParent) : nullptr;
            if (!form)
                return result.set(tr("Unimplemented drill form for library questions."),
                                  TTaskResult::etGeneralError);
            m_genericForm = prepareForm(form);
        }
        // Set only once the window exists: when creation fails above, the flag keeps its former
        // value.
        m_genericActive = true;
    } else {
        park(m_genericForm);
        if (!m_topicForm) {
            TRegisteredTopic *topic = m_drill->topic;
            if (!topic)
                return result.set(tr("Topic number not set."), TTaskResult::etGeneralError);
            TDrillForm *form = topic->createDrillForm(m_drill, m_formParent);
            if (!form)
                return result.set(tr("Unimplemented drill form for topic %1 (number %2).")
                                      .arg(topic->topicName)
                                      .arg(topic->topicNum),
                                  TTaskResult::etGeneralError);
            m_topicForm = prepareForm(form);
        }
        m_genericActive = false;
    }
    TDrillForm *form = activeForm();
    // The window may have been parked by an earlier question of the other kind, so its input is
    // connected again on every start.
    form->setInputConnected(true);
    // Cleared before the start, so that answerMissing() speaks of this question and not of the one
    // before.
    form->answerMissing = false;
    return form->startQuestion(result);
}

bool TQuestionRunner::answerMissing() const
{
    TDrillForm *form = activeForm();
    return form && form->answerMissing;
}

TDrillForm *TQuestionRunner::activeForm() const
{
    return m_genericActive ? m_genericForm.data() : m_topicForm.data();
}

bool TQuestionRunner::endQuestion(int drillResult)
{
    TDrillForm *form = activeForm();
    return form && form->endQuestion(drillResult);
}

bool TQuestionRunner::showWarning(const QString &message)
{
    TDrillForm *form = activeForm();
    return form && form->showWarningAndEnd(message);
}

bool TQuestionRunner::showResult(const QString &caption, bool playSound, bool closable)
{
    TDrillForm *form = activeForm();
    if (form)
        form->hideScreenDevices();
    // True tells the caller to carry on. Without a drill or a result page there is nothing to ask
    // the student, so the caller proceeds as if the page had been accepted.
    if (!m_drill)
        return true;
    TResultForm *page = m_drill->resultWidget(form ? static_cast<QWidget *>(form) : m_formParent);
    if (!page)
        return true;
    page->setIgnoreSpaceKey(m_drill->usesSpacebar);
    page->setContinueText(caption);
    page->setPlaySound(playSound);
    page->prepare();
    // the window is named as the drill window it answers
    const QString title = form && !form->windowTitle().trimmed().isEmpty() ? form->windowTitle() : m_drill->topicTitle();
    return TResultDesktopForm::showPage(title, page, closable, form);
}

void TQuestionRunner::resumeQuestion()
{
    if (TDrillForm *form = activeForm())
        form->retryQuestion();
}

void TQuestionRunner::reshowQuestion(bool play)
{
    if (TDrillForm *form = activeForm())
        form->continueQuestion(play);
}

void TQuestionRunner::hideScreenDevices()
{
    if (TDrillForm *form = activeForm())
        form->hideScreenDevices();
}

void TQuestionRunner::hideForms()
{
    hideScreenDevices();
    // Hides the parked window as well as the active one; both stay alive and can ask again.
    for (TDrillForm *form : {m_topicForm.data(), m_genericForm.data()})
        if (form)
            form->hide();
}

void TQuestionRunner::closeForms()
{
    // Only the windows are deleted here. The drill belongs to the caller and is merely forgotten.
    releaseForms();
    m_drill = nullptr;
}

void TQuestionRunner::clearScores()
{
    if (!m_drill)
        return;
    // The planned number of questions is carried across clear(): a practice planned for 10
    // questions still has 10 afterwards, with its other scores started afresh.
    const int planned = m_drill->scores.questionsTotal;
    m_drill->scores.clear();
    m_drill->scores.questionsTotal = planned;
}

void TQuestionRunner::resetUserTempo()
{
    // a new activity starts without the tempo the student chose before
    TAudioSystem::instance()->setUserTempoSet(false);
    for (TDrillForm *form : {m_topicForm.data(), m_genericForm.data()})
        if (form)
            form->resetUserTempo();
}

void TQuestionRunner::connectToolBar(QObject *toolBar)
{
    if (!toolBar)
        return;
    // The tool bar is known only as a QObject, so signals and slots are matched by their text at
    // run time. A changed signature still compiles and shows up only as a Qt warning and a dead
    // button.
    connect(m_screenDevices, SIGNAL(setControllerButtons(bool, bool, bool, int)), toolBar,
            SLOT(setControllerButtons(bool, bool, bool, int)));
    connect(toolBar, SIGNAL(controllerButtonSelected(int)), m_screenDevices, SLOT(selectController(int)));
}

void TQuestionRunner::userSetTempo(int tempo)
{
    if (TDrillForm *form = activeForm())
        form->userSetTempo(tempo);
}

void TQuestionRunner::metronomeToggled(bool value)
{
    TDrillForm *form = activeForm();
    if (!m_drill || !form)
        return;
    m_drill->metronomeOn = value;
    // The click on the tool bar may have taken the focus, so the drill window is made active
    // again.
    form->activateWindow();
}
