/*
 * Builds the administration page that lists users beside an editor, and runs the commands to
 * create, delete, import, export and clear results. Choosing a row leads through canLeave, which
 * copies the editor into the user being left, validates and saves it, and then showSelectedUser,
 * which loads the newly chosen one. The session owns the user list and announces reloads by
 * signals that come back here as refreshUserList. The combo must be filled before users are read,
 * because filterClassNum takes the class from it. m_busy marks changes made by code, so that the
 * handlers testing it do not take them for the user's.
 */
#include "admin/adminuserspage.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "admin/adminformgeneric.h"
#include "admin/adminregistry.h"
#include "core/taskresult.h"
#include "courses/courselist.h"
#include "courses/schoolclass.h"
#include "database/dbtransaction.h"
#include "session/appsession.h"
#include "settings/makeraddresses.h"
#include "settings/programsettings.h"
#include "users/edituser.h"
#include "users/userimport.h"
#include "users/userlist.h"
#include "widgets/combobox.h"
#include "widgets/dialogs/inputlist.h"
#include "widgets/progress.h"
#include "widgets/tablewidget.h"
#include "widgets/treewidget.h"

namespace {

// A function-local static is built on first use, so the setter may be called at whatever point of
// start-up. The reference lets setListPicker write the very object clearChosenResults reads; while
// it is empty the real list dialog runs.
TAdminUsersPage::TListPicker &listPicker()
{
    static TAdminUsersPage::TListPicker picker;
    return picker;
}

// Read only by chooseFile. While it is empty, the file dialogs of Qt are used.
TAdminUsersPage::TFileChooser &fileChooser()
{
    static TAdminUsersPage::TFileChooser chooser;
    return chooser;
}

// Read only by offerFullSecurity. While it is empty, the administrator is made the current user
// directly, without a login step.
TAdminUsersPage::TSecurityLogin &securityLogin()
{
    static TAdminUsersPage::TSecurityLogin login;
    return login;
}

// An installed chooser takes precedence over the Qt dialogs. The result is empty when the dialog
// is cancelled, and both callers take an empty name as a reason to stop without a message.
QString chooseFile(QWidget *parent, bool save, const QString &title, const QString &folder, const QString &filter)
{
    if (fileChooser())
        return fileChooser()(parent, save, title, folder, filter);
    return save ? QFileDialog::getSaveFileName(parent, title, folder, filter)
                : QFileDialog::getOpenFileName(parent, title, folder, filter);
}

// The parent owns the new widget, so the members holding these pointers are not deleted by hand.
// The name must be Latin-1, as it is converted without decoding.
template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// The action gets no text here; retranslateTexts sets it, so that a change of language and the
// first display share one path.
QAction *namedAction(QObject *parent, const char *name)
{
    auto *a = new QAction(parent);
    a->setObjectName(QLatin1String(name));
    return a;
}

// Order and duplicates are kept: the row order of the widgets is the order the session or the
// database delivered.
TValueNameList toValueNames(const TNumberNameList &list)
{
    TValueNameList out;
    for (const auto &p : list)
        out.append(TValueName(p.first, p.second));
    return out;
}

// Ties the page number ADMIN_USER to this page. The title is only marked for translation here, in
// the context TAdminPage, so whoever shows it has to translate it in that same context.
class TAdminUsersPageADMIN_USER : public TAdminPageFactory
{
public:
    TAdminUsersPageADMIN_USER()
        : TAdminPageFactory(ADMIN_USER, QStringLiteral("user"), QT_TRANSLATE_NOOP("TAdminPage", "Users"))
    {
    }
    TAdminPage *create(TAppSession *session, QWidget *parent) override
    {
        return new TAdminUsersPage(pageId(), session, parent);
    }
};

} // namespace

// Passing an empty function to one of these three setters brings back the built-in behaviour,
// since each place of use tests the function before calling it.
void TAdminUsersPage::setListPicker(TListPicker picker) { listPicker() = std::move(picker); }
void TAdminUsersPage::setFileChooser(TFileChooser chooser) { fileChooser() = std::move(chooser); }
void TAdminUsersPage::setSecurityLogin(TSecurityLogin login) { securityLogin() = std::move(login); }

// Each of the two addresses is worked out once and kept for the life of the program, so a web site
// changed after the first call has no effect on it.
QString TAdminUsersPage::sampleAddress(bool cloud)
{
    static QString full;
    static QString cloudAddress;
    QString &address = cloud ? cloudAddress : full;
    if (address.isEmpty()) {
        const QString file = cloud ? QStringLiteral("import_students_sample_cloud.csv")
                                   : QStringLiteral("import_students_sample_full.csv");
        QString site = TMakerAddresses::instance().webSite;
        if (!site.isEmpty()) {
            // Trailing slashes are cut in a loop: a site ending in two of them loses both, and the
            // path appended below supplies the single one needed.
            while (site.endsWith(QLatin1Char('/')))
                site.chop(1);
            address = site + QStringLiteral("/downloads/misc/v4/") + file;
        } else {
            // no web site: the copy installed with the program
            const QString installed = QDir(QCoreApplication::applicationDirPath())
                                          .absoluteFilePath(QStringLiteral("../share/selvane/samples/") + file);
            // cleanPath folds the step upwards, so a program in /opt/x/bin gives
            // /opt/x/share/selvane/samples. The result must be a URL and not a plain path, because
            // the import prompt places it in a link.
            address = QUrl::fromLocalFile(QDir::cleanPath(installed)).toString();
        }
    }
    return address;
}

