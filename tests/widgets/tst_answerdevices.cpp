/*
 * Drives the on-screen instruments and the play bar with no drill window and no sound card. The
 * first group of tests calls TScreenDevices::setup() with a set of allowed controllers, then
 * checks the chosen device, the windows handed to a recording host and the flags or signals on a
 * TMidiHub. The second group puts a TPlayControls bar over a fake wave backend and counts the
 * blocks that reach it. The program number, the audio singletons, the message box hook and the
 * score player are global, so they are set before use and reset for the next test.
 */
#include "widgets/forms.h"
#include "settings/programsettings.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "sound/sources/wavesource.h"
#include "sound/wave/wavefake.h"
#include "sound/wave/wavepump.h"
#include "widgets/instruments/guitarwidget.h"
#include "widgets/instruments/pianowidget.h"
#include "widgets/instruments/playcontrols.h"
#include "widgets/instruments/screendevices.h"
#include "widgets/instruments/solfegewidget.h"
#include "widgets/instruments/toolwindowhost.h"

#include <QBuffer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "tests/support/testtranslator.h"

#include <cmath>

namespace {

// The drill window's side of the screen devices, recorded.
class TRecordingHost : public IToolWindowHost
{
public:
    // Handed out by address, so the host has to outlive the devices. The tests declare the host
    // and the hub before TScreenDevices, and C++ then destroys the devices first.
    QWidget widget;
    // One text per host call, in call order, built with the window title at that moment. Tests
    // compare whole entries such as "keyboard Guitar drop side".
    QStringList calls;
    // The windows the host would be showing now; they are not owned here.
    TToolWindow *keyboard = nullptr;
    TToolWindow *side = nullptr;

    QWidget *hostWidget() override { return &widget; }
    // A side window survives this call unless dropSide is set, so a ladder and a piano can be up
    // together.
    void setKeyboardToolWindow(TToolWindow *window, bool dropSide) override
    {
        calls << QStringLiteral("keyboard %1%2").arg(window->windowTitle(), dropSide ? " drop side" : "");
        keyboard = window;
        if (dropSide)
            side = nullptr;
    }
    // Clears the keyboard window. To end with both windows, the side one has to be set first and
    // the keyboard one after it without dropSide.
    void setSideToolWindow(TToolWindow *window) override
    {
        calls << QStringLiteral("side %1").arg(window->windowTitle());
        side = window;
        keyboard = nullptr;
    }
    void dropToolWindows() override
    {
        calls << QStringLiteral("drop");
        keyboard = side = nullptr;
    }
};

// Builds the input for setup(). Devices are numbered 0 piano, 1 guitar, 2 solfege ladder, 3 MIDI
// keyboard, and -1 means none. anyAllowed is derived from the four flags, so it can't contradict
// them.
TAnswerDevices controllers(bool piano, bool guitar, bool solfege, bool midi, int defaultDevice,
                              bool inputEnabled = true)
{
    TAnswerDevices c;
    c.pianoAllowed = piano;
    c.guitarAllowed = guitar;
    c.solfegeAllowed = solfege;
    c.midiInAllowed = midi;
    c.defaultController = defaultDevice;
    c.anyAllowed = piano || guitar || solfege || midi;
    c.inputEnabled = inputEnabled;
    return c;
}

// Shown and expected pitches both come from here, so comparing them as TPitch values does not
// depend on how a note is spelled.
TPitch pitch(int midi)
{
    TPitch p;
    p.setFromMidi(midi, true);
    return p;
}

// A complete wave file in memory, about 45 ms long (2000 samples at 44100 per second). It is short
// enough that the play tests expect it to go out as one block.
QByteArray toneWave()
{
    QVector<float> samples(2000);
    // One period takes 44100 / 441 = 100 samples, so the buffer holds 20 whole periods. The peak
    // is 0.5, first reached at i = 25, where the angle is a quarter turn.
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * float(std::sin(2 * M_PI * 441.0 * i / 44100.0));
    QBuffer out;
    writeMonoWave(samples, &out, 44100);
    return out.data();
}

// The audio facade over a fake sound card, with message boxes recorded.
struct TSoundRig
{
    // The wave system keeps a pointer to this member, so it has to be released in the destructor
    // body, before the members go.
    TFakeWaveDeviceProvider provider;
    QList<TMessageBoxRecord> boxes;
    // The hook in force before the rig, put back by the destructor.
    TMessageBoxHook previous;

