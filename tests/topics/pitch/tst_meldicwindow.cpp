/*
 * Tests the melody dictation window and its level editor with a recording MIDI output and a
 * hand-driven clock. Rig installs the fake MIDI system, Window builds the form over a drill, and
 * start() seeds the random generator and creates the question. Tests that use both create Rig
 * first, so the form finds the fake system in place and is destroyed before it. Reference data for
 * the melodies is loaded once in initTestCase().
 */
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "core/random.h"
#include "drills/drillbuttonbox.h"
#include "meldicsupport.h"
#include "notation/editor/notation.h"
#include "notation/editor/notepalette.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "notation/symbols/event.h"
#include "notation/symbols/prompt.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midimessages.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/timers.h"
#include "topics/pitch/smeldicdrillform.h"
#include "topics/pitch/smeldicleveleditor.h"
#include "leveleditors/selectstartingpitch.h"
#include "widgets/forms.h"

namespace {

// Puts a fake MIDI system behind the shared audio objects and records what is sent to it. The
// factory lambda captures this and hands out the address of clock, so the rig must stay in place
// for as long as the MIDI system is used.
struct Rig {
    TManualClock clock;
    TAudioSystem *audio = nullptr;
    TMidiOutputRecorder *out = nullptr;

    Rig()
    {
        // Instances left from an earlier test are dropped first; otherwise instance() would return
        // the old object and the new factory would not be asked.
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        TMidiSystem::setFactory([this] {
            return new TMidiSystemFake({}, {QStringLiteral("Recorder")}, &clock);
        });
        audio = TAudioSystem::instance();
        audio->midiPlay()->setManualClock(&clock);
        audio->openMidiOutput(nullptr);
        out = qobject_cast<TMidiOutputRecorder *>(TMidiSystem::instance()->output(0));
    }
    ~Rig()
    {
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
    }
    // Moves the clock on in steps of 10 ms and runs the player at each one, so a minute of music
    // takes no real minute. From 0 to 30 it steps at 0, 10, 20 and 30. A target earlier than the
    // current time makes no step. Pending events are handled once at the end.
    void runTo(qint64 ms)
    {
        for (qint64 t = clock.nowMs(); t <= ms; t += 10) {
            clock.setNow(t);
            audio->midiPlay()->timerStep();
        }
        QCoreApplication::processEvents();
    }
    int noteOns(bool channel10) const
    {
        int n = 0;
        for (uint m : out->shortMessages()) {
            int status, d1, d2;
            midiSplitShortMessage(m, status, d1, d2);
            // A note-on with velocity 0 means note-off in MIDI, so it is not counted. The low four
            // bits hold the channel counted from 0, which makes 9 channel 10, the percussion
            // channel: 0x99 counts when channel10 is true, 0x90 when it is false.
            if ((status & 0xF0) == 0x90 && d2 > 0 && ((status & 0x0F) == 9) == channel10)
                ++n;
        }
        return n;
    }
};

// The drill comes from the base class, so it is built before the form that points to it and
// destroyed after it.
struct Window : MelDicDrill {
    Window()
    {
        drill.replayLimit[0] = -1;
        form.reset(new TSMelDicDrillForm(&drill, nullptr));
    }
    bool start(quint32 seed)
    {
        // Seeding comes before the question is made, so each test gets the same melody on every
        // run.
        seedRandom(seed);
        TTaskResult r;
        const bool ok = form->startQuestion(r);
        // Stopped so that playback is not set off by the timer while a test is looking at the
        // form.
        form->playTimer.stop();
        return ok;
    }
    TNotation *score() const { return form->findChild<TNotation *>(QStringLiteral("notation")); }
    QPushButton *button(TDrillButtonBox::DrillButton which) const
    {
        return form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"))->button(which);
    }
    std::unique_ptr<TSMelDicDrillForm> form;
};

} // namespace

class TestMelDicWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void emptyScoreOfTheMelodysBars();
    void notesFollowTheGivenFirstNote_data();
    void notesFollowTheGivenFirstNote();
    void replayWithoutMetronomeClicks();
    void answerIsBarredAgain();
    void emptyAnswerCanBeSubmitted();
    void editor();

private:
    TFirebirdFixture fx;
};

