/*
 * Composes short melodies: it first builds a rhythm bar by bar, then gives the sounding notes
 * scale degrees, and finally turns them into playable notes. generate() draws the rhythm from the
 * stored fragments, while generateOverRhythm() copies one that exists; both then go through
 * melodyGenerate(), which sets up the note set, the interval limit and the work key, fills a
 * pick-up, plans the phrases and chooses the notes. Choices are made in workKey, and playNotes()
 * transposes the result to the real key. The steps share bars, phrases, noteSet and maxSemitones,
 * so their order matters. Use reset() before generating again with the same object, since phrases
 * are appended to. Methods that return a QString report success with an empty one.
 */
#include "theory/melody.h"

#include <algorithm>

#include "core/random.h"
#include "theory/playnote.h"
#include "theory/interval.h"
#include "theory/rhythmgenerator.h"

namespace {
// Matches a note of value 8 in a group of three in the time of two; other tuplets don't count as
// the triplets that useTripletQuavers asks for.
bool isTripletQuaver(const TDuration &d)
{
    return d.isTuplet() && d.duration == 8 && d.tupletLeft == 3 && d.tupletRight == 2;
}

// Gives the rhythm text for the closing bar of an eight-bar melody without a pick-up. A metre that
// isn't listed yields an empty text, so a new metre needs its own line here.
QString longNoteBar(int timeSig)
{
    switch (timeSig) {
    case TTimeSigClass::ts24: return QStringLiteral("M");
    case TTimeSigClass::ts34: return QStringLiteral("M.");
    case TTimeSigClass::ts44: return QStringLiteral("W");
    case TTimeSigClass::ts38: return QStringLiteral("C.");
    case TTimeSigClass::ts68: return QStringLiteral("C.C.");
    case TTimeSigClass::ts98: return QStringLiteral("C.C.C.");
    case TTimeSigClass::ts128: return QStringLiteral("C.C.C.C.");
    // further metres, so that eight-bar melodies close there too
    case TTimeSigClass::ts22: return QStringLiteral("W");
    case TTimeSigClass::ts32: return QStringLiteral("W.");
    case TTimeSigClass::ts64: return QStringLiteral("M.M.");
    case TTimeSigClass::ts28: return QStringLiteral("C");
    case TTimeSigClass::ts48: return QStringLiteral("M");
    case TTimeSigClass::ts54: return QStringLiteral("M.M");
    default: return QString();
    }
}

// Size of the move from a to b in semitones without its direction, so rising and falling moves are
// measured against the same limits.
int semis(const TKey &key, const TMel_ScaDeg &a, const TMel_ScaDeg &b)
{
    return qAbs(a.semitonesTo(key, b));
}

bool isSecond(int s) { return s == 1 || s == 2; }
bool isThird(int s) { return s == 3 || s == 4; }
} // namespace

TMel_Melody::TMel_Melody() = default;

TMel_Melody::~TMel_Melody()
{
    bars.clear();
    phrases.clear();
}

// ---------------------------------------------------------------------------
// Positions and beats

TMel_Note *TMel_Melody::noteAt(const TMel_Position &pos) const
{
    // Bars and notes in a position count from 1, while the containers count from 0. A position
    // outside the melody gives null, which callers use as the sign that there is no such note.
    if (pos.bar < 1 || pos.bar > bars.count())
        return nullptr;
    const TMel_Bar *b = bars.at(pos.bar - 1);
    if (pos.note < 1 || pos.note > b->count())
        return nullptr;
    return b->at(pos.note - 1);
}

// Finds the nearest later position whose note is a rest, if rest is true, or sounds, if it is
// false. The search starts after pos and runs on over bar lines; when nothing matches, a default
// position comes back.
TMel_Position TMel_Melody::nextPosition(const TMel_Position &pos, bool rest) const
{
    int bar = pos.bar;
    int note = pos.note;
    while (bar >= 1 && bar <= bars.count()) {
        ++note;
        if (note > bars.at(bar - 1)->count()) {
            ++bar;
            // Zero stands before the first note, so the increment at the top of the loop lands on
            // note 1 of the new bar. An empty bar is passed over in the same way.
            note = 0;
            continue;
        }
        if (bars.at(bar - 1)->at(note - 1)->isRest() == rest)
            return TMel_Position{bar, note};
    }
    return TMel_Position();
}

// Mirror image of nextPosition(): it walks backwards from the note before pos and gives a default
// position when the start of the melody is reached.
TMel_Position TMel_Melody::previousPosition(const TMel_Position &pos, bool rest) const
{
    int bar = pos.bar;
    int note = pos.note;
    while (bar >= 1 && bar <= bars.count()) {
        --note;
        if (note < 1) {
            --bar;
            // Leaving here keeps the next line from reading a bar before the first one.
            if (bar < 1)
                break;
            // One past the last note, so that the decrement at the top of the loop lands on the
            // last note of the earlier bar.
            note = bars.at(bar - 1)->count() + 1;
            continue;
        }
        if (bars.at(bar - 1)->at(note - 1)->isRest() == rest)
            return TMel_Position{bar, note};
    }
    return TMel_Position();
}

// Adds up the ticks of the notes that stand before pos in its bar. Note 1 therefore has offset 0,
// and so does a position whose bar doesn't exist.
int TMel_Melody::noteOffset(const TMel_Position &pos) const
{
    if (pos.bar < 1 || pos.bar > bars.count())
        return 0;
    const TMel_Bar *b = bars.at(pos.bar - 1);
    int offset = 0;
    int groupStart = -1;
    int groupNominal = 0;
    for (int i = 0; i < pos.note - 1 && i < b->count(); ++i) {
        const TDuration &d = b->at(i)->duration;
        if (d.isTuplet()) {
            // The first member of a tuplet records where the group begins and how long the whole
            // group lasts, for use when its last member is reached.
            if (d.tupletPosition == TDuration::npStart) {
                groupStart = offset;
                groupNominal = d.tupletScaledTicks();
            }
            // After the last member the offset is set from the start and the nominal length of the
            // group instead of the sum of its members. Notes after a tuplet thus sit on the grid
            // whatever the single members add up to.
            if (d.tupletPosition == TDuration::npEnd && groupStart >= 0) {
                offset = groupStart + groupNominal;
                groupStart = -1;
                continue;
            }
            offset += d.actualTicks();
        } else {
            offset += d.ticks();
        }
    }
    return offset;
}

bool TMel_Melody::isStrongBeat(const TMel_Position &pos) const
{
    // The first entry of a bar counts as strong without asking for a beat strength. Later ones
    // depend on their tick offset in the current time signature.
    if (pos.note == 1)
        return true;
    return timeSigData().beatStrength(timeSig, noteOffset(pos)) != 0;
}

