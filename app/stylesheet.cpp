/*
 * Turns an SCSS source into the application's style sheet and keeps it current. reload() puts
 * variables measured from the screen and widget style in front of the file's text, has the result
 * compiled or fetched from the disk cache, and applies it; a watcher on the file leads back to
 * reload() after a short pause. A failed compile leaves the sheet in force untouched. A separate
 * skinning object, made on first use, holds the current skin number and signals when it changes.
 */
#include "app/stylesheet.h"

#include "core/utilities.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QFileSystemWatcher>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <sass.h>

#include <cstdlib>
#include <cstring>

namespace {

const int maxCachedSheets = 8;

// @debug, @warn and @error are silent and never stop the compile.
union Sass_Value *silentDirective(const union Sass_Value *, Sass_Function_Entry, struct Sass_Compiler *)
{
    return sass_make_null();
}

} // namespace

bool compileScss(QByteArray &bytes)
{
    // libsass releases this buffer with free(), so it must come from malloc. The extra byte holds
    // the terminating zero that marks the end of the source.
    char *source = static_cast<char *>(std::malloc(size_t(bytes.size()) + 1));
    if (!source)
        return false;
    std::memcpy(source, bytes.constData(), size_t(bytes.size()));
    source[bytes.size()] = '\0';
    struct Sass_Data_Context *data = sass_make_data_context(source);   // takes the buffer
    struct Sass_Context *context = sass_data_context_get_context(data);
    struct Sass_Options *options = sass_context_get_options(context);
    sass_option_set_output_style(options, SASS_STYLE_NESTED);
    sass_option_set_precision(options, 5);
    Sass_Function_List functions = sass_make_function_list(3);
    sass_function_set_list_entry(functions, 0, sass_make_function("@debug($string)", silentDirective, nullptr));
    sass_function_set_list_entry(functions, 1, sass_make_function("@warn($string)", silentDirective, nullptr));
    sass_function_set_list_entry(functions, 2, sass_make_function("@error($string)", silentDirective, nullptr));
    sass_option_set_c_functions(options, functions);

    sass_compile_data_context(data);
    bool ok = false;
    if (sass_context_get_error_status(context) == 0) {
        const char *output = sass_context_get_output_string(context);
        // The output belongs to the context, so it is copied before the context is deleted. On an
        // error, bytes keeps the source it came with.
        bytes = QByteArray(output ? output : "");
        ok = true;
    }
    sass_delete_data_context(data);
    return ok;
}

bool compileScssCached(QByteArray &bytes, const QString &cacheFolder)
{
    if (cacheFolder.isEmpty())
        return compileScss(bytes);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayLiteral("libsass "));
    hash.addData(libsass_version());
    // These words stand for the output style and precision set in compileScss(). A change to
    // either option there must be made here too, or sheets cached under the old options would
    // still be served.
    hash.addData(QByteArrayLiteral(" nested 5\n"));
    hash.addData(bytes);
    const QString path
        = cacheFolder + QLatin1Char('/') + QString::fromLatin1(hash.result().toHex()) + QStringLiteral(".css");
    QFile cached(path);
    if (cached.open(QIODevice::ReadOnly)) {
        bytes = cached.readAll();
        return true;
    }
    if (!compileScss(bytes))
        return false;
    // a sheet that cannot be kept is still used
    if (QDir().mkpath(cacheFolder)) {
        // QSaveFile writes to a temporary file and renames it on commit(), so a short write leaves
        // no half sheet under this name.
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
            file.commit();
        // the newest few are kept: an edited sheet leaves one file per save
        const QFileInfoList kept
            = QDir(cacheFolder).entryInfoList({QStringLiteral("*.css")}, QDir::Files, QDir::Time);
        // QDir::Time lists the newest first, so with 10 files those at index 8 and 9 go. Reading a
        // cached sheet does not change its modification time, so age counts from when it was
        // written.
        for (int i = maxCachedSheets; i < kept.size(); ++i)
            QFile::remove(kept.at(i).absoluteFilePath());
    }
    return true;
}