    TSoundRig()
    {
        // Instances left from earlier are dropped before the factory changes; otherwise a test
        // could go on using a wave system that is not built on this provider.
        TAudioSystem::releaseInstance();
        TWaveSystem::release();
        provider.outputs << TFakeWaveDeviceProvider::device(QStringLiteral("Speakers"));
        TWaveSystem::setFactory([this] { return new TPumpWaveSystem(&provider); });
        // Answering Ok at once keeps a modal box from blocking the test run, and the record lets a
        // test check the title and text.
        previous = setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return QMessageBox::Ok;
        });
    }
    ~TSoundRig()
    {
        // The audio facade goes before the wave system, as in the constructor. The factory and the
        // hook both capture this, so neither may stay installed after the rig is gone.
        TAudioSystem::releaseInstance();
        TWaveSystem::release();
        TWaveSystem::setFactory(nullptr);
        setMessageBoxHook(previous);
    }
    // value(0) gives null instead of asserting while no output has been opened, so call this only
    // after a play has started.
    TFakeWaveOutputBackend *backend() const { return provider.outputBackends.value(0); }
    // Sums over the provider's whole list, so the count is the same whether a second play reuses a
    // backend or opens another.
    int blocksWritten() const
    {
        int n = 0;
        for (TFakeWaveOutputBackend *b : provider.outputBackends)
            n += b->written.size();
        return n;
    }
};

// Looks up by object name. An unknown name gives null and the callers dereference the result
// directly, so a button renamed in the bar has to be renamed in these tests too.
QPushButton *button(TPlayControls &bar, const char *name)
{
    return bar.findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

class TestAnswerDevices : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row, so the 2 set by
    // noDisplayPianoForTheSiblingProgram() does not reach the next test.
    void init() { programSettings()->appNum = 1; }
    void nothingAllowedHidesEverything();
    void midiKeyboardOnlyShowsADisplayPiano();
    void noDisplayPianoForTheSiblingProgram();
    void switchingCarriesTheMarks();
    void midiKeyboardDefaultSelectsThePiano();
    void windowTitlesFollowTheLanguage();
    void setupKeepsOrDefaults_data();
    void setupKeepsOrDefaults();
    void hubFlagsFollowInputEnabled_data();
    void hubFlagsFollowInputEnabled();
    void pianoClicksReachTheHub();

    void noSourceDisablesThePlayBar();
    void soundDataReplacesTheScore();
    void facadeErrorShowsABox();
    void stopAllReturnsEveryBarToIdle();
    void skipBack();
    void scoreWithoutNotesStaysIdle();
};

void TestAnswerDevices::nothingAllowedHidesEverything()
{
    TRecordingHost host;
    TMidiHub hub;
    TScreenDevices devices(nullptr, nullptr);
    devices.setMidiHub(&hub);
    devices.setHost(&host);
    // Shows the piano first, so that the second setup has something to hide. isVisible() is also
    // false for a window that was never shown, so the change of stateFlag() from true to false is
    // the real proof.
    devices.setup(controllers(true, false, false, false, 0), TSolfegeOptions());
    QVERIFY(devices.piano() && devices.piano()->stateFlag());
    // Connected after the first setup, so the count of 1 belongs to the second setup alone.
    QSignalSpy buttons(&devices, &TScreenDevices::setControllerButtons);
    devices.setup(controllers(false, false, false, false, -1), TSolfegeOptions());
    QCOMPARE(devices.currentDevice(), -1);
    QVERIFY(!devices.piano()->stateFlag());
    QVERIFY(!devices.piano()->isVisible());
    QCOMPARE(buttons.count(), 1);
    // Three button flags, then the current device.
    QCOMPARE(buttons.at(0), (QVariantList{false, false, false, -1}));
    QCOMPARE(host.calls.last(), QStringLiteral("drop"));
}

