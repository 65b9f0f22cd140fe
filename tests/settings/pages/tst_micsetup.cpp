// The microphone set-up over the fake microphone, driven by clicks.

#include "settings/pages/micsetup.h"
#include "notation/editor/notation.h"
#include <QScrollBar>
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midihub.h"
#include "sound/midi/mididevices.h"
#include "sound/soundstartup.h"
#include "sound/wave/signalcharts.h"
#include "sound/wave/wavefake.h"
#include "sound/wave/wavepump.h"
#include "tests/support/testsignals.h"
#include "widgets/combobox.h"
#include "widgets/forms.h"
#include "widgets/widgetinterface.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QtTest>
#include <QTranslator>

namespace {
const QString kDefault = QStringLiteral("Default Audio Device");
const QString kHeadset = QStringLiteral("USB Headset Microphone");
const QString kLaptop = QStringLiteral("HDA Intel Analog Microphone");
}

// Each test gets new settings and fake devices from init(), opens the form with open() and works
// it by mouse and keys. Sound is pushed in through m_mic, and most checks follow directly, because
// the form has dealt with the samples by the time sing() returns. Where a change reaches the form
// through the event loop, as with a new device list, the tests wait with the QTRY macros.
class TestMicSetup : public QObject
{
    Q_OBJECT

private:
    // Serves as HOME for the whole run and is deleted with the test object.
    QTemporaryDir m_dir;
    QStringList m_boxes;
    // Declared before m_form, so the form is destroyed first, while the microphone it listens to
    // still exists.
    std::unique_ptr<TFakeMicrophone> m_mic;
    std::unique_ptr<TfrmMicSetup> m_form;

