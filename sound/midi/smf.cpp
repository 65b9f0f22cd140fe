/*
 * Builds, edits, reads and writes a list of MIDI events timed at 256 ticks to a quarter note,
 * whatever the division of the file they came from. Note lists and track sets become events
 * through appendNoteList; files and blobs come in through readFrom and parseTrack and go out
 * through writeTo. The offsets for lead-in, count-in and upbeat are shared state: musicStart
 * combines them, and the metronome, marker and tap code counts from it. Several append methods
 * leave the list unsorted, so sortEvents must run before code that relies on time order, such as
 * toPlayString, durationMs or writeTo.
 */
#include "sound/midi/smf.h"

#include "theory/meter.h"
#include "sound/midi/midimessages.h"
#include "sound/midi/soundsettings.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Largest chunk data in bytes, for reading and writing alike, so a damaged length field cannot ask
// for a huge read.
const int kMaxChunk = 1000000;

// The clamp comes before the narrowing to int, so a tick or a time sum that is too large stops at
// the limit instead of wrapping.
int clampInt(qint64 v, int lo, int hi)
{
    return int(qBound<qint64>(lo, v, hi));
}

// Unlike %, this gives 0 to b - 1 for a negative a too: -256 in a bar of 1024 gives 768.
// emphasiseBeats needs that for count-in clicks, which lie before the start of the music.
int positiveModulo(int a, int b)
{
    if (b <= 0)
        return 0;
    const int m = a % b;
    return m < 0 ? m + b : m;
}

bool isNote(const TMidiEvent &e)
{
    return e.type == metNoteOn || e.type == metNoteOff;
}

// Reads bytes of one chunk's data; every read past the end gives 0 and stops.
class TChunkReader
{
public:
    // Keeps a reference, so the byte array must outlive the reader.
    explicit TChunkReader(const QByteArray &data) : m_data(data) {}
    bool atEnd() const { return m_pos >= m_data.size(); }
    int peek() const { return atEnd() ? -1 : uchar(m_data[m_pos]); }
    // The end of the data gives -1, which no real byte can be, so callers can tell a cut message
    // from a zero byte.
    int byte() { return atEnd() ? -1 : uchar(m_data[m_pos++]); }
    // Reads a number stored seven bits to a byte, high bits first, where a set top bit means that
    // another byte follows. 0x81 0x48 gives 1 x 128 + 72 = 200. If the data ends early, the bits
    // read so far are the result.
    quint32 variable()
    {
        quint32 value = 0;
        while (!atEnd()) {
            const int b = byte();
            if (value < 0x0FFFFFFF)
                value = (value << 7) | quint32(b & 0x7F);
            if (!(b & 0x80))
                break;
        }
        return qMin<quint32>(value, 0x0FFFFFFF);
    }
    // A declared length that runs past the chunk gives the bytes that are there, so the result can
    // be shorter than n.
    QByteArray take(qint64 n)
    {
        const int count = int(qBound<qint64>(0, n, m_data.size() - m_pos));
        const QByteArray part = m_data.mid(m_pos, count);
        m_pos += count;
        return part;
    }
    void skip(qint64 n) { m_pos = int(qMin<qint64>(m_data.size(), m_pos + qMax<qint64>(0, n))); }
    void unread() { if (m_pos > 0) --m_pos; }

private:
    const QByteArray &m_data;
    int m_pos = 0;
};

// The inverse of TChunkReader::variable. The seven-bit groups are collected lowest first and
// written out backwards: 200 fills buf with 0x48, 0x81 and goes out as 0x81 0x48. The mask to 28
// bits is what keeps four bytes of buf enough.
void putVariable(QByteArray &out, quint32 value)
{
    value &= 0x0FFFFFFF;
    unsigned char buf[4];
    int n = 0;
    buf[n++] = value & 0x7F;
    while ((value >>= 7) != 0)
        buf[n++] = uchar((value & 0x7F) | 0x80);
    while (n > 0)
        out.append(char(buf[--n]));
}

void putBigEndian(QByteArray &out, quint32 value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

// Reads four bytes of id and a big-endian length, then the data. False means a short head or a
// length above the limit; the data itself may come back shorter than declared without an error.
bool readChunk(QIODevice *device, QByteArray &id, QByteArray &data)
{
    const QByteArray head = device->read(8);
    if (head.size() < 8)
        return false;
    id = head.left(4);
    const quint32 length = (quint32(uchar(head[4])) << 24) | (quint32(uchar(head[5])) << 16)
                           | (quint32(uchar(head[6])) << 8) | quint32(uchar(head[7]));
    if (length > quint32(kMaxChunk))
        return false;
    data = device->read(qint64(length));     // a short chunk ends where the data ends
    return true;
}

// Refuses data that readChunk would refuse, before anything reaches the device.
bool writeChunk(QIODevice *device, const char *id, const QByteArray &data)
{
    if (data.size() > kMaxChunk)
        return false;
    QByteArray head(id, 4);
    putBigEndian(head, quint32(data.size()), 4);
    return device->write(head) == head.size() && device->write(data) == data.size();
}

QByteArray timeSigMeta(int timeSig)
{
    // The denominator is stored as a power of two: a beat type of 8 gives 3, and anything not
    // listed here keeps 2, a quarter.
    const TMeter m = meterOf(timeSig);
    int dd = 2;
    if (m.beatType == 2)
        dd = 1;
    else if (m.beatType == 8)
        dd = 3;
    else if (m.beatType == 16)
        dd = 4;
    QByteArray b = QByteArray::fromHex("ff5804");
    b.append(char(m.beatCount)).append(char(dd)).append(char(24)).append(char(8));
    return b;
}

QByteArray keyMeta(const TKey &key)
{
    // The count of fifths is a signed byte, negative for flats, so three flats are stored as 0xFD.
    // parseTrack reads it back through qint8.
    QByteArray b = QByteArray::fromHex("ff5902");
    b.append(char(qint8(key.fifths()))).append(char(key.keyTonality == TTonalityClass::tonMinor ? 1 : 0));
    return b;
}

QByteArray tempoMeta(quint32 microseconds)
{
    // The field has three bytes, hence the cap at 0xFFFFFF. 500000 microseconds, 120 quarters a
    // minute, become 07 A1 20.
    QByteArray b = QByteArray::fromHex("ff5103");
    putBigEndian(b, qMin<quint32>(microseconds, 0xFFFFFF), 3);
    return b;
}

} // namespace

// keepSysEx is not touched by reset, so the choice made here also holds for each later load, which
// begins with a reset.
TSMF::TSMF(bool keepSysEx) : keepSysEx(keepSysEx)
{
    m_key = TKey::defaultKey();
    reset();
}

// Drops the events alone; key, tempo, time signature and the start offsets stay. reset clears
// those as well.
void TSMF::clear()
{
    events.clear();
}

void TSMF::reset()
{
    events.clear();
    maxBar = 0;
    barTicks = 0;
    fromFile = false;
    pickupStart = pickupTicks = countInTicks = startTicks = leadInTicks = 0;
    m_key = TKey(TTonalityClass::tonNone, 0, true);
    m_tempo = 0;
    m_fileQuarterTempo = 0;
    // 35 stands for no time signature in this code: parseTrack then reads tempos as quarter notes,
    // and conductorChunk writes no time signature.
    m_timeSig = 35;
    division = 240;
}

// Appends without sorting. appendNoteList and appendClicks depend on this, as they remember
// positions in the list while they add to it.
void TSMF::addEvent(int tick, int type, quint32 message, int trackNumber, int bar)
{
    TMidiEvent e;
    e.tick = tick;
    e.type = type;
    e.message = message;
    e.trackNumber = trackNumber;
    e.bar = bar;
    events.append(e);
}

// Replaces the events but keeps key, tempo and time signature, so setTimeSig may be called before
// it. The upbeat is part of the notes, which start at tick 0; pickupTicks only records its length.
// Returns the tick where the notes end.
int TSMF::setNotes(const TMidiPlayNoteList &notes, int upbeatTicks)
{
    events.clear();
    pickupStart = countInTicks = startTicks = leadInTicks = 0;
    pickupTicks = upbeatTicks;
    return appendNotes(notes, 0, 1, 0);
}

int TSMF::appendNotes(const TMidiPlayNoteList &notes, int startTick, int trackNumber, int transposition)
{
    return appendNoteList(notes, startTick, trackNumber, transposition, nullptr);
}

