// Absolute pitch: the level on Firebird and its check, the supplied levels,
// the question engine and the level editor.

#include <QtTest>

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>

#include "core/random.h"
#include "core/taskresult.h"
#include "database/sqlquery.h"
#include "drills/levels/startnoterange.h"
#include "drills/topic.h"
#include "drills/topiclevelbatch.h"
#include "leveleditors/selectnotes.h"
#include "notation/editor/notation.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "tests/leveleditors/shots.h"
#include "tests/support/firebirdfixture.h"
#include "theory/chord.h"
#include "topics/pitch/sabspitdrill.h"
#include "topics/pitch/sabspitlevel.h"
#include "topics/pitch/sabspitleveleditor.h"
#include "topics/pitch/sabspittopic.h"
#include "topics/pitch/spitcomtopic.h"
#include "widgets/combobox.h"

namespace {

// Reads the first column of the first row as an int. A failed query or an empty result gives -999
// and a null gives -998, so neither can be mistaken for a stored 0 in a comparison.
int scalar(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -999;
    return q.value(0).isNull() ? -998 : q.value(0).toInt();
}

// Gives the level a custom range, which is kind 3. The notes are stored unchecked, and check()
// relies on that to pass in a reversed range such as 72 to 60.
void setRange(TSAbsPitLevel *level, int low, int high)
{
    level->startNoteRange.range.rangeKind = 3;
    level->startNoteRange.range.low.setFromMidi(low, true);
    level->startNoteRange.range.high.setFromMidi(high, true);
}

// types: any of "1", "2", "c", "r"
struct Drill {
    // Wires a level into a drill without the database or the level check, so tests can also ask
    // for settings that check() would refuse, such as a range of one note.
    Drill(const QString &types, const QList<int> &pitches, int low, int high) : drill(&absPitTopic())
    {
        level = new TSAbsPitLevel(&drill);
        level->questionTypes[0] = types.contains(QLatin1Char('1'));
        level->questionTypes[1] = types.contains(QLatin1Char('2'));
        level->questionTypes[2] = types.contains(QLatin1Char('c'));
        level->questionTypes[3] = types.contains(QLatin1Char('r'));
        // Pitch classes count semitones from C, so {0, 4, 7} allows C, E and G in whatever octaves
        // the range covers.
        for (int i = 0; i < 12; ++i)
            level->pitches.pitchClasses[i] = pitches.contains(i);
        setRange(level, low, high);
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
    }
    QString generate() { return drill.generateQuestion(); }
    // The MIDI numbers of the current question in list order. Empty until generate() has produced
    // notes.
    QList<int> numbers() const
    {
        QList<int> list;
        for (const TMidiPlayNote &n : drill.questionList)
            list << n.noteNum;
        return list;
    }
    TSAbsPitDrill drill;
    TSAbsPitLevel *level;
};

// Allows the whole octave of pitch classes, leaving the range and the interval settings as the
// limits on a question.
QList<int> all()
{
    QList<int> list;
    for (int i = 0; i < 12; ++i)
        list << i;
    return list;
}

} // namespace

// Tests the level's defaults, validation and storage, then question generation, marking, the
// result page and the editor. One database fixture is created in initTestCase() and shared by the
// tests that read or write levels. The generation tests mostly use the Drill helper, which
// bypasses storage, while the supplied levels go through the same batch reading as the round trip.
// Several tests alter the shared topic's default range and put it back at their end.
class TestAbsPit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void newLevel();
    void check_data();
    void check();
    void contentWidth();
    void levelRoundTrip();
    void suppliedLevelsPassAndGenerate();
    void onePitchAndRecallInANarrowRange();
    void rangeWithoutNotes();
    void twoPitchIntervals();
    void sineTonesStayAbove48();
    void chords();
    void marking();
    void clefFollowsTheFirstNote();
    void resultStavesAreCentredIn44();
    void noQuestionType();
    void editor();

private:
    TFirebirdFixture fx;
};

// The database must exist before the chord data is read from it. The topics are registered here
// too, because newLevel() looks its topic up in the registered list.
void TestAbsPit::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    TTaskResult r;
    QVERIFY2(TChordData::instance().load(r, fx.database()), qPrintable(r.text()));
    registerPitchTopics();
}

