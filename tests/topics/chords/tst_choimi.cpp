/*
 * Tests an exercise in which a played chord is sung back: the rules of its level, storage,
 * question generation, marking and the window. Rig builds a level and a drill in memory, with
 * chords picked by number from the chord data that initTestCase loads. Generating a question fills
 * the drill's question notes, from which the tests derive the notes to sing, and the drill then
 * judges the answer. The window tests run on a fake microphone: one calls the form's noteOn
 * directly, the other sends tones through the pitch recognition. Storage and supplied levels also
 * cover the jazz topic, which has its own table.
 */
#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>

#include "core/random.h"
#include "database/sqlquery.h"
#include "drills/drillbuttonbox.h"
#include "drills/singinganswercycle.h"
#include "drills/topiclevelbatch.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/testsignals.h"
#include "theory/chord.h"
#include "topics/chords/schoimidrill.h"
#include "topics/chords/schoimidrillform.h"
#include "topics/chords/schoimilevel.h"
#include "topics/chords/schoimileveleditor.h"
#include "topics/chords/schoimitopic.h"
#include "topics/chords/schorectopic.h"
#include "ui_schoimieditform.h"
#include "widgets/forms.h"
#include "widgets/labelwidget.h"
#include "widgets/widgetinterface.h"

using NN = TNoteNameClass;

namespace {

// The microphone setting is turned on before the recognition starts. Both callers create their
// TFakeMicrophone first, so the recognition starts with the fake already in place.
void startPitchInput()
{
    TAudioSystem *audio = TAudioSystem::instance();
    audio->settings().mic_input = true;
    audio->settings().delay_after_stop_msecs = 50;
    audio->startPitchRecognition(nullptr);
}

// The level has a start range and its chords but no playing style yet. A test has to set asChord,
// asMelodyUp or asMelodyDown itself before the level passes its check.
struct Rig {
    TSChoImiDrill drill;
    TSChoImiLevel level;
    explicit Rig(const QList<int> &chords, TSChoImiTopic &topic = choImiTopic()) : drill(&topic)
    {
        level.setTopic(&topic);
        level.startNoteRange.range = TPitchRange(TPitch(NN::nnC, 4), TPitch(NN::nnC, 6), 3);
        for (int c : chords)
            if (TChord *chord = level.chords.addChord(c))
                chord->setDefaultContexts();
        // The level is a member of this struct, so the drill must not delete it.
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(&level);
        drill.currentLevel = 0;
    }
    // The note numbers in the order in which they have to be sung: rising for an ascending
    // question, falling for a descending one. Call it after a question has been generated.
    QList<int> expected() const
    {
        QList<int> out;
        for (const TMidiPlayNote &n : drill.questionNotes)
            out << n.noteNum;
        return out;
    }
    // Replaces the previous answer, so a test can sing several times to the same question. Without
    // the clear, a second answer of three notes would be judged as six.
    void sing(const QList<int> &numbers)
    {
        drill.answerNotes.clear();
        for (int n : numbers)
            drill.answerNotes.appendNoteByNumber(n, 1, 0, true);
    }
};

} // namespace

// The tests share the fixture but no level: those that need one build their own Rig, or read a
// stored level.
class TestChoImi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void check();
    void savedLevelReadsBackEqual();
    void suppliedLevels();
    void editor();
    void harmonicDownOnly();
    void chordWithoutNotes();
    void styles();
    void answers();
    void window();
    void sungAnswerThroughTracker();

private:
    TFirebirdFixture fx;
};

void TestChoImi::initTestCase()
{
    // Qt must know the type by name before it can carry a TNoteName through a queued signal.
    qRegisterMetaType<TNoteName>("TNoteName");
    installWidgetInterfaces();
    registerChordTopics();
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    TTaskResult r;
    QVERIFY2(TChordData::instance().load(r, fx.database()), qPrintable(r.text()));
}