// Walks the notes with a tick cursor t. A note of duration 0 is a chord member: it is struck at t
// and waits in pending until the next note with a length moves t on and releases them all. C and E
// of duration 0 followed by a quarter G give three note ons at 0 and three note offs at 256.
// Returns the end tick; looseTies, when given, collects the ties that no following note took up.
int TSMF::appendNoteList(const TMidiPlayNoteList &notes, int startTick, int trackNumber, int transposition,
                         QVector<TLooseTie> *looseTies)
{
    struct Held
    {
        int channel;
        int note;
        bool continued;     // by a note of the event being read
    };
    // The key is the spelling, not the note number, so a tied C sharp is not continued by a D
    // flat; it ends there and the D flat is struck.
    QHash<int, Held> held;              // by pitch: name x 16 + octave
    QList<TMidiPlayNote> pending;       // chord members waiting for a note with a length
    int t = startTick;
    // Where the notes so far end, unrounded: tuplet lengths are fractions of a tick.
    double exact = startTick;
    // The open tuplet group: its start, its end when full, its span and how much of it its notes
    // fill.
    int groupStart = -1;
    // For three eighths in the time of two, the end lies 2 x 128 = 256 ticks after the start while
    // the span is 3 x 128 = 384, the sum of the plain note values. The group is full when
    // groupPlain reaches that span.
    int groupEnd = -1;
    int groupSpan = 0;
    int groupPlain = 0;
    auto noteOff = [&](int channel, int note) {
        addEvent(t, metNoteOff, midiNoteOn(channel, qBound(0, note, 127), 0), trackNumber);
    };
    // A tie that its next note does not continue ends where that note starts.
    auto endTie = [&](const Held &h) {
        // The index must be taken before noteOff appends, since events.size() is then the place
        // the note off will get.
        if (looseTies)
            looseTies->append(TLooseTie{events.size(), t, h.channel, h.note});
        noteOff(h.channel, h.note);
    };
    // Clearing the flag makes each tie prove itself again at the next event; one that was not
    // renewed since the last call ends at the present t.
    auto endTiesNotContinued = [&]() {
        for (auto it = held.begin(); it != held.end();) {
            if (it->continued) {
                it->continued = false;
                ++it;
            } else {
                endTie(*it);
                it = held.erase(it);
            }
        }
    };
    // t moves by whole ticks and exact by the true length, so exact shows how far the rounding of
    // t has drifted.
    auto advance = [&](const TMidiPlayNote &n) {
        t += n.lengthTicks();
        exact += n.realLength();
    };
    // Runs after advance and moves t to where the tuplet note should end. For eighth triplets with
    // 85 whole ticks each, the first ends at 85 + 1 = 86, the second at 86 + 85 + 1 = 172, and the
    // last is set to groupEnd, 256.
    auto tupletCorrection = [&](const TMidiPlayNote &n) {
        if (!n.isTuplet())
            return;
        if (groupStart >= 0)
            groupPlain += durationTicks(n.duration, n.dotted);
        const bool inside = n.tupletPosition == TDuration::npStart || n.tupletPosition == TDuration::npMiddle;
        if (inside && n.tupletLeft == 3 && n.tupletRight == 2 && (n.duration == 4 || n.duration == 8 || n.duration == 16)) {
            // the third of a tick that a triplet note's length drops
            t += 1;
        } else if (inside) {
            // other tuplets: where the note ends unrounded, not a tick late per note
            t = int(std::lround(exact));
        } else if (n.tupletPosition == TDuration::npEnd || n.tupletPosition == TDuration::npOnly) {
            // A full group ends on its span; one missing notes, or of one note, where its notes
            // end unrounded, so that the notes after it do not drift.
            t = groupStart >= 0 && groupPlain == groupSpan ? groupEnd : int(std::lround(exact));
            groupStart = groupEnd = -1;
        }
    };
    for (const TMidiPlayNote &n : notes) {
        if (n.isTuplet() && n.tupletBase > 0 && n.tupletPosition == TDuration::npStart) {
            groupStart = t;
            groupEnd = t + durationTicks(n.tupletBase, 0) * n.tupletRight;
            groupSpan = durationTicks(n.tupletBase, 0) * n.tupletLeft;
            groupPlain = 0;
        }
        // A callback takes no time and leaves open ties and waiting chord members as they are.
        if (n.callBack) {
            addEvent(t, metMarker, 0, trackNumber);
            continue;
        }
        // note number 0 is the lowest C and sounds; only rests are silent
        if (n.rest || n.noteNum < 0) {
            // A rest cuts every open tie where the rest begins.
            for (const Held &h : qAsConst(held))
                endTie(h);
            held.clear();
            noteOff(n.channel, n.noteNum + transposition);
            advance(n);
            // The second note off marks where the rest ends. It silences nothing, but it keeps the
            // rest's length in the list, so a closing rest still counts when trackChunk places the
            // end of the track.
            noteOff(n.channel, n.noteNum + transposition);
            tupletCorrection(n);
            continue;
        }
        const int pitchKey = int(n.noteName) * 16 + n.octave;
        const int number = qBound(0, n.noteNum + transposition, 127);
        // A note that continues a tie is not struck again. A half note tied to a quarter gives one
        // note on at 0 and one note off at 768: the last note of the tie leaves held and is
        // released below like any other.
        auto tie = held.find(pitchKey);
        if (tie != held.end()) {
            if (n.tied)
                tie->continued = true;
            else
                held.erase(tie);
        } else {
            addEvent(t, metNoteOn, midiNoteOn(n.channel, number, n.velocity), trackNumber);
            // A new tie starts as continued, or endTiesNotContinued would end it within the event
            // that struck it.
            if (n.tied)
                held.insert(pitchKey, Held{n.channel, number, true});
        }
        if (n.duration != 0) {
            // This has to wait for the note with a length, as any chord member before it may still
            // continue a tie. It also has to come before advance, so that the note offs fall where
            // this chord starts.
            endTiesNotContinued();
            advance(n);
            tupletCorrection(n);
            if (!n.tied)
                noteOff(n.channel, number);
            // Tied chord members get no note off here; they stay in held until a later note, a
            // rest or the end of the list releases them.
            for (const TMidiPlayNote &p : qAsConst(pending))
                if (!p.tied)
                    noteOff(p.channel, p.noteNum + transposition);
            pending.clear();
        } else {
            pending.append(n);
        }
    }
    for (const Held &h : qAsConst(held))
        endTie(h);
    return t;
}

int TSMF::appendTrack(const TMidiPlayTrack &track, int startTick)
{
    return appendTrackNotes(track, startTick, nullptr);
}

int TSMF::appendTrackNotes(const TMidiPlayTrack &track, int startTick, QVector<TLooseTie> *looseTies)
{
    // A volume outside 0 to 127 means that the track sets none, and the sound setting is used.
    const int volume = track.volume >= 0 && track.volume <= 127 ? track.volume : soundMidiVolume();
    addEvent(startTick, metController, midiControlChange(track.channel, 7, volume), track.trackNumber);
    // In General MIDI channel 10 is percussion, so it gets no program change; nor does a track
    // whose program is 0 or less.
    if (track.channel != 10 && track.program > 0)
        addEvent(startTick, metProgramChange, midiProgramChange(track.channel, track.program), track.trackNumber);
    return appendNoteList(track.notes, startTick, track.trackNumber, 12 * track.octaveShift + track.transposition,
                          looseTies);
}

