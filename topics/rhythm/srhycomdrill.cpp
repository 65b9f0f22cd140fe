/*
 * Makes and marks questions about an original rhythm and a second one that may be changed.
 * generateQuestion calls makeQuestion until the pair is usable, which fills the note lists,
 * notation parts and recordings for both rhythms. isAnswerCorrect judges the answer by question
 * type and, while comparing, marks the changed notes on one of the parts. createResultWidget shows
 * those marked parts, so the marking has to come first.
 */
#include "topics/rhythm/srhycomdrill.h"

#include "core/random.h"
#include "notation/compare.h"
#include "notation/symbols/event.h"
#include "notation/symbols/measure.h"
#include "notation/symbols/voice.h"
#include "runners/base/resultpage.h"
#include "settings/programsettings.h"
#include "sound/midi/melodysmf.h"
#include "sound/midi/rhythmsmf.h"
#include "theory/flagarray.h"
#include "theory/melody.h"
#include "topics/rhythm/srhycomlevel.h"

namespace {

// Attempts at a changed copy whose rhythm really differs.
const int alterAttempts = 20;

// Compares rhythm only, so a change of pitch alone does not count. The comparison record is thrown
// away, as only the yes or no matters here.
bool sameRhythm(TNotationPart &a, TNotationPart &b)
{
    TNotationCompare record;
    record.options = TNotationCompare::Strict | TNotationCompare::RhythmOnly;
    record.marking = 0;
    return a.compare(b, 0, record);
}

} // namespace

TSRhyComDrill::TSRhyComDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    clearQuestion();
}

TSRhyComLevel *TSRhyComDrill::rhyComLevel() const
{
    return qobject_cast<TSRhyComLevel *>(currentTopicLevel());
}

// Gives each question new, empty parts, so no marks carry over from the last one. The constructor
// calls it too, which means the parts exist before the first question is made.
void TSRhyComDrill::clearQuestion()
{
    generator.clear();
    question = TRhythmQuestion();
    questionType = 0;
    differs = false;
    notes1.clear();
    displayNotes1.clear();
    notes2.clear();
    displayNotes2.clear();
    part1.reset(new TNotationPart);
    part2.reset(new TNotationPart);
    answerPart.reset(new TNotationPart);
    recording1.clear();
    recording2.clear();
    answerRecording.clear();
    sameDiffAnswer = 0;
    explanation.clear();
}

// Returns an empty string on success and otherwise a message.
QString TSRhyComDrill::generateQuestion()
{
    TSRhyComLevel *level = rhyComLevel();
    clearQuestion();
    if (!level)
        return tr("No time signatures selected.");
    QString error;
    // Each attempt draws a whole new question, including its type, time signature and tempo. An
    // error returns at once; only an altered copy that still has the same rhythm leads to another
    // try, up to 20 in all.
    for (int attempt = 0; attempt < alterAttempts; ++attempt) {
        error = makeQuestion(*level);
        // Only a changed copy that the rhythm comparison tells apart counts as different.
        if (!error.isEmpty() || !differs || !sameRhythm(*part2, *part1))
            return error;
    }
    return tr("A different rhythm could not be made for this question.");
}

