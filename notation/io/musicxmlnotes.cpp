// Notes, backups, forwards and voices of the MusicXML reader, and the completion of the score.
#include "notation/io/musicxmlreader.h"

#include "notation/notationdefs.h"
#include "notation/score.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "theory/notename.h"
#include "theory/timesig.h"

#include <QCoreApplication>

#include <cmath>
#include <numeric>

namespace {

struct TMusicXmlReaderTexts
{
    // Messages are looked up under the context TMusicXmlReader, shared by the helpers and the
    // methods below.
    Q_DECLARE_TR_FUNCTIONS(TMusicXmlReader)
};

// Positions that differ by less than this many ticks (a 192nd of a whole note) are one.
constexpr double tolerance = 50;

// Note values from the longest, as event types.
const int valueTypes[] = {5, 1, 2, 4, 8, 16, 32};

// Type 5 is the breve, two whole notes long; for the others the number is the denominator, so 8
// gives 0.125.
double typeWholes(int type) { return type == 5 ? 2.0 : 1.0 / type; }

// Each dot adds half of what the one before it added, which sums to 2 - 0.5^dots: a quarter with
// two dots is 0.25 * 1.75 = 0.4375.
double dottedWholes(int type, int dots) { return typeWholes(type) * (2.0 - std::pow(0.5, dots)); }

// Lengths come from different divisions and sums of doubles, so they are compared with a margin:
// absolute up to 1, relative to b above it.
bool same(double a, double b) { return std::abs(a - b) < 1e-9 * std::max(1.0, std::abs(b)); }

int typeOfText(const QString& text)
{
    static const QHash<QString, int> types = {
        {QStringLiteral("breve"), 5}, {QStringLiteral("whole"), 1}, {QStringLiteral("half"), 2},
        {QStringLiteral("quarter"), 4}, {QStringLiteral("eighth"), 8}, {QStringLiteral("16th"), 16},
        {QStringLiteral("32nd"), 32}};
    // Types are positive, so -1 can stand for an unknown text.
    return types.value(text, -1);
}

// Values the score cannot show stand for the nearest it can.
int nearestTypeOfText(const QString& text)
{
    if (text == QLatin1String("long") || text == QLatin1String("maxima"))
        return 5;
    if (text == QLatin1String("64th") || text == QLatin1String("128th") || text == QLatin1String("256th")
        || text == QLatin1String("512th") || text == QLatin1String("1024th"))
        return 32;
    // A text that is no note value at all stays -1, and readNote() then goes by the note's length.
    return -1;
}

int accidentalOfText(const QString& text)
{
    static const QHash<QString, int> marks = {
        {QStringLiteral("double-flat"), 1}, {QStringLiteral("flat-flat"), 1}, {QStringLiteral("flat"), 2},
        {QStringLiteral("natural"), 3}, {QStringLiteral("sharp"), 4}, {QStringLiteral("sharp-sharp"), 5},
        {QStringLiteral("double-sharp"), 5}};
    // An unlisted mark gives 0, which readNote() reports. It differs from the -1 readNote() starts
    // with, which means that no accidental was written.
    return marks.value(text, 0);
}

double eventTicks(const TNotationEvent* e) { return e->durationTicksF(true); }

TNotationEvent* appendSpacer(TNotationVoice* voice, int type, int actual = 0, int normal = 0, int base = 0)
{
    // A spacer is an event appended with the rest flag off and without notes. As part of a tuplet
    // it gets the middle position; complete() runs normaliseTuplets() over the voices later.
    TNotationEvent* e = voice->appendEvent(type, 0, false);
    if (actual > 0) {
        e->tupletBase = base > 0 ? base : type;
        e->tupletLeft = actual;
        e->tupletRight = normal;
        e->tupletPosition = ntpMiddle;
    }
    return e;
}

// Spacers of the tuplet a voice stops inside, up to the end of its group or of the room.
// Returns the ticks they take.
double completeOpenTuplet(TNotationVoice* voice, double room)
{
    const TNotationEvent* last = voice->event(voice->count() - 1);
    if (!last || !last->hasTuplet() || last->tupletSpan() <= 0)
        return 0;
    int plain = 0;
    // Walks back over the run of events of the same tuplet. The run may hold several groups in a
    // row, which is why only its remainder by the span counts below.
    for (int i = voice->count() - 1; i >= 0; --i) {
        const TNotationEvent* e = voice->event(i);
        if (!e->hasTuplet() || !e->sameTuplet(*last))
            break;
        plain += e->durationTicks(false);
    }
    const int span = last->tupletSpan();
    const int actual = last->tupletLeft;
    const int normal = last->tupletRight;
    const int base = last->tupletBase;
    // With a span of 3600 and 1200 plain ticks so far, 2400 are missing. After a full group the
    // inner remainder is 0, and the outer one turns the resulting 3600 into 0 instead of asking
    // for another group.
    int missing = (span - plain % span) % span;
    double used = 0;
    for (int type : valueTypes) {
        const int length = durationTicks(type, 0, NOTATION_WHOLE_TICKS);
        const double real = double(length) * normal / actual;
        // The missing part counts in plain ticks, the room in ticks as played: in 3:2 a quarter
        // takes 2400 of the missing part but only 1600 of the room. The extra tick allows for
        // rounding. Where a value does not fit the room shorter ones are tried, so the group can
        // stay incomplete.
        while (missing >= length && used + real <= room + 1) {
            appendSpacer(voice, type, actual, normal, base);
            missing -= length;
            used += real;
        }
    }
    return used;
}

// Invisible events from one position of the voice to another: the rhythm of another voice of the
// measure where it has event boundaries at both, else plain values, longest first, then triplets.
// With closeTuplet, a tuplet group the voice stops inside is completed first.
// Returns the ticks that could not be covered.
double fillGap(TNotationVoice* voice, const TNotationMeasure* measure, double from, double to,
               QHash<TNotationEvent*, TMusicXmlReader::TTupletRead>* tuplets, bool closeTuplet = false)
{
    // Taking over another voice's rhythm is tried first, with or without closeTuplet. Only if no
    // voice has boundaries at both positions are values worked out from the length.
    for (int v = 0; v < measure->voiceCount(); ++v) {
        const TNotationVoice* other = measure->voiceAt(v);
        if (other == voice)
            continue;
        double at = 0;
        int first = -1;
        for (int i = 0; i < other->count(); ++i) {
            const TNotationEvent* e = other->event(i);
            // Positions within a tick of each other are one boundary. The first event starting at
            // from opens the stretch, and later ones leave it unchanged.
            if (first < 0 && std::abs(at - from) < 1)
                first = i;
            at += eventTicks(e);
            // Here at is the end of event i. For a gap from 2400 to 4800 beside a voice of
            // quarters, event 1 starts at 2400 and ends at 4800, so that one event is copied.
            if (first >= 0 && std::abs(at - to) < 1) {
                for (int k = first; k <= i; ++k) {
                    const TNotationEvent* source = other->event(k);
                    TNotationEvent* copy = voice->appendEvent(source->duration, source->dotCount, false);
                    copy->tupletBase = source->tupletBase;
                    copy->tupletLeft = source->tupletLeft;
                    copy->tupletRight = source->tupletRight;
                    copy->tupletPosition = source->hasTuplet() ? ntpMiddle : ntpNone;
                    // The copy keeps the written normal type but gets mark 0, so
                    // completeTupletBases() counts it as a group member without taking it for a
                    // start or stop. The cast only serves the lookup, as the table is keyed by
                    // non-const pointers.
                    if (tuplets && tuplets->contains(const_cast<TNotationEvent*>(source)))
                        tuplets->insert(copy, {0, tuplets->value(const_cast<TNotationEvent*>(source)).base});
                }
                return 0;
            }
            // The other voice has run past the end of the gap without a boundary there, so the
            // next voice is tried.
            if (at > to + 1)
                break;
        }
    }
    // Plain values, longest first, then triplets; with shortest, what is left as the tuplet of
    // a 32nd that lasts it, as such notes are read.
    auto plainFill = [voice](double remaining, bool shortest) {
        // Greedy from the breve down: a gap of 3600 ticks becomes a quarter (2400) and an eighth
        // (1200). The tick of slack keeps a rounding error from costing a whole value.
        for (int type : valueTypes) {
            const double length = typeWholes(type) * NOTATION_WHOLE_TICKS;
            while (remaining >= length - 1) {
                appendSpacer(voice, type);
                remaining -= length;
            }
        }
        for (int type : valueTypes) {
            const double length = typeWholes(type) * NOTATION_WHOLE_TICKS * 2 / 3;
            // Less than a 32nd (300 ticks) is left here, so of the triplet values only that of the
            // 32nd, 200 ticks, can still fit, and only once. That is why a single test per type is
            // enough.
            if (remaining >= length - 1) {
                appendSpacer(voice, type, 3, 2);
                remaining -= length;
            }
        }
        TMusicXmlReader::TNoteValue value;
        // A remainder of 150 ticks, for instance, is half a 32nd and becomes a 32nd in 4:2. When
        // noteValueForLength() returns false it offers only a nearest value, which would not fill
        // the gap exactly, so nothing is appended then.
        if (shortest && remaining > 1
            && TMusicXmlReader::noteValueForLength(remaining / NOTATION_WHOLE_TICKS, value) && value.actual > 0) {
            appendSpacer(voice, value.type, value.actual, value.normal);
            remaining -= dottedWholes(value.type, value.dots) * value.normal / value.actual * NOTATION_WHOLE_TICKS;
        }
        // Up to one tick left over is rounding and counts as filled.
        return remaining > 1 ? remaining : 0.0;
    };
    const double gap = to - from;
    if (closeTuplet) {
        // The tuplet the voice stops inside is closed when its values and plain ones fill the
        // gap; otherwise plain spacers fill it.
        const int before = voice->count();
        const double used = completeOpenTuplet(voice, gap);
        if (used > 0) {
            // The shortest remainder is not allowed here: if the closed tuplet leaves something
            // plain values and triplets cannot fill, the attempt is undone and the whole gap
            // filled afresh.
            if (plainFill(gap - used, false) <= 0)
                return 0;
            // Everything the attempt made was appended at the end, so cutting back to the old
            // count removes just that.
            while (voice->count() > before)
                voice->removeAt(voice->count() - 1);
        }
    }
    return plainFill(gap, true);
}

} // namespace