void TestAnswerDevices::midiKeyboardOnlyShowsADisplayPiano()
{
    TRecordingHost host;
    TMidiHub hub;
    TScreenDevices devices(nullptr, nullptr);
    devices.setMidiHub(&hub);
    devices.setHost(&host);
    QSignalSpy buttons(&devices, &TScreenDevices::setControllerButtons);
    // With the MIDI keyboard as the only controller the piano is output: it is disabled but still
    // marks notes. The MIDI keyboard has no button flag of its own, so the three flags stay false
    // while the device is 3.
    devices.setup(controllers(false, false, false, true, 3), TSolfegeOptions());
    QCOMPARE(devices.currentDevice(), 3);
    QVERIFY(devices.displayOnlyPiano());
    TPianoWidgetDesktop *piano = devices.piano();
    QVERIFY(piano && piano->stateFlag());
    QVERIFY(!piano->isEnabled());
    QCOMPARE(host.keyboard, static_cast<TToolWindow *>(piano));
    // The missing " drop side" shows that dropSide was false.
    QCOMPARE(host.calls.last(), QStringLiteral("keyboard Piano"));
    QCOMPARE(buttons.last(), (QVariantList{false, false, false, 3}));

    devices.showNote(pitch(64), false);
    QVERIFY(piano->isMarked(64));
    QSignalSpy events(piano, &TPianoWidget::pianoEvent);
    // Gives the window a size of at least 400 by 200, so that the click, halfway across and 5
    // pixels above the bottom edge, lands inside it.
    piano->resize(piano->sizeHint().expandedTo(QSize(400, 200)));
    QTest::mouseClick(piano, Qt::LeftButton, Qt::NoModifier, QPoint(piano->width() / 2, piano->height() - 5));
    QCOMPARE(events.count(), 0);
    // The click must neither send an event nor wipe the note that was shown before it.
    QVERIFY(piano->isMarked(64));
}

void TestAnswerDevices::noDisplayPianoForTheSiblingProgram()
{
    programSettings()->appNum = 2;
    TRecordingHost host;
    TMidiHub hub;
    TScreenDevices devices(nullptr, nullptr);
    devices.setMidiHub(&hub);
    devices.setHost(&host);
    // The same controllers as in midiKeyboardOnlyShowsADisplayPiano(), but with program number 2:
    // device 3 is still current, yet no piano is created and the host gets a single "drop".
    devices.setup(controllers(false, false, false, true, 3), TSolfegeOptions());
    QCOMPARE(devices.currentDevice(), 3);
    QVERIFY(!devices.displayOnlyPiano());
    QVERIFY(!devices.piano());
    QCOMPARE(host.calls, QStringList{QStringLiteral("drop")});
    // The ladder with the MIDI keyboard: no piano beside it either.
    devices.setup(controllers(false, false, true, true, 2), TSolfegeOptions());
    QVERIFY(!devices.piano());
    QCOMPARE(host.calls.last(), QStringLiteral("side Solfege"));
}

