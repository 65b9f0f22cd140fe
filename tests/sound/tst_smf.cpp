/*
 * Checks TSMF, a list of MIDI events, against hand-built file bytes and short play strings.
 * header(), track() and hex() make the bytes for loadFromBlob(), notes() turns a play string into
 * the list setNotes() takes, and describe() and ticksOf() flatten the events for comparison. TSMF
 * counts 256 ticks to a quarter note, while files have their own division, usually 96 here and 240
 * when writeTo() makes them, so file tick 48 at division 96 is expected as 48 * 256 / 96 = 128.
 * Time signatures appear as codes: 8 is 4/4, 7 is 3/4, 20 is 6/8 and 35 is none.
 */
#include "sound/midi/midimessages.h"
#include "sound/midi/smf.h"
#include "sound/midi/soundsettings.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QtTest>

namespace {

// Highest byte first, as MIDI files store numbers: bigEndian(480, 2) gives 01 E0. Bits above the
// asked width are dropped, and bytes must not pass 4 because v has only 32 bits.
QByteArray bigEndian(quint32 v, int bytes)
{
    QByteArray b;
    for (int i = bytes - 1; i >= 0; --i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

QByteArray header(int format, int tracks, int division)
{
    return "MThd" + bigEndian(6, 4) + bigEndian(format, 2) + bigEndian(tracks, 2) + bigEndian(division, 2);
}

// The length is taken from events, so a chunk with a wrong one has to be built by hand. No End of
// Track is added; callers that want one put ff2f00 last. id must hold at least four characters.
QByteArray track(const QByteArray &events, const char *id = "MTrk")
{
    return QByteArray(id, 4) + bigEndian(events.size(), 4) + events;
}

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// "tick:type:status:data1:data2:track" per event
QStringList describe(const TSMF &smf, bool notesOnly = false)
{
    QStringList out;
    for (const TMidiEvent &e : smf.events) {
        if (notesOnly && e.type != metNoteOn && e.type != metNoteOff)
            continue;
        // The status is written in hexadecimal and the rest in decimal: "128:6:90:60:0:0" is a
        // note off at tick 128, held as status 0x90 with velocity 0 for pitch 60, in track 0.
        out.append(QStringLiteral("%1:%2:%3:%4:%5:%6")
                       .arg(e.tick).arg(e.type).arg(e.status(), 2, 16, QLatin1Char('0')).arg(e.data1()).arg(e.data2())
                       .arg(e.trackNumber));
    }
    return out;
}

TMidiPlayNoteList notes(const QString &text)
{
    TMidiPlayNoteList list;
    list.setFromPlayString(text, false);
    return list;
}

QList<int> ticksOf(const TSMF &smf, int type, int trackNumber)
{
    QList<int> ticks;
    for (const TMidiEvent &e : smf.events)
        if (e.type == type && e.trackNumber == trackNumber)
            ticks.append(e.tick);
    return ticks;
}

} // namespace

// There are no fields, so each test builds its own TSMF. The sound settings hooks that tracks()
// sets are global and have to be put back there.
class TestSmf : public QObject
{
    Q_OBJECT

private slots:
    void readEvents();
    void readErrors_data();
    void readErrors();
    void readMeter();
    void truncatedData_data();
    void truncatedData();
    void barsAndMaxBar();
    void notesToEvents_data();
    void notesToEvents();
    void tieIntoAnotherVoice();
    void tracks();
    void countIn();
    void metronomeToldByWhatItIs();
    void emphasis();
    void pitchBend_data();
    void pitchBend();
    void sortOrder();
    void editing();
    void writeAndReadBack();
    void writeKeepsEventsAfterSysEx();
    void writeFailures();
    void loadErrors();
    void tempoConversions_data();
    void tempoConversions();
    void playStringAndTiming();
    void longSysExSkipped();
    void headerAndChunks_data();
    void headerAndChunks();
    void writtenRestsAndLowestNote();
    void playStringLengthsExact_data();
    void playStringLengthsExact();
    void hugeTimesInPlayString();
    void chordOfManyNotesInPlayString();
    void manyTracksInLinearWork();
};

void TestSmf::readEvents()
{
    // division 96; running status; a velocity-0 note on; a stray data byte first
    const QByteArray file = header(0, 1, 96)
        + track(hex("00" "3c"      // data before any status: skipped
                    "90" "3c40"    // note on at 0
                    "30" "4040"    // running status, file tick 48
                    "00" "3c00"    // velocity 0: a note off
                    "30" "8040" "00"
                    "00" "c005"
                    "00" "ff2f00"));
    TSMF smf;
    QCOMPARE(smf.loadFromBlob(file), QString());
    QCOMPARE(smf.division, quint16(96));
    QVERIFY(smf.fromFile);
    // Events at one tick come out by type, not in file order: at 128 the note off of 60 precedes
    // the note on of 64, and at 256 the program change, though later in the file, precedes the
    // note off.
    QCOMPARE(describe(smf), (QStringList{"0:7:90:60:64:0", "128:6:90:60:0:0", "128:7:90:64:64:0",
                                         "256:1:c0:5:0:0", "256:6:80:64:0:0"}));
}

void TestSmf::readErrors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("events");
    // Holds two events, which the rows with a broken second track still report: an error keeps the
    // tracks read before it.
    const QByteArray noteTrack = track(hex("00903c40" "10803c00"));
    QTest::newRow("short") << QByteArray("MThd") << "Unable to read MIDI header chunk." << 0;
    QTest::newRow("oversized header") << QByteArray("MThd" + bigEndian(1000001, 4)) << "Unable to read MIDI header chunk." << 0;
    QTest::newRow("not MThd") << QByteArray("RIFF" + bigEndian(6, 4) + hex("000000010060"))
                              << "Invalid MIDI header chunk - not MThd, or at least 6 bytes." << 0;
    QTest::newRow("header too small") << QByteArray("MThd" + bigEndian(4, 4) + hex("00000001"))
                                      << "Invalid MIDI header chunk - not MThd, or at least 6 bytes." << 0;
    // File ticks are divided by the division, so zero has to be refused before any track is read.
    QTest::newRow("division 0") << QByteArray(header(0, 1, 0) + noteTrack)
                                << "Invalid MIDI header chunk - not MThd, or at least 6 bytes." << 0;
    // An unknown chunk is passed over when a track follows it, as headerAndChunks_data() shows;
    // here none does, so the track counts as missing.
    QTest::newRow("second track not MTrk") << QByteArray(header(1, 2, 96) + noteTrack + track(hex("00"), "XTrk"))
                                           << "Invalid MIDI track 1 chunk - not MTrk." << 2;
    QTest::newRow("second track missing") << QByteArray(header(1, 2, 96) + noteTrack)
                                          << "Invalid MIDI track 1 chunk - not MTrk." << 2;
    QTest::newRow("oversized track") << QByteArray(header(1, 1, 96) + "MTrk" + bigEndian(2000000, 4))
                                     << "Invalid MIDI track 0 chunk - not MTrk." << 0;
}

void TestSmf::readErrors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QFETCH(int, events);
    TSMF smf;
    QCOMPARE(smf.loadFromBlob(bytes), error);
    QCOMPARE(smf.count(), events);
}

