/*
 * Maps search prefixes to folders and registers resource bundles from files, from memory or from a
 * mapped file. The scoped classes undo their registration on destruction. Qt finds a registration
 * again by the same path or address, so each holder keeps exactly what it registered with until it
 * is unregistered.
 */
#include "core/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>

#include <cstring>

void registerSearchPaths()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The folders lie beside the executable, so the application object must exist before this
    // call; only "fonts" points into the compiled-in resources.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    QDir::setSearchPaths(QStringLiteral("i18n"), {program + QStringLiteral("/i18n")});
    QDir::setSearchPaths(QStringLiteral("database"), {program});
    QDir::setSearchPaths(QStringLiteral("instruments"), {program});
    QDir::setSearchPaths(QStringLiteral("lessons"), {program + QStringLiteral("/lessons")});
    QDir::setSearchPaths(QStringLiteral("help"), {program});
    QDir::setSearchPaths(QStringLiteral("soundfonts"), {program});
    QDir::setSearchPaths(QStringLiteral("images"), {program + QStringLiteral("/images")});
    QDir::setSearchPaths(QStringLiteral("fonts"), {QStringLiteral(":fonts")});
}

QString resolveSearchPath(const QString &path)
{
    const int colon = path.indexOf(QLatin1Char(':'));
    // No prefix, a resource path (":/x") or a drive letter ("C:")
    if (colon < 2)
        return path;
    const QString prefix = path.left(colon);
    const QString name = path.mid(colon + 1);
    const QStringList folders = QDir::searchPaths(prefix);
    // An unknown prefix leaves the path unchanged, while a known prefix with no matching file
    // gives an empty text below.
    if (folders.isEmpty())
        return path;
    for (const QString &folder : folders) {
        const QString candidate = QDir(folder).filePath(name);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

QString registerResourceFile(const QString &path)
{
    const QString file = resolveSearchPath(path);
    // The path may come back unchanged and unchecked from resolveSearchPath(), so the file is
    // tested here as well.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return QString();
    return QResource::registerResource(file) ? file : QString();
}

void unregisterResourceFile(QString &path)
{
    if (path.isEmpty())
        return;
    QResource::unregisterResource(path);
    path.clear();
}

TResourceData::TResourceData(const QByteArray &data) : m_data(data)
{
    // Shorter data cannot hold a bundle header; the toolkit would read past it.
    if (m_data.size() >= 20 && m_data.startsWith("qres"))
        m_registered = QResource::registerResource(reinterpret_cast<const uchar *>(m_data.constData()));
}

TResourceData::~TResourceData()
{
    unregister();
}

// Returns true when nothing is registered. On a failure the flag stays set, so the call can be
// repeated.
bool TResourceData::unregister()
{
    if (!m_registered)
        return true;
    if (!QResource::unregisterResource(reinterpret_cast<const uchar *>(m_data.constData())))
        return false;
    m_registered = false;
    return true;
}

TResourceRegistration::TResourceRegistration(const QString &path)
    : m_fileName(registerResourceFile(path))
{
}

TResourceRegistration::~TResourceRegistration()
{
    unregisterResourceFile(m_fileName);
}

TResourceFile::TResourceFile() = default;

TResourceFile::~TResourceFile()
{
    unregisterFile();
}

bool TResourceFile::registerFile(const QString &fileName)
{
    // Names are compared as the caller wrote them, prefix included, not as resolved paths.
    if (m_registered)
        return fileName == m_fileName;
    m_fileName = fileName;
    m_file = std::make_unique<QFile>(resolveSearchPath(fileName));
    if (!m_file->open(QIODevice::ReadOnly)) {
        m_file.reset();
        m_fileName.clear();
        return false;
    }
    const qint64 size = m_file->size();
    // An empty file is not mapped and fails below like a failed mapping.
    m_mappedData = size > 0 ? m_file->map(0, size) : nullptr;
    m_file->close(); // the mapping stays while the file object lives
    if (!m_mappedData) {
        m_file.reset();
        m_fileName.clear();
        return false;
    }
    // The size is tested first so that the comparison never reads past a short mapping. Any
    // failure unmaps the bytes and clears the name, leaving the object ready for another try.
    if (size < 20 || std::memcmp(m_mappedData, "qres", 4) != 0
        || !QResource::registerResource(m_mappedData)) {
        m_file->unmap(m_mappedData);
        m_mappedData = nullptr;
        m_file.reset();
        m_fileName.clear();
        return false;
    }
    m_registered = true;
    return true;
}

bool TResourceFile::unregisterFile()
{
    if (!m_registered)
        return true;
    const bool unregistered = QResource::unregisterResource(m_mappedData);
    // The bytes are unmapped only once Qt has let go of them, since resources still in use would
    // read from unmapped memory.
    const bool unmapped = unregistered && m_file->unmap(m_mappedData);
    if (unregistered && unmapped) {
        m_registered = false;
        m_mappedData = nullptr;
        m_file.reset();
        m_fileName.clear();
    }
    return unregistered && unmapped;
}
