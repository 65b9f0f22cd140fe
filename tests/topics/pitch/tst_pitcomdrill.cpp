/*
 * Tests how the pitch comparison drill makes questions and judges answers. DrillWithLevel joins a
 * drill to one open-ended level; a test narrows the level, seeds the random generator, calls
 * next() and reads the result from the drill's fields. The slots run in declaration order, and
 * that order matters: melodyErrorIsTheQuestionError() needs the shared melody tables empty, and
 * melodyQuestion() fills them for the rest of the run. The last test goes through the levels
 * supplied in the database.
 */
#include <QtTest>

#include <QSqlQuery>

#include "database/sqlquery.h"
#include "core/random.h"
#include "drills/topiclevelbatch.h"
#include "sound/sources/midiinstruments.h"
#include "tests/support/firebirdfixture.h"
#include "theory/interval.h"
#include "theory/melodydata.h"
#include "theory/rhythmfragment.h"
#include "theory/timesig.h"
#include "topics/pitch/spitcomdrill.h"
#include "topics/pitch/spitcomlevel.h"
#include "topics/pitch/spitcomtopic.h"

namespace {

// A drill with one level that allows all twelve pitch classes, higher and lower, and a fixed first
// instrument. Tests change the level's fields before calling next().
struct DrillWithLevel {
    DrillWithLevel()
        : drill(&pitComTopic())
    {
        level = new TSPitComLevel(&drill);
        for (bool &b : level->notes.pitchClasses)
            b = true;
        level->allowHigher = level->allowLower = true;
        // The level is already a QObject child of the drill, so the drill's level list must not
        // own it as well.
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        drill.drillOptions.randomInstrument = false;
        drill.drillOptions.instrumentNumber = 41;
    }
    // Makes a new question and returns the error text, which is empty when it worked. Tests
    // compare it with QString() so that a failure prints the drill's own message.
    QString next()
    {
        TTaskResult r;
        drill.startQuestion(r);
        return r.text();
    }
    TSPitComDrill drill;
    TSPitComLevel *level;
};

bool inProgramTable(int program)
{
    for (int p : kRandomMidiPrograms)
        if (p == program)
            return true;
    return false;
}

// Leaves out entries that make no sound, so first() and last() are the outer notes of what is
// heard.
QList<int> soundingNumbers(const TMidiPlayNoteList &notes)
{
    QList<int> list;
    for (const TMidiPlayNote &n : notes)
        if (n.isSounding())
            list << n.noteNum;
    return list;
}

} // namespace

class TestPitComDrill : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void twoNoteQuestionPlayString();
    void directionsFollowTheLevel();
    void lonePairsSpellTheUsualInterval();
    void sameIsForcedAboutAThird();
    void instruments_data();
    void instruments();
    void differentProgramNeverRepeatsTheFirst();
    void judging_data();
    void judging();
    void levelWithoutPairsGivesTheCheckMessage();
    void melodyErrorIsTheQuestionError();
    void melodyQuestion();
    void suppliedLevelsGenerate();

private:
    TFirebirdFixture fx;
};

void TestPitComDrill::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
}

void TestPitComDrill::twoNoteQuestionPlayString()
{
    DrillWithLevel d;
    seedRandom(1);
    QCOMPARE(d.next(), QString());
    const TMidiPlayNoteList &notes = d.drill.questionNotes;
    // The list alternates callback, first note, callback, second note, callback, so the notes sit
    // at 1 and 3.
    QCOMPARE(notes.size(), 5);
    QVERIFY(notes.at(0).callBack && notes.at(2).callBack && notes.at(4).callBack);
    QCOMPARE(notes.at(1).noteNum, d.drill.firstNote);
    QCOMPARE(notes.at(1).channel, 1);
    QCOMPARE(notes.at(3).noteNum, d.drill.secondNote);
    // The two notes are on different channels, which lets each have its own instrument.
    QCOMPARE(notes.at(3).channel, 2);
    QCOMPARE(notes.at(1).duration, 2);
    QCOMPARE(notes.at(3).duration, 2);
    QCOMPARE(d.drill.questionSMF.timeSig(), int(TTimeSigClass::ts44));
    QCOMPARE(d.drill.questionSMF.tempo(), 90);
    QVERIFY(!d.drill.metronomeNeeded);
    QCOMPARE(d.drill.instructions, QStringLiteral("Compare these two notes."));
    QCOMPARE(d.drill.answerCaption, QStringLiteral("The second note was ..."));
    QCOMPARE(d.drill.melodyBars, 0);
}