void TestAnswerDevices::switchingCarriesTheMarks()
{
    TRecordingHost host;
    TMidiHub hub;
    TScreenDevices devices(nullptr, nullptr);
    devices.setMidiHub(&hub);
    devices.setHost(&host);
    devices.setup(controllers(true, true, false, false, 0), TSolfegeOptions());
    devices.showNotes({pitch(64), pitch(67)}, false);
    QCOMPARE(devices.piano()->marks().size(), 2);
    // Switching moves the marks: the guitar takes over 64 and 67 in the order shown and the piano
    // is left empty. Only the last mark, 67, is expected to be held.
    devices.selectController(1);
    QCOMPARE(devices.currentDevice(), 1);
    TGuitarWidgetDesktop *guitar = devices.guitar();
    QVERIFY(guitar && guitar->stateFlag());
    QVERIFY(!devices.piano()->stateFlag());
    QVERIFY(devices.piano()->marks().isEmpty());
    QList<TPitch> marked;
    guitar->markedNotes(marked);
    QCOMPARE(marked, (QList<TPitch>{pitch(64), pitch(67)}));
    QCOMPARE(guitar->marks().at(0).held, false);
    QCOMPARE(guitar->marks().at(1).held, true);
    QCOMPARE(host.calls.last(), QStringLiteral("keyboard Guitar drop side"));
    // And back again.
    devices.selectController(0);
    QCOMPARE(devices.piano()->marks().size(), 2);
    QCOMPARE(devices.piano()->marks().at(0).held, false);
    QVERIFY(guitar->marks().isEmpty());
    QVERIFY(!guitar->stateFlag());
}

void TestAnswerDevices::midiKeyboardDefaultSelectsThePiano()
{
    TRecordingHost host;
    TMidiHub hub;
    TScreenDevices devices(nullptr, nullptr);
    devices.setMidiHub(&hub);
    devices.setHost(&host);
    // Device 3 is the default, but an allowed on-screen piano is chosen instead and stays enabled
    // for answers.
    devices.setup(controllers(true, false, false, true, 3), TSolfegeOptions());
    QCOMPARE(devices.currentDevice(), 0);
    QVERIFY(!devices.displayOnlyPiano());
    QVERIFY(devices.piano()->isEnabled());
    // With the ladder instead of the piano the ladder answers and a piano shows the notes.
    devices.setup(controllers(false, false, true, true, 3), TSolfegeOptions());
    QCOMPARE(devices.currentDevice(), 2);
    QVERIFY(devices.displayOnlyPiano());
    QVERIFY(devices.solfege()->stateFlag());
    QVERIFY(devices.piano()->stateFlag());
    QVERIFY(!devices.piano()->isEnabled());
    // The recorder clears the keyboard window when a side window arrives, so seeing both here
    // means the ladder was set first and the piano after it, without dropSide.
    QCOMPARE(host.side, static_cast<TToolWindow *>(devices.solfege()));
    QCOMPARE(host.keyboard, static_cast<TToolWindow *>(devices.piano()));
    devices.showNote(pitch(60), false);
    QVERIFY(devices.piano()->isMarked(60));
}

void TestAnswerDevices::windowTitlesFollowTheLanguage()
{
    TRecordingHost host;
    TMidiHub hub;
    TScreenDevices devices(nullptr, nullptr);
    devices.setMidiHub(&hub);
    devices.setHost(&host);
    devices.setup(controllers(true, true, true, false, 0), TSolfegeOptions());
    // Setup selects only device 0. The guitar and the ladder are selected in turn so that all
    // three windows exist before their pointers are used below.
    devices.selectController(1);
    devices.selectController(2);
    TTestTranslator translator;
    // The titles are looked up in the context "TScreenDevices", not in that of the widget classes,
    // so the translations have to be registered under that name.
    translator.add("TScreenDevices", "Piano", QStringLiteral("Klavier"));
    translator.add("TScreenDevices", "Guitar", QStringLiteral("Gitarre"));
    translator.add("TScreenDevices", "Solfege", QStringLiteral("Solmisation"));
    // The casts give the list one element type, which a braced list in a range-for needs.
    for (QWidget *w : {static_cast<QWidget *>(devices.piano()), static_cast<QWidget *>(devices.guitar()),
                       static_cast<QWidget *>(devices.solfege())})
        TTestTranslator::languageChanged(w);
    QCOMPARE(devices.piano()->windowTitle(), QStringLiteral("Klavier"));
    QCOMPARE(devices.guitar()->windowTitle(), QStringLiteral("Gitarre"));
    QCOMPARE(devices.solfege()->windowTitle(), QStringLiteral("Solmisation"));
}

