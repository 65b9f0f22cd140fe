/*
 * Turns a MusicXML score-partwise document into a TNotationScore by pulling elements from the
 * stream in document order. The part list has to come first: it creates the parts and files them
 * by id, and each part body then looks up its part there and fills it measure by measure. A staff
 * beyond the first becomes a score part of its own, placed directly after the previous staff. The
 * helpers share the current position (first staff part, staff count, bar index, divisions), so
 * they rely on read(), readPart() and readMeasure() having set it up. Content the score cannot
 * show is approximated and noted through addMessage, while broken structure raises an error that
 * ends the reading.
 */
#include "notation/io/musicxmlreader.h"

#include "notation/notationdefs.h"
#include "notation/score.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "theory/instruments.h"
#include "theory/interval.h"
#include "theory/notename.h"
#include "theory/timesig.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace {

// Gives the free function calls below a tr() whose translation context is TMusicXmlReader, without
// making the reader a QObject.
struct TMusicXmlReaderTexts
{
    Q_DECLARE_TR_FUNCTIONS(TMusicXmlReader)
};

// Counts score parts, not document parts: readScorePart and readStaves both check it, because
// every extra staff takes a part too.
constexpr int maximumParts = 64;

// Known instrument names set the part's instrument, key range, channel and program.
void identifyInstrument(TNotationPart* part, const QString& text)
{
    // The locals start from the part's present values, so a value the lookup leaves alone is
    // written back unchanged.
    int instrument = part->instrumentNumber;
    int range = part->instrumentKeyRange;
    int channel = part->playChannel;
    int program = part->playInstrument;
    if (!TInstrumentData::instance().parseInstrumentName(text, instrument, range, channel, program))
        return;
    part->instrumentNumber = instrument;
    // The reader stores sounding pitch; a transposing key range would sound
    // the part a second time transposed.
    if (TInstrumentData::instance().keyRangeByNum(range)->soundingShift() == 0)
        part->instrumentKeyRange = range;
    // A channel outside 1 to 16 is dropped and the part keeps the one nextPlayChannel gave it.
    if (channel >= 1 && channel <= 16)
        part->playChannel = channel;
    // Programs count from 1 here; 0 is also let through, the value readMidiInstrument stores for a
    // part that plays a drum kit.
    if (program >= 0 && program <= 128)
        part->playInstrument = program;
}

} // namespace

// Tonality 0 in targetKey means that no target key is wanted. readKey and readTranspose test for
// it, so a target has to be set before read() is called.
TMusicXmlReader::TMusicXmlReader(QIODevice* device) : TXmlStreamReader(device), targetKey(0, 0, true) {}

// Strips bracketed additions from the end, one per round: "Clarinet (Bb) (2)" becomes "Clarinet
// (Bb)", then "Clarinet". Each round cuts at an opening bracket, so the loop ends. A text that is
// nothing but a bracket, such as "(x)", gives an empty name, which readScoreInstrument ignores.
QString TMusicXmlReader::plainInstrumentName(const QString& text)
{
    QString name = text.trimmed();
    while (name.endsWith(QLatin1Char(')')) && name.contains(QLatin1Char('(')))
        name = name.left(name.lastIndexOf(QLatin1Char('('))).trimmed();
    return name;
}

// Returns an empty string on success and the error text otherwise. The target is reset before
// anything is parsed, so after a failure its earlier content is gone and it holds whatever was
// read up to the error.
QString TMusicXmlReader::read(TNotationScore* target)
{
    score = target;
    score->reset();
    score->justified = njMulti;
    QString publicId;
    if (readToRootElement(QStringLiteral("score-partwise"), publicId)) {
        if (name() != QLatin1String("score-partwise")) {
            raiseError(TMusicXmlReaderTexts::tr("Missing top-level element 'score-partwise'."));
        } else {
            // After raiseError the stream yields no further start elements, so an error raised in
            // any nested reader ends this loop and the ones inside it.
            while (readNextStartElement()) {
                const QStringRef n = name();
                if (n == QLatin1String("part-list"))
                    readPartList();
                else if (n == QLatin1String("part"))
                    readPart();
                else
                    skipCurrentElement();
            }
        }
    } else if (!hasError()) {
        // Raised only when the stream has no error of its own, so that a malformed file reports
        // the XML error and not a missing root.
        raiseError(TMusicXmlReaderTexts::tr("Missing top-level element 'score-partwise'."));
    }
    if (!hasError())
        complete();
    // Runs after a failed read as well, so the settings loaded so far are taken over in both
    // cases.
    score->adoptLoadedSettings();
    // A document without a key, or whose last key has no tonality, leaves 0 here; it then counts
    // as 1, the value readKey uses for major.
    if (score->tonality == 0)
        score->tonality = 1;
    // Comes after complete(), so that messages added up to the very end are part of the list; a
    // failed read publishes its messages too.
    publishMessages();
    score = nullptr;
    return hasError() ? errorText() : QString();
}

int TMusicXmlReader::nextPlayChannel()
{
    // Channels 1 to 16 in turn, leaving 10 to percussion.
    int channel = channelsUsed % 15 + 1;
    // The remainder runs from 0 to 14, so channel is 1 to 15 before this step and everything from
    // 10 up moves by one. The ninth part gets 9, the tenth 11, the fifteenth 16, and the sixteenth
    // starts again at 1.
    if (channel >= 10)
        ++channel;
    ++channelsUsed;
    return channel;
}

void TMusicXmlReader::readPartList()
{
    while (readNextStartElement()) {
        if (name() == QLatin1String("score-part"))
            readScorePart();
        else
            skipCurrentElement();
    }
}

