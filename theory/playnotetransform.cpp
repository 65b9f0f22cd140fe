// Play-note lists: transformations in place and answer comparison.

#include "theory/playnote.h"

#include "theory/interval.h"
#include "theory/key.h"
#include "theory/scadeg.h"

#include <algorithm>

namespace {

void moveOctave(TMidiPlayNote &n, int direction)
{
    n.noteNum += 12 * direction;
    n.octave += direction;
}

int pitchClassOf(int number)
{
    return ((number % 12) + 12) % 12;
}

// Score ticks (9600 per whole) of a note value without dots.
int chordLength(int duration)
{
    if (duration == 5)
        return 19200;
    return duration > 0 ? 9600 / duration : 0;
}

} // namespace

void TMidiPlayNoteList::setAllChannels(int channel)
{
    for (TMidiPlayNote &n : *this)
        n.channel = channel;
}

void TMidiPlayNoteList::setDurations(int duration)
{
    for (TMidiPlayNote &n : *this)
        if (!n.callBack)
            n.duration = duration;
}

void TMidiPlayNoteList::setAllNoteNumbers(int number, bool sharps)
{
    for (TMidiPlayNote &n : *this) {
        if (!n.isSounding())
            continue;
        if (number < 0) {
            n.noteNum = 0;
            n.noteName = TNoteNameClass::nnNone;
        } else {
            n.setNoteNumber(number, sharps);
        }
    }
}

void TMidiPlayNoteList::transposeBy(int semitones)
{
    for (TMidiPlayNote &n : *this)
        if (n.isSounding())
            n.setNoteNumber(n.noteNum + semitones, n.sharpSpelling(false));
}

// Tests the whole list before moving any of it, so a refusal leaves it unchanged. The limit is 115
// because 115 + 12 is 127, the highest MIDI note.
bool TMidiPlayNoteList::transposeOctaveUp()
{
    for (const TMidiPlayNote &n : *this)
        if (n.isSounding() && n.noteNum > 115)
            return false;
    for (TMidiPlayNote &n : *this)
        if (n.isSounding())
            moveOctave(n, 1);
    return true;
}

bool TMidiPlayNoteList::transposeOctaveDown()
{
    for (const TMidiPlayNote &n : *this)
        if (n.isSounding() && n.noteNum < 12)
            return false;
    for (TMidiPlayNote &n : *this)
        if (n.isSounding())
            moveOctave(n, -1);
    return true;
}

// Stops at the first refused octave and keeps those already done, so false can mean a partial
// move.
bool TMidiPlayNoteList::transposeOctaves(int count)
{
    for (int i = 0; i < qAbs(count); ++i)
        if (!(count > 0 ? transposeOctaveUp() : transposeOctaveDown()))
            return false;
    return true;
}

// Moves octave by octave for as long as fewer notes fall outside the range. A lone 30 with the
// range 60 to 81 goes to 42, 54 and 66, and the result is 3; moves down count negative.
int TMidiPlayNoteList::moveIntoPitchRange(int low, int high)
{
    auto outside = [&](int shift) {
        int count = 0;
        for (const TMidiPlayNote &n : *this)
            if (n.isSounding() && (n.noteNum + shift < low || n.noteNum + shift > high))
                ++count;
        return count;
    };
    int sounding = 0;
    for (const TMidiPlayNote &n : *this)
        if (n.isSounding())
            ++sounding;
    int moved = 0;
    for (int pass = 0; pass < 10; ++pass) {
        const int now = outside(0);
        if (now == 0)
            break;
        const int up = outside(12);
        const int down = outside(-12);
        // With every sounding note outside now and after a step either way, the counts give no
        // direction. The list still moves, since a later step may reach the range, and the first
        // sounding note tells which way.
        const bool hopeless = now == sounding && up == sounding && down == sounding;
        if (!hopeless && up >= now && down >= now)
            break;
        bool goUp;
        if (up < now && up < down)
            goUp = true;
        else if (now == up && up == down) {
            const int first = indexOfFirstSounding();
            goUp = first >= 0 && at(first).noteNum < low;
        } else
            goUp = false;
        const bool done = goUp ? transposeOctaveUp() : transposeOctaveDown();
        moved += goUp ? 1 : -1;
        if (!done)
            break;
    }
    return moved;
}