// Reaches the level through the registry by topic number, so the registration, the topic's code
// and the concrete type made by createLevel() are tested along with the defaults.
void TestAbsPit::newLevel()
{
    const TTopicPtrList &topics = registeredTopicList();
    const int i = indexOfTopicNumber(topics, 242);
    QVERIFY(i >= 0);
    auto *topic = dynamic_cast<TRegisteredTopic *>(topics.at(i).data());
    QCOMPARE(topic->topicCode, QStringLiteral("S_ABSPIT"));
    std::unique_ptr<TTopicLevel> base(topic->createLevel());
    auto *level = qobject_cast<TSAbsPitLevel *>(base.get());
    QVERIFY(level);
    QVERIFY(level->questionTypes[0] && !level->questionTypes[1] && !level->questionTypes[2] && !level->questionTypes[3]);
    QCOMPARE(level->pitches.selectedCount(), 12);
    for (bool b : level->chordTypes)
        QVERIFY(b);
    QVERIFY(level->answerByChoice && level->answerByKeyboard && level->allowMidi && level->allowSineWaves);
    QCOMPARE(level->minInterval, 7);
    QVERIFY(level->usePianoOnly);
    QCOMPARE(level->tuningA, 440);
}

// The first column is a comma-separated list of words that check() turns into edits of a fresh
// level. The second is the exact message expected, empty when the level should pass.
void TestAbsPit::check_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");
    QTest::newRow("new level") << "" << "";
    QTest::newRow("no type") << "types" << "At least one question type should be allowed!";
    QTest::newRow("no pitch") << "pitches" << "At least one pitch should be allowed!";
    // Three rules are broken at once, and the expected text shows which one is reported: the chord
    // rule comes before those on play methods and answer means.
    QTest::newRow("chord without type wins over later rules") << "chord,nochords,noplay,noanswer"
                                                              << "At least one chord type should be allowed!";
    QTest::newRow("no play method") << "noplay" << "For one pitch question type, you must select at least one play method!";
    QTest::newRow("no answer means") << "noanswer" << "At least one means of answering should be allowed!";
    // A recall question is sung, so the level passes with both answer means switched off.
    QTest::newRow("recall only needs no answer means") << "recallonly,noanswer" << "";
    QTest::newRow("custom range upside down") << "badrange" << "Your bottom note is higher than your top note!";
    QTest::newRow("custom range of one note") << "samerange" << "Your bottom note is the same as your top note!";
    QTest::newRow("vocal range never refused") << "vocalbad" << "";
}

// Applies the words in the order of the statements below, not in the order they appear in the row.
// An empty change splits into one empty word, matches nothing and leaves the level as constructed.
void TestAbsPit::check()
{
    QFETCH(QString, change);
    QFETCH(QString, message);
    TSAbsPitLevel level;
    const QStringList c = change.split(QLatin1Char(','));
    if (c.contains("types") || c.contains("recallonly"))
        for (bool &b : level.questionTypes)
            b = false;
    // Has to follow the loop above, which clears the types for this word as well.
    if (c.contains("recallonly"))
        level.questionTypes[3] = true;
    if (c.contains("pitches"))
        for (bool &b : level.pitches.pitchClasses)
            b = false;
    if (c.contains("chord"))
        level.questionTypes[2] = true;
    if (c.contains("nochords"))
        for (bool &b : level.chordTypes)
            b = false;
    if (c.contains("noplay"))
        level.allowMidi = level.allowSineWaves = false;
    if (c.contains("noanswer"))
        level.answerByChoice = level.answerByKeyboard = false;
    if (c.contains("badrange"))
        setRange(&level, 72, 60);
    if (c.contains("samerange"))
        setRange(&level, 60, 60);
    if (c.contains("vocalbad")) {
        // The notes are as wrong as in "badrange". setRange() makes the kind 3, so the kind is
        // changed to 2 afterwards; with that kind the stored notes are not held against the level.
        setRange(&level, 72, 60);
        level.startNoteRange.range.rangeKind = 2;
    }
    QCOMPARE(level.check(), message);
}

