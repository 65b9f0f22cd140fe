#pragma once

// The main window's dispatch of showAdmin requests: forms by id on a stack
// of shown forms, and the ids the window handles itself (activities, login).

#include <QObject>
#include <QPointer>
#include <QVector>

#include <functional>
#include <memory>

#include "app/courserunners.h"
#include "runners/activityrunners.h"

class QWidget;
class TAdminForm;
class TLtiTask;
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
        // The learning-platform task of this launch (null when none) and its release.
        std::function<TLtiTask *()> pendingTask;
        std::function<void()> clearPendingTask;
    };

    // Forms whose page depends on the show-page value (user and scoring
    // settings, class pages, course entries); their subsystems install them.
    using TSpecialFormFactory = std::function<TAdminForm *(TAppSession *session, QWidget *window, int currentNum)>;
    static void registerSpecialForm(int formId, qulonglong showPage, TSpecialFormFactory factory);
    // Whether (id, show-page) names one of those forms.
    static bool isSpecialForm(int formId, qulonglong showPage);

    TFormDispatch(TAppSession *session, QWidget *window, TMainPages *pages, QObject *parent = nullptr);

    void setHooks(const TWindowHooks &hooks) { m_hooks = hooks; }
    void setPractiseRunnerFactory(TPractiseRunnerFactory factory) { m_practiseFactory = std::move(factory); }
    void setSingleDrillRunnerFactory(TSingleDrillRunnerFactory factory) { m_drillFactory = std::move(factory); }
    void setCourseRunnerFactory(TCourseRunnerFactory factory) { m_courseFactory = std::move(factory); }
    void setTestRunnerFactory(TCourseRunnerFactory factory) { m_testFactory = std::move(factory); }
    IPractiseRunner *practiseRunner() const { return m_practiseRunner.get(); }
    // Has every running activity write what it has not stored yet (shutdown).
    void storeRunningActivities();
    // Closes the shown forms as their own close does, the top one first, so
    // that each keeps what its close keeps; nothing is read again after them.
    // False when a form refused to close (it stays, with those below it).
    bool closeOpenForms();
    // Sets the running activities' texts again (the language changed).
    void retranslateRunningActivities();
    ISingleDrillRunner *singleDrillRunner() const { return m_drillRunner.get(); }
    ICourseRunner *courseRunner() const { return m_courseRunner.get(); }
    ICourseRunner *testRunner() const { return m_testRunner.get(); }
    QVector<TAdminForm *> formStack() const
    {
        QVector<TAdminForm *> forms;
        for (const QPointer<TAdminForm> &f : m_formStack)
            forms << f.data();
        return forms;
    }
    TAdminForm *topForm() const { return m_formStack.isEmpty() ? nullptr : m_formStack.last().data(); }

public slots:
    void adminFormShow(int formId, qulonglong showPage, int currentNum);
    void adminFormShowForm(TAdminForm *form, bool needsConnect);
    void adminFormFinished();
    void practiseStart(int topicNum, int syllabusNum);
    void practiseFinished();
    void singleDrillStart(int questionNum);
    void singleDrillEntryStart(int courseNum, int entryNum);
    void singleDrillFinished();
    void courseStart(int courseNum, int resumeAttemptNum, bool previewMode);
    void courseFinished();
    void testStart(int courseNum, int resumeAttemptNum, bool previewMode);
    void testFinished();
    // Closes the program after a learning-platform task.
    void closeAfterTask();

private:
    void showForm(TAdminForm *form, bool owned, bool needsConnect);
    void startSingleDrill(const std::function<bool(ISingleDrillRunner *)> &start);
    void setNavigation(bool enabled);
    TAdminForm *createSpecialForm(int formId, qulonglong showPage, int currentNum);
    // The course and test starts share one path; isTest picks the runner and texts.
    void runStart(bool isTest, int courseNum, int resumeAttemptNum, bool previewMode);
    void runFinished(bool isTest);
    TLtiTask *pendingTask() const;

    TAppSession *m_session;
    QWidget *m_window;
    QPointer<TMainPages> m_pages;
    // a form deleted while shown leaves a null entry
    QVector<QPointer<TAdminForm>> m_formStack;
    TWindowHooks m_hooks;
    TActivityRunnerContext runnerContext() const;
    TPractiseRunnerFactory m_practiseFactory;
    TSingleDrillRunnerFactory m_drillFactory;
    std::unique_ptr<IPractiseRunner> m_practiseRunner;
    std::unique_ptr<ISingleDrillRunner> m_drillRunner;
    // Set when the single drill runner ends itself (it reported its failure).
    bool m_drillEnded = false;
    TCourseRunnerFactory m_courseFactory;
    TCourseRunnerFactory m_testFactory;
    std::unique_ptr<ICourseRunner> m_courseRunner;
    std::unique_ptr<ICourseRunner> m_testRunner;
    // While a previous run ends inside a new start, closeAfterTask sees no task.
    bool m_pendingTaskSetAside = false;
    // The window closes: a form that finishes leads to nothing more.
    bool m_closingForms = false;
};
