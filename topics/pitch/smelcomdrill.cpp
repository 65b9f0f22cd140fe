/*
 * Generates an original melody and a second one to compare with it, and marks the student's reply.
 * generateQuestion picks the question type, lets createMelodies try for a usable pair, then
 * derives the notation, tempo and beat emphasis. One generator holds first the original and then
 * the altered melody, so the original's notes and recording have to be taken before the
 * alteration. isAnswerCorrect colours the differences in the parts, and createResultWidget shows
 * those same parts, so marking comes first.
 */
#include "topics/pitch/smelcomdrill.h"

#include <algorithm>

#include "core/random.h"
#include "notation/compare.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/part.h"
#include "notation/symbols/voice.h"
#include "notation/editor/notation.h"
#include "runners/base/resultpage.h"
#include "settings/programsettings.h"
#include "sound/midi/melodysmf.h"
#include "theory/flagarray.h"
#include "theory/interval.h"
#include "topics/pitch/smelcomlevel.h"

namespace {
const QColor kMarkColour = QColor(Qt::blue);

// Counts selected events in the first voice of the measures; a measure without that voice adds
// nothing.
int countSelected(const TNotationPart &part)
{
    int n = 0;
    for (int m = 0; m < part.count(); ++m) {
        TNotationVoice *voice = part.measureAt(m)->voiceAt(0);
        for (int e = 0; voice && e < voice->count(); ++e)
            n += voice->event(e)->selected ? 1 : 0;
    }
    return n;
}
}

TSMelComDrill::TSMelComDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    // Creates empty parts, so part1, part2 and answerPart can be dereferenced before the first
    // question.
    clearQuestion();
}

TSMelComDrill::~TSMelComDrill() = default;

TSMelComLevel *TSMelComDrill::melComLevel() const
{
    // Null when the current level is of another class, which callers have to test for.
    return qobject_cast<TSMelComLevel *>(currentTopicLevel());
}

int TSMelComDrill::numAlterations() const
{
    const TSMelComLevel *level = melComLevel();
    return level ? level->numAlterations : 0;
}

void TSMelComDrill::clearQuestion()
{
    // The parts are replaced, not emptied, so a raw pointer kept from the previous question is no
    // longer valid after this call.
    generator.reset();
    startTime = 0;
    notes1.clear();
    notes2.clear();
    part1.reset(new TNotationPart);
    part2.reset(new TNotationPart);
    answerPart.reset(new TNotationPart);
    recording1.reset();
    recording2.reset();
    answerRecording.reset();
    tempo = 90;
    questionType = 0;
    groupingText.clear();
    beamingText.clear();
    differs = false;
    sameDiffAnswer = AnswerSame;
    explanation.clear();
    alteredBars.clear();
}

void TSMelComDrill::writeRecording(TSMF &smf, const TMidiPlayNoteList &notes)
{
    Q_UNUSED(notes);
    // The recording is written from the generator's present state, not from the note list, so the
    // call must come while the generator holds the melody wanted.
    smf.reset();
    generator.writeToSmf(smf, true, true, drillOptions.metronomeStart, drillOptions.metronomeBeat);
}

QString TSMelComDrill::createMelodies(const TSMelComLevel &level)
{
    // A retry starts from scratch here, which also drops alterations left by a failed attempt.
    generator.reset();
    generator.fitToClef = true;
    level.melody.setGeneratorOptions(generator);
    const QString error = generator.generate();
    if (!error.isEmpty())
        return tr("Cannot create a melody.") + QStringLiteral("  ") + error;
    // Length of the upbeat; createResultWidget passes it on when it records the student's
    // corrected melody.
    startTime = generator.anacrusisTicks;
    notes1.clear();
    generator.playNotes(notes1, 0);
    writeRecording(recording1, notes1);
    // The second melody keeps the first one's octave.
    generator.fitToClef = false;
    // Only the same-or-different question may have two equal melodies. Highlighting and correcting
    // need alterations to find.
    differs = questionType == 1 ? randomBool() : true;
    // The count guards against an alteration that reports success but changes nothing. With bars
    // marked -1, 2, -1, -1 it finds three of four and the pair is accepted; four times -1, or an
    // empty list, fails the attempt.
    if (differs) {
        const int interval = defaultIntervalForSize(level.maxInterval - 1);
        // A second melody said to differ must differ in at least one note.
        if (!generator.alterNotes(level.numAlterations, interval, alteredBars)
            || std::count(alteredBars.cbegin(), alteredBars.cend(), -1) == alteredBars.size())
            return tr("Cannot create a melody to compare to the original.");
    }
    return QString();
}

