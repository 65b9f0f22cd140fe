/*
 * Tests sung chords from the level rules and their storage through question generation and scoring
 * to the editor and the drill window. The chords come from a database built once from the project
 * scripts, so initTestCase has to succeed before the other tests make sense. Most tests use a Rig,
 * which joins a level to a drill without a database row; the drill turns a random chord into
 * question notes, and answers are compared with those. Answers arrive in three ways: written
 * straight into the drill, passed to the form as notes, or sung as sound samples into a fake
 * microphone.
 */
#include <QtTest>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>

#include "core/random.h"
#include "database/sqlquery.h"
#include "drills/drillbuttonbox.h"
#include "drills/levels/levelkeyset.h"
#include "drills/singinganswercycle.h"
#include "drills/topiclevelbatch.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "sound/wave/wavefake.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/testsignals.h"
#include "theory/chord.h"
#include "topics/chords/schorectopic.h"
#include "topics/chords/schosindrill.h"
#include "topics/chords/schosindrillform.h"
#include "topics/chords/schosinlevel.h"
#include "topics/chords/schosinleveleditor.h"
#include "topics/chords/schosintopic.h"
#include "ui_schosineditform.h"
#include "widgets/forms.h"
#include "widgets/labelwidget.h"
#include "widgets/widgetinterface.h"

using NN = TNoteNameClass;

namespace {

// Switches the shared audio system to microphone input and starts recognition. Callers create
// their TFakeMicrophone before this call, so that it is in place when recognition starts.
void startPitchInput()
{
    TAudioSystem *audio = TAudioSystem::instance();
    audio->settings().mic_input = true;
    audio->settings().delay_after_stop_msecs = 50;
    audio->startPitchRecognition(nullptr);
}

struct Rig {
    TSChoSinDrill drill;
    TSChoSinLevel level;
    explicit Rig(const QList<int> &chords, bool up = true, bool down = false, TSChoSinTopic &topic = choSinTopic())
        : drill(&topic)
    {
        level.setTopic(&topic);
        level.startNoteRange.range = TPitchRange(TPitch(NN::nnC, 4), TPitch(NN::nnC, 6), 3);
        for (int c : chords) {
            // addChord can return null, so the contexts are set only on a chord that was really
            // added.
            TChord *chord = level.chords.addChord(c);
            if (chord)
                chord->setDefaultContexts();
        }
        level.chords.chordUp = up;
        level.chords.chordDown = down;
        // The level is a member of this struct, not a heap object, so the drill must not delete
        // it.
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(&level);
        drill.currentLevel = 0;
    }
    // Replaces the previous answer instead of adding to it, so one question can be judged several
    // times in a row.
    void sing(const QList<int> &numbers)
    {
        drill.answerNotes.clear();
        for (int n : numbers)
            drill.answerNotes.appendNoteByNumber(n, 1, 0, true);
    }
    // Gives the MIDI numbers in the order they are to be sung, which for a descending chord is
    // from the top down.
    QList<int> expected() const
    {
        QList<int> out;
        for (const TMidiPlayNote &n : drill.questionNotes)
            out << n.noteNum;
        return out;
    }
};

} // namespace

// Qt Test runs the slots in the order of declaration, with initTestCase before the rest. The
// fixture is a member so that its database lasts through them.
class TestChoSin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void check();
    void savedLevelReadsBackEqual();
    void suppliedLevels();
    void editor();
    void downwardStartsOnTop();
    void chordWithoutNotes();
    void answers();
    void namingStyle();
    void windowLampsAndRestart();
    void startReopensMicrophone();
    void sungAnswerThroughTracker();

private:
    TFirebirdFixture fx;
};

void TestChoSin::initTestCase()
{
    // Signals carry TNoteName, and Qt has to know the type by name before a spy or a queued
    // connection can store it.
    qRegisterMetaType<TNoteName>("TNoteName");
    installWidgetInterfaces();
    registerChordTopics();
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    TTaskResult r;
    QVERIFY2(TChordData::instance().load(r, fx.database()), qPrintable(r.text()));
}

