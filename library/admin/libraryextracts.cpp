// The library page's extracts, notation editing, notation saving and copies.

#include "library/admin/contentfilepage.h"

#include "admin/adminformgeneric.h"
#include "admin/notation/notationeditor.h"
#include "database/dbtransaction.h"
#include "database/savesnapshot.h"
#include "database/sqlquery.h"
#include "drills/generic/genericdrillinfo.h"
#include "library/admin/libraryhooks.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "session/appsession.h"
#include "sound/audiosystem.h"
#include "widgets/progress.h"

#include <QBuffer>

namespace {

// An extract the notation editor loads itself.
class TExtractNotationSource : public INotationExtractSource
{
public:
    // Keeps a plain pointer without owning the extract, so the extract has to outlive its use by
    // the editor.
    explicit TExtractNotationSource(TContentExtract *extract) : m_extract(extract) {}
    QString loadExtractNotation(TNotationScore &score, TLongRunningTask &task) override
    {
        QMetaObject::Connection progress;
        // Without a store there is no progress to report and the load goes on. The connection is
        // queued, so the lambda runs in the task's thread from its event loop, even if the store
        // signals from another thread.
        if (TContentFileStore *store = contentFileStore())
            progress = QObject::connect(
                store, &TContentFileStore::transferProgress, &task,
                [&task](qlonglong done, qlonglong total) { task.setProgressValueMaximum(int(done), int(total)); },
                Qt::QueuedConnection);
        const QString message = TGenericDrillInfo::loadExtractNotation(m_extract, score, nullptr, nullptr, false);
        // The task belongs to the caller and can outlive this load. Without the disconnect, later
        // transfers would move its progress bar too. Disconnecting an empty connection does
        // nothing.
        QObject::disconnect(progress);
        return message;
    }

private:
    TContentExtract *m_extract;
};

// Owns the one source in use. Each call destroys the previous one, so a returned pointer is valid
// only until the next call. Passing null frees the old source and returns null, which is what
// happens when a whole file is edited instead of an extract.
TExtractNotationSource *extractSource(TContentExtract *extract)
{
    static std::unique_ptr<TExtractNotationSource> source;
    source.reset(extract ? new TExtractNotationSource(extract) : nullptr);
    return source.get();
}

// Writes one file record in a transaction and adds context to the result instead of showing a
// message, so the caller decides what the user sees. A record that is neither modified, new nor
// deleted counts as saved.
bool saveRecord(TTaskResult &result, TAppSession *session, TContentFile *record)
{
    if (!record->isModified() && !record->isNew && !record->deleted)
        return true;
    const QSqlDatabase db = session ? session->mainDatabase() : QSqlDatabase();
    // a save that does not commit leaves the file and its extracts pending
    TSaveSnapshot kept;
    // Taken before save() so that a failed write or commit can put the record's state back and a
    // later save still finds the changes.
    kept.keep(*record);
    TDbTransaction transaction(db);
    TSqlQuery query(db);
    if (!record->save(result, query)) {
        kept.restore();
        result.addContext(TAdminContentFilePage::tr("We couldn't save file details."));
        return false;
    }
    if (!transaction.commit(result)) {
        kept.restore();
        result.addContext(TAdminContentFilePage::tr("We couldn't commit file details."));
        return false;
    }
    return true;
}

// Reads the file's bytes behind a progress window. Failure is reported through result, so test
// that rather than the size of the returned data. The task is the connection's context object, so
// the connection ends with it on return.
QByteArray fetchMedia(QWidget *parent, TContentFile *file, TTaskResult &result)
{
    TLongRunningTask task(true, parent, TAdminContentFilePage::tr("Fetching media"), true, TProgressForm::animHourglass,
                          100);
    if (TContentFileStore *store = contentFileStore())
        QObject::connect(store, &TContentFileStore::transferProgress, &task,
                         [&task](qlonglong done, qlonglong total) { task.setProgressValueMaximum(int(done), int(total)); },
                         Qt::QueuedConnection);
    return file->fileData(result);
}

// For records that have not joined the shared file list; the callers append a record only after it
// has been saved. Its extracts leave the shared index first, since extractByNum() could otherwise
// return one whose owner has been deleted. Null is accepted, so failure paths can call it without
// a test.
void discardRecord(TContentFile *file)
{
    if (!file)
        return;
    for (TContentExtract *x : file->extracts)
        contentFileData().removeExtract(x);
    delete file;
}

} // namespace