// Lays all tracks from the same start tick, as voices that sound together, and returns the end of
// the longest. It then joins ties that cross from one voice to another, which needs all voices in
// the list first, and sorts last, because the join works with list positions.
int TSMF::appendTracks(const QList<TMidiPlayTrack> &tracks, int startTick)
{
    int end = startTick;
    QVector<TLooseTie> looseTies;
    QVector<int> trackStarts;           // first event of each track's notes
    QVector<int> tieTracks;             // the track each loose tie came from
    for (const TMidiPlayTrack &track : tracks) {
        trackStarts.append(events.size());
        end = qMax(end, appendTrackNotes(track, startTick, &looseTies));
        // One tie may come from a track, or many, or none; the loop brings tieTracks level with
        // looseTies so that both share an index.
        while (tieTracks.size() < looseTies.size())
            tieTracks.append(trackStarts.size() - 1);
    }
    // The closing entry lets the events of track i be read as trackStarts[i] up to trackStarts[i +
    // 1], for the last track too.
    trackStarts.append(events.size());
    // A tie into another voice: the note sounds on through the note of that voice it is tied
    // to, which is not struck again.
    QVector<bool> dropped(events.size(), false);
    // The note takes 7 bits and the channel, up to 16, the 5 above them, so the three parts cannot
    // overlap.
    auto key = [](int tick, int channel, int note) { return (qint64(tick) << 12) | (channel << 7) | note; };
    QMultiHash<qint64, int> strikes;
    if (!looseTies.isEmpty())
        for (int k = trackStarts.first(); k < trackStarts.last(); ++k) {
            const TMidiEvent &e = events.at(k);
            if (e.type == metNoteOn && e.data2() > 0)
                strikes.insert(key(e.tick, e.channel(), e.data1()), k);
        }
    for (int i = 0; i < looseTies.size(); ++i) {
        const TLooseTie &tie = looseTies.at(i);
        const int first = trackStarts.at(tieTracks.at(i));
        const int last = trackStarts.at(tieTracks.at(i) + 1);
        // the first strike of another voice
        int found = -1;
        // values gives no useful order, so the lowest index is sought here. A strike already used
        // by another tie is passed over, which lets each strike join one tie at most.
        for (int k : strikes.values(key(tie.tick, tie.channel, tie.note)))
            if (!dropped.at(k) && (k < first || k >= last) && (found < 0 || k < found))
                found = k;
        if (found >= 0) {
            // Dropping the release of the first voice and the strike of the second leaves one long
            // note. C tied from 0 to 256 in one voice and C from 256 to 512 in the other become a
            // C from 0 to 512.
            dropped[tie.offIndex] = true;
            dropped[found] = true;
        }
    }
    // The events are removed together at the end, since removing them one by one would shift the
    // indices still in use.
    if (dropped.contains(true)) {
        QList<TMidiEvent> kept;
        kept.reserve(events.size());
        for (int k = 0; k < events.size(); ++k)
            if (!dropped.at(k))
                kept.append(events.at(k));
        events = kept;
    }
    sortEvents();
    return end;
}

// Replaces the events and takes over meter and key; a tempo of 0 keeps the present tempo. The
// offsets in the set count in other units and are converted to ticks first.
void TSMF::setFromTrackSet(const TMidiPlayTrackSet &set)
{
    events.clear();
    pickupStart = countInTicks = leadInTicks = 0;
    m_timeSig = set.timeSig;
    if (set.tempo != 0)
        m_tempo = set.tempo;
    m_key = set.key;
    pickupTicks = ticksFromNinetySixHundredths(set.upbeatTicks);
    startTicks = ticksFromNinetySixHundredths(set.startTicks);
    appendTracks(set.tracks, 0);
}

// Puts notes in front and moves the existing events back by their length. leadInTicks is set, not
// added to, so it describes the notes of this call; musicStart then includes it.
void TSMF::prependNotes(const TMidiPlayNoteList &notes)
{
    TSMF front;
    const int end = front.appendNotes(notes, 0, 1, 0);
    leadInTicks = end;
    for (TMidiEvent &e : events)
        e.tick += end;
    events = front.events + events;
    sortEvents();
}

// Copies the other list's events from startTick on without sorting. Metronome clicks are left out
// on request, but count-in clicks are copied either way. Returns the latest tick copied, or
// startTick when nothing was.
int TSMF::appendSMF(const TSMF &other, int startTick, bool includeMetronome)
{
    int latest = startTick;
    for (const TMidiEvent &e : other.events) {
        if (e.click == TMidiEvent::MetronomeClick && !includeMetronome)
            continue;
        TMidiEvent copy = e;
        copy.tick += startTick;
        latest = qMax(latest, copy.tick);
        events.append(copy);
    }
    return latest;
}

// The clicks are known by their place: everything behind the old end of the list came from
// appendNotes and gets the mark.
int TSMF::appendClicks(const TMidiPlayNoteList &clicks, int startTick, int trackNumber, int click)
{
    const int first = events.size();
    const int end = appendNotes(clicks, startTick, trackNumber, 0);
    for (int i = first; i < events.size(); ++i)
        events[i].click = click;
    return end;
}

// Track 10 keeps these clicks apart from the count-in on track 11, so that emphasiseBeats can
// treat each by itself.
int TSMF::appendMetronome(const TMidiPlayNoteList &clicks, int startTick)
{
    return appendClicks(clicks, startTick, 10, TMidiEvent::MetronomeClick);
}

bool TSMF::hasMetronome() const
{
    for (const TMidiEvent &e : events)
        if (e.click == TMidiEvent::MetronomeClick)
            return true;
    return false;
}

void TSMF::addMarker(int tick, int trackNumber)
{
    addEvent(tick, metMarker, 0, trackNumber);
}

void TSMF::addNumberedMarker(int tick, int trackNumber, int number)
{
    addEvent(tick, metNumberedMarker, midiSongSelect(number), trackNumber);
}

// Numbers run from 1 in list order, so the list should be sorted before the call. Markers that
// already have a number are passed over.
void TSMF::numberMarkers()
{
    int n = 0;
    for (TMidiEvent &e : events) {
        if (e.type == metMarker) {
            e.type = metNumberedMarker;
            e.message = midiSongSelect(++n);
        }
    }
}

void TSMF::addCallbackEvent(int tick, int trackNumber, int value)
{
    addEvent(tick, metNumberedMarker, midiSongSelect(value), trackNumber);
    sortEvents();
}

// Adds value 1 at each interval, 2 at the middle and 3 at the end. Music from 0 to 1024 with an
// interval of 256 gets 1 at 0, 256, 512 and 768, 2 at 512 and 3 at 1024. An interval of 0 or less
// leaves out the ones.
void TSMF::addProgressCallbacks(int intervalTicks)
{
    const int start = musicStart();
    // Read before any event is added, so the new events cannot move the end.
    const int end = lastEventTick();
    if (intervalTicks > 0)
        for (int tick = start; tick < end; tick += intervalTicks)
            addEvent(tick, metNumberedMarker, midiSongSelect(1), 1);
    addEvent(start + (end - start) / 2, metNumberedMarker, midiSongSelect(2), 1);
    addEvent(end, metNumberedMarker, midiSongSelect(3), 1);
    sortEvents();
}

// Makes one tap for each note on with a velocity above 0, from one track or, with track number 0,
// from all.
void TSMF::addBeatEvents(QList<TTapItem> &taps, int trackNumber, int key) const
{
    taps.clear();
    // An upbeat starts at 0, the first full bar at pickupTicks.
    const int base = musicStart() - pickupTicks;
    const int bar = meterOf(m_timeSig).barTicks;
    for (const TMidiEvent &e : events) {
        if (e.type != metNoteOn || (e.message >> 16 & 0x7F) == 0)
            continue;
        if (trackNumber != 0 && e.trackNumber != trackNumber)
            continue;
        TTapItem tap(e.tick - base, key == TTapEnums::tkRight ? TTapEnums::tkRight : TTapEnums::tkLeft, false);
        const int inMusic = tap.time - pickupTicks;
        if (pickupTicks > 0 && inMusic < 0) {
            tap.drawBarIndex = 0;
            // An upbeat is drawn at the end of bar 0. With a quarter upbeat in a bar of 1024, its
            // note at time 0 gets offset 1024 - 256 + 0 = 768, and the next downbeat, at time 256,
            // gets bar 1, offset 0. Without an upbeat the first full bar is bar 0.
            tap.drawBarOffset = bar - pickupTicks + tap.time;
        } else if (bar > 0) {
            tap.drawBarIndex = inMusic / bar + (pickupTicks > 0 ? 1 : 0);
            tap.drawBarOffset = inMusic % bar;
        }
        taps.append(tap);
    }
}

void TSMF::addProgramChange(int tick, int trackNumber, int channel, int program)
{
    addEvent(tick, metProgramChange, midiProgramChange(channel, program), trackNumber);
}

// Prepending puts the change before the other events at tick 0 without a sort; a later sortEvents
// orders that tick by type.
void TSMF::insertProgramChangeAtStart(int trackNumber, int channel, int program)
{
    TMidiEvent e;
    e.tick = 0;
    e.bar = 0;
    e.type = metProgramChange;
    e.message = midiProgramChange(channel, program);
    e.trackNumber = trackNumber;
    events.prepend(e);
}