// Length of a bar in ticks, with rests included. It is static and works on a loose bar too, which
// generate_rhythm() needs to measure a trial bar.
int TMel_Melody::barLength(const TMel_Bar &bar)
{
    int length = 0;
    for (const TMel_Note *n : bar) {
        const TDuration &d = n->duration;
        if (d.isTuplet()) {
            // tupletScaledTicks() covers the whole group, so it is added once, at the member that
            // opens it. Adding it for the other members as well would count a triplet three times.
            if (d.tupletPosition == TDuration::npStart || d.tupletPosition == TDuration::npOnly)
                length += d.tupletScaledTicks();
        } else {
            length += d.ticks();
        }
    }
    return length;
}

// Rests are entries in a bar like notes, so they are included in this number.
int TMel_Melody::noteCount() const
{
    int n = 0;
    for (const TMel_Bar *b : bars)
        n += b->count();
    return n;
}

// ---------------------------------------------------------------------------
// Rhythm

void TMel_Melody::appendBar(const QString &rhythm)
{
    auto *b = new TMel_Bar;
    appendRhythmText(*b, rhythm, 0);
    bars.add(b);
}

bool TMel_Melody::hasRest() const
{
    for (const TMel_Bar *b : bars)
        for (const TMel_Note *n : *b)
            if (n->isRest())
                return true;
    return false;
}

bool TMel_Melody::hasTripletQuaver() const
{
    // A rest inside a triplet doesn't satisfy the search; at least one sounding triplet quaver is
    // needed.
    for (const TMel_Bar *b : bars)
        for (const TMel_Note *n : *b)
            if (!n->isRest() && isTripletQuaver(n->duration))
                return true;
    return false;
}

// Builds bars from randomly drawn rhythm fragments that fit the level, the metre and the options.
// It returns an empty text on success and a message otherwise. Whole rhythms are thrown away and
// drawn again until one meets the demands or MAX_ATTEMPTS is used up.
QString TMel_Melody::generate_rhythm()
{
    if (timeSig == TTimeSigClass::tsNone)
        return tr("melody.generate_rhythm: Time signature not set.");
    const TMel_Data &data = melodyData();
    const auto regular = data.matchingRhythms(TMel_Rhythm::rtRegular, rhythmLevel, timeSig, useTripletQuavers, useRests);
    const auto regularEnd = data.matchingRhythms(TMel_Rhythm::rtRegularEnd, rhythmLevel, timeSig, useTripletQuavers, useRests);
    const auto anaStart = data.matchingRhythms(TMel_Rhythm::rtAnacrusisStart, rhythmLevel, timeSig, useTripletQuavers, useRests);
    const auto anaEnd = data.matchingRhythms(TMel_Rhythm::rtAnacrusisEnd, rhythmLevel, timeSig, useTripletQuavers, useRests);
    const QString tsName = timeSigData().timeSigName(timeSig);
    // QString::arg() replaces the lowest numbered placeholder that is left, so the calls below
    // have to give the name, type, level and metre in exactly this order.
    const QString missing =
        tr("melody.generate_rhythm: There are no %1 fragments (type %2) for rhythm level %3 in time signature %4.");
    if (regular.isEmpty())
        return missing.arg(QStringLiteral("REGULAR")).arg(4).arg(rhythmLevel).arg(tsName);
    if (regularEnd.isEmpty())
        return missing.arg(QStringLiteral("REGULAR END")).arg(3).arg(rhythmLevel).arg(tsName);
    // Pick-up fragments are required only when a pick-up is wanted. These four checks also protect
    // pick(), which needs a list with at least one entry.
    if (anacrusis && anaStart.isEmpty())
        return missing.arg(QStringLiteral("ANACRUSIS START")).arg(1).arg(rhythmLevel).arg(tsName);
    if (anacrusis && anaEnd.isEmpty())
        return missing.arg(QStringLiteral("ANACRUSIS END")).arg(2).arg(rhythmLevel).arg(tsName);

    const int fullBar = timeSigData().timeSigItem(timeSig).barTicks;
    auto pick = [](const QList<TMel_Rhythm *> &list) { return list.at(randomIndex(list.size()))->rhythm; };
    for (int attempt = 1; attempt <= MAX_ATTEMPTS; ++attempt) {
        // Each attempt starts from nothing, or the bars of a rejected rhythm would stay in front
        // of the new ones.
        bars.clear();
        QString pickup;
        // A one-bar melody gets no pick-up, even if anacrusis is set. buildPhrasePlan() makes the
        // same test, and the two have to agree on whether bars holds an extra bar.
        const bool withPickup = anacrusis && numBars != 1;
        bool closingFound = true;
        // Adds the last bar. With a pick-up, the last bar is shortened so that both together fill
        // one bar; otherwise eight-bar melodies close with a long note and other lengths with a
        // phrase-end fragment.
        auto closingBar = [&]() {
            if (withPickup) {
                for (int i = 0; i < MAX_ATTEMPTS; ++i) {
                    const QString text = pick(anaEnd);
                    // A scratch bar joins the pick-up and the candidate just to measure them. If
                    // the pick-up takes one of four beats, only a candidate of three beats passes.
                    // The melody itself gets the candidate alone.
                    TMel_Bar combined;
                    appendRhythmText(combined, pickup + text);
                    if (barLength(combined) == fullBar) {
                        appendBar(text);
                        return;
                    }
                }
                // No ending fits this pick-up. The flag makes the outer loop start again with a
                // different draw, as the lambda can't do that itself.
                closingFound = false;
            } else if (numBars == 8) {
                appendBar(longNoteBar(timeSig));
            } else {
                appendBar(pick(regularEnd));
            }
        };
        switch (numBars) {
        case 1:
            appendBar(pick(regular));
            break;
        case 2:
            if (withPickup) {
                pickup = pick(anaStart);
                appendBar(pickup);
            }
            appendBar(pick(regular));
            closingBar();
            break;
        case 4: {
            if (withPickup) {
                pickup = pick(anaStart);
                appendBar(pickup);
            }
            // The rhythm of bar 1 is kept and used again in bar 3, which gives the pattern A,
            // phrase end, A, closing bar.
            const QString a = pick(regular);
            appendBar(a);
            appendBar(pick(regularEnd));
            appendBar(a);
            closingBar();
            break;
        }
        case 8: {
            if (withPickup) {
                pickup = pick(anaStart);
                appendBar(pickup);
            }
            // Four bars are drawn and the first three of them are repeated, so the pattern is A B
            // C D A B C and then the closing bar.
            QStringList r;
            for (int i = 0; i < 4; ++i) {
                r.append(pick(regular));
                appendBar(r.last());
            }
            for (int i = 0; i < 3; ++i)
                appendBar(r.at(i));
            closingBar();
            break;
        }
        default: {
            // Other lengths in two-bar phrases: A and a phrase end, A again
            // and a phrase end, and so on, then the closing bar.
            if (numBars < 3)
                break;
            if (withPickup) {
                pickup = pick(anaStart);
                appendBar(pickup);
            }
            const QString a = pick(regular);
            // Odd bars repeat A and even bars take a new phrase end. With numBars 5 that gives A,
            // end, A, end, and closingBar() adds the fifth.
            for (int bar = 1; bar < numBars; ++bar)
                appendBar(bar % 2 == 1 ? a : pick(regularEnd));
            closingBar();
            break;
        }
        }
        if (!closingFound)
            continue;
        // The options allow rests and triplets but don't force them into a draw. A rhythm lacking
        // a requested kind is rejected, so that a success means it really occurs.
        if ((useRests && !hasRest()) || (useTripletQuavers && !hasTripletQuaver()))
            continue;
        return QString();
    }
    // Nothing of the last failed attempt is left behind for a caller to mistake for a finished
    // rhythm.
    bars.clear();
    return tr("melody.generate_rhythm: Unable to generate rhythm after %1 attempts.").arg(MAX_ATTEMPTS);
}

