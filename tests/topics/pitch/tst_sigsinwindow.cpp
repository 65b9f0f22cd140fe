/*
 * Drives a drill window in which a melody is sung note by note and a lamp lights for each note,
 * then checks the result page and the level editor of the same drill. Most tests build a window,
 * set the level, start a question from a fixed seed and hand notes straight to the form; one sends
 * synthetic sound through a fake microphone instead, so that the pitch tracker finds the notes.
 * The form stores what it hears in the drill, and the tests read both sides. Audio settings belong
 * to a process-wide instance, so values set by one test are still there for the next.
 */
#include <QtTest>

#include <QLabel>
#include <QPushButton>

#include "core/random.h"
#include "drills/drillbuttonbox.h"
#include "notation/editor/notation.h"
#include "notation/notenamer.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "runners/base/resultpage.h"
#include "sigsinsupport.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "tests/support/testsignals.h"
#include "topics/pitch/ssigsindrillform.h"
#include "topics/pitch/ssigsinleveleditor.h"
#include "widgets/forms.h"
#include "widgets/labelwidget.h"

#include <QCheckBox>
#include <QSpinBox>

namespace {

// The drill and its level come from the base class, and the form works on that drill through a
// pointer. As a member of the derived class, the form is destroyed before the base and so never
// outlives the drill.
struct Window : SigSinDrill {
    explicit Window(int pitches = 4) : SigSinDrill(pitches)
    {
        // Set before the form is built, so the form finds microphone input switched on from its
        // first moment.
        TAudioSystem::instance()->settings().mic_input = true;
        form.reset(new TSSigSinDrillForm(&drill, nullptr));
    }
    // Seeding comes first because the question is drawn from the random generator: the same seed
    // and level settings give the same melody. The play timer is stopped straight away, so the
    // form does not move on by itself while a test feeds it notes. Level settings have to be
    // changed before this call.
    bool start(quint32 seed)
    {
        seedRandom(seed);
        TTaskResult r;
        const bool ok = form->startQuestion(r);
        form->playTimer.stop();
        return ok;
    }
    // Looks the box up by object name on every call and uses the result unchecked, so the name has
    // to match the one the form gives it.
    QPushButton *button(TDrillButtonBox::DrillButton which) const
    {
        return form->findChild<TDrillButtonBox *>(QStringLiteral("drillButtons"))->button(which);
    }
    // Sings note i of the melody moved by the given semitones.
    void sing(int i, int shift)
    {
        // Filled in by noteNameForMidi() together with the name. A shift of -12 yields the same
        // name one octave lower, which is how the octave rows of lampColours() are made. The index
        // must lie within the melody.
        int octave = 0;
        const TNoteName name = noteNameForMidi(drill.melodyNotes.at(i).noteNum + shift, true, octave);
        form->noteOn(name, octave);
    }
    std::unique_ptr<TSSigSinDrillForm> form;
};

} // namespace

class TestSigSinWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lampColours_data();
    void lampColours();
    void submitsOnceAtTheLastNote();
    void startAgainRestarts();
    void startCaptionSurvivesALanguageChange();
    void sungThroughThePitchTracker();
    void solfegeFollowsTheKey_data();
    void solfegeFollowsTheKey();
    void editor();

private:
    // One database for all the tests: initTestCase() creates and fills it, and it lives as long as
    // the test object.
    TFirebirdFixture fx;
};

