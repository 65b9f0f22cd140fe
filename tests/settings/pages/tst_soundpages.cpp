/*
 * Checks the MIDI output, MIDI input, wave and tapping-delay settings pages without touching real
 * hardware. Start-up installs factories that put fake devices behind the MIDI and wave systems; a
 * test then builds a page, fills it with device names, works its controls and reads the result
 * back from programSettings(). Those settings and the audio system are shared by the whole run, so
 * tests set the fields they depend on before they build a page, and the device order in the fakes
 * must agree with the names passed to the pages.
 */
#include <QtTest>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "settings/pages/soundpages.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midiplay.h"
#include "sound/wave/wavefake.h"
#include "sound/wave/wavepump.h"
#include "widgets/combobox.h"

namespace {
// A recording output that answers like a given kind of device.
class TDeviceLike : public TMidiOutputRecorder
{
public:
    TDeviceLike(const QString &name, bool softSynth, int latency)
        : TMidiOutputRecorder(name), m_soft(softSynth), m_latency(latency)
    {
    }
    // One flag gives two answers: a soft synth refuses long messages, a hardware-like device
    // accepts them.
    bool supportsLongMessages() const override { return !m_soft; }
    // The 80 ms given to the built-in device is the base of the sums in tappingDelay_data().
    int latencyMsecs() const override { return m_latency; }
    bool isSoftSynth() const override { return m_soft; }

private:
    bool m_soft;
    int m_latency;
};

// Stands in for the MIDI system: it lists fixed devices and keeps the base class's lists as the
// place where they live.
class TDevices : public TMidiSystem
{
public:
    // Static, so the names belong to no single instance, as the factory makes the instances. The
    // list starts empty, so enumeration then yields no inputs.
    static QStringList inputNames;
    void enumerateInputs() override
    {
        // The old entries go first; otherwise a second enumeration would append the same devices
        // again.
        deleteInputs();
        for (const QString &n : inputNames)
            m_inputs.append(new TMidiInputFake(n));
    }
    void enumerateOutputs() override
    {
        deleteOutputs();
        // The order is part of the contract with outputNames: index 0 is the soft synth, index 1
        // the hardware-like device.
        m_outputs.append(new TDeviceLike(QStringLiteral("Built-in Synthesizer"), true, 80));
        m_outputs.append(new TDeviceLike(QStringLiteral("USB MIDI Interface"), false, 5));
    }
    // Reports success without loading anything, so the tests need no sound font on the machine.
    bool loadSoundFonts(TTaskResult &) override { return true; }
};
QStringList TDevices::inputNames;

// Must repeat the names and order of TDevices::enumerateOutputs(), since a page hands back one of
// these names and the audio system then looks for a device called that.
const QStringList outputNames{QStringLiteral("Built-in Synthesizer"), QStringLiteral("USB MIDI Interface")};
} // namespace

// The MIDI, audio and tapping-delay settings pages on fake devices.
class TestSoundPages : public QObject
{
    Q_OBJECT
    TFakeWaveDeviceProvider m_wave;

private slots:
    // The factories must be in place before instance() is called, because that is where the
    // systems get made. The wave factory hands out a pointer to m_wave, which therefore has to
    // outlive the wave system.
    void initTestCase()
    {
        TMidiSystem::setFactory([] { return new TDevices; });
        m_wave.outputs = {TFakeWaveDeviceProvider::device(QStringLiteral("Speakers")),
                          TFakeWaveDeviceProvider::device(QStringLiteral("Headphones"))};
        // Makes "Headphones" the preferred device, which waveDevice() expects when a stored name
        // is unknown.
        m_wave.defaultIndex = 1;
        TWaveSystem::setFactory([this] { return new TPumpWaveSystem(&m_wave); });
        // Drops any instance made earlier, so that the next instance() call goes through the new
        // factory.
        TWaveSystem::release();
        TWaveSystem::instance()->enumerateOutputs();
        // An empty hook takes the place of the real sleep, so waits that go through it cost no
        // time.
        TAudioSystem::instance()->setSleepHook([](int) {});
    }