void TestChoImi::check()
{
    {
        TSChoImiLevel level;
        QCOMPARE(level.check(), QStringLiteral("You must select at least one chord!"));
    }
    // From here on, each step breaks one rule while the rest of the level is in order, so the
    // message has to come from that rule. The Rig begins with a chord but no style, which is the
    // first thing to be reported.
    Rig rig({17});
    QCOMPARE(rig.level.check(), QStringLiteral("You must select at least one style for playing chords."));
    rig.level.asChord = true;
    rig.level.chords.chordUp = false;
    QCOMPARE(rig.level.check(), QStringLiteral("You must select at least one direction for singing back harmonic chords."));
    rig.level.asChord = false;
    rig.level.asMelodyDown = true; // melodic only: harmonic directions not checked
    QCOMPARE(rig.level.check(), QString());
    rig.level.startKeys = true;
    QCOMPARE(rig.level.check(), QStringLiteral("You must select one or more keys!"));
    rig.level.startKeys = false;
    // The range check runs for every range type.
    for (int kind : {1, 2, 3}) {
        rig.level.startNoteRange.range.rangeKind = kind;
        rig.level.startNoteRange.startFixed = true;
        // C7 lies above C6, the top of the Rig's range, so the same message must come for each of
        // the three kinds.
        rig.level.startNoteRange.startNote = TPitch(NN::nnC, 7);
        QCOMPARE(rig.level.check(), QStringLiteral("The starting note must be between top and bottom notes."));
    }
    // The fixed start has to be off again, because C7 is outside the new range as well and could
    // be reported in place of the reversed bounds. With the top lowered to C3, the bottom C4 is
    // the higher of the two.
    rig.level.startNoteRange.startFixed = false;
    rig.level.startNoteRange.range.high = TPitch(NN::nnC, 3);
    QCOMPARE(rig.level.check(), QStringLiteral("Bottom note cannot be higher than top note of range."));
}

void TestChoImi::savedLevelReadsBackEqual()
{
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) VALUES (1000041, 15, 240, 'Test')"));
    QVERIFY(q.exec("INSERT INTO S_JAZCHOIMI (LEVEL_DEF_NUM) VALUES (1000041)"));
    Rig rig({14, 11}, jazzChoImiTopic());
    rig.level.levelNum = 1000041;
    // The styles and directions are mixed values, so a read that fell back on a single default for
    // all of them would fail.
    rig.level.asMelodyUp = false;
    rig.level.asMelodyDown = true;
    rig.level.asChord = true;
    rig.level.displayName = false;
    rig.level.chords.chordUp = false;
    rig.level.chords.chordDown = true;
    // Both marks are set by hand, as the fields are assigned directly. The chord count of 2 after
    // reading back shows that the chords were saved together with the level's own row.
    rig.level.rowModified = true;
    rig.level.subLevelsModified = true;
    TTaskResult r;
    QVERIFY2(rig.level.save(r, fx.database(), QStringLiteral("S_JAZCHOIMI")), qPrintable(r.text()));
    TSChoImiLevel back;
    back.setTopic(&jazzChoImiTopic());
    back.levelNum = 1000041;
    TTopicLevelBatch batch(fx.database());
    batch.addLevel(1000041, 240, QStringLiteral("S_JAZCHOIMI"));
    QVERIFY2(batch.fetch(r, false) && back.read(r, batch, QStringLiteral("S_JAZCHOIMI"), voiceRanges[1]),
             qPrintable(r.text()));
    QVERIFY(!back.asMelodyUp && back.asMelodyDown && back.asChord && !back.displayName);
    QVERIFY(!back.chords.chordUp && back.chords.chordDown);
    QCOMPARE(back.chords.count(), 2);
    QCOMPARE(back.startNoteRange.rangeType(), 3);
    // This class has no init() that cleans up between tests, so the test removes its own level.
    QVERIFY(q.exec("delete from G_LEVEL where LEVEL_DEF_NUM = 1000041"));
}

