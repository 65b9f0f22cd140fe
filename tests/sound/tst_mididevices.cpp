/*
 * Checks the MIDI layer from the bytes up: how short messages are packed and taken apart, how an
 * output keeps track of sounding notes, how an input turns a byte stream into messages, and how
 * the one MIDI system is made. A recording output and a fake input take the place of devices, so
 * sent bytes can be compared and received ones injected. TMidiSystem and its factory are shared by
 * the whole program: a test that sets a fake factory ends by releasing the system and putting the
 * ALSA factory back, which the last test counts on.
 */
#include "sound/midi/midialsa.h"
#include "sound/midi/midifluidsynth.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midimessages.h"
#include "sound/midi/timers.h"

#include <QFile>
#include <QThread>

#include <atomic>
#include <QSignalSpy>
#include <QtConcurrent>
#include <QtTest>

namespace {

// Unpacks a packed message lowest byte first, the order in which it goes over the wire: 0x00503C90
// gives 90 3c 50 00.
QByteArray bytesOf(quint32 message, int count)
{
    QByteArray b;
    for (int i = 0; i < count; ++i)
        b.append(char((message >> (8 * i)) & 0xFF));
    return b;
}

} // namespace

class TestMidiDevices : public QObject
{
    Q_OBJECT

private slots:
    void messages_data();
    void messages();
    void splitMessage();
    void isNoteOff_data();
    void isNoteOff();
    void masterVolume_data();
    void masterVolume();
    void silencing();
    void closedOutputSendsNothing();
    void secondOpen();
    void inputDecoding_data();
    void inputDecoding();
    void inputNotStarted();
    void systemFromFactory();
    void systemMadeOnceFromTwoThreads();
    void noSequencer();
};

// Channels and programs count from 1 in the calls but from 0 in the bytes, so channel 10 with
// program 128 becomes c9 7f.
void TestMidiDevices::messages_data()
{
    QTest::addColumn<quint32>("message");
    QTest::addColumn<QByteArray>("expected");
    // A bend is 14 bits sent as two 7-bit halves, low half first: 8192 is 0x2000, which gives 00
    // then 40.
    QTest::newRow("pitch bend centre") << midiPitchBend(1, 8192) << QByteArray::fromHex("e00040");
    QTest::newRow("pitch bend top") << midiPitchBend(3, 16383) << QByteArray::fromHex("e27f7f");
    QTest::newRow("program 1") << midiProgramChange(1, 1) << QByteArray::fromHex("c00000");
    QTest::newRow("program 128 on 10") << midiProgramChange(10, 128) << QByteArray::fromHex("c97f00");
    QTest::newRow("all notes off 16") << midiAllNotesOff(16) << QByteArray::fromHex("bf7b00");
    QTest::newRow("note on") << midiNoteOn(1, 60, 80) << QByteArray::fromHex("903c50");
    QTest::newRow("note off") << midiNoteOff(2, 64, 0) << QByteArray::fromHex("814000");
    // Data bytes keep their low 7 bits, since a set top bit would read as a status byte: 200 is
    // 0xC8 and becomes 0x48, 255 becomes 0x7F.
    QTest::newRow("data masked") << midiNoteOn(1, 200, 255) << QByteArray::fromHex("90487f");
    // Channel 17 is 16 counted from 0, whose low four bits are 0, so it lands on channel 1 and
    // leaves the message type alone.
    QTest::newRow("channel 17 wraps") << midiNoteOn(17, 60, 1) << QByteArray::fromHex("903c01");
    QTest::newRow("controller") << midiControlChange(5, 7, 100) << QByteArray::fromHex("b40764");
    QTest::newRow("song select") << midiSongSelect(3) << QByteArray::fromHex("f30300");
    // The status keeps 8 bits (0x1FF gives ff) while the data keep 7 (0x81 gives 01).
    QTest::newRow("short keeps status") << midiShortMessage(0x1FF, 0x81, 2) << QByteArray::fromHex("ff0102");
}

