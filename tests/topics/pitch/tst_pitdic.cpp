// Pitch dictation: the level on Firebird, the supplied levels and the
// question engine.

#include <QtTest>

#include <QSqlQuery>

#include "core/random.h"
#include "core/taskresult.h"
#include "database/sqlquery.h"
#include "drills/drillquestion.h"
#include "drills/topiclevelbatch.h"
#include "notation/notationdefs.h"
#include "notation/score.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "tests/support/firebirdfixture.h"
#include "theory/key.h"
#include "theory/melody.h"
#include "theory/melodydata.h"
#include "theory/rhythmfragment.h"
#include "theory/rhythmgenerator.h"
#include "theory/timesig.h"
#include "topics/pitch/spitcomtopic.h"
#include "topics/pitch/spitdicdrill.h"
#include "topics/pitch/spitdiclevel.h"
#include "topics/pitch/spitdictopic.h"

namespace {

// Reads one integer. -999 means the query failed or gave no row and -998 that the value was null,
// so a failed comparison shows which of these happened.
int scalar(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -999;
    return q.value(0).isNull() ? -998 : q.value(0).toInt();
}

// A drill on a level of the given shape: C major (and its signature), the
// treble clef, degrees 1 to 8.
struct Drill {
    // The constructor fills just what generation needs; a test adjusts the level afterwards,
    // before calling generateQuestion. The tonality and note set numbers refer to data loaded in
    // initTestCase, so the questions depend on that having run.
    explicit Drill(int pitches, bool firstNote = false) : drill(&pitDicTopic())
    {
        level = new TSPitDicLevel(&drill);
        level->numPitches = pitches;
        level->melody.clefs.treble = true;
        // The index is the number of sharps, so entry 0 is the empty signature of C major.
        level->melody.keySet.sharpKeys[0] = true;
        level->melody.displayFirstNote = firstNote;
        auto *major = new TLevelMelodyTonality;
        major->tonality = 1;
        major->noteSets = {4};
        level->melody.melody.add(major);
        // The level was built on the drill, so the drill's list must not own it as well.
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
    }
    TSPitDicDrill drill;
    TSPitDicLevel *level;
};

} // namespace

// Qt Test runs initTestCase before the other slots and skips them if it fails, so they can rely on
// the loaded theory tables and the registered topics. The database is shared by the slots, and
// rows written by one stay visible to those after it.
class TestPitDic : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void topicAndNewLevel();
    void levelRoundTrip();
    void checkOrder_data();
    void checkOrder();
    void suppliedLevelsPassAndGenerate();
    void rhythmBarsAndKeptNotes_data();
    void rhythmBarsAndKeptNotes();
    void recordingStartsWithContext();
    void marking();
    void instructions();
    void degreeNoteNearQuestion();
    void assessorRecord_data();
    void assessorRecord();

private:
    bool readLevel(int levelNum, TSPitDicLevel &level, QString *error);
    TFirebirdFixture fx;
};

void TestPitDic::initTestCase()
{
    // The database comes first because the loads below read their tables from it. Each load is
    // checked on its own, so a failure names the table set that caused it.
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    TTaskResult r;
    QVERIFY2(tonalityData().load(r, fx.database()), qPrintable(r.text()));
    QVERIFY2(timeSigData().readDB(r, fx.database()), qPrintable(r.text()));
    QVERIFY2(rhythmFragments().load(r, fx.database()), qPrintable(r.text()));
    int rows = 0;
    // This loader returns its errors as a list instead of filling a task result, and an empty list
    // means success.
    const QStringList errors = melodyData().load(fx.database(), rows);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    registerPitchTopics();
}

