// The pitch imitation window offscreen: what it shows, the sung answer
// through the fake microphone and the pitch tracker, the microphone that
// fails to open, and the result page.

#include <QtTest>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/random.h"
#include "drills/drillbuttonbox.h"
#include "notation/editor/notation.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "tests/leveleditors/shots.h"
#include "tests/topics/pitch/pitchtestsupport.h"
#include "topics/pitch/spitimidrill.h"
#include "topics/pitch/spitimidrillform.h"
#include "topics/pitch/spitimilevel.h"
#include "topics/pitch/spitimitopic.h"
#include "widgets/labelwidget.h"
#include "widgets/widgetinterface.h"

namespace {

// A drill with one level and its form, ready for a question. Equal low and high limits fix the
// note: 60 to 60 with pitch class 0 always asks for 60. The level and options are set before the
// form is built on the drill.
struct Window {
    Window(int low, int high, int pitchClass, bool name, bool staff)
        : drill(&pitImiTopic())
    {
        level = new TSPitImiLevel(&drill);
        level->notes.pitchClasses[pitchClass] = true;
        level->vocalRange = true;
        level->displayNote = name;
        level->displayStaff = staff;
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        drill.user = QSharedPointer<IDrillStudent>(new TRangeStudent(low, high));
        // A fixed instrument keeps the random choice out of the tests.
        drill.drillOptions.randomInstrument = false;
        drill.drillOptions.instrumentNumber = 1;
        form.reset(new TSPitImiDrillForm(&drill, nullptr));
        form->resize(550, 420);
    }
    // Starts the question and returns what startQuestion reports. The play timer is stopped
    // straight away, so that it cannot fire later while a test is processing events.
    bool start()
    {
        TTaskResult r;
        const bool ok = form->startQuestion(r);
        form->playTimer.stop();
        return ok;
    }
    // The button box knows this button as Submit, although the window labels it Start and then
    // Start again while recording.
    QPushButton *startButton() const
    {
        return form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"))->button(TDrillButtonBox::Submit);
    }
    TSPitImiDrill drill;
    TSPitImiLevel *level;
    // Declared after drill, so it is destroyed first. The form holds a pointer to the drill and
    // must not outlive it.
    std::unique_ptr<TSPitImiDrillForm> form;
};

} // namespace

class TestPitImiWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt has to know the type by name before it can carry it in queued signals or record it in
        // a signal spy.
        qRegisterMetaType<TNoteName>("TNoteName");
        installWidgetInterfaces();
    }
    void showsWhatTheLevelAsks_data();
    void showsWhatTheLevelAsks();
    void sungNoteIsSubmittedOnce();
    void startReopensAFailedMicrophone();
    void resultPage();
};

void TestPitImiWindow::showsWhatTheLevelAsks_data()
{
    QTest::addColumn<bool>("name");
    QTest::addColumn<bool>("staff");
    QTest::newRow("both") << true << true;
    QTest::newRow("name only") << true << false;
    QTest::newRow("neither") << false << false;
}

// The question starts before the window is shown, and show() has to come before the visibility
// checks, because a child of a hidden window never counts as visible.
void TestPitImiWindow::showsWhatTheLevelAsks()
{
    QFETCH(bool, name);
    QFETCH(bool, staff);
    TPitchRig rig(true);
    Window w(60, 60, 0, name, staff);
    QVERIFY(w.start());
    w.form->show();
    // An empty list means that no message box was raised; the failed microphone test finds its
    // errors in the same list.
    QVERIFY(rig.boxes.isEmpty());
    QCOMPARE(w.form->findChild<QLabel *>(QStringLiteral("noteName"))->isVisible(), name);
    QCOMPARE(w.form->findChild<QGroupBox *>(QStringLiteral("StaffGroupBox"))->isVisible(), staff);
    QVERIFY(w.form->findChild<QWidget *>(QStringLiteral("microphoneImage"))->isVisible());
    QCOMPARE(w.form->findChild<QLabel *>(QStringLiteral("instructions"))->text(), QStringLiteral("Sing the played note."));
    QCOMPARE(w.form->findChild<QLabel *>(QStringLiteral("singingInstructions"))->text(),
             QStringLiteral("Press start or the spacebar when you are ready to sing."));
    QCOMPARE(w.form->findChild<QLabel *>(QStringLiteral("singingInstructions"))->property("style").toString(), QStringLiteral("topicInstructions2"));
    QCOMPARE(w.startButton()->text(), QStringLiteral("Start"));
    QCOMPARE(w.form->findChild<QLabel *>(QStringLiteral("noteName"))->text(), w.drill.noteNameText);
    // The part is examined only when the level shows the staff. Clef type 0 is expected for 60,
    // while the result page test expects 1 for 59.
    if (staff) {
        QCOMPARE(w.form->findChild<TNotation *>(QStringLiteral("NotationPiece"))->partCount(), 1);
        QCOMPARE(w.form->findChild<TNotation *>(QStringLiteral("NotationPiece"))->partAt(0)->clefType, 0);
    }
    // Starting a question opens the microphone but does not record yet; recording waits for the
    // Start button.
    QVERIFY(w.form->microphoneOpen());
    QVERIFY(!rig.audio->midiHub()->isWaveInputRecording());
    QCOMPARE(leftoverText(w.form.get()), QString());
    if (name && staff)
        QVERIFY(saveShot(w.form.get(), QStringLiteral("pitimi_window")));
}