    // Replaces all sound devices. It also destroys an open form, so a test that wants other inputs
    // calls it before open(). The order matters: the form goes first, then the fake microphone,
    // then the MIDI system, and only then are the new ones set up.
    void makeDevices(const QStringList &inputs)
    {
        m_form.reset();
        m_mic.reset();
        TMidiSystem::release();
        TMidiSystem::setFactory([] { return new TMidiSystemFake({}, {}); });
        m_mic.reset(new TFakeMicrophone(inputs, {QStringLiteral("USB Headset Earphones")}));
        // With two or more inputs the second is the system's default, so in the list used by
        // init() that is the headset; a single input is its own default.
        m_mic->provider()->defaultIndex = inputs.size() > 1 ? 1 : 0;
        // Released and created again so that the wave system is built while the new fake devices
        // are in place.
        TWaveSystem::release();
        TWaveSystem::instance();
        // An empty hook: pauses that go through it take no time in the tests.
        TAudioSystem::instance()->setSleepHook([](int) {});
    }
    // The fixture keeps ownership of the returned form. Single pitch is the starting exercise, so
    // the form listens as soon as it is open, and settings or device errors that should matter
    // must be in place before this call.
    TfrmMicSetup *open(const TPitchRange &range = voiceRanges[3], int voice = 3)
    {
        m_form.reset(new TfrmMicSetup(range, voice));
        m_form->show();
        QTest::qWaitForWindowExposed(m_form.get());
        return m_form.get();
    }
    // findChild() gives null when no child has both this object name and type T, so the two must
    // match the form.
    template <class T> T *child(const char *name) const { return m_form->findChild<T *>(QLatin1String(name)); }
    QString text(const char *button) const { return child<QPushButton>(button)->text(); }
    void click(const char *button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    // Sings one note of the given length, then 400 ms of silence, which closes the note and parts
    // it from the next. Tests that need the meter to stay up feed the tone themselves, without the
    // silence.
    void sing(int midi, int msecs = 900)
    {
        m_mic->sing(TTestSignals::vibrato(midi, TTestSignals::samples(msecs), 5.5, 25));
        m_mic->sing(TTestSignals::silence(TTestSignals::samples(400)));
    }
    // Walks down with the arrow key, because setCurrentIndex() would not emit the signals that
    // only a user's choice gives. The index must exist and must not lie before the current one, as
    // the loop never moves up. A failed QCOMPARE here leaves only this helper, not the test that
    // called it.
    void choose(const char *combo, int index)
    {
        auto *box = child<QComboBox>(combo);
        box->setFocus();
        while (box->currentIndex() < index)
            QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentIndex(), index);
    }
    // Saves an image of the form for people to look at, then collects the texts on it and fails if
    // one left over from the form's design is among them.
    void picture(const QString &name)
    {
        const QString folder = QStringLiteral(SELVANE_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        QVERIFY(m_form->grab().save(folder + QLatin1Char('/') + name));
        // No text of the form's placeholders shows.
        QStringList shown;
        // isVisibleTo() asks whether the widget would show with the form, so texts on hidden parts
        // are not counted.
        for (QLabel *l : m_form->findChildren<QLabel *>())
            if (l->isVisibleTo(m_form.get()))
                shown << l->text();
        for (QAbstractButton *b : m_form->findChildren<QAbstractButton *>())
            if (b->isVisibleTo(m_form.get()))
                shown << b->text();
        // All entries are collected, since a leftover one may sit in the list without being the
        // current choice.
        for (QComboBox *c : m_form->findChildren<QComboBox *>())
            if (c->isVisibleTo(m_form.get()))
                for (int i = 0; i < c->count(); ++i)
                    shown << c->itemText(i);
        for (const QString &t : {QStringLiteral("instructions placeholder"), QStringLiteral("Built In microphone"),
                                 QStringLiteral("Speakers")})
            QVERIFY2(!shown.join('|').contains(t), qPrintable(t));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QStandardPaths::setTestModeEnabled(true);
        // Set before init() first creates the settings, so that paths under the home directory
        // lead into the temporary one.
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        // Qt needs the type registered by name to carry it through queued signals.
        qRegisterMetaType<TNoteName>("TNoteName");
        installWidgetInterfaces();
    }
    void init()
    {
        // Every test has to start from new settings. closingKeepsTheSettings() depends on it: each
        // of its rows expects no stored gain for the headset, although the row before has just
        // saved one.
        destroyProgramSettings();
        programSettings()->setAppNum(1);
        m_boxes.clear();
        setMessageBoxHook([this](const TMessageBoxRecord &r) {
            m_boxes << r.title + QLatin1Char('|') + r.text;
            return QMessageBox::Ok;
        });
        makeDevices({kDefault, kHeadset, kLaptop});
    }
    void cleanup()
    {
        // The form goes before the microphone, as in makeDevices(). The message box hook is
        // removed last, so a box raised during this teardown is still caught and cannot block the
        // run.
        m_form.reset();
        m_mic.reset();
        TMidiSystem::release();
        TMidiSystem::setFactory(nullptr);
        setMessageBoxHook({});
    }

    void noDevice();
    void serverDefaultNamedInTheLanguage();
    void firstItemTakesPreferred_data();
    void firstItemTakesPreferred();
    void singlePitchStoresGain();
    void gainFollowsDevice();
    void chordForBass();
    void replayTexts();
    void exerciseShowsWhole_data();
    void exerciseShowsWhole();
    void stoppedInputStartsAgain();
    void deviceRemovedResumes();
    void awayDeviceWithoutFallback();
    void meterFallsWhenListeningStops();
    void unwritableSettings();
    void closingKeepsTheSettings_data();
    void closingKeepsTheSettings();
    void exerciseIsJudged_data();
    void exerciseIsJudged();
    void silentMicrophoneStartsAgain();
};

void TestMicSetup::noDevice()
{
    makeDevices({});
    // Switched on beforehand, so the check below shows that opening the form without any input
    // turns it off.
    programSettings()->mic_input = true;
    open();
    QVERIFY(!m_form->hasDevice());
    QVERIFY(!programSettings()->mic_input);
    QCOMPARE(child<QComboBox>("micInputDeviceList")->count(), 0);
    QVERIFY(!m_form->isRecording());
    m_form->close();
}

// The sound server's generic entry reads in the program's language, on a
// switch too; what is stored is the device's own name.
void TestMicSetup::serverDefaultNamedInTheLanguage()
{
    makeDevices({QStringLiteral("Default"), kHeadset});
    programSettings()->mic_input_device = QStringLiteral("Default");
    QTranslator french;
    QVERIFY(french.load(QStringLiteral(SELVANE_BINARY_DIR "/app/i18n/ks_fr_FR.qm")));
    // Installed before open(), so the form is built in French from the start; the switch to
    // another language is tested at the end.
    QCoreApplication::installTranslator(&french);
    open();
    auto *list = child<QComboBox>("micInputDeviceList");
    QCOMPARE(list->itemText(0), QStringLiteral("Par défaut"));
    QCOMPARE(list->itemText(1), kHeadset);
    choose("micInputDeviceList", 1);
    QCOMPARE(programSettings()->mic_input_device, kHeadset);
    list->setFocus();
    // Going back up to the generic entry must store "Default", the device's name, and not the "Par
    // défaut" shown in the list.
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(programSettings()->mic_input_device, QStringLiteral("Default"));
    // Removing the translator only posts the language change to the windows, so the new text has
    // to be waited for.
    QCoreApplication::removeTranslator(&french);
    QTRY_COMPARE(list->itemText(0), QStringLiteral("Default"));
}

void TestMicSetup::firstItemTakesPreferred_data()
{
    // The columns are the device name stored before opening, the one then selected and listened
    // to, and the one stored afterwards.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("kept");
    QTest::newRow("none yet") << QString() << kHeadset << kHeadset;
    // A stored first item gives way to the headset, and the setting is rewritten to match.
    QTest::newRow("first item") << kDefault << kHeadset << kHeadset;
    // a device that is away stays the choice, and is said to be away
    QTest::newRow("missing") << QStringLiteral("Old Webcam") << kHeadset << QStringLiteral("Old Webcam");
    // The name is matched without regard to case, and the setting then takes the device's own
    // spelling.
    QTest::newRow("other case") << kLaptop.toUpper() << kLaptop << kLaptop;
}

void TestMicSetup::firstItemTakesPreferred()
{
    QFETCH(QString, stored);
    QFETCH(QString, selected);
    QFETCH(QString, kept);
    programSettings()->mic_input_device = stored;
    open();
    QCOMPARE(child<QComboBox>("micInputDeviceList")->currentText(), selected);
    QCOMPARE(programSettings()->mic_input_device, kept);
    // Kept and selected differ only in the "missing" row, so the notice must appear there and
    // nowhere else.
    QCOMPARE(m_form->judgement().contains(QStringLiteral("no longer available")), kept != selected);
    QVERIFY(programSettings()->mic_input);
    // Single pitch listens at once, on that device, without keeping the take.
    QVERIFY(m_form->isRecording());
    QCOMPARE(TAudioSystem::instance()->midiHub()->waveInput()->name(), selected);
}

void TestMicSetup::singlePitchStoresGain()
{
    open();
    // Opening shows a gain of 50 but stores none; the entry is found further down, once a note has
    // been sung.
    QVERIFY(!programSettings()->hasMicrophoneSettings(kHeadset));
    QCOMPARE(m_form->gainShown(), 50);
    // The meter sits in its place with the dialog's scale and good zone.
    QCOMPARE(m_form->meter()->parentWidget(), m_form->meterHolder());
    QCOMPARE(m_form->meter()->chartMin(), -40.0f);
    QCOMPARE(m_form->meter()->minGoodVolume(), -30.0f);
    QCOMPARE(m_form->meter()->maxGoodVolume(), -9.0f);
    m_mic->sing(TTestSignals::vibrato(69, TTestSignals::samples(500), 5.5, 25));
    // A tone of amplitude 0.3 and its harmonics is about -13 dB.
    QVERIFY(m_form->meter()->volume() > -20.0f && m_form->meter()->volume() < -9.0f);
    QVERIFY(m_form->meter()->smoothVolume() > -20.0f);
    m_mic->sing(TTestSignals::silence(TTestSignals::samples(400)));
    // While listening goes on, silence is reported as measured, far below the chart's lower end of
    // -40. meterFallsWhenListeningStops() shows the other case, where the value is set to that
    // lower end.
    QCOMPARE(m_form->meter()->volume(), -90.309f);
    sing(69);
    QCOMPARE(m_form->sung().size(), 1);
    QCOMPARE(m_form->sung().first().pitch().midiNote(), 69);
    QVERIFY(programSettings()->hasMicrophoneSettings(kHeadset));
    QCOMPARE(programSettings()->microphone.value(kHeadset), 50);
    // The sound layer holds the same: the practice runner reads the program settings.
    QCOMPARE(TAudioSystem::instance()->settings().microphone.value(kHeadset), 50);
    picture(QStringLiteral("micsetup_single_pitch.png"));
    // Only the latest note shows; a low one goes to the bass staff.
    sing(48);
    // The low note has replaced the first one in sung() instead of being added to it.
    QCOMPARE(m_form->sung().size(), 1);
    QCOMPARE(m_form->sung().first().pitch().midiNote(), 48);
}

void TestMicSetup::gainFollowsDevice()
{
    open();
    auto *slider = child<QSlider>("gain");
    slider->setFocus();
    // One key press is one step, from 50 to 51, and it reaches the setting and the device at once.
    QTest::keyClick(slider, Qt::Key_Up);
    QCOMPARE(slider->value(), 51);
    QCOMPARE(programSettings()->microphone.value(kHeadset), 51);
    // The device holds its volume as a fraction, so 0.51 is scaled and rounded before comparing.
    QCOMPARE(qRound(m_mic->activeInput()->deviceVolume() * 100), 51);
    // The device's own change moves the slider and writes nothing.
    programSettings()->microphone.clear();
    // The mixers of the current device list are the newest three.
    const QList<TFakeMixerBackend *> &mixers = m_mic->provider()->inputMixers;
    // The list keeps the mixers of earlier device lists too. With six in it, 6 - 3 + 1 gives index
    // 4, the middle one of the newest three, which is the headset.
    mixers.at(mixers.size() - 3 + 1)->setVolume(0.4f);
    QCoreApplication::processEvents();
    QCOMPARE(slider->value(), 40);
    QVERIFY(programSettings()->microphone.isEmpty());
}

void TestMicSetup::chordForBass()
{
    open(voiceRanges[0], 0);
    choose("comboPractise", TfrmMicSetup::Chord);
    // Leaving single pitch ends the listening that began with open(); an exercise is recorded only
    // after the button is pressed.
    QVERIFY(!m_form->isSinglePitchMode());
    QVERIFY(!m_form->isRecording());
    QCOMPARE(text("btnStart"), QStringLiteral("Record"));
    const TMidiPlayNoteList &chord = m_form->exercise();
    QCOMPARE(chord.size(), 3);
    // The remainder of a MIDI number by 12 is the pitch class, so 0, 4 and 7 are C, E and G. For
    // example 48, 52 and 55 would pass.
    const QList<int> classes{0, 4, 7};
    for (int i = 0; i < 3; ++i) {
        const int midi = chord.at(i).pitch().midiNote();
        QCOMPARE(midi % 12, classes.at(i));
        // 60 is middle C; a bass gets the whole chord below it and within his own range.
        QVERIFY(midi < 60);
        QVERIFY(midi >= voiceRanges[0].low.midiNote() && midi <= voiceRanges[0].high.midiNote());
    }
    click("btnStart");
    QVERIFY(m_form->isRecording());
    QCOMPARE(text("btnStart"), QStringLiteral("Restart"));
    for (int i = 0; i < 3; ++i) {
        // The rendered voice may be empty; the note is then sung with the plain test tone, so the
        // test runs either way.
        const TSignal voice = TTestSignals::renderedVoice(QStringLiteral("oohs"), chord.at(i).pitch().midiNote());
        if (voice.isEmpty()) {
            sing(chord.at(i).pitch().midiNote());
        } else {
            m_mic->sing(voice);
            m_mic->sing(TTestSignals::silence(TTestSignals::samples(400)));
        }
        // Recording goes on after the first and second notes and ends by itself with the third, as
        // the chord has three.
        QCOMPARE(m_form->isRecording(), i < 2);
    }
    QCOMPARE(m_form->sung().size(), 3);
    QCOMPARE(text("btnStart"), QStringLiteral("Start"));
    picture(QStringLiteral("micsetup_chord.png"));
}

void TestMicSetup::replayTexts()
{
    open();
    choose("comboPractise", TfrmMicSetup::Interval);
    click("btnStart");
    // Two notes complete an interval and end the recording, right or wrong, which leaves something
    // to replay.
    sing(60, 600);
    sing(67, 600);
    QVERIFY(!m_form->isRecording());
    // A replay that ends by itself.
    click("btnReplay");
    QVERIFY(m_form->isReplaying());
    QCOMPARE(text("btnReplay"), QStringLiteral("Stop"));
    // The newest output is the one the replay plays on. Each completeNext() finishes one block,
    // and events are handled in between so that the replay can go on until no block is left.
    TFakeWaveOutputBackend *out = m_mic->provider()->outputBackends.last();
    while (out->completeNext())
        QCoreApplication::processEvents();
    // The end of the replay is noticed through the event loop, so it may come a little after the
    // last block.
    QTRY_VERIFY(!m_form->isReplaying());
    QCOMPARE(text("btnReplay"), QStringLiteral("Replay Singing"));
    // One stopped by hand.
    click("btnReplay");
    QVERIFY(m_form->isReplaying());
    click("btnReplay");
    QVERIFY(!m_form->isReplaying());
    QCOMPARE(text("btnReplay"), QStringLiteral("Replay Singing"));
    // Recording again stops a replay.
    click("btnReplay");
    // Pressed while the replay is still running: the form has to end it before it records.
    click("btnStart");
    QVERIFY(!m_form->isReplaying());
    QVERIFY(m_form->isRecording());
}

void TestMicSetup::exerciseShowsWhole_data()
{
    QTest::addColumn<int>("exercise");
    QTest::newRow("scale") << int(TfrmMicSetup::Scale);
    QTest::newRow("chord") << int(TfrmMicSetup::Chord);
}

// The exercise's staff shows every note at once, without scrolling.
void TestMicSetup::exerciseShowsWhole()
{
    QFETCH(int, exercise);
    open();
    choose("comboPractise", exercise);
    auto *staff = child<TNotation>("notation");
    QCOMPARE(staff->horizontalScrollBar()->maximum(), 0);
    // Compares the widths themselves as well as the scroll range, and prints both numbers if the
    // staff is too wide.
    QVERIFY2(staff->canvas()->width() <= staff->viewport()->width(),
             qPrintable(QStringLiteral("%1 in %2").arg(staff->canvas()->width()).arg(staff->viewport()->width())));
    // The chord has its own picture, taken in chordForBass().
    if (exercise == TfrmMicSetup::Scale)
        picture(QStringLiteral("micsetup_scale.png"));
}

void TestMicSetup::stoppedInputStartsAgain()
{
    open();
    choose("comboPractise", TfrmMicSetup::Scale);
    click("btnStart");
    QVERIFY(m_form->isRecording());
    // Stops the input at the sound layer, without the form's button. The form has to notice, or it
    // would go on showing "Restart" with nothing being recorded.
    TAudioSystem::instance()->stopMicrophone(false);
    QVERIFY(!m_form->isRecording());
    QCOMPARE(text("btnStart"), QStringLiteral("Start"));
    click("btnStart");
    QVERIFY(m_form->isRecording());
}

// The chosen microphone unplugged while listening: said so, listened to on
// the preferred device meanwhile, never stored in its place, and taken again
// by itself when it is back.
void TestMicSetup::deviceRemovedResumes()
{
    programSettings()->mic_input_device = kHeadset;
    open();
    QVERIFY(m_form->isRecording());
    // The new list lacks the headset. The form hears of it through the event loop, so the
    // following checks wait.
    m_mic->setInputs({kDefault, kLaptop}, 1);
    QTRY_VERIFY(m_form->isRecording());
    QTRY_COMPARE(m_boxes, QStringList{QStringLiteral("Sound input|The recording device \"%1\" is no longer available.")
                                          .arg(kHeadset)});
    QCOMPARE(m_form->judgement(), QStringLiteral("The recording device \"%1\" is no longer available.").arg(kHeadset));
    QCOMPARE(child<QComboBox>("micInputDeviceList")->currentText(), kLaptop);
    QCOMPARE(TAudioSystem::instance()->midiHub()->waveInput()->name(), kLaptop);
    QVERIFY(TAudioSystem::instance()->midiHub()->isWaveInputRecording());
    sing(67);
    QCOMPARE(m_form->sung().size(), 1);
    // The gain is stored under the laptop's name, because that device heard the note, while the
    // chosen microphone remains the headset in both copies of the settings.
    QVERIFY(programSettings()->hasMicrophoneSettings(kLaptop));
    QCOMPARE(programSettings()->mic_input_device, kHeadset);
    QCOMPARE(TAudioSystem::instance()->settings().mic_input_device, kHeadset);
    // back again
    m_mic->setInputs({kDefault, kHeadset, kLaptop}, 1);
    QTRY_COMPARE(TAudioSystem::instance()->midiHub()->waveInput()->name(), kHeadset);
    QVERIFY(m_form->isRecording());
    QCOMPARE(child<QComboBox>("micInputDeviceList")->currentText(), kHeadset);
    QVERIFY(m_form->judgement().isEmpty());
    sing(69);
    QCOMPARE(m_form->sung().first().pitch().midiNote(), 69);
    m_form->close();
    QCOMPARE(programSettings()->mic_input_device, kHeadset);
    // Only the loss brought up a message box; the return of the headset did not.
    QCOMPARE(m_boxes.size(), 1);
}

// With the chosen microphone away and nothing else that opens, the set-up
// listens to nothing and asks nothing; Start stays there to try again.
void TestMicSetup::awayDeviceWithoutFallback()
{
    programSettings()->mic_input_device = kHeadset;
    makeDevices({kDefault});
    // Has to be set before open(), which tries to listen at once. It makes the only remaining
    // device fail to open.
    m_mic->backend(0)->openError = QStringLiteral("The sound server's recording device is the monitor of an output, "
                                                  "not a microphone.");
    open();
    QVERIFY(!m_form->isRecording());
    QVERIFY(!TAudioSystem::instance()->midiHub()->isWaveInputRecording());
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
    QCOMPARE(m_form->judgement(), QStringLiteral("The recording device \"%1\" is no longer available.").arg(kHeadset));
    // Start is normally disabled in single pitch, since the form is listening already; here it is
    // the way to try again. The gain has no open device to act on, so it is disabled.
    QVERIFY(child<QPushButton>("btnStart")->isEnabled());
    QVERIFY(!child<QSlider>("gain")->isEnabled());
    // it comes back
    m_mic->setInputs({kDefault, kHeadset}, 0);
    // The stored choice was never replaced, so the headset is taken up as soon as it is listed,
    // without a click.
    QTRY_VERIFY(m_form->isRecording());
    QCOMPARE(TAudioSystem::instance()->midiHub()->waveInput()->name(), kHeadset);
    QVERIFY(!child<QPushButton>("btnStart")->isEnabled());
    QVERIFY(child<QSlider>("gain")->isEnabled());
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
}

// The meter falls to the floor when listening stops, and blocks analysed
// after that do not lift it.
void TestMicSetup::meterFallsWhenListeningStops()
{
    open();
    // Fed without the closing silence, so the meter is still high at the moment the listening
    // stops.
    m_mic->sing(TTestSignals::vibrato(69, TTestSignals::samples(500), 5.5, 25));
    QVERIFY(m_form->meter()->volume() > -20.0f);
    // Changing from single pitch to an exercise stops the input; nothing is recorded until Start
    // is pressed.
    choose("comboPractise", TfrmMicSetup::Scale);
    QVERIFY(!m_form->isRecording());
    QCOMPARE(m_form->meter()->volume(), m_form->meter()->chartMin());
    QCOMPARE(m_form->meter()->smoothVolume(), m_form->meter()->chartMin());
    QVERIFY(m_form->meter()->barLength() <= 1);
    m_mic->sing(TTestSignals::vibrato(69, TTestSignals::samples(300), 5.5, 25));
    QCOMPARE(m_form->meter()->volume(), m_form->meter()->chartMin());
}

void TestMicSetup::unwritableSettings()
{
    open();
    sing(62);
    const QString ini = programSettings()->iniFileAbsolutePath();
    QFile::remove(ini);
    // A directory now stands where the settings file belongs, so writing fails whatever rights the
    // user running the test has.
    QVERIFY(QDir().mkpath(ini));
    m_form->close();
    // Removed before the checks, since a failed check returns at once and would leave the
    // directory in the way of later tests.
    QDir(ini).removeRecursively();
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes.first().contains(QStringLiteral("can't save your changes.")), qPrintable(m_boxes.first()));
    QVERIFY(m_boxes.first().endsWith(QStringLiteral("\n\n") + ini) || m_boxes.first().contains(ini));
    QVERIFY(!m_boxes.first().contains(programSettings()->systemIniFilePath() + QStringLiteral("\n")));
    // The failed save must not keep the form open: it closes, stops the input and leaves the gain
    // in the settings in memory.
    QVERIFY(!m_form->isVisible());
    QVERIFY(programSettings()->hasMicrophoneSettings(kHeadset));
    QVERIFY(!TAudioSystem::instance()->midiHub()->isWaveInputRecording());
}