void TestPitDic::topicAndNewLevel()
{
    const TTopicPtrList &topics = registeredTopicList();
    const int i = indexOfTopicNumber(topics, 244);
    QVERIFY(i >= 0);
    auto *topic = dynamic_cast<TRegisteredTopic *>(topics.at(i).data());
    QCOMPARE(topic->topicCode, QStringLiteral("S_PITDIC"));
    // createLevel hands back a new object through the base type, which the unique_ptr frees; the
    // cast only gives a typed view of it.
    std::unique_ptr<TTopicLevel> base(topic->createLevel());
    auto *level = qobject_cast<TSPitDicLevel *>(base.get());
    QVERIFY(level);
    QCOMPARE(level->numPitches, 3);
    QVERIFY(level->placeOnStaff && !level->scaleDegree);
    // A new level names no controllers, has -1 for "no default" and leaves other ways of entry
    // open, so it doesn't restrict the user to a list that is empty.
    QCOMPARE(level->controllers.allowedCount(), 0);
    QCOMPARE(level->controllers.defaultController, -1);
    QVERIFY(!level->controllers.disableOtherEntry);
}

// Loads a level the way a list of levels is loaded: a batch with one entry fetches the rows and
// the level then reads its own from it. Returns false with a text in error if either step fails.
bool TestPitDic::readLevel(int levelNum, TSPitDicLevel &level, QString *error)
{
    TTaskResult r;
    TTopicLevelBatch batch(fx.database());
    batch.addLevel(levelNum, 244, QStringLiteral("S_PITDIC"));
    // The number and topic are set on the level itself as well as in the batch, so that read has
    // them to go by.
    level.levelNum = levelNum;
    level.topicNum = 244;
    if (!batch.fetch(r, false) || !level.read(r, batch, QStringLiteral("S_PITDIC"), TPitchRange())) {
        *error = r.text().isEmpty() ? QStringLiteral("no row") : r.text();
        return false;
    }
    return true;
}

void TestPitDic::levelRoundTrip()
{
    QSqlQuery raw(fx.database());
    // A number above 1000000 keeps this row out of the supplied levels, which a later test selects
    // with a limit below 1000000.
    QVERIFY(raw.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                     "VALUES (1000001, 15, 244, 'Test')"));
    // A tonic note, all six time flags off and no L_CONTROLLER row.
    QVERIFY(raw.exec("INSERT INTO S_PITDIC (LEVEL_DEF_NUM, STARTING_PITCH, TIME_4_4, ALLOW_KEYBOARDMIDI, "
                     "NUM_PITCHES) VALUES (1000001, 0, 0, 1, 5)"));
    QVERIFY(raw.exec("INSERT INTO L_MELODY_TONALITY (LEVEL_DEF_NUM, TONALITY_NUM) VALUES (1000001, 1)"));
    QVERIFY(raw.exec("INSERT INTO L_MELODY_NOTESET (LEVEL_DEF_NUM, TONALITY_NUM, NOTESET_NUM) VALUES (1000001, 1, 2)"));
    TSPitDicLevel level;
    QString error;
    QVERIFY2(readLevel(1000001, level, &error), qPrintable(error));
    // The column counts from 0 and the field in memory from 1: the stored 0 is read as 1, and the
    // save further down must write 0 again.
    QCOMPARE(level.melody.startingPitch.value, 1);
    QCOMPARE(level.numPitches, 5);
    // The row has four-four switched off and no other time on, yet the level must come out with
    // four-four allowed, since check() has to pass on the line below.
    QVERIFY(level.melody.timeSignatures[TLevelMelodyRhythm::Time44]);
    QCOMPARE(level.check(), QString());
    QCOMPARE(level.controllers.allowedCount(), 0);
    QCOMPARE(level.controllers.defaultController, -1);
    // A level with no controller row must still let the user answer in other ways.
    QVERIFY(level.controllers.otherEntryAllowed());

    level.scaleDegree = true;
    level.controllers.setAllowed(TLevelControllers::Piano, true);
    // The fields above were changed directly, so the flags are set by hand to have both the main
    // row and the dependent tables written.
    level.rowModified = true;
    level.subLevelsModified = true;
    TTaskResult r;
    QVERIFY2(level.save(r, fx.database(), QStringLiteral("S_PITDIC")), qPrintable(r.text()));
    QCOMPARE(scalar(fx.database(), "select STARTING_PITCH from S_PITDIC where LEVEL_DEF_NUM = 1000001"), 0);
    // The row was inserted with 1 here. Saving turns it to 0, the piano permission now being kept
    // in L_CONTROLLER.
    QCOMPARE(scalar(fx.database(), "select ALLOW_KEYBOARDMIDI from S_PITDIC where LEVEL_DEF_NUM = 1000001"), 0);
    QCOMPARE(scalar(fx.database(), "select QTYPE_SCALE_DEGREE from S_PITDIC where LEVEL_DEF_NUM = 1000001"), 1);
    QCOMPARE(scalar(fx.database(), "select PIANO_CONTROLLER from L_CONTROLLER where LEVEL_DEF_NUM = 1000001"), 1);
    // The note set was in the table before the save, so a count of 1 shows that saving the
    // sub-levels replaced the row and didn't add a copy.
    QCOMPARE(scalar(fx.database(), "select count(*) from L_MELODY_NOTESET where LEVEL_DEF_NUM = 1000001"), 1);
    // A fresh object is used so that values left in the first one can't hide a column that was not
    // saved.
    TSPitDicLevel back;
    QVERIFY2(readLevel(1000001, back, &error), qPrintable(error));
    QVERIFY(back.scaleDegree && back.placeOnStaff);
    QCOMPARE(back.melody.startingPitch.value, 1);
    QVERIFY(back.controllers.pianoAllowed);
}