// The rhythm has to come first, because the note choice walks over the bars it leaves. If it
// fails, no notes are chosen and its message is passed on.
QString TMel_Melody::generate()
{
    anacrusisTicks = 0;
    const QString error = generate_rhythm();
    if (!error.isEmpty())
        return error;
    return melodyGenerate();
}

// Puts notes on a rhythm made elsewhere. The whole melody is treated as one phrase, and a note set
// or largest interval still at -1 gets a default here, since melodyGenerate() refuses -1.
QString TMel_Melody::generateOverRhythm(const TRhythmGenerator &rhythm)
{
    anacrusisTicks = 0;
    singlePhrase = true;
    if (noteSetNum == -1)
        noteSetNum = 35;
    if (maxInterval == -1)
        maxInterval = TIntervalNameClass::intPer5;
    timeSig = rhythm.timeSig;
    numBars = rhythm.numBars;
    for (const TMel_Bar *b : rhythm.bars) {
        auto *copy = new TMel_Bar;
        for (const TMel_Note *n : *b) {
            // useRests is switched on when the rhythm holds a rest, but it isn't switched off when
            // there is none.
            if (n->isRest())
                useRests = true;
            // New notes are made from the durations, so choosing degrees here leaves the notes of
            // the generator as they were.
            copy->add(new TMel_Note(n->duration));
        }
        bars.add(copy);
    }
    return melodyGenerate();
}

// ---------------------------------------------------------------------------
// Notes

void TMel_Melody::setupWorkKey()
{
    // Major is worked out in C major and harmonic minor in C minor (three flats). Other tonalities
    // keep the signature workKey already had. Since playNotes() transposes from workKey to key,
    // the note choice doesn't depend on the real key signature.
    workKey.keyTonality = key.keyTonality;
    if (key.keyTonality == TTonalityClass::tonMajor)
        workKey.keySignature = TKeySignature(0, true);
    else if (key.keyTonality == TTonalityClass::tonHarmonicMinor)
        workKey.keySignature = TKeySignature(3, false);
}

// Common second half of both generators. The note set, maxSemitones and workKey must be in place
// before the pick-up and the notes are chosen, because inSet(), setDegree() and breaksRule() read
// them.
QString TMel_Melody::melodyGenerate()
{
    if (noteSetNum == -1)
        return tr("melodyGenerate: noteSet number is invalid");
    if (maxInterval == -1)
        return tr("melodyGenerate: maximum interval has not been set.");
    noteSet = melodyData().findRecordByNum(noteSetNum);
    if (!noteSet)
        return tr("melody: Note set %1 not found.").arg(noteSetNum);
    // Held in semitones because breaksRule() and leapCandidate() compare it with measured
    // distances.
    maxSemitones = intervalSemitones(maxInterval);
    setupWorkKey();
    if (anacrusis) {
        const QString error = generate_anacrusis();
        if (!error.isEmpty())
            return error;
    }
    // The plan needs the finished bars, as a phrase end is stored as the number of the last note
    // in its bar, and generate_notes() needs the plan.
    buildPhrasePlan();
    return generate_notes();
}

// Splits the melody into phrases and gives each a chord. generate_notes() later takes a chord tone
// where a strong beat matches the start or end of a phrase.
void TMel_Melody::buildPhrasePlan()
{
    auto add = [this](int startBar, const QString &chord, int endBar) {
        // A phrase that doesn't lie wholly within the bars is dropped without a message, so a plan
        // can hold fewer phrases than it asks for.
        if (startBar < 1 || endBar < startBar || endBar > bars.count())
            return;
        auto *p = new TMel_Phrase;
        p->startBar = startBar;
        p->startNote = 1;
        p->startChord = chord;
        p->endBar = endBar;
        p->endNote = bars.at(endBar - 1)->count();
        phrases.add(p);
    };
    const int last = bars.count();
    if (singlePhrase) {
        add(1, QStringLiteral("I"), last);
        return;
    }
    // The pick-up is a bar of its own at the front, so later bar numbers move up by one. A
    // four-bar melody with a pick-up has five bars, in phrases 1 to 3 and 4 to 5; without one they
    // are 1 to 2 and 3 to 4.
    const int shift = anacrusis && numBars != 1 ? 1 : 0;
    const int b2 = 2 + shift;
    switch (numBars) {
    case 1:
        add(1, QStringLiteral("I"), 1);
        break;
    case 2:
        add(1, QStringLiteral("I"), last);
        break;
    case 4: {
        static const char *const rows[3][2] = {{"I", "V"}, {"I", "I"}, {"I", "V"}};
        const int r = randomIndex(3);
        add(1, QLatin1String(rows[r][0]), b2);
        add(b2 + 1, QLatin1String(rows[r][1]), last);
        break;
    }
    case 8: {
        static const char *const firstRows[2] = {"I", "I"};
        static const char *const middle[7] = {"I", "I", "V", "V", "II", "IV", "V"};
        static const char *const lastRows[2] = {"V", "I"};
        add(1, QLatin1String(firstRows[randomIndex(2)]), b2);
        add(3 + shift, QLatin1String(middle[randomIndex(7)]), 4 + shift);
        add(5 + shift, QLatin1String(middle[randomIndex(7)]), 6 + shift);
        add(7 + shift, QLatin1String(lastRows[randomIndex(2)]), last);
        break;
    }
    default: {
        // Any other length: the first phrase as above, then phrases of two
        // bars, the last one ending on the last bar.
        static const char *const middle[7] = {"I", "I", "V", "V", "II", "IV", "V"};
        static const char *const lastRows[2] = {"V", "I"};
        if (numBars < 3)
            break;
        add(1, QStringLiteral("I"), b2);
        for (int start = b2 + 1; start <= last;) {
            // A phrase covers two bars unless fewer remain. Five bars without a pick-up give
            // phrases 1 to 2, 3 to 4 and 5 alone; the last one takes its chord from lastRows.
            const int end = last - start < 2 ? last : start + 1;
            add(start, QLatin1String(end == last ? lastRows[randomIndex(2)] : middle[randomIndex(7)]), end);
            start = end + 1;
        }
        break;
    }
    }
}