void TestMelDicWindow::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    const QString error = loadMelodyReference(fx);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestMelDicWindow::emptyScoreOfTheMelodysBars()
{
    Rig rig;
    Window w;
    w.level->melody.studentPlayback = false;
    w.level->melody.displayFirstNote = true;
    QVERIFY(w.start(1));
    QCOMPARE(w.score()->partCount(), 1);
    // The score starts with two bars, taken from the question, although nothing has been written
    // yet.
    QCOMPARE(w.score()->partAt(0)->count(), 2);
    QVERIFY(!w.button(TDrillButtonBox::PlayAnswer)->isEnabled());
    QVERIFY(w.form->findChild<QLabel *>(QStringLiteral("instructions"))->text().contains(
        QStringLiteral("Notate the played melody.")));
    w.form->resize(w.form->sizeHint().expandedTo(QSize(700, 380)));
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    TfrmNotePalette *palette = w.form->findChild<TfrmNotePalette *>(QStringLiteral("notePalette"));
    QVERIFY(palette->isVisible());
    // Pending layout work is finished before the palette's position is read.
    QCoreApplication::processEvents();
    QVERIFY(w.form->rect().contains(palette->geometry()));
    // The picture lands in the build tree; save() returns false if the folder cannot be written,
    // which fails the test.
    QVERIFY(w.form->grab().save(QStringLiteral(SELVANE_BINARY_DIR "/tests/topics/pitch/meldicwindow.png")));
}

void TestMelDicWindow::notesFollowTheGivenFirstNote_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::newRow("4/4") << int(TLevelMelodyRhythm::Time44);
    QTest::newRow("3/4") << int(TLevelMelodyRhythm::Time34);
    QTest::newRow("6/8") << int(TLevelMelodyRhythm::Time68);
}

void TestMelDicWindow::notesFollowTheGivenFirstNote()
{
    // The first bar holds the given note and rests to the bar line, so the
    // student can write the rest of bar 1 with the mouse.
    QFETCH(int, timeSig);
    Rig rig;
    QStringList warnings;
    // The hook lambda captures nothing, so it reaches the list through a static pointer. The
    // pointer is set again for each data row, because the list is local to one call.
    static QStringList *said = nullptr;
    said = &warnings;
    const TNotationWarningHook previous = setNotationWarningHook(
        [](QWidget *, const QString &, const QString &text) { *said << text; });
    Window w;
    // With all other time signatures switched off, the question can only use the one from the data
    // row.
    for (bool &b : w.level->melody.timeSignatures)
        b = false;
    w.level->melody.timeSignatures[timeSig] = true;
    w.level->melody.displayFirstNote = true;
    QVERIFY(w.start(7));
    TNotation *score = w.score();
    w.form->resize(w.form->sizeHint().expandedTo(QSize(700, 380)));
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    TNotationVoice *bar1 = score->partAt(0)->measureAt(0)->voiceAt(0);
    QVERIFY(bar1 && bar1->count() > 1);
    QVERIFY(!bar1->event(0)->editable && !bar1->event(0)->rest);
    // Ticks are assigned before the length is read; the length must then equal a full bar, which
    // shows that the rests reach the bar line.
    bar1->assignTicks();
    QCOMPARE(bar1->length(), score->partAt(0)->measureAt(0)->barLength());
    for (int i = 1; i < bar1->count(); ++i)
        QVERIFY(bar1->event(i)->rest && bar1->event(i)->editable);

    // A click on the staff after the given note, in bar 1, writes a note there.
    TfrmNotePalette *palette = w.form->findChild<TfrmNotePalette *>(QStringLiteral("notePalette"));
    palette->setSelection(8, 0);
    bool placed = false;
    // Scans the staff in steps of 3 pixels, top to bottom and left to right, moving the mouse as a
    // user would. It clicks at the first point where the prompt is shown in bar 0 at a tick above
    // 0, that is, after the given note. Finding the spot this way keeps the test independent of
    // exact layout.
    for (int y = score->systemTop(0); y < score->systemBottom(0) && !placed; y += 3)
        for (int x = 0; x < score->canvas()->width() && !placed; x += 3) {
            score->mouseMove(x, y);
            placed = score->hover.barIndex == 0 && score->prompt->visible && score->prompt->tick > 0;
            if (placed)
                score->clickAt(x, y);
        }
    QVERIFY(placed);
    // The earlier hook is put back before the list it writes to goes out of scope.
    setNotationWarningHook(previous);
    QCOMPARE(warnings, QStringList());
    // Looked up again after the edit, so the checks do not depend on the pointer taken before the
    // click.
    bar1 = score->partAt(0)->measureAt(0)->voiceAt(0);
    int sounding = 0;
    for (int i = 0; i < bar1->count(); ++i)
        sounding += bar1->event(i)->rest ? 0 : 1;
    // One sounding event is the given note and the other is the one just placed.
    QCOMPARE(sounding, 2);
    QVERIFY(!bar1->event(0)->editable);
}

