/*
 * Tests the sight singing drill against a database built from the project scripts. Stored rows are
 * read into levels, a level generates a melody with its musical context, and the sung notes are
 * then marked against that melody. Most of the generation tests set the random seed first, so a
 * failing melody can be produced again. The database is shared by the whole class, so a test that
 * adds rows has to remove them if later ones must not see them.
 */
#include <QtTest>

#include "drills/drillcontext.h"

#include <QSqlQuery>

#include "core/random.h"
#include "database/sqlquery.h"
#include "drills/topiclevelbatch.h"
#include "sigsinsupport.h"
#include "topics/pitch/spitcomtopic.h"

namespace {
// Reads one number from the database. -999 stands for a failed query or no row and -998 for NULL,
// so neither can be mistaken for the stored 0 or 1 that the tests expect.
int scalar(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -999;
    return q.value(0).isNull() ? -998 : q.value(0).toInt();
}

// Lists the notes that start, in event order, so a chord appears as several entries in a row. A
// note-on with velocity 0 is skipped because MIDI uses it as a note-off; counting it would list
// the note twice.
QList<int> events(const TSMF &smf)
{
    QList<int> notes;
    for (const TMidiEvent &e : smf.events)
        if (e.type == metNoteOn && e.data2() > 0)
            notes << e.data1();
    return notes;
}
// A student whose record gives a vocal range.
class TVoiceStudent : public IDrillStudent
{
public:
    // Range and voice are set independently, so a test can combine voice 2 with a range of 41 to
    // 62 and see which of them the drill follows.
    TVoiceStudent(const TPitchRange &range, int voice) : range(range), voice(voice) {}
    int drillUserNum() const override { return 1; }
    TPitchRange voiceRange() const override { return range; }
    int voiceType() const override { return voice; }
    int progressLevel(int, int) const override { return 0; }
    bool showsCorrectFeedback() const override { return true; }
    // Reports success without storing anything, which is enough for a drill that runs without a
    // user record.
    bool storeShowCorrectFeedback(TTaskResult &, QSqlDatabase, bool) override { return true; }
    TPitchRange range;
    int voice;
};
} // namespace

class TestSigSin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void newLevel();
    void pitchRange_data();
    void pitchRange();
    void storedRow();
    void barsAndNotes_data();
    void barsAndNotes();
    void contextAndFirstNote();
    void tonicChordFollowsTheTonality_data();
    void tonicChordFollowsTheTonality();
    void voiceClefIsTrebleWithoutAUser();
    void voiceClefFollowsTheStudent_data();
    void voiceClefFollowsTheStudent();
    void informationText();
    void octaveLowAnswer();
    void suppliedLevels();

private:
    // Fills the level and its sub-levels. On failure it returns false with the reason in error,
    // and the level may already be partly filled.
    bool readLevel(int levelNum, TSSigSinLevel &level, QString *error);
    TFirebirdFixture fx;
};

// The melody reference data is loaded through the fixture, so the database has to exist first. The
// loader returns its error as text, and an empty string means success.
void TestSigSin::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    const QString error = loadMelodyReference(fx);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    registerPitchTopics();
}

// A new level starts with 3 pitches, the smallest number that its check accepts.
void TestSigSin::newLevel()
{
    TSSigSinLevel level;
    QCOMPARE(level.numPitches, 3);
    QVERIFY(level.melody.clefs.voiceClefOffered);
    QVERIFY(level.controllers.solfegeAllowed && level.controllers.pianoAllowed);
}

// The rows sit on both sides of each limit: 2 and 17 are refused, 3 and 16 are accepted.
void TestSigSin::pitchRange_data()
{
    QTest::addColumn<int>("pitches");
    QTest::addColumn<bool>("ok");
    QTest::newRow("2") << 2 << false;
    QTest::newRow("3") << 3 << true;
    QTest::newRow("16") << 16 << true;
    QTest::newRow("17") << 17 << false;
}

void TestSigSin::pitchRange()
{
    QFETCH(int, pitches);
    QFETCH(bool, ok);
    SigSinDrill d(pitches);
    // Comparing the complete text also proves that the rest of the helper's level is valid;
    // another complaint would make the accepted rows fail.
    QCOMPARE(d.level->check(), ok ? QString() : QStringLiteral("Number of pitches must be in the range 3 to 16."));
}

bool TestSigSin::readLevel(int levelNum, TSSigSinLevel &level, QString *error)
{
    TTaskResult r;
    TTopicLevelBatch batch(fx.database());
    batch.addLevel(levelNum, 245, QStringLiteral("S_SIGSIN"));
    TSqlQuery q;
    // The row is taken from the batch in order: fetch, query, then next(). If no record is found
    // and no error was reported, "no row" explains the failure.
    if (!batch.fetch(r, false) || !batch.query(r, q, levelNum, QStringLiteral("S_SIGSIN")) || !q.next()) {
        *error = r.text().isEmpty() ? QStringLiteral("no row") : r.text();
        return false;
    }
    level.levelNum = levelNum;
    level.readValues(q);
    // The sub-levels come from the same batch as the main row, so the batch has to stay alive
    // until this call is done.
    if (!level.readSubLevels(r, batch)) {
        *error = r.text();
        return false;
    }
    return true;
}