// Creates the score part for one entry of the list and files it in partTable, where readPart finds
// it by id. An empty or repeated id is an error, since a part body could not be matched to one
// part.
void TMusicXmlReader::readScorePart()
{
    const QString id = attributes().value(QStringLiteral("id")).toString();
    if (id.isEmpty()) {
        raiseError(TMusicXmlReaderTexts::tr("Missing score-part id."));
        return;
    }
    if (partTable.contains(id)) {
        raiseError(TMusicXmlReaderTexts::tr("Duplicate score-part id '%1'.").arg(id));
        return;
    }
    if (score->partCount() >= maximumParts) {
        raiseError(TMusicXmlReaderTexts::tr("Too many parts, at most %1 can be imported.").arg(maximumParts));
        return;
    }
    TNotationPart* part = score->insertPart(-1);
    partTable.insert(id, part);
    // Set before the children are read: a recognised name or a midi-instrument may replace this
    // channel, and without either the part still has one.
    part->playChannel = nextPlayChannel();
    while (readNextStartElement()) {
        const QStringRef n = name();
        if (n == QLatin1String("part-name")) {
            const QString text = readElementText();
            // A name that merely repeats the id carries no information and is treated as no name.
            part->partName = text == id ? QString() : text;
            if (!part->partName.isEmpty())
                identifyInstrument(part, part->partName);
        } else if (n == QLatin1String("part-name-display")) {
            while (readNextStartElement()) {
                if (name() != QLatin1String("display-text")) {
                    skipCurrentElement();
                    continue;
                }
                const QString text = readElementText();
                // A display text that differs replaces the part name and is looked up again; of
                // several differing texts the last one stays. An equal text is skipped, as it was
                // already looked up.
                if (text != part->partName) {
                    part->partName = text;
                    identifyInstrument(part, text);
                }
            }
        } else if (n == QLatin1String("score-instrument")) {
            readScoreInstrument(part);
        } else if (n == QLatin1String("midi-instrument")) {
            readMidiInstrument(part);
        } else {
            skipCurrentElement();
        }
    }
}

// Fills the instrument record that readMidiInstrument shares through the same id. The table spans
// all parts, so an id used again in another part is a duplicate as well.
void TMusicXmlReader::readScoreInstrument(TNotationPart* part)
{
    const QString id = attributes().value(QStringLiteral("id")).toString();
    if (id.isEmpty()) {
        raiseError(TMusicXmlReaderTexts::tr("Missing score-instrument id."));
        return;
    }
    // operator[] creates the record when the id is new, whichever of the two elements comes first;
    // the flag, not the presence of the record, tells whether this element was already seen.
    TInstrumentRecord& record = instruments[id];
    if (record.scoreInstrument) {
        raiseError(TMusicXmlReaderTexts::tr("Duplicate score-instrument id '%1'.").arg(id));
        return;
    }
    record.scoreInstrument = true;
    // The id may already be listed from a midi-instrument, and each part should list it once.
    if (!partInstruments[part].contains(id))
        partInstruments[part] << id;
    while (readNextStartElement()) {
        if (name() == QLatin1String("instrument-name")) {
            const QString plain = plainInstrumentName(readElementText());
            if (!plain.isEmpty()) {
                record.name = plain;
                // The part's name has precedence: the instrument name is consulted only while the
                // part has no known instrument, so with several instruments the first recognised
                // one decides.
                if (part->instrumentNumber == 0)
                    identifyInstrument(part, plain);
            }
        } else {
            skipCurrentElement();
        }
    }
}

// Collects messages under their own text, so a repeated problem takes one entry with counts. Two
// hits in measure 3 and one in measure 5 give a count of 3 and 2 measures. Texts that differ in a
// number stay separate entries.
void TMusicXmlReader::addMessage(const QString& text)
{
    // Where the message stands: the part and measure.
    const QString where = QStringLiteral("%1/%2").arg(firstStaffPart).arg(measureOrdinal);
    auto it = messages.find(text);
    if (it == messages.end()) {
        messages.insert(text, {measureName, where, 1, 1});
        messageOrder << text;
        return;
    }
    ++it->count;
    // Comparing with the last place is enough to count different measures, because the reader
    // passes each measure of a part once and never returns to it.
    if (it->lastPlace != where) {
        it->lastPlace = where;
        ++it->measures;
    }
}

// A key and not a readable message: publishMessages replaces it with a text that contains the
// count. The leading control character keeps it apart from ordinary message texts.
QString TMusicXmlReader::graceMessageKey()
{
    return QStringLiteral("\x01grace");
}

// Lists the messages in the order they first occurred, using messageOrder because the lookup table
// is searched by text. With a first measure of 5 and 3 measures counted, the prefix reads "Measure
// 5 and 2 more".
void TMusicXmlReader::publishMessages()
{
    QStringList out;
    for (const QString& key : qAsConst(messageOrder)) {
        const TMessage& m = messages[key];
        QString text = key;
        if (key == graceMessageKey())
            text = m.count == 1
                ? TMusicXmlReaderTexts::tr("A grace note was left out; the score shows none.")
                : TMusicXmlReaderTexts::tr("%1 grace notes were left out; the score shows none.").arg(m.count);
        // An empty measure name belongs to messages added outside any measure, for which there is
        // no place to show.
        if (m.firstMeasure.isEmpty())
            out << text;
        else if (m.measures == 1)
            out << TMusicXmlReaderTexts::tr("Measure %1: %2").arg(m.firstMeasure, text);
        else
            out << TMusicXmlReaderTexts::tr("Measure %1 and %2 more: %3")
                       .arg(m.firstMeasure)
                       .arg(m.measures - 1)
                       .arg(text);
    }
    score->importMessages = out;
}

// Leaves value untouched whenever it returns false, so callers can preset a default. False has two
// causes: a stream error, which hasError() shows, or a text that is no number, which only leaves a
// message.
bool TMusicXmlReader::readNumber(double& value)
{
    // Copied into a string before reading on, because name() refers to the reader's own buffer,
    // which changes as the stream advances.
    const QString element = name().toString();
    const QString text = readElementText().trimmed();
    if (hasError())
        return false;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number)) {
        addMessage(
            TMusicXmlReaderTexts::tr("The value '%1' of %2 is not a number and was left out.").arg(text, element));
        return false;
    }
    value = number;
    return true;
}

