/*
 * Drives the chord recognition window with a manual clock and a fake MIDI system, so no sound
 * device is needed. The tests first fill the shared chord data, then build a Rig, which replaces
 * the audio and MIDI singletons, and last a Window that ties a level, a drill and a form together.
 * The random seed is set before the question starts, which keeps the chord repeatable. Played
 * notes enter as signals emitted on the hub, and the results are read from the drill's fields and
 * the form's questionEnded signal.
 */
#include <QtTest>

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "widgets/forms.h"
#include "core/random.h"
#include "drills/drillbuttonbox.h"
#include "sound/audiosystem.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midihub.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/timers.h"
#include "theory/chord.h"
#include "topics/chords/schorecdrill.h"
#include "topics/chords/schorecdrillform.h"
#include "topics/chords/schoreclevel.h"
#include "topics/chords/schorectopic.h"

namespace {

// A small chord vocabulary of its own: triads on C with one context each.
void makeVocabulary(int count)
{
    // The chord data is a singleton, so it is cleared first; otherwise chords from the previous
    // test would remain beside the new ones.
    TChordData &data = TChordData::instance();
    data.clear();
    auto *context = new TChordContext;
    context->chordContextNum = 1;
    context->degree = TScaDeg(1, 0);
    context->tonality = 1;
    data.contexts.append(context);
    const QStringList shapes{QStringLiteral("O5CEG"), QStringLiteral("O5CE-G"), QStringLiteral("O5CEG#"),
                             QStringLiteral("O5CE-G-")};
    // Shapes repeat after four: with count 5 the last chord is number 5, named "Chord 14", and has
    // the notes of chord 1 again. Its name still differs, so choices can be told apart.
    for (int i = 0; i < count; ++i) {
        auto *chord = new TChord;
        chord->chordNum = i + 1;
        chord->chordName = chord->chordNameClassical = chord->chordNameJazz = QStringLiteral("Chord %1").arg(i + 10);
        chord->notes = shapes.at(i % shapes.size());
        TChordContextLink link;
        link.context = context;
        chord->availableContexts.append(link);
        chord->defaultContextMajor = 1;
        data.chords.append(chord);
    }
}

struct Rig {
    TManualClock clock;
    TAudioSystem *audio = nullptr;
    QList<TMessageBoxRecord> boxes;
    TMessageBoxHook previous;
    Rig()
    {
        // Both singletons are dropped before the factory is set, so that the instance fetched
        // below is created with the fake system and this clock.
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        TMidiSystem::setFactory([this] { return new TMidiSystemFake({}, {QStringLiteral("Recorder")}, &clock); });
        // Answers message boxes with Ok and records them, so a test can count them and is not held
        // up by a modal dialog.
        previous = setMessageBoxHook([this](const TMessageBoxRecord &r) {
            boxes << r;
            return QMessageBox::Ok;
        });
        audio = TAudioSystem::instance();
        audio->midiPlay()->setManualClock(&clock);
        audio->openMidiOutput(nullptr);
    }
    ~Rig()
    {
        // The audio and MIDI systems go first, while the clock they point to still exists; members
        // are destroyed only after this body ends.
        TAudioSystem::releaseInstance();
        TMidiSystem::release();
        setMessageBoxHook(previous);
    }
    TMidiHub *hub() const { return audio->midiHub(); }
};

struct Window {
    explicit Window(int chords)
        : drill(&choRecTopic())
    {
        level = new TSChoRecLevel(&drill);
        level->setTopic(&choRecTopic());
        level->startNoteRange.range = TPitchRange(TPitch(TNoteNameClass::nnC, 4), TPitch(TNoteNameClass::nnC, 6), 2);
        // Chord numbers start at 1 as in makeVocabulary, so the vocabulary must hold at least this
        // many chords before a Window is built.
        for (int i = 1; i <= chords; ++i)
            level->chords.addChord(i)->setDefaultContexts();
        level->controllers.setAllowed(TLevelControllers::MidiIn, false);
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        drill.replayLimit[0] = -1;
        form.reset(new TSChoRecDrillForm(&drill, nullptr));
    }
    // Starts a question without waiting for playback: the play timer is stopped and input is
    // connected by hand, so notes can be pressed at once. It may be called again for a further
    // question.
    bool start()
    {
        TTaskResult r;
        // startQuestion resets the drill's device block from the level
        const bool ok = form->startQuestion(r);
        form->playTimer.stop();
        form->connectInput();
        return ok;
    }
    QPushButton *button(TDrillButtonBox::DrillButton which) const
    {
        return form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"))->button(which);
    }
    TSChoRecDrill drill;
    TSChoRecLevel *level;
    // Declared after the drill, so the form is destroyed before the drill it points to.
    std::unique_ptr<TSChoRecDrillForm> form;
};

// Turns a MIDI number into note name and octave and emits the hub's own signal, bypassing the
// input device.
void press(TMidiHub *hub, int midi, bool down)
{
    TPitch p;
    p.setFromMidi(midi, true);
    if (down)
        emit hub->noteOn(p.noteName, p.octave, 0);
    else
        emit hub->noteOff(p.noteName, p.octave, 0);
}

} // namespace

