// Scale recognition: the level's checks and editor, the drill's candidates,
// placing and judging, the window's entry and the supplied levels.

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include "core/random.h"
#include "core/taskresult.h"
#include "drills/drillbuttonbox.h"
#include "drills/levels/level.h"
#include "drills/topiclevelbatch.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "theory/scale.h"
#include "topics/intervals/intervaltopics.h"
#include "topics/intervals/sscadrill.h"
#include "topics/intervals/sscadrillform.h"
#include "topics/intervals/sscalevel.h"
#include "widgets/buttongroup.h"
#include "notation/editor/notation.h"
#include "runners/base/resultpage.h"
#include "singingsupport.h"

using N = TNoteNameClass;

// Runs the scale recognition drill, its window and its level editor against a database built from
// the SQL scripts. Most tests put a level together in memory with attach(), ask the drill for a
// question and compare the public fields it fills. An empty string returned from check(),
// generateQuestion() or isAnswerCorrect() means success, and any other text is the message for the
// user. The scale list is one shared instance, loaded once in initTestCase(), so a test that
// changes it has to put it back.
class TestScaleRecognition : public QObject
{
    Q_OBJECT

    TFirebirdFixture fx;

    // Builds a level in memory and makes it the drill's current one. The scale numbers are looked
    // up in the shared TScaleList, which must already be loaded. Use it once per drill: a second
    // call would append its level, yet currentLevel would still point at the first.
    TSScaLevel *attach(TSScaDrill &drill, const QList<int> &scales, bool up, bool down, bool upDown,
                       const TPitch &start = TPitch(N::nnC, 5))
    {
        auto *level = new TSScaLevel;
        TScaleList::instance().setFromNumbers(level->scales.scales, scales);
        level->scales.scaleUp = up;
        level->scales.scaleDown = down;
        level->scales.scaleUpDown = upDown;
        level->startNoteRange.rangeBottom() = TPitch(N::nnC, 4);
        level->startNoteRange.rangeTop() = TPitch(N::nnC, 6);
        // A none pitch, as given by TPitch(), asks for a random start; the default C5 gives a
        // fixed one.
        level->startNoteRange.startFixed = !start.isNone();
        level->startNoteRange.startNote = start;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        return level;
    }
    // Reduces the notes to MIDI numbers, so a comparison ignores how they are spelled and how long
    // they last.
    static QList<int> numbers(const TMidiPlayNoteList &notes)
    {
        QList<int> list;
        for (const TMidiPlayNote &n : notes)
            list.append(n.noteNum);
        return list;
    }
    // Plays the numbers into the window one after the other, with a release after each press. The
    // release matters because the window submits a finished answer on it, not on the press. The
    // window takes a name and an octave, so each number is turned into a pitch first.
    static void enter(TSScaDrillForm &form, const QList<int> &midi)
    {
        for (int n : midi) {
            TPitch p;
            p.setFromMidi(n, true);
            form.noteOn(TNoteName(p.noteName), p.octave);
            form.noteOff(TNoteName(p.noteName), p.octave);
        }
    }

private slots:
    void initTestCase()
    {
        // Set before the database is created and read.
        programSettings()->databaseCloud = false;
        singing::recordBoxes();
        const QString sql = QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/");
        // The scripts run in the order given: the tables of a schema script have to exist before
        // the content script fills them.
        QVERIFY2(fx.createFromScripts({sql + "schema/000_core.sql", sql + "schema/200_theory.sql",
                                       sql + "content/200_theory.sql", sql + "schema/350_drills.sql",
                                       sql + "schema/500_intervals.sql", sql + "schema/535_levelscale.sql",
                                       sql + "schema/540_singingscales.sql", sql + "content/540_singingscales.sql"}),
                 qPrintable(fx.lastError()));
        TTaskResult r;
        // Needs the theory content from the scripts above. Without it attach() would find no scale
        // for its numbers.
        QVERIFY2(TScaleList::instance().load(r, fx.database()), qPrintable(r.text()));
        TSScaAssessor::registerMetaTypes();
    }
    void init()
    {
        // Qt Test calls init() before each test function and each data row, so the tests can
        // expect an exact number of boxes.
        singing::boxes().clear();
        // A fixed seed makes the drill's random choices the same in every run, which keeps a
        // failure repeatable.
        seedRandom(53);
    }