// Walks one level through the rules, changing a setting or two at a time; each step builds on the
// state left by the one before, so the order matters.
void TestChoSin::check()
{
    {
        TSChoSinLevel level;
        QVERIFY(level.chords.chordUp && !level.chords.chordDown);
        QCOMPARE(level.check(), QStringLiteral("You must select at least one chord!"));
    }
    Rig rig({17, 14}, false, false);
    QCOMPARE(rig.level.check(), QStringLiteral("You haven't selected either direction for your chords!"));
    rig.level.chords.chordUp = true;
    QCOMPARE(rig.level.check(), QString());
    // Key mode: the key list is checked, never the range.
    rig.level.startKeys = true;
    // C4 to D4 is only 2 semitones, too narrow for either chord, so a range check would show
    // itself here.
    rig.level.startNoteRange.range.high = TPitch(NN::nnD, 4);
    QCOMPARE(rig.level.check(), QStringLiteral("You must select one or more keys!"));
    appendKey(rig.level.keys, 2, 0, true);
    // Chord 17 keeps just context 1, a major one, while the only key in the list is minor, so the
    // two cannot be matched.
    rig.level.chords.chordByNum(17)->selectedContexts.clear();
    rig.level.chords.chordByNum(17)->selectContext(TChordData::instance().contexts.contextByNum(1));
    QVERIFY(rig.level.check().contains(QStringLiteral("has a major context selected, but there are no major keys")));
    rig.level.startKeys = false;
    // Custom range: the largest chord (major 7th, 11 semitones), doubled with both directions.
    rig.level.startNoteRange.range.high = TPitch(NN::nnB, 4);
    QCOMPARE(rig.level.check(), QString());
    rig.level.startNoteRange.range.high = TPitch(NN::nnBfl, 4);
    QCOMPARE(rig.level.check(), QStringLiteral("The range that you have selected isn't large enough for your largest chord!"));
    // Both directions need 2 x 11 = 22 semitones: C4 to A5 gives 21 and fails, C4 to B flat 5
    // gives 22 and passes.
    rig.level.chords.chordDown = true;
    rig.level.startNoteRange.range.high = TPitch(NN::nnA, 5);
    QCOMPARE(rig.level.check(), QStringLiteral("The range that you have selected isn't large enough for your largest chord!"));
    rig.level.startNoteRange.range.high = TPitch(NN::nnBfl, 5);
    QCOMPARE(rig.level.check(), QString());
    // A fixed start gives only its own text.
    rig.level.startNoteRange.startFixed = true;
    // The range itself is still wide enough. A5 leaves 21 semitones below it but only 1 above, so
    // the upward chord cannot fit.
    rig.level.startNoteRange.startNote = TPitch(NN::nnA, 5);
    QCOMPARE(rig.level.check(), QStringLiteral("The fixed starting note that you have selected needs to be changed.  The "
                                               "spot where you have placed it won't allow the largest chord to fit within "
                                               "your range."));
    // Vocal range: no width check here.
    rig.level.startNoteRange.startFixed = false;
    rig.level.startNoteRange.range.rangeKind = 2;
    // The same 2 semitones that are too narrow for a custom range pass once rangeKind is 2.
    rig.level.startNoteRange.range.high = TPitch(NN::nnD, 4);
    QCOMPARE(rig.level.check(), QString());
}

