#pragma once
// The score document: parts, bars, score-wide options, layout into systems,
// pointer interaction, painting through TCanvas and playback.

#include "notation/symbol.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QByteArray;
class QIODevice;
class QObject;
class TCanvas;
class TExtractOptions;
class TKey;
class TMidiPlay;
struct TMidiPlayTrackSet;
class TNotationBar;
class TNotationBarChord;
class TNotationDivision;
class TNotationEvent;
class TNotationMeasure;
class TNotationPart;
class TNotationPrompt;
class TNotationScore;
class TNotationSystem;
class TNotationVoice;

// What the pointer is over; rebuilt at every hit test.
struct TNotationHover {
    QObject* view = nullptr;
    int modeAtPress = 0;
    int mouseX = -1;
    int mouseY = -1;
    bool singleSystem = false;
    TNotationSystem* system = nullptr;
    int systemIndex = -1;
    TNotationBar* bar = nullptr;
    int barInSystem = -1;
    int barIndex = -1;
    TNotationDivision* division = nullptr;
    TNotationPart* part = nullptr;
    int partIndex = -1;
    TNotationMeasure* measure = nullptr;
    // Hovered voice, key signature or time signature, by mode.
    TNotationSymbol* element = nullptr;
    int voiceIndex = -1;
    TNotationEvent* event = nullptr;
    TNotationBarChord* chord = nullptr;
    int octave = 0;
    int noteName = 35;
    int accidental = 0;
    int keyAccidental = 0;
    // Accidental of the key signature under the pointer (its count: after the last).
    int keyIndex = -1;
    TNotationMeasure* beamingTarget = nullptr;

    void clear() { *this = TNotationHover(); }
};

// part from, bar from, tick from, part to, bar to, tick to (-1 = end of bar)
struct TNotationHoverRange {
    int partFrom = -1;
    int barFrom = 0;
    int tickFrom = 0;
    int partTo = -1;
    int barTo = 0;
    int tickTo = 0;
    bool operator==(const TNotationHoverRange& o) const
    {
        return partFrom == o.partFrom && barFrom == o.barFrom && tickFrom == o.tickFrom && partTo == o.partTo
            && barTo == o.barTo && tickTo == o.tickTo;
    }
    bool operator!=(const TNotationHoverRange& o) const { return !(*this == o); }
};

// One beat of the score: bar number (0 for an anacrusis), beats in the bar, beat number.
struct TNotationBeat {
    int bar = 0;
    int beats = 0;
    int beat = 0;
};

// The mark of an analysed tap drawn over a part: time in score ticks, flag
// set for an expected note, kind the tap result.
struct TTapMark {
    int time = 0;
    bool flag = false;
    int kind = 0;
    int barIndex = 0;
    QColor colour;
};
using TTapMarkList = QList<TTapMark>;

// Services of the layers above the notation model (documents and MusicXML).
// The score works without them: the calls then report that nothing was read.
class INotationDocumentServices {
public:
    virtual ~INotationDocumentServices() = default;
    // Loads a notation blob, notation XML or MusicXML into the score; error text, empty on success.
    virtual QString loadFromData(TNotationScore& score, const QByteArray& bytes, QString* topName) = 0;
    virtual QString importMusicXml(TNotationScore& score, QIODevice* device, const TKey& key, bool compressed) = 0;
    virtual void exportMusicXml(const TNotationScore& score, QIODevice* device) = 0;
};

// Chord-symbol texts come from the harmony tables of higher layers; without a
// namer a symbol shows its chord number.
class INotationChordNamer {
public:
    virtual ~INotationChordNamer() = default;
    virtual QString jazzText(const TNotationBarChord& chord, const TKey& key, const QMap<QString, QString>& nameMap) = 0;
    virtual QString figuredText(int chordNumber, int naming1, int naming2, int tonality) = 0;
};

class TNotationScore {
public:
    // The receiver gets play positions during playback (null when headless).
    explicit TNotationScore(QObject* playReceiver = nullptr);
    TNotationScore(const TNotationScore&) = delete;
    TNotationScore& operator=(const TNotationScore&) = delete;

