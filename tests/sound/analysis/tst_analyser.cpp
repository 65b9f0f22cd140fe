// The analyser, hub and recorder fed through the fake microphone.

#include "sound/analysis/waveanalyser.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "sound/sources/mediasource.h"
#include "sound/wave/wavefake.h"
#include "sound/wave/wavepump.h"
#include "sound/wave/waverecorder.h"
#include "tests/support/testsignals.h"
#include "theory/playnote.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cmath>

// Tests the path from the fake microphone through the analyser and recorder to the hub's note
// signals. Blocks of samples go in through m_mic, and signal spies count what comes out at the
// analyser or at the hub. The hub and the analyser are reached through the one TAudioSystem
// instance, so a mode or setting changed in a test acts on shared objects; init() renews only the
// microphone, the stop delay and the listening state. Expected counts and times follow from the
// framing: a first frame needs 4096 samples, and each further 2048 samples give one more.
class TestAnalyser : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFakeMicrophone> m_mic;

    TMidiHub *hub() const { return TAudioSystem::instance()->midiHub(); }
    TWaveAnalyser *analyser() const { return hub()->analyser(); }
    // MIDI numbers of the hub's note events.
    static QList<int> midiOf(const QSignalSpy &spy)
    {
        QList<int> out;
        // The spy keeps each signal's arguments as variants. Arguments 0 and 1 together give the
        // MIDI number, and repeated notes stay in the list, so a note struck twice shows up as two
        // entries rather than one.
        for (const QList<QVariant> &args : spy)
            out << midiNoteNumber(args.at(0).value<TNoteName>(), args.at(1).toInt());
        return out;
    }

private slots:
    // A spy stores signal arguments as QVariant, which needs TNoteName known to the meta-type
    // system. Without this the value<TNoteName>() call in midiOf() would have nothing to unpack.
    void initTestCase() { qRegisterMetaType<TNoteName>("TNoteName"); }
    // Qt Test runs this before every test function and again before every data row, so each row
    // begins with its own microphone already listening. Tests that need a different state have to
    // stop the microphone themselves first.
    void init()
    {
        m_mic.reset(new TFakeMicrophone);
        // Written again for every test because hubTailIgnored() raises it to 300 on the shared
        // settings.
        TAudioSystem::instance()->settings().delay_after_stop_msecs = 150;
        m_mic->startListening();
        QVERIFY(analyser());
        QVERIFY(analyser()->isRecording());
    }
    // Runs after failed and skipped tests as well. The old microphone is gone before init() builds
    // the next one; otherwise reset(new ...) would construct the new fake while the old one still
    // existed.
    void cleanup() { m_mic.reset(); }

    void framing_data();
    void framing();
    void silenceLevel();
    void steadyToneMakesOneNote();
    void noiseMakesNoNote();
    void levelSmoothing();
    void clapMode();
    void badBlocks();
    void bufferSizes();

    void hubPassesSungNote();
    void hubPassesRenderedVoice();
    void renderedNotes_data();
    void renderedNotes();
    void hubClaps();
    void renderedClapsAndMelody();
    void hubExpectedNote();
    void hubTailIgnored();
    void recorderTakes();
    void newTakeStopsPlayback();
    void playRecording();
};

// The block sizes cover one exact frame, sizes that do not divide a frame, and one larger than a
// frame. The results must be the same for all of them, because framing depends on the samples
// collected and not on how they were cut.
void TestAnalyser::framing_data()
{
    QTest::addColumn<int>("block");
    QTest::newRow("4096") << 4096;
    QTest::newRow("1000") << 1000;
    QTest::newRow("333") << 333;
    QTest::newRow("5000") << 5000;
}

void TestAnalyser::framing()
{
    QFETCH(int, block);
    QSignalSpy sound(analyser(), &TWaveAnalyser::soundDetected);
    // 1000 samples are less than one frame, so nothing may be reported yet, but they must be kept:
    // the next call supplies only what is missing to reach 8192.
    m_mic->sing(TTestSignals::silence(1000), block);
    QCOMPARE(sound.count(), 0);
    m_mic->sing(TTestSignals::silence(4096 + 2048 * 2 - 1000), block);
    // 8192 samples hold the first frame of 4096 and two hops of 2048, which makes three frames.
    QCOMPARE(sound.count(), 3);
    // The time belongs to the middle of the frame, cut to whole milliseconds: 2048 * 1000 / 44100
    // is 46, then sample 4096 gives 92 and sample 6144 gives 139.
    QCOMPARE(sound.at(0).at(0).toInt(), 46);
    QCOMPARE(sound.at(1).at(0).toInt(), 92);
    QCOMPARE(sound.at(2).at(0).toInt(), 139);
}

