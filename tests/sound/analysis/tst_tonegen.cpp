// Reference tones: lengths, levels, envelope and the facade's wave output.

#include "core/userinterface.h"
#include "sound/analysis/tonegen.h"
#include "sound/audiosystem.h"
#include "sound/wave/wavefake.h"
#include "sound/wave/wavepump.h"
#include "tests/support/testsignals.h"

#include <QtTest>

#include <cmath>

// Keeps the boxes the tone generator shows.
class TBoxRecorder : public IUserInterface
{
public:
    // Title and text are joined into one string here, so the expected literals further down, such
    // as "ToneGen: Value must be between 0 and 100", are this join and not the text the generator
    // passed.
    void showWarning(QWidget *, const QString &title, const QString &text) override { boxes << title + ": " + text; }
    void showError(QWidget *, const QString &title, const QString &text) override { boxes << title + ": " + text; }
    std::unique_ptr<ILongTask> beginLongTask(bool, QWidget *, const QString &, int) override { return nullptr; }
    QStringList boxes;
};

// QTest runs init() and cleanup() around each test slot and around each row of clamping_data(), so
// the tests start with an empty box list and newly made devices whatever the one before did.
class TestToneGen : public QObject
{
    Q_OBJECT

private:
    TBoxRecorder m_ui;
    std::unique_ptr<TFakeMicrophone> m_devices;

private slots:
    void init()
    {
        // m_ui lives as long as the test object, so boxes of an earlier test would still be in it
        // without this.
        m_ui.boxes.clear();
        IUserInterface::install(&m_ui);
        m_devices.reset(new TFakeMicrophone({QStringLiteral("USB Headset Microphone")},
                                            {QStringLiteral("HDA Analog Output"), QStringLiteral("HDMI Output")}));
    }
    void cleanup()
    {
        // The devices go while the recorder is still installed; after that the interface pointer
        // to m_ui is withdrawn.
        m_devices.reset();
        IUserInterface::install(nullptr);
    }

    void defaultsPlaySine();
    void drillEnvelope();
    void clamping_data();
    void clamping();
    void partialLevels();
    void waveforms();
    void referencePitch();
    void noOutput();
    void openFailure();
    void deviceChanges();
};

void TestToneGen::defaultsPlaySine()
{
    // the output the user chose for every sound
    TAudioSystem::instance()->settings().currentWaveOutput = QStringLiteral("HDMI Output");
    TToneGen gen;
    gen.selectOutputDevice(0);
    QCOMPARE(gen.deviceName(), QStringLiteral("HDA Analog Output"));
    gen.play();
    QVERIFY2(m_ui.boxes.isEmpty(), qPrintable(m_ui.boxes.join('\n')));
    // 100 ms at 44100 Hz is 4410 samples, the length a generator has when no duration was set.
    QCOMPARE(gen.samples().size(), 4410);
    float peak = 0.0f;
    for (float v : gen.samples())
        peak = qMax(peak, std::fabs(v));
    // The lower bound shows that level and volume start at full, the upper one that the mix never
    // exceeds the sample range.
    QVERIFY(peak > 0.999f && peak <= 1.0f);
    // A quarter period of 440 Hz is 25.06 samples.
    QVERIFY(std::fabs(gen.samples().at(25) - 1.0f) < 0.01f);
    QVERIFY(gen.waveImage().startsWith("RIFF"));
    // It played on the facade's output, which selecting a device for the
    // tone generator leaves alone.
    QCOMPARE(TAudioSystem::instance()->settings().currentWaveOutput, QStringLiteral("HDMI Output"));
    TWaveOutput *out = TAudioSystem::instance()->currentWaveOutput();
    QVERIFY(out);
    QCOMPARE(out->name(), QStringLiteral("HDMI Output"));
    // last() must not be called on an empty list, so this check has to stay before the next one.
    QVERIFY(!m_devices->provider()->outputBackends.isEmpty());
    QVERIFY(!m_devices->provider()->outputBackends.last()->written.isEmpty());
}

