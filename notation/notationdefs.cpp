/*
 * Converts notation values between words, ticks, key counts, staff positions and screen steps with
 * fixed tables and integer arithmetic, keeping no state between calls. The word converters rest on
 * wordFromText and wordText, where a word's index in its table is the enum value; play modes use
 * that index as a bit number. Note names pack letter * 5 + alteration index with C as letter 0,
 * and the key, accidental and staff functions share that numbering. Staff positions run in steps
 * of 5 from the middle line, negative above it, and stemLength reads a chord's TNotationRange by
 * the same sign.
 */
#include "notation/notationdefs.h"

#include <QStringList>

#include <algorithm>

// Takes both rectangles as they stand, so a default one at 0,0,0,0 pulls the result to the origin.
// Use extend when accumulating from an empty start.
void TNotationRect::unite(const TNotationRect& r)
{
    left = std::min(left, r.left);
    top = std::min(top, r.top);
    right = std::max(right, r.right);
    bottom = std::max(bottom, r.bottom);
}

// Tests this rectangle but not r, so the first r is copied even if it has no area.
void TNotationRect::extend(const TNotationRect& r)
{
    if (isValid())
        unite(r);
    else
        *this = r;
}

void TNotationRange::add(int position)
{
    // The first position must set both bounds. Comparing with the initial zeros would give -20 and
    // -10 a maximum of 0 instead of -10.
    if (count == 0) {
        maximum = position;
        minimum = position;
    } else {
        maximum = std::max(maximum, position);
        minimum = std::min(minimum, position);
    }
    ++count;
    sum += position;
}

