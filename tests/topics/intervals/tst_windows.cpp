/*
 * Drives the interval comparison and interval recognition windows without a person at the
 * controls. Each test builds a level in memory, has the drill generate a question, shows it in the
 * form and then acts through buttons, direct note calls or the MIDI hub. The results are read from
 * the drill, from the form's widgets and from a spy on questionEnded. Message boxes are caught by
 * a hook and collected in a list that is emptied before each test. A question must exist before a
 * form can show it, so level, question and form are set up in that order.
 */
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "widgets/forms.h"
#include "core/random.h"
#include "drills/drillbuttonbox.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "sound/midi/midiplay.h"
#include "theory/interval.h"
#include "topics/intervals/intervaltopics.h"
#include "topics/intervals/sintcomdrill.h"
#include "topics/intervals/sintcomdrillform.h"
#include "topics/intervals/sintcomlevel.h"
#include "topics/intervals/sintrecdrill.h"
#include "topics/intervals/sintrecdrillform.h"
#include "topics/intervals/sintreclevel.h"
#include "widgets/instruments/guitarwidget.h"
#include "widgets/instruments/pianowidget.h"
#include "widgets/instruments/screendevices.h"
#include "widgets/instruments/solfegewidget.h"

using I = TIntervalNameClass;
typedef QList<TIntervalChoice> Choices;

namespace {
// The list is a static inside a function, so the hook, which captures nothing, and the tests can
// all reach the same records.
QList<TMessageBoxRecord> &boxes()
{
    static QList<TMessageBoxRecord> list;
    return list;
}

// An indicator counts as lit when it has a style sheet of its own, whatever the colour, so the
// tests don't depend on the exact styling.
bool lit(const QLabel *label)
{
    return !label->styleSheet().isEmpty();
}

// Level cannot be deduced from the arguments, as it appears only in the return type and the body,
// so callers have to name both types.
template <class Drill, class Level>
Level *attachLevel(Drill &drill, const Choices &choices)
{
    auto *level = new Level;
    level->intervals.choices = choices;
    drill.topicLevels.append(level);
    drill.currentLevel = 0;
    return level;
}

TPitch pitchOf(const TMidiPlayNote &note)
{
    return note.pitch();
}
}

class TestIntervalWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The hook answers Ok at once, so a message box cannot halt the test while waiting for a
        // click.
        setMessageBoxHook([](const TMessageBoxRecord &r) {
            boxes().append(r);
            return QMessageBox::Ok;
        });
    }
    void init()
    {
        boxes().clear();
        seedRandom(17);
    }

    void comparisonIndicatorsFollowTheCallbacks()
    {
        TSIntComDrill drill(&intComTopic());
        attachLevel<TSIntComDrill, TSIntComLevel>(drill, {{1, I::intMaj3}, {1, I::intPer5}});
        QCOMPARE(drill.generateQuestion(), QString());
        TSIntComDrillForm form(&drill);
        form.suppressPlay = true;
        form.showQuestion();
        QCOMPARE(form.instructions->text(), drill.prompt);
        QCOMPARE(form.answer1->text(), drill.captions.at(0));
        // The second round shows that a replay starts again from two dark indicators and does not
        // carry on from where the first round ended.
        for (int round = 0; round < 2; ++round) {
            form.playQuestion();
            // The player is stopped so that its own callbacks cannot move the indicators. From
            // here on they change only through the calls made below.
            TAudioSystem::instance()->midiPlay()->stop();
            QVERIFY(!lit(form.indicator1) && !lit(form.indicator2));
            // the player's callback signal reaches the window (queued)
            emit TAudioSystem::instance()->midiPlay()->MidiCallback(0);
            // The signal is queued, so the indicator lights only once the event loop has run,
            // which this macro allows for. The direct calls further down take effect at once.
            QTRY_VERIFY(lit(form.indicator1));
            QVERIFY(!lit(form.indicator2));
            // Each callback moves one step on: the first indicator, then the second, then neither.
            form.midiPlayCallback();
            QVERIFY(!lit(form.indicator1) && lit(form.indicator2));
            form.midiPlayCallback();
            QVERIFY(!lit(form.indicator1) && !lit(form.indicator2));
        }
    }

    void comparisonAnswers()
    {
        TSIntComDrill drill(&intComTopic());
        attachLevel<TSIntComDrill, TSIntComLevel>(drill, {{1, I::intMaj3}, {1, I::intPer5}});
        QCOMPARE(drill.generateQuestion(), QString());
        TSIntComDrillForm form(&drill);
        form.suppressPlay = true;
        form.showQuestion();
        QSignalSpy ended(&form, &TDrillForm::questionEnded);
        // With nothing checked, submitting must show the message and leave the question open.
        form.submitAnswer();
        QCOMPARE(ended.count(), 0);
        QCOMPARE(boxes().count(), 1);
        QCOMPARE(boxes().first().text, QStringLiteral("You have not selected an answer!"));
        form.answerGroup->button(drill.correctAnswer)->setChecked(true);
        form.submitAnswer();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(drill.givenAnswer, drill.correctAnswer);
        QCOMPARE(drill.isAnswerCorrect(), QString());
        // The two buttons have the ids 0 and 1, so 1 minus the correct one is always the other: 1
        // - 0 = 1 and 1 - 1 = 0.
        form.answerGroup->button(1 - drill.correctAnswer)->setChecked(true);
        // Storing alone is enough to judge the new choice, and the question that has already ended
        // is not submitted a second time.
        form.storeAnswer();
        QCOMPARE(drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
        // a new question starts with nothing checked
        drill.generateQuestion();
        form.showQuestion();
        QVERIFY(!form.answerGroup->checkedButton());
    }

    // A language change on show keeps the question's texts and the replays left.
    void languageChangeKeepsTheQuestion()
    {
        // The label is passed in because the base class TDrillForm is all the lambda knows of the
        // form. A failed comparison in here leaves only the lambda, so the test still goes on to
        // the second window.
        auto check = [](TDrill &drill, TDrillForm &form, QLabel *instructions, const QString &text) {
            drill.replayLimit[0] = 2;
            form.updateReplayButton();
            QEvent change(QEvent::LanguageChange);
            // sendEvent delivers the event before it returns, so the texts can be compared
            // straight away. Setting the interface texts again must not overwrite the question or
            // the 2 replays left.
            QCoreApplication::sendEvent(&form, &change);
            QCOMPARE(instructions->text(), text);
            QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("btnDrillReplay"))->text(),
                     QStringLiteral("Replay (2)"));
        };
        TSIntComDrill comparison(&intComTopic());
        attachLevel<TSIntComDrill, TSIntComLevel>(comparison, {{1, I::intMaj3}, {1, I::intPer5}});
        QCOMPARE(comparison.generateQuestion(), QString());
        TSIntComDrillForm comparisonForm(&comparison);
        comparisonForm.suppressPlay = true;
        comparisonForm.showQuestion();
        check(comparison, comparisonForm, comparisonForm.instructions, comparison.prompt);
        TSIntRecDrill recognition(&intRecTopic());
        attachLevel<TSIntRecDrill, TSIntRecLevel>(recognition, {{1, I::intMaj3}, {1, I::intPer5}});
        QCOMPARE(recognition.generateQuestion(), QString());
        TSIntRecDrillForm recognitionForm(&recognition);
        recognitionForm.suppressPlay = true;
        recognitionForm.showQuestion();
        check(recognition, recognitionForm, recognitionForm.instructions, recognition.instructions);
    }

    void recognitionEnablesTheLevelsIntervals()
    {
        TSIntRecDrill drill(&intRecTopic());
        // The sixth is in group 3 and the fifth in group 1, but the window has one button per
        // interval, enabled whichever group the interval comes from.
        attachLevel<TSIntRecDrill, TSIntRecLevel>(drill, {{3, I::intMaj6}, {1, I::intPer5}});
        QCOMPARE(drill.generateQuestion(), QString());
        TSIntRecDrillForm form(&drill);
        form.suppressPlay = true;
        form.showQuestion();
        QCOMPARE(form.answerButton(I::intMaj6)->text(), QStringLiteral("Major 6th"));
        QVERIFY(form.answerButton(I::intMaj6)->isEnabled());
        QVERIFY(form.answerButton(I::intPer5)->isEnabled());
        // Intervals outside the level stay disabled, even the minor sixth right beside an enabled
        // one.
        QVERIFY(!form.answerButton(I::intMin6)->isEnabled());
        QVERIFY(!form.answerButton(I::intUnison)->isEnabled());
        QCOMPARE(form.findChild<QRadioButton *>("answer24")->text(), QStringLiteral("unison"));
        // The button group uses the interval's enum value as the id, so a checked button gives the
        // interval directly. The number in the object name is a different one.
        QCOMPARE(form.answerGroup->id(form.findChild<QRadioButton *>("answer17")), int(I::intCompTritone));
        QVERIFY(form.grpIntervals->isEnabled());
        QSignalSpy ended(&form, &TDrillForm::questionEnded);
        form.submitAnswer();
        QCOMPARE(ended.count(), 0);
        QCOMPARE(boxes().first().text, QStringLiteral("You have not selected an answer, or entered enough notes!"));
    }

    void recognitionDevicesOnly()
    {
        TSIntRecDrill drill(&intRecTopic());
        TSIntRecLevel *level = attachLevel<TSIntRecDrill, TSIntRecLevel>(drill, {{1, I::intMaj3}, {1, I::intPer5}});
        level->controllers.reset();
        level->controllers.setAllowed(0, true);
        level->controllers.setAllowed(3, true);
        // The entry rules are set before the question is generated, because generating it also
        // writes the instructions that name the allowed devices.
        level->controllers.disableOtherEntry = true;
        QCOMPARE(drill.generateQuestion(), QString());
        QVERIFY(drill.instructions.startsWith("Identify the interval and play the second note on the "));
        QVERIFY(drill.instructions.contains("keyboard"));
        TSIntRecDrillForm form(&drill);
        form.suppressPlay = true;
        form.showQuestion();
        // With other entry disabled, the interval buttons are shut off as a whole and the answer
        // has to come from a device.
        QVERIFY(!form.grpIntervals->isEnabled());
        QCOMPARE(form.instructions->text(), drill.instructions);
    }

    void recognitionAllowedDeviceTakesTheNote_data()
    {
        QTest::addColumn<int>("device");
        QTest::newRow("keyboard") << int(TAnswerDevices::Piano);
        QTest::newRow("guitar") << int(TAnswerDevices::Guitar);
        QTest::newRow("solfege ladder") << int(TAnswerDevices::Solfege);
    }

    void recognitionAllowedDeviceTakesTheNote()
    {
        QFETCH(int, device);
        TSIntRecDrill drill(&intRecTopic());
        TSIntRecLevel *level = attachLevel<TSIntRecDrill, TSIntRecLevel>(drill, {{1, I::intPer5}});
        level->controllers.reset();
        level->controllers.setAllowed(device, true);
        TSIntRecDrillForm form(&drill);
        TMidiHub *hub = TAudioSystem::instance()->midiHub();
        TScreenDevices devices(nullptr, nullptr);
        devices.setMidiHub(hub);
        form.setScreenDevices(&devices);
        TTaskResult r;
        // No question is generated beforehand here: startQuestion does it, which is why the
        // interval's notes can be read further down.
        QVERIFY2(form.startQuestion(r), qPrintable(r.text()));
        // Stopping the timer keeps the delayed playing of the question from starting in the middle
        // of the test.
        form.playTimer.stop();
        // The level's only allowed device must have become the current one without the test
        // selecting it.
        QCOMPARE(devices.currentDevice(), device);
        QWidget *widget = device == TAnswerDevices::Piano    ? static_cast<QWidget *>(devices.piano())
                          : device == TAnswerDevices::Guitar ? static_cast<QWidget *>(devices.guitar())
                                                             : static_cast<QWidget *>(devices.solfege());
        QVERIFY(widget && widget->isEnabled());
        form.setInputConnected(true);
        QSignalSpy ended(&form, &TDrillForm::questionEnded);
        const TPitch second = pitchOf(drill.intervalNotes.at(1));
        // The note as the device hands it to the hub.
        auto play = [&](bool on) {
            // The keyboard reports a velocity, where 0 stands for the release, while the guitar
            // and the ladder report on or off.
            if (device == TAnswerDevices::Piano)
                hub->pianoEvent(second.noteName, second.octave, on ? 100 : 0);
            else if (device == TAnswerDevices::Guitar)
                hub->guitarEvent(second.noteName, second.octave, on);
            else
                hub->solfegeEvent(second.noteName, second.octave, on);
        };
        // The answer is complete only after the release, so both halves of the key press are sent.
        play(true);
        play(false);
        form.setInputConnected(false);
        // The devices are declared after the form and so are destroyed before it. Detaching them
        // here keeps the form from holding a pointer to them while it is torn down.
        form.setScreenDevices(nullptr);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(drill.isAnswerCorrect(), QString());
    }

    // In a unison the answer is the same note as the given one. The first press is taken as a
    // repeat of the given note and is not recorded, and only the second counts as the answer.
    void recognitionUnisonOnADevice()
    {
        TSIntRecDrill drill(&intRecTopic());
        attachLevel<TSIntRecDrill, TSIntRecLevel>(drill, {{1, I::intUnison}, {3, I::intUnison}});
        QCOMPARE(drill.generateQuestion(), QString());
        TSIntRecDrillForm form(&drill);
        form.suppressPlay = true;
        form.showQuestion();
        QSignalSpy ended(&form, &TDrillForm::questionEnded);
        const TPitch first = pitchOf(drill.intervalNotes.at(0));
        form.noteOn(first.noteName, first.octave);
        form.noteOff(first.noteName, first.octave);
        QCOMPARE(ended.count(), 0);
        QVERIFY(drill.playedNotes.isEmpty());
        form.noteOn(first.noteName, first.octave);
        form.noteOff(first.noteName, first.octave);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(drill.isAnswerCorrect(), QString());
    }

    void recognitionRepeatedFirstNoteThenAWrongOne()
    {
        TSIntRecDrill drill(&intRecTopic());
        attachLevel<TSIntRecDrill, TSIntRecLevel>(drill, {{1, I::intPer5}, {1, I::intMaj3}});
        // The level holds two intervals and the pick is random, so questions are drawn until the
        // fifth comes up. The feedback at the end names it.
        do {
            QCOMPARE(drill.generateQuestion(), QString());
        } while (drill.questionInterval != I::intPer5);
        TSIntRecDrillForm form(&drill);
        form.suppressPlay = true;
        form.showQuestion();
        // An interval is checked in advance, to show below that a played note clears the choice.
        form.answerButton(I::intMaj3)->setChecked(true);
        QSignalSpy ended(&form, &TDrillForm::questionEnded);
        const TPitch first = pitchOf(drill.intervalNotes.at(0));
        // Unlike in the unison test, repeating the given note never ends the question, however
        // often it is played, because the answer here is another note.
        for (int i = 0; i < 3; ++i) {
            form.noteOn(first.noteName, first.octave);
            form.noteOff(first.noteName, first.octave);
        }
        QCOMPARE(ended.count(), 0);
        int octave = 0;
        // a major sixth above, spelled from its number
        const TNoteName wrong = noteNameForMidi(first.midiNote() + 9, true, octave);
        // The octave was filled in by noteNameForMidi, as 9 semitones up can cross into the next
        // one. Pressing the wrong note makes it the answer, and the checked button gives way to
        // it.
        form.noteOn(wrong, octave);
        QVERIFY(!form.answerGroup->checkedButton());
        // a later note is ignored
        form.noteOn(TNoteNameClass::nnC, 7);
        // Only the first differing note is kept, so the C pressed while it is still held adds
        // nothing.
        QCOMPARE(drill.playedNotes.count(), 1);
        // The release of the wrong note ends the question, just as it does for a right one.
        form.noteOff(wrong, octave);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(drill.isAnswerCorrect(), QStringLiteral("The interval was %1.  You entered %2.")
                                              .arg(intervalName(I::intPer5), intervalName(I::intMaj6)));
        // the next question clears the played answer
        form.resumeQuestion();
        QVERIFY(drill.playedNotes.isEmpty());
        // The value -1 means that no interval is chosen. Without this reset the old answer would
        // carry over into the next question.
        QCOMPARE(drill.chosenInterval, -1);
    }
};

QTEST_MAIN(TestIntervalWindows)
#include "tst_windows.moc"
