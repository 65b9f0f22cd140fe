#include "core/versioninfo.h"

#include <QFile>
#include <QStringList>
#include <QSysInfo>

#include <unistd.h>

// The build may pass its own version-block texts; these are the defaults.
#ifndef SELVANE_PRODUCT_VERSION
#define SELVANE_PRODUCT_VERSION "5, 1, 0, 2"
#endif
#ifndef SELVANE_COPYRIGHT
#define SELVANE_COPYRIGHT "Copyright (C) 2026 Korvun Software. All rights reserved."
#endif

static TProgramVersionInfo *s_versionInfo = nullptr;

TProgramVersionInfo *TProgramVersionInfo::instance()
{
    if (!s_versionInfo)
        s_versionInfo = new TProgramVersionInfo(builtInProductVersion(), builtInCopyright());
    return s_versionInfo;
}

void TProgramVersionInfo::releaseInstance()
{
    // Pointers obtained earlier become invalid here. The next instance() call builds a new object,
    // with the default program name again.
    delete s_versionInfo;
    s_versionInfo = nullptr;
}

QString TProgramVersionInfo::builtInProductVersion()
{
    return QString::fromLatin1(SELVANE_PRODUCT_VERSION);
}

QString TProgramVersionInfo::builtInCopyright()
{
    return QString::fromLatin1(SELVANE_COPYRIGHT);
}

TProgramVersionInfo::TProgramVersionInfo(const QString &productVersion, const QString &copyright)
    : m_copyright(copyright)
    , m_programName(QStringLiteral("Selvane"))
{
    m_versionText = productVersion;
    m_versionText.replace(QStringLiteral(", "), QStringLiteral("."));
    if (m_versionText.isEmpty())
        return;
    const QStringList parts = m_versionText.split(QLatin1Char('.'));
    int *numbers[] = {&m_major, &m_minor, &m_patch, &m_build};
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        bool ok = false;
        const int value = parts.at(i).trimmed().toInt(&ok, 10);
        *numbers[i] = ok ? value : 0;
    }
}

void TProgramVersionInfo::setProgramName(const QString &name)
{
    if (name != m_programName) {
        m_programName = name;
        // The cached text contains the old name; clearing it makes userAgent() build it afresh.
        m_userAgent.clear();
    }
}

QString TProgramVersionInfo::userAgent()
{
    if (m_userAgent.isEmpty()) {
        m_userAgent = m_programName + QStringLiteral("Cloud/") + m_versionText
                      + QStringLiteral(" (%1)").arg(QSysInfo::prettyProductName());
    }
    return m_userAgent;
}

TReentrancyGuard::TReentrancyGuard(TReentrancyFlag *flag)
    : m_flag(flag)
{
    if (m_flag) {
        // Remembering the earlier value lets guards nest: an inner one puts back true, and the
        // outermost puts back the original value. The flag must outlive the guard.
        m_previous = m_flag->m_set;
        m_flag->m_set = true;
    }
}

TReentrancyGuard::~TReentrancyGuard()
{
    if (m_flag)
        m_flag->m_set = m_previous;
}

TDiagnosticScope::TDiagnosticScope(const QString &name, const QString &category)
    : m_name(name)
    , m_category(category.isEmpty() ? QStringLiteral("default") : category)
    , m_startBytes(residentBytes())
{
}

TDiagnosticScope::~TDiagnosticScope()
{
    m_endBytes = residentBytes();
}

qint64 TDiagnosticScope::residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    // The second field is the resident size in pages, so 2500 pages of 4096 bytes give 10240000.
    // Where the file cannot be read or parsed, the result is -1.
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    if (fields.size() < 2)
        return -1;
    bool ok = false;
    const qint64 pages = fields.at(1).toLongLong(&ok);
    if (!ok)
        return -1;
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pages * (pageSize > 0 ? pageSize : 4096);
}