// The content span is the widest distance in semitones that an enabled question type needs above
// its first note. With an interval of 9 and chords on, the dominant seventh decides, since its top
// note lies 10 above the root.
void TestAbsPit::contentWidth()
{
    TSAbsPitLevel level;
    level.questionTypes[1] = true;
    level.questionTypes[2] = true;
    level.minInterval = 9;
    level.setRangeContentWidth();
    QCOMPARE(level.startNoteRange.contentSpan, 10);
    QVERIFY(level.startNoteRange.spanUp && !level.startNoteRange.spanDown);
    // Now the interval is wider than the widest chord, so 11 replaces 10.
    level.minInterval = 11;
    level.setRangeContentWidth();
    QCOMPARE(level.startNoteRange.contentSpan, 11);
    // Without two-pitch questions and the dominant seventh, the augmented triad is widest: two
    // major thirds, 4 + 4 = 8.
    level.questionTypes[1] = false;
    level.chordTypes[TSAbsPitLevel::Dominant7] = false;
    level.setRangeContentWidth();
    QCOMPARE(level.startNoteRange.contentSpan, 8);
    // Single pitches and recall need no room above the note, so the span drops to 0.
    level.questionTypes[2] = false;
    level.setRangeContentWidth();
    QCOMPARE(level.startNoteRange.contentSpan, 0);
}

// Saves a level through bindValues(), checks some raw columns, then reads it back through the
// batch into a second object. The two rows are inserted first because the save is an update and
// needs an existing record.
void TestAbsPit::levelRoundTrip()
{
    QSqlQuery raw(fx.database());
    // The number lies above 1000000, which keeps this row out of the supplied levels selected in
    // suppliedLevelsPassAndGenerate().
    QVERIFY(raw.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                     "VALUES (1000001, 15, 242, 'Test')"));
    QVERIFY(raw.exec("INSERT INTO S_ABSPIT (LEVEL_DEF_NUM) VALUES (1000001)"));
    TSAbsPitLevel level;
    // The edits differ from the defaults that newLevel() expects, so a value that is not written
    // or not read back shows up as a default.
    level.questionTypes[2] = true;
    level.pitches.pitchClasses[10] = false;
    level.chordTypes[TSAbsPitLevel::Augmented] = false;
    level.answerByKeyboard = false;
    level.minInterval = 13;
    level.usePianoOnly = false;
    level.tuningA = 435;
    setRange(&level, 48, 72);
    TTaskResult r;
    TSqlQuery q(fx.database());
    QVERIFY2(q.prepareUpdate(r, QStringLiteral("S_ABSPIT")), qPrintable(r.text()));
    q.bindInt(QStringLiteral("LEVEL_DEF_NUM"), 1000001);
    level.bindValues(q);
    QVERIFY2(q.exec(r), qPrintable(r.text()));
    // Reading the columns directly catches a mix-up that saving and loading share, which the round
    // trip alone would cancel out.
    QCOMPARE(scalar(fx.database(), "select PITCH_ASH from S_ABSPIT where LEVEL_DEF_NUM = 1000001"), 0);
    QCOMPARE(scalar(fx.database(), "select CHORD_AUG from S_ABSPIT where LEVEL_DEF_NUM = 1000001"), 0);
    QCOMPARE(scalar(fx.database(), "select TUNING_A from S_ABSPIT where LEVEL_DEF_NUM = 1000001"), 435);

    TTopicLevelBatch batch(fx.database());
    // The level is added and fetched before its row can be queried from the batch.
    batch.addLevel(1000001, 242, QStringLiteral("S_ABSPIT"));
    TSqlQuery read;
    QVERIFY2(batch.fetch(r, false) && batch.query(r, read, 1000001, QStringLiteral("S_ABSPIT")) && read.next(),
             qPrintable(r.text()));
    TSAbsPitLevel back;
    back.readValues(read);
    QVERIFY(back.questionTypes[0] && back.questionTypes[2] && !back.questionTypes[1]);
    // The neighbouring pitch class is tested too, to catch flags shifted by one column.
    QVERIFY(!back.pitches.pitchClasses[10] && back.pitches.pitchClasses[9]);
    QVERIFY(!back.chordTypes[TSAbsPitLevel::Augmented] && back.chordTypes[TSAbsPitLevel::Major]);
    QVERIFY(back.answerByChoice && !back.answerByKeyboard);
    QCOMPARE(back.minInterval, 13);
    QVERIFY(!back.usePianoOnly);
    QCOMPARE(back.tuningA, 435);
    QCOMPARE(back.startNoteRange.range.rangeKind, 3);
    QCOMPARE(back.startNoteRange.range.low.midiNote(), 48);
    QCOMPARE(back.startNoteRange.range.high.midiNote(), 72);
}

