// The library page's import of files from disk.

#include "library/admin/contentfilepage.h"

#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "session/appsession.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "widgets/progress.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

namespace {

// An empty hook means the system file dialog is used. The static is created on first call, so
// setOpenFilesHook can run at any time before an import.
TAdminContentFilePage::OpenFilesHook &openFilesHook()
{
    static TAdminContentFilePage::OpenFilesHook hook;
    return hook;
}

// Pictures larger than this on a side are refused before they are decoded.
const int maxImageSide = 8192;

} // namespace

// The hook takes over from QFileDialog: it gets the caption, folder and filter and returns the
// chosen paths, with an empty list meaning that nothing was picked.
void TAdminContentFilePage::setOpenFilesHook(OpenFilesHook hook) { openFilesHook() = std::move(hook); }

// Compares in kilobytes against a hard limit and a softer warning level. With the fallback values,
// 10485760 bytes is exactly 10240 kb and is not refused, though it does raise the question. On
// false, taskResult tells a refusal (etGeneralError) from a user's no (etUserCancelled).
bool TAdminContentFilePage::checkBlobSize(uint size, TTaskResult &taskResult, bool &warned)
{
    const double kb = double(size) / 1024.0;
    TProgramSettings *s = programSettings();
    // Without program settings the fallbacks are 10240 kb for refusal and 2048 kb for the warning.
    const int limit = s ? s->mediaItemSizeLimit() : 10240;
    const int warning = s ? s->mediaItemSizeWarningLimit() : 2048;
    if (kb > limit) {
        taskResult = TTaskResult(tr("The media file is too large."), TTaskResult::etGeneralError,
                                 tr("Media files are limited to %1kb.").arg(limit));
        return false;
    }
    // warned belongs to the caller and outlives one call, so a single yes covers the later large
    // files of the same import. It does not lift the hard limit tested above.
    if (kb <= warning || warned)
        return true;
    if (askYesNo(tr("The media file is large, which may impact performance during student sessions. It is "
                    "recommended that you reduce the file size. Do you wish to continue anyway?"))) {
        warned = true;
        return true;
    }
    taskResult = TTaskResult(tr("The media file size should be reduced."), TTaskResult::etUserCancelled);
    return false;
}

bool TAdminContentFilePage::askUploadPermission(bool plural, TTaskResult &result)
{
    const QString text = (plural ? tr("Please ensure that you have appropriate permissions to use these works.")
                                 : tr("Please ensure that you have appropriate permissions to use this work."))
                         + QStringLiteral("\n\n")
                         + tr("If you are found to not have appropriate permissions then Korvun Software retains the "
                              "right to remove offending item from your Library. If this occurs then student "
                              "questions and results will be affected.")
                         + QStringLiteral("\n\n") + tr("Do you wish to continue?");
    if (askYesNo(text))
        return true;
    result = TTaskResult(tr("You cancelled the upload."), TTaskResult::etUserCancelled);
    return false;
}

// Checks the content by type and fills in the default extract. Source may be left at any position
// or closed, and target stays empty when nothing was converted; prepareImportFile deals with both
// cases.
bool TAdminContentFilePage::prepareMedia(TTaskResult &result, TContentFile *file, QIODevice *source,
                                         QIODevice *target)
{
    TContentExtract *def = file->defaultExtract();
    if (!def) {
        result = TTaskResult(tr("Internal error: file missing default extract."), TTaskResult::etGeneralError);
        return false;
    }
    switch (file->contentType) {
    case ctUnknown:
        result = TTaskResult(tr("The file '%1' is not in a supported file format.").arg(file->fileName),
                             TTaskResult::etGeneralError);
        return false;
    case ctImage: {
        QImageReader reader(source);
        // The format is taken from the bytes, so a picture with the wrong extension can still be
        // read.
        reader.setDecideFormatFromContent(true);
        const QSize size = reader.size();
        // A side of 8192 passes and 8193 is refused. If the reader can't tell the size in advance
        // it returns an invalid size of -1, which passes here and leaves the verdict to read().
        if (size.width() > maxImageSide || size.height() > maxImageSide) {
            result = TTaskResult(tr("Unable to read image."), TTaskResult::etGeneralError,
                                 tr("Pictures are limited to %1 x %1 pixels.").arg(maxImageSide));
            return false;
        }
        const QImage image = reader.read();
        if (image.isNull()) {
            result = TTaskResult(tr("Unable to read image."), TTaskResult::etGeneralError, reader.errorString());
            return false;
        }
        // For pictures the extract's start and end hold pixel width and height: a 1200 x 800 image
        // gives startPos 1200 and endPos 800.
        def->startPos = image.width();
        def->endPos = image.height();
        def->modified = true;
        return true;
    }
    case ctAudio:
    case ctNotation:
    case ctMidi: {
        TAudioSystem *audio = TAudioSystem::instance();
        if (!audio) {
            result = TTaskResult(tr("There is no sound system to examine the file."), TTaskResult::etGeneralError);
            return false;
        }
        return audio->convertMedia(result, source, def, target, this, false);
    }
    default:
        return true;
    }
}

