#pragma once
// A voice of one measure: its events in time order, ticks, beaming, tuplets and ties.

#include "notation/symbol.h"

#include <QList>

class QWidget;
class TMidiPlayNoteList;
class TNotationEvent;
class TNotationEventDivisionList;
class TNotationPrompt;
struct TNotationCompare;
struct THighlightCompare;

// A note-entry request, as the score and measures hand it to a voice.
struct TNotationEditRequest {
    enum Option {
        CheckBarLength = 1, FillEmptyWithRests = 2, AllowTupletsDotted = 4, AllowTupletsMixed = 8,
        AllowDelete = 16, ChordBaseNotes = 32, SplitSubsequent = 64, ChordSingleNote = 128
    };
    QWidget* parent = nullptr;
    int index = 0;
    int stemDirection = 0;
    int noteValue = 4;
    int dots = 0;
    bool rest = false;
    int octave = 5;
    int noteName = 2;
    bool chord = false;
    int beatValue = 4;
    int barLength = 9600;
    int startTick = 0;
    int editOptions = 11;
    bool tied = false;
    int tupletBase = -1;
    int tupletLeft = 0;
    int tupletRight = 0;
    const TNotationEvent* source = nullptr;

    bool has(int option) const { return (editOptions & option) != 0; }
    bool hasTuplet() const { return tupletBase != -1 && tupletLeft > 0 && tupletRight > 0; }
    void clearTuplet()
    {
        tupletBase = -1;
        tupletLeft = tupletRight = 0;
    }
};

// The warning box of note entry; tests replace it to record what was said.
using TNotationWarningHook = void (*)(QWidget* parent, const QString& title, const QString& text);
TNotationWarningHook setNotationWarningHook(TNotationWarningHook hook);

class TNotationVoice : public TNotationSymbolList {
public:
    TNotationEvent* event(int i) const;
    TNotationEvent* appendEvent(int duration, int dots = 0, bool rest = false);

    // Layout and rhythm.
    void layoutVoice(TNotationEventDivisionList& columns, int clef, const TNotationAccidentalState& state,
                     const QList<int>& beatGrouping, const QList<int>& beamGrouping, int timeSig,
                     int unitKind, int beatTicks, bool percussive, bool showAll, bool autoBeam,
                     bool resetTuplets, bool fixedStems);
    void assignTicks();
    void assignBeamGroups(bool sixteenthUnit, const QList<int>& grouping);
    void assignBeatGroups(const QList<int>& grouping);
    void autoBeam(int timeSig, int unitKind, const QList<int>& grouping);
    void layoutTuplets();
    void placeTupletMarks();
    void normaliseTuplets();
    bool tupletsComplete() const;
    int length() const;
    // Where the event ends, by its offset: a full tuplet group's last event ends on the group's span.
    int endTickOf(int index) const;
    int shortestTicks() const;

    // Editing.
    void fillBarWithRests(int beats, const QString& grouping, int beatValue);
    void fillWithRestsOfLength(int ticks, int value);
    void copyFrom(const TNotationVoice& other, bool withEvents, bool dropTupletLinks, bool noBeams);
    TNotationVoice* clone(bool withEvents, bool dropTupletLinks, bool noBeams) const;
    // A new voice with this voice's colour, percussive flag and stem direction that takes the
    // events from the tick on; beams across the cut are dropped.
    TNotationVoice* splitOff(int tick, bool normalise);
    void makePercussive();
    void connectTiesTo(TNotationVoice* next, int distance);
    void setEditable(bool on);

    // Note entry, rest filling, paste and comparison.
    bool insertEvent(TNotationEditRequest& request);
    void fillWithRests(TNotationEditRequest& request, int endTick, int& tick, bool tupletMode, int tupletEnd);
    // Fills the rest of the tuplet being entered (events before request.index
    // back to its first) with rests of its kind, up to tupletEnd.
    void fillTupletWithRests(TNotationEditRequest& request, int& tick, int tupletEnd);
    bool pasteInto(TNotationVoice* target, TNotationEditRequest& request, bool all);
    bool compare(TNotationVoice& expected, TNotationCompare& options);
    bool compareHighlights(TNotationVoice& other, THighlightCompare& record);
    // Index of the event that contains the tick, or the event count.
    int indexAtTick(int tick) const;

    // Manual beams. The preview links the prompt to the events either side of x (measure
    // coordinates) and shows the edit in their beams; levelMode edits one beam level at a
    // time, otherwise whole joins are made or removed. Returns whether anything is previewed.
    bool previewBeamEdit(int x, int y, bool levelMode, TNotationPrompt* prompt);
    void commitBeamJoin(TNotationPrompt* prompt);
    void commitBeamBreak(TNotationPrompt* prompt);
    // Secondary beams of events first..last, as automatic beaming would make them.
    void rebuildSecondaryBeams(int first, int last);
    // Stems of runs joined by primary beams share one direction and end on one line.
    void shareBeamedStems();

    // Play notes.
    void appendPlayNotes(TMidiPlayNoteList& list) const;
    void toPlayNotes(TMidiPlayNoteList& list) const;
    QString playString() const;
    void fromPlayNotes(const TMidiPlayNoteList& list, int first, int last, int stemDir);
    void setPlayNotes(const TMidiPlayNoteList& list, int stemDir);
    void setPlayString(const QString& text, int stemDir);

    void paintBeams(TCanvas* canvas, int dx, int dy);

    QColor eventColour = QColor(Qt::black);
    bool percussive = false;
    int stemDirection = nsdEither;
    bool endsWithTies = false;
    int unitKind = 1;
    QList<int> beamGrouping;
    int beamGroupingCount = 0;
    int timeSignature = 8;

private:
    int findRun(int first, int last, int v, int g) const;
    void beamRun(int first, int last);
    void beamSubRuns(int first, int last, int v, int g, int level);
    void setRunBeams(int first, int last, int level);
    void shareRunStems(int first, int last);
    void commitBeamPreview(TNotationPrompt* prompt, bool join);
    bool fullGroupRule(int first, int last) const;
    int groupUnits(const TNotationEvent* e) const;
    void splitTuplet(int first, int last, int& group, bool& split);
};
