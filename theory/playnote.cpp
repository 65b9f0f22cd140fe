/*
 * Turns play strings into note lists and back, and keeps a note's name, octave and number in step.
 * parsePlayString reads one command at a time; length, octave, channel and any open tuplet live in
 * a ParseState that later commands build on. printPlayString follows the same tuplet sums as the
 * parser, so it knows when a group closes by itself and when it must be ended by hand. A change to
 * the grouping rule on one side therefore has to be made on the other.
 */
#include "theory/playnote.h"

#include <cmath>

// Starts from a fresh note, so channel, velocity and tie fall back to their defaults. A name out
// of range loses its pitch but does not become a rest, unlike in setNameOctave.
void TMidiPlayNote::set(int name, int oct, int dur, bool isRest, int dots, int tBase, int tLeft,
                        int tRight, NotationPosition position)
{
    *this = TMidiPlayNote();
    duration = dur;
    dotted = dots;
    rest = isRest;
    tupletBase = tBase;
    tupletLeft = tLeft;
    tupletRight = tRight;
    tupletPosition = position;
    octave = oct;
    if (isRest || name < 0 || name >= NUM_NOTE_NAMES) {
        noteName = TNoteNameClass::nnNone;
        noteNum = 0;
    } else {
        noteName = static_cast<TNoteName>(name);
        noteNum = midiNoteNumber(name, oct);
    }
}

TPitch TMidiPlayNote::pitch() const
{
    if (!isSounding() || noteName == TNoteNameClass::nnNone)
        return TPitch();
    return TPitch(noteName, octave);
}

// Changes pitch only and leaves the duration fields alone. A name out of range turns the note into
// a rest, which still takes the given octave.
void TMidiPlayNote::setNameOctave(int name, int oct)
{
    octave = oct;
    if (name < 0 || name >= NUM_NOTE_NAMES) {
        noteName = TNoteNameClass::nnNone;
        noteNum = 0;
        rest = true;
    } else {
        noteName = static_cast<TNoteName>(name);
        noteNum = midiNoteNumber(name, oct);
        rest = false;
    }
}

void TMidiPlayNote::setNoteNumber(int number, bool sharps)
{
    // Number 0 stands for a rest here, so the lowest MIDI note cannot be set as a sounding one.
    if (number > 0) {
        int oct = 0;
        noteName = noteNameForMidi(number, sharps, oct);
        octave = oct;
        noteNum = number;
        rest = false;
    } else {
        noteName = TNoteNameClass::nnNone;
        noteNum = 0;
        octave = 0;
        rest = true;
    }
}

bool TMidiPlayNote::sharpSpelling(bool defaultFlag) const
{
    if (callBack || rest || noteName == TNoteNameClass::nnNone)
        return defaultFlag;
    // Accidentals run from 0 (double flat) through 2 (natural) to 4 (double sharp). A natural says
    // nothing about spelling, so the caller's default stands.
    const int acc = noteNameAccidental(noteName);
    if (acc > 2)
        return true;
    if (acc < 2)
        return false;
    return defaultFlag;
}

// Length in ticks. Each dot adds half of the previous addition, so a quarter with two dots lasts
// 1.75 quarters; a 3:2 tuplet then scales the result by 2/3. Duration 0 returns early, which also
// avoids dividing by it.
double TMidiPlayNote::realLength() const
{
    if (callBack || duration == 0)
        return 0.0;
    double base = duration == 5 ? 2.0 * TICKS_PER_WHOLE : double(TICKS_PER_WHOLE) / duration;
    double length = base;
    double add = base;
    for (int i = 0; i < dotted && i < 30; ++i) {
        add /= 2.0;
        length += add;
    }
    if (isTuplet())
        length = length * tupletRight / tupletLeft;
    return length;
}

namespace {

// What the parser carries from one command to the next. span is the length in ticks that the open
// tuplet must fill, and sum is what its notes have filled so far.
struct ParseState {
    int octave = 5;
    int channel = 1;
    int length = 4;
    int velocity = 80;
    bool tupletOpen = false;
    int tupletBase = -1;
    int tupletLeft = 0;
    int tupletRight = 0;
    double span = 0;
    double sum = 0;
    bool firstInTuplet = false;
};

// Leaves i behind the last digit and returns 0 when there is none, so "N" reads like "N0". Past
// 100000000 further digits are consumed but not added, which keeps the result below 1000000000 and
// within an int.
int readNumber(const QString &s, int &i)
{
    qint64 value = 0;
    bool any = false;
    while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128) {
        if (value < 100000000)
            value = value * 10 + (s.at(i).unicode() - '0');
        ++i;
        any = true;
    }
    return any ? int(value) : 0;
}

