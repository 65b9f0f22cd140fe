#pragma once

// The program's version and copyright, the user-agent text of its HTTP
// requests, and two small scoped services.

#include <QString>

class TProgramVersionInfo
{
public:
    // The process-wide object, made on first use from the build's version texts.
    static TProgramVersionInfo *instance();
    // Deletes the process-wide object (the start-up object does this at the end).
    static void releaseInstance();

    // Parses the two version-block texts: the product version ("5, 1, 0, 2")
    // and the copyright.
    TProgramVersionInfo(const QString &productVersion, const QString &copyright);

    QString copyright() const { return m_copyright; }
    QString versionText() const { return m_versionText; }
    int major() const { return m_major; }
    int minor() const { return m_minor; }
    int patch() const { return m_patch; }
    int build() const { return m_build; }

    // "<program name>Cloud/<version> (<system name>)", built on first request.
    QString userAgent();
    // The program name the user agent starts with; the settings object sets it.
    void setProgramName(const QString &name);
    QString programName() const { return m_programName; }

    // The version-block texts built into this program.
    static QString builtInProductVersion();
    static QString builtInCopyright();

private:
    QString m_copyright;
    QString m_versionText;
    int m_major = 0;
    int m_minor = 0;
    int m_patch = 0;
    int m_build = 0;
    QString m_programName;
    QString m_userAgent;
};

class TReentrancyFlag
{
public:
    bool isSet() const { return m_set; }

private:
    friend class TReentrancyGuard;
    bool m_set = false;
};

// Sets the flag while it lives and then restores the previous value.
class TReentrancyGuard
{
public:
    explicit TReentrancyGuard(TReentrancyFlag *flag);
    explicit TReentrancyGuard(TReentrancyFlag &flag) : TReentrancyGuard(&flag) {}
    ~TReentrancyGuard();
    TReentrancyGuard(const TReentrancyGuard &) = delete;
    TReentrancyGuard &operator=(const TReentrancyGuard &) = delete;

private:
    TReentrancyFlag *m_flag;
    bool m_previous = false;
};

// Samples the process's resident size when it opens and when it closes.
class TDiagnosticScope
{
public:
    explicit TDiagnosticScope(const QString &name, const QString &category = QStringLiteral("default"));
    ~TDiagnosticScope();
    TDiagnosticScope(const TDiagnosticScope &) = delete;
    TDiagnosticScope &operator=(const TDiagnosticScope &) = delete;

    QString name() const { return m_name; }
    QString category() const { return m_category; }
    qint64 startResidentBytes() const { return m_startBytes; }
    qint64 endResidentBytes() const { return m_endBytes; }

    // The resident size of this process in bytes, -1 when unknown.
    static qint64 residentBytes();

private:
    QString m_name;
    QString m_category;
    qint64 m_startBytes = -1;
    qint64 m_endBytes = -1;
};
