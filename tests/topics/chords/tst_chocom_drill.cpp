/*
 * Tests a drill that plays two chords and asks either whether they are the same or for the second
 * one on the staff. The chord table is loaded once from a database into the shared TChordData, and
 * the tests read it from there. Most of them set up a Rig with one chord type, seed the random
 * generator until a question of the wanted kind comes up, and then examine the drill's public
 * fields or put an answer in and ask for the verdict. An empty string stands for success, both
 * from generateQuestion and from isAnswerCorrect.
 */
#include <QtTest>

#include "core/random.h"
#include "drills/drillquestion.h"
#include "tests/support/firebirdfixture.h"
#include "theory/chord.h"
#include "theory/notename.h"
#include "topics/chords/schocomdrill.h"
#include "topics/chords/schocomlevel.h"
#include "topics/chords/schocomtopic.h"
#include "topics/chords/schorectopic.h"

namespace {

// The note numbers in list order, without entries that do not sound, such as rests. Callers that
// take first() need at least one sounding note.
QList<int> numbers(const TMidiPlayNoteList &list)
{
    QList<int> out;
    for (const TMidiPlayNote &n : list)
        if (n.isSounding())
            out << n.noteNum;
    return out;
}

// Intervals above the lowest note: the chord's shape whatever its key.
QList<int> shape(const TMidiPlayNoteList &list)
{
    QList<int> n = numbers(list);
    // The first note counts as the lowest, which holds for a list in rising order: 64, 67, 72
    // gives 0, 3, 8. An empty list stays empty.
    const int base = n.isEmpty() ? 0 : n.first();
    for (int &v : n)
        v -= base;
    return n;
}

// The chord as the table stores it, inverted the given number of times but not moved to another
// key, as a reference for what the drill made. The number must be in the table, as the result of
// the lookup is used unchecked.
TMidiPlayNoteList stockNotes(int chordNum, int inversions)
{
    TMidiPlayNoteList list;
    list.setFromPlayString(TChordData::instance().chords.chordByNum(chordNum)->notes, true);
    for (int i = 0; i < inversions; ++i)
        list.invertChord();
    return list;
}

// A drill with one level that allows a single chord type and question type, so that only the key
// and the choice between same and different are left to chance. The drill holds a pointer to the
// level beside it, so a Rig must not be copied.
struct Rig {
    TSChoComDrill drill{&choComTopic()};
    TSChoComLevel level;
    Rig(int chordType, int mutations, int questionType = 0, bool melodic = false)
    {
        level.questionTypes[questionType] = true;
        level.chordTypes[chordType] = true;
        level.numMutations = mutations;
        level.asMelody = melodic;
        level.asChord = !melodic;
        // The level is a member of the Rig and not allocated on its own, so the drill must not own
        // it.
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(&level);
        drill.currentLevel = 0;
    }
    // Generates until the coin gives the wanted kind of question.
    bool generate(bool different)
    {
        // Fixed seeds make a run repeatable. On success the drill keeps the matching question for
        // the caller to examine; an error, or 199 seeds without a match, gives false.
        for (quint32 seed = 1; seed < 200; ++seed) {
            seedRandom(seed);
            if (!drill.generateQuestion().isEmpty())
                return false;
            if (drill.different == different)
                return true;
        }
        return false;
    }
};

} // namespace

class TestChoComDrill : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void mutations_data();
    void mutations();
    void sameChordKeepsTheFirst();
    void harmonicRecording();
    void melodicRecording();
    void noDoubleAccidentals();
    void writtenChordAnyOrder();
    void writtenChordWrongCount();
    void sameOrDifferentTexts_data();
    void sameOrDifferentTexts();
    void generationErrors();
    void questionDescription();

private:
    TFirebirdFixture fx;
};

void TestChoComDrill::initTestCase()
{
    // Qt runs this before the other tests and skips them if it fails, so they can rely on the
    // topics and the chord table being there.
    registerChordTopics();
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    TTaskResult r;
    QVERIFY2(TChordData::instance().load(r, fx.database()), qPrintable(r.text()));
}