void TSMF::addPitchBend(int tick, int trackNumber, int channel, int cents)
{
    // two semitones each way; +200 cents would reach 16384, one past the top
    const int value = qBound(0, 8192 + cents * 8192 / 200, 16383);
    addEvent(tick, metPitchBend, midiPitchBend(channel, value), trackNumber);
}

// The tick of the first full bar. A count-in takes the place of the upbeat instead of adding to
// it, because addCountIn lays the upbeat inside the end of the count-in.
int TSMF::musicStart() const
{
    return leadInTicks + (countInTicks > 0 ? countInTicks : pickupTicks);
}

// Adds metronome clicks under the music, then a count-in before it; both need the time signature
// to be set. The metronome goes first so that shiftEvents moves it along with the music, while the
// count-in clicks are added after the shift and stay at tick 0. A negative metronomeBars asks for
// that many pulses instead of bars.
void TSMF::addCountIn(const TMidiCountInRequest &request)
{
    const int start = musicStart();
    const int emphasis = soundMidiEmphasis();
    if (request.metronomeBars != 0) {
        const TMidiPlayNoteList clicks = request.metronomeBars > 0
            ? TMidiPlayNoteList::makeMetronomeBars(m_timeSig, request.metronomeBars, request.accentNote,
                                                   request.otherNote)
            : TMidiPlayNoteList::makeCountInPulses(m_timeSig, -request.metronomeBars, request.otherNote);
        appendMetronome(clicks, start);
        // This has to happen before countInTicks is set, as emphasiseBeats measures bars from
        // musicStart, which must still match the unshifted clicks.
        if (request.emphasise)
            emphasiseBeats(10, emphasis, m_timeSig, QStringLiteral("S"));
    }
    if (request.countInBars > 0) {
        countInTicks = request.countInBars * meterOf(m_timeSig).barTicks;
        // In 4/4 with a quarter upbeat, one bar of count-in moves everything by 1024 - 256 = 768.
        // The upbeat then sounds from 768 to 1024, over the last count-in beat, and the first full
        // bar starts at 1024.
        shiftEvents(countInTicks - pickupTicks, request.countInBars);
        pickupStart += countInTicks - pickupTicks;      // the upbeat moved with the music
        const TMidiPlayNoteList clicks = TMidiPlayNoteList::makeMetronomeBars(
            m_timeSig, request.countInBars, request.accentNote, request.otherNote);
        appendClicks(clicks, 0, 11, TMidiEvent::CountInClick);
        if (request.emphasise)
            emphasiseBeats(11, emphasis, m_timeSig, QStringLiteral("S"));
    }
    sortEvents();
}

// Raises the velocity of one track's note ons: by the full amount at the start of a bar, by 91/115
// of it at the other group starts. With an amount of 46 these are 46 and 36. Lead-in notes and
// those that fall within the upbeat stay as they are.
void TSMF::emphasiseBeats(int trackNumber, int amount, int timeSig, const QString &grouping)
{
    const QVector<int> starts = meterGroupStarts(timeSig, grouping);
    const int bar = meterOf(timeSig).barTicks;
    const int start = musicStart();
    for (TMidiEvent &e : events) {
        if (e.type != metNoteOn || e.trackNumber != trackNumber || e.tick < leadInTicks)
            continue;
        if (pickupTicks > 0 && e.tick >= pickupStart && e.tick < pickupStart + pickupTicks)
            continue;
        const int position = positiveModulo(e.tick - start, bar);
        int add = 0;
        if (position == 0)
            add = amount;
        else if (starts.contains(position))
            add = amount * 91 / 115;
        if (add != 0)
            e.message = midiShortMessage(e.status(), e.data1(), qBound(0, e.data2() + add, 127));
    }
}

// The floor of 5 keeps a softened note from reaching velocity 0, which MIDI reads as a note off.
void TSMF::adjustVelocity(int trackNumber, int delta)
{
    for (TMidiEvent &e : events)
        if (e.type == metNoteOn && e.trackNumber == trackNumber)
            e.message = midiShortMessage(e.status(), e.data1(), qBound(5, e.data2() + delta, 127));
}

// Keeps one side of the score: track 1, with 2 when keepAll is set, or track 4, with 5 when
// keepAll is set. Tracks outside these four are not touched, and the kept ones get softer. Unless
// keepProgram is set, the program changes on channel 2 all get program byte 1.
void TSMF::setVoiceLevels(bool upper, bool keepProgram, bool keepAll)
{
    if (upper) {
        removeTrack(4);
        adjustVelocity(1, -20);
        adjustVelocity(2, -35);
    } else {
        removeTrack(1);
        adjustVelocity(4, -30);
        adjustVelocity(5, -45);
    }
    if (!(keepAll && upper))
        removeTrack(2);
    if (!(keepAll && !upper))
        removeTrack(5);
    if (!keepProgram)
        setChannelProgram(2, 1);
}

void TSMF::removeTrack(int trackNumber)
{
    events.erase(std::remove_if(events.begin(), events.end(),
                                [trackNumber](const TMidiEvent &e) { return e.trackNumber == trackNumber; }),
                 events.end());
}

// The byte goes into the message as it is, without passing through midiProgramChange as a program
// number does. Channels without a program change do not gain one.
void TSMF::setChannelProgram(int channel, int programByte)
{
    for (TMidiEvent &e : events)
        if (e.type == metProgramChange && e.channel() == channel)
            e.message = midiShortMessage(e.status(), programByte, 0);
}

void TSMF::setVolumeControllers(int value)
{
    for (TMidiEvent &e : events)
        if (e.type == metController && e.data1() == 7)
            e.message = midiShortMessage(e.status(), 7, value);
}

// Note offs move together with note ons, or the notes would not end. Channel 10 stays, since its
// note numbers choose percussion sounds rather than pitches. Notes moved past 0 or 127 stop there.
void TSMF::transposeNotes(int semitones)
{
    for (TMidiEvent &e : events)
        if (isNote(e) && e.channel() != 10)
            e.message = midiShortMessage(e.status(), qBound(0, e.data1() + semitones, 127), e.data2());
}

void TSMF::transposeChannel(int channel, int semitones)
{
    for (TMidiEvent &e : events)
        if (isNote(e) && e.channel() == channel)
            e.message = midiShortMessage(e.status(), qBound(0, e.data1() + semitones, 127), e.data2());
}

// Moves the channel by whole octaves, rounded up. With high at 72, a top note of 80 gives (8 + 11)
// / 12 = 1 octave down and one of 85 gives 2. If notes lie beyond both ends, nothing moves. Note
// that high comes before low in the arguments.
void TSMF::fitTrackIntoRange(int channel, int high, int low)
{
    const TMidiNoteStats s = noteStats(channel, high, low);
    if (s.count == 0)
        return;
    if (s.highest > high && s.lowest >= low)
        transposeChannel(channel, -12 * ((s.highest - high + 11) / 12));
    else if (s.highest <= high && s.lowest < low)
        transposeChannel(channel, 12 * ((low - s.lowest + 11) / 12));
}

void TSMF::shiftEvents(int ticks, int bars)
{
    for (TMidiEvent &e : events) {
        e.tick += ticks;
        e.bar += bars;
    }
}

// Puts markers straight into their places, so the list must be sorted already and stays so. As
// with addProgressCallbacks, 1 marks the intervals, 2 the middle and 3 the end; an interval of 0
// or less gives a single 1 at the start.
void TSMF::insertSectionMarkers(int interval)
{
    if (events.isEmpty())
        return;
    const int start = musicStart();
    const int last = lastEventTick();
    // With atOrAfter the marker goes before the events of its own tick, otherwise behind them. Its
    // bar is taken from the event that follows, or from the last one.
    auto insertBefore = [this](int tick, int number, bool atOrAfter) {
        int i = 0;
        while (i < events.size() && (atOrAfter ? events[i].tick < tick : events[i].tick <= tick))
            ++i;
        TMidiEvent e;
        e.tick = tick;
        e.type = metNumberedMarker;
        e.message = midiSongSelect(number);
        e.trackNumber = 1;
        e.bar = i < events.size() ? events[i].bar : events.last().bar;
        events.insert(i, e);
    };
    if (interval > 0) {
        // A 64-bit counter lets the loop end even when the last tick lies close to the top of int.
        for (qint64 tick = start; tick <= last; tick += interval)
            insertBefore(int(tick), 1, false);
    } else if (start <= last) {
        insertBefore(start, 1, false);
    }
    const int middle = start + (last - start) / 2;
    if (middle <= last)
        insertBefore(middle, 2, true);
    TMidiEvent end;
    end.tick = last;
    end.type = metNumberedMarker;
    end.message = midiSongSelect(3);
    end.trackNumber = 1;
    end.bar = events.last().bar;
    events.append(end);
}

