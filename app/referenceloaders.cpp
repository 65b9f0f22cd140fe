#include "app/referenceloaders.h"

#include "theory/instruments.h"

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
}
