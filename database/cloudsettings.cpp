/*
 * Decides which hosts may be reached over plain HTTP: loopback ones at once, others when the
 * process-wide settings list them.
 */
#include "database/cloudsettings.h"

#include <QHostAddress>

TCloudSettings &TCloudSettings::instance()
{
    static TCloudSettings settings;
    return settings;
}

QByteArray TCloudSettings::defaultScrambleKey()
{
    return QByteArrayLiteral("q7Vr#Lm2xTs9!Kd");
}

bool TCloudSettings::isLoopbackHost(const QString &host)
{
    QString h = host.trimmed();
    // An IPv6 host may come in brackets as in a URL, which QHostAddress does not parse: "[::1]" is
    // checked as "::1".
    if (h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']')))
        h = h.mid(1, h.size() - 2);
    if (h.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(h) && address.isLoopback();
}

bool TCloudSettings::allowsPlainHttp(const QString &host) const
{
    if (isLoopbackHost(host))
        return true;
    for (const QString &allowed : plainHttpHosts) {
        if (allowed.trimmed().compare(host, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