bool TMusicXmlReader::tupletForRatio(double wholes, double plainWholes, int& actual, int& normal)
{
    if (plainWholes <= 0 || wholes <= 0)
        return false;
    // The ratio is normal to actual: a length of 1/12 against an eighth gives 2/3, found as 3 in
    // the time of 2.
    const double ratio = wholes / plainWholes;
    // Compressing tuplets (3 in the time of 2) before widening ones (2 in the time of 3), in
    // lowest terms with at least 2 normal notes: a half is 4 in the time of 2, a quarter 8 in 2.
    for (int pass = 0; pass < 2; ++pass) {
        for (int a = 2; a <= 16; ++a) {
            for (int n = 1; n <= 16; ++n) {
                // Skips equal counts, ratios not in lowest terms, those of the other pass, and
                // those outside a quarter to double the plain length. With a rising, the smallest
                // actual count that matches wins.
                if (n == a || std::gcd(a, n) != 1 || (pass == 0) != (n < a) || 4 * n < a || n > 2 * a)
                    continue;
                if (!same(ratio, double(n) / a))
                    continue;
                // A single normal note is doubled along with its actual notes, so a ratio of 1/3
                // becomes 6 in the time of 2.
                const int k = n < 2 ? 2 : 1;
                if (a * k > 16)
                    continue;
                actual = a * k;
                normal = n * k;
                return true;
            }
        }
    }
    // A ratio of 1 ends here too, since equal counts are skipped; callers must test for the plain
    // value themselves.
    return false;
}