void TestAnalyser::silenceLevel()
{
    QSignalSpy sound(analyser(), &TWaveAnalyser::soundDetected);
    QSignalSpy pitch(hub(), &TMidiHub::wavePitchDetected);
    m_mic->sing(TTestSignals::silence(8192));
    QVERIFY(sound.count() >= 1);
    // Digital silence has a finite level here: 20 * log10(1 / 32768) is -90.31 dB, the size of one
    // 16-bit step. This keeps the logarithm of zero out of the level signal.
    QVERIFY(std::fabs(sound.last().at(1).toFloat() - (-90.31f)) < 0.01f);
    QCOMPARE(pitch.count(), 0);
}

void TestAnalyser::steadyToneMakesOneNote()
{
    QSignalSpy pitch(analyser(), &TWaveAnalyser::pitchDetected);
    QSignalSpy notes(analyser(), &TWaveAnalyser::noteChanged);
    QSignalSpy sound(analyser(), &TWaveAnalyser::soundDetected);
    const TSignal tone = TTestSignals::harmonicTone(69, 4096 + 2048 * 14);
    int onFrame = -1;
    connect(analyser(), &TWaveAnalyser::noteChanged, this, [&](int, bool on) {
        if (on && onFrame < 0)
            onFrame = sound.count();
    });
    m_mic->sing(tone);
    // The tone is 4096 + 2048 * 14 samples long, so one frame plus fourteen hops gives 15.
    QCOMPARE(sound.count(), 15);
    // The first frame's difference has no previous sample yet, and still gives 69.
    QCOMPARE(pitch.count(), 15);
    for (const QList<QVariant> &args : pitch) {
        // Argument 1 is the nearest note and argument 2 the deviation from it. Both are checked on
        // every frame, so one stray frame fails the test even if the tracker would have smoothed
        // it away.
        QCOMPARE(args.at(1).toInt(), 69);
        QVERIFY(std::fabs(args.at(2).toFloat()) < 0.02f);
    }
    QCOMPARE(notes.count(), 1);
    QCOMPARE(notes.at(0).at(0).toInt(), 69);
    QCOMPARE(notes.at(0).at(1).toBool(), true);
    // Four frames through the median filter, then six agreeing frames.
    QCOMPARE(onFrame, 9);
}

void TestAnalyser::noiseMakesNoNote()
{
    // Single noise frames may still pass the detector's rules, so the check is on noteChanged,
    // after the median filter and the tracker. The pure sine that follows has a clear pitch but no
    // harmonics, and must not become a note either.
    QSignalSpy notes(analyser(), &TWaveAnalyser::noteChanged);
    m_mic->sing(TTestSignals::noise(44100 * 3, 0.3f, 21));
    m_mic->sing(TTestSignals::sine(440.0, 44100, 0.5f));
    QCOMPARE(notes.count(), 0);
}

void TestAnalyser::levelSmoothing()
{
    QSignalSpy sound(analyser(), &TWaveAnalyser::soundDetected);
    QCOMPARE(analyser()->smoothedLevel(), -60.0f);
    // -10 dB: rms 0.3162, a sine of amplitude 0.4472.
    m_mic->sing(TTestSignals::sine(1000.0, 4096, 0.4472f));
    QCOMPARE(sound.count(), 1);
    QVERIFY(std::fabs(sound.at(0).at(1).toFloat() + 10.0f) < 0.02f);
    // From the starting -60 dB the smoothed level climbs 95% of the way in one frame: -60 + 0.95 *
    // 50 is -12.5. The rise is therefore much faster than the fall tested below.
    QVERIFY(std::fabs(sound.at(0).at(2).toFloat() + 12.5f) < 0.02f);
    // It falls by a tenth of the difference per frame.
    m_mic->sing(TTestSignals::silence(2048));
    // The second frame still holds 2048 samples of the sine beside 2048 of silence, so its own
    // level is about -13 dB and not the silence floor. The smoothed value moves only from -12.5 to
    // about -12.55.
    const float fallen = sound.at(1).at(2).toFloat();
    QVERIFY(std::fabs(fallen - (0.9f * -12.5f + 0.1f * sound.at(1).at(1).toFloat())) < 0.05f);
}

