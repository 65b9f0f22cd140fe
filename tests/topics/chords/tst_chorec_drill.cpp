/*
 * Checks chord recognition questions from generation to judging, for the classical and the jazz
 * topic. Each test builds a level in memory, seeds the random generator so that the run can be
 * repeated, generates a question, and then compares the drill's public fields with values worked
 * out from the same chord. Judging tests go on to fill in the played notes or the chosen index and
 * ask for the verdict text. The chord vocabulary is a shared instance that has to be loaded from
 * the fixture database before any test adds a chord.
 */
#include <QtTest>

#include "core/random.h"
#include "sound/midi/smf.h"
#include "tests/support/firebirdfixture.h"
#include "theory/chord.h"
#include "theory/notename.h"
#include "topics/chords/schorecdrill.h"
#include "topics/chords/schoreclevel.h"
#include "topics/chords/schorectopic.h"

namespace {

// A drill wired to one level that starts out without chords. The drill and its level are given the
// same topic, and the level is made current by index 0, so a test only has to add chords and
// change options before generating. Starting notes are limited to the range from C4 to C6.
struct Drill {
    explicit Drill(bool jazz = false)
        : drill(jazz ? &jazzChoRecTopic() : &choRecTopic())
    {
        level = new TSChoRecLevel(&drill);
        level->setTopic(jazz ? &jazzChoRecTopic() : &choRecTopic());
        level->startNoteRange.range = TPitchRange(TPitch(TNoteNameClass::nnC, 4), TPitch(TNoteNameClass::nnC, 6), 2);
        drill.ownsTopicLevels = false;
        drill.topicLevels.append(level);
        drill.currentLevel = 0;
    }
    // Adds a chord by its vocabulary number and selects its default contexts. The pointer is
    // returned so that a test can alter the chord, for example by clearing its voicings.
    TChord *add(int num)
    {
        TChord *c = level->chords.addChord(num);
        c->setDefaultContexts();
        return c;
    }
    TSChoRecDrill drill;
    TSChoRecLevel *level;
};

// Keeps the list's order and skips entries that don't sound, so the size of the result can be
// compared with the drill's note count.
QList<int> numbers(const TMidiPlayNoteList &list)
{
    QList<int> out;
    for (const TMidiPlayNote &n : list)
        if (n.isSounding())
            out << n.noteNum;
    return out;
}

// Builds an answer as if it had been played, one entry of duration 1 for each number, in the given
// order.
TMidiPlayNoteList fromNumbers(const QList<int> &nums)
{
    TMidiPlayNoteList list;
    for (int n : nums) {
        TMidiPlayNote note;
        note.setNoteNumber(n, true);
        note.duration = 1;
        list.append(note);
    }
    return list;
}

} // namespace

class TestChoRecDrill : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sixteenChoicesSortedWithTheAnswer();
    void voicedWithoutVoicingsPlaysPlainNotes();
    void downwardArpeggioPutsTheTopNoteOnTheStart();
    void generationErrors_data();
    void generationErrors();
    void deviceText();
    void judgingNotes_data();
    void judgingNotes();
    void judgingNames();
    void questionDescription();
    void wrongChoiceTonicFollowsItsDefaultContext_data();
    void wrongChoiceTonicFollowsItsDefaultContext();

private:
    TFirebirdFixture fx;
};

// Creates the database first, since the vocabulary is read from it. A failure in either step shows
// its own error text.
void TestChoRecDrill::initTestCase()
{
    QVERIFY2(fx.createFromProjectScripts(QString()), qPrintable(fx.lastError()));
    TTaskResult r;
    QVERIFY2(TChordData::instance().load(r, fx.database()), qPrintable(r.text()));
}