void TestPitComDrill::directionsFollowTheLevel()
{
    DrillWithLevel d;
    d.level->minInterval = 3;
    d.level->maxInterval = 7;
    seedRandom(5);
    for (int i = 0; i < 200; ++i) {
        QCOMPARE(d.next(), QString());
        // The level leaves allowSame at its default of false, so a repeated note must not turn up.
        QVERIFY(d.drill.correctAnswer != TSPitComDrill::Same);
        const int diff = qAbs(d.drill.secondNote - d.drill.firstNote);
        QVERIFY2(diff >= 3 && diff <= 7, qPrintable(QString::number(diff)));
        // The answer is checked against the notes themselves: 60 then 65 is a step of 5 and must
        // be Higher, 65 then 60 must be Lower.
        QCOMPARE(d.drill.correctAnswer,
                 d.drill.secondNote > d.drill.firstNote ? int(TSPitComDrill::Higher) : int(TSPitComDrill::Lower));
    }
}

// G#4 to E5 is written so, a minor sixth, not as Ab4 to E5.
void TestPitComDrill::lonePairsSpellTheUsualInterval()
{
    DrillWithLevel d;
    d.level->minInterval = 1;
    d.level->maxInterval = 12;
    seedRandom(9);
    int checked = 0;
    for (int i = 0; i < 300; ++i) {
        QCOMPARE(d.next(), QString());
        QList<TPitch> pitches;
        for (const TMidiPlayNote &n : d.drill.questionNotes)
            if (n.isSounding())
                pitches << TPitch(n.noteName, n.octave);
        QCOMPARE(pitches.size(), 2);
        const int semitones = d.drill.secondNote - d.drill.firstNote;
        // Six semitones have two common names, augmented fourth and diminished fifth, so there is
        // no single usual spelling to compare with.
        if (qAbs(semitones) == 6)
            continue;
        const bool up = semitones >= 0;
        // The interval is measured from the lower note to the upper one, so a falling pair is
        // swapped. G#4 to E5 is 68 to 76, 8 semitones, and has to be named a minor sixth; Ab4 to
        // E5 has the same 8 semitones but is an augmented fifth.
        const int named = intervalBetweenPitches(up ? pitches.at(0) : pitches.at(1), up ? pitches.at(1) : pitches.at(0));
        QVERIFY2(named == intervalForSemitones(semitones),
                 qPrintable(QStringLiteral("%1 to %2").arg(noteNameText(pitches.at(0).noteName, false),
                                                           noteNameText(pitches.at(1).noteName, false))));
        ++checked;
    }
    // Makes sure the skipped tritones have not left the loop with too little to check.
    QVERIFY(checked > 100);
}

void TestPitComDrill::sameIsForcedAboutAThird()
{
    DrillWithLevel d;
    d.level->allowSame = true;
    seedRandom(9);
    int same = 0;
    for (int i = 0; i < 300; ++i) {
        QCOMPARE(d.next(), QString());
        if (d.drill.correctAnswer == TSPitComDrill::Same) {
            QCOMPARE(d.drill.secondNote, d.drill.firstNote);
            ++same;
        }
    }
    // A third of 300 is 100; the limits of 75 and 150 allow a share from 25 to 50 percent, since
    // chance moves the count.
    QVERIFY2(same >= 75 && same <= 150, qPrintable(QString::number(same)));
}

void TestPitComDrill::instruments_data()
{
    // The pair false and false has no row, because the level's own check refuses a level that
    // allows neither instrument.
    QTest::addColumn<bool>("sameAllowed");
    QTest::addColumn<bool>("diffAllowed");
    QTest::newRow("only same") << true << false;
    QTest::newRow("only different") << false << true;
    QTest::newRow("either") << true << true;
}