void TestSmf::readMeter()
{
    // conductor: tempo before the time signature (tempo stays unset), 6/8, key of
    // E minor; later 3/4 after tick 1000 does not replace 6/8
    const QByteArray file = header(1, 1, 96)
        + track(hex("00ff510307a120"        // 500000 us
                    "00ff580406031808"      // 6/8
                    "00ff590201" "01"       // one sharp, minor
                    "00ff510307a120"        // again, now with a time signature
                    "8740ff580403021808"    // file tick 960+... (delta 0x3C0 = 960) -> 960
                    "8740ff580402021808"    // 1920: 2/4 not taken
                    "00ff2f00"));
    TSMF smf;
    QCOMPARE(smf.loadFromBlob(file), QString());
    QCOMPARE(smf.timeSig(), 7);             // 3/4 at file tick 960 < 1000 replaced 6/8
    // 500000 us a quarter is 120 quarters a minute, and a 6/8 pulse lasts one and a half of them:
    // 120 / 1.5 = 80.
    QCOMPARE(smf.tempo(), 80);              // the second tempo event, in 6/8 pulses
    QCOMPARE(smf.key().keyTonality, int(TTonalityClass::tonMinor));
    QCOMPARE(smf.key().accidentals(), 1);
    QVERIFY(smf.key().sharps());
    QCOMPARE(ticksOf(smf, metTempo, 0), (QList<int>{0, 0}));
    // The time signatures all stay in the list, whether or not timeSig() took them: file ticks 960
    // and 1920 become 960 * 256 / 96 = 2560 and 5120.
    QCOMPARE(ticksOf(smf, metTimeSignature, 0), (QList<int>{0, 2560, 5120}));

    TSMF noSig;
    QCOMPARE(noSig.loadFromBlob(header(0, 1, 96) + track(hex("00ff510307a120"))), QString());
    QCOMPARE(noSig.tempo(), 120);          // in quarters when no time signature says otherwise
    QCOMPARE(noSig.timeSig(), 35);
}

void TestSmf::truncatedData_data()
{
    QTest::addColumn<QByteArray>("events");
    QTest::addColumn<int>("count");
    // The count tells where reading stopped: the note on before the damage stays and the broken
    // event is left out.
    QTest::newRow("delta runs off the end") << hex("00903c40" "ffffffff") << 1;
    QTest::newRow("note cut short") << hex("00903c40" "0090") << 1;
    QTest::newRow("meta length past end") << hex("00903c40" "00ff0185ffffff7f0102") << 1;
    // The length ffffff7f is 268435455, far more than the two bytes left.
    QTest::newRow("sysex length past end") << hex("00903c40" "00f0ffffff7f0102") << 1;
    // 8ead20 is 14 * 16384 + 45 * 128 + 32 = 235168, which runs past the end of the track, so the
    // note after it is not read either.
    QTest::newRow("long sysex skipped by its length") << hex("00f08ead20" "00903c40") << 0;
    QTest::newRow("escape skipped") << hex("00f70301020300903c40") << 1;
    // Neither a tempo of zero microseconds nor one without data can be turned into beats a minute,
    // so neither becomes an event.
    QTest::newRow("tempo of zero") << hex("00ff5103000000" "00ff5100") << 0;
}

void TestSmf::truncatedData()
{
    QFETCH(QByteArray, events);
    QFETCH(int, count);
    TSMF smf(true);
    // Truncated track data is no error: loading returns an empty string and keeps the events that
    // were whole.
    QCOMPARE(smf.loadFromBlob(header(0, 1, 96) + track(events)), QString());
    QCOMPARE(smf.count(), count);
}

void TestSmf::barsAndMaxBar()
{
    // 4/4 at division 96: a bar is 384 file ticks; the note off on the bar line
    // belongs to bar 1
    const QByteArray file = header(0, 1, 96)
        + track(hex("00ff580404021808" "00903c40" "8300803c00" "00903e40" "8300803e00" "00ff2f00"));
    TSMF all;
    QCOMPARE(all.loadFromBlob(file), QString());
    // The last note off stands at file tick 768, where bar 3 begins, so maxBar is 3 though no
    // event belongs to that bar.
    QCOMPARE(all.maxBar, 3);
    // Kept in the file's ticks, not in TSMF's own, where the bar would be 1024.
    QCOMPARE(all.barTicks, 384);
    QStringList bars;
    for (const TMidiEvent &e : all.events)
        bars.append(QString::number(e.bar));
    QCOMPARE(bars.join(QLatin1Char(',')), QStringLiteral("1,1,1,2,2"));
    // Limited to bar 1, the time signature and the first note remain. The note off on the bar line
    // has to come along, or the note would never end.
    TSMF first;
    QCOMPARE(first.loadFromBlob(file, 1), QString());
    QCOMPARE(first.count(), 3);
}

