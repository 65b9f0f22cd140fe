/*
 * Keeps the settings of a cadence drill and turns a randomly chosen recorded cadence into a score
 * in the wanted key and its MIDI data. prepareCadence picks and loads the file, then hands the
 * score to prepareCadenceScore, which lays it out, takes the notes from it and only then finishes
 * the lower staff for showing. Free functions pick a random key signature and look up grouping
 * texts.
 */
#include "drills/drillcadence.h"

#include "core/random.h"
#include "notation/score.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "settings/programsettings.h"
#include "sound/midi/midimessages.h"
#include "sound/midi/smf.h"
#include "theory/cadencefiles.h"

TDrillCadence::TDrillCadence(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetCadence();
}

void TDrillCadence::resetCadence()
{
    cadenceFilter = TCadenceFilter();
    questionTimeSig = answerTimeSig = TTimeSigClass::tsNone;
    questionGrouping.clear();
    questionBeaming.clear();
    answerGrouping.clear();
    answerBeaming.clear();
    groupings.clear();
}

QString TDrillCadence::prepareCadence(TSMF &smf, TNotationScore &score, QString &fileName, const TKey &key)
{
    const TCadenceMidiFile *file = TCadenceMidiFileList::instance().randomFile(cadenceFilter);
    if (!file)
        return tr("Unable to choose a cadence to prepare.");
    // Set before loading, so the caller knows which file was chosen even when its XML cannot be
    // read.
    fileName = file->fileName;
    const QString error = score.loadXmlBlob(file->xml, key);
    if (!error.isEmpty())
        return error + tr(" in file ") + fileName;
    prepareCadenceScore(score, smf, file->isPiano);
    return QString();
}

void TDrillCadence::prepareCadenceScore(TNotationScore &score, TSMF &smf, bool isPiano)
{
    for (int p = 0; p < score.partCount(); ++p)
        score.partAt(p)->partName.clear();
    if (score.partCount() == 2) {
        TNotationPart *lower = score.partAt(1);
        lower->setStemDirection(0, 2);
        lower->setStemDirection(1, 1);
        // Bars drawn as whole-bar rests keep their voices' rests as they are.
        for (int m = 0; m < lower->count(); ++m)
            if (!lower->measureAt(m)->barRest)
                lower->measureAt(m)->mergeSharedRests();
    }
    score.relayout();

    // The notes are taken while the lower part still has its separate voices; the piano merge
    // further down changes the shown score but not smf.
    TMidiPlayTrackSet set;
    score.getPlayNotes(set, -1);
    set.key = TKey(TTonalityClass::tonMajor, 0, false);
    smf.reset();
    smf.setFromTrackSet(set);
    const int emphasis = programSettings()->midi_emph_cho;
    // A note-on with velocity 0 means note-off in MIDI, so it is skipped: raising it would start a
    // note instead of ending one. With an emphasis of 40, velocity 100 is held at 127.
    for (TMidiEvent &e : smf.events)
        if (e.type == metNoteOn && (e.status() & 0x0F) == 2 && e.data2() > 0)
            e.message = midiShortMessage(e.status(), e.data1(), qBound(5, e.data2() + emphasis, 127));

    if (score.partCount() == 2 && isPiano) {
        // The piano's left hand reads as one voice of chords.
        TNotationPart* lower = score.partAt(1);
        lower->setStemDirection(0, 0);
        for (int m = 0; m < lower->count(); ++m)
            if (lower->measureAt(m)->voiceCount() == 2)
                lower->measureAt(m)->mergeVoice(1, 0);
        score.relayout();
    }
}

TKey setRandomKeySignature(bool major, int maxAccidentals)
{
    // The sign picks the side and the size the count: -3 gives 3 flats, 2 gives 2 sharps, and 0
    // goes with the sharps.
    const int v = randomInRange(-maxAccidentals, maxAccidentals);
    return TKey(major ? TTonalityClass::tonMajor : TTonalityClass::tonMinor, qAbs(v), v >= 0);
}

TGroupingPair groupingTextsFor(int timeSig, const QList<int> &groupings)
{
    TGroupingPair pair;
    if (timeSig < 0 || timeSig >= TTimeSigClass::NUM_TIME_SIGS_EXCL_NONE_MIXED)
        return pair;
    const TTimeSigItem &item = timeSigData().timeSigItem(static_cast<TTimeSig>(timeSig));
    // A list too short for this time signature is allowed; the beat text then comes from the
    // default beaming below.
    if (timeSig < groupings.size())
        pair = item.groupingTextsOf(groupings.at(timeSig));
    if (pair.beat.isEmpty())
        pair.beat = item.defaultBeaming();
    return pair;
}
