#include "app/librarywiring.h"

#include "app/startup.h"
#include "session/appsession.h"
#include "core/taskresult.h"
#include "drills/genericlevel.h"
#include "leveleditors/genericleveleditor.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "library/contentquestiondata.h"
#include "settings/programsettings.h"

namespace {

// A new store for every load of the data lists: the cloud store with
// revalidation in the cloud configuration, else the hybrid store.
void replaceMediaStore(const QSqlDatabase &main)
{
    TProgramSettings *s = programSettings();
    if (s && s->databaseCloud)
        setContentFileStore(new TCloudContentFileStore(main, true));
    else
        setContentFileStore(new TLocalHybridContentFileStore(main));
}

} // namespace

void installLibraryParts()
{
    setStartupLoader(QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Content Files and Extract details"),
                     [](TTaskResult &result, const TStartupLoadContext &context) {
                         const QSqlDatabase local = context.session ? context.session->localDatabase() : QSqlDatabase();
                         return contentFileData().load(result, context.database, local);
                     });
    setStartupLoader(QT_TRANSLATE_NOOP("TProgramStartupBase", "Loading Content Categories and Questions"),
                     [](TTaskResult &result, const TStartupLoadContext &context) {
                         TProgramSettings *s = programSettings();
                         const QSqlDatabase local = context.session ? context.session->localDatabase() : QSqlDatabase();
                         const bool ok =
                             contentQuestionData().load(result, context.database, s ? s->appNum : 0, 0, local);
                         replaceMediaStore(context.database);
                         return ok;
                     });
    setGenericLevelEditorFactory([](QWidget *parent) -> QWidget * { return new TGenericLevelEditor(parent); });
}