// Tuplet times are summed as fractions and rounded note by note, so errors do not add up:
// quintuplet sixteenths of 64 * 4 / 5 = 51.2 ticks end at 51, 102, 154, 205 and 256.
void TestSmf::notesToEvents_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("events");
    // A quarter is 256 ticks; the tie leaves out the note off and the second note on that would
    // stand at 256.
    QTest::newRow("tied quarter") << "C_C" << QStringList{"0:7:90:60:80:1", "512:6:90:60:0:1"};
    // L0 gives a note no length of its own, so C and E start together with G and end with its
    // quarter.
    QTest::newRow("chord") << "L0CEL4G"
                           << QStringList{"0:7:90:60:80:1", "0:7:90:64:80:1", "0:7:90:67:80:1",
                                          "256:6:90:67:0:1", "256:6:90:60:0:1", "256:6:90:64:0:1"};
    // The notes last 86, 86 and 84 ticks: a twelfth of 1024 is no whole number, and the last note
    // takes up the difference.
    QTest::newRow("eighth triplets end on the beat")
        << "L12CDE" << QStringList{"0:7:90:60:80:1", "86:6:90:60:0:1", "86:7:90:62:80:1", "172:6:90:62:0:1",
                                   "172:7:90:64:80:1", "256:6:90:64:0:1"};
    // A rest is held as note offs of pitch 0 at its start and its end, 256 and 512 here. The tied
    // C finds no note to continue it and ends where the rest begins.
    QTest::newRow("rest ends held ties") << "C_RX2^D" << QStringList{"0:7:90:60:80:1", "256:6:90:60:0:1", "256:6:90:0:0:1",
                                                                      "512:6:90:0:0:1", "512:7:91:62:91:1", "768:6:91:62:0:1"};
    QTest::newRow("marker") << "ZC" << QStringList{"0:8:00:0:0:1", "0:7:90:60:80:1", "256:6:90:60:0:1"};
    // a tie the next note does not continue ends there, and the pitch is struck when it comes again
    QTest::newRow("tie to another pitch") << "C_DC" << QStringList{"0:7:90:60:80:1", "256:7:90:62:80:1", "256:6:90:60:0:1",
                                                                 "512:6:90:62:0:1", "512:7:90:60:80:1", "768:6:90:60:0:1"};
    // Two triplet eighths of 128 * 2 / 3 ticks end at 170.67, kept as 171, and the E starts there
    // instead of waiting for the beat at 256.
    QTest::newRow("triplet missing its last note ends where its notes end")
        << "T8:3:2CDT0L4E" << QStringList{"0:7:90:60:80:1", "86:6:90:60:0:1", "86:7:90:62:80:1", "171:6:90:62:0:1",
                                          "171:7:90:64:80:1", "427:6:90:64:0:1"};
    // lone tuplet notes and groups missing notes keep their fractions of a tick: no drift after them
    QTest::newRow("lone tuplet notes between a group missing notes")
        << "T4:3:2CT0T8:9:4DEFT0T4:3:2GT0L2A"
        << QStringList{"0:7:90:60:80:1", "171:6:90:60:0:1", "171:7:90:62:80:1", "228:6:90:62:0:1", "228:7:90:64:80:1",
                       "284:6:90:64:0:1", "284:7:90:65:80:1", "341:6:90:65:0:1", "341:7:90:67:80:1", "512:6:90:67:0:1",
                       "512:7:90:69:80:1", "1024:6:90:69:0:1"};
    // a quintuplet's notes start where they fall, not a tick later each
    QTest::newRow("quintuplet") << "T16:5:4CDEFG"
        << QStringList{"0:7:90:60:80:1", "51:6:90:60:0:1", "51:7:90:62:80:1", "102:6:90:62:0:1", "102:7:90:64:80:1",
                       "154:6:90:64:0:1", "154:7:90:65:80:1", "205:6:90:65:0:1", "205:7:90:67:80:1", "256:6:90:67:0:1"};
}

void TestSmf::notesToEvents()
{
    QFETCH(QString, text);
    QFETCH(QStringList, events);
    TSMF smf;
    const int end = smf.setNotes(notes(text), 0);
    QCOMPARE(describe(smf), events);
    QCOMPARE(end, smf.lastEventTick());
}

// A note of one voice tied into the same pitch in another voice of its channel sounds once,
// through both; a tie into a voice of another channel does not join.
void TestSmf::tieIntoAnotherVoice()
{
    TMidiPlayTrack upper(1, 1, 1);
    upper.volume = 100;
    upper.notes = notes(QStringLiteral("L2E_G"));
    TMidiPlayTrack lower(1, 1, 1);
    lower.volume = 100;
    lower.notes = notes(QStringLiteral("L2CE"));
    TSMF smf;
    // The upper E starts at 0, is carried on by the lower E at 512 and so gets a single note off
    // at 1024.
    QCOMPARE(smf.appendTracks({upper, lower}, 0), 1024);
    QCOMPARE(describe(smf, true), (QStringList{"0:7:90:64:80:1", "0:7:90:60:80:1", "512:6:90:60:0:1",
                                               "512:7:90:67:80:1", "1024:6:90:67:0:1", "1024:6:90:64:0:1"}));
    // On channel 2, status 0x91, the lower voice no longer continues the tie: the upper E ends at
    // 512 and the lower one is struck anew.
    lower.setChannel(2);
    TSMF apart;
    apart.appendTracks({upper, lower}, 0);
    QCOMPARE(describe(apart, true), (QStringList{"0:7:90:64:80:1", "0:7:91:60:80:1", "512:6:90:64:0:1",
                                                 "512:6:91:60:0:1", "512:7:90:67:80:1", "512:7:91:64:80:1",
                                                 "1024:6:90:67:0:1", "1024:6:91:64:0:1"}));
}

