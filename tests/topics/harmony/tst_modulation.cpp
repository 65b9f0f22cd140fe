/*
 * Tests the modulation drill against a database built from the project's scripts, which the test
 * slots share through one fixture. Qt Test runs initTestCase first and then the other slots in
 * declaration order, so the topics and the meter table are ready before a question is generated.
 * Most tests seed the random source, generate a question from a hand-set level and compare the
 * drill's public fields, the answer texts or the review notation. Others drive the answer window
 * and the level editor, or take a level through save, batch fetch and read.
 */
#include <QtTest>

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QSqlQuery>
#include <memory>

#include "core/random.h"
#include "core/taskresult.h"
#include "drills/topiclevelbatch.h"
#include "notation/editor/notation.h"
#include "notation/notationdefs.h"
#include "notation/symbols/bar.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "sound/midi/modulationsmf.h"
#include "tests/leveleditors/shots.h"
#include "tests/support/firebirdfixture.h"
#include "theory/modulation.h"
#include "theory/timesig.h"
#include "topics/harmony/scadtopic.h"
#include "topics/harmony/smoddrill.h"
#include "topics/harmony/smoddrillform.h"
#include "topics/harmony/smodleveleditor.h"
#include "topics/harmony/smodtopic.h"

namespace {

// Bundles a drill with one level so that a test can set the level's fields directly and then ask
// the drill for questions. The drill has to outlive the use of the level pointer, since tests
// reach the same level object through both.
struct Drill {
    explicit Drill(const QSqlDatabase &db) : drill(&modTopic())
    {
        level = new TSModLevel(&drill);
        level->setTopic(&modTopic());
        // The level is put in the list by hand, so the drill is told that it does not own its
        // levels. Index 0 then makes this the level that questions are generated from.
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        drill.database = db;
    }
    // Switches types on and leaves the others as they are, so a second call adds to the first. The
    // numbers index allowedModulations, whose entries 0 to 8 are used in these tests.
    void allow(std::initializer_list<int> types)
    {
        for (int t : types)
            level->allowedModulations[t] = true;
    }
    TSModDrill drill;
    TSModLevel *level;
};

} // namespace

// Modulation recognition: the level check, question generation over the
// supplied examples, judging, the editor and the window.
class TestModulation : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

