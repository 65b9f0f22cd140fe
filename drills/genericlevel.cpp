/*
 * Supplies the level and drill of topics without settings of their own: the level passes its
 * sub-level reads and writes on to its answer devices, keyed by levelNum, and its other overrides
 * are empty. It also holds two replaceable factories that start out null, so a caller has to test
 * what the getters return.
 */
#include "drills/genericlevel.h"

#include "core/taskresult.h"

namespace {
TGenericDrillFormFactory &formFactory()
{
    // Local to the function, so it is ready even when a setter runs during static initialization.
    static TGenericDrillFormFactory f = nullptr;
    return f;
}
TGenericLevelEditorFactory &editorFactory()
{
    static TGenericLevelEditorFactory f = nullptr;
    return f;
}
} // namespace

void setGenericDrillFormFactory(TGenericDrillFormFactory factory) { formFactory() = factory; }
void setGenericLevelEditorFactory(TGenericLevelEditorFactory factory) { editorFactory() = factory; }
TGenericDrillFormFactory genericDrillFormFactory() { return formFactory(); }
TGenericLevelEditorFactory genericLevelEditorFactory() { return editorFactory(); }

TGenericLevel::TGenericLevel(QObject *parent) : TTopicLevel(parent) {}

QString TGenericLevel::check() { return QString(); }

void TGenericLevel::bindValues(TSqlQuery &) {}

void TGenericLevel::setDefaults() {}

void TGenericLevel::readValues(const TSqlQuery &) {}

bool TGenericLevel::readSubLevels(TTaskResult &result, TTopicLevelBatch &batch)
{
    return controllers.read(result, batch, levelNum);
}

bool TGenericLevel::writeSubLevels(TTaskResult &result, const QSqlDatabase &db)
{
    return controllers.write(result, db, levelNum);
}

TGenericDrill::TGenericDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent) {}
