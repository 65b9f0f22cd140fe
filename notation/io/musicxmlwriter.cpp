/*
 * Walks a score part by part and emits it as a MusicXML partwise document, using the score's own
 * ticks as durations. The part list comes first and declares each part's instruments; the measures
 * follow, each compared with the one before it so that key, time and clef appear only where they
 * change. Within a measure the voices are written one after another, with a step back to the bar
 * start between them, which relies on writeEvent() returning exactly the ticks it wrote.
 * Percussion notes refer to instruments by id, so the part list and the notes must choose those
 * ids by the same rule.
 */
#include "notation/io/musicxmlwriter.h"

#include "notation/notationdefs.h"
#include "notation/score.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "sound/sources/midiinstruments.h"
#include "theory/instruments.h"
#include "theory/notename.h"
#include "theory/timesig.h"

#include <QSet>

#include <algorithm>

namespace {

// The codes are fractions of a whole note, except 5, which stands for the breve. An unknown code
// gives an empty text, and callers rely on that: writeEvent() then writes nothing for the event,
// and writeTimeModification() leaves out the normal type.
QString typeText(int type)
{
    switch (type) {
    case 1: return QStringLiteral("whole");
    case 2: return QStringLiteral("half");
    case 4: return QStringLiteral("quarter");
    case 5: return QStringLiteral("breve");
    case 8: return QStringLiteral("eighth");
    case 16: return QStringLiteral("16th");
    case 32: return QStringLiteral("32nd");
    default: return QString();
    }
}

QString accidentalElementText(int accidental)
{
    switch (accidental) {
    case natDoubleFlat: return QStringLiteral("flat-flat");
    case natFlat: return QStringLiteral("flat");
    case natNatural: return QStringLiteral("natural");
    case natSharp: return QStringLiteral("sharp");
    case natDoubleSharp: return QStringLiteral("double-sharp");
    default: return QString();
    }
}

// Derives one beam level's text from its two halves, index 0 being the left side and 1 the right.
// Broken halves are tested first, so a hook wins over a full beam on the other side. With only a
// right half the beam begins, with only a left half it ends, and with neither the text is empty
// and the level is skipped.
QString beamText(const TNotationEvent* event, int level)
{
    const int left = event->beams[0][level].style;
    const int right = event->beams[1][level].style;
    if (right == TNotationBeam::Broken)
        return QStringLiteral("forward hook");
    if (left == TNotationBeam::Broken)
        return QStringLiteral("backward hook");
    if (right == TNotationBeam::Full && left == TNotationBeam::Full)
        return QStringLiteral("continue");
    if (right == TNotationBeam::Full)
        return QStringLiteral("begin");
    if (left == TNotationBeam::Full)
        return QStringLiteral("end");
    return QString();
}

void clefSignAndLine(int clef, QString& sign, QString& line)
{
    switch (clef) {
    case NotationClef::Bass: sign = QStringLiteral("F"); line = QStringLiteral("4"); break;
    case NotationClef::Alto: sign = QStringLiteral("C"); line = QStringLiteral("3"); break;
    case NotationClef::Tenor: sign = QStringLiteral("C"); line = QStringLiteral("4"); break;
    case NotationClef::Percussion: sign = QStringLiteral("percussion"); line = QStringLiteral("2"); break;
    default: sign = QStringLiteral("G"); line = QStringLiteral("2"); break;
    }
}

// Gives null when the table has no such program. writeScorePart() uses that both to choose a
// fallback name and to decide whether a part that is no drum kit gets a midi-instrument.
const TMidiInstrument* midiInstrument(int program)
{
    for (const TMidiInstrument& item : midiInstruments())
        if (item.number == program)
            return &item;
    return nullptr;
}

// A bar length as beats of the longest unit that counts it whole: 33600 ticks give 7/2.
void barLengthAsTime(int ticks, int& beats, int& beatType)
{
    beats = 4;
    beatType = 4;
    // Longest unit first, so the first match has the fewest beats. With 9600 ticks to a whole,
    // 7200 is not a multiple of the half's 4800 but is three quarters of 2400, giving 3/4; 9600
    // gives 2/2. A length that no unit divides, or one of zero, keeps the 4/4 set above.
    for (int unit : {2, 4, 8, 16, 32}) {
        if (ticks > 0 && ticks % (NOTATION_WHOLE_TICKS / unit) == 0) {
            beats = ticks / (NOTATION_WHOLE_TICKS / unit);
            beatType = unit;
            return;
        }
    }
}

// The beats and beat type a measure's time signature is written with; a bar without one of the
// table is written by its length.
void writtenTime(const TNotationMeasure* measure, int& beats, int& beatType)
{
    // The table is asked first and its answer is replaced when it has no usable counts or the
    // signature is none or mixed. Two bars with the same signature value can therefore still come
    // out with different beats, which writeMeasure() checks for.
    beats = timeSigBeatCount(measure->timeSignature);
    beatType = timeSigBeatType(measure->timeSignature);
    if (beats <= 0 || beatType <= 0 || measure->timeSignature == TTimeSigClass::tsNone
        || measure->timeSignature == TTimeSigClass::tsMixed)
        barLengthAsTime(measure->barLength(), beats, beatType);
}

// Whether a part's notes are written unpitched: a percussion clef anywhere, or a drum kit.
bool isPercussionPart(const TNotationPart* part)
{
    bool percussion = part->isDrumKit();
    for (int m = 0; m < part->count() && !percussion; ++m)
        percussion = part->measureAt(m)->clefType == NotationClef::Percussion;
    return percussion;
}

// The drum keys a part's notes sound, in order, and whether any note sounds its own pitch.
QList<int> drumKeys(const TNotationPart* part, bool& plainNotes)
{
    // A key used by many notes must be declared once, hence the set. Its iteration order is not
    // defined, so the keys are sorted below to keep the output the same from one export to the
    // next.
    QSet<int> keys;
    plainNotes = false;
    for (int m = 0; m < part->count(); ++m) {
        const TNotationMeasure* measure = part->measureAt(m);
        for (int v = 0; v < measure->voiceCount(); ++v) {
            const TNotationVoice* voice = measure->voiceAt(v);
            for (int e = 0; e < voice->count(); ++e) {
                const TNotationEvent* event = voice->event(e);
                if (event->rest)
                    continue;
                for (int n = 0; n < event->soundingNoteCount(); ++n) {
                    const int key = event->soundingNote(n)->drumKey;
                    // Keys outside 0 to 127 count as notes that sound their own pitch.
                    // writeEvent() applies the same range when it picks a note's instrument id; if
                    // the two tests differed, a note could name an instrument the part list does
                    // not declare.
                    if (key >= 0 && key <= 127)
                        keys.insert(key);
                    else
                        plainNotes = true;
                }
            }
        }
    }
    QList<int> sorted(keys.begin(), keys.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// Never empty: a key missing from the drum table is named by its number, so key 20 gives "Drum
// 20".
QString drumName(int key)
{
    for (const TMidiDrum& drum : midiDrums())
        if (drum.number == key)
            return drum.name;
    return QStringLiteral("Drum %1").arg(key);
}

// A drum's instrument in its part, by the key as MIDI counts it from 1; apart from the
// part's own "P1-I1".
QString drumInstrumentId(int partIndex, int key)
{
    // Both numbers are written from 1: part index 0 and key 35 give "P1-D36". The 36 is also what
    // writeScorePart() writes as midi-unpitched for that key.
    return QStringLiteral("P%1-D%2").arg(partIndex + 1).arg(key + 1);
}

// Tells whether a tie arrives at this note, by looking for a tied note of the same name and octave
// in the event before. The name includes the alteration, so a C sharp does not continue into a D
// flat. A rest or a missing event in between ends the tie.
bool isTiedTo(const TNotationEvent* previous, const TNotationNote* note)
{
    if (!previous || previous->rest)
        return false;
    for (int i = 0; i < previous->soundingNoteCount(); ++i) {
        const TNotationNote* n = previous->soundingNote(i);
        if (n->tied && n->name == note->name && n->octave == note->octave)
            return true;
    }
    return false;
}

} // namespace

TMusicXmlWriter::TMusicXmlWriter(QIODevice* device) : TNotationXmlWriter(device) {}

TMusicXmlWriter::~TMusicXmlWriter() = default;

void TMusicXmlWriter::write(const TNotationScore* source)
{
    // Held only while writing, since the other methods read the score through this member; it is
    // cleared again at the end so that no pointer to the caller's score stays behind.
    score = source;
    startDocument(QStringLiteral("<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 2.0 Partwise//EN\" "
                                 "\"http://www.musicxml.org/dtds/partwise.dtd\">"),
                  true);
    startElement(QStringLiteral("score-partwise"));
    writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    // A score without parts leaves just the root element, because a part list may not be empty.
    if (score->partCount() > 0) {
        startElement(QStringLiteral("part-list"));
        for (int i = 0; i < score->partCount(); ++i)
            writeScorePart(i);
        endElement();
        for (int i = 0; i < score->partCount(); ++i) {
            const TNotationPart* part = score->partAt(i);
            startElement(QStringLiteral("part"));
            // The id must equal the one writeScorePart() gives for the same index, as it is what
            // joins the part's music to its entry in the list.
            writeAttribute(QStringLiteral("id"), QStringLiteral("P%1").arg(i + 1));
            // Starts at null for each part, which makes writeMeasure() write the full set of
            // attributes in the part's first measure instead of comparing with the last measure of
            // another part.
            const TNotationMeasure* previous = nullptr;
            for (int m = 0; m < part->count(); ++m) {
                const TNotationMeasure* measure = part->measureAt(m);
                writeMeasure(i, measure, m, previous);
                previous = measure;
            }
            // A part holds at least one measure: a bar of rest in the part's settings.
            if (part->count() == 0) {
                TNotationMeasure blank;
                blank.clefType = part->clefType;
                blank.clefShift = part->clefShift;
                blank.keyCount = part->keyCount;
                blank.keyKind = part->keyKind;
                blank.staffLines = part->staffLines;
                blank.timeSignature = score->defaultTimeSig;
                writeMeasure(i, &blank, 0, nullptr);
            }
            endElement();
        }
    }
    endElement();
    endDocument();
    score = nullptr;
}

void TMusicXmlWriter::writeScorePart(int index)
{
    const TNotationPart* part = score->partAt(index);
    const QString instrumentId = QStringLiteral("P%1-I1").arg(index + 1);
    startElement(QStringLiteral("score-part"));
    writeAttribute(QStringLiteral("id"), QStringLiteral("P%1").arg(index + 1));
    textElement(QStringLiteral("part-name"), part->partName);
    const bool percussion = isPercussionPart(part);
    bool plainNotes = true;
    // Only percussion parts are searched for drum keys. For other parts the list stays empty,
    // which alone lets the plain instrument through in the condition below.
    const QList<int> drums = percussion ? drumKeys(part, plainNotes) : QList<int>();
    const TMidiInstrument* midi = midiInstrument(part->playInstrument);
    // Percussion notes name the instrument, so a percussion part always declares it: each drum
    // its own, and one for notes that sound their pitch.
    const bool plainInstrument =
        (part->instrumentNumber > 0 || part->playInstrument > 0 || percussion) && (drums.isEmpty() || plainNotes);
    // A percussion part whose notes sound keys 35 and 38 declares P1-D36 and P1-D39 but no P1-I1.
    // One further note without a drum key adds P1-I1, and a percussion part without notes has
    // P1-I1 alone.
    if (plainInstrument) {
        startElement(QStringLiteral("score-instrument"));
        writeAttribute(QStringLiteral("id"), instrumentId);
        QString name;
        // The name comes from the instrument table if the number is known there, then from the
        // MIDI program, and last falls back to a fixed word, so the element is not left without a
        // text.
        if (const TInstrument* instrument = TInstrumentData::instance().instrumentByNum(part->instrumentNumber)) {
            name = instrument->nameInKey(
                TInstrumentData::instrumentByNumber(instrument->keyRanges, part->instrumentKeyRange));
        } else if (midi) {
            name = midi->name;
        } else {
            name = QStringLiteral("unknown");
        }
        textElement(QStringLiteral("instrument-name"), name);
        endElement();
    }
    // The drums take a loop here and another below because MusicXML wants all score-instrument
    // elements of a part before its midi-instrument elements.
    for (int key : drums) {
        startElement(QStringLiteral("score-instrument"));
        writeAttribute(QStringLiteral("id"), drumInstrumentId(index, key));
        textElement(QStringLiteral("instrument-name"), drumName(key));
        endElement();
    }
    // A drum kit names its channel, whatever its clef.
    if (plainInstrument && (midi || part->isDrumKit())) {
        startElement(QStringLiteral("midi-instrument"));
        writeAttribute(QStringLiteral("id"), instrumentId);
        if (part->playChannel > 0)
            intElement(QStringLiteral("midi-channel"), part->playChannel, 0);
        intElement(QStringLiteral("midi-program"), part->playInstrument, 0);
        endElement();
    }
    for (int key : drums) {
        startElement(QStringLiteral("midi-instrument"));
        writeAttribute(QStringLiteral("id"), drumInstrumentId(index, key));
        intElement(QStringLiteral("midi-channel"), 10, 0);
        // MusicXML counts unpitched keys from 1 while drumKey counts from 0, so key 35 is written
        // as 36. The reader's drumKey() subtracts the 1 again.
        intElement(QStringLiteral("midi-unpitched"), key + 1, 0);
        endElement();
    }
    endElement();
}

void TMusicXmlWriter::writeMeasure(int partIndex, const TNotationMeasure* measure, int measureIndex,
                                   const TNotationMeasure* previous)
{
    startElement(QStringLiteral("measure"));
    writeAttribute(QStringLiteral("number"), QString::number(measureIndex + 1));
    const bool first = previous == nullptr;
    const bool keyChanged = first || previous->keyCount != measure->keyCount || previous->keyKind != measure->keyKind;
    int beats = 0;
    int beatType = 0;
    writtenTime(measure, beats, beatType);
    // A different signature value counts as a change even with equal beats, as from common time to
    // a plain 4/4, because the symbol differs.
    bool timeChanged = first || previous->timeSignature != measure->timeSignature;
    // Equal values are not enough for bars written by their length: a bar of 33600 ticks followed
    // by one of 7200, both without a signature, goes from 7/2 to 3/4 and needs a new time element.
    if (!timeChanged) {
        int previousBeats = 0;
        int previousBeatType = 0;
        writtenTime(previous, previousBeats, previousBeatType);
        timeChanged = previousBeats != beats || previousBeatType != beatType;
    }
    const bool clefChanged = first || previous->clefType != measure->clefType || previous->clefShift != measure->clefShift;
    if (keyChanged || timeChanged || clefChanged) {
        startElement(QStringLiteral("attributes"));
        // A quarter is 2400 ticks, so this value lets the durations below be written in ticks
        // without conversion. Changing it alone would rescale the whole part. The children of
        // attributes have a fixed order in MusicXML: divisions, key, time, staves, clef, staff
        // details.
        if (first)
            textElement(QStringLiteral("divisions"), QStringLiteral("2400"));
        if (keyChanged) {
            startElement(QStringLiteral("key"));
            // MusicXML holds the key in one number, sharps positive and flats negative, so count
            // and kind are merged here.
            textElement(QStringLiteral("fifths"), QString::number(signedKeyCount(measure->keyCount, measure->keyKind)));
            // The mode is taken from the score as a whole, so key changes within the piece keep
            // the same mode.
            const bool minor = score->tonality == 2 || score->tonality == 3;
            textElement(QStringLiteral("mode"), minor ? QStringLiteral("minor") : QStringLiteral("major"));
            endElement();
        }
        if (timeChanged) {
            startElement(QStringLiteral("time"));
            if (measure->timeSignature == TTimeSigClass::tsC)
                writeAttribute(QStringLiteral("symbol"), QStringLiteral("common"));
            else if (measure->timeSignature == TTimeSigClass::tsCC)
                writeAttribute(QStringLiteral("symbol"), QStringLiteral("cut"));
            intElement(QStringLiteral("beats"), beats, 0);
            intElement(QStringLiteral("beat-type"), beatType, 0);
            endElement();
        }
        if (first)
            textElement(QStringLiteral("staves"), QStringLiteral("1"));
        if (clefChanged) {
            QString sign;
            QString line;
            clefSignAndLine(measure->clefType, sign, line);
            startElement(QStringLiteral("clef"));
            writeAttribute(QStringLiteral("number"), QStringLiteral("1"));
            textElement(QStringLiteral("sign"), sign);
            textElement(QStringLiteral("line"), line);
            if (measure->clefType != NotationClef::Percussion)
                intElement(QStringLiteral("clef-octave-change"), measure->clefShift, 0);
            endElement();
        }
        if (measure->staffLines != 5) {
            startElement(QStringLiteral("staff-details"));
            textElement(QStringLiteral("staff-lines"), QStringLiteral("1"));
            endElement();
        }
        endElement();
    }
    // The tempo belongs to the whole score and is written once, in the first measure of the first
    // part. Values of 0 and 90 leave the mark out.
    if (first && partIndex == 0 && score->tempo != 0 && score->tempo != 90) {
        // The mark is always given in quarters, whatever beat the signature counts in, so the
        // tempo is converted with the signature of this first measure.
        const int quarters = tempoToQuarters(score->tempo, measure->timeSignature);
        startElement(QStringLiteral("direction"));
        startElement(QStringLiteral("direction-type"));
        startElement(QStringLiteral("metronome"));
        textElement(QStringLiteral("beat-unit"), QStringLiteral("quarter"));
        intElement(QStringLiteral("per-minute"), quarters, 0);
        endElement();
        endElement();
        endElement();
    }
    // A measure without events holds a rest of the whole measure.
    bool empty = true;
    // The search stops at the first event that takes time. Events without any length do not count,
    // so a measure holding nothing else is still written as a bar rest and its voices are skipped
    // below.
    for (int v = 0; v < measure->voiceCount() && empty; ++v)
        for (int e = 0; e < measure->voiceAt(v)->count() && empty; ++e)
            empty = measure->voiceAt(v)->event(e)->durationTicks(true) <= 0;
    if (empty && measure->barLength() > 0) {
        startElement(QStringLiteral("note"));
        emptyElement(QStringLiteral("rest"));
        // The rest has no type element, as its length follows the bar and may not match a single
        // note value.
        intElement(QStringLiteral("duration"), measure->barLength(), 0);
        textElement(QStringLiteral("voice"), QStringLiteral("1"));
        textElement(QStringLiteral("staff"), QStringLiteral("1"));
        endElement();
    }
    int running = 0;
    for (int v = 0; v < measure->voiceCount() && !empty; ++v) {
        // Returns to the start of the bar before the next voice. After four quarters in the first
        // voice, running is 9600 and the backup takes back 9600. A voice that wrote nothing has
        // not moved the position and needs no backup, and none follows the last voice.
        if (running > 0) {
            startElement(QStringLiteral("backup"));
            intElement(QStringLiteral("duration"), running, 0);
            endElement();
            running = 0;
        }
        const TNotationVoice* voice = measure->voiceAt(v);
        // A tie may arrive from the end of the same voice in the previous measure.
        const TNotationEvent* previousEvent = nullptr;
        if (previous) {
            // Voices are matched across the bar line by their index. The previous measure may have
            // fewer of them, hence the null test.
            const TNotationVoice* beforeVoice = previous->voiceAt(v);
            if (beforeVoice && beforeVoice->count() > 0)
                previousEvent = beforeVoice->event(beforeVoice->count() - 1);
        }
        for (int e = 0; e < voice->count(); ++e) {
            const TNotationEvent* event = voice->event(e);
            // Tuplet lengths are whole ticks and can fall short of their group: 2400 split by
            // seven gives 342, and seven of those make 2394. Taking the distance to the event's
            // end in the voice, when larger, lets the last event close such a gap so that what
            // follows starts on time.
            const int length = std::max(event->durationTicks(true), voice->endTickOf(e) - event->offset);
            running += writeEvent(partIndex, measure, event, length, v + 1, previousEvent);
            previousEvent = event;
        }
    }
    endElement();
}

// Writes one event as a rest, as forwards, or as one note element per sounding note, and returns
// the ticks by which the position moved. The caller adds these up for the backup, so the return
// value must match the written durations; a chord counts its length once.
int TMusicXmlWriter::writeEvent(int partIndex, const TNotationMeasure* measure, const TNotationEvent* event,
                                int length, int voiceNumber, const TNotationEvent* previousEvent)
{
    const QString type = typeText(event->duration);
    // An event without a note value takes no time and has nothing to write.
    if (length <= 0 || type.isEmpty())
        return 0;
    // A whole rest is the bar rest of any shorter bar and lasts the bar.
    if (event->rest && event->duration == 1 && measure->barLength() > 0 && measure->barLength() < length)
        length = measure->barLength();
    if (event->rest) {
        startElement(QStringLiteral("note"));
        emptyElement(QStringLiteral("rest"));
        intElement(QStringLiteral("duration"), length, 0);
        intElement(QStringLiteral("voice"), voiceNumber, 0);
        textElement(QStringLiteral("type"), type);
        for (int d = 0; d < event->dotCount; ++d)
            emptyElement(QStringLiteral("dot"));
        writeTimeModification(event);
        textElement(QStringLiteral("staff"), QStringLiteral("1"));
        endElement();
        return length;
    }
    // An event that is no rest but has no sounding notes still takes up time in its voice. It is
    // written as forwards, which move the position without showing anything.
    if (event->soundingNoteCount() == 0) {
        if (event->duration > 0) {
            // One forward for the plain value and one for each dot, each half the one before. A
            // dotted quarter of 3600 ticks gives 2400 and 1200. In a tuplet the plain value is
            // scaled first, so a triplet quarter starts from 2400 * 2 / 3 = 1600. Ticks lost in
            // the divisions go to the last forward.
            qint64 part = durationTicks(event->duration, 0, NOTATION_WHOLE_TICKS);
            if (event->hasTuplet())
                part = part * event->tupletRight / event->tupletLeft;
            qint64 written = 0;
            for (int d = 0; d <= event->dotCount; ++d) {
                // The last forward ends where the event does.
                if (d == event->dotCount)
                    part = std::max<qint64>(part, length - written);
                written += part;
                startElement(QStringLiteral("forward"));
                intElement(QStringLiteral("duration"), int(part), 0);
                intElement(QStringLiteral("voice"), voiceNumber, 0);
                textElement(QStringLiteral("staff"), QStringLiteral("1"));
                endElement();
                part /= 2;
            }
        }
        return length;
    }
    // Decided for each measure, unlike isPercussionPart(), which looks at the whole part: a part
    // that changes clef can have unpitched notes in some measures and pitched ones in others.
    const bool percussion = measure->clefType == NotationClef::Percussion || score->partAt(partIndex)->isDrumKit();
    const QString plainInstrumentId = QStringLiteral("P%1-I1").arg(partIndex + 1);
    for (int i = 0; i < event->soundingNoteCount(); ++i) {
        const TNotationNote* note = event->soundingNote(i);
        const int natural = noteNameNatural(note->name);
        const QString letter = noteNameText(natural, false);
        startElement(QStringLiteral("note"));
        // Sounding notes from noteCount() on are heard but not printed. The attribute belongs to
        // the note element just opened, so it has to come before the first child.
        if (i >= event->noteCount())
            writeAttribute(QStringLiteral("print-object"), QStringLiteral("no"));
        // The chord mark makes a note start together with the one before it, so the position
        // advances only for the first note of the event.
        if (i > 0)
            emptyElement(QStringLiteral("chord"));
        if (percussion) {
            startElement(QStringLiteral("unpitched"));
            textElement(QStringLiteral("display-step"), letter);
            // Octaves here are one higher than in MusicXML, where middle C begins octave 4: a note
            // of octave 5 is written as 4. The pitched branch below does the same.
            textElement(QStringLiteral("display-octave"), QString::number(note->octave - 1));
            endElement();
        } else {
            startElement(QStringLiteral("pitch"));
            textElement(QStringLiteral("step"), letter);
            // The distance from the natural name is the alteration in semitones, -1 for a flat and
            // 2 for a double sharp, limited to what double accidentals can express.
            intElement(QStringLiteral("alter"), qBound(-2, note->name - natural, 2), 0);
            textElement(QStringLiteral("octave"), QString::number(note->octave - 1));
            endElement();
        }
        intElement(QStringLiteral("duration"), length, 0);
        // A note in the middle of a tied chain has both a stop and a start, the stop first. The
        // result is kept because the tie is written twice: as tie for the sound here and as tied
        // for the drawn curve in the notations below.
        const bool tieStop = isTiedTo(previousEvent, note);
        if (tieStop) {
            emptyElement(QStringLiteral("tie"));
            writeAttribute(QStringLiteral("type"), QStringLiteral("stop"));
        }
        if (note->tied) {
            emptyElement(QStringLiteral("tie"));
            writeAttribute(QStringLiteral("type"), QStringLiteral("start"));
        }
        if (percussion) {
            // Uses the key range of drumKeys(), so the id is one that writeScorePart() has
            // declared for this part.
            emptyElement(QStringLiteral("instrument"));
            writeAttribute(QStringLiteral("id"), note->drumKey >= 0 && note->drumKey <= 127
                                                     ? drumInstrumentId(partIndex, note->drumKey)
                                                     : plainInstrumentId);
        }
        intElement(QStringLiteral("voice"), voiceNumber, 0);
        textElement(QStringLiteral("type"), type);
        // Every note of an event carries the event's dots, laid out or not.
        for (int d = 0; d < event->dotCount; ++d) {
            emptyElement(QStringLiteral("dot"));
            writeAttribute(QStringLiteral("placement"),
                           note->linePosition < note->dotY ? QStringLiteral("below") : QStringLiteral("above"));
        }
        if (note->accidental != natNone)
            textElement(QStringLiteral("accidental"), accidentalElementText(note->accidental));
        writeTimeModification(event);
        // Direction 2 is up, other nonzero values are down, and 0 writes no stem element.
        if (event->stemDirection == 2)
            textElement(QStringLiteral("stem"), QStringLiteral("up"));
        else if (event->stemDirection != 0)
            textElement(QStringLiteral("stem"), QStringLiteral("down"));
        const bool shaped = note->headShape > NotationHead::Normal && note->headShape <= NotationHead::Max;
        // A head with its own fill but no special shape still needs the element, since the fill is
        // an attribute of it; the normal shape's text then serves as content.
        if (shaped || note->headFill != NotationHeadFill::ByValue) {
            startElement(QStringLiteral("notehead"));
            if (note->headFill != NotationHeadFill::ByValue)
                writeAttribute(QStringLiteral("filled"),
                               note->headFill == NotationHeadFill::Filled ? QStringLiteral("yes") : QStringLiteral("no"));
            characters(noteheadText(shaped ? note->headShape : NotationHead::Normal));
            endElement();
        }
        textElement(QStringLiteral("staff"), QStringLiteral("1"));
        // Three levels reach down to the 32nd, the shortest value typeText() knows. MusicXML
        // numbers them from 1, with 1 for the eighth beam.
        for (int level = 0; level < 3; ++level) {
            const QString text = beamText(event, level);
            if (text.isEmpty())
                continue;
            startElement(QStringLiteral("beam"));
            writeAttribute(QStringLiteral("number"), QString::number(level + 1));
            characters(text);
            endElement();
        }
        const bool tupletMark = event->tupletLeft != 0
            && (event->tupletPosition == ntpStart || event->tupletPosition == ntpEnd);
        // The notations element is opened only when at least one of its entries will follow, so no
        // empty one is written.
        if (tupletMark || tieStop || note->tied) {
            startElement(QStringLiteral("notations"));
            if (tieStop) {
                emptyElement(QStringLiteral("tied"));
                writeAttribute(QStringLiteral("type"), QStringLiteral("stop"));
            }
            if (note->tied) {
                emptyElement(QStringLiteral("tied"));
                writeAttribute(QStringLiteral("type"), QStringLiteral("start"));
            }
            if (tupletMark) {
                // The layout brackets a tuplet on its first event; the stop follows that choice.
                if (event->tupletPosition == ntpStart)
                    tupletBracket = event->tupletMark == 3;
                emptyElement(QStringLiteral("tuplet"));
                writeAttribute(QStringLiteral("type"),
                               event->tupletPosition == ntpStart ? QStringLiteral("start") : QStringLiteral("stop"));
                if (tupletBracket)
                    writeAttribute(QStringLiteral("bracket"), QStringLiteral("yes"));
                writeAttribute(QStringLiteral("placement"),
                               event->stemDirection == 2 ? QStringLiteral("above") : QStringLiteral("below"));
            }
            endElement();
        }
        endElement();
    }
    return length;
}

// States the tuplet ratio, tupletLeft notes in the time of tupletRight: a triplet has 3 and 2, so
// its eighth of 1200 ticks lasts 800. Rests and notes both call this after their dots, where
// MusicXML expects the element. Events outside a tuplet write nothing.
void TMusicXmlWriter::writeTimeModification(const TNotationEvent* event)
{
    if (!event->hasTuplet())
        return;
    startElement(QStringLiteral("time-modification"));
    intElement(QStringLiteral("actual-notes"), event->tupletLeft, 0);
    intElement(QStringLiteral("normal-notes"), event->tupletRight, 0);
    const QString normal = typeText(event->tupletBase);
    if (!normal.isEmpty())
        textElement(QStringLiteral("normal-type"), normal);
    endElement();
}