// Takes each supplied level through reading, checking and generating, as a student would meet it.
// Levels without notes of their own then have 40 questions tested against the range they should
// fall back to.
void TestAbsPit::suppliedLevelsPassAndGenerate()
{
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("select LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = 242 and SYLLABUS_NUM = 15 "
                   "and LEVEL_DEF_NUM < 1000000 order by LEVEL_SEQ_NUM"));
    // The topic's default range as the topic manager reads it from its row.
    QSqlQuery topicRow(fx.database());
    QVERIFY(topicRow.exec("select DEFAULT_RANGE_TYPE, DEFAULT_RANGE_START, DEFAULT_RANGE_FINISH from G_TOPICS "
                          "where TOPIC_NUM = 242")
            && topicRow.next());
    // The topic object is shared by the tests, so its range is kept here and restored after the
    // loop.
    const TPitchRange keptRange = absPitTopic().defaultRange;
    readTopicRange(absPitTopic().defaultRange, topicRow.value(0).toString(), topicRow.value(1).toString(),
                   topicRow.value(2).toString());
    const int defaultLow = absPitTopic().defaultRange.low.midiNote();
    const int defaultHigh = absPitTopic().defaultRange.high.midiNote();
    QVERIFY(absPitTopic().defaultRange.isValid());
    int count = 0;
    while (q.next()) {
        const int num = q.value(0).toInt();
        TTaskResult r;
        TTopicLevelBatch batch(fx.database());
        batch.addLevel(num, 242, QStringLiteral("S_ABSPIT"));
        TSqlQuery read;
        QVERIFY2(batch.fetch(r, false) && batch.query(r, read, num, QStringLiteral("S_ABSPIT")) && read.next(),
                 qPrintable(r.text()));
        // A new drill for each level keeps state from one level's questions out of the next.
        TSAbsPitDrill drill(&absPitTopic());
        auto *level = new TSAbsPitLevel(&drill);
        level->readValues(read);
        // as the drill reads its levels: a vocal range is the student's
        level->setVoiceRange(drill.userVocalRange());
        QVERIFY2(level->startNoteRange.readMessage.isEmpty(), qPrintable(level->startNoteRange.readMessage));
        QVERIFY2(level->check().isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(level->check())));
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        QVERIFY2(drill.checkQuestionGeneration(r, QStringLiteral("Absolute Pitch")),
                 qPrintable(QStringLiteral("%1: %2").arg(num).arg(r.details())));
        // a level without notes of its own asks inside the topic's default
        // range; one that only asks for sung notes, inside the student's voice
        const bool sungOnly = level->questionTypes[TSAbsPitLevel::Recall] && !level->questionTypes[TSAbsPitLevel::OnePitch]
                              && !level->questionTypes[TSAbsPitLevel::TwoPitches] && !level->questionTypes[TSAbsPitLevel::Chord];
        const TPitchRange voice = drill.userVocalRange();
        // Recall alone is limited by the student's voice; a level with some other question type as
        // well is held to the topic's default range.
        const int low = sungOnly ? voice.low.midiNote() : defaultLow;
        const int high = sungOnly ? voice.high.midiNote() : defaultHigh;
        // Kind 3 carries its own notes, so the fallback range does not apply to it.
        if (level->startNoteRange.range.rangeKind != 3)
            for (int i = 0; i < 40; ++i) {
                QCOMPARE(drill.generateQuestion(), QString());
                for (const TMidiPlayNote &n : qAsConst(drill.questionList))
                    QVERIFY2(n.noteNum >= low && n.noteNum <= high,
                             qPrintable(QStringLiteral("%1: %2").arg(num).arg(n.noteNum)));
            }
        ++count;
    }
    absPitTopic().defaultRange = keptRange;
    // Guards against a query that finds no rows, in which case the loop would pass without testing
    // anything.
    QVERIFY(count >= 10);
    QCOMPARE(scalar(fx.database(), "select TOPIC_INDEX from G_TOPIC_GROUPS where APP_NUM = 1 and TOPIC_NUM = 242"), 4);
}