// Turns a Roman numeral into the three scale degrees of its triad. The match is exact apart from
// outer spaces, and on an unknown numeral the list is left empty and a message is returned.
QString TMel_Melody::chordNotes(const QString &chord, QList<int> &degrees)
{
    static const QStringList numerals = {QStringLiteral("I"),  QStringLiteral("II"), QStringLiteral("III"),
                                         QStringLiteral("IV"), QStringLiteral("V"),  QStringLiteral("VI"),
                                         QStringLiteral("VII")};
    const QString text = chord.trimmed();
    const int r = numerals.indexOf(text) + 1;
    degrees.clear();
    if (r < 1)
        return tr("melody.chordNotes: Invalid chord '%1'").arg(text);
    // Third and fifth lie two and four degrees above the root, brought back into 1 to 7. V gives
    // 5, 7, 2 and VI gives 6, 1, 3.
    degrees << r << (r < 6 ? r + 2 : r - 5) << (r < 4 ? r + 4 : r - 3);
    return QString();
}

// Without a note set nothing counts as contained, so callers can ask before one is loaded.
bool TMel_Melody::inSet(int degree, int octave) const
{
    return noteSet && noteSet->contains(degree, octave);
}

void TMel_Melody::setDegree(TMel_Note *note, int degree, int octave) const
{
    if (!note)
        return;
    // In harmonic minor the seventh degree is raised, so it gets alteration 1 here; the pick-up
    // patterns can then list bare degree numbers.
    const int alteration = workKey.keyTonality == TTonalityClass::tonHarmonicMinor && degree == 7 ? 1 : 0;
    note->degree.setNote(degree, alteration, octave);
}

// Chooses the notes of the pick-up bar and, for most patterns, the first note after it. One and
// two notes are drawn with regard to the note set, three notes from fixed groups. It returns an
// error if repeated draws don't fit.
QString TMel_Melody::generate_anacrusis()
{
    const int tonality = workKey.keyTonality;
    if (bars.count() < 2)
        return QString();
    TMel_Bar *pickupBar = bars.at(0);
    // Stays null when the bar after the pick-up is empty; setDegree() accepts that and does
    // nothing.
    TMel_Note *first = bars.at(1)->count() > 0 ? bars.at(1)->at(0) : nullptr;
    if (tonality == TTonalityClass::tonMinorPentatonic || tonality == TTonalityClass::tonMajorPentatonic) {
        // no pick-up patterns for pentatonic scales: the pick-up sounds the tonic
        const int octave = inSet(1, 5) || !noteSet || noteSet->degrees.isEmpty() ? 5 : noteSet->degrees.first()->octave;
        // The tonic is taken in octave 5 if the note set has it there, otherwise in the octave of
        // the first entry of the set.
        for (TMel_Note *n : *pickupBar)
            setDegree(n, 1, octave);
        anacrusisTicks = barLength(*pickupBar);
        return QString();
    }
    const QString tooMany =
        tr("melody.generate_anacrusis: Unable to choose the pick-up notes after %1 attempts.").arg(MAX_ATTEMPTS);
    auto draw = []() { return randomInRange(1, 100); };
    const int count = pickupBar->count();
    if (count == 1) {
        TMel_Note *p = pickupBar->at(0);
        bool done = false;
        for (int i = 0; i < MAX_ATTEMPTS && !done; ++i) {
            const int r = draw();
            int d, o;
            // Out of 100 draws about 35 give degree 1, 10 give 2, 10 give 3, 35 give 5 and 10 give
            // the 7 below the tonic. Degrees missing from the note set are drawn again, so their
            // share goes to the rest.
            if (r <= 35) { d = 1; o = 5; }
            else if (r <= 45) { d = 2; o = 5; }
            else if (r <= 55) { d = 3; o = 5; }
            else if (r <= 90) { d = 5; o = 5; }
            else { d = 7; o = 4; }
            if (inSet(d, o)) {
                setDegree(p, d, o);
                done = true;
            }
        }
        if (!done)
            return tooMany;
        const int pd = p->degree.degree();
        done = false;
        for (int i = 0; i < MAX_ATTEMPTS && !done; ++i) {
            // The note after the pick-up depends on the degree just drawn. A leading note goes
            // straight to the tonic above it, without a draw.
            if (pd == 7) {
                setDegree(first, 1, 5);
                done = true;
            } else if (pd == 1) {
                const int r = draw();
                const int d = r <= 33 ? 1 : (r <= 66 ? 3 : 5);
                // The attempt is spent and both draws are made again; the loop limit keeps a
                // narrow note set from holding this up forever.
                if (!inSet(d, 5))
                    continue;
                const int r2 = draw();
                if (d == 1) {
                    // The note is mostly repeated. Otherwise there is an octave leap: up to octave
                    // 6, or down, in which case the pick-up already chosen is moved to octave 6
                    // and the first note stays in 5.
                    if (r2 <= 80) { setDegree(first, 1, 5); done = true; }
                    else if (r2 <= 90) { if (inSet(1, 6)) { setDegree(first, 1, 6); done = true; } }
                    else if (inSet(1, 6)) { setDegree(p, 1, 6); setDegree(first, 1, 5); done = true; }
                } else if (d == 3) {
                    if (r2 <= 80) { setDegree(first, 3, 5); done = true; }
                    else if (inSet(1, 6)) { setDegree(p, 1, 6); setDegree(first, 3, 5); done = true; }
                } else {
                    // Half the draws rise from 1 to 5. The others fall to the 5 below, or move the
                    // pick-up to the upper tonic and fall to 5 from there.
                    if (r2 <= 50) { setDegree(first, 5, 5); done = true; }
                    else if (draw() <= 50) { if (inSet(5, 4)) { setDegree(first, 5, 4); done = true; } }
                    else if (inSet(1, 6)) { setDegree(p, 1, 6); setDegree(first, 5, 5); done = true; }
                }
            } else if (pd == 2 || pd == 3) {
                const int r = draw();
                // From 2 the melody goes to 1 in 70 of 100 draws, otherwise to 3. From 3 it goes
                // to 1 in 50, stays on 3 in 25 and rises to 5 in 25.
                const int d = pd == 2 ? (r <= 70 ? 1 : 3) : (r <= 50 ? 1 : (r <= 75 ? 3 : 5));
                if (inSet(d, 5)) { setDegree(first, d, 5); done = true; }
            } else {
                const int r = draw();
                const int d = r <= 33 ? 1 : (r <= 66 ? 3 : 5);
                if (!inSet(d, 5))
                    continue;
                if (d == 1) {
                    // This branch is reached with degree 5. Half the draws aim at the tonic above
                    // and half at the one below; if the upper one isn't in the set, a new attempt
                    // follows.
                    if (draw() <= 50) { if (inSet(1, 6)) { setDegree(first, 1, 6); done = true; } }
                    else { setDegree(first, 1, 5); done = true; }
                } else if (d == 3) {
                    if (draw() <= 70) { if (inSet(3, 6)) { setDegree(first, 3, 6); done = true; } }
                    else { setDegree(first, 3, 5); done = true; }
                } else {
                    setDegree(first, 5, 5);
                    done = true;
                }
            }
        }
        if (!done)
            return tooMany;
    } else if (count == 2) {
        // Each row holds the two pick-up degrees and the first degree of the next bar. The middle
        // one is a neighbour of both, so the pick-up moves by step.
        static const int rows[10][3] = {{1, 2, 3}, {1, 2, 1}, {1, 7, 1}, {3, 2, 1}, {3, 2, 3},
                                        {3, 4, 3}, {3, 4, 5}, {5, 4, 3}, {5, 4, 5}, {5, 6, 5}};
        bool done = false;
        for (int i = 0; i < MAX_ATTEMPTS && !done; ++i) {
            const int r = randomIndex(10);
            // Row 2 is 1, 7, 1; its 7 belongs to octave 4 so that it lies just under the tonic of
            // octave 5 instead of far above it.
            const int o2 = r == 2 ? 4 : 5;
            if (inSet(rows[r][0], 5) && inSet(rows[r][1], o2) && inSet(rows[r][2], 5)) {
                setDegree(pickupBar->at(0), rows[r][0], 5);
                setDegree(pickupBar->at(1), rows[r][1], o2);
                setDegree(first, rows[r][2], 5);
                done = true;
            }
        }
        if (!done)
            return tooMany;
    } else if (count == 3) {
        // degree, octave for each of the three notes
        static const int groups[5][2][6] = {
            {{1, 5, 2, 5, 1, 5}, {1, 5, 7, 4, 1, 5}},
            {{2, 5, 1, 5, 2, 5}, {2, 5, 3, 5, 2, 5}},
            {{3, 5, 2, 5, 3, 5}, {3, 5, 4, 5, 3, 5}},
            {{5, 5, 4, 5, 5, 5}, {5, 5, 6, 5, 5, 5}},
            {{7, 4, 6, 4, 7, 4}, {7, 4, 6, 4, 7, 4}}};
        // Draws 1 to 100 fall into five groups of twenty; 57 gives 56 / 20 = 2, the group around
        // degree 3. Group 4 has two equal rows, so no row is drawn for it.
        const int g = (draw() - 1) / 20;
        const int r = g == 4 ? 0 : randomIndex(2);
        for (int i = 0; i < 3; ++i)
            setDegree(pickupBar->at(i), groups[g][r][2 * i], groups[g][r][2 * i + 1]);
        // A pick-up ending on 7 has its tonic fixed here. The other groups leave the first note
        // open, and generate_notes() then chooses it as a phrase start.
        if (g == 4)
            setDegree(first, 1, 5);
    }
    // Pick-ups of more than three notes have no pattern above, so this test sees whatever degree
    // they were created with. A degree outside 1 to 7 stops the generation before it can reach
    // playNotes().
    for (int i = 0; i < pickupBar->count(); ++i) {
        const int d = pickupBar->at(i)->degree.degree();
        if (d < 1 || d > 7)
            return tr("melody.generate_anacrusis:  Note %1 has invalid scale degree %2.").arg(i + 1).arg(d);
    }
    anacrusisTicks = barLength(*pickupBar);
    if (first)
        first->degree.accidental = 0;
    return QString();
}

