/*
 * Keeps the program's one set of dialog callbacks, which is created empty on first use and filled
 * by whoever takes the reference, and hands start-up a task loader.
 */
#include "app/useractions.h"

#include "app/startup.h"
#include "users/ltitask.h"

#include <QCoreApplication>

TUserActionDialogs &userActionDialogs()
{
    static TUserActionDialogs dialogs;
    return dialogs;
}

QString userActionUnavailableText()
{
    return QCoreApplication::translate("TKorvunMain", "This function is not available in this program.");
}

void installLtiTaskLoader()
{
    setStartupLoader("Loading %1 Tasks", [](TTaskResult &result, const TStartupLoadContext &context) {
        return TLtiTaskList::instance().load(result, context.database, QString());
    });
}
