#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Settings of the cloud connection layer, shared by the client and the
// stand-in service. The scramble key is never logged.
class TCloudSettings
{
public:
    // The process-wide settings (defaults until changed).
    static TCloudSettings &instance();

    static QByteArray defaultScrambleKey();

    // 15 ASCII characters; client and service must agree.
    QByteArray scrambleKey = defaultScrambleKey();
    // Service base URLs tried after the configured host fails, in order,
    // each of the form "//host/httpibase/" (the scheme is added per connection).
    QStringList serviceHosts;
    // Hosts that may be reached over plain HTTP besides loopback ones.
    QStringList plainHttpHosts;
    // PEM CA certificates trusted in addition to the system's (self-signed ones are ignored).
    QStringList caFiles;

    // Whether the host may get plain HTTP requests.
    bool allowsPlainHttp(const QString &host) const;
    static bool isLoopbackHost(const QString &host);
};
