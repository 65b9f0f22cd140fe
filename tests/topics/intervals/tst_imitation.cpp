// Interval imitation: the level's checks and editor, the drill's diagnosis,
// the window's lights over the fake microphone and the supplied levels.

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableWidget>
#include <QtTest>

#include "core/random.h"
#include "core/taskresult.h"
#include "drills/levels/level.h"
#include "drills/topiclevelbatch.h"
#include "leveleditors/selectintervalsgrid.h"
#include "settings/programsettings.h"
#include "sound/midi/midihub.h"
#include "tests/support/firebirdfixture.h"
#include "theory/interval.h"
#include "topics/intervals/intervaltopics.h"
#include "topics/intervals/sintimidrill.h"
#include "topics/intervals/sintimidrillform.h"
#include "topics/intervals/sintimilevel.h"
#include "widgets/labelwidget.h"
#include "singingsupport.h"

using I = TIntervalNameClass;
using N = TNoteNameClass;
typedef QList<TIntervalChoice> Choices;
// With the element type declared, Qt also accepts a QList of it as a metatype, which the Choices
// column and QFETCH need.
Q_DECLARE_METATYPE(TIntervalChoice)

namespace {
// Gives the drill one level as its current one and returns it for further changes. The start is
// fixed on C5, number 60, in a range from C4 to C6, so the tests can name the question's notes in
// advance. The two flags are the directions for harmonic pairs; ascending and descending pairs
// carry their own.
TSIntImiLevel *attach(TSIntImiDrill &drill, const Choices &choices, bool up = true, bool down = false)
{
    auto *level = new TSIntImiLevel;
    level->intervals.choices = choices;
    level->intUp = up;
    level->intDown = down;
    level->displayName = true;
    level->startNoteRange.setRangeType(3);
    level->startNoteRange.rangeBottom() = TPitch(N::nnC, 4);
    level->startNoteRange.rangeTop() = TPitch(N::nnC, 6);
    level->startNoteRange.startFixed = true;
    level->startNoteRange.startNote = TPitch(N::nnC, 5);
    drill.topicLevels.append(level);
    drill.currentLevel = 0;
    return level;
}

// Enters two notes as if they had been sung and returns the drill's verdict, empty when right. The
// count is set by hand because isAnswerCorrect relies on it and not on the length of the list.
QString judge(TSIntImiDrill &drill, int a0, int a1)
{
    drill.answerNotes.clear();
    drill.answerNotes.appendNoteByNumber(a0, 1, 0, true);
    drill.answerNotes.appendNoteByNumber(a1, 1, 0, true);
    drill.answerNoteCount = 2;
    return drill.isAnswerCorrect();
}
}

class TestIntervalImitation : public QObject
{
    Q_OBJECT

    TFirebirdFixture fx;

private slots:
    // Builds one database for the whole class. The order of the scripts matters: a content script
    // fills tables, so it follows the schema script of the same number.
    void initTestCase()
    {
        programSettings()->databaseCloud = false;
        singing::recordBoxes();
        const QString sql = QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/");
        QVERIFY2(fx.createFromScripts({sql + "schema/000_core.sql", sql + "schema/200_theory.sql",
                                       sql + "content/200_theory.sql", sql + "schema/350_drills.sql",
                                       sql + "schema/500_intervals.sql", sql + "schema/535_levelscale.sql",
                                       sql + "schema/540_singingscales.sql", sql + "content/540_singingscales.sql"}),
                 qPrintable(fx.lastError()));
    }
    void init()
    {
        singing::boxes().clear();
        // The same seed before each test, so the questions drawn do not depend on which tests ran
        // earlier.
        seedRandom(31);
    }