void TestMidiDevices::messages()
{
    QFETCH(quint32, message);
    QFETCH(QByteArray, expected);
    // The added zero stands for the fourth byte of the packed value, which has to stay empty.
    QCOMPARE(bytesOf(message, 4).toHex(), (expected + '\0').toHex());
}

void TestMidiDevices::splitMessage()
{
    int status = -1, d1 = -1, d2 = -1;
    // The bits above the third byte are ignored, and both data bytes are cut to 7 bits, so FF
    // comes back as 7F.
    midiSplitShortMessage(0xFFFFFF90u, status, d1, d2);
    QCOMPARE(status, 0x90);
    QCOMPARE(d1, 0x7F);
    QCOMPARE(d2, 0x7F);
    midiSplitShortMessage(midiNoteOn(4, 61, 33), status, d1, d2);
    QCOMPARE(status, 0x93);
    QCOMPARE(d1, 61);
    QCOMPARE(d2, 33);
}

// A note-off is any status 0x80 to 0x8F whatever its velocity, or 0x90 to 0x9F with velocity 0.
// The 0xA0 and 0xB0 rows show that a zero in the last byte means nothing for other message types.
void TestMidiDevices::isNoteOff_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("velocity");
    QTest::addColumn<bool>("noteOff");
    QTest::newRow("note on velocity 0") << 0x90 << 0 << true;
    QTest::newRow("note off 0x85") << 0x85 << 64 << true;
    QTest::newRow("note on velocity 1") << 0x90 << 1 << false;
    QTest::newRow("controller velocity 0") << 0xB0 << 0 << false;
    QTest::newRow("note on channel 16 velocity 0") << 0x9F << 0 << true;
    QTest::newRow("key pressure") << 0xA0 << 0 << false;
}

void TestMidiDevices::isNoteOff()
{
    QFETCH(int, status);
    QFETCH(int, velocity);
    QFETCH(bool, noteOff);
    QCOMPARE(midiIsNoteOff(status, velocity), noteOff);
}

void TestMidiDevices::masterVolume_data()
{
    QTest::addColumn<uint>("volume");
    QTest::addColumn<QByteArray>("sent");
    // The volume goes into the high data byte, just before the closing f7: 100 is 0x64. The byte
    // before it stays 7f in both rows.
    QTest::newRow("100") << 100u << QByteArray::fromHex("f07f7f04017f64f7");
    QTest::newRow("127") << 127u << QByteArray::fromHex("f07f7f04017f7ff7");
    // 128 does not fit in 7 bits. It is dropped whole, not cut to 0, which would mute the device.
    QTest::newRow("128 ignored") << 128u << QByteArray();
}

void TestMidiDevices::masterVolume()
{
    QFETCH(uint, volume);
    QFETCH(QByteArray, sent);
    TMidiOutputRecorder out(QStringLiteral("rec"));
    QVERIFY(out.open().isEmpty());
    out.setMasterVolume(volume);
    const auto messages = out.messages();
    if (sent.isEmpty()) {
        QVERIFY(messages.isEmpty());
    } else {
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].bytes.toHex(), sent.toHex());
    }
}

void TestMidiDevices::silencing()
{
    TMidiOutputRecorder out(QStringLiteral("rec"));
    QVERIFY(out.open().isEmpty());
    out.sendShort(midiNoteOn(1, 60, 80));
    out.sendShort(midiNoteOn(1, 64, 80));
    out.sendShort(midiNoteOn(2, 67, 80));
    // The output has to take this as the end of note 67, or silencing below would send a note-off
    // too many.
    out.sendShort(midiNoteOn(2, 67, 0));       // a note-off as note-on with velocity 0
    QVERIFY(out.isNoteSounding(1, 60));
    QVERIFY(!out.isNoteSounding(2, 67));
    QCOMPARE(out.soundingNoteCount(), 2);
    // Drops the note messages recorded so far, so the comparison below sees what silencing alone
    // sends.
    out.clearMessages();

    out.silenceNotes();
    // A note-off for each note still sounding comes first, then controller 120 (all sound off) on
    // each of the 16 channels: 18 messages in this exact order.
    QVector<uint> expected{midiShortMessage(0x80, 60, 0), midiShortMessage(0x80, 64, 0)};
    for (int channel = 1; channel <= 16; ++channel)
        expected.append(midiControlChange(channel, 120, 0));
    QCOMPARE(out.shortMessages(), expected);
    QCOMPARE(out.soundingNoteCount(), 0);
}