int TMidiPlayNoteList::moveIntoClefRange(int clef)
{
    switch (clef) {
    case 1: return moveIntoPitchRange(40, 60);
    case 2: return moveIntoPitchRange(50, 71);
    case 3: return moveIntoPitchRange(47, 67);
    default: return moveIntoPitchRange(60, 81);
    }
}

int TMidiPlayNoteList::moveIntoRangeOf(const TPitch &low, const TPitch &high)
{
    return moveIntoPitchRange(low.midiNote(), high.midiNote());
}

void TMidiPlayNoteList::reverse()
{
    std::reverse(begin(), end());
}

// Starting at size() - 2 keeps the last entry from sounding twice: 1 2 3 becomes 1 2 3 2 1. Lists
// of one or no entry stay as they are.
void TMidiPlayNoteList::appendMirror()
{
    for (int i = size() - 2; i >= 0; --i)
        append(at(i));
}

void TMidiPlayNoteList::sortByPitch()
{
    // rests and markers keep their order after the sounding notes
    std::stable_sort(begin(), end(), [](const TMidiPlayNote &a, const TMidiPlayNote &b) {
        if (a.isSounding() != b.isSounding())
            return a.isSounding();
        if (!a.isSounding())
            return false;
        if (a.octave != b.octave)
            return a.octave < b.octave;
        return a.noteName < b.noteName;
    });
}

// Broken gives each note the full duration. Block gives 0 to all but the last note, because a note
// of length 0 starts together with the next one: three notes at duration 4 become 0, 0, 4.
// keepOrder matters only for broken chords.
void TMidiPlayNoteList::setChordMode(bool broken, bool keepOrder, int duration)
{
    if (broken) {
        if (!keepOrder)
            reverse();
        for (TMidiPlayNote &n : *this)
            if (!n.callBack)
                n.duration = duration;
        return;
    }
    int last = -1;
    for (int i = 0; i < size(); ++i) {
        if ((*this)[i].callBack)
            continue;
        (*this)[i].duration = 0;
        last = i;
    }
    if (last >= 0)
        (*this)[last].duration = duration;
}

void TMidiPlayNoteList::makeBlockChord()
{
    setChordMode(false, true, 1);
}

TMidiPlayNoteList TMidiPlayNoteList::asBlockChord() const
{
    TMidiPlayNoteList copy = *this;
    copy.makeBlockChord();
    return copy;
}

// Replaces the list by block and arpeggio versions of itself with quarter rests between them.
// Style 2 turns three notes into seven entries: three, a rest, three. A style outside 0 to 5
// leaves the list empty.
void TMidiPlayNoteList::applyPlayStyle(int style)
{
    TMidiPlayNoteList block = *this;
    block.setChordMode(false, true, 2);
    TMidiPlayNoteList arpeggio = *this;
    arpeggio.setChordMode(true, true, 4);
    TMidiPlayNoteList rest;
    rest.appendNoteByName(TNoteNameClass::nnNone, 5, 4, true);
    clear();
    auto add = [this](const TMidiPlayNoteList &part) { append(part); };
    switch (style) {
    case 0: add(block); break;
    case 1: add(arpeggio); break;
    case 2: add(arpeggio); add(rest); add(block); break;
    case 3: add(block); add(rest); add(arpeggio); break;
    case 4: add(block); add(rest); add(arpeggio); add(rest); add(block); break;
    case 5: add(arpeggio); add(rest); add(block); add(rest); add(arpeggio); break;
    default: break;
    }
}

TMidiPlayNoteList TMidiPlayNoteList::withPlayStyle(int style) const
{
    TMidiPlayNoteList copy = *this;
    copy.applyPlayStyle(style);
    return copy;
}

// Raises the first entry by an octave and puts it last. It relies on the block form from
// setChordMode(), where the last note holds the length: C E G with 0, 0, 4 becomes E G C with 0,
// 0, 4.
void TMidiPlayNoteList::invertChord()
{
    if (isEmpty())
        return;
    TMidiPlayNote lowest = takeFirst();
    if (isEmpty()) {
        append(lowest);
        return;
    }
    const int lastDuration = last().duration;
    last().duration = 0;
    if (lowest.isSounding())
        moveOctave(lowest, 1);
    lowest.duration = lastDuration;
    append(lowest);
}