void TestSmf::tracks()
{
    setSoundSettingsHooks({[] { return 125; }, {}});
    TMidiPlayTrack piano(1, 1, 1);
    piano.notes = notes(QStringLiteral("C"));
    // The arguments are channel, program and track number. Program 33 goes out as data byte 32,
    // since MIDI counts programs from 0.
    TMidiPlayTrack bass(2, 33, 2);
    bass.volume = 90;
    // The octave and the transposition add up: 60 - 12 - 2 = 46, the pitch expected for this track
    // below.
    bass.octaveShift = -1;
    bass.transposition = -2;    // sounding a ninth below written, as a tenor saxophone
    bass.notes = notes(QStringLiteral("L2C"));
    bass.setChannel(2);
    TMidiPlayTrack drums(10, 36, 3);
    drums.notes = notes(QStringLiteral("X10N36"));
    TSMF smf;
    QCOMPARE(smf.appendTracks({piano, bass, drums}, 0), 512);
    // The hooks are global; without this call the tests that run later would still see the 125.
    setSoundSettingsHooks({});
    QCOMPARE(describe(smf), (QStringList{"0:1:c0:0:0:1", "0:1:c1:32:0:2", "0:2:b0:7:120:1", "0:2:b1:7:90:2",
                                         "0:2:b9:7:120:3", "0:7:90:60:80:1", "0:7:91:46:80:2", "0:7:99:36:80:3",
                                         "256:6:90:60:0:1", "256:6:99:36:0:3", "512:6:91:46:0:2"}));
    QCOMPARE(smf.trackNumbers(), (QList<int>{1, 2, 3}));

    TMidiPlayTrackSet set;
    set.tracks = {piano};
    // A track set counts 2400 ticks to a quarter, so 2400 becomes 256 and 9600 becomes 1024.
    set.upbeatTicks = 2400;
    set.startTicks = 9600;
    set.timeSig = 20;
    set.tempo = 0;
    smf.setFromTrackSet(set);
    QCOMPARE(smf.pickupTicks, 256);
    QCOMPARE(smf.startTicks, 1024);
    QCOMPARE(smf.startOffset(), -1024);
    QCOMPARE(smf.timeSig(), 20);

    const TMidiPlayTrackSet back = smf.toTrackSet();
    // The three tracks appended before are gone: setFromTrackSet() replaces the events and does
    // not add to them.
    QCOMPARE(back.tracks.size(), 1);
    // A 6/8 bar is 768 ticks, so after the quarter's 256 a half rest of 512 remains.
    QCOMPARE(back.tracks[0].notes.toPlayString(true), QStringLiteral("X1L4N60L2R"));     // filled to the end of the 6/8 bar
}

void TestSmf::countIn()
{
    TSMF smf;
    smf.setTimeSig(8);
    smf.setNotes(notes(QStringLiteral("CL1D")), 256);       // a quarter upbeat
    TMidiCountInRequest request;
    request.countInBars = 1;
    smf.addCountIn(request);
    // The upbeat sounds on the last click: the bar of clicks ends at 1024, where D falls, and C
    // starts a quarter earlier at 768.
    QCOMPARE(ticksOf(smf, metNoteOn, 1).first(), 768);
    QCOMPARE(ticksOf(smf, metNoteOn, 11), (QList<int>{0, 256, 512, 768}));
    QCOMPARE(smf.countInTicks, 1024);
    // The shift given to the notes is one bar less the upbeat, 1024 - 256 = 768, while
    // musicStart() is where the first full bar begins.
    QCOMPARE(smf.startOffset(), 768);
    QCOMPARE(smf.musicStart(), 1024);

    // metronome bars from the music's start, then accented
    TSMF met;
    met.setTimeSig(8);
    met.setNotes(notes(QStringLiteral("L1C")), 0);
    request = TMidiCountInRequest();
    request.metronomeBars = 1;
    request.emphasise = true;
    met.addCountIn(request);
    QCOMPARE(ticksOf(met, metNoteOn, 10), (QList<int>{0, 256, 512, 768}));
    QStringList velocities;
    for (const TMidiEvent &e : met.events)
        if (e.type == metNoteOn && e.trackNumber == 10)
            velocities.append(QString::number(e.data2()));
    QCOMPARE(velocities.join(QLatin1Char(',')), QStringLiteral("112,80,105,80"));     // 80 + 32, 80 + 25

    TSMF pulses;
    pulses.setTimeSig(20);     // 6/8
    request = TMidiCountInRequest();
    request.metronomeBars = -2;
    pulses.addCountIn(request);
    // A 6/8 bar has two clicks, a dotted quarter of 384 ticks apart, so -2 gives two bars of them
    // though the list holds no notes.
    QCOMPARE(ticksOf(pulses, metNoteOn, 10), (QList<int>{0, 384, 768, 1152}));
}

void TestSmf::metronomeToldByWhatItIs()
{
    // the program's clicks are marked, the music is not
    TSMF made;
    made.setTimeSig(8);
    made.setNotes(notes(QStringLiteral("L1C")), 0);
    TMidiCountInRequest request;
    request.metronomeBars = 1;
    request.countInBars = 1;
    made.addCountIn(request);
    QMap<int, QSet<int>> clicksOfTrack;
    for (const TMidiEvent &e : made.events)
        clicksOfTrack[e.trackNumber].insert(e.click);
    QCOMPARE(clicksOfTrack.value(1), QSet<int>{TMidiEvent::NoClick});
    QCOMPARE(clicksOfTrack.value(10), QSet<int>{TMidiEvent::MetronomeClick});
    QCOMPARE(clicksOfTrack.value(11), QSet<int>{TMidiEvent::CountInClick});
    QVERIFY(made.hasMetronome());
    TSMF without;
    // The false leaves out the metronome clicks. The count-in stays, so the music still starts a
    // bar late, at 1024.
    without.appendSMF(made, 0, false);
    QCOMPARE(ticksOf(without, metNoteOn, 10), QList<int>());
    QCOMPARE(ticksOf(without, metNoteOn, 11).size(), 4);
    QCOMPARE(ticksOf(without, metNoteOn, 1), QList<int>{1024});

    // a file's eleventh track (chunk 10) is music like any other
    QByteArray file = header(1, 12, 96);
    for (int chunk = 0; chunk < 12; ++chunk)
        file += track(chunk == 10 || chunk == 11 ? hex("00903c40" "60803c00" "00ff2f00") : hex("00ff2f00"));
    TSMF read;
    QCOMPARE(read.loadFromBlob(file), QString());
    QVERIFY(!read.hasMetronome());
    TSMF played;
    played.appendSMF(read, 0, false);
    QCOMPARE(ticksOf(played, metNoteOn, 10), QList<int>{0});
    QCOMPARE(ticksOf(played, metNoteOn, 11), QList<int>{0});

    // written and read back, the clicks are plain tracks of the file
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(made.writeTo(&buffer));
    TSMF back;
    QCOMPARE(back.loadFromBlob(buffer.data()), QString());
    QVERIFY(!back.hasMetronome());
}