void TestPitDic::checkOrder_data()
{
    QTest::addColumn<int>("pitches");
    QTest::addColumn<bool>("types");
    QTest::addColumn<bool>("clef");
    QTest::addColumn<QString>("message");
    // The accepted range includes both ends, so 3 and 16 pass while 2 and 17 are the nearest
    // values that fail.
    const QString range = QStringLiteral("Number of pitches must be in the range 3 to 16.");
    QTest::newRow("3") << 3 << true << true << QString();
    QTest::newRow("16") << 16 << true << true << QString();
    QTest::newRow("2") << 2 << true << true << range;
    QTest::newRow("17") << 17 << true << true << range;
    // The last two rows break several rules at once to pin down which message wins. With 17
    // pitches and no question type the type message comes before the range; with the clef missing
    // too, the clef message comes first.
    QTest::newRow("no type") << 17 << false << true << QStringLiteral("You must select at least one question type!");
    QTest::newRow("no clef first") << 17 << false << false
                                   << QStringLiteral("You must select at least one clef for your melodies!");
}

void TestPitDic::checkOrder()
{
    QFETCH(int, pitches);
    QFETCH(bool, types);
    QFETCH(bool, clef);
    QFETCH(QString, message);
    Drill d(pitches);
    d.level->placeOnStaff = types;
    d.level->melody.clefs.treble = clef;
    // An empty string means the level is valid.
    QCOMPARE(d.level->check(), message);
}