    // Hooks, in slot order.
    virtual void placePrompt(int x, int y);
    virtual void layout(int* height, int* width);
    virtual void repaint();
    virtual void setPromptDuration(int durationType, int dots);
    virtual ~TNotationScore();
    virtual void setChordRowsVisible(bool jazz, bool figured, bool keepFirst, bool keepInJazzRow);
    virtual void chordAdded(TNotationBarChord* chord);
    virtual TNotationBarChord* selectFiguredChord();
    virtual TNotationBarChord* selectJazzChord();
    virtual TNotationBarChord* addFiguredChord();
    virtual TNotationBarChord* addJazzChord();
    virtual double devicePixelRatio() const;
    virtual void afterLayout();
    virtual void contentReplaced();
    virtual void clear();
    virtual void toggleSelected(TNotationSymbol* symbol, bool foreground);
    virtual void reset();
    virtual void setMargin(int margin);
    virtual void click();
    virtual void setMouseMode(int mode, bool clearSelection);
    virtual void mouseMove(int x, int y);
    virtual void beginHitTest(int x, int y);
    // The answer of the imports while no MusicXML reader is installed.
    static QString musicXmlImportUnavailableText();
    virtual QString importMusicXmlCompressed(QIODevice* device, const TKey& key);
    virtual QString importMusicXml(QIODevice* device, const TKey& key);
    virtual void notesEdited();
    virtual bool setEditParts(const QList<int>& indexes, bool setFlags);
    virtual bool setPercussionParts(const QList<int>& indexes);
    virtual bool setPlayParts(const QList<int>& indexes);
    virtual bool setViewParts(const QList<int>& indexes, QList<int>& hidden);
    virtual void scrollTo(int x, int y);
    virtual void setEventMinWidths(int value, bool left, bool right, int part, int voice);
    virtual void setPlayPosition(int midiTicks);
    // Runs at the end of a successful document load; the view overrides it.
    virtual void afterLoad();

    static void setChordNamer(INotationChordNamer* namer);
    static void setDocumentServices(INotationDocumentServices* services);
    static INotationDocumentServices* documentServices();

    // Bars. Bad indexes answer null or false and change nothing; bar (count) appends.
    int barCount() const { return bars.count(); }
    int fullBarCount() const;
    TNotationBar* bar(int index);
    TNotationBar* barAt(int index) const;
    TNotationBar* insertBar(int index);
    TNotationBar* appendBar();
    TNotationBar* takeBar(int index);
    bool deleteBar(int index);
    bool splitBar(int index, int tick);
    bool mergeBars(int index);
    bool clearBar(int index);
    void syncBarsAndMeasures();
    void propagateBarSettings();
    // Sum of the lengths of the bars before index.
    int barStartTick(int index) const;
    // The length of every bar in ticks, in order.
    QList<int> barLengths() const;

    // Parts.
    int partCount() const { return parts.count(); }
    TNotationPart* part(int index);
    TNotationPart* partAt(int index) const;
    TNotationPart* lastPart() const;
    TNotationPart* insertPart(int index);
    void appendPart(TNotationPart* part);
    bool deletePart(int index);
    bool swapParts(int a, int b);
    int editablePartCount() const;
    int firstEditablePart() const;
    void setAllPartsEditable(bool on);
    int freeChannel() const;

    // Keys.
    TKey key() const;
    TKey chordKey() const;
    void setKey(const TKey& key);
    void setKeySignature(const TNotationKey& value);
    int signedKey() const;
    void setSignedKey(int count);
    void useKeyForJazz();

    // Options.
    bool editOption(int bit) const { return (editOptions & bit) != 0; }
    void setEditOption(int bit, bool on);
    void setTimeScale(int a, int b);
    bool setAutoResizeView(bool on);
    void setModified(bool on) { modified = on; }
    int userValue() const { return userValueData; }
    void setUserValue(int value) { userValueData = value; }

    // Zoom.
    void setZoom(int percent);
    int effectiveZoom() const { return zoom == 0 ? 100 : zoom; }
    void zoomIn();
    void zoomOut();
    int unzoom(int pixels) const;
    int zoomed(int units) const;

