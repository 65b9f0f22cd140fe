// The pitch dictation window offscreen (bars, degree buttons and boxes,
// notes through the hub, the refused submission) and its level editor.

#include <QtTest>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "core/random.h"
#include "core/taskresult.h"
#include "runners/base/resultpage.h"
#include "drills/drillbuttonbox.h"
#include "leveleditors/leveleditormelody.h"
#include "leveleditors/selectcontrollers.h"
#include "leveleditors/selectstartingpitch.h"
#include "notation/editor/notation.h"
#include "notation/editor/notepalette.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/event.h"
#include "notation/symbols/voice.h"
#include "notation/symbols/label.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "tests/leveleditors/shots.h"
#include "tests/support/firebirdfixture.h"
#include "tests/topics/pitch/pitchtestsupport.h"
#include "theory/key.h"
#include "theory/melodydata.h"
#include "theory/rhythmfragment.h"
#include "theory/timesig.h"
#include "topics/pitch/spitdicdrill.h"
#include "topics/pitch/spitdicdrillform.h"
#include "topics/pitch/spitdiclevel.h"
#include "topics/pitch/spitdicleveleditor.h"
#include "topics/pitch/spitdictopic.h"
#include "widgets/widgetinterface.h"

namespace {

// Bundles a drill, its single level and the form under test. The form holds a pointer to the
// drill, so the drill is declared before it: members are destroyed in reverse order and the form
// goes first.
struct Window {
    Window(int pitches, bool degrees, bool firstNote) : drill(&pitDicTopic())
    {
        level = new TSPitDicLevel(&drill);
        level->numPitches = pitches;
        // The flag picks exactly one question type: degrees true gives scale degree entry only,
        // false gives staff entry only.
        level->placeOnStaff = !degrees;
        level->scaleDegree = degrees;
        level->melody.clefs.treble = true;
        // The index is the number of accidentals, so entry 0 is the key without sharps or flats.
        level->melody.keySet.sharpKeys[0] = true;
        level->melody.displayFirstNote = firstNote;
        auto *major = new TLevelMelodyTonality;
        major->tonality = 1;
        major->noteSets = {4};
        level->melody.melody.add(major);
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        // Points the drill at the level just appended, which must be in place before the form is
        // built on the drill.
        drill.currentLevel = 0;
        form.reset(new TSPitDicDrillForm(&drill, nullptr));
        form->resize(711, 377);
    }
    // Starts a question and then stops the play timer at once, so playback does not run on by
    // itself while a test checks the form. Level settings have to be changed before this call to
    // affect the question.
    bool start()
    {
        TTaskResult r;
        const bool ok = form->startQuestion(r);
        form->playTimer.stop();
        return ok;
    }
    // The child widgets are looked up by object name, so these strings must match the names set in
    // the form; a changed name gives a null pointer here.
    TNotation *notation() const { return form->findChild<TNotation *>(QStringLiteral("notation")); }
    QWidget *child(const char *name) const { return form->findChild<QWidget *>(QLatin1String(name)); }
    QString instructions() const { return form->findChild<QLabel *>(QStringLiteral("instructions"))->text(); }
    QColor barColour(int i) const { return notation()->bar(i)->backgroundColour; }
    QPushButton *button(TDrillButtonBox::DrillButton which) const
    {
        return form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"))->button(which);
    }
    TSPitDicDrill drill;
    TSPitDicLevel *level;
    std::unique_ptr<TSPitDicDrillForm> form;
};

// Builds a question or answer note by name and octave. Octave 5 runs from note number 60 for C to
// 71 for B.
TMidiPlayNote note(int name, int octave)
{
    TMidiPlayNote n;
    n.set(name, octave, 1);
    return n;
}

} // namespace

class TestPitDicWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void currentBarWrapsPastGivenNote();
    void degreeButtonsAndBoxes();
    void emptyBarIsRefused();
    void staffEntryIsReadBack();
    void devicesOnlyHidePalette();
    void flatKeyNoteFromKeyboard();
    void correctAnswerShowsOnlyQuestion();
    void wrongNotesAreRedInReview_data();
    void wrongNotesAreRedInReview();
    void editorReadsAndWrites();

