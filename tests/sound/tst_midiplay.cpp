/*
 * Steps a TMidiPlay by hand against a recording output and compares what it sent, when, and which
 * signals it raised. TPlayerRig puts a fake behind the process-wide TMidiSystem, and a test moves
 * the clock with stepAt(), which runs one timerStep(); the recorder stamps messages with that
 * clock, so noteOns() gives exact times. Playing begins with playString() or playSMF(), and the
 * first step after it sends the first events. guiSendsDuringPlayback() is the exception and lets
 * the real timer run. The last tests switch the recorder to rendering ahead, where the notes are
 * read from aheadLists() instead.
 */
#include "widgets/forms.h"
#include "widgets/widgetinterface.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midimessages.h"
#include "sound/midi/midiplay.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A score stand-in that records play positions.
class TPositionReceiver : public QObject
{
    Q_OBJECT
public slots:
    void PlayPositionChanged(int ticks) { positions.append(ticks); }

public:
    QList<int> positions;
};

// A player on a recording output, driven by a manual clock.
struct TPlayerRig
{
    // The factory and the player hold pointers to this clock, so the rig must stay where it was
    // built.
    TManualClock clock;
    std::unique_ptr<TMidiPlay> play;
    // Owned by the TMidiSystem; null when the rig was built without an output, and then noteOns()
    // must not be called.
    TMidiOutputRecorder *out = nullptr;

    explicit TPlayerRig(bool withOutput = true, bool open = true, bool manual = true)
    {
        // The system is shared by the process. Dropping the old one first makes the instance()
        // call below build a fake from the factory of this rig.
        TMidiSystem::release();
        TMidiSystem::setFactory([this, withOutput, manual] {
            return new TMidiSystemFake({}, withOutput ? QStringList{QStringLiteral("Recorder")} : QStringList{},
                                       manual ? &clock : nullptr);
        });
        play.reset(new TMidiPlay);
        if (manual)
            play->setManualClock(&clock);
        out = qobject_cast<TMidiOutputRecorder *>(TMidiSystem::instance()->output(0));
        if (open)
            play->openOutput(true);
        if (out)
            out->clearMessages();
    }
    ~TPlayerRig()
    {
        // The player goes before the system whose output it uses, and the system goes before the
        // clock it points to.
        play.reset();
        TMidiSystem::release();
    }
    // Returns what timerStep() returns, the milliseconds until the next step is wanted.
    int stepAt(qint64 ms)
    {
        clock.setNow(ms);
        return play->timerStep();
    }
    // Note-ons as "ms:note"
    QStringList noteOns() const
    {
        QStringList list;
        for (const auto &m : out->messages()) {
            int status, d1, d2;
            midiSplitShortMessage(m.message, status, d1, d2);
            // A note-on with velocity 0 is a note-off in MIDI, so it is left out. The mask drops
            // the channel, so notes of every channel are listed.
            if ((status & 0xF0) == 0x90 && d2 > 0)
                list.append(QStringLiteral("%1:%2").arg(m.ms).arg(d1));
        }
        return list;
    }
};

TMidiPlayNoteList notes(const QString &text)
{
    TMidiPlayNoteList list;
    list.setFromPlayString(text, false);
    return list;
}

// Note-ons of a list handed over to be rendered ahead, as "ms:note".
QStringList aheadNoteOns(const QVector<TTimedMessage> &list)
{
    // The message is packed with the status in the low byte, the note in the next and the velocity
    // in the third. Times come in microseconds and are cut to whole milliseconds.
    QStringList on;
    for (const TTimedMessage &m : list)
        if ((m.message & 0xF0) == 0x90 && ((m.message >> 16) & 0x7F) > 0)
            on.append(QStringLiteral("%1:%2").arg(m.us / 1000).arg((m.message >> 8) & 0x7F));
    return on;
}

QList<int> intArgs(const QSignalSpy &spy, int index = 0)
{
    QList<int> values;
    for (const auto &args : spy)
        values.append(args.at(index).toInt());
    return values;
}

} // namespace