    // Matching ignores letter case, and a name that is not in the list falls back to index 0.
    void outputSelectsByName_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index");
        QTest::newRow("other letter case") << "usb midi INTERFACE" << 1;
        QTest::newRow("unknown") << "Old Synth" << 0;
        QTest::newRow("exact") << "Built-in Synthesizer" << 0;
    }
    void outputSelectsByName()
    {
        QFETCH(QString, stored);
        QFETCH(int, index);
        TSettingsMIDIOut page;
        page.setDevices(outputNames);
        QCOMPARE(page.selectDevice(stored), index);
        // The setting takes the list's spelling, not the stored one: "usb midi INTERFACE" becomes
        // "USB MIDI Interface", and "Old Synth" is replaced by the first device.
        QCOMPARE(programSettings()->midi_output_device, outputNames.at(index));
        // the built-in synthesizer's volume is not set here
        QCOMPARE(page.volumeSlider()->isHidden(), index == 0);
    }

    void outputChoiceSetsEmphasis()
    {
        TSettingsMIDIOut page;
        page.setDevices(outputNames);
        page.selectDevice(outputNames.at(1));
        // The spy is attached after selectDevice(), so it counts just the change made through the
        // list below.
        QSignalSpy picked(&page, &TSettingsMIDIOut::midiOutputDeviceList_currentIndexChanged);
        // Full emphasis on the hardware-like device is the starting point; the value is remembered
        // to show that a switch to the soft synth changes it and the way back restores it.
        programSettings()->setReducedEmphasis(false);
        const int emphasis = programSettings()->midi_emph_met;
        page.deviceList()->setCurrentIndex(0);
        QCOMPARE(picked.count(), 1);
        QVERIFY(page.volumeSlider()->isHidden());
        QCOMPARE(programSettings()->midi_output_device, outputNames.at(0));
        QVERIFY(programSettings()->midi_emph_met != emphasis);
        page.deviceList()->setCurrentIndex(1);
        QVERIFY(!page.volumeSlider()->isHidden());
        QCOMPARE(programSettings()->midi_emph_met, emphasis);
    }

    void settersWriteNothing()
    {
        TProgramSettings *s = programSettings();
        s->midimastervolumes.clear();
        // The audio system holds settings of its own beside the program settings, so both volume
        // lists are emptied before the check.
        TAudioSystem::instance()->settings().midimastervolumes.clear();
        s->midi_output_device = QStringLiteral("kept");
        TSettingsMIDIOut page;
        page.setDevices(outputNames);
        // Filling the page from stored values must not count as a user's change: the slider moves
        // to 70, yet no volume is stored and midi_gm_reset stays true although the box was set to
        // false.
        page.setVolume(70);
        page.setGmReset(false);
        QCOMPARE(page.volumeSlider()->value(), 70);
        QVERIFY(TAudioSystem::instance()->settings().midimastervolumes.isEmpty());
        QCOMPARE(s->midi_output_device, QStringLiteral("kept"));
        QVERIFY(s->midi_gm_reset);
        // an empty device list hides the volume and stores no device
        page.setDevices({});
        QCOMPARE(page.selectDevice(QStringLiteral("kept")), -1);
        QVERIFY(page.volumeSlider()->isHidden());
        QVERIFY(s->midi_output_device.isEmpty());
    }

    void testPlaysTheTriad()
    {
        // The output has to be switched on here, as other tests in this class change the same
        // shared setting.
        programSettings()->MIDI_OUTPUT = true;
        TSettingsMIDIOut page;
        page.setDevices(outputNames);
        page.selectDevice(outputNames.at(1));
        QTest::mouseClick(page.testButton(), Qt::LeftButton);
        // The cast succeeds only if the output in use is one of the recorders, so it also proves
        // that the factory's devices are being played.
        auto *out = qobject_cast<TMidiOutputRecorder *>(TAudioSystem::instance()->midiPlay()->output());
        QVERIFY(out);
        QCOMPARE(out->name(), outputNames.at(1));
        QList<int> keys;

        // The notes arrive over time, so the record is polled. It is read from its start on each
        // poll, hence the clear(): without it, one note seen in three polls would pass for three.
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     keys.clear();
                                     // A short message packs status, key and velocity from the low
                                     // byte up. 0x643C90 gives status 0x90, key 0x3C = 60 and
                                     // velocity 0x64 = 100. A note-on with velocity 0 means
                                     // note-off in MIDI and is left out.
                                     for (uint m : out->shortMessages())
                                         if ((m & 0xF0) == 0x90 && ((m >> 16) & 0x7F) > 0)
                                             keys << int((m >> 8) & 0x7F);
                                     return keys.size() >= 3;
                                 }()),
                                 5000);
        // Comparing just the last three keys ignores notes recorded before them. 60, 64 and 67 are
        // C, E and G.
        QCOMPARE(keys.mid(keys.size() - 3), (QList<int>{60, 64, 67}));
    }

    // The click still reports the wish to the page's owner with true, but with no device to use
    // the setting stays off and the list disabled. The through box does not depend on a device.
    void inputWithoutDevices()
    {
        TProgramSettings *s = programSettings();
        s->MIDI_INPUT = false;
        TSettingsMIDIIn page;
        page.setDevices({});
        QSignalSpy clicked(&page, &TSettingsMIDIIn::useMIDIInput_clicked);
        QTest::mouseClick(page.useInputBox(), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toBool(), true);
        QVERIFY(!s->MIDI_INPUT);
        QVERIFY(!page.deviceList()->isEnabled());
        QVERIFY(page.throughBox()->isEnabled());
    }

    void inputWithDevices()
    {
        TProgramSettings *s = programSettings();
        // Differs in case from the "Keyboard" offered below; selecting it rewrites the setting
        // with the list's spelling.
        s->midi_input_device = QStringLiteral("keyboard");
        TSettingsMIDIIn page;
        page.setDevices({QStringLiteral("Piano"), QStringLiteral("Keyboard")});
        QCOMPARE(page.selectCurrentDevice(), 1);
        QCOMPARE(s->midi_input_device, QStringLiteral("Keyboard"));
        // Unlike setVolume() and setGmReset() on the output page, this setter does write the
        // setting.
        page.setUseMidiInput(true);
        QVERIFY(s->MIDI_INPUT);
        QVERIFY(page.deviceList()->isEnabled());
        page.setIndicator(true);
        QCOMPARE(page.indicator()->styleSheet(), QStringLiteral("background: #92c83e;"));
        page.setIndicator(false);
        QVERIFY(page.indicator()->styleSheet().isEmpty());
        // The indent exists for the controls below the use-input box, so it drops to 0 once that
        // box is hidden.
        QCOMPARE(page.indentWidth(), 18);
        page.setAllowMIDIInVisible(false);
        QCOMPARE(page.indentWidth(), 0);
    }

    void soundFlags()
    {
        TProgramSettings *s = programSettings();
        // Sets each switch, not just those of interest, so that values left by other tests cannot
        // leak in. Of the four boxes read below only ssClosing may then be checked.
        for (int i = 0; i < SoundSwitchCount; ++i)
            s->setSoundEnabled(i, i == ssClosing || i == ssFadeUpStart || i == ssAdjustStartZero);
        TSettingsWaveOptions page;
        page.loadSoundFlags();
        for (int id : {ssStartup, ssClosing, ssCorrect, ssIncorrect})
            QCOMPARE(page.soundBox(id)->isChecked(), id == ssClosing);
        QTest::mouseClick(page.soundBox(ssCorrect), Qt::LeftButton);
        QVERIFY(s->soundEnabled(ssCorrect));
        page.setSoundEffectsVisible(false);
        QVERIFY(page.soundsGroup()->isHidden());
    }

    // Two names are kept apart: activeWaveOutputDevice is the one in use, wave_output_device the
    // one to be saved. A fallback changes the first only.
    void waveDevice()
    {
        TProgramSettings *s = programSettings();
        s->wave_output_device = QStringLiteral("Speakers");
        TSettingsWaveOptions page;
        page.setDevices(TWaveSystem::instance()->outputDeviceNames());
        // an unknown name takes the system's preferred device; the stored one stays
        QCOMPARE(page.selectDevice(QStringLiteral("Monitor")), 1);
        QCOMPARE(s->activeWaveOutputDevice, QStringLiteral("Headphones"));
        QCOMPARE(s->wave_output_device, QStringLiteral("Speakers"));
        s->modified = false;
        // "Speakers" is already the saved name, so choosing it changes the device in use but
        // leaves nothing to save. Index 1 differs from the saved name and sets modified.
        page.deviceList()->setCurrentIndex(0);
        QVERIFY(!s->modified);
        QCOMPARE(s->activeWaveOutputDevice, QStringLiteral("Speakers"));
        page.deviceList()->setCurrentIndex(1);
        QVERIFY(s->modified);
        QCOMPARE(s->wave_output_device, QStringLiteral("Headphones"));
        // The old name is found regardless of letter case, and its entry is renamed in place.
        page.replaceDeviceName(QStringLiteral("headphones"), QStringLiteral("USB Headphones"));
        QCOMPARE(page.deviceList()->itemText(1), QStringLiteral("USB Headphones"));
        page.loadSoundFlags();
        s->modified = false;
        QTest::mouseClick(page.autoSwitchBox(), Qt::LeftButton);
        QVERIFY(s->modified);
    }

    void tappingDelay_data()
    {
        QTest::addColumn<bool>("midiOutput");
        QTest::addColumn<int>("adjust");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("shown");
        // The slider shows latency plus adjustment, not below 0: 80 - 500 = -420 gives 0, and 80 +
        // 20 gives 100. A shown value of -1 means that the value is not checked.
        QTest::newRow("adjust -500, latency 80") << true << -500 << true << 0;
        QTest::newRow("adjust 20") << true << 20 << true << 100;
        QTest::newRow("MIDI output off") << false << 0 << false << -1;
    }
    void tappingDelay()
    {
        QFETCH(bool, midiOutput);
        QFETCH(int, adjust);
        QFETCH(bool, enabled);
        QFETCH(int, shown);
        TProgramSettings *s = programSettings();
        s->MIDI_OUTPUT = midiOutput;
        s->midi_output_device = outputNames.at(0);
        s->midi_output_latency_adjust = adjust;
        TSettingsTappingDelay page;
        page.loadSettings();
        QCOMPARE(page.delaySlider()->isEnabled(), enabled);
        if (shown >= 0)
            QCOMPARE(page.delaySlider()->value(), shown);
        // Loading limits only what the slider shows; the stored -500 must survive a mere look at
        // the page.
        QCOMPARE(s->midi_output_latency_adjust, adjust);
        // Switched on again for the tests that follow, since the row with MIDI output off would
        // otherwise leave it off.
        s->MIDI_OUTPUT = true;
    }

    void tappingFlashAndStop()
    {
        TSettingsTappingDelay page;
        page.loadSettings();
        page.delaySlider()->setValue(30);
        QCOMPARE(page.startStopButton()->text(), QStringLiteral("&Start"));
        QTest::mouseClick(page.startStopButton(), Qt::LeftButton);
        QCOMPARE(page.startStopButton()->text(), QStringLiteral("&Stop"));
        QVERIFY(page.isRunning());
        page.stopIfRunning();
        QCOMPARE(page.startStopButton()->text(), QStringLiteral("&Start"));
        QCOMPARE(TAudioSystem::instance()->midiPlay()->tempo(), 90);
        // a click flashes the indicator after the delay for 100 ms
        QElapsedTimer clock;
        // Started before the slot, so the time covers the whole 30 ms set on the slider. Asking
        // for 25 leaves room for a timer that fires slightly early.
        clock.start();
        page.metronomeSlot();
        QTRY_COMPARE_WITH_TIMEOUT(page.indicatorFrame()->styleSheet(), QStringLiteral("background: #92c83e;"), 2000);
        QVERIFY(clock.elapsed() >= 25);
        QTRY_VERIFY_WITH_TIMEOUT(page.indicatorFrame()->styleSheet().isEmpty(), 2000);
    }

    void picture()
    {
        // The host owns the four pages as children and deletes them when it leaves scope.
        QWidget host;
        auto *layout = new QGridLayout(&host);
        auto *out = new TSettingsMIDIOut(&host);
        out->setDevices(outputNames);
        out->selectDevice(outputNames.at(1));
        auto *in = new TSettingsMIDIIn(&host);
        in->setDevices({QStringLiteral("USB MIDI Keyboard")});
        in->selectCurrentDevice();
        in->setUseMidiInput(true);
        auto *wave = new TSettingsWaveOptions(&host);
        wave->setDevices(TWaveSystem::instance()->outputDeviceNames());
        wave->loadSoundFlags();
        wave->selectDevice(QStringLiteral("Speakers"));
        auto *tapping = new TSettingsTappingDelay(&host);
        tapping->loadSettings();
        layout->addWidget(out, 0, 0);
        layout->addWidget(in, 1, 0);
        layout->addWidget(wave, 0, 1);
        layout->addWidget(tapping, 1, 1);
        host.resize(900, 420);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // "TextLabel" is the text Qt Designer gives a new label, so finding it means a label was
        // never given its own text.
        for (QWidget *w : host.findChildren<QWidget *>())
            if (auto *l = qobject_cast<QLabel *>(w))
                QVERIFY2(!l->text().contains(QStringLiteral("TextLabel")), qPrintable(l->objectName()));
        const QString folder = QStringLiteral(SELVANE_BINARY_DIR "/screenshots");
        // QPixmap::save() does not create folders, so the path has to exist first.
        QDir().mkpath(folder);
        QVERIFY(host.grab().save(folder + QStringLiteral("/soundpages.png")));
    }
};

QTEST_MAIN(TestSoundPages)
#include "tst_soundpages.moc"
