/*
 * Tests the drill in which the top or bottom line of a chord progression is sung back. The
 * database, meters and harmony data are loaded once, and later tests set up a drill with one
 * level, seed the random source and generate a progression. Its expected notes are then fed back
 * as the sung answer, either straight into the drill for judging and review or as note events
 * through the MIDI hub into the window. The remaining tests cover the level's checks, the voice
 * ranges, the editor, storage and the supplied levels.
 */
#include <QtTest>

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>

#include "core/random.h"
#include "core/taskresult.h"
#include "drills/drillbuttonbox.h"
#include "drills/singinganswercycle.h"
#include "drills/topiclevelbatch.h"
#include "notation/editor/notation.h"
#include "runners/base/resultpage.h"
#include "sound/audiosystem.h"
#include "sound/midi/midihub.h"
#include "tests/leveleditors/shots.h"
#include "tests/support/firebirdfixture.h"
#include "theory/harmonydata.h"
#include "theory/timesig.h"
#include "topics/harmony/scadtopic.h"
#include "topics/harmony/scousindrill.h"
#include "topics/harmony/scousindrillform.h"
#include "topics/harmony/scousinlevel.h"
#include "topics/harmony/scousinleveleditor.h"
#include "topics/harmony/scousintopic.h"
#include "widgets/labelwidget.h"

using NN = TNoteNameClass;

namespace {
// Holds a drill and its single level, set to a range of two octaves from C4 to C6 that is wide
// enough for the level's check. The drill is told that it does not own the level, as the level is
// added to its list by hand.
struct Rig {
    TSCouSinDrill drill{&couSinTopic()};
    TSCouSinLevel *level;
    Rig(bool top, bool bottom, int chords)
    {
        level = new TSCouSinLevel(&drill);
        level->setTopic(&couSinTopic());
        // Index 0 stands for the top line and 1 for the bottom line, the same numbering as the
        // drill's lineAsked.
        level->questions[0] = top;
        level->questions[1] = bottom;
        level->numChords = chords;
        level->startNoteRange.range = TPitchRange(TPitch(NN::nnC, 4), TPitch(NN::nnC, 6), 3);
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
    }
    // Answers with the drill's own expected notes, moved by whole octaves: a shift of 1 turns note
    // 60 into 72. A question must have been generated first, since otherwise there are no expected
    // notes to copy. Earlier answers are cleared, so repeated calls do not add up.
    void singExpected(int octaveShift = 0)
    {
        drill.answerNotes.clear();
        for (const TMidiPlayNote &n : drill.expectedNotes)
            drill.answerNotes.appendNoteByNumber(n.noteNum + 12 * octaveShift, 4, 0, false);
    }
};
} // namespace

// Outer-voice singing: the level's checks, the generated lines, judging,
// the review, the editor and the window with a scripted pitch tracker.
class TestProgressionLine : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

