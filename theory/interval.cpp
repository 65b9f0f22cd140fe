/*
 * Answers questions about spelled intervals: their width, letter steps, quality, inversion and
 * names, the interval between two notes and the note at a given interval. A constructor fills one
 * table indexed by interval number and another that marks where each size begins and ends. The
 * accessors and the note arithmetic further down read both tables, so interval numbers must keep
 * the order in which the constructor writes them. Notes are coded as five spellings per letter:
 * dividing by 5 gives the letter and the remainder gives the accidental, with 2 as the natural.
 */
#include "theory/interval.h"

#include <QCoreApplication>
#include <cstdlib>

#include "core/random.h"

namespace {

// Quality is 0 for perfect, minor, major and both tritones, negative for diminished and positive
// for augmented, up to 5 either way. Minor and major share 0, so only the semitones tell them
// apart.
struct IntervalRow {
    int semitones;
    int steps;
    int quality;
    int inversion;
    QString name;
    QString shortName;
};

// Both ends are inclusive. Inside a size each interval number is one semitone wider than the one
// before it, which the lookups by semitone count rely on.
struct SizeRow {
    int first;
    int last;
    int firstSemitones;
    int lastSemitones;
};

const int sizeBase[15] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23, 24};

// The remainder folds compound sizes onto simple ones: an 11th has 10 steps, 10 % 7 is 3, and so
// it counts as perfect like the 4th.
bool isPerfectSize(int s)
{
    const int simple = s % 7;
    return simple == 0 || simple == 3 || simple == 4;
}

// Quality words indexed by perfect-scale quality + 5; minor and major apart.
const char *const longWords[] = {"Quintuple Diminished", "Quadruple Diminished", "Triple Diminished",
                                 "Double Diminished", "Diminished", "Perfect", "Augmented",
                                 "Double Augmented", "Triple Augmented", "Quadruple Augmented",
                                 "Quintuple Augmented"};
// Must stay parallel to longWords, since both are read with the same index.
const char *const shortWords[] = {"Quin. Dim.", "Quad. Dim.", "Triple Dim.", "Double Dim.",
                                  "Diminished", "Perfect", "Augmented", "Double Aug.",
                                  "Triple Aug.", "Quad. Aug.", "Quin. Aug."};
const char *const sizeWords[15] = {"Unison", "2nd", "3rd", "4th", "5th", "6th", "7th", "Octave",
                                   "9th", "10th", "11th", "12th", "13th", "14th", "15th"};

struct Tables {
    IntervalRow rows[TIntervalNameClass::NUM_INTERVALS];
    SizeRow sizes[15];

