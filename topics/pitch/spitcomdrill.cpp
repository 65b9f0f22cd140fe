/*
 * Builds, marks and shows pitch comparison questions. generateQuestion clears the old question,
 * draws a note pair from the level and settles the correct answer, then plays the pair as two lone
 * notes or places it at the ends of a generated melody. Either way the result is questionNotes,
 * from which the clef and the recording are made. The result page and the assessor later engrave
 * the same notes through fillScore.
 */
#include "topics/pitch/spitcomdrill.h"

#include "core/random.h"
#include "notation/editor/notation.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "sound/sources/midiinstruments.h"
#include "theory/interval.h"
#include "theory/melody.h"
#include "theory/notename.h"
#include "topics/pitch/spitcomlevel.h"

namespace {
const int kProgramCount = int(sizeof(kRandomMidiPrograms) / sizeof(kRandomMidiPrograms[0]));
// Bounds the loop in differentProgram, so that it ends even if chance keeps returning the same
// program.
const int kRedraws = 20;
}

TSPitComDrill::TSPitComDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent) {}

TSPitComLevel *TSPitComDrill::pitComLevel() const
{
    return qobject_cast<TSPitComLevel *>(currentTopicLevel());
}

// The captions, informationText and metronomeNeeded are not cleared here; both branches of
// generateQuestion set them when they succeed.
void TSPitComDrill::resetQuestion()
{
    melodyBars = 0;
    clef = 0;
    firstInstrument = 0;
    secondInstrument = 0;
    keyAccidentals = 0;
    keySharps = true;
    firstNote = secondNote = 0;
    questionNotes.clear();
    instructions.clear();
    questionSMF.clear();
    tempo = 90;
    timeSig = TTimeSigClass::ts44;
    correctAnswer = Same;
    answer = Same;
}

int TSPitComDrill::differentProgram(int first)
{
    for (int i = 0; i < kRedraws; ++i) {
        const int program = randomMidiProgram();
        if (program != first)
            return program;
    }
    // Reached only when every redraw gave the first program again. The modulo wraps from the last
    // table entry to the first, and a program that is not in the table leaves index at -1, which
    // selects entry 0.
    int index = -1;
    for (int i = 0; i < kProgramCount; ++i)
        if (kRandomMidiPrograms[i] == first)
            index = i;
    return kRandomMidiPrograms[(index + 1) % kProgramCount];
}

namespace {

// Spellings of two lone notes that make their interval the usual one of its
// size: G#4 to E5 is a minor sixth, where Ab4 to E5 would be an augmented
// fifth. The given spelling is tried first; a pair with no usual name (a
// tritone) keeps it.
void spellNotePair(int first, int second, bool &firstSharp, bool &secondSharp)
{
    const int wanted = intervalForSemitones(second - first);
    // With sharps given, the order tried is sharp and sharp, sharp and flat, flat and flat, flat
    // and sharp. The second note starts from the first one's spelling, so the incoming value of
    // secondSharp is not read.
    for (bool a : {firstSharp, !firstSharp}) {
        for (bool b : {a, !a}) {
            TPitch p1, p2;
            p1.setFromMidi(first, a);
            p2.setFromMidi(second, b);
            // The lower note goes first, so a falling pair is named like the rising one.
            const int named = first <= second ? intervalBetweenPitches(p1, p2) : intervalBetweenPitches(p2, p1);
            if (named == wanted) {
                firstSharp = a;
                secondSharp = b;
                return;
            }
        }
    }
}

} // namespace