    // Walks through the messages in the order in which check() gives them, then shows that a level
    // can pass check() and still offer fewer scales than were selected.
    void levelCheck()
    {
        TSScaDrill drill(&scaTopic());
        // One scale and no direction breaks two rules at once. The missing direction is reported
        // first, and the number of scales comes up once a direction is set.
        TSScaLevel *level = attach(drill, {1}, false, false, false, TPitch());
        QVERIFY(level->check().startsWith(QStringLiteral("You haven't selected a direction for your scales!  ")));
        level->scales.scaleUp = true;
        QCOMPARE(level->check(), QStringLiteral("You must select at least two scales!"));
        // Two scales satisfy check(), but scale 3 is the melodic minor, which drops out when the
        // level asks for descending scales.
        TScaleList::instance().setFromNumbers(level->scales.scales, {1, 3});
        level->scales.scaleUp = false;
        level->scales.scaleDown = true;
        QCOMPARE(level->check(), QString());
        // descending never offers the melodic minor
        for (int i = 0; i < 20; ++i) {
            // The scale is drawn at random, so one draw would prove little. In twenty draws scale
            // 1 has to be the single candidate, with direction 1, the value for descending.
            QCOMPARE(drill.generateQuestion(), QString());
            QCOMPARE(drill.answerScales.count(), 1);
            QCOMPARE(drill.scale->scaleNum, 1);
            QCOMPARE(drill.direction, 1);
        }
        TScaleList::instance().setFromNumbers(level->scales.scales, {3});
        // With the melodic minor alone no candidate is left, and generateQuestion() reports this
        // as text.
        QCOMPARE(drill.generateQuestion(), QStringLiteral("TSScaDrill::generateQuestion: Not enough scales to select from."));
    }