void TestPitComDrill::instruments()
{
    QFETCH(bool, sameAllowed);
    QFETCH(bool, diffAllowed);
    DrillWithLevel d;
    d.level->instrumentSame = sameAllowed;
    d.level->instrumentDiff = diffAllowed;
    seedRandom(13);
    int sameCount = 0;
    for (int i = 0; i < 100; ++i) {
        QCOMPARE(d.next(), QString());
        // randomInstrument is off, so the first instrument stays at 41 and a second one of 41 can
        // be counted as the same.
        QCOMPARE(d.drill.firstInstrument, 41);
        if (d.drill.secondInstrument == 41)
            ++sameCount;
        else
            QVERIFY(inProgramTable(d.drill.secondInstrument));
    }
    if (!diffAllowed)
        QCOMPARE(sameCount, 100);
    else if (!sameAllowed)
        QCOMPARE(sameCount, 0);
    else
        QVERIFY(sameCount > 20 && sameCount < 80);
}

void TestPitComDrill::differentProgramNeverRepeatsTheFirst()
{
    // A first program inside the table is the hard case: a plain draw hits
    // it now and then.
    DrillWithLevel d;
    d.level->instrumentSame = false;
    d.level->instrumentDiff = true;
    d.drill.drillOptions.instrumentNumber = 1;
    seedRandom(17);
    for (int i = 0; i < 200; ++i) {
        QCOMPARE(d.next(), QString());
        QVERIFY(d.drill.secondInstrument != d.drill.firstInstrument);
    }
    // Past the bound of redraws the table's next entry is taken.
    for (int p : kRandomMidiPrograms) {
        // Asked directly for each program in the table, including the last one, which has no entry
        // after it.
        const int other = TSPitComDrill::differentProgram(p);
        QVERIFY(other != p);
        QVERIFY(inProgramTable(other));
    }
}

void TestPitComDrill::judging_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("information");
    QTest::newRow("lower") << 67 << 60 << "The second note was LOWER than the first.";
    QTest::newRow("higher") << 60 << 67 << "The second note was HIGHER than the first.";
    QTest::newRow("same") << 64 << 64 << "The second note was the SAME as the first.";
}

void TestPitComDrill::judging()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, information);
    DrillWithLevel d;
    for (bool &b : d.level->notes.pitchClasses)
        b = false;
    d.level->notes.pitchClasses[first % 12] = true;
    d.level->notes.pitchClasses[second % 12] = true;
    d.level->allowSame = first == second;
    d.level->allowHigher = second > first;
    d.level->allowLower = second < first;
    // Equal limits leave one interval. For the row "lower", pitch classes 7 and 0 with a step of 7
    // allow 67 to 60; going down from 60 would reach 53, pitch class 5, which is switched off.
    d.level->minInterval = qAbs(second - first);
    d.level->maxInterval = qAbs(second - first);
    // Search a seed that draws exactly this pair.
    bool found = false;
    for (quint32 seed = 1; seed < 500 && !found; ++seed) {
        seedRandom(seed);
        // Each seed must give a valid question, even when it is not the pair looked for.
        QCOMPARE(d.next(), QString());
        found = d.drill.firstNote == first && d.drill.secondNote == second;
    }
    QVERIFY(found);
    QCOMPARE(d.drill.questionInformation(), information);
    // Tries all three answer codes on the same question: the correct one gives an empty string,
    // the other two give the sentence that names the right answer.
    for (int code = 0; code < 3; ++code) {
        d.drill.answer = code;
        QCOMPARE(d.drill.isAnswerCorrect(), code == d.drill.correctAnswer ? QString() : information);
    }
}

void TestPitComDrill::levelWithoutPairsGivesTheCheckMessage()
{
    DrillWithLevel d;
    for (bool &b : d.level->notes.pitchClasses)
        b = false;
    d.level->notes.pitchClasses[0] = true;
    d.level->notes.pitchClasses[7] = true;
    d.level->minInterval = 1;
    d.level->maxInterval = 4;
    // C and G are 5 or 7 semitones apart and each is 12 from its own octave, so nothing falls
    // within 1 to 4.
    QCOMPARE(d.next(), QStringLiteral("The allowed notes do not form any allowed intervals."));
    // A failed question must leave no notes behind that could still be played.
    QVERIFY(d.drill.questionNotes.isEmpty());
}