// Tempo and position figures rest on 256 ticks to a quarter note. At 120 quarters a minute a
// quarter lasts 500 ms, so 1 ms is 0.512 ticks; at the default tempo of 90 it lasts about 667 ms.
class TestMidiPlay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void timedPlayback();
    void setTempo_data();
    void setTempo();
    void compoundPulse();
    void tempoEvents_data();
    void tempoEvents();
    void startInTheMiddle();
    void notationPositions();
    void metronomeWraps();
    void stops_data();
    void stops();
    void nextPlayCutsTheTail();
    void noOutputWarns();
    void closedOutputKeepsNothing();
    void replacingSilencesHeldNotes();
    void unsetTimeSignaturePlays();
    void pauseAndResume();
    void multipleFiles();
    void notationReceiver();
    void directMessages();
    void guiSendsDuringPlayback();
    void aheadTakesTheWholeList();
    void aheadReplayAndStop();
    void aheadGoesOnAfterPause_data();
    void aheadGoesOnAfterPause();
    void aheadFollowsTempoEvents();

private:
    // Filled by the hook from initTestCase() and kept across tests, so a test that counts boxes
    // clears it first.
    QList<TMessageBoxRecord> m_boxes;
};

void TestMidiPlay::initTestCase()
{
    installWidgetInterfaces();
    // The hook answers in place of the dialog, so no box waits for a user.
    setMessageBoxHook([this](const TMessageBoxRecord &box) {
        m_boxes.append(box);
        return QMessageBox::Ok;
    });
}

void TestMidiPlay::timedPlayback()
{
    TPlayerRig rig;
    rig.play->setTempo(120);
    QSignalSpy started(rig.play.get(), &TMidiPlay::MidiPlayStarted);
    QSignalSpy stopped(rig.play.get(), &TMidiPlay::MidiPlayStopped);
    rig.play->playString(QStringLiteral("L4CDER"));
    QCOMPARE(started.count(), 1);
    QVERIFY(rig.play->isPlaying());
    // The next note is 500 ms off, yet the step asks to be called again after 100.
    QCOMPARE(rig.stepAt(0), 100);
    QCOMPARE(rig.out->shortMessages().first(), midiProgramChange(1, 1));
    // 499 ms are 255.488 ticks, so tick 255 is reached and the D at 256 is one tick of about 1.95
    // ms away.
    QCOMPARE(rig.stepAt(499), 2);      // one tick to go, rounded up to whole milliseconds
    QCOMPARE(rig.noteOns(), QStringList{"0:60"});
    rig.stepAt(1700);          // late: every due event goes out in this one step
    QCOMPARE(rig.noteOns(), (QStringList{"0:60", "1700:62", "1700:64"}));
    QVERIFY(!rig.out->isNoteSounding(1, 62));
    QCOMPARE(stopped.count(), 0);
    // C, D, E and the rest take 4 x 500 ms, so the list ends at 2000 and not with the last note.
    rig.stepAt(1999);
    QCOMPARE(stopped.count(), 0);          // the closing rest still runs
    rig.stepAt(2000);
    QCOMPARE(intArgs(stopped), QList<int>{0});
    QVERIFY(!rig.play->isPlaying());
    QCOMPARE(rig.out->soundingNoteCount(), 0);

    TPlayerRig steady;
    steady.play->setTempo(120);
    steady.play->playString(QStringLiteral("L4CDE"));
    for (int ms = 0; ms <= 1600; ms += 100)
        steady.stepAt(ms);
    QCOMPARE(steady.noteOns(), (QStringList{"0:60", "500:62", "1000:64"}));
}

void TestMidiPlay::setTempo_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<int>("applied");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("dots");
    // The last three columns are the arguments of TempoChanged: the tempo kept within 20 to 360,
    // with 0 read as 90, then the note value of a pulse and its dots. In 6/8 the pulse is a dotted
    // quarter (4 and 1), in 3/8 an eighth.
    QTest::newRow("0 in 4/4") << 8 << 0 << 90 << 4 << 0;
    QTest::newRow("10 in 4/4") << 8 << 10 << 20 << 4 << 0;
    QTest::newRow("400 in 4/4") << 8 << 400 << 360 << 4 << 0;
    QTest::newRow("100 in 6/8") << 20 << 100 << 100 << 4 << 1;
    QTest::newRow("100 in 3/8") << 17 << 100 << 100 << 8 << 0;
    QTest::newRow("100 in 2/2") << 0 << 100 << 100 << 2 << 0;
}

void TestMidiPlay::setTempo()
{
    QFETCH(int, timeSig);
    QFETCH(int, tempo);
    QFETCH(int, applied);
    QFETCH(int, duration);
    QFETCH(int, dots);
    TPlayerRig rig;
    rig.play->setTimeSignature(90, timeSig, QStringLiteral("S"));
    QSignalSpy changed(rig.play.get(), &TMidiPlay::TempoChanged);
    rig.play->setTempo(tempo);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first(), (QVariantList{applied, duration, dots}));
    QCOMPARE(rig.play->tempo(), applied);
}