void TestAnswerDevices::setupKeepsOrDefaults_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("defaultDevice");
    QTest::addColumn<bool>("guitarAllowed");
    QTest::addColumn<int>("current");
    QTest::newRow("current kept while allowed") << 1 << 0 << true << 1;
    QTest::newRow("default when current not allowed") << 1 << 0 << false << 0;
    // The second setup allows only the piano but names device 2. The result is -1: there is no
    // fallback to a device that merely happens to be allowed.
    QTest::newRow("none when the default is not allowed") << 1 << 2 << false << -1;
}

void TestAnswerDevices::setupKeepsOrDefaults()
{
    QFETCH(int, before);
    QFETCH(int, defaultDevice);
    QFETCH(bool, guitarAllowed);
    QFETCH(int, current);
    TMidiHub hub;
    TScreenDevices devices(nullptr, nullptr);
    devices.setMidiHub(&hub);
    // Passing the starting device as the default makes it current, which the next line confirms.
    // No host is set in this test, so setup() also has to work without one.
    devices.setup(controllers(true, true, false, false, before), TSolfegeOptions());
    QCOMPARE(devices.currentDevice(), before);
    devices.setup(controllers(true, guitarAllowed, false, false, defaultDevice), TSolfegeOptions());
    QCOMPARE(devices.currentDevice(), current);
}

void TestAnswerDevices::hubFlagsFollowInputEnabled_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("inputEnabled");
    // Three devices times two input states give six rows, named like "device 0, input on".
    for (int d = 0; d < 3; ++d)
        for (bool on : {true, false})
            QTest::addRow("device %d, input %s", d, on ? "on" : "off") << d << on;
}

void TestAnswerDevices::hubFlagsFollowInputEnabled()
{
    QFETCH(int, device);
    QFETCH(bool, inputEnabled);
    TMidiHub hub;
    // The flags start at the opposite of what is expected, so the checks pass only if setup()
    // really writes them. For the row with input on they start false and must become true.
    hub.acceptPiano = hub.echoToPiano = hub.acceptGuitar = hub.echoToGuitar = !inputEnabled;
    hub.acceptSolfege = hub.echoToSolfege = !inputEnabled;
    TScreenDevices devices(nullptr, nullptr);
    devices.setMidiHub(&hub);
    devices.setup(controllers(device == 0, device == 1, device == 2, false, device, inputEnabled), TSolfegeOptions());
    // Indexed by device number, so the order has to stay piano, guitar, ladder.
    const bool accept[] = {hub.acceptPiano, hub.acceptGuitar, hub.acceptSolfege};
    const bool echo[] = {hub.echoToPiano, hub.echoToGuitar, hub.echoToSolfege};
    QCOMPARE(accept[device], inputEnabled);
    QCOMPARE(echo[device], inputEnabled);
    QWidget *window = device == 0   ? static_cast<QWidget *>(devices.piano())
                      : device == 1 ? static_cast<QWidget *>(devices.guitar())
                                    : static_cast<QWidget *>(devices.solfege());
    QCOMPARE(window->isEnabled(), inputEnabled);
    // The ladder also carries the input state in its own options. setup() gets default options
    // here, so the value has to come from the controllers.
    if (device == 2) {
        QCOMPARE(devices.solfege()->options().inputEnabled, inputEnabled);
        QVERIFY(devices.solfege()->options().showWindow);
    }
}

