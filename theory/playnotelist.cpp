// Play-note lists: rhythm strings, clicks, printing of pitches and queries.

#include "theory/playnote.h"
#include "core/localetext.h"
#include "theory/playtrack.h"

#include "theory/meter.h"
#include "theory/duration.h"

#include <QSet>

#include <algorithm>

namespace {

bool isNaturalOrNone(int nn)
{
    return nn < 0 || nn >= NUM_NOTE_NAMES || noteNameAccidental(nn) == 2;
}

// Leaves i on the first character that is not a digit. With no digit at i it returns 0 and i stays
// put.
int readDigits(const QString &s, int &i)
{
    qint64 value = 0;
    while (i < s.size() && s.at(i).unicode() >= '0' && s.at(i).unicode() <= '9') {
        // Once the value has nine digits, further ones are skipped but not added, so the result
        // stays at or below 999999999 and fits an int.
        if (value < 100000000)
            value = value * 10 + (s.at(i).unicode() - '0');
        ++i;
    }
    return int(value);
}

} // namespace

// Takes over the other note's name and keeps this note's octave, except where the step crosses the
// line between B and C. A B in octave 4 that is given the name C ends up in octave 5.
void TMidiPlayNote::setNoteNameNearest(const TMidiPlayNote &other)
{
    const int oldLetter = noteNameLetter(noteName);
    const int newLetter = noteNameLetter(other.noteName);
    const int oldAcc = noteName == TNoteNameClass::nnNone ? 2 : noteNameAccidental(noteName);
    const int newAcc = other.noteName == TNoteNameClass::nnNone ? 2 : noteNameAccidental(other.noteName);
    // B-flat and above going to C-sharp and below crosses the octave line, and back
    const bool highB = oldLetter == 6 && oldAcc >= 1;
    const bool lowC = newLetter == 0 && newAcc <= 3;
    if (highB && lowC)
        ++octave;
    else if (oldLetter == 0 && oldAcc <= 3 && newLetter == 6 && newAcc >= 1)
        --octave;
    noteName = other.noteName;
    if (noteName != TNoteNameClass::nnNone && isSounding())
        noteNum = midiNoteNumber(noteName, octave);
}

// Gives -1, 0 or 1. An entry that does not sound ranks below a sounding one, and two such entries
// are equal whatever their lengths.
int TMidiPlayNote::compare(const TMidiPlayNote &other, bool byNumber) const
{
    const bool a = isSounding();
    const bool b = other.isSounding();
    if (!a || !b)
        return a == b ? 0 : (a ? 1 : -1);
    if (byNumber)
        return noteNum < other.noteNum ? -1 : (noteNum > other.noteNum ? 1 : 0);
    // Spelled order looks at the octave first and then the name, so two spellings of the same
    // number differ here, while byNumber treats them as equal.
    if (octave != other.octave)
        return octave < other.octave ? -1 : 1;
    return noteName < other.noteName ? -1 : (noteName > other.noteName ? 1 : 0);
}

// ---------------------------------------------------------------------------

void TMidiPlayNoteList::insertList(int index, const TMidiPlayNoteList &other)
{
    int at = qBound(0, index, size());
    for (const TMidiPlayNote &n : other)
        insert(at++, n);
}

