/*
 * Routes requests to open administration forms, pages and learning activities, and keeps
 * navigation in step with what is open. adminFormShow sorts a form id into an activity start, a
 * registered special form, a manager form or a page. Open forms sit on a stack where the top one
 * is visible and the one beneath returns when it finishes. Activities are held in one runner slot
 * per kind; runners report their end through callbacks, and the matching finish method then frees
 * the slot. Optional hooks link the dispatch to login, reloading and closing, and each is tested
 * before use.
 */
#include "app/dispatch.h"
#include "admin/adminregistry.h"

#include "admin/adminmanager.h"
#include "admin/adminpage.h"
#include "app/activitytoolbar.h"
#include "session/appsession.h"
#include "widgets/forms.h"
#include "widgets/progress.h"
#include "app/mainpages.h"
#include "settings/programsettings.h"

#include <QCoreApplication>
#include <QMap>
#include <QStackedWidget>
#include <QTimer>

namespace {
// Keyed by form id and show-page value.
using TSpecialKey = QPair<int, qulonglong>;

// The map is a function-local static, so it is constructed on first use and registration does not
// depend on the initialisation order of other sources.
QMap<TSpecialKey, TFormDispatch::TSpecialFormFactory> &specialFactories()
{
    static QMap<TSpecialKey, TFormDispatch::TSpecialFormFactory> factories;
    return factories;
}

// These pairs are the only ones that may have a registered factory. For example, (10, 1) is
// special but (10, 0) is not, while form 13 accepts 0, 1 and 2.
bool isSpecialKey(int formId, qulonglong showPage)
{
    switch (formId) {
    case 10:
    case 14:
    case 22:
    case 23:
    case 24:
        return showPage == 1;
    case 13:
        return showPage <= 2;
    default:
        return false;
    }
}

// The progress window of a dispatch that reads the database: shown only in
// cloud mode, after 500 ms.
std::unique_ptr<TLongRunningTask> loadingInformation(QWidget *window)
{
    const bool cloud = programSettings()->databaseCloud;
    return std::unique_ptr<TLongRunningTask>(new TLongRunningTask(
        cloud, window, QCoreApplication::translate("TKorvunMain", "Loading information"), true,
        cloud ? TProgressForm::animCloud : TProgressForm::animHourglass, 500));
}
} // namespace

// Pairs outside the fixed list are ignored without a message. An empty factory removes an earlier
// registration, and a second factory for the same pair replaces the first.
void TFormDispatch::registerSpecialForm(int formId, qulonglong showPage, TSpecialFormFactory factory)
{
    if (!isSpecialKey(formId, showPage))
        return;
    if (factory)
        specialFactories().insert(TSpecialKey(formId, showPage), std::move(factory));
    else
        specialFactories().remove(TSpecialKey(formId, showPage));
}

bool TFormDispatch::isSpecialForm(int formId, qulonglong showPage)
{
    return isSpecialKey(formId, showPage);
}

TFormDispatch::TFormDispatch(TAppSession *session, QWidget *window, TMainPages *pages, QObject *parent)
    : QObject(parent), m_session(session), m_window(window), m_pages(pages)
{
}

void TFormDispatch::setNavigation(bool enabled)
{
    if (m_pages)
        m_pages->setNavigationEnabled(enabled);
}

TAdminForm *TFormDispatch::createSpecialForm(int formId, qulonglong showPage, int currentNum)
{
    // value() yields an empty function for an unregistered pair, so the caller gets nullptr and
    // reports the form as not available.
    const TSpecialFormFactory factory = specialFactories().value(TSpecialKey(formId, showPage));
    return factory ? factory(m_session, m_window, currentNum) : nullptr;
}

