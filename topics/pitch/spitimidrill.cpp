/*
 * Picks one note for the student to sing, marks the sung MIDI number against it and builds the
 * result page. generateQuestion clears the old question, takes a random number from candidates and
 * derives the name, clef and instrument from it. The window stores the sung note in answer, which
 * isAnswerCorrect compares by pitch class and then by octave. createResultWidget draws the
 * question and, after a wrong answer, the sung note below it.
 */
#include "topics/pitch/spitimidrill.h"

#include "core/random.h"
#include "notation/editor/notation.h"
#include "notation/notationdefs.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "theory/timesig.h"
#include "topics/pitch/spitimilevel.h"

TSPitImiDrill::TSPitImiDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TSPitImiLevel *TSPitImiDrill::pitImiLevel() const
{
    return qobject_cast<TSPitImiLevel *>(currentTopicLevel());
}

void TSPitImiDrill::resetQuestion()
{
    questionInstrument = 0;
    questionNotes.clear();
    noteName = TNoteNameClass::nnNone;
    questionPitch = 0;
    rangeLow = rangeHigh = 0;
    answer = 0;
}

// Widens the vocal range by an octave each way unless the level keeps to it, then clamps it to 40
// to 81. A range of 50 to 70 becomes 38 to 82 and ends as 40 to 81. The limits stay in rangeLow
// and rangeHigh after the call.
QList<int> TSPitImiDrill::candidates()
{
    QList<int> list;
    const TSPitImiLevel *level = pitImiLevel();
    if (!level)
        return list;
    const TPitchRange range = userVocalRange();
    rangeLow = range.low.midiNote();
    rangeHigh = range.high.midiNote();
    if (!level->vocalRange) {
        rangeLow -= 12;
        rangeHigh += 12;
    }
    rangeLow = qMax(rangeLow, 40);
    rangeHigh = qMin(rangeHigh, 81);
    for (int n = rangeLow; n <= rangeHigh; ++n)
        if (level->notes.isSelected(n % 12))
            list << n;
    return list;
}

QString TSPitImiDrill::generateQuestion()
{
    // The reset must come before candidates, which fills rangeLow and rangeHigh again; the other
    // way round they would end up as 0.
    resetQuestion();
    const TSPitImiLevel *level = pitImiLevel();
    const QList<int> list = candidates();
    // An empty list has to stop here, before a random index is drawn from it.
    if (!level || list.isEmpty())
        return tr("TSPitImiDrill.generateQuestion: No notes to choose from");
    questionPitch = list.at(randomIndex(list.size()));
    int octave = 0;
    // The random flag lets the same MIDI number be spelled differently from one question to the
    // next. The octave comes back with the name because TPitch needs both.
    noteName = noteNameForMidi(questionPitch, !randomBool(), octave);
    noteNameText = tr("The name of the note is %1.").arg(noteNameToText(noteName));
    questionNotes.appendNote(TPitch(noteName, octave), 1);
    // A stored number outside the General MIDI programs plays on the drill's own.
    questionInstrument = level->instrument >= 1 && level->instrument <= 128 ? level->instrument : instrument;
    bassClef = questionPitch < 60;
    return QString();
}

QString TSPitImiDrill::questionInformation()
{
    return questionNotes.describePitches();
}

// Returns an empty string for a correct answer, otherwise the reason it is wrong. For question 60,
// an answer of 62 is higher than the given note, while 72 has the same pitch class (0) but octave
// 6 instead of 5, so it passes only if the level accepts other octaves.
QString TSPitImiDrill::isAnswerCorrect()
{
    const TSPitImiLevel *level = pitImiLevel();
    const bool octavesOk = level && level->octaves;
    const int q = questionPitch;
    const int a = answer;
    if (a <= 0)
        return tr("Answer not selected.");
    if (q % 12 != a % 12) {
        // When other octaves count as correct, higher or lower would say little about the mistake,
        // so the message leaves the direction out.
        if (octavesOk)
            return tr("a different pitch to the given one");
        return q < a ? tr("higher than the given note") : tr("lower than the given note");
    }
    if (q / 12 == a / 12 || octavesOk)
        return QString();
    return tr("correct note, but in the wrong octave");
}

namespace {
void fillNotation(TNotation *notation, const TMidiPlayNoteList &notes, bool bass)
{
    notation->clear();
    notation->justified = njSingleMiddle;
    notation->timeSigDraw = false;
    TNotationPart *part = notation->insertPart(-1);
    part->setClef(bass ? NotationClef::Bass : NotationClef::Treble);
    part->setPlayNotesInTime(notes, TTimeSigClass::tsNone, 0, part->stemDirections.dirs[0], true);
    notation->syncBarsAndMeasures();
    notation->relayout();
}
}

TResultForm *TSPitImiDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    page->showTwoNotationPage();
    TNotation *upper = page->upperNotation();
    fillNotation(upper, questionNotes, bassClef);
    page->setQuestionPlayback(upper, -1);
    // The list is a member, so notes from an earlier result page would otherwise remain in it.
    m_answerNotes.clear();
    // An answer of 0 has no note to draw, so the lower staff stays hidden then too.
    const bool wrong = !answerCorrect && answer > 0;
    if (wrong) {
        // The sung note is spelled on the same side as the question: next to a sharp, MIDI 61 is
        // asked for as C sharp, next to a flat as D flat. A natural gives no lead, so chance
        // decides.
        const int accidental = noteNameAccidental(noteName);
        // 0, 1: flats; 3, 4: sharps; 2: natural.
        const bool sharps = accidental > 2 ? true : accidental < 2 ? false : randomBool();
        m_answerNotes.appendNoteByNumber(answer, 1, 0, sharps);
        TNotation *lower = page->lowerNotation();
        fillNotation(lower, m_answerNotes, answer < 60);
        page->setUserAnswerPlayback(lower, -1);
    }
    page->setNotationCaptions(tr("Question"), wrong ? tr("Your answer - %1").arg(feedback) : QString());
    page->setLowerNotationVisible(wrong);
    page->setAnswerListCopies(wrong ? &m_answerNotes : nullptr, &questionNotes, nullptr);
    page->setReplaySingingVisible(true);
    return page;
}
