/*
 * Tests a drill in which a chord is played and the user sings one of its notes. Level tests cover
 * the checks, the database and the editor; generator tests run many seeds and look at range,
 * spelling and the note asked for; marking tests set the sung note directly and compare the
 * message. The window tests go further out, first calling noteOn() on the form and finally feeding
 * a synthetic tone to a fake microphone. In those, the fake microphone has to exist before
 * startPitchInput() runs, and connectInput() is called before the question starts.
 */
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>

#include "core/random.h"
#include "database/sqlquery.h"
#include "drills/drillbuttonbox.h"
#include "drills/topiclevelbatch.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "sound/wave/wavefake.h"
#include "tests/support/firebirdfixture.h"
#include "tests/support/testsignals.h"
#include "theory/interval.h"
#include "theory/notename.h"
#include "topics/chords/schorectopic.h"
#include "topics/chords/snotrecdrill.h"
#include "topics/chords/snotrecdrillform.h"
#include "topics/chords/snotreclevel.h"
#include "topics/chords/snotrecleveleditor.h"
#include "topics/chords/snotrectopic.h"
#include "ui_snotreceditform.h"
#include "widgets/forms.h"
#include "widgets/widgetinterface.h"

using NN = TNoteNameClass;

namespace {

// The audio facade listening through the fake microphone, as the program's start-up leaves it.
void startPitchInput()
{
    // Starts recognition on the audio system's single instance. Callers create their
    // TFakeMicrophone first, and run this again after replacing it, as windowWithoutMicrophone()
    // does.
    TAudioSystem *audio = TAudioSystem::instance();
    audio->settings().mic_input = true;
    audio->settings().delay_after_stop_msecs = 50;
    audio->startPitchRecognition(nullptr);
}

// A drill with one level, whose flags are switched on by the helpers below. The defaults, 55 to
// 76, leave 21 semitones, more than the octave that is the widest chord.
struct Rig {
    TSNotRecDrill drill{&notRecTopic()};
    TSNotRecLevel level;
    Rig(int lowMidi = 55, int highMidi = 76)
    {
        // Kind 3 is the custom range, the only one of the kinds tested here whose width check()
        // looks at. The empty pitches are filled from MIDI numbers on the next two lines.
        level.startNoteRange.range = TPitchRange(TPitch(), TPitch(), 3);
        level.startNoteRange.range.low.setFromMidi(lowMidi, true);
        level.startNoteRange.range.high.setFromMidi(highMidi, true);
        // The level is a member of the Rig, so the drill's list must not own it.
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(&level);
        drill.currentLevel = 0;
    }
    void twoNotes(bool top, bool bottom)
    {
        // questions[0] switches on two note chords and questions[1] three note chords. This helper
        // sets both note flags, so a second call replaces the first choice.
        level.questions[0] = true;
        level.twoNotes[0] = top;
        level.twoNotes[1] = bottom;
    }
    void triad(int t, int note)
    {
        // Only switches flags on, so repeated calls add up: two calls leave both triads and both
        // notes selected. Triads 0 to 2 are major and 3 to 5 minor, each in root position, first
        // and second inversion.
        level.questions[1] = true;
        level.triads[t] = true;
        level.threeNotes[note] = true;
    }
    void sing(int midi)
    {
        // Starts from an empty note so that nothing of an earlier answer is left in it.
        drill.sungNote = TMidiPlayNote();
        drill.sungNote.setNoteNumber(midi, true);
    }
};

QList<int> numbers(const TMidiPlayNoteList &list)
{
    QList<int> out;
    for (const TMidiPlayNote &n : list)
        out << n.noteNum;
    return out;
}

} // namespace

