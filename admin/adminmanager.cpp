/*
 * Reads the help addresses and a two-level administration menu from the database, and ties menu
 * entries to the registrations that can create their forms. Forms must be registered before load
 * runs, because a menu item looks up its registration just once, while its row is read. The
 * manager is one object, created on first use, which owns the menu items but only points at the
 * registrations. Items keep the stored caption beside the shown one, so a language change needs no
 * new query.
 */
#include "admin/adminmanager.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "admin/adminregistry.h"
#include "database/contenttext.h"
#include "core/taskresult.h"

namespace {
TAdminManager *g_manager = nullptr;
const int adminMenuCaptionColumn = 44;

// The column is looked up by name without regard to case, so the upper-case names match however
// the driver spells them. NULL reads as 0.
int fieldInt(const QSqlQuery &query, const char *name)
{
    return query.value(query.record().indexOf(QLatin1String(name))).toInt();
}

QString fieldText(const QSqlQuery &query, const char *name)
{
    return query.value(query.record().indexOf(QLatin1String(name))).toString().trimmed();
}
}

TAdminMenuItem::~TAdminMenuItem()
{
    // An item owns its children, so deleting a top item frees its whole branch.
    while (!children.isEmpty())
        delete children.takeLast();
}

void TAdminMenuItem::retranslate()
{
    // Starts from the stored caption, since translating an already translated one would fail on a
    // second language change.
    caption = translateContentText(adminMenuCaptionColumn, storedCaption);
}

TAdminManager *TAdminManager::instance()
{
    if (!g_manager)
        g_manager = new TAdminManager;
    return g_manager;
}

void TAdminManager::deleteInstance()
{
    delete g_manager;
    g_manager = nullptr;
}

TAdminManager::~TAdminManager()
{
    clearMenu();
    // Covers a direct delete as well, so instance() can't hand out a dangling pointer.
    if (g_manager == this)
        g_manager = nullptr;
}

void TAdminManager::clearMenu()
{
    while (!m_menu.isEmpty())
        delete m_menu.takeLast();
}

bool TAdminManager::load(TTaskResult &result, const QSqlDatabase &database, int appNum)
{
    QSqlQuery query(database);
    // Help entries are kept once read, while the menu is rebuilt on every call.
    if (m_help.isEmpty()) {
        const QString sql = QStringLiteral("SELECT * FROM g_admin g ORDER by g.admin_form_id");
        if (!query.exec(sql)) {
            result.setDatabaseError(query.lastError().text(), sql);
            return false;
        }
        while (query.next())
            m_help.append(qMakePair(fieldInt(query, "ADMIN_FORM_ID"), fieldText(query, "HELP_URL")));
    }

    clearMenu();
    const QString sql = QStringLiteral("select * from G_ADMIN_MENU where APP_NUM = %1 order by PARENT_ID, MENU_ID")
                            .arg(appNum);
    if (!query.exec(sql)) {
        result.setDatabaseError(query.lastError().text(), sql);
        return false;
    }
    while (query.next()) {
        const int parentId = fieldInt(query, "PARENT_ID");
        TAdminMenuItem *parent = nullptr;
        // Sorting by PARENT_ID puts the rows with parent 0 first, so the top items exist before
        // their children arrive. A row with PARENT_ID 3 is hung under the top item whose MENU_ID
        // is 3, and is skipped if there is none.
        if (parentId != 0) {
            for (TAdminMenuItem *top : qAsConst(m_menu)) {
                if (top->menuId == parentId) {
                    parent = top;
                    break;
                }
            }
            if (!parent)
                continue;
        }
        auto *item = new TAdminMenuItem;
        item->appNum = fieldInt(query, "APP_NUM");
        item->menuId = fieldInt(query, "MENU_ID");
        item->parentId = parentId;
        item->storedCaption = fieldText(query, "CAPTION");
        item->caption = item->storedCaption;
        item->formId = fieldInt(query, "ADMIN_FORM_ID");
        item->tabIndex = fieldInt(query, "FORM_TAB_INDEX");
        item->registration = findRegistration(item->formId);
        if (parent)
            parent->children.append(item);
        else
            m_menu.append(item);
    }
    retranslateMenu();
    return true;
}

bool TAdminManager::isSafeHelpPath(const QString &path)
{
    // A leading "//" would be read as a host name and not as a path.
    if (!path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1String("//")))
        return false;
    if (path.contains(QLatin1Char(';')) || path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')))
        return false;
    return !path.contains(QLatin1String(":"));
}

QString TAdminManager::helpUrl(int formId, int argument) const
{
    for (const auto &entry : m_help) {
        if (entry.first != formId)
            continue;
        QString url = entry.second;
        if (url.contains(QLatin1String("%1")))
            url.replace(QLatin1String("%1"), QString::number(argument));
        // The check comes after the argument is filled in, so it sees the final address. The first
        // entry for the form decides, even when its path is refused.
        return isSafeHelpPath(url) ? url : QString();
    }
    return QString();
}

void TAdminManager::retranslateMenu()
{
    for (TAdminMenuItem *item : qAsConst(m_menu)) {
        item->retranslate();
        for (TAdminMenuItem *child : qAsConst(item->children))
            child->retranslate();
    }
}

void TAdminManager::registerForm(TRegisteredAdmin *registration)
{
    // The first registration for a form id wins; a later one with the same id is ignored.
    if (!findRegistration(registration->formId()))
        m_registrations.append(registration);
}

TRegisteredAdmin *TAdminManager::findRegistration(int formId) const
{
    for (TRegisteredAdmin *registration : m_registrations) {
        if (registration->formId() == formId)
            return registration;
    }
    return nullptr;
}

TAdminForm *TAdminManager::createForm(int formId, int showPage, int currentNum, TAppSession *session,
                                      QWidget *parent) const
{
    TRegisteredAdmin *registration = findRegistration(formId);
    return registration ? registration->create(showPage, session, parent, currentNum) : nullptr;
}