void TestSmf::emphasis()
{
    TSMF smf;
    smf.setNotes(notes(QStringLiteral("CDEFGABC")), 0);
    smf.emphasiseBeats(1, 40, 8, QStringLiteral("S"));
    QStringList velocities;
    for (const TMidiEvent &e : smf.events)
        if (e.type == metNoteOn)
            velocities.append(QString::number(e.data2()));
    // With 40 in 4/4 the first beat gains the full 40 and the third 31, while the second and
    // fourth keep 80.
    QCOMPARE(velocities.join(QLatin1Char(',')), QStringLiteral("120,80,111,80,120,80,111,80"));
    smf.emphasiseBeats(1, 40, 8, QString());
    // A second pass adds to the first: 120 + 40 = 160 is held at 127.
    QCOMPARE(smf.events.first().data2(), 127);
    smf.adjustVelocity(1, -200);
    // 127 - 200 would be negative. The floor is 5 and not 0, because a note on with velocity 0
    // means a note off.
    QCOMPARE(smf.events.first().data2(), 5);
}

void TestSmf::pitchBend_data()
{
    QTest::addColumn<int>("cents");
    QTest::addColumn<int>("value");
    // 200 cents are the full range: 8192 + 8192 = 16384 is one too many for 14 bits, so the value
    // is held at 16383.
    QTest::newRow("+200") << 200 << 16383;
    QTest::newRow("0") << 0 << 8192;
    QTest::newRow("-200") << -200 << 0;
    QTest::newRow("+100") << 100 << 12288;
    // One cent is 40.96 steps; cutting the fraction gives 8192 - 40 = 8152, where rounding would
    // give 8151.
    QTest::newRow("-1 towards zero") << -1 << 8152;
}

void TestSmf::pitchBend()
{
    QFETCH(int, cents);
    QFETCH(int, value);
    TSMF smf;
    smf.addPitchBend(10, 1, 3, cents);
    const TMidiEvent e = smf.at(0);
    QCOMPARE(e.type, int(metPitchBend));
    QCOMPARE(e.status(), 0xE2);
    // The low seven bits travel in data1 and the high seven in data2: 12288 for +100 is data1 0
    // and data2 96.
    QCOMPARE(e.data1() | (e.data2() << 7), value);
}

void TestSmf::sortOrder()
{
    TSMF smf;
    smf.addMarker(0, 1);
    smf.addPitchBend(0, 1, 1, 0);
    smf.events.append(TMidiEvent{midiNoteOn(1, 60, 80), 0, metNoteOn, 1, 1, {}});
    smf.events.append(TMidiEvent{midiNoteOn(1, 62, 0), 0, metNoteOff, 1, 1, {}});
    smf.events.append(TMidiEvent{500000, 0, metTempo, 0, 1, {}});
    smf.addProgramChange(0, 1, 1, 5);
    smf.events.append(TMidiEvent{midiNoteOn(1, 64, 80), 0, metNoteOn, 1, 1, {}});
    // The events all share tick 0, so the numeric value of type decides, and changing the enum
    // would change what is played first. A program change has to precede the notes it is for, and
    // a note off the next note on, or a repeated pitch would be cut at once. The two note ons, 760
    // and 764, keep the order they were added in.
    smf.sortEvents();
    QStringList order;
    for (const TMidiEvent &e : smf.events)
        order.append(QString::number(e.type) + (e.type == metNoteOn ? QString::number(e.data1()) : QString()));
    QCOMPARE(order.join(QLatin1Char(',')), QStringLiteral("1,5,6,760,764,8,10"));
}

void TestSmf::editing()
{
    TSMF smf;
    // O7C is 84, N40 is a percussion note on channel 10 and O3C is 36 on channel 2. Each makes a
    // note on and a note off, so the note ons are events 0, 2 and 4.
    smf.setNotes(notes(QStringLiteral("O7CX10N40O3X2C")), 0);
    smf.transposeNotes(50);
    QCOMPARE(smf.at(0).data1(), 127);                   // limited
    QCOMPARE(smf.at(2).data1(), 40);                    // percussion untouched
    // The first argument is a channel: the three notes lie in track 1, and just the one on channel
    // 2 is meant. One octave down, 86 - 12 = 74, is still above 72, so it takes two.
    smf.fitTrackIntoRange(2, 72, 48);
    QCOMPARE(smf.at(4).data1(), 36 + 50 - 24);          // 86 moved two octaves down
    const TMidiNoteStats stats = smf.noteStats(2, 61, 48);
    QCOMPARE(stats.count, 1);
    QCOMPARE(stats.above, 1);
    QCOMPARE(stats.mean, 62);
    // The notes came from one setNotes() call and so share track 1, whatever their channels;
    // removing it empties the list.
    smf.removeTrack(1);
    QCOMPARE(smf.count(), 0);

    TSMF a, b;
    a.setNotes(notes(QStringLiteral("CD")), 0);
    b.setNotes(notes(QStringLiteral("E")), 0);
    b.appendMetronome(notes(QStringLiteral("X10L4N76")), 0);     // left out
    // b's quarter starts at 512 and ends at 768, the value returned, and its two events join the
    // four of a.
    QCOMPARE(a.appendSMF(b, 512, false), 768);
    QCOMPARE(a.count(), 6);
    // What is already there moves by the length of the new notes, 512 ticks: 0, 256 and 512 become
    // 512, 768 and 1024.
    a.prependNotes(notes(QStringLiteral("L2G")));
    QCOMPARE(a.leadInTicks, 512);
    QCOMPARE(ticksOf(a, metNoteOn, 1), (QList<int>{0, 512, 768, 1024}));
    a.numberMarkers();
    a.insertProgramChangeAtStart(1, 1, 10);
    QCOMPARE(a.at(0).type, int(metProgramChange));
    QCOMPARE(a.at(0).bar, 0);
    a.insertSectionMarkers(0);
    int numbered = 0;
    for (const TMidiEvent &e : a.events)
        numbered += e.type == metNumberedMarker ? 1 : 0;
    QCOMPARE(numbered, 3);
    QCOMPARE(a.events.last().data1(), 3);
}

