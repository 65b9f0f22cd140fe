// The main window's pages container and the dispatch of showAdmin requests.

#include "app/mainwindow.h"

#include "admin/adminaccess.h"
#include "app/dispatch.h"
#include "app/mainpages.h"

void TKorvunMain::initialisePages()
{
    auto *pages = new TMainPages(&m_session, this, m_appNum);
    m_pages = pages;
    setCentralWidget(pages);

    TMainPages::TUserState user;
    user.student = [this] { return m_session.isStudentLogin(); };
    user.loggedIn = [this] { return m_loggedIn; };
    user.teacher = [this] { return !m_session.isStudentLogin(); };
    // Until the session reports security and access levels, a student login
    // may use only the everyone ids; other users pass.
    user.mayUse = [this](int id, qulonglong showPage) {
        return adminAccessRule(id, showPage).level == 0 || !m_session.isStudentLogin();
    };
    pages->setUserState(user);

    m_dispatch = new TFormDispatch(&m_session, this, pages, this);
    TFormDispatch::TWindowHooks hooks;
    hooks.mayUse = user.mayUse;
    hooks.loadInformation = [this](int) { return loadInformation(); };
    hooks.login = [this] { return login(true); };
    hooks.closeWindow = [this] { close(); };
    hooks.showCopyright = [this] { showCopyright(); };
    hooks.activityEnded = [this](int type, int key) { emit m_session.activityEnded(type, key); };
    m_dispatch->setHooks(hooks);
    connect(pages, &TMainPages::showAdmin, m_dispatch, &TFormDispatch::adminFormShow);
    connect(pages, &TMainPages::showAdminForm, m_dispatch, &TFormDispatch::adminFormShowForm);
    connect(pages, &TMainPages::showCopyright, this, &TKorvunMain::showCopyright);
}

TMainPages *TKorvunMain::mainPages() const
{
    return qobject_cast<TMainPages *>(m_pages);
}