// The slots run in the order declared, with the _data slots supplying rows to the slot of the same
// name. editorClearsUncheckedBoxes() makes the screenshots folder, so it has to come before
// windowTakesFirstNote(), which also saves there.
class TestNotRec : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void check_data();
    void check();
    void rangeCheckOnlyForCustom();
    void savedLevelReadsBackEqual();
    void suppliedLevels();
    void editorClearsUncheckedBoxes();
    void tonicOfInversions_data();
    void tonicOfInversions();
    void askedNoteSpelledAsTheChord();
    void answers_data();
    void answers();
    void narrowRangeEnds();
    void octaveRangeTwoNotes();
    void windowTakesFirstNote();
    void windowWithoutMicrophone();
    void sungAnswerThroughTracker();

private:
    TFirebirdFixture fx;
};

void TestNotRec::initTestCase()
{
    // Qt can carry a TNoteName through a queued signal only once the type is registered.
    qRegisterMetaType<TNoteName>("TNoteName");
    installWidgetInterfaces();
    registerChordTopics();
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
}

void TestNotRec::check_data()
{
    // Each character of setup switches on one flag in check(): 2 and 3 the kinds of chord, u the
    // upper note, t a triad, n the tonic. "3t" is thus a triad with no note chosen. An empty
    // message means that the level is accepted.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing") << "" << "You must select whether to practise 2 or 3 note chords! (or both)";
    QTest::newRow("two, no note") << "2" << "You must select at least one note for your 2 note chords!";
    QTest::newRow("three, no triad") << "3" << "You must select some 3 note chords!";
    QTest::newRow("three, no note") << "3t" << "You must select at least one note for your 3 note chords!";
    QTest::newRow("tonic only") << "3tn" << "";
    QTest::newRow("two with top") << "2u" << "";
}

void TestNotRec::check()
{
    QFETCH(QString, setup);
    QFETCH(QString, message);
    TSNotRecLevel level;
    // Kind 2 is not checked for width, so only the messages about missing choices can appear.
    level.startNoteRange.range.rangeKind = 2;
    level.questions[0] = setup.contains(QLatin1Char('2'));
    level.questions[1] = setup.contains(QLatin1Char('3'));
    level.twoNotes[0] = setup.contains(QLatin1Char('u'));
    level.triads[4] = setup.contains(QLatin1Char('t'));
    level.threeNotes[TSNotRecLevel::ThreeTonic] = setup.contains(QLatin1Char('n'));
    QCOMPARE(level.check(), message);
}

void TestNotRec::rangeCheckOnlyForCustom()
{
    const QString narrow = QStringLiteral("The range that you have selected isn't large enough for the chords you have selected!");
    // Two note chords can span an octave, 12 semitones, so 60 to 71 is one too few and 60 to 72
    // just fits.
    Rig rig(60, 71); // 11 semitones
    rig.twoNotes(true, false);
    QCOMPARE(rig.level.check(), narrow);
    QCOMPARE(rig.level.largestSpan(), 12);
    rig.level.startNoteRange.range.high.setFromMidi(72, true);
    QCOMPARE(rig.level.check(), QString());
    // Triads alone need only their widest upper interval.
    Rig triads(60, 69);
    triads.triad(0, TSNotRecLevel::ThreeTop); // root position: a fifth
    QCOMPARE(triads.level.check(), QString());
    triads.triad(2, TSNotRecLevel::ThreeTop); // second inversion: a major sixth
    QCOMPARE(triads.level.check(), QString());
    triads.level.startNoteRange.range.high.setFromMidi(68, true);
    QCOMPARE(triads.level.check(), narrow);
    // For the other kinds even a range of one semitone, 60 to 61, must pass.
    for (int kind : {0, 1, 2}) {
        rig.level.startNoteRange.range.rangeKind = kind;
        rig.level.startNoteRange.range.high.setFromMidi(61, true);
        QCOMPARE(rig.level.check(), QString());
    }
}