// "changed" lists the chord numbers that may come second, and the test also demands that each of
// them does turn up. "inversions" is how often the changed chord is inverted to match the first.
void TestChoComDrill::mutations_data()
{
    QTest::addColumn<int>("chordType");
    QTest::addColumn<int>("mutations");
    QTest::addColumn<QList<int>>("changed"); // the allowed changed chords
    QTest::addColumn<int>("inversions");
    QTest::addColumn<QString>("nameOf26"); // name when the changed chord is 26 (or the only one)
    QTest::newRow("MAJOR, two") << 0 << 2 << QList<int>{7} << 0 << "";
    QTest::newRow("MAJOR, one") << 0 << 1 << QList<int>{26, 4} << 0 << "classical";
    QTest::newRow("MAJOR1, one") << 1 << 1 << QList<int>{26, 4} << 1 << "Minor (1st inversion)";
    QTest::newRow("MAJOR2, two") << 2 << 2 << QList<int>{7} << 2 << "";
    QTest::newRow("MINOR, one") << 3 << 1 << QList<int>{17, 7} << 0 << "";
    QTest::newRow("MINOR1, one") << 4 << 1 << QList<int>{17, 7} << 1 << "";
    QTest::newRow("MINOR2, two") << 5 << 2 << QList<int>{4} << 2 << "";
    QTest::newRow("AUG, one") << 6 << 1 << QList<int>{17} << 0 << "";
    QTest::newRow("AUG, two") << 6 << 2 << QList<int>{26} << 0 << "";
    QTest::newRow("DIM, one") << 7 << 1 << QList<int>{26} << 0 << "";
    // The expected result is that of the row above, so a stored 3 has to act like 1.
    QTest::newRow("DIM, stored 3 counts as one") << 7 << 3 << QList<int>{26} << 0 << "";
    QTest::newRow("DOM7, one") << 8 << 1 << QList<int>{14} << 0 << "";
    QTest::newRow("DOM7, two") << 8 << 2 << QList<int>{28} << 0 << "";
}

void TestChoComDrill::mutations()
{
    QFETCH(int, chordType);
    QFETCH(int, mutations);
    QFETCH(QList<int>, changed);
    QFETCH(int, inversions);
    QFETCH(QString, nameOf26);
    Rig rig(chordType, mutations);
    QSet<int> seen;
    for (quint32 seed = 1; seed < 300; ++seed) {
        seedRandom(seed);
        QCOMPARE(rig.drill.generateQuestion(), QString());
        // Questions with the same chord twice have nothing changed to check;
        // sameChordKeepsTheFirst covers them.
        if (!rig.drill.different)
            continue;
        const int num = rig.drill.secondChord->chordNum;
        QVERIFY2(changed.contains(num), qPrintable(QString::number(num)));
        seen << num;
        QCOMPARE(rig.drill.firstChord->chordNum, TSChoComDrill::chordTypeChordNumbers[chordType]);
        QCOMPARE(shape(rig.drill.secondNotes), shape(stockNotes(num, inversions)));
        // Both chords moved into the same key.
        const int shift = numbers(rig.drill.firstNotes).first()
                          - numbers(stockNotes(rig.drill.firstChord->chordNum, 0)).first();
        // If the first chord starts 3 above its stock form, the second must start 3 above its own.
        // The first is compared as stored, the second after its inversions.
        QCOMPARE(numbers(rig.drill.secondNotes).first() - numbers(stockNotes(num, inversions)).first(), shift);
        // "classical" is a marker for the chord's own displayName(2), not a name to expect; an
        // empty text leaves the name unchecked.
        if (num == 26 && nameOf26 == QLatin1String("classical"))
            QCOMPARE(rig.drill.secondChordName, rig.drill.secondChord->displayName(2));
        else if (num == 26 && !nameOf26.isEmpty())
            QCOMPARE(rig.drill.secondChordName, nameOf26);
    }
    // Together with the contains() check this means the chords seen are exactly the allowed ones.
    // It also fails if no seed gave a different chord.
    QCOMPARE(seen.size(), changed.size());
}

void TestChoComDrill::sameChordKeepsTheFirst()
{
    Rig rig(4, 1);
    QVERIFY(rig.generate(false));
    QCOMPARE(rig.drill.secondChord, rig.drill.firstChord);
    QCOMPARE(numbers(rig.drill.secondNotes), numbers(rig.drill.firstNotes));
    QCOMPARE(rig.drill.secondChordName, rig.drill.firstChord->displayName(2));
    QCOMPARE(rig.drill.questionInformation(), QStringLiteral("Same"));
}

