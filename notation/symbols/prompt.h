#pragma once
// The note-entry prompt that follows the pointer, and the dots of a repeat sign.

#include "notation/symbols/event.h"

class TNotationEventDivision;

class TNotationPrompt : public TNotationEvent {
public:
    TNotationPrompt();
    ~TNotationPrompt() override;

    virtual void setPosition(int x, int y);
    void paint(TCanvas* canvas, int dx, int dy) override;
    // Called by the score: draws only when visible and positioned.
    void paintPrompt(TCanvas* canvas);
    int promptY() const;
    bool inRange() const;
    void setBeamNeighbour(int side, TNotationEvent* event);
    void clearBeamNeighbours();
    // Forgets the links and leaves the neighbours' beams as they are now.
    void keepBeamNeighbours();
    void setRange(int lowName, int lowOctave, int highName, int highOctave);

    TNotationEventDivision* promptDivision = nullptr;
    TNotationEvent* beamNeighbours[2] = {nullptr, nullptr};
    int barTop = 0;
    int barBottom = 0;
    bool showCross = false;
    bool visible = false;
    int rangeHighName = 35;
    int rangeHighOctave = 0;
    int rangeLowName = 35;
    int rangeLowOctave = 0;
    bool showTieHint = false;
    bool positioned = false;

    // Entry state the score keeps with the prompt.
    bool active = false;
    bool shown = false;
    int tick = 0;
    int barLineTarget = 0;
    bool showLine = false;
    int accidental = 0;
    // Voice of the measure that an entry at the prompt goes into.
    int voiceIndex = 0;

private:
    TNotationBeam savedBeams[2][3];
};

class TNotationRepeat : public TNotationSymbol {
public:
    void calcBounds(bool recursive = false) override;
    void paint(TCanvas* canvas, int dx, int dy) override;

    TNotationGlyphItem upperDot;
    TNotationGlyphItem lowerDot;
};
