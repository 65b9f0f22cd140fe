/*
 * Builds a sequence of growing chords for the student to write down and marks the written score
 * note by note. generateQuestion() retries generateOnce(), which collects the chords in
 * chordPitches, with a separate list for the fourth, and appends each to expectedNotes. The
 * starting note fills measure 0, so chord i stands in measure i, and marking relies on that.
 * answerPart must hold the student's score before isAnswerCorrect() runs, which also refills
 * answerNotes for the result page.
 */
#include "topics/chords/scluchodrill.h"

#include "core/random.h"
#include "notation/editor/notation.h"
#include "notation/notationdefs.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/pitch.h"
#include "notation/symbols/voice.h"
#include "runners/base/resultpage.h"
#include "theory/interval.h"
#include "theory/timesig.h"
#include "topics/chords/sclucholevel.h"

using NN = TNoteNameClass;

// Sharps and flats have separate entries, so D sharp and E flat can both be drawn although they
// sound the same.
const TNoteName TSCluChoDrill::startNotes[StartNoteCount] = {
    NN::nnD, NN::nnDsh, NN::nnEfl, NN::nnE, NN::nnF, NN::nnFsh, NN::nnGfl,
    NN::nnG, NN::nnGsh, NN::nnAfl, NN::nnA, NN::nnAsh, NN::nnBfl, NN::nnB};
// Entry i - 1 belongs to chord i. The fourth chord moves notes without adding one, so it stays at
// four.
const int TSCluChoDrill::notesPerChord[4] = {2, 3, 4, 4};
const TPitch TSCluChoDrill::highestPitch(NN::nnG, 6);
const TPitch TSCluChoDrill::lowestPitch(NN::nnA, 4);

namespace {
// Tried upward and downward from the newest note, which offers at most six new candidates per
// chord.
const int growthIntervals[3] = {TIntervalNameClass::intMin2, TIntervalNameClass::intMaj2, TIntervalNameClass::intPer4};

// Ignores accidentals: F and F sharp in the same octave count as the same letter, since they would
// share one place on the staff. Returns -1 when nothing matches.
int sameLetterIndex(const QList<TPitch> &list, const TPitch &pitch)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).octave == pitch.octave && noteNameLetter(list.at(i).noteName) == noteNameLetter(pitch.noteName))
            return i;
    return -1;
}

void appendBlock(TMidiPlayNoteList &list, const QList<TPitch> &pitches)
{
    list.appendChord(pitches, 1);
}
} // namespace

TSCluChoDrill::TSCluChoDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TSCluChoDrill::~TSCluChoDrill() = default;

TSCluChoLevel *TSCluChoDrill::cluChoLevel() const
{
    return qobject_cast<TSCluChoLevel *>(currentTopicLevel());
}

void TSCluChoDrill::resetQuestion()
{
    chordCount = 2;
    chordPitches.clear();
    fourthChordPitches.clear();
    startingNote.clear();
    questionNotes.clear();
    expectedNotes.clear();
    answerNotes.clear();
}

// Compares octaves first and note names only within the same octave. The limit itself counts as in
// range, as it does in belowRange().
bool TSCluChoDrill::aboveRange(const TPitch &pitch)
{
    return pitch.octave > highestPitch.octave
           || (pitch.octave == highestPitch.octave && pitch.noteName > highestPitch.noteName);
}

bool TSCluChoDrill::belowRange(const TPitch &pitch)
{
    return pitch.octave < lowestPitch.octave
           || (pitch.octave == lowestPitch.octave && pitch.noteName < lowestPitch.noteName);
}

QString TSCluChoDrill::pitchesText(const QList<TPitch> &pitches)
{
    QStringList parts;
    for (const TPitch &p : pitches)
        parts << p.text();
    return parts.join(QStringLiteral(", "));
}