// Points at the degree of the nearest earlier sounding note, passing over rests, or is null if
// there is none. The pointer leads into the note itself, so it follows later changes to that note.
const TMel_ScaDeg *TMel_Melody::degreeBefore(const TMel_Position &pos) const
{
    const TMel_Note *n = noteAt(previousPosition(pos, false));
    return n ? &n->degree : nullptr;
}

// Tells whether c may not follow p, where a is the note before p. Without p nothing is forbidden,
// and without a the rules on two moves in a row don't apply. The interval limit holds in each
// tonality; the melodic rules cover major and harmonic minor.
bool TMel_Melody::breaksRule(const TMel_ScaDeg &c, const TMel_ScaDeg *p, const TMel_ScaDeg *a) const
{
    if (!p)
        return false;
    if (semis(workKey, *p, c) > maxSemitones)
        return true;
    const int t = workKey.keyTonality;
    if (t != TTonalityClass::tonMajor && t != TTonalityClass::tonHarmonicMinor)
        return false;
    const int pd = p->degree();
    const int cd = c.degree();
    // The lambdas below read the result of compare() as 0 for rising, 1 for falling and 3 for
    // neither.
    const int dirPC = p->compare(c);
    auto up = [&](int x, int y) { return pd == x && cd == y && dirPC == 0; };
    auto down = [&](int x, int y) { return pd == x && cd == y && dirPC == 1; };
    auto either = [&](int x, int y) { return pd == x && cd == y && dirPC != 3; };
    const int dirAP = a ? a->compare(*p) : -1;
    auto aUp = [&](int x, int y) { return a && a->degree() == x && pd == y && dirAP == 0; };
    auto aDown = [&](int x, int y) { return a && a->degree() == x && pd == y && dirAP == 1; };
    const TMel_ScaDeg above = p->stepped(t, false);
    const TMel_ScaDeg below = p->stepped(t, true);
    const int sPC = semis(workKey, *p, c);
    const int sAP = a ? semis(workKey, *a, *p) : 0;
    // Refuses two moves in the same direction unless they are mild: one of them is a second, both
    // are thirds, or a third and a fourth are combined. So 1, 3, 5 in major (4 and 3 semitones)
    // passes, while a rising fifth followed by a rising third doesn't.
    auto sameDirection = [&]() {
        if (!a || dirAP != dirPC)
            return false;
        if (isSecond(sAP) || isSecond(sPC))
            return false;
        if (isThird(sAP) && (isThird(sPC) || sPC == 5))
            return false;
        if (sAP == 5 && isThird(sPC))
            return false;
        return true;
    };
    if (t == TTonalityClass::tonMajor) {
        // Leaps forbidden in major whatever came before, such as the tritone from 4 up to 7 or the
        // seventh from 7 down to 1.
        if (up(4, 7) || down(7, 4) || either(7, 3) || up(3, 7) || down(7, 1))
            return true;
        // After a fifth, a sixth or an octave (7, 8, 9 or 12 semitones) the line has to turn back
        // by a second or a third. From 1 up to 5, the next note must fall by 1 to 4 semitones.
        if (a && (sAP == 7 || sAP == 8 || sAP == 9 || sAP == 12)) {
            const bool turnsBack = dirPC != 3 && dirAP != 3 && dirPC != dirAP;
            if (!turnsBack || !(isSecond(sPC) || isThird(sPC)))
                return true;
        }
        if (sameDirection())
            return true;
        // A leap from 7 up to 4 is allowed but has to resolve by one step down, to 3; the test
        // after it asks for the step up from 7 to 1.
        if (aUp(7, 4) && !c.sameNote(below))
            return true;
        if (aDown(4, 7) && !c.sameNote(above))
            return true;
        return false;
    }
    // Harmonic minor has its own list because of the raised 7: the direct step between 6 and 7 is
    // refused both ways, and so is 7 up to 4, which major allows with a resolution.
    if (up(4, 7) || down(7, 4) || up(3, 7) || either(7, 3) || up(7, 4) || down(2, 6) || up(6, 2) || down(7, 6)
        || up(6, 7))
        return true;
    // The remaining leaps must resolve by step: after 4 or 3 down to 7 the line goes up to 1, and
    // after 2 up to 6 it goes down to 5. Major's turn after a wide leap isn't demanded here.
    if (aDown(4, 7) && !c.sameNote(above))
        return true;
    if (sameDirection())
        return true;
    if (aDown(3, 7) && !c.sameNote(above))
        return true;
    if (aUp(2, 6) && !c.sameNote(below))
        return true;
    if (aDown(6, 2) && !c.sameNote(above))
        return true;
    if (aUp(6, 7) && !c.sameNote(below))
        return true;
    return false;
}