    Tables()
    {
        // Runs on across the sizes and must equal the enum value of the interval whose row is
        // being written. Unison, octave and 15th take 9 rows and the other sizes 10, so the octave
        // covers 69 to 77 and the 15th ends at 146.
        int v = 0;
        for (int s = 0; s < 15; ++s) {
            sizes[s].first = v;
            // Semitone offsets from the perfect or major interval of the size.
            QList<int> offsets;
            if (isPerfectSize(s)) {
                // Fifths reach one quality narrower and fourths one wider, so that double
                // accidentals on both notes still find a row. F double flat up to B double sharp
                // is 6 + 4 = 10 semitones, five more than a perfect 4th.
                if (s % 7 == 4)
                    offsets.append(-5);
                for (int q = -4; q <= 4; ++q)
                    offsets.append(q);
                if (s % 7 == 3)
                    offsets.append(5);
            } else {
                for (int q = -5; q <= 4; ++q)
                    offsets.append(q);
            }
            for (int off : qAsConst(offsets)) {
                IntervalRow &r = rows[v];
                r.semitones = sizeBase[s] + off;
                r.steps = s;
                QString longWord, shortWord;
                if (isPerfectSize(s)) {
                    r.quality = off;
                    longWord = QString::fromLatin1(longWords[off + 5]);
                    shortWord = QString::fromLatin1(shortWords[off + 5]);
                } else if (off == -1 || off == 0) {
                    r.quality = 0;
                    longWord = shortWord = QString::fromLatin1(off == 0 ? "Major" : "Minor");
                } else {
                    // Diminished is two semitones below major.
                    r.quality = off < 0 ? off + 1 : off;
                    // For a 3rd with offset -3 the quality is -2, so index 3 gives "Double
                    // Diminished".
                    longWord = QString::fromLatin1(longWords[r.quality + 5]);
                    shortWord = QString::fromLatin1(shortWords[r.quality + 5]);
                }
                const QString size = QString::fromLatin1(sizeWords[s]);
                r.name = longWord + QLatin1Char(' ') + size;
                r.shortName = shortWord + QLatin1Char(' ') + size;
                if (s == 8 && r.quality < 0)
                    r.name.replace(QLatin1String("Diminished"), QLatin1String("Diminshed"));
                // Simple intervals mirror around the octave: a minor 2nd is 13 and 77 - 13 = 64 is
                // the major 7th. Compound ones instead give the interval an octave smaller: a
                // minor 9th is 82 and 82 - 69 = 13 is the minor 2nd.
                r.inversion = v <= 77 ? 77 - v : v - 69;
                ++v;
            }
            sizes[s].last = v - 1;
            sizes[s].firstSemitones = rows[sizes[s].first].semitones;
            sizes[s].lastSemitones = rows[sizes[s].last].semitones;
        }
        // The two tritones sit after the sized rows and belong to no SizeRow, so searches by size
        // yield an augmented 4th or diminished 5th, not these.
        rows[TIntervalNameClass::intTritone] = {6, 3, 0, TIntervalNameClass::intTritone,
                                                QStringLiteral("Tritone"), QStringLiteral("Tritone")};
        rows[TIntervalNameClass::intCompTritone] = {18, 10, 0, TIntervalNameClass::intTritone,
                                                    QStringLiteral("Compound Tritone"),
                                                    QStringLiteral("Comp. Tritone")};
    }
};

const Tables &tables()
{
    // A local static is built on the first call, so a caller running during static initialisation
    // also gets a filled table.
    static const Tables t;
    return t;
}

// Filled before any use, so the tables are read-only afterwards.
const Tables &tablesAtStart = tables();

// intNone is -1 and fails this test, which is how it reaches the fallback value of each accessor.
bool valid(int interval)
{
    return interval >= 0 && interval < TIntervalNameClass::NUM_INTERVALS;
}

// Index n - 1 holds the usual spelling of n semitones for 1 to 24, and the unison comes last at
// index 24. intervalForSemitones depends on this order, and slotNames must follow it.
const int slotDefaults[NUM_INTERVAL_SLOTS] = {
    TIntervalNameClass::intMin2, TIntervalNameClass::intMaj2, TIntervalNameClass::intMin3,
    TIntervalNameClass::intMaj3, TIntervalNameClass::intPer4, TIntervalNameClass::intTritone,
    TIntervalNameClass::intPer5, TIntervalNameClass::intMin6, TIntervalNameClass::intMaj6,
    TIntervalNameClass::intMin7, TIntervalNameClass::intMaj7, TIntervalNameClass::intPer8,
    TIntervalNameClass::intMin9, TIntervalNameClass::intMaj9, TIntervalNameClass::intMin10,
    TIntervalNameClass::intMaj10, TIntervalNameClass::intPer11, TIntervalNameClass::intCompTritone,
    TIntervalNameClass::intPer12, TIntervalNameClass::intMin13, TIntervalNameClass::intMaj13,
    TIntervalNameClass::intMin14, TIntervalNameClass::intMaj14, TIntervalNameClass::intPer15,
    TIntervalNameClass::intUnison};