void TestChoRecDrill::sixteenChoicesSortedWithTheAnswer()
{
    Drill d;
    // Stops at 20 chords, which is more than the 16 choices a question offers, so the drill has to
    // leave some out and still keep the answer among them.
    for (const TChord *c : TChordData::instance().chords)
        if (d.level->chords.count() < 20)
            d.add(c->chordNum);
    for (quint32 seed = 1; seed <= 30; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.drill.generateQuestion(), QString());
        QCOMPARE(d.drill.answerChords.count(), 16);
        QCOMPARE(d.drill.answerChords.at(d.drill.correctIndex), d.drill.chord);
        // Neighbours may compare as equal, so two chords with the same name don't break the order.
        for (int i = 1; i < 16; ++i)
            QVERIFY(d.drill.answerChords.at(i - 1)->chordName.compare(d.drill.answerChords.at(i)->chordName,
                                                                     Qt::CaseInsensitive) <= 0);
        QCOMPARE(d.drill.questionText, QStringLiteral("Identify the chord."));
        QCOMPARE(d.drill.noteCount, numbers(d.drill.notes).size());
    }
}

// With the voiced option on but no voicings to use, the drill must fall back to the chord's plain
// notes. The expected count is therefore parsed from the chord's own play string.
void TestChoRecDrill::voicedWithoutVoicingsPlaysPlainNotes()
{
    Drill d(true);
    d.level->useVoiced = true;
    for (int num : {14, 19, 11})
        d.add(num)->voicings.clear();
    seedRandom(3);
    // Seeded once outside the loop, so the ten questions follow each other in one random sequence.
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(d.drill.generateQuestion(), QString());
        QCOMPARE(d.drill.answerChords.count(), 3);
        QVERIFY(!d.drill.voiced);
        TMidiPlayNoteList plain;
        plain.setFromPlayString(d.drill.chord->notes, true);
        QCOMPARE(d.drill.noteCount, numbers(plain).size());
        QCOMPARE(d.drill.namingStyle, 3);
    }
}

// Only the downward direction is allowed, so every seed must give a falling arpeggio. The highest
// note then comes first and carries the starting pitch.
void TestChoRecDrill::downwardArpeggioPutsTheTopNoteOnTheStart()
{
    Drill d;
    d.add(17);
    d.add(26);
    d.level->chordStyle = TSChoRecLevel::Arpeggio;
    d.level->chords.chordUp = false;
    d.level->chords.chordDown = true;
    for (quint32 seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.drill.generateQuestion(), QString());
        QVERIFY(!d.drill.directionUp);
        const QList<int> nums = numbers(d.drill.notes);
        QCOMPARE(nums.first(), *std::max_element(nums.begin(), nums.end()));
        QCOMPARE(d.drill.notes.first().pitch().midiNote(), d.drill.startPitch.midiNote());
        // played one after another, in the list's order
        for (const TMidiPlayNote &n : d.drill.playedList)
            QCOMPARE(n.duration, 4);
    }
}

void TestChoRecDrill::generationErrors_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("no chords") << 0 << "TSChoRecDrill::generateQuestion: Unable to choose a chord.";
    QTest::newRow("chord without notes") << 1 << "TSChoRecDrill::generateQuestion: Unable to choose a chord.";
    QTest::newRow("no key of the context's tonality") << 2 << "TSChoRecDrill.generateQuestion: Unable to choose a key";
}

// Kind 0 leaves the level without chords. The messages are compared in full, so the different
// punctuation after the class name matters.
void TestChoRecDrill::generationErrors()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    Drill d;
    if (kind == 1) {
        // An octave mark alone and an empty string both give no notes. Both chords are emptied so
        // that neither can be picked instead of the other.
        d.add(17)->notes = QStringLiteral("O5");
        d.add(26)->notes = QString();
    } else if (kind == 2) {
        TChordData &data = TChordData::instance();
        d.level->chords.addChord(26)->selectContext(data.contexts.contextByNum(21)); // minor context only
        d.level->chords.addChord(7)->selectContext(data.contexts.contextByNum(27));
        // Makes the question depend on a key, which the minor contexts can't find in a list
        // holding only a major key.
        d.level->startKeys = true;
        appendKey(d.level->keys, 1, 0, true); // major keys only
    }
    seedRandom(1);
    QCOMPARE(d.drill.generateQuestion(), message);
}

