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

#include <QCoreApplication>

#include <cmath>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("TMusicXmlReader", text); }

int typeOfText(const QString& text)
{
    static const QHash<QString, int> types = {
        {QStringLiteral("breve"), 5}, {QStringLiteral("whole"), 1}, {QStringLiteral("half"), 2},
        {QStringLiteral("quarter"), 4}, {QStringLiteral("eighth"), 8}, {QStringLiteral("16th"), 16},
        {QStringLiteral("32nd"), 32}};
    return types.value(text, -1);
}

int accidentalOfText(const QString& text)
{
    static const QHash<QString, int> marks = {
        {QStringLiteral("double-flat"), 1}, {QStringLiteral("flat-flat"), 1}, {QStringLiteral("flat"), 2},
        {QStringLiteral("natural"), 3}, {QStringLiteral("sharp"), 4}, {QStringLiteral("sharp-sharp"), 5},
        {QStringLiteral("double-sharp"), 5}};
    return marks.value(text, 0);
}

} // namespace

int TMusicXmlReader::typeForDivisions(qint64 length) const
{
    if (length == qint64(divisionsPerWhole) * 2)
        return 5;
    if (length <= 0 || divisionsPerWhole % length != 0)
        return -1;
    return int(divisionsPerWhole / length);
}

void TMusicXmlReader::readBackup()
{
    int duration = 0;
    while (readNextStartElement()) {
        if (name() == QLatin1String("duration"))
            duration = elementInt(0, longestDuration);
        else
            skipCurrentElement();
    }
    if (hasError())
        return;
    if (duration == total)
        total = 0;
    else if (duration < total)
        pendingBackup = duration;
    else
        raiseError(tr("Backup goes too far, backup=%1, totalDivisions=%2.").arg(duration).arg(total));
}

void TMusicXmlReader::readForward()
{
    int duration = 0;
    int voice = 0;
    int staff = 1;
    while (readNextStartElement()) {
        const QStringRef n = name();
        if (n == QLatin1String("duration"))
            duration = elementInt(0, longestDuration);
        else if (n == QLatin1String("voice"))
            voice = elementInt(1, 10);
        else if (n == QLatin1String("staff"))
            staff = elementInt(1, staffCount);
        else
            skipCurrentElement();
    }
    if (hasError())
        return;
    if (duration < 1) {
        raiseError(tr("Missing duration."));
        return;
    }
    const int type = typeForDivisions(duration);
    if (type < 0) {
        raiseError(tr("Unexpected duration %1.").arg(duration));
        return;
    }
    TNotationVoice* v = voiceFor(staff, voice, false);
    if (!v)
        return;
    v->appendEvent(type, 0, false);
    total += duration;
    lastStaff = staff;
    lastVoice = voice;
}

TNotationVoice* TMusicXmlReader::voiceFor(int staff, int voiceNumber, bool fillPartialBackup)
{
    TNotationMeasure* measure = staffMeasure(staff);
    if (!measure) {
        raiseError(tr("Missing pitch."));
        return nullptr;
    }
    const QPair<int, int> key(staff, voiceNumber);
    TNotationVoice* voice = voiceTable.value(key);
    if (voice)
        return voice;
    if (measure->voiceCount() == 1)
        measure->voiceAt(0)->stemDirection = 2;
    voice = measure->appendVoice(new TNotationVoice);
    voiceTable.insert(key, voice);
    const int count = measure->voiceCount();
    if (count > 1)
        voice->stemDirection = count % 2 == 1 ? 2 : 1;
    if (fillPartialBackup && pendingBackup > 0) {
        TNotationVoice* previous = voiceTable.value(qMakePair(lastStaff, lastVoice));
        if (!previous || previous == voice) {
            raiseError(tr("Backup partial with no previous voices."));
            return nullptr;
        }
        qint64 offset = total - pendingBackup;
        for (int i = 0; i < previous->count() && offset > 0; ++i) {
            const TNotationEvent* e = previous->event(i);
            qint64 length = durationTicks(e->duration, e->dotCount, divisionsPerWhole);
            if (e->hasTuplet())
                length = length * e->tupletRight / e->tupletLeft;
            if (length == 0) {
                raiseError(tr("Backup partial previous voice has event with duration=0."));
                return nullptr;
            }
            if (length > offset) {
                raiseError(tr("Backup partial goes to middle of previous voice event, backup=%1, totalDivisions=%2, "
                              "remainder=%3, eventDuration=%4.")
                               .arg(pendingBackup).arg(total).arg(offset).arg(length));
                return nullptr;
            }
            TNotationEvent* copy = voice->appendEvent(e->duration, e->dotCount, false);
            copy->tupletBase = e->tupletBase;
            copy->tupletLeft = e->tupletLeft;
            copy->tupletRight = e->tupletRight;
            offset -= length;
        }
        if (offset > 0) {
            raiseError(tr("Backup partial previous voice, not enough events, backup=%1, totalDivisions=%2, remaining=%3.")
                           .arg(pendingBackup).arg(total).arg(offset));
            return nullptr;
        }
        pendingBackup = 0;
    }
    return voice;
}

