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
#include "database/cloudrights.h"
#include "settings/programsettings.h"

namespace {
// The school's cloud rights name the pages its users see; without a cloud
// session every page shows.
bool cloudPageSwitchOn(const TProgramSettings *settings, const char *name)
{
    // Missing settings are treated like a local database: the page shows.
    if (!settings || !settings->databaseCloud)
        return true;
    const TCloudProgramRights &r = settings->cloudRights;
    const QLatin1String page(name);
    if (page == QLatin1String("show_messages"))
        return r.show_messages;
    if (page == QLatin1String("show_tests"))
        return r.show_tests;
    if (page == QLatin1String("show_courses"))
        return r.show_courses;
    if (page == QLatin1String("show_reports"))
        return r.show_reports;
    if (page == QLatin1String("show_library"))
        return r.show_library;
    if (page == QLatin1String("show_notation_editor"))
        return r.show_notation_editor;
    if (page == QLatin1String("show_help"))
        return r.show_help;
    if (page == QLatin1String("show_lessons"))
        return r.show_lessons;
    // A name not listed above shows its page whatever the rights say, so a new switch needs its
    // own test here.
    return true;
}
} // namespace

// Builds the pages container and the form dispatch, and ties both to the session through
// callbacks. mainPages() gives null until this has run, which is why its callers test the result.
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
    // These callbacks ask the session or the settings anew at each call. A change of user or a
    // switch to the cloud is therefore seen without setting the state again.
    user.loggedIn = [this] { return m_session.isUserLoggedIn(); };
    user.teacher = [this] { return m_session.hasAccessLevel(1); };
    user.cloudMode = [] { return programSettings()->databaseCloud; };
    user.pageSwitchOn = [](const char *name) { return cloudPageSwitchOn(programSettings(), name); };
    // The rule's level decides, except that a rule marked everyoneInCloud lets any user through on
    // a cloud database. Example: such a rule with level 1 still asks for level 1 on a local
    // database.
    user.mayUse = [this](int id, qulonglong showPage) {
        const TAdminAccessRule rule = adminAccessRule(id, showPage);
        if (rule.everyoneInCloud && programSettings()->databaseCloud)
            return true;
        return m_session.hasAccessLevel(rule.level);
    };
    pages->setUserState(user);

    // Made after the pages, because it takes the container as an argument.
    m_dispatch = new TFormDispatch(&m_session, this, pages, this);
    TFormDispatch::TWindowHooks hooks;
    // The pages and the dispatch share one access test, so they cannot disagree on what a user may
    // open.
    hooks.mayUse = user.mayUse;
    // what a closed form changed is read again; a failure leaves no user to go on with
    hooks.loadInformation = [this](int formId) { return loadInformation(formId, this, true, true); };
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
    // Connected last, so that the first request finds the hooks and the runner factories in place.
    connect(pages, &TMainPages::showAdmin, m_dispatch, &TFormDispatch::adminFormShow);
    connect(pages, &TMainPages::showAdminForm, m_dispatch, &TFormDispatch::adminFormShowForm);
    connect(pages, &TMainPages::showCopyright, this, &TKorvunMain::showCopyright);
}

TMainPages *TKorvunMain::mainPages() const
{
    // m_pages is cast back to the container's own type; a null pointer or a widget of another type
    // gives null.
    return qobject_cast<TMainPages *>(m_pages);
}