void TestSmf::writeAndReadBack()
{
    TSMF smf;
    smf.setTimeSig(8);
    smf.setTempo(90);
    smf.setKey(TKey(TTonalityClass::tonMajor, 2, false));
    smf.setNotes(notes(QStringLiteral("CDL2EL8FGAB-")), 0);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(smf.writeTo(&buffer));
    const QByteArray bytes = buffer.data();
    // Two tracks are written for one voice, the first for tempo, meter and key. The 14 bytes are
    // the chunk's id and length, 8, and its data, 6.
    QCOMPARE(bytes.left(14).toHex(), header(1, 2, 240).toHex());
    QCOMPARE(bytes.mid(14, 4), QByteArray("MTrk"));
    QVERIFY(bytes.contains(hex("00ff580404021808")));
    // The key is stored as a signed count of sharps: fe is -2, two flats, and 00 means major.
    QVERIFY(bytes.contains(hex("00ff5902fe00")));
    // 60000000 / 90 = 666666.7 is rounded to 666667, which has to read back as 90.
    QVERIFY(bytes.contains(hex("00ff5103") + bigEndian(666667, 3)));

    TSMF back;
    QCOMPARE(back.loadFromBlob(bytes), QString());
    QCOMPARE(back.timeSig(), 8);
    QCOMPARE(back.tempo(), 90);
    QCOMPARE(back.key().accidentals(), 2);
    QVERIFY(!back.key().sharps());
    QStringList expected;
    // The track field is set to 1 because the conductor track comes back as 0 and the notes as the
    // next chunk. The ticks match exactly since each is a multiple of 16, and 256 to 240 is 16 to
    // 15.
    for (const QString &e : describe(smf, true))
        expected.append(e.section(QLatin1Char(':'), 0, 4) + QStringLiteral(":1"));
    QCOMPARE(describe(back, true), expected);
    QVERIFY(back.hasConductorEvents());
}

void TestSmf::writeKeepsEventsAfterSysEx()
{
    TSMF smf;
    smf.setNotes(notes(QStringLiteral("C")), 0);
    TMidiEvent sysEx;
    sysEx.type = metSysEx;
    sysEx.tick = 0;
    sysEx.trackNumber = 1;
    sysEx.bytes = hex("f07e7f0901f7");
    // Placed between the note on and the note off, so a writer that stopped at an event it does
    // not write would lose the note off.
    smf.events.insert(1, sysEx);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(smf.writeTo(&buffer));
    TSMF back(true);
    QCOMPARE(back.loadFromBlob(buffer.data()), QString());
    QCOMPARE(describe(back, true), (QStringList{"0:7:90:60:80:1", "256:6:90:60:0:1"}));
    QVERIFY(!buffer.data().contains(hex("f07e7f")));

    // read from a file, a System Exclusive is kept for playback only when asked
    const QByteArray file = header(0, 1, 96) + track(hex("00f0057e7f0901f7" "00903c40"));
    QCOMPARE(back.loadFromBlob(file), QString());
    // The event keeps the leading f0 but not the length byte 05 that follows it in the file.
    QCOMPARE(back.at(0).bytes.toHex(), QByteArray("f07e7f0901f7"));
    TSMF dropping;
    QCOMPARE(dropping.loadFromBlob(file), QString());
    QCOMPARE(dropping.count(), 1);
}