void TFormDispatch::adminFormShow(int formId, qulonglong showPage, int currentNum)
{
    // Without a mayUse hook every request passes this check.
    if (m_hooks.mayUse && !m_hooks.mayUse(formId, showPage)) {
        showErrorBox(m_window, tr("Administration function"),
                     tr("This function is currently unavailable - check with your administrator"));
        return;
    }
    // Ids 48 and 70 to 80 are handled in this block and do not reach the form code below; 76 is
    // the exception and is treated as an ordinary form.
    if (formId == 48 || (formId >= 70 && formId <= 80 && formId != 76)) {
        if (formId == 71)
            return;
        // Activities without a record to show do nothing.
        if ((formId == 73 || formId == 74 || formId == 79 || formId == 80) && currentNum == 0)
            return;
        // showPage is unsigned, so it is read as signed here to reject values with the top bit set
        // as well as zero.
        if (formId == 77 && (currentNum <= 0 || qint64(showPage) <= 0))
            return;
        // The low 32 bits carry a number of their own: 0x0000000500000007 gives 7 here, and the
        // entry case below takes 5 from the high half.
        const int low = int(quint32(showPage & 0xffffffffu));
        switch (formId) {
        case 77:
            practiseStart(currentNum, low);
            break;
        case 48:
            // a tab names a course entry: the course number high, the entry low
            if (showPage != 0)
                singleDrillEntryStart(int(quint32(showPage >> 32)), low);
            else if (currentNum > 0)
                singleDrillStart(currentNum);
            break;
        case 73:
        case 79:
            // 73 and 79 start the same course run; 79 only turns on preview mode. Ids 74 and 80
            // pair up in the same way for tests.
            courseStart(currentNum, low, formId == 79);
            break;
        case 74:
        case 80:
            testStart(currentNum, low, formId == 80);
            break;
        default:
            // Ids 70, 72, 75 and 78 arrive here and are left to the hook; without one they do
            // nothing.
            if (m_hooks.handleOwnId)
                m_hooks.handleOwnId(formId, showPage, currentNum);
            break;
        }
        return;
    }
    const bool special = isSpecialKey(formId, showPage);
    std::unique_ptr<TLongRunningTask> task = loadingInformation(m_window);
    TAdminForm *form = special ? createSpecialForm(formId, showPage, currentNum)
                               : TAdminManager::instance()->createForm(formId, int(quint32(showPage & 0xffffffffu)),
                                                                       currentNum, m_session, m_window);
    // The progress window ends before a form, page or message box appears, so it cannot stay over
    // them.
    task.reset();
    // A page without a form of its own goes into the page stack.
    if (!form && !special && m_pages && TAdminPageFactory::find(formId) && m_pages->showPage(formId))
        return;
    if (!form) {
        // A form of this kind that is not part of the program is refused
        // plainly; any other id is unexpected.
        showErrorBox(m_window, tr("Administration function"),
                     special ? tr("This function is not available in this program.")
                             : tr("adminShow: Unexpected form number %1").arg(formId));
        return;
    }
    // The form was created for this request, so it is marked for deletion when it finishes. A form
    // passed to adminFormShowForm is not.
    showForm(form, true, true);
}

void TFormDispatch::adminFormShowForm(TAdminForm *form, bool needsConnect)
{
    showForm(form, false, needsConnect);
}

// Shows a form and makes it the top of the stack. The signals are connected only on request,
// because connecting a form twice would run adminFormFinished twice for a single end.
void TFormDispatch::showForm(TAdminForm *form, bool owned, bool needsConnect)
{
    form->setDeleteWhenFinished(owned);
    if (needsConnect) {
        connect(form, &TAdminForm::finished, this, &TFormDispatch::adminFormFinished);
        connect(form, &TAdminForm::showAdmin, this, &TFormDispatch::adminFormShow);
        connect(form, &TAdminForm::showAdminForm, this, &TFormDispatch::adminFormShowForm);
        if (m_hooks.showCopyright)
            connect(form, &TAdminForm::showCopyright, this, [this] { m_hooks.showCopyright(); });
    }
    form->show();
    form->raise();
    form->activateWindow();
    setNavigation(false);
    // The former top must be hidden before the append; afterwards last() would be the new form.
    if (!m_formStack.isEmpty())
        m_formStack.last()->hide();
    m_formStack.append(form);
    if (m_hooks.showCopyright)
        m_hooks.showCopyright();
}

// Closes the open forms from the top down and returns false as soon as one refuses, leaving that
// form and those beneath it on the stack. While m_closingForms is set, adminFormFinished only
// removes and frees the form, without showing the next one or asking for a login.
bool TFormDispatch::closeOpenForms()
{
    m_closingForms = true;
    // Forms deleted elsewhere leave null pointers behind; these are dropped first so that
    // closedAny counts real forms only.
    m_formStack.removeAll(QPointer<TAdminForm>());
    const bool closedAny = !m_formStack.isEmpty();
    while (!m_formStack.isEmpty()) {
        QPointer<TAdminForm> form = m_formStack.last();
        if (form) {
            // a form below the top is hidden: it closes where it can be seen
            if (!form->isVisible()) {
                form->show();
                form->raise();
            }
            // close() may delete the form, so a false result counts as a refusal only if the form
            // still exists.
            if (!form->close() && form) {
                m_closingForms = false;
                return false;
            }
        }
        // a form that finished took itself off the stack
        if (!m_formStack.isEmpty() && m_formStack.last() == form.data())
            m_formStack.removeLast();
    }
    m_closingForms = false;
    // A running activity keeps navigation locked, even when forms were closed here.
    if (closedAny && !m_practiseRunner && !m_drillRunner && !m_courseRunner && !m_testRunner)
        setNavigation(true);
    return true;
}

