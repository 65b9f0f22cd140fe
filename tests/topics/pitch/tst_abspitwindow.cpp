// The absolute pitch window offscreen (keyboard notes through the hub, the
// staff, the refused submission, sung recall through the fake microphone,
// sine tones) and the key-sounding panel for lesson pages.

#include <QtTest>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include <cmath>

#include "core/random.h"
#include "drills/drillbuttonbox.h"
#include "leveleditors/selectnotewidget.h"
#include "notation/editor/notation.h"
#include "sound/analysis/tonegen.h"
#include "sound/wave/wavedevices.h"
#include "sound/midi/midimessages.h"
#include "tests/leveleditors/shots.h"
#include "tests/topics/pitch/pitchtestsupport.h"
#include "topics/pitch/sabspitdrill.h"
#include "topics/pitch/sabspitdrillform.h"
#include "topics/pitch/sabspitinfowidget.h"
#include "topics/pitch/sabspitlevel.h"
#include "topics/pitch/sabspittopic.h"
#include "widgets/instruments/pianowidget.h"
#include "widgets/instruments/screendevices.h"
#include "widgets/widgetinterface.h"

namespace {

// Frequency of a tone from its upward zero crossings.
double measuredHz(const QVector<float> &s)
{
    // Positions of the first and the latest upward crossing; the latest one closes the last whole
    // period counted in cycles.
    int first = -1, last = -1, cycles = 0;
    for (int i = 1; i < s.size(); ++i) {
        if (s.at(i - 1) <= 0.0f && s.at(i) > 0.0f) {
            // The first crossing only opens the measurement, so cycles counts gaps, not crossings:
            // crossings at samples 10, 110 and 210 give 2 cycles over 200 samples.
            if (first < 0)
                first = i;
            else
                ++cycles;
            last = i;
        }
    }
    // With no crossing or a single one, first equals last, so returning here also keeps the
    // division below away from zero.
    if (cycles == 0)
        return 0.0;
    // Measuring over the whole stretch spreads the one-sample error of each end across many
    // periods, which is what allows the tight tolerances in the tests.
    return cycles * double(TToneGen::kSampleRate) / double(last - first);
}

// A drill with one hand-made level and the form that shows it. The constructor fills the level
// before the form is built; tests then change single level fields and call start(), which can be
// repeated for a further question.
struct Window {
    Window(const QString &types, const QList<int> &pitches, int low, int high) : drill(&absPitTopic())
    {
        level = new TSAbsPitLevel(&drill);
        // Each character of the literal stands for one slot: "1" is slot 0, "2" slot 1, "c" slot 2
        // and "r" slot 3. The string "r" therefore leaves only slot 3 on.
        for (int i = 0; i < 4; ++i)
            level->questionTypes[i] = types.contains(QLatin1Char("12cr"[i]));
        // Pitch classes count semitones up from C, so {0} allows only C and {9} only A; list
        // entries outside 0 to 11 have no effect.
        for (int i = 0; i < 12; ++i)
            level->pitches.pitchClasses[i] = pitches.contains(i);
        // Sine tones stay off unless a test asks for them, so the other tests get questions played
        // through MIDI.
        level->allowSineWaves = false;
        level->startNoteRange.range.rangeKind = 3;
        // Equal bounds pin the question to one note: 57 to 57 with pitch class 9 leaves only the A
        // that the recall test sings.
        level->startNoteRange.range.low.setFromMidi(low, true);
        level->startNoteRange.range.high.setFromMidi(high, true);
        // The level was already handed to the drill through its constructor, so the list is told
        // not to own it before the level is appended.
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        // Index of the level just appended, the only one in the list.
        drill.currentLevel = 0;
        drill.drillOptions.randomInstrument = false;
        // The form comes last because it is given the drill with its level list and current level
        // already in place.
        form.reset(new TSAbsPitDrillForm(&drill, nullptr));
        form->resize(500, 430);
    }
    // Makes a new question through the form and returns whether that worked. The text in r is
    // dropped, so a failure shows up only as false.
    bool start()
    {
        TTaskResult r;
        const bool ok = form->startQuestion(r);
        // Stops the pending playback, so a question does not start sounding while the test presses
        // keys or checks that the player is silent.
        form->playTimer.stop();
        return ok;
    }
    // The box is found by its object name. findChild returns null for an unknown name, so renaming
    // the widget in the form makes this lookup crash.
    QPushButton *button(TDrillButtonBox::DrillButton which) const
    {
        return form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"))->button(which);
    }
    TSelectNoteWidget *staff() const { return form->findChild<TSelectNoteWidget *>(QStringLiteral("selectNote")); }
    // Counts the notes the staff would play, which shows what has been entered before anything is
    // submitted.
    int staffNotes() const
    {
        TMidiPlayNoteList list;
        staff()->playNotes(list);
        return list.size();
    }
    // Sends a key press or release through the shared MIDI hub, as a connected keyboard would. It
    // is static because the hub, not this object, passes the event on; tests call
    // setInputConnected(true) on the form first.
    static void key(int midi, bool down)
    {
        int octave = 0;
        // The call fills octave by reference, so it needs a statement of its own: as an argument
        // of pianoEvent it could be evaluated after octave had been read.
        const TNoteName name = noteNameForMidi(midi, true, octave);
        // A velocity of 0 stands for the release of the key.
        TAudioSystem::instance()->midiHub()->pianoEvent(name, octave, down ? 100 : 0);
    }
    TSAbsPitDrill drill;
    TSAbsPitLevel *level;
    // Declared after the drill, so it is destroyed first and never outlives the drill it points
    // to.
    std::unique_ptr<TSAbsPitDrillForm> form;
};

} // namespace