void TestAbsPit::onePitchAndRecallInANarrowRange()
{
    // Pitch class 0 within 60 to 60 leaves middle C as the one possible note, so the question type
    // is all that varies between draws.
    Drill d("1r", {0}, 60, 60);
    // A fixed seed makes the draws repeatable, so the later demand that both types turn up in 30
    // questions cannot fail by chance.
    seedRandom(1);
    QSet<int> types;
    for (int i = 0; i < 30; ++i) {
        QCOMPARE(d.generate(), QString());
        QCOMPARE(d.numbers(), QList<int>{60});
        types << d.drill.questionType;
        if (d.drill.isRecall())
            QCOMPARE(d.drill.prompt, QStringLiteral("Sing %1 into the microphone.").arg(d.drill.questionList.describePitches()));
        else
            QCOMPARE(d.drill.prompt, QStringLiteral("Enter the played pitch."));
        // Recall is answered by singing, so the piano is closed to it and open for the played
        // pitch.
        QVERIFY(d.drill.controllers.pianoAllowed == !d.drill.isRecall());
    }
    QCOMPARE(types, (QSet<int>{0, 3}));
    // Two pitches need a second, higher note, which a range of one note cannot hold.
    Drill two("2", {0}, 60, 60);
    QCOMPARE(two.generate(), QStringLiteral("Unable to generate two pitches within the range"));
}

// "U" and "D" levels store no notes: without a default range of the topic
// the questions lie in the editor's default range.
void TestAbsPit::rangeWithoutNotes()
{
    // Blanks the topic's range to force the last fallback; it is restored below so that other
    // tests see the original.
    const TPitchRange keptRange = absPitTopic().defaultRange;
    absPitTopic().defaultRange = TPitchRange();
    for (int kind : {0, 1}) {
        Drill d("1", all(), 0, 0);
        // Replaces the range set by Drill, whose kind 3 would count as the level's own notes.
        d.level->startNoteRange.range = TPitchRange();
        d.level->startNoteRange.range.rangeKind = kind;
        QSet<int> seen;
        for (int i = 0; i < 60; ++i) {
            QCOMPARE(d.generate(), QString());
            const int n = d.numbers().value(0);
            QVERIFY2(n >= defaultRangeBottom().midiNote() && n <= defaultRangeTop().midiNote(), qPrintable(QString::number(n)));
            seen << n;
        }
        // More than five different notes in 60 draws rules out a fallback to one fixed note or to
        // a very narrow range.
        QVERIFY(seen.size() > 5);
    }
    absPitTopic().defaultRange = keptRange;
}