// Ends the top form: the one beneath is shown again, or navigation returns if the stack is now
// empty, and then the hooks run. During closeOpenForms the sender is used instead, since only its
// stack entry has to go.
void TFormDispatch::adminFormFinished()
{
    if (m_closingForms) {
        // the window goes: nothing is shown or read again
        auto *form = qobject_cast<TAdminForm *>(sender());
        if (form)
            m_formStack.removeAll(QPointer<TAdminForm>(form));
        if (form && form->deleteWhenFinished()) {
            disconnect(form, nullptr, this, nullptr);
            form->deleteLater();
        }
        return;
    }
    if (m_formStack.isEmpty()) {
        setNavigation(true);
        return;
    }
    TAdminForm *form = m_formStack.takeLast();
    if (!m_formStack.isEmpty()) {
        setNavigation(false);
        TAdminForm *below = m_formStack.last();
        below->show();
        below->raise();
        below->activateWindow();
    } else {
        setNavigation(true);
    }
    // Both values are read before the form is scheduled for deletion, so the hook calls below no
    // longer need it.
    const int formId = form->formId();
    const bool again = form->logInAgain();
    form->hide();
    if (form->deleteWhenFinished()) {
        disconnect(form, nullptr, this, nullptr);
        form->deleteLater();
    }
    if (m_hooks.showCopyright)
        m_hooks.showCopyright();
    // A normal end reloads the data that depends on this form id. If the form asks for a new
    // login, a refused login closes the window, and a successful one skips the reload here.
    if (!again) {
        if (m_hooks.loadInformation)
            m_hooks.loadInformation(formId);
    } else if (m_hooks.login && !m_hooks.login()) {
        if (m_hooks.closeWindow)
            m_hooks.closeWindow();
    }
}

TActivityRunnerContext TFormDispatch::runnerContext() const
{
    TActivityRunnerContext context;
    context.session = m_session;
    context.window = m_window;
    // Without pages the runner receives null for both the stack and the tool bar.
    context.pageStack = m_pages ? m_pages->pageStack() : nullptr;
    context.activityToolBar = m_pages ? m_pages->activityToolBar() : nullptr;
    return context;
}

namespace {
// Common base of the runners used when no factory supplies one. Starting them records a general
// error in the task result, so the start methods need no separate path for an absent runner.
template <class Runner>
class TMissingRunner : public Runner
{
public:
    TTaskResult taskResult() const override { return m_result; }
    TTaskResult m_result;
    bool fail()
    {
        m_result.set(QCoreApplication::translate("TKorvunMain", "This activity is not available in this program."),
                     TTaskResult::etGeneralError);
        return false;
    }
};

// A topic number of 0 keeps practiseFinished from reporting an ended activity that never began.
class TMissingPractiseRunner : public TMissingRunner<IPractiseRunner>
{
public:
    bool createLevelChoose(int, int) override { return fail(); }
    int topicNum() const override { return 0; }
};

class TMissingDrillRunner : public TMissingRunner<ISingleDrillRunner>
{
public:
    bool startQuestion(int) override { return fail(); }
    bool startEntry(int, int) override { return fail(); }
};

class TMissingCourseRunner : public TMissingRunner<ICourseRunner>
{
public:
    // start() has no return value, so runStart learns of the failure from taskResult().
    void start(int, int, QSharedPointer<TTopicManager>, QSharedPointer<TSyllabusList>, bool) override { fail(); }
    int courseNum() const override { return 0; }
    bool closeAfterTask() const override { return false; }
};
}