void TMel_Melody::chooseLastNote(const TMel_Position &pos)
{
    // Sets the closing tonic. It doesn't ask breaksRule(), so a last note is found whatever came
    // before.
    TMel_Note *note = noteAt(pos);
    if (!note)
        return;
    int octave = 5;
    if (const TMel_ScaDeg *p = degreeBefore(pos)) {
        const int g = p->octave;
        // Compares the way to the tonic in the octave of the previous note with the way to the one
        // above. From 5 in octave 5 in major these are 7 and 5 semitones, so the tonic of octave 6
        // is taken if the note set has it.
        const int d1 = intervalSemitones(p->intervalTo(workKey, TMel_ScaDeg(1, 0, g)));
        const int d2 = intervalSemitones(p->intervalTo(workKey, TMel_ScaDeg(1, 0, g + 1)));
        if (d1 < d2 && inSet(1, g))
            octave = g;
        else if (d2 < d1 && inSet(1, g + 1))
            octave = g + 1;
        else if (d1 == d2 && inSet(1, g))
            octave = g;
        else
            octave = inSet(1, g) ? g : 5;
    }
    note->degree.setNote(1, 0, octave);
    note->label = QStringLiteral("LN");
}

// Chooses a chord tone for the start or the end of a phrase; the phrase index counts from 0. Both
// ends use startChord. If the position or the phrase doesn't exist, the note is left alone and no
// error is returned.
QString TMel_Melody::choosePhraseNote(int phrase, bool start, const TMel_Position &pos)
{
    TMel_Note *note = noteAt(pos);
    if (!note || phrase < 0 || phrase >= phrases.count())
        return QString();
    QList<int> chord;
    const QString error = chordNotes(phrases.at(phrase)->startChord, chord);
    if (!error.isEmpty())
        return error;
    bool haveE = false;
    TMel_ScaDeg e;
    // The first note of the previous phrase is remembered so that two phrases in a row don't begin
    // alike if there is another choice.
    if (start && phrase > 0) {
        const TMel_Phrase *prev = phrases.at(phrase - 1);
        if (const TMel_Note *n = noteAt(TMel_Position{prev->startBar, prev->startNote})) {
            e = n->degree;
            haveE = true;
        }
    }
    const TMel_Position pPos = previousPosition(pos, false);
    const TMel_Note *pNote = noteAt(pPos);
    // At the very start of the melody p is null. breaksRule() then refuses nothing, and the chord
    // tones of the note set are all open.
    const TMel_ScaDeg *p = pNote ? &pNote->degree : nullptr;
    const TMel_ScaDeg *a = p ? degreeBefore(pPos) : nullptr;
    QList<const TMel_ScaDeg *> candidates;
    bool ePossible = false;
    for (const TMel_ScaDeg *d : noteSet->degrees) {
        if (!chord.contains(d->degree()) || breaksRule(*d, p, a))
            continue;
        // The remembered note is held back instead of discarded: it is used further down when it
        // is the one note that fits.
        if (haveE && d->sameNote(e)) {
            ePossible = true;
            continue;
        }
        candidates.append(d);
    }
    if (!candidates.isEmpty()) {
        const TMel_ScaDeg *c = candidates.at(randomIndex(candidates.size()));
        note->degree.setNote(c->degree(), c->alteration(), c->octave);
        note->label = start ? QStringLiteral("PS") : QStringLiteral("PE");
    } else if (ePossible) {
        note->degree.setNote(e.degree(), e.alteration(), e.octave);
        note->label = start ? QStringLiteral("PS") : QStringLiteral("PE");
    } else {
        // With no chord tone allowed, the note becomes a tonic and carries the label of a last
        // note, even in the middle of the melody.
        chooseLastNote(pos);
    }
    return QString();
}

// Looks for a note the given number of scale steps above or below p: 1 makes a second, 2 a third,
// 3 a fourth. Notes outside the set or against the rules drop out. If both directions remain, one
// is drawn; if none does, out stays unchanged.
bool TMel_Melody::stepCandidate(const TMel_ScaDeg &p, int steps, const TMel_ScaDeg *a, TMel_ScaDeg &out) const
{
    TMel_ScaDeg u = p;
    TMel_ScaDeg d = p;
    for (int i = 0; i < steps; ++i) {
        u = u.stepped(workKey.keyTonality, false);
        d = d.stepped(workKey.keyTonality, true);
    }
    const TMel_ScaDeg *us = noteSet->findInNoteSet(u.degree(), u.octave);
    const TMel_ScaDeg *ds = noteSet->findInNoteSet(d.degree(), d.octave);
    if (us && breaksRule(*us, &p, a))
        us = nullptr;
    if (ds && breaksRule(*ds, &p, a))
        ds = nullptr;
    const TMel_ScaDeg *c = nullptr;
    if (us && ds)
        c = randomBool() ? us : ds;
    else
        c = us ? us : ds;
    if (!c)
        return false;
    out = *c;
    return true;
}