QString TSRhyComDrill::makeQuestion(const TSRhyComLevel &level)
{
    // The note lists are filled by appending, so what a rejected attempt left must be cleared
    // first.
    clearQuestion();
    TMel_Melody melody;
    questionType = randomCheckedIndex(level.questionTypes, TSRhyComLevel::QTypeCount);
    if (level.rhythm.timeSigItems.isEmpty())
        return tr("No time signatures selected.");
    const TLevelRhythmTimeSig *row = level.rhythm.timeSigItems.at(randomIndex(level.rhythm.timeSigItems.count()));
    question.timeSignature = row->timeSig;
    question.melodic = row->pickOption();
    question.tempo = row->randomTempo();
    row->setGeneratorOptions(generator, question.melodic);
    pickBeatGrouping(drillOptions, row->timeSig, question.beamingText, question.groupingText);
    if (!generator.generate())
        return QStringLiteral("TSRhyComTopic.generateQuestion: Unable to generate rhythm. ") + generator.log;
    question.musicStart = generator.startOffset;
    question.barCount = generator.numBars;
    if (question.melodic) {
        melody.key = TKey(randomBool() ? TTonalityClass::tonMajor : TTonalityClass::tonHarmonicMinor, 0, true);
        melody.clef = rhyClefTreble;
        const QString text = melody.generateOverRhythm(generator);
        if (!text.isEmpty())
            return tr("Unable to generate melody.") + QStringLiteral("\n\n") + text;
        melody.playNotes(notes1, 0);
        displayNotes1 = notes1;
        // notes1 keeps the tune, while the display copy has its notes put on the single number 60
        // and so carries only the rhythm.
        displayNotes1.setAllNoteNumbers(60, true);
        melody.writeToSmf(recording1, true, true, drillOptions.metronomeStart, drillOptions.metronomeBeat);
        question.clef = melody.clef;
        question.key = melody.key;
        fillRhythmPart(*part1, notes1, question.timeSignature, question.clef, question.key, 5);
    } else {
        generator.appendPlayNotes(notes1, drillOptions.drumNumber);
        generator.appendPlayNotes(displayNotes1, 60);
        generator.writeToSmf(recording1, true, true, drillOptions.drumNumber, drillOptions.metronomeStart,
                             drillOptions.metronomeBeat);
        question.clef = rhyClefPercussion;
        question.key = TKey(TTonalityClass::tonMajor, 0, true);
        fillRhythmPart(*part1, displayNotes1, question.timeSignature, question.clef, question.key, 1);
    }
    // Highlight and notate questions need a change to ask about, so they get one every time. Only
    // a same-or-different question leaves it to chance.
    differs = questionType != TSRhyComLevel::QTypeSameOrDiff || !randomBool();
    if (!differs) {
        // The second rhythm is a full copy. part2 is a clone and not the same object, so marks
        // made on one part do not appear on the other.
        notes2 = notes1;
        displayNotes2 = displayNotes1;
        part2.reset(part1->clone(true));
        recording1.assignTo(recording2);
    } else {
        // The generator made the rhythm alone, so the melody's pitches are copied in before any
        // bars are altered. For a melody the calls below pass 0 in place of the drum number.
        if (question.melodic)
            generator.copyPitches(notes1);
        // A different rhythm changes at least one bar.
        generator.alterBars(qMax(1, level.numAlterations));
        generator.appendPlayNotes(notes2, question.melodic ? 0 : drillOptions.drumNumber);
        generator.appendPlayNotes(displayNotes2, 60);
        generator.writeToSmf(recording2, true, true, question.melodic ? 0 : drillOptions.drumNumber,
                             drillOptions.metronomeStart, drillOptions.metronomeBeat);
        fillRhythmPart(*part2, question.melodic ? notes2 : displayNotes2, question.timeSignature, question.clef,
                       question.key, question.melodic ? 5 : 1);
    }
    // Both recordings get the same tempo and beat emphasis, so these give no hint about whether
    // the rhythms differ. The copy above was made before either was set, so both need it.
    for (TSMF *smf : {&recording1, &recording2}) {
        smf->setTempo(question.tempo);
        smf->emphasiseBeats(1, programSettings()->midi_emph_rhy, question.timeSignature, question.groupingText);
    }
    return QString();
}

