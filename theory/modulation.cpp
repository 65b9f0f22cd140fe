/*
 * Holds a fixed table of key changes and does the key arithmetic and note transposition for them.
 * A signed number of fifths becomes a start key, from which the target key is derived by the
 * interval, direction and mode of the table row. Stored material is selected by modulation id and
 * file id; its play strings are read in C major or C minor, moved to the start key and then
 * respelled.
 */
#include "theory/modulation.h"

#include "theory/playnote.h"

namespace {
// Owns the TModulation objects: the constructor allocates them and the destructor deletes them, so
// pointers taken from the list must not be deleted elsewhere.
struct TModulationTypes
{
    QList<TModulation *> list;
    TModulationTypes()
    {
        using I = TIntervalNameClass;
        using D = TDirectionClass;
        struct Row
        {
            const char *name;
            bool startMajor, targetMajor;
            int id, interval, direction, low, high;
        };
        // The last two numbers bound the start key in fifths, flats being negative. Going to the
        // major dominant adds a sharp, so that row starts no higher than 6; minor to tonic major
        // adds three, so it stops at 4 and ends at 7.
        static const Row rows[] = {
            {QT_TRANSLATE_NOOP("TModulation", "Major Tonic to Major Subdominant"), true, true, 2, I::intPer4, D::dirUp, -6, 7},
            {QT_TRANSLATE_NOOP("TModulation", "Major Tonic to Major Dominant"), true, true, 1, I::intPer5, D::dirUp, -7, 6},
            {QT_TRANSLATE_NOOP("TModulation", "Major Tonic to Relative Minor"), true, false, 3, I::intMin3, D::dirDown, -7, 7},
            {QT_TRANSLATE_NOOP("TModulation", "Major Tonic to Minor Supertonic"), true, false, 8, I::intMaj2, D::dirUp, -6, 7},
            {QT_TRANSLATE_NOOP("TModulation", "Minor Tonic to Minor Dominant"), false, false, 7, I::intPer5, D::dirUp, -7, 6},
            {QT_TRANSLATE_NOOP("TModulation", "Minor Tonic to Minor Subdominant"), false, false, 6, I::intPer4, D::dirUp, -6, 7},
            {QT_TRANSLATE_NOOP("TModulation", "Minor Tonic to Major Tonic"), false, true, 5, I::intUnison, D::dirStationary, -7, 4},
            {QT_TRANSLATE_NOOP("TModulation", "Minor Tonic to Relative Major"), false, true, 4, I::intMin3, D::dirUp, -7, 7},
            {QT_TRANSLATE_NOOP("TModulation", "Minor Tonic to Relative Major of the Dominant"), false, true, 9, I::intMaj2, D::dirDown, -7, 7},
        };
        int index = 0;
        for (const Row &r : rows) {
            auto *m = new TModulation;
            m->index = index++;
            // This is the English source text. QT_TRANSLATE_NOOP only marks it for translation, so
            // the lookup has to happen where the name is shown.
            m->name = QString::fromLatin1(r.name);
            m->startMajor = r.startMajor;
            m->targetMajor = r.targetMajor;
            // The id is the database key that querySql uses. It differs from index, the place in
            // this table: the first row has index 0 and id 2.
            m->modulationId = r.id;
            m->interval = r.interval;
            m->direction = r.direction;
            m->lowestStartFifths = r.low;
            m->highestStartFifths = r.high;
            list.append(m);
        }
    }
    ~TModulationTypes() { qDeleteAll(list); }
};

TModulationTypes modulationTypeList;
} // namespace

const QList<TModulation *> &modulationTypes()
{
    return modulationTypeList.list;
}

TKey TModulation::keyFromFifths(int fifths) const
{
    // Zero fifths is passed as a sharp key. With -3 the result has three flats: E flat major, or C
    // minor when startMajor is false.
    return TKey(startMajor ? TTonalityClass::tonMajor : TTonalityClass::tonHarmonicMinor, qAbs(fifths), fifths >= 0);
}

TKey TModulation::targetKey(const TKey &start) const
{
    return start.transpose(interval, direction,
                           targetMajor ? TTonalityClass::tonMajor : TTonalityClass::tonHarmonicMinor);
}

TKey TModulation::referenceKey() const
{
    return startMajor ? TKey::defaultKey() : makeCMinorKey();
}

QString TModulation::querySql(int fileId) const
{
    return QStringLiteral("select MIDIFILE_BLOB from C_MODULATION_MIDI where MODULATION_ID=%1 and FILE_ID=%2")
        .arg(modulationId)
        .arg(fileId);
}

QString TModulation::queryFailedText(const QString &error) const
{
    return tr("Unable to execute modulation query.  %1").arg(error);
}

QString TModulation::missingRowText(int fileId) const
{
    return QStringLiteral("Internal error: Unable to read modulation %1 file id %2 num %3.")
        .arg(index)
        .arg(modulationId)
        .arg(fileId);
}

void TModulation::trackToNotes(const QString &playString, const TKey &start, const TKey &spelling,
                               TMidiPlayNoteList &list) const
{
    // The string has to be parsed in the reference key before it is moved to the start key.
    // Respelling comes last because it names the notes at their final pitch, and its key may
    // differ from the start key.
    const TKey ref = referenceKey();
    list.setFromPlayString(playString, ref.sharps());
    list.transposeBetweenKeys(ref.accidentals(), ref.sharps(), start.accidentals(), start.sharps(),
                              start.keyTonality);
    list.respellInKey(spelling);
}