private slots:
    // Runs once before the other tests. The meter table is read here because the review test looks
    // up groupings in timeSigData(), which is shared and not tied to one drill.
    void initTestCase()
    {
        registerCadenceTopics();
        QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
        TTaskResult result;
        QVERIFY2(timeSigData().readDB(result, fx.database()), qPrintable(result.text()));
    }

    void check()
    {
        TSModLevel l;
        // A new level breaks two rules at once, as it has neither a question type nor two
        // modulation types. The expected text fixes which of the two is reported first.
        QCOMPARE(l.check(), QStringLiteral("You must select at least one question type!"));
        l.askFinalKey = true;
        // One allowed type is still refused, since a choice between answers needs two. Adding type
        // 8 below brings the count to two and the check returns an empty string, which means the
        // level is valid.
        l.allowedModulations[3] = true;
        QCOMPARE(l.check(), QStringLiteral("You must select at least two modulation types!"));
        l.allowedModulations[8] = true;
        QVERIFY(l.check().isEmpty());
    }

    void everyExampleLoads()
    {
        for (const TModulation *type : modulationTypes()) {
            // The examples of a type are numbered from 1 to 24, and loadQuestion reports success
            // with an empty string. Number 25, tried after the loop, is the first one past the
            // end.
            for (int file = 1; file <= 24; ++file) {
                TSMF smf;
                QCOMPARE(type->loadQuestion(smf, fx.database(), file), QString());
                TMidiPlayNoteList top, low;
                const TKey start = type->keyFromFifths(0);
                type->buildQuestion(smf, start, start, top, low);
                // Both voices need at least seven entries. This also keeps the walk back from the
                // last entry below from starting on an empty list.
                QVERIFY(top.size() >= 7 && low.size() >= 7);
                // Ends on the target key's tonic triad.
                const TKey target = type->targetKey(start);
                // The list may end in entries that do not sound, so the search steps back to the
                // last real note. It stops at index 0 at the latest, which keeps the lookup in
                // range.
                int last = top.size() - 1;
                while (last > 0 && !top.at(last).isSounding())
                    --last;
                // Semitones above the target tonic, brought into 0 to 11. C++ gives a negative
                // remainder for a negative difference, hence the added 12. With note 64 and tonic
                // pitch class 0 the result is 4, the major third, which passes only when
                // keyTonality is 1; otherwise the third has to be 3.
                const int pc = ((top.at(last).noteNum - target.tonicPitchClass()) % 12 + 12) % 12;
                QVERIFY2(pc == 0 || pc == 7 || pc == (target.keyTonality == 1 ? 4 : 3),
                         qPrintable(QStringLiteral("%1 file %2").arg(type->index).arg(file)));
            }
            TSMF missing;
            // A missing example must come back as a readable error that names the type, its id and
            // the number asked for, and not as an empty question.
            QCOMPARE(type->loadQuestion(missing, fx.database(), 25),
                     QStringLiteral("Internal error: Unable to read modulation %1 file id %2 num 25.")
                         .arg(type->index).arg(type->modulationId));
        }
    }

    // With the final key as the one question type asked, each question has to be of type 1 and its
    // correct answer has to be the name of the key reached. The start key is counted in fifths,
    // sharps upwards from 0 and flats downwards, so two sharps and one flat allow -1 to 2.
    void keyRangeAndQuestionTypes()
    {
        Drill d(fx.database());
        d.level->askFinalKey = true;
        d.allow({0, 1});
        d.level->maxSharps = 2;
        d.level->maxFlats = 1;
        for (int seed = 1; seed <= 60; ++seed) {
            // A fixed seed makes each pass repeatable, so a failure can be reproduced with the
            // same question.
            seedRandom(seed);
            const QString error = d.drill.generateQuestion();
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(d.drill.questionType, 1);
            QVERIFY(d.drill.startFifths >= -1 && d.drill.startFifths <= 2);
            QCOMPARE(d.drill.answers.value(d.drill.correctAnswer), d.drill.toKey.name());
            QVERIFY(d.drill.exampleNumber >= 1 && d.drill.exampleNumber <= 24);
            QVERIFY(d.drill.questionSMF.tempo() > 0);
        }
        // Out-of-range counts read as the nearer bound.
        d.level->maxSharps = 12;
        // A flat count of -3 is read as 0, which leaves no start key below 0 fifths.
        d.level->maxFlats = -3;
        for (int seed = 1; seed <= 30; ++seed) {
            seedRandom(seed);
            QVERIFY(d.drill.generateQuestion().isEmpty());
            QVERIFY(d.drill.startFifths >= 0);
        }
    }

    // Covers the three outcomes of isAnswerCorrect: nothing chosen, the right choice and a wrong
    // one. The function returns an empty string for a right answer and otherwise the text to show,
    // so a test for success is a test for emptiness.
    void judging()
    {
        Drill d(fx.database());
        d.level->askModulationType = true;
        d.allow({0, 1, 2, 8});
        seedRandom(3);
        QVERIFY(d.drill.generateQuestion().isEmpty());
        // Four allowed types give four answers, which is why the wrong choice further down is
        // taken modulo 4.
        QCOMPARE(d.drill.answers.size(), 4);
        QCOMPARE(d.drill.answers.last(), QStringLiteral("Minor Tonic to Relative Major of the Dominant"));
        d.drill.chosenAnswer = -1;
        QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Answer not selected."));
        d.drill.chosenAnswer = d.drill.correctAnswer;
        QVERIFY(d.drill.isAnswerCorrect().isEmpty());
        // Picks a neighbour that is certain to be wrong yet still a valid index: a correct answer
        // of 3 gives 0, and 1 gives 2.
        d.drill.chosenAnswer = (d.drill.correctAnswer + 1) % 4;
        QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("You chose %1.").arg(d.drill.answers.value(d.drill.chosenAnswer)));
        QCOMPARE(d.drill.questionInformation(), d.drill.answers.value(d.drill.correctAnswer));
    }

    // The passage is drawn with one of the meter's groupings, its beams in
    // quavers and its beats in beat units, justified across the review.
    void review()
    {
        Drill d(fx.database());
        d.level->askModulationType = true;
        d.allow({0, 1, 4, 7});
        for (int seed = 1; seed <= 16; ++seed) {
            seedRandom(seed);
            QVERIFY(d.drill.generateQuestion().isEmpty());
            const TTimeSigItem &item = timeSigData().timeSigItem(static_cast<TTimeSig>(d.drill.timeSig));
            bool found = false;
            // Beams and beats have to match within the same grouping. Beams from one grouping
            // paired with beats from another would leave found false.
            for (const TTimeSigGrouping *g : item.groupings)
                found = found || (g->beaming == d.drill.beaming && g->grouping == d.drill.grouping);
            QVERIFY2(found, qPrintable(QStringLiteral("meter %1: beams %2, beats %3")
                                           .arg(d.drill.timeSig).arg(d.drill.beaming, d.drill.grouping)));
        }
        // Works on the question left by the last pass of the loop, seed 16, and answers it wrongly
        // so that the caption with the correct answer is due. The answer is judged before the
        // review page is built, the same order as in the meter and spelling test.
        d.drill.chosenAnswer = (d.drill.correctAnswer + 1) % d.drill.answers.size();
        d.drill.checkAnswer();
        TResultForm *page = d.drill.createResultWidget(nullptr);
        TNotation *view = page->upperNotation();
        QCOMPARE(int(view->justified), int(njSingle));
        QCOMPARE(view->defaultBeamGrouping, d.drill.beaming);
        QCOMPARE(view->defaultBeatGrouping, d.drill.grouping);
        QCOMPARE(view->partCount(), 2);
        // a wrong answer's review names the correct one above the passage
        auto *caption = page->findChild<QLabel *>(QStringLiteral("scoreTwoTopCaption"));
        // The page is never shown, so isVisible() would be false whatever the caption's own state.
        // isVisibleTo(page) tells whether it would appear once the page does.
        QVERIFY(caption && caption->isVisibleTo(page));
        // What counts as the correct answer depends on the question: the name of the key reached
        // for type 1, the answer text otherwise.
        const QString named = d.drill.questionType == 1 ? d.drill.toKey.name() : d.drill.answers.value(d.drill.correctAnswer);
        QVERIFY2(caption->text().startsWith(QStringLiteral("Correct answer - ")) && caption->text().contains(named),
                 qPrintable(caption->text()));
    }

    // The review is written in the example's meter, and the notes of the new
    // key are spelled in it (sharps into a sharp key, flats into a flat key).
    void reviewMeterAndSpelling()
    {
        Drill d(fx.database());
        d.level->askModulationType = true;
        d.allow({0, 1, 2, 3, 4, 5, 6, 7, 8});
        d.level->maxSharps = 7;
        d.level->maxFlats = 7;
        QSet<int> meters;
        // Counts the notes that belong to the new key but not to the old one. Without at least one
        // of them the spelling comparison could pass on notes that both keys share.
        int respelled = 0;
        for (int seed = 1; seed <= 40; ++seed) {
            seedRandom(seed);
            QVERIFY(d.drill.generateQuestion().isEmpty());
            meters << d.drill.timeSig;
            for (const TMidiPlayNoteList *list : {&d.drill.upperNotes, &d.drill.lowerNotes}) {
                for (const TMidiPlayNote &n : *list) {
                    if (!n.isSounding())
                        continue;
                    // A degree below 1 means that the pitch is not in the key. Such chromatic
                    // notes have no single expected spelling here and are skipped.
                    const int degree = d.drill.toKey.degreeOfPitchClass(n.noteNum);
                    if (degree < 1)
                        continue;
                    QCOMPARE(int(n.noteName), int(d.drill.toKey.naturalNoteOfDegree(degree)));
                    // Going from C major to G major, F sharp is a degree of G but not of C, so it
                    // adds 1. The note G is in both keys and adds 0.
                    respelled += d.drill.fromKey.degreeOfPitchClass(n.noteNum) < 1 ? 1 : 0;
                }
            }
            d.drill.chosenAnswer = d.drill.correctAnswer;
            d.drill.checkAnswer();
            // Forty pages are built without a parent widget, so the smart pointer deletes each one
            // at the end of its pass.
            std::unique_ptr<TResultForm> page(d.drill.createResultWidget(nullptr));
            TNotation *view = page->upperNotation();
            QVERIFY(view->barCount() > 0);
            // The meter is stored per bar and again in each part's measure, and the two have to
            // agree with the drill in all bars.
            for (int b = 0; b < view->barCount(); ++b) {
                QCOMPARE(view->barAt(b)->timeSignature, d.drill.timeSig);
                for (int p = 0; p < view->partCount(); ++p)
                    QCOMPARE(view->partAt(p)->measureAt(b)->timeSignature, d.drill.timeSig);
            }
        }
        // the supplied examples are in more than one meter, and some notes
        // belong to the new key only
        QVERIFY(meters.size() > 1);
        QVERIFY(respelled > 0);
    }

    // Up to six answers stay in a single column. Seven split as four and three, eight as four and
    // four, so firstColumn is the number of buttons expected in column 0.
    void windowColumns_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstColumn");
        QTest::newRow("six") << 6 << 6;
        QTest::newRow("seven") << 7 << 4;
        QTest::newRow("eight") << 8 << 4;
    }
    void windowColumns()
    {
        QFETCH(int, count);
        QFETCH(int, firstColumn);
        Drill d(fx.database());
        // The answers are filled in by hand instead of generating a question, because the layout
        // depends on how many there are. No passage exists as a result, so playing is suppressed
        // before the question is shown.
        for (int i = 0; i < count; ++i)
            d.drill.answers << QStringLiteral("Answer %1").arg(i + 1);
        TSModDrillForm form(&d.drill);
        form.suppressPlay = true;
        form.showQuestion();
        auto *grid = qobject_cast<QGridLayout *>(form.findChild<QFrame *>(QStringLiteral("answers"))->layout());
        QVERIFY(grid);
        QCOMPARE(form.answerButtons().size(), count);
        for (int i = 0; i < count; ++i) {
            int row, column, rs, cs;
            // The grid is asked where each button sits, since the order of creation alone would
            // not show the column. With eight answers, buttons 0 to 3 are in column 0 and 4 to 7
            // in column 1.
            grid->getItemPosition(grid->indexOf(form.answerButtons().at(i)), &row, &column, &rs, &cs);
            QCOMPARE(column, i < firstColumn ? 0 : 1);
        }
        QCOMPARE(form.incompleteAnswerText(), QStringLiteral("You must select an answer!"));
        form.answerButtons().at(count - 1)->setChecked(true);
        QVERIFY(form.incompleteAnswerText().isEmpty());
        // Checking a button does not need to reach the drill by itself; storeAnswer writes the
        // index of the checked button, 7 for the last of eight.
        form.storeAnswer();
        QCOMPARE(d.drill.chosenAnswer, count - 1);
        if (count == 8) {
            form.resize(650, 260);
            QCOMPARE(leftoverText(&form), QString());
            QVERIFY(saveShot(&form, QStringLiteral("modulation_window")));
        }
    }

    // Takes a level through the editor: readLevel fills the boxes from the level, the two buttons
    // change them, and writeLevel copies them back. The key limits are not touched in between and
    // have to come back unchanged.
    void editor()
    {
        Drill d(fx.database());
        d.level->askModulationType = true;
        d.allow({1, 8});
        d.level->maxSharps = 3;
        d.level->maxFlats = 5;
        TSModLevelEditor editor;
        editor.setLevel(&d.drill);
        editor.readLevel();
        QVERIFY(editor.typeBoxes().at(1)->isChecked() && editor.typeBoxes().at(8)->isChecked());
        QCOMPARE(editor.typeBoxes().at(8)->text(), QStringLiteral("Minor Tonic to Major Natural Leading Note"));
        // "All" and "None" leave a disabled box alone.
        editor.typeBoxes().at(2)->setEnabled(false);
        editor.on_btnModSelect_clicked();
        QVERIFY(!editor.typeBoxes().at(2)->isChecked());
        QVERIFY(editor.typeBoxes().at(0)->isChecked());
        // The box has to be enabled and checked, then disabled again, to show that "None" skips it
        // too. The earlier step could prove this just for "All", as the box was unchecked then.
        editor.typeBoxes().at(2)->setEnabled(true);
        editor.typeBoxes().at(2)->setChecked(true);
        editor.typeBoxes().at(2)->setEnabled(false);
        editor.on_btnModClear_clicked();
        QVERIFY(editor.typeBoxes().at(2)->isChecked());
        QVERIFY(!editor.typeBoxes().at(0)->isChecked());
        editor.writeLevel();
        // A disabled box counts as unchecked.
        QVERIFY(!d.level->allowedModulations[2]);
        // Type 8 was allowed at the start and its box was enabled, so "None" cleared it and the
        // level has to follow.
        QVERIFY(!d.level->allowedModulations[8]);
        QCOMPARE(d.level->maxSharps, 3);
        QCOMPARE(d.level->maxFlats, 5);
        editor.typeBoxes().at(2)->setEnabled(true);
        editor.on_btnModSelect_clicked();
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QCOMPARE(leftoverText(&editor), QString());
        QVERIFY(saveShot(&editor, QStringLiteral("modulation_editor")));
    }

    void levelRoundTrip()
    {
        QSqlQuery q(fx.database());
        // The number lies above 1000000 on purpose for the tests that follow: suppliedLevelsPass
        // shares this database and selects level numbers below that limit, so this row stays out
        // of its list.
        QVERIFY(q.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                       "VALUES (1000002, 15, 237, 'Test')"));
        // The row starts with nothing but its key, and save() then has to store the settings in
        // it.
        QVERIFY(q.exec("INSERT INTO S_MOD (LEVEL_DEF_NUM) VALUES (1000002)"));
        TSModLevel l;
        l.setTopic(&modTopic());
        l.levelNum = 1000002;
        l.askFinalKey = true;
        l.allowedModulations[4] = l.allowedModulations[7] = true;
        l.maxSharps = 6;
        l.maxFlats = 2;
        // The fields are assigned directly here, so the row is marked as modified by hand before
        // saving.
        l.rowModified = true;
        TTaskResult r;
        QVERIFY2(l.save(r, fx.database(), QStringLiteral("S_MOD")), qPrintable(r.text()));
        TSModLevel back;
        back.setTopic(&modTopic());
        back.levelNum = 1000002;
        // Reading takes a fixed order: the level is added to the batch, the batch is fetched, and
        // then the level reads its values from it. The && keeps read() from running after a failed
        // fetch.
        TTopicLevelBatch batch(fx.database());
        batch.addLevel(1000002, 237, QStringLiteral("S_MOD"));
        QVERIFY2(batch.fetch(r, false) && back.read(r, batch, QStringLiteral("S_MOD"), TPitchRange()),
                 qPrintable(r.text()));
        QVERIFY(!back.askModulationType && back.askFinalKey);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(back.allowedModulations[i], i == 4 || i == 7);
        QCOMPARE(back.maxSharps, 6);
        QCOMPARE(back.maxFlats, 2);
    }

    // Runs the levels that come with the database through the same check and generator as a user's
    // own level.
    void suppliedLevelsPass()
    {
        QSqlQuery q(fx.database());
        QVERIFY(q.exec("SELECT LEVEL_DEF_NUM FROM G_LEVEL WHERE TOPIC_NUM = 237 AND SYLLABUS_NUM = 15 "
                       "AND LEVEL_DEF_NUM < 1000000"));
        TTopicLevelBatch batch(fx.database());
        QList<int> nums;
        while (q.next()) {
            nums << q.value(0).toInt();
            batch.addLevel(nums.last(), 237, QStringLiteral("S_MOD"));
        }
        // Guards against a query that finds nothing, in which case the loop below would pass
        // without testing a level.
        QVERIFY(nums.size() >= 8);
        TTaskResult r;
        // One fetch serves the whole list, so the levels are all added to the batch before it.
        QVERIFY2(batch.fetch(r, false), qPrintable(r.text()));
        for (int num : nums) {
            // A new drill for each level keeps settings and answers of the previous one from
            // carrying over.
            Drill d(fx.database());
            d.level->levelNum = num;
            QVERIFY2(d.level->read(r, batch, QStringLiteral("S_MOD"), TPitchRange()), qPrintable(r.text()));
            QVERIFY2(d.level->check().isEmpty(), qPrintable(QString::number(num)));
            for (int seed = 1; seed <= 20; ++seed) {
                seedRandom(seed);
                const QString error = d.drill.generateQuestion();
                QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(error)));
                QVERIFY(d.drill.correctAnswer >= 0);
            }
            TTaskResult generation;
            QVERIFY2(d.drill.checkQuestionGeneration(generation, modTopic().topicName), qPrintable(generation.text()));
        }
    }
};

// Supplies main() with the application object that the widget tests need. The .moc include after
// it is required because a class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(TestModulation)
#include "tst_modulation.moc"