void TestPitComDrill::melodyErrorIsTheQuestionError()
{
    // The melody reference data is not loaded yet: the generator's own
    // message comes back unchanged.
    DrillWithLevel d;
    d.level->melodyBars = 1;
    seedRandom(2);
    const QString text = d.next();
    QVERIFY(!text.isEmpty());
    // Only the word is looked for, so the generator may change the rest of its message.
    QVERIFY2(text.contains(QLatin1String("melody"), Qt::CaseInsensitive), qPrintable(text));
}

void TestPitComDrill::melodyQuestion()
{
    TTaskResult result;
    // These calls fill shared tables that stay loaded after this test.
    QVERIFY2(timeSigData().readDB(result, fx.database()), qPrintable(result.text()));
    QVERIFY2(rhythmFragments().load(result, fx.database()), qPrintable(result.text()));
    int rows = 0;
    const QStringList errors = melodyData().load(fx.database(), rows);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));

    DrillWithLevel d;
    d.level->allowSame = true;
    // A different instrument is allowed here on purpose: the check on secondInstrument below shows
    // that a melody keeps to one instrument all the same.
    d.level->instrumentDiff = true;
    for (int bars = 1; bars <= 3; ++bars) {
        d.level->melodyBars = bars;
        for (quint32 seed = 1; seed <= 20; ++seed) {
            // Gives each of the 60 combinations its own seed, because bars stays below 31: from 32
            // for seed 1 with 1, up to 623 for seed 20 with 3.
            seedRandom(seed * 31 + bars);
            QCOMPARE(d.next(), QString());
            // The level stores a code and not a number of bars: 1, 2 and 3 become 2, 4 and 8 bars.
            QCOMPARE(d.drill.melodyBars, 1 << bars);
            const QList<int> numbers = soundingNumbers(d.drill.questionNotes);
            // More than two notes shows that a real melody was made and not the plain two-note
            // question.
            QVERIFY(numbers.size() > 2);
            QCOMPARE(numbers.first(), d.drill.firstNote);
            QCOMPARE(numbers.last(), d.drill.secondNote);
            QCOMPARE(d.drill.secondInstrument, d.drill.firstInstrument);
            QVERIFY(d.drill.metronomeNeeded);
            QCOMPARE(d.drill.answerCaption, QStringLiteral("The last note of the melody was ..."));
            for (const TMidiPlayNote &n : d.drill.questionNotes)
                QVERIFY(!n.callBack);
        }
    }
}

void TestPitComDrill::suppliedLevelsGenerate()
{
    QSqlQuery q(fx.database());
    // The upper limit keeps out level numbers from 1000000 up, so only supplied levels are read.
    QVERIFY(q.exec("select LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = 236 and SYLLABUS_NUM = 15 "
                   "and LEVEL_DEF_NUM < 1000000 order by LEVEL_SEQ_NUM"));
    int levels = 0;
    while (q.next()) {
        const int num = q.value(0).toInt();
        TTaskResult r;
        TTopicLevelBatch batch(fx.database());
        batch.addLevel(num, 236, QStringLiteral("S_PITCOM"));
        TSqlQuery row;
        // The steps depend on each other and stop at the first failure: fetch the batch, take this
        // level's query from it, then move to its row.
        QVERIFY2(batch.fetch(r, false) && batch.query(r, row, num, QStringLiteral("S_PITCOM")) && row.next(),
                 qPrintable(r.text()));
        // A fresh drill for each level, so no setting carries over from the one before.
        DrillWithLevel d;
        d.level->readValues(row);
        for (quint32 seed = 1; seed <= 50; ++seed) {
            seedRandom(seed);
            const QString text = d.next();
            // The message names level and seed, which is enough to repeat a failing question.
            QVERIFY2(text.isEmpty(), qPrintable(QStringLiteral("level %1 seed %2: %3").arg(num).arg(seed).arg(text)));
        }
        ++levels;
    }
    // Without this, a query that found no levels would let the test pass.
    QVERIFY(levels >= 10);
}

QTEST_MAIN(TestPitComDrill)
#include "tst_pitcomdrill.moc"