    // Layout (unzoomed pixels inside; zoomed results).
    void relayout();
    void layoutSystems(int width);
    void layoutBar(TNotationBar* bar, int index);
    int systemCount() const { return systems.count(); }
    TNotationSystem* system(int index) const;
    int contentWidth() const;
    int contentHeight() const;
    int systemTop(int index) const;
    int systemBottom(int index) const;

    // Chord symbols.
    int chordCount(int row) const;
    TNotationBarChord* selectChord(int barIndex, int tick, int row);
    void updateChordRowCounts();
    void removeChordRow(int row, bool keepFirst);
    void updateChordSymbolTexts();
    // Measures with textWidth (any text measure will do headless).
    void prepareChordAnswers(bool clearAnswers, int row, bool keepFirst, QList<TNotationBarChord*>& list);

    // Pointer interaction.
    void hoverAt(int x, int y);
    void clickAt(int x, int y);
    void leave();
    void updateHover();
    void clearSelection();
    void setHoverRange(const TNotationHoverRange& range);
    void clearHoverRange();
    bool isValidRange(const TNotationHoverRange& range) const;
    void setSystemsBackground(bool on);
    void partEditToggled(int index, bool on);
    void setPartTaps(int part, const TTapMarkList& taps);
    TTapMarkList partTapMarks(int part) const { return partTaps.value(part); }

    // Painting; the area is in unzoomed pixels.
    void paint(TCanvas* canvas, int top, int bottom, int left, int right);

    // Playback through the one MIDI player.
    bool playAll();
    bool playPart(int index);
    bool playBar(int index);
    void setPlayRange(int from, int to, int offset);
    bool play(const TMidiPlayTrackSet& list, int metronomeBars, int partFrom, int partTo, int offset);
    bool playPositionInfo(int midiTicks, int& barNumber, int& beat, int& ticksInBeat) const;
    // The player the score plays through: the audio facade's.
    static TMidiPlay* player();

    // Copies, extracts and conversions.
    void assignRange(const TNotationScore& source, int partArg, bool editableOnly, bool copyContent);
    TNotationScore* extract(int partArg, bool editableOnly, bool copyContent) const;
    bool trimToRange(int firstBar, int lastBar, int firstBeat, int lastBeat);
    bool trimBeats(int beats, bool atStart);
    void getPlayNotes(TMidiPlayTrackSet& list, int part) const;
    void playNoteHeader(TMidiPlayTrackSet& list) const;
    // The track set carries no compensating flag of its own: the caller gives it.
    void fromPlayNoteHeader(const TMidiPlayTrackSet& list, bool compensating = false);
    void beatList(QList<TNotationBeat>& out) const;
    void applySettings(int fullBars, int previousAnacrusis);
    bool showNotationData(const QByteArray& bytes);
    void adoptLoadedSettings();
    QString loadFromData(const QByteArray& bytes, QString* topName = nullptr);
    QString importMusicXmlCompressedData(const QByteArray& bytes, const TKey& key);
    QString importMusicXmlCompressedFile(const QString& fileName, const TKey& key);
    QString importMusicXmlData(const QByteArray& bytes, const TKey& key);
    // A notation document written in C major or C minor, every part respelled
    // into the key (the nearer octave) and the key signature set.
    QString loadXmlBlob(const QByteArray& bytes, const TKey& key);
    QString importMusicXmlFile(const QString& fileName);
    // Error text, empty on success; a failed export leaves an existing file as it was.
    QString exportMusicXmlFile(const QString& fileName) const;
    // What the last MusicXML import read differently from its document, one line each.
    QStringList importMessages;

    // Extract options (notation/extractoptions.cpp).
    QString defaultExtractOptions(bool play, bool view, bool edit) const;
    bool applyExtractOptions(const TExtractOptions& options, bool keepFirst, bool keepInJazzRow, bool editableOnly);

    // Content.
    TNotationSymbolList bars;
    TNotationSymbolList parts;
    TNotationSymbolList systems;
    TNotationPrompt* prompt = nullptr;
    TNotationSymbolRefList* selection = nullptr;