TNotationEditorUser *TAdminContentFilePage::notationEditor() const { return m_notationEditor.data(); }

void TAdminContentFilePage::on_actionNewExtract_triggered()
{
    TAdminServices::stopAllSound();
    if (!canLeave())
        return;
    TContentFile *file = nullptr;
    TContentExtract *source = nullptr;
    // The new extract starts from the selected extract, or from the file's default extract when a
    // file is selected.
    if (m_current.first == itExtract) {
        source = contentFileData().extractByNum(m_current.second);
        file = source ? source->owner : nullptr;
    } else if (m_current.first == itFile) {
        file = contentFileData().files.fileByNum(m_current.second);
        source = file ? file->defaultExtract() : nullptr;
    }
    if (!file || !source || (file->contentType != ctAudio && file->contentType != ctNotation)
        || !libraryCreatesExtractsOf(file->contentType))
        return;
    TTaskResult result;
    const int num = TContentExtract::newExtractNum(result, session() ? session()->mainDatabase() : QSqlDatabase());
    if (!result.isOk() || num <= 0) {
        showError(tr("Unable to get new extract number."), result);
        return;
    }
    // The copy brings over the source's settings; the lines below then replace what must not be
    // shared, namely its number, name and state flags.
    auto *x = new TContentExtract(*source);
    x->extractNum = num;
    x->fileNum = file->fileNum;
    x->owner = file;
    // The count is read before the new extract is added, so a file whose count is 1 gets "Extract
    // 1".
    x->name = tr("Extract %1").arg(file->extracts.count());
    x->isDefault = false;
    x->editable = true;
    x->usedByQuestions = false;
    x->isNew = true;
    x->modified = true;
    x->deleted = false;
    // The extract is entered both in its file and in the shared index, because lookups by number
    // use the index.
    file->extracts.add(x);
    contentFileData().addExtract(x);
    m_forcedFiles.insert(file->fileNum);
    m_forcedExtracts.insert(num);
    if (!reloadFileList({itExtract, num}))
        return;
    // Looked up again through m_current rather than taken from x, so the editor opens on what the
    // reload actually selected.
    if (TContentExtract *current = contentFileData().extractByNum(m_current.second))
        editExtract(current);
}

// True means that the extract was changed, not that it was saved: it is also returned when
// checkFileSave() fails. A cancelled or unchanged edit returns false and saves nothing.
bool TAdminContentFilePage::editExtract(TContentExtract *extract)
{
    if (!extract || !extract->owner)
        return false;
    if (!TLibraryPageHooks::editExtract(extract, session(), this))
        return false;
    if (!extract->isModified())
        return false;
    m_forcedFiles.insert(extract->owner->fileNum);
    m_forcedExtracts.insert(extract->extractNum);
    if (checkFileSave())
        refreshFileTree();
    return true;
}

void TAdminContentFilePage::on_actionNewNotation_triggered()
{
    TAdminServices::stopAllSound();
    if (!libraryCreatesNotation())
        return;
    // One editor is reused while it exists. The flag also limits the connection below to the first
    // use; connecting on every call would run notationEditor_accepted() several times for one
    // finish.
    const bool created = !m_notationEditor;
    if (created)
        m_notationEditor = TNotationEditorUser::createEditorForm(session(), window());
    m_notationEditor->newNotation();
    // These two members tell notationEditor_accepted() where the result goes: a new record here,
    // or the file with the stored number after an edit.
    m_notationFileNum = 0;
    m_newNotation = true;
    emit showAdminForm(m_notationEditor->hostForm(), created);
    if (created)
        connect(m_notationEditor->hostForm(), &TKorvunShowForm::finished, this,
                &TAdminContentFilePage::notationEditor_accepted);
}