// Reads a whole number into minimum to maximum, adjusting it where needed. With limits -7 and 7, a
// text "2.5" gives 3 and "9" gives 7, each with a message and a result of true. False means that
// value was not changed.
bool TMusicXmlReader::readInteger(int& value, int minimum, int maximum)
{
    const QString element = name().toString();
    double number = 0;
    if (!readNumber(number))
        return false;
    const double rounded = std::round(number);
    if (rounded != number)
        addMessage(
            TMusicXmlReaderTexts::tr("The value %1 of %2 was rounded to a whole number.").arg(number).arg(element));
    // The range is tested on the double, since converting a number such as 1e20 to int first would
    // be undefined.
    if (rounded < minimum || rounded > maximum) {
        value = int(qBound<double>(minimum, rounded, maximum));
        addMessage(
            TMusicXmlReaderTexts::tr("The value %1 of %2 was taken as %3.").arg(rounded).arg(element).arg(value));
        return true;
    }
    value = int(rounded);
    return true;
}

// Reads channel, program and drum note into the shared record, then derives the part's playback
// from them. The values apply to the whole part, so with several midi-instruments a later one
// overrides an earlier one.
void TMusicXmlReader::readMidiInstrument(TNotationPart* part)
{
    const QString id = attributes().value(QStringLiteral("id")).toString();
    if (id.isEmpty()) {
        raiseError(TMusicXmlReaderTexts::tr("Missing midi-instrument id."));
        return;
    }
    TInstrumentRecord& record = instruments[id];
    if (record.midiInstrument) {
        raiseError(TMusicXmlReaderTexts::tr("Duplicate midi-instrument id '%1'.").arg(id));
        return;
    }
    record.midiInstrument = true;
    if (!partInstruments[part].contains(id))
        partInstruments[part] << id;
    while (readNextStartElement()) {
        const QStringRef n = name();
        if (n == QLatin1String("midi-channel"))
            readInteger(record.channel, 1, 16);
        else if (n == QLatin1String("midi-program"))
            readInteger(record.program, 1, 128);
        else if (n == QLatin1String("midi-unpitched"))
            readInteger(record.unpitched, 1, 128);
        else
            skipCurrentElement();
    }
    // The drum channel needs no program: a kit plays each note as its own drum, and a drum
    // without a channel plays on it.
    const int channel = record.channel == 0 && record.unpitched > 0 ? 10 : record.channel;
    // A channel alone, say 3 without a program or drum note, does not change the part. Channel 10
    // is accepted by itself, and so is a drum note without a channel, which was given channel 10
    // above.
    if (channel > 0 && (record.program > 0 || record.unpitched > 0 || channel == 10)) {
        part->playChannel = channel;
        // On channel 10 a program counts only if no drum note is given; otherwise the part becomes
        // a drum kit with program 0.
        if (channel == 10 && (record.unpitched > 0 || record.program == 0)) {
            // Each note plays its own drum; a part taken for a pitched instrument is none.
            part->playInstrument = 0;
            const TInstrument* instrument = TInstrumentData::instance().instrumentByNum(part->instrumentNumber);
            // An instrument already known as unpitched may stay, as it does not contradict the
            // drum kit.
            if (!instrument || !instrument->unpitched) {
                part->instrumentNumber = 0;
                part->instrumentKeyRange = 0;
            }
        } else if (record.program > 0)
            part->playInstrument = record.program;
    } else if (record.program > 0) {
        // Without a usable channel the program is still taken, and the part keeps the channel it
        // already has.
        part->playInstrument = record.program;
    }
}

// Reads one part body into the part that readScorePart created. The state reset here belongs to a
// single part; left standing, it would carry keys, transpositions or a bar length over into the
// next one.
void TMusicXmlReader::readPart()
{
    const QString id = attributes().value(QStringLiteral("id")).toString();
    if (id.isEmpty()) {
        raiseError(TMusicXmlReaderTexts::tr("Missing part id."));
        return;
    }
    TNotationPart* part = partTable.value(id);
    if (!part) {
        raiseError(TMusicXmlReaderTexts::tr("Unknown part id '%1'.").arg(id));
        return;
    }
    // Looked up at this point and not remembered from the part list, because readStaves inserts
    // extra staves into the score and so shifts the parts behind them.
    firstStaffPart = score->parts.indexOf(part);
    staffCount = 1;
    measureOrdinal = 0;
    staffTranspositions.clear();
    writtenFifths.clear();
    unlistedBarTicks = 0;
    barWholes = 1;
    while (readNextStartElement()) {
        if (name() == QLatin1String("measure"))
            readMeasure();
        else
            skipCurrentElement();
    }
    // Messages added after the last measure must not be attributed to it.
    measureName.clear();
    if (staffCount == 2)
        part->hasBrace = true;
}

// Staves count from 1 and stand next to each other in the score: with firstStaffPart 3, staff 2 is
// part 4.
TNotationPart* TMusicXmlReader::staffPart(int staff) const
{
    return score->partAt(firstStaffPart + staff - 1);
}

TNotationMeasure* TMusicXmlReader::staffMeasure(int staff) const
{
    TNotationPart* part = staffPart(staff);
    return part ? part->measureAt(barIndex) : nullptr;
}

// Converts a length in the document's divisions to score ticks. With 2 divisions to a quarter,
// divisionsPerWhole is 8, so 2 divisions give a quarter of NOTATION_WHOLE_TICKS.
double TMusicXmlReader::ticks(double divisions) const
{
    return divisions * NOTATION_WHOLE_TICKS / divisionsPerWhole;
}