// MIDI notes stop at 127, G in octave 10.
const int kHighestNote = 127;
const int kHighestOctave = 10;
// Tuplets of up to 32 notes in the time of up to 32.
const int kMaxTupletNumber = 32;

bool isTupletBase(int code)
{
    return code == 1 || code == 2 || code == 4 || code == 8 || code == 16 || code == 32 || code == 64;
}

// A separator between tuplet numbers: anything but a command letter or
// accent, and a digit must follow it.
bool skipSeparator(const QString &s, int &i)
{
    if (i + 1 >= s.size())
        return false;
    const QChar c = s.at(i);
    if (c.isLetterOrNumber() || c == QLatin1Char('^') || c == QLatin1Char('<') || c == QLatin1Char('>'))
        return false;
    const QChar d = s.at(i + 1);
    if (!d.isDigit() || d.unicode() >= 128)
        return false;
    i += 1;
    return true;
}

bool inTupletGroup(const TMidiPlayNote &n)
{
    return n.tupletBase != -1
           && (n.tupletPosition == TDuration::npStart || n.tupletPosition == TDuration::npMiddle);
}

// Settles a group that gets no more notes: a lone start becomes npOnly and a middle becomes npEnd.
// Other positions stay as they are.
void closeGroup(TMidiPlayNote &n)
{
    if (n.tupletPosition == TDuration::npStart)
        n.tupletPosition = TDuration::npOnly;
    else if (n.tupletPosition == TDuration::npMiddle)
        n.tupletPosition = TDuration::npEnd;
}

} // namespace