// The same loop serves both topics, which differ in topic object and table. Nine levels with
// thirty seeds each make 270 questions per topic, and each has to be generated without a message.
void TestChoImi::suppliedLevels()
{
    for (int topic : {220, 240}) {
        TSChoImiTopic &t = topic == 240 ? jazzChoImiTopic() : choImiTopic();
        const QString table = topic == 240 ? QStringLiteral("S_JAZCHOIMI") : QStringLiteral("S_CHOIMI");
        QSqlQuery q(fx.database());
        QVERIFY(q.exec(QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = %1 and SYLLABUS_NUM = 15 "
                                      "and LEVEL_DEF_NUM < 1000000 order by LEVEL_SEQ_NUM").arg(topic)));
        int count = 0;
        while (q.next()) {
            const int num = q.value(0).toInt();
            TSChoImiDrill drill(&t);
            auto *level = new TSChoImiLevel(&drill);
            level->setTopic(&t);
            level->levelNum = num;
            TTaskResult r;
            TTopicLevelBatch batch(fx.database());
            batch.addLevel(num, topic, table);
            QVERIFY2(batch.fetch(r, false) && level->read(r, batch, table, voiceRanges[1]), qPrintable(r.text()));
            QVERIFY2(level->check().isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(level->check())));
            drill.ownsTopicLevels = false;
            drill.topicLevels.append(level);
            drill.currentLevel = 0;
            for (quint32 seed = 1; seed <= 30; ++seed) {
                seedRandom(seed);
                const QString text = drill.generateQuestion();
                QVERIFY2(text.isEmpty(), qPrintable(QStringLiteral("%1 seed %2: %3").arg(num).arg(seed).arg(text)));
                // Compares just the beginning, which leaves room for further text after the name
                // of the chord.
                QVERIFY(drill.chordLabel.startsWith(drill.chord->displayName(2)));
            }
            TTaskResult generation;
            QVERIFY2(drill.checkQuestionGeneration(generation, t.topicName), qPrintable(generation.text()));
            ++count;
        }
        QCOMPARE(count, 9);
    }
}

void TestChoImi::editor()
{
    // Static, so the lambda below can count without capturing anything. It stands in for the range
    // dialog and accepts at once, so the click on startRandom returns without waiting for a user.
    static int dialogs = 0;
    TSChoImiLevelEditor::setRangeDialog([](TStartNoteRange &, QWidget *) {
        ++dialogs;
        return true;
    });
    Rig rig({17});
    rig.level.asMelodyUp = true;
    rig.level.startKeys = true;
    TSChoImiLevelEditor editor;
    editor.setLevel(&rig.drill);
    editor.readLevel();
    Ui::TSChoImiEditForm *ui = editor.ui();
    QVERIFY(ui->selectKeys->isEnabled());
    // The arpeggio box follows the harmonic style: it is disabled while the level is melodic only
    // and becomes enabled as soon as playHar is checked.
    QVERIFY(!ui->arpeggioBox->isEnabled());
    ui->playHar->setChecked(true);
    QVERIFY(ui->arpeggioBox->isEnabled());
    QTest::mouseClick(ui->startRandom, Qt::LeftButton);
    QCOMPARE(dialogs, 1);
    QVERIFY(!ui->selectKeys->isEnabled());
    // The test never calls writeLevel itself, yet the level already has the harmonic style and no
    // longer starts from keys. The click alone has carried the editor's state over into the level.
    QVERIFY(rig.level.asChord && !rig.level.startKeys);
    QVERIFY(rig.level.startNoteRange.spanUp);
    TSChoImiLevelEditor::setRangeDialog(nullptr);
    editor.resize(760, 560);
    editor.show();
    QDir().mkpath(QStringLiteral("screenshots"));
    QVERIFY(editor.grab().save(QStringLiteral("screenshots/choimi_editor.png")));
}