void TestPitDic::suppliedLevelsPassAndGenerate()
{
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("select LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = 244 and SYLLABUS_NUM = 15 "
                   "and LEVEL_DEF_NUM < 1000000 order by LEVEL_SEQ_NUM"));
    // The numbers are gathered first and the query finished, so it is no longer open when the loop
    // runs its own reads on the same database.
    QList<int> nums;
    while (q.next())
        nums << q.value(0).toInt();
    q.finish();
    int count = 0;
    seedRandom(3);
    for (int num : nums) {
        auto *level = new TSPitDicLevel;
        QString error;
        QVERIFY2(readLevel(num, *level, &error), qPrintable(error));
        QVERIFY2(level->check().isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(level->check())));
        QVERIFY(level->controllers.pianoAllowed && level->controllers.midiInAllowed);
        QVERIFY(!level->controllers.disableOtherEntry);
        TSPitDicDrill drill(&pitDicTopic());
        // The level was created without a parent. Giving it to the drill means it is deleted with
        // the drill at the end of each pass, which agrees with ownsTopicLevels being false.
        level->setParent(&drill);
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        TTaskResult r;
        // Generation is first tested by the drill's own check, whose message and details go into
        // the failure text together with the level number. The questions after it are generated
        // one by one.
        QVERIFY2(drill.checkQuestionGeneration(r, QStringLiteral("Pitch Dictation")),
                 qPrintable(QStringLiteral("%1: %2 %3").arg(num).arg(r.text(), r.details())));
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(drill.generateQuestion(), QString());
            // Notes and degrees run in parallel, one degree for each pitch, whatever length the
            // level asks for.
            QCOMPARE(drill.questionNotes.size(), level->numPitches);
            QCOMPARE(drill.questionDegrees.size(), level->numPitches);
        }
        ++count;
    }
    // Guards against the loop passing because the query found few levels or none.
    QVERIFY(count >= 8);
    QCOMPARE(scalar(fx.database(), "select TOPIC_INDEX from G_TOPIC_GROUPS where APP_NUM = 1 and TOPIC_NUM = 244 "
                                   "and GROUP_NUM = 4"), 2);
}

void TestPitDic::rhythmBarsAndKeptNotes_data()
{
    // Bars double from 2 to 4 to 8, with two half notes in each. The smallest of these that holds
    // the pitches is expected: 4 pitches fit in 2 bars, while 5 need 4 bars and 9 need 8. The rows
    // sit on both sides of each step.
    QTest::addColumn<int>("pitches");
    QTest::addColumn<int>("bars");
    QTest::newRow("3") << 3 << 2;
    QTest::newRow("4") << 4 << 2;
    QTest::newRow("5") << 5 << 4;
    QTest::newRow("8") << 8 << 4;
    QTest::newRow("9") << 9 << 8;
    QTest::newRow("16") << 16 << 8;
}

void TestPitDic::rhythmBarsAndKeptNotes()
{
    QFETCH(int, pitches);
    QFETCH(int, bars);
    Drill d(pitches);
    TRhythmGenerator rhythm;
    d.level->setRhythmOptions(rhythm);
    QCOMPARE(rhythm.numBars, bars);
    QCOMPARE(int(rhythm.timeSig), int(TTimeSigClass::ts44));
    // One permitted duration, a half note, makes the melody's length certain: always two notes to
    // a four-four bar.
    QCOMPARE(rhythm.allowedDurations.size(), 1);
    QCOMPARE(rhythm.allowedDurations.first().duration, 2);

    // The melody's first n - 1 notes and its last one, each a whole bar.
    seedRandom(11);
    QCOMPARE(d.drill.generateQuestion(), QString());
    const TMidiPlayNoteList &all = d.drill.melodyNotes;
    // The melody usually has more notes than are asked for. With 5 pitches there are 4 bars and 8
    // notes; the question takes notes 0 to 3 and then note 7, so it still ends where the melody
    // ends.
    QCOMPARE(all.size(), 2 * bars);
    QCOMPARE(d.drill.questionNotes.size(), pitches);
    for (int i = 0; i < pitches - 1; ++i)
        QCOMPARE(d.drill.questionNotes.at(i).noteNum, all.at(i).noteNum);
    QCOMPARE(d.drill.questionNotes.last().noteNum, all.last().noteNum);
    // The half notes of the melody become whole notes in the question, which gives the user one
    // pitch to a bar.
    for (const TMidiPlayNote &n : d.drill.questionNotes)
        QCOMPARE(n.duration, 1);
}

