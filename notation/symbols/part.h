#pragma once
// A part: one staff through the whole score, its settings, playback and measures.

#include "notation/symbol.h"

#include <functional>

class INotationNoteNamer;
class TMidiPlayNoteList;
class TMidiPlayTrack;
class TNotationMeasure;
class TNotationScore;
struct TNotationCompare;
struct THighlightCompare;

class TNotationPart : public TNotationSymbolList {
public:
    // A copy of the settings and, with measures, of every measure; the editable flag is copied
    // only when asked, otherwise the copy is not editable.
    TNotationPart* clone(bool withMeasures, bool editableToo = true) const;

    TNotationMeasure* measure(int index);
    TNotationMeasure* measureAt(int index) const;
    TNotationMeasure* insertMeasure(int index);
    bool removeMeasure(int index);
    // The events from tick on move to a new measure after index.
    bool splitMeasure(int index, int tick);
    bool joinMeasureWithPrevious(int index);
    int voiceCount() const;

    // Staff lines from the clef; a percussion clef plays on channel 10, another clef moves a
    // pitched part off it.
    void setClef(int type);
    // On channel 10 with each note its own drum (program 0) or an unpitched instrument.
    bool isDrumKit() const;
    // Notes of a drum kit without a key (just entered) take the key and
    // notehead of a note written at the same place in the part.
    void keyNewDrumNotes();
    // The clef, its shift and the part's staff lines for one measure; the measure stops copying
    // the clef when it is the first or differs from the one before.
    void setMeasureClef(int type, int shift, int index);
    // Fills in instrument, key range, channel and program from what is set. Without the
    // instrument tables only program 1 (instrument 33, key range 35) is known.
    void resolveInstrument();
    // One-line percussion staff on channel 10 (instrument 38), one voice per measure.
    void makePercussion();
    void setKey(const TNotationKey& key, int index);
    TNotationKey keySignature() const;
    // Count and kind only; the measures keep theirs.
    void setKeySignature(const TNotationKey& key);
    void setStemDirection(int slot, int direction);
    void setStaffLines(int lines, int index);
    QColor eventColour(int index) const;
    void setEventColour(int index, const QColor& c);
    bool isOneLine() const { return staffLines == 1; }
    QString displayName(int index) const;

    // This part is the answer, other the expected part: one voice compared measure by measure.
    // Expected measures the answer lacks count as missing, and an answer measure without voices
    // is marked. True when the measure counts agree and every voice agreed.
    bool compare(TNotationPart& other, int voiceIndex, TNotationCompare& record);
    // A layout draws events in their normal colour unless they are selected: selects the
    // events of the voice that a comparison coloured with the mark, so a review keeps them.
    void keepCompareMarks(int voiceIndex, const QColor& mark);
    // The highlight flags of one voice, measure by measure; the measure counts must agree.
    bool compareHighlights(TNotationPart& other, int voiceIndex, THighlightCompare& record);

    void layoutMeasures(bool addPureBeats, bool showAllAccidentals = false, bool fixedStems = false);
    void regroupVoices();
    // One bar of eighths (sixteenths in x/16), one per pulse, beamed by the grouping text; the
    // beams stay as laid out.
    void makeGroupingTemplate(int timeSig, const QString& beamGrouping);
    // The sizes of the beamed runs of voice 1 in the first measure, such as "3,3".
    QString beamGroupingText() const;
    bool anyMeasureSelected() const;
    void selectAll(bool on, int mode);
    void calcBounds(bool recursive = false) override;

    // Fills one voice from play notes, splitting into bars of the time signature (35: one measure).
    // firstBarTicks above 0 makes the first measure that long (an anacrusis).
    void setPlayNotesInTime(const TMidiPlayNoteList& notes, int timeSig, int voiceIndex, int direction, bool clearFirst,
                            int firstBarTicks = 0);
    // The same with the bars of the score (appended as the notes need them); without a score all
    // notes go into measure 0.
    void setPlayNotes(const TMidiPlayNoteList& notes, TNotationScore* score, int voiceIndex, int direction,
                      bool clearFirst);
    void setPlayNotesFromText(const QString& text, TNotationScore* score, int voiceIndex, int direction,
                              bool clearFirst);
    void getPlayNotes(TMidiPlayNoteList& list, int voiceIndex) const;
    // One track per voice, numbered 1, with the track settings applied.
    void playNotes(QList<TMidiPlayTrack>& tracks) const;
    // One track per voice with the part's play settings, numbered as given; barTicks holds the
    // length of each bar, so that a measure in a shorter metre of the part's own lasts its bar.
    void playNoteLists(QList<TMidiPlayTrack>& tracks, int number, const QList<int>& barTicks = {}) const;
    void applyPlaySettings(TMidiPlayTrack& track, int number) const;
    // The play notes of one measure, one track per voice.
    void measurePlayNotes(QList<TMidiPlayTrack>& tracks, int measureIndex, int number) const;

    TNotationTextItem nameText;
    bool clefDraw = true;
    bool editable = false;
    bool hasBrace = false;
    int instrumentNumber = 33;
    int instrumentKeyRange = 35;
    bool keySigDraw = true;
    int playChannel = 1;
    int playChannelVolume = -1;
    int playInstrument = 1;
    int partGroup = 0;
    QString partName;
    QColor partNameColour = QColor(Qt::black);
    bool partNameDraw = true;
    int partNameFont = ntsPartName;
    bool playable = true;
    QList<QColor> eventColours;
    bool timeSigDraw = true;
    bool beamAuto = true;
    int clefShift = 0;
    int clefType = NotationClef::Treble;
    int keyCount = 0;
    int keyKind = 2;
    int staffLines = 5;
    TNotationStemDirections stemDirections;
    bool tupletAuto = true;
    // Names shown under the notes of voice 1 (not owned; none by default).
    INotationNoteNamer* noteNamer = nullptr;
    // Width, in score units, of the label widget (part buttons) the view puts beside the
    // staff; 0 without one. The first system's indent keeps room for it.
    int labelWidgetWidth = 0;
    // Whether notes may be entered and edited in voice 1 and in voice 2.
    bool voice1Editable = true;
    bool voice2Editable = true;
    // An editable part that permits edits in the voice (index 0 is voice 1; later voices follow voice 2).
    bool voiceEditable(int index) const
    {
        return editable && index >= 0 && (index == 0 ? voice1Editable : voice2Editable);
    }

private:
    void applySettings(TNotationMeasure* m) const;
    void fillVoiceFromPlayNotes(const TMidiPlayNoteList& notes, int voiceIndex, int direction, bool clearFirst,
                                bool splitBars, const std::function<int(int)>& barLength,
                                const std::function<void(TNotationMeasure*, int)>& prepare);
};