// An empty string means that the question is ready; any other text is the reason why none could be
// made.
QString TSPitComDrill::generateQuestion()
{
    const bool sharps = randomBool();
    TSPitComLevel *level = pitComLevel();
    if (!level)
        return tr("No pitch comparison level is selected.");
    resetQuestion();

    // The level stores a list choice, not a bar count: 1, 2 and 3 become 2, 4 and 8 bars, and
    // anything else means two lone notes.
    switch (level->melodyBars) {
    case 1: melodyBars = 2; break;
    case 2: melodyBars = 4; break;
    case 3: melodyBars = 8; break;
    default: melodyBars = 0; break;
    }

    level->pickNotePair(firstNote, secondNote);
    // A stored level that bypassed the check may allow no pair at all.
    if (firstNote == 0)
        return QCoreApplication::translate("TSPitComLevel", "The allowed notes do not form any allowed intervals.");

    // Equal pairs are already in the draw but would be rare. With all twelve pitch classes, both
    // directions and steps up to 12, each first note has one equal pair against 24 others, or 4
    // percent, so this adds a separate chance.
    if (level->allowSame && randomChance(33)) {
        secondNote = firstNote;
        correctAnswer = Same;
    } else if (secondNote == firstNote) {
        correctAnswer = Same;
    } else {
        correctAnswer = secondNote > firstNote ? Higher : Lower;
    }

    firstInstrument = instrument;

    if (melodyBars == 0) {
        // When both kinds are allowed, the random program may still turn out to be the first one;
        // only the last branch insists on a change.
        if (level->instrumentSame && level->instrumentDiff)
            secondInstrument = randomBool() ? firstInstrument : randomMidiProgram();
        else if (level->instrumentSame)
            secondInstrument = firstInstrument;
        else
            secondInstrument = differentProgram(firstInstrument);

        // The notes go on channels 1 and 2, for which the form sets the two instruments before it
        // plays.
        questionNotes.setFromPlayString(
            QStringLiteral("Z X1O5L2N%1 Z X2O5L2N%2 Z").arg(firstNote).arg(secondNote), sharps);
        bool firstSharp = sharps, secondSharp = sharps;
        spellNotePair(firstNote, secondNote, firstSharp, secondSharp);
        // Counts sounding notes only, so that the rests around them do not shift which note gets
        // which spelling.
        int sounding = 0;
        for (TMidiPlayNote &n : questionNotes)
            if (n.isSounding())
                n.setNoteNumber(n.noteNum, sounding++ == 0 ? firstSharp : secondSharp);
        questionCaption = tr("Compare these two notes");
        instructions = tr("Compare these two notes.");
        answerCaption = tr("The second note was ...");
        switch (correctAnswer) {
        case Same: informationText = tr("The second note was the SAME as the first."); break;
        case Higher: informationText = tr("The second note was HIGHER than the first."); break;
        default: informationText = tr("The second note was LOWER than the first."); break;
        }
        metronomeNeeded = false;
    } else {
        // A melody has one instrument, whatever the level allows for the second note.
        secondInstrument = firstInstrument;
        const QString error = generateMelody(sharps);
        if (!error.isEmpty())
            return error;
        questionCaption = tr("Compare the first and last notes");
        instructions = tr("Compare the first and last notes of the melody.");
        answerCaption = tr("The last note of the melody was ...");
        switch (correctAnswer) {
        case Same: informationText = tr("The last note was the SAME as the first."); break;
        case Higher: informationText = tr("The last note was HIGHER than the first."); break;
        default: informationText = tr("The last note was LOWER than the first."); break;
        }
        metronomeNeeded = true;
    }

    // Has to wait until here, because both branches go on changing the pitch or spelling of the
    // notes up to their end.
    clef = questionNotes.bestClef(true, true, false, false);
    questionSMF.setTimeSig(timeSig);
    questionSMF.setTempo(tempo);
    questionSMF.setNotes(questionNotes, 0);
    return QString();
}

// Generates a melody, moves it to start on firstNote and then overwrites its last sounding note
// with secondNote. For the pair 67 and 64 the melody starts on 67 and ends on 64, so the answer
// Lower, settled beforehand, stays true.
QString TSPitComDrill::generateMelody(bool sharps)
{
    TMel_Melody melody;
    melody.timeSig = TTimeSig(TTimeSigClass::ts44);
    melody.key = TKey(randomBool() ? TTonalityClass::tonMajor : TTonalityClass::tonMinor, 0, true);
    melody.clef = 0;
    melody.rhythmLevel = 3;
    melody.numBars = melodyBars;
    melody.maxInterval = TIntervalNameClass::intPer5;
    melody.noteSetNum = 35;
    const QString error = melody.generate();
    if (!error.isEmpty())
        return error;
    melody.playNotes(questionNotes, 0);

    // Searches backwards, since rests may follow the last sounding note. If nothing sounds, last
    // stays at -1 and must not be used as an index.
    int last = -1;
    for (int i = questionNotes.size() - 1; i >= 0 && last < 0; --i)
        if (questionNotes.at(i).isSounding())
            last = i;
    if (last < 0)
        return tr("The generated melody has no notes.");

    TPitch start;
    start.setFromMidi(firstNote, sharps);
    // Placing moves the whole melody and returns the key it lands in. The last note is written
    // afterwards, because the move would shift it away from secondNote, and it is spelled to suit
    // that key.
    const QPair<int, bool> signature = questionNotes.placeOnStartPitch(start, 0, 1);
    keyAccidentals = signature.first;
    keySharps = signature.second;
    questionNotes[last].setNoteNumber(secondNote, keySharps);
    return QString();
}