// Prepares the bar and one measure for each staff, then reads the children in order. The
// preparation must come first, because the attribute readers reach straight into the measure at
// barIndex.
void TMusicXmlReader::readMeasure()
{
    // Measures stand in document order; the number only names them.
    measureName = attributes().value(QStringLiteral("number")).toString().trimmed();
    if (measureName.isEmpty())
        measureName = QString::number(measureOrdinal + 1);
    // barIndex counts from 0, while measureOrdinal then stands one higher and serves as the
    // measure's number in message places.
    barIndex = measureOrdinal++;
    // Bars are shared by all parts. The first part usually creates them and later parts find them;
    // a part with more measures than those before it adds the rest.
    while (score->barCount() < barIndex + 1)
        score->insertBar(-1);
    TNotationBar* bar = score->barAt(barIndex);
    // Only the first part names the bars, so different numbering in other parts has no effect.
    if (firstStaffPart == 0)
        barNames.insert(barIndex, measureName);
    // A time signature the score does not have goes on shaping the bars that follow it until
    // readTime reads another, so its length is set again on each new bar.
    if (firstStaffPart == 0 && unlistedBarTicks > 0) {
        bar->timeSignature = TTimeSigClass::tsNone;
        bar->irregularLength = unlistedBarTicks;
        unlistedBars.insert(barIndex, unlistedBarTicks);
    }
    for (int s = 1; s <= staffCount; ++s) {
        TNotationPart* part = staffPart(s);
        // Catches up on measures the part does not have yet, so that measure and bar indexes
        // agree.
        while (part->count() < barIndex + 1)
            part->insertMeasure(-1);
        TNotationMeasure* m = part->measureAt(barIndex);
        // The bar's settings go in first; the part's own time signature, if it differs, is laid
        // over them next.
        m->setBarSettings(*bar);
        // A part keeps the time signature it wrote until it writes another.
        const auto written = writtenTimeSig.constFind(part);
        if (written != writtenTimeSig.constEnd() && *written != bar->timeSignature) {
            m->timeSignature = *written;
            // The groupings came with the bar's time signature and do not fit a different one.
            m->beamGrouping.clear();
            m->beatGrouping.clear();
            m->irregularLength = *written == TTimeSigClass::tsNone ? unlistedBarTicks : 0;
            m->timeSigCopied = false;
        }
    }
    // total is the current position within the measure and furthest the latest one reached. The
    // two differ once the position has moved back, and the measure's extent is the latter.
    total = 0;
    furthest = 0;
    voiceTable.clear();
    voiceEnds.clear();
    voiceStaff.clear();
    tupletEvents.clear();
    lastNoteEvent = nullptr;
    lastNoteStart = 0;
    while (readNextStartElement()) {
        const QStringRef n = name();
        if (n == QLatin1String("attributes"))
            readAttributes();
        else if (n == QLatin1String("direction"))
            readDirection();
        else if (n == QLatin1String("note"))
            readNote();
        else if (n == QLatin1String("backup"))
            readBackup();
        else if (n == QLatin1String("forward"))
            readForward();
        else
            skipCurrentElement();
        // Updated and tested after each child, so that an overlong measure stops the reading
        // early. The limit grows with the bar: 64 whole notes for 4/4 and for shorter bars, 128
        // for a bar of 8/4.
        furthest = qMax(furthest, total);
        // A stretch no score could show: beyond 64 bars, or 64 whole notes.
        if (!hasError() && ticks(furthest) > 64.0 * qMax<double>(NOTATION_WHOLE_TICKS, barWholes * NOTATION_WHOLE_TICKS))
            raiseError(TMusicXmlReaderTexts::tr("Measure %1 is too long.").arg(measureName));
    }
    if (hasError())
        return;
    completeTupletBases();
    // Parts may fill the same bar to different lengths; the longest is kept.
    barExtent[barIndex] = qMax(barExtent.value(barIndex), ticks(furthest));
}

// The children take effect in document order, so a key may be read before the transposition that
// applies to it; readTranspose therefore applies the key again.
void TMusicXmlReader::readAttributes()
{
    while (readNextStartElement()) {
        const QStringRef n = name();
        if (n == QLatin1String("divisions")) {
            double divisions = 0;
            if (readNumber(divisions)) {
                // Zero would make ticks() divide by zero. Divisions count per quarter note, hence
                // the factor 4 to get to a whole note.
                if (divisions > 0 && divisions <= 1e7)
                    divisionsPerWhole = divisions * 4;
                else
                    addMessage(TMusicXmlReaderTexts::tr("Divisions %1 cannot be used; the previous divisions stay.")
                                   .arg(divisions));
            }
        } else if (n == QLatin1String("key")) {
            readKey();
        } else if (n == QLatin1String("time")) {
            readTime();
        } else if (n == QLatin1String("staves")) {
            readStaves();
        } else if (n == QLatin1String("clef")) {
            readClef();
        } else if (n == QLatin1String("staff-details")) {
            readStaffDetails();
        } else if (n == QLatin1String("transpose")) {
            readTranspose();
        } else {
            skipCurrentElement();
        }
    }
}

// Works in two ways. Without a target key it stores the written key of each staff concerned. With
// a target key it works out the interval that transposeNote then applies to the notes and shows
// the target key in place of the written one.
void TMusicXmlReader::readKey()
{
    const bool numbered = attributes().hasAttribute(QStringLiteral("number"));
    // Has to be read before the children, because the attributes belong to the start element the
    // stream is on now.
    const int staff = staffNumber();
    QString mode;
    bool hasMode = false;
    bool hasFifths = false;
    int fifths = 0;
    while (readNextStartElement()) {
        if (name() == QLatin1String("mode")) {
            mode = readElementText().trimmed();
            hasMode = true;
        } else if (name() == QLatin1String("fifths")) {
            hasFifths = readInteger(fifths, -7, 7);
        } else {
            skipCurrentElement();
        }
    }
    if (hasError())
        return;
    if (!hasFifths)
        addMessage(TMusicXmlReaderTexts::tr("A key signature without fifths was read as one without accidentals."));
    // 0 stands for a key without tonality, 1 for major and 2 for minor. An unknown mode is an
    // error only with a target key, where the source tonic depends on it.
    int tonality = 0;
    if (hasMode) {
        if (mode == QLatin1String("major") || mode == QLatin1String("ionian"))
            tonality = 1;
        else if (mode == QLatin1String("minor") || mode == QLatin1String("aeolian"))
            tonality = 2;
        else if (targetKey.keyTonality != 0) {
            raiseError(TMusicXmlReaderTexts::tr("Unknown mode value '%1'.").arg(mode));
            return;
        } else if (!mode.isEmpty() && mode != QLatin1String("none"))
            addMessage(TMusicXmlReaderTexts::tr("The mode '%1' was read as a key without tonality.").arg(mode));
    }
    if (targetKey.keyTonality != 0) {
        // A missing mode is accepted and taken as that of the target; a stated one has to match
        // it.
        if (hasMode && tonality != targetKey.keyTonality) {
            raiseError(TMusicXmlReaderTexts::tr("Mismatching transposition tonality expected %1, got %2.")
                           .arg(tonalityData().tonalityItem(targetKey.keyTonality).name, mode));
            return;
        }
        // The upward interval below an octave from the document's tonic to the target's.
        const TKey source(targetKey.keyTonality, qAbs(fifths), fifths >= 0);
        const int from = source.tonic();
        const int to = targetKey.tonic();
        // -1 tells transposeNote to leave the pitches alone. It is set again for every key, so an
        // interval from an earlier key does not linger.
        keyInterval = -1;
        keyDown = false;
        if (from != to) {
            // The source tonic goes into the lower octave unless it already lies below the
            // target's, so the interval is always measured upwards. From G to C that is G4 to C5,
            // a fourth.
            int interval = intervalBetween(from, from < to ? 5 : 4, to, 5);
            // A wide move is replaced by its inversion in the other direction, so the notes stay
            // closer to their register: a major sixth up becomes a minor third down.
            if (interval > TIntervalNameClass::intPer5) {
                interval = intervalInversion(interval);
                keyDown = true;
            }
            keyInterval = interval;
        }
        const TNotationKey key =
            makeKey(targetKey.accidentals(), targetKey.accidentals() == 0 ? 2 : (targetKey.sharps() ? 0 : 1));
        // With a target key every staff of the part gets that key, whatever staff number the
        // element has.
        for (int s = 1; s <= staffCount; ++s)
            staffPart(s)->setKey(key, barIndex);
        score->setKeySignature(key);
        score->tonality = targetKey.keyTonality;
        return;
    }
    for (int s = 1; s <= staffCount; ++s) {
        if (numbered && s != staff)
            continue;
        // Kept as written, since a transposition read later needs the written key and not the
        // sounding one already put into the part.
        writtenFifths.insert(s, fifths);
        applyWrittenKey(s);
    }
    score->setKeySignature(makeKey(qAbs(fifths), fifths >= 0 ? 0 : 1));
    score->tonality = tonality;
}

