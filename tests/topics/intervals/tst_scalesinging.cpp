// Scale singing: the level's checks, the drill's placing and scoring, the
// window's lights over the fake microphone and the supplied levels.

#include <QPushButton>
#include <QToolButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include "core/random.h"
#include "core/taskresult.h"
#include "drills/levels/level.h"
#include "drills/topiclevelbatch.h"
#include "notation/editor/notation.h"
#include "runners/base/resultpage.h"
#include "settings/programsettings.h"
#include "tests/support/firebirdfixture.h"
#include "theory/scale.h"
#include "topics/intervals/intervaltopics.h"
#include "topics/intervals/sscasindrill.h"
#include "topics/intervals/sscasindrillform.h"
#include "topics/intervals/sscasinlevel.h"
#include "widgets/labelwidget.h"
#include "singingsupport.h"

using N = TNoteNameClass;

// Checks the drill in which the user sings a named scale, from the level's rules through question
// and score to the window and the database. The helpers attach a level built in memory and write a
// sung answer straight into the drill, so scoring is tested without sound; windowLights() sends
// the notes through the fake microphone instead. Messages come back as strings, empty when there
// is nothing to report. In the pitches used here C5 is MIDI 60, so C4 to C6 spans 48 to 72.
class TestScaleSinging : public QObject
{
    Q_OBJECT

    TFirebirdFixture fx;

    // Builds a level and makes it the drill's current one. A none start pitch means a random
    // start. The level is returned so that a test can change it later; the next generateQuestion()
    // then works with the changed values.
    TSScaSinLevel *attach(TSScaSinDrill &drill, const QList<int> &scales, bool up, bool down, bool upDown,
                          const TPitch &start = TPitch(N::nnC, 5))
    {
        auto *level = new TSScaSinLevel;
        TScaleList::instance().setFromNumbers(level->scales.scales, scales);
        level->scales.scaleUp = up;
        level->scales.scaleDown = down;
        level->scales.scaleUpDown = upDown;
        // Type 3 is the custom range. It is set before the bounds, so the C4 and C6 written below
        // are the values that stand.
        level->startNoteRange.setRangeType(3);
        level->startNoteRange.rangeBottom() = TPitch(N::nnC, 4);
        level->startNoteRange.rangeTop() = TPitch(N::nnC, 6);
        level->startNoteRange.startFixed = !start.isNone();
        level->startNoteRange.startNote = start;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        return level;
    }
    // Replaces the drill's answer as if these notes had been sung. The list is emptied first so
    // that answers don't add up, and the separate note count is set to match, because the drill
    // keeps both.
    static void sung(TSScaSinDrill &drill, const QList<int> &numbers)
    {
        drill.answerNotes.clear();
        for (int n : numbers)
            drill.answerNotes.appendNoteByNumber(n, 1, 0, true);
        drill.answerNoteCount = drill.answerNotes.count();
    }
    // Strips the notes to their MIDI numbers for comparison; tests that care about spelling
    // compare pitches instead.
    static QList<int> numbers(const TMidiPlayNoteList &notes)
    {
        QList<int> list;
        for (const TMidiPlayNote &n : notes)
            list.append(n.noteNum);
        return list;
    }

private slots:
    void initTestCase()
    {
        programSettings()->databaseCloud = false;
        singing::recordBoxes();
        const QString sql = QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/");
        // createFromScripts() gets the schema and content scripts in order of dependence. The
        // supplied levels tested at the end are read from this database too.
        QVERIFY2(fx.createFromScripts({sql + "schema/000_core.sql", sql + "schema/200_theory.sql",
                                       sql + "content/200_theory.sql", sql + "schema/350_drills.sql",
                                       sql + "schema/500_intervals.sql", sql + "schema/535_levelscale.sql",
                                       sql + "schema/540_singingscales.sql", sql + "content/540_singingscales.sql"}),
                 qPrintable(fx.lastError()));
        TTaskResult r;
        // attach() and the reading of levels both find scales through this shared list, so it is
        // loaded before the first test.
        QVERIFY2(TScaleList::instance().load(r, fx.database()), qPrintable(r.text()));
    }
    void init()
    {
        singing::boxes().clear();
        // Scales and starts are drawn at random; the same seed before each test makes its outcome
        // independent of the tests run before it.
        seedRandom(41);
    }