// Keeps letter and octave unique across the chord and the candidates together. That is why a
// candidate left over from one round still fits the chord after another has been picked.
void TSCluChoDrill::offerCandidate(QList<TPitch> &candidates, const QList<TPitch> &chord, const TPitch &pitch)
{
    if (pitch.isNone() || isDoubleAccidental(pitch.noteName))
        return;
    if (sameLetterIndex(chord, pitch) >= 0 || sameLetterIndex(candidates, pitch) >= 0)
        return;
    candidates.append(pitch);
}

// A random run can end without candidates, so up to four are made. Each starts from a reset, and
// the message of the last run is returned if none succeeds.
QString TSCluChoDrill::generateQuestion()
{
    QString text;
    for (int run = 0; run < 4; ++run) {
        text = generateOnce();
        if (text.isEmpty())
            break;
    }
    return text;
}

QString TSCluChoDrill::generateOnce()
{
    TSCluChoLevel *level = cluChoLevel();
    resetQuestion();
    // Without a level the count stays at the 2 set by the reset.
    if (level)
        chordCount = qBound(1, level->chords, TSCluChoLevel::MaxChords);

    const TPitch start(startNotes[randomIndex(StartNoteCount)], 5);
    chordPitches.append(start);
    startingNote.appendNote(start, 1);
    expectedNotes = startingNote;

    // Only the first three chords grow by a note; a fourth is made from the third further down.
    const int grown = qMin(chordCount, 3);
    // Declared outside the loop on purpose: candidates not picked stay available, so a later chord
    // may also grow from an earlier note.
    QList<TPitch> candidates;
    for (int k = 1; k <= grown; ++k) {
        const TPitch last = chordPitches.last();
        for (int interval : growthIntervals) {
            const TPitch up = pitchAtInterval(last, interval, TDirectionClass::dirUp);
            if (!up.isNone() && !aboveRange(up))
                offerCandidate(candidates, chordPitches, up);
            const TPitch down = pitchAtInterval(last, interval, TDirectionClass::dirDown);
            if (!down.isNone() && !belowRange(down))
                offerCandidate(candidates, chordPitches, down);
        }
        if (candidates.isEmpty())
            return tr("Unable to generate chord %1, previous '%2'.").arg(k).arg(pitchesText(chordPitches));
        // Taking the pick out of the list keeps the same pitch from being chosen again in the next
        // round.
        chordPitches.append(candidates.takeAt(randomIndex(candidates.size())));
        appendBlock(expectedNotes, chordPitches);
    }

    if (chordCount == 4) {
        candidates.clear();
        for (const TPitch &p : chordPitches) {
            // Octave shifts keep the note name, which is how the pick is matched to its chord note
            // below. G5 may rise to G6, for instance, because the upper limit is included.
            const TPitch up(p.noteName, p.octave + 1);
            if (!aboveRange(up))
                offerCandidate(candidates, chordPitches, up);
            const TPitch down(p.noteName, p.octave - 1);
            if (!belowRange(down))
                offerCandidate(candidates, chordPitches, down);
        }
        fourthChordPitches = chordPitches;
        for (int moved = 0; moved < 2; ++moved) {
            if (candidates.isEmpty())
                return tr("Unable to generate chord %1, previous '%2'.").arg(4).arg(pitchesText(fourthChordPitches));
            const TPitch pick = candidates.takeAt(randomIndex(candidates.size()));
            int index = -1;
            for (int i = 0; i < fourthChordPitches.size() && index < 0; ++i)
                if (fourthChordPitches.at(i).noteName == pick.noteName)
                    index = i;
            if (index < 0)
                return tr("Unable to find note %1 in chord %2.").arg(pick.text(), pitchesText(fourthChordPitches));
            // Replaces the note in place, so the chord keeps four notes and chordPitches still
            // holds the third chord unchanged.
            fourthChordPitches[index] = pick;
            // Drops what is left under the same name, so the second move has to take a note of a
            // different name.
            for (int i = candidates.size() - 1; i >= 0; --i)
                if (candidates.at(i).noteName == pick.noteName)
                    candidates.removeAt(i);
        }
        appendBlock(expectedNotes, fourthChordPitches);
    }
    questionNotes = expectedNotes;
    return QString();
}

