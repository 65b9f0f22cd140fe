/*
 * Drives the hub that joins on-screen instruments, MIDI devices and the microphone, and checks
 * which notes leave it and where they are echoed. Notes go in through instrument signals, bytes
 * injected into a fake MIDI input, or direct calls to the hub; they are read back from spies on
 * noteOn and noteOff, from the marks on fake instruments and from a recording output. Other tests
 * follow the wish for a device to be open or started, which the hub keeps apart from the device's
 * real state. THubRig sets up the shared MIDI system with fakes for tests with MIDI traffic and
 * takes it down again.
 */
#include "sound/answerinstrument.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midihub.h"
#include "sound/midi/midiplay.h"
#include "sound/wave/waveinput.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// An on-screen instrument that records what the hub marks on it.
class TFakeInstrument : public QObject, public IAnswerInstrument
{
    Q_OBJECT
public:
    // The interface itself is no QObject, so the hub gets the sender of the signals below through
    // this.
    QObject *instrumentObject() override { return this; }
    // Marks are kept as text in order of arrival, +60 for a mark and -60 for its removal, so one
    // list comparison checks notes, kind and order together.
    void markNote(const TPitch &p) override { marks << QStringLiteral("+%1").arg(p.midiNote()); }
    void unmarkNote(const TPitch &p) override { marks << QStringLiteral("-%1").arg(p.midiNote()); }
    void setKeyNames(const TPitchClassMap &names) override { keyNames = names; }
    void setTreatAsSharp(bool sharp) override { treatAsSharp = sharp; }

    QStringList marks;
    TPitchClassMap keyNames;
    bool treatAsSharp = false;

signals:
    // A piano key reports its release as velocity 0; the other two carry an on flag instead.
    void pianoEvent(TNoteName noteName, int octave, int velocity);
    void guitarEvent(TNoteName noteName, int octave, bool on);
    void solfegeEvent(TNoteName noteName, int octave, bool on);
};

class TFakeWaveInput : public TWaveInput
{
    Q_OBJECT
public:
    using TWaveInput::TWaveInput;
    // Fails as long as openError holds a text, and then stays closed.
    QString open() override { ++opens; m_open = openError.isEmpty(); return openError; }
    // Closing also ends recording, so whoever reopens the input has to start it again.
    void close() override { m_open = false; m_rec = false; }
    // Starts even when the input is closed and counts each call, so a start the hub should have
    // held back shows up in the count.
    QString startRecording() override { ++starts; m_rec = true; return {}; }
    void stopRecording() override { m_rec = false; }
    bool isOpen() const override { return m_open; }
    bool isRecording() const override { return m_rec; }
    float deviceVolume() const override { return 0.5f; }
    void setDeviceVolume(float) override {}

    QString openError;
    int opens = 0, starts = 0;

private:
    bool m_open = false, m_rec = false;
};

struct THubRig
{
    std::unique_ptr<TMidiPlay> play;
    // Both devices belong to the MIDI system; these pointers are dead once it is released.
    TMidiOutputRecorder *out = nullptr;
    TMidiInputFake *in = nullptr;
    TMidiHub hub;

    THubRig()
    {
        // A system left from an earlier test would go on being used, so it is released before the
        // fake factory is set. Each rig thus begins with fresh devices.
        TMidiSystem::release();
        TMidiSystem::setFactory([] {
            return new TMidiSystemFake({QStringLiteral("Keys")}, {QStringLiteral("Out")});
        });
        // Made after the factory is set, so that any use it makes of the MIDI system meets the
        // fakes.
        play.reset(new TMidiPlay);
        out = qobject_cast<TMidiOutputRecorder *>(TMidiSystem::instance()->output(0));
        in = qobject_cast<TMidiInputFake *>(TMidiSystem::instance()->input(0));
        hub.setMidiPlay(play.get());
        hub.setMidiInput(in);
    }
    ~THubRig()
    {
        // The hub lets go of the player and the input first, then the player goes, and the system
        // with its devices last, so nothing is left holding a deleted object.
        hub.setMidiPlay(nullptr);
        hub.setMidiInput(nullptr);
        play.reset();
        TMidiSystem::release();
    }
};

// Reads the first two arguments of a note signal, name and octave, and gives the pitch as text, so
// a failed comparison is readable.
static QString spell(const QList<QVariant> &args)
{
    TPitch p(args.at(0).value<TNoteName>(), args.at(1).toInt());
    return p.text();
}