// The order matters: widgets and actions first, then menus, then connections, and only then the
// first read of classes and users. The signals are connected before the reads, so a page whose
// first read fails can still be filled by a later reload.
TAdminUsersPage::TAdminUsersPage(int pageId, TAppSession *session, QWidget *parent)
    : TAdminPage(pageId, session, parent)
{
    // Stays set until the widgets are connected. The handlers that test it return at once, so
    // filling a widget by code cannot save or reload anything.
    m_busy = true;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("adminUsersPage"));
    resize(1050, 733);
    const TProgramSettings *settings = programSettings();
    const bool launched = settings->ltiLaunched;

    auto *horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(20);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    userListGroup = named<QWidget>(this, "userListGroup");
    auto *gridLayout = new QGridLayout(userListGroup);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    labelUserList = named<QLabel>(userListGroup, "labelUserList");
    labelUserList->setProperty("style", QStringLiteral("pageSubHeading"));
    gridLayout->addWidget(labelUserList, 2, 0);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 1);
    userActions = named<QWidget>(userListGroup, "userActions");
    auto *userActionsLayout = new QHBoxLayout(userActions);
    userActionsLayout->setObjectName(QStringLiteral("userActionsLayout"));
    userActionsLayout->setContentsMargins(0, 0, 0, 0);
    btnNewUser = named<QToolButton>(userActions, "btnNewUser");
    btnDeleteUser = named<QToolButton>(userActions, "btnDeleteUser");
    btnMiscUserMenu = named<QToolButton>(userActions, "btnMiscUserMenu");
    for (QToolButton *b : {btnNewUser, btnDeleteUser, btnMiscUserMenu}) {
        b->setProperty("style", QStringLiteral("btnTool"));
        userActionsLayout->addWidget(b);
    }
    // The button has no action of its own, so a press opens the menu without delay.
    btnMiscUserMenu->setPopupMode(QToolButton::InstantPopup);
    gridLayout->addWidget(userActions, 2, 2);
    filterGroup = named<QWidget>(userListGroup, "filterGroup");
    auto *gridLayout_6 = new QGridLayout(filterGroup);
    gridLayout_6->setObjectName(QStringLiteral("gridLayout_6"));
    gridLayout_6->setContentsMargins(0, 0, 0, 0);
    userClassFilter = named<TComboBox>(filterGroup, "userClassFilter");
    userClassFilter->setEnabled(false);
    userClassFilter->setMinimumWidth(160);
    userClassFilter->setMaxVisibleItems(8);
    gridLayout_6->addWidget(userClassFilter, 0, 0);
    gridLayout->addWidget(filterGroup, 3, 0, 1, 3);
    userList = named<TTableWidget>(userListGroup, "userList");
    userList->setMinimumWidth(300);
    userList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    userList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    userList->setSelectionBehavior(QAbstractItemView::SelectRows);
    userList->setShowGrid(false);
    userList->setColumnCount(1);
    userList->setProperty("adjustDefaultRowSize", false);
    userList->horizontalHeader()->setVisible(false);
    userList->verticalHeader()->setVisible(false);
    userList->horizontalHeader()->setStretchLastSection(true);
    gridLayout->addWidget(userList, 4, 0, 1, 3);
    horizontalLayout->addWidget(userListGroup);

    userDetailsGroup = named<QWidget>(this, "userDetailsGroup");
    auto *rightLayout = new QVBoxLayout(userDetailsGroup);
    rightLayout->setObjectName(QStringLiteral("rightLayout"));
    rightLayout->setContentsMargins(0, 0, 0, 0);
    labelUserDetails = named<QLabel>(userDetailsGroup, "labelUserDetails");
    labelUserDetails->setProperty("style", QStringLiteral("pageSubHeading"));
    rightLayout->addWidget(labelUserDetails);
    editUserScrollArea = named<QScrollArea>(userDetailsGroup, "editUserScrollArea");
    editUserScrollArea->setWidgetResizable(true);
    editUserContents = named<QWidget>(editUserScrollArea, "editUserContents");
    editUserContents->setGeometry(0, 0, 513, 707);
    auto *verticalLayout = new QVBoxLayout(editUserContents);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    ltiMessage = named<QLabel>(editUserContents, "ltiMessage");
    QFont bold = ltiMessage->font();
    bold.setWeight(75);
    ltiMessage->setFont(bold);
    ltiMessage->setStyleSheet(QStringLiteral("color: blue;"));
    ltiMessage->setWordWrap(true);
    // The ignored width lets this long text wrap to the room available; with its own width counted
    // it could widen the whole editor column.
    ltiMessage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    verticalLayout->addWidget(ltiMessage);
    editUser = named<TEditUser>(editUserContents, "editUser");
    editUser->setFormType(TEditUser::eufAdminEdit);
    editUser->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    verticalLayout->addWidget(editUser);
    editUserScrollArea->setWidget(editUserContents);
    rightLayout->addWidget(editUserScrollArea);
    horizontalLayout->addWidget(userDetailsGroup);
    setTabOrder(userClassFilter, userList);
    setTabOrder(userList, btnNewUser);
    setTabOrder(btnNewUser, btnDeleteUser);

    actionImport = namedAction(this, "actionImport");
    actionExport = namedAction(this, "actionExport");
    actionResClearUserAllCourses = namedAction(this, "actionResClearUserAllCourses");
    actionResClearUserAllPrac = namedAction(this, "actionResClearUserAllPrac");
    actionResClearUserAllTests = namedAction(this, "actionResClearUserAllTests");
    actionResClearUserSelectedCourses = namedAction(this, "actionResClearUserSelectedCourses");
    actionResClearUserSelectedTests = namedAction(this, "actionResClearUserSelectedTests");
    actionShowUsersCurrentClass = namedAction(this, "actionShowUsersCurrentClass");
    actionShowUsersAllClasses = namedAction(this, "actionShowUsersAllClasses");
    actionShowUsersCurrentClass->setCheckable(true);
    actionShowUsersAllClasses->setCheckable(true);
    // The menus do not exist yet, so this call skips the title of the clear-results menu and sets
    // the other texts.
    retranslateTexts();

    // Lets eventFilter see when the editor's contents change size and adjust the scroll area
    // around them.
    editUserContents->installEventFilter(this);
    editUser->clearMargins();
    // A copy of the access level, 0 when nobody is logged in. It does not follow a change of user
    // by itself; offerFullSecurity renews it after its login.
    m_editorAccess = session->currentUser() ? session->currentUser()->USER_ACCESS : 0;
    // The combo is hidden but still in use: it holds the class number filterClassNum returns, and
    // classSelected changes it on behalf of the classes page.
    filterGroup->hide();

    // Made without a parent, as it joins the users menu only when the program was not launched
    // through LTI. It must exist in both cases, because updateUserActions sets its state and title
    // without a test.
    m_clearResultsMenu = new QMenu;
    m_clearResultsMenu->setObjectName(QStringLiteral("clearResultsMenu"));
    m_clearResultsMenu->addAction(actionResClearUserAllCourses);
    m_clearResultsMenu->addAction(actionResClearUserAllPrac);
    m_clearResultsMenu->addAction(actionResClearUserAllTests);
    m_clearResultsMenu->addSeparator();
    m_clearResultsMenu->addAction(actionResClearUserSelectedCourses);
    m_clearResultsMenu->addAction(actionResClearUserSelectedTests);
    m_usersMenu = new QMenu(btnMiscUserMenu);
    m_usersMenu->setObjectName(QStringLiteral("usersMenu"));
    // After an LTI launch, accounts are controlled outside the program, so import, export and
    // clearing are not offered and only the choice of scope remains in the menu.
    if (!launched) {
        m_usersMenu->addAction(actionImport);
        m_usersMenu->addAction(actionExport);
        m_usersMenu->addSeparator();
        m_usersMenu->addMenu(m_clearResultsMenu);
    }
    m_usersMenu->addSeparator();
    m_usersMenu->addAction(actionShowUsersCurrentClass);
    m_usersMenu->addAction(actionShowUsersAllClasses);
    m_classScopeGroup = new QActionGroup(this);
    m_classScopeGroup->setExclusive(true);
    m_classScopeGroup->addAction(actionShowUsersCurrentClass);
    m_classScopeGroup->addAction(actionShowUsersAllClasses);
    // setChecked does not emit triggered, so this sets the starting scope without running
    // classUserFilterType_triggered. The exclusive group keeps one of the two actions checked.
    actionShowUsersCurrentClass->setChecked(true);
    connect(m_classScopeGroup, &QActionGroup::triggered, this, &TAdminUsersPage::classUserFilterType_triggered);
    btnMiscUserMenu->setMenu(m_usersMenu);
    // Called again because the clear-results menu exists now and can receive its title.
    retranslateTexts();

    addButtonImages(this);
    editUser->loadLookups(session->database());
    ltiMessage->setVisible(launched);
    btnDeleteUser->setVisible(!launched);
    btnNewUser->setVisible(!launched);

    connect(btnNewUser, &QToolButton::clicked, this, &TAdminUsersPage::on_btnNewUser_clicked);
    connect(btnDeleteUser, &QToolButton::clicked, this, &TAdminUsersPage::on_btnDeleteUser_clicked);
    connect(actionImport, &QAction::triggered, this, &TAdminUsersPage::on_actionImport_triggered);
    connect(actionExport, &QAction::triggered, this, &TAdminUsersPage::on_actionExport_triggered);
    connect(actionResClearUserAllPrac, &QAction::triggered, this,
            &TAdminUsersPage::on_actionResClearUserAllPrac_triggered);
    connect(actionResClearUserAllTests, &QAction::triggered, this,
            &TAdminUsersPage::on_actionResClearUserAllTests_triggered);
    connect(actionResClearUserAllCourses, &QAction::triggered, this,
            &TAdminUsersPage::on_actionResClearUserAllCourses_triggered);
    connect(actionResClearUserSelectedTests, &QAction::triggered, this,
            &TAdminUsersPage::on_actionResClearUserSelectedTests_triggered);
    connect(actionResClearUserSelectedCourses, &QAction::triggered, this,
            &TAdminUsersPage::on_actionResClearUserSelectedCourses_triggered);
    connect(editUser, &TEditUser::userClassChanged, this, &TAdminUsersPage::on_editUser_userClassChanged);
    connect(editUser, &TEditUser::userInstrumentChanged, this, &TAdminUsersPage::on_editUser_userInstrumentChanged);
    connect(editUser, &TEditUser::nameTextEdited, this, &TAdminUsersPage::on_editUser_nameTextEdited);
    connect(editUser, &TEditUser::mustChangePasswordStateChanged, this,
            &TAdminUsersPage::on_editUser_mustChangePasswordStateChanged);
    connect(editUser, &TEditUser::useInstrumentForDrillsStateChanged, this,
            &TAdminUsersPage::on_editUser_useInstrumentForDrillsStateChanged);
    connect(userClassFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TAdminUsersPage::on_userClassFilter_currentIndexChanged);
    connect(userList, &QTableWidget::itemSelectionChanged, this, &TAdminUsersPage::on_userList_itemSelectionChanged);

    m_busy = false;
    // The signal's own argument is dropped: 0 makes refreshClassList keep the class already
    // chosen.
    connect(session, &TAppSession::classesReloaded, this, [this] { refreshClassList(0); }, Qt::QueuedConnection);
    // Queued, so a handler that emits usersReloaded, such as saveUsers or on_btnNewUser_clicked,
    // finishes its work before the rows are rebuilt. The number passed is the user to select; -1
    // keeps the current one.
    connect(session, &TAppSession::usersReloaded, this, &TAdminUsersPage::refreshUserList, Qt::QueuedConnection);
    connect(session, &TAppSession::classRenamed, this, &TAdminUsersPage::classRenamed);
    connect(session, &TAppSession::userRenamed, this, &TAdminUsersPage::userRenamed);

    // Without classes there is no class to read users for, so the page stays empty. The
    // connections above are in place, and a later classesReloaded fills it.
    if (!session->reloadClasses(false)) {
        showError(tr("We couldn't read class details."), session->lastResult());
        return;
    }
    // the user's own class first, the one the classes page beside shows first
    refreshClassList(session->currentUser() ? session->currentUser()->CLASS_NUM : 0);
    // Must follow refreshClassList, which put the class into the combo that filterClassNum reads.
    // That call has already listed the users then held; the list is refreshed again below once
    // this class has been read.
    if (!session->loadUsersOfClass(filterClassNum(0)))
        showError(tr("We couldn't read user details."), session->lastResult());
    else
        refreshUserList(-1);
}

