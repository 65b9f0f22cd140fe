/*
 * Names notes by solfege syllable. Setting a key picks the tonic and its octave according to the
 * style, and rebuild() then fills a table with the note at each degree and variant; nameOfNote
 * searches that table and returns the syllable in the same position. Syllables come in two sets,
 * fixed do and movable do, and exist as stored text and as shown text, where only unedited
 * built-in syllables are translated. Until a key is set the table holds no notes, so no note gets
 * a name.
 */
#include "theory/solfegeoptions.h"

#include "database/contenttext.h"
#include "database/sqlquery.h"
#include "theory/interval.h"
#include "theory/key.h"
#include "theory/notename.h"
#include "theory/scadeg.h"

#include <QCoreApplication>

namespace {

// Fixed do names every spelling of a letter with the letter's syllable and
// its accidental; movable do has chromatic syllables of its own.
const char *const builtIn[2][7][3] = {
    {{"Do", "Do#", "Dob"}, {"Re", "Re#", "Reb"}, {"Mi", "Mi#", "Mib"}, {"Fa", "Fa#", "Fab"},
     {"Sol", "Sol#", "Solb"}, {"La", "La#", "Lab"}, {"Si", "Si#", "Sib"}},
    {{"do", "di", ""}, {"re", "ri", "ra"}, {"mi", "", "me"}, {"fa", "fi", ""},
     {"sol", "si", "se"}, {"la", "li", "le"}, {"ti", "", "te"}}};

using I = TIntervalNameClass;
// Intervals above the tonic, one row per degree. The columns are natural, raised and lowered, and
// must keep the same order as the syllable tables, because both are read with the same indexes.
const int degreeIntervals[7][3] = {
    {I::intUnison, I::intAug1, I::intDim1}, {I::intMaj2, I::intAug2, I::intMin2},
    {I::intMaj3, I::intAug3, I::intMin3},   {I::intPer4, I::intAug4, I::intDim4},
    {I::intPer5, I::intAug5, I::intDim5},   {I::intMaj6, I::intAug6, I::intMin6},
    {I::intMaj7, I::intAug7, I::intMin7}};

// Whether the language names its notes with the fixed-do syllables (French
// "do", "ré"): its built-in fixed-do syllables are then its note names.
bool syllablesAreNoteNames()
{
    // Compares the translated "Do" with the language's name for C. In a language that calls the
    // note "C" they differ and the result is false.
    const QString syllable = translateContentText(ccSolfegeSyllable, QStringLiteral("Do"));
    return !syllable.isEmpty()
           && syllable.compare(noteNameToText(TNoteNameClass::nnC), Qt::CaseInsensitive) == 0;
}

} // namespace

TSolfegeOptions::TSolfegeOptions()
{
    // rebuild() skips cells that have no interval, so every cell needs a defined "no note" value
    // beforehand.
    for (auto &degree : notes)
        for (auto &n : degree)
            n = TNoteNameClass::nnNone;
    setDefaults();
}

// Resets both syllable sets, replacing edited syllables, but leaves the key and the note table
// alone.
void TSolfegeOptions::setDefaults()
{
    for (int t = 0; t < 2; ++t)
        for (int d = 0; d < 7; ++d)
            for (int v = 0; v < 3; ++v)
                syllables[t][d][v] = QString::fromUtf8(builtIn[t][d][v]);
}

void TSolfegeOptions::rebuild()
{
    // Only the note name of each pitch is kept, so the octave given here does not show in the
    // table.
    const TPitch base(tonic, 5);
    for (int d = 0; d < 7; ++d)
        for (int v = 0; v < 3; ++v)
            if (degreeIntervals[d][v] != I::intNone)
                notes[d][v] = pitchAtInterval(base, degreeIntervals[d][v], 0).noteName;
}

void TSolfegeOptions::setKey(TNoteName keyNote, const TPitch &referencePitch, bool keep,
                             int octaveShift, int extraOctaves)
{
    tonicOctave = referencePitch.octave;
    // Zero extra octaves still means one octave.
    octaveCount = extraOctaves + 1;
    if (style == 0) {
        tonic = TNoteNameClass::nnC;
    } else {
        tonic = keyNote;
        // Keeps the tonic at or below the reference pitch: for key note G and reference C in
        // octave 5, G of that octave would lie above, so the tonic goes to octave 4.
        if (keyNote > referencePitch.noteName)
            --tonicOctave;
    }
    keepOctave = keep;
    // The shift applies only when the octave is not to be kept; a shift of 1 moves the tonic down
    // one octave.
    if (!keep)
        tonicOctave -= octaveShift;
    rebuild();
}

void TSolfegeOptions::setKeyFromScaleDegree(const TKey &key, const TPitch &referencePitch, bool keep,
                                            int octaveShift, int extraOctaves, const TScaDeg &degree)
{
    // Style 1 counts from the given degree of the key. Style 2 counts from the tonic in major and
    // otherwise from the third degree, so A minor counts from C. For style 0 setKey uses C
    // whatever is passed.
    TNoteName note = TNoteNameClass::nnC;
    if (style == 1)
        note = key.noteNameOfDegree(degree);
    else if (style == 2)
        note = key.keyTonality == TTonalityClass::tonMajor ? key.tonic() : key.naturalNoteOfDegree(3);
    setKey(note, referencePitch, keep, octaveShift, extraOctaves);
}

