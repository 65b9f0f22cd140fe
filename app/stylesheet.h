#pragma once

// The application style sheet: SCSS compiled with libsass, reloaded when its file changes.

#include <QObject>
#include <QSize>
#include <QTimer>

class QFileSystemWatcher;

// Compiles SCSS in place; false (bytes unchanged) on an error.
bool compileScss(QByteArray &bytes);
// The same, through a folder of compiled sheets named by the hash of their
// source (and of the compiler): a source compiled before is read back. An
// empty folder compiles every time.
bool compileScssCached(QByteArray &bytes, const QString &cacheFolder);

class TStylesheetLoader : public QObject
{
    Q_OBJECT
public:
    explicit TStylesheetLoader(int application, QObject *parent = nullptr);

    // Where compiled sheets are kept between runs (none by default).
    void setCacheFolder(const QString &folder) { m_cacheFolder = folder; }
    void setFileName(const QString &fileName);
    QString fileName() const { return m_fileName; }
    // Compiles the file and applies it; false when it did not compile.
    bool reload();
    QByteArray variables() const;
    int reloadCount() const { return m_reloadCount; }
    QStringList watchedFiles() const;

    // The variable block for given screen values.
    static QByteArray variableBlock(int application, int dpi, qreal dpr, const QSize &button, int buttonPadding);

signals:
    void reloaded(bool ok);

private:
    int m_application;
    QString m_fileName;
    QString m_cacheFolder;
    QFileSystemWatcher *m_watcher;
    QTimer m_reloadTimer;
    int m_reloadCount = 0;
};

// Skin kind of the widgets (0: standard).
class TSkinning : public QObject
{
    Q_OBJECT
public:
    static TSkinning *instance();
    static void deleteInstance();
    int skin() const { return m_skin; }
    void setSkin(int skin);

signals:
    void skinChanged();

private:
    TSkinning() = default;
    int m_skin = 0;
};