void TestMidiPlay::compoundPulse()
{
    QCOMPARE(TMidiPlay::msecsToTicks(1000, 60, 20), 384);
    QCOMPARE(TMidiPlay::ticksToMsecs(384, 60, 20), 1000);
    // 90 pulses a minute of 256 ticks are 90 x 256 / 60 = 384 ticks a second, the same figure as
    // 60 dotted quarters of 384.
    QCOMPARE(TMidiPlay::msecsToTicks(1000, 0, 8), 384);      // 0 reads as 90
    TPlayerRig rig;
    rig.play->setTimeSignature(60, 20, QStringLiteral("S"));
    rig.play->playString(QStringLiteral("L4C.D"));
    QCOMPARE(rig.play->ticksPerPulse(), 384);
    QCOMPARE(rig.play->msPerPulse(), 1000.0);
    QCOMPARE(rig.play->msecsToTicks(500), 192);
    QCOMPARE(rig.play->ticksToMsecs(768), 2000);
    rig.stepAt(0);
    rig.stepAt(999);
    rig.stepAt(1000);
    QCOMPARE(rig.noteOns(), (QStringList{"0:60", "1000:62"}));
    QCOMPARE(rig.play->positionTicks(), 384);
    // The argument is a delay in milliseconds taken off the position: 250 ms are 96 ticks, and 384
    // - 96 = 288.
    QCOMPARE(rig.play->positionTicks(250), 288);
}

void TestMidiPlay::tempoEvents_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<bool>("useFileMeter");
    QTest::addColumn<int>("tempo");
    // The event carries 500000 microseconds per quarter, which is 120 quarters a minute. A 6/8
    // pulse lasts one and a half quarters, 750000 microseconds, hence 80.
    QTest::newRow("4/4") << 8 << true << 120;
    QTest::newRow("6/8") << 20 << true << 80;
    QTest::newRow("ignored without the file's meter") << 8 << false << 90;
}

void TestMidiPlay::tempoEvents()
{
    QFETCH(int, timeSig);
    QFETCH(bool, useFileMeter);
    QFETCH(int, tempo);
    TSMF file;
    file.setTimeSig(timeSig);
    file.setNotes(notes(QStringLiteral("CD")), 0);
    file.events.prepend(TMidiEvent{500000, 0, metTempo, 0, 1, {}});
    TPlayerRig rig;
    QSignalSpy changed(rig.play.get(), &TMidiPlay::TempoChanged);
    rig.play->playSMF(file, useFileMeter, false);
    rig.stepAt(0);
    QCOMPARE(rig.play->tempo(), tempo);
    if (useFileMeter)
        QCOMPARE(changed.last().at(0).toInt(), tempo);
}

void TestMidiPlay::startInTheMiddle()
{
    TSMF file;
    file.addProgramChange(0, 1, 1, 20);
    file.events.append(TMidiEvent{midiControlChange(1, 7, 100), 0, metController, 1, 1, {}});
    file.events.append(TMidiEvent{midiNoteOn(1, 60, 80), 0, metNoteOn, 1, 1, {}});
    file.events.append(TMidiEvent{midiNoteOn(1, 60, 0), 256, metNoteOff, 1, 1, {}});
    file.events.append(TMidiEvent{midiControlChange(1, 10, 64), 256, metController, 1, 1, {}});
    file.events.append(TMidiEvent{midiNoteOn(1, 62, 80), 256, metNoteOn, 1, 1, {}});
    file.events.append(TMidiEvent{midiNoteOn(1, 62, 0), 512, metNoteOff, 1, 1, {}});
    TPlayerRig rig;
    rig.play->setTempo(120);
    // The 5 is the index of the event to start from, the note-on of 62. Earlier program and
    // controller events are still sent so the channel has its settings; the notes among them are
    // skipped.
    rig.play->playSMF(file, false, false, 5);
    rig.stepAt(0);      // catch-up only
    QCOMPARE(rig.out->shortMessages(), (QVector<uint>{midiProgramChange(1, 20), midiControlChange(1, 7, 100),
                                                      midiControlChange(1, 10, 64)}));
    rig.stepAt(100);
    rig.stepAt(200);
    QCOMPARE(rig.noteOns(), QStringList{"100:62"});
    // The clock runs from the step at 100, not from the catch-up: 100 ms later are 51.2 ticks past
    // 256, cut to 51.
    QCOMPARE(rig.play->positionTicks(), 256 + 51);
}

