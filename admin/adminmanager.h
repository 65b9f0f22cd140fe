#pragma once

// The administration manager: help addresses (G_ADMIN), the administration
// menu tree (G_ADMIN_MENU) and the list of form registrations.

#include <QList>
#include <QPair>
#include <QString>

class QSqlDatabase;
class QWidget;
class TAdminForm;
class TAppSession;
class TRegisteredAdmin;
class TTaskResult;

class TAdminMenuItem
{
public:
    TAdminMenuItem() = default;
    ~TAdminMenuItem();
    TAdminMenuItem(const TAdminMenuItem &) = delete;
    TAdminMenuItem &operator=(const TAdminMenuItem &) = delete;

    int appNum = 0;
    int menuId = 0;
    int parentId = 0;
    QString caption;
    QString storedCaption;
    int formId = 0;
    int tabIndex = 0;
    TRegisteredAdmin *registration = nullptr;
    QList<TAdminMenuItem *> children;

    void retranslate();
};

class TAdminManager
{
public:
    static TAdminManager *instance();
    // Deletes the manager (the start-up object does so when it ends).
    static void deleteInstance();
    ~TAdminManager();

    bool load(TTaskResult &result, const QSqlDatabase &database, int appNum);
    QString helpUrl(int formId, int argument) const;
    void retranslateMenu();

    void registerForm(TRegisteredAdmin *registration);
    TRegisteredAdmin *findRegistration(int formId) const;
    TAdminForm *createForm(int formId, int showPage, int currentNum, TAppSession *session, QWidget *parent) const;

    const QList<TAdminMenuItem *> &menuItems() const { return m_menu; }
    int helpEntryCount() const { return m_help.size(); }

    // A stored help path is used only when it is a plain path of the help
    // collection: it starts with "/" and holds no scheme, ";" or line break.
    static bool isSafeHelpPath(const QString &path);

private:
    TAdminManager() = default;
    void clearMenu();

    QList<QPair<int, QString>> m_help;
    QList<TAdminMenuItem *> m_menu;
    QList<TRegisteredAdmin *> m_registrations;
};
