/*
 * Fills two process-wide objects from the system-wide settings file: the address record returned
 * by instance() and the cloud settings with their host lists and key. A value missing from the
 * file leaves what the member already held, so a partial file still yields a full set. Both
 * objects change in place, so code that reads them before load() sees the earlier values.
 */
#include "settings/makeraddresses.h"

#include "database/cloudsettings.h"
#include "settings/programsettings.h"

#include <QSettings>
#include <memory>

TMakerAddresses &TMakerAddresses::instance()
{
    static TMakerAddresses addresses;
    return addresses;
}

void TMakerAddresses::load()
{
    // The unique_ptr takes ownership of the settings object; when there is none, every value stays
    // as it was.
    std::unique_ptr<QSettings> ini(programSettings()->openSystemIni());
    if (!ini)
        return;
    ini->beginGroup(QStringLiteral("maker"));
    // The current value doubles as the fallback for an absent key.
    supportUrl = ini->value(QStringLiteral("support_url"), supportUrl).toString();
    downloadUrl = ini->value(QStringLiteral("download_url"), downloadUrl).toString();
    contentUrl = ini->value(QStringLiteral("content_url"), contentUrl).toString();
    webSite = ini->value(QStringLiteral("web_site"), webSite).toString();
    helpNamespacePrefix = ini->value(QStringLiteral("help_namespace_prefix"), helpNamespacePrefix).toString();
    ini->endGroup();
    // The cloud service addresses tried after the configured host fails.
    TCloudSettings &cloud = TCloudSettings::instance();
    // Read after endGroup(), since inside the group the key would resolve to
    // maker/cloud/service_hosts.
    const QStringList hosts = ini->value(QStringLiteral("cloud/service_hosts")).toStringList();
    if (!hosts.isEmpty())
        cloud.serviceHosts = hosts;
    // Hosts a school reaches over plain HTTP (scrambled bodies), besides this machine.
    const QStringList plainHosts = ini->value(QStringLiteral("cloud/plain_http_hosts")).toStringList();
    if (!plainHosts.isEmpty())
        cloud.plainHttpHosts = plainHosts;
    // The key of scrambled bodies must equal the service's: 15 ASCII characters.
    const QString key = ini->value(QStringLiteral("cloud/scramble_key")).toString();
    if (!key.isEmpty()) {
        // Accepts codes 32 to 126 only, so toLatin1() below yields exactly 15 bytes.
        bool ascii = key.size() == 15;
        for (const QChar c : key)
            ascii = ascii && c.unicode() >= 32 && c.unicode() < 127;
        if (ascii)
            cloud.scrambleKey = key.toLatin1();
        else
            qWarning("cloud/scramble_key is not 15 ASCII characters; the built-in key is used");
    }
}