class TestMidiHub : public QObject
{
    Q_OBJECT
private slots:
    // A spy stores arguments as QVariant and needs the type registered to do so; this slot runs
    // before the tests, and so before the first spy is made.
    void initTestCase() { qRegisterMetaType<TNoteName>("TNoteName"); }
    void pianoVelocityZeroIsNoteOff();
    void keyboardSpelling_data();
    void keyboardSpelling();
    void onlyNoteMessagesMakeNotes_data();
    void onlyNoteMessagesMakeNotes();
    void echoesToOtherInstruments();
    void midiThroughEchoesOnChannelOne();
    void echoLimitedToMidiKeyboard();
    void deactivationGivesBackAndRestores();
    void closedInputStaysWantedStarted();
    void waveInputStartSkippedAfterFailedOpen();
    void microphoneWishesOutlastItsDevice_data();
    void microphoneWishesOutlastItsDevice();
    void microphoneNotesNeedRecording();
    void expectedNoteBeyondList();
};

// Needs no device: the event goes straight into the hub. The second call must count as a release
// and not as a second, silent note.
void TestMidiHub::pianoVelocityZeroIsNoteOff()
{
    TMidiHub hub;
    QSignalSpy on(&hub, &TMidiHub::noteOn), off(&hub, &TMidiHub::noteOff);
    hub.pianoEvent(TNoteNameClass::nnE, 5, 90);
    hub.pianoEvent(TNoteNameClass::nnE, 5, 0);
    QCOMPARE(on.count(), 1);
    QCOMPARE(off.count(), 1);
    QCOMPARE(hub.lastNoteOffSource(), misPiano);
}

// A keyboard sends just a key number, so the hub has to choose the name. Key 61 is C sharp when
// nothing is expected but D flat when that is the expected note. Key 66 is not in the list of the
// last row, yet the B flat there makes it G flat rather than F sharp.
void TestMidiHub::keyboardSpelling_data()
{
    QTest::addColumn<QString>("expected");      // play string of expected notes, empty for none
    QTest::addColumn<int>("note");
    QTest::addColumn<int>("name");
    QTest::newRow("no expected notes: sharps") << QString() << 61 << int(TNoteNameClass::nnCsh);
    QTest::newRow("expected D flat") << QStringLiteral("Db") << 61 << int(TNoteNameClass::nnDfl);
    QTest::newRow("flat list spells others flat") << QStringLiteral("Bb") << 66 << int(TNoteNameClass::nnGfl);
}

void TestMidiHub::keyboardSpelling()
{
    QFETCH(QString, expected);
    QFETCH(int, note);
    QFETCH(int, name);
    THubRig rig;
    // Opened, then started: until both are done the fake input drops what is injected.
    rig.hub.setMidiInputOpen(true);
    rig.hub.setMidiInputStarted(true);
    if (!expected.isEmpty()) {
        TMidiPlayNoteList list;
        TMidiPlayNote n;
        TNoteName nn;
        QVERIFY(noteNameFromText(expected, nn));
        n.set(nn, 5, 4);
        list << n;
        rig.hub.setExpectedNotes(list, true);
    }
    QSignalSpy on(&rig.hub, &TMidiHub::noteOn);
    // Status, key and velocity as a keyboard sends them, at time 7, which must come out again as
    // the third argument of noteOn.
    rig.in->inject(QByteArray::fromHex("90") + char(note) + char(100), 7);
    QCOMPARE(on.count(), 1);
    QCOMPARE(on.at(0).at(0).value<TNoteName>(), TNoteName(name));
    QCOMPARE(on.at(0).at(2).toUInt(), 7u);
    QCOMPARE(rig.hub.lastNoteOnSource(), misMidiKeyboard);
}

void TestMidiHub::onlyNoteMessagesMakeNotes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("ons");
    QTest::addColumn<int>("offs");
    QTest::newRow("note on") << QByteArray::fromHex("903c40") << 1 << 0;
    QTest::newRow("note off 0x8n") << QByteArray::fromHex("803c40") << 0 << 1;
    // 0x94 is a note-on on channel 5. With velocity 0 it counts as a release, and the channel
    // makes no difference.
    QTest::newRow("note on velocity 0") << QByteArray::fromHex("943c00") << 0 << 1;
    // Controllers, program changes and bends come over the same input but must give neither a
    // note-on nor a note-off.
    QTest::newRow("sustain pedal") << QByteArray::fromHex("b0407f") << 0 << 0;
    QTest::newRow("program change") << QByteArray::fromHex("c005") << 0 << 0;
    QTest::newRow("pitch bend") << QByteArray::fromHex("e00040") << 0 << 0;
}