void TestChoSin::savedLevelReadsBackEqual()
{
    QSqlQuery q(fx.database());
    // The level number lies above 1000000, which keeps this row out of the query in
    // suppliedLevels.
    QVERIFY(q.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) VALUES (1000031, 15, 212, 'Test')"));
    QVERIFY(q.exec("INSERT INTO S_CHOSIN (LEVEL_DEF_NUM) VALUES (1000031)"));
    Rig rig({17, 26}, true, true);
    rig.level.levelNum = 1000031;
    rig.level.startKeys = true;
    TChordData &data = TChordData::instance();
    // Leaves a single context in place of the defaults, so the count of 1 after reading shows that
    // the selection was stored and not filled in afresh.
    rig.level.chords.chordByNum(17)->selectedContexts.clear();
    rig.level.chords.chordByNum(17)->selectContext(data.contexts.contextByNum(5));
    appendKey(rig.level.keys, 1, 1, false);
    // The fields above were assigned directly, so the modified flags are raised by hand before
    // saving.
    rig.level.rowModified = true;
    rig.level.subLevelsModified = true;
    TTaskResult r;
    QVERIFY2(rig.level.save(r, fx.database(), QStringLiteral("S_CHOSIN")), qPrintable(r.text()));
    // Loads the level into a fresh object in the required order: register it with the batch,
    // fetch, then read. The read is skipped if the fetch fails, and r then holds the error text.
    auto readBack = [&](TSChoSinLevel &back) {
        back.setTopic(&choSinTopic());
        back.levelNum = 1000031;
        TTopicLevelBatch batch(fx.database());
        batch.addLevel(1000031, 212, QStringLiteral("S_CHOSIN"));
        return batch.fetch(r, false) && back.read(r, batch, QStringLiteral("S_CHOSIN"), voiceRanges[1]);
    };
    TSChoSinLevel back;
    QVERIFY2(readBack(back), qPrintable(r.text()));
    QVERIFY(back.startKeys && back.chords.chordUp && back.chords.chordDown);
    QCOMPARE(back.chords.count(), 2);
    QCOMPARE(back.keys.size(), 1);
    QCOMPARE(back.chords.chordByNum(17)->selectedContexts.count(), 1);
    // Keys stay stored while the key mode is off, but are not read.
    QVERIFY(q.exec("update S_CHOSIN set START_KEYS = 0 where LEVEL_DEF_NUM = 1000031"));
    // A new object is used so that no key from the first reading can linger in the list.
    TSChoSinLevel plain;
    QVERIFY2(readBack(plain), qPrintable(r.text()));
    QVERIFY(plain.keys.isEmpty());
    QVERIFY(q.exec("select count(*) from L_KEY where LEVEL_DEF_NUM = 1000031") && q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    QVERIFY(q.exec("delete from G_LEVEL where LEVEL_DEF_NUM = 1000031"));
}

// Runs the levels that come with the database, for both the classical and the jazz topic: they
// have to load, pass their own check and yield a question for 30 different seeds.
void TestChoSin::suppliedLevels()
{
    for (int topic : {212, 216}) {
        TSChoSinTopic &t = topic == 216 ? jazzChoSinTopic() : choSinTopic();
        const QString table = topic == 216 ? QStringLiteral("S_JAZCHOSIN") : QStringLiteral("S_CHOSIN");
        QSqlQuery q(fx.database());
        QVERIFY(q.exec(QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = %1 and SYLLABUS_NUM = 15 "
                                      "and LEVEL_DEF_NUM < 1000000 order by LEVEL_SEQ_NUM").arg(topic)));
        int count = 0;
        while (q.next()) {
            const int num = q.value(0).toInt();
            TSChoSinDrill drill(&t);
            auto *level = new TSChoSinLevel(&drill);
            level->setTopic(&t);
            level->levelNum = num;
            TTaskResult r;
            TTopicLevelBatch batch(fx.database());
            batch.addLevel(num, topic, table);
            QVERIFY2(batch.fetch(r, false) && level->read(r, batch, table, voiceRanges[1]), qPrintable(r.text()));
            // The level number is put into the message, since a failure inside the loop would not
            // otherwise tell which level caused it.
            QVERIFY2(level->check().isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(level->check())));
            drill.ownsTopicLevels = false;
            drill.topicLevels.append(level);
            drill.currentLevel = 0;
            for (quint32 seed = 1; seed <= 30; ++seed) {
                seedRandom(seed);
                const QString text = drill.generateQuestion();
                QVERIFY2(text.isEmpty(), qPrintable(QStringLiteral("%1 seed %2: %3").arg(num).arg(seed).arg(text)));
                // Three notes is the smallest chord expected in these levels.
                QVERIFY(drill.expectedCount >= 3);
            }
            TTaskResult generation;
            QVERIFY2(drill.checkQuestionGeneration(generation, t.topicName), qPrintable(generation.text()));
            ++count;
        }
        // The exact count also catches a query that returns no rows, in which case the loop would
        // check nothing and pass.
        QCOMPARE(count, topic == 212 ? 10 : 8);
    }
}

