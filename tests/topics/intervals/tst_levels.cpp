/*
 * Tests interval comparison levels (topic 201) and interval recognition levels (topic 202), from
 * single rules up to question generation and saving. Some tests work in memory on the interval
 * block and on the level checks. The others share one Firebird database, built once from the SQL
 * scripts: they read levels through a batch, draw questions from them, or save a level and inspect
 * the result. Tests that insert levels use their own numbers under syllabus 99, which keeps them
 * out of the queries on syllabus 15. The melody test loads process-wide tables itself and empties
 * one of them at its end.
 */
#include <QSet>
#include <QSqlQuery>
#include <QtTest>

#include "core/random.h"
#include "core/taskresult.h"
#include "drills/topiclevelbatch.h"
#include "tests/support/firebirdfixture.h"
#include "theory/interval.h"
#include "drills/levels/level.h"
#include "settings/programsettings.h"
#include "theory/melodydata.h"
#include "theory/rhythmfragment.h"
#include "theory/timesig.h"
#include "topics/intervals/intervaltopics.h"
#include "topics/intervals/melodyinterval.h"
#include "topics/intervals/sintreclevel.h"
#include "topics/intervals/sintcomdrill.h"
#include "topics/intervals/sintcomlevel.h"
#include "topics/intervals/sintrecdrill.h"
#include "topics/intervals/sintreclevel.h"
#include "notation/editor/notation.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "runners/base/resultpage.h"

using I = TIntervalNameClass;
typedef QList<TIntervalChoice> Choices;
// Declaring the element type is enough for Qt to treat a QList of it as a metatype too. That lets
// Choices serve as a column type in the _data functions and come back through QFETCH.
Q_DECLARE_METATYPE(TIntervalChoice)

class TestIntervalLevels : public QObject
{
    Q_OBJECT

    TFirebirdFixture fx;

    // Reads one stored level by way of a batch that holds just that level, for either level class.
    // The caller must set level.topicNum first, because the batch is told the topic as well as the
    // table. On failure the result is false and the reason is in r.
    template <class Level>
    bool readLevel(Level &level, int levelNum, const QString &table, TTaskResult &r)
    {
        TTopicLevelBatch batch(fx.database());
        batch.addLevel(levelNum, level.topicNum, table);
        if (!batch.fetch(r, false))
            return false;
        // The number is passed to read on the object itself, not as an argument, so it has to be
        // set before the call.
        level.levelNum = levelNum;
        return level.read(r, batch, table, TPitchRange(TPitch(TNoteNameClass::nnC, 4), TPitch(TNoteNameClass::nnC, 6)));
    }

    // The review shows the melody in bars with its meter, the asked notes in red.
    void checkMelodyReview(TSIntRecDrill &drill)
    {
        // The answer given is the interval that was asked, so the page built below reviews a right
        // answer. A failed check in this helper returns from the helper only; the calling test
        // carries on with its loop, with the failure recorded.
        drill.chosenInterval = drill.questionInterval;
        drill.checkAnswer();
        TResultForm *page = drill.createResultWidget(nullptr);
        TNotation *upper = page->upperNotation();
        QVERIFY(upper->timeSigDraw);
        TNotationPart *part = upper->partAt(0);
        // More than one measure shows that the melody was really split into bars.
        QVERIFY(part && part->count() > 1);
        QCOMPARE(part->measureAt(0)->timeSignature, drill.timeSig);
        QList<TNotationEvent *> notes;
        // Gathers the sounding notes of the first voice across the measures. Rests are left out so
        // that the indexes below count notes alone, and a measure without that voice is passed
        // over by the null test in the loop condition.
        for (int m = 0; m < part->count(); ++m) {
            TNotationVoice *voice = part->measureAt(m)->voiceAt(0);
            for (int i = 0; voice && i < voice->count(); ++i)
                if (!voice->event(i)->isRestLike())
                    notes.append(voice->event(i));
        }
        QVERIFY(notes.count() > 2);
        const bool atStart = drill.questionType == TSIntRecDrill::QuestionType_Melody_start;
        // The asked pair is the first two notes or the last two. With nine notes an end question
        // gives first = 7, so notes 7 and 8 must be red.
        const int first = atStart ? 0 : notes.count() - 2;
        QList<int> marked;
        for (int i = 0; i < notes.count(); ++i)
            if (notes.at(i)->overrideColour == QColor(Qt::red))
                marked.append(i);
        // Comparing the whole list also proves that no other note is red.
        QCOMPARE(marked, (QList<int>{first, first + 1}));
        TMidiPlayNoteList pair;
        // Turns the two drawn notes back into play notes, which ties what the page shows to what
        // the drill sounded, in the same order.
        notes.at(first)->appendPlayNotes(pair);
        notes.at(first + 1)->appendPlayNotes(pair);
        QCOMPARE(pair.pitches(), drill.intervalNotes.pitches());
        // The page is never shown here, so isVisible would be false in any case; isVisibleTo tells
        // whether the notation itself was hidden within the page.
        QVERIFY(!page->lowerNotation()->isVisibleTo(page));
        delete page;
    }

private slots:
    void initTestCase()
    {
        // Runs once before the tests. Each schema script stands ahead of the content script that
        // shares its number, since the tables must exist before they are filled.
        // SELVANE_SOURCE_DIR has to be a string literal, because it is joined to the path at
        // compile time.
        programSettings()->databaseCloud = false;
        const QString sql = QStringLiteral(SELVANE_SOURCE_DIR "/database/sql/");
        QVERIFY2(fx.createFromScripts({sql + "schema/000_core.sql", sql + "schema/200_theory.sql", sql + "content/200_theory.sql",
                                       sql + "schema/270_generators.sql",
                                       sql + "content/270_generators.sql", sql + "schema/350_drills.sql",
                                       sql + "schema/500_intervals.sql", sql + "content/500_intervals.sql"}),
                 qPrintable(fx.lastError()));
    }