void TestSmf::writeFailures()
{
    // writeTo() refuses this many events, and saveToFile() must then leave no file behind.
    TSMF huge;
    for (int i = 0; i < 300000; ++i)
        huge.events.append(TMidiEvent{midiNoteOn(1, 60, 80), i, metNoteOn, 1, 1, {}});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(!huge.writeTo(&buffer));

    TSMF small;
    small.setNotes(notes(QStringLiteral("C")), 0);
    // Opened for reading only, so writing to it fails, and writeTo() has to report that.
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    QVERIFY(!small.writeTo(&readOnly));

    QTemporaryDir dir;
    QVERIFY(!small.saveToFile(dir.filePath(QStringLiteral("missing/x.mid"))));
    QVERIFY(!huge.saveToFile(dir.filePath(QStringLiteral("huge.mid"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("huge.mid"))));
    QVERIFY(small.saveToFile(dir.filePath(QStringLiteral("small.mid"))));
    TSMF back;
    QCOMPARE(back.loadFile(dir.filePath(QStringLiteral("small.mid"))), QString());
    // One note on and one note off: with no tempo, meter or key set, none comes back as an event.
    QCOMPARE(back.count(), 2);
}

void TestSmf::loadErrors()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("none.mid"));
    TSMF smf;
    QCOMPARE(smf.loadFile(missing), QStringLiteral("Unable to open MIDI file %1").arg(missing));
    const QString bad = dir.filePath(QStringLiteral("bad.mid"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The length is right and the id wrong, so the error comes from the header check. loadFile()
    // puts its own message and the path in front of it, with a line break between.
    f.write("MThx" + bigEndian(6, 4) + hex("000000010060"));
    // Closed first so that the bytes are in the file when it is read.
    f.close();
    QCOMPARE(smf.loadFile(bad), QStringLiteral("Unable to load MIDI file %1\nInvalid MIDI header chunk - not MThd, or at least 6 bytes.").arg(bad));
    QVERIFY(smf.loadResource(QStringLiteral("no such name")).startsWith(QLatin1String("Unable to open MIDI file :/midi/")));
}

void TestSmf::tempoConversions_data()
{
    QTest::addColumn<int>("microseconds");
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<int>("tempo");
    QTest::newRow("4/4") << 500000 << 8 << 120;
    QTest::newRow("6/8") << 500000 << 20 << 80;
    // The pulse of 2/2 is a half note, so 120 quarters are 60 pulses; in 3/8 it is an eighth,
    // which gives 240.
    QTest::newRow("2/2") << 500000 << 0 << 60;
    QTest::newRow("3/8") << 500000 << 17 << 240;
    // 60000000 / 666667 is 89.99996, which cutting instead of rounding would turn into 89.
    QTest::newRow("rounded") << 666667 << 8 << 90;
}

void TestSmf::tempoConversions()
{
    QFETCH(int, microseconds);
    QFETCH(int, timeSig);
    QFETCH(int, tempo);
    const int pulse = TSMF::tempoForTimeSig(TSMF::tempoFromMicroseconds(microseconds), timeSig);
    QCOMPARE(pulse, tempo);
    // Turning the pulse back into quarters has to meet the same figure: 80 in 6/8 is 80 * 1.5 =
    // 120.
    QCOMPARE(TSMF::tempoFromMicroseconds(microseconds * 1), TSMF::quarterTempoForTimeSig(pulse, timeSig));
}

void TestSmf::playStringAndTiming()
{
    TSMF smf;
    smf.setTimeSig(8);
    smf.setNotes(notes(QStringLiteral("RL8CDL4E.L2R")), 0);
    // Without a bar the string starts at the first note, so the opening rest is missing; asked for
    // bar 1 it is written. The closing rest just fills the bar: 256 + 128 + 128 + 384 = 896, and
    // an eighth of 128 makes 1024.
    QCOMPARE(smf.toPlayString(), QStringLiteral("L8N60 L8N62 L4N64. L8R"));
    QCOMPARE(smf.toPlayString({1}, 1), QStringLiteral("L4RL8N60 L8N62 L4N64. L8R"));
    // 1024 / 6 = 170.7, so 170 still counts as a sixth, while 100 fits no length and gives 0.
    QCOMPARE(TSMF::lengthCode(170), QStringLiteral("6"));
    QCOMPARE(TSMF::lengthCode(100), QStringLiteral("0"));
    QCOMPARE(smf.durationMs(), 2750);          // 1408 ticks at 120 quarters a minute
    smf.events.prepend(TMidiEvent{1000000, 0, metTempo, 1, 1, {}});
    // 1408 / 256 = 5.5 quarters, now of 1000 ms each.
    QCOMPARE(smf.durationMs(), 5500);
    const int count = smf.count();
    // At this tempo 1000 ms are 256 ticks. The result is the index of the first event after them,
    // and the 0 removes nothing.
    const int first = smf.truncateAtMs(1000, 0);
    QVERIFY(smf.at(first).tick > 256);
    QVERIFY(smf.at(first - 1).tick <= 256);
    QCOMPARE(smf.count(), count);
    // The E starts at 512 and ends at 896, so its note off goes and its note on stays as the last
    // event.
    smf.truncateAtMs(0, 3000);
    QCOMPARE(smf.lastEventTick(), 512);     // nothing after 3 seconds (768 ticks) is left
}

void TestSmf::longSysExSkipped()
{
    // 100,000 bytes of System Exclusive, then a note from file tick 0 to 48
    QByteArray events = hex("00f0") + hex("868d20") + QByteArray(100000, '\x01');
    events += hex("00903c40" "30803c00");
    // 868d20 is 6 * 16384 + 13 * 128 + 32 = 100000. Even a list told to keep System Exclusive
    // drops one this long, and reading goes on right after it.
    for (const bool keep : {false, true}) {
        TSMF smf(keep);
        QCOMPARE(smf.loadFromBlob(header(0, 1, 96) + track(events)), QString());
        QCOMPARE(describe(smf), (QStringList{"0:7:90:60:64:0", "128:6:80:60:0:0"}));
    }
}

void TestSmf::headerAndChunks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("events");
    const QByteArray noteTrack = track(hex("00903c40" "10803c00"));
    // 0xE728 has its top bit set, which marks frame-based time: there are no ticks per quarter to
    // scale by.
    QTest::newRow("SMPTE division") << QByteArray(header(0, 1, 0xE728) + noteTrack)
                                    << "Unsupported MIDI division - SMPTE time is not read." << 0;
    // One track is announced and the XFIH chunk must not count as it, or the notes after it would
    // never be reached.
    QTest::newRow("unknown chunk skipped") << QByteArray(header(0, 1, 96) + track(hex("0102"), "XFIH") + noteTrack)
                                           << QString() << 2;
    QTest::newRow("unknown chunks between tracks")
        << QByteArray(header(1, 2, 96) + noteTrack + track(QByteArray(), "MEX1") + noteTrack) << QString() << 4;
}

void TestSmf::headerAndChunks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QFETCH(int, events);
    TSMF smf;
    QCOMPARE(smf.loadFromBlob(bytes), error);
    QCOMPARE(smf.count(), events);
}

void TestSmf::writtenRestsAndLowestNote()
{
    // a rest writes no note offs of its own; note 0 sounds; End of Track keeps
    // the closing rest; the tempo comes back without a time signature
    TSMF smf;
    smf.setTimeSig(35);
    smf.setTempo(100);
    // A rest and the end of note 0 are both held as note offs of pitch 0, and the writer has to
    // tell them apart: the rest from 256 to 512 vanishes, while the note struck at 512 gets its
    // end at 768.
    smf.setNotes(notes(QStringLiteral("CRO0CL2R")), 0);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(smf.writeTo(&buffer));
    const QByteArray bytes = buffer.data();
    TSMF back;
    QCOMPARE(back.loadFromBlob(bytes), QString());
    QCOMPARE(back.tempo(), 100);
    QCOMPARE(describe(back, true), (QStringList{"0:7:90:60:80:1", "256:6:90:60:0:1", "512:7:90:0:80:1",
                                                "768:6:90:0:0:1"}));
    // the music track's End of Track lies a half note (480 file ticks) after the last note off
    QVERIFY(bytes.endsWith(hex("900000") + hex("8360ff2f00")));
}