void TestNotRec::savedLevelReadsBackEqual()
{
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) VALUES (1000021, 15, 233, 'Test')"));
    QVERIFY(q.exec("INSERT INTO S_NOTREC (LEVEL_DEF_NUM) VALUES (1000021)"));
    Rig rig(52, 76);
    rig.level.setTopic(&notRecTopic());
    // Replaces the Rig's range with spelled pitches, so that the names as well as the heights are
    // compared after reading back.
    rig.level.startNoteRange.range = TPitchRange(TPitch(NN::nnE, 4), TPitch(NN::nnE, 6), 3);
    rig.level.levelNum = 1000021;
    rig.twoNotes(false, true);
    // Two calls leave triads 1 and 5 and two note flags set. The mixture of set and unset flags
    // shows up columns that are swapped on the way to the database or back.
    rig.triad(1, TSNotRecLevel::ThreeMiddle);
    rig.triad(5, TSNotRecLevel::ThreeTonic);
    rig.level.rowModified = true;
    TTaskResult r;
    QVERIFY2(rig.level.save(r, fx.database(), QStringLiteral("S_NOTREC")), qPrintable(r.text()));
    // A second level object, so that the values compared below can only come from the stored row.
    TSNotRecLevel back;
    back.setTopic(&notRecTopic());
    back.levelNum = 1000021;
    TTopicLevelBatch batch(fx.database());
    batch.addLevel(1000021, 233, QStringLiteral("S_NOTREC"));
    QVERIFY2(batch.fetch(r, false) && back.read(r, batch, QStringLiteral("S_NOTREC"), TPitchRange()), qPrintable(r.text()));
    QVERIFY(back.questions[0] && back.questions[1]);
    QVERIFY(!back.twoNotes[0] && back.twoNotes[1]);
    for (int t = 0; t < 6; ++t)
        QCOMPARE(back.triads[t], t == 1 || t == 5);
    QVERIFY(!back.threeNotes[0] && back.threeNotes[1] && !back.threeNotes[2] && back.threeNotes[3]);
    QCOMPARE(back.startNoteRange.rangeType(), 3);
    QCOMPARE(back.startNoteRange.rangeBottom(), TPitch(NN::nnE, 4));
    QCOMPARE(back.startNoteRange.rangeTop(), TPitch(NN::nnE, 6));
}

void TestNotRec::suppliedLevels()
{
    QSqlQuery q(fx.database());
    // The limit on LEVEL_DEF_NUM keeps out the row 1000021, which savedLevelReadsBackEqual()
    // leaves in the table.
    QVERIFY(q.exec("select LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = 233 and SYLLABUS_NUM = 15 "
                   "and LEVEL_DEF_NUM < 1000000 order by LEVEL_SEQ_NUM"));
    // Handed to read() as the user's voice range. The supplied levels are of kind 2, and their
    // questions have to stay within these limits.
    const TPitchRange vocal = voiceRanges[1];
    int count = 0;
    while (q.next()) {
        const int num = q.value(0).toInt();
        TSNotRecDrill drill(&notRecTopic());
        auto *level = new TSNotRecLevel(&drill);
        level->setTopic(&notRecTopic());
        level->levelNum = num;
        TTaskResult r;
        TTopicLevelBatch batch(fx.database());
        batch.addLevel(num, 233, QStringLiteral("S_NOTREC"));
        QVERIFY2(batch.fetch(r, false) && level->read(r, batch, QStringLiteral("S_NOTREC"), vocal), qPrintable(r.text()));
        QCOMPARE(level->startNoteRange.rangeType(), 2);
        QVERIFY2(level->check().isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(level->check())));
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        for (quint32 seed = 1; seed <= 40; ++seed) {
            seedRandom(seed);
            QCOMPARE(drill.generateQuestion(), QString());
            // The chord is ordered from the bottom up, so its first and last notes are enough to
            // check the range.
            QVERIFY(drill.chord.first().noteNum >= vocal.low.midiNote());
            QVERIFY(drill.chord.last().noteNum <= vocal.high.midiNote());
        }
        TTaskResult generation;
        QVERIFY2(drill.checkQuestionGeneration(generation, notRecTopic().topicName), qPrintable(generation.text()));
        ++count;
    }
    // Without this count, a query that returned no rows would pass unnoticed.
    QCOMPARE(count, 9);
}