void TestChoComDrill::harmonicRecording()
{
    Rig rig(0, 2);
    QVERIFY(rig.generate(true));
    QVERIFY(!rig.drill.melodic);
    QCOMPARE(rig.drill.duration, 1);
    QCOMPARE(rig.drill.questionSMF.tempo(), 90);
    QCOMPARE(rig.drill.questionSMF.timeSig(), int(TTimeSigClass::ts44));
    const TMidiPlayNoteList &list = rig.drill.playList;
    // callback, 3-note whole chord, quarter rest, callback, 3-note chord, callback
    QCOMPARE(list.size(), 10);
    QVERIFY(list.at(0).callBack);
    // Durations are parts of a whole note, 1 for a whole and 4 for a quarter. The first notes of a
    // chord have 0 so that they sound together with the last, which carries the length.
    QCOMPARE(list.at(1).duration, 0);
    QCOMPARE(list.at(2).duration, 0);
    QCOMPARE(list.at(3).duration, 1);
    QVERIFY(list.at(4).isRestNote());
    QCOMPARE(list.at(4).duration, 4);
    QVERIFY(list.at(5).callBack);
    QCOMPARE(list.at(8).duration, 1);
    QVERIFY(list.at(9).callBack);
    QCOMPARE(rig.drill.questionText, QStringLiteral("Are the chords the same?"));
}

void TestChoComDrill::melodicRecording()
{
    // Chord type 8 is the dominant 7th with four notes, so two chords played note by note make the
    // 8 quarters counted below.
    Rig rig(8, 1, 1, true);
    QVERIFY(rig.generate(true));
    QVERIFY(rig.drill.melodic);
    QCOMPARE(rig.drill.duration, 4);
    int quarters = 0;
    for (const TMidiPlayNote &n : rig.drill.playList)
        if (n.isSounding()) {
            QCOMPARE(n.duration, 4);
            ++quarters;
        }
    QCOMPARE(quarters, 8);
    QCOMPARE(rig.drill.questionText, QStringLiteral("Enter the second chord on the staff"));
}

void TestChoComDrill::noDoubleAccidentals()
{
    // Set up by hand because a Rig allows only one chord type, while this test runs on the level's
    // defaults.
    TSChoComDrill drill(&choComTopic());
    TSChoComLevel level;
    level.setDefaults();
    level.questionTypes[1] = true;
    level.asMelody = true;
    drill.ownsTopicLevels = false;
    drill.topicLevels.append(&level);
    drill.currentLevel = 0;
    QSet<int> lowest;
    // Seeded once, so the 1000 questions come from a single repeatable sequence.
    seedRandom(11);
    for (int i = 0; i < 1000; ++i) {
        QCOMPARE(drill.generateQuestion(), QString());
        for (const TMidiPlayNoteList *list : {&drill.firstNotes, &drill.secondNotes})
            for (const TMidiPlayNote &n : *list)
                QVERIFY2(!n.isSounding() || !isDoubleAccidental(n.noteName), qPrintable(list->describePitches()));
        // The remainder by 12 drops the octave, so 60 and 72 count as one key.
        lowest << numbers(drill.firstNotes).first() % 12;
    }
    QCOMPARE(lowest.size(), 12); // every key is reached
}

void TestChoComDrill::writtenChordAnyOrder()
{
    Rig rig(0, 1, 1);
    QVERIFY(rig.generate(true));
    TMidiPlayNoteList answer = rig.drill.secondNotes;
    // Order and note length are both changed here, and neither may affect the verdict.
    std::reverse(answer.begin(), answer.end());
    answer.setDurations(4);
    rig.drill.answerNotes = answer;
    QCOMPARE(rig.drill.isAnswerCorrect(), QString());
    // An enharmonic spelling is the same key on the keyboard.
    TMidiPlayNoteList respelled;
    // Asks for the opposite of the accidentals the chord prefers, while the note numbers stay the
    // same.
    for (int n : numbers(rig.drill.secondNotes))
        respelled.appendNoteByNumber(n, 1, 0, !rig.drill.secondNotes.prefersSharps(true));
    rig.drill.answerNotes = respelled;
    QCOMPARE(rig.drill.isAnswerCorrect(), QString());
    // The question was generated as different, so the first chord is a wrong answer, though not
    // one with a wrong number of notes.
    rig.drill.answerNotes = rig.drill.firstNotes;
    QCOMPARE(rig.drill.isAnswerCorrect(), QStringLiteral("Incorrect."));
    QVERIFY(rig.drill.questionInformation().contains(QLatin1Char(',')));
}

void TestChoComDrill::writtenChordWrongCount()
{
    Rig rig(3, 1, 1);
    QVERIFY(rig.generate(true));
    rig.drill.answerNotes.clear();
    QCOMPARE(rig.drill.isAnswerCorrect(), QStringLiteral("You entered the wrong number of notes."));
    rig.drill.answerNotes = rig.drill.secondNotes;
    // The right notes are all present, but one extra note must still be refused.
    rig.drill.answerNotes.appendNoteByNumber(90, 1, 0, true);
    QCOMPARE(rig.drill.isAnswerCorrect(), QStringLiteral("You entered the wrong number of notes."));
}