// Reads a hand-made row, changes the level, writes it back and looks at the columns directly. It
// covers the main table as well as the controller settings, which are stored in a table of their
// own.
void TestSigSin::storedRow()
{
    QSqlQuery raw(fx.database());
    QVERIFY(raw.exec("INSERT INTO G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_NAME) "
                     "VALUES (1000001, 15, 245, 'Test')"));
    // TIME_4_4 is inserted as 0 on purpose, to show that reading changes it. ALLOW_KEYBOARDMIDI is
    // inserted as 1 so that the write below has something to clear.
    QVERIFY(raw.exec("INSERT INTO S_SIGSIN (LEVEL_DEF_NUM, TIME_4_4, ALLOW_KEYBOARDMIDI, NUM_PITCHES, CLEF_VOICE) "
                     "VALUES (1000001, 0, 1, 5, 1)"));
    // These two rows give the level its melody: tonality 1 with note set 2.
    QVERIFY(raw.exec("INSERT INTO L_MELODY_TONALITY (LEVEL_DEF_NUM, TONALITY_NUM) VALUES (1000001, 1)"));
    QVERIFY(raw.exec("INSERT INTO L_MELODY_NOTESET (LEVEL_DEF_NUM, TONALITY_NUM, NOTESET_NUM) VALUES (1000001, 1, 2)"));
    TSSigSinLevel level;
    QString error;
    QVERIFY2(readLevel(1000001, level, &error), qPrintable(error));
    // Reading switches 4/4 on.
    QVERIFY(level.melody.timeSignatures[TLevelMelodyRhythm::Time44]);
    QVERIFY(level.check().isEmpty());
    QCOMPARE(level.numPitches, 5);
    QVERIFY(level.melody.clefs.voice);
    level.giveFeedback = true;
    level.controllers.solfegeAllowed = true;
    TTaskResult r;
    TSqlQuery q(fx.database());
    QVERIFY2(q.prepareUpdate(r, QStringLiteral("S_SIGSIN")), qPrintable(r.text()));
    q.bindInt(QStringLiteral("LEVEL_DEF_NUM"), 1000001);
    level.bindValues(q);
    QVERIFY2(q.exec(r), qPrintable(r.text()));
    // The main row and the sub-levels are written by separate calls; the update above does not
    // store the controllers.
    QVERIFY2(level.writeSubLevels(r, fx.database()), qPrintable(r.text()));
    // The column went in as 1 and comes out as 0 after writing, while the solfege setting is found
    // in L_CONTROLLER.
    QCOMPARE(scalar(fx.database(), "select ALLOW_KEYBOARDMIDI from S_SIGSIN where LEVEL_DEF_NUM = 1000001"), 0);
    QCOMPARE(scalar(fx.database(), "select GIVE_FEEDBACK from S_SIGSIN where LEVEL_DEF_NUM = 1000001"), 1);
    QCOMPARE(scalar(fx.database(), "select SOLFEGE_CONTROLLER from L_CONTROLLER where LEVEL_DEF_NUM = 1000001"), 1);
    // Removes the test level again, so that later tests start without it.
    QVERIFY(raw.exec("DELETE FROM G_LEVEL WHERE LEVEL_DEF_NUM = 1000001"));
    QVERIFY(raw.exec("DELETE FROM L_CONTROLLER WHERE LEVEL_DEF_NUM = 1000001"));
}

// 4 and 5 pitches lie on either side of the step from two bars to four, and 9 pitches need eight.
void TestSigSin::barsAndNotes_data()
{
    QTest::addColumn<int>("pitches");
    QTest::addColumn<int>("bars");
    QTest::newRow("4") << 4 << 2;
    QTest::newRow("5") << 5 << 4;
    QTest::newRow("9") << 9 << 8;
}

// Checks the bar count by itself and then the generated melody over five seeds. Since each entry
// must sound and have duration 1, a rest cannot make up the expected number of notes.
void TestSigSin::barsAndNotes()
{
    QFETCH(int, pitches);
    QFETCH(int, bars);
    QCOMPARE(TSSigSinDrill::barsForPitches(pitches), bars);
    SigSinDrill d(pitches);
    for (quint32 seed = 1; seed <= 5; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.drill.generateQuestion(), QString());
        QCOMPARE(d.drill.melodyNotes.size(), pitches);
        QCOMPARE(d.drill.numberOfNotes, pitches);
        for (const TMidiPlayNote &n : d.drill.melodyNotes) {
            QVERIFY(n.isSounding());
            QCOMPARE(n.duration, 1);
        }
    }
}