void TestMidiDevices::closedOutputSendsNothing()
{
    TMidiOutputRecorder out(QStringLiteral("rec"));
    // A closed output neither passes a message on nor counts its note as sounding; otherwise a
    // later silencing would end notes that never began.
    out.sendShort(midiNoteOn(1, 60, 80));
    out.sendLong(QByteArray::fromHex("f07e7f0901f7"));
    out.silenceNotes();
    QVERIFY(out.messages().isEmpty());
    QCOMPARE(out.soundingNoteCount(), 0);

    // The recorder's open now fails with this text, which must reach the caller unchanged and
    // leave the output closed.
    out.setOpenError(QStringLiteral("snd_seq_open returned -2, No such file or directory"));
    QCOMPARE(out.open(), QStringLiteral("snd_seq_open returned -2, No such file or directory"));
    QVERIFY(!out.isOpen());
}

void TestMidiDevices::secondOpen()
{
    TMidiOutputRecorder out(QStringLiteral("rec"));
    QVERIFY(out.open().isEmpty());
    out.sendShort(midiNoteOn(1, 60, 80));
    // a second open changes nothing: the sounding note stays known
    out.setOpenError(QStringLiteral("would fail"));
    // The error set above would come back if the second open went to the device again; an empty
    // answer shows that it returned early.
    QCOMPARE(out.open(), QString());
    QVERIFY(out.isOpen());
    QVERIFY(out.isNoteSounding(1, 60));
    // Closing also forgets the sounding notes, so none is taken for sounding after the next open.
    out.close();
    QVERIFY(!out.isOpen());
    QCOMPARE(out.soundingNoteCount(), 0);

    TMidiInputFake in(QStringLiteral("in"));
    QVERIFY(in.open().isEmpty());
    QVERIFY(in.open().isEmpty());
    QVERIFY(in.start().isEmpty());
    QVERIFY(in.start().isEmpty());
    QVERIFY(in.isStarted());
}