void TestNotRec::editorClearsUncheckedBoxes()
{
    Rig rig;
    rig.twoNotes(true, true);
    rig.triad(0, TSNotRecLevel::ThreeTop);
    TSNotRecLevelEditor editor;
    editor.setLevel(&rig.drill);
    editor.readLevel();
    Ui::TSNotRecEditForm *ui = editor.ui();
    QVERIFY(ui->question_1_top_note->isChecked() && ui->question_1_bottom_note->isChecked());
    QVERIFY(ui->question_1_box->isEnabled());
    // The box was checked by readLevel(), so this click unchecks it, which must clear and disable
    // the boxes that depend on it. The same is then done for the three note chords.
    QTest::mouseClick(ui->question_1, Qt::LeftButton);
    QVERIFY(!ui->question_1_top_note->isChecked() && !ui->question_1_bottom_note->isChecked());
    QVERIFY(!ui->question_1_box->isEnabled());
    QTest::mouseClick(ui->question_2, Qt::LeftButton);
    QVERIFY(!ui->major_root->isChecked() && !ui->major_root->isEnabled());
    editor.writeLevel();
    // All three flags were true in the level before, so writeLevel() has to store the cleared
    // boxes and not just the checked ones.
    QVERIFY(!rig.level.twoNotes[0] && !rig.level.twoNotes[1] && !rig.level.triads[0]);
    // The range button hands the level's range, with its content, to the dialog.
    static int shownSpan = -1;
    // The lambda captures nothing and can reach shownSpan because that is static. Its start value
    // of -1 would show that the dialog was never asked for.
    TSNotRecLevelEditor::setRangeDialog([](TStartNoteRange &range, QWidget *) {
        shownSpan = range.contentSpan;
        return false;
    });
    // Switches the two note chords back on after the click above switched them off. With the top
    // note chosen, the content is an octave, hence 12.
    QTest::mouseClick(ui->question_1, Qt::LeftButton);
    ui->question_1_top_note->setChecked(true);
    QTest::mouseClick(ui->btnRange, Qt::LeftButton);
    QCOMPARE(shownSpan, 12);
    // The dialog hook is static and would otherwise stay in force for every later editor.
    TSNotRecLevelEditor::setRangeDialog(nullptr);
    editor.resize(600, 360);
    editor.show();
    QDir().mkpath(QStringLiteral("screenshots"));
    QVERIFY(editor.grab().save(QStringLiteral("screenshots/notrec_editor.png")));
}

void TestNotRec::tonicOfInversions_data()
{
    QTest::addColumn<int>("triad");
    // The place of the tonic counted from the lowest note. C major in first inversion is E G C, so
    // the tonic is at 2; in second inversion it is G C E, so the tonic is at 1.
    QTest::addColumn<int>("index");
    QTest::newRow("major root") << 0 << 0;
    QTest::newRow("major 1st") << 1 << 2;
    QTest::newRow("major 2nd") << 2 << 1;
    QTest::newRow("minor 1st") << 4 << 2;
    QTest::newRow("minor 2nd") << 5 << 1;
}

void TestNotRec::tonicOfInversions()
{
    QFETCH(int, triad);
    QFETCH(int, index);
    Rig rig;
    rig.triad(triad, TSNotRecLevel::ThreeTonic);
    seedRandom(quint32(triad + 1));
    QCOMPARE(rig.drill.generateQuestion(), QString());
    QCOMPARE(rig.drill.askedIndex, index);
    QCOMPARE(rig.drill.askedText, QStringLiteral("The TONIC note."));
    QCOMPARE(rig.drill.chord.size(), 3);
    const int bass = rig.drill.chord.at(0).noteNum;
    // The second interval of a triad reaches from the bass to the top note: 7 semitones for a
    // major triad in root position.
    QCOMPARE(rig.drill.chord.at(2).noteNum - bass,
             intervalSemitones(TSNotRecLevel::triadIntervals[triad][1]));
    QCOMPARE(rig.drill.askedNote.noteNum, rig.drill.chord.at(index).noteNum);
    // chordAndAnswer plays the chord and then the asked note, so the last number must be the
    // answer.
    QCOMPARE(numbers(rig.drill.chordAndAnswer).last(), rig.drill.askedNote.noteNum);
}