// Tries an exact plain or dotted value, then a tuplet, then the nearest value. True means the
// value lasts exactly the given length. False with a positive length still leaves a usable nearest
// value; with a length of 0 or less the value stays as newly constructed.
bool TMusicXmlReader::noteValueForLength(double wholes, TNoteValue& value)
{
    value = TNoteValue();
    if (wholes <= 0)
        return false;
    // Exact values come before tuplets, so 0.375 is a dotted quarter and not a half in some ratio.
    for (int type : valueTypes)
        for (int dots = 0; dots <= 3; ++dots)
            if (same(dottedWholes(type, dots), wholes)) {
                value.type = type;
                value.dots = dots;
                return true;
            }
    // A tuplet of the nearest value at least as long.
    for (int i = int(sizeof valueTypes / sizeof valueTypes[0]) - 1; i >= 0; --i) {
        const int type = valueTypes[i];
        // Going from the shortest type up, this skips those too short. For 1/12 the 32nd and 16th
        // are passed over and the eighth, 0.125, is tried, giving 3:2.
        if (typeWholes(type) < wholes && !same(typeWholes(type), wholes))
            continue;
        int actual = 0, normal = 0;
        if (tupletForRatio(wholes, typeWholes(type), actual, normal)) {
            value.type = type;
            value.actual = actual;
            value.normal = normal;
            return true;
        }
        // Only the first type that is long enough is tried here; the loop below goes through the
        // others.
        break;
    }
    // This also serves lengths above the breve, for which no type was long enough: 2.5 whole notes
    // become a breve in 4:5.
    for (int type : valueTypes) {
        int actual = 0, normal = 0;
        if (tupletForRatio(wholes, typeWholes(type), actual, normal)) {
            value.type = type;
            value.actual = actual;
            value.normal = normal;
            return true;
        }
    }
    // The nearest plain or dotted value.
    double best = -1;
    for (int type : valueTypes)
        for (int dots = 0; dots <= 2; ++dots) {
            // The logarithm measures the proportion, so a value twice as long is as far off as one
            // half as long. On a tie the earlier, longer type stays.
            const double distance = std::abs(std::log(dottedWholes(type, dots) / wholes));
            if (best < 0 || distance < best) {
                best = distance;
                value.type = type;
                value.dots = dots;
            }
        }
    return false;
}

void TMusicXmlReader::readBackup()
{
    double duration = 0;
    while (readNextStartElement()) {
        if (name() == QLatin1String("duration"))
            readNumber(duration);
        else
            skipCurrentElement();
    }
    // After a read error the duration may be incomplete, so the position is left alone.
    if (hasError())
        return;
    if (duration < 0)
        duration = 0;
    // The position counts in the file's divisions and is turned into ticks only for the
    // comparison. An overshoot within the tolerance is rounding and goes unreported, but it still
    // ends at 0.
    if (duration > total && ticks(duration - total) > tolerance)
        addMessage(TMusicXmlReaderTexts::tr("A backup goes back past the start of the measure; it goes to the start."));
    total = qMax(0.0, total - duration);
}

void TMusicXmlReader::readForward()
{
    double duration = 0;
    while (readNextStartElement()) {
        if (name() == QLatin1String("duration"))
            readNumber(duration);
        else
            skipCurrentElement();
    }
    if (hasError())
        return;
    // Only the position moves: a later note of any voice finds the gap filled.
    if (duration > 0)
        total += duration;
}

// Finds the score voice for a note and brings its end up to the note's start, so that the caller
// can simply append. One voice name of the file can stand for several voices of the score, because
// its notes may overlap while events in a score voice follow one another. Returns null if the
// staff has no measure.
TNotationVoice* TMusicXmlReader::voiceFor(int staff, const QString& voiceName, double startTicks)
{
    TNotationMeasure* measure = staffMeasure(staff);
    if (!measure)
        return nullptr;
    QList<TNotationVoice*>& candidates = voiceTable[qMakePair(staff, voiceName)];
    TNotationVoice* voice = nullptr;
    // The first voice already finished by the start is taken. If a voice holds a half from 0 and a
    // backup then puts a quarter at 0 under the same name, its end at 4800 is too late and another
    // voice is opened.
    for (TNotationVoice* v : qAsConst(candidates))
        if (voiceEnds.value(v) <= startTicks + tolerance) {
            voice = v;
            break;
        }
    // A staff keeps at most sixteen voices; notes beyond them go after the last voice's notes.
    if (!voice && measure->voiceCount() >= 16) {
        // A name without a voice of its own borrows the last voice of the measure and keeps it in
        // its list for later notes.
        if (candidates.isEmpty())
            candidates << measure->voiceAt(measure->voiceCount() - 1);
        // This voice ends after the wanted start, so the gap test at the end does not apply and
        // the note lands behind what is there.
        voice = candidates.first();
        addMessage(TMusicXmlReaderTexts::tr("A staff held more than sixteen voices at once; the notes beyond them were "
                                            "placed later in its last voice."));
    }
    if (!voice) {
        // The first voice gets a stem direction only once a second one joins it; complete() sets
        // it back to 0 if a single voice remains.
        if (measure->voiceCount() == 1)
            measure->voiceAt(0)->stemDirection = 2;
        voice = measure->appendVoice(new TNotationVoice);
        const int count = measure->voiceCount();
        if (count > 1)
            voice->stemDirection = count % 2 == 1 ? 2 : 1;
        candidates << voice;
        // A new voice ends at 0, so a note that starts later gets spacers from the start of the
        // measure. The entry in voiceStaff is what lets completeTupletBases() find the voice.
        voiceEnds.insert(voice, 0);
        voiceStaff.insert(voice, staff);
    }
    if (startTicks - voiceEnds.value(voice) > tolerance)
        fillWithSpacers(voice, staff, voiceEnds.value(voice), startTicks);
    return voice;
}