void TestAnalyser::clapMode()
{
    // The mode is set on the hub and read back from the analyser, which shows that the hub passes
    // it on.
    hub()->setClapMode(true);
    QCOMPARE(analyser()->mode, int(TWaveAnalyser::ClapMode));
    QSignalSpy claps(analyser(), &TWaveAnalyser::clapEvent);
    QSignalSpy pitch(analyser(), &TWaveAnalyser::pitchDetected);
    QSignalSpy notes(analyser(), &TWaveAnalyser::noteChanged);
    QSignalSpy sound(analyser(), &TWaveAnalyser::soundDetected);
    // Two claps 150 ms apart, over a tone that would be a note.
    TSignal s = TTestSignals::harmonicTone(60, 44100 * 2, 6, 0.05f);
    TTestSignals::mix(s, TTestSignals::claps({30000, 30000 + 6615}, s.size()));
    m_mic->sing(s);
    QCOMPARE(pitch.count(), 0);
    QCOMPARE(notes.count(), 0);
    QCOMPARE(claps.count(), 2);
    // Samples * 10 / 441 is milliseconds at 44100 Hz, so sample 30000 is expected at 680 and
    // sample 36615 at 830. One millisecond of slack covers the detector's time step and the
    // rounding.
    QVERIFY(std::abs(claps.at(0).at(0).toInt() - 30000 * 10 / 441) <= 1);
    QVERIFY(std::abs(claps.at(1).at(0).toInt() - 36615 * 10 / 441) <= 1);

    // With a hop of 16384 both claps fall in one frame: they come out on
    // that frame and the next, each with its own time.
    m_mic->stopListening();
    // The framing is changed between a stop and a start, so no half-filled frame of the old size
    // is involved.
    QVERIFY(analyser()->setBufferSize(16384, 16384));
    m_mic->startListening();
    claps.clear();
    QList<int> frames;
    connect(analyser(), &TWaveAnalyser::clapEvent, this, [&]() { frames << sound.count(); });
    // Three frames are needed. The second covers samples 16384 to 32767 and so contains both
    // claps, at 20000 and 26615; the third is there to carry the clap that had to wait.
    TSignal two = TTestSignals::noise(16384 * 3, 0.003f, 6);
    TTestSignals::mix(two, TTestSignals::claps({20000, 20000 + 6615}, two.size()));
    m_mic->sing(two);
    QCOMPARE(claps.count(), 2);
    // The sound spy was not cleared with the claps, so its count still includes the first part of
    // the test. Only the difference between the two frame numbers means anything.
    QCOMPARE(frames.at(1), frames.at(0) + 1);
    QVERIFY(std::abs(claps.at(1).at(0).toInt() - 26615 * 10 / 441) <= 1);
}

void TestAnalyser::badBlocks()
{
    QSignalSpy sound(analyser(), &TWaveAnalyser::soundDetected);
    TFakeWaveInputBackend *b = m_mic->backend();
    b->deliver(QByteArray());
    // One byte is not a whole 16-bit sample. The empty block before it and this one must add
    // nothing, neither to the frame being collected nor to the recorder's take.
    b->deliver(QByteArray(1, '\x10'));
    QCoreApplication::processEvents();
    // 8193 bytes: 4096 samples, the odd byte is dropped.
    b->deliver(QByteArray(8193, '\0'));
    QCoreApplication::processEvents();
    QCOMPARE(sound.count(), 1);
    // Exactly 4096 samples also proves that the lone byte was not held back and joined to the next
    // block, which would have shifted every sample by half.
    QCOMPARE(hub()->recorder()->samples().size(), 4096);
    // After the stop, blocks change nothing.
    m_mic->stopListening();
    QVERIFY(!analyser()->isRecording());
    b->deliver(QByteArray(8192, '\0'));
    QCoreApplication::processEvents();
    QCOMPARE(sound.count(), 1);
    // A start without a rate leaves recording off.
    analyser()->recordingStarted(0);
    QVERIFY(!analyser()->isRecording());
    // With recording on, 8192 samples would make three frames; the count has to stay at 1.
    analyser()->bufferIn(TWaveMono(8192, 0.5f));
    QCOMPARE(sound.count(), 1);
    // A separate recorder shows the same rule without the hub: with rate 0 the samples are
    // ignored, and the stop creates no source.
    TWaveRecorder recorder;
    recorder.recordingStarted(0);
    recorder.bufferIn(TWaveMono(100, 0.5f));
    recorder.recordingStopped();
    QVERIFY(recorder.samples().isEmpty());
    QVERIFY(!recorder.recordedSource());
}