void TestMicSetup::closingKeepsTheSettings_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close") << QStringLiteral("button");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("the window's close") << QStringLiteral("window");
    QTest::newRow("a shutdown's reject") << QStringLiteral("reject");
}

void TestMicSetup::closingKeepsTheSettings()
{
    QFETCH(QString, how);
    open();
    QVERIFY(m_form->isRecording());
    // No note is sung in this test, so the entry found after closing was made by the closing
    // itself.
    QVERIFY(!programSettings()->hasMicrophoneSettings(kHeadset));
    // what was chosen is on disk before the device is asked to stop
    const QString ini = programSettings()->iniFileAbsolutePath();
    QString onDiskAtStop;
    // Backend 1 is the headset in the list from init(). The hook reads the settings file at the
    // moment the device is stopped, which shows whether the save came first.
    m_mic->backend(1)->onStop = [&] {
        QFile f(ini);
        if (f.open(QIODevice::ReadOnly))
            onDiskAtStop = QString::fromUtf8(f.readAll());
    };
    auto *close = child<QPushButton>("btnClose");
    QVERIFY(close && close->isVisible());
    QCOMPARE(close->text(), QStringLiteral("Close"));
    if (how == QLatin1String("button"))
        QTest::mouseClick(close, Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(m_form.get(), Qt::Key_Escape);
    else if (how == QLatin1String("window"))
        m_form->close();
    else
        m_form->reject();
    QVERIFY(!m_form->isVisible());
    // The hook refers to local variables of this test, so it is taken off before they go out of
    // scope.
    m_mic->backend(1)->onStop = nullptr;
    QVERIFY(!TAudioSystem::instance()->midiHub()->isWaveInputRecording());
    // the set-up is not asked for again for this microphone
    QVERIFY(programSettings()->hasMicrophoneSettings(kHeadset));
    QCOMPARE(programSettings()->microphone.value(kHeadset), 50);
    QVERIFY(programSettings()->mic_input);
    // The text would be empty if the device had never been stopped, and would lack the headset if
    // the save had come later.
    QVERIFY2(onDiskAtStop.contains(kHeadset), qPrintable(onDiskAtStop));
    QVERIFY(m_boxes.isEmpty());
}

void TestMicSetup::exerciseIsJudged_data()
{
    // The offset is in semitones and moves the second note only; the octaves move both. For an
    // exercise of 60 and 67, the rows sing 60 and 67, then 60 and 65, then 48 and 55.
    QTest::addColumn<int>("secondOffset");
    QTest::addColumn<int>("octaves");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("in tune") << 0 << 0 << QStringLiteral("Well done: every note was sung in tune.");
    QTest::newRow("a wrong note") << -2 << 0
                                  << QStringLiteral("1 of 2 notes were right. Listen to the recording with "
                                                    "\"Replay Singing\" and try again.");
    // Both notes are out by the same octave, so they count as right and the verdict only adds the
    // distance.
    QTest::newRow("an octave low") << 0 << -1 << QStringLiteral("Every note was right, but 1 octave too low.");
}

void TestMicSetup::exerciseIsJudged()
{
    QFETCH(int, secondOffset);
    QFETCH(int, octaves);
    QFETCH(QString, verdict);
    open();
    choose("comboPractise", TfrmMicSetup::Interval);
    QVERIFY(m_form->judgement().isEmpty());
    click("btnStart");
    // Taken from the exercise on show, so the test holds for whatever interval the form sets.
    const int first = m_form->exercise().at(0).pitch().midiNote() + 12 * octaves;
    const int second = m_form->exercise().at(1).pitch().midiNote() + 12 * octaves + secondOffset;
    sing(first, 700);
    // One note of two is not judged yet; the verdict waits for the whole exercise.
    QVERIFY(m_form->judgement().isEmpty());
    sing(second, 700);
    QCOMPARE(m_form->sung().size(), 2);
    QCOMPARE(m_form->judgement(), verdict);
    QVERIFY(child<QLabel>("labelResult")->isVisible());
    // a new try starts without the verdict
    click("btnStart");
    QVERIFY(m_form->judgement().isEmpty());
}

void TestMicSetup::silentMicrophoneStartsAgain()
{
    open();
    QVERIFY(m_form->isRecording());
    // Start is disabled as long as single pitch listens. Nothing is fed to the microphone here, so
    // the test waits in real time for the silence limit to run out, with a second to spare.
    QVERIFY(!child<QPushButton>("btnStart")->isEnabled());
    // nothing comes from the device
    QTRY_VERIFY_WITH_TIMEOUT(!m_form->isRecording(), TPumpWaveInput::kSilentMsecs + 1000);
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first(), QStringLiteral("Sound input|No sound is coming from the microphone."));
    QCOMPARE(m_form->judgement(), QStringLiteral("No sound is coming from the microphone."));
    // Now that listening has ended by itself, the button is the way back, and the next note is
    // heard as usual.
    QVERIFY(child<QPushButton>("btnStart")->isEnabled());
    click("btnStart");
    QVERIFY(m_form->isRecording());
    sing(69);
    QCOMPARE(m_form->sung().size(), 1);
}

QTEST_MAIN(TestMicSetup)
#include "tst_micsetup.moc"