void TestNotRec::askedNoteSpelledAsTheChord()
{
    // The first chord note with an accidental decides how the answer note is
    // spelled: flats for flats, sharps for sharps.
    Rig rig;
    rig.triad(0, TSNotRecLevel::ThreeTop);
    rig.triad(3, TSNotRecLevel::ThreeTop);
    // Counts both outcomes, so that the last line can prove that the seeds produced flats as well
    // as sharps.
    int flats = 0, sharps = 0;
    for (quint32 seed = 1; seed <= 60; ++seed) {
        seedRandom(seed);
        QCOMPARE(rig.drill.generateQuestion(), QString());
        int accidental = 0;
        // Taking off 2 puts a natural at 0, flats below and sharps above. The loop stops at the
        // first note that is not natural; if there is none, accidental ends as 0.
        for (const TMidiPlayNote &n : rig.drill.chord)
            if ((accidental = noteNameAccidental(n.noteName) - 2) != 0)
                break;
        // A chord of naturals does not decide the spelling, so there is nothing to compare.
        if (accidental == 0)
            continue;
        QCOMPARE(rig.drill.sharpSpelling, accidental > 0);
        const TMidiPlayNote answer = rig.drill.chordAndAnswer.last();
        const int spelled = noteNameAccidental(answer.noteName) - 2;
        // The answer may itself be a natural, so 0 is allowed on both sides; only the opposite
        // sign is wrong.
        QVERIFY2(accidental > 0 ? spelled >= 0 : spelled <= 0, qPrintable(rig.drill.chordAndAnswer.toPlayString()));
        ++(accidental > 0 ? sharps : flats);
    }
    QVERIFY(flats > 0 && sharps > 0);
}

void TestNotRec::answers_data()
{
    QTest::addColumn<bool>("twoNote");
    QTest::addColumn<int>("offset"); // sung = chord note [index] + offset
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    // The reminder that follows a wrong answer. It begins with two spaces because it is joined
    // directly to the sentence about what was sung.
    const QString two = QStringLiteral("  You needed to sing the UPPER of the two notes.  The note has been highlighted.");
    const QString three = QStringLiteral("  You needed to sing the BOTTOM note of the chord.  The note has been highlighted.");
    // Two note rows ask for the upper note, index 1, and three note rows for the bottom one, index
    // 0. An offset of 12 from index 1 is the right note an octave high, while offset 0 from index
    // 0 is the other note of the chord.
    QTest::newRow("right") << true << 0 << 1 << "";
    QTest::newRow("octave high") << true << 12 << 1 << "You sang the correct note, but in the wrong octave!" + two;
    QTest::newRow("lower note") << true << 0 << 0 << "You sang the lower note." + two;
    QTest::newRow("lower note, octave") << true << -12 << 0 << "You sang the lower note, in the wrong octave." + two;
    QTest::newRow("not in chord") << true << 1 << 1 << "The note you sang was not in the chord." + two;
    QTest::newRow("middle, octave low") << false << -12 << 1 << "You sang the middle note, in the wrong octave." + three;
    QTest::newRow("top") << false << 0 << 2 << "You sang the top note." + three;
}

