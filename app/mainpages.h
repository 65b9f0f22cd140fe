#pragma once

// The logged-in main window's central widget: a tool bar of page buttons
// above a stack of administration and student pages.

#include <QFrame>
#include <QMap>
#include <QPointer>

#include <functional>

#include "admin/adminpage.h"
#include "widgets/forms.h"

class QAction;
class QLabel;
class QStackedWidget;
class QToolBar;
class TActivityToolBar;
class TAdminForm;
class TAppSession;
class TMainPageSettingsMenu;

class TMainPages : public QFrame, public IMessageRoutines
{
    Q_OBJECT
    Q_INTERFACES(IMessageRoutines)
public:
    // What the container asks about the logged-in user. The session supplies
    // it once the login joins; tests set their own.
    struct TUserState {
        std::function<bool()> loggedIn;
        std::function<bool()> student;
        // The one access rule of pages and forms for an id.
        std::function<bool(int adminId, qulonglong showPage)> mayUse;
        std::function<bool(const char *pageSwitch)> pageSwitchOn;
        std::function<bool()> cloudMode;
        std::function<bool()> teacher;
    };

    TMainPages(TAppSession *session, QWidget *parent = nullptr, int appNum = 1);
    ~TMainPages() override;

    void setUserState(const TUserState &state);
    // Logical DPI / 96 of the screen the icons are chosen for (tests inject it).
    void setScreenScale(qreal scale);

    bool showPage(int pageId);
    bool canLeavePage();
    void setNavigationEnabled(bool enabled);
    // False while an activity runs.
    bool navigationEnabled() const;
    void rebuildForUser(int startKind, bool localIsMain);
    void discardPages();
    void retranslate();
    QString currentPageCopyright() const;

    QStackedWidget *pageStack() const { return m_pageStack; }
    // The bar shown while an activity runs; the runner fills it.
    TActivityToolBar *activityToolBar() const { return m_activityBar; }
    bool activityToolBarShown() const;
    QToolBar *normalToolBar() const { return m_toolBar; }
    TMainPageSettingsMenu *settingsMenu() const { return m_settingsMenu; }
    TAdminPage *currentPage() const { return m_currentPage; }
    QAction *pageAction(int pageId) const { return m_actions.value(pageId); }
    void rebuildToolBar();
    // Marks the practice page for a reload of its topics.
    void refreshPractisePage();
    // The practice page, when it exists, takes its widgets' styles again.
    void repolishPractisePage();

signals:
    void showAdmin(int formId, qulonglong showPage, int currentNum);
    void showAdminForm(TAdminForm *form, bool needsConnect);
    void showCopyright();

private slots:
    void actionTriggered();
    void settingsActionTriggered(QAction *action);

public slots:
    void showNormalToolBar();
    void showNormalToolBarEnable(bool enabled);
    void showActivityToolBar();

private:
    bool doubleResolution() const;
    void clearToolBar();
    void addButton(int pageId, bool enabled);
    // A button left for a menu or a message box keeps its hover look, as no
    // leave event reaches it: the buttons the cursor is not over lose it.
    void clearStaleHover();
    void addPage(TAdminPage *page, int availableHeight);
    TAdminPage *setCurrentPage(int pageId);
    bool allowed(int pageId) const;
    bool switchOn(const char *name) const;
    void warn(const QString &text);

    TAppSession *m_session;
    QMap<int, TAdminPage *> m_pages;
    QPointer<TAdminPage> m_currentPage;
    QStackedWidget *m_pageStack = nullptr;
    QFrame *m_content = nullptr;
    QMap<int, QAction *> m_actions;
    QToolBar *m_toolBar = nullptr;
    QStackedWidget *m_toolBarStack = nullptr;
    QWidget *m_toolBarArea = nullptr;
    QLabel *m_logo = nullptr;
    TActivityToolBar *m_activityBar = nullptr;
    TMainPageSettingsMenu *m_settingsMenu = nullptr;
    TUserState m_user;
    int m_appNum;
    qreal m_screenScale = 0;
};
