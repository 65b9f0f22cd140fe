#pragma once
// Options of one use of a notation extract: which parts are played, shown,
// edited or rhythm-only, which score elements are switched off and which
// measures or ticks are selected. Stored as a short text, such as
// "Play 0,1;XTSG;0,2,4;".

#include <QList>
#include <QString>

struct TExtractRange
{
    int part = 0;
    int first = 0;
    // -1: measures first..last of the part; else ticks tickFrom..last of measure first.
    int tickFrom = -1;
    int last = 0;
    bool operator==(const TExtractRange &o) const
    {
        return part == o.part && first == o.first && tickFrom == o.tickFrom && last == o.last;
    }
};

class TExtractOptions
{
public:
    // Not in the text: the question's edit modes and whether a selection split a tie.
    int editModeDurations = 0;
    int editModePitches = 0;
    // Outside the selection modes: 0 empties measure ranges, else ranges are marked editable
    // (3 with the alternative flag).
    int selectionMode = 0;
    bool showFigured = true;
    bool showJazz = true;
    bool showFinalBarLine = true;
    bool showBarLines = true;
    bool showClefs = true;
    bool showKeySig = true;
    bool showPartNames = true;
    bool showStaffLines = true;
    bool showTimeSig = true;
    bool hasEdit = false;
    bool hasPercussion = false;
    bool hasPlay = false;
    bool hasView = false;
    QList<int> editParts;
    QList<int> percussionParts;
    QList<int> playParts;
    QList<int> viewParts;
    QList<TExtractRange> ranges;
    bool tieSplit = false;

    void reset();
    // Resets, then reads the items in order up to the first one it does not recognise,
    // which goes to error (empty when every item was read). True when all were read.
    bool parse(const QString &text, QString *error = nullptr);
    QString toText() const;
    void addMeasureRange(int part, int first, int last);
    void addTickRange(int part, int measure, int from, int to);

    // The question editor's changes of an option text; an empty text stays empty.
    static QString forNotationAnswer(const QString &text, const QString &previous);
    static QString withoutRanges(const QString &text);
    static QString withBothChordRows(const QString &text);
    static QString withoutPlay(const QString &text);
    static QString playWhatIsViewed(const QString &text);
};

using TExtractSelection = TExtractOptions;