// Every test builds its TPitchRig before the window or widget, and since locals die in reverse
// order, the rig with its audio objects and recorded message boxes is still there when the window
// goes.
class TestAbsPitWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Makes the type known to Qt's meta-object system by name, which queued signals that carry
        // a note name need.
        qRegisterMetaType<TNoteName>("TNoteName");
        installWidgetInterfaces();
    }
    void twoKeysAndOneReleaseSubmit();
    void aThirdKeyIsNotAdded();
    void tooFewNotesAreRefused();
    void hiddenStaffStillCollects();
    void onScreenKeyboardAndReplayAfterRecall();
    void recallStartStop();
    void recallTakesASungNote();
    void sineQuestionUsesTheTuning();
    void infoWidget();
};

// The answer goes in on the first release, not on the second press. Only C is allowed between 48
// and 60, so the two pitches can only be 48 and 60 and these keys are the right answer.
void TestAbsPitWindow::twoKeysAndOneReleaseSubmit()
{
    TPitchRig rig;
    Window w("2", {0}, 48, 60);
    QVERIFY(w.start());
    w.form->show();
    QCOMPARE(w.form->findChild<QStackedWidget *>(QStringLiteral("pageStack"))->currentWidget()->objectName(),
             QStringLiteral("StaffPage"));
    QCOMPARE(w.button(TDrillButtonBox::Submit)->text(), QStringLiteral("&Submit"));
    QCOMPARE(w.form->findChild<QLabel *>(QStringLiteral("Prompt"))->text(), QStringLiteral("Enter the two pitches."));
    QVERIFY(w.staff()->allowChords());
    QCOMPARE(leftoverText(w.form.get()), QString());
    QVERIFY(saveShot(w.form.get(), QStringLiteral("abspit_window")));
    w.form->setInputConnected(true);
    QSignalSpy ended(w.form.get(), &TSAbsPitDrillForm::questionEnded);
    Window::key(48, true);
    Window::key(60, true);
    // Both keys are down and the count is complete, yet nothing may be submitted before a key
    // comes up.
    QCOMPARE(ended.count(), 0);
    Window::key(60, false);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(w.drill.enteredList.size(), 2);
    w.drill.checkAnswer();
    QVERIFY(w.drill.answerCorrect);
    w.form->setInputConnected(false);
}

// Three keys are held for a two-pitch question. The third press must leave the staff at two notes,
// and the release of 52 then submits those two.
void TestAbsPitWindow::aThirdKeyIsNotAdded()
{
    TPitchRig rig;
    Window w("2", {0}, 48, 60);
    QVERIFY(w.start());
    w.form->setInputConnected(true);
    QSignalSpy ended(w.form.get(), &TSAbsPitDrillForm::questionEnded);
    Window::key(48, true);
    Window::key(52, true);
    Window::key(60, true);
    QCOMPARE(w.staffNotes(), 2);
    Window::key(52, false);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(w.drill.enteredList.size(), 2);
    w.form->setInputConnected(false);
}