// A transposing staff shows its key at sounding pitch.
void TMusicXmlReader::applyWrittenKey(int staff)
{
    TNotationPart* part = staffPart(staff);
    if (!part)
        return;
    // A staff for which no key was written starts from the key its part has at present.
    const int fifths = writtenFifths.value(staff, signedKeyCount(part->keyCount, part->keyKind));
    const TTransposition t = staffTranspositions.value(staff);
    TNotationKey key = makeKey(qAbs(fifths), fifths >= 0 ? 0 : 1);
    if (t.interval >= 0) {
        // Major is used whatever the mode, because only the number and kind of accidentals are
        // taken from the result. Two sharps moved down a major second give none, and kind 2 stands
        // for no accidentals, next to 0 for sharps and 1 for flats. Octave shifts do not alter a
        // key and are left out.
        const TKey written(TTonalityClass::tonMajor, qAbs(fifths), fifths >= 0);
        const TKey sounding = written.transpose(t.interval, t.down ? TDirectionClass::dirDown : TDirectionClass::dirUp,
                                                TTonalityClass::tonMajor);
        key = makeKey(sounding.accidentals(), sounding.accidentals() == 0 ? 2 : (sounding.sharps() ? 0 : 1));
    }
    part->setKey(key, barIndex);
}

// Collects pairs of beats and beat type, looks for a time signature the score has, and otherwise
// falls back to a bar of the same length without one. The result applies to all staves of the
// part, and to the bar itself when this is the first part.
void TMusicXmlReader::readTime()
{
    const QString symbol = attributes().value(QStringLiteral("symbol")).toString();
    QString childSymbol;
    QList<int> beatCounts;
    QList<int> beatTypes;
    bool unmeasured = false;
    bool unreadable = false;
    while (readNextStartElement()) {
        const QStringRef n = name();
        if (n == QLatin1String("beats")) {
            // "3+2" counts 5 beats
            const QString text = readElementText().trimmed();
            int sum = 0;
            for (const QString& term : text.split(QLatin1Char('+'))) {
                bool ok = false;
                const int v = term.trimmed().toInt(&ok);
                // An empty term, as in "3+", fails the conversion and makes the signature
                // unreadable.
                if (!ok || v < 1 || v > 1000) {
                    unreadable = true;
                    break;
                }
                sum += v;
            }
            beatCounts << sum;
        } else if (n == QLatin1String("beat-type")) {
            const QString text = readElementText().trimmed();
            bool ok = false;
            const int v = text.toInt(&ok);
            if (!ok || v < 1 || v > 1024)
                unreadable = true;
            // Appended even when unreadable, so that the lists stay paired; a zero from a failed
            // conversion never reaches the division below, because the check before it returns.
            beatTypes << v;
        } else if (n == QLatin1String("time-symbol")) {
            childSymbol = readElementText();
        } else if (n == QLatin1String("senza-misura")) {
            unmeasured = true;
            skipCurrentElement();
        } else {
            skipCurrentElement();
        }
    }
    if (hasError())
        return;
    // Older files of ours carry the symbol as a child element.
    const QString kind = childSymbol.isEmpty() ? symbol : childSymbol;
    const bool common = kind == QLatin1String("common");
    const bool cut = kind == QLatin1String("cut");
    // A symbol without numbers still defines a metre: common is 4/4, cut is 2/2.
    if (beatCounts.isEmpty() && (common || cut)) {
        beatCounts << (common ? 4 : 2);
        beatTypes << (common ? 4 : 2);
    }
    if (unmeasured || unreadable || beatCounts.isEmpty() || beatCounts.size() != beatTypes.size()) {
        addMessage(unmeasured ? TMusicXmlReaderTexts::tr(
                       "A time signature without metre was left out; the previous one stays.")
                              : TMusicXmlReaderTexts::tr(
                                  "A time signature that cannot be read was left out; the previous one stays."));
        return;
    }
    // Composite signatures add their parts: 3/8 + 2/4 is a bar of 7/8.
    double wholes = 0;
    bool oneType = true;
    for (int i = 0; i < beatCounts.size(); ++i) {
        wholes += double(beatCounts.at(i)) / beatTypes.at(i);
        oneType = oneType && beatTypes.at(i) == beatTypes.first();
    }
    int beats = 0;
    int beatType = beatTypes.first();
    for (int b : qAsConst(beatCounts))
        beats += b;
    const QString written = QStringLiteral("%1/%2").arg(beats).arg(beatType);
    int code = TTimeSigClass::tsNone;
    // The symbol is honoured only if the numbers agree with it; "common" on a 3/4 bar gives plain
    // 3/4. Parts of one type are summed, so 3/8 + 2/8 is looked up as 5/8.
    if (oneType) {
        if (common && beats == 4 && beatType == 4)
            code = TTimeSigClass::tsC;
        else if (cut && beats == 2 && beatType == 2)
            code = TTimeSigClass::tsCC;
        else
            code = timeSigData().timeSigFromBeats(beats, beatType);
    }
    // Looks for an equally long bar in other units. For 3/8 + 2/4 the length is 0.875: in quarters
    // that is 3.5 and is passed over, in eighths it is 7, so 7/8 is looked up. The small tolerance
    // absorbs rounding in the division.
    if (code == TTimeSigClass::tsNone) {
        // The same bar in another unit, 12/16 for 6/8 + ... , else a bar without metre of that length.
        for (int unit : {4, 8, 2, 16}) {
            const double count = wholes * unit;
            if (std::abs(count - std::round(count)) > 1e-9)
                continue;
            code = timeSigData().timeSigFromBeats(int(std::round(count)), unit);
            if (code != TTimeSigClass::tsNone) {
                addMessage(TMusicXmlReaderTexts::tr("The time signature %1 was read as %2.")
                               .arg(oneType ? written : TMusicXmlReaderTexts::tr("of several parts"))
                               .arg(QStringLiteral("%1/%2").arg(int(std::round(count))).arg(unit)));
                break;
            }
        }
    }
    // Sets the length readMeasure uses to judge whether a measure is too long.
    barWholes = wholes;
    TNotationBar* bar = score->barAt(barIndex);
    if (code == TTimeSigClass::tsNone) {
        unlistedBarTicks = int(std::lround(wholes * NOTATION_WHOLE_TICKS));
        // A length that rounds to no tick at all, or exceeds 16 whole notes, is not used as a bar.
        if (unlistedBarTicks < 1 || unlistedBarTicks > 16 * NOTATION_WHOLE_TICKS) {
            unlistedBarTicks = 0;
            addMessage(
                TMusicXmlReaderTexts::tr("The time signature %1 cannot be used; the previous one stays.").arg(written));
            return;
        }
        addMessage(TMusicXmlReaderTexts::tr(
                       "The time signature %1 is not available; its bars are read without a time signature.")
                       .arg(written));
    } else {
        unlistedBarTicks = 0;
    }
    if (firstStaffPart == 0) {
        // defaultTimeSig holds the signature in force so far, so the bar is marked as having its
        // own only where the signature really changes.
        if (barIndex > 0 && code != score->defaultTimeSig)
            bar->timeSigCopied = false;
        bar->timeSignature = code;
        score->defaultTimeSig = code;
        if (unlistedBarTicks > 0) {
            bar->irregularLength = unlistedBarTicks;
            // Undoes what readMeasure carried into this bar: if it had taken on the earlier
            // unlisted length, a listed signature has to clear that again.
            unlistedBars.insert(barIndex, unlistedBarTicks);
        } else if (unlistedBars.remove(barIndex) > 0) {
            bar->irregularLength = 0;
        }
    }
    for (int s = 1; s <= staffCount; ++s) {
        TNotationMeasure* m = staffMeasure(s);
        // Remembered per part, so that readMeasure can apply it to the following bars when it
        // differs from the bar's own.
        writtenTimeSig.insert(staffPart(s), code);
        m->timeSignature = code;
        m->timeSigCopied = code == bar->timeSignature;
        // the bar's length is the first part's; a metre of the part's own has its own
        m->irregularLength = m->timeSigCopied ? bar->irregularLength : unlistedBarTicks;
    }
}