// The smallest interval comes from the level and the largest is an octave. These cases move the
// minimum up to that ceiling, past it, and back to the default.
void TestAbsPit::twoPitchIntervals()
{
    Drill d("2", all(), 48, 84);
    // The minimum equals the ceiling, so exactly 12 semitones remain possible, such as 48 with 60.
    d.level->minInterval = 12;
    seedRandom(2);
    for (int i = 0; i < 40; ++i) {
        QCOMPARE(d.generate(), QString());
        const QList<int> n = d.numbers();
        QCOMPARE(n.size(), 2);
        QCOMPARE(n.at(1) - n.at(0), 12);
        QCOMPARE(d.drill.playedList.at(0).duration, 0);
        QCOMPARE(d.drill.playedList.at(1).duration, 1);
    }
    // 13 lies above the ceiling, so generation fails although the range of 36 semitones would have
    // room. Repeating it shows that the failure does not depend on the draw.
    d.level->minInterval = 13;
    for (int i = 0; i < 5; ++i)
        QCOMPARE(d.generate(), QStringLiteral("Unable to generate two pitches within the range"));
    d.level->minInterval = 0; // read as the perfect fifth
    for (int i = 0; i < 40; ++i) {
        QCOMPARE(d.generate(), QString());
        QVERIFY(d.numbers().at(1) - d.numbers().at(0) >= 7);
    }
    // From here both ends are tested: an allowed gap runs from 7 to 12.
    d.level->minInterval = 7;
    for (int i = 0; i < 40; ++i) {
        QCOMPARE(d.generate(), QString());
        const int gap = d.numbers().at(1) - d.numbers().at(0);
        QVERIFY(gap >= 7 && gap <= 12);
    }
}

// For sine tones the bottom of the range is raised to 48, so 36 to 60 yields notes from 48 to 60.
void TestAbsPit::sineTonesStayAbove48()
{
    Drill d("1", all(), 36, 60);
    // With MIDI off, a sine tone is the one play method left, which makes the sineTone flag below
    // predictable.
    d.level->allowMidi = false;
    seedRandom(3);
    for (int i = 0; i < 60; ++i) {
        QCOMPARE(d.generate(), QString());
        QVERIFY(d.drill.sineTone);
        QVERIFY(d.numbers().at(0) >= 48);
    }
    // Now the whole range lies under 48, and the expected result is an error, not a lower note.
    setRange(d.level, 36, 47);
    QCOMPARE(d.generate(), QStringLiteral("Unable to generate one pitch within the range"));
}

// Chords are built upwards from a root of an allowed pitch class and have to fit the range whole.
// With C alone in 48 to 72, the root is 48 or 60; 72 would leave no room above it.
void TestAbsPit::chords()
{
    Drill d("c", {0}, 48, 72);
    seedRandom(4);
    QSet<int> spans;
    for (int i = 0; i < 60; ++i) {
        QCOMPARE(d.generate(), QString());
        const QList<int> n = d.numbers();
        // Triads have three notes and the dominant seventh four.
        QVERIFY(n.size() == 3 || n.size() == 4);
        QCOMPARE(n.at(0) % 12, 0);
        QVERIFY(n.last() <= 72);
        spans << n.last() - n.first();
        for (const TMidiPlayNote &note : d.drill.questionList)
            QCOMPARE(note.duration, 2);
        QCOMPARE(d.drill.prompt, QStringLiteral("Enter the notes of the chord."));
    }
    // The spans identify the chords: 6 is diminished, 7 major or minor, 8 augmented and 10 the
    // dominant seventh. The set is complete only if the 60 draws reach each of these spans.
    QCOMPARE(spans, (QSet<int>{6, 7, 8, 10}));
    // Entered top first is still correct.
    d.level->chordTypes[1] = d.level->chordTypes[2] = d.level->chordTypes[3] = d.level->chordTypes[4] = false;
    // Type 0 is the one left on. It gives the root, 4 and 7 semitones above, so a root of 48 makes
    // 48, 52, 55.
    QCOMPARE(d.generate(), QString());
    const int root = d.numbers().at(0);
    QCOMPARE(d.numbers(), (QList<int>{root, root + 4, root + 7}));
    // Answers are appended, so the list is emptied first, here and before each new answer in the
    // other tests.
    d.drill.enteredList.clear();
    d.drill.enteredList.appendNoteByNumber(root + 7, 1, 0, true);
    d.drill.enteredList.appendNoteByNumber(root + 4, 1, 0, true);
    d.drill.enteredList.appendNoteByNumber(root, 1, 0, true);
    QCOMPARE(d.drill.isAnswerCorrect(), QString());
    // The result replays the chord broken, then whole.
    QVERIFY(d.drill.answerList.size() > 3);
}

