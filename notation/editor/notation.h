#pragma once
// The score widget: a scroll area that is at the same time a score. It paints
// the score on its canvas, turns mouse and keys into the score's hover, click
// and entry handling, and lays answer boxes, a play indicator and a tap legend
// over the music.

#include "theory/tapresult.h"
#include "notation/editor/notepalette.h"
#include "notation/extractoptions.h"
#include "notation/score.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QScrollArea>

class QFontMetrics;
class QLabel;
class TChordFrame;
class TLabelWidget;
class TPartLabelButtons;

// What a library question shows and selects of a score extract.
using TExtractSelection = TExtractOptions;

// How a drill window asks for rows of answer boxes under one voice of one part.
struct TNotationEditBoxOptions {
    enum Kind { kindLabel = 0, kindLineEdit = 1, kindLed = 2, kindChordFrame = 3, kindJazzChordFrame = 4 };
    int placement = 1; // 1: rows at the bottom of each system; 0: at the top
    bool forNotes = true;
    bool forRests = false;
    bool betweenEvents = false;
    int width = 20;
    int height = 20;
    int spacing = 2;
    int kind = kindLabel;
    int rows = 1;
    QList<QList<QWidget*>> boxes;
    int part = -1;  // negative or out of range: the last part
    int voice = 0;  // negative or out of range: the measure's last voice

    // Room the rows take beside the music.
    int reservedExtent() const { return (height + spacing) * rows + spacing; }
};

// One entry of the tap legend: its text at x and its mark centred at markX.
struct TTapLegendEntry {
    int result = 0;
    int x = 0;
    int markX = 0;
    QString text;
};

class TNotation : public QScrollArea, public TNotationScore {
    Q_OBJECT
    Q_PROPERTY(int zoom READ zoomPercent WRITE setZoomPercent)
public:
    explicit TNotation(QWidget* parent = nullptr);
    ~TNotation() override;

    int zoomPercent() const { return zoom; }
    void setZoomPercent(int percent) { setZoom(percent); }

    void setCanvas(QWidget* canvas);
    QWidget* canvas() const { return m_canvas; }

    // Answer boxes.
    QList<QList<QWidget*>> createEditBoxes(const TNotationEditBoxOptions& options);
    QList<QWidget*> createLineEditBoxes(const TNotationEditBoxOptions& options);
    void deleteEditBoxes();
    const TNotationEditBoxOptions& editBoxOptions() const { return m_editBoxOptions; }

    void setModified(bool on);
    void setNotePalette(TfrmNotePalette* palette);
    TfrmNotePalette* notePalette() const { return m_notePalette; }
    void setTapLegend(QLabel* label, const TTapResultCounts& counts);
    void setTapLegendShortNames(bool on) { m_tapShortNames = on; }
    bool tapLegendShortNames() const { return m_tapShortNames; }
    void setPlayIndicatorVisible(bool on);
    TLabelWidget* playIndicator() const { return m_playIndicator; }
    int requiredHeight(bool withScrollBar) const;
    int requiredWidth(bool withScrollBar) const;
    void toggleEventSelected(int part, int measure, int voice, int event);
    void toggleNoteSelected(int part, int measure, int voice, int event, int note);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Hooks of the score.
    void placePrompt(int x, int y) override;
    void layout(int* height, int* width) override;
    void repaint() override;
    void setPromptDuration(int durationType, int dots) override;
    double devicePixelRatio() const override;
    void clear() override;
    void reset() override;
    void setMargin(int margin) override;
    void click() override;
    void setMouseMode(int mode, bool clearSelection) override;
    void mouseMove(int x, int y) override;
    void beginHitTest(int x, int y) override;
    QString importMusicXmlCompressed(QIODevice* device, const TKey& key) override;
    QString importMusicXml(QIODevice* device, const TKey& key) override;
    void notesEdited() override;
    void scrollTo(int x, int y) override;
    void setEventMinWidths(int value, bool left, bool right, int part, int voice) override;
    void setChordRowsVisible(bool jazz, bool figured, bool keepFirst, bool keepInJazzRow) override;
    void chordAdded(TNotationBarChord* chord) override;
    void afterLayout() override;
    void afterLoad() override;
    bool setEditParts(const QList<int>& indexes, bool setFlags) override;
    bool setPercussionParts(const QList<int>& indexes) override;
    bool setPlayParts(const QList<int>& indexes) override;
    bool setViewParts(const QList<int>& indexes, QList<int>& hidden) override;
    TNotationBarChord* selectFiguredChord() override;
    TNotationBarChord* selectJazzChord() override;
    TNotationBarChord* addFiguredChord() override;
    TNotationBarChord* addJazzChord() override;