// Adds staves up to the given number and never removes any. Each new one is cloned from the staff
// above and inserted right behind it, which keeps the staves adjacent as staffPart() expects.
void TMusicXmlReader::readStaves()
{
    int staves = 1;
    if (!readInteger(staves, 1, 10))
        return;
    while (staffCount < staves) {
        if (score->partCount() >= maximumParts) {
            raiseError(TMusicXmlReaderTexts::tr("Too many parts, at most %1 can be imported.").arg(maximumParts));
            return;
        }
        TNotationPart* last = staffPart(staffCount);
        TNotationPart* copy = last->clone(true);
        score->parts.insert(firstStaffPart + staffCount, copy);
        ++staffCount;
        // The new staff takes over the written key and transposition of the one it was cloned
        // from, so applyWrittenKey starts from the same state for both.
        if (writtenFifths.contains(staffCount - 1))
            writtenFifths.insert(staffCount, writtenFifths.value(staffCount - 1));
        if (staffTranspositions.contains(staffCount - 1))
            staffTranspositions.insert(staffCount, staffTranspositions.value(staffCount - 1));
    }
}

// Gives a staff that exists, whatever the attribute says. With 2 staves, "3" gives 2, while "0" or
// "x" gives 1, each with a message; a missing number means staff 1. It reads the current start
// element and so must be called before any child is read.
int TMusicXmlReader::staffNumber()
{
    const QString text = attributes().value(QStringLiteral("number")).toString().trimmed();
    if (text.isEmpty())
        return 1;
    bool ok = false;
    const int staff = text.toInt(&ok);
    if (ok && staff >= 1 && staff <= staffCount)
        return staff;
    addMessage(TMusicXmlReaderTexts::tr("Staff %1 does not exist; staff %2 was used.")
                   .arg(text)
                   .arg(ok && staff > staffCount ? staffCount : 1));
    return ok && staff > staffCount ? staffCount : 1;
}

