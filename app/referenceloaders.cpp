/*
 * Connects the start-up steps to the reference lists they fill. The caller passes a table that
 * already holds the steps. Each entry here is found by its step text and given a function that
 * loads one list from the start-up database, then logs the row count. The lists are shared single
 * instances, so what a step loads is what the rest of the program reads. Once they are loaded, a
 * change of interface language goes through a second function, which refreshes the lists in memory
 * and takes no database.
 */
#include "app/referenceloaders.h"

#include "lessons/lessonlist.h"
#include "reports/reportparams.h"
#include "theory/cadencefiles.h"
#include "theory/composers.h"
#include "theory/concepts.h"
#include "theory/countries.h"
#include "theory/contentoptions.h"
#include "theory/drumlists.h"
#include "theory/guitarsymbols.h"
#include "theory/instruments.h"
#include "theory/ornaments.h"
#include "theory/polyrhythms.h"
#include "theory/solfege.h"
#include "theory/songforms.h"
#include "theory/symbols.h"
#include "theory/terms.h"
#include "theory/timezones.h"

#include <QDebug>

namespace {

using TLoad = std::function<bool(TTaskResult &, const TStartupLoadContext &)>;

// Finds the step by comparing the characters of its text, not the pointers, so the text given here
// must match the table's exactly, capitals and spaces included. Only the first match is changed.
// With no match the table stays as it was and nothing is reported, so a step renamed in one place
// only keeps its former loader.
void plug(QVector<TStartupLoader> &loaders, const char *stepText, TLoad load)
{
    for (TStartupLoader &l : loaders) {
        if (qstrcmp(l.stepText, stepText) == 0) {
            l.kind = TStartupLoader::Plain;
            // Moving inside the loop is sound because the return follows at once; the emptied
            // function is never assigned to a second step.
            l.load = std::move(load);
            return;
        }
    }
}

// Loads a list and records how many rows it took in.
template <typename Load, typename Count>
TLoad counted(const char *what, Load load, Count count)
{
    // Captures by value, since the function runs long after this call has returned. For the label
    // only the pointer is copied, so it must be a string literal or something else that outlives
    // the loaders.
    return [=](TTaskResult &result, const TStartupLoadContext &c) {
        // On failure the count is neither read nor logged, and the details stay in the result for
        // the caller.
        if (!load(result, c.database))
            return false;
        // The count is taken after the load, so it shows what the list holds now: a list of 12
        // gives "Instruments: 12 loaded". Without noquote the line would be printed in quotation
        // marks.
        qInfo().noquote() << QStringLiteral("%1: %2 loaded").arg(QLatin1String(what)).arg(count());
        return true;
    };
}

} // namespace

// Replaces loaders in place and adds no steps, so the table must be filled before this is called.
// In each entry the first text is the key into the table, while the second is only the label in
// the log.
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
                     // Sorting is part of the load step, so a failed load returns before it and
                     // leaves the sort out.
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
    plug(loaders, "Loading Cadences",
         counted("Cadences",
                 [](TTaskResult &r, const QSqlDatabase &db) { return TCadenceMidiFileList::instance().load(r, db); },
                 [] { return TCadenceMidiFileList::instance().count(); }));
    plug(loaders, "Loading Drum Sticking",
         counted("Drum sticking patterns",
                 [](TTaskResult &r, const QSqlDatabase &db) { return TDrumStickingList::instance().load(r, db); },
                 [] { return TDrumStickingList::instance().count(); }));
    plug(loaders, "Loading Drum Styles",
         counted("Drum styles",
                 [](TTaskResult &r, const QSqlDatabase &db) { return TDrumStyleData::instance().load(r, db); },
                 [] { return TDrumStyleData::instance().count(); }));
    plug(loaders, "Loading Guitar Symbols",
         counted("Guitar symbols",
                 [](TTaskResult &r, const QSqlDatabase &db) { return TGuitarSymbolList::instance().load(r, db); },
                 [] { return TGuitarSymbolList::instance().count(); }));
    plug(loaders, "Loading Content Options",
         counted("Content options",
                 [](TTaskResult &r, const QSqlDatabase &db) { return TContentOptionList::instance().load(r, db); },
                 [] { return TContentOptionList::instance().count(); }));
    plug(loaders, "Loading Ornaments",
         counted("Ornaments",
                 [](TTaskResult &r, const QSqlDatabase &db) { return TOrnamentList::instance().load(r, db); },
                 [] { return TOrnamentList::instance().count(); }));
    plug(loaders, "Loading Poly Rhythms",
         counted("Polyrhythm patterns",
                 [](TTaskResult &r, const QSqlDatabase &db) { return TPolRhyPatternList::instance().load(r, db); },
                 [] { return TPolRhyPatternList::instance().count(); }));
    plug(loaders, "Loading Solfege",
         counted("Solfege syllables",
                 [](TTaskResult &r, const QSqlDatabase &db) { return TSolfegeList::instance().load(r, db); },
                 [] { return TSolfegeList::instance().count(); }));
    // Here the load is a static function and the count is a plain field of a separate data object,
    // unlike the other lists.
    plug(loaders, "Loading Song Forms",
         counted("Song-form examples", [](TTaskResult &r, const QSqlDatabase &db) { return TSongFormList::load(r, db); },
                 [] { return TSongFormData::instance().count; }));
    plug(loaders, "Loading Lessons",
         counted("Lessons", [](TTaskResult &r, const QSqlDatabase &db) { return TLessonList::instance().load(r, db); },
                 [] { return TLessonList::instance().count(); }));
    plug(loaders, "Loading Time Zones",
         counted("Time zones",
                 [](TTaskResult &r, const QSqlDatabase &db) { return TTimeZoneList::instance().load(r, db); },
                 [] { return TTimeZoneList::instance().count(); }));
}

void retranslateReferenceLists()
{
    // Lists that are loaded above but not named here, such as cadences or drum styles, are left as
    // they are by a language change.
    TInstrumentData::instance().translateAndSort();
    TComposerData::instance().translateAndSort();
    TConceptList::instance().translateAndSort();
    TSymbolList::instance().translateAndSort();
    TTermList::instance().translateAndSort();
    TOrnamentList::instance().translateAndSort();
    TTimeZoneList::instance().translateAndSort();
    TCountryList::instance().sortByName();
    TLessonList::instance().retranslate();
    TContentOptionList::instance().retranslate();
    reportTypes.retranslate();
}