    // Selects one chord symbol (bar -1: none) and deselects the others.
    void selectBarChord(int barIndex, int barOffset, bool jazz, bool scrollIntoView);

    // Chord-symbol frames and the label buttons of parts and chord rows.
    void createPartButtons(bool showPlay, bool showView, bool showEdit, bool showPercussion, bool interactive,
                           bool editAsHighlight, bool editAsAssess);
    void createChordRowButtons(bool keepFirstChord, bool firstChordIsJazz, bool interactive);
    void deleteChordWidgets();
    void updateChordWidgets();
    TChordFrame* chordFrame(const TNotationBarChord* chord) const;
    TPartLabelButtons* partButtons(int partIndex) const;
    TPartLabelButtons* jazzRowButtons() const;
    TPartLabelButtons* figuredRowButtons() const;
    // The parts, chord rows and stretches a library question uses; extractSelection is the same.
    TExtractSelection selections() const;
    TExtractSelection extractSelection() const { return selections(); }
    QList<int> editCheckedParts() const;
    QList<int> percussionCheckedParts() const;
    QList<int> playCheckedParts() const;
    QList<int> viewCheckedParts() const;
    void setActivePartsStemDirection(int voice, int direction);
    bool isPartActive(int partIndex) const;
    bool isPartGreyed(int partIndex) const;

    // 1 notate, 2 highlight, 3 chord: which stretches the selections report.
    int selectionMode = 1;
    bool keepFirstChord = false;
    bool firstChordIsJazz = false;
    // Height of the answer-box band a hover leaves out of the staves: negative below, positive above.
    int answerBandExtent() const;
    // Whether a view point lies where the answer boxes of a system sit.
    bool inAnswerBand(int y) const;
    // Entries in legend order (on time, wrong side, early, late, extra, missed); endX: where the last ends.
    static QList<TTapLegendEntry> tapLegendEntries(const TTapResultCounts& counts, bool shortNames,
                                                   const QFontMetrics& metrics, int startX, int* endX = nullptr);

signals:
    void ModifiedChanged(bool newValue);
    void Clicked();
    void BarChordSelected(int barIndex, TNotationBarChord* pChord);
    void PartPercussionToggled(int partIndex, bool checked);

public slots:
    void BarChordsViewToggled(int aboveBelow, bool checked);
    void NotePaletteSelectionChanged(int voice, int notePressed, int dots, bool restPressed, int accPressed,
                                     int tupletLeft, int tupletRight, bool tiePressed);
    void PartButtonToggled(int partIndex, bool checked);
    void PartEditButtonToggled(int partIndex, bool checked);
    void PlayPositionChanged(int ticks);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool offerKeyToPalette(QKeyEvent* event);
    void paintCanvas();
    void placePlayIndicator();
    void paintTapLegend();
    void positionEditBoxes();
    QWidget* createBox(int kind);
    void addBoxColumn();
    int resolvedPart() const;
    int unzoomed(int pixels) const;
    TNotationBarChord* chordSelected(int barIndex, TNotationBarChord* chord);
    QList<int> checkedParts(int kind) const;
    void setPartActive(int partIndex, bool on);
    void pruneChordFrames();
    void measureWidgetsForLayout();

    QHash<const TNotationBarChord*, QPointer<TChordFrame>> m_chordFrames;
    QList<QPointer<TPartLabelButtons>> m_partButtons;
    QPointer<TPartLabelButtons> m_jazzRowButtons;
    QPointer<TPartLabelButtons> m_figuredRowButtons;
    QList<bool> m_partActive;
    QList<bool> m_partGreyed;

    TNotationEditBoxOptions m_editBoxOptions;
    QPointer<TfrmNotePalette> m_notePalette;
    bool m_playIndicatorVisible = true;
    TLabelWidget* m_playIndicator = nullptr;
    QPointer<QLabel> m_tapLegend;
    TTapResultCounts m_tapCounts;
    bool m_tapShortNames = false;
    QWidget* m_canvas = nullptr;
    bool m_inResize = false;
    bool m_settingDuration = false;
};