void TestMidiPlay::notationPositions()
{
    TSMF file;
    // L0 gives a note no length, so C, E and G start together at tick 0 and A follows at 256; the
    // chord reports its position once.
    file.setNotes(notes(QStringLiteral("L0CEL4GA")), 0);
    // the clicks of a metronome and a count-in; a track numbered 10 that is music is reported
    file.appendMetronome(notes(QStringLiteral("X10L8N76N77N76N77")), 0);
    const int countIn = file.count();
    file.appendNotes(notes(QStringLiteral("X10L8N76N77N76N77")), 0, 11, 0);
    for (int i = countIn; i < file.count(); ++i)
        file.events[i].click = TMidiEvent::CountInClick;
    file.appendNotes(notes(QStringLiteral("L8RN60")), 0, 10, 0);
    file.sortEvents();
    TPlayerRig rig;
    rig.play->setTempo(120);
    QSignalSpy positions(rig.play.get(), &TMidiPlay::NotationCallback);
    rig.play->playSMF(file, false, true);
    rig.stepAt(0);
    rig.stepAt(250);
    rig.stepAt(500);
    rig.stepAt(1000);
    // 128 comes from the N60 after an eighth rest on track 10. The clicks at 384 leave no entry,
    // 512 is the end of the last note, and -1 tells the listener that playing is over.
    QCOMPARE(intArgs(positions), (QList<int>{0, 128, 256, 512, -1}));
}

void TestMidiPlay::metronomeWraps()
{
    TPlayerRig rig;
    rig.play->setTimeSignature(120, 8, QStringLiteral("S"));
    QSignalSpy pulses(rig.play.get(), &TMidiPlay::MidiCallback);
    QSignalSpy stopped(rig.play.get(), &TMidiPlay::MidiPlayStopped);
    rig.play->startMetronome(76, 77);
    QVERIFY(rig.play->isPlaying());
    for (int ms = 0; ms <= 4000; ms += 500)
        rig.stepAt(ms);
    QCOMPARE(rig.play->loopCount(), 2);
    // The positions go on counting over the wrap: the bar is 1024 ticks or 2000 ms, and its second
    // pass begins with 1024 rather than 0.
    QCOMPARE(intArgs(pulses), (QList<int>{0, 256, 512, 768, 1024, 1280, 1536, 1792, 2048}));
    QStringList clicks = rig.noteOns();
    QCOMPARE(clicks.size(), 9);
    QCOMPARE(clicks.first(), QStringLiteral("0:76"));
    QCOMPARE(clicks.at(4), QStringLiteral("2000:76"));
    QCOMPARE(clicks.at(5), QStringLiteral("2500:77"));
    rig.play->playString(QStringLiteral("C"));      // ignored while the metronome runs
    QCOMPARE(rig.play->loopCount(), 2);
    rig.play->stopMetronome();
    QCOMPARE(intArgs(stopped), QList<int>{0});
    QCOMPARE(rig.out->soundingNoteCount(), 0);
}

void TestMidiPlay::stops_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<bool>("aborted");
    QTest::newRow("end of list") << 0 << false;
    QTest::newRow("stop") << 1 << true;
    QTest::newRow("output deleted") << 2 << true;
    QTest::newRow("other output selected") << 3 << true;
}

