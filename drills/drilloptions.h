#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include "theory/solfegeoptions.h"
#include "theory/chord.h"
#include "theory/timesig.h"

class TSaveSnapshot;

class QSqlRecord;
class TSqlQuery;
class TTaskResult;

// Column positions of a drill-options query, found once by name (-1 absent).
struct TDrillOptionsFields {
    int drillOptionsNum = -1, rhythmUS = -1, rhythmUK = -1, solfegeDoStyle = -1,
        instrumentNumber = -1, randomInstrument = -1, drumNumber = -1, drumNumberTap = -1,
        drumNumberTapLeft = -1, drumNumberTapRight = -1, metronomeStart = -1, metronomeBeat = -1,
        cadenceTerminology = -1;
    void locate(const QSqlRecord &record);
};

struct TDrillSolfegeFields {
    int syllablesMovable = -1;
    int base[7] = {-1, -1, -1, -1, -1, -1, -1};
    int sharp[7] = {-1, -1, -1, -1, -1, -1, -1};
    int flat[7] = {-1, -1, -1, -1, -1, -1, -1};
    void locate(const QSqlRecord &record);
};

struct TDrillChordSymbolFields {
    int symbolNum = -1, enabled = -1;
    void locate(const QSqlRecord &record);
};

struct TDrillGroupingFields {
    int timeSigNum = -1, groupingNum = -1;
    void locate(const QSqlRecord &record);
};

// The options that shape how drills present music: note-value names,
// solfege syllables, instrument, drum and click sounds, cadence naming,
// chord symbols and the beat groupings allowed per time signature. A
// syllabus, a course or a student's custom level carries one set, stored in
// G_DRILL_OPTIONS, G_DRILL_SOLFEGE, G_DRILL_CHORD_SYMBOL and
// G_DRILL_TIME_SIG_GROUPING.
class TDrillOptions
{
public:
    TDrillOptions();

    int number = 0;                 // DRILL_OPTIONS_NUM; 0 or less: not stored yet
    bool rhythmUS = true;           // RHYTHM_US
    bool rhythmUK = false;          // RHYTHM_UK
    TSolfegeOptions solfege;        // G_DRILL_SOLFEGE; its style is SOLFEGE_DO_STYLE
    int instrumentNumber = 1;       // INSTRUMENT_NUMBER
    bool randomInstrument = false;  // RANDOM_INSTRUMENT
    int drumNumber = 38;            // DRUM_NUMBER
    int drumNumberTap = 39;         // DRUM_NUMBER_TAP
    int drumNumberTapLeft = 56;     // DRUM_NUMBER_TAP_LEFT
    int drumNumberTapRight = 39;    // DRUM_NUMBER_TAP_RIGHT
    int metronomeStart = 76;        // METRONOME_START
    int metronomeBeat = 77;         // METRONOME_BEAT
    int cadenceTerminology = 0;     // CADENCE_TERMINOLOGY
    // G_DRILL_CHORD_SYMBOL: the chord symbols drills offer.
    TChordSymbolOptions chordSymbols;
    // G_DRILL_TIME_SIG_GROUPING: allowed grouping numbers per time signature.
    QMap<TTimeSig, QList<int>> groupings;

    bool optionsModified = false;
    bool solfegeModified = false;
    bool chordSymbolsModified = false;
    bool groupingsModified = false;

    TChordSymbolOptions *chordSymbolSelection() { return &chordSymbols; }
    int solfegeDoStyle() const { return solfege.style; }
    bool isModified() const;
    void setAllModified(bool modified);
    // Keeps what save changes: the number a new set gets and the change marks.
    void keepPending(TSaveSnapshot &snapshot);

    bool usesUSRhythmNames() const { return rhythmUS; }
    bool chooseUSRhythmNames() const;
    int instrument() const;

    // A random allowed grouping; without any, the time signature's first
    // grouping of the reference data (-1 when it has none).
    int randomGrouping(TTimeSig timeSig) const;
    // Its grouping text; without any allowed grouping the default grouping.
    QString randomGroupingText(TTimeSig timeSig) const;
    // One random grouping for each of the 35 time signatures, in order.
    QList<int> randomGroupings() const;
    static QString groupingText(const QList<int> &groupings, TTimeSig timeSig);

    void readOptionsRow(const TSqlQuery &query, const TDrillOptionsFields &fields);
    void readSolfegeRow(const TSqlQuery &query, const TDrillSolfegeFields &fields);
    void readChordSymbolRow(const TSqlQuery &query, const TDrillChordSymbolFields &fields);
    void readGroupingRow(const TSqlQuery &query, const TDrillGroupingFields &fields);
    // Reads all four tables of the set with this number.
    bool read(TTaskResult &result, const QSqlDatabase &db, int drillOptionsNum);

    bool save(TTaskResult &result, TSqlQuery &query);
};
