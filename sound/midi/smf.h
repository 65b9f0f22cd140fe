#pragma once
// The MIDI event list: built from play notes and tracks, given count-in,
// metronome and accents, read from and written to Standard MIDI Files.

#include "theory/playnote.h"
#include "theory/playtrack.h"
#include "theory/key.h"
#include "theory/tapresult.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVector>

class QIODevice;

enum TMidiEventType {
    metSysEx = 0,
    metProgramChange = 1,
    metController = 2,
    metKeySignature = 3,
    metTimeSignature = 4,
    metTempo = 5,
    metNoteOff = 6,
    metNoteOn = 7,
    metMarker = 8,
    metNumberedMarker = 9,
    metPitchBend = 10,
    metKeyPressure = 11,
    metChannelPressure = 12,
    metSystem = 13,
    metQuarterFrame = 14,
    metSongPosition = 15
};

struct TMidiEvent
{
    quint32 message = 0;        // short message, or the value of a meta-like event
    int tick = 0;               // 1024 per whole note
    int type = metMarker;
    int trackNumber = 0;
    int bar = 1;
    QByteArray bytes;           // System Exclusive, F0 included
    // A click the program made: 1 metronome (track 10), 2 count-in (track
    // 11). Events read from a file are never clicks, whatever their track.
    int click = 0;

    enum Click { NoClick = 0, MetronomeClick = 1, CountInClick = 2 };

    int status() const { return int(message & 0xFF); }
    int data1() const { return int((message >> 8) & 0x7F); }
    int data2() const { return int((message >> 16) & 0x7F); }
    int channel() const { return (status() & 0x0F) + 1; }
};

// Several voices of notes with the meter they share; positions in score ticks
// (9600 per whole note).
struct TMidiPlayTrackSet
{
    QList<TMidiPlayTrack> tracks;
    int upbeatTicks = 0;
    int startTicks = 0;
    TKey key;
    int tempo = 90;
    int timeSig = 8;
};

struct TMidiCountInRequest
{
    int metronomeBars = 0;      // above 0: bars of clicks, below 0: bars of pulses
    int countInBars = 0;
    int accentNote = 76;
    int otherNote = 77;
    bool emphasise = false;
};

struct TMidiNoteStats
{
    int count = 0;
    int highest = 0;
    int lowest = 0;
    int mean = 0;
    int above = 0;
    int below = 0;
};

struct TMidiNotePosition
{
    int tick = 0;
    int value = 0;
    int bar = 0;
    int position = 0;
};

class TSMF
{
    Q_DECLARE_TR_FUNCTIONS(TSMF)
public:
    explicit TSMF(bool keepSysEx = false);

    int maxBar = 0;
    int barTicks = 0;           // in the file's own ticks
    bool fromFile = false;
    int pickupStart = 0;
    int pickupTicks = 0;
    int countInTicks = 0;
    int startTicks = 0;
    int leadInTicks = 0;
    QList<TMidiEvent> events;
    quint16 division = 240;
    bool keepSysEx = false;