// Starts practice for a topic within a syllabus; both numbers must be positive and the current
// page must agree to be left. An earlier practice run is ended first, which also reports it
// through activityEnded.
void TFormDispatch::practiseStart(int topicNum, int syllabusNum)
{
    if (topicNum <= 0 || syllabusNum <= 0)
        return;
    if (m_pages && !m_pages->canLeavePage())
        return;
    practiseFinished();
    m_practiseRunner = m_practiseFactory ? m_practiseFactory(runnerContext()) : nullptr;
    if (!m_practiseRunner)
        m_practiseRunner.reset(new TMissingPractiseRunner);
    // The callbacks capture a guarded pointer, so a call after the pages are gone does nothing.
    QPointer<TMainPages> pages = m_pages;
    m_practiseRunner->showActivityToolBar = [pages] { if (pages) pages->showActivityToolBar(); };
    m_practiseRunner->showNormalToolBar = [pages] { if (pages) pages->showNormalToolBarEnable(false); };
    // The runner calls this from its own code, and practiseFinished destroys the runner. The zero
    // timer postpones that until control is back in the event loop, so the runner is not deleted
    // in the middle of its own call.
    m_practiseRunner->taskFinished = [this] { QTimer::singleShot(0, this, &TFormDispatch::practiseFinished); };
    setNavigation(false);
    if (m_pages)
        m_pages->showNormalToolBarEnable(false);
    if (!m_practiseRunner->createLevelChoose(syllabusNum, topicNum)) {
        showErrorBox(m_window, QString(), tr("Start practice"), m_practiseRunner->taskResult());
        practiseFinished();
    }
}

// Can be called with no runner held; it then only enables navigation. The topic number is read
// before the reset, because the runner is gone when the hook is told.
void TFormDispatch::practiseFinished()
{
    setNavigation(true);
    if (m_practiseRunner) {
        const int key = m_practiseRunner->topicNum();
        m_practiseRunner.reset();
        if (key > 0 && m_hooks.activityEnded)
            m_hooks.activityEnded(1, key);
    }
}

void TFormDispatch::singleDrillStart(int questionNum)
{
    startSingleDrill([questionNum](ISingleDrillRunner *runner) { return runner->startQuestion(questionNum); });
}

void TFormDispatch::singleDrillEntryStart(int courseNum, int entryNum)
{
    startSingleDrill([courseNum, entryNum](ISingleDrillRunner *runner) {
        return runner->startEntry(courseNum, entryNum);
    });
}

// Shared by both kinds of drill start; the function passed in picks the runner method. A runner
// still held is reused with its callbacks, so a further drill does not create a new one.
void TFormDispatch::startSingleDrill(const std::function<bool(ISingleDrillRunner *)> &start)
{
    if (!m_drillRunner) {
        m_drillRunner = m_drillFactory ? m_drillFactory(runnerContext()) : nullptr;
        if (!m_drillRunner)
            m_drillRunner.reset(new TMissingDrillRunner);
        QPointer<TMainPages> pages = m_pages;
        m_drillRunner->showActivityToolBar = [pages] { if (pages) pages->showActivityToolBar(); };
        m_drillRunner->taskFinished = [this] {
            m_drillEnded = true;
            QTimer::singleShot(0, this, &TFormDispatch::singleDrillFinished);
        };
    }
    setNavigation(false);
    if (m_pages)
        m_pages->showNormalToolBarEnable(false);
    // This must be cleared before the start, because taskFinished can set it while the start is
    // still running. It tells a runner that ended itself from a start that was simply refused.
    m_drillEnded = false;
    if (start(m_drillRunner.get())) {
        // The form that launched the drill stays on the stack while hidden, and
        // singleDrillFinished shows it again.
        if (!m_formStack.isEmpty())
            m_formStack.last()->hide();
        return;
    }
    // A runner that ended itself has shown its own box, and its end brings
    // the last form or the navigation back.
    if (m_drillEnded)
        return;
    // A start refused before the first question is reported here.
    showErrorBox(m_window, QString(), tr("Start drill"), m_drillRunner->taskResult());
    singleDrillFinished();
}

// Returns to where the drill was started: the top form if there is one, with the normal tool bar,
// otherwise the pages with navigation enabled. The runner is released last.
void TFormDispatch::singleDrillFinished()
{
    if (!m_formStack.isEmpty()) {
        TAdminForm *form = m_formStack.last();
        form->show();
        form->raise();
        form->activateWindow();
        if (m_pages)
            m_pages->showNormalToolBar();
    } else {
        setNavigation(true);
    }
    m_drillRunner.reset();
}

// Returns null while the task is set aside, which makes closeAfterTask do nothing.
TLtiTask *TFormDispatch::pendingTask() const
{
    if (m_pendingTaskSetAside || !m_hooks.pendingTask)
        return nullptr;
    return m_hooks.pendingTask();
}

void TFormDispatch::courseStart(int courseNum, int resumeAttemptNum, bool previewMode)
{
    runStart(false, courseNum, resumeAttemptNum, previewMode);
}

void TFormDispatch::testStart(int courseNum, int resumeAttemptNum, bool previewMode)
{
    runStart(true, courseNum, resumeAttemptNum, previewMode);
}