private:
    TFirebirdFixture fx;
};

// Runs once for the class. The tables read here are reached through global accessors, so the later
// tests share them and need no database work of their own.
void TestPitDicWindow::initTestCase()
{
    qRegisterMetaType<TNoteName>("TNoteName");
    installWidgetInterfaces();
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    TTaskResult r;
    QVERIFY2(tonalityData().load(r, fx.database()), qPrintable(r.text()));
    QVERIFY2(timeSigData().readDB(r, fx.database()), qPrintable(r.text()));
    QVERIFY2(rhythmFragments().load(r, fx.database()), qPrintable(r.text()));
    int rows = 0;
    QVERIFY(melodyData().load(fx.database(), rows).isEmpty());
}

void TestPitDicWindow::currentBarWrapsPastGivenNote()
{
    // Declared before the window, so that the rig is destroyed after it. The other tests that open
    // a Window keep the same order.
    TPitchRig rig;
    Window w(3, false, true);
    // Seeding before start() makes the random question, and so the saved picture, repeatable.
    seedRandom(2);
    QVERIFY(w.start());
    w.form->show();
    const QColor green(109, 189, 69);
    // Bar 0 holds the given note, so entry begins at bar 1.
    QCOMPARE(w.form->currentBar(), 1);
    QCOMPARE(w.barColour(1), green);
    // An alpha of 0 means the bar has no highlight; only the current bar is painted green.
    QCOMPARE(w.barColour(0).alpha(), 0);
    QVERIFY(w.form->barNotes().at(0).isSounding());
    QVERIFY(w.instructions().startsWith(QStringLiteral("<b>Notate the pitches.</b>  ")));
    QVERIFY(w.child("notePalette")->isVisible());
    QVERIFY(w.child("notePalette")->isVisible());
    QCOMPARE(leftoverText(w.form.get()), QString());
    QVERIFY(saveShot(w.form.get(), QStringLiteral("pitdic_window")));
    w.form->nextBar();
    QCOMPARE(w.form->currentBar(), 2);
    w.form->nextBar();
    // With three bars, going on from bar 2 returns to bar 1 and not to bar 0, because the given
    // note must not be overwritten.
    QCOMPARE(w.form->currentBar(), 1);
    QCOMPARE(w.barColour(1), green);
    QCOMPARE(w.barColour(2).alpha(), 0);
}