private slots:
    void initTestCase()
    {
        registerCadenceTopics();
        QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
        TTaskResult result;
        QVERIFY2(timeSigData().readDB(result, fx.database()), qPrintable(result.text()));
        QStringList messages;
        // Loading reports its problems as a list of messages, so an empty list means success. The
        // lookup below then makes sure that the vocabulary really holds an entry.
        harData().loadHarmonyData(fx.database(), messages);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QVERIFY(harData().vocabByNum(10038));
    }

    void check_data()
    {
        QTest::addColumn<bool>("top");
        QTest::addColumn<bool>("bottom");
        QTest::addColumn<int>("chords");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("message");
        const QString width = QStringLiteral("Your range is not wide enough for the content that you have already "
                                             "selected!\n\nYou will need to enlarge your range.");
        QTest::newRow("no line") << false << false << 4 << "C6"
                                 << "You haven't selected to sing either the top or bottom line!";
        // Two chords are too few and nine too many, and both give the same message. Three and
        // eight are accepted elsewhere in these tests, which marks the ends of the valid range.
        QTest::newRow("new level") << true << false << 2 << "C6" << "You haven't selected the number of chords!";
        QTest::newRow("nine chords") << true << true << 9 << "C6" << "You haven't selected the number of chords!";
        // C5 to B5 spans 11 semitones and is refused, while C4 to C5 in the next row spans 12 and
        // passes. The limit is therefore one full octave.
        QTest::newRow("eleven semitones") << true << false << 4 << "B5" << width;
        QTest::newRow("an octave") << false << true << 8 << "C5" << QString();
    }
    void check()
    {
        QFETCH(bool, top);
        QFETCH(bool, bottom);
        QFETCH(int, chords);
        QFETCH(QString, high);
        QFETCH(QString, message);
        // A level straight from its constructor has no line selected, so this message comes first
        // whatever the data row holds.
        QCOMPARE(TSCouSinLevel().check(), QStringLiteral("You haven't selected to sing either the top or bottom line!"));
        Rig rig(top, bottom, chords);
        rig.level->startNoteRange.range.high = TPitch::fromText(high);
        QVERIFY(!rig.level->startNoteRange.range.high.isNone());
        // The two width rows need their own low note. The rows with C6 keep the rig's C4, a span
        // of 24 semitones, so they can fail only for the reason they name.
        if (high == QLatin1String("B5") || high == QLatin1String("C5"))
            rig.level->startNoteRange.range.low = TPitch(NN::nnC, high == QLatin1String("B5") ? 5 : 4);
        QCOMPARE(rig.level->check(), message);
    }

    // The range given by the user belongs to the lowest voice, and the upper voices are derived
    // from it. From A3 to B flat 4, the third range becomes D4 to E flat 5 and the fourth, three
    // more letters up, G4 to A flat 5.
    void voiceRanges()
    {
        const auto r = TSCouSinDrill::voiceRanges(TPitchRange(TPitch(NN::nnA, 3), TPitch(NN::nnBfl, 4), 3));
        QCOMPARE(r[0].low, TPitch(NN::nnA, 3));
        QCOMPARE(r[1].high, TPitch(NN::nnBfl, 4));
        // three letter steps, the accidental kept and the octave growing from B to C
        QCOMPARE(r[2].low, TPitch(NN::nnD, 4));
        QCOMPARE(r[2].high, TPitch(NN::nnEfl, 5));
        QCOMPARE(r[3].low, TPitch(NN::nnG, 4));
        QCOMPARE(r[3].high, TPitch(NN::nnAfl, 5));
    }

    void linesAsked_data()
    {
        QTest::addColumn<bool>("top");
        QTest::addColumn<bool>("bottom");
        QTest::addColumn<int>("chords");
        QTest::newRow("top, three") << true << false << 3;
        QTest::newRow("bottom, four") << false << true << 4;
        QTest::newRow("either, eight") << true << true << 8;
    }
    void linesAsked()
    {
        QFETCH(bool, top);
        QFETCH(bool, bottom);
        QFETCH(int, chords);
        Rig rig(top, bottom, chords);
        // Collects which lines came up over the 30 seeds, so that the end of the test can tell
        // whether the choice follows the level.
        QSet<int> lines;
        for (int seed = 1; seed <= 30; ++seed) {
            seedRandom(seed);
            QCOMPARE(rig.drill.generateQuestion(), QString());
            lines << rig.drill.lineAsked;
            QCOMPARE(rig.drill.expectedCount, chords);
            QCOMPARE(rig.drill.expectedNotes.size(), chords);
            // Two notes are played per chord, upper before lower, so chord i sits at positions 2i
            // and 2i + 1. For chord 2 these are 4 and 5.
            QCOMPARE(rig.drill.playedNotes.size(), 2 * chords);
            QCOMPARE(rig.drill.instruction, rig.drill.lineAsked == 0
                                                 ? QStringLiteral("Sing the TOP line of this progression.")
                                                 : QStringLiteral("Sing the BOTTOM line of this progression."));
            for (int i = 0; i < chords; ++i) {
                const TMidiPlayNote &upper = rig.drill.playedNotes.at(2 * i);
                const TMidiPlayNote &lower = rig.drill.playedNotes.at(2 * i + 1);
                // each chord sounds its two notes together as a quarter
                QCOMPARE(upper.duration, 0);
                QCOMPARE(lower.duration, 4);
                // Equality is allowed because the two voices may meet on the same pitch.
                QVERIFY(upper.noteNum >= lower.noteNum);
                const TMidiPlayNote &asked = rig.drill.lineAsked == 0 ? upper : lower;
                QCOMPARE(rig.drill.expectedNotes.at(i).noteNum, asked.noteNum);
                // The expected note is a quarter even when the top line is asked, although the
                // upper note was played with duration 0. It takes its pitch from the played note
                // but not its length.
                QCOMPARE(rig.drill.expectedNotes.at(i).duration, 4);
            }
        }
        QCOMPARE(lines.size(), top && bottom ? 2 : 1);
        if (!top)
            QVERIFY(lines.contains(1));
    }

    void judging()
    {
        Rig rig(true, true, 4);
        seedRandom(3);
        QCOMPARE(rig.drill.generateQuestion(), QString());
        rig.singExpected();
        QCOMPARE(rig.drill.isAnswerCorrect(), QString());
        // The score counts notes, not questions, so four right notes give 4. The octave shift
        // below moves the whole line and makes the same four notes count as wrong.
        QCOMPARE(rig.drill.complexCorrect, 4);
        // an octave off is simply wrong
        rig.singExpected(1);
        QCOMPARE(rig.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
        QCOMPARE(rig.drill.complexIncorrect, 4);
        rig.singExpected();
        // The first four notes are right again, but a fifth one makes the answer longer than the
        // four expected and so incorrect.
        rig.drill.answerNotes.appendNoteByNumber(60, 4, 0, false);
        QCOMPARE(rig.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    }

    // A right answer is reviewed on two staves and a wrong one on three.
    void review_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("staves");
        QTest::newRow("right") << true << 2;
        QTest::newRow("wrong") << false << 3;
    }
    void review()
    {
        QFETCH(bool, right);
        QFETCH(int, staves);
        Rig rig(true, false, 3);
        seedRandom(8);
        QCOMPARE(rig.drill.generateQuestion(), QString());
        // The wrong case sings the whole line one octave too high, which judging treats as
        // incorrect.
        rig.singExpected(right ? 0 : 1);
        // The result is stored by hand because this test calls isAnswerCorrect directly, and the
        // review is built from the drill's state afterwards.
        rig.drill.answerCorrect = rig.drill.isAnswerCorrect().isEmpty();
        QCOMPARE(rig.drill.answerCorrect, right);
        QWidget host;
        TResultForm *page = rig.drill.createResultWidget(&host);
        QVERIFY(page && page->singleNotation());
        QCOMPARE(page->singleNotation()->partCount(), staves);
    }

    void window()
    {
        TAudioSystem *audio = TAudioSystem::instance();
        // These settings belong to the one shared audio system, so they are made before
        // recognition starts and remain in force for the tests that run later.
        audio->settings().mic_input = true;
        audio->settings().delay_after_stop_msecs = 50;
        audio->startPitchRecognition(nullptr);
        Rig rig(false, true, 5);
        seedRandom(12);
        TSCouSinDrillForm form(&rig.drill, nullptr);
        TTaskResult r;
        QVERIFY(form.startQuestion(r));
        // The question has started and would go on to play by timer. Stopping it leaves the test
        // in control of when notes arrive.
        form.playTimer.stop();
        QCOMPARE(form.findChildren<TLedWidget *>().size(), 8);
        // The window has eight lamps whatever the level, and those past the number of chords are
        // disabled. With five chords, lamps 0 to 4 are enabled and 5 to 7 are not.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(form.lamp(i)->isEnabled(), i < 5);
        QCOMPARE(form.instructions()->text(), QStringLiteral("Sing the BOTTOM line of this progression."));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(leftoverText(&form), QString());
        QVERIFY(saveShot(&form, QStringLiteral("cousin_window")));

        // nothing arrives before the framework turns the input on
        form.waitingForAnswer = true;
        const TMidiPlayNote first = rig.drill.expectedNotes.first();
        // The form is already waiting for an answer, so the missing connection is the one thing
        // that keeps this note out. The count of five further down would be wrong if it had been
        // recorded.
        emit audio->midiHub()->noteOn(first.noteName, first.octave, 0);
        QCOMPARE(rig.drill.answerNotes.size(), 0);
        form.connectInput();
        // The spy has to exist before the notes are sent, as it records just the signals emitted
        // after its creation.
        QSignalSpy ended(&form, &TSCouSinDrillForm::questionEnded);
        // Loops over a copy of the expected notes, so nothing the form does on receiving a note
        // can disturb the iteration. The fifth note completes the line and must end the question
        // exactly once.
        for (const TMidiPlayNote &n : QList<TMidiPlayNote>(rig.drill.expectedNotes))
            emit audio->midiHub()->noteOn(n.noteName, n.octave, 0);
        QCOMPARE(rig.drill.answerNotes.size(), 5);
        QCOMPARE(ended.count(), 1);
        // extra notes are ignored
        emit audio->midiHub()->noteOn(NN::nnC, 4, 0);
        QCOMPARE(rig.drill.answerNotes.size(), 5);
        form.disconnectInput();
    }

    // The same pitch sung twice has to be stored as two notes, because a line may repeat a note
    // from one chord to the next. Three chords are asked, so two notes do not yet complete the
    // answer.
    void repeatedPitchCountsTwice()
    {
        TAudioSystem::instance()->startPitchRecognition(nullptr);
        Rig rig(true, false, 3);
        seedRandom(1);
        QCOMPARE(rig.drill.generateQuestion(), QString());
        TSCouSinDrillForm form(&rig.drill, nullptr);
        TTaskResult r;
        QVERIFY(form.startQuestion(r));
        form.playTimer.stop();
        form.waitingForAnswer = true;
        // Calls the form's own handler instead of going through the MIDI hub, so connectInput is
        // not needed.
        form.noteOn(NN::nnE, 4);
        form.noteOn(NN::nnE, 4);
        QCOMPARE(rig.drill.answerNotes.size(), 2);
        QCOMPARE(rig.drill.answerNotes.at(1).duration, 4);
    }

    void editorAndRoundTrip()
    {
        Rig rig(true, false, 2);
        TSCouSinLevelEditor editor;
        editor.setLevel(&rig.drill);
        editor.readLevel();
        // The level holds two chords, which is below the smallest valid number, so the box shows
        // 3. writeLevel then stores that 3, and the level becomes valid without the user touching
        // the box.
        QCOMPARE(editor.chordsBox()->value(), 3);
        editor.bottomBox()->setChecked(true);
        editor.writeLevel();
        QCOMPARE(rig.level->numChords, 3);
        QVERIFY(rig.level->questions[1]);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QCOMPARE(leftoverText(&editor), QString());
        QVERIFY(saveShot(&editor, QStringLiteral("cousin_editor")));

        QSqlQuery q(fx.database());
        // The number is above 1000000 so that suppliedLevelsGenerate, which uses the same database
        // and expects exactly eight levels below that limit, does not pick up this row.
        QVERIFY(q.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                       "VALUES (1000231, 15, 231, 'Test')"));
        QVERIFY(q.exec("INSERT INTO S_COUSIN (LEVEL_DEF_NUM) VALUES (1000231)"));
        rig.level->levelNum = 1000231;
        TTaskResult r;
        // Saves the level as the editor left it, so the values read back below include the changed
        // chord count and the bottom line as well as the rig's upper limit of C6.
        QVERIFY2(rig.level->save(r, fx.database(), QStringLiteral("S_COUSIN")), qPrintable(r.text()));
        TSCouSinLevel back;
        back.setTopic(&couSinTopic());
        back.levelNum = 1000231;
        TTopicLevelBatch batch(fx.database());
        batch.addLevel(1000231, 231, QStringLiteral("S_COUSIN"));
        QVERIFY2(batch.fetch(r, false) && back.read(r, batch, QStringLiteral("S_COUSIN"), TPitchRange()),
                 qPrintable(r.text()));
        QVERIFY(back.questions[0] && back.questions[1]);
        QCOMPARE(back.numChords, 3);
        QCOMPARE(back.startNoteRange.range.high, TPitch(NN::nnC, 6));
    }

    // Checks that each level that comes with the database is valid and can produce questions of
    // the length it asks for.
    void suppliedLevelsGenerate()
    {
        QSqlQuery q(fx.database());
        QVERIFY(q.exec("SELECT LEVEL_DEF_NUM FROM G_LEVEL WHERE TOPIC_NUM = 231 AND SYLLABUS_NUM = 15 "
                       "AND LEVEL_DEF_NUM < 1000000 ORDER BY LEVEL_SEQ_NUM"));
        TTopicLevelBatch batch(fx.database());
        QList<int> nums;
        while (q.next()) {
            nums << q.value(0).toInt();
            batch.addLevel(nums.last(), 231, QStringLiteral("S_COUSIN"));
        }
        // An exact count, so an added or removed level shows up here and has to be matched by a
        // change to this number.
        QCOMPARE(nums.size(), 8);
        TTaskResult r;
        QVERIFY2(batch.fetch(r, false), qPrintable(r.text()));
        for (int num : nums) {
            // The drill is put together by hand instead of with Rig, since the line, range and
            // chord settings have to come from the database.
            TSCouSinDrill drill(&couSinTopic());
            auto *level = new TSCouSinLevel(&drill);
            level->setTopic(&couSinTopic());
            level->levelNum = num;
            // The settings are read before check() is called, as an unread level would fail for
            // having no line selected.
            QVERIFY2(level->read(r, batch, QStringLiteral("S_COUSIN"), TPitchRange()), qPrintable(r.text()));
            QVERIFY2(level->check().isEmpty(), qPrintable(QString::number(num)));
            drill.ownsTopicLevels = false;
            drill.topicLevels.append(level);
            drill.currentLevel = 0;
            for (int seed = 1; seed <= 50; ++seed) {
                // Adding the level number gives the levels different starting seeds while keeping
                // each run repeatable. Level n uses n + 1 to n + 50.
                seedRandom(quint32(num + seed));
                const QString text = drill.generateQuestion();
                QVERIFY2(text.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(text)));
                QCOMPARE(drill.expectedCount, level->numChords);
            }
        }
    }
};

QTEST_MAIN(TestProgressionLine)
#include "tst_progressionline.moc"