const char *const slotNames[NUM_INTERVAL_SLOTS] = {
    "MIN2", "MAJ2", "MIN3", "MAJ3", "PERF4", "TRI", "PERF5", "MIN6", "MAJ6", "MIN7", "MAJ7", "OCT",
    "MIN9", "MAJ9", "MIN10", "MAJ10", "PERF11", "TRI2", "PERF12", "MIN13", "MAJ13", "MIN14", "MAJ14",
    "OCT2", "UNISON"};

// The English text is the lookup key, so changing a name in the table detaches it from its
// translation. Translating on each call lets a newly installed language take effect without
// rebuilding the tables.
QString translated(const char *context, const QString &text)
{
    return QCoreApplication::translate(context, text.toUtf8().constData());
}

} // namespace

// Can be negative: a quadruple diminished 2nd is 2 - 5 = -3. An invalid number gives 0, just as a
// unison does.
int intervalSemitones(int interval)
{
    return valid(interval) ? tables().rows[interval].semitones : 0;
}

int intervalSteps(int interval)
{
    return valid(interval) ? tables().rows[interval].steps : 0;
}

int intervalQuality(int interval)
{
    return valid(interval) ? tables().rows[interval].quality : 0;
}

int intervalInversion(int interval)
{
    return valid(interval) ? tables().rows[interval].inversion : -1;
}

// An octave has exactly 7 steps and counts as simple.
bool isCompoundInterval(int interval)
{
    return valid(interval) && tables().rows[interval].steps > 7;
}

int simpleIntervalOf(int interval)
{
    if (!isCompoundInterval(interval))
        return interval;
    // The subtraction below works only for sized intervals; 148 - 69 would land on a triple
    // diminished 9th.
    if (interval == TIntervalNameClass::intCompTritone)
        return TIntervalNameClass::intTritone;
    // Sizes from the octave up repeat the layout of the simple ones 69 places later. A 15th
    // therefore becomes an octave, not a unison.
    return interval - 69;
}

QString intervalEnglishName(int interval)
{
    return valid(interval) ? tables().rows[interval].name : QStringLiteral("None");
}

QString intervalName(int interval)
{
    return translated("c_interval.interval_name", intervalEnglishName(interval));
}

QString intervalShortName(int interval)
{
    return translated("c_interval.short_name",
                      valid(interval) ? tables().rows[interval].shortName : QStringLiteral("None"));
}

int intervalTableLookup(int size, int semitones)
{
    if (size < 0 || size > 14)
        return -1;
    const SizeRow &r = tables().sizes[size];
    if (semitones < r.firstSemitones || semitones > r.lastSemitones)
        return -1;
    // For a 3rd of 3 semitones, first is 19 and firstSemitones is -1, so 19 + 4 = 23, the minor
    // 3rd.
    return r.first + (semitones - r.firstSemitones);
}

int defaultIntervalForSize(int slot)
{
    if (slot < 0 || slot >= NUM_INTERVAL_SLOTS)
        return -1;
    return slotDefaults[slot];
}

int intervalForSemitones(int semitones)
{
    int n = std::abs(semitones);
    // Widths up to two octaves keep their compound interval; wider ones drop whole octaves. 24
    // stays a 15th, 25 becomes a minor 2nd, and 36 becomes 0, a unison.
    if (n >= 25)
        n %= 12;
    if (n == 0)
        return TIntervalNameClass::intUnison;
    return slotDefaults[n - 1];
}

QString indexedName(int slot, const QString &prefix)
{
    // With a prefix the slot number is appended without a range check; the fixed names and the
    // empty result apply only without one.
    if (!prefix.isEmpty())
        return prefix + QString::number(slot);
    if (slot < 0 || slot >= NUM_INTERVAL_SLOTS)
        return QString();
    return QString::fromLatin1(slotNames[slot]);
}

// withUnison has no effect unless compound is set.
int intervalLimitSemitones(bool compound, bool withUnison)
{
    if (!compound)
        return 12;
    return withUnison ? 25 : 24;
}