// Goes through one sung answer: replay, Start, two notes into the fake microphone, and the end of
// the question. It ends by marking the answer that the tracker stored in the drill.
void TestPitImiWindow::sungNoteIsSubmittedOnce()
{
    TPitchRig rig(true);
    Window w(60, 60, 0, false, false);
    QVERIFY(w.start());
    // Connects the form to the input, and is undone by the matching call at the end of the test.
    w.form->setInputConnected(true);
    QSignalSpy ended(w.form.get(), &TSPitImiDrillForm::questionEnded);
    // Replay plays the note on the drill's instrument.
    w.form->playQuestion();
    QVERIFY(rig.audio->midiPlay()->isPlaying());
    // Playback is stopped before Start is pressed, so the recording begins with nothing playing.
    rig.audio->midiPlay()->stop();
    auto *microphone = w.form->findChild<TMicrophoneImage *>(QStringLiteral("microphoneImage"));
    QVERIFY(microphone && !microphone->isListening());
    QTest::mouseClick(w.startButton(), Qt::LeftButton);
    QVERIFY(rig.audio->midiHub()->isWaveInputRecording());
    // Start shows that it records: its text and the microphone picture
    QCOMPARE(w.startButton()->text(), QStringLiteral("Start again"));
    QVERIFY(microphone->isListening());
    // Two notes one after the other: only the first is taken.
    TSignal song = TTestSignals::harmonicTone(60, TTestSignals::samples(600));
    song += TTestSignals::silence(TTestSignals::samples(200));
    song += TTestSignals::harmonicTone(64, TTestSignals::samples(600));
    rig.mic->sing(song);
    // The tracker's result arrives through the event loop, so this keeps processing events until
    // the signal has come or the wait times out.
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(w.drill.answer, 60);
    // Gives a second submission, from the 64 that follows the silence, the chance to arrive before
    // the count is checked again.
    QCoreApplication::processEvents();
    QCOMPARE(ended.count(), 1);
    QVERIFY(!rig.audio->midiHub()->isWaveInputRecording());
    QCOMPARE(w.startButton()->text(), QStringLiteral("Start"));
    QVERIFY(!microphone->isListening());
    w.drill.checkAnswer();
    QVERIFY(w.drill.answerCorrect);
    w.form->setInputConnected(false);
}

// The backend is made to fail before the window exists. The question still starts, with one error
// box, and each press of Start tries to open the device again.
void TestPitImiWindow::startReopensAFailedMicrophone()
{
    TPitchRig rig(true);
    rig.mic->backend()->openError = QStringLiteral("Device or resource busy");
    Window w(60, 60, 0, true, true);
    QVERIFY(w.start());
    QCOMPARE(rig.boxes.size(), 1);
    QCOMPARE(rig.boxes.at(0).title, QStringLiteral("Unable to open microphone"));
    QVERIFY(!w.form->microphoneOpen());
    QVERIFY(!w.form->playTimer.isActive());
    w.startButton()->click();
    QCOMPARE(rig.boxes.size(), 2);
    QCOMPARE(rig.boxes.at(1).title, QStringLiteral("Unable to open microphone"));
    QVERIFY(!rig.audio->midiHub()->isWaveInputRecording());
    // Once the device is free, Start opens it and records.
    rig.mic->backend()->openError.clear();
    w.startButton()->click();
    // Still two boxes: the successful attempt adds none.
    QCOMPARE(rig.boxes.size(), 2);
    QVERIFY(w.form->microphoneOpen());
    QVERIFY(rig.audio->midiHub()->isWaveInputRecording());
}

void TestPitImiWindow::resultPage()
{
    TPitchRig rig;
    Window w(59, 59, 11, true, true);
    QVERIFY(w.start());
    // Owns both result pages. It is declared after the window, so the pages are destroyed before
    // the drill that created them.
    QWidget parent;
    // Wrong: sung a semitone higher.
    w.drill.answer = 60;
    // Marking comes before the page is created, because a wrong answer gets a second staff and a
    // correct one does not.
    w.drill.checkAnswer();
    QVERIFY(!w.drill.answerCorrect);
    TResultForm *page = w.drill.createResultWidget(&parent);
    QVERIFY(page);
    // The upper staff holds the question, 59 in the bass clef; the lower one holds the sung 60 in
    // the treble clef.
    QCOMPARE(page->upperNotation()->partAt(0)->clefType, 1);
    QCOMPARE(page->upperNotation()->justified, int(njSingleMiddle));
    QCOMPARE(page->lowerNotation()->justified, int(njSingleMiddle));
    // isHidden() is used because the parent is never shown. isVisible() would be false for both
    // staves and could not tell them apart.
    QVERIFY(!page->lowerNotation()->isHidden());
    QCOMPARE(page->lowerNotation()->partAt(0)->clefType, 0);
    // Correct: only the question staff.
    w.drill.answer = 59;
    w.drill.checkAnswer();
    QVERIFY(w.drill.answerCorrect);
    page = w.drill.createResultWidget(&parent);
    QVERIFY(page->lowerNotation()->isHidden());
    QList<QLabel *> labels = page->findChildren<QLabel *>();
    bool question = false;
    for (QLabel *l : labels)
        if (l->text() == QLatin1String("Question"))
            question = true;
    QVERIFY(question);
}

QTEST_MAIN(TestPitImiWindow)
#include "tst_pitimiwindow.moc"
