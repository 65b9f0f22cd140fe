/*
 * Connects the content library to the rest of the program by handing callbacks, factories and
 * start-up loaders to classes that call them later. The callbacks look up contentFileData(),
 * contentQuestionData() and the media store when they run, not when they are installed, so
 * installation can come before any data is loaded. The start-up loaders fill those two data sets,
 * and the editors, players and course checks then read them. The media store is replaced
 * separately, and a media fetch takes whichever store is current at that moment. A language change
 * renews the loaded texts in place.
 */
#include "app/librarywiring.h"

#include "app/startup.h"
#include "admin/adminsoundpic.h"
#include "lessons/htmlplayblob.h"
#include "session/appsession.h"
#include "core/taskresult.h"
#include "courses/courseentry.h"
#include "drills/generic/genericdrillform.h"
#include "drills/generic/genericdrillinfo.h"
#include "drills/genericlevel.h"
#include "leveleditors/genericleveleditor.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "library/contentquestiondata.h"
#include "library/contentsearch.h"
#include "library/admin/contentcategorypage.h"
#include "library/admin/contentfilepage.h"
#include "library/admin/libraryhooks.h"
#include "library/admin/selectcontentquestionsform.h"
#include "courses/courseentry.h"
#include "courses/editors/syllabusentriespage.h"
#include "library/contentextracteditor.h"
#include "library/contentfileeditor.h"
#include "library/admin/contentquestionform.h"
#include "admin/notation/notationeditor.h"
#include "library/admin/questionextractoptions.h"
#include "library/extractoptionsrunner.h"
#include "runners/base/runnersound.h"
#include "runners/practiserunner.h"
#include "runners/questionrunner.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "widgets/progress.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// The media of the questions in one batch under "Fetching media".
bool fetchQuestionMedia(const QList<int> &questions, QWidget *parent, TTaskResult &result)
{
    // mediaToFetch fills this set with the ids of the files to get, and an empty set means there
    // is nothing to transfer. That case and a missing store both count as success, so the practice
    // is not held up and no progress window appears.
    QSet<QUuid> out;
    int sizeKb = 0;
    contentQuestionData().mediaToFetch(QSet<int>(questions.begin(), questions.end()), {}, true, out, sizeKb);
    TContentFileStore *store = contentFileStore();
    if (out.isEmpty() || !store)
        return true;
    // The text is looked up in the TPractiseRunner context, so its translation has to be filed
    // there. The task is also the receiver of the progress signal, so the connection ends when the
    // task goes out of scope after the batch.
    TLongRunningTask task(true, parent, QCoreApplication::translate("TPractiseRunner", "Fetching media"));
    QObject::connect(store, &TContentFileStore::batchTransferProgress, &task, &TLongRunningTask::setProgressPercent);
    return store->fetchBatch(out, {}, result);
}

// Course entries keep only library questions the loaded library holds.
class TLibraryQuestionCheck : public ICourseQuestionCheck
{
public:
    // With questions 10 and 12 loaded, 12 is kept and 11 is refused; with an empty list 11 is kept
    // as well.
    bool questionExists(int questionNum) const override
    {
        // nothing loaded yet (or the load failed): keep every number rather
        // than drop them all at the next save
        const TContentQuestionList &questions = contentQuestionData().questions;
        return questions.isEmpty() || questions.findByNumber(questionNum);
    }
};

} // namespace