void TestChoSin::editor()
{
    // Static, so that the lambda below can count without capturing anything.
    static int dialogs = 0;
    TSChoSinLevelEditor::setRangeDialog([](TStartNoteRange &range, QWidget *) {
        ++dialogs;
        // Stands in for the range dialog and accepts only if the editor has already worked out the
        // span of the chords before opening it.
        return range.contentSpan > 0;
    });
    Rig rig({17, 11});
    rig.level.startKeys = true;
    appendKey(rig.level.keys, 1, 0, true);
    TSChoSinLevelEditor editor;
    editor.setLevel(&rig.drill);
    editor.readLevel();
    Ui::TSChoSinEditForm *ui = editor.ui();
    QVERIFY(ui->startKeys->isChecked());
    QVERIFY(ui->selectKeys->isEnabled());
    QTest::mouseClick(ui->startRandom, Qt::LeftButton);
    QCOMPARE(dialogs, 1); // opened at once
    QVERIFY(!ui->selectKeys->isEnabled());
    // Choosing the random start also switches key mode off in the level, not just on the screen.
    QVERIFY(!rig.level.startKeys);
    // The test never assigns this value; the editor derives it from chords 17 and 11.
    QCOMPARE(rig.level.startNoteRange.contentSpan, 10);
    QTest::mouseClick(ui->startKeys, Qt::LeftButton);
    // Going back to keys opens no range dialog, so the count stays at 1.
    QCOMPARE(dialogs, 1);
    QVERIFY(ui->selectKeys->isEnabled());
    // The replacement is static and would otherwise stay in force for later editors.
    TSChoSinLevelEditor::setRangeDialog(nullptr);
    editor.resize(700, 600);
    editor.show();
    // Saving an image does not create its folder. windowLampsAndRestart saves into the same folder
    // and relies on it being there.
    QDir().mkpath(QStringLiteral("screenshots"));
    QVERIFY(editor.grab().save(QStringLiteral("screenshots/chosin_editor.png")));
}

void TestChoSin::downwardStartsOnTop()
{
    Rig rig({17}, false, true);
    seedRandom(3);
    QCOMPARE(rig.drill.generateQuestion(), QString());
    QVERIFY(!rig.drill.ascending);
    const QList<int> notes = rig.expected();
    QCOMPARE(notes.size(), 3);
    // Strictly falling order, so a descending chord is asked from its highest note, and that note
    // is also the starting pitch checked below.
    QVERIFY(notes.at(0) > notes.at(1) && notes.at(1) > notes.at(2));
    QCOMPARE(rig.drill.playedNotes.first().noteNum, notes.first());
    QCOMPARE(rig.drill.startingPitch.midiNote(), notes.first());
    QVERIFY(rig.drill.chordLabel.endsWith(QStringLiteral(":  DESCENDING")));
    // The start must be high enough for the whole chord to fit below it: the last and lowest note
    // may not drop under C4, the bottom of the range.
    QVERIFY(notes.last() >= TPitch(NN::nnC, 4).midiNote());
}

// A chord of the reference data without notes is a message, not a crash.
void TestChoSin::chordWithoutNotes()
{
    Rig rig({17});
    rig.level.chords.at(0)->notes.clear();
    const QString text = rig.drill.generateQuestion();
    // Only the beginning and end of the message are compared, which leaves the description of the
    // chord in between free.
    QVERIFY2(text.startsWith(QStringLiteral("TSChoSinDrill::generateQuestion: The chord ")), qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral(" has no notes.")));
}