int basicIntervalOfSize(int size)
{
    static const int basic[15] = {
        TIntervalNameClass::intUnison, TIntervalNameClass::intMaj2, TIntervalNameClass::intMaj3,
        TIntervalNameClass::intPer4, TIntervalNameClass::intPer5, TIntervalNameClass::intMaj6,
        TIntervalNameClass::intMaj7, TIntervalNameClass::intPer8, TIntervalNameClass::intMaj9,
        TIntervalNameClass::intMaj10, TIntervalNameClass::intPer11, TIntervalNameClass::intPer12,
        TIntervalNameClass::intMaj13, TIntervalNameClass::intMaj14, TIntervalNameClass::intPer15};
    return size >= 0 && size < 15 ? basic[size] : TIntervalNameClass::intNone;
}

// Counts letters only, so accidentals do not matter, and the absolute value makes the order of the
// two notes irrelevant.
int letterStepsBetween(int lowerName, int lowerOctave, int upperName, int upperOctave)
{
    const int a = lowerOctave * 7 + lowerName / 5;
    const int b = upperOctave * 7 + upperName / 5;
    return std::abs(b - a);
}

int intervalBetween(int lowerName, int lowerOctave, int upperName, int upperOctave)
{
    if (lowerName < 0 || lowerName >= NUM_NOTE_NAMES || upperName < 0 || upperName >= NUM_NOTE_NAMES)
        return TIntervalNameClass::intNone;
    int d = midiNoteNumber(upperName, upperOctave) - midiNoteNumber(lowerName, lowerOctave);
    // The narrowest row of the table is the quadruple diminished unison at -4, so nothing below it
    // can match.
    if (d < -4)
        return TIntervalNameClass::intNone;
    int s = letterStepsBetween(lowerName, lowerOctave, upperName, upperOctave);
    // Beyond a 15th whole octaves are dropped from steps and semitones together. Two octaves and a
    // major 3rd have 16 steps and 28 semitones, which become 2 and 4.
    if (s > 14) {
        const int reduced = s % 7;
        d -= 12 * ((s - reduced) / 7);
        s = reduced;
    }
    const SizeRow &size = tables().sizes[s];
    // Starts at the perfect or major interval and walks one semitone per number, stopping at the
    // ends of the size. C up to E flat has 2 steps and 3 semitones, so the walk goes from major
    // 3rd (4) down to minor 3rd (3).
    int current = basicIntervalOfSize(s);
    while (d < intervalSemitones(current) && current > size.first)
        --current;
    while (d > intervalSemitones(current) && current < size.last)
        ++current;
    // A mismatch means the walk stopped at an end of the size, so no row has this width.
    return intervalSemitones(current) == d ? current : int(TIntervalNameClass::intNone);
}

int intervalBetweenPitches(const TPitch &lower, const TPitch &upper)
{
    return intervalBetween(lower.noteName, lower.octave, upper.noteName, upper.octave);
}

// Direction follows the written octave and spelling, not the sound: B sharp to the C of the next
// octave is up by a diminished 2nd, though both sound alike. The lower written note is passed
// first in either case.
void TPitch::directionAndIntervalTo(const TPitch &other, int &interval, int &direction) const
{
    if (noteName == other.noteName && octave == other.octave) {
        interval = TIntervalNameClass::intUnison;
        direction = TDirectionClass::dirStationary;
    } else if (octave < other.octave || (octave == other.octave && noteName < other.noteName)) {
        direction = TDirectionClass::dirUp;
        interval = intervalBetweenPitches(*this, other);
    } else {
        direction = TDirectionClass::dirDown;
        interval = intervalBetweenPitches(other, *this);
    }
}