// Each call here stores a callback or registers a page, and the work happens when the receiving
// class uses it.
void installLibraryParts()
{
    // Static because only its address is handed over, and the object must outlive this function.
    static TLibraryQuestionCheck questionCheck;
    setCourseQuestionCheck(&questionCheck);
    setExtractOptionsRunner(&TQuestionExtractOptions::run);
    registerContentCategoryPage();
    registerContentFilePage();
    registerContentQuestionForm();
    TSyllabusEntriesPage::setQuestionChooserFactory([](TAppSession *session, QWidget *window) {
        return new TSelectContentQuestionsForm(session, window);
    });
    // An empty question list means no library here, whereas the question check above takes the
    // same state as a reason to accept every number.
    TSyllabusEntriesPage::setLibraryCheck([](TAppSession *) { return !contentQuestionData().questions.isEmpty(); });
    // The editor lives on the stack and exec() blocks, so the caller gets control back once the
    // dialog is closed.
    TLibraryPageHooks::setFileEditor([](TContentFile *file, TAppSession *session, QWidget *parent) {
        TContentFileEditor editor(session, parent);
        editor.setFile(file);
        editor.exec();
    });
    // The extract must not be null, as its owner is read at once. When setExtract refuses it, no
    // dialog is shown.
    TLibraryPageHooks::setExtractEditor([](TContentExtract *extract, TAppSession *, QWidget *parent) {
        TContentExtractEditor editor(parent);
        if (editor.setExtract(extract->owner, extract))
            editor.exec();
    });
    // Saves a notation as a new library file. The record belongs to this callback until it is
    // appended to the file list, so each failing exit before that has to discard it.
    TNotationEditorUser::setLibrarySaver(
        [](TAppSession *session, const QByteArray &blob, const QString &fileName, TTaskResult &result) {
            TContentFile *record = TContentFile::createNew(result, session ? session->mainDatabase() : QSqlDatabase());
            auto discard = [](TContentFile *file) {
                if (!file)
                    return;
                // The extracts are taken out of the shared data before the record is deleted, so
                // that a lookup by number cannot return one whose owner is gone.
                for (TContentExtract *x : file->extracts)
                    contentFileData().removeExtract(x);
                delete file;
            };
            // Both are tested because a record can exist although the result reports an error.
            if (!record || !result.isOk()) {
                discard(record);
                return false;
            }
            record->fileName = fileName;
            if (!TAdminContentFilePage::saveNotation(result, session, nullptr, blob, record, false)) {
                discard(record);
                return false;
            }
            // The record joins the list only after a successful save; sorting follows because
            // append puts it at the end.
            contentFileData().files.append(record);
            contentFileData().files.sort();
            return true;
        });
    // QT_TRANSLATE_NOOP marks the text for translation but passes it on unchanged, so the loader
    // is registered under the English source text.
    setStartupLoader(QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Content Files and Extract details"),
                     [](TTaskResult &result, const TStartupLoadContext &context) {
                         // Without a session the local database is an invalid QSqlDatabase, and
                         // the load still runs on the context's database.
                         const QSqlDatabase local = context.session ? context.session->localDatabase() : QSqlDatabase();
                         return contentFileData().load(result, context.database, local);
                     });
    setStartupLoader(QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Content Categories and Questions"),
                     [](TTaskResult &result, const TStartupLoadContext &context) {
                         TProgramSettings *s = programSettings();
                         const QSqlDatabase local = context.session ? context.session->localDatabase() : QSqlDatabase();
                         // Missing program settings give application number 0.
                         return contentQuestionData().load(result, context.database, s ? s->appNum : 0, 0, local);
                     });
    TPractiseRunner::setContentFetcher(fetchQuestionMedia);
    TDrill::setLibraryEngineFactory(createGenericDrillInfo);
    // The same form factory goes to the generic drills and to the question runner, so both show a
    // question with the same form.
    setGenericDrillFormFactory(createGenericDrillForm);
    TQuestionRunner::setGenericFormFactory(createGenericDrillForm);
    // Reports success only when the extract is known, the audio system exists and playContent
    // returns an empty value.
    setQuestionContentPlayer([](int extractNum, QWidget *parent) {
        TContentExtract *extract = contentFileData().extractByNum(extractNum);
        TAudioSystem *audio = TAudioSystem::instance();
        return extract && audio && audio->playContent(extract, parent).isEmpty();
    });
    setGenericLevelEditorFactory([](QWidget *parent) -> QWidget * { return new TGenericLevelEditor(parent); });
    // a lesson's play bar of a library extract plays the extract; one with no
    // sound file leaves the bar as it was
    HtmlPlayBlob::setLibraryFetcher([](int extractNum, TPlayControls *controls) {
        TContentExtract *extract = contentFileData().extractByNum(extractNum);
        // An unknown number, an extract without an owner and a file that is not sound are refused
        // alike, before the controls are touched.
        if (!extract || !extract->owner || !extract->owner->isSound())
            return false;
        controls->setSource(extract);
        return true;
    });
    // the sound form's "Clear Library Cache" empties the store's download folder
    TfrmAdminSoundPic::setLibraryItemFolders([] { return QStringList{TCloudContentFileStore::cacheFolder()}; });
}

// The configuration is read at the time of the call, so a later change of databaseCloud has no
// effect on the store until this runs again. Missing settings select the local-and-cloud store.
void replaceContentFileStore(const QSqlDatabase &main)
{
    TProgramSettings *s = programSettings();
    if (s && s->databaseCloud)
        setContentFileStore(new TCloudContentFileStore(main, true));
    else
        setContentFileStore(new TLocalHybridContentFileStore(main));
}

// The dictionary is cleared last, so the next one is built from texts already in the new language.
void retranslateLibrary()
{
    contentFileData().retranslate();
    contentQuestionData().retranslate();
    TContentSearch::clearDictionary();
}