    // Breaks one rule after another on the same level, repairing each before the next, so each
    // message is seen on its own.
    void levelCheck()
    {
        const QString direction = QStringLiteral("You haven't selected a direction for your scales!  Scales must be "
                                                 "played either ASCENDING, DESCENDING or ASCENDING, THEN DESCENDING!");
        TSScaSinDrill drill(&scaSinTopic());
        // No scale and no direction: the direction is asked for first.
        TSScaSinLevel *level = attach(drill, {}, false, false, false, TPitch());
        QCOMPARE(level->check(), direction);
        level->scales.scaleDown = true;
        // One scale is enough here, since the user sings a named scale and doesn't pick it from
        // several.
        QCOMPARE(level->check(), QStringLiteral("You must select at least one scale!"));
        // only descending with the melodic minor passes the check but asks nothing
        TScaleList::instance().setFromNumbers(level->scales.scales, {3});
        QCOMPARE(level->check(), QString());
        // Scale 3 isn't asked in descending form alone, so the list of candidates is empty and the
        // drill says so.
        QCOMPARE(drill.generateQuestion(), QStringLiteral("There are no scales to choose from in this level."));
        // a custom range of 11 semitones is too narrow even for a pentatonic
        TScaleList::instance().setFromNumbers(level->scales.scales, {12});
        level->scales.scaleUp = true;
        level->scales.scaleDown = false;
        // C5 to B5 is 60 to 71, or 11 semitones, while a scale with its upper tonic needs 12.
        level->startNoteRange.rangeBottom() = TPitch(N::nnC, 5);
        level->startNoteRange.rangeTop() = TPitch(N::nnB, 5);
        QCOMPARE(level->check(), QStringLiteral("The range that you have selected isn't large enough for your largest interval!"));
        // C6 makes it 72 - 60 = 12 semitones, exactly enough, so both ends of the range may be
        // used.
        level->startNoteRange.rangeTop() = TPitch(N::nnC, 6);
        QCOMPARE(level->check(), QString());
    }

    // Judges several sung answers against one question, the C major scale from C5. The counts must
    // describe the latest answer and not add up over the calls.
    void scoring()
    {
        TSScaSinDrill drill(&scaSinTopic());
        attach(drill, {1}, true, false, false);
        QCOMPARE(drill.generateQuestion(), QString());
        QCOMPARE(numbers(drill.questionNotes), (QList<int>{60, 62, 64, 65, 67, 69, 71, 72}));
        QCOMPARE(drill.questionCaption, QStringLiteral("Major: ASCENDING"));
        QCOMPARE(drill.givenNote.duration, 2);
        // Every note is 12 lower than asked. The feedback names the octave, but none of the eight
        // notes is credited.
        sung(drill, {48, 50, 52, 53, 55, 57, 59, 60});
        QCOMPARE(drill.isAnswerCorrect(), QStringLiteral("The scale was Major.  1 octave too low."));
        QCOMPARE(drill.complexExpected, 8);
        QCOMPARE(drill.complexCorrect, 0);
        QCOMPARE(drill.complexIncorrect, 8);
        // One wrong note, 66 in place of 65, costs one point: 7 correct and 1 incorrect. It isn't
        // an octave away, so no octave is mentioned.
        sung(drill, {60, 62, 64, 66, 67, 69, 71, 72});
        QCOMPARE(drill.isAnswerCorrect(), QStringLiteral("The scale was Major."));
        QCOMPARE(drill.complexExpected, 8);
        QCOMPARE(drill.complexCorrect, 7);
        QCOMPARE(drill.complexIncorrect, 1);
        // A single note an octave off is enough for the hint: 79 is 67 + 12, while the other seven
        // are right.
        sung(drill, {60, 62, 64, 65, 79, 69, 71, 72});
        QCOMPARE(drill.isAnswerCorrect(), QStringLiteral("The scale was Major.  1 octave too high."));
        sung(drill, {60, 62, 64, 65, 67, 69, 71, 72});
        // An exact answer gives an empty text and full marks.
        QCOMPARE(drill.isAnswerCorrect(), QString());
        QCOMPARE(drill.complexCorrect, 8);
    }