// At the same tick the numeric order of the event types decides, so their values matter to
// playback. Events equal in both keep the order in which they were added.
void TSMF::sortEvents()
{
    std::stable_sort(events.begin(), events.end(), [](const TMidiEvent &a, const TMidiEvent &b) {
        return a.tick != b.tick ? a.tick < b.tick : a.type < b.type;
    });
}

void TSMF::assignTo(TSMF &other) const
{
    other = *this;
}

// ---------------------------------------------------------------------------

int TSMF::tempoFromMicroseconds(int microseconds)
{
    if (microseconds <= 0)
        return 0;
    return int(std::lround(60000000.0 / microseconds));
}

// Converts quarters a minute to pulses of the meter, which in compound time are dotted: 90
// quarters in 6/8 are 90 x 8 / 12 = 60. In 2/2, 120 quarters are 60 half notes.
int TSMF::tempoForTimeSig(int quarterTempo, int timeSig)
{
    const TMeter m = meterOf(timeSig);
    return m.compound ? quarterTempo * m.beatType / 12 : quarterTempo * m.beatType / 4;
}

// The inverse of tempoForTimeSig, but both drop fractions: 100 quarters in 6/8 give 66 pulses, and
// those give back 99.
int TSMF::quarterTempoForTimeSig(int pulseTempo, int timeSig)
{
    const TMeter m = meterOf(timeSig);
    return (m.compound ? pulseTempo * 3 : pulseTempo) * 4 / m.beatType;
}

// The tick where the upbeat begins, or the first bar when there is none: with a count-in of 1024
// and an upbeat of 256 it is 768. A set startTicks overrides this and counts as negative.
int TSMF::startOffset() const
{
    if (startTicks > 0)
        return -startTicks;
    return leadInTicks + (countInTicks > 0 ? countInTicks : pickupTicks) - pickupTicks;
}