void TestMidiPlay::stops()
{
    QFETCH(int, how);
    QFETCH(bool, aborted);
    TPlayerRig rig;
    // Selecting another output needs two of them, so the rig's system and player are rebuilt.
    // rig.out still belongs to the system released here and is not touched in this case.
    if (how == 3) {
        TMidiSystem::release();
        TMidiSystem::setFactory([&rig] {
            return new TMidiSystemFake({}, {QStringLiteral("A"), QStringLiteral("B")}, &rig.clock);
        });
        rig.play.reset(new TMidiPlay);
        rig.play->setManualClock(&rig.clock);
        rig.play->openOutput(true);
    }
    QSignalSpy stopped(rig.play.get(), &TMidiPlay::MidiPlayStopped);
    rig.play->playString(QStringLiteral("L1CD"));
    rig.stepAt(0);
    switch (how) {
    // Two whole notes at 90 take 8 x 667 ms, about 5333 ms, so this step is past the end.
    case 0: rig.stepAt(10000); break;
    case 1: rig.play->stop(); break;
    case 2:
        // Listing the outputs afresh removes the one in use; the player is left without an output
        // and playing counts as aborted.
        TMidiSystem::instance()->enumerateOutputs();
        QVERIFY(!rig.play->output());
        rig.stepAt(100);
        break;
    case 3: rig.play->selectOutput(1); break;
    }
    QCOMPARE(intArgs(stopped), QList<int>{aborted ? 1 : 0});
    QVERIFY(!rig.play->isPlaying());
    QCOMPARE(rig.play->eventCount(), 0);
    if (how <= 1) {
        // the end releases its last note, which rings out; a stop cuts it
        const QVector<uint> sent = rig.out->shortMessages();
        // Controller 120 is All Sound Off and 64 the hold pedal. After a stop the sounding C (60)
        // also gets its own note-off; a normal end lifts the pedal instead.
        QCOMPARE(sent.contains(midiControlChange(1, 120, 0)), aborted);
        QCOMPARE(rig.out->resetCount(), aborted ? 1 : 0);
        QVERIFY(sent.contains(aborted ? midiShortMessage(0x80, 60, 0) : midiControlChange(1, 64, 0)));
        QCOMPARE(rig.out->soundingNoteCount(), 0);
    }
    rig.stepAt(20000);      // a late step after the stop does nothing
    QCOMPARE(stopped.count(), 1);
}

// The tail of the last list stops before the next one sounds.
void TestMidiPlay::nextPlayCutsTheTail()
{
    TPlayerRig rig;
    rig.play->playString(QStringLiteral("L4C"));
    rig.stepAt(0);
    rig.stepAt(1000);
    QVERIFY(!rig.play->isPlaying());
    rig.out->clearMessages();
    rig.play->playString(QStringLiteral("L4D"));
    rig.stepAt(1000);
    const QVector<uint> sent = rig.out->shortMessages();
    QVERIFY(sent.size() > 16);
    for (int channel = 1; channel <= 16; ++channel)
        QCOMPARE(sent.at(channel - 1), midiControlChange(channel, 120, 0));
    QCOMPARE(rig.noteOns(), QStringList{"1000:62"});
    // after a stop nothing is left to cut
    rig.play->stop();
    rig.out->clearMessages();
    rig.play->playString(QStringLiteral("L4E"));
    rig.stepAt(1000);
    QVERIFY(!rig.out->shortMessages().contains(midiControlChange(1, 120, 0)));
}

void TestMidiPlay::noOutputWarns()
{
    m_boxes.clear();
    TPlayerRig rig(false);
    QSignalSpy started(rig.play.get(), &TMidiPlay::MidiPlayStarted);
    rig.play->playString(QStringLiteral("C"));
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].title, QStringLiteral("MIDI Player"));
    QVERIFY(m_boxes[0].text.contains(QStringLiteral("A MIDI device has not been selected.")));
    QCOMPARE(m_boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(started.count(), 0);
    QVERIFY(!rig.play->isPlaying());
    QCOMPARE(rig.play->openOutput(true), QString());
    rig.play->sendNoteOn(1, 60);
}

void TestMidiPlay::closedOutputKeepsNothing()
{
    m_boxes.clear();
    TPlayerRig rig(true, false);
    QSignalSpy started(rig.play.get(), &TMidiPlay::MidiPlayStarted);
    QSignalSpy stopped(rig.play.get(), &TMidiPlay::MidiPlayStopped);
    // An output exists but is closed: the call is dropped without a signal or a message box,
    // unlike having no output at all.
    rig.play->playString(QStringLiteral("C"));
    QCOMPARE(started.count(), 0);
    QCOMPARE(stopped.count(), 0);
    QVERIFY(!rig.play->isPlaying());
    QVERIFY(m_boxes.isEmpty());
    rig.out->setOpenError(QStringLiteral("snd_seq_open returned -2, No such file or directory"));
    QCOMPARE(rig.play->openOutput(true), QStringLiteral("snd_seq_open returned -2, No such file or directory"));
    rig.out->setOpenError(QString());
    // The volume is set while the output is closed and sent when it opens. In the message the byte
    // 5a is 90.
    rig.play->setMasterVolume(90);
    QCOMPARE(rig.play->openOutput(true), QString());
    QCOMPARE(rig.out->messages().last().bytes.toHex(), QByteArray("f07f7f04017f5af7"));
    rig.play->playString(QStringLiteral("C"));
    QCOMPARE(started.count(), 1);
    rig.stepAt(0);
    QCOMPARE(rig.noteOns(), QStringList{"0:60"});
    QCOMPARE(rig.play->openOutput(false), QString());      // closing pauses and silences
    QVERIFY(!rig.out->isOpen());
    QVERIFY(rig.play->isPaused());
    QCOMPARE(rig.out->soundingNoteCount(), 0);
}