// Returns an empty string for a correct answer. A comparison leaves its marks on the part it is
// called on, so the choice of caller and argument decides which part the result page can show in
// colour.
QString TSRhyComDrill::isAnswerCorrect()
{
    THighlightCompare highlights;
    TNotationCompare rhythmOnly;
    rhythmOnly.options = TNotationCompare::Strict | TNotationCompare::RhythmOnly;
    TNotationCompare blue = rhythmOnly;
    blue.markColour = QColor(Qt::blue);
    explanation.clear();
    switch (questionType) {
    case TSRhyComLevel::QTypeHighlight: {
        // The student's highlights are checked against blue marks on the original. Those marks
        // must therefore be made and kept on part1 before compareHighlights runs.
        part1->compare(*part2, 0, blue);
        part1->keepCompareMarks(0, blue.markColour);
        const bool same = answerPart->compareHighlights(*part1, 0, highlights);
        if (highlights.mismatches > 0) {
            explanation = tr("Internal mismatch comparing highlights.");
            return incorrectText();
        }
        const int n = highlights.highlighted;
        const int m = highlights.missing;
        const int x = highlights.extra;
        // Wrong and right may add up to more than the number expected, because extra highlights
        // count as wrong. With 5 changed notes, 2 missed and 1 extra, this gives 5 expected, 3
        // wrong and 3 right.
        setComplexScore(n, x + m, n - m);
        if (same)
            return QString();
        explanation = n == 1 ? tr("You needed to highlight 1 note as having changed.")
                             : tr("You needed to highlight %1 notes as having changed.").arg(n);
        // Singular and plural are chosen separately for extra and missed notes, so each
        // combination is a whole sentence for translators. One extra and three missed gives "You
        // highlighted 1 extra note that hadn't changed and missed 3 notes that had."
        QString second;
        if (m == 0)
            second = x == 1 ? tr("You highlighted 1 extra note that hadn't changed.")
                            : tr("You highlighted %1 extra notes that hadn't changed.").arg(x);
        else if (x == 0)
            second = m == 1 ? tr("You missed 1 note that had changed.") : tr("You missed %1 notes that had changed.").arg(m);
        else if (m == 1)
            second = x == 1 ? tr("You highlighted 1 extra note that hadn't changed and missed 1 note that had.")
                            : tr("You highlighted %1 extra notes that hadn't changed and missed 1 note that had.").arg(x);
        else
            second = x == 1 ? tr("You highlighted 1 extra note that hadn't changed and missed %1 notes that had.").arg(m)
                            : tr("You highlighted %1 extra notes that hadn't changed and missed %2 notes that had.")
                                  .arg(x)
                                  .arg(m);
        explanation += QStringLiteral("  ") + second;
        return incorrectText();
    }
    case TSRhyComLevel::QTypeSameOrDiff:
        // Run only for the blue marks it leaves on part2; the verdict below comes from differs.
        part2->compare(*part1, 0, blue);
        // The value 1 stands for "different", and any other value counts as "same".
        if ((sameDiffAnswer == 1) != differs) {
            explanation = differs ? tr("The second rhythm was DIFFERENT to the first.")
                                  : tr("The second rhythm was the SAME as the first.");
            return incorrectText();
        }
        return QString();
    case TSRhyComLevel::QTypeNotate: {
        // Two comparisons with separate uses: this one counts the changes between the two rhythms
        // for the explanation, and the one on answerPart gives the verdict and the score.
        part2->compare(*part1, 0, blue);
        const int k = blue.wrongEvents + blue.missingEvents;
        TNotationCompare record = rhythmOnly;
        const bool same = answerPart->compare(*part2, 0, record);
        // Capped so that the number of correct events cannot fall below 0. With 8 expected, 7
        // wrong and 3 missing, 10 is cut to 8 and the correct count is 0.
        const int incorrect = qMin(record.expectedEvents, record.wrongEvents + record.missingEvents);
        setComplexScore(record.expectedEvents, incorrect, record.expectedEvents - incorrect);
        if (same)
            return QString();
        explanation = tr("You needed to notate %1 notes as having changed.").arg(k);
        return incorrectText();
    }
    default:
        explanation = tr("Unhandled evaluate question type %1").arg(questionType);
        return incorrectText();
    }
}

TResultForm *TSRhyComDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    if (!explanation.isEmpty())
        page->setInfoText(explanation);
    page->showSingleNotationPage(question.timeSignature, question.beamingText, question.groupingText);
    page->setShowMessageForCorrectVisible(true);
    TNotation *score = page->singleNotation();
    // Must follow the order in which parts are added, as it ties each recording to its part. A
    // wrong notated answer gives 0 for the original, 1 for the modified rhythm and 2 for the
    // answer.
    int index = 0;
    page->addSingleNotationPart(tr("Original"), part1.get());
    page->setQuestionPlayback(score, index++);
    // When the rhythms are the same, the original alone is shown. In a highlight question the blue
    // marks are on the original, so none are kept on part2.
    if (differs) {
        // the changes stay blue on the page, as the marking left them
        if (questionType == TSRhyComLevel::QTypeSameOrDiff || questionType == TSRhyComLevel::QTypeNotate)
            part2->keepCompareMarks(0, QColor(Qt::blue));
        page->addSingleNotationPart(tr("Modified"), part2.get());
        page->setCorrectAnswerPlayback(score, index++);
    }
    // A same-or-different answer has no notation to show, and a correct answer would only repeat
    // what is already on the page.
    if (questionType != TSRhyComLevel::QTypeSameOrDiff && !answerCorrect) {
        // and a notated answer's wrong notes red
        if (questionType == TSRhyComLevel::QTypeNotate)
            answerPart->keepCompareMarks(0, TNotationCompare().markColour);
        page->addSingleNotationPart(tr("Your answer"), answerPart.get());
        page->setUserAnswerPlayback(score, index++);
    }
    // Stays null unless the student notated a rhythm, since the other question types leave nothing
    // of their own to play.
    TSMF *answer = nullptr;
    if (questionType == TSRhyComLevel::QTypeNotate) {
        TMidiPlayNoteList notes;
        answerPart->getPlayNotes(notes, 0);
        recordDrumAnswer(notes, question, answerRecording, drillOptions);
        answer = &answerRecording;
    }
    page->relayout();
    page->setPlaybackMidiFiles(answer, &recording1, &recording2, true);
    page->setPlayButtonTexts(tr("Play Your Answer"), tr("Play Original"), tr("Play Modified"));
    return page;
}