// Upper-case letters become notes and lower-case ones rests. 'QQq.' gives 'X10 O5L8N38N38R.', with
// the length written once because it does not change.
QString TMidiPlayNoteList::rhythmToPlayString(const QString &text)
{
    static const QString kNote = QStringLiteral("N38");
    QString out = QStringLiteral("X10 O5");
    int lastCode = -1;
    auto codeOf = [](QChar c) -> int {
        switch (c.toUpper().unicode()) {
        case 'W': return 1;
        case 'M': return 2;
        case 'C': return 4;
        case 'Q': return 8;
        case 'S': return 16;
        case 'D': return 32;
        case 'B': return 5;
        default: return -1;
        }
    };
    auto fullGroup = [&](int i, QChar letter, int length) {
        if (i + length > text.size())
            return false;
        for (int k = 0; k < length; ++k)
            if (text.at(i + k).toUpper() != letter)
                return false;
        return true;
    };
    struct Group
    {
        char letter;
        int length;
        const char *head;
    };
    static const Group groups[] = {{'T', 3, "T8:3:2 "}, {'K', 3, "T4:3:2 "}, {'L', 3, "T2:3:2 "},
                                   {'H', 2, "T8:2:3 "}, {'G', 2, "T16:2:3 "}};
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        const int code = codeOf(c);
        if (code > 0) {
            if (code != lastCode) {
                out += QLatin1Char('L') + QString::number(code);
                lastCode = code;
            }
            out += c.isUpper() ? kNote : QStringLiteral("R");
            ++i;
            continue;
        }
        if (c == QLatin1Char('.')) {
            out += c;
            ++i;
            continue;
        }
        bool matched = false;
        // Groups are tried before the numeric T form below, so 'TTT' is a complete group while
        // 'T8:3:2' fails fullGroup() and has its numbers read.
        for (const Group &g : groups) {
            if (c.toUpper() != QLatin1Char(g.letter) || !fullGroup(i, QLatin1Char(g.letter), g.length))
                continue;
            const bool notes = c.isUpper();
            out += QLatin1String(g.head);
            for (int k = 0; k < g.length; ++k)
                out += notes ? kNote : QStringLiteral("R");
            out += QLatin1Char(' ');
            i += g.length;
            // A group head brings its own length, so the remembered one no longer holds. 'QTTTQ'
            // therefore writes L8 again before the last note.
            lastCode = -1;
            matched = true;
            break;
        }
        if (matched)
            continue;
        // The character after each number is consumed as its separator, after the third one too.
        // From 'T8:3:2 Q' come the numbers 8, 3 and 2, and reading goes on at the Q.
        if (c.toUpper() == QLatin1Char('T')) {
            int j = i + 1;
            const int a = readDigits(text, j);
            if (j < text.size())
                ++j;
            const int b = readDigits(text, j);
            if (j < text.size())
                ++j;
            const int cc = readDigits(text, j);
            if (j < text.size())
                ++j;
            out += QStringLiteral("T%1:%2:%3").arg(a).arg(b).arg(cc);
            lastCode = a;
            i = j;
            continue;
        }
        ++i;        // outside the grammar, incomplete groups included
    }
    return out;
}

void TMidiPlayNoteList::setFromRhythmString(const QString &text)
{
    setFromPlayString(rhythmToPlayString(text), false);
}

// Appends one click per beat, the first of each bar with accentNote. A meter of 3 beats over 2
// bars gives 6 clicks, and a bar count of zero or less an empty list.
TMidiPlayNoteList TMidiPlayNoteList::makeMetronomeBars(int timeSig, int bars, int accentNote, int otherNote)
{
    const TMeter m = meterOf(timeSig);
    TMidiPlayNoteList list;
    for (int bar = 0; bar < bars; ++bar) {
        for (int beat = 0; beat < m.beatCount; ++beat) {
            list.appendNoteByNumber(beat == 0 ? accentNote : otherNote, m.beatType, 0, true);
            list.last().channel = 10;
        }
    }
    return list;
}

TMidiPlayNoteList TMidiPlayNoteList::makeCountInPulses(int timeSig, int bars, int note)
{
    const TMeter m = meterOf(timeSig);
    TMidiPlayNoteList list;
    for (int i = 0; i < bars * m.pulseCount; ++i) {
        list.appendNoteByNumber(note, m.pulseCode, m.pulseDots, true);
        list.last().channel = 10;
    }
    return list;
}

QString TMidiPlayNoteList::describePitches() const
{
    QStringList parts;
    for (const TMidiPlayNote &n : *this)
        parts.append(TLocaleText::pitch(noteNameToText(n.noteName), n.octave));
    return parts.join(QLatin1Char(','));
}

// ---------------------------------------------------------------------------

int TMidiPlayNoteList::indexOfFirstSounding() const
{
    for (int i = 0; i < size(); ++i)
        if (at(i).isSounding())
            return i;
    return -1;
}

int TMidiPlayNoteList::indexOfFirstRest() const
{
    for (int i = 0; i < size(); ++i)
        if (at(i).isRestNote())
            return i;
    return -1;
}

int TMidiPlayNoteList::indexOfFirstTuplet() const
{
    for (int i = 0; i < size(); ++i)
        if (at(i).isTupletNote())
            return i;
    return -1;
}

// Looks at the number alone, so an entry that does not sound can match through the number it
// stores. Adding 12 before the second remainder keeps negative values in 0 to 11: -1 becomes 11.
int TMidiPlayNoteList::indexOfNoteNumber(int number, bool pitchClass) const
{
    for (int i = 0; i < size(); ++i) {
        const int n = at(i).noteNum;
        if (pitchClass ? (((n % 12) + 12) % 12 == ((number % 12) + 12) % 12) : n == number)
            return i;
    }
    return -1;
}

