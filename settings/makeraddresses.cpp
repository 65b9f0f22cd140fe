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
    std::unique_ptr<QSettings> ini(programSettings()->openSystemIni());
    if (!ini)
        return;
    ini->beginGroup(QStringLiteral("maker"));
    supportUrl = ini->value(QStringLiteral("support_url"), supportUrl).toString();
    downloadUrl = ini->value(QStringLiteral("download_url"), downloadUrl).toString();
    contentUrl = ini->value(QStringLiteral("content_url"), contentUrl).toString();
    webSite = ini->value(QStringLiteral("web_site"), webSite).toString();
    helpNamespacePrefix = ini->value(QStringLiteral("help_namespace_prefix"), helpNamespacePrefix).toString();
    ini->endGroup();
    // The cloud service addresses tried after the configured host fails.
    const QStringList hosts = ini->value(QStringLiteral("cloud/service_hosts")).toStringList();
    if (!hosts.isEmpty())
        TCloudSettings::instance().serviceHosts = hosts;
}
