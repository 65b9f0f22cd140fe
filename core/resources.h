#pragma once

// Resource search prefixes and the registration of resource bundles
// (compiled resource files beside the program or held in memory).

#include <QByteArray>
#include <QString>
#include <memory>

class QFile;

// Sets the search prefixes "i18n", "database", "instruments", "lessons",
// "help", "soundfonts", "images" and "fonts" the first time it is called.
void registerSearchPaths();
// The file a prefixed path ("database:database.rcc") names: the first
// existing match in the prefix's folders, the path unchanged when it has no
// prefix, empty when nothing matches.
QString resolveSearchPath(const QString &path);

// Registers a bundle file (the path may carry a search prefix); the path on
// success, empty on failure.
QString registerResourceFile(const QString &path);
// Unregisters a path returned by registerResourceFile and empties it.
void unregisterResourceFile(QString &path);

// A bundle held in memory, registered under the empty root while the object
// lives. The bytes are not copied and must outlive the object.
class TResourceData
{
public:
    explicit TResourceData(const QByteArray &data);
    ~TResourceData();
    TResourceData(const TResourceData &) = delete;
    TResourceData &operator=(const TResourceData &) = delete;

    bool isRegistered() const { return m_registered; }
    bool unregister();

private:
    const QByteArray &m_data;
    bool m_registered = false;
};

// Scoped registration of a bundle file.
class TResourceRegistration
{
public:
    explicit TResourceRegistration(const QString &path);
    ~TResourceRegistration();
    TResourceRegistration(const TResourceRegistration &) = delete;
    TResourceRegistration &operator=(const TResourceRegistration &) = delete;

    bool isRegistered() const { return !m_fileName.isEmpty(); }
    // The registered path, empty when the registration failed.
    QString fileName() const { return m_fileName; }

private:
    QString m_fileName;
};

// Scoped registration of a bundle held in memory.
class TResourceDataRegistration
{
public:
    explicit TResourceDataRegistration(const QByteArray &data) : m_data(data) {}
    bool isRegistered() const { return m_data.isRegistered(); }

private:
    TResourceData m_data;
};

// One external bundle file (lessons, instruments), mapped into memory and
// registered once; its resources stay readable until it is unregistered.
class TResourceFile
{
public:
    TResourceFile();
    ~TResourceFile();
    TResourceFile(const TResourceFile &) = delete;
    TResourceFile &operator=(const TResourceFile &) = delete;

    // With a bundle registered already: true only when the name is the same.
    bool registerFile(const QString &fileName);
    bool unregisterFile();
    bool isRegistered() const { return m_registered; }
    QString fileName() const { return m_fileName; }

private:
    QString m_fileName;
    uchar *m_mappedData = nullptr;
    std::unique_ptr<QFile> m_file;
    bool m_registered = false;
};