// With the upward direction off, a block chord must be sung downwards whatever the seed, so the
// expected numbers fall strictly from the first to the third.
void TestChoImi::harmonicDownOnly()
{
    Rig rig({17, 26});
    rig.level.asChord = true;
    rig.level.chords.chordUp = false;
    rig.level.chords.chordDown = true;
    for (quint32 seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        QCOMPARE(rig.drill.generateQuestion(), QString());
        QVERIFY(!rig.drill.melodic && !rig.drill.ascending);
        QCOMPARE(rig.drill.singInstruction, QStringLiteral("Sing this chord from TOP to BOTTOM."));
        const QList<int> e = rig.expected();
        QVERIFY(e.at(0) > e.at(1) && e.at(1) > e.at(2));
        // The block chord is played: every note but the last sounds with the next.
        int together = 0;
        for (const TMidiPlayNote &n : rig.drill.playedNotes)
            together += n.duration == 0;
        // In a chord of three notes the first two have duration 0 and the third carries the
        // length, which gives 2.
        QCOMPARE(together, 2);
    }
}

// A chord of the reference data without notes is a message, not a crash.
void TestChoImi::chordWithoutNotes()
{
    Rig rig({17});
    // Empties the chord held by this level. Later tests use chord 17 again and count on its three
    // notes.
    rig.level.chords.at(0)->notes.clear();
    const QString text = rig.drill.generateQuestion();
    QVERIFY2(text.startsWith(QStringLiteral("TSChoImiDrill::generateQuestion: The chord ")), qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral(" has no notes.")));
}

// All three styles are allowed at once, so each question draws one of them.
void TestChoImi::styles()
{
    Rig rig({17});
    rig.level.asMelodyUp = rig.level.asMelodyDown = rig.level.asChord = true;
    rig.level.chords.chordUp = true;
    int melodicUp = 0, melodicDown = 0, harmonic = 0;
    seedRandom(9);
    for (int i = 0; i < 300; ++i) {
        QCOMPARE(rig.drill.generateQuestion(), QString());
        if (!rig.drill.melodic)
            ++harmonic;
        else if (rig.drill.ascending)
            ++melodicUp;
        else
            ++melodicDown;
    }
    // The harmonic style must take more than a third of the questions: 150, 75 and 75 would pass,
    // an exact 100 for each would not.
    QVERIFY(harmonic > 100 && melodicUp > 40 && melodicDown > 40);
}