void TestAbsPitWindow::tooFewNotesAreRefused()
{
    TPitchRig rig;
    Window w("1", {0}, 48, 72);
    QVERIFY(w.start());
    // Turned into a three-note chord question.
    w.drill.questionType = TSAbsPitLevel::Chord;
    // The one-pitch question is replaced by hand with C, E and G, three notes, which is the number
    // the refusal text must name.
    w.drill.questionList.clear();
    w.drill.questionList.setFromPlayString(QStringLiteral("L2O5CEG"), true);
    w.drill.playedList = w.drill.questionList;
    // Only the copy used for playback has its chord mode changed; questionList stays as it was
    // parsed.
    w.drill.playedList.setChordMode(false, true, 1);
    // The form still shows the old question, so it is refreshed, and the timer is stopped again
    // just as start() does.
    w.form->showQuestion();
    w.form->playTimer.stop();
    w.form->setInputConnected(true);
    QSignalSpy ended(w.form.get(), &TSAbsPitDrillForm::questionEnded);
    Window::key(60, true);
    Window::key(60, false);
    // One note of three is entered and its key is up, but an incomplete answer must not submit
    // itself.
    QCOMPARE(ended.count(), 0);
    // An explicit Submit with one note of three has to be refused with a message box, and the
    // question must stay open.
    QTest::mouseClick(w.button(TDrillButtonBox::Submit), Qt::LeftButton);
    QCOMPARE(ended.count(), 0);
    QCOMPARE(rig.boxes.size(), 1);
    QCOMPARE(rig.boxes.at(0).title, QStringLiteral("Confirm"));
    QVERIFY2(rig.boxes.at(0).text.startsWith(QStringLiteral("You must enter 3 note(s).")),
             qPrintable(rig.boxes.at(0).text));
    QCOMPARE(w.staffNotes(), 1); // the staff keeps its note
    w.form->setInputConnected(false);
}

void TestAbsPitWindow::hiddenStaffStillCollects()
{
    TPitchRig rig;
    Window w("1", {0}, 60, 60);
    w.level->answerByChoice = false;
    QVERIFY(w.start());
    // The form has to be shown first: isVisible() is false for every child of a hidden window, so
    // the next check would prove nothing.
    w.form->show();
    QVERIFY(!w.staff()->isVisible());
    w.form->setInputConnected(true);
    QSignalSpy ended(w.form.get(), &TSAbsPitDrillForm::questionEnded);
    Window::key(60, true);
    Window::key(60, false);
    QCOMPARE(ended.count(), 1);
    // The note reaches the drill although the staff that collects it is not on screen.
    QCOMPARE(w.drill.enteredList.size(), 1);
    QCOMPARE(w.drill.enteredList.at(0).noteNum, 60);
    w.form->setInputConnected(false);
}

void TestAbsPitWindow::onScreenKeyboardAndReplayAfterRecall()
{
    TPitchRig rig(true);
    Window w("r", {0}, 60, 60);
    w.level->answerByKeyboard = true;
    // Created after the window, so it is destroyed before it; the form's pointer is therefore
    // cleared at the end of the test.
    TScreenDevices devices(nullptr, nullptr);
    devices.setMidiHub(rig.audio->midiHub());
    w.form->setScreenDevices(&devices);
    QVERIFY(w.start());
    QVERIFY(!w.button(TDrillButtonBox::Replay)->isEnabled());
    // A recall question must not offer the keyboard; it may be missing altogether or exist but be
    // hidden.
    QVERIFY(!devices.piano() || !devices.piano()->isVisible());

    // The next question is a one-pitch question: Replay is back and the
    // keyboard plays into the staff.
    w.level->questionTypes[3] = false;
    // With only slot 0 left on, the next start() has to choose the one-pitch question.
    w.level->questionTypes[0] = true;
    QVERIFY(w.start());
    QVERIFY(w.button(TDrillButtonBox::Replay)->isEnabled());
    QCOMPARE(devices.currentDevice(), int(TAnswerDevices::Piano));
    TPianoWidgetDesktop *piano = devices.piano();
    QVERIFY(piano && piano->isEnabled());
    w.form->setInputConnected(true);
    QSignalSpy ended(w.form.get(), &TSAbsPitDrillForm::questionEnded);
    int octave = 0;
    const TNoteName c = noteNameForMidi(60, true, octave);
    // Raising the widget's own signal takes the route of an on-screen key without depending on
    // where the key is drawn.
    emit piano->pianoEvent(c, octave, 100);
    QCOMPARE(w.staffNotes(), 1);
    emit piano->pianoEvent(c, octave, 0);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(w.drill.enteredList.size(), 1);
    QCOMPARE(w.drill.enteredList.at(0).noteNum, 60);
    w.form->setInputConnected(false);
    w.form->setScreenDevices(nullptr);
}

