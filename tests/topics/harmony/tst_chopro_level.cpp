/*
 * Tests chord-progression levels and their drill without opening a window: validation, storage,
 * question generation, marking and playback. A level is either built in memory by newLevel and
 * fillBlock, or written to the fixture database and read back by readLevel; attach then hands it
 * to a drill. Generation draws on the random source, so the tests that depend on its outcome call
 * seedRandom before generateQuestion to get a repeatable progression. initTestCase loads the
 * topics, time signatures and harmony tables that the rest relies on. Level numbers from 1000000
 * upwards are set aside for rows that the tests insert themselves.
 */
#include <QtTest>

#include <QSqlQuery>

#include "core/random.h"
#include "core/taskresult.h"
#include "drills/topiclevelbatch.h"
#include "settings/programsettings.h"
#include "sound/midi/midifake.h"
#include "sound/midi/midimessages.h"
#include "sound/midi/midiplay.h"
#include "sound/midi/timers.h"
#include "tests/support/firebirdfixture.h"
#include "theory/harmonydata.h"
#include "theory/timesig.h"
#include "topics/harmony/choprodrill.h"
#include "topics/harmony/choprolevel.h"
#include "topics/harmony/choprotopic.h"

namespace {

// Gives the table that holds the level rows of a topic. Topic 213 has no case of its own and takes
// the default, and so would any number not listed, so a new topic with its own table needs a case
// here.
const char *tableOf(int topic)
{
    switch (topic) {
    case 219: return "S_ADVCHOPRO";
    case 248: return "S_ADVPARDIC";
    case 249: return "S_PARDIC";
    default: return "S_CHOPRO";
    }
}

// A block with C major (and A minor) that generates: I IV V with perfect and plagal cadences.
void fillBlock(TLevelHarmony &h, bool minorToo)
{
    // Clearing first drops whatever setDefaults() put into the block, so a test starts from
    // exactly the values below.
    h.clear();
    h.keySet.sharpKeys[0] = true;
    h.numberBar = 4;
    h.numberCadences = 1;
    h.timeSignature = TTimeSigClass::ts44;
    // Tonality 1 is major and 2 is minor; without minorToo the loop ends after 1 and the block has
    // no minor entry at all.
    for (int t = 1; t <= (minorToo ? 2 : 1); ++t) {
        TLevelHarmonyTonality *item = h.tonality(t);
        item->chords = {1, 10, 13};
        // The vocabulary group goes with the tonality: 10014 for major, 20009 for minor.
        item->vocabGroups = {t == 1 ? 10014 : 20009};
        item->finalCadences = {1, 9};
        item->internalCadences = {13, 15};
    }
}

// The string needs a letter for each of the ceCount elements, because at(i) is read without a
// length check. "EHHBS" makes the bass entered, tenor and alto hidden, the soprano shown or
// hidden, and the chord names shown. A "-" leaves all three flags false.
void setElements(TChoProLevel &level, const QString &modes)
{
    // One letter per element, bass first: E enter, S show, H hide, B show and hide, - none.
    for (int i = 0; i < ceCount; ++i) {
        const QChar c = modes.at(i);
        level.elements[size_t(i)] = {c == 'E', c == 'S' || c == 'B', c == 'H' || c == 'B'};
    }
}

} // namespace

// The fixture is a member, so one database serves all test functions and changes made by one are
// visible to the next unless init() removes them.
class TestChoProLevel : public QObject
{
    Q_OBJECT
    TFirebirdFixture fx;