// A square wave has the same magnitude at each sample, so the absolute value reads the envelope
// directly. The first, second, third and fifth arguments are shares of the length, 2 + 90 + 6 + 2
// = 100, and the fourth is the level in percent that the decay ends at.
void TestToneGen::drillEnvelope()
{
    TToneGen gen;
    gen.setDuration(500);
    gen.setVolume(30);
    gen.setEnvelope(2, 90, 6, 50, 2);
    gen.setEnvelopeEnabled(true);
    gen.setPartial(0, false, 62.0f, 100, TToneGen::Square);
    gen.regenerate();
    const QVector<float> &s = gen.samples();
    QCOMPARE(s.size(), 22050);
    const float a = 0.3f;
    // Attack ramps from 0 over 441 samples, hold keeps full level to 20286,
    // decay halves it by 21609, release falls to 0 by the end.
    QCOMPARE(s.at(0), 0.0f);
    QVERIFY(std::fabs(std::fabs(s.at(440)) - a * 440 / 441) < 1e-4f);
    QVERIFY(std::fabs(std::fabs(s.at(441)) - a) < 1e-5f);
    QVERIFY(std::fabs(std::fabs(s.at(20285)) - a) < 1e-5f);
    QVERIFY(std::fabs(std::fabs(s.at(20286)) - a) < 1e-5f);
    // This is the last step of the decay: 21608 - 20286 = 1322 of 1323 steps, which leaves 0.3 *
    // 0.5004 = 0.1501.
    QVERIFY(std::fabs(std::fabs(s.at(21608)) - a * (1.0f - 1322 * 0.5f / 1323)) < 1e-4f);
    QVERIFY(std::fabs(std::fabs(s.at(21609)) - a * 0.5f) < 1e-5f);
    // One release step is left at the last sample, 0.15 / 441 = 0.00034. Zero itself would fall on
    // index 22050, just past the end.
    QVERIFY(std::fabs(std::fabs(s.at(22049)) - a * 0.5f / 441) < 1e-5f);
}

// Setter 0 is the duration and 1 the volume. The duration's upper limit is the largest short, so
// there is no row for a value above it.
void TestToneGen::clamping_data()
{
    QTest::addColumn<int>("setter");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("message");
    QTest::newRow("short") << 0 << 5 << 10 << "ToneGen: Value must be between 10 and 32767";
    QTest::newRow("loud") << 1 << 150 << 100 << "ToneGen: Value must be between 0 and 100";
    QTest::newRow("quiet") << 1 << -3 << 0 << "ToneGen: Value must be between 0 and 100";
    QTest::newRow("fine") << 1 << 40 << 40 << "";
}

void TestToneGen::clamping()
{
    QFETCH(int, setter);
    QFETCH(int, value);
    QFETCH(int, stored);
    QFETCH(QString, message);
    TToneGen gen;
    if (setter == 0) {
        gen.setDuration(short(value));
        QCOMPARE(int(gen.duration()), stored);
    } else {
        gen.setVolume(short(value));
        QCOMPARE(int(gen.volume()), stored);
    }
    QCOMPARE(m_ui.boxes.join('\n'), message);
    // With messages off, the value 500 is out of range but must add no box, so the list still
    // equals the one compared before.
    gen.setShowMessages(false);
    gen.setVolume(500);
    QCOMPARE(m_ui.boxes.join('\n'), message);
}

void TestToneGen::partialLevels()
{
    TToneGen gen;
    gen.setPartial(1, true, 2.0f, 30, TToneGen::Sine);
    // The first partial gets what the others leave of 100: 100 - 30 = 70.
    QCOMPARE(gen.effectiveLevels().mid(0, 3), (QVector<int>{70, 30, 0}));
    gen.setPartial(1, true, 2.0f, 60, TToneGen::Sine);
    gen.setPartial(2, true, 3.0f, 60, TToneGen::Sine);
    // 60 + 60 is more than 100, so both are scaled by 100 / 120 to 50 and nothing is left for the
    // first.
    QCOMPARE(gen.effectiveLevels().mid(0, 3), (QVector<int>{0, 50, 50}));
    // The second harmonic of A4 alone: 880 Hz, a period of 50.1 samples.
    gen.setPartial(1, true, 2.0f, 100, TToneGen::Sine);
    gen.setPartial(2, true, 3.0f, 0, TToneGen::Sine);
    gen.regenerate();
    QVERIFY(std::fabs(gen.samples().at(13) - float(std::sin(2 * M_PI * 880 * 13 / 44100.0))) < 1e-4f);
    // Envelope percentages over 100 are scaled down.
    gen.setEnvelope(50, 50, 50, 100, 50);
    // The four shares add up to 200, so each 50 counts as 25.
    gen.setEnvelopeEnabled(true);
    gen.setDuration(100);
    gen.setPartial(1, true, 2.0f, 0, TToneGen::Sine);
    gen.setPartial(0, false, 69.0f, 100, TToneGen::Square);
    gen.regenerate();
    // Attack 25 % of 4410: 1102 samples, then full level.
    QVERIFY(std::fabs(std::fabs(gen.samples().at(1102)) - 1.0f) < 1e-5f);
    QVERIFY(std::fabs(gen.samples().at(1101)) < 1.0f);
}