// Hands back in source an open device positioned at the start of the data to upload: the converted
// bytes if prepareMedia wrote some, otherwise the original file. The shared pointer keeps that
// device alive after this method returns.
bool TAdminContentFilePage::prepareImportFile(TTaskResult &result, TContentFile *file,
                                              std::shared_ptr<QIODevice> &source, const QString &path)
{
    auto opened = std::make_shared<QFile>(path);
    if (!opened->open(QIODevice::ReadOnly)) {
        result = TTaskResult(tr("Unable to open file for reading."), TTaskResult::etGeneralError);
        return false;
    }
    auto buffer = std::make_shared<QBuffer>();
    buffer->open(QIODevice::WriteOnly);
    if (!prepareMedia(result, file, opened.get(), buffer.get())) {
        result.addContext(tr("There was a problem checking the contents of the file."));
        return false;
    }
    forceVisibleFile(file->fileNum);
    // Writing left the buffer's position at its end. Closing keeps the bytes, and opening again
    // for reading starts at 0.
    buffer->close();
    if (!buffer->data().isEmpty()) {
        buffer->open(QIODevice::ReadOnly);
        source = buffer;
    } else {
        // The content check has read from this device and may have closed it. Without the rewind
        // the upload would start wherever the check stopped.
        if (!opened->isOpen())
            opened->open(QIODevice::ReadOnly);
        opened->seek(0);
        source = opened;
    }
    return true;
}

