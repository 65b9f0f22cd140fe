// The MIDI output page's test button heard at a private PulseAudio null sink,
// the built-in synthesizer set up from the settings as the start-up does it:
// the page reopens the output before it plays, and the triad is heard.
#include <QtTest>

#include <QPushButton>

#include "settings/pages/soundpages.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/mididevices.h"
#include "sound/midi/midifluidsynth.h"
#include "sound/midi/midiplay.h"
#include "sound/soundstartup.h"
#include "sound/wave/wavedevices.h"
#include "tests/support/nullsink.h"
#include "widgets/widgetinterface.h"

namespace {
const int kRate = 44100;
}

class TestSoundHeard : public QObject
{
    Q_OBJECT
    TNullSinkServer m_server;

    QByteArray record(const std::function<void()> &play, int waitMs)
    {
        if (!m_server.startCapture(kRate))
            return QByteArray();
        QTest::qWait(1000);
        play();
        QTest::qWait(waitMs);
        // the null sink holds about a second before its monitor gives it out
        QTest::qWait(1500);
        return m_server.stopCapture();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QString why;
        if (!m_server.start(&why))
            QSKIP(qPrintable(why));
        if (!TMidiOutputFluidsynth::defaultSoundFontsExist())
            QSKIP("fluid-soundfont-gm is not installed");
        installWidgetInterfaces();
        TProgramSettings *s = programSettings();
        s->fluidsynth_gain = 0.4;
        s->MIDI_OUTPUT = true;
        s->midi_output_device.clear();
        s->midi_gm_reset = true;
        s->mic_input = false;
        s->MIDI_INPUT = false;
        applySoundSettings(*s, true);
        TAudioSystem *audio = TAudioSystem::instance();
        audio->openAllDevices(nullptr);
        TMidiOutput *out = audio->midiPlay()->output();
        QVERIFY(out && out->isSoftSynth() && out->isOpen());
    }

    void cleanupTestCase()
    {
        if (TAudioSystem *audio = TAudioSystem::instance())
            audio->stopAll();
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        TWaveSystem::release();
    }

    // Twice: the first test reopens the output the start-up opened, the second one its own.
    void testButtonIsHeard()
    {
        // as the sound form opens: the devices listed anew, the output reopened
        TAudioSystem::instance()->stopAll();
        TMidiSystem::instance()->enumerateOutputs();
        TAudioSystem::instance()->openMidiOutput(nullptr);
        TSettingsMIDIOut page;
        const QStringList names = TMidiSystem::instance()->outputNames();
        page.setDevices(names);
        page.selectDevice(programSettings()->midi_output_device);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (int attempt = 1; attempt <= 2; ++attempt) {
            double rms = 0;
            loudestStretch(record([&page] { QTest::mouseClick(page.testButton(), Qt::LeftButton); }, 1500), kRate / 10,
                           &rms);
            QVERIFY2(rms > 100, qPrintable(QStringLiteral("test %1: level %2").arg(attempt).arg(rms)));
        }
    }
};

QTEST_MAIN(TestSoundHeard)
#include "tst_soundheard.moc"