    // Building and editing
    void clear();
    void reset();
    int setNotes(const TMidiPlayNoteList &notes, int upbeatTicks);
    int appendNotes(const TMidiPlayNoteList &notes, int startTick, int trackNumber, int transposition);
    int appendTrack(const TMidiPlayTrack &track, int startTick);
    int appendTracks(const QList<TMidiPlayTrack> &tracks, int startTick);
    void setFromTrackSet(const TMidiPlayTrackSet &set);
    void prependNotes(const TMidiPlayNoteList &notes);
    // Copies the other list's events later by startTick; its metronome
    // clicks only with includeMetronome. The latest tick reached.
    int appendSMF(const TSMF &other, int startTick, bool includeMetronome);
    // Metronome clicks on track 10 from startTick; the end tick.
    int appendMetronome(const TMidiPlayNoteList &clicks, int startTick);
    bool hasMetronome() const;
    void addMarker(int tick, int trackNumber);
    void addNumberedMarker(int tick, int trackNumber, int number);
    void numberMarkers();
    // A numbered callback marker: the player emits its MIDI callback there.
    void addCallbackEvent(int tick, int trackNumber, int value);
    // Callbacks of value 1 every intervalTicks from the start of the music,
    // 2 at its middle and 3 at its end.
    void addProgressCallbacks(int intervalTicks);
    // The list made of one tap per note-on of the track (0: every track),
    // timed from the start of the music (after any count-in; an upbeat
    // starts at 0), with its bar
    // and its offset in that bar.
    void addBeatEvents(QList<TTapItem> &taps, int trackNumber, int key) const;
    void addProgramChange(int tick, int trackNumber, int channel, int program);
    void insertProgramChangeAtStart(int trackNumber, int channel, int program);
    void addPitchBend(int tick, int trackNumber, int channel, int cents);
    void addCountIn(const TMidiCountInRequest &request);
    void emphasiseBeats(int trackNumber, int amount, int timeSig, const QString &grouping);
    void adjustVelocity(int trackNumber, int delta);
    void setVoiceLevels(bool upper, bool keepProgram, bool keepAll);
    void removeTrack(int trackNumber);
    void setChannelProgram(int channel, int programByte);
    void setVolumeControllers(int value);
    void transposeNotes(int semitones);
    void transposeChannel(int channel, int semitones);
    void fitTrackIntoRange(int channel, int high, int low);
    void shiftEvents(int ticks, int bars);
    void insertSectionMarkers(int interval);
    void sortEvents();
    void assignTo(TSMF &other) const;

    // Meter and key
    int tempo() const { return m_tempo; }
    void setTempo(int tempo) { m_tempo = tempo; }
    int timeSig() const { return m_timeSig; }
    void setTimeSig(int timeSig) { m_timeSig = timeSig; }
    TKey key() const { return m_key; }
    void setKey(const TKey &key) { m_key = key; }

    static int tempoFromMicroseconds(int microseconds);
    static int tempoForTimeSig(int quarterTempo, int timeSig);
    static int quarterTempoForTimeSig(int pulseTempo, int timeSig);

    // Queries
    int count() const { return events.size(); }
    TMidiEvent at(int index) const { return events.value(index); }
    int lastEventTick() const { return events.isEmpty() ? 0 : events.last().tick; }
    int musicStart() const;
    int startOffset() const;
    QList<int> trackNumbers() const;
    bool hasConductorEvents() const;
    TMidiNoteStats noteStats(int channel, int high, int low) const;
    QVector<TMidiNotePosition> noteOnPositions(int trackNumber, int value) const;
    int durationMs() const;
    int truncateAtMs(int first, int second);
    QString toPlayString(const QList<int> &trackNumbers = QList<int>(), int bar = 0) const;
    TMidiPlayTrackSet toTrackSet() const;
    static QString lengthCode(int ticks);

    // Files: error texts are empty on success
    QString readFrom(QIODevice *device, int maxBarKept = -1);
    QString loadFromBlob(const QByteArray &bytes, int maxBarKept = -1);
    QString loadFile(const QString &path, int maxBarKept = -1);
    QString loadResource(const QString &name, int maxBarKept = -1);
    bool saveToFile(const QString &path) const;
    bool writeTo(QIODevice *device) const;

private:
    // The note off of a tie whose next note in its voice does not continue it.
    struct TLooseTie
    {
        int offIndex;
        int tick;
        int channel;
        int note;
    };
    int appendNoteList(const TMidiPlayNoteList &notes, int startTick, int trackNumber, int transposition,
                       QVector<TLooseTie> *looseTies);
    int appendTrackNotes(const TMidiPlayTrack &track, int startTick, QVector<TLooseTie> *looseTies);
    void addEvent(int tick, int type, quint32 message, int trackNumber, int bar = 1);
    int appendClicks(const TMidiPlayNoteList &clicks, int startTick, int trackNumber, int click);
    void parseTrack(const QByteArray &data, int trackNumber, int maxBarKept);
    QByteArray trackChunk(int trackNumber) const;
    QByteArray conductorChunk() const;

    int m_tempo = 0;
    int m_fileQuarterTempo = 0;     // the file's tempo in quarters, while reading
    int m_timeSig = 35;
    TKey m_key;
};