// Each row gives the bytes as they arrive, cut into chunks, then the short and the long messages
// they must yield.
void TestMidiDevices::inputDecoding_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QList<uint>>("shorts");
    QTest::addColumn<QList<QByteArray>>("longs");
    using B = QList<QByteArray>;
    using U = QList<uint>;
    QTest::newRow("note on") << B{QByteArray::fromHex("903c50")} << U{midiNoteOn(1, 60, 80)} << B{};
    // Under running status one status byte serves several data pairs: 91 followed by three pairs
    // makes three messages. Velocity 0 stays a note-on here; the decoder does not turn it into a
    // note-off.
    QTest::newRow("running status") << B{QByteArray::fromHex("913c5040003c00")}
                                    << U{midiNoteOn(2, 60, 80), midiNoteOn(2, 64, 0), midiNoteOn(2, 60, 0)} << B{};
    QTest::newRow("split over chunks") << B{QByteArray::fromHex("90"), QByteArray::fromHex("3c"), QByteArray::fromHex("50")}
                                       << U{midiNoteOn(1, 60, 80)} << B{};
    // 3c 50 come before any status byte and are skipped. A program change is complete after one
    // data byte, so c0 05 is program 6 counted from 1.
    QTest::newRow("stray data skipped") << B{QByteArray::fromHex("3c50c005")} << U{midiProgramChange(1, 6)} << B{};
    // Real-time bytes may fall inside another message. fe and f8 vanish even between 90 and its
    // data without breaking the note, while fa is passed on as a message of its own.
    QTest::newRow("sensing and clock dropped") << B{QByteArray::fromHex("fef8fe90f83c50fa")}
                                               << U{midiNoteOn(1, 60, 80), 0xFAu} << B{};
    QTest::newRow("system exclusive") << B{QByteArray::fromHex("f07e7f0901f7")} << U{}
                                      << B{QByteArray::fromHex("f07e7f0901f7")};
    // The parts are gathered until f7 and given out as one message; the note that follows in the
    // same chunk is decoded as usual.
    QTest::newRow("system exclusive in parts") << B{QByteArray::fromHex("f0437f"), QByteArray::fromHex("0102"),
                                                    QByteArray::fromHex("03f7903c50")}
                                               << U{midiNoteOn(1, 60, 80)} << B{QByteArray::fromHex("f0437f010203f7")};
    // A new status byte ends the block: what was gathered is given out without an f7, and b0 then
    // starts a normal message.
    QTest::newRow("unterminated system exclusive") << B{QByteArray::fromHex("f00102b0077f")}
                                                   << U{midiControlChange(1, 7, 127)} << B{QByteArray::fromHex("f00102")};
    // f2 takes two data bytes but sets no running status, so the 3c after them is stray.
    QTest::newRow("song position") << B{QByteArray::fromHex("f201023c")} << U{midiShortMessage(0xF2, 1, 2)} << B{};
    // f6 cancels the running status of the note-on, so 40 3c makes no second note.
    QTest::newRow("system common clears running status") << B{QByteArray::fromHex("903c50f6403c")}
                                                         << U{midiNoteOn(1, 60, 80), 0xF6u} << B{};
}

void TestMidiDevices::inputDecoding()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QList<uint>, shorts);
    QFETCH(QList<QByteArray>, longs);
    TMidiInputFake in(QStringLiteral("in"));
    QSignalSpy shortSpy(&in, &TMidiInput::msgShort);
    QSignalSpy longSpy(&in, &TMidiInput::msgLong);
    in.open();
    in.start();
    for (const QByteArray &chunk : chunks)
        in.inject(chunk, 42);
    QList<uint> gotShorts;
    // Argument 0 is the packed message and argument 1 its time. Each message must carry the time
    // of the injected chunk, here 42 for all.
    for (const auto &args : shortSpy) {
        gotShorts.append(args.at(0).toUInt());
        QCOMPARE(args.at(1).toUInt(), 42u);
    }
    QList<QByteArray> gotLongs;
    for (const auto &args : longSpy)
        gotLongs.append(args.at(0).toByteArray());
    QCOMPARE(gotShorts, shorts);
    QCOMPARE(gotLongs, longs);
}

void TestMidiDevices::inputNotStarted()
{
    TMidiInputFake in(QStringLiteral("in"));
    QSignalSpy shortSpy(&in, &TMidiInput::msgShort);
    in.open();
    // Bytes that arrive before start are dropped, not kept for later: the count is still 0 after
    // the input was started.
    in.inject(QByteArray::fromHex("903c50"));
    in.start();
    in.stop();
    in.inject(QByteArray::fromHex("903c50"));
    QCOMPARE(shortSpy.count(), 0);
}

void TestMidiDevices::systemFromFactory()
{
    TMidiSystem::setFactory([] {
        return new TMidiSystemFake({QStringLiteral("Keys:in")}, {QStringLiteral("Synth:out"), QStringLiteral("Port:2")});
    });
    TMidiSystem *system = TMidiSystem::instance();
    QCOMPARE(TMidiSystem::instance(), system);
    QCOMPARE(system->inputNames(), QStringList{QStringLiteral("Keys:in")});
    QCOMPARE(system->outputNames(), (QStringList{QStringLiteral("Synth:out"), QStringLiteral("Port:2")}));
    // A QPointer turns null when its object is destroyed, so it shows whether enumerating again
    // really replaces the old devices.
    QPointer<TMidiOutput> held = system->output(1);
    system->enumerateOutputs();
    QVERIFY(held.isNull());       // holders see re-enumerated devices vanish
    // Still two outputs: the new list takes the place of the old one and is not added to it.
    QCOMPARE(system->outputs().size(), 2);
    TMidiSystem::release();
    TMidiSystem::setFactory([] { return new TMidiSystemAlsa(); });
}

