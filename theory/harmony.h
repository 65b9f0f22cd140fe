#pragma once
// The four-part harmony generator: phrases, cadences and chords laid over a
// length, then voiced (bass, tenor, alto, soprano) under the voice-leading
// rules by a back-tracking search.

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

#include "theory/duration.h"
#include "theory/harmonydata.h"
#include "theory/key.h"
#include "theory/notename.h"
#include "theory/playnote.h"

// The trace a caller passes to the generator and the checks.
class THar_Log
{
public:
    bool enabled = false;
    bool detailed = false;
    bool keepMessages = true;
    QStringList messages;
    char spare = 0;
    // A plain-text edit (any object with appendPlainText(QString)); may be null.
    QPointer<QObject> textEdit;
    int level = 0;

    void write(const QString &line);
    // Kept in messages whatever enabled says.
    void keep(const QString &line) { messages.append(line); }
};

// The log a drill passes with a question: logging on, details off.
inline THar_Log initHarmonyRequest()
{
    THar_Log log;
    log.enabled = true;
    log.detailed = false;
    return log;
}

struct THar_Parameters
{
    bool advanced = false;
    bool anacrusis = false;
    bool aural = true;
    int cadences = 0;
    THar_LabelStyle labelStyle;
    bool lengthInBars = false;
    int length = 0;
    int timeSignature = TTimeSigClass::tsNone;
    bool voiceLeading = false;
    int levelOption = 2;
};

struct THar_VoiceLeadingSettings
{
    THar_VoiceLeadingSettings();
    std::array<TPitchRange, 4> niceRange;
    std::array<TPitchRange, 4> maxRange;
    TKey key;
    int maxAltoSop = 12;
    int maxTenorAlto = 12;
    int maxBassTenor = 19;
    THar_Log *log = nullptr;
    std::array<bool, 31> ruleEnabled;
    int maxAltoBelowTenor = 2;
};

// The octaves of a note name inside a range: first, first + 12, ..., count of them.
struct THar_PitchChoices
{
    int first = 0;
    int count = 0;
};

class THar_VoiceNote
{
public:
    TScaDeg degree{0, 0};
    int midi = 0;
    bool prescribed = false;

    void reset()
    {
        degree = TScaDeg(-1, 0);
        midi = 0;
        prescribed = false;
    }
    bool choosePitch(const TPitchRange &range, const TKey &key, int floor);
};

class THar_VoiceLeadingNote
{
public:
    TScaDeg degree;
    const THar_VoiceLeadingRow *row = nullptr;
    int fixedVoice = -1;
    int chosenVoice = -1;
    const THar_Sequence *sequence = nullptr;
    int overlay = 0;
    int owner = -1; // the slot index where its sequence starts

    int voice() const { return fixedVoice >= 0 ? fixedVoice : chosenVoice; }
};

class THar_ChordSlot
{
public:
    THar_ChordSlot();
    ~THar_ChordSlot();
    THar_ChordSlot(const THar_ChordSlot &) = delete;
    THar_ChordSlot &operator=(const THar_ChordSlot &) = delete;

    THarChord *chord = nullptr;
    int group = -1;
    std::array<THar_VoiceNote, 4> voices;
    TDuration duration{1, 0};
    int barIndex = 0;
    int chordIndex = 0;
    int offset = 0;
    int beatStrength = 0;
    const THar_Sequence *sequence = nullptr;
    bool sequenceStart = false, sequenceEnd = false, fixed = false;
    QList<THar_VoiceLeadingNote *> voiceLeadingNotes; // owned
    THar_ConstructionList fittingConstructions;
    THar_ConstructionList candidates;

    void resetVoicing();
    bool voiced() const { return voices[0].midi > 0; }
    QList<TScaDeg> prescribedDegrees() const;
    int voiceHolding(const TScaDeg &degree, int voice = -1) const;
    bool prescribedFor(int voice, const TScaDeg &degree) const;
    QString voicingText(const TKey &key) const;
    QString label(bool sequenceMarks, const THar_LabelStyle &style, int tonality) const;
};