// Appends a chord, a pair of chords or the single tonic to set the key, and returns the added
// length as a negative number of ticks. Two chords and a rest at duration 4 give -3 x 2400 =
// -7200.
int TMidiPlayNoteList::addTonalityContext(const TKey &key, int kind, bool trailingRest, int duration)
{
    const bool minor = key.keyTonality == TTonalityClass::tonMinor;
    const QString d = QString::number(duration);
    // The L0 notes take no time of their own; only the last note of a chord has the duration, so
    // the variable chords counts chords, not notes.
    const QString tonicChord = minor ? QStringLiteral("L0<C>CE->L%1C").arg(d) : QStringLiteral("L0<C>CE>L%1C").arg(d);
    TMidiPlayNoteList context;
    int chords = 1;
    switch (kind) {
    case 1: context.appendNoteByName(key.tonic(), 5, duration); break;
    case 2:
        context.appendPlayString(QStringLiteral("L0<GB>G>L%1D ").arg(d), true);
        context.appendPlayString(tonicChord, true);
        chords = 2;
        break;
    case 3:
        context.appendPlayString(QStringLiteral("L0<GB>F>L%1D ").arg(d), true);
        context.appendPlayString(tonicChord, true);
        chords = 2;
        break;
    default:
        context.parsePlayString(minor ? QStringLiteral("L0CE-L%1G").arg(d) : QStringLiteral("L0CEL%1G").arg(d), true);
        break;
    }
    // The strings are written in C, so they are shifted to the tonic. Kind 1 was built from
    // key.tonic() and is in place already.
    if (kind != 1)
        context.transposeBy(key.tonicPitchClass());
    if (trailingRest) {
        context.appendNoteByName(TNoteNameClass::nnNone, 5, duration, true);
        ++chords;
    }
    append(context);
    return -chords * chordLength(duration);
}

void TMidiPlayNoteList::respellInKey(const TKey &key)
{
    for (TMidiPlayNote &n : *this) {
        if (!n.isSounding())
            continue;
        const int degree = key.degreeOfPitchClass(n.noteNum);
        if (degree < 1)
            continue;
        const TNoteName name = key.naturalNoteOfDegree(degree);
        if (name == TNoteNameClass::nnNone)
            continue;
        n.noteName = name;
        // A new name can lie across the octave line, as when B becomes C-flat, so the octave is
        // derived again.
        n.octave = octaveOfMidi(n.noteNum, name);
    }
}

// Keeps each note's place in the scale. A note outside it keeps its distance from the degree with
// its letter; where this gives no name, an interval decides, and at last the number alone. Notes
// without a name are left as they are.
void TMidiPlayNoteList::transposeBetweenKeys(int fromAccidentals, bool fromSharps, int toAccidentals,
                                             bool toSharps, int tonality)
{
    const TKey from(tonality, fromAccidentals, fromSharps);
    const TKey to(tonality, toAccidentals, toSharps);
    const int diff = to.tonicPitchClass() - from.tonicPitchClass();
    if (diff == 0)
        return;
    for (TMidiPlayNote &n : *this) {
        if (!n.isSounding() || n.noteName == TNoteNameClass::nnNone)
            continue;
        const int number = n.noteNum + diff;
        TNoteName name = TNoteNameClass::nnNone;
        const int degree = from.degreeIndexOfNote(n.noteName);
        const int letterDegree = from.scaleDegreeOf(n.noteName);
        if (degree >= 1) {
            name = to.naturalNoteOfDegree(degree);
        } else if (letterDegree >= 1) {
            // F-sharp in C major lies one step above degree 4, whose rank is 2, so alteration is 3
            // - 2 = 1. In G major degree 4 is C, and 2 + 1 = 3 gives C-sharp.
            const int alteration = noteNameAccidental(n.noteName) - noteNameAccidental(from.naturalNoteOfDegree(letterDegree));
            const TNoteName target = to.naturalNoteOfDegree(letterDegree);
            const int accidental = noteNameAccidental(target) + alteration;
            if (target != TNoteNameClass::nnNone && accidental >= 0 && accidental <= 4)
                name = static_cast<TNoteName>(noteNameLetter(target) * 5 + accidental);
        }
        if (name == TNoteNameClass::nnNone)
            name = noteNameAtInterval(n.noteName, intervalForSemitones(diff),
                                      diff > 0 ? TDirectionClass::dirUp : TDirectionClass::dirDown);
        if (name == TNoteNameClass::nnNone) {
            n.setNoteNumber(number, diff > 0);
            continue;
        }
        n.noteName = name;
        n.noteNum = number;
        n.octave = octaveOfMidi(number, name);
    }
}

