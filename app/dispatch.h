#pragma once

// The main window's dispatch of showAdmin requests: forms by id on a stack
// of shown forms, and the ids the window handles itself (activities, login).

#include <QObject>
#include <QPointer>
#include <QVector>

#include <functional>
#include <memory>

#include "runners/activityrunners.h"

class QWidget;
class TAdminForm;
class TAppSession;
class TMainPages;

class TFormDispatch : public QObject
{
    Q_OBJECT
public:
    // What the dispatch calls on the main window.
    struct TWindowHooks {
        std::function<bool(int adminId, qulonglong showPage)> mayUse;
        std::function<bool(int formId)> loadInformation;
        std::function<bool()> login;
        std::function<void()> closeWindow;
        std::function<void()> showCopyright;
        // Ids the window itself handles (activities, log out, own details).
        std::function<void(int formId, qulonglong showPage, int currentNum)> handleOwnId;
        std::function<void(int type, int key)> activityEnded;
    };

    TFormDispatch(TAppSession *session, QWidget *window, TMainPages *pages, QObject *parent = nullptr);

    void setHooks(const TWindowHooks &hooks) { m_hooks = hooks; }
    void setPractiseRunnerFactory(TPractiseRunnerFactory factory) { m_practiseFactory = std::move(factory); }
    void setSingleDrillRunnerFactory(TSingleDrillRunnerFactory factory) { m_drillFactory = std::move(factory); }
    IPractiseRunner *practiseRunner() const { return m_practiseRunner.get(); }
    ISingleDrillRunner *singleDrillRunner() const { return m_drillRunner.get(); }
    const QVector<TAdminForm *> &formStack() const { return m_formStack; }
    TAdminForm *topForm() const { return m_formStack.isEmpty() ? nullptr : m_formStack.last(); }

public slots:
    void adminFormShow(int formId, qulonglong showPage, int currentNum);
    void adminFormShowForm(TAdminForm *form, bool needsConnect);
    void adminFormFinished();
    void practiseStart(int topicNum, int syllabusNum);
    void practiseFinished();
    void singleDrillStart(int questionNum);
    void singleDrillFinished();

private:
    void showForm(TAdminForm *form, bool owned, bool needsConnect);
    void setNavigation(bool enabled);
    TAdminForm *createSpecialForm(int formId, qulonglong showPage, int currentNum);

    TAppSession *m_session;
    QWidget *m_window;
    QPointer<TMainPages> m_pages;
    QVector<TAdminForm *> m_formStack;
    TWindowHooks m_hooks;
    TActivityRunnerContext runnerContext() const;
    TPractiseRunnerFactory m_practiseFactory;
    TSingleDrillRunnerFactory m_drillFactory;
    std::unique_ptr<IPractiseRunner> m_practiseRunner;
    std::unique_ptr<ISingleDrillRunner> m_drillRunner;
};
