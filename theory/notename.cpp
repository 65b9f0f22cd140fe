/*
 * Converts between spelled notes, MIDI numbers and text, and picks pitches within ranges. Nearly
 * all of it rests on the layout of the note-name codes: code / 5 is the letter from C to B and
 * code % 5 the accidental, with 2 as natural. The free functions do this arithmetic, and TPitch
 * adds the octave, in which C of octave 5 is MIDI 60. TPitchClassMap can override the default
 * sharp or flat spelling, and parsing and writing of play strings goes through a temporary
 * TMidiPlayNoteList.
 */
#include "theory/notename.h"

#include "core/localetext.h"

#include <QCoreApplication>

#include "core/random.h"
#include "theory/playnote.h"
#include "theory/theorylanguage.h"

namespace {

const int letterSemitones[7] = {0, 2, 4, 5, 7, 9, 11};

// translated in the "TNoteDesc" context (a language may name the notes in solfège)
const char *const noteNameTexts[NUM_NOTE_NAMES] = {
    QT_TRANSLATE_NOOP("TNoteDesc", "Cbb"), QT_TRANSLATE_NOOP("TNoteDesc", "Cb"), QT_TRANSLATE_NOOP("TNoteDesc", "C"), QT_TRANSLATE_NOOP("TNoteDesc", "C#"),
    QT_TRANSLATE_NOOP("TNoteDesc", "C##"), QT_TRANSLATE_NOOP("TNoteDesc", "Dbb"), QT_TRANSLATE_NOOP("TNoteDesc", "Db"), QT_TRANSLATE_NOOP("TNoteDesc", "D"),
    QT_TRANSLATE_NOOP("TNoteDesc", "D#"), QT_TRANSLATE_NOOP("TNoteDesc", "D##"), QT_TRANSLATE_NOOP("TNoteDesc", "Ebb"), QT_TRANSLATE_NOOP("TNoteDesc", "Eb"),
    QT_TRANSLATE_NOOP("TNoteDesc", "E"), QT_TRANSLATE_NOOP("TNoteDesc", "E#"), QT_TRANSLATE_NOOP("TNoteDesc", "E##"), QT_TRANSLATE_NOOP("TNoteDesc", "Fbb"),
    QT_TRANSLATE_NOOP("TNoteDesc", "Fb"), QT_TRANSLATE_NOOP("TNoteDesc", "F"), QT_TRANSLATE_NOOP("TNoteDesc", "F#"), QT_TRANSLATE_NOOP("TNoteDesc", "F##"),
    QT_TRANSLATE_NOOP("TNoteDesc", "Gbb"), QT_TRANSLATE_NOOP("TNoteDesc", "Gb"), QT_TRANSLATE_NOOP("TNoteDesc", "G"), QT_TRANSLATE_NOOP("TNoteDesc", "G#"),
    QT_TRANSLATE_NOOP("TNoteDesc", "G##"), QT_TRANSLATE_NOOP("TNoteDesc", "Abb"), QT_TRANSLATE_NOOP("TNoteDesc", "Ab"), QT_TRANSLATE_NOOP("TNoteDesc", "A"),
    QT_TRANSLATE_NOOP("TNoteDesc", "A#"), QT_TRANSLATE_NOOP("TNoteDesc", "A##"), QT_TRANSLATE_NOOP("TNoteDesc", "Bbb"), QT_TRANSLATE_NOOP("TNoteDesc", "Bb"),
    QT_TRANSLATE_NOOP("TNoteDesc", "B"), QT_TRANSLATE_NOOP("TNoteDesc", "B#"), QT_TRANSLATE_NOOP("TNoteDesc", "B##")};

// Indexed from nnBflfl, so the entries must follow the enum order: B flat is written B and B
// natural is written H.
const char *const germanBNames[5] = {
    QT_TRANSLATE_NOOP("TNoteDesc", "Bb"), QT_TRANSLATE_NOOP("TNoteDesc", "B"), QT_TRANSLATE_NOOP("TNoteDesc", "H"), QT_TRANSLATE_NOOP("TNoteDesc", "H#"),
    QT_TRANSLATE_NOOP("TNoteDesc", "H##")};

// Neither spelling table holds Cb or B#, so midi / 12 is the right octave for the names they give.
const TNoteName flatSpelling[12] = {
    TNoteNameClass::nnC, TNoteNameClass::nnDfl, TNoteNameClass::nnD, TNoteNameClass::nnEfl,
    TNoteNameClass::nnE, TNoteNameClass::nnF, TNoteNameClass::nnGfl, TNoteNameClass::nnG,
    TNoteNameClass::nnAfl, TNoteNameClass::nnA, TNoteNameClass::nnBfl, TNoteNameClass::nnB};
const TNoteName sharpSpelling[12] = {
    TNoteNameClass::nnC, TNoteNameClass::nnCsh, TNoteNameClass::nnD, TNoteNameClass::nnDsh,
    TNoteNameClass::nnE, TNoteNameClass::nnF, TNoteNameClass::nnFsh, TNoteNameClass::nnG,
    TNoteNameClass::nnGsh, TNoteNameClass::nnA, TNoteNameClass::nnAsh, TNoteNameClass::nnB};

bool isNoteName(int nn)
{
    return nn >= 0 && nn < NUM_NOTE_NAMES;
}

// Rounds towards minus infinity, where C++ division rounds towards zero. octaveOfMidi needs this
// for low notes: MIDI 1 named B gives -10 / 12, which must be octave -1 and not 0.
int floorDiv(int a, int b)
{
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

// Must stay in enum order, as the code is the index. The signs are = for double flat, - for flat,
// # for sharp and * for double sharp; the extra last entry makes nnNone a valid index.
const char *const playStringNoteNames[NUM_NOTE_NAMES + 1] = {
    "C=", "C-", "C", "C#", "C*", "D=", "D-", "D", "D#", "D*", "E=", "E-", "E", "E#", "E*",
    "F=", "F-", "F", "F#", "F*", "G=", "G-", "G", "G#", "G*", "A=", "A-", "A", "A#", "A*",
    "B=", "B-", "B", "B#", "B*", ""};

// As MIDI numbers these are 43 to 64, 48 to 69, 55 to 77 and 60 to 81.
const TPitchRange voiceRanges[4] = {
    TPitchRange(TPitch(TNoteNameClass::nnG, 3), TPitch(TNoteNameClass::nnE, 5), 0),
    TPitchRange(TPitch(TNoteNameClass::nnC, 4), TPitch(TNoteNameClass::nnA, 5), 0),
    TPitchRange(TPitch(TNoteNameClass::nnG, 4), TPitch(TNoteNameClass::nnF, 6), 0),
    TPitchRange(TPitch(TNoteNameClass::nnC, 5), TPitch(TNoteNameClass::nnA, 6), 0),
};

int naturalLetterSemitones(int letter)
{
    // An invalid letter gives 0, which is also the value of C, so callers that must tell them
    // apart have to check first.
    return letter >= 0 && letter < 7 ? letterSemitones[letter] : 0;
}

int notePitchClass(int nn)
{
    if (!isNoteName(nn))
        return -1;
    // The double modulo handles names that leave the octave on either side: Cbb is -2 and becomes
    // 10, B## is 13 and becomes 1.
    return ((letterSemitones[nn / 5] + nn % 5 - 2) % 12 + 12) % 12;
}

int noteNameAccidental(int nn)
{
    // nnNone reads as natural here, so the result does not show whether there is a note.
    return isNoteName(nn) ? nn % 5 : 2;
}

TNoteName noteNameNatural(int nn)
{
    if (!isNoteName(nn))
        return TNoteNameClass::nnNone;
    return static_cast<TNoteName>(nn / 5 * 5 + 2);
}

bool isDoubleAccidental(int nn)
{
    if (!isNoteName(nn))
        return false;
    return nn % 5 == 0 || nn % 5 == 4;
}

bool isEnharmonic(int a, int b)
{
    // Codes outside the table have no pitch class, so they match only an equal code.
    if (!isNoteName(a) || !isNoteName(b))
        return a == b;
    return notePitchClass(a) == notePitchClass(b);
}

// Swaps a flat name for its sharp twin and back; naturals and double accidentals come back
// unchanged. The swap is not always reversible, since Cb gives B but B stays B. The octave may
// have to change too: Cb5 and B4 are both MIDI 59.
TNoteName enharmonicNoteName(int nn)
{
    using N = TNoteNameClass;
    switch (nn) {
    case N::nnDfl: return N::nnCsh;
    case N::nnEfl: return N::nnDsh;
    case N::nnGfl: return N::nnFsh;
    case N::nnAfl: return N::nnGsh;
    case N::nnBfl: return N::nnAsh;
    case N::nnCfl: return N::nnB;
    case N::nnFfl: return N::nnE;
    case N::nnCsh: return N::nnDfl;
    case N::nnDsh: return N::nnEfl;
    case N::nnFsh: return N::nnGfl;
    case N::nnGsh: return N::nnAfl;
    case N::nnAsh: return N::nnBfl;
    case N::nnBsh: return N::nnC;
    case N::nnEsh: return N::nnF;
    default: return static_cast<TNoteName>(nn);
    }
}

TNoteName noteNameNextLetter(int nn, int direction)
{
    if (!isNoteName(nn) || (direction != 0 && direction != 1))
        return static_cast<TNoteName>(nn);
    // Direction 0 goes up and 1 goes down; adding 6 modulo 7 is one letter back without a negative
    // value. The accidental is kept, so the step is not a fixed number of semitones: Bb up gives
    // Cb.
    const int letter = (nn / 5 + (direction == 0 ? 1 : 6)) % 7;
    return static_cast<TNoteName>(letter * 5 + nn % 5);
}

int midiNoteNumber(int nn, int octave)
{
    // The 0 for nnNone is also the number of C in octave 0, so test for a missing note before
    // relying on it.
    if (!isNoteName(nn))
        return 0;
    // The accidental moves within the octave of the letter, so Cb5 is 59 and B#4 is 60.
    return 12 * octave + letterSemitones[nn / 5] + nn % 5 - 2;
}

TNoteName noteNameForMidi(int midi, bool sharp, int &octave)
{
    if (midi < 0) {
        octave = 0;
        return TNoteNameClass::nnNone;
    }
    octave = midi / 12;
    return sharp ? sharpSpelling[midi % 12] : flatSpelling[midi % 12];
}

TNoteName noteNameForMidi(int midi, bool sharp)
{
    int octave = 0;
    return noteNameForMidi(midi, sharp, octave);
}

int octaveOfMidi(int midi, int nn)
{
    if (!isNoteName(nn) || midi < 1)
        return 5;
    // The octave whose spelling sounds the number; for a name that does not
    // spell it, the octave in which the name sounds just below it.
    return floorDiv(midi - midiNoteNumber(nn, 0), 12);
}

QString noteNameText(int nn, bool german)
{
    if (!isNoteName(nn))
        return QString();
    // nnNone has already been turned away, so the index into the German table stays within 0 to 4.
    if (german && nn >= TNoteNameClass::nnBflfl)
        return QString::fromLatin1(germanBNames[nn - TNoteNameClass::nnBflfl]);
    return QString::fromLatin1(noteNameTexts[nn]);
}

QString noteNameToText(int nn)
{
    const QString text = noteNameText(nn, theoryGermanNotation());
    if (text.isEmpty())
        return text;
    return QCoreApplication::translate("TNoteDesc", text.toUtf8().constData());
}

// Matches the untranslated English names exactly, including case, so German or translated names
// are not recognised. Empty text is accepted as nnNone; on failure nn keeps its old value.
bool noteNameFromText(const QString &text, TNoteName &nn)
{
    if (text.isEmpty()) {
        nn = TNoteNameClass::nnNone;
        return true;
    }
    for (int i = 0; i < NUM_NOTE_NAMES; ++i) {
        if (text == QLatin1String(noteNameTexts[i])) {
            nn = static_cast<TNoteName>(i);
            return true;
        }
    }
    return false;
}

QString tableStringAt(int nn)
{
    return isNoteName(nn) ? QString::fromLatin1(playStringNoteNames[nn]) : QString();
}

QString TPitch::text() const
{
    if (isNone())
        return QStringLiteral("None");
    return TLocaleText::pitch(noteNameToText(noteName), octave);
}

void TPitch::setFromMidi(int midi, bool sharp)
{
    if (midi < 0) {
        *this = TPitch();
        return;
    }
    noteName = noteNameForMidi(midi, sharp, octave);
}

void TPitch::fromMidi(int midi, bool sharp, const TPitchClassMap &map)
{
    if (midi < 0) {
        *this = TPitch();
        return;
    }
    noteName = map.noteNameFor(midi, sharp);
    // The map may supply Cb or B#, for which midi / 12 is wrong, so the octave is worked out from
    // the chosen name. MIDI 59 spelled Cb belongs to octave 5, not 4.
    octave = octaveOfMidi(midi, noteName);
}

void TPitch::moveToNextLetter(int direction)
{
    if (isNone() || (direction != 0 && direction != 1))
        return;
    // the octave turns between the letters B and C, whatever their accidentals
    const int letter = int(noteName) / 5;
    // B4 up becomes C5 and C5 down becomes B4. The test uses the letter held before noteName is
    // replaced.
    if (direction == 0 && letter == 6)
        ++octave;
    else if (direction == 1 && letter == 0)
        --octave;
    noteName = noteNameNextLetter(noteName, direction);
}

// Uses the play-string parser and keeps only the first note; text that yields no notes gives an
// empty pitch.
TPitch TPitch::fromText(const QString &text)
{
    TMidiPlayNoteList list;
    list.setFromPlayString(text, false);
    if (list.isEmpty())
        return TPitch();
    return list.first().pitch();
}

QString pitchPlayString(const TPitch &pitch, int duration)
{
    if (pitch.isNone())
        return QString();
    TMidiPlayNoteList list;
    list.appendNote(pitch, duration, 0);
    return list.toPlayString(false);
}

QString pitchStoredText(const TPitch &pitch)
{
    if (pitch.isNone())
        return QString();
    TMidiPlayNoteList list;
    list.appendNote(pitch, 1, 0);
    return list.toPlayStringPlain(false);
}

QString pitchListToText(const TPitchList &list)
{
    QStringList parts;
    for (const TPitch *p : list)
        parts.append(p->text());
    return parts.join(QLatin1Char(','));
}

int indexOfSameLetterPitch(const TPitchList &list, const TPitch &pitch)
{
    for (int i = 0; i < list.size(); ++i) {
        const TPitch *p = list.at(i);
        // Accidentals are ignored, so F5 matches F#5. The isNone tests are needed because two
        // missing notes would otherwise share the quotient 7 and match.
        if (p->octave == pitch.octave && !p->isNone() && !pitch.isNone()
            && p->noteName / 5 == pitch.noteName / 5)
            return i;
    }
    return -1;
}

void TPitchClassMap::insertNote(int nn)
{
    if (!isNoteName(nn))
        return;
    // A later name for the same pitch class replaces the earlier one: after C# and then Db, MIDI
    // 61 is spelled Db.
    insert(notePitchClass(nn), static_cast<TNoteName>(nn));
}

TNoteName TPitchClassMap::noteNameFor(int midi, bool sharp) const
{
    if (midi < 0)
        return TNoteNameClass::nnNone;
    const auto it = constFind(midi % 12);
    if (it != constEnd())
        return it.value();
    return noteNameForMidi(midi, sharp);
}

bool TPitchRange::isValid() const
{
    if (low.isNone() || high.isNone())
        return false;
    const int lo = low.midiNote(), hi = high.midiNote();
    if (lo < MIN_RANGE_MIDI || lo > MAX_RANGE_MIDI || hi < MIN_RANGE_MIDI || hi > MAX_RANGE_MIDI)
        return false;
    // Order is judged by octave and then by note-name code, that is, by spelling and not by sound.
    // Equal ends are allowed.
    if (low.octave != high.octave)
        return low.octave < high.octave;
    return low.noteName <= high.noteName;
}

void TPitchRange::setVoiceRange(int voice)
{
    if (voice < 0 || voice > 3)
        return;
    // Only the ends are copied; rangeKind keeps its value, and an unknown voice changes nothing.
    low = voiceRanges[voice].low;
    high = voiceRanges[voice].high;
}

TPitch TPitchRange::randomStartPitch(int width, bool upward, bool sharp) const
{
    const int lo = low.midiNote(), hi = high.midiNote();
    // Taking off the width leaves room for the whole movement: 43 to 64 with width 12 leaves 9
    // semitones. An upward start is counted from the low end, a downward one from the high end.
    // With room below 5 the start is drawn close to that end instead and may fall slightly outside
    // the range.
    const int room = hi - lo - width;
    const int offset = room < 5 ? 2 - randomIndex(5) : randomIndex(room);
    const int start = upward ? lo + offset : hi - offset;
    TPitch p;
    // A start below MIDI 0 cannot be spelled, so the caller gets an empty pitch and has to check
    // isNone.
    if (start < 0)
        return p;
    p.setFromMidi(start, sharp);
    return p;
}

// Stores the position of the code in rangeKind and returns only whether it was found; an unknown
// code leaves rangeKind as it was. The list must keep the same order as the one in voiceRangeName,
// which does the reverse.
bool TPitchRange::voiceRangeIndexOfName(const QString &code)
{
    static const char *const codes[4] = {"U", "D", "V", "C"};
    for (int i = 0; i < 4; ++i) {
        if (code == QLatin1String(codes[i])) {
            rangeKind = i;
            return true;
        }
    }
    return false;
}

QString TPitchRange::voiceRangeName() const
{
    static const char *const codes[4] = {"U", "D", "V", "C"};
    return rangeKind >= 0 && rangeKind < 4 ? QString::fromLatin1(codes[rangeKind]) : QString();
}