void TestMidiPlay::replacingSilencesHeldNotes()
{
    TPlayerRig rig;
    rig.play->playString(QStringLiteral("L1C"));
    rig.stepAt(0);
    QVERIFY(rig.out->isNoteSounding(1, 60));
    rig.out->clearMessages();
    TSMF file;
    file.setNotes(notes(QStringLiteral("D")), 0);
    // Unlike playString(), which is ignored while a list is playing, playSMF() replaces it. The
    // held C is released inside this call, before the next step.
    rig.play->playSMF(file, false, false);
    QVERIFY(!rig.out->isNoteSounding(1, 60));
    QCOMPARE(rig.out->shortMessages().first(), midiShortMessage(0x80, 60, 0));
    rig.out->clearMessages();
    rig.stepAt(100);
    QCOMPARE(rig.noteOns(), QStringList{"100:62"});
}

void TestMidiPlay::unsetTimeSignaturePlays()
{
    TSMF file;
    // 35 is what a TSMF holds before a time signature is set; it plays with quarter pulses.
    QCOMPARE(file.timeSig(), 35);
    file.setNotes(notes(QStringLiteral("CD")), 0);
    TPlayerRig rig;
    QSignalSpy stopped(rig.play.get(), &TMidiPlay::MidiPlayStopped);
    rig.play->playSMF(file, true, false);
    QVERIFY(rig.play->isPlaying());
    QCOMPARE(rig.play->tempo(), 90);
    QCOMPARE(rig.play->ticksPerPulse(), 256);
    // At 90 the D is due at about 667 ms and goes out with the step at 700; the end, at 1333 ms,
    // is met at 1400.
    for (int ms = 0; ms <= 1400; ms += 100)
        rig.stepAt(ms);
    QCOMPARE(rig.noteOns(), (QStringList{"0:60", "700:62"}));
    QCOMPARE(intArgs(stopped), QList<int>{0});
}

void TestMidiPlay::pauseAndResume()
{
    TPlayerRig rig;
    rig.play->setTempo(120);
    rig.play->setInstrument(41);
    rig.play->playString(QStringLiteral("L2CD"));
    rig.stepAt(0);
    rig.stepAt(600);
    rig.play->pause();
    QVERIFY(rig.play->isPaused());
    QCOMPARE(rig.out->soundingNoteCount(), 0);
    rig.play->pause();                  // a second pause keeps the position
    rig.out->clearMessages();
    rig.stepAt(5000);
    QVERIFY(rig.out->messages().isEmpty());
    rig.play->resume();
    rig.stepAt(6000);                   // program restored first
    QCOMPARE(rig.out->shortMessages(), QVector<uint>{midiProgramChange(1, 41)});
    rig.stepAt(6000);
    rig.stepAt(6399);
    // Pausing silenced C, and it is not struck again on resume.
    QVERIFY(rig.noteOns().isEmpty());
    rig.stepAt(6410);                   // 600 ms were played, D was due at 1000
    QCOMPARE(rig.noteOns(), QStringList{"6410:62"});
}

void TestMidiPlay::multipleFiles()
{
    TSMF a, b;
    a.setTimeSig(8);
    a.setTempo(120);
    a.setNotes(notes(QStringLiteral("C")), 0);
    b.setNotes(notes(QStringLiteral("L2D")), 0);
    TPlayerRig rig;
    QSignalSpy markers(rig.play.get(), &TMidiPlay::MidiCallback);
    rig.play->playMultipleSMF({&a, &b}, true, false);
    QCOMPARE(rig.play->tempo(), 120);
    for (int ms = 0; ms <= 2000; ms += 250)
        rig.stepAt(ms);
    QCOMPARE(rig.noteOns(), (QStringList{"0:60", "500:62"}));
    // The markers are the start of each file and the end of the last: a has 256 ticks and b 512,
    // which makes 768. b sets no tempo of its own and goes on at 120.
    QCOMPARE(intArgs(markers), (QList<int>{0, 256, 768}));
}