void TestAbsPitWindow::recallStartStop()
{
    TPitchRig rig(true);
    Window w("r", {9}, 69, 69);
    // Replays are allowed here, so a disabled Replay button comes from the question type and not
    // from a used-up limit.
    w.drill.replayLimit[0] = 3;
    QVERIFY(w.start());
    w.form->show();
    QCOMPARE(w.form->findChild<QStackedWidget *>(QStringLiteral("pageStack"))->currentWidget()->objectName(),
             QStringLiteral("SingPage"));
    QVERIFY(!w.button(TDrillButtonBox::Replay)->isEnabled());
    QCOMPARE(w.button(TDrillButtonBox::Submit)->text(), QStringLiteral("&Start"));
    QCOMPARE(w.form->findChild<TNotation *>(QStringLiteral("TargetNoteStaff"))->partCount(), 1);
    QCOMPARE(leftoverText(w.form.get()), QString());
    QVERIFY(saveShot(w.form.get(), QStringLiteral("abspit_recall")));
    // A language change brings back the buttons' texts, not Replay.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(w.form.get(), &change);
    QVERIFY(!w.button(TDrillButtonBox::Replay)->isEnabled());
    QCOMPARE(w.button(TDrillButtonBox::Submit)->text(), QStringLiteral("&Start"));
    // Playing would give the answer away, so even a direct call must stay silent in a recall
    // question.
    w.form->playQuestion();
    QVERIFY(!rig.audio->midiPlay()->isPlaying());
    QSignalSpy ended(w.form.get(), &TSAbsPitDrillForm::questionEnded);
    w.form->setInputConnected(true);
    w.button(TDrillButtonBox::Submit)->click();
    QVERIFY(rig.audio->midiHub()->isWaveInputRecording());
    QCOMPARE(w.button(TDrillButtonBox::Submit)->text(), QStringLiteral("&Stop"));
    // The same button starts and stops recording. Stopping before anything was sung returns it to
    // Start without submitting or entering a note.
    w.button(TDrillButtonBox::Submit)->click();
    QVERIFY(!rig.audio->midiHub()->isWaveInputRecording());
    QCOMPARE(w.button(TDrillButtonBox::Submit)->text(), QStringLiteral("&Start"));
    QCOMPARE(ended.count(), 0);
    QVERIFY(w.drill.enteredList.isEmpty());
    w.form->setInputConnected(false);

    // A microphone that failed to open is opened again by Start.
    rig.audio->midiHub()->setWaveInputOpen(false);
    rig.mic->backend()->openError = QStringLiteral("Device or resource busy");
    QVERIFY(w.start());
    QCOMPARE(rig.boxes.size(), 1);
    QVERIFY(!w.form->microphoneOpen());
    w.button(TDrillButtonBox::Submit)->click();
    // The second box comes from the click, which tried to open the microphone again and failed
    // again. Once the error is cleared, the same click records.
    QCOMPARE(rig.boxes.size(), 2);
    QVERIFY(!rig.audio->midiHub()->isWaveInputRecording());
    rig.mic->backend()->openError.clear();
    w.button(TDrillButtonBox::Submit)->click();
    QVERIFY(rig.audio->midiHub()->isWaveInputRecording());
    QCOMPARE(w.button(TDrillButtonBox::Submit)->text(), QStringLiteral("&Stop"));
}

void TestAbsPitWindow::recallTakesASungNote()
{
    TPitchRig rig(true);
    Window w("r", {9}, 57, 57);
    QVERIFY(w.start());
    w.form->setInputConnected(true);
    QSignalSpy ended(w.form.get(), &TSAbsPitDrillForm::questionEnded);
    w.button(TDrillButtonBox::Submit)->click();
    // Two notes with a gap between them: 57 must end the question, and 62 must neither be added
    // nor submit a second time.
    TSignal song = TTestSignals::harmonicTone(57, TTestSignals::samples(600));
    song += TTestSignals::silence(TTestSignals::samples(200));
    song += TTestSignals::harmonicTone(62, TTestSignals::samples(600));
    rig.mic->sing(song);
    QTRY_COMPARE(ended.count(), 1);
    // Lets events that are still waiting run, so a second submission would be seen by the next
    // count.
    QCoreApplication::processEvents();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(w.drill.enteredList.size(), 1);
    QCOMPARE(w.drill.enteredList.at(0).noteNum, 57);
    w.drill.checkAnswer();
    QVERIFY(w.drill.answerCorrect);
    w.form->setInputConnected(false);
}

