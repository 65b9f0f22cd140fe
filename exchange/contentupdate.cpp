/*
 * Raises the supplied content of a database one version at a time. run takes the start from the
 * program settings and the permitted range from the shared versions document, fetching that first
 * if none is loaded, then downloads and applies a bundle for each version that has an address.
 * m_result carries both errors and the user's cancel, and the loop stops as soon as it holds
 * either. Versions applied before a stop stay applied and recorded.
 */
#include "exchange/contentupdate.h"

#include "core/versions.h"
#include "database/dbconnections.h"
#include "exchange/checkupdate.h"
#include "exchange/smallfile.h"
#include "settings/makeraddresses.h"
#include "settings/programsettings.h"

bool TContentUpdate::fetchVersions(TTaskResult &result, QWidget *parent, const QString &caption)
{
    QByteArray data;
    const QString url = TMakerAddresses::instance().contentUrl + QStringLiteral("versions.xml");
    if (!getSmallFile(result, parent, caption, url, data, true))
        return false;
    if (!loadVersionsDocument(data)) {
        result.set(TGetProgramVersions::tr("Returned xml is invalid or missing program_info tag."),
                   TTaskResult::etGeneralError);
        return false;
    }
    return true;
}

TContentUpdate::TContentUpdate(QWidget *parent, const QSqlDatabase &database)
    : TLongRunningTask(true, parent, tr("Processing content updates"), false, TProgressForm::animCloud, 0),
      m_database(database),
      m_parent(parent)
{
    if (TProgressForm *form = window()) {
        form->show();
        form->setMinimumWidth(300);
        connect(form, &TProgressForm::cancelled, this, &TContentUpdate::update_cancelled);
    }
}

TContentUpdate::~TContentUpdate() = default;

// Only marks the result; run notices it after the current download or before the next version. An
// update already being applied is not interrupted from here.
void TContentUpdate::update_cancelled()
{
    m_result.set(QString(), TTaskResult::etUserCancelled);
}

TTaskResult TContentUpdate::run(int toVersion)
{
    m_result.clear();
    m_current = programSettings()->localContentVersion;
    if (!isVersionsDocument()) {
        TTaskResult fetch;
        if (!fetchVersions(fetch, m_parent, TCheckUpdate::tr("Checking for updates")))
            return fetch;
    }
    int lowest = 0, highest = 0;
    const bool found = readVersionsXmlDbVersion(programDatabaseVersion, lowest, highest);
    // With a range of 10 to 14 a start at 12 is accepted and 9 or 15 refused. When highest is 0
    // the start must equal lowest.
    const bool inRange = found && m_current >= lowest && (highest > 0 ? m_current <= highest : m_current == lowest);
    if (!inRange) {
        m_result.set(tr("Internal error: Content version %1 does not match the range of %2 to %3 for database "
                        "version %4.").arg(m_current).arg(lowest).arg(highest).arg(programDatabaseVersion),
                     TTaskResult::etGeneralError);
        return m_result;
    }
    // From 12 in a range of 10 to 14, a toVersion of 0 gives target 14 and 13 gives 13. An
    // explicit 11 is refused, as content never goes backwards; 12 passes and leaves the loop
    // nothing to do.
    if (toVersion <= 0) {
        m_target = highest > 0 ? highest : lowest;
    } else if (toVersion >= m_current && (highest > 0 ? toVersion <= highest : toVersion == lowest)) {
        m_target = toVersion;
    } else {
        m_result.set(tr("Internal error: To-version %1 does not match the range of %2 to %3 for database "
                        "version %4.").arg(toVersion).arg(lowest).arg(highest).arg(programDatabaseVersion),
                     TTaskResult::etGeneralError);
        return m_result;
    }
    while (m_current < m_target && m_result.errorType() == TTaskResult::etNoError) {
        const int next = m_current + 1;
        const QString url = contentUpdateUrl(next);
        // A skipped version is counted in m_current alone. From 12 with no address for 13, the
        // bundle for 14 is applied next and the stored setting goes from 12 straight to 14.
        if (url.isEmpty()) {
            // this version has no bundle of its own
            m_current = next;
            continue;
        }
        QByteArray bundle;
        // bundle addresses come from a downloaded document: never a file
        TTaskResult download;
        if (!getSmallFile(download, m_parent, tr("Getting content update %1").arg(next), url, bundle)) {
            m_result = download;
            break;
        }
        if (m_result.errorType() != TTaskResult::etNoError)
            break;
        // Set before the call because applyUpdate uses m_current as the version to reach. After a
        // failure it is ahead of the database, but the next run starts again from the setting.
        m_current = next;
        if (!applyUpdate(bundle))
            break;
    }
    return m_result;
}

bool TContentUpdate::applyUpdate(const QByteArray &bundle)
{
    // the upgrader checks the bundle's SHA-256 against the versions document before it registers it
    TProgressForm *form = window();
    const QString error = TDatabase::applyContentUpdate(m_database, m_current, bundle, [form](int value, int maximum) {
        if (form)
            form->setProgressValueMaximum(value, maximum);
    });
    if (!error.isEmpty()) {
        m_result.set(error, TTaskResult::etGeneralError);
        return false;
    }
    int dbVersion = -1, contentVersion = -1;
    TTaskResult read;
    // The version is read back from the database, so an update that reported no error but left
    // another number still counts as failed.
    if (!TDatabase::readVersions(read, m_database, dbVersion, contentVersion)) {
        m_result = read;
        return false;
    }
    if (contentVersion != m_current) {
        m_result.set(tr("Applying content update %1 has left the database with value %2.")
                         .arg(m_current).arg(contentVersion),
                     TTaskResult::etGeneralError);
        return false;
    }
    // Written only once the database is confirmed at this version; run and the update check both
    // take their starting point from this setting.
    programSettings()->localContentVersion = m_current;
    return true;
}