void TMidiPlayNoteList::parsePlayString(const QString &source, bool sharps, int insertIndex)
{
    const QString s = source.toUpper();
    ParseState st;
    // An index outside the list means append. Otherwise put moves the index on after each
    // insertion, so the notes keep their text order.
    int index = insertIndex < 0 || insertIndex > size() ? -1 : insertIndex;

    auto previous = [&]() -> TMidiPlayNote * {
        const int at = index < 0 ? size() - 1 : index - 1;
        return at >= 0 && at < size() ? &(*this)[at] : nullptr;
    };
    auto put = [&](const TMidiPlayNote &n) {
        if (index < 0) {
            append(n);
        } else {
            insert(index, n);
            ++index;
        }
    };
    // Markers between take no part in a group: the last note before them is closed.
    auto closeUnfinished = [&]() {
        // The search looks at the list itself, so it also closes a group that was left open before
        // the insertion point by earlier content.
        int at = index < 0 ? size() - 1 : index - 1;
        while (at >= 0 && at < size() && (*this)[at].callBack)
            --at;
        if (at >= 0 && at < size() && inTupletGroup((*this)[at]))
            closeGroup((*this)[at]);
    };
    auto addNote = [&](TMidiPlayNote n, int &i) {
        n.channel = st.channel;
        n.duration = st.length;
        n.velocity = st.velocity;
        // An accent holds for one note, so the velocity returns to 80 as soon as it is used.
        st.velocity = 80;
        // Dots are read before the tie, so "C._" gets both, while in "C_." the dot is left over
        // and ignored. They must also be counted before realLength is added to the tuplet sum.
        while (i < s.size() && s.at(i) == QLatin1Char('.')) {
            ++n.dotted;
            ++i;
        }
        if (i < s.size() && s.at(i) == QLatin1Char('_')) {
            n.tied = true;
            ++i;
        }
        if (st.tupletOpen) {
            n.tupletBase = st.tupletBase;
            n.tupletLeft = st.tupletLeft;
            n.tupletRight = st.tupletRight;
            st.sum += n.realLength();
            // The first note is marked as start even if it fills the span alone. With T8:3:2 the
            // span is two eighths and each note lasts 2/3 of one, so the third note ends the
            // group. The small tolerance absorbs rounding of such thirds.
            if (st.firstInTuplet) {
                n.tupletPosition = TDuration::npStart;
                st.firstInTuplet = false;
            } else if (st.sum >= st.span - 1e-7) {
                n.tupletPosition = TDuration::npEnd;
                st.tupletOpen = false;
            } else {
                n.tupletPosition = TDuration::npMiddle;
            }
        } else {
            closeUnfinished();
        }
        put(n);
    };
    auto openTuplet = [&](int base, int left, int right, double span) {
        closeUnfinished();
        st.tupletOpen = true;
        st.tupletBase = base;
        st.tupletLeft = left;
        st.tupletRight = right;
        st.span = span;
        st.sum = 0;
        st.firstInTuplet = true;
    };

    int i = 0;
    while (i < s.size()) {
        const QChar c = s.at(i++);
        const char ch = c.unicode() < 128 ? char(c.unicode()) : '\0';
        if (ch >= 'A' && ch <= 'G') {
            static const int letterOf[7] = {5, 6, 0, 1, 2, 3, 4}; // A..G -> C-based letter
            int acc = 2;
            if (i < s.size()) {
                const QChar a = s.at(i);
                if (a == QLatin1Char('#')) acc = 3;
                else if (a == QLatin1Char('-')) acc = 1;
                else if (a == QLatin1Char('=')) acc = 0;
                else if (a == QLatin1Char('*')) acc = 4;
                if (acc != 2)
                    ++i;
            }
            // Names are numbered five to a letter from C: F sharp is 3 * 5 + 3 = 18, B flat is 6 *
            // 5 + 1 = 31.
            const int nn = letterOf[ch - 'A'] * 5 + acc;
            TMidiPlayNote n;
            n.noteName = static_cast<TNoteName>(nn);
            n.octave = st.octave;
            n.noteNum = midiNoteNumber(nn, st.octave);
            addNote(n, i);
        } else if (ch == 'R') {
            TMidiPlayNote n;
            n.rest = true;
            n.octave = st.octave;
            addNote(n, i);
        } else if (ch == 'N') {
            const int number = readNumber(s, i);
            if (number > kHighestNote)
                continue;           // beyond MIDI: refused as a whole
            TMidiPlayNote n;
            n.setNoteNumber(number, sharps);
            // A sounding number also moves the octave for the letters that follow: N60 sets octave
            // 5. N0 is a rest and keeps the current one.
            if (number > 0)
                st.octave = number / 12;
            else
                n.octave = st.octave;
            addNote(n, i);
        } else if (ch == 'O') {
            const int octave = readNumber(s, i);
            if (octave <= kHighestOctave)
                st.octave = octave;
        } else if (ch == '<') {
            if (st.octave > 0)
                --st.octave;
        } else if (ch == '>') {
            if (st.octave < kHighestOctave)
                ++st.octave;
        } else if (ch == 'L') {
            const int n = readNumber(s, i);
            // L3, L6 and L12 are shorthand for 3:2 triplets of halves, quarters and eighths: L12
            // gives code 8 in a span of two eighths.
            if (n == 3 || n == 6 || n == 12) {
                const int code = n == 3 ? 2 : (n == 6 ? 4 : 8);
                st.length = code;
                if (!st.tupletOpen) {
                    openTuplet(code, 3, 2, double(TICKS_PER_WHOLE / code * 2));
                } else if (st.tupletBase * 2 == code) {
                    // Handles a triplet that starts with its longer note. In "L6CL12D" the quarter
                    // opened a span of two quarters; recast to eighths, the span is one quarter,
                    // which the triplet quarter and eighth fill exactly. This applies only while
                    // the start note stands alone.
                    TMidiPlayNote *prev = previous();
                    if (prev && prev->tupletPosition == TDuration::npStart
                        && prev->tupletBase == st.tupletBase) {
                        prev->tupletBase = code;
                        st.tupletBase = code;
                        st.span = TICKS_PER_WHOLE / code * 2;
                    }
                }
            } else {
                // Other numbers are taken as given, including 0, which makes the following notes
                // take no time.
                st.length = n;
            }
        } else if (ch == 'T') {
            // "T" base, separator, left, separator, right; a shorter or bad
            // code is ignored as a whole and "T0" ends an open group
            const int base = readNumber(s, i);
            // Reads ahead on a copy of the position and commits it only when both numbers are
            // present, so a partial code leaves the rest of the text to the main loop.
            int j = i;
            int left = 0;
            int right = 0;
            const bool full = skipSeparator(s, j) && (left = readNumber(s, j), skipSeparator(s, j))
                              && (right = readNumber(s, j), true);
            if (full)
                i = j;
            if (base == 0) {
                closeUnfinished();
                st.tupletOpen = false;
            } else if (full && isTupletBase(base) && left >= 1 && left <= kMaxTupletNumber && right >= 1
                       && right <= kMaxTupletNumber) {
                st.length = base;
                openTuplet(base, left, right, double(right * (TICKS_PER_WHOLE / base)));
            }
        } else if (ch == 'X') {
            st.channel = readNumber(s, i);
        } else if (ch == 'Z') {
            // A marker goes straight to put, not through addNote, so it adds nothing to the tuplet
            // sum. An accent written before it is dropped.
            TMidiPlayNote n;
            n.callBack = true;
            put(n);
            st.velocity = 80;
        } else if (ch == '^') {
            st.velocity = 91;
        }
    }
    closeUnfinished();
}

void TMidiPlayNoteList::setFromPlayString(const QString &text, bool sharps)
{
    clear();
    parsePlayString(text, sharps, -1);
}