// The menu has no parent, and QMenu::addMenu does not take ownership, so nothing else would free
// it.
TAdminUsersPage::~TAdminUsersPage() { delete m_clearResultsMenu; }

// May be called repeatedly. It touches texts only, apart from reading the selection to choose
// between singular and plural.
void TAdminUsersPage::retranslateTexts()
{
    btnNewUser->setToolTip(tr("New User"));
    btnDeleteUser->setToolTip(tr("Delete User"));
    btnMiscUserMenu->setToolTip(tr("Open Users Menu"));
    labelUserList->setText(tr("User List"));
    labelUserDetails->setText(tr("User Details"));
    actionImport->setText(tr("Import students..."));
    actionExport->setText(tr("Export students..."));
    actionResClearUserAllCourses->setText(tr("All Courses"));
    actionResClearUserAllPrac->setText(tr("All Practice"));
    actionResClearUserAllTests->setText(tr("All Tests"));
    actionResClearUserSelectedCourses->setText(tr("Selected courses..."));
    actionResClearUserSelectedTests->setText(tr("Selected tests..."));
    actionShowUsersCurrentClass->setText(tr("Show users in selected class"));
    actionShowUsersCurrentClass->setToolTip(tr("Show users in selected class"));
    actionShowUsersAllClasses->setText(tr("Show users in all classes"));
    actionShowUsersAllClasses->setToolTip(tr("Show users in all classes"));
    // The test is needed for the constructor's first call, made before the menu is created. With
    // no user or one selected the singular is used.
    if (m_clearResultsMenu)
        m_clearResultsMenu->setTitle(m_selectedUserNums.size() > 1 ? tr("Clear results for these users")
                                                                   : tr("Clear results for this user"));
    const TProgramSettings *settings = programSettings();
    ltiMessage->setText(tr("Classes and user accounts are controlled in %1.\n\nYou may only change user voice types "
                           "within %2. To allow you to modify 'practise' settings, within %2 all students are "
                           "automatically members of the Default Class.")
                            .arg(settings->ltiLaunch.lmsName(), settings->programName)
                        + QLatin1Char('\n'));
}

// The editor's lookups and the class names are rebuilt as well, since they are shown texts too.
// The 0 keeps the chosen class.
void TAdminUsersPage::retranslate()
{
    retranslateTexts();
    editUser->refreshLookups();
    refreshClassList(0);
}

// Widens the scroll area so that the editor fits beside its vertical scroll bar: a contents hint
// of 500 with a bar of 15 and an extent of 15 gives a minimum width of 530. The event is only
// observed and goes on to the base class.
bool TAdminUsersPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == editUserContents && event->type() == QEvent::Resize)
        editUserScrollArea->setMinimumWidth(editUserContents->sizeHint().width()
                                            + editUserScrollArea->verticalScrollBar()->width()
                                            + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    return TAdminPage::eventFilter(watched, event);
}

// The default serves twice: it is the answer when users of all classes are shown, and the fallback
// handed to the combo. Callers pass 0 to mean no class filter, and 1 where they need a class to
// put a user in.
int TAdminUsersPage::filterClassNum(int defaultValue) const
{
    return actionShowUsersCurrentClass->isChecked() ? userClassFilter->currentValue(defaultValue) : defaultValue;
}

void TAdminUsersPage::setFocusToLoginName() { editUser->focusName(); }