void TestSigSinWindow::initTestCase()
{
    // The database must exist before the melody reference can be loaded into it. If either step
    // fails here, QtTest runs none of the test functions.
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    const QString error = loadMelodyReference(fx);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestSigSinWindow::lampColours_data()
{
    QTest::addColumn<bool>("feedback");
    QTest::addColumn<bool>("otherOctave");
    QTest::addColumn<int>("shift");
    QTest::addColumn<QColor>("colour");
    // The first two rows sing the same note, 12 semitones low; only differentOctaveOk decides
    // whether the right name in the wrong octave counts as yellow or green.
    QTest::newRow("octave low, not accepted") << true << false << -12 << QColor(Qt::yellow);
    QTest::newRow("octave low, accepted") << true << true << -12 << QColor(Qt::green);
    QTest::newRow("right") << true << false << 0 << QColor(Qt::green);
    QTest::newRow("a tone high") << true << false << 2 << QColor(Qt::red);
    // Two semitones off is red in the row above. With feedback off the lamp still lights, but
    // blue, so it shows progress without giving the mark away.
    QTest::newRow("no feedback") << false << false << 2 << QColor(Qt::blue);
}

void TestSigSinWindow::lampColours()
{
    QFETCH(bool, feedback);
    QFETCH(bool, otherOctave);
    QFETCH(int, shift);
    QFETCH(QColor, colour);
    // Declared before the window so that it is destroyed after it.
    TFakeMicrophone mic;
    Window w;
    w.level->giveFeedback = feedback;
    w.level->differentOctaveOk = otherOctave;
    QVERIFY(w.start(1));
    QCOMPARE(w.form->lamps().size(), 4);
    QCOMPARE(w.form->noteIndex(), 0);
    QCOMPARE(w.button(TDrillButtonBox::Submit)->text(), QStringLiteral("Start"));
    for (TLedWidget *lamp : w.form->lamps())
        QVERIFY(!lamp->value());
    // A single note must light lamp 0 and advance the index from 0 to 1 while lamp 1 stays dark,
    // whatever the colour says about the note.
    w.sing(0, shift);
    QVERIFY(w.form->lamps().at(0)->value());
    QCOMPARE(w.form->lamps().at(0)->colorOn(), colour);
    QVERIFY(!w.form->lamps().at(1)->value());
    QCOMPARE(w.form->noteIndex(), 1);
}

void TestSigSinWindow::submitsOnceAtTheLastNote()
{
    TFakeMicrophone mic;
    Window w;
    QVERIFY(w.start(2));
    // Attached after start(), so the count covers only what the singing causes.
    QSignalSpy ended(w.form.get(), &TSSigSinDrillForm::questionEnded);
    // The default melody has four notes: indexes 0 to 2 must leave the question open, and index 3
    // closes it.
    for (int i = 0; i < 3; ++i)
        w.sing(i, 0);
    QCOMPARE(ended.count(), 0);
    w.sing(3, 0);
    QCOMPARE(ended.count(), 1);
    // Notes after the last lamp are ignored.
    w.sing(3, 0);
    QCOMPARE(ended.count(), 1);
    // The extra note was neither signalled nor stored, otherwise there would be five entries here.
    QCOMPARE(w.drill.sungNotes.size(), 4);
    // An empty string is the mark for a right answer; any other text is the feedback.
    QCOMPARE(w.drill.isAnswerCorrect(), QString());
}

void TestSigSinWindow::startAgainRestarts()
{
    TFakeMicrophone mic;
    TAudioSystem::instance()->settings().mic_input = true;
    TAudioSystem::instance()->startPitchRecognition(nullptr);
    Window w;
    w.level->giveFeedback = true;
    QVERIFY(w.start(3));
    // The Submit button doubles as the start button: the first click turns recording on and
    // changes the caption.
    QTest::mouseClick(w.button(TDrillButtonBox::Submit), Qt::LeftButton);
    QCOMPARE(w.button(TDrillButtonBox::Submit)->text(), QStringLiteral("Start again"));
    QVERIFY(TAudioSystem::instance()->midiHub()->isWaveInputRecording());
    w.sing(0, 0);
    w.sing(1, 0);
    QCOMPARE(w.form->noteIndex(), 2);
    QVERIFY(w.form->lamps().at(1)->value());
    // "Start again" while singing starts the melody over with the lamps off.
    QTest::mouseClick(w.button(TDrillButtonBox::Submit), Qt::LeftButton);
    // Two notes had been sung, so the index falls from 2 back to 0 and the stored notes go with
    // it. Recording has to carry on through the restart, as checked below.
    QCOMPARE(w.form->noteIndex(), 0);
    QVERIFY(w.drill.sungNotes.isEmpty());
    for (TLedWidget *lamp : w.form->lamps())
        QVERIFY(!lamp->value());
    QVERIFY(TAudioSystem::instance()->midiHub()->isWaveInputRecording());
    w.form->resize(640, 420);
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    // Hidden labels may keep their placeholder text; only those the user can see are held to this.
    for (const QLabel *l : w.form->findChildren<QLabel *>())
        QVERIFY2(!l->isVisible() || !l->text().contains(QStringLiteral("placeholder")), qPrintable(l->objectName()));
    QVERIFY(w.form->grab().save(QStringLiteral(SELVANE_BINARY_DIR "/tests/topics/pitch/sigsinwindow.png")));
}

// The drill buttons' own texts come back on a language change; the Start
// button keeps its caption.
void TestSigSinWindow::startCaptionSurvivesALanguageChange()
{
    TFakeMicrophone mic;
    TAudioSystem::instance()->settings().mic_input = true;
    TAudioSystem::instance()->startPitchRecognition(nullptr);
    Window w;
    QVERIFY(w.start(3));
    // Sent by hand instead of installing a translator. sendEvent() returns after the form has
    // handled the event, so the caption can be read at once.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(w.form.get(), &change);
    QCOMPARE(w.button(TDrillButtonBox::Submit)->text(), QStringLiteral("Start"));
    QTest::mouseClick(w.button(TDrillButtonBox::Submit), Qt::LeftButton);
    QCoreApplication::sendEvent(w.form.get(), &change);
    QCOMPARE(w.button(TDrillButtonBox::Submit)->text(), QStringLiteral("Start again"));
    // A new question puts the caption back to "Start", even though the last one had been started.
    QVERIFY(w.start(4));
    QCOMPARE(w.button(TDrillButtonBox::Submit)->text(), QStringLiteral("Start"));
}

void TestSigSinWindow::sungThroughThePitchTracker()
{
    // Registered by name so that Qt can carry the type in a queued signal.
    qRegisterMetaType<TNoteName>("TNoteName");
    TFakeMicrophone mic;
    TAudioSystem::instance()->settings().delay_after_stop_msecs = 150;
    mic.startListening();
    Window w;
    w.level->giveFeedback = true;
    QVERIFY(w.start(5));
    QSignalSpy ended(w.form.get(), &TSSigSinDrillForm::questionEnded);
    QTest::mouseClick(w.button(TDrillButtonBox::Submit), Qt::LeftButton);
    QVERIFY(TAudioSystem::instance()->midiHub()->isWaveInputRecording());
    for (int i = 0; i < w.drill.melodyNotes.size(); ++i) {
        // The tone is made from the melody's own note number, so each lamp must turn green.
        // Silence follows to separate it from the next note, and the lamp is read only after both.
        mic.sing(TTestSignals::harmonicTone(w.drill.melodyNotes.at(i).noteNum, TTestSignals::samples(800)));
        mic.sing(TTestSignals::silence(TTestSignals::samples(400)));
        QVERIFY2(w.form->lamps().at(i)->value(), qPrintable(QString::number(i)));
        QCOMPARE(w.form->lamps().at(i)->colorOn(), QColor(Qt::green));
    }
    // Counted after the loop: the last note ends the question by itself, with no further click.
    QCOMPARE(ended.count(), 1);
    QCOMPARE(w.drill.isAnswerCorrect(), QString());
}

void TestSigSinWindow::solfegeFollowsTheKey_data()
{
    QTest::addColumn<bool>("solfege");
    QTest::addColumn<int>("style");
    QTest::newRow("movable do") << true << 1;
    QTest::newRow("fixed do") << true << 0;
    // The style has no visible effect in this row; it only picks which syllable is looked up for
    // the comparison that is then skipped.
    QTest::newRow("no solfege") << false << 1;
}

void TestSigSinWindow::solfegeFollowsTheKey()
{
    QFETCH(bool, solfege);
    QFETCH(int, style);
    TFakeMicrophone mic;
    Window w;
    // G major only: its tonic is "do" in movable do, "sol" in fixed do.
    w.level->melody.keySet.sharpKeys[0] = false;
    // Entry 1 is the key with one sharp. The zero entries of both arrays are cleared because
    // either would let in the key without accidentals; the tonic check after start() confirms the
    // choice.
    w.level->melody.keySet.sharpKeys[1] = true;
    w.level->melody.keySet.flatKeys[0] = false;
    w.level->controllers.solfegeAllowed = solfege;
    w.drill.drillOptions.solfege.style = style;
    QVERIFY(w.start(3));
    QCOMPARE(w.drill.key.tonic(), TNoteName(TNoteNameClass::nnG));
    // Movable do counts from the tonic, so G is degree 1. Fixed do counts from C, where G is the
    // fifth: C, D, E, F, G.
    const QString tonicSyllable = w.drill.drillOptions.solfege.syllable(style == 1 ? 1 : 5, 0);
    QVERIFY(!tonicSyllable.isEmpty());
    TNotationPart *shown = w.form->findChild<TNotation *>(QStringLiteral("notation"))->partAt(0);
    // On the drill's own staff a switched-off solfege means no namer at all. The result page is
    // checked more loosely: a namer may exist there as long as it shows no names.
    QCOMPARE(shown->noteNamer != nullptr, solfege);
    if (solfege)
        QCOMPARE(shown->noteNamer->noteName(TNoteNameClass::nnG, 5), tonicSyllable);

    // The result page, after a wrong answer, labels both staves alike.
    for (int i = 0; i < w.drill.melodyNotes.size(); ++i)
        w.drill.sungNotes.append(w.drill.melodyNotes.at(i));
    // Only the first note is spoiled, so exactly one event should be marked. Seed 3 has to give a
    // melody that does not itself open on this note, or the answer would count as right.
    w.drill.sungNotes[0].set(TNoteNameClass::nnC, 3, 1);
    QCOMPARE(w.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    w.drill.answerCorrect = false;
    // Created without a parent, so the pointer owns the page.
    std::unique_ptr<TResultForm> page(w.drill.createResultWidget(nullptr));
    for (TNotation *staff : {page->upperNotation(), page->lowerNotation()}) {
        TNotationPart *part = staff->partAt(0);
        QVERIFY(part);
        // Both staves in G major.
        QCOMPARE(part->keySignature().count, 1);
        QVERIFY(part->keySignature().sharps);
        QCOMPARE(part->noteNamer != nullptr && part->noteNamer->showsNames(), solfege);
        if (solfege)
            QCOMPARE(part->noteNamer->noteName(TNoteNameClass::nnG, 5), tonicSyllable);
    }
    // The wrong first note is red in the answer, the others black.
    TNotationPart *sung = page->lowerNotation()->partAt(0);
    QCOMPARE(sung->measureAt(0)->voiceAt(0)->event(0)->colour, QColor(Qt::red));
    QCOMPARE(sung->measureAt(0)->voiceAt(0)->event(1)->colour, QColor(Qt::black));
    QCOMPARE(page->upperNotation()->partAt(0)->measureAt(0)->voiceAt(0)->event(0)->colour, QColor(Qt::black));
    // One row is enough for the picture; the file name is fixed, so further rows would overwrite
    // it.
    if (solfege && style == 1) {
        page->resize(820, 600);
        page->show();
        page->relayout();
        QVERIFY(page->grab().save(QStringLiteral(SELVANE_BINARY_DIR "/tests/topics/pitch/sigsinreview.png")));
    }
}

void TestSigSinWindow::editor()
{
    // Seven pitches differ from the window's default of four, which shows that the spin box is
    // filled from this level.
    SigSinDrill d(7);
    d.level->giveFeedback = true;
    d.level->controllers.solfegeAllowed = false;
    TSSigSinLevelEditor editor;
    editor.setLevel(&d.drill);
    editor.readLevel();
    QCOMPARE(editor.count(), 2);
    QCOMPARE(editor.findChild<QSpinBox *>(QStringLiteral("num_pitches"))->value(), 7);
    QCOMPARE(editor.findChild<QSpinBox *>(QStringLiteral("num_pitches"))->maximum(), 16);
    QVERIFY(!editor.findChild<QCheckBox *>(QStringLiteral("show_solfege_syllables"))->isChecked());
    editor.findChild<QCheckBox *>(QStringLiteral("different_octave_OK"))->setChecked(true);
    // Only the octave box was touched. The settings checked next have to come through the write
    // unchanged, and the level must still pass its own check.
    editor.writeLevel();
    QVERIFY(d.level->differentOctaveOk);
    QVERIFY(d.level->giveFeedback);
    QVERIFY(d.level->melody.clefs.voice);
    QVERIFY(d.level->check().isEmpty());
    // The size hint is enlarged to at least 397 by 406, so a small hint cannot crop the picture.
    editor.resize(editor.sizeHint().expandedTo(QSize(397, 406)));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QVERIFY(editor.grab().save(QStringLiteral(SELVANE_BINARY_DIR "/tests/topics/pitch/sigsineditor.png")));
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it.
QTEST_MAIN(TestSigSinWindow)
#include "tst_sigsinwindow.moc"
