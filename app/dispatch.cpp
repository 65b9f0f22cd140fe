#include "app/dispatch.h"

#include "admin/adminmanager.h"
#include "admin/adminpage.h"
#include "app/base/forms.h"
#include "app/mainpages.h"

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
        if (m_hooks.handleOwnId)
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