    // ---- the interval block
    void otherChoice()
    {
        // A choice is a group number followed by an interval. The messages in the level checks
        // below show group 1 as ascending, 2 as descending and 3 as harmonic.
        TLevelIntervalGroup block;
        block.choices = {{1, I::intMaj3}, {2, I::intMaj3}};
        seedRandom(3);
        // The same interval in another group is no other choice: with only a major third up and a
        // major third down, the result is empty.
        QVERIFY(block.randomOtherChoice({1, I::intMaj3}, false).isEmpty());
        block.choices = {{1, I::intMaj3}, {1, I::intPer5}, {2, I::intPer5}, {3, I::intMin6}, {3, I::intMaj3}};
        // The draw is random, hence the repetition. The harmonic major third must get the harmonic
        // minor sixth even with the flag false, although fifths stand in groups 1 and 2. With the
        // flag true the partner must share the group, which leaves the fifth up for the third up.
        // With it false the last check asks only for a different interval.
        for (int i = 0; i < 100; ++i) {
            QCOMPARE(block.randomOtherChoice({3, I::intMaj3}, false), TIntervalChoice(3, I::intMin6));
            QCOMPARE(block.randomOtherChoice({1, I::intMaj3}, true), TIntervalChoice(1, I::intPer5));
            QVERIFY(block.randomOtherChoice({1, I::intMaj3}, false).interval != I::intMaj3);
        }
    }

    void answerChoices()
    {
        TLevelIntervalGroup block;
        block.choices = {{1, I::intPer5}, {2, I::intPer5}, {3, I::intMin3}, {1, I::intUnison}};
        TIntervalChoice chosen;
        QList<int> answers;
        seedRandom(11);
        // The fifth is offered by groups 1 and 2 but is listed once. Neither the minor third of
        // group 3 nor the unison may appear.
        block.answerChoices(chosen, 1, 2, answers, 1, false, false);
        QCOMPARE(chosen.interval, int(I::intPer5));
        QCOMPARE(answers, QList<int>{I::intPer5});
        // The flag now adds the perfect fourth, the inversion of the fifth, though it is not among
        // the choices. The list still holds the fifth from the call before, so two entries also
        // show that the old content is not kept.
        block.answerChoices(chosen, 1, 2, answers, 1, true, false);
        QCOMPARE(answers, (QList<int>{I::intPer4, I::intPer5}));
        // spellings of one sound never stand side by side; the tritone sorts by the fourths
        block.choices = {{1, I::intTritone}, {1, I::intAug4}, {1, I::intDim5}, {1, I::intPer4}, {1, I::intMaj3}};
        // Which of the competing spellings stays depends on the draw, so the call is repeated. The
        // chosen interval has to be among the answers each time, or the question could not be
        // answered.
        for (int i = 0; i < 50; ++i) {
            block.answerChoices(chosen, 1, 2, answers, 10, false, false);
            QVERIFY(answers.contains(chosen.interval));
            QVERIFY(!(answers.contains(I::intTritone) && (answers.contains(I::intAug4) || answers.contains(I::intDim5))));
            // The strict comparison proves two things at once: the answers are sorted, and no two
            // of them share a place in the order.
            for (int k = 1; k < answers.count(); ++k)
                QVERIFY(intervalOrder(answers.at(k - 1)) < intervalOrder(answers.at(k)));
        }
        QVERIFY(intervalOrder(I::intQuinAug4) < intervalOrder(I::intTritone));
        QVERIFY(intervalOrder(I::intTritone) < intervalOrder(I::intQuinDim5));
        QVERIFY(intervalOrder(I::intCompTritone) < intervalOrder(I::intQuinDim12));
        // A group number without a name gives an empty string.
        QCOMPARE(TLevelIntervalGroup::groupName(10), QString());
        QCOMPARE(TLevelIntervalGroup::groupName(7), QStringLiteral("Desc."));
    }