    // Checks which notes and which key the drill derives when a scale is moved to another tonic.
    void placing()
    {
        // the melodic minor up then down comes down by the natural minor
        TSScaSinDrill minor(&scaSinTopic());
        attach(minor, {3}, false, false, true, TPitch(N::nnA, 4));
        QCOMPARE(minor.generateQuestion(), QString());
        // From A4 (57) the scale rises through 66 and 68 to 69 and comes down through 67 and 65,
        // so the way back is not a mirror image. The top note is asked once, which gives 15 notes.
        QCOMPARE(numbers(minor.questionNotes),
                 (QList<int>{57, 59, 60, 62, 64, 66, 68, 69, 67, 65, 64, 62, 60, 59, 57}));
        // a scale written from D (Dorian) asked from F takes three flats
        TSScaSinDrill dorian(&scaSinTopic());
        attach(dorian, {5}, true, false, false, TPitch(N::nnF, 5));
        QCOMPARE(dorian.generateQuestion(), QString());
        QCOMPARE(dorian.questionNotes.at(0).pitch(), TPitch(N::nnF, 5));
        QCOMPARE(dorian.key.accidentals(), 3);
        QVERIFY(!dorian.key.sharps());
        // The third note must be written as A flat. G sharp would be the same key on the piano but
        // wouldn't fit a key with flats.
        QCOMPARE(dorian.questionNotes.at(2).pitch(), TPitch(N::nnAfl, 5));
    }