void TestAnalyser::bufferSizes()
{
    TWaveAnalyser a;
    // Refused are a frame that is no power of two (3000), frames too small (128) or too large
    // (32768), a zero hop, and a hop longer than its frame.
    QVERIFY(!a.setBufferSize(3000, 1000));
    QVERIFY(!a.setBufferSize(128, 64));
    QVERIFY(!a.setBufferSize(32768, 64));
    QVERIFY(!a.setBufferSize(1024, 0));
    QVERIFY(!a.setBufferSize(1024, 2048));
    // A refused pair changes neither value, so the defaults of 4096 and 2048 are still there after
    // five attempts. A hop equal to the frame, as in the next accepted call, is allowed.
    QCOMPARE(a.frameSize(), 4096u);
    QCOMPARE(a.hopSize(), 2048);
    QVERIFY(a.setBufferSize(1024, 1024));
    QCOMPARE(a.frameSize(), 1024u);
    // The three-argument start sets the framing first.
    QSignalSpy sound(&a, &TWaveAnalyser::soundDetected);
    a.recordingStarted(44100, 2048, 512);
    a.bufferIn(TWaveMono(2048 + 512, 0.0f));
    // 2560 samples fill one frame of 2048 and one hop of 512. The first time is again the middle
    // of the frame, sample 1024, or 23 ms.
    QCOMPARE(sound.count(), 2);
    QCOMPARE(sound.at(0).at(0).toInt(), 1024 * 1000 / 44100);
}

void TestAnalyser::hubPassesSungNote()
{
    QSignalSpy on(hub(), &TMidiHub::noteOn);
    QSignalSpy off(hub(), &TMidiHub::noteOff);
    // The pitch swings around 69 all through the note, and the hub must still report one note
    // instead of splitting it. The silence afterwards gives the filter and the tracker enough
    // frames to end it.
    m_mic->sing(TTestSignals::vibrato(69, TTestSignals::samples(900), 5.5, 25));
    m_mic->sing(TTestSignals::silence(TTestSignals::samples(500)));
    QCOMPARE(midiOf(on), QList<int>{69});
    QCOMPARE(midiOf(off), QList<int>{69});
    QCOMPARE(hub()->lastNoteOnSource(), misMicrophone);

    // A note held when the input stops gets its note-off through the hub.
    m_mic->startListening();
    m_mic->sing(TTestSignals::harmonicTone(64, TTestSignals::samples(800)));
    // The spies were not cleared, so 69 from the first take is still in the list. There is no
    // silence after the 64, which leaves the note sounding when the input stops.
    QCOMPARE(midiOf(on), (QList<int>{69, 64}));
    m_mic->stopListening();
    QCOMPARE(midiOf(off), (QList<int>{69, 64}));
}

void TestAnalyser::hubPassesRenderedVoice()
{
    for (const QString &program : {QStringLiteral("oohs"), QStringLiteral("aahs")}) {
        const TSignal voice = TTestSignals::renderedVoice(program, 69);
        if (voice.isEmpty())
            QSKIP("The rendered voice notes are not in the build tree");
        m_mic->startListening();
        // New spies and a new start for each program keep the first voice's notes out of the
        // second comparison.
        QSignalSpy on(hub(), &TMidiHub::noteOn);
        QSignalSpy off(hub(), &TMidiHub::noteOff);
        m_mic->sing(voice);
        m_mic->sing(TTestSignals::silence(TTestSignals::samples(500)));
        QCOMPARE(midiOf(on), QList<int>{69});
        QCOMPARE(midiOf(off), QList<int>{69});
    }
}

void TestAnalyser::renderedNotes_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("midi");
    QTest::addColumn<int>("snr");
    // Every "Voice Oohs" note, clean and under 30 dB noise, is one note. The
    // noisier takes and "Choir Aahs" are measured by the pitch benchmark.
    const QString program = QStringLiteral("oohs");
    // An snr of 0 marks the clean take. The 37 notes from 43 to 79 at two settings give 74 rows.
    for (int snr : {0, 30})
        for (int midi = 43; midi <= 79; ++midi)
            QTest::addRow("%s %d snr %d", qPrintable(program), midi, snr) << program << midi << snr;
}