void TAdminContentFilePage::on_actionEditNotation_triggered()
{
    TAdminServices::stopAllSound();
    if (!checkFileSave() || (m_current.first != itFile && m_current.first != itExtract) || m_current.second <= 0)
        return;
    TContentFile *file = nullptr;
    TContentExtract *extract = nullptr;
    if (m_current.first == itFile) {
        file = contentFileData().files.fileByNum(m_current.second);
    } else {
        extract = contentFileData().extractByNum(m_current.second);
        file = extract ? extract->owner : nullptr;
    }
    if (!file || file->contentType != ctNotation)
        return;
    QByteArray data;
    // A file's bytes are fetched now and handed to the editor. For an extract data stays empty,
    // and the editor loads the notation itself through extractSource().
    if (!extract) {
        TTaskResult result;
        data = fetchMedia(this, file, result);
        if (!result.isOk()) {
            showError(tr("Could not fetch notation"), result);
            return;
        }
    }
    // An extract is opened for viewing only, even if its file can be edited.
    const bool readOnly = extract || !file->isEditable();
    const bool created = !m_notationEditor;
    if (created)
        m_notationEditor = TNotationEditorUser::createEditorForm(session(), window());
    m_notationEditor->editNotation(data, readOnly, file->title(), extractSource(extract));
    m_newNotation = false;
    m_notationFileNum = file->fileNum;
    emit showAdminForm(m_notationEditor->hostForm(), created);
    if (created)
        connect(m_notationEditor->hostForm(), &TKorvunShowForm::finished, this,
                &TAdminContentFilePage::notationEditor_accepted);
    if (!m_notationEditor->loadMessage().isEmpty()
        && !askYesNo(tr("An error occured while loading the file, do you still want to edit the file?"))) {
        // Cleared before closing, so that if the close emits finished, notationEditor_accepted()
        // finds no target and returns without saving the badly loaded notation.
        m_notationFileNum = 0;
        if (m_notationEditor->hostForm())
            m_notationEditor->hostForm()->close();
    }
}

void TAdminContentFilePage::notationEditor_accepted()
{
    // Nothing is saved from a view-only editor, or when there is neither a new notation nor a file
    // number to save to.
    if (!m_notationEditor || m_notationEditor->isViewOnly() || (!m_newNotation && m_notationFileNum <= 0))
        return;
    if (!m_notationEditor->loadMessage().isEmpty()
        && !askYesNo(tr("An error occured while loading the file, do you still want to save the file back to the "
                        "library?")))
        return;
    const QByteArray blob = m_notationEditor->notationBlob();
    TTaskResult result;
    TContentFile *record = nullptr;
    const bool isNew = m_newNotation;
    if (isNew) {
        record = TContentFile::createNew(result, session() ? session()->mainDatabase() : QSqlDatabase());
        if (!record || !result.isOk()) {
            discardRecord(record);
            showError(tr("Unable to allocate file numbers to save notation to."), result);
            return;
        }
    } else {
        // Found again by number, because the editor may have been open for a while and the record
        // may have gone since.
        record = contentFileData().files.fileByNum(m_notationFileNum);
        if (!record) {
            showError(tr("Unable to find content file to save notation to."));
            return;
        }
    }
    m_notationFileNum = 0;
    // A new record joins the shared list only after this succeeds; until then it belongs to this
    // function, which discards it on failure.
    if (saveNotation(result, session(), this, blob, record, false)) {
        m_forcedFiles.insert(record->fileNum);
        if (isNew)
            contentFileData().files.append(record);
        reloadFileList({itFile, record->fileNum});
    } else {
        if (isNew)
            discardRecord(record);
        showError(tr("Unable to save notation."), result);
    }
}