// Chords 1 to 3 are prefixes of one growing list: chord 2 is its first three pitches. The fourth
// has its own list because it changes notes already placed.
QList<TPitch> TSCluChoDrill::chordPitchesOf(int chord) const
{
    if (chord == 4)
        return fourthChordPitches;
    return chordPitches.mid(0, notesPerChord[qBound(1, chord, 4) - 1]);
}

QString TSCluChoDrill::questionInformation()
{
    return expectedNotes.toPlayString();
}

// Counts over all chords so that correct plus incorrect equals expected. Any incorrect note makes
// the whole answer wrong.
QString TSCluChoDrill::isAnswerCorrect()
{
    // Every expected note counts, so a right answer scores in full.
    int expected = 0, correct = 0, incorrect = 0;
    for (int i = 1; i <= chordCount; ++i) {
        const QList<TPitch> wanted = chordPitchesOf(i);
        const int b = wanted.size();
        const TNotationMeasure *m = answerPart ? answerPart->measureAt(i) : nullptr;
        const TNotationVoice *v = m ? m->voiceAt(0) : nullptr;
        const TNotationEvent *e = v && v->count() > 0 ? v->event(0) : nullptr;
        // A missing measure, an empty voice or a rest gives 0, and then each wanted note counts as
        // incorrect. The c > 0 test below also keeps a null event from being used.
        const int c = e && !e->rest ? e->noteCount() : 0;
        expected += b;
        // Surplus notes raise both totals. If 3 notes are wanted and 4 are written, 2 of them
        // right, then expected is 4, correct 2 and incorrect 1 + 1 = 2.
        if (c > b) {
            expected += c - b;
            incorrect += c - b;
        }
        for (const TPitch &p : wanted) {
            // Matches by MIDI number, so D sharp is accepted where E flat was asked.
            if (c > 0 && e->notes.indexOfMidi(p.midiNote()) >= 0)
                ++correct;
            else
                ++incorrect;
        }
    }
    // Cleared first, so an absent answer part leaves an empty list rather than the previous
    // answer.
    answerNotes.clear();
    if (answerPart)
        answerPart->getPlayNotes(answerNotes, 0);
    complexExpected = expected;
    complexCorrect = correct;
    complexIncorrect = incorrect;
    return incorrect > 0 ? incorrectText() : QString();
}

TResultForm *TSCluChoDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    // Widens the page with the sequence: two chords need 660 pixels and four need 820.
    page->setMinimumWidth(500 + 80 * chordCount);
    page->showTwoNotationPage();
    TNotation *upper = page->upperNotation();
    TNotation *lower = page->lowerNotation();
    const TMidiPlayNoteList *lists[2] = {&expectedNotes, &answerNotes};
    TNotation *views[2] = {upper, lower};
    // Both scores get the same clef, meter and layout, so the two can be compared measure by
    // measure.
    for (int i = 0; i < 2; ++i) {
        TNotation *view = views[i];
        view->clear();
        view->timeSigDraw = false;
        view->defaultTimeSig = TTimeSigClass::ts44;
        view->justified = njSingleMiddle;
        TNotationPart *part = view->insertPart(-1);
        part->setClef(NotationClef::Treble);
        part->setPlayNotesInTime(*lists[i], TTimeSigClass::ts44, 0, 0, true);
        view->syncBarsAndMeasures();
        view->relayout();
    }
    page->setQuestionPlayback(upper, 0);
    page->setUserAnswerPlayback(lower, 0);
    page->setAnswerListCopies(&answerNotes, &questionNotes, nullptr);
    page->setNotationCaptions(tr("Correct answer"), tr("Your answer"));
    page->setLowerNotationVisible(!answerCorrect);
    return page;
}