// Choice 0 means same, 1 different and -1 nothing chosen. An empty text is a right answer.
void TestChoComDrill::sameOrDifferentTexts_data()
{
    QTest::addColumn<bool>("different");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("text");
    QTest::newRow("different, chose same") << true << 0 << "The chords were DIFFERENT.  You chose SAME.";
    QTest::newRow("same, chose different") << false << 1 << "The chords were the SAME.  You chose DIFFERENT.";
    QTest::newRow("different, right") << true << 1 << "";
    QTest::newRow("same, right") << false << 0 << "";
    QTest::newRow("no choice") << true << -1 << "Answer not selected.";
}

void TestChoComDrill::sameOrDifferentTexts()
{
    QFETCH(bool, different);
    QFETCH(int, choice);
    QFETCH(QString, text);
    Rig rig(6, 1);
    QVERIFY(rig.generate(different));
    rig.drill.givenChoice = choice;
    QCOMPARE(rig.drill.isAnswerCorrect(), text);
}

void TestChoComDrill::generationErrors()
{
    TSChoComDrill drill(&choComTopic());
    TSChoComLevel level;
    drill.ownsTopicLevels = false;
    drill.topicLevels.append(&level);
    drill.currentLevel = 0;
    // A new level has nothing switched on. The question type is chosen before the chord type, so
    // the errors appear in this order as the level is filled in.
    QCOMPARE(drill.generateQuestion(), QStringLiteral("TSChoComDrill.generateQuestion: Unable to choose question type"));
    level.questionTypes[0] = true;
    QCOMPARE(drill.generateQuestion(), QStringLiteral("TSChoComDrill.generateQuestion: Unable to choose chord type"));

    // A chord table without the dominant 7th's changed chords.
    level.chordTypes[8] = true;
    level.asChord = true;
    level.numMutations = 2;
    TChordList &chords = TChordData::instance().chords;
    TChord *c28 = chords.chordByNum(28);
    QVERIFY(c28);
    // Renumbering the chord hides it from the lookup without removing it from the shared table.
    c28->chordNum = 9028;
    QString text;
    // A question with the same chord twice needs no changed chord and succeeds, so several seeds
    // are tried until the error comes.
    for (quint32 seed = 1; seed < 50 && text.isEmpty(); ++seed) {
        seedRandom(seed);
        text = drill.generateQuestion();
    }
    // Put back before the comparison, because a failing QCOMPARE returns at once and would leave
    // the table damaged for later tests.
    c28->chordNum = 28;
    QCOMPARE(text, QStringLiteral("TSChoComDrill.generateQuestion: Unable to find modified chord number 28"));
    TChord *c11 = chords.chordByNum(11);
    c11->chordNum = 9011;
    // One attempt is enough here, as the first chord is needed whether or not the second differs.
    text = drill.generateQuestion();
    c11->chordNum = 11;
    QCOMPARE(text, QStringLiteral("TSChoComDrill.generateQuestion: Unable to find original chord number 11"));
}

void TestChoComDrill::questionDescription()
{
    TSChoComAssessor::registerMetaType();
    Rig rig(1, 1, 1);
    QVERIFY(rig.generate(false));
    TDrill::Question question;
    TSChoComAssessor assessor;
    // One call fills both the question to show and the assessor that keeps the facts for judging
    // it.
    QVERIFY(rig.drill.fillQuestion(question, &assessor));
    QCOMPARE(question.instructions, QStringLiteral("Enter the second chord on the staff"));
    QCOMPARE(question.clearLabel, QStringLiteral("Clear My Answer"));
    QCOMPARE(question.indicator1Label, QStringLiteral("First chord"));
    QVERIFY(!question.indicatorsEnabled);
    QVERIFY(question.playSMF);
    QVERIFY(question.notation);
    QVERIFY(assessor.notation);
    QCOMPARE(assessor.questionType, 1);
    QVERIFY(assessor.modifiedChordName.isEmpty()); // same chords write no second name
    QCOMPARE(assessor.originalChordName, rig.drill.firstChord->displayName(2));
    QVERIFY(assessor.questionSMF);

    Rig same(0, 1, 0);
    QVERIFY(same.generate(true));
    TDrill::Question q2;
    TSChoComAssessor a2;
    QVERIFY(same.drill.fillQuestion(q2, &a2));
    QCOMPARE(q2.choices.list, (QStringList{"Same", "Different"}));
    QVERIFY(q2.choices.fixed);
    // The index of "Different" in the list of choices above, as this question was generated with a
    // changed chord.
    QCOMPARE(a2.choice, 1);
    QCOMPARE(a2.modifiedChordName, same.drill.secondChordName);
}

QTEST_MAIN(TestChoComDrill)
#include "tst_chocom_drill.moc"