void TestMidiHub::onlyNoteMessagesMakeNotes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, ons);
    QFETCH(int, offs);
    THubRig rig;
    rig.hub.setMidiInputOpen(true);
    rig.hub.setMidiInputStarted(true);
    QSignalSpy on(&rig.hub, &TMidiHub::noteOn), off(&rig.hub, &TMidiHub::noteOff);
    rig.in->inject(bytes);
    QCOMPARE(on.count(), ons);
    QCOMPARE(off.count(), offs);
}

void TestMidiHub::echoesToOtherInstruments()
{
    TMidiHub hub;
    TFakeInstrument piano, guitar, solfege;
    hub.setPianoWidget(&piano);
    hub.setGuitarWidget(&guitar);
    hub.setSolfegeWidget(&solfege);
    QSignalSpy on(&hub, &TMidiHub::noteOn);
    emit piano.pianoEvent(TNoteNameClass::nnC, 5, 80);
    emit piano.pianoEvent(TNoteNameClass::nnC, 5, 0);
    QCOMPARE(on.count(), 1);
    QCOMPARE(spell(on.at(0)), TPitch(TNoteNameClass::nnC, 5).text());
    // The instrument that was played is left out of the echo; the two others get the mark and its
    // removal.
    QVERIFY(piano.marks.isEmpty());
    QCOMPARE(guitar.marks, QStringList({"+60", "-60"}));
    QCOMPARE(solfege.marks, QStringList({"+60", "-60"}));
    // The same rule from the other side: the piano is now marked, and the guitar keeps the two
    // marks it had.
    emit guitar.guitarEvent(TNoteNameClass::nnD, 5, true);
    QCOMPARE(piano.marks, QStringList({"+62"}));
    QCOMPARE(guitar.marks.size(), 2);
}

void TestMidiHub::midiThroughEchoesOnChannelOne()
{
    THubRig rig;
    TFakeWaveInput mic(QStringLiteral("Mic"));
    rig.hub.setWaveInput(&mic);
    rig.hub.setMidiOutputOpen(true);
    QCOMPARE(rig.hub.midiOutputOpenError(), QString());
    rig.hub.setMidiInputOpen(true);
    rig.hub.setMidiInputStarted(true);
    rig.hub.setWaveInputOpen(true);
    rig.hub.setWaveInputStarted(true);
    rig.hub.setMidiThrough(true);
    // Drops whatever opening and setting up may have sent, so just the echo is counted.
    rig.out->clearMessages();
    // Key 60 arrives on channel 5. The microphone note after it reaches the hub as well but must
    // not be sent out, so one message is expected in all.
    rig.in->inject(QByteArray::fromHex("943c64"));
    rig.hub.waveInputNoteChanged(64, true);
    const QVector<uint> sent = rig.out->shortMessages();
    QCOMPARE(sent.size(), 1);
    // The mask keeps status and key: 0x90 in the low byte is a note-on on channel 1, 0x3C above it
    // is key 60. The velocity is left out of the comparison.
    QCOMPARE(sent.at(0) & 0xFFFF, 0x3C90u);
    // The microphone was declared after the rig and is destroyed before it, so the hub must let go
    // of it here.
    rig.hub.setWaveInput(nullptr);
}

