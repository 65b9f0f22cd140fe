/*
 * Checks melody dictation from level settings through question generation, marking and review page
 * to the record handed to the assessor. Most tests build a drill with one level, change that
 * level, seed the random generator and only then generate a question, since the settings are read
 * at generation. Answers are made by copying the question's notes and altering one detail, so a
 * failed mark can be traced to that detail. The last test leaves the built-in level aside and runs
 * the levels stored in the database. Reference data and topics are set up once, before the other
 * tests.
 */
#include <QtTest>
#include <QSet>

#include "notation/editor/notation.h"

#include <QSqlQuery>

#include "core/random.h"
#include "database/sqlquery.h"
#include "drills/drillquestion.h"
#include "drills/topiclevelbatch.h"
#include "notation/notationdefs.h"
#include "notation/score.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/voice.h"
#include "meldicsupport.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "notation/editor/notation.h"
#include "topics/pitch/spitcomtopic.h"

class TestMelDic : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void checkNeedsATimeSignature();
    void tempoAndRhythmFollowTheTime_data();
    void tempoAndRhythmFollowTheTime();
    void givenFirstNoteIsNeverARest();
    void contextComesFirst();
    void tonicChordFollowsTheTonality_data();
    void tonicChordFollowsTheTonality();
    void rightAnswerIsRight();
    void spellingMattersOnlyWithAKeySignature();
    void wrongRhythmIsWrong();
    void emptyAnswerIsWrong();
    void reviewPage();
    void assessorRecord_data();
    void assessorRecord();
    void suppliedLevels();

private:
    TFirebirdFixture fx;
};

void TestMelDic::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    const QString error = loadMelodyReference(fx);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    registerPitchTopics();
}

void TestMelDic::checkNeedsATimeSignature()
{
    MelDicDrill d;
    QVERIFY(d.level->check().isEmpty());
    // Clearing every time signature leaves the clef as it was, so only the time signature message
    // can appear.
    for (bool &b : d.level->melody.timeSignatures)
        b = false;
    QCOMPARE(d.level->check(), QStringLiteral("You must select at least one time signature for your melodies!"));
    // Now both settings are missing and the clef message is expected, which fixes the order of the
    // checks: clefs before time signatures.
    d.level->melody.clefs.treble = false;
    QCOMPARE(d.level->check(), QStringLiteral("You must select at least one clef for your melodies!"));
}

void TestMelDic::tempoAndRhythmFollowTheTime_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("tempo");
    // The tempo depends on the time signature alone here; the level sets no tempo of its own.
    QTest::newRow("3/4") << int(TLevelMelodyRhythm::Time34) << 88;
    QTest::newRow("6/8") << int(TLevelMelodyRhythm::Time68) << 58;
}

void TestMelDic::tempoAndRhythmFollowTheTime()
{
    QFETCH(int, index);
    QFETCH(int, tempo);
    MelDicDrill d(index);
    // Triplets are switched on for both rows. In 6/8 they must still not occur, so the level has
    // to override its own setting for compound time.
    d.level->melody.simpleQuaverTriplets = true;
    d.level->melody.simpleRhythmLevel = 3;
    // Several seeds are tried because one melody could lack tuplets by chance. A failure can be
    // repeated from its seed.
    for (quint32 seed = 1; seed <= 10; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.drill.generateQuestion(), QString());
        QCOMPARE(d.drill.timeSig, TLevelMelodyRhythm::timeSigOf(index));
        QCOMPARE(d.drill.tempo, tempo);
        QCOMPARE(d.drill.questionSMF.tempo(), tempo);
        if (index == TLevelMelodyRhythm::Time68)
            for (const TMidiPlayNote &n : d.drill.questionNotes)
                QVERIFY(!n.isTuplet());
    }
    // Looks at the option handed to the generator as well as at its output: true for 3/4 and false
    // for 6/8.
    TMel_Melody generator;
    d.level->setGeneratorOptions(generator);
    QCOMPARE(generator.useTripletQuavers, index != TLevelMelodyRhythm::Time68);
}