int TSMelComDrill::clefCode() const
{
    return generator.clef;
}

void TSMelComDrill::fillPart(TNotationPart &part, const TMidiPlayNoteList &notes) const
{
    const TSMelComLevel *level = melComLevel();
    part.setClef(clefCode());
    part.setPlayNotesInTime(notes, generator.timeSig, 0, 0, true, generator.anacrusisTicks > 0 ? 0 : 0);
    TNotationKey key;
    // If the level hides the key signature, or no level is selected, the part gets a
    // default-constructed key.
    if (level && level->melody.keySet.showKeySignature) {
        key.count = generator.key.keySignature.accidentals;
        key.sharps = generator.key.keySignature.sharps;
    }
    part.setKey(key, -1);
}

QString TSMelComDrill::generateQuestion()
{
    TSMelComLevel *level = melComLevel();
    if (!level)
        return tr("No melody comparison level is selected.");
    // Must precede the choice of question type, because it resets the type to 0.
    clearQuestion();
    questionType = randomCheckedIndex(level->questionTypes, TSMelComLevel::QuestionTypeCount);

    QString attempt;
    // The question type stays fixed over the attempts. The first empty error text ends the loop;
    // after twenty failures the last error is reported to the caller.
    for (int i = 0; i < MaxAttempts; ++i) {
        attempt = createMelodies(*level);
        if (attempt.isEmpty())
            break;
    }
    if (!attempt.isEmpty())
        return tr("Too many melody attempts") + QLatin1Char('\n') + attempt;

    // The generator may hold the altered melody by now, so the notes come from notes1 and just the
    // clef, time signature and key from the generator.
    fillPart(*part1, notes1);
    const TTimeSigItem &item = timeSigData().timeSigItem(generator.timeSig);
    tempo = item.compound ? level->melody.compoundTempo : level->melody.simpleTempo;
    const TGroupingPair grouping = item.groupingTextsOf(drillOptions.randomGrouping(generator.timeSig));
    // An empty text in the chosen grouping falls back to the default of the time signature.
    groupingText = grouping.beat.isEmpty() ? item.defaultGrouping() : grouping.beat;
    beamingText = grouping.beam.isEmpty() ? item.defaultBeaming() : grouping.beam;
    const int emphasis = programSettings()->midi_emph_mel;

    recording1.setTempo(tempo);
    recording1.setTimeSig(generator.timeSig);
    recording1.emphasiseBeats(1, emphasis, generator.timeSig, beamingText);

    // Copied after tempo, time signature and emphasis have been set, so the second recording
    // carries them too.
    if (!differs) {
        notes2 = notes1;
        part2.reset(part1->clone(true));
        recording2 = recording1;
    } else {
        // The generator still holds the altered melody, which both the note list and the recording
        // are now taken from.
        notes2.clear();
        generator.playNotes(notes2, 0);
        writeRecording(recording2, notes2);
        fillPart(*part2, notes2);
        recording2.setTempo(tempo);
        recording2.setTimeSig(generator.timeSig);
        recording2.emphasiseBeats(1, emphasis, generator.timeSig, beamingText);
    }
    return QString();
}