void TestAnswerDevices::pianoClicksReachTheHub()
{
    TMidiHub hub;
    TScreenDevices devices(nullptr, nullptr);
    devices.setMidiHub(&hub);
    devices.setup(controllers(true, true, false, false, 0), TSolfegeOptions());
    QSignalSpy on(&hub, &TMidiHub::noteOn);
    TPianoWidgetDesktop *piano = devices.piano();
    // Emitted directly rather than by a click, so the test needs no key geometry.
    emit piano->pianoEvent(TNoteNameClass::nnE, 4, 90);
    QCOMPARE(on.count(), 1);
    devices.selectController(1);
    emit devices.guitar()->guitarEvent(TNoteNameClass::nnA, 4, true);
    QCOMPARE(on.count(), 2);
    // The piano was detached: its events no longer reach the hub.
    emit piano->pianoEvent(TNoteNameClass::nnE, 4, 90);
    QCOMPARE(on.count(), 2);
    // Closing leaves the getters null, so window pointers must be fetched again after it.
    devices.closeAll();
    QVERIFY(!devices.piano() && !devices.guitar());
}

void TestAnswerDevices::noSourceDisablesThePlayBar()
{
    // Declared before the bar, so the bar is destroyed while the audio singletons still exist.
    TSoundRig rig;
    TPlayControls bar;
    QCOMPARE(bar.objectName(), QStringLiteral("PlayControls"));
    QVERIFY(!bar.isEnabled());
    // The bar is never shown, so isVisible() would be false for every button. isHidden() tells
    // only whether the button itself was hidden.
    QVERIFY(button(bar, "btnStop")->isHidden());
    QVERIFY(button(bar, "btnSkipBack")->isHidden());
    QCOMPARE(button(bar, "btnPlay")->property("style").toString(), QStringLiteral("btnTool"));
    QSignalSpy play(&bar, &TPlayControls::playClicked);
    QTest::mouseClick(button(bar, "btnPlay"), Qt::LeftButton);
    QCOMPARE(play.count(), 0);
    QVERIFY(!bar.isPlaying());
    // Empty sound data counts as no source, so the bar stays disabled.
    bar.setSoundData(QByteArray());
    QVERIFY(!bar.isEnabled());
    QCOMPARE(rig.blocksWritten(), 0);
}

void TestAnswerDevices::soundDataReplacesTheScore()
{
    TSoundRig rig;
    int scorePlays = 0;
    // Counts the calls and returns true, as if playback had started. The player is static and
    // captures a local by reference, so it has to be cleared before this function ends.
    TPlayControls::setScorePlayer([&](TNotationScore *) { return ++scorePlays > 0; });
    TPlayControls bar;
    bar.setPlayToolTip(QStringLiteral("Play the example"));
    // The address of an int, not a real score: nothing this test reaches may dereference it.
    auto *score = reinterpret_cast<TNotationScore *>(&scorePlays);
    bar.setScore(score);
    QVERIFY(bar.isEnabled());
    bar.setSoundData(toneWave());
    // Sound data takes the place of the score, and the later count of 0 score plays confirms that
    // the click used the data.
    QVERIFY(!bar.score());
    QSignalSpy play(&bar, &TPlayControls::playClicked);
    QTest::mouseClick(button(bar, "btnPlay"), Qt::LeftButton);
    QCOMPARE(play.count(), 1);
    QCOMPARE(scorePlays, 0);
    QVERIFY(bar.isPlaying());
    QCOMPARE(rig.blocksWritten(), 1);
    QCOMPARE(bar.toolTip(), QStringLiteral("Stop playing"));
    QVERIFY(button(bar, "btnPlay")->isHidden());
    QVERIFY(!button(bar, "btnStop")->isHidden());
    // The wave output reports the end: idle again with the idle tool tip.
    rig.backend()->completeNext();
    // Lets the end report pass through the event loop before the bar's state is read.
    QCoreApplication::processEvents();
    QVERIFY(!bar.isPlaying());
    QCOMPARE(bar.toolTip(), QStringLiteral("Play the example"));
    TPlayControls::setScorePlayer(nullptr);
}

