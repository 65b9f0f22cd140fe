// The main window's pages container and the dispatch of showAdmin requests.

#include "runners/practiserunner.h"
#include "runners/courserunner.h"
#include "runners/singledrillrunner.h"
#include "app/mainwindow.h"

#include "admin/adminaccess.h"
#include "app/dispatch.h"
#include "app/mainpagepractise.h"
#include "app/mainpagestudenthome.h"
#include "app/mainpages.h"
#include "app/useractions.h"
#include "settings/programsettings.h"

void TKorvunMain::initialisePages()
{
    registerPractisePage();
    registerStudentHomePage();
    installLtiTaskLoader();
    auto *pages = new TMainPages(&m_session, this, m_appNum);
    m_pages = pages;
    setCentralWidget(pages);

    TMainPages::TUserState user;
    // the session's user: the pages are rebuilt during the login, before the window counts it as done
    user.student = [this] { return m_session.isStudentLogin(); };
    user.loggedIn = [this] { return m_session.isUserLoggedIn(); };
    user.teacher = [this] { return m_session.hasAccessLevel(1); };
    user.cloudMode = [] { return programSettings()->databaseCloud; };
    user.mayUse = [this](int id, qulonglong showPage) {
        const TAdminAccessRule rule = adminAccessRule(id, showPage);
        if (rule.everyoneInCloud && programSettings()->databaseCloud)
            return true;
        return m_session.hasAccessLevel(rule.level);
    };
    pages->setUserState(user);

    m_dispatch = new TFormDispatch(&m_session, this, pages, this);
    TFormDispatch::TWindowHooks hooks;
    hooks.mayUse = user.mayUse;
    hooks.loadInformation = [this](int formId) { return loadInformation(formId, this, false, true); };
    hooks.login = [this] { return login(true); };
    hooks.closeWindow = [this] { close(); };
    hooks.showCopyright = [this] { showCopyright(); };
    hooks.activityEnded = [this](int type, int key) { emit m_session.activityEnded(type, key); };
    hooks.handleOwnId = [this](int formId, qulonglong, int) { handleOwnFormId(formId); };
    hooks.pendingTask = [this] { return m_pendingTask; };
    hooks.clearPendingTask = [this] { m_pendingTask = nullptr; };
    m_dispatch->setHooks(hooks);
    m_dispatch->setPractiseRunnerFactory(practiseRunnerFactory());
    m_dispatch->setSingleDrillRunnerFactory(singleDrillRunnerFactory());
    m_dispatch->setCourseRunnerFactory(courseRunnerFactory());
    m_dispatch->setTestRunnerFactory(testRunnerFactory());
    connect(pages, &TMainPages::showAdmin, m_dispatch, &TFormDispatch::adminFormShow);
    connect(pages, &TMainPages::showAdminForm, m_dispatch, &TFormDispatch::adminFormShowForm);
    connect(pages, &TMainPages::showCopyright, this, &TKorvunMain::showCopyright);
}

TMainPages *TKorvunMain::mainPages() const
{
    return qobject_cast<TMainPages *>(m_pages);
}