// Selects selectNum, or the class already chosen when it is 0. If that class is no longer in the
// list, class 1 is taken: with 7 chosen and then deleted, found stays false and 1 is selected.
void TAdminUsersPage::refreshClassList(int selectNum)
{
    // Filling the combo changes its index; with the flag set,
    // on_userClassFilter_currentIndexChanged ignores that and does not try to leave the current
    // user.
    m_busy = true;
    const int wanted = selectNum > 0 ? selectNum : userClassFilter->currentValue(0);
    TValueNameList names;
    if (session()->classes())
        names = session()->classes()->nameList(true);
    bool found = false;
    for (const TValueName &n : qAsConst(names))
        found = found || n.value == wanted;
    userClassFilter->setList(names, found ? wanted : 1, -1);
    // Kept in step with the new rows, because a refused change of class goes back to this index.
    m_previousClassIndex = userClassFilter->currentIndex();
    m_busy = false;
    if (session()->classes())
        editUser->refresh_class_combos(*session()->classes());
    // Only the class scope depends on the combo. With users of all classes shown, the rows are
    // left as they are.
    if (actionShowUsersCurrentClass->isChecked())
        refreshUserList(-1);
}

// Rebuilds the rows from the users the session holds, without reading the database itself. A
// selectNum below 1 keeps the current user selected; class number 0 asks for users of all classes.
void TAdminUsersPage::refreshUserList(int selectNum)
{
    const int classNum = actionShowUsersCurrentClass->isChecked() ? userClassFilter->currentValue(0) : 0;
    m_busy = true;
    refreshListLabel();
    const TProgramSettings *settings = programSettings();
    // Login names alone are shown only outside an LTI launch, even when the setting asks for them.
    const bool loginOnly = settings->FORMS_ONLY_LOGIN_NAME && !settings->ltiLaunched;
    const TValueNameList rows =
        toValueNames(session()->userNameList(loginOnly, settings->ltiLaunched, classNum, 0));
    const int select = selectNum >= 1 ? selectNum : m_currentUserNum;
    userList->setList(rows, select, -1, false, 0);
    // Records whether the list lacks a system administrator at this moment. offerFullSecurity asks
    // its question only when this was so and one is found later, that is, when the administrator
    // has just been added.
    m_securityPromptArmed = !session()->users().findSystemAdministrator(settings->appNum);
    m_busy = false;
    // setList ran with m_busy set, so the selection signal was ignored and the editor has to be
    // brought up to date by hand.
    showSelectedUser();
}

// For a class called Year 9 the label reads "Year 9 Users". When the combo has no text, the
// translated word for class stands in for the name.
void TAdminUsersPage::refreshListLabel()
{
    if (labelUserList->isHidden())
        return;
    QString name = userClassFilter->currentText();
    if (name.isEmpty())
        name = tr("Class");
    labelUserList->setText(actionShowUsersCurrentClass->isChecked() ? tr("%1 Users").arg(name) : tr("All Users"));
}

void TAdminUsersPage::on_userList_itemSelectionChanged()
{
    if (m_busy)
        return;
    // m_currentUserNum still names the user being left here, and that is the user canLeave checks;
    // showSelectedUser replaces it afterwards. With no current row there is nothing to move to, so
    // the check is passed over.
    if (userList->currentRow() < 0 || canLeave()) {
        showSelectedUser();
        return;
    }
    // The refused selection is undone by a timer, outside the selection signal. m_busy stays set
    // until reselectUser clears it, so selection changes in between are ignored.
    m_busy = true;
    m_reselectUserNum = m_currentUserNum;
    QTimer::singleShot(100, this, &TAdminUsersPage::reselectUser);
}

// Puts the selection back on one user, after a refused change or after saveUsers has rebuilt the
// list. The flag and the blocker together keep this from counting as a new choice.
void TAdminUsersPage::reselectUser()
{
    // m_reselectUserNum is used up by one call. A second timer that finds it at 0 falls back on
    // the current user.
    const int user = m_reselectUserNum > 0 ? m_reselectUserNum : m_currentUserNum;
    m_reselectUserNum = 0;
    m_busy = true;
    {
        const QSignalBlocker blocker(userList);
        if (userList->selectionModel())
            userList->selectionModel()->reset();
        userList->setCurrentValue(user, 0);
    }
    m_busy = false;
    clearHoverState(userList);
    // If the same user is selected again the editor is not reloaded, so the entry that was refused
    // stays there to be corrected.
    if (user != m_currentUserNum || m_selectedUserNums != userList->selectedValues(0))
        showSelectedUser();
}

// Brings the recorded selection, the editor and the buttons into line with the list. It neither
// validates nor saves, so callers that leave a user must have passed canLeave first.
void TAdminUsersPage::showSelectedUser()
{
    QList<int> selected = userList->selectedValues(0);
    const int current = userList->currentRow() >= 0 ? userList->currentValue() : 0;
    // The current user goes to the front: a selection of 3, 5, 8 with 5 current becomes 5, 3, 8.
    // Prompts that name one user take the first entry.
    if (current > 0 && selected.contains(current)) {
        selected.removeAll(current);
        // A current row without a selection counts as a selection of one, so the commands still
        // have a user to work on.
        selected.prepend(current);
    } else if (current > 0 && selected.isEmpty()) {
        selected.prepend(current);
    }
    m_selectedUserNums = selected;
    m_currentUserNum = current;
    // Loading the editor can emit its change signals. With the flag set they are ignored, and
    // showing users does not write to them.
    m_busy = true;
    const TProgramSettings *settings = programSettings();
    TUserList &users = session()->users();
    TUser *user = users.findNum(m_currentUserNum);
    if (!user) {
        // Happens when the list is empty or the number is unknown. The editor gets an empty user
        // in a valid class, so the code below needs no test for null; updateUserActions switches
        // the editor off when there are no rows.
        m_placeholderUser = TUser();
        m_placeholderUser.CLASS_NUM = filterClassNum(1) > 0 ? filterClassNum(1) : 1;
        m_placeholderUser.classes = {m_placeholderUser.CLASS_NUM};
        user = &m_placeholderUser;
    }
    const int ownNum = session()->currentUser() ? session()->currentUser()->USER_NUM : 0;
    const bool isSelf = user->isUserNum(ownNum);
    // True only when an editor of level 3 looks at a user of level 3 who is the only one left. The
    // editor form is told, so that it can treat this user differently.
    const bool lastSystemAdministrator = m_editorAccess == 3 && user->USER_ACCESS == 3
        && users.systemAdministratorCount(settings->appNum) == 1;
    editUser->setEditorAccess(m_editorAccess, user->USER_ACCESS, isSelf, lastSystemAdministrator,
                              settings->passwordVisibleTo(m_editorAccess));
    const bool multiple = m_selectedUserNums.size() > 1;
    bool mustChangeMixed = false, instrumentMixed = false, useInstrumentMixed = false;
    if (!multiple) {
        editUser->setUser(*user, false);
    } else {
        // The first user found replaces what the editor shows, and those after it are merged in.
        // Setting this flag before the loop would mix in the user shown earlier.
        bool merge = false;
        for (int num : qAsConst(m_selectedUserNums)) {
            const TUser *u = users.findNum(num);
            if (!u)
                continue;
            editUser->setUser(*u, merge);
            merge = true;
            // Each user is compared with the current one. If that one has the password flag set
            // and another does not, the flag counts as mixed, and one difference is enough.
            mustChangeMixed = mustChangeMixed || u->MUST_CHANGE_PASSWORD != user->MUST_CHANGE_PASSWORD;
            instrumentMixed = instrumentMixed || u->instrumentKeyRangeNum != user->instrumentKeyRangeNum;
            useInstrumentMixed = useInstrumentMixed || u->USE_INSTRUMENT_FOR_DRILLS != user->USE_INSTRUMENT_FOR_DRILLS;
        }
    }
    editUser->setMultiEdit(multiple, mustChangeMixed, instrumentMixed, useInstrumentMixed);
    updateUserActions(multiple, user, isSelf);
    m_busy = false;
}