void TMidiPlayNoteList::transposeByInterval(int interval, int direction)
{
    if (interval == TIntervalNameClass::intNone || interval == TIntervalNameClass::intUnison)
        return;
    for (TMidiPlayNote &n : *this) {
        if (!n.isSounding())
            continue;
        const TPitch p = pitchAtInterval(n.pitch(), interval, direction);
        n.setPitch(p);
    }
}

// Ask this before transposeByInterval(), which makes no such test. One double accidental among the
// sounding notes is enough to refuse.
bool TMidiPlayNoteList::canTransposeByInterval(int interval, int direction) const
{
    for (const TMidiPlayNote &n : *this) {
        if (!n.isSounding())
            continue;
        const TPitch p = pitchAtInterval(n.pitch(), interval, direction);
        if (!p.isNone() && isDoubleAccidental(p.noteName))
            return false;
    }
    return true;
}

// Expects a list written in C. It moves by the interval from C to the tonic and then, for degrees
// above 1, up by the interval from the tonic to that degree.
void TMidiPlayNoteList::transposeToKeyDegree(const TKey &key, int degree)
{
    const TPitch c5(TNoteNameClass::nnC, 5);
    int interval = TIntervalNameClass::intUnison;
    int direction = TDirectionClass::dirStationary;
    c5.directionAndIntervalTo(TPitch(key.tonic(), 5), interval, direction);
    transposeByInterval(interval, direction == TDirectionClass::dirDown ? TDirectionClass::dirDown
                                                                        : TDirectionClass::dirUp);
    if (degree > 1)
        transposeByInterval(key.intervalAboveTonic(TScaDeg(degree, 0)), TDirectionClass::dirUp);
}

// Chooses the major key in which target falls on the wanted degree, moves a list written in C
// there, and returns the key's accidental count and sharp flag. The pair 0 and true also stands
// for no sounding note or no such key.
QPair<int, bool> TMidiPlayNoteList::placeOnStartPitch(const TPitch &target, int degree, int count)
{
    const int first = indexOfFirstSounding();
    if (first < 0)
        return qMakePair(0, true);
    const TKey cMajor = TKey::defaultKey();
    int start = degree >= 1 ? degree : cMajor.scaleDegreeOf(at(first).noteName);
    if (start < 1)
        start = 1;
    // Steps count - 1 degrees on from start and wraps after 7: start 6 and count 4 give (5 + 3) %
    // 7 + 1 = 2.
    const int advanced = ((start - 1 + qMax(0, count - 1)) % 7) + 1;
    TKey key(TTonalityClass::tonMajor, 0, true);
    QPair<int, bool> chosen(0, true);
    if (key.setFromDegreeNote(target.noteName, advanced) != TNoteNameClass::nnNone) {
        transposeToKeyDegree(key, count > 1 ? count : 1);
        chosen = qMakePair(key.accidentals(), key.sharps());
    }
    const int now = indexOfFirstSounding();
    if (now >= 0)
        transposeOctaves(target.octave - at(now).octave);
    return chosen;
}

// Returns the name that C takes under the same move, which is the new tonic for a list written in
// C major.
TNoteName TMidiPlayNoteList::transposeFirstNoteTo(const TPitch &target)
{
    const int first = indexOfFirstSounding();
    if (first < 0 || target.isNone())
        return TNoteNameClass::nnC;
    const int goal = target.midiNote();
    // Brings the first note within 11 semitones of the goal so that what remains is less than an
    // octave. From 84 to 60 the difference goes 24, 12, 0. A refused move ends the loop early.
    for (int pass = 0; pass < 12; ++pass) {
        const int diff = at(first).noteNum - goal;
        if (diff > 11) {
            if (!transposeOctaveDown())
                break;
        } else if (diff < -11) {
            if (!transposeOctaveUp())
                break;
        } else {
            break;
        }
    }
    int interval = TIntervalNameClass::intUnison;
    int direction = TDirectionClass::dirStationary;
    at(first).pitch().directionAndIntervalTo(target, interval, direction);
    if (interval == TIntervalNameClass::intUnison || interval == TIntervalNameClass::intNone)
        return TNoteNameClass::nnC;
    const int dir = direction == TDirectionClass::dirDown ? TDirectionClass::dirDown : TDirectionClass::dirUp;
    transposeByInterval(interval, dir);
    return pitchAtInterval(TPitch(TNoteNameClass::nnC, 5), interval, dir).noteName;
}