void TestPitDicWindow::degreeButtonsAndBoxes()
{
    TPitchRig rig;
    Window w(4, true, false);
    QVERIFY(w.start());
    w.form->show();
    // The box needs a window that is really on screen before keys are typed into it further down.
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    QVERIFY(!w.child("notePalette")->isVisible());
    QVERIFY(w.child("PalettePanel")->isVisible());
    QCOMPARE(w.form->editBoxes().size(), 4);
    // Zero stands for a bar without an answer; real degrees start at 1.
    QCOMPARE(w.drill.answerDegrees, (QList<int>{0, 0, 0, 0}));
    QVERIFY(saveShot(w.form.get(), QStringLiteral("pitdic_degrees")));
    // In C major, degree 1 under a B5 is the C above it.
    w.drill.key = TKey(TTonalityClass::tonMajor, 0, true);
    // Replaces the random first note with B, note number 71, so that the expected octave of the
    // answer is known.
    w.drill.questionNotes[0] = note(TNoteNameClass::nnB, 5);
    QCOMPARE(w.form->currentBar(), 0);
    w.form->degreeButtons()->button(1)->click();
    // The answer is placed close to the question's note: C at 72 is one semitone above 71, while C
    // at 60 would be eleven below.
    QCOMPARE(w.form->barNotes().at(0).noteNum, 72);
    QCOMPARE(w.drill.answerDegrees.at(0), 1);
    QCOMPARE(w.form->editBoxes().at(0)->text(), QStringLiteral("1"));
    // An accepted degree moves the current bar on by one, whether it came from a button or, as
    // below, from a box.
    QCOMPARE(w.form->currentBar(), 1);

    // A digit typed in the current box enters it; "8" leaves the box empty.
    QLineEdit *box = w.form->editBoxes().at(1);
    QTest::keyClicks(box, QStringLiteral("8"));
    QCOMPARE(box->text(), QString());
    // The refused digit also leaves the current bar where it was, so the next key still goes to
    // the same box.
    QCOMPARE(w.form->currentBar(), 1);
    QTest::keyClicks(box, QStringLiteral("5"));
    QCOMPARE(w.drill.answerDegrees.at(1), 5);
    QCOMPARE(w.form->currentBar(), 2);
    // A digit in a box that is not current changes nothing.
    QLineEdit *other = w.form->editBoxes().at(3);
    other->setText(QStringLiteral("3"));
    // setText() does not emit textEdited, so the signal is sent by hand to imitate typing.
    emit other->textEdited(QStringLiteral("3"));
    QCOMPARE(w.drill.answerDegrees.at(3), 0);
    // A disabled degree button is ignored.
    w.form->degreeButtons()->button(2)->setEnabled(false);
    w.form->scaleDegree_clicked(9);
    QCOMPARE(w.form->currentBar(), 2);
}

void TestPitDicWindow::emptyBarIsRefused()
{
    TPitchRig rig;
    Window w(4, false, false);
    QVERIFY(w.start());
    w.form->show();
    // Without this the form would not receive the notes sent through the hub below.
    w.form->setInputConnected(true);
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    hub->pianoEvent(TNoteNameClass::nnC, 5, 100);
    hub->pianoEvent(TNoteNameClass::nnD, 5, 100);
    // Each key press fills the current bar and moves on: C goes to bar 0, D to bar 1, and bar 2 is
    // next.
    QCOMPARE(w.form->currentBar(), 2);
    QCOMPARE(w.form->barNotes().at(1).noteName, TNoteNameClass::nnD);
    // Reposition to bar 4 and fill it; bar 3 stays empty.
    w.form->nextBar();
    hub->pianoEvent(TNoteNameClass::nnE, 5, 100);
    // Bar 3 is the last of four and no first note is given, so the current bar wraps to 0 even
    // though that bar is already filled.
    QCOMPARE(w.form->currentBar(), 0);
    QCOMPARE(w.form->incompleteAnswerText(), QStringLiteral("You must enter a note in each bar!"));
    // Asking for the text has a side effect: it makes the first empty bar current, here index 2,
    // so the user can go straight on there.
    QCOMPARE(w.form->currentBar(), 2);
    QCOMPARE(w.barColour(2), QColor(109, 189, 69));
    QCOMPARE(w.form->barNotes().at(0).noteName, TNoteNameClass::nnC);
    // The hub belongs to the shared audio instance, so the form is disconnected from it before the
    // window goes away.
    w.form->setInputConnected(false);
}

void TestPitDicWindow::staffEntryIsReadBack()
{
    TPitchRig rig;
    Window w(3, false, false);
    QVERIFY(w.start());
    w.form->show();
    TNotation *n = w.notation();
    QCOMPARE(n->mouseMode, int(nmmEditingNotes));
    QVERIFY(w.child("notePalette")->isVisible());
    // What a mouse entry leaves in the staff: a G in bar 2, then the click.
    TMidiPlayNoteList written = w.form->barNotes();
    written[1] = note(TNoteNameClass::nnG, 5);
    n->partAt(0)->setPlayNotesInTime(written, TTimeSigClass::ts44, 0, 0, true);
    n->syncBarsAndMeasures();
    // The click signal carries no position; the form takes the bar from the hover state, which
    // therefore has to be set before the signal is sent.
    n->hover.barIndex = 1;
    emit n->Clicked();
    QCOMPARE(w.form->barNotes().at(1).noteName, TNoteNameClass::nnG);
    // In editing mode a click on bar 1 stores its note and then moves on to bar 2.
    QCOMPARE(w.form->currentBar(), 2);
    // In bar-choosing mode a click only makes the bar current.
    n->setMouseMode(nmmNothing, true);
    n->hover.barIndex = 0;
    emit n->Clicked();
    QCOMPARE(w.form->currentBar(), 0);
    QCOMPARE(w.form->incompleteAnswerText(), QStringLiteral("You must enter a note in each bar!"));
    // Bar 0 is the first empty one and already current, so the refusal does not move it.
    QCOMPARE(w.form->currentBar(), 0);
}