    // The rows also fix the order of the checks: first the missing pairs, then the harmonic
    // direction, then the range. An empty text means the level is accepted.
    void levelCheck_data()
    {
        QTest::addColumn<Choices>("choices");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("reversedRange");
        QTest::addColumn<QString>("text");
        const QString harmonic =
            QStringLiteral("You must select at least one acceptable direction for singing back harmonic intervals.");
        QTest::newRow("no pairs") << Choices() << true << false << false << "You must select at least one interval!";
        // Neither direction is set, yet the level passes, because only harmonic pairs need one.
        QTest::newRow("melodic, no harmonic direction") << Choices{{1, I::intMaj3}, {2, I::intPer5}} << false << false
                                                        << false << "";
        // Two faults at once: just the direction is reported, so it is checked before the range.
        QTest::newRow("harmonic without direction, bad range")
            << Choices{{3, I::intMaj3}} << false << false << true << harmonic;
        QTest::newRow("bad range") << Choices{{3, I::intMaj3}} << true << false << true
                                   << "Bottom note cannot be higher than top note of range.";
        // One of the two directions is enough, and it need not be the upward one.
        QTest::newRow("harmonic down only") << Choices{{3, I::intPer8}} << false << true << false << "";
    }
    void levelCheck()
    {
        QFETCH(Choices, choices);
        QFETCH(bool, up);
        QFETCH(bool, down);
        QFETCH(bool, reversedRange);
        QFETCH(QString, text);
        TSIntImiLevel level;
        level.intervals.choices = choices;
        level.intUp = up;
        level.intDown = down;
        level.startNoteRange.setRangeType(3);
        // Reversed, the bottom becomes C6 and the top C4.
        level.startNoteRange.rangeBottom() = TPitch(N::nnC, reversedRange ? 6 : 4);
        level.startNoteRange.rangeTop() = TPitch(N::nnC, reversedRange ? 4 : 6);
        QCOMPARE(level.check(), text);
        // Independent of the row: a new level has upward on and downward off.
        QVERIFY(TSIntImiLevel().intUp && !TSIntImiLevel().intDown);
    }

    // The direction group must follow the grid while the user edits, in both directions, not just
    // when the level is read.
    void editorEnablesDirectionsWithHarmonicCells()
    {
        TSIntImiDrill drill(&intImiTopic());
        attach(drill, {{1, I::intMaj3}});
        TSIntImiLevelEditor editor;
        editor.setLevel(&drill);
        editor.readLevel();
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QVERIFY(!editor.directionGroup->isEnabled());
        QTableWidgetItem *cell = editor.intervals->controller()->cell(3, I::intPer5);
        QVERIFY(cell);
        // The first cell in group 3. The state is then polled, so the test holds whether the
        // editor reacts at once or through the event loop.
        cell->setCheckState(Qt::Checked);
        QTRY_VERIFY(editor.directionGroup->isEnabled());
        singing::picture(&editor, QStringLiteral("intimi_editor.png"));
        cell->setCheckState(Qt::Unchecked);
        QTRY_VERIFY(!editor.directionGroup->isEnabled());
        QCOMPARE(editor.directionGroup->title(), QStringLiteral("Harmonic intervals can be sung..."));
    }