// Works in two passes: every file is first created, checked and measured, and storing starts after
// the whole batch has passed. A problem in the first pass therefore drops the batch before
// anything has been uploaded.
void TAdminContentFilePage::on_actionImportFiles_triggered()
{
    TAdminServices::stopAllSound();
    if (!programSettings()->cloudRights.canImportLibrary() || !checkFileSave())
        return;
    // the session's folder is shared with the other pages' file dialogs
    const QString folder = session() ? session()->lastFolder()
                                     : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString caption = tr("Select one or more files to import");
    const QString filter = importFileFilters().join(QStringLiteral(";;"));
    const QStringList paths = openFilesHook() ? openFilesHook()(caption, folder, filter)
                                              : QFileDialog::getOpenFileNames(this, caption, folder, filter);
    if (paths.isEmpty())
        return;
    if (session())
        session()->setLastFolder(QFileInfo(paths.first()).absolutePath());
    // Tests all paths before asking for permission or creating records, so one forbidden kind
    // stops the whole import. Unknown extensions are let through here and get their own message
    // from prepareMedia.
    for (const QString &path : paths) {
        const int type = contentTypeOfExtension(QFileInfo(path).suffix());
        if (type != ctUnknown && !libraryImportAllows(type)) {
            showWarning(tr("The file '%1' was not imported: your school does not allow files of its kind in the "
                           "library.").arg(QFileInfo(path).fileName()));
            return;
        }
    }
    TTaskResult result;
    if (!askUploadPermission(paths.size() > 1, result))
        return;

    // Ties each new file to its open data between the two passes.
    struct Prepared {
        std::unique_ptr<TContentFile> file;
        std::shared_ptr<QIODevice> source;
    };
    std::vector<Prepared> prepared;
    // Takes the file's extracts out of contentFileData. The file object itself is freed by its
    // unique_ptr, so discard must run while that pointer still holds it.
    auto discard = [](TContentFile *file) {
        if (!file)
            return;
        for (TContentExtract *x : file->extracts)
            contentFileData().removeExtract(x);
    };
    auto discardAll = [&]() {
        for (Prepared &p : prepared)
            discard(p.file.get());
        prepared.clear();
    };
    int firstFileNum = 0;
    {
        // The enclosing block ends the task, and with it the progress display, before
        // editFileDetails is called below.
        TLongRunningTask task(true, this, tr("Importing files"), true);
        // The task is also the connection's context object, so the connection ends with it and the
        // captured reference can't be used afterwards.
        if (TContentFileStore *store = contentFileStore())
            connect(store, &TContentFileStore::transferProgress, &task,
                    [&task](qlonglong done, qlonglong total) { task.setProgressValueMaximum(int(done), int(total)); },
                    Qt::QueuedConnection);
        bool warned = false;
        const QSqlDatabase db = session() ? session()->mainDatabase() : QSqlDatabase();
        for (const QString &path : paths) {
            const QString name = QFileInfo(path).fileName();
            TTaskResult r;
            std::unique_ptr<TContentFile> file(TContentFile::createNew(r, db));
            // createNew can report an error and still return a file, so both are tested; discard
            // accepts null.
            if (!file || !r.isOk()) {
                discard(file.get());
                showError(tr("Unable to get keys for file '%1'.").arg(name), r);
                discardAll();
                return;
            }
            file->contentType = contentTypeOfExtension(QFileInfo(path).suffix().toLower());
            file->fileName = name;
            file->url = name;
            std::shared_ptr<QIODevice> source;
            if (!prepareImportFile(r, file.get(), source, path)) {
                discard(file.get());
                if (r.errorType() != TTaskResult::etUserCancelled)
                    showError(tr("Unable to import file '%1'.").arg(name), r);
                discardAll();
                return;
            }
            // Measured after preparation, so converted media is judged by its converted size. The
            // stored size rounds up: 1025 bytes becomes 2 kb.
            const qint64 size = source->size();
            file->sizeKb = int((size + 1023) / 1024);
            if (!checkBlobSize(uint(size), r, warned)) {
                discard(file.get());
                if (r.errorType() != TTaskResult::etUserCancelled)
                    showError(tr("Unable to import file '%1'.").arg(name), r);
                discardAll();
                return;
            }
            prepared.push_back({std::move(file), source});
            if (task.window())
                task.window()->show();
        }
        TContentFileStore *store = contentFileStore();
        // Second pass, one upload at a time. If the third of five fails, i is 2 and entries 2 to 4
        // are discarded, while the first two are already stored and stay in contentFileData.
        for (size_t i = 0; i < prepared.size(); ++i) {
            Prepared &p = prepared.at(i);
            TTaskResult r;
            const bool stored = store && store->store(p.file->uuid, p.source.get(), p.file->fileName, r);
            if (!stored || !r.isOk()) {
                showError(tr("Unable to upload file '%1'.").arg(p.file->fileName), r);
                for (size_t j = i; j < prepared.size(); ++j)
                    discard(prepared.at(j).file.get());
                return;
            }
            if (TContentExtract *def = p.file->defaultExtract())
                def->name = p.file->fileName;
            p.file->setTitle(p.file->fileName);
            p.file->isNew = true;
            if (!firstFileNum)
                firstFileNum = p.file->fileNum;
            // Ownership passes to contentFileData here, after a successful store, so a file whose
            // upload failed is not added to the list.
            contentFileData().files.append(p.file.release());
        }
        prepared.clear();
        reloadFileList({itFile, firstFileNum});
    }
    if (paths.size() == 1 && firstFileNum)
        editFileDetails(firstFileNum);
}