void TestMidiPlay::notationReceiver()
{
    TPlayerRig rig;
    TPositionReceiver score;
    rig.play->setNotationReceiver(&score);
    rig.play->setFollowPosition(true);
    rig.play->playString(QStringLiteral("CD"));
    rig.stepAt(0);
    rig.stepAt(100);
    // At 90 a second has 384 ticks, so 100 ms give 38.4, cut to 38.
    QCOMPARE(score.positions, (QList<int>{0, 0, 38}));
    rig.play->clearNotationReceiver();
    QCOMPARE(score.positions.last(), -1);
    const int count = score.positions.size();
    rig.stepAt(200);
    QCOMPARE(score.positions.size(), count);
}

void TestMidiPlay::directMessages()
{
    TPlayerRig rig;
    rig.play->sendNoteOn(2, 61);
    rig.play->sendNoteOff(2, 61);
    rig.play->sendProgramChangeAllChannels(5);
    rig.play->sendPitchBend(1, 8192);
    const QVector<uint> sent = rig.out->shortMessages();
    // Two notes, 15 program changes and the pitch bend: channel 10, the drum channel, is passed
    // over.
    QCOMPARE(sent.size(), 2 + 15 + 1);
    QCOMPARE(sent[0], midiNoteOn(2, 61, 80));
    QCOMPARE(sent[1], midiNoteOff(2, 61, 80));
    QVERIFY(!sent.contains(midiProgramChange(10, 5)));
    QCOMPARE(sent.last(), midiPitchBend(1, 8192));
    rig.out->clearMessages();
    rig.play->silenceAllChannels();
    QCOMPARE(rig.out->shortMessages().size(), 16);
    QCOMPARE(rig.out->shortMessages().last(), midiAllNotesOff(16));
}

void TestMidiPlay::guiSendsDuringPlayback()
{
    // the real timer thread plays while this thread sends notes of its own
    TPlayerRig rig(true, true, false);
    rig.play->setTempo(360);
    QString text = QStringLiteral("L32");
    // 1400 notes of 32 ticks at 360, about 21 ms each, last some 29 seconds, so the list cannot
    // run out within the 300 ms loop.
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("CDEFGAB");
    QSignalSpy started(rig.play.get(), &TMidiPlay::MidiPlayStarted);
    rig.play->playString(text);
    QCOMPARE(started.count(), 1);
    QElapsedTimer t;
    t.start();
    int n = 0;
    while (t.elapsed() < 300) {
        rig.play->sendNoteOn(3, 40 + n % 40);
        // Every third note is left on, so the stop has held notes of channel 3 to release too.
        if (n % 3)
            rig.play->sendNoteOff(3, 40 + n % 40);
        ++n;
    }
    QVERIFY(rig.play->isPlaying());
    QVERIFY(rig.noteOns().size() > 1);
    rig.play->stop();
    QCOMPARE(rig.out->soundingNoteCount(), 0);
    // Gives the timer thread time for a late step, which must not start a note after the stop.
    QTest::qWait(50);
    QCOMPARE(rig.out->soundingNoteCount(), 0);
    QVERIFY(!rig.play->isPlaying());
}


// An output that renders ahead gets the whole list with its times at once;
// its notes are not sent as they fall due, its program change is (the
// output's state follows it), and what is sent by hand (a tap, a key) goes
// out at once. The metronome plays as sent.
void TestMidiPlay::aheadTakesTheWholeList()
{
    TPlayerRig rig;
    rig.out->setRendersAhead(true);
    rig.play->setTempo(120);
    rig.play->setInstrument(41);
    QSignalSpy stopped(rig.play.get(), &TMidiPlay::MidiPlayStopped);
    rig.play->playString(QStringLiteral("L4CDE"));
    QCOMPARE(rig.out->aheadLists().size(), 1);
    const QVector<TTimedMessage> list = rig.out->aheadLists().first();
    QCOMPARE(list.first().us, 0);
    QCOMPARE(list.first().message, midiProgramChange(1, 41));
    QCOMPARE(aheadNoteOns(list), (QStringList{"0:60", "500:62", "1000:64"}));
    rig.stepAt(0);
    rig.stepAt(600);
    rig.play->sendNoteOn(10, 38);
    QCOMPARE(rig.out->shortMessages(), (QVector<uint>{midiProgramChange(1, 41), midiNoteOn(10, 38, 80)}));
    for (int ms = 700; ms <= 1600; ms += 100)
        rig.stepAt(ms);
    QCOMPARE(intArgs(stopped), QList<int>{0});
    QCOMPARE(rig.noteOns(), QStringList{"600:38"});
    // the end lets the tails ring out
    QCOMPARE(rig.out->aheadStops(), 0);

    rig.out->clearMessages();
    rig.play->startMetronome(76, 77);
    rig.stepAt(2000);
    QVERIFY(rig.out->aheadLists().isEmpty());
    QCOMPARE(rig.noteOns(), QStringList{"2000:76"});
    rig.play->stopMetronome();
}

