#pragma once

#include <QString>

// The maker's addresses: support page, download page, content folder, web
// site and help namespace prefix. System-wide values: read from the "maker"
// group of the system-wide settings file, built-in defaults otherwise.
struct TMakerAddresses
{
    QString supportUrl = QStringLiteral("https://www.korvunsoftware.com/support/");
    QString downloadUrl = QStringLiteral("https://www.korvunsoftware.com/download/");
    QString contentUrl = QStringLiteral("https://updates.korvunsoftware.com/support/");
    QString webSite = QStringLiteral("https://www.korvunsoftware.com/");
    QString helpNamespacePrefix = QStringLiteral("com.korvunsoftware");

    // The process-wide values; tests change them directly.
    static TMakerAddresses &instance();
    // Reads the system-wide settings file over the defaults.
    void load();
};