void TestToneGen::waveforms()
{
    TToneGen gen;
    // This fractional note number gives 441 Hz, whose period is exactly 100 samples. The square
    // wave then changes sign at index 50 with no rounding doubt.
    gen.setPartial(0, false, float(69.0 + 12.0 * std::log2(441.0 / 440.0)), 100, TToneGen::Square);
    gen.regenerate();
    const QVector<float> &s = gen.samples();
    for (int i = 0; i < 50; ++i)
        QCOMPARE(s.at(i), -1.0f);
    for (int i = 50; i < 100; ++i)
        QCOMPARE(s.at(i), 1.0f);
    gen.setPartial(0, false, 69.0f, 100, TToneGen::Sawtooth);
    gen.regenerate();
    QCOMPARE(gen.samples().at(0), -1.0f);
    gen.setPartial(0, false, 69.0f, 100, TToneGen::Noise);
    gen.regenerate();
    float peak = 0.0f;
    for (float v : gen.samples())
        peak = qMax(peak, std::fabs(v));
    QVERIFY(peak > 0.5f && peak <= 1.0f);
    // An unknown waveform and a partial above the sample rate add nothing.
    gen.setPartial(0, false, 69.0f, 100, 9);
    gen.regenerate();
    QCOMPARE(gen.samples(), QVector<float>(4410, 0.0f));
    // Seven octaves above 440 Hz is 56320 Hz, more than the 44100 samples in a second.
    gen.setPartial(0, false, 69.0f + 12.0f * 7.0f, 100, TToneGen::Sine);
    gen.regenerate();
    QCOMPARE(gen.samples(), QVector<float>(4410, 0.0f));
    QCOMPARE(TToneGen::waveformName(3), QStringLiteral("Sawtooth"));
}

void TestToneGen::referencePitch()
{
    TToneGen gen;
    gen.setReferencePitch(442.0f);
    // Note 57 lies an octave under note 69, which carries the reference pitch, hence 442 / 2 = 221
    // Hz.
    gen.setPartial(0, false, 57.0f, 100, TToneGen::Sine);
    gen.regenerate();
    // A3 at 221 Hz: a quarter period is 49.89 samples.
    const QVector<float> &s = gen.samples();
    QVERIFY(std::fabs(s.at(50) - float(std::sin(2 * M_PI * 221.0 * 50 / 44100.0))) < 1e-4f);
}

void TestToneGen::noOutput()
{
    TToneGen gen;
    gen.selectOutputDevice(7);
    gen.play();
    QCOMPARE(m_ui.boxes, QStringList{QStringLiteral("ToneGen: A sound device has not been selected.")});
    // play() gives up before it generates anything, so the sample list stays empty.
    QVERIFY(gen.samples().isEmpty());
}

void TestToneGen::openFailure()
{
    TToneGen gen;
    m_devices->provider()->outputOpenError = QStringLiteral("Device or resource busy");
    gen.selectOutputDevice(1);
    gen.play();
    QCOMPARE(m_ui.boxes.size(), 1);
    QVERIFY2(m_ui.boxes.first().startsWith(QStringLiteral("ToneGen: Error occured opening the sound device. ")),
             qPrintable(m_ui.boxes.first()));
    QVERIFY(m_ui.boxes.first().contains(QStringLiteral("Device or resource busy")));
    // A device that vanished leaves no output behind.
    m_ui.boxes.clear();
    m_devices->provider()->outputs.clear();
    // Clearing the provider's list has no effect on the generator until the outputs are enumerated
    // again.
    TWaveSystem::instance()->enumerateOutputs();
    QVERIFY(!gen.output());
    gen.play();
    QCOMPARE(m_ui.boxes, QStringList{QStringLiteral("ToneGen: A sound device has not been selected.")});
}

// The flag is false for a device that went and true for one that came. An empty name or one not in
// the list changes nothing, losing the selected output moves to the remaining one, and its return
// selects it again.
void TestToneGen::deviceChanges()
{
    TToneGen gen;
    gen.selectOutputDevice(1);
    QCOMPARE(gen.deviceName(), QStringLiteral("HDMI Output"));
    gen.waveOutDeviceChanged(QString(), false);
    QCOMPARE(gen.deviceName(), QStringLiteral("HDMI Output"));
    gen.waveOutDeviceChanged(QStringLiteral("HDMI Output"), false);
    QCOMPARE(gen.deviceName(), QStringLiteral("HDA Analog Output"));
    gen.waveOutDeviceChanged(QStringLiteral("HDMI Output"), true);
    QCOMPARE(gen.deviceName(), QStringLiteral("HDMI Output"));
    gen.waveOutDeviceChanged(QStringLiteral("Missing"), true);
    QCOMPARE(gen.deviceName(), QStringLiteral("HDMI Output"));
}

QTEST_GUILESS_MAIN(TestToneGen)
#include "tst_tonegen.moc"