int TMidiPlayNoteList::indexOfPitch(const TPitch &pitch, bool nameOnly) const
{
    for (int i = 0; i < size(); ++i) {
        const TMidiPlayNote &n = at(i);
        if (n.noteName == pitch.noteName && (nameOnly || n.octave == pitch.octave))
            return i;
    }
    return -1;
}

int TMidiPlayNoteList::countAbove(int number) const
{
    int count = 0;
    for (const TMidiPlayNote &n : *this)
        if (n.isSounding() && n.noteNum > number)
            ++count;
    return count;
}

int TMidiPlayNoteList::countBelow(int number) const
{
    int count = 0;
    for (const TMidiPlayNote &n : *this)
        if (n.isSounding() && n.noteNum < number)
            ++count;
    return count;
}

int TMidiPlayNoteList::span() const
{
    int lo = INT_MAX, hi = INT_MIN;
    for (const TMidiPlayNote &n : *this) {
        if (!n.isSounding())
            continue;
        lo = qMin(lo, n.noteNum);
        hi = qMax(hi, n.noteNum);
    }
    // lo still holds its start value when nothing sounded; subtracting then would overflow.
    return lo == INT_MAX ? 0 : hi - lo;
}

int TMidiPlayNoteList::spanOctaves() const
{
    const int s = span();
    // Rounds up to whole octaves: 12 semitones give 1 and 13 give 2.
    return s > 0 ? (s + 11) / 12 : 0;
}

// Strict, so a repeated number fails. Rests take part with their stored number, and a list with
// fewer than two entries counts as ascending.
bool TMidiPlayNoteList::isAscending() const
{
    for (int i = 1; i < size(); ++i)
        if (at(i).noteNum <= at(i - 1).noteNum)
            return false;
    return true;
}

bool TMidiPlayNoteList::allSameDuration() const
{
    if (isEmpty())
        return true;
    const TMidiPlayNote &f = first();
    for (const TMidiPlayNote &n : *this) {
        const bool sameBase = (n.tupletBase < 1 && f.tupletBase < 1) || n.tupletBase == f.tupletBase;
        if (n.duration != f.duration || n.dotted != f.dotted || !sameBase || n.tupletLeft != f.tupletLeft
            || n.tupletRight != f.tupletRight)
            return false;
    }
    return true;
}

// The first altered note decides: accidental ranks above 2 are sharps, below 2 flats. defaultFlag
// is used only when there is no altered note.
bool TMidiPlayNoteList::prefersSharps(bool defaultFlag) const
{
    for (const TMidiPlayNote &n : *this) {
        if (isNaturalOrNone(n.noteName))
            continue;
        return noteNameAccidental(n.noteName) > 2;
    }
    return defaultFlag;
}

namespace {

// Joins tied notes into one length each. setChordMode() leaves the notes of a block chord at
// duration 0 except the last, so skipping zeros counts a chord once, through its last note, whose
// tie flag is the one that matters.
QList<double> runs(const TMidiPlayNoteList &list)
{
    QList<double> result;
    double run = 0;
    bool open = false;
    for (const TMidiPlayNote &n : list) {
        if (n.callBack || n.duration == 0)
            continue;
        run += n.realLength();
        open = true;
        if (!n.tied) {
            result.append(run);
            run = 0;
            open = false;
        }
    }
    if (open)
        result.append(run);
    return result;
}

} // namespace

double TMidiPlayNoteList::longestRun() const
{
    const QList<double> r = runs(*this);
    return r.isEmpty() ? 0 : *std::max_element(r.begin(), r.end());
}

double TMidiPlayNoteList::shortestRun() const
{
    const QList<double> r = runs(*this);
    return r.isEmpty() ? 0 : *std::min_element(r.begin(), r.end());
}

QList<TPitch> TMidiPlayNoteList::pitches() const
{
    QList<TPitch> result;
    for (const TMidiPlayNote &n : *this)
        if (n.isSounding() && n.noteName != TNoteNameClass::nnNone)
            result.append(n.pitch());
    return result;
}

QList<int> TMidiPlayNoteList::distinctLengths() const
{
    QList<int> result;
    for (const TMidiPlayNote &n : *this) {
        if (n.callBack)
            continue;
        const int t = n.tupletScaledTicks();
        if (!result.contains(t))
            result.append(t);
    }
    std::sort(result.begin(), result.end());
    return result;
}

