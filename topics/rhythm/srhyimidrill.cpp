/*
 * Generates a rhythm, turns it into sound and a list of expected taps, and has the student's
 * tapping judged against that list. generateQuestion leaves its results in question, questionSmf
 * and tapping, which the other methods read, so it has to succeed first. isAnswerCorrect leaves
 * the judging to tapping, createResultWidget shows the notes with the tap results, and
 * fillQuestion packs the same data into a Question and, when one is given, an assessor.
 */
#include "topics/rhythm/srhyimidrill.h"

#include "notation/score.h"
#include "notation/symbols/part.h"
#include "runners/base/resultpage.h"
#include "theory/rhythmgenerator.h"
#include "topics/rhythm/srhyimilevel.h"

TSRhyImiDrill::TSRhyImiDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    registerTapMetaTypes();
    resetQuestion();
}

TSRhyImiLevel *TSRhyImiDrill::rhyImiLevel() const
{
    return qobject_cast<TSRhyImiLevel *>(currentTopicLevel());
}

void TSRhyImiDrill::resetQuestion()
{
    // A fresh object puts the fields back to their defaults in one step, so nothing of the last
    // question is left over.
    question = TRhythmQuestion();
    instruction.clear();
    questionSmf.clear();
    tapping.resetTapping();
}

QString TSRhyImiDrill::generateQuestion()
{
    TSRhyImiLevel *level = rhyImiLevel();
    resetQuestion();
    // A missing level and one without time signatures fail alike. A text returned from this method
    // means there is no question.
    if (!level || level->rhythm.timeSigItems.isEmpty())
        return QStringLiteral("TSRhyImiTopic.generateQuestion: No time sigs to choose from.");
    // Time signature, melodic choice, tempo, generator options and accuracy come from this one
    // row, so they belong together.
    const TLevelRhythmTimeSig *row = level->rhythm.randomTimeSig();
    question.timeSignature = row->timeSig;
    question.melodic = row->pickOption();
    pickBeatGrouping(drillOptions, row->timeSig, question.beamingText, question.groupingText);
    question.tempo = row->randomTempo();
    TRhythmGenerator rhythm;
    // Takes question.melodic, which is why that choice is made before the generator is set up.
    row->setGeneratorOptions(rhythm, question.melodic);
    if (!rhythm.generate())
        return QStringLiteral("TSRhyImiTopic.generateQuestion: Unable to generate rhythm. ") + rhythm.log;
    const QString error = recordRhythmQuestion(rhythm, question, questionSmf, drillOptions, false, -1, false);
    if (!error.isEmpty())
        return error;
    // The expected taps are the rhythm's notes only, taken before the clicks.
    questionSmf.addBeatEvents(tapping.correctTimes, 0, TTapEnums::tkLeft);
    addRhythmClicks(questionSmf, question, drillOptions);
    // Added after the clicks, so lastEventTick takes them into account and the callback falls at
    // the end of the whole sound.
    questionSmf.addCallbackEvent(questionSmf.lastEventTick(), 1, 1);
    // The text depends on question.barCount, so it is built after the rhythm has been recorded.
    instruction = instructionText();
    tapping.tempo = question.tempo;
    return tapping.prepare(question.timeSignature, true, row->accuracy, int(question.playNotes.shortestRun()),
                           int(question.playNotes.longestRun()) + 512, 0, drillOptions.drumNumberTap, false, 0, 0);
}

QString TSRhyImiDrill::instructionText() const
{
    if (question.barCount <= 0)
        return QString();
    return tr("Wait for the %1 bar rhythm to finish playing, then tap it back.").arg(question.barCount);
}

QString TSRhyImiDrill::isAnswerCorrect()
{
    QString result;
    // The text comes back through the reference; the drill adds no judgement of its own.
    tapping.assessAnswer(result, this);
    return result;
}

TResultForm *TSRhyImiDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = resultFormFor(this, parent);
    // These bars are long, so the page is widened by a quarter, for example from 800 to 1000.
    // Multiplying first matters, as 5 / 4 alone is 1 in integers.
    if (question.timeSignature == TTimeSigClass::ts98 || question.timeSignature == TTimeSigClass::ts128)
        page->resize(page->width() * 5 / 4, page->height());
    page->setShowMessageForCorrectVisible(true);
    page->showSingleNotationPage(question.timeSignature, question.beamingText, question.groupingText);
    TNotation *score = page->singleNotation();
    // The key is passed as one signed number: three sharps give 3 and three flats give -3.
    page->setSingleNotationContent(QString(), &question.playNotes, question.clef,
                                   question.key.accidentals() * (question.key.sharps() ? 1 : -1),
                                   question.key.keyTonality, staffLines());
    page->setTappingResults(tapping.merged, tapping.counts);
    page->setQuestionPlayback(score, 0);
    page->relayout();
    page->setAnswerLists(nullptr, &questionSmf, nullptr, true);
    return page;
}

bool TSRhyImiDrill::fillQuestion(Question &q, TDrillAssessor *assessor)
{
    q.instructions = instruction;
    q.submitLabel = tr("Tap");
    q.submitEnabled = true;
    q.tapping.reset(new TTappingOptions(tapping.options()));
    q.needsProgress = true;
    QSharedPointer<TNotationScore> sig(new TNotationScore);
    // A question without a clef gets the percussion clef here, while the assessor's score below
    // takes question.clef unchanged.
    prepareRhythmScore(*sig, question.timeSignature, question.beamingText, question.groupingText, 1,
                       question.clef == rhyClefNone ? rhyClefPercussion : question.clef, staffLines(), false);
    q.notation = sig;
    // The question gets a TSMF object of its own, and the assessor below shares that object
    // instead of holding another.
    q.playSMF.reset(new TSMF);
    questionSmf.assignTo(*q.playSMF);
    q.metronomeSMF.reset(new TSMF);
    q.metronomeSMF->setTimeSig(question.timeSignature);
    // One bar of clicks in the question's time signature, given the question's tempo below.
    q.metronomeSMF->setNotes(TMidiPlayNoteList::makeMetronomeBars(question.timeSignature, 1, drillOptions.metronomeStart,
                                                                  drillOptions.metronomeBeat), 0);
    q.metronomeSMF->setTempo(question.tempo);
    q.tempo = question.tempo;
    // A null assessor or one of another type gives null here; the question is still filled and the
    // method returns true.
    if (auto *a = dynamic_cast<TSRhyImiAssessor *>(assessor)) {
        a->fillFromDrill(*this);
        QSharedPointer<TNotationScore> score(new TNotationScore);
        prepareRhythmScore(*score, question.timeSignature, question.beamingText, question.groupingText, 0,
                           question.clef, staffLines(), false);
        if (TNotationPart *part = score->partAt(0))
            part->setPlayNotes(question.playNotes, score.data(), 0, part->stemDirections.dirs[0], true);
        // Laid out once the notes are in the part and before the score is handed over.
        score->relayout();
        a->notation = score;
        a->tempo = question.tempo;
        a->writeOptions(tapping.options());
        a->writeCorrectTimes(tapping.correctTimes);
        a->questionSMF = q.playSMF;
    }
    return true;
}