void TMusicXmlReader::readClef()
{
    const int staff = staffNumber();
    QString sign;
    int line = 0;
    int octaveChange = 0;
    while (readNextStartElement()) {
        const QStringRef n = name();
        if (n == QLatin1String("sign"))
            sign = readElementText().trimmed();
        else if (n == QLatin1String("line"))
            readInteger(line, 1, 9);
        else if (n == QLatin1String("clef-octave-change"))
            readInteger(octaveChange, -3, 3);
        else
            skipCurrentElement();
    }
    if (hasError())
        return;
    // Notes keep their pitches whatever the clef: a clef the score lacks is shown as the nearest one.
    int clef = NotationClef::Treble;
    bool exact = false;
    if (sign == QLatin1String("G")) {
        exact = line == 2 || line == 0;
    } else if (sign == QLatin1String("F")) {
        clef = NotationClef::Bass;
        exact = line == 4 || line == 0;
    } else if (sign == QLatin1String("C")) {
        clef = line >= 4 ? NotationClef::Tenor : NotationClef::Alto;
        exact = line == 3 || line == 4 || line == 0;
    } else if (sign == QLatin1String("percussion")) {
        clef = NotationClef::Percussion;
        octaveChange = 0;
        exact = true;
    }
    if (!exact) {
        const QString shown = clef == NotationClef::Bass    ? TMusicXmlReaderTexts::tr("bass")
                              : clef == NotationClef::Alto  ? TMusicXmlReaderTexts::tr("alto")
                              : clef == NotationClef::Tenor ? TMusicXmlReaderTexts::tr("tenor")
                                                            : TMusicXmlReaderTexts::tr("treble");
        addMessage(line > 0 ? TMusicXmlReaderTexts::tr("The clef %1 on line %2 is shown as a %3 clef.")
                                  .arg(sign)
                                  .arg(line)
                                  .arg(shown)
                            : TMusicXmlReaderTexts::tr("The clef '%1' is shown as a %2 clef.").arg(sign, shown));
    }
    TNotationPart* part = staffPart(staff);
    // A percussion clef keeps the staff's lines: five unless its staff details give one.
    const int lines = part->staffLines;
    part->setMeasureClef(clef, octaveChange, barIndex);
    // setMeasureClef may change the number of lines, so the count from before the call is compared
    // and five lines are put back. A staff with one line is left as the clef set it.
    if (clef == NotationClef::Percussion && lines == 5 && part->staffLines != 5) {
        part->staffLines = 5;
        part->setStaffLines(5, barIndex);
    }
}

// Only staves of one or five lines can be shown. Any other number leaves the staff as it is, and
// the message names what it is shown with.
void TMusicXmlReader::readStaffDetails()
{
    const int staff = staffNumber();
    int lines = -1;
    while (readNextStartElement()) {
        if (name() == QLatin1String("staff-lines"))
            readInteger(lines, 0, 100);
        else
            skipCurrentElement();
    }
    if (hasError() || lines < 0)
        return;
    TNotationPart* part = staffPart(staff);
    if (lines != 1 && lines != 5) {
        addMessage(TMusicXmlReaderTexts::tr("A staff of %1 lines is shown with %2.")
                       .arg(lines)
                       .arg(part->isOneLine() ? 1 : 5));
        return;
    }
    part->staffLines = lines;
    part->setStaffLines(lines, barIndex);
}

// Splits a transposition into an interval of at most an octave, a direction and whole octaves.
// Diatonic -1 with chromatic -2 is a major second down; with an octave change of -1 added, steps
// are -8 and semitones -14, which fold back to the same second and one octave down.
void TMusicXmlReader::readTranspose()
{
    const bool numbered = attributes().hasAttribute(QStringLiteral("number"));
    const int staff = staffNumber();
    int diatonic = 0;
    int chromatic = 0;
    int octaves = 0;
    while (readNextStartElement()) {
        const QStringRef n = name();
        if (n == QLatin1String("diatonic"))
            readInteger(diatonic, -100, 100);
        else if (n == QLatin1String("chromatic"))
            readInteger(chromatic, -200, 200);
        else if (n == QLatin1String("octave-change"))
            readInteger(octaves, -10, 10);
        else
            skipCurrentElement();
    }
    if (hasError())
        return;
    // Octaves count on top of diatonic and chromatic; intervals beyond an octave fold into them.
    int steps = diatonic + 7 * octaves;
    int semitones = chromatic + 12 * octaves;
    // The steps decide the direction; the semitones do so only when there are no steps.
    const int sign = steps < 0 || (steps == 0 && semitones < 0) ? -1 : 1;
    TTransposition t;
    while (qAbs(steps) > 7) {
        steps -= 7 * sign;
        semitones -= 12 * sign;
        t.octaves += sign;
    }
    int interval = intervalTableLookup(qAbs(steps), semitones * sign);
    if (interval < 0) {
        // Semitones that make whole octaves without any steps, such as chromatic 12 alone, need no
        // interval, just the octaves.
        if (steps == 0 && semitones % 12 == 0) {
            t.octaves += semitones / 12;
            interval = TIntervalNameClass::intUnison;
        } else {
            addMessage(
                TMusicXmlReaderTexts::tr("The transposition diatonic %1 and chromatic %2 was read as %3 semitones.")
                    .arg(diatonic)
                    .arg(chromatic)
                    .arg(semitones));
            // No interval fits both numbers, so the semitones alone decide. Chromatic -14 without
            // steps gives one octave down, as the division drops the fraction, and the remaining 2
            // semitones as an interval, also down.
            t.octaves += semitones / 12;
            interval = intervalForSemitones(qAbs(semitones) % 12);
        }
    }
    // A unison is stored as -1, so that users of the transposition skip the interval and still
    // apply the octaves.
    t.interval = interval == TIntervalNameClass::intUnison ? -1 : interval;
    t.down = sign < 0;
    for (int s = 1; s <= staffCount; ++s) {
        if (numbered && s != staff)
            continue;
        staffTranspositions.insert(s, t);
        // With a target key the staves already show that key, and the written one must not replace
        // it.
        if (targetKey.keyTonality == 0)
            applyWrittenKey(s);
    }
}