    // ---- level checks
    void comparisonCheck_data()
    {
        // Each row gives the level's content and the text that check must return; an empty text
        // means that the level is accepted.
        QTest::addColumn<Choices>("choices");
        QTest::addColumn<bool>("same");
        QTest::addColumn<int>("distance");
        QTest::addColumn<QString>("text");
        // Both directions hold a single interval here. Just one message comes back, and the
        // ascending group is the one named.
        QTest::newRow("one up, one down") << Choices{{1, I::intMaj3}, {2, I::intPer5}} << true << 0
                                          << "You cannot select only one ascending interval!";
        // Two ascending intervals satisfy that group, so the lone descending one is reported.
        QTest::newRow("one down") << Choices{{1, I::intMaj3}, {1, I::intPer5}, {2, I::intPer5}} << true << 0
                                  << "You cannot select only one descending interval!";
        QTest::newRow("one harmonic") << Choices{{1, I::intMaj3}, {1, I::intPer5}, {3, I::intPer5}} << true << 0
                                      << "You cannot select only one harmonic interval!";
        // Zero stands for no distance set. It is refused only when the start notes may differ; the
        // same choices pass further down with a shared start note and distance 0.
        QTest::newRow("no distance") << Choices{{1, I::intMaj3}, {1, I::intPer5}} << false << 0
                                     << "You must select a maximum distance apart!";
        QTest::newRow("distance") << Choices{{1, I::intMaj3}, {1, I::intPer5}} << false << 5 << "";
        QTest::newRow("same start, any distance") << Choices{{1, I::intMaj3}, {1, I::intPer5}} << true << 0 << "";
        // A comparison level without intervals passes the check, so callers that need intervals
        // must count them themselves, as the test of the supplied levels does.
        QTest::newRow("empty") << Choices{} << true << 0 << "";
    }
    void comparisonCheck()
    {
        QFETCH(Choices, choices);
        QFETCH(bool, same);
        QFETCH(int, distance);
        QFETCH(QString, text);
        TSIntComLevel level;
        level.intervals.choices = choices;
        level.startNoteSame = same;
        level.startNoteInterval = distance;
        QCOMPARE(level.check(), text);
    }

    void recognitionCheck_data()
    {
        // As above, the last column is the expected message and an empty one means a valid level.
        QTest::addColumn<Choices>("choices");
        QTest::addColumn<bool>("melody");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << Choices{{1, I::intMaj3}} << false << false
                             << "You must select at least two distinct intervals!";
        // Two choices but one distinct interval: direction does not make an interval distinct, and
        // this case has its own message naming the likely cause.
        QTest::newRow("same interval up and down") << Choices{{1, I::intMaj3}, {2, I::intMaj3}} << false << false
                                                   << "You must select at least two DISTINCT intervals.\n\nYou may have "
                                                      "selected the same interval both ascending and descending.";
        // The melody flag alone is not enough; the level must also say at which end of the melody
        // the interval is asked.
        QTest::newRow("melody without position") << Choices{{1, I::intMaj3}, {1, I::intPer5}} << true << false
                                                 << "You need to select whether your intervals will be identified "
                                                    "at the START or the END of a melody!";
        QTest::newRow("fixed without note") << Choices{{1, I::intMaj3}, {1, I::intPer5}} << false << true
                                            << "You must select a starting note!";
        // One interval up and a different one down are enough, unlike in comparison levels, where
        // a single interval in a direction is refused.
        QTest::newRow("valid") << Choices{{1, I::intMaj3}, {2, I::intPer5}} << false << false << "";
    }
    void recognitionCheck()
    {
        QFETCH(Choices, choices);
        QFETCH(bool, melody);
        QFETCH(bool, fixed);
        QFETCH(QString, text);
        TSIntRecLevel level;
        level.intervals.choices = choices;
        level.melody = melody;
        level.startNoteRange.startFixed = fixed;
        // A default-constructed pitch stands for no note chosen, which matters only while
        // startFixed is set.
        if (fixed)
            level.startNoteRange.startNote = TPitch();
        QCOMPARE(level.check(), text);
    }