// Compares what is played before singing with and without the first melody note.
void TestSigSin::contextAndFirstNote()
{
    SigSinDrill d(4);
    d.level->melody.startingPitch.value = 1; // tonic note
    d.level->melody.playFirstNote = false;
    seedRandom(2);
    QCOMPARE(d.drill.generateQuestion(), QString());
    const QList<int> context = events(d.drill.contextSMF);
    QCOMPARE(context.size(), 1);
    // Only the pitch class is compared, because the tonic may be played in any octave: 48 and 60
    // both give 0.
    QCOMPARE(context.first() % 12, d.drill.key.tonicPitchClass());
    d.level->melody.playFirstNote = true;
    // The same seed is used again so that the second question gets the same tonic, which lets the
    // note from the first context be expected here.
    seedRandom(2);
    QCOMPARE(d.drill.generateQuestion(), QString());
    QCOMPARE(events(d.drill.contextSMF), (QList<int>{context.first(), d.drill.melodyNotes.first().noteNum}));
    // The full recording is the context and the whole melody.
    QCOMPARE(events(d.drill.fullSMF).size(), 1 + 4);
}

// Chords are given in semitones above the tonic: {0, 4, 7} has a major third and {0, 3, 7} a minor
// one. Each tonality comes with a note set of its own.
void TestSigSin::tonicChordFollowsTheTonality_data()
{
    QTest::addColumn<int>("tonality");
    QTest::addColumn<int>("noteSet");
    QTest::addColumn<QList<int>>("chord");
    QTest::newRow("major") << 1 << 4 << QList<int>{0, 4, 7};
    QTest::newRow("harmonic minor") << 2 << 14 << QList<int>{0, 3, 7};
    QTest::newRow("melodic minor") << 3 << 24 << QList<int>{0, 3, 7};
}

// The tonic chord sung from is the melody's own: minor for every minor
// tonality, on the melody's tonic.
void TestSigSin::tonicChordFollowsTheTonality()
{
    QFETCH(int, tonality);
    QFETCH(int, noteSet);
    QFETCH(QList<int>, chord);
    SigSinDrill d(4);
    d.level->melody.melody.at(0)->tonality = tonality;
    d.level->melody.melody.at(0)->noteSets = {noteSet};
    // With 1, the test above got a single tonic note as context; with 0 the context holds a chord.
    d.level->melody.startingPitch.value = 0;
    // Allows the keys with one to seven sharps or flats, so that the twelve seeds can reach
    // different tonics.
    for (int count = 1; count <= 7; ++count) {
        d.level->melody.keySet.sharpKeys[count] = true;
        d.level->melody.keySet.flatKeys[count] = true;
    }
    for (quint32 seed = 1; seed <= 12; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.drill.generateQuestion(), QString());
        // The chord is measured from the tonic of the generated key, so one expected list fits
        // whatever key was drawn.
        QCOMPARE(firstChordAboveTonic(d.drill.contextSMF, d.drill.key.tonicPitchClass()), chord);
        QCOMPARE(firstChordAboveTonic(d.drill.fullSMF, d.drill.key.tonicPitchClass()), chord);
    }
}

// With no student to supply a voice, the voice clef becomes treble for each seed tried.
void TestSigSin::voiceClefIsTrebleWithoutAUser()
{
    SigSinDrill d(3);
    for (quint32 seed = 1; seed <= 5; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.drill.generateQuestion(), QString());
        QCOMPARE(d.drill.clef, int(TLevelClefs::Treble));
    }
    // With the voice clef off and bass on, the drill must give bass. This shows that treble came
    // from the voice clef and is not a fixed result.
    d.level->melody.clefs.voice = false;
    d.level->melody.clefs.bass = true;
    seedRandom(1);
    QCOMPARE(d.drill.generateQuestion(), QString());
    QCOMPARE(d.drill.clef, int(TLevelClefs::Bass));
}

void TestSigSin::voiceClefFollowsTheStudent_data()
{
    QTest::addColumn<int>("voice");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("clef");
    // Turns a pitch range into two MIDI numbers for the table. The clef parameter is an int, so
    // the value matches the column's type; the rows written out below need int() for the same
    // reason.
    auto row = [](const char *name, int voice, const TPitchRange &r, int clef) {
        QTest::newRow(name) << voice << r.low.midiNote() << r.high.midiNote() << clef;
    };
    // The voice number is also the index into voiceRanges, from 0 for bass to 3 for soprano.
    row("bass", 0, voiceRanges[0], TLevelClefs::Bass);
    row("tenor", 1, voiceRanges[1], TLevelClefs::Bass);
    row("alto", 2, voiceRanges[2], TLevelClefs::Treble);
    row("soprano", 3, voiceRanges[3], TLevelClefs::Treble);
    // The student's voice decides, not the range set for singing.
    QTest::newRow("alto with a low range") << 2 << 41 << 62 << int(TLevelClefs::Treble);
    QTest::newRow("bass with a high range") << 0 << 67 << 86 << int(TLevelClefs::Bass);
}

