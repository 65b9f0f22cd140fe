#pragma once

// A page of school-wide settings kept in the settings row: its widgets made
// by name in a column, the changed values taken from them and the row saved
// in one transaction, and the page shown in a form of its own.

#include <QLabel>
#include <QString>

#include "admin/adminpage.h"

class QCheckBox;
class QVBoxLayout;

class TSettingsFormPage : public TAdminPage
{
    Q_OBJECT
public:
    // The page in a generic administration form, a dialog of the owner.
    static TAdminForm *showInForm(TSettingsFormPage *page, QWidget *owner);

protected:
    TSettingsFormPage(const char *pageName, int pageId, TAppSession *session, QWidget *parent);

    template<typename T>
    static T *named(QWidget *parent, const char *name)
    {
        auto *w = new T(parent);
        w->setObjectName(QLatin1String(name));
        return w;
    }
    static QLabel *wrapped(QWidget *parent, const char *name);

    // Which settings a save changes.
    struct TChanges
    {
        bool any = false;
        void take(bool &setting, const QCheckBox *box);
        void take(int &setting, int value);
    };
    // Writes the settings row when changes.any or an earlier save failed; the
    // messages are the page's own texts for a failed save and commit.
    bool saveSettingsRow(const TChanges &changes, const QString &saveError, const QString &commitError);

    QVBoxLayout *column() const { return m_column; }

private:
    QVBoxLayout *m_column;
    // The settings hold values whose row a failed save did not write.
    bool m_unsaved = false;
};
