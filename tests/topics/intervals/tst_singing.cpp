// Interval singing: the level's checks, the drill's judging, the window over
// the fake microphone and the supplied levels.

#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include "core/random.h"
#include "core/taskresult.h"
#include "drills/drillbuttonbox.h"
#include "drills/levels/level.h"
#include "drills/topiclevelbatch.h"
#include "leveleditors/selectintervalsgrid.h"
#include "runners/base/resultpage.h"
#include "settings/programsettings.h"
#include "sound/midi/midihub.h"
#include "sound/midi/midiplay.h"
#include "tests/support/firebirdfixture.h"
#include "theory/interval.h"
#include "topics/intervals/intervaltopics.h"
#include "topics/intervals/sintsindrill.h"
#include "topics/intervals/sintsindrillform.h"
#include "topics/intervals/sintsinlevel.h"
#include "singingsupport.h"

using I = TIntervalNameClass;
using N = TNoteNameClass;
typedef QList<TIntervalChoice> Choices;
// Declaring the element type lets Qt carry a QList of it as well, which the Choices column of
// levelCheck needs to be stored and fetched.
Q_DECLARE_METATYPE(TIntervalChoice)

namespace {
// Builds a level by hand, without the database, and makes it the drill's current one. The range is
// the custom type 3, from C4 to C6, which is MIDI 48 to 72 because C5 is 60 here. Passing an empty
// pitch as start leaves the start unfixed, so the drill chooses it for each question.
TSIntSinLevel *attach(TSIntSinDrill &drill, const Choices &choices, const TPitch &start)
{
    auto *level = new TSIntSinLevel;
    level->intervals.choices = choices;
    level->startNoteRange.setRangeType(3);
    level->startNoteRange.rangeBottom() = TPitch(N::nnC, 4);
    level->startNoteRange.rangeTop() = TPitch(N::nnC, 6);
    level->startNoteRange.startFixed = !start.isNone();
    level->startNoteRange.startNote = start;
    drill.topicLevels.append(level);
    drill.currentLevel = 0;
    return level;
}

// Puts a sung note after the given note, which generateQuestion has already placed at index 0, so
// call this only after generating. answerNoteCount is a separate field and has to be brought into
// step with the list by hand.
void answer(TSIntSinDrill &drill, const TPitch &sung)
{
    drill.answerNotes.appendNote(sung, 1);
    drill.answerNoteCount = drill.answerNotes.count();
}
}

class TestIntervalSinging : public QObject
{
    Q_OBJECT

    TFirebirdFixture fx;

private slots:
    void initTestCase()
    {
        programSettings()->databaseCloud = false;
        singing::recordBoxes();
        const QString sql = QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/");
        // The order of the scripts matters: each content script comes after the schema script with
        // the same number, so its tables exist before rows are inserted.
        QVERIFY2(fx.createFromScripts({sql + "schema/000_core.sql", sql + "schema/200_theory.sql",
                                       sql + "content/200_theory.sql", sql + "schema/350_drills.sql",
                                       sql + "schema/500_intervals.sql", sql + "schema/535_levelscale.sql",
                                       sql + "schema/540_singingscales.sql", sql + "content/540_singingscales.sql"}),
                 qPrintable(fx.lastError()));
    }
    void init()
    {
        // The recorded message boxes are kept in one list shared by all tests, and
        // microphoneFailure counts them, so each test has to start with an empty list. The fixed
        // seed makes the random questions repeat from run to run.
        singing::boxes().clear();
        seedRandom(23);
    }