// The total is stored after the entry is added, so the first value is the length of the first
// entry, not 0. A tuplet gives one value, at its start note.
QList<int> TMidiPlayNoteList::cumulativeOnsets() const
{
    QList<int> result;
    int total = 0;
    for (const TMidiPlayNote &n : *this) {
        if (n.callBack || n.tupletPosition == TDuration::npMiddle || n.tupletPosition == TDuration::npEnd)
            continue;
        // The start note accounts for the whole group, which is why middle and end members are
        // skipped above. With 1200 ticks and tupletRight 2 the group adds 2400.
        if (n.tupletPosition == TDuration::npStart)
            total += n.ticks() * n.tupletRight;
        else if (n.tupletPosition == TDuration::npOnly)
            total += n.tupletScaledTicks();
        else
            total += n.ticks();
        result.append(total);
    }
    return result;
}

// A rest counts as number 0, so for a limit of 60 it is dropped here but kept by notesBelow().
TMidiPlayNoteList TMidiPlayNoteList::notesAbove(int number) const
{
    TMidiPlayNoteList result;
    for (const TMidiPlayNote &n : *this)
        if ((n.rest ? 0 : n.noteNum) > number)
            result.append(n);
    return result;
}

TMidiPlayNoteList TMidiPlayNoteList::notesBelow(int number) const
{
    TMidiPlayNoteList result;
    for (const TMidiPlayNote &n : *this)
        if ((n.rest ? 0 : n.noteNum) < number)
            result.append(n);
    return result;
}

bool TMidiPlayNoteList::equals(const TMidiPlayNoteList &other, bool byNumber) const
{
    if (size() != other.size())
        return false;
    for (int i = 0; i < size(); ++i)
        if (at(i).compare(other.at(i), byNumber) != 0)
            return false;
    return true;
}

int TMidiPlayNoteList::clefReferenceNote(int clef)
{
    switch (clef) {
    case 0: return 71;
    case 1: return 50;
    case 2: return 60;
    case 3: return 57;
    default: return 60;
    }
}

// Picks the enabled clef with the smallest sum of semitone distances to its reference note. A lone
// 60 is 11 from treble and 10 from bass, so bass wins between those two. With no clef enabled the
// result is 4.
int TMidiPlayNoteList::bestClef(bool treble, bool bass, bool alto, bool tenor) const
{
    const bool enabled[4] = {treble, bass, alto, tenor};
    int best = 4;
    qint64 bestScore = 0;
    for (int clef = 0; clef < 4; ++clef) {
        if (!enabled[clef])
            continue;
        qint64 score = 0;
        for (const TMidiPlayNote &n : *this)
            if (n.isSounding())
                score += qAbs(n.noteNum - clefReferenceNote(clef));
        // The strict test keeps the earlier clef on a tie; with no sounding notes the first
        // enabled one is returned.
        if (best == 4 || score < bestScore) {
            best = clef;
            bestScore = score;
        }
    }
    return best;
}

// ---------------------------------------------------------------------------

void TMidiPlayTrack::setChannel(int c)
{
    channel = c;
    notes.setAllChannels(c);
}

// On channel 10 program holds the drum note itself, which is written into the notes as well.
// Elsewhere only program changes, so the channel has to be set first.
void TMidiPlayTrack::setDrumNote(int note)
{
    program = note;
    if (channel == 10)
        for (TMidiPlayNote &n : notes)
            n.noteNum = note;
}

// Brings the notes into line with their track. A channel of 0 or less leaves the track's notes
// alone, and a program of 0 on channel 10 keeps their own numbers.
void applyTrackSettings(TMidiPlayTrackList &tracks)
{
    for (TMidiPlayTrack &t : tracks) {
        if (t.channel <= 0)
            continue;
        for (TMidiPlayNote &n : t.notes) {
            n.channel = t.channel;
            if (t.channel == 10 && t.program > 0)
                n.noteNum = t.program;
        }
    }
}

void resetPrograms(TMidiPlayTrackList &tracks)
{
    // Channel 10 is left out because its program is a drum note, which a reset would replace.
    for (TMidiPlayTrack &t : tracks)
        if (t.channel != 10)
            t.program = 1;
}

double shortestRunOfTracks(const TMidiPlayTrackList &tracks)
{
    double best = 0;
    for (const TMidiPlayTrack &t : tracks) {
        const double r = t.notes.shortestRun();
        // shortestRun() gives 0 for a track without notes, so 0 is kept out of the minimum and
        // also marks that nothing has been found yet.
        if (r > 0 && (best == 0 || r < best))
            best = r;
    }
    return best;
}