// Draws among the notes that are neither p nor its direct neighbours and that break no rule. An
// empty choice returns false and leaves out unchanged.
bool TMel_Melody::leapCandidate(const TMel_ScaDeg &p, const TMel_ScaDeg *a, TMel_ScaDeg &out) const
{
    const TMel_ScaDeg above = p.stepped(workKey.keyTonality, false);
    const TMel_ScaDeg below = p.stepped(workKey.keyTonality, true);
    QList<const TMel_ScaDeg *> list;
    for (const TMel_ScaDeg *d : noteSet->degrees) {
        if (d->sameNote(p) || d->sameNote(above) || d->sameNote(below) || breaksRule(*d, &p, a))
            continue;
        // Smaller leaps are entered more often and are thus likelier. With a limit of 7 semitones,
        // a leap of 4 gets 4 entries and one of 7 gets 1. breaksRule() has already refused wider
        // leaps, so the number is at least 1.
        const int copies = maxSemitones - semis(workKey, p, *d) + 1;
        for (int i = 0; i < copies; ++i)
            list.append(d);
    }
    if (list.isEmpty())
        return false;
    out = *list.at(randomIndex(list.size()));
    return true;
}

// Draws the kind of move from prev to cur by weight, then a note for it. The five weights stand
// for repeating the note, a step, a free leap, a third and a fourth.
void TMel_Melody::chooseNextNote(const TMel_Position &prev, const TMel_Position &cur, const int *weights,
                                 const QString &label)
{
    TMel_Note *n = noteAt(cur);
    const TMel_Note *pn = noteAt(prev);
    if (!n || !pn)
        return;
    const TMel_ScaDeg p = pn->degree;
    const TMel_ScaDeg *a = degreeBefore(prev);
    // The weights are copied because a kind that finds no note is set to 0 below, and the caller's
    // table must keep its values for later notes.
    int w[5];
    for (int i = 0; i < 5; ++i)
        w[i] = weights[i];
    for (;;) {
        int sum = 0;
        for (int i = 0; i < 5; ++i)
            sum += w[i];
        // Repeating is the fallback when no weight is left. It always succeeds, which is why this
        // loop comes to an end.
        int kind = 0;
        if (sum > 0) {
            const int r = randomIndex(sum);
            int running = 0;
            for (int i = 0; i < 5; ++i) {
                // The first running sum above r decides. With weights 10, 50, 20, 10, 10 and r =
                // 65, the sums go 10, 60, 80, so kind 2 is taken.
                running += w[i];
                if (running > r) {
                    kind = i;
                    break;
                }
            }
        }
        TMel_ScaDeg c;
        bool found = false;
        switch (kind) {
        case 0: c = p; found = true; break;
        case 1: found = stepCandidate(p, 1, a, c); break;
        case 2: found = leapCandidate(p, a, c); break;
        case 3: found = stepCandidate(p, 2, a, c); break;
        default: found = stepCandidate(p, 3, a, c); break;
        }
        if (found) {
            n->degree.setNote(c.degree(), c.alteration(), c.octave);
            // The label joins the beat pair and the kind: SW1 marks a step from a strong to a weak
            // beat.
            n->label = label + QString::number(kind);
            return;
        }
        w[kind] = 0;
    }
}

// Walks over the sounding notes from the start to the target, the last note that sounds. Strong
// beats at a phrase start or end get chord tones, other notes follow their predecessor, and the
// target gets the tonic.
QString TMel_Melody::generate_notes()
{
    if (bars.isEmpty())
        return tr("melody.generate_notes: No bars in melody.");
    if (bars.last()->isEmpty())
        return tr("melody.generate_notes: No notes in the last bar.");
    TMel_Position target{bars.count(), bars.last()->count()};
    // A melody may end with rests; the closing tonic then belongs on the last note before them.
    if (noteAt(target)->isRest())
        target = previousPosition(target, false);
    if (!target.isValid())
        return tr("melody.generate_notes: No notes in melody, rhythm only has rests.");

    TMel_Position start{1, 1};
    const int tonality = workKey.keyTonality;
    // A pick-up pattern may leave the first note after it unchosen (three
    // pick-up notes, other counts, pentatonic scales): it is then chosen as
    // phrase 1's start, as the first note of a melody without a pick-up.
    const bool afterPickUp = anacrusis && bars.count() > 1;
    if (afterPickUp)
        start = TMel_Position{2, 1};
    const int startDegree = noteAt(start) ? noteAt(start)->degree.degree() : -1;
    if (!afterPickUp || startDegree < 1 || startDegree > 7) {
        if (tonality == TTonalityClass::tonMajorPentatonic)
            return tr("melody.generate_notes: Need to add Major Pentatonic start note selection.");
        if (tonality == TTonalityClass::tonMinorPentatonic)
            return tr("melody.generate_notes: Need to add Minor Pentatonic start note selection.");
        // If the melody opens with a rest, the first sounding note after it becomes the start.
        if (noteAt(start) && noteAt(start)->isRest())
            start = nextPosition(start, false);
        // tonalities 1 to 3 choose it by the phrase plan; the modes too, so
        // that no note stays without a degree
        const QString error = choosePhraseNote(0, true, start);
        if (!error.isEmpty())
            return error;
    }
    TMel_Position prev = start;
    bool prevStrong = isStrongBeat(prev);
    // Here the target is the first entry of its bar and the start isn't before that bar, so
    // nothing lies between them. The closing tonic replaces what was chosen as start.
    if (prev.bar >= target.bar && target.note == 1) {
        chooseLastNote(target);
        return QString();
    }
    for (;;) {
        const TMel_Position cur = nextPosition(prev, false);
        // The comparison is "at or after", so the walk stops on the target and doesn't give it an
        // ordinary note first.
        if (cur.isValid() && (cur.bar > target.bar || (cur.bar == target.bar && cur.note >= target.note))) {
            chooseLastNote(target);
            return QString();
        }
        if (!cur.isValid())
            return tr("melody.generate_notes:  Logic error - did not hit last note.");
        const bool strong = isStrongBeat(cur);
        QString error;
        if (strong) {
            int startsHere = -1;
            int endsHere = -1;
            // Phrase limits are looked up for strong beats only, so a phrase end on a weak beat is
            // chosen like an ordinary note. If a note both ends one phrase and starts another, the
            // start decides.
            for (int k = 0; k < phrases.count(); ++k) {
                const TMel_Phrase *ph = phrases.at(k);
                if (startsHere < 0 && ph->startBar == cur.bar && ph->startNote == cur.note)
                    startsHere = k;
                if (endsHere < 0 && ph->endBar == cur.bar && ph->endNote == cur.note)
                    endsHere = k;
            }
            if (startsHere >= 0)
                error = choosePhraseNote(startsHere, true, cur);
            else if (endsHere >= 0)
                error = choosePhraseNote(endsHere, false, cur);
            else if (prevStrong)
                chooseNextNote(prev, cur, weightsSS, QStringLiteral("SS"));
            else
                chooseNextNote(prev, cur, weightsWS, QStringLiteral("WS"));
        } else if (prevStrong) {
            chooseNextNote(prev, cur, weightsSW, QStringLiteral("SW"));
        } else {
            chooseNextNote(prev, cur, weightsWW, QStringLiteral("WW"));
        }
        if (!error.isEmpty())
            return error;
        // The note just chosen becomes the predecessor, and its beat strength is kept so that the
        // next round can pick the right weight table.
        prev = cur;
        prevStrong = strong;
    }
}