void TestMelDic::givenFirstNoteIsNeverARest()
{
    MelDicDrill d;
    // Rests are allowed and the first note is given to the student. A rest there would give no
    // starting pitch, so the first item has to sound in all forty melodies.
    d.level->melody.simpleRhythmRests = true;
    d.level->melody.displayFirstNote = true;
    for (quint32 seed = 1; seed <= 40; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.drill.generateQuestion(), QString());
        QVERIFY(d.drill.questionNotes.first().isSounding());
    }
}

void TestMelDic::contextComesFirst()
{
    MelDicDrill d;
    // Value 1 asks for a single tonic note before the melody; the chord test below uses 0.
    d.level->melody.startingPitch.value = 1;
    seedRandom(3);
    QCOMPARE(d.drill.generateQuestion(), QString());
    // A tonic note, a rest, then the count-in and the melody.
    int firstOn = -1;
    // A note-on with velocity 0 is a note-off in MIDI, hence the test on data2(). The loop stops
    // at the first sounding note, whatever its octave.
    for (const TMidiEvent &e : d.drill.questionSMF.events)
        if (e.type == metNoteOn && e.data2() > 0) {
            firstOn = e.data1();
            break;
        }
    // The remainder by 12 drops the octave: note 62 gives 2, the pitch class of D.
    QCOMPARE(firstOn % 12, d.drill.melodyKey.tonicPitchClass());
    QVERIFY(d.drill.questionSMF.leadInTicks > 0);
    QCOMPARE(d.drill.questionInformation(), d.drill.questionNotes.toPlayString());
}

void TestMelDic::tonicChordFollowsTheTonality_data()
{
    QTest::addColumn<int>("tonality");
    QTest::addColumn<int>("noteSet");
    // Chord members are semitones above the tonic, so {0, 4, 7} is a major triad and {0, 3, 7} a
    // minor one.
    QTest::addColumn<QList<int>>("chord");
    QTest::newRow("major") << 1 << 4 << QList<int>{0, 4, 7};
    QTest::newRow("harmonic minor") << 2 << 14 << QList<int>{0, 3, 7};
    QTest::newRow("melodic minor") << 3 << 24 << QList<int>{0, 3, 7};
}

// The tonic chord played first is the melody's own: minor for every minor
// tonality, on the melody's tonic.
void TestMelDic::tonicChordFollowsTheTonality()
{
    QFETCH(int, tonality);
    QFETCH(int, noteSet);
    QFETCH(QList<int>, chord);
    MelDicDrill d;
    d.level->melody.melody.at(0)->tonality = tonality;
    d.level->melody.melody.at(0)->noteSets = {noteSet};
    d.level->melody.startingPitch.value = 0;
    // Opens every key signature from one to seven sharps and flats, so that the chord is tried on
    // varied tonics and a fixed chord could not pass.
    for (int count = 1; count <= 7; ++count) {
        d.level->melody.keySet.sharpKeys[count] = true;
        d.level->melody.keySet.flatKeys[count] = true;
    }
    for (quint32 seed = 1; seed <= 12; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.drill.generateQuestion(), QString());
        // Comparing intervals instead of note numbers lets one expected chord serve every key.
        QCOMPARE(firstChordAboveTonic(d.drill.questionSMF, d.drill.melodyKey.tonicPitchClass()), chord);
    }
}

void TestMelDic::rightAnswerIsRight()
{
    MelDicDrill d;
    // The given first note earns no marks, so it is left out of the expected count. A melody with
    // 8 sounding notes expects 7, and a full copy scores 7 correct and 0 incorrect. Rests are not
    // counted at all.
    d.level->melody.displayFirstNote = true;
    seedRandom(4);
    QCOMPARE(d.drill.generateQuestion(), QString());
    d.answerWith(d.drill.questionNotes);
    QCOMPARE(d.drill.isAnswerCorrect(), QString());
    int notes = 0;
    for (const TMidiPlayNote &n : d.drill.questionNotes)
        notes += n.isSounding() ? 1 : 0;
    QCOMPARE(d.drill.complexExpected, notes - 1);
    QCOMPARE(d.drill.complexCorrect, notes - 1);
    QCOMPARE(d.drill.complexIncorrect, 0);
}