void TMusicXmlReader::fillWithSpacers(TNotationVoice* voice, int staff, double from, double to)
{
    const int before = voice->count();
    // Passing tupletEvents registers copied tuplet events there. Tuplet spacers worked out from
    // the length are not registered, so completeTupletBases() passes over them.
    const double left = fillGap(voice, staffMeasure(staff), from, to, &tupletEvents);
    if (left > tolerance)
        addMessage(TMusicXmlReaderTexts::tr(
            "A gap in a voice that no note value fills was closed; later notes of the voice start early."));
    // The end is added up from the events really made, not taken from to. If part of the gap
    // stayed open, the table still tells where the next event will start.
    double end = from;
    for (int i = before; i < voice->count(); ++i)
        end += eventTicks(voice->event(i));
    voiceEnds.insert(voice, end);
}

// Gives the notes of one tuplet group a common base value. That cannot be settled while the notes
// are read, since a later note may bring the normal type or the stop mark, so the marks and
// written types wait in tupletEvents until the voices are filled.
void TMusicXmlReader::completeTupletBases()
{
    if (tupletEvents.isEmpty())
        return;
    for (auto it = voiceStaff.constBegin(); it != voiceStaff.constEnd(); ++it) {
        TNotationVoice* voice = it.key();
        int i = 0;
        while (i < voice->count()) {
            TNotationEvent* e = voice->event(i);
            if (!tupletEvents.contains(e)) {
                ++i;
                continue;
            }
            // The group: a run of the same ratio from a start mark to its stop mark; without
            // marks, a run whose written normal types agree.
            const bool started = tupletEvents.value(e).mark == ntpStart;
            // A base of 0 means that the note named no normal type.
            int given = tupletEvents.value(e).base;
            int j = i;
            // A stop mark on event j ends the group with j included; a start mark, another ratio
            // or an unregistered event on the next one ends it before that event.
            while (tupletEvents.value(voice->event(j)).mark != ntpEnd && j + 1 < voice->count()) {
                TNotationEvent* next = voice->event(j + 1);
                if (!tupletEvents.contains(next) || tupletEvents.value(next).mark == ntpStart
                    || next->tupletLeft != e->tupletLeft || next->tupletRight != e->tupletRight)
                    break;
                const int base = tupletEvents.value(next).base;
                // Between different normal types only a start mark holds the group together.
                if (!started && base > 0 && given > 0 && base != given)
                    break;
                // The first normal type found in the run counts for the notes before it as well.
                if (given == 0)
                    given = base;
                ++j;
            }
            const bool marked = started || tupletEvents.value(voice->event(j)).mark == ntpEnd;
            double plain = 0;
            int shortest = 0;
            for (int k = i; k <= j; ++k) {
                const TNotationEvent* g = voice->event(k);
                plain += dottedWholes(g->duration, g->dotCount);
                // A higher number is a shorter note, except for 5, the breve, which gives way to
                // any other type.
                if (shortest == 0 || (g->duration != 5 && (shortest == 5 || g->duration > shortest)))
                    shortest = g->duration;
            }
            // One value for the whole group: the normal type a note of it gives when the notes
            // fill whole groups of it; else the value a marked group's notes sum to; else the
            // given normal type or the shortest value.
            int base = given > 0 ? given : shortest;
            // Three eighths in 3:2 with the eighth as normal type give 0.375 / (0.125 * 3) = 1
            // group. Without a normal type the 0.5 is deliberately not whole, so that a marked
            // group goes into the search below.
            double groups = given > 0 ? plain / (typeWholes(given) * e->tupletLeft) : 0.5;
            if (marked && !same(groups, std::round(groups)))
                for (int type : valueTypes)
                    if (same(typeWholes(type) * e->tupletLeft, plain))
                        base = type;
            for (int k = i; k <= j; ++k)
                voice->event(k)->tupletBase = base;
            i = j + 1;
        }
    }
}