// A user may always edit the own record when it is shown, but not delete it. Someone of a higher
// access level can be neither edited nor deleted: outranked alone switches off both the delete
// button and the details.
void TAdminUsersPage::updateUserActions(bool multiple, TUser *user, bool isSelf)
{
    const bool hasRows = userList->rowCount() > 0;
    const bool outranked = user && user->accessBelow(m_editorAccess);
    m_clearResultsMenu->setEnabled(hasRows && session()->hasAccessLevel(2));
    m_clearResultsMenu->menuAction()->setEnabled(m_clearResultsMenu->isEnabled());
    // Choosing single tests or courses works on one user only, as clearChosenResults reads the
    // list of the current user.
    actionResClearUserSelectedTests->setEnabled(hasRows && !multiple);
    actionResClearUserSelectedCourses->setEnabled(hasRows && !multiple);
    btnDeleteUser->setEnabled(!(!hasRows || outranked || isSelf));
    userDetailsGroup->setEnabled(!((!hasRows || outranked) && !isSelf));
    actionExport->setEnabled(!multiple && session()->hasStudentFor(programSettings()->appNum));
    btnNewUser->setEnabled(!multiple);
    actionImport->setEnabled(!multiple);
    btnDeleteUser->setToolTip(multiple ? tr("Delete Users") : tr("Delete User"));
    m_clearResultsMenu->setTitle(multiple ? tr("Clear results for these users") : tr("Clear results for this user"));
}

void TAdminUsersPage::classUserFilterType_triggered(QAction *action)
{
    // m_filterGuard stops a second change of scope or class from starting while the first is still
    // saving, asking or reloading.
    if (m_busy || m_filterGuard)
        return;
    m_filterGuard = true;
    if (canLeave()) {
        // Taken before the reload, so that the same user can be selected again in the new scope.
        const int remembered = userList->currentRow() >= 0 ? userList->currentValue() : 0;
        userClassFilter->setEnabled(actionShowUsersCurrentClass->isChecked());
        refreshListLabel();
        saveAndReloadUsers(remembered);
    } else {
        // back to the scope shown before
        const bool wasCurrent = action != actionShowUsersCurrentClass;
        actionShowUsersCurrentClass->setChecked(wasCurrent);
        actionShowUsersAllClasses->setChecked(!wasCurrent);
    }
    m_filterGuard = false;
}

// The combo already shows the new class when this runs, so filterClassNum returns the new one,
// while m_previousClassIndex still holds the old one for the way back.
void TAdminUsersPage::on_userClassFilter_currentIndexChanged(int index)
{
    if (m_busy || m_filterGuard)
        return;
    m_filterGuard = true;
    if (canLeave()) {
        m_previousClassIndex = index;
        // a class chosen here is read when first shown; the classes page reads
        // the class it passes on itself
        if (!m_classFromClassesPage && !session()->loadUsersOfClass(filterClassNum(0)))
            showError(tr("We couldn't read user details."), session()->lastResult());
        refreshUserList(-1);
    } else {
        // Without the blocker, going back to the old class would emit the signal again.
        const QSignalBlocker blocker(userClassFilter);
        userClassFilter->setCurrentIndex(m_previousClassIndex);
    }
    m_filterGuard = false;
}

void TAdminUsersPage::classSelected(int classNum, bool multipleSelected)
{
    // The page shows the users of one class, so it is switched off while several classes are
    // selected.
    setEnabled(!multipleSelected);
    m_classFromClassesPage = true;
    // A combo set to the value it already has emits no signal, so in that case the handler is
    // called directly. Otherwise setCurrentValue brings it about. The flag around both holds only
    // for this call and stops a second read of the class.
    if (classNum == userClassFilter->currentValue(0))
        on_userClassFilter_currentIndexChanged(userClassFilter->currentIndex());
    else
        userClassFilter->setCurrentValue(classNum);
    m_classFromClassesPage = false;
}

// Runs the change on each selected user and saves once at the end. The function returns whether it
// altered the user, and only altered users are marked as modified. Users of a higher access level
// are skipped and named in one warning after the save.
void TAdminUsersPage::applyToSelected(const std::function<bool(TUser &)> &change)
{
    TUserList &users = session()->users();
    QStringList outranked;
    for (int num : qAsConst(m_selectedUserNums)) {
        TUser *u = users.findNum(num);
        if (!u)
            continue;
        if (u->accessBelow(m_editorAccess)) {
            outranked << u->LOGIN_NAME;
            continue;
        }
        if (change(*u))
            u->modified = true;
    }
    saveUsers();
    if (!outranked.isEmpty())
        showWarning(tr("%1 of the selected users have a higher access level and were not changed.")
                        .arg(outranked.size())
                    + QStringLiteral("\n\n") + outranked.join(QLatin1Char('\n')));
}

// The value is a check state: 0 is off, 2 is on, and 1 stands for a mixed selection, which must
// not be written to anyone. For a single user nothing is done here, because canLeave takes the
// flag from the editor with the other fields.
void TAdminUsersPage::on_editUser_mustChangePasswordStateChanged(int value)
{
    if (m_busy || value == 1 || m_selectedUserNums.size() < 2)
        return;
    const bool on = value == 2;
    applyToSelected([on](TUser &u) {
        if (u.MUST_CHANGE_PASSWORD == on)
            return false;
        u.MUST_CHANGE_PASSWORD = on;
        return true;
    });
}

// Follows the same rule as the password flag: it acts on a selection of at least two users and
// ignores the mixed state 1.
void TAdminUsersPage::on_editUser_useInstrumentForDrillsStateChanged(int value)
{
    if (m_busy || value == 1 || m_selectedUserNums.size() < 2)
        return;
    const bool on = value == 2;
    applyToSelected([on](TUser &u) {
        if (u.USE_INSTRUMENT_FOR_DRILLS == on)
            return false;
        u.USE_INSTRUMENT_FOR_DRILLS = on;
        return true;
    });
}

// Writes the chosen instrument to a selection of several users. A negative value is ignored and
// never stored; a single user is left to canLeave.
void TAdminUsersPage::on_editUser_userInstrumentChanged(int value)
{
    if (m_busy || m_selectedUserNums.size() < 2 || value < 0)
        return;
    applyToSelected([value](TUser &u) {
        if (u.instrumentKeyRangeNum == value)
            return false;
        u.instrumentKeyRangeNum = value;
        return true;
    });
}

// The arguments are not used, since the editor itself holds the class marks. One user in a
// filtered list goes through canLeave, so the whole form is validated and saved. A larger
// selection, or the list of all classes, stores the class marks alone.
void TAdminUsersPage::on_editUser_userClassChanged(const QList<int> &, int)
{
    if (m_busy || m_selectedUserNums.isEmpty())
        return;
    const int filterClass = filterClassNum(0);
    if (m_selectedUserNums.size() == 1 && filterClass > 0) {
        if (!canLeave())
            return;
    } else {
        // each user takes the marks against its own classes (partly checked rows stay per user)
        TUserList &users = session()->users();
        for (int num : qAsConst(m_selectedUserNums))
            if (TUser *u = users.findNum(num))
                if (!u->accessBelow(m_editorAccess))
                    editUser->applyClasses(*u);
        if (!saveUsers())
            return;
    }
    // A user taken out of the filtered class has to leave the list. With all classes shown, the
    // membership does not affect the rows.
    if (filterClass > 0)
        refreshUserList(-1);
}