void TestSigSin::voiceClefFollowsTheStudent()
{
    QFETCH(int, voice);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, clef);
    SigSinDrill d(4);
    TPitchRange range;
    range.low.setFromMidi(low, true);
    range.high.setFromMidi(high, true);
    // The student has to be set before a question is generated, because that is when the clef is
    // chosen. The drill shares ownership of the object.
    d.drill.setUser(QSharedPointer<IDrillStudent>(new TVoiceStudent(range, voice)));
    for (quint32 seed = 1; seed <= 5; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.drill.generateQuestion(), QString());
        QCOMPARE(d.drill.clef, clef);
    }
}

// With both options on, the two hints are joined into one sentence. Generating again with both off
// must clear the text, so no hint from the previous question remains.
void TestSigSin::informationText()
{
    SigSinDrill d(3);
    d.level->melody.playFirstNote = true;
    d.level->differentOctaveOk = true;
    QCOMPARE(d.drill.generateQuestion(), QString());
    QCOMPARE(d.drill.informationText, QStringLiteral("The first note will be played after the tonic and you may "
                                                     "sing the notes in a different octave."));
    d.level->melody.playFirstNote = false;
    d.level->differentOctaveOk = false;
    QCOMPARE(d.drill.generateQuestion(), QString());
    QVERIFY(d.drill.informationText.isEmpty());
}

// Marks the exact melody, the melody an octave lower and an empty answer, once with other octaves
// refused and once with them accepted.
void TestSigSin::octaveLowAnswer()
{
    for (bool otherOctave : {false, true}) {
        SigSinDrill d(4);
        d.level->differentOctaveOk = otherOctave;
        seedRandom(3);
        QCOMPARE(d.drill.generateQuestion(), QString());
        d.drill.sungNotes = d.drill.melodyNotes;
        QCOMPARE(d.drill.isAnswerCorrect(), QString());
        // Copied again so that the transposition starts from the melody that was asked for;
        // melodyNotes itself stays as it is.
        d.drill.sungNotes = d.drill.melodyNotes;
        d.drill.sungNotes.transposeBy(-12);
        QCOMPARE(d.drill.isAnswerCorrect().isEmpty(), otherOctave);
        QCOMPARE(d.drill.complexExpected, 4);
        // All four notes are an octave low, so either all count or none does.
        QCOMPARE(d.drill.complexCorrect, otherOctave ? 4 : 0);
        d.drill.sungNotes.clear();
        // Singing nothing is wrong under both settings, and the four missing notes count as
        // incorrect.
        QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
        QCOMPARE(d.drill.complexIncorrect, 4);
    }
}

// Reads and checks each supplied level and generates ten questions from it before the drill's own
// generation check. The filter below 1000000 leaves out levels numbered like the one in storedRow.
void TestSigSin::suppliedLevels()
{
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("select LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = 245 and SYLLABUS_NUM = 15 "
                   "and LEVEL_DEF_NUM < 1000000 order by LEVEL_SEQ_NUM"));
    int count = 0;
    while (q.next()) {
        const int num = q.value(0).toInt();
        TSSigSinDrill drill(&sigSinTopic());
        auto *level = new TSSigSinLevel(&drill);
        QString error;
        QVERIFY2(readLevel(num, *level, &error), qPrintable(error));
        QVERIFY2(level->check().isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(level->check())));
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        for (quint32 seed = 1; seed <= 10; ++seed) {
            seedRandom(seed);
            const QString text = drill.generateQuestion();
            // Names the level and the seed, which together are enough to repeat a failed
            // generation.
            QVERIFY2(text.isEmpty(), qPrintable(QStringLiteral("level %1 seed %2: %3").arg(num).arg(seed).arg(text)));
            QCOMPARE(drill.melodyNotes.size(), level->numPitches);
        }
        TTaskResult generation;
        QVERIFY2(drill.checkQuestionGeneration(generation, QStringLiteral("Sight Singing")),
                 qPrintable(generation.text()));
        ++count;
    }
    // An exact count, so a supplied level that is missing or added fails the test, and so does an
    // empty query result.
    QCOMPARE(count, 9);
    QCOMPARE(scalar(fx.database(), "select TOPIC_INDEX from G_TOPIC_GROUPS where APP_NUM = 1 and GROUP_NUM = 4 "
                                   "and TOPIC_NUM = 245"),
             7);
}

QTEST_MAIN(TestSigSin)
#include "tst_sigsin.moc"