// A single pitch is marked by its sound, not its spelling: C sharp and D flat in octave 5 are both
// accepted for note 61. The octave still counts, as C sharp in octave 6 is refused.
void TestAbsPit::marking()
{
    Drill d("1", {1}, 61, 61);
    d.level->allowSineWaves = false;
    QCOMPARE(d.generate(), QString());
    QCOMPARE(d.numbers(), QList<int>{61});
    d.drill.enteredList.clear();
    d.drill.enteredList.appendNote(TPitch(TNoteNameClass::nnCsh, 5), 1);
    QCOMPARE(d.drill.isAnswerCorrect(), QString());
    d.drill.enteredList.clear();
    d.drill.enteredList.appendNote(TPitch(TNoteNameClass::nnDfl, 5), 1);
    QCOMPARE(d.drill.isAnswerCorrect(), QString());
    d.drill.enteredList.clear();
    d.drill.enteredList.appendNote(TPitch(TNoteNameClass::nnCsh, 6), 1);
    // Copied before marking, so that the expected message describes the notes as entered, whatever
    // marking does to the drill's list.
    TMidiPlayNoteList entered = d.drill.enteredList;
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("The required note was %1.  You entered %2.")
                                            .arg(d.drill.questionList.describePitches(), entered.describePitches()));
    // C within 48 to 60 allows just the pair 48 and 60. Entering 48 alone is incomplete and brings
    // the plural form of the message.
    Drill two("2", {0}, 48, 60);
    QCOMPARE(two.generate(), QString());
    two.drill.enteredList.clear();
    two.drill.enteredList.appendNoteByNumber(48, 1, 0, true);
    QVERIFY(two.drill.isAnswerCorrect().startsWith(QStringLiteral("The required notes were ")));
}

// The clef changes at middle C: 59 gives clef 1 and 60 gives clef 0.
void TestAbsPit::clefFollowsTheFirstNote()
{
    Drill b("1", {11}, 59, 59);
    QCOMPARE(b.generate(), QString());
    QCOMPARE(b.drill.clef, 1);
    Drill c("1", {0}, 60, 60);
    QCOMPARE(c.generate(), QString());
    QCOMPARE(c.drill.clef, 0);
    QCOMPARE(c.drill.program, 1);
    // Without the piano restriction the program may vary and could still be 1, so the test checks
    // bounds and not a change.
    c.level->usePianoOnly = false;
    QCOMPARE(c.generate(), QString());
    QVERIFY(c.drill.program >= 1 && c.drill.program <= 76);
}

// Both staves of the result page, question and answer, should be laid out alike, so the same
// checks run on the two.
void TestAbsPit::resultStavesAreCentredIn44()
{
    Drill d("2", {0, 4, 7}, 60, 72);
    QCOMPARE(d.generate(), QString());
    d.drill.enteredList.clear();
    // 61 and 66 are pitch classes 1 and 6, which the level does not allow, so the answer is wrong
    // whichever pair was asked.
    d.drill.enteredList.appendNoteByNumber(61, 1, 0, true);
    d.drill.enteredList.appendNoteByNumber(66, 1, 0, true);
    d.drill.checkAnswer();
    QVERIFY(!d.drill.answerCorrect);
    // The host has to outlive the use of the page and its staves, so it is a local of the whole
    // test.
    QWidget host;
    TResultForm *page = d.drill.createResultWidget(&host);
    QVERIFY(page);
    for (TNotation *staff : {page->upperNotation(), page->lowerNotation()}) {
        QCOMPARE(staff->justified, int(njSingleMiddle));
        QVERIFY(staff->timeSigDraw);
        TNotationMeasure *bar = staff->partAt(0)->measureAt(0);
        QVERIFY(bar);
        QCOMPARE(bar->timeSignature, int(TTimeSigClass::ts44));
    }
}

void TestAbsPit::noQuestionType()
{
    // check() refuses such a level, but Drill skips that step, so the generator must report the
    // empty choice itself.
    Drill d("", all(), 48, 72);
    QCOMPARE(d.generate(), QStringLiteral("TSAbsPitDrill::generateQuestion: No question type to choose from."));
}