TStylesheetLoader::TStylesheetLoader(int application, QObject *parent)
    : QObject(parent), m_application(application), m_watcher(new QFileSystemWatcher(this))
{
    m_reloadTimer.setSingleShot(true);
    m_reloadTimer.setInterval(500);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        // Each change restarts the wait, so a burst of writes causes one reload: changes at 0 and
        // 300 ms lead to it at 800 ms.
        m_reloadTimer.stop();
        m_reloadTimer.start();
    });
    connect(&m_reloadTimer, &QTimer::timeout, this, [this] { reload(); });
}

void TStylesheetLoader::setFileName(const QString &fileName)
{
    m_fileName = fileName;
    reload();
}

QStringList TStylesheetLoader::watchedFiles() const
{
    return m_watcher->files();
}

QByteArray TStylesheetLoader::variableBlock(int application, int dpi, qreal dpr, const QSize &button,
                                            int buttonPadding)
{
    QStringList lines;
    lines << QStringLiteral("$platform: linux;");
    if (application == 1)
        lines << QStringLiteral("$app: selvane;");
    else if (application == 2)
        lines << QStringLiteral("$app: vellomir;");
    lines << QStringLiteral("$dpi: %1px;").arg(dpi);
    lines << QStringLiteral("$dpr: %1;").arg(QString::number(dpr, 'g', 6));
    // A whole-number percentage of 96 dpi, rounded down: 120 dpi gives 125/100, and 100 dpi gives
    // 104/100.
    lines << QStringLiteral("$fontscale: %1/100;").arg(dpi * 100 / 96);
    lines << QStringLiteral("$min_button_width: %1px;").arg(button.width());
    lines << QStringLiteral("$min_button_height: %1px;").arg(button.height());
    lines << QStringLiteral("$button_padding: %1px;").arg(buttonPadding);
    return lines.join(QLatin1Char('\n')).toLatin1();
}

QByteArray TStylesheetLoader::variables() const
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const int dpi = screen ? qRound(screen->logicalDotsPerInchY()) : 96;
    QStyle *style = QApplication::style();
    QStyleOptionButton option;
    option.text = QStringLiteral("Start");
    const QSize button = style->sizeFromContents(QStyle::CT_PushButton, &option, QSize(10, 10));
    const int padding = style->pixelMetric(QStyle::PM_ButtonMargin);
    return variableBlock(m_application, dpi, qApp->devicePixelRatio(), button, padding);
}

bool TStylesheetLoader::reload()
{
    ++m_reloadCount;
    // A file that is replaced on saving drops out of the watcher, so its path is added again here.
    // Resource paths, which begin with ':', are not watched.
    if (!m_watcher->files().contains(m_fileName)) {
        const QStringList watched = m_watcher->files();
        if (!watched.isEmpty())
            m_watcher->removePaths(watched);
        if (!m_fileName.startsWith(QLatin1Char(':')) && QFile::exists(m_fileName))
            m_watcher->addPath(m_fileName);
    }
    QByteArray source = variables() + '\n' + readFileBytes(m_fileName);
    const bool ok = compileScssCached(source, m_cacheFolder);
    if (ok)
        qApp->setStyleSheet(QString::fromUtf8(source));
    emit reloaded(ok);
    return ok;
}

// ---------------------------------------------------------------------------

namespace {
TSkinning *g_skinning = nullptr;
}

TSkinning *TSkinning::instance()
{
    if (!g_skinning)
        g_skinning = new TSkinning;
    return g_skinning;
}

// Pointers from earlier instance() calls are invalid after this; the next call makes a new object.
void TSkinning::deleteInstance()
{
    delete g_skinning;
    g_skinning = nullptr;
}

void TSkinning::setSkin(int skin)
{
    if (skin == m_skin)
        return;
    // Stored before the signal, so that slots asking for the skin see the new one.
    m_skin = skin;
    emit skinChanged();
}