void TFormDispatch::courseFinished()
{
    runFinished(false);
}

void TFormDispatch::testFinished()
{
    runFinished(true);
}

// Common start of courses and tests; isTest selects the slot, the factory, the messages and the
// finish method. A course number of 0 is ignored.
void TFormDispatch::runStart(bool isTest, int courseNum, int resumeAttemptNum, bool previewMode)
{
    if (courseNum == 0)
        return;
    std::unique_ptr<ICourseRunner> &runner = isTest ? m_testRunner : m_courseRunner;
    // A run still held ends first, without closing the program for the task.
    m_pendingTaskSetAside = true;
    setNavigation(true);
    if (runner)
        runFinished(isTest);
    // The flag is cleared before the factory call below, so the new runner does receive the
    // pending task.
    m_pendingTaskSetAside = false;

    const TCourseRunnerFactory &factory = isTest ? m_testFactory : m_courseFactory;
    runner = factory ? factory(runnerContext(), pendingTask()) : nullptr;
    if (!runner)
        runner.reset(new TMissingCourseRunner);
    QPointer<TMainPages> pages = m_pages;
    runner->showActivityToolBar = [pages] { if (pages) pages->showActivityToolBar(); };
    // The end is deferred for the same reason as in practice: the finish method destroys the
    // runner that is making this call.
    runner->taskFinished = [this, isTest] {
        QTimer::singleShot(0, this, isTest ? &TFormDispatch::testFinished : &TFormDispatch::courseFinished);
    };
    setNavigation(false);
    if (m_pages)
        m_pages->showNormalToolBarEnable(false);

    {
        // The inner block ends the progress window as soon as start() returns, before an error box
        // can open.
        std::unique_ptr<TLongRunningTask> task = loadingInformation(m_window);
        runner->start(courseNum, resumeAttemptNum, m_session ? m_session->topicManager() : nullptr,
                      m_session ? m_session->syllabi() : nullptr, previewMode);
    }
    const TTaskResult result = runner->taskResult();
    if (result.isOk())
        return;
    // A start cancelled by the user gets no message but is still cleaned up below.
    if (result.errorType() != TTaskResult::etUserCancelled)
        showErrorBox(m_window, isTest ? tr("Start test") : tr("Start course"),
                     isTest ? tr("A problem occured while starting a test.")
                            : tr("A problem occured while starting a course."),
                     result);
    runFinished(isTest);
}

// Releases a finished or failed run. Whether to close and the course number are read first, since
// the reset destroys the runner. With an empty slot only navigation changes.
void TFormDispatch::runFinished(bool isTest)
{
    setNavigation(true);
    std::unique_ptr<ICourseRunner> &runner = isTest ? m_testRunner : m_courseRunner;
    if (!runner)
        return;
    const bool close = runner->closeAfterTask();
    const int number = runner->courseNum();
    runner.reset();
    // The hook receives 2 for a test and 3 for a course, while practice reports 1. A number of 0
    // is not reported.
    if (number > 0 && m_hooks.activityEnded)
        m_hooks.activityEnded(isTest ? 2 : 3, number);
    if (close)
        closeAfterTask();
}

// Closes the program after a run that served a pending task. The user is told first, and the task
// is cleared before the window closes, so that it is no longer pending by then.
void TFormDispatch::closeAfterTask()
{
    if (!pendingTask())
        return;
    showInformationBox(m_window, m_window ? m_window->windowTitle() : QString(),
                       QCoreApplication::translate("IMessageRoutines", "%1 will now close.")
                           .arg(programSettings()->programName));
    if (m_hooks.clearPendingTask)
        m_hooks.clearPendingTask();
    if (m_hooks.closeWindow)
        m_hooks.closeWindow();
}

void TFormDispatch::retranslateRunningActivities()
{
    // Slots without a running activity give null entries, which the loop skips.
    const QList<IActivityRunner *> runners{m_practiseRunner.get(), m_drillRunner.get(), m_courseRunner.get(),
                                           m_testRunner.get()};
    for (IActivityRunner *runner : runners)
        if (runner)
            runner->retranslate();
}

// Asks each held runner to store its results; the runners stay in their slots and the activities
// are not ended.
void TFormDispatch::storeRunningActivities()
{
    const QList<IActivityRunner *> runners{m_practiseRunner.get(), m_drillRunner.get(), m_courseRunner.get(),
                                           m_testRunner.get()};
    for (IActivityRunner *runner : runners)
        if (runner)
            runner->storeResults();
}