void TestPitDicWindow::devicesOnlyHidePalette()
{
    TPitchRig rig;
    Window w(3, false, false);
    w.level->controllers.setAllowed(TLevelControllers::Piano, true);
    // Allowing the piano is combined with this flag to rule out entry by mouse; both must be set
    // before start(), when the form sets itself up.
    w.level->controllers.disableOtherEntry = true;
    QVERIFY(w.start());
    w.form->show();
    QVERIFY(!w.child("notePalette")->isVisible());
    // This is the bar-choosing mode: a click can still select a bar but cannot write a note.
    QCOMPARE(w.notation()->mouseMode, int(nmmNothing));
    QVERIFY(w.instructions().contains(QStringLiteral("Notate the pitches using the keyboard.")));
}

void TestPitDicWindow::flatKeyNoteFromKeyboard()
{
    TPitchRig rig;
    // The rig's MIDI system again, with a keyboard plugged in.
    TAudioSystem::releaseInstance();
    // Both singletons are released before the new factory is set, so that the next instance() call
    // builds the audio system on the fake with the keyboard.
    TMidiSystem::release();
    TMidiSystem::setFactory([&rig] {
        return new TMidiSystemFake({QStringLiteral("Keys")}, {QStringLiteral("Recorder")}, &rig.clock);
    });
    // The rig's old pointer refers to the released instance, so it has to be replaced before it is
    // used again.
    rig.audio = TAudioSystem::instance();
    // The new instance needs the rig's clock again, which keeps playback time under the test's
    // control.
    rig.audio->midiPlay()->setManualClock(&rig.clock);
    rig.audio->openMidiOutput(nullptr);
    Window w(3, false, false);
    w.level->controllers.setAllowed(TLevelControllers::MidiIn, true);
    w.level->melody.keySet.reset();
    // Clears all eight entries of both lists, for 0 to 7 accidentals, so that the flat key set
    // next is the only one the question can use.
    for (int i = 0; i < 8; ++i)
        w.level->melody.keySet.sharpKeys[i] = w.level->melody.keySet.flatKeys[i] = false;
    w.level->melody.keySet.flatKeys[1] = true;
    QVERIFY(w.start());
    // Entry 1 of the flat list gives a key with one accidental that is not a sharp.
    QCOMPARE(w.drill.key.accidentals(), 1);
    QVERIFY(!w.drill.key.sharps());
    // A question holding B flat: the A sharp key is written B flat.
    w.drill.questionNotes[0] = note(TNoteNameClass::nnBfl, 5);
    // The question was changed after start(), so it is taken up again with the new note. The timer
    // is then stopped once more, as in start().
    w.form->resumeQuestion();
    w.form->playTimer.stop();
    w.form->setInputConnected(true);
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    // A MIDI short message packed from the low byte up: status 0x90 is note on for the first
    // channel, then key 70, then velocity 100, which makes 0x644690. Key 70 can be spelled A sharp
    // or B flat, so the spelling has to come from the key and the question.
    hub->midiInputShort(0x90u | (70u << 8) | (100u << 16), 0);
    QCOMPARE(w.form->barNotes().at(0).noteName, TNoteNameClass::nnBfl);
    w.form->setInputConnected(false);
}