// With the limit set, only keyboard notes are echoed: an on-screen note
// still reaches the drill but marks nothing and sends nothing out.
void TestMidiHub::echoLimitedToMidiKeyboard()
{
    THubRig rig;
    TFakeInstrument piano, guitar;
    rig.hub.setPianoWidget(&piano);
    rig.hub.setGuitarWidget(&guitar);
    rig.hub.setMidiOutputOpen(true);
    rig.hub.setMidiInputOpen(true);
    rig.hub.setMidiInputStarted(true);
    rig.hub.setMidiThrough(true);
    rig.hub.setEchoOnlyMidiKeyboard(true);
    rig.out->clearMessages();
    QSignalSpy on(&rig.hub, &TMidiHub::noteOn);
    emit piano.pianoEvent(TNoteNameClass::nnC, 5, 80);
    QCOMPARE(on.count(), 1);
    QVERIFY(guitar.marks.isEmpty());
    QVERIFY(rig.out->shortMessages().isEmpty());
    // Key 62 comes from the MIDI keyboard, which is neither of the two instruments, so both are
    // marked.
    rig.in->inject(QByteArray::fromHex("903e64"));
    QCOMPARE(on.count(), 2);
    QCOMPARE(piano.marks, QStringList({"+62"}));
    QCOMPARE(guitar.marks, QStringList({"+62"}));
    QCOMPARE(rig.out->shortMessages().size(), 1);

    // Lifting the limit takes effect with the next note: the piano's E is marked on the guitar and
    // sent out as the second message.
    rig.hub.setEchoOnlyMidiKeyboard(false);
    emit piano.pianoEvent(TNoteNameClass::nnE, 5, 80);
    QCOMPARE(guitar.marks.last(), QStringLiteral("+64"));
    QCOMPARE(rig.out->shortMessages().size(), 2);
    rig.hub.setPianoWidget(nullptr);
    rig.hub.setGuitarWidget(nullptr);
}

void TestMidiHub::deactivationGivesBackAndRestores()
{
    THubRig rig;
    TFakeWaveInput mic(QStringLiteral("Mic"));
    rig.hub.setWaveInput(&mic);
    rig.hub.setMidiOutputOpen(true);
    rig.hub.setMidiInputOpen(true);
    rig.hub.setMidiInputStarted(true);
    // Leaves the microphone in the in-between state, open but not started, which has to come back
    // exactly so.
    rig.hub.setWaveInputOpen(true);     // open, not recording
    rig.hub.setActive(false);
    QVERIFY(!rig.in->isOpen());
    QVERIFY(!rig.out->isOpen());
    QVERIFY(!mic.isOpen());
    // Inactive, the hub gives up the devices but keeps the wishes, from which it restores them.
    QVERIFY(rig.hub.midiInputWantedStarted());
    rig.hub.setActive(true);
    QVERIFY(rig.out->isOpen());
    QVERIFY(rig.in->isOpen());
    QVERIFY(rig.in->isStarted());
    QVERIFY(mic.isOpen());
    QVERIFY(!mic.isRecording());
    // Counts starts as well, since a start followed at once by a stop would not show in
    // isRecording.
    QCOMPARE(mic.starts, 0);
    rig.hub.setWaveInput(nullptr);
}

void TestMidiHub::closedInputStaysWantedStarted()
{
    THubRig rig;
    rig.hub.setMidiInputOpen(true);
    rig.hub.setMidiInputStarted(true);
    // Closing takes back the wish to be open but not the wish to be started, so opening again is
    // enough to get input.
    rig.hub.setMidiInputOpen(false);
    QVERIFY(!rig.in->isOpen());
    QVERIFY(rig.hub.midiInputWantedStarted());
    rig.hub.setMidiInputOpen(true);
    QVERIFY(rig.in->isStarted());
    // Unlike a plain close, this takes back both wishes, and a later open would not start the
    // input by itself.
    rig.hub.stopInputs();
    QVERIFY(!rig.in->isOpen());
    QVERIFY(!rig.hub.midiInputWantedStarted());
    QVERIFY(!rig.hub.midiInputWantedOpen());
}

void TestMidiHub::microphoneWishesOutlastItsDevice_data()
{
    QTest::addColumn<bool>("stoppedMeanwhile");
    QTest::newRow("recording when it went") << false;
    QTest::newRow("stopped while it was away") << true;
}