void TestNotRec::answers()
{
    QFETCH(bool, twoNote);
    QFETCH(int, offset);
    QFETCH(int, index);
    QFETCH(QString, text);
    Rig rig;
    if (twoNote)
        rig.twoNotes(true, false);
    else
        rig.triad(3, TSNotRecLevel::ThreeBottom);
    // An interval that does not hold the octave, so the octave case is not the other chord note.
    for (quint32 seed = 1;; ++seed) {
        seedRandom(seed);
        QCOMPARE(rig.drill.generateQuestion(), QString());
        // Some intervals would give a row a second meaning. Over an octave both notes match in any
        // octave. Over 11 semitones the upper note plus 1 equals the lower note plus 12, so "not
        // in chord" would be the lower note in another octave. A triad here spans 7 and is taken
        // at the first seed.
        const int span = rig.drill.chord.last().noteNum - rig.drill.chord.first().noteNum;
        if (span != 12 && span != 1 && span != 11)
            break;
    }
    rig.sing(rig.drill.chord.at(index).noteNum + offset);
    QCOMPARE(rig.drill.isAnswerCorrect(), text);
    QCOMPARE(rig.drill.sungList.size(), 1);
    if (offset % 12 == 0) // spelled as the chord note it matched
        QCOMPARE(rig.drill.sungNote.noteName, rig.drill.chord.at(index).noteName);
}

void TestNotRec::narrowRangeEnds()
{
    Rig rig(60, 61);
    rig.twoNotes(true, true);
    // check() is not called first, so the generator itself has to give up and return a message
    // when nothing fits.
    QCOMPARE(rig.drill.generateQuestion(),
             QStringLiteral("TSNotRecDrill::generateQuestion: No chord of this level fits its range."));
}

void TestNotRec::octaveRangeTwoNotes()
{
    Rig rig(60, 72);
    rig.twoNotes(true, true);
    for (quint32 seed = 1; seed <= 200; ++seed) {
        seedRandom(seed);
        QCOMPARE(rig.drill.generateQuestion(), QString());
        // With only 12 semitones to use, an octave can stand on 60 alone: from 61 its upper note
        // would be 73, above the limit of 72.
        const int span = rig.drill.chord.at(1).noteNum - rig.drill.chord.at(0).noteNum;
        if (span == 12)
            QCOMPARE(rig.drill.chord.at(0).noteNum, 60);
        QVERIFY(rig.drill.chord.at(1).noteNum <= 72);
    }
}

void TestNotRec::windowTakesFirstNote()
{
    TFakeMicrophone mic;
    startPitchInput();
    QList<TMessageBoxRecord> boxes;
    // Message boxes are recorded and answered with Ok, since a real one would hold up the test.
    // The hook writes to the local list, so the previous hook is put back at the end.
    const TMessageBoxHook previous = setMessageBoxHook([&boxes](const TMessageBoxRecord &r) {
        boxes << r;
        return QMessageBox::Ok;
    });
    Rig rig;
    rig.twoNotes(true, false);
    seedRandom(4);
    TSNotRecDrillForm form(&rig.drill, nullptr);
    form.connectInput();
    TTaskResult r;
    QVERIFY(form.startQuestion(r));
    QVERIFY(form.microphoneOpen());
    QVERIFY(form.playTimer.isActive());
    // The active timer has just been checked; it is stopped so that playback does not begin during
    // the rest of the test.
    form.playTimer.stop();
    QCOMPARE(form.drillButtons()->button(TDrillButtonBox::Submit)->text(), QStringLiteral("Start"));
    QCOMPARE(form.questionLabel()->text(), QStringLiteral("The UPPER note"));
    // The spy has to be there before the first note, or an early end of the question would be
    // missed.
    QSignalSpy ended(&form, &TSNotRecDrillForm::questionEnded);
    // "No note" leaves the question open.
    form.noteOn(NN::nnNone, 5);
    QCOMPARE(ended.count(), 0);
    const TPitch asked = rig.drill.askedNote.pitch();
    form.noteOn(asked.noteName, asked.octave);
    // The first real note has already ended the question, so this one must neither raise
    // questionEnded again nor replace the sung note.
    form.noteOn(NN::nnC, 3);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(rig.drill.sungNote.noteNum, asked.midiNote());
    QCOMPARE(rig.drill.isAnswerCorrect(), QString());
    form.resize(500, 350);
    form.show();
    QCoreApplication::processEvents();
    QVERIFY(form.grab().save(QStringLiteral("screenshots/notrec_window.png")));
    QVERIFY(boxes.isEmpty());
    setMessageBoxHook(previous);
}