void TestAnswerDevices::facadeErrorShowsABox()
{
    TSoundRig rig;
    TPlayControls bar;
    bar.setSoundData(QByteArray("not a sound at all"));
    QTest::mouseClick(button(bar, "btnPlay"), Qt::LeftButton);
    QVERIFY(!bar.isPlaying());
    QCOMPARE(rig.boxes.size(), 1);
    QCOMPARE(rig.boxes.at(0).title, QStringLiteral("Could not start playback"));
    // The message quotes the first four bytes in hex: "not " is 6e, 6f, 74, 20.
    QVERIFY(rig.boxes.at(0).text.contains(QStringLiteral("Unknown sound data starting with 6e6f7420")));
}

void TestAnswerDevices::stopAllReturnsEveryBarToIdle()
{
    TSoundRig rig;
    TPlayControls first, second;
    first.setSoundData(toneWave());
    second.setSoundData(toneWave());
    QTest::mouseClick(button(first, "btnPlay"), Qt::LeftButton);
    QVERIFY(first.isPlaying());
    // Both bars share one audio facade, so starting the second returns the first to idle at once,
    // before any events are processed.
    QTest::mouseClick(button(second, "btnPlay"), Qt::LeftButton);
    QVERIFY(second.isPlaying());
    QVERIFY(!first.isPlaying());
    TAudioSystem::instance()->stopAll();
    QCoreApplication::processEvents();
    QVERIFY(!first.isPlaying());
    QVERIFY(!second.isPlaying());
    // Being interrupted is not an error, so no box may appear.
    QVERIFY(rig.boxes.isEmpty());
}

void TestAnswerDevices::skipBack()
{
    TSoundRig rig;
    TPlayControls bar;
    bar.setSkipBackVisible(true);
    QVERIFY(!button(bar, "btnSkipBack")->isHidden());
    bar.setSoundData(toneWave());
    QSignalSpy back(&bar, &TPlayControls::backClicked);
    QSignalSpy play(&bar, &TPlayControls::playClicked);
    // While idle, skipping back only emits backClicked: nothing starts and no block is written.
    QTest::mouseClick(button(bar, "btnSkipBack"), Qt::LeftButton);
    QCOMPARE(back.count(), 1);
    QCOMPARE(play.count(), 0);
    QVERIFY(!bar.isPlaying());
    QCOMPARE(rig.blocksWritten(), 0);
    QTest::mouseClick(button(bar, "btnPlay"), Qt::LeftButton);
    QCOMPARE(rig.blocksWritten(), 1);
    // While playing, it starts the sound again. playClicked goes from 1 to 2 and a second block is
    // written, though the play button was pressed once.
    QTest::mouseClick(button(bar, "btnSkipBack"), Qt::LeftButton);
    QCOMPARE(back.count(), 2);
    QCOMPARE(play.count(), 2);
    QVERIFY(bar.isPlaying());
    QCOMPARE(rig.blocksWritten(), 2);
    // Stop from the bar itself.
    QSignalSpy stop(&bar, &TPlayControls::stopClicked);
    // Toggling while the sound plays stops it and emits stopClicked.
    bar.togglePlay();
    QCOMPARE(stop.count(), 1);
    QVERIFY(!bar.isPlaying());
}

void TestAnswerDevices::scoreWithoutNotesStaysIdle()
{
    TSoundRig rig;
    // A player that returns false did not start anything. The bar then stays idle without a box,
    // unlike the failure in facadeErrorShowsABox().
    TPlayControls::setScorePlayer([](TNotationScore *) { return false; });
    TPlayControls bar;
    int dummy = 0;
    bar.setScore(reinterpret_cast<TNotationScore *>(&dummy));
    QTest::mouseClick(button(bar, "btnPlay"), Qt::LeftButton);
    QVERIFY(!bar.isPlaying());
    QVERIFY(rig.boxes.isEmpty());
    TPlayControls::setScorePlayer(nullptr);
}

// The test class is defined in a source file, so the moc output has to be included below or its
// meta-object would be missing at link time.
QTEST_MAIN(TestAnswerDevices)
#include "tst_answerdevices.moc"