// Announces the name as it is typed, so that the row in the list can follow. The user object is
// not changed here; that happens in canLeave.
void TAdminUsersPage::on_editUser_nameTextEdited(const QString &text)
{
    if (!m_busy && m_currentUserNum > 0)
        session()->emitUserRenamed(m_currentUserNum, text);
}

void TAdminUsersPage::userRenamed(int userNum, const QString &name) { userList->setValueText(userNum, name, 0); }

// The label comes last because it is built from the text of the combo, which must have the new
// name by then.
void TAdminUsersPage::classRenamed(int classNum, const QString &name)
{
    userClassFilter->replaceValueName(classNum, name);
    editUser->class_name_edited(classNum, name);
    refreshListLabel();
}

void TAdminUsersPage::on_btnNewUser_clicked()
{
    // The current user has to be stored first, as the selection moves on to the new one.
    if (!canLeave())
        return;
    const bool cloud = programSettings()->databaseCloud;
    TLongRunningTask task(cloud, this, tr("Creating new user"), true, progressAnimationFor(cloud), 0);
    TTaskResult result;
    int number = newUserNum(result, session()->database());
    // a number some stored user already carries (a school whose sequence lags
    // behind its rows) would select and rename that user: draw on
    // the users not read are looked up in the database
    auto taken = [this, &result](int num) {
        // The list in memory is asked first. The database is queried only when the number is not
        // found there and not all users have been read.
        return session()->users().findNum(num)
               || (!session()->allUsersRead() && userExistNumber(result, session()->database(), num));
    };
    // Draws at most 1000 further numbers. If stored rows carry 41 and 42 and the first draw gives
    // 41, the next two draws give 42 and 43, and 43 is used.
    for (int tries = 0; number > 0 && taken(number) && tries < 1000; ++tries)
        number = newUserNum(result, session()->database());
    // Covers the case where the draws ran out on a number still in use: 0 turns it into the
    // failure below.
    if (number > 0 && taken(number))
        number = 0;
    if (number <= 0) {
        // The progress window is hidden first, so that it does not stand over the error message.
        if (TLongRunningTask::isActive() && task.window())
            task.window()->hide();
        showError(tr("Unable to get new user number."), result);
        return;
    }
    // With all classes shown, or without a usable class in the combo, the new user goes into class
    // 1.
    const int classNum = filterClassNum(1) > 0 ? filterClassNum(1) : 1;
    TUser *user = newUserFromLogin(number, classNum);
    session()->users().add(user);
    // The connection is queued, so the row appears and is selected only after this handler has
    // returned. That is why the focus is set by a timer and not here.
    emit session()->usersReloaded(number);
    QTimer::singleShot(100, this, &TAdminUsersPage::setFocusToLoginName);
}

// ---- Validation and saving

bool TAdminUsersPage::canLeave()
{
    // Decides whether the current user may be left, and saves on the way. With no user or several
    // selected there is nothing to check here: changes to several users are saved by
    // applyToSelected as they are made.
    TUserList &users = session()->users();
    if (m_currentUserNum <= 0 || m_selectedUserNums.size() != 1 || m_busy)
        return true;
    TUser *user = users.findNum(m_currentUserNum);
    if (!user)
        return true;
    // The entries go into the user object before they are checked. A refused entry is therefore
    // already held there, and it is not written to the database because saveUsers is reached only
    // after the checks.
    editUser->getUser(*user);
    QString message = editUser->validate(true);
    if (!message.isEmpty()) {
        showWarning(message);
        return false;
    }
    // After an LTI launch the names are controlled outside the program, and the user could not
    // correct them here, so the checks on the user itself and on duplicate names are left out.
    if (!programSettings()->ltiLaunched) {
        message = user->validationError();
        // Searched only when the user passes its own check, so one message is shown at a time.
        if (message.isEmpty() && users.indexOfOtherWithLogin(m_currentUserNum) >= 0)
            message = tr("You cannot have two users with the same User Name.");
        if (!message.isEmpty()) {
            showWarning(message);
            editUser->focusName();
            return false;
        }
    }
    return saveUsers();
}

// Writes the pending changes of the whole user list, not just of the selected user. It returns
// true when there was nothing to save, and shows its own error message, so callers only have to
// stop on false.
bool TAdminUsersPage::saveUsers()
{
    TUserList &users = session()->users();
    if (!users.isModified())
        return true;
    // Has to be asked before the save, while the class changes are still pending.
    const bool classesChanged = users.hasPendingClassChanges();
    if (!session()->saveUsers()) {
        const TTaskResult failure = session()->lastResult();
        // the session kept every new user and typed field; deletions are undone
        showError(tr("We couldn't modify user details."), failure);
        return false;
    }
    // With a class filter on, a user may have joined or left the class shown. The list is rebuilt
    // through the queued signal, and the timer then puts the selection back on the current user.
    if (classesChanged && actionShowUsersCurrentClass->isChecked() && userClassFilter->currentValue(0) > 0) {
        emit session()->usersReloaded(-1);
        m_reselectUserNum = m_currentUserNum;
        QTimer::singleShot(100, this, &TAdminUsersPage::reselectUser);
    }
    return offerFullSecurity();
}

// The user to return to is worked out before saving and stored as the current one before reading,
// since the refresh that follows selects m_currentUserNum.
void TAdminUsersPage::saveAndReloadUsers(int selectNum)
{
    const int select = selectNum > 0 ? selectNum : (userList->currentRow() >= 0 ? userList->currentValue() : 0);
    if (!saveUsers())
        return;
    if (select > 0)
        m_currentUserNum = select;
    // With a class filter the users are read again by rereadUsers; without one reloadUsers is
    // used, as the list then shows users of all classes.
    const bool read = filterClassNum(0) > 0 ? session()->rereadUsers(m_currentUserNum)
                                            : session()->reloadUsers(true, m_currentUserNum);
    if (!read)
        showError(tr("We couldn't read user details."), session()->lastResult());
}

