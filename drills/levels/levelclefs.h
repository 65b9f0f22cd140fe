#pragma once

class TSqlQuery;

// The clefs a melody or pitch question may be written in.
class TLevelClefs
{
public:
    // Clef codes as the score draws them.
    enum Clef { Treble = 0, Bass = 1, Alto = 2, Tenor = 3, NoClef = 4, Voice = 5 };

    bool treble = true;
    bool alto = false;
    bool tenor = false;
    bool bass = false;
    bool voice = false;
    // The voice clef and its column exist for this level.
    bool voiceClefOffered = false;

    void bindValues(TSqlQuery &query) const;
    void readValues(const TSqlQuery &query);
    int selectedCount() const;
    // One of the selected clefs at random; NoClef when none is selected.
    int randomClef() const;
};
