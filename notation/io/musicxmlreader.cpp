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

namespace {

QString tr(const char* text) { return QCoreApplication::translate("TMusicXmlReader", text); }

constexpr int maximumParts = 64;

// Known instrument names set the part's instrument, key range, channel and program.
void identifyInstrument(TNotationPart* part, const QString& text)
{
    int instrument = part->instrumentNumber;
    int range = part->instrumentKeyRange;
    int channel = part->playChannel;
    int program = part->playInstrument;
    if (!TInstrumentData::instance().parseInstrumentName(text, instrument, range, channel, program))
        return;
    part->instrumentNumber = instrument;
    part->instrumentKeyRange = range;
    if (channel >= 1 && channel <= 16)
        part->playChannel = channel;
    if (program >= 0 && program <= 128)
        part->playInstrument = program;
}

} // namespace

TMusicXmlReader::TMusicXmlReader(QIODevice* device) : TXmlStreamReader(device), targetKey(0, 0, true) {}

QString TMusicXmlReader::plainInstrumentName(const QString& text)
{
    QString name = text.trimmed();
    while (name.endsWith(QLatin1Char(')')) && name.contains(QLatin1Char('(')))
        name = name.left(name.lastIndexOf(QLatin1Char('('))).trimmed();
    return name;
}

QString TMusicXmlReader::read(TNotationScore* target)
{
    score = target;
    score->reset();
    score->justified = njMulti;
    QString publicId;
    if (readToRootElement(QStringLiteral("score-partwise"), publicId)) {
        if (name() != QLatin1String("score-partwise")) {
            raiseError(tr("Missing top-level element 'score-partwise'."));
        } else {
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
        raiseError(tr("Missing top-level element 'score-partwise'."));
    }
    if (!hasError())
        complete();
    score->adoptLoadedSettings();
    if (score->tonality == 0)
        score->tonality = 1;
    score = nullptr;
    return hasError() ? errorText() : QString();
}

int TMusicXmlReader::nextPlayChannel()
{
    // Channels 1 to 16 in turn, leaving 10 to percussion.
    int channel = channelsUsed % 15 + 1;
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

void TMusicXmlReader::readScorePart()
{
    const QString id = attributes().value(QStringLiteral("id")).toString();
    if (id.isEmpty()) {
        raiseError(tr("Missing score-part id."));
        return;
    }
    if (partTable.contains(id)) {
        raiseError(tr("Duplicate score-part id '%1'.").arg(id));
        return;
    }
    if (score->partCount() >= maximumParts) {
        raiseError(tr("Too many parts, at most %1 can be imported.").arg(maximumParts));
        return;
    }
    TNotationPart* part = score->insertPart(-1);
    partTable.insert(id, part);
    part->playChannel = nextPlayChannel();
    while (readNextStartElement()) {
        const QStringRef n = name();
        if (n == QLatin1String("part-name")) {
            const QString text = readElementText();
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

void TMusicXmlReader::readScoreInstrument(TNotationPart* part)
{
    const QString id = attributes().value(QStringLiteral("id")).toString();
    if (id.isEmpty()) {
        raiseError(tr("Missing score-instrument id."));
        return;
    }
    TInstrumentRecord& record = instruments[id];
    if (record.scoreInstrument) {
        raiseError(tr("Duplicate score-instrument id '%1'.").arg(id));
        return;
    }
    record.scoreInstrument = true;
    while (readNextStartElement()) {
        if (name() == QLatin1String("instrument-name")) {
            const QString plain = plainInstrumentName(readElementText());
            if (!plain.isEmpty()) {
                record.name = plain;
                if (part->instrumentNumber == 0)
                    identifyInstrument(part, plain);
            }
        } else {
            skipCurrentElement();
        }
    }
}

void TMusicXmlReader::readMidiInstrument(TNotationPart* part)
{
    const QString id = attributes().value(QStringLiteral("id")).toString();
    if (id.isEmpty()) {
        raiseError(tr("Missing midi-instrument id."));
        return;
    }
    TInstrumentRecord& record = instruments[id];
    if (record.midiInstrument) {
        raiseError(tr("Duplicate midi-instrument id '%1'.").arg(id));
        return;
    }
    record.midiInstrument = true;
    while (readNextStartElement()) {
        const QStringRef n = name();
        if (n == QLatin1String("midi-channel"))
            record.channel = elementInt(1, 16);
        else if (n == QLatin1String("midi-program"))
            record.program = elementInt(1, 128);
        else if (n == QLatin1String("midi-unpitched"))
            record.unpitched = elementInt(1, 128);
        else
            skipCurrentElement();
    }
    if (record.channel > 0 && (record.program > 0 || record.unpitched > 0)) {
        part->playChannel = record.channel;
        if (record.channel == 10 && record.unpitched > 0) {
            part->playInstrument = 0;
            // midi-unpitched counts MIDI notes from 1
            record.percussionNote = noteNameForMidi(record.unpitched - 1, true, record.percussionOctave);
        } else if (record.program > 0)
            part->playInstrument = record.program;
    } else if (record.program > 0) {
        part->playInstrument = record.program;
    }
}

void TMusicXmlReader::readPart()
{
    const QString id = attributes().value(QStringLiteral("id")).toString();
    if (id.isEmpty()) {
        raiseError(tr("Missing part id."));
        return;
    }
    TNotationPart* part = partTable.value(id);
    if (!part) {
        raiseError(tr("Unknown part id '%1'.").arg(id));
        return;
    }
    firstStaffPart = score->parts.indexOf(part);
    staffCount = 1;
    firstMeasureNumber = -1;
    staffInterval = -1;
    staffDown = false;
    while (readNextStartElement()) {
        if (name() == QLatin1String("measure"))
            readMeasure();
        else
            skipCurrentElement();
    }
    if (staffCount == 2)
        part->hasBrace = true;
}

TNotationPart* TMusicXmlReader::staffPart(int staff) const
{
    return score->partAt(firstStaffPart + staff - 1);
}

TNotationMeasure* TMusicXmlReader::staffMeasure(int staff) const
{
    TNotationPart* part = staffPart(staff);
    return part ? part->measureAt(barIndex) : nullptr;
}

void TMusicXmlReader::readMeasure()
{
    const int number = attributeInt(QStringLiteral("number"), 0, 1000);
    if (hasError())
        return;
    if (firstMeasureNumber < 0)
        firstMeasureNumber = number;
    if (number < firstMeasureNumber) {
        raiseError(tr("Unexpected measure number %1.").arg(number));
        return;
    }
    barIndex = number - firstMeasureNumber;
    while (score->barCount() < barIndex + 1)
        score->insertBar(-1);
    TNotationBar* bar = score->barAt(barIndex);
    for (int s = 1; s <= staffCount; ++s) {
        TNotationPart* part = staffPart(s);
        while (part->count() < barIndex + 1)
            part->insertMeasure(-1);
        part->measureAt(barIndex)->setBarSettings(*bar);
    }
    total = 0;
    voiceTable.clear();
    lastStaff = 0;
    lastVoice = 0;
    pendingBackup = 0;
    lastNoteEvent = nullptr;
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
        if (!hasError() && total > qint64(longestDuration) * 64)
            raiseError(tr("Measure %1 is too long.").arg(number));
    }
}

void TMusicXmlReader::readAttributes()
{
    while (readNextStartElement()) {
        const QStringRef n = name();
        if (n == QLatin1String("divisions")) {
            divisionsPerQuarter = elementInt(1, 16000);
            divisionsPerWhole = divisionsPerQuarter * 4;
            longestDuration = divisionsPerWhole;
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

void TMusicXmlReader::readKey()
{
    QString mode;
    bool hasMode = false;
    int fifths = 0;
    while (readNextStartElement()) {
        if (name() == QLatin1String("mode")) {
            mode = readElementText();
            hasMode = true;
        } else if (name() == QLatin1String("fifths")) {
            fifths = elementInt(-7, 7);
        } else {
            skipCurrentElement();
        }
    }
    if (hasError())
        return;
    int tonality = 0;
    if (hasMode) {
        if (mode == QLatin1String("major"))
            tonality = 1;
        else if (mode == QLatin1String("minor"))
            tonality = 2;
        else {
            raiseError(tr("Unknown mode value '%1'.").arg(mode));
            return;
        }
    }
    TNotationKey key = makeKey(qAbs(fifths), fifths >= 0 ? 0 : 1);
    if (targetKey.keyTonality != 0) {
        if (hasMode && tonality != targetKey.keyTonality) {
            raiseError(tr("Mismatching transposition tonality expected %1, got %2.")
                           .arg(tonalityData().tonalityItem(targetKey.keyTonality).name, mode));
            return;
        }
        // The upward interval below an octave from the document's tonic to the target's.
        const TKey source(targetKey.keyTonality, qAbs(fifths), fifths >= 0);
        const int from = source.tonic();
        const int to = targetKey.tonic();
        keyInterval = -1;
        keyDown = false;
        if (from != to) {
            int interval = intervalBetween(from, from < to ? 5 : 4, to, 5);
            if (interval > TIntervalNameClass::intPer5) {
                interval = intervalInversion(interval);
                keyDown = true;
            }
            keyInterval = interval;
        }
        key = makeKey(targetKey.accidentals(), targetKey.accidentals() == 0 ? 2 : (targetKey.sharps() ? 0 : 1));
        tonality = targetKey.keyTonality;
    }
    for (int s = 1; s <= staffCount; ++s)
        staffPart(s)->setKey(key, barIndex);
    score->setKeySignature(key);
    score->tonality = tonality;
}

void TMusicXmlReader::readTime()
{
    const QString symbol = attributes().value(QStringLiteral("symbol")).toString();
    QString childSymbol;
    int beats = 0;
    int beatType = 0;
    while (readNextStartElement()) {
        const QStringRef n = name();
        if (n == QLatin1String("beats"))
            beats = elementInt(1, 100);
        else if (n == QLatin1String("beat-type"))
            beatType = elementInt(2, 16);
        else if (n == QLatin1String("time-symbol"))
            childSymbol = readElementText();
        else
            skipCurrentElement();
    }
    if (hasError())
        return;
    // Older files of ours carry the symbol as a child element.
    const QString kind = childSymbol.isEmpty() ? symbol : childSymbol;
    int code = TTimeSigClass::tsNone;
    int barLength = 0;
    if (kind == QLatin1String("common") && beats == 4 && beatType == 4) {
        code = TTimeSigClass::tsC;
    } else if (kind == QLatin1String("cut") && beats == 2 && beatType == 2) {
        code = TTimeSigClass::tsCC;
    } else if (kind == QLatin1String("common") || kind == QLatin1String("cut")) {
        code = kind == QLatin1String("common") ? TTimeSigClass::tsC : TTimeSigClass::tsCC;
    } else if (!kind.isEmpty() && kind != QLatin1String("normal") && !childSymbol.isEmpty()) {
        raiseError(tr("Unexpected time-symbol '%1'.").arg(kind));
        return;
    }
    if (code == TTimeSigClass::tsC || code == TTimeSigClass::tsCC) {
        barLength = divisionsPerWhole;
    } else {
        code = timeSigData().timeSigFromBeats(beats, beatType);
        if (code == TTimeSigClass::tsNone) {
            raiseError(tr("Unexpected beats '%1' and beat-type %2 combination.").arg(beats).arg(beatType));
            return;
        }
        if (beatType != 0)
            barLength = beats * divisionsPerWhole / beatType;
    }
    longestDuration = barLength;
    TNotationBar* bar = score->barAt(barIndex);
    if (firstStaffPart == 0) {
        if (barIndex > 0 && code != score->defaultTimeSig)
            bar->timeSigCopied = false;
        bar->timeSignature = code;
        score->defaultTimeSig = code;
    }
    for (int s = 1; s <= staffCount; ++s) {
        TNotationMeasure* m = staffMeasure(s);
        m->timeSignature = code;
        m->timeSigCopied = code == bar->timeSignature;
    }
}

void TMusicXmlReader::readStaves()
{
    const int staves = elementInt(1, 10);
    if (hasError())
        return;
    while (staffCount < staves) {
        if (score->partCount() >= maximumParts) {
            raiseError(tr("Too many parts, at most %1 can be imported.").arg(maximumParts));
            return;
        }
        TNotationPart* last = staffPart(staffCount);
        TNotationPart* copy = last->clone(true);
        score->parts.insert(firstStaffPart + staffCount, copy);
        ++staffCount;
    }
}

int TMusicXmlReader::staffNumber()
{
    if (!attributes().hasAttribute(QStringLiteral("number")))
        return 1;
    return attributeInt(QStringLiteral("number"), 1, staffCount);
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
            sign = readElementText();
        else if (n == QLatin1String("line"))
            line = elementInt(1, 5);
        else if (n == QLatin1String("clef-octave-change"))
            octaveChange = elementInt(-3, 3);
        else
            skipCurrentElement();
    }
    if (hasError())
        return;
    int clef = -1;
    if (sign == QLatin1String("G") && line == 2)
        clef = NotationClef::Treble;
    else if (sign == QLatin1String("F") && line == 4)
        clef = NotationClef::Bass;
    else if (sign == QLatin1String("C") && line == 3)
        clef = NotationClef::Alto;
    else if (sign == QLatin1String("C") && line == 4)
        clef = NotationClef::Tenor;
    else if (sign == QLatin1String("percussion") && line == 2) {
        clef = NotationClef::Percussion;
        octaveChange = 0;
    }
    if (clef < 0) {
        raiseError(tr("Unexpected sign '%1' and line %2 combination.").arg(sign).arg(line));
        return;
    }
    staffPart(staff)->setMeasureClef(clef, octaveChange, barIndex);
}

void TMusicXmlReader::readStaffDetails()
{
    const int staff = staffNumber();
    int lines = 0;
    while (readNextStartElement()) {
        if (name() == QLatin1String("staff-lines"))
            lines = elementInt(1, 5);
        else
            skipCurrentElement();
    }
    if (hasError() || lines == 0)
        return;
    if (lines != 1 && lines != 5) {
        raiseError(tr("Unexpected staff-lines %1.").arg(lines));
        return;
    }
    TNotationPart* part = staffPart(staff);
    part->staffLines = lines;
    part->setStaffLines(lines, barIndex);
}

void TMusicXmlReader::readTranspose()
{
    const bool numbered = attributes().hasAttribute(QStringLiteral("number"));
    const int staff = staffNumber();
    int diatonic = 0;
    int chromatic = 0;
    while (readNextStartElement()) {
        const QStringRef n = name();
        if (n == QLatin1String("diatonic"))
            diatonic = elementInt(-7, 7);
        else if (n == QLatin1String("chromatic"))
            chromatic = elementInt(-12, 12);
        else if (n == QLatin1String("octave-change"))
            elementInt(-5, 5);
        else
            skipCurrentElement();
    }
    if (hasError())
        return;
    const int sign = diatonic < 0 ? -1 : 1;
    const int interval = intervalTableLookup(qAbs(diatonic), chromatic * sign);
    if (interval < 0) {
        raiseError(tr("Unexpected transpose diatonic %1 and chromatic %2 combination.").arg(diatonic).arg(chromatic));
        return;
    }
    staffInterval = interval == TIntervalNameClass::intUnison ? -1 : interval;
    staffDown = diatonic < 0;
    if (staffInterval < 0)
        return;
    // A transposing part's key signature, read at written pitch, becomes the sounding one.
    const TNotationPart* part = staffPart(staff);
    const TKey written(TTonalityClass::tonMajor, part->keyCount, part->keyKind != 1);
    const TKey sounding = written.transpose(staffInterval, staffDown ? TDirectionClass::dirDown : TDirectionClass::dirUp,
                                            TTonalityClass::tonMajor);
    const TNotationKey key = makeKey(sounding.accidentals(), sounding.accidentals() == 0 ? 2 : (sounding.sharps() ? 0 : 1));
    for (int s = 1; s <= staffCount; ++s)
        if (!numbered || s == staff)
            staffPart(s)->setKey(key, barIndex);
}

bool TMusicXmlReader::transposeNote(int& name, int& octave)
{
    TPitch pitch(name, octave);
    if (staffInterval >= 0) {
        const TPitch moved = transposeByInterval(pitch, staffInterval,
                                                 staffDown ? TDirectionClass::dirDown : TDirectionClass::dirUp);
        if (moved.isNone())
            return raiseError(tr("Unable to staff transpose note %1.").arg(pitch.text()));
        pitch = moved;
    }
    if (keyInterval >= 0) {
        const TPitch moved = transposeByInterval(pitch, keyInterval, keyDown ? TDirectionClass::dirDown : TDirectionClass::dirUp);
        if (moved.isNone())
            return raiseError(tr("Unable to key transpose note %1.").arg(pitch.text()));
        pitch = moved;
    }
    name = pitch.noteName;
    octave = pitch.octave;
    return true;
}

void TMusicXmlReader::readDirection()
{
    while (readNextStartElement()) {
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
            int perMinute = 0;
            while (readNextStartElement()) {
                const QStringRef n = name();
                if (n == QLatin1String("beat-unit"))
                    unit = readElementText();
                else if (n == QLatin1String("beat-unit-dot")) {
                    ++dots;
                    skipCurrentElement();
                } else if (n == QLatin1String("per-minute"))
                    perMinute = elementInt(1, 300);
                else
                    skipCurrentElement();
            }
            if (hasError() || perMinute == 0)
                continue;
            // Per-minute counts beat units; the score's tempo counts the first bar's beats.
            // Beat unit in 64ths, dots adding halves.
            static const QHash<QString, int> unit64ths = {
                {QStringLiteral("breve"), 128}, {QStringLiteral("whole"), 64}, {QStringLiteral("half"), 32},
                {QStringLiteral("quarter"), 16}, {QStringLiteral("eighth"), 8}, {QStringLiteral("16th"), 4},
                {QStringLiteral("32nd"), 2}};
            const int base = unit64ths.value(unit, 16);
            qint64 unitLength = base;
            for (int d = 1, add = base / 2; d <= dots && add > 0; ++d, add /= 2)
                unitLength += add;
            const qint64 quarters = qint64(perMinute) * unitLength / 16;
            int code = score->barCount() > 0 ? score->barAt(0)->timeSignature : score->defaultTimeSig;
            if (code == TTimeSigClass::tsNone)
                code = TTimeSigClass::ts44;
            const TTimeSigItem& item = timeSigData().timeSigItem(code);
            qint64 tempo = item.beatType > 0 ? quarters * item.beatType / 4 : quarters;
            if (item.compound)
                tempo /= 3;
            score->tempo = int(qBound<qint64>(1, tempo, 1000));
        }
    }
}