// The microphone's device goes away while recording (no input attached) and
// another object for it is attached later: it records again as it was asked,
// unless the inputs were stopped meanwhile.
void TestMidiHub::microphoneWishesOutlastItsDevice()
{
    QFETCH(bool, stoppedMeanwhile);
    TMidiHub hub;
    hub.setActive(true);
    {
        // Lives in its own block, so it is destroyed while still attached and recording, as when a
        // device is pulled out.
        TFakeWaveInput gone(QStringLiteral("Mic"));
        hub.setWaveInput(&gone);
        hub.setWaveInputOpen(true);
        hub.setWaveInputStarted(true);
        QVERIFY(gone.isRecording());
    }
    // The hub must notice the destruction by itself; nobody told it to let go.
    QVERIFY(!hub.waveInput());
    // the facade closes and reopens around the device change
    hub.setWaveInputOpen(false);
    // With no input attached there is nothing to open, so this can only set the wish, which
    // stopInputs below takes back in the second row.
    hub.setWaveInputOpen(true);
    if (stoppedMeanwhile)
        hub.stopInputs();
    TFakeWaveInput back(QStringLiteral("Mic"));
    hub.setWaveInput(&back);
    // Hands the hub its own wish. If true, the new object is opened and also started from the wish
    // kept since before; if false, it stays closed.
    hub.setWaveInputOpen(hub.waveInputWantedOpen());
    QCOMPARE(back.isOpen(), !stoppedMeanwhile);
    QCOMPARE(back.isRecording(), !stoppedMeanwhile);
    hub.setWaveInput(nullptr);
}

void TestMidiHub::waveInputStartSkippedAfterFailedOpen()
{
    TMidiHub hub;
    TFakeWaveInput mic(QStringLiteral("Mic"));
    mic.openError = QStringLiteral("busy");
    hub.setWaveInput(&mic);
    hub.setWaveInputOpen(true);
    // The wish to start is kept, but the device gets no start call, because it is not open.
    hub.setWaveInputStarted(true);
    QCOMPARE(hub.waveInputOpenError(), QStringLiteral("busy"));
    QCOMPARE(mic.starts, 0);
    mic.openError.clear();
    // The retry succeeds and carries out the kept wish: one start, without being asked for it
    // again.
    hub.setWaveInputOpen(true);
    QCOMPARE(mic.starts, 1);
    QVERIFY(hub.isWaveInputRecording());
    hub.setWaveInput(nullptr);
}

void TestMidiHub::microphoneNotesNeedRecording()
{
    TMidiHub hub;
    TFakeWaveInput mic(QStringLiteral("Mic"));
    hub.setWaveInput(&mic);
    QSignalSpy on(&hub, &TMidiHub::noteOn), off(&hub, &TMidiHub::noteOff);
    // An attached microphone that is not recording gives no notes, whether from a pitch or from a
    // clap.
    hub.waveInputNoteChanged(60, true);
    hub.clapEvent(1234, 0.5f);
    QCOMPARE(on.count(), 0);
    hub.setWaveInputOpen(true);
    hub.setWaveInputStarted(true);
    // This switch silences the microphone's notes even while it goes on recording.
    hub.microphoneEnabled = false;
    hub.waveInputNoteChanged(60, true);
    QCOMPARE(on.count(), 0);
    hub.microphoneEnabled = true;
    // A clap has no pitch, so it comes out as the fixed note C in octave 5 with the clap's own
    // time. No note-off follows it.
    hub.clapEvent(1234, 0.5f);
    QCOMPARE(on.count(), 1);
    QCOMPARE(spell(on.at(0)), TPitch(TNoteNameClass::nnC, 5).text());
    QCOMPARE(on.at(0).at(2).toUInt(), 1234u);
    QCOMPARE(off.count(), 0);
    QCOMPARE(hub.lastNoteOnSource(), misMicrophone);
    hub.setWaveInput(nullptr);
}

void TestMidiHub::expectedNoteBeyondList()
{
    TMidiHub hub;
    TFakeInstrument piano;
    hub.setPianoWidget(&piano);
    TMidiPlayNoteList list;
    TMidiPlayNote n;
    n.set(TNoteNameClass::nnEfl, 5, 4);
    list << n;
    hub.setExpectedNotes(list, true);
    QVERIFY(!piano.treatAsSharp);
    // Key names go by pitch class: E flat is 63, and 63 modulo 12 is 3.
    QVERIFY(piano.keyNames.contains(3));
    // Setting the list makes its first note the expected one.
    QCOMPARE(hub.expectedMidiNote(), 63);
    QVERIFY(hub.expectedLengthMsecs() > 0);
    // Position 5 lies beyond the single note of the list. Pitch and length then read as 0, and
    // nothing is left over from the note before.
    hub.setExpectedNote(5);
    QCOMPARE(hub.expectedMidiNote(), 0);
    QCOMPARE(hub.expectedLengthMsecs(), 0);
}

// The include that follows brings in the meta-object code for the Q_OBJECT classes defined in this
// source, the two fakes and the test.
QTEST_MAIN(TestMidiHub)
#include "tst_midihub.moc"