    // Options and state (defaults as reset sets them).
    int jazzRows = 0;
    int figuredRows = 0;
    bool stickyChordRowFlags[2] = {false, false};
    bool laidOut = false;
    int viewHeight = 0;
    int viewWidth = 0;
    QObject* playReceiver = nullptr;
    int extractStartOffset = 0;
    int timeScale = 0;
    int barExtraWidth = 0;
    bool autoResizeView = false;
    bool modified = false;
    int mouseMode = nmmNothing;
    int playPartFrom = 0;
    int playPartTo = 0;
    int playPosition = -1;
    int playOffset = 0;
    int hoverKind = 0;
    TNotationHoverRange hoverRange;
    int firstSystemIndent = 0;
    int otherSystemIndent = 0;
    int totalWidth = 0;
    int zoom = 100;
    int documentZoom = 100;
    // showNotationData has shown a document in this score.
    bool documentShown = false;
    int extraIndent = 0;
    int margin = 10;
    bool clefDraw = true;
    int defaultClefShift = 0;
    int defaultClefType = 0;
    bool keySigDraw = true;
    // Key signature: accidental count 0..7 and kind (0 sharps, 1 flats, 2 none).
    int keyCount = 0;
    int keyKind = 2;
    bool useJazzKey = false;
    int jazzKey = 0;
    int tonality = 1;
    bool timeSigDraw = true;
    bool anacrusisCompensating = false;
    int anacrusisLength = 0;
    int defaultBarLineType = 0;
    QString defaultBeamGrouping;
    QString defaultBeatGrouping;
    int defaultTimeSig = 8;
    bool barRestsDraw = true;
    bool bracesDraw = true;
    bool partNamesDraw = true;
    bool partNamesEverySystem = false;
    bool systemLineDraw = true;
    int crossX = 0;
    int crossY = 0;
    QColor crossColour = QColor(Qt::green);
    int crossSize = 8;
    int crossWidth = 3;
    int editOptions = 11;
    QColor highlightColour = QColor(Qt::red);
    TNotationHover hover;
    bool promptFollowsDurations = false;
    bool snapToEvents = true;
    bool addPureBeats = false;
    bool equaliseLastSystem = true;
    bool proportionalJustify = true;
    int justified = njSingleNone;
    bool spaceLastEvent = false;
    int measureMarginBottom = 10;
    int measureMarginTop = 10;
    int measureMinimumAbove = 40;
    int measureMinimumBelow = 40;
    int systemMarginBottom = 10;
    int systemMarginTop = 10;
    int systemsValign = nvaMiddle;
    bool autoZoom = false;
    bool barLineTypesAuto = true;
    bool showAllAccidentals = false;
    QString description;
    int playUnits = npmPart;
    int countInBars = 0;
    bool metronome = false;
    int playPositionScale = 1;
    bool resetMelodicPrograms = false;
    int tempo = 90;
    bool playUsesMeter = true;
    bool showPlayLine = true;
    int stickyUnits = 0;
    int stickyKind = 1;
    bool stickyRestricted = false;
    int figuredNaming[2] = {0, 0};
    QMap<QString, QString> jazzNameMap;
    // Tracks flagged as melodic when a unit is clicked to play.
    bool flagMelodicTracks = false;

private:
    void copyOptionsFrom(const TNotationScore& source);
    void applyDefaults();
    void wrapSystems(int width, bool namesShown);
    void timeScaledSystems(int width, bool namesShown);
    void oneSystem(int width, bool namesShown);
    void evenOutLastSystem(int width);
    void justifySystem(TNotationSystem* system, int extra);
    TNotationSystem* newSystem(bool showNames);
    int anacrusisShortfall(int index) const;
    void chooseUnit(int allowed);
    void hoverAction();
    void clickUnit();
    void barLinePrompt();
    void keySigPrompt();
    void beamingHover();
    void chordPrompt();
    void enterAtPrompt();
    int promptNoteName() const;
    void hitTest(int x, int y);
    TNotationBarChord* chordAtHover(int row, bool create);
    void paintHoverRange(TCanvas* canvas, const TNotationHoverRange& range);
    void paintPlayLine(TCanvas* canvas);
    void paintTaps(TCanvas* canvas);
    int systemIndexOfBar(int barIndex) const;
    int barAtTick(int tick, int& barStart) const;

    int userValueData = 0;
    QColor systemsBackground = QColor(Qt::transparent);
    QList<TTapMarkList> partTaps;
};