class TestChoRecWindow : public QObject
{
    Q_OBJECT
private slots:
    void buttonsFollowTheCandidates();
    void startingNoteIsEnteredAndChordSubmitsOnce();
    void notesAndNamesReplaceEachOther();
    void submitWithOnlyTheStartingNote();
    void disableOtherEntryDisablesNames();
    void replayEntersTheStartingNoteAgain();
};

void TestChoRecWindow::buttonsFollowTheCandidates()
{
    makeVocabulary(5);
    Rig rig;
    Window w(5);
    seedRandom(1);
    QVERIFY(w.start());
    auto *grid = qobject_cast<QGridLayout *>(w.form->findChild<QFrame *>(QStringLiteral("chordRadioGroup"))->layout());
    QVERIFY(grid);
    for (int i = 0; i < 16; ++i) {
        // The window is not shown, so isVisible() would be false for every button; isHidden()
        // tells the five used buttons from the other eleven.
        QRadioButton *b = w.form->chordButton(i);
        QCOMPARE(!b->isHidden(), i < 5);
        QCOMPARE(w.form->chordButtons()->id(b), i);
        int r, c, rs, cs;
        grid->getItemPosition(grid->indexOf(b), &r, &c, &rs, &cs);
        // Buttons fill the grid column by column, eight to a column: button 9 is in row 1, column
        // 1.
        QCOMPARE(r, i % 8);
        QCOMPARE(c, i / 8);
    }
    QCOMPARE(w.form->chordButton(0)->text(), w.drill.choiceName(0));
    QCOMPARE(w.form->findChild<QLabel *>(QStringLiteral("instructions"))->text(), QStringLiteral("Identify the chord."));
}

void TestChoRecWindow::startingNoteIsEnteredAndChordSubmitsOnce()
{
    makeVocabulary(3);
    Rig rig;
    Window w(3);
    seedRandom(2);
    QVERIFY(w.start());
    QCOMPARE(w.drill.noteCount, 3);
    // The window has entered the starting note itself, so the player has two of the three notes
    // left to give.
    QCOMPARE(w.drill.enteredCount, 1);
    QCOMPARE(w.drill.enteredNotes.first().pitch().midiNote(), w.drill.startPitch.midiNote());
    QSignalSpy ended(w.form.get(), &TSChoRecDrillForm::questionEnded);
    QList<int> chord;
    for (const TMidiPlayNote &n : w.drill.notes)
        chord << n.noteNum;
    press(rig.hub(), chord.at(1), true);
    press(rig.hub(), chord.at(1), true); // repeat: ignored
    QCOMPARE(w.drill.enteredCount, 2);
    // Letting go of a key with two of three notes entered must not end the question.
    press(rig.hub(), chord.at(1), false);
    QCOMPARE(ended.count(), 0);
    press(rig.hub(), chord.at(2), true);
    press(rig.hub(), chord.at(2) + 1, true); // beyond the note count: ignored
    QCOMPARE(w.drill.enteredCount, 3);
    // The third note is in, so this release submits the answer.
    press(rig.hub(), chord.at(2), false);
    QCOMPARE(ended.count(), 1);
    // No name was picked, so the answer is judged by its notes.
    QCOMPARE(w.drill.chosenIndex, -1);
    // Letting go of the other keys submits nothing more.
    press(rig.hub(), chord.at(0), false);
    press(rig.hub(), chord.at(2) + 1, false);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(w.drill.isAnswerCorrect(), QString());
}