// Offers to switch on logins once a system administrator has appeared in a school at security
// level 0. Declining the offer or breaking off the login returns true, so that saving goes on as
// usual; false comes only from a failed write of the level.
bool TAdminUsersPage::offerFullSecurity()
{
    TProgramSettings *settings = programSettings();
    TUser *administrator = session()->users().findSystemAdministrator(settings->appNum);
    if (!m_securityPromptArmed || !administrator || settings->SECURITY_LEVEL != 0)
        return true;
    const QString name = administrator->displayName(false, false);
    if (!askYesNo(tr("Enable security?"),
                  tr("You do not currently have security enabled.  Do you want to enable full security where each "
                     "user will be required to login?\n\nIf you enable full security then %1 will ask you to login "
                     "as %2.")
                      .arg(settings->programName, name),
                  QMessageBox::Yes))
        return true;
    // Both users are copied, so they keep their values whatever the login does to the list and the
    // current user. The second one is needed to go back if the level cannot be written.
    const TUser chosen = *administrator;
    const TUser previous = session()->currentUser() ? *session()->currentUser() : TUser();
    // the administrator logs in first: a cancelled login leaves the school as it was
    bool loggedIn = true;
    if (securityLogin())
        loggedIn = securityLogin()(this, session(), chosen);
    else
        session()->setCurrentUser(chosen, false);
    if (!loggedIn)
        return true;
    settings->SECURITY_LEVEL = 2;
    TTaskResult result;
    {
        // The block ends the transaction before currentUserChanged is emitted, so that listeners
        // do not run inside it.
        TDbTransaction transaction(session()->database());
        bool written = settings->saveToDatabase(result, session()->database());
        if (!written)
            showError(tr("Enable security?"), tr("Unable to update security level."), result);
        else if (!(written = transaction.commit(result)))
            showError(tr("We couldn't commit security level."), result);
        // Both steps are undone together: the level in memory returns to 0 and the earlier user is
        // current again. Otherwise the program would act as if security were on while the database
        // says it is off.
        if (!written) {
            settings->SECURITY_LEVEL = 0;
            session()->setCurrentUser(previous, false);
            return false;
        }
    }
    if (loggedIn)
        emit session()->currentUserChanged(true);
    // The person at the screen may have changed with the login, so the level that decides who can
    // be edited or deleted is read again.
    if (session()->currentUser())
        m_editorAccess = session()->currentUser()->USER_ACCESS;
    if (session()->currentUser() && session()->currentUser()->USER_NUM == chosen.USER_NUM)
        updateUserActions(false, session()->users().findNum(chosen.USER_NUM), true);
    return true;
}

// ---- Import and export

void TAdminUsersPage::on_actionExport_triggered()
{
    // Saves the entries still in the editor first, so the export does not start with unsaved or
    // refused data.
    if (!canLeave())
        return;
    const QString fileName = chooseFile(this, true, tr("Select CSV file"), session()->lastFolder(),
                                        tr("CSV Files (*.csv);;All Files (*.*)"));
    if (fileName.isEmpty())
        return;
    // Remembered as soon as a file is chosen, even if the export then fails, so the next dialog
    // opens in the same place.
    session()->setLastFolder(QFileInfo(fileName).absolutePath());
    TTaskResult result;
    const int count = session()->users().exportText(result, session()->database(), fileName, 1, false);
    // A negative count means failure. Zero is a valid result and is reported as such.
    if (count < 0)
        showError(tr("Unable to create export file."), result);
    else
        showInformation(tr("Students exported: %1").arg(count));
}

void TAdminUsersPage::on_actionImport_triggered()
{
    // The steps run in a fixed order: save the editor, confirm, choose a file, read it, ask for
    // options, parse. Cancelling before the parse leaves the stored users as they were.
    if (!canLeave())
        return;
    const int remembered = userList->currentRow() >= 0 ? userList->currentValue() : 0;
    const bool cloud = programSettings()->databaseCloud;
    QStringList columns;
    // Columns offered only with a cloud database are left out of the help text for a local one.
    for (int i = 0; i < USER_IMPORT_COLUMN_COUNT; ++i)
        if (cloud || !TUserImport::columnOfferedInCloudOnly(i))
            columns << userImportColumnName(i);
    // The seven placeholders are filled by a single call of arg, so a percent sign with a digit
    // inside an inserted text is not taken for a placeholder.
    const QString text =
        QStringLiteral("<html><body> <p>%1</p> <p>%2</p> <p><div style=\"margin-left: 60px;\"><pre>%3</pre></div></p>"
                       " <p>%4</p> <p><center><a href=\"%5\">%6</a></center></p><p>%7</p></body></html>")
            .arg(tr("You have chosen to import students from a CSV file, which you can export from spreadsheet "
                    "applications such as Excel."),
                 tr("Supported columns are shown below, LOGIN_NAME and PASSWORD are mandatory.  Each student must be "
                    "on a separate line and the first line must only contain column headers, not student "
                    "information."),
                 columns.join(QLatin1Char('\n')), tr("You can download a sample CSV file to help you:"),
                 sampleAddress(cloud).toHtmlEscaped(), tr("Download sample"), tr("Are you ready to choose your file?"));
    if (!askYesNo(text, QMessageBox::Yes))
        return;
    const QString fileName = chooseFile(this, false, tr("Select CSV file"), session()->lastFolder(),
                                        tr("CSV Files (*.csv);;All Files (*.*)"));
    if (fileName.isEmpty())
        return;
    TUserImport import;
    if (session()->classes())
        import.classes = session()->classes()->nameList(true);
    TTaskResult result;
    bool read = false;
    {
        // The block closes the progress window before a message or the options dialog opens.
        TLongRunningTask task(true, this, tr("Reading file"), true, TProgressForm::animHourglass, 0);
        read = import.readFile(result, fileName);
    }
    if (!read) {
        showError(tr("Unable to read import csv file."), result);
        return;
    }
    // The options need the file's contents, so they are asked for between reading and parsing.
    if (!showUserImportOptions(import, this))
        return;
    bool imported = false;
    {
        TLongRunningTask task(true, this, tr("Importing students"), true, TProgressForm::animHourglass, 0);
        imported = import.parseFile(result, session()->database());
    }
    import.clearText();
    // the refused line and its reason stand in the box itself; what lies
    // under them (a database's own words) goes to the details
    if (!imported)
        showError((tr("Unable to import students.") + QStringLiteral("\n\n") + result.message()).trimmed(),
                  TTaskResult(result.details(), result.errorType()));
    else
        showInformation(tr("Users Inserted: %1\n\nUsers ignored due to duplicate user names: %2")
                            .arg(import.importedCount)
                            .arg(import.duplicateCount));
    // Runs after a failed import as well, so the list is read again in both cases and the earlier
    // user is selected.
    saveAndReloadUsers(remembered);
}

// ---- Clearing results and deleting users

void TAdminUsersPage::clearAllResults(TClearKind kind)
{
    // Serves the three commands for clearing a whole kind of results. The kind picks a row of the
    // table below, which holds the texts and the function that does the work.
    if (m_selectedUserNums.isEmpty())
        return;
    if (!canLeave())
        return;
    struct Texts {
        const char *manyTitle, *manyText, *oneTitle, *oneText, *error;
        bool (*clear)(TTaskResult &, QSqlDatabase, int);
    };
    // The rows must stand in the order of TClearKind, since the kind is the index. The texts are
    // only marked for translation; tr is applied when they are shown, so the static table stays
    // right after a change of language.
    static const Texts texts[3] = {
        {QT_TR_NOOP("Clear COURSE results for selected users"),
         QT_TR_NOOP("Are you sure you wish to clear all the COURSE results for %1 users?"),
         QT_TR_NOOP("Clear COURSE results for single user"),
         QT_TR_NOOP("Are you sure you wish to clear all the COURSE results for user '%1'?"),
         QT_TR_NOOP("Unable to delete course results for user id %1!"), clearUserCourseResults},
        {QT_TR_NOOP("Clear PRACTICE results for selected users"),
         QT_TR_NOOP("Are you sure you wish to clear all of the PRACTICE results for %1 users?"),
         QT_TR_NOOP("Clear PRACTICE results for single user"),
         QT_TR_NOOP("Are you sure you wish to clear all the PRACTICE results for user '%1'?"),
         QT_TR_NOOP("Unable to delete practice results for user id %1!"), clearUserPractiseResults},
        {QT_TR_NOOP("Clear TEST results for selected users"),
         QT_TR_NOOP("Are you sure you wish to clear all the TEST results for %1 users?"),
         QT_TR_NOOP("Clear TEST results for single user"),
         QT_TR_NOOP("Are you sure you wish to clear all the TEST results for user '%1'?"),
         QT_TR_NOOP("Unable to delete test results for user id %1!"), clearUserTestResults}};
    const Texts &t = texts[kind];
    const bool several = m_selectedUserNums.size() > 1;
    const bool yes = several
        ? askYesNo(tr(t.manyTitle), tr(t.manyText).arg(m_selectedUserNums.size()))
        : askYesNo(tr(t.oneTitle), tr(t.oneText).arg(userList->textOfValue(m_selectedUserNums.first(), 0)));
    if (!yes)
        return;
    // Each user is cleared by a call of its own, and the first failure ends the loop with that
    // user's number in the message.
    for (int num : qAsConst(m_selectedUserNums)) {
        TTaskResult result;
        if (!t.clear(result, session()->database(), num)) {
            showError(tr(t.error).arg(num), result);
            return;
        }
    }
    emit session()->someResultsCleared();
}