// Played again, the same notes make the same list (the output plays the
// sound it rendered); a stop cuts it.
void TestMidiPlay::aheadReplayAndStop()
{
    TPlayerRig rig;
    rig.out->setRendersAhead(true);
    rig.play->setTempo(100);
    rig.play->playString(QStringLiteral("CEG"));
    rig.stepAt(0);
    rig.play->stop();
    QCOMPARE(rig.out->aheadStops(), 1);
    rig.play->playString(QStringLiteral("CEG"));
    // The times count from the start of the list and not from the clock, so the two lists can
    // match.
    const QVector<QVector<TTimedMessage>> lists = rig.out->aheadLists();
    QCOMPARE(lists.size(), 2);
    QVERIFY(lists.at(0) == lists.at(1));
    rig.play->playString(QStringLiteral("CEA"));      // ignored while playing
    QCOMPARE(rig.out->aheadLists().size(), 2);
}

void TestMidiPlay::aheadGoesOnAfterPause_data()
{
    QTest::addColumn<bool>("pause");
    QTest::addColumn<QStringList>("noteOns");
    // D was due at 1000 ms, 600 ms were played
    QTest::newRow("pause") << true << QStringList{"400:62"};
    // at half the tempo: C still sounds, struck again, D 800 ms on
    QTest::newRow("tempo changed") << false << QStringList{"0:60", "800:62"};
}

void TestMidiPlay::aheadGoesOnAfterPause()
{
    QFETCH(bool, pause);
    QFETCH(QStringList, noteOns);
    TPlayerRig rig;
    rig.out->setRendersAhead(true);
    rig.play->setTempo(120);
    rig.play->playString(QStringLiteral("L2CD"));
    rig.stepAt(0);
    rig.stepAt(600);
    if (pause) {
        rig.play->pause();
        QCOMPARE(rig.out->aheadStops(), 1);
        rig.stepAt(5000);
        // The rest of the list is handed over by resume() itself, with times counted afresh: D
        // comes 400 ms on though the clock stands at 5000.
        rig.play->resume();
    } else {
        rig.play->setTempo(60);
        // 600 ms at 120 reach tick 307 of the 512 where D starts. The 205 left take about 800 ms
        // at 60 instead of 400, and the new list takes over without a stop.
        rig.stepAt(600);
        QCOMPARE(rig.out->aheadStops(), 0);
    }
    const QVector<QVector<TTimedMessage>> lists = rig.out->aheadLists();
    QCOMPARE(lists.size(), 2);
    QCOMPARE(aheadNoteOns(lists.last()), noteOns);
    QVERIFY(rig.noteOns().isEmpty());
}

// The list's own tempo changes are in its times.
void TestMidiPlay::aheadFollowsTempoEvents()
{
    TSMF file;
    file.setTimeSig(8);
    file.setNotes(notes(QStringLiteral("CDE")), 0);
    file.events.prepend(TMidiEvent{500000, 0, metTempo, 0, 1, {}});          // 120
    file.events.append(TMidiEvent{1000000, 256, metTempo, 0, 1, {}});        // 60 from the second note
    // The sort must be stable: events at the same tick keep the order in which they stand, so the
    // tempo put in front stays ahead of the first C.
    std::stable_sort(file.events.begin(), file.events.end(),
                     [](const TMidiEvent &a, const TMidiEvent &b) { return a.tick < b.tick; });
    TPlayerRig rig;
    rig.out->setRendersAhead(true);
    rig.play->playSMF(file, true, false);
    QCOMPARE(rig.out->aheadLists().size(), 1);
    // C takes 500 ms; from tick 256 a quarter lasts 1000 ms, so E at 512 falls due at 500 + 1000.
    QCOMPARE(aheadNoteOns(rig.out->aheadLists().first()), (QStringList{"0:60", "500:62", "1500:64"}));
}

QTEST_MAIN(TestMidiPlay)

#include "tst_midiplay.moc"