void TestAbsPitWindow::sineQuestionUsesTheTuning()
{
    TPitchRig rig(true);
    Window w("1", {9}, 69, 69);
    // With MIDI off, a sine tone is the only way left to play the question, so sineTone must be
    // set.
    w.level->allowMidi = false;
    w.level->allowSineWaves = true;
    w.level->tuningA = 435;
    QVERIFY(w.start());
    QVERIFY(w.drill.sineTone);
    w.form->playQuestion();
    TToneGen *gen = w.form->toneGen();
    QCOMPARE(gen->duration(), short(500));
    QCOMPARE(gen->partial(0).waveform, int(TToneGen::Sine));
    QCOMPARE(gen->samples().size(), TTestSignals::samples(500));
    // Note 69 is the A that the tuning sets, so the tone must be 435 Hz; the tolerance of 1.5 is
    // narrow enough to reject a tone at the usual 440.
    QVERIFY2(std::abs(measuredHz(gen->samples()) - 435.0) < 1.5, qPrintable(QString::number(measuredHz(gen->samples()))));
}

void TestAbsPitWindow::infoWidget()
{
    TPitchRig rig;
    TSAbsPitInfoWidget widget;
    auto *midi = widget.findChild<QRadioButton *>(QStringLiteral("useMidi"));
    auto *sine = widget.findChild<QRadioButton *>(QStringLiteral("useSineWave"));
    auto *tuning = widget.findChild<QSpinBox *>(QStringLiteral("tuning"));
    QVERIFY(midi->isChecked());
    QVERIFY(!tuning->isEnabled());
    QCOMPARE(widget.title(), QStringLiteral("Click a key to hear the corresponding pitch"));
    QVERIFY(widget.findChild<TPianoWidgetDesktop *>(QStringLiteral("piano"))->oneOctave());

    // MIDI: four half notes of the key, until it is released.
    QCOMPARE(TSAbsPitInfoWidget::midiPlayString(60), QStringLiteral("L2N60N60N60N60"));
    widget.on_piano_pianoEvent(TNoteNameClass::nnC, 5, 100);
    QVERIFY(rig.audio->midiPlay()->isPlaying());
    widget.on_piano_pianoEvent(TNoteNameClass::nnC, 5, 0);
    QVERIFY(!rig.audio->midiPlay()->isPlaying());

    // Choosing sine is what enables the tuning box, so the radio button has to be checked before
    // the key is pressed.
    sine->setChecked(true);
    QVERIFY(tuning->isEnabled());
    tuning->setValue(435);
    widget.on_piano_pianoEvent(TNoteNameClass::nnA, 5, 100);
    QVERIFY(std::abs(measuredHz(widget.toneGen()->samples()) - 435.0) < 1.5);
    widget.on_piano_pianoEvent(TNoteNameClass::nnC, 5, 100);
    // C lies nine semitones below the tuned A: 435 times 2 to the power -9/12 is about 258.7 Hz.
    // Tuned to 440 it would be 261.6, outside the tolerance.
    QVERIFY2(std::abs(measuredHz(widget.toneGen()->samples()) - 258.7) < 1.0,
             qPrintable(QString::number(measuredHz(widget.toneGen()->samples()))));
    widget.on_piano_pianoEvent(TNoteNameClass::nnC, 5, 0);
    QVERIFY(!rig.audio->midiPlay()->isPlaying());

    midi->setChecked(true);
    QVERIFY(!tuning->isEnabled());
    // Going back to MIDI only disables the box; the chosen tuning is kept.
    QCOMPARE(tuning->value(), 435);
    // Takes the larger value in each direction, so the picture is at least 420 by 260 and never
    // smaller than the size hint.
    widget.resize(widget.sizeHint().expandedTo(QSize(420, 260)));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCOMPARE(leftoverText(&widget), QString());
    QVERIFY(saveShot(&widget, QStringLiteral("abspit_info")));
}

QTEST_MAIN(TestAbsPitWindow)
#include "tst_abspitwindow.moc"