struct THar_PhrasePlacement
{
    int phraseNumber = 0;
    bool endPhrase = false, endPhraseAural = false, endExercise = false;
    THar_Sequence *cadence = nullptr;
    QString rhythm;
    int start = 0; // slot indexes
    int end = 0;
    const THar_Phrase *phrase = nullptr;
};

struct THar_Position
{
    int bar = -1;
    int chord = -1;
    bool isValid() const { return bar >= 1 && chord >= 1; }
    bool operator==(const THar_Position &o) const { return bar == o.bar && chord == o.chord; }
};

// Accommodation test: the construction holds the chord's bass and, on further
// notes, every prescribed degree.
bool accommodates(const THar_Construction *construction, const THarChord *chord, const QList<TScaDeg> &prescribed);
int phraseCountForLength(int length, bool inBars = true);
int chooseQuestionKind(bool first, bool second, bool third);
int countSetFlagsOfThree(bool a, bool b, bool c);
QString voicingResultName(int code);

class THar_Harmony
{
public:
    THar_Harmony();
    ~THar_Harmony();
    THar_Harmony(const THar_Harmony &) = delete;
    THar_Harmony &operator=(const THar_Harmony &) = delete;

    void setParameters(const THar_Parameters &p) { m_params = p; }
    const THar_Parameters &parameters() const { return m_params; }
    void setKey(const TKey &key) { m_key = key; }
    void setVocab(THar_Vocab *vocab, const QList<int> &advancedChords = QList<int>());
    void setCadences(const QList<int> &internal, const QList<int> &finals);
    void setCadence(int internal, int final);
    void setVoiceRanges(bool nice, const std::array<TPitchRange, 4> &ranges);
    THar_VoiceLeadingSettings &voiceLeadingSettings() { return m_settings; }
    void clear();

    bool generate(THar_Log &log);

    // Results
    const QList<THar_ChordSlot *> &chords() const { return m_slots; }
    const QList<THar_PhrasePlacement *> &placements() const { return m_placements; }
    int barCount() const { return m_barSizes.size(); }
    THar_Position firstPosition() const;
    THar_Position nextPosition(const THar_Position &p) const;
    THar_Position previousPosition(const THar_Position &p) const;
    THar_ChordSlot *chordAt(const THar_Position &p) const;
    const TKey &key() const { return m_key; }
    QString chordLabel(const THarChord *chord, bool keepBarMarks) const;
    void voiceNotes(TMidiPlayNoteList &out, int voice) const;
    int chordErrors(const QList<int> &answers) const;
    int voiceErrors(int voice, const TMidiPlayNoteList &answer, bool skipFirst) const;
    QString progressionText(const THar_LabelStyle &style, bool barLines) const;
    // Writes the four voices into a MIDI file (sound/midi/harmonysmf.h).
    template <class Smf>
    void writeToSmf(Smf &smf, int emphasis) const;

    // Statistics of the last runs
    qint64 elapsedMs = 0;
    std::array<double, 5> phaseMs{{0, 0, 0, 0, 0}};
    std::array<int, 5> phaseRuns{{0, 0, 0, 0, 0}};
    int grammarTries = 0;
    int voicingAttempts = 0;
    int searchSteps = 0;
    void resetStatistics();

private:
    friend class TestHarmonyGenerator;
    friend class TestHarmonyVoiceLeading;

    struct Undo
    {
        QList<int> placed;
        QList<THar_VoiceLeadingNote *> notes;
    };

    THar_Parameters m_params;
    THar_VoiceLeadingSettings m_settings;
    TKey m_key;
    THar_Vocab *m_vocab = nullptr;
    THarChordList m_vocabChords;
    THarChordList m_advancedChords;
    THarChordList m_workingChords;
    std::array<THarChordList, 5> m_groupChords;
    std::array<THarChordList, 5> m_groupAdvanced;
    THar_SequenceList m_sequences;
    THar_SequenceList m_internalCadences;
    THar_SequenceList m_finalCadences;
    THar_PhraseList m_startPhrases, m_internalPhrases, m_standalonePhrases;
    std::array<bool, 5> m_activeGroups{{false, false, false, false, false}};

    QList<THar_ChordSlot *> m_slots;
    QList<int> m_barSizes;
    QList<THar_PhrasePlacement *> m_placements;
    THar_Log *m_log = nullptr;
    int m_overlay = 0;
    bool m_fatal = false;

