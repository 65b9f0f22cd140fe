/*
 * Gives database tests throwaway inputs: resource bundles compiled with rcc at run time, and
 * private copies of Firebird databases. A bundle starts as loose files in a temporary directory,
 * goes through a generated .qrc file and comes back as bytes, which can be written to disk or
 * registered with Qt's resource system for the life of an object. For databases, the first use of
 * a schema builds a template kept in a process-wide map; later uses copy its file and open the
 * copy under a connection name of their own.
 */
#pragma once

// Builds small resource bundles for tests with rcc: resource paths (without
// the leading ":/") mapped to their content.

#include "tests/support/firebirdfixture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QResource>
#include <QSqlError>
#include <QTemporaryDir>

#include <map>
#include <memory>

class TTestBundle
{
public:
    // Returns the compiled bundle, empty on failure.
    static QByteArray build(const QMap<QString, QByteArray> &files)
    {
        QTemporaryDir dir;
        QString qrc = QStringLiteral("<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n");
        int n = 0;
        for (auto it = files.cbegin(); it != files.cend(); ++it, ++n) {
            const QString name = dir.filePath(QStringLiteral("f%1").arg(n));
            QFile f(name);
            if (!f.open(QIODevice::WriteOnly))
                return QByteArray();
            f.write(it.value());
            f.close();
            // The map key becomes the resource path through the alias, so the numbered name on
            // disk does not show. One arg call fills both places, so a %2 inside a key stays as it
            // is.
            qrc += QStringLiteral("<file alias=\"%1\">%2</file>\n").arg(it.key(), name);
        }
        qrc += QStringLiteral("</qresource>\n</RCC>\n");
        const QString qrcPath = dir.filePath(QStringLiteral("bundle.qrc"));
        QFile q(qrcPath);
        if (!q.open(QIODevice::WriteOnly))
            return QByteArray();
        q.write(qrc.toUtf8());
        q.close();
        const QString out = dir.filePath(QStringLiteral("bundle.rcc"));
        QProcess rcc;
        rcc.start(QStringLiteral(SELVANE_RCC), {QStringLiteral("-binary"), qrcPath, QStringLiteral("-o"), out});
        // The wait also returns false when rcc could not be started, so a missing tool gives the
        // same empty result as a failed compile. The limit is ten minutes.
        if (!rcc.waitForFinished(600000) || rcc.exitCode() != 0)
            return QByteArray();
        QFile r(out);
        if (!r.open(QIODevice::ReadOnly))
            return QByteArray();
        return r.readAll();
    }

    // Writes a bundle to a file.
    static bool write(const QString &path, const QMap<QString, QByteArray> &files)
    {
        const QByteArray data = build(files);
        QFile f(path);
        // The bundle is checked before the file is opened, so a failed build leaves an existing
        // file untouched.
        return !data.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    }
};

// Keeps a bundle registered while it lives.
class TRegisteredBundle
{
public:
    explicit TRegisteredBundle(const QMap<QString, QByteArray> &files) : m_data(TTestBundle::build(files))
    {
        // Qt reads the registered bundle in place, so the bytes must stay in m_data until the
        // destructor has unregistered the same pointer.
        m_ok = !m_data.isEmpty()
               && QResource::registerResource(reinterpret_cast<const uchar *>(m_data.constData()));
    }
    ~TRegisteredBundle()
    {
        if (m_ok)
            QResource::unregisterResource(reinterpret_cast<const uchar *>(m_data.constData()));
    }
    bool ok() const { return m_ok; }

private:
    QByteArray m_data;
    bool m_ok = false;
};

// A database for one test case: a copy of a fixture database built once per
// schema text (building one through isql-fb costs far more than a copy).
class TScratchDb
{
public:
    ~TScratchDb()
    {
        // The connection is closed and removed first; m_dir deletes the database file afterwards,
        // when the members are destroyed.
        if (QSqlDatabase::contains(m_name)) {
            QSqlDatabase::database(m_name, false).close();
            QSqlDatabase::removeDatabase(m_name);
        }
    }

    bool create(const QString &ddl)
    {
        auto &source = templates()[ddl];
        // A failed build empties the slot again, so the next call with this schema tries once
        // more.
        if (!source) {
            source = std::make_unique<TFirebirdFixture>();
            if (!source->create(ddl)) {
                m_error = source->lastError();
                source.reset();
                return false;
            }
            source->database().close();
        }
        // Connection names are global to the process, hence one counter for all objects. The file
        // name can repeat because each object has its own directory.
        static int counter = 0;
        m_name = QStringLiteral("scratch%1").arg(++counter);
        const QString path = m_dir.filePath(QStringLiteral("scratch.fdb"));
        if (!QFile::copy(source->databasePath(), path)) {
            m_error = QStringLiteral("cannot copy the template database");
            return false;
        }
        return TFirebirdFixture::openFile(m_name, path, &m_error).isOpen();
    }
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }
    QString lastError() const { return m_error; }
    // Removed before the application object ends.
    static void dropTemplates() { templates().clear(); }

private:
    static std::map<QString, std::unique_ptr<TFirebirdFixture>> &templates()
    {
        static std::map<QString, std::unique_ptr<TFirebirdFixture>> map;
        return map;
    }

    QTemporaryDir m_dir;
    QString m_name;
    QString m_error;
};