void TestMelDic::spellingMattersOnlyWithAKeySignature()
{
    for (bool show : {false, true}) {
        MelDicDrill d;
        // With the natural key off and only two sharps on, the melody is in D major, whose F sharp
        // and C sharp can be respelled as flats.
        d.level->melody.keySet.sharpKeys[0] = false;
        d.level->melody.keySet.sharpKeys[2] = true; // D major: F sharp and C sharp
        d.level->melody.keySet.showKeySignature = show;
        int respelled = -1;
        // Searches seeds until a melody holds pitch class 6 or 1. The outer loop then stops, so
        // the drill still holds the melody that the index belongs to; with several such notes the
        // last one is kept.
        for (quint32 seed = 1; seed < 100 && respelled < 0; ++seed) {
            seedRandom(seed);
            QCOMPARE(d.drill.generateQuestion(), QString());
            for (int i = 0; i < d.drill.questionNotes.size(); ++i) {
                const int pc = d.drill.questionNotes.at(i).noteNum % 12;
                if (d.drill.questionNotes.at(i).isSounding() && (pc == 6 || pc == 1))
                    respelled = i;
            }
        }
        QVERIFY(respelled >= 0);
        TMidiPlayNoteList answer = d.drill.questionNotes;
        // Passing false asks for the flat spelling of the same pitch: 66 stays 66 but changes from
        // F sharp to G flat.
        answer[respelled].setNoteNumber(answer.at(respelled).noteNum, false); // G flat or D flat
        // Guards the test itself, since an unchanged name would make the comparison below
        // meaningless.
        QVERIFY(answer.at(respelled).noteName != d.drill.questionNotes.at(respelled).noteName);
        d.answerWith(answer);
        // With the key signature hidden the student cannot know the spelling, so the flat is
        // accepted; with it shown the same answer is wrong.
        QCOMPARE(d.drill.isAnswerCorrect().isEmpty(), !show);
    }
}

void TestMelDic::wrongRhythmIsWrong()
{
    MelDicDrill d;
    int found = -1;
    // Looks for two neighbouring sounding notes of different length. Equal lengths would make the
    // exchange change nothing, and tuplet notes are passed over because moving one would break its
    // group.
    for (quint32 seed = 1; seed < 50 && found < 0; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.drill.generateQuestion(), QString());
        const TMidiPlayNoteList &q = d.drill.questionNotes;
        for (int i = 0; i + 1 < q.size(); ++i)
            if (q.at(i).isSounding() && q.at(i + 1).isSounding() && q.at(i).ticks() != q.at(i + 1).ticks()
                && !q.at(i).isTuplet() && !q.at(i + 1).isTuplet())
                found = i;
    }
    QVERIFY(found >= 0);
    // The same pitches with two neighbouring note values exchanged.
    TMidiPlayNoteList answer = d.drill.questionNotes;
    const int n1 = answer.at(found).noteNum;
    const int n2 = answer.at(found + 1).noteNum;
    // The swap moves pitch and length together, so the pitches are then put back in their old
    // order. A crotchet C and a quaver D become a quaver C and a crotchet D: right pitches, wrong
    // rhythm.
    answer.swapItemsAt(found, found + 1);
    answer[found].setNoteNumber(n1, true);
    answer[found + 1].setNoteNumber(n2, true);
    d.answerWith(answer);
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QVERIFY(d.drill.complexIncorrect > 0);
}