void TestPitDic::recordingStartsWithContext()
{
    Drill d(4);
    // These are the three values of the starting pitch setting. The question is generated anew for
    // each because the context is built along with it.
    for (int context : {0, 1, 2}) {
        d.level->melody.startingPitch.value = context;
        QCOMPARE(d.drill.generateQuestion(), QString());
        TMidiPlayNoteList expected;
        // The expected context is built from the key of the question just generated, so it must be
        // made after generateQuestion. Comparing play strings checks pitch and length together.
        expected.addTonalityContext(d.drill.key, context, true, 1);
        QCOMPARE(d.drill.contextNotes.toPlayString(), expected.toPlayString());
        // The recording is the context followed directly by the four notes; cutting off the
        // context's length must leave exactly the question.
        QCOMPARE(d.drill.questionRecording.size(), d.drill.contextNotes.size() + 4);
        TMidiPlayNoteList tail;
        tail.append(d.drill.questionRecording.mid(d.drill.contextNotes.size()));
        QCOMPARE(tail.toPlayString(), d.drill.questionNotes.toPlayString());
    }
    // A tonic note: one C, then a rest.
    d.level->melody.startingPitch.value = 1;
    d.drill.generateQuestion();
    // Two entries, the sounding note and the rest that separates it from the question. In this
    // drill the key can only be C major, so the note is C.
    QCOMPARE(d.drill.contextNotes.size(), 2);
    QCOMPARE(d.drill.contextNotes.first().noteName, TNoteNameClass::nnC);
}