void TestMelDicWindow::replayWithoutMetronomeClicks()
{
    Rig rig;
    Window w;
    QVERIFY(w.start(2));
    w.drill.metronomeOn = false;
    // Cleared so that only messages from this replay are counted.
    rig.out->clearMessages();
    QTest::mouseClick(w.button(TDrillButtonBox::Replay), Qt::LeftButton);
    rig.runTo(60000);
    QVERIFY(rig.noteOns(false) > 0);
    QCOMPARE(rig.noteOns(true), 0);
    w.drill.metronomeOn = true;
    rig.out->clearMessages();
    QTest::mouseClick(w.button(TDrillButtonBox::Replay), Qt::LeftButton);
    // The clock already stands near 60000, so the target is relative; running to 60000 again would
    // play next to nothing.
    rig.runTo(rig.clock.nowMs() + 60000);
    QVERIFY(rig.noteOns(true) > 0);
}

void TestMelDicWindow::answerIsBarredAgain()
{
    Rig rig;
    Window w;
    w.level->melody.displayFirstNote = false;
    QVERIFY(w.start(3));
    // The whole melody crammed into one measure is re-barred from its note values.
    auto *crammed = new TNotationPart;
    crammed->setClef(w.drill.clef);
    // All question notes go into one part without bar lines, which the count of 1 confirms before
    // it is used as the answer.
    crammed->setPlayNotesInTime(w.drill.questionNotes, 35, 0, 0, true);
    QCOMPARE(crammed->count(), 1);
    w.score()->deletePart(0);
    w.score()->appendPart(crammed);
    w.form->storeAnswer();
    // storeAnswer() has to split the single measure into the question's number of bars. An empty
    // string from isAnswerCorrect() means the answer is right.
    QCOMPARE(w.drill.answerPart->count(), w.drill.numberOfBars);
    QCOMPARE(w.drill.isAnswerCorrect(), QString());
}

void TestMelDicWindow::emptyAnswerCanBeSubmitted()
{
    Rig rig;
    Window w;
    w.level->melody.displayFirstNote = false;
    QVERIFY(w.start(4));
    QSignalSpy ended(w.form.get(), &TSMelDicDrillForm::questionEnded);
    QTest::mouseClick(w.button(TDrillButtonBox::Submit), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(w.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QVERIFY(w.drill.complexExpected > 0);
    // Nothing written means that everything expected is wrong: with 8 expected, 8 are incorrect.
    // The check above keeps 0 equal to 0 from passing.
    QCOMPARE(w.drill.complexIncorrect, w.drill.complexExpected);
}

void TestMelDicWindow::editor()
{
    MelDicDrill d;
    d.level->melody.startingPitch.value = 2;
    d.level->melody.displayFirstNote = false;
    // Set to values the test can recognise, so a field that readLevel() or writeLevel() drops
    // shows up below.
    d.level->melody.studentPlayback = true;
    TSMelDicLevelEditor editor;
    editor.setLevel(&d.drill);
    editor.readLevel();
    QCOMPARE(editor.count(), 3);
    QCOMPARE(editor.tabText(0), QStringLiteral("General"));
    QCOMPARE(editor.currentIndex(), 0);
    QVERIFY(!editor.findChild<QCheckBox *>(QStringLiteral("display_first_note"))->isChecked());
    QCOMPARE(editor.findChild<TSelectStartingPitch *>(QStringLiteral("selectStartingPitch"))->value(), 2);
    editor.findChild<QCheckBox *>(QStringLiteral("display_first_note"))->setChecked(true);
    editor.writeLevel();
    // Only the check box was changed by hand; the other values must come back from the widgets as
    // they went in.
    QVERIFY(d.level->melody.displayFirstNote);
    QVERIFY(d.level->melody.studentPlayback);
    QCOMPARE(d.level->melody.startingPitch.value, 2);
    QCOMPARE(d.level->melody.melody.count(), 1);
    QVERIFY(d.level->check().isEmpty());
    editor.resize(editor.sizeHint().expandedTo(QSize(574, 460)));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QVERIFY(editor.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/tests/topics/pitch/meldiceditor.png")));
}

QTEST_MAIN(TestMelDicWindow)
#include "tst_meldicwindow.moc"