// Finds the pitch by sound first and spells it second, so a tritone works too: from C up it walks
// three letters to F, finds the target one semitone higher and returns F sharp. Each direction
// other than dirDown counts as up, and an invalid interval returns the start unchanged.
TPitch pitchAtInterval(const TPitch &start, int interval, int direction)
{
    if (start.isNone())
        return TPitch();
    if (!valid(interval))
        return start;
    const bool down = direction == TDirectionClass::dirDown;
    const int stepDir = down ? 1 : 0;
    const int target = start.midiNote() + (down ? -1 : 1) * intervalSemitones(interval);

    TNoteName first = noteNameNatural(start.noteName);
    for (int i = 0; i < intervalSteps(interval); ++i)
        first = noteNameNextLetter(first, stepDir);
    // Tried in order of preference: the letter the interval calls for, the letter beyond it, then
    // the starting name.
    const TNoteName candidates[3] = {first, noteNameNextLetter(first, stepDir), start.noteName};
    for (TNoteName cand : candidates) {
        const int base = midiNoteNumber(cand, 0);
        // The octave in which the candidate sounds nearest the target.
        const int octave = (target - base + 6 + 1200) / 12 - 100;
        // Adding 6 rounds to the nearest octave, and the 1200, taken back as 100, keeps the
        // division from rounding negative values toward zero. The difference therefore lies
        // between -6 and 5.
        const int diff = target - midiNoteNumber(cand, octave);
        if (diff < -2 || diff > 2)
            continue;
        // The starting name may already carry an accidental: a sharp is 3, and raising it by 2
        // gives 5, which would spill into the next letter.
        const int acc = cand % 5 + diff;
        if (acc < 0 || acc > 4)
            continue;
        return TPitch(static_cast<TNoteName>(cand / 5 * 5 + acc), octave);
    }
    TPitch p;
    p.setFromMidi(target, noteNameAccidental(start.noteName) > 2);
    return p;
}

// Unlike pitchAtInterval, keeps the exact spelling of the interval and returns a default TPitch
// when that needs more than a double accidental or when crossing octaves leaves 1 to 9.
TPitch transposeByInterval(const TPitch &start, int interval, int direction)
{
    if (start.noteName < 0 || start.noteName >= NUM_NOTE_NAMES || !valid(interval))
        return TPitch();
    int letter = start.noteName / 5;
    // Measured from the start of the written octave, so C flat is -1 and B sharp is 12. This keeps
    // the octave tied to the letter.
    int semis = naturalLetterSemitones(letter) + start.noteName % 5 - 2;
    int octave = start.octave;
    const int sign = direction == TDirectionClass::dirDown ? -1 : 1;
    letter += sign * intervalSteps(interval);
    semis += sign * intervalSemitones(interval);
    // Letter, semitones and octave must wrap together. B up a minor 2nd reaches letter 7 and 12
    // semitones, which become letter 0, 0 semitones and the next octave: C.
    while (letter >= 7) {
        letter -= 7;
        semis -= 12;
        if (++octave > 9)
            return TPitch();
    }
    while (letter < 0) {
        letter += 7;
        semis += 12;
        if (--octave < 1)
            return TPitch();
    }
    if (semis < -2 || semis > 13)
        return TPitch();
    const int acc = semis - naturalLetterSemitones(letter);
    if (acc < -2 || acc > 2)
        return TPitch();
    return TPitch(static_cast<TNoteName>(letter * 5 + acc + 2), octave);
}