// Brings the record in line with the blob, converts it, stores the bytes and then writes the row.
// It shows no message for its own failures but returns them in result. A caller that created the
// record still owns it on failure and has to discard it.
bool TAdminContentFilePage::saveNotation(TTaskResult &result, TAppSession *session, QWidget *parent,
                                         const QByteArray &blob, TContentFile *record, bool keepExtract)
{
    if (record->fileName.isEmpty()) {
        record->fileName = QStringLiteral("notation editor.korml");
        record->modified = true;
    }
    if (record->contentType != ctNotation) {
        record->contentType = ctNotation;
        record->modified = true;
    }
    if (record->url != record->fileName) {
        record->url = record->fileName;
        record->modified = true;
    }
    // Rounds up to whole kilobytes: 1 byte gives 1, 1024 bytes give 1 and 1025 give 2, while an
    // empty blob gives 0.
    const int sizeKb = int((blob.size() + 1023) / 1024);
    if (record->sizeKb != sizeKb) {
        record->sizeKb = sizeKb;
        record->modified = true;
    }
    // The default extract is needed below, both by convertMedia() and as the source of the file's
    // title.
    if (!record->checkDefaultExtract(result))
        return false;
    TContentExtract *def = record->defaultExtract();
    // QBuffer needs a byte array it may modify and blob is const. The copy shares its data until
    // one side is changed, so it costs little.
    QByteArray bytes = blob;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) {
        result = TTaskResult(tr("Unable to open notation for reading."), TTaskResult::etGeneralError);
        return false;
    }
    TAudioSystem *audio = TAudioSystem::instance();
    if (!audio || !audio->convertMedia(result, &buffer, def, nullptr, parent, keepExtract))
        return false;
    if (def->name.isEmpty()) {
        def->name = record->fileName;
        def->modified = true;
    }
    record->setTitle(def->name);
    // Remembered now because saving can clear isNew, and the last step still has to know.
    const bool wasNew = record->isNew;
    // The blob is stored before the row is written, so a failed store leaves no row.
    buffer.seek(0);
    // store() is given the record's uuid and may change it. The comparison marks the record as
    // modified in that case, so the row is written with the identifier the bytes are stored under.
    const QUuid before = record->uuid;
    TContentFileStore *store = contentFileStore();
    TTaskResult stored;
    if (!store || !store->store(record->uuid, &buffer, record->fileName, stored) || !stored.isOk()) {
        result = stored;
        result.addContext(tr("Unable to upload file to cloud or database."));
        return false;
    }
    if (record->uuid != before)
        record->modified = true;
    if (!saveRecord(result, session, record))
        return false;
    // A new file is saved once before its details are offered for editing, and a second time only
    // if that edit changed something.
    if (wasNew) {
        TLibraryPageHooks::editFile(record, session, parent);
        if (record->isModified())
            return saveRecord(result, session, record);
    }
    return true;
}

void TAdminContentFilePage::on_btnCopy_clicked()
{
    TAdminServices::stopAllSound();
    if (m_selected.size() != 1 || m_current.second <= 0)
        return;
    // Copying an extract is the same as making a new one, since the new extract starts from the
    // selected one.
    if (m_current.first == itExtract) {
        on_actionNewExtract_triggered();
        return;
    }
    if (!libraryCreatesNotation())
        return;
    if (m_current.first != itFile)
        return;
    TContentFile *file = contentFileData().files.fileByNum(m_current.second);
    if (!file)
        return;
    TTaskResult result;
    const QByteArray data = fetchMedia(this, file, result);
    TContentFile *copy = nullptr;
    // If the fetch failed, copy stays null and the test below sends both kinds of failure to one
    // error message.
    if (result.isOk())
        copy = file->createCopy(result, session() ? session()->mainDatabase() : QSqlDatabase());
    // Passes true for keepExtract, where saving from the editor passes false; the value goes
    // straight on to convertMedia().
    if (!copy || !result.isOk() || !saveNotation(result, session(), this, data, copy, true)) {
        discardRecord(copy);
        showError(tr("Unable to save copy of notation."), result);
        return;
    }
    m_forcedFiles.insert(copy->fileNum);
    contentFileData().files.append(copy);
    reloadFileList({itFile, copy->fileNum});
}