namespace {

// Compares exactly, including case, and leaves out untouched when no word matches. N is deduced
// from the array, so a table can grow without a separate length to update.
template <int N>
bool wordFromText(const char* const (&words)[N], const QString& text, int& out)
{
    for (int i = 0; i < N; ++i) {
        if (text == QLatin1String(words[i])) {
            out = i;
            return true;
        }
    }
    return false;
}

// A value outside the table gives a null string, which protects the array access from unknown
// codes.
template <int N>
QString wordText(const char* const (&words)[N], int value)
{
    if (value < 0 || value >= N)
        return QString();
    return QString::fromLatin1(words[value]);
}

// The order of the words in these tables must follow the matching enums in the header, since the
// index is the value. Inserting a word in the middle would shift the meaning of those after it.
const char* const accidentalWords[] = {"None", "DoubleFlat", "Flat", "Natural", "Sharp", "DoubleSharp"};
const char* const clefWords[] = {"Treble", "Bass", "Alto", "Tenor", "None", "Percussion"};
const char* const noteheadWords[] = {"normal", "x", "circle-x", "diamond", "triangle", "inverted triangle", "slash"};
const char* const barLineWords[] = {"Single", "Double", "DoubleThickLeft", "DoubleThickRight", "None"};
const char* const textStyleWords[] = {"ClefOctaveTop", "ClefOctaveBottom", "PartName", "PartLabel",
                                      "TupletAbove", "TupletBelow", "TupletStem"};
const char* const justifyWords[] = {"SingleNone", "SingleLeft", "SingleMiddle", "Single", "Multi"};
const char* const editModeWords[] = {"Normal", "Editable", "Highlight"};
const char* const stemWords[] = {"Either", "Down", "Up"};
const char* const tupletWords[] = {"None", "Only", "Start", "Middle", "End"};
const char* const vAlignWords[] = {"Top", "Middle", "Bottom"};
const char* const mouseWords[] = {
    "Nothing", "HighlightEventFG", "HighlightEventBG", "EditingNotes", "EditingChords",
    "EditingBarLines", "EditingKeySig", "EditingBeamingHard", "EditingBeamingEasy",
    "SelectTimeSig", "SelectToPlay", "SelectToDelete", "SelectToClear", "SelectSticky",
    "EditingFiguredChords", "EditingJazzChords", "DrillFiguredChords", "DrillJazzChords",
    "DrillSelectAnswerPart"};
// The index here is a bit number, not a value: "Measure" at index 3 stands for npmMeasure, 1 << 3
// = 8.
const char* const playModeWords[] = {"All", "Part", "Bar", "Measure", "Voice", "Event", "Note", "Pitch"};

// Indexed by NotationClef code. The two arrays give staff positions in the order in which signs
// join a signature, not by letter: the treble flats start with B at 0 and E at -15, the treble
// sharps with F at -20 and C at -5. They agree with what linePosition computes from middleC.
const TNotationClefInfo clefTable[6] = {
    {6, 11, 30, {0, -15, 5, -10, 10, -5, 15}, {-20, -5, -25, -10, 5, -15, 0}},
    {7, -10, -30, {10, -5, 15, 0, 20, 5, 25}, {-10, 5, -15, 0, 15, -5, 10}},
    {8, 0, 0, {5, -10, 10, -5, 15, 0, 20}, {-15, 0, -20, -5, 10, -10, 5}},
    {8, -10, -10, {-5, -20, 0, -15, 5, -10, 10}, {10, -10, 5, -15, 0, -20, -5}},
    {0, 0, 0, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
    {9, 10, 30, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
};

// Must stay ascending: nextZoom takes the first larger step and previousZoom the last smaller one.
const int zoomSteps[] = {32, 37, 43, 50, 58, 67, 77, 88, 100, 110, 130, 160, 200, 250, 310};

// Rounds towards minus infinity where C++ division truncates towards zero: -3 by 5 gives -1, not
// 0. noteFromLinePosition needs this for notes below the C that starts octave 5.
int floorDiv(int a, int b)
{
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

bool accidentalFromText(const QString& text, int& out) { return wordFromText(accidentalWords, text, out); }
QString accidentalText(int value) { return wordText(accidentalWords, value); }
bool clefFromText(const QString& text, int& out) { return wordFromText(clefWords, text, out); }
QString clefText(int value) { return wordText(clefWords, value); }

// The extra word is an alias for reading; noteheadText writes the same value as "x".
bool noteheadFromText(const QString& text, int& out)
{
    if (text == QLatin1String("cross")) {
        out = NotationHead::X;
        return true;
    }
    return wordFromText(noteheadWords, text, out);
}

QString noteheadText(int value) { return wordText(noteheadWords, value); }

int noteheadSlot(int value, int shape, int fill)
{
    // Whole, half and black forms of each shape; the circled x has one form.
    static const int heads[NotationHead::Max + 1][3] = {
        {10, 23, 24}, {62, 63, 64}, {65, 65, 65}, {66, 67, 68}, {69, 70, 71}, {72, 73, 74}, {75, 76, 77}};
    // Normal and unknown shapes share the first row, except that their breve has a slot of its
    // own, returned before fill is looked at.
    if (shape <= NotationHead::Normal || shape > NotationHead::Max) {
        if (value == 5)
            return 55;
        shape = NotationHead::Normal;
    }
    // Picks the column: 0 for whole and breve, 1 for half, 2 for the rest. An open diamond quarter
    // starts at column 2, is moved to 1 and gives slot 67.
    int form = value == 1 || value == 5 ? 0 : (value == 2 ? 1 : 2);
    if (fill == NotationHeadFill::Open && form == 2)
        form = 1;
    else if (fill == NotationHeadFill::Filled)
        form = 2;
    return heads[shape][form];
}

bool barLineTypeFromText(const QString& text, int& out) { return wordFromText(barLineWords, text, out); }
QString barLineTypeText(int value) { return wordText(barLineWords, value); }
bool justifyFromText(const QString& text, int& out) { return wordFromText(justifyWords, text, out); }
QString justifyText(int value) { return wordText(justifyWords, value); }
bool editModeFromText(const QString& text, int& out) { return wordFromText(editModeWords, text, out); }
QString editModeText(int value) { return wordText(editModeWords, value); }
bool stemDirectionFromText(const QString& text, int& out) { return wordFromText(stemWords, text, out); }
QString stemDirectionText(int value) { return wordText(stemWords, value); }
bool tupletPositionFromText(const QString& text, int& out) { return wordFromText(tupletWords, text, out); }
QString tupletPositionText(int value) { return wordText(tupletWords, value); }
bool verticalAlignFromText(const QString& text, int& out) { return wordFromText(vAlignWords, text, out); }
QString verticalAlignText(int value) { return wordText(vAlignWords, value); }

// User styles are numbered from 100, so "USER3" becomes 103. "USER" without a number fails instead
// of falling through to the table.
bool textStyleFromText(const QString& text, int& out)
{
    if (text.startsWith(QLatin1String("USER"))) {
        bool ok = false;
        const int n = text.mid(4).toInt(&ok, 10);
        if (!ok)
            return false;
        out = 100 + n;
        return true;
    }
    return wordFromText(textStyleWords, text, out);
}

QString textStyleText(int value)
{
    // Values from 100 up are written as user styles, so table words must stay below that.
    if (value >= 100)
        return QStringLiteral("USER") + QString::number(value - 100);
    return wordText(textStyleWords, value);
}

bool mouseModeFromText(const QString& text, int& out)
{
    // An empty text counts as nmmNothing, not as an error.
    if (text.isEmpty()) {
        out = 0;
        return true;
    }
    // This word and the next are accepted on reading, but mouseModeText writes the table's word
    // for the mode.
    if (text == QLatin1String("FiguredEdit")) {
        out = nmmEditingFiguredChords;
        return true;
    }
    if (text == QLatin1String("JazzChordEdit")) {
        out = nmmEditingJazzChords;
        return true;
    }
    return wordFromText(mouseWords, text, out);
}

QString mouseModeText(int value) { return wordText(mouseWords, value); }

bool playModeFromText(const QString& text, int& out)
{
    // Cleared before parsing, so empty text succeeds with no modes set. On an unknown word out
    // keeps the bits gathered so far, and the caller must heed the false result.
    out = 0;
    const QStringList pieces = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        int index = 0;
        if (!wordFromText(playModeWords, piece, index))
            return false;
        // "Bar Voice" gives 4 | 16 = 20. Repeated words have no further effect.
        out |= 1 << index;
    }
    return true;
}

// Words come out in table order whatever order they were read in; bits above the eighth are
// dropped.
QString playModeText(int value)
{
    QStringList words;
    for (int i = 0; i < 8; ++i)
        if (value & (1 << i))
            words << QString::fromLatin1(playModeWords[i]);
    return words.join(QLatin1Char(' '));
}

// Here alteration is signed, with 0 for natural, unlike the 0..4 index used by the header's
// helpers. F sharp is 3 * 5 + 2 + 1 = 18. It isn't range checked: outside -2..2 the result would
// run into a neighbouring letter.
int noteNameFromStep(const QString& letterText, int alteration)
{
    if (letterText.size() != 1)
        return NOTATION_NO_NOTE;
    const QChar c = letterText.at(0);
    // Lower case letters are refused too; the check also keeps the index into letterOf within
    // 0..6.
    if (c < QLatin1Char('A') || c > QLatin1Char('G'))
        return NOTATION_NO_NOTE;
    static const int letterOf[] = {5, 6, 0, 1, 2, 3, 4}; // A B C D E F G
    const int letter = letterOf[c.unicode() - 'A'];
    return letter * 5 + 2 + alteration;
}

// Each dot adds half of the previous addition: with a whole of 9600, a dotted quarter is 2400 +
// 1200 = 3600. Halves are truncated, so a 64th with two dots is 150 + 75 + 37 = 262.
int durationTicks(int noteValue, int dots, int whole)
{
    switch (noteValue) {
    case 1: case 2: case 4: case 5: case 8: case 16: case 32: case 64:
        break;
    default:
        return 0; // no value, or a code outside the set
    }
    dots = std::clamp(dots, 0, 3);
    int add = noteValue == 5 ? 2 * whole : whole / noteValue;
    int total = add;
    for (int i = 0; i < dots && add > 0; ++i) {
        add /= 2;
        total += add;
    }
    return total;
}

// Finds the longest plain value that fits, then tests for an exact match with no dot, one dot or
// two. 3600 stops at length 2400, value 4, and matches 2400 * 3 / 2. Other lengths, such as a
// triple-dotted quarter of 4500, return false with the outputs untouched.
bool durationFromTicks(int ticks, int& noteValue, int& dots)
{
    int length = 2 * NOTATION_WHOLE_TICKS;
    int value = 5;
    while (length > ticks) {
        const int next = value == 5 ? 1 : value * 2;
        // The search ends at the 32nd, 300 ticks; anything shorter, zero and negative included,
        // fails here.
        if (next > 32)
            return false;
        value = next;
        length /= 2;
    }
    // value 5 is the breve; "not shorter than" compares denominators otherwise.
    const auto notShorter = [](int v, int than) { return v == 5 || (than != 5 && v <= than); };
    if (ticks == length) {
        noteValue = value;
        dots = 0;
        return true;
    }
    // One dot is recognised down to the 16th and two dots down to the 8th, so 450 is a dotted 16th
    // but 525 is rejected.
    if (notShorter(value, 16) && ticks == length * 3 / 2) {
        noteValue = value;
        dots = 1;
        return true;
    }
    if (notShorter(value, 8) && ticks == length * 7 / 4) {
        noteValue = value;
        dots = 2;
        return true;
    }
    return false;
}

// The key stores a flag, not the kind, so kind 2 (none) comes back from splitKey as 1.
TNotationKey makeKey(int count, int kind)
{
    TNotationKey key;
    key.count = count;
    key.sharps = kind == 0;
    return key;
}

void splitKey(const TNotationKey& key, int& count, int& kind)
{
    count = key.count;
    kind = key.sharps ? 0 : 1;
}

// Positive means sharps and negative flats: 3 of kind 1 gives -3. An unknown kind or a count
// outside 1..7 reads as no signature.
int signedKeyCount(int count, int kind)
{
    if (count < 1 || count > 7)
        return 0;
    if (kind == 0)
        return count;
    if (kind == 1)
        return -count;
    return 0;
}

// Reverses signedKeyCount, with 0 giving kind 2. Beyond seven signs it fails and leaves count and
// kind as they were.
bool keyCountAndKind(int signedCount, int& count, int& kind)
{
    if (signedCount == 0) {
        count = 0;
        kind = 2;
        return true;
    }
    if (signedCount >= 1 && signedCount <= 7) {
        count = signedCount;
        kind = 0;
        return true;
    }
    if (signedCount >= -7 && signedCount <= -1) {
        count = -signedCount;
        kind = 1;
        return true;
    }
    return false;
}

// The threshold is the number of signs from which a letter is altered: F has 1 among the sharps, B
// has 1 among the flats. The fallback 8 is beyond a full signature of seven, so such a letter
// stays natural.
int keyThreshold(int kind, int letter)
{
    static const int sharps[7] = {2, 4, 6, 1, 3, 5, 7};
    static const int flats[7] = {6, 4, 2, 7, 5, 3, 1};
    if (letter < 0 || letter > 6)
        return 8;
    if (kind == 0)
        return sharps[letter];
    if (kind == 1)
        return flats[letter];
    return 8;
}

void resetAccidentalState(TNotationAccidentalState& state, int kind, int count)
{
    // Alteration indexes: 3 sharp, 1 flat, 2 natural. With two sharps, F (threshold 1) and C
    // (threshold 2) get 3 and the other letters 2.
    const int alteration = kind == 0 ? 3 : (kind == 1 ? 1 : 2);
    for (int letter = 0; letter < 7; ++letter)
        state.at(1, letter) = count < keyThreshold(kind, letter) ? 2 : alteration;
    // Octave 1 serves as the pattern for the rest, so it must be filled first. Row 0 is left
    // alone, as in copyAccidentalState.
    for (int octave = 2; octave <= 9; ++octave)
        for (int letter = 0; letter < 7; ++letter)
            state.at(octave, letter) = state.at(1, letter);
}

void copyAccidentalState(const TNotationAccidentalState& from, TNotationAccidentalState& to)
{
    for (int octave = 1; octave <= 9; ++octave)
        for (int letter = 0; letter < 7; ++letter)
            to.at(octave, letter) = from.at(octave, letter);
}

const TNotationClefInfo& clefInfo(int clef)
{
    if (clef < 0 || clef > NotationClef::Max)
        return clefTable[NotationClef::None];
    return clefTable[clef];
}

// The None clef has a middleC of 0 in the table, which would place notes as in the alto clef;
// treating it as treble gives 30 instead.
int positionClef(int clef)
{
    if (clef < 0 || clef > NotationClef::Max || clef == NotationClef::None)
        return NotationClef::Treble;
    return clef;
}

// An octave spans 35 and a letter 5, while the alteration is dropped by name / 5. In the treble
// clef C of octave 5 lies at 30 and B of the same octave at 30 - 30 = 0, the middle line. A fixed
// position ignores pitch and depends on the direction alone.
int linePosition(int name, int octave, bool fixed, int clef, int direction)
{
    if (fixed)
        return direction == nsdDown ? 20 : (direction == nsdUp ? -20 : 0);
    if (name < 0 || name >= NOTATION_NO_NOTE)
        return 0;
    return clefInfo(positionClef(clef)).middleC + (5 - octave) * 35 - (name / 5) * 5;
}

// Here offset is positive upwards, the opposite sign of linePosition, and the result is a natural.
// Adding 2 before the division rounds to the nearest step: in treble, offsets -2 to 2 give B of
// octave 5, name 32.
void noteFromLinePosition(int offset, int clef, int& name, int& octave)
{
    const int s = floorDiv(offset + clefInfo(positionClef(clef)).middleC + 2, 5);
    const int oct = floorDiv(s, 7) + 5;
    const int letter = s - floorDiv(s, 7) * 7;
    // Beyond octaves 1..9 the note is clamped to the outermost one, B of octave 9 or C of octave
    // 1, not merely to the octave.
    if (oct > 9) {
        octave = 9;
        name = 32;
    } else if (oct < 1) {
        octave = 1;
        name = 2;
    } else {
        octave = oct;
        name = letter * 5 + 2;
    }
}

TNotationRect rectFromSize(int x, int y, int w, int h)
{
    TNotationRect r;
    r.left = x;
    r.top = y;
    r.right = x + w;
    r.bottom = y + h;
    return r;
}

TNotationRect rectTranslated(const TNotationRect& r, int dx, int dy)
{
    TNotationRect c = r;
    c.translate(dx, dy);
    return c;
}

TNotationRect rectTranslatedByPoint(const TNotationRect& r, const TNotationPoint& p)
{
    return rectTranslated(r, p.x, p.y);
}

// The strict comparisons mean that rectangles sharing just an edge don't intersect, nor does one
// without area.
bool rectsIntersect(const TNotationRect& a, const TNotationRect& b)
{
    return std::max(a.top, b.top) < std::min(a.bottom, b.bottom)
        && std::max(a.left, b.left) < std::min(a.right, b.right);
}

// out is written even when the result is false, and then holds an inverted or empty rectangle. It
// may be the same object as a or b, since each side depends on that side alone.
bool rectIntersection(TNotationRect& out, const TNotationRect& a, const TNotationRect& b)
{
    out.left = std::max(a.left, b.left);
    out.top = std::max(a.top, b.top);
    out.right = std::min(a.right, b.right);
    out.bottom = std::min(a.bottom, b.bottom);
    return out.isValid();
}

// Halving the distance from the lower end makes the result independent of argument order and
// rounds down: -3 and 0 give -2.
int midpoint(int a, int b)
{
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    return lo + (hi - lo) / 2;
}

void setStemDirections(TNotationStemDirections& dirs, int d1, int d2, int d3, int d4)
{
    dirs.dirs[0] = d1;
    dirs.dirs[1] = d2;
    dirs.dirs[2] = d3;
    dirs.dirs[3] = d4;
}

void stemLength(int& length, int& direction, int requested, const TNotationRange& range,
                bool forceRequested, int noteValue, bool flagged)
{
    // A mean above the middle line turns the stem down. The mean is truncated, so a sum of -1 over
    // two notes counts as 0 and goes up, as does an empty range.
    const int natural = (range.count > 0 && range.sum / range.count < 0) ? nsdDown : nsdUp;
    direction = natural;
    // At least 34, or enough to reach the middle line when the whole chord lies farther away: a
    // maximum of -40 gives 40, a minimum of 50 gives 50.
    const int normal = range.maximum < -34 ? -range.maximum : std::max(range.minimum, 34);
    // 5 (breve) is longer than any denominator.
    const auto eighthOrShorter = [noteValue] { return noteValue != 5 && noteValue >= 8; };
    if (requested == nsdEither) {
        length = normal;
        return;
    }
    // Must precede the comparison with natural, so that a forced direction takes its short length
    // even when it agrees with the natural one.
    if (forceRequested) {
        direction = requested;
        length = eighthOrShorter() ? 34 : 24;
        return;
    }
    if (requested == natural) {
        length = normal;
        return;
    }
    direction = requested;
    // Counts staff steps from the middle line to the chord's nearest note, for a stem turned
    // against its natural direction. The farther away, the shorter the stem: up with a maximum of
    // -10 gives 2 and a length of 27.
    const int e = requested == nsdUp ? range.maximum / -5 : range.minimum / 5;
    if (requested == nsdDown && eighthOrShorter() && flagged)
        length = 34;
    else if (requested == nsdDown && noteValue != 5 && noteValue >= 32)
        length = 34;
    else if (e <= 0)
        length = 34;
    else if (e == 1)
        length = 31;
    else if (e == 2)
        length = 27;
    else
        length = 24;
}

// The result is strictly larger, so 100 gives 110 and 105 does too; from 310 upwards it stays at
// 310.
int nextZoom(int percent)
{
    for (int step : zoomSteps)
        if (step > percent)
            return step;
    return 310;
}

// Keeps overwriting result until the steps reach percent, so 105 gives 100 and 100 gives 88. At 32
// or below the initial value remains.
int previousZoom(int percent)
{
    int result = 32;
    for (int step : zoomSteps)
        if (step < percent)
            result = step;
    return result;
}