    // The columns low, high and fixed are MIDI numbers, and 0 in fixed means no fixed start. An
    // empty text means that the level passes its check.
    void levelCheck_data()
    {
        QTest::addColumn<Choices>("choices");
        QTest::addColumn<int>("rangeType");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("fixed");
        QTest::addColumn<QString>("text");
        const Choices fifth{{1, I::intPer5}};
        QTest::newRow("no pairs") << Choices() << 2 << 0 << 0 << 0 << "You must select at least one interval!";
        // An octave cannot fit into 60 to 62, yet the level passes: the size of the range counts
        // only for the custom type 3, not for type 2.
        QTest::newRow("vocal range, no range check") << Choices{{1, I::intPer8}} << 2 << 60 << 62 << 0 << "";
        QTest::newRow("custom range fits") << fifth << 3 << 60 << 72 << 0 << "";
        // A fifth needs 7 semitones, and 60 to 65 offers only 5. The row before it has 12 and
        // passes.
        QTest::newRow("custom range too narrow")
            << fifth << 3 << 60 << 65 << 0 << "The range that you have selected isn't large enough for your largest interval!";
        // The range is wide enough, but a fifth up from 69 ends at 76, above the top of 72. From
        // 62, as in the next row, it ends at 69 and fits.
        QTest::newRow("fixed start without room")
            << fifth << 3 << 60 << 72 << 69
            << "The fixed starting note that you have selected needs to be changed.  The spot where you have placed it "
               "won't allow the largest interval to fit within your range.";
        QTest::newRow("fixed start with room") << fifth << 3 << 60 << 72 << 62 << "";
    }
    void levelCheck()
    {
        QFETCH(Choices, choices);
        QFETCH(int, rangeType);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, fixed);
        QFETCH(QString, text);
        TSIntSinLevel level;
        level.intervals.choices = choices;
        level.startNoteRange.setRangeType(rangeType);
        level.startNoteRange.rangeBottom().setFromMidi(low, true);
        level.startNoteRange.rangeTop().setFromMidi(high, true);
        if (fixed) {
            level.startNoteRange.startFixed = true;
            level.startNoteRange.startNote.setFromMidi(fixed, true);
        }
        QCOMPARE(level.check(), text);
    }

    // Follows interval rows through reading, saving and the editor. Three rows go into L_INTERVAL,
    // but only an ascending major third may come out at each stage, so choices that the level
    // doesn't accept must be dropped on reading and not just hidden by the editor.
    void compoundRowNeverReachesTheEditor()
    {
        QSqlQuery q(fx.database());
        QVERIFY(q.exec("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) "
                       "values (1000001, 99, 203, 1, 'Test')"));
        QVERIFY(q.exec("insert into S_INTSIN (LEVEL_DEF_NUM, RANGE, RANGE_START, RANGE_FINISH) values (1000001, 'C', 'C4', 'C6')"));
        QVERIFY(q.exec("insert into L_INTERVAL values (1000001, 1, 24)"));
        QVERIFY(q.exec("insert into L_INTERVAL values (1000001, 1, 84)"));
        QVERIFY(q.exec("insert into L_INTERVAL values (1000001, 3, 44)"));
        TSIntSinLevel level;
        level.topicNum = 203;
        level.levelNum = 1000001;
        TTopicLevelBatch batch(fx.database());
        batch.addLevel(1000001, 203, QStringLiteral("S_INTSIN"));
        TTaskResult r;
        QVERIFY2(batch.fetch(r, false), qPrintable(r.text()));
        QVERIFY2(level.read(r, batch, QStringLiteral("S_INTSIN"), TPitchRange()), qPrintable(r.text()));
        QCOMPARE(level.intervals.choices, (Choices{{1, I::intMaj3}}));
        // The stored range code C has to be read as the custom type 3, the type that attach and
        // the range checks use.
        QCOMPARE(level.startNoteRange.rangeType(), 3);
        // the dropped rows are gone after a save
        level.rowModified = true;
        // Both flags are set by hand because the test has edited nothing. The save then has to
        // replace the interval rows too, which the row count below confirms by falling from 3 to
        // 1.
        level.subLevelsModified = true;
        QVERIFY2(level.save(r, fx.database(), QStringLiteral("S_INTSIN")), qPrintable(r.text()));
        QVERIFY(q.exec("select count(*) from L_INTERVAL where LEVEL_DEF_NUM = 1000001") && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QVERIFY(q.exec("select RANGE, RANGE_START, RANGE_FINISH from S_INTSIN where LEVEL_DEF_NUM = 1000001") && q.next());
        // Trimming keeps the comparison independent of any blanks that pad the column.
        QCOMPARE(q.value(0).toString().trimmed(), QStringLiteral("C"));
        TSIntSinLevelEditor editor;
        TSIntSinDrill drill(&intSinTopic());
        drill.topicLevels.append(&level);
        // The level lives on the stack, so the drill must not delete it. It is also declared
        // before the drill and therefore outlives it.
        drill.ownsTopicLevels = false;
        drill.currentLevel = 0;
        editor.setLevel(&drill);
        editor.readLevel();
        // Reads the choices back from the grid into a fresh group, so that the comparison tests
        // what the grid holds and not the level it was loaded from. The allowed intervals and
        // groups are copied first, to give both sides the same limits.
        TLevelIntervalGroup back;
        back.allowedIntervals = level.intervals.allowedIntervals;
        back.allowedGroups = level.intervals.allowedGroups;
        editor.intervals->getIntervals(back);
        QCOMPARE(back.choices, (Choices{{1, I::intMaj3}}));
        editor.resize(548, 399);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        singing::picture(&editor, QStringLiteral("intsin_editor.png"));
    }

    // ---- judging
    void judging_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<TPitch>("sung");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<TPitch>("shown");
        const QString third = intervalName(I::intMaj3);
        // F flat 5 is MIDI 64, the same key as the target E5. The judging goes by sound, so the
        // spelling makes no difference.
        QTest::newRow("target spelled differently") << 1 << TPitch(N::nnFfl, 5) << QString() << QString() << TPitch();
        // E6 is 76: 16 semitones above the given note, a major tenth, and 12 above the target,
        // hence one octave too high.
        QTest::newRow("an octave high")
            << 1 << TPitch(N::nnE, 6)
            << QStringLiteral("The interval was a %1 above the given note.  You sang a %2 above the given note.  You "
                              "were 1 octave too high!").arg(third, intervalName(I::intMaj10))
            << QStringLiteral("Your answer - 1 octave too high") << TPitch(N::nnE, 6);
        // E3 is 40: 20 semitones below the given 60 but 24 below the target 64. The feedback
        // therefore names the interval for -20 while the octave count is 2.
        QTest::newRow("two octaves low")
            << 1 << TPitch(N::nnE, 3)
            << QStringLiteral("The interval was a %1 above the given note.  You sang a %2 below the given note.  You "
                              "were 2 octaves too low!").arg(third, intervalName(intervalForSemitones(-20)))
            << QStringLiteral("Your answer - 2 octaves too low") << TPitch(N::nnE, 3);
        // D5 is 62, a major second above the given note, while the target 56 lies below it. The
        // distance to the target is 6 semitones, no whole octave, so the caption names the
        // interval and its direction instead.
        QTest::newRow("descending sung above")
            << 2 << TPitch(N::nnD, 5)
            << QStringLiteral("The interval was a %1 below the given note.  You sang a %2 above the given note.")
                   .arg(third, intervalName(I::intMaj2))
            << QStringLiteral("Your answer - %1 above the given note").arg(intervalName(I::intMaj2)) << TPitch(N::nnD, 5);
        QTest::newRow("lone given note") << 1 << TPitch() << QStringLiteral("Answer not fully entered.") << QString()
                                         << TPitch();
    }
    void judging()
    {
        QFETCH(int, group);
        QFETCH(TPitch, sung);
        QFETCH(QString, feedback);
        QFETCH(QString, caption);
        QFETCH(TPitch, shown);
        TSIntSinDrill drill(&intSinTopic());
        attach(drill, {{group, I::intMaj3}}, TPitch(N::nnC, 5));
        QCOMPARE(drill.generateQuestion(), QString());
        QCOMPARE(drill.questionNotes.at(1).noteNum, group == 1 ? 64 : 56);
        QCOMPARE(drill.questionCaption, group == 1 ? intervalName(I::intMaj3) + QStringLiteral(", ascending")
                                                   : intervalName(I::intMaj3) + QStringLiteral(", descending"));
        // Without a sung note the answer holds just the given note, which has to be reported as
        // incomplete and not as wrong.
        if (!sung.isNone())
            answer(drill, sung);
        // The judging has to run before the caption and the notes are compared, since the expected
        // caption depends on what was sung.
        QCOMPARE(drill.isAnswerCorrect(), feedback);
        QCOMPARE(drill.answerCaption, caption);
        if (!shown.isNone())
            QCOMPARE(drill.answerNotes.at(1).pitch(), shown);
    }

    void noPairsCannotGenerate()
    {
        TSIntSinDrill drill(&intSinTopic());
        attach(drill, {}, TPitch());
        // generateQuestion reports failure through its returned text, and an empty string means
        // success. A level without pairs must end in this message and not in a pick from an empty
        // list.
        QCOMPARE(drill.generateQuestion(), QStringLiteral("TSIntSinDrill::generateQuestion: No intervals to select from."));
    }

    // The range C5 to E5 spans 4 semitones, too few for an octave, so no start can keep both notes
    // inside. The drill must still produce a question, with a start from 58 to 62, which may be up
    // to 2 below the range. Forty draws are made because the start is random.
    void narrowRangeStartsNearIt()
    {
        TSIntSinDrill drill(&intSinTopic());
        TSIntSinLevel *level = attach(drill, {{1, I::intPer8}}, TPitch());
        level->startNoteRange.rangeBottom() = TPitch(N::nnC, 5);
        level->startNoteRange.rangeTop() = TPitch(N::nnE, 5);
        for (int i = 0; i < 40; ++i) {
            QCOMPARE(drill.generateQuestion(), QString());
            const int start = drill.givenNote.noteNum;
            QVERIFY2(start >= 58 && start <= 62, qPrintable(QString::number(start)));
        }
    }

    // ---- the window over the fake microphone
    void windowCycle()
    {
        // Declared first and so destroyed last, the fake microphone outlives the drill and the
        // window that depend on it.
        std::unique_ptr<TFakeMicrophone> mic = singing::makeDevices();
        TSIntSinDrill drill(&intSinTopic());
        attach(drill, {{1, I::intMaj3}}, TPitch(N::nnC, 5));
        QCOMPARE(drill.generateQuestion(), QString());
        TSIntSinDrillForm form(&drill);
        form.suppressPlay = true;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.setInputConnected(true);
        form.showQuestion();
        QPushButton *start = form.startButton();
        QCOMPARE(start->text(), QStringLiteral("Start"));
        QCOMPARE(form.intervalName->text(), drill.questionCaption);
        singing::picture(&form, QStringLiteral("intsin_window.png"));
        // One spy watches the whole cycle, so its count rises by one with each of the three
        // questions: 1, 2, then 3.
        QSignalSpy ended(&form, &TDrillForm::questionEnded);
        singing::languageChangeKeepsTexts(&form);
        QTest::mouseClick(start, Qt::LeftButton);
        QCOMPARE(start->text(), QStringLiteral("Start again"));
        QVERIFY(TAudioSystem::instance()->midiHub()->isWaveInputRecording());
        singing::languageChangeKeepsTexts(&form);
        // the given note sung first is ignored
        singing::sing(*mic, 60);
        // The count of 1 is the given note alone: the sung 60 equals it and was not added as an
        // answer.
        QCOMPARE(drill.answerNoteCount, 1);
        // a second press discards the notes and keeps recording
        form.noteOn(N::nnD, 5);
        // D5 is 62 and differs from the given note, so it becomes the second note and ends the
        // question at once.
        QCOMPARE(drill.answerNoteCount, 2);
        QCOMPARE(ended.count(), 1);
        drill.generateQuestion();
        form.showQuestion();
        QTest::mouseClick(start, Qt::LeftButton);
        // The first press starts the take and this one restarts it. Recording must go on without a
        // break, and the answer must be back to the given note alone.
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(TAudioSystem::instance()->midiHub()->isWaveInputRecording());
        QCOMPARE(drill.answerNoteCount, 1);
        singing::sing(*mic, 64);
        QCOMPARE(ended.count(), 2);
        QCOMPARE(drill.answerNotes.at(1).noteNum, 64);
        // answerCorrect and feedback are filled by checkAnswer, so it has to be called before
        // either is read.
        drill.checkAnswer();
        QVERIFY(drill.answerCorrect);
        // a semitone off is wrong, with the drill's feedback
        drill.generateQuestion();
        form.showQuestion();
        QTest::mouseClick(start, Qt::LeftButton);
        // 65 is 5 semitones above the given 60, a perfect fourth, where the target was 64.
        singing::sing(*mic, 65);
        QCOMPARE(ended.count(), 3);
        drill.checkAnswer();
        QVERIFY(!drill.answerCorrect);
        QVERIFY2(drill.feedback.startsWith(QStringLiteral("The interval was a %1 above the given note.  You sang a %2")
                                               .arg(intervalName(I::intMaj3), intervalName(I::intPer4))),
                 qPrintable(drill.feedback));
        // the review plays the take on the fake output
        TResultForm *page = drill.createResultWidget(nullptr);
        auto *play = page->findChild<QPushButton *>(QStringLiteral("btnReplaySinging"));
        QVERIFY(play && play->isVisibleTo(page));
        // Playback may write to an output that already exists or open a new one, so both the
        // number of outputs and the amount written are noted before the click. A rise in either
        // proves that the take was played.
        const int outputsBefore = mic->provider()->outputBackends.count();
        int writtenBefore = 0;
        for (TFakeWaveOutputBackend *out : mic->provider()->outputBackends)
            writtenBefore += out->written.count();
        page->show();
        QTest::mouseClick(play, Qt::LeftButton);
        int written = 0;
        for (TFakeWaveOutputBackend *out : mic->provider()->outputBackends)
            written += out->written.count();
        QVERIFY2(written > writtenBefore || mic->provider()->outputBackends.count() > outputsBefore,
                 "the take was not played");
        // Playback is stopped before the page that started it is deleted.
        TAudioSystem::instance()->stopAll();
        delete page;
    }

    void microphoneFailure()
    {
        std::unique_ptr<TFakeMicrophone> mic = singing::makeDevices();
        // The input is closed first, so that the window has to open it again and runs into the
        // error set below. An input left open would never meet that error.
        TAudioSystem::instance()->midiHub()->setWaveInputOpen(false);
        QVERIFY(mic->backend());
        mic->backend()->openError = QStringLiteral("Device or resource busy");
        TSIntSinDrill drill(&intSinTopic());
        attach(drill, {{1, I::intMaj3}}, TPitch(N::nnC, 5));
        QCOMPARE(drill.generateQuestion(), QString());
        TSIntSinDrillForm form(&drill);
        form.show();
        form.setInputConnected(true);
        form.showQuestion();
        QCOMPARE(singing::boxes().count(), 1);
        QCOMPARE(singing::boxes().first().title, QStringLiteral("Unable to open microphone"));
        // This window does not set suppressPlay, so these checks show that the failure itself held
        // back the question's sound: no timer is waiting, nothing plays and nothing is recorded.
        QVERIFY(!form.playTimer.isActive());
        QVERIFY(!TAudioSystem::instance()->midiPlay()->isPlaying());
        QVERIFY(!TAudioSystem::instance()->midiHub()->isWaveInputRecording());
        // Replay tries the microphone again
        drill.replayLimit[0] = -1;
        // The open error is still set, so a new attempt fails as well and adds a second box. If
        // the replay left the microphone alone, the count would stay at 1.
        form.replayQuestion();
        QCOMPARE(singing::boxes().count(), 2);
    }

    // ---- the supplied levels
    void suppliedLevels()
    {
        QScopedPointer<TDrill> drill(intSinTopic().createDrill(nullptr));
        // The drill's list takes ownership of the levels created in the loop, so they go when the
        // drill does.
        drill->levels.setOwnsItems(true);
        QSqlQuery q(fx.database());
        // The order by clause matters, since the piano check below goes by a level's position in
        // the list.
        QVERIFY(q.exec("select LEVEL_DEF_NUM from G_LEVEL where SYLLABUS_NUM = 15 and TOPIC_NUM = 203 order by LEVEL_SEQ_NUM"));
        while (q.next()) {
            auto *level = new TLevel;
            TTaskResult r;
            QVERIFY2(level->read(r, fx.database(), q.value(0).toInt(), false), qPrintable(r.text()));
            drill->levels.add(level);
        }
        // Guards the loop below, which would pass without checking a thing if the query found no
        // levels.
        QVERIFY(drill->levels.count() >= 8);
        TTaskResult r;
        QVERIFY2(drill->readTopicLevel(r, fx.database()), qPrintable(r.text()));
        for (int i = 0; i < drill->topicLevels.count(); ++i) {
            auto *level = qobject_cast<TSIntSinLevel *>(drill->topicLevels.at(i));
            QVERIFY(level);
            QCOMPARE(level->startNoteRange.rangeType(), 2);
            // Only the first two levels in sequence allow the piano.
            QCOMPARE(level->controllers.pianoAllowed, i < 2);
            QVERIFY2(level->check().isEmpty(), qPrintable(level->check()));
            drill->currentLevel = i;
            QVERIFY2(drill->checkQuestionGeneration(r, intSinTopic().topicName), qPrintable(r.details()));
            // Questions are drawn at random, so one success proves little. Thirty draws for each
            // level give a rare failing combination a chance to show.
            for (int k = 0; k < 30; ++k)
                QCOMPARE(drill->generateQuestion(), QString());
        }
    }
};

QTEST_MAIN(TestIntervalSinging)
#include "tst_singing.moc"
