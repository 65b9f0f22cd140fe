#pragma once
// One bar of one part: clef, key and time signature, voices and their time columns.

#include "notation/symbols/clef.h"
#include "notation/symbols/eventdivision.h"
#include "notation/symbols/keysig.h"
#include "notation/symbols/label.h"
#include "notation/symbols/prompt.h"

class INotationNoteNamer;
class TMidiPlayNoteList;
class TNotationBar;
class TNotationBarDivisionList;
class TNotationEvent;
class TNotationVoice;
class QWidget;

// What lies under a point of a measure.
struct TNotationMeasureHit {
    int mouseMode = 0;
    int noteName = 35;
    int octave = 0;
    // The measure's child under the point: clef, key or time signature, repeat or event column.
    TNotationSymbol* child = nullptr;
    TNotationEvent* event = nullptr;
    int voiceIndex = -1;
    int eventIndex = -1;
    int keyIndex = -1;
    bool keyAfter = false;
};

// Takes the column ranges a measure reports: (a, b) are the caller's own numbers.
class TNotationRangeReceiver {
public:
    virtual ~TNotationRangeReceiver() = default;
    virtual void addRange(int a, int b, int firstTick, int lastTick) = 0;
    // Set before each unselected run: a tie joins the run to the selection next to it.
    bool continuation = false;
};

class TNotationMeasure : public TNotationSymbolRefList, public INotationBarLineStaff {
public:
    TNotationMeasure();
    ~TNotationMeasure() override;

    // Alteration (0..4, 2 natural) a note of that letter takes at the target index of a voice:
    // the key, changed by the accidentals of the events before it.
    int entryAlteration(int voiceIndex, int targetIndex, int octave, int letter) const;
    // The key's alterations, changed by the notes of the voice before the target event.
    void accidentalStateBefore(int voiceIndex, int targetIndex, TNotationAccidentalState& state) const;
    // Whether an entry of the event's value at the tick may go ahead: false when it would
    // change a given (not editable) note or event. headShift receives how far the targeted
    // note's head stands from the event's own place (a head displaced beside the stem).
    bool entryAllowed(int voiceIndex, int tick, int octave, int noteName, const TNotationEvent& event, int editOptions,
                      bool chordMode, int* headShift = nullptr) const;
    // Enters the event's value (and pitch: octave 1..9, note name) at the tick of a voice.
    bool enterNote(int voiceIndex, int tick, int octave, int noteName, const TNotationEvent& event, int editOptions,
                   bool chordMode, QWidget* parent = nullptr);

    // Settings and voices (with their events) of another measure.
    void assign(const TNotationMeasure& other);
    // A new measure with these settings, copying clef and key from this one, that takes each
    // voice's events from the tick on.
    TNotationMeasure* splitOff(int tick, bool normalise);
    // Voice by voice, the other measure's events follow this measure's (the other is emptied).
    void joinVoicesWith(TNotationMeasure& other, bool normalise);

    // Voices: voice (n) creates the missing voices up to n; voiceAt does not.
    TNotationVoice* voice(int index);
    TNotationVoice* voiceAt(int index) const;
    int voiceCount() const { return voices.count(); }
    TNotationVoice* addVoice(int direction);
    TNotationVoice* appendVoice(TNotationVoice* voice);
    void clearVoices() { voices.clear(); }
    // Only voice 0 stays.
    void keepFirstVoice();
    // When every voice is empty or one rest, the voices go.
    void clearRestOnlyVoices();
    // Rebuilds voices on a bar of rests with the measure's beaming: every voice with force, else
    // those whose events differ in being editable. False when an event could not be placed.
    bool regroupVoices(bool force);
    void setEditable(bool on);
    QString voiceText(int index) const;
    bool hasEvents(int index) const;
    int contentLength() const;
    int shortestDuration() const;
    bool mergeSharedRests();
    // Moves the notes of voice from into the events of voice to that start with the same
    // rhythm, making chords, and removes voice from. Nothing changes (false) when a note of
    // from has no such event to join.
    bool mergeVoice(int from, int to);

    int barLength() const;
    int effectiveTimeSig() const { return timeSignature == 35 ? 8 : timeSignature; }
    QString beamGroupingText() const;
    QString beatGroupingText() const;
    bool isOneLine() const { return staffLines == 1; }
    void setStemDirection(int index, int direction);
    void setEventColour(int index, const QColor& c);
    // Beaming, beat grouping, irregular length and time signature of the bar.
    void setBarSettings(const TNotationBar& bar);
    TNotationKey key() const;
    void setKey(const TNotationKey& key);
    // Fixes the top and bottom (0, 0: not fixed) and measures again.
    void setFixedExtent(int top, int bottom);
    void placeDivisions(int x) { eventDivisions.x = x; }

    // showAll prints every sharp and flat, also those of the key; fixedStems keeps stems at
    // their standard length.
    void layoutEvents(bool addPureBeats, bool beamAuto, bool tupletAuto, INotationNoteNamer* noteNamer = nullptr,
                      bool showAll = false, bool fixedStems = false);
    // One label below the staff per event of the voice, holding the names of its notes.
    void setNoteNameLabels(int voiceIndex, const INotationNoteNamer* noteNamer);
    void arrange(TNotationBarDivisionList& barDivisions, int barLength);
    void calcBounds(bool recursive = false) override;
    void paint(TCanvas* canvas, int dx, int dy) override;
    // Hangs each label with text on its event column; labels between columns reserve room.
    void layoutLabels();
    // Sets the margins again and puts the labels at the staff's common bottom and top,
    // where they count in the bounds.
    void placeBetweenLabels(int bottom, int top);
    // Union of what the measure draws (children and staff), without margins and labels.
    TNotationRect contentBounds() const;