void TestChoRecWindow::notesAndNamesReplaceEachOther()
{
    makeVocabulary(4);
    Rig rig;
    Window w(4);
    seedRandom(3);
    QVERIFY(w.start());
    w.form->chordButton(2)->setChecked(true);
    press(rig.hub(), w.drill.notes.at(1).noteNum, true);
    QCOMPARE(w.form->chordButtons()->checkedId(), -1); // the played note replaced the name
    // Now the other way round: a name is chosen after a note was played, and it is the name that
    // Submit takes.
    w.form->chordButton(1)->setChecked(true);
    QSignalSpy ended(w.form.get(), &TSChoRecDrillForm::questionEnded);
    w.button(TDrillButtonBox::Submit)->click();
    QCOMPARE(ended.count(), 1);
    QCOMPARE(w.drill.chosenIndex, 1);
    QCOMPARE(w.drill.enteredCount, 2); // the notes stay
}

// The starting note that the window enters does not count as an answer: Submit shows one message
// and the question stays open.
void TestChoRecWindow::submitWithOnlyTheStartingNote()
{
    makeVocabulary(3);
    Rig rig;
    Window w(3);
    seedRandom(4);
    QVERIFY(w.start());
    QSignalSpy ended(w.form.get(), &TSChoRecDrillForm::questionEnded);
    w.button(TDrillButtonBox::Submit)->click();
    QCOMPARE(ended.count(), 0);
    QCOMPARE(rig.boxes.size(), 1);
    QVERIFY(rig.boxes.at(0).text.startsWith(QStringLiteral("You have not selected a chord, or entered any notes!")));
}

void TestChoRecWindow::disableOtherEntryDisablesNames()
{
    makeVocabulary(3);
    Rig rig;
    Window w(3);
    w.level->controllers.disableOtherEntry = true;
    seedRandom(5);
    QVERIFY(w.start());
    QVERIFY(!w.form->findChild<QFrame *>(QStringLiteral("chordRadioGroup"))->isEnabled());
    // The setting is read again when a question starts, so the names return without building a new
    // form.
    w.level->controllers.disableOtherEntry = false;
    QVERIFY(w.start());
    QVERIFY(w.form->findChild<QFrame *>(QStringLiteral("chordRadioGroup"))->isEnabled());
}

void TestChoRecWindow::replayEntersTheStartingNoteAgain()
{
    makeVocabulary(3);
    Rig rig;
    Window w(3);
    seedRandom(6);
    QVERIFY(w.start());
    press(rig.hub(), w.drill.notes.at(1).noteNum, true);
    QCOMPARE(w.drill.enteredCount, 2);
    w.button(TDrillButtonBox::Replay)->click();
    // The played note is gone and the count is back from two to one, the starting note that the
    // window puts in.
    QCOMPARE(w.drill.enteredCount, 1);
    QCOMPARE(w.drill.enteredNotes.first().pitch().midiNote(), w.drill.startPitch.midiNote());
    // The sum accepts a replay counted in either slot.
    QVERIFY(w.drill.replaysUsed[0] + w.drill.replaysUsed[1] >= 1);
}

QTEST_MAIN(TestChoRecWindow)
#include "tst_chorec_window.moc"