void TestAnalyser::renderedNotes()
{
    QFETCH(QString, program);
    QFETCH(int, midi);
    QFETCH(int, snr);
    const TSignal voice = TTestSignals::renderedVoice(program, midi, snr);
    if (voice.isEmpty())
        QSKIP("The rendered voice notes are not in the build tree");
    QSignalSpy on(hub(), &TMidiHub::noteOn);
    m_mic->sing(voice);
    m_mic->sing(TTestSignals::silence(TTestSignals::samples(500)));
    // Comparing the whole list catches a wrong octave and also a note struck twice, which would
    // appear as the same number repeated.
    QCOMPARE(midiOf(on), QList<int>{midi});
}

void TestAnalyser::hubClaps()
{
    hub()->setClapMode(true);
    QSignalSpy on(hub(), &TMidiHub::noteOn);
    QSignalSpy off(hub(), &TMidiHub::noteOff);
    const QList<int> starts{11025, 33075, 55125};
    // Over a microphone's faint noise floor: in digital silence the first
    // clap alone makes the background, which hides the next ones for a second.
    TSignal s = TTestSignals::noise(44100 * 2, 0.003f, 5);
    TTestSignals::mix(s, TTestSignals::claps(starts, s.size()));
    m_mic->sing(s);
    // In clap mode the hub reports every clap as note 60, and no note-off follows, as the count at
    // the end confirms.
    QCOMPARE(midiOf(on), (QList<int>{60, 60, 60}));
    // Argument 2 of noteOn is the time in milliseconds; the three starts lie at 250, 750 and 1250.
    for (int i = 0; i < starts.size(); ++i)
        QVERIFY(std::abs(int(on.at(i).at(2).toUInt()) - starts.at(i) * 1000 / 44100) <= 2);
    QCOMPARE(off.count(), 0);
    // The facade's stop leaves clap mode.
    TAudioSystem::instance()->stopAll();
    QCOMPARE(analyser()->mode, int(TWaveAnalyser::PitchMode));
}

void TestAnalyser::renderedClapsAndMelody()
{
    QList<int> starts;
    const TSignal claps = TTestSignals::renderedClaps(false, &starts);
    QList<TSignalNote> notes;
    const TSignal melody = TTestSignals::renderedMelody(&notes);
    if (claps.isEmpty() || melody.isEmpty())
        QSKIP("The rendered claps and melody are not in the build tree");
    hub()->setClapMode(true);
    QSignalSpy on(hub(), &TMidiHub::noteOn);
    m_mic->sing(claps);
    // The count is compared first because the loop indexes the spy by the list of starts, and a
    // failed comparison leaves the test here.
    QCOMPARE(on.count(), starts.size());
    for (int i = 0; i < starts.size(); ++i)
        QVERIFY2(std::abs(int(on.at(i).at(2).toUInt()) - starts.at(i) * 1000 / 44100) <= 50,
                 qPrintable(QString::number(on.at(i).at(2).toUInt())));

    // The melody sung in pitch mode: its notes in order.
    m_mic->stopListening();
    // The mode is switched while the input is stopped, and the spy is cleared afterwards so that
    // the claps do not precede the melody's notes.
    hub()->setClapMode(false);
    m_mic->startListening();
    on.clear();
    m_mic->sing(melody);
    QList<int> expected;
    for (const TSignalNote &n : notes)
        expected << n.midi;
    QCOMPARE(midiOf(on), expected);
}

void TestAnalyser::hubExpectedNote()
{
    TMidiPlayNoteList notes;
    notes.appendNoteByNumber(69, 4, 0, true);
    hub()->setTempo(120);
    hub()->setExpectedNotes(notes, true);
    QCOMPARE(analyser()->tracker().expectedNote(), hub()->expectedMidiNote());
    // The comparison above would also hold if both sides were 0, so this makes sure that a note
    // was really set.
    QVERIFY(hub()->expectedMidiNote() > 0);
    // The list has one note, so index 5 is past its end. The tracker must then expect no note and
    // no length, instead of keeping the previous ones.
    hub()->setExpectedNote(5);
    QCOMPARE(analyser()->tracker().expectedNote(), 0);
    QCOMPARE(analyser()->tracker().expectedLength(), 0u);
    hub()->setVocalRange(45, 72);
    QCOMPARE(analyser()->noteDetector().preferredLow(), 45u);
    QCOMPARE(analyser()->noteDetector().preferredHigh(), 72u);
}