// The same level is asked twice. Only the flag that disables other entry changes, and it decides
// whether the text also demands playing on the devices still allowed.
void TestChoRecDrill::deviceText()
{
    Drill d;
    d.add(17);
    d.add(26);
    d.level->controllers.setAllowed(TLevelControllers::Solfege, false);
    d.level->controllers.setAllowed(TLevelControllers::MidiIn, false);
    d.level->controllers.disableOtherEntry = true;
    seedRandom(2);
    QCOMPARE(d.drill.generateQuestion(), QString());
    QCOMPARE(d.drill.questionText,
             QStringLiteral("Identify the chord and play it including the starting note on the keyboard or guitar."));
    QVERIFY(d.drill.controllers.inputEnabled);
    d.level->controllers.disableOtherEntry = false;
    QCOMPARE(d.drill.generateQuestion(), QString());
    QCOMPARE(d.drill.questionText, QStringLiteral("Identify the chord."));
}

void TestChoRecDrill::judgingNotes_data()
{
    QTest::addColumn<int>("shape"); // 0 reversed, 1 extra note, 2 octave high, 3 one note wrong
    QTest::addColumn<bool>("correct");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("any order") << 0 << true << QString();
    QTest::newRow("extra note") << 1 << false << QString();
    QTest::newRow("octave high") << 2 << false << "  1 octave too high.";
    QTest::newRow("wrong note") << 3 << false << QString();
}

// Turns the question's own notes into an answer of the wanted shape, so the expectations hold
// whichever of the two chords is drawn.
void TestChoRecDrill::judgingNotes()
{
    QFETCH(int, shape);
    QFETCH(bool, correct);
    QFETCH(QString, suffix);
    Drill d;
    d.add(17);
    d.add(26);
    seedRandom(5);
    QCOMPARE(d.drill.generateQuestion(), QString());
    QList<int> nums = numbers(d.drill.notes);
    // Taken before the answer is altered, because the expected count belongs to the question: an
    // extra note must not raise it.
    const int n = nums.size();
    switch (shape) {
    case 0: std::reverse(nums.begin(), nums.end()); break;
    case 1: nums << nums.last() + 1; break;
    case 2: for (int &x : nums) x += 12; break;
    default: nums[1] += 1; break;
    }
    d.drill.enteredNotes = fromNumbers(nums);
    // No name is chosen, so the verdict rests on the notes alone.
    d.drill.chosenIndex = -1;
    const QString text = d.drill.isAnswerCorrect();
    if (correct) {
        QCOMPARE(text, QString());
    } else {
        QCOMPARE(text, QStringLiteral("The chord was %1.").arg(d.drill.chord->displayName(2)) + suffix);
    }
    QCOMPARE(d.drill.complexExpected, n);
    // Notes an octave away count as wrong one by one, even though the text reports the shift: for
    // a triad, 0 correct and 3 incorrect.
    if (shape == 2) {
        QCOMPARE(d.drill.complexCorrect, 0);
        QCOMPARE(d.drill.complexIncorrect, n);
    }
    if (shape == 0)
        QCOMPARE(d.drill.complexCorrect, n);
}

void TestChoRecDrill::judgingNames()
{
    Drill d;
    d.add(17);
    d.add(26);
    seedRandom(6);
    QCOMPARE(d.drill.generateQuestion(), QString());
    d.drill.chosenIndex = d.drill.correctIndex;
    QCOMPARE(d.drill.isAnswerCorrect(), QString());
    // Choosing the right name fills in the question's notes as if they had been played.
    QCOMPARE(numbers(d.drill.enteredNotes), numbers(d.drill.notes));

    // With two choices the indexes are 0 and 1, so this gives the other one.
    const int wrong = 1 - d.drill.correctIndex;
    d.drill.chosenIndex = wrong;
    QCOMPARE(d.drill.isAnswerCorrect(),
             QStringLiteral("The chord was %1.  You chose %2.")
                 .arg(d.drill.chord->displayName(2), d.drill.answerChords.at(wrong)->displayName(2)));
    // The chosen chord's notes, from the same starting note, for the review.
    QCOMPARE(d.drill.enteredNotes.first().pitch().midiNote(), d.drill.startPitch.midiNote());
    QCOMPARE(d.drill.answerBlockList.last().duration, 1);
}