void TAdminUsersPage::on_actionResClearUserAllCourses_triggered() { clearAllResults(ckCourses); }
void TAdminUsersPage::on_actionResClearUserAllPrac_triggered() { clearAllResults(ckPractice); }
void TAdminUsersPage::on_actionResClearUserAllTests_triggered() { clearAllResults(ckTests); }
void TAdminUsersPage::on_actionResClearUserSelectedCourses_triggered() { clearChosenResults(true); }
void TAdminUsersPage::on_actionResClearUserSelectedTests_triggered() { clearChosenResults(false); }

// Clears the results of picked courses or tests for the current user. Names are read first, then
// the user picks and confirms, and only after that does the transaction start, so none is open
// while a dialog waits.
void TAdminUsersPage::clearChosenResults(bool courses)
{
    if (m_currentUserNum <= 0)
        return;
    if (!canLeave())
        return;
    // Kept in a local, so that the names listed and the results cleared belong to the same user
    // even if the selection changes while a dialog is open.
    const int userNum = m_currentUserNum;
    TTaskResult result;
    QList<QPair<int, QString>> names;
    const bool read = courses ? userCourseNameList(result, session()->database(), names, userNum)
                              : userTestNameList(result, session()->database(), names, userNum);
    if (!read) {
        showError(courses ? tr("Unable to read courses done by student!") : tr("Unable to read tests done by student!"),
                  result);
        return;
    }
    const TValueNameList entries = toValueNames(names);
    if (entries.isEmpty()) {
        showWarning(courses ? tr("This student has no course results!") : tr("This student has no test results!"));
        return;
    }
    const QString title = courses ? tr("Course Selection") : tr("Test Selection");
    const QString instructions =
        courses ? tr("Select one or more courses whose results you would like to clear for this user.")
                : tr("Select the test(s) whose results you would like to clear for this user.");
    const QList<int> picked = listPicker() ? listPicker()(this, entries, title, instructions)
                                           : runInputListDialog(this, entries, title, instructions, 400, 300);
    // An empty choice covers both cancelling and picking nothing.
    if (picked.isEmpty())
        return;
    if (!askYesNo(tr("Are you sure - these results can NOT be retrieved!")))
        return;
    // The commit is reached only when each picked entry has been cleared; a failure returns before
    // it.
    TDbTransaction transaction(session()->database());
    for (int num : picked) {
        const bool ok = courses ? clearUserSingleCourseResults(result, session()->database(), userNum, num)
                                : clearUserSingleTestResults(result, session()->database(), userNum, num);
        if (!ok) {
            showError(courses ? tr("Unable to delete user single course results!")
                              : tr("Unable to delete user single test results!"),
                      result);
            return;
        }
    }
    if (!transaction.commit(result)) {
        showError(courses ? tr("We couldn't commit clearing selected course results.")
                          : tr("We couldn't commit clearing selected test results."),
                  result);
        return;
    }
    emit session()->someResultsCleared();
}

// Checks the selection, asks, marks the users as deleted and lets saveUsers do the deleting.
// canLeave is not called, since the entries of a user about to go need not be valid.
void TAdminUsersPage::on_btnDeleteUser_clicked()
{
    if (m_selectedUserNums.isEmpty())
        return;
    // The neighbour to select afterwards is worked out now, while the rows to be removed are still
    // in the list.
    int next = userList->valueAfterRemoval(0);
    const bool several = m_selectedUserNums.size() > 1;
    const QString title = several ? tr("Delete multiple users") : tr("Delete user");
    const QString extra = several ? QStringLiteral("\n") + tr("You can unselect that user, and try again.") : QString();
    const int ownNum = session()->currentUser() ? session()->currentUser()->USER_NUM : 0;
    TUserList &users = session()->users();
    // The whole selection is checked before a single user is marked: with users 4, 5 and 6
    // selected and 6 refused, 4 and 5 stay untouched too. The test for a number above 0 keeps a
    // session without a login from matching.
    for (int num : qAsConst(m_selectedUserNums)) {
        if (ownNum > 0 && num == ownNum) {
            if (several)
                showWarning(title, tr("You have selected multiple users to delete, including yourself.")
                                       + QLatin1Char('\n') + tr("You can unselect yourself, and try again."));
            else
                showWarning(tr("You cannot delete yourself."));
            return;
        }
        const TUser *u = users.findNum(num);
        if (u && u->accessBelow(m_editorAccess)) {
            showWarning(title, tr("User %1 has a higher access level and cannot be deleted.").arg(u->LOGIN_NAME)
                                   + extra);
            return;
        }
    }
    const bool yes = several
        ? askYesNo(title, tr("Are you sure you wish to delete %1 users, and all of their results?")
                              .arg(m_selectedUserNums.size()))
        : askYesNo(tr("Are you sure you wish to delete user '%1', and all of the results of this user?")
                       .arg(userList->textOfValue(m_selectedUserNums.first(), 0)));
    if (!yes)
        return;
    const bool cloud = programSettings()->databaseCloud;
    TLongRunningTask task(cloud, this, several ? tr("Deleting users") : tr("Deleting user"), true,
                          progressAnimationFor(cloud), 0);
    // Only a mark in memory at this point; the question has been answered, and nothing is deleted
    // before saveUsers.
    for (int num : qAsConst(m_selectedUserNums))
        if (TUser *u = users.findNum(num))
            u->deleted = true;
    if (next <= 0)
        next = userList->currentValue();
    if (!saveUsers())
        return;
    // Has to be set before the users are read again, as that read and the refresh after it select
    // this user.
    if (next > 0)
        m_currentUserNum = next;
    if (!session()->rereadUsers(m_currentUserNum))
        showError(tr("We couldn't read user details."), session()->lastResult());
}

// ---------------------------------------------------------------------------

TAdminForm *showAdminUsersPage(int pageId, TAppSession *session, QWidget *window)
{
    // The page is created without a parent and handed to the generic form, which shows it in the
    // given window.
    return new TAdminFormGeneric(new TAdminUsersPage(pageId, session), window);
}

void registerAdminUsersPage()
{
    // Creating the factory is what registers the page. Being static, it is created once however
    // often this is called, and it lasts until the program ends.
    static TAdminUsersPageADMIN_USER factory;
    Q_UNUSED(factory)
}