// Ascending order matters to writeTo, which writes the tracks in this order with track 0 first.
QList<int> TSMF::trackNumbers() const
{
    QSet<int> seen;
    for (const TMidiEvent &e : events)
        seen.insert(e.trackNumber);
    QList<int> numbers(seen.begin(), seen.end());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

bool TSMF::hasConductorEvents() const
{
    for (const TMidiEvent &e : events)
        if (e.trackNumber == 0
            && (e.type == metKeySignature || e.type == metTimeSignature || e.type == metTempo))
            return true;
    return false;
}

// Measures the note ons of one channel; note number 0 is left out. When count is 0 the other
// figures mean nothing, so callers check it first.
TMidiNoteStats TSMF::noteStats(int channel, int high, int low) const
{
    TMidiNoteStats s;
    qint64 sum = 0;
    for (const TMidiEvent &e : events) {
        if (e.type != metNoteOn || e.channel() != channel || e.data1() <= 0)
            continue;
        const int n = e.data1();
        if (s.count == 0)
            s.highest = s.lowest = n;
        s.highest = qMax(s.highest, n);
        s.lowest = qMin(s.lowest, n);
        sum += n;
        ++s.count;
        if (n > high)
            ++s.above;
        if (n < low)
            ++s.below;
    }
    // Adding half the count rounds the mean to the nearest note: 60 and 61 give 61.
    if (s.count > 0)
        s.mean = int((sum + s.count / 2) / s.count);
    return s;
}

QVector<TMidiNotePosition> TSMF::noteOnPositions(int trackNumber, int value) const
{
    QVector<TMidiNotePosition> result;
    const int start = musicStart();
    const int bar = meterOf(m_timeSig).barTicks;
    for (const TMidiEvent &e : events) {
        if (e.type != metNoteOn || (trackNumber != 0 && e.trackNumber != trackNumber))
            continue;
        TMidiNotePosition p;
        p.tick = e.tick;
        p.value = value;
        // With no offset, bars count from 0. Otherwise bar 0 holds what lies before the music and
        // the first full bar is bar 1.
        if (start <= 0) {
            p.bar = e.tick / bar;
            p.position = positiveModulo(e.tick, bar);
        } else if (e.tick < start) {
            p.bar = 0;
            p.position = e.tick;
        } else {
            p.bar = (e.tick - start) / bar + 1;
            p.position = (e.tick - start) % bar;
        }
        result.append(p);
    }
    return result;
}

namespace {

// Milliseconds at each event, tempo events obeyed from 120 a minute.
QVector<qint64> eventTimes(const QList<TMidiEvent> &events)
{
    QVector<qint64> times;
    times.reserve(events.size());
    double msPerQuarter = 500.0;
    int lastTick = 0;
    double base = 0;
    for (const TMidiEvent &e : events) {
        // 256 ticks take msPerQuarter. With a tempo event of 1000000 microseconds at tick 256,
        // that event falls at 500 ms and tick 512 at 500 + 1000 = 1500 ms.
        const double now = base + (e.tick - lastTick) * msPerQuarter / 256.0;
        times.append(std::llround(now));
        if (e.type == metTempo && e.message > 0) {
            // Time is counted afresh from each tempo event, because the new tempo holds from there
            // on and not for the ticks before it.
            base = double(std::llround(now));
            lastTick = e.tick;
            msPerQuarter = e.message / 1000.0;
        }
    }
    return times;
}

} // namespace

// Adds up the stretches between tempo events, each at its own tempo, and then the stretch after
// the last one. An event list that has no tempo plays at 120 quarters a minute.
int TSMF::durationMs() const
{
    double msPerQuarter = 500.0;
    int lastTick = 0;
    qint64 total = 0;
    for (const TMidiEvent &e : events) {
        if (e.type == metTempo && e.message > 0) {
            total += std::llround((e.tick - lastTick) * msPerQuarter / 256.0);
            lastTick = e.tick;
            msPerQuarter = e.message / 1000.0;
        }
    }
    total += std::llround((lastEventTick() - lastTick) * msPerQuarter / 256.0);
    return clampInt(total, 0, INT_MAX);
}

// Returns the index of the first event later than first, or 0 when there is none, and cuts the
// list at the first event later than second. A limit of 0 or less is ignored. The cut is left out
// when it would empty the list.
int TSMF::truncateAtMs(int first, int second)
{
    const QVector<qint64> times = eventTimes(events);
    int result = 0;
    if (first > 0) {
        for (int i = 0; i < times.size(); ++i)
            if (times[i] > first) {
                result = i;
                break;
            }
    }
    if (second > 0) {
        for (int i = 0; i < times.size(); ++i)
            if (times[i] > second) {
                if (i > 0)
                    events.erase(events.begin() + i, events.end());
                break;
            }
    }
    return result;
}

// Each range lies around an ideal length, so played notes that are slightly off still get a plain
// value: 250 ticks give a quarter. 3, 6 and 12 are the triplet values near 341, 171 and 85 ticks,
// and "0" means that nothing fits.
QString TSMF::lengthCode(int ticks)
{
    struct Range
    {
        int lo, hi;
        const char *code;
    };
    static const Range ranges[] = {{53, 69, "16"},    {74, 90, "12"},   {107, 144, "8"},  {149, 175, "6"},
                                   {181, 197, "8."},  {235, 272, "4"},  {320, 357, "3"},  {363, 400, "4."},
                                   {491, 528, "2"},   {747, 784, "2."}, {1003, 1040, "1"}};
    for (const Range &r : ranges)
        if (ticks >= r.lo && ticks <= r.hi)
            return QLatin1String(r.code);
    return QStringLiteral("0");
}

namespace {

// Writes notes and rests of any length in ticks as play-string text that
// parses back to the same length: the codes of lengthCode where they fit,
// else one plain value, a tuplet value or tied binary values. A triplet
// group the parser would still hold open is ended with "T0".
class TLengthWriter
{
public:
    QString out;

    // A negative number writes a rest. 384 ticks of note 60 give "L4N60. ", with the dot behind
    // the note and not behind the length. Zero or negative lengths write nothing.
    void write(qint64 ticks, int number)
    {
        if (ticks <= 0)
            return;
        const bool note = number >= 0;
        const QString item = note ? QStringLiteral("N%1").arg(number) : QStringLiteral("R");
        QString code = TSMF::lengthCode(int(qMin<qint64>(ticks, INT_MAX)));
        const bool dotted = code.endsWith(QLatin1Char('.'));
        if (dotted)
            code.chop(1);
        const int value = code.toInt();
        if (value == 3 || value == 6 || value == 12) {
            writeTriplet(value, item, note);
            return;
        }
        // A plain value after an unfinished triplet group would be read as part of it, so the
        // group is closed first.
        endTriplet();
        if (value != 0) {
            out += QStringLiteral("L%1%2%3").arg(code, item, dotted ? QStringLiteral(".") : QString());
            if (note)
                out += QLatin1Char(' ');
            return;
        }
        writeExact(ticks, item, note);
    }

    void endTriplet()
    {
        if (m_open)
            out += QStringLiteral("T0");
        m_open = false;
    }

private:
    // Follows the group as a parser would. For code 12 each note adds 85.33 ticks towards a span
    // of 256, so the third closes the group and no "T0" is needed. A change of code in between
    // ends the group early.
    void writeTriplet(int code, const QString &item, bool note)
    {
        const int base = code == 3 ? 2 : (code == 6 ? 4 : 8);
        if (m_open && m_code != code)
            endTriplet();
        const double length = double(TICKS_PER_WHOLE) / base * 2 / 3;
        if (!m_open) {
            m_open = true;
            m_first = true;
            m_code = code;
            m_span = double(TICKS_PER_WHOLE / base * 2);
            m_sum = 0;
        }
        m_sum += length;
        if (m_first)
            m_first = false;
        else if (m_sum >= m_span - 1e-7)
            m_open = false;
        out += QStringLiteral("L%1").arg(code) + item;
        if (note)
            out += QLatin1Char(' ');
    }

    // Tries the shortest text first: a breve, an even division of the whole note, one tuplet note,
    // and then tied parts. 96 ticks of note 60 give "T1:32:3N60 T0", as 1024 x 3 / 32 = 96.
    void writeExact(qint64 ticks, const QString &item, bool note)
    {
        if (ticks == 2 * TICKS_PER_WHOLE) {
            out += QStringLiteral("L5") + item + (note ? QStringLiteral(" ") : QString());
            return;
        }
        if (ticks <= TICKS_PER_WHOLE && TICKS_PER_WHOLE % ticks == 0) {
            out += QStringLiteral("L%1").arg(TICKS_PER_WHOLE / ticks) + item + (note ? QStringLiteral(" ") : QString());
            return;
        }
        const QString tuplet = tupletForms().value(int(ticks));
        if (!tuplet.isEmpty()) {
            out += tuplet + item + QStringLiteral(" T0");
            return;
        }
        // breves, then the binary values down to one tick, tied for a note
        QStringList parts;
        const qint64 breves = qMin<qint64>(ticks / (2 * TICKS_PER_WHOLE), kMaxBreves);
        for (qint64 i = 0; i < breves; ++i)
            parts.append(QStringLiteral("L5") + item);
        // The set bits of the remainder are the note values. 37 ticks are 32 + 4 + 1, so note 60
        // becomes "L32N60_L256N60_L1024N60 "; rests are put side by side without ties.
        const int rest = int(ticks % (2 * TICKS_PER_WHOLE));
        for (int part = TICKS_PER_WHOLE; part >= 1; part /= 2)
            if (rest & part)
                parts.append(QStringLiteral("L%1").arg(TICKS_PER_WHOLE / part) + item);
        out += parts.join(note ? QStringLiteral("_") : QString());
        if (note)
            out += QLatin1Char(' ');
    }

    // Lengths in whole ticks that one tuplet note of up to 32 in the time of up
    // to 32 gives exactly, with the code that writes it. A lone tuplet note
    // keeps its fraction of a tick for the notes after it, so only whole
    // lengths write back the same.
    static const QHash<int, QString> &tupletForms()
    {
        // Built once, on first use. Several forms can give the same length; the first one found is
        // kept, which is the one with the smallest base.
        static const QHash<int, QString> forms = [] {
            QHash<int, QString> table;
            for (int base = 1; base <= 64; base *= 2)
                for (int left = 2; left <= 32; ++left)
                    for (int right = 1; right <= 32; ++right) {
                        if (left == right || (TICKS_PER_WHOLE * right) % (base * left) != 0)
                            continue;
                        const int length = TICKS_PER_WHOLE / base * right / left;
                        if (length > 0 && !table.contains(length))
                            table.insert(length, QStringLiteral("T%1:%2:%3").arg(base).arg(left).arg(right));
                    }
            return table;
        }();
        return forms;
    }

    // A longer rest or note is cut to a thousand breves.
    static constexpr qint64 kMaxBreves = 1000;

    bool m_open = false;
    bool m_first = false;
    int m_code = 0;
    // Length of the open triplet group in ticks, two plain notes of its base; m_sum holds how much
    // of it has been written.
    double m_span = 0;
    double m_sum = 0;
};

} // namespace

namespace {

// For every note on, the index of the event that ends it: the next event of
// its track that is a note off of the same note or a note on more than 5
// ticks later; -1 when none does (and for other events). One backward walk,
// so that a chord of many thousand notes costs no more than its notes.
QVector<int> noteEnds(const QList<TMidiEvent> &events)
{
    struct TTrackState
    {
        QHash<int, int> nextOff;                // by note number
        QVector<QPair<int, int>> laterOns;      // (tick, index): ticks fall towards the back
    };
    QHash<int, TTrackState> tracks;
    QVector<int> ends(events.size(), -1);
    for (int i = events.size() - 1; i >= 0; --i) {
        const TMidiEvent &e = events.at(i);
        if (e.type == metNoteOff) {
            // The walk goes backwards, so each insert replaces a later note off by a nearer one.
            tracks[e.trackNumber].nextOff.insert(e.data1(), i);
            continue;
        }
        if (e.type != metNoteOn)
            continue;
        TTrackState &track = tracks[e.trackNumber];
        int end = track.nextOff.value(e.data1(), -1);
        // Notes struck within 5 ticks count as one chord and do not end each other. Of note ons at
        // 0, 3 and 256, the first is ended by the one at 256.
        const qint64 limit = qint64(e.tick) + 5;
        // the later note ons above the limit form the front of the list
        const auto after = std::partition_point(track.laterOns.begin(), track.laterOns.end(),
                                                [limit](const QPair<int, int> &on) { return on.first > limit; });
        if (after != track.laterOns.begin()) {
            // Ticks fall towards the back, so the last entry above the limit is the nearest note
            // on that may end this one.
            const int on = (after - 1)->second;
            // Both are list positions, so the smaller one is the event that comes first.
            end = end < 0 ? on : qMin(end, on);
        }
        ends[i] = end;
        // a note on hides the later ones that are no later in time
        while (!track.laterOns.isEmpty() && track.laterOns.last().first <= e.tick)
            track.laterOns.removeLast();
        track.laterOns.append(qMakePair(e.tick, i));
    }
    return ends;
}

} // namespace

namespace {

// The play string of the note ons at the given event indices, in order; from bar on only that
// bar's notes when bar is above 0.
QString playStringOf(const QList<TMidiEvent> &events, const QVector<int> &ends, const QVector<int> &indices,
                    int barLength, int bar)
{
    TLengthWriter writer;
    // For a single bar the text starts at the bar line, so a rest before its first note is
    // written. For the whole list it starts at the first note, and the silence before that is left
    // out.
    bool cursorSet = bar > 0;
    qint64 cursor = bar > 0 ? qint64(bar - 1) * barLength : 0;
    int highestBar = 1;
    for (const int i : indices) {
        const TMidiEvent &e = events[i];
        if (e.type != metNoteOn)
            continue;
        if (bar > 0) {
            if (e.bar < bar)
                continue;
            // The walk can stop here because the events are in time order and their bars rise with
            // it.
            if (e.bar > bar)
                break;
        }
        if (!cursorSet) {
            cursor = e.tick;
            cursorSet = true;
        }
        if (cursor < e.tick) {
            writer.write(e.tick - cursor, -1);
            cursor = e.tick;
        }
        const int endIndex = ends.at(i);
        // A note without an end, or with no length, writes nothing. The cursor stays at its start,
        // so its time becomes part of the next rest.
        if (endIndex < 0 || events[endIndex].tick <= e.tick)
            continue;
        const TMidiEvent &end = events[endIndex];
        writer.write(qint64(end.tick) - e.tick, e.data1());
        if (end.tick > cursor)
            cursor = end.tick;
        highestBar = qMax(highestBar, end.bar);
    }
    // Fills the last bar with a rest: a last note that ends at 768 in a bar of 1024 is followed by
    // a quarter rest. The bar of the note's end is used, which parseTrack counts to the earlier
    // bar on a bar line.
    const qint64 barEnd = qint64(highestBar) * barLength;
    if (cursorSet && cursor < barEnd)
        writer.write(barEnd - cursor, -1);
    writer.endTriplet();
    return writer.out;
}

} // namespace

// An empty track list means all tracks. The ends are worked out over the whole list, since they
// are positions in events and not in indices.
QString TSMF::toPlayString(const QList<int> &tracks, int bar) const
{
    const QSet<int> wanted(tracks.begin(), tracks.end());
    QVector<int> indices;
    indices.reserve(events.size());
    for (int i = 0; i < events.size(); ++i)
        if (wanted.isEmpty() || wanted.contains(events[i].trackNumber))
            indices.append(i);
    return playStringOf(events, noteEnds(events), indices, meterOf(m_timeSig).barTicks, bar);
}

TMidiPlayTrackSet TSMF::toTrackSet() const
{
    TMidiPlayTrackSet set;
    set.key = m_key;
    set.timeSig = m_timeSig;
    set.tempo = m_tempo;
    // One walk sorts the events by track; each track then reads only its own.
    QMap<int, QVector<int>> byTrack;
    for (int i = 0; i < events.size(); ++i)
        byTrack[events[i].trackNumber].append(i);
    const QVector<int> ends = noteEnds(events);
    const int barLength = meterOf(m_timeSig).barTicks;
    for (auto it = byTrack.constBegin(); it != byTrack.constEnd(); ++it) {
        const QString text = playStringOf(events, ends, it.value(), barLength, 0);
        // Tracks without notes, such as one that holds tempo and key alone, give no text and are
        // left out of the set.
        if (text.isEmpty())
            continue;
        TMidiPlayTrack track(1, 1, 1);
        track.notes.setFromPlayString(text, m_key.prefersSharps());
        track.chooseClef();
        track.setTrackNumber(it.key());
        set.tracks.append(track);
    }
    return set;
}

// ---------------------------------------------------------------------------

QString TSMF::readFrom(QIODevice *device, int maxBarKept)
{
    reset();
    if (!device->isSequential())
        device->seek(0);
    QByteArray id, data;
    if (!readChunk(device, id, data))
        return tr("Unable to read MIDI header chunk.");
    const quint16 fileDivision =
        data.size() >= 6 ? quint16((uchar(data[4]) << 8) | uchar(data[5])) : quint16(0);
    // a division of 0 would divide every tick by zero
    if (id != "MThd" || data.size() < 6 || fileDivision == 0)
        return tr("Invalid MIDI header chunk - not MThd, or at least 6 bytes.");
    // the top bit marks SMPTE frames and ticks per frame instead of ticks per quarter
    if (fileDivision & 0x8000)
        return tr("Unsupported MIDI division - SMPTE time is not read.");
    const int trackCount = (uchar(data[2]) << 8) | uchar(data[3]);
    // Both must be set before parseTrack, which scales ticks by division and reads System
    // Exclusive by fromFile.
    division = fileDivision;
    fromFile = true;
    QString error;
    for (int track = 0; track < trackCount; ++track) {
        bool read = readChunk(device, id, data);
        // chunks of other kinds are skipped, as the standard asks of readers
        while (read && id != "MTrk")
            read = readChunk(device, id, data);
        if (!read) {
            error = tr("Invalid MIDI track %1 chunk - not MTrk.").arg(track);
            break;
        }
        parseTrack(data, track, maxBarKept);
    }
    sortEvents();
    return error;
}

// Turns one track's bytes into events. Time signature, tempo and key are shared by all tracks, so
// what an earlier track sets, barTicks above all, applies while the later ones are read.
void TSMF::parseTrack(const QByteArray &data, int trackNumber, int maxBarKept)
{
    TChunkReader r(data);
    qint64 fileTick = 0;
    int running = 0;
    while (!r.atEnd()) {
        fileTick += r.variable();
        int bar = 1;
        if (barTicks > 0) {
            // Bars are counted from 1 in the file's own ticks. Until a time signature is known,
            // every event belongs to bar 1.
            bar = clampInt(fileTick / barTicks + 1, 1, INT_MAX);
            maxBar = qMax(maxBar, bar);
        }
        // Scales to 256 ticks a quarter, rounded to the nearest: with a division of 480, file tick
        // 240 becomes 128. Working from the running total keeps the rounding from adding up.
        const int tick = clampInt((fileTick * 256 + division / 2) / division, 0, INT_MAX);
        if (r.atEnd())
            break;
        TMidiEvent e;
        e.tick = tick;
        e.trackNumber = trackNumber;
        e.bar = bar;
        bool keep = false;
        int b = r.byte();
        // A data byte where a status is due means that the last channel status still applies. The
        // byte is put back so that it can be read again as the first data byte.
        if (b < 0x80) {
            if (running == 0) {
                // data without a status: skipped up to the next status byte
                while (!r.atEnd() && r.peek() < 0x80)
                    r.byte();
                if (r.atEnd())
                    break;
                b = r.byte();
            } else {
                r.unread();
                b = running;
            }
        }
        // Channel messages alone set the running status. System Exclusive clears it below; meta
        // events leave it in force.
        if (b < 0xF0)
            running = b;
        if (b < 0xF0) {
            const int kind = b & 0xF0;
            const int d1 = r.byte();
            if (d1 < 0)
                break;
            int d2 = 0;
            // Program change and channel pressure carry one data byte; reading a second would
            // swallow the next delta time.
            if (kind != 0xC0 && kind != 0xD0) {
                d2 = r.byte();
                if (d2 < 0)
                    break;
            }
            e.message = midiShortMessage(b, d1, d2);
            switch (kind) {
            // A note on with velocity 0 is stored as a note off, so later code has a single kind
            // of release to look for.
            case 0x90: e.type = (d2 & 0x7F) > 0 ? metNoteOn : metNoteOff; break;
            case 0x80: e.type = metNoteOff; break;
            case 0xA0: e.type = metKeyPressure; break;
            case 0xB0: e.type = metController; break;
            case 0xC0: e.type = metProgramChange; break;
            case 0xD0: e.type = metChannelPressure; break;
            default: e.type = metPitchBend; break;
            }
            keep = true;
            // a note off on a bar line closes the bar before it
            if (e.type == metNoteOff && barTicks > 0 && fileTick % barTicks == 0 && e.bar > 1)
                --e.bar;
        } else if (b == 0xF0) {
            running = 0;
            // The file's length does not count the leading 0xF0, so it is put back to make the
            // message complete for sending.
            QByteArray bytes(1, char(0xF0));
            if (fromFile) {
                // every length is skipped as declared; only a sensible one is kept
                const quint32 length = r.variable();
                if (length >= 1 && length <= 99999)
                    bytes += r.take(length);
                else
                    r.skip(length);
                if (length > 99999)
                    bytes.clear();
            } else {
                // Without a file there is no length. The message runs to 0xF7, and any other
                // status byte ends it and is put back.
                while (!r.atEnd()) {
                    const int c = r.byte();
                    if (c & 0x80) {
                        if (c == 0xF7)
                            bytes.append(char(c));
                        else
                            r.unread();
                        break;
                    }
                    bytes.append(char(c));
                }
            }
            e.type = metSysEx;
            e.bytes = bytes;
            keep = keepSysEx && !bytes.isEmpty();
        } else if (b == 0xF7) {
            running = 0;
            r.skip(r.variable());
        } else if (b == 0xF1 || b == 0xF3) {
            const int d = qMax(0, r.byte());
            e.type = metQuarterFrame;
            e.message = midiShortMessage(b, d, 0);
            keep = true;
        } else if (b == 0xF2) {
            const int lsb = qMax(0, r.byte());
            const int msb = qMax(0, r.byte());
            e.type = metSongPosition;
            e.message = midiShortMessage(b, lsb, msb);
            keep = true;
        } else if (b != 0xFF) {
            e.type = metSystem;
            e.message = quint32(b);
            keep = true;
        } else {
            const int metaType = qMax(0, r.byte());
            const quint32 length = r.variable();
            const QByteArray meta = r.take(length);
            if (metaType == 0x51 && !meta.isEmpty()) {
                quint64 value = 0;
                // The cap keeps the value positive when it is passed on as an int, however many
                // bytes the event declares.
                for (const char c : meta)
                    value = qMin<quint64>((value << 8) | uchar(c), 0x7FFFFFFF);
                if (value != 0) {
                    e.type = metTempo;
                    e.message = quint32(value);
                    keep = true;
                    // without a time signature (yet) the tempo counts quarter notes
                    if (fileTick < 1000) {
                        const int quarters = tempoFromMicroseconds(int(value));
                        m_fileQuarterTempo = m_timeSig != 35 ? 0 : quarters;
                        m_tempo = m_timeSig != 35 ? tempoForTimeSig(quarters, m_timeSig) : quarters;
                    }
                }
            } else if (metaType == 0x58 && meta.size() >= 2) {
                const int nn = uchar(meta[0]);
                const int dd = uchar(meta[1]);
                // The limit on dd keeps the shift small and ends at 64th notes. A meter that comes
                // back as 35 is not known here, and the event is dropped.
                const int ts = dd <= 6 ? meterFromBeats(nn, 1 << dd) : 35;
                if (ts != 35) {
                    e.type = metTimeSignature;
                    e.message = quint32(ts);
                    keep = true;
                    // A change of meter further on is kept as an event, but bars go on being
                    // counted by the meter already set.
                    if (m_timeSig == 35 || fileTick < 1000) {
                        m_timeSig = ts;
                        // The bar's length in file ticks: 6/8 with a division of 240 gives 6 x 240
                        // x 4 / 8 = 720.
                        barTicks = int(qint64(nn) * division * 4 / (1 << dd));
                        if (m_fileQuarterTempo > 0)
                            m_tempo = tempoForTimeSig(m_fileQuarterTempo, m_timeSig);
                        m_fileQuarterTempo = 0;
                    }
                }
            } else if (metaType == 0x59 && meta.size() >= 2) {
                const int sf = qint8(meta[0]);
                const int mi = uchar(meta[1]);
                if (sf >= -7 && sf <= 7 && (mi == 0 || mi == 1)) {
                    const TKey key(mi == 1 ? TTonalityClass::tonMinor : TTonalityClass::tonMajor, qAbs(sf), sf > 0);
                    e.type = metKeySignature;
                    e.message = quint32(key.code());
                    keep = true;
                    if (m_key.keyTonality == TTonalityClass::tonNone || fileTick < 1000)
                        m_key = key;
                }
            }
        }
        // Events past the wanted bar are left out one by one, so the rest of the track is still
        // read and can still set key, tempo and maxBar. -1 keeps all bars.
        if (keep && (maxBarKept == -1 || e.bar <= maxBarKept))
            events.append(e);
    }
}

QString TSMF::loadFromBlob(const QByteArray &bytes, int maxBarKept)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return tr("Unable to open MIDI blob");
    return readFrom(&buffer, maxBarKept);
}

