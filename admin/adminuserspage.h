#pragma once

// The users page: the school's users beside the details of the selected
// one, with new and delete buttons and a menu for importing and exporting
// students, clearing results and choosing which classes the list shows.

#include <QList>
#include <QSqlDatabase>

#include <functional>

#include "admin/adminpage.h"
#include "users/user.h"
#include "widgets/valuename.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;
class TComboBox;
class TEditUser;
class TTableWidget;
class TTaskResult;

class TAdminUsersPage : public TAdminPage
{
    Q_OBJECT
public:
    TAdminUsersPage(int pageId, TAppSession *session, QWidget *parent = nullptr);
    ~TAdminUsersPage() override;

    void retranslate() override;
    bool canLeave() override;

    bool saveUsers();
    void saveAndReloadUsers(int selectNum);
    bool offerFullSecurity();

    int currentUserNum() const { return m_currentUserNum; }
    QList<int> selectedUserNums() const { return m_selectedUserNums; }
    QMenu *clearResultsMenu() const { return m_clearResultsMenu; }

    // The picker of courses or tests to clear (tests script it).
    using TListPicker = std::function<QList<int>(QWidget *, const TValueNameList &, const QString &title,
                                                 const QString &instructions)>;
    static void setListPicker(TListPicker picker);
    // The open- and save-file dialogs (tests script them).
    using TFileChooser = std::function<QString(QWidget *, bool save, const QString &title, const QString &folder,
                                               const QString &filter)>;
    static void setFileChooser(TFileChooser chooser);
    // After full security was switched on: the administrator logs in (the
    // program shows its login dialog); true when the login succeeded.
    using TSecurityLogin = std::function<bool(QWidget *, TAppSession *, const TUser &administrator)>;
    static void setSecurityLogin(TSecurityLogin login);
    // The full address of the sample student file of the current mode.
    static QString sampleAddress(bool cloud);

signals:
    void userClassChanged(int classNum);

public slots:
    void setFocusToLoginName();
    void classSelected(int classNum, bool multipleSelected);

private slots:
    void on_btnNewUser_clicked();
    void on_btnDeleteUser_clicked();
    void on_actionImport_triggered();
    void on_actionExport_triggered();
    void on_actionResClearUserAllPrac_triggered();
    void on_actionResClearUserAllTests_triggered();
    void on_actionResClearUserAllCourses_triggered();
    void on_actionResClearUserSelectedTests_triggered();
    void on_actionResClearUserSelectedCourses_triggered();
    void classUserFilterType_triggered(QAction *action);
    void on_editUser_userClassChanged(const QList<int> &classes, int classNum);
    void on_editUser_userInstrumentChanged(int value);
    void on_editUser_nameTextEdited(const QString &text);
    void on_editUser_mustChangePasswordStateChanged(int value);
    void on_editUser_useInstrumentForDrillsStateChanged(int value);
    void on_userClassFilter_currentIndexChanged(int index);
    void on_userList_itemSelectionChanged();
    void classRenamed(int classNum, const QString &name);
    void userRenamed(int userNum, const QString &name);
    void refreshClassList(int selectNum = 0);
    void refreshUserList(int selectNum = -1);
    void refreshListLabel();
    void reselectUser();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum TClearKind { ckCourses, ckPractice, ckTests };
    void showSelectedUser();
    void updateUserActions(bool multiple, TUser *user, bool isSelf);
    void clearAllResults(TClearKind kind);
    void clearChosenResults(bool courses);
    // Applies a change to every selected user the editor may change, then saves.
    void applyToSelected(const std::function<bool(TUser &)> &change);
    int filterClassNum(int defaultValue) const;
    void retranslateTexts();

    int m_currentUserNum = 0;
    QList<int> m_selectedUserNums;
    // the class shown was chosen on the classes page, which read its users
    bool m_classFromClassesPage = false;
    bool m_busy = true;
    bool m_filterGuard = false;
    int m_reselectUserNum = 0;
    bool m_securityPromptArmed = false;
    int m_editorAccess = 0;
    int m_previousClassIndex = 0;
    TUser m_placeholderUser;

    QWidget *userListGroup = nullptr;
    QWidget *userActions = nullptr;
    QToolButton *btnNewUser = nullptr;
    QToolButton *btnDeleteUser = nullptr;
    QToolButton *btnMiscUserMenu = nullptr;
    QLabel *labelUserList = nullptr;
    QWidget *filterGroup = nullptr;
    TComboBox *userClassFilter = nullptr;
    TTableWidget *userList = nullptr;
    QWidget *userDetailsGroup = nullptr;
    QLabel *labelUserDetails = nullptr;
    QScrollArea *editUserScrollArea = nullptr;
    QWidget *editUserContents = nullptr;
    QLabel *ltiMessage = nullptr;
    TEditUser *editUser = nullptr;

    QMenu *m_usersMenu = nullptr;
    QMenu *m_clearResultsMenu = nullptr;
    QActionGroup *m_classScopeGroup = nullptr;
    QAction *actionImport = nullptr;
    QAction *actionExport = nullptr;
    QAction *actionResClearUserAllCourses = nullptr;
    QAction *actionResClearUserAllPrac = nullptr;
    QAction *actionResClearUserAllTests = nullptr;
    QAction *actionResClearUserSelectedCourses = nullptr;
    QAction *actionResClearUserSelectedTests = nullptr;
    QAction *actionShowUsersCurrentClass = nullptr;
    QAction *actionShowUsersAllClasses = nullptr;
};

class TAdminForm;
// The page in a generic administration form for the main window.
TAdminForm *showAdminUsersPage(int pageId, TAppSession *session, QWidget *window);
// Registers the page under id 10 ("user", "Users").
void registerAdminUsersPage();