void TestPitDic::marking()
{
    Drill d(3);
    QCOMPARE(d.drill.generateQuestion(), QString());
    // A G flat in the question: F sharp counts only without a key signature.
    TMidiPlayNote gFlat;
    // G flat and F sharp are the same key on a piano, so the two notes differ in name but not in
    // sound. That makes the answer wrong by spelling alone.
    gFlat.set(TNoteNameClass::nnGfl, 5, 1);
    TMidiPlayNote fSharp;
    fSharp.set(TNoteNameClass::nnFsh, 5, 1);
    d.drill.questionNotes[1] = gFlat;
    d.drill.answerPlayNotes = d.drill.questionNotes;
    d.drill.answerPlayNotes[1] = fSharp;
    d.drill.showKeySignature = false;
    // An empty string means correct. The counters are filled by the same call, so it has to come
    // before they are read.
    QCOMPARE(d.drill.isAnswerCorrect(), QString());
    QCOMPARE(d.drill.complexExpected, 3);
    QCOMPARE(d.drill.complexCorrect, 3);
    // Nothing but this flag changes: with a key signature shown, spelling counts, and the middle
    // note turns from correct to incorrect while the other two stay correct.
    d.drill.showKeySignature = true;
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QCOMPARE(d.drill.complexIncorrect, 1);
    QCOMPARE(d.drill.complexCorrect, 2);

    // With the first note given it is not counted, even when wrong.
    Drill given(3, true);
    QCOMPARE(given.drill.generateQuestion(), QString());
    given.drill.answerPlayNotes = given.drill.questionNotes;
    // The melody keeps to C major, so F sharp is certain to be wrong here. The first note was
    // given to the user, so the verdict stays correct and only the two other notes are counted.
    given.drill.answerPlayNotes[0] = fSharp;
    QCOMPARE(given.drill.isAnswerCorrect(), QString());
    QCOMPARE(given.drill.complexExpected, 2);
    // A bar left empty is wrong.
    given.drill.answerPlayNotes[2].set(TNoteNameClass::nnNone, 5, 1, true);
    QCOMPARE(given.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QCOMPARE(given.drill.complexIncorrect, 1);
}

void TestPitDic::instructions()
{
    Drill d(4);
    const QString context = QStringLiteral("A tonic note, chord or perfect cadence will be played first.");
    // The texts are made during generation, so each change to the level below is followed by a new
    // question before they are read.
    QCOMPARE(d.drill.generateQuestion(), QString());
    QCOMPARE(d.drill.instructionText, QStringLiteral("Notate the pitches."));
    QCOMPARE(d.drill.contextText, context);

    d.level->controllers.setAllowed(TLevelControllers::Piano, true);
    // The keyboard is named only once other entry is shut off. The hint about going back to a bar
    // is then added too.
    d.level->controllers.disableOtherEntry = true;
    QCOMPARE(d.drill.generateQuestion(), QString());
    QCOMPARE(d.drill.instructionText, QStringLiteral("Notate the pitches using the keyboard."));
    QCOMPARE(d.drill.contextText,
             context + QStringLiteral("  If you make a mistake, reposition the current bar by clicking on the staff."));

    d.level->controllers.setAllowed(TLevelControllers::Guitar, true);
    d.level->controllers.setAllowed(TLevelControllers::MidiIn, true);
    QCOMPARE(d.drill.generateQuestion(), QString());
    QCOMPARE(d.drill.instructionText,
             QStringLiteral("Notate the pitches using the keyboard, guitar or your MIDI device."));
    // The three controllers are still allowed, but as the staff can be used again the instruction
    // goes back to the short form.
    d.level->controllers.disableOtherEntry = false;
    QCOMPARE(d.drill.generateQuestion(), QString());
    QCOMPARE(d.drill.instructionText, QStringLiteral("Notate the pitches."));

    d.level->placeOnStaff = false;
    d.level->scaleDegree = true;
    QCOMPARE(d.drill.generateQuestion(), QString());
    QCOMPARE(d.drill.questionType, int(TSPitDicDrill::ScaleDegree));
    QCOMPARE(d.drill.instructionText, QStringLiteral("Select the scale degrees for each of the pitches."));
    // The level still allows three controllers. For scale degrees the drill's own set must be
    // empty, so it is worked out per question and isn't just the level's set.
    QCOMPARE(d.drill.controllers.allowedCount(), 0);

    // Both types: both come up over many questions.
    d.level->placeOnStaff = true;
    // The set keeps each type once, so a size of 2 means both came up. The fixed seed makes the 30
    // draws the same on each run.
    QSet<int> seen;
    seedRandom(4);
    for (int i = 0; i < 30; ++i) {
        d.drill.generateQuestion();
        seen << d.drill.questionType;
    }
    QCOMPARE(seen.size(), 2);
}

void TestPitDic::degreeNoteNearQuestion()
{
    Drill d(3);
    QCOMPARE(d.drill.generateQuestion(), QString());
    // The key is set outright, so the degrees below count from C whatever was generated.
    d.drill.key = TKey(TTonalityClass::tonMajor, 0, true);
    TMidiPlayNote b5;
    b5.set(TNoteNameClass::nnB, 5, 1);
    // Octave 5 runs from 60 to 71 in this numbering, so B sits right at its upper edge, where the
    // choice of octave matters most.
    QCOMPARE(b5.noteNum, 71);
    d.drill.questionNotes[1] = b5;
    // A degree is placed in the octave closest to the question's note, 71. The first degree
    // becomes 72, one away, and not 60, which is eleven away; the fifth becomes 67, four away, and
    // not 79, eight away.
    QCOMPARE(d.drill.degreeNote(1, 1).noteNum, 72);
    QCOMPARE(d.drill.degreeNote(1, 7).noteNum, 71);
    QCOMPARE(d.drill.degreeNote(1, 5).noteNum, 67);
    QCOMPARE(d.drill.degreeOfNote(TNoteNameClass::nnE), 3);
}

void TestPitDic::assessorRecord_data()
{
    QTest::addColumn<bool>("degrees");
    QTest::addColumn<bool>("firstNote");
    QTest::addColumn<bool>("playback");
    // The two rows switch all three settings together, so each check below that depends on one
    // sees both its outcomes.
    QTest::newRow("on the staff, first note given") << false << true << true;
    QTest::newRow("scale degrees") << true << false << false;
}

void TestPitDic::assessorRecord()
{
    QFETCH(bool, degrees);
    QFETCH(bool, firstNote);
    QFETCH(bool, playback);
    Drill d(4, firstNote);
    d.level->placeOnStaff = !degrees;
    d.level->scaleDegree = degrees;
    d.level->melody.studentPlayback = playback;
    seedRandom(3);
    QCOMPARE(d.drill.generateQuestion(), QString());
    TDrillQuestion q;
    TSPitDicAssessor a;
    // One call fills both the question shown to the user and the record kept for assessment; the
    // checks below take them in turn.
    QVERIFY(d.drill.fillQuestion(q, &a));
    QCOMPARE(q.instructions, d.drill.instructionText);
    QCOMPARE(q.instructions2, d.drill.contextText);
    QVERIFY(q.submitEnabled && q.replayEnabled);
    // Without playback the label is empty.
    QCOMPARE(q.playAnswerLabel, playback ? QStringLiteral("Play my answer") : QString());

    // The answer score: one bar a note, empty but for a given first note.
    QVERIFY(q.notation);
    QCOMPARE(q.notation->justified, int(njSingle));
    QCOMPARE(q.notation->tempo, 180);
    // Scale degrees are not entered by writing on the staff, so the score must not take notes from
    // the mouse in that case.
    QCOMPARE(q.notation->mouseMode, degrees ? int(nmmNothing) : int(nmmEditingNotes));
    TNotationPart *answer = q.notation->partAt(0);
    QVERIFY(answer);
    QCOMPARE(answer->count(), 4);
    for (int bar = 0; bar < 4; ++bar) {
        TNotationVoice *voice = answer->measureAt(bar)->voiceAt(0);
        // A bar counts as written only if it has a voice whose first event is a real note. A
        // missing voice, an empty one and a rest all count as unwritten.
        const bool written = voice && voice->count() > 0 && !voice->event(0)->isRestLike();
        QCOMPARE(written, firstNote && bar == 0);
        // The given note belongs to the question, so the user must not be able to alter it.
        if (written)
            QVERIFY(!voice->event(0)->editable);
    }

    // The expected answer, the recording (context then notes) shared.
    QCOMPARE(a.questionType, int(d.drill.questionType));
    QVERIFY(a.notation && a.notation->partAt(0));
    TMidiPlayNoteList expected;
    a.notation->partAt(0)->getPlayNotes(expected, 0);
    QCOMPARE(expected.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(expected.at(i).noteNum, d.drill.questionNotes.at(i).noteNum);
        // Names are compared as well as numbers, since the marking can depend on spelling: F sharp
        // and G flat share a number.
        QCOMPARE(expected.at(i).noteName, d.drill.questionNotes.at(i).noteName);
    }
    // Both sides must point to the same object, not to equal copies.
    QVERIFY(a.questionSMF && a.questionSMF == q.playSMF);
    int sounding = 0;
    // Counts the notes that start; events with velocity 0 end a note and are left out.
    for (const TMidiEvent &e : a.questionSMF->events)
        sounding += e.type == metNoteOn && e.data2() > 0 ? 1 : 0;
    int contextNotes = 0;
    for (const TMidiPlayNote &n : d.drill.contextNotes)
        contextNotes += n.isSounding() ? 1 : 0;
    // The rest in the context makes no note-on, so only its sounding notes are added to the
    // question's four.
    QCOMPARE(sounding, contextNotes + 4);
    QCOMPARE(a.questionShowFirstNote, firstNote);
    QCOMPARE(a.questionShowKeySig, d.drill.showKeySignature);
    QCOMPARE(a.questionDegrees, d.drill.questionDegrees);
    TSPitDicAssessor::registerMetaType();
    QVERIFY(a.propertyNames().contains(QStringLiteral("questionShowFirstNote")));
    // The degrees come back by name as a variant and must convert to the same list type, so the
    // property has to hold a QList<int>.
    QCOMPARE(a.readProperty("questionDegrees").value<QList<int>>(), d.drill.questionDegrees);
}

QTEST_MAIN(TestPitDic)
#include "tst_pitdic.moc"