    // Loads a stored level in three steps: queue it in a batch, fetch the batch, let the level
    // read its part. On failure it returns false with the task's text in error; on success error
    // is left as it was.
    bool readLevel(TChoProLevel &level, int num, int topic, QString *error)
    {
        TTaskResult r;
        TTopicLevelBatch batch(fx.database());
        batch.addLevel(num, topic, QLatin1String(tableOf(topic)));
        // read() is passed neither the topic nor the level number, so the level must carry both
        // before the call.
        level.setTopic(&choProTopic(topic));
        level.levelNum = num;
        // If the fetch fails, read() is skipped, so the text handed back belongs to the step that
        // failed first.
        if (!batch.fetch(r, false) || !level.read(r, batch, QLatin1String(tableOf(topic)), TPitchRange())) {
            *error = r.text();
            return false;
        }
        return true;
    }
    // Inserts the general row and then the topic's own row with nothing but its key, which leaves
    // the remaining columns for save() to fill.
    void addLevel(int num, int topic)
    {
        QSqlQuery q(fx.database());
        QVERIFY(q.exec(QStringLiteral("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                                      "VALUES (%1, 15, %2, 'Test')").arg(num).arg(topic)));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO %1 (LEVEL_DEF_NUM) VALUES (%2)").arg(tableOf(topic)).arg(num)));
    }
    // The caller owns the returned level until attach() puts it into a drill; check() attaches
    // nothing and therefore holds it in a scoped pointer.
    static TChoProLevel *newLevel(int topic)
    {
        auto *level = new TChoProLevel;
        level->setTopic(&choProTopic(topic));
        level->setDefaults();
        return level;
    }
    // Makes the given level the drill's single and current one. The previous levels are deleted
    // first, since overwriting the list would lose the pointers to them.
    static void attach(TChoProDrill &drill, TChoProLevel *level)
    {
        qDeleteAll(drill.topicLevels);
        drill.topicLevels = {level};
        drill.currentLevel = 0;
    }

private slots:
    // Runs once before the first test and before any data function, which is why
    // suppliedLevels_data() can already query the database. The harmony loader reports through a
    // message list, so an empty list stands for success.
    void initTestCase()
    {
        registerHarmonyTopics();
        QVERIFY2(fx.createFromProjectScripts(), qPrintable(fx.lastError()));
        TTaskResult result;
        QVERIFY2(timeSigData().readDB(result, fx.database()), qPrintable(result.text()));
        QStringList messages;
        harData().loadHarmonyData(fx.database(), messages);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    // Runs before each test function and each data row. It removes what an interrupted roundTrip()
    // may have left, such as level 1000213, so the next insert of that number does not collide;
    // supplied numbers such as 213001 lie below the limit.
    void init()
    {
        QSqlQuery q(fx.database());
        QVERIFY(q.exec("delete from G_LEVEL where LEVEL_DEF_NUM >= 1000000"));
    }

    // Empty modes keep the default elements, and an empty text means that the level is valid.
    void check_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("modes");
        QTest::addColumn<QString>("text");
        QTest::newRow("213 default") << 213 << QString() << QString();
        QTest::newRow("249 default") << 249 << QString() << QString();
        // Bass, tenor, alto and chord names all lack a mode here, and the message names the bass:
        // the search runs bass first and stops at the first gap.
        QTest::newRow("bass first") << 213 << "---E-" << "You must select Enter, Show or Hide for Bass voice.";
        QTest::newRow("tenor next") << 213 << "H-EE-" << "You must select Enter, Show or Hide for Tenor voice.";
        QTest::newRow("chords") << 249 << "EEEE-" << "You must select Enter, Show or Hide for Chord Names.";
        // Here all elements have a mode, so the check gets past the gaps and complains that
        // nothing is to be entered.
        QTest::newRow("no enter") << 249 << "SHBSS" << "You must select Enter for at least one voice or Chord Names.";
        QTest::newRow("show and hide") << 213 << "BBBBE" << QString();
    }

    void check()
    {
        QFETCH(int, topic);
        QFETCH(QString, modes);
        QFETCH(QString, text);
        QScopedPointer<TChoProLevel> level(newLevel(topic));
        fillBlock(level->harmony, false);
        // An empty string must not reach setElements(), which would index past its end.
        if (!modes.isEmpty())
            setElements(*level, modes);
        QCOMPARE(level->check(), text);
        // The rows with faulty elements expect this text too, so the question types have to be
        // examined before the elements.
        level->questionTypes = {{false, false, false}};
        QCOMPARE(level->check(), QStringLiteral("You must select at least one question type!"));
    }