// ---------------------------------------------------------------------------

bool TMidiPlayNoteList::comparePitches(const TMidiPlayNoteList &played, TMidiPlayComparePitch &r) const
{
    // This list is the reference. The counters for matches and errors are added to, not cleared,
    // so r has to come in fresh. skipFirst and byNumber are inputs.
    r.compared = size();
    if (played.size() > size())
        r.extra = played.size() - size();
    for (int i = r.skipFirst ? 1 : 0; i < size(); ++i) {
        if (i >= played.size()) {
            ++r.wrong;
            continue;
        }
        const TMidiPlayNote &ref = at(i);
        const TMidiPlayNote &got = played.at(i);
        if (r.byNumber) {
            if (got.noteNum == ref.noteNum) {
                ++r.correct;
            } else if (got.noteNum > 0 && pitchClassOf(got.noteNum) == pitchClassOf(ref.noteNum)) {
                // Only the first octave error sets the offset: 72 against 60 gives 6 - 5 = 1.
                if (r.octaveErrors++ == 0)
                    r.octaveOffset = got.noteNum / 12 - ref.noteNum / 12;
            } else {
                ++r.wrong;
            }
        } else {
            // The right number under another name counts as enharmonic, not as correct, so it
            // makes the result false.
            if (got.noteName == ref.noteName && got.octave == ref.octave)
                ++r.correct;
            else if (got.noteNum == ref.noteNum)
                ++r.enharmonic;
            else
                ++r.wrong;
        }
    }
    if (r.skipFirst)
        --r.compared;
    return r.extra == 0 && r.correct == r.compared;
}

// Matches without regard to order. Each answer note is used up by one reference note, so a doubled
// note must be played twice to be correct.
bool TMidiPlayNoteList::compareChordPitches(const TMidiPlayNoteList &played, TMidiPlayComparePitch &r) const
{
    r.extra = r.correct = r.octaveErrors = r.octaveOffset = 0;
    QList<int> reference, answer;
    for (int i = r.skipFirst ? 1 : 0; i < size(); ++i)
        reference.append(at(i).noteNum);
    for (int i = r.skipFirst ? 1 : 0; i < played.size(); ++i)
        answer.append(played.at(i).noteNum);
    r.compared = reference.size();
    if (answer.size() > reference.size())
        r.extra = answer.size() - reference.size();
    // Exact matches go first so that an octave match cannot take a note another one needs.
    // Reference 60 72 against answer 72 84 pairs the 72s and leaves 60 with 84, an offset of 2.
    // Counting down keeps the indices still to be visited valid after removeAt().
    for (int i = reference.size() - 1; i >= 0; --i) {
        const int j = answer.lastIndexOf(reference.at(i));
        if (j >= 0) {
            ++r.correct;
            answer.removeAt(j);
            reference.removeAt(i);
        }
    }
    for (int i = reference.size() - 1; i >= 0; --i) {
        for (int j = answer.size() - 1; j >= 0; --j) {
            if (pitchClassOf(answer.at(j)) != pitchClassOf(reference.at(i)))
                continue;
            if (r.octaveErrors++ == 0)
                r.octaveOffset = answer.at(j) / 12 - reference.at(i) / 12;
            answer.removeAt(j);
            reference.removeAt(i);
            break;
        }
    }
    r.wrong = reference.size();
    return r.extra == 0 && r.correct == r.compared;
}

// skipFirst is cleared too, so set it after this call; byNumber is left as it was.
void TMidiPlayComparePitch::reset()
{
    skipFirst = false;
    enharmonic = extra = wrong = compared = correct = octaveErrors = octaveOffset = 0;
}

// True when each compared note is right or off by octaves only, and at least one is off.
bool TMidiPlayComparePitch::isOctaveError() const
{
    return extra == 0 && octaveErrors > 0 && octaveErrors + correct == compared;
}

// Speaks of the first octave error, since octaveOffset holds no other. An offset of 0 gives an
// empty string.
QString TMidiPlayComparePitch::octaveMessage() const
{
    if (octaveOffset == -1)
        return tr("1 octave too low.");
    if (octaveOffset < -1)
        return tr("%1 octaves too low.").arg(-octaveOffset);
    if (octaveOffset == 1)
        return tr("1 octave too high.");
    if (octaveOffset > 1)
        return tr("%1 octaves too high.").arg(octaveOffset);
    return QString();
}