// Follows one level through the editor: setLevel() attaches it, readLevel() fills the widgets and
// writeLevel() stores them back. Each stage begins from the widget state left by the one before,
// so the order of the blocks matters.
void TestAbsPit::editor()
{
    Drill d("12", all(), 48, 72);
    // An interval of 0 is shown as the perfect fifth and saved as 7, so opening and saving a level
    // replaces the 0.
    d.level->minInterval = 0;
    d.level->tuningA = 442;
    TSAbsPitLevelEditor editor;
    editor.setLevel(&d.drill);
    editor.readLevel();
    auto *combo = editor.findChild<TComboBox *>(QStringLiteral("minInterval"));
    // Twelve entries ending in the octave give one for each semitone step from 1 to 12, which puts
    // the fifth, 7 semitones, at index 6.
    QCOMPARE(combo->count(), 12);
    QCOMPARE(combo->currentText(), QStringLiteral("perfect 5th"));
    QCOMPARE(combo->itemText(11), QStringLiteral("perfect 8ve"));
    auto *tuning = editor.findChild<QSpinBox *>(QStringLiteral("tuning"));
    QCOMPARE(tuning->value(), 442);
    QCOMPARE(tuning->minimum(), 435);
    QCOMPARE(tuning->maximum(), 445);
    // The groups follow the question types: two pitches are on, so the interval can be edited,
    // while chords are off.
    QVERIFY(editor.findChild<QGroupBox *>(QStringLiteral("MinIntervalGroup"))->isEnabled());
    QVERIFY(!editor.findChild<QGroupBox *>(QStringLiteral("ChordGroup"))->isEnabled());
    editor.writeLevel();
    QCOMPARE(d.level->minInterval, 7);
    QCOMPARE(d.level->tuningA, 442);

    // Only recall: the answer means are disabled but written back as they were.
    d.level->answerByChoice = false;
    d.level->answerByKeyboard = true;
    // The level was changed directly, so the widgets must be filled again or writeLevel() would
    // save their old state over it.
    editor.readLevel();
    // click() toggles, and these two boxes are on because the level was made with types "12", so
    // this switches them off. It also sends the clicked signal, as a user's click would, which
    // setChecked() does not.
    for (const char *name : {"identifyPitch", "identify2Pitches"})
        editor.findChild<QCheckBox *>(QLatin1String(name))->click();
    editor.findChild<QCheckBox *>(QStringLiteral("pitchRecall"))->click();
    QVERIFY(!editor.findChild<QGroupBox *>(QStringLiteral("AnswerByGroup"))->isEnabled());
    QVERIFY(!editor.findChild<QGroupBox *>(QStringLiteral("SineGroup"))->isEnabled());
    editor.writeLevel();
    QVERIFY(!d.level->questionTypes[0] && !d.level->questionTypes[1] && d.level->questionTypes[3]);
    // The unequal pair, false and true, would expose a disabled group that is saved as all off or
    // all on.
    QVERIFY(!d.level->answerByChoice && d.level->answerByKeyboard);
    QCOMPARE(d.level->check(), QString());

    editor.findChild<QRadioButton *>(QStringLiteral("midiRandom"))->setChecked(true);
    editor.findChild<QCheckBox *>(QStringLiteral("chordsDim"))->setChecked(false);
    editor.writeLevel();
    QVERIFY(!d.level->usePianoOnly);
    QVERIFY(!d.level->chordTypes[TSAbsPitLevel::Diminished]);

    // Turns chord questions on before the window is shown and its picture saved.
    editor.findChild<QCheckBox *>(QStringLiteral("identifyChord"))->click();
    // At least 720 by 355, and larger if the layout needs it, so that the size does not squeeze
    // the widgets in the picture.
    editor.resize(editor.minimumSizeHint().expandedTo(QSize(720, 355)));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCOMPARE(editor.tabText(0), QStringLiteral("Custom Level"));
    QCOMPARE(leftoverText(&editor), QString());
    QVERIFY(saveShot(&editor, QStringLiteral("abspit_editor")));
}

// The test class is declared in this source file, so its generated meta-object code has to be
// included at the end, after the class definition.
QTEST_MAIN(TestAbsPit)
#include "tst_abspit.moc"