void TestPitDicWindow::correctAnswerShowsOnlyQuestion()
{
    TPitchRig rig;
    Window w(3, false, false);
    QVERIFY(w.start());
    // Called before the answer is filled in by hand, so that the hand-made notes are the ones
    // judged.
    w.form->storeAnswer();
    w.drill.answerPlayNotes = w.drill.questionNotes;
    // An empty string means the answer is right; otherwise the text says what is wrong.
    QCOMPARE(w.drill.isAnswerCorrect(), QString());
    // The result page is built from this flag, so the test sets it to match the verdict above
    // before creating the page.
    w.drill.answerCorrect = true;
    QPointer<TResultForm> page(w.drill.createResultWidget(nullptr));
    QVERIFY(page);
    QStringList captions;
    for (QLabel *label : page->findChildren<QLabel *>())
        if (label->isVisibleTo(page.data()) && !label->text().isEmpty())
            captions << label->text();
    QVERIFY(captions.contains(QStringLiteral("Question")));
    QVERIFY(!captions.contains(QStringLiteral("Your answer")));

    // A wrong scale-degree answer: degrees under both staves, the wrong one coloured.
    w.drill.questionType = TSPitDicDrill::ScaleDegree;
    w.drill.answerDegrees = w.drill.questionDegrees;
    // Picks another degree that stays within 1 to 7: 3 becomes 4, and 7 becomes 7 % 7 + 1 = 1.
    w.drill.answerDegrees[1] = w.drill.questionDegrees.at(1) % 7 + 1;
    // The note has to agree with the changed degree, so it is derived for the same bar from that
    // degree.
    w.drill.answerPlayNotes[1] = w.drill.degreeNote(1, w.drill.answerDegrees.at(1));
    QCOMPARE(w.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    w.drill.answerCorrect = false;
    page = w.drill.createResultWidget(nullptr);
    // The parts are fetched only after the page has been created anew, because they belong to its
    // notation.
    TNotationPart *asked = page->upperNotation()->partAt(0);
    TNotationPart *given = page->lowerNotation()->partAt(0);
    QVERIFY(asked && given);
    QCOMPARE(asked->measureAt(1)->labelsBelow.at(0)->text, QString::number(w.drill.questionDegrees.at(1)));
    QCOMPARE(given->measureAt(1)->labelsBelow.at(0)->text, QString::number(w.drill.answerDegrees.at(1)));
    // Only the label of the changed bar takes the highlight colour; the correct first bar stays
    // black.
    QCOMPARE(given->measureAt(1)->labelsBelow.at(0)->colour, page->lowerNotation()->highlightColour);
    QCOMPARE(given->measureAt(0)->labelsBelow.at(0)->colour, QColor(Qt::black));
    page->resize(820, 760);
    page->show();
    page->relayout();
    QVERIFY(saveShot(page.data(), QStringLiteral("pitdic_review")));
    // A QPointer does not own its object, so the page is deleted explicitly.
    delete page.data();
}

void TestPitDicWindow::wrongNotesAreRedInReview_data()
{
    // The column names and types must match the QFETCH lines of the test that uses this table.
    QTest::addColumn<bool>("keySignature");
    QTest::addColumn<int>("answerName");
    QTest::addColumn<bool>("red");
    // The question's second note is G flat.
    QTest::newRow("wrong pitch") << true << int(TNoteNameClass::nnA) << true;
    // F sharp and G flat are the same key on the piano. With a key signature shown the spelling
    // counts, so the answer is wrong.
    QTest::newRow("wrong spelling, key signature shown") << true << int(TNoteNameClass::nnFsh) << true;
    // Without a key signature the same answer is accepted, because the student cannot know which
    // spelling is meant.
    QTest::newRow("other spelling, no key signature") << false << int(TNoteNameClass::nnFsh) << false;
}

void TestPitDicWindow::wrongNotesAreRedInReview()
{
    QFETCH(bool, keySignature);
    QFETCH(int, answerName);
    QFETCH(bool, red);
    TPitchRig rig;
    Window w(3, false, false);
    QVERIFY(w.start());
    w.drill.showKeySignature = keySignature;
    w.drill.questionNotes[1] = note(TNoteNameClass::nnGfl, 5);
    // Copied after the question note is set, so that bar 1 is the only one that can differ.
    w.drill.answerPlayNotes = w.drill.questionNotes;
    w.drill.answerPlayNotes[1] = note(answerName, 5);
    QCOMPARE(w.drill.isAnswerCorrect(), red ? QStringLiteral("Incorrect.") : QString());
    w.drill.answerCorrect = false;
    std::unique_ptr<TResultForm> page(w.drill.createResultWidget(nullptr));
    TNotation *lower = page->lowerNotation();
    TNotationPart *given = lower->partAt(0);
    QVERIFY(given && given->count() == 3);
    // A bar with a rest has no note to ask, so an invalid colour is returned; comparing that with
    // black fails the test instead of reading a missing note.
    auto noteColour = [&](int bar) {
        TNotationEvent *e = given->measureAt(bar)->voiceAt(0)->event(0);
        return e->noteCount() > 0 ? e->note(0)->colour : QColor();
    };
    QCOMPARE(noteColour(0), QColor(Qt::black));
    QCOMPARE(noteColour(1), red ? lower->highlightColour : QColor(Qt::black));
    // The mark shows when the staff is drawn.
    page->resize(820, 760);
    page->show();
    page->relayout();
    // Takes the pixels actually painted, since a colour stored in the note does not prove that it
    // is drawn.
    const QImage shot = lower->viewport()->grab().toImage();
    int redPixels = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Counts strongly red pixels only. White fails the green and blue limits and black
            // fails the red one, so paper and ordinary notes add nothing.
            redPixels += c.red() > 180 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
        }
    // The margin of 20 keeps a few stray coloured pixels from counting as a marked note.
    QCOMPARE(redPixels > 20, red);
    // A bar left empty shows its rest marked.
    w.drill.answerPlayNotes[1] = w.drill.questionNotes.at(1);
    // Removes the note from the last bar, while bar 1 has just been made right again, so the mark
    // must move from bar 1 to bar 2.
    w.drill.answerPlayNotes[2].set(TNoteNameClass::nnNone, 5, 1, true);
    QCOMPARE(w.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    // The shared form is rebuilt in place.
    QCOMPARE(w.drill.createResultWidget(nullptr), page.get());
    // Looked up again because the rebuild may have replaced the part that was fetched earlier.
    TNotationPart *unfilled = page->lowerNotation()->partAt(0);
    // An empty bar has no note to colour, so the mark is read from the event itself.
    QCOMPARE(unfilled->measureAt(2)->voiceAt(0)->event(0)->colour, page->lowerNotation()->highlightColour);
    QCOMPARE(unfilled->measureAt(1)->voiceAt(0)->event(0)->colour, QColor(Qt::black));
    // The question staff is never marked.
    TNotationPart *asked = page->upperNotation()->partAt(0);
    // Runs while the answer has a wrong bar, which shows that marking the lower staff leaves the
    // upper one black.
    for (int bar = 0; bar < 3; ++bar)
        QCOMPARE(asked->measureAt(bar)->voiceAt(0)->event(0)->note(0)->colour, QColor(Qt::black));
}

void TestPitDicWindow::editorReadsAndWrites()
{
    TSPitDicDrill drill(&pitDicTopic());
    auto *levelPtr = new TSPitDicLevel(&drill);
    TSPitDicLevel &level = *levelPtr;
    drill.ownsTopicLevels = false;
    drill.topicLevels.append(levelPtr);
    drill.currentLevel = 0;
    level.numPitches = 6;
    // placeOnStaff is not set here, so the first check box found ticked below relies on the
    // level's default being on.
    level.scaleDegree = true;
    level.melody.displayFirstNote = true;
    level.melody.studentPlayback = false;
    level.melody.clefs.treble = true;
    level.melody.clefs.alto = true;
    level.melody.keySet.sharpKeys[2] = true;
    level.melody.startingPitch.value = 2;
    level.controllers.setAllowed(TLevelControllers::Piano, true);
    auto *major = new TLevelMelodyTonality;
    major->tonality = 1;
    major->noteSets = {4};
    major->scaleDegrees = {1, 2, 3, 4, 5, 6, 7};
    level.melody.melody.add(major);
    TSPitDicLevelEditor editor;
    editor.setLevel(&drill);
    // Copies the level into the widgets, so the level has to be filled and attached with
    // setLevel() before this.
    editor.readLevel();
    editor.resize(editor.minimumSizeHint().expandedTo(QSize(413, 488)));
    editor.show();
    QCOMPARE(editor.count(), 2);
    QCOMPARE(editor.currentIndex(), 0);
    QCOMPARE(editor.tabText(0), QStringLiteral("General"));
    QCOMPARE(editor.tabText(1), QStringLiteral("Notes"));
    auto *notate = editor.findChild<QCheckBox *>(QStringLiteral("qtype_notate"));
    auto *degree = editor.findChild<QCheckBox *>(QStringLiteral("qtype_scale_degree"));
    auto *pitches = editor.findChild<QSpinBox *>(QStringLiteral("num_pitches"));
    auto *starting = editor.findChild<TSelectStartingPitch *>(QStringLiteral("selectStartingPitch"));
    auto *devices = editor.findChild<TSelectControllers *>(QStringLiteral("selectControllers"));
    // The lookups go by object name and type; checking them all here stops the test before a null
    // pointer is used.
    QVERIFY(notate && degree && pitches && starting && devices);
    QVERIFY(notate->isChecked() && degree->isChecked());
    QCOMPARE(pitches->value(), 6);
    QCOMPARE(pitches->minimum(), 3);
    QCOMPARE(pitches->maximum(), 16);
    QVERIFY(editor.findChild<QCheckBox *>(QStringLiteral("display_first_note"))->isChecked());
    QVERIFY(!editor.findChild<QCheckBox *>(QStringLiteral("student_playback"))->isChecked());
    QCOMPARE(starting->value(), 2);
    // The devices serve staff entry, so they are enabled while that question type is ticked.
    QVERIFY(devices->isEnabled());
    QCOMPARE(leftoverText(&editor), QString());
    QVERIFY(saveShot(&editor, QStringLiteral("pitdic_editor")));
    editor.setCurrentIndex(1);
    QVERIFY(saveShot(&editor, QStringLiteral("pitdic_editor_notes")));

    // Unchecking place-on-staff disables the devices but keeps them.
    notate->click();
    QVERIFY(!devices->isEnabled());
    degree->setChecked(false);
    pitches->setValue(9);
    starting->setValue(1);
    // Moves the edited values from the widgets back to the level, which the checks below read
    // directly.
    editor.writeLevel();
    QVERIFY(!level.placeOnStaff && !level.scaleDegree);
    QCOMPARE(level.numPitches, 9);
    QCOMPARE(level.melody.startingPitch.value, 1);
    // The piano choice survives although its selector was disabled when the level was written.
    QVERIFY(level.controllers.pianoAllowed);
    // Settings that were not edited must come through reading and writing unchanged, here the alto
    // clef and the key with two sharps.
    QVERIFY(level.melody.clefs.alto && level.melody.keySet.sharpKeys[2]);
    QCOMPARE(level.melody.melody.count(), 1);
    QCOMPARE(level.melody.melody.at(0)->noteSets, QList<int>{4});
    // Writing does not refuse a level without a question type; it is check() that reports it, so
    // callers have to ask for that text.
    QCOMPARE(level.check(), QStringLiteral("You must select at least one question type!"));
}

QTEST_MAIN(TestPitDicWindow)
#include "tst_pitdicwindow.moc"