void TMidiPlayNoteList::appendNoteByName(int name, int octave, int duration, bool rest, int dotted)
{
    TMidiPlayNote n;
    n.set(name, octave, duration, rest, dotted);
    append(n);
}

void TMidiPlayNoteList::appendNote(const TPitch &pitch, int duration, int dotted)
{
    appendNoteByName(pitch.noteName, pitch.octave, duration, false, dotted);
}

void TMidiPlayNoteList::appendNoteByNumber(int number, int duration, int dotted, bool sharps)
{
    TMidiPlayNote n;
    n.setNoteNumber(number, sharps);
    n.duration = duration;
    n.dotted = dotted;
    append(n);
}

// All but the last note get duration 0, so the chord as a whole lasts as long as one note. An
// empty list adds nothing.
void TMidiPlayNoteList::appendChord(const QList<TPitch> &pitches, int duration)
{
    for (int i = 0; i < pitches.size(); ++i)
        appendNote(pitches.at(i), i == pitches.size() - 1 ? duration : 0);
}

void TMidiPlayNoteList::appendCallback()
{
    TMidiPlayNote n;
    n.callBack = true;
    append(n);
}

// full adds channel and length codes; tuplet codes are written either way. The last values start
// at -1 so that the first note prints its settings.
QString TMidiPlayNoteList::printPlayString(bool full, bool byNumber) const
{
    QString out;
    int lastChannel = -1;
    int lastLength = -1;
    int lastOctave = -1;
    // The tuplet group the parser will have open, followed as it sums lengths.
    bool groupOpen = false;
    bool groupFirst = false;
    double groupSpan = 0;
    double groupSum = 0;
    for (const TMidiPlayNote &n : *this) {
        if (full && n.channel != lastChannel) {
            out += QLatin1Char('X') + QString::number(n.channel);
            lastChannel = n.channel;
        }
        if (n.callBack) {
            out += QLatin1Char('Z');
            continue;
        }
        const bool opens = n.isTuplet() && n.tupletBase > 0
                           && (n.tupletPosition == TDuration::npStart || n.tupletPosition == TDuration::npOnly);
        if (opens) {
            out += QStringLiteral("T%1:%2:%3").arg(n.tupletBase).arg(n.tupletLeft).arg(n.tupletRight);
            // The parser takes the tuplet base as its current length, so an L code is needed only
            // when the note differs from it.
            lastLength = n.tupletBase;
            groupOpen = true;
            groupFirst = true;
            groupSpan = double(n.tupletRight * (TICKS_PER_WHOLE / n.tupletBase));
            groupSum = 0;
        } else if (groupOpen && !n.isTuplet()) {
            out += QStringLiteral("T0");       // the group ended early
            groupOpen = false;
        }
        if (full && n.duration != lastLength) {
            out += QLatin1Char('L') + QString::number(n.duration);
            lastLength = n.duration;
        }
        bool byName = false;
        const QString accent = n.velocity > 80 ? QStringLiteral("^") : QString();
        if (n.rest) {
            out += accent + QLatin1Char('R');
        } else if (byNumber) {
            out += accent + QLatin1Char('N') + QString::number(n.noteNum);
        } else if (n.noteName == TNoteNameClass::nnNone) {
            // A note without a name has nothing to print by name, so it is skipped and left out of
            // the tuplet sum too.
            continue;
        } else {
            if (n.octave != lastOctave) {
                out += QLatin1Char('O') + QString::number(n.octave);
                lastOctave = n.octave;
            }
            out += accent + QLatin1String(playStringNoteNames[n.noteName]);
            byName = true;
        }
        for (int d = 0; d < n.dotted; ++d)
            out += QLatin1Char('.');
        if (byName && n.tied)
            out += QLatin1Char('_');
        if (groupOpen) {
            // Same sum and tolerance as in the parser. Once the group is full the parser closes
            // it, and no T0 is needed before the next plain note.
            groupSum += n.realLength();
            if (groupFirst)
                groupFirst = false;
            else if (groupSum >= groupSpan - 1e-7)
                groupOpen = false;
        }
    }
    return out;
}

QString TMidiPlayNoteList::toPlayString(bool byNumber) const
{
    return printPlayString(true, byNumber);
}

QString TMidiPlayNoteList::toPlayStringPlain(bool byNumber) const
{
    return printPlayString(false, byNumber);
}

void TMidiPlayNoteList::setNonZeroDurations(int duration)
{
    // Zero durations mark the lower notes of a chord; giving them a length would spread the chord
    // out in time.
    for (TMidiPlayNote &n : *this)
        if (n.duration != 0)
            n.duration = duration;
}
