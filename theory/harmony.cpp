/*
 * Builds a chord progression in two stages. generateGrammar lays phrases as chord slots, times
 * them, fixes the cadences and fills the gaps with chords; if voice leading is wanted,
 * searchVoicing then gives each slot four pitches, stepping back when a slot can't be voiced. The
 * slots in m_slots carry the state between steps: chord, group, overlaid voice-leading notes and
 * untried constructions. Parameters have to be set before the vocabulary, and the vocabulary
 * before the cadences. Voices run from 0, the bass, to 3, the soprano.
 */
#include "theory/harmony.h"

#include <QMetaObject>
#include <algorithm>
#include <cmath>

#include "core/random.h"
#include "core/utilities.h"
#include "theory/timesig.h"

namespace {

const TScaDeg leadingNote(7, 0);
const TScaDeg tonicNote(1, 0);

// Indexed by result code, so the order is fixed: checkRules returns 3 to 23 under the number of
// the broken rule, voiceConstruction 24 to 27, and 29 and 30 stand for a slot without a
// construction or a chord. The limit in voicingResultName has to follow the length.
const char *const resultNames[31] = {
    "voicing_OK", "invalid_scadeg", "spacing", "consecutives", "basic_voiceleading", "voicecrossing",
    "overlapping", "parallelApproaches", "mel_leaps", "mel_SATleap3", "mel_SATleapdir2", "mel_2notesrepeated",
    "mel_stepwise", "mel_norepeat", "mel_interval", "mel_leadingNoteResolve", "mel_seventhResolveDown",
    "mel_seventhPrepared", "mel_seventhPrepared_exceptDom7", "false_relation", "mel_changeDirection",
    "mel_changeDirection_sopOnly", "mel_sopBassMotion", "mel_noRepeatChordVoicing", "baseDegreeMissing",
    "voiceLeadingMissing", "previousLeadingNote", "previousSeventh", "input_error", "no_valid_constructions",
    "baseDBChord_missing"};

TPitchRange range(int lowName, int lowOctave, int highName, int highOctave)
{
    return TPitchRange(TPitch(lowName, lowOctave), TPitch(highName, highOctave), 0);
}

inline int sign(int v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// The distance with whole octaves taken out: 60 and 76 are 16 apart, which gives 4. The direction
// is lost, so rules that need it use sign as well.
inline int semitoneClass(int a, int b)
{
    return int(unsigned(std::abs(a - b)) % 12u);
}

// Judged without octaves, so a move of 13 or 14 semitones is a step here too.
inline bool isStep(int from, int to)
{
    const int c = semitoneClass(from, to);
    return c == 1 || c == 2;
}

// A move by whole octaves counts as a repeat, not as a leap; rules 9 and 10 depend on that.
inline bool isRepeat(int from, int to)
{
    return semitoneClass(from, to) == 0;
}

// What is left: 3 to 11 semitones after the octaves are taken out.
inline bool isLeap(int from, int to)
{
    return !isStep(from, to) && !isRepeat(from, to);
}

inline bool sameDeg(const TScaDeg &a, const TScaDeg &b)
{
    return a.scaleDegree == b.scaleDegree && a.accidental == b.accidental;
}

} // namespace

QString voicingResultName(int code)
{
    return code >= 0 && code <= 30 ? QString::fromLatin1(resultNames[code]) : QString::number(code);
}

// A disabled log drops the line altogether. Otherwise it can go to the kept messages, to the text
// widget or to both.
void THar_Log::write(const QString &line)
{
    if (!enabled)
        return;
    if (keepMessages)
        messages.append(line);
    // Calls the widget's slot by name. With Qt's automatic connection type the call is queued when
    // the widget lives in another thread, so the generator needn't run in the widget's thread.
    if (textEdit)
        QMetaObject::invokeMethod(textEdit, "appendPlainText", Q_ARG(QString, line));
}

THar_VoiceLeadingSettings::THar_VoiceLeadingSettings()
{
    using N = TNoteNameClass;
    // Both range arrays are in voice order, bass first. pickPitches looks in niceRange first when
    // asked to and falls back on maxRange.
    niceRange = {{range(N::nnFsh, 3, N::nnA, 4), range(N::nnG, 4, N::nnFsh, 5), range(N::nnBfl, 4, N::nnA, 5),
                  range(N::nnF, 5, N::nnE, 6)}};
    maxRange = {{range(N::nnE, 3, N::nnC, 5), range(N::nnC, 4, N::nnG, 5), range(N::nnG, 4, N::nnC, 6),
                 range(N::nnG, 5, N::nnG, 6)}};
    key = TKey(1, 0, true);
    ruleEnabled.fill(true);
}

namespace {

// All pitches of one note name inside a range, kept as the lowest pitch and a count, since the
// others follow at 12 semitones each. A count of 0 means the name doesn't occur in the range.
inline THar_PitchChoices pitchChoices(int nameMidi, int low, int high)
{
    THar_PitchChoices c;
    int s = nameMidi;
    // Rounds up to whole octaves: from 24 with a low end of 54, (30 + 11) / 12 = 3 octaves lead to
    // 60. With a high end of 75 the count is then (75 - 60) / 12 + 1 = 2, for 60 and 72.
    if (s < low)
        s += (low - s + 11) / 12 * 12;
    if (s <= high) {
        c.first = s;
        c.count = (high - s) / 12 + 1;
    }
    return c;
}

// Up to 20 draws for a pitch at the floor or above, then any pitch. When all
// or none of the choices reach the floor the outcome of the draws is known
// and the generator only moves on as far as they would take it.
inline int pickPitch(const THar_PitchChoices &choices, int floor)
{
    const int n = choices.count;
    // -1 means no lower limit, as for the bass, which has no voice below it.
    if (floor != -1) {
        const int last = choices.first + 12 * (n - 1);
        // No choice reaches the floor, so all 20 draws would miss. They are skipped to leave the
        // generator where they would have left it.
        if (last < floor) {
            skipRandom(20);
        } else if (choices.first < floor) {
            // With choices 48, 60 and 72 and a floor of 55, a 48 is drawn again while 60 or 72 is
            // taken. After 20 misses the last draw below may still land under the floor, and rule
            // 5 has to judge the result.
            for (int i = 0; i < 20; ++i) {
                const int c = choices.first + 12 * randomIndex(n);
                if (c >= floor)
                    return c;
            }
        }
    }
    if (n == 1) {
        skipRandom(1);
        return choices.first;
    }
    return choices.first + 12 * randomIndex(n);
}

} // namespace

// Leaves midi at 0 when the key has no name for the degree or the range no such pitch, and 0 is
// what the rest of the code takes as not voiced.
bool THar_VoiceNote::choosePitch(const TPitchRange &r, const TKey &key, int floor)
{
    const TNoteName name = key.noteNameOfDegree(degree);
    midi = 0;
    if (name == TNoteNameClass::nnNone)
        return false;
    const THar_PitchChoices choices = pitchChoices(midiNoteNumber(name, 1), r.low.midiNote(), r.high.midiNote());
    if (choices.count == 0)
        return false;
    midi = pickPitch(choices, floor);
    return midi != 0;
}

THar_ChordSlot::THar_ChordSlot()
{
    for (THar_VoiceNote &v : voices)
        v.degree = TScaDeg(0, 0);
}

// The slot owns its overlaid notes, so code that takes one out of the list, as undoTo and
// clearPlacement do, must delete it itself.
THar_ChordSlot::~THar_ChordSlot()
{
    qDeleteAll(voiceLeadingNotes);
}

void THar_ChordSlot::resetVoicing()
{
    for (THar_VoiceNote &v : voices)
        v.reset();
}

QList<TScaDeg> THar_ChordSlot::prescribedDegrees() const
{
    QList<TScaDeg> out;
    for (const THar_VoiceLeadingNote *n : voiceLeadingNotes)
        out.append(n->degree);
    return out;
}

// With a voice given, tests only that voice; with a negative one it searches from the bass upward
// and returns the first match, so a doubling in a higher voice isn't reported. -1 when nothing
// matches.
int THar_ChordSlot::voiceHolding(const TScaDeg &degree, int voice) const
{
    if (voice >= 0)
        return voice < 4 && sameDeg(voices[voice].degree, degree) ? voice : -1;
    for (int v = 0; v < 4; ++v)
        if (sameDeg(voices[v].degree, degree))
            return v;
    return -1;
}

bool THar_ChordSlot::prescribedFor(int voice, const TScaDeg &degree) const
{
    for (const THar_VoiceLeadingNote *n : voiceLeadingNotes)
        if (n->voice() == voice && sameDeg(n->degree, degree))
            return true;
    return false;
}

QString THar_ChordSlot::voicingText(const TKey &key) const
{
    QString text;
    for (const THar_VoiceNote &v : voices)
        text += QStringLiteral("%1(%2)  ").arg(noteNameToText(key.noteNameOfDegree(v.degree))).arg(v.midi);
    return text;
}

// The prefix appears only on the first slot of a sequence and gives its number and chord count;
// "Cad:" marks slots fixed by a cadence.
QString THar_ChordSlot::label(bool sequenceMarks, const THar_LabelStyle &style, int tonality) const
{
    QString text;
    if (sequenceMarks && sequenceStart && sequence)
        text += (fixed ? QStringLiteral("Cad:") : QStringLiteral("Seq:"))
                + QStringLiteral("%1(%2)  ").arg(sequence->number).arg(sequence->chords.size());
    text += chord ? chord->label(false, style, tonality) : QStringLiteral("NC");
    return text;
}

// Tells whether the four notes of a construction can serve the bass and all prescribed degrees at
// once. With notes 1, 1, 3, 5 and bass 1, the degrees 1 and 3 fit, because the second 1 is still
// free, while 5 and 5 don't.
bool accommodates(const THar_Construction *construction, const THarChord *chord, const QList<TScaDeg> &prescribed)
{
    std::array<bool, 4> used{{false, false, false, false}};
    const int b = construction->indexOfNote(chord->bass);
    if (b < 0)
        return false;
    // The bass takes its note first, so a prescribed degree equal to the bass needs a doubled one.
    used[b] = true;
    for (const TScaDeg &d : prescribed) {
        const int i = construction->indexOfFreeNote(d, used);
        if (i < 0)
            return false;
        used[i] = true;
    }
    return true;
}

// The largest number of cadences layPhrases accepts for a length: 8 bars allow 4 and 5 bars allow
// 2. A length counted in chords allows one.
int phraseCountForLength(int length, bool inBars)
{
    if (!inBars)
        return 1;
    if (length >= 8)
        return 4;
    if (length >= 6)
        return 3;
    if (length >= 4)
        return 2;
    return 1;
}

// The first flag wins outright, the second and third share by a coin toss when both are set, and 2
// is also the answer when no flag is set.
int chooseQuestionKind(bool first, bool second, bool third)
{
    if (first)
        return 0;
    if (second && (!third || randomBool()))
        return 1;
    return 2;
}

int countSetFlagsOfThree(bool a, bool b, bool c)
{
    return int(a) + int(b) + int(c);
}

// ---------------------------------------------------------------------------
// Configuration

THar_Harmony::THar_Harmony() = default;

THar_Harmony::~THar_Harmony()
{
    emptyProgression();
}

void THar_Harmony::resetStatistics()
{
    elapsedMs = 0;
    phaseMs.fill(0.0);
    phaseRuns.fill(0);
    grammarTries = voicingAttempts = searchSteps = 0;
}

// Copies the chord lists but keeps the vocabulary pointer, which later calls read, so the
// vocabulary must outlive its use here. The parameters have to be set first, because the advanced
// chords are taken in only when that option is on.
void THar_Harmony::setVocab(THar_Vocab *vocab, const QList<int> &advancedChords)
{
    m_vocab = vocab;
    m_vocabChords = vocab ? vocab->chords : THarChordList();
    m_workingChords = m_vocabChords;
    m_advancedChords.clear();
    if (m_params.advanced) {
        m_advancedChords = THarData::chordsByNumbers(harData().chords.list(), advancedChords);
        m_workingChords.append(m_advancedChords);
    }
    // Counted over the vocabulary and the advanced chords together; groupWeights picks its column
    // of percentages by this.
    m_activeGroups = THarData::activeGroups(m_workingChords);
    // Groups are numbered from 1 to 5 and stored from 0. Vocabulary and advanced chords stay in
    // separate lists so that chooseChord can favour the advanced ones.
    for (int g = 1; g <= 5; ++g) {
        m_groupChords[g - 1] = THarData::startableChordsOfGroup(m_vocabChords, g);
        m_groupAdvanced[g - 1] = THarData::startableChordsOfGroup(m_advancedChords, g);
    }
    // The sequences were filtered by the old working chords; an empty list makes generate build
    // them again.
    m_sequences.clear();
}

// Keeps only cadences whose chords are all among the working chords, so this must come after
// setVocab; against an empty chord list nothing with chords would be kept.
void THar_Harmony::setCadences(const QList<int> &internal, const QList<int> &finals)
{
    auto fitting = [this](const QList<int> &numbers) {
        THar_SequenceList out;
        for (THar_Sequence *s : THarData::sequencesByNumbers(harData().sequences.list(), numbers))
            if (chordsContainAll(m_workingChords, s->chords))
                out.append(s);
        return out;
    };
    m_internalCadences = fitting(internal);
    m_finalCadences = fitting(finals);
}

// Takes one cadence of each kind by number. An unknown number, or one that doesn't fit the
// vocabulary, leaves an empty list, and generate refuses to start without a final cadence.
void THar_Harmony::setCadence(int internal, int final)
{
    auto one = [this](int number) {
        THar_SequenceList out;
        THar_Sequence *s = harData().sequenceByNum(number);
        if (s && s->fitsVocab(m_vocab))
            out.append(s);
        return out;
    };
    m_internalCadences = one(internal);
    m_finalCadences = one(final);
}

void THar_Harmony::setVoiceRanges(bool nice, const std::array<TPitchRange, 4> &ranges)
{
    (nice ? m_settings.niceRange : m_settings.maxRange) = ranges;
}

// Goes back to default parameters with aural on. The parsed rhythms in m_phraseSteps are kept,
// since they depend on nothing but the rhythm text.
void THar_Harmony::clear()
{
    emptyProgression();
    resetStatistics();
    m_params = THar_Parameters();
    m_params.aural = true;
    m_key = TKey(1, 0, true);
    m_vocab = nullptr;
    m_vocabChords.clear();
    m_advancedChords.clear();
    m_workingChords.clear();
    for (int g = 0; g < 5; ++g) {
        m_groupChords[g].clear();
        m_groupAdvanced[g].clear();
    }
    m_sequences.clear();
    m_internalCadences.clear();
    m_finalCadences.clear();
    m_startPhrases.clear();
    m_internalPhrases.clear();
    m_standalonePhrases.clear();
    m_activeGroups.fill(false);
}

// The progression owns its placements and slots, while the phrases, chords and sequences they
// point to belong to others and aren't deleted. All three lists go together, because bar sizes and
// placement ends index into the slots.
void THar_Harmony::emptyProgression()
{
    qDeleteAll(m_placements);
    m_placements.clear();
    qDeleteAll(m_slots);
    m_slots.clear();
    m_barSizes.clear();
}

void THar_Harmony::write(const QString &line) const
{
    if (m_log)
        m_log->write(line);
}

void THar_Harmony::writeDetailed(const QString &line) const
{
    if (m_log && m_log->detailed)
        m_log->write(line);
}

// ---------------------------------------------------------------------------
// Results

THar_Position THar_Harmony::firstPosition() const
{
    // Positions count bars and chords from 1, whereas slots store both from 0. An empty
    // progression gives a default position, which stands for none.
    if (m_barSizes.isEmpty() || m_barSizes.first() == 0)
        return THar_Position();
    return THar_Position{1, 1};
}

// Steps to the next chord and passes over bars without one: with bar sizes 2, 0, 3 the position
// after bar 1, chord 2 is bar 3, chord 1. Behind the last chord it returns a default position.
THar_Position THar_Harmony::nextPosition(const THar_Position &p) const
{
    if (!p.isValid() || p.bar > m_barSizes.size())
        return THar_Position();
    if (p.chord < m_barSizes.at(p.bar - 1))
        return THar_Position{p.bar, p.chord + 1};
    for (int b = p.bar + 1; b <= m_barSizes.size(); ++b)
        if (m_barSizes.at(b - 1) > 0)
            return THar_Position{b, 1};
    return THar_Position();
}

THar_Position THar_Harmony::previousPosition(const THar_Position &p) const
{
    if (!p.isValid())
        return THar_Position();
    if (p.chord > 1)
        return THar_Position{p.bar, p.chord - 1};
    // Looks backward for a bar with chords and lands on its last one, the mirror of nextPosition.
    for (int b = p.bar - 1; b >= 1; --b)
        if (m_barSizes.at(b - 1) > 0)
            return THar_Position{b, m_barSizes.at(b - 1)};
    return THar_Position();
}

// Turns bar and chord into an index in the flat slot list: with bar sizes 2 and 3, bar 2, chord 3
// is 2 + 3 - 1 = 4. Null for a position outside the progression.
THar_ChordSlot *THar_Harmony::chordAt(const THar_Position &p) const
{
    if (!p.isValid() || p.bar > m_barSizes.size() || p.chord > m_barSizes.at(p.bar - 1))
        return nullptr;
    int index = 0;
    for (int b = 1; b < p.bar; ++b)
        index += m_barSizes.at(b - 1);
    return m_slots.value(index + p.chord - 1);
}

QString THar_Harmony::chordLabel(const THarChord *chord, bool keepBarMarks) const
{
    return chord ? chord->label(keepBarMarks, m_params.labelStyle, m_key.keyTonality) : QString();
}

// Writes one entry for each slot, so entry i belongs to slot i; the list stays empty when voice
// leading is off or the voice isn't 0 to 3.
void THar_Harmony::voiceNotes(TMidiPlayNoteList &out, int voice) const
{
    out.clear();
    if (!m_params.voiceLeading || voice < 0 || voice > 3)
        return;
    for (const THar_ChordSlot *slot : m_slots) {
        TMidiPlayNote note(slot->duration);
        const THar_VoiceNote &v = slot->voices[voice];
        if (!slot->duration.rest && v.midi > 0 && v.degree.isValidDegree()) {
            note.setPitch(m_key.pitchOfDegree(v.midi, v.degree));
            note.noteNum = v.midi;
        } else {
            // A slot without a pitch or with an invalid degree becomes a rest instead of being
            // left out, which would shift the notes behind it.
            note.rest = true;
        }
        out.append(note);
    }
}

// Each answer beyond the number of slots is an error of its own, and a missing one is read as 0,
// which counts as wrong: against 4 slots, 6 answers with the first 4 right give 2 errors.
int THar_Harmony::chordErrors(const QList<int> &answers) const
{
    int errors = qMax(0, answers.size() - m_slots.size());
    for (int i = 0; i < m_slots.size(); ++i) {
        const THarChord *c = m_slots.at(i)->chord;
        const int answer = answers.value(i, 0);
        if (!c)
            continue;
        if (answer == c->number)
            continue;
        // Unless the tonality is 1, the equivalent chord is accepted as well. The test against 0
        // keeps a missing answer from matching a chord that has no equivalent.
        if (m_key.keyTonality != 1 && answer != 0 && answer == c->equivalentChord)
            continue;
        ++errors;
    }
    return errors;
}

int THar_Harmony::voiceErrors(int voice, const TMidiPlayNoteList &answer, bool skipFirst) const
{
    TMidiPlayNoteList question;
    voiceNotes(question, voice);
    TMidiPlayComparePitch result;
    result.byNumber = false;
    result.skipFirst = skipFirst;
    question.comparePitches(answer, result);
    // Errors are the compared notes that weren't correct, plus the notes one side has too many.
    // Pitches are compared by name and not by number, as set through byNumber.
    return result.compared + result.extra - result.correct;
}

QString THar_Harmony::progressionText(const THar_LabelStyle &style, bool barLines) const
{
    QString text;
    if (barLines)
        text += QStringLiteral("|    ");
    // Runs across the bars without starting again, so the bar sizes must add up to the number of
    // slots.
    int index = 0;
    for (int size : m_barSizes) {
        for (int i = 0; i < size; ++i, ++index) {
            const THarChord *c = m_slots.at(index)->chord;
            text += QStringLiteral("  ") + (c ? c->label(false, style, m_key.keyTonality) : QStringLiteral("NO_CHORD"));
        }
        if (barLines)
            text += QStringLiteral("     |    ");
    }
    return text;
}

// ---------------------------------------------------------------------------
// Generation

bool THar_Harmony::generate(THar_Log &log)
{
    m_settings.key = m_key;
    m_settings.log = &log;
    m_log = &log;
    m_fatal = false;
    write(QStringLiteral("------------------------------ Generate harmony started -------------"));
    if (log.enabled && log.detailed)
        writeParameterDump();
    // All four settings are checked before the return, so one run tells the user everything that
    // is missing.
    bool ok = true;
    if (m_params.timeSignature == TTimeSigClass::tsNone) {
        write(QStringLiteral("Please set a time signature before generating... call setParameters."));
        ok = false;
    }
    if (!m_vocab) {
        write(QStringLiteral("Please set a vocab before generating... call setVocab."));
        ok = false;
    }
    if (m_finalCadences.isEmpty()) {
        write(QStringLiteral("You don't have any final cadences in your cadence list!  Ensure that you're calling "
                             "setCadence or setCadences before generating"));
        ok = false;
    }
    if (m_params.cadences > 1 && m_internalCadences.isEmpty()) {
        write(QStringLiteral("You don't have any internal cadences in your cadence list, and you are wanting more "
                             "than one cadence!  Ensure that you're calling setCadence or setCadences before "
                             "generating"));
        ok = false;
    }
    if (!ok)
        return false;
    QElapsedTimer timer;
    timer.start();
    // Built once and used again by later runs until setVocab empties the list.
    if (m_sequences.isEmpty()) {
        writeDetailed(QStringLiteral("setSequences"));
        setSequences();
    }
    writeDetailed(QStringLiteral("setPhrases"));
    if (!setPhrases())
        return false;
    if (log.enabled && log.detailed)
        writeSequenceDump(QStringLiteral("  sequences    = num type chords"), QStringLiteral("  sequence[%1] = %2 %3 %4"),
                          QStringLiteral("  sequences    = count 0"), m_sequences);
    bool grammarOk = false;
    bool voicingOk = false;
    if (!m_params.voiceLeading) {
        grammarOk = generateGrammar();
        voicingOk = grammarOk;
    } else {
        // Starts the overlay numbers again. They then keep counting across the grammar attempts,
        // so two rows of notes in one progression can't share a number.
        m_overlay = 0;
        // Up to 50 grammars, each with two ways of sharing out the voices and up to 10 searches
        // for each way, so at most 1000 searches. A grammar failure ends the loop at once, since
        // generateGrammar has already made up to 100 tries of its own.
        for (int attempt = 1; attempt <= 50 && !voicingOk && !m_fatal; ++attempt) {
            writeDetailed(QStringLiteral("------------- generateGrammar #%1").arg(attempt));
            grammarOk = generateGrammar();
            if (!grammarOk)
                break;
            // Twice the number of vocabulary chords, at most 10: 3 chords allow 6 searches, and 5
            // or more allow 10. The loop below makes at least one even for an empty vocabulary.
            const int searches = qMin(2 * m_vocabChords.size(), 10);
            for (int pass = 1; pass <= 2 && !voicingOk; ++pass) {
                if (m_log->level > 0)
                    write(QStringLiteral("voiceLeading #%1").arg(pass));
                QElapsedTimer phase;
                phase.start();
                allocateVoices();
                phaseMs[3] += phase.nsecsElapsed() / 1e6;
                ++phaseRuns[3];
                phase.restart();
                for (int n = 1; n <= qMax(1, searches) && !voicingOk; ++n)
                    voicingOk = searchVoicing(n);
                phaseMs[4] += phase.nsecsElapsed() / 1e6;
                ++phaseRuns[4];
            }
        }
    }
    elapsedMs = timer.elapsed();
    const QString time = QStringLiteral("  Time: ") + QStringLiteral("%1 seconds").arg(elapsedMs / 1000.0, 0, 'f', 3);
    if (grammarOk && voicingOk)
        write(QStringLiteral("Generation OK") + time);
    else if (grammarOk)
        write(QStringLiteral("Generate voice leading failed") + time);
    else
        write(QStringLiteral("Generate grammar failed") + time);
    m_settings.log = nullptr;
    const bool result = grammarOk && voicingOk;
    m_log = nullptr;
    return result;
}

void THar_Harmony::writeSequenceDump(const QString &heading, const QString &line, const QString &none,
                                     const THar_SequenceList &list) const
{
    if (list.isEmpty()) {
        write(none);
        return;
    }
    write(heading);
    for (int i = 0; i < list.size(); ++i) {
        const THar_Sequence *s = list.at(i);
        // Each arg call fills the lowest marker left, so the calls must stay in the order number,
        // sequence, kind, chords.
        write(line.arg(i + 1)
                  .arg(s->number, 2)
                  .arg(s->cadence, 3)
                  .arg(chordListText(s->chords, m_params.labelStyle, m_key.keyTonality), 4));
    }
}

void THar_Harmony::writeParameterDump() const
{
    const auto &p = m_params;
    const auto &vl = m_settings;
    write(QStringLiteral("Parameters:"));
    write(QStringLiteral("  advanced     = ") + boolText(p.advanced));
    write(QStringLiteral("  anacrusis    = ") + boolText(p.anacrusis));
    write(QStringLiteral("  aural        = ") + boolText(p.aural));
    write(QStringLiteral("  voiceleading = ") + boolText(p.voiceLeading));
    write(QStringLiteral("  timesig      = ") + timeSigData().timeSigName(p.timeSignature));
    write(QStringLiteral("  length       = %1 %2").arg(p.length).arg(p.lengthInBars ? QStringLiteral("bars") : QStringLiteral("chords")));
    write(QStringLiteral("  cadences     = %1").arg(p.cadences));
    write(QStringLiteral("  keysig       = ") + m_key.name());
    write(QStringLiteral("  maxAlto<Tenor= %1").arg(vl.maxAltoBelowTenor));
    write(QStringLiteral("  maxAltoSop   = %1").arg(vl.maxAltoSop));
    write(QStringLiteral("  maxTenorAlto = %1").arg(vl.maxTenorAlto));
    write(QStringLiteral("  maxBassTenor = %1").arg(vl.maxBassTenor));
    write(QStringLiteral("  range          nice     max"));
    const char *names[4] = {"  bass         = %1:%2    %3:%4", "  tenor        = %1:%2    %3:%4",
                            "  alto         = %1:%2    %3:%4", "  soprano      = %1:%2    %3:%4"};
    // Counts down so that the soprano is printed first, as in a score; the names themselves are in
    // voice order.
    for (int v = 3; v >= 0; --v)
        write(QString::fromLatin1(names[v])
                  .arg(vl.niceRange[v].low.midiNote())
                  .arg(vl.niceRange[v].high.midiNote())
                  .arg(vl.maxRange[v].low.midiNote())
                  .arg(vl.maxRange[v].high.midiNote()));
    if (m_vocab)
        write(QStringLiteral("  vocab        = %1 %2").arg(m_vocab->number).arg(m_vocab->chordsText(p.labelStyle, m_key.keyTonality)));
    else
        write(QStringLiteral("  vocab        = NULL"));
    for (int g = 0; g < 5; ++g)
        write(QStringLiteral("  group[%1]     =       %2").arg(g + 1).arg(chordListText(m_groupChords[g], p.labelStyle, m_key.keyTonality)));
    if (p.advanced) {
        write(QStringLiteral("  adv_chords   =       %1").arg(chordListText(m_advancedChords, p.labelStyle, m_key.keyTonality)));
        for (int g = 0; g < 5; ++g)
            write(QStringLiteral("  group[%1]     =       %2").arg(g + 1).arg(chordListText(m_groupAdvanced[g], p.labelStyle, m_key.keyTonality)));
    }
    writeSequenceDump(QStringLiteral("  cad_finals    = num type chords"), QStringLiteral("  cad_final[%1] = %2 %3 %4"),
                      QStringLiteral("  cad_finals    = count 0"), m_finalCadences);
    writeSequenceDump(QStringLiteral("  cad_ints:     = num type chords"), QStringLiteral("  cad_int[%1]   = %2 %3 %4"),
                      QStringLiteral("  cad_ints      = count 0"), m_internalCadences);
}

// Keeps the sequences that the current tonality allows and the working chords can supply. The
// pointers refer to the shared harmony data, which keeps the sequences.
void THar_Harmony::setSequences()
{
    m_sequences.clear();
    for (THar_Sequence *s : harData().sequences)
        if (s->usableIn(m_key.keyTonality) && chordsContainAll(m_workingChords, s->chords))
            m_sequences.append(s);
}

// Short exercises, under 3 bars or up to 10 chords, are made of a single standalone phrase; longer
// ones start with a starting phrase and add internal ones.
bool THar_Harmony::shortExercise() const
{
    return m_params.lengthInBars ? m_params.length < 3 : m_params.length <= 10;
}

double THar_Harmony::phraseLength(const THar_Phrase *p) const
{
    return m_params.lengthInBars ? p->bars : p->chordCount;
}

namespace {

// Phrases that lay no chord slot are left out (the checks report them).
THar_PhraseList withChords(const THar_PhraseList &list)
{
    THar_PhraseList out;
    for (THar_Phrase *p : list)
        if (p->chordCount > 0)
            out.append(p);
    return out;
}

} // namespace

// Fills only the lists the length calls for and fails when one of them is empty, because
// layPhrases draws from them by random index without checking again.
bool THar_Harmony::setPhrases()
{
    m_startPhrases.clear();
    m_internalPhrases.clear();
    m_standalonePhrases.clear();
    const int ts = m_params.timeSignature;
    const bool ana = m_params.anacrusis;
    if (shortExercise()) {
        m_standalonePhrases = withChords(harData().standalonePhrasesFor(ts, ana));
        if (m_standalonePhrases.isEmpty()) {
            m_log->keep(QStringLiteral("You don't have any standalone phrases in your phrase list!"));
            return false;
        }
        return true;
    }
    m_startPhrases = withChords(harData().startPhrasesFor(ts, ana));
    if (m_startPhrases.isEmpty()) {
        m_log->keep(QStringLiteral("You don't have any starting phrases in your phrase list!"));
        return false;
    }
    m_internalPhrases = withChords(harData().phrasesFor(ts, ana, m_params.aural));
    if (m_internalPhrases.isEmpty()) {
        m_log->keep(QStringLiteral("You don't have any internal phrases in your phrase list!"));
        return false;
    }
    return true;
}

// Makes up to 100 complete tries. The order matters: cadenceFits needs the beat strengths from
// timeSlots, and generateChords has to work round the slots placeCadences has fixed. Each try
// starts from new slots, so a failed one needs no cleaning up.
bool THar_Harmony::generateGrammar()
{
    for (int attempt = 1; attempt <= 100; ++attempt) {
        ++grammarTries;
        QElapsedTimer phase;
        phase.start();
        // Not worth another round, since layPhrases has already drawn many times from the same
        // lists; m_fatal also stops the loop in generate.
        if (!layPhrases()) {
            m_fatal = true;
            m_log->keep(QStringLiteral("Unable to lay phrases for length %1.").arg(m_params.length));
            return false;
        }
        timeSlots();
        phaseMs[0] += phase.nsecsElapsed() / 1e6;
        ++phaseRuns[0];
        if (m_log->enabled && m_log->detailed) {
            QString text = QStringLiteral("Phrases: ");
            for (const THar_PhrasePlacement *p : m_placements)
                text += QStringLiteral(" - ") + p->rhythm;
            write(text);
        }
        QString reason;
        phase.restart();
        const bool cadences = placeCadences();
        phaseMs[1] += phase.nsecsElapsed() / 1e6;
        ++phaseRuns[1];
        if (!cadences) {
            reason = QStringLiteral("Cadences");
        } else {
            phase.restart();
            const bool chordsOk = generateChords();
            phaseMs[2] += phase.nsecsElapsed() / 1e6;
            ++phaseRuns[2];
            // Set when no first chord can be found, which a new layout wouldn't change.
            if (m_fatal)
                return false;
            if (!chordsOk) {
                reason = QStringLiteral("Chords");
            } else if (m_params.advanced) {
                // With advanced chords switched on, a progression that happens to contain none is
                // thrown away and built again.
                bool any = false;
                for (const THar_ChordSlot *s : m_slots)
                    if (s->chord && s->chord->advanced)
                        any = true;
                if (!any)
                    reason = QStringLiteral("Advanced");
            }
        }
        if (reason.isEmpty()) {
            // Done only now, because the prescribed notes of a slot can still change while chords
            // are being placed and taken back.
            computeFittingConstructions();
            return true;
        }
        if (m_log->enabled && m_log->detailed) {
            write(QStringLiteral("*** Grammar failed due to ") + reason);
            write(QString());
        }
    }
    write(QStringLiteral("Too many tries to generate grammar..."));
    return false;
}

// Parses a rhythm text into note values and bar marks, and keeps the result, as the same phrases
// are drawn over and over. The reference points into the cache, so finish with it before looking
// up another rhythm.
const QVector<THar_Harmony::PhraseStep> &THar_Harmony::phraseSteps(const QString &rhythm)
{
    auto found = m_phraseSteps.constFind(rhythm);
    if (found != m_phraseSteps.constEnd())
        return found.value();
    QVector<PhraseStep> steps;
    QString run;
    auto flush = [&steps, &run]() {
        if (run.isEmpty())
            return;
        TMidiPlayNoteList notes;
        notes.setFromRhythmString(run);
        for (const TMidiPlayNote &n : notes)
            steps.append(PhraseStep{n.duration, n.dotted, false});
        run.clear();
    };
    for (int i = 0; i < rhythm.size(); ++i) {
        if (rhythm.at(i) == QLatin1Char('|')) {
            flush();
            // A bar line in front or in the middle opens a bar, while one at the very end only
            // closes the last bar. Without this test each such phrase would leave an empty bar
            // behind it.
            if (i != rhythm.size() - 1)
                steps.append(PhraseStep{0, 0, true});
        } else {
            run += rhythm.at(i);
        }
    }
    flush();
    return m_phraseSteps.insert(rhythm, steps).value();
}

// Adds one slot for each note value of the phrase and records in the placement which slots they
// are. The placement keeps copies of the phrase's ending flags and a pointer to the phrase, which
// it doesn't own.
void THar_Harmony::appendPhrase(const THar_Phrase *p)
{
    auto *placement = new THar_PhrasePlacement;
    placement->phraseNumber = p->number;
    placement->rhythm = p->rhythm;
    placement->endPhrase = p->endPhrase;
    placement->endPhraseAural = p->endPhraseAural;
    placement->endExercise = p->endExercise;
    placement->phrase = p;
    placement->start = m_slots.size();
    const QString &r = p->rhythm;
    // The first phrase needs a bar to put its chords in, even when its rhythm has no opening bar
    // line. A later phrase without one goes on in the last bar of the phrase before.
    if (m_barSizes.isEmpty() && !r.startsWith(QLatin1Char('|')))
        m_barSizes.append(0);
    for (const PhraseStep &step : phraseSteps(r)) {
        if (step.newBar) {
            m_barSizes.append(0);
            continue;
        }
        auto *slot = new THar_ChordSlot;
        slot->duration = TDuration(step.duration, step.dotted, false);
        slot->barIndex = m_barSizes.size() - 1;
        slot->chordIndex = m_barSizes.last();
        m_slots.append(slot);
        ++m_barSizes.last();
    }
    placement->end = m_slots.size() - 1;
    m_placements.append(placement);
}

// In bars or chords, whichever the length is given in. Bars can be fractions, so layPhrases
// compares lengths with a small tolerance.
double THar_Harmony::placedLength() const
{
    double total = 0;
    for (const THar_PhrasePlacement *p : m_placements)
        total += phraseLength(p->phrase);
    return total;
}

// A phrase that ends the exercise takes a cadence in any case; for the others the aural option
// decides which of the two ending flags counts.
bool THar_Harmony::endsWithCadence(const THar_PhrasePlacement *p) const
{
    return p->endExercise || (m_params.aural ? p->endPhraseAural : p->endPhrase);
}

int THar_Harmony::countCadencePlacements() const
{
    int n = 0;
    for (const THar_PhrasePlacement *p : m_placements)
        if (endsWithCadence(p))
            ++n;
    return n;
}

// Draws phrases at random until they add up to the wanted length with the right number of
// cadences. Each call throws away the old progression when it lays a new one, so pointers to slots
// don't survive it.
bool THar_Harmony::layPhrases()
{
    const double L = m_params.length;
    const double eps = 1e-6;
    auto equal = [eps](double a, double b) { return std::fabs(a - b) < eps; };
    if (shortExercise()) {
        // The phrase must have at least as many chords as the shortest final cadence, or no
        // cadence could be placed on it.
        const int shortest = THarData::shortestSequenceLength(m_finalCadences);
        for (int draw = 0; draw < 1000; ++draw) {
            const THar_Phrase *p = m_standalonePhrases.at(randomIndex(m_standalonePhrases.size()));
            if (equal(phraseLength(p), L) && p->chordCount >= shortest) {
                emptyProgression();
                appendPhrase(p);
                return true;
            }
        }
        return false;
    }
    // The room an unfinished layout must leave for its last phrase. For 8 bars a layout may stand
    // at 6 bars or less, or at exactly 8; 7 is refused, as only one bar would remain.
    const double gap = m_params.lengthInBars ? 2 : 3;
    for (int restart = 0; restart < 100; ++restart) {
        emptyProgression();
        const THar_Phrase *start = nullptr;
        bool alone = false;
        for (int draw = 0; draw < 1000 && !start; ++draw) {
            const THar_Phrase *p = m_startPhrases.at(randomIndex(m_startPhrases.size()));
            const double len = phraseLength(p);
            // A starting phrase that fills the whole length stands alone, which is possible only
            // if it ends the exercise and one cadence is wanted.
            if (equal(len, L) && p->endExercise && m_params.cadences == 1) {
                start = p;
                alone = true;
            } else if (len <= L - gap + eps && !p->openStart) {
                start = p;
            }
        }
        if (!start)
            continue;
        appendPhrase(start);
        if (!alone) {
            // Stops as soon as the length is reached. Draws that don't fit are simply dropped, and
            // after 1000 of them the whole layout starts again.
            for (int draw = 0; draw < 1000 && !equal(placedLength(), L); ++draw) {
                const THar_Phrase *p = m_internalPhrases.at(randomIndex(m_internalPhrases.size()));
                const double s = placedLength() + phraseLength(p);
                // Either there is still room for another phrase, or the length is met exactly by a
                // phrase that may end the exercise.
                const bool lengthOk = s <= L - gap + eps || (equal(s, L) && p->endExercise);
                const THar_Phrase *last = m_placements.last()->phrase;
                // Open ends must meet: a phrase with an open start may only follow one with an
                // open end, and a closed start only a closed end.
                const bool joins = p->openStart == last->openEnd;
                if (lengthOk && joins)
                    appendPhrase(p);
            }
            if (!equal(placedLength(), L))
                continue;
        }
        // Both tests must hold, so 3 cadences in 5 bars are turned down each time, since the limit
        // there is 2.
        const int count = countCadencePlacements();
        if (count <= phraseCountForLength(m_params.length, m_params.lengthInBars) && count == m_params.cadences)
            return true;
    }
    emptyProgression();
    return false;
}

// Gives each slot its place in the bar in ticks, starting from 0 in each bar, and the beat
// strength that the time signature has at that place. cadenceFits and chooseChord compare these
// strengths, so this must run before them.
void THar_Harmony::timeSlots()
{
    int index = 0;
    for (int bar = 0; bar < m_barSizes.size(); ++bar) {
        int offset = 0;
        int tupletEnd = -1;
        for (int i = 0; i < m_barSizes.at(bar); ++i, ++index) {
            THar_ChordSlot *slot = m_slots.at(index);
            slot->barIndex = bar;
            slot->chordIndex = i;
            slot->offset = offset;
            slot->beatStrength = timeSigData().beatStrength(m_params.timeSignature, offset);
            if (slot->duration.isTuplet() && tupletEnd < 0)
                tupletEnd = offset + slot->duration.tupletScaledTicks();
            offset += slot->duration.actualTicks();
            if (tupletEnd >= 0 && !slot->duration.isTuplet()) {
                offset = qMax(offset, tupletEnd);
                tupletEnd = -1;
            }
        }
    }
}

// Tells whether a cadence can end on the given slot: its first chord lies n - 1 slots earlier, so
// 4 chords ending on slot 7 start on slot 4. It fails when that start would be before the first
// slot.
bool THar_Harmony::cadenceFits(const THar_Sequence *s, int end) const
{
    const int start = end - (s->chords.size() - 1);
    if (start < 0 || s->chords.isEmpty())
        return false;
    // Permission to start on a weak beat accepts any beat, so it is tested first.
    if (s->startBeatWeak)
        return true;
    // A strong start means stronger than the slot before it; the very first slot counts as strong.
    if (s->startBeatStrong)
        return start == 0 || m_slots.at(start - 1)->beatStrength < m_slots.at(start)->beatStrength;
    return false;
}

// Chooses the cadences first and writes them into the slots only afterwards. The last phrase gets
// a final cadence, and the remaining ones go to other phrases that end with a cadence.
bool THar_Harmony::placeCadences()
{
    const int tonality = m_key.keyTonality;
    const int counted = countCadencePlacements();
    if (counted != m_params.cadences) {
        write(QStringLiteral("Number of cadences in the phrases is incorrect...") + QStringLiteral("Required: ")
              + QString::number(m_params.cadences) + QStringLiteral(" - Generated: ") + QString::number(counted));
        return false;
    }
    THar_PhrasePlacement *last = m_placements.last();
    last->cadence = nullptr;
    // 100 draws to find a final cadence that suits the tonality and the beats; without one this
    // layout is given up.
    for (int draw = 0; draw < 100 && !last->cadence; ++draw) {
        THar_Sequence *s = m_finalCadences.at(randomIndex(m_finalCadences.size()));
        if (s->usableIn(tonality) && cadenceFits(s, last->end))
            last->cadence = s;
    }
    if (!last->cadence)
        return false;
    if (counted > 1) {
        // One internal cadence for each one wanted besides the final. A phrase that already has a
        // cadence isn't given another, so the last phrase keeps its own.
        for (int k = 0; k < m_params.cadences - 1; ++k) {
            bool placed = false;
            for (int draw = 0; draw < 100 && !placed; ++draw) {
                THar_Sequence *s = m_internalCadences.at(randomIndex(m_internalCadences.size()));
                THar_PhrasePlacement *target = nullptr;
                for (int pick = 0; pick < 100; ++pick) {
                    target = m_placements.at(randomIndex(m_placements.size()));
                    if (!target->cadence && endsWithCadence(target))
                        break;
                }
                if (target && !target->cadence && s->usableIn(tonality) && cadenceFits(s, target->end)) {
                    target->cadence = s;
                    placed = true;
                }
            }
            if (!placed)
                return false;
        }
    }
    // Needed by the call below but not rolled back when a later cadence fails, because the next
    // grammar try lays new slots.
    Undo undo;
    for (THar_PhrasePlacement *p : m_placements) {
        if (!p->cadence)
            continue;
        const int start = p->end - (p->cadence->chords.size() - 1);
        const THar_ChordSlot *slot = m_slots.at(start);
        const QString where = QStringLiteral(" at Bar %1, Chord %2").arg(slot->barIndex + 1).arg(slot->chordIndex + 1);
        write(QStringLiteral("Cadence #%1").arg(p->cadence->number) + where);
        // Puts the chords in as fixed, so generateChords fills in round them. For the last phrase
        // the notes meant for chords after the cadence are left out.
        if (!insertAndCheckSequence(start, p->cadence, p->cadence->groupAt(0), undo, true, p == last)) {
            write(QStringLiteral("Cadence #%1").arg(p->cadence->number) + where
                  + QStringLiteral("Cadence not inserted correctly... break and check it out."));
            return false;
        }
    }
    return true;
}

// Draws chord 1, 2, 13 or 14 with weights 50, 30, 10 and 10. A number missing from the working
// chords is drawn again, so with only 1 and 2 present the odds are 50 to 30.
bool THar_Harmony::chooseFirstChord()
{
    if (m_slots.isEmpty())
        return false;
    THar_ChordSlot *first = m_slots.first();
    // A cadence or sequence already covers the first slot, so its chord must stay.
    if (first->sequence)
        return true;
    static const QVector<int> numbers{1, 2, 13, 14};
    static const QVector<int> weights{50, 30, 10, 10};
    for (int draw = 0; draw < 1000; ++draw) {
        const int i = randomWeightedIndex(weights);
        THarChord *c = THarData::chordByNum(m_workingChords, numbers.value(i));
        if (c) {
            first->chord = c;
            first->group = c->groups[0];
            return true;
        }
    }
    // The vocabulary contains none of the four, and further grammar tries would draw from the same
    // chords.
    m_fatal = true;
    m_log->keep(QStringLiteral("Unable to choose a first chord from the vocabulary."));
    return false;
}

// Empties the slots of one phrase for another try, apart from those fixed by a cadence, and
// removes the notes that the cleared sequences had laid.
void THar_Harmony::clearPlacement(int placement)
{
    const THar_PhrasePlacement *p = m_placements.at(placement);
    QList<int> cleared;
    for (int i = p->start; i <= p->end; ++i) {
        THar_ChordSlot *s = m_slots.at(i);
        if (s->fixed)
            continue;
        s->chord = nullptr;
        s->group = -1;
        s->sequence = nullptr;
        s->sequenceStart = s->sequenceEnd = false;
        cleared.append(i);
    }
    // Goes through all slots and not just those of the phrase, because a sequence can prescribe
    // notes before or after its own chords. The owner, the slot its sequence starts on, tells
    // which notes belong to it.
    for (THar_ChordSlot *s : m_slots)
        for (int k = s->voiceLeadingNotes.size() - 1; k >= 0; --k) {
            THar_VoiceLeadingNote *n = s->voiceLeadingNotes.at(k);
            if (cleared.contains(n->owner) && !m_slots.at(n->owner)->fixed)
                delete s->voiceLeadingNotes.takeAt(k);
        }
}

// Fills the phrases from left to right through chooseChord. When one fails, the phrase before it
// is emptied and filled again, since its last chords may be what blocks the way.
bool THar_Harmony::generateChords()
{
    for (THar_ChordSlot *s : m_slots)
        if (!s->fixed) {
            s->chord = nullptr;
            s->group = -1;
        }
    if (!chooseFirstChord())
        return false;
    const int count = m_placements.size();
    // Allows twice as many calls as there are phrases. Going back costs two calls, the failed one
    // and the repeat, so 4 phrases with 8 calls can go back twice.
    int budget = 2 * count;
    int a = 0;
    while (a < count && budget-- > 0) {
        if (chooseChord(a)) {
            ++a;
            continue;
        }
        if (a > 0) {
            clearPlacement(a - 1);
            --a;
        } else {
            clearPlacement(0);
        }
        // clearPlacement has wiped the first chord along with its phrase, and chooseChord needs it
        // as the starting point for the groups that follow.
        if (a == 0 && budget > 0 && !m_slots.first()->chord && !chooseFirstChord())
            return false;
    }
    const bool ok = a >= count;
    if (m_log->enabled && (ok || m_log->detailed)) {
        QString text;
        int index = 0;
        for (int b = 0; b < m_barSizes.size(); ++b) {
            if (b > 0)
                text += QStringLiteral("  |");
            for (int i = 0; i < m_barSizes.at(b); ++i, ++index)
                text += QStringLiteral("  ")
                        + m_slots.at(index)->label(true, m_params.labelStyle, m_key.keyTonality);
        }
        write(text);
    }
    return ok;
}

// Gives the percentages for moving from a chord in a given group to each of the groups 1 to 5, for
// the set of groups in use. All are 0 without a chord, without a record for it, or for a set that
// has no column. The lookahead in canPlaceChord passes keepMessage as false, so that trial chords
// don't fill the log.
std::array<int, 5> THar_Harmony::groupWeights(const THarChord *chord, int group, bool keepMessage) const
{
    std::array<int, 5> w{{0, 0, 0, 0, 0}};
    if (!chord)
        return w;
    const THar_GroupPercent *p = chord->groupPercentFor(group);
    if (!p) {
        if (keepMessage && m_log)
            m_log->keep(QStringLiteral("0 chord group records for chord %1 in group %2.").arg(chord->number).arg(group)
                        + QStringLiteral("This problably means that the chord isn't represented in "
                                         "C_CHOPRO_CHORD_GROUP_PERC.  This may be ok, but the chord shouldn't then be "
                                         "marked standalone"));
        return w;
    }
    const auto &a = m_activeGroups;
    // One bit for each active group: groups 1, 2 and 4 give 1 + 2 + 8 = 11, which selects the
    // columns ending in 124.
    const int key = (a[0] ? 1 : 0) | (a[1] ? 2 : 0) | (a[2] ? 4 : 0) | (a[3] ? 8 : 0) | (a[4] ? 16 : 0);
    switch (key) {
    case 1 | 2: w = {{p->g1_12, p->g2_12, 0, 0, 0}}; break;
    case 1 | 4: w = {{p->g1_13, 0, p->g3_13, 0, 0}}; break;
    case 1 | 2 | 4: w = {{p->g1_123, p->g2_123, p->g3_123, 0, 0}}; break;
    case 1 | 2 | 8: w = {{p->g1_124, p->g2_124, 0, p->g4_124, 0}}; break;
    case 1 | 2 | 4 | 8: w = {{p->g1_1234, p->g2_1234, p->g3_1234, p->g4_1234, 0}}; break;
    case 31: w = {{p->g1_12345, p->g2_12345, p->g3_12345, p->g4_12345, p->g5_12345}}; break;
    default:
        if (keepMessage && m_log)
            m_log->keep(QStringLiteral("Strange combination of chord groups: %1 %2 %3 %4 %5")
                            .arg(int(a[0]))
                            .arg(int(a[1]))
                            .arg(int(a[2]))
                            .arg(int(a[3]))
                            .arg(int(a[4])));
        break;
    }
    return w;
}

// Draws the group of the next chord by weight. Without usable weights it falls back on group 1.
int THar_Harmony::chooseGroup(const THarChord *previous, int group, bool useAdvanced) const
{
    std::array<int, 5> w = groupWeights(previous, group, true);
    QVector<int> weights;
    for (int g = 0; g < 5; ++g) {
        int v = w[g];
        // Raises only groups that are possible already and have advanced chords. Weights 40, 30,
        // 30 with advanced chords in group 2 alone become 40, 80, 30, so its share grows from 30
        // to about 53 percent.
        if (useAdvanced && v > 0 && !m_groupAdvanced[g].isEmpty())
            v += 50;
        weights.append(v);
    }
    const int i = randomWeightedIndex(weights);
    return i < 0 ? 1 : i + 1;
}

// Tells whether chord k in group g may stand at a slot, judged by up to three chords before it,
// the one after it and the notes prescribed there. It changes nothing, so it can be asked for
// trial. Neighbours still empty or outside the progression set no limit.
bool THar_Harmony::canPlaceChord(int pos, const THarChord *k, int g) const
{
    auto chordAtIndex = [this](int i) -> const THarChord * { return i >= 0 && i < m_slots.size() ? m_slots.at(i)->chord : nullptr; };
    auto groupAtIndex = [this](int i) { return i >= 0 && i < m_slots.size() ? m_slots.at(i)->group : -1; };
    const THarChord *p1 = chordAtIndex(pos - 1);
    const THarChord *p2 = chordAtIndex(pos - 2);
    const THarChord *p3 = chordAtIndex(pos - 3);
    if (p1 && p1->number == 30 && k->number == 2)
        return false;
    const THar_ChordSlot *slot = m_slots.at(pos);
    // At least one valid construction must hold the bass and all prescribed degrees. Otherwise the
    // voicing stage would find no fitting construction for the slot.
    if (!slot->voiceLeadingNotes.isEmpty()) {
        const QList<TScaDeg> prescribed = slot->prescribedDegrees();
        bool any = false;
        for (const THar_Construction *c : k->constructions)
            if (c->valid && accommodates(c, k, prescribed)) {
                any = true;
                break;
            }
        if (!any)
            return false;
    }
    // The next slot can be filled already, by a cadence for instance. Its group must then be
    // reachable from this chord with a percentage above 0, or filling the gap would create a step
    // the grammar forbids.
    if (pos + 1 < m_slots.size()) {
        const THar_ChordSlot *next = m_slots.at(pos + 1);
        if (next->chord && next->group > 0) {
            const std::array<int, 5> w = groupWeights(k, k->groups[0], false);
            if (next->group > 5 || w[next->group - 1] <= 0)
                return false;
        }
    }
    // On leaving group 2 the leading note has to be able to rise: if it is in the bass, the new
    // bass must be the tonic, and otherwise some construction of the new chord must contain the
    // tonic. voiceConstruction and rule 15 rely on this.
    if (p1 && groupAtIndex(pos - 1) == 2 && g != 2) {
        if (sameDeg(p1->bass, leadingNote)) {
            if (!sameDeg(k->bass, tonicNote))
                return false;
        } else if (!THarChord::anyConstructionHas(k->constructions.list(), tonicNote)) {
            return false;
        }
    }
    // The seventh of the new chord needs a neighbouring note to come from: its own degree, the one
    // held in seventhAbove or the one in seventhBelow2. A seventh in the bass is compared with the
    // previous bass, any other with all constructions of the previous chord.
    if (k->seventhChord && p1) {
        if (sameDeg(k->bass, k->seventh)) {
            if (!(p1->bass.scaleDegree == k->seventh.scaleDegree || p1->bass.scaleDegree == k->seventhAbove.scaleDegree
                  || p1->bass.scaleDegree == k->seventhBelow2.scaleDegree))
                return false;
        } else if (!THarChord::anyConstructionHas(p1->constructions.list(), k->seventh)
                   && !THarChord::anyConstructionHas(p1->constructions.list(), k->seventhAbove)
                   && !THarChord::anyConstructionHas(p1->constructions.list(), k->seventhBelow2)) {
            return false;
        }
    }
    // The reverse of the test above: the seventh of the previous chord must be able to fall to
    // seventhBelow or to stay. If it was in the bass, the new bass itself has to do so.
    if (p1 && p1->seventhChord) {
        if (sameDeg(p1->bass, p1->seventh)) {
            if (k->bass.scaleDegree != p1->seventhBelow.scaleDegree && !sameDeg(k->bass, p1->seventh))
                return false;
        } else if (!THarChord::anyConstructionHas(k->constructions.list(), p1->seventh)
                   && !THarChord::anyConstructionHas(k->constructions.list(), p1->seventhBelow)) {
            return false;
        }
    }
    // Refuses the pattern A B A B, unless the vocabulary allows repeated pairs.
    if (!(m_vocab && m_vocab->allowRepeatPairs()) && p1 && p2 && p3 && k->number == p2->number
        && p1->number == p3->number)
        return false;
    // Three chords before it in the same group are the limit; a fourth is refused.
    if (p1 && p2 && p3 && groupAtIndex(pos - 1) == g && groupAtIndex(pos - 2) == g && groupAtIndex(pos - 3) == g)
        return false;
    return true;
}

// Draws among the sequences that begin with the given chord in the given group, fit the free slots
// left in the phrase and suit the beat. Null when none does.
const THar_Sequence *THar_Harmony::chooseSequence(int chordNumber, int remaining, int group, int pos, int sp,
                                                  int sc) const
{
    THar_SequenceList candidates;
    for (THar_Sequence *s : m_sequences) {
        if (s->chords.isEmpty() || s->chords.first()->number != chordNumber || s->groupAt(0) != group)
            continue;
        if (s->chords.size() > remaining)
            continue;
        // The beat is strong when the slot before it is weaker. Here a strong start needs its own
        // permission; the weak one doesn't cover it.
        const bool startOk = sp < sc ? s->startBeatStrong : s->startBeatWeak;
        if (!startOk)
            continue;
        // Overlaid notes can reach beyond the chords, so these slots must exist too. In 12 slots a
        // sequence of 4 chords with one note after it can start on slot 7 at the latest, as 7 + 3
        // + 1 = 11.
        if (pos - s->maxBefore < 0 || pos + s->chords.size() - 1 + s->maxAfter >= m_slots.size())
            continue;
        candidates.append(s);
    }
    return candidates.isEmpty() ? nullptr : candidates.at(randomIndex(candidates.size()));
}

// Tells whether the notes prescribed for a slot get in each other's way: more than three, two for
// one voice, or a set that no valid construction of the chord can hold. While the slot has no
// chord, only the first two are tested.
bool THar_Harmony::slotNotesConflict(const THar_ChordSlot *slot) const
{
    if (slot->voiceLeadingNotes.size() > 3)
        return true;
    // The bass starts as taken, because the chord itself decides its note; a note prescribed for
    // voice 0 is therefore a conflict.
    std::array<bool, 4> taken{{true, false, false, false}};
    for (const THar_VoiceLeadingNote *n : slot->voiceLeadingNotes) {
        const int v = n->voice();
        // Without a voice yet; allocateVoices will choose one later.
        if (v < 0)
            continue;
        if (v > 3 || taken[v])
            return true;
        taken[v] = true;
    }
    if (slot->chord) {
        const QList<TScaDeg> prescribed = slot->prescribedDegrees();
        for (const THar_Construction *c : slot->chord->constructions)
            if (c->valid && accommodates(c, slot->chord, prescribed))
                return false;
        return true;
    }
    return false;
}

// Recording the slot in undo is what lets chooseChord take the chord back, so single chords must
// be placed through here.
void THar_Harmony::placeChord(int pos, THarChord *chord, int group, Undo &undo)
{
    THar_ChordSlot *s = m_slots.at(pos);
    s->chord = chord;
    s->group = group;
    undo.placed.append(pos);
}

// Takes back what was added since the marks, which are earlier lengths of the two undo lists;
// marks of 0 take back everything. Fixed slots keep their chords.
void THar_Harmony::undoTo(Undo &undo, int slotMark, int noteMark)
{
    while (undo.placed.size() > slotMark) {
        THar_ChordSlot *s = m_slots.at(undo.placed.takeLast());
        if (s->fixed)
            continue;
        s->chord = nullptr;
        s->group = -1;
        s->sequence = nullptr;
        s->sequenceStart = s->sequenceEnd = false;
    }
    // The undo list knows a note but not its slot, so the slots are searched for it. It must leave
    // the slot's list before it is deleted, or the slot would delete it a second time.
    while (undo.notes.size() > noteMark) {
        THar_VoiceLeadingNote *n = undo.notes.takeLast();
        for (THar_ChordSlot *s : m_slots)
            if (s->voiceLeadingNotes.removeOne(n)) {
                delete n;
                break;
            }
    }
}

// Lays a sequence at a slot: first its prescribed notes, then its chords, each checked on the way.
// The notes come first because canPlaceChord reads them from the slots. When a check fails, undoTo
// takes back what this call has added.
bool THar_Harmony::insertAndCheckSequence(int pos, const THar_Sequence *seq, int group, Undo &undo, bool fixed,
                                          bool last)
{
    const int slotMark = undo.placed.size();
    const int noteMark = undo.notes.size();
    const int n = seq->chords.size();
    if (pos < 0 || pos + n > m_slots.size())
        return false;
    for (const THar_VoiceLeadingRow *row : seq->voiceLeading) {
        // The notes of one row share a number, by which allocateVoices later keeps them in one
        // voice.
        ++m_overlay;
        // A row can begin before the sequence: with notesBefore 1 and the sequence on slot 4, its
        // first note lands on slot 3. Otherwise position counts from the first chord.
        const int first = row->notesBefore > 0 ? pos - row->notesBefore : pos + row->position;
        int count = row->notes.size();
        // Behind the final cadence there are no more slots for these notes.
        if (last && fixed)
            count -= row->notesAfter;
        for (int k = 0; k < count; ++k) {
            const int idx = first + k;
            if (idx < 0 || idx >= m_slots.size()) {
                write(QStringLiteral("Somehow we're trying to put voiceleading into a spot that doesn't have a "
                                     "chord.  chooseSequence has stuffed up!"));
                undoTo(undo, slotMark, noteMark);
                return false;
            }
            const TScaDeg *d = row->notes.at(k);
            // -1 leaves this slot free while the row goes on.
            if (d->scaleDegree == -1)
                continue;
            auto *note = new THar_VoiceLeadingNote;
            note->degree = *d;
            note->row = row;
            note->fixedVoice = row->voice;
            note->sequence = seq;
            note->overlay = m_overlay;
            // Lets clearPlacement find the notes of a sequence even in slots outside its phrase.
            note->owner = pos;
            m_slots.at(idx)->voiceLeadingNotes.append(note);
            undo.notes.append(note);
            if (slotNotesConflict(m_slots.at(idx))) {
                undoTo(undo, slotMark, noteMark);
                return false;
            }
        }
    }
    const THarChord *lastChord = seq->chords.last();
    // Tests the two ends before anything is placed, as they touch the surrounding chords; the last
    // chord may pass in either of its two groups.
    if (!canPlaceChord(pos, seq->chords.first(), group)
        || (!canPlaceChord(pos + n - 1, lastChord, lastChord->groups[0])
            && !canPlaceChord(pos + n - 1, lastChord, lastChord->groups[1]))) {
        undoTo(undo, slotMark, noteMark);
        return false;
    }
    // Placed from left to right, so each chord is checked against the ones just put before it.
    for (int j = 0; j < n; ++j) {
        THarChord *c = seq->chords.at(j);
        const int g = j == 0 ? group : seq->groupAt(j);
        if (!canPlaceChord(pos + j, c, g)) {
            undoTo(undo, slotMark, noteMark);
            return false;
        }
        THar_ChordSlot *s = m_slots.at(pos + j);
        s->chord = c;
        s->group = g;
        s->sequence = seq;
        s->sequenceStart = j == 0;
        s->sequenceEnd = j == n - 1;
        s->fixed = fixed;
        undo.placed.append(pos + j);
    }
    return true;
}

// Fills the empty slots of one phrase with single chords and sequences, and passes over the ones
// already taken. Returns false after undoing its own work when it can't finish, and generateChords
// then goes back a phrase.
bool THar_Harmony::chooseChord(int placementIndex)
{
    const THar_PhrasePlacement *placement = m_placements.at(placementIndex);
    const int tonality = m_key.keyTonality;
    Undo undo;
    int backtracks = 0;
    int pos = placement->start;
    while (pos <= placement->end) {
        THar_ChordSlot *slot = m_slots.at(pos);
        if (slot->chord) {
            ++pos;
            continue;
        }
        // The length of the empty run from here to the next chord or the end of the phrase. A
        // sequence may not be longer, so it can't overwrite a cadence or run into the next phrase.
        int remaining = 1;
        for (int i = pos + 1; i <= placement->end && !m_slots.at(i)->chord; ++i)
            ++remaining;
        const THar_ChordSlot *prev = pos > 0 ? m_slots.at(pos - 1) : nullptr;
        // The group indexes m_activeGroups and the percentages, so it must be 1 to 5, and in use.
        if (prev && (prev->group < 1 || prev->group > 5 || !m_activeGroups[prev->group - 1])) {
            write(QStringLiteral("  *** Position: %1, %2 - Previous chord has group %3 not in chord_groups")
                      .arg(slot->barIndex + 1)
                      .arg(slot->chordIndex + 1)
                      .arg(prev ? prev->group : -1));
            undoTo(undo, 0, 0);
            return false;
        }
        const int sp = prev ? prev->beatStrength : 5;
        const THar_ChordSlot *next = pos + 1 < m_slots.size() ? m_slots.at(pos + 1) : nullptr;
        const THarChord *nextChord = next ? next->chord : nullptr;
        const int sn = next ? next->beatStrength : 0;
        const int sc = slot->beatStrength;
        bool placed = false;
        // Each try draws everything again: group, chord and, where needed, sequence. A draw that
        // breaks a condition costs one try.
        for (int tries = 0; tries < 100 && !placed; ++tries) {
            const bool useAdvanced = m_params.advanced && randomChance(10);
            const int g = chooseGroup(prev ? prev->chord : nullptr, prev ? prev->group : 1, useAdvanced);
            const THarChordList &list =
                useAdvanced && !m_groupAdvanced[g - 1].isEmpty() ? m_groupAdvanced[g - 1] : m_groupChords[g - 1];
            if (list.isEmpty())
                continue;
            THarChord *k = list.at(randomIndex(list.size()));
            const THarChord *pc = prev ? prev->chord : nullptr;
            // Moving from a weaker to a stronger beat, the harmony has to change.
            if (pc && sp < sc && pc->isRepeatedBy(k))
                continue;
            if (pc && !pc->mayPrecede(k, tonality))
                continue;
            // The same condition towards a chord that is already standing in the next slot.
            if (nextChord && sc < sn && k->isRepeatedBy(nextChord))
                continue;
            // A chord that can't start a sequence is placed singly. One that can but is also
            // allowed to stand alone does so on a coin toss, and one that isn't allowed to needs a
            // sequence that fits.
            if (!k->sequenceStart || (k->standalone && !randomBool())) {
                if (canPlaceChord(pos, k, g)) {
                    placeChord(pos, k, g, undo);
                    ++pos;
                    placed = true;
                }
            } else {
                const THar_Sequence *s = chooseSequence(k->number, remaining, g, pos, sp, sc);
                if (s && insertAndCheckSequence(pos, s, g, undo, false, false)) {
                    pos += s->chords.size();
                    placed = true;
                }
            }
        }
        if (placed)
            continue;
        // With nothing of its own to take back, the cause lies before this phrase and the caller
        // has to deal with it. Otherwise up to 100 fresh starts are made.
        if (undo.placed.isEmpty() || ++backtracks > 100) {
            undoTo(undo, 0, 0);
            return false;
        }
        // Read before undoTo, which empties the list. The whole phrase is begun again from the
        // first slot this call had filled, not only from the last chord.
        pos = *std::min_element(undo.placed.begin(), undo.placed.end());
        undoTo(undo, 0, 0);
    }
    return true;
}

// Lists for each slot with prescribed notes the constructions that can hold them. Slots without
// such notes keep an empty list and use all constructions of their chord, so an empty list says
// something only together with the notes.
void THar_Harmony::computeFittingConstructions()
{
    for (int i = 0; i < m_slots.size(); ++i) {
        THar_ChordSlot *s = m_slots.at(i);
        s->fittingConstructions.clear();
        s->candidates.clear();
        if (s->voiceLeadingNotes.isEmpty() || !s->chord)
            continue;
        const QList<TScaDeg> prescribed = s->prescribedDegrees();
        for (THar_Construction *c : s->chord->constructions)
            if (c->valid && accommodates(c, s->chord, prescribed))
                s->fittingConstructions.append(c);
        if (s->fittingConstructions.isEmpty() && m_log && m_log->enabled) {
            QString line = QStringLiteral("B%1C%2 - chord number %3 has no constructions that will work with the "
                                          "overlaid voiceleading - MUST be bug in generation code (check canPlaceChord)")
                               .arg(s->barIndex + 1)
                               .arg(s->chordIndex + 1)
                               .arg(s->chord->number);
            line += QStringLiteral("VL Scadegs ");
            for (const THar_VoiceLeadingNote *n : s->voiceLeadingNotes)
                line += n->degree.text() + QLatin1Char(' ');
            line += QStringLiteral(" - VL ID Numbers: ");
            for (const THar_VoiceLeadingNote *n : s->voiceLeadingNotes)
                line += QString::number(n->overlay) + QLatin1Char(' ');
            line += QStringLiteral(" - Sequences: ");
            for (const THar_VoiceLeadingNote *n : s->voiceLeadingNotes)
                line += QString::number(n->sequence ? n->sequence->number : 0) + QLatin1Char(' ');
            if (s->sequence)
                line += QStringLiteral("\nSequence: ") + QString::number(s->sequence->number);
            write(line);
        }
    }
}

// ---------------------------------------------------------------------------
// Voicing

void THar_Harmony::allocateVoices()
{
    // Forgets the voices drawn in an earlier pass, so that the second pass in generate can share
    // them out differently.
    for (THar_ChordSlot *s : m_slots)
        for (THar_VoiceLeadingNote *n : s->voiceLeadingNotes)
            n->chosenVoice = -1;
    for (int i = 0; i < m_slots.size(); ++i) {
        THar_ChordSlot *s = m_slots.at(i);
        const int count = s->voiceLeadingNotes.size();
        if (count == 0)
            continue;
        if (count > 3) {
            write(QStringLiteral("Too much voiceleading - %1! bar %2 chord %3  ")
                      .arg(count)
                      .arg(s->barIndex + 1)
                      .arg(s->chordIndex + 1));
            return;
        }
        // The bass isn't available, and neither are voices that other notes of the slot already
        // have.
        std::array<bool, 4> taken{{true, false, false, false}};
        for (const THar_VoiceLeadingNote *n : s->voiceLeadingNotes)
            if (n->voice() >= 0 && n->voice() < 4)
                taken[n->voice()] = true;
        for (int k = 0; k < count; ++k) {
            THar_VoiceLeadingNote *n = s->voiceLeadingNotes.at(k);
            if (n->voice() >= 0)
                continue;
            bool done = false;
            // Random draws over all four voices, where taken ones just cost a draw. After 20 of
            // them the note can remain without a voice, and voiceConstruction then passes over it.
            for (int draw = 0; draw < 20 && !done; ++draw) {
                const int v = randomIndex(4);
                if (taken[v])
                    continue;
                // the same overlay in the next slots must be able to take this voice too
                QList<THar_VoiceLeadingNote *> same;
                bool ok = true;
                // Follows the row through up to five further slots and stops at the first one
                // without it. If another note there already holds the voice, this voice is no use.
                for (int j = i + 1; j < m_slots.size() && j <= i + 5 && ok; ++j) {
                    THar_VoiceLeadingNote *match = nullptr;
                    for (THar_VoiceLeadingNote *o : m_slots.at(j)->voiceLeadingNotes)
                        if (o->overlay == n->overlay)
                            match = o;
                    if (!match)
                        break;
                    for (const THar_VoiceLeadingNote *o : m_slots.at(j)->voiceLeadingNotes)
                        if (o != match && o->voice() == v)
                            ok = false;
                    same.append(match);
                }
                if (!ok)
                    continue;
                // The whole run found above gets the voice at once, so the prescribed line stays
                // in one voice; the later slots then find these notes already settled.
                n->chosenVoice = v;
                for (THar_VoiceLeadingNote *o : same)
                    o->chosenVoice = v;
                taken[v] = true;
                done = true;
            }
            if (!done)
                write(QStringLiteral("Couldn't complete voice placement - bar %1 chord %2 voiceleading %3 sequence %4")
                          .arg(s->barIndex + 1)
                          .arg(s->chordIndex + 1)
                          .arg(k)
                          .arg(n->sequence ? n->sequence->number : 0));
        }
        std::array<int, 4> uses{{1, 0, 0, 0}};
        for (const THar_VoiceLeadingNote *n : s->voiceLeadingNotes)
            if (n->voice() >= 0 && n->voice() < 4 && ++uses[n->voice()] > 1)
                write(QStringLiteral("Conflict when allocating voices!"));
    }
    for (const THar_ChordSlot *s : m_slots)
        for (int k = 0; k < s->voiceLeadingNotes.size(); ++k)
            if (s->voiceLeadingNotes.at(k)->voice() < 0)
                write(QStringLiteral("Bar %1 Chord %2 VL %3 - No voice chosen (chosenVoice = -1)")
                          .arg(s->barIndex + 1)
                          .arg(s->chordIndex + 1)
                          .arg(k));
}

// Voices the progression from left to right and steps back when a slot can't be voiced. Each
// search begins with no voicing and a new one for the first slot, so repeated searches can take
// different paths.
bool THar_Harmony::searchVoicing(int attempt)
{
    ++voicingAttempts;
    if (m_log->level > 1)
        write(QStringLiteral("Voice leading attempt %1").arg(attempt));
    for (THar_ChordSlot *s : m_slots) {
        s->candidates.clear();
        s->resetVoicing();
    }
    if (m_slots.isEmpty() || voiceFirst() != 0)
        return false;
    int pos = 1;
    int furthest = 0, furthestCode = 0, repeats = 0, steps = 0;
    while (pos < m_slots.size()) {
        // Limits the work of one search to 200 slots tried; generate then starts a new one.
        if (++steps > 200)
            break;
        ++searchSteps;
        const int code = voicePosition(pos);
        if (code == 0) {
            ++pos;
            continue;
        }
        // Remembers how far the search came and how often it failed there. The fifth failure at
        // the furthest slot ends the search, since going back a little doesn't seem to help.
        if (pos > furthest) {
            furthest = pos;
            furthestCode = code;
            repeats = 1;
        } else if (pos == furthest) {
            ++repeats;
            furthestCode = qMax(furthestCode, code);
        }
        if (repeats > 4)
            break;
        // The failed slot has used up its candidates, so voicePosition will give it a full list
        // when the search comes back to it.
        m_slots.at(pos)->resetVoicing();
        --pos;
        // Goes back to the nearest slot that still has constructions to try. The first slot isn't
        // voiced again within a search, so arriving there means failure.
        while (pos > 0 && m_slots.at(pos)->candidates.isEmpty()) {
            m_slots.at(pos)->resetVoicing();
            --pos;
        }
        if (pos <= 0)
            break;
        if (m_log->level > 1)
            write(QStringLiteral("  Gone back to bar %1 chord %2...")
                      .arg(m_slots.at(pos)->barIndex + 1)
                      .arg(m_slots.at(pos)->chordIndex + 1));
    }
    const bool ok = pos >= m_slots.size();
    if (!ok && m_log->level > 0) {
        const THar_ChordSlot *f = m_slots.at(qBound(0, furthest, m_slots.size() - 1));
        write(QStringLiteral("Voice leading try %1 - max position bar %2 chord %3 - reason %4 count %5 steps %6")
                  .arg(attempt)
                  .arg(f->barIndex + 1)
                  .arg(f->chordIndex + 1)
                  .arg(voicingResultName(furthestCode))
                  .arg(repeats)
                  .arg(steps));
    }
    return ok;
}

// Voices the first slot, where no earlier chord sets any limits. Returns 0 on success, 30 without
// a chord, 29 without a usable construction, and 1 when all of them failed.
int THar_Harmony::voiceFirst()
{
    if (m_log->level > 1)
        write(QStringLiteral("Generating construction for first chord"));
    THar_ChordSlot *slot = m_slots.first();
    const THarChord *chord = slot->chord;
    if (!chord)
        return 30;
    THar_ConstructionList candidates =
        slot->voiceLeadingNotes.isEmpty() ? chord->constructions.list() : slot->fittingConstructions;
    THar_ConstructionList kept;
    for (THar_Construction *c : candidates) {
        if (!c->valid)
            continue;
        // Chord 1 must open with a construction of rank 1 that has the bass note twice; other
        // chords only need their bass in it.
        if (chord->number == 1) {
            if (c->ranking == 1 && c->countNote(chord->bass) == 2)
                kept.append(c);
        } else if (c->indexOfNote(chord->bass) >= 0) {
            kept.append(c);
        }
    }
    if (kept.isEmpty()) {
        write(QStringLiteral("  *** First chord - No available valid constructions"));
        return 29;
    }
    // Each construction is taken out as it is drawn, so none is tried twice.
    while (!kept.isEmpty()) {
        const THar_Construction *c = kept.takeAt(randomIndex(kept.size()));
        if (voiceConstruction(0, c) == 0) {
            if (m_log->level >= 2)
                write(QStringLiteral("  First Chord Construction: ") + slot->voicingText(m_key));
            return 0;
        }
    }
    return 1;
}

// Tries the constructions a slot has left until one can be voiced after the slots before it.
// Returns 0, or the highest code met, which searchVoicing reports as the reason.
int THar_Harmony::voicePosition(int pos)
{
    THar_ChordSlot *slot = m_slots.at(pos);
    slot->resetVoicing();
    if (!slot->chord) {
        write(QStringLiteral("  *** Position: %1, %2 - No DB Chord").arg(slot->barIndex + 1).arg(slot->chordIndex + 1));
        return 30;
    }
    // Filled only when empty. After a step back the list still holds the untried constructions,
    // and the search goes on with those instead of repeating failed ones.
    if (slot->candidates.isEmpty()) {
        slot->candidates =
            slot->voiceLeadingNotes.isEmpty() ? slot->chord->constructions.list() : slot->fittingConstructions;
        if (slot->candidates.isEmpty()) {
            write(QStringLiteral("  *** Position: %1, %2 - No available valid constructions")
                      .arg(slot->barIndex + 1)
                      .arg(slot->chordIndex + 1));
            return 29;
        }
    }
    if (m_log->level > 2)
        write(QStringLiteral("  Position: %1, %2, - Chord: %3 %4 - Constructions valid: %5 - Voiceleading "
                             "valid/count: %6/%7 - Available %8")
                  .arg(slot->barIndex + 1)
                  .arg(slot->chordIndex + 1)
                  .arg(chordLabel(slot->chord, false))
                  .arg(slot->chord->number)
                  .arg(slot->chord->constructions.count())
                  .arg(slot->fittingConstructions.size())
                  .arg(slot->voiceLeadingNotes.size())
                  .arg(slot->candidates.size()));
    int worst = 1;
    int tried = 0;
    while (THar_Construction *c = THarChord::chooseConstruction(slot->candidates)) {
        // Taken out before it is tried, so a later return to this slot gets a different
        // construction even if this one succeeds now.
        slot->candidates.removeOne(c);
        ++tried;
        if (m_log->level > 3)
            write(QStringLiteral("    Construction %1 - ScaDegs: %2  Ranking: %3  Available: %4")
                      .arg(c->voicingNumber)
                      .arg(c->notesText())
                      .arg(c->ranking)
                      .arg(slot->candidates.size()));
        const int code = voiceConstruction(pos, c);
        if (m_log->level == 3)
            write(QStringLiteral("    Construction %1 - ScaDegs: %2  Ranking: %3  Reason: %4")
                      .arg(c->voicingNumber)
                      .arg(c->notesText())
                      .arg(c->ranking)
                      .arg(voicingResultName(code)));
        if (code == 0)
            return 0;
        worst = qMax(worst, code);
    }
    if (m_log->level == 2)
        write(QStringLiteral("  Position: %1, %2, - Chord: %3 %4 - Constructions tried %5 - remaining: %6 - Reason: %7")
                  .arg(slot->barIndex + 1)
                  .arg(slot->chordIndex + 1)
                  .arg(chordLabel(slot->chord, false))
                  .arg(slot->chord->number)
                  .arg(tried)
                  .arg(slot->candidates.size())
                  .arg(voicingResultName(worst)));
    slot->resetVoicing();
    return worst;
}

// Works out for each degree, accidental and range which pitches are possible, and does so again
// only when the key or one of the 16 range ends has changed. voiceConstruction can therefore call
// it each time at little cost.
void THar_Harmony::PitchTables::update(const TKey &k, const THar_VoiceLeadingSettings &settings)
{
    bool same = known && k == key;
    for (int v = 0; v < 4 && same; ++v)
        same = ends[4 * v] == settings.niceRange[v].low && ends[4 * v + 1] == settings.niceRange[v].high
               && ends[4 * v + 2] == settings.maxRange[v].low && ends[4 * v + 3] == settings.maxRange[v].high;
    if (same)
        return;
    known = true;
    key = k;
    for (int v = 0; v < 4; ++v) {
        // Four ends for each voice: the preferred low and high, then the widest low and high. The
        // alto, voice 2, has places 8 to 11.
        ends[4 * v] = settings.niceRange[v].low;
        ends[4 * v + 1] = settings.niceRange[v].high;
        ends[4 * v + 2] = settings.maxRange[v].low;
        ends[4 * v + 3] = settings.maxRange[v].high;
    }
    for (int i = 0; i < 16; ++i)
        midi[i] = ends[i].midiNote();
    for (int d = 1; d <= 7; ++d)
        for (int a = -2; a <= 2; ++a) {
            // 35 entries for each range, 7 degrees by 5 accidentals, with preferred ranges at even
            // r and widest ones at odd r. Degree 5 raised by one is 5 * 4 + 1 + 2 = 23, and in the
            // alto's widest range, r = 5, it is entry 35 * 5 + 23 = 198.
            const int i = 5 * (d - 1) + a + 2;
            const TNoteName name = key.noteNameOfDegree(TScaDeg(d, a));
            for (int r = 0; r < 8; ++r)
                choices[35 * r + i] = name == TNoteNameClass::nnNone
                                          ? THar_PitchChoices()
                                          : pitchChoices(midiNoteNumber(name, 1), midi[2 * r], midi[2 * r + 1]);
        }
}

// Brings the tables up to date first; pickPitches relies on that and doesn't check.
bool THar_Harmony::assignPitches(THar_ChordSlot *slot, bool nice) const
{
    m_pitchTables.update(m_key, m_settings);
    return pickPitches(slot, nice);
}

bool THar_Harmony::pickPitches(THar_ChordSlot *slot, bool nice) const
{
    // Repeated tries of choosePitch on one range find the same choices and
    // the first succeeds when there are any: one pick from the first range
    // that has choices, the preferred one when nice, does the same.
    const PitchTables &t = m_pitchTables;
    // From the bass upward, because the pitch just chosen for one voice is the floor for the next.
    for (int v = 0; v < 4; ++v) {
        THar_VoiceNote &note = slot->voices[v];
        const int floor = v == 0 ? -1 : slot->voices[v - 1].midi;
        note.midi = 0;
        const TScaDeg &d = note.degree;
        THar_PitchChoices choices;
        if (d.scaleDegree >= 1 && d.scaleDegree <= 7 && d.accidental >= -2 && d.accidental <= 2) {
            // a degree the key names no note for has no choices in either range
            const int i = 5 * (d.scaleDegree - 1) + d.accidental + 2;
            if (nice)
                choices = t.choices[35 * (2 * v) + i];
            if (choices.count == 0)
                choices = t.choices[35 * (2 * v + 1) + i];
        } else {
            // A degree or accidental outside the tables is worked out directly, with the same
            // preference for the nice range.
            const TNoteName name = m_key.noteNameOfDegree(d);
            if (name == TNoteNameClass::nnNone)
                return false;
            const int base = midiNoteNumber(name, 1);
            if (nice)
                choices = pitchChoices(base, t.midi[4 * v], t.midi[4 * v + 1]);
            if (choices.count == 0)
                choices = pitchChoices(base, t.midi[4 * v + 2], t.midi[4 * v + 3]);
        }
        if (choices.count == 0)
            return false;
        note.midi = pickPitch(choices, floor);
    }
    return true;
}

// Tries to turn one construction into a voicing of the slot. The voices with no choice come first:
// the bass, the prescribed notes, then resolutions due from the chord before. The remaining notes
// are shared out at random up to 20 times, until pitches, spacing and rules agree. Returns 0 with
// the voicing left in the slot, or the highest code with the slot reset.
int THar_Harmony::voiceConstruction(int pos, const THar_Construction *c)
{
    THar_ChordSlot *slot = m_slots.at(pos);
    const THarChord *chord = slot->chord;
    const THar_ChordSlot *prev = pos > 0 ? m_slots.at(pos - 1) : nullptr;
    slot->resetVoicing();
    std::array<bool, 4> used{{false, false, false, false}};
    std::array<bool, 4> assigned{{false, false, false, false}};
    auto assignVoice = [&](int v, const TScaDeg &degree, bool prescribed) {
        if (!degree.isValidDegree())
            write(QStringLiteral("Your scale degree %1 accidental %2 is invalid!")
                      .arg(degree.scaleDegree)
                      .arg(degree.accidental));
        slot->voices[v].degree = degree;
        slot->voices[v].prescribed = prescribed;
    };
    // Each of the four notes can be used once; used counts the notes and assigned the voices.
    auto place = [&](int v, const TScaDeg &degree, bool prescribed) {
        const int i = c->indexOfFreeNote(degree, used);
        if (i < 0)
            return false;
        used[i] = true;
        assigned[v] = true;
        assignVoice(v, degree, prescribed);
        return true;
    };
    if (!place(0, chord->bass, false)) {
        if (m_log->level >= 4)
            write(QStringLiteral("    *** Can't find the bass scale degree in construction # %1").arg(c->voicingNumber));
        return 24;
    }
    for (const THar_VoiceLeadingNote *n : slot->voiceLeadingNotes) {
        const int v = n->voice();
        if (v < 0 || v > 3)
            continue;
        bool placed = false;
        // Two sequences can overlap on a voice, which is fine as long as both want the same
        // degree.
        if (assigned[v]) {
            placed = sameDeg(slot->voices[v].degree, n->degree);
            if (placed)
                slot->voices[v].prescribed = true;
        } else {
            placed = place(v, n->degree, true);
        }
        if (placed) {
            if (m_log->level >= 4)
                write(QStringLiteral("    Seq VL Allocated - Voice %1 ScaDeg %2").arg(v).arg(n->degree.text()));
            continue;
        }
        if (m_log->level >= 4)
            write(QStringLiteral("    *** Couldn't find scaDeg %1 %2 in chord %3 - construction %4 - # of "
                                 "voiceleading %5 - from sequence %6")
                      .arg(n->degree.scaleDegree)
                      .arg(n->degree.accidental)
                      .arg(chord->number)
                      .arg(c->voicingNumber)
                      .arg(slot->voiceLeadingNotes.size())
                      .arg(n->sequence ? n->sequence->number : 0));
        return 25;
    }
    if (prev && prev->voiced() && prev->chord) {
        // the leading note of a dominant rises to the tonic when the harmony moves on
        const int v = prev->voiceHolding(leadingNote);
        // Voice 0 is left out because the chord fixes the bass, and canPlaceChord has looked at
        // that case. A prescribed leading note may go where its sequence leads it.
        if (v > 0 && !assigned[v] && prev->group == 2 && slot->group != 2 && !prev->voices[v].prescribed
            && !place(v, tonicNote, false)) {
            if (m_log->level >= 4)
                write(QStringLiteral("    *** Cannot resolve previous leading note in voice %3").arg(v));
            return 26;
        }
        const THarChord *pc = prev->chord;
        // Unless the new chord has the same seventh, the voice that held the old one is given the
        // degree below it. Doing this now saves random tries that rule 16 would refuse.
        if (pc->seventhChord && !sameDeg(pc->seventh, chord->seventh)) {
            const int s = prev->voiceHolding(pc->seventh);
            if (s > 0 && !assigned[s] && !place(s, pc->seventhBelow, false)) {
                if (m_log->level >= 4)
                    write(QStringLiteral("    *** Cannot resolve previous seventh note in voice %3").arg(s));
                return 27;
            }
        }
    }
    // Each try starts again from this state, so the forced voices stay and only the free ones are
    // shared out anew.
    const std::array<bool, 4> baseUsed = used;
    const std::array<bool, 4> baseAssigned = assigned;
    const std::array<THar_VoiceNote, 4> baseVoices = slot->voices;
    int worst = 0;
    m_pitchTables.update(m_key, m_settings);
    // the earlier voicings the rules compare with stay as they are while this one is tried
    RuleContext rules;
    rules.read(m_slots, pos);
    // the construction's four notes, read once for the twenty tries
    std::array<const TScaDeg *, 4> notes{{nullptr, nullptr, nullptr, nullptr}};
    for (int i = 0; i < 4 && i < c->notes.size(); ++i)
        notes[i] = c->notes.at(i);
    for (int k = 1; k <= 20; ++k) {
        used = baseUsed;
        assigned = baseAssigned;
        slot->voices = baseVoices;
        for (int v = 0; v < 4; ++v) {
            if (assigned[v])
                continue;
            // Draws one of the notes not yet used. If none is left the voice keeps an invalid
            // degree, and the check below turns that into code 1.
            const int i = randomFreeIndex(used);
            if (i < 0) {
                if (m_log->level >= 4)
                    write(QStringLiteral("    *** Chord note not assigned, but construction notes all assigned."));
                break;
            }
            used[i] = true;
            assigned[v] = true;
            assignVoice(v, *notes[i], false);
        }
        int code = 0;
        for (const THar_VoiceNote &v : slot->voices)
            if (!v.degree.isValidDegree())
                code = 1;
        // Tries 1 to 11 prefer the nice ranges; 12 to 20 use only the widest ones.
        if (code == 0 && !pickPitches(slot, k <= 11))
            code = 2;
        if (code == 0) {
            // Only gaps that are too wide are caught here: pitches 48, 60, 67, 76 have gaps of 12,
            // 7 and 9. Crossed voices give a negative gap, pass this test and are left to rule 5.
            const int bt = slot->voices[1].midi - slot->voices[0].midi;
            const int ta = slot->voices[2].midi - slot->voices[1].midi;
            const int as = slot->voices[3].midi - slot->voices[2].midi;
            if (bt > m_settings.maxBassTenor || ta > m_settings.maxTenorAlto || as > m_settings.maxAltoSop)
                code = 2;
        }
        if (code == 0)
            code = checkRules(pos, rules);
        if (m_log->level >= 4)
            write(QStringLiteral("      Voicing notes: %1  Result: %2").arg(slot->voicingText(m_key)).arg(voicingResultName(code)));
        if (code == 0)
            return 0;
        worst = qMax(worst, code);
    }
    slot->resetVoicing();
    return worst;
}

// Collects up to five voiced slots before this one, nearest first, and stops at the first one
// without a voicing. Row 0 of the pitches stays free for the voicing being tried, which checkRules
// fills in.
void THar_Harmony::RuleContext::read(const QList<THar_ChordSlot *> &chords, int pos)
{
    depth = 0;
    for (int i = pos - 1; i >= 0 && i >= pos - 5; --i) {
        const THar_ChordSlot *s = chords.at(i);
        if (!s->voiced())
            break;
        // Raising depth here makes prev[k - 1] and pitch[k] describe the same slot.
        prev[depth++] = s;
        for (int v = 0; v < 4; ++v)
            pitch[depth][v] = s->voices[v].midi;
    }
    // dir[k] is the move into voicing k from the one before it, so the oldest voicing has none.
    for (int k = 1; k < depth; ++k)
        for (int v = 0; v < 4; ++v)
            dir[k][v] = sign(pitch[k][v] - pitch[k + 1][v]);
    // The six pairs in the order 01, 02, 03, 12, 13, 23. Rule 3 walks through them in the same
    // order and depends on it.
    if (depth > 0)
        for (int i = 0, p = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j, ++p)
                pairClass[p] = semitoneClass(pitch[1][i], pitch[1][j]);
}

// Builds its own context for a single check; voiceConstruction shares one over its twenty tries.
int THar_Harmony::checkRules(int pos) const
{
    RuleContext context;
    context.read(m_slots, pos);
    return checkRules(pos, context);
}

// Returns the number of the first broken rule, or 0. Rules run in rising order, so among these
// codes a higher one means the voicing got further. Each rule can be switched off and is passed
// over while there are too few earlier voicings to judge it.
int THar_Harmony::checkRules(int pos, RuleContext &context) const
{
    const THar_ChordSlot *cur = m_slots.at(pos);
    const THar_ChordSlot *const *prev = context.prev; // p1 first
    const int depth = context.depth;
    int(&pitch)[6][4] = context.pitch;
    int(&dir)[5][4] = context.dir;
    for (int v = 0; v < 4; ++v)
        pitch[0][v] = cur->voices[v].midi;
    const int tonality = m_key.keyTonality;
    auto has = [depth](int k) { return depth >= k; };
    // the moves into the current voicing, worked out for the rules after the first
    bool dirsKnown = false;
    auto knowDirs = [&]() {
        if (dirsKnown || depth == 0)
            return;
        dirsKnown = true;
        for (int v = 0; v < 4; ++v)
            dir[0][v] = sign(pitch[0][v] - pitch[1][v]);
    };
    const THar_ChordSlot *p1 = has(1) ? prev[0] : nullptr;
    // Rule 3: two voices an octave, unison or fifth apart must not move to the same interval
    // again. Bass 48 to 50 with tenor 55 to 57 keeps a fifth and breaks it.
    if (p1 && ruleOn(3)) {
        // each pair once: in one order or the other it counts unless both voices hold
        for (int i = 0, p = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j, ++p) {
                const int now = semitoneClass(pitch[0][i], pitch[0][j]);
                if (now != 0 && now != 7)
                    continue;
                if (context.pairClass[p] != now)
                    continue;
                if (pitch[1][i] == pitch[0][i] && pitch[1][j] == pitch[0][j])
                    continue;
                const bool outer = i == 0 && j == 3;
                // Fifths are let through when the two voices don't move the same way, but not
                // between bass and soprano. Octaves have no such exception.
                if (now == 7 && !outer && sign(pitch[0][i] - pitch[1][i]) != sign(pitch[0][j] - pitch[1][j]))
                    continue;
                // Notes prescribed by a sequence are taken as intended.
                if (p1->voices[i].prescribed || p1->voices[j].prescribed || cur->voices[i].prescribed
                    || cur->voices[j].prescribed)
                    continue;
                return 3;
            }
    }
    // Rule 4: broken when bass and soprano have moved in the same direction five times running,
    // and the five earlier voicings all had the same distance between them, other than 0. The last
    // move must be a real one.
    if (ruleOn(4) && has(5)) {
        knowDirs();
        auto dist = [&](int k) {
            const THar_ChordSlot *s = k == 0 ? cur : prev[k - 1];
            // Distance in scale degrees from bass up to soprano, brought into 0 to 6: soprano 2
            // over bass 7 gives -5 + 7 = 2.
            return ((s->voices[3].degree.scaleDegree - s->voices[0].degree.scaleDegree) % 7 + 7) % 7;
        };
        bool same = dist(1) != 0;
        for (int k = 2; k <= 5 && same; ++k)
            same = dist(k) == dist(1);
        if (same && dir[0][0] != 0 && dir[0][0] == dir[0][3]) {
            bool parallel = true;
            for (int k = 1; k <= 4 && parallel; ++k)
                parallel = dir[k][0] == dir[k][3];
            if (parallel)
                return 4;
        }
    }
    // Rule 5: the bass must lie below the tenor and the alto below the soprano, and equal pitches
    // aren't enough. It needs no earlier chord, so it also applies to the first one.
    if (ruleOn(5)) {
        if (!(pitch[0][0] < pitch[0][1]) || !(pitch[0][2] < pitch[0][3]))
            return 5;
        // The alto may go below the tenor for a while. This voicing and up to five earlier ones
        // are counted: with a limit of 1, one earlier crossing makes 2 and breaks the rule.
        if (pitch[0][2] < pitch[0][1]) {
            int count = 1;
            for (int k = 1; k <= depth; ++k)
                if (pitch[k][2] < pitch[k][1])
                    ++count;
            if (count > m_settings.maxAltoBelowTenor)
                return 5;
        }
    }
    if (!p1)
        return 0;
    knowDirs();
    // Rule 6: a voice may not move past the pitch its neighbour has just left. A tenor rising to
    // 62 while the alto stood on 60 breaks it.
    if (ruleOn(6)) {
        for (int v = 0; v < 3; ++v) {
            if (pitch[0][v] > pitch[1][v + 1] || pitch[0][v + 1] < pitch[1][v])
                return 6;
        }
    }
    // Rule 7: when bass and soprano move the same way into a new chord, the chord's full span must
    // not be a fifth or an octave unless the soprano moves by step. From 48 to 67 the span is 19,
    // which leaves 7, a fifth.
    if (ruleOn(7)) {
        const bool repeated = p1->chord && p1->chord->isRepeatedBy(cur->chord);
        if (!repeated && dir[0][0] == dir[0][3]) {
            int low = pitch[0][0], high = pitch[0][0];
            for (int v = 1; v < 4; ++v) {
                low = qMin(low, pitch[0][v]);
                high = qMax(high, pitch[0][v]);
            }
            const int c = (high - low) % 12;
            if ((c == 7 || (c == 0 && high != low)) && !isStep(pitch[1][3], pitch[0][3]))
                return 7;
        }
    }
    // Rule 8: limits two leaps in one direction in an upper voice, h being the latest and g the
    // one before. 60, 64, 68 makes two equal thirds and is refused, while 60, 64, 67 passes as 4
    // then 3.
    if (ruleOn(8) && has(2)) {
        for (int v = 1; v < 4; ++v) {
            if (dir[0][v] == 0 || dir[0][v] != dir[1][v])
                continue;
            if (isStep(pitch[1][v], pitch[0][v]) || isStep(pitch[2][v], pitch[1][v]))
                continue;
            const int hs = std::abs(pitch[0][v] - pitch[1][v]);
            const int gs = std::abs(pitch[1][v] - pitch[2][v]);
            const int h = hs % 12, g = gs % 12;
            if ((h == 3 || h == 4) && (g == h || gs > 10))
                return 8;
            if (h == 5 && (g == 5 || gs > 7))
                return 8;
            if (h == 7 && (g == 7 || gs > 5))
                return 8;
            if ((h == 8 || h == 9) && gs >= 5)
                return 8;
        }
    }
    // Rule 9: an upper voice may not leap in four moves running; one step or repeat among them is
    // enough.
    if (ruleOn(9) && has(4)) {
        for (int v = 1; v < 4; ++v) {
            bool any = false;
            for (int k = 0; k < 4 && !any; ++k)
                any = !isLeap(pitch[k + 1][v], pitch[k][v]);
            if (!any)
                return 9;
        }
    }
    // Rule 10: nor may it leap three times running in the same direction.
    if (ruleOn(10) && has(3)) {
        for (int v = 1; v < 4; ++v) {
            bool all = true;
            for (int k = 0; k < 3 && all; ++k)
                all = isLeap(pitch[k + 1][v], pitch[k][v]) && dir[k][v] == dir[0][v];
            if (all)
                return 10;
        }
    }
    // Rule 11: no swinging between two pitches. For the soprano 72, 71, 72, 71 is already too
    // much, while the lower voices are stopped only after three such pairs.
    if (ruleOn(11)) {
        if (has(3) && pitch[0][3] == pitch[2][3] && pitch[1][3] == pitch[3][3])
            return 11;
        if (has(5))
            for (int v = 0; v < 3; ++v)
                if (pitch[0][v] == pitch[2][v] && pitch[0][v] == pitch[4][v] && pitch[1][v] == pitch[3][v]
                    && pitch[1][v] == pitch[5][v])
                    return 11;
    }
    // Rule 12: no long runs by step in one direction. Four steps break it in the soprano, as in
    // 60, 62, 64, 65, 67, and five in the other voices.
    if (ruleOn(12)) {
        auto run = [&](int v, int moves) {
            const int d = dir[0][v];
            if (d == 0)
                return false;
            for (int k = 0; k < moves; ++k)
                if (!isStep(pitch[k + 1][v], pitch[k][v]) || dir[k][v] != d)
                    return false;
            return true;
        };
        if (has(4) && run(3, 4))
            return 12;
        if (has(5))
            for (int v = 0; v < 3; ++v)
                if (run(v, 5))
                    return 12;
    }
    // Rule 13: the soprano may not hold one pitch through three voicings, nor a lower voice
    // through four.
    if (ruleOn(13)) {
        if (has(2) && pitch[0][3] == pitch[1][3] && pitch[0][3] == pitch[2][3])
            return 13;
        if (has(3))
            for (int v = 0; v < 3; ++v)
                if (pitch[0][v] == pitch[1][v] && pitch[0][v] == pitch[2][v] && pitch[0][v] == pitch[3][v])
                    return 13;
    }
    // Rule 14: judges each melodic move by its semitones together with its distance in degrees,
    // since the same number of semitones can be spelled as different intervals. Sizes not listed
    // below, such as 10, 11 or more than 12, are refused.
    if (ruleOn(14)) {
        // the lines below are built only for a log that keeps them
        const bool logging = m_log && m_log->enabled;
        for (int v = 0; v < 4; ++v) {
            const int from = pitch[1][v], to = pitch[0][v];
            const int semis = std::abs(to - from);
            const TScaDeg &lower = to < from ? cur->voices[v].degree : p1->voices[v].degree;
            const TScaDeg &higher = to < from ? p1->voices[v].degree : cur->voices[v].degree;
            // Counted from the lower note up and brought into 0 to 6, so 7 up to 1 gives -6 + 7 =
            // 1.
            const int steps = ((higher.scaleDegree - lower.scaleDegree) % 7 + 7) % 7;
            bool ok = true;
            switch (semis) {
            case 0: case 1: case 2: case 5: case 7: case 12: break;
            // Three semitones over neighbouring degrees is an augmented second and is refused; as
            // a third the same move passes.
            case 3: ok = steps != 1; break;
            // The diminished fourth is refused when rising but allowed when falling.
            case 4: ok = !(steps == 3 && to > from); break;
            case 6:
                // Six semitones spanning three degrees is an augmented fourth, which is refused in
                // each voice. Other spellings pass only in tenor or alto, between chords of the
                // same root, and where the chord allows it in this tonality.
                if (steps == 3) {
                    ok = false;
                } else if (v != 1 && v != 2) {
                    ok = false;
                    if (logging)
                        write(QStringLiteral("      Dim 5th disallowed in voice %1").arg(v));
                } else if (!p1->chord || !cur->chord || p1->chord->rootChordNumber != cur->chord->rootChordNumber) {
                    ok = false;
                    if (logging)
                        write(QStringLiteral("      Dim 5th disallowed in non-repeating chord"));
                } else if (!cur->chord->allowsDim5(tonality)) {
                    ok = false;
                    if (logging)
                        write(QStringLiteral("      Dim 5th disallowed in this tonality"));
                } else if (logging) {
                    write(QStringLiteral("      Dim 5th allowed in voice %1").arg(v));
                }
                break;
            // Refuses the augmented fifth, and the line below it the diminished seventh.
            case 8: ok = steps != 4; break;
            case 9: ok = steps != 6; break;
            default: ok = false; break;
            }
            if (!ok)
                return 14;
        }
    }
    // Rule 15: the voice that held the leading note in a group 2 chord must go to the tonic when
    // the group changes. While group 2 goes on, some voice must still hold the leading note. A
    // prescribed leading note is exempt.
    if (ruleOn(15) && p1->group == 2) {
        const int v = p1->voiceHolding(leadingNote);
        if (v >= 0 && !p1->voices[v].prescribed) {
            if (cur->group != 2) {
                if (!sameDeg(cur->voices[v].degree, tonicNote))
                    return 15;
            } else if (cur->voiceHolding(leadingNote) < 0) {
                return 15;
            }
        }
    }
    // Rule 16: the seventh of the previous chord must fall to seventhBelow when it was in the bass
    // or when the group changes. Within one group the new chord must have the same seventh and
    // hold it in some voice. A prescribed seventh is exempt.
    if (ruleOn(16) && p1->chord && p1->chord->seventhChord && cur->chord) {
        const THarChord *pc = p1->chord;
        const int c = p1->voiceHolding(pc->seventh);
        if (c >= 0 && !p1->voices[c].prescribed) {
            const bool below = cur->voices[c].degree.scaleDegree == pc->seventhBelow.scaleDegree;
            if (c == 0 && !below)
                return 16;
            if (p1->group != cur->group) {
                if (!below)
                    return 16;
            } else if (!sameDeg(cur->chord->seventh, pc->seventh) || cur->voiceHolding(pc->seventh) < 0) {
                return 16;
            }
        }
    }
    // Rules 17 and 18: the voice with the seventh of this chord must come from the same degree,
    // from seventhAbove or from seventhBelow2.
    for (int rule = 17; rule <= 18; ++rule) {
        if (!ruleOn(rule) || !cur->chord || !cur->chord->seventhChord)
            continue;
        const THarChord *k = cur->chord;
        // No preparation is asked for over the same root, except in tonalities 1 and 2 for a chord
        // that doesn't allow the diminished fifth.
        if (p1->chord && p1->chord->rootChordNumber == k->rootChordNumber
            && ((tonality != 1 && tonality != 2) || k->allowsDim5(tonality)))
            continue;
        const int v = cur->voiceHolding(k->seventh);
        if (v < 0)
            continue;
        const int d = p1->voices[v].degree.scaleDegree;
        if (d != k->seventh.scaleDegree && d != k->seventhAbove.scaleDegree && d != k->seventhBelow2.scaleDegree)
            return rule;
    }
    // Rule 19: an altered degree in one chord and the same degree unaltered in a different voice
    // of its neighbour clash. In the same voice the change is allowed, so a line may move
    // chromatically.
    if (ruleOn(19)) {
        auto relation = [](const THar_ChordSlot *a, const THar_ChordSlot *b) {
            for (int v = 0; v < 4; ++v) {
                const THar_VoiceNote &n = a->voices[v];
                if (n.prescribed || n.degree.accidental == 0)
                    continue;
                const int w = b->voiceHolding(TScaDeg(n.degree.scaleDegree, 0));
                if (w >= 0 && w != v)
                    return true;
            }
            return false;
        };
        // Tested both ways, as the altered note can come first or second.
        if (relation(p1, cur) || relation(cur, p1))
            return 19;
    }
    // Rules 20 and 21: after a move of more than 6 semitones a voice must not go on in the same
    // direction, nor move more than 4 semitones. After 60 to 69 the pitch 67 is fine, while 71 and
    // 64 are refused.
    if (has(2)) {
        for (int rule = 20; rule <= 21; ++rule) {
            if (!ruleOn(rule))
                continue;
            // Rule 20 covers tenor, alto and soprano; rule 21 looks at the soprano only.
            for (int v = rule == 20 ? 1 : 3; v < 4; ++v) {
                if (std::abs(pitch[1][v] - pitch[2][v]) <= 6)
                    continue;
                if (dir[0][v] == dir[1][v] || std::abs(pitch[0][v] - pitch[1][v]) > 4)
                    return rule;
            }
        }
        // Rule 22: bass and soprano may not go the same way twice running; both holding still
        // counts as the same way.
        if (ruleOn(22) && dir[0][0] == dir[0][3] && dir[1][0] == dir[1][3])
            return 22;
    }
    // Rule 23: the voicing must differ from the one before in at least one pitch, even when the
    // chord is repeated.
    if (ruleOn(23)) {
        bool same = true;
        for (int v = 0; v < 4 && same; ++v)
            same = pitch[0][v] == pitch[1][v];
        if (same)
            return 23;
    }
    return 0;
}