QString TSMF::loadFile(const QString &path, int maxBarKept)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("Unable to open MIDI file %1").arg(path);
    const QString error = readFrom(&file, maxBarKept);
    if (!error.isEmpty())
        return tr("Unable to load MIDI file %1").arg(path) + QLatin1Char('\n') + error;
    return QString();
}

QString TSMF::loadResource(const QString &name, int maxBarKept)
{
    return loadFile(QStringLiteral(":/midi/") + name, maxBarKept);
}

// Makes the track that carries meter, key and tempo when no event on track 0 does. Each event
// starts with a zero byte, its delta time, and what is not set is left out.
QByteArray TSMF::conductorChunk() const
{
    QByteArray out;
    if (m_timeSig != 35 && m_timeSig != 36) {
        out.append('\0');
        out += timeSigMeta(m_timeSig);
    }
    if (m_key.keyTonality != TTonalityClass::tonNone) {
        out.append('\0');
        out += keyMeta(m_key);
    }
    if (m_tempo >= 1) {
        // A file stores time per quarter note while m_tempo counts pulses: 60 pulses in 6/8 are 90
        // quarters, written as 666667 microseconds.
        const int quarter = m_timeSig != 35 && m_timeSig != 36 ? quarterTempoForTimeSig(m_tempo, m_timeSig) : m_tempo;
        out.append('\0');
        out += tempoMeta(quint32(std::lround(60000000.0 / qMax(1, quarter))));
    }
    out += QByteArray::fromHex("00ff2f00");
    return out;
}