QString TSMelComDrill::isAnswerCorrect()
{
    THighlightCompare highlights;
    TNotationCompare blue;
    blue.markColour = kMarkColour;
    // Cleared because the same-or-different question sets no score, and figures from an earlier
    // question would remain.
    complexExpected = complexCorrect = complexIncorrect = 0;
    switch (questionType) {
    case 0: {
        // Comes before the highlight check, because the student's selection is judged against
        // part1 and the expected number is counted from its selected events.
        part1->compare(*part2, 0, blue);
        part1->keepCompareMarks(0, kMarkColour);
        const bool same = answerPart->compareHighlights(*part1, 0, highlights);
        if (highlights.mismatches > 0) {
            if (!same)
                explanation = tr("Internal mismatch comparing highlights.");
        } else {
            // With 3 altered notes, 1 missed and 1 wrongly highlighted, the score is 3 expected, 2
            // incorrect and 2 correct.
            const int expected = countSelected(*part1);
            setComplexScore(expected, highlights.extra + highlights.missing, expected - highlights.missing);
        }
        return same ? QString() : incorrectText();
    }
    case 1:
        part2->compare(*part1, 0, blue);
        // AnswerNone equals neither value, so a question left unanswered counts as wrong.
        if (sameDiffAnswer != (differs ? AnswerDifferent : AnswerSame)) {
            explanation = differs ? tr("The second melody was DIFFERENT to the first.")
                                  : tr("The second melody was the SAME as the first.");
            return incorrectText();
        }
        return QString();
    case 2: {
        part2->compare(*part1, 0, blue);
        TNotationCompare red;
        // The right answer is the altered melody, so the student's part is compared with part2,
        // not with the original.
        const bool same = answerPart->compare(*part2, 0, red);
        // With 8 expected events, 1 wrong and 1 missing, 2 are incorrect and 6 correct.
        setComplexScore(red.expectedEvents, red.wrongEvents + red.missingEvents,
                        red.expectedEvents - red.wrongEvents - red.missingEvents);
        return same ? QString() : incorrectText();
    }
    default:
        explanation = tr("Unhandled evaluate question type %1").arg(questionType);
        return incorrectText();
    }
}

TResultForm *TSMelComDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    if (!explanation.isEmpty())
        page->setInfoText(explanation);
    page->showSingleNotationPage(generator.timeSig, beamingText, groupingText);
    page->setShowMessageForCorrectVisible(true);
    TNotation *score = page->singleNotation();
    page->addSingleNotationPart(tr("Original"), part1.get());
    page->setQuestionPlayback(score, 0);
    // Index of the next part on the score: the original is 0, a differing second melody 1 and the
    // student's answer the one after it.
    int next = 1;
    if (differs) {
        // The altered notes stay blue on the review page.
        if (questionType == 1 || questionType == 2)
            part2->keepCompareMarks(0, kMarkColour);
        page->addSingleNotationPart(tr("Modified"), part2.get());
        page->setCorrectAnswerPlayback(score, next++);
    }
    // Stays null unless a wrongly corrected melody is recorded below.
    TSMF *answer = nullptr;
    if (questionType != 1 && !answerCorrect) {
        // A corrected melody shows its wrong notes red; highlights stay as
        // the student set them.
        if (questionType == 2)
            answerPart->keepCompareMarks(0, TNotationCompare().markColour);
        page->addSingleNotationPart(tr("Your answer"), answerPart.get());
        page->setUserAnswerPlayback(score, next);
        if (questionType == 2) {
            // The student's melody exists only as notation, so its notes are read back from the
            // part to make a recording, with the question's tempo and emphasis so that it can be
            // compared by ear.
            TMidiPlayNoteList notes;
            answerPart->getPlayNotes(notes, 0);
            answerRecording.reset();
            answerRecording.setTimeSig(generator.timeSig);
            answerRecording.setNotes(notes, startTime);
            TMidiCountInRequest request;
            request.metronomeBars = generator.bars.count();
            request.countInBars = 1;
            request.accentNote = drillOptions.metronomeStart;
            request.otherNote = drillOptions.metronomeBeat;
            request.emphasise = true;
            answerRecording.addCountIn(request);
            answerRecording.setTempo(tempo);
            answerRecording.emphasiseBeats(1, programSettings()->midi_emph_mel, generator.timeSig, beamingText);
            answer = &answerRecording;
        }
    }
    // Done once, after the last part has been added.
    page->relayout();
    page->setAnswerLists(answer, &recording1, &recording2, false);
    page->setPlayButtonTexts(tr("Play Your Answer"), tr("Play Original"), tr("Play Modified"));
    return page;
}