QString TSPitComDrill::questionInformation()
{
    return informationText;
}

// An empty string means correct. With no button checked the form stores -1, which matches none of
// the answer codes.
QString TSPitComDrill::isAnswerCorrect()
{
    return answer == correctAnswer ? QString() : informationText;
}

// Serves both the result page and the assessor's score. Bars and layout are refreshed last, once
// clef, notes and key are all in place.
void TSPitComDrill::fillScore(TNotationScore &score, int justification) const
{
    score.justified = justification;
    // Two lone notes show every accidental; a melody's key signature
    // carries them.
    score.showAllAccidentals = melodyBars == 0;
    score.keySigDraw = true;
    TNotationPart *part = score.insertPart(-1);
    part->setClef(clef);
    part->keySigDraw = true;
    part->setPlayNotesInTime(questionNotes, timeSig, 0, 0, true);
    TNotationKey key;
    key.count = keyAccidentals;
    key.sharps = keySharps;
    part->setKey(key, -1);
    score.syncBarsAndMeasures();
    score.relayout();
}

TResultForm *TSPitComDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showTwoNotationPage();
    TNotation *upper = page->upperNotation();
    fillScore(*upper, njMulti);
    // Hands over a pointer to the drill's own recording, whereas fillQuestion gives out copies.
    page->setPlaybackMidiFiles(nullptr, &questionSMF, nullptr, false);
    page->setQuestionPlayback(upper, -1);
    // The information sentence stays visible as the caption: it is the only
    // place the page says how the notes compared.
    page->setNotationCaptions(informationText, QString());
    page->setLowerNotationVisible(false);
    page->setNotationIconsVisible(false);
    return page;
}

// The position in this list, not the code, is what the assessor receives. With Higher and Same
// allowed the list is 1, 0, so a Same question has choice 1 although its code is 0.
QList<int> TSPitComDrill::choiceCodes() const
{
    QList<int> codes;
    const TSPitComLevel *level = pitComLevel();
    if (!level)
        return codes;
    if (level->allowHigher)
        codes << Higher;
    if (level->allowLower)
        codes << Lower;
    if (level->allowSame)
        codes << Same;
    return codes;
}

// Built from choiceCodes, so that a text and its code share the same position.
QStringList TSPitComDrill::choiceTexts() const
{
    QStringList texts;
    for (int code : choiceCodes()) {
        switch (code) {
        case Higher: texts << tr("Higher"); break;
        case Lower: texts << tr("Lower"); break;
        default: texts << tr("Same"); break;
        }
    }
    return texts;
}

bool TSPitComDrill::fillQuestion(Question &question, TDrillAssessor *assessor)
{
    const QStringList choices = choiceTexts();
    question.text = instructions;
    question.answers = choices;
    question.instructions = instructions;
    question.instructions2 = answerCaption;
    question.replayEnabled = true;
    // A copy, so the question keeps its sound when the drill moves on to the next one.
    question.playSMF = QSharedPointer<TSMF>::create(questionSMF);
    question.choices = TDrillChoices();
    question.choices.list = choices;
    if (assessor)
        assessor->fillFromDrill(*this);
    // The cast gives null for a null assessor as well as for another type, which is why the other
    // branch tests the pointer again.
    if (TSPitComAssessor *pitCom = dynamic_cast<TSPitComAssessor *>(assessor)) {
        pitCom->choices = choices;
        pitCom->choice = choiceCodes().indexOf(correctAnswer);
        pitCom->correctText = informationText;
        pitCom->questionSMF = QSharedPointer<TSMF>::create(questionSMF);
        pitCom->tempo = tempo;
        QSharedPointer<TNotationScore> score(new TNotationScore);
        score->defaultTimeSig = TTimeSigClass::ts44;
        score->tempo = 90;
        fillScore(*score, njSingle);
        pitCom->notation = score;
    } else if (assessor) {
        assessor->choices = choices;
        assessor->choice = choiceCodes().indexOf(correctAnswer);
    }
    return true;
}

void TSPitComAssessor::registerMetaType()
{
    TDrillAssessor::registerMetaType();
    qRegisterMetaType<TSPitComAssessor>("TSPitComAssessor");
}
