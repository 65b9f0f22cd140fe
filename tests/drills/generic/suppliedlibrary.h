#pragma once

// The supplied library of a database built from the project's scripts, loaded
// as the program loads it, with the library question engine installed.

#include "core/taskresult.h"
#include "drills/drill.h"
#include "drills/generic/genericdrillinfo.h"
#include "library/contentfile.h"
#include "library/contentfilestore.h"
#include "library/contentquestiondata.h"
#include "notation/io/notationdocument.h"
#include "settings/programsettings.h"
#include "sound/sources/midiinstruments.h"
#include "tests/support/firebirdfixture.h"
#include "theory/chord.h"
#include "theory/harmonydata.h"
#include "theory/key.h"
#include "theory/timesig.h"

#include <QStringList>

// Empty when everything loaded, else what failed. withHarmony also loads the
// four-part harmony data the figured chord palette names its chords from.
inline QString loadSuppliedLibrary(TFirebirdFixture &fx, bool withHarmony)
{
    if (!fx.createFromProjectScripts())
        return fx.lastError();
    programSettings()->databaseCloud = false;
    TTaskResult r;
    if (!timeSigData().readDB(r, fx.database()) || !tonalityData().load(r, fx.database())
        || !contentFileData().load(r, fx.database()) || !contentQuestionData().load(r, fx.database(), 1)
        || !loadMidiDrums(r, fx.database()) || !TChordData::instance().load(r, fx.database()))
        return r.text();
    if (withHarmony) {
        QStringList messages;
        harData().loadHarmonyData(fx.database(), messages);
        if (!messages.isEmpty())
            return messages.join(QLatin1Char('\n'));
    }
    TNotationDocument::install();
    setContentFileStore(new TLocalContentFileStore(fx.database()));
    TDrill::setLibraryEngineFactory(createGenericDrillInfo);
    return QString();
}

inline void releaseSuppliedLibrary()
{
    TDrill::setLibraryEngineFactory(nullptr);
    contentQuestionData().clear();
    contentFileData().clear();
}