    // Each row sings two notes against the same question and gives the expected remark. The
    // numbers are semitones, so 12 is an octave and 4 the major third.
    void diagnosis_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("a0");
        QTest::addColumn<int>("a1");
        QTest::addColumn<QString>("feedback");
        // The question: C5 (60) and the major third E5 (64) above, or A-flat4 (56) below.
        QTest::newRow("right") << 1 << 60 << 64 << "";
        // The right pair the wrong way round gets its own remark, not the one about direction,
        // although 64 to 60 also falls.
        QTest::newRow("reversed") << 1 << 64 << 60 << " - correct notes, but in the wrong order.";
        // Both notes lie 12 above 60 and 64, so the interval is right and only the register is
        // off.
        QTest::newRow("both an octave high") << 1 << 72 << 76 << " - 1 octave too high";
        QTest::newRow("both two octaves low") << 1 << 36 << 40 << " - 2 octaves too low";
        // Only the second note is an octave too high. 60 to 76 is 16 semitones, so the remark
        // names the major tenth that was sung.
        QTest::newRow("second an octave off") << 1 << 60 << 76 << QStringLiteral(" - %1").arg(intervalName(I::intMaj10));
        // One note is an octave high and the other an octave low, which makes a fall of 20 where
        // the question rises by 4.
        QTest::newRow("octaves apart differently") << 1 << 72 << 52
                                                  << " - opposite direction.";
        // 62 to 66 is still 4 upwards, only from another start.
        QTest::newRow("other notes") << 1 << 62 << 66 << " - correct interval, but on different notes";
        QTest::newRow("wrong interval") << 1 << 60 << 67 << QStringLiteral(" - %1").arg(intervalName(I::intPer5));
        // Harmonic, to be sung upwards under attach's defaults. 66 to 62 has the right size but
        // falls, and the notes are not those of the question.
        QTest::newRow("harmonic top first, other notes") << 3 << 66 << 62 << " - opposite direction.";
        QTest::newRow("descending right") << 2 << 60 << 56 << "";
    }
    // Generates the question, confirms its notes, then judges the row's answer. The notes are
    // certain because the start is fixed and there is a single pair to draw.
    void diagnosis()
    {
        QFETCH(int, group);
        QFETCH(int, a0);
        QFETCH(int, a1);
        QFETCH(QString, feedback);
        TSIntImiDrill drill(&intImiTopic());
        attach(drill, {{group, I::intMaj3}});
        QCOMPARE(drill.generateQuestion(), QString());
        QCOMPARE(drill.melodic, group != 3);
        QCOMPARE(drill.questionNotes.at(0).noteNum, 60);
        // Descending gives 60 - 4 = 56. The harmonic pair gives 64, as upward is its only
        // direction here.
        QCOMPARE(drill.questionNotes.at(1).noteNum, group == 2 ? 56 : 64);
        QCOMPARE(judge(drill, a0, a1), feedback.isEmpty() ? QString() : feedback);
        // Judging must leave the answer as it was sung: the swapped notes stay swapped and, below,
        // the high octave stays at 76.
        if (feedback == QLatin1String(" - correct notes, but in the wrong order.")) {
            QCOMPARE(drill.answerNotes.at(0).noteNum, 64);
            QCOMPARE(drill.answerNotes.at(1).noteNum, 60);
        }
        if (feedback == QLatin1String(" - 1 octave too high"))
            QCOMPARE(drill.answerNotes.at(1).noteNum, 76);
    }

    // An empty result of generateQuestion means success; with no pairs it returns a text instead
    // of drawing from nothing.
    void generation()
    {
        TSIntImiDrill drill(&intImiTopic());
        attach(drill, {});
        QCOMPARE(drill.generateQuestion(), QStringLiteral("TSIntImiDrill::generateQuestion: No intervals to select from."));
        TSIntImiDrill harmonic(&intImiTopic());
        // Upward off and downward on, so the question goes from 60 to 60 - 7 = 53 and the
        // instruction says top to bottom.
        attach(harmonic, {{3, I::intPer5}}, false, true);
        QCOMPARE(harmonic.generateQuestion(), QString());
        QCOMPARE(harmonic.instruction, QStringLiteral("Sing the played interval from TOP to BOTTOM."));
        QCOMPARE(harmonic.questionNotes.at(0).duration, 0);
        QCOMPARE(harmonic.questionNotes.at(1).noteNum, 53);
        QCOMPARE(judge(harmonic, 60, 61).isEmpty(), false);
        QCOMPARE(harmonic.answerNoteCount, 2);
        // Two notes are still in the list, but the count says one, so the answer is refused as
        // unfinished.
        harmonic.answerNoteCount = 1;
        QCOMPARE(harmonic.isAnswerCorrect(), QStringLiteral("Answer not fully entered."));
    }

    // Follows one question through the window: shown, started, sung, ended, and then a second one
    // with the name hidden.
    void windowLights()
    {
        // Declared before the drill and the form, so it is destroyed after them.
        std::unique_ptr<TFakeMicrophone> mic = singing::makeDevices();
        TSIntImiDrill drill(&intImiTopic());
        TSIntImiLevel *level = attach(drill, {{1, I::intPer5}});
        QCOMPARE(drill.generateQuestion(), QString());
        TSIntImiDrillForm form(&drill);
        form.suppressPlay = true;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.setInputConnected(true);
        form.showQuestion();
        QVERIFY(form.intervalName->isVisible());
        QCOMPARE(form.intervalName->text(), intervalName(I::intPer5) + QStringLiteral(" ASCENDING"));
        singing::picture(&form, QStringLiteral("intimi_window.png"));
        // In place before any note is sung, so that the end of the question is counted from the
        // start.
        QSignalSpy ended(&form, &TDrillForm::questionEnded);
        singing::languageChangeKeepsTexts(&form);
        for (TLedWidget *lamp : form.lights)
            QVERIFY(singing::lampShowsProgress(lamp));
        QVERIFY(!form.microphoneImage->isListening());
        QTest::mouseClick(form.startButton(), Qt::LeftButton);
        QCOMPARE(form.startButton()->text(), QStringLiteral("Start again"));
        QVERIFY(form.microphoneImage->isListening());
        singing::picture(&form, QStringLiteral("intimi_window_listening.png"));
        singing::languageChangeKeepsTexts(&form);
        // The same note twice counts once: a held or repeated first note must not be taken for the
        // second, so only the first lamp is lit.
        singing::sing(*mic, 60);
        singing::sing(*mic, 60);
        QCOMPARE(drill.answerNoteCount, 1);
        QVERIFY(form.lights[0]->value());
        QVERIFY(!form.lights[1]->value());
        // 67 is the fifth above 60. The second note ends the question by itself, exactly once,
        // without a click.
        singing::sing(*mic, 67);
        QCOMPARE(ended.count(), 1);
        // the review (and a try-again question) come over a window that no longer records
        QCOMPARE(form.startButton()->text(), QStringLiteral("Start"));
        QVERIFY(!form.microphoneImage->isListening());
        drill.checkAnswer();
        QVERIFY2(drill.answerCorrect, qPrintable(drill.feedback));
        // the name hidden
        level->displayName = false;
        QCOMPARE(drill.generateQuestion(), QString());
        // Showing a new question also puts out both lamps left from the last answer.
        form.showQuestion();
        QVERIFY(!form.intervalName->isVisible());
        QVERIFY(!form.lights[0]->value() && !form.lights[1]->value());
        TAudioSystem::instance()->stopAll();
    }

    void roundTrip()
    {
        QSqlQuery q(fx.database());
        QVERIFY(q.exec("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) "
                       "values (1000007, 99, 208, 1, 'Test')"));
        // Only the key is given, so the first read shows the column defaults: upward on, downward
        // off and the name hidden.
        QVERIFY(q.exec("insert into S_INTIMI (LEVEL_DEF_NUM) values (1000007)"));
        // Loads a level as the program does, through a batch. The numbers are set first, and the
        // level is read only if the fetch worked.
        auto read = [this](TSIntImiLevel &level) {
            level.topicNum = 208;
            level.levelNum = 1000007;
            TTopicLevelBatch batch(fx.database());
            batch.addLevel(1000007, 208, QStringLiteral("S_INTIMI"));
            TTaskResult r;
            return batch.fetch(r, false) && level.read(r, batch, QStringLiteral("S_INTIMI"), TPitchRange());
        };
        TSIntImiLevel level;
        QVERIFY(read(level));
        QVERIFY(level.intUp && !level.intDown && !level.displayName);
        level.intervals.choices = {{3, I::intMaj6}, {2, I::intMin3}};
        level.intDown = true;
        level.displayName = true;
        level.startNoteRange.setRangeType(3);
        level.startNoteRange.rangeBottom() = TPitch(N::nnG, 4);
        level.startNoteRange.rangeTop() = TPitch(N::nnG, 5);
        // The fields were changed directly and not through an editor, so the test marks the level
        // as modified itself before saving.
        level.rowModified = true;
        level.subLevelsModified = true;
        TTaskResult r;
        QVERIFY2(level.save(r, fx.database(), QStringLiteral("S_INTIMI")), qPrintable(r.text()));
        // A fresh object, so the values compared can only have come from the database.
        TSIntImiLevel back;
        QVERIFY(read(back));
        QVERIFY(back.intUp && back.intDown && back.displayName);
        QCOMPARE(back.intervals.choices.count(), 2);
        QCOMPARE(back.startNoteRange.rangeType(), 3);
        QCOMPARE(back.startNoteRange.rangeBottom(), TPitch(N::nnG, 4));
    }

    // Reads the supplied imitation levels and requires that each passes its own check and can
    // produce questions.
    void suppliedLevels()
    {
        QScopedPointer<TDrill> drill(intImiTopic().createDrill(nullptr));
        // The levels are made with new below and handed over, so the list has to delete them.
        drill->levels.setOwnsItems(true);
        QSqlQuery q(fx.database());
        QVERIFY(q.exec("select LEVEL_DEF_NUM from G_LEVEL where SYLLABUS_NUM = 15 and TOPIC_NUM = 208 order by LEVEL_SEQ_NUM"));
        while (q.next()) {
            auto *level = new TLevel;
            TTaskResult r;
            QVERIFY2(level->read(r, fx.database(), q.value(0).toInt(), false), qPrintable(r.text()));
            drill->levels.add(level);
        }
        // Keeps the test from passing on an empty table, where the loop further down would check
        // nothing.
        QVERIFY(drill->levels.count() >= 8);
        TTaskResult r;
        QVERIFY2(drill->readTopicLevel(r, fx.database()), qPrintable(r.text()));
        for (int i = 0; i < drill->topicLevels.count(); ++i) {
            auto *level = qobject_cast<TSIntImiLevel *>(drill->topicLevels.at(i));
            QVERIFY(level);
            // The name is shown in all levels but the last: with 8 levels, i = 6 gives 7 < 8,
            // true, and i = 7 gives 8 < 8, false.
            QCOMPARE(level->displayName, i + 1 < drill->topicLevels.count());
            QVERIFY2(level->check().isEmpty(), qPrintable(level->check()));
            // Both checkQuestionGeneration and generateQuestion work on the current level, so it
            // has to be moved on first.
            drill->currentLevel = i;
            QVERIFY2(drill->checkQuestionGeneration(r, intImiTopic().topicName), qPrintable(r.details()));
            // Questions are drawn at random, so one success proves little; 30 draws reach more of
            // a level's pairs and start notes.
            for (int k = 0; k < 30; ++k)
                QCOMPARE(drill->generateQuestion(), QString());
        }
    }
};

QTEST_MAIN(TestIntervalImitation)
#include "tst_imitation.moc"
