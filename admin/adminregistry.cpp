/*
 * Registers form objects with the manager and page factories in a table by page id, from their
 * constructors.
 */
#include "admin/adminregistry.h"

#include <QCoreApplication>

#include "admin/adminmanager.h"

namespace {
// A plain pointer is null before any constructor runs, so static factories may register in
// whatever order they are built.
QHash<int, TAdminPageFactory *> *g_pages = nullptr;
}

TRegisteredAdmin::TRegisteredAdmin(int formId) : m_formId(formId)
{
    // The derived part is not built yet, so create() must not be called from this registration.
    TAdminManager::instance()->registerForm(this);
}

TRegisteredAdmin::~TRegisteredAdmin() = default;

TAdminPageFactory::TAdminPageFactory(int pageId, const QString &name, const char *caption)
    : m_name(name), m_caption(caption), m_pageId(pageId)
{
    if (!g_pages)
        g_pages = new QHash<int, TAdminPageFactory *>;
    // A second factory with the same id replaces the first in the table.
    g_pages->insert(pageId, this);
}

TAdminPageFactory::~TAdminPageFactory()
{
    // The registrations end together at exit: later lookups find nothing.
    delete g_pages;
    g_pages = nullptr;
}

QString TAdminPageFactory::translatedCaption() const
{
    return QCoreApplication::translate("TAdminPage", m_caption);
}

TAdminPageFactory *TAdminPageFactory::find(int pageId)
{
    return g_pages ? g_pages->value(pageId, nullptr) : nullptr;
}