void TestMelDic::emptyAnswerIsWrong()
{
    MelDicDrill d;
    // With no note given, every sounding note has to be written, so the expected count is the full
    // count.
    d.level->melody.displayFirstNote = false;
    seedRandom(5);
    QCOMPARE(d.drill.generateQuestion(), QString());
    // A part without any bars must be marked like any other answer, with each missing note counted
    // as incorrect: 8 sounding notes give 8 expected, 8 incorrect and 0 correct.
    d.drill.answerPart.reset(new TNotationPart);
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    int notes = 0;
    for (const TMidiPlayNote &n : d.drill.questionNotes)
        notes += n.isSounding() ? 1 : 0;
    QCOMPARE(d.drill.complexExpected, notes);
    QCOMPARE(d.drill.complexIncorrect, notes);
    QCOMPARE(d.drill.complexCorrect, 0);
}

void TestMelDic::reviewPage()
{
    MelDicDrill d;
    seedRandom(6);
    QCOMPARE(d.drill.generateQuestion(), QString());
    d.answerWith(d.drill.questionNotes);
    d.drill.isAnswerCorrect();
    QWidget host;
    TResultForm *page = d.drill.createResultWidget(&host);
    QCOMPARE(page->singleNotation()->partCount(), 2);
    QCOMPARE(page->singleNotation()->partAt(0)->partName, QStringLiteral("Question"));
    QCOMPARE(page->singleNotation()->partAt(1)->partName, QStringLiteral("Your answer"));

    // A wrong pitch shows red in the answer, after any relayout; the question
    // and the right notes stay black.
    TMidiPlayNoteList answer = d.drill.questionNotes;
    // Walks back from the end to the last sounding note, so that the red note can later be found
    // as the last colour in the answer. The index must be above 0, which keeps the altered note
    // from being the opening one.
    int wrong = -1;
    for (int i = answer.size() - 1; i >= 0 && wrong < 0; --i)
        if (answer.at(i).isSounding())
            wrong = i;
    QVERIFY(wrong > 0);
    // One semitone up is enough to be wrong: 67 becomes 68, with the length unchanged.
    answer[wrong].setNoteNumber(answer.at(wrong).noteNum + 1, true);
    d.answerWith(answer);
    QCOMPARE(d.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    page = d.drill.createResultWidget(&host);
    page->singleNotation()->relayout();
    // Collects the colours of the first voice in playing order, leaving out rests and bars without
    // that voice, so the lists hold note colours only.
    auto colours = [](TNotationPart *part) {
        QList<QColor> list;
        for (int m = 0; m < part->count(); ++m)
            if (TNotationVoice *voice = part->measureAt(m)->voiceAt(0))
                for (int e = 0; e < voice->count(); ++e)
                    if (!voice->event(e)->isRestLike())
                        list << voice->event(e)->colour;
        return list;
    };
    const QList<QColor> asked = colours(page->singleNotation()->partAt(0));
    const QList<QColor> given = colours(page->singleNotation()->partAt(1));
    QVERIFY(!given.isEmpty());
    QCOMPARE(given.last(), QColor(Qt::red));
    // Exactly one red note shows that the mark does not spread to the right notes around it.
    QCOMPARE(given.count(QColor(Qt::red)), 1);
    QCOMPARE(asked.count(QColor(Qt::red)), 0);
    page->resize(page->sizeHint().expandedTo(QSize(800, 500)));
    // The part names fit left of the staves: nothing is drawn in the first columns.
    TNotation *review = page->singleNotation();
    review->relayout();
    const QImage canvas = review->canvas()->grab().toImage();
    // Grey runs from 0 for black to 255 for white. Any dark pixel in the two leftmost columns
    // would mean that a part name runs off the edge.
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < canvas.height(); ++y)
            QVERIFY2(qGray(canvas.pixel(x, y)) > 160, qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
    QVERIFY(page->grab().save(QStringLiteral(SELVANE_BINARY_DIR "/tests/topics/pitch/meldicreview.png")));
}

void TestMelDic::assessorRecord_data()
{
    QTest::addColumn<int>("timeIndex");
    QTest::addColumn<bool>("firstNote");
    QTest::addColumn<bool>("keySignature");
    // The two rows set both display options opposite ways, so each flag is seen on and off in the
    // record.
    QTest::newRow("4/4, first note given") << int(TLevelMelodyRhythm::Time44) << true << true;
    QTest::newRow("6/8, no key signature") << int(TLevelMelodyRhythm::Time68) << false << false;
}

void TestMelDic::assessorRecord()
{
    QFETCH(int, timeIndex);
    QFETCH(bool, firstNote);
    QFETCH(bool, keySignature);
    MelDicDrill d(timeIndex, 4);
    d.level->melody.displayFirstNote = firstNote;
    d.level->melody.keySet.showKeySignature = keySignature;
    // Adds a key with one sharp, so that a key signature can occur at all.
    d.level->melody.keySet.sharpKeys[1] = true;
    seedRandom(5);
    QCOMPARE(d.drill.generateQuestion(), QString());
    // The question is what the student's page receives and the assessor is what marking receives;
    // fillQuestion fills both in one call, and the checks below compare them with the drill.
    TDrillQuestion q;
    TSMelDicAssessor a;
    QVERIFY(d.drill.fillQuestion(q, &a));
    QCOMPARE(q.instructions, QStringLiteral("Notate the played melody."));
    QCOMPARE(q.instructions2,
             QStringLiteral("A tonic note, chord or perfect cadence will be played before the melody."));
    QVERIFY(q.submitEnabled && q.replayEnabled);
    QCOMPARE(q.tempo, d.drill.tempo);
    QCOMPARE(q.timeSigCompound, timeIndex == TLevelMelodyRhythm::Time68);

    // The answer score: the melody's bars, empty but for a given first note.
    QVERIFY(q.notation);
    QCOMPARE(q.notation->justified, int(njSingle));
    QCOMPARE(q.notation->mouseMode, int(nmmEditingNotes));
    QCOMPARE(q.notation->tempo, d.drill.tempo);
    QCOMPARE(q.notation->defaultTimeSig, d.drill.timeSig);
    // A signature is expected only if the level shows it and the key has accidentals. A key
    // without any must give the same result as a hidden signature.
    QCOMPARE(q.notation->keyKind != 2 && q.notation->keyCount > 0, keySignature && d.drill.keyAccidentals > 0);
    TNotationPart *answer = q.notation->partAt(0);
    QVERIFY(answer);
    QCOMPARE(answer->count(), d.drill.numberOfBars);
    TMidiPlayNoteList written;
    // Reading the score back as play notes shows what the student is actually handed: one sounding
    // note if the first is given, otherwise none, so the rest of the melody is not revealed.
    answer->getPlayNotes(written, 0);
    int sounding = 0;
    for (const TMidiPlayNote &n : written)
        sounding += n.isSounding() ? 1 : 0;
    QCOMPARE(sounding, firstNote ? 1 : 0);
    if (firstNote) {
        TNotationEvent *given = answer->measureAt(0)->voiceAt(0)->event(0);
        // The given note is locked so that the student cannot change or remove it.
        QVERIFY(!given->editable);
        QCOMPARE(written.first().noteNum, d.drill.questionNotes.first().noteNum);
    }

    // The expected answer is the melody; the recording is shared.
    QVERIFY(a.notation && a.notation->partAt(0));
    TMidiPlayNoteList expected;
    a.notation->partAt(0)->getPlayNotes(expected, 0);
    // The play strings compare the whole melody at once, so the expected score must hold the same
    // notes in the same order as the drill.
    QCOMPARE(expected.toPlayString(), d.drill.questionNotes.toPlayString());
    // Both sides must refer to the same recording, not to two equal copies.
    QVERIFY(a.questionSMF && a.questionSMF == q.playSMF);
    QCOMPARE(a.questionSMF->events.size(), d.drill.questionSMF.events.size());
    QCOMPARE(a.questionShowFirstNote, firstNote);
    QCOMPARE(a.questionShowKeySig, keySignature);
    QCOMPARE(a.tempo, d.drill.tempo);
    QVERIFY(a.propertyNames().contains(QStringLiteral("questionShowKeySig")));
    // Reading the value by property name must agree with reading the field directly.
    QCOMPARE(a.readProperty("questionShowFirstNote").toBool(), firstNote);
}

void TestMelDic::suppliedLevels()
{
    QSqlQuery q(fx.database());
    QVERIFY(q.exec("select LEVEL_DEF_NUM from G_LEVEL where TOPIC_NUM = 234 and SYLLABUS_NUM = 15 "
                   "and LEVEL_DEF_NUM < 1000000 order by LEVEL_SEQ_NUM"));
    int count = 0;
    while (q.next()) {
        const int num = q.value(0).toInt();
        TSMelDicDrill drill(&melDicTopic());
        auto *level = new TSMelDicLevel(&drill);
        TTaskResult r;
        TTopicLevelBatch batch(fx.database());
        // The order matters: the level number is added to the batch, fetch loads what was added,
        // and query then picks out the row. The && chain stops at the first step that fails, and
        // the task result supplies the message.
        batch.addLevel(num, 234, QStringLiteral("S_MELDIC"));
        TSqlQuery row;
        QVERIFY2(batch.fetch(r, false) && batch.query(r, row, num, QStringLiteral("S_MELDIC")) && row.next(),
                 qPrintable(r.text()));
        level->levelNum = num;
        level->readValues(row);
        // The level's own row has to be read before its sub-levels, which come from the same
        // batch.
        QVERIFY2(level->readSubLevels(r, batch), qPrintable(r.text()));
        QVERIFY2(level->check().isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(num).arg(level->check())));
        drill.ownsTopicLevels = false;
        // The drill works on the level that currentLevel points to, so the loaded level is
        // appended and index 0 selected before any question is generated.
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
        // Gathers the note values heard over ten melodies, since a single melody need not use
        // every value the level allows.
        QSet<int> values;
        for (quint32 seed = 1; seed <= 10; ++seed) {
            seedRandom(seed);
            const QString text = drill.generateQuestion();
            QVERIFY2(text.isEmpty(), qPrintable(QStringLiteral("level %1 seed %2: %3").arg(num).arg(seed).arg(text)));
            QCOMPARE(drill.numberOfBars, level->melody.numberBar);
            for (const TMidiPlayNote &n : drill.questionNotes)
                if (n.isSounding())
                    values.insert(n.duration);
        }
        // a description that lists the note values ("in crotchets and minims") lists every one the level plays
        QSqlQuery about(fx.database());
        QVERIFY(about.exec(QStringLiteral("select LEVEL_DESC from G_LEVEL where LEVEL_DEF_NUM = %1").arg(num)) && about.next());
        const QString description = about.value(0).toString().toLower();
        // Keys are durations as fractions of a semibreve, so 4 is a crotchet. For "in crotchets
        // and minims" the text "in crotchet" is found and the check applies; a played 8 then needs
        // "quaver" in the description and fails. A value without an entry searches for "?" instead
        // of an empty string, which every text contains.
        const QMap<int, QString> names{{1, "semibreve"}, {2, "minim"}, {4, "crotchet"}, {8, "quaver"}, {16, "semiquaver"}};
        bool namesValues = false;
        for (const QString &name : names)
            namesValues = namesValues || description.contains(QStringLiteral("in ") + name);
        // qAsConst keeps the range loop from detaching the set.
        for (int value : qAsConst(values))
            QVERIFY2(!namesValues || description.contains(names.value(value, QStringLiteral("?"))),
                     qPrintable(QStringLiteral("level %1 plays value %2: %3").arg(num).arg(value).arg(description)));
        TTaskResult generation;
        QVERIFY2(drill.checkQuestionGeneration(generation, QStringLiteral("Melody Dictation")),
                 qPrintable(generation.text()));
        ++count;
    }
    // Without a fixed count, a query that returned no rows would let the whole test pass with
    // nothing checked.
    QCOMPARE(count, 9);
}

QTEST_MAIN(TestMelDic)
#include "tst_meldic.moc"