    // ---- stored levels
    void suppliedLevelsPassTheirCheck()
    {
        // The levels under syllabus 15 come from the content script. Each pass builds a new level
        // object, so nothing carries over from one level to the next.
        QSqlQuery q(fx.database());
        QVERIFY(q.exec("select LEVEL_DEF_NUM, TOPIC_NUM from G_LEVEL where SYLLABUS_NUM = 15 and TOPIC_NUM in (201, 202) "
                       "order by LEVEL_DEF_NUM"));
        int count = 0;
        while (q.next()) {
            const int num = q.value(0).toInt();
            TTaskResult r;
            QString text;
            if (q.value(1).toInt() == 201) {
                TSIntComLevel level;
                level.topicNum = 201;
                QVERIFY2(readLevel(level, num, QStringLiteral("S_INTCOM"), r), qPrintable(r.text()));
                // Needed beside check, which accepts an empty comparison level: intervals that
                // failed to load would otherwise go unnoticed.
                QVERIFY(level.intervals.choices.count() >= 2);
                text = level.check();
            } else {
                TSIntRecLevel level;
                level.topicNum = 202;
                QVERIFY2(readLevel(level, num, QStringLiteral("S_INTREC"), r), qPrintable(r.text()));
                QVERIFY(level.controllers.pianoAllowed);
                QCOMPARE(level.controllers.defaultController, 0);
                QVERIFY(!level.controllers.disableOtherEntry);
                QVERIFY(!level.melody);
                text = level.check();
            }
            // The level number goes into the message because one loop covers the whole set.
            QVERIFY2(text.isEmpty(), qPrintable(QStringLiteral("level %1: %2").arg(num).arg(text)));
            ++count;
        }
        // Without a lower bound an empty query result would skip the loop and let the test pass.
        QVERIFY(count >= 20);
    }

    void suppliedLevelsMakeQuestions_data()
    {
        QTest::addColumn<int>("topic");
        QTest::newRow("comparison") << 201;
        QTest::newRow("recognition") << 202;
    }
    void suppliedLevelsMakeQuestions()
    {
        QFETCH(int, topic);
        // Both arms of the conditional need one common pointer type, which the casts to the base
        // class provide.
        TRegisteredTopic *registered = topic == 201 ? static_cast<TRegisteredTopic *>(&intComTopic())
                                                    : static_cast<TRegisteredTopic *>(&intRecTopic());
        QScopedPointer<TDrill> drill(registered->createDrill(nullptr));
        // The levels created with new in the loop below are handed to this list, which is made
        // their owner.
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
        TTaskResult r;
        QVERIFY2(drill->readTopicLevel(r, fx.database()), qPrintable(r.text()));
        // The loop uses one index for both lists: currentLevel selects the topic level, while the
        // name in the failure message comes from levels. They have to match in length.
        QCOMPARE(drill->topicLevels.count(), drill->levels.count());
        seedRandom(99);
        for (int i = 0; i < drill->topicLevels.count(); ++i) {
            drill->currentLevel = i;
            QVERIFY2(drill->checkQuestionGeneration(r, registered->topicName),
                     qPrintable(QStringLiteral("%1: %2").arg(drill->levels.at(i)->levelName, r.details())));
            // generateQuestion returns an empty string on success and a message otherwise. Fifty
            // draws for each level reach combinations that a single question would miss.
            for (int k = 0; k < 50; ++k)
                QCOMPARE(drill->generateQuestion(), QString());
        }
    }

