/*
 * Gives settings pages their name and column, collects changed values and writes the settings row.
 * A page first runs take() for each setting, which updates the settings object in memory, and then
 * passes the TChanges to saveSettingsRow().
 */
#include "admin/settingsformpage.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "admin/adminformgeneric.h"
#include "database/dbtransaction.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "widgets/forms.h"

TSettingsFormPage::TSettingsFormPage(const char *pageName, int pageId, TAppSession *session, QWidget *parent)
    : TAdminPage(pageId, session, parent)
{
    setObjectName(QLatin1String(pageName));
    m_column = new QVBoxLayout(this);
}

TAdminForm *TSettingsFormPage::showInForm(TSettingsFormPage *page, QWidget *owner)
{
    return new TAdminFormGeneric(page, owner, dialogWindowFlags);
}

QLabel *TSettingsFormPage::wrapped(QWidget *parent, const char *name)
{
    QLabel *label = named<QLabel>(parent, name);
    label->setWordWrap(true);
    return label;
}

// any is raised but not cleared here, so one TChanges can gather a whole page: one differing value
// among ten equal ones is enough to cause a save.
void TSettingsFormPage::TChanges::take(bool &setting, const QCheckBox *box)
{
    if (setting != box->isChecked()) {
        setting = box->isChecked();
        any = true;
    }
}

void TSettingsFormPage::TChanges::take(int &setting, int value)
{
    if (setting != value) {
        setting = value;
        any = true;
    }
}

bool TSettingsFormPage::saveSettingsRow(const TChanges &changes, const QString &saveError, const QString &commitError)
{
    // After a failed save the settings already equal the widgets, so a second try finds
    // changes.any false; m_unsaved still lets it through to the write.
    if (!changes.any && !m_unsaved)
        return true;
    TProgramSettings *settings = programSettings();
    const QSqlDatabase db = session() ? session()->mainDatabase() : QSqlDatabase();
    TTaskResult result;
    TDbTransaction transaction(db);
    // the settings keep the new values either way; until the row is written every try saves it
    m_unsaved = true;
    if (!settings->saveToDatabase(result, db)) {
        showError(saveError, result, false);
        return false;
    }
    if (!transaction.commit(result)) {
        // saveToDatabase() succeeded but its row was not committed, so the settings are marked as
        // still to be written.
        settings->modified = true;
        showError(commitError, result, false);
        return false;
    }
    m_unsaved = false;
    return true;
}