    // Selection. Columns are indexes into the event divisions; the selected flag means the whole measure.
    void select(bool on, int mode);
    // Adds (or, without add, removes) the columns from firstTick to lastTick; false when a tick names no column.
    bool selectRange(int firstTick, int lastTick, bool add, int mode);
    bool isSelected() const { return selected || !selectedColumns.isEmpty(); }
    bool hasSelectedDivisions() const { return !selectedColumns.isEmpty(); }
    bool isDivisionSelected(int tick) const;
    // Modes: 0 greys what is not selected, 1 highlights what is not selected, 2 fills a selected
    // measure, 3 highlights what is selected.
    void applySelectionColours(int mode);
    // Kind 1: the runs of unselected columns before a selected one and after the last selected one;
    // kinds 2 and 3: the runs of selected columns. Each as (a, b, first tick, last tick).
    void reportRanges(int a, int b, TNotationRangeReceiver* receiver, int kind) const;
    // Makes the events of the columns from firstTick to lastTick (-1: the end) editable, with
    // notesLocked their notes not; maxNotes grows to the most events of one column. False, changing
    // nothing, when a tick names no column or the range runs backwards.
    bool markRange(int firstTick, int lastTick, int& maxNotes, bool notesLocked);
    // The highlight colour of selections, from the program's named colours.
    static QColor tealColour();

    // Ties left open at the end of each voice go to the same voice of the next measure; with a
    // positive right end (bar coordinates: the end of the system) they are drawn up to it.
    void linkVoicesToNext(TNotationMeasure* next, int rightEnd);
    // A tie that the next event of its voice does not take up joins the same pitch where another
    // voice of the measure has it as the tie ends.
    void connectTiesAcrossVoices();

    // x relative to the bar, y to the measure. False when no child lies under x.
    bool hitTest(int x, int y, TNotationMeasureHit& hit) const;

    void appendPlayNotes(TMidiPlayNoteList& list, int voiceIndex) const;
    // A missing or empty voice plays as silence of the bar's length; with toBarEnd a voice that
    // ends before the bar is followed by silence up to the bar's end. barTicks is the length of
    // the bar the measure stands in, when a metre of the part's own makes the measure shorter.
    void voicePlayNotes(TMidiPlayNoteList& list, int voiceIndex, bool toBarEnd = false, int barTicks = 0) const;

    // What the bar line needs.
    int partGroup() const override { return partGroupNumber; }
    QColor barLineColour() const override { return barLineColourValue; }
    int staffTop() const override { return y + (isOneLine() ? -10 : -20); }
    int staffBottom() const override { return y + (isOneLine() ? 11 : 21); }

    TNotationClef clef;
    TNotationKeySig keySig;
    TNotationTimeSig timeSig;
    TNotationRepeat leftRepeat;
    TNotationRepeat rightRepeat;
    TNotationEventDivisionList eventDivisions;
    // Label i stands at event column i, above or below the staff.
    TNotationLabelList labelsAbove;
    TNotationLabelList labelsBelow;
    TNotationSymbolList voices;
    bool applyMargins = true;
    int selectionMode = 3;
    // The lines the labels were last placed on.
    int labelTop = 0;
    int labelBottom = 0;
    QList<int> selectedColumns;
    // Set once selection colours were applied; layouts apply them again.
    bool selectionColoured = false;
    // The part cannot be edited or is hidden: everything is drawn light grey, whatever is selected.
    bool greyed = false;
    int fixedTop = 0;
    int fixedBottom = 0;
    QColor barLineColourValue = QColor(Qt::black);
    bool marked = false;
    QColor markColour;
    QString beamGrouping;
    QString beatGrouping;
    bool clefCopied = true;
    bool keyCopied = true;
    bool timeSigCopied = true;
    int clefType = NotationClef::Treble;
    int clefShift = 0;
    QColor divisionColour = QColor(Qt::black);
    QList<QColor> eventColours;
    int irregularLength = 0;
    int keyCount = 0;
    int keyKind = 2;
    int marginBottom = 0;
    int marginTop = 0;
    int minimumAbove = 0;
    int minimumBelow = 0;
    int partGroupNumber = 0;
    bool repeatLeft = false;
    bool repeatRight = false;
    // Margins and minimum extents are taken from the score at every layout.
    bool spacingCopied = true;
    int staffLines = 5;
    int contentEnd = 0;
    int timeSignature = 8;
    TNotationStemDirections stemDirections;
    // Drawn as a whole-bar rest: set by the event layout when no column exists.
    bool barRest = false;
    int centre = 0;
    bool drawClef = false;
    bool drawKeySig = false;
    bool drawTimeSig = false;
    bool hasEditBoxes = false;
    bool endOfBar = false;

private:
    void positionLabels(int bottom, int top, bool place);
};