// Writes one track as delta times and messages, each with its full status byte. The events must be
// in time order, as a step back in time is written as a delta of 0.
QByteArray TSMF::trackChunk(int trackNumber) const
{
    QByteArray out;
    qint64 previous = 0;
    qint64 last = 0;
    QHash<int, int> sounding;       // note ons not yet ended, by channel and note
    for (const TMidiEvent &e : events) {
        if (e.trackNumber != trackNumber || e.type == metMarker || e.type == metSysEx)
            continue;       // System Exclusive is kept for playback, not written
        const qint64 fileTick = qint64(division) * e.tick / 256;
        // Counted before a note off can be skipped, so that a closing rest still moves the end of
        // the track.
        last = qMax(last, fileTick);
        const int noteKey = ((e.status() & 0x0F) << 8) | e.data1();
        if (e.type == metNoteOn) {
            ++sounding[noteKey];
        } else if (e.type == metNoteOff) {
            // a rest's note offs end nothing; End of Track keeps where it ends
            auto held = sounding.find(noteKey);
            if (held == sounding.end() || held.value() == 0)
                continue;
            --held.value();
        }
        // The difference is taken from the last event written, not the last one seen, so the time
        // of skipped events is carried into the next delta.
        putVariable(out, quint32(qBound<qint64>(0, fileTick - previous, 0x0FFFFFFF)));
        previous = qMax(previous, fileTick);
        switch (e.type) {
        case metKeySignature: out += keyMeta(TKey::fromCode(int(e.message))); break;
        case metTimeSignature: out += timeSigMeta(int(e.message)); break;
        case metTempo: out += tempoMeta(e.message); break;
        default: {
            const int status = e.status();
            out.append(char(status));
            if (e.type != metSystem)
                out.append(char(e.data1()));
            const int kind = status & 0xF0;
            // These kinds have a single data byte; a second would be taken for the next delta
            // time.
            if (e.type != metSystem && kind != 0xC0 && kind != 0xD0 && e.type != metNumberedMarker
                && e.type != metQuarterFrame)
                out.append(char(e.data2()));
        }
        }
    }
    putVariable(out, quint32(qBound<qint64>(0, last - previous, 0x0FFFFFFF)));
    out += QByteArray::fromHex("ff2f00");
    return out;
}

// Writes a format 1 file. The header's count must match the chunks that follow, so the conductor
// track is counted here and written first. Track numbers are not stored: reading numbers tracks by
// position, so with a conductor chunk, tracks 1 and 10 come back as 1 and 2.
bool TSMF::writeTo(QIODevice *device) const
{
    const QList<int> numbers = trackNumbers();
    const bool conductor = !hasConductorEvents();
    QByteArray header;
    putBigEndian(header, 1, 2);
    putBigEndian(header, quint32(numbers.size() + (conductor ? 1 : 0)), 2);
    putBigEndian(header, division, 2);
    if (!writeChunk(device, "MThd", header))
        return false;
    if (conductor && !writeChunk(device, "MTrk", conductorChunk()))
        return false;
    for (const int number : numbers)
        if (!writeChunk(device, "MTrk", trackChunk(number)))
            return false;
    return true;
}

// QSaveFile writes to a temporary file and replaces the target at commit, so a failed write leaves
// an existing file as it was.
bool TSMF::saveToFile(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!writeTo(&file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