// Collects the child elements first and judges them afterwards, since the meaning of one depends
// on others. Then come the pitch, the note value, the voice and the event, in that order. A return
// before the event is appended must decide whether the position moves: notes left out do not move
// it, a rest of the whole measure does.
void TMusicXmlReader::readNote()
{
    const bool invisible = attributes().value(QStringLiteral("print-object")) == QLatin1String("no");
    bool chord = false, rest = false, grace = false, tied = false, measureRest = false;
    bool pitched = false, unpitched = false, hasDuration = false;
    int headShape = NotationHead::Normal;
    int headFill = NotationHeadFill::ByValue;
    int noteName = NOTATION_NO_NOTE;
    // Here, for restPosition and for accidental, -1 means not given, since 0 is a possible value.
    int octave = -1;
    int restPosition = -1;
    double duration = 0;
    int dots = 0, staff = 1, stem = 0, accidental = -1;
    int actual = 0, normal = 0, normalType = 0, normalDots = 0, tupletMark = 0;
    bool timeModification = false;
    QString voiceName = QStringLiteral("1");
    QString typeText;
    QString accidentalText;
    bool hasType = false;
    QString instrumentId;
    // Returns the step and the alteration, but leaves the octave in the outer variable, which the
    // rest branch has to allow for.
    auto readStepOctave = [&](const QString& stepName, const QString& octaveName, bool withAlter) {
        QString step;
        double alter = 0;
        while (readNextStartElement()) {
            const QStringRef n = name();
            if (n == stepName)
                step = readElementText().trimmed();
            else if (withAlter && n == QLatin1String("alter"))
                readNumber(alter);
            else if (n == octaveName)
                readInteger(octave, 0, 9);
            else
                skipCurrentElement();
        }
        // Halves round away from zero, so an alteration of 0.5 becomes a sharp and -0.5 a flat.
        int whole = int(std::lround(alter));
        if (whole != alter)
            addMessage(TMusicXmlReaderTexts::tr("Microtones were read as the nearest semitone."));
        if (whole < -2 || whole > 2) {
            whole = qBound(-2, whole, 2);
            addMessage(TMusicXmlReaderTexts::tr("Alterations beyond a double sharp or flat were read as double ones."));
        }
        return qMakePair(step, whole);
    };
    while (readNextStartElement()) {
        const QStringRef n = name();
        if (n == QLatin1String("chord")) {
            chord = true;
            skipCurrentElement();
        } else if (n == QLatin1String("pitch") || n == QLatin1String("unpitched")) {
            const bool withAlter = n == QLatin1String("pitch");
            // Set for unpitched notes too: it tells that the note brought a place, and unpitched
            // tells the two kinds apart.
            pitched = true;
            unpitched = !withAlter;
            const auto sa = readStepOctave(withAlter ? QStringLiteral("step") : QStringLiteral("display-step"),
                                           withAlter ? QStringLiteral("octave") : QStringLiteral("display-octave"),
                                           withAlter);
            if (hasError())
                break;
            if (!withAlter && sa.first.isEmpty()) {
                // An unpitched note without a position stands on the middle line.
                noteName = noteNameFromStep(QStringLiteral("B"), 0);
                octave = 4;
            } else {
                noteName = noteNameFromStep(sa.first, sa.second);
            }
            if (noteName == NOTATION_NO_NOTE)
                addMessage(TMusicXmlReaderTexts::tr("A note with the step '%1' was read as a rest.").arg(sa.first));
        } else if (n == QLatin1String("rest")) {
            rest = true;
            measureRest = attributes().value(QStringLiteral("measure")) == QLatin1String("yes");
            // The display octave only places the rest, so the note's own octave is put back
            // afterwards.
            const int saved = octave;
            octave = -1;
            const auto sa = readStepOctave(QStringLiteral("display-step"), QStringLiteral("display-octave"), false);
            if (hasError())
                break;
            if (!sa.first.isEmpty()) {
                const int restName = noteNameFromStep(sa.first, 0);
                // Without an octave the rest is taken to be in octave 4. The added 1 matches
                // modelOctave below, as the score counts octaves one higher than the file.
                if (restName != NOTATION_NO_NOTE)
                    restPosition = midiNoteNumber(restName, (octave < 0 ? 4 : octave) + 1);
            }
            octave = saved;
        } else if (n == QLatin1String("duration")) {
            // A negative or unreadable duration counts as none, and the length then comes from the
            // written type.
            hasDuration = readNumber(duration) && duration >= 0;
        } else if (n == QLatin1String("dot")) {
            ++dots;
            skipCurrentElement();
        } else if (n == QLatin1String("instrument")) {
            instrumentId = attributes().value(QStringLiteral("id")).toString();
            skipCurrentElement();
        } else if (n == QLatin1String("voice")) {
            voiceName = readElementText().trimmed();
            if (voiceName.isEmpty())
                voiceName = QStringLiteral("1");
        } else if (n == QLatin1String("type")) {
            typeText = readElementText().trimmed();
            hasType = true;
        } else if (n == QLatin1String("time-modification")) {
            timeModification = true;
            while (readNextStartElement()) {
                const QStringRef c = name();
                if (c == QLatin1String("actual-notes"))
                    readInteger(actual, 0, 1000);
                else if (c == QLatin1String("normal-notes"))
                    readInteger(normal, 0, 1000);
                else if (c == QLatin1String("normal-type")) {
                    const QString t = readElementText().trimmed();
                    normalType = typeOfText(t);
                    if (normalType < 0)
                        normalType = nearestTypeOfText(t);
                    // An unknown normal type is treated like a missing one.
                    if (normalType < 0)
                        normalType = 0;
                } else if (c == QLatin1String("normal-dot")) {
                    ++normalDots;
                    skipCurrentElement();
                } else
                    skipCurrentElement();
            }
        } else if (n == QLatin1String("stem")) {
            const QString t = readElementText().trimmed();
            if (t == QLatin1String("down"))
                stem = 1;
            else if (t == QLatin1String("up"))
                stem = 2;
        } else if (n == QLatin1String("accidental")) {
            accidentalText = readElementText().trimmed();
            accidental = accidentalOfText(accidentalText);
        } else if (n == QLatin1String("staff")) {
            readInteger(staff, 1, staffCount);
        } else if (n == QLatin1String("tie")) {
            // Only the note a tie starts from is flagged; a stop adds nothing.
            if (attributes().value(QStringLiteral("type")) == QLatin1String("start"))
                tied = true;
            skipCurrentElement();
        } else if (n == QLatin1String("notehead")) {
            const QStringRef filled = attributes().value(QStringLiteral("filled"));
            if (filled == QLatin1String("no"))
                headFill = NotationHeadFill::Open;
            else if (filled == QLatin1String("yes"))
                headFill = NotationHeadFill::Filled;
            const QString text = readElementText().trimmed();
            if (!noteheadFromText(text, headShape)) {
                headShape = NotationHead::Normal;
                addMessage(TMusicXmlReaderTexts::tr("Noteheads of the shape '%1' are drawn as plain heads.").arg(text));
            }
        } else if (n == QLatin1String("grace")) {
            grace = true;
            skipCurrentElement();
        } else if (n == QLatin1String("notations")) {
            while (readNextStartElement()) {
                const QStringRef c = name();
                const QStringRef type = attributes().value(QStringLiteral("type"));
                if (c == QLatin1String("tuplet")) {
                    if (type == QLatin1String("start"))
                        tupletMark = ntpStart;
                    else if (type == QLatin1String("stop"))
                        tupletMark = ntpEnd;
                }
                skipCurrentElement();
            }
        } else {
            skipCurrentElement();
        }
    }
    if (hasError())
        return;
    // Grace notes take no time of their own, and the score has none: they are counted.
    if (grace) {
        addMessage(graceMessageKey());
        return;
    }
    // A chord note may pass with duration 0, because it joins an earlier event and takes no time
    // of its own.
    if (hasDuration && duration <= 0 && !chord) {
        addMessage(TMusicXmlReaderTexts::tr("A note of duration 0 was left out."));
        return;
    }
    // A drum keeps the place it is written at and sounds its instrument's key; a part of one
    // instrument needs no instrument on its notes.
    int drumKey = -1;
    if (!instrumentId.isEmpty()) {
        if (!instruments.contains(instrumentId))
            addMessage(
                TMusicXmlReaderTexts::tr("The unknown instrument '%1' of a note was left out.").arg(instrumentId));
        else
            drumKey = instruments[instrumentId].drumKey();
    } else if (TNotationPart* part = staffPart(1)) {
        const QStringList ids = partInstruments.value(part);
        if (ids.size() == 1)
            drumKey = instruments.value(ids.first()).drumKey();
    }
    // Marking it unpitched keeps the drum from being transposed below, while pitched stays false.
    if (drumKey >= 0 && !rest && !pitched) {
        // A drum without a place stands on the middle line.
        noteName = noteNameFromStep(QStringLiteral("B"), 0);
        octave = 4;
        unpitched = true;
    }
    // A step that could not be understood was reported where it was read, so this place reports
    // only the other two causes. From here on a note that is not a rest has both a name and an
    // octave.
    if (!rest && (noteName == NOTATION_NO_NOTE || octave < 0)) {
        if (!pitched)
            addMessage(TMusicXmlReaderTexts::tr("A note without pitch was read as a rest."));
        else if (octave < 0 && noteName != NOTATION_NO_NOTE)
            addMessage(TMusicXmlReaderTexts::tr("A note without octave was read as a rest."));
        rest = true;
    }
    int modelOctave = octave + 1;
    if (!rest && modelOctave > 9) {
        modelOctave = 9;
        addMessage(TMusicXmlReaderTexts::tr("Notes above the ninth octave were read an octave lower."));
    }
    const TNotationMeasure* firstStaffMeasure = staffMeasure(1);
    const bool transposed = !unpitched && drumKey < 0
        && (!staffTranspositions.value(staff).isNone() || keyInterval >= 0);
    if (!rest && !(firstStaffMeasure && firstStaffMeasure->isOneLine()) && transposed) {
        int name = noteName, o = modelOctave;
        // Works on copies, so that the note keeps its pitch if it cannot be moved.
        if (transposeNote(staff, name, o)) {
            noteName = name;
            modelOctave = o;
        }
        if (hasError())
            return;
    }
    // A written accidental belongs to the pitch before it moved; one that disagrees with the
    // pitch is drawn as the pitch's own.
    int mark = 0;
    if (accidental >= 0 && !rest && noteName != NOTATION_NO_NOTE) {
        // The mark comes from the pitch, never from the written text; the text only decides
        // whether there is one and whether to report it.
        mark = transposed ? 0 : notationNoteAccidental(noteName);
        if (accidental == 0 && !accidentalText.isEmpty())
            addMessage(TMusicXmlReaderTexts::tr("The accidental '%1' was drawn as the one its pitch needs.")
                           .arg(accidentalText));
    }
    // An unprinted note sounds without being drawn.
    auto addNote = [&](TNotationEvent* event) {
        TNotationNote* note = invisible ? event->hiddenNotes.appendNote(noteName, modelOctave, tied)
                                        : event->addNote(noteName, modelOctave, tied);
        note->accidental = mark;
        note->dotCount = dots;
        note->drumKey = drumKey;
        note->headShape = headShape;
        note->headFill = headFill;
    };
    if (chord) {
        if (rest) {
            if (!measureRest)
                addMessage(TMusicXmlReaderTexts::tr("A rest marked as part of a chord was left out."));
            return;
        }
        if (lastNoteEvent) {
            // The note joins the event at that event's time, so neither the position nor the end
            // of the voice moves. Its own type, voice and staff are not used.
            addNote(lastNoteEvent);
            return;
        }
        addMessage(TMusicXmlReaderTexts::tr("A chord note without a note before it was read as a note."));
    }

    // The note value: the written type, with its dots and tuplet; the duration places it.
    double written = ticks(duration) / NOTATION_WHOLE_TICKS;
    if (dots > 3) {
        addMessage(TMusicXmlReaderTexts::tr("Notes with more than three dots were read with three."));
        dots = 3;
    }
    if (timeModification) {
        if (actual > 0 && normal > 0) {
            const int g = std::gcd(actual, normal);
            // The counts are kept as written up to 16: 6:4 stays 6:4, while 24:16 is reduced to
            // 3:2. A ratio such as 17:16 stays above 16 even in lowest terms, so the note's length
            // decides.
            if (actual / g > 16 || normal / g > 16) {
                addMessage(TMusicXmlReaderTexts::tr("The tuplet %1:%2 was read from the note lengths.")
                               .arg(actual)
                               .arg(normal));
                timeModification = false;
            } else if (actual > 16 || normal > 16) {
                actual /= g;
                normal /= g;
            }
        } else {
            addMessage(TMusicXmlReaderTexts::tr("A tuplet without its counts was read from the note lengths."));
            timeModification = false;
        }
        if (timeModification && (actual == normal || normalDots > 0)) {
            if (normalDots > 0)
                addMessage(TMusicXmlReaderTexts::tr("A tuplet of dotted notes was read from the note lengths."));
            timeModification = false;
        }
        // Refused tuplets end here with counts of 0, so nothing of them reaches the value built
        // below.
        if (!timeModification) {
            actual = normal = 0;
            normalType = 0;
        }
    }
    int type = hasType ? typeOfText(typeText) : -1;
    if (hasType && type < 0) {
        type = nearestTypeOfText(typeText);
        if (type > 0)
            addMessage(TMusicXmlReaderTexts::tr("Notes of the value '%1' are shown as the nearest value the score has.")
                           .arg(typeText));
        else
            addMessage(TMusicXmlReaderTexts::tr("The note type '%1' was read from the note's length.").arg(typeText));
    }
    if (!hasDuration) {
        if (type > 0) {
            // A triplet eighth without a duration gets 0.125 * 2 / 3 of a whole note. The duration
            // is set as well, because the position moves by it further down.
            written = dottedWholes(type, dots) * (timeModification ? double(normal) / actual : 1.0);
            duration = written * divisionsPerWhole;
        } else if (!rest) {
            addMessage(TMusicXmlReaderTexts::tr("A note without a duration was left out."));
            return;
        }
    }
    // A rest of the whole measure, however long the measure is.
    const bool wholeRest = rest && (measureRest || ((type < 0 || type == 1) && barWholes > 0 && written > 0
                                                    && same(written, barWholes)));
    if (wholeRest || (rest && !hasDuration && type < 0)) {
        if (!hasDuration)
            duration = barWholes * divisionsPerWhole;
        // No event is made, only the position moves: a later note in the voice gets its gap filled
        // by voiceFor().
        if (!chord)
            total += duration;
        return;
    }
    TNoteValue value;
    if (type > 0) {
        value.type = type;
        value.dots = dots;
        if (timeModification) {
            value.actual = actual;
            value.normal = normal;
        }
        const double length = dottedWholes(type, dots) * (timeModification ? double(normal) / actual : 1.0);
        // The written type wins as long as it agrees with the duration within the tolerance, so
        // rounded divisions do not turn a note into an odd tuplet.
        if (hasDuration && !same(length, written) && std::abs(length - written) * NOTATION_WHOLE_TICKS > tolerance) {
            // A tuplet of the written value that lasts the duration, or the value as written.
            int a = 0, nn = 0;
            // A quarter lasting 1/6 of a whole note has the ratio 2/3 and becomes 3:2 even where
            // the file names no tuplet.
            if (tupletForRatio(written, dottedWholes(type, dots), a, nn)) {
                value.actual = a;
                value.normal = nn;
                // The normal type belonged to the file's ratio and says nothing about the one just
                // found.
                normalType = 0;
            } else if (std::abs(written - dottedWholes(type, dots)) * NOTATION_WHOLE_TICKS <= tolerance) {
                value.actual = value.normal = 0;
            } else {
                addMessage(
                    TMusicXmlReaderTexts::tr("A note whose duration does not match its type is shown by its type."));
            }
        }
    } else if (timeModification && noteValueForLength(written * actual / normal, value) && value.actual == 0) {
        value.actual = actual;
        value.normal = normal;
    } else if (!noteValueForLength(written, value)) {
        addMessage(TMusicXmlReaderTexts::tr("A note of a length no note value has was read as the nearest value."));
    }
    // No normal type is known, so the note's own type serves for now and completeTupletBases()
    // settles the base for the group.
    if (value.actual > 0 && normalType <= 0)
        normalType = -1;

    // A chord note gets here only when there was no event to join. The position has already passed
    // the note before it, so the stored start is used.
    const double start = chord ? lastNoteStart : ticks(total);
    // Must come before the event is appended, since it fills the voice up to the start.
    TNotationVoice* v = voiceFor(staff, voiceName, start);
    if (!v)
        return;
    TNotationMeasure* measure = staffMeasure(staff);
    if (rest && restPosition >= 0) {
        int middle = -1;
        // The numbers are the MIDI pitches of each clef's middle line, such as 71 for the B in the
        // treble clef. A rest has no stem, so the stem direction carries its place instead: 1
        // below the middle line, 2 above it, 0 on it.
        switch (measure->clefType) {
        case NotationClef::Treble: middle = 71; break;
        case NotationClef::Bass: middle = 50; break;
        case NotationClef::Alto: middle = 60; break;
        case NotationClef::Tenor: middle = 57; break;
        default: break;
        }
        // Percussion and clef-less measures keep the rest in its place.
        stem = middle < 0 || restPosition == middle ? 0 : (restPosition < middle ? 1 : 2);
    }
    // Printed or not, a note sounds, and so does a cue note, the form small notes are written in;
    // an unprinted note or rest is a spacer, the note sounding from it.
    const bool spacer = rest && invisible;
    TNotationEvent* event = v->appendEvent(value.type, value.dots, rest && !spacer);
    event->stemDirection = stem;
    if (value.actual > 0) {
        event->tupletBase = normalType > 0 ? normalType : value.type;
        event->tupletLeft = value.actual;
        event->tupletRight = value.normal;
        event->tupletPosition = tupletMark != 0 ? tupletMark : ntpMiddle;
        tupletEvents.insert(event, {tupletMark, normalType > 0 ? normalType : 0});
    }
    // The voice moves by the ticks of the event, the position by the duration in the file. The two
    // can drift apart, for example when a note is shown by its type; voiceFor() evens this out for
    // the next note with spacers or a further voice.
    voiceEnds.insert(v, voiceEnds.value(v) + eventTicks(event));
    if (!chord)
        total += duration;
    lastNoteStart = start;
    // After a rest there is no event a chord note could join.
    lastNoteEvent = rest || spacer ? nullptr : event;
    if (rest || spacer)
        return;
    addNote(event);
}