    void melodyQuestions()
    {
        // Melody questions draw on process-wide tables, which must be loaded before the first
        // question. The first two loaders return true on success and put errors in the result
        // object; the last two return an error text, so there empty means success.
        TTaskResult loaded;
        QVERIFY2(timeSigData().readDB(loaded, fx.database()), qPrintable(loaded.text()));
        QVERIFY2(rhythmFragments().load(loaded, fx.database()), qPrintable(loaded.text()));
        int count = 0;
        QVERIFY(melodyData().load(fx.database(), count).isEmpty());
        QCOMPARE(loadMelodyIntervals(fx.database(), melodyIntervals(), count), QString());
        TSIntRecDrill drill(&intRecTopic());
        auto *level = new TSIntRecLevel;
        level->melody = true;
        level->melodyStart = true;
        level->melodyEnd = true;
        // Each interval that can be asked has one direction: the minor third and major sixth rise,
        // the perfect fifth and minor ninth fall. The direction can therefore be worked out from
        // the interval below. The unison and the harmonic third are there to prove that they are
        // never drawn.
        level->intervals.choices = {{1, I::intMin3}, {2, I::intPer5}, {1, I::intMaj6}, {2, I::intMin9},
                                    {1, I::intUnison}, {3, I::intMaj3}};
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        drill.drillOptions.solfege.style = 1;
        seedRandom(31);
        QSet<int> types;
        QSet<int> reviewed;
        for (int i = 0; i < 200; ++i) {
            const QString text = drill.generateQuestion();
            QVERIFY2(text.isEmpty(), qPrintable(text));
            // never the unison nor a harmonic pair
            QVERIFY(drill.questionInterval != I::intUnison && drill.questionInterval != I::intMaj3);
            types.insert(drill.questionType);
            QCOMPARE(drill.intervalNotes.count(), 2);
            // Second note minus first, so the sign carries the direction: a falling perfect fifth
            // gives -7, whose size matches the interval's 7 semitones and whose sign demands
            // dirDown.
            const int semitones = drill.intervalNotes.at(1).noteNum - drill.intervalNotes.at(0).noteNum;
            QCOMPARE(qAbs(semitones), intervalSemitones(drill.questionInterval));
            QCOMPARE(semitones < 0, drill.direction == TDirectionClass::dirDown);
            QCOMPARE(drill.direction == TDirectionClass::dirDown,
                     drill.questionInterval == I::intPer5 || drill.questionInterval == I::intMin9);
            // More than two notes means that a melody surrounds the asked pair.
            QVERIFY(drill.playList.count() > 2);
            QVERIFY(drill.instructions.contains(drill.questionType == TSIntRecDrill::QuestionType_Melody_start
                                                    ? "FIRST" : "LAST"));
            // movable do on the melody's tonic, an extra octave for the ninth
            QCOMPARE(int(drill.drillOptions.solfege.tonic), int(drill.key.tonic()));
            QCOMPARE(drill.drillOptions.solfege.octaveCount, 3);
            // The review is checked on the first question of each type, which covers both the
            // start and the end branch of the helper.
            if (!reviewed.contains(drill.questionType)) {
                reviewed.insert(drill.questionType);
                checkMelodyReview(drill);
            }
        }
        // With both positions allowed in the level, the 200 draws must produce both types and no
        // third one.
        QCOMPARE(types, QSet<int>({TSIntRecDrill::QuestionType_Melody_start, TSIntRecDrill::QuestionType_Melody_end}));
        // a row missing for the question
        melodyIntervals().clear();
        // With the list emptied, no row can match, and the failure must come back as a text and
        // not as a question. The list is shared by the whole process and stays empty after this
        // test.
        const QString missing = drill.generateQuestion();
        QVERIFY2(missing.startsWith("Can't find an interval for a melody!  Interval "), qPrintable(missing));
    }

