#pragma once

// Drum sticking patterns (C_DRUSTI_PATTERN) and drum-style MIDI files (C_DRUMMING).

#include "database/datarecord.h"
#include "theory/timesig.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

class TTaskResult;

struct TDrumStickingPattern
{
    int patternNum = 0;
    QString pattern;
    QString patternName;
    int nv = 0;
    TTimeSig timeSig = TTimeSigClass::tsNone;
};

class TDrumStickingList : public TOwnedPointerList<TDrumStickingPattern>
{
public:
    static TDrumStickingList &instance();
    bool load(TTaskResult &result, const QSqlDatabase &db);
};

struct TDrumStyleFile
{
    QString midiFile;
    int style = 0;
    // 1 the groove, 2 the fill.
    int part = 0;
    QByteArray midi;
};

const int DRUM_STYLE_COUNT = 14;

class TDrumStyleData
{
public:
    TDrumStyleData() = default;
    TDrumStyleData(const TDrumStyleData &) = delete;
    TDrumStyleData &operator=(const TDrumStyleData &) = delete;

    static TDrumStyleData &instance();
    // Rows of a style outside 0..13 are skipped and named in one warning line.
    bool load(TTaskResult &result, const QSqlDatabase &db);
    void clear();
    int count() const;
    const TOwnedPointerList<TDrumStyleFile> &style(int index) const { return m_styles[qBound(0, index, DRUM_STYLE_COUNT - 1)]; }
    // The names of the rows the last load skipped.
    QStringList skipped() const { return m_skipped; }

private:
    TOwnedPointerList<TDrumStyleFile> m_styles[DRUM_STYLE_COUNT];
    QStringList m_skipped;
};
