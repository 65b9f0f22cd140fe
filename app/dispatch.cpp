#include "app/dispatch.h"

#include "admin/adminmanager.h"
#include "admin/adminpage.h"
#include "app/base/forms.h"
#include "app/mainpages.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QTimer>

TFormDispatch::TFormDispatch(TAppSession *session, QWidget *window, TMainPages *pages, QObject *parent)
    : QObject(parent), m_session(session), m_window(window), m_pages(pages)
{
}

void TFormDispatch::setNavigation(bool enabled)
{
    if (m_pages)
        m_pages->setNavigationEnabled(enabled);
}

TAdminForm *TFormDispatch::createSpecialForm(int, qulonglong, int)
{
    // The class pages (13), the user and scoring settings (10 and 14 with
    // show-page 1) and the course entries editor (22 to 24 with show-page 1)
    // join with their own forms; until then they go to the registry.
    return nullptr;
}

void TFormDispatch::adminFormShow(int formId, qulonglong showPage, int currentNum)
{
    if (m_hooks.mayUse && !m_hooks.mayUse(formId, showPage)) {
        showErrorBox(m_window, tr("Administration function"),
                     tr("This function is currently unavailable - check with your administrator"));
        return;
    }
    if (formId == 48 || (formId >= 70 && formId <= 80 && formId != 76)) {
        if (formId == 71)
            return;
        // Activities without a record to show do nothing.
        if ((formId == 73 || formId == 74 || formId == 79 || formId == 80) && currentNum == 0)
            return;
        if (formId == 77 && (currentNum <= 0 || qint64(showPage) <= 0))
            return;
        if (formId == 77)
            practiseStart(currentNum, int(quint32(showPage & 0xffffffffu)));
        else if (formId == 48 && currentNum > 0)
            singleDrillStart(currentNum);
        else if (m_hooks.handleOwnId)
            m_hooks.handleOwnId(formId, showPage, currentNum);
        return;
    }
    TAdminForm *form = createSpecialForm(formId, showPage, currentNum);
    if (!form)
        form = TAdminManager::instance()->createForm(formId, int(quint32(showPage & 0xffffffffu)), currentNum,
                                                     m_session, m_window);
    if (!form) {
        showErrorBox(m_window, tr("Administration function"),
                     tr("adminShow: Unexpected form number %1").arg(formId));
        return;
    }
    showForm(form, true, true);
}

void TFormDispatch::adminFormShowForm(TAdminForm *form, bool needsConnect)
{
    showForm(form, false, needsConnect);
}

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
    if (!m_formStack.isEmpty())
        m_formStack.last()->hide();
    m_formStack.append(form);
    if (m_hooks.showCopyright)
        m_hooks.showCopyright();
}

void TFormDispatch::adminFormFinished()
{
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
    const int formId = form->formId();
    const bool again = form->logInAgain();
    form->hide();
    if (form->deleteWhenFinished()) {
        disconnect(form, nullptr, this, nullptr);
        form->deleteLater();
    }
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
    context.pageStack = m_pages ? m_pages->pageStack() : nullptr;
    return context;
}

namespace {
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
};
}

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
    QPointer<TMainPages> pages = m_pages;
    m_practiseRunner->showActivityToolBar = [pages] { if (pages) pages->showActivityToolBar(); };
    m_practiseRunner->taskFinished = [this] { QTimer::singleShot(0, this, &TFormDispatch::practiseFinished); };
    setNavigation(false);
    if (m_pages)
        m_pages->showNormalToolBarEnable(false);
    if (!m_practiseRunner->createLevelChoose(syllabusNum, topicNum)) {
        showErrorBox(m_window, QString(), tr("Start practice"), m_practiseRunner->taskResult());
        practiseFinished();
    }
}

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
    if (!m_drillRunner) {
        m_drillRunner = m_drillFactory ? m_drillFactory(runnerContext()) : nullptr;
        if (!m_drillRunner)
            m_drillRunner.reset(new TMissingDrillRunner);
        QPointer<TMainPages> pages = m_pages;
        m_drillRunner->showActivityToolBar = [pages] { if (pages) pages->showActivityToolBar(); };
        m_drillRunner->taskFinished = [this] { QTimer::singleShot(0, this, &TFormDispatch::singleDrillFinished); };
    }
    setNavigation(false);
    if (m_pages)
        m_pages->showNormalToolBarEnable(false);
    if (m_drillRunner->startQuestion(questionNum)) {
        if (!m_formStack.isEmpty())
            m_formStack.last()->hide();
        return;
    }
    // A failed start is reported and ends the drill, so the last form or
    // the navigation comes back.
    showErrorBox(m_window, QString(), tr("Start drill"), m_drillRunner->taskResult());
    singleDrillFinished();
}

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