// ---------------------------------------------------------------------------
// Output and alteration

void TMel_Melody::playNotes(TMidiPlayNoteList &list, int maxNotes, QList<int> *degrees)
{
    // Both lists are emptied first and then filled side by side, one entry for each note or rest.
    // Rests get degree 0, so an index means the same in either list.
    list.clear();
    if (degrees)
        degrees->clear();
    for (const TMel_Bar *b : bars)
        for (const TMel_Note *n : *b) {
            TMidiPlayNote p;
            const TDuration &d = n->duration;
            if (n->isRest())
                p.set(TNoteNameClass::nnNone, 0, d.duration, true, d.dotted, d.tupletBase, d.tupletLeft,
                      d.tupletRight, d.tupletPosition);
            else
                p.set(workKey.naturalNoteOfDegree(n->degree.degree()), n->degree.octave, d.duration, false,
                      d.dotted, d.tupletBase, d.tupletLeft, d.tupletRight, d.tupletPosition);
            list.append(p);
            if (degrees)
                degrees->append(n->isRest() ? 0 : n->degree.degree());
        }
    // The notes were written in workKey and are moved to the real key here, before the octave is
    // settled, because the clef range has to be judged on the final notes.
    list.transposeBetweenKeys(workKey.accidentals(), workKey.sharps(), key.accidentals(), key.sharps(),
                              key.keyTonality);
    // Fitting stores the shift it applied in octaveShift. A later call with fitToClef off applies
    // that stored shift instead of working out a new one.
    if (fitToClef)
        octaveShift = list.moveIntoClefRange(clef);
    else
        list.transposeOctaves(octaveShift);
    // Shortens from the next to last entry, so the closing note survives. Six entries cut to four
    // keep numbers 1, 2, 3 and 6. A maxNotes of 0 or less means no limit.
    if (maxNotes > 0)
        while (list.size() > maxNotes && list.size() >= 2) {
            list.removeAt(list.size() - 2);
            if (degrees && degrees->size() >= 2)
                degrees->removeAt(degrees->size() - 2);
        }
}

// Drops the results of a run and restores the octave handling. Settings such as the key, metre,
// note set and options stay as they are.
void TMel_Melody::reset()
{
    phrases.clear();
    bars.clear();
    fitToClef = true;
    anacrusisTicks = 0;
    octaveShift = 0;
}

// Replaces one note of a bar, counted from 0, by another unaltered degree at most an octave away
// and within maxInt. On false, the bar and changedIndex are untouched.
bool TMel_Melody::changeNoteInBar(int barIndex, int maxInt, int &changedIndex)
{
    const TMel_Bar *b = bars.at(barIndex);
    const int limit = intervalSemitones(maxInt);
    int bestScore = -1;
    int bestIndex = -1;
    TMel_ScaDeg best;
    for (int i = 0; i < b->count(); ++i) {
        const TMel_ScaDeg &note = b->at(i)->degree;
        if (note.degree() < 0)
            continue;
        const TMel_ScaDeg *before = nullptr;
        const TMel_ScaDeg *after = nullptr;
        // Neighbours are taken across the bar lines, so that a change at the edge of a bar is also
        // compared with the adjoining bar.
        if (i > 0)
            before = &b->at(i - 1)->degree;
        else if (barIndex > 0 && !bars.at(barIndex - 1)->isEmpty())
            before = &bars.at(barIndex - 1)->last()->degree;
        if (i + 1 < b->count())
            after = &b->at(i + 1)->degree;
        else if (barIndex + 1 < bars.count() && !bars.at(barIndex + 1)->isEmpty())
            after = &bars.at(barIndex + 1)->first()->degree;
        for (int oct = note.octave - 1; oct <= note.octave + 1; ++oct)
            for (int deg = 1; deg <= 7; ++deg) {
                const TMel_ScaDeg r(deg, 0, oct);
                auto same = [&](const TMel_ScaDeg *o) { return o && o->degree() == deg && o->octave == oct; };
                // Skipping the degrees of both neighbours keeps the change from creating a
                // repeated note; skipping its own makes sure that something really changes.
                if (same(&note) || same(before) || same(after))
                    continue;
                const int s = semis(workKey, note, r);
                if (s < 1 || s > 12 || intervalSemitones(note.intervalTo(workKey, r)) > limit)
                    continue;
                const int score = randomIndex(1000000);
                // The highest random score wins, which draws among the candidates without
                // collecting them. A choice on the first note gives way to the first candidate of
                // a later one, so the first note changes only if no other can.
                if (score > bestScore || (bestIndex == 0 && i > 0)) {
                    bestScore = score;
                    bestIndex = i;
                    best = r;
                }
            }
    }
    if (bestIndex < 0)
        return false;
    b->at(bestIndex)->degree.setNote(best.degree(), 0, best.octave);
    changedIndex = bestIndex;
    return true;
}

// Changes one note in each of count different bars. altered gets one entry per bar: the index of
// the changed note, or -1. If false is returned, changes already made remain.
bool TMel_Melody::alterNotes(int count, int maxInt, QList<int> &altered)
{
    altered.clear();
    for (int i = 0; i < bars.count(); ++i)
        altered.append(-1);
    int changes = 0;
    QList<int> used;
    // The regular bars are drawn from before the count is compared: a melody
    // asked to differ always differs when one of them can, even with a count of 0.
    for (int pass = 0; pass < 2 && (pass == 0 || changes < count); ++pass) {
        const int wanted = pass == 0 ? std::max(count, 1) : count;
        QList<int> choosable;
        for (int i = 0; i < bars.count(); ++i) {
            if (used.contains(i))
                continue;
            // The first pass leaves out the last bar and bars with a single entry. They are opened
            // in the second pass, which runs only if too few changes were possible.
            const bool regular = i != bars.count() - 1 && bars.at(i)->count() > 1;
            if (pass == 0 ? regular : true)
                choosable.append(i);
        }
        while (changes < wanted && !choosable.isEmpty()) {
            // Taking the bar out of the list and noting it as used means that no bar is tried
            // twice, not even in the second pass after a failed change.
            const int b = choosable.takeAt(randomIndex(choosable.size()));
            used.append(b);
            int index = -1;
            if (changeNoteInBar(b, maxInt, index)) {
                altered[b] = index;
                ++changes;
            }
        }
    }
    return changes >= count;
}