// Finishes the score bar by bar, in an order that matters: drop needless voices, measure what is
// left, fix the length of bars that do not match their time signature, then fill each voice up to
// that length.
void TMusicXmlReader::complete()
{
    score->syncBarsAndMeasures();
    for (int b = 0; b < score->barCount(); ++b) {
        TNotationBar* bar = score->barAt(b);
        double content = 0;
        bool overfullOwn = false;
        for (int i = 0; i < score->partCount(); ++i) {
            TNotationMeasure* m = score->partAt(i)->measureAt(b);
            if (!m)
                continue;
            // Voices holding nothing, only spacers or a single rest go; a measure of rests only
            // keeps no voice and shows a bar rest.
            for (int v = m->voiceCount() - 1; v >= 0; --v) {
                const TNotationVoice* voice = m->voiceAt(v);
                bool sounding = false;
                for (int e = 0; e < voice->count() && !sounding; ++e)
                    sounding = voice->event(e)->soundingNoteCount() > 0;
                const bool oneRest = voice->count() == 1 && voice->event(0)->rest;
                // This is false for an empty voice and for one with a spacer in it. Without a
                // sounding note, a voice of a quarter rest and a spacer therefore goes, while one
                // of two quarter rests stays.
                bool rests = voice->count() > 0;
                for (int e = 0; e < voice->count() && rests; ++e)
                    rests = voice->event(e)->rest || voice->event(e)->soundingNoteCount() > 0;
                if (!sounding && (oneRest || !rests))
                    m->voices.removeAt(v);
            }
            if (m->voiceCount() == 1)
                m->voiceAt(0)->stemDirection = 0;
            for (int v = 0; v < m->voiceCount(); ++v) {
                // Tuplets are put in order and ticks assigned before contentLength() is asked for
                // below.
                m->voiceAt(v)->normaliseTuplets();
                m->voiceAt(v)->assignTicks();
            }
            // a measure in a metre of its own is as long as that metre, or its notes
            if (m->timeSigCopied || m->timeSignature == bar->timeSignature) {
                // Only measures in the bar's own metre, or with a copied one, count towards the
                // length of the bar; others get an irregular length of their own and leave the bar
                // alone.
                content = qMax(content, double(m->contentLength()));
            } else if (m->timeSignature != TTimeSigClass::tsNone && m->contentLength() > m->barLength() + tolerance) {
                m->irregularLength = m->contentLength();
                overfullOwn = true;
            }
        }
        // A length recorded in unlistedBars takes the place of the one from the time signature. If
        // the result is 0 the bar is never overfull or short.
        const int full = unlistedBars.contains(b) ? unlistedBars.value(b) : bar->timeSigLength();
        // A bar whose notes last longer than its time signature is shown as long as they play.
        const bool overfull = full > 0 && content > full + tolerance;
        if (overfull || overfullOwn) {
            measureName = barNames.value(b, QString::number(b + 1));
            measureOrdinal = b + 1;
            addMessage(TMusicXmlReaderTexts::tr(
                "The bar holds more than its time signature; it is shown as long as its notes play."));
            measureName.clear();
        }
        // Rests of whole measures count, though they left no event.
        if (!overfull)
            content = qMax(content, barExtent.value(b));
        // A 4/4 bar of 9600 ticks holding only 2400, such as a pickup, becomes 2400 long. One
        // within the tolerance of its full length stays regular, and an empty bar keeps the length
        // of its time signature.
        if (content > tolerance && (content < full - tolerance || overfull)) {
            const int length = int(std::lround(content));
            bar->irregularLength = length;
            for (int i = 0; i < score->partCount(); ++i) {
                TNotationMeasure* m = score->partAt(i)->measureAt(b);
                // Measures in a metre of their own keep the length settled for them above.
                if (m && m->timeSignature == bar->timeSignature)
                    m->irregularLength = length;
            }
        }
        // Every voice lasts the bar, so that the bars after it keep their time.
        for (int i = 0; i < score->partCount(); ++i) {
            TNotationMeasure* m = score->partAt(i)->measureAt(b);
            if (!m)
                continue;
            // Asked for only now, since the irregular lengths just set decide how far the voices
            // must reach.
            const int length = m->barLength();
            for (int v = 0; v < m->voiceCount(); ++v) {
                TNotationVoice* voice = m->voiceAt(v);
                const int end = voice->length();
                if (end < length - tolerance) {
                    // No tuplet table is passed, so copied events simply take the base of their
                    // source as it stands. An open tuplet at the voice's end is closed if the rest
                    // of the bar then still fills exactly.
                    const double left = fillGap(voice, m, end, length, nullptr, true);
                    // The new spacers carry only the middle position and no ticks yet, so both
                    // steps are repeated for this voice.
                    voice->normaliseTuplets();
                    voice->assignTicks();
                    if (left > tolerance) {
                        measureName = barNames.value(b, QString::number(b + 1));
                        measureOrdinal = b + 1;
                        firstStaffPart = i;
                        addMessage(TMusicXmlReaderTexts::tr(
                            "A voice ends before its bar by a length no note value fills; it is silent to the "
                            "bar's end."));
                        measureName.clear();
                    }
                }
            }
        }
    }
}