    // A level stored with no question type gains the first; every column round-trips.
    void roundTrip_data()
    {
        QTest::addColumn<int>("topic");
        // The four topics map to four different tables, so the table name is a unique row name.
        for (int t : {213, 219, 249, 248})
            QTest::newRow(tableOf(t)) << t;
    }

    // Saves a level, reads it into a fresh object so that no value can be left over from the
    // first, and compares the two. It then edits and deletes the rows directly to test reading and
    // cascading.
    void roundTrip()
    {
        QFETCH(int, topic);
        const int num = 1000000 + topic;
        addLevel(num, topic);
        TChoProLevel level;
        level.setTopic(&choProTopic(topic));
        level.levelNum = num;
        level.setDefaults();
        level.questionTypes = {{false, false, false}};
        level.answerPlayback = true;
        level.displayFirstChord = true;
        level.displayFirstNote = true;
        // The five letters cover all the modes: enter, show, hide, and show with hide.
        setElements(level, QStringLiteral("ESHBE"));
        // fillBlock() clears the harmony, so it must come before the overrides below; afterwards
        // they would be reset, for instance 12 bars to 4.
        fillBlock(level.harmony, true);
        level.harmony.numberBar = 12;
        level.harmony.numberCadences = 2;
        level.harmony.timeSignature = TTimeSigClass::ts24;
        level.harmony.keySet.flatKeys[3] = true;
        level.harmony.tempoSimple = 72;
        // The fields were assigned directly, so the test raises the change flags itself before
        // saving.
        level.rowModified = true;
        level.subLevelsModified = true;
        TTaskResult r;
        QVERIFY2(level.save(r, fx.database(), QLatin1String(tableOf(topic))), qPrintable(r.text()));
        // save() corrects the level object as well as the stored row, so the first type is already
        // set here, before anything is read back.
        QVERIFY(level.questionTypes[0]);

        TChoProLevel back;
        QString error;
        QVERIFY2(readLevel(back, num, topic, &error), qPrintable(error));
        QVERIFY(back.questionTypes[0] && !back.questionTypes[1] && !back.questionTypes[2]);
        QVERIFY(back.answerPlayback && back.displayFirstChord && back.displayFirstNote);
        for (int i = 0; i < ceCount; ++i) {
            QCOMPARE(back.elements[size_t(i)].enter, level.elements[size_t(i)].enter);
            QCOMPARE(back.elements[size_t(i)].show, level.elements[size_t(i)].show);
            QCOMPARE(back.elements[size_t(i)].hide, level.elements[size_t(i)].hide);
        }
        QCOMPARE(back.harmony.numberBar, 12);
        QCOMPARE(back.harmony.numberCadences, 2);
        QCOMPARE(back.harmony.timeSignature, int(TTimeSigClass::ts24));
        QCOMPARE(back.harmony.tempoSimple, 72);
        QVERIFY(back.harmony.keySet.flatKeys[3] && back.harmony.keySet.sharpKeys[0]);
        QCOMPARE(back.harmony.tonalities.size(), 2);
        QCOMPARE(back.check(), QString());
        // A stored row with an unusable time signature reads as 4/4.
        QSqlQuery q(fx.database());
        QVERIFY(q.exec(QStringLiteral("UPDATE %1 SET TIME_SIGNATURE = 11 WHERE LEVEL_DEF_NUM = %2").arg(tableOf(topic)).arg(num)));
        TChoProLevel odd;
        QVERIFY2(readLevel(odd, num, topic, &error), qPrintable(error));
        QCOMPARE(odd.harmony.timeSignature, int(TTimeSigClass::ts44));
        // Deleting the level removes its row.
        QVERIFY(q.exec(QStringLiteral("DELETE FROM G_LEVEL WHERE LEVEL_DEF_NUM = %1").arg(num)));
        // The test deletes the G_LEVEL row alone; the row in the topic's table has to disappear
        // along with it.
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LEVEL_DEF_NUM = %2").arg(tableOf(topic)).arg(num)));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }

    // The modes run from the bass up, but the text names voices from the soprano down: "EEHEH"
    // gives Soprano, Tenor and Bass. The blank lines after the voices stay even when no chord
    // sentence follows.
    void instructions_data()
    {
        QTest::addColumn<QString>("modes");
        QTest::addColumn<QString>("text");
        QTest::newRow("chords") << "HHHHE" << "Enter the chord symbols.";
        QTest::newRow("bass and chords") << "EHHHE"
                                         << "Enter the notes for the Bass part.\n\nYou also need to enter the chord symbols.";
        QTest::newRow("bass and soprano") << "EHHEH" << "Enter the notes for the Soprano and Bass parts.\n\n";
        QTest::newRow("three") << "EEHEH" << "Enter the notes for the Soprano, Tenor and Bass parts.\n\n";
    }

    void instructions()
    {
        QFETCH(QString, modes);
        QFETCH(QString, text);
        TChoProDrill drill(&choProTopic(249));
        TChoProLevel *level = newLevel(249);
        fillBlock(level->harmony, false);
        setElements(*level, modes);
        level->answerPlayback = true;
        attach(drill, level);
        seedRandom(11);
        QCOMPARE(drill.generateQuestion(), QString());
        QCOMPARE(drill.instructions, text);
        // The first four letters are the voices. With "HHHHE" no voice is entered, so the drill
        // switches answer playback off although the level asks for it.
        QCOMPARE(drill.answerPlayback, modes.left(4).contains('E'));
    }

    // Feeds the drill its own progression as the answer, then spoils it step by step and follows
    // the counters.
    void marking()
    {
        TChoProDrill drill(&choProTopic(213));
        TChoProLevel *level = newLevel(213);
        fillBlock(level->harmony, false);
        level->harmony.numberBar = 8;
        level->harmony.numberCadences = 2;
        level->displayFirstChord = true;
        attach(drill, level);
        seedRandom(5);
        QCOMPARE(drill.generateQuestion(), QString());
        const int n = drill.chordCount();
        QVERIFY(n >= 8);
        for (const THar_ChordSlot *s : drill.harmony.chords())
            drill.chordAnswers.append(s->chord->number);
        QCOMPARE(drill.isAnswerCorrect(), QString());
        // The first chord is displayed and so does not count: with 8 chords, 7 are expected.
        QCOMPARE(drill.complexExpected, n - 1);
        QCOMPARE(drill.complexCorrect, n - 1);
        // A wrong chord and surplus answers are errors; correct never falls below 0.
        drill.chordAnswers[1] = 999;
        QCOMPARE(drill.isAnswerCorrect(), TDrill::incorrectText());
        QCOMPARE(drill.complexIncorrect, 1);
        // With n = 8 this adds 24 surplus answers to the one wrong chord, 25 errors against 7
        // expected chords, so a plain difference would be negative.
        for (int i = 0; i < 3 * n; ++i)
            drill.chordAnswers.append(1);
        drill.isAnswerCorrect();
        QCOMPARE(drill.complexIncorrect, 1 + 3 * n);
        QCOMPARE(drill.complexCorrect, 0);
    }

    // The equivalent chord number is right in minor only.
    void equivalentChords()
    {
        int equivalent = 0;
        const THarChord *withEquivalent = nullptr;
        // The chord must be usable in both tonalities, because the loop below puts the same chord
        // into a major and a minor question.
        for (const THarChord *c : harData().chords)
            if (c->equivalentChord > 0 && c->minor && c->major) {
                withEquivalent = c;
                equivalent = c->equivalentChord;
                break;
            }
        if (!withEquivalent)
            QSKIP("the supplied tables hold no equivalent chords");
        // Each pass fills one tonality alone, so the generated question is certain to be in it.
        for (int tonality : {1, 2}) {
            TChoProDrill drill(&choProTopic(213));
            TChoProLevel *level = newLevel(213);
            level->harmony.clear();
            level->harmony.keySet.sharpKeys[0] = true;
            TLevelHarmonyTonality *item = level->harmony.tonality(tonality);
            item->chords = {1, 10, 13};
            item->vocabGroups = {tonality == 1 ? 10014 : 20009};
            item->finalCadences = {1};
            attach(drill, level);
            seedRandom(3);
            QCOMPARE(drill.generateQuestion(), QString());
            bool replaced = false;
            for (const THar_ChordSlot *s : drill.harmony.chords()) {
                // Just the first occurrence is swapped; the other chords keep their own numbers,
                // so the swapped one alone decides the result.
                if (s->chord == withEquivalent && !replaced) {
                    drill.chordAnswers.append(equivalent);
                    replaced = true;
                } else {
                    drill.chordAnswers.append(s->chord->number);
                }
            }
            QVERIFY2(replaced, "the progression holds the chord that has an equivalent");
            // An empty result text means correct, which is expected for tonality 2 (minor) and not
            // for 1.
            QCOMPARE(drill.isAnswerCorrect().isEmpty(), tonality == 2);
        }
    }

    // The soprano may be shown or hidden, and the drill must choose anew for each question; the
    // entered bass keeps the level valid.
    void showOrHide()
    {
        TChoProDrill drill(&choProTopic(249));
        TChoProLevel *level = newLevel(249);
        fillBlock(level->harmony, false);
        setElements(*level, QStringLiteral("EHHBS"));
        attach(drill, level);
        seedRandom(99);
        int shown = 0;
        for (int i = 0; i < 200; ++i) {
            QCOMPARE(drill.generateQuestion(), QString());
            shown += drill.elementMode(ceSoprano) == 1 ? 1 : 0;
            QVERIFY(drill.elementMode(ceSoprano) != 0);
        }
        // An even choice gives about 100 of 200 with a standard deviation near 7, so the accepted
        // 71 to 129 lies more than four deviations wide on either side.
        QVERIFY2(shown > 70 && shown < 130, qPrintable(QString::number(shown)));
    }

    // A cleared block has no tonality to build from. The failure comes back as the returned text,
    // and the log kept beside it holds at most 10 entries.
    void generationFailure()
    {
        TChoProDrill drill(&choProTopic(213));
        TChoProLevel *level = newLevel(213);
        level->harmony.clear();
        attach(drill, level);
        const QString text = drill.generateQuestion();
        QVERIFY2(text.startsWith(QStringLiteral("The chord progression for this question could not be made.")), qPrintable(text));
        QVERIFY(drill.lastLog.size() <= 10);
    }

    // Every supplied level passes its check and generates 20 seeded questions.
    // The chord emphasis of the settings reaches the bass line as the output gets it.
    void bassEmphasis_data()
    {
        QTest::addColumn<int>("emphasis");
        // The emphasis is added to a velocity of 80, so the three rows lead to bass notes at 80,
        // 104 and 48.
        QTest::newRow("default") << 0;
        QTest::newRow("raised") << 24;
        QTest::newRow("reduced, built-in synthesizer") << -32;
    }
    void bassEmphasis()
    {
        QFETCH(int, emphasis);
        programSettings()->midi_emph_cho = emphasis;
        TChoProDrill drill(&choProTopic(213));
        TChoProLevel *level = newLevel(213);
        fillBlock(level->harmony, false);
        attach(drill, level);
        seedRandom(5);
        QCOMPARE(drill.generateQuestion(), QString());
        // The setting is back at 0 before playback starts, so the emphasis must already be part of
        // the generated question.
        programSettings()->midi_emph_cho = 0;

        TManualClock clock;
        // The old system is released before the factory is set, so that the next instance() builds
        // the fake. The factory refers to the local clock, hence the second release at the end,
        // while the clock still exists.
        TMidiSystem::release();
        TMidiSystem::setFactory([&clock] { return new TMidiSystemFake({}, {QStringLiteral("Recorder")}, &clock); });
        {
            TMidiPlay player;
            player.setManualClock(&clock);
            auto *out = qobject_cast<TMidiOutputRecorder *>(TMidiSystem::instance()->output(0));
            QVERIFY(out);
            QCOMPARE(player.openOutput(true), QString());
            player.playSMF(drill.questionSmf, true, false);
            // Time advances by hand in steps of 20 ms, so no real waiting takes place; the limit
            // of 120000 ms keeps a player that does not stop from looping for ever.
            for (qint64 ms = 0; ms < 120000 && player.isPlaying(); ms += 20) {
                clock.setNow(ms);
                player.timerStep();
            }
            QVERIFY(!player.isPlaying());
            QMap<int, int> velocities;      // velocity -> note-ons
            for (uint m : out->shortMessages()) {
                int status, note, velocity;
                midiSplitShortMessage(m, status, note, velocity);
                // The mask drops the channel, so note-ons of all channels count. A note-on with
                // velocity 0 is a note-off in MIDI and is left out.
                if ((status & 0xF0) == 0x90 && velocity > 0)
                    ++velocities[velocity];
            }
            const int bass = drill.chordCount();
            if (emphasis == 0) {
                QCOMPARE(velocities.keys(), QList<int>{80});
            } else {
                QCOMPARE(velocities.keys().size(), 2);
                // The bass has one note per chord. The exact count also shows that no upper voice
                // and no context note got the emphasis.
                QCOMPARE(velocities.value(80 + emphasis), bass);
                QVERIFY(velocities.value(80) >= 3 * bass);      // the upper voices and the key's context
            }
        }
        TMidiSystem::release();
    }

    void suppliedLevels_data()
    {
        QTest::addColumn<int>("num");
        QTest::addColumn<int>("topic");
        QSqlQuery q(fx.database());
        QVERIFY(q.exec("SELECT LEVEL_DEF_NUM, TOPIC_NUM FROM G_LEVEL WHERE TOPIC_NUM IN (213, 219, 248, 249) "
                       "AND SYLLABUS_NUM = 15 ORDER BY LEVEL_DEF_NUM"));
        int count = 0;
        while (q.next()) {
            QTest::newRow(qPrintable(q.value(0).toString())) << q.value(0).toInt() << q.value(1).toInt();
            ++count;
        }
        // Guards against a query that finds too little, which would let the test pass without
        // having tried the levels.
        QVERIFY(count >= 32);
    }

    void suppliedLevels()
    {
        QFETCH(int, num);
        QFETCH(int, topic);
        // No defaults are set here: the values have to come from the stored row.
        auto *level = new TChoProLevel;
        QString error;
        QVERIFY2(readLevel(*level, num, topic, &error), qPrintable(error));
        QCOMPARE(level->check(), QString());
        TChoProDrill drill(&choProTopic(topic));
        attach(drill, level);
        for (int seed = 1; seed <= 20; ++seed) {
            // Reseeding before each question makes a run repeatable: level 213001 with seed 1 uses
            // 213032. The message below names the seed that failed.
            seedRandom(quint32(seed * 31 + num));
            const QString text = drill.generateQuestion();
            QVERIFY2(text.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(text)));
            QVERIFY(drill.chordCount() > 0);
            QVERIFY(!drill.instructions.isEmpty());
        }
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included here to define
// its meta-object.
QTEST_MAIN(TestChoProLevel)
#include "tst_chopro_level.moc"