// The question as data: its text, the names to choose from and what plays.
void TestChoRecDrill::questionDescription()
{
    Drill d;
    d.add(17);
    d.add(26);
    d.add(4);
    seedRandom(9);
    QCOMPARE(d.drill.generateQuestion(), QString());
    TDrill::Question question;
    TSChoRecAssessor assessor;
    QVERIFY(d.drill.fillQuestion(question, &assessor));
    QCOMPARE(question.instructions, d.drill.questionText);
    QVERIFY(question.submitEnabled && question.replayEnabled);
    // The same names in the same order must reach both the question and the assessor, because the
    // assessor's answer is an index into them.
    const QStringList names{d.drill.choiceName(0), d.drill.choiceName(1), d.drill.choiceName(2)};
    QCOMPARE(question.choices.list, names);
    QCOMPARE(assessor.choices, names);
    QCOMPARE(assessor.choice, d.drill.correctIndex);
    QVERIFY(question.playSMF);
    QCOMPARE(question.playSMF->tempo(), 90);
    QVERIFY(question.playSMF->count() > 0);
    QCOMPARE(assessor.correctEnter, d.drill.notes.toPlayString());
}

void TestChoRecDrill::wrongChoiceTonicFollowsItsDefaultContext_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("semitones"); // answer tonic above the chosen chord's root
    QTest::addColumn<int>("letters");
    // A minor triad stands on VI of its major key, so its tonic is a minor third up.
    QTest::newRow("minor for a major") << 17 << 26 << 3 << 2;
    QTest::newRow("major for a minor") << 26 << 17 << 0 << 0;
}

// Judges a wrong name and measures the interval from the chosen chord's root up to the tonic
// reported for the answer.
void TestChoRecDrill::wrongChoiceTonicFollowsItsDefaultContext()
{
    QFETCH(int, asked);
    QFETCH(int, chosen);
    QFETCH(int, semitones);
    QFETCH(int, letters);
    Drill d;
    d.add(17);
    d.add(26);
    // The chord is drawn at random, so seeds are tried until the asked one comes up. The limit
    // makes the test fail instead of looping forever.
    for (quint32 seed = 1;; ++seed) {
        seedRandom(seed);
        QCOMPARE(d.drill.generateQuestion(), QString());
        if (d.drill.chord->chordNum == asked)
            break;
        QVERIFY(seed < 100);
    }
    d.drill.chosenIndex = 1 - d.drill.correctIndex;
    QCOMPARE(d.drill.answerChords.at(d.drill.chosenIndex)->chordNum, chosen);
    QVERIFY(!d.drill.isAnswerCorrect().isEmpty());
    // Holds the chosen chord only after the judging call above, which replaces the entered notes.
    const TNoteName root = d.drill.enteredNotes.first().noteName;
    const TNoteName tonic = d.drill.answerTonic;
    // Adding 12 keeps the difference from going negative. With root C and tonic E flat it is (3 -
    // 0 + 12) % 12 = 3.
    QCOMPARE((notePitchClass(tonic) - notePitchClass(root) + 12) % 12, semitones);
    // Dividing by 5 reduces a note name to its letter, so the spelling is checked too: C to E flat
    // is 2 letters, while C to D sharp has the same 3 semitones but only 1 letter.
    QCOMPARE((tonic / 5 - root / 5 + 7) % 7, letters);
}

// The test class is defined in a .cpp file, so the moc output has to be included after it for the
// Q_OBJECT code to be built.
QTEST_MAIN(TestChoRecDrill)
#include "tst_chorec_drill.moc"