void TestAnalyser::hubTailIgnored()
{
    QSignalSpy on(hub(), &TMidiHub::noteOn);
    QSignalSpy off(hub(), &TMidiHub::noteOff);
    TAudioSystem::instance()->settings().delay_after_stop_msecs = 300;
    // The timer is armed before the stop, because the tone has to arrive while the stop is still
    // in progress: 10 ms falls well inside the 300 ms delay. At 800 ms the tone is long enough to
    // become a note if the hub still listened.
    QTimer::singleShot(10, this, [this]() { m_mic->sing(TTestSignals::harmonicTone(62, TTestSignals::samples(800))); });
    TAudioSystem::instance()->stopMicrophone(true);
    QCOMPARE(on.count(), 0);
    QCOMPARE(off.count(), 0);
    QVERIFY(!hub()->isWaveInputRecording());
}

void TestAnalyser::recorderTakes()
{
    TWaveRecorder *recorder = hub()->recorder();
    QVERIFY(recorder);
    m_mic->sing(TTestSignals::noise(4096 * 10, 0.2f));
    m_mic->stopListening();
    QVERIFY(recorder->recordedSource());
    QCOMPARE(recorder->recordedSource()->frameCount(), 40960u);
    QCOMPARE(recorder->recordedSource()->sampleRate(), 44100);
    // Stopped twice: a new source over the same take.
    recorder->recordingStopped();
    // The repeated stop must neither lose the samples nor add them a second time.
    QCOMPARE(recorder->recordedSource()->frameCount(), 40960u);

    m_mic->startListening(false);
    // A new start drops the previous take's source at once, so a caller must not keep a plain
    // pointer to it.
    QVERIFY(!recorder->recordedSource());
    m_mic->sing(TTestSignals::noise(4096 * 10, 0.2f));
    m_mic->stopListening();
    // After a start with false the stop still creates a source, but an empty one. A test for null
    // alone does not tell whether anything was recorded.
    QCOMPARE(recorder->recordedSource()->frameCount(), 0u);
}

void TestAnalyser::newTakeStopsPlayback()
{
    m_mic->sing(TTestSignals::noise(4096 * 20, 0.2f));
    m_mic->stopListening();
    QVERIFY(TAudioSystem::instance()->playRecording(nullptr));
    // QPointer turns null when the source is deleted, which makes it possible to see below that
    // the new take destroyed the source while the output was playing it.
    QPointer<TRawSource> take = hub()->recorder()->recordedSource();
    TWaveOutput *out = TAudioSystem::instance()->currentWaveOutput();
    QVERIFY(out && out->isPlaying());
    QSignalSpy progress(out, &TWaveOutput::playProgress);
    m_mic->startListening();
    QVERIFY(take.isNull());
    TFakeWaveOutputBackend *backend = m_mic->provider()->outputBackends.last();
    // Completes the blocks the output had already handed over, with the event loop run after each
    // so that the output can react. It has to finish without its source.
    while (backend->completeNext())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(!out->isPlaying());
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(1).toInt(), 5);
}

void TestAnalyser::playRecording()
{
    // Before any take: nothing plays, nothing shows, true.
    QVERIFY(TAudioSystem::instance()->playRecording(nullptr));
    // The playback may have opened no output at all, or opened one without writing to it; both
    // count as nothing played.
    QVERIFY(m_mic->provider()->outputBackends.isEmpty() || m_mic->provider()->outputBackends.last()->written.isEmpty());
    const TSignal take = TTestSignals::sine(500.0, 4096 * 3, 0.5f);
    m_mic->sing(take);
    m_mic->stopListening();
    QVERIFY(TAudioSystem::instance()->playRecording(nullptr));
    TFakeWaveOutputBackend *backend = m_mic->provider()->outputBackends.last();
    while (backend->completeNext())
        QCoreApplication::processEvents();
    QByteArray written;
    for (const QByteArray &block : qAsConst(backend->written))
        written += block;
    // The output may write more than the take, so only the first part is compared. Two bytes per
    // sample, compared byte for byte, show that recording and playback leave the samples
    // unchanged.
    QVERIFY(written.size() >= take.size() * 2);
    QCOMPARE(written.left(take.size() * 2), TFakeMicrophone::toBytes(take));
}

// Creates a QCoreApplication without a GUI, which is enough for the timer and the event processing
// used above.
QTEST_GUILESS_MAIN(TestAnalyser)
#include "tst_analyser.moc"