    // What the pitch choice reads of the key and the ranges, worked out
    // again whenever one of them has changed.
    struct PitchTables
    {
        bool known = false;
        TKey key;
        std::array<TPitch, 16> ends; // per voice: preferred low, high, allowed low, high
        std::array<int, 16> midi;
        // per voice and range (preferred, allowed) the octaves of degree 1..7
        // with alterations -2..2
        std::array<THar_PitchChoices, 8 * 35> choices;
        void update(const TKey &k, const THar_VoiceLeadingSettings &settings);
    };
    mutable PitchTables m_pitchTables;

    // A rhythm's chord durations and bar lines in order, parsed once for
    // each rhythm the phrases lay
    struct PhraseStep
    {
        int duration;
        int dotted;
        bool newBar;
    };
    QHash<QString, QVector<PhraseStep>> m_phraseSteps;

    void write(const QString &line) const;
    void writeDetailed(const QString &line) const;
    void emptyProgression();
    bool shortExercise() const;
    double phraseLength(const THar_Phrase *p) const;
    bool setPhrases();
    void setSequences();
    void writeParameterDump() const;
    void writeSequenceDump(const QString &heading, const QString &line, const QString &none,
                           const THar_SequenceList &list) const;
    bool generateGrammar();
    bool layPhrases();
    void appendPhrase(const THar_Phrase *p);
    const QVector<PhraseStep> &phraseSteps(const QString &rhythm);
    double placedLength() const;
    int countCadencePlacements() const;
    bool endsWithCadence(const THar_PhrasePlacement *p) const;
    void timeSlots();
    bool placeCadences();
    bool cadenceFits(const THar_Sequence *s, int end) const;
    bool generateChords();
    bool chooseFirstChord();
    bool chooseChord(int placement);
    void clearPlacement(int placement);
    int chooseGroup(const THarChord *previous, int group, bool useAdvanced) const;
    std::array<int, 5> groupWeights(const THarChord *chord, int group, bool keepMessage) const;
    bool canPlaceChord(int pos, const THarChord *chord, int group) const;
    const THar_Sequence *chooseSequence(int chordNumber, int remaining, int group, int pos, int sp, int sc) const;
    bool insertAndCheckSequence(int pos, const THar_Sequence *seq, int group, Undo &undo, bool fixed, bool last);
    void undoTo(Undo &undo, int slotMark, int noteMark);
    void placeChord(int pos, THarChord *chord, int group, Undo &undo);
    void computeFittingConstructions();
    bool slotNotesConflict(const THar_ChordSlot *slot) const;

    // voicing
    void allocateVoices();
    bool searchVoicing(int attempt);
    int voiceFirst();
    int voicePosition(int pos);
    int voiceConstruction(int pos, const THar_Construction *c);
    bool assignPitches(THar_ChordSlot *slot, bool nice) const;
    // assignPitches on the pitch tables as they stand
    bool pickPitches(THar_ChordSlot *slot, bool nice) const;
    int checkRules(int pos) const;
    // What the rules read of the voiced slots before a position, up to five
    // back: pitch[k][v] of voicing k (0 the current one, filled by each
    // check), dir[k][v] the move of voice v into voicing k from k + 1.
    struct RuleContext
    {
        const THar_ChordSlot *prev[5];
        int depth = 0;
        int pitch[6][4];
        int dir[5][4];
        int pairClass[6]; // semitones mod 12 between the voices of voicing 1, pairs 01 02 03 12 13 23
        void read(const QList<THar_ChordSlot *> &chords, int pos);
    };
    int checkRules(int pos, RuleContext &context) const;
    bool ruleOn(int code) const { return m_settings.ruleEnabled[code]; }
};

template <class Smf>
void THar_Harmony::writeToSmf(Smf &smf, int emphasis) const
{
    smf.reset();
    smf.setTimeSig(m_params.timeSignature);
    for (int v = 0; v < 4; ++v) {
        TMidiPlayNoteList notes;
        voiceNotes(notes, v);
        smf.appendNotes(notes, 0, v + 1, 0);
    }
    smf.adjustVelocity(1, emphasis);
    smf.sortEvents();
}