    // Follows the window through a long and a short scale, then sings the short one into the fake
    // microphone and looks at the review page of a wrong answer.
    void windowLights()
    {
        std::unique_ptr<TFakeMicrophone> mic = singing::makeDevices();
        TSScaSinDrill drill(&scaSinTopic());
        TSScaSinLevel *level = attach(drill, {1}, false, false, true);
        QCOMPARE(drill.generateQuestion(), QString());
        // Eight notes up and seven more down, as the top note isn't repeated.
        QCOMPARE(drill.questionNoteCount, 15);
        TSScaSinDrillForm form(&drill);
        // Keeps the question from being played when it is shown.
        form.suppressPlay = true;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Tells the window that an input is connected, before the question is shown.
        form.setInputConnected(true);
        form.showQuestion();
        for (int i = 0; i < TSScaSinDrillForm::LightCount; ++i) {
            // One light is enabled per expected note: indexes 0 to 14 for 15 notes, with the rest
            // disabled.
            QCOMPARE(form.lights[i]->isEnabled(), i < 15);
            QVERIFY(singing::lampShowsProgress(form.lights[i]));
        }
        QVERIFY(form.progressRow2->isVisible());
        singing::picture(&form, QStringLiteral("scasin_window.png"));
        singing::languageChangeKeepsTexts(&form);
        // an eight-note scale keeps to the first row
        level->scales.scaleUp = true;
        // The same level object is changed to ascending alone. The drill picks this up with the
        // next question, and the window with the next showQuestion().
        level->scales.scaleUpDown = false;
        QCOMPARE(drill.generateQuestion(), QString());
        form.showQuestion();
        QVERIFY(!form.progressRow2->isVisible());
        // Index 8 is the ninth light, the first one that an eight-note scale has no use for.
        QVERIFY(!form.lights[8]->isEnabled());
        QSignalSpy ended(&form, &TDrillForm::questionEnded);
        // The notes are sung after the start button has been pressed.
        QTest::mouseClick(form.startButton(), Qt::LeftButton);
        const QList<int> scale = numbers(drill.questionNotes);
        singing::sing(*mic, scale.at(0));
        // the starting note sung twice counts once
        singing::sing(*mic, scale.at(0));
        QCOMPARE(drill.answerNoteCount, 1);
        // Starts at index 1, since the first note has been sung already.
        for (int i = 1; i < scale.count(); ++i)
            singing::sing(*mic, scale.at(i));
        // The eighth note ends the question by itself, with no click needed, and the button goes
        // back to "Start".
        QCOMPARE(ended.count(), 1);
        QCOMPARE(form.startButton()->text(), QStringLiteral("Start"));
        QCOMPARE(numbers(drill.answerNotes), scale);
        drill.checkAnswer();
        QVERIFY2(drill.answerCorrect, qPrintable(drill.feedback));
        TAudioSystem::instance()->stopAll();
        // the review shows the eight notes whole, and zoomed out still whole
        // and not spread wider
        drill.answerNotes.last().setNoteNumber(drill.answerNotes.last().noteNum - 1, true);
        drill.checkAnswer();
        // Created without a parent, so the pointer owns the page.
        std::unique_ptr<TResultForm> page(drill.createResultWidget(nullptr));
        page->resize(620, 520);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // Lets the event loop run briefly, so that pending layout and drawing are done before
        // widths are measured.
        QTest::qWait(20);
        for (TNotation *staff : {page->upperNotation(), page->lowerNotation()}) {
            QVERIFY(staff->isVisible());
            // A canvas wider than its viewport would have to be scrolled, and part of the scale
            // would be out of sight.
            QVERIFY2(staff->canvas()->width() <= staff->viewport()->width(),
                     qPrintable(QStringLiteral("%1 in %2").arg(staff->canvas()->width()).arg(staff->viewport()->width())));
        }
        singing::picture(page.get(), QStringLiteral("scasin_review.png"));
        const int before = page->upperNotation()->canvas()->width();
        // The button is found by its object name, so renaming it in the form breaks this step.
        QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("btnZoomOutNotation")), Qt::LeftButton);
        QVERIFY(page->upperNotation()->zoom < 100);
        // Zooming out may keep the width or reduce it, but must not stretch the notes to fill the
        // freed space.
        QVERIFY(page->upperNotation()->canvas()->width() <= before);
        page.reset();
    }

    // A voice held or echoed can be reported twice, so the window drops a repeated note unless the
    // scale itself expects the same pitch next. The test calls noteOn() directly and compares the
    // two cases on the final note.
    void lastNoteMayRepeat()
    {
        TSScaSinDrill drill(&scaSinTopic());
        attach(drill, {1}, true, false, false);
        QCOMPARE(drill.generateQuestion(), QString());
        TSScaSinDrillForm form(&drill);
        // Makes the eighth expected note 71, the same as the seventh, so a repetition becomes the
        // right answer.
        drill.questionNotes.last().setNoteNumber(71, true);
        drill.answerNotes.clear();
        for (int n : {60, 62, 64, 65, 67, 69, 71})
            drill.answerNotes.appendNoteByNumber(n, 1, 0, true);
        // Seven notes are in place, so the next one accepted is the eighth.
        drill.answerNoteCount = 7;
        form.noteOn(N::nnB, 5);
        // B5 is 71 and repeats the last note, but the scale asks for it, so the count rises from 7
        // to 8.
        QCOMPARE(drill.answerNoteCount, 8);
        // where the scale does not repeat, an echo of the last note is no answer
        drill.questionNotes.last().setNoteNumber(72, true);
        drill.answerNotes.removeLast();
        // Goes back to seven notes, in the list and in the count, for the opposite case.
        drill.answerNoteCount = 7;
        form.noteOn(N::nnB, 5);
        // The scale now continues with 72, so a second 71 is taken for an echo and the count stays
        // at 7.
        QCOMPARE(drill.answerNoteCount, 7);
        form.noteOn(N::nnC, 6);
        // The expected C6 (72) still gets through, so the dropped echo hasn't blocked the answer.
        QCOMPARE(drill.answerNoteCount, 8);
    }

    void editorPicture()
    {
        TSScaSinDrill drill(&scaSinTopic());
        attach(drill, {1, 2}, true, true, false);
        TSScaSinLevelEditor editor;
        // The editor must know its drill before readLevel() can load the current level into the
        // controls.
        editor.setLevel(&drill);
        editor.readLevel();
        // the size the level edit form gives it
        editor.resize(720, 480);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        singing::picture(&editor, QStringLiteral("scasin_editor.png"));
        // Nothing was changed in the editor, so writing back must leave the level with the two
        // scales and the directions it had.
        editor.writeLevel();
        auto *level = qobject_cast<TSScaSinLevel *>(drill.currentTopicLevel());
        QCOMPARE(level->scales.scales.scaleNumbers().count(), 2);
        QVERIFY(level->scales.scaleUp && level->scales.scaleDown && !level->scales.scaleUpDown);
    }

    // Reads a level with one known and one unknown scale number, then saves it, which also removes
    // the unknown number from the database.
    void roundTripDropsUnknownScales()
    {
        QSqlQuery q(fx.database());
        QVERIFY(q.exec("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) "
                       "values (1000005, 99, 205, 1, 'Test')"));
        // Range 'C' is the custom range, checked as type 3 below. The directions differ from those
        // of a plain ascending level, so values that were not read would be noticed.
        QVERIFY(q.exec("insert into S_SCASIN (LEVEL_DEF_NUM, RANGE, RANGE_START, RANGE_FINISH, SCALE_UP, SCALE_DOWN, "
                       "SCALE_UP_DOWN) values (1000005, 'C', 'C4', 'C6', 0, 1, 1)"));
        QVERIFY(q.exec("insert into L_SCALE values (1000005, 4)"));
        // Number 999 isn't in the scale list, whereas 4 is.
        QVERIFY(q.exec("insert into L_SCALE values (1000005, 999)"));
        // Goes through the batch as one level: register, fetch, then read from what was fetched.
        auto read = [this](TSScaSinLevel &level) {
            level.topicNum = 205;
            level.levelNum = 1000005;
            TTopicLevelBatch batch(fx.database());
            batch.addLevel(1000005, 205, QStringLiteral("S_SCASIN"));
            TTaskResult r;
            return batch.fetch(r, false) && level.read(r, batch, QStringLiteral("S_SCASIN"), TPitchRange());
        };
        TSScaSinLevel level;
        QVERIFY(read(level));
        QCOMPARE(level.scales.scales.scaleNumbers(), QList<int>{4});
        QVERIFY(!level.scales.scaleUp && level.scales.scaleDown && level.scales.scaleUpDown);
        QCOMPARE(level.startNoteRange.rangeType(), 3);
        // Marks both the level's row and its sub-levels as modified, so that save() writes the
        // scales along with the row.
        level.rowModified = true;
        level.subLevelsModified = true;
        TTaskResult r;
        QVERIFY2(level.save(r, fx.database(), QStringLiteral("S_SCASIN")), qPrintable(r.text()));
        QVERIFY(q.exec("select count(*) from L_SCALE where LEVEL_DEF_NUM = 1000005") && q.next());
        // Two rows were inserted for this level. One is left, so saving replaced the old scales
        // and didn't just add to them.
        QCOMPARE(q.value(0).toInt(), 1);
        TSScaSinLevel back;
        QVERIFY(read(back));
        // Compares the sounding pitch of the upper bound, whatever its spelling.
        QCOMPARE(back.startNoteRange.rangeTop().midiNote(), level.startNoteRange.rangeTop().midiNote());
        QVERIFY(!back.scales.scaleUp && back.scales.scaleDown && back.scales.scaleUpDown);
    }

    // The same checks run for both singing topics, one row each.
    void suppliedLevels_data()
    {
        QTest::addColumn<int>("topic");
        QTest::newRow("scale singing") << 205;
        QTest::newRow("jazz scale singing") << 207;
    }
    void suppliedLevels()
    {
        QFETCH(int, topic);
        TSScaSinTopic &registered = topic == 205 ? scaSinTopic() : jazzScaSinTopic();
        // The drill has no parent; the scoped pointer frees it.
        QScopedPointer<TDrill> drill(registered.createDrill(nullptr));
        // The list takes over the TLevel objects created in the loop below.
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
        // Makes sure there are levels to check, as an empty query would let the loop pass
        // unnoticed.
        QVERIFY(drill->levels.count() >= 8);
        TTaskResult r;
        // Loads the scale settings that belong to the levels collected above.
        QVERIFY2(drill->readTopicLevel(r, fx.database()), qPrintable(r.text()));
        for (int i = 0; i < drill->topicLevels.count(); ++i) {
            auto *level = qobject_cast<TSScaSinLevel *>(drill->topicLevels.at(i));
            QVERIFY(level);
            // The first two levels in sequence order allow the piano as input and the later ones
            // don't, so reordering the supplied levels breaks this check.
            QCOMPARE(level->controllers.pianoAllowed, i < 2);
            QVERIFY2(level->check().isEmpty(), qPrintable(level->check()));
            drill->currentLevel = i;
            QVERIFY2(drill->checkQuestionGeneration(r, registered.topicName), qPrintable(r.details()));
            // Gives access to the note count, which the base class pointer doesn't offer here.
            auto *d = qobject_cast<TSScaSinDrill *>(drill.data());
            for (int k = 0; k < 30; ++k) {
                QCOMPARE(drill->generateQuestion(), QString());
                // A question longer than the row of lights couldn't be shown in full. Going up and
                // then down nearly doubles a scale, so 8 notes become 15, and thirty random draws
                // look for one that is too long.
                QVERIFY(d->questionNoteCount <= TSScaSinDrillForm::LightCount);
            }
        }
    }
};

QTEST_MAIN(TestScaleSinging)
#include "tst_scalesinging.moc"