// Works on names without octaves. Unison, octave, intervals missing from the handled list and
// directions other than up or down return the name unchanged, while an unspellable result gives
// nnNone.
TNoteName noteNameAtInterval(int noteName, int interval, int direction)
{
    using I = TIntervalNameClass;
    const TNoteName same = static_cast<TNoteName>(noteName);
    if (noteName < 0 || noteName >= NUM_NOTE_NAMES || direction == TDirectionClass::dirStationary
        || interval == I::intUnison || interval == I::intPer8 || interval == I::intNone)
        return same;
    if (direction != TDirectionClass::dirUp && direction != TDirectionClass::dirDown)
        return same;
    // A tritone has no spelling of its own, so a coin picks one; repeated calls with the same
    // arguments can differ.
    if (interval == I::intTritone)
        interval = randomBool() ? I::intAug4 : I::intDim5;
    static const int handled[] = {I::intDim1, I::intAug1, I::intMin2, I::intMaj2, I::intMin3, I::intMaj3,
                                  I::intPer4, I::intAug4, I::intDim5, I::intPer5, I::intMin6, I::intMaj6,
                                  I::intMin7, I::intMaj7, I::intDim8, I::intAug8};
    bool ok = false;
    for (int h : handled)
        ok = ok || h == interval;
    if (!ok)
        return same;
    const int sign = direction == TDirectionClass::dirDown ? -1 : 1;
    // The remainder of a negative number is negative in C++, so 7 is added and the remainder taken
    // again; the pitch class below does the same with 12.
    const int letter = ((noteName / 5 + sign * intervalSteps(interval)) % 7 + 7) % 7;
    const int pc = ((notePitchClass(noteName) + sign * intervalSemitones(interval)) % 12 + 12) % 12;
    int acc = pc - naturalLetterSemitones(letter);
    // Letter and pitch class can wrap at different places. E sharp up a perfect 5th gives letter B
    // and pitch class 0, so 0 - 11 = -11 becomes 1, a B sharp.
    while (acc > 6)
        acc -= 12;
    while (acc < -6)
        acc += 12;
    if (acc < -2 || acc > 2)
        return TNoteNameClass::nnNone;
    return static_cast<TNoteName>(letter * 5 + acc + 2);
}

int defaultRangeInterval()
{
    return TIntervalNameClass::intMaj13;
}

int defaultRangeSemitones()
{
    return intervalSemitones(defaultRangeInterval());
}

// removeIndexes must arrive empty, because its contents are treated as entries already taken out.
// The result can vary between calls, since conflicts with listed entries are settled at random.
bool intervalGroupDecision(const QList<int> &listedIn, int x, int y, QList<int> &removeIndexes)
{
    using I = TIntervalNameClass;
    QList<int> listed = listedIn;
    if (listed.contains(x))
        return false;
    // The chosen interval itself joins without any conflict check.
    if (x == y)
        return true;
    QList<QList<int>> groups;
    if (x == I::intTritone)
        groups.append({I::intAug4, I::intDim5});
    else if (x == I::intAug4 || x == I::intDim5)
        groups.append({I::intTritone});
    else if (x == I::intCompTritone)
        groups.append({I::intAug11, I::intDim12});
    else if (x == I::intAug11 || x == I::intDim12)
        groups.append({I::intCompTritone});
    static const int pairs[4][2] = {{I::intDim1, I::intAug1}, {I::intDim2, I::intAug2},
                                    {I::intDim3, I::intAug3}, {I::intDim4, I::intAug4}};
    // An augmented 4th can gather two groups, the tritone from above and the diminished 4th from
    // here.
    for (const auto &p : pairs) {
        if (x == p[0])
            groups.append({p[1]});
        else if (x == p[1])
            groups.append({p[0]});
    }
    for (const QList<int> &group : qAsConst(groups)) {
        // A candidate that conflicts with the chosen interval is refused outright, with no coin.
        if (group.contains(y))
            return false;
        for (int partner : group) {
            const int at = listed.indexOf(partner);
            if (at < 0)
                continue;
            // A coin settles which of the two conflicting entries stays.
            if (randomBool())
                return false;
            // Indexes refer to the original list.
            int original = -1;
            // Turns a position in the shrunken copy into one in the original. If a tritone meets
            // augmented 4th, minor 2nd, diminished 5th and index 0 is already removed, the
            // diminished 5th is at 1 in the copy, and skipping 0 leads to original index 2.
            for (int i = 0, seen = 0; i < listedIn.size(); ++i) {
                if (removeIndexes.contains(i))
                    continue;
                if (seen++ == at) {
                    original = i;
                    break;
                }
            }
            removeIndexes.append(original);
            listed.removeAt(at);
        }
    }
    return true;
}