// Judges several answers to one question, which stays the same because it is generated just once.
void TestChoImi::answers()
{
    Rig rig({17});
    rig.level.asMelodyUp = true;
    seedRandom(2);
    QCOMPARE(rig.drill.generateQuestion(), QString());
    const QList<int> e = rig.expected();
    rig.sing(e);
    QCOMPARE(rig.drill.isAnswerCorrect(), QString());
    // A right answer counts every note.
    QCOMPARE(rig.drill.complexExpected, 3);
    QCOMPARE(rig.drill.complexCorrect, 3);
    QCOMPARE(rig.drill.complexIncorrect, 0);
    // Raising each note by 12 semitones keeps the shape of the chord, so the only fault is the
    // octave: 12 / 12 = 1 too high. The 24 semitones down further below make 2 octaves too low in
    // the same way.
    rig.sing({e[0] + 12, e[1] + 12, e[2] + 12});
    QCOMPARE(rig.drill.isAnswerCorrect(), QStringLiteral(" - 1 octave too high"));
    QVERIFY(rig.drill.octaveError);
    // Cleared by hand, so that the next verdict cannot pass on a flag left over from this one.
    rig.drill.octaveError = false;
    rig.sing({e[0] - 24, e[1] - 24, e[2] - 24});
    QCOMPARE(rig.drill.isAnswerCorrect(), QStringLiteral(" - 2 octaves too low"));
    rig.drill.octaveError = false;
    rig.sing({e[2], e[1], e[0]});
    QCOMPARE(rig.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QVERIFY(!rig.drill.octaveError);
    // Sung in reverse, the middle note still stands in its place, so two of the three notes are
    // wrong.
    QCOMPARE(rig.drill.complexIncorrect, 2);
}

// First follows a melodic question with its name hidden, then checks with a second form that the
// name and direction are shown.
void TestChoImi::window()
{
    TFakeMicrophone mic;
    startPitchInput();
    Rig rig({17});
    rig.level.asMelodyUp = true;
    rig.level.displayName = false;
    seedRandom(5);
    TSChoImiDrillForm form(&rig.drill, nullptr);
    form.connectInput();
    TMidiHub *hub = TAudioSystem::instance()->midiHub();
    TTaskResult r;
    QVERIFY(form.startQuestion(r));
    // Stopped by hand so that the playback does not start by itself during the checks.
    form.playTimer.stop();
    QVERIFY(!form.chordNameLabel()->isVisibleTo(&form));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("instructions"))->text(), QStringLiteral("Sing the played chord."));
    QPushButton *start = form.drillButtons()->button(TDrillButtonBox::Submit);
    QCOMPARE(start->text(), QStringLiteral("Start"));
    const QList<int> e = rig.expected();
    start->click();
    TPitch p;
    // noteOn takes a note name and an octave, so the MIDI number is converted first.
    p.setFromMidi(e[0], true);
    form.noteOn(p.noteName, p.octave);
    // The first note was accepted, so the hub now waits for the second.
    QCOMPARE(hub->expectedMidiNote(), e[1]);
    // Starting again empties the answer but never sends the hub back to note 0.
    start->click();
    QVERIFY(rig.drill.answerNotes.isEmpty());
    QCOMPARE(hub->expectedMidiNote(), e[1]);
    form.resize(566, 350);
    form.show();
    QCoreApplication::processEvents();
    QVERIFY(form.grab().save(QStringLiteral("screenshots/choimi_window.png")));

    Rig named({26});
    // The opposite case: the name is shown, and a falling melody adds its direction to the label.
    named.level.asMelodyDown = true;
    named.level.displayName = true;
    TSChoImiDrillForm other(&named.drill, nullptr);
    QVERIFY(other.startQuestion(r));
    other.playTimer.stop();
    QVERIFY(other.chordNameLabel()->isVisibleTo(&other));
    QVERIFY(other.chordNameLabel()->text().endsWith(QStringLiteral(":  DESCENDING")));
}

// Runs the whole path from sound to verdict: tones go into the fake microphone, the recognition
// turns them into notes, and the form passes them to the drill.
void TestChoImi::sungAnswerThroughTracker()
{
    TFakeMicrophone mic;
    startPitchInput();
    Rig rig({26});
    rig.level.asChord = true;
    rig.level.startNoteRange.range = TPitchRange(TPitch(NN::nnG, 4), TPitch(NN::nnG, 5), 3);
    seedRandom(6);
    TSChoImiDrillForm form(&rig.drill, nullptr);
    form.connectInput();
    TTaskResult r;
    QVERIFY(form.startQuestion(r));
    form.playTimer.stop();
    QSignalSpy ended(&form, &TSChoImiDrillForm::questionEnded);
    form.drillButtons()->button(TDrillButtonBox::Submit)->click();
    // Each tone is followed by silence, which separates it from the next note.
    for (int n : rig.expected()) {
        mic.sing(TTestSignals::harmonicTone(n, TTestSignals::samples(700)));
        mic.sing(TTestSignals::silence(TTestSignals::samples(300)));
    }
    // The test clicks the button once, to start. The question has to end by itself after the last
    // expected note, which may take some turns of the event loop, hence the wait.
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(rig.drill.isAnswerCorrect(), QString());
}

QTEST_MAIN(TestChoImi)
#include "tst_choimi.moc"
