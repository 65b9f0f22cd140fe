#include "app/referenceloaders.h"

#include "theory/composers.h"
#include "theory/concepts.h"
#include "theory/instruments.h"
#include "theory/symbols.h"
#include "theory/terms.h"

#include <QDebug>

namespace {

using TLoad = std::function<bool(TTaskResult &, const TStartupLoadContext &)>;

void plug(QVector<TStartupLoader> &loaders, const char *stepText, TLoad load)
{
    for (TStartupLoader &l : loaders) {
        if (qstrcmp(l.stepText, stepText) == 0) {
            l.kind = TStartupLoader::Plain;
            l.load = std::move(load);
            return;
        }
    }
}

// Loads a list and records how many rows it took in.
template <typename Load, typename Count>
TLoad counted(const char *what, Load load, Count count)
{
    return [=](TTaskResult &result, const TStartupLoadContext &c) {
        if (!load(result, c.database))
            return false;
        qInfo().noquote() << QStringLiteral("%1: %2 loaded").arg(QLatin1String(what)).arg(count());
        return true;
    };
}

} // namespace

void addReferenceLoaders(QVector<TStartupLoader> &loaders)
{
    plug(loaders, "Loading Instruments",
         counted("Instruments",
                 [](TTaskResult &r, const QSqlDatabase &db) { return TInstrumentData::instance().load(r, db); },
                 [] { return TInstrumentData::instance().count(); }));
    plug(loaders, "Loading Composers",
         counted("Composers",
                 [](TTaskResult &r, const QSqlDatabase &db) {
                     if (!TComposerData::instance().load(r, db))
                         return false;
                     TComposerData::instance().sort(true);
                     return true;
                 },
                 [] { return TComposerData::instance().count(); }));
    plug(loaders, "Loading Concepts",
         counted("Concepts",
                 [](TTaskResult &r, const QSqlDatabase &db) { return TConceptList::instance().load(r, db); },
                 [] { return TConceptList::instance().count(); }));
    plug(loaders, "Loading Symbols",
         counted("Symbols",
                 [](TTaskResult &r, const QSqlDatabase &db) { return TSymbolList::instance().load(r, db); },
                 [] { return TSymbolList::instance().count(); }));
    plug(loaders, "Loading Terms",
         counted("Terms",
                 [](TTaskResult &r, const QSqlDatabase &db) { return TTermList::instance().load(r, db); },
                 [] { return TTermList::instance().count(); }));
}