// Start-up loads the sound fonts on a pool thread while the program's own
// thread opens the output: both get one system, its devices complete, and
// the system lives on the program's thread.
void TestMidiDevices::systemMadeOnceFromTwoThreads()
{
    struct TSlowSystem : public TMidiSystemFake
    {
        // The slow override can only be reached by a call made after the base constructor has run,
        // since a virtual call inside that constructor would not come here.
        TSlowSystem() : TMidiSystemFake({}, {QStringLiteral("Synth"), QStringLiteral("Port")}) {}
        void enumerateOutputs() override
        {
            QThread::msleep(200);
            TMidiSystemFake::enumerateOutputs();
        }
    };
    // Atomic because the factory may run on either thread.
    std::atomic<int> made{0};
    TMidiSystem::setFactory([&made] {
        ++made;
        return new TSlowSystem;
    });
    QFuture<QStringList> pool = QtConcurrent::run([] { return TMidiSystem::instance()->outputNames(); });
    // Gives the pool thread a head start, so this thread normally asks for the system during the
    // 200 ms pause, when it is made but has no outputs yet. It must then wait for the full list.
    QThread::msleep(50);
    TMidiSystem *system = TMidiSystem::instance();
    const QStringList seenHere = system->outputNames();
    // Waits for the pool thread to finish, so the count of systems made is final when it is
    // checked.
    const QStringList seenThere = pool.result();
    QCOMPARE(made.load(), 1);
    QCOMPARE(seenHere, (QStringList{QStringLiteral("Synth"), QStringLiteral("Port")}));
    QCOMPARE(seenThere, seenHere);
    // A QObject belongs to the thread that made it unless it is moved, so this must hold for the
    // system and its devices even when the pool thread was first.
    QCOMPARE(system->thread(), QThread::currentThread());
    QCOMPARE(system->output(0)->thread(), QThread::currentThread());
    TMidiSystem::release();
    // The factory above refers to the local counter, so it has to be replaced before this function
    // returns.
    TMidiSystem::setFactory([] { return new TMidiSystemAlsa(); });
}

void TestMidiDevices::noSequencer()
{
    if (QFile::exists(QStringLiteral("/dev/snd/seq")))
        QSKIP("a sequencer is present here");
    TMidiSystem *system = TMidiSystem::instance();
    // Shows that the real ALSA system is under test and no fake is left from an earlier test.
    QVERIFY(qobject_cast<TMidiSystemAlsa *>(system));
    QVERIFY(system->inputNames().isEmpty());
    // Only the built-in synthesizer remains, when its font is installed.
    const QStringList synth = TMidiOutputFluidsynth::defaultSoundFontsExist()
        ? QStringList{QStringLiteral("Built-in synthesizer")} : QStringList();
    QCOMPARE(system->outputNames(), synth);
    // Made directly, not by the system, since without a sequencer the system has no ALSA port to
    // offer. Its open must fail with a text that names the failing call.
    TMidiOutputAlsa out(QStringLiteral("x:y"), 128, 0);
    QVERIFY(out.open().startsWith(QLatin1String("snd_seq_open returned ")));
    QVERIFY(!out.isOpen());
    out.sendShort(midiNoteOn(1, 60, 80));
    QCOMPARE(out.soundingNoteCount(), 0);
    TMidiSystem::release();
}

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestMidiDevices)
#include "tst_mididevices.moc"