// Judges one question against five answers. The verdict is an empty string when right, and
// answerCaption tells what kind of mistake was made.
void TestChoSin::answers()
{
    Rig rig({17});
    seedRandom(4);
    QCOMPARE(rig.drill.generateQuestion(), QString());
    const QList<int> e = rig.expected();
    rig.sing(e);
    QCOMPARE(rig.drill.isAnswerCorrect(), QString());
    QCOMPARE(rig.drill.complexCorrect, 3);

    // The right notes an octave down are still wrong: for a question 60, 64, 67 this would be 48,
    // 52, 55. The caption names the shift.
    rig.sing({e[0] - 12, e[1] - 12, e[2] - 12});
    QCOMPARE(rig.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QCOMPARE(rig.drill.answerCaption, QStringLiteral("Your answer - 1 octave too low."));

    // The same pitches with the last one moved to the front, so only the order is at fault.
    rig.sing({e[2], e[0], e[1]});
    QCOMPARE(rig.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QCOMPARE(rig.drill.answerCaption, QStringLiteral("Your answer - the notes were in the wrong order."));

    rig.sing({e[2] + 12, e[0] + 12, e[1] + 12});
    // The caption is set as a side effect of judging, so this call is needed although its result
    // is not used.
    rig.drill.isAnswerCorrect();
    QCOMPARE(rig.drill.answerCaption,
             QStringLiteral("Your answer - 1 octave too high. You also sang the notes in the wrong order."));

    // One note is a semitone off. Neither an octave shift nor a new order explains it, so the
    // caption stays plain and one note counts as wrong.
    rig.sing({e[0], e[1] + 1, e[2]});
    QCOMPARE(rig.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QCOMPARE(rig.drill.answerCaption, QStringLiteral("Your answer"));
    QCOMPARE(rig.drill.complexIncorrect, 1);
}

void TestChoSin::namingStyle()
{
    // The same chord goes through both topics, so a difference in the label can come only from the
    // topic's naming style.
    Rig classical({28});
    Rig jazz({28}, true, false, jazzChoSinTopic());
    seedRandom(1);
    QCOMPARE(classical.drill.generateQuestion(), QString());
    QCOMPARE(jazz.drill.generateQuestion(), QString());
    const TChord *c = TChordData::instance().chords.chordByNum(28);
    QVERIFY(classical.drill.chordLabel.startsWith(c->displayName(2)));
    QVERIFY(jazz.drill.chordLabel.startsWith(c->displayName(3)));
    // Without a difference between the two names, the comparisons above could not show which style
    // was used.
    QVERIFY(c->displayName(2) != c->displayName(3));
}

void TestChoSin::windowLampsAndRestart()
{
    TFakeMicrophone mic;
    startPitchInput();
    Rig rig({11});
    seedRandom(5);
    TSChoSinDrillForm form(&rig.drill, nullptr);
    form.connectInput();
    TTaskResult r;
    QVERIFY(form.startQuestion(r));
    form.playTimer.stop();
    QCOMPARE(form.findChildren<TLedWidget *>().size(), 9);
    // Chord 11 has four notes, so lamps 0 to 3 are enabled and the other five are not.
    for (int i = 0; i < 9; ++i)
        QCOMPARE(form.lamp(i)->isEnabled(), i < 4);
    QCOMPARE(form.chordNameLabel()->text(), rig.drill.chordLabel);
    QPushButton *start = form.drillButtons()->button(TDrillButtonBox::Submit);
    QCOMPARE(start->text(), QStringLiteral("Start"));
    form.resize(520, 360);
    form.show();
    QCoreApplication::processEvents();
    // The folder was made by the editor test, which runs earlier.
    QVERIFY(form.grab().save(QStringLiteral("screenshots/chosin_window.png")));

    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    const QList<int> e = rig.expected();
    start->click();
    QCOMPARE(start->text(), QStringLiteral("Start again"));
    TPitch p;
    p.setFromMidi(e[0], true);
    // The notes go straight to the form's slot, so no sound has to be recognised here.
    form.noteOn(p.noteName, p.octave);
    form.noteOn(p.noteName, p.octave); // repeated: counts once
    QCOMPARE(rig.drill.answerNotes.size(), 1);
    QCOMPARE(form.cycle()->answerCount(), 1);
    // Start while recording begins the answer again with the hub on note 0.
    start->click();
    // The note sung before the restart is thrown away, and the hub waits for the first note of the
    // chord again.
    QCOMPARE(rig.drill.answerNotes.size(), 0);
    QCOMPARE(hub->expectedMidiNote(), e[0]);

    // Ten expected notes: nine lamps, the count ends the answer.
    rig.drill.questionNotes.clear();
    // Notes 60 to 69 rise by a semitone, so none repeats the one before it and gets dropped as a
    // repeat.
    for (int i = 0; i < 10; ++i)
        rig.drill.questionNotes.appendNoteByNumber(60 + i, 1, 0, true);
    // The notes were replaced by hand and not by generateQuestion, so the expected count has to be
    // set to match.
    rig.drill.expectedCount = 10;
    form.showQuestion();
    // Showing the question may start playback again, so the timer is stopped once more and the
    // form is put into its waiting state by hand.
    form.playTimer.stop();
    form.waitingForAnswer = true;
    QSignalSpy ended(&form, &TSChoSinDrillForm::questionEnded);
    for (int i = 0; i < 10; ++i) {
        p.setFromMidi(60 + i, true);
        form.noteOn(p.noteName, p.octave);
        // With more notes than lamps, the answer must not end at the ninth note; only the tenth
        // may end it.
        if (i < 9)
            QCOMPARE(ended.count(), 0);
    }
    QCOMPARE(ended.count(), 1);
    QCOMPARE(rig.drill.answerNotes.size(), 10);
    form.noteOn(NN::nnC, 3); // after the end: dropped
    QCOMPARE(rig.drill.answerNotes.size(), 10);
}

// A microphone that failed stays closed: Start tries it again and, failing,
// says so again and keeps its text; once the device works Start records.
void TestChoSin::startReopensMicrophone()
{
    TFakeMicrophone mic;
    startPitchInput();
    QVERIFY(mic.backend());
    // Has to be set before the question starts, because the form tries to open the microphone
    // then.
    mic.backend()->openError = QStringLiteral("The device is in use by another program.");
    QList<TMessageBoxRecord> boxes;
    const TMessageBoxHook previous = setMessageBoxHook([&boxes](const TMessageBoxRecord &r) {
        boxes << r;
        return QMessageBox::Ok;
    });
    Rig rig({17});
    seedRandom(7);
    TSChoSinDrillForm form(&rig.drill, nullptr);
    TTaskResult r;
    // The result is not checked; what counts is what follows: a closed microphone, no playback
    // timer running and one message.
    form.startQuestion(r);
    QVERIFY(!form.cycle()->microphoneOpen());
    QVERIFY(!form.playTimer.isActive());
    QCOMPARE(boxes.size(), 1);
    QPushButton *start = form.drillButtons()->button(TDrillButtonBox::Submit);
    start->click();
    // Start made a second attempt, which failed and gave a second message.
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(start->text(), QStringLiteral("Start"));
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    QVERIFY(!hub->isWaveInputRecording());
    mic.backend()->openError.clear();
    start->click();
    // Still two messages: the third attempt succeeded, so there was nothing to report.
    QCOMPARE(boxes.size(), 2);
    QVERIFY(form.cycle()->microphoneOpen());
    QVERIFY(hub->isWaveInputRecording());
    QCOMPARE(start->text(), QStringLiteral("Start again"));
    // The hook holds a reference to the local list of boxes, so it is taken out before that list
    // goes.
    setMessageBoxHook(previous);
}

// Covers the whole path: synthetic tones pass through the fake microphone and pitch recognition to
// the form, and the drill judges the result.
void TestChoSin::sungAnswerThroughTracker()
{
    TFakeMicrophone mic;
    startPitchInput();
    Rig rig({17});
    rig.level.startNoteRange.range = TPitchRange(TPitch(NN::nnG, 4), TPitch(NN::nnG, 5), 3);
    seedRandom(6);
    TSChoSinDrillForm form(&rig.drill, nullptr);
    form.connectInput();
    TTaskResult r;
    QVERIFY(form.startQuestion(r));
    form.playTimer.stop();
    QSignalSpy ended(&form, &TSChoSinDrillForm::questionEnded);
    form.drillButtons()->button(TDrillButtonBox::Submit)->click();
    for (int n : rig.expected()) {
        mic.sing(TTestSignals::harmonicTone(n, TTestSignals::samples(700)));
        // The silence separates the notes, so that one is finished before the next begins.
        mic.sing(TTestSignals::silence(TTestSignals::samples(300)));
    }
    // Recognised notes may arrive through the event loop, so this keeps processing events until
    // the signal comes or the time limit is reached.
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(rig.drill.isAnswerCorrect(), QString());
}

QTEST_MAIN(TestChoSin)
#include "tst_chosin.moc"