// The pitch moves by the staff's transposition, then into the target key; a pitch that cannot
// be spelled there stays as written.
bool TMusicXmlReader::transposeNote(int staff, int& name, int& octave)
{
    // Works on a copy: name and octave are written back only after all steps succeed, so a false
    // result leaves the caller's pitch as written, with no half-done move.
    TPitch pitch(name, octave);
    const TTransposition t = staffTranspositions.value(staff);
    if (t.interval >= 0) {
        const TPitch moved = transposeByInterval(pitch, t.interval, t.down ? TDirectionClass::dirDown : TDirectionClass::dirUp);
        if (moved.isNone()) {
            addMessage(TMusicXmlReaderTexts::tr("Unable to staff transpose note %1.").arg(pitch.text()));
            return false;
        }
        pitch = moved;
    }
    if (t.octaves != 0) {
        const int moved = pitch.octave + t.octaves;
        // Octaves outside 1 to 9 are refused here, before the key transposition is tried.
        if (moved < 1 || moved > 9) {
            addMessage(TMusicXmlReaderTexts::tr("Unable to staff transpose note %1.").arg(pitch.text()));
            return false;
        }
        pitch.octave = moved;
    }
    if (keyInterval >= 0) {
        const TPitch moved = transposeByInterval(pitch, keyInterval, keyDown ? TDirectionClass::dirDown : TDirectionClass::dirUp);
        if (moved.isNone()) {
            addMessage(TMusicXmlReaderTexts::tr("Unable to key transpose note %1.").arg(pitch.text()));
            return false;
        }
        pitch = moved;
    }
    name = pitch.noteName;
    octave = pitch.octave;
    return true;
}

void TMusicXmlReader::readDirection()
{
    // A metronome mark sets the tempo; the playback tempo of the direction's sound only when the
    // direction shows none.
    double soundQuarters = 0;
    // Set once a metronome mark has given a tempo. The sound element may stand before or after the
    // marks, so its tempo is held back and decided on after the whole direction is read; a mark
    // without a usable number leaves it in play.
    bool marked = false;
    while (readNextStartElement()) {
        if (name() == QLatin1String("sound")) {
            soundQuarters = attributes().value(QStringLiteral("tempo")).toDouble();
            skipCurrentElement();
            continue;
        }
        if (name() != QLatin1String("direction-type")) {
            skipCurrentElement();
            continue;
        }
        while (readNextStartElement()) {
            if (name() != QLatin1String("metronome")) {
                skipCurrentElement();
                continue;
            }
            QString unit = QStringLiteral("quarter");
            int dots = 0;
            double perMinute = 0;
            QString perMinuteText;
            bool unitSeen = false;
            bool pair = false;
            while (readNextStartElement()) {
                const QStringRef n = name();
                if (n == QLatin1String("beat-unit")) {
                    // A second beat unit makes a metric modulation, which sets no tempo.
                    pair = unitSeen;
                    unitSeen = true;
                    const QString text = readElementText().trimmed();
                    if (!pair)
                        unit = text;
                } else if (n == QLatin1String("beat-unit-dot")) {
                    // Dots after a second beat unit belong to that unit and must not lengthen the
                    // first.
                    if (!pair)
                        ++dots;
                    skipCurrentElement();
                } else if (n == QLatin1String("per-minute")) {
                    // "ca. 72", "72-80", "72.5": the first number counts.
                    perMinuteText = readElementText().trimmed();
                    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
                    const QRegularExpressionMatch match = number.match(perMinuteText);
                    if (match.hasMatch())
                        perMinute = match.captured(0).toDouble();
                } else {
                    skipCurrentElement();
                }
            }
            if (hasError())
                return;
            if (pair)
                continue;
            // Text without digits leaves perMinute at 0 and is turned down here together with
            // figures out of range.
            if (perMinute < 1 || perMinute > 1000) {
                if (!perMinuteText.isEmpty())
                    addMessage(TMusicXmlReaderTexts::tr("The metronome mark '%1' sets no tempo.").arg(perMinuteText));
                continue;
            }
            // Per-minute counts beat units. Beat unit in 64ths, dots adding halves.
            static const QHash<QString, int> unit64ths = {
                {QStringLiteral("breve"), 128}, {QStringLiteral("whole"), 64}, {QStringLiteral("half"), 32},
                {QStringLiteral("quarter"), 16}, {QStringLiteral("eighth"), 8}, {QStringLiteral("16th"), 4},
                {QStringLiteral("32nd"), 2}};
            const int base = unit64ths.value(unit, 16);
            // Dots add half the unit, then a quarter, and so on: a dotted eighth is 8 + 4 = 12, a
            // double-dotted quarter 16 + 8 + 4 = 28. At 96 per minute the dotted eighth gives 96 *
            // 12 / 16 = 72 quarters. An unknown unit counts as a quarter.
            double unitLength = base;
            for (int d = 1, add = base / 2; d <= dots && add > 0; ++d, add /= 2)
                unitLength += add;
            setTempo(perMinute * unitLength / 16);
            marked = true;
        }
    }
    if (!hasError() && !marked && soundQuarters >= 1 && soundQuarters <= 1000)
        setTempo(soundQuarters);
}

// The score has one tempo: that of the earliest bar with a mark, the first mark of that bar.
void TMusicXmlReader::setTempo(double quarters)
{
    // A negative tempoBar means that no mark was taken yet. Parts are read one after another, so a
    // later part may bring an earlier mark: bar 2 of the second part replaces bar 5 of the first,
    // while a second mark in bar 2 is ignored.
    if (tempoBar >= 0 && barIndex >= tempoBar)
        return;
    tempoBar = barIndex;
    // The score's tempo counts the first bar's beats.
    int code = score->barCount() > 0 ? score->barAt(0)->timeSignature : score->defaultTimeSig;
    // A first bar without a time signature has no beat to count in, so 4/4 is assumed and the
    // tempo stays in quarters.
    if (code == TTimeSigClass::tsNone)
        code = TTimeSigClass::ts44;
    const TTimeSigItem& item = timeSigData().timeSigItem(code);
    // Converts quarters to the beats of the first bar: 120 quarters in 2/2 are 60 halves. In a
    // compound metre three units make a beat, so 72 quarters in 6/8 are 144 eighths and a tempo of
    // 48.
    double tempo = item.beatType > 0 ? quarters * item.beatType / 4 : quarters;
    if (item.compound)
        tempo /= 3;
    // The fraction is cut off, not rounded, and the result is then held within 1 to 1000.
    score->tempo = int(qBound<qint64>(1, qint64(tempo), 1000));
}