QString TSolfegeOptions::syllable(int degree, int variant) const
{
    if (degree < 1 || degree > 7 || variant < 0 || variant > 2)
        return QString();
    return syllables[isMovable() ? 1 : 0][degree - 1][variant];
}

TNoteName TSolfegeOptions::noteOf(int degree, int variant) const
{
    if (degree < 1 || degree > 7 || variant < 0 || variant > 2)
        return TNoteNameClass::nnNone;
    return notes[degree - 1][variant];
}

QString TSolfegeOptions::shownSyllable(int degree, int variant) const
{
    return shownSyllable(isMovable() ? 1 : 0, degree, variant, syllable(degree, variant));
}

QString TSolfegeOptions::shownSyllable(int table, int degree, int variant, const QString &stored)
{
    // Text that differs from the built-in syllable was edited and is returned untouched, as is an
    // empty one. The range tests must stay ahead of the table access.
    if (table < 0 || table > 1 || degree < 1 || degree > 7 || variant < 0 || variant > 2 || stored.isEmpty()
        || stored != QLatin1String(builtIn[table][degree - 1][variant]))
        return stored;
    if (table == 0 && syllablesAreNoteNames()) {
        const int shift = variant == 1 ? 1 : variant == 2 ? -1 : 0;
        // Each letter takes five consecutive note names with the natural in the middle. Degree 5
        // raised is therefore nnC + 20 + 1, G sharp.
        return noteNameToText(TNoteNameClass::nnC + 5 * (degree - 1) + shift);
    }
    // An empty translation falls back to the stored syllable.
    const QString translated = translateContentText(ccSolfegeSyllable, stored);
    return translated.isEmpty() ? stored : translated;
}

QString TSolfegeOptions::accidentals(int shift, bool shown)
{
    const QString sign = !shown ? (shift > 0 ? QStringLiteral("#") : QStringLiteral("b"))
                         : shift > 0 ? QCoreApplication::translate("TSolfegeOptions", "#", "sharp after a syllable")
                                     : QCoreApplication::translate("TSolfegeOptions", "b", "flat after a syllable");
    // A shift of -2 gives two flat signs; a shift of 0 gives an empty string, whichever sign was
    // picked.
    return sign.repeated(qAbs(shift));
}

QString TSolfegeOptions::syllableOfNote(TNoteName note) const { return nameOfNote(note, false); }

QString TSolfegeOptions::shownSyllableOfNote(TNoteName note) const { return nameOfNote(note, true); }

QString TSolfegeOptions::nameOfNote(TNoteName note, bool shown) const
{
    if (note == TNoteNameClass::nnNone || note < 0 || note >= NUM_NOTE_NAMES)
        return QString();
    const auto name = [&](int degree, int variant) {
        return shown ? shownSyllable(degree, variant) : syllable(degree, variant);
    };
    // An exact match in the table comes first. The test uses the stored syllable in both modes, so
    // stored and shown names come from the same cell; cells with an empty syllable are left to the
    // search below.
    for (int d = 0; d < 7; ++d)
        for (int v = 0; v < 3; ++v)
            if (notes[d][v] == note && !syllable(d + 1, v).isEmpty())
                return name(d + 1, v);
    // A spelling without a syllable of its own: the natural syllable of the
    // degree on the same letter, with the accidentals that lead from it.
    for (int d = 0; d < 7; ++d) {
        const TNoteName natural = notes[d][0];
        // Dividing by five gives the letter, so this finds the degree written on the same letter
        // as the note.
        if (natural == TNoteNameClass::nnNone || natural / 5 != note / 5)
            continue;
        const QString base = name(d + 1, 0);
        // Measured from the degree's own note, not from the plain letter. In movable do on D,
        // degree 3 is F sharp, so F double sharp has shift 1 and reads "mi#".
        const int shift = note % 5 - natural % 5;
        if (base.isEmpty())
            return QString();
        return base + accidentals(shift, shown);
    }
    return QString();
}

bool TSolfegeOptions::sameSyllables(const TSolfegeOptions &other, int table) const
{
    // Only the requested set is compared; an invalid table number counts as different.
    if (table < 0 || table > 1)
        return false;
    for (int d = 0; d < 7; ++d)
        for (int v = 0; v < 3; ++v)
            if (syllables[table][d][v] != other.syllables[table][d][v])
                return false;
    return true;
}

int TSolfegeOptions::maxSyllableLength(const QSqlDatabase &db)
{
    // The field length is read once and reused by later calls. A result of 0 is not kept, so the
    // next call asks again.
    static int length = 0;
    if (length == 0)
        length = TSqlQuery::fieldMaxChars(db, QStringLiteral("G_DRILL_SOLFEGE"), QStringLiteral("BASE1"));
    return length;
}