    // A scale of the reference data without notes is a message, not a crash.
    void scaleWithoutNotes()
    {
        TScaleList &list = TScaleList::instance();
        // Two scales are added because the level needs a choice. Their notes are left unset, which
        // is the case under test.
        for (int num : {991, 992}) {
            auto *scale = new TScale;
            scale->scaleNum = num;
            scale->scaleName = QStringLiteral("Empty %1").arg(num);
            list.append(scale);
        }
        TSScaDrill drill(&scaTopic());
        attach(drill, {991, 992}, true, false, false, TPitch());
        const QString text = drill.generateQuestion();
        // The two additions are the last entries of the shared list, so removing the last one
        // twice restores it. This comes before the checks because a failing QVERIFY returns at
        // once and would leave the empty scales to the tests that follow.
        list.removeAt(list.count() - 1);
        list.removeAt(list.count() - 1);
        // The text is compared at its beginning and its end, so it doesn't matter which of the two
        // scales was drawn.
        QVERIFY2(text.startsWith(QStringLiteral("TSScaDrill::generateQuestion: The scale ")), qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral(" has no notes.")));
    }

    // Covers both ways to answer, by entering notes and by choosing a name, and then what the
    // assessor is told about the question.
    void placingAndJudging()
    {
        TSScaDrill drill(&scaTopic());
        // Scale 5 is the Dorian mode. From F it has the notes of E flat major, hence the key of
        // three flats expected below.
        attach(drill, {5}, true, false, false, TPitch(N::nnF, 5));
        QCOMPARE(drill.generateQuestion(), QString());
        QCOMPARE(drill.key.accidentals(), 3);
        QVERIFY(!drill.key.sharps());
        QCOMPARE(drill.notes.at(0).pitch(), TPitch(N::nnF, 5));
        QCOMPARE(drill.tonicName, noteNameToText(N::nnF));
        QCOMPARE(drill.questionText, QStringLiteral("Identify the scale."));
        // notes an octave low
        for (int n : numbers(drill.notes))
            drill.enteredNotes.appendNoteByNumber(n - 12, 1, 0, false);
        // The window normally keeps this count as notes arrive. Here the list is filled directly,
        // so the count has to be brought in line with it before judging.
        drill.enteredCount = drill.enteredNotes.count();
        QCOMPARE(drill.isAnswerCorrect(),
                 QStringLiteral("The scale was %1 Dorian Mode.  1 octave too low.").arg(noteNameToText(N::nnF)));
        // The right notes in the wrong octave earn nothing: all eight are 12 semitones low, so
        // none of the eight expected counts as correct.
        QCOMPARE(drill.complexCorrect, 0);
        QCOMPARE(drill.complexExpected, 8);
        // a wrong name
        TSScaDrill named(&scaTopic());
        attach(named, {1, 2}, true, false, false);
        QCOMPARE(named.generateQuestion(), QString());
        // With two candidates the indexes are 0 and 1, so 1 minus the correct one is the wrong
        // one: 0 gives 1, and 1 gives 0.
        named.chosenIndex = 1 - named.correctIndex;
        const TScale *chosen = named.answerScales.at(named.chosenIndex);
        // The three texts are filled in by number, not by position, so %2, the tonic, comes before
        // %1, the scale name.
        QCOMPARE(named.isAnswerCorrect(), QStringLiteral("The scale was %2 %1.  You chose %3.")
                                              .arg(named.scaleName, named.tonicName, chosen->displayName()));
        // The notes for the wrong choice start on the same C5 (MIDI 60) as the question, and their
        // key takes its tonality from the chosen scale, so the two can be compared from one tonic.
        QCOMPARE(named.enteredNotes.at(0).noteNum, 60);
        QCOMPARE(named.answerKey.keyTonality, chosen->tonality);
        named.chosenIndex = named.correctIndex;
        QCOMPARE(named.isAnswerCorrect(), QString());
        // the assessor describes every candidate from the same note
        TSScaAssessor assessor;
        TDrill::Question question;
        // fillQuestion() fills the question and the assessor together, so the choices held by both
        // must agree, as must the index of the right one.
        QVERIFY(named.fillQuestion(question, &assessor));
        QCOMPARE(assessor.answers.count(), 2);
        QCOMPARE(assessor.choice, named.correctIndex);
        QCOMPARE(assessor.choices, question.answers);
        // More than four characters or entries shows that the candidate's notes were really filled
        // in.
        QVERIFY(assessor.answers.at(0).notes.size() > 4);
        QCOMPARE(question.instructions, named.questionText);
        QCOMPARE(question.choices.list, question.answers);
        QVERIFY(question.playSMF && question.playSMF->count() > 0);
    }

    // Drives the window as a user would: an empty submission, a name, some notes, a replay and at
    // last a complete scale entered note by note.
    void windowEntry()
    {
        // Held until the end although the test doesn't use it by name. Declared before the drill
        // and the form, it is destroyed after them.
        std::unique_ptr<TFakeMicrophone> mic = singing::makeDevices();
        TSScaDrill drill(&scaTopic());
        attach(drill, {1, 4}, false, false, true);
        QCOMPARE(drill.generateQuestion(), QString());
        // An eight-note scale up and down shares its top note, so it has 8 + 8 - 1 = 15 notes.
        QCOMPARE(drill.noteCount, 15);
        TSScaDrillForm form(&drill);
        // Set before showQuestion(), so that showing the question doesn't start playback.
        form.suppressPlay = true;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.showQuestion();
        // The level has two scales, so the first two answer buttons are in use and the third stays
        // hidden.
        QVERIFY(form.answers.at(1)->isVisible() && !form.answers.at(2)->isVisible());
        // The starting note is given to the user and already counts as entered. The line with the
        // number of notes stays hidden until another one is added.
        QCOMPARE(drill.enteredCount, 1);
        QVERIFY(!form.numNotesEntered->isVisible());
        singing::picture(&form, QStringLiteral("sca_window.png"));
        QSignalSpy ended(&form, &TDrillForm::questionEnded);
        // nothing chosen or entered
        QTest::mouseClick(form.drillButtons->button(TDrillButtonBox::Submit), Qt::LeftButton);
        // The refused submission must leave the question open, with one box to say why.
        QCOMPARE(ended.count(), 0);
        QCOMPARE(singing::boxes().count(), 1);
        QCOMPARE(singing::boxes().first().text, QStringLiteral("You have not selected a scale, or entered any notes!"));
        // a checked name survives a replay; entered notes do not
        QTest::mouseClick(form.answers.at(0), Qt::LeftButton);
        const QList<int> scale = numbers(drill.notes);
        enter(form, {scale.at(0), scale.at(1)});
        // The first of the two notes repeats the given start and is dropped, so the count goes
        // from 1 to 2 and not to 3.
        QCOMPARE(drill.enteredCount, 2);
        QCOMPARE(form.numNotesEntered->text(), QStringLiteral("You have entered 2 note(s)."));
        QVERIFY(form.numNotesEntered->isVisible());
        singing::languageChangeKeepsTexts(&form);
        // Entering notes takes away the checked name, so it is checked again here to see whether
        // it outlasts the replay.
        form.answers.at(0)->setChecked(true);
        drill.replayLimit[0] = -1;
        form.replayQuestion();
        // The replay leaves the given starting note, so the count returns to 1 and not to 0.
        QCOMPARE(drill.enteredCount, 1);
        QVERIFY(!form.numNotesEntered->isVisible());
        QVERIFY(form.answers.at(0)->isChecked());
        // the whole scale: the repeated start is ignored, the fifteenth release submits
        enter(form, {scale.at(0)});
        QCOMPARE(drill.enteredCount, 1);
        // Takes the notes at index 1 to 13. With the given start that makes 14 of 15, one short of
        // submitting.
        enter(form, scale.mid(1, 13));
        QCOMPARE(ended.count(), 0);
        QVERIFY(!form.answers.at(0)->isChecked());
        // The last note has the same pitch as the first and still counts: the rule that drops a
        // repeated start doesn't reach it.
        enter(form, {scale.at(14)});
        QCOMPARE(ended.count(), 1);
        QCOMPARE(drill.enteredCount, 15);
        // notes beyond the count are ignored
        form.noteOn(N::nnD, 5);
        QCOMPARE(drill.enteredCount, 15);
        // The window has only announced the end of the question. No runner is attached here to do
        // the judging, so the test asks for it.
        drill.checkAnswer();
        QVERIFY2(drill.answerCorrect, qPrintable(drill.feedback));
        TResultForm *page = drill.createResultWidget(nullptr);
        QVERIFY(page);
        // After a right answer there is no second version to compare, so the lower staff is
        // hidden. isVisibleTo() is needed because the page itself isn't shown, which would make
        // isVisible() false in any case.
        QVERIFY(!page->lowerNotation()->isVisibleTo(page));
        // The page was created without a parent, so it has to be deleted here.
        delete page;
        TAudioSystem::instance()->stopAll();
    }

    void editorFallsBackToRandom()
    {
        TSScaDrill drill(&scaTopic());
        TSScaLevel *level = attach(drill, {1, 2}, true, true, false, TPitch());
        // Narrows the range to C4 to C5, a single octave of 12 semitones, for a level that goes
        // both up and down. The fixed start is refused under these conditions.
        level->startNoteRange.rangeTop() = TPitch(N::nnC, 5);
        TSScaLevelEditor editor;
        editor.setLevel(&drill);
        editor.readLevel();
        editor.resize(720, 520);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        singing::picture(&editor, QStringLiteral("sca_editor.png"));
        QVERIFY(editor.startRandom->isChecked());
        // click() runs the connected slots before it returns, so the box and the button's state
        // can be checked straight away.
        editor.startFixed->click();
        QCOMPARE(singing::boxes().count(), 1);
        QCOMPARE(singing::boxes().first().title, QStringLiteral("Scales selection"));
        QVERIFY(editor.startRandom->isChecked());
        // The refusal has to hold for the level as well as for the button, or a fixed start could
        // be saved.
        QVERIFY(!level->startNoteRange.startFixed);
    }

    // Saves a changed level and reads it into a new object, so the values compared must have come
    // from the database.
    void roundTrip()
    {
        QSqlQuery q(fx.database());
        // Syllabus 99 keeps this level out of suppliedLevels(), which selects syllabus 15.
        QVERIFY(q.exec("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) "
                       "values (1000006, 99, 206, 1, 'Test')"));
        QVERIFY(q.exec("insert into S_JAZSCA (LEVEL_DEF_NUM) values (1000006)"));
        // Reads a level through a batch: the level is registered with its topic and table, the
        // batch fetches the rows, and read() then takes its values from them. If the fetch fails,
        // read() isn't called.
        auto read = [this](TSScaLevel &level) {
            level.topicNum = 206;
            level.levelNum = 1000006;
            TTopicLevelBatch batch(fx.database());
            batch.addLevel(1000006, 206, QStringLiteral("S_JAZSCA"));
            TTaskResult r;
            return batch.fetch(r, false) && level.read(r, batch, QStringLiteral("S_JAZSCA"), TPitchRange());
        };
        TSScaLevel level;
        QVERIFY(read(level));
        // The inserted row names no direction, so this pins what a level gets by default:
        // ascending alone.
        QVERIFY(level.scales.scaleUp && !level.scales.scaleDown && !level.scales.scaleUpDown);
        TScaleList::instance().setFromNumbers(level.scales.scales, {19, 20});
        level.scales.scaleDown = true;
        level.startNoteRange.startFixed = true;
        level.startNoteRange.startNote = TPitch(N::nnEfl, 5);
        level.controllers.disableOtherEntry = true;
        // The fields were changed directly and not through the editor, so the test itself marks
        // the row and its sub-levels as modified before saving.
        level.rowModified = true;
        level.subLevelsModified = true;
        TTaskResult r;
        QVERIFY2(level.save(r, fx.database(), QStringLiteral("S_JAZSCA")), qPrintable(r.text()));
        TSScaLevel back;
        QVERIFY(read(back));
        QCOMPARE(back.scales.scales.scaleNumbers(), (QList<int>{19, 20}));
        QVERIFY(back.scales.scaleUp && back.scales.scaleDown);
        QVERIFY(back.startNoteRange.startFixed);
        // A black key was picked on purpose: E flat has to come back under that name and in its
        // octave.
        QCOMPARE(back.startNoteRange.startNote, TPitch(N::nnEfl, 5));
        QVERIFY(back.controllers.disableOtherEntry);
    }

    // Supplies a topic number per row; suppliedLevels() runs once for each.
    void suppliedLevels_data()
    {
        QTest::addColumn<int>("topic");
        QTest::newRow("scale recognition") << 204;
        QTest::newRow("jazz scale recognition") << 206;
    }
    void suppliedLevels()
    {
        QFETCH(int, topic);
        TSScaTopic &registered = topic == 204 ? scaTopic() : jazzScaTopic();
        // as the topic list read from G_TOPICS sets it
        registered.defaultRange = TPitchRange(TPitch(N::nnC, 4), TPitch(N::nnC, 6), 1);
        // Created without a parent, so the scoped pointer deletes the drill, also when a check
        // returns early.
        QScopedPointer<TDrill> drill(registered.createDrill(nullptr));
        // Hands the TLevel objects allocated below to the list, which deletes them with itself.
        drill->levels.setOwnsItems(true);
        QSqlQuery q(fx.database());
        QVERIFY(q.exec(QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where SYLLABUS_NUM = 15 and TOPIC_NUM = %1 "
                                      "order by LEVEL_SEQ_NUM").arg(topic)));
        while (q.next()) {
            auto *level = new TLevel;
            TTaskResult r;
            QVERIFY2(level->read(r, fx.database(), q.value(0).toInt(), false), qPrintable(r.text()));
            drill->levels.add(level);
        }
        // Guards against an empty result, with which the loop below would pass without checking
        // anything.
        QVERIFY(drill->levels.count() >= 8);
        TTaskResult r;
        // Reads the topic's own settings for the levels just added, so the list has to be filled
        // first.
        QVERIFY2(drill->readTopicLevel(r, fx.database()), qPrintable(r.text()));
        for (int i = 0; i < drill->topicLevels.count(); ++i) {
            // Yields null if the topic created levels of another type, which the next line
            // catches.
            auto *level = qobject_cast<TSScaLevel *>(drill->topicLevels.at(i));
            QVERIFY(level);
            QVERIFY(level->controllers.pianoAllowed && level->controllers.midiInAllowed);
            QCOMPARE(level->controllers.defaultController, 0);
            QVERIFY(!level->controllers.disableOtherEntry);
            // no two scales of the same notes
            QSet<QString> noteStrings;
            for (const TScale *s : level->scales.scales)
                noteStrings.insert(s->notes);
            // A set drops duplicates. Were two of five scales made of the same notes, it would
            // hold four strings against five scales, and the two answers couldn't be told apart by
            // ear.
            QCOMPARE(noteStrings.count(), level->scales.scales.count());
            QVERIFY2(level->check().isEmpty(), qPrintable(level->check()));
            // Both the generation check and generateQuestion() work on the current level, so it is
            // moved along first.
            drill->currentLevel = i;
            QVERIFY2(drill->checkQuestionGeneration(r, registered.topicName), qPrintable(r.details()));
            for (int k = 0; k < 30; ++k)
                QCOMPARE(drill->generateQuestion(), QString());
        }
    }
};

QTEST_MAIN(TestScaleRecognition)
#include "tst_scalerecognition.moc"
