#pragma once
// A voice of one measure: its events in time order, ticks, beaming, tuplets and ties.

#include "notation/symbol.h"

#include <QList>

class TMidiPlayNoteList;
class TNotationEvent;
class TNotationEventDivisionList;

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
    int shortestTicks() const;

    // Editing.
    void fillBarWithRests(int beats, const QString& grouping, int beatValue);
    void fillWithRestsOfLength(int ticks, int value);
    void copyFrom(const TNotationVoice& other, bool withEvents, bool dropTupletLinks, bool noBeams);
    TNotationVoice* clone(bool withEvents, bool dropTupletLinks, bool noBeams) const;
    void makePercussive();
    void connectTiesTo(TNotationVoice* next, int distance);
    void setEditable(bool on);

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
    bool fullGroupRule(int first, int last) const;
    int groupUnits(const TNotationEvent* e) const;
    void splitTuplet(int first, int last, int& group, bool& split);
};