void TMusicXmlReader::readNote()
{
    const bool invisible = attributes().value(QStringLiteral("print-object")) == QLatin1String("no");
    bool chord = false, rest = false, grace = false, tied = false;
    int noteName = NOTATION_NO_NOTE;
    int octave = -1;
    int restPosition = -1;
    int duration = 0, dots = 0, voice = 1, staff = 1, stem = 0, accidental = 0;
    int actual = 0, normal = 0, normalType = 0, tupletPosition = 0;
    bool timeModification = false;
    QString typeText;
    bool hasType = false;
    QString instrumentId;
    auto readStepOctave = [&](const QString& stepName, const QString& octaveName, bool withAlter) {
        QString step;
        int alter = 0;
        while (readNextStartElement()) {
            const QStringRef n = name();
            if (n == stepName)
                step = readElementText();
            else if (withAlter && n == QLatin1String("alter"))
                alter = elementInt(-2, 2);
            else if (n == octaveName)
                octave = elementInt(0, 9);
            else
                skipCurrentElement();
        }
        return qMakePair(step, alter);
    };
    while (readNextStartElement()) {
        const QStringRef n = name();
        if (n == QLatin1String("chord")) {
            chord = true;
            skipCurrentElement();
        } else if (n == QLatin1String("pitch") || n == QLatin1String("unpitched")) {
            const bool pitched = n == QLatin1String("pitch");
            const auto sa = readStepOctave(pitched ? QStringLiteral("step") : QStringLiteral("display-step"),
                                           pitched ? QStringLiteral("octave") : QStringLiteral("display-octave"),
                                           pitched);
            if (hasError())
                break;
            noteName = noteNameFromStep(sa.first, sa.second);
            if (noteName == NOTATION_NO_NOTE)
                raiseError(tr("Unexpected step '%1' and alter %2.").arg(sa.first).arg(sa.second));
        } else if (n == QLatin1String("rest")) {
            rest = true;
            const int saved = octave;
            octave = -1;
            const auto sa = readStepOctave(QStringLiteral("display-step"), QStringLiteral("display-octave"), false);
            if (hasError())
                break;
            if (!sa.first.isEmpty()) {
                const int restName = noteNameFromStep(sa.first, 0);
                if (restName == NOTATION_NO_NOTE) {
                    raiseError(tr("Unexpected display-step '%1'.").arg(sa.first));
                    break;
                }
                restPosition = midiNoteNumber(restName, (octave < 0 ? 4 : octave) + 1);
            }
            octave = saved;
        } else if (n == QLatin1String("duration")) {
            duration = elementInt(0, longestDuration);
        } else if (n == QLatin1String("dot")) {
            ++dots;
            skipCurrentElement();
        } else if (n == QLatin1String("instrument")) {
            instrumentId = attributes().value(QStringLiteral("id")).toString();
            skipCurrentElement();
        } else if (n == QLatin1String("voice")) {
            voice = elementInt(1, 10);
        } else if (n == QLatin1String("type")) {
            typeText = readElementText();
            hasType = true;
        } else if (n == QLatin1String("time-modification")) {
            timeModification = true;
            while (readNextStartElement()) {
                const QStringRef c = name();
                if (c == QLatin1String("actual-notes"))
                    actual = elementInt(2, 10);
                else if (c == QLatin1String("normal-notes"))
                    normal = elementInt(2, 10);
                else if (c == QLatin1String("normal-type")) {
                    const QString t = readElementText();
                    normalType = typeOfText(t);
                    if (normalType < 0)
                        raiseError(tr("Unexpected normal-type '%1'.").arg(t));
                } else
                    skipCurrentElement();
            }
            if (!hasError() && (actual == 0 || normal == 0))
                raiseError(tr("Actual-notes %1 or normal-notes %2 missing.").arg(actual).arg(normal));
            else if (!hasError() && actual == normal)
                raiseError(tr("Actual-notes %1 is the same as normal-notes %2.").arg(actual).arg(normal));
        } else if (n == QLatin1String("stem")) {
            const QString t = readElementText();
            if (t == QLatin1String("down"))
                stem = 1;
            else if (t == QLatin1String("up"))
                stem = 2;
            else if (t != QLatin1String("none") && t != QLatin1String("double"))
                raiseError(tr("Unexpected stem '%1'.").arg(t));
        } else if (n == QLatin1String("accidental")) {
            const QString t = readElementText();
            accidental = accidentalOfText(t);
            if (accidental == 0)
                raiseError(tr("Unexpected accidental '%1'.").arg(t));
            else if (noteName != NOTATION_NO_NOTE && accidental != noteName % 5 + 1)
                raiseError(tr("Accidental %1 does not match pitch alter %2.").arg(t, noteNameToText(noteName)));
        } else if (n == QLatin1String("staff")) {
            staff = elementInt(1, staffCount);
        } else if (n == QLatin1String("beam")) {
            int number = 1;
            if (attributes().hasAttribute(QStringLiteral("number")))
                number = attributeInt(QStringLiteral("number"), 1, 3);
            const QString t = readElementText();
            static const QStringList beams = {QStringLiteral("begin"), QStringLiteral("continue"), QStringLiteral("end"),
                                              QStringLiteral("backward hook"), QStringLiteral("forward hook")};
            if (!hasError() && !beams.contains(t))
                raiseError(tr("Unexpected beam number %1 value '%2' in note.").arg(number).arg(t));
        } else if (n == QLatin1String("tie")) {
            if (attributes().value(QStringLiteral("type")) == QLatin1String("start"))
                tied = true;
            skipCurrentElement();
        } else if (n == QLatin1String("grace")) {
            grace = true;
            skipCurrentElement();
        } else if (n == QLatin1String("notations")) {
            while (readNextStartElement()) {
                if (name() == QLatin1String("tuplet")) {
                    const QString t = attributes().value(QStringLiteral("type")).toString();
                    if (t == QLatin1String("start"))
                        tupletPosition = ntpStart;
                    else if (t == QLatin1String("stop"))
                        tupletPosition = ntpEnd;
                    else if (!t.isEmpty())
                        raiseError(tr("Unexpected type '%1'.").arg(t));
                }
                skipCurrentElement();
            }
        } else {
            skipCurrentElement();
        }
    }
    if (hasError())
        return;
    if (!instrumentId.isEmpty() && !instruments.contains(instrumentId)) {
        raiseError(tr("Unknown note instrument id '%1'.").arg(instrumentId));
        return;
    }
    if (!instrumentId.isEmpty()) {
        const TInstrumentRecord& record = instruments[instrumentId];
        if (record.channel == 10 && record.unpitched > 0 && record.percussionNote != NOTATION_NO_NOTE) {
            noteName = record.percussionNote;
            octave = record.percussionOctave - 1;
        }
    }
    if (!rest && (noteName == NOTATION_NO_NOTE || octave < 0)) {
        raiseError(tr("Missing pitch."));
        return;
    }
    if (grace)
        return;
    int modelOctave = octave + 1;
    const TNotationMeasure* firstStaffMeasure = staffMeasure(1);
    if (!rest && !(firstStaffMeasure && firstStaffMeasure->isOneLine()) && !transposeNote(noteName, modelOctave))
        return;
    // A written accidental belongs to the pitch before it moved.
    if (staffInterval >= 0 || keyInterval >= 0)
        accidental = 0;
    if (chord) {
        if (rest) {
            raiseError(tr("Unexpected chord and rest in note."));
            return;
        }
        if (!lastNoteEvent || lastNoteEvent->rest) {
            raiseError(tr("Note has chord, but previous note is missing or is a rest."));
            return;
        }
        if (!invisible && !lastNoteEvent->rest) {
            TNotationNote* note = lastNoteEvent->addNote(noteName, modelOctave, tied);
            note->accidental = accidental;
            note->dotCount = dots;
        }
        return;
    }
    if (duration < 1) {
        raiseError(tr("Missing duration."));
        return;
    }
    if (dots > 3) {
        raiseError(tr("Unexpected dot count %1.").arg(dots));
        return;
    }
    qint64 length = qint64(duration) * (1 << dots) / ((1 << (dots + 1)) - 1);
    if (timeModification)
        length = length * actual / normal;
    // The note value from the exact length: a quintuplet sixteenth of 30
    // divisions lasts 6, whose undotted length 7.5 must not be cut to 7.
    double exact = double(duration) * (1 << dots) / ((1 << (dots + 1)) - 1);
    if (timeModification)
        exact = exact * actual / normal;
    int value = -1;
    if (length == qint64(divisionsPerWhole) * 2)
        value = 5;
    else if (length > 0)
        value = int(std::lround(double(divisionsPerWhole) / exact));
    int type = 0;
    if (hasType) {
        const int named = typeOfText(typeText);
        if (rest && named == 1)
            type = 1;
        else if (named > 0 && named == value)
            type = named;
        else {
            raiseError(tr("Unexpected duration %1 and type %2 combination.").arg(duration).arg(typeText));
            return;
        }
    }
    TNotationVoice* v = voiceFor(staff, voice, true);
    if (!v)
        return;
    TNotationMeasure* measure = staffMeasure(staff);
    if (rest && restPosition >= 0) {
        int middle = -1;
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
    TNotationEvent* event = v->appendEvent(type, dots, rest && !invisible);
    event->stemDirection = stem;
    if (timeModification) {
        event->tupletBase = normalType > 0 ? normalType : type;
        event->tupletLeft = actual;
        event->tupletRight = normal;
        event->tupletPosition = tupletPosition != 0 ? tupletPosition : ntpMiddle;
    }
    total += duration;
    lastStaff = staff;
    lastVoice = voice;
    lastNoteEvent = event;
    if (invisible) {
        event->rest = false;
        return;
    }
    if (!rest) {
        TNotationNote* note = event->addNote(noteName, modelOctave, tied);
        note->accidental = accidental;
        note->dotCount = dots;
    }
}

void TMusicXmlReader::complete()
{
    score->syncBarsAndMeasures();
    for (int b = 0; b < score->barCount(); ++b) {
        TNotationBar* bar = score->barAt(b);
        int content = 0;
        bool consistent = true;
        int seen = -1;
        for (int i = 0; i < score->partCount(); ++i) {
            TNotationMeasure* m = score->partAt(i)->measureAt(b);
            if (!m)
                continue;
            // Voices holding nothing or a single rest go, one voice always stays.
            for (int v = m->voiceCount() - 1; v >= 0 && m->voiceCount() > 1; --v) {
                const TNotationVoice* voice = m->voiceAt(v);
                if (voice->count() == 0 || (voice->count() == 1 && voice->event(0)->rest))
                    m->voices.removeAt(v);
            }
            if (m->voiceCount() == 1)
                m->voiceAt(0)->stemDirection = 0;
            for (int v = 0; v < m->voiceCount(); ++v) {
                m->voiceAt(v)->normaliseTuplets();
                m->voiceAt(v)->assignTicks();
            }
            const int length = m->contentLength();
            content = qMax(content, length);
            if (length > 0) {
                if (seen >= 0 && seen != length)
                    consistent = false;
                seen = length;
            }
        }
        const int full = bar->timeSigLength();
        if (content > 0 && content < full) {
            bar->irregularLength = content;
            for (int i = 0; i < score->partCount(); ++i) {
                TNotationMeasure* m = score->partAt(i)->measureAt(b);
                if (m && m->timeSignature == bar->timeSignature)
                    m->irregularLength = content;
            }
        }
        if (!consistent)
            for (int i = 0; i < score->partCount(); ++i)
                if (TNotationMeasure* m = score->partAt(i)->measureAt(b))
                    m->regroupVoices(true);
    }
}