void TestNotRec::windowWithoutMicrophone()
{
    TFakeMicrophone mic;
    startPitchInput();
    QVERIFY(mic.backend());
    // The fake device exists but refuses to open, unlike the second half of this test, where there
    // is no input device.
    mic.backend()->openError = QStringLiteral("The device is in use by another program.");
    QList<TMessageBoxRecord> boxes;
    const TMessageBoxHook previous = setMessageBoxHook([&boxes](const TMessageBoxRecord &r) {
        boxes << r;
        return QMessageBox::Ok;
    });
    Rig rig;
    rig.twoNotes(false, true);
    seedRandom(5);
    TSNotRecDrillForm form(&rig.drill, nullptr);
    TTaskResult r;
    form.startQuestion(r);
    QVERIFY(!form.microphoneOpen());
    QVERIFY(!form.playTimer.isActive());
    // The start may show one box or more, so the count is kept and the click on Start is measured
    // against it.
    const int shown = boxes.size();
    QVERIFY(shown >= 1);
    // Start tries the microphone again; on failure it says so again and stays "Start".
    form.drillButtons()->button(TDrillButtonBox::Submit)->click();
    QCOMPARE(boxes.size(), shown + 1);
    QVERIFY(!TAudioSystem::instance()->midiHub()->isWaveInputRecording());
    QCOMPARE(form.drillButtons()->button(TDrillButtonBox::Submit)->text(), QStringLiteral("Start"));
    // With no recording device at all the question waits too.
    TFakeMicrophone none({}, {QStringLiteral("USB Headset Earphones")});
    startPitchInput();
    TSNotRecDrillForm other(&rig.drill, nullptr);
    boxes.clear();
    other.startQuestion(r);
    QVERIFY(!other.microphoneOpen());
    QVERIFY(!other.playTimer.isActive());
    QCOMPARE(boxes.size(), 1);
    setMessageBoxHook(previous);
}

void TestNotRec::sungAnswerThroughTracker()
{
    TFakeMicrophone mic;
    startPitchInput();
    Rig rig(55, 72);
    rig.triad(0, TSNotRecLevel::ThreeTop);
    seedRandom(6);
    TSNotRecDrillForm form(&rig.drill, nullptr);
    // Links the form to the recognised notes. Unlike windowTakesFirstNote(), this test never calls
    // noteOn() itself.
    form.connectInput();
    TTaskResult r;
    QVERIFY(form.startQuestion(r));
    form.playTimer.stop();
    QSignalSpy ended(&form, &TSNotRecDrillForm::questionEnded);
    // The Submit button acts as Start here: recording begins with this click, so the sound may
    // only be sent after it.
    form.drillButtons()->button(TDrillButtonBox::Submit)->click();
    QVERIFY(TAudioSystem::instance()->midiHub()->isWaveInputRecording());
    // The tone is made from the asked note's own number, so the answer is right whichever chord
    // the seed gives. Silence follows to mark its end.
    mic.sing(TTestSignals::harmonicTone(rig.drill.askedNote.noteNum, TTestSignals::samples(900)));
    mic.sing(TTestSignals::silence(TTestSignals::samples(400)));
    // The result comes through the event loop, so the comparison is repeated until the signal
    // arrives or the time runs out.
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(rig.drill.sungNote.noteNum, rig.drill.askedNote.noteNum);
    QCOMPARE(rig.drill.isAnswerCorrect(), QString());
}

QTEST_MAIN(TestNotRec)
#include "tst_notrec.moc"