void TestSmf::playStringLengthsExact_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("thirty-seconds") << "L32CDEF";
    QTest::newRow("sixty-fourths and rest") << "L64CDRL32E";
    QTest::newRow("breve") << "L5CL4D";
    QTest::newRow("quintuplet") << "L4CT16:5:4CDEFGL4A";
    QTest::newRow("lone triplet note") << "L6AT0L4B";
    QTest::newRow("triplets then plain") << "L12CDEL4F";
    QTest::newRow("odd rest") << "CT16:5:4RT0D";
    QTest::newRow("long note") << "L1C_C_C_CD";
    QTest::newRow("double dotted") << "L4C..D";
}

void TestSmf::playStringLengthsExact()
{
    QFETCH(QString, text);
    TSMF smf;
    smf.setTimeSig(35);
    smf.setNotes(notes(text), 0);
    // The string may differ from the text it came from, but not in sound, so it is turned into
    // events again and those are compared.
    const QString written = smf.toPlayString();
    TSMF again;
    again.setTimeSig(35);
    again.setNotes(notes(written), 0);
    // rests show in the ticks of the notes after them; the string fills the bar at the end
    auto sounding = [](const TSMF &list) {
        QStringList out = describe(list, true);
        // Drops the note offs of pitch 0 that rests leave. No row uses pitch 0 as a note, so
        // nothing that sounds is lost.
        out.erase(std::remove_if(out.begin(), out.end(), [](const QString &e) { return e.contains(":90:0:0:"); }),
                  out.end());
        return out;
    };
    QVERIFY2(sounding(again) == sounding(smf), qPrintable(written));
}

void TestSmf::hugeTimesInPlayString()
{
    // a delta near the end of the int range: no overflow, a bounded string
    const QByteArray file = header(0, 1, 96)
        + track(hex("00903c40" "8fffffff7f803c00" "00903e40" "00903f40" "10803e00"));
    TSMF smf;
    QCOMPARE(smf.loadFromBlob(file), QString());
    const QString text = smf.toPlayString();
    QVERIFY(!text.isEmpty());
    // At 1024 ticks a bar, a gap near 2147483647 ticks would be about two million bars of rest, so
    // it cannot be written out bar by bar.
    QVERIFY(text.size() < 20000);
}

void TestSmf::chordOfManyNotesInPlayString()
{
    // a hundred thousand notes on one tick, each ended by its own note off:
    // every note is written, in work that grows with the notes
    TSMF smf;
    smf.setTimeSig(35);
    const int count = 100000;
    // Pitches run from 1 to 120, so each comes more than 800 times on the same tick, and the pitch
    // alone does not tell which note a note off ends. Pitch 0 is avoided, as its note off looks
    // like a rest.
    for (int i = 0; i < count; ++i)
        smf.events.append(TMidiEvent{midiNoteOn(1, 1 + i % 120, 80), 0, metNoteOn, 1, 1, {}});
    // Ended in the reverse of the order they started in, so matching cannot rely on the two orders
    // agreeing.
    for (int i = count - 1; i >= 0; --i)
        smf.events.append(TMidiEvent{midiNoteOn(1, 1 + i % 120, 0), 256, metNoteOff, 1, 1, {}});
    // Track 2 has no note offs. Note 60 at 300 is ended by the note on at 556, 256 ticks later,
    // not by the one at 302; note 61 lasts 254 ticks and still comes out as a quarter.
    smf.events.append(TMidiEvent{midiNoteOn(1, 60, 80), 300, metNoteOn, 2, 1, {}});
    smf.events.append(TMidiEvent{midiNoteOn(1, 61, 80), 302, metNoteOn, 2, 1, {}});
    smf.events.append(TMidiEvent{midiNoteOn(1, 62, 80), 556, metNoteOn, 2, 1, {}});
    const QString text = smf.toPlayString({1});
    QCOMPARE(text.count(QStringLiteral("L4N")), count);
    // a later note on ends a note only when it comes more than 5 ticks after it
    QVERIFY(smf.toPlayString({2}).startsWith(QStringLiteral("L4N60 L4N61 L4R")));
}

void TestSmf::manyTracksInLinearWork()
{
    // Sixteen thousand one-note tracks, as some files bring them: each track reads only its
    // own events (once every track's walk over all of them took minutes).
    TSMF smf;
    smf.setTimeSig(8);
    // With two events a track, one walk over the whole list for each would be 16000 * 32000 = 512
    // million steps.
    const int tracks = 16000;
    for (int t = 1; t <= tracks; ++t) {
        smf.events.append(TMidiEvent{midiNoteOn(1, 36 + t % 60, 80), 0, metNoteOn, t, 1, {}});
        smf.events.append(TMidiEvent{midiNoteOn(1, 36 + t % 60, 0), 256, metNoteOff, t, 1, {}});
    }
    QElapsedTimer clock;
    clock.start();
    const TMidiPlayTrackSet set = smf.toTrackSet();
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(set.tracks.size(), tracks);
    for (int t : {1, 2, 777, tracks}) {
        // Tracks come in the order of their numbers, so track t lies at index t - 1; track 777 has
        // pitch 36 + 777 % 60 = 93.
        QCOMPARE(set.tracks.at(t - 1).trackNumber, t);
        QCOMPARE(set.tracks.at(t - 1).notes.first().noteNum, 36 + t % 60);
    }
    QCOMPARE(smf.trackNumbers().size(), tracks);
}

QTEST_GUILESS_MAIN(TestSmf)
#include "tst_smf.moc"