    void unofferedRowsAreDroppedAndGoneAfterSave()
    {
        QSqlQuery q(fx.database());
        QVERIFY(q.exec("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) "
                       "values (1000001, 99, 201, 1, 'Test')"));
        QVERIFY(q.exec("insert into S_INTCOM (LEVEL_DEF_NUM, STARTNOTE_SAME, STARTNOTE_INTERVAL, EITHERUPDOWN) "
                       "values (1000001, 0, 0, 1)"));
        // a compound interval and a group interval comparison does not offer
        QVERIFY(q.exec("insert into L_INTERVAL values (1000001, 1, 24)"));
        QVERIFY(q.exec("insert into L_INTERVAL values (1000001, 1, 44)"));
        QVERIFY(q.exec("insert into L_INTERVAL values (1000001, 1, 82)"));
        QVERIFY(q.exec("insert into L_INTERVAL values (1000001, 4, 44)"));
        TSIntComLevel level;
        level.topicNum = 201;
        TTaskResult r;
        QVERIFY2(readLevel(level, 1000001, QStringLiteral("S_INTCOM"), r), qPrintable(r.text()));
        // Two of the four rows survive. The row of group 4 and one row of group 1 are dropped
        // while reading, and the read still succeeds.
        QCOMPARE(level.intervals.choices, (Choices{{1, I::intMaj3}, {1, I::intPer5}}));
        // Reading does not apply check: different start notes with distance 0 are what the "no
        // distance" row above refuses, yet the values load as stored.
        QVERIFY(!level.startNoteSame);
        QCOMPARE(level.startNoteInterval, 0);
        QVERIFY(level.eitherUpDown);
        // Nothing was edited, so the flags are set by hand to make save write both the level's own
        // row and its interval rows.
        level.rowModified = true;
        level.subLevelsModified = true;
        QVERIFY2(level.save(r, fx.database(), QStringLiteral("S_INTCOM")), qPrintable(r.text()));
        // Saving writes back only what was kept in memory, so the rows dropped on reading are now
        // gone from the table for good. The call to next is needed because a query starts before
        // its first record.
        QVERIFY(q.exec("select count(*) from L_INTERVAL where LEVEL_DEF_NUM = 1000001") && q.next());
        QCOMPARE(q.value(0).toInt(), 2);
        QVERIFY(q.exec("select STARTNOTE_INTERVAL, EITHERUPDOWN from S_INTCOM where LEVEL_DEF_NUM = 1000001") && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        QCOMPARE(q.value(1).toInt(), 1);
    }

    void recognitionRoundTrip()
    {
        QSqlQuery q(fx.database());
        QVERIFY(q.exec("insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, LEVEL_NAME) "
                       "values (1000002, 99, 202, 1, 'Test')"));
        // Only the key is given, so the other columns start from whatever the table supplies, and
        // the first read must cope with that.
        QVERIFY(q.exec("insert into S_INTREC (LEVEL_DEF_NUM) values (1000002)"));
        TSIntRecLevel level;
        level.topicNum = 202;
        TTaskResult r;
        QVERIFY2(readLevel(level, 1000002, QStringLiteral("S_INTREC"), r), qPrintable(r.text()));
        level.melody = true;
        level.melodyEnd = true;
        level.startNoteRange.startFixed = true;
        level.startNoteRange.startNote = TPitch(TNoteNameClass::nnEfl, 5);
        // A minor ninth tests an interval beyond the octave, and the harmonic unison shows that
        // storage accepts what melody questions leave out.
        level.intervals.choices = {{2, I::intMin9}, {3, I::intUnison}};
        level.controllers.guitarAllowed = false;
        // The values 3 and true differ from the 0 and false that supplied levels carry, so a field
        // that save skipped would show up in the comparison.
        level.controllers.defaultController = 3;
        level.controllers.disableOtherEntry = true;
        level.rowModified = true;
        level.subLevelsModified = true;
        QVERIFY2(level.save(r, fx.database(), QStringLiteral("S_INTREC")), qPrintable(r.text()));
        // A second, fresh object makes sure that the values compared below come from the database
        // and not from memory.
        TSIntRecLevel back;
        back.topicNum = 202;
        QVERIFY2(readLevel(back, 1000002, QStringLiteral("S_INTREC"), r), qPrintable(r.text()));
        // melodyStart was never set, so it must come back false; this would catch the two position
        // flags being swapped.
        QVERIFY(back.melody && back.melodyEnd && !back.melodyStart);
        QVERIFY(back.startNoteRange.startFixed);
        QCOMPARE(back.startNoteRange.startNote, TPitch(TNoteNameClass::nnEfl, 5));
        QCOMPARE(back.intervals.choices, (Choices{{2, I::intMin9}, {3, I::intUnison}}));
        QVERIFY(!back.controllers.guitarAllowed);
        QCOMPARE(back.controllers.defaultController, 3);
        QVERIFY(back.controllers.disableOtherEntry);
        // Worked out from the choices: the minor ninth spans 13 semitones, one more than an
        // octave.
        QVERIFY(back.hasCompoundIntervals());
    }
};

// Widgets such as the result page need an application object, which this macro creates along with
// main. The moc file is included because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestIntervalLevels)
#include "tst_levels.moc"
